// The team mountain-bike entry window on a real database: one row per team,
// a typed time stored for the members with the reduced time shown above it,
// a state for the whole team, the refused texts and columns, and the
// cancelling of passage orders without a competition.

#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fMembresEquipe.h"
#include "sports/mountainbike/VttChoix.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/rules/VttEquipeDatabase.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/ModalScript.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uSetupServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VttEquipeInputTest : public VttEquipeDatabaseTest {
protected:
    std::unique_ptr<TFormVttEquipeInput> form;
    TVttChoix services;

    void SetUp() override
    {
        VttEquipeDatabaseTest::SetUp();
        // Installed before the window is created, so that its competition button takes the choice
        // from this object instead of asking a user.
        setSetupServices(&services);
        form = TFormBase::createForm<TFormVttEquipeInput>();
        form->show();
    }
    void TearDown() override
    {
        // The window goes while the services and the database are still there; only then is the
        // pointer to the fixture's own member withdrawn.
        form.reset();
        setSetupServices(nullptr);
        VttEquipeDatabaseTest::TearDown();
    }
    // Makes the choice through the button's handler. No day is given, so the assertion also checks
    // that the window picks day 1 by itself. A failed ASSERT leaves just this helper, and the
    // calling test goes on.
    void selectionner()
    {
        services.choix.competition.id = C;
        services.choix.epreuve.id = E;
        form->btnCompetitionsClick();
        ASSERT_EQ(form->selectIdentifiants.journee.numero, 1);
    }
    // Finds a row by team name, so the tests do not depend on the order of the list. An unknown
    // name is recorded as a failure and gives null, while the callers use the node directly: the
    // name has to be one that is listed.
    PVirtualNode row(const QString &equipe)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<recNodeVttEquipe>(n)->equipe_nom == equipe)
                return n;
        ADD_FAILURE() << qPrintable(equipe);
        return nullptr;
    }
    QString text(const QString &equipe, int column)
    {
        return form->cellText(*TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(equipe)), column);
    }
};

TEST_F(VttEquipeInputTest, OneRowPerTeamAndATypedTimeForEveryMember)
{
    selectionner();
    // five entries of competition 12, two teams; the rider without team gives no row
    EXPECT_EQ(form->vstListe->TotalCount(), 2);
    // A team row carries the entry of one of its members, here F1 for the red team, and a value
    // typed on the row is written to the others as well.
    EXPECT_EQ(TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QStringLiteral("Rouge")))
                  ->inscription->data.eleve.numec_eleve,
              QStringLiteral("F1"));

    // The digits are read from the right as hundredths, seconds and minutes, so 10000 is 1 min 00
    // s 00. One typed cell has to give three stored results, for F1, G1 and G2.
    ASSERT_TRUE(form->setCellValue(row(QStringLiteral("Rouge")), TFormVttEquipeInput::COL_VTT_PERFORMANCE,
                                   QStringLiteral("10000")));
    for (const char *numec : {"F1", "G1", "G2"})
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE), QStringLiteral("10000")) << numec;
    // The cell shows 57 s as the retained time above the 60 s ridden, 3 s less. The members still
    // hold 10000, so the reduction is worked out for display and ranking data stays as typed.
    EXPECT_EQ(text(QStringLiteral("Rouge"), TFormVttEquipeInput::COL_VTT_PERFORMANCE),
              QStringLiteral("Retenu : 57 sec 00 ct\r\nRéalisé : 1 min 00 sec 00 ct"));
    // G3 is not among the red team's members and must receive nothing from its row.
    EXPECT_TRUE(stored(QStringLiteral("G3"), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE).isEmpty());

    // an empty text clears the time; a text that is no number is refused with its message
    dialogs.messages.clear();
    EXPECT_FALSE(form->setCellValue(row(QStringLiteral("Rouge")), TFormVttEquipeInput::COL_VTT_PERFORMANCE,
                                    QStringLiteral("x")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE), QStringLiteral("10000"));
    // only the place, order and time columns take a value
    for (int column : {int(TFormVttEquipeInput::COL_VTT_DOSSARD), int(TFormVttEquipeInput::COL_VTT_EQUIPE),
                       int(TFormVttEquipeInput::COL_VTT_REFRENCE)})
        EXPECT_FALSE(form->setCellValue(row(QStringLiteral("Bleue")), column, QStringLiteral("10000"))) << column;
    // The blue team has had no time so far, so an empty result here shows that none of the refused
    // columns wrote one by mistake.
    EXPECT_TRUE(stored(QStringLiteral("B1"), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE).isEmpty());
    ASSERT_TRUE(
        form->setCellValue(row(QStringLiteral("Rouge")), TFormVttEquipeInput::COL_VTT_PERFORMANCE, QStringLiteral("")));
    EXPECT_TRUE(text(QStringLiteral("Rouge"), TFormVttEquipeInput::COL_VTT_PERFORMANCE).isEmpty());
}

// Drives the cell editor with a real Return key press, which has to store the value and open the
// same column one row below.
TEST_F(VttEquipeInputTest, EnterStoresAndOpensTheNextRowAndOtherColumnsTakeNoEditor)
{
    selectionner();
    PVirtualNode premiere = form->vstListe->GetFirst();
    PVirtualNode seconde = form->vstListe->GetNext(premiere);
    // Kept just to name the team if the check fails; the test takes whichever row comes first.
    const QString equipe = TVirtualStringTree::GetNodeData<recNodeVttEquipe>(premiere)->equipe_nom;
    form->editNode(premiere, TFormVttEquipeInput::COL_VTT_PERFORMANCE);
    // The cast gives null when no editor, or one of another kind, was opened; that is why the link
    // and its line edit are both checked before typing.
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
    ASSERT_TRUE(link && link->edit());
    link->edit()->setText(QStringLiteral("10000"));
    QTest::keyClick(link->edit(), Qt::Key_Return);
    EXPECT_EQ(TVirtualStringTree::GetNodeData<recNodeVttEquipe>(premiere)->saisie, 10000) << qPrintable(equipe);
    ASSERT_TRUE(form->vstListe->IsEditing());
    EXPECT_EQ(form->vstListe->EditingNode(), seconde);
    EXPECT_EQ(form->vstListe->EditingColumn(), int(TFormVttEquipeInput::COL_VTT_PERFORMANCE));
    // The editor opened by Return is closed first. Otherwise the last check could not tell it from
    // one opened on the town column.
    form->vstListe->CancelEditNode();

    form->editNode(premiere, TFormVttEquipeInput::COL_VTT_VILLE);
    EXPECT_FALSE(form->vstListe->IsEditing());
}

// With 1 min against 2 min the red team is first and the blue one second. A state on the red team
// moves the blue one up, and clearing the state brings the first order back.
TEST_F(VttEquipeInputTest, AStateTakesTheTeamOutOfThePlaces)
{
    selectionner();
    for (auto [equipe, temps] : {std::pair{"Rouge", "10000"}, {"Bleue", "20000"}})
        ASSERT_TRUE(form->setCellValue(row(QLatin1String(equipe)), TFormVttEquipeInput::COL_VTT_PERFORMANCE,
                                       QLatin1String(temps)));
    EXPECT_EQ(TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QStringLiteral("Bleue")))->place, 2);

    // setEtat takes no row: it works on the focused one, so the focus has to be set beforehand.
    // The later setEtat(0) relies on the same focus.
    form->vstListe->SetFocusedNode(row(QStringLiteral("Rouge")));
    form->setEtat(6);
    for (const char *numec : {"F1", "G1", "G2"})
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_COMMON_ETAT), QStringLiteral("6")) << numec;
    // Looked up again by name after the state was set, so the check does not depend on the row
    // having kept its position.
    const recNodeVttEquipe &rouge = *TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QStringLiteral("Rouge")));
    EXPECT_EQ(rouge.place, 0);
    EXPECT_EQ(rouge.saisie, 10000) << "the typed time stays";
    EXPECT_EQ(TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QStringLiteral("Bleue")))->place, 1);
    EXPECT_EQ(text(QStringLiteral("Rouge"), TFormVttEquipeInput::COL_VTT_PLACE),
              QStringLiteral("Tenue non règlementaire"));

    // No time is typed again. The red team gets first place back because its 10000 was kept while
    // the state was on.
    form->setEtat(0);
    EXPECT_EQ(TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QStringLiteral("Rouge")))->place, 1);
}

// Checks both that the orders are stored for the members and that the rows show them without a new
// selection.
TEST_F(VttEquipeInputTest, OrdersReachTheRowsAndTheTeamNameOpensItsMembers)
{
    selectionner();
    // The steps answer the modal dialogs in the order they open: first the sort mode, then the
    // current event or all of them. A count of 0 remaining afterwards shows that both dialogs did
    // come.
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormSelectSortPassage>(w);
                            f->rbtnAlphabetique->setChecked(true);
                            f->btnSelectionner->click();
                        },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormCurrentOrAll>(w);
                            f->rbtnCurrent->setChecked(true);
                            f->btnSelectionner->click();
                        }});
    form->affecterOrdres();
    EXPECT_EQ(script.remaining(), 0);
    QList<int> ordres;
    for (const char *equipe : {"Bleue", "Rouge"})
        ordres << TVirtualStringTree::GetNodeData<recNodeVttEquipe>(row(QLatin1String(equipe)))->ordre_de_passage;
    // Alphabetical order puts Bleue at 1 and Rouge at 2, and F1, a member of the red team,
    // therefore holds 2.
    EXPECT_EQ(ordres, QList<int>({1, 2}));
    // the row shows what its members hold
    EXPECT_EQ(stored(QStringLiteral("F1"), TYPE_RESULTAT_VTT_EQUIPE_PASSAGE), QStringLiteral("2"));

    ModalScript membres({[](QWidget *w) { static_cast<TFormBase *>(modalWindow<TFormMembresEquipe>(w))->close(); }});
    form->vstListe->OnNodeDblClick(form->vstListe, row(QStringLiteral("Rouge")), TFormVttEquipeInput::COL_VTT_EQUIPE);
    EXPECT_EQ(membres.remaining(), 0);
}

TEST_F(VttEquipeInputTest, CancellingEveryOrderAsksFirst)
{
    dialogs.messages.clear();
    // The answer has to be queued before the call, as the question is put and answered inside
    // annulerOrdres. No competition is selected here, so the question must come without one.
    dialogs.answers = {mrNo};
    form->annulerOrdres();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("Souhaitez-vous annuler TOUS les ordres de passage ?"));
}

// Triggers the menu entry itself and then looks at the data module: the report it loaded and the
// records it was given, one for each of the two teams.
TEST_F(VttEquipeInputTest, ThePrintsGoToTheTeamModule)
{
    auProgramme();
    installShippedReports();
    selectionner();
    ASSERT_FALSE(form->btnPrint->isHidden());
    // A single step is enough, since this print asks just whether to take the current event or
    // all.
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormCurrentOrAll>(w);
        f->rbtnCurrent->setChecked(true);
        f->btnSelectionner->click();
    }});
    form->mnuImprimerSaisie->trigger();
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_TRUE(form->dataModule);
    EXPECT_TRUE(form->dataModule->report.fileName().endsWith(QStringLiteral("vtt_equipe_feuille_saisie.fr3")));
    EXPECT_EQ(form->dataModule->ClientDataSetData.recordCount(), 2);
    // The preview stays open after the menu action returns, so it is closed here and does not
    // reach into the next test. The list is a copy, which allows closing windows while going
    // through it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
}

} // namespace
