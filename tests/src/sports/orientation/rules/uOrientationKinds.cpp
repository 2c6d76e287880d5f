#include "sports/orientation/rules/uOrientationKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uKindMenus.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/orientation/rules/uOrientationResultatCodes.h"

void registerOrientationKinds()
{
    // the platform does not know its place in the "sports" field: its identifier is not sent there
    registerSportPlateforme({kf_Orientation, QStringLiteral("Course d'orientation"),
                             QStringLiteral("sport_orientation_id"), PARAM_SPORT_ORIENTATION_ID,
                             SPORTS_ORIENTATION_ID_DEFAULT, SPORTS_ORIENTATION_ID_DEFAULT, 0});
    registerResultatCodes(QStringLiteral("Course d'orientation"), TYPE_RESULTAT_ORIENTATION_PREMIER,
                          TYPE_RESULTAT_ORIENTATION_DERNIER);
    // time, place, state and priority are whole numbers: a satellite file's text under them is refused
    registerResultatFormes(QStringLiteral("Course d'orientation"),
                           {{TYPE_RESULTAT_ORIENTATION_TEMPS, TYPE_RESULTAT_ORIENTATION_PRIORITE, rf_Entier}});
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Orientation,
                  kf_Orientation,
                  QStringLiteral("Course d'orientation"),
                  {},
                  {true, false, false, false, false, false, false},
                  {-1, QStringLiteral("CO"), 0xe65100},
                  {}});
    TChampionnatKindMenus menus;
    registerKindMenus(cs_Orientation, menus);
    // its one round is the race
    TKindResultats resultats;
    resultats.tours = {QStringLiteral("Course"), QString(), QString()};
    registerKindResultats(cs_Orientation, resultats);
    // one race per event: a single round, no qualifying marks
    TKindParametres parametres;
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("Course d'orientation", 0, 0));
    };
    registerKindParametres(cs_Orientation, parametres);
}

namespace {

// At start-up, as every sport's kinds: the common rules and uploads find the kind by its family.
[[maybe_unused]] const bool orientationKindsRegistered = (registerOrientationKinds(), true);

} // namespace
