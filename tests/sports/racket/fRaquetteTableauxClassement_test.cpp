// The draw final ranking window on the real store: a place set by hand over
// the computed one, priorities, a team's place on every member, a place or
// priority that is none refused on its row, the clearing of the hand-set
// values alone, and the print.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/GridTyping.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class RaquetteTableauClassementTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettesTableauClassement> f;

    void TearDown() override
    {
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // Four players (or teams of two) in a 4-place direct draw, played out: side 1 wins every match, two sets to
    // none of three.
    void tableauJoue(eChampionnatSports kind)
    {
        raquette(kind);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
        const bool equipe = kind == cs_Raquette_TennisTable_Equipe;
        for (int s = 1; s <= 4; ++s) {
            const int id = equipe ? this->equipe(QStringLiteral("T%1").arg(s)) : EMPTY_INT_ID;
            for (int m = 1; m <= (equipe ? 2 : 1); ++m)
                joueur(QStringLiteral("J%1M%2").arg(s).arg(m), QString::number(2000 - 10 * s), 0, id);
        }
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
        QHash<QString, int> joues;
        for (int numero = 1; numero <= 4; ++numero) {
            tree = arbre();
            TRaquettesJourneeManager *m = tree->journeeManager(journee(*tree));
            m->fillTableaux(*tree, journee(*tree), false);
            m->tableaux->completeNiveau(EMPTY_INT_ID, &journee(*tree));
            const recRaquetteTableauMatch &match = m->tableaux->match(numero);
            for (const auto &[id, sets] : {std::pair{match.p1.identifiant, "11;11"}, {match.p2.identifiant, "4;6"}})
                resultat(id, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + joues[id]++,
                         QStringLiteral("%1:%2:2").arg(numero).arg(QLatin1String(sets)));
        }
    }
    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquettesTableauClassement>();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    int rangCalcule(int calcule)
    {
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row)
            if (TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(n)->classement.calcule == calcule)
                return row;
        ADD_FAILURE() << "no row computed " << calcule;
        return -1;
    }
};

TEST_F(RaquetteTableauClassementTest, APlaceSetByHandShowsItsComputedOneAndSortsByBoth)
{
    tableauJoue(cs_Raquette_TennisTable);
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    const int quatrieme = rangCalcule(4);
    EXPECT_EQ(cell(f->vstListe, quatrieme, COL_TABLEAU_CLASSEMENT_PLACE), QStringLiteral("4"));
    ASSERT_TRUE(taper(f->vstListe, quatrieme, COL_TABLEAU_CLASSEMENT_PLACE, QStringLiteral("2")));
    const int row = rangCalcule(4);
    EXPECT_EQ(cell(f->vstListe, row, COL_TABLEAU_CLASSEMENT_PLACE), QStringLiteral("2\r\n(calc. 4)"));
    const QString numec =
        TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(ligne(f->vstListe, row))->participant.numec;
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL).value(numec), QStringLiteral("2"));
    // key 204 comes after 202 and before 303
    f->vstListe->SortTree(COL_TABLEAU_CLASSEMENT_PLACE, sdAscending);
    QStringList places;
    for (int r = 0; r < 4; ++r)
        places << cell(f->vstListe, r, COL_TABLEAU_CLASSEMENT_PLACE);
    EXPECT_EQ(places, (QStringList{"1", "2", "2\r\n(calc. 4)", "3"}));

    // a priority of 0 adds nothing, 2 adds its line
    f->vstListe->SetFocusedNode(ligne(f->vstListe, 0));
    f->mnuPrioriteClick();
    ASSERT_TRUE(f->vstListe->IsEditing());
    f->vstListe->CancelEditNode();
    EXPECT_TRUE(f->ecrireValeur(ligne(f->vstListe, 0), 0));
    EXPECT_EQ(cell(f->vstListe, 0, COL_TABLEAU_CLASSEMENT_PLACE), QStringLiteral("1"));
    EXPECT_TRUE(f->ecrireValeur(ligne(f->vstListe, 0), 2));
    EXPECT_EQ(cell(f->vstListe, 0, COL_TABLEAU_CLASSEMENT_PLACE), QStringLiteral("1\r\n(prio. 2)"));
    EXPECT_TRUE(f->ecrireValeur(ligne(f->vstListe, 0), 0));
    EXPECT_EQ(cell(f->vstListe, 0, COL_TABLEAU_CLASSEMENT_PLACE), QStringLiteral("1"));

    // the print reaches its report with the hand-set place
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    f->btnPrintClassementFinalClick();
    ASSERT_TRUE(f->dmPrint);
    EXPECT_TRUE(f->dmPrint->sReportFile.endsWith(RAQUETTES_CLASSEMENT_FINAL_FILENAME));
    EXPECT_TRUE(pdfText(*f->dmPrint, QStringLiteral("classement")).contains(QStringLiteral("2*")));

    // clearing removes the hand-set places and priorities alone
    const auto positions = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
    resultat(numec, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_CONSOLANTE, 4);
    dialogs.answers << mrYes;
    f->btnCleanResultatsClick();
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL).isEmpty());
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE).isEmpty());
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), positions);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_CONSOLANTE).value(numec), QStringLiteral("4"));
}

// A place or priority that is none is refused on its row, never stored as 0; the correction is that player's alone.
TEST_F(RaquetteTableauClassementTest, APlaceOrPriorityThatIsNoneIsRefusedOnItsRow)
{
    tableauJoue(cs_Raquette_TennisTable);
    ouvrir();
    ASSERT_TRUE(taper(f->vstListe, rangCalcule(3), COL_TABLEAU_CLASSEMENT_PLACE, QStringLiteral("4")));
    const auto etat = [this] {
        TEtatLignes l;
        const auto manuels = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL);
        const auto priorites = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE);
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row) {
            const QString numec = TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(n)->participant.numec;
            l[numec] = cell(f->vstListe, row, COL_TABLEAU_CLASSEMENT_PLACE) + u'|' + manuels.value(numec) + u'|' +
                       priorites.value(numec);
        }
        return l;
    };
    PVirtualNode n = ligne(f->vstListe, rangCalcule(4));
    const QString numec = TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(n)->participant.numec;
    refuseesPuisCorrigee(dialogs, f->vstListe, n, COL_TABLEAU_CLASSEMENT_PLACE,
                         {{QStringLiteral("deux"), QStringLiteral("n'est pas un nombre entier")},
                          {QStringLiteral("3e"), QStringLiteral("n'est pas un nombre entier")},
                          {QStringLiteral("-1"), QStringLiteral("est négatif")},
                          {QStringLiteral("1000"), QStringLiteral("dépasse 999, le maximum pour la place")}},
                         QStringLiteral("3"), etat, numec, QStringLiteral("3\r\n(calc. 4)|3|"));
    f->edit_priorite = true;
    refuseesPuisCorrigee(
        dialogs, f->vstListe, n, COL_TABLEAU_CLASSEMENT_PLACE,
        {{QStringLiteral("x"), QStringLiteral("n'est pas un nombre entier")},
         {QStringLiteral("1000"), QStringLiteral("dépasse 999, le maximum pour la priorité d'ex aequo")}},
        QStringLiteral("2"), etat, numec, QStringLiteral("3\r\n(calc. 4)\r\n(prio. 2)|3|2"));
}

TEST_F(RaquetteTableauClassementTest, ATeamsPlaceLandsOnEveryMember)
{
    tableauJoue(cs_Raquette_TennisTable_Equipe);
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    const auto *row = TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(ligne(f->vstListe, 0));
    EXPECT_TRUE(cell(f->vstListe, 0, COL_TABLEAU_CLASSEMENT_PARTICIPANTS).contains(QStringLiteral("NOMJ")));
    const QString equipe = row->participant.description;
    ASSERT_TRUE(taper(f->vstListe, 0, COL_TABLEAU_CLASSEMENT_PLACE, QStringLiteral("2")));
    const auto manuels = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL);
    const QString s = equipe.mid(1);
    EXPECT_EQ(manuels.value(QStringLiteral("J%1M1").arg(s)), QStringLiteral("2")) << equipe.toStdString();
    EXPECT_EQ(manuels.value(QStringLiteral("J%1M2").arg(s)), QStringLiteral("2"));
    EXPECT_EQ(manuels.size(), 2);
}

} // namespace
