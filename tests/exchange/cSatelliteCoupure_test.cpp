// A post killed while it imports a satellite's file (SIGKILL, as a power cut):
// at each commit of the import and as the merge base's new file takes its
// name, the store and the merge base are both as before the import or both as
// after it, never one without the other.

#include "support/DiskFull.h"
#include "support/SatelliteJournee.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

class SatelliteKillTest : public TSatelliteJourneeTest {
protected:
    struct TEtat {
        QStringList resultats; // the championship's stored values
        QStringList base;      // what the next file would be merged against
        bool operator==(const TEtat &) const = default;
    };

    static QString peer() { return QCoreApplication::applicationDirPath() + QStringLiteral("/arenov_satellite_peer"); }

    // The import in a process of its own on `base`, stopped dead at `point` ("-": never); whether it was stopped.
    // The process has a data folder of its own, with this one's kept exports and merge bases: what a process
    // killed inside the engine leaves in its lock folder holds no other; what it kept comes back here.
    bool importeAilleurs(const QString &base, const QString &file, const QString &point, int *exitCode)
    {
        QTemporaryDir donnees;
        const QString gardes = QDir(testDataFolder()).relativeFilePath(dossierExportsSatellites());
        const auto copie = [](const QString &de, const QString &vers) {
            QDir().mkpath(vers);
            for (const QString &f : QDir(de).entryList(QDir::Files))
                QFile::copy(QDir(de).filePath(f), QDir(vers).filePath(f));
        };
        copie(dossierExportsSatellites(), QDir(donnees.path()).filePath(gardes));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ARENOV_DATA"), donnees.path() + QLatin1Char('/'));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(peer(), {point, base, S, QString::number(CHAMPIONNAT), file});
        if (!p.waitForFinished(180000)) {
            p.kill();
            p.waitForFinished(10000);
            ADD_FAILURE() << "the import did not end";
        }
        copie(QDir(donnees.path()).filePath(gardes), dossierExportsSatellites());
        *exitCode = p.exitCode();
        return p.exitStatus() == QProcess::CrashExit;
    }

    // What a file of the hand-over's export would find on `base`.
    TEtat etat(const QString &base, const QString &file)
    {
        useDatabase(base);
        TEtat e;
        e.resultats = queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS"
                                               " ORDER BY 1, 2"));
        const QByteArray xml = fileBytes(file);
        const auto element = [&xml](const QString &nom) {
            const QByteArray debut = "<" + nom.toUtf8() + ">";
            const qsizetype i = xml.indexOf(debut) + debut.size();
            return QString::fromUtf8(xml.mid(i, xml.indexOf('<', i) - i));
        };
        const TExportSatelliteLu lu =
            lireExportSatellite(element(EXPORT_SATELLITE_CLE), element(EXPORT_SATELLITE_DATE_CLE), S, CHAMPIONNAT);
        EXPECT_EQ(lu.etat, el_Connu) << lu.raison.toStdString();
        if (lu.exportSatellite) {
            QString raison;
            const std::optional<TBaseFusion> b = lireBaseFusion(*lu.exportSatellite, S, CHAMPIONNAT, &raison);
            EXPECT_TRUE(b.has_value()) << raison.toStdString();
            if (b) {
                for (const auto *valeurs : {&b->envoye, &b->regle}) {
                    QStringList lignes;
                    for (auto it = valeurs->cbegin(); it != valeurs->cend(); ++it)
                        lignes << it.key() + QLatin1Char('=') + it.value();
                    lignes.sort();
                    e.base << lignes.join(u'|');
                }
            }
        }
        useDatabase(central);
        return e;
    }
    void copie(const QString &from, const QString &to)
    {
        delete iAccessDB;
        iAccessDB = nullptr;
        copyDatabaseFile(from, to);
        iAccessDB = new TDB(central);
    }
};

TEST_F(SatelliteKillTest, AKillAtEachCommitLeavesTheStoreAndTheMergeBaseBothBeforeOrBothAfter)
{
    handOver();
    useDatabase(satellite);
    saisir("A1", 480);
    saisir("A7", 440);
    const QString file = fichierSatellite(1);
    saisir("A6", 400);
    saisir("A7", 420);
    const QString avantImport = QDir(testDataFolder()).filePath(QStringLiteral("avant_import.fdb"));
    const QString travail = QDir(testDataFolder()).filePath(QStringLiteral("travail.fdb"));
    copie(central, avantImport);
    const TEtat avant = etat(avantImport, file);

    // the import that nothing stops
    copie(avantImport, travail);
    int code = 0;
    ASSERT_FALSE(importeAilleurs(travail, file, QStringLiteral("-"), &code));
    ASSERT_EQ(code, 0);
    const TEtat apres = etat(travail, file);
    ASSERT_NE(apres.resultats, avant.resultats);
    ASSERT_NE(apres.base, avant.base);

    int avants = 0, apress = 0;
    for (const QString &point : {QStringLiteral("save.rename"), QStringLiteral("transaction.commit"),
                                 QStringLiteral("transaction.committed")}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(QStringLiteral("%1:%2").arg(point).arg(n).toStdString());
            ASSERT_LE(n, 20) << "the import commits more often than one write would";
            copie(avantImport, travail);
            if (!importeAilleurs(travail, file, QStringLiteral("%1:%2").arg(point).arg(n), &code)) {
                // the point is passed no more: the import went to its end
                EXPECT_EQ(code, 0);
                EXPECT_EQ(etat(travail, file), apres);
                break;
            }
            const TEtat laisse = etat(travail, file);
            if (laisse == avant)
                ++avants;
            else if (laisse == apres)
                ++apress;
            else
                ADD_FAILURE() << "the store and the base apart: " << laisse.resultats.join(u' ').toStdString();
            // the next import of the same file, on what the kill left, comes to the same end
            ASSERT_FALSE(importeAilleurs(travail, file, QStringLiteral("-"), &code));
            EXPECT_EQ(code, 0);
            EXPECT_EQ(etat(travail, file).resultats, apres.resultats);
        }
    }
    EXPECT_GT(avants, 0);
    EXPECT_GT(apress, 0);
}

} // namespace
