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

namespace {

void appendPadRight(QString &key, QStringView s, int nWidth, QChar c)
{
    key += s;
    for (qsizetype n = s.size(); n < nWidth; ++n)
        key += c;
}

// The padded parts both sort keys share, written into the key in place: every
// entry's keys are made on each calculation. Association and event first...
QString &appendIdentifiantFin(QString &key, const TRgAthleIndoorResultatParticipant &p)
{
    appendPadRight(key, p.participant.association.numec, 20, QLatin1Char('0'));
    appendPadRight(key, QString::number(p.competition.epreuve.id), 10, QLatin1Char('0'));
    return key;
}

// ... name and student last.
void appendIdentifiantEleve(QString &key, const TRgAthleIndoorResultatParticipant &p)
{
    appendPadRight(key, p.participant.nom, 20, QLatin1Char(' '));
    appendPadRight(key, p.participant.numec, 20, QLatin1Char('0'));
}

} // namespace

QString TRgAthleIndoorResultatParticipant::getIdentifiantChallenge() const
{
    const int nPerformance = tours.challenge.performance;
    // no performance sorts last whichever way the event sorts
    const QString sPerformance =
        nPerformance <= 0
            ? QStringLiteral("99999999")
            : athleSortPerformance(nPerformance,
                                   athleChallengeEpreuveDescendante(competition.epreuve.libelle) ? esc_Desc : esc_Asc);
    QString key;
    key.reserve(96);
    key += athleSortInt(9999 - tours.challenge.points, 4);
    appendIdentifiantFin(key, *this) += sPerformance;
    appendIdentifiantEleve(key, *this);
    return key;
}

QString TRgAthleIndoorResultatParticipant::getIdentifiantFinale() const
{
    const recAthleIndoorResultatParticipantTourValues &f = tours.finale;
    QString key;
    key.reserve(112);
    key += athleSortPerformance(f.performance,
                                TRgAthleIndoorTableCotations::getSortCotationEpreuve(competition.epreuve.libelle));
    key += athleSortInt(f.exaequo_priorite, 3);
    key += athleSortInt(f.points, 10);
    key += athleSortInt(9999 - f.points, 4);
    appendIdentifiantFin(key, *this);
    appendIdentifiantEleve(key, *this);
    return key;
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
