#pragma once
// The values of one round of a swimming entry by the round's number (1 the
// heats, 2 final A, 3 final B), so that callers never pick the part of the
// record themselves; whether a round may be opened for an event; whether
// finals results exist; whether an entry counts in a round.

#include <QString>

class TInscription;
class TInscriptions;
struct rInscription;

class TRgNatationGet {
public:
    TRgNatationGet() = delete;

    // Each answers 0 for a round other than 1, 2 and 3.
    static int getInscriptionPerformanceFor(int nTour, const TInscription &inscription);
    static int getInscriptionPlaceFor(int nTour, const TInscription &inscription);
    static int getInscriptionSerieFor(int nTour, const TInscription &inscription);
    static int getInscriptionLigneFor(int nTour, const TInscription &inscription);
    static int getInscriptionEtatFor(int nTour, const TInscription &inscription);
    static int getInscriptionMotifFor(int nTour, const TInscription &inscription);
    static int getInscriptionQualifie(int nTour, const TInscription &inscription);
    // The reference place in the heats, the heat place in the finals.
    static int getInscriptionPlaceReferenceFor(int nTour, const TInscription &inscription);
    // The second attempt of the heats: round 1 only.
    static int getInscriptionPerformance2For(int nTour, const TInscription &inscription);
    static int getInscriptionSerie2For(int nTour, const TInscription &inscription);
    static int getInscriptionLigne2For(int nTour, const TInscription &inscription);
    static int getInscriptionEtat2For(int nTour, const TInscription &inscription);
    static int getInscriptionMotif2For(int nTour, const TInscription &inscription);

    // The seeding time for the round: the reference time in the heats, the
    // heat time in the finals; for a relay the best time of its legs over
    // the entries given (-9999 when no leg has one).
    static int getInscriptionPerformanceReferenceFor(int nTour, const TInscription &inscription,
                                                     const TInscriptions &inscriptions);

    // The event's rounds mode (NOMBRE_TOURS of the current championship's
    // structure, 0 when absent): 0 opens the heats only, 1 the heats and
    // final A, any other mode every round. The structure given takes no part.
    static bool canOpenTour(int nTour, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static bool canOpenTourWithMode(int nTour, int nModeTour);
    // A final time or place other than "0" stored for that structure and competition.
    static bool existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId);
    // Active, and no state in the round (level 1: the first attempt of the heats).
    static bool isCorrectInscription(const TInscription &inscription, int nTour, int nNiveau);
    static bool isCorrectInscription(const rInscription &d, int nTour, int nNiveau);
};

// A swim's state: the long text, or the short one ("ABD", "DSQ", "FO"); empty for none.
QString getNatationEtat(int code, bool bShort);
