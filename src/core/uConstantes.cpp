/*
 * Gives the texts of participant states, disqualification reasons and rounds, the running order of
 * rounds, and the bonus of a team. What differs between kinds comes from the TKindResultats a
 * sport registers through registerKindResultats(), read back by kindResultats(); the legend takes
 * its list of states from sportOf() instead. Registration has to come before the look-ups, which
 * otherwise get the common answers.
 */
#include "core/uConstantes.h"

#include "core/uKindRegistry.h"
#include "core/uKindTable.h"

#include <QStringList>

QString FGlobalErrorText;

namespace {

// Holds pointers to literals, which live as long as the program, so a QString is built only for
// the text finally chosen.
struct EtatTexts {
    const char16_t *longText;
    const char16_t *shortText;
};

} // namespace

void registerKindResultats(eChampionnatSports kind, const TKindResultats &resultats)
{
    registeredKindValues<TKindResultats>().set(kind, resultats);
}

const TKindResultats &kindResultats(eChampionnatSports kind)
{
    return registeredKindValue<TKindResultats>(kind);
}

QString getParticipantEtatWithDefault(int code, const QString &defaultText, bool bShort, eChampionnatSports kind)
{
    EtatTexts t{nullptr, nullptr};
    switch (code) {
    case PARTICIPANT_ETAT_ABANDON:
        t = {u"Abandon", u"ABD"};
        break;
    case PARTICIPANT_ETAT_DISQUALIFIE:
        t = {u"Disqualifié", u"DSQ"};
        break;
    case PARTICIPANT_ETAT_NON_PARTANT:
        t = {u"Non partant", u"NP"};
        break;
    case PARTICIPANT_ETAT_HORS_CONCOURS:
        t = {u"Hors-concours", u"HC"};
        break;
    case PARTICIPANT_ETAT_ABSENT:
        t = {u"Absent", u"ABS"};
        break;
    case PARTICIPANT_ETAT_DISQUALIFIE_TENUE:
        t = {u"Tenue non règlementaire", u"D-TNR"};
        break;
    case PARTICIPANT_ETAT_FORFAIT:
        t = {u"Forfait", u"FO"};
        break;
    case PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE:
        // The one state whose text depends on the kind; both its forms repeat those of another
        // state, so the text alone does not tell which code was stored.
        t = kindResultats(kind).nonPartant ? EtatTexts{u"Non partant", u"NP"} : EtatTexts{u"Forfait", u"FO"};
        break;
    case PARTICIPANT_ETAT_NON_CLASSE:
        t = {u"Non Classé", u"NC"};
        break;
    default:
        // The default is returned as it is, whatever bShort says; PARTICIPANT_ETAT_NONE ends up
        // here.
        return defaultText;
    }
    return QString::fromUtf16(bShort ? t.shortText : t.longText);
}

QString getParticipantEtat(int code, bool bShort, eChampionnatSports kind)
{
    return getParticipantEtatWithDefault(code, QString(), bShort, kind);
}

QString getParticipantEtats(eChampionnatSports kind)
{
    // The order of this list is the order of the printed legend, here alphabetical by short text:
    // ABD, ABS, DSQ, HC, NP.
    static const std::vector<int> etatsCommuns{PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_ABSENT,
                                               PARTICIPANT_ETAT_DISQUALIFIE, PARTICIPANT_ETAT_HORS_CONCOURS,
                                               PARTICIPANT_ETAT_NON_PARTANT};
    const std::vector<int> &propres = sportOf(kind).etatsLegende;
    QStringList parts;
    for (int code : propres.empty() ? etatsCommuns : propres)
        parts << getParticipantEtat(code, true, kind) + QStringLiteral(" : ") + getParticipantEtat(code, false, kind);
    return parts.join(QStringLiteral(" - "));
}

QString getNatationEtatMotif(int code, bool bShort)
{
    switch (code) {
    case NATATION_ETAT_MOTIF_VIRAGE_INCORRECT:
        return bShort ? QStringLiteral("VI") : QStringLiteral("Virage incorrect");
    case NATATION_ETAT_MOTIF_DEPART_ANTICIPE:
        return bShort ? QStringLiteral("DA") : QStringLiteral("Départ anticipé");
    case NATATION_ETAT_MOTIF_NAGE_INCORRECTE:
        return bShort ? QStringLiteral("NI") : QStringLiteral("Nage incorrecte");
    case NATATION_ETAT_MOTIF_AUTRE:
        return bShort ? QStringLiteral("A") : QStringLiteral("Autre");
    default:
        return {};
    }
}

QString getChampionnatTourWithEpreuve(int tour, eChampionnatSports kind, bool bEpreuveEnGroupes)
{
    const TKindResultats &r = kindResultats(kind);
    // The first name alone decides whether the kind has its own rounds, so names given only for
    // rounds 2 or 3 are ignored. Here a round outside 1 to 3 gives an empty text, while the common
    // names below fall back to the number.
    if (!r.tours[0].isEmpty()) {
        if (tour < 1 || tour > int(r.tours.size()))
            return {};
        return tour == 1 && bEpreuveEnGroupes && !r.serieEnGroupes.isEmpty() ? r.serieEnGroupes
                                                                             : r.tours[size_t(tour - 1)];
    }
    switch (tour) {
    case COMMON_TOUR_SERIE:
        return QStringLiteral("Qualification");
    case COMMON_TOUR_FINALE:
        return QStringLiteral("Finale");
    case COMMON_TOUR_DEMI:
        return QStringLiteral("Demi-finale");
    default:
        return QString::number(tour);
    }
}

QString getChampionnatTour(int tour, eChampionnatSports kind)
{
    return getChampionnatTourWithEpreuve(tour, kind, false);
}

int TourToTourX(int tour)
{
    // The codes do not follow the running order, since the final is 2 and the semi-final 3. Rounds
    // 1, 3, 2 become 0, 1, 2, which can be sorted.
    switch (tour) {
    case COMMON_TOUR_SERIE:
        return 0;
    case COMMON_TOUR_DEMI:
        return 1;
    case COMMON_TOUR_FINALE:
        return 2;
    default:
        return 3;
    }
}

int getBonusValue(eChampionnatSports kind, int nBonusFlag, bool bAuto, const std::function<int()> &equipeBonus,
                  const std::function<int()> &juryBonus)
{
    if (!kindResultats(kind).bonusJury || bAuto || nBonusFlag != JURY_EQUIPE_VALIDE)
        return 0;
    // An empty std::function would throw if called, hence the test. A stored 0 counts as no bonus:
    // with a jury bonus of 10, a stored 5 gives 5 and a stored 0 gives 10.
    const int stored = equipeBonus ? equipeBonus() : 0;
    if (stored != 0)
        return stored;
    return juryBonus ? juryBonus() : 0;
}

QString getBonusValueStr(eChampionnatSports kind, int nBonusFlag, bool bAuto, const std::function<int()> &equipeBonus,
                         const std::function<int()> &juryBonus)
{
    return QString::number(getBonusValue(kind, nBonusFlag, bAuto, equipeBonus, juryBonus));
}
