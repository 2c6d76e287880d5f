// The planned-programme windows on a real database: times typed in the grid
// and stored (refused when they are no time of day, the editor left on the
// cell and the other cell kept), Enter moving to the next
// cell, the moments added, checked and deleted, and the team window's own
// column and input sheet.

#include "core/uDialogService.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/VttDatabase.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/fVttProgrammePrevisionnel.h"
#include "sports/mountainbike/rules/VttEquipeDatabase.h"
#include "support/GridTyping.h"
#include "support/ModalScript.h"
#include "ui/cEditors.h"
#include "ui/uMessageDlgTools.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TForm = TFormVttIndividuelProgrammePrevisionnel;

// Closes the print previews still open as top-level windows, then runs the queued events so that
// the closing is dealt with before the caller goes on. The list of windows is a copy, so closing
// one does not disturb the loop.
void fermerApercus()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// Each test gets its own form, filled from the database and shown. The tests work on the single
// row of its list through first() and row(), and compare what the grid shows with what stored()
// reads back from the database.
class VttProgrammeWindowTest : public VttDatabaseTest {
protected:
    std::unique_ptr<TForm> form;

    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        // Both parameters are set before the form is built and filled. With them at 0 the list has
        // one row, the Trial, and first() and row() count on that row being there.
        parametre("VTT_INDIVIDUEL_DENIVELE_ENABLED", 0);
        parametre("VTT_INDIVIDUEL_CROSS_ENABLED", 0);
        form = TFormBase::createForm<TForm>();
        form->fillData();
        form->show();
        // Drops whatever was said while the form opened, so that a test counting messages sees its
        // own only.
        dialogs.messages.clear();
    }
    void TearDown() override
    {
        // The form goes first, then the previews, and the base fixture last, so no window is left
        // when the base fixture ends.
        form.reset();
        fermerApercus();
        VttDatabaseTest::TearDown();
    }
    PVirtualNode first() const { return form->vstListe->GetFirst(); }
    // Gives the row's own data, not a copy: a test can change it in place, as the one that sets
    // the day to 9 does. The node is not checked, so the list must not be empty.
    recVttIndividuelProgPrev &row() const
    {
        return *TVirtualStringTree::GetNodeData<recVttIndividuelProgPrev>(first());
    }
    // The item's times as stored, "hh:mm-hh:mm".
    static QString stored()
    {
        // A new object is loaded at each call, so the result comes from the database and not from
        // what the form holds in memory. The item is looked up for day 1 whatever the grid's row
        // says.
        const auto p = TVttIndividuelProgrammePrevisionnel::create();
        const auto *e = p->getEpreuve(C, E, 1, te_trial);
        if (!e)
            return QStringLiteral("none");
        // Minutes are padded to two digits but hours are not: 9 h 5 gives "9:05", where the grid's
        // cell would show "09:05". Expected values must be written accordingly.
        return QStringLiteral("%1:%2-%3:%4")
            .arg(e->horaires.debut.heure)
            .arg(e->horaires.debut.minute, 2, 10, QLatin1Char('0'))
            .arg(e->horaires.fin.heure)
            .arg(e->horaires.fin.minute, 2, 10, QLatin1Char('0'));
    }
    // Null when no edit link is set or when it is of another type. Call it again after a move to
    // another cell, because each cell may have its own editor.
    QLineEdit *editeur() const
    {
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        return link ? link->edit() : nullptr;
    }
};

TEST_F(VttProgrammeWindowTest, TypedTimesAreStoredOnlyWhenTheyAreATimeOfDay)
{
    ASSERT_EQ(form->vstListe->TotalCount(), 1);
    EXPECT_EQ(TForm::cellText(row(), TForm::COL_MODE), QStringLiteral("Trial"));
    EXPECT_TRUE(TForm::cellText(row(), TForm::COL_DESCRIPTION)
                    .startsWith(QStringLiteral("Benjamins - VTT\nJournée 1 - 14/05/2025")));
    const QString avant = stored();
    // Bare digits are split from the right, the last two being the minutes: "930" is 9 and 30, "7"
    // is 0 and 07. After a separator the minutes need two digits, so "12:5" is refused, though
    // "14h" may leave them out. "1O:30" holds the letter O, not a zero. The third field is the
    // reason quoted in the message, given for refused texts only.
    const struct {
        const char *texte;
        const char *debut; // stored start, nullptr when refused
        const char *pourquoi = nullptr;
    } cas[] = {{"1545", "15:45"},
               {"930", "9:30"},
               {"7", "0:07"},
               {"9:30", "9:30"},
               {" 10 h 15 ", "10:15"},
               {"14h", "14:00"},
               {"8.45", "8:45"},
               {"9h05", "9:05"},
               {"2575", nullptr, "se lirait 25 h 75 : les heures vont de 0 à 23"},
               {"2400", nullptr, "se lirait 24 h 00 : les heures vont de 0 à 23"},
               {"975", nullptr, "se lirait 9 h 75 : les minutes vont de 00 à 59"},
               {"x", nullptr, "n'est pas un horaire"},
               {"", nullptr, "n'est pas un horaire : rien n'est tapé"},
               {"12345", nullptr, "n'est pas un horaire"},
               {"1O:30", nullptr, "n'est pas un horaire"},
               {"12:5", nullptr, "n'est pas un horaire"}};
    // Carries the last accepted value from one case to the next, so a refused text is checked
    // against the value just before it and not against the first one.
    QString attendu = avant;
    for (const auto &c : cas) {
        dialogs.messages.clear();
        // The two steps of an edit, called by hand: setCellValue reads the text into the row,
        // vstListeEdited writes the row to the database. The second is called even after a
        // refusal, to show that it then stores nothing new.
        const bool ok = form->setCellValue(first(), TForm::COL_DEBUT, QString::fromLatin1(c.texte));
        form->vstListeEdited(first(), TForm::COL_DEBUT);
        EXPECT_EQ(ok, c.debut != nullptr) << c.texte;
        if (c.debut) {
            // Replaces what comes before the hyphen and keeps the end: "9:30" over "15:45-17:00"
            // would give "9:30-17:00".
            attendu = QString::fromLatin1(c.debut) + attendu.mid(attendu.indexOf(QLatin1Char('-')));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << c.texte;
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1) << c.texte;
            // The message quotes the text without its outer spaces. Both arguments go in one arg()
            // call, so a text holding a place marker would not be filled in a second time.
            EXPECT_EQ(dialogs.messages.first(),
                      QStringLiteral("Valeur refusée : « %1 » %2. Tapez un horaire de 0:00 à 23:59, par exemple "
                                     "9:30, 9h30 ou 930 (0 pour aucun horaire).")
                          .arg(QString::fromLatin1(c.texte).trimmed(), QString::fromUtf8(c.pourquoi)));
        }
        EXPECT_EQ(stored(), attendu) << c.texte;
    }
    // 0:00 is a stored time that reads as none
    ASSERT_TRUE(form->setCellValue(first(), TForm::COL_FIN, QStringLiteral("0")));
    form->vstListeEdited(first(), TForm::COL_FIN);
    EXPECT_EQ(TForm::cellText(row(), TForm::COL_FIN), QStringLiteral("AUCUN HORAIRE"));
    EXPECT_TRUE(stored().endsWith(QStringLiteral("-0:00")));
    // The last accepted start was "9h05". The editor offers it as bare digits, which read back as
    // the same time if they are typed again.
    EXPECT_EQ(TForm::editText(row(), TForm::COL_DEBUT), QStringLiteral("905"));
}

// A time that is none is refused in the cell's editor, which stays on it: the row's start and end are kept, in the
// grid and the store, until the correction, which changes the start alone.
TEST_F(VttProgrammeWindowTest, ATimeThatIsNoneIsRefusedOnItsCell)
{
    // Known times are stored first, 9:00 to 10:00, so that a refusal which altered either cell
    // would show.
    ASSERT_TRUE(typeInCell(form->vstListe, first(), TForm::COL_DEBUT, QStringLiteral("900")));
    ASSERT_TRUE(typeInCell(form->vstListe, first(), TForm::COL_FIN, QStringLiteral("1000")));
    // Pairs what the cell shows with what the database holds, for each of the two times. The start
    // reads "09:00|9:00" at first, and a difference between grid and store would show in the same
    // text.
    const auto etat = [this] {
        const QString s = stored();
        return TEtatLignes{
            {QStringLiteral("début"), TForm::cellText(row(), TForm::COL_DEBUT) + u'|' + s.section(u'-', 0, 0)},
            {QStringLiteral("fin"), TForm::cellText(row(), TForm::COL_FIN) + u'|' + s.section(u'-', 1, 1)}};
    };
    // Two refused texts, each with a part of its message, then the correction. The label names the
    // one entry of etat allowed to change, and the last argument is its new value.
    refuseesPuisCorrigee(dialogs, form->vstListe, first(), TForm::COL_DEBUT,
                         {{QStringLiteral("9h3O"), QStringLiteral("n'est pas un horaire")},
                          {QStringLiteral("2575"), QStringLiteral("les heures vont de 0 à 23")}},
                         QStringLiteral("9h30"), etat, QStringLiteral("début"), QStringLiteral("09:30|9:30"));
}

// The refusal's box, a real one over the window, is no leaving of the list: once it is closed, the editor is on the
// refused cell with the text selected. The focus going elsewhere in the window still drops the edit.
TEST_F(VttProgrammeWindowTest, TheRefusalsBoxLeavesTheEditorOnItsCell)
{
    TMessageDlgService boites;
    // The service that records messages is replaced by the one that opens real boxes, since the
    // point here is the focus moving to a box and back.
    setDialogService(&boites);
    // Qt reports no focus widget while the application has no active window, so the focus checks
    // below need this.
    QApplication::setActiveWindow(form.get());
    const QString avant = stored();
    form->editFirstListNode(form->vstListe, first(), TForm::COL_DEBUT);
    QLineEdit *boite = editeur();
    ASSERT_TRUE(boite);
    ASSERT_EQ(QApplication::focusWidget(), boite);
    boite->setText(QStringLiteral("25:75"));
    QString message;
    // The script must be ready before the key is pressed: the box is modal, and keyClick returns
    // only once it has been closed.
    ModalScript ok({[&message](QWidget *w) {
        auto *box = modalWindow<QMessageBox>(w);
        ASSERT_TRUE(box);
        message = box->text();
        box->defaultButton()->click();
    }});
    QTest::keyClick(boite, Qt::Key_Return);
    // The recording service comes back before boites, a local object, goes out of scope.
    setDialogService(&dialogs);
    // Nothing left in the script proves that the box did open and was answered.
    EXPECT_EQ(ok.remaining(), 0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Valeur refusée : « 25:75 » se lirait 25 h 75")))
        << message.toStdString();
    ASSERT_TRUE(form->vstListe->IsEditing());
    EXPECT_EQ(form->vstListe->EditingNode(), first());
    EXPECT_EQ(form->vstListe->EditingColumn(), int(TForm::COL_DEBUT));
    // The same editor is still there, not a new one opened with the old value. Its text is
    // selected, so typing replaces it.
    EXPECT_EQ(editeur(), boite);
    EXPECT_EQ(boite->selectedText(), QStringLiteral("25:75"));
    EXPECT_EQ(stored(), avant);

    // the window active again (the platform of the tests leaves that to the window system): the box has the focus
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(QApplication::focusWidget(), boite);
    form->btnClose->setFocus();
    EXPECT_FALSE(form->vstListe->IsEditing()) << "the focus elsewhere in the window ends the edit";
    EXPECT_EQ(stored(), avant);
}

TEST_F(VttProgrammeWindowTest, EnterOpensTheEndAndTheMouseOnlyStores)
{
    form->editFirstListNode(form->vstListe, first(), TForm::COL_DEBUT);
    ASSERT_TRUE(editeur());
    editeur()->setText(QStringLiteral("1545"));
    // Enter stores the start and opens the end of the same row, so the next call to editeur()
    // gives the editor of the end.
    QTest::keyClick(editeur(), Qt::Key_Return);
    EXPECT_TRUE(stored().startsWith(QStringLiteral("15:45-")));
    ASSERT_TRUE(form->vstListe->IsEditing());
    EXPECT_EQ(form->vstListe->EditingNode(), first());
    EXPECT_EQ(form->vstListe->EditingColumn(), int(TForm::COL_FIN));

    // ended without Enter: stored, no further editor
    editeur()->setText(QStringLiteral("1700"));
    form->vstListe->EndEditNode();
    EXPECT_EQ(stored(), QStringLiteral("15:45-17:00"));
    EXPECT_FALSE(form->vstListe->IsEditing());

    // only the two time columns open an editor
    form->editFirstListNode(form->vstListe, first(), TForm::COL_DESCRIPTION);
    EXPECT_FALSE(form->vstListe->IsEditing());
}

TEST_F(VttProgrammeWindowTest, ARowWithoutItemSaysSo)
{
    // No item exists for day 9. The text itself is a valid time, so setCellValue accepts it and
    // the lookup fails only when the row is to be stored.
    row().journee.numero = 9;
    ASSERT_TRUE(form->setCellValue(first(), TForm::COL_DEBUT, QStringLiteral("1000")));
    form->vstListeEdited(first(), TForm::COL_DEBUT);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("Aucune épreuve trouvée pour renseigner l'horaire !"));
    EXPECT_FALSE(stored().startsWith(QStringLiteral("10:00")));

    // a store the database refuses is told
    row().journee.numero = 1;
    // The exception must exist before the trigger that raises it. From here on any insert or
    // update of JOURNEES_PARAMETRES fails.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR JOURNEES_PARAMETRES BEFORE INSERT OR UPDATE AS BEGIN"
                                      " EXCEPTION E_REFUS; END"));
    dialogs.messages.clear();
    // The row still holds the 10:00 typed above, so storing it again is enough to meet the
    // trigger.
    form->vstListeEdited(first(), TForm::COL_DEBUT);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Une erreur est survenue pendant l'enregistrement des horaires !"));
    EXPECT_FALSE(stored().startsWith(QStringLiteral("10:00")));
}

TEST_F(VttProgrammeWindowTest, MomentsAreCheckedAddedAndDeletedOnConfirmation)
{
    auto *f = form->frameMoments;
    const struct {
        // Start, minutes added, expected end. 10:50 plus 15 passes the hour and gives 11:05, while
        // 10:40 plus 15 stays within it at 10:55.
        int heure, minute, plus, finHeure, finMinute;
    } cas[] = {{10, 50, 15, 11, 5}, {10, 40, 15, 10, 55}, {10, 40, 30, 11, 10}, {9, 0, 30, 9, 30}};
    for (const auto &c : cas) {
        f->UpDownStartH->setValue(c.heure);
        f->UpDownStartM->setValue(c.minute);
        (c.plus == 15 ? f->btn15Min : f->btn30Min)->click();
        EXPECT_EQ(f->UpDownEndH->value(), c.finHeure) << c.heure << ":" << c.minute << "+" << c.plus;
        EXPECT_EQ(f->UpDownEndM->value(), c.finMinute) << c.heure << ":" << c.minute << "+" << c.plus;
    }

    EXPECT_EQ(f->date(), TDateTime::fromDate(QDate(2025, 5, 14))) << "the championship's first day";
    // A description of spaces alone counts as empty. With the date missing too, both faults are
    // told in one message, and nothing is added to the list or the database.
    f->EditMoments->setText(QStringLiteral("   "));
    f->setDate(TDateTime());
    f->btnAddMoment->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Une description est obligatoire !\nUne date est obligatoire !"));
    EXPECT_EQ(f->vstListeMoments->TotalCount(), 0);
    EXPECT_EQ(TVttIndividuelProgrammePrevisionnel::create()->moments.count(), 0);

    // a row the database refuses: told, no row, the text kept
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger refuses this one description only, so that "Briefing" can be added further on
    // with the trigger still in place.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR PPREVISIONNELS_MOMENTS BEFORE INSERT AS BEGIN"
                                      " IF (NEW.DESCRIPTION = 'Refusé') THEN EXCEPTION E_REFUS; END"));
    f->setDate(TDateTime::fromDate(QDate(2025, 5, 14)));
    f->EditMoments->setText(QStringLiteral("Refusé"));
    dialogs.messages.clear();
    f->btnAddMoment->click();
    EXPECT_EQ(dialogs.messages, QStringList({QStringLiteral("Erreur pendant l'ajout du moment !")}));
    EXPECT_EQ(f->vstListeMoments->TotalCount(), 0);
    EXPECT_EQ(f->EditMoments->text(), QStringLiteral("Refusé"));
    EXPECT_EQ(TVttIndividuelProgrammePrevisionnel::create()->moments.count(), 0);

    f->EditMoments->setText(QStringLiteral("Briefing"));
    f->UpDownStartH->setValue(9);
    f->UpDownStartM->setValue(5);
    f->btnAddMoment->click();
    ASSERT_EQ(f->vstListeMoments->TotalCount(), 1);
    const auto *m = TVirtualStringTree::GetNodeData<recVttIndividuelProgPrevMoment>(f->vstListeMoments->GetFirst());
    EXPECT_EQ(TFrameVttIndividuelProgrammePrevisionnelMoments::cellText(*m, 0), QStringLiteral("14/05/2025"));
    EXPECT_EQ(TFrameVttIndividuelProgrammePrevisionnelMoments::cellText(*m, 1), QStringLiteral("9:05"));
    EXPECT_EQ(TVttIndividuelProgrammePrevisionnel::create()->moments.count(), 1);

    // The deletion acts on the focused row, so one must be focused before the menu is called.
    f->vstListeMoments->SetFocusedNode(f->vstListeMoments->GetFirst());
    dialogs.messages.clear();
    // The answers are used in order: the first call is told no and keeps the moment, the second is
    // told yes and removes it from both list and database.
    dialogs.answers = {mrNo, mrYes};
    f->MnuSupprimerClick();
    EXPECT_EQ(f->vstListeMoments->TotalCount(), 1);
    f->MnuSupprimerClick();
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("Confirmez-vous la suppression du moment ?")));
    EXPECT_EQ(f->vstListeMoments->TotalCount(), 0);
    EXPECT_EQ(TVttIndividuelProgrammePrevisionnel::create()->moments.count(), 0);
}

class VttEquipeProgrammeWindowTest : public VttEquipeDatabaseTest {};

TEST_F(VttEquipeProgrammeWindowTest, TheTeamWindowHidesTheKindAndPrintsTheTeamSheet)
{
    installShippedReports();
    // Must come before fillData, as the rows are read from the programme: the event of
    // competitions 12 and 13 gives the two rows expected below.
    auProgramme();
    auto form = TFormBase::createForm<TFormVttEquipeProgrammePrevisionnel>();
    form->fillData();
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - VTT par équipes - Programme prévisionnel")));
    EXPECT_FALSE(form->vstListe->ColumnVisible(TForm::COL_MODE));
    ASSERT_EQ(form->vstListe->TotalCount(), 2); // one item per competition's day
    TDataModulePrintVttEquipe *printed = nullptr;
    // Replaces the form's way of making the print module, so that the test can look at the one
    // used. Ownership goes to the form with the returned pointer, and printed only watches it.
    form->equipeModuleFactory = [&printed] {
        auto m = std::make_unique<TDataModulePrintVttEquipe>();
        printed = m.get();
        return m;
    };
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    form->MnuPrintFeuilleSaisie->trigger();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->report.fileName().endsWith(QStringLiteral("vtt_equipe_feuille_saisie.fr3")));
    EXPECT_GT(printed->ClientDataSetData.recordCount(), 0);
    // Last, because printed must not be read once the form that received the module is gone. The
    // previews are closed here since this fixture has no TearDown of its own to do it.
    form.reset();
    fermerApercus();
}

} // namespace
