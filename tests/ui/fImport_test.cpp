/*
 * Drives the exchange window through its buttons on a test database, with the folder chooser, the
 * file chooser and the shell's terminate action replaced by lambdas that count their calls. One
 * button writes the database as OBRIX.SDB into a chosen folder, another takes such a file into the
 * database folder and asks for a restart, and two more start a results import. The choosers, the
 * shell actions and the session are global state, so each test sets them before the click and the
 * fixture clears the hooks afterwards. An empty string from the export or from the database check
 * means success.
 */
#include "ui/fImport.h"

#include "core/DataModSGBD.h"
#include "core/aParametres.h"
#include "core/aResultats.h"
#include "core/uCheckDatabase.h"
#include "core/uSession.h"
#include "exchange/uEchangePostes.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnats.h"
#include "platform/InterruptionPoints.h"
#include "support/DiskFull.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// The hooks installed here capture the fixture itself, so they must not outlive it.
class ExchangeWindowTest : public TDialogDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the shell actions start from an empty set so that
        // nothing registered by another test can run here.
        TDialogDatabaseTest::SetUp();
        resetCurrentChampionnat();
        shellActions() = TShellActions();
        // Counting instead of terminating lets a test go on after a take-over that succeeds.
        shellActions().terminate = [this] { ++terminated; };
        // The lambda reads `folder` at the moment of the click, so a test changes the answer by
        // assigning the member. An empty string plays a cancelled choice.
        fileChoice().folder = [this](const QString &) {
            ++folderAsked;
            return folder;
        };
        // The empty name is a cancelled file choice; tests look only at how often it was asked.
        fileChoice().open = [this](const QString &, const QString &) {
            ++fileAsked;
            return QString();
        };
    }
    void TearDown() override
    {
        // Emptied while the fixture still exists, because the lambdas hold a pointer to it.
        fileChoice() = {};
        shellActions() = TShellActions();
        resetCurrentChampionnat();
        TDialogDatabaseTest::TearDown();
        // Copies and backups left in the database folder would spoil the file counts of the next
        // test. The hyphen in the second pattern keeps a plain OBRIX.FDB out of the removal.
        QDir bdd(GetCommonAppDataDirectoryBdd());
        for (const QString &f :
             bdd.entryList({QStringLiteral("OBRIX.SDB*"), QStringLiteral("OBRIX.FDB-*")}, QDir::Files))
            bdd.remove(f);
    }
    // Takes a wildcard pattern and returns bare file names, without their folder.
    static QStringList bddFiles(const QString &pattern)
    {
        return QDir(GetCommonAppDataDirectoryBdd()).entryList({pattern}, QDir::Files);
    }

    // Plays the medium carried between the two machines; it is deleted together with the fixture.
    QTemporaryDir outside;
    QString folder;
    int folderAsked = 0;
    int fileAsked = 0;
    int terminated = 0;
};

TEST_F(ExchangeWindowTest, HandOverIsRefusedOnASatelliteAndReplacesAnEarlierCopy)
{
    // Set before the form is created, since the label is checked without any further call on the
    // form.
    igCurrentChampionnat.data.titre = QStringLiteral("Championnat départemental");
    auto form = TFormBase::createForm<TFormImport>();
    EXPECT_EQ(form->LblChampionnat->text(), QStringLiteral("Championnat départemental"));

    igSession.poste_satellite = true;
    form->Button2->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "Votre poste est configuré en tant que poste SATELLITE, cette action n'est pas active !")});
    // The refusal comes before the folder is asked for.
    EXPECT_EQ(folderAsked, 0);

    igSession.poste_satellite = false;
    folder = outside.path();
    {
        // The earlier file holds plain text, so the database check further down can pass only if
        // it was really replaced.
        QFile stale(QDir(folder).filePath(QStringLiteral("OBRIX.SDB")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("ancienne copie");
    }
    form->Button2->click();
    const QString copy = QDir(folder).filePath(QStringLiteral("OBRIX.SDB"));
    // the end names the file to carry and where the satellite takes it
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Export terminé : le fichier à emporter sur le poste satellite est\r\n") +
                  QDir::toNativeSeparators(copy) +
                  QStringLiteral("\r\n\r\nSur le poste satellite, choisissez son dossier dans « Importer des "
                                 "données depuis un poste Central... »."));
    EXPECT_EQ(checkDatabaseFile(copy), QString());
    // Being alone in the folder also shows that no temporary file stays beside the copy.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("OBRIX.SDB")});
    EXPECT_TRUE(bddFiles(QStringLiteral("OBRIX.FDB-*")).isEmpty());

    // cancelling the folder choice ends silently
    folder.clear();
    // The count stays at two, the satellite refusal and the success message.
    form->Button2->click();
    EXPECT_EQ(dialogs.messages.size(), 2);
}

// The hand-over to a disk that fills: the earlier copy stays whole and alone,
// and the message says why in French. A hand-over that goes through replaces
// the earlier copy in one step: it is still whole when the new one takes its place.
TEST_F(ExchangeWindowTest, AHandOverToAFullDiskKeepsTheEarlierCopyAndSaysWhy)
{
    folder = outside.path();
    const QString copy = QDir(folder).filePath(QStringLiteral("OBRIX.SDB"));
    // The earlier copy is made by a direct call, without the form, so it adds no message to the
    // counts below.
    ASSERT_EQ(exporterBasePourSatellite(folder), QString());
    // read after the check: the engine's attachment writes in the file's header
    ASSERT_EQ(checkDatabaseFile(copy), QString());
    const QByteArray earlier = fileBytes(copy);
    auto form = TFormBase::createForm<TFormImport>();
    // the disk fills while the satellite's copy is written, after the backup before it
    setSaveFileFactory([](const QString &name) -> std::unique_ptr<QFile> {
        // Only the temporary file written beside the final name runs out of room, after 8192
        // bytes; other files get an ordinary QFile.
        if (name.endsWith(QStringLiteral("OBRIX.SDB.part")))
            return std::make_unique<TDiskFullSaveFile>(8192);
        return std::make_unique<QFile>();
    });
    form->Button2->click();
    // Removed before the assertions, since a failed ASSERT leaves the test at once and would keep
    // the full disk in place for later tests.
    setSaveFileFactory(nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.front();
    // The comparison stops before the total size, which depends on the database.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Une erreur est survenue pendant la copie : Copie vers ") + copy +
                                   QStringLiteral(".part impossible : plus de place sur le disque (8192 octets écrits "
                                                  "sur ")))
        << message.toStdString();
    // Words from untranslated engine or system errors, none of which may reach the user.
    for (const char *english : {"Failure", "No space", "block", "Unknown"})
        EXPECT_FALSE(message.contains(QLatin1String(english))) << english;
    EXPECT_EQ(fileBytes(copy), earlier);
    // Hidden files are listed too, so a temporary file left under a hidden name would also fail
    // the test.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("OBRIX.SDB")});

    // Starts false, so the test also fails if the rename point is never reached.
    bool wholeAtTheRename = false;
    // The hook captures locals by reference and must be taken out before they go out of scope.
    setInterruptionHook([&](const QString &point) {
        if (point == QLatin1String("remise.renommage"))
            wholeAtTheRename = fileBytes(copy) == earlier;
    });
    form->Button2->click();
    setInterruptionHook(nullptr);
    EXPECT_TRUE(wholeAtTheRename);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Export terminé")))
        << dialogs.messages.last().toStdString();
    EXPECT_EQ(checkDatabaseFile(copy), QString());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("OBRIX.SDB")});
}

TEST_F(ExchangeWindowTest, TakeOverAsksTwiceOnlyWithResultsAndRestarts)
{
    // One exported file serves the four cases, since a take-over copies it and leaves it in place.
    folder = outside.path();
    ASSERT_EQ(exporterBasePourSatellite(folder), QString());
    auto form = TFormBase::createForm<TFormImport>();

    // The answers are used in the order the dialogs appear; the final mrOk of the copied cases
    // closes the success message.
    struct Case {
        const char *what;
        bool resultats;
        QList<int> answers;
        int questions;
        bool copied;
    };
    const Case cases[] = {
        {"first question refused", false, {mrNo}, 1, false},
        {"no results: one question", false, {mrYes, mrOk}, 1, true},
        {"results: the second question refused", true, {mrYes, mrNo}, 2, false},
        {"results: both accepted", true, {mrYes, mrYes, mrOk}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left by an accepted case would make the next take-over fail, as the refusals test
        // shows.
        QFile::remove(GetCommonAppDataDirectoryBdd() + QStringLiteral("OBRIX.SDB"));
        // Clears what an earlier case inserted, so that `resultats` alone decides whether the
        // second question comes.
        deleteFullResultatIntervalle(-100000, 100000);
        if (c.resultats) {
            ASSERT_TRUE(
                insertOrUpdateResultat(QStringLiteral("E1"), QStringLiteral("S1"), 1, 1, QStringLiteral("5"), 22));
        }
        // The form and the fixture are shared by the cases, so flags and counters restart here.
        igSession.rebootApplication = false;
        terminated = 0;
        folderAsked = 0;
        dialogs.messages.clear();
        dialogs.answers = c.answers;
        form->Button3->click();
        // The list also holds the success message, so only the texts of the two questions are
        // counted. With both accepted there are three messages but two questions.
        const int questions = int(std::count_if(dialogs.messages.begin(), dialogs.messages.end(), [](const QString &m) {
            return m.contains(QStringLiteral("Souhaitez-vous poursuivre")) ||
                   m.contains(QStringLiteral("Même les résultats"));
        }));
        EXPECT_EQ(questions, c.questions);
        // The folder is asked for only once every question has been accepted.
        EXPECT_EQ(folderAsked, c.copied ? 1 : 0);
        EXPECT_EQ(bddFiles(QStringLiteral("OBRIX.SDB")).size(), c.copied ? 1 : 0);
        EXPECT_EQ(igSession.rebootApplication, c.copied);
        EXPECT_EQ(terminated, c.copied ? 1 : 0);
        if (c.copied) {
            EXPECT_EQ(dialogs.messages.last(),
                      QStringLiteral("Import des données avec succès.\r\nL'application doit redémarrer..."));
        }
    }
}

TEST_F(ExchangeWindowTest, TakeOverRefusals)
{
    auto form = TFormBase::createForm<TFormImport>();
    folder = outside.path();
    // no file in the folder
    dialogs.answers = {mrYes};
    form->Button3->click();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Fichier inexistant dans le répertoire source !"));

    // a file that is no database: the paste's refusal, nothing left behind, no restart
    {
        QFile f(QDir(folder).filePath(QStringLiteral("OBRIX.SDB")));
        // Creates the file that was missing in the first step, this time with content that is no
        // database.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une base\n");
    }
    dialogs.answers = {mrYes};
    form->Button3->click();
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("Le fichier choisi ne peut pas remplacer la base de données : ")));
    EXPECT_TRUE(bddFiles(QStringLiteral("OBRIX.SDB*")).isEmpty());
    EXPECT_FALSE(igSession.rebootApplication);

    // a stale copy in the database folder: the system's reason after the fixed text
    ASSERT_EQ(exporterBasePourSatellite(folder), QString());
    // The source is now a valid database, so what stops the take-over is the name already present
    // in the database folder.
    QFile::copy(QDir(folder).filePath(QStringLiteral("OBRIX.SDB")),
                GetCommonAppDataDirectoryBdd() + QStringLiteral("OBRIX.SDB"));
    dialogs.answers = {mrYes};
    form->Button3->click();
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur durant la récupération des données : \r\n")));
    // Covers the three refusals together, as the counter is never reset in this test.
    EXPECT_EQ(terminated, 0);
}

// The file choice is cancelled both times, yet each click leaves a backup, so the backup does not
// depend on a file being chosen. The two backups must also get different names.
TEST_F(ExchangeWindowTest, BothResultsButtonsReadAFileAfterABackup)
{
    auto form = TFormBase::createForm<TFormImport>();
    form->Button4->click();
    form->Button6->click();
    EXPECT_EQ(fileAsked, 2);
    EXPECT_EQ(bddFiles(QStringLiteral("OBRIX.FDB-avant_import_donnees-*")).size(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ExchangeWindowTest, CopyMadeWhileAnotherConnectionWritesOpensAsADatabase)
{
    // Both variables are shared between the threads, hence atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    const QString path = databasePath();
    std::thread writer([&] {
        // The writer has a connection of its own, opened inside the thread that uses it.
        TThreadAccessDB db(path);
        while (!stop) {
            db.db().execSQL(
                QStringLiteral("UPDATE OR INSERT INTO PARAMETRES (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"),
                {QStringLiteral("K%1").arg(written % 50), QString(200, QLatin1Char('x'))});
            ++written;
        }
    });
    // Waits until the writer is surely at work before the copy begins.
    while (written < 20)
        std::this_thread::yield();
    const QString error = exporterBasePourSatellite(outside.path());
    // The thread is joined before any ASSERT, because leaving the test with a joinable std::thread
    // ends the process.
    stop = true;
    writer.join();
    ASSERT_EQ(error, QString());
    EXPECT_GT(written.load(), 20);
    EXPECT_EQ(checkDatabaseFile(QDir(outside.path()).filePath(QStringLiteral("OBRIX.SDB"))), QString());
}

TEST(ExchangeRegistration, EveryKindUploadsAndTheShellOpensTheExchanges)
{
    TSportDispatch dispatch;
    registerResultatsUploads(dispatch);
    for (eChampionnatSports k : programKinds()) {
        // This kind is left out of the check, so nothing is asserted about its upload.
        if (k != cs_GymnastiquePromotionelLycee) {
            EXPECT_TRUE(dispatch.hasUpload(k)) << int(k);
        }
    }
    // There is no fixture here, so the test keeps the shell's windows itself and puts them back at
    // the end.
    const TShellWindows saved = shellWindows();
    registerExchangeWindows();
    EXPECT_TRUE(bool(shellWindows().importExportConsolidation));
    EXPECT_TRUE(bool(shellWindows().importMinimasRecords));
    // Only the presence of the choosers is tested; calling them would open real dialogs.
    EXPECT_TRUE(bool(fileChoice().open) && bool(fileChoice().save) && bool(fileChoice().folder));
    shellWindows() = saved;
    fileChoice() = {};
}

} // namespace
