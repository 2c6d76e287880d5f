#include "rules/rgCompetitionsParametres.h"

#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"

#include "model/uChampionnats.h"
#include "rules/rgAthleIndoor.h"
#include "rules/rgAthlePleinAir.h"
#include <exception>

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
    const eKindFamily family = kindFamily(kind);
    if (family != kf_AthleIndoor && family != kf_AthlePleinAir)
        return {};
    const QString sEpreuve = sEpreuveLib.isEmpty() ? getEpreuveLibelle(nEpreuveId) : sEpreuveLib;
    if (family == kf_AthleIndoor)
        return QString::number(TRgAthleIndoor::getNombreTourDefault(sEpreuve));
    const QString sCompetition = sCompetitionLib.isEmpty() ? getCompetitionLibelle(nCompetitionId) : sCompetitionLib;
    return QString::number(TRgAthlePleinAir::getNombreTourDefaultWithKind(kind, sCompetition, sEpreuve));
}

QString getCurrentChampionnatTourWithEpreuve(int nTour, const QString &sCompetition, const QString &sEpreuve)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    bool bGroupes = false;
    if (!sEpreuve.isEmpty()) {
        switch (kindFamily(kind)) {
        case kf_AthleIndoorTriathlon:
            bGroupes = TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(sEpreuve);
            break;
        case kf_AthlePleinAir:
            bGroupes = athlePleinAir_getLibelleSerieIsGroupe(sCompetition, sEpreuve);
            break;
        case kf_AthleIndoor:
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
    const bool bNatation = isKindNatation(kind) && kind != cs_NatationCriterium;
    QString s = bNatation ? getCurrentChampionnatTour(COMMON_TOUR_SERIE)
                          : getCurrentChampionnatTourWithEpreuve(COMMON_TOUR_SERIE, sCompetition, sEpreuve);
    if (nModeTour == 2)
        s += part(bNatation ? QStringLiteral(" + Finale B ") : QStringLiteral(" + Demi-F "), nNbQualifiesDemi);
    if (nModeTour > 0)
        s += part(bNatation ? QStringLiteral(" + Finale A ") : QStringLiteral(" + Finale "), nNbQualifiesFinale);
    return s;
}

bool setCompetitionNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nNombreTours)
{
    try {
        setCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, COMP_PARAM_NOMBRE_TOURS,
                                QString::number(nNombreTours));
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur setCompetitionParametre : ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
