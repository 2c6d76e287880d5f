// The draw prints of a racket day on the real store: the single row of each
// draw kind and size, the sides before and after a result, byes, the names
// short or full, and a draw of several pages that lacks one of its templates.

#include "RaquettesWindowsFixture.h"
#include "core/uDialogService.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Prepares the printed draw of a table-tennis day from stored entries and results, then reads back
// the one-row dataset, the page count and the PDF text. A draw is set up by storing parameters and
// players, building the tree and calculating the draw indices. Every later change to the store
// needs a fresh tree before prepareTableau is called again, because the print works from the tree
// it is given. The tests share one data module across several calls, so they also show that a new
// preparation replaces the previous row and pages.
class PrintRaquettesTableau : public TRaquettesTest {
protected:
    TDataModulePrintRaquettes dm;
    // Owns the current tree. Assigning a new one frees the old one, so the day is asked for again
    // with journee(*tree) at each use rather than kept.
    std::unique_ptr<TInscriptionsExpertRaquettes> tree;

    void SetUp() override
    {
        TRaquettesTest::SetUp();
        // Each test starts from installed templates, which matters because one test deletes a file
        // from the report directory.
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    // The number is padded to two digits, so seed 8 gives J08 and its full printed name is NOMJ08
    // Prénom.
    static QString numec(int seed) { return QStringLiteral("J%1").arg(seed, 2, 10, QLatin1Char('0')); }
    static QString nom(int seed) { return QStringLiteral("NOM") + numec(seed) + QStringLiteral(" Prénom"); }

    // n table-tennis players straight into a direct draw of that size, seeded by level.
    void tableauDirect(int n, int tableau)
    {
        raquette(cs_Raquette_TennisTable);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), tableau);
        // Levels fall by ten points per player, 1990 for J01 down to 1920 for J08, so the seeding
        // follows the player numbers and the expected pairs can be written down by hand.
        for (int s = 1; s <= n; ++s)
            joueur(numec(s), QString::number(2000 - 10 * s), 0);
        // The tree is built twice: first so that the calculation sees the stored players, then
        // again so that the tree handed to the print holds the indices just calculated.
        tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
        tree = arbre();
    }
    // The winner takes the three sets of five of that draw match.
    void gagne(const QString &gagnant, const QString &perdant, int numero)
    {
        // Both rows open with the same match number and list the sets in the same order. For match
        // 1 they read 11-4, 11-6 and 11-5, seen from each side.
        resultat(gagnant, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
                 QStringLiteral("%1:11;11;11:2").arg(numero));
        resultat(perdant, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
                 QStringLiteral("%1:4;6;5:2").arg(numero));
        tree = arbre();
    }
    QString champ(const QString &field) const
    {
        // Reads a field of the single row as text. The checks are EXPECT because ASSERT cannot be
        // used in a function that returns a value, so the empty case needs its own guard before
        // row 0 is touched.
        const TMemDataset &ds = dm.ClientDataSetMain;
        EXPECT_EQ(ds.recordCount(), 1);
        EXPECT_TRUE(ds.hasField(field)) << field.toStdString();
        return ds.isEmpty() ? QString() : ds.rows().at(0).value(ds.fieldIndex(field)).toString();
    }
};

TEST_F(PrintRaquettesTableau, EightPlacesBeforeAndAfterAFirstRoundResult)
{
    tableauDirect(8, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    ASSERT_TRUE(dm.prepareTableau(*tree, journee(*tree)));
    EXPECT_EQ(dm.ClientDataSetMain.fields().mid(0, 5),
              QStringLiteral("DESCRIPTION;M1_P1;M1_P2;M1_DESC;M2_P1").split(QLatin1Char(';')));
    // One DESCRIPTION, then two sides and a description for each of the 12 matches, 37 fields in
    // all. Three rounds of four matches are printed, since losers play on for places.
    EXPECT_EQ(dm.ClientDataSetMain.fields().size(), 1 + 3 * 12);
    EXPECT_TRUE(champ(QStringLiteral("DESCRIPTION")).startsWith(QStringLiteral("Simple BG, Simple, ")));
    // seeds 1/8, 4/5, 3/6, 2/7; nobody decided past the first round
    const int paires[4][2] = {{1, 8}, {4, 5}, {3, 6}, {2, 7}};
    for (int m = 1; m <= 4; ++m) {
        // Two blanks stand where the winner's bullet would go, so an undecided match shows them
        // before both names.
        EXPECT_EQ(champ(QStringLiteral("M%1_P1").arg(m)), QStringLiteral("  ") + nom(paires[m - 1][0]));
        EXPECT_EQ(champ(QStringLiteral("M%1_P2").arg(m)), QStringLiteral("  ") + nom(paires[m - 1][1]));
    }
    for (int m = 5; m <= 12; ++m)
        for (const char *cote : {"_P1", "_P2"})
            EXPECT_EQ(champ(QStringLiteral("M%1").arg(m) + QLatin1String(cote)), QStringLiteral("Match non joué")) << m;
    EXPECT_EQ(champ(QStringLiteral("M1_DESC")), QStringLiteral("N4:J1/J8"));
    // G and P name the winner and the loser of an earlier match: match 5 takes the winners of
    // matches 1 and 2, match 7 their losers. The result entered further down confirms both paths.
    EXPECT_EQ(champ(QStringLiteral("M5_DESC")), QStringLiteral("N3:G1/G2"));
    EXPECT_EQ(champ(QStringLiteral("M7_DESC")), QStringLiteral("N2:P1/P2"));
    // The same values are looked for in the PDF text, which shows that the template really prints
    // these fields and that the dataset is not merely filled.
    const QString texte = pdfText(dm, QStringLiteral("tableau8"));
    EXPECT_TRUE(texte.contains(nom(8))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("N3:G1/G2")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Match non joué")));

    // the underdog wins match 1: bullet before him, carried into the semi-final
    gagne(numec(8), numec(1), 1);
    ASSERT_TRUE(dm.prepareTableau(*tree, journee(*tree)));
    EXPECT_EQ(champ(QStringLiteral("M1_P1")), QStringLiteral("  ") + nom(1));
    EXPECT_EQ(champ(QStringLiteral("M1_P2")), QStringLiteral("• ") + nom(8));
    // J08 moves on without a bullet because match 5 is itself undecided. His opponent stays
    // unknown until match 2 has a result.
    EXPECT_EQ(champ(QStringLiteral("M5_P1")), QStringLiteral("  ") + nom(8));
    EXPECT_EQ(champ(QStringLiteral("M5_P2")), QStringLiteral("Match non joué"));
    // the loser goes to the placement match
    EXPECT_EQ(champ(QStringLiteral("M7_P1")), QStringLiteral("  ") + nom(1));
}

TEST_F(PrintRaquettesTableau, EveryDrawKindAndSizeWithItsNamesAndLevels)
{
    // two players: the first faces a bye in every draw and goes on
    tableauDirect(2, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    // Here tableau is the stored parameter code and taille the number of places, zones counts the
    // matches on the sheet, and initiales tells whether first names are cut to one letter. That
    // cut depends on the mode as well as the size: 8 places print full names in a direct draw but
    // initials in double elimination.
    const struct {
        int mode, tableau, taille, zones, pages;
        bool initiales;
        const char *zoneNiveau; // a later field and its level code
        const char *niveau;
    } cases[] = {
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4, 4, 1, false,
         "M4_DESC", "N0:G1/G2"},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8, 12, 1,
         false, "M11_DESC", "N0:G5/G6"},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16, 32, 1,
         false, "M9_DESC", "N2:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS, 32, 80, 2,
         true, "M65_DESC", "N0:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS, 64, 112, 3,
         true, "M109_DESC", "Nc:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4, 4, 1, false,
         "M3_DESC", "N0:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8, 14, 1, true,
         "M9_DESC", "N1:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16, 40, 1,
         true, "M39_DESC", "N0:"},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS, 32, 104, 3,
         true, "M98_DESC", "N0:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " tableau " << c.tableau);
        parametre(QStringLiteral("RAQUETTE_MODE"), c.mode);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), c.tableau);
        tree = arbre();
        ASSERT_TRUE(dm.prepareTableau(*tree, journee(*tree)));
        const TMemDataset &ds = dm.ClientDataSetMain;
        // The 4-place draws give 1 + 3 * 4 = 13 fields and the 32-place double elimination 313.
        // Checking the last name too shows that the numbering runs up to the expected match.
        EXPECT_EQ(ds.fields().size(), 1 + 3 * c.zones);
        EXPECT_EQ(ds.fields().last(), QStringLiteral("M%1_DESC").arg(c.zones));
        // A bye counts as a win, so J01 already has the bullet although no result was stored.
        EXPECT_EQ(champ(QStringLiteral("M1_P1")),
                  QStringLiteral("• NOMJ01 ") + (c.initiales ? QStringLiteral("P") : QStringLiteral("Prénom")));
        EXPECT_EQ(champ(QStringLiteral("M1_P2")), QStringLiteral("Aucun participant"));
        // Only the start is compared, as most cases give just the level code, such as N2:, and
        // leave out where the players come from.
        EXPECT_TRUE(champ(QLatin1String(c.zoneNiveau)).startsWith(QLatin1String(c.niveau)))
            << champ(QLatin1String(c.zoneNiveau)).toStdString();
        // every part of the draw on its own pages, in one preview
        EXPECT_EQ(dm.report.preparedPages().pageCount(), c.pages);
        EXPECT_EQ(TDataModulePrintRaquettes::tableauFileNames(isModeTableauDirect(c.mode), c.taille).size(), c.pages);
    }
    // a 64-place double-elimination draw has no print
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    tree = arbre();
    // Messages are cleared first so that the list can only hold what this call shows. An
    // unsupported size is refused silently, unlike a missing template, which is reported.
    dialogs.messages.clear();
    EXPECT_FALSE(dm.prepareTableau(*tree, journee(*tree)));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PrintRaquettesTableau, ADrawMissingOneOfItsTemplatesPrintsNothing)
{
    tableauDirect(2, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS);
    // The 32-place direct draw has two templates and only the second is removed. The ASSERT stops
    // the test if no such file was there to delete, since the refusal below would then prove
    // nothing.
    ASSERT_TRUE(
        QFile::remove(GetCommonAppDataDirectoryReport() + QStringLiteral("raquettes_tableau_direct_32p_p2.fr3")));
    dialogs.messages.clear();
    EXPECT_FALSE(dm.prepareTableau(*tree, journee(*tree)));
    EXPECT_EQ(dialogs.messages, QStringList{missingTemplateMessage()});
    // The first template is still present, yet no page of it may remain: the print is all or
    // nothing, with a single message for the user.
    EXPECT_EQ(dm.report.preparedPages().pageCount(), 0);
}

} // namespace
