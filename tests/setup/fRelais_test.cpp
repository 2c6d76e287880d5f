// The relay windows offscreen: the sub-championship picker's modes, the
// relays window's answers in selection mode and its colour mark, and the leg
// order typed in place in the relay members window, one row after the other,
// a text that is no position refused on its row.

#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uDialogService.h"
#include "setup/ParticipantsDates.h"
#include "setup/fParticipants.h"
#include "setup/fRelais.h"
#include "setup/fRelaisMembres.h"
#include "setup/fSousChampionnat.h"
#include "sports/athletics/rules/rgAthlePleinAirKindSetup.h"
#include "support/GridTyping.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for the relay windows. The relay data is built on demand by relais() and not in a SetUp,
// because the picker test works on other championships.
class FormRelaisTest : public TInscriptionsTest {
protected:
    // Identifiers of the two relays, 0 until relais() has run.
    int r1 = 0, r2 = 0;
    // Creates one relay competition with two relays. Students A, B and C all join the first relay,
    // and the second one stays without members. No leg position is given here, so the tests type
    // their own.
    void relais()
    {
        championnat(cs_AthlePleinAir_BM);
        epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
        r1 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        r2 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 2"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        for (const char *n : {"A", "B", "C"}) {
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
            inscrire(QLatin1String(n), 1, 11, 1, EMPTY_INT_ID, r1);
        }
    }
    // The members window of relay 1, shown.
    std::unique_ptr<TFormRelaisMembres> membres(bool bLectureSeule)
    {
        auto form = TFormBase::createForm<TFormRelaisMembres>();
        // init chooses the relay and the mode, then FormShow is called by hand so that the opening
        // code runs without a modal loop. The last argument makes the window read-only.
        form->init(1, 11, EMPTY_INT_ID, r1, EMPTY_INT_ID, QStringLiteral("R - ASA 1"), QStringLiteral("Relais BG"),
                   QStringLiteral("4x60m"), bLectureSeule);
        form->FormShow();
        return form;
    }
};

// Compares an optional choice, a mandatory one and a mandatory one on an empty list. The buttons,
// the message and the right to close all depend on these modes.
TEST_F(FormRelaisTest, SubChampionshipPickerModes)
{
    championnat(cs_AthlePleinAir_CJ);
    auto form = TFormBase::createForm<TFormSousChampionnat>();
    form->init(SS_CHP_ATHLE_PLEIN_AIR_CHALLENGE, CLEAR_INT_ID, false, QString());
    EXPECT_EQ(form->vstListe->TotalCount(), 2);
    EXPECT_FALSE(form->btnAucun->isHidden());
    EXPECT_FALSE(form->btnFermer->isHidden());
    EXPECT_TRUE(form->lblMessage->isHidden());
    // "None" is answered with EMPTY_INT_ID here, unlike the relays window, where the same button
    // gives CLEAR_INT_ID. The modal result is passed on unchanged, so the caller can still
    // recognise the button.
    EXPECT_EQ(form->answer(mrIgnore).id, EMPTY_INT_ID);
    EXPECT_EQ(form->answer(mrIgnore).modal, mrIgnore);

    auto mandatory = TFormBase::createForm<TFormSousChampionnat>();
    // The third argument makes the choice mandatory: both ways out without a choice are hidden.
    // The text given last is shown as the message, whereas the empty text above left the label
    // hidden.
    mandatory->init(EMPTY_INT_ID, CLEAR_INT_ID, true, QStringLiteral("Choisissez"));
    EXPECT_TRUE(mandatory->btnAucun->isHidden());
    EXPECT_TRUE(mandatory->btnFermer->isHidden());
    EXPECT_FALSE(mandatory->lblMessage->isHidden());
    // Closing is refused as long as there is something to choose and no row has the focus.
    // Focusing the first row is enough to allow it.
    EXPECT_FALSE(mandatory->CanCancelForm()) << "rows and none focused";
    mandatory->vstListe->SetFocusedNode(mandatory->vstListe->GetFirst());
    EXPECT_TRUE(mandatory->CanCancelForm());
    EXPECT_GT(mandatory->answer(mrCancel).id, 0) << "the focused row even when closed otherwise";

    // The championship is changed so that the picker finds no row. A mandatory choice would
    // otherwise lock the user in a window where nothing can be chosen.
    championnat(cs_AthleIndoor);
    auto empty = TFormBase::createForm<TFormSousChampionnat>();
    empty->init(EMPTY_INT_ID, CLEAR_INT_ID, true, QString());
    EXPECT_TRUE(empty->CanCancelForm()) << "an empty list can always be closed";
    EXPECT_EQ(empty->answer(mrCancel).id, EMPTY_INT_ID);
}

// Goes through the relays window in selection mode: the answer given for each button, the filter,
// then a relay created from an association and a number.
TEST_F(FormRelaisTest, RelaysWindowSelectionAnswersAndMark)
{
    relais();
    auto form = TFormBase::createForm<TFormRelais>();
    form->init(1, 11, QStringLiteral("Relais BG"), QStringLiteral("4x60m"), true);
    EXPECT_EQ(form->lblTitre->text(), QStringLiteral("Relais BG - 4x60m"));
    EXPECT_EQ(form->vstListe->TotalCount(), 2);
    EXPECT_FALSE(form->btnAucun->isHidden());
    // Two identifiers keep two answers apart: CLEAR_INT_ID when "none" was chosen, EMPTY_INT_ID
    // when the window was cancelled. A caller that mixed them up would take a cancelled window for
    // a choice.
    const rRelaisResult aucun = form->answer(mrIgnore);
    EXPECT_EQ(aucun.id, CLEAR_INT_ID);
    EXPECT_EQ(aucun.nom, EMPTY_VALUE);
    EXPECT_EQ(form->answer(mrCancel).id, EMPTY_INT_ID);
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    EXPECT_GT(form->answer(mrOk).id, 0);

    // The filter ignores case: "asa 2" finds "R - ASA 2" and leaves out "R - ASA 1".
    form->EditFilter->setText(QStringLiteral("asa 2"));
    int visible = 0;
    // Filtered rows stay in the tree and are hidden, so the loop asks each node whether it is
    // visible instead of using TotalCount.
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        visible += form->vstListe->IsVisible(n) ? 1 : 0;
    EXPECT_EQ(visible, 1);

    form->InitAssociationRelais(QStringLiteral("AS1"), QStringLiteral("ASA"));
    EXPECT_EQ(form->btnAssociation->text(), QStringLiteral("ASA"));
    // The name is made of the relay prefix, the label of the association and the number: "R - ",
    // "ASA" and 3 give "R - ASA 3".
    form->edtNumero->setValue(3);
    form->btnAjouter->click();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RELAIS WHERE NOM = 'R - ASA 3'")), QStringList{"1"});
}

// Types one leg, then closes the same relay read-only and in editing mode. The order matters,
// since the windows share the database and the last answer deletes the result.
TEST_F(FormRelaisTest, LegTypedThenEnterOpensTheNextRow)
{
    relais();
    auto form = membres(false);
    ASSERT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_FALSE(form->PanelBanner->isHidden());
    PVirtualNode first = form->vstListe->GetFirst();
    // The handler is called directly with column 0, the leg, in place of a real double-click.
    form->vstListe->OnNodeDblClick(form->vstListe, first, 0);
    ASSERT_TRUE(form->vstListe->IsEditing());
    // The cell editor has no name to search for, so it is found as the line edit placed directly
    // in the viewport that is not hidden.
    QLineEdit *box = nullptr;
    for (QLineEdit *e : form->vstListe->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (!e->isHidden())
            box = e;
    ASSERT_TRUE(box);
    box->setText(QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(TVirtualStringTree::GetNodeData<rMembreRelai>(first)->inscription.rang, 2);
    // Return stores the leg and opens the editor of the next row at once.
    EXPECT_EQ(form->vstListe->EditingNode(), form->vstListe->GetNext(first));
    // The editor left open on the second row is cancelled, so the count that follows finds just
    // the leg typed on the first one.
    form->vstListe->CancelEditNode();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE RELAIS_POSITION = 2")),
              QStringList{"1"});

    // read-only: no editor, no adding, and closing an incorrect relay only warns
    auto lecture = membres(true);
    EXPECT_TRUE(lecture->btnAjouterMembres->isHidden());
    lecture->vstListe->OnNodeDblClick(lecture->vstListe, lecture->vstListe->GetFirst(), 0);
    EXPECT_FALSE(lecture->vstListe->IsEditing());
    // The result gives the closing something to lose. It is added after the window was opened, so
    // closing has to look it up by itself.
    resultat(QStringLiteral("A"), 1, 11, 110, 1500);
    // The messages are counted from here because earlier steps may have left some. Closing must
    // add exactly one.
    const int before = int(dialogs.messages.size());
    lecture->closing();
    ASSERT_EQ(dialogs.messages.size(), before + 1);
    EXPECT_TRUE(
        dialogs.messages.last().startsWith(QStringLiteral("Attention: la composition du relais est incorrecte")));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 110")), QStringList{"1"});

    // editing: the question, and the results go only on Yes
    dialogs.answers = {mrNo};
    form->closing();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 110")), QStringList{"1"});
    dialogs.answers = {mrYes};
    form->closing();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT = 110")), QStringList{"0"});
}

// A leg that is no position is refused on its row, every member's leg kept; the correction is that member's alone.
TEST_F(FormRelaisTest, ALegThatIsNoPositionIsRefusedOnItsRow)
{
    relais();
    auto form = membres(false);
    ASSERT_EQ(form->vstListe->TotalCount(), 3);
    // VisibleIndex starts at 0, so the three members get the legs 1, 2 and 3. Each one then has a
    // known position that a refused text could damage.
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        ASSERT_TRUE(typeInCell(form->vstListe, n, 0, QString::number(form->vstListe->VisibleIndex(n) + 1)));
    // Takes a picture of all the members, by numec, as "cell text|stored position", for example
    // "2|2" for the second one. Joining both sides in one string shows at once a cell that differs
    // from the database.
    const auto etat = [&form] {
        TEtatLignes l;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
            const rMembreRelai *m = TVirtualStringTree::GetNodeData<rMembreRelai>(n);
            l[m->numec] = form->vstListe->OnGetText(form->vstListe, n, 0) + QLatin1Char('|') +
                          queryRows(QStringLiteral("SELECT RELAIS_POSITION FROM INSCRIPTIONS_JOURNEES WHERE "
                                                   "FK_INSCRIPTIONS_ID = ?"),
                                    {m->inscription.identifiant})
                              .join(u',');
        }
        return l;
    };
    PVirtualNode second = form->vstListe->GetNext(form->vstListe->GetFirst());
    const QString numec = TVirtualStringTree::GetNodeData<rMembreRelai>(second)->numec;
    // Each text is given with a part of the message expected for it. "3e" must not be read as 3
    // because it starts with a digit, and 100 is the first value above the maximum. The valid 4
    // then has to reach both the cell and the database for this member.
    refuseesPuisCorrigee(
        dialogs, form->vstListe, second, 0,
        {{QStringLiteral("abc"), QStringLiteral("n'est pas un nombre entier")},
         {QStringLiteral("3e"), QStringLiteral("n'est pas un nombre entier")},
         {QStringLiteral("-1"), QStringLiteral("est négatif")},
         {QStringLiteral("100"), QStringLiteral("dépasse 99, le maximum pour le rang dans le relais")}},
        QStringLiteral("4"), etat, numec, QStringLiteral("4|4"));
    // nothing typed clears the position
    ASSERT_TRUE(typeInCell(form->vstListe, second, 0, QString()));
    // An emptied cell reads back as 0 on screen but is stored as NULL, not as position 0.
    EXPECT_EQ(etat().at(numec), QStringLiteral("0|NULL"));
}

// Nothing is selected in the hub, so each menu item must end on its own refusal. That message
// shows that the item is connected to its command, without opening a further window.
TEST_F(FormRelaisTest, HubMenuItemsReachTheCommands)
{
    relais();
    auto hub = TFormBase::createForm<TFormParticipants>();
    // Declared after the window, so it is destroyed before the window whose hub it refers to.
    const TOpenParticipantsHub open(hub->hub.get());
    hub->FormShow();
    hub->MnuGestionRelais->trigger();
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Vous devez sélectionner une compétition/épreuve pour gérer les relais !"));
    hub->MnuListeGestionSousChampionnats->trigger();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Vous devez selectionner une inscription !"));
}

} // namespace
