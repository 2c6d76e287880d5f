// The entries of one student without the window, on the real database: the
// rows and their states, the marks and the completion of an entry (relay,
// team, sub-championship), the refusal of two days of one event, and the
// validation's writes and report, including a failing write.

#include "core/aChampionnatsParametres.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/uParticipantCompetition.h"
#include "setup/uParticipants.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// The windows of the completion answer from a script and record what they were asked.
class TScriptedWindows : public IParticipantCompetitionUi {
public:
    // An answer stays in place until the test replaces it, so a window asked twice gives the same
    // reply twice.
    rRelaisResult relais;
    rEquipeResult equipe;
    recSousChampionnatResult sousChampionnat;
    recCurrentAdd complete;
    // Questions are recorded in the order they are asked. Tests compare the whole list, so an
    // unexpected window fails them as surely as a missing one; a test clears it before the next
    // scenario.
    QStringList calls;

    // The two unnamed texts are not recorded. The argument called numec receives "AS1" in these
    // tests, next to the sigle "ASA", and not the student's own number "A". Passing both texts to
    // one arg() call fills %3 and %4 in a single pass, so a percent sign inside a value is not
    // expanded again.
    rRelaisResult selectRelais(int c, int e, const QString &, const QString &, const QString &numec,
                               const QString &sigle) override
    {
        calls << QStringLiteral("relais %1/%2 %3 %4").arg(c).arg(e).arg(numec, sigle);
        return relais;
    }
    rEquipeResult selectEquipe(const QString &numec, const QString &sigle) override
    {
        calls << QStringLiteral("equipe %1 %2").arg(numec, sigle);
        return equipe;
    }
    recSousChampionnatResult selectSousChampionnat() override
    {
        calls << QStringLiteral("sous-championnat");
        return sousChampionnat;
    }
    // Only the mode and the offered ids are kept. Two candidates 7 and 9 in mode 0 would be
    // recorded as "completer 0 [7,9]", which lets a test check both which candidates were proposed
    // and in what order.
    recCurrentAdd completer(const QVector<recCurrentAdd> &candidats, int mode, const rParticipantCompetition &,
                            const QString &, const QString &) override
    {
        QStringList ids;
        for (const recCurrentAdd &a : candidats)
            ids << QString::number(a.id);
        calls << QStringLiteral("completer %1 [%2]").arg(mode).arg(ids.join(QLatin1Char(',')));
        return complete;
    }
};

// A test fills the database, calls ouvrir() to load the student's rows, marks some of them, then
// validates and reads the database and the hub's list again. Settings and entries that the rows
// depend on have to be written before ouvrir().
class ParticipantCompetitionTest : public TInscriptionsTest {
protected:
    // The hub comes first because the participant object is built on it. The scripted windows are
    // declared last and would therefore be destroyed first, which is one more reason for
    // TearDown() to release the participant object explicitly.
    std::unique_ptr<TParticipantsHub> hub;
    std::unique_ptr<TParticipantCompetition> pc;
    TScriptedWindows windows;

    void TearDown() override
    {
        // The participant object goes before the hub it was built on, and both go before the base
        // fixture is torn down. The participant hooks are shared outside the fixture, so they are
        // emptied to keep them from reaching the next test.
        pc.reset();
        hub.reset();
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }

    // Each call builds a new hub and a new row list, so marks that were not validated are
    // forgotten and whatever was written to the database since is loaded.
    void ouvrir(const QString &numec = QStringLiteral("A"))
    {
        hub = std::make_unique<TParticipantsHub>();
        pc = std::make_unique<TParticipantCompetition>(*hub, &windows);
        pc->init(numec, licences.value(numec));
    }

    // Rows are looked up by their ids so that tests do not depend on the order in which they were
    // loaded. ADD_FAILURE records a missing row without stopping the test, and the caller receives
    // -1.
    int row(int competition, int epreuve, int journee = 1) const
    {
        for (int i = 0; i < pc->rows.size(); ++i) {
            const rParticipantCompetition &r = pc->rows[i];
            if (r.competition.id == competition && r.epreuve.id == epreuve && r.journee.numero == journee)
                return i;
        }
        ADD_FAILURE() << "no row " << competition << "/" << epreuve << "/" << journee;
        return -1;
    }
    int etat(int competition, int epreuve, int journee = 1) const
    {
        return pc->rows.at(row(competition, epreuve, journee)).inscription.etat;
    }
    // The rows by competition, event and day.
    QVector<int> ordre() const
    {
        // The result holds indexes into the row list, not rows: valider() takes them as the order
        // in which to work, and the rows themselves stay in place.
        QVector<int> o;
        for (int i = 0; i < pc->rows.size(); ++i)
            o << i;
        // The order decides that of the report, so it must not depend on loading. The tuples
        // compare competition first, then event, then day: competition 1 event 12 comes before
        // competition 2 event 11.
        std::sort(o.begin(), o.end(), [this](int a, int b) {
            const rParticipantCompetition &x = pc->rows[a];
            const rParticipantCompetition &y = pc->rows[b];
            return std::tie(x.competition.id, x.epreuve.id, x.journee.numero) <
                   std::tie(y.competition.id, y.epreuve.id, y.journee.numero);
        });
        return o;
    }

    // A platform entry-day (local flag 0) with that active flag.
    void inscrireTessor(const QString &numec, int competition, int epreuve, int flagActif, int equipe = EMPTY_INT_ID,
                        int relais = EMPTY_INT_ID)
    {
        // The entry is created first because the entry-day needs its id. The ASSERT on the next
        // line leaves only this helper when it fails, not the test that called it, and it requires
        // the helper to return void.
        const int id = insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, licences.value(numec));
        ASSERT_TRUE(insertOrUpdateInscriptionJournee(S, id, 1, competition, epreuve, equipe, relais, EMPTY_INT_ID,
                                                     EMPTY_INT_ID, 0, flagActif));
    }

    QStringList journees(const QString &numec)
    {
        // The student is reached through the entry, since the entry-day carries no licence.
        // Sorting by competition, event and day gives a fixed order, and each row comes back as
        // one text joined with "|", with NULL for a missing team, relay or sub-championship.
        return queryRows(QStringLiteral("SELECT IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID, IJ.FK_JOURNEES_NUMERO,"
                                        " IJ.FK_EQUIPES_ID, IJ.FK_RELAIS_ID, IJ.FK_SOUS_CHAMPIONNATS_ID,"
                                        " IJ.FLAG_LOCAL, IJ.FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES IJ"
                                        " JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
                                        " WHERE I.FK_LICENCES_ID = ? ORDER BY 1, 2, 3"),
                         {licences.value(numec)});
    }

    // The day is not compared, so the first entry of that event is returned, or null when there is
    // none. The pointer leads into the hub's own list; tests fetch it again after a validation
    // instead of keeping it.
    const rInscription *entree(const QString &numec, int competition, int epreuve) const
    {
        for (int i = 0; i < hub->inscriptions()->count(); ++i) {
            const rInscription &r = hub->inscriptions()->item(i)->data;
            if (r.eleve.numec_eleve == numec && r.competition.id == competition && r.epreuve.id == epreuve)
                return &r;
        }
        return nullptr;
    }

    // Outdoor athletics: one competition of benjamin boys with six events on day 1.
    void athletisme()
    {
        // The events are numbered in the order of the names, from 11 for "60m" to 16 for "Haies".
        // Each one is paired with the student's category and genre, without which its row would be
        // refused.
        championnat(cs_AthlePleinAir_BM);
        int n = 0;
        for (const char *nom : {"60m", "Hauteur", "Longueur", "Poids", "Disque", "Haies"}) {
            const int e = 11 + n++;
            epreuve(1, QStringLiteral("Benjamins"), e, QLatin1String(nom), QString(), 1, D1);
            paire(1, e, CAT_B, GENRE_G);
        }
        eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    }
};

TEST_F(ParticipantCompetitionTest, RowsStatesIconsAndRefusedCompetitions)
{
    athletisme();
    // A second competition, open to another category only, provides the row that must be refused.
    epreuve(2, QStringLiteral("Minimes"), 21, QStringLiteral("60m"), QString(), 1, D1);
    paire(2, 21, CAT_M, GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrireTessor(QStringLiteral("A"), 1, 12, 0);
    ouvrir();

    // Six benjamin events and the one minimes event: the refused competition is loaded like the
    // others and only hidden from view.
    ASSERT_EQ(pc->rows.size(), 7);
    const rParticipantCompetition &entre = pc->rows[row(1, 11)];
    EXPECT_EQ(entre.inscription.etat, ETAT_INSCRIT);
    EXPECT_EQ(entre.inscription.etat_libelle, QStringLiteral("Déjà inscrit"));
    EXPECT_EQ(entre.inscription.flag_local, 1);
    EXPECT_GT(entre.inscription.id, 0);
    // The inactive platform entry has the same state as an event never entered, but a local flag
    // of 0 where the entered row has 1. The validation test shows the consequence: marking it
    // activates the existing entry instead of adding one.
    const rParticipantCompetition &inactive = pc->rows[row(1, 12)];
    EXPECT_EQ(inactive.inscription.etat, ETAT_NONE) << "an inactive entry is not entered";
    EXPECT_EQ(inactive.inscription.flag_local, 0);
    EXPECT_EQ(inactive.inscription.etat_libelle, QStringLiteral("Aucun"));
    EXPECT_EQ(pc->rows[row(1, 13)].inscription.id, EMPTY_INT_ID);

    // refused: listed only on demand, its reason as hint, a double click does nothing
    const int refusee = row(2, 21);
    EXPECT_EQ(pc->rows[refusee].inscription.etat, ETAT_DESACTIVE);
    EXPECT_EQ(pc->rows[refusee].inscription.etat_libelle,
              QStringLiteral("Aucune correspondance genre/catégorie trouvée entre l'élève et la compétition !"));
    EXPECT_FALSE(pc->isVisible(refusee));
    pc->afficherNonDisponibles = true;
    EXPECT_TRUE(pc->isVisible(refusee));
    // Making the row visible does not make it available: the mark is refused and the state stays
    // as it was.
    EXPECT_FALSE(pc->marquer(refusee));
    EXPECT_EQ(pc->rows[refusee].inscription.etat, ETAT_DESACTIVE);

    const QVector<std::pair<int, int>> icons{{ETAT_NONE, -1},           {ETAT_NONE_INSCRIT, 7},   {ETAT_INSCRIT, 37},
                                             {ETAT_INSCRIT_ANNULE, 36}, {ETAT_INSCRIT_UPDATE, 4}, {ETAT_DESACTIVE, 35}};
    for (auto [state, icon] : icons)
        EXPECT_EQ(TParticipantCompetition::icon(state), icon) << state;

    const rParticipantCompetition &r = pc->rows[row(1, 11)];
    // Cells hold several lines separated by "\r\n". The team column keeps its two line breaks even
    // when the row has no team.
    EXPECT_EQ(pc->cellText(r, TParticipantCompetition::COL_COMPETITION), QStringLiteral("Benjamins\r\n60m"));
    EXPECT_EQ(pc->cellText(r, TParticipantCompetition::COL_JOURNEE), QStringLiteral("Journée 1\r\n14/05/2025"));
    EXPECT_EQ(pc->cellText(r, TParticipantCompetition::COL_EQUIPE), QStringLiteral("\r\n\r\n"));
    // Loading, displaying and trying to mark a refused row must not open any window.
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(ParticipantCompetitionTest, MarksFollowTheirTableAndTheCompletion)
{
    athletisme();
    inscrire(QStringLiteral("A"), 1, 11);
    ouvrir();
    // One row with a local entry and one without, because the two follow different cycles of
    // marks.
    const int entre = row(1, 11);
    const int libre = row(1, 12);

    // no relay, no team mode, no team: the completion asks nothing and succeeds
    const struct {
        int row;
        int before, after;
    } steps[] = {
        {entre, ETAT_INSCRIT, ETAT_INSCRIT_ANNULE},
        {entre, ETAT_INSCRIT_ANNULE, ETAT_INSCRIT_UPDATE},
        {entre, ETAT_INSCRIT_UPDATE, ETAT_INSCRIT_ANNULE},
        {libre, ETAT_NONE, ETAT_NONE_INSCRIT},
        {libre, ETAT_NONE_INSCRIT, ETAT_NONE},
    };
    // The steps depend on each other: each starts from the state the previous one left on the same
    // row. An entered row never returns to its plain state; after the first mark it alternates
    // between cancelled and to be updated, while a free row switches between none and to be
    // entered.
    for (const auto &s : steps) {
        ASSERT_EQ(pc->rows[s.row].inscription.etat, s.before);
        EXPECT_TRUE(pc->marquer(s.row));
        EXPECT_EQ(pc->rows[s.row].inscription.etat, s.after) << s.before;
    }
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ParticipantCompetitionTest, IndoorSubChampionshipFromTheEventFamilyOrThePicker)
{
    // The event is "50m" and the only sub-championship is "Lancers", which is not of its family,
    // so no automatic choice is possible.
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("50m"), QString(), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    insertOrUpdateSousChampionnats(4, QStringLiteral("Lancers"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 4);
    ouvrir();
    const int r = row(1, 11);

    // no sub-championship of the event's family, none met yet: the picker decides
    windows.sousChampionnat = {mrCancel, EMPTY_INT_ID, QString()};
    EXPECT_FALSE(pc->marquer(r));
    // Cancelling the picker abandons the mark as a whole; the row is not left half completed.
    EXPECT_EQ(pc->rows[r].inscription.etat, ETAT_NONE);
    windows.sousChampionnat = {mrOk, 4, QStringLiteral("Lancers")};
    EXPECT_TRUE(pc->marquer(r));
    EXPECT_EQ(pc->rows[r].inscription.etat, ETAT_NONE_INSCRIT);
    EXPECT_EQ(pc->rows[r].sous_championnat.id, 4);
    // Two marks led to two questions: the cancelled attempt is not remembered as an answer.
    EXPECT_EQ(windows.calls, (QStringList{"sous-championnat", "sous-championnat"}));

    // the family's own sub-championship is taken without asking
    insertOrUpdateSousChampionnats(5, QStringLiteral("Courses"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 5);
    windows.calls.clear();
    // Reopening loads the new sub-championship. The index found earlier is still good because the
    // championship has a single event and so a single row.
    ouvrir();
    EXPECT_TRUE(pc->marquer(r));
    // The scripted picker would still answer 4, so the value 5 can only come from the event's
    // family.
    EXPECT_EQ(pc->rows[r].sous_championnat.id, 5);
    EXPECT_EQ(pc->rows[r].sous_championnat.lib, QStringLiteral("Courses"));
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(ParticipantCompetitionTest, TeamQuestionByTeamMode)
{
    athletisme();
    // An empty id asks for a new team, and the id it was given is kept for the scripted answer and
    // the comparisons.
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // with a team comes its sub-championship, chosen in the picker while none is known
    windows.sousChampionnat = {mrOk, 2, QStringLiteral("Beta")};
    const struct {
        const char *mode;
        bool asked;
    } cases[] = {{"NONE", false}, {"AUTO", false}, {"FORMEE", true}, {"FORMEE_ET_AUTO", true}};
    // The parameter is set before ouvrir(), and each turn reopens, so that a team met in the
    // previous turn is not known to the next. In the two modes that do not ask, the scripted yes
    // is simply left unused.
    for (const auto &k : cases) {
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, QLatin1String(k.mode));
        dialogs.messages.clear();
        windows.calls.clear();
        dialogs.answers = {mrYes};
        windows.equipe = {equipe, QStringLiteral("ASA 1"), EMPTY_INT_ID};
        ouvrir();
        EXPECT_TRUE(pc->marquer(row(1, 12))) << k.mode;
        EXPECT_EQ(dialogs.messages.size(), k.asked ? 1 : 0) << k.mode;
        EXPECT_EQ(pc->rows[row(1, 12)].equipe.id, k.asked ? equipe : EMPTY_INT_ID) << k.mode;
        if (k.asked) {
            EXPECT_EQ(dialogs.messages[0], QStringLiteral("Voulez-vous inscrire l'élève dans une équipe ?"));
            // The order is part of the expectation: the team is chosen first, and the
            // sub-championship question follows from it.
            EXPECT_EQ(windows.calls, (QStringList{"equipe AS1 ASA", "sous-championnat"}));
            EXPECT_EQ(pc->rows[row(1, 12)].sous_championnat.id, 2);
        }
    }

    // once a team is met, the chooser offers it; its "none" clears the row's team
    windows.calls.clear();
    dialogs.messages.clear();
    // Nothing is reopened after the loop, so the team given to event 12 in its last turn is still
    // among the rows. It is offered directly as the one candidate, without the yes or no question.
    windows.complete = {CLEAR_INT_ID, QString(), QString()};
    EXPECT_TRUE(pc->marquer(row(1, 13)));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("completer 0 [%1]").arg(equipe)});
    // The "none" answer is stored as an empty id, and the mark still succeeds: a team is optional,
    // unlike the relay in the next test.
    EXPECT_EQ(pc->rows[row(1, 13)].equipe.id, EMPTY_INT_ID);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ParticipantCompetitionTest, ARelayCompetitionNeedsARelay)
{
    championnat(cs_AthlePleinAir_BM);
    // The "RELAIS" argument is what sets these two events apart from the ordinary ones; the loaded
    // row then reports a relay competition.
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    epreuve(1, QStringLiteral("Relais BG"), 12, QStringLiteral("4x100m"), QStringLiteral("RELAIS"), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    paire(1, 12, CAT_B, GENRE_G);
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 12);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    // Event 12 is entered with its relay, while event 11 stays free, so the test can compare a row
    // that has a relay with one that needs it.
    inscrire(QStringLiteral("A"), 1, 12, 1, EMPTY_INT_ID, relais);
    ouvrir();
    const int libre = row(1, 11);
    const int entre = row(1, 12);
    EXPECT_TRUE(pc->rows[libre].competition.is_relais);

    // "Aucun" or cancel: no entry without a relay
    for (int answer : {CLEAR_INT_ID, EMPTY_INT_ID}) {
        // An explicit "none" and a cancelled window are different ids, but both must refuse the
        // mark.
        windows.relais = {answer, QString()};
        EXPECT_FALSE(pc->marquer(libre)) << answer;
        EXPECT_EQ(pc->rows[libre].inscription.etat, ETAT_NONE);
    }
    EXPECT_EQ(windows.calls.first(), QStringLiteral("relais 1/11 AS1 ASA"));

    // the entered row keeps its relay: cancelled, then marked for update with it
    windows.relais = {CLEAR_INT_ID, QString()};
    // The first mark cancels the entry and the second marks it for update. The window is scripted
    // to answer "none", so finding the relay still in place shows that marking did not overwrite
    // it.
    EXPECT_TRUE(pc->marquer(entre));
    EXPECT_TRUE(pc->marquer(entre));
    EXPECT_EQ(pc->rows[entre].inscription.etat, ETAT_INSCRIT_UPDATE);
    EXPECT_EQ(pc->rows[entre].relais.id, relais);

    windows.relais = {relais, QStringLiteral("R - ASA 1")};
    EXPECT_TRUE(pc->marquer(libre));
    // The label comes with the id from the window's answer, ready for display and for the report.
    EXPECT_EQ(pc->rows[libre].relais.lib, QStringLiteral("R - ASA 1"));
}

TEST_F(ParticipantCompetitionTest, TwoDaysOfOneEventAreRefused)
{
    athletisme();
    // Event 11 now has two days and therefore two rows, which differ only by their day number.
    ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(D2), TDateTime::fromDate(D2), S, 11, 1, 1));
    inscrire(QStringLiteral("A"), 1, 11, 2);
    ouvrir();
    // The message names the competition and the event, so the user can find the two rows
    // concerned.
    const QString refus = QStringLiteral("Impossible de valider, car le participant est inscrit dans 2 journées pour "
                                         "une même compétition/épreuve !\r\nBenjamins - 60m");

    // day 1 of two different events passes
    pc->marquer(row(1, 12));
    // The student now has day 2 of event 11 and day 1 of event 12. The days differ, but so do the
    // events, and the rule applies within one event.
    EXPECT_TRUE(pc->refusValidation().isEmpty());
    // day 1 beside the entered day 2, whether that one stays entered or is to be updated
    pc->marquer(row(1, 11, 1));
    // A new mark on day 1 and an existing entry on day 2 count alike. The marks themselves are
    // accepted; the conflict is raised only when validation is asked for.
    EXPECT_EQ(pc->refusValidation(), refus);
    // Marking the entered day 2 cancels it, which frees the event for day 1.
    pc->marquer(row(1, 11, 2));
    EXPECT_TRUE(pc->refusValidation().isEmpty()) << "day 2 to be cancelled";
    pc->marquer(row(1, 11, 2));
    // A second mark keeps day 2 as an update, so it counts again and the refusal returns.
    ASSERT_EQ(etat(1, 11, 2), ETAT_INSCRIT_UPDATE);
    EXPECT_EQ(pc->refusValidation(), refus);
}

TEST_F(ParticipantCompetitionTest, ValidationWritesEachOriginAndStateWithItsReportLine)
{
    athletisme();
    inscrire(QStringLiteral("A"), 1, 11);          // local: to cancel
    inscrireTessor(QStringLiteral("A"), 1, 12, 0); // platform, inactive: to activate
    inscrireTessor(QStringLiteral("A"), 1, 14, 1); // platform: to cancel
    inscrireTessor(QStringLiteral("A"), 1, 15, 1); // platform: to update
    inscrire(QStringLiteral("A"), 1, 16);          // local: to update
    // A result on the entry about to be cancelled, so the test can check that it disappears with
    // it.
    resultat(QStringLiteral("A"), 1, 11, 100, 1234);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    ouvrir();
    // All four entered rows become cancelled first. The next loop marks 15 and 16 again, which
    // turns them into updates, and the last one marks the two events that have no active entry.
    for (int e : {11, 14, 15, 16})
        pc->marquer(row(1, e));
    for (int e : {15, 16})
        pc->marquer(row(1, e));
    for (int e : {12, 13})
        pc->marquer(row(1, e));
    for (int e : {11, 12, 13, 14, 15, 16})
        ASSERT_EQ(etat(1, e),
                  e == 11 || e == 14 ? ETAT_INSCRIT_ANNULE : (e <= 13 ? ETAT_NONE_INSCRIT : ETAT_INSCRIT_UPDATE))
            << e;
    // The team is put straight into the row after marking, which avoids scripting the team
    // questions; validation reads it from there.
    pc->rows[row(1, 15)].equipe = {equipe, QStringLiteral("ASA 1")};
    EXPECT_TRUE(pc->refusValidation().isEmpty());
    ASSERT_TRUE(pc->modificationsEnAttente());

    // One answer is enough: the warning appears once for the whole run, although three of the
    // rows, events 12, 14 and 15, come from the platform.
    dialogs.answers = {mrYes}; // the platform warning
    const QStringList report = pc->valider(ordre());
    // The lines follow the order of events 11 to 16. Cancelling or updating a platform entry names
    // the student and the same action on a local one does not: compare "Poids" with "60m", and
    // "Disque" with "Haies". The two spaces before "de NOMA P" in some lines are expected as such.
    EXPECT_EQ(report, (QStringList{
                          "Suppression de l'inscription : \"Benjamins/60m\"",
                          "Activation de l'inscription  de NOMA P : \"Benjamins/Hauteur\"",
                          "Ajout de l'inscription  de NOMA P : \"Benjamins/Longueur\"",
                          "Suppression de l'inscription de NOMA P : \"Benjamins/Poids\"",
                          "Mise à jour de l'inscription de NOMA P : \"Benjamins/Disque\"",
                          "   - Equipe : ASA 1",
                          "       + NOMA P                    (B) : Benjamins - Disque",
                          "Mise à jour de l'inscription : \"Benjamins/Haies\"",
                      }));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Il s'agit d'une inscription provenant de Tessor.")));
    // day-rows: competition, event, day, team, relay, sub-championship, local, active
    EXPECT_EQ(journees(QStringLiteral("A")), (QStringList{
                                                 "1|12|1|NULL|NULL|NULL|0|1",
                                                 "1|13|1|NULL|NULL|NULL|1|1",
                                                 "1|14|1|NULL|NULL|NULL|0|0",
                                                 QStringLiteral("1|15|1|%1|NULL|NULL|0|1").arg(equipe),
                                                 "1|16|1|NULL|NULL|NULL|1|1",
                                             }))
        << "the local entry deleted, the platform one disabled and the other re-enabled";
    // A single row remains, for the new entry in event 13. Activating event 12 and updating 15 and
    // 16 leave no marker of their own.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT EPREUVE_ID, TYPE_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = 'A'"
                                       " ORDER BY 1, 2")),
              QStringList{"13|9999"})
        << "the cancelled entry's results and marker gone, the new entry's marker written";

    // the hub's list follows
    EXPECT_FALSE(entree(QStringLiteral("A"), 1, 11));
    // The lookup returns null when nothing matches, so it is asserted before the next line reads
    // through it.
    ASSERT_TRUE(entree(QStringLiteral("A"), 1, 12));
    EXPECT_EQ(entree(QStringLiteral("A"), 1, 12)->flag_actif, 1);
    ASSERT_TRUE(entree(QStringLiteral("A"), 1, 13)) << "the new entry joins the hub's list";
    // The cancelled platform entry stays in the list with its active flag at 0, whereas the
    // cancelled local one is gone, just as in the database.
    EXPECT_EQ(entree(QStringLiteral("A"), 1, 14)->flag_actif, 0);
    EXPECT_EQ(entree(QStringLiteral("A"), 1, 15)->equipe.id, equipe);
    EXPECT_EQ(entree(QStringLiteral("A"), 1, 15)->equipe.nom, QStringLiteral("ASA 1"));
}

TEST_F(ParticipantCompetitionTest, AnAddedRelayMemberGetsItsTeamLinesAndTheRelayResults)
{
    championnat(cs_AthlePleinAir_BM);
    // This mode makes the mark ask whether the student joins a team, which the scripted yes
    // answers.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
    insertOrUpdateSousChampionnats(2, QStringLiteral("Beta"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 2);
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NOMB"), QStringLiteral("Q"), GENRE_G);
    // Student B already belongs to the team, the relay and sub-championship 2, so each of them has
    // a member to list, and the team's sub-championship can be found.
    inscrire(QStringLiteral("B"), 1, 11, 1, equipe, relais, 2);
    // B's result is what the new relay member must receive.
    resultat(QStringLiteral("B"), 1, 11, 100, 1234);
    ouvrir();

    windows.relais = {relais, QStringLiteral("R - ASA 1")};
    windows.equipe = {equipe, QStringLiteral("ASA 1"), EMPTY_INT_ID};
    dialogs.answers = {mrYes};
    ASSERT_TRUE(pc->marquer(row(1, 11)));
    // No sub-championship answer is scripted in this test, so "Beta" has to come from the team
    // that was chosen.
    EXPECT_EQ(pc->rows[row(1, 11)].sous_championnat.lib, QStringLiteral("Beta")) << "the team's sub-championship";

    const QStringList report = pc->valider(ordre());
    // A minus sign marks members already present and a plus sign the student being added. Team
    // lines end with each member's competition and event, which relay lines omit. The names are
    // padded to a fixed width, so the spaces count in the comparison.
    EXPECT_EQ(report, (QStringList{
                          "Ajout de l'inscription  de NOMA P : \"Relais BG/4x60m\"",
                          "   - Equipe : ASA 1",
                          "       - NOMB Q                    (B) : Relais BG - 4x60m",
                          "       + NOMA P                    (B) : Relais BG - 4x60m",
                          "   - Relais : R - ASA 1",
                          "       - NOMB Q                    (B)",
                          "       + NOMA P                    (B)",
                          "   - Sous-championnat : Beta",
                          "Auto-affectation pas effectuée lors de l'inscription pour les relais !",
                      }));
    // Team, relay and sub-championship are written on one new entry-day, local and active.
    EXPECT_EQ(journees(QStringLiteral("A")), QStringList{QStringLiteral("1|11|1|%1|%2|2|1|1").arg(equipe).arg(relais)});
    // The query is limited to type 100, the type of B's result; A never had one, so the value 1234
    // can only be a copy.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = 'A'"
                                       " AND TYPE_RESULTAT = 100")),
              QStringList{"1234"})
        << "the relay's result copied from its member";
}

TEST_F(ParticipantCompetitionTest, AFailingWriteChangesNothingAndTheOtherRowsGoOn)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    epreuve(2, QStringLiteral("Benjamins"), 12, QStringLiteral("60m"), QString(), 1, D1);
    epreuve(2, QStringLiteral("Benjamins"), 13, QStringLiteral("Hauteur"), QString(), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    for (int e : {12, 13})
        paire(2, e, CAT_B, GENRE_G);
    // The relay is the link between the two students: its existing result belongs to B, and
    // activating A's entry is what triggers the copy.
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NOMB"), QStringLiteral("Q"), GENRE_G);
    inscrireTessor(QStringLiteral("A"), 1, 11, 0, EMPTY_INT_ID, relais); // to activate, with the relay's results
    inscrire(QStringLiteral("A"), 2, 12);                                // to update
    // B is entered in the same relay and gets a result on the next line. Without that result there
    // would be nothing to copy for A, and the first trigger would never fire.
    inscrire(QStringLiteral("B"), 1, 11, 1, EMPTY_INT_ID, relais);
    resultat(QStringLiteral("B"), 1, 11, 100, 1234);
    ouvrir();
    windows.relais = {relais, QStringLiteral("R - ASA 1")};
    pc->marquer(row(1, 11));
    // Marked twice, the entered row goes through cancelled to update. Event 13 is marked once as a
    // new entry, the one row that must succeed.
    pc->marquer(row(2, 12));
    pc->marquer(row(2, 12));
    pc->marquer(row(2, 13));
    ASSERT_EQ(etat(1, 11), ETAT_NONE_INSCRIT);
    ASSERT_EQ(etat(2, 12), ETAT_INSCRIT_UPDATE);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    // The update needs something to change: the team set here must reach neither the database nor
    // the hub's list.
    pc->rows[row(2, 12)].equipe = {equipe, QStringLiteral("ASA 1")};

    // the relay's results cannot be written, nor an entry-day updated
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // Only results of type 100 are refused. Rows of another type can still be written, which
    // leaves the new entry of event 13 free to go through.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN"
                                      " IF (NEW.TYPE_RESULTAT = 100) THEN EXCEPTION E_REFUS; END"));
    // This refuses updates of event 12 only. The entry-day of event 11 can therefore be updated,
    // so its failure comes from the results, and the test can check that a change already made is
    // taken back.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS_IJ FOR INSCRIPTIONS_JOURNEES BEFORE UPDATE AS BEGIN"
                                      " IF (NEW.FK_EPREUVES_ID = 12) THEN EXCEPTION E_REFUS; END"));
    // The state before validation, two entry-days, is the reference for what must remain.
    const QStringList avant = journees(QStringLiteral("A"));
    const QStringList report = pc->valider(ordre());
    // The lines describing a change stay in the report when its write fails, followed by the one
    // saying that the entry was not modified. The last row has no such line.
    EXPECT_EQ(report, (QStringList{
                          "Activation de l'inscription  de NOMA P : \"Relais BG/4x60m\"",
                          "   - Relais : R - ASA 1",
                          "       - NOMB Q                    (B)",
                          "       + NOMA P                    (B)",
                          "   L'inscription n'a pas été modifiée !",
                          "Mise à jour de l'inscription : \"Benjamins/60m\"",
                          "   - Equipe : ASA 1",
                          "       + NOMA P                    (B) : Benjamins - 60m",
                          "   L'inscription n'a pas été modifiée !",
                          "Ajout de l'inscription  de NOMA P : \"Benjamins/Hauteur\"",
                      }));
    // One message per failed row, and nothing else: activating a platform entry does not raise the
    // platform warning seen in the earlier test.
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const QString &m : dialogs.messages)
        EXPECT_TRUE(m.startsWith(QStringLiteral("Erreur "))) << m;
    QStringList apres = avant;
    // The two earlier rows sort first, so position 2 is the end of the list. The new entry of
    // event 13 is the only difference allowed.
    apres.insert(2, QStringLiteral("2|13|1|NULL|NULL|NULL|1|1"));
    EXPECT_EQ(journees(QStringLiteral("A")), apres) << "the activation and the update wholly undone";
    EXPECT_EQ(entree(QStringLiteral("A"), 1, 11)->flag_actif, 0);
    // An entry without a team may hold any id that is not positive, so the test does not insist on
    // one particular value.
    EXPECT_LE(entree(QStringLiteral("A"), 2, 12)->equipe.id, 0) << "memory unchanged";
    EXPECT_TRUE(entree(QStringLiteral("A"), 2, 13));
}

} // namespace
