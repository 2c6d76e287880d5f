// Swimming's registration: the main window's lane simulator command opens
// the simulator for the four swimming kinds and for no other.

#include "core/uDialogService.h"
#include "model/uSportHooks.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/uSportNatation.h"
#include "support/CurrentKind.h"
#include "support/ModalScript.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

TEST(SportNatationTest, LaneSimulatorCommand)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportNatation(r);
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

} // namespace
