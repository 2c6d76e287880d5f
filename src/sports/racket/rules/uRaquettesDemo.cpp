#include "sports/racket/rules/uRaquettesDemo.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "rules/uDemoRegles.h"
#include "sports/racket/rules/rgRaquettesCorrection.h"
#include "sports/racket/rules/rgRaquettesLecture.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesRules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QMap>
#include <QSet>

#include <functional>
#include <stdexcept>
#include <tuple>

namespace {

// The competitions and events of the racket championships.
enum { COMP_BADMINTON_TABLEAU = 1173, EPREUVE_SIMPLE = 40, EPREUVE_EQUIPES = 41 };
enum { COMP_BADMINTON_EQUIPE = 1074, COMP_TENNIS_DE_TABLE = 1075 };
constexpr int kBadmintonTableauJoueurs = 24;
// The two-day tournament: 24 players a day, some of them on both days.
enum { COMP_BADMINTON_DEUX_JOURNEES = 1174 };
constexpr int kDeuxJourneesPremier[2] = {10, 20};
// The sub-championship that ranks the teams.
enum { SOUS_CHAMPIONNAT_BENJAMINS_MINIMES = 4 };

void writeRaquettesChampionnats(const QString &structure, const rDemoOptions &options)
{
    const bool bTableau = options.inscriptions && demoOptions<rRaquettesDemoOptions>(options).tableau;
    const bool bTousLesTypes = options.inscriptions && options.tousLesTypes;
    demoNeed(insertOrUpdateSport(SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, QStringLiteral("Badminton")),
             QStringLiteral("sports"));
    demoNeed(insertOrUpdateSport(SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, QStringLiteral("Tennis de table")),
             QStringLiteral("sports"));
    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G);
    const int mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    const QVector<TDemoEpreuve> epreuves = {{EPREUVE_SIMPLE, "Simple", 0}, {EPREUVE_EQUIPES, "Par équipes", 0}};
    QVector<TDemoChampionnat> championnats = {
        {DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON,
         "Badminton - Départemental",
         SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
         DEMO_MODE_INDIVIDUEL,
         DEMO_NIVEAU_DEPARTEMENTAL,
         0,
         {{1061, "Simple benjamins-minimes", {EPREUVE_SIMPLE}, {bg, bf, mg, mf}, DEMO_LIEU_SALLE}},
         QDate(2025, 3, 19)},
        {DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE,
         "Tennis de table par équipes",
         SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         0,
         {{1071, "Équipes benjamins-minimes", {EPREUVE_EQUIPES}, {bg, bf, mg, mf}, DEMO_LIEU_SALLE}},
         QDate(2025, 4, 9)},
    };
    if (bTousLesTypes)
        championnats += QVector<TDemoChampionnat>{
            {DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_EQUIPE,
             "Badminton par équipes",
             SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
             DEMO_MODE_EQUIPE,
             DEMO_NIVEAU_DEPARTEMENTAL,
             0,
             {{COMP_BADMINTON_EQUIPE, "Minimes F et G", {EPREUVE_EQUIPES}, {mf, mg}, DEMO_LIEU_SALLE}},
             QDate(2025, 4, 16)},
            {DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE,
             "Tennis de table - Individuel",
             SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
             DEMO_MODE_INDIVIDUEL,
             DEMO_NIVEAU_DEPARTEMENTAL,
             0,
             {{COMP_TENNIS_DE_TABLE, "Benjamins", {EPREUVE_SIMPLE}, {bf, bg}, DEMO_LIEU_SALLE}},
             QDate(2025, 4, 23)}};
    if (bTableau)
        championnats.append(
            {DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU,
             "Badminton - Finales départementales",
             SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
             DEMO_MODE_INDIVIDUEL,
             DEMO_NIVEAU_DEPARTEMENTAL,
             0,
             {{COMP_BADMINTON_TABLEAU, "Simple - tableau final", {EPREUVE_SIMPLE}, {bg, bf, mg, mf}, DEMO_LIEU_SALLE}},
             QDate(2025, 5, 14)});
    const bool bDeuxJournees = bTableau && demoOptions<rRaquettesDemoOptions>(options).jouees;
    if (bDeuxJournees) {
        TDemoChampionnat deuxJournees = {DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES,
                                         "Badminton - Tournoi sur deux journées",
                                         SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
                                         DEMO_MODE_INDIVIDUEL,
                                         DEMO_NIVEAU_DEPARTEMENTAL,
                                         0,
                                         {{COMP_BADMINTON_DEUX_JOURNEES,
                                           "Simple - deux journées",
                                           {EPREUVE_SIMPLE},
                                           {bg, bf, mg, mf},
                                           DEMO_LIEU_SALLE}},
                                         QDate(2025, 5, 21)};
        deuxJournees.competitions.first().journees = 2;
        championnats.append(deuxJournees);
    }
    for (const TDemoChampionnat &c : championnats)
        writeDemoChampionnat(structure, c, epreuves);

    // pools of 4, the three first of each go on (18 for 16 places: a pre-round of four), a direct draw
    // of 16 (tableau 1, mode 0), matches in two winning sets (1)
    if (bTableau)
        setCompetitionParametres(structure, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE,
                                 {{QStringLiteral("RAQUETTE_MODE"), QStringLiteral("0")},
                                  {QStringLiteral("RAQUETTE_NB_PAR_POULE"), QStringLiteral("4")},
                                  {QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), QStringLiteral("3")},
                                  {QStringLiteral("RAQUETTE_TABLEAU"), QStringLiteral("1")},
                                  {QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), QStringLiteral("1")}});
    // the two-day tournament as the finals: pools of 4 whose three first go on, a pre-round before a draw of 16,
    // two winning sets
    if (bDeuxJournees)
        setCompetitionParametres(
            structure, COMP_BADMINTON_DEUX_JOURNEES, EPREUVE_SIMPLE,
            {{QStringLiteral("RAQUETTE_MODE"),
              QString::number(EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT)},
             {QStringLiteral("RAQUETTE_NB_PAR_POULE"), QStringLiteral("4")},
             {QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), QStringLiteral("3")},
             {QStringLiteral("RAQUETTE_TABLEAU"), QString::number(EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS)},
             {QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"),
              QString::number(EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2)}});
    // the racket days played to the end rank their pools alone (the finals play their draw); the badminton
    // singles in two winning sets, as they are scored
    if (options.inscriptions && demoOptions<rRaquettesDemoOptions>(options).jouees) {
        QVector<std::pair<int, int>> poulesSeules = {{1061, EPREUVE_SIMPLE}, {1071, EPREUVE_EQUIPES}};
        if (bTousLesTypes)
            poulesSeules += {{COMP_BADMINTON_EQUIPE, EPREUVE_EQUIPES}, {COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE}};
        for (const auto &[competition, epreuve] : poulesSeules)
            setCompetitionParametres(structure, competition, epreuve,
                                     {{QStringLiteral("RAQUETTE_MODE"), QStringLiteral("4")}});
        setCompetitionParametres(structure, 1061, EPREUVE_SIMPLE,
                                 {{QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), QStringLiteral("1")}});
    }
    // the team championships rank their teams in a sub-championship
    insertOrUpdateSousChampionnats(SOUS_CHAMPIONNAT_BENJAMINS_MINIMES, QStringLiteral("Benjamins-Minimes"));
    const auto sousChampionnat = [&](int championnat, int competition) {
        insertOrUpdateStructureSousChampionnat(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
        insertOrUpdateSousChampionnatCompetition(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES,
                                                 competition);
    };
    sousChampionnat(DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE, 1071);
    if (bTousLesTypes)
        sousChampionnat(DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_EQUIPE, COMP_BADMINTON_EQUIPE);
}

// A side of a racket match: a player, or every member of a team (each holds the team's match).
using DemoCote = QVector<QString>;

// How a racket day scores: badminton singles in two sets of 21, table-tennis singles in three of 11,
// team encounters in 75 points.
enum eDemoScore { ds_Badminton, ds_TennisDeTable, ds_Equipe };

// The 16-place draw the badminton finals play (a place for everyone, from the first round to the
// final), as the draw rules wire it: each match's two sources, a position J, the winner G or the
// loser P of an earlier match.
const char *const kTableau16 = "J1/J16 J8/J9 J5/J12 J4/J13 J3/J14 J6/J11 J7/J10 J2/J15 "
                               "G1/G2 G3/G4 G5/G6 G7/G8 P1/P2 P3/P4 P5/P6 P7/P8 "
                               "G9/G10 G11/G12 P9/P10 P11/P12 G13/G14 G15/G16 P13/P14 P15/P16 "
                               "G17/G18 P17/P18 G19/G20 P19/P20 G21/G22 P21/P22 G23/G24 P23/P24";

// Racket matches played to the end ("Terminé"), each side's text in the slot of its code: pools,
// pre-round and draw.
class TDemoRaquettes {
public:
    TDemoRaquettes(TDemoWriter &w, int competition, int epreuve, eDemoScore score)
        : FW(w), FCompetition(competition), FEpreuve(epreuve), FScore(score)
    {
    }

    // Pools of `taille` (the first ones one larger for the rest) filled in serpentine from the sides in
    // seeding order, every pair playing once; the better seed wins, so each pool ranks in its seeding
    // order. Answers the pools, each best first.
    QVector<QVector<int>> poules(const QVector<DemoCote> &cotes, int taille)
    {
        const int nbPoules = std::max(1, int(cotes.size()) / taille);
        QVector<QVector<int>> poules(nbPoules);
        for (int k = 0; k < cotes.size(); ++k) {
            const int rang = k / nbPoules, colonne = k % nbPoules;
            poules[rang % 2 ? nbPoules - 1 - colonne : colonne] << k;
        }
        for (int p = 0; p < nbPoules; ++p) {
            const QVector<int> &poule = poules[p];
            for (int ordre = 0; ordre < poule.size(); ++ordre)
                for (const QString &numec : cotes[poule[ordre]]) {
                    ecrire(numec, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, QString::number(p + 1));
                    ecrire(numec, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, QString::number(ordre + 1));
                }
            int numero = 0;
            for (int a = 0; a < poule.size(); ++a)
                for (int b = a + 1; b < poule.size(); ++b) {
                    ++numero;
                    jouer(cotes[poule[a]], cotes[poule[b]], numero + RAQUETTE_MATCH_COTE_1,
                          numero + RAQUETTE_MATCH_COTE_2, numero + p, [this](const QString &numec) {
                              return TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + FPoule[numec]++;
                          });
                }
        }
        return poules;
    }

    // The final places of a day of pools alone, as its ranking orders them: most sets won, fewest lost, then
    // by pool.
    void placesFinales(const QVector<DemoCote> &cotes, const QVector<QVector<int>> &poules)
    {
        QVector<std::tuple<int, int, int, QString, int>> ordre; // -won, lost, pool, numec, side
        for (int p = 0; p < poules.size(); ++p)
            for (int k : poules[p]) {
                const QPair<int, int> sets = FSets.value(cotes[k].first());
                ordre.append({-sets.first, sets.second, p, cotes[k].first(), k});
            }
        std::sort(ordre.begin(), ordre.end());
        for (int place = 0; place < ordre.size(); ++place)
            for (const QString &numec : cotes[std::get<4>(ordre[place])])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(place + 1));
    }

    // After pools of 4 whose three first go on (18 for the 16-place draw): the 14 best qualifiers placed,
    // the 4 last in two pre-round matches (strongest against weakest), the winners placed 15 and 16; then
    // the draw played from its first round to its final, the better position winning but in one match a
    // level.
    void preTourEtTableau(const QVector<DemoCote> &cotes, const QVector<QVector<int>> &poules)
    {
        QVector<int> qualifies; // by pre-round index: rank in the pool, then pool
        for (int rang = 0; rang < 3; ++rang)
            for (const QVector<int> &poule : poules)
                if (rang < poule.size())
                    qualifies << poule[rang];
        QVector<int> positions = qualifies.mid(0, 14), perdants;
        for (int k = 0; k < qualifies.size(); ++k)
            for (const QString &numec : cotes[qualifies[k]])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, QString::number(k + 1));
        for (int m = 1; m <= (qualifies.size() - 14) / 2; ++m) {
            const int premier = qualifies[13 + m], second = qualifies[qualifies.size() - m];
            jouer(cotes[premier], cotes[second], m + RAQUETTE_MATCH_COTE_1, m + RAQUETTE_MATCH_COTE_2, m,
                  [](const QString &) { return TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH; });
            positions << premier;
            perdants << second;
        }
        positions << perdants;
        for (const QVector<int> &poule : poules)
            for (int k = 3; k < poule.size(); ++k)
                positions << poule[k];
        for (int k = 0; k < positions.size(); ++k)
            for (const QString &numec : cotes[positions[k]])
                ecrire(numec, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(k + 1));

        // the draw: each match's sides from its sources, the winner and loser of each kept
        const QStringList matchs = QString::fromLatin1(kTableau16).split(QLatin1Char(' '));
        QVector<int> gagnants(matchs.size() + 1), battus(matchs.size() + 1);
        const auto source = [&](const QString &s) {
            const int n = s.mid(1).toInt();
            return s.at(0) == QLatin1Char('J') ? n : s.at(0) == QLatin1Char('G') ? gagnants[n] : battus[n];
        };
        for (int numero = 1; numero <= matchs.size(); ++numero) {
            const QStringList sources = matchs[numero - 1].split(QLatin1Char('/'));
            int a = source(sources[0]), b = source(sources[1]);
            // an upset a level: the weaker position wins
            if ((a < b) == (numero % 8 != 3))
                std::swap(a, b);
            gagnants[numero] = b;
            battus[numero] = a;
            jouer(cotes[positions[b - 1]], cotes[positions[a - 1]], numero, numero, numero,
                  [this](const QString &numec) {
                      const int slot = FTableau[numec]++;
                      return slot < 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot
                                       : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + slot - 10;
                  });
        }
    }

private:
    // A pool or pre-round match number holds its side: first 1000 + n, second 2000 + n.
    static constexpr int RAQUETTE_MATCH_COTE_1 = 1000, RAQUETTE_MATCH_COTE_2 = 2000;

    void ecrire(const QString &numec, int code, const QString &valeur)
    {
        FW.resultat(numec, FW.structure(), FCompetition, FEpreuve, code, valeur);
    }
    // The winner's and the loser's texts: number, sets ("points!state;"), progress.
    void jouer(const DemoCote &gagnant, const DemoCote &perdant, int numeroGagnant, int numeroPerdant, int graine,
               const std::function<int(const QString &)> &slot)
    {
        QVector<int> g, p;
        switch (FScore) {
        case ds_Badminton:
            g = {21, 21};
            p = {8 + demoSpread(graine, 12), 10 + demoSpread(graine + 1, 10)};
            break;
        case ds_TennisDeTable:
            g = {11, 11, 11};
            p = {4 + demoSpread(graine, 6), 3 + demoSpread(graine + 1, 7), 5 + demoSpread(graine + 2, 5)};
            break;
        case ds_Equipe:
            g = {75};
            p = {40 + demoSpread(graine, 30)};
            break;
        }
        const auto texte = [](int numero, const QVector<int> &points) {
            QString sets;
            for (int n : points)
                sets += QStringLiteral("%1!0;").arg(n);
            return QStringLiteral("%1:%2:%3")
                .arg(numero)
                .arg(sets)
                .arg(TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE);
        };
        for (const auto &[cote, numero, points] :
             {std::tuple{&gagnant, numeroGagnant, &g}, std::tuple{&perdant, numeroPerdant, &p}})
            for (const QString &numec : *cote)
                ecrire(numec, slot(numec), texte(numero, *points));
        FSets[gagnant.first()].first += int(g.size());
        FSets[perdant.first()].second += int(g.size());
    }

    TDemoWriter &FW;
    int FCompetition, FEpreuve;
    eDemoScore FScore;
    QHash<QString, int> FPoule, FTableau;  // the next match slot of each student
    QHash<QString, QPair<int, int>> FSets; // the sets won and lost of each side, by its first student
};

// Badminton: every student in the singles, seeded by a reference performance.
// Table tennis: teams of four students of one association, seeded by points, in the sub-championship
// that ranks them. With every kind, the minimes in badminton teams and the benjamins in table-tennis
// singles. All keep the default pool parameters (pools of 4 before a direct draw). Played: each day's
// pools, and the finals' pre-round and draw.
void writeRaquettes(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo, bool bTableau, bool bTousLesTypes,
                    bool bJouees)
{
    // teams of four of one association, each member with his level and seeding; answers the teams
    const auto equipes = [&](int championnat, int competition, const QString &nom, const QVector<int> &indexes) {
        QHash<int, int> parAssociation;
        QMap<int, DemoCote> membres;
        for (int i : indexes) {
            const TDemoEleve &e = eleves[i];
            const int numero = 1 + parAssociation[e.association]++ / 4;
            const int equipe = w.equipe(championnat, competition, nom, e.association, numero);
            w.journee(w.inscription(e), competition, EPREUVE_EQUIPES, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                      SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
            w.resultat(e.numec, w.structure(), competition, 41, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE,
                       QString::number(500 + demoSpread(i, 1200)));
            w.resultat(e.numec, competition, 41, TYPE_RESULTAT_RAQUETTES_PERF_REF, 1 + demoSpread(i + 5, 12));
            membres[equipe] << e.numec;
        }
        return membres.values().toVector();
    };
    const auto jouer = [&](int competition, int epreuve, eDemoScore score, const QVector<DemoCote> &cotes, int taille) {
        if (!bJouees)
            return;
        TDemoRaquettes jour(w, competition, epreuve, score);
        jour.placesFinales(cotes, jour.poules(cotes, taille));
    };
    // the singles played to the end: the first players, each with a distinct seeding
    QVector<DemoCote> joueurs;
    for (int i = 0; bTableau && i < std::min(nbDemo, kBadmintonTableauJoueurs); ++i) {
        const TDemoEleve &e = eleves[i];
        w.journee(w.inscription(e), COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, TYPE_RESULTAT_RAQUETTES_PERF_REF, 100 - i);
        joueurs << DemoCote{e.numec};
    }
    if (bJouees && joueurs.size() == kBadmintonTableauJoueurs) {
        TDemoRaquettes finales(w, COMP_BADMINTON_TABLEAU, EPREUVE_SIMPLE, ds_Badminton);
        finales.preTourEtTableau(joueurs, finales.poules(joueurs, 4));
    }
    joueurs.clear();
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        w.journee(w.inscription(e), 1061, 40, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, 1061, 40, TYPE_RESULTAT_RAQUETTES_PERF_REF, 1 + demoSpread(i, 12));
        joueurs << DemoCote{e.numec};
    }
    jouer(1061, 40, ds_Badminton, joueurs, 4);
    QVector<int> premiers, minimes;
    for (int i = 0; i < nbDemo; ++i) {
        if (i < 24)
            premiers << i;
        if (eleves[i].minime)
            minimes << i;
    }
    jouer(1071, 41, ds_Equipe,
          equipes(DEMO_RAQUETTES_CHAMPIONNAT_TENNIS_DE_TABLE_EQUIPE, 1071, QStringLiteral("Tennis de table"), premiers),
          3);
    if (!bTousLesTypes)
        return;
    jouer(COMP_BADMINTON_EQUIPE, 41, ds_Equipe,
          equipes(DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_EQUIPE, COMP_BADMINTON_EQUIPE, QStringLiteral("Badminton"),
                  minimes),
          3);
    joueurs.clear();
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        if (e.minime)
            continue;
        w.journee(w.inscription(e), COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, TYPE_RESULTAT_RAQUETTES_PERF_REF,
                   1 + demoSpread(i + 2, 12));
        joueurs << DemoCote{e.numec};
    }
    jouer(COMP_TENNIS_DE_TABLE, EPREUVE_SIMPLE, ds_TennisDeTable, joueurs, 4);
}

// ---------------------------------------------------------------- the two-day tournament

// One day of the tournament played as the organiser plays it in the racket windows: the pools dispatched and
// their round robins generated, every pool match scored, the pre-round drawn from the pools' rankings and played,
// the draw positions computed and the draw played level by level. The better seed wins (the first place of the
// pool, the stronger pre-round side, the better draw position) but in one draw match a level, which changes with
// the day.
class TDemoJourneeRaquettes {
public:
    TDemoJourneeRaquettes(TDemoRegles &regles, int competition, int epreuve, int journee)
        : FRegles(regles), FCompetition(competition), FEpreuve(epreuve), FJournee(journee)
    {
    }

    void jouer()
    {
        besoin(TInscriptionsExpertRaquettes::createForCurrentChampionnat()->calculatePoulesRepartition(
                   FCompetition, FEpreuve, false, FJournee),
               QStringLiteral("la répartition des poules"));
        besoin(TInscriptionsExpertRaquettes::createForCurrentChampionnat()->calculatePoulesRencontres(
                   FCompetition, FEpreuve, FJournee),
               QStringLiteral("les rencontres des poules"));
        const auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        TInscriptionsExpertJournee &j = *tree->getJournee(FCompetition, FEpreuve, FJournee);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        m.lirePoules(*tree, j);
        for (const auto &poule : m.poules)
            for (const auto &match : poule->matchs)
                jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, match->numero, match->p1.identifiant,
                           match->p2.identifiant, match->p1.ordre < match->p2.ordre);
        besoin(m.calculatePreTour(*tree, j), QStringLiteral("le classement des poules pour le pré-tour"));
        besoin(m.calculateMatchPreTour(*tree, j, false), QStringLiteral("les rencontres du pré-tour"));
        m.fillMatchPreTour(*tree, j);
        for (const auto &match : m.pre_tour->matchs)
            jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, match->numero, match->p1.identifiant,
                       match->p2.identifiant, match->p1.ordre < match->p2.ordre);
        besoin(m.calculateTableauIndices(*tree, j), QStringLiteral("les positions du tableau"));
        jouerTableau(*tree, j);
    }

private:
    void besoin(bool ok, const QString &etape)
    {
        FRegles.verifier(etape);
        if (!ok)
            throw std::runtime_error(
                QStringLiteral("Base de démonstration : %1 du tournoi de badminton refusé.").arg(etape).toStdString());
    }

    // Each level's matches once both sides are known, from the first round to the final and the places.
    void jouerTableau(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j)
    {
        const auto tableau = TRaquettesJourneeManager::nouveauTableau(tree, j, nullptr);
        if (!tableau)
            throw std::runtime_error("Base de démonstration : le tournoi de badminton n'a pas de tableau.");
        for (const TTableauDefinition::Niveau &n : tableau->definition().niveaux)
            for (int k = 1; k <= tableau->getNbMatchs(n.niveau); ++k) {
                const recRaquetteTableauMatch m = tableau->getMatch(n.niveau, k, &j);
                const auto joue = [](const QString &id) { return !id.isEmpty() && isCorrectIdentifiant(id); };
                if (!joue(m.p1.identifiant) || !joue(m.p2.identifiant))
                    continue;
                const auto position = [&j](const QString &id) {
                    return raquettesOf(j.getInscription(id)->data).tableau.indice.calcule;
                };
                const bool surprise = m.numero % 8 == (FJournee + 2) % 8;
                jouerMatch(tree, j, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, m.numero, m.p1.identifiant,
                           m.p2.identifiant, (position(m.p1.identifiant) < position(m.p2.identifiant)) != surprise);
            }
    }

    // Match n of a pool, the pre-round or the draw (the code tells which) typed as the score frame stores it:
    // both sides' sets, the winner taking the two sets of 21.
    void jouerMatch(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &j, int nCode, int nMatch,
                    const QString &p1, const QString &p2, bool bPremierGagne)
    {
        const int nbSets = tree.getParametresNombreDeSets(tree.getParametres(FCompetition, FEpreuve));
        const int graine = FJournee * 101 + nCode + nMatch;
        QVector<recRaquettesMatchSaisi> saisies;
        for (const auto &[id, cote, gagne] : {std::tuple{p1, RAQUETTE_POULE_MATCH_PARTICIPANT_1, bPremierGagne},
                                              std::tuple{p2, RAQUETTE_POULE_MATCH_PARTICIPANT_2, !bPremierGagne}}) {
            TInscription *i = j.getInscription(id);
            if (!i)
                throw std::runtime_error("Base de démonstration : un joueur du tournoi de badminton manque.");
            recInscriptionRaquetteMatch match;
            match.numero = cote + nMatch;
            match.avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
            for (int s = 1; s <= recInscriptionRaquetteMatchSets::COUNT; ++s)
                match.sets.at(s) = {EMPTY_INT_ID, EMPTY_INT_ID};
            match.sets.s1.points = gagne ? 21 : 8 + demoSpread(graine, 12);
            match.sets.s2.points = gagne ? 21 : 10 + demoSpread(graine + 1, 10);
            rInscription copie = i->data;
            const int code = nCode == TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1
                                 ? TInscriptionsExpertRaquettes::setPouleMatch(copie, nMatch, match).type_resultat
                             : nCode == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH
                                 ? TInscriptionsExpertRaquettes::setPreTourMatch(copie, nMatch, match).type_resultat
                                 : TInscriptionsExpertRaquettes::setTableauMatch(copie, nMatch, match).type_resultat;
            saisies.append({i, code, raquette_MatchToStr(match, nbSets)});
        }
        besoin(enregistrerMatchsRaquettes(tree, j, saisies), QStringLiteral("un score"));
    }

    TDemoRegles &FRegles;
    int FCompetition, FEpreuve, FJournee;
};

// Two days of 24 players each, some of them on both days, seeded by their reference performance; each day played
// to the end.
void writeDeuxJournees(TDemoContexte &c)
{
    TDemoWriter &w = c.writer();
    QSet<int> inscrits;
    for (int journee = 1; journee <= 2; ++journee)
        for (int k = 0; k < kBadmintonTableauJoueurs; ++k) {
            const int i = kDeuxJourneesPremier[journee - 1] + k;
            const TDemoEleve &e = c.eleves()[i];
            w.journee(w.inscription(e), COMP_BADMINTON_DEUX_JOURNEES, EPREUVE_SIMPLE, EMPTY_INT_ID, EMPTY_INT_ID,
                      EMPTY_INT_ID, EMPTY_INT_ID, journee);
            if (!inscrits.contains(i))
                w.resultat(e.numec, COMP_BADMINTON_DEUX_JOURNEES, EPREUVE_SIMPLE, TYPE_RESULTAT_RAQUETTES_PERF_REF,
                           1 + demoSpread(i + 7, 12));
            inscrits.insert(i);
        }
    w.commit();
    TDemoRegles regles([](TSportHooks &hooks) {
        registerRaquettesLecture(hooks);
        registerRaquettesSportRules(hooks);
    });
    regles.selectionner(c.structure(), DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES);
    for (int journee = 1; journee <= 2; ++journee)
        TDemoJourneeRaquettes(regles, COMP_BADMINTON_DEUX_JOURNEES, EPREUVE_SIMPLE, journee).jouer();
}

void writeRaquettesDemo(TDemoContexte &c)
{
    writeRaquettesChampionnats(c.structure(), c.options());
    if (!c.inscriptions())
        return;
    writeRaquettes(c.writer(), c.eleves(), c.nbDemo(), demoOptions<rRaquettesDemoOptions>(c.options()).tableau,
                   c.options().tousLesTypes, demoOptions<rRaquettesDemoOptions>(c.options()).jouees);
    if (demoOptions<rRaquettesDemoOptions>(c.options()).tableau &&
        demoOptions<rRaquettesDemoOptions>(c.options()).jouees &&
        c.nbDemo() >= kDeuxJourneesPremier[1] + kBadmintonTableauJoueurs)
        writeDeuxJournees(c);
}

} // namespace

void registerRaquettesDemo(TDemoSports &sports)
{
    sports.add({QStringLiteral("Sports de raquette"), writeRaquettesDemo, {}, [](rDemoOptions &o) {
                    demoOptions<rRaquettesDemoOptions>(o).tableau = true;
                    demoOptions<rRaquettesDemoOptions>(o).jouees = true;
                }});
}
