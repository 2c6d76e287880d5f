// Swimming's registration: the main window's lane simulator command opens
// the simulator for the four swimming kinds and for no other; the entry
// windows and the hub's points verification of the kinds that have them.

#include "core/uDialogService.h"
#include "model/uSportHooks.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/uSportNatation.h"
#include "support/CurrentKind.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Swimming registered alone.
struct TNatationRegistered {
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TNatationRegistered()
    {
        TSportRegistration r{dispatch, shell, hooks, builders};
        registerSportNatation(r);
    }
};

TEST(SportNatationTest, LaneSimulatorCommand)
{
    TNatationRegistered reg;
    TSportDispatch &dispatch = reg.dispatch;
    for (eChampionnatSports kind : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        EXPECT_TRUE(dispatch.hasAction(kind, cc_CalculAffectations)) << int(kind);
    EXPECT_FALSE(dispatch.hasAction(cs_AthleIndoor, cc_CalculAffectations));

    setCurrentKind(cs_Natation);
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormNatationCalculCouloirs *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->edtNbNageurs->value(), 10);
        f->setModalResult(mrCancel);
    }});
    EXPECT_TRUE(dispatch.run(cs_Natation, cc_CalculAffectations));
    EXPECT_EQ(script.remaining(), 0);
}

// The entry command of the kinds with a window of their own, and the hub's
// points verification of the kinds whose teams are formed.
TEST(SportNatationTest, EntryWindowsAndPointsVerification)
{
    TNatationRegistered reg;
    for (eChampionnatSports k : {cs_Natation, cs_NatationPromotionnel, cs_NatationElite})
        EXPECT_TRUE(reg.dispatch.hasAction(k, cc_Saisie)) << int(k);
    struct Case {
        eChampionnatSports kind;
        bool verification;
    } cases[] = {
        {cs_Natation, false}, {cs_NatationCriterium, false}, {cs_NatationPromotionnel, true}, {cs_NatationElite, true}};
    for (const Case &c : cases)
        EXPECT_EQ(reg.hooks.participants.printVerificationCotations.contains(c.kind), c.verification) << int(c.kind);
}

} // namespace
