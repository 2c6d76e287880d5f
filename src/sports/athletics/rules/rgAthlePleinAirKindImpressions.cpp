/*
 * Supplies the shared print and programme code with the outdoor kinds' own answers, mostly as
 * small functions called later. The timing text is worked out from the current championship at the
 * moment it is asked for, so a change of its timing method shows in the next header. One set of
 * print settings is filled in and registered for CJ, then given other sub-championships and
 * registered for BM; the programme settings are the same for both.
 */
#include "sports/athletics/rules/rgAthlePleinAirKindImpressions.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "model/uAssociations.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionRecord.h"
#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <algorithm>

namespace {

// The current championship's indoor events whose hand times the rankings correct, in the order of the events.
QStringList athleIndoorEpreuvesMajorees()
{
    QStringList r;
    try {
        const QHash<int, QString> libelles = getEpreuvesLibelles();
        QList<int> ids;
        // An event comes back once for each competition that holds it, so the same id can be
        // listed several times.
        for (const auto &paire : getCompetitionsEpreuves(igCurrentChampionnat.data.identifiant))
            ids << paire.second;
        std::sort(ids.begin(), ids.end());
        for (int id : ids)
            if (const QString l = libelles.value(id);
                !l.isEmpty() && !r.contains(l) && athleIndoorTriathlonIsPerformanceElectrique(l))
                r << l;
    } catch (const std::exception &e) {
        // the heading then names no event
        logSwallowedError(QStringLiteral("athleSuffixeChronometrie"), e);
    }
    return r;
}

} // namespace

QString athleSuffixeChronometrie(bool bIndoor)
{
    // the times printed are the hand times corrected, as the rankings take them: said where it is so, and of
    // which events
    if (igCurrentChampionnat.getParamTypeMesure() != CHP_PARAM_METHODE_MESURE_MANUELLE)
        return QStringLiteral(" (Chronométrie électrique)");
    // The bracket is left open for the events: with "50m" and "50m Haies" the text ends in "0" 20
    // - 50m/50m Haies)", and without events in "0" 20)".
    QString s = QStringLiteral(" (Chronométrie manuelle : temps majorés de 0\" 20");
    if (bIndoor)
        if (const QStringList epreuves = athleIndoorEpreuvesMajorees(); !epreuves.isEmpty())
            s += QStringLiteral(" - ") + epreuves.join(QLatin1Char('/'));
    return s + QLatin1Char(')');
}

void registerAthlePleinAirKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = TRgAthlePleinAir::getTypePerformance;
    impressions.suffixeEnTete = [] { return athleSuffixeChronometrie(false); };
    impressions.dossards.sansCodeBarre = true;
    impressions.dossards.logosSponsors = true;
    impressions.sousChampionnats = {
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_AUCUN, QStringLiteral("Aucun")},
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CRITERIUM, QStringLiteral("Critérium")},
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE, QStringLiteral("Challenge")}};
    registerKindImpressions(cs_AthlePleinAir_CJ, impressions);
    // Replaces the CJ list and leaves the bib, header and mark settings as they are, so this must
    // come after the CJ registration.
    impressions.sousChampionnats = {
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_AUCUN, QStringLiteral("Aucun")},
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM, QStringLiteral("Critérium de France par équipes")},
        {CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT, QStringLiteral("Championnat National par équipes")}};
    registerKindImpressions(cs_AthlePleinAir_BM, impressions);

    TKindProgramme programme;
    programme.parSerie = true;
    programme.isCorrectInscription = [](const rInscription &d, int nTour, int nNiveau) {
        return TRgAthlePleinAir::isCorrectInscription(true, d.tours.serie, d.tours.demi, d.tours.finale, nTour,
                                                      nNiveau);
    };
    // A second attempt needs both a relay competition and a competition and event pair that the
    // rules give two attempts.
    programme.secondEssai = [](const recPPCompetition &c) {
        return c.competition.is_relais &&
               TRgAthlePleinAir::isRelaisWithSecondePerformance(c.competition.libelle, c.epreuve.libelle);
    };
    // Groups are the opposite of heats here: whatever is neither a run nor a relay is planned in
    // groups.
    programme.groupes = [](const recPPCompetition &c) {
        return !TRgAthlePleinAir::isGroupeStrCourseOrRelais(c.competition.groupes);
    };
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM})
        registerKindProgramme(kind, programme);
}
