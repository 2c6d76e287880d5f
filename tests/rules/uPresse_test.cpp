// The press collector's limits come from the workstation parameters, 5 when
// a parameter is absent or not a number.

#include "core/aParametres.h"
#include "rules/uPresse.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using PresseTest = TDatabaseTest;

TEST_F(PresseTest, LimitsFromTheParameters)
{
    setParametre(PRESSE_EQUIPE, QStringLiteral("3"));
    setParametre(PRESSE_RELAIS, QStringLiteral("trois"));
    TPresse presse;
    EXPECT_EQ(presse.config.max_equipe, 3);
    EXPECT_EQ(presse.config.max_relais, 5);
    EXPECT_EQ(presse.config.max_individuel, 5);
    EXPECT_TRUE(presse.list.individuel.empty() && presse.list.relais.empty() && presse.list.equipe.empty());
}

} // namespace
