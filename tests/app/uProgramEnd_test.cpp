// The real program ends when its main window closes: on a central post after a login and a
// championship downloaded from the stand-in platform, and on a satellite after it took the central's
// database, which restarts the program: the new instance puts the database in place, asks nothing
// of the season, and ends when its main window closes too. Each program is driven by its scripted
// clicks ($ARENOV_CLICKS), its main window closed as by its title-bar button.

#include "app/ProgramRun.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// A long wait for a loaded machine: the program's own signs, not this, set the pace.
constexpr int kSteps = 300000;
constexpr int kEnd = 60000;

const QString kMainWindow = QStringLiteral("fermer:Gestion des compétitions");

// The programs of this build running on that data folder (a restarted program is no child of ours).
QList<qint64> programsOf(const QString &dataFolder)
{
    const QString program = QFileInfo(builtProgram("arenov")).canonicalFilePath();
    const QByteArray variable = "ARENOV_DATA=" + QFile::encodeName(dataFolder);
    QList<qint64> pids;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool number = false;
        const qint64 pid = QFileInfo(dir).fileName().toLongLong(&number);
        if (!number || QFileInfo(dir + QStringLiteral("/exe")).canonicalFilePath() != program)
            continue;
        QFile environ(dir + QStringLiteral("/environ"));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(variable))
            pids << pid;
    }
    return pids;
}

class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the user the stand-in knows, a swimming organiser
        standIn.answer(QStringLiteral("get_profil"), wsStatus(0, {},
                                                              {{QStringLiteral("numec"), QStringLiteral("U1")},
                                                               {QStringLiteral("nom"), QStringLiteral("Martin")},
                                                               {QStringLiteral("prenom"), QStringLiteral("Zoé")},
                                                               {QStringLiteral("sport_natation_id"), 58},
                                                               {QStringLiteral("sport_cross_id"), 19}}));
    }
    void TearDown() override
    {
        // no program of these folders outlives its test
        for (const QString &folder : std::as_const(folders))
            for (qint64 pid : programsOf(folder))
                ::kill(pid_t(pid), SIGKILL);
    }
    // A data folder of its own for one program, its login remembered for the login window.
    QString dataFolder(const QString &name)
    {
        const QString folder = QDir(testDataFolder()).filePath(name) + QLatin1Char('/');
        QDir(folder).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("BDD")));
        QFile login(folder + QStringLiteral("BDD/auto_connect.ini"));
        EXPECT_TRUE(login.open(QIODevice::WriteOnly));
        login.write("[AUTO_CONNECT_PROD]\nLOGIN=zoe@exemple.fr\nPWD=secret\n");
        login.close();
        login.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        folders << folder;
        return folder;
    }
    // The program's output goes to a file of its folder: a program it restarts writes there too, where
    // a pipe closed with this one would end it.
    void start(QProcess &p, const QString &folder, const QString &clicks)
    {
        QProcessEnvironment env = environmentFor(folder);
        env.insert(QStringLiteral("ARENOV_WS_URL"), standIn.baseUrl());
        env.insert(QStringLiteral("ARENOV_WS_CA_FILE"), TStandIn::authorityFile());
        env.insert(QStringLiteral("ARENOV_CLICKS"), clicks);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardOutputFile(output(folder));
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(builtProgram("arenov"), {});
        ASSERT_TRUE(p.waitForStarted(kEnd)) << p.errorString().toStdString();
    }
    static QString output(const QString &folder) { return folder + QStringLiteral("sortie.txt"); }
    static QString outputOf(const QString &folder)
    {
        QFile f(output(folder));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Waits for the program's last step, its own sign it got there, then for its end.
    TProgramRun runTo(QProcess &p, const QString &folder, const QString &lastStep)
    {
        const QString line = QStringLiteral("ARENOV_CLICKS : ") + lastStep + QLatin1Char('\n');
        const bool reached = waitUntilReached(
            p, [&] { return outputOf(folder).contains(line); }, kSteps);
        TProgramRun r = finishProgram(p, kEnd);
        r.err = outputOf(folder);
        EXPECT_TRUE(reached) << "last step not reached:\n" << r.err.toStdString();
        return r;
    }
    int count(const QString &database, const QString &sql)
    {
        TDB db(database);
        return db.getQueryIntValue(sql, -1);
    }

    TStandIn standIn;
    QStringList folders;
};

TEST_F(ProgramEndTest, EndsWhenItsMainWindowClosesAfterADownloadAndAfterASatellitesRestart)
{
    const QString stick = QDir(testDataFolder()).filePath(QStringLiteral("cle"));
    QDir(stick).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(stick));

    // ---- the central post: login, structures, championship 101 downloaded with its entries, and the
    // database handed over for a satellite
    const QString central = dataFolder(QStringLiteral("central"));
    {
        QProcess p;
        start(p, central,
              QStringLiteral("J'ai pris connaissance des CGU>Accepter>Connexion...>Connecter...>"
                             "J'ai pris connaissance des CGU>Accepter>Sélection d'un championnat...>"
                             "Mettre à jour les structures pour l'utilisateur connecté>ligne:S1>MnuImportChampionnats>"
                             "dblclick:S1>ligne:Championnat départemental de natation>MnuMettreAJour>"
                             // the stand-in's Critérium names no level the program reads: it says so
                             "OK>Fermer>Fermer>"
                             "Import/Export/Consolidation...>Exporter TOUTES les données pour un poste Satellite...>"
                             "saisir:") +
                  stick + QStringLiteral(">OK>Fermer>") + kMainWindow);
        const TProgramRun run = runTo(p, central, kMainWindow);
        EXPECT_TRUE(run.ended) << "still running once its main window was closed:\n" << run.err.toStdString();
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    QStringList services;
    for (const QJsonValue r : standIn.requests())
        services << r.toObject().value(QStringLiteral("path")).toString().section(QLatin1Char('/'), -1);
    EXPECT_TRUE(services.contains(QStringLiteral("sw_get_inscrit_list"))) << services.join(' ').toStdString();
    EXPECT_EQ(
        count(central + QStringLiteral("BDD/OBRIX.FDB"), QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")),
        120);
    ASSERT_TRUE(QFileInfo::exists(QDir(stick).filePath(QStringLiteral("OBRIX.SDB"))));

    // ---- the satellite: the central's database taken, "L'application doit redémarrer" answered, and the
    // restarted program's main window closed
    const QString satellite = dataFolder(QStringLiteral("satellite"));
    {
        QProcess p;
        start(p, satellite,
              QStringLiteral("J'ai pris connaissance des CGU>Accepter>Import/Export/Consolidation...>"
                             "Importer des données depuis un poste Central...>Oui>saisir:") +
                  stick + QStringLiteral(">OK||") + kMainWindow);
        const TProgramRun run = runTo(p, satellite, QStringLiteral("OK"));
        EXPECT_TRUE(run.ended) << "the program to restart is still running:\n" << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    // the new instance, started before the first ended, runs until its main window closes
    EXPECT_TRUE(QTest::qWaitFor([&] { return programsOf(satellite).isEmpty(); }, kSteps))
        << "the restarted program did not end:\n"
        << outputOf(satellite).toStdString();
    EXPECT_TRUE(outputOf(satellite).endsWith(QStringLiteral("ARENOV_CLICKS : ") + kMainWindow + QLatin1Char('\n')))
        << "ended by its main window:\n"
        << outputOf(satellite).toStdString();
    const QString bdd = satellite + QStringLiteral("BDD/");
    EXPECT_FALSE(QFileInfo::exists(bdd + QStringLiteral("OBRIX.SDB"))) << "the central's database is in place";
    EXPECT_EQ(QDir(bdd).entryList({QStringLiteral("*_OBRIX.FDB")}, QDir::Files).size(), 1)
        << "the satellite's own database kept aside";
    const QString database = bdd + QStringLiteral("OBRIX.FDB");
    EXPECT_EQ(count(database, QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), 120);
    EXPECT_EQ(
        count(database, QStringLiteral("SELECT CAST(VALEUR AS INTEGER) FROM PARAMETRES WHERE CLE = 'POSTE_SATELLITE'")),
        1);
}

// A platform call whose answer the platform holds ("Vérifier les mises à jour du logiciel..."): the main
// window closed meanwhile, as by its title-bar button, cancels the call and ends the program, long before
// the call's time-out.
TEST_F(ProgramEndTest, EndsWhenItsMainWindowClosesDuringAHeldCall)
{
    QJsonObject held = wsStatus(0);
    held.insert(QStringLiteral("hold"), true);
    // the start's own check is answered; the organiser's is held
    standIn.answers(QStringLiteral("get_version"), {wsStatus(0), held});
    const QString folder = dataFolder(QStringLiteral("appel"));
    QProcess p;
    qputenv("ARENOV_WS_TIMEOUT", "600");
    start(p, folder,
          QStringLiteral("J'ai pris connaissance des CGU>Accepter>Vérifier les mises à jour du logiciel...>") +
              kMainWindow);
    qunsetenv("ARENOV_WS_TIMEOUT");
    const TProgramRun run = runTo(p, folder, kMainWindow);
    EXPECT_TRUE(run.ended) << "still running once its main window was closed:\n" << run.err.toStdString();
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    int versions = 0;
    for (const QJsonValue r : standIn.requests())
        versions += r.toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/get_version"));
    EXPECT_EQ(versions, 2) << "the held call was made";
}

} // namespace
