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

TNatationFinalesQualificationFactory &natationFactory()
{
    static TNatationFinalesQualificationFactory factory;
    return factory;
}

// The days of the event, in order: the day line, then what the check does for that day.
template <class F> int forEachJournee(int nCompetitionId, int nEpreuveId, QStringList &feedback, F perDay)
{
    if (tSession && lireJourneesSession()) {
        const QVector<recJourneeEpreuve> journees = tSession->journees.value({nCompetitionId, nEpreuveId});
        for (const recJourneeEpreuve &j : journees) {
            feedback << perfsFilledDayLine(j.numero, j.date_debut);
            perDay(j.numero);
        }
        return int(journees.size());
    }
    const auto journees =
        TJournees::createWithParams(igCurrentChampionnat.data.structure.numec, nCompetitionId, nEpreuveId);
    const int n = journees->list.count();
    for (int i = 0; i < n; ++i) {
        const rJournee &j = journees->item(i)->data;
        feedback << perfsFilledDayLine(j.numero, j.date_debut);
        perDay(j.numero);
    }
    return n;
}

// The entries of the competition and event on that day, in list order.
template <class F> void forEachInscription(TInscriptions &l, int nCompetitionId, int nEpreuveId, int nJournee, F f)
{
    for (int i = 0; i < l.count(); ++i) {
        TInscription &inscription = *l.item(i);
        const rInscription &r = inscription.data;
        if (r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId && r.journee.numero == nJournee)
            f(inscription);
    }
}

bool isActive(const rInscription &r)
{
    return r.flag_actif == INSCRIPTION_ETAT_ACTIVE;
}

QString nombreTours(int nMode, int nDemi, int nFinale, const QString &sCompetition, const QString &sEpreuve)
{
    return QStringLiteral("Nombre de tours : ") +
           competitionNombreTourToStr(nMode, nDemi, nFinale, sCompetition, sEpreuve);
}

// The rounds after the series: a final with 1 or 2, a semi-final with 2.
void enableTours(recCompletelyPerformanceFilled &r, int nMode, bool bDemi = true)
{
    r.finale.enable = nMode == 1 || nMode == 2;
    r.demi.enable = bDemi && nMode == 2;
}

// A series value missing: the line, and the series incomplete.
void missing(recPerformancesFilledTour &tour, QStringList &feedback, const TInscription &inscription,
             const QString &sTour, bool bShowEquipe = false)
{
    tour.complete = false;
    feedback << perfsFilledEntryLine(inscription, sTour, bShowEquipe);
}

const QString QUALIF = QStringLiteral("QUALIF");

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
    enableTours(r, nMode);
    feedback << nombreTours(nMode, p.parametres.qualifies.demi, p.parametres.qualifies.finale, p.competition_lib,
                            p.epreuve_lib);
    feedback << QStringLiteral("Nombre de qualifié pour la demi-finale : ") +
                    QString::number(p.parametres.qualifies.demi);
    feedback << QStringLiteral("Nombre de qualifié pour la finale      : ") +
                    QString::number(p.parametres.qualifies.finale);
    const int nHeader = feedback.size();
    const int nJournees = forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        if (nMode > 0)
            manager.manageForEpreuve(l, nCompetitionId, nJournee, nEpreuveId);
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (!bIndoor && (!isActive(e) || (e.competition.is_relais && e.relais.id <= 0)))
                return;
            if (e.tours.serie.etat != PARTICIPANT_ETAT_NONE)
                return;
            if (e.tours.serie.performance < 1)
                missing(r.serie, feedback, inscription, QUALIF);
            if (nMode == 2 && tourManagerEstQualifie(manager, inscription, COMMON_TOUR_DEMI) &&
                e.tours.demi.etat == PARTICIPANT_ETAT_NONE && e.tours.demi.performance < 1) {
                missing(r.demi, feedback, inscription,
                        bIndoor ? QStringLiteral("DEMI et FINALE") : QStringLiteral("DEMI"));
                if (bIndoor)
                    r.finale.complete = false;
            }
            if ((nMode == 1 || nMode == 2) && tourManagerEstQualifie(manager, inscription, COMMON_TOUR_FINALE) &&
                e.tours.finale.etat == PARTICIPANT_ETAT_NONE && e.tours.finale.performance < 1)
                missing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
    if (bIndoor)
        feedback.insert(nHeader, QStringLiteral("Nombre de journées : ") + QString::number(nJournees));
}

// The parameters of the pair in a copy loaded for the current championship.
recEpreuvesParametresCompetitionValues parametresOf(int nCompetitionId, int nEpreuveId)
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

void setNatationFinalesQualificationFactory(TNatationFinalesQualificationFactory factory)
{
    natationFactory() = std::move(factory);
}

void natation_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    enableTours(r, nMode);
    int nA = 0;
    int nB = 0;
    if (l.kind() == cs_NatationPromotionnel || l.kind() == cs_NatationElite) {
        const recEpreuvesParametresCompetitionValues p = parametresOf(nCompetitionId, nEpreuveId);
        nA = p.qualifies.finale;
        nB = p.qualifies.demi;
    } else {
        nA = nB = igCurrentChampionnat.getParamNbQualifies();
    }
    feedback << nombreTours(nMode, nB, nA, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifié pour le tour suivant - Finale A: ") + QString::number(nA);
    feedback << QStringLiteral("Nombre de qualifié pour le tour suivant - Finale B: ") + QString::number(nB);
    const bool bTours = nMode > 0;
    std::unique_ptr<TNatationFinalesQualification> manager;
    if (bTours && natationFactory())
        manager = natationFactory()();
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        if (manager)
            manager->manageForEpreuve(l, nA, nB, nCompetitionId, nEpreuveId, nJournee);
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (!isActive(e))
                return;
            if (e.natation.serie.etat == 0 && e.natation.serie.perf <= 0)
                missing(r.serie, feedback, inscription, QUALIF);
            if (!manager)
                return;
            const int niveau = manager->estQualifie(inscription);
            if (niveau == 2 && e.natation.finale_A.etat == 0 && e.natation.finale_A.perf <= 0)
                missing(r.finale, feedback, inscription, QStringLiteral("FINALE A"));
            if (niveau == 1 && e.natation.finale_B.etat == 0 && e.natation.finale_B.perf <= 0)
                missing(r.demi, feedback, inscription, QStringLiteral("FINALE B"));
        });
    });
}

void natationCriterium_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                          recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (isActive(e) && e.natation.serie.etat == 0 && e.natation.serie.perf <= 0)
                missing(r.serie, feedback, inscription, QUALIF);
        });
    });
}

void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback)
{
    perfsFilledInitialise(r);
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.cross.etat == 0 && e.cross.date_heure_arrivee.isNull())
                missing(r.serie, feedback, inscription, QString());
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
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recInscriptionTourValues &s = inscription.data.tours.serie;
            if (s.etat == 0 && s.performance <= 0)
                missing(r.serie, feedback, inscription, QUALIF);
        });
    });
}

void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const recEpreuvesParametresCompetitionValues p = parametresOf(nCompetitionId, nEpreuveId);
    const auto &types = p.escalade.type_epreuve;
    feedback << QStringLiteral("Type d'épreuve : ") + TEpreuvesParametres::getEscaladeTypeToStr(types);
    feedback << QStringLiteral("Nb blocs    : ") + QString::number(p.escalade.nb_blocs);
    feedback << QStringLiteral("Nb voies    : ") + QString::number(p.escalade.nb_voies);
    feedback << QStringLiteral("Nb vitesses : 2");
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat != 0)
                return;
            const recEscaladePerformances &x = e.escalade;
            const recEscaladeVoie *voies[] = {&x.voie_1, &x.voie_2, &x.voie_3, &x.voie_4, &x.voie_5};
            const recEscaladeBloc *blocs[] = {&x.bloc_1, &x.bloc_2, &x.bloc_3, &x.bloc_4, &x.bloc_5};
            for (int k = 1; types.difficulte && k <= 5 && k <= p.escalade.nb_voies; ++k)
                if (voies[k - 1]->valeur < 0)
                    missing(r.serie, feedback, inscription, QStringLiteral("DIFFICULTE - VOIE %1").arg(k), true);
            for (int k = 1; types.bloc && k <= 5 && k <= p.escalade.nb_blocs; ++k) {
                const recEscaladeBloc &b = *blocs[k - 1];
                if (b.section1 < 0 || b.section2 < 0 || b.top < 0)
                    missing(r.serie, feedback, inscription, QStringLiteral("BLOC %1").arg(k), true);
            }
            if (types.vitesse && x.vitesse_1.performance < 0)
                missing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 1"), true);
            if (types.vitesse && x.vitesse_2.performance < 0)
                missing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 2"), true);
        });
    });
}

void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    enableTours(r, nMode, false);
    const int nQualifies = igCurrentChampionnat.getParamNbQualifiesEx(CHP_PARAM_NOMBRE_QUALIFIES, 5);
    feedback << nombreTours(nMode, 0, nQualifies, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifiés : ") + QString::number(nQualifies);
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat == 0 && e.tours.serie.performance <= 0)
                missing(r.serie, feedback, inscription, QUALIF);
            if (nMode == 1 && TRgGymnastique::estQualifiePourTour(inscription, nQualifies, COMMON_TOUR_FINALE, 1) &&
                e.tours.finale.etat == 0 && e.tours.finale.performance <= 0)
                missing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
}

void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const auto p = parametresOf(nCompetitionId, nEpreuveId).vtt.individuel;
    int nTrialFilled = 0;
    int nTrialUnfilled = 0;
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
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
                missing(r.serie, feedback, inscription, QStringLiteral("Spéciale"));
            if (p.cross.actif && v.cross.etat == 0 && v.cross.performance <= 0)
                missing(r.serie, feedback, inscription, QStringLiteral("Cross"));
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
    forEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        forEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            if (e.equipe.id <= 0)
                feedback << perfsFilledEntryLine(inscription, QStringLiteral("Aucune equipe"), false);
            else if (e.vtt_equipe.etat == 0 && e.vtt_equipe.performance <= 0)
                missing(r.serie, feedback, inscription, QStringLiteral("Performance"), true);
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
    auto &t = hooks.perfsFilled;
    t.set({cs_Natation, cs_NatationPromotionnel, cs_NatationElite}, natation_isCompletelyFilled);
    t.set(cs_NatationCriterium, natationCriterium_isCompletelyFilled);
    t.set(cs_Cross, cross_isCompletelyFilled);
    t.set({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}, athlePleinAir_isCompletelyFilled);
    t.set(cs_AthleIndoor, athleIndoor_isCompletelyFilled);
    t.set({cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}, athleIndoorTriathlon_isCompletelyFilled);
    t.set(cs_Escalade, escalade_isCompletelyFilled);
    t.set({cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelHomme,
           cs_GymnastiquePromotionelFemme, cs_GymnastiquePromotionelLycee, cs_GymnastiquePromotionelMixte},
          gymnastiqueXXX_isCompletelyFilled);
    t.set(cs_Vtt_Individuel, vttIndividuel_isCompletelyFilled);
    t.set(cs_Vtt_Equipe, vttEquipe_isCompletelyFilled);
    t.set(
        {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe},
        raquette_isCompletelyFilled);
}
