#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aEquipes.h"
#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"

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
    const rDemoDatabase &d = demoDatabase();
    const bool bChallenges = options.inscriptions && options.athleIndoorChallenges;
    const bool bTriathlon = options.inscriptions && options.athleIndoorTriathlon;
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
                         {d.championnatAthleIndoor,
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
        const int id = d.championnatAthleIndoorChallenges;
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
    }
    const QVector<int> triathlon = {kTria50M, kTria50MHaies, kTria1000M, kTriaLongueur, kTriaHauteur, kTriaPoids};
    if (bTriathlon) {
        const int id = d.championnatAthleIndoorTriathlon;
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
        const int id = d.championnatAthleIndoorTriathlonCJ;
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

// The rounds the indoor rules run after the qualification, by event: the sprints and the hurdles a
// semi-final of 12 and a final of 6, the long jump and the shot put a final of 8, the others none.
struct DemoSalleTours {
    int demi, finale;
};
DemoSalleTours salleTours(int ep)
{
    if (ep == kSalle60M || ep == kSalleHaies)
        return {12, 6};
    if (ep == kSalleLongueur || ep == kSallePoids)
        return {0, 8};
    return {0, 0};
}
bool isSalleTemps(int ep)
{
    return ep == kSalle60M || ep == kSalleHaies || ep == kSalle1000M;
}

// The indoor rounds of every event: the qualification's marks as the writers give them, the semi-final
// and final of those the rules qualify (the first of each heat, then the best marks, a mark equal to the
// last one let in going in too), each round placed. An entry whose later rounds were written by hand
// keeps them; a final with such entries is ranked by the results rules, not by stored places.
class TDemoSalleTours {
public:
    void serie(int competition, int ep, const QString &numec, int perf, int serie = 0)
    {
        FSeries[{competition, ep}].append({numec, perf, serie});
    }
    void demiEcrite(int competition, int ep, const QString &numec, int perf)
    {
        FDemis[{competition, ep}][numec] = perf;
    }
    // a mark of 0 for a state without a mark
    void finaleEcrite(int competition, int ep, const QString &numec, int perf)
    {
        FFinales[{competition, ep}].insert(numec, perf);
    }

    void write(TDemoWriter &w) const
    {
        for (auto it = FSeries.cbegin(); it != FSeries.cend(); ++it) {
            const auto [competition, ep] = it.key();
            const bool temps = isSalleTemps(ep);
            w.places(demoPerfs(it.value()), temps, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE);
            const DemoSalleTours tours = salleTours(ep);
            if (tours.finale <= 0)
                continue;
            QVector<Perf> avant = it.value();
            if (tours.demi > 0) {
                const QHash<QString, int> ecrites = FDemis.value(it.key());
                QVector<Perf> demis;
                const QSet<QString> qualifies = qualifiesPour(avant, temps, tours.demi, 1);
                for (const Perf &p : std::as_const(avant)) {
                    if (!qualifies.contains(p.numec))
                        continue;
                    const int perf = ecrites.value(p.numec, p.perf - 5 + demoSpread(p.perf, 11));
                    if (!ecrites.contains(p.numec))
                        w.resultat(p.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, perf);
                    demis.append({p.numec, perf, 0});
                }
                w.places(demoPerfs(demis), temps, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE);
                avant = demis;
            }
            // the races of a semi-final send its first two to the final
            const QSet<QString> finalistes = qualifiesPour(avant, temps, tours.finale, tours.demi > 0 ? 2 : 0);
            const QHash<QString, int> ecrites = FFinales.value(it.key());
            // the finals written by hand show cases of the ranking: the others finish behind them
            std::optional<int> derniere;
            for (int perf : ecrites)
                if (perf > 0)
                    derniere = derniere ? (temps ? std::max(*derniere, perf) : std::min(*derniere, perf)) : perf;
            QVector<Perf> finales;
            for (const Perf &p : std::as_const(avant)) {
                if (!finalistes.contains(p.numec) || ecrites.contains(p.numec))
                    continue;
                int perf = p.perf - 6 + demoSpread(p.perf + 1, 13);
                if (derniere)
                    perf = temps ? std::max(perf, *derniere + 1 + int(finales.size()))
                                 : std::min(perf, *derniere - 1 - int(finales.size()));
                w.resultat(p.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, perf);
                finales.append({p.numec, perf, 0});
            }
            if (ecrites.isEmpty())
                w.places(demoPerfs(finales), temps, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE);
        }
    }

private:
    struct Perf {
        QString numec;
        int perf, serie;
    };
    static QVector<TDemoPerf> demoPerfs(const QVector<Perf> &perfs)
    {
        QVector<TDemoPerf> out;
        for (const Perf &p : perfs)
            out.append({{p.numec}, p.perf});
        return out;
    }
    static QSet<QString> qualifiesPour(QVector<Perf> perfs, bool temps, int nombre, int parSerie)
    {
        std::stable_sort(perfs.begin(), perfs.end(), [temps](const Perf &a, const Perf &b) {
            return a.perf != b.perf ? (temps ? a.perf < b.perf : a.perf > b.perf) : a.numec < b.numec;
        });
        QSet<QString> qualifies;
        QHash<int, int> parSeries;
        for (const Perf &p : std::as_const(perfs))
            if (parSeries[p.serie]++ < parSerie)
                qualifies.insert(p.numec);
        std::optional<int> derniere;
        for (const Perf &p : std::as_const(perfs))
            if (int(qualifies.size()) < nombre || derniere == p.perf) {
                qualifies.insert(p.numec);
                derniere = p.perf;
            }
        return qualifies;
    }

    QMap<QPair<int, int>, QVector<Perf>> FSeries;
    QHash<QPair<int, int>, QHash<QString, int>> FDemis;
    QHash<QPair<int, int>, QHash<QString, int>> FFinales;
};

void writeAthleIndoor(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatAthleIndoor;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    TDemoSalleTours tours;
    TDemoCouloirs couloirs(6);
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        const int ep = i % 2 ? 31 : 30; // 50 m hurdles or high jump
        w.journee(w.inscription(e), 1041, ep, w.equipe(championnat, 1041, QStringLiteral("Salle"), e.association),
                  EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(3000 + i + 1));
        const int perf = ep == 30 ? demoChrono(850 + demoSpread(i, 300)) : 100 + demoSpread(i, 50);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, perf);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF, perf);
        const auto [serie, couloir] = couloirs.next(1041, ep);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE, serie);
        w.resultat(e.numec, 1041, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR, couloir);
        tours.serie(1041, ep, e.numec, perf, serie);
    }
    tours.write(w);
}

// The second indoor championship: each student in one event of five (the
// high jump and the 60 m as second events of some), qualification values
// and places for all, a semi-final of the 60 m, finals of the 60 m and the
// long jump with the cases the results rules decide (best mark, priorities,
// states), formed teams for three students in four, the others automatic.
// Answers the teams whose jury bonus is validated.
QVector<int> writeAthleIndoorChallenges(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatAthleIndoorChallenges;
    const int primaires[] = {kSalle60M, kSalleHaies, kSalle1000M, kSalleLongueur, kSallePoids};
    const auto perf = [](int ep, int i) {
        switch (ep) {
        case kSalle60M:
            return demoChrono(790 + demoSpread(i, 120));
        case kSalleHaies:
            return demoChrono(900 + demoSpread(i, 200));
        case kSalle1000M:
            return demoChrono(19000 + demoSpread(i, 6000));
        case kSalleLongueur:
            // short of the finals written by hand, whose ranking the better mark of the two rounds decides
            return 300 + demoSpread(i, 110);
        case kSalleHauteur:
            return 110 + demoSpread(i, 50);
        default:
            return 700 + demoSpread(i, 500);
        }
    };
    // student index -> qualification, final, final state, final priority, stored final place
    struct Finale {
        int serie, finale, etat, priorite, place;
    };
    const QHash<int, Finale> finales60 = {
        {10, {790, 805, 0, 0, 0}}, {20, {800, 798, 0, 0, 0}}, {30, {815, 812, 0, 0, 0}}};
    const QHash<int, Finale> finalesLongueur = {
        // the better qualification mark ranks the final; equal marks by priority, then by association
        {6, {510, 495, 0, 0, 0}},  {16, {470, 480, 0, 2, 0}},
        {26, {460, 480, 0, 1, 0}}, {36, {450, 0, PARTICIPANT_ETAT_ABANDON, 0, 4}},
        {7, {430, 430, 0, 0, 0}},  {17, {410, 420, 0, 0, 0}},
        {27, {415, 420, 0, 0, 0}}};
    TDemoSalleTours tours;
    const auto entrer = [&](int i, const TDemoEleve &e, int ep, int competition) {
        const int equipe =
            i % 4 == 3 ? EMPTY_INT_ID : w.equipe(championnat, competition, QStringLiteral("Salle"), e.association);
        w.journee(w.inscription(e), competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        const QHash<int, Finale> &finales = ep == kSalle60M ? finales60 : finalesLongueur;
        const bool special = (ep == kSalle60M || ep == kSalleLongueur) && finales.contains(i);
        if (ep == kSalle60M && i == 0) {
            // gave up without a time
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT, PARTICIPANT_ETAT_ABANDON);
            return;
        }
        const int p = special ? finales.value(i).serie : perf(ep, i);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, p);
        tours.serie(competition, ep, e.numec, p);
        if (!special)
            return;
        const Finale &f = finales.value(i);
        if (ep == kSalle60M) {
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, f.serie - 2);
            tours.demiEcrite(competition, ep, e.numec, f.serie - 2);
        }
        tours.finaleEcrite(competition, ep, e.numec, f.finale);
        if (f.finale > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, f.finale);
        if (f.etat > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_ETAT, f.etat);
        if (f.priorite > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, f.priorite);
        if (f.place > 0)
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE, f.place);
    };
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.fille ? COMP_SALLE_FILLES : COMP_SALLE_GARCONS;
        const int ep = primaires[(i / 2) % 5];
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(5001 + i));
        entrer(i, e, ep, competition);
        if (i % 4 == 0 && ep != kSalleLongueur)
            entrer(i, e, kSalleHauteur, competition);
        // a runner in two races counts once in the runs
        if (i % 7 == 2 && (ep == kSalleHaies || ep == kSalle1000M))
            entrer(i, e, kSalle60M, competition);
    }
    tours.write(w);
    return {w.equipe(championnat, COMP_SALLE_GARCONS, QStringLiteral("Salle"), 0)};
}

// The indoor triathlon: each student in two or three events, by five profiles
// (classic ones, one with the hurdles; a runs speciality configured on a run,
// a jump and a throw, which stays classic; a jumps speciality configured on
// two jumps); an abandon, a non-starter; formed teams for two
// students in three, the others left to the automatic teams.
// Each student with his bib; heats filled lane after lane (runs) or in passing order (jumps and throws).
void writeAthleIndoorTriathlon(TDemoWriter &w, const QVector<TDemoEleve> &eleves, const QVector<int> &indexes,
                               int championnat, int premierDossard)
{
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    TDemoCouloirs couloirs(6);
    const struct {
        int epreuves[4];
        const char *conf;
    } profils[] = {{{kTria50M, kTriaLongueur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaHauteur, kTriaPoids, 0}, ""},
                   {{kTria50MHaies, kTriaLongueur, kTriaPoids, 0}, "COURSES"},
                   {{kTriaLongueur, kTriaHauteur, 0, 0}, "SAUTS"},
                   {{kTria1000M, kTriaLongueur, kTriaPoids, 0}, ""}};
    const auto isCourse = [](int ep) { return ep == kTria50M || ep == kTria50MHaies || ep == kTria1000M; };
    const auto perf = [](int ep, int i) {
        switch (ep) {
        case kTria50M:
            return demoChrono(720 + demoSpread(i, 150));
        case kTria50MHaies:
            return demoChrono(850 + demoSpread(i, 200));
        case kTria1000M:
            return demoChrono(19500 + demoSpread(i, 6000));
        case kTriaLongueur:
            return 320 + demoSpread(i, 150);
        case kTriaHauteur:
            return 105 + demoSpread(i, 45);
        default:
            return 650 + demoSpread(i, 450);
        }
    };
    QHash<QPair<int, int>, QVector<TDemoPerf>> perfs;
    for (int i : indexes) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.categorie >= DEMO_CAT_C ? int(e.fille ? COMP_TRIA_CJF : COMP_TRIA_CJG)
                                : e.minime                ? int(e.fille ? COMP_TRIA_MF : COMP_TRIA_MG)
                                                          : int(e.fille ? COMP_TRIA_BF : COMP_TRIA_BG);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(premierDossard + i));
        const int equipe =
            i % 3 == 2 ? EMPTY_INT_ID : w.equipe(championnat, competition, QStringLiteral("Triathlon"), e.association);
        const auto &profil = profils[i % 5];
        for (int k = 0; k < 4 && profil.epreuves[k] > 0; ++k) {
            const int ep = profil.epreuves[k];
            w.journee(w.inscription(e), competition, ep, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            if (profil.conf[0] != 0)
                w.resultat(e.numec, w.structure(), competition, ep, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE,
                           QString::fromLatin1(profil.conf));
            const auto [serie, couloir] = couloirs.next(competition, ep);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE, serie);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR, couloir);
            const int p = perf(ep, i + k);
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE, p);
            if ((i == 7 || i == 18) && k == 0) {
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT,
                           i == 7 ? PARTICIPANT_ETAT_ABANDON : PARTICIPANT_ETAT_NON_PARTANT);
                continue;
            }
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS, p);
            perfs[{competition, ep}].append({{e.numec}, p});
        }
    }
    for (auto it = perfs.cbegin(); it != perfs.cend(); ++it)
        w.places(it.value(), isCourse(it.key().second), it.key().first, it.key().second,
                 TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE);
}

void writeSalleDemo(TDemoContexte &c)
{
    writeSalleChampionnats(c.structure(), c.options());
    if (!c.inscriptions())
        return;
    const rDemoOptions &options = c.options();
    TDemoWriter &w = c.writer();
    writeAthleIndoor(w, c.eleves(), c.nbDemo());
    QVector<int> bonus;
    if (options.athleIndoorChallenges)
        bonus = writeAthleIndoorChallenges(w, c.eleves(), c.nbDemo());
    if (options.athleIndoorTriathlon) {
        QVector<int> premiers;
        for (int i = 0; i < c.nbDemo(); ++i)
            premiers << i;
        writeAthleIndoorTriathlon(w, c.eleves(), premiers, demoDatabase().championnatAthleIndoorTriathlon, 4001);
    }
    if (options.tousLesTypes)
        writeAthleIndoorTriathlon(w, c.eleves(), c.cadetsJuniors(), demoDatabase().championnatAthleIndoorTriathlonCJ,
                                  4001);
    w.commit();
    for (int equipe : bonus) {
        const int championnat = demoDatabase().championnatAthleIndoorChallenges;
        demoNeed(updateBonusEquipe(c.structure(), championnat, equipe, 1), QStringLiteral("bonus d'équipe"));
        demoNeed(updateValeurBonusEquipe(c.structure(), championnat, equipe, 3), QStringLiteral("bonus d'équipe"));
    }
}

} // namespace

void registerAthleIndoorDemo(TDemoSports &sports)
{
    sports.add(QStringLiteral("Athlétisme en salle"), writeSalleDemo);
}
