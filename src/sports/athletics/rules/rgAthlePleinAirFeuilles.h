#pragma once
// What the outdoor entry sheets decide without a print: the template of an
// event by its kind and categories, the reference performance of a round,
// and the call-room time before a planned start.

#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <QDateTime>
#include <QString>

struct recInscriptionTourValues;
class TInscription;

inline const QString ATHLE_PLEIN_AIR_FEUILLE_COURSES = QStringLiteral("athle_plein_feuille_performances_courses.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_PERCHE_HAUTEUR =
    QStringLiteral("athle_plein_feuille_performances_perche_hauteur.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_BM =
    QStringLiteral("athle_plein_feuille_performances_saut_lancer_bm.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_BM =
    QStringLiteral("athle_plein_feuille_performances_saut_lancer_vent_bm.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_CJ =
    QStringLiteral("athle_plein_feuille_performances_saut_lancer_cj.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_VENT_CJ =
    QStringLiteral("athle_plein_feuille_performances_saut_lancer_vent_cj.fr3");

// The entry sheet of an event kind for the competition's categories ("BF,BG"...);
// empty for a horizontal jump or a throw whose categories are neither BM nor CJ.
QString athlePleinAirFeuilleModele(enumAthlePleinAirEpreuve epreuve, const QString &sCategories);

// The values, reference and state of an entry in a round (1 series, 3 semi-final, 2 final).
struct TAthlePleinAirFeuilleTour {
    const recInscriptionTourValues *values = nullptr; // null for another round
    int reference = 0;
    int etat = 0;
};
TAthlePleinAirFeuilleTour athlePleinAirFeuilleTour(const TInscription &inscription, int nTour, bool bSecondEssai);

// The planned start ("YYYYMMDDHHmmss"); invalid when the text is not a real date and time.
QDateTime athlePleinAirHoraire(const QString &sHoraire);
// "HH:mm" of the call to the call room, that many minutes before the start.
QString athlePleinAirHeureChambreAppel(const QDateTime &depart, int nMinutes);
// The call-room minutes: the event's own, else the championship's default for runs and relays or for field events.
int athlePleinAirMinutesChambreAppel(int nEpreuve, bool bCourseOuRelais, int nDefautCourses, int nDefautConcours);
