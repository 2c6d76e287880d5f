/*
 * Provides the shared steps of the completeness checks and the cache behind them. The outermost
 * TPerfsFilledSession of a thread owns the cache and publishes it through tSession; the days,
 * parameters and round managers are put in it at their first use. Without a session each call
 * reads its own. The cache has no key for the championship, so the current one must stay the same
 * while a session lives.
 */
#include "rules/rgInscriptionsPerfsFilled.h"

#include "core/aChampionnatsParametres.h"
#include "core/aJournees.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uJournees.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgTourManager.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <typeindex>

struct TPerfsFilledSession::TData {
    std::unique_ptr<TEpreuvesParametres> parametres;
    // Records that the read was tried, while journeesOk records that it succeeded: a failing read
    // is not repeated for each pair.
    bool journeesLues = false;
    bool journeesOk = false;
    QHash<QPair<int, int>, QVector<recJourneeEpreuve>> journees; // by competition and event, in day order
    std::map<std::type_index, std::unique_ptr<TTourManagerBase>> managers;
};

namespace {

thread_local TPerfsFilledSession::TData *tSession = nullptr;

// The session's days of the championship, read at the first check, each
// event's in day order; false when they cannot be read (each check then reads its own).
bool lireJourneesSession()
{
    if (!tSession->journeesLues) {
        tSession->journeesLues = true;
        try {
            const rChampionnat &c = igCurrentChampionnat.data;
            for (const recJourneeEpreuve &j : getJourneesEpreuvesChampionnat(c.structure.numec, c.identifiant))
                tSession->journees[{j.competition_id, j.epreuve_id}].push_back(j);
            // The stable sort keeps days of equal number in the order they were read.
            for (QVector<recJourneeEpreuve> &jours : tSession->journees)
                std::stable_sort(
                    jours.begin(), jours.end(),
                    [](const recJourneeEpreuve &a, const recJourneeEpreuve &b) { return a.numero < b.numero; });
            tSession->journeesOk = true;
        } catch (const std::exception &e) {
            // journeesOk stays false, so days gathered before the failure are not used.
            logSwallowedError(QStringLiteral("TPerfsFilledSession"), e);
        }
    }
    return tSession->journeesOk;
}

} // namespace

TPerfsFilledSession::TPerfsFilledSession()
{
    if (!tSession) {
        FData = std::make_unique<TData>();
        tSession = FData.get();
    }
}

TPerfsFilledSession::~TPerfsFilledSession()
{
    // An inner session has no data and must leave the outer one's pointer in place.
    if (FData)
        tSession = nullptr;
}

QVector<recJourneeEpreuve> perfsFilledJournees(int nCompetitionId, int nEpreuveId)
{
    // A pair without days gets an empty list here, without a read of its own.
    if (tSession && lireJourneesSession())
        return tSession->journees.value({nCompetitionId, nEpreuveId});
    const auto journees =
        TJournees::createWithParams(igCurrentChampionnat.data.structure.numec, nCompetitionId, nEpreuveId);
    QVector<recJourneeEpreuve> out;
    for (int i = 0; i < journees->list.count(); ++i) {
        const rJournee &j = journees->item(i)->data;
        // This path fills the number and the start date only; the other fields keep their
        // defaults.
        recJourneeEpreuve r;
        r.numero = j.numero;
        r.date_debut = j.date_debut;
        out.push_back(r);
    }
    return out;
}

bool perfsFilledIsActive(const rInscription &r)
{
    return r.flag_actif == INSCRIPTION_ETAT_ACTIVE;
}

QString perfsFilledNombreTours(int nMode, int nDemi, int nFinale, const QString &sCompetition, const QString &sEpreuve)
{
    return QStringLiteral("Nombre de tours : ") +
           competitionNombreTourToStr(nMode, nDemi, nFinale, sCompetition, sEpreuve);
}

void perfsFilledEnableTours(recCompletelyPerformanceFilled &r, int nMode, bool bDemi)
{
    r.finale.enable = nMode == 1 || nMode == 2;
    r.demi.enable = bDemi && nMode == 2;
}

void perfsFilledMissing(recPerformancesFilledTour &tour, QStringList &feedback, const TInscription &inscription,
                        const QString &sTour, bool bShowEquipe)
{
    tour.complete = false;
    feedback << perfsFilledEntryLine(inscription, sTour, bShowEquipe);
}

recEpreuvesParametresCompetitionValues perfsFilledParametres(int nCompetitionId, int nEpreuveId)
{
    // Within a session the parameters are initialised once; otherwise each call pays for the whole
    // read.
    if (tSession) {
        if (!tSession->parametres) {
            tSession->parametres = std::make_unique<TEpreuvesParametres>();
            tSession->parametres->initialiseCurrentChampionnat();
        }
        return tSession->parametres->getParametres(nCompetitionId, nEpreuveId);
    }
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    return p.getParametres(nCompetitionId, nEpreuveId);
}

TTourManagerBase &perfsFilledManager(const std::type_info &type,
                                     const std::function<std::unique_ptr<TTourManagerBase>()> &make,
                                     std::unique_ptr<TTourManagerBase> &own)
{
    if (!tSession) {
        own = make();
        return *own;
    }
    // One manager is kept per type. The map holds pointers, so a manager already handed out stays
    // valid when others are added.
    std::unique_ptr<TTourManagerBase> &slot = tSession->managers[std::type_index(type)];
    if (!slot)
        slot = make();
    return *slot;
}
