// The participants hub window offscreen: the list under its context and
// filter, the add commands' refusals, selection mode, captions by kind, one
// full paint; and the rows of the per-round values viewer.

#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "setup/ParticipantsDates.h"
#include "setup/fDisplayTourValues.h"
#include "setup/fParticipants.h"
#include "setup/uParticipantsServices.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/swimming/rules/rgNatationParticipants.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/GridCheck.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Opens the participants window on seeded championships and checks what its rows, captions, menus,
// colours and messages become. The fixture installs a recording fake as the setup services, so a
// request for a day is logged and answered from a preset value instead of a dialog. Tests seed
// their data and register sport rules first, then call ouvrir, and read the result back from the
// tree, the dialog log or the database. Two tests go through the registered window services
// instead and drive the modal hub from a script, which must be ready before the blocking call. The
// per-round values viewer is tested apart, without the fixture, on records built in memory.
struct TFakeSetupServices : ISetupServices {
    // One "journee <competition id>" per request, in call order, so a test can prove both that the
    // picker was asked and for which competition.
    QStringList calls;
    // The answer given to each request. A test that leaves it alone gets a day whose numero is
    // EMPTY_INT_ID, meaning that no day was chosen.
    recJourneeData journee;
    recJourneeData selectJournee(const QString &, int nCompetitionId, int) override
    {
        calls << QStringLiteral("journee %1").arg(nCompetitionId);
        return journee;
    }
};

class FormParticipantsTest : public TInscriptionsTest {
protected:
    TFakeSetupServices services;
    std::unique_ptr<TFormParticipants> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Installed before any window opens, so no test can reach a real day picker that would
        // wait for a user.
        setSetupServices(&services);
    }
    void TearDown() override
    {
        // The window goes first, while the services and sport hooks it was opened with are still
        // in place.
        form.reset();
        // The fake is a member of this fixture, so the global pointer to it must be cleared before
        // the fixture is destroyed.
        setSetupServices(nullptr);
        igSession.mode_debug = false;
        // The hook table is global. Without this, rules registered by one test would add their
        // commands to the menus of the next, and the checks that another sport's command is absent
        // would fail.
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Call it after the championship and entries are seeded. The mode is set between creation and
    // FormShow, so that the window is prepared for it. FormShow is called directly; tests that
    // need geometry or painting also call show().
    void ouvrir(bool bSelect = false)
    {
        form = TFormBase::createForm<TFormParticipants>();
        form->bSelectMode = bSelect;
        form->FormShow();
    }
    // The item of the list's menu reached through those captions (submenus first); none when absent.
    QAction *menuItem(const QStringList &captions) const
    {
        QMenu *menu = form->PopupMenu;
        QAction *found = nullptr;
        for (const QString &caption : captions) {
            if (!menu)
                return nullptr;
            // Cleared at each level, so a caption missing from a submenu gives null and not the
            // parent item found just before.
            found = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == caption)
                    found = a;
            if (!found)
                return nullptr;
            // An item without a submenu leaves a null menu here, and any further caption then ends
            // the search with null.
            menu = found->menu();
        }
        return found;
    }
    // Gives one student key per visible entry, in tree order, so a student entered twice appears
    // twice. The filter hides nodes without removing them, hence the visibility test on each.
    QStringList visibles() const
    {
        QStringList numecs;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (form->vstListe->IsVisible(n))
                numecs << TVirtualStringTree::GetNodeData<rInscription>(n)->eleve.numec_eleve;
        return numecs;
    }
};

TEST_F(FormParticipantsTest, ContextFilterAndCount)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_F);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("B"), 1, 11);
    inscrire(QStringLiteral("B"), 2, 21);
    ouvrir();
    // It stays attached to the model until the end of the test, so the filter changes and the
    // refresh below are watched too. In this mode an inconsistency is logged as a warning and does
    // not fail the test.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(visibles().size(), 3);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("\n\r3\n\r  participants  "));

    form->EditFilter->setText(QStringLiteral("F"));
    EXPECT_EQ(visibles().size(), 3) << "one character does not refilter";
    form->EditFilter->setText(QStringLiteral("FILLE"));
    // The word matches the gender of B, whose two entries, one in each competition, both remain.
    EXPECT_EQ(visibles(), (QStringList{"B", "B"}));
    // The plus sign requires both terms: FILLE keeps the two rows of B, then C2 leaves only the
    // one in the second competition.
    form->EditFilter->setText(QStringLiteral("FILLE+C2"));
    EXPECT_EQ(visibles(), QStringList{"B"});
    // The caption counts visible rows, not loaded ones: 1 here, against 3 before filtering.
    EXPECT_EQ(form->Label2->text(), QStringLiteral("\n\r1\n\r  participants  "));
    form->EditFilter->clear();

    // The context is written straight into the hub, so the captions and the list have to be
    // brought up to date by the two calls that follow.
    form->hub->selectIdentifiants.competition.id = 1;
    form->hub->selectIdentifiants.epreuve.id = 11;
    form->adaptButtonCaption();
    form->RefreshData();
    EXPECT_EQ(visibles(), (QStringList{"A", "B"}));
    EXPECT_NE(form->btnCompetitions->text(), QStringLiteral("Toutes les compétitions"));
    // Only the competition is dropped. Event 11 still limits the list to the same two entries, so
    // the button caption changes while the rows do not.
    form->btnRevertClick();
    EXPECT_EQ(form->btnCompetitions->text(), QStringLiteral("Toutes les compétitions"));
    EXPECT_EQ(visibles(), (QStringList{"A", "B"})) << "the event stays";

    // one full offscreen paint of every cell
    form->resize(1200, 600);
    form->show();
    const QImage image = form->vstListe->viewport()->grab().toImage();
    EXPECT_FALSE(image.isNull());
    form->hide();
}

// A swimmer's row on a laptop's screen: the performances say the time of each
// round swum, the date its category, and every cell reads whole.
TEST_F(FormParticipantsTest, PerformancesAndCategoryCellsSayTheirValuesWhole)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("Benjamines"), 11, QStringLiteral("50m NL"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_F);
    inscrire(QStringLiteral("A"), 1, 11);
    // The stored number packs minutes, seconds and hundredths as digits: 10235 reads 1, 02, 35 and
    // is shown as 1' 02" 35. It is not a count of hundredths, which would give 1' 42" 35.
    resultat(QStringLiteral("A"), 1, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 10235);
    resultat(QStringLiteral("A"), 1, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT, NATATION_ETAT_DISQUALIFIE);
    ouvrir();
    form->resize(1316, 668); // a screen of 1366 x 768, as the window takes it
    form->show();
    PVirtualNode n = form->vstListe->GetFirst();
    ASSERT_TRUE(n);
    // Asks the tree's text callback directly, so the full text is compared whatever the column
    // width.
    const auto cell = [&](int column) { return form->vstListe->OnGetText(form->vstListe, n, column); };
    // Only the rounds that have a value get a line: the heat shows its time, final A its
    // disqualification, and nothing is written for the other rounds.
    EXPECT_EQ(cell(COL_PERFORMANCES), QStringLiteral("Série : 1' 02\" 35\r\nFinale A : DSQ"));
    EXPECT_EQ(cell(COL_CATEGORIE), QStringLiteral("04/03/2012\r\nB"));
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
    EXPECT_EQ(gridCutWords(form->vstListe), QStringList());
    // a round's label and its time on one line
    const QFontMetrics metrics(form->vstListe->font());
    // Each line must fit in the column less a margin on both sides. A wider one would wrap and
    // separate the round's label from its time.
    for (const QString &line : cell(COL_PERFORMANCES).split(QStringLiteral("\r\n")))
        EXPECT_LE(metrics.horizontalAdvance(line),
                  form->vstListe->ColumnWidth(COL_PERFORMANCES) - 2 * TVirtualStringTree::TextMargin)
            << line.toStdString();
    form->hide();
}

TEST_F(FormParticipantsTest, AddCommandsRefuseWithoutNameOrDay)
{
    championnat(cs_AthleIndoorTriathlon_BM);
    epreuve(1, QStringLiteral("Triathlon"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    paire(1, 11, CAT_B, GENRE_G);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    ouvrir();

    // Blanks alone count as no name, so the command stops at its first check, before any
    // competition or day is looked at.
    form->edtNumec->setText(QStringLiteral("   "));
    form->btnAddNumecClick();
    EXPECT_EQ(dialogs.messages, QStringList{"Veuillez saisir les premières lettres du NOM de l'élève !"});

    // Competition and event are chosen but no day, which makes the day the only missing part of
    // the context when the command runs.
    form->hub->selectIdentifiants.competition.id = 1;
    form->hub->selectIdentifiants.epreuve.id = 11;
    services.journee.numero = 1;
    services.journee.date_debut = TDateTime::fromDate(D1);
    form->edtNumec->setText(QStringLiteral("ALP"));
    form->btnAddNumecClick();
    // The command still refuses after the picker has answered: choosing the day and adding the
    // participant take two separate clicks.
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Sélectionner une journée pour la compétition ajouter un participant !"));
    EXPECT_EQ(services.calls, QStringList{"journee 1"}) << "the day picker opens";
    // The picked day is kept in the hub's context all the same, and the button caption is built
    // from its number and start date.
    EXPECT_EQ(form->hub->selectIdentifiants.journee.numero, 1);
    EXPECT_EQ(form->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"0"})
        << "nothing is created even though a day was picked";
}

TEST_F(FormParticipantsTest, SelectionModeAndVisibilityByKind)
{
    championnat(cs_Vtt_Individuel);
    ouvrir(true);
    EXPECT_TRUE(form->btnAdd->isHidden());
    EXPECT_FALSE(form->btnSelectionner->isHidden());
    EXPECT_TRUE(form->btnPrints2->isHidden());
    EXPECT_TRUE(form->btnDossards2->isHidden());
    EXPECT_TRUE(form->btnComposerEquipe->isHidden()) << "no teams in individual mountain bike";
    form->btnSelectionnerClick();
    EXPECT_EQ(dialogs.messages, QStringList{"Sélectionner un participant !"});
    // Returns silently: the single message is still the one from the selection button above.
    form->AddClic();
    EXPECT_EQ(dialogs.messages.size(), 1) << "no adding in selection mode";
    // The first window is destroyed before the current championship changes under it.
    form.reset();

    // A second identifier keeps this championship's data apart from the one already seeded in the
    // same test.
    championnat(cs_NatationElite, CHAMPIONNAT + 1);
    registerNatationParticipantsRules(sportHooks()); // the sport's own command, as the program has it
    ouvrir();
    EXPECT_FALSE(form->btnAdd->isHidden());
    EXPECT_TRUE(form->btnSelectionner->isHidden());
    EXPECT_TRUE(form->btnComposerEquipe->text().startsWith(QStringLiteral("Equipes")));
    EXPECT_TRUE(form->btnComposerEquipe->text().endsWith(QStringLiteral("...")));
    // The team column header and the button share one wording, the button adding only the dots, so
    // the two must change together.
    EXPECT_EQ(form->vstListe->ColumnText(COL_EQUIPE) + QStringLiteral("..."), form->btnComposerEquipe->text());
    EXPECT_TRUE(form->MnuEquipesAuto->isVisible());
    const QAction *controle = menuItem({"Contrôler les inscriptions individuelles et relais..."});
    ASSERT_TRUE(controle);
    EXPECT_TRUE(controle->isVisible());
    EXPECT_FALSE(form->MnuVerifierEquipes->isVisible());
    EXPECT_FALSE(menuItem({"Type de triathlon"})) << "another sport's command";
}

TEST_F(FormParticipantsTest, TheKindsOwnCommandsFollowTheIncompleteEntriesCheck)
{
    championnat(cs_AthleIndoorTriathlon_BM);
    epreuve(1, QStringLiteral("Triathlon"), 11, QStringLiteral("50 m"), QString(), 1, D1);
    epreuve(1, QStringLiteral("Triathlon"), 12, QStringLiteral("Longueur"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("A"), 1, 12);
    // Registered before the window opens, so that its menu includes these commands. The swimming
    // rules are not registered, which is why their check is absent further down.
    registerAthleIndoorTriathlonRules(sportHooks());
    ouvrir();
    QStringList order;
    for (const QAction *a : form->PopupMenu->actions())
        order << a->text();
    const qsizetype incompletes = order.indexOf(QStringLiteral("Vérifier les inscriptions incomplètes..."));
    // A fatal check, because with -1 the slice below would start at the top of the menu and
    // compare unrelated items.
    ASSERT_GE(incompletes, 0);
    EXPECT_EQ(order.mid(incompletes + 1, 2),
              (QStringList{"Type de triathlon", "Compter les inscriptions par élève..."}));
    const QAction *type = menuItem({"Type de triathlon"});
    ASSERT_TRUE(type && type->menu());
    QStringList items;
    for (const QAction *a : type->menu()->actions())
        items << a->text();
    ASSERT_EQ(items, (QStringList{"Classique", "Courses", "Sauts", "Automatique", "Calculer le type de Triathlon..."}));
    EXPECT_FALSE(menuItem({"Contrôler les inscriptions individuelles et relais..."}));

    // without an entry under the cursor nothing is asked
    form->vstListe->SetFocusedNode(nullptr);
    menuItem({"Type de triathlon", "Calculer le type de Triathlon..."})->trigger();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // One row is focused, yet the command writes the type for events 11 and 12, both entries of
    // this student in competition 1.
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    menuItem({"Type de triathlon", "Sauts"})->trigger();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT EPREUVE_ID, VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT = 9899"
                                       " ORDER BY 1")),
              (QStringList{"11|sauts", "12|sauts"}))
        << "every entry of the student in the competition";
    // Focus is set again because the command has reloaded the list, and the new value must be read
    // from a row of that reload.
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    EXPECT_EQ(form->focusedRow()->common.niveau, QStringLiteral("sauts")) << "the list is read again";
    menuItem({"Type de triathlon", "Calculer le type de Triathlon..."})->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Aucun type de triathlon!!!"}) << "two results make no type";
}

TEST_F(FormParticipantsTest, CountsAndChecksThatAnswerInAMessage)
{
    championnat(cs_Cross);
    epreuve(1, QStringLiteral("Cross BG"), 11, QStringLiteral("Cross"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    // B belongs to AS2 while A keeps the fixture's default association, which gives the two
    // associations counted below.
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_F, {CAT_B}, QStringLiteral("AS2"));
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("B"), 1, 11);
    ouvrir();
    EXPECT_TRUE(form->MnuVerifierIndividuelRelais->isVisible());
    form->EditFilter->setText(QStringLiteral("ALPHA"));
    ASSERT_EQ(visibles(), QStringList{"A"});
    form->compterAssociationsClick();
    form->verifierIndividuelRelaisClick();
    EXPECT_EQ(dialogs.messages, (QStringList{"Il y a 2 associations", // the rows hidden by the filter count
                                             "Aucun participant n'est inscrit en individuel ET en relais !"}));
    // The next three commands are run without a focused row. None may add a message, so the total
    // stays at two, and both entries must still be stored.
    form->vstListe->SetFocusedNode(nullptr);
    form->supprimeInscriptionClick(); // no focused row: nothing
    form->reactiveInscriptionsVisiblesClick();
    form->verifierRelaisClick();
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES")), QStringList{"2"});
}

TEST_F(FormParticipantsTest, BibAndDisabledCellsArePaintedRedOrGreen)
{
    championnat(cs_Cross);
    // The colours checked below only mean something for a kind that uses bibs, so the test stops
    // here if this one does not.
    ASSERT_TRUE(igCurrentChampionnat.useDossard());
    epreuve(1, QStringLiteral("Cross BG"), 11, QStringLiteral("Cross"), QString(), 1, D1);
    for (const char *n : {"A", "B", "C"})
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("B"), 1, 11);
    // The bib is stored as a result of its own type, not in the entry itself. Only B gets one.
    resultat(QStringLiteral("B"), 1, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD, 7);
    // C is entered in two steps, without the inscrire helper: the inscription first, then its
    // entry for the day, which refers to it by the id t.
    const int t = insertOrUpdateInscription(EMPTY_INT_ID, 900, licences.value(QStringLiteral("C")));
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(S, t, 1, 1, 11, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 0, 0)); // a disabled platform entry
    ouvrir();
    form->resize(1400, 700);
    form->show();
    const QImage image = form->vstListe->viewport()->grab().toImage();
    auto fond = [&](const char *numec, int column) {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rInscription>(n)->eleve.numec_eleve == QLatin1String(numec)) {
                // Samples a point two pixels inside the cell's top left corner, where the
                // background shows and the text does not. The image is a grab of the viewport, so
                // the cell's rectangle can be used on it as it is.
                const QRect r = form->vstListe->GetDisplayRect(n, column);
                return QColor(image.pixel(r.left() + 2, r.top() + 2));
            }
        return QColor();
    };
    // Rows alternate between two shades of each colour. Accepting either keeps the check
    // independent of the row's position.
    auto un = [](const QColor &c, const QColor &a, const QColor &b) { return c == a || c == b; };
    EXPECT_TRUE(un(fond("A", COL_DOSSARD), redColor(), redOddColor())) << "no bib";
    EXPECT_TRUE(un(fond("B", COL_DOSSARD), greenColor(), greenOddColor())) << "bib 7";
    EXPECT_TRUE(un(fond("C", COL_ELEVE), redColor(), redOddColor())) << "a disabled entry";
    // A has no bib but is enabled, so the red must stay in the bib cell and not spread to the
    // name.
    EXPECT_FALSE(un(fond("A", COL_ELEVE), redColor(), redOddColor()));
    form->hide();
}

TEST_F(FormParticipantsTest, TheServicesOpenTheHubOnAContextAndReturnTheSelectedStudent)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    epreuve(2, QStringLiteral("C2"), 21, QStringLiteral("E21"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("BETA"), QStringLiteral("Bé"), GENRE_F);
    inscrire(QStringLiteral("A"), 1, 11);
    inscrire(QStringLiteral("B"), 2, 21);
    // This installs a new services object over the fake. It keeps the previous one for the
    // choosers, as the next call shows by reaching the fake and returning its empty day.
    registerParticipantsWindows();
    EXPECT_TRUE(bool(shellWindows().participants));
    // the choosers still answer from the services installed before
    EXPECT_EQ(setupServices().selectJournee(S, 2, 21).numero, EMPTY_INT_ID);
    EXPECT_EQ(services.calls, QStringList{"journee 2"});

    rInscriptionIdentifiants contexte;
    contexte.competition.id = 2;
    contexte.epreuve.id = 21;
    contexte.journee.numero = EMPTY_INT_ID;
    QStringList listes;
    // Armed before openParticipants, which blocks until the window closes; the step then runs
    // inside the modal loop.
    ModalScript script({[&listes](QWidget *w) {
        auto *f = qobject_cast<TFormParticipants *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(openParticipantsHub(), f->hub.get()) << "the pickers reach the open window's hub";
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            listes << TVirtualStringTree::GetNodeData<rInscription>(n)->eleve.numec_eleve;
        // The button returns the student of the focused row, so the focus has to be set before the
        // click, which also closes the window.
        f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
        f->btnSelectionner->click();
    }});
    QString numec;
    setupServices().openParticipants(contexte, true, numec);
    // Proves that the step ran. Otherwise the expectations inside it could be skipped unnoticed.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(listes, QStringList{"B"});
    EXPECT_EQ(numec, QStringLiteral("B"));
    // With the window closed there is no open hub left to hand to the pickers.
    EXPECT_EQ(openParticipantsHub(), nullptr);
    // Registration changed globals, so the fake is put back and the shell entry emptied before the
    // next test.
    setSetupServices(&services);
    shellWindows().participants = nullptr;
}

TEST(DisplayTourValues, RowsByKind)
{
    // The current kind, not the record, decides which rows exist. The same athletics record gives
    // 12, 9 and then 2 rows below as the kind changes.
    setCurrentKind(cs_NatationElite);
    rInscription swim;
    swim.common.dossard = 12;
    swim.common.niveau = EMPTY_VALUE;
    natationOf(swim).serie.place = 3;
    natationOf(swim).finale_B.place = EMPTY_INT_ID;
    natationOf(swim).finale_A.place = 1;
    natationOf(swim).serie.etat = 2;
    const QVector<rNodeTourValues> rows = TFormDisplayTourValues::rowsOf(swim);
    // Finds a row by its label, so the swimming checks do not depend on positions. An unknown
    // label gives an empty record.
    auto row = [&rows](const char *label) {
        for (const rNodeTourValues &r : rows)
            if (r.description == QString::fromUtf8(label))
                return r;
        return rNodeTourValues{};
    };
    using V = TFormDisplayTourValues;
    EXPECT_EQ(rows.first().description, QStringLiteral("Dossard(common)"));
    EXPECT_EQ(V::cellText(rows[0], V::COL_SERIE), QStringLiteral("12"));
    EXPECT_EQ(V::cellText(rows[0], V::COL_DEMI), QStringLiteral("-"));
    EXPECT_EQ(V::cellText(rows[1], V::COL_SERIE), QStringLiteral("-")) << "the no-text marker";
    const rNodeTourValues place = row("Place");
    EXPECT_EQ(V::cellText(place, V::COL_SERIE), QStringLiteral("3"));
    EXPECT_EQ(V::cellText(place, V::COL_DEMI), QStringLiteral("-"));
    // The final column takes its place from finale_A, here 1.
    EXPECT_EQ(V::cellText(place, V::COL_FINALE), QStringLiteral("1"));
    EXPECT_EQ(V::cellText(row("Points"), V::COL_SERIE), QString()) << "0 shows empty";
    // State code 2 is shown as a text, DSQ, in swimming and also in athletics below.
    EXPECT_EQ(V::cellText(row("Etat"), V::COL_SERIE), QStringLiteral("DSQ"));
    EXPECT_EQ(rows.last().description, QStringLiteral("Equipe (id)"));

    setCurrentKind(cs_AthlePleinAir_CJ);
    rInscription athle;
    athle.tours.serie.etat = 2;
    const QVector<rNodeTourValues> a = TFormDisplayTourValues::rowsOf(athle);
    // Fatal, because the lines below index rows by position.
    ASSERT_EQ(a.size(), 12);
    EXPECT_EQ(a[5].description, QStringLiteral("Etat"));
    EXPECT_EQ(V::cellText(a[5], V::COL_SERIE), QStringLiteral("DSQ"));
    EXPECT_EQ(a.last().description, QStringLiteral("Perf. d'épreuve"));

    setCurrentKind(cs_Vtt_Equipe);
    const QVector<rNodeTourValues> v = TFormDisplayTourValues::rowsOf(athle);
    ASSERT_EQ(v.size(), 9);
    EXPECT_EQ(V::cellText(v[3], V::COL_DEMI), QString()) << "team mountain bike: 0 in the other rounds";
    EXPECT_EQ(V::cellText(v[3], V::COL_FINALE), QString());

    setCurrentKind(cs_Vtt_Individuel);
    EXPECT_EQ(TFormDisplayTourValues::rowsOf(athle).size(), 2);
    // No fixture cleans up after this test, so the global championship is reset by hand.
    resetCurrentChampionnat();
}

// Closing the teams window opened from the modal hub leaves the hub open, and
// once the hub is closed no modal state is left to swallow the main window's clicks.
TEST_F(FormParticipantsTest, ClosingTheTeamsWindowKeepsTheHubAndLeavesNoModalState)
{
    championnat(cs_NatationCriterium);
    epreuve(1, QStringLiteral("C1"), 11, QStringLiteral("E11"), QString(), 1, D1);
    eleve(QStringLiteral("A"), QStringLiteral("ALPHA"), QStringLiteral("Al"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11);
    registerParticipantsWindows();
    QString teams;
    bool hubStayed = false;
    ModalScript script({[&](QWidget *w) {
        auto *hub = modalWindow<TFormParticipants>(w);
        ASSERT_TRUE(hub);
        // the teams window is modal in its turn: closed from a timer of its own loop
        QTimer closer;
        // Triggering the teams command enters a nested modal loop and returns only when that
        // window closes, so the timer must already be running. Each tick looks for a visible modal
        // window other than the hub, notes its class name, then closes it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && m != hub && m->isVisible()) {
                teams = QString::fromLatin1(m->metaObject()->className());
                m->close();
            }
        });
        closer.start(5);
        hub->MnuGestionEquipes->trigger();
        // Stopped at once, so that no later tick can close another modal window.
        closer.stop();
        // Pending events are handled first, so a hub closing in the wake of the teams window would
        // be seen by the next check.
        QApplication::processEvents();
        hubStayed = hub->isVisible() && QApplication::activeModalWidget() == hub;
        // Without this close, the participants() call below would never return.
        hub->close();
    }});
    shellWindows().participants();
    EXPECT_EQ(script.remaining(), 0);
    // The name stays empty if no second modal window ever appeared, so this also proves that the
    // command opened one.
    EXPECT_EQ(teams, QStringLiteral("TFormEquipes"));
    EXPECT_TRUE(hubStayed) << "the hub closed with the teams window";
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal state is left behind";
    setSetupServices(&services);
    shellWindows().participants = nullptr;
}

} // namespace
