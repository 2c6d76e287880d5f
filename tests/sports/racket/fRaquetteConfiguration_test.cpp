// The racket configuration windows on the real store: what the event window
// shows and stores, what it refuses, and the championship window's rows,
// switch and command.

#include "RaquettesWindowsFixture.h"
#include "core/aChampionnatsParametres.h"
#include "sports/racket/fRaquetteConfiguration.h"
#include "sports/racket/fRaquetteConfigurationCompetition.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesChampionnatParametres.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/uSportRaquettes.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/uSportRegistration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Texts come out in list order, so comparing the result with a QStringList checks the order and
// number of the entries as well as their wording.
QStringList items(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The windows opened by a test share one parameters object, while stockes() reads the store
// through another. A test can so tell a value that only changed in memory from one that was
// written, and a refused save can be checked on both sides.
class RaquetteConfigurationTest : public TRaquettesTest {
protected:
    // Handed to each window that fenetre() opens, so a second window of the same test starts from
    // what the first one left in it.
    TEpreuvesParametres parametres;

    // The event window on the pair, shown as the championship window opens it.
    std::unique_ptr<TFormRaquetteConfigurationCompetition> fenetre()
    {
        return fenetreConfiguration(parametres, COMPETITION, EPREUVE);
    }
    // What a fresh read of the store gives for the pair.
    static recEpreuvesParametresCompetitionValues stockes()
    {
        // A new object is filled from the store on each call. Reading through the fixture's own
        // object instead would prove nothing about what was written.
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        return p.getParametres(COMPETITION, EPREUVE);
    }
    int countParametres() const
    {
        // COUNT(*) is never negative, so the -1 given beside the query cannot be mistaken for a
        // number of rows.
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES"), -1);
    }
};

// Each kind's own match by default: badminton in two winning sets of 21 points, table tennis in three of 11, a team
// kind one encounter of 75 points; "Valeurs par défaut" gives the same over values typed, and stores nothing.
TEST_F(RaquetteConfigurationTest, EventWindowShowsTheDefaultsOfAPairWithoutStoredValues)
{
    // Only these three expectations vary with the kind. The points of an encounter and their
    // number are the same for the four kinds and stand in the checks below.
    const struct {
        eChampionnatSports kind;
        const char *sets;
        int points;
        bool equipe;
    } cas[] = {{cs_Raquette_Badminton, "2 sets gagnants", 21, false},
               {cs_Raquette_TennisTable, "3 sets gagnants", 11, false},
               {cs_Raquette_Badminton_Equipe, "2 sets gagnants", 21, true},
               {cs_Raquette_TennisTable_Equipe, "3 sets gagnants", 11, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.kind));
        // Google Test runs SetUp and TearDown once around the whole test, not around each turn of
        // this loop. Closing first and opening again gives each kind a fresh start, and leaves the
        // last SetUp to be closed by the framework.
        TearDown();
        SetUp();
        championnat(c.kind);
        epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"));
        const auto f = fenetre();
        EXPECT_EQ(items(f->cbxMode), (QStringList{"Poules uniquement", "Poules + Tableau éliminatoire direct",
                                                  "Poules + Tableau double éliminations", "Tableau éliminatoire direct",
                                                  "Tableau double éliminations"}));
        // Run twice, on the window just opened and after the return to the defaults, so both must
        // show the same values. The controls of both groups are read whatever the kind: the hidden
        // group has to be filled too.
        const auto verifier = [&] {
            EXPECT_EQ(f->cbxMode->currentText(), QStringLiteral("Poules + Tableau éliminatoire direct"));
            EXPECT_EQ(f->cbxTableaux->currentText(), QStringLiteral("32 participants"));
            EXPECT_TRUE(f->rbtRepechageOui->isChecked());
            EXPECT_FALSE(f->rbtRepechageNon->isChecked());
            EXPECT_EQ(f->UpDownNbParticipantsParPoule->value(), 4);
            EXPECT_EQ(f->cbxAccepte->currentText(), QStringLiteral("Autorise moins de participants"));
            EXPECT_EQ(f->UpDownNbSortantsParPoule->value(), 2);
            EXPECT_EQ(f->cbxNbSetsGagnants->currentText(), QString::fromUtf8(c.sets));
            EXPECT_EQ(f->UpDownPointsParSet->value(), c.points);
            EXPECT_EQ(f->cbxNbRencontres->currentText(), QStringLiteral("1 rencontre"));
            EXPECT_EQ(f->UpDownPointsParRencontre->value(), 75);
        };
        verifier();
        // isHidden() tells the group's own state, whereas isVisible() would also depend on its
        // parents being on screen. Exactly one of the two groups is hidden for each kind.
        EXPECT_EQ(f->GroupBoxIndividuel->isHidden(), c.equipe);
        EXPECT_EQ(f->GroupBoxEquipe->isHidden(), !c.equipe);
        // Three values that are no kind's default: 4 sets against 2 or 3, 15 points against 21 or
        // 11, 3 encounters against 1. The second check can then pass only if the button put them
        // back.
        f->cbxNbSetsGagnants->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_4);
        f->UpDownPointsParSet->setValue(15);
        f->cbxNbRencontres->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
        // The button asks for a confirmation, so the answer has to be queued before the click.
        dialogs.answers = {mrYes};
        f->btnDefautClick();
        verifier();
        EXPECT_EQ(countParametres(), 0);
    }
}

TEST_F(RaquetteConfigurationTest, TeamChampionshipsShowTheMeetingsInsteadOfTheSets)
{
    raquette(cs_Raquette_TennisTable_Equipe);
    const auto f = fenetre();
    EXPECT_TRUE(f->GroupBoxIndividuel->isHidden());
    EXPECT_FALSE(f->GroupBoxEquipe->isHidden());
    EXPECT_EQ(f->GroupBoxEquipe->title(), QStringLiteral(" Equipe : "));
}

TEST_F(RaquetteConfigurationTest, DrawSizesFollowTheModeAndFallBackTo32)
{
    raquette(cs_Raquette_Badminton);
    const auto f = fenetre();
    // 64 places only where a 64-place draw exists
    const struct {
        // The modes are chosen by their text and not by their position, so the table holds
        // whatever the order of the list. The flag says whether 64 participants is offered.
        int mode;
        bool avec64;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, false}};
    for (const auto &c : cases) {
        f->cbxMode->setCurrentText(getRaquettesModeToStr(c.mode));
        EXPECT_EQ(items(f->cbxTableaux).contains(QStringLiteral("64 participants")), c.avec64) << c.mode;
        // The count completes the search for one text: five sizes with the 64 places, four
        // without, so the other sizes must neither vanish nor be doubled when the list changes
        // with the mode.
        EXPECT_EQ(items(f->cbxTableaux).count(), c.avec64 ? 5 : 4) << c.mode;
    }
    f->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT));
    // The leading space belongs to the entry's text. In a combo that is not editable,
    // setCurrentText ignores a text it does not find, and the former size would stay selected.
    f->cbxTableaux->setCurrentText(QStringLiteral(" 8 participants"));
    f->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT));
    EXPECT_EQ(f->cbxTableaux->currentText(), QStringLiteral(" 8 participants")) << "kept while still offered";
    // 64 is offered under direct elimination but not under double elimination, so the next change
    // of mode removes the very entry that is selected and forces the fall back to 32.
    f->cbxTableaux->setCurrentText(QStringLiteral("64 participants"));
    f->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION));
    EXPECT_EQ(f->cbxTableaux->currentText(), QStringLiteral("32 participants"));
}

TEST_F(RaquetteConfigurationTest, SaveStoresTheTenValuesAndDefaultsThenCloseStoreNothing)
{
    championnat(cs_Raquette_Badminton);
    epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"));
    {
        // The block destroys this window before the store is read, so the values checked below
        // cannot owe anything to a window still open.
        const auto f = fenetre();
        // The mode goes first because it decides which draw sizes can be chosen: 64 participants
        // is on the list of this one. Of the ten values set here, only the two winning sets equal
        // the badminton default; the other nine would betray a value left unsaved.
        f->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT));
        f->cbxTableaux->setCurrentText(QStringLiteral("64 participants"));
        f->UpDownNbParticipantsParPoule->setValue(5);
        f->UpDownNbSortantsParPoule->setValue(3);
        f->cbxAccepte->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS);
        f->cbxNbSetsGagnants->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        f->UpDownPointsParSet->setValue(11);
        f->UpDownPointsParRencontre->setValue(40);
        f->cbxNbRencontres->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
        f->rbtRepechageNon->setChecked(true);
        ASSERT_TRUE(f->btnSaveClick());
    }
    // Each field is compared separately, so a value stored under another one's key shows up. That
    // is why the numbers typed differ: 5 and 3 for the pools, 11 and 40 for the points.
    const auto r = raquettesParametresOf(stockes());
    EXPECT_EQ(r.mode, EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    EXPECT_EQ(r.tableau, EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    EXPECT_EQ(r.nb_participants_par_poule, 5);
    EXPECT_EQ(r.nb_sortants_par_poule, 3);
    EXPECT_EQ(r.poule_accepte_participants, EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS);
    EXPECT_EQ(r.nb_sets_gagnants, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    EXPECT_EQ(r.nb_points_par_set, 11);
    EXPECT_EQ(r.nb_points_par_rencontre, 40);
    EXPECT_EQ(r.nb_rencontres, EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
    EXPECT_EQ(r.repechage, EPREUVE_PARAM_RAQUETTE_REPECHAGE_NON);

    // the defaults shown, then closed: the stored values stay
    const int avant = countParametres();
    const auto f = fenetre();
    // The answers serve in this order: the first click is refused and must leave the stored 5 on
    // screen, the second is accepted and brings back 4.
    dialogs.answers = {mrNo, mrYes};
    f->btnDefautClick();
    EXPECT_EQ(f->UpDownNbParticipantsParPoule->value(), 5) << "refused: nothing changes";
    f->btnDefautClick();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Confirmez-vous le retour aux paramètres par défaut ?"));
    EXPECT_EQ(f->UpDownNbParticipantsParPoule->value(), 4);
    EXPECT_EQ(f->cbxTableaux->currentText(), QStringLiteral("32 participants"));
    EXPECT_TRUE(f->rbtRepechageOui->isChecked());
    f->btnClose->click();
    // The count alone would miss a row overwritten in place, so two of the values are read again
    // below: 5 and no repechage, where the window showed 4 and a repechage when it closed.
    EXPECT_EQ(countParametres(), avant);
    EXPECT_EQ(raquettesParametresOf(stockes()).nb_participants_par_poule, 5);
    EXPECT_EQ(raquettesParametresOf(stockes()).repechage, EPREUVE_PARAM_RAQUETTE_REPECHAGE_NON);
}

TEST_F(RaquetteConfigurationTest, PoolsThatCannotBePlayedAreRefusedAndNothingIsStored)
{
    raquette(cs_Raquette_Badminton);
    const int avant = countParametres();
    // The cases stand on both sides of each limit: pools of 0, 1 and 8 are refused, 2 and 7
    // accepted, and 5 qualifiers out of 4 participants are refused while 7 out of 7 pass.
    const struct {
        int parPoule;
        int sortants;
        bool accepte;
    } cases[] = {{0, 1, false}, {1, 1, false}, {8, 2, false}, {4, 5, false}, {2, 2, true}, {7, 1, true}, {7, 7, true}};
    for (const auto &c : cases) {
        // The rule is static and is tried without a window for all the pairs; only the refused
        // ones then go through a window, to see that saving applies it.
        EXPECT_EQ(TFormRaquetteConfigurationCompetition::checkPoules(c.parPoule, c.sortants).isEmpty(), c.accepte)
            << c.parPoule << "/" << c.sortants;
        if (c.accepte)
            continue;
        const auto f = fenetre();
        // A QSpinBox clamps what setValue receives to its range, so this relies on ranges wide
        // enough for the bad values. With a maximum of 7, the 8/2 case would become 7/2, which can
        // be played, and the save would go through.
        f->UpDownNbParticipantsParPoule->setValue(c.parPoule);
        f->UpDownNbSortantsParPoule->setValue(c.sortants);
        // Emptied for each case, so the single message expected below comes from this save and not
        // from the previous one.
        dialogs.messages.clear();
        EXPECT_FALSE(f->btnSaveClick());
        ASSERT_EQ(dialogs.messages.count(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Le nombre de"))) << dialogs.messages[0];
        EXPECT_EQ(countParametres(), avant);
        // The shared object must keep the default of 4 as well: a refusal that came after filling
        // it would leave the bad size in memory with the store untouched.
        EXPECT_EQ(raquettesParametresOf(parametres.getParametres(COMPETITION, EPREUVE)).nb_participants_par_poule, 4);
    }
}

TEST_F(RaquetteConfigurationTest, ADatabaseErrorKeepsNothingAndSaysSo)
{
    raquette(cs_Raquette_Badminton);
    const int avant = countParametres();
    // the database refuses the draw size, written after the pool values
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger raises only for this one key and lets the others through. The save therefore
    // fails midway, with rows already written, which is the case where a partial result could
    // remain.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR COMPETITIONS_PARAMETRES BEFORE INSERT OR UPDATE AS"
                                      " BEGIN IF (NEW.CLE = 'RAQUETTE_TABLEAU') THEN EXCEPTION E_REFUS; END"));
    const auto f = fenetre();
    // Both values differ from the defaults, 6 against 4 and 16 against 32, so either of them
    // surviving the failure would be seen in the store or in the shared object.
    f->UpDownNbParticipantsParPoule->setValue(6);
    f->cbxTableaux->setCurrentText(QStringLiteral("16 participants"));
    EXPECT_FALSE(f->btnSaveClick());
    ASSERT_EQ(dialogs.messages.count(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Erreur pendant l'enregistrement des paramètres : ")));
    EXPECT_EQ(countParametres(), avant);
    // The pool size was accepted by the database before the error, so finding 4 here shows that
    // its write was undone along with the rest.
    EXPECT_EQ(raquettesParametresOf(stockes()).nb_participants_par_poule, 4);
    // the championship window's rows read the same object: it holds what is stored
    EXPECT_EQ(raquettesParametresOf(parametres.getParametres(COMPETITION, EPREUVE)).nb_participants_par_poule, 4);
    EXPECT_EQ(raquettesParametresOf(parametres.getParametres(COMPETITION, EPREUVE)).tableau,
              EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS);
}

TEST_F(RaquetteConfigurationTest, ParametresColumnTexts)
{
    recEpreuvesParametresCompetitionValues v;
    auto &r = raquettesParametresOf(v);
    // The ten values follow the declaration order of the fields, so moving a field changes the
    // meaning of this line without a compile error. No 3 is among them though the text says "3
    // sets gagnants": the list fields hold codes, not the numbers displayed.
    r = {0, 4, 2, 0, 2, 21, 75, 1, 0, 1};
    // The flag chooses the last line of the text: sets and points per set when false, encounters
    // and total points when true. The values passed are the same in both calls.
    EXPECT_EQ(TFormRaquetteConfiguration::getParametresText(v, false),
              QStringLiteral("Poules + Tableau éliminatoire direct, 32 participants, Avec repéchage\n"
                             "Nb participants par poule : 4, Autorise moins de participants, Nb sortants par poule : "
                             "2\nNb sets gagnant(s) : 3 sets gagnants, Nb points par set : 21"));
    EXPECT_TRUE(TFormRaquetteConfiguration::getParametresText(v, true).endsWith(
        QStringLiteral("\nNb de rencontre(s) : 2 rencontres, Nb total de points par "
                       "rencontre : 75")));
    // Without a draw, the first line loses its size and its repechage, so the line break comes
    // right after the mode.
    r.mode = EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT;
    EXPECT_TRUE(TFormRaquetteConfiguration::getParametresText(v, false).startsWith(
        QStringLiteral("Poules uniquement\nNb participants par poule : 4, ")));
}

TEST_F(RaquetteConfigurationTest, ChampionshipWindowRowsInSportOrderAndItsSwitch)
{
    championnat(cs_Raquette_Badminton);
    // Created as 1, 2, 3 and expected as 3, 2, 1. An alphabetical sort would put Cadets before
    // Minimes Filles, so the expected order can come neither from the numbers nor from the names.
    epreuve(1, QStringLiteral("Cadets"), 11, QStringLiteral("Simple"));
    epreuve(2, QStringLiteral("Minimes Filles"), 11, QStringLiteral("Simple"));
    epreuve(3, QStringLiteral("Benjamines"), 11, QStringLiteral("Simple"));
    for (const int c : {1, 2, 3})
        paire(c, 11, CAT_B, GENRE_G);
    // Written before the window is created, and for event 3 alone. Benjamines being the first row,
    // the text checked there shows that a row reads the parameters of its own pair.
    TEpreuvesParametres::updateParametre(S, 3, 11, QStringLiteral("RAQUETTE_MODE"),
                                         EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);

    auto f = TFormBase::createForm<TFormRaquetteConfiguration>();
    f->fillCompetitions();
    QStringList noms;
    // Walks the top-level nodes from first to last and asks for the text through the tree's own
    // callback, the one used to draw the cells.
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNextSibling(n))
        noms << f->vstListe->OnGetText(f->vstListe, n, 0);
    EXPECT_EQ(noms, (QStringList{"Benjamines\nSimple", "Minimes Filles\nSimple", "Cadets\nSimple"}));
    const PVirtualNode premier = f->vstListe->GetFirst();
    ASSERT_TRUE(premier);
    EXPECT_TRUE(f->vstListe->OnGetText(f->vstListe, premier, 2).startsWith(QStringLiteral("Poules uniquement\n")));
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, premier, 1), QStringLiteral("0"));

    // only the save button writes the switch
    EXPECT_FALSE(f->CheckBoxDisplayMemo->isChecked());
    f->CheckBoxDisplayMemo->setChecked(true);
    f->btnFermer->click();
    EXPECT_FALSE(existChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS));
    // On first, then off: the second turn has to replace a stored "1" by "0". Were off treated as
    // nothing to store, the "1" would remain and the window opened next would still be checked.
    for (const bool coche : {true, false}) {
        f->CheckBoxDisplayMemo->setChecked(coche);
        ASSERT_TRUE(f->btnEnregistrerClick());
        // The default passed is an empty string, so a missing parameter cannot pass for a stored
        // "0".
        EXPECT_EQ(getChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS, QString()),
                  coche ? QStringLiteral("1") : QStringLiteral("0"));
        // The assignment destroys the window just saved. The new one must show the switch as soon
        // as it is created, without a call to fillCompetitions.
        f = TFormBase::createForm<TFormRaquetteConfiguration>();
        EXPECT_EQ(f->CheckBoxDisplayMemo->isChecked(), coche);
    }
}

TEST_F(RaquetteConfigurationTest, ADoubleClickedRowShowsWhatItsEventWindowSaved)
{
    raquette(cs_Raquette_Badminton_Equipe);
    paire(COMPETITION, EPREUVE, CAT_B, GENRE_G);
    auto f = TFormBase::createForm<TFormRaquetteConfiguration>();
    f->fillCompetitions();
    const PVirtualNode n = f->vstListe->GetFirst();
    ASSERT_TRUE(n);
    // The script is prepared before the window opens, because editParametres returns only once the
    // modal window is closed. The steps inside act as the user would while it is open.
    ModalScript script({[](QWidget *w) {
        auto *e = modalWindow<TFormRaquetteConfigurationCompetition>(w);
        EXPECT_FALSE(e->GroupBoxEquipe->isHidden());
        e->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT));
        e->cbxNbRencontres->setCurrentIndex(EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_5);
        e->btnSave->click();
    }});
    f->editParametres(n);
    // Nothing left to play proves that the event window did open; otherwise the checks inside the
    // script would have been skipped silently.
    EXPECT_EQ(script.remaining(), 0);
    // Read from the same node, without filling the list again: the edit itself has to refresh the
    // row. The first line has no draw, and the last one speaks of encounters since the
    // championship is for teams.
    EXPECT_EQ(f->vstListe->OnGetText(f->vstListe, n, 2),
              QStringLiteral("Poules uniquement\nNb participants par poule : 4, Autorise moins de participants, Nb "
                             "sortants par poule : 2\nNb de rencontre(s) : 5 rencontres, Nb total de points par "
                             "rencontre : 75"));
    EXPECT_EQ(raquettesParametresOf(stockes()).nb_rencontres, EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_5);
}

TEST_F(RaquetteConfigurationTest, TheConfigurationCommandOpensTheChampionshipWindow)
{
    raquette(cs_Raquette_TennisTable);
    paire(COMPETITION, EPREUVE, CAT_B, GENRE_G);
    // A dispatch of the test's own, empty at first, so the actions found in it below come from the
    // racket registration alone.
    TSportDispatch dispatch;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shellWindows(), hooks, builders};
    registerSportRaquettes(r);
    for (const eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe})
        EXPECT_TRUE(dispatch.hasAction(kind, cc_Configuration)) << kind;
    // The counterpart of the loop above: a kind from another sport must not receive the command.
    EXPECT_FALSE(dispatch.hasAction(cs_Natation, cc_Configuration));
    // Starts at a value no row count can take, so a script that never ran cannot look like a list
    // without rows.
    int lignes = -1;
    ModalScript script({[&lignes](QWidget *w) {
        auto *f = modalWindow<TFormRaquetteConfiguration>(w);
        lignes = f->vstListe->RootNodeCount();
        // Ends the modal window; without it the dispatch.run call below would not return. The row
        // count is taken before, while the window is still there.
        f->setModalResult(mrCancel);
    }});
    EXPECT_TRUE(dispatch.run(cs_Raquette_TennisTable, cc_Configuration));
    EXPECT_EQ(script.remaining(), 0);
    // One pair was created, so one row is expected. The test never calls fillCompetitions: the
    // command has to fill the list itself.
    EXPECT_EQ(lignes, 1);
}

} // namespace
