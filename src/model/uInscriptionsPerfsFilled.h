#pragma once
// Whether every entry of a competition and event that must have a
// performance has one, round by round (series, semi-final or final B,
// final or final A). The entry list asks the check of its championship
// kind's rules (model/uSportRules); each check fills
// the record and appends French lines naming the incomplete entries.

#include "core/uDateTime.h"
#include "model/uCompetitions.h"

#include <QString>
#include <QStringList>

#include <functional>

class TInscription;
class TInscriptions;

// The check of one kind: (entries, competition, event, record, feedback).
using TPerfsFilledCheck = std::function<void(TInscriptions &, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &, QStringList &feedback)>;

// Series enabled, every round complete, semi-final and final disabled: where each check starts.
void perfsFilledInitialise(recCompletelyPerformanceFilled &result);
// The line naming an incomplete entry: "label : " (when a label is given),
// surname and first name, its relay in a relay competition, its team
// ("cordée" in climbing) when asked and it has one.
QString perfsFilledEntryLine(const TInscription &inscription, const QString &sTour, bool bShowEquipe);
// "Vérification pour la journée : " + date + " [" + day number + "]".
QString perfsFilledDayLine(int nNumero, TDateTime dtDebut);
