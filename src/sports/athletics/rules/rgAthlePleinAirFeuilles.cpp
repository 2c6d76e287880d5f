/*
 * Decides what an outdoor entry sheet shows, without printing it. The event picks the template,
 * with the categories consulted only for long and triple jumps and throws; the round picks the
 * values, the reference mark and the state; small time helpers turn a stored start into a
 * call-room time. The functions keep no state between calls.
 */
#include "sports/athletics/rules/rgAthlePleinAirFeuilles.h"

#include "model/uInscriptions.h"
#include "rules/rgBaseCotations.h"

namespace {

const QString CATEGORIES_BM = QStringLiteral("BG,MG,BF,MF");
const QString CATEGORIES_CJ = QStringLiteral("CG,JG,CF,JF");

} // namespace

QString athlePleinAirFeuilleModele(enumAthlePleinAirEpreuve epreuve, const QString &sCategories)
{
    const bool vent = epreuve == apae_longueur || epreuve == apae_triplesaut;
    const bool lancer =
        epreuve == apae_poids || epreuve == apae_javelot || epreuve == apae_disque || epreuve == apae_marteau;
    // High jump and pole vault leave before the categories are read, so one template serves them
    // in both age groups.
    if (epreuve == apae_hauteur || epreuve == apae_perche)
        return ATHLE_PLEIN_AIR_FEUILLE_PERCHE_HAUTEUR;
    if (!vent && !lancer)
        return ATHLE_PLEIN_AIR_FEUILLE_COURSES;
    // BM is tested first: a list matching both groups gets the BM sheet.
    if (baseCotationContainsCategory(sCategories, CATEGORIES_BM))
        return vent ? ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_BM : ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_BM;
    if (baseCotationContainsCategory(sCategories, CATEGORIES_CJ))
        return vent ? ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_CJ : ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_CJ;
    return {};
}

// The result points into the inscription, which must outlive it. bSecondEssai counts in round 1
// only, where the second attempt takes the first one's performance as its reference.
TAthlePleinAirFeuilleTour athlePleinAirFeuilleTour(const TInscription &inscription, int nTour, bool bSecondEssai)
{
    const auto &t = inscription.data.tours;
    switch (nTour) {
    case 1:
        return bSecondEssai ? TAthlePleinAirFeuilleTour{&t.serie, t.serie.performance, t.serie.etat_2}
                            : TAthlePleinAirFeuilleTour{&t.serie, t.serie.reference, t.serie.etat};
    case 3:
        return {&t.demi, t.serie.performance, t.demi.etat};
    case 2:
        // a final's reference: the semi-final, else the series
        return {&t.finale, t.demi.performance > 0 ? t.demi.performance : t.serie.performance, t.finale.etat};
    default:
        return {};
    }
}

QDateTime athlePleinAirHoraire(const QString &sHoraire)
{
    return QDateTime::fromString(sHoraire.trimmed(), QStringLiteral("yyyyMMddHHmmss"));
}

int athlePleinAirMinutesChambreAppel(int nEpreuve, bool bCourseOuRelais, int nDefautCourses, int nDefautConcours)
{
    // Zero or less means the event sets no time of its own: 0 for a run with defaults 20 and 35
    // gives 20.
    if (nEpreuve >= 1)
        return nEpreuve;
    return bCourseOuRelais ? nDefautCourses : nDefautConcours;
}

QString athlePleinAirHeureChambreAppel(const QDateTime &depart, int nMinutes)
{
    // A 14:30 start with 35 minutes gives 13:55; an invalid start gives an empty text.
    return depart.addSecs(-60LL * nMinutes).toString(QStringLiteral("HH:mm"));
}
