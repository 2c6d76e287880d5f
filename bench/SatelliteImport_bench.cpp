// The import of a satellite results file of 100,000 RESULTAT rows (or the count
// given), beside raw prepared upserts of the same rows in one transaction, in the same run.

#include "BenchSupport.h"

#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aResultats.h"
#include "exchange/cSatelliteImport.h"
#include "model/uChampionnats.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 3;
constexpr double kAim = 0.8;
const QString kStructure = QStringLiteral("S1");

struct TRow {
    QString numec;
    int competition, epreuve, type;
    QString valeur;
};

// A value the swimming grids could have written under the code, as the import checks it: a time whose seconds
// stay under 60, a state the sport knows, a lane, heat or place from 1.
QString valeurNatation(int type, int i)
{
    if (type == TYPE_RESULTAT_NATATION_INT_SERIE_PERFS || type == TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2)
        return QString::number(3000 + i % 2900);
    if (type == TYPE_RESULTAT_NATATION_INT_SERIE_ETAT)
        return QStringLiteral("1");
    return QString::number(1 + i % 8);
}

QVector<TRow> rows(int kRows)
{
    QVector<TRow> r;
    r.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        r.append({QStringLiteral("E%1").arg(i / 10, 6, 10, QLatin1Char('0')), 1 + i % 7, 11 + (i / 7) % 3, 10 + i % 10,
                  valeurNatation(10 + i % 10, i)});
    return r;
}

void writeFile(const QString &name, const QVector<TRow> &data)
{
    QSaveFile f(name);
    f.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SATELLITE"));
    w.writeStartElement(QStringLiteral("CHAMPIONNAT"));
    w.writeTextElement(QStringLiteral("IDENTIFIANT"), QStringLiteral("10"));
    w.writeTextElement(QStringLiteral("STRUCTURE"), kStructure);
    w.writeEndElement();
    for (const TRow &r : data) {
        w.writeStartElement(QStringLiteral("RESULTAT"));
        w.writeTextElement(QStringLiteral("NUMEC_ELEVE"), r.numec);
        w.writeTextElement(QStringLiteral("STRUCTURE"), kStructure);
        w.writeTextElement(QStringLiteral("COMPETITION"), QString::number(r.competition));
        w.writeTextElement(QStringLiteral("EPREUVE"), QString::number(r.epreuve));
        w.writeTextElement(QStringLiteral("TYPE"), QString::number(r.type));
        w.writeTextElement(QStringLiteral("VALEUR"), r.valeur);
        w.writeTextElement(QStringLiteral("TYPE_STR"), QStringLiteral("NOM Prénom - Temps"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    f.commit();
}

// The file's students belong to the structure: the import refuses results of others.
void linkStudents(TDB &db, const QVector<TRow> &data)
{
    TSqlBatch batch(db);
    QString last;
    for (const TRow &r : data)
        if (r.numec != last) {
            insertOrUpdateStructureEleve(batch, kStructure, r.numec);
            last = r.numec;
        }
    batch.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const int kRows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    TBenchDatabase base;
    igCurrentChampionnat.data.identifiant = 10;
    igCurrentChampionnat.data.structure.numec = kStructure;
    const QVector<TRow> data = rows(kRows);
    const QString file = base.filePath(QStringLiteral("satellite.xml"));
    writeFile(file, data);
    linkStudents(base.db(), data);

    double bestImport = 1e30, bestRaw = 1e30;
    QString error;
    // both rewrite the same rows, each cleaning the other's old versions: they take turns at going first
    const bool imported = benchTakeTurns(
        kRuns,
        [&] {
            QElapsedTimer t;
            t.start();
            if (TSatelliteResultatsImportXML::importFile(file, &error) != TSatelliteResultatsImportXML::sl_Importe)
                return false;
            bestImport = std::min(bestImport, msSince(t));
            return true;
        },
        [&] {
            // raw: the same rows, one prepared upsert, one transaction
            QElapsedTimer t;
            t.start();
            auto tr = base.db().startTransaction();
            fb::TFbStatement st(*tr, sqlInsertOrUpdateResultat());
            for (const TRow &r : data)
                st.execute({r.numec, kStructure, r.competition, r.epreuve, r.type, r.valeur});
            tr->commit();
            bestRaw = std::min(bestRaw, msSince(t));
        });
    if (!imported) {
        std::printf("Import en échec : %s\n", qPrintable(error));
        return 1;
    }
    std::printf("Import d'un fichier satellite de %d résultats : %.0f ms (meilleur de %d), %.0f lignes/s\n", kRows,
                bestImport, 2 * kRuns, kRows / bestImport * 1000);
    std::printf("Upserts bruts préparés des mêmes lignes en une transaction : %.0f ms, %.0f lignes/s\n", bestRaw,
                kRows / bestRaw * 1000);
    std::printf("Rapport (débit de l'import / débit brut) : %.2f (objectif >= %.1f)\n", bestRaw / bestImport, kAim);
    return 0;
}
