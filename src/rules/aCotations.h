#pragma once
// The points-table store: replacement tables ("cotations") per sport,
// category and event, kept in the table COTATIONS, exchanged with the maker's
// web service and with JSON files, and edited in the points-table editor. A
// table found here replaces the sport's built-in one of the same identifier.
//
// Nothing fills the store in this version: it starts empty, every lookup
// answers none and the built-in tables are in force. The online exchange of
// tables is switched off.

#include "rules/rgBaseCotations.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum enumCotationFormatage { ecf_chrono = 0, ecf_distance = 1 };

struct rCotationsIdLibelle {
    QString identifiant;
    QString libelle;
};

class TCotationsEpreuve {
public:
    rCotationsIdLibelle sport;
    rCotationsIdLibelle categorie;
    rCotationsIdLibelle epreuve;
    // The performances, one a points value, most points first, ";" between.
    QString valeurs;
    enumCotationFormatage formatage = ecf_chrono;

    // sport + "_" + category + "_" + event
    QString getIdentifiant() const;
};

class TCotationsCategory {
public:
    rCotationsIdLibelle sport;
    rCotationsIdLibelle categorie;
    std::vector<std::unique_ptr<TCotationsEpreuve>> epreuves;
};

class TCotationsSport {
public:
    rCotationsIdLibelle sport;
    int nb_points = 0;
    std::vector<std::unique_ptr<TCotationsCategory>> categories;
};

// The stamp asked for when none is stored.
inline const QString COTATIONS_DATE_DEFAUT = QStringLiteral("19991231000000");

class TCotationsManager {
public:
    TCotationsManager() = default;
    TCotationsManager(const TCotationsManager &) = delete;
    TCotationsManager &operator=(const TCotationsManager &) = delete;

    std::vector<std::unique_ptr<TCotationsSport>> sports;

    // Every table, sports, categories and events in store order.
    std::vector<TCotationsEpreuve *> tables() const;
    // The table of that identifier; none when absent.
    TCotationsEpreuve *getItem(const QString &sIdentifiant) const;

    // Writes the table's COTATIONS row; nothing for none.
    void updateSql_Item(const TCotationsEpreuve *item);
    // Sets and writes the values of a table the store holds, then has the
    // sports forget the tables they built; nothing for a table it lacks.
    void updateSql(const QString &sIdentifiant, const QString &sValeurs);
    void updateSqlAll();
    // Reads the COTATIONS rows into the tables of the same identifier; seeds
    // the store from the built-in tables and writes it all when there is no
    // row or a row leaves its table without values.
    void loadAndAssignedValues();
    // Appends the lines of the built-in tables each sport registered
    // (TSportHooks::cotations) to the tables of the store.
    void assignedValuesFromSource();

    // The JSON text of every table of the store, on one line.
    QString createJson() const;
    // Posts the JSON text to the web service and saves it as
    // "<date-time>_cotations.json" in the temporary folder; the file name,
    // empty when it could not be written (the user was told).
    QString createAndExportJson();
    void updateFromJsonFile(const QString &fileName);
    // Applies a set of tables; an unreadable text does nothing, a text
    // without author, date or tables says so and changes nothing.
    void updateFromJson(const QString &text);
    // The tables changed since the stored stamp, from the web service.
    void download(bool bSilent);
};

// The online exchange of points tables: switched off.
bool cotation_online_is_enabled();
// The start-up exchange: a silent download when the exchange is switched on.
void check_and_upload_cotations_online();

// The points-table services of the maker's web service.
class ICotationsWebService {
public:
    virtual ~ICotationsWebService() = default;
    // Posts a set of tables; true when the service took it.
    virtual bool sw_Set_Cotations(const QString &sJson) = 0;
    // The tables changed since the stamp ("YYYYMMDDHHmmss"); sJson is left
    // as it is when the call fails.
    virtual bool sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool bSilent) = 0;
};

// The installed service; until the web service exists, one that is not available.
ICotationsWebService &cotationsWebService();
// nullptr restores the one that is not available.
void setCotationsWebService(ICotationsWebService *service);
