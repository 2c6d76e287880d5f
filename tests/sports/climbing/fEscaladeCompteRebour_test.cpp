// The rotation clock window driven by a fake beat and a fake player.

#include "core/uDialogService.h"
#include "sports/climbing/fEscaladeCompteRebour.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the climbing rotation clock without real time or sound. The window takes ownership of
// FakePlayer and FakeTicks, but both write into the fixture's own members: the file name of each
// sound goes to played, and the window's beat callback goes to tick. One call of tick() counts as
// one second, so nine minutes run in a short loop. The window is a single shared instance, so
// open() puts the fakes in before btnAdd starts the count, and TearDown releases it so that no
// test inherits the state of the one before.
struct FakePlayer : IEscaladeSonPlayer {
    QStringList *played;
    explicit FakePlayer(QStringList *p) : played(p) {}
    void play(const QString &sFichier) override { played->append(QFileInfo(sFichier).fileName()); }
};

struct FakeTicks : IEscaladeTickSource {
    std::function<void()> *onTick;
    bool active = false;
    explicit FakeTicks(std::function<void()> *t) : onTick(t) {}
    void start(std::function<void()> f) override
    {
        *onTick = std::move(f);
        active = true;
    }
    // Only the flag falls: the callback stays in the fixture, and a later tick() would still call
    // it.
    void stop() override { active = false; }
    bool isActive() const override { return active; }
};

class EscaladeCompteRebourTest : public ::testing::Test {
protected:
    QTemporaryDir data;
    QByteArray savedData; // the test program's data folder, put back after each test
    TScriptedDialogService dialogs;
    QStringList played;
    std::function<void()> tick;

    void SetUp() override
    {
        savedData = qgetenv("ARENOV_DATA");
        qputenv("ARENOV_DATA", data.path().toLocal8Bit());
        setDialogService(&dialogs);
    }
    void TearDown() override
    {
        // The window goes first: its player and its ticks point at played and tick, which die with
        // the fixture.
        TFormEscaladeCompteRebour::releaseInstance();
        setDialogService(nullptr);
        qputenv("ARENOV_DATA", savedData);
    }
    TFormEscaladeCompteRebour *open(int nRotation, int nIntervalle)
    {
        auto *form = TFormEscaladeCompteRebour::display(nRotation, nIntervalle);
        form->setPlayer(std::make_unique<FakePlayer>(&played));
        form->setTickSource(std::make_unique<FakeTicks>(&tick));
        return form;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
};

TEST_F(EscaladeCompteRebourTest, ARotationOfNineMinutesPlaysItsSoundsAtTheirMoments)
{
    auto *form = open(9, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form->isModal());
    form->btnAdd->click();
    EXPECT_EQ(played, QStringList{QStringLiteral("debut_rotation.wav")});
    ticks(1);
    EXPECT_EQ(form->LabelTimer->text(), QStringLiteral("08:59"));
    // 1 + 479 = 480 beats leave 540 - 480 = 60 seconds, the moment of the last-minute sound.
    ticks(479);
    EXPECT_EQ(form->LabelTimer->text(), QStringLiteral("01:00"));
    EXPECT_EQ(played.last(), QStringLiteral("derniere_minute.wav"));
    ticks(60);
    EXPECT_EQ(form->LabelTimer->text(), QStringLiteral("00:00"));
    EXPECT_EQ(played.last(), QStringLiteral("fin_rotation.wav"));
    // The interval lasts 60 seconds and this beat already takes one off. It plays no sound, so the
    // total stays at three.
    ticks(1);
    EXPECT_EQ(form->LabelTimer->text(), QStringLiteral("00:59")); // the interval
    EXPECT_EQ(played.size(), 3);
    // the shipped sounds were copied to the data folder, where an organiser may replace them
    for (const char *nom : {"debut_rotation.wav", "fin_rotation.wav", "derniere_minute.wav"})
        EXPECT_TRUE(QFileInfo::exists(data.path() + QStringLiteral("/ressources/sons/") + QLatin1String(nom))) << nom;
}

TEST_F(EscaladeCompteRebourTest, ClosingAsksAndDisplayAgainKeepsTheRunningPhase)
{
    auto *form = open(1, 1);
    form->btnAdd->click();
    ticks(10);
    dialogs.answers = {mrNo};
    form->btnClose->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isRunning());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("La fermeture de l'écran stoppera")));

    // opened again from the entry window: same window, the count goes on
    EXPECT_EQ(TFormEscaladeCompteRebour::display(3, 2), form);
    EXPECT_TRUE(form->isRunning());
    // 60 - 10 = 50: the new durations, 3 and 2, only fill the fields and leave the running count
    // alone.
    EXPECT_EQ(form->compteur().count(), 50);
    EXPECT_EQ(form->EditDuree->value(), 3);
    EXPECT_EQ(form->EditIntervalle->value(), 2);

    dialogs.answers = {mrYes};
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isRunning());
    EXPECT_EQ(TFormEscaladeCompteRebour::instance(), form); // only hidden
}

TEST_F(EscaladeCompteRebourTest, AMissingSoundFilePlaysNothingAndTheClockGoesOn)
{
    // display() is called directly rather than through open(), so that the window keeps its own
    // player.
    auto *form = TFormEscaladeCompteRebour::display(1, 0);
    form->setTickSource(std::make_unique<FakeTicks>(&tick));
    // the real player, on files the organiser removed
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(QFile::remove(escaladeSonFichier(n)));
    // 7 lies outside the three sound numbers, 0 to 2, whose files were just removed.
    EXPECT_NO_THROW(form->speakMessage(7));
    form->btnAdd->click();
    EXPECT_NO_THROW(ticks(60));
    EXPECT_EQ(form->compteur().count(), 60); // an interval of 0 restarts the rotation at once
}

} // namespace
