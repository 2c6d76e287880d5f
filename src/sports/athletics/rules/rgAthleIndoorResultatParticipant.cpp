/*
 * Ranks challenge and final entries by turning each one into a text key whose plain ascending
 * comparison gives the order. A key is a run of padded parts, the most decisive first, and a value
 * that must rank high first is written as its complement. The get methods work out the event's
 * sort order and return one key; the append methods take that order from the caller and write into
 * an existing key. Both keys share the association, event, name and student parts, which settle
 * entries equal on the earlier ones. The rest supplies the team bonus, the upload record and a
 * trace line.
 */
#include "sports/athletics/rules/rgAthleIndoorResultatParticipant.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <algorithm>
#include <array>

// The cleaned label must equal an entry, not just contain it, so a label with extra words falls to
// false and its marks sort ascending, like a time.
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
    // Both amounts are handed over as callables, so the stored team bonus is looked up only if
    // getBonusValue asks for it.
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
    // The size test also keeps the pad count from going negative. "AB" on width 5 with '0' gives
    // "AB000".
    return s.size() >= nWidth ? s : s + QString(nWidth - s.size(), c);
}

namespace {

void appendPadRight(QString &key, QStringView s, int nWidth, QChar c)
{
    key += s;
    for (qsizetype n = s.size(); n < nWidth; ++n)
        key += c;
}

// QString::number(n), without a text of its own.
void appendNumber(QString &key, qint64 n)
{
    // Twenty digits hold any unsigned 64-bit value; the sign is added to the key separately.
    char16_t digits[20];
    int nb = 0;
    quint64 v = n < 0 ? quint64(-n) : quint64(n);
    do {
        // Digits come out lowest first and are read back in reverse below; the do loop makes zero
        // yield "0" instead of nothing.
        digits[nb++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    if (n < 0)
        key += QLatin1Char('-');
    while (nb > 0)
        key += QChar(digits[--nb]);
}

// athleSortPerformance, the same way.
void appendSortPerformance(QString &key, int nPerformance, eSortCotations sortOrder)
{
    // For a descending event the complement puts the greater mark first: 300 becomes 99999699,
    // which sorts before 99999749 for 250.
    const int n = std::max(nPerformance, 0);
    athleAppendSortInt(key, sortOrder == esc_Desc ? 99999999 - n : n, 8);
}

// The padded parts both sort keys share, written into the key in place: every
// entry's keys are made on each calculation. Association and event first...
QString &appendIdentifiantFin(QString &key, const TRgAthleIndoorResultatParticipant &p)
{
    appendPadRight(key, p.participant.association.numec, 20, QLatin1Char('0'));
    // The key already holds text, so the width of the id is counted from here and not from the
    // key's start.
    const qsizetype debut = key.size();
    appendNumber(key, p.competition.epreuve.id);
    for (qsizetype n = key.size() - debut; n < 10; ++n)
        key += QLatin1Char('0');
    return key;
}

// ... name and student last.
void appendIdentifiantEleve(QString &key, const TRgAthleIndoorResultatParticipant &p)
{
    // Spaces sort before letters, so "MARTIN" comes before "MARTINEZ"; the numec then separates
    // namesakes.
    appendPadRight(key, p.participant.nom, 20, QLatin1Char(' '));
    appendPadRight(key, p.participant.numec, 20, QLatin1Char('0'));
}

} // namespace

QString TRgAthleIndoorResultatParticipant::getIdentifiantChallenge() const
{
    QString key;
    // The parts add up to 4 + 20 + 10 + 8 + 20 + 20 = 82 characters when no text exceeds its
    // width, so the key normally grows without reallocating.
    key.reserve(96);
    appendIdentifiantChallenge(key, athleChallengeEpreuveDescendante(competition.epreuve.libelle));
    return key;
}

// Points and performance come from the challenge values, but the state is read from the series
// round.
void TRgAthleIndoorResultatParticipant::appendIdentifiantChallenge(QString &key, bool bDescendante,
                                                                   bool bMarqueAvantEtat) const
{
    const int nPerformance = tours.challenge.performance;
    // Fifteen points give "9984" and twelve give "9987", so the higher score sorts first. Points
    // above 9999 all give "0000".
    athleAppendSortInt(key, 9999 - tours.challenge.points, 4);
    // at equal points a mark before a state or none: an abandon is never kept over a finished race, whichever
    // event comes first
    if (bMarqueAvantEtat)
        key += nPerformance <= 0 || tours.serie.etat != 0 ? QLatin1Char('1') : QLatin1Char('0');
    appendIdentifiantFin(key, *this);
    // no performance sorts last whichever way the event sorts
    if (nPerformance <= 0)
        key += QLatin1String("99999999");
    else
        appendSortPerformance(key, nPerformance, bDescendante ? esc_Desc : esc_Asc);
    appendIdentifiantEleve(key, *this);
}

QString TRgAthleIndoorResultatParticipant::getIdentifiantFinale() const
{
    QString key;
    key.reserve(112);
    // The order comes from the points tables here, whereas the challenge key uses the fixed list
    // of athleChallengeEpreuveDescendante.
    appendIdentifiantFinale(key, TRgAthleIndoorTableCotations::getSortCotationEpreuve(competition.epreuve.libelle));
    return key;
}

void TRgAthleIndoorResultatParticipant::appendIdentifiantRangFinale(QString &key, eSortCotations sortOrder) const
{
    const recAthleIndoorResultatParticipantTourValues &f = tours.finale;
    // The order of these parts is the ranking rule: the priority counts only between equal marks,
    // and the points only when the priority is equal too.
    appendSortPerformance(key, f.performance, sortOrder);
    athleAppendSortInt(key, f.exaequo_priorite, 3);
    athleAppendSortInt(key, f.points, 10);
    athleAppendSortInt(key, 9999 - f.points, 4);
}

void TRgAthleIndoorResultatParticipant::appendIdentifiantFinale(QString &key, eSortCotations sortOrder) const
{
    // The ranking part must stay in front, since the parts after it only order entries that share
    // a place.
    appendIdentifiantRangFinale(key, sortOrder);
    appendIdentifiantFin(key, *this);
    appendIdentifiantEleve(key, *this);
}

// The level is the caller's sNiveau; the round's own niveau_performance is not read.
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
