/*
 * Keeps the logo names of one championship in memory and finds the file for a named picture.
 * initialiseSponsorsListCurrentChampionnat must run first: until then both lookups return an empty
 * string. The stored championship id tells whether the lists still hold.
 */
#include "printing/uSponsors.h"

#include "model/uChampionnats.h"
#include "printing/dmTools.h"
#include "rules/uKindImpressions.h"

std::unique_ptr<TSponsorsChampionnat> igSponsors;

namespace {

bool kindPrintsBibLogos()
{
    return currentKindImpressions().dossards.logosSponsors;
}

} // namespace

void initialiseSponsorsListCurrentChampionnat()
{
    if (!igSponsors)
        igSponsors = std::make_unique<TSponsorsChampionnat>();
    const int id = igCurrentChampionnat.data.identifiant;
    // Only the id is compared, so changed logos go unnoticed until
    // setSponsorsConfigurationHaveBeenSaved resets it.
    if (igSponsors->championnatId == id)
        return;
    igSponsors->championnatId = id;
    initCurrentChampionnatSponsors(igSponsors->list);
    // a kind without bib logos must not keep those of the championship printed before
    if (kindPrintsBibLogos())
        initCurrentChampionnatSponsorsDossards(igSponsors->dossards);
    else
        igSponsors->dossards.clear();
}

void setSponsorsConfigurationHaveBeenSaved()
{
    // The lists themselves stay readable; the next initialise sees a different id and refills
    // them.
    if (igSponsors)
        igSponsors->championnatId = -9999;
}

QString getSponsorsListFilename(const QString &sPictureName)
{
    if (!igSponsors)
        return {};
    return getSponsorFilename(igSponsors->list, sPictureName, getCurrentChampionnatLogoPathForPrint());
}

QString getSponsorsDossardsListFilename(const QString &sPictureName)
{
    if (!igSponsors)
        return {};
    return getSponsorDossardsFilename(igSponsors->dossards, sPictureName,
                                      getCurrentChampionnatLogoDossardsPathForPrint());
}
