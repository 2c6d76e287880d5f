// The composition check of outdoor formed teams on the two teams of the
// rules (BM and CJ), each then broken one way at a time.

#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// One row of the team tables. A relais of 0 makes an individual entry; another value is the
// relay's id, shared by its members. Only pointers are stored, so the texts must be literals or
// outlive the row.
struct TEntree {
    const char *numec, *groupe, *competition, *epreuve;
    int relais = 0;
};

// The helpers fill m with a correct team, a test adds the rows that break it, and check runs a new
// checker over m. One test calls the registered hook instead, which is why SetUp registers the
// rules.
class AthlePleinAirCheckEquipesTest : public TChampionnatTest {
protected:
    TInscriptionsMemory m;
    // Event ids by label, so that all entries of one event share an id. It is not emptied when m
    // is replaced, so a label keeps its id through the whole test.
    QHash<QString, int> epreuves;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        registerAthlePleinAirParticipantsRules(sportHooks());
    }
    void TearDown() override
    {
        // The hooks are shared between tests and would otherwise stay registered for the next one.
        sportHooks().clear();
        TChampionnatTest::TearDown();
    }

    rInscription &add(const TEntree &e, const char *sousChampionnat, int equipe = 1)
    {
        const QString epreuve = QLatin1String(e.epreuve);
        if (!epreuves.contains(epreuve))
            epreuves.insert(epreuve, int(epreuves.size()) + 1);
        rInscription &r =
            m.add(QLatin1String(e.numec), QStringLiteral("G"), e.relais ? 2 : 1, epreuves[epreuve], e.relais);
        r.groupes = QLatin1String(e.groupe);
        r.competition.libelle = QLatin1String(e.competition);
        r.epreuve.libelle = epreuve;
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        r.sous_championnat.id = 1;
        // Decoded as UTF-8 because of the accent in Critérium, which QLatin1String would turn into
        // two wrong characters.
        r.sous_championnat.nom = QString::fromUtf8(sousChampionnat);
        r.relais.nom = QStringLiteral("Relais A");
        return r;
    }
    void addAll(std::initializer_list<TEntree> entries, const char *sousChampionnat)
    {
        for (const TEntree &e : entries)
            add(e, sousChampionnat);
    }
    // The team BM of the rules: 9 members, 16 entries, one relay of 4 who all compete individually.
    void equipeBM()
    {
        m.kind(cs_AthlePleinAir_BM);
        // 5 jumps, 5 throws, 3 sprints and 3 distance runs make the 16 individual entries; the 4
        // relay rows come on top and are not in that count. No member has two entries in one
        // family, a rule that a case below breaks with A1.
        addAll({{"A1", "SAUTS", "BF", "Hauteur"},     {"A2", "SAUTS", "BF", "Hauteur"},
                {"A3", "SAUTS", "BF", "Longueur"},    {"A4", "SAUTS", "BF", "Longueur"},
                {"A5", "SAUTS", "BF", "Triple saut"}, {"A1", "LANCERS", "BF", "Poids"},
                {"A2", "LANCERS", "BF", "Poids"},     {"A3", "LANCERS", "BF", "Poids"},
                {"A4", "LANCERS", "BF", "Javelot"},   {"A5", "LANCERS", "BF", "Javelot"},
                {"A4", "VITESSE", "BF", "50M"},       {"A5", "VITESSE", "BF", "50M"},
                {"A6", "VITESSE", "BF", "50M"},       {"A7", "DISTANCE", "BF", "1000M"},
                {"A8", "DISTANCE", "BF", "1000M"},    {"A9", "DISTANCE", "BF", "1000M"},
                {"A1", "RELAIS", "BF", "4X60M", 5},   {"A2", "RELAIS", "BF", "4X60M", 5},
                {"A3", "RELAIS", "BF", "4X60M", 5},   {"A4", "RELAIS", "BF", "4X60M", 5}},
               "BF BG");
    }
    // The team CJ of the rules: 5 members, 4 jumps, 4 throws, 4 runs, a 4x100 m relay of 4.
    void equipeCJ(const char *sousChampionnat = "Critérium CJ")
    {
        m.kind(cs_AthlePleinAir_CJ);
        // C1 and C2 have three individual entries and the others two: 3 + 3 + 2 + 2 + 2 = 12. The
        // minimum and the maximum are both 12 for this kind, so one entry more or less is already
        // a fault.
        addAll({{"C1", "SAUTS", "CJG", "Hauteur"},
                {"C2", "SAUTS", "CJG", "Hauteur"},
                {"C3", "SAUTS", "CJG", "Longueur"},
                {"C4", "SAUTS", "CJG", "Longueur"},
                {"C1", "LANCERS", "CJG", "Poids"},
                {"C2", "LANCERS", "CJG", "Poids"},
                {"C3", "LANCERS", "CJG", "Disque"},
                {"C5", "LANCERS", "CJG", "Disque"},
                {"C1", "VITESSE", "CJG", "100M"},
                {"C5", "VITESSE", "CJG", "100M"},
                {"C2", "HAIES", "CJG", "110M Haies"},
                {"C4", "DISTANCE", "CJG", "800M"},
                {"C1", "RELAIS", "CJG", "4X100M", 5},
                {"C2", "RELAIS", "CJG", "4X100M", 5},
                {"C3", "RELAIS", "CJG", "4X100M", 5},
                {"C4", "RELAIS", "CJG", "4X100M", 5}},
               sousChampionnat);
    }
    TCheckEquipeFeedback check()
    {
        TAthlePleinAirCheckEquipes c;
        TCheckEquipeFeedback feedback;
        c.checkWith(*m.l, EMPTY_INT_ID, feedback);
        return feedback;
    }
    static QString erreur(const char *text)
    {
        // The prefix goes with faults of composition. The report of an unknown event label begins
        // differently, so the test that expects it compares without this helper.
        return QStringLiteral("-> Configuration de l'équipe : ") + QString::fromUtf8(text);
    }
};

TEST_F(AthlePleinAirCheckEquipesTest, TheTwoCorrectTeams)
{
    equipeBM();
    TCheckEquipeFeedback f = check();
    EXPECT_TRUE(f.error.isEmpty()) << f.error.join('\n').toStdString();
    for (const char *line :
         {"L'équipe contient bien un relais", "Chaque membre du relais possède une cotation individuelle",
          "GENERAL : le nombre de cotations est correct (min = 15 <= 16 <= 18 = max)",
          "SAUT : le nombre de cotations est correct (min = 3 <= 5 <= 6 = max)"})
        EXPECT_TRUE(f.succes.contains(QString::fromUtf8(line))) << line << "\n" << f.succes.join('\n').toStdString();
    EXPECT_EQ(f.succes.first(), QString(65, '*'));
    EXPECT_EQ(f.succes[1], "Equipe : Equipe 1");

    // Drops the BM rows; equipeCJ adds to whatever m holds and would give one mixed team 1.
    m = TInscriptionsMemory();
    equipeCJ();
    f = check();
    EXPECT_TRUE(f.error.isEmpty()) << f.error.join('\n').toStdString();
    for (const char *line : {"L'équipe contient bien un relais",
                             "GENERAL : le nombre de cotations est correct (min = 12 <= 12 <= 12 = max)",
                             "SAUT - hauteur : le nombre de cotations est correct (min = 0 <= 2 <= 3 = max)",
                             "COURSE - haies : le nombre de cotations est correct (min = 0 <= 1 <= 3 = max)"})
        EXPECT_TRUE(f.succes.contains(QString::fromUtf8(line))) << line << "\n" << f.succes.join('\n').toStdString();
}

TEST_F(AthlePleinAirCheckEquipesTest, EachFaultGivesItsLine)
{
    // Each case adds rows to a correct team. A1's second jump brings BM to 17 entries, still
    // within 18, so the total stays right; A5 to A7 already compete individually, so the relay is
    // at fault only by its 4 + 3 = 7 members against 6.
    const struct {
        const char *name;
        bool cj;
        std::vector<TEntree> ajouts;
        std::vector<const char *> erreurs;
        bool general = false; // the relay's size is not among the counts the GENERAL line sums up
    } cases[] = {
        {"cinquième saut CJ",
         true,
         {{"C5", "SAUTS", "CJG", "Triple saut"}},
         {"SAUT : nombre de cotations incorrect (5 supérieur à 4)",
          "Le nombre d'inscriptions est trop important (13 > 12)"}},
        {"deux sauts d'un élève BM",
         false,
         {{"A1", "SAUTS", "BF", "Longueur"}},
         {"L'élève NOMA1 PA1 possède plusieurs inscriptions en saut"}},
        {"relais de 7",
         false,
         {{"A5", "RELAIS", "BF", "4X60M", 5}, {"A6", "RELAIS", "BF", "4X60M", 5}, {"A7", "RELAIS", "BF", "4X60M", 5}},
         {"Le relais \"Relais A\" contient trop de membres (7 / 6)"},
         true},
        {"relayeur sans épreuve individuelle",
         true,
         {{"C6", "RELAIS", "CJG", "4X100M", 5}},
         {"Le membre \"NOMC6 PC6\" du relais \"Relais A\" n'est pas inscrit dans une autre épreuve !"}},
        // six members is a CJ team's size, the maximum the team search takes too
        {"sept membres CJ",
         true,
         {{"C6", "VITESSE", "CJG", "100M"}, {"C7", "VITESSE", "CJG", "100M"}},
         {"Trop de membre dans l'équipe (7 > 6)"}},
        {"quatre courses de vitesse BM",
         false,
         {{"A9", "VITESSE", "BF", "50M"}},
         {"COURSE : trop d'inscriptions dans le groupe course : vitesse"}},
    };
    for (const auto &c : cases) {
        m = TInscriptionsMemory();
        c.cj ? equipeCJ() : equipeBM();
        for (const TEntree &e : c.ajouts)
            add(e, c.cj ? "Critérium CJ" : "BF BG");
        const TCheckEquipeFeedback f = check();
        // One fault empties the success list: the lines of the checks that passed are not given
        // either.
        EXPECT_TRUE(f.succes.isEmpty()) << c.name;
        // Only the presence of each line is tested, so a case may cause further errors: C6 and C7,
        // added for the team size, also take the entries to 14 against 12.
        for (const char *e : c.erreurs)
            EXPECT_TRUE(f.error.contains(erreur(e))) << c.name << ": " << e << "\n" << f.error.join('\n').toStdString();
        EXPECT_EQ(f.error.join('\n').contains("GENERAL"), c.general) << c.name;
    }
}

TEST_F(AthlePleinAirCheckEquipesTest, EntriesLeftOutOfTheCheck)
{
    // a medley relay would be a second relay; an unknown event label is reported, not raised
    equipeCJ();
    add({"C1", "RELAIS", "CJ Medley", "Medley", 6}, "Critérium CJ");
    add({"C2", "VITESSE", "CJG", "100 yards"}, "Critérium CJ");
    TCheckEquipeFeedback f = check();
    // Neither extra row enters the count of 12. Unlike a fault of composition, the unknown label
    // leaves the success lines in place beside its own error.
    EXPECT_TRUE(f.succes.contains("GENERAL : le nombre de cotations est correct (min = 12 <= 12 <= 12 = max)"))
        << f.error.join('\n').toStdString();
    ASSERT_EQ(f.error.size(), 1);
    EXPECT_TRUE(f.error[0].startsWith("Message d'erreur : Epreuve inconnu \"100 yards\"")) << f.error[0].toStdString();

    // CJ: a sub-championship that is not the Criterium is no team challenge
    m = TInscriptionsMemory();
    equipeCJ("Championnat CJ");
    f = check();
    // The team is skipped, neither approved nor refused: both lists stay empty.
    EXPECT_TRUE(f.succes.isEmpty());
    EXPECT_TRUE(f.error.isEmpty());

    // the participants hub's hook, for one team
    m = TInscriptionsMemory();
    equipeBM();
    // Team 2 is a lone jumper without a relay and could not pass. The empty error list below
    // therefore shows that the id 1 given to the hook limits the check to that team.
    add({"B1", "SAUTS", "BF", "Hauteur"}, "BF BG", 2);
    QStringList success, errors;
    (*sportHooks().participants.checkEquipes.find(cs_AthlePleinAir_BM))(*m.l, 1, success, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(success.contains("Equipe : Equipe 1"));
    EXPECT_FALSE(success.contains("Equipe : Equipe 2"));
}

} // namespace
