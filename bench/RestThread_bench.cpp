// Time to import a structure's students (30,000 by default, 100 pages) from
// the stand-in platform on the import's worker thread, against raw prepared
// upserts of the same ELEVES, LICENCES, ELEVES_CATEGORIES_SPORTS and
// STRUCTURES_ELEVES rows (one transaction per 300 students) on a fresh
// database in the same run; then the same import again, nothing changed.
#include "BenchSupport.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "exchange/uRestThread.h"
#include "platform/FbClient.h"
#include "standin/uStandInServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

double importOnWorker(const QString &path)
{
    TParamThread p;
    p.sStructureNumec = QStringLiteral("S1");
    QElapsedTimer t;
    t.start();
    TRestThread worker(p, TRestThread::serviceStructure(), path);
    worker.start();
    worker.wait();
    const double ms = msSince(t);
    if (worker.Result() != 0)
        std::printf("Import en échec : %s\n", FGlobalErrorText.toUtf8().constData());
    return ms;
}

// The rows the import writes for the same students, each statement prepared once.
double rawUpserts(const QString &path, int nbEleves)
{
    // Opened before the timer starts: the connection is not counted, the preparation of the four
    // statements is.
    TDB db(path);
    QElapsedTimer t;
    t.start();
    auto tr = db.startTransaction();
    fb::TFbStatement licence(*tr, QStringLiteral("UPDATE OR INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO)"
                                                 " VALUES (?, ?, ?) MATCHING (ID)"));
    // Eleven values for twelve columns, FLAG_EDIT being a constant 0; the student's numec is given
    // twice, as the key and as TESSOR_ELEVE_NUMEC.
    fb::TFbStatement eleve(*tr, QStringLiteral("UPDATE OR INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM,"
                                               " DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC,"
                                               " FK_GENRES_ID, FK_LICENCES_ID, TESSOR_ELEVE_NUMEC, FLAG_EDIT,"
                                               " FK_TERRITOIRES_NUMEC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"
                                               " MATCHING (NUMEC_ELEVE)"));
    fb::TFbStatement lien(*tr, QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC,"
                                              " FK_ELEVES_NUMEC, FLAG_ACTIF) VALUES ('S1', ?, 1)"
                                              " MATCHING (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC)"));
    // A plain INSERT without MATCHING, which relies on the fresh database holding none of these
    // rows yet.
    fb::TFbStatement categorie(*tr, QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                                                   " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, ?)"));
    // Follows a dotted path such as licence.numero one object at a time. A missing step gives an
    // empty object, hence an undefined value at the end, which is bound as a NULL of text type; a
    // number comes out as text.
    const auto text = [](const QJsonObject &o, const char *path) {
        QJsonValue v = o;
        for (const QString &part : QString::fromLatin1(path).split(QLatin1Char('.')))
            v = v.toObject().value(part);
        return v.isUndefined() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v.toVariant().toString());
    };
    int licenceId = 0;
    for (int i = 0; i < nbEleves; ++i) {
        const QJsonObject e = standInEleve(i, QStringLiteral("S1"));
        if (!e.contains(QStringLiteral("genre")))
            continue; // the import does not write these either
        const QString numec = e.value(QStringLiteral("numec")).toString();
        QVariant licenceRef{QMetaType(QMetaType::Int)};
        if (e.contains(QStringLiteral("licence"))) {
            // The licence is written first because the student's row refers to it by this number,
            // counted from 1 in each call. Without a licence the reference stays a NULL of integer
            // type.
            licence.execute({++licenceId,
                             e.value(QStringLiteral("licence")).toObject().value(QStringLiteral("id")).toInt(),
                             text(e, "licence.numero")});
            licenceRef = licenceId;
        }
        eleve.execute(
            {numec, text(e, "nom"), text(e, "nom_patro"), text(e, "prenom_usuel"),
             QDate::fromString(e.value(QStringLiteral("date_naissance")).toString(), QStringLiteral("yyyyMMdd")),
             text(e, "etablissement.numec"), text(e, "association.numec"),
             e.value(QStringLiteral("genre")).toObject().value(QStringLiteral("id")).toInt(), licenceRef, numec,
             text(e, "territoire.numec")});
        lien.execute({numec});
        for (const QJsonValue c : e.value(QStringLiteral("categories")).toArray())
            categorie.execute({numec, c.toObject().value(QStringLiteral("id")).toInt(),
                               c.toObject().value(QStringLiteral("sport_id")).toInt()});
        // i counts from 0, so the first commit comes after i = 299; 300 is also the page size used
        // in main.
        if ((i + 1) % 300 == 0)
            tr->commit(); // the next statement starts the next transaction
    }
    // Takes the students after the last multiple of 300, for instance the last 50 of 650, and
    // comes before the time is read so that their commit is counted.
    tr->commit();
    return msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbEleves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    testDataFolder(); // a temporary $ARENOV_DATA

    TStandIn standIn;
    standIn.useAsWebService();
    // Same count and prefix as rawUpserts works with, so that both sides write the same students.
    standIn.pages(QStringLiteral("sw_get_eleve_list"), {{QStringLiteral("member"), QStringLiteral("eleves")},
                                                        {QStringLiteral("generate"), QStringLiteral("eleves")},
                                                        {QStringLiteral("count"), nbEleves},
                                                        {QStringLiteral("prefix"), QStringLiteral("S1")}});
    igUtilisateur.data.numec = QStringLiteral("U1");
    igUtilisateur.data.email = QStringLiteral("bench@exemple.fr");
    igUtilisateur.data.password = QStringLiteral("secret");

    // the machine is shared: the best of three runs, each on a fresh database
    const QString importPath = TFormDataModSGBD::getDatabasePathAndFileName();
    const QString rawPath = QDir(testDataFolder()).filePath(QStringLiteral("raw/OBRIX.FDB"));
    double raw = 1e30, import = 1e30;
    std::unique_ptr<TDB> db;
    for (int run = 0; run < 3; ++run) {
        // The global is cleared before the TDB it points to is destroyed, and the connection is
        // closed before copyTemplateDatabase replaces its file. On the first run db is still
        // empty.
        iAccessDB = nullptr;
        db.reset();
        copyTemplateDatabase(rawPath);
        raw = std::min(raw, rawUpserts(rawPath, nbEleves));
        copyTemplateDatabase(importPath);
        db = std::make_unique<TDB>(importPath);
        iAccessDB = db.get();
        db->execSQL(QStringLiteral("INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM) VALUES ('S1', 'Structure')"));
        import = std::min(import, importOnWorker(importPath));
    }
    const int rows = db->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ELEVES"), 0);
    // Rounds up to whole pages: 30,000 students make 100, 301 make 2.
    const int pages = (nbEleves + 299) / 300;
    std::printf("Upserts bruts préparés : %d élèves en %.0f ms\n", rows, raw);
    // Both sides write the same rows, so the ratio of the rates is the inverse of that of the
    // times: 4,000 ms raw against 5,000 for the import gives 0.80, just on target.
    std::printf("Import de %d élèves (%d pages) depuis le stand-in : %.0f ms, rapport au débit brut %.2f "
                "(objectif >= 0.8)\n",
                rows, pages, import, raw / import);
    // Created after the three runs, so that the counts printed are those of the second import.
    fb::TStatementCounter statements;
    // The database of the last run is kept, unlike in the loop, so the import meets the students
    // it has already written. This one is timed once, not as a best of three.
    const double again = importOnWorker(importPath);
    // The space after ELEVES in the text searched for keeps ELEVES_CATEGORIES_SPORTS out of the
    // count.
    std::printf("Même import, rien de changé : %.0f ms, %d écritures d'élèves, %d instructions en tout\n", again,
                statements.count(QStringLiteral("UPDATE OR INSERT INTO ELEVES ")), statements.count());

    // db is destroyed when main returns, while the global outlives it.
    iAccessDB = nullptr;
    return 0;
}
