// Relay rules: the composition check and its messages by kind, the
// consistency check with its repairs and its report, the members of each
// relay per round, and what the rules answer to the entry load.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/uKindRegistry.h"
#include "model/uKindEquipes.h"
#include "model/uResultats.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/rgRelais.h"
#include "rules/rgRelaisCheck.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Joins the database fixture with an entry list in memory, so tests call add, kind and l directly.
// A test that needs a new list per case declares its own TInscriptionsMemory instead.
class RelaisRulesTest : public TInscriptionsTest, public TInscriptionsMemory {};

// One relay of the members given ("F" or "G", with an association and categories).
struct Membre {
    const char *genre;
    const char *association;
    const char *categorie;
};

TEST_F(RelaisRulesTest, CompositionMessages)
{
    // Each row gives the minimum before the maximum, and EMPTY_INT_ID leaves a limit unconfigured.
    // The mixed swimming relay of 6 passes with a configured maximum of 5 because that kind of
    // relay is allowed 6, as MaximumMembers checks. The leading space belongs to the messages.
    struct {
        const char *what;
        eChampionnatSports kind;
        const char *competition;
        std::vector<Membre> membres;
        int min, max;
        bool status;
        const char *message;
    } cases[] = {
        {"outdoor mixed relay of 4 with 1 girl",
         cs_AthlePleinAir_BM,
         "BG BF MIXTE",
         {{"F", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}},
         EMPTY_INT_ID,
         EMPTY_INT_ID,
         false,
         " MIXTE : pas assez de filles !"},
        {"outdoor mixed relay of 4 with 2 girls",
         cs_AthlePleinAir_BM,
         "BG BF MIXTE",
         {{"F", "AS1", "B"}, {"F", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}},
         EMPTY_INT_ID,
         EMPTY_INT_ID,
         true,
         ""},
        {"outdoor CJG relay without a boy",
         cs_AthlePleinAir_CJ,
         "CJG",
         {{"F", "AS1", "C"}, {"F", "AS1", "C"}, {"F", "AS1", "C"}, {"F", "AS1", "C"}},
         4,
         6,
         false,
         " il faut au moins 1 garçon !"},
        {"swimming mixed relay of 6 with a maximum of 5",
         cs_NatationPromotionnel,
         "M MIXTE",
         {{"F", "AS1", "M"},
          {"F", "AS1", "M"},
          {"F", "AS1", "M"},
          {"G", "AS1", "M"},
          {"G", "AS1", "M"},
          {"G", "AS1", "M"}},
         4,
         5,
         true,
         ""},
        {"swimming relay of 3",
         cs_NatationElite,
         "MF",
         {{"F", "AS1", "M"}, {"F", "AS1", "M"}, {"F", "AS1", "M"}},
         4,
         5,
         false,
         " pas assez de membres (min 4) !"},
        {"two second-year girls in a MF relay",
         cs_NatationPromotionnel,
         "MF",
         {{"F", "AS1", "B2"}, {"F", "AS1", "B2"}, {"F", "AS1", "M"}, {"F", "AS1", "M"}},
         4,
         5,
         false,
         " Le nombre de membres BF2 dans le relais est supérieur au maximum !"},
        {"relay of 7 with a maximum of 6",
         cs_AthlePleinAir_BM,
         "BG",
         {{"G", "AS1", "B"},
          {"G", "AS1", "B"},
          {"G", "AS1", "B"},
          {"G", "AS1", "B"},
          {"G", "AS1", "B"},
          {"G", "AS1", "B"},
          {"G", "AS1", "B"}},
         4,
         6,
         false,
         " trop de membres (max 6) !"},
        {"cross-country relay from two associations",
         cs_Cross,
         "RELAIS",
         {{"G", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS2", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}},
         EMPTY_INT_ID,
         EMPTY_INT_ID,
         false,
         " Multi-associations"},
        {"cross-country mixed relay of 4 boys",
         cs_Cross,
         "RELAIS MIXTE",
         {{"G", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}, {"G", "AS1", "B"}},
         EMPTY_INT_ID,
         EMPTY_INT_ID,
         false,
         " MIXTE : trop de garçons !"},
        {"indoor athletics: no rule", cs_AthleIndoor, "MIXTE", {{"G", "AS1", "B"}}, 4, 6, true, ""},
    };
    for (const auto &c : cases) {
        // A new list for each case: all cases use competition 3, event 31 and relay 7, so members
        // left from the previous one would be counted in the next.
        TInscriptionsMemory m;
        m.kind(c.kind);
        for (size_t i = 0; i < c.membres.size(); ++i) {
            rInscription &r = m.add(QStringLiteral("E%1").arg(i), QLatin1String(c.membres[i].genre), 3, 31, 7,
                                    {c.membres[i].categorie});
            // The association is replaced after add, which is not given one. The cross-country
            // case depends on it: one member of AS2 among four of AS1 is enough to fail.
            r.eleve.association.numec = QLatin1String(c.membres[i].association);
        }
        // The maximum is passed before the minimum, the reverse of the order in the table of
        // cases. Both are plain integers, so swapping them would still compile.
        const recRelaisCorrect r = TRgRelais::isCorrect(m.l.get(), 3, 7, c.max, c.min, QStringLiteral("4x60m"),
                                                        QLatin1String(c.competition), 31);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.what;
    }
    // without an entry list nothing can be checked
    EXPECT_EQ(TRgRelais::isCorrect(nullptr, 3, 7, 6, 4, "4x60m", "BG", 31).message, " Aucune inscription !!!");
}

TEST_F(RelaisRulesTest, CompositionReport)
{
    kind(cs_NatationPromotionnel);
    // The first letter of each number serves as the gender, so F1 and F2 are girls and G1 is a
    // boy. All are M2, which gives the counts MF2 = 2 and MG2 = 1 in the report.
    for (const char *numec : {"F1", "F2", "G1"})
        add(QLatin1String(numec), QLatin1String(numec).left(1), 3, 31, 7, {"M2"});
    recRelaisCorrect result;
    QStringList report;
    // The numbers after the report are the relay 7, the maximum 5 and the minimum 4. The verdict
    // goes to result and every check made goes to report, including those that pass.
    TRgRelais::isCorrectWithCheck(l.get(), 3, result, &report, 7, 5, 4, "4x50m", "CJ MIXTE", 31);
    EXPECT_FALSE(result.status);
    // the message of the last failure found: the mixed limits come last
    EXPECT_EQ(result.message, " MIXTE : pas assez de garcons !");
    // Three checks fail here: the number of M2 members, 3 members for a minimum of 4, and 1 boy
    // for a minimum of 2. The report keeps all three in the order of the checks, while
    // result.message holds only the last, so changing that order changes the message shown.
    const QStringList expected = {
        "Nom du relais : Relais 7",
        "Membres       : NOMF1 PF1 (F) NOMF2 PF2 (F) NOMG1 PG1 (G)",
        "  - Fille(s)  : 2",
        "      * BF2 : 0",
        "      * MF2 : 2",
        "  - Garçon(s) : 1",
        "      * BG2 : 0",
        "      * MG2 : 1",
        "Genre(s)      : GF",
        "Association(s): 1",
        " ",
        "Vérifications : ",
        "Erreur :  Le nombre de membres M2 dans le relais est supérieur au maximum !",
        "Erreur : Le nombre (3) de membres dans le relais est inférieur au minimum 4",
        // a mixed swimming relay may have 6 members whatever the configuration
        "Le nombre (3) de membres dans le relais est bien inférieur au maximum 6",
        "RELAIS MIXTE : Le nombre (2) de membres FILLES dans le relais est bien supérieur au minimum 2",
        "Erreur : RELAIS MIXTE : Le nombre (1) de membres GARCONS dans le relais est inférieur au minimum 2",
        "RELAIS MIXTE : Le nombre (2) de membres FILLES dans le relais est bien inférieur au maximum 3",
        "RELAIS MIXTE : Le nombre (1) de membres GARCONS dans le relais est bien inférieur au maximum 3",
    };
    EXPECT_EQ(report, expected);
}

TEST_F(RelaisRulesTest, MaximumMembers)
{
    // For the two swimming kinds with their own rule, a mixed relay gets 6 whether 5 or nothing is
    // configured, and a relay that is not mixed falls back to 5. Outdoor athletics and plain
    // cs_Natation keep the configured 4. "CJ Mixte" and "MIXTE" are both recognised, so case does
    // not matter.
    struct {
        eChampionnatSports kind;
        const char *competition;
        int configured, expected;
    } cases[] = {
        {cs_NatationPromotionnel, "CJ Mixte", 5, 6},
        {cs_NatationElite, "MIXTE", EMPTY_INT_ID, 6},
        {cs_NatationPromotionnel, "CJF", EMPTY_INT_ID, 5},
        {cs_AthlePleinAir_BM, "MIXTE", 4, 4},
        {cs_Natation, "MIXTE", 4, 4},
    };
    for (const auto &c : cases) {
        // getMaxMembres has no kind parameter and works on the current kind, which must be set
        // before each call.
        setCurrentKind(c.kind);
        EXPECT_EQ(TRgRelais::getMaxMembres(QLatin1String(c.competition), c.configured), c.expected) << c.competition;
    }
}

TEST_F(RelaisRulesTest, AKindOfItsOwnChecksOnlyWhatItRegistered)
{
    // a kind and platform sport no sport of the program gives
    const auto own = eChampionnatSports(901);
    const auto family = eKindFamily(901);
    // The platform sport is registered before the kind that refers to its family, and the removal
    // below runs in the opposite order.
    registerSportPlateforme({family, QStringLiteral("Essai"), QStringLiteral("sport_essai_relais_id"),
                             QStringLiteral("SPORT_ESSAI_RELAIS_ID"), 9010, 9010});
    registerKind({own, family, QStringLiteral("Essai"), {}, {}, {}, {}});
    TInscriptionsMemory m;
    m.kind(own);
    ASSERT_EQ(m.l->kind(), own);
    m.add(QStringLiteral("E1"), QStringLiteral("G"), 3, 31, 7, {"B"});
    // The same single-boy relay is checked before and after the rule is registered, so a change of
    // verdict can only come from that rule.
    const auto check = [&] {
        return TRgRelais::isCorrect(m.l.get(), 3, 7, 6, 4, QStringLiteral("4x60m"), QStringLiteral("MIXTE"), 31);
    };

    // no relay rule of its own: one boy makes a correct mixed relay, the maximum is the default
    EXPECT_TRUE(check().status);
    EXPECT_EQ(TRgRelais::getMaxMembresWithKind(own, QStringLiteral("MIXTE"), EMPTY_INT_ID), 5);

    TKindRelais relais;
    relais.controle = rc_Fixe;
    // One member satisfies the general minimum of 1, so the only limit this relay can break is the
    // mixed one: at least 1 girl, and there are 0.
    relais.min = 1;
    relais.max = 2;
    relais.mixteMin = relais.mixteMax = 1;
    relais.mixteMaxMembres = 2;
    registerKindRelais(own, relais);
    // Both answers are taken while the rule is still registered and compared only after the
    // cleanup. The registries are shared by the whole program, so kind 901 must be gone before
    // another test runs.
    const recRelaisCorrect verdict = check();
    const int maximum = TRgRelais::getMaxMembresWithKind(own, QStringLiteral("MIXTE"), EMPTY_INT_ID);
    // Registering an empty rule puts the kind back to having none, before the kind itself is
    // removed.
    registerKindRelais(own, {});
    unregisterKind(own);
    unregisterSportPlateforme(family);
    EXPECT_FALSE(verdict.status);
    EXPECT_EQ(verdict.message, QStringLiteral(" MIXTE : pas assez de filles !"));
    EXPECT_EQ(maximum, 2);
}

TEST_F(RelaisRulesTest, MembersPerRound)
{
    kind(cs_AthlePleinAir_BM);
    add("A", "G", 3, 31, 7);
    add("B", "G", 3, 31, 7);
    add("C", "G", 3, 31, 8);
    add("I", "G", 1, 11); // individual
    TRgRelaisEtMembres index;
    // The index is built in one pass over the list. The individual entry adds nothing to it:
    // relays 7 and 8 with three rounds each make the 6 expected.
    index.dispatchInscriptions(*l);
    EXPECT_EQ(index.relais.size(), 6u); // two relays, three rounds each
    EXPECT_EQ(index.getRelais(*l->item(0), COMMON_TOUR_FINALE)->getMembresText(), "NOMA PA; NOMB PB");
    EXPECT_TRUE(index.getRelaisWithData(3, 31, 7, COMMON_TOUR_DEMI, 1)->isSameRelais(3, 31, 7, 3, 1));
    // Asking for a relay that no entry names does not fail: the lookup adds an empty one and
    // returns it. That is why the size goes from 6 to 7 on the next line, and why a lookup must
    // not be taken for a pure read.
    EXPECT_TRUE(index.getRelaisWithData(3, 31, 9, COMMON_TOUR_SERIE, 1)->membres.isEmpty());
    EXPECT_EQ(index.relais.size(), 7u);
}

// A relay is seeded by its members' best mark as the event's mark reads it.
TEST_F(RelaisRulesTest, SeedingTakesTheBestMarkOfTheEvent)
{
    // The expected priority tells whose mark was chosen: the member with 4980 has priority 1 and
    // the one with 5210 has priority 2. The event decides the direction, so the same three marks
    // give 4980 for a time and 5210 for a distance.
    const struct {
        const char *epreuve, *groupe;
        int best, priorite;
    } cases[] = {
        {"4X60M", "RELAIS", 4980, 1}, // a time: the fastest member
        {"4X100M", "RELAIS", 4980, 1},
        {"LONGUEUR", "SAUTS", 5210, 2}, // a distance: the longest
    };
    // This fixture does not register the sport rules itself, so the test does it before choosing
    // the kind and clears the hooks at its end.
    registerInscriptionsRules(sportHooks());
    registerSportsRules(sportHooks());
    kind(cs_AthlePleinAir_BM);
    // The list is not emptied between cases. A new relay number keeps each case from reading the
    // members of the one before.
    int relaisId = 7; // one relay per case
    for (const auto &c : cases) {
        SCOPED_TRACE(c.epreuve);
        // The third member has no mark. Its 0 must be skipped, otherwise it would win as the
        // fastest time.
        const int perfs[] = {4980, 5210, 0};
        for (int i = 0; i < 3; ++i) {
            rInscription &r = add(QStringLiteral("M%1").arg(i), QStringLiteral("G"), 3, 31, relaisId);
            r.competition.libelle = QStringLiteral("BG");
            r.epreuve.libelle = QLatin1String(c.epreuve);
            r.groupes = QLatin1String(c.groupe);
            r.tours.serie.reference = perfs[i];
            r.tours.serie.performance = perfs[i];
            r.tours.serie.exaequo_priorite = i + 1;
        }
        EXPECT_EQ(l->getRelaisBestPerf(3, 31, false, COMMON_TOUR_SERIE, 0, relaisId, TDateTime()), c.best);
        // Only the marks of tours.serie are filled, yet COMMON_TOUR_DEMI gives the same best mark:
        // the seeding of a later round also rests on them here.
        EXPECT_EQ(l->getRelaisBestPerf(3, 31, false, COMMON_TOUR_DEMI, 1, relaisId, TDateTime()), c.best);
        EXPECT_EQ(l->getRelaisBestPerfPriorite(3, 31, COMMON_TOUR_DEMI, 1, relaisId, TDateTime()), c.priorite);
        ++relaisId;
    }
    sportHooks().clear();
}

// ---------------------------------------------------------------- consistency check

class RelaisCheckTest : public TInscriptionsTest {
protected:
    // The rules are registered after the base set-up and before a test loads its entries, because
    // the load itself calls them to judge each relay.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
    }
    void TearDown() override
    {
        // The hooks are global, so they are emptied here, or the next test would start with these
        // rules in place.
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // A relay of three members: references 0, 1520 and 1490 (of the kind's
    // code, under the kind's event field); only the second member has a team.
    void relais(eChampionnatSports kind, int referenceCode, bool avecEvenement)
    {
        championnat(kind);
        epreuve(3, QStringLiteral("Relais BG"), 31, QStringLiteral("4x60m"), QStringLiteral("RELAIS"));
        // Both teams belong to competition 3, but members are only put in the first. The second
        // waits for the test that needs a relay split between teams.
        equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Collège"), S, CHAMPIONNAT, 3, 1);
        autre = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Lycée"), S, CHAMPIONNAT, 3, 1);
        relaisId = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R"), EMPTY_INT_ID, S, CHAMPIONNAT, 3, 31);
        int i = 0;
        for (int reference : {0, 1520, 1490}) {
            const QString numec = QStringLiteral("R%1").arg(i);
            eleve(numec, numec, QStringLiteral("P"), GENRE_G);
            // Only R1, the second member, gets a team, and its 1520 is not the best mark. A repair
            // must therefore take the team from one member and the reference, 1490, from another.
            inscrire(numec, 3, 31, 1, i == 1 ? equipe : EMPTY_INT_ID, relaisId);
            // A reference of 0 writes no result at all, so R0 has no row in RESULTATS rather than
            // a row holding 0. The repair has to insert for R0 and update for R1.
            if (reference > 0)
                resultat(numec, 3, avecEvenement ? 31 : EMPTY_INT_ID, referenceCode, reference);
            ++i;
        }
        // Kept for stored(), which must look for the results under the same code and event field
        // as they were written. Call relais() before stored().
        code = referenceCode;
        epreuveField = avecEvenement ? 31 : EMPTY_INT_ID;
    }
    QStringList stored() const
    {
        QStringList out;
        // The conditions on the result type and event stand in the join, not in a WHERE clause.
        // There they would drop the members without a reference, whose absence the tests need to
        // see.
        auto ds = iAccessDB->getQueryDataset(
            "SELECT E.NUMEC_ELEVE, IJ.FK_EQUIPES_ID, R.VALEUR_RESULTAT FROM INSCRIPTIONS_JOURNEES IJ"
            " JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID"
            " LEFT JOIN RESULTATS R ON R.NUMEC_ELEVE = E.NUMEC_ELEVE AND R.TYPE_RESULTAT = ? AND R.EPREUVE_ID = ?"
            " ORDER BY E.NUMEC_ELEVE",
            {code, epreuveField});
        // Each member reads number:team:reference, with a dash for a null.
        for (const QVariantList r : ds->rows())
            out << QStringLiteral("%1:%2:%3")
                       .arg(r.at(0).toString(), r.at(1).isNull() ? "-" : r.at(1).toString(),
                            r.at(2).isNull() ? "-" : r.at(2).toString());
        return out;
    }
    // The counterpart of stored() for the loaded entries, in the same format, except that a
    // missing team or reference reads 0 instead of a dash. The caller passes the accessor because
    // each kind keeps its reference in a different field.
    static QStringList memory(const TInscriptions &l, int &(*reference)(rInscription &))
    {
        QStringList out;
        for (int i = 0; i < l.count(); ++i) {
            rInscription &r = l.item(i)->data;
            out << QStringLiteral("%1:%2:%3").arg(r.eleve.numec_eleve).arg(r.equipe.id).arg(reference(r));
        }
        return out;
    }
    int equipe = 0, autre = 0, relaisId = 0, code = 0, epreuveField = 0;
};

// A kind, the code of its reference and whether it keeps its values per event.
struct ReferenceCase {
    // The code and the event flag must match what the rules of this kind use, since relais()
    // writes the results with them. The accessor must point to the field where the load puts that
    // same value.
    eChampionnatSports kind;
    int code;
    bool avecEvenement;
    int &(*reference)(rInscription &);
};

class RelaisRepairTest : public RelaisCheckTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Follows one relay through three states: as loaded, repaired, and checked again. The database and
// the memory are compared each time they should have changed, since a repair made in only one of
// them would leave the screen and the next load in disagreement.
TEST_P(RelaisRepairTest, RepairsWhatHasOneAnswerWithTheKindsCode)
{
    const ReferenceCase &c = GetParam();
    relais(c.kind, c.code, c.avecEvenement);
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 3);
    const QString e = QString::number(equipe);
    // the load changed nothing
    EXPECT_EQ(stored(), (QStringList{"R0:-:-", "R1:" + e + ":1520", "R2:-:1490"}));
    EXPECT_EQ(memory(*l, c.reference), (QStringList{"R0:0:0", "R1:" + e + ":1520", "R2:0:1490"}));

    QStringList report;
    // No conflict is returned because every gap has a single answer: only one team is present
    // among the members, and the best of 1520 and 1490 is 1490 for a time. The member without a
    // reference does not count as the best.
    const QStringList conflits = checkRelais(*l, &report);
    EXPECT_TRUE(conflits.isEmpty()) << conflits.join('\n').toStdString();
    // the best reference for every member, the relay's only team for those without
    const QStringList repaired = {"R0:" + e + ":1490", "R1:" + e + ":1490", "R2:" + e + ":1490"};
    EXPECT_EQ(stored(), repaired);
    EXPECT_EQ(memory(*l, c.reference), repaired);
    EXPECT_TRUE(report.contains("    Perf.Ref.: 1490"));
    // The report prints the new value on the left and the old one on the right: R1 had 1520 and
    // takes 1490. In the same way, the team line reads from the relay's team back to 0.
    EXPECT_TRUE(report.contains("           MISE A JOUR NECESSAIRE : 1490 -> 1520"));
    EXPECT_TRUE(report.contains("           MISE A JOUR NECESSAIRE : " + e + " -> 0"));
    // checked again: nothing left to do
    EXPECT_EQ(relaisConflits(*l), QStringList());
}

// The two kinds differ on both points the repair depends on: outdoor athletics stores the
// reference under the event, swimming with EMPTY_INT_ID as the event, and each reads it from its
// own field. A kind that stores it in another way deserves a case here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RelaisRepairTest,
    ::testing::Values(ReferenceCase{cs_AthlePleinAir_BM, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, true,
                                    [](rInscription &r) -> int & { return r.tours.serie.reference; }},
                      ReferenceCase{cs_Natation, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, false,
                                    [](rInscription &r) -> int & { return natationOf(r).reference.perf; }}));

TEST_F(RelaisCheckTest, MembersOfSeveralTeamsAreLeftToTheUser)
{
    relais(cs_AthlePleinAir_BM, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, true);
    // The update runs before the load and gives the second team to R0 and R2. R1 keeps the first,
    // so the relay has two candidates and no single answer.
    iAccessDB->execSQL("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = ? WHERE FK_EQUIPES_ID IS NULL", {autre});
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 3);
    // the load reports, with the reference differences
    EXPECT_EQ(l->relaisConflits.size(), 3);
    EXPECT_TRUE(l->relaisConflits.contains("Relais R (Relais BG/4x60m) : ses membres sont dans plusieurs équipes"))
        << l->relaisConflits.join('\n').toStdString();

    const QStringList conflits = checkRelais(*l, nullptr);
    // The reference differences are gone from the list because checkRelais has repaired them; what
    // it returns is what the user still has to settle. A conflict on teams does not stop the
    // repair of the references.
    EXPECT_EQ(conflits, QStringList{"Relais R (Relais BG/4x60m) : ses membres sont dans plusieurs équipes"});
    // the teams stay as they were; the references were repaired
    const QString a = QString::number(autre);
    const QString e = QString::number(equipe);
    EXPECT_EQ(stored(), (QStringList{"R0:" + a + ":1490", "R1:" + e + ":1490", "R2:" + a + ":1490"}));
}

TEST_F(RelaisCheckTest, AFailedWriteChangesNothing)
{
    relais(cs_AthlePleinAir_BM, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, true);
    auto l = TInscriptions::createForCurrentChampionnat();
    const QStringList before = stored();
    // The table of the references disappears after the load, so their write must fail, while the
    // teams, kept in INSCRIPTIONS_JOURNEES, could still be written.
    dropTable(QStringLiteral("RESULTATS"));
    EXPECT_ANY_THROW(checkRelais(*l, nullptr));
    const QString e = QString::number(equipe);
    // The entries in memory keep the values of the load, including the missing team of R0 and R2:
    // they may only be changed once the writes have succeeded.
    EXPECT_EQ(memory(*l, [](rInscription &r) -> int & { return r.tours.serie.reference; }),
              (QStringList{"R0:0:0", "R1:" + e + ":1520", "R2:0:1490"}));
    // The two members without a team still have none in the database, so a team repair does not
    // remain when the references fail. The default of -1 cannot be mistaken for a real count.
    EXPECT_EQ(iAccessDB->getQueryIntValue("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_EQUIPES_ID IS NULL", -1),
              2);
}

// ---------------------------------------------------------------- what the rules answer to the load

TEST_F(RelaisCheckTest, LoadUsesTheRules)
{
    // three members: below the event's minimum relay size
    relais(cs_AthlePleinAir_BM, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF, true);
    resultat("R1", 3, 31, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT, 1);
    auto l = TInscriptions::createForCurrentChampionnat();
    // The verdict concerns the relay as a whole, so each of its three members carries it.
    for (int i = 0; i < l->count(); ++i)
        EXPECT_EQ(l->item(i)->data.relais.is_correct_relais, RELAIS_INCORRECT);
    EXPECT_FALSE(l->isCorrectRelaisWith(nullptr, relaisId, 3, 31, "Relais BG", "4x60m"));
    // The message is read from a global filled by the call just above; another check in between
    // would replace it.
    EXPECT_EQ(igRecRelaisCorrect.message, " pas assez de membres (min 4) !");
    // a configured minimum of 3 makes it correct
    setCompetitionParametre(S, 3, 31, QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
    EXPECT_TRUE(TInscriptions::createForCurrentChampionnat()->item(0)->isCorrectRelais());

    // outdoor points: an abandon gets 1 point without any table; no table, no points
    const TInscriptionsSportHooks &hooks = inscriptionsSportHooks(cs_AthlePleinAir_BM);
    // The last two arguments are the performance and the state. State 1 gives 1 point with a
    // performance of 0, while 1250 with state 0 needs a table and gives 0.
    EXPECT_EQ(hooks.tourCotation(cs_AthlePleinAir_BM, "BG", "BG", "100m", "METHODE_MESURE_ELECTRIQUE", 0, 1), 1);
    EXPECT_EQ(hooks.tourCotation(cs_AthlePleinAir_BM, "BG", "BG", "100m", "METHODE_MESURE_ELECTRIQUE", 1250, 0), 0);
    // The hooks are those of outdoor athletics but the kind passed is cross-country: the function
    // looks at its argument and gives 0, even for state 1.
    EXPECT_EQ(hooks.tourCotation(cs_Cross, "BG", "BG", "100m", "", 1250, 1), 0);
}

} // namespace
