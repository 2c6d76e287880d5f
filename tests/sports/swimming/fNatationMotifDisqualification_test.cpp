/*
 * Plays out the ways of leaving the disqualification question and checks the code that display()
 * returns for each. A table pairs an action on the open dialog with the expected code, and one
 * loop runs every entry. display() blocks until the dialog closes, so a script armed beforehand
 * checks its texts and size, then performs the action. Leaving without a choice gives the same
 * code as choosing "no reason".
 */
#include "core/uConstantes.h"
#include "sports/swimming/fNatationMotifDisqualification.h"
#include "support/ModalScript.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(NatationMotifDisqualification, Answers)
{
    using F = TFormNatationMotifDisqualification;
    const struct {
        const char *what;
        // Receives the dialog while it is open and has to close it, otherwise display() would not
        // return.
        std::function<void(F *)> act;
        int expected;
    } cases[] = {
        {"Esc",
         [](F *f) { QTest::keyClick(f->focusWidget() ? f->focusWidget() : static_cast<QWidget *>(f), Qt::Key_Escape); },
         NATATION_ETAT_MOTIF_AUCUN},
        {"closed", [](F *f) { f->close(); }, NATATION_ETAT_MOTIF_AUCUN},
        {"nothing checked", [](F *f) { f->btnAll->click(); }, NATATION_ETAT_MOTIF_AUCUN},
        {"no reason",
         [](F *f) {
             f->rbAucun->setChecked(true);
             f->btnAll->click();
         },
         NATATION_ETAT_MOTIF_AUCUN},
        {"VI",
         [](F *f) {
             f->rbVirageIncorrect->setChecked(true);
             f->btnAll->click();
         },
         NATATION_ETAT_MOTIF_VIRAGE_INCORRECT},
        {"A",
         [](F *f) {
             f->rbAutre->setChecked(true);
             f->btnAll->click();
         },
         NATATION_ETAT_MOTIF_AUTRE},
        {"double click NI", [](F *f) { QTest::mouseDClick(f->rbNageIncorrecte, Qt::LeftButton); },
         NATATION_ETAT_MOTIF_NAGE_INCORRECTE},
        {"double click DA", [](F *f) { QTest::mouseDClick(f->rbDepartAnticipe, Qt::LeftButton); },
         NATATION_ETAT_MOTIF_DEPART_ANTICIPE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Armed before display() and renewed for each case, since one script answers one dialog.
        ModalScript script({[&c](QWidget *w) {
            auto *f = modalWindow<F>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Quel est le motif de disqualification"));
            // the caption whole, and apart from the program's name
            EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Natation : Motif de disqualification")));
            // The caption is measured in bold, the wider case, with 120 pixels to spare.
            QFont bold = f->font();
            bold.setBold(true);
            EXPECT_GE(f->width(), QFontMetrics(bold).horizontalAdvance(f->windowTitle()) + 120);
            // a question of five choices, not a window the size of the screen
            EXPECT_LE(f->height(), f->sizeHint().height() + 10);
            EXPECT_LT(f->height(), f->screen()->availableGeometry().height() / 2);
            // Comes last because it closes the dialog that the checks above still read.
            c.act(f);
        }});
        EXPECT_EQ(F::display(), c.expected);
        EXPECT_EQ(script.remaining(), 0);
    }
}

} // namespace
