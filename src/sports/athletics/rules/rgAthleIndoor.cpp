/*
 * Classifies indoor and indoor triathlon events from their group and event labels, and derives
 * from that how a performance is measured, displayed, placed and sorted. The indoor rules rest on
 * the five numbered groups and mostly compare whole event names; the triathlon rules rest on group
 * words and look for a word inside the event name. Group lookups come as find functions, which
 * return no value for an unknown group, and as throwing ones built on the same tests. Stored
 * semi-final and final results are checked and deleted through the shared result functions, and
 * the points of a state follow the outdoor rule.
 */
#include "sports/athletics/rules/rgAthleIndoor.h"

#include "core/aChampionnats.h"
#include "core/aResultats.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

#include <stdexcept>

namespace {

// Looks for a text anywhere in the cleaned label, so "50M" is also found in "50M HAIES" and in
// "150M". The texts must be written as cleanStringToToken returns them. One match is enough.
bool tokenContains(const QString &sLabel, std::initializer_list<const char *> texts)
{
    const QString t = cleanStringToToken(sLabel);
    for (const char *s : texts)
        if (t.contains(QLatin1String(s)))
            return true;
    return false;
}

bool isIndoorRun(enumAthleIndoorGroupe g)
{
    return g == aig_Groupe_1 || g == aig_Groupe_2 || g == aig_Groupe_3;
}

// The default covers the three running groups. A group added to the enum would be timed unless it
// gets its own case.
enumTypePerformance typePerformanceOf(enumAthleIndoorGroupe g)
{
    switch (g) {
    case aig_Groupe_4:
        return tp_Saut;
    case aig_Groupe_5:
        return tp_Lancer;
    default:
        return tp_Chrono;
    }
}

QString formatPerformanceOf(int nValue, enumAthleIndoorGroupe g)
{
    if (isIndoorRun(g))
        return convertIntegerToDisplayChrono(nValue, emc_Screen);
    // Jumps and throws share the same display of a length.
    return convertIntegerToDisplayHauteur(nValue, emc_Screen);
}

} // namespace

std::optional<enumAthleIndoorGroupe> findAthleIndoorGroupe(const QString &sGroupe)
{
    // The position in this array becomes the enum value, so the order must follow the enum. The
    // whole text is compared, so "GROUPE I" does not match "GROUPE II". Upper case and outer
    // spaces do not matter, but inner spacing does.
    static const char *const groupes[] = {"GROUPE I", "GROUPE II", "GROUPE III", "GROUPE IV", "GROUPE V"};
    const QString g = sGroupe.toUpper().trimmed();
    for (int i = 0; i < 5; ++i)
        if (g == QLatin1String(groupes[i]))
            return enumAthleIndoorGroupe(i);
    return std::nullopt;
}

// For callers that cannot go on without a group; findAthleIndoorGroupe is the variant that does
// not throw.
enumAthleIndoorGroupe athleIndoorGroupeStrToEnum(const QString &sGroupe)
{
    if (const auto g = findAthleIndoorGroupe(sGroupe))
        return *g;
    throw std::runtime_error(athleIndoorGroupeInconnu(sGroupe).toStdString());
}

// Kept apart from the throw so that a caller of the find variant can report the same text. The
// label is quoted as received, before trimming and upper case.
QString athleIndoorGroupeInconnu(const QString &sGroupe)
{
    return QStringLiteral("Message d'erreur : athleIndoorGroupeStrToEnum Groupe inconnu \"") + sGroupe +
           QLatin1Char('"');
}

eAthleIndoorChallenge athleIndoorGroupeStrToChallengeEnum(const QString &sGroupe)
{
    switch (athleIndoorGroupeStrToEnum(sGroupe)) {
    case aig_Groupe_4:
        return aic_Sauts;
    case aig_Groupe_5:
        return aic_Lancers;
    default:
        return aic_Courses;
    }
}

QString athleIndoorChallengeEnumToStr(eAthleIndoorChallenge eChallenge)
{
    switch (eChallenge) {
    case aic_Sauts:
        return QStringLiteral("SAUTS");
    case aic_Lancers:
        return QStringLiteral("LANCERS");
    case aic_Courses:
        break;
    }
    return QStringLiteral("COURSES");
}

QString athleIndoorIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder)
{
    // The leading digit puts entries without a performance last in an ascending text sort. Without
    // it, a performance of 0 could come before the real times when the order is ascending. The
    // priority comes at the end and separates equal performances.
    return QLatin1String(nPerformance > 0 ? "0" : "1") + athleSortPerformance(nPerformance, sortOrder) +
           athleSortInt(nPriorite, 4);
}

// ---------------------------------------------------------------- indoor athletics

bool TRgAthleIndoor::is_Epreuve(const QString &sEpreuve, const QString &sToken)
{
    // Only the label is cleaned: sToken must already be in cleaned form. The comparison takes the
    // whole name, so a token "POIDS CJG" is not POIDS.
    return cleanStringToToken(sEpreuve) == sToken;
}

bool TRgAthleIndoor::is_Hauteur(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("HAUTEUR"));
}
bool TRgAthleIndoor::is_Perche(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("PERCHE"));
}
bool TRgAthleIndoor::is_Poids(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("POIDS"));
}
bool TRgAthleIndoor::is_TripleSaut(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("TRIPLE SAUT"));
}
bool TRgAthleIndoor::is_Longueur(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("LONGUEUR"));
}
bool TRgAthleIndoor::is_1000M(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("1000M"));
}
bool TRgAthleIndoor::is_200M(const QString &sEpreuve)
{
    return is_Epreuve(sEpreuve, QStringLiteral("200M"));
}
bool TRgAthleIndoor::is_50M_or_60M(const QString &sEpreuve)
{
    // Unlike the neighbouring tests this one accepts a part of the name, so the hurdles over these
    // distances match as well.
    return tokenContains(sEpreuve, {"50M", "60M"});
}
bool TRgAthleIndoor::is_50M_or_60M_Haies(const QString &sEpreuve)
{
    // Only the word is tested, not the distance.
    return tokenContains(sEpreuve, {"HAIES"});
}
bool TRgAthleIndoor::isCJG(const QString &sCompetition)
{
    return tokenContains(sCompetition, {"CJG"});
}

bool TRgAthleIndoor::isEpreuveSerieEtCouloir(const QString &sEpreuve)
{
    // Defined by exclusion: a name that is none of the five field events, even an unknown or empty
    // one, is treated as a run in heats and lanes.
    return !(is_Hauteur(sEpreuve) || is_Perche(sEpreuve) || is_Poids(sEpreuve) || is_TripleSaut(sEpreuve) ||
             is_Longueur(sEpreuve));
}

bool TRgAthleIndoor::isEpreuveCourses(const QString &sEpreuve)
{
    // Every run is placed in heats and lanes, so both questions have one answer. The sort order of
    // the indoor points tables falls back on it.
    return isEpreuveSerieEtCouloir(sEpreuve);
}

enumAthleIndoorEpreuve TRgAthleIndoor::getEpreuve(const QString &sEpreuve)
{
    if (is_Perche(sEpreuve))
        return aie_Perche;
    if (is_Hauteur(sEpreuve))
        return aie_Hauteur;
    // Only the two events with a rising bar are told apart; the rest share one value.
    return aie_Autre;
}

int TRgAthleIndoor::getNombreTourDefault(const QString &sEpreuve)
{
    // the first test that holds decides
    if (is_Hauteur(sEpreuve) || is_Perche(sEpreuve))
        return 0;
    if (is_Poids(sEpreuve) || is_TripleSaut(sEpreuve) || is_Longueur(sEpreuve))
        return 1;
    if (is_1000M(sEpreuve))
        return 0;
    if (is_200M(sEpreuve))
        return 1;
    // Reached by the hurdles too, since the distance is found inside the name: "50M HAIES" gets 2
    // like "50M".
    if (is_50M_or_60M(sEpreuve))
        return 2;
    return 0;
}

enumTypePerformance TRgAthleIndoor::getTypePerformance(const QString &sGroupe)
{
    // Throws for an unknown group, as do formatPerformance, isGroupeSerieEtCouloir and
    // getModePlacement.
    return typePerformanceOf(athleIndoorGroupeStrToEnum(sGroupe));
}

QString TRgAthleIndoor::formatPerformance(int nValue, const QString &sGroupe)
{
    return formatPerformanceOf(nValue, athleIndoorGroupeStrToEnum(sGroupe));
}

bool TRgAthleIndoor::isGroupeSerieEtCouloir(const QString &sGroupe)
{
    return isIndoorRun(athleIndoorGroupeStrToEnum(sGroupe));
}

// This and the next two functions answer like their throwing counterparts through the same
// helpers, but return no value for an unknown group. A change of rule belongs in the helper, so
// that both variants follow.
std::optional<enumTypePerformance> TRgAthleIndoor::findTypePerformance(const QString &sGroupe)
{
    const auto g = findAthleIndoorGroupe(sGroupe);
    return g ? std::optional(typePerformanceOf(*g)) : std::nullopt;
}

std::optional<QString> TRgAthleIndoor::findFormatPerformance(int nValue, const QString &sGroupe)
{
    const auto g = findAthleIndoorGroupe(sGroupe);
    return g ? std::optional(formatPerformanceOf(nValue, *g)) : std::nullopt;
}

std::optional<bool> TRgAthleIndoor::findGroupeSerieEtCouloir(const QString &sGroupe)
{
    const auto g = findAthleIndoorGroupe(sGroupe);
    return g ? std::optional(isIndoorRun(*g)) : std::nullopt;
}

enumModePlacement TRgAthleIndoor::getModePlacement(const QString &sGroupe)
{
    return isGroupeSerieEtCouloir(sGroupe) ? mp_SerieEtCouloir : mp_SerieEtPassage;
}

QString TRgAthleIndoor::getIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder)
{
    return athleIndoorIdentifiantSort(nPerformance, nPriorite, sortOrder);
}

// Reduces the event to one word, COURSE, SAUT or LANCER, and looks up the sub-championship with
// it. The word stays empty when no test matches. The championship is the global
// igCurrentChampionnat, which must be loaded before the call.
recSousChampionnat TRgAthleIndoor::getSousChampionnat(const QString &sEpreuve)
{
    QString sMot;
    // Hurdles are recognised here through their distance, since HAIES is not tested.
    if (is_1000M(sEpreuve) || is_200M(sEpreuve) || is_50M_or_60M(sEpreuve))
        sMot = QStringLiteral("COURSE");
    else if (is_Perche(sEpreuve) || is_TripleSaut(sEpreuve) || is_Hauteur(sEpreuve) || is_Longueur(sEpreuve))
        sMot = QStringLiteral("SAUT");
    else if (is_Poids(sEpreuve))
        sMot = QStringLiteral("LANCER");
    return getSousChampionnatStructure(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                       sMot);
}

bool TRgAthleIndoor::existResultatsForDemiFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    // The single competition is wrapped in a list because the shared function takes several, as
    // the championship-wide check below needs.
    return existResultatsValeurs(
        sStructureNumec, {nCompetitionId}, nEpreuveId,
        {TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE});
}

bool TRgAthleIndoor::existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return existResultatsValeurs(
        sStructureNumec, {nCompetitionId}, nEpreuveId,
        {TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE});
}

bool TRgAthleIndoor::existChampionnatResultatsForDemiOrFinale(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<int> competitions;
    // The identifiers arrive as one comma-separated text. Empty parts are skipped, as toInt would
    // turn each into competition 0.
    for (const QString &id :
         getCompetitionIds(sStructureNumec, nChampionnatId).split(QLatin1Char(','), Qt::SkipEmptyParts))
        competitions << id.trimmed().toInt();
    // No event is given to this function, so 0 takes the place of the event identifier, and the
    // codes of both rounds are asked in one call.
    return existResultatsValeurs(
        sStructureNumec, competitions, 0,
        {TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE,
         TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE});
}

void TRgAthleIndoor::clearFullResultats_Demi(const QString &sEleveNumec, const QString &sStructureNumec, int nEpreuveId,
                                             int nCompetitionId, TSqlBatch *batch)
{
    // The event comes before the competition in this function's parameters but after it in
    // athleDeleteResultats. Both are int, so the compiler would not notice a swap. The tie code of
    // the round is passed in the list, apart from the performance and lane codes.
    athleDeleteResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId,
                         TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR,
                         {TYPE_RESULTAT_COMMON_EXAEQUO_DEMI}, batch);
}

void TRgAthleIndoor::clearFullResultats_Finale(const QString &sEleveNumec, const QString &sStructureNumec,
                                               int nEpreuveId, int nCompetitionId, TSqlBatch *batch)
{
    // Same change of parameter order as for the semi-final, with the codes of the final and its
    // own tie code.
    athleDeleteResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId,
                         TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_COULOIR,
                         {TYPE_RESULTAT_COMMON_EXAEQUO_FINALE}, batch);
}

bool TRgAthleIndoor::estQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                                         int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale)
{
    // The rule is shared with other athletics code, so a change there also changes indoor
    // qualification.
    return athleEstQualifiePourTour(serie, demi, nNbQualifiesDemi, nModeTour, nTour, nNbQualifiesFinale);
}

// ---------------------------------------------------------------- indoor triathlon

bool TRgAthleIndoorTriathlon::is_1000M(const QString &sEpreuve)
{
    // Finds the distance inside the name, where TRgAthleIndoor::is_1000M wants the whole name to
    // match. The other event tests of this class work the same way.
    return tokenContains(sEpreuve, {"1000M"});
}
bool TRgAthleIndoorTriathlon::is_200M(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"200M"});
}
bool TRgAthleIndoorTriathlon::is_50M(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"50M"});
}
bool TRgAthleIndoorTriathlon::is_50M_Haies(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"HAIES"});
}
bool TRgAthleIndoorTriathlon::is_Longueur(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"LONGUEUR"});
}
bool TRgAthleIndoorTriathlon::is_TripleSaut(const QString &sEpreuve)
{
    // The first word is enough, so the rest of the name may vary.
    return tokenContains(sEpreuve, {"TRIPLE"});
}
bool TRgAthleIndoorTriathlon::isLancer(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"POIDS"});
}

bool TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(const QString &sEpreuve)
{
    return tokenContains(sEpreuve, {"HAUTEUR", "PERCHE"});
}

bool TRgAthleIndoorTriathlon::isSaut(const QString &sEpreuve)
{
    // Includes the height and the pole vault, so a caller that treats those two apart must test
    // is_Hauteur_ou_Perche first.
    return tokenContains(sEpreuve, {"HAUTEUR", "PERCHE", "LONGUEUR", "TRIPLE"});
}

bool TRgAthleIndoorTriathlon::isCourse(const QString &sEpreuve)
{
    // 1000M needs its own entry because "1000M" does not contain "100M". Hurdles match through
    // their distance.
    return tokenContains(sEpreuve, {"50M", "60M", "100M", "200M", "1000M"});
}

bool TRgAthleIndoorTriathlon::isGarcon(const QString &sCompetition)
{
    return tokenContains(sCompetition, {"CJG"});
}

bool TRgAthleIndoorTriathlon::isGroupeCourses(const QString &sGroupe)
{
    // Case is ignored but spaces are not trimmed, unlike in findAthleIndoorGroupe. A label with an
    // outer space is therefore not a running group.
    const QString g = sGroupe.toUpper();
    return g == QLatin1String("COURSES") || g == QLatin1String("COURSES SALLE");
}

bool TRgAthleIndoorTriathlon::isGroupeSerieEtCouloir(const QString &sGroupe)
{
    return isGroupeCourses(sGroupe);
}

enumTypePerformance TRgAthleIndoorTriathlon::getTypePerformance(const QString &sGroupe)
{
    if (isGroupeCourses(sGroupe))
        return tp_Chrono;
    // What is neither a running group nor SAUTS counts as a throw, including an unknown or empty
    // label.
    return sGroupe.toUpper() == QLatin1String("SAUTS") ? tp_Saut : tp_Lancer;
}

enumModePlacement TRgAthleIndoorTriathlon::getModePlacement(const QString &sGroupe)
{
    return isGroupeCourses(sGroupe) ? mp_SerieEtCouloir : mp_SerieEtPassage;
}

QString TRgAthleIndoorTriathlon::formatPerformance(int nValue, const QString &sGroupe)
{
    return convertIntegerToDisplayGroup(nValue, emc_Screen, sGroupe);
}

// The group type decides first and the event name matters only for runs. No value is returned for
// a running group whose event holds none of the words tested, for example 60M.
std::optional<enumAthleIndoorTriathlonGroupe> TRgAthleIndoorTriathlon::findGroupe(const QString &sGroupe,
                                                                                  const QString &sEpreuve)
{
    const enumTypePerformance type = getTypePerformance(sGroupe);
    // Throws are group 4 and jumps group 5 here, whereas in typePerformanceOf the indoor group 4
    // is the jumps and 5 the throws. The numbers cannot be carried from one enum to the other.
    if (type == tp_Lancer)
        return aitg_Groupe_4;
    if (type == tp_Saut)
        return aitg_Groupe_5;
    if (is_1000M(sEpreuve) || is_200M(sEpreuve))
        return aitg_Groupe_3;
    // Must come before the 50M test: "50M HAIES" contains both words and would otherwise fall into
    // group 1.
    if (is_50M_Haies(sEpreuve))
        return aitg_Groupe_2;
    if (is_50M(sEpreuve))
        return aitg_Groupe_1;
    return std::nullopt;
}

enumAthleIndoorTriathlonGroupe TRgAthleIndoorTriathlon::getGroupe(const QString &sGroupe, const QString &sEpreuve)
{
    // Throws only where findGroupe has no value, so an unknown group label does not throw: it was
    // already taken as a throwing event.
    if (const auto g = findGroupe(sGroupe, sEpreuve))
        return *g;
    throw std::runtime_error(groupeInconnu().toStdString());
}

QString TRgAthleIndoorTriathlon::groupeInconnu()
{
    return QStringLiteral("TRgAthleIndoorTriathlon.getGroupe : impossible de déterminer le groupe !");
}

QString TRgAthleIndoorTriathlon::getIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder)
{
    return athleIndoorIdentifiantSort(nPerformance, nPriorite, sortOrder);
}

TMarque athleIndoorTriathlonMarque(const QString &sEpreuve)
{
    // Tested before isSaut, which also accepts HAUTEUR and PERCHE and would give them nm_Distance.
    if (TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(sEpreuve))
        return {nm_Hauteur, false};
    if (TRgAthleIndoorTriathlon::isSaut(sEpreuve) || TRgAthleIndoorTriathlon::isLancer(sEpreuve))
        return {nm_Distance, false};
    // The fallback for all other names. The true flag is the manual timing correction, which only
    // timed events carry.
    return {nm_Temps, true};
}

bool athleIndoorTriathlonIsPerformanceElectrique(const QString &sEpreuve)
{
    // True for the timed events, because they are the only ones given the correction flag. The
    // triathlon tables use it to sort ascending when they have no order of their own.
    return athleIndoorTriathlonMarque(sEpreuve).correctionManuelle;
}

int athleIndoorTriathlonPerformanceElectrique(int nPerfParticipant, const QString &sEpreuve, const QString &sTypeMesure)
{
    // The event name chooses the mark, and the mark then does the conversion from the measuring
    // method.
    return athleIndoorTriathlonMarque(sEpreuve).electrique(nPerfParticipant, sTypeMesure);
}

int athleIndoor_getPoints(int nEtat, int nPoints)
{
    return athlePleinAir_getPoints(nEtat, nPoints); // the same rule as outdoors
}

int athleIndoorTriathlon_getPoints(int nEtat, int nPoints)
{
    return athlePleinAir_getPoints(nEtat, nPoints);
}

QString athleClassementCommun(const QString &sCategories)
{
    QStringList categories = sCategories.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Trimming has to come before the duplicates are removed, otherwise "A" and " A" would count
    // as two categories.
    for (QString &c : categories)
        c = c.trimmed();
    categories.removeDuplicates();
    // A common ranking needs two different categories: "A, B,A" gives "classement commun A, B",
    // while "A,A" gives an empty text.
    if (categories.size() < 2)
        return {};
    return QStringLiteral("classement commun ") + categories.join(QStringLiteral(", "));
}
