// The lane simulator: its lines and centring, opened with and without
// swimmers, and opened by the lanes dialog once swimming provides it.

#include "core/uDialogService.h"
#include "setup/fDefinirCouloirs.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/uSportNatation.h"
#include "support/CurrentKind.h"
#include "support/DialogsTest.h"
#include "support/ModalScript.h"
#include "ui/uSportRegistration.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using DialogsTest = TNatationDialogsTest;

// Checks the lane simulator at three levels: the text lines built from a computed allocation, the
// window that shows them, and the button of the lanes dialog that opens this window. Settings for
// lanes and swimmers become heats, then one header line and one line for each heat. The window
// tests run a modal script that must be in place before the window opens, since the script is what
// closes it. The last test also depends on a shared shell hook, which it empties before and after
// use.
TEST_F(DialogsTest, SimulatorLinesAndCentring)
{
    TNatationAffectations a;
    // The values are 8 lanes, first lane 1, 8 usable lanes and 17 swimmers. Three heats result,
    // the first with only 3 swimmers and the other 14 in the next two.
    a.calculerAffectationsSeries({8, 1, 8, 17, TRI_ORDRE_CROISSANT});
    const QStringList lines = TFormNatationCalculCouloirs::lignesCalcul(a, 8);
    // One header and three heats; asserted because the lines are then read by index up to 3.
    ASSERT_EQ(lines.count(), 4);
    EXPECT_TRUE(lines[0].startsWith(QString(10, QLatin1Char(' ')) + QStringLiteral("|  LIGNE 1 |  LIGNE 2 |")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|  LIGNE 8 |")));
    const QString blank(10, QLatin1Char(' '));
    // Centres nothing itself: the literals already hold the ten characters of a cell.
    const auto centre = [](const char *s) { return QString::fromLatin1(s); };
    // heat 1: ranks 1, 2, 3 under lanes 4, 5, 3
    EXPECT_EQ(lines[1], QStringLiteral(" SERIE ") + centre("     1    ") + QLatin1Char('|') + blank + QLatin1Char('|') +
                            blank + QLatin1Char('|') + centre("     3    ") + QLatin1Char('|') + centre("     1    ") +
                            QLatin1Char('|') + centre("     2    ") + QLatin1Char('|') + blank + QLatin1Char('|') +
                            blank + QLatin1Char('|') + blank + QLatin1Char('|'));
    // A two-digit rank has four blanks on each side, whereas a single digit has five before it and
    // four after.
    EXPECT_TRUE(lines[3].contains(QStringLiteral("|    12    |")));

    TNatationAffectations dix;
    // Numbering starts at the given first lane, so with 0 the header opens on LIGNE 0.
    dix.calculerAffectationsSeries({10, 0, 10, 10, TRI_ORDRE_CROISSANT});
    EXPECT_TRUE(
        TFormNatationCalculCouloirs::lignesCalcul(dix, 10)[0].startsWith(blank + QStringLiteral("|  LIGNE 0 |")));
}

// With no swimmers the window ignores the lanes and order passed to it and shows 10 lanes from 0,
// 10 swimmers and last to first. With 17 it takes the order given and computes at once. The inner
// block ends the first script before the second is installed.
TEST_F(DialogsTest, SimulatorOpenedWithAndWithoutSwimmers)
{
    {
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormNatationCalculCouloirs>(w);
            EXPECT_EQ(f->cbxNbCouloirs->currentText(), QStringLiteral("10 lignes"));
            EXPECT_EQ(f->edtPremierCouloir->value(), 0);
            EXPECT_EQ(f->edtUtilisables->value(), 10);
            EXPECT_EQ(f->edtNbNageurs->value(), 10);
            EXPECT_TRUE(f->rbtnLastToFirst->isChecked());
            EXPECT_TRUE(f->MemoCouloirs->toPlainText().isEmpty());
            f->setModalResult(mrCancel);
        }});
        TFormNatationCalculCouloirs::display(0, 8, 1, 8, TRI_ORDRE_CROISSANT);
    }
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormNatationCalculCouloirs>(w);
        EXPECT_TRUE(f->rbtnFirtsToLast->isChecked());
        // The header and three heats are there without a click on any button.
        EXPECT_EQ(f->MemoCouloirs->toPlainText().split(QLatin1Char('\n')).count(), 4);
        f->setModalResult(mrCancel);
    }});
    TFormNatationCalculCouloirs::display(17, 8, 1, 8, TRI_ORDRE_CROISSANT);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DialogsTest, TheLanesDialogOpensTheSimulatorSwimmingProvides)
{
    auto bassin = TFormBase::createForm<TFormDefinirCouloirs>();
    bassin->cbxNbCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(8));
    // before swimming registers: not available
    shellWindows().simulateurCouloirs = {};
    bassin->btnVoirCalcul->click();
    EXPECT_EQ(dialogs.messages, QStringList{featureUnavailableMessage()});

    TSportDispatch dispatch;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    // Dispatch, hooks and builders are local, but the shell is the shared one, because that is
    // where the dialog looks for the simulator.
    TSportRegistration r{dispatch, shellWindows(), hooks, builders};
    registerSportNatation(r);
    ModalScript script({[](QWidget *w) {
        if (auto *f = modalWindow<TFormNatationCalculCouloirs>(w))
            f->setModalResult(mrCancel);
    }});
    bassin->btnVoirCalcul->click();
    // The script step has been used up, which shows that a window did open.
    EXPECT_EQ(script.remaining(), 0);
    shellWindows().simulateurCouloirs = {};
}

} // namespace
