// Time to download a championship's entries (5,000 by default, 17 pages)
// from the stand-in platform, students included, against the same rows
// written raw by the same prepared statements (one transaction per page of
// 300) on a fresh database in the same run: each student's licence, student,
// structure and category rows, the entry, its entry-day, its team and relay
// the first time, its imported values; then the same download again, nothing
// changed.
#include "BenchSupport.h"
#include "support/StandIn.h"
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aEtablissements.h"
#include "core/aGenres.h"
#include "core/aInscriptions.h"
#include "core/aRelais.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "exchange/dmApiRest.h"
#include "model/uResultats.h"
#include "platform/FbClient.h"
#include "standin/uStandInServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include "sports/swimming/rules/uNatationKinds.h"
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The entries download alone, the large-download question answered Yes.
double download(TScriptedDialogService &dialogs)
{
    TdataModuleApiRest client;
    client.setTimeout(60000);
    // The answer list is set anew for each download, so a later call does not depend on what an
    // earlier one left in it.
    dialogs.answers = {mrYes};
    QElapsedTimer t;
    t.start();
    if (!client.sw_GetChampionnat_Competition_Inscriptions(QStringLiteral("S1"), 101, true))
        std::printf("Téléchargement en échec : %s\n", FGlobalErrorText.toUtf8().constData());
    return msSince(t);
}

// The championship's sport, as the download reads it once.
struct TSportChampionnat {
    int id = 0;
    QString type, mode;
};

// Follows a dotted path one object at a time. A missing step yields an empty object and finally an
// empty text, so optional fields need no test of their own. Numbers come back as text, which is
// why callers apply toInt(), and an absent number then becomes 0.
QString textOf(const QJsonObject &o, const char *path)
{
    QJsonValue v = o;
    for (const QString &part : QString::fromLatin1(path).split(QLatin1Char('.')))
        v = v.toObject().value(part);
    return v.toVariant().toString();
}

// The rows the download writes for the same entries, each statement prepared
// once per page, with no answer to read and no identifier to look up.
double rawUpserts(const QString &path, int nbInscrits, const TSportChampionnat &sport, int &statements)
{
    TDB db(path);
    // The JSON entries are all built before the timer starts, so the raw time covers reading their
    // fields and writing rows, not generating them.
    QVector<QJsonObject> inscrits;
    inscrits.reserve(nbInscrits);
    for (int i = 0; i < nbInscrits; ++i)
        inscrits.append(standInInscrit(i));
    fb::TStatementCounter counter;
    QElapsedTimer t;
    t.start();
    // Keys carry a one-letter prefix because the kinds of row share this set: genre 3 is "G3" and
    // category 3 is "C3", so neither hides the other.
    QSet<QString> references;
    QHash<int, int> equipeIds, relaisIds;
    // Answers true only the first time a key is seen. The set lives across pages, so a shared row
    // such as an association is written once for the whole run, not once per page.
    const auto once = [&references](const QString &key) {
        if (references.contains(key))
            return false;
        references.insert(key);
        return true;
    };
    std::unique_ptr<TSqlBatch> batch;
    for (int i = 0; i < nbInscrits; ++i) {
        // The batch is opened by the first entry of a page. When the entry count is an exact
        // multiple of 300, no empty transaction is left open after the last page.
        if (!batch)
            batch = std::make_unique<TSqlBatch>(db);
        const QJsonObject &e = inscrits.at(i);
        const QJsonObject in = e.value(QStringLiteral("inscrit")).toObject();
        const QJsonObject el = in.value(QStringLiteral("eleve")).toObject();
        const QString numec = el.value(QStringLiteral("numec")).toString();
        // EMPTY_VALUE marks a student without an establishment. The establishment row is then
        // skipped, and the same marker goes into the student row below.
        const QString etb =
            el.contains(QStringLiteral("etablissement")) ? textOf(el, "etablissement.numec") : EMPTY_VALUE;
        if (etb != EMPTY_VALUE && once(QStringLiteral("E") + etb))
            insertOrUpdateEtablissement(*batch, etb, textOf(el, "etablissement.nom"), textOf(el, "etablissement.ville"),
                                        textOf(el, "etablissement.code_rne"));
        const QString asso = textOf(el, "association.numec");
        if (once(QStringLiteral("A") + asso))
            insertOrUpdateAssociation(*batch, asso, textOf(el, "association.nom"), textOf(el, "association.ville"),
                                      textOf(el, "association.sigle"));
        const QString territoire = textOf(el, "territoire.numec");
        if (once(QStringLiteral("T") + territoire))
            insertOrUpdateTerritoire(*batch, territoire, textOf(el, "territoire.nom"));
        const int genre = textOf(el, "genre.id").toInt();
        if (once(QStringLiteral("G") + QString::number(genre)))
            insertOrUpdateGenre(*batch, genre, textOf(el, "genre.libelle"), textOf(el, "genre.libelle_court"));
        // The returned id, not the platform's licence id, is what the student row and the entry
        // both store, so this call has to come before them.
        const int licence =
            insertLicenceAndGetId(*batch, textOf(el, "licence.id").toInt(), textOf(el, "licence.numero"));
        insertOrUpdateEleve(*batch, numec, numec, textOf(el, "nom"), textOf(el, "nom_patro"),
                            textOf(el, "prenom_usuel"), YYYYMMDD_To_Date(textOf(el, "date_naissance")), licence, etb,
                            asso, territoire, genre, 0);
        insertOrUpdateStructureEleve(*batch, QStringLiteral("S1"), numec);
        // A category row is written once for all students, while the link between student and
        // category is written for each student.
        for (const QJsonValue c : el.value(QStringLiteral("categories")).toArray()) {
            const QJsonObject co = c.toObject();
            const int categorie = co.value(QStringLiteral("id")).toInt();
            if (once(QStringLiteral("C") + QString::number(categorie)))
                insertOrUpdateCategorie(*batch, categorie, textOf(co, "libelle"), textOf(co, "libelle_long"));
            insertEleveCategorieSport(*batch, numec, categorie, co.value(QStringLiteral("sport_id")).toInt());
        }

        const int competition = e.value(QStringLiteral("competition")).toInt();
        const int epreuve = e.value(QStringLiteral("epreuve")).toInt();
        const int inscription =
            insertOrUpdateInscription(*batch, in.value(QStringLiteral("inscription_id")).toInt(), licence);
        // Keeps this value when the entry has no team, and the entry-day row then receives it as
        // its team.
        int equipe = CLEAR_INT_ID;
        if (in.contains(QStringLiteral("equipe"))) {
            const int tessor = textOf(in, "equipe.id").toInt();
            // The map turns the platform's team id into the id returned by the write. The first
            // entry of a team writes its row with that entry's competition, and later entries only
            // look the id up.
            if (!equipeIds.contains(tessor))
                equipeIds.insert(tessor, insertOrUpdateEquipe(*batch, tessor, textOf(in, "equipe.nom"),
                                                              QStringLiteral("S1"), 101, competition));
            equipe = equipeIds.value(tessor);
        }
        int relai = CLEAR_INT_ID;
        if (in.contains(QStringLiteral("relais"))) {
            const int tessor = textOf(in, "relais.id").toInt();
            // Works as for teams, except that the relay row also records the event of the first
            // entry that names it.
            if (!relaisIds.contains(tessor))
                relaisIds.insert(tessor, insertOrUpdateRelais(*batch, textOf(in, "relais.nom"), tessor,
                                                              QStringLiteral("S1"), 101, competition, epreuve));
            relai = relaisIds.value(tessor);
        }
        // the content links competition 501 to sub-championship 81, 502 to 82
        const int sousChampionnat = in.contains(QStringLiteral("ss_championnat"))
                                        ? textOf(in, "ss_championnat.id").toInt()
                                    : competition == 501 ? 81
                                                         : 82;
        insertOrUpdateNouvelleInscriptionJournee(*batch, QStringLiteral("S1"), inscription,
                                                 e.value(QStringLiteral("journee")).toInt(), competition, epreuve,
                                                 equipe, relai, EMPTY_INT_ID, sousChampionnat, 0, 1);
        const QString observation = textOf(in, "observation"), perf = textOf(in, "perf_epreuve"),
                      niveau = textOf(in, "niveau");
        // Imported values are written only when there is one to keep. A level of "0" counts as
        // none, whereas an absent level reads as empty text and does lead to a write.
        if (!observation.isEmpty() || !perf.isEmpty() || niveau != QLatin1String("0"))
            TResultats::insertImportValues(*batch, numec, QStringLiteral("S1"), competition, epreuve, observation, perf,
                                           niveau, sport.id, sport.type, sport.mode);
        // The page closes on its 300th entry, at i = 299. Dropping the batch makes the next entry
        // open a new one, so statements are prepared again for each page, as the comparison
        // intends.
        if ((i + 1) % 300 == 0) {
            batch->commit();
            batch.reset();
        }
    }
    // Commits the last, partial page: 5,000 entries make 16 full pages and leave 200 here.
    if (batch)
        batch->commit();
    // Read after the last commit, so the cost of every transaction is in the time.
    const double ms = msSince(t);
    statements = counter.count();
    return ms;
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
    igUtilisateur.data.sport_identifiants.set(kf_Natation, 58);

    // the machine is shared: the best of three runs, each on a fresh database
    const QString path = TFormDataModSGBD::getDatabasePathAndFileName();
    // The raw writes have their own database file, so they neither warm up nor fill the one the
    // download uses.
    const QString rawPath = QDir(testDataFolder()).filePath(QStringLiteral("raw/OBRIX.FDB"));
    // Starting far above any real time lets std::min take the first run's value.
    double raw = 1e30, first = 1e30;
    int written = 0, rawWritten = 0; // statements of a first download and of the raw writes
    // Declared outside the loop because the last run's database is still needed for the row count
    // and for the repeated download.
    std::unique_ptr<TDB> db;
    for (int run = 0; run < 3; ++run) {
        // The global pointer is cleared and the connection closed before the template is copied
        // over the file; the copy would otherwise replace a database still in use.
        iAccessDB = nullptr;
        db.reset();
        copyTemplateDatabase(path);
        db = std::make_unique<TDB>(path);
        iAccessDB = db.get();
        insertOrUpdateStructure(QStringLiteral("S1"), QStringLiteral("Structure"), QString(), QString(), QString(),
                                QString());
        TdataModuleApiRest client;
        // The list and the content of the championship are fetched outside the timed part. The
        // content comes before the sport is read, since the three getters below look up the
        // championship by its id.
        client.sw_GetChampionnat_List(QStringLiteral("S1"));
        client.sw_GetChampionnat_Content(QStringLiteral("S1"), 101, false);
        const TSportChampionnat sport{getChampionnatSport(101), getTypeSportChampionnat(101),
                                      getModeSportChampionnat(101)};
        // Each run starts the raw writes from a fresh template as well, so both sides insert new
        // rows rather than update existing ones.
        copyTemplateDatabase(rawPath);
        raw = std::min(raw, rawUpserts(rawPath, nbInscrits, sport, rawWritten));
        // Created after the raw writes, so that only the statements of the download are counted.
        // The total kept in the end is that of the last run, whereas the times are the best of the
        // three.
        fb::TStatementCounter counter;
        first = std::min(first, download(dialogs));
        written = counter.count();
    }
    // Counts the entry-days actually stored, so the printed number shows what the download wrote
    // rather than what was asked for.
    const int rows = db->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES"), 0);
    // Rounds up to whole pages: 5,000 gives 5299 / 300 = 17, and 4,800 gives exactly 16.
    const int pages = (nbInscrits + 299) / 300;
    std::printf("Écritures brutes préparées des mêmes lignes : %d inscriptions en %.0f ms\n", nbInscrits, raw);
    // The ratio is raw time over download time, so higher is better: 600 ms raw against 1,000 ms
    // prints 0.60.
    std::printf("Téléchargement de %d inscriptions (%d pages, élèves compris) depuis le stand-in : %.0f ms, "
                "rapport au débit brut %.2f (objectif >= 0.6) ; %d instructions, le brut %d\n",
                rows, pages, first, raw / first, written, rawWritten);
    fb::TStatementCounter statements;
    // Runs on the database the last loop pass filled, without a new template, so that each entry
    // is already present. Its time is compared with the same best raw time.
    const double again = download(dialogs);
    std::printf("Même téléchargement, rien de changé : %.0f ms, rapport %.2f, %d écritures d'équipes, %d instructions "
                "en tout\n",
                again, raw / again,
                statements.count(QStringLiteral("INSERT INTO EQUIPES")) +
                    statements.count(QStringLiteral("UPDATE EQUIPES")),
                statements.count());
    // Both globals point to objects owned by this function, so they are cleared before those
    // objects are destroyed on return.
    iAccessDB = nullptr;
    setDialogService(nullptr);
    return 0;
}
