#pragma once
// The parameters of every (competition, event) pair of one structure and
// championship that somebody asks for: defaults by championship kind (and,
// where the kind says so, by event), then the rows stored in COMPETITIONS_PARAMETRES.

#include "core/uChampionnatSports.h"
#include "core/uRecordExtension.h"
#include "model/uTypeSports.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// ---- Value constants (the stored value is the number)

constexpr int NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES = 999; // as many lanes as are used

constexpr int EPREUVE_PARAM_AFFECTATION_MODE_ALEATOIRE = 0;
constexpr int EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE = 1;
constexpr int EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE = 2; // "balanced" outside the performance sports
constexpr int EPREUVE_PARAM_AFFECTATION_MODE_DOSSARD = 3;

constexpr int EPREUVE_PARAM_AFFECTATION_REPARTITION_EQUILIBRE = 0;
constexpr int EPREUVE_PARAM_AFFECTATION_REPARTITION_NIVEAU = 1;

constexpr int EPREUVE_PARAM_AFFECTATION_DU_PREMIER_AU_DERNIER = 0;
constexpr int EPREUVE_PARAM_AFFECTATION_DU_DERNIER_AU_PREMIER = 1;

// ---- The values of one pair (stored key of each shared field in the .cpp table)

struct recEpreuvesParametresCompetitionValues {
    QString identifiant; // the default set that filled the record; not stored
    struct {
        int min = 0;
        int max = 0;
    } relais;
    struct {
        int entre_serie = 0;   // minutes per heat in the provisional timetable
        int chambre_appel = 0; // call-room minutes
    } temps_pp;
    struct {
        int territoire = 0;
        int susceptible_national = 0;
        int national = 0;
    } minima;
    struct {
        int nombre = 0; // NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES: as many as used
        int numero_premier = 0;
        int utilisables = 0; // also the size of a heat
    } couloir;
    struct {
        int mode = 0;
        bool decroissant = false;
        int par_serie = 0;
        int repartition = 0;
    } affectations;
    struct {
        int demi = 0;
        int finale = 0;
    } qualifies;
    struct {
        int mode = 0; // 0 heats only, 1 heats and final, 2 heats, semi-final and final
    } tour;
    struct {
        int value = 0; // 0: none
    } records;
    // What each sport keeps of the pair (its own keys): its record, reached through the sport's
    // typed accessor (a TParametresSport below); a record no row or default wrote reads as its
    // default values.
    TRecordExtension extension;
};

// ---- What a sport keeps of a pair: its record and its stored keys

// The typed accessor of a sport's record on the values' extension slot, declared in the sport's
// folder (`inline constexpr TParametresSport<recXxxParametres> xxxParametresOf;`): a record never
// written reads as its default values (its members' initialisers); read from a temporary, it
// answers a copy.
template <class T> struct TParametresSport {
    T &operator()(recEpreuvesParametresCompetitionValues &r) const { return r.extension.get<T>(); }
    const T &operator()(const recEpreuvesParametresCompetitionValues &r) const { return r.extension.get<T>(); }
    T operator()(recEpreuvesParametresCompetitionValues &&r) const { return r.extension.get<T>(); }
};

// One stored key and the field it fills, an integer or a Boolean: of the shared values, or of a
// sport's record through its accessor (`[](R &r) { return &xxxParametresOf(r).champ; }`).
struct TParamField {
    const char *key;
    int *(*intField)(recEpreuvesParametresCompetitionValues &) = nullptr;
    bool *(*boolField)(recEpreuvesParametresCompetitionValues &) = nullptr;
    int siPasNombre = 0; // what an integer whose text is not a number reads as
};
using TParamFields = std::vector<TParamField>;
inline TParamField paramInt(const char *key, int *(*field)(recEpreuvesParametresCompetitionValues &),
                            int siPasNombre = 0)
{
    return {key, field, nullptr, siPasNombre};
}
inline TParamField paramBool(const char *key, bool *(*field)(recEpreuvesParametresCompetitionValues &))
{
    return {key, nullptr, field, 0};
}

// Keys that every kind keeping the shared keys writes after them (and whose record's defaults
// it reads): those the store has always kept for every such kind. A sport gives its new keys
// with its kinds (TKindParametres::champs) instead. Registering the same keys again (known by
// their first key) changes nothing.
void registerParametresCommuns(const TParamFields &fields);

// ---- The defaults each kind's sport registers at start-up

// One default set: its name and the columns the kinds differ in.
struct TParametresDefaut {
    const char *identifiant;
    int relaisMin, relaisMax;
    int couloirs, premier, utilisables;
    int qualifiesDemi, qualifiesFinale;
    int tours;
    int tempsSerie, chambreAppel;
    int parSerie;
    int mode, repartition;
    bool decroissant;
};
void applyParametresDefaut(recEpreuvesParametresCompetitionValues &r, const TParametresDefaut &v);
// A set whose columns are all 0 but its name and relay bounds.
TParametresDefaut parametresDefautVides(const char *identifiant, int relaisMin, int relaisMax);

struct TKindParametres {
    // The defaults of a pair from its competition's and event's labels, over
    // the values every kind shares. None: the kind has no defaults, asking
    // for a pair raises "Message d'erreur : type de sport non géré dans
    // initialiseParametresDefaut !".
    void (*defaut)(eChampionnatSports kind, const QString &sCompetition, const QString &sEpreuve,
                   recEpreuvesParametresCompetitionValues &r) = nullptr;
    // The sport's own keys for the kind, written after the shared ones, in this order. Whatever
    // the kind, a stored row of any registered key is read.
    TParamFields champs;
    bool communs = true;        // false: the kind keeps its own keys alone, without the shared ones
    bool relaisMaxFixe = false; // a stored relay maximum is not read
    bool performance = false;   // assignments by level read "Performance" and have an order
    // The default rounds mode ("NOMBRE_TOURS") of an event, the labels read
    // when not given. None: no default.
    int (*nombreToursDefaut)(eChampionnatSports kind, int nCompetitionId, int nEpreuveId,
                             const QString &sCompetitionLib, const QString &sEpreuveLib) = nullptr;
    // Whether round 1 of the event is run in groups ("Groupes").
    bool (*serieEnGroupes)(const QString &sCompetition, const QString &sEpreuve) = nullptr;
    bool finalesAetB = false;            // the rounds after the heats are "Finale B" and "Finale A"
    bool modeTourParCompetition = false; // the rounds mode is the competition's, whatever the event
    bool competitionSeule = false;       // a competition is one race: its name alone names the choice
};
void registerKindParametres(eChampionnatSports kind, const TKindParametres &parametres);
// What the kind's sport registered; nothing for a kind no sport registered.
const TKindParametres &kindParametres(eChampionnatSports kind);

// ---- One pair

class TEpreuvesParametresCompetition {
public:
    int competition_id = 0;
    QString competition_lib;
    int epreuve_id = 0;
    QString epreuve_lib;
    QString groupe;                                      // the event's group names within the championship's sport
    recEpreuvesParametresCompetitionValues parametres;   // in force
    recEpreuvesParametresCompetitionValues param_defaut; // computed once, at creation
    // The kind the record belongs to (some keys do not apply to every kind).
    eChampionnatSports type_championnat = cs_None;

    bool isSame(int nCompetitionId, int nEpreuveId) const
    {
        return competition_id == nCompetitionId && epreuve_id == nEpreuveId;
    }
    // Applies one stored row (keys compared exactly; an unknown key is
    // ignored). Integers that are not numbers read as 0 (the repechage as
    // 1); a Boolean is true only for 1; an empty value counts as missing.
    void initialise(const QString &sKey, const QString &sValue);
};

// ---- The pairs of one structure and championship

class TEpreuvesParametres {
public:
    struct {
        QString structure_numec;
        int championnat_id = -9999;
        struct {
            int id = 0;
            eChampionnatSports type_championnat = cs_None; // selects the defaults
            eTypeSport type_sport = ts_None;
        } sport;
    } request;

    TEpreuvesParametres() = default;
    TEpreuvesParametres(const TEpreuvesParametres &) = delete;
    TEpreuvesParametres &operator=(const TEpreuvesParametres &) = delete;

    int count() const { return int(competitions.size()); }
    TEpreuvesParametresCompetition *item(int i) const { return competitions.at(size_t(i)).get(); }

    void initialiseCurrentChampionnat();
    // Reloads the stored rows of that structure and championship; the kind
    // of that championship selects the defaults. Database errors reach the caller.
    void initialise(const QString &sStructureNumec, int nChampionnatId);
    // Back to an empty object (tests, and the global between championships).
    void clear();

    // The pair's item, created with its defaults and stored rows when absent.
    // Raises for a kind without defaults, or an outdoor event that does not classify.
    TEpreuvesParametresCompetition *getCompetition(int nCompetitionId, int nEpreuveId);
    recEpreuvesParametresCompetitionValues getParametres(int nCompetitionId, int nEpreuveId);
    // Writes every value of the pair (the racket keys in racket sports, the
    // others elsewhere; never NOMBRE_TOURS) in one transaction. Database
    // errors reach the caller and nothing is written.
    void insertOrUpdate(int nCompetitionId, int nEpreuveId);
    void copyDefautToCompetition(TEpreuvesParametresCompetition *item) const { item->parametres = item->param_defaut; }
    // Fills param_defaut for request.sport.type_championnat and the item's names.
    void initialiseParametresDefaut(TEpreuvesParametresCompetition *item) const;

    // One row each, committed on its own; database errors reach the caller.
    static void updateParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey,
                                int nValue);
    static void updateStringParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                      const QString &sKey, const QString &sValue);

    static QString getAffectationModeStr(int nMode);
    static QString getAffectationSortStr(bool bDecroissant);

    // The keys insertOrUpdate writes for a kind, in their order.
    static QStringList keysForKind(eChampionnatSports kind);

private:
    using TRows = QVector<QPair<QString, QString>>;
    void applyStoredRows(TEpreuvesParametresCompetition *item) const;
    void loadNames();
    QString competitionLib(int nCompetitionId);
    QString epreuveLib(int nEpreuveId);
    QString groupeLib(int nEpreuveId);

    std::vector<std::unique_ptr<TEpreuvesParametresCompetition>> competitions;
    // Stored rows by competition (no event) and by pair, in the order read.
    QHash<int, TRows> FRowsSansEpreuve;
    QHash<QPair<int, int>, TRows> FRowsEpreuve;
    // Names read once per initialise.
    QHash<int, QString> FCompetitionsLib;
    QHash<int, QString> FEpreuvesLib;
    QHash<int, QString> FGroupes;
    bool FNamesLoaded = false;
};

// Created empty at start-up and kept for the whole run; initialise it for
// the current championship before use.
extern TEpreuvesParametres igEpreuvesParametres;

// The call-room minutes of the pair in igEpreuvesParametres as it stands.
int getParamEpreuveValueChambreAppel(int nCompetitionId, int nEpreuveId);

// ---- Display texts. "The current championship" decides where said.

// 0 "Aléatoire", 1 "Alphabétique", 2 "Performance" (promotional or elite
// swimming, athletics) or "Equilibré" (current championship); else empty.
QString getAffectationModeToStr(int nMode);
// "du dernier au 1er" / "du 1er au dernier" in promotional or elite swimming
// and athletics (current championship); "todo" elsewhere.
QString getAffectationSortToStr(bool bDecroissant);
QString getAffectationSensToStr(bool bDecroissant);
QString getAffectationRepartitionToStr(int nMode); // 0 "Equilibrée", 1 "Niveau", else empty
int getAffectationModeIconIndex(int nMode);
// Event-level assignment mode to the championship lane sort value, and back (any other text 0).
QString getAffectationModeCompetitionToChampionnatParam(int nMode);
int getAffectationModeChampionnatToCompetitionParam(const QString &sValue);
QString getAffectationSortCompetitionToChampionnatParam(bool bDecroissant);
// The championship lane sort and direction as one text (the short flag changes nothing).
QString getChampionnatTriCouloirWithOrdreTriStr(const QString &sTri, const QString &sOrdre, bool bShort);
QString getChampionnatTriCouloirStr(const QString &sTri, bool bShort);
