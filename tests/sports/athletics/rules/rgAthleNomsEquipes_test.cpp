// What the results prints call their teams: automatic ones by their number
// among their association's, namesakes followed by what sets them apart.

#include "sports/athletics/rules/rgAthleNomsEquipes.h"

#include <gtest/gtest.h>

namespace {

TEST(AthleNomsEquipesTest, EachTeamReadsApart)
{
    struct TEquipe {
        const char *nom;
        bool automatique;
        const char *sigle, *distinction, *imprime;
    };
    const TEquipe equipes[] = {
        {"AS EZ - Salle", false, "AS EZ", "Salle garçons", "AS EZ - Salle (Salle garçons)"},
        {"AS EZ - Salle", false, "AS EZ", "Salle filles", "AS EZ - Salle (Salle filles)"},
        {"AS ADB - Salle", false, "AS ADB", "Salle filles", "AS ADB - Salle"}, // alone of its name
        {"AS CHB_A1003", true, "AS CHB", "", "AS CHB - équipe auto 1"},
        {"AS CHB_A1", true, "AS CHB", "", "AS CHB - équipe auto 2"},
        {"AS EZ_A7", true, "AS EZ", "", "AS EZ - équipe auto 1"},
        {"ASX_A2", true, "", "", "ASX_A2"}, // no sigle to name it by
    };
    TAthleNomsEquipes noms;
    for (const TEquipe &e : equipes)
        noms.add(&e, QString::fromUtf8(e.nom), e.automatique, QString::fromUtf8(e.sigle),
                 QString::fromUtf8(e.distinction));
    for (const TEquipe &e : equipes)
        EXPECT_EQ(noms.nom(&e, QStringLiteral("?")), QString::fromUtf8(e.imprime)) << e.nom;
    // by the calculation's name: that team's printed name, unless several bear it
    EXPECT_EQ(noms.nomDe(QStringLiteral("AS CHB_A1")), QStringLiteral("AS CHB - équipe auto 2"));
    EXPECT_EQ(noms.nomDe(QStringLiteral("AS EZ - Salle")), QStringLiteral("AS EZ - Salle"));
    EXPECT_EQ(noms.nomDe(QStringLiteral("inconnue")), QStringLiteral("inconnue"));
    const TEquipe autre{};
    EXPECT_EQ(noms.nom(&autre, QStringLiteral("jamais vue")), QStringLiteral("jamais vue"));
}

} // namespace
