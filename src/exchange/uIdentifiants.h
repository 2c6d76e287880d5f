#pragma once
// The identifier cache of one import run (students of a structure or of
// associations, or the entries of a championship): what the local database
// held when the run began and what the run has written since, so that a
// student is written only when something changed and no existence query is
// made per row.
//
// The cache also carries the run's writes: one batch (its own transaction,
// each statement prepared once) committed page by page. A page that fails
// is rolled back together with what it added to the cache, so the cache
// never claims a row the database does not hold.
//
// One thread at a time: the thread that made it.

#include "core/aEleves.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TDB;
class TSqlBatch;

struct TIdentifiantsIdAndTessorId {
    int id = 0;
    int tessor_id = 0;
};

struct TIdentifiantsEleveNumecAndLicenceTessor {
    QString numec_eleve;
    int tessor_licence = 0;
};

// A student as stored: texts trimmed and cut to their column, the no-text
// marker for a missing numec, 0 for a missing gender, licence or date.
struct TIdentifiantsEleveLocalData : recEleveLocalData {
    int flag_edit = 0;
    // Every value equal; licences also count as equal when both are 0 or less.
    bool isSame(const QString &sNumec, const QString &sNom, const QString &sNomPatro, const QString &sPrenom,
                TDateTime dtNaissance, const QString &sEtb, const QString &sAsso, const QString &sTerritoire,
                int nGenre, int nLicence, const QString &sTessorNumec, int nFlagEdit) const;
};

using TIdentifiantsLicenceEleveLocalData = recLicenceLocalData;
using TIdentifiantsEleveCategorieSportLocalData = recEleveCategorieSportLocalData;

enum eIdentifiantsListe { il_Equipe, il_Relais };

class TIdentifiants {
public:
    // Reads ELEVES, LICENCES with their holders and ELEVES_CATEGORIES_SPORTS
    // once through `db`, which also takes the run's writes. Database errors
    // reach the caller.
    explicit TIdentifiants(TDB &db);
    ~TIdentifiants();
    TIdentifiants(const TIdentifiants &) = delete;
    TIdentifiants &operator=(const TIdentifiants &) = delete;

    // ---- Written during this run
    bool isGenreExists(int nId) const { return FGenre.contains(nId); }
    bool isCategorieExists(int nId) const { return FCategorie.contains(nId); }
    bool isAssoExists(const QString &sNumec) const { return FAsso.contains(sNumec); }
    bool isEtabExists(const QString &sNumec) const { return FEtab.contains(sNumec); }
    bool isTerritoireExists(const QString &sNumec) const { return FTerritoires.contains(sNumec); }
    void addGenre(int nId);
    void addCategorie(int nId);
    void addAsso(const QString &sNumec);
    void addEtab(const QString &sNumec);
    void addTerritoire(const QString &sNumec);

    // ---- Teams, relays and licences met by an entries download (the first pair per platform identifier wins)
    // The local team of a platform team, -9999 when none.
    int haveEquipeId(int nTessorId) const;
    // The local relay of a platform relay, -9999 when none.
    int haveRelaisId(int nTessorId) const;
    // The student holding a platform licence, the no-text marker when none.
    QString haveEleveNumec(int nTessorLicence) const;
    void addIdAndTessorId(eIdentifiantsListe liste, int nId, int nTessorId);
    void addNumecAndTessorLicence(const QString &sNumecEleve, int nTessorLicence);

    // ---- Licences by platform identifier, with their holder (read once, then
    // kept up to date by what the run writes): the local licence, nullptr when none.
    const TIdentifiantsLicenceEleveLocalData *getLicenceByTessor(int nTessorLicence) const;
    void setLicenceTessor(const TIdentifiantsLicenceEleveLocalData &licence);

    // ---- The rows of the local database (the first row per key wins)
    // The student whose platform numec this is; nullptr when none.
    const TIdentifiantsEleveLocalData *getEleve(const QString &sTessorNumec) const;
    // A row of ELEVES holds this numec, read or written by the run.
    bool isEleveStored(const QString &sNumecEleve) const { return FNumecs.contains(sNumecEleve); }
    // The licence the student holds; nullptr when none.
    const TIdentifiantsLicenceEleveLocalData *getLicence(const QString &sNumecEleve) const;
    bool haveEleveCategorieSport(const QString &sNumecEleve, int nCategorie, int nSport) const;
    // What this run wrote: later comparisons see it.
    void setEleve(const TIdentifiantsEleveLocalData &eleve);
    void addLicence(const TIdentifiantsLicenceEleveLocalData &licence);
    void addEleveCategorieSport(const QString &sNumecEleve, int nCategorie, int nSport);

    // ---- Students linked to a structure (read on first use)
    bool isEleveLinked(const QString &sStructureNumec, const QString &sNumecEleve);
    // The structure has a row for the student, active or not, or the run linked him.
    bool hasEleveLink(const QString &sStructureNumec, const QString &sNumecEleve);
    // The student is linked, whether by this run or before it.
    void addEleveLink(const QString &sStructureNumec, const QString &sNumecEleve);
    // The students of the structure this run linked or found linked.
    const QSet<QString> &elevesLinked(const QString &sStructureNumec);

    // Room for about nEleves more students (at most 100,000), so that the run
    // does not grow its tables row by row.
    void reserve(qsizetype nEleves);

    // ---- The run's writes, page by page
    TSqlBatch &batch() { return *FBatch; }
    // Commits the page's writes and keeps what the page added to the cache;
    // database errors reach the caller, and the page is then rolled back.
    void commitPage();
    // Forgets the page's writes and what it added to the cache.
    void rollbackPage();

    // Durations of the creation in milliseconds: the whole, students, licences, categories.
    qint64 ticks[4] = {0, 0, 0, 0};

private:
    struct TLinks {
        QString structure;
        QHash<QString, int> stored; // numec -> FLAG_ACTIF, as read
        QSet<QString> linked;
    };
    TLinks &links(const QString &sStructureNumec);
    void undo(std::function<void()> f) { FUndo.push_back(std::move(f)); }
    template <class Set, class Value> void addTo(Set &set, const Value &v);

    TDB &FDb;
    std::unique_ptr<TSqlBatch> FBatch;
    QSet<int> FGenre;
    QSet<int> FCategorie;
    QSet<QString> FAsso;
    QSet<QString> FEtab;
    QSet<QString> FTerritoires;
    QHash<int, int> FEquipe;
    QHash<int, int> FRelais;
    QHash<int, QString> FNumecEleve;
    // by platform numec; nodes of their own, so that growing never moves the rows
    std::unordered_map<QString, TIdentifiantsEleveLocalData> FEleves;
    QSet<QString> FNumecs;                                          // of every row
    QHash<QString, TIdentifiantsLicenceEleveLocalData> FLicences;   // by holder
    QHash<int, TIdentifiantsLicenceEleveLocalData> FLicencesTessor; // by platform identifier
    struct TCategorieSport {
        QString numec;
        int categorie = 0, sport = 0;
        bool operator==(const TCategorieSport &o) const
        {
            return categorie == o.categorie && sport == o.sport && numec == o.numec;
        }
        friend size_t qHash(const TCategorieSport &k, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, k.numec, k.categorie, k.sport);
        }
    };
    QSet<TCategorieSport> FCategoriesSports;
    std::vector<std::unique_ptr<TLinks>> FLinks; // stable addresses: the page's undo refers to them
    std::vector<std::function<void()>> FUndo;    // undoes the current page's additions
    // what the page's students replaced (none: the row was new), and the numec it added
    struct TEleveUndo {
        QString key;
        std::optional<TIdentifiantsEleveLocalData> previous;
        QString numecAdded;
    };
    std::vector<TEleveUndo> FUndoEleves;
    std::vector<std::pair<QSet<QString> *, QString>> FUndoTexts; // added to a set of texts
    std::vector<TCategorieSport> FUndoCategories;
};
