/*
 * Checks the base window, the list windows built on it and the editing of cells in place. Small
 * window classes declared here override the hooks under test; createForm builds them and runs
 * FormCreate, then simulated keys, clicks and resizes drive them. The editing tests share one
 * fixture and follow one path: editNode opens an editor, Enter has the text validated and stored,
 * and the OnEdited handler asks for the next row. Session state and the dialog service are global,
 * so a test that changes them must put them back.
 */
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "ui/cEditors.h"
#include "ui/fBaseNoResize.h"
#include "ui/fListBaseTools.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Takes the version from GetAppVersionStr, so the expected captions follow a change of version.
QString appName()
{
    return QStringLiteral("Arenov - ") + GetAppVersionStr();
}

class TFormSample : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormSample(const QString &caption = QStringLiteral("<APP_NAME> - Détails")) { setWindowTitle(caption); }
    int adds = 0;
    bool cancelable = true;
    void AddClic() override { ++adds; }
    // When this returns false, Esc leaves the window open and the test has to close it itself.
    bool CanCancelForm() override { return cancelable; }
};

// Derives from TFormBase directly, so unlike TFormSample it is sized from the screen when created.
class TFormResizing : public TFormBase {
    Q_OBJECT
public:
    TFormResizing() { setWindowTitle(QStringLiteral("<APP_NAME>")); }
};

// The reset sits in a destructor so that it also runs when a failed ASSERT leaves the test early.
// Debug mode left on would change the captions seen by later tests.
struct SessionGuard {
    ~SessionGuard()
    {
        resetSession();
        setDialogService(nullptr);
    }
};

TEST(TFormBase, CaptionMarkerReplacedOnce)
{
    // Just the first marker is replaced, and its case matters. In debug mode the database name
    // goes right behind the version, before the rest of the caption.
    const struct {
        QString designed;
        bool debug;
        QString expected;
    } cases[] = {
        {QStringLiteral("<APP_NAME> - Détails"), false, appName() + QStringLiteral(" - Détails")},
        {QStringLiteral("<APP_NAME> - <APP_NAME>"), false, appName() + QStringLiteral(" - <APP_NAME>")},
        {QStringLiteral("Sans marqueur"), false, QStringLiteral("Sans marqueur")},
        {QStringLiteral("<app_name> - x"), false, QStringLiteral("<app_name> - x")},
        {QStringLiteral("<APP_NAME> - Détails"), true, appName() + QStringLiteral("[BDD : test] - Détails")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFormBase::replaceCaptionMarker(c.designed, c.debug, QStringLiteral("test")), c.expected)
            << c.designed.toStdString();
}

TEST(TFormBase, FormCreateSetsTheCaptionAndTheDebugDecorations)
{
    SessionGuard guard;
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);

    auto plain = TFormBase::createForm<TFormSample>();
    EXPECT_EQ(plain->Caption(), appName() + QStringLiteral(" - Détails"));
    EXPECT_EQ(plain->originalFormCaption, plain->Caption());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Set before createForm, because the decorations are added while the window is being created.
    igSession.mode_debug = true;
    igSession.initialisation.bdd_path = QStringLiteral("essai");
    auto debug = TFormBase::createForm<TFormSample>();
    EXPECT_EQ(debug->Caption(), appName() + QStringLiteral("[BDD : essai] - Détails[TFormSample]"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A caption without the marker has no place for the database name: it gets the class name
    // alone, and debug mode reports it in a message.
    auto odd = TFormBase::createForm<TFormSample>(QStringLiteral("FormExecQuery"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("DEBUG : caption du form non standard !!!")});
    EXPECT_EQ(odd->Caption(), QStringLiteral("FormExecQuery[TFormSample]"));
}

TEST(TFormBase, SizeFromTheSmallestMonitor)
{
    // The height decides, not the width or the area. In the second case 1920x900 wins over
    // 1280x1024 because 900 is less than 1024, although its area is larger.
    const struct {
        QList<QSize> screens;
        QSize kept;
    } cases[] = {
        {{QSize(1920, 1080), QSize(1280, 1024)}, QSize(1280, 1024)},
        {{QSize(1280, 1024), QSize(1920, 900)}, QSize(1920, 900)},
        {{QSize(1600, 900)}, QSize(1600, 900)},
        {{QSize(1280, 1024), QSize(1280, 1024)}, QSize(1280, 1024)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFormBase::smallestScreenSize(c.screens), c.kept);

    auto resized = TFormBase::createForm<TFormResizing>();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(resized->size(), QSize(screen.width() - 50, screen.height() - 100));
    auto kept = TFormBase::createForm<TFormSample>();
    kept->resize(300, 200);
    EXPECT_EQ(kept->size(), QSize(300, 200));
}

TEST(TFormBase, EscClosesAModalWindowUnlessItForbidsIt)
{
    auto form = TFormBase::createForm<TFormSample>();
    // ShowModal does not return until the window closes, so the key is queued beforehand and is
    // sent once the modal loop runs.
    QTimer::singleShot(0, form.get(), [&] { QTest::keyClick(form.get(), Qt::Key_Escape); });
    EXPECT_EQ(form->ShowModal(), mrCancel);

    form->cancelable = false;
    QTimer::singleShot(0, form.get(), [&] {
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        // Esc was refused, so without this result ShowModal would never return.
        form->setModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST(TFormBase, KeypadPlusRunsTheAddCommand)
{
    auto form = TFormBase::createForm<TFormSample>();
    form->show();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(form.get(), Qt::Key_Plus); // the + of the main keyboard is text
    EXPECT_EQ(form->adds, 1);
    EXPECT_TRUE(form->isVisible());
}

TEST(TFormBase, DropDownMenuUnderTheButton)
{
    auto form = TFormBase::createForm<TFormSample>();
    form->resize(300, 200);
    auto *panel = new QWidget(form.get());
    panel->setGeometry(20, 30, 200, 100);
    auto *button = new QPushButton(QStringLiteral("Tour"), panel);
    button->setGeometry(10, 15, 80, 25);
    QMenu menu;
    menu.addAction(QStringLiteral("Série"));
    // This dynamic property is what links the button to its menu; the value is stored as a QObject
    // pointer.
    button->setProperty("DropDownMenu", QVariant::fromValue<QObject *>(&menu));
    form->show();
    form->showPopupMenuActionOnButton(form.get()); // not a button: nothing
    EXPECT_FALSE(menu.isVisible());
    form->showPopupMenuActionOnButton(button);
    EXPECT_TRUE(menu.isVisible());
    // The menu opens at the button's bottom left corner, seen from the window: x is 20 + 10 = 30,
    // y is 30 + 15 + 25 = 70. The button sits inside a panel, so using its own position alone
    // would be wrong.
    EXPECT_EQ(menu.pos(), form->mapToGlobal(QPoint(30, 70)));
    menu.hide();
}

TEST(TFormBase, CompareHelpers)
{
    EXPECT_EQ(TFormBase::CompareInt(1, 2), -1);
    EXPECT_EQ(TFormBase::CompareInt(2, 2), 0);
    EXPECT_EQ(TFormBase::CompareInt(3, 2), 1);
    // The values count days, so 0.0000001 is about 9 milliseconds: even that gap must order the
    // two dates.
    EXPECT_EQ(TFormBase::CompareDate(TDateTime(45000.5), TDateTime(45000.5000001)), -1);
    EXPECT_EQ(TFormBase::CompareDate(TDateTime(45000.5), TDateTime(45000.5)), 0);
    // Case and accents in the record do not prevent a match with a plain search text, but an
    // accented search text does not find a plain record.
    EXPECT_TRUE(TFormBase::filterRecordsContainsText(QStringLiteral("Hélène Dupré"), QStringLiteral("HELENE")));
    EXPECT_FALSE(TFormBase::filterRecordsContainsText(QStringLiteral("Helene"), QStringLiteral("Hélène")));
}

// ---- Lists

struct rValue {
    int value = 0;
};

int valueOf(PVirtualNode n)
{
    // Valid just for nodes that were added with an rValue, as fillTree does.
    return TVirtualStringTree::GetNodeData<rValue>(n)->value;
}

void setupTree(TVirtualStringTree *tree)
{
    tree->AddColumn(QStringLiteral("A"), 100);
    tree->AddColumn(QStringLiteral("B"), 100);
    // Column 0 stays empty on purpose: rowColour reads a pixel there and must meet the background,
    // not a letter.
    tree->OnGetText = [](TVirtualStringTree *, PVirtualNode n, int column) {
        return column == 1 ? QString::number(valueOf(n)) : QString();
    };
}

QList<PVirtualNode> fillTree(TVirtualStringTree *tree, int count)
{
    QList<PVirtualNode> nodes;
    tree->BeginUpdate();
    // Row i holds i * 10, so a value such as 10 tells at once that it came from row 1.
    for (int i = 0; i < count; ++i)
        nodes.append(tree->AddChild(nullptr, rValue{i * 10}));
    tree->EndUpdate();
    return nodes;
}

class TFormOneList : public TFormListBaseTools {
    Q_OBJECT
public:
    TFormOneList()
    {
        setWindowTitle(QStringLiteral("<APP_NAME> - Liste"));
        // Created in the constructor because FormCreate, which runs afterwards, looks for the list
        // of the window.
        vstListe = new TVirtualStringTree(this);
        setupTree(vstListe);
    }
    TVirtualStringTree *vstListe;
    TIntegerArray ratios;
    // Empty ratios turn the automatic widths off, which is the state of a new window; a test fills
    // them in later.
    bool AutoResizeVstListeColumns() override { return !ratios.isEmpty(); }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return ratios; }
};

class TFormTwoLists : public TFormListBaseTools {
    Q_OBJECT
public:
    TFormTwoLists()
    {
        first = new TVirtualStringTree(this);
        second = new TVirtualStringTree(this);
    }
    TVirtualStringTree *first;
    TVirtualStringTree *second;
    bool chooseSecond = false;
    // Returning nullptr means that no list was chosen, and FormCreate then throws.
    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return chooseSecond ? second : nullptr; }
};

TEST(TFormListBaseTools, ColumnWidthsFromRatios)
{
    // The expected widths follow one rule: each ratio is multiplied by the whole hundredths of the
    // width, and what is left goes to the widest column, the first one on a tie. For 1015 the
    // hundredth is 10, giving 100, 0, 300 and 600, and the remaining 15 makes the last 615. For 99
    // the hundredth is 0, so the first column takes everything. A count of ratios that differs
    // from the count of columns gives an empty result.
    const struct {
        TIntegerArray ratios;
        int columns;
        int width;
        TIntegerArray widths;
    } cases[] = {
        {{10, 0, 30, 60}, 4, 1015, {100, 0, 300, 615}},
        {{50, 50}, 2, 1001, {501, 500}},
        {{20, 30, 50}, 3, 99, {99, 0, 0}},
        {{0, 0}, 2, 500, {500, 0}},
        {{25, 25, 50}, 4, 1000, {}}, // one ratio short: nothing changes
        {{}, 0, 1000, {}},
        {{40, 60}, 2, 1000, {400, 600}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFormListBaseTools::columnWidthsFromRatios(c.ratios, c.columns, c.width), c.widths) << c.width;
}

TEST(TFormListBaseTools, ListColumnsFollowTheRatios)
{
    auto form = TFormBase::createForm<TFormOneList>();
    TVirtualStringTree *tree = form->vstListe;
    ASSERT_EQ(form->currentVstListe, tree);
    // With A and B from setupTree this makes four columns, the number of ratios set below.
    tree->AddColumn(QStringLiteral("C"), 10);
    tree->AddColumn(QStringLiteral("D"), 10);
    form->ratios = {10, 0, 30, 60};
    // A frame or a scroll bar would take pixels from the client width, and the widths expected
    // below need exactly 1015.
    tree->setFrameShape(QFrame::NoFrame);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form->show();
    tree->resize(1015, 300);
    ASSERT_EQ(tree->ClientWidth(), 1015);
    EXPECT_EQ(tree->ColumnWidth(0), 100);
    EXPECT_EQ(tree->ColumnWidth(1), 0);
    EXPECT_EQ(tree->ColumnWidth(2), 300);
    EXPECT_EQ(tree->ColumnWidth(3), 615);
    // a ratio array that does not match leaves the widths alone
    form->ratios = {50, 50};
    tree->resize(500, 300);
    EXPECT_EQ(tree->ColumnWidth(3), 615);
}

TEST(TFormListBaseTools, AWindowWithTwoListsMustNameOne)
{
    try {
        TFormBase::createForm<TFormTwoLists>();
        FAIL() << "created";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Héritage impossible car l'écran possède plusieurs VirtualStringTree !!!"));
    }
    // Built without createForm, which would run FormCreate before chooseSecond could be set.
    auto named = std::make_unique<TFormTwoLists>();
    named->chooseSecond = true;
    named->FormCreate();
    EXPECT_EQ(named->currentVstListe, named->second);
}

// The colour of a row's shading, read from the painted list.
QColor rowColour(TVirtualStringTree *tree, PVirtualNode node)
{
    const QImage image = tree->viewport()->grab().toImage();
    const QRect r = tree->GetDisplayRect(node, 0);
    // Column 0 is 100 pixels wide, so 40 pixels in and at half height the point lies well inside
    // the cell.
    return image.pixelColor(r.left() + 40, r.center().y());
}

TEST(TFormListBaseTools, EveryOtherVisibleRowIsShadedAfterAFilter)
{
    auto form = TFormBase::createForm<TFormOneList>();
    TVirtualStringTree *tree = form->vstListe;
    tree->resize(400, 300);
    const auto n = fillTree(tree, 6);
    form->show();
    const QColor grey = QColor::fromRgb(ODD_LINE_COLOR);
    const QColor base = tree->palette().color(QPalette::Base);
    // The first row counts as an odd line, so index 0 is shaded and index 1 is not.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rowColour(tree, n[i]), i % 2 == 0 ? grey : base) << "row " << i;

    tree->BeginUpdate();
    // Shading counts visible rows, not indexes. With row 1 hidden, row 2 becomes the second
    // visible row and loses its shading, while row 3 becomes the third and gains it.
    tree->SetVisible(n[1], false);
    tree->EndUpdate();
    const struct {
        int node;
        bool shaded;
    } after[] = {{0, true}, {2, false}, {3, true}, {4, false}, {5, true}};
    for (const auto &c : after) {
        EXPECT_EQ(TFormBase::isVstListOddLine(tree, n[c.node]), c.shaded) << "node " << c.node;
        EXPECT_EQ(rowColour(tree, n[c.node]), c.shaded ? grey : base) << "node " << c.node;
    }
}

TEST(TFormListBaseTools, CellColoursFollowTheRowParity)
{
    auto form = TFormBase::createForm<TFormOneList>();
    TVirtualStringTree *tree = form->vstListe;
    tree->resize(400, 300);
    const auto n = fillTree(tree, 3);
    tree->OnBeforeCellPaint = [](TVirtualStringTree *t, QPainter &p, PVirtualNode node, int, const QRect &r) {
        // The first colour goes to even lines and the second to odd ones, so the top row is red.
        TFormListBaseTools::fillCellWithColor(t, node, p, Qt::green, Qt::red, r);
    };
    form->show();
    EXPECT_EQ(rowColour(tree, n[0]), QColor(Qt::red));
    EXPECT_EQ(rowColour(tree, n[1]), QColor(Qt::green));
}

TEST(TFormListBaseTools, FocusHelpers)
{
    auto form = TFormBase::createForm<TFormOneList>();
    TVirtualStringTree *tree = form->vstListe;
    auto n = fillTree(tree, 1);
    // More than a query: when the list has a single row and no focus, it focuses that row and
    // answers true. With two rows it cannot choose, so it answers false and leaves the focus
    // empty.
    EXPECT_TRUE(TFormBase::haveFocusedNode(tree));
    EXPECT_EQ(tree->FocusedNode(), n[0]);
    tree->Clear();
    // Clear discards the nodes, so the old pointers in n must be replaced before they are used
    // again.
    n = fillTree(tree, 2);
    EXPECT_FALSE(TFormBase::haveFocusedNode(tree));
    EXPECT_EQ(tree->FocusedNode(), nullptr);
    TFormBase::selectNextListeNode(tree, n[0]);
    EXPECT_EQ(tree->FocusedNode(), n[1]);
    EXPECT_TRUE(tree->Selected(n[1]));
    TFormBase::selectNextListeNode(tree, n[1]); // no next row
    EXPECT_EQ(tree->FocusedNode(), n[1]);
    EXPECT_FALSE(TFormBase::haveFocusedNode(nullptr));
}

// ---- In-place editing, end to end

class TValueEditLink : public TCommonEditIntLink {
public:
    // Both counters belong to the window and must be set before the link is used, since they are
    // dereferenced without a check.
    int *setCalls = nullptr;
    int *refusals = nullptr;
    QString getValue() override { return convertIntToStr(TVirtualStringTree::GetNodeData<rValue>(FNode)->value); }
    bool isValidValue(const QString &value) override
    {
        // Each refused attempt adds one to the counter, which lets the tests check that a text is
        // validated once per attempt and not twice.
        if (isIntText(value))
            return true;
        ++*refusals; // where a window tells why
        return false;
    }
    void setValue(const QString &value) override
    {
        // Counts the stores, so a test can tell an unchanged text, which is not stored, from one
        // stored again with the same value.
        ++*setCalls;
        TVirtualStringTree::GetNodeData<rValue>(FNode)->value = convertStrToInt(value);
    }
};

class TFormEditing : public TFormOneList {
    Q_OBJECT
public:
    int setCalls = 0;
    int refusals = 0;
    QStringList edited;
    void FormCreate() override
    {
        TFormOneList::FormCreate();
        vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
            // Returning nullptr makes column 0 read-only.
            if (column != 1)
                return nullptr;
            // A new link for each edit; the list shares its ownership, and editor() finds it again
            // through EditLink().
            auto link = std::make_shared<TValueEditLink>();
            link->setCalls = &setCalls;
            link->refusals = &refusals;
            initEditLink(link.get());
            return link;
        };
        vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
            // By now the new value is in the node, so the list of edits shows what was stored, or
            // the old value if nothing changed.
            edited << QString::number(valueOf(node));
            editNextNode(node, column);
        };
    }
    TEditLinkLineEdit *editor() const
    {
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(vstListe->EditLink());
        // Null when no edit is open, so callers must check it or be sure that an edit is running.
        return link ? link->edit() : nullptr;
    }
};

class EditingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = TFormBase::createForm<TFormEditing>();
        form->resize(400, 300);
        form->vstListe->resize(400, 300);
        n = fillTree(form->vstListe, 3);
        form->show();
        // Keyboard focus needs an active window, and several tests check hasFocus or end an edit
        // by moving the focus.
        QApplication::setActiveWindow(form.get());
    }
    void type(const QString &text)
    {
        TEditLinkLineEdit *e = form->editor();
        // Fatal here leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(e);
        // Selecting first makes the typed text replace the old value instead of being added to it.
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    std::unique_ptr<TFormEditing> form;
    QList<PVirtualNode> n;
};

TEST_F(EditingFixture, EnterStoresAndMovesToTheSameColumnOfTheNextRow)
{
    form->editNode(n[0], 1);
    ASSERT_TRUE(form->vstListe->IsEditing());
    EXPECT_FALSE(form->editNodeValidated);
    EXPECT_EQ(form->editor()->text(), QStringLiteral("0"));
    type(QStringLiteral("42"));
    QTest::keyClick(form->editor(), Qt::Key_Return);
    EXPECT_EQ(valueOf(n[0]), 42);
    // Enter took the whole path: the text was validated and stored, OnEdited ran, and its call to
    // editNextNode opened this editor.
    EXPECT_EQ(form->vstListe->EditingNode(), n[1]);
    EXPECT_EQ(form->vstListe->EditingColumn(), 1);
    EXPECT_TRUE(form->vstListe->Selected(n[1]));
    EXPECT_FALSE(form->editNodeValidated); // cleared when the next editor opened
    EXPECT_EQ(form->editor()->text(), QStringLiteral("10"));
    EXPECT_TRUE(form->editor()->isVisible());

    // the same text again: nothing stored, the edited handler still runs and moves on
    QTest::keyClick(form->editor(), Qt::Key_Enter);
    EXPECT_EQ(form->setCalls, 1);
    EXPECT_EQ(form->edited, (QStringList{QStringLiteral("42"), QStringLiteral("10")}));
    EXPECT_EQ(form->vstListe->EditingNode(), n[2]);

    // Enter on the last row stores and closes
    type(QStringLiteral("7"));
    QTest::keyClick(form->editor(), Qt::Key_Return);
    EXPECT_EQ(valueOf(n[2]), 7);
    EXPECT_FALSE(form->vstListe->IsEditing());
}

TEST_F(EditingFixture, EscCancelsWithoutClosingTheWindow)
{
    form->editNode(n[1], 1);
    type(QStringLiteral("99"));
    QTest::keyPress(form->editor(), Qt::Key_Escape);
    EXPECT_TRUE(form->vstListe->IsEditing()); // cancelled when the key comes up
    QTest::keyRelease(form->editor(), Qt::Key_Escape);
    EXPECT_FALSE(form->vstListe->IsEditing());
    EXPECT_EQ(valueOf(n[1]), 10);
    EXPECT_EQ(form->setCalls, 0);
    EXPECT_TRUE(form->isVisible());
    // the flag is not set: asking for the next row does nothing
    form->editNextNode(n[1], 1);
    EXPECT_FALSE(form->vstListe->IsEditing());
}

// Esc in a grid whose cells are typed into, with no cell being edited (the key one too many after
// cancelling an edit), leaves the window open; in a list that is only chosen from, it still closes.
TEST(TFormBase, EscInAnEntryGridWithoutAnEditLeavesTheWindowOpen)
{
    const auto escInTheList = [](TFormBase &form, TVirtualStringTree *tree, bool &stillOpen) {
        // Queued because ShowModal blocks. If the window survives Esc, the lambda closes it with
        // mrOk, so the result of ShowModal also tells which way it went. stillOpen is captured by
        // reference and must outlive the modal loop.
        QTimer::singleShot(0, &form, [&form, tree, &stillOpen] {
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Escape);
            stillOpen = form.isVisible();
            if (stillOpen)
                form.setModalResult(mrOk);
        });
    };
    auto grid = TFormBase::createForm<TFormEditing>();
    fillTree(grid->vstListe, 3);
    bool stillOpen = false;
    escInTheList(*grid, grid->vstListe, stillOpen);
    EXPECT_EQ(grid->ShowModal(), mrOk);
    EXPECT_TRUE(stillOpen);

    // TFormOneList installs no OnCreateEditor, so nothing can be typed into its cells and Esc
    // means leaving the window.
    auto chooser = TFormBase::createForm<TFormOneList>();
    fillTree(chooser->vstListe, 3);
    escInTheList(*chooser, chooser->vstListe, stillOpen);
    EXPECT_EQ(chooser->ShowModal(), mrCancel);
    EXPECT_FALSE(stillOpen);
}

TEST_F(EditingFixture, UpAndDownLeaveTheCellWithoutMovingTheEditor)
{
    form->editNode(n[1], 1);
    type(QStringLiteral("5"));
    QTest::keyClick(form->editor(), Qt::Key_Down, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(form->vstListe->EditingNode(), n[1]); // Shift+Down stays in the box

    // Down stores the text and moves the focus to the next row like Enter, but opens no editor
    // there.
    QTest::keyClick(form->editor(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FALSE(form->vstListe->IsEditing());
    EXPECT_EQ(valueOf(n[1]), 5);
    EXPECT_EQ(form->vstListe->FocusedNode(), n[2]);

    form->editNode(n[2], 1);
    QTest::keyClick(form->editor(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_FALSE(form->vstListe->IsEditing());
    EXPECT_EQ(form->vstListe->FocusedNode(), n[1]);
}

TEST_F(EditingFixture, AClickElsewhereEndsTheEdit)
{
    auto *other = new QLineEdit(form.get());
    other->move(0, 310);
    other->show();
    form->editNode(n[0], 1);
    // Fatal, because the edit is ended below by taking the focus away, which proves nothing if the
    // editor never had it.
    ASSERT_TRUE(form->editor()->hasFocus());
    type(QStringLiteral("3"));
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(form->vstListe->IsEditing());
    EXPECT_EQ(valueOf(n[0]), 3);
    EXPECT_TRUE(other->hasFocus());
}

// A text the editor refuses ends no edit, whatever would end it: Enter, a move of the row, a click on another row
// or elsewhere. The editor stays on its cell with the text selected, the focus on its row; the correction typed
// over it is stored there, Escape stores nothing.
TEST_F(EditingFixture, ARefusedTextKeepsItsCellWhateverWouldEndTheEdit)
{
    TVirtualStringTree *tree = form->vstListe;
    // The argument is the running total of refusals, not the number since the last call, so each
    // attempt must add exactly one.
    const auto resteSurLaCellule = [&](int refusals) {
        EXPECT_EQ(form->refusals, refusals);
        ASSERT_TRUE(tree->IsEditing());
        EXPECT_EQ(tree->EditingNode(), n[0]);
        EXPECT_EQ(tree->EditingColumn(), 1);
        EXPECT_EQ(tree->FocusedNode(), n[0]);
        EXPECT_TRUE(tree->Selected(n[0]));
        EXPECT_FALSE(tree->Selected(n[1]));
        EXPECT_TRUE(form->editor()->isVisible());
        EXPECT_TRUE(form->editor()->hasFocus());
        EXPECT_EQ(form->editor()->selectedText(), QStringLiteral("abc"));
        EXPECT_EQ(valueOf(n[0]), 0);
        EXPECT_EQ(form->setCalls, 0);
        EXPECT_TRUE(form->edited.isEmpty());
    };
    // Focus and selection are put on row 0 beforehand, since the helper checks that they are still
    // there after each attempt.
    tree->SetFocusedNode(n[0]);
    tree->SetSelected(n[0], true);
    form->editNode(n[0], 1);
    type(QStringLiteral("abc"));
    QTest::keyClick(form->editor(), Qt::Key_Return);
    resteSurLaCellule(1);
    EXPECT_FALSE(form->editNodeValidated) << "the window does not go on to the next row";

    QTest::keyClick(form->editor(), Qt::Key_Down);
    QApplication::processEvents();
    resteSurLaCellule(2);

    // The click lands on a third row, so a selection that moved would differ from both rows the
    // helper looks at.
    const QRect autre = tree->GetDisplayRect(n[2], 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, autre.center());
    QApplication::processEvents();
    resteSurLaCellule(3);

    auto *other = new QLineEdit(form.get());
    other->move(0, 310);
    other->show();
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    resteSurLaCellule(4);

    // Escape ends the edit without validating: the total stays at 4, which is why the next refused
    // text makes it 5.
    QTest::keyClick(form->editor(), Qt::Key_Escape);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(valueOf(n[0]), 0);
    EXPECT_EQ(form->setCalls, 0);

    form->editNode(n[0], 1);
    type(QStringLiteral("abc"));
    QTest::keyClick(form->editor(), Qt::Key_Return);
    resteSurLaCellule(5);
    QTest::keyClicks(form->editor(), QStringLiteral("4")); // over the selected text
    QTest::keyClick(form->editor(), Qt::Key_Return);
    EXPECT_EQ(valueOf(n[0]), 4);
    EXPECT_EQ(valueOf(n[1]), 10);
    EXPECT_EQ(form->edited, QStringList{QStringLiteral("4")});
    EXPECT_EQ(tree->EditingNode(), n[1]) << "then on to the next row";
    EXPECT_EQ(form->editor()->text(), QStringLiteral("10"));
}

TEST_F(EditingFixture, LongTextsAreCutAndTheDefaultValueShows)
{
    form->editNode(n[0], 1);
    // setText does not go through the keyboard, and the length limit must hold for it as well.
    form->editor()->setText(QString(2000, QLatin1Char('1')));
    EXPECT_EQ(form->editor()->text().size(), VT_EDIT_MAX_LENGTH);

    TCommonEditIntLink plain;
    // A link that does not override getValue supplies this default, and PrepareEdit below puts the
    // same text in the box.
    EXPECT_EQ(plain.getValue(), QStringLiteral("9999"));
    TVirtualStringTree tree;
    PVirtualNode node = tree.AddChild(nullptr, rValue{});
    auto link = std::make_shared<TCommonEditIntLink>();
    ASSERT_TRUE(link->PrepareEdit(&tree, node, 0));
    EXPECT_EQ(link->edit()->text(), QStringLiteral("9999"));
}

TEST(TCommonEditIntLink, Conversions)
{
    // Text that is not a whole number converts to 0, so the result alone cannot tell a failure
    // from a real zero; isIntText has to be asked first, as TValueEditLink does. Spaces around the
    // digits are accepted, and 1.5 is refused rather than cut to 1.
    const struct {
        QString text;
        int value;
        bool whole;
    } cases[] = {{QStringLiteral("12"), 12, true}, {QStringLiteral(" 7 "), 7, true},
                 {QStringLiteral("-3"), -3, true}, {QStringLiteral("abc"), 0, false},
                 {QStringLiteral(""), 0, false},   {QStringLiteral("1.5"), 0, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(TCommonEditIntLink::convertStrToInt(c.text), c.value) << c.text.toStdString();
        EXPECT_EQ(TCommonEditIntLink::isIntText(c.text), c.whole) << c.text.toStdString();
    }
    EXPECT_EQ(TCommonEditIntLink::convertIntToStr(-9999), QStringLiteral("-9999"));
}

} // namespace

#include "fBase_test.moc"
