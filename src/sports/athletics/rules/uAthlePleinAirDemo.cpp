#include "sports/athletics/rules/uAthlePleinAirDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uDemoRegles.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"
#include "sports/athletics/rules/uAthleDemo.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// The outdoor groups of events.
enum {
    GRP_PA_VITESSE = 1,
    GRP_PA_SAUTS = 2,
    GRP_PA_LANCERS = 3,
    GRP_PA_RELAIS = 4,
    GRP_PA_HAIES = 10,
    GRP_PA_DISTANCE = 11
};
// The outdoor BM competitions, one per category; the CJ ones.
enum { COMP_PLEIN_AIR_BG = 1011, COMP_PLEIN_AIR_MG = 1012, COMP_PLEIN_AIR_BF = 1013, COMP_PLEIN_AIR_MF = 1014 };
enum { COMP_PLEIN_AIR_CJF = 1151, COMP_PLEIN_AIR_CJG = 1152 };
// The events: the benjamins' runs, the minimes' (which their points tables score where the benjamins' have no
// column), the cadets and juniors'; the jumps, throws and relays.
enum {
    EP_PA_50M = 1,
    EP_PA_LONGUEUR = 2,
    EP_PA_POIDS = 3,
    EP_PA_4X60M = 4,
    EP_PA_100M = 5,
    EP_PA_HAUTEUR = 6,
    EP_PA_JAVELOT = 7,
    EP_PA_80M = 8,
    EP_PA_120M = 9,
    EP_PA_80M_HAIES = 11,
    EP_PA_800M = 12,
    EP_PA_4X100M = 13,
    EP_PA_50M_HAIES = 30
};
// The sub-championships: the individual rankings by group of events; the BM formed teams, one per category (every
// entry of a team in one sub-championship, as their check wants, and a team list never ranks one category's points
// against another's); the CJ teams' challenge, one per category too.
enum {
    SC_PA_COURSES = 1,
    SC_PA_SAUTS = 2,
    SC_PA_LANCERS = 3,
    SC_PA_EQUIPES_BG = 5,
    SC_PA_CRITERIUM_CJF = 6,
    SC_PA_EQUIPES_MG = 7,
    SC_PA_EQUIPES_BF = 8,
    SC_PA_EQUIPES_MF = 9,
    SC_PA_CRITERIUM_CJG = 10
};

const QVector<TDemoEpreuve> &pleinAirEpreuves()
{
    static const QVector<TDemoEpreuve> epreuves = {
        {EP_PA_50M, "50m", GRP_PA_VITESSE},           {EP_PA_LONGUEUR, "Longueur", GRP_PA_SAUTS},
        {EP_PA_POIDS, "Poids", GRP_PA_LANCERS},       {EP_PA_4X60M, "4x60m", GRP_PA_RELAIS},
        {EP_PA_100M, "100m", GRP_PA_VITESSE},         {EP_PA_HAUTEUR, "Hauteur", GRP_PA_SAUTS},
        {EP_PA_JAVELOT, "Javelot", GRP_PA_LANCERS},   {EP_PA_80M, "80m", GRP_PA_VITESSE},
        {EP_PA_120M, "120m", GRP_PA_VITESSE},         {EP_PA_80M_HAIES, "80m haies", GRP_PA_HAIES},
        {EP_PA_800M, "800m", GRP_PA_DISTANCE},        {EP_PA_4X100M, "4x100m", GRP_PA_RELAIS},
        {EP_PA_50M_HAIES, "50m haies", GRP_PA_HAIES},
    };
    return epreuves;
}

// The range of each event's marks (hundredths of a second for the runs, centimetres otherwise), best first:
// within the rows of its category's table, so that every mark scores.
QPair<int, int> pleinAirEtendue(int competition, int epreuve)
{
    const bool cjg = competition == COMP_PLEIN_AIR_CJG, cjf = competition == COMP_PLEIN_AIR_CJF;
    switch (epreuve) {
    case EP_PA_50M:
        return {760, 960};
    case EP_PA_80M:
        return {1060, 1380};
    case EP_PA_100M:
        return {1190, 1480};
    case EP_PA_120M:
        return {1620, 2080};
    case EP_PA_50M_HAIES:
        return {870, 1130};
    case EP_PA_80M_HAIES:
        return {1320, 1690};
    case EP_PA_800M:
        return cjg ? QPair<int, int>{14000, 17000} : QPair<int, int>{15500, 20500};
    case EP_PA_4X60M:
        return {3420, 3980};
    case EP_PA_4X100M:
        return cjg ? QPair<int, int>{4500, 5400} : QPair<int, int>{5200, 6400};
    case EP_PA_LONGUEUR:
        return {480, 330};
    case EP_PA_HAUTEUR:
        return cjg ? QPair<int, int>{185, 125} : cjf ? QPair<int, int>{160, 115} : QPair<int, int>{150, 112};
    case EP_PA_POIDS:
        return {1180, 640};
    default: // javelin
        return {3450, 1480};
    }
}

// The team sub-championship of a BM competition's category, and the Critérium of a CJ one's.
int pleinAirEquipesBM(int competition)
{
    switch (competition) {
    case COMP_PLEIN_AIR_MG:
        return SC_PA_EQUIPES_MG;
    case COMP_PLEIN_AIR_BF:
        return SC_PA_EQUIPES_BF;
    case COMP_PLEIN_AIR_MF:
        return SC_PA_EQUIPES_MF;
    default:
        return SC_PA_EQUIPES_BG;
    }
}
int pleinAirCriterium(int competition)
{
    return competition == COMP_PLEIN_AIR_CJG ? SC_PA_CRITERIUM_CJG : SC_PA_CRITERIUM_CJF;
}

void writePleinAirChampionnats(const QString &structure, bool bCJ)
{
    demoNeed(insertOrUpdateSport(SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, QStringLiteral("Athlétisme")),
             QStringLiteral("sports"));
    for (const auto &[id, libelle] : {std::pair{int(GRP_PA_VITESSE), "VITESSE"},
                                      {int(GRP_PA_SAUTS), "SAUTS"},
                                      {int(GRP_PA_LANCERS), "LANCERS"},
                                      {int(GRP_PA_RELAIS), "RELAIS"},
                                      {int(GRP_PA_HAIES), "HAIES"},
                                      {int(GRP_PA_DISTANCE), "DISTANCE"}})
        demoNeed(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));
    const rDemoDatabase &d = demoDatabase();
    const QVector<int> benjamins = {EP_PA_50M,     EP_PA_LONGUEUR, EP_PA_POIDS,    EP_PA_4X60M,
                                    EP_PA_HAUTEUR, EP_PA_JAVELOT,  EP_PA_50M_HAIES};
    const QVector<int> minimes = {EP_PA_80M,  EP_PA_LONGUEUR, EP_PA_POIDS,   EP_PA_4X60M,
                                  EP_PA_120M, EP_PA_HAUTEUR,  EP_PA_JAVELOT, EP_PA_80M_HAIES};
    // named by category, as the prints and rules read them
    writeDemoChampionnat(structure,
                         {d.championnatCourant,
                          "Championnat départemental d'athlétisme Benjamins-Minimes",
                          SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          DEMO_TYPE_BM,
                          {{COMP_PLEIN_AIR_BG, "BG", benjamins, {demoPaire(DEMO_CAT_B, DEMO_GENRE_G)}, DEMO_LIEU_STADE},
                           {COMP_PLEIN_AIR_MG, "MG", minimes, {demoPaire(DEMO_CAT_M, DEMO_GENRE_G)}, DEMO_LIEU_STADE},
                           {COMP_PLEIN_AIR_BF, "BF", benjamins, {demoPaire(DEMO_CAT_B, DEMO_GENRE_F)}, DEMO_LIEU_STADE},
                           {COMP_PLEIN_AIR_MF, "MF", minimes, {demoPaire(DEMO_CAT_M, DEMO_GENRE_F)}, DEMO_LIEU_STADE}},
                          QDate(2025, 5, 14)},
                         pleinAirEpreuves());
    // the entries carry formed teams: their results rank them; the shipped tables know three rows of points
    setChampionnatParametre(structure, d.championnatCourant, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    setChampionnatParametre(structure, d.championnatCourant, CHP_PARAM_COTATIONS_TABLES,
                            CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    const struct {
        int id;
        const char *nom;
    } sousChampionnats[] = {{SC_PA_COURSES, "Courses"},
                            {SC_PA_SAUTS, "Sauts"},
                            {SC_PA_LANCERS, "Lancers"},
                            {SC_PA_EQUIPES_BG, "Équipes BG"},
                            {SC_PA_EQUIPES_MG, "Équipes MG"},
                            {SC_PA_EQUIPES_BF, "Équipes BF"},
                            {SC_PA_EQUIPES_MF, "Équipes MF"},
                            {SC_PA_CRITERIUM_CJF, "Critérium CJF"},
                            {SC_PA_CRITERIUM_CJG, "Critérium CJG"}};
    for (const auto &s : sousChampionnats)
        insertOrUpdateSousChampionnats(s.id, QString::fromUtf8(s.nom));
    const int competitionsBM[] = {COMP_PLEIN_AIR_BG, COMP_PLEIN_AIR_MG, COMP_PLEIN_AIR_BF, COMP_PLEIN_AIR_MF};
    for (int s : {SC_PA_COURSES, SC_PA_SAUTS, SC_PA_LANCERS}) {
        insertOrUpdateStructureSousChampionnat(structure, d.championnatCourant, s);
        for (int competition : competitionsBM)
            insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, s, competition);
    }
    for (int competition : competitionsBM) {
        insertOrUpdateStructureSousChampionnat(structure, d.championnatCourant, pleinAirEquipesBM(competition));
        insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, pleinAirEquipesBM(competition),
                                                 competition);
    }
    if (!bCJ)
        return;
    const QVector<int> cj = {EP_PA_100M,  EP_PA_800M,    EP_PA_LONGUEUR, EP_PA_HAUTEUR,
                             EP_PA_POIDS, EP_PA_JAVELOT, EP_PA_4X100M};
    const int id = DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ;
    writeDemoChampionnat(structure,
                         {id,
                          "Championnat départemental d'athlétisme Cadets-Juniors",
                          SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          DEMO_TYPE_CJ,
                          {{COMP_PLEIN_AIR_CJF,
                            "CJF",
                            cj,
                            {demoPaire(DEMO_CAT_C, DEMO_GENRE_F), demoPaire(DEMO_CAT_J, DEMO_GENRE_F)},
                            DEMO_LIEU_STADE},
                           {COMP_PLEIN_AIR_CJG,
                            "CJG",
                            cj,
                            {demoPaire(DEMO_CAT_C, DEMO_GENRE_G), demoPaire(DEMO_CAT_J, DEMO_GENRE_G)},
                            DEMO_LIEU_STADE}},
                          QDate(2025, 5, 21)},
                         pleinAirEpreuves());
    setChampionnatParametre(structure, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    setChampionnatParametre(structure, id, CHP_PARAM_COTATIONS_TABLES, CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    // the CJ teams rank in the challenge of their category's sub-championship
    for (int competition : {COMP_PLEIN_AIR_CJF, COMP_PLEIN_AIR_CJG}) {
        insertOrUpdateStructureSousChampionnat(structure, id, pleinAirCriterium(competition));
        insertOrUpdateSousChampionnatCompetition(structure, id, pleinAirCriterium(competition), competition);
    }
}

// ---------------------------------------------------------------- entries

// The outdoor BM competition of the student's category, and its label.
int pleinAirCompetition(const TDemoEleve &e)
{
    return e.minime ? (e.fille ? COMP_PLEIN_AIR_MF : COMP_PLEIN_AIR_MG)
                    : (e.fille ? COMP_PLEIN_AIR_BF : COMP_PLEIN_AIR_BG);
}
QString pleinAirCategorie(const TDemoEleve &e)
{
    return QString(QLatin1Char(e.minime ? 'M' : 'B')) + QLatin1Char(e.fille ? 'F' : 'G');
}

// The formed teams: the first `taille` students of each competition and association that has that many.
QHash<int, QVector<int>> pleinAirEquipes(const QVector<TDemoEleve> &eleves, const QVector<int> &indexes,
                                         const std::function<int(const TDemoEleve &)> &competitionOf, int taille)
{
    QMap<QPair<int, int>, QVector<int>> parGroupe;
    for (int i : indexes)
        parGroupe[{competitionOf(eleves[i]), eleves[i].association}].append(i);
    QHash<int, QVector<int>> equipes; // first member -> the members
    for (const QVector<int> &membres : std::as_const(parGroupe))
        if (membres.size() >= taille)
            equipes.insert(membres.front(), membres.mid(0, taille));
    return equipes;
}

// The BM championship: a formed team of five students of each category and association, each member with one
// run, one jump and one throw (three on the first event of each group, two on its second; in BM one entry per
// student in each group), four of them in the team's relay; the students left (the large variant's) in two events
// each, ranked in the sub-championship of their group.
void writePleinAirBMInscriptions(TDemoContexte &c, TAthleDemoInscriptions &ins)
{
    const QVector<TDemoEleve> &eleves = c.eleves();
    const int nbCourant = c.options().inscriptionsCourant;
    const bool large = nbCourant > 0;
    const int championnat = demoDatabase().championnatCourant;
    TDemoWriter &w = c.writer();
    QVector<int> bm;
    for (const TDemoEleve &e : eleves)
        if (e.categorie <= DEMO_CAT_M)
            bm << e.index;
    const QHash<int, QVector<int>> equipes = pleinAirEquipes(eleves, bm, pleinAirCompetition, 5);
    QHash<int, int> position; // student -> position in his team
    for (const QVector<int> &membres : equipes)
        for (int k = 0; k < membres.size(); ++k)
            position.insert(membres[k], k);
    const auto sprint = [](const TDemoEleve &e) { return e.minime ? int(EP_PA_80M) : int(EP_PA_50M); };
    const auto haies = [](const TDemoEleve &e) { return e.minime ? int(EP_PA_80M_HAIES) : int(EP_PA_50M_HAIES); };
    const auto sousChampionnat = [](int ep) {
        return ep == EP_PA_LONGUEUR || ep == EP_PA_HAUTEUR ? SC_PA_SAUTS
               : ep == EP_PA_POIDS || ep == EP_PA_JAVELOT  ? SC_PA_LANCERS
                                                           : SC_PA_COURSES;
    };
    int nbEntrees = 0;
    for (int i : bm) {
        if (large && nbEntrees >= nbCourant)
            break;
        const TDemoEleve &e = eleves[i];
        const int competition = pleinAirCompetition(e);
        ins.dossard(e, 1000 + i + 1);
        if (position.contains(i)) {
            const bool premier = position[i] < 3;
            const int equipe = w.equipe(championnat, competition, pleinAirCategorie(e), e.association);
            for (int ep : {premier ? sprint(e) : haies(e), premier ? int(EP_PA_LONGUEUR) : int(EP_PA_HAUTEUR),
                           premier ? int(EP_PA_POIDS) : int(EP_PA_JAVELOT)})
                ins.individuel(e, competition, ep, equipe, pleinAirEquipesBM(competition));
            nbEntrees += 3;
            continue;
        }
        const QVector<int> epreuves = {sprint(e), EP_PA_LONGUEUR, EP_PA_POIDS, haies(e), EP_PA_HAUTEUR};
        for (int k = 0; k < 2 && (!large || nbEntrees < nbCourant); ++k, ++nbEntrees) {
            const int ep = epreuves[(i / 2 + k) % epreuves.size()];
            ins.individuel(e, competition, ep, EMPTY_INT_ID, sousChampionnat(ep));
        }
    }
    // each team's relay: its first four, in the competition of its category
    QList<int> premiers = equipes.keys();
    std::sort(premiers.begin(), premiers.end());
    for (int premier : premiers) {
        const QVector<int> &membres = equipes[premier];
        const TDemoEleve &first = eleves[premier];
        const int competition = pleinAirCompetition(first);
        QVector<TDemoEleve> relayeurs;
        for (int k = 0; k < 4; ++k)
            relayeurs << eleves[membres[k]];
        ins.relais(relayeurs, competition, EP_PA_4X60M,
                   QStringLiteral("%1 %2 relais").arg(demoSigle(first.association), pleinAirCategorie(first)),
                   w.equipe(championnat, competition, pleinAirCategorie(first), first.association),
                   pleinAirEquipesBM(competition));
    }
}

// The CJ championship: a team of four cadets or juniors of each association and sex, each member with one run,
// one jump and one throw (twelve entries, four in each group, at most three in an event), all four in the team's
// 4x100m; the team in the challenge's sub-championship.
void writePleinAirCJInscriptions(TDemoContexte &c, TAthleDemoInscriptions &ins)
{
    const QVector<TDemoEleve> &eleves = c.eleves();
    const int championnat = DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ;
    TDemoWriter &w = c.writer();
    const auto competitionOf = [](const TDemoEleve &e) {
        return e.fille ? int(COMP_PLEIN_AIR_CJF) : int(COMP_PLEIN_AIR_CJG);
    };
    const QHash<int, QVector<int>> equipes = pleinAirEquipes(eleves, c.cadetsJuniors(), competitionOf, 4);
    QList<int> premiers = equipes.keys();
    std::sort(premiers.begin(), premiers.end());
    QSet<int> enEquipe;
    for (int premier : premiers) {
        const QVector<int> &membres = equipes[premier];
        const TDemoEleve &first = eleves[premier];
        const int competition = competitionOf(first);
        const QString categorie = first.fille ? QStringLiteral("CJF") : QStringLiteral("CJG");
        const int equipe = w.equipe(championnat, competition, categorie, first.association);
        QVector<TDemoEleve> relayeurs;
        for (int k = 0; k < membres.size(); ++k) {
            const TDemoEleve &e = eleves[membres[k]];
            ins.dossard(e, 1100 + e.index + 1);
            for (int ep : {k < 3 ? int(EP_PA_100M) : int(EP_PA_800M), k < 2 ? int(EP_PA_LONGUEUR) : int(EP_PA_HAUTEUR),
                           k < 2 ? int(EP_PA_POIDS) : int(EP_PA_JAVELOT)})
                ins.individuel(e, competition, ep, equipe, pleinAirCriterium(competition));
            relayeurs << e;
            enEquipe.insert(e.index);
        }
        ins.relais(relayeurs, competition, EP_PA_4X100M,
                   QStringLiteral("%1 %2 relais").arg(demoSigle(first.association), categorie), equipe,
                   pleinAirCriterium(competition));
    }
    // the others alone, in two events
    const int epreuves[] = {EP_PA_100M, EP_PA_LONGUEUR, EP_PA_POIDS};
    for (int i : c.cadetsJuniors()) {
        if (enEquipe.contains(i))
            continue;
        const TDemoEleve &e = eleves[i];
        ins.dossard(e, 1100 + i + 1);
        for (int k = 0; k < 2; ++k)
            ins.individuel(e, competitionOf(e), epreuves[(i / 2 + k) % 3], EMPTY_INT_ID, EMPTY_INT_ID);
    }
}

// ---------------------------------------------------------------- the rounds

// The entry window's rules, with what the demo types: the marks of a round at once, each with its points, then
// the places of every row, in one transaction as the window writes one mark.
class TPleinAirDemoSaisie : public TRgAthlePleinAirInput {
public:
    bool saisir(const TRows &rows, const QHash<QString, int> &marques)
    {
        TWriteGroup group(*this, rows);
        for (rInscriptionInput *r : rows) {
            const int v = marques.value(TAthleDemoInscriptions::entrant(*r));
            if (v <= 0)
                continue;
            r->tour.performance = v;
            r->tour.points = points(*r, v, r->tour.etat);
            store(*r, iut_Performance, v);
            store(*r, iut_Points, r->tour.points);
        }
        recalculatePlaces(rows);
        return group.commit();
    }
};

// The heats and lanes (or groups and orders) of a round, as the entry window's command draws them.
void pleinAirAffecter(TInscriptions &l, int competition, int epreuve, int tour)
{
    TRgAthletismePleinAirAffectations affectations(true);
    // the draws of the random modes, the same at every run
    int tirage = competition + epreuve + tour;
    affectations.random = [&tirage](int nBound) { return demoSpread(++tirage, std::max(nBound, 1)); };
    affectations.initialise(l, competition, epreuve, tour);
}

// The marks of a round of every event that runs it, typed in the entry window.
void pleinAirSaisir(const TAthleDemoInscriptions &ins, int tour)
{
    TPleinAirDemoSaisie saisie;
    saisie.createPleinAir();
    saisie.initInscriptions();
    for (const TAthleDemoEpreuve &e : athleDemoEpreuves(*saisie.iInscriptions)) {
        saisie.selectInscription(e.inscription->data, tour);
        saisie.CompetitionHaveChanged();
        if (!saisie.correctTourForModeTour(tour))
            continue;
        std::vector<rInscriptionInput> rows = saisie.fillRows();
        TRgListHeaderInput::TRows ptrs;
        QStringList entrants;
        for (rInscriptionInput &r : rows) {
            ptrs.append(&r);
            entrants << TAthleDemoInscriptions::entrant(r);
        }
        if (rows.empty())
            continue;
        const rInscription &d = e.inscription->data;
        if (!saisie.saisir(ptrs, ins.tour(d.competition.id, d.epreuve.id, entrants, tour)))
            throw std::runtime_error("Base de démonstration : une performance d'athlétisme est refusée.");
    }
}

void jouerPleinAir(TDemoRegles &regles, const QString &structure, int championnat, const TAthleDemoInscriptions &ins)
{
    jouerAthleDemo(regles, structure, championnat, pleinAirAffecter, [&ins](int tour) { pleinAirSaisir(ins, tour); });
}

void writePleinAirDemo(TDemoContexte &c)
{
    const rDemoOptions &o = c.options();
    const bool bCJ = o.inscriptions && o.tousLesTypes && !c.cadetsJuniors().isEmpty();
    writePleinAirChampionnats(c.structure(), o.inscriptions && o.tousLesTypes);
    if (!c.inscriptions())
        return;
    const rDemoDatabase &d = demoDatabase();
    TAthleDemoInscriptions bm(c.writer(), d.championnatCourant, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF,
                              pleinAirEtendue);
    writePleinAirBMInscriptions(c, bm);
    bm.references();
    TAthleDemoInscriptions cj(c.writer(), DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ,
                              TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, pleinAirEtendue);
    if (bCJ) {
        writePleinAirCJInscriptions(c, cj);
        cj.references();
    }
    c.writer().commit();
    TDemoRegles regles(registerAthlePleinAirHooks);
    jouerPleinAir(regles, c.structure(), d.championnatCourant, bm);
    if (bCJ)
        jouerPleinAir(regles, c.structure(), DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ, cj);
    c.progress(QStringLiteral("Athlétisme : séries, finales et places"));
}

} // namespace

void registerAthlePleinAirDemo(TDemoSports &sports)
{
    sports.add(QStringLiteral("Athlétisme"), writePleinAirDemo);
}
