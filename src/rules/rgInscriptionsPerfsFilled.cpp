#include "rules/rgInscriptionsPerfsFilled.h"

#include "core/aChampionnatsParametres.h"
#include "core/aJournees.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uJournees.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgGymnastique.h"
#include "rules/rgTourManager.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <typeindex>

struct TPerfsFilledSession::TData {
    std::unique_ptr<TEpreuvesParametres> parametres;
    bool journeesLues = false;
    bool journeesOk = false;
    QHash<QPair<int, int>, QVector<recJourneeEpreuve>> journees; // by competition and event, in day order
    std::map<std::type_index, std::unique_ptr<TTourManagerBase>> managers;
};

namespace {

thread_local TPerfsFilledSession::TData *tSession = nullptr;

// The session's manager of that kind, made at its first use; without a
// session, a manager of the caller's own.
template <class Manager> Manager &managerOf(std::unique_ptr<Manager> &own)
{
    if (!tSession) {
        own = std::make_unique<Manager>();
        return *own;
    }
    std::unique_ptr<TTourManagerBase> &slot = tSession->managers[std::type_index(typeid(Manager))];
    if (!slot)
        slot = std::make_unique<Manager>();
    return static_cast<Manager &>(*slot);
}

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
            for (QVector<recJourneeEpreuve> &jours : tSession->journees)
                std::stable_sort(
                    jours.begin(), jours.end(),
                    [](const recJourneeEpreuve &a, const recJourneeEpreuve &b) { return a.numero < b.numero; });
            tSession->journeesOk = true;
        } catch (const std::exception &e) {
            logSwallowedError(QStringLiteral("TPerfsFilledSession"), e);
        }
    }
    return tSession->journeesOk;
}

// Outdoor and indoor athletics: the same walk; indoor counts every entry
// without a series state, and a missing semi-final leaves the final incomplete too.
template <class Manager> void athle_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                                       recCompletelyPerformanceFilled &r, QStringList &feedback,
                                                       bool bIndoor)
{
    perfsFilledInitialise(r);
    std::unique_ptr<Manager> own;
    Manager &manager = managerOf(own);
    const TEpreuvesParametresCompetition &p = manager.getParametres(nCompetitionId, nEpreuveId);
    const int nMode = p.parametres.tour.mode;
    perfsFilledEnableTours(r, nMode, true);
    feedback << perfsFilledNombreTours(nMode, p.parametres.qualifies.demi, p.parametres.qualifies.finale,
                                       p.competition_lib, p.epreuve_lib);
    feedback << QStringLiteral("Nombre de qualifié pour la demi-finale : ") +
                    QString::number(p.parametres.qualifies.demi);
    feedback << QStringLiteral("Nombre de qualifié pour la finale      : ") +
                    QString::number(p.parametres.qualifies.finale);
    const int nHeader = feedback.size();
    const int nJournees = perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        if (nMode > 0)
            manager.manageForEpreuve(l, nCompetitionId, nJournee, nEpreuveId);
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (!bIndoor && (!perfsFilledIsActive(e) || (e.competition.is_relais && e.relais.id <= 0)))
                return;
            if (e.tours.serie.etat != PARTICIPANT_ETAT_NONE)
                return;
            if (e.tours.serie.performance < 1)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            if (nMode == 2 && tourManagerEstQualifie(manager, inscription, COMMON_TOUR_DEMI) &&
                e.tours.demi.etat == PARTICIPANT_ETAT_NONE && e.tours.demi.performance < 1) {
                perfsFilledMissing(r.demi, feedback, inscription,
                                   bIndoor ? QStringLiteral("DEMI et FINALE") : QStringLiteral("DEMI"));
                if (bIndoor)
                    r.finale.complete = false;
            }
            if ((nMode == 1 || nMode == 2) && tourManagerEstQualifie(manager, inscription, COMMON_TOUR_FINALE) &&
                e.tours.finale.etat == PARTICIPANT_ETAT_NONE && e.tours.finale.performance < 1)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
    if (bIndoor)
        feedback.insert(nHeader, QStringLiteral("Nombre de journées : ") + QString::number(nJournees));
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
    if (FData)
        tSession = nullptr;
}

QVector<recJourneeEpreuve> perfsFilledJournees(int nCompetitionId, int nEpreuveId)
{
    if (tSession && lireJourneesSession())
        return tSession->journees.value({nCompetitionId, nEpreuveId});
    const auto journees =
        TJournees::createWithParams(igCurrentChampionnat.data.structure.numec, nCompetitionId, nEpreuveId);
    QVector<recJourneeEpreuve> out;
    for (int i = 0; i < journees->list.count(); ++i) {
        const rJournee &j = journees->item(i)->data;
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

void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.cross.etat == 0 && e.cross.date_heure_arrivee.isNull())
                perfsFilledMissing(r.serie, feedback, inscription, QString());
        });
    });
}

void athleIndoor_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    athle_isCompletelyFilled<TTourManager_AthleIndoor>(l, nCompetitionId, nEpreuveId, r, feedback, true);
}

void athlePleinAir_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    athle_isCompletelyFilled<TTourManager_AthlePleinAir>(l, nCompetitionId, nEpreuveId, r, feedback, false);
}

void athleIndoorTriathlon_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                             recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    feedback << QStringLiteral("Nombre de tours : UNIQUEMENT DES QUALIFICATION en triathlon");
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recInscriptionTourValues &s = inscription.data.tours.serie;
            if (s.etat == 0 && s.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
        });
    });
}

void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const recEpreuvesParametresCompetitionValues p = perfsFilledParametres(nCompetitionId, nEpreuveId);
    const auto &types = p.escalade.type_epreuve;
    feedback << QStringLiteral("Type d'épreuve : ") + TEpreuvesParametres::getEscaladeTypeToStr(types);
    feedback << QStringLiteral("Nb blocs    : ") + QString::number(p.escalade.nb_blocs);
    feedback << QStringLiteral("Nb voies    : ") + QString::number(p.escalade.nb_voies);
    feedback << QStringLiteral("Nb vitesses : 2");
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat != 0)
                return;
            const recEscaladePerformances &x = e.escalade;
            const recEscaladeVoie *voies[] = {&x.voie_1, &x.voie_2, &x.voie_3, &x.voie_4, &x.voie_5};
            const recEscaladeBloc *blocs[] = {&x.bloc_1, &x.bloc_2, &x.bloc_3, &x.bloc_4, &x.bloc_5};
            for (int k = 1; types.difficulte && k <= 5 && k <= p.escalade.nb_voies; ++k)
                if (voies[k - 1]->valeur < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("DIFFICULTE - VOIE %1").arg(k),
                                       true);
            for (int k = 1; types.bloc && k <= 5 && k <= p.escalade.nb_blocs; ++k) {
                const recEscaladeBloc &b = *blocs[k - 1];
                if (b.section1 < 0 || b.section2 < 0 || b.top < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("BLOC %1").arg(k), true);
            }
            if (types.vitesse && x.vitesse_1.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 1"), true);
            if (types.vitesse && x.vitesse_2.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 2"), true);
        });
    });
}

void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    perfsFilledEnableTours(r, nMode, false);
    const int nQualifies = igCurrentChampionnat.getParamNbQualifiesEx(CHP_PARAM_NOMBRE_QUALIFIES, 5);
    feedback << perfsFilledNombreTours(nMode, 0, nQualifies, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifiés : ") + QString::number(nQualifies);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat == 0 && e.tours.serie.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            if (nMode == 1 && TRgGymnastique::estQualifiePourTour(inscription, nQualifies, COMMON_TOUR_FINALE, 1) &&
                e.tours.finale.etat == 0 && e.tours.finale.performance <= 0)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
}

void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const auto p = perfsFilledParametres(nCompetitionId, nEpreuveId).vtt.individuel;
    int nTrialFilled = 0;
    int nTrialUnfilled = 0;
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recVttIndividuel &v = inscription.data.vtt_individuel;
            if (p.trial.actif && v.trial.etat == 0) {
                if (v.trial.points > 0) {
                    ++nTrialFilled;
                } else {
                    ++nTrialUnfilled;
                    feedback << perfsFilledEntryLine(inscription, QStringLiteral("Trial"), false);
                }
            }
            if (p.speciale.actif && v.speciale.etat == 0 && v.speciale.performance_en_ct <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Spéciale"));
            if (p.cross.actif && v.cross.etat == 0 && v.cross.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Cross"));
        });
    });
    // a few riders without trial points are those who did not ride it;
    // most without points means the trial was not entered yet
    if (r.serie.complete &&
        ((nTrialFilled > 0 && nTrialFilled < nTrialUnfilled) || (nTrialFilled == 0 && nTrialUnfilled >= 1)))
        r.serie.complete = false;
}

void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.equipe.id <= 0)
                feedback << perfsFilledEntryLine(inscription, QStringLiteral("Aucune equipe"), false);
            else if (e.vtt_equipe.etat == 0 && e.vtt_equipe.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Performance"), true);
        });
    });
}

void raquette_isCompletelyFilled(TInscriptions &, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                                 QStringList &)
{
    r.serie = {true, false};
    r.demi = {false, false};
    r.finale = {false, false};
    // the racket windows read the pair's values from the program's parameters
    igEpreuvesParametres.initialiseCurrentChampionnat();
    igEpreuvesParametres.getCompetition(nCompetitionId, nEpreuveId);
}

void registerPerfsFilledRules(TSportHooks &hooks)
{
    const auto set = [&hooks](std::initializer_list<eChampionnatSports> kinds, TPerfsFilledCheck check) {
        hooks.rules.set(kinds, std::make_shared<const TRgPerfsFilledRules>(std::move(check)));
    };
    set({cs_Cross}, cross_isCompletelyFilled);
    set({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, athlePleinAir_isCompletelyFilled);
    set({cs_AthleIndoor}, athleIndoor_isCompletelyFilled);
    set({cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}, athleIndoorTriathlon_isCompletelyFilled);
    set({cs_Escalade}, escalade_isCompletelyFilled);
    set({cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
         cs_GymnastiquePromotionelLycee, cs_GymnastiquePromotionelMixte},
        gymnastiqueXXX_isCompletelyFilled);
    set({cs_Vtt_Individuel}, vttIndividuel_isCompletelyFilled);
    set({cs_Vtt_Equipe}, vttEquipe_isCompletelyFilled);
    set({cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe},
        raquette_isCompletelyFilled);
}
