/*
 * Points the shared logo frame at the bib logo folder of the current championship, ending in a
 * slash.
 */
#include "printing/frSponsorsDossards.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"

QString TFrameSponsorsDossards::getDirectory() const
{
    return GetCommonAppDataDirectoryReportLogosDossardsFor(igCurrentChampionnat.data.structure.numec,
                                                           igCurrentChampionnat.data.identifiant) +
           QLatin1Char('/');
}
