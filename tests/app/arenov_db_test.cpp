// The database tool's demonstration: written whole or not at all, even when
// the tool is killed at any of its commits, and refused in French, with what
// to do and nothing changed, over a file it cannot take.

#include "app/ProgramRun.h"
#include "core/DataModSGBD.h"
#include "core/aDatabaseTools.h"
#include "core/uCreateDatabase.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QStringList kPeu = {QStringLiteral("--students"), QStringLiteral("8")};

// The tool run on `args` in the data folder given; stopped dead at the nth time it reaches `point` when one is given.
TProgramRun outil(const QString &data, const QStringList &args, const QString &point = {}, int nth = 1)
{
    QProcess p;
    QProcessEnvironment env = environmentFor(data);
    if (!point.isEmpty())
        env.insert(QStringLiteral("ARENOV_INTERRUPTION"), QStringLiteral("%1:%2").arg(point).arg(nth));
    p.setProcessEnvironment(env);
    p.start(builtProgram("arenov-db"), args);
    p.closeWriteChannel();
    return finishProgram(p, 180000);
}

// What an organiser's work would have written into the file, table by table; read only once no tool runs.
QStringList ecrit(const QString &file)
{
    QStringList out;
    TThreadAccessDB db(file);
    for (const recTableRows &t : getOrganiserRows())
        out << QStringLiteral("%1=%2").arg(t.table).arg(t.rows);
    return out;
}

class DemoToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testDataFolder();
        ASSERT_TRUE(QFileInfo::exists(builtProgram("arenov-db")));
        ASSERT_TRUE(data.isValid());
    }
    QTemporaryDir data;
};

// Killed at each of its commits (before and after the engine's), and as the new file takes its name: the tool leaves
// nothing under the file's name, or an empty database it was given as it was, or the whole demo; the next run then
// writes the demo, or refuses the whole one. Into a new file and into an empty database made before.
class KilledDemoToolTest : public DemoToolTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledDemoToolTest, LeavesNothingOrTheWholeDemo)
{
    const bool existante = GetParam();
    const QString file = data.filePath(QStringLiteral("bdd/OBRIX.FDB"));
    const TProgramRun reference =
        outil(data.path(), QStringList{QStringLiteral("demo"), data.filePath("ref.fdb")} + kPeu);
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    const QStringList entiere = ecrit(data.filePath(QStringLiteral("ref.fdb")));
    ASSERT_TRUE(entiere.join(QLatin1Char(' ')).contains(QStringLiteral("RESULTATS=")))
        << entiere.join(' ').toStdString();

    QStringList points = {QStringLiteral("transaction.commit"), QStringLiteral("transaction.committed")};
    if (!existante)
        points << QStringLiteral("creation.complete");
    int riens = 0, entieres = 0;
    for (const QString &point : points) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(QStringLiteral("%1:%2").arg(point).arg(n).toStdString());
            ASSERT_LE(n, 10) << "the tool commits more often than a whole demo would";
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (existante) {
                const TProgramRun cree = outil(data.path(), {QStringLiteral("create"), file});
                ASSERT_EQ(cree.exitCode, 0) << cree.err.toStdString();
            }
            const TProgramRun r = outil(data.path(), QStringList{QStringLiteral("demo"), file} + kPeu, point, n);
            ASSERT_TRUE(r.ended);
            if (!r.crashed) {
                // the point is passed no more: the run went to its end
                EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
                EXPECT_EQ(ecrit(file), entiere);
                break;
            }
            const bool present = QFileInfo::exists(file);
            const QStringList laisse = present ? ecrit(file) : QStringList();
            if (laisse.isEmpty()) {
                EXPECT_EQ(present, existante) << "nothing under the new file's name";
                ++riens;
            } else {
                EXPECT_EQ(laisse, entiere) << "a whole demo";
                ++entieres;
            }
            if (!laisse.isEmpty()) {
                const TProgramRun ensuite = outil(data.path(), QStringList{QStringLiteral("demo"), file} + kPeu);
                EXPECT_EQ(ensuite.exitCode, 1);
                EXPECT_TRUE(ensuite.err.contains(QStringLiteral("contient déjà des données")))
                    << ensuite.err.toStdString();
            } else if (n == 1) { // once per point: each run writes a whole demo
                const TProgramRun ensuite = outil(data.path(), QStringList{QStringLiteral("demo"), file} + kPeu);
                EXPECT_EQ(ensuite.exitCode, 0) << ensuite.err.toStdString();
                EXPECT_EQ(ecrit(file), entiere);
                EXPECT_FALSE(QFileInfo::exists(creationTemporaryFile(file))) << "the next run cleared what was left";
            }
        }
    }
    EXPECT_GT(riens, 0);
    // a new file takes its name once the demo is whole: no commit comes after
    EXPECT_EQ(entieres > 0, existante);
}

INSTANTIATE_TEST_SUITE_P(Bases, KilledDemoToolTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "BaseVideExistante" : "NouveauFichier");
                         });

// A file the demo cannot go into is refused in French, with its cause and what to do, and left as it was; none of the
// engine's words reach the user.
TEST_F(DemoToolTest, AFileItCannotTakeIsRefusedInFrench)
{
    const QString file = data.filePath(QStringLiteral("cible.fdb"));
    const auto octets = [&](const QByteArray &b) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    const auto base = [&](const std::function<void()> &ensuite) {
        ASSERT_EQ(outil(data.path(), {QStringLiteral("create"), file}).exitCode, 0);
        TThreadAccessDB db(file);
        ensuite();
    };
    bool protege = false;
    const QString autreFichier = QStringLiteral("Donnez le nom d'un fichier qui n'existe pas encore");
    // how "left as it was" is seen: the bytes of a file the engine cannot attach, else what the engine reads (an
    // attachment moves its header): the rows of a database of the program, the tables of another
    enum eGarde { Octets, Lignes, Tables };
    const struct {
        const char *name;
        std::function<void()> make;
        QStringList words; // the cause, and what to do
        eGarde garde = Octets;
    } cases[] = {
        {"a text file",
         [&] { octets("Liste des engagés\nDUPONT Léa\n"); },
         {QStringLiteral("ce fichier n'est pas une base de données"), autreFichier}},
        {"an empty file",
         [&] { octets({}); },
         {QStringLiteral("ce fichier n'est pas une base de données"), autreFichier}},
        {"a read-only database",
         [&] {
             base([] {});
             QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             if (::geteuid() == 0)
                 protege = makeImmutable(file, true);
         },
         {QStringLiteral("le programme n'a pas le droit d'écrire dans ce fichier"),
          QStringLiteral("Rendez-le accessible en écriture")}},
        {"a database of another program",
         [&] {
             fb::ConnectionOptions o;
             o.password = databaseAdminPassword();
             fb::TFbConnection::createDatabase(file, 4096, o);
         },
         {QStringLiteral("ce fichier est une base de données, mais pas une base du programme"), autreFichier},
         Tables},
        {"an older database",
         [&] {
             base([] {
                 iAccessDB->execSQL(QStringLiteral("UPDATE APPLICATION SET VALEUR = '37' WHERE CLE = 'BDD_VERSION'"));
             });
         },
         {QStringLiteral("la base est à la version 37, la démonstration s'écrit dans une base à la version 38"),
          autreFichier},
         Lignes},
        {"an organiser's database",
         [&] {
             base([] { iAccessDB->execSQL(QStringLiteral("INSERT INTO PARAMETRES (CLE, VALEUR) VALUES ('A', 'B')")); });
         },
         {QStringLiteral("contient déjà des données (PARAMETRES : 1 ligne)"), autreFichier},
         Lignes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        protege = false;
        c.make();
        if (QLatin1String(c.name) == QLatin1String("a read-only database") && ::geteuid() == 0 && !protege) {
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            continue; // root writes any file but an immutable one
        }
        const QByteArray avant = fileHash(file);
        const QStringList lignes = c.garde == Lignes ? ecrit(file) : QStringList();
        const TProgramRun r = outil(data.path(), QStringList{QStringLiteral("demo"), file} + kPeu);
        if (protege)
            makeImmutable(file, false);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.exitCode, 1);
        const QString message = r.err.trimmed();
        EXPECT_TRUE(message.contains(file)) << message.toStdString();
        for (const QString &w : c.words)
            EXPECT_TRUE(message.contains(w)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Rien n'a été changé."))) << message.toStdString();
        for (const char *anglais :
             {"error", "operation", "permission", "read-write", "File size", "Table unknown", "violation", "database"})
            EXPECT_FALSE(message.contains(QLatin1String(anglais), Qt::CaseInsensitive)) << anglais;
        if (c.garde == Lignes)
            EXPECT_EQ(ecrit(file), lignes) << "the rows are left as they were";
        else if (c.garde == Tables)
            EXPECT_EQ(readDatabaseInfo(file).userTables, 0) << "no table was made";
        else
            EXPECT_EQ(fileHash(file), avant) << "the file is left as it was";
        EXPECT_FALSE(QFileInfo::exists(creationTemporaryFile(file)));
    }
}

// A file the tool cannot read or make is told in French with its cause and what to do: a missing file, an empty one,
// a new file in a folder that takes none (an immutable folder, which even root cannot write).
TEST_F(DemoToolTest, AFileItCannotReadOrMakeIsToldInFrench)
{
    const QString absent = data.filePath(QStringLiteral("absent.fdb"));
    const QString vide = data.filePath(QStringLiteral("vide.fdb"));
    QFile(vide).open(QIODevice::WriteOnly);
    const QString dossier = data.filePath(QStringLiteral("protege"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const bool protege = makeImmutable(dossier, true);
    struct TRelache {
        QString dossier;
        bool protege;
        ~TRelache()
        {
            if (protege)
                makeImmutable(dossier, false);
        }
    } relache{dossier, protege};
    const QString nouveau = QDir(dossier).filePath(QStringLiteral("demo.fdb"));
    const struct {
        const char *what;
        QStringList args;
        QString says;
    } cases[] = {
        {"info of a missing file",
         {QStringLiteral("info"), absent},
         QStringLiteral("Erreur : La base de données %1 n'existe pas : vérifiez le nom et le dossier du fichier.")
             .arg(absent)},
        {"info of an empty file",
         {QStringLiteral("info"), vide},
         QStringLiteral(
             "Erreur : La base de données %1 ne peut pas être lue : ce fichier n'est pas une base de données "
             "valide : il est vide, tronqué ou endommagé.")
             .arg(vide)},
        {"a demo in a folder that takes no file", QStringList{QStringLiteral("demo"), nouveau} + kPeu,
         QStringLiteral("Erreur : La démonstration n'a pas été écrite dans %1 : La base de données %1 ne peut pas être "
                        "créée : le programme n'a pas le droit d'écrire dans le dossier %2 (droits du dossier). Donnez "
                        "un fichier dans un dossier où vous pouvez écrire.\nRien n'a été changé.")
             .arg(nouveau, dossier)},
        {"a new base in a folder that takes no file",
         {QStringLiteral("create"), nouveau},
         QStringLiteral("Erreur : La base de données %1 ne peut pas être créée : le programme n'a pas le droit "
                        "d'écrire dans le dossier %2 (droits du dossier).")
             .arg(nouveau, dossier)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.args.contains(nouveau) && !protege)
            continue; // chattr is not available here
        const TProgramRun r = outil(data.path(), c.args);
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.exitCode, 1);
        const QString message = r.err.trimmed();
        EXPECT_TRUE(message.startsWith(c.says)) << message.toStdString();
        for (const char *anglais : {"error", "operation", "exist!", "File size", "O_CREAT", "Permission"})
            EXPECT_FALSE(message.contains(QLatin1String(anglais), Qt::CaseInsensitive)) << anglais;
    }
    if (protege) {
        EXPECT_TRUE(QDir(dossier).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing left in the folder";
    }
}

} // namespace
