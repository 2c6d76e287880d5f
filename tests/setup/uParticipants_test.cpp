// The participants hub without its window, on the real database: the
// selection context and its captions, the text filter, adding students (one
// competition, every competition of plain swimming, refusals), removing,
// disabling and re-enabling, the cells and sort keys of the list, and the
// checks and tools.

#include "core/aRelais.h"
#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/uParticipants.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/CurrentKind.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fixture for the hub on a real database. A test fills the tables, calls ouvrir() to load them,
// picks a selection with contexte() and then reads results from the hub's list and from SQL, since
// many operations must keep both in step.
class ParticipantsTest : public TInscriptionsTest {
protected:
    // Not created in SetUp: the hub reads the entries when it loads, so the test has to write them
    // first and call ouvrir() afterwards.
    std::unique_ptr<TParticipantsHub> hub;
    // The requests received by the stub that doublureAffectation() installs, in the order of the
    // calls.
    QVector<recAffectationAutoDemande> affectations;

    void TearDown() override
    {
        // The hub goes first, while the base fixture is still up. The hooks and the session are
        // global, so whatever a test installed or switched on is undone here; otherwise the next
        // test would inherit it, with lambdas that refer to a destroyed fixture.
        hub.reset();
        sportHooks().participants.clear();
        sportHooks().rules.clear();
        igSession.mode_debug = false;
        TInscriptionsTest::TearDown();
    }

    // Calling it again replaces the hub by a freshly loaded one, which the cells test does for
    // each of its cases.
    void ouvrir() { hub = std::make_unique<TParticipantsHub>(); }

    // The auto-assignment of the kind records what it was asked.
    void doublureAffectation(eChampionnatSports kind)
    {
        // The lambda keeps this, so it must not outlive the fixture; TearDown clears the hooks for
        // that reason.
        sportHooks().participants.affectationAuto.set(kind,
                                                      [this](const recAffectationAutoDemande &d, QStringList *log) {
                                                          affectations << d;
                                                          // The log is optional. When there is one, the line
                                                          // written here lets a test see whether the hub
                                                          // passes the proposal's log on to its feedback.
                                                          if (log)
                                                              *log << QStringLiteral("affectation ") + d.libelle;
                                                          return recAffectationAuto{1, 3, 0};
                                                      });
    }

    // A student without licence nor category link to a licence.
    void eleveSansLicence(const QString &numec, const QString &nom, int genre, int categorie = CAT_B)
    {
        // An ASSERT in a helper leaves the helper only, not the test that called it, so a failure
        // here is reported but the test carries on.
        ASSERT_TRUE(insertOrUpdateEleve(numec, numec, nom, nom, QStringLiteral("Tom"),
                                        TDateTime::fromDate(QDate(2012, 1, 2)), EMPTY_INT_ID, EMPTY_VALUE,
                                        QStringLiteral("AS1"), EMPTY_VALUE, genre, 0));
        ASSERT_TRUE(insertOrUpdateStructureEleve(S, numec));
        // Passing 0 leaves the student without a default category, which the refusal test needs
        // for its K0 case.
        if (categorie > 0) {
            ASSERT_TRUE(insertOrUpdateEleveCategorieDefaut(numec, categorie));
        }
    }

    // Gives the entries that isInContext() accepts as "numec/competition", for example "A/1". They
    // are sorted so that the expected lists do not depend on the order in which the hub loaded
    // them.
    QStringList numecsInContext() const
    {
        QStringList numecs;
        for (int i = 0; i < hub->inscriptions()->count(); ++i) {
            const rInscription &r = hub->inscriptions()->item(i)->data;
            if (hub->isInContext(r))
                numecs << r.eleve.numec_eleve + QLatin1Char('/') + QString::number(r.competition.id);
        }
        std::sort(numecs.begin(), numecs.end());
        return numecs;
    }

    // Finds the first entry of a student, in one competition or, with EMPTY_INT_ID, in whichever
    // comes first. The pointer leads into the hub's own list: it shows later changes made there,
    // and must be fetched again once entries have been removed or reloaded. Null means that the
    // student has no such entry.
    const rInscription *entree(const QString &numec, int competition = EMPTY_INT_ID) const
    {
        for (int i = 0; i < hub->inscriptions()->count(); ++i) {
            const rInscription &r = hub->inscriptions()->item(i)->data;
            if (r.eleve.numec_eleve == numec && (competition == EMPTY_INT_ID || r.competition.id == competition))
                return &r;
        }
        return nullptr;
    }

    // Writes the selection directly, without the day search of applyCompetitionChoice(). The names
    // are made up from the ids, so competition 99 is called "C99" in messages even if no such row
    // exists. An empty QDate goes with an empty day number.
    void contexte(int competition, int epreuve, int journee, const QDate &date)
    {
        hub->selectIdentifiants.competition.id = competition;
        hub->selectIdentifiants.competition.nom = QStringLiteral("C%1").arg(competition);
        hub->selectIdentifiants.epreuve.id = epreuve;
        hub->selectIdentifiants.epreuve.nom = QStringLiteral("E%1").arg(epreuve);
        hub->selectIdentifiants.journee.numero = journee;
        hub->selectIdentifiants.journee.date_debut = TDateTime::fromDate(date);
    }
};

// ---- Context

TEST_F(ParticipantsTest, TheContextListsOnlyItsCompetitionEventAndDayMatchedByNumberAndDate)
{
    championnat(cs_AthleIndoor);
    // C1 has its day 1 on D1 and its day 2 on D2, while day 1 of C2 falls on D2. The number alone
    // or the date alone would therefore mix up days that are different.
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 2, D2);
    epreuve(1, QStringLiteral("C1"), 12, QStringLiteral("E12"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 11, QStringLiteral("E11"), QString(), 1, D2); // day 1, another date
    for (const char *n : {"A", "B", "C", "D"})
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11, 1);
    inscrire(QStringLiteral("B"), 1, 11, 2);
    inscrire(QStringLiteral("C"), 1, 12, 1);
    inscrire(QStringLiteral("D"), 2, 11, 1);
    ouvrir();

    // An empty id places no condition on its part of the selection. With event 11 alone, A, B and
    // D are listed and C, entered in event 12, is not.
    const struct {
        int competition, epreuve, journee;
        QDate date;
        QStringList expected;
    } cases[] = {
        {EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, {}, {"A/1", "B/1", "C/1", "D/2"}},
        {1, 11, 1, D1, {"A/1"}},
        {1, 11, 2, D2, {"B/1"}},
        {1, 11, 2, D1, {}}, // the day's number matches, its date does not
        {EMPTY_INT_ID, 11, EMPTY_INT_ID, {}, {"A/1", "B/1", "D/2"}},
        {EMPTY_INT_ID, EMPTY_INT_ID, 1, D1, {"A/1", "C/1"}}, // D is on day 1 of another date
    };
    for (const auto &k : cases) {
        contexte(k.competition, k.epreuve, k.journee, k.date);
        EXPECT_EQ(numecsInContext(), k.expected) << k.competition << " " << k.epreuve << " " << k.journee;
    }

    contexte(1, 11, 2, D2);
    EXPECT_EQ(hub->journeeCaption(), QStringLiteral("J2 : 15/05/2025"));
    EXPECT_NE(hub->competitionCaption(), QStringLiteral("Toutes les compétitions"));
    // The reset clears the competition and the day but not the event, so the list is wider than
    // before and still limited to event 11.
    hub->resetContext();
    EXPECT_EQ(hub->competitionCaption(), QStringLiteral("Toutes les compétitions"));
    EXPECT_EQ(hub->journeeCaption(), QStringLiteral("Journée"));
    EXPECT_EQ(hub->selectIdentifiants.epreuve.id, 11) << "resetting keeps the event";
    EXPECT_EQ(numecsInContext(), (QStringList{"A/1", "B/1", "D/2"}));
}

TEST_F(ParticipantsTest, ChoosingACompetitionTakesItsOnlyDayOrTheDayOfTheSameDate)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 2, D2);
    ouvrir();
    // Starts from a copy of the current selection, so that the hub can compare the choice with
    // what it holds and tell whether something changed.
    rInscriptionIdentifiants choix = hub->selectIdentifiants;
    choix.competition.id = 1;
    choix.epreuve.id = 11;
    // No date is remembered here, but the pair 1/11 has a single day, so that day can be taken
    // without asking.
    EXPECT_TRUE(hub->applyCompetitionChoice(choix, TDateTime()));
    EXPECT_EQ(hub->selectIdentifiants.journee.numero, 1);
    EXPECT_FALSE(hub->applyCompetitionChoice(choix, TDateTime())) << "the same choice changes nothing";

    choix.competition.id = 2;
    choix.epreuve.id = 21;
    // Competition 2 has two days, so the date decides: D2 belongs to day 2.
    EXPECT_TRUE(hub->applyCompetitionChoice(choix, TDateTime::fromDate(D2)));
    EXPECT_EQ(hub->selectIdentifiants.journee.numero, 2) << "the day on the remembered date";
    // No day exists for event 99. The choice is still accepted as a change, but the day is emptied
    // instead of keeping day 2 of the previous event.
    choix.epreuve.id = 99;
    EXPECT_TRUE(hub->applyCompetitionChoice(choix, TDateTime::fromDate(D2)));
    EXPECT_EQ(hub->selectIdentifiants.journee.numero, EMPTY_INT_ID);
}

// ---- Filter

TEST_F(ParticipantsTest, FilterParts)
{
    setCurrentKind(cs_AthleIndoor);
    igCurrentChampionnat.data.type_sport.value.clear();
    // This local lambda hides the fixture's entree() for the rest of the test. It builds an entry
    // in memory, since a filter needs no database. Every row gets the same first name and
    // competition, so that "Zoe" and "BENJ" match all four.
    auto entree = [](const char *nom, const char *genre, int equipe, int dossard) {
        rInscription r;
        r.eleve.numec_eleve = QStringLiteral("N-") + QLatin1String(nom);
        r.eleve.nom = QString::fromUtf8(nom);
        r.eleve.prenom = QStringLiteral("Zoé");
        r.eleve.genre.libelle_court = QLatin1String(genre);
        r.equipe.id = equipe;
        r.equipe.nom = equipe > 0 ? QStringLiteral("ASA 1") : QString();
        r.common.dossard = dossard;
        r.competition.libelle = QStringLiteral("Benjamins");
        return r;
    };
    const rInscription garconEquipe = entree("DUPONT", "G", 5, 112);
    const rInscription garcon = entree("MARTIN", "G", EMPTY_INT_ID, 7);
    const rInscription fille = entree("FILLEUL", "F", 5, 12);
    const rInscription accent = entree("HÉLÈNE", "F", EMPTY_INT_ID, 0);
    // The parts around a "+" must all match: EQUIPE+G keeps the boy in a team, but neither the boy
    // without one nor the girl in team 5. A lone "+" has no part to satisfy and accepts
    // everything, like the empty text. Case and accents do not count, so "helene" finds HÉLÈNE.
    const struct {
        const char *filtre;
        bool garconEquipe, garcon, fille, accent;
    } cases[] = {
        {"", true, true, true, true},
        {"+", true, true, true, true},
        {"EQUIPE+G", true, false, false, false},
        {"FILLE", false, false, true, true}, // the girls, not FILLEUL through his name
        {"filleul", false, false, true, false},
        {"helene", false, false, false, true},
        {"Zoe", true, true, true, true},
        {"EQUIPE+F", false, false, true, false},
        {"nobody", false, false, false, false},
        {"BENJ+MARTIN", false, true, false, false},
    };
    for (const auto &k : cases) {
        const TParticipantsFilter f(QString::fromUtf8(k.filtre));
        EXPECT_EQ(f.matches(garconEquipe), k.garconEquipe) << k.filtre;
        EXPECT_EQ(f.matches(garcon), k.garcon) << k.filtre;
        EXPECT_EQ(f.matches(fille), k.fille) << k.filtre;
        EXPECT_EQ(f.matches(accent), k.accent) << k.filtre;
    }
}

TEST_F(ParticipantsTest, ABibFilterMatchesTheExactNumberOnly)
{
    setCurrentKind(cs_Cross); // bibs numbered
    // The exact match is tied to kinds that use bibs, so the test first makes sure that this is
    // one of them.
    ASSERT_TRUE(igCurrentChampionnat.useDossard());
    rInscription a, b;
    a.common.dossard = 112;
    b.common.dossard = 12;
    // As a piece of text "12" is also found in 112; compared as a number it matches bib 12 alone.
    const TParticipantsFilter f(QStringLiteral("12"));
    EXPECT_FALSE(f.matches(a));
    EXPECT_TRUE(f.matches(b));

    // A single letter, even with spaces around it, does not start a new filtering. Two letters do,
    // and so does an empty text, which has to bring the whole list back.
    EXPECT_FALSE(TParticipantsFilter::refilters(QStringLiteral("F")));
    EXPECT_FALSE(TParticipantsFilter::refilters(QStringLiteral(" G ")));
    EXPECT_TRUE(TParticipantsFilter::refilters(QStringLiteral("  ")));
    EXPECT_TRUE(TParticipantsFilter::refilters(QStringLiteral("FI")));
    EXPECT_EQ(TParticipantsFilter::countLabel(3), QStringLiteral("\n\r3\n\r  participants  "));
}

// ---- Adding

TEST_F(ParticipantsTest, AddingAStudentWithoutLicenceCreatesLicenceEntryDayAndMarker)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    // Declares which category and genre the competition accepts. Without this pair the student
    // would be refused, as the next test shows.
    paire(1, 11, CAT_B, GENRE_G);
    eleveSansLicence(QStringLiteral("N100"), QStringLiteral("PETIT"), GENRE_G);
    doublureAffectation(cs_AthleIndoor);
    // Has to be set before the student is added: the line written by the assignment stub reaches
    // the feedback in debug mode only.
    igSession.mode_debug = true;
    ouvrir();
    contexte(1, 11, 1, D1);
    // contexte() has just named the competition C1; this gives the selection the name stored in
    // the database, the one expected in the feedback below.
    hub->selectIdentifiants.competition.nom = QStringLiteral("Benjamins");

    QStringList feedback;
    const recTryToAdd_Inscription r = hub->tryToAdd_Inscription(QStringLiteral("N100"), &feedback);
    EXPECT_TRUE(r.status);
    EXPECT_EQ(r.journee, 1);
    EXPECT_GT(r.inscription, 0);
    // The student had no licence. The one created takes his NUMEC as its number and has no
    // platform id, hence NULL.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT L.NUMERO, L.TESSOR_LICENCE_ID FROM ELEVES E JOIN LICENCES L"
                                       " ON L.ID = E.FK_LICENCES_ID WHERE E.NUMEC_ELEVE = 'N100'")),
              QStringList{QStringLiteral("N100|NULL")});
    // Day 1, competition 1, event 11, then the two flags: an entry created by hand is local and
    // active.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_JOURNEES_NUMERO, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_LOCAL,"
                                       " FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES WHERE FK_INSCRIPTIONS_ID = ?"),
                        {SqlInt(r.inscription)}),
              QStringList{QStringLiteral("1|1|11|1|1")});
    // The marker is a result row written along with the entry. It is what gives the entry its icon
    // further down.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COMPETITION_ID, EPREUVE_ID, VALEUR_RESULTAT FROM RESULTATS"
                                       " WHERE NUMEC_ELEVE = 'N100' AND TYPE_RESULTAT = 9999")),
              QStringList{QStringLiteral("1|11|1")});
    // One entry created, one request to the sport. Its label uses the event's stored name "50 m"
    // and not "E11", the name contexte() put in the selection.
    ASSERT_EQ(affectations.size(), 1);
    EXPECT_EQ(affectations[0].libelle, QStringLiteral("Benjamins - 50 m"));
    EXPECT_EQ(affectations[0].relais, 0);
    EXPECT_EQ(affectations[0].journeeDebut.toDate(), D1);
    EXPECT_EQ(feedback, (QStringList{
                            "-------------------------------------------------",
                            " NUMEC ELEVE : N100",
                            "   PETIT Tom",
                            "   Création de la licence pour l'élève : N100",
                            ".................................................",
                            "affectation Benjamins - 50 m", // the proposal's log, debug mode only
                            "Benjamins",
                            "   Participant ajouté à la compétition",
                        }));
    const rInscription *added = entree(QStringLiteral("N100"));
    ASSERT_TRUE(added) << "the new entry joins the hub's list";
    EXPECT_EQ(hub->localIcon(*added), PARTICIPANTS_ICON_MARQUEUR);

    // the same student again counts as obtained, with the same entry
    feedback.clear();
    // Adding twice is harmless: the call succeeds, returns the id of the existing entry and leaves
    // a single row in the table.
    const recTryToAdd_Inscription again = hub->tryToAdd_Inscription(QStringLiteral("N100"), &feedback);
    EXPECT_TRUE(again.status);
    EXPECT_EQ(again.inscription, r.inscription);
    EXPECT_EQ(feedback.last(), QStringLiteral("   Participant PETIT Tom déjà présent !"));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"1"});
}

TEST_F(ParticipantsTest, RefusalsAndBadStudentsCreateNothing)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    // The pair accepts a boy of category B. F1 fails on the genre, G0 has none and K0 has no
    // category. A1 fits, so that his refusal further down can only come from the missing
    // competition.
    eleve(QStringLiteral("F1"), QStringLiteral("FILLE"), QStringLiteral("Léa"), GENRE_F);
    eleveSansLicence(QStringLiteral("G0"), QStringLiteral("SANSGENRE"), 0);
    eleveSansLicence(QStringLiteral("K0"), QStringLiteral("SANSCATEGORIE"), GENRE_G, 0);
    eleve(QStringLiteral("A1"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    ouvrir();

    struct {
        const char *numec;
        const char *last;
    } cases[] = {
        {"F1", "   Aucune correspondance genre/catégorie trouvée entre l'élève et la compétition !"},
        {"G0", "   Aucun genre associé à l'élève"},
        {"K0", "   Aucune catégorie associée à l'élève"},
        {"INCONNU", "   Elève inconnu avec ce NUMEC : INCONNU"},
    };
    contexte(1, 11, 1, D1);
    for (const auto &k : cases) {
        QStringList feedback;
        const recTryToAdd_Inscription r = hub->tryToAdd_Inscription(QLatin1String(k.numec), &feedback);
        EXPECT_FALSE(r.status) << k.numec;
        // A refusal returns the empty id, so a caller cannot take it for an entry.
        EXPECT_EQ(r.inscription, EMPTY_INT_ID);
        EXPECT_EQ(feedback.last(), QString::fromUtf8(k.last)) << k.numec;
    }
    // a competition that no longer exists
    contexte(99, 11, 1, D1);
    QStringList perdue;
    EXPECT_FALSE(hub->tryToAdd_Inscription(QStringLiteral("A1"), &perdue).status);
    EXPECT_EQ(perdue.last(), QStringLiteral("   Aucun genre/catégorie pour la compétition \"C99\" !"));
    // Counted after all the refusals, including the one for the missing competition. No marker may
    // be left behind either, since it would describe an entry that does not exist.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"0"});
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS")), QStringList{"0"});

    // without a day: the context lines only, nothing created in a kind without multi-entry
    contexte(1, 11, EMPTY_INT_ID, QDate());
    QStringList feedback;
    // G0 would also be refused for his genre, but the last line is about the day: the selection is
    // checked first and the student is not examined.
    EXPECT_FALSE(hub->tryToAdd_Inscription(QStringLiteral("G0"), &feedback).status);
    EXPECT_EQ(feedback.last(), QStringLiteral("Aucune journée n'est sélectionnée !"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the no-text marker asks nothing";
}

TEST_F(ParticipantsTest, ContextTestAsksForTheMissingChoice)
{
    // Records which choice the hub sends the user to, in place of the real windows.
    struct TUi : IParticipantsHubUi {
        QStringList calls;
        void chooseCompetition() override { calls << QStringLiteral("competition"); }
        void chooseJournee() override { calls << QStringLiteral("journee"); }
    } ui;
    championnat(cs_AthleIndoorTriathlon_BM);
    epreuve(1, QStringLiteral("Triathlon"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    ouvrir();
    hub->ui = &ui;
    QStringList feedback;
    // Nothing is selected yet. The check stops at the competition and does not go on to ask for a
    // day, which would make no sense without one.
    EXPECT_FALSE(hub->isCorrectCompetitionAndJournee(QStringLiteral("ajouter un participant"), &feedback));
    // With a competition but no day, the second check goes one step further and asks for the day.
    contexte(1, 11, EMPTY_INT_ID, QDate());
    EXPECT_FALSE(hub->isCorrectCompetitionAndJournee(QStringLiteral("ajouter un participant"), &feedback));
    // The text given by the caller is inserted in the message shown to the user, while the
    // feedback gets a fixed sentence without it.
    EXPECT_EQ(dialogs.messages, (QStringList{"Sélectionner une compétition pour ajouter un participant !",
                                             "Sélectionner une journée pour la compétition ajouter un participant !"}));
    EXPECT_EQ(ui.calls, (QStringList{"competition", "journee"}));
    EXPECT_EQ(feedback,
              (QStringList{"Aucune compétition n'est sélectionnée !", "Aucune journée n'est sélectionnée !"}));
    contexte(1, 11, 1, D1);
    EXPECT_TRUE(hub->isCorrectCompetitionAndJournee(QStringLiteral("x"), nullptr));
}

TEST_F(ParticipantsTest, PlainSwimmingAddsToEveryPairWithOneDayAndReportsTheOthersOnlyWhenNothingWasAdded)
{
    championnat(cs_Natation);
    ASSERT_TRUE(TParticipantsHub::canAddMultiCompetition());
    // Four pairs for the two students. Pairs 1 and 2 accept a B and have one day each, pair 3
    // takes another category, and pair 4 accepts a B but has two days, so the hub cannot tell
    // which one to use.
    epreuve(1, QStringLiteral("50 NL B"), 11, QStringLiteral("50 NL"), QString(), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    epreuve(2, QStringLiteral("100 NL B"), 21, QStringLiteral("100 NL"), QString(), 1, D1);
    paire(2, 21, CAT_B, GENRE_G);
    epreuve(3, QStringLiteral("50 DOS M"), 31, QStringLiteral("50 DOS"), QString(), 1, D1);
    paire(3, 31, CAT_M, GENRE_G); // does not accept a B
    epreuve(4, QStringLiteral("200 NL B"), 41, QStringLiteral("200 NL"), QString(), 1, D1);
    epreuve(4, QStringLiteral("200 NL B"), 41, QStringLiteral("200 NL"), QString(), 2, D2);
    paire(4, 41, CAT_B, GENRE_G);
    eleve(QStringLiteral("B1"), QStringLiteral("NAGEUR"), QStringLiteral("Paul"), GENRE_G, {CAT_B});
    eleve(QStringLiteral("J1"), QStringLiteral("JUNIOR"), QStringLiteral("Jean"), GENRE_G, {CAT_J});
    ouvrir();

    QStringList feedback;
    // No selection has been made with contexte(): in this kind the hub goes through the
    // competition and event pairs by itself. B1 is entered in 1 and 2.
    const recTryToAdd_Inscription r = hub->tryToAdd_Inscription(QStringLiteral("B1"), &feedback);
    EXPECT_TRUE(r.status);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_COMPETITIONS_ID, FK_EPREUVES_ID FROM INSCRIPTIONS_JOURNEES"
                                       " ORDER BY 1")),
              (QStringList{"1|11", "2|21"}));
    EXPECT_TRUE(feedback.contains(QStringLiteral("50 NL B - 50 NL")));
    EXPECT_TRUE(feedback.contains(QStringLiteral("100 NL B - 100 NL")));
    EXPECT_FALSE(feedback.contains(QStringLiteral("   Plusieurs journées (=2) pour la compétition !")))
        << "the pairs left out are not reported when something was added";
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DISTINCT EPREUVE_ID FROM RESULTATS WHERE TYPE_RESULTAT = 9999")),
              QStringList{"-9999"})
        << "plain swimming keeps no event in its results";

    feedback.clear();
    // J1 fits no pair, so this time the reasons are given for the pairs left out. Pair 4 is
    // reported for its two days although its category would not suit him either.
    EXPECT_FALSE(hub->tryToAdd_Inscription(QStringLiteral("J1"), &feedback).status);
    EXPECT_TRUE(feedback.contains(QStringLiteral("   Plusieurs journées (=2) pour la compétition !")));
    EXPECT_TRUE(feedback.contains(QStringLiteral("50 DOS M - 50 DOS")));
    // These are still the two entries of B1.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"2"});

    feedback.clear();
    EXPECT_FALSE(hub->tryToAdd_Inscription(QStringLiteral("PERSONNE"), &feedback).status);
    // The wording differs from the one used when a single competition is selected, which says
    // "Elève inconnu avec ce NUMEC".
    EXPECT_EQ(feedback.last(), QStringLiteral("   Elève inconnu : PERSONNE"));
}

// ---- Removing

// Which kinds add a student to every pair that takes him at once, as their sports register it;
// the lycée gymnastics championship is told by its title.
TEST(ParticipantsKinds, AddingToSeveralCompetitionsAtOnce)
{
    const std::vector<eChampionnatSports> multi{cs_Cross,
                                                cs_Natation,
                                                cs_GymnastiqueElite,
                                                cs_GymnastiqueEliteHomme,
                                                cs_GymnastiquePromotionelHomme,
                                                cs_GymnastiquePromotionelFemme,
                                                cs_GymnastiquePromotionelMixte,
                                                cs_GymnastiquePromotionelLycee};
    // Goes through every registered kind, so a kind that is missing from the list above must
    // answer false. A new kind that allows several competitions has to be added to that list.
    for (const TKindDescription &d : registeredKinds()) {
        setCurrentKind(d.kind);
        // Checks that the championship set up for the test is recognised as the intended kind.
        // Otherwise the answer below would be that of another kind.
        ASSERT_EQ(convertCurrentChampionnatSportToEnum(), d.kind) << d.nom.toStdString();
        const bool expected = std::find(multi.begin(), multi.end(), d.kind) != multi.end();
        EXPECT_EQ(TParticipantsHub::canAddMultiCompetition(), expected) << d.nom.toStdString();
    }
    // The current championship is global and this test has no fixture to restore it.
    resetCurrentChampionnat();
}

TEST_F(ParticipantsTest, RemovingAsksForALocalEntryAndDisablesAPlatformOne)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    eleve(QStringLiteral("L1"), QStringLiteral("LOCAL"), QStringLiteral("Ana"), GENRE_F);
    eleve(QStringLiteral("T1"), QStringLiteral("TESSOR"), QStringLiteral("Bob"), GENRE_G);
    inscrire(QStringLiteral("L1"), 1, 11);
    resultat(QStringLiteral("L1"), 1, 11, TYPE_RESULTAT_COMMON_INSCRIPTION, 1);
    // T1 is written as a platform entry, active and not local, so that its removal takes the other
    // path: the row is kept and switched off.
    const int t = insertOrUpdateInscription(EMPTY_INT_ID, 777, licences.value(QStringLiteral("T1")));
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(S, t, 1, 1, 11, 5, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 1));
    ouvrir();

    // The answers are queued before the call that raises the question. With No, the entry must
    // still be in the list.
    dialogs.answers = {mrNo};
    EXPECT_FALSE(hub->supprimeInscription(*entree(QStringLiteral("L1"))));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Confirmez-vous la suppression de l'inscription de LOCAL Ana ?"));
    EXPECT_TRUE(entree(QStringLiteral("L1")));

    dialogs.answers = {mrYes};
    EXPECT_TRUE(hub->supprimeInscription(*entree(QStringLiteral("L1"))));
    EXPECT_FALSE(entree(QStringLiteral("L1")));
    // The results of a local entry go with it, including the marker written above.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE NUMEC_ELEVE = 'L1'")), QStringList{"0"});

    dialogs.answers = {mrYes}; // the platform warning
    // The removal succeeds, yet the entry stays in the list. It is disabled and taken out of its
    // team, and the checks below look for this both in memory and in the table.
    EXPECT_TRUE(hub->supprimeInscription(*entree(QStringLiteral("T1"))));
    const rInscription *tessor = entree(QStringLiteral("T1"));
    ASSERT_TRUE(tessor);
    EXPECT_EQ(tessor->flag_actif, INSCRIPTION_ETAT_DESACTIVE);
    EXPECT_EQ(tessor->equipe.id, EMPTY_INT_ID);
    EXPECT_EQ(hub->cellText(*tessor, COL_ELEVE), QStringLiteral("TESSOR Bob\r\nT1\r\nInscription TESSOR désactivée"));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FLAG_ACTIF, FK_EQUIPES_ID FROM INSCRIPTIONS_JOURNEES")),
              QStringList{"0|NULL"});
    // The number of messages is noted so that the refusal below can be shown to ask nothing.
    const int nMessages = int(dialogs.messages.size());
    EXPECT_FALSE(hub->supprimeInscription(*tessor)) << "a disabled entry is not re-enabled by a removal";
    EXPECT_EQ(dialogs.messages.size(), nMessages);

    // Works on a copy, as a displayed row would be. The call has to update the copy it receives,
    // the hub's own entry and the table, and the three checks cover one each.
    rInscription row = *tessor;
    EXPECT_TRUE(hub->reactiveInscription(row));
    EXPECT_EQ(row.flag_actif, INSCRIPTION_ETAT_ACTIVE);
    EXPECT_EQ(entree(QStringLiteral("T1"))->flag_actif, INSCRIPTION_ETAT_ACTIVE);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES")), QStringList{"1"});
}

TEST_F(ParticipantsTest, RemovingTheVisibleEntriesAfterItsQuestion)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    for (const char *n : {"A", "B", "C"}) {
        eleve(QLatin1String(n), QLatin1String(n), QStringLiteral("P"), GENRE_G);
        inscrire(QLatin1String(n), 1, 11);
    }
    ouvrir();
    // These are copies, not pointers into the hub, because the call deletes the entries from the
    // hub's list while it works through them.
    const QVector<rInscription> visibles{*entree(QStringLiteral("A")), *entree(QStringLiteral("B"))};
    dialogs.answers = {mrNo};
    EXPECT_FALSE(hub->supprimeInscriptionsVisibles(visibles));
    EXPECT_EQ(hub->inscriptions()->count(), 3);
    dialogs.answers = {mrYes};
    // A and B are removed and C, which was not among the rows given, remains.
    EXPECT_TRUE(hub->supprimeInscriptionsVisibles(visibles));
    EXPECT_EQ(hub->inscriptions()->count(), 1);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"1"});
    EXPECT_EQ(dialogs.messages.size(), 2) << "no question per local entry in the batch";
}

// ---- Cells and sorting

TEST_F(ParticipantsTest, CellsOfEntriesOfSeveralKinds)
{
    registerSportsRules(sportHooks()); // each kind's mark, as the program has it
    // An ordinary entry on which each case changes just what it needs. The ids are set to
    // EMPTY_INT_ID explicitly, meaning no team, no relay and no sub-championship.
    auto base = [] {
        rInscription r;
        r.eleve.numec_eleve = QStringLiteral("N1");
        r.eleve.nom = QStringLiteral("NOM");
        r.eleve.prenom = QStringLiteral("Pré");
        r.eleve.date_naissance = TDateTime::fromDate(QDate(2012, 3, 4));
        r.competition.libelle = QStringLiteral("Relais BG");
        r.epreuve.libelle = QStringLiteral("4x60m");
        r.journee.numero = 1;
        r.journee.debut = TDateTime::fromDate(D1);
        r.journee.fin = TDateTime::fromDate(D1);
        r.equipe.id = EMPTY_INT_ID;
        r.relais.id = EMPTY_INT_ID;
        r.sous_championnat.id = EMPTY_INT_ID;
        r.flag_actif = 1;
        return r;
    };
    struct Case {
        eChampionnatSports kind;
        std::function<void(rInscription &)> set;
        int column;
        QString expected;
    };
    // Points to note in the cases: bib 0 and bib -9999 both read AUCUN, speciality 2 is shown as
    // "Course B", and the dates become a range only when the last day differs from the first.
    const Case cases[] = {
        {cs_AthleIndoor, [](rInscription &r) { r.common.dossard = 0; }, COL_DOSSARD, "AUCUN"},
        {cs_AthleIndoor, [](rInscription &r) { r.common.dossard = -9999; }, COL_DOSSARD, "AUCUN"},
        {cs_AthleIndoor, [](rInscription &r) { r.common.dossard = 42; }, COL_DOSSARD, "42"},
        {cs_AthleIndoor, [](rInscription &r) { r.flag_local = 1; }, COL_ELEVE, "NOM Pré\r\nN1\r\nInscription locale"},
        {cs_AthleIndoor, [](rInscription &r) { r.flag_actif = 0; }, COL_ELEVE,
         "NOM Pré\r\nN1\r\nInscription TESSOR désactivée"},
        {cs_AthleIndoor, [](rInscription &) {}, COL_CATEGORIE, "04/03/2012"},
        {cs_AthleIndoor,
         [](rInscription &r) {
             // With the categories loaded, the default one adds a line under the birth date. The
             // case above leaves them unloaded and shows the date alone.
             r.eleve.categories.loaded = true;
             r.eleve.categories.defaults[0] = {1, QStringLiteral("Benjamin"), QStringLiteral("B"), false};
         },
         COL_CATEGORIE, "04/03/2012\r\nBenjamin"},
        {cs_AthleIndoor, [](rInscription &r) { r.competition.specialite = 2; }, COL_COMPETITION,
         "Relais BG\r\n4x60m - Course B\r\n14/05/2025"},
        {cs_AthleIndoor, [](rInscription &r) { r.journee.fin = TDateTime::fromDate(D2); }, COL_COMPETITION,
         "Relais BG\r\n4x60m\r\n14/05/2025-15/05/2025"},
        {cs_AthlePleinAir_CJ,
         [](rInscription &r) {
             // Running times are in hundredths of a second: 1234 gives 12" 34. A relay has two
             // series performances, numbered (1) and (2). The final has a state and no time, and
             // the state is printed in its place.
             r.competition.is_relais = true;
             r.groupes = QStringLiteral("RELAIS");
             r.tours.serie.performance = 1234;
             r.tours.serie.performance_2 = 1200;
             r.tours.finale.etat = 2;
         },
         COL_PERFORMANCES, "Série(1) : 12\" 34\r\nSérie(2) : 12\" 00\r\nFinale : DSQ"},
        {cs_AthlePleinAir_CJ,
         [](rInscription &r) {
             // Same kind, but the group SAUTS makes the value a length in centimetres: 412 gives
             // 4,12 m. Only the round that has a performance gets a line.
             r.competition.libelle = QStringLiteral("Benjamins");
             r.epreuve.libelle = QStringLiteral("Longueur");
             r.groupes = QStringLiteral("SAUTS");
             r.tours.serie.performance = 412;
         },
         COL_PERFORMANCES, "Série : 4,12 m"},
        {cs_AthlePleinAir_CJ, [](rInscription &) {}, COL_PERFORMANCES, ""},
        {cs_NatationCriterium,
         [](rInscription &r) {
             // The swimming rounds are stored apart from the athletics ones and reached through
             // natationOf(). 3000 hundredths give 30" 00, and the rounds left empty add no line.
             natationOf(r).serie.perf = 3000;
             natationOf(r).finale_B.perf = 3100;
         },
         COL_PERFORMANCES, "Série : 30\" 00\r\nFinale B : 31\" 00"},
        {cs_Raquette_Badminton, [](rInscription &r) { r.common.niveau = QStringLiteral("R4"); }, COL_PERFORMANCES,
         "N.: R4\r\nP.:0"},
        {cs_Raquette_Badminton, [](rInscription &) {}, COL_PERFORMANCES, ""},
        {cs_AthleIndoor, [](rInscription &) {}, COL_LOCALE, ""},
    };
    for (const Case &k : cases) {
        // The kind is set before the hub is opened, and the hub is rebuilt for each case, so that
        // nothing loaded for the previous kind is used.
        setCurrentKind(k.kind, CHAMPIONNAT, S);
        ouvrir(); // an empty championship: the cells need no entry of the database
        rInscription r = base();
        k.set(r);
        EXPECT_EQ(hub->cellText(r, k.column), k.expected) << int(k.kind) << " col " << k.column;
    }
}

TEST_F(ParticipantsTest, CellTextsTeamLinesAndIconsOnTheRealList)
{
    championnat(cs_Vtt_Equipe);
    epreuve(1, QStringLiteral("VTT"), 11, QStringLiteral("Relais"), QString(), 1, D1);
    for (const char *n : {"A", "B", "C"})
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    const int equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, 1, 0);
    ASSERT_GT(equipe, 0);
    inscrire(QStringLiteral("A"), 1, 11); // local, no marker
    inscrire(QStringLiteral("B"), 1, 11, 1, equipe);
    resultat(QStringLiteral("B"), 1, 11, TYPE_RESULTAT_COMMON_INSCRIPTION, 1);
    // C is the platform entry of the three: A is local without a marker and B is local with one.
    // Together they cover the three possible icons.
    const int t = insertOrUpdateInscription(EMPTY_INT_ID, 900, licences.value(QStringLiteral("C")));
    ASSERT_TRUE(
        insertOrUpdateInscriptionJournee(S, t, 1, 1, 11, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 1));
    ouvrir();
    ASSERT_TRUE(igCurrentChampionnat.haveSousChampionnatAccess());

    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("A"))), PARTICIPANTS_ICON_SANS_MARQUEUR);
    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("B"))), PARTICIPANTS_ICON_MARQUEUR);
    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("C"))), -1) << "a platform entry has no icon";

    // The first line is the team and the second the sub-championship. Without a team, both
    // absences are normal and shown in grey.
    const QVector<recParticipantsLigne> sans = hub->equipeLignes(*entree(QStringLiteral("A")));
    ASSERT_EQ(sans.size(), 2);
    EXPECT_EQ(sans[0].texte, QStringLiteral("Aucune équipe"));
    EXPECT_EQ(sans[0].couleur, plc_Gris);
    EXPECT_EQ(sans[1].texte, QStringLiteral("Aucun sous-championnat"));
    EXPECT_EQ(sans[1].couleur, plc_Gris);
    const QVector<recParticipantsLigne> avec = hub->equipeLignes(*entree(QStringLiteral("B")));
    ASSERT_EQ(avec.size(), 2);
    EXPECT_EQ(avec[0].texte, QStringLiteral("ASA 1"));
    EXPECT_EQ(avec[0].couleur, plc_Noir);
    // The same missing sub-championship turns dark red here, because B is in a team.
    EXPECT_EQ(avec[1].couleur, plc_RougeFonce) << "a team without sub-championship";
    // The text of the cell is made of the same lines, joined by line breaks and without their
    // colours.
    EXPECT_EQ(hub->cellText(*entree(QStringLiteral("B")), COL_EQUIPE),
              QStringLiteral("ASA 1\r\nAucun sous-championnat"));

    // the markers are read at load: one written later shows after a reload
    resultat(QStringLiteral("A"), 1, 11, TYPE_RESULTAT_COMMON_INSCRIPTION, 1);
    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("A"))), PARTICIPANTS_ICON_SANS_MARQUEUR);
    // The icon comes from what was read at load, so the row just written changes nothing until
    // this reload.
    hub->fillData();
    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("A"))), PARTICIPANTS_ICON_MARQUEUR);
}

TEST_F(ParticipantsTest, RelayLines)
{
    championnat(cs_AthlePleinAir_CJ);
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("4x60m"), QStringLiteral("RELAIS"), 1, D1);
    ASSERT_TRUE(igCurrentChampionnat.haveRelaisAccess());
    for (const char *n : {"A", "B"})
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
    ASSERT_GT(relais, 0);
    inscrire(QStringLiteral("A"), 1, 11, 1, EMPTY_INT_ID, relais);
    inscrire(QStringLiteral("B"), 1, 11);
    ouvrir();
    // The entry must have been loaded as a relay one, otherwise the relay line checked below would
    // not be there.
    ASSERT_TRUE(entree(QStringLiteral("A"))->competition.is_relais);
    const QVector<recParticipantsLigne> seul = hub->equipeLignes(*entree(QStringLiteral("A")));
    // At least two lines, because others may follow. The relay is always read at index 1 here,
    // after the team.
    ASSERT_GE(seul.size(), 2);
    EXPECT_EQ(seul[1].texte, QStringLiteral("R - ASA 1"));
    EXPECT_EQ(seul[1].couleur, plc_RougeFonce) << "one member is not a relay";
    // A relay with a single member exists in the database but is not complete, so it is named in
    // dark red and judged incorrect.
    EXPECT_FALSE(hub->isRelaisCorrect(*entree(QStringLiteral("A"))));
    const QVector<recParticipantsLigne> sans = hub->equipeLignes(*entree(QStringLiteral("B")));
    ASSERT_GE(sans.size(), 2);
    EXPECT_EQ(sans[1].texte, QStringLiteral("Aucun relais"));
    EXPECT_EQ(sans[1].couleur, plc_RougeFonce);
    EXPECT_FALSE(hub->verifierRelais(*entree(QStringLiteral("A"))).isEmpty()) << "the relay check says why";
    // B belongs to no relay, so there is nothing to verify and the list is empty, even though his
    // cell shows the absence in dark red.
    EXPECT_TRUE(hub->verifierRelais(*entree(QStringLiteral("B"))).isEmpty());
}

TEST_F(ParticipantsTest, SortKeys)
{
    setCurrentKind(cs_AthleIndoor);
    // Sets just the fields that the sort keys use, in the order of the table below. The first name
    // is the same everywhere, so ties are settled by the name.
    auto r = [](const char *nom, int dossard, const char *competition, const char *epreuve, int journee,
                int specialite) {
        rInscription x;
        x.eleve.nom = QString::fromUtf8(nom);
        x.eleve.prenom = QStringLiteral("P");
        x.common.dossard = dossard;
        x.competition.libelle = QLatin1String(competition);
        x.epreuve.libelle = QLatin1String(epreuve);
        x.journee.numero = journee;
        x.competition.specialite = specialite;
        return x;
    };
    // Bibs compare as numbers: 9 comes before 112, although "112" would come first as text. Bib
    // -9999 comes before 0 despite the names Z and A. Within a competition and event the day
    // counts before the speciality, and the name comes last. COL_PERFORMANCES gives no order,
    // hence 0.
    const struct {
        rInscription a, b;
        int column;
        int sign; // of compare(a, b)
    } cases[] = {
        {r("A", 0, "C", "E", 1, 0), r("B", 5, "C", "E", 1, 0), COL_DOSSARD, -1}, // unnumbered first
        {r("Z", 9, "C", "E", 1, 0), r("A", 112, "C", "E", 1, 0), COL_DOSSARD, -1},
        {r("Z", -9999, "C", "E", 1, 0), r("A", 0, "C", "E", 1, 0), COL_DOSSARD, -1},
        {r("A", 0, "C2", "E", 1, 0), r("B", 0, "C1", "E", 1, 0), COL_COMPETITION, 1},
        {r("A", 0, "C", "E2", 1, 0), r("B", 0, "C", "E1", 1, 0), COL_COMPETITION, 1},
        {r("Z", 0, "C", "E", 1, 1), r("A", 0, "C", "E", 1, 2), COL_COMPETITION, -1}, // speciality within a day
        {r("A", 0, "C", "E", 2, 0), r("Z", 0, "C", "E", 1, 0), COL_COMPETITION, 1},  // then the day
        {r("A", 0, "C", "E", 2, 0), r("Z", 0, "C", "E", 1, 0), COL_PERFORMANCES, 0},
        {r("A", 0, "C", "E", 1, 0), r("B", 0, "C", "E", 1, 0), COL_ELEVE, -1},
        // names in reading order, accents and case aside, in every column that ends with them
        {r("BÉNARD", 0, "C", "E", 1, 0), r("BOËDEC", 0, "C", "E", 1, 0), COL_ELEVE, -1},
        {r("ÇELIK", 0, "C", "E", 1, 0), r("CORRE", 0, "C", "E", 1, 0), COL_ELEVE, -1},
        {r("bernard", 0, "C", "E", 1, 0), r("BOËDEC", 0, "C", "E", 1, 0), COL_ELEVE, -1},
        {r("BÉNARD", 7, "C", "E", 1, 0), r("BOËDEC", 7, "C", "E", 1, 0), COL_DOSSARD, -1},
        {r("BÉNARD", 0, "C2", "E", 1, 0), r("BOËDEC", 0, "C1", "E", 1, 0), COL_COMPETITION, 1},
        {r("BOËDEC", 0, "C", "E", 1, 0), r("BÉNARD", 0, "C", "E", 1, 0), COL_ASSOCIATION, 1},
    };
    for (const auto &k : cases) {
        const int c = TParticipantsHub::compare(k.a, k.b, k.column);
        // Reduced to -1, 0 or 1, because only the sign of compare() matters and not its size.
        EXPECT_EQ((c > 0) - (c < 0), k.sign) << k.a.eleve.nom.toStdString() << " col " << k.column;
    }
    rInscription local = r("A", 0, "C", "E", 1, 0);
    local.flag_local = 1;
    // The key of this column starts with digits and ends with the name and first name, so entries
    // with equal digits are listed by name.
    EXPECT_EQ(TParticipantsHub::sortKey(local, COL_LOCALE), QStringLiteral("10A P"));
}

// ---- Checks and tools

TEST_F(ParticipantsTest, EntriesPerStudentAssociationsMarkersAndTriathlonType)
{
    championnat(cs_AthleIndoorTriathlon_BM);
    epreuve(1, QStringLiteral("Triathlon"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    epreuve(1, QStringLiteral("Triathlon"), 12, QStringLiteral("Longueur"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_F, {CAT_B}, QStringLiteral("AS2"));
    eleve(QStringLiteral("C"), QStringLiteral("GAMMA"), QStringLiteral("Ga"), GENRE_F);
    // A has two entries, B has one, and C has one that is inactive. The count per student depends
    // on that last difference.
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("A"), 1, 12);
    inscrire(QStringLiteral("B"), 1, 11);
    inscrire(QStringLiteral("C"), 1, 11, 1, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0); // inactive
    resultat(QStringLiteral("A"), 1, EMPTY_INT_ID, TYPE_RESULTAT_COMMON_INSCRIPTION, 1);  // an old marker
    ouvrir();

    const QString tirets =
        QStringLiteral("-----------------------------------------------------------------------------");
    // The largest number of entries comes first. C does not appear, since his only entry is
    // inactive. The name is padded to 50 characters so that the events line up.
    EXPECT_EQ(hub->compterInscriptionsParEleve(),
              (QStringList{tirets, "Elèves avec 2 inscription(s)", tirets, "",
                           QStringLiteral("ALPHA Al (A)").leftJustified(50) + " : 50 m , Longueur", "", tirets,
                           "Elèves avec 1 inscription(s)", tirets, "",
                           QStringLiteral("BETA Bé (B)").leftJustified(50) + " : 50 m", ""}));

    // Pointers into the hub's list, so that the markers written below can also be brought up to
    // date in memory.
    QVector<const rInscription *> rows;
    for (int i = 0; i < hub->inscriptions()->count(); ++i)
        rows << &hub->inscriptions()->item(i)->data;
    // A and C are in the same association and B is in AS2, which makes two.
    EXPECT_EQ(TParticipantsHub::compterAssociations(rows), QStringLiteral("Il y a 2 associations"));

    // Replaces the old marker of A, which named no event, by one for each of his two entries. The
    // inactive entry of C gets one as well.
    hub->regenereMarqueurs(rows);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, COMPETITION_ID, EPREUVE_ID, VALEUR_RESULTAT FROM RESULTATS"
                                       " WHERE TYPE_RESULTAT = 9999 ORDER BY 1, 3")),
              (QStringList{"A|1|11|1", "A|1|12|1", "B|1|11|1", "C|1|11|1"}));
    // Unlike a marker written straight to the table, these show at once, without fillData().
    EXPECT_EQ(hub->localIcon(*entree(QStringLiteral("B"))), PARTICIPANTS_ICON_MARQUEUR);

    // the entry's type: every entry of the student in the competition, stored as its level
    EXPECT_TRUE(hub->setTypeInscription(*entree(QStringLiteral("A")), QStringLiteral("courses")));
    // The type was set on one entry of A and is stored for both of his events, 11 and 12.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT EPREUVE_ID, VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = 9899"
                                       " ORDER BY 1")),
              (QStringList{"11|courses", "12|courses"}));
    // The entry in memory follows too, so the cell can show the type without a reload.
    EXPECT_EQ(entree(QStringLiteral("A"), 1)->common.niveau, QStringLiteral("courses"));
    EXPECT_EQ(hub->equipeLignes(*entree(QStringLiteral("A"))).last().texte, QStringLiteral("courses"));
    EXPECT_FALSE(hub->setTypeInscription(*entree(QStringLiteral("B")), QString())) << "automatic on an empty level";
}

TEST_F(ParticipantsTest, AutomaticTeamsGoToTheSportWithTheAssociationsEntries)
{
    championnat(cs_NatationElite);
    epreuve(1, QStringLiteral("50 NL"), 11, QStringLiteral("50 NL"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_G, {CAT_B}, QStringLiteral("AS2"));
    eleve(QStringLiteral("C"), QStringLiteral("GAMMA"), QStringLiteral("Ga"), GENRE_G);
    for (const char *n : {"A", "B", "C"})
        inscrire(QLatin1String(n), 1, 11);
    QStringList recus; // the entries of each call, joined
    // Records what the hub hands over instead of forming teams. Each inner vector holds the
    // entries of one association and becomes one string, so the grouping can be read from recus.
    sportHooks().participants.equipesAuto.set(
        cs_NatationElite, [&recus](TInscriptions &, const QVector<QVector<TInscription *>> &associations) {
            recEquipesAuto r;
            for (const QVector<TInscription *> &entries : associations) {
                QStringList numecs;
                for (const TInscription *i : entries)
                    numecs << i->data.eleve.numec_eleve;
                recus << numecs.join(QLatin1Char(' '));
                r.lignes << QStringLiteral("1 équipe");
            }
            return r;
        });
    ouvrir();
    // The focused row serves to choose the association: C brings in A, who shares it, and leaves B
    // out.
    const recParticipantsEquipesAuto r = hub->equipesAuto(entree(QStringLiteral("C")));
    EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Feedbacks);
    EXPECT_EQ(r.lignes, QStringList{"1 équipe"});
    EXPECT_EQ(recus, QStringList{"A C"});
    // no focused row: every association, each apart (a team never mixes them)
    recus.clear();
    const recParticipantsEquipesAuto toutes = hub->equipesAuto(nullptr);
    EXPECT_EQ(toutes.vue, recParticipantsEquipesAuto::pea_Feedbacks);
    // Had the associations been mixed, the three students would appear in a single string.
    EXPECT_EQ(recus, (QStringList{"A C", "B"}));
    EXPECT_EQ(toutes.lignes, (QStringList{"1 équipe", "1 équipe"}));

    // the individual-and-relay check says when it finds nothing
    EXPECT_TRUE(hub->individuelsEtRelais().isEmpty());
}

TEST_F(ParticipantsTest, OutdoorAutomaticTeamsShowCriteriumOrChallengeTabs)
{
    championnat(cs_AthlePleinAir_CJ);
    epreuve(1, QStringLiteral("BG"), 11, QStringLiteral("50m"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    // The stub fills the three lists whatever the row, so a list that comes back empty was left
    // out by the hub itself.
    sportHooks().participants.resultatsAssociation.set(
        cs_AthlePleinAir_CJ,
        [](TInscriptions &, const QString &assoc, bool bEquipe, recParticipantsResultatsFeedback &f) {
            f.success << QStringLiteral("ok ") + assoc;
            f.errors << QStringLiteral("ko");
            f.current << (bEquipe ? QStringLiteral("challenge") : QStringLiteral("?"));
        });
    ouvrir();
    // A copy, so the name of the sub-championship can be changed for each case without altering
    // the hub's entry.
    rInscription row = *entree(QStringLiteral("A"));
    // Critérium opens tab 0 with the successes and without the current list. Challenge opens tab 2
    // the other way round, and an entry with no sub-championship is treated like Challenge.
    const struct {
        const char *sousChampionnat;
        int onglet;
        bool succes, current;
    } cases[] = {{"Critérium", 0, true, false}, {"Challenge", 2, false, true}, {"", 2, false, true}};
    for (const auto &k : cases) {
        row.sous_championnat.nom = QString::fromUtf8(k.sousChampionnat);
        const recParticipantsEquipesAuto r = hub->equipesAuto(&row);
        EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Triple);
        EXPECT_EQ(r.onglet, k.onglet) << k.sousChampionnat;
        EXPECT_EQ(!r.succes.isEmpty(), k.succes) << k.sousChampionnat;
        EXPECT_EQ(!r.current.isEmpty(), k.current) << k.sousChampionnat;
        // The errors are passed on in the three cases.
        EXPECT_EQ(r.erreurs, QStringList{"ko"});
    }
}

// Automatic teams that come to nothing say why, instead of empty tabs: no performance typed yet, or
// too few to complete a team; with no focused row, over every association.
TEST_F(ParticipantsTest, AutomaticTeamsThatComeToNothingSayWhy)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("BG"), 11, QStringLiteral("50m"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_G, {CAT_B}, QStringLiteral("AS2"));
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("B"), 1, 11);
    QStringList demandes;
    // Leaves the feedback untouched, so the hub has nothing to show and must explain why. It also
    // notes which association was asked for, an empty one being recorded as "toutes".
    sportHooks().participants.resultatsAssociation.set(
        cs_AthlePleinAir_BM,
        [&demandes](TInscriptions &, const QString &assoc, bool, recParticipantsResultatsFeedback &) {
            demandes << (assoc.isEmpty() ? QStringLiteral("toutes") : assoc);
        });
    ouvrir();
    // The end shared by the next two messages. It starts by closing the bracket opened before the
    // number of entries.
    const QString suite = QStringLiteral(").\r\nUne équipe se forme avec les performances de ses membres : "
                                         "saisissez-les, puis générez les équipes à nouveau.");
    const rInscription *a = entree(QStringLiteral("A"));
    // With no focused row the message counts the associations and all their entries: two of each,
    // none with a performance.
    const recParticipantsEquipesAuto rien = hub->equipesAuto(nullptr);
    EXPECT_EQ(rien.vue, recParticipantsEquipesAuto::pea_Message);
    EXPECT_EQ(rien.message,
              QStringLiteral("Aucune équipe n'a pu être formée pour 2 associations : aucune performance n'est encore "
                             "saisie (2 inscriptions") +
                  suite);
    ASSERT_FALSE(a->eleve.association.nom.isEmpty());
    // With a focused row the association is named instead of counted, and one entry is written in
    // the singular.
    EXPECT_EQ(hub->equipesAuto(a).message, QStringLiteral("Aucune équipe n'a pu être formée pour l'association ") +
                                               a->eleve.association.nom +
                                               QStringLiteral(" : aucune performance n'est encore saisie (1 "
                                                              "inscription") +
                                               suite);
    // One request per call. Without a focused row the sport is called once with an empty
    // association, not once per association.
    EXPECT_EQ(demandes, (QStringList{QStringLiteral("toutes"), a->eleve.association.numec}));

    // entree() returns a const entry, so a modifiable one is looked up here.
    rInscription *saisie = nullptr;
    for (int i = 0; i < hub->inscriptions()->count(); ++i)
        if (hub->inscriptions()->item(i)->data.eleve.numec_eleve == QStringLiteral("A"))
            saisie = &hub->inscriptions()->item(i)->data;
    ASSERT_TRUE(saisie);
    // Changed in memory only. The hub looks for performances in its own list, so no reload is
    // needed, and one would lose this value.
    saisie->tours.serie.performance = 812;
    // a performance, but no sub-championship for a team to rank in
    EXPECT_EQ(hub->equipesAuto(nullptr).message,
              QStringLiteral("Aucune équipe n'a pu être formée pour 2 associations : aucune des inscriptions qui ont "
                             "une performance (1 inscription) n'a de sous-championnat.\r\nUne équipe se classe dans "
                             "le sous-championnat de ses membres : donnez-en un à leurs inscriptions (gestion des "
                             "participants, « Gestion des sous-championnats... »), puis générez les équipes à "
                             "nouveau."));
    // With the sub-championship given, that reason no longer holds and the next one appears: one
    // entry in two has a performance, which is not enough to complete a team.
    saisie->sous_championnat.id = 7;
    saisie->sous_championnat.nom = QStringLiteral("Équipes BG");
    EXPECT_EQ(hub->equipesAuto(nullptr).message,
              QStringLiteral("Aucune équipe n'a pu être formée pour 2 associations : des performances sont saisies "
                             "pour 1 inscription sur 2, ce qui ne complète aucune équipe.\r\nVérifiez le nombre "
                             "d'élèves par équipe dans la configuration du championnat et les performances "
                             "manquantes, puis générez les équipes à nouveau."));
}

} // namespace
