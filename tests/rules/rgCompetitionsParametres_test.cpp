// The texts of the parameters: rounds of an event, round names by kind and
// event, assignment modes and directions, racket settings, climbing types.

#include "core/aCompetitionsParametres.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The functions under test read the current championship kind from global state, so tests set it
// with setCurrentKind() before they ask for a text.
class ParametresTextsTest : public ::testing::Test {
protected:
    // Without this, the next test would start with the last kind of this one, and its result would
    // depend on the order of the tests.
    void TearDown() override
    {
        resetCurrentChampionnat();
        resetUtilisateur();
    }
};

TEST_F(ParametresTextsTest, RoundsOfAnEvent)
{
    // Mode 0 gives the first round alone, 1 adds the final, and 2 adds the semi-final before it. A
    // size is shown in brackets only when it is above 0, and one for a round that the mode leaves
    // out is ignored: mode 1 with 16 and 8 shows just [8]. The double blanks, and the blank after
    // a final without a size, belong to the text.
    const struct {
        eChampionnatSports kind;
        int mode, demi, finale;
        const char *competition, *epreuve, *expected;
    } rows[] = {
        {cs_AthlePleinAir_BM, 2, 16, 8, "BF", "100M", "Séries + Demi-F  [16] + Finale  [8]"},
        {cs_AthlePleinAir_BM, 2, 0, 0, "BF", "100M", "Séries + Demi-F  + Finale "},
        {cs_AthlePleinAir_BM, 1, 16, 8, "BF", "LONGUEUR", "Groupes + Finale  [8]"},
        {cs_AthlePleinAir_CJ, 0, 16, 8, "CJF", "HAUTEUR", "Groupes"},
        {cs_AthleIndoor, 2, 12, 6, "BG", "50M", "Séries + Demi-F  [12] + Finale  [6]"},
        {cs_AthleIndoor, 1, 0, 8, "BG", "Poids", "Groupes + Finale  [8]"},
        {cs_AthleIndoorTriathlon_CJ, 0, 0, 0, "CJG", "Saut en hauteur", "Groupes"},
        {cs_AthleIndoorTriathlon_BM, 1, 0, 6, "BG", "Longueur", "Séries + Finale  [6]"},
        {cs_Natation, 2, 8, 8, "", "", "Séries + Finale B  [8] + Finale A  [8]"},
        {cs_NatationElite, 1, 8, 0, "", "", "Séries + Finale A "},
        {cs_NatationPromotionnel, 0, 8, 8, "", "", "Séries"},
        // Critérium swimming is not among the kinds with finals A and B
        {cs_NatationCriterium, 2, 8, 8, "", "", "Séries + Demi-F  [8] + Finale  [8]"},
        {cs_Escalade, 1, 0, 4, "", "", "Qualification + Finale  [4]"},
        {cs_GymnastiqueElite, 3, 4, 4, "", "", "Qualification + Finale  [4]"}, // any mode above 0 has a final
    };
    for (const auto &r : rows) {
        // Has to come before the call, since the kind is not among the arguments.
        setCurrentKind(r.kind);
        EXPECT_EQ(competitionNombreTourToStr(r.mode, r.demi, r.finale, QString::fromUtf8(r.competition),
                                             QString::fromUtf8(r.epreuve)),
                  QString::fromUtf8(r.expected))
            << r.kind << " " << r.epreuve;
    }
}

TEST_F(ParametresTextsTest, RoundNamesByKindAndEvent)
{
    // Round 2 is the final and round 3 the semi-final, so the numbers don't follow the order of
    // play. The first round is named by the event, and the choice differs between kinds. A number
    // without a name gives an empty text in athletics, while cross-country returns the number
    // itself.
    const struct {
        eChampionnatSports kind;
        int tour;
        const char *epreuve, *expected;
    } rows[] = {
        {cs_AthlePleinAir_BM, 1, "JAVELOT", "Groupes"},
        {cs_AthlePleinAir_BM, 1, "80M", "Séries"},
        {cs_AthlePleinAir_BM, 1, "", "Séries"},
        {cs_AthlePleinAir_BM, 2, "JAVELOT", "Finale"},
        {cs_AthlePleinAir_CJ, 3, "100M", "Demi-Finale"},
        {cs_AthlePleinAir_CJ, 4, "100M", ""},
        {cs_AthleIndoor, 1, "200M", "Séries"},
        {cs_AthleIndoor, 1, "Triple saut", "Groupes"},
        {cs_AthleIndoorTriathlon_BM, 1, "Perche", "Groupes"},
        {cs_AthleIndoorTriathlon_BM, 1, "Poids", "Séries"},
        {cs_NatationElite, 3, "", "Finale B"},
        {cs_Natation, 1, "", "Séries"},
        {cs_Cross, 1, "", "Qualification"},
        {cs_Cross, 3, "", "Demi-finale"},
        {cs_Cross, 7, "", "7"},
    };
    for (const auto &r : rows) {
        setCurrentKind(r.kind);
        EXPECT_EQ(getCurrentChampionnatTourWithEpreuve(r.tour, QStringLiteral("BF"), QString::fromUtf8(r.epreuve)),
                  QString::fromUtf8(r.expected))
            << r.kind << " " << r.tour << " " << r.epreuve;
    }
    setCurrentKind(cs_AthlePleinAir_BM);
    // Without an event there is nothing to tell Groupes from Séries, and this kind answers Séries.
    EXPECT_EQ(getCurrentChampionnatTour(1), QStringLiteral("Séries"));
    // An event name that is not recognised raises an error with a text, unlike the empty name in
    // the table above, which gives Séries.
    EXPECT_FALSE(raisedText([] {
                     getCurrentChampionnatTourWithEpreuve(1, QStringLiteral("BF"), QStringLiteral("X"));
                 }).isEmpty());
}

// What each sport registers for its kinds; a kind none registered gets the
// neutral answers, never an error.
TEST_F(ParametresTextsTest, AKindNoSportRegisteredGetsTheNeutralAnswers)
{
    resetCurrentChampionnat();
    // Confirms that no kind is set; if one were, the neutral answers checked below would come from
    // a sport.
    ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), cs_None);
    EXPECT_EQ(
        competitionParametreDefault(1, 2, QStringLiteral("BF"), QStringLiteral("JAVELOT"), COMP_PARAM_NOMBRE_TOURS),
        QString());
    // With no registered kind the event has no influence: the answer is the same as that of the
    // function without an event, although JAVELOT changes it in athletics.
    EXPECT_EQ(getCurrentChampionnatTourWithEpreuve(1, QStringLiteral("BF"), QStringLiteral("JAVELOT")),
              getCurrentChampionnatTour(1));
    // The constant is the performance mode, but without a sport it is shown under the neutral
    // name.
    EXPECT_EQ(getAffectationModeToStr(EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE), QStringLiteral("Equilibré"));
    EXPECT_EQ(getAffectationSortToStr(true), QString());
    EXPECT_EQ(TEpreuvesParametres::keysForKind(cs_None), TEpreuvesParametres::keysForKind(cs_Escalade));

    // the same questions of a registered kind answer its sport's values
    setCurrentKind(cs_AthlePleinAir_CJ);
    // Values come back as text, so one round reads "1", where the unregistered kind gave an empty
    // string to the same question.
    EXPECT_EQ(
        competitionParametreDefault(1, 2, QStringLiteral("CJF"), QStringLiteral("JAVELOT"), COMP_PARAM_NOMBRE_TOURS),
        QStringLiteral("1"));
    EXPECT_EQ(getCurrentChampionnatTourWithEpreuve(1, QStringLiteral("CJF"), QStringLiteral("JAVELOT")),
              QStringLiteral("Groupes"));
}

TEST_F(ParametresTextsTest, AssignmentTexts)
{
    // Mode 2 is the one whose name depends on the kind. Where it is called Performance a direction
    // exists; where it is called Equilibré both directions are empty.
    const struct {
        eChampionnatSports kind;
        const char *performance, *descending, *ascending;
    } kinds[] = {
        {cs_AthlePleinAir_BM, "Performance", "du dernier au 1er", "du 1er au dernier"},
        {cs_AthleIndoorTriathlon_CJ, "Performance", "du dernier au 1er", "du 1er au dernier"},
        {cs_NatationElite, "Performance", "du dernier au 1er", "du 1er au dernier"},
        {cs_NatationPromotionnel, "Performance", "du dernier au 1er", "du 1er au dernier"},
        // no order in these kinds: nothing is said of one (never a placeholder)
        {cs_NatationCriterium, "Equilibré", "", ""},
        {cs_Escalade, "Equilibré", "", ""},
    };
    for (const auto &k : kinds) {
        setCurrentKind(k.kind);
        EXPECT_EQ(getAffectationModeToStr(0), QStringLiteral("Aléatoire"));
        EXPECT_EQ(getAffectationModeToStr(1), QStringLiteral("Alphabétique"));
        EXPECT_EQ(getAffectationModeToStr(2), QString::fromUtf8(k.performance)) << k.kind;
        // 3 lies beyond the known modes and gives an empty text, not a fallback to one of them.
        EXPECT_EQ(getAffectationModeToStr(3), QString());
        EXPECT_EQ(TEpreuvesParametres::getAffectationSortStr(true), QString::fromUtf8(k.descending)) << k.kind;
        EXPECT_EQ(getAffectationSortToStr(false), QString::fromUtf8(k.ascending)) << k.kind;
    }
    setCurrentKind(cs_Natation);
    // The random mode is shown without a direction in this kind, while athletics adds one to it,
    // as the check with the unknown code further down shows.
    EXPECT_EQ(getChampionnatTriCouloirStr(QStringLiteral("TRI_COULOIRS_ALEATOIRE"), false),
              QStringLiteral("Aléatoire"));
    setCurrentKind(cs_AthlePleinAir_CJ);
    EXPECT_EQ(getChampionnatTriCouloirWithOrdreTriStr(QStringLiteral("TRI_COULOIRS_EQUILIBRE"),
                                                      QStringLiteral("TRI_ORDRE_DECROISSANT"), true),
              QStringLiteral("Performance du dernier au 1er"));
    EXPECT_EQ(getChampionnatTriCouloirStr(QStringLiteral("TRI_COULOIRS_ALPHABETIQUE"), false),
              QStringLiteral("Alphabétique du 1er au dernier"));
    // A code that is not recognised is treated as random and still gets its direction.
    EXPECT_EQ(getChampionnatTriCouloirStr(QStringLiteral("?"), false), QStringLiteral("Aléatoire du 1er au dernier"));

    // Converting to the championship code and back returns the same mode, so the two functions
    // have to be changed together.
    for (int mode : {0, 1, 2})
        EXPECT_EQ(
            getAffectationModeChampionnatToCompetitionParam(getAffectationModeCompetitionToChampionnatParam(mode)),
            mode);
    // The code stays the same whatever the kind calls mode 2, so the displayed name Performance is
    // not found in it.
    EXPECT_EQ(getAffectationModeCompetitionToChampionnatParam(2), QStringLiteral("TRI_COULOIRS_EQUILIBRE"));
    EXPECT_EQ(getAffectationSortCompetitionToChampionnatParam(true), QStringLiteral("TRI_ORDRE_DECROISSANT"));
    EXPECT_EQ(getAffectationSortCompetitionToChampionnatParam(false), QStringLiteral("TRI_ORDRE_CROISSANT"));
    EXPECT_EQ(getAffectationSensToStr(true), QStringLiteral("Du dernier au 1er"));
    EXPECT_EQ(getAffectationRepartitionToStr(0), QStringLiteral("Equilibrée"));
    EXPECT_EQ(getAffectationRepartitionToStr(1), QStringLiteral("Niveau"));
    // Pairs of mode and icon index. The two orders differ, and mode 3 falls back to index 0, which
    // it shares with mode 1.
    const int icons[][2] = {{0, 2}, {1, 0}, {2, 1}, {3, 0}};
    for (const auto &i : icons)
        EXPECT_EQ(getAffectationModeIconIndex(i[0]), i[1]);
}

TEST_F(ParametresTextsTest, RacketAndClimbingTexts)
{
    // Text and index are converted both ways, so a changed label must change in both functions.
    for (int mode = 0; mode <= 4; ++mode)
        EXPECT_EQ(getRaquettesModeStrToIndex(getRaquettesModeToStr(mode)), mode);
    EXPECT_EQ(getRaquettesModeToStr(4), QStringLiteral("Poules uniquement"));
    // The first index past the end gives a text that names the function, without raising an error.
    EXPECT_EQ(getRaquettesModeToStr(5), QStringLiteral("inconnue \"getRaquettesModeToStr\" !"));
    // An unknown text gives 0, which is also a valid index, so a caller can't tell the two apart
    // from the result.
    EXPECT_EQ(getRaquettesModeStrToIndex(QStringLiteral("autre")), 0);
    for (int index = 0; index <= 4; ++index)
        EXPECT_EQ(getRaquettesTableauStrToIndex(getRaquettesTableauToStr(index)), index);
    // The leading blank makes the one-digit number as wide as the others.
    EXPECT_EQ(getRaquettesTableauToStr(2), QStringLiteral(" 8 participants"));
    EXPECT_EQ(getRaquettesTableauToStr(4), QStringLiteral("64 participants"));
    // The lookup needs the exact text: without that blank, the label is unknown and gives 0
    // instead of 2.
    EXPECT_EQ(getRaquettesTableauStrToIndex(QStringLiteral("8 participants")), 0);
    EXPECT_EQ(getRaquettesRepechageToStr(1), QStringLiteral("Avec repéchage"));
    EXPECT_EQ(getRaquettesRepechageToStr(2), QStringLiteral("Sans repéchage"));
    // The index counts from 0 and the label from 1, so index 3 reads 4. The singular is used for
    // index 0.
    EXPECT_EQ(getRaquettesNbSetsToStr(0), QStringLiteral("1 set gagnant"));
    EXPECT_EQ(getRaquettesNbSetsToStr(3), QStringLiteral("4 sets gagnants"));
    EXPECT_EQ(getRaquettesNbSetsToStr(4), QStringLiteral("inconnue \"getRaquettesNbSetsToStr\" !"));
    EXPECT_EQ(getRaquettesNbRencontresToStr(0), QStringLiteral("1 rencontre"));
    EXPECT_EQ(getRaquettesNbRencontresToStr(4), QStringLiteral("5 rencontres"));
    // Values below the range are answered like those above it, so a negative index does not reach
    // a table.
    EXPECT_EQ(getRaquettesNbRencontresToStr(-1), QStringLiteral("inconnue \"getRaquettesNbRencontresToStr\" !"));
    EXPECT_EQ(getRaquettesPouleAccepteToStr(1), QStringLiteral("Accepte plus de participants"));
    EXPECT_EQ(getRaquettesPouleAccepteToStr(2), QStringLiteral("inconnue \"getRaquettesPouleAccepteToStr\" !"));

    // The names of the set flags are joined by single blanks, in the fixed order bloc, difficulté,
    // vitesse, and no blank remains where a flag is off. An event is combined from two flags on:
    // BLOC VITESSE is, DIFFICULTE alone is not.
    const struct {
        bool bloc, difficulte, vitesse;
        const char *text;
        bool combine;
    } types[] = {
        {true, true, true, "BLOC DIFFICULTE VITESSE", true},
        {false, true, false, "DIFFICULTE", false},
        {true, false, true, "BLOC VITESSE", true},
        {false, false, false, "", false},
    };
    for (const auto &t : types) {
        // Filled by position, so the order of the fields in the record has to stay bloc,
        // difficulté, vitesse for these rows to mean what they say.
        const recEscaladeTypeEpreuve e{t.bloc, t.difficulte, t.vitesse};
        EXPECT_EQ(getEscaladeTypeToStr(e), QString::fromUtf8(t.text));
        EXPECT_EQ(escalade_IsCombine(e), t.combine) << t.text;
    }
}

} // namespace
