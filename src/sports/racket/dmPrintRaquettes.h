#pragma once
// The racket prints: the texts their rows share (association, territory,
// championship prefix, places) and the records of the match sheets.

#include "printing/dmTools.h"

#include <QString>

class TInscription;
class TInscriptionsExpertJournee;
class TRaquettesManagerPouleMatch;

// One table-tennis match sheet: the match, its two sides and their day (none owned).
struct TTennisDeTableFeuilleMatchData {
    TTennisDeTableFeuilleMatchData(TRaquettesManagerPouleMatch *aMatch, TInscription *aItem1, TInscription *aItem2,
                                   TInscriptionsExpertJournee *aJournee)
        : match(aMatch), item1(aItem1), item2(aItem2), journee(aJournee)
    {
    }
    TRaquettesManagerPouleMatch *match;
    TInscription *item1;
    TInscription *item2;
    TInscriptionsExpertJournee *journee;
};

class TDataModulePrintRaquettes : public TReportDataModule {
public:
    // "SIGLE - Nom" (short: the code alone), then " - " and the territory's code when it has a name.
    static QString getAssociationAndTerriroire(const TInscription &item, bool bShort);
    // "SIGLE - Nom", or the name alone when short.
    static QString getAssociationNom(const TInscription &item, bool bShort);
    static QString getAssociationVille(const TInscription &item, bool bShort);
    // "CODE - Nom" of the student's territory; empty when it has no name.
    static QString getTerritoire(const TInscription &item, bool bShort);
    // "ÉLITE, " or "PROMO, " before a badminton or table-tennis title (current championship).
    static QString getPrefixeChampionnat();
    // " 4" for a computed place, " 4*" when it was set by hand.
    static QString formatPlaceClassement(int nPlace, int nPlaceManuelle);
};
