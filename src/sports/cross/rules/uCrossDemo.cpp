/*
 * Builds the demonstration championship: its races and team setting first, then entries, bibs,
 * arrivals and places for the demo students, who run alone and then in relays. On request a large
 * variant adds further races and fills them with entries that have a bib but no arrival. Races are
 * written before the entries that point to them, and places come last because the arrivals of a
 * race are collected while its runners are written.
 */
#include "sports/cross/rules/uCrossDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uCompetitions.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

#include <QDateTime>
#include <QMap>
#include <QTime>

#include <map>

namespace {

// Later calls pass the same event as a plain 10, so the two must change together.
enum { EP_CROSS = 10 };

void writeCrossChampionnat(const QString &structure)
{
    demoNeed(insertOrUpdateSport(SPORTS_CROSS_ID_DEFAULT, QStringLiteral("Cross-country")), QStringLiteral("sports"));
    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G);
    const int mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    const int cf = demoPaire(DEMO_CAT_C, DEMO_GENRE_F), cg = demoPaire(DEMO_CAT_C, DEMO_GENRE_G);
    const int jf = demoPaire(DEMO_CAT_J, DEMO_GENRE_F), jg = demoPaire(DEMO_CAT_J, DEMO_GENRE_G);
    const int championnat = DEMO_CROSS_CHAMPIONNAT;
    writeDemoChampionnat(structure,
                         {championnat,
                          "Cross départemental",
                          SPORTS_CROSS_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          0,
                          {{1021, "Benjamines", {EP_CROSS}, {bf}, DEMO_LIEU_PARC},
                           {1022, "Benjamins", {EP_CROSS}, {bg}, DEMO_LIEU_PARC},
                           {1023, "Minimes filles et garçons", {EP_CROSS}, {mf, mg}, DEMO_LIEU_PARC},
                           // cadets and juniors together: each keeps a place among his own
                           {1024, "CJG", {EP_CROSS}, {cg, jg}, DEMO_LIEU_PARC},
                           {1027, "CJF", {EP_CROSS}, {cf, jf}, DEMO_LIEU_PARC},
                           {1025, "Relais benjamins", {EP_CROSS}, {bf, bg}, DEMO_LIEU_PARC},
                           // placed at the fourth member's arrival
                           {1026, "Relais INCLUSIF", {EP_CROSS}, {mf, mg}, DEMO_LIEU_PARC}},
                          QDate(2024, 11, 20)},
                         {{EP_CROSS, "Cross", 0}});
    // the entries carry formed teams: their results rank them
    setChampionnatParametre(structure, championnat, CHP_PARAM_CROSS_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
}

// Cross-country: every runner with his bib (one per race, so the finish line never takes one race's
// runner for another's), an arrival and a place, or a state; relays of four of one association and sex
// placed at their arrival (the inclusive one at its fourth member's); the cadets and juniors in the
// combined races, each also placed among his own category.
void writeCross(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo, const QVector<int> &cadetsJuniors)
{
    const int championnat = DEMO_CROSS_CHAMPIONNAT;
    // Arrivals gathered while the runners are written, in seconds after ten o'clock: one list per
    // race for the overall place, one per race and category for the secondary place.
    QHash<int, QVector<TDemoPerf>> arrivees;
    QHash<QPair<int, int>, QVector<TDemoPerf>> parCategorie;
    // Seconds count from 10:00 in every race, relays included: 690 gives 10:11:30, stored as
    // 20241120101130000.
    const auto arrivee = [&](const TDemoEleve &e, int competition, int secondes) {
        const QTime heure = QTime(10, 0).addSecs(secondes);
        w.resultat(e.numec, w.structure(), competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                   QStringLiteral("20241120") + heure.toString(QStringLiteral("HHmmss")) + QStringLiteral("000"));
        w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, 0);
    };
    const auto courir = [&](int i, const TDemoEleve &e, int competition, int equipe, int dossard) {
        w.journee(w.inscription(e), competition, 10, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        // cross-country keeps its values without event
        w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, dossard);
        // Indexes 16, 33, 50 and so on abandon. They keep their entry and bib, but returning here
        // leaves them out of both lists, so they have no arrival and take no place.
        if (i % 17 == 16) {
            w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_ETAT, PARTICIPANT_ETAT_ABANDON);
            return;
        }
        const int secondes = 600 + demoSpread(i, 240);
        arrivee(e, competition, secondes);
        arrivees[competition].append({{e.numec}, secondes});
        parCategorie[{competition, e.categorie}].append({{e.numec}, secondes});
    };
    // teams of five at most, four counted, of one sex: the minimes run together, each sex in teams of its own
    const auto nomEquipe = [](const TDemoEleve &e) {
        // The category is tested before the minime flag, and whoever matches neither is a
        // benjamin. These names are also the keys of the team maps below.
        if (e.categorie == DEMO_CAT_C || e.categorie == DEMO_CAT_J)
            return e.fille ? QStringLiteral("CJF") : QStringLiteral("CJG");
        if (e.minime)
            return e.fille ? QStringLiteral("Minimes filles") : QStringLiteral("Minimes garçons");
        return e.fille ? QStringLiteral("Benjamines") : QStringLiteral("Benjamins");
    };
    QMap<QString, QVector<int>> parEquipe;
    for (int i = 0; i < nbDemo; ++i)
        parEquipe[nomEquipe(eleves[i])] << i;
    for (int i : cadetsJuniors)
        parEquipe[nomEquipe(eleves[i])] << i;
    std::map<QString, TDemoEquipes> equipes;
    for (auto it = parEquipe.cbegin(); it != parEquipe.cend(); ++it)
        equipes.emplace(it.key(), TDemoEquipes(eleves, it.value(), 5, 4));
    const auto equipe = [&](const TDemoEleve &e, int competition) {
        // at() throws for an unknown name; it finds one here because the runners below come from
        // the same two loops that filled parEquipe.
        return equipes.at(nomEquipe(e)).equipe(w, championnat, competition, nomEquipe(e), e);
    };
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.minime ? 1023 : e.fille ? 1021 : 1022;
        // Index 0 wears 2001. The relays count from 2101 and 2201 and the cadets and juniors from
        // 2301, each plus the index, so the ranges stay apart only while the demo indexes are
        // below 100.
        courir(i, e, competition, equipe(e, competition), 2000 + i + 1);
    }
    for (int i : cadetsJuniors) {
        const TDemoEleve &e = eleves[i];
        const int competition = e.fille ? 1027 : 1024;
        courir(i, e, competition, equipe(e, competition), 2300 + i + 1);
    }
    // Ranking waits until every runner is in, because a place depends on all the arrivals of the
    // race.
    for (auto it = arrivees.cbegin(); it != arrivees.cend(); ++it)
        w.places(it.value(), true, it.key(), EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG);
    // parCategorie was filled for the other races as well, but only the two combined ones get a
    // secondary place. Cadets and juniors have separate lists there, so each category has its own
    // first.
    for (auto it = parCategorie.cbegin(); it != parCategorie.cend(); ++it)
        if (it.key().first == 1024 || it.key().first == 1027)
            w.places(it.value(), true, it.key().first, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE);

    // the relays: benjamins in one race, minimes in the inclusive one
    QVector<int> benjamins, minimes;
    for (int i = 0; i < nbDemo; ++i)
        (eleves[i].minime ? minimes : benjamins) << i;
    const auto relais = [&](int competition, const QVector<int> &indexes, int premierDossard, bool bInclusif) {
        int n = 0;
        QVector<TDemoPerf> perfs;
        for (const QVector<int> &membres : demoGroupes(eleves, indexes, 4)) {
            const TDemoEleve &first = eleves[membres.first()];
            // n grows here, before depart uses it, and runs on through the race, so relay numbers
            // do not restart with each association.
            const int id = w.relais(championnat, competition, 10,
                                    QStringLiteral("%1 relais %2").arg(demoSigle(first.association)).arg(++n));
            // This is the first member's arrival, not the start: 1500 is 10:25, ten minutes after
            // the relays set off at 10:15.
            const int depart = 1500 + demoSpread(n + competition, 300);
            TDemoPerf perf{{}, depart};
            for (int position = 0; position < membres.size(); ++position) {
                const TDemoEleve &e = eleves[membres[position]];
                w.journee(w.inscription(e), competition, 10, EMPTY_INT_ID, id, position + 1, EMPTY_INT_ID);
                w.resultat(e.numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                           premierDossard + membres[position]);
                // an ordinary relay arrives at once; an inclusive one member after member
                const int secondes = bInclusif ? depart + 20 * position : depart;
                arrivee(e, competition, secondes);
                perf.numecs << e.numec;
                // Overwritten by each member, so the last one's arrival places the relay: from
                // 1500, an inclusive relay of four arrives at 1500, 1520, 1540 and 1560 and is
                // placed on 1560, an ordinary one on 1500.
                perf.perf = secondes;
            }
            perfs << perf;
        }
        w.places(perfs, true, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG);
    };
    relais(1025, benjamins, 2101, false);
    relais(1026, minimes, 2201, true);

    // each race's start, as the finish line sets it: the individual races at ten, the relays a quarter later
    const QDate jour(2024, 11, 20);
    for (int competition : {1021, 1022, 1023, 1024, 1027, 1025, 1026}) {
        const bool estRelais = competition == 1025 || competition == 1026;
        // Elapsed times are arrival minus this start, so it has to precede the arrivals written
        // above: 10:25 less 10:15 is 600 seconds.
        TCompetitions::setDateDebutBdd(w.structure(), competition, EP_CROSS,
                                       TDateTime::fromDateTime(QDateTime(jour, QTime(10, estRelais ? 15 : 0))));
    }
}

// The races of the cross-country variant, each with cross-country's event on the championship's day.
void writeCrossCourses(const QString &structure, const rDemoOptions &options)
{
    const int championnat = DEMO_CROSS_CHAMPIONNAT;
    const TDateTime day = TDateTime::fromDate(QDate(2024, 11, 20));
    for (int k = 0; k < demoOptions<rCrossDemoOptions>(options).courses; ++k) {
        const int id = DEMO_CROSS_PREMIERE_COURSE + k;
        QString nom = QStringLiteral("Course %1").arg(k + 1);
        // The last two races take the relay names, and the word INCLUSIF in a name is what marks
        // the inclusive race. With 30 races, k = 28 is the ordinary relay race 1128 and k = 29 the
        // inclusive one 1129.
        if (k == demoOptions<rCrossDemoOptions>(options).courses - 2)
            nom = QStringLiteral("Relais cross");
        else if (k == demoOptions<rCrossDemoOptions>(options).courses - 1)
            nom = QStringLiteral("Relais INCLUSIF cross");
        demoPrendCompetition(id, championnat, nom);
        demoNeed(insertOrUpdateCompetition(id, nom, championnat), QStringLiteral("compétitions"));
        demoNeed(insertOrUpdateStructureCompetition(structure, championnat, id), QStringLiteral("compétitions"));
        for (int pair : {demoPaire(DEMO_CAT_B, DEMO_GENRE_F), demoPaire(DEMO_CAT_B, DEMO_GENRE_G),
                         demoPaire(DEMO_CAT_M, DEMO_GENRE_F), demoPaire(DEMO_CAT_M, DEMO_GENRE_G)})
            demoNeed(insertOrUpdateCompetitionEpreuveGenreCategorie(id, 10, pair),
                     QStringLiteral("genres et catégories"));
        demoNeed(insertOrUpdateJournee(1, day, day, structure, 10, id, 3), QStringLiteral("journées"));
    }
}

// The entries of the cross-country variant: relays first (in the two relay races, in turn), then one
// runner a student over the other races; every entry with its bib.
void writeCrossBench(TDemoWriter &w, const QVector<TDemoEleve> &eleves, const rDemoOptions &options)
{
    const int championnat = DEMO_CROSS_CHAMPIONNAT;
    // One entry a student, so a request larger than the list is cut to its size.
    const int nb = std::min<int>(demoOptions<rCrossDemoOptions>(options).inscriptions, int(eleves.size()));
    // The races left for single runners once the two relay ones are set aside: 28 of 30. It is at
    // least 1 because the index is taken modulo this number below.
    const int courses = std::max(1, demoOptions<rCrossDemoOptions>(options).courses - 2);
    // Relays need their two races besides an individual one, hence at least three, and four
    // students each: 500 entries allow 125 relays, 1000 allow the default 200.
    const int nbRelais = demoOptions<rCrossDemoOptions>(options).courses >= 3
                             ? std::min(demoOptions<rCrossDemoOptions>(options).relais, nb / 4)
                             : 0;
    for (int r = 0; r < nbRelais; ++r) {
        // Even values of r go to the ordinary relay race, odd ones to the inclusive race.
        const int competition = DEMO_CROSS_PREMIERE_COURSE + courses + r % 2;
        const int id = w.relais(championnat, competition, 10, QStringLiteral("Relais %1").arg(r + 1));
        for (int position = 0; position < 4; ++position) {
            // Consecutive students: r = 1 takes indexes 4 to 7, with bibs 3005 to 3008.
            const int i = r * 4 + position;
            w.journee(w.inscription(eleves[i]), competition, 10, EMPTY_INT_ID, id, position + 1, EMPTY_INT_ID);
            w.resultat(eleves[i].numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                       demoCrossDossard(i));
        }
    }
    // Starts after the students used up by the relays, so nobody is entered twice. With 200 relays
    // and 28 races, index 800 gets race 1116 and bib 3801.
    for (int i = nbRelais * 4; i < nb; ++i) {
        const int competition = DEMO_CROSS_PREMIERE_COURSE + i % courses;
        w.journee(w.inscription(eleves[i]), competition, 10, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(eleves[i].numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, demoCrossDossard(i));
    }
}

void writeCrossDemo(TDemoContexte &c)
{
    writeCrossChampionnat(c.structure());
    // The extra races are written ahead of the return below; their entries follow only when the
    // context takes entries.
    if (c.options().inscriptions && demoOptions<rCrossDemoOptions>(c.options()).inscriptions > 0)
        writeCrossCourses(c.structure(), c.options());
    if (!c.inscriptions())
        return;
    writeCross(c.writer(), c.eleves(), c.nbDemo(), c.cadetsJuniors());
    if (demoOptions<rCrossDemoOptions>(c.options()).inscriptions > 0)
        writeCrossBench(c.writer(), c.eleves(), c.options());
}

} // namespace

void registerCrossDemo(TDemoSports &sports)
{
    sports.add({QStringLiteral("Cross-country"), writeCrossDemo,
                [](const rDemoOptions &o) { return demoOptions<rCrossDemoOptions>(o).inscriptions; }});
}
