/*
 * Turns the stored text of a racket match into a record and back, and reaches sets and matches by
 * number instead of by field name. The parser resets the whole match, cuts the text into number,
 * sets and progress, and hands each set item to the set splitter. The writer builds the same
 * layout from the record, so the two must change together. Both use EMPTY_INT_ID for a value that
 * is absent.
 */
#include "sports/racket/rules/uRaquettesInscription.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QStringList>

#include <algorithm>

namespace {

// Empty or non-numeric text gives def, so an unreadable item becomes a missing value and the rest
// of the match is still read.
int toIntOr(const QString &s, int def)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : def;
}

using TSet = recInscriptionRaquetteMatchSetsData;
using TSets = recInscriptionRaquetteMatchSets;
// Entry n - 1 points to field sn: the order must follow the fields, and the length must equal
// COUNT, which the loops below use as their bound.
constexpr TSet TSets::*kSets[] = {&TSets::s1, &TSets::s2, &TSets::s3, &TSets::s4, &TSets::s5,
                                  &TSets::s6, &TSets::s7, &TSets::s8, &TSets::s9};
using TMatch = recInscriptionRaquetteMatch;
using TPoule = recInscriptionRaquettePouleMatchs;
constexpr TMatch TPoule::*kPouleMatchs[] = {&TPoule::m1, &TPoule::m2, &TPoule::m3,
                                            &TPoule::m4, &TPoule::m5, &TPoule::m6};
using TTableau = recInscriptionRaquetteTableauMatchs;
constexpr TMatch TTableau::*kTableauMatchs[] = {&TTableau::m1,  &TTableau::m2,  &TTableau::m3,  &TTableau::m4,
                                                &TTableau::m5,  &TTableau::m6,  &TTableau::m7,  &TTableau::m8,
                                                &TTableau::m9,  &TTableau::m10, &TTableau::m11, &TTableau::m12,
                                                &TTableau::m13, &TTableau::m14, &TTableau::m15};
} // namespace

// n counts from 1 and is not checked, so the caller must keep it within 1 to COUNT; the same holds
// for the other at() methods.
recInscriptionRaquetteMatchSetsData &recInscriptionRaquetteMatchSets::at(int n)
{
    return this->*kSets[n - 1];
}

const recInscriptionRaquetteMatchSetsData &recInscriptionRaquetteMatchSets::at(int n) const
{
    return this->*kSets[n - 1];
}

recInscriptionRaquetteMatch &recInscriptionRaquettePouleMatchs::at(int n)
{
    return this->*kPouleMatchs[n - 1];
}

recInscriptionRaquetteMatch &recInscriptionRaquetteTableauMatchs::at(int n)
{
    return this->*kTableauMatchs[n - 1];
}

const recInscriptionRaquetteMatch &recInscriptionRaquettePouleMatchs::at(int n) const
{
    return this->*kPouleMatchs[n - 1];
}

const recInscriptionRaquetteMatch &recInscriptionRaquetteTableauMatchs::at(int n) const
{
    return this->*kTableauMatchs[n - 1];
}

// ---------------------------------------------------------------- racket match texts

void raquette_SplitSetEtEtat(recInscriptionRaquetteMatchSetsData &set, const QString &sSet)
{
    // The set keeps its values here, so the caller must have emptied it beforehand; the item after
    // a trailing separator takes this exit.
    if (sSet.isEmpty())
        return;
    const QStringList parts = sSet.split(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_ETATS));
    set.points = EMPTY_INT_ID;
    set.etat = EMPTY_INT_ID;
    const int etat = parts.size() == 2 ? toIntOr(parts.at(1), EMPTY_INT_ID) : EMPTY_INT_ID;
    const int points = toIntOr(parts.at(0), EMPTY_INT_ID);
    // A positive state wins over the points: "15!2" keeps only state 2, while "15!0" and "15" both
    // keep 15 points. A negative score leaves both fields empty.
    if (etat > 0)
        set.etat = etat;
    else if (points >= 0)
        set.points = points;
}

void raquette_initRaquettesNumeroEtPointsParSets(recInscriptionRaquetteMatch &match, int nTypeResultat,
                                                 const QString &sMatch, bool bRaquetteEquipe)
{
    match.type_resultat = nTypeResultat;
    match.numero = EMPTY_INT_ID;
    match.points = EMPTY_INT_ID;
    match.avancement = 0;
    // Emptied before any exit, so a record used again keeps nothing of the match it held.
    for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i)
        match.sets.at(i) = {EMPTY_INT_ID, EMPTY_INT_ID};
    if (sMatch.isEmpty() || sMatch == QLatin1String("-9999"))
        return;
    const QStringList pieces = sMatch.split(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_NUMERO));
    match.numero = toIntOr(pieces.at(0), EMPTY_INT_ID);
    // "12:21;15:2" gives number 12, sets of 21 and 15 points and progress 2; "12:2" gives number
    // 12 and progress 2 with no set.
    if (pieces.size() >= 3) {
        const QStringList sets = pieces.at(1).split(QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_SETS));
        // Items beyond the ninth are dropped, since the record has no field for them.
        for (int i = 0; i < std::min<int>(int(sets.size()), recInscriptionRaquetteMatchSets::COUNT); ++i)
            raquette_SplitSetEtEtat(match.sets.at(i + 1), sets.at(i));
        match.avancement = toIntOr(pieces.at(2), 0);
    } else if (pieces.size() == 2) {
        match.avancement = toIntOr(pieces.at(1), 0);
    }
    // A team match carries its score in the first set; if that set holds a state, points stays
    // EMPTY_INT_ID.
    if (bRaquetteEquipe)
        match.points = match.sets.s1.points;
}

QString raquette_MatchToStr(const recInscriptionRaquetteMatch &match, int nNbSets)
{
    int nbSets = std::clamp(nNbSets, 0, int(recInscriptionRaquetteMatchSets::COUNT));
    // Looks from the last set down for one that is filled beyond the requested count: with nNbSets
    // 3 and set 5 scored, five sets are written, set 4 included even if empty, so that positions
    // hold.
    for (int i = recInscriptionRaquetteMatchSets::COUNT; i > nbSets; --i) {
        const recInscriptionRaquetteMatchSetsData &set = match.sets.at(i);
        if (set.points != EMPTY_INT_ID || set.etat != EMPTY_INT_ID) {
            nbSets = i;
            break;
        }
    }
    const QString numero = QString::number(match.numero);
    if (nbSets == 0 && match.avancement == 0)
        return numero;
    QString sets;
    for (int i = 1; i <= nbSets; ++i) {
        const recInscriptionRaquetteMatchSetsData &set = match.sets.at(i);
        // a state stands for the set: the reader drops the points beside it
        sets += QString::number(set.etat > 0 ? EMPTY_INT_ID : set.points) +
                QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_ETATS) + QString::number(set.etat) +
                QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_SETS);
    }
    // Each set ends with a separator, so the reader finds one more, empty item and ignores it.
    // With progress 2 and no set, number 12 gives "12::2".
    return numero + QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_NUMERO) + sets +
           QChar(TYPE_RESULTAT_RAQUETTES_MATCH_SEPARATEUR_NUMERO) + QString::number(match.avancement);
}
