#include "sports/swimming/rules/rgNatationSaisieMarque.h"

#include "model/uInscriptionRecord.h"

namespace {

// Twelve seconds a metre: slower than any swimmer who finishes; an hour without a distance.
constexpr int NATATION_CENTIEMES_PAR_METRE = 1200;
constexpr qint64 NATATION_TEMPS_SANS_DISTANCE = qint64(60) * 60 * 100;

} // namespace

TSaisieMarque natationSaisieMarque(const QString &sEpreuve, const QString &sCompetition)
{
    // the distance is the event's label (50m NL, 4x25m 4 nages), else its competition's
    int metres = metresLibelle(sEpreuve);
    QString nage = sEpreuve;
    if (metres <= 0) {
        metres = metresLibelle(sCompetition);
        nage = sCompetition;
    }
    return saisieTemps(
        tempsCode(metres > 0 ? qint64(metres) * NATATION_CENTIEMES_PAR_METRE : NATATION_TEMPS_SANS_DISTANCE),
        metres > 0 ? nage : QString());
}

TSaisieMarque natationSaisieMarqueInscription(const rInscription &r)
{
    return natationSaisieMarque(r.epreuve.libelle, r.competition.libelle);
}
