#pragma once
// The steps every completeness check of performances is made of (see
// model/uInscriptionsPerfsFilled), shared by the sports' checks: each takes
// (entries, competition, event, record, feedback) and walks the days of the
// event in order.

#include "core/aJournees.h"
#include "model/uInscriptions.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"

#include <functional>
#include <memory>
#include <typeinfo>

// ---- The steps of a check

const QString PERFS_FILLED_QUALIF = QStringLiteral("QUALIF");

// The days of the event in day order (read once per TPerfsFilledSession).
QVector<recJourneeEpreuve> perfsFilledJournees(int nCompetitionId, int nEpreuveId);
// The days of the event, in order: the day line, then what the check does for that day.
template <class F> int perfsFilledForEachJournee(int nCompetitionId, int nEpreuveId, QStringList &feedback, F perDay)
{
    const QVector<recJourneeEpreuve> journees = perfsFilledJournees(nCompetitionId, nEpreuveId);
    for (const recJourneeEpreuve &j : journees) {
        feedback << perfsFilledDayLine(j.numero, j.date_debut);
        perDay(j.numero);
    }
    return int(journees.size());
}
// The entries of the competition and event on that day, in list order.
template <class F>
void perfsFilledForEachInscription(TInscriptions &l, int nCompetitionId, int nEpreuveId, int nJournee, F f)
{
    for (int i = 0; i < l.count(); ++i) {
        TInscription &inscription = *l.item(i);
        const rInscription &r = inscription.data;
        if (r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId && r.journee.numero == nJournee)
            f(inscription);
    }
}
bool perfsFilledIsActive(const rInscription &r);
// "Nombre de tours : " and the rounds in words.
QString perfsFilledNombreTours(int nMode, int nDemi, int nFinale, const QString &sCompetition, const QString &sEpreuve);
// The rounds after the series: a final with 1 or 2, a semi-final with 2.
void perfsFilledEnableTours(recCompletelyPerformanceFilled &r, int nMode, bool bDemi = true);
// A value missing: the line, and the round incomplete.
void perfsFilledMissing(recPerformancesFilledTour &tour, QStringList &feedback, const TInscription &inscription,
                        const QString &sTour, bool bShowEquipe = false);
// The parameters of the pair for the current championship (read once per TPerfsFilledSession).
recEpreuvesParametresCompetitionValues perfsFilledParametres(int nCompetitionId, int nEpreuveId);

class TTourManagerBase;
// The round manager of that type the current TPerfsFilledSession shares, made
// at its first use; without a session, one of the caller's own, kept in own.
TTourManagerBase &perfsFilledManager(const std::type_info &type,
                                     const std::function<std::unique_ptr<TTourManagerBase>()> &make,
                                     std::unique_ptr<TTourManagerBase> &own);
template <class Manager> Manager &perfsFilledManager(std::unique_ptr<TTourManagerBase> &own)
{
    return static_cast<Manager &>(perfsFilledManager(
        typeid(Manager), [] { return std::make_unique<Manager>(); }, own));
}

// A kind's rules that answer its completeness check (and the neutral answers to the rest).
class TRgPerfsFilledRules : public ISportRules {
public:
    explicit TRgPerfsFilledRules(TPerfsFilledCheck check) : FCheck(std::move(check)) {}
    bool perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                     QStringList &feedback) const override
    {
        FCheck(l, nCompetitionId, nEpreuveId, r, feedback);
        return true;
    }

private:
    TPerfsFilledCheck FCheck;
};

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
