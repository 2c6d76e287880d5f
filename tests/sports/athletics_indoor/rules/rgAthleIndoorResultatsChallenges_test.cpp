// The indoor team challenges: automatic and formed teams of each family,
// their limits, validity, keys and places, the entries they take, and the
// debug trace file.

#include "core/uSession.h"
#include "sports/athletics/rules/rgAthleIndoor.h"

#include "IndoorResultatsFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using AthleIndoorChallengesTest = TIndoorChallengesTest;

// Turns a ranking into texts of place, team name and total, in list order, so one comparison
// checks all three and a failure prints the whole ranking.
QStringList noms(const TRgAthleIndoorChallengesList &l)
{
    QStringList n;
    for (const auto &e : l)
        n << QStringLiteral("%1:%2:%3").arg(e->place).arg(e->equipe.nom).arg(e->getTotal());
    return n;
}

// Keeps the order of the members, so the comparisons below also check who comes first, not just
// who is in the team.
QStringList numecs(const std::vector<TRgAthleIndoorResultatParticipant *> &l)
{
    QStringList n;
    for (const auto *p : l)
        n << p->participant.numec;
    return n;
}

// Runs the automatic building twice: once where the limit per group prevents any team, once where
// the runners are spread enough for two.
TEST_F(AthleIndoorChallengesTest, AutomaticRunTeams)
{
    // six group I runners: four at most per group, so no team reaches five counted members
    for (int i = 0; i < 6; ++i)
        participant(QStringLiteral("R%1").arg(i), M60, 40 - i);
    run(aic_Courses, "AUTO");
    EXPECT_TRUE(resultats.empty());
    // A team that could not be completed uses up no number.
    EXPECT_EQ(numero, 1);
    // Runners left without a team still come out processed: marked as individual results, with
    // their run flag closed.
    for (const auto &p : participants) {
        EXPECT_EQ(p->type_resultat, etr_Individuel) << p->participant.numec.toStdString();
        EXPECT_FALSE(p->challenge.course);
    }

    // eleven runners over the three groups: two teams, numbered on
    participants.clear();
    // A start other than 1 shows that numbering continues from the caller's counter. The two teams
    // take 3 and 4 and leave it at 5.
    numero = 3;
    const TIndoorEpreuve *groupes[] = {&M60, &H60, &M200};
    // Points fall from 50 to 40 in the order of creation, so the best runners are S00, S01 and so
    // on, with the events taken in rotation.
    for (int i = 0; i < 11; ++i)
        participant(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), *groupes[i % 3], 50 - i);
    run(aic_Courses, "AUTO");
    // The first team counts 50 + 49 + 48 + 47 + 46 = 240. The second is made of S06 to S10 and
    // counts 44 + 43 + 42 + 41 + 40 = 210.
    ASSERT_EQ(noms(resultats), (QStringList{"1:SAS1_A3:240", "2:SAS1_A4:210"}));
    EXPECT_EQ(numero, 5);
    const auto &premiere = *resultats.front();
    EXPECT_EQ(numecs(premiere.membres_equipe), (QStringList{"S00", "S01", "S02", "S03", "S04", "S05"}));
    // S05 belongs to the team as a sixth member, but only the best five make the total.
    EXPECT_EQ(numecs(premiere.membres_calcul), (QStringList{"S00", "S01", "S02", "S03", "S04"}));
    // Automatic teams carry this fixed identifier, where a formed team carries its own.
    EXPECT_EQ(premiere.equipe.tessor_identifiant, -9999);
    EXPECT_TRUE(premiere.equipe.automatique);
    EXPECT_EQ(premiere.association.sigle, QStringLiteral("SAS1"));
    EXPECT_EQ(resultats[1]->membres_equipe.size(), 5u);
    for (const auto &p : participants)
        EXPECT_EQ(p->type_resultat, etr_Equipe);
    // The check separates a counted member from a mere one: S04 is the fifth and counts, S05 is in
    // the team and does not.
    EXPECT_TRUE(premiere.isMembreCalculs(*participants[4]));
    EXPECT_FALSE(premiere.isMembreCalculs(*participants[5]));
}

// One runner has two entries in the same family. The test fixes which one joins the team and what
// becomes of the other.
TEST_F(AthleIndoorChallengesTest, AStudentCountsOncePerFamily)
{
    // R0 runs the 60 m and the 200 m: its better entry counts, the other is taken with it
    participant(QStringLiteral("R0"), M200, 45);
    participant(QStringLiteral("R0"), M60, 50);
    // R1 and R2 run the 60 m, R3 and R4 the 60 m hurdles, R5 the 1000 m, worth 39 down to 35
    // points, which keeps each group within its limit.
    for (int i = 1; i < 6; ++i)
        participant(QStringLiteral("R%1").arg(i), i < 3 ? M60 : i < 5 ? H60 : M1000, 40 - i);
    participant(QStringLiteral("X1"), M60, 10, QStringLiteral("AS2"));
    run(aic_Courses, "AUTO");
    // One team only: the single runner of AS2 is too few to make another.
    ASSERT_EQ(resultats.size(), 1u);
    const auto &e = *resultats.front();
    EXPECT_EQ(numecs(e.membres_equipe), (QStringList{"R0", "R1", "R2", "R3", "R4", "R5"}));
    EXPECT_EQ(e.membres_equipe.front()->competition.epreuve.id, M60.id);
    // The total is 200. Had both entries of R0 counted, it would have been 50 + 45 + 39 + 38 + 37
    // = 209.
    EXPECT_EQ(e.getTotal(), 50 + 39 + 38 + 37 + 36);
    // The flag closes for every entry, including the unused 200 m of R0 and the lone runner of
    // AS2, so none can be picked again for a run team.
    for (const auto &p : participants)
        EXPECT_FALSE(p->challenge.course);
    // Searched by student and event, because both entries of R0 carry the same number.
    const auto r0_200 = std::find_if(participants.begin(), participants.end(), [](const auto &p) {
        return p->participant.numec == QLatin1String("R0") && p->competition.epreuve.id == M200.id;
    });
    // The entry left aside is closed for the challenge but stays an individual result.
    EXPECT_EQ((*r0_200)->type_resultat, etr_Individuel);
}

// Teams formed by hand are listed even when they break the rules. What changes is their total,
// which becomes the invalid value, and their counted members.
TEST_F(AthleIndoorChallengesTest, FormedTeamsValidity)
{
    const struct {
        const char *cas;
        eAthleIndoorChallenge famille;
        // Each pair is an event and a student number. The same number twice means two entries of
        // one student: unlike an automatic team, which skips the second, a formed team is made
        // invalid by it, even with five different students.
        std::vector<std::pair<const TIndoorEpreuve *, const char *>> membres;
        bool valide;
    } cases[] = {
        {"five long jumpers",
         aic_Sauts,
         {{&LONGUEUR, "J1"}, {&LONGUEUR, "J2"}, {&LONGUEUR, "J3"}, {&LONGUEUR, "J4"}, {&LONGUEUR, "J5"}},
         false},
        {"jumps over four events",
         aic_Sauts,
         {{&LONGUEUR, "J1"}, {&LONGUEUR, "J2"}, {&HAUTEUR, "J3"}, {&TRIPLE, "J4"}, {&PERCHE, "J5"}},
         true},
        {"one student twice",
         aic_Courses,
         {{&M60, "R1"}, {&M200, "R1"}, {&M60, "R2"}, {&H60, "R3"}, {&H60, "R4"}, {&M1000, "R5"}},
         false},
        {"five runners of group I",
         aic_Courses,
         {{&M60, "R1"}, {&M60, "R2"}, {&M60, "R3"}, {&M60, "R4"}, {&M60, "R5"}},
         false},
        {"seven throwers, one over the size",
         aic_Lancers,
         {{&POIDS, "T1"},
          {&POIDS, "T2"},
          {&POIDS, "T3"},
          {&POIDS, "T4"},
          {&POIDS, "T5"},
          {&POIDS, "T6"},
          {&POIDS, "T7"}},
         false},
        {"six throwers",
         aic_Lancers,
         {{&POIDS, "T1"}, {&POIDS, "T2"}, {&POIDS, "T3"}, {&POIDS, "T4"}, {&POIDS, "T5"}, {&POIDS, "T6"}},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cas);
        // Teams point at participants owned by the other list, so both are emptied for each case,
        // along with the known teams, before new entries are made.
        participants.clear();
        resultats.clear();
        equipes.list.clear();
        // Points go down from 30, so a valid formed team counts at most 30 + 29 + 28 + 27 + 26 =
        // 140, well under the 5 x 45 = 225 of the automatic one.
        int points = 30;
        for (const auto &[e, numec] : c.membres)
            participant(QLatin1String(numec), *e, points--, QStringLiteral("AS1"), 7);
        // a valid automatic team of another association ranks first
        for (int i = 0; i < 5; ++i)
            participant(QStringLiteral("Z%1").arg(i),
                        c.famille == aic_Courses ? (i < 3 ? M60 : M200)
                        : c.famille == aic_Sauts ? (i < 3 ? LONGUEUR : HAUTEUR)
                                                 : POIDS,
                        45, QStringLiteral("AS2"));
        // The formed team has to be built alongside the automatic one in this mode, hence two
        // teams in each case, valid or not.
        run(c.famille, "FORMEE_ET_AUTO");
        ASSERT_EQ(resultats.size(), 2u);
        // Last in the list in either case: beaten on points when valid, ranked after the valid
        // team when not.
        const auto &formee = *resultats.back();
        EXPECT_EQ(formee.equipe.nom, QStringLiteral("Equipe 7"));
        EXPECT_EQ(formee.equipe.tessor_identifiant, 507);
        EXPECT_FALSE(formee.equipe.automatique);
        // Compares two booleans, so it fails both when a valid team gets the invalid total and
        // when an invalid team gets a real one.
        EXPECT_EQ(formee.getTotal() == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE, !c.valide);
        // No entry is thrown out to make a team fit: the seventh thrower and the repeated student
        // stay members.
        EXPECT_EQ(formee.membres_equipe.size(), c.membres.size());
        EXPECT_EQ(formee.place, 2);
        // An invalid team still has entries in membres_calcul, since front() is read here, but
        // isMembreCalculs answers false for them.
        EXPECT_EQ(formee.isMembreCalculs(*formee.membres_calcul.front()), c.valide);
        // no entry of the formed team comes back in the automatic one
        for (const auto *m : resultats.front()->membres_equipe)
            EXPECT_TRUE(m->participant.numec.startsWith(QLatin1Char('Z')));
    }
}

// Shows how ties are ordered and when a place is shared, first between automatic teams, then
// between formed teams that nothing but their id tells apart.
TEST_F(AthleIndoorChallengesTest, KeysAndPlaces)
{
    // equal totals: the better fifth member first; equal all through (the name aside): the place shared
    const struct {
        const char *association;
        std::vector<int> points;
    } equipesAuto[] = {
        {"AS1", {30, 30, 30, 30, 10}}, // 130
        {"AS2", {40, 30, 25, 20, 15}}, // 130, better fifth
        {"AS3", {50, 40, 30, 20, 10}}, // 150
        {"AS4", {30, 30, 30, 30, 10}}, // AS1's team's points: its place
    };
    // The counter runs on across the teams, giving E01 to E20, so no student appears in two
    // associations.
    int n = 0;
    for (const auto &e : equipesAuto)
        for (int p : e.points)
            participant(QStringLiteral("E%1").arg(++n, 2, 10, QLatin1Char('0')), POIDS, p,
                        QLatin1String(e.association));
    run(aic_Lancers, "AUTO");
    // The suffixes A1 to A4 follow the order in which the teams were built, not their rank. AS2
    // passes AS1 at 130 because its fifth member has 15 points against 10.
    EXPECT_EQ(noms(resultats), (QStringList{"1:SAS3_A3:150", "2:SAS2_A2:130", "3:SAS1_A1:130", "3:SAS4_A4:130"}));
    // Listed from the weakest to the strongest, so the comparison starts with the fifth member.
    EXPECT_EQ(resultats[1]->pointsDepartage(), (QVector<int>{15, 20, 25, 30, 40}));
    // Numbers are turned round so that better ones sort first as text: 99999 - 150 = 99849 for the
    // total, then 99 - 10 = 89 up to 99 - 50 = 49 for the members. The name closes the key; it
    // orders tied teams but does not separate their places.
    EXPECT_EQ(resultats.front()->identifiant, QStringLiteral("99849;89;79;69;59;49;SAS3_A3"));
    EXPECT_EQ(resultats.front()->getIdentifiantSort(), resultats.front()->identifiant);

    // two formed teams of one name and one total are both listed, at one place
    participants.clear();
    // The earlier teams refer to participants just cleared, so they must go before the next run.
    resultats.clear();
    associations.list.clear();
    for (int equipe : {1, 2})
        for (int i = 0; i < 5; ++i)
            participant(QStringLiteral("F%1%2").arg(equipe).arg(i), POIDS, 20, QStringLiteral("AS1"), equipe)
                .participant.equipe.nom = QStringLiteral("Même nom");
    // The name is set in the team list as well as on each participant, so the two agree whichever
    // the calculation reads.
    for (auto &e : equipes.list)
        e->nom = QStringLiteral("Même nom");
    run(aic_Lancers, "FORMEE");
    ASSERT_EQ(resultats.size(), 2u);
    // Both teams total 100 with the same name, so their keys are equal. A store keeping one team
    // per key would lose the second.
    EXPECT_EQ(resultats[0]->equipe.id, 1);
    EXPECT_EQ(resultats[1]->equipe.id, 2);
    EXPECT_EQ(resultats[0]->place, 1);
    EXPECT_EQ(resultats[1]->place, 1);
}

// Passes team modes and sizes that give no team, then a size of three that does, over the same
// twelve throwers.
TEST_F(AthleIndoorChallengesTest, ModesAndOddSettings)
{
    // nMax is the size of a team, nPourCalcul the number of members that count, and equipes the
    // number of teams expected.
    const struct {
        const char *cas;
        const char *mode;
        int nMax, nPourCalcul;
        size_t equipes;
    } cases[] = {
        {"no team mode", "NONE", 6, 5, 0},
        {"an unknown mode", "PAR_CLASSE", 6, 5, 0},
        {"team size 0 ends the building", "AUTO", 0, 5, 0},
        {"more counted members than the size", "AUTO", 3, 5, 0},
        {"formed only: the entries without team stay out", "FORMEE", 6, 5, 0},
        {"a team of three", "AUTO", 3, 3, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cas);
        participants.clear();
        resultats.clear();
        // All are throwers, so the limit per group that holds for runs does not interfere with the
        // counts.
        for (int i = 0; i < 12; ++i)
            participant(QStringLiteral("T%1").arg(i), POIDS, 30 - i);
        // without association: no automatic team
        participant(QStringLiteral("N1"), POIDS, 40, QString());
        run(aic_Lancers, c.mode, c.nMax, c.nPourCalcul);
        // With three members of whom three count, twelve throwers give 12 / 3 = 4 teams. With
        // three members and five to count, no team can ever be complete.
        EXPECT_EQ(resultats.size(), c.equipes);
        // The entry without association has the best points, 40, so it would be the first one
        // picked if it were not kept out.
        for (const auto &e : resultats)
            EXPECT_FALSE(e->association.numec.isEmpty());
    }
}

// Reads the trace back from disk, then checks that the calculation does not depend on being able
// to write it.
TEST_F(AthleIndoorChallengesTest, TraceFileInDebugMode)
{
    participant(QStringLiteral("J1"), LONGUEUR, 40);
    participant(QStringLiteral("J2"), HAUTEUR, 30);
    participant(QStringLiteral("K1"), LONGUEUR, 35, QStringLiteral("AS2"));
    // Neither association has five jumpers, so no team comes out and each student's line must say
    // Aucune.
    run(aic_Sauts, "AUTO", 6, 5, true);
    QFile f(QDir(GetCommonAppDataDirectoryLogs()).filePath(QStringLiteral("challenges_saut.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The header is searched by pattern because the number of stars that ends it is not fixed
    // here. The positions below are relative to it.
    const qsizetype as1 =
        lignes.indexOf(QRegularExpression(QStringLiteral("^ASSOCIATIONS : Association AS1\\(SAS1\\) \\*+$")));
    // indexOf gives -1 when nothing matches, so the test stops here, printing the file, before
    // using the index.
    ASSERT_GE(as1, 0) << lignes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lignes[as1 + 1], QStringLiteral("GROUPE IV - Saut"));
    // Within the group the students follow by points, J1 with 40 before J2 with 30, although they
    // jump in different events.
    EXPECT_TRUE(lignes[as1 + 2].startsWith(QStringLiteral("NomJ1 P Equipe : Aucune")));
    EXPECT_TRUE(lignes[as1 + 3].startsWith(QStringLiteral("NomJ2 P Equipe : Aucune")));
    EXPECT_GT(lignes.indexOf(QRegularExpression(QStringLiteral("^ASSOCIATIONS : Association AS2.*"))), as1);

    // without debug mode nothing is written; an unwritable folder leaves the calculation whole
    ASSERT_TRUE(f.remove());
    participants.clear();
    resultats.clear();
    participant(QStringLiteral("J1"), LONGUEUR, 40);
    // With one counted member, a single jumper is already a full team, which gives the last run a
    // result to compare against.
    run(aic_Sauts, "AUTO", 6, 1, false);
    // The file was removed just before, so its presence now could only come from this run.
    EXPECT_FALSE(f.exists());
    ASSERT_TRUE(QDir().mkpath(f.fileName())); // a folder where the file should go
    participants.clear();
    resultats.clear();
    participant(QStringLiteral("J1"), LONGUEUR, 40);
    run(aic_Sauts, "AUTO", 6, 1, true);
    // The trace cannot be opened, yet the team is still built.
    EXPECT_EQ(resultats.size(), 1u);
    // The folder has to go, or later runs could not create the trace under that name.
    QDir(f.fileName()).removeRecursively();
}

} // namespace
