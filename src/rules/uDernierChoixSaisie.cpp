/*
 * Remembers one entry choice for the whole run, stamped with the championship selection it was
 * made under, so that a new selection makes it stale without anyone having to clear it.
 */
#include "rules/uDernierChoixSaisie.h"

#include "model/uChampionnats.h"

namespace {

struct TDernierChoixSaisie {
    int selection = -1; // currentChampionnatSelection() when it was made
    rInscriptionIdentifiants choix;
};

TDernierChoixSaisie &dernierChoixMemorise()
{
    static TDernierChoixSaisie dernier;
    return dernier;
}

} // namespace

void memoriserDernierChoixSaisie(const rInscriptionIdentifiants &choix)
{
    dernierChoixMemorise() = {currentChampionnatSelection(), choix};
}

const rInscriptionIdentifiants *dernierChoixSaisie()
{
    const TDernierChoixSaisie &dernier = dernierChoixMemorise();
    // A competition identifier of 0 or less means that nothing was chosen yet. The pointer
    // returned leads to the single stored choice, which the next memorised one overwrites.
    if (dernier.selection != currentChampionnatSelection() || dernier.choix.competition.id <= 0)
        return nullptr;
    return &dernier.choix;
}
