// Each sport's predicates on the demo's championships, one of every kind: a
// championship answers its own kind's predicate and no other kind's, as its
// sport, type, mode and title select it (gymnastics reads the current one).

#include "core/DataModSGBD.h"
#include "core/uKindRegistry.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "support/ProgramDemo.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The demo database is opened once for the suite and shared by its tests, so a test here should
// only read it. What a test does change is the global current championship, which is reset after
// each one so that a selection cannot leak into the next.
class DemoKindsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openProgramDemoDatabase(); }
    static void TearDownTestSuite() { closeProgramDemoDatabase(); }
    void TearDown() override { resetCurrentChampionnat(); }
};

TEST_F(DemoKindsTest, EachChampionshipAnswersItsOwnKindsPredicateOnly)
{
    using P = std::function<bool(const TChampionnat &)>;
    // Adapts a predicate that takes no argument to the table's signature by dropping the
    // championship it is given. The answer is right only if that championship is already the
    // current one, which the loop ensures by selecting it before calling any predicate.
    const auto courant = [](bool (*p)()) { return P([p](const TChampionnat &) { return p(); }); };
    // A kind without a row here is still checked: every predicate must then answer false for its
    // championships.
    const struct {
        eChampionnatSports kind;
        const char *nom;
        P predicate;
    } predicates[] = {
        {cs_Cross, "isCross", isCross},
        {cs_AthleIndoor, "isAthleIndoor", isAthleIndoor},
        {cs_AthleIndoorTriathlon_CJ, "isAthleIndoorTriathlon_CJ", isAthleIndoorTriathlon_CJ},
        {cs_AthleIndoorTriathlon_BM, "isAthleIndoorTriathlon_BM", isAthleIndoorTriathlon_BM},
        {cs_AthlePleinAir_CJ, "isAthlePleinAir_CJ", isAthlePleinAir_CJ},
        {cs_AthlePleinAir_BM, "isAthlePleinAir_BM", isAthlePleinAir_BM},
        {cs_Natation, "isNatation", isNatation},
        {cs_NatationCriterium, "isNatationCriterium", isNatationCriterium},
        {cs_NatationPromotionnel, "isNatationPromotionnel", isNatationPromotionnel},
        {cs_NatationElite, "isNatationElite", isNatationElite},
        {cs_GymnastiqueElite, "isGymnastiqueEliteFemme", courant(isGymnastiqueEliteFemme)},
        {cs_GymnastiqueEliteHomme, "isGymnastiqueEliteHomme", courant(isGymnastiqueEliteHomme)},
        {cs_GymnastiquePromotionelHomme, "isGymnastiquePromotionnelHomme", courant(isGymnastiquePromotionnelHomme)},
        {cs_GymnastiquePromotionelFemme, "isGymnastiquePromotionnelFemme", courant(isGymnastiquePromotionnelFemme)},
        {cs_GymnastiquePromotionelMixte, "isGymnastiquePromotionnelMixte", courant(isGymnastiquePromotionnelMixte)},
        {cs_GymnastiquePromotionelLycee, "isGymnastiquePromotionnelLycee", courant(isGymnastiquePromotionnelLycee)},
        {cs_Escalade, "isEscalade", isEscalade},
        {cs_Vtt_Individuel, "isVttIndividuel", isVttIndividuel},
        {cs_Vtt_Equipe, "isVttEquipe", isVttEquipe},
        {cs_Raquette_Badminton, "isBadminton", isBadminton},
        {cs_Raquette_Badminton_Equipe, "isBadmintonEquipe", isBadmintonEquipe},
        {cs_Raquette_TennisTable, "isTennisDeTable", isTennisDeTable},
        {cs_Raquette_TennisTable_Equipe, "isTennisDeTableEquipe", isTennisDeTableEquipe},
    };
    const QString structure = demoDatabase().structureNumec;
    // A set, so several championships of one kind count once in the comparisons after the loop.
    std::set<eChampionnatSports> vus;
    for (const QString &id : iAccessDB->getQueryList(
             QStringLiteral("SELECT FK_CHAMPIONNATS_ID FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"
                            " AND FK_STRUCTURES_NUMEC = ? ORDER BY 1"),
             {structure})) {
        // Stops the test on failure, because the kind and the predicates below are all read from
        // this selection.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id.toInt(), structure));
        const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
        vus.insert(kind);
        // Each row expects true exactly when its kind is the selected one: for a cs_Cross
        // championship, isCross must answer true and the other 22 false. EXPECT rather than ASSERT
        // lets one run report every mismatch.
        for (const auto &p : predicates)
            EXPECT_EQ(p.predicate(igCurrentChampionnat), p.kind == kind)
                << "championnat " << id.toStdString() << " (" << kindNom(kind).toStdString() << "): " << p.nom;
    }
    // one championship of every kind the program's sports register (the table's and a new sport's), and no other
    EXPECT_EQ(vus, std::set<eChampionnatSports>(programKinds().begin(), programKinds().end()));
    // Without this, a row whose kind no championship has would pass the loop on false answers
    // alone, its true answer never tried.
    for (const auto &p : predicates)
        EXPECT_TRUE(vus.count(p.kind)) << p.nom;
}

} // namespace
