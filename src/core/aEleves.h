#pragma once
// ELEVES, LICENCES, ELEVES_CATEGORIES_SPORTS and the students' links to
// structures (STRUCTURES_ELEVES).
//
// The no-text marker given as school, association, platform numec or
// territory is stored as NULL; an identifier of 0, -9999 or -9998 as NULL.
// Writers show "Erreur " + their name + " :" and the database message and
// answer false (or -9999 for an identifier) unless said otherwise.

#include "core/uDateTime.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct TSqlSelect;

class TDB;
class TSqlBatch;

// The variants taking a TSqlBatch write in the batch's transaction with its
// prepared statements (bulk paths); their database errors reach the caller.

// ---- Licences

// A new row with the next value of GEN_LICENCES; database errors reach the caller.
int insertLicenceAndGetId(int nTessorLicenceId, const QString &sLicenceNumero);
// A new row with the next value of GEN_LICENCES, in one statement.
int insertLicenceAndGetId(TSqlBatch &batch, int nTessorLicenceId, const QString &sLicenceNumero);
// Upsert matching the platform identifier; answers the licence ID (the
// highest when several rows carry that identifier).
int insertOrUpdateLicence(TSqlBatch &batch, int nTessorLicenceId, const QString &sLicenceNumero);
// Upsert matching the ID when nLicenceId is a valid identifier, else the
// platform identifier when valid, else the number; answers the licence ID.
int insertOrUpdateLicence(int nLicenceId, int nTessorLicenceId, const QString &sLicenceNumero);
// 0 when none; -9999 after an error message.
int getLocalLicenceId(int nTessorLicenceId);
// The student has a licence.
bool existeEleveLicence(const QString &sEleveNumec);
// An invalid licence identifier unlinks the student (NULL).
bool updateEleveLicence(const QString &sEleveNumec, int nLicenceId);

// ---- Students

// False without writing for a missing student numec (empty or the no-text marker).
bool insertOrUpdateEleve(const QString &numec_eleve, const QString &tessor_eleve_numec, const QString &nom,
                         const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance, int nLicenceId,
                         const QString &sEtbNumec, const QString &sAssosNumec, const QString &sTerritoireNumec,
                         int nGenreId, int nFlagEdit);
bool insertOrUpdateEleve(TSqlBatch &batch, const QString &numec_eleve, const QString &tessor_eleve_numec,
                         const QString &nom, const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance,
                         int nLicenceId, const QString &sEtbNumec, const QString &sAssosNumec,
                         const QString &sTerritoireNumec, int nGenreId, int nFlagEdit);
// The same student as a new row, for a bulk path that knows no row holds its numec.
void insertEleve(TSqlBatch &batch, const QString &numec_eleve, const QString &tessor_eleve_numec, const QString &nom,
                 const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance, int nLicenceId,
                 const QString &sEtbNumec, const QString &sAssosNumec, const QString &sTerritoireNumec, int nGenreId,
                 int nFlagEdit);
bool existeEleve(const QString &sNom, const QString &sPrenom, TDateTime dtNaissance);
bool existeEleveNumec(const QString &sEleveNumec);
// The stored birth surname; empty when none.
QString getEleveNomPatro(const QString &sEleveNumec);
// A numec made from the clock may already be taken (two students saved in the
// same second): the base itself when `isUsed` says it is free, else the base
// followed by "_" and the first counter from 1 that is free.
QString unusedEleveNumec(const QString &sBase, const std::function<bool(const QString &)> &isUsed);
// The same against the ELEVES table.
QString getUnusedEleveNumec(const QString &sBase);
// Empty when none.
QString getEleveNumec(const QString &sNom, const QString &sPrenom, TDateTime dtNaissance);
QString getEleveNumecByLicenceTessor(int nLicenceTessorId);

// ---- Categories of a student: per sport, or default (sport NULL) for every sport

bool insertOrUpdateEleveCategorieSport(const QString &sNumecEleve, int nCatId, int nSportId);
bool insertOrUpdateEleveCategorieDefaut(const QString &sNumecEleve, int nCatId);
// A plain insert, for callers that know the row is absent.
bool insertEleveCategorieSport(const QString &sNumecEleve, int nCatId, int nSportId);
void insertEleveCategorieSport(TSqlBatch &batch, const QString &sNumecEleve, int nCatId, int nSportId);
bool removeEleveAllCategorieDefaut(const QString &sNumecEleve);
// A sport of 0, -9999 or -9998 matches no row.
bool removeEleveAllCategorieSport(const QString &sNumecEleve, int nSportId);
// Replaces the student's default categories and his categories of that sport
// in one transaction: on failure nothing changes ("Erreur saveEleveCategories :").
bool replaceEleveCategories(const QString &sNumecEleve, int nSportId, const QVector<int> &defaultIds,
                            const QVector<int> &sportIds);

// One stored category of a student, with its labels.
struct recEleveCategorieSport {
    QString eleve_numec;
    int categorie_id = 0;
    int sport_id = 0; // 0 for a default category
    QString libelle;
    QString libelle_long;
};
// The student's default categories and those of the sport, in the order the
// database keeps them. Database errors reach the caller.
QVector<recEleveCategorieSport> getEleveCategoriesSport(const QString &sNumecEleve, int nSportId);
// The same for many students in one query; each student's rows keep the order
// getEleveCategoriesSport gives them.
QVector<recEleveCategorieSport> getElevesCategoriesSport(const QStringList &numecs, int nSportId);

// ---- The reference rows a students list shows

// GENRES, ETABLISSEMENTS, ASSOCIATIONS and TERRITOIRES whole, read once for a
// load of many students instead of joined to each of them. Keys as stored,
// trailing blanks removed (as the engine compares texts).
struct recElevesReferences {
    struct recGenre {
        int id = 0;
        QString libelle, libelle_court;
    };
    struct recEtablissement {
        QString numec, nom, ville, code_rne;
    };
    struct recAssociation {
        QString numec, nom, sigle, ville;
    };
    struct recTerritoire {
        QString numec, nom;
    };
    QHash<int, recGenre> genres;
    QHash<QString, recEtablissement> etablissements;
    QHash<QString, recAssociation> associations;
    QHash<QString, recTerritoire> territoires;
};
// Database errors reach the caller.
recElevesReferences getElevesReferences();
// A key as the maps above hold it.
QString elevesReferenceKey(const QString &numec);

// ---- Students of a structure

// False without writing for a missing student (empty or the no-text marker); the link is active.
bool insertOrUpdateStructureEleve(const QString &sStructureNumec, const QString &sEleveNumec);
void insertOrUpdateStructureEleve(TSqlBatch &batch, const QString &sStructureNumec, const QString &sEleveNumec);
// An active link as a new row, for a bulk path that knows the structure has none for the student.
void insertStructureEleve(TSqlBatch &batch, const QString &sStructureNumec, const QString &sEleveNumec);
// Every student link of the structure: student numec -> FLAG_ACTIF.
QHash<QString, int> getStructureElevesLinks(TDB &db, const QString &sStructureNumec);
// The links of those students to the structure.
void removeStructureEleves(TSqlBatch &batch, const QString &sStructureNumec, const QStringList &numecs);
// With an empty student every student link of the structure goes. False on error, without a message.
bool removeStructureEleve(const QString &sStructureNumec, const QString &sEleveNumec);
// The structure's number of attached students; 0 on failure.
int countStructureEleves(const QString &sStructureNumec);

// ---- What the student import starts from: every row, in the order the
// engine gives them, through `db`. Database errors reach the caller.

// One ELEVES row; the no-text marker for a NULL numec, 0 for a NULL identifier or date.
struct recEleveLocalData {
    QString numec;
    QString nom;
    QString nom_patro;
    QString prenom;
    TDateTime date_naissance;
    QString etb_numec;
    QString asso_numec;
    QString territoire_numec;
    int genre = 0;
    int licence = 0;
    QString tessor_numec;
};
// One LICENCES row and the student holding it (empty when none).
struct recLicenceLocalData {
    int id = 0;
    QString numero;
    int tessor_licence_id = 0;
    QString numec_eleve;
};
struct recEleveCategorieSportLocalData {
    QString numec_eleve;
    int id_sport = 0; // 0 for NULL
    int id_categorie = 0;
};

void readElevesLocalData(TDB &db, const std::function<void(const recEleveLocalData &)> &row);
// A licence held by several students comes once per student.
void readLicencesLocalData(TDB &db, const std::function<void(const recLicenceLocalData &)> &row);
void readElevesCategoriesSports(TDB &db, const std::function<void(const recEleveCategorieSportLocalData &)> &row);

// ---- Lists of students

// The active students of the structures, each filter applied when not empty:
// one student, one structure, one association, one school, names beginning
// with sStartName (its "%" and "_" included), only those with a licence. The
// structure column only when no structure is asked for.
TSqlSelect elevesListSelect(const QString &sEleveNumec, const QString &sStructureNumec,
                            const QString &sAssociationNumec, const QString &sEtablissementNumec,
                            const QString &sStartName, bool bLicenceAvailable);
// The students entered in the championship for the structure.
TSqlSelect elevesInscritsListSelect(const QString &sStructureNumec, int nChampionnatId);

// ---- Import of students from a file

// What the lines of an import are compared with, read once. Acronyms and
// labels trimmed; codes as stored.
struct recElevesImportReferences {
    QHash<QString, QString> etablissementParRne; // code -> numec
    struct recAssociation {
        QString numec, nom;
    };
    // acronym -> every association that bears it, by numec: two may share one
    QHash<QString, QVector<recAssociation>> associationsParSigle;
    QHash<QString, int> genreParLibelleCourt;
    QHash<QString, int> categorieParLibelle;
    struct recEleve {
        QString numec, nom, prenom;
        QDate naissance;
        int licenceId = 0;
    };
    QVector<recEleve> eleves;
};
// Database errors reach the caller.
recElevesImportReferences getElevesImportReferences();
// A licence without a platform identifier, matched on its number, in one
// statement; answers its ID.
int insertOrUpdateLicenceNumero(TSqlBatch &batch, const QString &sLicenceNumero);
void updateEleveLicence(TSqlBatch &batch, const QString &sEleveNumec, int nLicenceId);
void insertOrUpdateEleveCategorieSport(TSqlBatch &batch, const QString &sNumecEleve, int nCatId, int nSportId);
