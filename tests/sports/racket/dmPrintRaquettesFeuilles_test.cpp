// The racket prints of the draw's edges on the real store: the final ranking,
// the pre-round sheets and pre-round draw, the umpires' sheets of a draw level.

#include "RaquettesWindowsFixture.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Prepares the prints of the draw and checks them at two levels: the records handed to the report,
// and the text of the exported PDF. The helpers build the situation in the store, either a direct
// draw or played pools followed by a pre-round, and end by loading a new tree with its current day
// set. A test then calls a prepare method of dm and reads the result with column(), isTemplate()
// and pdf(). The tree and dm are shared by the helpers, so after a change in the store the tree
// must be loaded again before the next prepare call.
class PrintRaquettesTableauFeuilles : public TRaquettesTest {
protected:
    TDataModulePrintRaquettes dm;
    // The helpers replace this tree whenever the store has moved on, so anything obtained from
    // journee(*tree) has to be fetched again afterwards.
    std::unique_ptr<TInscriptionsExpertRaquettes> tree;

    void SetUp() override
    {
        TRaquettesTest::SetUp();
        // Puts the shipped report files in place, since the tests check which template is chosen
        // and render some of them.
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        // The flag lives in the global session and one test switches it on; left set, it would
        // change the identifiers printed in later tests.
        igSession.mode_debug = false;
        TRaquettesTest::TearDown();
    }
    static QString numec(int seed) { return QStringLiteral("J%1").arg(seed, 2, 10, QLatin1Char('0')); }
    static QString nomEquipe(int seed) { return QStringLiteral("Équipe %1").arg(seed); }
    static bool isEquipe(eChampionnatSports kind)
    {
        return kind == cs_Raquette_Badminton_Equipe || kind == cs_Raquette_TennisTable_Equipe;
    }

    // n players, or teams of one player, seeded by level in that mode and draw size.
    void entrees(eChampionnatSports kind, int n, int mode, int tableau, int taille = 4)
    {
        raquette(kind, taille);
        parametre(QStringLiteral("RAQUETTE_MODE"), mode);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), tableau);
        // The level falls by ten from one entry to the next, 1990 then 1980, so the order of
        // creation is also the seeding. A team is created only for the team kinds, with this
        // single player in it.
        for (int s = 1; s <= n; ++s)
            joueur(numec(s), QString::number(2000 - 10 * s), 0, isEquipe(kind) ? equipe(nomEquipe(s)) : EMPTY_INT_ID);
    }
    // A direct draw of those entries, the tree's current day on it.
    void tableauDirect(eChampionnatSports kind, int n, int tableau)
    {
        entrees(kind, n, EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, tableau);
        tree = arbre();
        // The draw indices are calculated on a tree loaded after the entries, and relire() then
        // loads them back for the prints.
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
        relire();
    }
    // Pools of three played (the better seed winning), `sortants` going out of each into an 8-place draw, and the
    // pre-round paired.
    void preTour(eChampionnatSports kind, int n, int sortants)
    {
        entrees(kind, n, EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
                EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 3);
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), sortants);
        parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), 0);
        repartir();
        tree = arbre();
        // The order matters: the pre-round takes those who go out of the played pools, and its
        // matches pair the indices that calculatePreTour has given. The tree is loaded again
        // between the steps so that each one starts from what is stored.
        jouerPoules(*tree, journee(*tree));
        tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculatePreTour(*tree, journee(*tree)));
        tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateMatchPreTour(*tree, journee(*tree), false));
        relire();
    }
    void repartir()
    {
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    }
    void relire()
    {
        tree = arbre();
        // The draw sheets are asked for by level only, without competition or event, so the tree
        // must already know its current day.
        tree->setCurrentJournee(COMPETITION, EPREUVE, 1);
    }
    // The student of that pre-round index.
    QString parIndice(int indice) const
    {
        // A reverse lookup, from the stored value to the student who holds it; it gives an empty
        // string when nobody has that index.
        const auto indices = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
        return indices.key(QString::number(indice));
    }
    QString nom(const QString &n) const { return QStringLiteral("NOM") + n + QStringLiteral(" Prénom"); }
    QStringList column(const QString &field)
    {
        QStringList values;
        TMemDataset &ds = dm.ClientDataSetMain;
        // Reports an unknown field by its name, so a misspelt one is not mistaken for empty
        // values.
        EXPECT_TRUE(ds.hasField(field)) << field.toStdString();
        // Returns the values in record order, which is also how the tests check sorting. The
        // dataset is left at its end.
        for (ds.first(); !ds.eof(); ds.next())
            values << ds.asString(field);
        return values;
    }
    // The print prepared as its preview would show it, read back from its PDF.
    QString pdf(const QString &name)
    {
        // The pages must be prepared first, because pdfText() exports the prepared pages as they
        // stand.
        EXPECT_TRUE(dm.report.prepareReport());
        return pdfText(dm, name);
    }
    // The slash makes the whole file name match, not just the end of a longer one.
    bool isTemplate(const QString &file) const { return dm.sReportFile.endsWith(QLatin1Char('/') + file); }
};

// The ranking is sorted by the place that counts, the manual one when there is one, and then by
// the computed place.
TEST_F(PrintRaquettesTableauFeuilles, FinalRankingByEffectivePlaceThenComputedPlace)
{
    tableauDirect(cs_Raquette_TennisTable, 3, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    TInscriptionsExpertJournee &j = journee(*tree);
    // computed 3rd; computed 5th set 3rd by hand; computed 4th
    const struct {
        // Seed 2 is the case of interest: computed 5th and set 3rd by hand, it must come after
        // seed 1, who is 3rd by computation, and before seed 3, who is 4th.
        int seed, classement, manuel;
    } items[] = {{1, 3, 0}, {2, 5, 3}, {3, 4, 0}};
    TRgRaquetteTableauClassementListe liste;
    for (const auto &c : items) {
        auto item = std::make_unique<TRgRaquetteTableauClassement>();
        item->classement = c.classement;
        item->inscription = j.getInscription(numec(c.seed));
        raquettesOf(item->inscription->data).rang_classement_final.manuel = c.manuel;
        // The list owns the items. Its key, K1 to K3, comes back as the printed identifier further
        // down.
        liste.emplace(QStringLiteral("K%1").arg(c.seed), std::move(item));
    }
    // IDENTIFIANT is filled only in debug mode; the team test below, without it, expects an empty
    // value.
    igSession.mode_debug = true;
    ASSERT_TRUE(dm.prepareClassementFinal(*tree, j, liste));
    EXPECT_EQ(dm.ClientDataSetMain.fields().mid(4, 3),
              QStringLiteral("EQUIPE_INDIVIDUEL;PARTICIPANT;ASS_NOM").split(QLatin1Char(';')));
    // The sort key is the effective place followed by the computed one, four digits each: seed 2
    // gives 0003 and 0005. The padding keeps text order and number order the same.
    EXPECT_EQ(column(QStringLiteral("PLACE_X")), (QStringList{"00030003", "00030005", "00040004"}));
    // The star marks a place set by hand.
    EXPECT_EQ(column(QStringLiteral("PLACE")), (QStringList{"3", " 3*", "4"}));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), (QStringList{nom(numec(1)), nom(numec(2)), nom(numec(3))}));
    EXPECT_EQ(column(QStringLiteral("IDENTIFIANT")), (QStringList{"[K1]", "[K2]", "[K3]"}));
    EXPECT_EQ(column(QStringLiteral("EQUIPE_INDIVIDUEL")).first(), QStringLiteral("Participant"));
    EXPECT_EQ(column(QStringLiteral("REGROUPEMENT_X")).first(), QStringLiteral("PAR_COMPETITION"));
    EXPECT_EQ(column(QStringLiteral("REGROUPEMENT")).first(), QStringLiteral("Simple BG - Simple - J1 : 14/05/2025"));
    const QString texte = pdf(QStringLiteral("classement"));
    EXPECT_TRUE(texte.contains(QStringLiteral("3*"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(nom(numec(2))));

    // nothing ranked yet: the report, empty
    ASSERT_TRUE(dm.prepareClassementFinal(*tree, j, TRgRaquetteTableauClassementListe()));
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0);
}

// Only A1 is put in the ranking, yet the record must stand for the whole team: its name, both
// members, and no single participant.
TEST_F(PrintRaquettesTableauFeuilles, FinalRankingOfATeamNamesItsMembers)
{
    raquette(cs_Raquette_TennisTable_Equipe);
    const int id = equipe(QStringLiteral("Les Raquettes"));
    joueur(QStringLiteral("A1"), QString(), 0, id);
    joueur(QStringLiteral("A2"), QString(), 0, id);
    relire();
    TRgRaquetteTableauClassementListe liste;
    auto item = std::make_unique<TRgRaquetteTableauClassement>();
    item->classement = 1;
    item->inscription = journee(*tree).getInscription(QStringLiteral("A1"));
    liste.emplace(QStringLiteral("K"), std::move(item));
    ASSERT_TRUE(dm.prepareClassementFinal(*tree, journee(*tree), liste));
    // For a team the club's town comes between PARTICIPANT and ASS_NOM; the individual print above
    // has no such field there.
    EXPECT_EQ(dm.ClientDataSetMain.fields().mid(4, 4),
              QStringLiteral("EQUIPE_INDIVIDUEL;PARTICIPANT;ASS_VILLE;ASS_NOM").split(QLatin1Char(';')));
    EXPECT_EQ(column(QStringLiteral("EQUIPE_INDIVIDUEL")), QStringList{QStringLiteral("Équipe")});
    EXPECT_EQ(column(QStringLiteral("EQUIPE")), QStringList{QStringLiteral("Les Raquettes")});
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT")), QStringList{QString()});
    const QString membres = column(QStringLiteral("EQUIPE_PARTICIPANTS")).value(0);
    EXPECT_TRUE(membres.contains(QStringLiteral("NOMA1")) && membres.contains(QStringLiteral("NOMA2")))
        << membres.toStdString();
    EXPECT_EQ(column(QStringLiteral("IDENTIFIANT")), QStringList{QString()});
}

// Ten go out of the pools for eight places, so 10 - 8 = 2 pre-round matches decide the last two.
// Opponents' indices add up to 17: 7 with 10, 8 with 9.
TEST_F(PrintRaquettesTableauFeuilles, PreRoundDrawAndTableTennisSheetsLeaveByesOut)
{
    // 5 pools of 3, 2 out of each into 8: indices 7/10 meet in match 1, 8/9 in match 2
    preTour(cs_Raquette_TennisTable, 15, 2);
    // The students are looked up from the stored indices, since the pool results decide who gets
    // which one.
    const QString j7 = parIndice(7), j8 = parIndice(8), j9 = parIndice(9), j10 = parIndice(10);
    ASSERT_TRUE(dm.preparePreToursTableau(*tree, COMPETITION, EPREUVE));
    EXPECT_TRUE(isTemplate(RAQUETTES_PRETOUR_TABLEAU_FILENAME));
    EXPECT_EQ(column(QStringLiteral("SORT_X")), (QStringList{"001", "002"}));
    // J7 here means index 7, not the student number, which would be written J07.
    EXPECT_EQ(column(QStringLiteral("M_1_DESC")), (QStringList{"J7/J10", "J8/J9"}));
    EXPECT_EQ(column(QStringLiteral("M_1")), (QStringList{"PTM1", "PTM2"}));
    EXPECT_EQ(column(QStringLiteral("P_1_1")), (QStringList{nom(j7), nom(j8)}));
    EXPECT_EQ(column(QStringLiteral("P_1_2")), (QStringList{nom(j10), nom(j9)}));
    // seeds 2/7 play match 4 of the draw, 1/8 match 1: the winner takes the lower side
    EXPECT_EQ(column(QStringLiteral("T_1_M")), (QStringList{"M4", "M1"}));
    EXPECT_EQ(column(QStringLiteral("T_1_J")), (QStringList{"Joueur : 2", "Joueur : 2"}));
    const QString texte = pdf(QStringLiteral("pretour"));
    EXPECT_TRUE(texte.contains(QStringLiteral("PTM2")) && texte.contains(QStringLiteral("J8/J9")))
        << texte.toStdString();

    ASSERT_TRUE(dm.preparePreToursFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    EXPECT_TRUE(isTemplate(QStringLiteral("raquettes_poules_feuilles_matchs_tt.fr3")));
    // A table tennis record carries two matches, left and right, so both pre-round matches fit in
    // one record.
    EXPECT_EQ(column(QStringLiteral("MATCH_L")), QStringList{QStringLiteral("Pré-tour - Match 1")});
    EXPECT_EQ(column(QStringLiteral("MATCH_R")), QStringList{QStringLiteral("Pré-tour - Match 2")});
    EXPECT_EQ(column(QStringLiteral("J1_1_R")), QStringList{QStringLiteral("NOM") + j8});
    EXPECT_EQ(column(QStringLiteral("J2_2_R")), QStringList{QStringLiteral("Prénom")});
    EXPECT_EQ(column(QStringLiteral("COMPETITION_LIB_L")), QStringList{QStringLiteral("Simple BG, Simple")});
    // the day in the key: another day's match 1 is another sheet
    EXPECT_TRUE(column(QStringLiteral("IDENTIFIANT_L")).value(0).endsWith(QStringLiteral("20250514001")));

    // a side not on the day (a bye): its match is on neither print
    journee(*tree).inscriptions.removeAll(journee(*tree).getInscription(j9));
    // The entry was taken out of the tree in memory only, and the tree is deliberately not loaded
    // again. Index 9 plays match 2, so only match 1 remains and the right half of the sheet is
    // empty.
    ASSERT_TRUE(dm.preparePreToursTableau(*tree, COMPETITION, EPREUVE));
    EXPECT_EQ(column(QStringLiteral("M_1")), QStringList{QStringLiteral("PTM1")});
    ASSERT_TRUE(dm.preparePreToursFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    EXPECT_EQ(column(QStringLiteral("MATCH_L")), QStringList{QStringLiteral("Pré-tour - Match 1")});
    EXPECT_EQ(column(QStringLiteral("MATCH_R")), QStringList{QString()});

    // a 64-place draw has no slot table
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    // Loading the tree again picks up the new draw size and also brings back the removed entry,
    // hence two records once more.
    relire();
    ASSERT_TRUE(dm.preparePreToursTableau(*tree, COMPETITION, EPREUVE));
    // Without a slot table both fields hold -9999, and the print is still prepared.
    EXPECT_EQ(column(QStringLiteral("T_1_M")), (QStringList{"-9999", "-9999"}));
    EXPECT_EQ(column(QStringLiteral("T_1_J")), (QStringList{"-9999", "-9999"}));
}

// Nine teams for eight places leave a single match, 8 against 9. It is printed as five records,
// whose totals rise by 15 from one to the next.
TEST_F(PrintRaquettesTableauFeuilles, PreRoundSheetsOfATeamBadmintonMatchAreItsFiveMatches)
{
    // 3 pools of 3, all out into 8: 8 against 9
    preTour(cs_Raquette_Badminton_Equipe, 9, 3);
    ASSERT_TRUE(dm.preparePreToursFeuillesMatchs(*tree, COMPETITION, EPREUVE));
    EXPECT_TRUE(isTemplate(QStringLiteral("raquettes_poules_feuilles_matchs_equipe.fr3")));
    EXPECT_EQ(column(QStringLiteral("TOTAL")),
              (QStringList{"TOTAL 15", "TOTAL 30", "TOTAL 45", "TOTAL 60", "TOTAL 75"}));
    EXPECT_EQ(column(QStringLiteral("TOTAL_X")), (QStringList{"001", "002", "003", "004", "005"}));
    // The name is read through the stored index, as the team that ends up eighth depends on the
    // pools.
    const QString equipe8 = journee(*tree).getInscription(parIndice(8))->data.equipe.nom;
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_1")).value(0), equipe8);
    EXPECT_EQ(column(QStringLiteral("MATCH_LIB")).value(4), QStringLiteral("Pré-tour - Match 1"));
    EXPECT_EQ(column(QStringLiteral("ASS_2")).value(0), QStringLiteral("ASA"));
    EXPECT_TRUE(pdf(QStringLiteral("pretour_bad")).contains(equipe8));
}

// Four teams in a 4-place draw play two semi-finals at level 1, and each gives five records. Level
// 0 is the final, whose sides are still unknown.
TEST_F(PrintRaquettesTableauFeuilles, BadmintonDrawSheetsOneAMatchFiveForATeam)
{
    tableauDirect(cs_Raquette_Badminton_Equipe, 4, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    ASSERT_TRUE(dm.prepareTableauFeuillesMatchs(*tree, 1));
    EXPECT_TRUE(isTemplate(QStringLiteral("raquettes_poules_feuilles_matchs_equipe.fr3")));
    const QString titre = dm.ClientDataSetMain.isEmpty() ? QString() : column(QStringLiteral("POULE")).value(0);
    ASSERT_TRUE(titre.startsWith(QStringLiteral("Niveau : ")));
    // Skips the nine characters of "Niveau : ". The label is taken from the print itself and must
    // then appear unchanged in the title of the match.
    const QString label = titre.mid(9);
    // two semi-finals, five copies each, by match then copy
    const QStringList totaux{"TOTAL 15", "TOTAL 30", "TOTAL 45", "TOTAL 60", "TOTAL 75"};
    EXPECT_EQ(column(QStringLiteral("TOTAL")), totaux + totaux);
    EXPECT_EQ(column(QStringLiteral("NUMERO")), (QStringList{"1", "1", "1", "1", "1", "2", "2", "2", "2", "2"}));
    EXPECT_EQ(column(QStringLiteral("MATCH_LIB")).value(0),
              QStringLiteral("Tableau, Niveau \"") + label + QStringLiteral("\", Match 1"));
    // The best seed meets the last one, 1 against 4.
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_1")).value(0), nomEquipe(1));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_2")).value(0), nomEquipe(4));
    EXPECT_EQ(column(QStringLiteral("ASS_1_1")).value(0), QStringLiteral("ASA"));
    EXPECT_EQ(column(QStringLiteral("ASS_1_3")).value(0), QStringLiteral("Rennes"));
    const QString texte = pdf(QStringLiteral("feuilles_bad"));
    EXPECT_TRUE(texte.contains(nomEquipe(4)) && texte.contains(QStringLiteral("TOTAL 75"))) << texte.toStdString();

    // the final is not decided yet: no sheet
    ASSERT_TRUE(dm.prepareTableauFeuillesMatchs(*tree, 0));
    // Preparing succeeds even with no match to print, so an empty report is a normal outcome.
    EXPECT_EQ(dm.ClientDataSetMain.recordCount(), 0);
}

// Eight first-round matches less five byes leave three, and two matches share a record. That makes
// two records, the second with an empty right half.
TEST_F(PrintRaquettesTableauFeuilles, TableTennisDrawSheetsTwoMatchesARecordOrOneASheet)
{
    // 11 players in 16: five byes leave three first-round matches
    tableauDirect(cs_Raquette_TennisTable, 11, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS);
    ASSERT_TRUE(dm.prepareTableauFeuillesMatchs(*tree, 3));
    EXPECT_TRUE(isTemplate(QStringLiteral("raquettes_poules_feuilles_matchs_tt.fr3")));
    const QStringList gauche = column(QStringLiteral("MATCH_L"));
    const QStringList droite = column(QStringLiteral("MATCH_R"));
    ASSERT_EQ(gauche.size(), 2);
    EXPECT_TRUE(gauche.at(0).startsWith(QStringLiteral("Niveau : ")) && !droite.at(0).isEmpty());
    EXPECT_FALSE(gauche.at(1).isEmpty());
    EXPECT_TRUE(droite.at(1).isEmpty());
    EXPECT_EQ(column(QStringLiteral("J1_A_1_L")).value(0), QStringLiteral("ASA - Association ASA"));

    // teams: two matches a record, a bye side left empty; else one match a sheet, byes out
    TearDown();
    // Starts again from a new set-up within the same test. The framework's own final TearDown then
    // matches this SetUp, but dm is kept from the first half.
    SetUp();
    tableauDirect(cs_Raquette_TennisTable_Equipe, 7, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    // Seven teams in eight places leave seed 1 without an opponent. The first two templates take
    // two matches a record and keep the bye, so the records start at matches 1 and 3. The last
    // prints one match a sheet and leaves the bye out: 2, 3 and 4.
    const struct {
        const char *type;
        const char *fichier;
        QStringList numeros;
    } cas[] = {
        {"PROMOTIONNEL MIXTE", "raquettes_poules_feuilles_matchs_equipe_promomixte.fr3", {"1", "3"}},
        {"ELITE", "raquettes_poules_feuilles_matchs_equipe_elite.fr3", {"1", "3"}},
        {"", "raquettes_poules_feuilles_matchs_equipe_tt_m.fr3", {"2", "3", "4"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.type);
        // The championship's type, held in a global, decides which template is used.
        igCurrentChampionnat.data.type_sport.value = QString::fromUtf8(c.type);
        relire();
        ASSERT_TRUE(dm.prepareTableauFeuillesMatchs(*tree, 4));
        EXPECT_TRUE(isTemplate(QLatin1String(c.fichier))) << dm.sReportFile.toStdString();
        EXPECT_EQ(column(QStringLiteral("NUMERO")), c.numeros);
        EXPECT_EQ(column(QStringLiteral("TOTAL")).value(0), QStringLiteral("TOTAL 0"));
    }
    // the pair 1/2: seed 1 has a bye, match 2 fills the second match
    igCurrentChampionnat.data.type_sport.value = QStringLiteral("PROMOTIONNEL MIXTE");
    relire();
    ASSERT_TRUE(dm.prepareTableauFeuillesMatchs(*tree, 4));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_1")).value(0), nomEquipe(1));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT_2")).value(0), QString());
    // The fields beginning PARTICIPANT2_ belong to the record's second match, here seeds 4 and 5
    // in match 2.
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT2_1")).value(0), nomEquipe(4));
    EXPECT_EQ(column(QStringLiteral("PARTICIPANT2_2")).value(0), nomEquipe(5));
    EXPECT_TRUE(column(QStringLiteral("PM_1")).value(0).endsWith(QStringLiteral("/M1")));
    EXPECT_TRUE(column(QStringLiteral("PM_2")).value(0).endsWith(QStringLiteral("/M2")));
}

// The pairs hold match positions counted from 0, and a position given twice means a match alone on
// its sheet.
TEST_F(PrintRaquettesTableauFeuilles, TeamSheetsPairTheMatchesAnOddLastOneAlone)
{
    using P = TDataModulePrintRaquettes;
    using Paires = QVector<QPair<int, int>>;
    // Five matches taken two at a time give 0-1, 2-3 and then 4 alone. With deux false every match
    // is alone, and no matches give no pairs.
    const struct {
        int matchs;
        bool deux;
        Paires paires;
    } cas[] = {
        {5, true, {{0, 1}, {2, 3}, {4, 4}}},
        {4, true, {{0, 1}, {2, 3}}},
        {3, false, {{0, 0}, {1, 1}, {2, 2}}},
        {0, true, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(P::feuillesMatchsPaires(c.matchs, c.deux), c.paires) << c.matchs << " " << c.deux;
}

} // namespace
