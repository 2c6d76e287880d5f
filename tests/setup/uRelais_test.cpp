// Relays without their windows, on the real database: the relays list with
// its counts and verdicts, creating and deleting relays, a relay's members
// with their leg order, the association read from the name, removing a
// member, the closing warnings, and the member and student pickers.

#include "core/aCompetitionsParametres.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/uDialogService.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/uMembres.h"
#include "setup/uParticipants.h"
#include "setup/uRelais.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Seeds the database, then builds a hub whose constructor loads the entries into memory. From then
// on a test has two states to keep apart: rows in the database and the hub's copy. Entries or
// results written after the hub exists call for hub->fillData(), while a value set through item()
// changes the copy alone.
class RelaisTest : public TInscriptionsTest {
protected:
    // Held by pointer so a test can create it after its own seeding, rebuild it, or drop it to
    // work without a hub.
    std::unique_ptr<TParticipantsHub> hub;
    // Ids returned when relais() inserts the relays; they stay 0 in tests that seed their own
    // data.
    int r1 = 0, r2 = 0, r3 = 0;

    // The hub goes first, while the base fixture is still up. The participants hooks are reached
    // through a global accessor, so anything left in them would carry over to the next test.
    void TearDown() override
    {
        hub.reset();
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }

    // Outdoor relay 1/11: R1 with three boys, R2 with two girls and a boy, R3 empty; X not in a relay.
    void relais(eChampionnatSports kind = cs_AthlePleinAir_BM)
    {
        // The kind comes first because the rest is seeded inside that championship. Outdoor
        // athletics is the default; swimming and cross-country tests pass their own kind.
        championnat(kind);
        epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
        // EMPTY_INT_ID as the first argument asks for a new row, and the call returns its id. The
        // "R - ASA 1" form of the name matters, because the association is later read back from
        // it.
        r1 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        r2 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 2"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        r3 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASB 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        // Only the first element spells out std::tuple; the loop takes its type from that one and
        // the other braces convert to it. A relay of 0 marks a student outside the relays.
        for (auto [n, g, r] : {std::tuple{"A", GENRE_G, r1},
                               {"B", GENRE_G, r1},
                               {"C", GENRE_G, r1},
                               {"F", GENRE_F, r2},
                               {"G", GENRE_F, r2},
                               {"H", GENRE_G, r2},
                               {"X", GENRE_G, 0}}) {
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), g);
            // The fifth argument is the team, left empty here. The 0 used for X is turned into
            // EMPTY_INT_ID, so X is entered in the relay event but belongs to no relay.
            inscrire(QLatin1String(n), 1, 11, 1, EMPTY_INT_ID, r > 0 ? r : EMPTY_INT_ID);
        }
        // Built last, so that its first load already holds the seven entries.
        hub = std::make_unique<TParticipantsHub>();
    }

    // The pointer points into l.rows, so look the row up again after the list changes. A null
    // result is also how a test checks that a relay has left the list.
    const rRelaisLigne *ligne(const TRelaisListe &l, int id)
    {
        for (const rRelaisLigne &r : l.rows)
            if (r.relai.identifiant == id)
                return &r;
        return nullptr;
    }

    // Returns the first entry found for the student. With entries in several competitions, as in
    // the team mode test, the other ones can't be reached through this helper.
    TInscription *item(const QString &numec)
    {
        for (int i = 0; i < hub->inscriptions()->count(); ++i)
            if (hub->inscriptions()->item(i)->data.eleve.numec_eleve == numec)
                return hub->inscriptions()->item(i);
        return nullptr;
    }

    // Opens the members of one relay on the current hub. The request has to be complete before
    // initParams and fillData, in that order. The name is passed apart from the id because the
    // association is worked out from the name, which lets a test give r1 a name that doesn't fit.
    // The result keeps a plain pointer to the hub, so the hub must outlive it.
    std::unique_ptr<TRelaisMembres> membres(int relaisId, const QString &nom)
    {
        auto m = std::make_unique<TRelaisMembres>(hub.get());
        m->request.competition = {1, QStringLiteral("Relais BG")};
        m->request.epreuve = {11, QStringLiteral("4x60m")};
        m->request.relais.id = relaisId;
        m->request.relais.nom = nom;
        m->initParams();
        m->fillData();
        return m;
    }
};

// ---- Relays window

TEST_F(RelaisTest, ListCountsMembersAndJudgesEachRelayOnce)
{
    relais();
    TRelaisListe l(hub->inscriptions(), 1, 11, QStringLiteral("Relais BG"), QStringLiteral("4x60m"));
    l.fillData();
    // An assertion rather than an expectation, since the checks below look up each relay. The
    // empty R3 has its row too.
    ASSERT_EQ(l.rows.size(), 3);
    // Girls are counted before boys: R2 holds F and G (girls) and H (a boy), hence "2F1G". With no
    // member the count becomes a text on two lines, but the gender cell still shows its zeros.
    const struct {
        int id;
        QString membres, genre;
    } cases[] = {
        {r1, "3", "0F3G"},
        {r2, "3", "2F1G"},
        {r3, "Aucun\r\nmembre", "0F0G"},
    };
    for (const auto &k : cases) {
        const rRelaisLigne *row = ligne(l, k.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(TRelaisListe::cellText(*row, COL_MEMBRES), k.membres);
        EXPECT_EQ(TRelaisListe::cellText(*row, COL_RELAIS_GENRE), k.genre);
    }
    EXPECT_FALSE(ligne(l, r1)->correct) << "three members, below the default minimum of 4";
    // The verdict is worked out during the fill, so a second list is built to judge the same
    // relays under the new minimum: R1 with 3 members now passes, R3 with 0 still fails.
    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
    TRelaisListe l3(hub->inscriptions(), 1, 11, QStringLiteral("Relais BG"), QStringLiteral("4x60m"));
    l3.fillData();
    EXPECT_TRUE(ligne(l3, r1)->correct);
    EXPECT_FALSE(ligne(l3, r3)->correct);
    EXPECT_LT(TRelaisListe::compare(*ligne(l3, r1), *ligne(l3, r3), COL_RELAIS), 0);
    // As text "3" would sort before "Aucun" and give a negative result; the positive one shows
    // that the counts, 3 and 0, are compared and not the cells.
    EXPECT_GT(TRelaisListe::compare(*ligne(l3, r1), *ligne(l3, r3), COL_MEMBRES), 0);
}

TEST_F(RelaisTest, AddingAndDeletingRelays)
{
    relais();
    TRelaisListe l(hub->inscriptions(), 1, 11, QStringLiteral("Relais BG"), QStringLiteral("4x60m"));
    l.fillData();
    // The result is the message to show, and an empty string means success. Association and number
    // are checked separately: here the number 2 is valid and only the association is absent.
    EXPECT_EQ(l.ajouterRelais(QString(), QStringLiteral("ASC"), 2),
              QStringLiteral("Vous devez sélectionner une association !"));
    EXPECT_EQ(l.ajouterRelais(QStringLiteral("AS1"), QStringLiteral("ASC"), 0),
              QStringLiteral("Vous devez indiquer un numéro pour l'équipe !"));
    EXPECT_TRUE(l.ajouterRelais(QStringLiteral("AS1"), QStringLiteral("ASC"), 2).isEmpty());
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RELAIS WHERE NOM = 'R - ASC 2'")), QStringList{"1"});
    // The list takes in the new relay by itself: 3 rows become 4 with no call to fillData from the
    // test.
    EXPECT_EQ(l.rows.size(), 4);

    // R1 still has three members, so the deletion is refused and its row stays; R3 is empty and
    // can go.
    EXPECT_EQ(l.supprimerRelais(*ligne(l, r1)),
              QStringLiteral("Vous devez enlever les membres du relais avant de le supprimer !"));
    EXPECT_TRUE(l.supprimerRelais(*ligne(l, r3)).isEmpty());
    EXPECT_FALSE(ligne(l, r3));
    EXPECT_TRUE(ligne(l, r1));

    // Both special choices carry the same name, so a caller can tell them apart only by the id:
    // CLEAR_INT_ID for one, EMPTY_INT_ID for the other.
    EXPECT_EQ(TRelaisListe::aucun().id, CLEAR_INT_ID);
    EXPECT_EQ(TRelaisListe::aucun().nom, EMPTY_VALUE);
    EXPECT_EQ(TRelaisListe::annule().id, EMPTY_INT_ID);
    EXPECT_EQ(TRelaisListe::annule().nom, EMPTY_VALUE);
}

TEST_F(RelaisTest, AcronymFromTheRelayName)
{
    // The acronym needs both the "R - " prefix and a final number; if either is absent the result
    // is empty. When the prefix is doubled, the part just before the number is kept, so "R - R -
    // ASB 3" gives "ASB".
    const struct {
        QString nom, sigle;
    } cases[] = {
        {"R - ASC 1", "ASC"}, {"R - ASC 12", "ASC"}, {"ASC 1", ""}, {"R - ASC", ""}, {"", ""}, {"R - R - ASB 3", "ASB"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(sigleFromNomRelais(k.nom), k.sigle) << k.nom;
    EXPECT_EQ(nomRelaisLocal(QStringLiteral("ASC"), 2), QStringLiteral("R - ASC 2"));

    relais();
    // Two steps are tested: the name gives "ASA", then "ASA" gives the association's number AS1.
    // The second name fails at the first step; "R - ZZZ 1" has the right form but matches no
    // association.
    EXPECT_EQ(membres(r1, QStringLiteral("R - ASA 1"))->associationNumec(), QStringLiteral("AS1"));
    EXPECT_TRUE(membres(r1, QStringLiteral("Relais sans association"))->associationNumec().isEmpty());
    EXPECT_TRUE(membres(r1, QStringLiteral("R - ZZZ 1"))->associationNumec().isEmpty());
}

// ---- Relay members

TEST_F(RelaisTest, MembersLegOrderAndBanner)
{
    relais();
    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MIN"), QStringLiteral("4"));
    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MAX"), QStringLiteral("6"));
    auto m = membres(r1, QStringLiteral("R - ASA 1"));
    ASSERT_EQ(m->rows.size(), 3);
    EXPECT_EQ(m->minMaxLabel(), QStringLiteral("Min : 4 - Max : 6"));
    EXPECT_FALSE(m->currentRecRelaisCorrect.status);
    // Only the heading is compared, because the problems found follow it in the same text.
    EXPECT_TRUE(m->bannerText().startsWith(QStringLiteral("PROBLEME POSSIBLE DANS LE RELAIS : \r\n")));

    // The order matters: the row is given a leg twice before 0 takes it away. Zero is kept as 0 in
    // memory but stored as NULL.
    const struct {
        int rang;
        QString stored;
    } cases[] = {{2, "2"}, {3, "3"}, {0, "NULL"}};
    for (const auto &k : cases) {
        // A reference, so that setRang changes the row in the list itself. The three checks below
        // then compare the row, the hub's entry and the database, which must agree after each
        // change.
        rMembreRelai &row = m->rows[0];
        EXPECT_TRUE(m->setRang(row, k.rang));
        EXPECT_EQ(row.inscription.rang, k.rang);
        EXPECT_EQ(item(row.numec)->data.relais.rang, k.rang);
        EXPECT_EQ(queryRows(QStringLiteral("SELECT RELAIS_POSITION FROM INSCRIPTIONS_JOURNEES WHERE"
                                           " FK_INSCRIPTIONS_ID = ?"),
                            {row.inscription.identifiant}),
                  QStringList{k.stored})
            << k.rang;
    }
    EXPECT_EQ(m->checkValeurs(), QStringLiteral("Les données des membres sont identiques"));
    // Written to the hub's copy alone: A now has 1500 where B and C have nothing. The next
    // membres() call reads the same hub and so sees the difference without any database write.
    item(QStringLiteral("A"))->data.tours.serie.performance = 1500;
    EXPECT_EQ(membres(r1, QStringLiteral("R - ASA 1"))->checkValeurs(),
              QStringLiteral("Vérifier les données des membres, car elles ne sont pas identiques !"));

    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
    // A new object picks up the minimum of 3. A's differing performance is still there, yet the
    // banner reports a correct relay: the composition verdict and the comparison of values are
    // independent.
    auto ok = membres(r1, QStringLiteral("R - ASA 1"));
    EXPECT_EQ(ok->bannerText(), QStringLiteral("RELAIS CORRECTEMENT COMPOSÉ"));
    EXPECT_TRUE(ok->closingWarning().isEmpty());
}

TEST_F(RelaisTest, RemovingAMemberClearsRelayTeamAndDependentResults)
{
    relais();
    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // A gets a team as well as a relay, so that the removal can be seen to clear both links.
    updateEquipeInscriptionJournee(S, 1, 11, 1, item(QStringLiteral("A"))->data.identifiant, e1);
    resultat(QStringLiteral("A"), 1, 11, 110, 1500); // a final performance
    resultat(QStringLiteral("A"), 1, 11, 100, 1600);
    hub->fillData();
    // Set by hand after the reload, which would have replaced it. Without a value other than 0
    // here, the final check for 0 would prove nothing.
    item(QStringLiteral("A"))->data.tours.finale.performance = 1500;
    auto m = membres(r1, QStringLiteral("R - ASA 1"));
    ASSERT_TRUE(m->currentRecRelaisCorrect.status);
    // A copy, not a reference: the removal takes the row out of m->rows, and the queries below
    // still need its entry id.
    rMembreRelai a;
    for (const rMembreRelai &row : m->rows)
        if (row.numec == QStringLiteral("A"))
            a = row;
    ASSERT_EQ(a.numec, QStringLiteral("A"));

    // The scripted answer stands in for the user's click. A refusal must return false and leave
    // the three rows as they were.
    dialogs.answers = {mrNo};
    EXPECT_FALSE(m->supprimerMembre(a));
    EXPECT_EQ(m->rows.size(), 3);

    dialogs.answers = {mrYes};
    EXPECT_TRUE(m->supprimerMembre(a));
    EXPECT_EQ(m->rows.size(), 2);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_EQUIPES_ID, FK_RELAIS_ID FROM INSCRIPTIONS_JOURNEES WHERE"
                                       " FK_INSCRIPTIONS_ID = ?"),
                        {a.inscription.identifiant}),
              QStringList{"NULL|NULL"});
    // Both results seeded above must be gone from the database, while the entry itself stays with
    // its team and relay set to NULL.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = 'A'"
                                       " AND TYPE_RESULTAT IN (100, 110)")),
              QStringList{"0"});
    const rInscription &d = item(QStringLiteral("A"))->data;
    EXPECT_EQ(d.relais.id, EMPTY_INT_ID);
    EXPECT_EQ(d.equipe.id, EMPTY_INT_ID);
    EXPECT_EQ(d.tours.finale.performance, 0);
    EXPECT_FALSE(m->currentRecRelaisCorrect.status) << "two members left";
    // Shown because the removal takes the relay from 3 members to 2, under the minimum of 3.
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Attention : si la composition du relais devient incorrecte et "
                                                      "si une performance en ½ finale et/ou en finale a été saisie, il "
                                                      "faut la ressaisir !"));
}

TEST_F(RelaisTest, RemovingASwimmerBelowTheMinimumWarnsAboutFinals)
{
    relais(cs_NatationElite);
    setCompetitionParametre(S, 1, 11, QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
    resultat(QStringLiteral("A"), 1, 11, 32, 3100); // a final B time
    hub->fillData();
    // Swimming times live in a separate part of the entry, reached through natationOf, so this
    // checks that the removal resets that part and not just the athletics rounds.
    natationOf(item(QStringLiteral("A"))->data).finale_B.perf = 3100;
    auto m = membres(r1, QStringLiteral("R - ASA 1"));
    rMembreRelai a;
    for (const rMembreRelai &row : m->rows)
        if (row.numec == QStringLiteral("A"))
            a = row;
    dialogs.answers = {mrYes};
    ASSERT_TRUE(m->supprimerMembre(a));
    // Same rule as outdoors, 2 members left for a minimum of 3, but the text names the finals of
    // this sport.
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Attention : si la composition du relais devient incorrecte et "
                                                      "si une performance en finale A ou en finale B a été saisie, il "
                                                      "faut la ressaisir !"));
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = 'A' AND TYPE_RESULTAT = 32")),
        QStringList{"0"});
    EXPECT_EQ(natationOf(item(QStringLiteral("A"))->data).finale_B.perf, 0);
}

TEST_F(RelaisTest, ClosingAnIncorrectRelayByKind)
{
    // Three outcomes are covered: warn and offer the removal of later rounds, warn only, or close
    // without a word. In the table, a kind that can remove results also warns.
    const struct {
        eChampionnatSports kind;
        bool warns, removes;
    } cases[] = {
        {cs_AthlePleinAir_BM, true, true}, {cs_NatationElite, true, true},      {cs_NatationPromotionnel, true, true},
        {cs_Natation, true, false},        {cs_NatationCriterium, true, false}, {cs_Cross, false, false},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(int(k.kind));
        // Restarts the fixture so each kind begins on fresh data. The framework's own SetUp comes
        // before the first round and its TearDown after the last, so the calls stay paired.
        TearDown();
        SetUp();
        relais(k.kind);
        // a final A time in swimming, a final performance outdoors
        const int code = isNatationKind(k.kind) ? 22 : 110;
        resultat(QStringLiteral("A"), 1, 11, code, 1500);
        auto m = membres(r1, QStringLiteral("R - ASA 1"));
        // Forced, so that every kind closes on an incorrect relay whatever verdict the fill
        // reached; the differences then come from the kind alone.
        m->currentRecRelaisCorrect.status = false;
        EXPECT_EQ(!m->closingWarning().isEmpty(), k.warns);
        EXPECT_EQ(m->closingCanRemove(), k.removes);
        if (k.removes) {
            EXPECT_TRUE(m->removeLaterRounds());
            EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = 'A'"
                                               " AND TYPE_RESULTAT = ?"),
                                {code}),
                      QStringList{"0"});
        }
    }
}

TEST_F(RelaisTest, WithoutTheHubAFillLoadsTheActiveEntriesOfTheRelay)
{
    relais();
    // With no hub to borrow entries from, the fill has to load them itself. R2 is used, so the
    // three rows expected are F, G and H.
    hub.reset();
    TRelaisMembres m(nullptr);
    m.request.competition = {1, QStringLiteral("Relais BG")};
    m.request.epreuve = {11, QStringLiteral("4x60m")};
    m.request.relais.id = r2;
    m.initParams();
    m.fillData();
    EXPECT_EQ(m.rows.size(), 3);
    EXPECT_FALSE(m.entries()) << "the entries are freed after the fill";
}

// ---- Member picker

TEST_F(RelaisTest, MemberPickerKeysAndTicks)
{
    // A has three entries, two of them in competition 1, and T has one entry with a team. Those
    // four rows are enough to tell the tick rules and the two modes apart.
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(1, QStringLiteral("C1"), 12, QStringLiteral("E12"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("T"), QStringLiteral("NOMT"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("A"), 1, 12);
    inscrire(QStringLiteral("A"), 2, 21);
    inscrire(QStringLiteral("T"), 1, 11, 1, e1);
    hub = std::make_unique<TParticipantsHub>();

    TMembresPicker p;
    p.fillData(*hub->inscriptions());
    EXPECT_EQ(p.rows.size(), 3) << "an entry with a team is not offered in team mode";
    // Returns a reference into p.rows, so it has no value to give for an absent row and throws
    // instead, which fails the test.
    auto row = [&](int competition, int epreuve) -> const rMembre & {
        for (const rMembre &m : p.rows)
            if (m.inscription.competition == competition && m.inscription.epreuve.id == epreuve)
                return m;
        throw std::runtime_error("row");
    };
    p.toggle(row(1, 11), false, false);
    EXPECT_TRUE(p.isSelected(row(1, 12))) << "one tick covers the entry's events of the competition";
    EXPECT_FALSE(p.isSelected(row(2, 21)));
    // Unticks competition 1 first; otherwise the next toggle would start from a ticked row and
    // clear it instead of ticking all the student's rows.
    p.toggle(row(1, 11), false, false);
    p.toggle(row(1, 11), true, false);
    EXPECT_TRUE(p.isSelected(row(2, 21))) << "all the student's rows";
    // With both flags false this would untick competition 2 only and leave events 11 and 12
    // ticked. The last flag clears the whole selection.
    p.toggle(row(2, 21), false, true);
    EXPECT_TRUE(p.selectedIdentifiants.isEmpty());

    TMembresPicker relais;
    relais.request.mode = mm_Relais;
    relais.fillData(*hub->inscriptions());
    // Four rows against three above: T's team doesn't keep the entry out in relay mode.
    EXPECT_EQ(relais.rows.size(), 4);
    relais.toggle(relais.rows[0], false, false);
    EXPECT_EQ(relais.selectedIdentifiants.size(), 1) << "one row alone in relay mode";

    TMembresPicker filtre;
    // The filters are read by the fill, so they are set before it. Only A is entered in event 12,
    // which leaves one row.
    filtre.nFilterCompetitionId = 1;
    filtre.nFilterEpreuveId = 12;
    filtre.fillData(*hub->inscriptions());
    EXPECT_EQ(filtre.rows.size(), 1);
    // Lower-case text finds NOMA, so the search ignores case.
    EXPECT_TRUE(TMembresPicker::matchesFilter(filtre.rows[0], QStringLiteral("noma")));
    EXPECT_FALSE(TMembresPicker::matchesFilter(filtre.rows[0], QStringLiteral("zzz")));
    EXPECT_EQ(TMembresPicker::cellText(filtre.rows[0], COL_MEMBRE_DOSSARD, false), QStringLiteral("Aucun\r\ndossard"));
}

TEST_F(RelaisTest, TeamModeValidationWritesTheTeamAndSubChampionship)
{
    championnat(cs_Escalade);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("A"), 2, 21);
    hub = std::make_unique<TParticipantsHub>();
    TMembresPicker p;
    p.request.equipe = {e1, QStringLiteral("ASA 1"), EMPTY_INT_ID};
    p.request.sous_championnat = {4, QStringLiteral("Delta")};
    // Keeps A's entry in competition 2 out of the picker, so whatever happens to it comes from the
    // validation and not from a tick.
    p.nFilterCompetitionId = 1;
    p.fillData(*hub->inscriptions());
    ASSERT_EQ(p.rows.size(), 1);
    p.toggle(p.rows[0], false, false);
    p.valider(*hub, nullptr);
    // Sorted by competition to make the order certain. The ticked entry gets team and
    // sub-championship 4; the one in competition 2 gets the sub-championship but no team.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_COMPETITIONS_ID, FK_EQUIPES_ID, FK_SOUS_CHAMPIONNATS_ID FROM"
                                       " INSCRIPTIONS_JOURNEES ORDER BY 1")),
              (QStringList{"1|" + QString::number(e1) + "|4", "2|NULL|4"}))
        << "the student's other entry takes the team's sub-championship";
    const rInscription &d = item(QStringLiteral("A"))->data;
    EXPECT_EQ(d.equipe.id, e1);
    EXPECT_EQ(d.equipe.nom, QStringLiteral("ASA 1"));
}

TEST_F(RelaisTest, CrossCountryRefusesARelayEntryInATeam)
{
    relais(cs_Cross);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // Reloads the entries after the team is created, before the picker reads them.
    hub->fillData();
    TMembresPicker p;
    p.request.equipe = {e1, QStringLiteral("ASA 1"), EMPTY_INT_ID};
    p.fillData(*hub->inscriptions());
    // X is the case of interest: entered in the relay event without being in a relay. It can
    // therefore be ticked, and the refusal comes only at validation.
    for (const rMembre &m : p.rows)
        if (m.numec == QStringLiteral("X"))
            p.toggle(m, false, false);
    ASSERT_EQ(p.selectedIdentifiants.size(), 1);
    p.valider(*hub, nullptr);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Impossible d'ajouter le participant \"NOMX P\" car il est "
                                                      "inscrit dans une compétition de relais"));
    // The refusal must come before any write, so no entry has a team.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES WHERE FK_EQUIPES_ID IS NOT NULL")),
              QStringList{"0"});
}

TEST_F(RelaisTest, RelayModeValidationMakesTheFirstMemberTheReferentOfTheNext)
{
    relais();
    eleve(QStringLiteral("Y"), QStringLiteral("NOMY"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("Y"), 1, 11);
    hub->fillData();
    // Gives A, the first member of R1, a value to pass on. It is set after the reload, on the
    // hub's copy.
    item(QStringLiteral("A"))->data.tours.serie.reference = 1490;
    TMembresPicker p;
    p.request.mode = mm_Relais;
    p.request.relais = {r1, QStringLiteral("R - ASA 1"), EMPTY_INT_ID};
    p.fillData(*hub->inscriptions());
    for (const rMembre &m : p.rows)
        p.toggle(m, false, false);
    QStringList feedback;
    p.valider(*hub, &feedback);
    // One message for each entry added, X and Y, both naming A as the source.
    EXPECT_EQ(feedback.count(QStringLiteral("Copie des performances de l'athlétisme plein air depuis le référent "
                                            "NOMA P")),
              2);
    EXPECT_EQ(item(QStringLiteral("Y"))->data.relais.id, r1);
    EXPECT_EQ(item(QStringLiteral("Y"))->data.tours.serie.reference, 1490);
}

// ---- Student picker

TEST_F(RelaisTest, StudentPickerShowsEnteredStudentsAndLeavesNothingWhenNotValidated)
{
    relais();
    eleve(QStringLiteral("Z"), QStringLiteral("NOMZ"), QStringLiteral("P"), GENRE_F);
    eleve(QStringLiteral("W"), QStringLiteral("NOMW"), QStringLiteral("P"), GENRE_G, {CAT_B}, QStringLiteral("AS2"));
    TElevesFilteredPicker p;
    p.rRequestAndFiltered.data.inscription.competition.id = 1;
    p.rRequestAndFiltered.data.inscription.epreuve.id = 11;
    p.rRequestAndFiltered.request.association.numec = QStringLiteral("AS1");
    p.fillData(hub->inscriptions());
    QStringList entered, free;
    // A positive entry id marks a student already entered in the event; the others are free to be
    // entered.
    for (const rMembreEleve &m : p.rows)
        (m.inscription > 0 ? entered : free) << m.numec;
    free.sort();
    EXPECT_EQ(free, QStringList{"Z"}) << "W is of another association";
    // The seven students seeded by relais(), whether they are in a relay or not.
    EXPECT_EQ(entered.size(), 7);
    // Gender narrows entered and free students alike: F and G are entered, Z is not, which makes
    // three.
    p.rRequestAndFiltered.request.genre = QStringLiteral("F");
    p.fillData(hub->inscriptions());
    EXPECT_EQ(p.rows.size(), 3);
    // The validated selection is filled by valider, so filling the picker twice must leave it
    // empty.
    EXPECT_TRUE(p.slSelectedElevesNumec.isEmpty());
}

TEST_F(RelaisTest, StudentPickerEntersTheTickedStudentsThenPutsThemInTheRelay)
{
    relais();
    eleve(QStringLiteral("Z"), QStringLiteral("NOMZ"), QStringLiteral("P"), GENRE_G);
    paire(1, 11, CAT_B, GENRE_G);
    hub = std::make_unique<TParticipantsHub>();
    item(QStringLiteral("A"))->data.tours.serie.reference = 1490;
    // Z has no entry yet, so validation must create one; this selection tells the hub in which
    // competition, event and day. It is a reference, so the lines below change the hub itself.
    rInscriptionIdentifiants &ctx = hub->selectIdentifiants;
    ctx.structure_numec = S;
    ctx.competition.id = 1;
    ctx.competition.nom = QStringLiteral("Relais BG");
    ctx.competition.is_relais = true;
    ctx.epreuve.id = 11;
    ctx.epreuve.nom = QStringLiteral("4x60m");
    ctx.journee.numero = 1;
    ctx.journee.date_debut = TDateTime::fromDate(D1);
    TElevesFilteredPicker p;
    // The fields are in another order than in the member picker's request: here the name comes
    // last, there it is second.
    p.rRequestAndFiltered.data.relais = {r1, EMPTY_INT_ID, QStringLiteral("R - ASA 1")};
    p.rRequestAndFiltered.data.inscription.competition.id = 1;
    p.rRequestAndFiltered.data.inscription.epreuve.id = 11;
    p.rRequestAndFiltered.request.association.numec = QStringLiteral("AS1");
    p.fillData(hub->inscriptions());
    // Ticks are kept on the rows here, not in a set of ids. The assignment also clears the flag on
    // the other students.
    for (rMembreEleve &m : p.rows)
        m.selected = m.numec == QStringLiteral("Z");
    QStringList feedback;
    p.valider(*hub, &feedback);
    EXPECT_EQ(p.slSelectedElevesNumec, QStringList{"Z"});
    // Looked up after the validation, since the entry exists only from then on. The assertion
    // prints the feedback to show why an entry was refused.
    const TInscription *z = item(QStringLiteral("Z"));
    ASSERT_TRUE(z) << feedback.join(QLatin1Char('\n'));
    EXPECT_EQ(z->data.relais.id, r1);
    EXPECT_EQ(z->data.tours.serie.reference, 1490) << "the first member's results";
    // The checks above read the hub's copy; this one makes sure the relay was stored too.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_RELAIS_ID FROM INSCRIPTIONS_JOURNEES WHERE FK_INSCRIPTIONS_ID = ?"),
                        {z->data.identifiant}),
              QStringList{QString::number(r1)});
}

} // namespace
