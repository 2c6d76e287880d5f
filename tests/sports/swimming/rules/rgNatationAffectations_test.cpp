// Heats and lanes of a round: the sort keys (modes, orders, missing times, homonyms, relays, states); and
// a whole run on a real database with its result rows and messages.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/uDialogService.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// ---- One round in memory

class NatationSeedingTest : public ::testing::Test {
protected:
    // The registrations of this fixture live in memory, without a database. A test adds swimmers
    // with nageur, then seed computes the slots, lists them as text and applies them to those same
    // registrations.
    TInscriptionsMemory m;
    TScriptedDialogService dialogs;
    // Taken from the front, one for each call of the random source. Once the list is empty the
    // source answers 0, so further draws are equal.
    QList<int> tirages; // the random numbers, in order

    void SetUp() override
    {
        setDialogService(&dialogs);
        registerNatationRules(sportHooks()); // a swim's mark is a time: the relays seed by their fastest leg
        m.kind(cs_Natation);
        // The function set here holds a pointer to this fixture, and the dialog service is one of
        // its members. TearDown must unset both, or later code would call into a destroyed object.
        setNatationRandom([this](int) { return tirages.isEmpty() ? 0 : tirages.takeFirst(); });
    }
    void TearDown() override
    {
        sportHooks().clear();
        setNatationRandom(nullptr);
        setDialogService(nullptr);
    }

    // A reference of 0 stands for no time, and a relay of 0 for an individual entry. Tests keep
    // the returned reference while they add more swimmers and read it after seeding, so it has to
    // stay valid as the list grows.
    rInscription &nageur(const QString &nom, const QString &prenom, int reference, int competition = 1, int relais = 0)
    {
        rInscription &r = m.add(nom + prenom, QStringLiteral("G"), competition, 1, relais);
        r.eleve.nom = nom;
        r.eleve.prenom = prenom;
        natationOf(r).reference.perf = reference;
        return r;
    }

    // "NAME heat/lane" of every written slot, in the order written.
    QStringList seed(const QString &mode, const QString &ordre, int couloirs = 8, int premier = 1, int utilisables = 8,
                     bool second = false)
    {
        TMultiAffectation run;
        rMultiAffectationRequest r;
        r.mode = mode;
        r.ordre = ordre;
        r.tour = 1;
        r.nb_couloirs = couloirs;
        r.premier_couloir = premier;
        r.nb_couloirs_utilisables = utilisables;
        r.second_essai = second;
        // The run first collects the planned writes without touching the registrations; appliquer
        // then copies them in. Several calls on the same swimmers thus start from the slots of the
        // previous one, which the test of the states relies on.
        run.addInscriptions(*m.l, r);
        QStringList out;
        for (const recNatationAffectationEcriture &e : run.ecritures())
            out << QStringLiteral("%1 %2/%3").arg(e.inscription->data.eleve.nom).arg(e.serie).arg(e.ligne);
        TMultiAffectation::appliquer(run.ecritures());
        return out;
    }
};

// Eight lanes are filled from the middle: 4, 5, 3, then 6. By time 3100, 3300, 3500 and no time
// give MARTIN 4, BERNARD 5, DURAND 3 and ARNAUD 6. Last to first reverses both the swimmers and
// the lanes, so in a single heat each swimmer ends in the same lane as before.
TEST_F(NatationSeedingTest, OrderOfTheModes)
{
    nageur(QStringLiteral("DURAND"), QStringLiteral("Léa"), 3500);
    nageur(QStringLiteral("ARNAUD"), QStringLiteral("Tom"), 0); // no time: last
    nageur(QStringLiteral("MARTIN"), QStringLiteral("Zoé"), 3100);
    nageur(QStringLiteral("BERNARD"), QStringLiteral("Ali"), 3300);

    struct Case {
        const char *name;
        QString mode, ordre;
        QList<int> tirages;
        const char *expected;
    } cases[] = {
        {"by time",
         CHP_PARAM_TRI_COULOIRS_EQUILIBRE,
         TRI_ORDRE_CROISSANT,
         {},
         "MARTIN 1/4,BERNARD 1/5,DURAND 1/3,ARNAUD 1/6"},
        {"by time, last to first",
         CHP_PARAM_TRI_COULOIRS_EQUILIBRE,
         TRI_ORDRE_DECROISSANT,
         {},
         "ARNAUD 1/6,DURAND 1/3,BERNARD 1/5,MARTIN 1/4"},
        {"by name",
         CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE,
         TRI_ORDRE_CROISSANT,
         {},
         "ARNAUD 1/4,BERNARD 1/5,DURAND 1/3,MARTIN 1/6"},
        {"by name, last to first",
         CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE,
         TRI_ORDRE_DECROISSANT,
         {},
         "MARTIN 1/6,DURAND 1/3,BERNARD 1/5,ARNAUD 1/4"},
        // the draw comes in list order: DURAND 7, ARNAUD 3, MARTIN 999, BERNARD 3
        {"random, equal draws by name",
         CHP_PARAM_TRI_COULOIRS_ALEATOIRE,
         TRI_ORDRE_CROISSANT,
         {7, 3, 999, 3},
         "ARNAUD 1/4,BERNARD 1/5,DURAND 1/3,MARTIN 1/6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tirages = c.tirages;
        QStringList written = seed(c.mode, c.ordre);
        // Both sides are sorted, so the order of the writes does not count here, just who gets
        // which slot.
        written.sort();
        QStringList expected = QString::fromUtf8(c.expected).split(QLatin1Char(','));
        expected.sort();
        EXPECT_EQ(written, expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Competition 1 holds the individuals and competition 2 the relays, and each has its own grid, so
// slot 1/4 appears in both. Eight writes are expected: two for PETIT, four for the legs of relay
// 55, one for S1 and one that resets ROUX.
TEST_F(NatationSeedingTest, HomonymsBothSeededRelayOnceStatesCleared)
{
    nageur(QStringLiteral("PETIT"), QStringLiteral("Jean"), 3000);
    nageur(QStringLiteral("PETIT"), QStringLiteral("Jean"), 3200);
    rInscription &forfait = nageur(QStringLiteral("ROUX"), QStringLiteral("Paul"), 2900);
    natationOf(forfait).serie.etat = NATATION_ETAT_NON_PARTANT;
    // An old slot, heat 2 lane 7, for a swimmer who does not start. The draw must write 0/0 over
    // it, whereas BLANC, in the same state without a slot, gets no write at all.
    natationOf(forfait).serie.serie = 2;
    natationOf(forfait).serie.ligne = 7;
    rInscription &absent = nageur(QStringLiteral("BLANC"), QStringLiteral("Eva"), 2800);
    natationOf(absent).serie.etat = NATATION_ETAT_NON_PARTANT; // no heat yet: nothing to clear
    for (const char *leg : {"R1", "R2", "R3", "R4"}) {
        rInscription &r = nageur(QLatin1String(leg), QStringLiteral("x"), 0, 2, 55);
        r.relais.nom = QStringLiteral("ASA 1");
    }
    nageur(QStringLiteral("S1"), QStringLiteral("x"), 0, 2, 56).relais.nom = QStringLiteral("ASB 1");

    QStringList written = seed(CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE, TRI_ORDRE_CROISSANT);
    written.sort();
    EXPECT_EQ(written,
              (QStringList{"PETIT 1/4", "PETIT 1/5", "R1 1/4", "R2 1/4", "R3 1/4", "R4 1/4", "ROUX 0/0", "S1 1/5"}));
    EXPECT_EQ(natationOf(forfait).serie.serie, 0);
    EXPECT_EQ(natationOf(forfait).serie.ligne, 0);

    // the second attempt has its own fields and states
    natationOf(forfait).serie.second_essai.serie = 1;
    written = seed(CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE, TRI_ORDRE_CROISSANT, 8, 1, 8, true);
    EXPECT_EQ(written.count(), 9); // ROUX and BLANC have no state in the second attempt
    // By name the order is BLANC, PETIT, PETIT, ROUX, which take lanes 4, 5, 3 and 6. ROUX is
    // fourth, hence 6. The heat of the first attempt must stay at 0, as checked next.
    EXPECT_EQ(natationOf(forfait).serie.second_essai.ligne, 6);
    EXPECT_EQ(natationOf(forfait).serie.serie, 0);
}

// Relay B leads with 3900, then A with 4000, then C without a time, giving lanes 4, 5 and 3. The
// missing time of A1 must not count as 0, or A would come first; nor does the slow 5000 of B2
// weigh on B, whose average of 4450 would put it behind A.
TEST_F(NatationSeedingTest, RelaysByTheBestTimeOfTheirLegs)
{
    const struct {
        const char *leg;
        int relais;
        int reference;
    } legs[] = {{"A1", 1, 0}, {"A2", 1, 4000}, {"B1", 2, 3900}, {"B2", 2, 5000}, {"C1", 3, 0}};
    for (const auto &l : legs)
        nageur(QLatin1String(l.leg), QStringLiteral("x"), l.reference, 2, l.relais).relais.nom =
            QStringLiteral("Relais %1").arg(QChar(QLatin1Char('A' + l.relais - 1)));
    QStringList written = seed(CHP_PARAM_TRI_COULOIRS_EQUILIBRE, TRI_ORDRE_CROISSANT);
    written.sort();
    EXPECT_EQ(written, (QStringList{"A1 1/5", "A2 1/5", "B1 1/4", "B2 1/4", "C1 1/3"}));
}

// Each case breaks one setting and expects exactly one message and no write. The last has valid
// lanes, so its message can come from the mode alone. The messages are cleared for each case
// because the whole list is compared.
TEST_F(NatationSeedingTest, BadSettingsAnswerWithAMessageAndWriteNothing)
{
    for (int i = 0; i < 5; ++i)
        nageur(QStringLiteral("N%1").arg(i), QStringLiteral("x"), 3000 + i);
    struct Case {
        const char *name;
        QString mode;
        int couloirs, premier, utilisables;
        QString message;
    } cases[] = {
        {"5 lanes", CHP_PARAM_TRI_COULOIRS_EQUILIBRE, 5, 1, 5, MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE},
        {"no usable lane", CHP_PARAM_TRI_COULOIRS_EQUILIBRE, 8, 1, 0, MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE},
        {"2 usable lanes", CHP_PARAM_TRI_COULOIRS_EQUILIBRE, 8, 1, 2, MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE},
        {"first lane outside", CHP_PARAM_TRI_COULOIRS_EQUILIBRE, 8, 12, 4, MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE},
        {"unknown mode", QStringLiteral("TRI_COULOIRS_DOSSARD"), 8, 1, 8,
         QStringLiteral("TMultiAffectationCompetition : mode d'affectation inconnu !")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        EXPECT_TRUE(seed(c.mode, TRI_ORDRE_CROISSANT, c.couloirs, c.premier, c.utilisables).isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
    }
}

// ---- A whole run on the database

class NatationSetAffectationsTest : public TInscriptionsTest {
protected:
    // These ids are used for the entries, for the parameters and to read the results back. ev
    // replaces the event by -9999 for kinds that store results without one, and stored must use
    // the same id as the run or it would find no row.
    static constexpr int COMP = 1, EPREUVE = 11;

    void SetUp() override { TInscriptionsTest::SetUp(); }

    void meet(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(COMP, QStringLiteral("50 m nage libre"), EPREUVE, QStringLiteral("50 NL"));
        for (const char *n : {"E1", "E2", "E3", "E4"})
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
        // Eight usable lanes from lane 1, seeding by time and two qualifiers for each final. Tests
        // that expect other lanes override these values at the level of the event.
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("8"));
        setCurrentChampionnatParametre(CHP_PARAM_PREMIER_COULOIR, QStringLiteral("1"));
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, QStringLiteral("8"));
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("2"));
        setCurrentChampionnatParametre(CHP_PARAM_TRI_COULOIRS, CHP_PARAM_TRI_COULOIRS_EQUILIBRE);
    }
    int ev() const
    {
        return isChampionnatResultatWithEpreuve(igCurrentChampionnat.getChampionnatSport()) ? EPREUVE : -9999;
    }

    // The stored value of a student's code, "-" when absent.
    QString stored(const QString &numec, int code)
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec), SqlInt(COMP), SqlInt(ev()), SqlInt(code)});
        // A missing row reads as "-", which keeps it apart from a stored 0: "0/0" is a slot that
        // was reset, "-/-" one that was never written.
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    // The heat code comes first, then the lane code. The pairs used below are 11 and 10 for the
    // first round, 17 and 16 for its second attempt, 21 and 20 for round 2, 31 and 30 for round 3.
    QString heatLane(const QString &numec, int codeSerie, int codeLigne)
    {
        return stored(numec, codeSerie) + QLatin1Char('/') + stored(numec, codeLigne);
    }
};

// One list goes through the successive rounds, so each run works on what the earlier ones left in
// it. By time the order is E2 3000, E1 3100, E4 3200, E3 3300; E4 has withdrawn from the heats,
// which moves E3 up to third place and lane 3.
TEST_F(NatationSetAffectationsTest, EveryRoundWritesItsCodesHeatBeforeLane)
{
    meet(cs_Natation);
    const int times[] = {3100, 3000, 3300, 3200};
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("E%1").arg(i + 1);
        inscrire(n, COMP, EPREUVE);
        resultat(n, COMP, -9999, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, times[i]);
        resultat(n, COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, times[i]);
    }
    // E4 withdrew from the heats after having been seeded there
    resultat(QStringLiteral("E4"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_NON_PARTANT);
    resultat(QStringLiteral("E4"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, 2);
    setCompetitionParametre(S, COMP, EPREUVE, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));

    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 4);
    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
    EXPECT_EQ(dialogs.messages, QStringList{"Affectation automatique réalisée"});
    EXPECT_EQ(heatLane("E2", 11, 10), "1/4");
    EXPECT_EQ(heatLane("E1", 11, 10), "1/5");
    EXPECT_EQ(heatLane("E3", 11, 10), "1/3");
    EXPECT_EQ(heatLane("E4", 11, 10), "0/0");
    // The list in memory must follow the database: item 3 is E4, reset to heat 0, and item 1 is E2
    // in lane 4.
    EXPECT_EQ(natationOf(l->item(3)->data).serie.serie, 0);
    EXPECT_EQ(natationOf(l->item(1)->data).serie.ligne, 4);

    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, COMP, EPREUVE, 1, 1, nullptr, true));
    EXPECT_EQ(heatLane("E2", 17, 16), "1/4");
    EXPECT_EQ(heatLane("E4", 17, 16), "1/3"); // no state in the second attempt

    // two finalists A, two B: E2 and E1 in A, E3 in B (E4 has a heat state)
    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 2, nullptr, false));
    EXPECT_EQ(heatLane("E2", 21, 20), "1/4");
    EXPECT_EQ(heatLane("E1", 21, 20), "1/5");
    EXPECT_EQ(heatLane("E3", 21, 20), "-/-");
    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 3, nullptr, false));
    // With E2 and E1 in the first final, E3 is the best of those left and opens the second one in
    // lane 4. E2 must not appear in it.
    EXPECT_EQ(heatLane("E3", 31, 30), "1/4");
    EXPECT_EQ(heatLane("E2", 31, 30), "-/-");

    dialogs.messages.clear();
    // Round 0 is refused before any seeding: the call returns false and asks for the round.
    EXPECT_FALSE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 0, nullptr, false));
    EXPECT_EQ(dialogs.messages, QStringList{"Veuillez renseigner les informations de \"tour\" pour l'affectation !"});
}

// Unlike the test above, this one never sets the number of rounds. Asking for round 2 still
// returns true, but E1 gets no row although it has a heat time.
TEST_F(NatationSetAffectationsTest, RoundsModeAbsentLeavesTheFinalsAlone)
{
    meet(cs_Natation);
    inscrire(QStringLiteral("E1"), COMP, EPREUVE);
    resultat(QStringLiteral("E1"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3000);
    auto l = TInscriptions::createForCurrentChampionnat();
    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, COMP, EPREUVE, 1, 2, nullptr, false));
    EXPECT_EQ(heatLane("E1", 21, 20), "-/-");
}

TEST_F(NatationSetAffectationsTest, PromotionnelAndEliteTakeTheEventParameters)
{
    for (eChampionnatSports kind : {cs_NatationPromotionnel, cs_NatationElite}) {
        SCOPED_TRACE(int(kind));
        // Both kinds use the same ids, so the second pass would meet the entries and results of
        // the first. The rows are deleted from the results down to the entries before meet sets
        // everything up again.
        for (const char *table : {"RESULTATS", "INSCRIPTIONS_JOURNEES", "INSCRIPTIONS"})
            iAccessDB->execSQL(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        meet(kind);
        // the championship says 8 lanes by time; the event 6 lanes from the first, by name, last to first
        for (auto [key, value] : {std::pair{"COULOIR_NOMBRE", 6},
                                  {"COULOIR_PREMIER", 1},
                                  {"UTILISABLE_COULOIR", 6},
                                  {"AFFECTATION_MODE", 1},
                                  {"AFFECTATION_DECROISSANT", 1}})
            TEpreuvesParametres::updateParametre(S, COMP, EPREUVE, QLatin1String(key), value);
        for (const char *n : {"E1", "E2", "E3"}) {
            inscrire(QLatin1String(n), COMP, EPREUVE);
        }
        auto l = TInscriptions::createForCurrentChampionnat();
        ASSERT_EQ(l->count(), 3);
        EXPECT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
        // by name last to first: E3, E2, E1 take lanes 2, 4, 3 (6-lane order 3;4;2, reversed)
        EXPECT_EQ(heatLane("E3", 11, 10), "1/2");
        EXPECT_EQ(heatLane("E2", 11, 10), "1/4");
        EXPECT_EQ(heatLane("E1", 11, 10), "1/3");
    }
}

// The trigger refuses just the lane row of E2, so the failure comes in the middle of the writes.
// The rows of E1 must be gone as well, which means that the run is saved as a whole or not at all.
TEST_F(NatationSetAffectationsTest, AFailedWriteChangesNothing)
{
    meet(cs_Natation);
    for (const char *n : {"E1", "E2"})
        inscrire(QLatin1String(n), COMP, EPREUVE);
    auto l = TInscriptions::createForCurrentChampionnat();
    // The exception has to exist before the trigger that raises it can be created.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT AS BEGIN"
                                      " IF (NEW.NUMEC_ELEVE = 'E2' AND NEW.TYPE_RESULTAT = 10) THEN EXCEPTION E_REFUS;"
                                      " END"));
    EXPECT_FALSE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Erreur insertOrUpdateResultats :")));
    EXPECT_EQ(heatLane("E1", 11, 10), "-/-");
    // The registrations in memory must not show slots the database refused, so both stay at heat
    // 0.
    for (int i = 0; i < l->count(); ++i)
        EXPECT_EQ(natationOf(l->item(i)->data).serie.serie, 0);
}

// Skips meet, so no lane setting is stored and the run falls back on the defaults. The call
// returns true all the same: the refusal shows in the message and in the absence of rows.
TEST_F(NatationSetAffectationsTest, ChampionnatDefaultOfFiveLanesIsRefused)
{
    championnat(cs_Natation);
    epreuve(COMP, QStringLiteral("50 m"), EPREUVE, QStringLiteral("50 NL"));
    eleve(QStringLiteral("E1"), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("E1"), COMP, EPREUVE);
    auto l = TInscriptions::createForCurrentChampionnat();
    EXPECT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
    EXPECT_EQ(dialogs.messages.value(0), MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE);
    // The fallback of -1 keeps a query that returns nothing from passing for a count of 0.
    EXPECT_EQ(iAccessDB->getQueryIntValue(
                  QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE TYPE_RESULTAT IN (10, 11)"), -1),
              0);
}

} // namespace
