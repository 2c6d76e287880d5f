/*
 * Keeps a tree of points tables in step with the database, with JSON text and with an online
 * service. Text from a file or from the service goes through updateFromJson, which hands each
 * entry to updateSql; that sets the table in memory, writes its row and makes the sports drop
 * their cached tables. Loading reads the stored rows and, when there are none or one is empty,
 * fills the tables from the lines the sports registered and writes them back. Online calls pass
 * through one replaceable service pointer, backed by a service that refuses them.
 */
#include "rules/aCotations.h"

#include "core/DataModSGBD.h"
#include "core/aCotationsValeurs.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uTools.h"
#include "model/uSportHooks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The web service of this version: none, every call fails and is logged.
class TUnavailableCotationsWebService : public ICotationsWebService {
public:
    bool sw_Set_Cotations(const QString &) override
    {
        FGlobalErrorText = unavailable();
        addLogs(QStringLiteral("Cotations - envoyés en erreur : ") + FGlobalErrorText);
        return false;
    }
    bool sw_Get_Cotations(const QString &, QString &, bool) override
    {
        // sJson is left untouched, which download relies on: it looks at the text, not at the
        // returned bool.
        FGlobalErrorText = unavailable();
        addLogs(QStringLiteral("Cotations - récupéré en erreur : ") + FGlobalErrorText);
        return false;
    }

private:
    static QString unavailable()
    {
        return QStringLiteral("Le service en ligne des cotations n'est pas disponible dans cette version d'Arenov.");
    }
};

TUnavailableCotationsWebService gUnavailable;
// Not owned: whoever installs a service keeps it alive until another one or nullptr replaces it.
ICotationsWebService *gService = nullptr;

// A JSON string literal, escaped as the JSON writer does it.
QString jsonString(const QString &s)
{
    // The value is wrapped in a one-element array, since a document holds an array or an object,
    // and the brackets are then cut off. For a"b the writer gives the 8 bytes ["a\"b"], and mid(1,
    // 6) leaves "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The sports rebuild their tables, from their sources and the store, at their next use.
void freeCachedTables()
{
    for (const auto &[sport, entry] : sportHooks().cotations)
        if (entry.tables)
            entry.tables->freeCache();
}

void showContenuIncorrect(const QString &reason)
{
    ShowMessage(QStringLiteral("le contenu n'est pas correct !\r\n") + reason);
}

} // namespace

QString TCotationsEpreuve::getIdentifiant() const
{
    return sport.identifiant + QLatin1Char('_') + categorie.identifiant + QLatin1Char('_') + epreuve.identifiant;
}

// The pointers are borrowed from the unique_ptrs in the tree, so they hold as long as those tables
// are not removed. The vector is rebuilt at each call.
std::vector<TCotationsEpreuve *> TCotationsManager::tables() const
{
    std::vector<TCotationsEpreuve *> all;
    for (const auto &sport : sports)
        for (const auto &categorie : sport->categories)
            for (const auto &epreuve : categorie->epreuves)
                all.push_back(epreuve.get());
    return all;
}

TCotationsEpreuve *TCotationsManager::getItem(const QString &sIdentifiant) const
{
    // Linear search that builds each identifier on the way; with duplicates the first in store
    // order wins.
    for (TCotationsEpreuve *t : tables())
        if (t->getIdentifiant() == sIdentifiant)
            return t;
    return nullptr;
}

void TCotationsManager::updateSql_Item(const TCotationsEpreuve *item)
{
    if (!item || !iAccessDB)
        return;
    // The error is shown here and not passed on, so updateSqlAll goes on with the next table after
    // a failed write.
    try {
        setCotationValeurs(item->getIdentifiant(), item->valeurs);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("updateSql_Item"), e);
    }
}

void TCotationsManager::updateSql(const QString &sIdentifiant, const QString &sValeurs)
{
    TCotationsEpreuve *item = getItem(sIdentifiant);
    if (!item)
        return;
    item->valeurs = sValeurs;
    updateSql_Item(item);
    // Comes after the write, because the sports rebuild from the store and have to find the new
    // values there.
    freeCachedTables();
}

void TCotationsManager::updateSqlAll()
{
    for (const TCotationsEpreuve *t : tables())
        updateSql_Item(t);
}

void TCotationsManager::loadAndAssignedValues()
{
    if (!iAccessDB)
        return;
    bool seed = false;
    try {
        const QVector<recCotationRow> rows = getCotationsRows();
        seed = rows.isEmpty();
        for (const recCotationRow &row : rows) {
            // A row whose identifier matches no table of the tree is skipped and does not count
            // towards seeding.
            TCotationsEpreuve *t = getItem(row.identifiant);
            if (!t)
                continue;
            t->valeurs = row.valeurs;
            if (t->valeurs.isEmpty())
                seed = true;
        }
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("loadAndAssignedValues"), e);
        // Leaving here keeps a failed read from being taken for an empty store, which would start
        // the seeding.
        return;
    }
    if (!seed)
        return;
    assignedValuesFromSource();
    updateSqlAll();
}

void TCotationsManager::assignedValuesFromSource()
{
    for (const auto &[sport, entry] : sportHooks().cotations) {
        if (!entry.tables)
            continue;
        for (const QString &epreuve : entry.epreuves) {
            for (const TCotationLigne &ligne : entry.tables->getLignes(epreuve)) {
                // Has to be composed exactly as getIdentifiant does, or the line finds no table
                // and is dropped.
                TCotationsEpreuve *t = getItem(sport + QLatin1Char('_') + ligne.categorie + QLatin1Char('_') + epreuve);
                if (!t)
                    continue;
                // The separator goes in front of each value but the first: performances 12, 13 and
                // 15 added to an empty table give "12;13;15", in the order of the lines.
                if (!t->valeurs.isEmpty())
                    t->valeurs += QLatin1Char(';');
                t->valeurs += QString::number(ligne.performance);
            }
        }
    }
}

QString TCotationsManager::createJson() const
{
    // the text the web service expects, spacing included
    QStringList items;
    // Only the two values go through jsonString; the rest is literal text. A table a_b_c holding
    // 10;20 becomes { "id" : "a_b_c", "valeurs":"10;20"}.
    for (const TCotationsEpreuve *t : tables())
        items << QStringLiteral("{ \"id\" : ") + jsonString(t->getIdentifiant()) + QStringLiteral(", \"valeurs\":") +
                     jsonString(t->valeurs) + QLatin1Char('}');
    return QStringLiteral("{ \"informations\" : { \"date\" : \"201711081100\", \"utilisateur\" : \"tilvo\"}, "
                          "\"cotations\" : [") +
           items.join(QLatin1Char(',')) + QStringLiteral("]}");
}

QString TCotationsManager::createAndExportJson()
{
    const QString json = createJson();
    // The result is not looked at: the file is written whether or not the service took the text.
    cotationsWebService().sw_Set_Cotations(json);
    QString fileName = GetCommonAppDataDirectoryTempFiles() +
                       appClock().currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
                       QStringLiteral("_cotations.json");
    QString error;
    if (!saveFile(fileName, json.toUtf8(), &error)) {
        MessageDlg(error, mtError, {mbOK});
        return {};
    }
    return fileName;
}

void TCotationsManager::updateFromJsonFile(const QString &fileName)
{
    if (!QFile::exists(fileName))
        return;
    // the points tables of every sport fill a few hundred kilobytes
    QByteArray json;
    QString error;
    // The limit of 8 * 1024 * 1024 is 8,388,608 bytes. A failed read is logged without a message
    // to the user.
    if (!readOutsideFile(fileName, 8 * 1024 * 1024, &json, &error)) {
        logIgnoredError(QStringLiteral("updateFromJsonFile"), error);
        return;
    }
    updateFromJson(QString::fromUtf8(json));
}

void TCotationsManager::updateFromJson(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    const QJsonValue informations = root.value(QStringLiteral("informations"));
    if (!informations.isObject())
        return;
    // toString gives an empty string for a missing key and for a value that is no string, so the
    // two checks below catch both cases before a table is touched.
    const QString utilisateur = informations.toObject().value(QStringLiteral("utilisateur")).toString();
    const QString date = informations.toObject().value(QStringLiteral("date")).toString();
    if (utilisateur.isEmpty()) {
        showContenuIncorrect(QStringLiteral("Aucun utilisateur à  l'origine des cotations"));
        return;
    }
    if (date.isEmpty()) {
        showContenuIncorrect(QStringLiteral("Aucune date pour les cotations"));
        return;
    }
    const QJsonValue cotations = root.value(QStringLiteral("cotations"));
    if (!cotations.isArray()) {
        showContenuIncorrect(QStringLiteral("Aucune cotations à intégérer"));
        return;
    }
    for (const QJsonValue v : cotations.toArray()) {
        // An element that is no object reads as an empty one; its empty id matches no table, since
        // an identifier holds at least two underscores.
        const QJsonObject o = v.toObject();
        updateSql(o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("valeurs")).toString());
    }
    try {
        // Stored after the tables, as the date becomes the stamp that the next download sends.
        setParametre(PARAM_COTATIONS_UTILISATEUR, utilisateur);
        setParametre(PARAM_COTATIONS_DATE, date);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("updateFromJson"), e);
    }
}

void TCotationsManager::download(bool bSilent)
{
    QString stamp = getParametre(PARAM_COTATIONS_DATE);
    if (stamp.isEmpty())
        stamp = COTATIONS_DATE_DEFAUT;
    QString json;
    cotationsWebService().sw_Get_Cotations(stamp, json, bSilent);
    // An empty text covers a failed call as well as a service with nothing to give.
    if (!json.isEmpty())
        updateFromJson(json);
}

bool cotation_online_is_enabled()
{
    return false;
}

void check_and_upload_cotations_online()
{
    if (!cotation_online_is_enabled())
        return;
    TCotationsManager manager;
    manager.download(true);
}

ICotationsWebService &cotationsWebService()
{
    return gService ? *gService : gUnavailable;
}

void setCotationsWebService(ICotationsWebService *service)
{
    gService = service;
}
