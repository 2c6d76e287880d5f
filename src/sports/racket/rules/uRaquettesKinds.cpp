/*
 * Declares badminton and table tennis to the shared registries, then answers which of their kinds
 * a championship is. Registration runs once during static initialisation, through the constant
 * below the function, and covers the platform sports, the result codes with their value forms, the
 * upgrade step, the four kinds and their tables. The questions that follow keep no state: some
 * compare the championship's family, which takes in individual and team kinds alike, others its
 * exact kind.
 */
#include "sports/racket/rules/uRaquettesKinds.h"

#include "core/aResultats.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/aRaquettesTableau.h"
#include "sports/racket/rules/rgRaquettesKindTables.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <limits>

// The order of the registerKind calls matters, as championships are classified in that order: for
// each sport the team kind comes before the individual one. A new result code needs a name in the
// block and, if it holds a number, a place in one of the rf_Entier ranges; the ranges leave gaps
// where the match texts sit, so a match code must stay outside them.
void registerRaquettesKinds()
{
    // This runs before main, yet the PARAM_ strings are ready: they are inline variables defined
    // in the included header, ahead of the constant that triggers the call, and so are initialised
    // first.
    registerSportPlateforme({kf_Badminton, QStringLiteral("Badminton"), QStringLiteral("sport_badminton_id"),
                             PARAM_SPORT_BADMINTON_ID, SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
                             SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, 9});
    registerSportPlateforme({kf_TennisTable, QStringLiteral("Tennis de table"), QStringLiteral("sport_teniistable_id"),
                             PARAM_SPORT_TENNISTABLE_ID, SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
                             SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, 10});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them, and its days' blocks (a day's codes at
    // + 10000 x (day - 1))
    registerResultatCodes(QStringLiteral("Raquettes"), 200, 299,
                          {{200, QStringLiteral("RAQUETTES_PERF_REF")},
                           {201, QStringLiteral("RAQUETTES_CONSOLANTE")},
                           {205, QStringLiteral("RAQUETTES_POULES_NUMERO")},
                           {206, QStringLiteral("RAQUETTES_POULES_ORDRE")},
                           {211, QStringLiteral("RAQUETTES_POULES_MATCH_1")},
                           {212, QStringLiteral("RAQUETTES_POULES_MATCH_2")},
                           {213, QStringLiteral("RAQUETTES_POULES_MATCH_3")},
                           {214, QStringLiteral("RAQUETTES_POULES_MATCH_4")},
                           {215, QStringLiteral("RAQUETTES_POULES_MATCH_5")},
                           {216, QStringLiteral("RAQUETTES_POULES_MATCH_6")},
                           {217, QStringLiteral("RAQUETTES_POULES_PRIORITE_CLASSEMENT")},
                           {218, QStringLiteral("RAQUETTES_PRETOUR_INDICE")},
                           {219, QStringLiteral("RAQUETTES_PRETOUR_MATCH")},
                           {220, QStringLiteral("RAQUETTES_TABLEAU_INDICE")},
                           {221, QStringLiteral("RAQUETTES_TABLEAU_INDICE_MANUEL")},
                           {225, QStringLiteral("RAQUETTES_TABLEAU_MATCH_1")},
                           {226, QStringLiteral("RAQUETTES_TABLEAU_MATCH_2")},
                           {227, QStringLiteral("RAQUETTES_TABLEAU_MATCH_3")},
                           {228, QStringLiteral("RAQUETTES_TABLEAU_MATCH_4")},
                           {229, QStringLiteral("RAQUETTES_TABLEAU_MATCH_5")},
                           {230, QStringLiteral("RAQUETTES_TABLEAU_MATCH_6")},
                           {231, QStringLiteral("RAQUETTES_TABLEAU_MATCH_7")},
                           {232, QStringLiteral("RAQUETTES_TABLEAU_MATCH_8")},
                           {233, QStringLiteral("RAQUETTES_TABLEAU_MATCH_9")},
                           {234, QStringLiteral("RAQUETTES_TABLEAU_MATCH_10")}});
    // The range is open at the top, so the number of days has no limit here. Pool match 1, code
    // 211 on the first day, becomes 211 + 10000 = 10211 on the second.
    registerResultatCodes(QStringLiteral("Raquettes"), TYPE_RESULTAT_RAQUETTES_BLOC_JOURNEE,
                          std::numeric_limits<int>::max());
    // the matches are texts; every other value a number
    registerResultatFormes(
        QStringLiteral("Raquettes"),
        {{TYPE_RESULTAT_RAQUETTES_PERF_REF, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, rf_Entier},
         {TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, rf_Entier},
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, rf_Entier},
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, TYPE_RESULTAT_RAQUETTES_MAX, rf_Entier}});
    // Passes the predicate itself, so the shared code can ask whether a given code is one of those
    // kept by day.
    registerCodesJournee(TYPE_RESULTAT_RAQUETTES_BLOC_JOURNEE, isRaquettesCodeJournee);
    // the values stored before the days were told apart go to their days with version 38
    registerUpgradeStep(38, moveRaquettesResultatsVersJournee);
    // Each badge is defined once and given to both kinds of its sport, so the individual and team
    // championships look the same.
    const TKindBadge badminton{8, QStringLiteral("BAD"), 0x00838f};
    const TKindBadge tennisTable{9, QStringLiteral("TT"), 0x1565c0};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Raquette_Badminton_Equipe,
                  kf_Badminton,
                  QStringLiteral("Badminton par équipe"),
                  {0, ms_Equipe, {}},
                  {true, false, false, false, false, true, false},
                  badminton,
                  {}});
    // Differs from the team kind in two facts: the mode is ms_None, and there are no
    // sub-championships.
    registerKind({cs_Raquette_Badminton,
                  kf_Badminton,
                  QStringLiteral("Badminton"),
                  {0, ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badminton,
                  {}});
    // Same facts as the badminton team kind; only the family, the label and the badge change.
    registerKind({cs_Raquette_TennisTable_Equipe,
                  kf_TennisTable,
                  QStringLiteral("Tennis de table par équipe"),
                  {0, ms_Equipe, {}},
                  {true, false, false, false, false, true, false},
                  tennisTable,
                  {}});
    registerKind({cs_Raquette_TennisTable,
                  kf_TennisTable,
                  QStringLiteral("Tennis de table"),
                  {0, ms_None, {}},
                  {true, false, false, false, false, false, false},
                  tennisTable,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerRaquettesKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool raquettesKindsRegistered = (registerRaquettesKinds(), true);

} // namespace

// True for all four kinds registered above, since each belongs to one of the two families.
bool isChampionnatRaquette(const TChampionnat &c)
{
    return isChampionnatRaquetteBadminton(c) || isChampionnatRaquetteTennisDeTable(c);
}

// Goes by family, so a team championship counts too: for cs_Raquette_Badminton_Equipe this and
// isBadmintonEquipe are true, while isBadminton is false.
bool isChampionnatRaquetteBadminton(const TChampionnat &c)
{
    return kindFamily(c.getChampionnatSport()) == kf_Badminton;
}

// The table tennis counterpart, also true for individual and team kinds; use isTennisDeTable or
// isTennisDeTableEquipe to tell them apart.
bool isChampionnatRaquetteTennisDeTable(const TChampionnat &c)
{
    return kindFamily(c.getChampionnatSport()) == kf_TennisTable;
}

// Decided by the two exact team kinds, not by reading the championship's mode, so another team
// kind added to either family must be added here as well.
bool isChampionnatRaquetteEquipe(const TChampionnat &c)
{
    return isBadmintonEquipe(c) || isTennisDeTableEquipe(c);
}

// Compares the exact kind, so a team championship gives false even though it is badminton.
bool isBadminton(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Raquette_Badminton;
}

bool isBadmintonEquipe(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Raquette_Badminton_Equipe;
}

// Individual table tennis only, by exact kind, as for badminton above.
bool isTennisDeTable(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Raquette_TennisTable;
}

bool isTennisDeTableEquipe(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Raquette_TennisTable_Equipe;
}

// Two independent conditions: the family test accepts individual and team championships, and the
// type must then be ts_Elite. A championship of another sport gives false whatever its type.
bool isBadmintonElite(const TChampionnat &c)
{
    return isChampionnatRaquetteBadminton(c) && c.typeSport() == ts_Elite;
}

// Same rule for table tennis, so an elite team championship is accepted here too.
bool isTennisDeTableElite(const TChampionnat &c)
{
    return isChampionnatRaquetteTennisDeTable(c) && c.typeSport() == ts_Elite;
}
