#pragma once
// What the team entry window writes, without widgets: a team value goes to
// every member of the team in one competition and event, in one transaction,
// and the entries change only once it is committed; the reduced time and the
// team places are then computed again in memory.

#include <QString>
#include <QVector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;

enum enumUpdateVttEquipe { uve_Perf = 0, uve_Etat, uve_Aexequo, uve_Place, uve_Passage };

class TRgVttEquipeSaisie {
public:
    TRgVttEquipeSaisie(TInscriptions &inscriptions, TEpreuvesParametres &parametres)
        : FInscriptions(inscriptions), FParametres(parametres)
    {
    }

    // The first entry met of each team (an entry without team gives none), in the order given.
    static QVector<TInscription *> premiersMembres(const QVector<TInscription *> &inscriptions);
    // The typed time; when the girls' reduction changes it, "Retenu : " and the
    // reduced time that ranks, then "Réalisé : " and the typed one.
    static QString textePerformance(int nSaisie, int nBonifiee);

    QVector<TInscription *> membres(int nEquipeId, int nCompetitionId, int nEpreuveId) const;
    // The value of that kind for every member of the team in that competition
    // and event (a time normalised first); false, entries unchanged, when the
    // team has no member there or the store failed (after its message).
    bool ecrire(int nEquipeId, int nCompetitionId, int nEpreuveId, enumUpdateVttEquipe kind, int nValeur);
    void calculatePlaces(int nCompetitionId, int nEpreuveId);

private:
    TInscriptions &FInscriptions;
    TEpreuvesParametres &FParametres;
};
