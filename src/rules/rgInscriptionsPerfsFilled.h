#pragma once
// The completeness checks of performances of every championship kind,
// registered in sportHooks().perfsFilled (see model/uInscriptionsPerfsFilled).
// Each takes (entries, competition, event, record, feedback) and walks the
// days of the event in order.

#include "model/uInscriptionsPerfsFilled.h"
#include "model/uSportHooks.h"

#include <functional>
#include <memory>

void natation_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);
void natationCriterium_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                          recCompletelyPerformanceFilled &r, QStringList &feedback);
void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback);
void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback);
void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback);
void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);
// Every gymnastics kind.
void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback);
void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback);
void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback);
// Racket sports: no entry is looked at; the series stays incomplete.
void raquette_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback);

// What the swimming check asks of the finals qualification of swimming,
// which the swimming sport provides. Without it nobody is a finalist, so
// only the series is examined.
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
void setNatationFinalesQualificationFactory(TNatationFinalesQualificationFactory factory);

// While one lives on this thread, the checks share what they read of the
// current championship (its event parameters, one round manager per kind)
// instead of reading it again for every competition and event. For a run of
// checks over many pairs; an inner one changes nothing.
class TPerfsFilledSession {
public:
    TPerfsFilledSession();
    ~TPerfsFilledSession();
    TPerfsFilledSession(const TPerfsFilledSession &) = delete;
    TPerfsFilledSession &operator=(const TPerfsFilledSession &) = delete;

    struct TData;

private:
    std::unique_ptr<TData> FData; // null for an inner session
};

// The checks above for their kinds.
void registerPerfsFilledRules(TSportHooks &hooks);
