#pragma once
// The entry grid of a swimming round without its window: the rows of the
// chosen competition, event, day and round (one per swimmer or per relay),
// places by time, the cleaning of the finals after a heats edit, states and
// qualification marks. Each user action is one transaction: its values go to
// the results store all or none, and the rows and entries are put back when
// the store refuses or the user declines the finals warning.

#include "core/uDateTime.h"
#include "model/uInscriptionRecord.h"
#include "sports/swimming/rules/uFeuilleNage.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
struct rInscriptionSerie;
struct recResultatValeur;

enum enumNatationColonne {
    nc_Place = 0,
    nc_Eleve = 1,
    nc_Genre = 2,
    nc_Association = 3,
    nc_Reference = 4,
    nc_Qualifie = 5,
    nc_SerieLigne = 6,
    nc_Performance = 7,
    nc_SerieLigne2 = 8,
    nc_Performance2 = 9,
    nc_Count = 10
};

// The context of the grid; -9999 for what is not chosen.
struct rNatationSelection {
    QString structure_numec;
    struct {
        int id = -9999;
        QString nom;
        bool is_relais = false;
    } competition;
    struct {
        int id = -9999;
        QString nom;
    } epreuve;
    QString genre_categorie_id_list;
    struct {
        int numero = -9999;
        TDateTime date_debut;
        TDateTime date_fin;
    } journee;
    struct {
        int current = -9999; // 1 heats, 2 final A, 3 final B
        int mode_tour = 0;   // 0 heats only, 1 and final A, 2 and final B
    } tour;
    struct {
        int finale = 5;
        int demi = 5;
    } nbQualifieParTour;
    int record = 0;
    struct {
        int territoire = 0;
        int susceptible_national = 0;
        int national = 0;
    } minima;
};

class TRgNatationSaisie {
public:
    using TRows = std::vector<rFeuilleNage *>;

    rNatationSelection select;
    TInscriptions *inscriptions = nullptr; // not owned
    int epreuveField = -9999;              // the event id the results are stored under
    bool secondEssaiChampionnat = false;   // the championship swims relays twice in the heats
    bool placesByTime = true;              // else by points, then time
    // The finals warning; true goes on.
    std::function<bool()> confirmFinales;
    QString lastError; // the French refusal of the last action

    virtual ~TRgNatationSaisie() = default;

    bool isSelectionComplete() const;
    // The competition, event, day and round shown, which the next entry window opened takes.
    void rememberChoix() const;
    // Takes the last choice of an entry window of the current championship, its round if the
    // competition still runs it (else its heats); false, nothing changed, when there is none.
    bool restoreDernierChoix();
    bool isSerie() const { return select.tour.current == 1; }
    // The relay heats with two attempts.
    bool competitionWithSecondEssai() const;
    // Every event of the competition is listed unless a kind says otherwise.
    virtual bool fillDataEpreuveCorrect(const TInscription &) const { return true; }
    // Whether a grid of the chosen event lists the entry: plain swimming keeps its values per competition and
    // lists every event of it, the other kinds keep them per event and list the chosen one.
    bool isEpreuveDuChoix(const TInscription &inscription) const;
    // A hook per row filled.
    virtual void fillData_ExtraData(rFeuilleNage &, const TInscription &) const {}

    // The rows of the context; those of another round are hidden, nothing is written.
    std::vector<rFeuilleNage> fillRows() const;
    // The entries a row stands for: the relay's members, or its entry.
    QVector<TInscription *> inscriptionsOf(const rFeuilleNage &row) const;
    // The same for many rows, from one walk of the entries.
    using TIndex = QHash<qint64, QVector<TInscription *>>;
    TIndex indexInscriptions() const;
    static qint64 rowKey(const rFeuilleNage &row);

    // ---- Places
    // Places of the shown round by time (or points): ties share, the next skips;
    // a state, no time or an incorrect relay gives 0.
    static void computePlaces(const TRows &rows, bool bByTime);
    // Computed and the changes written in one transaction.
    bool recalculatePlaces(const TRows &rows);

    // ---- Edits; each false when refused, declined or not written
    // The French refusal of an edit of that column, empty when allowed.
    QString canEdit(const rFeuilleNage &row, int column) const;
    // Column 4, 6, 7, 8 or 9 of the row (the row already holds a new heat and
    // lane; nValue is the new time).
    bool updateValues(const TRows &rows, rFeuilleNage &row, int column, int nValue);
    // The state of the row's attempt; bReload: the finals must be filled again.
    bool setEtat(const TRows &rows, rFeuilleNage &row, int nEtat, int nMotif, bool bSecond, bool *bReload = nullptr);
    bool toggleQualifie(rFeuilleNage &row);
    bool addQualificationsFinalistes(const TRows &rows);
    bool supprimerQualifications(const TRows &rows);

    // The values of a round of an entry (1, 2 or 3).
    static rInscriptionSerie &serieOf(TInscription &inscription, int nTour);

    // The record, qualifying marks and, where the championship sets none, the qualifiers of the selected event.
    void prendParametresEpreuve(TEpreuvesParametres &parametres);
    // The places of the entry's round computed again as an edit computes them, for an import that changed its
    // marks: the selection taken on that competition, event, day and round as the window takes it, the places
    // written in the transaction the caller holds, whose errors reach the caller. False when the event does not
    // run the round.
    bool reclasseTour(const rInscription &inscription, int nTour, TEpreuvesParametres &parametres);

protected:
    class TAction;
    bool FErreursAuxAppelants = false; // reclasseTour: a refused write raises
    // After an edit in the heats: final values of entries no longer qualified
    // for them are deleted or moved. True when a held final (a time or a
    // state) was deleted or moved.
    bool cleanFinales(TAction &action);
    void writePlaces(const TRows &rows, TAction &action);
};

// The competition, event and day of the selection, as an entry window takes them.
rInscriptionIdentifiants natationIdentifiants(const rNatationSelection &sel);

// The code of each value of a round.
struct rNatationCodesTour {
    int ligne, serie, perfs, place, etat, motif, qualifie;
};
const rNatationCodesTour &natationCodesTour(int nTour);
