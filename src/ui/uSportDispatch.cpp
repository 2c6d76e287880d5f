/*
 * Keeps, for each command, a table of the action each kind of championship runs, along with a
 * table of uploads by kind and one common upload. Registration fills these tables, and run and
 * upload look the kind up and call what they find. A kind's own upload entry, even an empty one,
 * takes precedence over the common upload. What a kind is meant to offer (planned, menus) comes
 * from its rules instead, whatever has been registered.
 */
#include "ui/uSportDispatch.h"

#include "core/uKindRegistry.h"

#include <array>

namespace {

// The command serves as an index into FActions, so it must pass this check before any lookup
// there.
bool validCommande(eChampionnatCommande commande)
{
    return int(commande) >= 0 && int(commande) < CHAMPIONNAT_COMMANDE_COUNT;
}

bool dispatchIsKind(eChampionnatSports kind)
{
    return isKindRegistered(kind);
}

} // namespace

// An empty action removes the entry instead of being stored, so an entry found in the table can
// always be called. Uploads differ: an empty one is kept and carries a meaning.
void TSportDispatch::registerAction(eChampionnatSports kind, eChampionnatCommande commande, TChampionnatAction action)
{
    if (!validCommande(commande))
        return;
    if (action)
        FActions[size_t(commande)].set(kind, std::move(action));
    else
        FActions[size_t(commande)].erase(kind);
}

void TSportDispatch::registerAction(std::initializer_list<eChampionnatSports> kinds, eChampionnatCommande commande,
                                    const TChampionnatAction &action)
{
    for (eChampionnatSports kind : kinds)
        registerAction(kind, commande, action);
}

void TSportDispatch::registerUpload(eChampionnatSports kind, TChampionnatUpload upload)
{
    // an empty one stays: the kind has no upload, the common one neither
    FUploads.set(kind, std::move(upload));
}

void TSportDispatch::registerUpload(std::initializer_list<eChampionnatSports> kinds, const TChampionnatUpload &upload)
{
    for (eChampionnatSports kind : kinds)
        registerUpload(kind, upload);
}

void TSportDispatch::registerUpload(eKindFamily family, const TChampionnatUpload &upload)
{
    // The family is read at this moment: a kind that joins it later gets no entry here and falls
    // back to the common upload.
    for (eChampionnatSports kind : kindsOfFamily(family))
        registerUpload(kind, upload);
}

bool TSportDispatch::hasAction(eChampionnatSports kind, eChampionnatCommande commande) const
{
    return validCommande(commande) && FActions[size_t(commande)].contains(kind);
}

bool TSportDispatch::run(eChampionnatSports kind, eChampionnatCommande commande) const
{
    const TChampionnatAction *found = validCommande(commande) ? FActions[size_t(commande)].find(kind) : nullptr;
    if (!found)
        return false;
    // a copy: the window opened may register again while it runs
    const TChampionnatAction action = *found;
    action();
    return true;
}

bool TSportDispatch::hasUpload(eChampionnatSports kind) const
{
    if (const TChampionnatUpload *found = FUploads.find(kind))
        return bool(*found);
    // The common upload counts only for registered kinds; any other kind has none.
    return FDefaultUpload && dispatchIsKind(kind);
}

bool TSportDispatch::upload(eChampionnatSports kind) const
{
    if (const TChampionnatUpload *found = FUploads.find(kind)) {
        // Copied for the same reason as in run: the upload may change the table while it runs.
        const TChampionnatUpload up = *found;
        return up && up();
    }
    if (!FDefaultUpload || !dispatchIsKind(kind))
        return false;
    const TChampionnatUploadCommun up = FDefaultUpload;
    return up(kind);
}

bool TSportDispatch::planned(eChampionnatSports kind, eChampionnatCommande commande)
{
    // An unregistered kind is refused before its rules are asked.
    if (!dispatchIsKind(kind))
        return false;
    const TChampionnatKindMenus m = menus(kind);
    switch (commande) {
    case cc_Configuration:
    case cc_Saisie:
        return true;
    case cc_Feuilles:
        return m.feuillesPrevues;
    case cc_Resultats:
        return m.resultatsPrevus;
    case cc_ProgrammePrevisionnel:
        return m.programmePrevisionnelPropre;
    case cc_JeunesOfficiels:
        return m.jeunesOfficielsVisible;
    case cc_CalculAffectations:
        return m.calculAffectations;
    case cc_GestionPoules:
        return m.poulesEtTableaux;
    }
    // Reached only by a value outside the enumeration, since every command returns above.
    return false;
}

void TSportDispatch::clear()
{
    for (TKindTable<TChampionnatAction> &table : FActions)
        table.clear();
    FUploads.clear();
    FDefaultUpload = {};
}

TChampionnatKindMenus TSportDispatch::menus(eChampionnatSports kind)
{
    return sportRules(kind).menus(kind);
}

TSportDispatch &sportDispatch()
{
    static TSportDispatch table;
    return table;
}
