#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEquipes.h"
#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uDemoRegles.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/uAthleDemo.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorHooks.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonSaisie.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorTriathlonAffectations.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The indoor groups "GROUPE I" to "GROUPE V" (I to III runs, IV jumps, V throws); the triathlon's runs, and the
// outdoor jumps and throws its jumps and throws are known by.
enum { GRP_SALLE_II = 5, GRP_SALLE_IV = 6, GRP_SALLE_I = 7, GRP_SALLE_III = 8, GRP_SALLE_V = 9 };
enum { GRP_TRIATHLON_COURSES = 81, GRP_TRIATHLON_SAUTS = 2, GRP_TRIATHLON_LANCERS = 3 };
// The indoor events of the five groups, the throw under its indoor group.
const int kSalle60M = 63, kSalleHaies = 30, kSalle1000M = 64, kSalleLongueur = 65, kSalleHauteur = 31, kSallePoids = 3;
enum { COMP_SALLE_GARCONS = 1119, COMP_SALLE_FILLES = 1120 };
enum { kTria50M = 81, kTria50MHaies = 82, kTria1000M = 83, kTriaLongueur = 84, kTriaHauteur = 85, kTriaPoids = 86 };
enum { COMP_TRIA_BF = 1141, COMP_TRIA_BG = 1142, COMP_TRIA_MF = 1143, COMP_TRIA_MG = 1144 };
enum { COMP_TRIA_CJF = 1145, COMP_TRIA_CJG = 1146 };

const QVector<TDemoEpreuve> &salleEpreuves()
{
    static const QVector<TDemoEpreuve> epreuves = {
        {30, "50m haies", GRP_SALLE_II},
        {31, "Hauteur", GRP_SALLE_IV},
        {kSalle60M, "60M", GRP_SALLE_I},
        {kSalle1000M, "1000M", GRP_SALLE_III},
        {kSalleLongueur, "Longueur", GRP_SALLE_IV},
        {kSallePoids, "Poids", GRP_SALLE_V},
        {kTria50M, "50M", GRP_TRIATHLON_COURSES},
        {kTria50MHaies, "50M HAIES", GRP_TRIATHLON_COURSES},
        {kTria1000M, "1000M", GRP_TRIATHLON_COURSES},
        {kTriaLongueur, "LONGUEUR", GRP_TRIATHLON_SAUTS},
        {kTriaHauteur, "HAUTEUR", GRP_TRIATHLON_SAUTS},
        {kTriaPoids, "POIDS", GRP_TRIATHLON_LANCERS},
    };
    return epreuves;
}

void writeSalleChampionnats(const QString &structure, const rDemoOptions &options)
{
    const bool bChallenges = options.inscriptions && demoOptions<rAthleIndoorDemoOptions>(options).challenges;
    const bool bTriathlon = options.inscriptions && demoOptions<rAthleIndoorDemoOptions>(options).triathlon;
    const bool bTousLesTypes = options.inscriptions && options.tousLesTypes;
    demoNeed(insertOrUpdateSport(SPORTS_ATHLE_INDOOR_ID_DEFAULT, QStringLiteral("Athlétisme en salle")),
             QStringLiteral("sports"));
    demoNeed(
        insertOrUpdateSport(SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, QStringLiteral("Triathlon athlétique en salle")),
        QStringLiteral("sports"));
    for (const auto &[id, libelle] : {std::pair{int(GRP_SALLE_II), "GROUPE II"}, {int(GRP_SALLE_IV), "GROUPE IV"}})
        demoNeed(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));
    // the other indoor groups only with the championship that runs them
    if (bChallenges)
        for (const auto &[id, libelle] : {std::pair{int(GRP_SALLE_I), "GROUPE I"},
                                          {int(GRP_SALLE_III), "GROUPE III"},
                                          {int(GRP_SALLE_V), "GROUPE V"}})
            demoNeed(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));
    if (bTriathlon || bTousLesTypes)
        for (const auto &[id, libelle] : {std::pair{int(GRP_TRIATHLON_COURSES), "COURSES"},
                                          {int(GRP_TRIATHLON_SAUTS), "SAUTS"},
                                          {int(GRP_TRIATHLON_LANCERS), "LANCERS"}})
            demoNeed(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));

    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G);
    const int mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    const int cf = demoPaire(DEMO_CAT_C, DEMO_GENRE_F), cg = demoPaire(DEMO_CAT_C, DEMO_GENRE_G);
    const int jf = demoPaire(DEMO_CAT_J, DEMO_GENRE_F), jg = demoPaire(DEMO_CAT_J, DEMO_GENRE_G);
    writeDemoChampionnat(structure,
                         {DEMO_ATHLE_INDOOR_CHAMPIONNAT,
                          "Athlétisme en salle - Académique",
                          SPORTS_ATHLE_INDOOR_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_ACADEMIQUE,
                          0,
                          {{1041, "Benjamins-Minimes", {30, 31}, {bg, bf, mg, mf}, DEMO_LIEU_SALLE}},
                          QDate(2025, 2, 5)},
                         salleEpreuves());
    if (bChallenges) {
        const QVector<int> epreuves = {kSalle60M, kSalleHaies, kSalle1000M, kSalleLongueur, kSalleHauteur, kSallePoids};
        const int id = DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES;
        writeDemoChampionnat(structure,
                             {id,
                              "Athlétisme en salle - Challenges",
                              SPORTS_ATHLE_INDOOR_ID_DEFAULT,
                              DEMO_MODE_EQUIPE,
                              DEMO_NIVEAU_ACADEMIQUE,
                              0,
                              {{COMP_SALLE_GARCONS, "Salle garçons", epreuves, {bg, mg}, DEMO_LIEU_SALLE},
                               {COMP_SALLE_FILLES, "Salle filles", epreuves, {bf, mf}, DEMO_LIEU_SALLE}},
                              QDate(2025, 2, 19)},
                             salleEpreuves());
        setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));
        setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("3"));
        // five long jumpers of each sex: a final of their four best
        for (int competition : {COMP_SALLE_GARCONS, COMP_SALLE_FILLES})
            setCompetitionParametre(structure, competition, kSalleLongueur, QStringLiteral("QUALIFIES_FINALE"),
                                    QStringLiteral("4"));
    }
    const QVector<int> triathlon = {kTria50M, kTria50MHaies, kTria1000M, kTriaLongueur, kTriaHauteur, kTriaPoids};
    if (bTriathlon) {
        const int id = DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON;
        writeDemoChampionnat(structure,
                             {id,
                              "Triathlon en salle - Benjamins Minimes",
                              SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT,
                              DEMO_MODE_EQUIPE,
                              DEMO_NIVEAU_ACADEMIQUE,
                              DEMO_TYPE_BM,
                              {{COMP_TRIA_BF, "Triathlon BF", triathlon, {bf}, DEMO_LIEU_SALLE},
                               {COMP_TRIA_BG, "Triathlon BG", triathlon, {bg}, DEMO_LIEU_SALLE},
                               {COMP_TRIA_MF, "Triathlon MF", triathlon, {mf}, DEMO_LIEU_SALLE},
                               {COMP_TRIA_MG, "Triathlon MG", triathlon, {mg}, DEMO_LIEU_SALLE}},
                              QDate(2025, 3, 12)},
                             salleEpreuves());
        setChampionnatParametre(structure, id, CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));
        // the shipped triathlon tables give most marks the same points: the demo ranks on its own tables
        setChampionnatParametre(structure, id, CHP_PARAM_COTATIONS_TABLES, CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    }
    if (bTousLesTypes) {
        const int id = DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ;
        writeDemoChampionnat(structure,
                             {id,
                              "Triathlon en salle - Cadets Juniors",
                              SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT,
                              DEMO_MODE_EQUIPE,
                              DEMO_NIVEAU_ACADEMIQUE,
                              DEMO_TYPE_CJ,
                              {{COMP_TRIA_CJF, "Triathlon CJF", triathlon, {cf, jf}, DEMO_LIEU_SALLE},
                               {COMP_TRIA_CJG, "Triathlon CJG", triathlon, {cg, jg}, DEMO_LIEU_SALLE}},
                              QDate(2025, 3, 19)},
                             salleEpreuves());
        setChampionnatParametre(structure, id, CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
        setChampionnatParametre(structure, id, CHP_PARAM_COTATIONS_TABLES, CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    }
}

// The range of the indoor events' marks, best first: hundredths of a second for the runs, centimetres otherwise.
// The challenges' sprint and long jump leave the best marks to the students who show a case of the results rules.
QPair<int, int> salleEtendue(int competition, int epreuve)
{
    const bool filles = competition == COMP_SALLE_FILLES;
    switch (epreuve) {
    case kSalle60M:
        return {850, 1010};
    case kSalleHaies:
        return competition == 1041 ? QPair<int, int>{880, 1180} : QPair<int, int>{910, 1120};
    case kSalle1000M:
        return {19200, 25500};
    case kSalleLongueur:
        return filles ? QPair<int, int>{400, 300} : QPair<int, int>{430, 320};
    case kSalleHauteur:
        return {158, 108};
    case kSallePoids:
        return {1180, 690};
    case kTria50M:
        return {720, 880};
    case kTria50MHaies:
        return {850, 1060};
    case kTria1000M:
        return {19500, 25500};
    case kTriaLongueur:
        return {470, 320};
    case kTriaHauteur:
        return {150, 105};
    default: // the triathlon's shot put
        return {1100, 650};
    }
}

// The selection of the entry window on an entry's competition, event, day and round.
rInscriptionIdentifiants salleSelection(const rInscription &d, int tour)
{
    rInscriptionIdentifiants s;
    s.structure_numec = d.structure.numec;
    selectionneInscription(s, d);
    s.tour.current = tour;
    s.tour.mode_tour = igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
    return s;
}

// A case of the results rules a student shows in a round of an event: his own mark, a state, a tie priority.
struct TSalleCas {
    int marque = 0, etat = 0, priorite = 0;
};
using TSalleCasParTour = QHash<QString, TSalleCas>; // "round/event/numec"

QString salleCle(int tour, int epreuve, const QString &numec)
{
    return QStringLiteral("%1/%2/%3").arg(tour).arg(epreuve).arg(numec);
}

// The heats and lanes (or groups and orders) of a round, as the entry window's command draws them.
template <class TAffectations> void salleAffecter(TInscriptions &l, int competition, int epreuve, int tour)
{
    TAffectations affectations(true);
    int tirage = competition + epreuve + tour;
    affectations.random = [&tirage](int nBound) { return demoSpread(++tirage, std::max(nBound, 1)); };
    affectations.initialise(l, competition, epreuve, tour, &igEpreuvesParametres);
}

// The marks of a round of every indoor event that runs it, typed in the entry window one after the other; the
// cases given typed as they are, then the tie priorities.
void salleSaisir(const TAthleDemoInscriptions &ins, int tour, const TSalleCasParTour &cas)
{
    TRgAthleIndoorListHeaderInput saisie;
    saisie.create();
    saisie.initInscriptions();
    for (const TAthleDemoEpreuve &e : athleDemoEpreuves(*saisie.iInscriptions)) {
        const rInscription &d = e.inscription->data;
        saisie.selectHeaderIdentifiants = salleSelection(d, tour);
        saisie.CompetitionHaveChanged();
        std::vector<rInscriptionInput> rows = saisie.fillData(false);
        if (rows.empty())
            continue;
        TRgListHeaderInput::TRows ptrs;
        QStringList entrants;
        for (rInscriptionInput &r : rows) {
            ptrs.append(&r);
            entrants << TAthleDemoInscriptions::entrant(r);
        }
        const QHash<QString, int> marques = ins.tour(d.competition.id, d.epreuve.id, entrants, tour);
        for (rInscriptionInput &r : rows) {
            const TSalleCas c = cas.value(salleCle(tour, d.epreuve.id, r.eleve.numec));
            if (c.etat > 0) {
                if (!saisie.MenuEtatAction(r, c.etat, ptrs))
                    throw std::runtime_error("Base de démonstration : un état d'athlétisme en salle est refusé.");
                continue;
            }
            r.tour.performance = c.marque > 0 ? c.marque : marques.value(TAthleDemoInscriptions::entrant(r));
            saisie.vstListeEdited_UpdatePerformance(r, ptrs);
        }
        for (rInscriptionInput &r : rows)
            if (const int priorite = cas.value(salleCle(tour, d.epreuve.id, r.eleve.numec)).priorite; priorite > 0)
                saisie.editPriorite(ptrs, r, priorite);
    }
}

// The academic meet: every student in the 50 m hurdles or the high jump, in teams of six of his association.
void writeAthleIndoorInscriptions(TDemoContexte &c, TAthleDemoInscriptions &ins)
{
    const int championnat = DEMO_ATHLE_INDOOR_CHAMPIONNAT;
    QVector<int> tous;
    for (int i = 0; i < c.nbDemo(); ++i)
        tous << i;
    // teams of six, five counted
    TDemoEquipes equipes(c.eleves(), tous, 6, 5);
    for (int i = 0; i < c.nbDemo(); ++i) {
        const TDemoEleve &e = c.eleves()[i];
        ins.dossard(e, 3000 + i + 1);
        ins.individuel(e, 1041, i % 2 ? kSalleHauteur : kSalleHaies,
                       equipes.equipe(c.writer(), championnat, 1041, QStringLiteral("Salle"), e), EMPTY_INT_ID);
    }
}

// The challenges: each student in one event of five, the high jump as second event of some and the 60 m of a few
// runners; formed teams of six at most for three students in four, the others automatic. Answers the cases its results
// show: an abandon in the heats, a final slower than the heats, in the long jump the better heat mark that ranks the
// final, equal marks decided by the jury's priority or by association, an abandon in the final.
TSalleCasParTour writeAthleIndoorChallengesInscriptions(TDemoContexte &c, TAthleDemoInscriptions &ins)
{
    const int championnat = DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES;
    const int primaires[] = {kSalle60M, kSalleHaies, kSalle1000M, kSalleLongueur, kSallePoids};
    const QVector<TDemoEleve> &eleves = c.eleves();
    QVector<int> filles, garcons;
    for (int i = 0; i < c.nbDemo(); ++i)
        if (i % 4 != 3)
            (eleves[i].fille ? filles : garcons) << i;
    // teams of six at most, three counted
    TDemoEquipes equipesFilles(eleves, filles, 6, 3), equipesGarcons(eleves, garcons, 6, 3);
    for (int i = 0; i < c.nbDemo(); ++i) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.fille ? COMP_SALLE_FILLES : COMP_SALLE_GARCONS;
        const int equipe =
            i % 4 == 3 ? EMPTY_INT_ID
            : e.fille  ? equipesFilles.equipe(c.writer(), championnat, competition, QStringLiteral("Salle filles"), e)
                      : equipesGarcons.equipe(c.writer(), championnat, competition, QStringLiteral("Salle garçons"), e);
        ins.dossard(e, 5001 + i);
        const int primaire = primaires[(i / 2) % 5];
        QVector<int> epreuves = {primaire};
        if (i % 4 == 0 && primaire != kSalleLongueur)
            epreuves << kSalleHauteur;
        // a runner in two races counts once in the runs
        if (i % 7 == 2 && (primaire == kSalleHaies || primaire == kSalle1000M))
            epreuves << kSalle60M;
        for (int ep : epreuves)
            ins.individuel(e, competition, ep, equipe, EMPTY_INT_ID);
    }
    const auto numec = [&eleves](int i) { return eleves.value(i).numec; };
    TSalleCasParTour cas;
    // the sprint: an abandon in the heats; three runners ahead of the others, one of them slower in the final
    cas.insert(salleCle(TOUR_SERIE, kSalle60M, numec(0)), {0, ETAT_ABANDON, 0});
    const struct {
        int eleve, serie, finale;
    } sprint[] = {{10, 790, 805}, {20, 800, 798}, {30, 815, 812}};
    for (const auto &s : sprint) {
        cas.insert(salleCle(TOUR_SERIE, kSalle60M, numec(s.eleve)), {demoChrono(s.serie), 0, 0});
        cas.insert(salleCle(TOUR_FINALE, kSalle60M, numec(s.eleve)), {demoChrono(s.finale), 0, 0});
    }
    // the long jump: the boys' 510 in the heats above their 495 in the final, two 480 decided by priority, an
    // abandon; the girls' two 420 without priority
    const struct {
        int eleve, serie, finale, etat, priorite;
    } longueur[] = {{6, 510, 495, 0, 0}, {16, 470, 480, 0, 2}, {26, 460, 480, 0, 1}, {36, 450, 0, ETAT_ABANDON, 0},
                    {7, 430, 430, 0, 0}, {17, 410, 420, 0, 0}, {27, 415, 420, 0, 0}};
    for (const auto &l : longueur) {
        cas.insert(salleCle(TOUR_SERIE, kSalleLongueur, numec(l.eleve)), {l.serie, 0, 0});
        cas.insert(salleCle(TOUR_FINALE, kSalleLongueur, numec(l.eleve)), {l.finale, l.etat, l.priorite});
    }
    return cas;
}

// The indoor triathlon: each student in two or three events, by five profiles (classic ones, one with the
// hurdles; a runs speciality configured on a run, a jump and a throw, which stays classic; a jumps speciality
// configured on two jumps); formed teams for two students in three, the others left to the automatic teams.
// Answers its cases: an abandon, a non-starter.
TSalleCasParTour writeAthleIndoorTriathlonInscriptions(TDemoContexte &c, TAthleDemoInscriptions &ins,
                                                       const QVector<int> &indexes, int championnat)
{
    const struct {
        int epreuves[4];
        const char *conf;
    } profils[] = {{{kTria50M, kTriaLongueur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaHauteur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaLongueur, kTriaPoids, 0}, "COURSES"},
                   {{kTriaLongueur, kTriaHauteur, 0, 0}, "SAUTS"},
                   {{kTria1000M, kTriaLongueur, kTriaPoids, 0}, ""}};
    TSalleCasParTour cas;
    for (int i : indexes) {
        const TDemoEleve &e = c.eleves()[i];
        const int competition = e.categorie >= DEMO_CAT_C ? int(e.fille ? COMP_TRIA_CJF : COMP_TRIA_CJG)
                                : e.minime                ? int(e.fille ? COMP_TRIA_MF : COMP_TRIA_MG)
                                                          : int(e.fille ? COMP_TRIA_BF : COMP_TRIA_BG);
        ins.dossard(e, 4001 + i);
        const int equipe =
            i % 3 == 2 ? EMPTY_INT_ID
                       : c.writer().equipe(championnat, competition, QStringLiteral("Triathlon"), e.association);
        const auto &profil = profils[i % 5];
        for (int k = 0; k < 4 && profil.epreuves[k] > 0; ++k) {
            const int ep = profil.epreuves[k];
            ins.individuel(e, competition, ep, equipe, EMPTY_INT_ID);
            // the speciality chosen in the participants window
            if (profil.conf[0] != 0)
                c.writer().resultat(e.numec, c.structure(), competition, ep, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE,
                                    QString::fromLatin1(profil.conf));
        }
        if (i == 7 || i == 18)
            cas.insert(salleCle(TOUR_SERIE, profil.epreuves[0], e.numec),
                       {0, i == 7 ? ETAT_ABANDON : ETAT_NON_PARTANT, 0});
    }
    return cas;
}

// The triathlon's one round typed in its entry window, event after event.
void triathlonSaisir(const TAthleDemoInscriptions &ins, const TSalleCasParTour &cas)
{
    TRgAthleIndoorTriathlonSaisie saisie;
    saisie.createTriathlon();
    saisie.initInscriptions();
    for (const TAthleDemoEpreuve &e : athleDemoEpreuves(*saisie.iInscriptions)) {
        const rInscription &d = e.inscription->data;
        saisie.selectHeaderIdentifiants = salleSelection(d, TOUR_SERIE);
        saisie.CompetitionHaveChanged();
        std::vector<rInscriptionInput> rows = saisie.fillRows();
        TRgListHeaderInput::TRows ptrs;
        QStringList entrants;
        for (rInscriptionInput &r : rows) {
            ptrs.append(&r);
            entrants << TAthleDemoInscriptions::entrant(r);
        }
        const QHash<QString, int> marques = ins.tour(d.competition.id, d.epreuve.id, entrants, TOUR_SERIE);
        for (rInscriptionInput &r : rows) {
            const TSalleCas c = cas.value(salleCle(TOUR_SERIE, d.epreuve.id, r.eleve.numec));
            const bool ok = c.etat > 0 ? saisie.setEtat(ptrs, r, c.etat)
                                       : saisie.editPerformance(ptrs, r, marques.value(r.eleve.numec));
            if (!ok)
                throw std::runtime_error("Base de démonstration : une performance de triathlon est refusée.");
        }
    }
}

void writeSalleDemo(TDemoContexte &c)
{
    writeSalleChampionnats(c.structure(), c.options());
    if (!c.inscriptions())
        return;
    const rDemoOptions &options = c.options();
    TAthleDemoInscriptions salle(c.writer(), DEMO_ATHLE_INDOOR_CHAMPIONNAT,
                                 TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF, salleEtendue);
    writeAthleIndoorInscriptions(c, salle);
    salle.references();
    TAthleDemoInscriptions challenges(c.writer(), DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES,
                                      TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF, salleEtendue);
    TSalleCasParTour casChallenges;
    if (demoOptions<rAthleIndoorDemoOptions>(options).challenges) {
        casChallenges = writeAthleIndoorChallengesInscriptions(c, challenges);
        challenges.references();
    }
    TAthleDemoInscriptions triathlon(c.writer(), DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON,
                                     TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, salleEtendue);
    TSalleCasParTour casTriathlon;
    if (demoOptions<rAthleIndoorDemoOptions>(options).triathlon) {
        QVector<int> premiers;
        for (int i = 0; i < c.nbDemo(); ++i)
            premiers << i;
        casTriathlon =
            writeAthleIndoorTriathlonInscriptions(c, triathlon, premiers, DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON);
        triathlon.references();
    }
    TAthleDemoInscriptions triathlonCJ(c.writer(), DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ,
                                       TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, salleEtendue);
    TSalleCasParTour casTriathlonCJ;
    if (options.tousLesTypes) {
        casTriathlonCJ = writeAthleIndoorTriathlonInscriptions(c, triathlonCJ, c.cadetsJuniors(),
                                                               DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ);
        triathlonCJ.references();
    }
    c.writer().commit();

    TDemoRegles regles(registerAthleIndoorHooks);
    const auto jouerSalle = [&](int championnat, const TAthleDemoInscriptions &ins, const TSalleCasParTour &cas) {
        jouerAthleDemo(regles, c.structure(), championnat, salleAffecter<TRgAthletismeIndoorAffectations>,
                       [&](int tour) { salleSaisir(ins, tour, cas); });
    };
    jouerSalle(DEMO_ATHLE_INDOOR_CHAMPIONNAT, salle, {});
    if (demoOptions<rAthleIndoorDemoOptions>(options).challenges) {
        jouerSalle(DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES, challenges, casChallenges);
        // the jury's bonus of a formed team
        const int championnat = DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES;
        const int equipe = c.writer().equipe(championnat, COMP_SALLE_GARCONS, QStringLiteral("Salle garçons"), 0, 1);
        c.writer().commit();
        demoNeed(updateBonusEquipe(c.structure(), championnat, equipe, 1), QStringLiteral("bonus d'équipe"));
        demoNeed(updateValeurBonusEquipe(c.structure(), championnat, equipe, 3), QStringLiteral("bonus d'équipe"));
    }
    const auto jouerTriathlon = [&](int championnat, const TAthleDemoInscriptions &ins, const TSalleCasParTour &cas) {
        regles.selectionner(c.structure(), championnat);
        {
            const auto l = TInscriptions::createForCurrentChampionnat();
            salleAffecter<TRgAthletismeIndoorTriathlonAffectations>(*l, EMPTY_INT_ID, EMPTY_INT_ID, TOUR_SERIE);
            regles.verifier(QStringLiteral("les séries et couloirs du championnat %1").arg(championnat));
        }
        triathlonSaisir(ins, cas);
        regles.verifier(QStringLiteral("les performances du championnat %1").arg(championnat));
    };
    if (demoOptions<rAthleIndoorDemoOptions>(options).triathlon)
        jouerTriathlon(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON, triathlon, casTriathlon);
    if (options.tousLesTypes)
        jouerTriathlon(DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON_CJ, triathlonCJ, casTriathlonCJ);
}

} // namespace

void registerAthleIndoorDemo(TDemoSports &sports)
{
    sports.add({QStringLiteral("Athlétisme en salle"), writeSalleDemo, {}, [](rDemoOptions &o) {
                    demoOptions<rAthleIndoorDemoOptions>(o).challenges = true;
                    demoOptions<rAthleIndoorDemoOptions>(o).triathlon = true;
                }});
}
