// The scripted steps of the screenshot script: "dblclick:TEXT" double-clicks, as a user does, the
// row of a list that shows exactly that text (line breaks read as spaces), also when it is scrolled out of view or
// under a closed parent.

#include "app/uScriptedClicks.h"
#include "platform/widgets/VirtualTrees.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString rowText(PVirtualNode node)
{
    return *TVirtualStringTree::GetNodeData<QString>(node);
}

// A short list of 60 rows "Ligne N", each with a closed child "Enfant N".
class ScriptedClicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<TVirtualStringTree>();
        tree->AddColumn(QStringLiteral("Libellé"), 200);
        tree->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) { return rowText(node); };
        tree->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { opened.append(rowText(node)); };
        for (int i = 1; i <= 60; ++i) {
            PVirtualNode row = tree->AddChild(nullptr, QStringLiteral("Ligne %1").arg(i));
            tree->AddChild(row, QStringLiteral("Enfant %1").arg(i));
        }
        tree->AddChild(nullptr, QStringLiteral("BF - Courses\r\nLongueur")); // two lines in one cell
        tree->resize(250, 150);
        tree->show();
        QApplication::processEvents();
    }
    // Lets the steps run until a row was opened or the time passed (a minute: however slow the machine, a
    // step that can open the row has opened it by then).
    void waitForOpening(int milliseconds = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (opened.isEmpty() && clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::unique_ptr<TVirtualStringTree> tree;
    QStringList opened;
};

TEST_F(ScriptedClicksTest, DoubleClicksTheRowShowingTheText)
{
    const struct {
        const char *step;
        const char *opens;
    } cases[] = {
        {"dblclick:Ligne 5", "Ligne 5"},      // not "Ligne 50" nor "Ligne 55": the whole text
        {"dblclick:Ligne 58", "Ligne 58"},    // scrolled out of view
        {"dblclick: Enfant 40", "Enfant 40"}, // under a closed parent
        {"dblclick:BF - Courses Longueur", "BF - Courses\r\nLongueur"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        opened.clear();
        startScriptedClicks(QString::fromUtf8(c.step));
        waitForOpening();
        EXPECT_EQ(opened, QStringList{QString::fromUtf8(c.opens)});
        EXPECT_EQ(rowText(tree->FocusedNode()), QString::fromUtf8(c.opens));
    }
}

TEST_F(ScriptedClicksTest, WaitsForATextNotYetShown)
{
    startScriptedClicks(QStringLiteral("dblclick:Ligne 61"));
    waitForOpening(800);
    EXPECT_TRUE(opened.isEmpty());
    tree->AddChild(nullptr, QStringLiteral("Ligne 61"));
    waitForOpening();
    EXPECT_EQ(opened, QStringList{QStringLiteral("Ligne 61")});
}

} // namespace
