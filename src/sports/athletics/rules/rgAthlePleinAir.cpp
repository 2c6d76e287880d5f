/*
 * Holds the rules of outdoor athletics, along with a few helpers for result deletion, sort keys
 * and round qualification that are not tied to its events. Labels are first cleaned and matched to
 * a group or an event; placement mode, performance type, display, hand-timing correction and sort
 * direction then follow from that value. The find methods return none for an unknown label, while
 * the get methods and whatever relies on them raise an error. Rounds are governed by a mode number
 * and by the results stored for the series, semi-final and final. Apart from constant tables the
 * code keeps no state of its own, but canOpenTour reads the current championship.
 */
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include "core/aResultats.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"

#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include <stdexcept>

namespace {

// Marked noreturn so that functions with a return value can end on this call.
[[noreturn]] void raiseError(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A text found anywhere in the token is enough, unlike the equality tests used for groups and
// events.
bool isTokenIn(const QString &token, std::initializer_list<const char *> texts)
{
    for (const char *t : texts)
        if (token.contains(QLatin1String(t)))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- shared by the athletics kinds

void athleDeleteResultats(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                          int nEpreuveId, int nTypeMin, int nTypeMax, std::initializer_list<int> flags,
                          TSqlBatch *batch)
{
    // With a batch the deletion joins the caller's pending work; without one it goes through the
    // overload that needs none. The type range and the separate flag codes travel in the same call
    // either way.
    if (batch)
        deleteResultatIntervalleEtCodes(*batch, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeMin,
                                        nTypeMax, QVector<int>(flags));
    else
        deleteResultatIntervalleEtCodes(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeMin, nTypeMax,
                                        QVector<int>(flags));
}

QString athleVentLu(const QString &sAnemometrie)
{
    const QString vent = sAnemometrie.trimmed();
    // The wind counts as unread when it is an empty value or the text form of EMPTY_INT_ID, and
    // the result is then an empty string.
    if (isEmptyValue(vent) || vent == QString::number(EMPTY_INT_ID))
        return {};
    return vent;
}

QString athleSortInt(int n, int nWidth)
{
    QString s;
    athleAppendSortInt(s, n, nWidth);
    return s;
}

// A negative number is written as zero, so 42 on width 4 gives "0042" and -5 gives "0000". A
// number wider than nWidth stays whole and shifts what follows, so keys compare correctly only
// while values fit their width.
void athleAppendSortInt(QString &key, int n, int nWidth)
{
    // the digits, padded with zeros on the left, never cut
    char16_t digits[10];
    // Ten digits are enough for the largest int, 2147483647. The nb == 0 test forces one pass, so
    // that zero still gives a digit.
    int nb = 0;
    for (unsigned v = unsigned(std::max(n, 0)); nb == 0 || v > 0; v /= 10)
        digits[nb++] = char16_t(u'0' + v % 10);
    for (int i = nb; i < nWidth; ++i)
        key += QLatin1Char('0');
    while (nb > 0)
        key += QChar(digits[--nb]);
}

QString athleSortPerformance(int nPerformance, eSortCotations sortOrder)
{
    // Negative marks count as zero before the complement is taken. In descending order 650 becomes
    // "99999349" and 700 becomes "99999299", so the greater mark sorts first.
    const int n = std::max(nPerformance, 0);
    return athleSortInt(sortOrder == esc_Desc ? 99999999 - n : n, 8);
}

// The mode gives the path: 0 has the series only, 1 goes from series to final, 2 goes through the
// semi-final. Each later round is judged on the one just before it in that path.
bool athleEstQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                              int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale)
{
    if (nTour == EMPTY_INT_ID)
        return false;
    // If either quota is unset, no selection applies and every round is open, even one the mode
    // does not have; this is settled before the mode is read.
    if (nNbQualifiesDemi <= 0 || nNbQualifiesFinale <= 0)
        return true;
    // the previous round: no state, a performance, a place within the qualifiers
    const auto qualifie = [](const recInscriptionTourValues &v, int nNbQualifies) {
        // The quota is inclusive: with 8 qualifiers, place 8 goes through and place 9 does not. A
        // state or a missing performance excludes the participant whatever the place.
        return v.etat == 0 && v.performance > 0 && v.place <= nNbQualifies;
    };
    switch (nModeTour) {
    case 0:
        return nTour == COMMON_TOUR_SERIE;
    case 1:
        if (nTour == COMMON_TOUR_SERIE)
            return true;
        // With no semi-final in this mode, the final draws straight from the series and uses the
        // final's quota.
        if (nTour == COMMON_TOUR_FINALE)
            return qualifie(serie, nNbQualifiesFinale);
        return false;
    case 2:
        if (nTour == COMMON_TOUR_SERIE)
            return true;
        if (nTour == COMMON_TOUR_DEMI)
            return qualifie(serie, nNbQualifiesDemi);
        // Only the semi-final counts here; a good series place does not open the final by itself.
        if (nTour == COMMON_TOUR_FINALE)
            return qualifie(demi, nNbQualifiesFinale);
        return false;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- classification

std::optional<enumAthlePleinAirGroupe> TRgAthlePleinAir::findGroupe(const QString &sGroupe)
{
    // The cleaned label must match in full, so "SAUTS" is recognised but a longer label containing
    // it is not.
    const QString t = cleanStringToToken(sGroupe);
    if (t == QLatin1String("SAUTS"))
        return apag_Sauts;
    if (t == QLatin1String("LANCERS"))
        return apag_Lancers;
    if (t == QLatin1String("VITESSE"))
        return apag_Vitesse;
    if (t == QLatin1String("HAIES"))
        return apag_Haies;
    if (t == QLatin1String("DISTANCE"))
        return apag_Distance;
    if (t == QLatin1String("RELAIS"))
        return apag_Relais;
    return std::nullopt;
}

QString TRgAthlePleinAir::groupeInconnu(const QString &sGroupe)
{
    return QStringLiteral("Le groupe d'épreuves « %1 » n'est pas un groupe de l'athlétisme de plein air : les noms "
                          "attendus sont SAUTS, LANCERS, VITESSE, HAIES, DISTANCE et RELAIS.")
        .arg(sGroupe);
}

// Use this where an unknown group must stop the work; findGroupe is the one to call when the label
// may belong elsewhere.
enumAthlePleinAirGroupe TRgAthlePleinAir::getGroupe(const QString &sGroupe)
{
    if (const std::optional<enumAthlePleinAirGroupe> g = findGroupe(sGroupe))
        return *g;
    raiseError(groupeInconnu(sGroupe));
}

std::optional<enumAthlePleinAirEpreuve> TRgAthlePleinAir::findEpreuve(const QString &sCompetition,
                                                                      const QString &sEpreuve)
{
    // Rows are compared for equality, so their order does not matter and "50M" cannot catch "50M
    // HAIES". Several labels may lead to the same event, as the relays do.
    static const struct {
        const char *token;
        enumAthlePleinAirEpreuve epreuve;
    } table[] = {
        {"50M", apae_50m},
        {"80M", apae_80m},
        {"100M", apae_100m},
        {"120M", apae_120m},
        {"200M", apae_200m},
        {"400M", apae_400m},
        {"800M", apae_800m},
        {"1000M", apae_1000m},
        {"2000M", apae_2000m},
        {"3000M", apae_3000m},
        {"50M HAIES", apae_50mh},
        {"80M HAIES", apae_80mh},
        {"100M HAIES", apae_100mh},
        {"110M HAIES", apae_110mh},
        {"200M HAIES", apae_200mh},
        {"400M HAIES", apae_400mh},
        {"LONGUEUR", apae_longueur},
        {"HAUTEUR", apae_hauteur},
        {"TRIPLE SAUT", apae_triplesaut},
        {"PERCHE", apae_perche},
        {"POIDS", apae_poids},
        {"JAVELOT", apae_javelot},
        {"DISQUE", apae_disque},
        {"MARTEAU", apae_marteau},
        {"4X60M NON MIXTE", apae_relai},
        {"4X100M", apae_relai},
        {"4X60M MIXTE", apae_relai_mixte},
        {"4X400M", apae_relai_mixte},
        {"MEDLEY", apae_relai_mixte},
    };
    const QString t = cleanStringToToken(sEpreuve);
    for (const auto &row : table)
        if (t == QLatin1String(row.token))
            return row.epreuve;
    // The bare "4X60M" label does not say whether the relay is mixed, so the competition's label
    // decides: one containing "BF BG", "MF MG" or "MIXTE" gives the mixed relay, any other the
    // plain one. The competition plays no part for the other labels.
    if (t == QLatin1String("4X60M"))
        return isTokenIn(cleanStringToToken(sCompetition), {"BF BG", "MF MG", "MIXTE"}) ? apae_relai_mixte : apae_relai;
    return std::nullopt;
}

enumAthlePleinAirEpreuve TRgAthlePleinAir::getEpreuve(const QString &sCompetition, const QString &sEpreuve)
{
    if (const auto e = findEpreuve(sCompetition, sEpreuve))
        return *e;
    raiseError(QStringLiteral("Message d'erreur : Epreuve inconnu ") + quoted(sEpreuve) +
               QStringLiteral(" dans la methode ") + quoted(QStringLiteral("TRgAthlePleinAir.getEpreuve")) +
               QStringLiteral(" !"));
}

// An unknown label has already raised in getGroupe, so the default covers just the running groups
// and the relays.
enumModePlacement TRgAthlePleinAir::getModePlacement(const QString &sGroupe)
{
    switch (getGroupe(sGroupe)) {
    case apag_Sauts:
    case apag_Lancers:
        return mp_SerieEtPassage;
    default:
        return mp_SerieEtCouloir;
    }
}

enumTypePerformance TRgAthlePleinAir::getTypePerformance(const QString &sGroupe)
{
    switch (getGroupe(sGroupe)) {
    case apag_Sauts:
        return tp_Saut;
    case apag_Lancers:
        return tp_Lancer;
    // Speed, hurdles, distance and relays all come here and are timed.
    default:
        return tp_Chrono;
    }
}

// Relays are left out on purpose of this test; isGroupeStrCourseOrRelais adds them.
bool TRgAthlePleinAir::isGroupeCourse(enumAthlePleinAirGroupe groupe)
{
    return groupe == apag_Vitesse || groupe == apag_Haies || groupe == apag_Distance;
}

bool TRgAthlePleinAir::isGroupeStrCourseOrRelais(const QString &sGroupe)
{
    const enumAthlePleinAirGroupe g = getGroupe(sGroupe);
    return isGroupeCourse(g) || g == apag_Relais;
}

bool TRgAthlePleinAir::isEpreuveConcours(enumAthlePleinAirEpreuve epreuve)
{
    // This relies on the enum keeping the jumps and throws together, from apae_longueur to
    // apae_marteau. A field event added outside these bounds would be treated as a race.
    return epreuve >= apae_longueur && epreuve <= apae_marteau;
}

// Only the competition's label is looked at: one containing "MEDLEY" in any letter case has no
// second performance.
bool TRgAthlePleinAir::isRelaisWithSecondePerformance(const QString &sCompetition, const QString &sEpreuve)
{
    Q_UNUSED(sEpreuve);
    return !sCompetition.toUpper().contains(QLatin1String("MEDLEY"));
}

bool TRgAthlePleinAir::isEpreuveWithPerformanceElectrique(const QString &sCompetition, const QString &sEpreuve)
{
    return isEpreuveWithPerformanceElectriqueEnum(getEpreuve(sCompetition, sEpreuve));
}

TMarque TRgAthlePleinAir::marque(const QString &sCompetition, const QString &sEpreuve)
{
    return marqueEnum(getEpreuve(sCompetition, sEpreuve));
}

// Takes an int, so a value outside the outdoor events is accepted and gets a plain number instead
// of an error. The second member of the result says whether a hand-timed mark is corrected.
TMarque TRgAthlePleinAir::marqueEnum(int epreuve)
{
    switch (epreuve) {
    // High jump and pole vault are heights, and must be caught before the range test below, which
    // would make them distances.
    case apae_hauteur:
    case apae_perche:
        return {nm_Hauteur, false};
    // These two are times like the other races but take no hand-timing correction, so they are
    // picked out before the general race range.
    case apae_200m:
    case apae_400mh:
        return {nm_Temps, false};
    default:
        if (epreuve >= apae_longueur && epreuve <= apae_marteau)
            return {nm_Distance, false};
        // Flat races and hurdles form one run of enum values; the two relay values are tested by
        // name.
        if ((epreuve >= apae_50m && epreuve <= apae_400mh) || epreuve == apae_relai || epreuve == apae_relai_mixte)
            return {nm_Temps, true};
        return {}; // not an outdoor event: a plain number
    }
}

bool TRgAthlePleinAir::isEpreuveWithPerformanceElectriqueEnum(int epreuve)
{
    // The answer is read from the mark, so the correction rule is written once, in marqueEnum.
    return marqueEnum(epreuve).correctionManuelle;
}

// ---------------------------------------------------------------- performances

QString TRgAthlePleinAir::convertIntegerToDisplay(int nValue, const QString &sCompetition, const QString &sEpreuve)
{
    return convertIntegerToDisplayWithEnum(nValue, getEpreuve(sCompetition, sEpreuve));
}

// Does not raise for an unknown event number, unlike convertIntegerToDisplay, which must first
// recognise the label.
QString TRgAthlePleinAir::convertIntegerToDisplayWithEnum(int nValue, int epreuve)
{
    return marqueEnum(epreuve).texte(nValue);
}

int TRgAthlePleinAir::adjustToPerformanceElectrique(int nValue, const QString &sCompetition, const QString &sTypeMesure,
                                                    const QString &sEpreuve)
{
    // An unset time must stay unset instead of becoming a small positive one. Leaving here also
    // means the event label is not looked up, so an unknown one raises only when there is a time
    // to correct.
    if (nValue <= 0 || sTypeMesure == QLatin1String("METHODE_MESURE_ELECTRIQUE"))
        return nValue;
    return marque(sCompetition, sEpreuve).electrique(nValue, sTypeMesure);
}

// With 12 points, state none keeps 12, an abandon, a disqualification or a non-ranking gives 1,
// and any other state gives 0.
int athlePleinAir_getPoints(int nEtat, int nPoints)
{
    switch (nEtat) {
    case PARTICIPANT_ETAT_NONE:
        return nPoints;
    case PARTICIPANT_ETAT_ABANDON:
    case PARTICIPANT_ETAT_DISQUALIFIE:
    case PARTICIPANT_ETAT_NON_CLASSE:
        return 1;
    default:
        return 0;
    }
}

bool athlePleinAir_getLibelleSerieIsGroupe(const QString &sCompetition, const QString &sEpreuve)
{
    // Jumps and throws are called in groups, races and relays in series; an unknown event raises.
    return TRgAthlePleinAir::isEpreuveConcours(TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve));
}

// ---------------------------------------------------------------- rounds

bool TRgAthlePleinAir::canOpenTour(int nTour, const QString &sStructureNumec, int nEpreuveId, int nCompetitionId)
{
    Q_UNUSED(sStructureNumec);
    // Mode 0 opens the series alone and mode 1 adds the final. Every other mode opens any round,
    // including the semi-final.
    switch (igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId)) {
    case 0:
        return nTour == COMMON_TOUR_SERIE;
    case 1:
        return nTour == COMMON_TOUR_SERIE || nTour == COMMON_TOUR_FINALE;
    default:
        return true;
    }
}

bool TRgAthlePleinAir::estQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                                           int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale)
{
    return athleEstQualifiePourTour(serie, demi, nNbQualifiesDemi, nModeTour, nTour, nNbQualifiesFinale);
}

// An inactive entry is refused whatever the round, and so is a round other than the three known
// ones.
bool TRgAthlePleinAir::isCorrectInscription(bool bActif, const recInscriptionTourValues &serie,
                                            const recInscriptionTourValues &demi,
                                            const recInscriptionTourValues &finale, int nTour, int nNiveau)
{
    if (!bActif)
        return false;
    switch (nTour) {
    case COMMON_TOUR_SERIE:
        // The series keeps two states, one per level: level 1 reads etat, any other level reads
        // etat_2. The later rounds have a single state.
        return (nNiveau == 1 ? serie.etat : serie.etat_2) == 0;
    case COMMON_TOUR_FINALE:
        return finale.etat == 0;
    case COMMON_TOUR_DEMI:
        return demi.etat == 0;
    default:
        return false;
    }
}

// A stored state counts as a result as much as a performance does, so a final where someone only
// abandoned is not considered empty.
bool TRgAthlePleinAir::existResultatsPourLaFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return existResultatsValeurs(
        sStructureNumec, {nCompetitionId}, nEpreuveId,
        {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT});
}

bool TRgAthlePleinAir::existResultatsPourLaDemiFinale(const QString &sStructureNumec, int nCompetitionId,
                                                      int nEpreuveId)
{
    // Looks for the semi-final's own performance and state codes, so results of the other rounds
    // do not count.
    return existResultatsValeurs(
        sStructureNumec, {nCompetitionId}, nEpreuveId,
        {TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_ETAT});
}

void TRgAthlePleinAir::clearFullResultats_Demi(const QString &sEleveNumec, const QString &sStructureNumec,
                                               int nEpreuveId, int nCompetitionId, TSqlBatch *batch)
{
    // The deletion covers the codes from PERFS to PASSAGE, so these constants must remain the two
    // ends of the semi-final's values. The tie and qualification flags are common codes named one
    // by one.
    athleDeleteResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE,
                         {TYPE_RESULTAT_COMMON_EXAEQUO_DEMI, TYPE_RESULTAT_COMMON_QUALIFIE_DEMI}, batch);
}

void TRgAthlePleinAir::clearFullResultats_Finale(const QString &sEleveNumec, const QString &sStructureNumec,
                                                 int nEpreuveId, int nCompetitionId, TSqlBatch *batch)
{
    // Same shape as the semi-final, with the final's range and flags; the two rounds are cleared
    // independently.
    athleDeleteResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PASSAGE,
                         {TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE}, batch);
}

void TRgAthlePleinAir::clearFullResultats_Qualification(const QString &sEleveNumec, const QString &sStructureNumec,
                                                        int nEpreuveId, int nCompetitionId)
{
    // The range ends at PERFS_2, the second performance of the series. No batch is passed, so this
    // deletion cannot join a caller's transaction.
    athleDeleteResultats(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS,
                         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2,
                         {TYPE_RESULTAT_COMMON_EXAEQUO_SERIE, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
}

// ---------------------------------------------------------------- sorting and timetable

QString TRgAthlePleinAir::getIdentifiantSort(int nPerformance, int nPriorite, bool bPrefixe, eSortCotations sortOrder,
                                             int nPoints, int nEtat)
{
    // The second character keeps entries without a performance last: in ascending order their
    // "00000000" would otherwise come first. Without prefix, a time of 1250, priority 1, 12 points
    // and state 0 give "1", "0", "00001250", "0001", "12" and "00", 18 characters in all. Priority
    // separates equal marks, then points, then state.
    return QLatin1String(bPrefixe ? "0" : "1") + QLatin1String(nPerformance > 0 ? "0" : "1") +
           athleSortPerformance(nPerformance, sortOrder) + athleSortInt(nPriorite, 4) + athleSortInt(nPoints, 2) +
           athleSortInt(nEtat, 2);
}

QString TRgAthlePleinAir::getIdentifiantSortEpreuve(int nPerformance, int nPriorite, const QString &sEpreuve,
                                                    const QString &sCompetition, int nPoints, int nEtat)
{
    // The direction depends on the event, so keys from events sorted in opposite directions must
    // not be mixed in one list.
    const bool bDesc = isSortDescendant(sCompetition, sEpreuve);
    return getIdentifiantSort(nPerformance, nPriorite, false, bDesc ? esc_Desc : esc_Asc, nPoints, nEtat);
}

bool TRgAthlePleinAir::isSortDescendant(const QString &sCompetition, const QString &sEpreuve)
{
    const TMarque m = marqueEnum(getEpreuve(sCompetition, sEpreuve));
    // Marks where the smaller is better sort ascending, the others descending. An unknown label
    // has already raised in getEpreuve; the error below is for an event whose mark is only a plain
    // number.
    if (m.nature != nm_Points)
        return !m.plusPetiteMeilleure();
    raiseError(QStringLiteral("Note developpeur : TRgAthlePleinAirCotations.getSortCotation, epreuve ") +
               quoted(sEpreuve) + QStringLiteral(" inconnue !"));
}

bool TRgAthlePleinAir::isGenreCorrectSousChampionnat(const QString &sSousChampionnat, int nNbFilles, int nNbGarcons)
{
    const auto has = [&sSousChampionnat](const char *s) { return sSousChampionnat.contains(QLatin1String(s)); };
    // The paired codes must be tested before the single ones, otherwise "BF BG" would match "BF"
    // and refuse a team with boys. Three girls and two boys are accepted for "BF BG", but one boy
    // is enough to be refused for "BF" alone.
    if (has("BF") && has("BG"))
        return true;
    if (has("MF") && has("MG"))
        return true;
    if (has("BF") || has("MF"))
        return nNbGarcons == 0;
    if (has("BG") || has("MG"))
        return nNbFilles == 0;
    // A name with none of the four codes is refused whatever the team's make-up.
    return false;
}

bool TRgAthlePleinAir::isChallengePourEquipe(eChampionnatSports kind, int nSousChampionnatId,
                                             const QString &sSousChampionnatNom)
{
    // No sub-championship means no team challenge, whatever the kind.
    if (nSousChampionnatId <= 0)
        return false;
    // This kind needs "CRITERIUM" in the sub-championship's name, while cs_AthlePleinAir_BM
    // accepts any name and other kinds are refused.
    if (kind == cs_AthlePleinAir_CJ)
        return containsToken(sSousChampionnatNom, QStringLiteral("CRITERIUM"));
    return kind == cs_AthlePleinAir_BM;
}

bool TRgAthlePleinAir::isRelaisMedley(const QString &sCompetition)
{
    // The medley is recognised by the competition's label, not by the event's.
    return containsToken(sCompetition, QStringLiteral("MEDLEY"));
}
