// The performance grid of a rope team on a real database: the rows of an
// event, a text typed in a cell and Enter (that climber's value stored alone, ranks
// asked again, the next cell opened), a one-climber rope team, a refused
// text, and the boulder points message.

#include "core/uDialogService.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/frEscaladePerformances.h"
#include "sports/climbing/rules/EscaladeFixture.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the real grid window against climbers held in memory and a real database. A test adds
// climbers with cordees(), sets the event with disciplines(), then opens the window with show();
// cell() and type() act on the grid through its own handlers. The list l and the rope teams c come
// from TEscaladeMemory.
class EscaladeFramePerformancesTest : public TInscriptionsTest, public TEscaladeMemory {
protected:
    TEpreuvesParametres parametres;
    std::unique_ptr<TFrameEscaladePerformances> frame;
    int recalculs = 0;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        for (const char *n : {"A1", "A2", "B1"})
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
        parametres.initialiseCurrentChampionnat();
        frame = std::make_unique<TFrameEscaladePerformances>();
        // Plays the window's owner: ranks are computed again over the same list and rope teams,
        // then the window receives the team looked up afresh. The counter lets a test tell a
        // stored value from a refused one.
        frame->onRecalculatePlaces = [this] {
            ++recalculs;
            TEscaladeRangs(false).calculateForAllCompetitions(c, *l);
            frame->updateWith(c.getCordeeEx(1, 1, 1, 1));
        };
    }
    void TearDown() override
    {
        // The window is destroyed while the database and the fixture's members still exist,
        // because its callback captures this.
        frame.reset();
        TInscriptionsTest::TearDown();
    }
    void disciplines(bool bloc, bool difficulte, bool vitesse, int nbBlocs, int nbVoies)
    {
        // The reference matters: a copy would leave the loaded parameters unchanged. The change
        // stays in memory, so it has to come before show(). A count adds rows when its discipline
        // is on: (true, false, false, 3, 4) gives three boulder rows and no route.
        auto &e = escaladeParametresOf(parametres.getCompetition(1, 1)->parametres);
        e.type_epreuve = {bloc, difficulte, vitesse};
        e.nb_blocs = nbBlocs;
        e.nb_voies = nbVoies;
    }
    // Hides the inherited grimpeur() that adds an entry; cordees() belongs to the base class and
    // still calls that one.
    static recCordeeInscription grimpeur(const TInscription *i)
    {
        recCordeeInscription g;
        if (!i)
            return g;
        g.eleve = {i->data.eleve.numec_eleve, i->data.eleve.nom, i->data.eleve.prenom};
        g.inscription = {i->data.identifiant, i->data.common.dossard};
        return g;
    }
    void show(int cordee, TInscription *g1, TInscription *g2)
    {
        // The two entries are passed second climber first, the reverse of the two records before
        // them. The first test holds this order in place: a value typed under COL_G1 must reach
        // item 0.
        frame->fill(cordee, grimpeur(g1), grimpeur(g2), parametres, c, g2, g1, 1, 1, 1);
        frame->show();
    }
    QString cell(int row, int column)
    {
        // Counts nodes from the first one, so row starts at 0 and must stay below TotalCount().
        PVirtualNode n = frame->vstListe->GetFirst();
        for (int i = 0; i < row; ++i)
            n = frame->vstListe->GetNext(n);
        return frame->vstListe->OnGetText(frame->vstListe, n, column);
    }
    // Clicks the cell, types the text and presses Enter; false when no editor opened.
    bool type(int row, int column, const QString &text)
    {
        PVirtualNode n = frame->vstListe->GetFirst();
        for (int i = 0; i < row; ++i)
            n = frame->vstListe->GetNext(n);
        frame->vstListe->OnNodeClick(frame->vstListe, n, column);
        if (!frame->vstListe->IsEditing())
            return false;
        QLineEdit *box = nullptr;
        // isHidden() reports an explicit hide, so the box is found even when the window itself is
        // not on screen; a box left hidden by an earlier edit is passed over.
        for (QLineEdit *e : frame->vstListe->viewport()->findChildren<QLineEdit *>())
            if (!e->isHidden())
                box = e;
        if (!box)
            return false;
        box->setText(text);
        // Enter may open the next cell's editor, so true means that the key was sent, not that the
        // value was accepted; callers close that editor with CancelEditNode().
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }
};

TEST_F(EscaladeFramePerformancesTest, ABoulderTypedIsStoredAloneAndTheNextCellOpens)
{
    // The text gives A2 boulder 3 with 2 for section 1, section 2 and top, which row 2 shows as "2
    // / 2 / 2".
    cordees({{"A1", "G", 1}, {"A2", "G", 1, "B3:1|2:2|2:T|2;"}});
    disciplines(true, false, false, 3, 4);
    l->item(0)->data.common.dossard = 12;
    l->item(1)->data.common.dossard = 0;
    show(1, l->item(0), l->item(1));
    ASSERT_EQ(frame->vstListe->TotalCount(), 3);
    EXPECT_EQ(cell(0, COL_DESC), QStringLiteral("Bloc 1\r\nSection 1 / Sec. 2 / Top"));
    EXPECT_EQ(cell(2, COL_G2), QStringLiteral("2 / 2 / 2"));
    EXPECT_EQ(cell(0, COL_G1), QStringLiteral("Aucune"));
    EXPECT_TRUE(frame->lblG1->text().endsWith(QStringLiteral("\r\nDossard n°12")));
    EXPECT_TRUE(frame->lblG2->text().endsWith(QStringLiteral("\r\nAucun dossard")));
    // a name is shown as typed: "<b>" is no markup
    for (QLabel *label : {frame->lblG1, frame->lblG2})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // Each digit fills one part: 213 becomes section 1 = 2, section 2 = 1, top = 3.
    ASSERT_TRUE(type(0, COL_G1, QStringLiteral("213")));
    EXPECT_EQ(cell(0, COL_G1), QStringLiteral("2 / 1 / 3"));
    EXPECT_EQ(escaladeOf(l->item(0)->data).bloc_1.top, 3);
    // the value typed is written alone: the second climber's text is not
    EXPECT_EQ(escaladeOf(l->item(1)->data).bloc_3.section1, 2);
    // A2 has a value in memory but no row in RESULTATS, so writing the whole team would add A2 to
    // this list.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE FROM RESULTATS WHERE TYPE_RESULTAT = ?"),
                        {SqlInt(TYPE_RESULTAT_ESCALADE_PERFORMANCES)}),
              QStringList{"A1"});
    EXPECT_EQ(recalculs, 1);
    EXPECT_TRUE(cell(0, COL_DESC).contains(QStringLiteral("Rang : 1")));
    // Enter moved to the second climber's cell of the same row
    EXPECT_EQ(frame->vstListe->EditingColumn(), int(COL_G2));
    EXPECT_EQ(frame->vstListe->EditingNode(), frame->vstListe->GetFirst());
    frame->vstListe->CancelEditNode();

    frame->vstListe->SetFocusedNode(frame->vstListe->GetFirst());
    // The figure after the arrow is the highest of the three, 90, not their sum of 175; A2 has
    // nothing on boulder 1 and gets 0.
    EXPECT_EQ(frame->pointsText(), QStringLiteral("G1 : S1 : 25, S2 : 60, TOP : 90 => 90\r\n"
                                                  "G2 : S1 : 0, S2 : 0, TOP : 0 => 0"));
}

TEST_F(EscaladeFramePerformancesTest, AOneClimberRopeTeamRefusesTheEmptyCellAndStoresOneText)
{
    cordees({{"B1", "G", 2}});
    disciplines(false, true, true, 0, 2);
    show(2, l->item(0), nullptr);
    ASSERT_EQ(frame->vstListe->TotalCount(), 4); // two routes, two speed runs
    EXPECT_EQ(cell(0, COL_G2), QStringLiteral("Aucun\r\ngrimpeur"));
    EXPECT_EQ(frame->lblG2->text(), QStringLiteral("AUCUN\r\nGRIMPEUR"));
    EXPECT_FALSE(type(0, COL_G2, QStringLiteral("12")));
    ASSERT_TRUE(type(2, COL_G1, QStringLiteral("1234")));
    EXPECT_EQ(escaladeOf(l->item(0)->data).vitesse_1.performance, 1234);
    // Enter went on to the next row, in the only climber's column
    EXPECT_EQ(frame->vstListe->EditingColumn(), int(COL_G1));
    frame->vstListe->CancelEditNode();
    EXPECT_EQ(iAccessDB->getQueryStrValue(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = ?"),
                                          {SqlInt(TYPE_RESULTAT_ESCALADE_PERFORMANCES)}),
              QStringLiteral("1"));
}

TEST_F(EscaladeFramePerformancesTest, ALetterTypedKeepsTheValueAndSaysWhy)
{
    cordees({{"A1", "G", 1, "V1|27;"}, {"A2", "G", 1}});
    disciplines(false, true, false, 0, 1);
    show(1, l->item(0), l->item(1));
    // type() succeeds because an editor opened and Enter was sent; the refusal shows in the value
    // still at 27, the absence of a new ranking and the message.
    ASSERT_TRUE(type(0, COL_G1, QStringLiteral("2x")));
    frame->vstListe->CancelEditNode();
    EXPECT_EQ(cell(0, COL_G1), QStringLiteral("27"));
    EXPECT_EQ(escaladeOf(l->item(0)->data).voie_1.valeur, 27);
    EXPECT_EQ(recalculs, 0);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("Valeur refusée : « 2x » n'est pas un nombre entier de points")))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(dialogs.types.last(), mtError) << "the box every grid shows a refused value in";
}

} // namespace
