// The championship kind: label conversions, the classification table, the
// predicates and feature switches of each kind, picture indexes.

#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Short names for the platform's default sport identifiers. The enum is unscoped, so they convert
// to int in the case tables. They match a kind only while igUtilisateur holds these same defaults,
// which SetUp loads before each test.
enum {
    CROSS = SPORTS_CROSS_ID_DEFAULT,
    NATATION = SPORTS_NATATION_ID_DEFAULT,
    SALLE = SPORTS_ATHLE_INDOOR_ID_DEFAULT,
    TRIATHLON = SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT,
    GYM = SPORTS_GYMNASTIQUE_ID_DEFAULT,
    PLEIN_AIR = SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
    ESCALADE = SPORTS_ESCALADE_ID_DEFAULT,
    VTT = SPORTS_VTT_ID_DEFAULT,
    BADMINTON = SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT,
    TENNIS_TABLE = SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT,
};

// Fills an id and the fields that the classification reads. Type and mode are given as labels, not
// as enum values, so the tests built on it also go through the label conversions.
TChampionnat championnat(int sport, const char *type, const char *mode, const char *titre = "")
{
    TChampionnat c;
    c.data.identifiant = 1;
    c.data.sport.identifiant = sport;
    c.data.type_sport.value = QString::fromUtf8(type);
    c.data.mode_sport.value = QString::fromUtf8(mode);
    c.data.titre = QString::fromUtf8(titre);
    return c;
}

// Two globals decide the answers here: the sport identifiers of igUtilisateur and the current
// championship. Both are reset around each test, since some tests change them.
class ChampionnatKindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that it cannot wipe the default identifiers loaded next.
        resetUtilisateur();
        igUtilisateur.loadSportIds(); // no database: the platform's default identifiers
        resetCurrentChampionnat();
    }
    void TearDown() override
    {
        // Otherwise a changed identifier, such as 77 for swimming, would still be in force after
        // its test.
        resetUtilisateur();
        resetCurrentChampionnat();
    }
};

// Labels are compared whole, after dropping case, accents and outer spaces. An empty label gives
// the None value and an unknown one the Erreur value, so a missing label can be told from a wrong
// one.
TEST_F(ChampionnatKindTest, TypeAndModeLabels)
{
    // " critérium " is trimmed, loses its accent and its case, and matches CRITERIUM. Inner spaces
    // count: "Promotionnel  F", with two of them, is an error. So does the full length: BMX is not
    // BM. Promotionnel and Promotionnelle are one type, while Élite alone is distinct from Elite
    // femme and Élite homme.
    const struct {
        const char *label;
        eTypeSport type;
    } types[] = {
        {"", ts_None},
        {"   ", ts_None},
        {"CRITERIUM", ts_Criterium},
        {"Critérium", ts_Criterium},
        {" critérium ", ts_Criterium},
        {"Elite femme", ts_EliteFemme},
        {"ÉLITE HOMME", ts_EliteHomme},
        {"Élite", ts_Elite},
        {"Promotionnel F", ts_PromotionnelFemme},
        {"promotionnel g", ts_PromotionnelHomme},
        {"Promotionnel", ts_Promotionnel},
        {"PROMOTIONNELLE", ts_Promotionnel},
        {"Promotionnel mixte", ts_PromotionnelMixte},
        {"Promotionnelle Mixte", ts_PromotionnelMixte},
        {"Equipe", ts_Equipe},
        {"Équipe", ts_Equipe},
        {"BM", ts_BM},
        {"cj", ts_CJ},
        {"Non mixte", ts_NonMixte},
        {"Individuel", ts_Erreur},
        {"Promotionnel  F", ts_Erreur},
        {"BMX", ts_Erreur},
    };
    for (const auto &t : types)
        EXPECT_EQ(geTypeSportStrToEnum(QString::fromUtf8(t.label)), t.type) << t.label;

    // The label for teams is "Ind. et équipe", dot included. "Equipe" is a valid type and yet an
    // error as a mode, so in the classification table it selects no team kind.
    const struct {
        const char *label;
        eModeSport mode;
    } modes[] = {
        {"", ms_None},
        {"Individuel", ms_Individuel},
        {"INDIVIDUEL ", ms_Individuel},
        {"Ind. et équipe", ms_Equipe},
        {"IND. ET EQUIPE", ms_Equipe},
        {"Equipe", ms_Erreur},
        {"Ind et equipe", ms_Erreur},
    };
    for (const auto &m : modes)
        EXPECT_EQ(geModeSportStrToEnum(QString::fromUtf8(m.label)), m.mode) << m.label;
}

// The sport identifier chooses the family, and the family decides what is read next: nothing more
// for cross, indoor athletics and climbing, the type for swimming, triathlon and outdoor
// athletics, the mode for mountain bike and racket sports, the title and then the type for
// gymnastics.
TEST_F(ChampionnatKindTest, ClassificationTable)
{
    const struct {
        int sport;
        // Swimming without a type is a kind of its own, cs_Natation, while a type it does not
        // know, such as Equipe, gives cs_None. Triathlon and outdoor athletics need CJ or BM. In
        // gymnastics a bare Promotionnel falls under the mixed kind, but a bare Elite gives
        // cs_None.
        const char *type;
        // Mountain bike needs one of the two valid modes; an empty or wrong one gives cs_None.
        // Racket sports are more lenient: "Ind. et équipe" selects the team kind and the other
        // modes listed, even the invalid "Equipe", give the individual one.
        const char *mode;
        // Read for gymnastics: a title that contains "cj gym promo", in upper or lower case, wins
        // over the type. "ELITE FEMME" is cs_GymnastiquePromotionelLycee with such a title and
        // cs_GymnastiqueElite without it.
        const char *titre;
        eChampionnatSports kind;
    } cases[] = {
        {CROSS, "", "", "", cs_Cross},
        {CROSS, "BM", "Individuel", "", cs_Cross},
        {NATATION, "", "Individuel", "", cs_Natation},
        {NATATION, "CRITERIUM", "", "", cs_NatationCriterium},
        {NATATION, "Critérium", "", "", cs_NatationCriterium},
        {NATATION, "critérium", "", "", cs_NatationCriterium},
        {NATATION, "PROMOTIONNELLE", "", "", cs_NatationPromotionnel},
        {NATATION, "Promotionnel", "", "", cs_NatationPromotionnel},
        {NATATION, "Elite", "", "", cs_NatationElite},
        {NATATION, "Equipe", "", "", cs_None},
        {NATATION, "Promotionnel mixte", "", "", cs_None},
        {SALLE, "", "", "", cs_AthleIndoor},
        {SALLE, "BM", "Ind. et équipe", "", cs_AthleIndoor},
        {TRIATHLON, "CJ", "", "", cs_AthleIndoorTriathlon_CJ},
        {TRIATHLON, "bm", "", "", cs_AthleIndoorTriathlon_BM},
        {TRIATHLON, "", "", "", cs_None},
        {PLEIN_AIR, "CJ", "", "", cs_AthlePleinAir_CJ},
        {PLEIN_AIR, "BM", "Ind. et équipe", "", cs_AthlePleinAir_BM},
        {PLEIN_AIR, "", "", "", cs_None}, // a championship without type
        {PLEIN_AIR, "Elite", "", "", cs_None},
        {GYM, "ELITE FEMME", "", "Championnat CJ GYM PROMO", cs_GymnastiquePromotionelLycee},
        {GYM, "ELITE FEMME", "", "championnat cj gym promo", cs_GymnastiquePromotionelLycee},
        {GYM, "", "", "CJ GYM PROMO", cs_GymnastiquePromotionelLycee},
        {GYM, "ELITE FEMME", "", "", cs_GymnastiqueElite},
        {GYM, "Elite homme", "", "", cs_GymnastiqueEliteHomme},
        {GYM, "Promotionnel G", "", "", cs_GymnastiquePromotionelHomme},
        {GYM, "PROMOTIONNEL F", "", "", cs_GymnastiquePromotionelFemme},
        {GYM, "Promotionnelle mixte", "", "", cs_GymnastiquePromotionelMixte},
        {GYM, "Promotionnel", "", "", cs_GymnastiquePromotionelMixte},
        {GYM, "Elite", "", "", cs_None},
        {ESCALADE, "", "", "", cs_Escalade},
        {ESCALADE, "Non mixte", "Individuel", "", cs_Escalade},
        {VTT, "", "Ind. et équipe", "", cs_Vtt_Equipe},
        {VTT, "", "Individuel", "", cs_Vtt_Individuel},
        {VTT, "", "Equipe", "", cs_None},
        {VTT, "", "", "", cs_None},
        {BADMINTON, "", "Equipe", "", cs_Raquette_Badminton},
        {BADMINTON, "", "IND. ET EQUIPE", "", cs_Raquette_Badminton_Equipe},
        {BADMINTON, "Elite", "", "", cs_Raquette_Badminton},
        {TENNIS_TABLE, "", "Ind. et équipe", "", cs_Raquette_TennisTable_Equipe},
        {TENNIS_TABLE, "", "Individuel", "", cs_Raquette_TennisTable},
        {999, "BM", "Individuel", "", cs_None},
        {0, "", "", "", cs_None},
        {-9999, "", "", "", cs_None},
    };
    for (const auto &c : cases) {
        const QString type = QString::fromUtf8(c.type), mode = QString::fromUtf8(c.mode);
        EXPECT_EQ(convertChampionnatSportToEnum(c.sport, type, mode, QString::fromUtf8(c.titre)), c.kind)
            << c.sport << " / " << c.type << " / " << c.mode << " / " << c.titre;
        // isCorrectChampionnat takes no title, so a row whose kind comes from its title cannot be
        // checked with it. For the others it must be true exactly when the kind is not cs_None.
        if (*c.titre == 0) {
            EXPECT_EQ(isCorrectChampionnat(c.sport, type, mode), c.kind != cs_None) << c.sport << " / " << c.type;
        }
    }
}

TEST_F(ChampionnatKindTest, TheUsersSportIdentifiersDecide)
{
    const TChampionnat c = championnat(NATATION, "Critérium", "");
    EXPECT_EQ(c.getChampionnatSport(), cs_NatationCriterium);
    // The kind is worked out at each call from the identifiers held at that moment, not stored in
    // the championship. The same c was a criterium just before; once swimming is number 77, its
    // old number matches nothing.
    igUtilisateur.data.sport_identifiants.set(kf_Natation, 77);
    EXPECT_EQ(c.getChampionnatSport(), cs_None);
    EXPECT_FALSE(isChampionnatNatation(c));
    EXPECT_EQ(championnat(77, "Critérium", "").getChampionnatSport(), cs_NatationCriterium);
    // identifiers not loaded at all (0) match no championship, not even one without sport
    igUtilisateur.data.sport_identifiants = rSportIds();
    EXPECT_EQ(championnat(0, "", "").getChampionnatSport(), cs_None);
}

// Each championship lists the predicates that must answer true, and those missing from its list
// must answer false. A new predicate therefore goes into the table and into the row of each
// championship that has it.
TEST_F(ChampionnatKindTest, PredicatesAndFeatureSwitchesByKind)
{
    using P = std::function<bool(const TChampionnat &)>;
    // PRED calls a member, c.name(), and SPORT a free function, name(c). Both make the text from
    // the same token as the call, so a name cannot drift from what it tests. Three entries are
    // written out because they combine or rename other predicates: isChampionnatAthle, for
    // example, is outdoor, indoor or triathlon.
    const std::vector<std::pair<QString, P>> predicates = {
#define PRED(name)                                                                                                     \
    {                                                                                                                  \
        QStringLiteral(#name), [](const TChampionnat &c) { return c.name(); }                                          \
    }
#define SPORT(name)                                                                                                    \
    {                                                                                                                  \
        QStringLiteral(#name), [](const TChampionnat &c) { return name(c); }                                           \
    }
        SPORT(isCross),
        SPORT(isCrossEquipe),
        SPORT(isAthleIndoor),
        SPORT(isAthleIndoorTriathlon_CJ),
        SPORT(isAthleIndoorTriathlon_BM),
        SPORT(isAthleIndoorTriathlon),
        SPORT(isAthlePleinAir_CJ),
        SPORT(isAthlePleinAir_BM),
        SPORT(isAthlePleinAir),
        {QStringLiteral("isChampionnatAthle"),
         [](const TChampionnat &c) { return isAthlePleinAir(c) || isAthleIndoor(c) || isAthleIndoorTriathlon(c); }},
        SPORT(isNatation),
        SPORT(isNatationCriterium),
        SPORT(isNatationPromotionnel),
        SPORT(isNatationElite),
        SPORT(isChampionnatNatation),
        SPORT(isEscalade),
        SPORT(isEscaladeNonMixte),
        {QStringLiteral("isChampionnatEscalades"), [](const TChampionnat &c) { return isEscalade(c); }},
        SPORT(isVttIndividuel),
        SPORT(isVttEquipe),
        SPORT(isBadminton),
        SPORT(isBadmintonEquipe),
        SPORT(isTennisDeTable),
        SPORT(isTennisDeTableEquipe),
        SPORT(isChampionnatRaquetteBadminton),
        SPORT(isChampionnatRaquetteTennisDeTable),
        SPORT(isChampionnatRaquette),
        SPORT(isChampionnatRaquetteEquipe),
        SPORT(isBadmintonElite),
        SPORT(isTennisDeTableElite),
        PRED(isChampionnatWithEpreuves),
        PRED(useDossard),
        PRED(useDossard_Championnat),
        PRED(useDossard_ChampionnatEquipe),
        PRED(haveRelaisAccess),
        PRED(isChampionnatWithRelaisSecondEssai),
        PRED(havePoints),
        PRED(haveCotations),
        PRED(haveSousChampionnatAccess),
        PRED(haveProgrammePrevisionnel),
        // the athletics kinds plan their rounds heat by heat
        {QStringLiteral("isChampionnatWithSerieProgrammePrevisionnel"),
         [](const TChampionnat &c) { return isAthlePleinAir(c) || isAthleIndoor(c) || isAthleIndoorTriathlon(c); }},
        PRED(isChampionnatWithTerritoire),
        PRED(availablesBonusInTeamEnabled),
        PRED(availablesSpecificBonusValuesInTeamEnabled),
#undef PRED
#undef SPORT
    };
    // The trailing space is needed: rows append their own names to this text, and without it two
    // names would run together into one that no predicate has.
    const QString athleBase =
        QStringLiteral("isChampionnatAthle isChampionnatWithEpreuves useDossard useDossard_Championnat "
                       "havePoints haveCotations haveProgrammePrevisionnel "
                       "isChampionnatWithSerieProgrammePrevisionnel availablesBonusInTeamEnabled "
                       "availablesSpecificBonusValuesInTeamEnabled ");
    // Here the space leads, because this text is put at the end of a row. The swimming rows all
    // carry it, even the one of unknown type.
    const QString bonus = QStringLiteral(" availablesBonusInTeamEnabled availablesSpecificBonusValuesInTeamEnabled");
    // Some differences are easy to miss. isChampionnatWithEpreuves is true even for the unknown
    // sport 999, and false only for cross and for swimming without a type. Triathlon lacks the
    // haveSousChampionnatAccess of the other athletics kinds. Only mountain bike in teams has
    // useDossard_ChampionnatEquipe.
    const struct {
        TChampionnat c;
        QString expected; // the predicates that answer true
    } cases[] = {
        {championnat(CROSS, "", "Ind. et équipe"), "isCross isCrossEquipe useDossard haveRelaisAccess"},
        {championnat(CROSS, "", "Individuel"), "isCross useDossard haveRelaisAccess"},
        {championnat(SALLE, "", ""), athleBase + "isAthleIndoor haveSousChampionnatAccess"},
        {championnat(TRIATHLON, "CJ", ""), athleBase + "isAthleIndoorTriathlon_CJ isAthleIndoorTriathlon"},
        {championnat(TRIATHLON, "BM", ""), athleBase + "isAthleIndoorTriathlon_BM isAthleIndoorTriathlon"},
        {championnat(PLEIN_AIR, "BM", ""), athleBase + "isAthlePleinAir_BM isAthlePleinAir haveRelaisAccess "
                                                       "isChampionnatWithRelaisSecondEssai haveSousChampionnatAccess"},
        {championnat(PLEIN_AIR, "CJ", ""), athleBase + "isAthlePleinAir_CJ isAthlePleinAir haveRelaisAccess "
                                                       "isChampionnatWithRelaisSecondEssai haveSousChampionnatAccess"},
        {championnat(NATATION, "", ""),
         "isNatation isChampionnatNatation haveRelaisAccess haveProgrammePrevisionnel" + bonus},
        {championnat(NATATION, "Critérium", ""), "isNatationCriterium isChampionnatNatation isChampionnatWithEpreuves "
                                                 "haveRelaisAccess havePoints haveCotations haveProgrammePrevisionnel" +
                                                     bonus},
        {championnat(NATATION, "Promotionnel", ""),
         "isNatationPromotionnel isChampionnatNatation isChampionnatWithEpreuves haveRelaisAccess "
         "isChampionnatWithRelaisSecondEssai havePoints haveCotations haveSousChampionnatAccess "
         "haveProgrammePrevisionnel" +
             bonus},
        {championnat(NATATION, "Elite", ""),
         "isNatationElite isChampionnatNatation isChampionnatWithEpreuves haveRelaisAccess "
         "havePoints haveCotations haveSousChampionnatAccess haveProgrammePrevisionnel" +
             bonus},
        // swimming of unknown type: a swimming championship of no kind
        {championnat(NATATION, "Equipe", ""), "isChampionnatNatation isChampionnatWithEpreuves" + bonus},
        {championnat(ESCALADE, "Non mixte", ""),
         "isEscalade isEscaladeNonMixte isChampionnatEscalades isChampionnatWithEpreuves "
         "useDossard useDossard_Championnat haveSousChampionnatAccess "
         "haveProgrammePrevisionnel"},
        {championnat(ESCALADE, "", ""), "isEscalade isChampionnatEscalades isChampionnatWithEpreuves useDossard "
                                        "useDossard_Championnat haveSousChampionnatAccess haveProgrammePrevisionnel"},
        {championnat(VTT, "", "Ind. et équipe"),
         "isVttEquipe isChampionnatWithEpreuves useDossard useDossard_Championnat "
         "useDossard_ChampionnatEquipe haveSousChampionnatAccess "
         "haveProgrammePrevisionnel"},
        {championnat(VTT, "", "Individuel"),
         "isVttIndividuel isChampionnatWithEpreuves useDossard useDossard_Championnat "
         "haveProgrammePrevisionnel"},
        {championnat(BADMINTON, "Elite", "Individuel"),
         "isBadminton isChampionnatRaquetteBadminton isChampionnatRaquette "
         "isBadmintonElite isChampionnatWithEpreuves isChampionnatWithTerritoire"},
        {championnat(BADMINTON, "", "Ind. et équipe"),
         "isBadmintonEquipe isChampionnatRaquetteBadminton isChampionnatRaquette "
         "isChampionnatRaquetteEquipe isChampionnatWithEpreuves "
         "haveSousChampionnatAccess isChampionnatWithTerritoire"},
        {championnat(TENNIS_TABLE, "Elite", "Ind. et équipe"),
         "isTennisDeTableEquipe isChampionnatRaquetteTennisDeTable isChampionnatRaquette isChampionnatRaquetteEquipe "
         "isTennisDeTableElite isChampionnatWithEpreuves haveSousChampionnatAccess isChampionnatWithTerritoire"},
        {championnat(TENNIS_TABLE, "", "Individuel"), "isTennisDeTable isChampionnatRaquetteTennisDeTable "
                                                      "isChampionnatRaquette isChampionnatWithEpreuves "
                                                      "isChampionnatWithTerritoire"},
        // gymnastics answers through the current championship only; an unknown sport is no kind
        {championnat(GYM, "Elite femme", ""), "isChampionnatWithEpreuves"},
        {championnat(999, "BM", "Individuel"), "isChampionnatWithEpreuves"},
    };
    for (const auto &c : cases) {
        // Empty parts are skipped, so a doubled space in an expected text adds no empty name.
        QStringList expected = c.expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList actual;
        for (const auto &[name, p] : predicates)
            if (p(c.c))
                actual << name;
        // One list follows the order of the row, the other that of the predicate table; sorting
        // both leaves only the names to compare.
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected) << c.c.data.sport.identifiant << " / " << c.c.data.type_sport.value.toStdString()
                                    << " / " << c.c.data.mode_sport.value.toStdString();
    }
}

// The gymnastics predicates take no argument and read igCurrentChampionnat, so that global must be
// set before each question. This is also why the gymnastics row of the predicate table expects a
// single name.
TEST_F(ChampionnatKindTest, GymnasticsAsksTheCurrentChampionshipWithItsTitle)
{
    igCurrentChampionnat = championnat(GYM, "ELITE FEMME", "", "Finale cj gym promo");
    const TChampionnat other = championnat(CROSS, "", "");
    // The two ways of asking give different kinds. This one passes the title, where "cj gym promo"
    // is found after "Finale"; getChampionnatSport leaves the title out and stops at the type,
    // ELITE FEMME.
    EXPECT_EQ(convertCurrentChampionnatSportToEnum(), cs_GymnastiquePromotionelLycee);
    EXPECT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_GymnastiqueElite); // without title
    EXPECT_TRUE(isGymnastiquePromotionnelLycee());
    // The HommeEtFemme predicate covers the Lycee kind but not the mixed one, checked below.
    EXPECT_TRUE(isGymnastiquePromotionnelHommeEtFemme());
    EXPECT_TRUE(isGymnastique());
    // False although the type says ELITE FEMME, because the title has decided the kind.
    EXPECT_FALSE(isGymnastiqueEliteFemme());

    igCurrentChampionnat = championnat(GYM, "Promotionnel mixte", "");
    EXPECT_TRUE(isGymnastiquePromotionnelMixte());
    EXPECT_FALSE(isGymnastiquePromotionnelHommeEtFemme());
    igCurrentChampionnat = championnat(GYM, "Elite homme", "");
    EXPECT_TRUE(isGymnastiqueEliteHomme());
    igCurrentChampionnat = other;
    EXPECT_FALSE(isGymnastique());
}

// Kinds can share a picture: swimming gives 1 with or without a type, indoor athletics and
// triathlon both give 2. Mountain bike is split by mode, 6 for individual and 7 for teams. 10 is
// the fallback for a championship of no kind, through an unknown sport or through a type that its
// sport does not accept, as swimming with Equipe.
TEST_F(ChampionnatKindTest, SportPictureIndexes)
{
    const struct {
        int sport;
        const char *type, *mode;
        int index;
    } cases[] = {
        {CROSS, "", "", 0},         {NATATION, "Elite", "", 1},
        {NATATION, "", "", 1},      {SALLE, "", "", 2},
        {TRIATHLON, "CJ", "", 2},   {GYM, "Promotionnel", "", 3},
        {PLEIN_AIR, "BM", "", 4},   {ESCALADE, "", "", 5},
        {VTT, "", "Individuel", 6}, {VTT, "", "Ind. et équipe", 7},
        {BADMINTON, "", "", 8},     {TENNIS_TABLE, "", "Ind. et équipe", 9},
        {999, "", "", 10},          {NATATION, "Equipe", "", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TChampionnat::getSportImageIndex(c.sport, QString::fromUtf8(c.type), QString::fromUtf8(c.mode)),
                  c.index)
            << c.sport << " " << c.type;
}

TEST_F(ChampionnatKindTest, TeamJuryBonusChoices)
{
    // The stale entry proves that the call empties the list first, even for a sport that has no
    // choice to offer.
    QStringList choices{QStringLiteral("vieux")};
    championnat(CROSS, "", "").availablesBonusInTeam(choices);
    EXPECT_TRUE(choices.isEmpty());
    EXPECT_EQ(championnat(CROSS, "", "").availablesBonusInTeamStr(1), QString());

    // "Equipe" gives no swimming kind, yet the choices are offered: they depend on the sport
    // identifier, not on the type.
    const TChampionnat natation = championnat(NATATION, "Equipe", ""); // any swimming championship
    natation.availablesBonusInTeam(choices);
    EXPECT_EQ(choices, (QStringList{QStringLiteral("Jury(s) équipe(s) non validé(s)"),
                                    QStringLiteral("Jury(s) équipe(s) validé(s)")}));
    // The index counts from 0 in the list above: 1 is the validated jury, 2 is past the end and
    // gives an empty text instead of an error.
    EXPECT_EQ(natation.availablesBonusInTeamStr(1), QStringLiteral("Jury(s) équipe(s) validé(s)"));
    EXPECT_EQ(natation.availablesBonusInTeamStr(2), QString());
}

} // namespace
