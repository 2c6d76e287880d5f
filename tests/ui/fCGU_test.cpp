/*
 * Tests the terms-of-use window, the acceptances stored per user and version, and the list that
 * shows them. Acceptances reach the CGU_UTILISATEURS table through the window or straight through
 * SQL, and the tests compare what the form's static checks return with the rows left behind. A
 * window that blocks its caller is driven by a ModalScript created beforehand; the other tests
 * build a form and act on its widgets. The first test is one sequence whose later checks depend on
 * earlier rows.
 */
#include "support/ModalScript.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aCguUtilisateurs.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "ui/fCGU.h"
#include "ui/fCGUContent.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class CguTest : public TDialogDatabaseTest {
protected:
    static int rows()
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CGU_UTILISATEURS"), -1);
    }
    // Stores an acceptance without the window. The stamp has to match dd/MM/yyyy HH:mm:ss, because
    // QDateTime::fromString otherwise gives an invalid date.
    static void insert(const QString &user, const QString &version, const QString &stamp)
    {
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO CGU_UTILISATEURS (UTILISATEUR, VERSION_CGU, DATE_HEURE_ACCEPTATION) "
                           "VALUES (?, ?, ?)"),
            {user, version, QDateTime::fromString(stamp, QStringLiteral("dd/MM/yyyy HH:mm:ss"))});
    }
};

// Builds the step that answers one terms window. The ASSERT leaves just the lambda: a wrong window
// type avoids the null dereference, but the calling test carries on.
ModalScript::Step closeWith(bool accept)
{
    return [accept](QWidget *w) {
        auto *f = qobject_cast<TFormCGU *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->btnAccept->isEnabled());
        if (accept) {
            // The box comes first: the accept button is still disabled here, and click() on a
            // disabled button does nothing.
            f->chbxReadCgu->setChecked(true);
            f->btnAccept->click();
        } else {
            f->btnCancel->click();
        }
    };
}

TEST_F(CguTest, AcceptanceOfTheVersionAndOfAUser)
{
    const QString v = QStringLiteral("1.0.61.3");
    {
        ModalScript script({closeWith(false)});
        EXPECT_FALSE(TFormCGU::displayAndCheckCGUForVersion(v));
        // A false result could also come from a call that opened no window; an empty script shows
        // that the step ran.
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_EQ(rows(), 0) << "a refusal records nothing";
    }
    {
        ModalScript script({closeWith(true)});
        EXPECT_TRUE(TFormCGU::displayAndCheckCGUForVersion(v));
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_TRUE(existCguEntriesForUserAndVersion(CGU_UTILISATEUR_APPLICATION, v));
    }
    // accepted: no window any more
    EXPECT_TRUE(TFormCGU::displayAndCheckCGUForVersion(v));

    // a user accepts once per version
    {
        ModalScript script({closeWith(true)});
        EXPECT_TRUE(TFormCGU::displayAndCheckCGUForUser(QStringLiteral("jeanne"), v));
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_TRUE(TFormCGU::displayAndCheckCGUForUser(QStringLiteral("jeanne"), v));
    EXPECT_EQ(rows(), 2);
    // a new version asks everybody again; a user's acceptance lets the program start
    {
        ModalScript script({closeWith(false)});
        EXPECT_FALSE(TFormCGU::displayAndCheckCGUForUser(QStringLiteral("jeanne"), QStringLiteral("1.0.62.0")));
    }
    insert(QStringLiteral("paul"), QStringLiteral("1.0.62.0"), QStringLiteral("01/02/2027 10:00:00"));
    EXPECT_TRUE(TFormCGU::displayAndCheckCGUForVersion(QStringLiteral("1.0.62.0")));
}

TEST_F(CguTest, AcceptFollowsTheCheckBoxAndThePageIsShown)
{
    auto form = TFormBase::createForm<TFormCGU>();
    form->show();
    EXPECT_FALSE(form->btnAccept->isEnabled());
    form->chbxReadCgu->setChecked(true);
    EXPECT_TRUE(form->btnAccept->isEnabled());
    form->chbxReadCgu->setChecked(false);
    EXPECT_FALSE(form->btnAccept->isEnabled());
    // the installation has no page in the test data folder: the built-in one
    EXPECT_EQ(TFormCGU::cguPageUrl().scheme(), QStringLiteral("qrc"));
    EXPECT_TRUE(form->WebBrowser->toPlainText().contains(QStringLiteral("Conditions générales d'utilisation")));
}

TEST_F(CguTest, Zoom)
{
    auto form = TFormBase::createForm<TFormCGU>();
    form->show();
    const qreal base = form->WebBrowser->font().pointSizeF();
    // A click takes off 20 down to a floor of 10: from 20 the result is 10, not 0, and the sixth
    // click changes nothing.
    const int steps[] = {80, 60, 40, 20, 10, 10};
    for (int expected : steps) {
        form->btnZoomMoins->click();
        EXPECT_EQ(form->FZoom, expected);
    }
    EXPECT_EQ(form->zoomCommandCount, 5) << "10 again sends no new zoom";
    EXPECT_NEAR(form->WebBrowser->font().pointSizeF(), base * 0.1, 0.01);
    // At 20 a step, 10 would reach 990 after 49 calls and pass 1000 on the fiftieth, so the last
    // calls must hold the cap.
    for (int i = 0; i < 60; ++i)
        form->IncZoom();
    EXPECT_EQ(form->FZoom, 1000);

    // the wheel zooms with Ctrl only
    form->FZoom = form->FLastZoom = 100;
    // A scroll area gets its wheel events through its viewport, so the event is sent there. A
    // delta of 120 is one notch.
    auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->WebBrowser->viewport(), &e);
    };
    wheel(Qt::NoModifier, 120);
    EXPECT_EQ(form->FZoom, 100);
    wheel(Qt::ControlModifier, 120);
    EXPECT_EQ(form->FZoom, 120);
    wheel(Qt::ControlModifier, -120);
    EXPECT_EQ(form->FZoom, 100);
    EXPECT_EQ(form->FLastZoom, 100);
}

TEST_F(CguTest, AcceptanceListFilterAndSort)
{
    // Text order would give the opposite of both sort checks below: as text, 03/02/2026 comes
    // first and 25/12/2025 last.
    insert(QStringLiteral("Hélène Dupré"), QStringLiteral("1.0.60.0"), QStringLiteral("03/02/2026 09:00:00"));
    insert(QStringLiteral("Application"), QStringLiteral("1.0.61.3"), QStringLiteral("25/12/2025 08:30:00"));
    insert(QStringLiteral("paul"), QStringLiteral("1.0.59.17"), QStringLiteral("14/01/2026 18:00:00"));
    auto form = TFormBase::createForm<TFormCGUContent>();
    form->FillData();
    TVirtualStringTree *list = form->vstListe;
    ASSERT_EQ(list->VisibleCount(), 3);
    auto firstUser = [&] {
        return TVirtualStringTree::GetNodeData<rCguUtilisateur>(list->GetFirstVisible())->utilisateur;
    };

    // the dates sort as dates, not as text
    list->SortTree(0, sdAscending);
    EXPECT_EQ(firstUser(), QStringLiteral("Application"));
    list->SortTree(0, sdDescending);
    EXPECT_EQ(firstUser(), QStringLiteral("Hélène Dupré"));

    struct Step {
        const char *text;
        int visible;
    };
    const Step steps[] = {{"he", 3}, {"hel", 1}, {"HELENE", 1}, {"1.0.6", 2}, {"2025", 1}, {"zz", 1}, {"", 3}};
    for (const Step &s : steps) {
        form->EditFilter->setText(QString::fromUtf8(s.text));
        EXPECT_EQ(list->VisibleCount(), s.visible) << s.text;
    }
}

TEST_F(CguTest, ReadingTheTermsRecordsNothing)
{
    auto form = TFormBase::createForm<TFormCGUContent>();
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormCGU *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->chbxReadCgu->isVisible());
        EXPECT_FALSE(f->btnCancel->isVisible());
        EXPECT_TRUE(f->btnAccept->isEnabled());
        EXPECT_EQ(f->btnAccept->text(), QStringLiteral("Fermer"));
        f->btnAccept->click();
    }});
    form->btnDisplayCGUClick();
    EXPECT_EQ(script.remaining(), 0);
    // The accept button was clicked, yet unlike in the acceptance test no row may appear.
    EXPECT_EQ(rows(), 0);
}

} // namespace
