// The hub's team, relay and sub-championship commands on the real database:
// the sub-championship list and answers, the refusals of the commands, a
// sub-championship given to a student's entries, taking an entry out of its
// team, the team choice through a scripted teams window, team details, relay
// membership with the referent's results, and a failing write.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uDialogService.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/uMembres.h"
#include "setup/uParticipants.h"
#include "setup/uParticipantsEquipes.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// The teams window answers from a script.
class TScriptedEquipesPicker : public IEquipesPicker {
public:
    // select() hands this back whatever text it receives, so a test sets it before calling
    // choixEquipe(). EMPTY_INT_ID as the first value plays a cancelled window, and CLEAR_INT_ID
    // plays the choice of no team.
    rEquipeResult answer;
    int displays = 0;
    void display(int, eEquipeType) override { ++displays; }
    rEquipeResult select(const QString &) override { return answer; }
};

// Stands in for the windows the commands open: the relay window only leaves a trace, and the
// sub-championship choice returns whatever the test has put in answer.
class TScriptedUi : public IParticipantsEquipesUi {
public:
    recSousChampionnatResult answer;
    // One "competition/event" text per opening of the relay window, such as "1/11". An empty list
    // therefore proves that a refused command opened nothing.
    QStringList relais;
    void displayRelais(int c, int e, const QString &, const QString &) override
    {
        relais << QStringLiteral("%1/%2").arg(c).arg(e);
    }
    recSousChampionnatResult selectSousChampionnat(int, int, bool, const QString &) override { return answer; }
};

// SetUp() does not create the hub. A test first writes its championship, events, students and
// entries to the database, then calls ouvrir(), and only then may use equipes(), entree() or
// item(), which all go through the hub.
class ParticipantsEquipesTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TParticipantsHub> hub;
    TScriptedEquipesPicker picker;
    TScriptedUi ui;
    // Filled by the hook that relay() registers; its size tells how many times an automatic
    // assignment was requested.
    QVector<recAffectationAutoDemande> affectations;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // The picker is registered as a raw pointer to a member of this fixture, so the
        // registration must not outlive the test; TearDown() takes it back.
        setEquipesPicker(&picker);
    }
    void TearDown() override
    {
        // Without this reset the registered pointer would dangle once the fixture, which owns the
        // picker, is destroyed.
        setEquipesPicker(nullptr);
        // The hub goes before the base fixture is torn down, so it never outlives the environment
        // it was built on.
        hub.reset();
        // The hook set in relay() captures this fixture's address; left registered, it could be
        // called by a later test on a destroyed object.
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }

    // Each call builds a new command object on the current hub, so what one command changes
    // reaches the next through the hub or the database. The hub pointer is dereferenced here,
    // hence ouvrir() must have run.
    TParticipantsEquipes equipes() { return TParticipantsEquipes(*hub, &ui); }

    void ouvrir()
    {
        // A second call replaces the hub, which tests do after changing the kind of championship.
        // Pointers obtained earlier from entree() or item() belong to the old hub and must not be
        // used afterwards.
        hub = std::make_unique<TParticipantsHub>();
        hub->selectIdentifiants.structure_numec = S;
    }

    // Returns the first entry of the student that matches; EMPTY_INT_ID for the competition or the
    // event means no filter on it. The pointer leads into the hub's own data, not a copy, and is
    // null when nothing matches, which most callers do not test.
    rInscription *entree(const QString &numec, int competition = EMPTY_INT_ID, int epreuve = EMPTY_INT_ID)
    {
        for (int i = 0; i < hub->inscriptions()->count(); ++i) {
            rInscription &r = hub->inscriptions()->item(i)->data;
            if (r.eleve.numec_eleve == numec && (competition == EMPTY_INT_ID || r.competition.id == competition) &&
                (epreuve == EMPTY_INT_ID || r.epreuve.id == epreuve))
                return &r;
        }
        return nullptr;
    }
    // Same search by student alone, but it gives the hub's item rather than its record. The relay
    // tests use it to change the referent's values in memory.
    TInscription *item(const QString &numec)
    {
        for (int i = 0; i < hub->inscriptions()->count(); ++i)
            if (hub->inscriptions()->item(i)->data.eleve.numec_eleve == numec)
                return hub->inscriptions()->item(i);
        return nullptr;
    }

    // Attaches three sub-championships to the structure and championship, then ties only number 2
    // to competition 12. That single link lets the list test tell a list narrowed by competition
    // from a full one.
    void sousChampionnats()
    {
        for (auto [id, nom] : {std::pair{1, "Alpha"}, {2, "Beta"}, {3, "Gamma"}}) {
            insertOrUpdateSousChampionnats(id, QLatin1String(nom));
            insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, id);
        }
        insertOrUpdateSousChampionnatCompetition(S, CHAMPIONNAT, 2, 12);
    }

    // Reads the stored rows, not the hub's memory, as texts joined with bars in the order of the
    // SELECT: competition, event, team, relay, relay position, sub-championship. For example
    // "2|21|NULL|NULL|NULL|1" is event 21 of competition 2, without team or relay, in
    // sub-championship 1.
    QStringList journees(const QString &numec)
    {
        return queryRows(QStringLiteral("SELECT IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID, IJ.FK_EQUIPES_ID,"
                                        " IJ.FK_RELAIS_ID, IJ.RELAIS_POSITION, IJ.FK_SOUS_CHAMPIONNATS_ID"
                                        " FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID ="
                                        " IJ.FK_INSCRIPTIONS_ID WHERE I.FK_LICENCES_ID = ?"
                                        " ORDER BY 1, 2"),
                         {licences.value(numec)});
    }
};

// ---- Sub-championship picker

TEST_F(ParticipantsEquipesTest, SubChampionshipListsByKindAndCompetition)
{
    // The competition argument has three meanings for cs_AthlePleinAir_CJ: CLEAR_INT_ID gives two
    // entries that sousChampionnats() never inserted, 12 gives only the one tied to that
    // competition, and EMPTY_INT_ID gives all three. For cs_AthleIndoor the link to competition 12
    // has no effect, and CLEAR_INT_ID gives an empty list.
    const struct {
        eChampionnatSports kind;
        int competition;
        QStringList expected;
    } cases[] = {
        {cs_AthlePleinAir_CJ, CLEAR_INT_ID, {"669966 Criterium", "779977 Challenge"}},
        {cs_AthlePleinAir_CJ, 12, {"2 Beta"}},
        {cs_AthlePleinAir_CJ, EMPTY_INT_ID, {"1 Alpha", "2 Beta", "3 Gamma"}},
        {cs_AthleIndoor, 12, {"1 Alpha", "2 Beta", "3 Gamma"}},
        {cs_AthleIndoor, CLEAR_INT_ID, {}},
    };
    // The rows are written for S and CHAMPIONNAT, not for a kind, so one insertion serves each
    // pass of the loop.
    sousChampionnats();
    for (const auto &k : cases) {
        championnat(k.kind);
        QStringList got;
        for (const rSousChampionnat &s : sousChampionnatsListe(k.competition))
            got << QString::number(s.identifiant) + QLatin1Char(' ') + s.nom;
        // Both lists are sorted before the comparison, so this test says nothing about the order
        // in which the window shows them.
        got.sort();
        QStringList expected = k.expected;
        expected.sort();
        EXPECT_EQ(got, expected) << int(k.kind) << " " << k.competition;
    }
    // a quote in the structure stays a value
    setCurrentKind(cs_AthleIndoor, CHAMPIONNAT, QStringLiteral("S1' OR '1'='1"));
    EXPECT_TRUE(sousChampionnatsListe(EMPTY_INT_ID).isEmpty());
}

TEST_F(ParticipantsEquipesTest, SubChampionshipAnswers)
{
    const rSousChampionnat beta{2, QStringLiteral("Beta")};
    // The focused row counts only on mrOk, or on mrCancel when the choice is mandatory. With no
    // focused row the id is EMPTY_INT_ID, even for a mandatory choice.
    const struct {
        int modal;
        const rSousChampionnat *focused;
        bool obligatoire;
        int id;
    } cases[] = {
        {mrOk, &beta, false, 2},
        {mrIgnore, &beta, false, EMPTY_INT_ID}, // "Aucun sous championnat"
        {mrCancel, &beta, false, EMPTY_INT_ID},
        {mrCancel, &beta, true, 2}, // a mandatory choice keeps the focused row
        {mrOk, nullptr, false, EMPTY_INT_ID},
        {mrCancel, nullptr, true, EMPTY_INT_ID}, // an empty list
    };
    for (const auto &k : cases) {
        const recSousChampionnatResult r = sousChampionnatReponse(k.modal, k.focused, k.obligatoire);
        // The button is passed on unchanged: a mandatory choice that was cancelled comes back as
        // mrCancel with id 2, so a caller cannot judge by the button alone.
        EXPECT_EQ(r.modal, k.modal);
        EXPECT_EQ(r.id, k.id) << k.modal << " " << k.obligatoire;
    }
}

// ---- Commands

TEST_F(ParticipantsEquipesTest, RelayCommandRefusals)
{
    championnat(cs_AthleIndoor);
    ouvrir();
    EXPECT_EQ(equipes().gestionRelais(), pr_Rien);
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    epreuve(2, QStringLiteral("100m"), 21, QStringLiteral("100m"), QStringLiteral("COURSE"), 1, D1);
    ouvrir();
    // With a kind that manages relays, the next refusal is about the selection: no competition is
    // chosen yet.
    hub->selectIdentifiants.competition.id = EMPTY_INT_ID;
    EXPECT_EQ(equipes().gestionRelais(), pr_Rien);
    // Competition 2 exists but its only event is in the group COURSE and the relay flag has not
    // been set, which leads to the third refusal.
    hub->selectIdentifiants.competition.id = 2;
    EXPECT_EQ(equipes().gestionRelais(), pr_Rien);
    // The messages pile up over the whole test, so comparing the full list also proves that each
    // of the three refusals spoke exactly once, in this order.
    EXPECT_EQ(dialogs.messages, (QStringList{"Ce championnat ne gère pas les relais pour l'instant !",
                                             "Vous devez sélectionner une compétition/épreuve pour gérer les relais !",
                                             "La compétition/épreuve ne gère pas les relais !"}));
    EXPECT_TRUE(ui.relais.isEmpty());
    // The test fills the selection by hand: competition, relay flag and event. Those two ids are
    // what the relay window receives, seen below as "1/11".
    hub->selectIdentifiants.competition.id = 1;
    hub->selectIdentifiants.competition.is_relais = true;
    hub->selectIdentifiants.epreuve.id = 11;
    EXPECT_EQ(equipes().gestionRelais(), pr_Arbre);
    EXPECT_EQ(ui.relais, QStringList{"1/11"});
}

TEST_F(ParticipantsEquipesTest, SubChampionshipForAllEntriesOfAStudentAndNoneSkipsTeams)
{
    championnat(cs_AthleIndoor);
    sousChampionnats();
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // The two entries start with the same sub-championship 3 and differ by the team: the one in
    // competition 1 has a team, the one in competition 2 has none. Later expectations rest on that
    // difference.
    inscrire(QStringLiteral("A"), 1, 11, 1, equipe, EMPTY_INT_ID, 3);
    inscrire(QStringLiteral("A"), 2, 21, 1, EMPTY_INT_ID, EMPTY_INT_ID, 3);

    // indoor athletics: the focused entry only, without a question
    ouvrir();
    ui.answer = {mrOk, 1, QStringLiteral("Alpha")};
    EXPECT_EQ(equipes().gestionSousChampionnats(entree(QStringLiteral("A"), 2)), pr_Arbre);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // Only the focused entry moves, from 3 to 1; the student's other entry still holds 3.
    EXPECT_EQ(journees(QStringLiteral("A")),
              (QStringList{"1|11|" + QString::number(equipe) + "|NULL|NULL|3", "2|21|NULL|NULL|NULL|1"}));
    EXPECT_EQ(entree(QStringLiteral("A"), 2)->sous_championnat.nom, QStringLiteral("Alpha"));
    // The answer is also left in a global, beyond the entry that was changed.
    EXPECT_EQ(igSousChampionnatResult.id, 1);

    // another kind asks; Yes gives "none" to every entry without a team
    championnat(cs_Escalade);
    // The kind has changed, so the hub is rebuilt from the stored rows: 3 for the team's entry, 1
    // for the other.
    ouvrir();
    dialogs.answers = {mrYes};
    ui.answer = {mrIgnore, EMPTY_INT_ID, QString()};
    EXPECT_EQ(equipes().gestionSousChampionnats(entree(QStringLiteral("A"), 2)), pr_Arbre);
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Souhaitez-vous affecter cette valeur à toutes les inscriptions de l'élèves ?"));
    // After Yes with "none", the entry without a team goes from 1 to NULL while the team's entry
    // stays at 3.
    EXPECT_EQ(journees(QStringLiteral("A")),
              (QStringList{"1|11|" + QString::number(equipe) + "|NULL|NULL|3", "2|21|NULL|NULL|NULL|NULL"}));
    EXPECT_EQ(entree(QStringLiteral("A"), 1)->sous_championnat.id, 3) << "the team's entry keeps its value";

    // Yes with a value: every entry; a cancel changes nothing
    dialogs.answers = {mrYes};
    ui.answer = {mrOk, 2, QStringLiteral("Beta")};
    equipes().gestionSousChampionnats(entree(QStringLiteral("A"), 2));
    // The team only shields an entry from "none": with a real value the team's entry follows too,
    // from 3 to 2.
    EXPECT_EQ(journees(QStringLiteral("A")),
              (QStringList{"1|11|" + QString::number(equipe) + "|NULL|NULL|2", "2|21|NULL|NULL|NULL|2"}));
    ui.answer = {mrCancel, EMPTY_INT_ID, QString()};
    // Counting the messages around the call shows that a cancelled window ends the command before
    // the question about the other entries is asked.
    const int asked = int(dialogs.messages.size());
    EXPECT_EQ(equipes().gestionSousChampionnats(entree(QStringLiteral("A"), 2)), pr_Rien);
    EXPECT_EQ(dialogs.messages.size(), asked);

    EXPECT_EQ(equipes().gestionSousChampionnats(nullptr), pr_Rien);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Vous devez selectionner une inscription !"));
    championnat(cs_Cross);
    ouvrir();
    // The same null entry now gets another message, because the check on the kind of championship
    // comes before the check on the entry.
    equipes().gestionSousChampionnats(nullptr);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Ce championnat ne gère pas les sous-championnats !"));
}

TEST_F(ParticipantsEquipesTest, RemovingFromTheTeamInOutdoorAthletics)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(2, QStringLiteral("100m"), 21, QStringLiteral("100m"), QStringLiteral("COURSE"), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 2, 0);
    inscrire(QStringLiteral("A"), 2, 21, 1, equipe);
    ouvrir();
    // A copy on purpose: the command must update the row it is given and also the hub's own entry,
    // and with a separate copy the two can be checked apart.
    rInscription row = *entree(QStringLiteral("A"));
    ASSERT_EQ(row.equipe.id, equipe);

    dialogs.answers = {mrNo};
    equipes().supprimerDeLEquipe(&row);
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Souhaitez-vous retirer l'élève NOMA P de l'équipe ASA 1 en 100m ? Son inscription à "
                             "cette épreuve est conservée, sans équipe."));
    EXPECT_EQ(row.equipe.id, equipe);
    dialogs.answers = {mrYes};
    equipes().supprimerDeLEquipe(&row);
    EXPECT_EQ(row.equipe.id, EMPTY_INT_ID);
    EXPECT_EQ(entree(QStringLiteral("A"))->equipe.id, EMPTY_INT_ID);
    EXPECT_TRUE(entree(QStringLiteral("A"))->equipe.nom.isEmpty());
    // The entry itself survives in the database; only its team column has become NULL.
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{"2|21|NULL|NULL|NULL|NULL"});
}

TEST_F(ParticipantsEquipesTest, TeamChoiceThroughTheTeamsWindow)
{
    championnat(cs_AthlePleinAir_BM);
    // Set before ouvrir(), as part of what makes the team handling checked below available.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    sousChampionnats();
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NOMB"), QStringLiteral("P"), GENRE_G);
    // A starts in the relay with no team and no sub-championship; B is already in the team with
    // sub-championship 2, the value A is expected to take on joining.
    inscrire(QStringLiteral("A"), 1, 11, 1, EMPTY_INT_ID, relais);
    inscrire(QStringLiteral("B"), 1, 11, 1, e1, EMPTY_INT_ID, 2);
    ouvrir();
    // Stops the test here if teams are not managed, since the choices that follow would then prove
    // nothing.
    ASSERT_TRUE(equipes().getTypeGestionEquipe().available);

    // a relay member joining a team, his relay not kept
    picker.answer = {e1, QStringLiteral("ASA 1"), EMPTY_INT_ID};
    dialogs.answers = {mrNo};
    EXPECT_EQ(equipes().choixEquipe(entree(QStringLiteral("A"))), pr_Recharger);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Souhaitez-vous conserver le relais du membre ?"));
    // A's row went from relay set, team NULL to team set, relay NULL: answering No to the question
    // gives up the relay.
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{"1|11|" + QString::number(e1) + "|NULL|NULL|2"})
        << "the team's sub-championship comes with it";

    // the same team again: rewritten because sub-championships apply
    hub->fillData();
    // Puts a different sub-championship, 3, straight into the database, and the reload after it
    // makes the hub see it. Choosing the same team must then bring 2 back, which shows that the
    // row was really rewritten.
    updateSousChampionnatInscriptionJournee(S, 1, 11, 1, entree(QStringLiteral("A"))->identifiant, 3);
    hub->fillData();
    EXPECT_EQ(equipes().choixEquipe(entree(QStringLiteral("A"))), pr_Recharger);
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{"1|11|" + QString::number(e1) + "|NULL|NULL|2"});

    // cancelled, or "Aucune" outside team mountain bike: nothing
    for (int answer : {EMPTY_INT_ID, CLEAR_INT_ID}) {
        // Two different answers with the same outcome here: EMPTY_INT_ID is a cancelled window,
        // CLEAR_INT_ID is the explicit choice of no team, which has an effect only in team
        // mountain bike.
        picker.answer = {answer, QString(), EMPTY_INT_ID};
        EXPECT_EQ(equipes().choixEquipe(entree(QStringLiteral("A"))), pr_Rien);
    }
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{"1|11|" + QString::number(e1) + "|NULL|NULL|2"});

    equipes().gestionEquipes();
    // choixEquipe() ran four times above without adding to this counter, since it goes through
    // select(); only gestionEquipes() opens the window for display.
    EXPECT_EQ(picker.displays, 1);
}

TEST_F(ParticipantsEquipesTest, TeamChoiceWithoutSubChampionshipsChangesNothingForTheSameTeam)
{
    championnat(cs_Raquette_Badminton_Equipe);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    ouvrir();
    // The expectation below holds only without sub-championships: with them, choosing the same
    // team again rewrites the entry, as the previous test shows.
    if (igCurrentChampionnat.haveSousChampionnatAccess())
        GTEST_SKIP() << "team badminton has sub-championships";
    picker.answer = {e1, QStringLiteral("ASA 1"), EMPTY_INT_ID};
    EXPECT_EQ(equipes().choixEquipe(entree(QStringLiteral("A"))), pr_Rien);
}

TEST_F(ParticipantsEquipesTest, TeamMountainBikeNoneClearsTeamRelayAndResults)
{
    championnat(cs_Vtt_Equipe);
    epreuve(1, QStringLiteral("VTT"), 11, QStringLiteral("Course"), QString(), 1, D1);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    // The result field is looked up for the current championship, so championnat() and epreuve()
    // must come first.
    const int champ = getCurrentChampionnatResultatEpreuveField(11);
    // Two team results are stored so that the choice of no team has something to delete.
    resultat(QStringLiteral("A"), 1, champ, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, 42);
    resultat(QStringLiteral("A"), 1, champ, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE, 43);
    ouvrir();
    // Unlike in the other kinds, this answer is a real command here: it empties the team and asks
    // for a reload.
    picker.answer = {CLEAR_INT_ID, QString(), EMPTY_INT_ID};
    EXPECT_EQ(equipes().choixEquipe(entree(QStringLiteral("A"))), pr_Recharger);
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{"1|11|NULL|NULL|NULL|NULL"});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = 'A'"
                                       " AND COMPETITION_ID = 1 AND TYPE_RESULTAT IN (180, 182)")),
              QStringList{"0"});
}

TEST_F(ParticipantsEquipesTest, TeamDetailsCountStudentsOnceAndEntriesEach)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(1, QStringLiteral("C1"), 12, QStringLiteral("E12"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("F"), QStringLiteral("NOMF"), QStringLiteral("P"), GENRE_F);
    // Three entries of one team: two for A in competition 1 and one for F in competition 2. Hence
    // 2 members, 3 entries and 2 competitions. F's entry counts although the team was created on
    // competition 1, so the details follow the entries.
    inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    inscrire(QStringLiteral("A"), 1, 12, 1, e1);
    inscrire(QStringLiteral("F"), 2, 21, 1, e1);
    ouvrir();
    const recEquipeDetail d = equipes().getEquipeDetailParticipantsInscriptions(e1);
    EXPECT_EQ(d.membres.nombre, 2);
    EXPECT_EQ(d.inscriptions.nombre, 3);
    EXPECT_EQ(d.competitions.nombre, 2);
    EXPECT_EQ(d.competitions.libelles, QStringLiteral("C1, C2"));
    EXPECT_TRUE(d.membres.filles);
    EXPECT_TRUE(d.membres.garcons);
    // An unknown team is not an error: the counts are zero and the sub-championship id is
    // EMPTY_INT_ID.
    const recEquipeDetail aucune = equipes().getEquipeDetailParticipantsInscriptions(999);
    EXPECT_EQ(aucune.membres.nombre, 0);
    EXPECT_EQ(aucune.sous_championnat.id, EMPTY_INT_ID);
}

// ---- Relay membership

class RelayMembershipTest : public ParticipantsEquipesTest {
protected:
    // Set by relay() and read by ajouter(), so relay() must be called first.
    int relais = 0;
    // A relay competition with a referent R already in the relay and a newcomer N.
    void relay(eChampionnatSports kind, const QString &groupe)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), groupe, 1, D1);
        relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
        eleve(QStringLiteral("R"), QStringLiteral("REF"), QStringLiteral("Rita"), GENRE_G);
        eleve(QStringLiteral("N"), QStringLiteral("NEW"), QStringLiteral("Nico"), GENRE_G);
        // The referent is entered with the relay and the newcomer without it, both before
        // ouvrir(), so that the hub holds the two entries.
        inscrire(QStringLiteral("R"), 1, 11, 1, EMPTY_INT_ID, relais);
        inscrire(QStringLiteral("N"), 1, 11, 1);
        ouvrir();
        // Replaces the automatic assignment for this kind by one that records the request and
        // returns a fixed result. It captures the fixture, which is why TearDown() clears these
        // hooks.
        sportHooks().participants.affectationAuto.set(kind, [this](const recAffectationAutoDemande &d, QStringList *) {
            affectations << d;
            return recAffectationAuto{1, 3, 0};
        });
    }
    QStringList ajouter(bool bReferent = true)
    {
        QStringList feedback;
        // A copy taken before the command, which may change the hub's entry for N.
        const rInscription n = *entree(QStringLiteral("N"));
        TParticipantsEquipes e = equipes();
        // Passing a null referent plays a relay where nobody has results to copy.
        const TInscription *referent = bReferent ? e.getReferentRelais(S, 1, 11, 1, relais) : nullptr;
        e.tryToAdd_Relais(QStringLiteral("N"), S, 1, 11, 1, relais, n.identifiant, referent,
                          QStringLiteral("R - ASA 1"), EMPTY_INT_ID, &feedback);
        return feedback;
    }
    QStringList copies()
    {
        // Gives the results stored for N as "type|value" sorted by type, leaving out type 9999.
        return queryRows(QStringLiteral("SELECT TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = 'N'"
                                        " AND TYPE_RESULTAT <> 9999 ORDER BY TYPE_RESULTAT"));
    }
};

TEST_F(RelayMembershipTest, FeedbackLinesPerKind)
{
    const struct {
        eChampionnatSports kind;
        const char *groupe;
        const char *ligne;
    } cases[] = {
        {cs_AthlePleinAir_BM, "RELAIS", "Copie des performances de l'athlétisme plein air depuis le référent REF Rita"},
        {cs_Natation, "", "Copie des performances de la natation depuis le référent REF Rita"},
        {cs_NatationElite, "",
         "Copie des performances de la natation Promotionnel ou Elite depuis le référent REF Rita"},
        {cs_Cross, "", "Copie des performances du cross depuis le référent REF Rita"},
        {cs_NatationCriterium, "", "Pas de copie des performances pour ce sport !"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(int(k.kind));
        // Each kind needs a fresh database and hub, so the fixture is restarted inside the test.
        // The calls stay balanced: the framework's own SetUp() is closed by the first TearDown(),
        // and the last SetUp() by the framework's final TearDown().
        TearDown();
        SetUp();
        relay(k.kind, QLatin1String(k.groupe));
        const QStringList feedback = ajouter();
        // Only the first five lines are compared; the fifth is the one that depends on the kind,
        // and whatever follows is left free.
        EXPECT_EQ(feedback.mid(0, 5),
                  (QStringList{" ", " GESTION DES RELAIS / EQUIPE", " ", "Ajout du membre (N) au relais R - ASA 1",
                               QString::fromUtf8(k.ligne)}));
        // The membership is expected for each kind, including the one that copies no performances.
        EXPECT_EQ(entree(QStringLiteral("N"))->relais.id, relais);
        EXPECT_EQ(journees(QStringLiteral("N")), QStringList{"1|11|NULL|" + QString::number(relais) + "|NULL|NULL"});
    }
}

TEST_F(RelayMembershipTest, SwimmingCopiesEveryRoundValueOfTheReferent)
{
    relay(cs_NatationElite, QString());
    // The referent's values are set in the hub's memory only, so what reaches the database for N
    // must have been read from that memory.
    rInscription &r = item(QStringLiteral("R"))->data;
    // Each value names its origin: the hundreds give the round and the last digit the field, so
    // 203 is the place in finale_A. A value stored under the wrong code shows at once.
    auto fill = [](rInscriptionSerie &s, int base) {
        s.ligne = base + 0;
        s.serie = base + 1;
        s.perf = base + 2;
        s.place = base + 3;
        s.etat = base + 4;
        s.motif = base + 5;
    };
    fill(natationOf(r).serie, 100);
    fill(natationOf(r).finale_A, 200);
    fill(natationOf(r).finale_B, 300);
    natationOf(r).reference.perf = 350;
    natationOf(r).reference.place = 360;
    ajouter();
    // The codes run in step with the fields up to 34. Codes 35 and 36 hold the reference time and
    // place, so the motif of finale_B, 305, lands on 37 instead of 35.
    EXPECT_EQ(copies(), (QStringList{"10|100", "11|101", "12|102", "13|103", "14|104", "15|105", "20|200",
                                     "21|201", "22|202", "23|203", "24|204", "25|205", "30|300", "31|301",
                                     "32|302", "33|303", "34|304", "35|350", "36|360", "37|305"}));
    EXPECT_EQ(natationOf(*entree(QStringLiteral("N"))).finale_A.perf, 202) << "the memory follows";
}

TEST_F(RelayMembershipTest, OutdoorAthleticsEndsWithTheHeatReferenceUnderTheFinalCode)
{
    relay(cs_AthlePleinAir_BM, QStringLiteral("RELAIS"));
    rInscription &r = item(QStringLiteral("R"))->data;
    // The reference of the heats is set to differ from that of the final, 1490 against 7, so that
    // code 111 tells which of the two was copied.
    r.tours.serie.performance = 1520;
    r.tours.serie.reference = 1490;
    r.tours.finale.reference = 7; // not copied
    r.tours.demi.place = 3;
    ajouter();
    const QStringList c = copies();
    // Only four fields were set on the referent, yet 29 rows are expected: values left at their
    // default are written as well.
    EXPECT_EQ(c.size(), 29);
    EXPECT_TRUE(c.contains(QStringLiteral("111|1490")));
    EXPECT_TRUE(c.contains(QStringLiteral("100|1520")));
    EXPECT_TRUE(c.contains(QStringLiteral("122|3")));
    // The heat reference must appear under 111 alone, not under 101 too.
    EXPECT_FALSE(c.contains(QStringLiteral("101|1490")));
}

TEST_F(RelayMembershipTest, CrossCountryCopiesStateArrivalAndRankButNoTeam)
{
    relay(cs_Cross, QString());
    rInscription &r = item(QStringLiteral("R"))->data;
    crossOf(r).etat = 1;
    crossOf(r).rang = 12;
    crossOf(r).date_heure_arrivee = TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(10, 11, 12, 345)));
    // A team placed on the referent in memory, to check that in this kind it is not handed on. In
    // outdoor athletics it is, as a later test shows.
    r.equipe.id = 77;
    ajouter();
    // The arrival is stored as one number, from year down to milliseconds: 14 May 2025 at
    // 10:11:12.345 becomes 20250514101112345.
    EXPECT_EQ(copies(), (QStringList{"2|20250514101112345", "3|12", "4|1"}));
    EXPECT_NE(entree(QStringLiteral("N"))->equipe.id, 77);
    EXPECT_EQ(crossOf(*entree(QStringLiteral("N"))).rang, 12);
}

TEST_F(RelayMembershipTest, WithoutReferentTheAssignmentIsProposed)
{
    relay(cs_AthlePleinAir_BM, QStringLiteral("RELAIS"));
    const QStringList feedback = ajouter(false);
    EXPECT_TRUE(feedback.contains(QStringLiteral("Il n'existe pas de référent pour les performances du relais !")));
    EXPECT_TRUE(copies().isEmpty());
    // Exactly one request for automatic assignment, while the newcomer still joins the relay and
    // no result is written.
    ASSERT_EQ(affectations.size(), 1);
    EXPECT_EQ(entree(QStringLiteral("N"))->relais.id, relais);
}

TEST_F(RelayMembershipTest, TeamAndSubChampionshipFollowTheReferent)
{
    relay(cs_AthlePleinAir_BM, QStringLiteral("RELAIS"));
    sousChampionnats();
    const int e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // The referent's team and sub-championship exist only in memory, so the newcomer can get them
    // only through the referent passed to the command.
    rInscription &r = item(QStringLiteral("R"))->data;
    r.equipe.id = e1;
    r.equipe.nom = QStringLiteral("ASA 1");
    r.sous_championnat.id = 2;
    r.sous_championnat.nom = QStringLiteral("Beta");
    const QStringList feedback = ajouter();
    EXPECT_TRUE(feedback.contains(QStringLiteral("Le relais étant dans une équipe ASA 1, l'élève a été ajouté à "
                                                 "l'équipe. ")));
    EXPECT_TRUE(feedback.contains(QStringLiteral("Le relais étant dans un sous-championnat ASA 1, l'élève a été "
                                                 "ajouté au sous-championnat Beta. ")));
    // The entry's own sub-championship column stays NULL although the hub shows 2: with a team,
    // the value is stored on the team's row, as the next query checks.
    EXPECT_EQ(journees(QStringLiteral("N")),
              QStringList{"1|11|" + QString::number(e1) + "|" + QString::number(relais) + "|NULL|NULL"});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_SOUS_CHAMPIONNATS_ID FROM EQUIPES WHERE ID = ?"), {e1}),
              QStringList{"2"});
    EXPECT_EQ(entree(QStringLiteral("N"))->equipe.id, e1);
    EXPECT_EQ(entree(QStringLiteral("N"))->sous_championnat.id, 2);
}

TEST_F(RelayMembershipTest, AFailingWriteChangesNeitherStoreNorMemory)
{
    relay(cs_AthlePleinAir_BM, QStringLiteral("RELAIS"));
    // In this kind the heat reference is stored under code 111, the very code the constraint below
    // refuses.
    item(QStringLiteral("R"))->data.tours.serie.reference = 1490;
    // The check rejects a single code among those to copy, so the failure comes from the database
    // during the command and not from an early refusal.
    iAccessDB->execSQL(QStringLiteral("ALTER TABLE RESULTATS ADD CONSTRAINT CHK_TEST CHECK (TYPE_RESULTAT <> 111)"));
    const QStringList feedback = ajouter();
    EXPECT_EQ(feedback.last(),
              QStringLiteral("Erreur : le membre (N) n'a pas pu être ajouté au relais, rien n'a été modifié !"));
    EXPECT_FALSE(dialogs.messages.isEmpty()) << "the database message was shown";
    // The relay column is still NULL and no copied result remains, so the membership and the
    // results succeed or fail together.
    EXPECT_EQ(journees(QStringLiteral("N")), QStringList{"1|11|NULL|NULL|NULL|NULL"});
    EXPECT_TRUE(copies().isEmpty());
    // The hub's memory must keep its old values as well; otherwise the screen would show a
    // membership that the database does not have.
    EXPECT_NE(entree(QStringLiteral("N"))->relais.id, relais);
    EXPECT_EQ(entree(QStringLiteral("N"))->tours.serie.reference, 0);
}

TEST_F(RelayMembershipTest, AMissingEntryIsReported)
{
    relay(cs_AthlePleinAir_BM, QStringLiteral("RELAIS"));
    QStringList feedback;
    // The entry id 99999 matches nothing in the hub, and the null referent shows that the missing
    // entry is reported without needing one.
    equipes().tryToAdd_Relais(QStringLiteral("X"), S, 1, 11, 1, relais, 99999, nullptr, QStringLiteral("R - ASA 1"),
                              EMPTY_INT_ID, &feedback);
    EXPECT_EQ(feedback.last(),
              QStringLiteral("L'inscription n'a pas été trouvé pour ajouter le membre (X) au relais !"));
}

} // namespace
