#pragma once
// PARAMETRES: workstation settings, with the keys and their defaults.

#include <QList>
#include <QPair>
#include <QString>

struct TSqlSelect;

// Keys
inline const QString PARAM_LAST_CHAMPIONNAT_SELECTED = QStringLiteral("LAST_CHAMPIONNAT_SELECTED");
inline const QString PARAM_LAST_STRUCTURE_NUMEC_SELECTED = QStringLiteral("LAST_STRUCTURE_NUMEC_SELECTED");
inline const QString PARAM_POSTE_SATELLITE = QStringLiteral("POSTE_SATELLITE");
inline const QString PARAM_LAST_YEAR_DATABASE_CLEANED = QStringLiteral("LAST_YEAR_DATABASE_CLEANED");
inline const QString PARAM_OPEN_STRUCTURE_ON_CONNECT = QStringLiteral("OPEN_STRUCTURE_ON_CONNECT");
inline const QString PARAM_SAVE_IDS_ON_CONNECT = QStringLiteral("SAVE_IDS_ON_CONNECT");
inline const QString PARAM_CONNECT_LOGIN = QStringLiteral("CONNECT_LOGIN");
inline const QString PARAM_CONNECT_PASSWORD = QStringLiteral("CONNECT_PASSWORD");
inline const QString PARAM_CONNECT_PC_NAME = QStringLiteral("CONNECT_PC_NAME");
inline const QString PARAM_CONNECT_PC_USERNAME = QStringLiteral("CONNECT_PC_USERNAME");
inline const QString PARAM_LAST_USER_CONNECTED_NUMEC = QStringLiteral("LAST_USER_CONNECTED_NUMEC");
inline const QString PARAM_LAST_USER_CONNECTED_LOGIN = QStringLiteral("LAST_USER_CONNECTED_LOGIN");
inline const QString PARAM_LOCAL_DATA_USER_TEXT = QStringLiteral("LOCAL_DATA_USER_TEXT");
inline const QString PARAM_PRESSE_INDIVIDUEL = QStringLiteral("PRESSE_INDIVIDUEL");
inline const QString PARAM_PRESSE_RELAIS = QStringLiteral("PRESSE_RELAIS");
inline const QString PARAM_PRESSE_EQUIPE = QStringLiteral("PRESSE_EQUIPE");
inline const QString PARAM_COTATIONS_UTILISATEUR = QStringLiteral("COTATIONS_UTILISATEUR");
inline const QString PARAM_COTATIONS_DATE = QStringLiteral("COTATIONS_DATE");
inline const QString PARAM_COTATIONS_CODE_AUTORISATION = QStringLiteral("COTATIONS_CODE_AUTORISATION");
inline const QString PARAM_COMPETITION_FILTER = QStringLiteral("COMPETITION_FILTER");
inline const QString PARAM_COMPETITIONS_ETAT_AUTOMATIQUE = QStringLiteral("COMPETITIONS_ETAT_AUTOMATIQUE");
inline const QString PARAM_COMPET_SORT_LIST = QStringLiteral("COMPET_SORT_LIST");
inline const QString PARAM_COMPET_SORT_DIRECTION_LIST = QStringLiteral("COMPET_SORT_DIRECTION_LIST");

bool existParametre(const QString &key);
QString getParametre(const QString &key);
int getIntParametre(const QString &key, int def);
void setParametre(const QString &key, const QString &value); // database errors propagate
void setIntParametre(const QString &key, int value);
// Several settings in one transaction: all written or none.
void setParametres(const QList<QPair<QString, QString>> &values);

// Readers with the defaults of the workstation settings.
int getLastChampionnatSelected();        // -9999 when none
QString getLastStructureNumecSelected(); // empty when none
bool getPosteSatellite();
int getLastYearDatabaseCleaned(); // 0
// The platform identifier of a sport by its key (the one its sport registered): its default also when the
// stored value is 0 or not a number.
int getSportIdParametre(const QString &key);
int sportIdDefault(const QString &key); // -9999 for a key no sport registered
int getPresseIndividuel();              // 5
int getPresseRelais();                  // 5
int getPresseEquipe();                  // 5
bool getCompetitionsEtatAutomatique();  // true
int getCompetSortList();                // 0
int getCompetSortDirectionList();       // 0
// The code that unlocks the editing of the points tables: "7QWTKe" unless the workstation sets another.
QString getCotationsCodeAutorisation();

// The list of every parameter.
TSqlSelect parametresListSelect();
