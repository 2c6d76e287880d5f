#pragma once
// The sponsor logos of the current championship, loaded once for the prints
// and kept until a print runs for another championship or the logos are
// saved again: report logos (footers) and bib logos.

#include <QString>
#include <QStringList>

#include <memory>

class TSponsorsChampionnat {
public:
    int championnatId = -9999; // -9999: to be loaded again
    QStringList list;          // report logo file names, in key order, gaps closed
    QStringList dossards;      // bib logo file names
};

// Created on first use; tests may reset it.
extern std::unique_ptr<TSponsorsChampionnat> igSponsors;

// Before every print: loads both lists when the current championship is not
// the one loaded (bib logos for the kinds that print them, none for the
// others) and makes their print copies.
void initialiseSponsorsListCurrentChampionnat();
// After the logos are saved: the next print loads them again.
void setSponsorsConfigurationHaveBeenSaved();
// The file to load into a picture of that name ("logo4" ...), empty when none.
QString getSponsorsListFilename(const QString &sPictureName);
QString getSponsorsDossardsListFilename(const QString &sPictureName);
