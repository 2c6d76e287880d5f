/*
 * Answers two questions about gymnastics rounds from stored data: whether an entry may take part
 * in a round, and whether final results exist for an event or a whole championship. Both lookups
 * end in one shared helper, which turns a read failure into "no result" after logging it. The
 * score formatter stands apart and works on hundredths.
 */
#include "sports/gymnastics/rules/rgGymnastique.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

#include <cstdlib>

bool TRgGymnastique::estQualifiePourTour(const TInscription &inscription, int nNbQualifieParTour, int nTour,
                                         int nModeTour)
{
    if (nTour == EMPTY_INT_ID)
        return false;
    if (nModeTour == 0)
        return nTour == COMMON_TOUR_SERIE;
    if (nTour == COMMON_TOUR_SERIE)
        return true;
    // A round that is neither the series nor the final is open to everyone when no number of
    // qualified is set, and closed otherwise.
    if (nTour != COMMON_TOUR_FINALE)
        return nNbQualifieParTour <= 0;
    const recInscriptionTourValues &serie = inscription.data.tours.serie;
    // With 8 qualified, place 8 passes and place 9 does not. A series score of 0 counts as no
    // score.
    if (serie.etat != PARTICIPANT_ETAT_NONE || serie.performance <= 0 || serie.place > nNbQualifieParTour)
        return false;
    // The minimum is inclusive: with 500, a score of 500 passes and 499 does not. The other kinds
    // skip this test.
    return !isGymnastiqueEliteHomme() || serie.performance >= igCurrentChampionnat.getParamNoteMinimalePourFinale();
}

QString gymnastiqueFormatPerformance(int nScore, const QString &sDefault)
{
    if (nScore == 0)
        return sDefault;
    // a score below 1 keeps its leading zero: 0.25
    const int n = std::abs(nScore);
    return (nScore < 0 ? QStringLiteral("-") : QString()) + QString::number(n / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

namespace {

bool existFinale(const QString &sStructureNumec, const QVector<int> &competitions, int nEpreuveId)
{
    try {
        return existResultatsValeurs(
            sStructureNumec, competitions, nEpreuveId,
            {TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE});
    } catch (const std::exception &e) {
        // an unreadable store counts no final result
        logSwallowedError(QStringLiteral("TRgGymnastique.existResultatsForFinale"), e);
        return false;
    }
}

} // namespace

bool TRgGymnastique::existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return existFinale(sStructureNumec, {nCompetitionId}, nEpreuveId);
}

bool TRgGymnastique::existChampionnatResultatsForFinale(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<int> competitions;
    try {
        // The ids come as comma-separated text; empty parts are dropped and spaces trimmed, so
        // "12, 15," gives 12 and 15.
        for (const QString &id :
             getCompetitionIds(sStructureNumec, nChampionnatId).split(QLatin1Char(','), Qt::SkipEmptyParts))
            competitions << id.trimmed().toInt();
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("TRgGymnastique.existChampionnatResultatsForFinale"), e);
        return false;
    }
    // Event 0 is passed because the question covers the championship, not one event.
    return existFinale(sStructureNumec, competitions, 0);
}
