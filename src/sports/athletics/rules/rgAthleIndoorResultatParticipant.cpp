#include "sports/athletics/rules/rgAthleIndoorResultatParticipant.h"

#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "rules/rgAthleIndoor.h"
#include "rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <array>

bool athleChallengeEpreuveDescendante(const QString &sEpreuve)
{
    static const std::array<QString, 6> descendantes{QStringLiteral("HAUTEUR"),     QStringLiteral("LONGUEUR"),
                                                     QStringLiteral("TRIPLE SAUT"), QStringLiteral("TRIPLE_SAUT"),
                                                     QStringLiteral("PERCHE"),      QStringLiteral("POIDS")};
    const QString t = cleanStringToToken(sEpreuve).trimmed();
    for (const QString &d : descendantes)
        if (t == d)
            return true;
    return false;
}

int athleChallengeBonus(int nEquipeId, int nBonusFlag, bool bAuto)
{
    return getBonusValue(
        igCurrentChampionnat.getChampionnatSport(), nBonusFlag, bAuto,
        [&] {
            return getBonusEquipe(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                  nEquipeId)
                .valeur;
        },
        [] { return igCurrentChampionnat.getParamValeurBonusJuryEquipe(); });
}

QString athleChallengePadRight(const QString &s, int nWidth, QChar c)
{
    return s.size() >= nWidth ? s : s + QString(nWidth - s.size(), c);
}

QString TRgAthleIndoorResultatParticipant::getIdentifiantChallenge() const
{
    const int nPerformance = tours.challenge.performance;
    // no performance sorts last whichever way the event sorts
    const QString sPerformance =
        nPerformance <= 0
            ? QStringLiteral("99999999")
            : athleSortPerformance(nPerformance,
                                   athleChallengeEpreuveDescendante(competition.epreuve.libelle) ? esc_Desc : esc_Asc);
    return athleSortInt(9999 - tours.challenge.points, 4) +
           athleChallengePadRight(participant.association.numec, 20, QLatin1Char('0')) +
           athleChallengePadRight(QString::number(competition.epreuve.id), 10, QLatin1Char('0')) + sPerformance +
           athleChallengePadRight(participant.nom, 20, QLatin1Char(' ')) +
           athleChallengePadRight(participant.numec, 20, QLatin1Char('0'));
}

QString TRgAthleIndoorResultatParticipant::getIdentifiantFinale() const
{
    const recAthleIndoorResultatParticipantTourValues &f = tours.finale;
    return athleSortPerformance(f.performance,
                                TRgAthleIndoorTableCotations::getSortCotationEpreuve(competition.epreuve.libelle)) +
           athleSortInt(f.exaequo_priorite, 3) + athleSortInt(f.points, 10) + athleSortInt(9999 - f.points, 4) +
           athleChallengePadRight(participant.association.numec, 20, QLatin1Char('0')) +
           athleChallengePadRight(QString::number(competition.epreuve.id), 10, QLatin1Char('0')) +
           athleChallengePadRight(participant.nom, 20, QLatin1Char(' ')) +
           athleChallengePadRight(participant.numec, 20, QLatin1Char('0'));
}

recExportTessor
TRgAthleIndoorResultatParticipant::convertTourToExport(const recAthleIndoorResultatParticipantTourValues &tour,
                                                       const QString &sNiveau)
{
    recExportTessor e;
    e.rang = tour.place;
    e.performance = tour.performance;
    e.points = tour.points;
    e.etat = tour.etat;
    e.niveau = sNiveau;
    return e;
}

QString TRgAthleIndoorResultatParticipant::getText() const
{
    const QString sEquipe = participant.equipe.id > 0 ? participant.equipe.nom : QStringLiteral("Aucune");
    return athleChallengePadRight(
        participant.nom + QLatin1Char(' ') + participant.prenom + QStringLiteral(" Equipe : ") + sEquipe +
            QStringLiteral(" [") + QString::number(participant.inscription.identifiant) + QLatin1Char(':') +
            competition.libelle + QLatin1Char('/') + competition.epreuve.libelle + QStringLiteral(" => pts : ") +
            QString::number(tours.challenge.points) + QStringLiteral("] Groupe :") + competition.groupes,
        70, QLatin1Char(' '));
}
