// Time to download a championship's entries (5,000 by default, 17 pages)
// from the stand-in platform, students included, against raw prepared
// upserts of the same INSCRIPTIONS and INSCRIPTIONS_JOURNEES rows (one
// transaction per page of 300) on a fresh database in the same run; then
// the same download again, nothing changed.
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "exchange/dmApiRest.h"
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

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The entries download alone, the large-download question answered Yes.
double download(TScriptedDialogService &dialogs)
{
    TdataModuleApiRest client;
    client.setTimeout(60000);
    dialogs.answers = {mrYes};
    QElapsedTimer t;
    t.start();
    if (!client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true))
        std::printf("Téléchargement en échec : %s\n", FGlobalErrorText.toUtf8().constData());
    return msSince(t);
}

// The entry and entry-day rows of the same entries, each statement prepared once.
double rawUpserts(const QString &path, int nbInscrits)
{
    TDB db(path);
    QElapsedTimer t;
    t.start();
    auto tr = db.startTransaction();
    fb::TFbStatement inscription(*tr, QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID,"
                                                     " TESSOR_INSCRIPTION_ID) VALUES (?, ?)"
                                                     " MATCHING (TESSOR_INSCRIPTION_ID) RETURNING ID"));
    fb::TFbStatement journee(*tr, QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID,"
                                                 " FK_JOURNEES_NUMERO, FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID,"
                                                 " FK_EPREUVES_ID, FK_EQUIPES_ID, FK_RELAIS_ID, RELAIS_POSITION,"
                                                 " FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL, FLAG_ACTIF)"
                                                 " VALUES (?, ?, 'S1', ?, ?, NULL, NULL, NULL, ?, 0, 1)"
                                                 " MATCHING (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                                                 " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID)"));
    for (int i = 0; i < nbInscrits; ++i) {
        const QJsonObject e = standInInscrit(i);
        const QJsonObject in = e.value(QStringLiteral("inscrit")).toObject();
        inscription.execute({i + 1, in.value(QStringLiteral("inscription_id")).toInt()});
        const int id = inscription.value(0).toInt();
        inscription.close();
        journee.execute({id, e.value(QStringLiteral("journee")).toInt(), e.value(QStringLiteral("competition")).toInt(),
                         e.value(QStringLiteral("epreuve")).toInt(), 81});
        if ((i + 1) % 300 == 0)
            tr->commit();
    }
    tr->commit();
    return msSince(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscrits = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    testDataFolder(); // a temporary $ARENOV_DATA
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);

    TStandIn standIn;
    standIn.useAsWebService();
    standIn.pages(QStringLiteral("sw_get_inscrit_list"), {{QStringLiteral("member"), QStringLiteral("inscrits")},
                                                          {QStringLiteral("generate"), QStringLiteral("inscrits")},
                                                          {QStringLiteral("count"), nbInscrits}});
    igUtilisateur.data.numec = QStringLiteral("U1");
    igUtilisateur.data.email = QStringLiteral("bench@exemple.fr");
    igUtilisateur.data.password = QStringLiteral("secret");
    igUtilisateur.data.sport_identifiants.natation = 58;

    // the machine is shared: the best of three runs, each on a fresh database
    const QString path = TFormDataModSGBD::getDatabasePathAndFileName();
    const QString rawPath = QDir(testDataFolder()).filePath(QStringLiteral("raw/OBRIX.FDB"));
    double raw = 1e30, first = 1e30;
    int written = 0; // statements of a first download, beside the raw's two per entry
    std::unique_ptr<TDB> db;
    for (int run = 0; run < 3; ++run) {
        iAccessDB = nullptr;
        db.reset();
        copyTemplateDatabase(rawPath);
        raw = std::min(raw, rawUpserts(rawPath, nbInscrits));
        copyTemplateDatabase(path);
        db = std::make_unique<TDB>(path);
        iAccessDB = db.get();
        insertOrUpdateStructure(QStringLiteral("S1"), QStringLiteral("Structure"), QString(), QString(), QString(),
                                QString());
        TdataModuleApiRest client;
        client.sw_GetChampionnat_List(QStringLiteral("S1"));
        client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, false);
        fb::TStatementCounter counter;
        first = std::min(first, download(dialogs));
        written = counter.count();
    }
    const int rows = db->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES"), 0);
    const int pages = (nbInscrits + 299) / 300;
    std::printf("Upserts bruts préparés : %d inscriptions en %.0f ms\n", nbInscrits, raw);
    std::printf("Téléchargement de %d inscriptions (%d pages, élèves compris) depuis le stand-in : %.0f ms, "
                "rapport au débit brut %.2f (objectif >= 0.6) ; %d instructions, le brut %d\n",
                rows, pages, first, raw / first, written, 2 * nbInscrits);
    fb::TStatementCounter statements;
    const double again = download(dialogs);
    std::printf("Même téléchargement, rien de changé : %.0f ms, rapport %.2f, %d écritures d'équipes, %d instructions "
                "en tout\n",
                again, raw / again,
                statements.count(QStringLiteral("INSERT INTO EQUIPES")) +
                    statements.count(QStringLiteral("UPDATE EQUIPES")),
                statements.count());
    iAccessDB = nullptr;
    setDialogService(nullptr);
    return 0;
}
