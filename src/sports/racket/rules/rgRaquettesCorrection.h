#pragma once
// Storing the typed score of a racket match. A pre-round or draw result that changes who plays later draw
// matches already entered names those matches and asks first: "Non" writes nothing, "Oui" clears them in
// the same transaction as the result. A pre-round result that gives the match to the other side hands the
// winner's draw position over with it, as the positions' computation would. A pool result that changes the
// pre-round seeds already computed names the players whose seed changes and asks whether to compute them again
// (with the pre-round matches they pair, when generated), keep them, or change nothing. A pool result that reopens
// the finished pools the seeds were computed on names the seeds and asks likewise whether to clear them (with the
// pre-round matches), keep them, or change nothing.

#include "sports/racket/rules/rgRaquettesMatchs.h"

#include <QString>
#include <QVector>

#include <utility>

class TInscription;
struct recRaquettesClassementAttente;
class TInscriptionsExpertJournee;
class TInscriptionsExpertRaquettes;

// One entry's new match text: under the code of the slot it goes to (as day 1 numbers it).
struct recRaquettesMatchSaisi {
    TInscription *inscription = nullptr;
    int type_resultat = 0;
    QString texte;
};

// A later draw match the change takes away: its number and how the question names it.
struct recRaquettesMatchEfface {
    int numero = 0;
    QString texte;
};

// A pre-round seed a pool result changes: the participant, its seed before and after (0: none), the question's line.
struct recRaquettesTeteDeSerie {
    TInscription *participant = nullptr;
    int avant = 0;
    int apres = 0;
    QString texte;
};

class TRaquettesCorrection {
public:
    TRaquettesCorrection(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee);

    // What storing those texts does to the day's draw, worked out in memory; the entries are left as they were.
    void preparer(const QVector<recRaquettesMatchSaisi> &saisies);
    // The later matches already entered whose sides the change alters, in draw order.
    const QVector<recRaquettesMatchEfface> &matchsEffaces() const { return FEffaces; }
    QString question() const;
    // The pre-round seeds already computed that the pool result changes, in the order of the new seeds; empty
    // when the day has none computed, or its pools are not all decided with the result but were not before either.
    // A result that reopens finished pools: every seed, in seed order, none after.
    const QVector<recRaquettesTeteDeSerie> &tetesDeSerie() const { return FTetesDeSerie; }
    QString questionTetesDeSerie() const;
    // Whether the seeds are written again (cleared, for pools reopened) with the result: the user's yes; or kept.
    void recalculerTetesDeSerie(bool bRecalculer) { FRecalculer = bRecalculer; }
    // Everything prepared in one transaction: the texts, the positions handed over, the later matches
    // cleared; the entries follow once it is committed. False, nothing changed, when the store refused
    // (its message shown).
    bool ecrire();

private:
    struct recPosition {
        TInscription *inscription;
        int position;
    };
    struct recSlotEfface {
        TInscription *inscription;
        int slot;
    };
    TInscriptionsExpertRaquettes &FTree;
    TInscriptionsExpertJournee &FJournee;
    QVector<recRaquettesMatchSaisi> FSaisies;
    QVector<recPosition> FPositions;
    QVector<recSlotEfface> FSlots;
    QVector<recRaquettesMatchEfface> FEffaces;
    // The seeds computed again and the entries whose pre-round match they clear, written on FRecalculer.
    QVector<recRaquettesTeteDeSerie> FTetesDeSerie;
    QVector<std::pair<TInscription *, int>> FIndices;
    QVector<TInscription *> FPreTourEfface;
    // Pools reopened: what they wait for (empty otherwise), the entries whose seed goes, a pre-round score typed.
    QString FReouverture;
    QVector<TInscription *> FIndicesEffaces;
    bool FPreTourJoue = false;
    bool FRecalculer = false;

    void appliquerSaisies() const;
    void passerPositions();
    void effacerMatch(int nMatch);
    void preparerTetesDeSerie();
    void preparerReouverture(const QVector<TInscription *> &participants, const recRaquettesClassementAttente &attente);
    QString questionReouverture() const;
};

// The whole path of a typed score: prepared, asked when later matches would be cleared, written. False when
// nothing was written (the user said no, or the store refused).
bool enregistrerMatchsRaquettes(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                const QVector<recRaquettesMatchSaisi> &saisies);
