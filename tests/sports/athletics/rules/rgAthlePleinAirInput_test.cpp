// The outdoor entry window's list commands on a real database: the heats,
// lanes and orders of the round shown cleared (each attempt of a relay),
// the second attempt of qualified relays emptied, the entries without
// performance removed, a relay's values in each round, and the result codes.

#include "core/aRelais.h"
#include "core/aResultats.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/AthlePleinAirSaisieFixture.h"

#include <gtest/gtest.h>

namespace {

using AthlePleinAirInputRulesTest = TAthlePleinAirSaisieFixture<TRgAthlePleinAirInput>;

// For each round in turn the clearing is refused, then accepted, and the outcome is read in three
// places: the database, the displayed row and the entry behind that row. All three have to agree,
// since a later save or redraw may start from any of them.
TEST_F(AthlePleinAirInputRulesTest, HeatClearingAsksThenClearsOnlyTheRoundShown)
{
    // a 100 m with a semi-final of 2 and a final of 1: E1 and E2 in the semi-final, E1 in the final
    event(1, "100M", "VITESSE", 2, 3);
    // Ties a round to its five result codes, so that one loop body can check the three rounds.
    struct TRound {
        int tour;
        int perfs, place, serie, couloir, passage;
    };
    const TRound rounds[] = {
        {TOUR_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PASSAGE},
        {TOUR_DEMI, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PLACE,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_COULOIR,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE},
        {TOUR_FINALE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE},
    };
    // Writes a full set of results for the entries taking part in each round: three, two, then
    // one. Heat, lane and order are all non-zero, so a later 0 can come only from the clearing,
    // and the performance 1200 + i tells the entries apart.
    const auto placer = [&] {
        for (const TRound &r : rounds)
            for (int i = 1; i <= (r.tour == TOUR_SERIE ? 3 : r.tour == TOUR_DEMI ? 2 : 1); ++i) {
                resultat(numec(i), 1, ev(1), r.perfs, 1200 + i);
                resultat(numec(i), 1, ev(1), r.place, i);
                resultat(numec(i), 1, ev(1), r.serie, 2);
                resultat(numec(i), 1, ev(1), r.couloir, 3 + i);
                resultat(numec(i), 1, ev(1), r.passage, 4);
            }
    };
    placer();
    for (const TRound &r : rounds) {
        open(1, r.tour);
        const qsizetype n = rows.size();
        ASSERT_EQ(n, r.tour == TOUR_SERIE ? 3 : r.tour == TOUR_DEMI ? 2 : 1) << r.tour;
        // No: nothing changes
        dialogs.messages.clear();
        // The answer is queued before the call, which asks its question while running.
        dialogs.answers = {mrNo};
        EXPECT_FALSE(saisie.supprimerSeriesCouloirs(ptrs));
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Supprimer les séries, couloirs et groupes du tour affiché ?")});
        EXPECT_EQ(stored(1, 1, r.serie), QStringLiteral("2")) << r.tour;

        dialogs.answers = {mrYes};
        ASSERT_TRUE(saisie.supprimerSeriesCouloirs(ptrs));
        // Cleared values read back as "0", while the performance beside them stays: entry 2 keeps
        // 1202.
        for (int i = 1; i <= n; ++i) {
            for (int code : {r.serie, r.couloir, r.passage})
                EXPECT_EQ(stored(i, 1, code), QStringLiteral("0")) << r.tour << " " << code;
            EXPECT_EQ(stored(i, 1, r.perfs), QString::number(1200 + i)) << r.tour;
            const recInscriptionTourValues &t = row(i).tour;
            EXPECT_EQ(t.serie + t.couloir + t.ordre_de_passage, 0) << r.tour;
            const auto &tours = saisie.getInscription(row(i))->data.tours;
            const auto &e = r.tour == TOUR_SERIE ? tours.serie : r.tour == TOUR_DEMI ? tours.demi : tours.finale;
            EXPECT_EQ(e.serie + e.couloir + e.ordre_de_passage, 0) << r.tour;
        }
        // the other rounds keep theirs
        for (const TRound &o : rounds) {
            // Entry 1 is the one to look at here because it takes part in all three rounds.
            if (o.tour != r.tour) {
                EXPECT_EQ(stored(1, 1, o.serie), QStringLiteral("2")) << r.tour << " " << o.tour;
            }
        }
        // Puts back what was just cleared. Without it the next pass would find this round's heat
        // at 0 and fail the check on the other rounds.
        placer();
    }
}

// The steps build on one another: heats and lanes of the second attempt are cleared first, then
// the qualified relay's second performance is emptied, and the closing checks read the state left
// by both.
TEST_F(AthlePleinAirInputRulesTest, RelayAttemptsAndQualifiedSecondAttempts)
{
    const int r1 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais A"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 1);
    const int r2 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais B"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 1);
    // a final of one: relay A goes through
    event(1, "4X100M", "RELAIS", 1, 6, {r1, r1, r1, r1, r2, r2});
    // Entries 1 to 4 run for relay A and 5 and 6 for relay B. Results are stored per member, so
    // each one receives a copy of its relay's values.
    for (int i = 1; i <= 6; ++i) {
        const bool a = i <= 4;
        for (auto [code, value] : {std::pair{TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, a ? 5000 : 5200},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, a ? 1 : 2},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE, 1},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR, a ? 4 : 5},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2, a ? 4900 : 5100},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2, 0},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2, 2},
                                   {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2, a ? 6 : 7}})
            resultat(numec(i), 1, ev(1), code, value);
    }
    open(1, TOUR_SERIE, true);
    // Six entries give two rows, one per relay.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(saisie.isDeuxEssais());
    // Found by relay id, as the order of the rows isn't assumed. It is a reference into rows and
    // is used until the end of the test, so rows must not be refilled in between.
    rInscriptionInput &a = rows[0].inscription.relais.id == r1 ? rows[0] : rows[1];
    // Relay A leads with 5000 against 5200 and the final has one place. The emptying further down
    // depends on this flag.
    ASSERT_TRUE(a.tour.qualifieDansLeTourSuivant);

    // the attempt asked first: cancelled, nothing; the second attempt clears only its heat and lane
    dialogs.perimetres = {pi_aucune};
    EXPECT_FALSE(saisie.supprimerSeriesCouloirs(ptrs));
    // Two questions are answered here: the attempt to clear, then the confirmation. The cancelled
    // call above stopped at the first.
    dialogs.perimetres = {pi_toutes};
    dialogs.answers = {mrYes};
    ASSERT_TRUE(saisie.supprimerSeriesCouloirs(ptrs));
    // Loops over the six members, not the two rows: clearing a relay's row has to reach every
    // member's stored results. The first attempt's heat stays at 1.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2), QStringLiteral("0")) << i;
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2), QStringLiteral("0")) << i;
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE), QStringLiteral("1")) << i;
    }
    EXPECT_EQ(a.tour.serie_2 + a.tour.couloir_2, 0);
    EXPECT_EQ(a.tour.serie, 1);

    // the qualified relay's second attempt emptied, the other's kept
    ASSERT_TRUE(saisie.viderSecondEssaiQualifies(ptrs));
    // An emptied performance is stored as -9999, not 0, while the state stays at 0. Relay B didn't
    // qualify and keeps 5100.
    for (int i = 1; i <= 6; ++i) {
        const bool qualifie = i <= 4;
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2),
                  qualifie ? QStringLiteral("-9999") : QStringLiteral("5100"))
            << i;
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2), QStringLiteral("0")) << i;
    }
    // The entries in memory must follow the database, for all members and not just the one shown
    // in the row.
    for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
        const rInscription &d = saisie.iInscriptions->item(i)->data;
        EXPECT_EQ(d.tours.serie.performance_2, d.relais.id == r1 ? EMPTY_INT_ID : 5100) << i;
    }
    EXPECT_EQ(a.tour.performance_2, EMPTY_INT_ID);
    EXPECT_EQ(a.tour.performance, 5000);

    // relay B runs with two members: its check says so
    rInscriptionInput &b = &a == &rows[0] ? rows[1] : rows[0];
    // A non-empty text is the check's way of reporting a problem.
    EXPECT_FALSE(saisie.verifierRelais(b).isEmpty());

    // each member of the relay with its values in each round
    const QString text = saisie.performancesRelais(a);
    // One line per member, separated by CRLF with none after the last, hence exactly four parts.
    // An empty performance is printed as -9999, which explains the double dash looked for below.
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_TRUE(text.startsWith(QStringLiteral("NOM1 Prénom : 5000[")));
    EXPECT_TRUE(text.contains(QStringLiteral("] - -9999[")));
}

// Entry 1 has a performance, entry 2 a state, entries 3 and 4 neither. A state alone is enough to
// keep an entry.
TEST_F(AthlePleinAirInputRulesTest, OnlyEntriesWithoutStateOrPerformanceAreRemoved)
{
    event(1, "100M", "VITESSE", 0, 4);
    resultat(numec(1), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1250);
    resultat(numec(2), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT, ETAT_NON_PARTANT);
    open(1, TOUR_SERIE);
    ASSERT_EQ(rows.size(), 4u);
    // Counts in the table itself at each call, so a removal limited to the displayed rows would
    // not pass.
    const auto entrees = [] {
        return queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")).value(0);
    };
    const QString avant = entrees();

    // cancelled, or the focused row has a performance: nothing removed
    dialogs.perimetres = {pi_aucune};
    EXPECT_FALSE(saisie.supprimerInscriptionsSansPerformance(ptrs, &row(3)));
    // The current-row scope acts on the row passed as second argument, here one with a
    // performance.
    dialogs.perimetres = {pi_courante};
    EXPECT_FALSE(saisie.supprimerInscriptionsSansPerformance(ptrs, &row(1)));
    EXPECT_EQ(entrees(), avant);
    // a later round is not for removals
    saisie.selectHeaderIdentifiants.tour.current = TOUR_FINALE;
    // The scope and the focused row would allow a removal, so the refusal comes from the round
    // alone. The round is changed directly in the selection without reopening, and has to be set
    // back before the last removal.
    dialogs.perimetres = {pi_toutes};
    EXPECT_FALSE(saisie.supprimerInscriptionsSansPerformance(ptrs, &row(3)));
    saisie.selectHeaderIdentifiants.tour.current = TOUR_SERIE;

    // every row: the two without state or performance go
    dialogs.perimetres = {pi_toutes};
    // The focused row has a performance, yet with the scope covering every row this doesn't block
    // the others.
    EXPECT_TRUE(saisie.supprimerInscriptionsSansPerformance(ptrs, &row(1)));
    // Reads the rows again, so that the list below reflects what is left after the removal.
    refill();
    QStringList restants;
    for (const rInscriptionInput &r : rows)
        restants << r.eleve.numec;
    EXPECT_EQ(restants, (QStringList{numec(1), numec(2)}));
    // Compared with the earlier count, so the result doesn't depend on what else the table holds.
    EXPECT_EQ(entrees().toInt(), avant.toInt() - 2);
}

// Entry 1 has results in the series and in the final with no semi-final between them, which lets
// the existence checks be told apart.
TEST_F(AthlePleinAirInputRulesTest, OutdoorCodesAndNoRefusalForLaterRounds)
{
    event(1, "100M", "VITESSE", 1, 2);
    resultat(numec(1), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1250);
    resultat(numec(1), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, 1240);
    open(1, TOUR_SERIE);
    // A few fields are sampled from the table that maps each round's values to result codes.
    const recIdentifiantsResultats &c = saisie.rIdentifiantsResultats;
    EXPECT_EQ(c.serie.performance, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS);
    EXPECT_EQ(c.serie.couloir_2, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2);
    EXPECT_EQ(c.demi.serie, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_SERIE);
    // The final's wind reading uses a common code, not one of the outdoor ones.
    EXPECT_EQ(c.finale.anemometrie, TYPE_RESULTAT_COMMON_ANEMOMETRIE_FINALE);
    // EMPTY_INT_ID marks a value that has no code, here the points of the series.
    EXPECT_EQ(c.serie.points, EMPTY_INT_ID);
    EXPECT_TRUE(saisie.existResultatsFinale());
    EXPECT_FALSE(saisie.existResultatsDemi());
    // the final holds results, round 1 stays editable
    EXPECT_FALSE(saisie.existResultatsProchainTour());
    // Row 1 is the very entry that has a final result, so it is the one a refusal would have hit.
    EXPECT_TRUE(saisie.canEdit(row(1), apc_Performance));
}

} // namespace
