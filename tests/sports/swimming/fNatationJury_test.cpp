// The swimming jury window, its trial dialog and its print: values stored as
// they are entered for the chosen date, Enter on the trial list, a trial that
// cannot be stored, and the sheet's rows and PDF.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uSession.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/swimming/dmPrintNatationJury.h"
#include "sports/swimming/fNatationJury.h"
#include "sports/swimming/rules/aNatationJury.h"
#include "support/CurrentKind.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "ui/fInputText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Structure, championship and day together key each jury value, so a test must write and read with
// the same three.
const QString S = QStringLiteral("S0001");
constexpr int CHP = 1;
// A fixed Wednesday, which the print test expects to read as "mercredi 03 juin 2026".
const QDate JOUR(2026, 6, 3);

// The fixture keeps the window in a member so that TearDown() controls when it goes. Tests store
// their values first, then call open(), and act on the lists through row(), jury() and enter().
class NatationJuryTest : public TDialogDatabaseTest {
protected:
    std::unique_ptr<TFormNatationJury> f;
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        setCurrentKind(cs_Natation, CHP, S);
    }
    // The window goes first, then the print previews left open by a print, and pending events are
    // run before the base class tears down what they may still use.
    void TearDown() override
    {
        f.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        TDialogDatabaseTest::TearDown();
    }
    TDateTime jour() const { return TDateTime::fromDate(JOUR); }
    // The date is chosen before the window is shown; values meant to appear at once must therefore
    // be stored under JOUR before this call.
    void open()
    {
        f = TFormBase::createForm<TFormNatationJury>();
        f->DateTimePicker->setDate(JOUR);
        f->show();
    }
    // Counts from 0: row(t, 2) moves on twice from the first node. Past the end of the list it
    // returns null.
    PVirtualNode row(TVirtualStringTree *t, int i)
    {
        PVirtualNode n = t->GetFirst();
        while (n && i-- > 0)
            n = t->GetNext(n);
        return n;
    }
    // Dereferences without a check, so the index must exist; the tests assert the row count first.
    const rJury &jury(int i) { return *TVirtualStringTree::GetNodeData<rJury>(row(f->vstListe, i)); }
    // The key goes to the widget itself after it takes the focus, as when a user presses Enter in
    // the list.
    void enter(QWidget *w)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
};

TEST_F(NatationJuryTest, AValueIsStoredForTheChosenDateEvenWhenTheInputIsCancelled)
{
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("STARTERS"), QStringLiteral("M. Dupont")));
    open();
    // An assertion, since the fixed indexes used below would otherwise reach rows that do not
    // exist.
    ASSERT_EQ(f->vstListe->RootNodeCount(), 19);
    EXPECT_EQ(jury(11).libelle, QStringLiteral("CHAMBRE D'APPEL"));
    EXPECT_EQ(jury(8).value, QStringLiteral("M. Dupont"));
    EXPECT_EQ(f->vstListe->OnGetHint(f->vstListe, row(f->vstListe, 0), 1), QStringLiteral("Aucune valeur"));

    // cancelled: the unchanged value is stored, a row is made
    f->vstListe->SetFocusedNode(row(f->vstListe, 1));
    {
        ModalScript script({[](QWidget *w) { modalWindow<TFormInputText>(w)->Button1->click(); }});
        enter(f->vstListe);
        // Nothing remaining proves that the dialog did open and was answered; without this, an
        // Enter that did nothing could go unnoticed.
        EXPECT_EQ(script.remaining(), 0);
    }
    // Existence is tested rather than the value, because the stored value is empty and would look
    // the same as no row.
    EXPECT_TRUE(existChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("HEURE_DEBUT")));
    // typed: kept to 250 characters, stored at once
    {
        ModalScript script({[](QWidget *w) {
            auto *input = modalWindow<TFormInputText>(w);
            // 300 characters are put in, and only the first JURY_VALEUR_MAX may reach the
            // database.
            input->Edit1->setText(QString(300, QLatin1Char('x')));
            input->btnEnregistrer->click();
        }});
        f->editJuryValue(row(f->vstListe, 4));
    }
    EXPECT_EQ(getChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("LIEU_DE_LA_RENCONTRE")),
              QString(JURY_VALEUR_MAX, QLatin1Char('x')));

    // another date: nothing stored there
    f->DateTimePicker->setDate(JOUR.addDays(1));
    EXPECT_EQ(jury(8).value, QString());
    EXPECT_EQ(f->vstListeEssai->RootNodeCount(), 0);
}

TEST_F(NatationJuryTest, EnterOverAnEmptyAreaOpensANewTrialAndTheListFollows)
{
    open();
    // The trial list sits on this tab, which must be the current one for the list to take the
    // focus.
    f->PageControl->setCurrentWidget(f->TabSheetChrono);
    // Replaces the real mouse position. A point 4000 pixels down lies below the rows, which makes
    // Enter open a new trial instead of an existing one.
    f->mousePositionInEssais = [] { return QPoint(5, 4000); };
    ModalScript script({[](QWidget *w) {
        auto *d = modalWindow<TFormNatationJuryChronometre>(w);
        EXPECT_EQ(d->nEssai, JURY_ESSAI_NOUVEAU);
        // Typed key by key so that the bar is filtered as it would be for a user. The bar
        // separates the fields of a stored trial, and "Du|pont" must come out as "Dupont".
        QTest::keyClicks(d->EditOfficiel, QStringLiteral("Du|pont"));
        d->edtClub->setText(QStringLiteral("ASC"));
        d->ComboBoxCarte->setCurrentIndex(1);
        d->EditChrono->setText(QStringLiteral("1'02\"30"));
        d->btnEnregistrer->click();
    }});
    enter(f->vstListeEssai);
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_EQ(f->vstListeEssai->RootNodeCount(), 1);
    PVirtualNode n = f->vstListeEssai->GetFirst();
    EXPECT_EQ(f->vstListeEssai->OnGetText(f->vstListeEssai, n, 0), QStringLiteral("Dupont (ASC)"));
    EXPECT_EQ(f->vstListeEssai->OnGetText(f->vstListeEssai, n, 1), QStringLiteral("CARTE B"));
    // The first trial of an empty day is numbered 2, not 1.
    EXPECT_TRUE(existChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("ESSAI_CHRONO_02")));

    // over the row: that trial, its stored card outside the list selected nowhere but kept
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("ESSAI_CHRONO_02"),
                                            QStringLiteral("2|Dupont|CARTE Z|1'02\"30||ASC|")));
    // The trial was rewritten directly in the database, so the list has to be read again before
    // its row is used.
    f->fillData();
    const QRect r = f->vstListeEssai->GetDisplayRect(f->vstListeEssai->GetFirst(), 0);
    f->mousePositionInEssais = [r] { return r.center(); };
    ModalScript edit({[](QWidget *w) {
        auto *d = modalWindow<TFormNatationJuryChronometre>(w);
        EXPECT_EQ(d->nEssai, 2);
        // No choice is selected for the unknown card, yet saving must keep its text, as the final
        // comparison shows: only "Ligne 4" has been added.
        EXPECT_EQ(d->ComboBoxCarte->currentIndex(), -1);
        d->EditLigneOuFonction->setText(QStringLiteral("Ligne 4"));
        d->btnEnregistrer->click();
    }});
    enter(f->vstListeEssai);
    EXPECT_EQ(edit.remaining(), 0);
    EXPECT_EQ(getChampionnatJuryChronoParametre(S, CHP, jour()),
              QStringList({QStringLiteral("2|Dupont|CARTE Z|1'02\"30|Ligne 4|ASC|")}));
}

TEST_F(NatationJuryTest, ATrialThatCannotBeNumberedKeepsTheDialogOpen)
{
    // The key ends in "AB" where a number is expected, so no next number can be worked out.
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, jour(), QStringLiteral("ESSAI_CHRONO_AB"), QStringLiteral("?")));
    // The dialog is used without its window, so the key fields it normally receives are filled in
    // by hand.
    auto d = TFormBase::createForm<TFormNatationJuryChronometre>();
    d->sStructureNumec = S;
    d->nChampionnatId = CHP;
    d->dtReference = jour();
    d->EditOfficiel->setText(QStringLiteral("Dupont"));
    EXPECT_FALSE(d->btnEnregistrerClick());
    EXPECT_EQ(dialogs.messages, QStringList({QStringLiteral("Impossible d'enregistrer l'essai chrono !")}));
    // Only the odd trial is left: the failed save has written nothing.
    EXPECT_EQ(getChampionnatJuryChronoParametre(S, CHP, jour()).size(), 1);
}

TEST_F(NatationJuryTest, ThePrintHasOneJuryRowAndTheTrialsInKeyOrder)
{
    // The templates are put in place first; one of them is deleted at the end of the test.
    installShippedReports();
    // Trial 10 is given before trial 02 so that the order on the page must come from the keys, not
    // from the order of entry.
    ASSERT_TRUE(setChampionnatJuryParametres(
        S, CHP, jour(),
        {{QStringLiteral("CHAMPIONNAT_TITRE"), QStringLiteral("Championnat d'académie")},
         {QStringLiteral("JUGES_DE_NAGES"), QStringLiteral("Mme O'Hara \"Jo\"")},
         {QStringLiteral("ESSAI_CHRONO_10"), QStringLiteral("10|Martin|CARTE C|31\"2|Ligne 5||")},
         {QStringLiteral("ESSAI_CHRONO_02"), QStringLiteral("2|Dupont|CARTE A|30\"1|Ligne 2|ASC|")}}));
    TDataModulePrintNatationJury m;
    ASSERT_TRUE(m.printJuryEtChronometres(S, CHP, jour()));
    // The two trials do not add rows here: this data set holds the jury alone.
    ASSERT_EQ(m.ClientDataSetData.recordCount(), 1);
    m.ClientDataSetData.first();
    EXPECT_EQ(m.ClientDataSetData.asString(QStringLiteral("BASSIN")), QStringLiteral("Bassin de 50 mètres"));
    EXPECT_EQ(m.ClientDataSetData.asString(QStringLiteral("LIGNES")), QStringLiteral("Nbre de lignes : 5"));
    EXPECT_EQ(m.ClientDataSetData.asString(QStringLiteral("DATE")), QStringLiteral("mercredi 03 juin 2026"));
    // The apostrophe and the double quotes must come through storage and data set unchanged.
    EXPECT_EQ(m.ClientDataSetData.asString(QStringLiteral("JUGES")), QStringLiteral("Mme O'Hara \"Jo\""));

    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("jury.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    // Needs the pdftotext program on the machine; the final "-" sends the text to standard output,
    // where it is read back.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"Championnat d'académie", "Bassin de 50 mètres", "Nbre de lignes : 5",
                                 "Mme O'Hara \"Jo\"", "Dupont (ASC)", "CARTE A", "Martin"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
    // indexOf() gives -1 for a missing text, which would also pass as smaller; the loop above has
    // already shown that both names are present.
    EXPECT_LT(out.indexOf(QStringLiteral("Dupont (ASC)")), out.indexOf(QStringLiteral("Martin")));

    // a missing template: the short message, nothing shown
    QFile::remove(GetCommonAppDataDirectoryReport() + NATATION_JURY_PRINT_FILENAME);
    // Clears earlier messages, so that the single one expected comes from the print without its
    // template.
    dialogs.messages.clear();
    EXPECT_FALSE(m.printJuryEtChronometres(S, CHP, jour()));
    EXPECT_EQ(dialogs.messages, QStringList({missingTemplateMessage()}));
}

} // namespace
