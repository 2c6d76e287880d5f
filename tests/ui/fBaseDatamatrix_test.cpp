// The scanner filter: bursts told from typing by the time between keys, on a
// fake clock, from key events built here (their key and text given), so that
// the keyboard layout of the machine running the tests plays no part.

#include "core/uClock.h"
#include "core/uDialogService.h"
#include "support/TestHelpers.h"
#include "ui/fBaseDatamatrix.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A key as the test sends it: what the key is, what it types, and when.
struct TKey {
    int key;
    QString text;
    int afterMs; // since the previous key
};

TKey shift(int afterMs = 0)
{
    return {Qt::Key_Shift, QString(), afterMs};
}
TKey enter(int afterMs = 5)
{
    return {Qt::Key_Return, QStringLiteral("\r"), afterMs};
}
QList<TKey> typed(const QString &text, int afterMs)
{
    QList<TKey> keys;
    for (QChar c : text)
        keys << TKey{c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : int(c.unicode()), QString(c), afterMs};
    return keys;
}

class TScanWindow : public TFormBaseDatamatrix {
public:
    QLineEdit *edit;
    int entered = 0;
    TScanWindow()
    {
        setWindowTitle(QStringLiteral("<APP_NAME> - scan"));
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, [this] { ++entered; });
    }
};

class ScannerTest : public ::testing::Test {
protected:
    TFakeClock clock;
    TScriptedDialogService dialogs;
    std::unique_ptr<TScanWindow> w;
    QStringList scans;

    void SetUp() override
    {
        clock.now = 100000;
        setClock(&clock);
        setDialogService(&dialogs);
        w = TFormBase::createForm<TScanWindow>();
        w->show();
        w->edit->setFocus();
        QApplication::processEvents();
        w->FOnScanData = [this](const QString &s) { scans << s; };
    }
    void TearDown() override
    {
        w.reset();
        setDialogService(nullptr);
        setClock(nullptr);
    }
    // Sends each key to the focused control as the platform would, moving the clock first.
    void send(const QList<TKey> &keys)
    {
        for (const TKey &k : keys) {
            clock.now += k.afterMs;
            const Qt::KeyboardModifiers mods = k.key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, k.key, mods, k.text);
            QApplication::sendEvent(w->edit, &press);
            QKeyEvent release(QEvent::KeyRelease, k.key, mods, k.text);
            QApplication::sendEvent(w->edit, &release);
        }
    }
};

TEST_F(ScannerTest, BurstsAndTyping)
{
    const struct {
        const char *what;
        QList<TKey> keys;
        const char *expectedScans; // "|" between scans
        const char *expectedEdit;
        int expectedEnters;
    } cases[] = {
        {"a burst", QList<TKey>{shift()} + typed("0000000042", 5) + QList<TKey>{enter()}, "0000000042", "", 0},
        {"keys 40 ms apart still scan", QList<TKey>{shift()} + typed("12", 40) + QList<TKey>{enter(40)}, "12", "", 0},
        // the first slow digit stops the scan: every digit and Enter reach the control
        {"shift then typing by hand", QList<TKey>{shift()} + typed("123", 250) + QList<TKey>{enter(250)}, "", "123", 1},
        {"enter without a scan", typed("ab", 200) + QList<TKey>{enter(200)}, "", "ab", 1},
        // a scan right after typing is measured from its own Shift
        {"a burst between typed keys",
         typed("ab", 300) + QList<TKey>{shift(300)} + typed("777", 8) + QList<TKey>{enter(8)} + typed("c", 400), "777",
         "abc", 0},
        {"two bursts",
         QList<TKey>{shift(600)} + typed("11", 5) + QList<TKey>{enter()} + QList<TKey>{shift(900)} + typed("22", 5) +
             QList<TKey>{enter()},
         "11|22", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w->edit->clear();
        w->entered = 0;
        scans.clear();
        clock.now += 5000;
        send(c.keys);
        EXPECT_EQ(scans.join(QLatin1Char('|')), QString::fromLatin1(c.expectedScans));
        EXPECT_EQ(w->edit->text(), QString::fromLatin1(c.expectedEdit));
        EXPECT_EQ(w->entered, c.expectedEnters);
        EXPECT_FALSE(w->IsScanningDM);
    }
}

TEST_F(ScannerTest, UnfinishedBurstForgottenAfter500Ms)
{
    send(QList<TKey>{shift()} + typed("98", 5));
    EXPECT_TRUE(w->IsScanningDM);
    EXPECT_EQ(w->FCurrentDataMatrix, QStringLiteral("98"));
    ASSERT_TRUE(w->TimerRAZDM->isActive());
    EXPECT_EQ(w->TimerRAZDM->interval(), 500);
    clock.now += 500;
    w->TimerRAZDMTimer();
    EXPECT_FALSE(w->TimerRAZDM->isActive());
    EXPECT_TRUE(w->FCurrentDataMatrix.isEmpty());
    EXPECT_EQ(w->dwLastInput, 0);
    // what is typed afterwards is the user's, Enter included
    send(typed("x", 1000) + QList<TKey>{enter(200)});
    EXPECT_EQ(w->edit->text(), QStringLiteral("x"));
    EXPECT_EQ(w->entered, 1);
    EXPECT_TRUE(scans.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ScannerTest, CharactersFromWhatTheKeysType)
{
    // the same code typed under two layouts: the text of each key decides;
    // a key that types nothing falls back on its key code
    const struct {
        int key;
        const char *text;
        char expected;
    } keys[] = {
        {Qt::Key_Colon, "/", '/'}, {Qt::Key_Slash, "", '/'}, {Qt::Key_Comma, ";", ';'}, {Qt::Key_Semicolon, "", ';'},
        {Qt::Key_A, "q", 'q'},     {Qt::Key_5, "(", '('},    {Qt::Key_5, "", '5'},      {Qt::Key_Q, "", 'Q'},
    };
    QList<TKey> burst{shift()};
    QString expected;
    for (const auto &k : keys) {
        burst << TKey{k.key, QString::fromLatin1(k.text), 3};
        expected += QLatin1Char(k.expected);
    }
    // a key typing nothing, such as an arrow, adds nothing
    burst << TKey{Qt::Key_Left, QString(), 3} << enter(3);
    send(burst);
    EXPECT_EQ(scans, QStringList{expected});
    EXPECT_TRUE(w->edit->text().isEmpty());
}

TEST_F(ScannerTest, DecodedBib)
{
    w->FOnScanData = nullptr;
    QString bib;
    w->FOnScanDossard = [&](const TDataMatrix &dm) { bib = dm.DataMatrix(); };
    send(QList<TKey>{shift()} + typed("0000001234 ", 4) + QList<TKey>{enter(4)});
    EXPECT_EQ(bib, QStringLiteral("0000001234"));
    EXPECT_EQ(w->dmType, dmDossard);
    // typing afterwards forgets the kind of the last code
    send(typed("z", 300));
    EXPECT_EQ(w->dmType, dmNone);
}

} // namespace
