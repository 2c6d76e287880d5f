/*
 * Checks how the global igSession is filled: from the command line, from bdd.ini and from a stored
 * workstation setting. Small tables of cases drive most tests, each case starting from a reset
 * session or from stale values that must be replaced. The bdd.ini tests write real files under the
 * data folder, call InitSessionBddPath, then look at the session and at the warning it returns.
 * Their main concern is that the configured sub-folder stays inside the data folder, for odd
 * paths, links and fuzzed content alike.
 */
#include "core/aParametres.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "support/Fuzz.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The suffix is the code itself for the zt_ profiles and for unknown codes. For the known ts_ ones
// it is a short name, which ts_prod and ts_prod_temp share. Lookup is case-sensitive: "TS_PROD"
// comes back unchanged, like any unknown code.
TEST(Session, ServerProfiles)
{
    struct {
        const char *code;
        const char *texte;
        const char *suffixe;
    } cases[] = {
        {"zt_prod", "PRODUCTION", "zt_prod"},
        {"ts_prod", "PRODUCTION", "PROD"},
        {"ts_prod_temp", "PRODUCTION TEMPORAIRE", "PROD"},
        {"zt_dev", "DEVELOPPEMENT", "zt_dev"},
        {"ts_dev", "DEVELOPPEMENT", "DEV"},
        {"ts_test", "TEST", "TEST"},
        {"ts_autre", "ts_autre", "ts_autre"},
        {"TS_PROD", "TS_PROD", "TS_PROD"}, // codes are stored lower-case
    };
    for (const auto &c : cases) {
        EXPECT_EQ(getServeurTexte(QLatin1String(c.code)), QLatin1String(c.texte)) << c.code;
        EXPECT_EQ(getServeurSuffixeAutoConnect(QLatin1String(c.code)), QLatin1String(c.suffixe)) << c.code;
    }
    EXPECT_TRUE(isOnlyProdServeurs(QStringLiteral("zt_prod"), QStringLiteral("ts_prod")));
    // Both servers have to be the real production ones; the temporary production server does not
    // count.
    EXPECT_FALSE(isOnlyProdServeurs(QStringLiteral("zt_prod"), QStringLiteral("ts_prod_temp")));
    EXPECT_FALSE(isOnlyProdServeurs(QStringLiteral("zt_dev"), QStringLiteral("ts_prod")));
}

TEST(Session, CommandLine)
{
    struct {
        QStringList args;
        const char *zt;
        const char *ts;
        bool debug;
        bool dev;
        // What the call returns: in each row the last argument in lower case, or nothing without
        // arguments. So {"TS_TEST", "MODE_DEBUG"} gives "mode_debug", while the server is still
        // taken from the first.
        const char *restart;
    } cases[] = {
        {{}, "zt_prod", "ts_prod", false, false, ""},
        {{"TS_TEST", "MODE_DEBUG"}, "zt_prod", "ts_test", true, false, "mode_debug"},
        {{"mode_developpement"}, "zt_prod", "ts_prod", false, true, "mode_developpement"},
        {{"zt_"}, "zt_", "ts_prod", false, false, "zt_"},
        {{"Zt_Dev", "autre"}, "zt_dev", "ts_prod", false, false, "autre"},
        {{"mode_debugX", "Mode_Dev"}, "zt_prod", "ts_prod", true, true, "mode_dev"},
        {{"ts_dev", "ts_prod_temp"}, "zt_prod", "ts_prod_temp", false, false, "ts_prod_temp"},
    };
    // Arguments are recognised by how they begin, whatever their case: "mode_debugX" switches
    // debug on and a bare "zt_" is taken as a server. When two name the same kind of server the
    // later one wins, so ts_dev followed by ts_prod_temp leaves ts_prod_temp.
    for (const auto &c : cases) {
        // Arguments only change what they name, so without a reset a case would inherit the
        // servers and modes of the one before.
        resetSession();
        const QString restart = applySessionArguments(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(igSession.zt_serveur, QLatin1String(c.zt)) << what;
        EXPECT_EQ(igSession.ts_serveur, QLatin1String(c.ts)) << what;
        EXPECT_EQ(igSession.mode_debug, c.debug) << what;
        EXPECT_EQ(igSession.mode_developpement, c.dev) << what;
        EXPECT_EQ(restart, QLatin1String(c.restart)) << what;
    }
    resetSession();
}

TEST(Session, DebugDecorations)
{
    resetSession();
    EXPECT_EQ(debugString(QStringLiteral("x")), QString());
    EXPECT_EQ(debugInt(12), QString());
    // The caption is decorated even with debug mode off, where the two other helpers give an empty
    // text.
    EXPECT_EQ(debugCaption(QStringLiteral("Outils")), QStringLiteral("[!Outils!]"));
    igSession.mode_debug = true;
    EXPECT_EQ(debugString(QStringLiteral("x")), QStringLiteral("[!x!]"));
    EXPECT_EQ(debugInt(-9999), QStringLiteral("[!-9999!]"));
    resetSession();
}

// Gives each test a data folder without any bdd.ini and a fresh session. The folders are removed
// before as well as after, so a run that was interrupted leaves nothing to trip over.
class BddIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testDataFolder();
        resetSession();
        removeIniFolders();
    }
    void TearDown() override { removeIniFolders(); }
    static void removeIniFolders()
    {
        // One test writes the folder in lower case; where the file system tells the cases apart
        // these are two folders, and both must go.
        for (const char *folder : {"BDD", "bdd"})
            QDir(GetCommonAppDataDirectory() + QLatin1String(folder)).removeRecursively();
    }
    // The bytes are written untouched, so a test controls the byte order mark, line ends and
    // encoding. Opening for writing empties an earlier file, and the file is closed on return,
    // before the session reads it.
    static void writeIni(const QString &folder, const QString &name, const QByteArray &content)
    {
        QDir().mkpath(GetCommonAppDataDirectory() + folder);
        QFile f(GetCommonAppDataDirectory() + folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

TEST_F(BddIniTest, Values)
{
    struct {
        const char *what;
        QByteArray content;
        const char *path;
        // -1 stands for no championship, whether the key is absent or not a number. A 0 written in
        // the file is a value of its own and is kept.
        int championnat;
        const char *structure;
        // Only a refused path warns. A missing section or an unreadable number falls back to the
        // defaults in silence.
        bool warned;
    } cases[] = {
        {"all three", "\xEF\xBB\xBF[BDD]\r\nPATH=Site1\r\nCHAMPIONNAT=12\r\nSTRUCTURE=S-01\r\n", "Site1", 12, "S-01",
         false},
        {"championship 0 kept as given", "[BDD]\nCHAMPIONNAT=0\n", "", 0, "", false},
        {"championship not a number", "[BDD]\nCHAMPIONNAT=abc\n", "", -1, "", false},
        {"section missing", "[AUTRE]\nPATH=x\nCHAMPIONNAT=3\n", "", -1, "", false},
        {"duplicate keys: the first", "[BDD]\nCHAMPIONNAT=3\nCHAMPIONNAT=4\n", "", 3, "", false},
        {"Windows separators", "[BDD]\nPATH=Site1\\Salle 2\\\n", "Site1/Salle 2", -1, "", false},
        {"Windows-1252 name", "[BDD]\nPATH=Gymnase \xC9st\n", "Gymnase Ést", -1, "", false},
        {"outside the data folder", "[BDD]\nPATH=..\\..\\etc\n", "", -1, "", true},
        {"absolute", "[BDD]\nPATH=/tmp/x\n", "", -1, "", true},
        {"drive", "[BDD]\nPATH=C:\\bases\n", "", -1, "", true},
    };
    for (const auto &c : cases) {
        writeIni(QStringLiteral("BDD"), QStringLiteral("bdd.ini"), c.content);
        // Stale values go in first, to prove that each call overwrites all three fields even when
        // the file gives none of them.
        igSession.initialisation = {QStringLiteral("old"), 99, QStringLiteral("old")};
        const QString warning = InitSessionBddPath();
        EXPECT_EQ(igSession.initialisation.bdd_path, QString::fromUtf8(c.path)) << c.what;
        EXPECT_EQ(igSession.initialisation.championnat_id, c.championnat) << c.what;
        EXPECT_EQ(igSession.initialisation.structure_numec, QLatin1String(c.structure)) << c.what;
        EXPECT_EQ(!warning.isEmpty(), c.warned) << c.what;
    }
}

TEST_F(BddIniTest, MissingFileAndFolderCase)
{
    // No file exists here, as the set-up removed the folders. That is a normal case: defaults and
    // no warning.
    igSession.initialisation = {QStringLiteral("old"), 99, QStringLiteral("old")};
    EXPECT_TRUE(InitSessionBddPath().isEmpty());
    EXPECT_EQ(igSession.initialisation.bdd_path, QString());
    EXPECT_EQ(igSession.initialisation.championnat_id, -1);

    // written by hand as "bdd/BDD.INI"
    writeIni(QStringLiteral("bdd"), QStringLiteral("BDD.INI"), "[bdd]\npath=Site2\n");
    // Folder, file, section and key are all spelled in another case than usual and must still be
    // found.
    InitSessionBddPath();
    EXPECT_EQ(igSession.initialisation.bdd_path, QStringLiteral("Site2"));
    EXPECT_TRUE(GetCommonAppDataDirectoryBdd().endsWith(QStringLiteral("/BDD/Site2/")));
    // The configured sub-folder applies to the logs as well as to the databases.
    EXPECT_TRUE(GetCommonAppDataDirectoryLogs().endsWith(QStringLiteral("/Logs/Site2/")));
    resetSession();
}

TEST_F(BddIniTest, ALinkInTheWayIsRefused)
{
    // The target lies outside the database folder, yet the path in bdd.ini looks harmless: only
    // following the link on disk reveals where it leads.
    const QString outside = QDir(testDataFolder()).filePath(QStringLiteral("ailleurs"));
    QDir().mkpath(outside);
    writeIni(QStringLiteral("BDD"), QStringLiteral("bdd.ini"), "[BDD]\nPATH=Site1/lien\n");
    QDir().mkpath(GetCommonAppDataDirectory() + QStringLiteral("BDD/Site1"));
    ASSERT_TRUE(QFile::link(outside, GetCommonAppDataDirectory() + QStringLiteral("BDD/Site1/lien")));
    const QString warning = InitSessionBddPath();
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Le dossier PATH \"Site1/lien\" du fichier bdd.ini est refusé")))
        << warning.toStdString();
    EXPECT_EQ(igSession.initialisation.bdd_path, QString());
    // The fixture removes only the database folders, so the link's target is cleaned up here.
    QDir(outside).removeRecursively();
    resetSession();
}

// Whatever bdd.ini holds, the database stays in a sub-folder of the data folder.
TEST_F(BddIniTest, FuzzedFilesNeverLeadOutOfTheDataFolder)
{
    const QByteArray valid = "\xEF\xBB\xBF[BDD]\r\nPATH=Site1\\Salle 2\r\nCHAMPIONNAT=12\r\nSTRUCTURE=S-01\r\n";
    // The first text of each pair occurs in the valid content above; keep the two in step when
    // changing either.
    TFuzz fuzz(valid, {
                          {"Site1", "..\\..\\.."},
                          {"Site1", "/etc"},
                          {"Site1", "C:\\Windows"},
                          {"Site1", TFuzz::huge(100000, 'a')},
                          {"12", "99999999999999999999"},
                          {"12", "-0x1F"},
                          {"[BDD]", "[BDD"},
                          {"\r\n", "\r"},
                          {"Salle 2", "Salle 2\\..\\..\\.."},
                      });
    for (int i = 0; i < 300; ++i) {
        const TFuzz::TVariant v = fuzz.next();
        // Names the variant in any failure below, so that it can be found again among the 300.
        SCOPED_TRACE(QStringLiteral("variante %1 : ").arg(i).toStdString() + v.describe().toStdString());
        writeIni(QStringLiteral("BDD"), QStringLiteral("bdd.ini"), v.data);
        resetSession();
        const QString warning = InitSessionBddPath();
        const QString sub = igSession.initialisation.bdd_path;
        // A leading slash means an absolute path, and a colon catches drive letters.
        EXPECT_FALSE(sub.startsWith(QLatin1Char('/')) || sub.contains(QLatin1Char(':'))) << sub.toStdString();
        // Whole segments are compared: "Site1/.." would fail, while a folder named "a..b" is
        // allowed.
        EXPECT_FALSE(sub.split(QLatin1Char('/')).contains(QStringLiteral(".."))) << sub.toStdString();
        // cleanPath resolves ".." segments and drops the trailing slash, without which the
        // comparison of beginnings would prove nothing.
        const QString folder = QDir::cleanPath(GetCommonAppDataDirectoryBdd());
        EXPECT_TRUE(folder.startsWith(QDir::cleanPath(GetCommonAppDataDirectory() + QStringLiteral("BDD"))))
            << folder.toStdString();
        if (!warning.isEmpty()) {
            EXPECT_TRUE(sub.isEmpty()) << "a refused path is not used";
        }
    }
    resetSession();
}

using SessionDatabaseTest = TDatabaseTest;

// An unset parameter counts as off. The final "0" shows that a new call also clears a flag raised
// earlier, and does not merely set it.
TEST_F(SessionDatabaseTest, SatelliteFlagFromTheWorkstationSetting)
{
    InitSessionParameters();
    EXPECT_FALSE(igSession.poste_satellite);
    setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("1"));
    InitSessionParameters();
    EXPECT_TRUE(igSession.poste_satellite);
    setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("0"));
    InitSessionParameters();
    EXPECT_FALSE(igSession.poste_satellite);
}

} // namespace
