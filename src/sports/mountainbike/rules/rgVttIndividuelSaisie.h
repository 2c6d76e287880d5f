#pragma once
// What the individual entry window writes, without widgets: each action
// stores its values in one transaction and changes the entry only once it
// is committed; the places of the rider's competition and event are then
// computed again in memory.

#include "sports/mountainbike/rules/uVttJournees.h"

#include <QPair>
#include <QStringList>
#include <QVector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
struct recVttIndividuel;

using TVttValeurs = QVector<QPair<int, int>>; // result code, value

class TRgVttIndividuelSaisie {
public:
    TRgVttIndividuelSaisie(TInscriptions &inscriptions, TEpreuvesParametres &parametres)
        : FInscriptions(inscriptions), FParametres(parametres)
    {
    }

    // The result code of gate n (1 to 10) and of a kind's passage order (-9999 for none).
    static int typeResultatPorte(int nPorte);
    static int typeResultatPassage(enumVttIndividuelTypeEpreuve type);
    // The entry's field stored under that code; none for a code of another sport.
    static int *champ(recVttIndividuel &v, int nTypeResultat);

    // Stores every value, then sets them in the entry; false, entry
    // unchanged, after the store's message.
    bool ecrire(TInscription &inscription, const TVttValeurs &valeurs);
    // A state for the kinds of the scope: their performances cleared, their
    // states set (only those that change are stored).
    bool setEtat(TInscription &inscription, enumVttIndividuelTypeEpreuve perimetre, int nEtat);
    // 1 becomes 0, anything else 1.
    bool toggleMaillot(TInscription &inscription);
    void calculatePlaces(int nCompetitionId, int nEpreuveId, QStringList *feedback = nullptr);

private:
    TInscriptions &FInscriptions;
    TEpreuvesParametres &FParametres;
};
