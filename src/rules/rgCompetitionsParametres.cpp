/*
 * Gives the default rounds mode of an event and puts rounds into words, both as the kind of the
 * current championship has them registered. Installing hands competitionParametreDefault to the
 * parameter model as its provider of defaults. Kind and parameters are read from
 * igCurrentChampionnat at each call, so an answer follows the championship open at that moment.
 */
#include "rules/rgCompetitionsParametres.h"

#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"

#include "model/uChampionnats.h"
#include "rules/uEpreuvesParametres.h"

#include <exception>

void installCompetitionParametreDefaults()
{
    setCompetitionParametreDefaultProvider(competitionParametreDefault);
}

QString competitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                    const QString &sEpreuveLib, const QString &sKey)
{
    // An empty string stands for "no default", here for another key and below for a kind that
    // registered none.
    if (sKey != COMP_PARAM_NOMBRE_TOURS)
        return {};
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const auto defaut = kindParametres(kind).nombreToursDefaut;
    if (!defaut)
        return {};
    return QString::number(defaut(kind, nCompetitionId, nEpreuveId, sCompetitionLib, sEpreuveLib));
}

QString getCurrentChampionnatTourWithEpreuve(int nTour, const QString &sCompetition, const QString &sEpreuve)
{
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const auto enGroupes = kindParametres(kind).serieEnGroupes;
    // The label is tested first, so the kind's function is not called without an event; a kind
    // without that function runs nothing in groups.
    const bool bGroupes = !sEpreuve.isEmpty() && enGroupes && enGroupes(sCompetition, sEpreuve);
    return getChampionnatTourWithEpreuve(nTour, kind, bGroupes);
}

QString competitionNombreTourToStr(int nModeTour, int nNbQualifiesDemi, int nNbQualifiesFinale,
                                   const QString &sCompetition, const QString &sEpreuve)
{
    const auto part = [](const QString &sLabel, int n) {
        return n != 0 ? sLabel + QStringLiteral(" [") + QString::number(n) + QLatin1Char(']') : sLabel;
    };
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const bool bFinalesAetB = kindParametres(kind).finalesAetB;
    // With finals A and B the event plays no part in the name of the first round.
    QString s = bFinalesAetB ? getCurrentChampionnatTour(COMMON_TOUR_SERIE)
                             : getCurrentChampionnatTourWithEpreuve(COMMON_TOUR_SERIE, sCompetition, sEpreuve);
    // Mode 2 adds both parts and mode 1 the last one only. With finals A and B, nNbQualifiesDemi
    // is the number shown for final B.
    if (nModeTour == 2)
        s += part(bFinalesAetB ? QStringLiteral(" + Finale B ") : QStringLiteral(" + Demi-F "), nNbQualifiesDemi);
    if (nModeTour > 0)
        s += part(bFinalesAetB ? QStringLiteral(" + Finale A ") : QStringLiteral(" + Finale "), nNbQualifiesFinale);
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
