#include "rules/rgCompetitionsParametres.h"

#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "rules/rgAthleIndoor.h"
#include "rules/rgAthlePleinAir.h"

void installCompetitionParametreDefaults()
{
    setCompetitionParametreDefaultProvider(competitionParametreDefault);
}

QString competitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                    const QString &sEpreuveLib, const QString &sKey)
{
    if (sKey != COMP_PARAM_NOMBRE_TOURS)
        return {};
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    if (kind != cs_AthleIndoor && kind != cs_AthlePleinAir_CJ && kind != cs_AthlePleinAir_BM)
        return {};
    const QString sEpreuve = sEpreuveLib.isEmpty() ? getEpreuveLibelle(nEpreuveId) : sEpreuveLib;
    if (kind == cs_AthleIndoor)
        return QString::number(TRgAthleIndoor::getNombreTourDefault(sEpreuve));
    const QString sCompetition = sCompetitionLib.isEmpty() ? getCompetitionLibelle(nCompetitionId) : sCompetitionLib;
    return QString::number(TRgAthlePleinAir::getNombreTourDefaultWithKind(kind, sCompetition, sEpreuve));
}

QString getCurrentChampionnatTourWithEpreuve(int nTour, const QString &sCompetition, const QString &sEpreuve)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    bool bGroupes = false;
    if (!sEpreuve.isEmpty()) {
        switch (kind) {
        case cs_AthleIndoorTriathlon_CJ:
        case cs_AthleIndoorTriathlon_BM:
            bGroupes = TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(sEpreuve);
            break;
        case cs_AthlePleinAir_CJ:
        case cs_AthlePleinAir_BM:
            bGroupes = athlePleinAir_getLibelleSerieIsGroupe(sCompetition, sEpreuve);
            break;
        case cs_AthleIndoor:
            bGroupes = !TRgAthleIndoor::isEpreuveSerieEtCouloir(sEpreuve);
            break;
        default:
            break;
        }
    }
    return getChampionnatTourWithEpreuve(nTour, kind, bGroupes);
}

QString competitionNombreTourToStr(int nModeTour, int nNbQualifiesDemi, int nNbQualifiesFinale,
                                   const QString &sCompetition, const QString &sEpreuve)
{
    const auto part = [](const QString &sLabel, int n) {
        return n != 0 ? sLabel + QStringLiteral(" [") + QString::number(n) + QLatin1Char(']') : sLabel;
    };
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const bool bNatation = kind == cs_Natation || kind == cs_NatationPromotionnel || kind == cs_NatationElite;
    QString s = bNatation ? getCurrentChampionnatTour(COMMON_TOUR_SERIE)
                          : getCurrentChampionnatTourWithEpreuve(COMMON_TOUR_SERIE, sCompetition, sEpreuve);
    if (nModeTour == 2)
        s += part(bNatation ? QStringLiteral(" + Finale B ") : QStringLiteral(" + Demi-F "), nNbQualifiesDemi);
    if (nModeTour > 0)
        s += part(bNatation ? QStringLiteral(" + Finale A ") : QStringLiteral(" + Finale "), nNbQualifiesFinale);
    return s;
}
