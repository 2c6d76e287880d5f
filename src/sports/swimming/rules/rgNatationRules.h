#pragma once
// The rules of the swimming kinds as the common layers ask them
// (model/uSportRules): the completeness check of performances, the finals
// taken from the swimming qualification, the points a state leaves and the
// ranking print's answers.

#include "model/uSportHooks.h"
#include "model/uSportRules.h"

#include <functional>
#include <memory>

// Who swims the finals, for the completeness check.
class TNatationFinalesQualification {
public:
    virtual ~TNatationFinalesQualification() = default;
    // The finalists A and B of the event on that day, from the series.
    virtual void manageForEpreuve(TInscriptions &inscriptions, int nFinalistesA, int nFinalistesB, int nCompetitionId,
                                  int nEpreuveId, int nJourneeNumero) = 0;
    // 0 none, 1 final B, 2 final A.
    virtual int estQualifie(const TInscription &inscription) = 0;
};
using TNatationFinalesQualificationFactory = std::function<std::unique_ptr<TNatationFinalesQualification>()>;

// Plain, Promotionnel and Elite swimming: the series, and the finals of those
// the qualification names (without one, nobody is a finalist).
void natation_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback,
                                 const TNatationFinalesQualificationFactory &finales);
// Criterium swimming: the series only.
void natationCriterium_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                          recCompletelyPerformanceFilled &r, QStringList &feedback);

class TRgNatationRules : public ISportRules {
public:
    // Without finals given, the swimming qualification decides them.
    explicit TRgNatationRules(eChampionnatSports kind, TNatationFinalesQualificationFactory finales = {});
    bool perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                     QStringList &feedback) const override;
    // Elite by its own rule, Promotionnel and Criterium by Promotionnel's; plain swimming keeps the points.
    int pointsApresEtat(int nEtat, int nPoints) const override;
    // The ranking print: the swims of each round, ranked by place and time.
    TClassementProfil classementProfil() const override;
    TTourValues tourValues(const rInscription &r, int nTour) const override;
    TMarque marque(const rInscription &) const override;
    QString performanceText(const rInscription &, int nPerf, const QString &) const override;
    // A disqualification's reason, in short.
    QString etatMotif(int nEtat, int nMotif) const override;
    // The timetable: a swimmer with a state leaves the heat; the record is a time.
    std::optional<bool> programmeIsCorrectInscription(const rInscription &r, int nTour, int nNiveau) const override;
    std::optional<QString> programmeRecordToDisplay(int nRecord) const override;
    // Criterium: the competitions naming no level and the events naming no stroke.
    QString libellesIncompris(const QVector<TContenuLibelle> &libelles) const override;

private:
    eChampionnatSports FKind;
    TNatationFinalesQualificationFactory FFinales;
};

// The rules of the four swimming kinds.
void registerNatationRules(TSportHooks &hooks);
