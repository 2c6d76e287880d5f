#pragma once
// The indoor athletics (cadets, juniors) and indoor triathlon (benjamins,
// minimes) points tables: per group of categories, the performance that
// earns each number of points in each event. The rows come from text files
// (rules/uTablesFichier, Ressources/AthleIndoor); the points-table store may
// replace a table's column. The common rules reach them through
// TRgAthleIndoorTableCotations and TRgAthleIndoorTriathlonTableCotations
// (rules/rgAthleIndoor), which this sport installs at registration.

#include "rules/aCotations.h"
#include "rules/rgBaseCotations.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

enum eAthleIndoorTriathlonEpreuve {
    aite_50m = 0,
    aite_50mh,
    aite_60m,
    aite_60mh,
    aite_200m,
    aite_1000m,
    aite_longueur,
    aite_hauteur,
    aite_perche,
    aite_triplesaut,
    aite_poids,
    AITE_COUNT // an event name the tables do not know
};

enum eAthleIndoorTriathlonDiscipline { aitd_Saut = 0, aitd_Lancer = 1, aitd_Course = 2 };

// The kind of a table, and so the columns of its rows.
enum eCotationType { ect_None = 0, ect_AthleIndoorTriathlon = 1, ect_AthleIndoor = 2 };

// The event of a name, upper-cased; the combined 50 m / 60 m names read as
// the 50 m events when b50M (COTATIONS_EPREUVE_50M), else as the 60 m ones.
eAthleIndoorTriathlonEpreuve athleIndoorTriathlonEpreuveToEnum(const QString &sEpreuve, bool b50M);
// Ascending for the runs (50 m to 1000 m), descending otherwise.
eSortCotations athleIndoorTriathlonSortCotation(eAthleIndoorTriathlonEpreuve epreuve);
eSortCotations athleIndoorTriathlonSortCotation(const QString &sEpreuve);
eAthleIndoorTriathlonDiscipline athleIndoorTriathlonDiscipline(eAthleIndoorTriathlonEpreuve epreuve);
eAthleIndoorTriathlonDiscipline athleIndoorTriathlonEpreuveDiscipline(const QString &sEpreuve);
// A threshold as it reads on screen: a time for the runs (0 reads empty), metres otherwise.
QString athleIndoorTriathlonEpreuveConvertIntegerToDisplayEpreuveEnum(int nValue, eAthleIndoorTriathlonEpreuve epreuve);

struct TAthleIndoorTriathlonTableCotationPoints {
    int point = 0;
    std::array<int, AITE_COUNT> performances{}; // 0 where the row has no threshold
    // The cell of the event; 0 for an unknown one.
    int getEpreuvePerformance(eAthleIndoorTriathlonEpreuve epreuve) const;
};

class TAthleIndoorTriathlonTableCotation {
public:
    struct {
        QString values; // the categories served, "," between
        QString libelle;
        QString identifiant;
    } category;
    std::vector<TAthleIndoorTriathlonTableCotationPoints> points; // every row, 50 points first
    eCotationType typeCotation = ect_None;

    bool containCategory(const QString &sCategories) const;
};

class TAthleIndoorTriathlonTableCotations {
public:
    virtual ~TAthleIndoorTriathlonTableCotations() = default;

    std::vector<std::unique_ptr<TAthleIndoorTriathlonTableCotation>> list;
    // COTATIONS_EPREUVE of the championship the tables serve: the combined names read as 50 m.
    bool cotations50M() const { return FCotations50M; }
    void setCotations50M(bool b50M)
    {
        FCotations50M = b50M;
        FEpreuves.clear();
        FEpreuvesVues.clear();
    }

    // The tables of the file (the built-in one unless given); a refused file leaves none.
    template <class T> static std::unique_ptr<T> createSourceOnly(const QString &sFichier = QString())
    {
        auto tables = std::make_unique<T>();
        static_cast<TAthleIndoorTriathlonTableCotations &>(*tables).initTables(sFichier);
        return tables;
    }

    virtual QString setTablesFromManager_SportIdentifiant() const;
    virtual eCotationType typeCotation() const;
    // Replaces columns by the store's tables "<sport>_<table>_<key>", by
    // position; a store table that is not one integer per row is left aside.
    void setTablesFromManager(const TCotationsManager &store);

    // The points the tables give; 0 when no row is reached. Reads no file and
    // no parameter: the tables keep what they were built with.
    int getCotation(const QString &sCategorie, const QString &sEpreuve, int nPerformance,
                    const QString &sTypeMesure) const;
    // The event's cell of the row worth those points; 0 when no table has one.
    int getPerformancesCotation(const QString &sCategorie, const QString &sEpreuve, int nPoints) const;
    bool existCotation(const QString &sCategories) const;

protected:
    virtual void initTables(const QString &sFichier);
    void initTablesFichier(const QString &sFichier, const QString &sFichierDefaut);

private:
    struct TEpreuveInfo {
        eAthleIndoorTriathlonEpreuve epreuve = AITE_COUNT;
        bool desc = true;
        bool chrono = true;
    };
    struct TSeuil {
        int performance;
        int point;
        int cle; // the performance, negated in a descending column: increasing down an ordered column
    };
    struct TColonne {
        std::vector<TSeuil> seuils;
        bool ordonnee = true; // every threshold worse than the one before: searched by halves
    };
    // What a look-up reads, so that it neither splits nor upper-cases texts:
    // each name and category text classified once, each column's set cells in row order.
    // The texts met before are found inline; a new one is classified apart.
    const TEpreuveInfo &epreuveInfo(const QString &sEpreuve) const
    {
        const TEpreuveInfo *vu = FEpreuvesVues.find(sEpreuve);
        return vu ? *vu : epreuveInfoNouvelle(sEpreuve);
    }
    const std::vector<size_t> &tablesOf(const QString &sCategories) const
    {
        const std::vector<size_t> *vu = FCategoriesVues.find(sCategories);
        return vu ? *vu : tablesOfNouvelles(sCategories);
    }
    const TEpreuveInfo &epreuveInfoNouvelle(const QString &sEpreuve) const;
    const std::vector<size_t> &tablesOfNouvelles(const QString &sCategories) const;
    void indexer();
    static int pointsOf(const TColonne &colonne, bool desc, int nPerformance);
    static int pointsOfDesordonnee(const TColonne &colonne, bool desc, int nPerformance);

    // The texts met last, found by the memory the caller's copy shares with the slot's: most
    // look-ups are then one pointer comparison instead of a hash of the text. A slot keeps its
    // text alive, so that memory cannot hold another text while the slot points at it. Two texts
    // of the same slot both stay (the next free slot takes the second); emptied when three
    // quarters full, and whenever its table grows (a hash's values move).
    template <class V> class TVus {
    public:
        const V *find(const QString &s) const
        {
            for (size_t i = index(s);; i = (i + 1) % N) {
                const TSlot &slot = FSlots[i];
                if (!slot.value)
                    return nullptr;
                if (slot.texte.constData() == s.constData() && slot.texte.size() == s.size())
                    return slot.value;
            }
        }
        void keep(const QString &s, const V *value)
        {
            if (FNombre == N * 3 / 4)
                clear();
            size_t i = index(s);
            while (FSlots[i].value)
                i = (i + 1) % N;
            FSlots[i] = {s, value};
            ++FNombre;
        }
        void clear()
        {
            FSlots = {};
            FNombre = 0;
        }

    private:
        static constexpr size_t N = 64;
        struct TSlot {
            QString texte;
            const V *value = nullptr;
        };
        static size_t index(const QString &s) { return (reinterpret_cast<quintptr>(s.constData()) >> 4) % N; }
        std::array<TSlot, N> FSlots;
        size_t FNombre = 0;
    };

    bool FCotations50M = true;
    mutable QHash<QString, TEpreuveInfo> FEpreuves;
    mutable QHash<QString, std::vector<size_t>> FCategories;
    mutable TVus<TEpreuveInfo> FEpreuvesVues;
    mutable TVus<std::vector<size_t>> FCategoriesVues;
    std::vector<std::array<TColonne, AITE_COUNT>> FSeuils; // per table of list
};

class TAthleIndoorTableCotations : public TAthleIndoorTriathlonTableCotations {
public:
    QString setTablesFromManager_SportIdentifiant() const override;
    eCotationType typeCotation() const override;

protected:
    void initTables(const QString &sFichier) override;
};

// The event of a store key ("50M", "50M_H", "TRIPLE_SAUT"...); AITE_COUNT for none.
eAthleIndoorTriathlonEpreuve athleIndoorTriathlonEpreuveOfCle(const QString &sCle);

// What the common rules and the points-table store ask of one family's
// tables: a shared instance, built at first use and again when the current
// championship changes or the store changes.
class TRgAthleIndoorCotationsTables : public TAthleCotationsTables {
public:
    explicit TRgAthleIndoorCotationsTables(eAthleCotationsFamille famille) : FFamille(famille) {}

    std::optional<int> getPoints(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                                 const QString &sTypeMesure, int nPerformance) const override;
    std::optional<eSortCotations> getSortCotation(const QString &sEpreuve) const override;
    bool existCotationCategories(const QString &sCategories) const override;
    int getPerformanceCotation(const QString &sCategorie, const QString &sEpreuve, int nPoints) const override;
    QVector<TCotationLigne> getLignes(const QString &sEpreuve) const override;
    void freeCache() const override;

    // The shared instance, for the current championship.
    const TAthleIndoorTriathlonTableCotations &tables() const;

private:
    std::unique_ptr<TAthleIndoorTriathlonTableCotations> createSourceOnly() const;
    // Built again, or its sprint columns set again, for the current championship.
    const TAthleIndoorTriathlonTableCotations &tablesAJour() const;

    eAthleCotationsFamille FFamille;
    mutable std::unique_ptr<TAthleIndoorTriathlonTableCotations> FInstance;
    // the championship it was built for
    mutable QString FStructure;
    mutable int FChampionnatId = 0;
    // the championship parameters' writes it has seen (championnatParametresGeneration)
    mutable quint64 FGenerationParametres = 0;
};

// The files of the built-in tables (resources of the program); tests and the
// federation's own files may point elsewhere.
QString &athleIndoorTablesFichier(eAthleCotationsFamille famille);
void resetAthleIndoorTablesFichiers();
// The two families as acf_Indoor and acf_IndoorTriathlon, and the points of a round of their kinds from them.
void registerAthleIndoorCotationsTables(TSportHooks &hooks);
