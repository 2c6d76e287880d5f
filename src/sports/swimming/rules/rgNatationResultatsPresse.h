#pragma once
// The press rows of Elite and Promotionnel swimming results: per competition
// and event the fastest swimmers and relays of final A where it was swum,
// of the heats otherwise; then the best teams of each sub-championship.

class TInscriptions;
class TPresse;
class TRgNatationElitePromoResultats;

// Called after calculateResultats on the same results.
void natationPreparePrintPresse(const TRgNatationElitePromoResultats &resultats, TPresse &presse,
                                const TInscriptions &inscriptions);
