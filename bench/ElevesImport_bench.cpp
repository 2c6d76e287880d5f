// Time to import a students file of 2,000 lines (or the number given) into
// the demonstration database, against a raw baseline measured in the same
// run: the same student, structure and category rows written by the same
// prepared upserts in one transaction, with no file, no lookup and no log.
// The ratio is the import's rate to the raw one; the aim is 0.8.
#include "core/DataModSGBD.h"
#include "core/uCreateDatabase.h"
#include "demo/uDemoDatabase.h"
#include "model/uElevesImport.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Deletes run from the rows that refer to others to the rows referred to: both link tables carry
// FK_ELEVES_NUMEC and ELEVES carries FK_LICENCES_ID, so no step leaves a row pointing at a deleted
// one. Both loops must name the same tables, or a forgotten one would have its old versions
// collected inside a timed part.
void emptyStudents()
{
    for (const char *table : {"ELEVES_CATEGORIES_SPORTS", "STRUCTURES_ELEVES", "ELEVES", "LICENCES"})
        iAccessDB->execSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    // the deleted rows' versions are collected by the next reading: here,
    // not in the timed part that follows
    for (const char *table : {"ELEVES_CATEGORIES_SPORTS", "STRUCTURES_ELEVES", "ELEVES", "LICENCES"})
        iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table)), 0);
}

// Builds the whole file in memory as Latin-1: the header spells its accents as \xE9 bytes and each
// row goes through toLatin1, so both halves share one encoding. Row 0 reads
// ELEVE0;Prénom0;01/01/2012;H;0350001A;AS EZ;M,B. The names differ on every row, while first names
// repeat after 97 rows.
QByteArray studentsFile(int lines)
{
    const char *rne[] = {"0350001A", "0350002B", "0350003C"};
    const char *sigles[] = {"AS EZ", "AS ADB", "AS CHB"};
    QByteArray csv = "Nom;Pr\xE9nom;Date de naissance;Sexe;Code RNE;SIGLE AS;Cat\xE9gorie\r\n";
    // Days stop at 28 so that every day and month pair is a real date: row 29 gives 02/06/2012.
    // The same i % 3 picks the code and the SIGLE, which keeps each pair together.
    for (int i = 0; i < lines; ++i)
        csv += QStringLiteral("ELEVE%1;Pr\u00E9nom%2;%3/%4/2012;%5;%6;%7;%8\r\n")
                   .arg(i)
                   .arg(i % 97)
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                   .arg(i % 2 ? QStringLiteral("F") : QStringLiteral("H"))
                   .arg(QString::fromLatin1(rne[i % 3]))
                   .arg(QString::fromLatin1(sigles[i % 3]))
                   .arg(i % 4 ? QStringLiteral("B") : QStringLiteral("M,B"))
                   .toLatin1();
    return csv;
}

// The clock covers opening the transaction, preparing the three statements, all the rows and the
// commit. The tables must be empty beforehand, otherwise the upserts would update rows instead of
// inserting them.
double rawWrites(int lines)
{
    QElapsedTimer t;
    t.start();
    auto tr = iAccessDB->startTransaction();
    fb::TFbStatement eleve(
        *tr, QStringLiteral("UPDATE OR INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE,"
                            " FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID,"
                            " TESSOR_ELEVE_NUMEC, FLAG_EDIT, FK_TERRITOIRES_NUMEC)"
                            " VALUES (?, ?, '', ?, ?, ?, ?, ?, NULL, NULL, 0, NULL) MATCHING (NUMEC_ELEVE)"));
    fb::TFbStatement lien(*tr, QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC,"
                                              " FK_ELEVES_NUMEC, FLAG_ACTIF) VALUES ('S0001', ?, 1)"
                                              " MATCHING (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC)"));
    // Firebird's MATCHING treats two NULLs as equal, so the NULL sport still finds an existing row
    // instead of adding a duplicate.
    fb::TFbStatement categorie(*tr, QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                                                   " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, NULL)"
                                                   " MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"));
    for (int i = 0; i < lines; ++i) {
        const QString numec = QStringLiteral("R%1").arg(i);
        eleve.execute({numec, QStringLiteral("ELEVE%1").arg(i), QStringLiteral("Prénom"), QDate(2012, 1, 1),
                       QStringLiteral("ETB001"), QStringLiteral("AS001"), 1 + i % 2});
        lien.execute({numec});
        // every fourth line of the file names two categories
        categorie.execute({numec, 1});
        // Same condition as the "M,B" rows of studentsFile, so both sides write as many category
        // rows: 2,000 lines give 2,500.
        if (i % 4 == 0)
            categorie.execute({numec, 2});
    }
    // Committed before the clock is read, so the cost of making the rows durable counts in the
    // baseline.
    tr->commit();
    return msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int runs = 5;

    TBenchDatabase bench;
    buildDemoDatabase(0);
    const QString file = bench.filePath(QStringLiteral("eleves.csv"));
    {
        // The inner block destroys f, which flushes and closes the file before an import opens it
        // by name.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(studentsFile(lines));
    }

    double bestRaw = 1e30, bestImport = 1e30, bestLicences = 1e30;
    int logLines = 0;
    for (int run = 0; run < runs; ++run) {
        // Every timed write starts from empty tables; otherwise later runs would measure updates
        // of existing rows.
        emptyStudents();
        bestRaw = std::min(bestRaw, rawWrites(lines));

        // The import with licences comes second, so the student count and log size printed at the
        // end are those of the last run with licences.
        for (bool licences : {false, true}) {
            emptyStudents();
            TElevesImport import;
            import.sStructureNumec = QStringLiteral("S0001");
            import.bCreerLicences = licences;
            QStringList log;
            QElapsedTimer t;
            t.start();
            import.importFile(file, log);
            const double ms = msSince(t);
            (licences ? bestLicences : bestImport) = std::min(licences ? bestLicences : bestImport, ms);
            logLines = int(log.size());
        }
    }
    // Counts one import only, since the tables were emptied just before it.
    const int created = iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ELEVES"), -1);
    std::printf("Ecritures brutes (élève, structure, catégorie) de %d élèves : %.0f ms\n", lines, bestRaw);
    // Both sides handle the same number of lines, so the ratio of rates is raw time over import
    // time: 80 ms raw against 100 ms imported gives 0.80.
    std::printf("Import d'un fichier de %d lignes : %.0f ms, rapport au débit brut %.2f (objectif >= 0.8) ; %d élèves "
                "créés, %d lignes de journal\n",
                lines, bestImport, bestRaw / bestImport, created, logLines);
    std::printf("Le même avec création des licences : %.0f ms, rapport au débit brut %.2f\n", bestLicences,
                bestRaw / bestLicences);
    iAccessDB = nullptr;
    return 0;
}
