// The press commands: the configuration dialog (panels by kind, the three
// counts stored from 0 to 25), and the print or export of the current
// championship through the per-kind press table (entries loaded when none
// are given, the wait box's steps, a kind without press rows refused).

#include "core/aParametres.h"
#include "core/uClock.h"
#include "core/uWaitBox.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "ui/fPresseConfiguration.h"
#include "ui/uPresseTools.h"
#include "ui/uShellWindows.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wait box that keeps the texts it receives in order and knows whether it is displayed. Hiding it
// leaves the steps in place, so they can be read after the command has ended.
class TRecordingWaitBox : public TNullWaitBox {
public:
    QStringList steps;
    bool shown = false;
    void displayWaitingBox(const QString &sTitle, const QString &sMessage) override
    {
        TNullWaitBox::displayWaitingBox(sTitle, sMessage);
        shown = true;
        // Title and message are joined into one step, such as "Presse: Impression ou Export pour
        // la presse..."; later updates are stored as the message alone.
        steps << sTitle + QStringLiteral(": ") + sMessage;
    }
    void updateWaitingBox(const QString &sMessage) override
    {
        TNullWaitBox::updateWaitingBox(sMessage);
        steps << sMessage;
    }
    void hideWaitingBox() override
    {
        TNullWaitBox::hideWaitingBox();
        shown = false;
    }
};

class PresseTools : public TChampionnatTest {
protected:
    // A member, so that it outlives the test body; TearDown withdraws its address before the
    // fixture is destroyed.
    TRecordingWaitBox box;
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        setWaitBox(&box);
    }
    void TearDown() override
    {
        // The print test leaves its preview open. It is closed here, and pending events are served
        // before the base class takes down its part.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        // These tables are shared by the whole program, and the closures put there refer to local
        // variables of a test that has ended, so they must not remain for the next one.
        sportHooks().presse.clear();
        shellActions().getSaveFileName = nullptr;
        setWaitBox(nullptr);
        TChampionnatTest::TearDown();
    }
};

TEST_F(PresseTools, TheDialogShowsThePanelsOfTheKind)
{
    // The flags tell which panels must be present: cs_Vtt_Individuel, for example, shows the
    // individual one alone.
    struct {
        eChampionnatSports kind;
        bool equipe, relais, individuel;
    } cases[] = {{cs_Natation, true, true, true},
                 {cs_Escalade, true, false, false},
                 {cs_Vtt_Equipe, true, false, false},
                 {cs_Vtt_Individuel, false, false, true},
                 {cs_Cross, true, true, true}};
    for (const auto &c : cases) {
        // Set before the form is created, since the title and panels are checked without calling
        // FormShow.
        setCurrentKind(c.kind);
        auto form = TFormBase::createForm<TFormPresseConfiguration>();
        EXPECT_EQ(form->windowTitle().endsWith(QStringLiteral(" - Presse : Configuration")), true);
        // The form itself is not shown, so isVisible would be false for each panel; isHidden tells
        // whether the panel was hidden explicitly.
        EXPECT_EQ(!form->PanelEquipe->isHidden(), c.equipe) << c.kind;
        EXPECT_EQ(!form->PanelRelais->isHidden(), c.relais) << c.kind;
        EXPECT_EQ(!form->PanelIndividuel->isHidden(), c.individuel) << c.kind;
    }
}

TEST_F(PresseTools, TheDialogStoresTheThreeCountsFrom0To25)
{
    setCurrentKind(cs_Natation);
    {
        // closed without change: the defaults are stored
        auto form = TFormBase::createForm<TFormPresseConfiguration>();
        form->FormShow();
        EXPECT_EQ(form->UpDownIndividuel->value(), 5);
        form->btnCloseClick();
        // Existence is checked on its own, so that a 5 coming from elsewhere than a stored
        // parameter does not pass.
        for (const QString &key : {PRESSE_INDIVIDUEL, PRESSE_RELAIS, PRESSE_EQUIPE}) {
            EXPECT_TRUE(existParametre(key)) << key.toStdString();
            EXPECT_EQ(getParametre(key), QStringLiteral("5")) << key.toStdString();
        }
    }
    // A number above the range is brought back to its upper bound, not refused: "26" is stored as
    // 25.
    struct {
        QString typed;
        int stored;
    } cases[] = {
        {QStringLiteral("0"), 0}, {QStringLiteral("25"), 25}, {QStringLiteral("26"), 25}, {QStringLiteral("7"), 7}};
    for (const auto &c : cases) {
        auto form = TFormBase::createForm<TFormPresseConfiguration>();
        form->FormShow();
        // Writing into the inner editor imitates typing without Enter or a change of focus, so
        // closing the dialog must take the pending text itself. The team count goes through
        // setValue instead, as a value already confirmed.
        form->UpDownRelais->findChild<QLineEdit *>()->setText(c.typed); // typed, not confirmed
        form->UpDownEquipe->setValue(c.stored);
        form->btnCloseClick();
        // The fallback of -1 lies outside 0 to 25, so a missing parameter cannot be mistaken for a
        // stored 0.
        EXPECT_EQ(getIntParametre(PRESSE_RELAIS, -1), c.stored) << c.typed.toStdString();
        EXPECT_EQ(getIntParametre(PRESSE_EQUIPE, -1), c.stored);
        // the next dialog and the next collector read them
        auto again = TFormBase::createForm<TFormPresseConfiguration>();
        again->FormShow();
        EXPECT_EQ(again->UpDownRelais->value(), c.stored);
        // A new collector takes its limits from the stored parameters. The individual count is not
        // changed in this loop and keeps the 5 stored by the first dialog.
        TPresse presse;
        EXPECT_EQ(presse.config.max_relais, c.stored);
        EXPECT_EQ(presse.config.max_individuel, 5);
    }
}

TEST_F(PresseTools, AKindWithoutPressRowsIsRefused)
{
    for (eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_TennisTable_Equipe, cs_GymnastiquePromotionelLycee}) {
        setCurrentKind(kind);
        dialogs.messages.clear();
        // No entries are given and no championship is prepared: the refusal must be the sole
        // message, and the wait box must not be left on screen.
        presse_PrintOrExport(nullptr, false);
        EXPECT_EQ(dialogs.messages, QStringList{PRESSE_KIND_REFUSE}) << kind;
        EXPECT_FALSE(box.shown);
    }
}

TEST_F(PresseTools, ThePrintAndTheExportOfTheCurrentChampionship)
{
    buildDemoDatabase(5);
    installShippedReports();
    const rDemoDatabase &d = demoDatabase();
    // Everything below works on the current championship, so the test stops if it cannot be
    // selected.
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, d.structureNumec));
    // -1 means the calculation did not run, which 0 could not tell apart from a run without
    // entries.
    int chargees = -1;
    // Replaces the press calculation of this kind by one that notes how many entries it is handed
    // and adds a single individual row. The ampersand in the name is there to check escaping: the
    // file must contain "LE &amp; BRAS".
    sportHooks().presse.set(cs_NatationCriterium, [&chargees](TPresse &presse, TInscriptions &inscriptions) {
        chargees = inscriptions.count();
        auto item = std::make_unique<TPresseItem>();
        item->nom = QStringLiteral("LE & BRAS");
        item->inscription.competition.libelle = QStringLiteral("Collège");
        presse.list.individuel.push_back(std::move(item));
    });
    // Fills the two shell entries through which the commands are called below.
    registerPresseWindows();
    ASSERT_TRUE(bool(shellWindows().presse));
    ASSERT_TRUE(bool(shellWindows().presseConfiguration));

    // export: every active entry loaded, the steps shown, the file written
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("presse.xls"));
    QString proposed;
    // Takes the place of the save dialog: it keeps the proposed name and answers with a path in
    // the temporary directory, which is removed along with dir.
    shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &name, const QString &) {
        proposed = name;
        return target;
    };
    // false exports, true prints.
    shellWindows().presse(false);
    // The expected number comes from loading the championship separately, not from a fixed figure.
    EXPECT_EQ(chargees, TInscriptions::createForCurrentChampionnat()->count());
    // the steps in their order (the entry load adds its own between them)
    int from = 0;
    for (const QString &step : {QStringLiteral("Presse: Impression ou Export pour la presse..."),
                                QStringLiteral("Chargement des inscriptions et performances..."),
                                QStringLiteral("Calcul des résultats..."), QStringLiteral("Impression ou export...")}) {
        // Each search starts where the previous step was found, so other steps may lie between but
        // the order must hold. A step that is missing gives -1 and fails, and max keeps the start
        // valid for the next search.
        const int at = int(box.steps.indexOf(step, from));
        EXPECT_GE(at, from) << step.toStdString();
        from = std::max(at, from);
    }
    EXPECT_FALSE(box.shown);
    EXPECT_TRUE(proposed.contains(QStringLiteral("TempFiles/RESULTAT_PRESSE_EXPORT_"))) << proposed.toStdString();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("LE &amp; BRAS"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")});

    // the entries given are used as they are
    auto vide = TBusinessClass::createEmpty<TInscriptions>();
    chargees = -1;
    dialogs.messages.clear();
    // An empty path is what the save dialog gives when the user cancels.
    shellActions().getSaveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    presse_PrintOrExport(vide.get(), false);
    EXPECT_EQ(chargees, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()); // cancelled: nothing said

    // print: the preview opens
    shellWindows().presse(true);
    // Each visible preview adds 1. The command returns while the preview is still open, which is
    // why it can be counted here.
    int previews = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        previews += qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PresseTools, AFailingCalculationIsToldAndTheWaitBoxHidden)
{
    setCurrentKind(cs_Cross);
    // The text of an EPresse must reach the user unchanged, and the exception must not leave
    // presse_PrintOrExport.
    sportHooks().presse.set(cs_Cross,
                            [](TPresse &, TInscriptions &) { throw EPresse(QStringLiteral("Epreuve inconnue")); });
    // Only the kind is set and no championship is selected, so an empty list is given to avoid
    // loading one.
    auto vide = TBusinessClass::createEmpty<TInscriptions>();
    presse_PrintOrExport(vide.get(), true);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Epreuve inconnue")});
    EXPECT_FALSE(box.shown);
}

} // namespace
