/*
 * Opens the small dialogs and viewers, answers them as a user would and checks what comes back.
 * The static functions return once their window closes, so a test queues ModalScript steps first;
 * they are used in order, one per window, and a step left over shows that no window came. An
 * answer can also travel beside the return value, in output parameters or in the global
 * igPerimetreAction. The debug log and the log list are created and called directly, without a
 * script. A test that installs a dialog service removes it before its local object goes.
 */
#include "support/ModalScript.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDebugMemo.h"
#include "ui/fDisplayLogs.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"
#include "ui/fInputText.h"
#include "ui/fListBaseTools.h"
#include "ui/fModeImpression.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// ---- Captions

// The small dialogs keep their designed size, yet show their caption whole:
// as wide as its text in bold and room for the title bar's icon and buttons.
TEST(SmallDialogs, AreAsWideAsTheirCaption)
{
    // Factories typed on the common base let one loop build windows of different classes, one at a
    // time.
    const std::function<std::unique_ptr<TFormBase>()> dialogs[] = {
        [] { return TFormBase::createForm<TFormCurrentOrAll>(); },
        [] { return TFormBase::createForm<TFormModeImpression>(); },
        [] { return TFormBase::createForm<TFormInputInteger>(); },
        [] { return TFormBase::createForm<TFormInputText>(); },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<TFormBase> f = make();
        f->show();
        QApplication::processEvents();
        SCOPED_TRACE(f->windowTitle().toStdString());
        EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Arenov - ")));
        QFont bold = f->font();
        bold.setBold(true);
        // The width needed is that of the caption in bold plus 120: a caption of 300 pixels needs
        // a window at least 420 wide.
        EXPECT_GE(f->width(), QFontMetrics(bold).horizontalAdvance(f->windowTitle()) + 120);
        f->hide();
    }
}

// ---- Scope question

TEST(TFormCurrentOrAll, OnlyTheExtraChoiceGiven)
{
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormCurrentOrAll>(w);
        EXPECT_EQ(f->LabelTitle->text(), QStringLiteral("Veuillez sélectionner le périmètre de l'action"));
        EXPECT_EQ(f->rbtnCurrent->text(), QStringLiteral("UNIQUEMENT pour la compétition"));
        EXPECT_EQ(f->rBtnAll->text(), QStringLiteral("Pour TOUTES les compétitions"));
        EXPECT_TRUE(f->rBtnPlus->isVisible());
        EXPECT_EQ(f->rBtnPlus->text(), QStringLiteral("Plus large"));
        EXPECT_TRUE(f->rbtnCurrent->isChecked());
        f->rBtnPlus->setChecked(true);
        f->btnSelectionner->click();
    }});
    // Empty texts leave the title and the two usual choices with their default wording; the extra
    // choice is shown because it is given a text.
    EXPECT_EQ(TFormCurrentOrAll::displayWithPlusEx(QString(), QString(), QStringLiteral("Plus large"), QString(), true),
              pi_plus);
}

TEST(TFormCurrentOrAll, Answers)
{
    // Each case gives whether the dialog can be cancelled, what the user does and the scope
    // answered. Without the right to cancel, closing the frame must still answer something, so the
    // choice checked at that moment counts.
    const struct {
        bool cancelable;
        std::function<void(TFormCurrentOrAll *)> act;
        enumPerimetreAction expected;
    } cases[] = {
        {true, [](TFormCurrentOrAll *f) { f->Button1->click(); }, pi_aucune},
        {true, [](TFormCurrentOrAll *f) { f->close(); }, pi_aucune},
        // under load the window may not have its focus yet: the key then goes to the window itself
        {true,
         [](TFormCurrentOrAll *f) {
             QTest::keyClick(f->focusWidget() ? f->focusWidget() : static_cast<QWidget *>(f), Qt::Key_Escape);
         },
         pi_aucune},
        {true, [](TFormCurrentOrAll *f) { f->btnSelectionner->click(); }, pi_courante},
        {true,
         [](TFormCurrentOrAll *f) {
             f->rBtnAll->setChecked(true);
             f->btnSelectionner->click();
         },
         pi_toutes},
        // not cancellable: closing by the frame answers the checked choice
        {false, [](TFormCurrentOrAll *f) { f->close(); }, pi_courante},
        {false,
         [](TFormCurrentOrAll *f) {
             EXPECT_FALSE(f->Button1->isVisible());
             EXPECT_FALSE(f->rBtnPlus->isVisible());
             f->rBtnAll->setChecked(true);
             f->close();
         },
         pi_toutes},
    };
    for (const auto &c : cases) {
        ModalScript script({[&](QWidget *w) { c.act(modalWindow<TFormCurrentOrAll>(w)); }});
        EXPECT_EQ(TFormCurrentOrAll::displayWith(QStringLiteral("Celle-ci"), QStringLiteral("Toutes"), c.cancelable),
                  c.expected);
    }
}

// ---- Text and integer inputs

TEST(TFormInputText, CancelledAnswersTheDefaultText)
{
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormInputText>(w);
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Texte :"));
        EXPECT_FALSE(f->Label2->isVisible());
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("Départ"));
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        f->Button1->click(); // unchanged: no question
    }});
    // No dialog service is installed here, as an unchanged text must be given up without a
    // question. With input the starting text is also the answer to a cancel, while inputEx takes
    // the two apart.
    EXPECT_EQ(TFormInputText::input(QStringLiteral("Départ"), 20), QStringLiteral("Départ"));
}

TEST(TFormInputText, ChangedTextAsksBeforeCancelling)
{
    TScriptedDialogService dialogs;
    dialogs.answers = {mrNo, mrYes};
    setDialogService(&dialogs);
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormInputText>(w);
        EXPECT_EQ(f->Label2->text(), QStringLiteral("Un commentaire"));
        f->Edit1->setText(QStringLiteral("Autre"));
        f->Button1->click(); // No: stays open
        EXPECT_TRUE(f->isVisible());
        f->Button1->click(); // Yes
    }});
    // The starting text, the text typed and the text for a cancel all differ, "A", "Autre" and
    // "annulé", so the result shows which one is returned.
    EXPECT_EQ(TFormInputText::inputEx(QStringLiteral("Titre"), QStringLiteral("Un commentaire"), QStringLiteral("A"),
                                      QStringLiteral("annulé"), 10),
              QStringLiteral("annulé"));
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Le texte a été modifié. Souhaitez-vous quand même annuler la saisie ?"));
    // dialogs is a local of this test, so the global pointer must be cleared before it goes out of
    // scope.
    setDialogService(nullptr);
}

TEST(TFormInputText, ValidatedByTheButtonOrEnter)
{
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormInputText>(w);
                            f->Edit1->setText(QStringLiteral("0123456789ABC"));
                            // The last argument of input is the greatest length: with 5, the
                            // thirteen characters are cut down to the first five, even when set by
                            // code.
                            EXPECT_EQ(f->Edit1->text(), QStringLiteral("01234"));
                            f->btnEnregistrer->click();
                        },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormInputText>(w);
                            f->Edit1->setText(QStringLiteral("Entrée"));
                            QTest::keyClick(f->Edit1, Qt::Key_Return);
                        }});
    EXPECT_EQ(TFormInputText::input(QString(), 5), QStringLiteral("01234"));
    EXPECT_EQ(TFormInputText::input(QString(), 50), QStringLiteral("Entrée"));
}

TEST(TFormInputInteger, ValidatedOrCancelled)
{
    ModalScript script({[](QWidget *w) {
                            auto *f = modalWindow<TFormInputInteger>(w);
                            EXPECT_EQ(f->Label1->text(), QStringLiteral("Nouvelle place : "));
                            EXPECT_EQ(f->Label2->text(), QStringLiteral("entre 1 et 9"));
                            EXPECT_EQ(f->UpDown2->value(), 4);
                            f->UpDown2->setValue(12); // held to the maximum
                            f->btnEnregistrer->click();
                        },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormInputInteger>(w);
                            f->UpDown2->setValue(2);
                            f->Button1->click();
                        }});
    const recInputIntegerResult validated =
        TFormInputInteger::input(4, 1, 9, QStringLiteral("Nouvelle place : "), QStringLiteral("entre 1 et 9"));
    EXPECT_EQ(validated.modal, mrOk);
    EXPECT_EQ(validated.value, 9);
    // A cancel gives back the starting value 4, not the 2 entered, along with mrCancel; a caller
    // that must tell a cancel from an unchanged value has to look at modal.
    const recInputIntegerResult cancelled = TFormInputInteger::input(4, 1, 9, QString(), QString());
    EXPECT_EQ(cancelled.modal, mrCancel);
    EXPECT_EQ(cancelled.value, 4);
}

TEST(TFormModeImpression, Choices)
{
    // The four steps match the four select calls below in order. The checked option counts only
    // through btnAll: closing the window with it checked still gives mi_None.
    ModalScript script({[](QWidget *w) { modalWindow<TFormModeImpression>(w)->Button1->click(); },
                        [](QWidget *w) { modalWindow<TFormModeImpression>(w)->btnAll->click(); },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormModeImpression>(w);
                            f->rbtnEtablissement->setChecked(true);
                            f->btnAll->click();
                        },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormModeImpression>(w);
                            f->rbtnEtablissement->setChecked(true);
                            f->close();
                        }});
    EXPECT_EQ(TFormModeImpression::select(), mi_None);
    EXPECT_EQ(TFormModeImpression::select(), mi_Global);
    EXPECT_EQ(TFormModeImpression::select(), mi_Association);
    EXPECT_EQ(TFormModeImpression::select(), mi_None);
}

// ---- Scope of a ranking print

TEST(PrintClassementPerimetre, NothingToAsk)
{
    int c = 0, e = 0, t = 0;
    igPerimetreAction = pi_aucune;
    // With -9999 as competition and 0 as round no question is asked: the three outputs become
    // -9999, the event given as 3 included, and the print may go on.
    EXPECT_TRUE(TFormListBaseTools::printClassementPerimetre(-9999, 3, 0, c, e, t));
    EXPECT_EQ(c, -9999);
    EXPECT_EQ(e, -9999);
    EXPECT_EQ(t, -9999);
    EXPECT_EQ(igPerimetreAction, pi_toutes);
}

TEST(PrintClassementPerimetre, RoundThenCompetition)
{
    // Two questions are asked, the round first and then the competition. Keeping the current
    // choice twice returns 5, 7 and 1 as given; taking the wide choice twice returns -9999 three
    // times. In the last case the competition is cancelled after the round was kept: the round
    // output is already 1 while the others are -9999, so the outputs count only when the function
    // returns true.
    const struct {
        std::function<void(TFormCurrentOrAll *)> round;
        std::function<void(TFormCurrentOrAll *)> competition;
        bool answer;
        int compet, epreuve, tour;
        enumPerimetreAction kept;
    } cases[] = {
        {[](TFormCurrentOrAll *f) { f->btnSelectionner->click(); },
         [](TFormCurrentOrAll *f) { f->btnSelectionner->click(); }, true, 5, 7, 1, pi_courante},
        {[](TFormCurrentOrAll *f) {
             f->rBtnAll->setChecked(true);
             f->btnSelectionner->click();
         },
         [](TFormCurrentOrAll *f) {
             f->rBtnAll->setChecked(true);
             f->btnSelectionner->click();
         },
         true, -9999, -9999, -9999, pi_toutes},
        {[](TFormCurrentOrAll *f) { f->btnSelectionner->click(); }, [](TFormCurrentOrAll *f) { f->Button1->click(); },
         false, -9999, -9999, 1, pi_aucune},
    };
    for (const auto &c : cases) {
        ModalScript script({[&](QWidget *w) {
                                auto *f = modalWindow<TFormCurrentOrAll>(w);
                                EXPECT_TRUE(
                                    f->rbtnCurrent->text().startsWith(QStringLiteral("UNIQUEMENT pour le tour \"")));
                                EXPECT_TRUE(f->rbtnCurrent->text().endsWith(QLatin1Char('"')));
                                EXPECT_EQ(f->rBtnAll->text(), QStringLiteral("Pour tous les tours"));
                                c.round(f);
                            },
                            [&](QWidget *w) {
                                auto *f = modalWindow<TFormCurrentOrAll>(w);
                                EXPECT_EQ(f->rbtnCurrent->text(), QStringLiteral("UNIQUEMENT pour la compétition"));
                                c.competition(f);
                            }});
        int compet = 0, epreuve = 0, tour = 0;
        EXPECT_EQ(TFormListBaseTools::printClassementPerimetre(5, 7, 1, compet, epreuve, tour), c.answer);
        EXPECT_EQ(compet, c.compet);
        EXPECT_EQ(epreuve, c.epreuve);
        EXPECT_EQ(tour, c.tour);
        EXPECT_EQ(igPerimetreAction, c.kept);
    }
}

// ---- Memo viewer

TEST(TFormDisplayMemo, EmptyListShowsNothing)
{
    // This step is there to close the window should it open after all, so a failure would not
    // leave the test waiting.
    ModalScript script({[](QWidget *w) { w->close(); }});
    TFormDisplayMemo::display(QStringLiteral("x"), {}, false);
    EXPECT_EQ(script.remaining(), 1);
}

TEST(TFormDisplayMemo, TwoEmptyTabsStillShow)
{
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormDisplayMemo>(w);
        // Two tabs were asked for, so both stay visible with no lines in them, while the third is
        // hidden: unlike the single display, empty lists are no reason to show nothing.
        EXPECT_TRUE(f->PageControl1->isTabVisible(0));
        EXPECT_TRUE(f->PageControl1->isTabVisible(1));
        EXPECT_FALSE(f->PageControl1->isTabVisible(2));
        EXPECT_EQ(f->PageControl1->tabText(1), QStringLiteral("Deux"));
        // says what opens the text here, not a program of another system
        EXPECT_EQ(f->btnAddNumec->text(), QStringLiteral("Ouvrir dans l'éditeur de texte..."));
        f->btnClose->click();
    }});
    TFormDisplayMemo::displayDouble(QStringLiteral("x"), {}, {}, QStringLiteral("Un"), QStringLiteral("Deux"));
    EXPECT_EQ(script.remaining(), 0);
}

TEST(TFormDisplayMemo, SavesTheLinesOfTheTabShown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memo.txt"));
    bool saved = false;
    ModalScript script({[&](QWidget *w) {
        auto *f = modalWindow<TFormDisplayMemo>(w);
        // The tab to show is given counted from 1, here 3, and becomes index 2 in the tab control.
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_TRUE(f->proposedSaveFileName().endsWith(QStringLiteral("calcul_display_memo.txt")));
        EXPECT_TRUE(f->proposedSaveFileName().startsWith(GetCommonAppDataDirectoryLogs()));
        // The save is made inside the step, the one place where the test has the form in hand; its
        // result goes to a local checked after the call.
        saved = f->saveCurrentLinesTo(path);
        f->btnClose->click();
    }});
    TFormDisplayMemo::displayTriple(QStringLiteral("calcul"), {QStringLiteral("a")}, {QStringLiteral("b")},
                                    {QStringLiteral("Série : élève 1"), QStringLiteral("ligne 2")}, QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("3"), 3, false);
    ASSERT_TRUE(saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // UTF-8 with a line feed after each line, the last one too; the file is read without text
    // mode, so the bytes are compared as written.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Série : élève 1\nligne 2\n"));
}

TEST(TFormDisplayMemo, AFailedSaveSaysSo)
{
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    QTemporaryDir dir;
    auto form = TFormBase::createForm<TFormDisplayMemo>();
    form->setTabs({{QStringLiteral("Informations"), {QStringLiteral("nouveau")}}}, 0);
    // a folder that does not exist, then a folder in place of the file
    EXPECT_FALSE(form->saveCurrentLinesTo(dir.filePath(QStringLiteral("absent/memo.txt"))));
    EXPECT_FALSE(form->saveCurrentLinesTo(dir.path()));
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Impossible d'écrire le fichier ")));
    setDialogService(nullptr);
}

// ---- Debug log

TEST(TFormDebugLog, FilledOnlyInDebugOrDevelopmentMode)
{
    // Starts with the debug and development modes off, so the log window stays empty until the
    // flag is set below.
    resetSession();
    // A trace may come before the window exists; it is dropped, not kept for later, as the single
    // line counted further down shows.
    addDebugMemoLog(QStringLiteral("avant la fenêtre"));
    TFormDebugLog *log = createFormDebugLog();
    EXPECT_EQ(log->Caption(), QStringLiteral("Debug Log"));
    auto sample = TFormBase::createForm<TFormDisplayMemo>(); // traces its creation
    addDebugMemoLog(QStringLiteral("hors mode debug"));
    EXPECT_TRUE(log->Memo1->toPlainText().isEmpty());

    igSession.mode_developpement = true;
    addDebugMemoLog(QStringLiteral("trace"));
    const QStringList lines = log->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1);
    // The time is the real one, so only its form is checked: day, month, year, hour, minute,
    // second, then the text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d : trace$"))
                    .match(lines.first())
                    .hasMatch())
        << lines.first().toStdString();
    log->ClearClick();
    EXPECT_TRUE(log->Memo1->toPlainText().isEmpty());
    // From here on the trace function must no longer write to the window; the next call would
    // otherwise reach a memo that is gone.
    freeFormDebugLog();
    addDebugMemoLog(QStringLiteral("après la fenêtre")); // no window: ignored
    resetSession();
}

// ---- Log list

class LogListTest : public TDatabaseTest {};

// Flattens the list into "date|type|description" texts in the order shown, so one comparison
// covers both the cells and the sort.
QStringList listTexts(TVirtualStringTree *tree)
{
    QStringList out;
    for (PVirtualNode n = tree->GetFirst(); n; n = tree->GetNext(n))
        out << tree->OnGetText(tree, n, 0) + QLatin1Char('|') + tree->OnGetText(tree, n, 1) + QLatin1Char('|') +
                   tree->OnGetText(tree, n, 2);
    return out;
}

TEST_F(LogListTest, EmptyTableEmptyList)
{
    auto form = TFormBase::createForm<TFormListBaseTools1>();
    form->fill();
    EXPECT_EQ(form->vstListe->TotalCount(), 0);
    EXPECT_EQ(form->Caption(), QStringLiteral("Arenov - ") + GetAppVersionStr() +
                                   QStringLiteral(" - Affichage des logs de l'application"));
}

TEST_F(LogListTest, NewestFirstAndSortable)
{
    const auto at = [](int day, int hour) { return QDateTime(QDate(2024, 9, day), QTime(hour, 7, 0)); };
    const QString sql =
        QStringLiteral("INSERT INTO LOGS (ID, DATE_HEURE, DESCRIPTION) VALUES (GEN_ID(GEN_LOGS, 1), ?, ?)");
    // The dates go in as the 5th, 6th and 4th, so the expected order cannot come from the order of
    // insertion. No type is given, and the list shows "Normal".
    iAccessDB->execSQL(sql, {at(5, 13), QStringLiteral("Lancement de l'application")});
    iAccessDB->execSQL(sql, {at(6, 9), QStringLiteral("Connexion")});
    iAccessDB->execSQL(sql, {at(4, 8), QStringLiteral("Ancien")});
    auto form = TFormBase::createForm<TFormListBaseTools1>();
    form->fill();
    EXPECT_EQ(listTexts(form->vstListe),
              (QStringList{QStringLiteral("06/09/2024 09:07:00|Normal|Connexion"),
                           QStringLiteral("05/09/2024 13:07:00|Normal|Lancement de l'application"),
                           QStringLiteral("04/09/2024 08:07:00|Normal|Ancien")}));
    // Emitting the header's signal stands for a click. The list opens newest first, so the first
    // click on the date column turns it to oldest first.
    emit form->vstListe->header()->sectionClicked(0);
    EXPECT_TRUE(listTexts(form->vstListe).first().endsWith(QStringLiteral("Ancien")));
    // By description the order is Ancien, Connexion, Lancement. "Ancien" comes first by date as
    // well, so it is the last line that tells the two sorts apart.
    emit form->vstListe->header()->sectionClicked(2);
    EXPECT_TRUE(listTexts(form->vstListe).first().endsWith(QStringLiteral("Ancien")));
    EXPECT_TRUE(listTexts(form->vstListe).last().endsWith(QStringLiteral("Lancement de l'application")));
    // a second fill starts again from the table
    form->fill();
    // Still 3 and not 6: fill drops the lines of the previous fill before reading again.
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
}

} // namespace
