// The Promotionnel and Elite entry windows offscreen on a real database:
// the points of a typed time, their caption and menus, the lane simulator
// without context, the heats and lanes emptied for the round shown only.

#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/aResultats.h"
#include "core/uDisplayValueTools.h"
#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fInputSerieCouloir.h"
#include "sports/swimming/NatationFormFixture.h"
#include "sports/swimming/NatationPrintsFixture.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/fNatationCalculCouloirs.h"
#include "sports/swimming/fNatationPromotionnelInput.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/GridCheck.h"
#include "support/InscriptionsFixture.h"
#include "support/ListClicks.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// A test calls open() for the sport, then choose() for the swim, and after that types in cells or
// calls the window's actions. The Elite window is held through the same pointer as the
// Promotionnel one.
class NatationElitePromoForm : public TNatationFormTest<TFormNatationPromotionnelInput> {
protected:
    // Picks the names returned by competitionNom() and epreuveNom(). It is set by open(), so a
    // test that builds its data by hand must set it too.
    bool elite = false;

    void TearDown() override
    {
        // The hooks are shared by the whole program, and a test may have registered rules in them;
        // left there, they would act on the tests that follow.
        sportHooks().inscriptions.clear();
        TNatationFormTest::TearDown();
    }

    QString competitionNom() const { return elite ? QStringLiteral("Elite BF") : QStringLiteral("Promotionnel BF"); }
    QString epreuveNom() const { return elite ? QStringLiteral("100m dos") : QStringLiteral("50m dos"); }

    // Stores the championship, the event, the two girls and their entries, and creates the window
    // last, so that it starts on complete data.
    void open(eChampionnatSports k)
    {
        championnat(k);
        elite = k == cs_NatationElite;
        epreuve(1, competitionNom(), 10, epreuveNom());
        for (const char *n : {"A", "B"}) {
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("Léa"), GENRE_F);
            inscrire(QLatin1String(n), 1, 10);
        }
        // The window's class has to match the championship just stored.
        if (k == cs_NatationElite)
            form = TFormBase::createForm<TFormNatationEliteInput>();
        else
            form = TFormBase::createForm<TFormNatationPromotionnelInput>();
    }
    // The heats of the swim given, by default the individual one open() made.
    void choose(int competition = 1, const QString &sCompetition = {}, int epreuve = 10, const QString &sEpreuve = {},
                bool bRelais = false)
    {
        // This is a reference into the window, so the fields below change its selection directly,
        // without the competition chooser.
        rNatationSelection &sel = form->selectIdentifiants();
        sel.competition.id = competition;
        sel.competition.nom = sCompetition.isEmpty() ? competitionNom() : sCompetition;
        sel.competition.is_relais = bRelais;
        sel.epreuve.id = epreuve;
        sel.epreuve.nom = sEpreuve.isEmpty() ? epreuveNom() : sEpreuve;
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        sel.tour.current = NATATION_TOUR_SERIE;
        sel.tour.mode_tour = 1;
        // The window is told of the new competition first, and its rows are read afterwards for
        // that competition.
        form->onChangeCompetition();
        form->refreshData();
    }
};

TEST_F(NatationElitePromoForm, TypedTimeShowsItsPoints)
{
    open(cs_NatationPromotionnel);
    EXPECT_TRUE(form->windowTitle().endsWith(" - Natation Promotionnel - Saisie des performances"));
    choose();
    EXPECT_TRUE(text("A", nc_Eleve).startsWith("NOMA Léa\r\nA, catégories : ")) << text("A", nc_Eleve).toStdString();
    EXPECT_EQ(text("A", nc_Performance), "Aucune\r\nperformance");
    // The smallest time that can be typed, so that it earns points whatever the limits of the
    // table are.
    type("A", nc_Performance, "1");
    const TInscription *a = nullptr;
    // Looks through the window's entries, not its rows, because the points have to be kept in the
    // entry and not merely shown in the cell.
    for (int i = 0; i < form->inscriptions()->count(); ++i)
        if (form->inscriptions()->item(i)->data.eleve.numec_eleve == "A")
            a = form->inscriptions()->item(i);
    ASSERT_TRUE(a);
    const int points = natationOf(a->data).serie.cotation.points;
    EXPECT_GT(points, 0) << "the points of the time are kept in the entry";
    // The cell is compared with the entry's own points, so the test holds whatever number the
    // table gives.
    EXPECT_TRUE(text("A", nc_Performance).endsWith("\r\n" + QString::number(points) + " pts"))
        << text("A", nc_Performance).toStdString();
    EXPECT_EQ(form->vstListe->treeModel()->headerData(nc_Performance, Qt::Horizontal).toString(), "Performance");
}

// A relay with two attempts: the four attempt columns' captions read whole once the relay is chosen.
TEST_F(NatationElitePromoForm, TheAttemptsCaptionsReadWhole)
{
    open(cs_NatationPromotionnel);
    form->resize(1366, 740);
    form->show();
    choose();
    // The selection is turned into a relay after an ordinary choice, so the captions have to
    // change in a window already on screen.
    form->selectIdentifiants().competition.is_relais = true;
    form->onChangeCompetition();
    form->refreshData();
    EXPECT_EQ(form->vstListe->treeModel()->headerData(nc_SerieLigne, Qt::Horizontal).toString(), "Série/Couloir P1");
    // The faults come as a list of texts: comparing it with an empty list prints the captions at
    // fault when the test fails.
    EXPECT_EQ(gridReadingFaults(form->vstListe), QStringList());
}

// A relay row reads as a swimmer's: its members' genre and association.
TEST_F(NatationElitePromoForm, ARelayRowShowsItsGenreAndAssociation)
{
    open(cs_NatationPromotionnel);
    epreuve(2, QStringLiteral("Relais promotionnel"), 20, QStringLiteral("4x25m NL"), QStringLiteral("RELAIS"));
    // EMPTY_INT_ID asks for a new relay. The id returned is given to both entries below, which is
    // what joins the two girls in one row.
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("ASA filles 1"), 0, S, CHAMPIONNAT, 2, 20);
    for (const char *n : {"A", "B"})
        inscrire(QLatin1String(n), 2, 20, 1, EMPTY_INT_ID, relais);
    // The relay flag must be passed here, as choose() takes the swim for an individual one by
    // default.
    choose(2, QStringLiteral("Relais promotionnel"), 20, QStringLiteral("4x25m NL"), true);
    PVirtualNode n = form->vstListe->GetFirst();
    // The node is tested first, so an empty list fails here instead of being read through a null
    // node.
    ASSERT_TRUE(n && form->row(n)->isRelais());
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, n, nc_Association), QStringLiteral("Association ASA\r\nASA"));
    EXPECT_TRUE(form->displayGenreIcon());
    // Both members are girls, and the row takes its genre from them.
    EXPECT_EQ(form->row(n)->genre.libelle_court, QStringLiteral("F")) << "the girls' icon";
}

TEST_F(NatationElitePromoForm, MenusAndCaption)
{
    open(cs_NatationElite);
    EXPECT_TRUE(form->windowTitle().endsWith(" - Natation Elite - Saisie des performances"));
    QStringList prints;
    // The texts are gathered in menu order, so the comparison checks the order of the entries as
    // well as their names.
    for (QAction *a : form->PopupMenuPrint->actions())
        prints << a->text();
    EXPECT_EQ(prints, QStringList({"Impression des résultats...", "Impression des classements...",
                                   "Impression des performances...", "Impression des cotations...",
                                   "Impression pour la Presse...", "Exporter pour la Presse..."}));
    // Counts the removal entry at both levels of the menu. Two are expected: the one listed below
    // in the states' submenu, and another elsewhere in the menu.
    int supprimer = 0;
    QStringList etats;
    for (QAction *a : form->PopupMenuListe->actions()) {
        supprimer += a->text() == "Supprimer les inscriptions sans performance...";
        if (a->menu())
            for (QAction *b : a->menu()->actions()) {
                supprimer += b->text() == "Supprimer les inscriptions sans performance...";
                // A separator is noted as "-", so the expected list also fixes where the line
                // falls between the states and the removal.
                if (a->text() == "Définir l'état")
                    etats << (b->isSeparator() ? QStringLiteral("-") : b->text());
            }
    }
    EXPECT_EQ(supprimer, 2);
    // the states first, the removal of the entries below them
    EXPECT_EQ(etats, QStringList({"Abandon", "Disqualifié", "Forfait...", "Forfait sans repéchage", "-",
                                  "Supprimer les inscriptions sans performance..."}));
}

TEST_F(NatationElitePromoForm, LaneSimulatorWithoutContextTakesTwentySwimmers)
{
    open(cs_NatationPromotionnel);
    // No swim is chosen before this, so the simulator has no entries to count and must open on its
    // own default of 20.
    ModalScript script({[](QWidget *w) {
        auto *f = qobject_cast<TFormNatationCalculCouloirs *>(w);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->edtNbNageurs->value(), 20);
        f->setModalResult(mrCancel);
    }});
    form->voirCalculClick();
    // The checks in the script run only if the dialog opens; nothing remaining proves that they
    // did.
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(NatationElitePromoForm, EmptyingHeatsAsksAndClearsTheRoundShown)
{
    open(cs_NatationPromotionnel);
    choose();
    // Typed as "3-5", the heat comes first and the lane second, and the cell shows them back as "3
    // / 5".
    type("A", nc_SerieLigne, "3-5");
    ASSERT_EQ(text("A", nc_SerieLigne), "3 / 5");
    // The answers are queued before the call that asks the question: No first, then Yes for the
    // second try.
    dialogs.answers = {mrNo};
    form->viderSeriesLignesClick();
    EXPECT_EQ(text("A", nc_SerieLigne), "3 / 5") << "a cancelled question changes nothing";
    dialogs.answers = {mrYes};
    form->viderSeriesLignesClick();
    EXPECT_TRUE(dialogs.messages.contains("Vider les séries/lignes du tour affiché ?"));
    EXPECT_EQ(text("A", nc_SerieLigne), "Aucune\r\naffectation");
    const QString v =
        iAccessDB->getQueryStrValue("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?",
                                    {SqlStr("A"), SqlInt(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE)});
    // An emptied heat may be a missing row or a stored 0, and both are accepted.
    EXPECT_TRUE(v.isEmpty() || v == "0") << v.toStdString();
}

TEST_F(NatationElitePromoForm, ADoubleClickOnTheHeatAsksHeatAndLaneAndWritesThem)
{
    for (eChampionnatSports k : {cs_NatationPromotionnel, cs_NatationElite}) {
        SCOPED_TRACE(k);
        // Each sport needs a fresh database. The fixture is torn down and set up by hand, the
        // first pass undoing the set up already done by the framework, whose own tear down ends
        // the last pass.
        TearDown();
        SetUp();
        open(k);
        choose();
        // The double click is aimed at a cell on screen, so the window must be shown and wide
        // enough for the column.
        form->resize(1400, 700);
        form->show();
        const auto dialogue = [](int serie, int couloir, bool valider) {
            // The inner lambda runs later, when the dialog opens, so it copies the heat, the lane
            // and the choice of button rather than referring to them.
            return [=](QWidget *w) {
                auto *f = modalWindow<TFormInputSerieCouloir>(w);
                ASSERT_TRUE(f);
                f->edtSerie->setValue(serie);
                f->edtCouloir->setValue(couloir);
                (valider ? f->btnValider : f->btnFermer)->click();
            };
        };
        {
            // Each script lives in its own block, so that it is gone before the next one is made.
            ModalScript script({dialogue(2, 4, true)});
            doubleClickCell(form->vstListe, node("A"), nc_SerieLigne);
            EXPECT_EQ(script.remaining(), 0);
        }
        EXPECT_FALSE(form->vstListe->IsEditing()) << "the dialog, not the cell's editor";
        EXPECT_EQ(text("A", nc_SerieLigne), "2 / 4");
        // Heat and lane are stored as two results of the swimmer, each under its own code, so they
        // are read one at a time.
        const auto stored = [](int code) {
            return iAccessDB->getQueryStrValue(
                "SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?",
                {SqlStr("A"), SqlInt(code)});
        };
        EXPECT_EQ(stored(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), "2");
        EXPECT_EQ(stored(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE), "4");
        {
            // Other values, 7 and 1, are typed before closing, so a dialog that wrote them all the
            // same would show up below.
            ModalScript script({dialogue(7, 1, false)});
            doubleClickCell(form->vstListe, node("A"), nc_SerieLigne);
            EXPECT_EQ(script.remaining(), 0);
        }
        EXPECT_EQ(text("A", nc_SerieLigne), "2 / 4") << "a closed dialog changes nothing";
        EXPECT_EQ(stored(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), "2");
        form->hide();
    }
}

TEST_F(NatationElitePromoForm, RemovingEntriesWithoutPerformance)
{
    open(cs_NatationPromotionnel);
    choose();
    // A has a time and B has none, so B is the one entry the removal may take.
    type("A", nc_Performance, "4500");
    form->vstListe->SetFocusedNode(node("B"));
    // This answer stands for a cancelled scope question; pi_toutes below accepts it for the whole
    // list.
    dialogs.perimetres = {pi_aucune};
    form->supprimerSansPerformanceClick();
    ASSERT_TRUE(node("B")) << "a cancelled question removes nothing";
    // The node is looked up again, as the earlier call may have rebuilt the rows.
    form->vstListe->SetFocusedNode(node("B"));
    dialogs.perimetres = {pi_toutes};
    form->supprimerSansPerformanceClick();
    EXPECT_FALSE(node("B"));
    EXPECT_TRUE(node("A")) << "an entry with its time stays";
}

TEST_F(NatationElitePromoForm, DebugTextsPerCompetition)
{
    open(cs_NatationElite);
    choose();
    type("A", nc_Performance, "13000");
    form->exportJSON();
    const QStringList files = QDir(GetCommonAppDataDirectoryLogs() + "debug/").entryList(QDir::Files);
    // Exactly one file is expected, so the folder has to be empty beforehand. A failure prints the
    // names found and the messages shown.
    ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString() << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(files[0].contains("Elite")) << files[0].toStdString();
}

TEST_F(NatationElitePromoForm, ResultsPrintAsksItsScope)
{
    open(cs_NatationElite);
    choose();
    // Two dialogs follow each other, and the script answers them in that order: the print mode,
    // then the scope.
    ModalScript script({[](QWidget *w) { modalWindow<TFormModeImpression>(w)->btnAll->click(); },
                        [](QWidget *w) {
                            auto *f = modalWindow<TFormCurrentOrAll>(w);
                            ASSERT_TRUE(f);
                            EXPECT_EQ(f->LabelTitle->text(), "Impression des résultats");
                            // named as the pages of the team part are headed
                            EXPECT_EQ(f->rbtnCurrent->text(), "Individuels et Challenges par équipes");
                            EXPECT_EQ(f->rBtnPlus->text(), "UNIQUEMENT les Individuels");
                            EXPECT_EQ(f->rBtnAll->text(), "UNIQUEMENT les Challenges par équipes");
                            f->Button1->click();
                        }});
    form->prints(1);
    EXPECT_EQ(script.remaining(), 0);
    // cancelled: nothing printed, the button back
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible());
    // The button must be usable again even though the print stopped at the second dialog.
    EXPECT_TRUE(form->btnPrint->isEnabled());
}

// Two Benjamine girls each swim the 100 m breaststroke and the 100 m freestyle
// of one competition: once typed, each event shows its own times, places and
// points in a window opened afresh and in the results print.
TEST_F(NatationElitePromoForm, EachEventKeepsItsOwnTimesInTheWindowAndThePrint)
{
    // the entries' points come from the tables the sport registers
    registerNatationCotationsRules(sportHooks());
    // The data is built without open(), which makes a single event, because this test needs two
    // events in one competition.
    championnat(cs_NatationElite);
    elite = true;
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    const QString competition = QStringLiteral("Elite BF");
    // The times make the winner change with the event. In 100m Brasse, A's 13331 lies between
    // 11617 and 20694 and gets 2 points, B's 11500 gets 100. In 100m NL, A's 10000 is under 10390
    // and gets 100, B's 11791 gets 2. A time taken from the wrong event would upset places and
    // points.
    struct Epreuve {
        int id;
        QString nom;
        int limite100, limite2; // the Benjamines' shipped table: its 100 and 2 points rows
        int tempsA, tempsB;
    } epreuves[] = {
        {10, QStringLiteral("100m Brasse"), 11617, 20694, 13331, 11500},
        {11, QStringLiteral("100m NL"), 10390, 14650, 10000, 11791},
    };
    for (const Epreuve &ep : epreuves)
        epreuve(1, competition, ep.id, ep.nom);
    for (const char *n : {"A", "B"}) {
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("Léa"), GENRE_F);
        for (const Epreuve &ep : epreuves)
            inscrire(QLatin1String(n), 1, ep.id);
    }
    // A limit is inclusive: a time equal to limite100 still gets 100 points. Anything slower than
    // limite2 gets 1.
    const auto points = [](int temps, const Epreuve &ep) {
        return temps <= ep.limite100 ? 100 : temps <= ep.limite2 ? 2 : 1;
    };
    form = TFormBase::createForm<TFormNatationEliteInput>();
    // Both events are typed in the same window, so the first one's times must survive the switch
    // to the second.
    for (const Epreuve &ep : epreuves) {
        choose(1, competition, ep.id, ep.nom);
        type("A", nc_Performance, QString::number(ep.tempsA));
        type("B", nc_Performance, QString::number(ep.tempsB));
    }

    // a window opened afresh reads the store
    form = TFormBase::createForm<TFormNatationEliteInput>();
    struct Attendu {
        const char *numec;
        // Points into the epreuves array, and this address is what tells the events apart further
        // down. The loops therefore take each event by reference, not by copy.
        const Epreuve *ep;
        int temps, place, points;
    };
    QVector<Attendu> attendus;
    for (const Epreuve &ep : epreuves) {
        // The lower time is first; the two times of an event differ, so there is no tie to settle.
        const bool aDevant = ep.tempsA < ep.tempsB;
        attendus << Attendu{"A", &ep, ep.tempsA, aDevant ? 1 : 2, points(ep.tempsA, ep)}
                 << Attendu{"B", &ep, ep.tempsB, aDevant ? 2 : 1, points(ep.tempsB, ep)};
    }
    for (const Epreuve &ep : epreuves) {
        SCOPED_TRACE(ep.nom.toStdString());
        choose(1, competition, ep.id, ep.nom);
        for (const Attendu &a : attendus)
            if (a.ep == &ep) {
                // The cell holds the time as shown on screen, then a line break and the points.
                EXPECT_EQ(text(a.numec, nc_Performance), convertIntegerToDisplayChrono(a.temps, emc_Screen) +
                                                             QStringLiteral("\r\n") + QString::number(a.points) +
                                                             QStringLiteral(" pts"))
                    << a.numec;
                EXPECT_EQ(form->row(node(a.numec))->tour.place, a.place) << a.numec;
            }
    }

    // the results print, from the window's entries
    TRgNatationEliteResultats resultats;
    resultats.calculateResultats(*form->inscriptions(), nullptr);
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TDataModulePrintNatationElitePromo &p = DataModulePrintNatationElite();
    ASSERT_TRUE(p.prepareResultats(resultats, *form->inscriptions(), false, parametres, true, false));
    const QString texte = natationPdfTexte(p.report.preparedPages());
    // each event's section lists its swimmers in place order, each with its own time and points
    const QStringList sections = texte.split(QStringLiteral("Elite BF - "));
    for (const Epreuve &ep : epreuves) {
        SCOPED_TRACE(ep.nom.toStdString());
        QStringList lignes;
        // Splitting removed the "Elite BF - " heading, so a section starts with its event's name.
        // The line break after it makes sure that the whole name matches.
        for (const QString &section : sections)
            if (section.startsWith(ep.nom + QLatin1Char('\n')))
                lignes = section.split(QLatin1Char('\n'));
        QStringList lues, attendues;
        // The first name Léa, shared by both girls, marks the swimmers' lines. The spacing is
        // reduced to single blanks, as the layout of the page is not what is tested.
        for (const QString &ligne : std::as_const(lignes))
            if (ligne.contains(QStringLiteral(" Léa ")))
                lues << ligne.simplified();
        // Looping on the place first puts the expected lines in place order. For 100m Brasse this
        // gives NOMB first with 100 pts, then NOMA second with 2 pts.
        for (int place : {1, 2})
            for (const Attendu &a : attendus)
                if (a.ep == &ep && a.place == place)
                    attendues << QStringLiteral("%1. NOM%2 Léa ASA B %3 %4 pts")
                                     .arg(place)
                                     .arg(QLatin1String(a.numec), convertIntegerToDisplayChrono(a.temps, emc_Screen))
                                     .arg(a.points)
                                     .simplified();
        EXPECT_EQ(lues, attendues) << texte.toStdString();
    }
}

} // namespace
