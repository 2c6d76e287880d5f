// A badminton day run from the main window on the demo's singles played to
// the end: its pools distributed and played, the pre-round computed and
// played, the draw placed and played level by level, the final ranking, then
// the results sent to the stand-in platform over HTTPS.

#include "RaquettesWindowsFixture.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uPlatformClient.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/racket/fRaquetteActions.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "sports/racket/uSportRaquettes.h"
#include "support/ChampionnatTest.h"
#include "support/MainWindowShell.h"
#include "support/ModalScript.h"
#include "support/OfflineClient.h"
#include "support/SportsLectures.h"
#include "support/StandIn.h"
#include "ui/fMain.h"
#include "ui/fSelectCompetition.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Plays the day as a user would: the menu action opens a modal hub, and a ModalScript runs its
// steps in turn, each in the window that is modal at that moment, going from the hub to a day
// window and back. The fixture prepares what those windows need beforehand: demo database, sport
// registries, chosen championship, queued choices and gStandIn as web service. Each stage reads
// what the previous one stored, so the steps can't be reordered. They leave their counts in locals
// that are checked once the hub has closed, and the sending is then checked against the requests
// gStandIn recorded.
constexpr int kCompetition = 1173;
constexpr int kEpreuve = 40;

// The first two sets to the first side: every match goes to p1.
void jouerMatch(TFrameRaquettePerformances &frame)
{
    // Rows 0 and 1 of the frame's list are the first two sets, so a match ends 21-12, 21-12. A
    // failed assertion leaves this helper alone: jouerListe goes on and still counts the match,
    // though the test is marked failed.
    for (int set = 0; set < 2; ++set) {
        ASSERT_TRUE(taper(frame.vstListe, set, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
        ASSERT_TRUE(taper(frame.vstListe, set, COL_RAQUETTE_PERF_P2, QStringLiteral("12")));
    }
}

// Every match of a list whose both sides are known is played; how many were.
template <class F> int jouerListe(F &f)
{
    int joues = 0;
    for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n)) {
        // One frame serves the whole list, so it has to be loaded with the node's match before its
        // panel is tested or a score typed; otherwise the scores would go to the match loaded
        // before.
        f.vstListe->SetFocusedNode(n);
        f.AdaptFrameData(n);
        // isHidden tells the panel's own state. isVisible would also depend on its parents and
        // could skip playable matches.
        if (f.PanelPerformances->isHidden())
            continue;
        jouerMatch(*f.framePerformancesSets);
        ++joues;
    }
    return joues;
}

class RaquettesMainWindowTest : public TChampionnatTest {
protected:
    static void SetUpTestSuite()
    {
        testDataFolder();
        gStandIn = std::make_unique<TStandIn>();
    }
    static void TearDownTestSuite()
    {
        // The dot empties the smart pointer and destroys the object; the arrow used in SetUp calls
        // the object's own reset and keeps it for the next test.
        gStandIn.reset();
        TStandIn::forgetWebService();
    }
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        // The global setters receive the addresses of two fixture members, which is why TearDown
        // puts null back before the fixture is destroyed.
        setSetupServices(&services);
        setPlatformClient(&client);
        shell = std::make_unique<TMainWindowShell>(); // it forgets the current championship
        rDemoOptions options;
        // The draw option has to be set before the database is built from these options; the
        // championship selected further down is the one with a draw.
        demoOptions<rRaquettesDemoOptions>(options).tableau = true;
        buildDemoDatabase(options);
        igUtilisateur.loadSportIds();
        TSportRegistration r{sportDispatch(), shellWindows(), sportHooks(), exportResultatsBuilders()};
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerResultatsUploads(sportDispatch());
        registerSportRaquettes(r);
        // Comes after the shell, whose construction would undo the selection, and after the
        // database that holds this championship.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU,
                                                                demoDatabase().structureNumec));
        gStandIn->reset();
        gStandIn->useAsWebService();
        igUtilisateur.data.numec = QStringLiteral("U1");
        igUtilisateur.data.email = QStringLiteral("coord@exemple.fr");
        igUtilisateur.data.password = QStringLiteral("secret");
    }
    void TearDown() override
    {
        // Both are destroyed by hand because the fixture's destructor runs after TearDown: the
        // windows would then outlive the registries cleared below and the base class's own
        // cleanup.
        main.reset();
        shell.reset();
        TStandIn::forgetWebService();
        sportDispatch().clear();
        sportHooks().clear();
        exportResultatsBuilders().clear();
        setPlatformClient(nullptr);
        setSetupServices(nullptr);
        TChampionnatTest::TearDown();
    }
    // Each step of the hub opens the next window: a click that returns once it has closed.
    static ModalScript::Step ouvrir(QPushButton *TFormRaquetteActions::*bouton)
    {
        return [bouton](QWidget *w) {
            auto *hub = modalWindow<TFormRaquetteActions>(w);
            ASSERT_TRUE(hub);
            // The click is posted, not made here: it enters the next window's modal loop, and a
            // direct call would keep this step from ending before that window closed. With the
            // button as receiver, nothing fires if it has been destroyed meanwhile.
            QTimer::singleShot(0, hub->*bouton, &QPushButton::click);
        };
    }
    // A window of the day: the demo's competition and event chosen, then what the test does there.
    template <class F> ModalScript::Step dans(std::function<void(F &)> faire, bool bFermer = true)
    {
        return [this, faire, bFermer](QWidget *w) {
            auto *f = modalWindow<F>(w);
            ASSERT_TRUE(f);
            // The pool window is visited twice by the script. On the second visit the competition
            // is already chosen, and queueing the pair again would leave the distribution just
            // made to be loaded anew.
            if (f->selectIdentifiants.competition.id != kCompetition) {
                services.competitions << paireRaquettes(kCompetition, kEpreuve);
                f->btnCompetitionsClick();
            }
            faire(*f);
            // Closing the window hands control back to the hub, where the next ouvrir step expects
            // to be. A step that passes false leaves its window open for a later step.
            if (bFermer)
                f->setModalResult(mrCancel);
        };
    }
    QStringList envoyes(const QString &champ) const
    {
        // Values come in the order of the requests, and a request without the field adds nothing,
        // so the list's size tells how many times the field was sent.
        QStringList out;
        for (const QJsonValue r : gStandIn->requests())
            for (const auto &f : wsFields(r))
                if (f.first == champ)
                    out << f.second;
        return out;
    }

    static inline std::unique_ptr<TStandIn> gStandIn;
    TScriptedSetupServices services;
    TOfflineClient client;
    std::unique_ptr<TMainWindowShell> shell;
    std::unique_ptr<TFormMain> main;
};

TEST_F(RaquettesMainWindowTest, PoolsPreRoundDrawRankingAndUpload)
{
    main = TFormBase::createForm<TFormMain>();
    auto *saisie = main->findChild<QAction *>(QStringLiteral("MnuSaisieDesResultats"));
    auto *envoi = main->findChild<QAction *>(QStringLiteral("MnuEnvoyerLesResultats"));
    ASSERT_TRUE(saisie && envoi);

    // The steps fill these by reference while the menu action runs. Starting from zero or empty, a
    // step that is never reached shows up as a wrong count below.
    int repartis = 0, matchsPoules = 0, preTour = 0, matchsPreTour = 0, places = 0;
    QList<int> matchsNiveaux;
    QString vainqueur, premier;
    // This click is posted and the window left open because the distribution first asks for its
    // scope, which the perimetre step answers. The result can be read only on the next visit.
    const auto pouleDispatch = dans<TFormRaquettePoulesDispatch>(
        [](TFormRaquettePoulesDispatch &f) { QTimer::singleShot(0, f.btnDispatche, &QPushButton::click); }, false);
    const auto pouleDispatchVu = dans<TFormRaquettePoulesDispatch>([&](TFormRaquettePoulesDispatch &f) {
        // The loop ends at the first row number without a row. A player left out shows the "Aucune
        // poule" text, so the count is of those who received a pool.
        for (int row = 0; ligne(f.vstListe, row); ++row)
            repartis += cell(f.vstListe, row, COL_POULE_NUMERO) != QStringLiteral("Aucune\r\npoule") ? 1 : 0;
    });
    const auto poules =
        dans<TFormRaquettePouleInput>([&](TFormRaquettePouleInput &f) { matchsPoules = jouerListe(f); });
    const auto preTourDispatch = dans<TFormRaquettesPreTourDispatch>([&](TFormRaquettesPreTourDispatch &f) {
        // Clicked directly, unlike the pool distribution: no step of the script stands between
        // this click and the reading of the rows.
        f.btnCalcul->click();
        preTour = int(f.vstListe->RootNodeCount());
    });
    const auto preTourMatchs =
        dans<TFormRaquettesPreTourInput>([&](TFormRaquettesPreTourInput &f) { matchsPreTour = jouerListe(f); });
    const auto tableauDispatch = dans<TFormRaquetteTableauxDispatch>([&](TFormRaquetteTableauxDispatch &f) {
        f.btnDispatche->click();
        // the draw's positions, each held once
        QSet<QString> positions;
        // Read from the store, not from the screen. Text that isn't a number becomes 0 and is
        // dropped, and a position held twice counts once, so 16 is reached only if every position
        // from 1 to 16 is there.
        for (const QString &v :
             iAccessDB->getQueryList(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? "
                                                    "AND TYPE_RESULTAT = ?"),
                                     {SqlInt(kCompetition), SqlInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE)}))
            if (v.toInt() >= 1 && v.toInt() <= 16)
                positions.insert(v);
        places = int(positions.size());
    });
    const auto tableau = dans<TFormRaquettesTableauInput>([&](TFormRaquettesTableauInput &f) {
        // from the first round (the level shown) to the final, each level left carrying its winners
        for (int niveau = f.niveau; niveau >= 0; --niveau) {
            for (QAction *a : std::as_const(f.mnuNiveaux))
                if (a->data().toInt() == niveau)
                    f.tourClick(a);
            matchsNiveaux << jouerListe(f);
        }
        TInscriptionsExpertJournee *journee = nullptr;
        // The list still shows level 0 here, and the draw's definition gives the number that tells
        // the final from the other matches of that level.
        const int finale = f.currentJourneeManager(journee)->tableaux->definition().finale;
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n)) {
            const auto *row = TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(n);
            // jouerMatch gives each match to the first side, so p1 of the final is its winner.
            if (row->match == finale)
                vainqueur = row->participants.p1.identifiant;
        }
    });
    const auto classement = dans<TFormRaquettesTableauClassement>([&](TFormRaquettesTableauClassement &f) {
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n)) {
            const auto *row = TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(n);
            if (row->classement.calcule == 1)
                premier = row->participant.numec;
        }
    });
    {
        ModalScript script({
            ouvrir(&TFormRaquetteActions::btnPouleAffectations),
            pouleDispatch,
            perimetre(true),
            pouleDispatchVu,
            ouvrir(&TFormRaquetteActions::btnPouleRencontres),
            poules,
            ouvrir(&TFormRaquetteActions::btnPreTourRepartition),
            preTourDispatch,
            ouvrir(&TFormRaquetteActions::btnPreTour),
            preTourMatchs,
            ouvrir(&TFormRaquetteActions::Button1),
            tableauDispatch,
            ouvrir(&TFormRaquetteActions::Button2),
            tableau,
            ouvrir(&TFormRaquetteActions::Button3),
            classement,
            [](QWidget *w) {
                // Closing the hub ends the outermost modal loop and lets the menu action return.
                if (auto *hub = modalWindow<TFormRaquetteActions>(w))
                    hub->btnClose->click();
            },
        });
        // the round robin and the pre-round matches are offered when their windows open
        dialogs.answers << mrYes << mrYes;
        // Returns only after the hub has closed, so the script and both answers have to be in
        // place before it.
        saisie->trigger();
        EXPECT_EQ(script.remaining(), 0) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(
        dialogs.messages,
        (QStringList{QStringLiteral("Générer les rencontres pour la compétition/épreuve/journée ?"),
                     QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?")}));
    // 24 players in six pools of 4: 36 matches; 18 go on for 16 places, the last four of them in two
    // pre-round matches
    EXPECT_EQ(repartis, 24);
    // A pool of four plays 4 × 3 / 2 = 6 matches, and six pools make 36.
    EXPECT_EQ(matchsPoules, 36);
    EXPECT_EQ(preTour, 18);
    // Fourteen players go straight into the draw and the two winners bring it to 16.
    EXPECT_EQ(matchsPreTour, 2);
    EXPECT_EQ(places, 16);
    // every place is played for: eight matches a level
    EXPECT_EQ(matchsNiveaux, (QList<int>{8, 8, 8, 8}));
    // Without this check, two empty identifiers would pass as equal on the next line.
    ASSERT_FALSE(vainqueur.isEmpty());
    EXPECT_EQ(premier, vainqueur);
    // Both windows have closed, so their global pointers must be null again, not left on destroyed
    // objects.
    EXPECT_EQ(igFormRaquettesTableauInput, nullptr);
    EXPECT_EQ(igFormRaquettesPoulesMatchs, nullptr);

    // the results of the competition sent
    dialogs.messages.clear();
    // Answers the question asked before sending, which becomes message 0; the closing report is
    // message 1.
    dialogs.answers << mrYes;
    {
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormSelectCompetition>(w);
            ASSERT_TRUE(f);
            for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
                if (TVirtualStringTree::GetNodeData<rSelectCompetition>(n)->identifiant == kCompetition)
                    f->vstListe->SetFocusedNode(n);
            f->btnSelectionner->click();
        }});
        envoi->trigger();
        EXPECT_EQ(script.remaining(), 0);
    }
    // one closing message: the day sent, named with its ranking
    ASSERT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.messages.at(1).startsWith(QStringLiteral("Ces résultats ont été envoyés :\r\n- « ")))
        << dialogs.messages.at(1).toStdString();
    EXPECT_TRUE(dialogs.messages.at(1).contains(QStringLiteral(" : classement final de 24 participants.\r\nVérifiez "
                                                               "ensuite sur TESSOR")))
        << dialogs.messages.at(1).toStdString();
    EXPECT_FALSE(dialogs.messages.at(1).contains(QStringLiteral("n'ont pas été envoyés")));
    const QStringList individuels = envoyes(QStringLiteral("resultats_individuel"));
    ASSERT_EQ(individuels.size(), 1);
    const QJsonArray lignes = QJsonDocument::fromJson(individuels.at(0).toUtf8()).array();
    // The six players who stopped after the pools are ranked and sent too.
    EXPECT_EQ(lignes.size(), 24);
    // Stays false if the winner is absent. An empty competitions array or a rank sent as a number
    // also gives an empty string here, which differs from "1".
    bool champion = false;
    for (const QJsonValue l : lignes)
        if (l.toObject().value(QStringLiteral("numec")).toString() == vainqueur)
            champion = l.toObject()
                           .value(QStringLiteral("competitions"))
                           .toArray()
                           .at(0)
                           .toObject()
                           .value(QStringLiteral("rang"))
                           .toString() == QStringLiteral("1");
    EXPECT_TRUE(champion) << individuels.at(0).left(600).toStdString();
}

} // namespace
