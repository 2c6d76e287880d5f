// Indoor triathlon results in memory: the type a pupil's results make and
// the results it counts, the places per family of types, the teams under the
// composition rules, and the press rows.

#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/rules/TriathlonFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "support/ParticipantsCommandes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Runs the triathlon calculation over an in-memory list of entries and reads back the pupils, the
// teams and the press items. A test fills the list `l` through `triathlete`, giving results and,
// where needed, a configured type, a team number, an association and a competition. It then calls
// `calculateResultats`, which has to come first: the team and press steps receive no list and work
// on the participants that call left in the object. The team tests build on the same fixture and
// keep one calculator, so several modes can be run in turn on the same pupils.
class TriathlonResultatTest : public ::testing::Test, public TTriathlonMemory {
protected:
    void SetUp() override { kind(cs_AthleIndoorTriathlon_BM); }

    // Gives null for a pupil the calculation did not keep, so a test unsure of the pupil has to
    // check the pointer before reading it.
    const TTriathlonParticipant *participant(const TRgAthleIndoorTriathlonTableResultat &c, const char *numec)
    {
        return c.getParticipant(QLatin1String(numec));
    }
    static QStringList comptes(const TTriathlonParticipant &p)
    {
        // The counted events come out in the order the participant holds them, and the tests
        // compare whole lists, so a change of that order fails them as much as a wrong choice of
        // events.
        QStringList out;
        for (const auto &point : p.points)
            if (point.isTriathlonPerf)
                out << point.epreuve.libelle;
        return out;
    }
};

TEST_F(TriathlonResultatTest, TheTypeTheResultsMakeAndWhatItCounts)
{
    // In a result the second value is the points and the optional third a state, which may replace
    // them: {"LONGUEUR", 7, 1} counts 1 point and not 7, and {"50M", 0, 3} counts 0 but still
    // fills its place among the three events.
    struct Cas {
        const char *quoi;
        std::initializer_list<TResultatTriathlon> resultats;
        const char *conf;
        enumAthleIndoorTypeTriathlon type;
        int total;
        QStringList comptees;
    };
    // The type follows the best total the rules allow. With 40, 35, 30 and 20, two runs and the
    // jump make 105 where one of each family makes 90. When every choice makes 90, two runs and
    // the throw win. A family may also give less than it holds: of two jumps at 30 and 25 only the
    // 30 counts. The configured word is matched whatever its case, but " Courses" with its leading
    // space is not recognised.
    const Cas cas[] = {
        {"one of each, configured courses",
         {{"50M", 30}, {"LONGUEUR", 25}, {"POIDS", 20}},
         "courses",
         aitt_Classique,
         75,
         {"50M", "LONGUEUR", "POIDS"}},
        {"two runs beat the throw",
         {{"50M", 40}, {"1000M", 35}, {"LONGUEUR", 30}, {"POIDS", 20}},
         "",
         aitt_Specialite_Courses_Saut,
         105,
         {"50M", "1000M", "LONGUEUR"}},
        {"all equal: running and throw",
         {{"50M", 30}, {"1000M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}},
         "",
         aitt_Specialite_Courses_Lancer,
         90,
         {"50M", "1000M", "POIDS"}},
        {"jumps only, configured upper-case",
         {{"HAUTEUR", 30}, {"LONGUEUR", 25}},
         "SAUTS",
         aitt_Specialite_Sauts_Global,
         30,
         {"HAUTEUR"}},
        {"best hurdles as a run, a second never",
         {{"50M", 30}, {"50M 4 HAIES", 35}, {"50M 5 HAIES", 33}},
         "courses",
         aitt_Specialite_Courses_Lancer,
         65,
         {"50M", "50M 4 HAIES"}},
        {"non-starter 0, abandon 1",
         {{"50M", 0, 3}, {"LONGUEUR", 7, 1}, {"POIDS", 20}},
         "",
         aitt_Classique,
         21,
         {"50M", "LONGUEUR", "POIDS"}},
        {"absent gives nothing", {{"50M", 30, 5}}, "", aitt_Aucun, 0, {}},
        {"unknown configured type: automatic",
         {{"50M", 40}, {"1000M", 35}, {"LONGUEUR", 30}, {"POIDS", 20}},
         " Courses",
         aitt_Specialite_Courses_Saut,
         105,
         {"50M", "1000M", "LONGUEUR"}},
        {"only states", {{"50M", 0, 5}, {"POIDS", 0, 4}}, "xyz", aitt_Aucun, 0, {}},
    };
    for (const Cas &c : cas) {
        // A fresh list for each case, so no result of the case before can count; the kind was set
        // on the old list and has to be set again.
        l = TBusinessClass::createEmpty<TInscriptions>();
        kind(cs_AthleIndoorTriathlon_BM);
        triathlete(QStringLiteral("E1"), c.resultats, QString::fromUtf8(c.conf));
        // The static shortcut works from the list alone and must agree with the type the full
        // calculation below stores on the participant.
        EXPECT_EQ(TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlon(*l, QStringLiteral("E1")), c.type)
            << c.quoi;
        TRgAthleIndoorTriathlonTableResultat calcul;
        calcul.calculateResultats(*l, 1);
        const TTriathlonParticipant *p = participant(calcul, "E1");
        // Even a pupil whose type is `aitt_Aucun` stays among the participants, with a total of 0
        // and no counted event.
        ASSERT_TRUE(p) << c.quoi;
        EXPECT_EQ(p->type_triathlon, c.type) << c.quoi;
        EXPECT_EQ(p->total, c.total) << c.quoi;
        EXPECT_EQ(comptes(*p), c.comptees) << c.quoi;
    }
    // `l` still holds the last case, "only states", so E1 exists here but has no type; a pupil
    // missing from the list gets the same text and no error.
    EXPECT_EQ(TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlonStr(*l, QStringLiteral("E1")),
              QStringLiteral("Aucun type de triathlon!!!"));
    EXPECT_EQ(TRgAthleIndoorTriathlonTableResultat::calculateTypeTriathlonStr(*l, QStringLiteral("nobody")),
              QStringLiteral("Aucun type de triathlon!!!"));
}

TEST_F(TriathlonResultatTest, TiedPupilsShareAPlaceAndThePressKeepsOnePerPlace)
{
    // A and B both make 90 and share place 1; C makes 80 and takes place 3, since the shared place
    // uses up two ranks.
    for (const char *n : {"A", "B"})
        triathlete(QLatin1String(n), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}});
    triathlete(QStringLiteral("C"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 20}});
    // another family is ranked apart
    triathlete(QStringLiteral("D"), {{"50M", 10}, {"1000M", 10}, {"LONGUEUR", 5}, {"POIDS", 1}});
    // D's best choice is 10 + 10 + 5 = 25 with two runs, against 16 for one event of each family.
    // That puts him among the runs specialities, where he is first although his total is the
    // lowest of the four.
    TRgAthleIndoorTriathlonTableResultat calcul;
    calcul.calculateResultats(*l, 1);
    calcul.calculateResultats(*l, 1); // a second call doubles nothing
    ASSERT_EQ(calcul.participants.size(), 4u);
    EXPECT_EQ(participant(calcul, "A")->place, 1);
    EXPECT_EQ(participant(calcul, "B")->place, 1);
    EXPECT_EQ(participant(calcul, "C")->place, 3);
    EXPECT_EQ(participant(calcul, "D")->place, 1);
    EXPECT_EQ(participant(calcul, "A")->total, 90);

    TPresse presse;
    calcul.preparePrintPresse(presse);
    // Four pupils give three items: A and B are reduced to one for place 1, then come C and D. The
    // order is by family first and by place inside it.
    ASSERT_EQ(presse.list.individuel.size(), 3u);
    EXPECT_EQ(presse.list.individuel[0]->place, 1);
    EXPECT_EQ(presse.list.individuel[1]->place, 3);
    EXPECT_EQ(presse.list.individuel[1]->performance_formatee, QStringLiteral("80 pts"));
    EXPECT_EQ(presse.list.individuel[2]->inscription.competition.suffixe, QStringLiteral("Spécialité Courses"));
}

TEST_F(TriathlonResultatTest, TheHubAndThePressAskTheTriathlonKindsOnly)
{
    // Without a configured type E1 makes 105 with two runs and the jump, which is the type the
    // menu's last item has to announce further down.
    triathlete(QStringLiteral("E1"), {{"50M", 40}, {"1000M", 35}, {"LONGUEUR", 30}, {"POIDS", 20}});
    triathlete(QStringLiteral("E2"), {{"50M", 10}, {"LONGUEUR", 10}, {"POIDS", 10}}, QString(), 0,
               QStringLiteral("AS1"), 2);
    TSportHooks hooks;
    registerAthleIndoorTriathlonRules(hooks);
    // the participants window's "Type de triathlon" menu, of the BM kind only
    EXPECT_FALSE(hooks.participants.commandes.find(cs_AthleIndoorTriathlon_CJ));
    // The command is looked up by exact kind, so neither the other triathlon kind nor the plain
    // indoor kind may inherit the menu.
    EXPECT_FALSE(hooks.participants.commandes.find(cs_AthleIndoor));
    const auto *commandes = hooks.participants.commandes.find(cs_AthleIndoorTriathlon_BM);
    ASSERT_TRUE(commandes);
    ASSERT_EQ(commandes->size(), 1);
    const TParticipantsCommande &menu = commandes->first();
    EXPECT_EQ(menu.caption, QStringLiteral("Type de triathlon"));
    QStringList captions;
    for (const TParticipantsCommande &item : menu.items)
        captions << item.caption;
    EXPECT_EQ(captions,
              (QStringList{"Classique", "Courses", "Sauts", "Automatique", "Calculer le type de Triathlon..."}));
    // Two spies record what the actions ask for: one has a current entry, the other only the list,
    // as when no row is selected.
    TParticipantsCommandeEspion sansLigne, espion;
    sansLigne.liste = espion.liste = &*l;
    // `ligne` points into the list's own data, so the list must stay alive and unchanged while the
    // actions run. A pupil has one entry per event; the last one found is kept, and any of them
    // names the same pupil.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data.eleve.numec_eleve == QStringLiteral("E1"))
            espion.ligne = &l->item(i)->data;
    ASSERT_TRUE(espion.ligne);
    // The items run in menu order, which fixes the order of the recorded types: four items store a
    // type, and the fifth only shows a message.
    for (const TParticipantsCommande &item : menu.items) {
        item.action(espion);
        item.action(sansLigne);
    }
    // the types are stored as the level of the student's entries, automatic clearing it
    EXPECT_EQ(espion.types, (QStringList{"E1:classique", "E1:courses", "E1:sauts", "E1:"}));
    EXPECT_EQ(espion.messages, QStringList{"Triathlon Course (Saut)"});
    EXPECT_TRUE(sansLigne.types.isEmpty() && sansLigne.messages.isEmpty()) << "nothing without an entry";
    const auto *presse = hooks.presse.find(cs_AthleIndoorTriathlon_CJ);
    ASSERT_TRUE(presse);
    TPresse p;
    (*presse)(p, *l);
    // each competition ranked on its own: both pupils first
    ASSERT_EQ(p.list.individuel.size(), 2u);
    for (const auto &item : p.list.individuel)
        EXPECT_EQ(item->place, 1);
}

TEST_F(TriathlonResultatTest, CompositionCodes)
{
    // `c`, `co` and `s` count the classic, running and jumping pupils, and `max` is the largest
    // size allowed.
    struct Cas {
        int c, co, s, max;
        bool complete, croissante;
    };
    // A team can be incomplete and still be worth growing, as 3/0/0 is with a maximum of 5. It can
    // also be beyond repair: 1/3/0 has too many runners, and 3/0/2 is five pupils for a maximum of
    // 4. Full teams such as 2/1/1 with 4 answer true to both questions, so the counts given to the
    // second one read as the team with the newcomer already in it.
    const Cas cas[] = {{2, 1, 1, 4, true, true},   {3, 0, 2, 5, true, true},   {3, 0, 2, 4, false, false},
                       {3, 0, 0, 5, false, true},  {3, 1, 0, 5, true, true},   {0, 0, 1, 5, false, true},
                       {1, 3, 0, 5, false, false}, {5, 0, 0, 4, false, false}, {5, 0, 0, 5, true, true}};
    for (const Cas &c : cas) {
        EXPECT_EQ(athleIndoorTriathlon_isCorrectEquipeTriathlon(c.c, c.co, c.s, c.max), c.complete)
            << c.c << c.co << c.s << " max " << c.max;
        EXPECT_EQ(athleIndoorTriathlon_canAddParticipantInEquipeTriathlon(c.c, c.co, c.s, c.max), c.croissante)
            << c.c << c.co << c.s << " max " << c.max;
    }
}

class TriathlonEquipesTest : public TriathlonResultatTest {
protected:
    TRgAthleIndoorTriathlonTableResultat calcul;
    recNbParticipantsEquipe nb; // 5 and 4, formed and automatic

    // Individual results are recomputed before each team run, so a test may change the mode or the
    // sizes and call this again without teams of the previous run remaining.
    void calculer(const char *mode)
    {
        calcul.calculateResultats(*l, 1);
        calcul.calculateEquipeResultats(QLatin1String(mode), nb, cs_AthleIndoorTriathlon_BM);
    }
};

TEST_F(TriathlonEquipesTest, AnAutomaticTeamGrowsFromTwoClassicPupilsAndALoneOneIsDropped)
{
    // The totals are 90, 87, 84, then 45 for R1 and 30 for L1. The first four share an association
    // and make 3/1/0, a composition accepted for four pupils.
    triathlete(QStringLiteral("C1"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}});
    triathlete(QStringLiteral("C2"), {{"50M", 29}, {"LONGUEUR", 29}, {"POIDS", 29}});
    triathlete(QStringLiteral("C3"), {{"50M", 28}, {"LONGUEUR", 28}, {"POIDS", 28}});
    triathlete(QStringLiteral("R1"), {{"50M", 20}, {"1000M", 20}, {"POIDS", 5}}, QStringLiteral("courses"));
    triathlete(QStringLiteral("L1"), {{"50M", 10}, {"LONGUEUR", 10}, {"POIDS", 10}}, QString(), 0,
               QStringLiteral("AS2"));
    calculer("AUTO");
    ASSERT_EQ(calcul.equipes.size(), 1u);
    const TTriathlonEquipe &e = *calcul.equipes[0];
    // The name of an automatic team ends with its own id, so the expected text is built from the
    // id and does not assume a number.
    EXPECT_EQ(e.nom, QStringLiteral("ASA_A") + QString::number(e.id));
    EXPECT_TRUE(e.bAuto);
    EXPECT_EQ(e.triathlon.classique, 3);
    EXPECT_EQ(e.triathlon.specialite_course, 1);
    EXPECT_EQ(e.place, 1);
    // the four best totals: 90 + 87 + 84 + 45
    EXPECT_EQ(e.points, 306);
    // the lone pupil of AS2 opened a team that was dropped: he is an individual again
    EXPECT_EQ(participant(calcul, "L1")->type_resultat, etr_Individuel);
    EXPECT_EQ(participant(calcul, "R1")->type_resultat, etr_Equipe);
}

TEST_F(TriathlonEquipesTest, FormedTeamsAreClassableByTheirCompositionOrListedUnranked)
{
    // team 7: 2 classic, 1 running, 1 jumping ("211")
    triathlete(QStringLiteral("A1"), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    // The four totals are 90, 75, 60 and 60. A3 and A4 carry a configured speciality, and each has
    // two events of that family to justify it.
    triathlete(QStringLiteral("A2"), {{"50M", 25}, {"LONGUEUR", 25}, {"POIDS", 25}}, QString(), 7);
    triathlete(QStringLiteral("A3"), {{"50M", 20}, {"1000M", 20}, {"POIDS", 20}}, QStringLiteral("courses"), 7);
    triathlete(QStringLiteral("A4"), {{"HAUTEUR", 20}, {"LONGUEUR", 20}, {"POIDS", 20}}, QStringLiteral("sauts"), 7);
    // team 8: three classic only, a formed team of 3
    for (const char *n : {"B1", "B2", "B3"})
        triathlete(QLatin1String(n), {{"50M", 40}, {"LONGUEUR", 40}, {"POIDS", 40}}, QString(), 8);
    // a pupil without a team
    triathlete(QStringLiteral("S1"), {{"50M", 5}, {"LONGUEUR", 5}, {"POIDS", 5}});
    calculer("FORMEE");
    ASSERT_EQ(calcul.equipes.size(), 2u);
    // Team 7 comes first with 285 points although the three pupils of team 8 make 360 between
    // them: an unranked team is listed after the ranked ones, and its place simply continues the
    // numbering.
    EXPECT_EQ(calcul.equipes[0]->id, 7);
    EXPECT_FALSE(calcul.equipes[0]->non_classee);
    EXPECT_EQ(calcul.equipes[0]->points, 90 + 75 + 60 + 60);
    EXPECT_EQ(calcul.equipes[1]->id, 8);
    EXPECT_TRUE(calcul.equipes[1]->non_classee);
    EXPECT_EQ(calcul.equipes[1]->place, 2);
    EXPECT_EQ(participant(calcul, "S1")->type_resultat, etr_Individuel);

    // the pupil without a team joins the first team of his association with room: team 8,
    // created first (its pupils rank higher), now four classic pupils and classable
    calculer("FORMEE_ET_AUTO");
    ASSERT_EQ(calcul.equipes.size(), 2u);
    EXPECT_EQ(calcul.equipes[0]->id, 8);
    EXPECT_FALSE(calcul.equipes[0]->non_classee);
    // With S1's 15 points team 8 reaches 375 and passes the 285 of team 7, so the order of the two
    // teams is reversed from the run above.
    EXPECT_EQ(calcul.equipes[0]->points, 3 * 120 + 15);
    EXPECT_EQ(participant(calcul, "S1")->type_resultat, etr_Equipe);

    calculer("NONE");
    EXPECT_TRUE(calcul.equipes.empty());
}

// Formed teams of one total: the better weakest counted pupil first; teams equal all through share the place,
// whatever their names.
TEST_F(TriathlonEquipesTest, TeamsOfOneTotalRankByTheirWeakestPupilAndShareWhenEqualAllThrough)
{
    // Three equal events triple the figure, so teams 7 and 9 hold four pupils at 90, and team 8
    // holds 120, 90, 90 and 60. All three make 360.
    const struct {
        int equipe;
        int points[4]; // each pupil's points in each of his three events
    } equipes[] = {{7, {30, 30, 30, 30}}, {8, {40, 30, 30, 20}}, {9, {30, 30, 30, 30}}};
    for (const auto &e : equipes)
        for (int i = 0; i < 4; ++i) {
            const int p = e.points[i];
            triathlete(QStringLiteral("E%1_%2").arg(e.equipe).arg(i), {{"50M", p}, {"LONGUEUR", p}, {"POIDS", p}},
                       QString(), e.equipe);
        }
    calculer("FORMEE");
    ASSERT_EQ(calcul.equipes.size(), 3u);
    // Places are looked up by team id because the order of tied teams in the list is not part of
    // what is checked.
    QHash<int, int> places;
    for (const auto &e : calcul.equipes) {
        EXPECT_EQ(e->points, 360) << e->id;
        places.insert(e->id, e->place);
    }
    EXPECT_EQ(places.value(7), 1);
    EXPECT_EQ(places.value(9), 1);
    // Team 8 loses on its weakest pupil, 60 against 90, and gets place 3 since two teams share the
    // first.
    EXPECT_EQ(places.value(8), 3);
    for (const auto &e : calcul.equipes) {
        if (e->id == 8) {
            // The tie-break values run from the weakest pupil to the best, so comparing them from
            // the front looks at the weakest first.
            EXPECT_EQ(e->pointsDepartage(), (QVector<int>{60, 90, 90, 120}));
        }
    }
}

TEST_F(TriathlonEquipesTest, ThreeClassicAndTwoJumpersMakeATeamOfFiveOnly)
{
    for (const char *n : {"A1", "A2", "A3"})
        triathlete(QLatin1String(n), {{"50M", 30}, {"LONGUEUR", 30}, {"POIDS", 30}}, QString(), 7);
    for (const char *n : {"A4", "A5"})
        triathlete(QLatin1String(n), {{"HAUTEUR", 20}, {"LONGUEUR", 20}, {"POIDS", 20}}, QStringLiteral("sauts"), 7);
    calculer("FORMEE");
    ASSERT_EQ(calcul.equipes.size(), 1u);
    EXPECT_FALSE(calcul.equipes[0]->non_classee);
    // Lowering the maximum leaves the team in the list with its five pupils but makes it unranked:
    // 3/0/2 is accepted for five and refused for four.
    nb.formee.max = 4;
    calculer("FORMEE");
    ASSERT_EQ(calcul.equipes.size(), 1u);
    EXPECT_TRUE(calcul.equipes[0]->non_classee);
    // sizes of 0 build no classable team and end
    nb.automatique = {0, 0};
    calculer("AUTO");
    EXPECT_TRUE(calcul.equipes.empty());
}

} // namespace
