#include "sports/athletics/rules/uAthlePleinAirDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <algorithm>

namespace {

// The outdoor groups of events.
enum { GRP_PA_VITESSE = 1, GRP_PA_SAUTS = 2, GRP_PA_LANCERS = 3, GRP_PA_RELAIS = 4, GRP_PA_HAIES = 10 };
// The outdoor BM competitions, one per category; the CJ ones.
enum { COMP_PLEIN_AIR_BG = 1011, COMP_PLEIN_AIR_MG = 1012, COMP_PLEIN_AIR_BF = 1013, COMP_PLEIN_AIR_MF = 1014 };
enum { COMP_PLEIN_AIR_CJF = 1151, COMP_PLEIN_AIR_CJG = 1152 };
// The minimes' runs, which their points tables score where the benjamins' 50m, 100m and 50m hurdles have
// no column.
enum { EP_PLEIN_AIR_80M = 8, EP_PLEIN_AIR_120M = 9, EP_PLEIN_AIR_80M_HAIES = 11 };
const QVector<int> kPleinAirMinimes = {EP_PLEIN_AIR_80M, 2, 3, 4, EP_PLEIN_AIR_120M, 6, 7, EP_PLEIN_AIR_80M_HAIES};
// The outdoor formed teams: every entry of a team in one sub-championship, as their check wants.
enum { SOUS_CHAMPIONNAT_EQUIPES_BM = 5 };

const QVector<TDemoEpreuve> &pleinAirEpreuves()
{
    static const QVector<TDemoEpreuve> epreuves = {
        {1, "50m", GRP_PA_VITESSE},
        {2, "Longueur", GRP_PA_SAUTS},
        {3, "Poids", GRP_PA_LANCERS},
        {4, "4x60m", GRP_PA_RELAIS},
        {5, "100m", GRP_PA_VITESSE},
        {6, "Hauteur", GRP_PA_SAUTS},
        {7, "Javelot", GRP_PA_LANCERS},
        {EP_PLEIN_AIR_80M, "80m", GRP_PA_VITESSE},
        {EP_PLEIN_AIR_120M, "120m", GRP_PA_VITESSE},
        {EP_PLEIN_AIR_80M_HAIES, "80m haies", GRP_PA_HAIES},
        {30, "50m haies", GRP_PA_HAIES},
    };
    return epreuves;
}

void writePleinAirChampionnats(const QString &structure, bool bCJ)
{
    demoNeed(insertOrUpdateSport(SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, QStringLiteral("Athlétisme")),
             QStringLiteral("sports"));
    for (const auto &[id, libelle] : {std::pair{int(GRP_PA_VITESSE), "VITESSE"},
                                      {int(GRP_PA_SAUTS), "SAUTS"},
                                      {int(GRP_PA_LANCERS), "LANCERS"},
                                      {int(GRP_PA_RELAIS), "RELAIS"},
                                      {int(GRP_PA_HAIES), "HAIES"}})
        demoNeed(insertOrUpdateGroupe(id, QString::fromUtf8(libelle)), QStringLiteral("groupes"));
    const rDemoDatabase &d = demoDatabase();
    const QVector<int> benjamins = {1, 2, 3, 4, 6, 7, 30};
    // named by category, as the prints and rules read them; the hurdles, high jump and javelin give the formed
    // teams the spread of events their scoring wants
    writeDemoChampionnat(
        structure,
        {d.championnatCourant,
         "Championnat départemental d'athlétisme Benjamins-Minimes",
         SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         DEMO_TYPE_BM,
         {{COMP_PLEIN_AIR_BG, "BG", benjamins, {demoPaire(DEMO_CAT_B, DEMO_GENRE_G)}, DEMO_LIEU_STADE},
          {COMP_PLEIN_AIR_MG, "MG", kPleinAirMinimes, {demoPaire(DEMO_CAT_M, DEMO_GENRE_G)}, DEMO_LIEU_STADE},
          {COMP_PLEIN_AIR_BF, "BF", benjamins, {demoPaire(DEMO_CAT_B, DEMO_GENRE_F)}, DEMO_LIEU_STADE},
          {COMP_PLEIN_AIR_MF, "MF", kPleinAirMinimes, {demoPaire(DEMO_CAT_M, DEMO_GENRE_F)}, DEMO_LIEU_STADE}},
         QDate(2025, 5, 14)},
        pleinAirEpreuves());
    // the entries carry formed teams: their results rank them; the shipped tables know three rows of points
    setChampionnatParametre(structure, d.championnatCourant, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    setChampionnatParametre(structure, d.championnatCourant, CHP_PARAM_COTATIONS_TABLES,
                            CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
    // sub-championships by group of events, and the teams'
    const struct {
        int id;
        const char *nom;
    } sousChampionnats[] = {{1, "Courses"}, {2, "Sauts"}, {3, "Lancers"}, {SOUS_CHAMPIONNAT_EQUIPES_BM, "Équipes"}};
    for (const auto &s : sousChampionnats) {
        insertOrUpdateSousChampionnats(s.id, QString::fromUtf8(s.nom));
        insertOrUpdateStructureSousChampionnat(structure, d.championnatCourant, s.id);
        for (int competition : {COMP_PLEIN_AIR_BG, COMP_PLEIN_AIR_MG, COMP_PLEIN_AIR_BF, COMP_PLEIN_AIR_MF})
            insertOrUpdateSousChampionnatCompetition(structure, d.championnatCourant, s.id, competition);
    }
    if (!bCJ)
        return;
    const QVector<int> cj = {5, 2, 3};
    writeDemoChampionnat(structure,
                         {d.championnatAthlePleinAirCJ,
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
    setChampionnatParametre(structure, d.championnatAthlePleinAirCJ, CHP_PARAM_COTATIONS_TABLES,
                            CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION);
}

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

// The runs and the relay are timed; the jumps and the throws are measured.
bool isPleinAirTemps(int ep)
{
    return ep == 1 || ep == 5 || ep == 4 || ep == 30 || ep == EP_PLEIN_AIR_80M || ep == EP_PLEIN_AIR_120M ||
           ep == EP_PLEIN_AIR_80M_HAIES;
}

// The event a minime runs where a benjamin runs the one given.
int pleinAirEpreuve(const TDemoEleve &e, int ep)
{
    if (!e.minime)
        return ep;
    return ep == 1 ? EP_PLEIN_AIR_80M : ep == 5 ? EP_PLEIN_AIR_120M : ep == 30 ? EP_PLEIN_AIR_80M_HAIES : ep;
}

// The three rounds of outdoor entries, every one filled (the rows of a championship at its end, which
// every window shows), each round with its heats, lanes and places.
class TPleinAirTours {
public:
    void entree(TDemoWriter &w, const TDemoEleve &e, int competition, int ep, int perf)
    {
        const bool temps = isPleinAirTemps(ep);
        const auto [serie, couloir] = FSeries.next(competition, ep);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, perf);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF,
                   temps ? perf - 5 : perf + 5);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT, 0);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, serie);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR, couloir);
        FSerie[{competition, ep}].append({{e.numec}, perf});
        for (int code : {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                         TYPE_RESULTAT_COMMON_QUALIFIE_SERIE})
            w.resultat(e.numec, competition, ep, code, code == TYPE_RESULTAT_COMMON_QUALIFIE_SERIE ? 1 : 0);
        const int finale = temps ? perf - 10 : perf + 10;
        const int demi = temps ? perf - 5 : perf + 5;
        FDemi[{competition, ep}].append({{e.numec}, demi});
        FFinale[{competition, ep}].append({{e.numec}, finale});
        const auto [serieFinale, couloirFinale] = FFinales.next(competition, ep);
        for (auto [code, value] : {std::pair{TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, finale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERF_REF, perf},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT, 0},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE, serieFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR, couloirFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE, couloirFinale},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, demi},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERF_REF, perf},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_ETAT, 0}})
            w.resultat(e.numec, competition, ep, code, value);
    }
    // Every round placed by its own marks.
    void places(TDemoWriter &w) const
    {
        for (const auto &[perfs, code] : {std::pair{&FSerie, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE},
                                          {&FDemi, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE},
                                          {&FFinale, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE}})
            for (auto it = perfs->cbegin(); it != perfs->cend(); ++it)
                w.places(it.value(), isPleinAirTemps(it.key().second), it.key().first, it.key().second, code);
    }

private:
    TDemoCouloirs FSeries{8}, FFinales{8};
    QHash<QPair<int, int>, QVector<TDemoPerf>> FSerie, FDemi, FFinale;
};

// The formed outdoor teams: five students of one association and category, each with one run, one
// jump and one throw (three on the first event of each group, two on its second), four of them in the
// relay; students of a category and association too few for a team compete alone.
QHash<int, int> pleinAirEquipes(const QVector<TDemoEleve> &eleves)
{
    QHash<QPair<int, int>, QVector<int>> byGroup;
    for (int i = 0; i < eleves.size(); ++i)
        if (eleves[i].categorie <= DEMO_CAT_M)
            byGroup[{pleinAirCompetition(eleves[i]), eleves[i].association}].append(i);
    QHash<int, int> equipes; // student -> position in his team
    for (const QVector<int> &membres : std::as_const(byGroup))
        for (int position = 0; membres.size() >= 5 && position < 5; ++position)
            equipes.insert(membres[position], position);
    return equipes;
}

void writeAthlePleinAir(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo, int nbCourant)
{
    const int championnat = demoDatabase().championnatCourant;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    const bool large = nbCourant > 0;
    // 50m, 100m, hurdles and the relay are runs (Courses), long and high jumps (Sauts), shot and javelin
    // (Lancers)
    const auto sousChampionnat = [](int ep) { return ep == 2 || ep == 6 ? 2 : ep == 3 || ep == 7 ? 3 : 1; };
    const auto performance = [](int ep, int i) {
        switch (ep) {
        case 1:
            return demoChrono(700 + demoSpread(i, 300));
        case 5:
            return demoChrono(1250 + demoSpread(i, 450));
        case 30:
            return demoChrono(850 + demoSpread(i, 350));
        case EP_PLEIN_AIR_80M:
            return demoChrono(1000 + demoSpread(i, 450));
        case EP_PLEIN_AIR_120M:
            return demoChrono(1500 + demoSpread(i, 500));
        case EP_PLEIN_AIR_80M_HAIES:
            return demoChrono(1250 + demoSpread(i, 500));
        case 2:
            return 250 + demoSpread(i, 230);
        case 6:
            return 100 + demoSpread(i, 55);
        case 7:
            return 1200 + demoSpread(i, 1500);
        default:
            return 500 + demoSpread(i, 500);
        }
    };
    const QHash<int, int> equipes = pleinAirEquipes(eleves);
    TPleinAirTours tours;
    int nbEntrees = 0;
    const int nbEleves = int(eleves.size());
    for (int i = 0; i < nbEleves && (!large || nbEntrees < nbCourant); ++i) {
        const TDemoEleve &e = eleves[i];
        if (e.categorie >= DEMO_CAT_C)
            continue;
        const int competition = pleinAirCompetition(e);
        const int inscription = w.inscription(e);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(1000 + i + 1));
        if (equipes.contains(i)) {
            const int equipe = w.equipe(championnat, competition, pleinAirCategorie(e), e.association);
            const bool premier = equipes[i] < 3;
            int k = 0;
            for (int ep : {pleinAirEpreuve(e, premier ? 1 : 30), premier ? 2 : 6, premier ? 3 : 7}) {
                w.journee(inscription, competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                          SOUS_CHAMPIONNAT_EQUIPES_BM);
                tours.entree(w, e, competition, ep, performance(ep, i * 3 + k++));
                ++nbEntrees;
            }
            continue;
        }
        const QVector<int> epreuves = e.minime ? QVector<int>{1, 2, 3, 5, 6} : QVector<int>{1, 2, 3};
        for (int k = 0; k < 2 && (!large || nbEntrees < nbCourant); ++k, ++nbEntrees) {
            const int ep = pleinAirEpreuve(e, epreuves[(i / 2 + k) % epreuves.size()]);
            w.journee(inscription, competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, sousChampionnat(ep));
            tours.entree(w, e, competition, ep, performance(ep, i * 2 + k));
        }
    }
    tours.places(w);

    // the 4x60m relays, one sex and category each in the competition of its category
    QVector<int> benjamins, minimes;
    for (int i = 0; i < (large ? std::min<int>(nbDemo, int(eleves.size())) : nbEleves); ++i)
        if (eleves[i].categorie <= DEMO_CAT_M)
            (eleves[i].minime ? minimes : benjamins) << i;
    QHash<int, QVector<TDemoPerf>> relaisPerfs;
    int n = 0;
    for (const QVector<int> &membres : demoGroupesDeQuatre(eleves, benjamins) + demoGroupesDeQuatre(eleves, minimes)) {
        const TDemoEleve &first = eleves[membres.first()];
        const int competition = pleinAirCompetition(first);
        const QString nom =
            QStringLiteral("%1 %2 %3").arg(demoSigle(first.association), pleinAirCategorie(first)).arg(++n);
        const int relais = w.relais(championnat, competition, 4, nom);
        // the first four of a team are its relay; the others run for no team
        const bool enEquipe =
            std::all_of(membres.cbegin(), membres.cend(), [&equipes](int m) { return equipes.contains(m); });
        const int equipe =
            enEquipe ? w.equipe(championnat, competition, pleinAirCategorie(first), first.association) : EMPTY_INT_ID;
        const int temps = demoChrono(3400 + demoSpread(n, 600));
        TDemoPerf perf{{}, temps};
        for (int position = 0; position < membres.size(); ++position) {
            const TDemoEleve &e = eleves[membres[position]];
            w.journee(w.inscription(e), competition, 4, equipe, relais, position + 1,
                      enEquipe ? int(SOUS_CHAMPIONNAT_EQUIPES_BM) : 1);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, temps);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, temps - 20);
            // the relays run their three rounds too, each a little faster
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, temps - 15);
            w.resultat(e.numec, competition, 4, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, temps - 30);
            perf.numecs << e.numec;
        }
        relaisPerfs[competition] << perf;
    }
    for (auto it = relaisPerfs.cbegin(); it != relaisPerfs.cend(); ++it)
        for (int code : {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE})
            w.places(it.value(), true, it.key(), 4, code);
}

// The cadets and juniors of the CJ championship, two events each, on their own bibs; no team.
void writeAthlePleinAirCJ(TDemoWriter &w, const QVector<TDemoEleve> &eleves, const QVector<int> &cadetsJuniors)
{
    const QString bibKey = resultatStructureChampionnat(w.structure(), demoDatabase().championnatAthlePleinAirCJ);
    const int epreuves[] = {5, 2, 3};
    TPleinAirTours tours;
    for (int i : cadetsJuniors) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.fille ? COMP_PLEIN_AIR_CJF : COMP_PLEIN_AIR_CJG;
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(1100 + i + 1));
        for (int k = 0; k < 2; ++k) {
            const int ep = epreuves[(i / 2 + k) % 3];
            w.journee(w.inscription(e), competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            const int perf = ep == 5   ? demoChrono(1150 + demoSpread(i + k, 300))
                             : ep == 2 ? 420 + demoSpread(i + k, 200)
                                       : 900 + demoSpread(i + k, 500);
            tours.entree(w, e, competition, ep, perf);
        }
    }
    tours.places(w);
}

void writePleinAirDemo(TDemoContexte &c)
{
    writePleinAirChampionnats(c.structure(), c.options().inscriptions && c.options().tousLesTypes);
    if (!c.inscriptions())
        return;
    writeAthlePleinAir(c.writer(), c.eleves(), c.nbDemo(), c.options().inscriptionsCourant);
    if (c.options().tousLesTypes)
        writeAthlePleinAirCJ(c.writer(), c.eleves(), c.cadetsJuniors());
    c.progress(QStringLiteral("%1 inscriptions en athlétisme").arg(c.writer().nbJournees()));
}

} // namespace

void registerAthlePleinAirDemo(TDemoSports &sports)
{
    sports.add(QStringLiteral("Athlétisme"), writePleinAirDemo);
}
