// The climbing entry window on a real database: the header without a
// competition, a rope team's state (its row, its refused passage cells and
// its place in both sort orders), an order that is none refused on its row, the
// qualification cycle stored as shown, a priority that ranks again, the
// speed completion, the filter, the countdown command, the trace of a
// ranking, the keys, the members and participants windows, the colours and
// the press export.

#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fMembresEquipe.h"
#include "sports/climbing/EscaladePrints.h"
#include "sports/climbing/fEscaladeCompteRebour.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/EscaladeFixture.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/GridCheck.h"
#include "support/GridTyping.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"
#include "ui/fModeImpression.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the climbing entry window on a real database holding three rope teams of two climbers, in
// an event with lead and speed but no boulder. Most tests select the group, act on a row through
// the focused node or a cell, then compare the grid's text with the stored result of each climber,
// because a rope team's mark must be written for both. Dialogs are answered by a ModalScript
// prepared before the command, and remaining() at 0 proves that each expected dialog did open. A
// derived fixture replaces the print module to count prints and read their content.
class EscaladeInputTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormEscaladeInput> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        paire(1, 1, CAT_B, GENRE_G);
        for (const char *n : {"A1", "A2", "B1", "B2", "C1", "C2"}) {
            eleve(QLatin1String(n), QStringLiteral("Nom") + QLatin1String(n), QStringLiteral("Élodie"), GENRE_G);
        }
        std::vector<int> equipes;
        for (const char *nom : {"Alpha", "Béta", "Gamma"})
            equipes.push_back(
                insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QString::fromUtf8(nom), S, CHAMPIONNAT, 1, 1));
        int n = 0;
        // n++ / 2 gives two climbers in a row the same team: A1 and A2 take index 0 (Alpha), B1
        // and B2 index 1 (Béta), C1 and C2 index 2 (Gamma).
        for (const char *numec : {"A1", "A2", "B1", "B2", "C1", "C2"})
            inscrire(QLatin1String(numec), 1, 1, 1, equipes[size_t(n++ / 2)]);
        // Boulder is switched off and two routes are set. Several tests depend on this: the
        // discipline question comes up because lead and speed are combined, and the header reads
        // "2 voies".
        for (auto [key, value] : {std::pair{"ESCALADE_DIFFICULTE", 1},
                                  {"ESCALADE_VITESSE", 1},
                                  {"ESCALADE_BLOC", 0},
                                  {"ESCALADE_NB_VOIES", 2}})
            TEpreuvesParametres::updateParametre(S, 1, 1, QLatin1String(key), value);
        // The window is made last, over a database that already holds the teams and the settings.
        form = TFormBase::createForm<TFormEscaladeInput>();
    }
    void TearDown() override
    {
        form.reset();
        // The countdown is a shared instance that outlives the entry window, so it has to be
        // released separately, or its durations would pass on to the next test.
        TFormEscaladeCompteRebour::releaseInstance();
        TInscriptionsTest::TearDown();
    }
    // Finds a row by team name, because sorting and ranking can move it. Gives null when no team
    // has that name.
    PVirtualNode row(const QString &nom)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<recCordeeInput>(n)->cordee.nom == nom)
                return n;
        return nullptr;
    }
    // Reads the result from the database and not from the window, so it shows what was saved.
    // Climber and type are enough to find it, as each climber is entered once.
    QString stored(const char *numec, int type)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QLatin1String(numec)), SqlInt(type)});
    }
    // Team names from top to bottom, as the last sort left them.
    QStringList order()
    {
        QStringList out;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            out << TVirtualStringTree::GetNodeData<recCordeeInput>(n)->cordee.nom;
        return out;
    }
};

TEST_F(EscaladeInputTest, WithoutCompetitionTheHeaderSaysSo)
{
    EXPECT_EQ(form->lblAffectation->text(), QStringLiteral("AUCUNE AFFECTATION"));
    EXPECT_EQ(form->LblType->text(), QStringLiteral("AUCUN TYPE"));
    EXPECT_EQ(form->vstListe->TotalCount(), 0);
    // outside debug mode the JSON export is not offered
    EXPECT_TRUE(form->btnJSON->isHidden());
    // the scope is not asked without a competition: every group is printed
    ModalScript script({[](QWidget *w) {
        // The first dialog to come must be the choice of disciplines. If the scope were asked, it
        // would arrive here instead and fail the check.
        EXPECT_TRUE(qobject_cast<TFormEscaladeBlocOrDifficulte *>(w)) << w->metaObject()->className();
        static_cast<TFormBase *>(w)->setModalResult(mrCancel);
    }});
    form->imprimerOrdreDePassage();
    EXPECT_EQ(script.remaining(), 0);
    // each item that opens a dialog says so with one ellipsis
    for (const QAction *a : form->findChildren<QAction *>())
        EXPECT_FALSE(a->text().endsWith(QStringLiteral("...."))) << a->text().toStdString();
}

TEST_F(EscaladeInputTest, AnAbsentRopeTeamIsRedRefusesItsOrdersAndSortsLast)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    ASSERT_EQ(form->vstListe->TotalCount(), 3);
    // setEtat works on the focused row, so the focus has to be set first.
    form->vstListe->SetFocusedNode(row(QStringLiteral("Alpha")));
    form->setEtat(5);
    const recCordeeInput &alpha = *TVirtualStringTree::GetNodeData<recCordeeInput>(row(QStringLiteral("Alpha")));
    EXPECT_EQ(form->cellText(alpha, COL_PLACE), QStringLiteral("Absent"));
    // The state is written for each climber of the team, not once for the team.
    EXPECT_EQ(stored("A1", TYPE_RESULTAT_COMMON_ETAT), QStringLiteral("5"));
    EXPECT_EQ(stored("A2", TYPE_RESULTAT_COMMON_ETAT), QStringLiteral("5"));
    // The refusal also shows a message, which is checked next.
    EXPECT_FALSE(form->canEditPassage(alpha, COL_PASSAGE_D));
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Impossible de modifier l'ordre de passage car un état pour non participation est "
                             "renseigné !"));
    // Reversing the sort must not bring the absent team to the top, so it has to be last in both
    // directions.
    for (TSortDirection d : {sdAscending, sdDescending}) {
        form->vstListe->SortTree(COL_PLACE, d);
        EXPECT_EQ(order().last(), QStringLiteral("Alpha")) << int(d);
    }
}

// An order that is no order is refused on its row, every rope team's orders kept; the correction is that team's
// alone, both climbers', and nothing typed gives it none.
TEST_F(EscaladeInputTest, AnOrderThatIsNoneIsRefusedOnItsRowAndTheQualificationCyclesAsStored)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    PVirtualNode beta = row(QStringLiteral("Béta"));
    // The rows get orders 1, 2 and 3, so that a refused entry can be checked against orders that
    // are really there.
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        ASSERT_TRUE(typeInCell(form->vstListe, n, COL_PASSAGE_D, QString::number(form->vstListe->VisibleIndex(n) + 1)));
    // Sums up each row as its cell text and two stored orders. For Béta with order 4 this gives
    // "4|4|4", which shows the cell and both climbers in agreement.
    const auto etat = [this] {
        TEtatLignes l;
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
            const recCordeeInput &r = *TVirtualStringTree::GetNodeData<recCordeeInput>(n);
            const QString g = r.cordee.nom.left(1);
            l[r.cordee.nom] = form->cellText(r, COL_PASSAGE_D) + QLatin1Char('|') +
                              stored(qPrintable(g + u'1'), TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE) +
                              QLatin1Char('|') +
                              stored(qPrintable(g + u'2'), TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE);
        }
        return l;
    };
    // The refusals cover a letter, a letter O typed for a zero, a negative number, and 1000, the
    // first value over the limit of 999. Each must leave the state of the rows unchanged before 4
    // is accepted.
    refuseesPuisCorrigee(dialogs, form->vstListe, beta, COL_PASSAGE_D,
                         {{QStringLiteral("x"), QStringLiteral("n'est pas un nombre entier")},
                          {QStringLiteral("1O"), QStringLiteral("n'est pas un nombre entier")},
                          {QStringLiteral("-4"), QStringLiteral("est négatif")},
                          {QStringLiteral("1000"), QStringLiteral("dépasse 999, le maximum pour l'ordre de passage")}},
                         QStringLiteral("4"), etat, QStringLiteral("Béta"), QStringLiteral("4|4|4"));
    // Clearing the cell stores 0 for both climbers, and the grid shows 0 as "Aucun".
    ASSERT_TRUE(typeInCell(form->vstListe, beta, COL_PASSAGE_D, QString()));
    EXPECT_EQ(etat().at(QStringLiteral("Béta")), QStringLiteral("Aucun|0|0"));

    form->vstListe->SetFocusedNode(beta);
    // Starting without a mark, three toggles store 1, then 2, then 0, which closes the cycle.
    for (const char *mark : {"1", "2", "0"}) {
        form->toggleQualifie();
        EXPECT_EQ(stored("B1", TYPE_RESULTAT_COMMON_QUALIFIE), QLatin1String(mark));
        EXPECT_EQ(stored("B2", TYPE_RESULTAT_COMMON_QUALIFIE), QLatin1String(mark));
    }
}

TEST_F(EscaladeInputTest, OrdersAreRemovedOnlyForTheDisciplinesChosen)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    PVirtualNode beta = row(QStringLiteral("Béta"));
    // Gives Béta an order, so that there is something to keep in the first half and to remove in
    // the second.
    form->setPassage(beta, COL_PASSAGE_D, 4);
    // This step answers the scope question with the current group. Both scripts below begin with
    // it.
    const auto scope = [](QWidget *w) {
        auto *f = qobject_cast<TFormCurrentOrAll *>(w);
        ASSERT_TRUE(f);
        f->rbtnCurrent->setChecked(true);
        f->setModalResult(mrOk);
    };
    {
        // the event combines lead and speed: the disciplines are asked, and cancelled
        ModalScript script({scope, [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); }});
        form->affecterOrdres(true);
        EXPECT_EQ(script.remaining(), 0);
        // Cancelling the second dialog must leave the order in place, even though the scope was
        // already confirmed.
        EXPECT_EQ(stored("B1", TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE), QStringLiteral("4"));
    }
    ModalScript script({scope, [](QWidget *w) {
                            auto *f = qobject_cast<TFormEscaladeBlocOrDifficulte *>(w);
                            ASSERT_TRUE(f);
                            // The dialog is confirmed as it opens, without touching its boxes, and
                            // lead must be among the disciplines it then returns.
                            f->btnSelectionner->click();
                        }});
    form->affecterOrdres(true);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_NE(stored("B1", TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE), QStringLiteral("4"));
    // The row is looked up again after the removal, and no node or reference from before it is
    // used.
    EXPECT_EQ(
        form->cellText(*TVirtualStringTree::GetNodeData<recCordeeInput>(row(QStringLiteral("Béta"))), COL_PASSAGE_D),
        QStringLiteral("Aucun"));
}

TEST_F(EscaladeInputTest, APriorityIsWrittenForBothClimbersAndRanksAgain)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    // The priority goes to the focused team.
    form->vstListe->SetFocusedNode(row(QStringLiteral("Gamma")));
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormInputInteger *>(w);
        ASSERT_TRUE(f);
        f->UpDown2->setValue(3);
        f->setModalResult(mrOk);
    }});
    form->definirPriorite(false);
    EXPECT_EQ(stored("C1", TYPE_RESULTAT_COMMON_EXAEQUO), QStringLiteral("3"));
    EXPECT_EQ(stored("C2", TYPE_RESULTAT_COMMON_EXAEQUO), QStringLiteral("3"));
    const recCordeeInput &g = *TVirtualStringTree::GetNodeData<recCordeeInput>(row(QStringLiteral("Gamma")));
    EXPECT_TRUE(form->cellText(g, COL_PLACE).contains(QStringLiteral("(priorité 3)")));
    // The rank held in memory carries the priority too, so the ranking was run again and not just
    // the database written.
    EXPECT_EQ(form->cordeeOf(g)->rangs.exaequo_priorite.globale, 3);
}

TEST_F(EscaladeInputTest, SpeedCompletionAndTheFilter)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    const recCordeeInput &a = *TVirtualStringTree::GetNodeData<recCordeeInput>(row(QStringLiteral("Alpha")));
    // The times are set in the window's memory only, which is enough because completion is worked
    // out from there.
    escaladeOf(form->inscriptionOf(a.grimpeurs.g1)->data).vitesse_1.performance = 1200;
    escaladeOf(form->inscriptionOf(a.grimpeurs.g1)->data).vitesse_2.performance = 1300;
    escaladeOf(form->inscriptionOf(a.grimpeurs.g2)->data).vitesse_2.performance = 1300;
    // The pair follows the climbers: the first has both attempts and is complete, the second has
    // only attempt 2 and is partial.
    EXPECT_EQ(form->completion(a, mcp_Vitesse), std::make_pair(epc_Complete, epc_Partial));

    // The filter ignores case and accents, so "BETA" finds Béta.
    form->editFilter->setText(QStringLiteral("BETA"));
    EXPECT_EQ(form->vstListe->VisibleCount(), 1);
    // It also looks at the climbers' names: all of them are called Élodie, so the three teams stay
    // visible.
    form->editFilter->setText(QStringLiteral("elodie"));
    EXPECT_EQ(form->vstListe->VisibleCount(), 3);
}

TEST_F(EscaladeInputTest, TheCountdownTakesTheEventsBoulderTimes)
{
    QTemporaryDir data;
    // the test program's data folder comes back, whatever happens here: nothing is written outside one
    const struct TRestore {
        QByteArray saved = qgetenv("ARENOV_DATA");
        // Running this from a destructor covers a failed ASSERT, which leaves the test early.
        // Being declared after data, it runs before the temporary folder is removed.
        ~TRestore() { qputenv("ARENOV_DATA", saved); }
    } restore;
    // the event's own times, whatever the stored parameters
    qputenv("ARENOV_DATA", data.path().toLocal8Bit());
    // These are the settings the window has already loaded. Changing them here affects its
    // commands without writing to the database.
    TEpreuvesParametresCompetition *c = form->parametres_epreuves->getCompetition(1, 1);
    ASSERT_TRUE(c);
    // The flags run boulder, lead, speed. With boulder alone there is nothing to choose, so no
    // dialog is scripted for the first call.
    escaladeParametresOf(c->parametres).type_epreuve = {true, false, false};
    escaladeParametresOf(c->parametres).temps.bloc_realisation = 4;
    escaladeParametresOf(c->parametres).temps.bloc_rotation = 2;
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    form->compteARebours();
    TFormEscaladeCompteRebour *clock = TFormEscaladeCompteRebour::instance();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->EditDuree->value(), 4);
    EXPECT_EQ(clock->EditIntervalle->value(), 2);

    // a combined event asks: lead alone takes the route times
    escaladeParametresOf(c->parametres).type_epreuve = {true, true, false};
    escaladeParametresOf(c->parametres).temps.voie_realisation = 6;
    // An interval of 0 is a real value: it must replace the 2 left by the first call and not be
    // taken for a missing setting.
    escaladeParametresOf(c->parametres).temps.voie_rotation = 0;
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormEscaladeBlocOrDifficulte *>(w);
        ASSERT_TRUE(f);
        // Lead stays ticked, so its times of 6 and 0 are the ones expected.
        f->chbxBlocs->setChecked(false);
        f->btnSelectionner->click();
    }});
    form->compteARebours();
    EXPECT_EQ(script.remaining(), 0);
    // The clock pointer from the first call is still good, as the second call fills the same
    // window.
    EXPECT_EQ(clock->EditDuree->value(), 6);
    EXPECT_EQ(clock->EditIntervalle->value(), 0);
}

TEST_F(EscaladeInputTest, RecalculatingTheRanksShowsTheTraceOfEveryRopeTeam)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    QStringList trace;
    // The step runs inside recalculateCurrentRangsAndPlaces, while the trace window is open, and
    // copies its lines before closing it.
    ModalScript script({[&trace](QWidget *w) {
        auto *f = modalWindow<TFormDisplayMemo>(w);
        ASSERT_TRUE(f);
        trace = f->currentLines();
        f->setModalResult(mrOk);
    }});
    form->recalculateCurrentRangsAndPlaces(true);
    EXPECT_EQ(script.remaining(), 0);
    for (const char *nom : {"Alpha", "Béta", "Gamma"})
        EXPECT_TRUE(trace.contains(QStringLiteral("  - Cordée : ") + QString::fromUtf8(nom)))
            << trace.join(u'\n').toStdString();
    // the edits rank again without a trace: nothing to answer
    form->recalculateCurrentRangsAndPlaces(false);
}

TEST_F(EscaladeInputTest, QAndF2MarkTheFocusedRopeTeamAndTheNameOpensItsMembers)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    PVirtualNode gamma = row(QStringLiteral("Gamma"));
    form->vstListe->SetFocusedNode(gamma);
    // True means that the window has taken the key.
    EXPECT_TRUE(form->FormKeyDown(Qt::Key_Q, Qt::NoModifier));
    EXPECT_EQ(stored("C1", TYPE_RESULTAT_COMMON_QUALIFIE), QStringLiteral("1"));
    EXPECT_TRUE(form->FormKeyDown(Qt::Key_F2, Qt::NoModifier));
    // F2 moves the same mark on from 1 to 2, so both keys share one cycle. The other climber is
    // read this time, to show that both are written.
    EXPECT_EQ(stored("C2", TYPE_RESULTAT_COMMON_QUALIFIE), QStringLiteral("2"));

    QString equipe;
    ModalScript script({[&equipe](QWidget *w) {
        auto *f = modalWindow<TFormMembresEquipe>(w);
        ASSERT_TRUE(f);
        equipe = f->lblEquipe->text();
        f->setModalResult(mrCancel);
    }});
    // The grid's double-click handler is called directly. The column matters: the name column is
    // the one that opens the members.
    form->vstListe->OnNodeDblClick(form->vstListe, gamma, COL_CORDEE);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(equipe.contains(QStringLiteral("Gamma"))) << equipe.toStdString();
}

// Enters a new rope team while the participants window is open.
class TParticipantsAjoutent : public ISetupServices {
public:
    // Runs while openParticipants is still busy, as a user's changes would, so the new team exists
    // before the entry window goes on.
    std::function<void()> ajout;
    rInscriptionIdentifiants vus;
    void openParticipants(const rInscriptionIdentifiants &ids, bool, QString &) override
    {
        // The identifiers are kept so that the test can check which competition and event were
        // passed.
        vus = ids;
        ajout();
    }
};

TEST_F(EscaladeInputTest, TheParticipantsWindowOpensOnTheSelectionAndTheListIsReadAgain)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    TParticipantsAjoutent services;
    services.ajout = [this] {
        const int delta =
            insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Delta"), S, CHAMPIONNAT, 1, 1);
        for (const char *n : {"D1", "D2"}) {
            eleve(QLatin1String(n), QStringLiteral("Nom") + QLatin1String(n), QStringLiteral("Zoé"), GENRE_G);
            inscrire(QLatin1String(n), 1, 1, 1, delta);
        }
    };
    // The service is a local object, so it is taken out again right after the click, before it
    // goes out of scope.
    setSetupServices(&services);
    form->btnParticipants->click();
    setSetupServices(nullptr);
    EXPECT_EQ(services.vus.competition.id, 1);
    EXPECT_EQ(services.vus.epreuve.id, 1);
    // Three teams and the new one make four. The group is not selected again by the test, so the
    // window has read its list again by itself.
    EXPECT_EQ(form->vstListe->TotalCount(), 4);
    EXPECT_TRUE(row(QStringLiteral("Delta")));
}

TEST_F(EscaladeInputTest, AnAbsentRowIsPaintedRedAndTheSpeedHalvesByCompletion)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    PVirtualNode alpha = row(QStringLiteral("Alpha"));
    const recCordeeInput &a = *TVirtualStringTree::GetNodeData<recCordeeInput>(alpha);
    // Alpha's first climber gets both speed attempts and the second only one, so the two halves of
    // the cell must differ in colour.
    escaladeOf(form->inscriptionOf(a.grimpeurs.g1)->data).vitesse_1.performance = 1200;
    escaladeOf(form->inscriptionOf(a.grimpeurs.g1)->data).vitesse_2.performance = 1300;
    escaladeOf(form->inscriptionOf(a.grimpeurs.g2)->data).vitesse_2.performance = 1300;
    form->vstListe->SetFocusedNode(row(QStringLiteral("Béta")));
    form->setEtat(5);
    form->resize(1400, 700);
    // The window is sized and shown before its grid is captured, so that the columns are laid out
    // and painted.
    form->show();
    const QImage image = form->vstListe->viewport()->grab().toImage();
    // Takes the colour two pixels in from the left edge and from the top or bottom, near the
    // corner and away from the text. The upper half stands for the first climber, the lower for
    // the second.
    const auto pixel = [&](PVirtualNode n, int column, bool bLower) {
        const QRect r = form->vstListe->GetDisplayRect(n, column);
        return QColor(image.pixel(r.left() + 2, bLower ? r.bottom() - 2 : r.top() + 2));
    };
    // Rows alternate between two shades, and which one a team gets depends on its place in the
    // sort, so either is accepted.
    const auto oneOf = [](const QColor &c, const QColor &even, const QColor &odd) { return c == even || c == odd; };
    PVirtualNode beta = row(QStringLiteral("Béta"));
    EXPECT_TRUE(oneOf(pixel(beta, COL_PLACE, false), redColor(), redOddColor()))
        << pixel(beta, COL_PLACE, false).name().toStdString();
    // Green for the first climber's complete attempts, then orange for the second climber's
    // partial ones.
    EXPECT_TRUE(oneOf(pixel(alpha, COL_PERFS_V, false), greenColor(), greenOddColor()));
    EXPECT_TRUE(oneOf(pixel(alpha, COL_PERFS_V, true), orangeColor(), orangeOddColor()));
    // nothing typed for the lead: both halves red
    EXPECT_TRUE(oneOf(pixel(alpha, COL_PERFS_D, true), redColor(), redOddColor()));
}

TEST_F(EscaladeInputTest, ThePressExportWritesTheRankedRopeTeams)
{
    // The sport rules are registered for this test alone and cleared after the export, because the
    // hooks are shared by the whole program.
    registerEscaladeRules(sportHooks());
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    const QString fichier = testDataFolder() + QStringLiteral("/presse.xml");
    QString propose;
    // Stands in for the file dialog: it keeps the name the window proposes and answers with a path
    // in the test folder. It refers to local variables, so it is removed once the export is done.
    shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &sProposed, const QString &) {
        propose = sProposed;
        return fichier;
    };
    form->presse(false);
    shellActions().getSaveFileName = nullptr;
    sportHooks().clear();
    EXPECT_FALSE(propose.isEmpty());
    QFile f(fichier);
    // If the file was not written, the messages shown by the window explain why.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << dialogs.messages.join(u'\n').toStdString();
    const QString texte = QString::fromUtf8(f.readAll());
    for (const char *nom : {"Alpha", "Gamma"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(nom))) << nom;
}

// Prints through scripted dialogs, into a module that keeps what it printed.
class EscaladeInputPrintsTest : public EscaladeInputTest {
protected:
    TEscaladeEnregistre *printed = nullptr;
    // Counts the modules made. Zero means that a command stopped before it began to print.
    int modules = 0;
    void SetUp() override
    {
        EscaladeInputTest::SetUp();
        installShippedReports();
        // Each print asks for a new module. The fixture notes its address and the window receives
        // the ownership, so printed is usable only while that module lives.
        form->dataModuleFactory = [this] {
            auto m = std::make_unique<TEscaladeEnregistre>();
            printed = m.get();
            ++modules;
            return m;
        };
        form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    }
    void TearDown() override
    {
        // Previews are top-level windows of their own and do not close with the entry window, so
        // they are looked for among all of the application's windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        EscaladeInputTest::TearDown();
    }
    static ModalScript::Step scope(bool bCurrent)
    {
        // bCurrent is captured by value because the step runs long after scope() has returned.
        return [bCurrent](QWidget *w) {
            auto *f = qobject_cast<TFormCurrentOrAll *>(w);
            ASSERT_TRUE(f);
            (bCurrent ? f->rbtnCurrent : f->rBtnAll)->setChecked(true);
            f->setModalResult(mrOk);
        };
    }
    static ModalScript::Step cancel()
    {
        // The cast to the common base form lets the same step cancel whichever dialog is open.
        return [](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrCancel); };
    }
    static ModalScript::Step disciplines(bool bloc, bool difficulte, bool vitesse)
    {
        return [=](QWidget *w) {
            auto *f = qobject_cast<TFormEscaladeBlocOrDifficulte *>(w);
            ASSERT_TRUE(f);
            // The three boxes are all set, so the result does not depend on what the dialog had
            // ticked on opening.
            f->chbxBlocs->setChecked(bloc);
            f->chbxDifficultes->setChecked(difficulte);
            f->chbxVitesses->setChecked(vitesse);
            f->btnSelectionner->click();
        };
    }
    static ModalScript::Step layout(bool bAssociation)
    {
        return [=](QWidget *w) {
            auto *f = qobject_cast<TFormModeImpression *>(w);
            ASSERT_TRUE(f);
            (bAssociation ? f->rbtnEtablissement : f->rbtnGeneral)->setChecked(true);
            f->setModalResult(mrOk);
        };
    }
};

TEST_F(EscaladeInputPrintsTest, EachCancelledDialogPrintsNothing)
{
    // Each row pairs a print command with answers whose last one is a cancel. The results print
    // asks for scope, disciplines and layout in turn, so it is cancelled at each of the three
    // depths; the other commands are cancelled at their second dialog.
    const std::pair<void (TFormEscaladeInput::*)(), QList<ModalScript::Step>> cases[] = {
        {&TFormEscaladeInput::imprimerResultats, {cancel()}},
        {&TFormEscaladeInput::imprimerResultats, {scope(true), cancel()}},
        {&TFormEscaladeInput::imprimerResultats, {scope(true), disciplines(true, true, true), cancel()}},
        {&TFormEscaladeInput::imprimerFeuillesJuge, {scope(false), cancel()}},
        {&TFormEscaladeInput::imprimerOrdreDePassage, {scope(true), cancel()}},
        {&TFormEscaladeInput::imprimerProgrammePrevisionnel, {scope(true), cancel()}},
    };
    for (const auto &[command, steps] : cases) {
        ModalScript script(steps);
        (form.get()->*command)();
        // A cancel that came too early would leave steps unused and show up here.
        EXPECT_EQ(script.remaining(), 0);
    }
    // The count runs over all six cases, so one print in any of them would make it fail.
    EXPECT_EQ(modules, 0);
}

TEST_F(EscaladeInputPrintsTest, TheResultsPrintTakesTheDisciplinesChosenAndTheLayout)
{
    // The answers must come in the order in which the window asks: scope, disciplines, layout.
    ModalScript script({scope(true), disciplines(false, true, false), layout(false)});
    form->imprimerResultats();
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_EQ(modules, 1);
    // lead chosen: neither the speed nor the boulder results
    const QStringList modeles = printed->modeles();
    // ASSERT, because first() must not be called on an empty list.
    ASSERT_FALSE(modeles.isEmpty());
    EXPECT_TRUE(modeles.first().contains(QStringLiteral("difficultes"))) << modeles.join(u' ').toStdString();
    for (const QString &m : modeles)
        EXPECT_FALSE(m.contains(QStringLiteral("vitesses")) || m.contains(QStringLiteral("blocs"))) << m.toStdString();
    // what the preview holds, read back from its PDF
    const QString texte = escaladePdfText(*printed);
    for (const char *nom : {"Alpha", "Béta", "Gamma"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(nom))) << texte.toStdString();
}

TEST_F(EscaladeInputPrintsTest, ThePlannedScheduleIsPrintedForTheChosenDisciplines)
{
    // The schedule asks two questions only: unlike the results, it has no choice of layout.
    ModalScript script({scope(true), disciplines(false, true, false)});
    form->imprimerProgrammePrevisionnel();
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_EQ(modules, 1);
    const QStringList modeles = printed->modeles();
    ASSERT_FALSE(modeles.isEmpty());
    // Only the start of the template name is compared; what follows the "x" is left open.
    EXPECT_TRUE(modeles.first().startsWith(QStringLiteral("escalade_passage_previsionnel_x")))
        << modeles.join(u' ').toStdString();
    // the button is given back once printed
    EXPECT_TRUE(form->btnPrint->isEnabled());
}

TEST_F(EscaladeInputTest, TheEntryGridReadsWhole)
{
    form->selectGroupe(1, QStringLiteral("C1"), 1, QStringLiteral("E1"), 1);
    ASSERT_GT(form->vstListe->TotalCount(), 0);
    // The size is fixed, because whether a word is cut depends on the width the columns get.
    form->resize(1366, 740);
    form->show();
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
    // no order given yet: every order cell says "Aucun", whole
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, form->vstListe->GetFirst(), COL_PASSAGE_D),
              QStringLiteral("Aucun"));
    EXPECT_EQ(gridCutWords(form->vstListe), QStringList());
    // the event's disciplines, each with its accent and set apart from the next
    EXPECT_TRUE(form->LblType->text().startsWith(QStringLiteral("Difficulté : 2 voies, Vitesse : ")))
        << form->LblType->text().toStdString();
    // Two spaces in a row would mean that the discipline left out has kept its separator.
    EXPECT_FALSE(form->LblType->text().contains(QStringLiteral("  ")));
}

} // namespace
