#pragma once
// The participants of a swimming championship by day and competition,
// grouped by sports association when asked.

#include "printing/dmTools.h"

#include <QString>

class TInscriptions;

inline const QString NATATION_ELITE_VERIFICATION_COTATIONS_PRINT_FILENAME =
    QStringLiteral("natation_elite_verification_cotations.fr3");
inline const QString NATATION_PROMO_VERIFICATION_COTATIONS_PRINT_FILENAME =
    QStringLiteral("natation_promo_verification_cotations.fr3");

class TDataModuleNatationInscription : public TReportDataModule {
public:
    TDataModuleNatationInscription();

    TMemDataset ClientDataSetData;

    // The header is the current championship's. False when the template is missing.
    bool printInscriptions(const QString &sStructureNumec, int nChampionnatId, const TInscriptions &iInscriptions,
                           bool bGroupByEtb);

    // The points of each stroke and the relays of the members of one formed
    // team, or of every team for -9999; false when the template is missing.
    bool printVerificationCotations(TInscriptions &iInscriptions, int nEquipeId);
    void fillVerificationCotations(const TInscriptions &iInscriptions, int nEquipeId);
};

TDataModuleNatationInscription &DataModuleNatationInscription();
