// A championship's content and its entries, from the platform into the local database.

#include "exchange/dmApiRest.h"

#include "core/DataModSGBD.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aLogs.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/aStructures.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "exchange/uAppelServeurWaitBox.h"
#include "exchange/uIdentifiants.h"
#include "model/uChampionnats.h"
#include "model/uResultats.h"
#include "model/uSportRules.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

using Api = TdataModuleApiRest;

// Keys may be dotted paths such as "genre.libelle", which callers here use to reach into a nested
// object in one call. The fallback is a null QString, so callers test the result with isEmpty().
QString jsonTextAt(const QJsonValue &json, const QString &key)
{
    return Api::getJsonStrValue(json, key, QString());
}

// There is no fallback argument here, so callers check the number themselves, with isCorrectIdInt
// or a test above 0, before using it as an identifier.
int intAt(const QJsonValue &json, const QString &key)
{
    return Api::getJsonIntValue(json, key);
}

// QJsonValue::toArray() returns an empty array for an absent, null or non-array value, so a loop
// over the result then runs zero times and needs no check of its own.
QJsonArray arrayAt(const QJsonValue &json, const QString &key)
{
    return Api::getJsonValue(json, key).toArray();
}

// Only a real JSON object counts: an absent key, a null, a number or a text all give false.
bool hasObject(const QJsonValue &json, const QString &key)
{
    return Api::getJsonValue(json, key).isObject();
}

// An exception from addLogs is shown and goes no further, so a log line that cannot be written
// does not stop the import that asked for it.
void log(const QString &sLine)
{
    try {
        addLogs(sLine);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("addLogs"), e);
    }
}

// Wait-box texts and the message queue at most every 100 ms: a long
// download stays responsive without spending its time painting.
class TThrottle {
public:
    // Asking uses up the slot: FLast moves only when the answer is true. Calls at ticks 1000, 1050
    // and 1100 give true, false, true. Loops that share one throttle therefore share its 100 ms as
    // well.
    bool due()
    {
        const qint64 now = appClock().tickCount();
        if (FFirst || now - FLast >= 100) {
            FFirst = false;
            FLast = now;
            return true;
        }
        return false;
    }

private:
    // Makes the first call due whatever the tick count is; with FLast at 0 alone, a clock reading
    // under 100 would be refused.
    bool FFirst = true;
    qint64 FLast = 0;
};

// Common start of the two messages shown when the number of entries cannot be known; the caller
// appends the precise cause in brackets on a new line.
const QString kNombreInscrits =
    QStringLiteral("Erreur : impossible de déterminer le nombre d'inscrits.\r\nSi vous importez des données de Tessor, "
                   "vérifier que les inscriptions à votre journée sont bien closes.");

// ---- Content

class TContentWriter {
public:
    // Nothing is written here: the three values are kept because the link rows written below are
    // keyed on them. The writer opens no transaction of its own, so the caller must hold one
    // around its calls and commit it.
    TContentWriter(const QString &sStructureNumec, int nChampionnatId, int nSportId)
        : FStructure(sStructureNumec), FChampionnat(nChampionnatId), FSport(nSportId)
    {
    }

    // Writes from parent to child: the competition, its link to the structure, then its events. A
    // bad identifier or a refused competition row ends the method early, so none of its events is
    // written or listed in FLibelles.
    void competition(const QJsonValue &c)
    {
        const int id = intAt(c, QStringLiteral("competition_id"));
        if (!isCorrectIdInt(id))
            return;
        if (!insertOrUpdateCompetition(id, jsonTextAt(c, QStringLiteral("competition_nom")), FChampionnat))
            return;
        insertOrUpdateStructureCompetition(FStructure, FChampionnat, id);
        const QString nom = jsonTextAt(c, QStringLiteral("competition_nom"));
        // An event counts as written as soon as its own row is accepted, even if replacing its
        // groups failed, and its name is then kept for the kind's check. An event without a group
        // object is listed with an empty group name.
        for (const QJsonValue e : arrayAt(c, QStringLiteral("epreuves")))
            if (epreuve(id, e)) {
                const QJsonValue groupe = Api::getJsonValue(e, QStringLiteral("groupe"));
                FLibelles.append({nom, jsonTextAt(e, QStringLiteral("nom")),
                                  groupe.isObject() ? jsonTextAt(groupe, QStringLiteral("nom")) : QString()});
            }
    }

    // The names of the competitions and events written, for the kind's check.
    const QVector<TContenuLibelle> &libelles() const { return FLibelles; }

    // Links the sub-championship to competitions by identifier only, so it is called after the
    // competitions have been written. A competition with an incorrect identifier is skipped and
    // the others are still linked.
    void sousChampionnat(const QJsonValue &s)
    {
        const int id = intAt(s, QStringLiteral("id"));
        if (!isCorrectIdInt(id))
            return;
        insertOrUpdateSousChampionnats(id, jsonTextAt(s, QStringLiteral("nom")));
        insertOrUpdateStructureSousChampionnat(FStructure, FChampionnat, id);
        for (const QJsonValue c : arrayAt(s, QStringLiteral("competitions"))) {
            const int competition = intAt(c, QStringLiteral("id"));
            if (isCorrectIdInt(competition))
                insertOrUpdateSousChampionnatCompetition(FStructure, FChampionnat, id, competition);
        }
    }

private:
    // False when the event itself was not written.
    bool epreuve(int nCompetition, const QJsonValue &e)
    {
        // The identifier is tested first, and || stops there, so no write is attempted with an
        // incorrect one.
        const int id = intAt(e, QStringLiteral("id"));
        if (!isCorrectIdInt(id) || !insertOrUpdateEpreuve(id, jsonTextAt(e, QStringLiteral("nom"))))
            return false;
        try {
            // the event's groups are replaced for the championship's sport
            removeSportEpreuveGroupe(FSport, id);
        } catch (const std::exception &ex) {
            // The event row is already written at this point, so the answer stays true and the
            // event is still listed, but its new group, its pairs and its days are all skipped.
            showSqlError(QStringLiteral("removeSportEpreuveGroupe"), ex);
            return true;
        }
        const QJsonValue groupe = Api::getJsonValue(e, QStringLiteral("groupe"));
        // 0 stands for no group. The old group links are gone by then, so an event that arrives
        // without a group ends with none for this sport.
        const int groupeId = groupe.isObject() ? intAt(groupe, QStringLiteral("id")) : 0;
        if (groupeId > 0 && insertOrUpdateGroupe(groupeId, jsonTextAt(groupe, QStringLiteral("nom"))))
            insertOrUpdateSportEpreuveGroupe(FSport, id, groupeId);
        // days come only with the pairs: an event without them gets neither
        const QJsonValue pairs = Api::getJsonValue(e, QStringLiteral("genre_categories"));
        // Only an absent or null value stops here. An empty array goes on: it writes no pair, but
        // the days that follow are still written.
        if (pairs.isUndefined() || pairs.isNull())
            return true;
        for (const QJsonValue p : pairs.toArray())
            genreCategorie(nCompetition, id, p);
        for (const QJsonValue j : arrayAt(e, QStringLiteral("journees")))
            journee(nCompetition, id, j);
        return true;
    }

    // Writes the genre and the category before the pair that refers to both, and links the pair to
    // the competition and event only once the pair itself was accepted.
    void genreCategorie(int nCompetition, int nEpreuve, const QJsonValue &p)
    {
        // a pair without its genre or its category cannot be written whole
        if (!hasObject(p, QStringLiteral("genre")) || !hasObject(p, QStringLiteral("categorie")))
            return;
        // The three identifiers are checked together before the first write, so a pair with one
        // bad identifier leaves no lone genre or category behind.
        const int id = intAt(p, QStringLiteral("id"));
        const int genre = intAt(p, QStringLiteral("genre.id"));
        const int categorie = intAt(p, QStringLiteral("categorie.id"));
        if (!isCorrectIdInt(id) || !isCorrectIdInt(genre) || !isCorrectIdInt(categorie))
            return;
        insertOrUpdateGenre(genre, jsonTextAt(p, QStringLiteral("genre.libelle")),
                            jsonTextAt(p, QStringLiteral("genre.libelle_court")));
        insertOrUpdateCategorie(categorie, jsonTextAt(p, QStringLiteral("categorie.libelle")),
                                jsonTextAt(p, QStringLiteral("categorie.libelle_long")));
        if (insertOrUpdateGenreCategorie(id, jsonTextAt(p, QStringLiteral("libelle_court")), genre, categorie))
            insertOrUpdateCompetitionEpreuveGenreCategorie(nCompetition, nEpreuve, id);
    }

    // The place is written first because the day row carries its identifier. A day without a place
    // object, with an incorrect place identifier or with a refused place is not written.
    void journee(int nCompetition, int nEpreuve, const QJsonValue &j)
    {
        const QJsonValue place = Api::getJsonValue(j, QStringLiteral("localisation"));
        if (!place.isObject())
            return;
        const int placeId = intAt(place, QStringLiteral("id"));
        if (!isCorrectIdInt(placeId) ||
            !insertOrUpdateLocalisation(placeId, jsonTextAt(place, QStringLiteral("adresse")),
                                        jsonTextAt(place, QStringLiteral("code_postal")),
                                        jsonTextAt(place, QStringLiteral("ville"))))
            return;
        insertOrUpdateJournee(
            intAt(j, QStringLiteral("numero")), Api::getJsonDateValue(j, QStringLiteral("date_debut")),
            Api::getJsonDateValue(j, QStringLiteral("date_fin")), FStructure, nEpreuve, nCompetition, placeId);
    }

    const QString FStructure;
    const int FChampionnat;
    const int FSport;
    // Filled by competition() in the order of the answer, one element for each event written; a
    // competition without a written event adds nothing.
    QVector<TContenuLibelle> FLibelles;
};

// A kind that cannot read some names of the content says so once it is written: what it expects, what to do.
void avertirLibellesIncompris(const QString &sStructureNumec, int nChampionnatId,
                              const QVector<TContenuLibelle> &libelles)
{
    // The kind is worked out from the championship as the database describes it, then selects the
    // rules that judge the names.
    const eChampionnatSports kind =
        TChampionnat::createWithParam(sStructureNumec, nChampionnatId).getChampionnatSport();
    // An empty message means that the rules have nothing to report, and the user sees no dialog.
    const QString message = sportRules(kind).libellesIncompris(libelles);
    if (!message.isEmpty()) {
        log(message);
        MessageDlg(message, mtWarning, {mbOK});
    }
}

// The "total" of a count: a whole number, -1 when absent or not one.
int totalOf(const QJsonValue &json)
{
    // Accepts the count as a JSON number or as text, and folds the other types into -1, so the
    // caller can tell an unusable total from a real 0.
    const QJsonValue v = Api::getJsonValue(json, QStringLiteral("total"));
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The range tests come before the conversions, because converting a double that does not
        // fit the integer type is undefined. 120.0 gives 120; 12.5 becomes 12 in qint64, differs
        // from the original and gives -1; -3 and 3e9 fail the range and also give -1.
        return d >= 0 && d <= std::numeric_limits<int>::max() && d == double(qint64(d)) ? int(d) : -1;
    }
    if (v.isString()) {
        bool ok = false;
        // Spaces around the digits are tolerated: " 42 " gives 42, while "42a", an empty text and
        // "-5" give -1.
        const int n = v.toString().trimmed().toInt(&ok);
        return ok && n >= 0 ? n : -1;
    }
    return -1;
}

} // namespace

// ---------------------------------------------------------------- content

bool TdataModuleApiRest::sw_GetChampionnat_Content(const QString &sStructureNumec, int nChampionnatId,
                                                   bool bImportInscriptions)
{
    log(QStringLiteral("SW : Récupération du contenu du championnat : ") + sStructureNumec + QStringLiteral(" / ") +
        QString::number(nChampionnatId));
    // Without a connected user the reason is left in FGlobalErrorText; without a database the
    // answer is false and that text is not touched.
    if (!userIsConnected()) {
        FGlobalErrorText = QStringLiteral("Un utilisateur doit être connecté !");
        return false;
    }
    if (!iAccessDB)
        return false;
    // one operation: a cancel during any of its calls ends it, and takes back whatever it wrote
    const TAppelsServeur appels;
    bool ok = false;
    {
        // The inner block limits the life of this transaction. After a cancel it is left without
        // commit, so the transaction object is already destroyed when the log line is written and
        // the message is shown below.
        TWholeTransaction whole(*iAccessDB);
        ok = championnatContent(sStructureNumec, nChampionnatId, bImportInscriptions);
        // The cancel is tested before ok is looked at: even a run that reached its end is not
        // committed if the user cancelled one of its calls.
        if (!appelsServeurAnnules()) {
            try {
                // The commit is attempted even when ok is false. If the content was written and
                // the entries then failed on page 3, the content and pages 1 and 2 are kept,
                // provided the commit succeeds, and the caller still gets false.
                whole.commit();
            } catch (const std::exception &e) {
                // a page's write refused on the way spoils the whole: its message was shown
                if (ok)
                    showSqlError(QStringLiteral("sw_GetChampionnat_Content"), e);
                else
                    logSwallowedError(QStringLiteral("sw_GetChampionnat_Content"), e);
                return false;
            }
            return ok;
        }
    }
    FGlobalErrorText = QStringLiteral("Mise à jour du championnat annulée : rien n'a été modifié dans la base de "
                                      "données, le championnat et ses inscriptions sont tels qu'ils étaient.");
    log(FGlobalErrorText);
    ShowMessage(FGlobalErrorText);
    return false;
}

// Works in stages: ask for the content, check its shape, write it in one transaction, warn about
// names, download the entries if wanted, and stamp the import date last. A failed stage returns
// false before the later ones run.
bool TdataModuleApiRest::championnatContent(const QString &sStructureNumec, int nChampionnatId,
                                            bool bImportInscriptions)
{
    const QString service = QStringLiteral("sw_get_championnat_content");
    // Starts a fresh request, so it must come before the parameters that are then added to it one
    // by one.
    newRequest(service);
    addRequestParamCredentials();
    addRequestParam(QStringLiteral("championnat_id"), QString::number(nChampionnatId));
    addRequestParam(QStringLiteral("structure_numec"), sStructureNumec);
    addRequestParamTessorServeur();
    if (!swExecuteAndAnalyseResponse(service, QStringLiteral("Récupération du contenu du championnat..."), true, false))
        return false;
    // This test stands before the first write. An empty array is accepted: the active flag is then
    // reset and the loop below runs zero times.
    const QJsonValue competitions = getJsonValue(FResponseJson, QStringLiteral("competitions"));
    if (!competitions.isArray()) {
        // a championship without its competitions would lose every link: nothing changes
        setFormatFailure(service);
        ShowMessage(FGlobalErrorText);
        return false;
    }
    // Read before the writing starts because the writer needs it to replace the groups of each
    // event for this sport.
    const int sport = getChampionnatSport(nChampionnatId);
    waitBox().processMessages();
    QVector<TContenuLibelle> libelles;
    try {
        TKeepTransactionOpen transaction(*iAccessDB);
        // Must precede the loop: the flag is set to 0 for the championship's competitions, then
        // the received ones are written. In the opposite order, the reset would also hit the
        // competitions just written.
        setCompetitionFlagActif(sStructureNumec, nChampionnatId, 0);
        TContentWriter writer(sStructureNumec, nChampionnatId, sport);
        TThrottle throttle;
        for (const QJsonValue c : competitions.toArray()) {
            if (throttle.due())
                waitBox().processMessages();
            writer.competition(c);
        }
        // Comes after the competitions, since each sub-championship is linked to them by
        // identifier.
        for (const QJsonValue s : arrayAt(FResponseJson, QStringLiteral("ss_championnats")))
            writer.sousChampionnat(s);
        transaction.commit();
        // The names are copied out because the writer ends with this block, and only after the
        // commit, so the warning below concerns content that was really written.
        libelles = writer.libelles();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("sw_GetChampionnat_Content"), e);
        return false;
    }
    avertirLibellesIncompris(sStructureNumec, nChampionnatId, libelles);
    waitBox().processMessages();
    // The entries come after the content: their download keeps only the events linked to a
    // competition in the database, and those links have just been written. The last argument asks
    // for the pupils too.
    if (bImportInscriptions && !sw_GetChampionnat_Competition_Inscriptions(sStructureNumec, nChampionnatId, true))
        return false;
    // Reached only when everything asked for went through, so a failed or cancelled entries
    // download leaves the last import date alone. A total of 0, or a user who declines a large
    // download, counts as success.
    setChampionnatLastImportDateTime(sStructureNumec, nChampionnatId, TDateTime::now());
    FGlobalErrorText = QStringLiteral("Succès");
    return true;
}

// ---------------------------------------------------------------- entries

// What one entries download reads once and shares between its pages.
struct TdataModuleApiRest::TInscritsRun {
    QString structure;
    int championnat = 0;
    bool importEleves = true;
    int sport = 0;
    QString typeSport, modeSport;
    // The (competition, event) pairs of the championship, read once; a received event whose pair
    // is not in this set is skipped with all its entries.
    QSet<QPair<int, int>> competitionsEpreuves;
    QHash<int, int> sousChampionnats; // by competition, read on first use
    // Created only after the snapshots have been read, hence a pointer. It owns the batch through
    // which a page is written, and commits or rolls back that page.
    std::unique_ptr<TIdentifiants> cache;
    TThrottle throttle;
    // what the database held when the download began, and what the current
    // page adds (kept once the page is committed): an unchanged entry is not written again
    QHash<int, recInscriptionTessor> inscriptions, pageInscriptions;
    QHash<QString, recInscriptionJourneeLinks> journees, pageJournees;

    // The current page is searched before the run's snapshot, so a value added a moment ago wins
    // over the older one. The pointer leads into a QHash and may not survive an insertion there:
    // read what you need from it first.
    const recInscriptionTessor *inscription(int nTessorId) const
    {
        auto it = pageInscriptions.constFind(nTessorId);
        if (it != pageInscriptions.cend())
            return &*it;
        it = inscriptions.constFind(nTessorId);
        return it == inscriptions.cend() ? nullptr : &*it;
    }
    // Same search order and same limit on the pointer's life as for inscription(); null means that
    // no row is known for this key.
    const recInscriptionJourneeLinks *journee(const QString &key) const
    {
        auto it = pageJournees.constFind(key);
        if (it != pageJournees.cend())
            return &*it;
        it = journees.constFind(key);
        return it == journees.cend() ? nullptr : &*it;
    }
    // To be called only once the page is committed. Inserting one QHash into another replaces the
    // values of keys already there, so the page's newer values take over in the snapshot.
    void keepPage()
    {
        inscriptions.insert(pageInscriptions);
        journees.insert(pageJournees);
        forgetPage();
    }
    // Also needed after a rollback: if the page's additions stayed, the next attempt would take
    // rows that no longer exist for stored ones and would not write them again.
    void forgetPage()
    {
        pageInscriptions.clear();
        pageJournees.clear();
    }

    // The absence of a sub-championship is remembered too, as CLEAR_INT_ID, so the database is
    // asked once per competition whatever the answer.
    int sousChampionnat(int nCompetition)
    {
        const auto it = sousChampionnats.constFind(nCompetition);
        if (it != sousChampionnats.cend())
            return *it;
        const int id = getSousChampionnatCompetition(structure, championnat, nCompetition);
        const int link = id > 0 ? id : CLEAR_INT_ID;
        sousChampionnats.insert(nCompetition, link);
        return link;
    }
};

// A first request without a page number gives only the total used here. The local data is then
// read once into a TInscritsRun, and the pages are fetched and written one after the other until
// the last one or the first failure.
bool TdataModuleApiRest::sw_GetChampionnat_Competition_Inscriptions(const QString &sStructureNumec, int nChampionnatId,
                                                                    bool bImportEleves)
{
    if (!userIsConnected() || !iAccessDB)
        return false;
    TAppelServeurWaitBox box(QStringLiteral("Récupération de la liste des inscrits..."));

    const QString service = QStringLiteral("sw_get_inscrit_list");
    newRequest(service);
    addRequestParamCredentials();
    addRequestParam(QStringLiteral("championnat_id"), QString::number(nChampionnatId));
    addRequestParam(QStringLiteral("structure_numec"), sStructureNumec);
    addRequestParamTessorServeur();
    // After a cancel nothing is shown here; any other failure is explained to the user before
    // returning false.
    if (!swExecuteAndAnalyseResponse(service, QString(), false, true)) {
        if (lastCallCancelled())
            return false;
        ShowMessage(kNombreInscrits + QStringLiteral("\r\n") + QStringLiteral("(aucun retour du serveur)"));
        return false;
    }
    const int total = totalOf(FResponseJson);
    if (total < 0) {
        ShowMessage(kNombreInscrits + QStringLiteral("\r\n") +
                    QStringLiteral("(le serveur n'a pas renseigné le total)"));
        return false;
    }
    // a championship whose entries are not open yet is downloaded as it stands: its competitions, no entry
    if (total == 0)
        return true;
    // Integer division sets the threshold at three full pages. If a page held 500 entries, 1499
    // would give 2 and go on without a question, and 1500 would give 3 and ask.
    if (total / API_REST_PAGE_SIZE >= 3) {
        if (MessageDlg(QStringLiteral("ATTENTION, il semble que le nombre d'inscrits soit important/erroné (") +
                           QString::number(total) +
                           QStringLiteral(")\n\rSouhaitez-vous quand même lancer la récupération ?"),
                       mtWarning, {mbYes, mbNo}) != mrYes)
            return true; // as a download without entries
    }

    TInscritsRun run;
    run.structure = sStructureNumec;
    run.championnat = nChampionnatId;
    run.importEleves = bImportEleves;
    // All the shared reads are done before the first page is requested, so a database error here
    // ends the download with no entry written.
    try {
        run.sport = getChampionnatSport(nChampionnatId);
        run.typeSport = getTypeSportChampionnat(nChampionnatId);
        run.modeSport = getModeSportChampionnat(nChampionnatId);
        run.competitionsEpreuves = getCompetitionsEpreuves(nChampionnatId);
        // This snapshot and the next one let a page skip rows that already hold the received
        // values.
        run.inscriptions = readInscriptionsTessor();
        run.journees = readInscriptionsJourneesLinks(sStructureNumec);
        run.cache = std::make_unique<TIdentifiants>(*iAccessDB);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("sw_GetChampionnat_Competition_Inscriptions"), e);
        return false;
    }
    // Paired with sw_GetEleves_List_End. There is no return between the two, and the loop ends
    // through the complete flag, so the closing call also runs after a failure or a cancel.
    sw_GetEleves_List_Start();
    // Rounds up so that a partly filled last page is counted: with 500 entries a page, 1001 gives
    // 1500 / 500 = 3 pages and 1000 gives 1499 / 500 = 2.
    const int pages = (total + API_REST_PAGE_SIZE - 1) / API_REST_PAGE_SIZE;
    bool complete = true;
    // Carries the request sent ahead from one page to the next; it is empty for page 1, which then
    // sends its own.
    TSentRequestPtr next;
    waitBox().setProgress(0, pages);
    for (int page = 1; page <= pages && complete; ++page) {
        complete = sw_GetChampionnat_Competition_Inscriptions_Page(run, page, pages, next);
        waitBox().setProgress(page, pages);
        waitBox().processMessages();
    }
    next.reset();
    box.hide();
    sw_GetEleves_List_End();
    if (!complete && !lastCallCancelled())
        ShowMessage(FGlobalErrorText);
    return complete;
}

// Builds the same request as the one for the total, plus the page, counted from 1, and its size.
// It returns once the request is sent; the answer is collected later through receiveResponse.
TdataModuleApiRest::TSentRequestPtr TdataModuleApiRest::sendInscritsPage(const TInscritsRun &run, int nPage)
{
    const QString service = QStringLiteral("sw_get_inscrit_list");
    newRequest(service);
    addRequestParamCredentials();
    addRequestParam(QStringLiteral("championnat_id"), QString::number(run.championnat));
    addRequestParam(QStringLiteral("structure_numec"), run.structure);
    addRequestParam(QStringLiteral("page"), QString::number(nPage));
    addRequestParam(QStringLiteral("per_page"), QString::number(API_REST_PAGE_SIZE));
    addRequestParamTessorServeur();
    return sendRequest(service);
}

// Tries a page up to three times. A missing answer or a database error leads to another attempt; a
// cancel, a page declared empty or any other exception ends the download at once.
bool TdataModuleApiRest::sw_GetChampionnat_Competition_Inscriptions_Page(TInscritsRun &run, int nPage, int nPages,
                                                                         TSentRequestPtr &next)
{
    TAppelServeurWaitBox box(QStringLiteral("Récupération de la page ") + QString::number(nPage) + QLatin1Char('/') +
                             QString::number(nPages));
    const QString failed = QStringLiteral("Erreur : la page ") + QString::number(nPage) + QLatin1Char('/') +
                           QString::number(nPages) + QStringLiteral(" des inscrits n'a pas pu être récupérée.");
    // Takes over the request sent ahead while the previous page was being written, and leaves next
    // free for the page after this one.
    TSentRequestPtr sent = std::move(next);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (!sent)
            sent = sendInscritsPage(run, nPage);
        const bool received = receiveResponse(*sent);
        // A request serves once: with sent emptied, a further attempt sends the page again instead
        // of waiting on the old one.
        sent.reset();
        if (!received && lastCallCancelled())
            return false; // not tried again
        // An empty list is also reported as not received, but asking again would not help, so it
        // goes on to its own message below.
        if (!received && !lastAnswerIsEmptyList())
            continue;
        // the next page comes while this one is written
        if (nPage < nPages)
            next = sendInscritsPage(run, nPage + 1);
        if (!received) {
            // the announced total says this page holds entries: the download is not complete
            next.reset();
            FGlobalErrorText = failed + QStringLiteral("\r\nLe serveur la dit vide alors que son total annonce des "
                                                       "inscrits sur cette page.");
            return false;
        }
        try {
            integrateInscritsPage(run, nPage);
            return true;
        } catch (const fb::EFbError &e) {
            // the page is rolled back whole and asked again
            run.cache->rollbackPage();
            // The memory of the page must follow the rollback, otherwise the next attempt would
            // compare against rows that have just been undone. The request sent ahead is dropped
            // because this page has to be asked for again first; the new attempt sends the next
            // one again.
            run.forgetPage();
            next.reset();
            FGlobalErrorText = failed + QStringLiteral("\r\n") + sqlErrorText(e);
        } catch (const std::exception &e) {
            run.cache->rollbackPage();
            run.forgetPage();
            next.reset();
            FGlobalErrorText = failed + QStringLiteral("\r\n") + QString::fromUtf8(e.what());
            return false;
        }
    }
    // Reached after three attempts that each ended without an answer or with a database error.
    FGlobalErrorText = failed;
    return false;
}

// Goes down the answer held in FResponseJson by day, competition, event and entry, and writes
// through one batch that is committed once at the end. The next page may already have been
// requested, so sending a request must leave FResponseJson untouched.
void TdataModuleApiRest::integrateInscritsPage(TInscritsRun &run, int nPage)
{
    TIdentifiants &cache = *run.cache;
    TSqlBatch &batch = cache.batch();
    // Gathers the entries the database refused, if a list exists to receive them; simplified()
    // brings a message of several lines down to one.
    const auto refused = [this](const QString &what, const std::exception &e) {
        if (liste_eleve_erreurs)
            liste_eleve_erreurs->append(QStringLiteral("Erreur ") + what + QStringLiteral(" : ") +
                                        sqlErrorText(e).simplified());
    };
    TEleveTicks ticks;
    int count = 0;
    const QJsonArray journees = arrayAt(FResponseJson, QStringLiteral("journees"));
    for (qsizetype j = 0; j < journees.size(); ++j) {
        const int numero = intAt(journees[j], QStringLiteral("numero"));
        const QJsonArray competitions = arrayAt(journees[j], QStringLiteral("competitions"));
        for (qsizetype c = 0; c < competitions.size(); ++c) {
            const int competition = intAt(competitions[c], QStringLiteral("id"));
            const QJsonArray epreuves = arrayAt(competitions[c], QStringLiteral("epreuves"));
            for (qsizetype e = 0; e < epreuves.size(); ++e) {
                const int epreuve = intAt(epreuves[e], QStringLiteral("id"));
                if (!run.competitionsEpreuves.contains({competition, epreuve}))
                    continue; // an event the content did not link to the competition
                const QJsonArray inscrits = arrayAt(epreuves[e], QStringLiteral("inscrits"));
                for (qsizetype i = 0; i < inscrits.size(); ++i) {
                    // The throttle is asked before the text is put together, so the long string is
                    // built at most every 100 ms and not for each entry.
                    if (run.throttle.due()) {
                        waitBox().updateWaitingBox(
                            QStringLiteral("Traitement de la page ") + QString::number(nPage) + QStringLiteral("\r\n") +
                            QStringLiteral("Intégration de ") + QString::number(i + 1) +
                            QStringLiteral(" inscrits  sur ") + QString::number(inscrits.size()) +
                            QStringLiteral("\r\n") + QStringLiteral("De la compétition : ") + QString::number(c + 1) +
                            QLatin1Char('/') + QString::number(competitions.size()) + QStringLiteral("\r\n") +
                            QStringLiteral("de l'épreuve     : ") + QString::number(e + 1) + QLatin1Char('/') +
                            QString::number(epreuves.size()) + QStringLiteral("\r\n") +
                            QStringLiteral("de la journée     : ") + QString::number(j + 1) + QLatin1Char('/') +
                            QString::number(journees.size()));
                        waitBox().processMessages();
                    }
                    // Indexing a const QJsonArray returns a value, not a reference into the array;
                    // binding it to a const reference keeps that temporary alive for the whole
                    // turn of the loop.
                    const QJsonValue &inscrit = inscrits[i];
                    const int tessorInscription = intAt(inscrit, QStringLiteral("inscription_id"));
                    const int tessorLicence = intAt(inscrit, QStringLiteral("licence_id"));
                    const QString observation = jsonTextAt(inscrit, QStringLiteral("observation"));
                    const QString niveau = jsonTextAt(inscrit, QStringLiteral("niveau"));
                    const QString perf = jsonTextAt(inscrit, QStringLiteral("perf_epreuve"));
                    // The pupil is handled before the licence is looked up, so that a licence
                    // arriving with this very entry can be found just below.
                    if (run.importEleves && hasObject(inscrit, QStringLiteral("eleve")))
                        integrate_JSON_Eleve(getJsonValue(inscrit, QStringLiteral("eleve")).toObject(), count,
                                             run.structure, cache, ticks);
                    // An entry is tied to the local licence, not to the platform's number. Without
                    // a known licence it is skipped, and nothing more is written for it.
                    const TIdentifiantsLicenceEleveLocalData *licence =
                        tessorLicence > 0 ? cache.getLicenceByTessor(tessorLicence) : nullptr;
                    if (!licence || licence->id <= 0)
                        continue;
                    // A database error inside this block is noted against the one entry and the
                    // loop goes on. Any other exception leaves the method, and the caller rolls
                    // the page back.
                    try {
                        const recInscriptionTessor *held =
                            tessorInscription > 0 ? run.inscription(tessorInscription) : nullptr;
                        // The known row is reused only if it still belongs to the same licence. If
                        // entry 70 was held for licence 5 and now arrives with licence 8,
                        // inscription is 0 and the row is written again.
                        int inscription = held && held->licence == licence->id ? held->id : 0;
                        if (inscription <= 0) {
                            inscription = insertOrUpdateInscription(batch, tessorInscription, licence->id);
                            if (inscription <= 0)
                                continue;
                            // Entries without a platform identifier are not remembered: they would
                            // all share the same key and be taken for one another.
                            if (tessorInscription > 0)
                                run.pageInscriptions.insert(tessorInscription, {inscription, licence->id});
                        }
                        // CLEAR_INT_ID is the value for an entry that names no team. EMPTY_INT_ID
                        // is used below for a team that is named but whose local identifier is not
                        // known yet.
                        int equipe = CLEAR_INT_ID;
                        if (hasObject(inscrit, QStringLiteral("equipe"))) {
                            // a team without a platform identifier is found by its name each time
                            const int tessorEquipe = intAt(inscrit, QStringLiteral("equipe.id"));
                            equipe = tessorEquipe > 0 ? cache.haveEquipeId(tessorEquipe) : EMPTY_INT_ID;
                            if (equipe == EMPTY_INT_ID) {
                                equipe = insertOrUpdateEquipe(batch, tessorEquipe,
                                                              jsonTextAt(inscrit, QStringLiteral("equipe.nom")),
                                                              run.structure, run.championnat, competition);
                                // Remembered at once, so the next member of the same team gets its
                                // identifier from the cache without another write.
                                if (tessorEquipe > 0)
                                    cache.addIdAndTessorId(il_Equipe, equipe, tessorEquipe);
                            }
                        }
                        // A sub-championship given on the entry itself wins; otherwise the one
                        // linked to the competition is used, if there is one.
                        const int sousChampionnat = hasObject(inscrit, QStringLiteral("ss_championnat"))
                                                        ? intAt(inscrit, QStringLiteral("ss_championnat.id"))
                                                        : run.sousChampionnat(competition);
                        // Follows the same steps as the team, except that a relay is also tied to
                        // its event.
                        int relais = CLEAR_INT_ID;
                        if (hasObject(inscrit, QStringLiteral("relais"))) {
                            const int tessorRelais = intAt(inscrit, QStringLiteral("relais.id"));
                            relais = tessorRelais > 0 ? cache.haveRelaisId(tessorRelais) : EMPTY_INT_ID;
                            if (relais == EMPTY_INT_ID) {
                                relais = insertOrUpdateRelais(batch, jsonTextAt(inscrit, QStringLiteral("relais.nom")),
                                                              tessorRelais, run.structure, run.championnat, competition,
                                                              epreuve);
                                if (tessorRelais > 0)
                                    cache.addIdAndTessorId(il_Relais, relais, tessorRelais);
                            }
                        }
                        // Negative markers are brought to 0, so that a missing team, relay or
                        // sub-championship compares equal whichever marker stood for it. An entry
                        // with relay 12 and nothing else gives 0, 12, 0, 0.
                        const recInscriptionJourneeLinks links{std::max(equipe, 0), std::max(relais, 0), 0,
                                                               std::max(sousChampionnat, 0)};
                        const QString key = inscriptionJourneeKey(inscription, numero, competition, epreuve);
                        // Read everything needed from this pointer before the insertion into
                        // pageJournees further down. With relay 12 stored at position 3 and relay
                        // 12 received, the row counts as the same and keeps its 3; with no relay
                        // on either side but a position of 3 left over, it is written again.
                        const recInscriptionJourneeLinks *stored = run.journee(key);
                        // a relay given keeps the running order set at the venue; none clears it
                        const bool same = stored && stored->equipe == links.equipe && stored->relais == links.relais &&
                                          stored->sous_championnat == links.sous_championnat &&
                                          (links.relais > 0 || stored->relais_position == 0);
                        if (!same) {
                            // the run's snapshot says whether the row is there: a new one is inserted at once
                            const int sc = sousChampionnat > 0 ? sousChampionnat : CLEAR_INT_ID;
                            if (stored)
                                insertOrUpdateInscriptionJournee(batch, run.structure, inscription, numero, competition,
                                                                 epreuve, equipe, relais, EMPTY_INT_ID, sc, 0, 1);
                            else
                                insertOrUpdateNouvelleInscriptionJournee(batch, run.structure, inscription, numero,
                                                                         competition, epreuve, equipe, relais,
                                                                         EMPTY_INT_ID, sc, 0, 1);
                            // Mirrors what the row now holds, so that the same entry met again is
                            // compared with the new state. The position is carried over only when
                            // a relay is given; otherwise it stays at 0.
                            recInscriptionJourneeLinks written = links;
                            if (stored && links.relais > 0)
                                written.relais_position = stored->relais_position;
                            run.pageJournees.insert(key, written);
                        }
                        // Stands outside the comparison above, so the results can be imported even
                        // when the entry's own row has not changed.
                        if (!observation.isEmpty() || !perf.isEmpty() || niveau != QLatin1String("0"))
                            TResultats::insertImportValues(batch, licence->numec_eleve, run.structure, competition,
                                                           epreuve, observation, perf, niveau, run.sport, run.typeSport,
                                                           run.modeSport);
                    } catch (const fb::EFbError &ex) {
                        refused(QStringLiteral("inscription ") + QString::number(tessorInscription), ex);
                    }
                }
            }
            // Keeps the window responsive through competitions whose events or entries were all
            // skipped, where the inner loop never asks the throttle.
            if (run.throttle.due())
                waitBox().processMessages();
        }
    }
    // The commit comes first: if it throws, keepPage is not reached, the snapshot still describes
    // the database without this page, and the caller forgets the page's additions.
    cache.commitPage();
    run.keepPage();
}
