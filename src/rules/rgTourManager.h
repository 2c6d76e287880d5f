#pragma once
// The round manager: from the results already entered, who goes on
// to the semi-final and to the final of each (competition, event, day). A
// manager is created per computation on a loaded entry list, queried and
// freed; it reads the event parameters of the current championship (rounds
// mode, number of semi-finalists and finalists) once, at creation.
//
// A participant is named by its entry identifier in decimal, a relay by its
// team and relay identifiers on 5 digits each (getIdentifiantRelais).

#include "core/uSortedStringList.h"
#include "model/uInscriptionTourValues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TEpreuvesParametresCompetition;
class TInscription;
class TInscriptions;
struct recEpreuvesParametresCompetitionValues;

// The qualification level, also the round to compute.
enum enumTourManager { tm_None = 0, tm_demi = 1, tm_finale = 2 };

class TTourManagerParticipantsOrRelais {
public:
    QStringList qualifies; // in the order of qualification, each once

    // False (nothing changes) when already there.
    bool add(const QString &sIdentifiant);
    bool contains(const QString &sIdentifiant) const { return qualifies.contains(sIdentifiant); }
    int count() const { return int(qualifies.size()); }
};

class TTourManagerCompetition {
public:
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    bool est_relais = false;
    TTourManagerParticipantsOrRelais demi_finale;
    TTourManagerParticipantsOrRelais finale;
};

class TTourManagerBase {
public:
    // The parameters of the current championship are read here.
    TTourManagerBase();
    virtual ~TTourManagerBase();
    TTourManagerBase(const TTourManagerBase &) = delete;
    TTourManagerBase &operator=(const TTourManagerBase &) = delete;

    std::vector<std::unique_ptr<TTourManagerCompetition>> competitions; // in order of creation

    // Every competition, event and day at once.
    void manage(TInscriptions &inscriptions);
    // Starts afresh, then the semi-final and the final. A competition of
    // -9999 takes every active entry; otherwise competition, event and day must match.
    void manageForEpreuve(TInscriptions &inscriptions, int nCompetitionId, int nJourneeNumero, int nEpreuveId);
    void manageForTour(TInscriptions &inscriptions, int nCompetitionId, enumTourManager tour, int nJourneeNumero,
                       int nEpreuveId);

    // tm_finale when in the final list, tm_demi when in the semi-final list.
    enumTourManager getNiveauQualification(const QString &sIdentifiant, int nCompetitionId, int nJourneeNumero,
                                           int nEpreuveId);
    // The entry's identifier: its relay's in a relay competition.
    static QString getIdentifiantInscription(const TInscription &inscription);
    // Team then relay, 5 digits each; the no-text marker without a relay.
    static QString getIdentifiantRelais(int nEquipeId, int nRelaisId);

    // Removes the rounds the level no longer opens: tm_demi the final,
    // tm_None the final and the semi-final (in memory and in the results store).
    void clearResultats(TInscription &inscription, enumTourManager niveau);

    // The qualified lists as text, shown in the memo viewer when not empty.
    QStringList displayManagment();

    // The parameters the manager decides with (its own copy, read at creation).
    const TEpreuvesParametresCompetition &getParametres(int nCompetitionId, int nEpreuveId);

    TTourManagerCompetition *getCompetitionWith(int nCompetitionId, int nEpreuveId, bool bRelais, int nJourneeNumero);
    TTourManagerCompetition *getCompetition(const TInscription &inscription);

protected:
    using TSortList = TSortedStringList<TInscription *>;

    TEpreuvesParametres &parametres() { return *FParametres; }
    const recEpreuvesParametresCompetitionValues &parametresOf(const TInscription &inscription);
    int modeTourOf(const TInscription &inscription);
    // Whether the entry belongs to the selection (competition -9999: every entry).
    static bool isSelected(const TInscription &inscription, int nCompetitionId, int nJourneeNumero, int nEpreuveId);

    virtual QString manageIdentifiantSortInscription(const TInscription &inscription,
                                                     const recInscriptionTourValues &values, enumTourManager tour);
    virtual void manageForTour_Initialization(TInscriptions &inscriptions, int nCompetitionId, enumTourManager tour,
                                              int nJourneeNumero, int nEpreuveId);
    virtual void manageForTour_SortIdentifiants(TInscriptions &inscriptions, enumTourManager tour, int nJourneeNumero,
                                                int nEpreuveId, int nCompetitionId, TSortList &sorted);
    virtual void manageForTour_Dispatch(TSortList &sorted, enumTourManager tour);
    virtual void clearResultats_Demi(TInscription &inscription);
    virtual void clearResultats_Finale(TInscription &inscription);

    // The first nParHeat entries met of each heat of the round's values, for
    // the entries accepted, go to the list of the round: beyond any limit.
    void dispatchHeatLeaders(TSortList &sorted, enumTourManager tour, int nParHeat,
                             const std::function<bool(const TInscription &)> &accept,
                             const std::function<int(const TInscription &)> &heatOf);
    // A heat of one round of one event on one day. The day is part of the key
    // so that heat 1 of two days are two heats.
    static QString heatKey(const TInscription &inscription, int nHeat);

private:
    std::unique_ptr<TEpreuvesParametres> FParametres;
};

// Whether the entry takes part in the round (1 series, 3 semi-final, 2
// final) by the manager's level: tm_finale for the final, tm_demi or
// tm_finale for the semi-final; the series always.
bool tourManagerEstQualifie(TTourManagerBase &manager, const TInscription &inscription, int nTour);
