#pragma once
// The students: the record, the list of a structure's students with its
// filters (into items, or straight into a list control for tens of thousands
// of rows), the students entered in a championship, the categories of a
// student (per sport and default) and the region acronym of a territory.

#include "model/uAssociations.h"
#include "model/uBusinessClass.h"
#include "model/uCategories.h"
#include "model/uEtablissements.h"
#include "model/uGenres.h"

#include <QVector>

#include <array>
#include <memory>
#include <stdexcept>

struct rEleveLicence {
    int id = 0;     // local licence identifier
    QString numero; // 250
    int tessor_licence_id = 0;
};

// Six slots each; the loading fills five at most. A slot whose id is 0 is
// empty and filled slots come first.
constexpr int ELEVE_CATEGORIES_SLOTS = 6;
constexpr int ELEVE_CATEGORIES_MAX = 5;

struct rEleveCategories {
    bool loaded = false;                                     // the slots hold what the database says
    std::array<rCategorie, ELEVE_CATEGORIES_SLOTS> sports;   // the current championship's sport
    std::array<rCategorie, ELEVE_CATEGORIES_SLOTS> defaults; // valid for every sport
};

// One category as the readers give it.
struct recCategorie {
    int id = 0;
    QString libelle;
    QString libelle_long;
};

struct rEleve {
    QString numec_eleve;        // 250
    QString tessor_eleve_numec; // 250
    QString nom;                // 250
    QString nom_patro;          // 250
    QString prenom;             // 250
    TDateTime date_naissance;
    rEleveLicence licence;
    rEtablissement etablissement;
    rAssociation association;
    rTerritoire territoire;
    rGenre genre;
    QString structure_numec; // 250: the structure through which the student was read
    rEleveCategories categories;
    int flag_edit = 0;
};

// What a sixth category of one kind does: raise EEleveCategories (the
// students windows), or keep the first five (the entry lists, which load
// whatever the platform sent).
enum eElevesCategoriesOverflow { eco_Raise, eco_KeepFirst };

// A sixth category of one kind: the message is French.
class EEleveCategories : public std::runtime_error {
public:
    explicit EEleveCategories(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

class TEleve : public TBusinessItem {
public:
    rEleve data;

    // The first student with that numec among the students of the structure,
    // categories loaded; an empty record when there is none. With
    // eco_KeepFirst, *pTruncated tells whether categories were left out.
    static TEleve createWithNumec(const QString &sEleveNumec, const QString &sStructureNumec,
                                  eElevesCategoriesOverflow overflow = eco_Raise, bool *pTruncated = nullptr);
    static void copyRecord(const rEleve &source, rEleve &destination) { destination = source; }
    void assignedToRecord(rEleve &destination) const { copyRecord(data, destination); }
    void assignedToNode(rEleve &node) const { copyRecord(data, node); }
};

// The active students of a structure. A text filter that is empty or the
// no-text marker is off; without a structure filter a student attached to
// several structures comes once per attachment.
class TEleves : public TBusinessClass {
public:
    QString requestEleveNumec;
    QString requestStructureNumec;
    QString requestAssociationNumec;
    QString requestEtablissementNumec;
    QString requestStartName; // beginning of the surname, any case
    bool requestLicenceAvailable = false;
    // For a list of one student (whose categories it loads).
    eElevesCategoriesOverflow requestCategoriesOverflow = eco_Raise;
    // The students whose categories were cut to five.
    QStringList categoriesTruncated;

    // Loads into items, or, given a node sink of rEleve, straight into the
    // list control (no item is then created).
    static std::unique_ptr<TEleves> createWithParam(const QString &sEleveNumec, const QString &sStructureNumec,
                                                    const QString &sAssociationNumec,
                                                    const QString &sEtablissementNumec, const QString &sStartName,
                                                    bool bLicenceAvailable, TBusinessNodeSink *tree = nullptr);

    TEleve *item(int i) const { return list.at<TEleve>(i); }
    // The first item with that numec, or none.
    TEleve *getItem(const QString &sEleveNumec) const;
    // Writes the student, then appends a copy of the record; false (nothing
    // appended) when the write failed.
    bool insertItem(const rEleve &record);
    // The student's ELEVES row.
    static bool insertItemBdd(const TEleve &item);
    // The categories of every item in one query (see loadElevesCategories).
    void loadCategories();

    using TBusinessClass::load;
    void load(TBusinessNodeSink *tree) override;

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    int loadCounterProcessMessage() override { return 10000; }
    // The reference rows are read once for the load, not joined to every student.
    void loadExternalDataForLoading() override;
    void destroyExternalDataForLoading() override;
    void load_start() override;
    void loading(const TBusinessDataset &row) override;

    // Steps common to items and nodes; the territory only for items.
    void readRecord(const TBusinessDataset &row, rEleve &e, bool withTerritoire);

private:
    struct TColumns;
    std::shared_ptr<TColumns> FColumns; // resolved on the first row of a load
    struct TReferences;
    std::shared_ptr<TReferences> FReferences; // for the length of a load
};

// The students entered in a championship for a structure: one item per entry row.
class TElevesInscrits : public TEleves {
public:
    int requestChampionnatId = 0;
    static std::unique_ptr<TElevesInscrits> createWithParam(const QString &sStructureNumec, int nChampionnatId);

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
};

// ---- Categories. Each reader loads the record first when `loaded` is false.

// Empties the slots, marks the record loaded and reads the student's default
// categories and those of the current championship's sport (judo ones left
// out). A sixth category of one kind raises EEleveCategories, or with
// eco_KeepFirst leaves it out and sets *pTruncated.
void loadEleveCategories(const QString &sEleveNumec, rEleveCategories &categories,
                         eElevesCategoriesOverflow overflow = eco_Raise, bool *pTruncated = nullptr);
// The same for many students in one query, with the same answers; with
// eco_Raise a student with too many categories is left not loaded, so that
// his first reader raises as above; with eco_KeepFirst he keeps five and his
// numec goes to *truncated.
void loadElevesCategories(const QVector<rEleve *> &eleves, eElevesCategoriesOverflow overflow = eco_Raise,
                          QStringList *truncated = nullptr);
// Replaces the student's default categories and those of the current
// championship's sport by the filled slots, in one transaction.
bool saveEleveCategories(const QString &sEleveNumec, const rEleveCategories &categories);

// The first filled sport slot, else the first filled default slot, else id -9999.
recCategorie getEleveCategoriePrincipale(const QString &sEleveNumec, rEleveCategories &categories);
QString getEleveCategoriePrincipaleLibelle(const QString &sEleveNumec, rEleveCategories &categories);
// The first letter of the main category; empty without one.
QString getEleveTypeCategoriePrincipale(const QString &sEleveNumec, rEleveCategories &categories);
// The sport labels joined by ","; the default ones when there are none.
QString getEleveCategories(const QString &sEleveNumec, rEleveCategories &categories);
// With bSport as getEleveCategories; without, the default labels.
QString getEleveCategorieLibelle(const QString &sEleveNumec, rEleveCategories &categories, bool bSport);
bool haveEleveCategories(const QString &sEleveNumec, rEleveCategories &categories, bool bSport);
// A cell's two lines, the sport labels then the default ones; the default line alone when the
// student has no sport category or the same labels for the sport (never one letter twice).
QString getEleveCategoriesDeuxLignes(const QString &sEleveNumec, rEleveCategories &categories);
bool haveEleveSpecificCategorieById(const QString &sEleveNumec, rEleveCategories &categories, int nCategorieId,
                                    bool bSport);
// Either kind has exactly that short label.
bool haveEleveSpecificCategorie(const QString &sEleveNumec, rEleveCategories &categories, const QString &sLibelle);
// The highest of "P", "B", "M", "C", "J" among the labels of one kind; "P" when none.
// Works on a copy: the caller's record is not loaded by it.
QString getHighterCategorieEleve(const QString &sEleveNumec, const rEleveCategories &categories, bool bSport);
// The first default category of the student, read afresh; 0 when none.
int getCategorieForLocalEleve(const QString &sEleveNumec);

// The region acronym of a territory name ("Inconnu !" when unknown, empty
// for an empty name); bShort is not used.
QString getTerritoire(const QString &sNom, bool bShort = false);
