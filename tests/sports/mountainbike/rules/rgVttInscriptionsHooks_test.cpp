// Mountain bike on a real database: the entry load ranks the riders of each
// competition and event with that event's parameters, reduces each team's
// time for its girls of that competition and event, ranks the teams, and the
// press takes both kinds' rows; the demo's two championships load ranked.

#include "core/aInscriptions.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The rules are registered in the shared sportHooks() after the base set-up and cleared before the
// base tear-down. Without the clearing they would stay registered for the tests that run next.
class VttChargementTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerVttRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // All the trial points go into the result of one gate, Z1S1, which is enough since the ranking
    // works on the total. The times are packed as in the in-memory tests.
    void rider(const QString &numec, int competition, int speciale, int points, int cross)
    {
        eleve(numec, numec, QStringLiteral("P"), GENRE_G);
        inscrire(numec, competition, 1);
        resultat(numec, competition, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, speciale);
        resultat(numec, competition, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1, points);
        resultat(numec, competition, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, cross);
    }
    static const rInscription &of(const TInscriptions &l, const char *numec)
    {
        for (int i = 0; i < l.count(); ++i)
            if (l.item(i)->data.eleve.numec_eleve == QLatin1String(numec))
                return l.item(i)->data;
        // An unknown rider throws, so the test fails with his number instead of reading some other
        // entry.
        throw std::runtime_error(numec);
    }
};

// Both competitions receive the same pair of results, so only the parameters can turn the order
// round. With the cross, B beats A by 21 min 20 to 21 min 40; without it, C's 1 min 40 beats D's 1
// min 50.50.
TEST_F(VttChargementTest, TheLoadRanksEachCompetitionWithItsParameters)
{
    championnat(cs_Vtt_Individuel);
    epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("VTT"));
    epreuve(2, QStringLiteral("Minimes"), 1, QStringLiteral("VTT"));
    rider(QStringLiteral("A"), 1, 21000, 30, 2000);
    rider(QStringLiteral("B"), 1, 20050, 10, 1940);
    rider(QStringLiteral("C"), 2, 21000, 30, 2000);
    rider(QStringLiteral("D"), 2, 20050, 10, 1940);
    // the second competition has no cross: the intermediate time decides
    TEpreuvesParametres::updateParametre(S, 2, 1, QStringLiteral("VTT_INDIVIDUEL_CROSS_ENABLED"), 0);
    // The parameter has to be written before this call, because the load itself does the ranking
    // and no calculation is called afterwards.
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(QList<int>(
                  {vttIndividuelOf(of(*l, "A")).places.global.place, vttIndividuelOf(of(*l, "B")).places.global.place,
                   vttIndividuelOf(of(*l, "C")).places.global.place, vttIndividuelOf(of(*l, "D")).places.global.place}),
              QList<int>({2, 1, 1, 2}));
    // 2 min 10 less 30 seconds for the 30 points gives 1 min 40, and nothing is added for the
    // cross time of 20 min that was stored.
    EXPECT_EQ(vttIndividuelOf(of(*l, "C")).places.global.temps, 14000);

    TPresse presse;
    presse.config.max_individuel = 1;
    // No list is handed over here, unlike in the in-memory press tests. The limit of 1 applies
    // within each competition, hence two rows in all.
    presse_Preparer(presse, nullptr);
    ASSERT_EQ(presse.list.individuel.size(), 2u);
    QStringList noms;
    for (const auto &r : presse.list.individuel)
        noms << r->nom + QLatin1Char('/') + r->inscription.competition.libelle;
    // Sorted first, so the test doesn't depend on the order of the rows.
    noms.sort();
    EXPECT_EQ(noms, QStringList({QStringLiteral("B/Benjamins"), QStringLiteral("C/Minimes")}));
}

// F1 rides for Rennes in both events, and that is the trap. Counted over the whole team, event 1
// would have two girls, F1 and F2, and 10 min would fall to 9 min, ahead of Vitré's 9 min 20.
// Counted within the event there is one girl, the time is 9 min 30, and Vitré wins.
TEST_F(VttChargementTest, AGirlCountsOnceInHerTeamOfThatEvent)
{
    championnat(cs_Vtt_Equipe);
    epreuve(1, QStringLiteral("Collèges"), 1, QStringLiteral("Relais VTT"));
    epreuve(1, QStringLiteral("Collèges"), 2, QStringLiteral("Descente"));
    epreuve(2, QStringLiteral("Lycées"), 1, QStringLiteral("Relais VTT"));
    TEpreuvesParametres::updateParametre(S, 2, 1, QStringLiteral("VTT_EQUIPE_BONNIFIABLE"), 0);
    // An empty id asks for a new team, and the id returned is the one the entries below refer to.
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Rennes"), S, CHAMPIONNAT, 1, 0);
    const int autre = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Vitré"), S, CHAMPIONNAT, 1, 0);
    const int lycee =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Fougères"), S, CHAMPIONNAT, 2, 0);
    struct Membre {
        const char *numec;
        int genre, competition, epreuve, equipe, temps;
    };
    // Times are packed, so 100000 is 10 min and 92000 is 9 min 20. Each member of a team carries
    // the full team time.
    const Membre membres[] = {
        {"F1", GENRE_F, 1, 1, equipe, 100000}, {"G1", GENRE_G, 1, 1, equipe, 100000},
        {"F1", GENRE_F, 1, 2, equipe, 100000}, {"F2", GENRE_F, 1, 2, equipe, 100000},
        {"G2", GENRE_G, 1, 1, autre, 92000},   {"F3", GENRE_F, 2, 1, lycee, 100000},
    };
    for (const Membre &m : membres) {
        const QString numec = QLatin1String(m.numec);
        // F1 appears in two rows, but the pupil is created only once; the entry and the result are
        // added for each row.
        if (!licences.contains(numec))
            eleve(numec, numec, QStringLiteral("P"), m.genre);
        inscrire(numec, m.competition, m.epreuve, 1, m.equipe);
        resultat(numec, m.competition, m.epreuve, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, m.temps);
    }
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 6);
    // The event is part of the search because F1 has two entries with different reduced times. The
    // lambda returns a copy of the values, and default values when no entry matches.
    const auto of = [&](const char *numec, int epreuve) {
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &r = l->item(i)->data;
            if (r.eleve.numec_eleve == QLatin1String(numec) && r.epreuve.id == epreuve)
                return vttEquipeOf(r);
        }
        return recInscriptionTourValues();
    };
    // one girl in event 1, two in event 2; no reduction in the second competition
    EXPECT_EQ(QList<int>({of("G1", 1).performance_2, of("F2", 2).performance_2, of("F3", 1).performance_2}),
              QList<int>({93000, 90000, 100000}));
    // Vitré's 9 min 20 beats Rennes's 9 min 30 (10 min less 5 %); both members of Rennes share its place
    EXPECT_EQ(QList<int>({of("G2", 1).place, of("F1", 1).place, of("G1", 1).place, of("F2", 2).place}),
              QList<int>({1, 2, 2, 1}));

    TPresse presse;
    presse.config.max_equipe = 1;
    presse_Preparer(presse, nullptr);
    QStringList noms;
    for (const auto &r : presse.list.individuel)
        noms << r->nom + QLatin1Char('/') + r->inscription.epreuve.libelle;
    noms.sort();
    // The limit of 1 keeps the winner of Relais VTT in each competition; the expected list holds
    // no row for Descente.
    EXPECT_EQ(noms, QStringList({QStringLiteral("Fougères/Relais VTT"), QStringLiteral("Vitré/Relais VTT")}));
}

// The order matters: the size is set in the options before the database is built from them, and
// the sport ids are loaded once the rules are registered.
class VttDemoTest : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        // demoOptions gives access to the mountain bike part held inside options, so the 90 set
        // here is what buildDemoDatabase receives.
        demoOptions<rVttDemoOptions>(options).inscriptions = 90;
        buildDemoDatabase(options);
        registerVttRules(sportHooks());
        igUtilisateur.loadSportIds();
    }
    void TearDown() override
    {
        sportHooks().clear();
        TChampionnatTest::TearDown();
    }
};

// The demo data is checked through rules that must hold for any rider or team, not through fixed
// names or times.
TEST_F(VttDemoTest, BothChampionshipsLoadRanked)
{
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL, d.structureNumec));
    ASSERT_TRUE(isVttIndividuel(igCurrentChampionnat));
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 90);
    // riders of each of the 5 races on its one course, each placed from 1 to their number; every trial gate done
    // worth its configured points (as the window stores it), the gates adding up to the trial's total
    TEpreuvesParametres parametres;
    // The parameters are read separately from the entries, so the gates are compared with the
    // configured points and not with values the load may have worked out.
    parametres.initialiseCurrentChampionnat();
    QHash<QString, QList<int>> places;
    int faites = 0;
    for (int i = 0; i < l->count(); ++i) {
        const rInscription &r = l->item(i)->data;
        const recVttIndividuel &v = vttIndividuelOf(r);
        // One list of places for each pair of competition and event, since the ranking starts
        // again at 1 in each.
        places[QStringLiteral("%1/%2").arg(r.competition.id).arg(r.epreuve.id)] << v.places.global.place;
        const auto &trial = vttParametresOf(parametres.getParametres(r.competition.id, r.epreuve.id)).individuel.trial;
        EXPECT_EQ(vttIndividuel_TrialPointsMaxi(trial), trial.points.total);
        recVttPortes portes = v.trial.portes;
        // Gates are numbered from 1. A value of 0 or less counts as not done and is accepted; any
        // other must equal the gate's configured points exactly.
        for (int n = 1; n <= 10; ++n) {
            const int points = vttIndividuel_PortePointsEnService(trial, n);
            EXPECT_TRUE(portes.at(n) <= 0 || portes.at(n) == points) << n << " " << points;
            faites += portes.at(n) > 0;
        }
    }
    // Without this check the loop above would also pass on a demo with no gate done. It asks for
    // more than one done gate per rider on average.
    EXPECT_GT(faites, l->count());
    ASSERT_EQ(places.size(), 5);
    for (QList<int> p : std::as_const(places)) {
        // Sorting brings an empty or zero place to the front, where the test for 1 catches it. The
        // last place may be lower than the number of riders, because riders who tie share a place
        // and the next number follows.
        std::sort(p.begin(), p.end());
        EXPECT_EQ(p.first(), 1);
        EXPECT_LE(p.last(), p.size());
    }

    // The selected championship is shared by the whole program, so the load below takes the teams
    // only because this call comes first.
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE, d.structureNumec));
    auto e = TInscriptions::createForCurrentChampionnat();
    ASSERT_GE(e->count(), 12);
    // full teams of three riders of one association and sex, each with its bib and order of passage
    QMap<int, QSet<QString>> equipes;
    for (int i = 0; i < e->count(); ++i) {
        const rInscription &r = e->item(i)->data;
        const recInscriptionTourValues &v = vttEquipeOf(r);
        EXPECT_GE(v.place, 1);
        // Zero girls and no reduction give the plain normalised time, so the reduced time may
        // equal it but never exceed it.
        EXPECT_LE(v.performance_2, vttEquipe_Bonifie(v.performance, 0, false));
        EXPECT_GT(r.common.dossard, 0);
        // Each member becomes number|association|sex in a set. The same pupil entered twice in a
        // team would collapse into one element, so a size of 3 below means three different riders.
        equipes[r.equipe.id] << r.eleve.numec_eleve + QLatin1Char('|') + r.eleve.association.numec + QLatin1Char('|') +
                                    r.eleve.genre.libelle_court;
    }
    for (auto it = equipes.cbegin(); it != equipes.cend(); ++it) {
        ASSERT_EQ(it->size(), 3) << it.key();
        QSet<QString> sortes;
        // Section 1 onwards drops the pupil's number and keeps association|sex. If the team is
        // uniform, the three strings collapse into a single one.
        for (const QString &m : *it)
            sortes << m.section(QLatin1Char('|'), 1);
        EXPECT_EQ(sortes.size(), 1) << it.key();
    }
}

} // namespace
