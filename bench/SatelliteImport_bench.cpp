// The import of a satellite results file of 100,000 RESULTAT rows (or the count given) of an Elite swimming
// championship handed over to the satellite: 10,000 swimmers in 7 competitions of 3 events, ten values each. Two
// files take turns, as a satellite sends its file again and again over a venue day: each changes eight of the ten
// values of one competition's swimmers against the one before, so that every import merges the whole file, writes
// those changes and ranks that competition's rounds again; beside raw prepared upserts of the file's rows in one
// transaction, in the same run (target: the import's rate at least 0.8 times the raw one).

#include "BenchInscriptions.h"
#include "BenchSupport.h"

#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aEpreuves.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aResultats.h"
#include "core/aSatelliteExports.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "exchange/cSatelliteImport.h"
#include "exchange/uEchangePostes.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/swimming/rules/rgNatationLecture.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 3;
constexpr double kAim = 0.8;
const QString kStructure = QStringLiteral("S1");
constexpr int kChampionnat = 10;

struct TRow {
    QString numec;
    int competition, epreuve, type;
    QString valeur;
};

// Swimmer k's event: competitions 1 to 7, events 11 to 13.
int competitionDe(int k)
{
    return 1 + k % 7;
}
int epreuveDe(int k)
{
    return 11 + (k / 7) % 3;
}

// A value the swimming grids could have written under the code, as the import checks it, in file 0 or 1 (the same
// but in competition 1): a time whose seconds stay under 60, a state the sport knows (most swimmers none), a lane,
// heat or place from 1.
QString valeurNatation(int type, int i, int fichier)
{
    if (competitionDe(i / 10) != 1)
        fichier = 0;
    if (type == TYPE_RESULTAT_NATATION_INT_SERIE_PERFS || type == TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2)
        return QString::number(3000 + (i * 7 + fichier * 13) % 2900);
    if (type == TYPE_RESULTAT_NATATION_INT_SERIE_ETAT)
        return i % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    return QString::number(1 + (i + fichier) % 8);
}

QVector<TRow> rows(int kRows, int fichier)
{
    QVector<TRow> r;
    r.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int k = i / 10;
        r.append({QStringLiteral("E%1").arg(k, 6, 10, QLatin1Char('0')), competitionDe(k), epreuveDe(k), 10 + i % 10,
                  valeurNatation(10 + i % 10, i, fichier)});
    }
    return r;
}

void writeFile(const QString &name, const QVector<TRow> &data, const QString &exportId, const QString &exportDate)
{
    QSaveFile f(name);
    f.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SATELLITE"));
    w.writeStartElement(QStringLiteral("CHAMPIONNAT"));
    w.writeTextElement(QStringLiteral("IDENTIFIANT"), QString::number(kChampionnat));
    w.writeTextElement(QStringLiteral("STRUCTURE"), kStructure);
    w.writeTextElement(EXPORT_SATELLITE_CLE, exportId);
    w.writeTextElement(EXPORT_SATELLITE_DATE_CLE, exportDate);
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

// The Elite championship, its 21 events on day 1, and each swimmer entered in his.
void championnat(int nNageurs)
{
    benchChampionnatSport(kStructure, kChampionnat, QStringLiteral("Natation Elite"), SPORTS_NATATION_ID_DEFAULT,
                          QStringLiteral("Natation"), QStringLiteral("Elite"), QStringLiteral("Ind. et équipe"),
                          QStringLiteral("Piscine"));
    const TDateTime day = TDateTime::fromDate(QDate(2025, 5, 14));
    for (int e = 11; e <= 13; ++e)
        benchNeed(insertOrUpdateEpreuve(e, QStringLiteral("100m NL %1").arg(e)), "épreuve");
    for (int c = 1; c <= 7; ++c) {
        benchNeed(insertOrUpdateCompetition(c, QStringLiteral("Elite %1").arg(c), kChampionnat), "compétition");
        benchNeed(insertOrUpdateStructureCompetition(kStructure, kChampionnat, c), "compétition de la structure");
        for (int e = 11; e <= 13; ++e)
            benchNeed(insertOrUpdateJournee(1, day, day, kStructure, e, c, 1), "journée");
    }
    QVector<int> licences;
    {
        TSqlBatch batch(*iAccessDB);
        for (int k = 0; k < nNageurs; ++k) {
            const QString numec = QStringLiteral("E%1").arg(k, 6, 10, QLatin1Char('0'));
            const int licence = insertLicenceAndGetId(batch, 900000 + k, QStringLiteral("L-") + numec);
            licences << licence;
            insertOrUpdateEleve(batch, numec, numec, QStringLiteral("NOM%1").arg(k), QString(),
                                QStringLiteral("Prénom"), TDateTime::fromDate(QDate(2011, 3, 4)), licence, EMPTY_VALUE,
                                QStringLiteral("AS1"), EMPTY_VALUE, 2, 0);
            insertOrUpdateStructureEleve(batch, kStructure, numec);
        }
        batch.commit();
    }
    TSqlBatch batch(*iAccessDB);
    for (int k = 0; k < nNageurs; ++k)
        insertOrUpdateInscriptionJournee(batch, kStructure, insertOrUpdateInscription(batch, EMPTY_INT_ID, licences[k]),
                                         1, competitionDe(k), epreuveDe(k), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                         EMPTY_INT_ID, 1, 1);
    batch.commit();
}

} // namespace

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int kRows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    TBenchDatabase bench;
    // the central's database where the program keeps it: the hand-over copies it from there
    const QString base = TFormDataModSGBD::getDatabasePathAndFileName();
    QDir().mkpath(QFileInfo(base).absolutePath());
    createDatabaseFile(base);
    TDB db(base);
    iAccessDB = &db;
    registerNatationKinds();
    registerNatationLecture(sportHooks());
    registerInscriptionsRules(sportHooks());
    registerNatationRules(sportHooks());
    igUtilisateur.loadSportIds();
    championnat((kRows + 9) / 10);
    benchNeed(igCurrentChampionnat.setSelectedChampionnat(kChampionnat, kStructure), "championnat courant");
    if (!reclassementTours(igCurrentChampionnat.getChampionnatSport()))
        return benchEchec("le championnat courant n'est pas de natation");
    const QString remise = bench.filePath(QStringLiteral("remise"));
    QDir().mkpath(remise);
    if (const QString error = exporterBasePourSatellite(remise); !error.isEmpty()) {
        std::printf("Remise au poste satellite en échec : %s\n", qPrintable(error));
        return 1;
    }
    const QStringList gardes = QDir(dossierExportsSatellites()).entryList({QStringLiteral("*.json")}, QDir::Files);
    benchNeed(gardes.size() == 1, "export gardé");
    QFile garde(QDir(dossierExportsSatellites()).filePath(gardes.front()));
    benchNeed(garde.open(QIODevice::ReadOnly), "export gardé lisible");
    const QString exportDate =
        QJsonDocument::fromJson(garde.readAll()).object().value(QStringLiteral("date")).toString();
    const QString exportId = gardes.front().chopped(5);

    const QVector<TRow> data[] = {rows(kRows, 0), rows(kRows, 1)};
    QString files[2];
    for (int f = 0; f < 2; ++f) {
        files[f] = bench.filePath(QStringLiteral("satellite_%1.xml").arg(f));
        writeFile(files[f], data[f], exportId, exportDate);
    }

    double bestImport = 1e30, bestRaw = 1e30;
    int imports = 0;
    int tours = 0;
    QString error;
    // both rewrite the same rows, each cleaning the other's old versions: they take turns at going first; the raw
    // upserts write the values the last import took, which changes nothing the next one merges
    const bool imported = benchTakeTurns(
        kRuns,
        [&] {
            const int f = imports % 2;
            QElapsedTimer t;
            t.start();
            TSatelliteImportBilan bilan;
            if (TSatelliteResultatsImportXML::importFile(files[f], &error, &bilan) !=
                TSatelliteResultatsImportXML::sl_Importe)
                return false;
            const double ms = msSince(t);
            // the first import takes every value where the hand-over had none: the others, one competition's
            if (imports++ > 0)
                bestImport = std::min(bestImport, ms);
            tours = bilan.toursClasses;
            return bilan.resultats > 0;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            auto tr = db.startTransaction();
            fb::TFbStatement st(*tr, sqlInsertOrUpdateResultat());
            for (const TRow &r : data[(imports + 1) % 2])
                st.execute({r.numec, kStructure, r.competition, r.epreuve, r.type, r.valeur});
            tr->commit();
            bestRaw = std::min(bestRaw, msSince(t));
        });
    if (!imported) {
        std::printf("Import en échec : %s\n", qPrintable(error.isEmpty() ? QStringLiteral("rien de pris") : error));
        return 1;
    }
    iAccessDB = nullptr;
    std::printf("Import d'un fichier satellite de %d résultats, %d tours classés à nouveau : %.0f ms (meilleur de "
                "%d), %.0f lignes/s\n",
                kRows, tours, bestImport, imports - 1, kRows / bestImport * 1000);
    std::printf("Upserts bruts préparés des mêmes lignes en une transaction : %.0f ms, %.0f lignes/s\n", bestRaw,
                kRows / bestRaw * 1000);
    std::printf("Rapport (débit de l'import / débit brut) : %.2f (objectif >= %.1f)\n", bestRaw / bestImport, kAim);
    return 0;
}

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
