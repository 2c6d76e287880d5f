#pragma once
// The entries of a swimming round by heat and lane, with their seeding
// time: the individual swims, then the relays, in one preview.

#include "printing/dmTools.h"

#include <QString>

class TInscriptions;

class TDataModuleNatationFicheInscriptions : public TReportDataModule {
public:
    TDataModuleNatationFicheInscriptions();

    TMemDataset ClientDataSetData;

    // nCategorie is the round (1 heats, 2 final A, 3 final B); a competition,
    // event or day of -9999 takes them all. False when nothing was shown.
    bool printFicheInscriptions(const QString &sStructureNumec, int nChampionnatId, int nCompetition, int nEpreuve,
                                int nJourneeNumero, int nCategorie, const TInscriptions &iInscriptions);

    // The rows of one pass (relays or individual swims), filled into ClientDataSetData.
    void fillFicheInscriptions(const TInscriptions &iInscriptions, int nCompetition, int nEpreuve, int nJourneeNumero,
                               int nCategorie, bool bRelais);
};

TDataModuleNatationFicheInscriptions &DataModuleNatationFicheInscriptions();
