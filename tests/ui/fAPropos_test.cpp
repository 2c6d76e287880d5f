/*
 * Checks two windows: the about box and the version history. The AProposTest cases run on a
 * database fixture: they write parameters or session state, build the window and read back its
 * labels or the LOGS table. The SuiviVersion cases use no fixture. They first pin the HTML of the
 * static line builders, then use those same builders to say what buildLines must return, and
 * finally read the plain text of a real window. A broken builder can therefore fail the list test
 * too, so read LineBuilders first.
 */
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "ui/fAPropos.h"
#include "ui/fSuiviVersions.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

class AProposTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
    }
    void TearDown() override
    {
        // The installed service is a member of this fixture, so it is withdrawn before that member
        // is destroyed.
        setDialogService(nullptr);
        // The shift-click test leaves igSession.mode_debug on; without this reset the next test
        // would start in debug mode.
        resetSession();
        TDatabaseTest::TearDown();
    }
    TScriptedDialogService dialogs;
};

TEST_F(AProposTest, Values)
{
    setApplicationParametre(APP_BDD_VERSION, QStringLiteral("37"));
    struct Case {
        const char *zentha, *tessor;
        const char *zenthaText, *tessorText;
    };
    // An empty server parameter must read PRODUCTION, just as zt_prod does. The second row gives
    // the two servers different results, so swapped labels would be noticed.
    const Case cases[] = {{"", "", "PRODUCTION", "PRODUCTION"}, {"zt_prod", "ts_test", "PRODUCTION", "TEST"}};
    for (const Case &c : cases) {
        setApplicationParametre(APP_SERVEUR_ZENTHA, QString::fromLatin1(c.zentha));
        setApplicationParametre(APP_SERVEUR_TESSOR, QString::fromLatin1(c.tessor));
        // Built anew in each turn, after the parameters are written, because the labels are read
        // straight after creation.
        auto form = TFormBase::createForm<TFormAPropos>();
        EXPECT_EQ(form->lblAppVersion->text(), GetAppVersionStr());
        // The comparison above would also pass if both sides were empty; this asks for four groups
        // of digits, as in 1.0.61.3.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                        .match(form->lblAppVersion->text())
                        .hasMatch());
        EXPECT_EQ(form->lblBddVersion->text(), QStringLiteral("37.0"));
        EXPECT_EQ(form->lblMacAdresse2->text(), GetMacAddress());
        EXPECT_EQ(form->lblZenthaServeur->text(), QString::fromLatin1(c.zenthaText));
        EXPECT_EQ(form->lblTessorServeur->text(), QString::fromLatin1(c.tessorText));
    }
}

TEST_F(AProposTest, ShiftClickOnServeursSwitchesDebugOnAndLogsIt)
{
    auto form = TFormBase::createForm<TFormAPropos>();
    form->show();
    // COUNT(*) is never negative, so the -1 passed here cannot be taken for a real count.
    const auto logged = [] {
        return iAccessDB->getQueryIntValue(
            QStringLiteral("SELECT COUNT(*) FROM LOGS WHERE DESCRIPTION LIKE 'Mode debug%'"), -1);
    };
    // The plain click comes first: it proves that Shift is required, and that the log count starts
    // from 0.
    QTest::mouseClick(form->Label4, Qt::LeftButton);
    EXPECT_FALSE(igSession.mode_debug);
    EXPECT_EQ(logged(), 0);
    QTest::mouseClick(form->Label4, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(igSession.mode_debug);
    EXPECT_EQ(logged(), 1);
    QTest::mouseClick(form->Label4, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(logged(), 1) << "already on: nothing more";
}

// ---- Version history

TEST(SuiviVersion, LineBuilders)
{
    using F = TFormSuiviVersion;
    const QString nb = QStringLiteral("&nbsp;");
    EXPECT_EQ(F::addNewVersionText(QStringLiteral("1.0.61.3"), QStringLiteral("05/11/2026")),
              QStringLiteral("<span style=\"color:#004a7f; font-weight:bold;\">Version 1.0.61.3&nbsp;</span>-&nbsp;"
                             "<span style=\"color:#808080;\">05/11/2026</span>"));
    // The number of leading &nbsp; gives the depth of a line: 3 for an evolution, 4 for a fix
    // title, 12 for a sub-text, 22 for a fix detail.
    EXPECT_EQ(F::addEvolutionText(QStringLiteral("Cross :")),
              QStringLiteral("<span style=\"color:#000000; font-weight:bold;\">") + nb.repeated(3) +
                  QStringLiteral("-&nbsp;Cross&nbsp;:</span>"));
    EXPECT_EQ(F::addCorrectifTitle(true), QStringLiteral("<span style=\"color:#ff6a00; font-weight:bold;\">") +
                                              nb.repeated(4) + QStringLiteral("Correctifs&nbsp;:&nbsp;</span>"));
    EXPECT_TRUE(F::addCorrectifTitle(false).contains(QStringLiteral("Correctif&nbsp;:")));
    // The text must be escaped before its spaces are replaced. In the other order the ampersand of
    // each &nbsp; would itself become &amp;.
    EXPECT_EQ(F::addEvolutionSubText(QStringLiteral("a < b")),
              QStringLiteral("<span style=\"color:#000000;\">") + nb.repeated(12) +
                  QStringLiteral("\u2022&nbsp;a&nbsp;&lt;&nbsp;b</span>"));
    EXPECT_TRUE(
        F::addCorrectifDetailSubText(QStringLiteral("x")).contains(nb.repeated(22) + QStringLiteral("\u25E6&nbsp;x")));
    EXPECT_TRUE(F::addCorrectifText(QStringLiteral("x")).contains(QStringLiteral("font-style:italic;")));
    EXPECT_TRUE(F::addCommentText(QStringLiteral("x"))
                    .startsWith(QStringLiteral("<span style=\"color:#808080; font-style:italic;\">")));
    EXPECT_EQ(F::addSubEvolutionText(QStringLiteral("  - y")), QStringLiteral("&nbsp;&nbsp;-&nbsp;y"));
}

TEST(SuiviVersion, RecentThenAll)
{
    const QString versionMark = QStringLiteral(">Version ");
    auto versions = [&](const QStringList &lines) {
        QStringList v;
        for (const QString &l : lines)
            if (l.contains(versionMark))
                v << l.section(versionMark, 1).section(QStringLiteral("&nbsp;"), 0, 0);
        return v;
    };
    const QStringList recent = TFormSuiviVersion::buildLines(false);
    const QStringList all = TFormSuiviVersion::buildLines(true);
    // Fatal on purpose, since recent[0] to recent[3] are read next.
    ASSERT_GE(recent.size(), 4);
    EXPECT_EQ(recent[0],
              TFormSuiviVersion::addNewVersionText(QStringLiteral("1.0.61.3"), QStringLiteral("05/11/2026")));
    EXPECT_EQ(recent[1], TFormSuiviVersion::addEvolutionText(QStringLiteral("Cross :")));
    EXPECT_EQ(recent[2], TFormSuiviVersion::addEvolutionSubText(QStringLiteral(
                             "Amélioration prise en compte des catégories principales et secondaires.")));
    EXPECT_EQ(recent[3], TFormSuiviVersion::addSeparatorText());

    const QStringList r = versions(recent);
    const QStringList a = versions(all);
    EXPECT_EQ(r.size(), 13);
    EXPECT_EQ(r.last(), QStringLiteral("1.0.59.17"));
    EXPECT_EQ(a.size(), 13 + 114);
    EXPECT_EQ(a[13], QStringLiteral("1.0.59.16"));
    EXPECT_EQ(a.last(), QStringLiteral("1.0.12.0"));
    EXPECT_EQ(all.mid(0, recent.size()), recent) << "the recent notes first";
}

TEST(SuiviVersion, WindowShowsRecentThenEverythingFromTheTop)
{
    auto form = TFormBase::createForm<TFormSuiviVersion>();
    form->initHtmlText(false);
    form->show();
    // the spaces are kept as non-breaking ones
    auto text = [&] { return form->RichEdit1->toPlainText().replace(QChar(0xA0), QLatin1Char(' ')); };
    const QString recent = text();
    EXPECT_TRUE(recent.startsWith(QStringLiteral("Version 1.0.61.3 - 05/11/2026")));
    EXPECT_FALSE(recent.contains(QStringLiteral("1.0.12.0")));
    // Scrolled to the bottom first, otherwise the final check for 0 would pass even if the button
    // left the position alone.
    form->RichEdit1->verticalScrollBar()->setValue(form->RichEdit1->verticalScrollBar()->maximum());
    form->Button1->click();
    EXPECT_TRUE(text().contains(QStringLiteral("Version 1.0.12.0 - 07/09/2017")));
    EXPECT_EQ(form->RichEdit1->verticalScrollBar()->value(), 0);
}

} // namespace
