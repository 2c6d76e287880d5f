#pragma once
// RESULTATS: one text value per student, structure, competition, event and
// result code, for every sport. The result codes shared code reads, their
// names, and the codes kept per day.
//
// Key rules: integers of the key are written as they are, -9999 included;
// EPREUVE_ID is -9999 in the kinds without events
// (isChampionnatResultatWithEpreuve); a championship-level value (the bib of the kinds numbered
// per championship) is stored under resultatStructureChampionnat(...) with
// competition and event -9999.
//
// The variants that read the current championship
// (insertOrUpdateResultatCurrentChampionnat, isCurrentChampionnatResultatWithEpreuve,
// getCurrentChampionnatResultatEpreuveField) live with it, in uResultats.h.

#include "core/uChampionnatSports.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <exception>
#include <optional>

struct TSqlSelect;

// ---- Result codes. STR text, TIM "YYYYMMDDHHmmsszzz", INT decimal integer.
// A sport's own codes are in its folder (sports/<sport>/rules/u<Sport>ResultatCodes.h); those
// here are read by shared code too.

// The bib, code 1, serves every sport.
constexpr int TYPE_RESULTAT_CROSS_STR_DOSSARD = 1;

// Codes kept per day: a sport may keep some of its codes per day, day n's value under the code +
// block x (n - 1). Day 1 keeps the codes themselves, so what a one-day event stores, sends and
// exchanges is what it was before the days were told apart. The sport registers which codes and the
// size of a day's block; the results queries below read them.
void registerCodesJournee(int nBloc, bool (*estCodeJournee)(int nCode));
bool isCodeJournee(int nCode);
// The code a value of that day is stored under: a day code moves to the day's block, any other code
// (and any code on day 1, or on a day number below 1) stays. A day whose block would not fit an
// integer raises std::out_of_range.
int codeJournee(int nCode, int nJournee);
// The code a stored day value stands for, whatever its day (its day number in nJournee when given);
// any other code as it is (day 1).
int codeSansJournee(int nCode, int *nJournee = nullptr);
// What is wrong with a value stored under that code, as its form asks (resultatCodeForme, a day's
// code taking its first day's): "n'est pas un nombre entier" and the like; empty when the value
// fits. An empty value fits every code: it stands for no value.
QString resultatValeurRefus(int nTypeResultat, const QString &sValeur);

// Common to every sport
constexpr int TYPE_RESULTAT_COMMON_ANEMOMETRIE_FINALE = 9801; // wind readings
constexpr int TYPE_RESULTAT_COMMON_ANEMOMETRIE_DEMI = 9802;
constexpr int TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE = 9803;
constexpr int TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE = 9899;      // the event level received with the entry
constexpr int TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE = 9990; // the performance brought to the event
constexpr int TYPE_RESULTAT_COMMON_ETAT = 9991;
constexpr int TYPE_RESULTAT_COMMON_SPECIALITE = 9992;
constexpr int TYPE_RESULTAT_COMMON_QUALIFIE_FINALE = 9993;
constexpr int TYPE_RESULTAT_COMMON_QUALIFIE_DEMI = 9994;
constexpr int TYPE_RESULTAT_COMMON_QUALIFIE = 9995;
constexpr int TYPE_RESULTAT_COMMON_QUALIFIE_SERIE = 9995;
constexpr int TYPE_RESULTAT_COMMON_EXAEQUO_FINALE = 9996; // tie priorities
constexpr int TYPE_RESULTAT_COMMON_EXAEQUO_DEMI = 9997;
constexpr int TYPE_RESULTAT_COMMON_EXAEQUO = 9998;
constexpr int TYPE_RESULTAT_COMMON_EXAEQUO_SERIE = 9998;
constexpr int TYPE_RESULTAT_COMMON_INSCRIPTION = 9999; // entry marker, holds "1"

// ---- Writing and reading

// One upsert on the five key columns. False, with "Erreur insertOrUpdateResultat :"
// shown, on a database error; false without writing for a missing student
// (empty or the no-text marker).
bool insertOrUpdateResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                            int nEpreuveId, const QString &sResultat, int nTypeResultat);
// One value of the store, for the bulk writer.
struct recResultatValeur {
    QString eleve_numec;
    QString structure_numec;
    int competition_id = 0;
    int epreuve_id = 0;
    int type_resultat = 0;
    QString valeur;
};
// Every value in the order given, in one transaction with one prepared
// upsert: all or none. False, with "Erreur insertOrUpdateResultats :" shown,
// on a database error; a row without its student makes the whole call
// refused before anything is written.
bool insertOrUpdateResultats(const QVector<recResultatValeur> &valeurs);
// The same inside a batch; nothing for a missing student. Database errors reach the caller.
class TSqlBatch;
void insertOrUpdateResultat(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                            int nCompetitionId, int nEpreuveId, const QString &sResultat, int nTypeResultat);
// Every value in the order given, inside a batch; a row without its student is
// passed over. Database errors reach the caller.
void insertOrUpdateResultats(TSqlBatch &batch, const QVector<recResultatValeur> &valeurs);
// The value replaced only while the store still holds `avant` (none: no row), in one statement that checks and
// writes: `apres` replaces it, none deletes it. False, nothing written, when another post changed it since it
// was read. Database errors reach the caller.
bool remplaceResultatSiInchange(TSqlBatch &batch, const recResultatValeur &cle, const std::optional<QString> &avant,
                                const std::optional<QString> &apres);
// The statement of that upsert (six values in the column order of the key,
// then the value), for the bulk writers that prepare it once.
const QString &sqlInsertOrUpdateResultat();
// Each value rewritten in one transaction: the student's value of that code
// under event -9999 of its competition is deleted first (a marker written
// before the championship kept its values per event), then the value is
// written. All or none; database errors reach the caller.
void rewriteResultatsSansEpreuve(const QVector<recResultatValeur> &valeurs);
// Another post was saving the same results at the same moment (a lock waited
// for in vain, a deadlock, an update conflict, or the same new row written by
// both, which the upsert meets as a duplicate key): the French words that say
// so, that `rien` was written ("aucune donnée de ce fichier n'a été
// importée") and to retry. Empty for any other error.
QString resultatsConcurrentsMessage(const std::exception &e, const QString &rien);
// A results write's failure in an error box: those words when another post
// met it (nothing of the typed change written), else "Erreur <where> :" and
// the database's message.
void showResultatsWriteError(const QString &where, const std::exception &e);
// The store holds any value.
bool existResultats();
// The store holds a value, not blank, of another code than those given (the values a download brings with the
// entries are no results typed here), other than the values given (what a cleared cell leaves: "0"...).
bool existResultatsHorsCodes(const QList<int> &codesExclus, const QStringList &valeursVides = {});
bool existResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                   int nTypeResultat);
// The keys "numec|competition|event" of the structure's values of that code,
// read in one query (the entry markers of a list, for instance).
QSet<QString> getResultatKeys(const QString &sStructureNumec, int nTypeResultat);
QString resultatKey(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId);
// A student entered on that day (of that structure, competition and event)
// holds a value whose code lies in [nTypeResultatMin, nTypeResultatMax]; an
// interval of day codes is looked at in that day's block.
bool existResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                         int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax);
// How many values of those codes the same students hold, by code (a day code given without its day's block).
QMap<int, int> countResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                   int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax);
// The same codes deleted, for the students of that day only. Database errors reach the caller.
void deleteResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax);

// Some value other than "0" with one of the codes, for the structure and one
// of the competitions (and that event when nEpreuveId is above 0).
bool existResultatsValeurs(const QString &sStructureNumec, const QVector<int> &competitions, int nEpreuveId,
                           const QVector<int> &codes);

// ---- Deleting. Database errors reach the caller.

// One student's value. The no-text marker (or an empty text) is refused:
// nothing is deleted and the answer is false. Use deleteResultatTousEleves
// to delete a code for every student.
bool deleteResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                    int nTypeResultat);
// The same inside a batch; nothing for a missing student.
void deleteResultat(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                    int nEpreuveId, int nTypeResultat);
void deleteResultatTousEleves(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat);
// The codes between the two bounds, given in either order; the no-text
// marker as student stands for every student. An interval of day codes
// is deleted on every day.
void deleteResultatIntervalle(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                              int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax);
// The same, with the codes listed besides those between the bounds.
void deleteResultatIntervalleEtCodes(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                     int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax,
                                     const QVector<int> &codes);
// The same inside a batch. Database errors reach the caller.
void deleteResultatIntervalleEtCodes(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                                     int nCompetitionId, int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax,
                                     const QVector<int> &codes);
// Every structure, competition and student.
void deleteFullResultatIntervalle(int nTypeResultatMin, int nTypeResultatMax);
// The structure's values in the competitions of one of its championships
// whose code lies in one of the intervals (both ends included; an interval
// of day codes on every day): one statement.
void deleteResultatsChampionnatIntervalles(const QString &sStructureNumec, int nChampionnatId,
                                           const QVector<QPair<int, int>> &intervalles);
// The values of that code that begin with sStartValue (taken literally,
// "%" and "_" included).
void deleteResultatLikeStartValue(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat,
                                  const QString &sStartValue);

// ---- Codes and kinds

// The name of a code in the satellite results file (a day code of day
// n >= 2: its name and "_JOURNEE_n"); codes without a name give
// "NOTE DEVELOPPEUR : convertTypeResultatToStr".
QString convertTypeResultatToStr(int nTyperesultat);
// False for a kind whose values are stored with event -9999 (its registered TKindResultats).
bool isChampionnatResultatWithEpreuve(eChampionnatSports eChSp);
// The structure key of the championship-level values: the structure numec, "|" and the championship.
QString resultatStructureChampionnat(const QString &sStructureNumec, int nChampionnatId);

// The results of one event of a competition for the structure, of types nTypeMin to
// nTypeMax; with nCompetitionId -9999 every result of the structure's championship
// (its competitions' and its championship-level ones). By student, then the rest of the key.
TSqlSelect resultatsListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId,
                               int nTypeMin, int nTypeMax);
