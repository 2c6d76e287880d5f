#include "sports/athletics/rules/rgAthlePleinAirKindImpressions.h"

#include "core/aChampionnatsParametres.h"
#include "model/uAssociations.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionRecord.h"
#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

QString athleSuffixeChronometrie(bool bIndoor)
{
    const TChampionnat &c = igCurrentChampionnat;
    // the times printed are the hand times corrected, as the rankings take them: said where it is so
    QString s = c.getParamTypeMesure() == CHP_PARAM_METHODE_MESURE_MANUELLE
                    ? QStringLiteral(" (Chronométrie manuelle : temps majorés de 0\" 20")
                    : QStringLiteral(" (Chronométrie électrique");
    if (bIndoor)
        s += c.getParamCotationsEpreuve() == CHP_PARAM_COTATIONS_EPREUVE_50M ? QStringLiteral(" - 50m/50m haies")
                                                                             : QStringLiteral(" - 60m/60m haies");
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
    programme.secondEssai = [](const recPPCompetition &c) {
        return c.competition.is_relais &&
               TRgAthlePleinAir::isRelaisWithSecondePerformance(c.competition.libelle, c.epreuve.libelle);
    };
    programme.groupes = [](const recPPCompetition &c) {
        return !TRgAthlePleinAir::isGroupeStrCourseOrRelais(c.competition.groupes);
    };
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM})
        registerKindProgramme(kind, programme);
}
