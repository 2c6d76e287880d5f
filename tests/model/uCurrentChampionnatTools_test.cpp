/*
 * Checks that the functions called without a kind answer like their overloads given the current
 * kind. That kind is shared state: the test sets one kind, compares, then switches and compares
 * again. It is reset at the end so that it does not reach later tests.
 */
#include "model/uCurrentChampionnatTools.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The wrappers answer as the tool does for the current championship's kind.
TEST(CurrentChampionnatTools, FollowTheCurrentKind)
{
    setCurrentKind(cs_NatationCriterium);
    EXPECT_EQ(getParticipantEtat(PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE, false),
              getParticipantEtat(PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE, false, cs_NatationCriterium));
    EXPECT_EQ(getParticipantEtat(PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE, false), QStringLiteral("Non partant"));
    EXPECT_EQ(isBestRecord(5000, 5000, true), isBestRecord(5000, 5000, true, cs_NatationCriterium));
    EXPECT_EQ(qualifiedToStr(3), qualifiedToStr(3, cs_NatationCriterium));
    EXPECT_EQ(getCurrentChampionnatTour(2), getChampionnatTour(2, cs_NatationCriterium));

    setCurrentKind(cs_Cross);
    // The same status read "Non partant" under the first kind, so a wrapper that kept the earlier
    // kind would fail here.
    EXPECT_EQ(getParticipantEtat(PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE, false), QStringLiteral("Forfait"));
    EXPECT_EQ(getParticipantEtats(), getParticipantEtats(cs_Cross));
    EXPECT_EQ(getTextTools_Place(PARTICIPANT_ETAT_ABANDON, 3, 0, true),
              getTextTools_Place(PARTICIPANT_ETAT_ABANDON, 3, 0, true, cs_Cross));
    EXPECT_EQ(toggleQualified(0), toggleQualified(0, cs_Cross));
    resetCurrentChampionnat();
}

} // namespace
