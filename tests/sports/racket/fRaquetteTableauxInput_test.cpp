// The draw match window on the real store: the levels the draw accepts, a
// score typed in the frame, its winner carried into the next level, the
// undecided sides, and the three prints.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "support/SportKinds.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class RaquetteTableauxInputTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettesTableauInput> f;

    void TearDown() override
    {
        igFormRaquettesTableauInput = nullptr;
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // Four table-tennis players straight into a 4-place direct draw.
    void tableau()
    {
        raquette(cs_Raquette_TennisTable);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        for (int s = 1; s <= 4; ++s)
            joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
    }
    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquettesTableauInput>();
        igFormRaquettesTableauInput = f.get();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    QAction *niveau(int n)
    {
        for (QAction *a : std::as_const(f->mnuNiveaux))
            if (a->data().toInt() == n)
                return a;
        return nullptr;
    }
    // The popup of the "Tour" button, opened as a click opens it, its visible captions read
    // and the item of that level clicked.
    QStringList cliquerTour(int n)
    {
        QStringList captions;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            timer.stop();
            for (QAction *a : menu->actions())
                if (a->isVisible())
                    captions << a->text();
            QAction *a = niveau(n);
            if (a && a->isVisible())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            else
                menu->close();
        });
        timer.start(5);
        f->btnNiveaux->showMenu();
        return captions;
    }
    void montrer(int row)
    {
        PVirtualNode n = ligne(f->vstListe, row);
        f->vstListe->SetFocusedNode(n);
        f->AdaptFrameData(n);
    }
};

TEST_F(RaquetteTableauxInputTest, LevelsScoresAndWinnersCarriedForward)
{
    tableau();
    ouvrir();
    QStringList visibles;
    for (QAction *a : std::as_const(f->mnuNiveaux))
        if (a->isVisible())
            visibles << a->text();
    ASSERT_EQ(visibles.size(), 2) << visibles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(visibles.at(0).startsWith(QStringLiteral("N0-")));
    EXPECT_TRUE(visibles.at(1).startsWith(QStringLiteral("N1-")));
    // the last level of the menu opens: its sides wait for the semi-finals
    EXPECT_EQ(f->niveau, 1);
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P1).startsWith(QStringLiteral("NOMJ1 Prénom")));
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P2).startsWith(QStringLiteral("NOMJ4 Prénom")));

    // the event's rule above the matches
    EXPECT_EQ(f->lblRegle->text(), QStringLiteral("Règle des matchs : 2 sets gagnants, sets de 11 points"));
    // the underdog takes match 1 in two sets; after the first, the row's hint says why it is not won yet
    const auto hint = [this] { return f->vstListe->OnGetHint(f->vstListe, ligne(f->vstListe, 0), COL_MATCH_P1); };
    montrer(0);
    EXPECT_FALSE(f->PanelPerformances->isHidden());
    TVirtualStringTree *sets = f->framePerformancesSets->vstListe;
    ASSERT_EQ(sets->RootNodeCount(), 3);
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P1, QStringLiteral("5")));
        ASSERT_TRUE(taper(sets, r, COL_RAQUETTE_PERF_P2, QStringLiteral("11")));
        EXPECT_EQ(hint().startsWith(QStringLiteral("Ce match n'a pas encore de vainqueur : 1 set à 0, et il en faut 2 "
                                                   "pour le gagner (règle de l'épreuve : 2 sets gagnants, sets de 11 "
                                                   "points).")),
                  r == 0)
            << hint().toStdString();
    }
    EXPECT_EQ(hint(), QString());
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_VICTOIRE_P2), QStringLiteral("1"));

    // leaving the level carries him into the final; the other side is not decided
    f->tourClick(niveau(0));
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    // the final takes the winner, the match for third place the loser
    QStringList cotes;
    for (int row = 0; row < 2; ++row)
        cotes << cell(f->vstListe, row, COL_MATCH_P1).section(QLatin1Char('\r'), 0, 0)
              << cell(f->vstListe, row, COL_MATCH_P2).section(QLatin1Char('\r'), 0, 0);
    EXPECT_EQ(cotes.count(QStringLiteral("NOMJ4 Prénom")), 1) << cotes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cotes.count(QStringLiteral("NOMJ1 Prénom")), 1);
    EXPECT_EQ(cotes.count(QStringLiteral("Match précédent non joué")), 2);
    // a side not decided yet: nothing to type
    for (int row = 0; row < 2; ++row) {
        montrer(row);
        EXPECT_TRUE(f->PanelPerformances->isHidden()) << row;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The case on a 16-place draw: a semi-final typed the other way after the final was played. The question
// comes at the first cell that changes who goes on; "Non" leaves the score shown and stored as it was; "Oui"
// clears the final and the match for third place, which wait for their new pairs. Once they are played, the
// printed ranking and the upload follow the results: nobody is placed above a player who beat them.
TEST_F(RaquetteTableauxInputTest, ACorrectedSemiFinalAsksAndTheRankingFollowsWhatWasPlayed)
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    tableauJoue(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16);
    ouvrir();
    f->tourClick(niveau(1));
    // the semi-final J01 - J04 (match 17), won 11-9 11-9 by J01
    ASSERT_EQ(cell(f->vstListe, 0, COL_MATCH_NUMERO).section(QLatin1Char('\r'), 0, 0), QStringLiteral("M17"));
    montrer(0);
    TVirtualStringTree *sets = f->framePerformancesSets->vstListe;
    const QStringList avant = iAccessDB->getQueryList(
        QStringLiteral("SELECT NUMEC_ELEVE || TYPE_RESULTAT || VALEUR_RESULTAT FROM RESULTATS ORDER BY 1"));
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    EXPECT_TRUE(taper(sets, 0, COL_RAQUETTE_PERF_P2, QStringLiteral("13")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(
        QStringLiteral("  M25 (Finale et classt.) : NOMJ01 Prénom - NOMJ02 Prénom\r\n"
                       "  M26 (Finale et classt.) : NOMJ04 Prénom - NOMJ03 Prénom\r\n")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(cell(sets, 0, COL_RAQUETTE_PERF_P2), QStringLiteral("9"));
    EXPECT_EQ(iAccessDB->getQueryList(
                  QStringLiteral("SELECT NUMEC_ELEVE || TYPE_RESULTAT || VALEUR_RESULTAT FROM RESULTATS ORDER BY 1")),
              avant);

    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    for (int set = 0; set < 2; ++set)
        ASSERT_TRUE(taper(sets, set, COL_RAQUETTE_PERF_P2, QStringLiteral("13")));
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_VICTOIRE_P2), QStringLiteral("1"));

    // the final and third place wait for their new pairs, on the screen and on the printed draw
    f->tourClick(niveau(0));
    const auto cotes = [this](int row) {
        return cell(f->vstListe, row, COL_MATCH_P1).section(QLatin1Char('\r'), 0, 0) + QStringLiteral(" / ") +
               cell(f->vstListe, row, COL_MATCH_P2).section(QLatin1Char('\r'), 0, 0);
    };
    EXPECT_EQ(cotes(0), QStringLiteral("NOMJ04 Prénom / NOMJ02 Prénom"));
    EXPECT_EQ(cotes(1), QStringLiteral("NOMJ01 Prénom / NOMJ03 Prénom"));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(cell(f->vstListe, row, COL_MATCH_VICTOIRE_P1), QStringLiteral("0"));
        EXPECT_EQ(cell(f->vstListe, row, COL_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    }
    // the final ranking waits for the final and third place, which the print names
    f->MnuClassementFinalClick();
    EXPECT_EQ(
        dialogs.messages.last(),
        QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\nPas encore de classement final "
                       "pour cette journée : 2 matchs du tableau restent à jouer :\r\n  M25 (Finale et classt.) : "
                       "NOMJ04 Prénom - NOMJ02 Prénom\r\n  M26 (Finale et classt.) : NOMJ01 Prénom - NOMJ03 "
                       "Prénom"));

    // played: J02 beats J04, J01 beats J03, 11-9 twice
    dialogs.messages.clear();
    for (const auto &[row, gagnant] : {std::pair{0, 2}, {1, 1}}) {
        montrer(row);
        for (int set = 0; set < 2; ++set) {
            ASSERT_TRUE(
                taper(sets, set, COL_RAQUETTE_PERF_P1, gagnant == 1 ? QStringLiteral("11") : QStringLiteral("9")));
            ASSERT_TRUE(
                taper(sets, set, COL_RAQUETTE_PERF_P2, gagnant == 2 ? QStringLiteral("11") : QStringLiteral("9")));
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    f->MnuClassementFinalClick();
    ASSERT_TRUE(f->dmPrint);
    const QString texte = pdfText(*f->dmPrint, QStringLiteral("classement"));
    QStringList places;
    static const QRegularExpression nom(QStringLiteral("NOM(J\\d\\d) Prénom"));
    for (auto it = nom.globalMatch(texte); it.hasNext();)
        places << it.next().captured(1);
    // the final, third place, then the seeds as their matches went
    QStringList attendu{QStringLiteral("J02"), QStringLiteral("J04"), QStringLiteral("J01"), QStringLiteral("J03")};
    for (int s = 5; s <= 16; ++s)
        attendu << QStringLiteral("J%1").arg(s, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(places, attendu) << texte.toStdString();
    // every match the store holds for both of its sides: its winner printed above its loser
    QHash<int, QHash<QString, recInscriptionRaquetteMatch>> matchs;
    for (const QString &row : iAccessDB->getQueryList(
             QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT BETWEEN ? "
                            "AND ?"),
             {SqlInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN), SqlInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX)})) {
        recInscriptionRaquetteMatch m;
        raquette_initRaquettesNumeroEtPointsParSets(m, 0, row.section(QLatin1Char('='), 1), false);
        matchs[m.numero % 1000].insert(row.section(QLatin1Char('='), 0, 0), m);
    }
    int comptes = 0;
    for (const auto &cotesMatch : std::as_const(matchs)) {
        ASSERT_EQ(cotesMatch.size(), 2);
        const QString a = cotesMatch.keys().at(0), b = cotesMatch.keys().at(1);
        int pa = 0, pb = 0;
        for (int s = 1; s <= 3; ++s) {
            pa += cotesMatch.value(a).sets.at(s).points > cotesMatch.value(b).sets.at(s).points ? 1 : 0;
            pb += cotesMatch.value(b).sets.at(s).points > cotesMatch.value(a).sets.at(s).points ? 1 : 0;
        }
        const QString gagnant = pa > pb ? a : b, perdant = pa > pb ? b : a;
        EXPECT_LT(places.indexOf(gagnant), places.indexOf(perdant))
            << gagnant.toStdString() << " " << perdant.toStdString();
        ++comptes;
    }
    EXPECT_EQ(comptes, 32);
    // the upload ranks alike
    QString equipe, individuel;
    prepareResultatsRaquettes(*f->iInscriptionsRaquettes, COMPETITION, EPREUVE, equipe, individuel);
    const QJsonArray envoi = QJsonDocument::fromJson(individuel.toUtf8()).array();
    ASSERT_EQ(envoi.size(), 16);
    for (const QJsonValue &v : envoi) {
        const QJsonObject o = v.toObject();
        const QString rang =
            o.value(QStringLiteral("competitions")).toArray().at(0).toObject().value(QStringLiteral("rang")).toString();
        EXPECT_EQ(rang.toInt(), places.indexOf(o.value(QStringLiteral("numec")).toString()) + 1)
            << o.value(QStringLiteral("numec")).toString().toStdString();
    }
}

TEST_F(RaquetteTableauxInputTest, TheTourPopupShowsTheDrawsLevelsAndOpensTheOneClicked)
{
    tableau();
    ouvrir();
    ASSERT_EQ(f->niveau, 1);
    const QStringList captions = cliquerTour(0);
    ASSERT_EQ(captions.size(), 2) << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(captions.at(0).startsWith(QStringLiteral("N0-")));
    EXPECT_TRUE(captions.at(1).startsWith(QStringLiteral("N1-")));
    EXPECT_EQ(f->niveau, 0);
    EXPECT_EQ(f->btnNiveaux->text(), captions.at(0));
    // the final and the match for third place, their sides not decided yet
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    EXPECT_EQ(cell(f->vstListe, 0, COL_MATCH_P1).section(QLatin1Char('\r'), 0, 0),
              QStringLiteral("Match précédent non joué"));

    // back to the semi-finals the same way
    cliquerTour(1);
    EXPECT_EQ(f->niveau, 1);
    EXPECT_TRUE(cell(f->vstListe, 0, COL_MATCH_P1).startsWith(QStringLiteral("NOMJ1 Prénom")));
}

TEST_F(RaquetteTableauxInputTest, ThePrintsReachTheirReportsAndAnUnprintableDrawSaysSo)
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    tableau();
    ouvrir();
    EXPECT_EQ(f->MnuPrintTableaux->text(), QStringLiteral("Imprimer le tableau..."));
    const struct {
        std::function<void()> imprimer;
        QString fichier;
        QString texte;
    } prints[] = {
        {[this] { f->Button1->click(); }, QStringLiteral("raquettes_tableau_direct_4p.fr3"), QStringLiteral("NOMJ4")},
        {[this] { f->MnuPrintFeuilleMatchClick(); }, QStringLiteral("raquettes_poules_feuilles_matchs_tt.fr3"),
         QStringLiteral("NOMJ4")},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.fichier.toStdString());
        f->dmPrint.reset();
        p.imprimer();
        ASSERT_TRUE(f->dmPrint);
        EXPECT_TRUE(f->dmPrint->sReportFile.endsWith(p.fichier));
        EXPECT_TRUE(pdfText(*f->dmPrint, QStringLiteral("tableau")).contains(p.texte));
    }
    // the final ranking of a draw not played yet: nothing printed, the matches that remain said
    f->dmPrint.reset();
    f->MnuClassementFinalClick();
    EXPECT_FALSE(f->dmPrint);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\nPas encore de "
                                         "classement final pour cette journée : 4 matchs du tableau restent à jouer :"
                                         "\r\n  M1 (½ finale) : NOMJ1 Prénom - NOMJ4 Prénom\r\n  M2 (½ finale) : "
                                         "NOMJ2 Prénom - NOMJ3 Prénom\r\n  M3 (finale et 3e place) : perdant du M1 - "
                                         "perdant du M2\r\n  M4 (finale et 3e place) : vainqueur du M1 - vainqueur "
                                         "du M2")});
    dialogs.messages.clear();

    // a 64-place double-elimination draw has no print
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    ouvrir();
    f->MnuPrintTableauxClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Ce tableau ne peut pas être imprimé : il n'existe pas de tableau double "
                                         "élimination de 64 participants (taille à changer dans « Configuration "
                                         "championnat... »).")});
}

} // namespace
