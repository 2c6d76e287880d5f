#pragma once
// The results store in memory: the rows of one structure and championship
// (or of one competition, event and code range), searched by student,
// competition, event and code; and the class-level writers and deleters of
// the store, among them the clearing of every result of one entry by kind.
// A loaded list is a snapshot: later writes reach it only through a new load.

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uBusinessClass.h"
#include "model/uChampionnats.h"

#include <initializer_list>
#include <memory>

struct rInscription;

struct rResultat {
    QString structure_numec; // 250
    QString eleve_numec;     // 250
    int competition_id = 0;
    int epreuve_id = 0;
    QString valeur_resultat; // 250
    int type_resultat = 0;   // the result code
};

// The values one entry keeps in the store, by its key: what a sport deletes when the entry goes.
// Database errors reach the caller.
struct TResultatsEntree {
    QString eleve;
    QString structure;
    int competition = 0;
    int epreuve = 0; // -9999 in the kinds without events

    void code(int nType) const;
    void codes(std::initializer_list<int> types) const;
    // Each code from nFirst to nLast, one statement each.
    void eachCode(int nFirst, int nLast) const;
    // The codes between the bounds, in one statement.
    void range(int nMin, int nMax) const;
};

// What the results store asks of a sport, given by the sport when it registers its kinds.
struct TResultatsSport {
    // Deletes the entry's own values; kind is cs_None for a championship of the sport whose
    // type or mode no kind matches.
    void (*removeEntree)(const TResultatsEntree &entree, eChampionnatSports kind) = nullptr;
    // The code under which the platform import keeps the entry's reference performance; 0: none kept.
    int (*referenceCode)(eChampionnatSports kind) = nullptr;
    // The platform identifier of the sport, for a championship whose kind is unknown.
    bool (*isSportId)(int nSportId) = nullptr;
    // What its grids leave of a value whose every part was cleared (a text of its making), which holds no result.
    QStringList valeursVides = {};
};

// The sport's answers for its kinds; a later registration of a kind replaces the earlier one.
void registerResultatsSport(std::initializer_list<eChampionnatSports> kinds, const TResultatsSport &sport);
// The answers registered for that kind; for cs_None, those of the sport whose identifier
// nSportId is. Null when none.
const TResultatsSport *resultatsSportOf(eChampionnatSports kind, int nSportId);

// The store holds a result typed on this workstation (or brought from a satellite): the values a
// platform download writes with the entries (level, performance, each sport's reference
// performance) and the entry markers are none, and so is a value cleared ("0", "-9999", blank, or what
// its sport registered as such).
bool existResultatsSaisis();

class TResultat : public TBusinessItem {
public:
    rResultat data;
};

struct recResultatsRequest {
    int nChampionnatId = EMPTY_INT_ID;
    QString sStructureNumec;
    int nCompetitionId = EMPTY_INT_ID;
    int nEpreuveId = EMPTY_INT_ID;
    int nRangeTypeMin = EMPTY_INT_ID;
    int nRangeTypeMax = EMPTY_INT_ID;
};

class TResultats : public TBusinessClass {
public:
    recResultatsRequest request;

    // Every row of the championship for the structure: the rows of the
    // championship's competitions (and of competition -9999) stored under the
    // structure itself, and its championship-level rows (structure "|"
    // championship). Ordered by student numec.
    static std::unique_ptr<TResultats> createWithParams(const QString &sStructureNumec, int nChampionnatId);
    // The rows of one structure, competition and event whose code lies in [nTypeMin, nTypeMax].
    static std::unique_ptr<TResultats> createSpecificRange(const QString &sStructureNumec, int nChampionnatId,
                                                           int nCompetitionId, int nEpreuveId, int nTypeMin,
                                                           int nTypeMax);

    TResultat *item(int i) const { return list.at<TResultat>(i); }

    // ---- Lookups: the first matching row. Competition or event -9999 match
    // any; the structure is compared only when it is neither empty nor the
    // no-text marker.
    static QString getResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                   const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                   int nTypeResultat);
    // 0 when absent or not an integer.
    static int getIntResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                  int nEpreuveId, int nTypeResultat);
    // -9999 when absent or not an integer.
    static int getIntEmptyResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                       int nEpreuveId, int nTypeResultat);
    // The value read as "YYYYMMDDHHmmsszzz"; 0 when absent or not a date-time.
    static TDateTime getDateTimeResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                             int nCompetitionId, int nEpreuveId, int nTypeResultat);
    // These do not narrow by structure (sStructureNumec is not used).
    QString getResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                        int nTypeResultat) const;
    int getIntResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat) const;
    TDateTime getDateTimeResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                  int nTypeResultat) const;

    // ---- Writers: the database only, never a loaded list. True when written.
    static bool setStringResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                  int nEpreuveId, int nTypeResultat, const QString &sValue);
    static bool setIntResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                               int nEpreuveId, int nTypeResultat, int nValue);
    static bool setDateTimeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                    int nEpreuveId, int nTypeResultat, TDateTime dtValue);
    // From an entry record (its student, structure, competition and event).
    template <class TInscriptionRecord>
    static bool setIntInscriptionResultat(const TInscriptionRecord &inscription, int nTypeResultat, int nValue)
    {
        return setIntResultat(inscription.eleve.numec_eleve, inscription.structure.numec, inscription.competition.id,
                              inscription.epreuve.id, nTypeResultat, nValue);
    }

    // ---- Deleters. Database errors reach the caller. The per-student ones
    // refuse a missing student (empty or the no-text marker) and answer false.
    static bool removeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                               int nEpreuveId, int nTypeResultat);
    // That code for every student of the structure, competition and event.
    static bool removeResultatTousEleves(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                         int nTypeResultat);
    // Bounds in either order; the no-text marker as student stands for every student.
    static bool removeResultatIntervalle(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                         int nEpreuveId, int nTypeResultat1, int nTypeResultat2);
    static bool removeFullResultatIntervalle(int nTypeResultatMin, int nTypeResultatMax);
    static bool removeResultatLikeStartValue(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                             int nTypeResultat, const QString &sStartValue);
    static bool existResultatsJourneeIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax);
    // Every result of one entry that its sport keeps for the kind of its championship, then
    // the qualified flags; a kind that no sport registered keeps only the flags.
    static bool removeResultats(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nSportId, const QString &sTypeSport, const QString &sModeSport);

    // ---- Values brought by the platform import. True when a value was stored.
    // The event is -9999 in the kinds without events; nChampionnatId is not used.
    static bool insertNiveauEpreuve(const QString &sEleveNumec, const QString &sStructureNumec, int nChampionnatId,
                                    int nCompetitionId, int nEpreuveId, const QString &sValue, int nSportId,
                                    const QString &sTypeSport, const QString &sModeSport, bool bForce);
    static bool insertPerformanceEpreuve(const QString &sEleveNumec, const QString &sStructureNumec, int nChampionnatId,
                                         int nCompetitionId, int nEpreuveId, const QString &sValue, int nSportId,
                                         const QString &sTypeSport, const QString &sModeSport);
    // Under the sport's reference code (none stored for a kind whose sport keeps none); raises
    // "Message d'erreur : insertPerformanceReference SPORT inconnu !" for a platform
    // identifier that neither gives a kind nor is a registered sport's.
    static bool insertPerformanceReference(const QString &sEleveNumec, const QString &sStructureNumec,
                                           int nChampionnatId, int nCompetitionId, int nEpreuveId,
                                           const QString &sValue, int nSportId, const QString &sTypeSport,
                                           const QString &sModeSport);

    // The three values above through a bulk path's batch (the entries
    // download), each under the same rules; database errors and an unknown
    // sport reach the caller. Answers how many values were stored.
    static int insertImportValues(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                                  int nCompetitionId, int nEpreuveId, const QString &sReference,
                                  const QString &sPerformance, const QString &sNiveau, int nSportId,
                                  const QString &sTypeSport, const QString &sModeSport);

    // The team's results the members share (TKindEquipes::resultatsPartages), copied from
    // the source entry for another student as the kind copies them; nothing for a kind without.
    static void duplicateResultats(const rInscription &source, const QString &sDestinationNumec);

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loading(const TBusinessDataset &row) override;
};

// The store's text of a date-time value (codes TIM), "YYYYMMDDHHmmsszzz".
QString dateTimeToYYYYMMDDHHmmsszzz(TDateTime dt);

// ---- The results store and the current championship

// Whether the current championship keeps its values per event.
bool isCurrentChampionnatResultatWithEpreuve();
// nEpreuveId when the current championship has events, else -9999.
int getCurrentChampionnatResultatEpreuveField(int nEpreuveId);
// insertOrUpdateResultat under the current championship's structure.
bool insertOrUpdateResultatCurrentChampionnat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                              const QString &sResultat, int nTypeResultat);
