// Rope teams gathered from the entries: groups per competition, event and
// day, at most two climbers, and the texts the windows and press show.

#include "EscaladeFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(EscaladeCordeesTest, OneTeamOnTwoDaysGivesTwoRopeTeamsAndAThirdClimberIsRefused)
{
    TEscaladeMemory m;
    // grimpeur() only adds to the list; the cordees() call that follows appends its three climbers
    // and builds the teams from all four, with G3 first.
    m.grimpeur({"G3", "G", 1});
    m.cordees({{"G1", "G", 1}, {"G2", "G", 1}, {"G4", "G", 1, "", 0, 2}});
    // G3 came first in the list: G1 and G2 make the pair, then G2 is the third
    ASSERT_EQ(m.c.competitions.size(), 2U);
    const TEscaladeCordee *j1 = m.c.getCordeeEx(1, 1, 1, 1);
    const TEscaladeCordee *j2 = m.c.getCordeeEx(1, 1, 2, 1);
    ASSERT_TRUE(j1 && j2);
    EXPECT_NE(j1, j2);
    EXPECT_EQ(j1->grimpeurs.g1.numec, QStringLiteral("G3"));
    EXPECT_EQ(j1->grimpeurs.g2.numec, QStringLiteral("G1"));
    EXPECT_EQ(j2->grimpeurs.g1.numec, QStringLiteral("G4"));
    ASSERT_EQ(m.c.feedbacks.size(), 1);
    EXPECT_TRUE(m.c.feedbacks.first().contains(QStringLiteral("NOMG2 PG2")));
    EXPECT_EQ(m.c.getCordeeEx(1, 1, 3, 1), nullptr);
}

TEST(EscaladeCordeesTest, OneClimberRopeTeam)
{
    TEscaladeMemory m;
    m.cordees({{"F1", "F", 1}});
    const TEscaladeCordee &c = *m.c.getCordeeEx(1, 1, 1, 1);
    EXPECT_EQ(TEscaladeCordee::getGrimpeurStr(c.grimpeurs.g2, true), QStringLiteral("Aucun grimpeur"));
    EXPECT_EQ(TEscaladeCordee::getGrimpeurStr(c.grimpeurs.g1, false), QStringLiteral("NOMF1 PF1"));
    // no bib yet: none shown, never "0 - "
    EXPECT_EQ(TEscaladeCordee::getGrimpeurStr(c.grimpeurs.g1, true), QStringLiteral("NOMF1 PF1"));
    // A copy takes the bib, so the team's own climber keeps none.
    recEscaladeCordeeGrimpeur avecDossard = c.grimpeurs.g1;
    avecDossard.inscription.dossard = 12;
    EXPECT_EQ(TEscaladeCordee::getGrimpeurStr(avecDossard, true), QStringLiteral("12 - NOMF1 PF1"));
    // One girl alone is not enough here; the next test gets true for a team of two, F1 and F2.
    EXPECT_FALSE(c.isFeminine());
    EXPECT_EQ(c.getAssociation().sigle, QStringLiteral("ASA"));
}

TEST(EscaladeCordeesTest, AssociationsOfBothClimbers)
{
    struct Case {
        const char *sigle2;
        const char *attendu;
    };
    for (const Case &k : {Case{"B", "A/B"}, Case{"A", "A"}}) {
        TEscaladeMemory m;
        m.grimpeur({"F1", "F", 1}).eleve.association = {
            {}, QStringLiteral("Asso A"), QStringLiteral("Lyon"), QStringLiteral("A"), 0, 0};
        m.grimpeur({"F2", "F", 1}).eleve.association = {
            {}, QStringLiteral("Asso B"), QStringLiteral("Nice"), QLatin1String(k.sigle2), 0, 0};
        // The teams are built by hand because the associations are set after each climber is
        // added. Different short names are joined as A/B; the same one is given once, even though
        // the full names of the associations differ.
        m.c.initWith(*m.l);
        const TEscaladeCordee &c = *m.c.getCordeeEx(1, 1, 1, 1);
        EXPECT_EQ(c.getAssociation().sigle, QLatin1String(k.attendu));
        EXPECT_TRUE(c.isFeminine());
    }
}

TEST(EscaladeCordeesTest, RopeTeamsOfOneNameAreBothKept)
{
    TEscaladeMemory m;
    m.grimpeur({"G1", "G", 1});
    // Team 2 would be named "Cordée B" by the fixture; it takes the name of team 1, so a grouping
    // by name would merge the two.
    m.grimpeur({"G2", "G", 2}).equipe.nom = QStringLiteral("Cordée A");
    m.c.initWith(*m.l);
    EXPECT_EQ(m.c.competitions.begin()->second->cordees.size(), 2U);
}

TEST(EscaladeCordeesTest, TextsOfTheModes)
{
    EXPECT_EQ(enumModeCordeeToStr(mcp_Voie, true), QStringLiteral("DIFFICULTÉS"));
    EXPECT_EQ(enumModeCordeeToStr(mcp_Bloc, false), QStringLiteral("Blocs"));
    // A value outside the modes must throw, not come back as an empty text.
    EXPECT_THROW(enumModeCordeeToStr(enumModeCordee(3), false), std::logic_error);
}

TEST(EscaladeCordeesTest, AffectationKeys)
{
    TEscaladeMemory m;
    m.cordees({{"G1", "G", 1}, {"G2", "G", 1}});
    const TEscaladeCordee &c = *m.c.getCordeeEx(1, 1, 1, 1);
    // Mode 0 pads the draw to 4 digits and the team id to 8, so that keys compared as text follow
    // the numbers: 0009 comes before 0042. Mode 1 uses the names and leaves the draw of 42 out;
    // the id at the end separates otherwise equal keys.
    EXPECT_EQ(c.getAffectationIdentifiant(0, [] { return 42; }), QStringLiteral("0042|00000001"));
    EXPECT_EQ(c.getAffectationIdentifiant(1, [] { return 42; }),
              QStringLiteral("Cordée A|NOMG1 PG1|NOMG2 PG2|00000001"));
}

} // namespace
