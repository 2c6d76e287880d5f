#pragma once
// The Elite and Promotionnel swimming points tables: six individual tables
// (girls and boys of three age groups) and four relay tables per kind; each
// row gives the slowest time that still earns its points. The rows come from
// a text file (rgNatationTablesFichier); the look-up works on whatever rows
// it holds. The two kinds differ only by their events, their rows and their
// trace lines, so they share one implementation.

#include "rules/rgBaseCotations.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

enum eNatationEliteEpreuve {
    nee_200m_NageLibreOpen = 0,
    nee_100m_Papillon,
    nee_100m_Dos,
    nee_100m_Brasse,
    nee_100m_NageLibre,
    nee_200m_4Nages,
    nee_Relais_4x50m_Fille,
    nee_Relais_4x50m_Garcon,
    nee_Relais_4x50m_Mixte,
    // a relay of a Criterium competition: no sex, so no column
    nee_Relais_4x50m_SansGenre,
};

enum eNatationPromotionnelEpreuve {
    npe_25m_Papillon = 0,
    npe_50m_Dos,
    npe_50m_Brasse,
    npe_50m_NageLibre,
    npe_100m_4Nages,
    npe_Relais_4x25m_Fille,
    npe_Relais_4x25m_Garcon,
    npe_Relais_4x25m_Mixte,
    npe_Relais_4x25m_SansGenre,
};

enum enumNatationGenreToCategoryRelaisMixte { enc_Mixte = 0, enc_Garcons = 1, enc_Filles = 2 };

constexpr int NB_NATATION_ELITE_COTATION = 100;
constexpr int NB_NATATION_PROMOTIONNEL_COTATION = 100;

// One table. Rows are kept by column, so that a look-up scans plain integers.
class TNatationCotation_Table {
public:
    struct {
        QString values;
        QString libelle;
        QString short_lib; // Promotionnel only, empty
        QString identifiant;
        QString genre; // "F", "G", empty for relays
        bool relais = false;
        int print_order = 0;
    } category;
    // Individual: 6 columns (the kind's layout). Relay: 9 columns, BM
    // girls, boys, mixed, then MIN, then CJ.
    std::vector<std::vector<int>> colonnes;
    // Per column, once the table is read: its times never decrease down the rows, so that the first row at
    // or above a time is found by halving. A column without its flag is scanned.
    std::vector<bool> colonnesCroissantes;
    std::vector<int> points; // of each row, 100-point row first

    int rowCount() const { return int(points.size()); }
    // A row of that worth from its ";" pieces, in the layout of the table's identifier.
    void addPoints(int nPoints, const QStringList &pieces);
    bool containCategory(const QString &sCat) const;
};

// What tells the two kinds apart.
struct TNatationKindTraits;

class TNatationCotationsTables {
public:
    virtual ~TNatationCotationsTables() = default;
    TNatationCotationsTables(const TNatationCotationsTables &) = delete;
    TNatationCotationsTables &operator=(const TNatationCotationsTables &) = delete;

    std::vector<std::unique_ptr<TNatationCotation_Table>> list; // in file order

    // The sport code of the set in the points-table store.
    virtual QString setTablesFromManager_SportIdentifiant() const;
    // The store replaces no table: the file's are in force.
    virtual void setTablesFromManager() {}
    virtual void initTables(const QString &sFichier);

    // sGenre: "F"/"G" for a student, the "nFmG" composition for a relay;
    // sCategory: the student's codes (empty for a relay); sTypeMesure goes
    // to the trace only. Raises ENatationCotation for an event the kind
    // does not hold (when a table is read).
    recCotationPoint getCotation(const QString &sCompetition, const QString &sEpreuve, bool bRelais,
                                 const QString &sCategory, const QString &sGenre, int nPerfParticipant,
                                 const QString &sTypeMesure, QStringList *feedbacks) const;
    bool existCotation(const QString &sCategory) const;
    // The time of row nRow of the table in the column of those labels (the
    // points tables print): an individual event, or a relay read with its
    // sex from sCompetition and its age group from sCategory ("BM", "MIN",
    // else CJ); 0 for a row or column the table does not hold. Raises
    // ENatationCotation for an event the kind does not hold.
    int getEpreuvePerformance(const TNatationCotation_Table &table, int nRow, const QString &sCompetition,
                              const QString &sEpreuve, const QString &sCategory) const;
    eSortCotations getSortCotation(const QString &) const { return esc_Asc; }
    // The kind's event of the labels (an eNatationEliteEpreuve or
    // eNatationPromotionnelEpreuve value); raises ENatationCotation.
    int epreuveToEnum(const QString &sCompetition, const QString &sEpreuve) const;

protected:
    explicit TNatationCotationsTables(const TNatationKindTraits &traits) : FTraits(traits) {}

private:
    struct TClasse;
    struct TRelaisCible;
    TClasse classe(const QString &sCompetition, const QString &sEpreuve) const;
    // Valid as long as the tables.
    const TRelaisCible &relaisCible(const QString &sCompetition) const;
    // Bit i: table i, for the first 64 tables; the others are tested one by one.
    quint64 tablesOfCategory(const QString &sCategory) const;
    quint64 tablesOfGenre(const QString &sGenre) const;
    bool accepts(size_t i, bool bRelais, const QString &sCategory, const QString &sGenre,
                 const QString &sIdentifiant) const;

    // What a label decodes to, kept as labels are met. A championship has
    // few labels, met in turn (sexes, age groups, events alternate from one
    // entry to the next): the first ones are searched in place by a print of
    // their size and three of their characters, and the hash holds only
    // those past them.
    template <class V> struct TLabelCache {
        struct TEntree {
            quint64 empreinte;
            QString key;
            V value;
        };
        std::array<TEntree, 16> premiers;
        size_t nPremiers = 0;
        QHash<QString, V> autres;

        static quint64 empreinteDe(const QString &s)
        {
            const qsizetype n = s.size();
            if (n == 0)
                return 0;
            const QChar *c = s.constData();
            return quint64(n) << 48 | quint64(c[n - 1].unicode()) << 32 | quint64(c[n / 2].unicode()) << 16 |
                   c[0].unicode();
        }
        // Inline, unlike QString's comparison, and at once for the text the entries share: a look-up's
        // labels are compared many times over.
        static bool memeLabel(const QString &a, const QString &b)
        {
            const qsizetype n = a.size();
            const QChar *p = a.constData(), *q = b.constData();
            if (n != b.size())
                return false;
            if (p == q)
                return true;
            for (qsizetype i = 0; i < n; ++i)
                if (p[i] != q[i])
                    return false;
            return true;
        }
        // Valid until the next get.
        template <class F> const V &get(const QString &key, F &&make)
        {
            const quint64 e = empreinteDe(key);
            for (size_t i = 0; i < nPremiers; ++i)
                if (premiers[i].empreinte == e && memeLabel(premiers[i].key, key))
                    return premiers[i].value;
            if (nPremiers < premiers.size()) {
                V value = make();
                premiers[nPremiers] = {e, key, std::move(value)};
                return premiers[nPremiers++].value;
            }
            auto found = autres.constFind(key);
            if (found == autres.constEnd())
                found = autres.insert(key, make());
            return found.value();
        }
    };

    const TNatationKindTraits &FTraits;
    mutable TLabelCache<int> FEpreuves;       // event label -> column family
    mutable TLabelCache<int> FRelaisGenres;   // competition label -> relay sex
    mutable TLabelCache<quint64> FCategories; // student codes -> tables holding one
    mutable TLabelCache<quint64> FGenres;     // sex argument -> tables open to it
    quint64 FRelaisTables = 0;                // the relay tables among the first 64
    mutable TLabelCache<std::shared_ptr<const TRelaisCible>> FRelaisCibles;
};

class TNatationEliteCotations : public TNatationCotationsTables {
public:
    static std::unique_ptr<TNatationEliteCotations> createSourceOnly(const QString &sFichier = QString());
    static std::unique_ptr<TNatationEliteCotations> create(const QString &sFichier = QString());

private:
    TNatationEliteCotations();
};

class TNatationPromotionnelCotations : public TNatationCotationsTables {
public:
    static std::unique_ptr<TNatationPromotionnelCotations> createSourceOnly(const QString &sFichier = QString());
    static std::unique_ptr<TNatationPromotionnelCotations> create(const QString &sFichier = QString());

private:
    TNatationPromotionnelCotations();
};

// The shared tables, none until first needed, then kept.
extern std::unique_ptr<TNatationEliteCotations> igNatationEliteCotations;
extern std::unique_ptr<TNatationPromotionnelCotations> igNatationPromotionnelCotations;
TNatationEliteCotations &natationEliteCotations();
TNatationPromotionnelCotations &natationPromotionnelCotations();

recCotationPoint getNatationEliteCotations(const QString &sCompetition, const QString &sEpreuve, bool bRelais,
                                           const QString &sCategory, const QString &sGenre, int nPerf,
                                           const QString &sType, QStringList *feedbacks = nullptr);
recCotationPoint getNatationPromotionnelCotations(const QString &sCompetition, const QString &sEpreuve, bool bRelais,
                                                  const QString &sCategory, const QString &sGenre, int nPerf,
                                                  const QString &sType, QStringList *feedbacks = nullptr);

// Only the two labels are used.
eNatationEliteEpreuve natationEliteEpreuveToEnum(const QString &sCompetition, const QString &sEpreuve,
                                                 const QString &sCategory = QString(),
                                                 const QString &sGenre = QString());
eNatationPromotionnelEpreuve natationPromotionnelEpreuveToEnum(const QString &sCompetition, const QString &sEpreuve,
                                                               const QString &sCategory = QString(),
                                                               const QString &sGenre = QString());
// Whether an event label already cleaned by cleanStringToToken is the freestyle, or the medley, relay.
bool natationEliteEpreuveIsRelaisNL(const QString &sUpEpreuve);
bool natationEliteEpreuveIsRelais4N(const QString &sUpEpreuve);
bool natationPromotionnelEpreuveIsRelaisNL(const QString &sUpEpreuve);
bool natationPromotionnelEpreuveIsRelais4N(const QString &sUpEpreuve);

// The sex of a relay composition ("2F1G"...), with its trace line.
enumNatationGenreToCategoryRelaisMixte natationGenreToCategoryRelaisMixte(const QString &chaine,
                                                                          QStringList *feedbacks = nullptr);
