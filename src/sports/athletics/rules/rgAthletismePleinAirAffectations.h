#pragma once
// Heats and lanes (runs, relays) or heats and orders of passage (jumps,
// throws) of one round of the outdoor athletics competitions: the entries of
// the round are grouped by competition, event and day, ordered by the
// event's assignment mode and dealt into heats; every value of one run is
// written in one transaction, then given to the entries, with a French trace
// shown in the memo viewer.
//
// The indoor calculators derive from this class: its virtual operations and
// the per-competition object they receive are their interface.

#include "core/uConstantes.h"
#include "core/uSortedStringList.h"
#include "sports/athletics/rules/rgAthleTourManager.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;

// The random numbers of the random mode (0 to bound - 1).
using TAffectationsRandom = std::function<int(int nBound)>;

struct recCouloirs {
    int nb_couloirs = 0;
    int premier_couloir = 0;
    int nb_couloirs_utilisables = 0;
};

class TRelaisAleatoire {
public:
    QString id;    // relay name, a blank and relay id
    QString value; // four digits
};

using TAffectationsOrdered = std::vector<std::pair<QString, TInscription *>>; // key, entry

class TRgAthletismePleinAirAffectationsCompetition {
public:
    struct {
        int competition_id = 0;
        QString competition_libelle;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        int journee_date = 0; // the day number of the entries, not a date
        QString groupe;
        struct {
            bool is_relais = false;
            int nb_couloirs = 0; // NOMBRE_COULOIRS_EGALE_NOMBRE_UTILISES: as many as usable
            int premier_couloir = 0;
            int nb_couloirs_utilisables = 0;
            int nb_demi = 0;
            int nb_finaliste = 0;
            int par_serie = 0; // jumps and throws
            struct {
                int mode = 0;
                int mode_original = 0;
                bool decroissant = false;
                int repartition = 0;
            } affectations;
        } configuration;
    } request;

    TSortedStringList<TInscription *> _inscriptions_sorted{TDuplicates::Ignore};
    // The keys and entries met, put in _inscriptions_sorted at once when every entry is read.
    TAffectationsOrdered inscriptions_ajoutees;
    TAffectationsOrdered inscriptions_ordered;
    // A heat could not be placed: nothing of this competition is written.
    bool bErreur = false;
};

// The ordered entries of each speciality (indoor triathlon), in order met.
class TSpecialite {
public:
    int specialite = 0;
    TAffectationsOrdered inscriptions_ordonnees;
};

class TSpecialites {
public:
    std::vector<std::unique_ptr<TSpecialite>> list;
    void fill(const TAffectationsOrdered &iListOrdonnee);
    TSpecialite &getSpecialite(int nValue);
};

class TRgAthletismePleinAirAffectations {
public:
    // With bChargeParams, the event parameters of the current championship are loaded here.
    explicit TRgAthletismePleinAirAffectations(bool bChargeParams);
    virtual ~TRgAthletismePleinAirAffectations();
    TRgAthletismePleinAirAffectations(const TRgAthletismePleinAirAffectations &) = delete;
    TRgAthletismePleinAirAffectations &operator=(const TRgAthletismePleinAirAffectations &) = delete;

    bool second_essai = false;
    bool valeurs_references_is_performances = true;
    std::vector<std::unique_ptr<TRelaisAleatoire>> lRelaisAleatoire;
    std::unique_ptr<TTourManagerBase> iTourManager;
    std::vector<std::unique_ptr<TRgAthletismePleinAirAffectationsCompetition>> competitions;
    std::unique_ptr<TEpreuvesParametres> parametres_epreuves;
    QVector<TInscription *> inscriptions;
    QStringList iFeedbacks;
    // The default draws from the system generator; the tests install their own.
    TAffectationsRandom random;

    // The round nTour (1 heats, 3 semi-final, 2 final) of competition and
    // event (competition -9999: every one). False when nothing was written:
    // an unknown round or label (traced), or the store refused.
    bool initialise(TInscriptions &iInscriptions, int nCompetId, int nEpreuveid, int nTour,
                    TEpreuvesParametres *parametres = nullptr);

    static bool isEpreuveSerpentinEx(const QString &sCompetition, const QString &sEpreuve, int nTour,
                                     int nAffectationMode);
    static bool initialise_series_et_couloirs_Ex_Serpentin(int nTour, int nAffectationMode, const QString &sCompetition,
                                                           const QString &sEpreuve);
    // The lanes of s (";"-separated) from premier_couloir on, fewer than
    // nb_couloirs_utilisables above it, in their order, into sl and as text.
    static QString fillCouloirs(QVector<int> &sl, const QString &s, int premier_couloir, int nb_couloirs_utilisables);
    // Heats (numbered from nOffsetSerie + 1) and lanes of the ordered entries; the number of heats.
    int initialise_series_et_couloirs_Ex(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour,
                                         const TAffectationsOrdered &iInscriptionsOrdered, int nOffsetSerie);

    void addFeedback(const QString &msg) { iFeedbacks.append(msg); }
    void displayFeedbacks();

    QString getIdentifiant(const TInscription &iInscription, int nTour, int nModeAffectation, int nPerfRelais,
                           int nPrioriteRelais);
    bool estQualifiePourTour(const TInscription &iInscription, int nTour);

    // ---- The virtual operations, in their order
    virtual void createTourManager();
    virtual bool getIdentifiant_Specialite(const TInscription &) { return false; }
    virtual int getIdentifiantSerieValeurReference(const TInscription &iInscription);
    virtual enumTypePerformance getTypePerformance(const QString &sGroupe);
    virtual void setSerie(TInscription &iInscription, int nTour, int nValue);
    virtual void setCouloir(TInscription &iInscription, int nTour, int nValue);
    virtual void setOrdrePassage(TInscription &iInscription, int nTour, int nValue);
    virtual bool isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour);
    virtual void initialise_series_et_couloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour);
    virtual recCouloirs initialise_series_et_couloirs_nb_couloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                                  int nTour, int nb_series, int nb_couloirs,
                                                                  int premier_couloir, int nb_couloirs_utilisables,
                                                                  int nb_participants);
    virtual void initialise_series_et_couloirs_serpentin_fill_couloirs(
        const QString &sEpreuve, TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_couloirs,
        int premier_couloir, int nb_couloirs_utilisables, QVector<int> &slCouloirs);
    virtual void initialise_series_et_couloirs_lineaire_fill_couloirs(
        const QString &sEpreuve, TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nb_couloirs,
        int premier_couloir, int nb_couloirs_utilisables, QVector<int> &slCouloirs);
    virtual enumModePlacement getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet);
    virtual int initialiseWithAction_Mode(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nMode);

protected:
    // One value for the entry and its result code, written with the run.
    void ecrire(TInscription &iInscription, int &champ, int nCode, int nValue);
    // The same for a field of the round's record (champ_2 in the second attempt of round 1).
    void ecrireTour(TInscription &iInscription, int nTour, int nValue, int recInscriptionTourValues::*champ,
                    int recInscriptionTourValues::*champ_2, int nCode);
    TInscriptions *FInscriptions = nullptr;

private:
    struct TEcriture {
        TInscription *inscription;
        int *champ;
        int code;
        int value;
    };
    QVector<TEcriture> FEcritures;
    // The kept entries of each relay: competition, event, day and relay id.
    QHash<QString, QVector<TInscription *>> FRelaisMembres;
    TEpreuvesParametres *FParametres = nullptr;

    bool initialiseWithAction(TInscriptions &iInscriptions, int nCompetId, int nEpreuveid, int nTour);
    void ajouter(TInscription &inscription, int nTour);
    TRgAthletismePleinAirAffectationsCompetition &getCompetition(const TInscription &inscription);
    void traiterCompetition(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour);
    void seriesEtPassages(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour);
    // Places the heats' entries on the lanes; false when a heat has more entries than lanes.
    bool placerCouloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour,
                        const std::vector<TAffectationsOrdered> &series, const QVector<int> &couloirs, int nOffsetSerie,
                        const QString &sTraceIndividuel);
    bool lineaire(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, const TAffectationsOrdered &ordered,
                  int nbSeries, int nOffsetSerie);
    int nextRandom(int nBound);
    bool enregistrer();
    static QString relaisKey(const TInscription &inscription);
    int modeTour(int nCompetitionId, int nEpreuveId);
};

// The result codes of a round's heat, lane and order of passage (round 1:
// the second attempt's heat and lane when asked; one order for both attempts).
int athlePleinAirAffectationsCodeSerie(int nTour, bool bSecondEssai);
int athlePleinAirAffectationsCodeCouloir(int nTour, bool bSecondEssai);
int athlePleinAirAffectationsCodePassage(int nTour);
