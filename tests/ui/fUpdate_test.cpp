#include "support/MainWindowShell.h"
#include "support/StandIn.h"

#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "exchange/uPlatformClient.h"
#include "ui/fMain.h"
#include "ui/fUpdate.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

class UpdateTest : public TWebServiceTest {
protected:
    void SetUp() override
    {
        TWebServiceTest::SetUp();
        setPlatformClient(nullptr);
        resetUtilisateur();
        // The installer path is shared by all tests here, so a file left by one would upset the
        // next one's content check. Removing an absent file merely returns false.
        QFile::remove(setup());
    }
    static QString setup() { return GetCommonAppDataDirectoryUpdate() + QStringLiteral("Setup.exe"); }
    // A file that cannot be opened reads as empty, so a match with a non-empty expected content
    // also proves that the file exists.
    static QByteArray content(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<TFormUpdate> updateWindow(const char *path)
    {
        auto form = TFormBase::createForm<TFormUpdate>();
        form->URL = standIn().url(QString::fromLatin1(path));
        form->Destination = QStringLiteral("Setup.exe");
        form->show();
        return form;
    }

    TMainWindowShell shell;
};

TEST_F(UpdateTest, DownloadShowsItsProgressAndTheWindowWaitsForIt)
{
    const QByteArray installer(1024 * 1024, 'N');
    standIn().file(QStringLiteral("/maj/Setup.exe"), installer);
    auto form = updateWindow("/maj/Setup.exe");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Mise à jour"));
    bool tried = false, downloading = false, stayedOpen = false;
    // The closing attempts have to run from inside the download, and the first change of the bar's
    // value is the moment for that; later changes return at once.
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, form.get(), [&] {
        if (tried)
            return;
        // Set before the attempts, so that a value change raised during one of them does not start
        // them again.
        tried = true;
        downloading = form->isDownloading();
        form->close();
        form->reject();
        form->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
        stayedOpen = form->isVisible();
    });
    EXPECT_TRUE(form->DownloadUpdate());
    ASSERT_TRUE(tried) << "progress was reported";
    EXPECT_TRUE(downloading);
    EXPECT_TRUE(stayedOpen) << "closing is refused during the download";
    EXPECT_EQ(form->ProgressBar1->value(), 100);
    EXPECT_FALSE(form->isDownloading());
    EXPECT_EQ(content(setup()), installer);
    form->close();
    EXPECT_FALSE(form->isVisible()) << "and allowed after it";
}

TEST_F(UpdateTest, AFailedDownloadKeepsTheEarlierInstaller)
{
    QDir().mkpath(GetCommonAppDataDirectoryUpdate());
    QFile earlier(setup());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("ancien");
    earlier.close();
    standIn().file(QStringLiteral("/maj/Setup.exe"), QByteArray(200000, 'N'), 50000);
    for (const char *path : {"/maj/Setup.exe", "/absent.exe"}) {
        SCOPED_TRACE(path);
        dialogs.messages.clear();
        auto form = updateWindow(path);
        EXPECT_FALSE(form->DownloadUpdate());
        EXPECT_FALSE(form->isDownloading());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Impossible de télécharger la mise à jour...")));
        // The fixed opening is 43 characters long, so a size above 45 needs at least three more
        // characters after it.
        EXPECT_GT(dialogs.messages.first().size(), 45) << "with the reason";
        // The second path relies on the first having left these bytes alone, as the file is
        // written once, before the loop.
        EXPECT_EQ(content(setup()), QByteArray("ancien"));
    }
}

TEST_F(UpdateTest, TheMainWindowChecksDownloadsAndSaysWhereTheInstallerIs)
{
    const QString question = QStringLiteral(
        "Une version plus récente est disponible.\r\n\r\nSouhaitez-vous faire la mise à jour maintenant ?");
    auto form = TFormBase::createForm<TFormMain>();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the check at creation is silent";
    auto *misejour = form->findChild<QAction *>(QStringLiteral("Misejour1"));
    ASSERT_NE(misejour, nullptr);

    misejour->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Votre logiciel est à jour !")});

    standIn().answer(QStringLiteral("get_version"), wsRaw(QStringLiteral("<html>panne</html>"), 503));
    dialogs.messages.clear();
    misejour->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("La vérification des mises à jour est impossible")));

    const QByteArray installer(100000, 'N');
    standIn().file(QStringLiteral("/maj/Setup.exe"), installer);
    standIn().answer(QStringLiteral("get_version"),
                     wsStatus(0, {}, {{QStringLiteral("url"), standIn().url(QStringLiteral("/maj/Setup.exe"))}}));
    dialogs.messages.clear();
    // The yes has to be set before the trigger, which asks its question and downloads within the
    // same call; both messages are expected as soon as it returns.
    dialogs.answers = {mrYes};
    misejour->trigger();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.first(), question);
    EXPECT_TRUE(dialogs.messages.last().contains(QDir::toNativeSeparators(setup())))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(content(setup()), installer);
    EXPECT_TRUE(shell.opened.isEmpty()) << "a Windows installer is never run here";
    EXPECT_EQ(shell.terminated, 0);
}

} // namespace
