#pragma once
// Relays of the participants hub without their windows: the relays of one
// competition and event with their members counted and their composition
// judged once per fill (fRelais), and the members of one relay with their
// leg order, removal and the results that depend on the composition
// (fRelaisMembres). The entries are the hub's loaded list.

#include "model/uEquipes.h"
#include "model/uInscriptions.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TEpreuvesParametres;
class TParticipantsHub;

// ---- Relays window

constexpr int COL_RELAIS = 0;
constexpr int COL_MEMBRES = 1;
constexpr int COL_RELAIS_GENRE = 2;

struct rRelaisLigne {
    rRelai relai;
    bool correct = true; // the composition verdict of the last fill
};

struct rRelaisResult {
    int id = -9999;
    QString nom;
};

// "R - ", the acronym, a space and the number.
QString nomRelaisLocal(const QString &sSigle, int nNumero);
// The acronym read back from a local relay's name; empty when the name is not one.
QString sigleFromNomRelais(const QString &sNom);

class TRelaisListe {
public:
    TRelaisListe(TInscriptions *inscriptions, int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                 const QString &sEpreuve);
    ~TRelaisListe();

    struct {
        int competition = 0;
        int epreuve = 0;
        QString competitionLib;
        QString epreuveLib;
    } request;
    QVector<rRelaisLigne> rows;

    // Relays, member counts and verdicts, read afresh.
    void fillData();
    static QString cellText(const rRelaisLigne &row, int nColumn);
    static int compare(const rRelaisLigne &a, const rRelaisLigne &b, int nColumn);
    // Empty when added, else the message to show.
    QString ajouterRelais(const QString &sAssociationNumec, const QString &sSigle, int nNumero);
    // Empty when deleted, else the message to show.
    QString supprimerRelais(const rRelaisLigne &row);
    static rRelaisResult aucun();
    static rRelaisResult annule();

private:
    TInscriptions *FInscriptions;
    std::unique_ptr<TEpreuvesParametres> FParametres;
};

// ---- Relay members

struct rMembreRelai {
    QString numec;
    QString nom_prenom;
    QString genre_libelle_court;
    QString categorie_libelle;
    struct {
        QString numec;
        QString sigle;
    } association;
    struct {
        int identifiant = 0;
        QString structure;
        struct {
            int id = 0;
            QString libelle;
        } competition, epreuve;
        int journee = 0;
        int rang = 0;
    } inscription;
    QString valeurs_tours;
};

class TRelaisMembres {
public:
    // Without the hub's entries, the active entries of the relay's competition and event are loaded for each fill.
    explicit TRelaisMembres(TParticipantsHub *hub);
    ~TRelaisMembres();

    struct {
        struct {
            int id = 0;
            QString lib;
        } competition, epreuve;
        struct {
            int min = 0;
            int max = 0;
        } params;
        struct {
            int id = -9999;
        } equipe;
        struct {
            int id = 0;
            QString nom;
            int tessor_id = -9999;
        } relais;
    } request;
    QVector<rMembreRelai> rows;
    recRelaisCorrect currentRecRelaisCorrect;
    bool checked = false;

    // Relay size from the event parameters, the maximum through the relay rules.
    void initParams();
    QString minMaxLabel() const;
    void fillData();
    void updateBannerStatus();
    QString bannerText() const;

    // Stores the leg; false (nothing changed) when the write failed.
    bool setRang(rMembreRelai &row, int nRang);

    // The association's numec read from the relay name; empty when not recognised.
    QString associationNumec() const;

    // After the confirmation (asked here): the member leaves the relay and
    // its team, its dependent results go. False when nothing was done.
    bool supprimerMembre(const rMembreRelai &row);

    // What an incorrect relay means when the window closes: the warning, and
    // whether the members' later-round results may be removed.
    QString closingWarning() const;
    bool closingCanRemove() const;
    // The members' final A and B (or semi-final and final) results removed in one transaction.
    bool removeLaterRounds();

    QString checkValeurs() const;

    // The entry's dependent results, its relay and its team: in the store
    // first, then in memory; false (nothing changed) when a write failed.
    static bool clearResultats(TInscription &inscription);
    // The store part alone, for a caller that runs its own transaction (raises on error).
    static void clearResultatsStore(const rInscription &r);
    static void clearResultatsMemory(rInscription &r);

    TInscriptions *entries() const;

private:
    TParticipantsHub *FHub;
    mutable std::unique_ptr<TInscriptions> FOwn;
    bool laterRoundPerformances(const rInscription &r) const;
};
