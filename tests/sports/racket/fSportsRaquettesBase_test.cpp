// The racket windows' common base, through the pool dispatch window: how a
// competition and day are chosen or refused, the pool colours, each window's
// clear command on the chosen day only, and the developer's expert view and
// JSON export.

#include "RaquettesWindowsFixture.h"
#include "exchange/uExportResultatsBase.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Creates the windows directly and calls their click handlers, without a modal loop. Competition
// and day choices are taken from the queues in services, and an empty queue acts as a cancelled
// picker; questions are answered from dialogs.answers and their texts read back from
// dialogs.messages. Queues must therefore be filled before the click that uses them. The longest
// test plays two full days, then compares the number of stored values per code before and after
// each window's clear command, with the helpers here telling a code's day and whether a window
// owns it.
class RaquettesBaseTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettePoulesDispatch> fenetre()
    {
        return TFormBase::createForm<TFormRaquettePoulesDispatch>();
    }
    // The fixture already holds day 1, read as 14/05/2025 in the first test. This adds day 2 to
    // the same event, starting and ending on one date.
    void secondeJournee(const QDate &date)
    {
        ASSERT_TRUE(
            insertOrUpdateJournee(2, TDateTime::fromDate(date), TDateTime::fromDate(date), S, EPREUVE, COMPETITION, 1));
    }
    // Six players on both days: two pools of three whose three go on, two pre-round matches, a draw of four;
    // each day played, with its hand-set values (priority, consolation, a position and a final place set by hand,
    // a fifteenth draw slot) besides.
    void deuxJourneesJouees()
    {
        raquette(cs_Raquette_Badminton, 3);
        // These settings come before any match is played, since they shape the day. With three
        // going on from each of the two pools, six players want four places: two enter directly
        // and four play two pre-round matches, giving 2 + 2 = 4.
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        secondeJournee(QDate(2025, 5, 15));
        for (int i = 1; i <= 6; ++i) {
            const QString numec = QStringLiteral("J%1").arg(i);
            // The last argument falls from 9 for J1 to 4 for J6, so no two players share a value.
            // inscrire then adds the entry for day 2.
            joueur(numec, QString(), 10 - i);
            inscrire(numec, COMPETITION, EPREUVE, 2);
        }
        for (int journee = 1; journee <= 2; ++journee) {
            jouerJournee(journee);
            // Written after the day has been played, so that playing it can't be influenced by
            // them. The values themselves don't matter to the clearing test, which counts rows by
            // code. Slot 15 lies beyond what a draw of four uses, and puts a value among the match
            // codes stored apart from the main range.
            for (const auto &[code, valeur] :
                 {std::pair{TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, QStringLiteral("1")},
                  {TYPE_RESULTAT_RAQUETTES_CONSOLANTE, QStringLiteral("2")},
                  {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, QStringLiteral("3")},
                  {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, QStringLiteral("4")},
                  {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE, QStringLiteral("1")},
                  {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, QStringLiteral("99")}})
                resultat(QStringLiteral("J6"), COMPETITION, EPREUVE, codeJournee(code, journee), valeur);
        }
    }
    // The day a stored code belongs to: 0 for a code of no day (reference performance, level, entry marker).
    static int journeeDuCode(int code)
    {
        // The day is taken off first, because the test for a day code works on the code as it
        // stands for day 1.
        const int base = codeSansJournee(code);
        if (!isRaquettesCodeJournee(base))
            return 0;
        // Each day has its own block of codes, day 1 in block 0. A base code divided by the block
        // size gives 0, hence day 1; the same code one block higher gives 1, hence day 2.
        return code / TYPE_RESULTAT_RAQUETTES_BLOC_JOURNEE + 1;
    }
    static bool dansIntervalle(int code, const recIntervalleResultats &i)
    {
        // The window states its interval in day 1 codes, so the code is brought back to day 1
        // before the comparison. Both ends belong to the interval. The day has to be checked
        // separately with journeeDuCode.
        const int base = codeSansJournee(code);
        return base >= i.min && base <= i.max;
    }
};

TEST_F(RaquettesBaseTest, ASingleDayEventIsTakenWithoutTheDayPicker)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    auto f = fenetre();
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    services.competitions << paire();
    f->btnCompetitionsClick();
    // nbJournees counts the openings of the day picker: with a single day there is nothing to ask.
    EXPECT_EQ(services.nbJournees, 0);
    EXPECT_EQ(f->btnCompetitions->text(), QStringLiteral("Simple BG - Simple"));
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    EXPECT_TRUE(f->selectIdentifiants.competition.raquette.have_tableau);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 4);

    // the same competition again changes nothing, the picker cancelled neither
    services.competitions << paire();
    // The first click takes the queued pair, the second finds the queue empty and so stands for a
    // cancelled picker. Neither may drop the day already chosen.
    f->btnCompetitionsClick();
    f->btnCompetitionsClick();
    EXPECT_EQ(f->selectIdentifiants.journee.numero, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RaquettesBaseTest, SeveralDaysTakeTheDayOfTheSameDateElseThePicker)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    secondeJournee(QDate(2025, 5, 15));
    epreuve(2, QStringLiteral("Double"), EPREUVE, QStringLiteral("Simple"));
    // Competition 2 has its own day 2 on 15 May, the same date as in the first competition. That
    // shared date is what lets the choice carry over at the end of the test.
    ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(QDate(2025, 5, 15)),
                                      TDateTime::fromDate(QDate(2025, 5, 15)), S, EPREUVE, 2, 1));
    auto f = fenetre();
    EXPECT_EQ(f->btnCompetitions->text(), QStringLiteral("Sélectionner une compétition et son épreuve"));
    // two days, no day chosen before: the picker, here cancelled
    services.competitions << paire();
    f->btnCompetitionsClick();
    // The picker was opened once and, with no day queued, cancelled.
    EXPECT_EQ(services.nbJournees, 1);
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    // Cancelling the day gives up the competition as well, so the window never holds a competition
    // without a day. The id is then -9999, as after a refusal.
    EXPECT_EQ(f->selectIdentifiants.competition.id, -9999);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);

    // the picker's day
    f->btnJourneesClick();
    // value(0) gives an empty string when no message was shown, so the comparison fails without
    // stopping the program.
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
    services.competitions << paire();
    // The day's number, its start and an empty end: the button's text is made from the number and
    // the start.
    services.journees << recJourneeData{2, TDateTime::fromDate(QDate(2025, 5, 15)), TDateTime()};
    f->btnCompetitionsClick();
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("J2 : 15/05/2025"));

    // another competition whose day 2 starts on the same date: taken without the picker
    const int picker = services.nbJournees;
    services.competitions << paire(2);
    f->btnCompetitionsClick();
    // No day is queued any more, so an opened picker would have been cancelled and competition 2
    // not taken. The unchanged count shows it was not even opened.
    EXPECT_EQ(services.nbJournees, picker);
    EXPECT_EQ(f->selectIdentifiants.competition.id, 2);
    EXPECT_EQ(f->selectIdentifiants.journee.numero, 2);
}

TEST_F(RaquettesBaseTest, AnEventWithoutPoolsIsRefusedWithItsReason)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    // Replaces the mode after the pools have been filled: pools already stored don't make the
    // event acceptable, its mode decides.
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    auto f = fenetre();
    services.competitions << paire();
    f->btnCompetitionsClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Cette compétition / épreuve ne peut pas être sélectionnée !\r\n"
                             "Pas de poule pour cette compétition / épreuve : son mode de compétition n'en a pas (à "
                             "changer dans « Configuration championnat... »)."));
    // A refusal leaves the window as it was when opened: no competition, the day button's default
    // text and an empty list.
    EXPECT_EQ(f->selectIdentifiants.competition.id, -9999);
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);
}

TEST_F(RaquettesBaseTest, TheMatchWindowWantsEveryEntryInAPool)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    // A single entry without a pool is enough to have the whole event refused, even though the
    // other players have theirs.
    joueur(QStringLiteral("P9"), QString(), 1); // entered after the distribution
    auto f = TFormBase::createForm<TFormRaquettePouleInput>();
    services.competitions << paire();
    f->btnCompetitionsClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Cette compétition / épreuve ne peut pas être sélectionnée !\r\n"
                             "Poules incomplètes pour cette compétition / épreuve : des participants de la journée "
                             "n'ont pas de poule ; répartissez-les dans la fenêtre « Poules : Répartitions »."));
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);
}

TEST_F(RaquettesBaseTest, PoolColoursAreClampedToTheSevenOfThePalette)
{
    // Pools count from 1. Below that, -3 and 0 take the colours of pool 1; above 7, pool 8 takes
    // those of pool 7. Pools 1, 2 and 7 check that numbers within the range keep their own pair.
    const struct {
        int poule;
        unsigned pair, impair;
    } cases[] = {{-3, 0xF1948A, 0xD98880}, {0, 0xF1948A, 0xD98880}, {1, 0xF1948A, 0xD98880},
                 {2, 0x82E0AA, 0x7DCEA0},  {7, 0xE59866, 0xF0B27A}, {8, 0xE59866, 0xF0B27A}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.poule);
        // fromRgb reads the number as red, green and blue and gives an opaque colour, so the table
        // needs no alpha byte.
        EXPECT_EQ(TFormRaquettesBase::getRaquetteColor(c.poule), QColor::fromRgb(c.pair));
        EXPECT_EQ(TFormRaquettesBase::getRaquetteOddColor(c.poule), QColor::fromRgb(c.impair));
    }
}

// Two days of one event, each played through every stage (pools, pre-round, draw) with a value of each hand-set
// code besides: each racket window's "Effacer les données..." takes its codes from the day chosen only, after a
// question that names the competition, the event and the day, and each stage it takes with its number of values,
// counted here from the store; every value of the other day stays, counted by code.
TEST_F(RaquettesBaseTest, EachWindowClearsTheChosenDayOnly)
{
    // Functions, not windows: each window has to be created after the database of its own case has
    // been rebuilt. The common base type is enough, since the test uses nothing particular to one
    // window.
    const struct {
        const char *nom;
        std::function<std::unique_ptr<TFormRaquettesBase>()> fenetre;
    } fenetres[] = {
        {"poules : répartitions", [] { return TFormBase::createForm<TFormRaquettePoulesDispatch>(); }},
        {"poules : rencontres", [] { return TFormBase::createForm<TFormRaquettePouleInput>(); }},
        {"poules : classement", [] { return TFormBase::createForm<TFormRaquettesPoulesClassement>(); }},
        {"pré-tour : répartitions", [] { return TFormBase::createForm<TFormRaquettesPreTourDispatch>(); }},
        {"pré-tour : rencontres", [] { return TFormBase::createForm<TFormRaquettesPreTourInput>(); }},
        {"tableaux : répartitions", [] { return TFormBase::createForm<TFormRaquetteTableauxDispatch>(); }},
        {"tableaux : rencontres", [] { return TFormBase::createForm<TFormRaquettesTableauInput>(); }},
        {"tableaux : classement", [] { return TFormBase::createForm<TFormRaquettesTableauClassement>(); }},
    };
    const QDate dates[] = {QDate(2025, 5, 14), QDate(2025, 5, 15)};
    for (const auto &w : fenetres)
        for (int efface : {2, 1}) {
            SCOPED_TRACE(std::string(w.nom) + ", journée " + std::to_string(efface));
            // Each of the 16 cases, eight windows by two days, starts from a fresh store. The
            // framework's own SetUp precedes the first call and its TearDown follows the last
            // case, so the calls stay paired.
            TearDown();
            SetUp();
            deuxJourneesJouees();
            // The day to be left alone: 3 - 2 = 1 and 3 - 1 = 2.
            const int garde = 3 - efface;
            // The number of stored values for each code, taken before the window opens so that
            // anything it changes on its own shows up too.
            const QMap<int, int> avant = comptesParCode();
            auto f = w.fenetre();
            // Asked of the window itself, so the expected text and counts below follow the codes
            // it declares.
            const recIntervalleResultats intervalle = f->cleanResultatsIntervalle();
            // the chosen day holds values of the window's codes: the clearing has something to take
            int aPrendre = 0;
            for (auto it = avant.cbegin(); it != avant.cend(); ++it)
                if (journeeDuCode(it.key()) == efface && dansIntervalle(it.key(), intervalle))
                    aPrendre += it.value();
            ASSERT_GT(aPrendre, 0);

            services.competitions << paire();
            // With two days the picker opens, so the day to clear is queued along with the
            // competition.
            services.journees << recJourneeData{efface, TDateTime::fromDate(dates[efface - 1]), TDateTime()};
            f->btnCompetitionsClick();
            ASSERT_EQ(f->selectIdentifiants.journee.numero, efface);
            // Drops whatever the selection said, so that message 0 is the question about clearing.
            dialogs.messages.clear();
            dialogs.answers.clear();
            dialogs.answers << mrYes;
            f->btnCleanResultatsClick();
            ASSERT_FALSE(dialogs.messages.isEmpty());
            // the stages in the order a day plays them, each with the values the day holds of it in the window's codes
            const struct {
                int min, max;
                const char *etape;
            } etapes[] = {
                {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE,
                 "la répartition des poules"},
                {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6,
                 "les rencontres des poules et leurs scores"},
                {TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT,
                 "les priorités de classement des poules"},
                {TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                 "le classement des poules pour le pré-tour"},
                {TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH,
                 "les rencontres du pré-tour et leurs scores"},
                {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL,
                 "les positions du tableau"},
                {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX,
                 "les matchs du tableau et leurs scores"},
                {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE,
                 "le classement final du tableau modifié à la main"},
            };
            QString liste;
            int total = 0;
            // Rebuilds the list the question should contain. The order of the table is the order
            // of the lines, and a stage outside the window's codes counts 0 and gets no line.
            for (const auto &e : etapes) {
                int n = 0;
                for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
                    const int base = codeSansJournee(it.key());
                    // the draw's matches 11 to 15 sit past the hand-set places
                    const bool dansEtape =
                        (base >= e.min && base <= e.max) || (e.min == TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN &&
                                                             base >= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 &&
                                                             base <= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15);
                    if (dansEtape && journeeDuCode(it.key()) == efface && dansIntervalle(it.key(), intervalle))
                        n += it.value();
                }
                // The plural is part of the expected text: one value reads "1 valeur", three read
                // "3 valeurs".
                if (n > 0)
                    liste += QStringLiteral("\r\n  - %1 : %2 valeur%3")
                                 .arg(QString::fromUtf8(e.etape))
                                 .arg(n)
                                 .arg(n > 1 ? QStringLiteral("s") : QString());
                total += n;
            }
            // Checks the table of stages as much as the window: a code of the window found in no
            // stage would make the total too small, one found in two stages too large.
            EXPECT_EQ(total, aPrendre);
            // The date and the list go in through a single arg call, which fills both markers at
            // once; a percent sign in the list could not be taken for a marker by that call.
            EXPECT_EQ(dialogs.messages.value(0),
                      QStringLiteral("Confirmez-vous l'effacement des saisies de la compétition « Simple BG », "
                                     "épreuve « Simple », journée %1 du %2 ?\r\nSeront effacés, pour cette journée "
                                     "seulement :%3\r\nsoit %4 valeurs en tout. Les autres journées gardent leurs "
                                     "saisies.")
                          .arg(efface)
                          .arg(dates[efface - 1].toString(QStringLiteral("dd/MM/yyyy")), liste)
                          .arg(total))
                << dialogs.messages.join(QLatin1Char('|')).toStdString();

            const QMap<int, int> apres = comptesParCode();
            for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
                const int code = it.key();
                // A code that was cleared has no entry left and reads as 0. Anything else must
                // keep its exact count, which covers the other day, this day's codes outside the
                // window's interval and the codes that belong to no day.
                if (journeeDuCode(code) == efface && dansIntervalle(code, intervalle))
                    EXPECT_EQ(apres.value(code), 0) << code;
                else
                    EXPECT_EQ(apres.value(code), it.value())
                        << code << (journeeDuCode(code) == garde ? " (l'autre journée)" : "");
            }
            // nothing left: said, not asked
            dialogs.messages.clear();
            dialogs.answers.clear();
            // The same day is still selected. The list compared below holds a single text, so a
            // confirmation question shown before it would fail the test.
            f->btnCleanResultatsClick();
            EXPECT_EQ(
                dialogs.messages,
                QStringList{QStringLiteral("Rien à effacer : la journée %1 du %2 de la compétition « Simple BG », "
                                           "épreuve « Simple » n'a aucune saisie que cette fenêtre efface.")
                                .arg(efface)
                                .arg(dates[efface - 1].toString(QStringLiteral("dd/MM/yyyy")))});
            f.reset();
        }
}

TEST_F(RaquettesBaseTest, TheExpertViewTellsWhichGroupsEachDayHolds)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    // One value in a draw match beyond the tenth is enough for the draw's matches to be reported
    // as present, although nothing is stored for the draw's positions.
    resultat(QStringLiteral("P1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_12, QStringLiteral("1"));
    auto f = fenetre();
    EXPECT_EQ(
        f->levelResultatsLignes(),
        (QStringList{"Compétition : 1, Epreuve : 11, Journée : 1", "  Poules - Répartitions    Résultats présent",
                     "  Poules - Rencontres    Résultats présent", "  Pré-tour - Rencontre    AUCUN résultats",
                     "  Tableaux - Répartitions    AUCUN résultats", "  Tableaux - Rencontres    Résultats présent"}));
}

TEST_F(RaquettesBaseTest, TheJsonExportWritesBothTextsOrTellsWhyNot)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    auto f = fenetre();
    // With nothing chosen the list comes back empty and a message gives the reason, so a caller
    // can tell from the list alone that no file was written.
    EXPECT_TRUE(f->exportJsonFichiers().isEmpty());
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Vous devez sélectionner une compétition/épreuve ?"));

    services.competitions << paire();
    f->btnCompetitionsClick();
    const QStringList fichiers = f->exportJsonFichiers();
    // Stops the test here if a file is missing, since at() below must not be given an index past
    // the end.
    ASSERT_EQ(fichiers.size(), 2);
    // The first file carries the IND mark and the second EQP. Only the end of the name is
    // compared, because what precedes it is not fixed by this test.
    EXPECT_TRUE(fichiers.at(0).endsWith(QStringLiteral("_Simple BG_Simple_IND_getJSonExportResultats.txt")))
        << fichiers.at(0).toStdString();
    EXPECT_TRUE(fichiers.at(1).endsWith(QStringLiteral("_Simple BG_Simple_EQP_getJSonExportResultats.txt")));
    for (const QString &fichier : fichiers) {
        // A returned name is not enough: the file has to be on disk, under the debug log folder.
        EXPECT_TRUE(QFileInfo::exists(fichier));
        EXPECT_TRUE(fichier.contains(QStringLiteral("/Logs/debug/")));
    }
}

TEST_F(RaquettesBaseTest, TheDeveloperButtonShowsInDebugModeOnly)
{
    for (bool debug : {false, true}) {
        // Set before the window is created, and a new window is made for each value, so the
        // button's state comes from the mode in force at creation.
        igSession.mode_debug = debug;
        auto f = fenetre();
        // isHidden reports the button's own state and doesn't depend on whether its window is on
        // screen.
        EXPECT_EQ(f->btnDeveloppeur->isHidden(), !debug);
    }
}

} // namespace
