#pragma once
// What the common layers ask of the rules of one kind of championship, in one
// widget-free object per kind: sportHooks().rules, filled at start-up by the
// common rules and then by each sport for its kinds. A kind with nothing there
// gets the neutral answers below, so that the common code never switches on a
// kind.

#include "core/uChampionnatSports.h"
#include "model/uInscriptionsPerfsFilled.h"

#include <QString>
#include <QStringList>

#include <optional>

struct rInscription;

class ISportRules {
public:
    virtual ~ISportRules() = default;

    // The completeness check of performances of one competition and event:
    // fills the record and appends the lines naming the incomplete entries.
    // False when the kind has no check.
    virtual bool perfsFilled(TInscriptions &, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &,
                             QStringList &feedback) const;
    // The points a state (disqualified, absent...) leaves of a performance's points.
    virtual int pointsApresEtat(int nEtat, int nPoints) const;

    // The provisional timetable: whether an entry takes part in a round
    // (1 heats, 2 final, 3 semi-final) and level (2: second attempt), and the
    // event's record as shown there. Nothing: the common answer.
    virtual std::optional<bool> programmeIsCorrectInscription(const rInscription &, int nTour, int nNiveau) const;
    virtual std::optional<QString> programmeRecordToDisplay(int nRecord) const;
};

// The rules of that kind in sportHooks(), or the neutral ones.
const ISportRules &sportRules(eChampionnatSports kind);
