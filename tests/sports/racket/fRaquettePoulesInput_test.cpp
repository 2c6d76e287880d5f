// The pool match window and its set-score frame on the real store: what a
// typed score stores for every entry of both sides, what is refused, the
// match progress, the generation offered and the prints.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/GridCheck.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"
#include "ui/uThemes.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class RaquettePouleInputTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettePouleInput> f;

    void TearDown() override
    {
        igFormRaquettesPoulesMatchs = nullptr;
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    // The window opened on the pair, as its caller keeps it while shown.
    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquettePouleInput>();
        igFormRaquettesPoulesMatchs = f.get();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    TFrameRaquettePerformances &frame() { return *f->framePerformancesSets; }
    // The row of that match, focused: the frame shows it.
    int montrer(int match)
    {
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row)
            if (TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n)->match == match) {
                f->vstListe->SetFocusedNode(n);
                f->AdaptFrameData(n);
                return row;
            }
        ADD_FAILURE() << "no match " << match;
        return -1;
    }
    bool saisir(int row, int column, const QString &text) { return taper(frame().vstListe, row, column, text); }
    QString perf(int row, int column) { return cell(frame().vstListe, row, column); }
    // The stored texts of that match, side 1 first.
    QStringList textesMatch(int match)
    {
        QStringList l;
        for (const QString &v : matchsStockes()) {
            const QString texte = v.section(QLatin1Char('='), 1);
            if (texte.section(QLatin1Char(':'), 0, 0).toInt() % 1000 == match && texte.contains(QLatin1Char(':')))
                l << texte;
        }
        l.sort();
        return l;
    }
};

TEST_F(RaquettePouleInputTest, AScoreTypedSetBySetIsStoredForBothSidesWithItsProgress)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 6);
    const int row = montrer(3);
    ASSERT_EQ(frame().vstListe->RootNodeCount(), 3);
    EXPECT_EQ(perf(1, COL_RAQUETTE_PERF_SET), QStringLiteral("P1-S2"));
    // the match list follows the typed score: in progress after a set, finished once
    // one side has won two of the three
    EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Non joué"));
    for (auto [r, p1, p2, avancement] : {std::tuple{0, "21", "15", "En cours"}, {1, "21", "18", "Terminé"}}) {
        ASSERT_TRUE(saisir(r, COL_RAQUETTE_PERF_P1, QLatin1String(p1)));
        ASSERT_TRUE(saisir(r, COL_RAQUETTE_PERF_P2, QLatin1String(p2)));
        EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QString::fromUtf8(avancement));
    }
    EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("1"));
    EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));

    // a double-click steps the progress: finished, not played, in progress, finished
    PVirtualNode n = ligne(f->vstListe, row);
    for (const char *attendu : {"Non joué", "En cours", "Terminé"}) {
        f->vstListe->OnNodeDblClick(f->vstListe, n, COL_POULE_MATCH_AVANCEMENT);
        EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QString::fromUtf8(attendu));
    }
    const QStringList textes = textesMatch(3);
    ASSERT_EQ(textes.size(), 2);
    EXPECT_EQ(textes.at(0), QStringLiteral("1003:21!-9999;21!-9999;-9999!-9999;:2"));
    EXPECT_EQ(textes.at(1), QStringLiteral("2003:15!-9999;18!-9999;-9999!-9999;:2"));

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    // a third set once the match is won is refused, naming the winner and the score: the store keeps two sets
    ASSERT_TRUE(saisir(2, COL_RAQUETTE_PERF_P1, QStringLiteral("5")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Ce match est déjà gagné par NOM")))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("(2 sets à 0) : le set 3 ne se saisit plus.")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(textes, textesMatch(3));
    EXPECT_EQ(perf(2, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
    dialogs.messages.clear();
    // a new window reads it all back
    ouvrir();
    const int relu = montrer(3);
    EXPECT_EQ(cell(f->vstListe, relu, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
    EXPECT_EQ(perf(1, COL_RAQUETTE_PERF_P2), QStringLiteral("18"));
    f->vstListe->OnNodeDblClick(f->vstListe, ligne(f->vstListe, relu), COL_POULE_MATCH_AVANCEMENT);
    EXPECT_EQ(cell(f->vstListe, relu, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Non joué"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Typed as a scorer does, 21 Tab 15 Return: Tab stores the 21 and opens the other
// side's cell, where the 15 goes; Return then opens the next set.
TEST_F(RaquettePouleInputTest, TabStoresTheSideAndOpensTheOtherSidesCell)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    ouvrir();
    const int row = montrer(3);
    TVirtualStringTree *sets = frame().vstListe;
    sets->OnNodeClick(sets, ligne(sets, 0), COL_RAQUETTE_PERF_P1);
    const auto boite = [sets]() -> QLineEdit * {
        for (QLineEdit *e : sets->viewport()->findChildren<QLineEdit *>())
            if (!e->isHidden())
                return e;
        return nullptr;
    };
    for (const auto &[texte, touche] : {std::pair{"21", Qt::Key_Tab}, {"15", Qt::Key_Return}}) {
        QLineEdit *box = boite();
        ASSERT_TRUE(box && sets->IsEditing()) << texte;
        QTest::keyClicks(box, QLatin1String(texte));
        QTest::keyClick(box, touche);
        QApplication::processEvents();
    }
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("21"));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("15"));
    EXPECT_TRUE(sets->IsEditing()) << "Return opens the next set";
    EXPECT_EQ(sets->EditingColumn(), int(COL_RAQUETTE_PERF_P1));
    sets->CancelEditNode();
    EXPECT_EQ(textesMatch(3), (QStringList{QStringLiteral("1003:21!-9999;-9999!-9999;-9999!-9999;:1"),
                                           QStringLiteral("2003:15!-9999;-9999!-9999;-9999!-9999;:1")}));
    EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(RaquettePouleInputTest, TheRowsFollowTheSetsOrEncountersOfTheEvent)
{
    const struct {
        eChampionnatSports kind;
        const char *cle;
        int indice;
        int lignes;
    } cases[] = {
        {cs_Raquette_Badminton, "RAQUETTE_NB_SETS_GAGNANTS", EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3, 5},
        {cs_Raquette_Badminton, "RAQUETTE_NB_SETS_GAGNANTS", EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_4, 7},
        {cs_Raquette_Badminton, "RAQUETTE_NB_SETS_GAGNANTS", 9, 0},
        {cs_Raquette_TennisTable_Equipe, "RAQUETTE_NB_RENCONTRES", EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_5, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lignes);
        TearDown();
        SetUp();
        const bool equipe = c.kind == cs_Raquette_TennisTable_Equipe;
        if (equipe)
            pouleDEquipes(c.kind);
        else
            pouleDeJoueurs(c.kind);
        parametre(QLatin1String(c.cle), c.indice);
        ouvrir();
        montrer(1);
        EXPECT_EQ(frame().vstListe->RootNodeCount(), c.lignes);
        EXPECT_EQ(frame().vstListe->ColumnText(COL_RAQUETTE_PERF_SET),
                  equipe ? QStringLiteral("Rencontre") : QStringLiteral("Set"));
        EXPECT_EQ(f->vstListe->ColumnText(COL_POULE_MATCH_P1),
                  equipe ? QStringLiteral("Équipe") : QStringLiteral("Joueur 1"));
    }
    // outside pools a row is named by its match
    recRaquettePerformance r;
    r.index = 1;
    r.match = 5;
    EXPECT_EQ(frame().cellText(r, COL_RAQUETTE_PERF_SET), QStringLiteral("M5-R1"));
}

TEST_F(RaquettePouleInputTest, ALetterStoresAStateAndAnythingElseIsRefused)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    ouvrir();
    montrer(1);
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P2, QStringLiteral("a")));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("ABD"));
    // an abandon ends the match
    EXPECT_EQ(textesMatch(1).at(1), QStringLiteral("2001:-9999!1;-9999!-9999;-9999!-9999;:2"));
    // the state is written dark red and bold
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    frame().vstListe->OnPaintText(frame().vstListe, painter, ligne(frame().vstListe, 0), COL_RAQUETTE_PERF_P2);
    EXPECT_EQ(painter.pen().color(), redDarkColor());
    EXPECT_TRUE(painter.font().bold());
    painter.end();

    const QStringList avant = matchsStockes();
    for (const auto &[saisie, pourquoi] : {std::pair{"x", "n'est ni des points ni A, F ou D"},
                                           {"-3", "est négatif"},
                                           {"100", "dépasse 99, le maximum admis"},
                                           {"2a", "n'est ni des points ni A, F ou D"},
                                           {"1.5", "n'est ni des points ni A, F ou D"}}) {
        SCOPED_TRACE(saisie);
        dialogs.messages.clear();
        ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QLatin1String(saisie)));
        EXPECT_EQ(dialogs.messages.value(0),
                  QStringLiteral("Valeur refusée : « %1 » %2. Tapez les points du set (0 à 99), A (abandon), F "
                                 "(forfait) ou D (disqualifié), ou rien pour effacer.")
                      .arg(QLatin1String(saisie), QString::fromUtf8(pourquoi)));
        EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("21"));
    }
    EXPECT_EQ(matchsStockes(), avant);
    // the abandon won the match: a set after it is refused, naming the winner and the side out
    dialogs.messages.clear();
    ASSERT_TRUE(saisir(1, COL_RAQUETTE_PERF_P1, QStringLiteral("F")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Ce match est déjà gagné par NOMP4 Prénom (NOMP2 Prénom : Abandon) : le set 2 ne se "
                             "saisit plus. Pour corriger le score, modifiez ou effacez d'abord un set déjà saisi."));
    EXPECT_EQ(perf(1, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
    EXPECT_EQ(matchsStockes(), avant);
    // "f" in capitals or not is a forfeit, in the set that decided; an empty cell clears the side
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("f")));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("FO"));
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QString()));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
}

// A set is stored only once it has a winner as the sport counts it: the first side typed, then the second; a
// refused second side leaves the store and the row as they were, the first side kept.
TEST_F(RaquettePouleInputTest, ASetIsStoredOnlyWithAWinnerAsTheSportCountsIt)
{
    const QString badminton = QStringLiteral("Au badminton, un set se gagne à 21 points avec deux points d'écart, à 30 "
                                             "points au plus (30-29).");
    const QString badminton15 =
        QStringLiteral("Au badminton, un set se gagne à 15 points avec deux points d'écart, à 24 "
                       "points au plus (24-23).");
    const QString tennis = QStringLiteral("Au tennis de table, un set se gagne à 11 points avec deux points d'écart "
                                          "(11-9, 12-10...).");
    const QString gagne = QStringLiteral("n'est pas le score d'un set gagné. ");
    const QString nul = QStringLiteral("ne donne pas de vainqueur au set. ");
    const struct {
        eChampionnatSports kind;
        int pointsParSet; // 0: the event's default
        const char *p1, *p2;
        QString raison; // empty: stored
        QString regle;
    } cases[] = {
        {cs_Raquette_Badminton, 0, "21", "19", {}, {}},
        {cs_Raquette_Badminton, 0, "21", "0", {}, {}},
        {cs_Raquette_Badminton, 0, "19", "21", {}, {}},
        {cs_Raquette_Badminton, 0, "23", "21", {}, {}},
        {cs_Raquette_Badminton, 0, "30", "28", {}, {}},
        {cs_Raquette_Badminton, 0, "29", "30", {}, {}},
        {cs_Raquette_Badminton, 0, "21", "21", nul, badminton},
        {cs_Raquette_Badminton, 0, "21", "20", gagne, badminton},
        {cs_Raquette_Badminton, 0, "20", "15", gagne, badminton},
        {cs_Raquette_Badminton, 0, "25", "20", gagne, badminton},
        {cs_Raquette_Badminton, 0, "31", "29", gagne, badminton},
        {cs_Raquette_Badminton, 0, "0", "0", nul, badminton},
        {cs_Raquette_Badminton, 15, "15", "13", {}, {}},
        {cs_Raquette_Badminton, 15, "24", "23", {}, {}},
        {cs_Raquette_Badminton, 15, "21", "15", gagne, badminton15},
        {cs_Raquette_TennisTable, 0, "11", "9", {}, {}},
        {cs_Raquette_TennisTable, 0, "12", "10", {}, {}},
        {cs_Raquette_TennisTable, 0, "8", "11", {}, {}},
        {cs_Raquette_TennisTable, 0, "15", "13", {}, {}},
        {cs_Raquette_TennisTable, 0, "11", "10", gagne, tennis},
        {cs_Raquette_TennisTable, 0, "21", "15", gagne, tennis},
        {cs_Raquette_TennisTable, 0, "10", "8", gagne, tennis},
        {cs_Raquette_TennisTable, 0, "11", "11", nul, tennis},
        {cs_Raquette_TennisTable, 21, "11", "9", {}, {}},
    };
    eChampionnatSports ouvert = cs_None;
    int pointsOuverts = -1;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.p1 + "-" + c.p2);
        if (c.kind != ouvert || c.pointsParSet != pointsOuverts) {
            TearDown();
            SetUp();
            pouleDeJoueurs(c.kind);
            if (c.pointsParSet > 0)
                parametre(QStringLiteral("RAQUETTE_NB_POINTS_SET"), c.pointsParSet);
            ouvrir();
            ouvert = c.kind;
            pointsOuverts = c.pointsParSet;
        }
        montrer(1);
        ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P2, QString()));
        ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QLatin1String(c.p1)));
        dialogs.messages.clear();
        ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P2, QLatin1String(c.p2)));
        const QStringList textes = textesMatch(1);
        ASSERT_EQ(textes.size(), 2);
        EXPECT_TRUE(textes.at(0).startsWith(QStringLiteral("1001:%1!-9999;").arg(QLatin1String(c.p1))));
        if (c.raison.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(textes.at(1).startsWith(QStringLiteral("2001:%1!-9999;").arg(QLatin1String(c.p2))));
            EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QLatin1String(c.p2));
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.first(),
                  QStringLiteral("Valeur refusée : %1 à %2 ").arg(QLatin1String(c.p1), QLatin1String(c.p2)) + c.raison +
                      c.regle +
                      QStringLiteral(" Tapez le score final, A (abandon), F (forfait) ou D (disqualifié) ; pour "
                                     "corriger un score déjà saisi, effacez d'abord celui de l'autre côté (ne rien "
                                     "taper)."));
        EXPECT_TRUE(textes.at(1).startsWith(QStringLiteral("2001:-9999!-9999;")));
        EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("-"));
        EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QLatin1String(c.p1));
    }

    // a team meeting needs a winner, whatever its score
    TearDown();
    SetUp();
    pouleDEquipes(cs_Raquette_TennisTable_Equipe);
    ouvrir();
    montrer(1);
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("40")));
    dialogs.messages.clear();
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P2, QStringLiteral("40")));
    EXPECT_TRUE(dialogs.messages.value(0).startsWith(
        QStringLiteral("Valeur refusée : 40 à 40 ne donne pas de vainqueur à la rencontre.")));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("-"));
    dialogs.messages.clear();
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P2, QStringLiteral("75")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("75"));
}

TEST_F(RaquettePouleInputTest, ATeamScoreLandsOnEveryMemberOfBothTeams)
{
    pouleDEquipes(cs_Raquette_Badminton_Equipe);
    parametre(QStringLiteral("RAQUETTE_NB_RENCONTRES"), EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1);
    ouvrir();
    montrer(1);
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("3")));
    const QStringList textes = textesMatch(1);
    ASSERT_EQ(textes.size(), 4);
    int cote1 = 0, cote2 = 0;
    for (const QString &t : textes) {
        // one side's points alone: the match is in progress
        cote1 += t == QLatin1String("1001:3!-9999;:1");
        cote2 += t == QLatin1String("2001:-9999!-9999;:1");
    }
    EXPECT_EQ(cote1, 2);
    EXPECT_EQ(cote2, 2);
}

TEST_F(RaquettePouleInputTest, ARefusedWriteLeavesEveryMemberAsItWas)
{
    pouleDEquipes(cs_Raquette_Badminton_Equipe);
    parametre(QStringLiteral("RAQUETTE_NB_RENCONTRES"), EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1);
    ouvrir();
    montrer(1);
    const QStringList avant = matchsStockes();
    // the store refuses the last member's text
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.VALEUR_RESULTAT STARTING WITH '2001:') THEN EXCEPTION E_REFUS; END"));
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("3")));
    EXPECT_EQ(matchsStockes(), avant);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur insertOrUpdateResultats :")));
    // nothing changed in memory either: the cell and a fresh showing agree
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
    montrer(1);
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
}

// The event's rule stands above the matches; a match whose typed sets each have a winner but that has none itself
// says why in its row's hint (a badminton event left in three winning sets, two teams a meeting each of two), and
// no other row has a hint: a match decided, half typed, or not played.
TEST_F(RaquettePouleInputTest, TheRuleStandsAboveTheMatchesAndAnUndecidedRowSaysWhy)
{
    const struct {
        eChampionnatSports kind;
        const char *cle;
        int valeur;
        const char *regle;
        QVector<std::pair<const char *, const char *>> sets;
        const char *pourquoi;
        QVector<std::tuple<int, int, const char *>> decide; // row, column, value
    } cas[] = {
        {cs_Raquette_Badminton,
         "RAQUETTE_NB_SETS_GAGNANTS",
         EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3,
         "3 sets gagnants, sets de 21 points",
         {{"21", "10"}, {"21", "12"}},
         "2 sets à 0, et il en faut 3",
         {{2, COL_RAQUETTE_PERF_P1, "21"}, {2, COL_RAQUETTE_PERF_P2, "10"}}},
        {cs_Raquette_TennisTable_Equipe,
         "RAQUETTE_NB_RENCONTRES",
         EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_2,
         "2 rencontres de 75 points",
         {{"75", "60"}, {"50", "75"}},
         "1 rencontre à 1, et il en faut 2",
         {{1, COL_RAQUETTE_PERF_P2, "40"}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.regle);
        TearDown();
        SetUp();
        if (c.kind == cs_Raquette_TennisTable_Equipe)
            pouleDEquipes(c.kind);
        else
            pouleDeJoueurs(c.kind);
        parametre(QLatin1String(c.cle), c.valeur);
        ouvrir();
        EXPECT_EQ(f->lblRegle->text(), QStringLiteral("Règle des matchs : ") + QString::fromUtf8(c.regle));
        const int row = montrer(1);
        const auto hint = [&](int r) { return f->vstListe->OnGetHint(f->vstListe, ligne(f->vstListe, r), 0); };
        EXPECT_EQ(hint(row), QString()) << "not played";
        ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QLatin1String(c.sets[0].first)));
        EXPECT_EQ(hint(row), QString()) << "a set typed on one side";
        for (int k = 0; k < int(c.sets.size()); ++k) {
            ASSERT_TRUE(saisir(k, COL_RAQUETTE_PERF_P1, QLatin1String(c.sets[k].first)));
            ASSERT_TRUE(saisir(k, COL_RAQUETTE_PERF_P2, QLatin1String(c.sets[k].second)));
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
        EXPECT_EQ(hint(row),
                  QStringLiteral("Ce match n'a pas encore de vainqueur : ") + QString::fromUtf8(c.pourquoi) +
                      QStringLiteral(" pour le gagner (règle de l'épreuve : ") + QString::fromUtf8(c.regle) +
                      QStringLiteral("). Saisissez %1, ou, si l'épreuve se joue autrement, changez sa "
                                     "règle dans « Configuration championnat... ».")
                          .arg(c.kind == cs_Raquette_TennisTable_Equipe ? QStringLiteral("les rencontres suivantes")
                                                                        : QStringLiteral("les sets suivants")));
        // decided: no hint any more
        for (const auto &[r, colonne, valeur] : c.decide)
            ASSERT_TRUE(saisir(r, colonne, QLatin1String(valeur)));
        EXPECT_EQ(cell(f->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
        EXPECT_EQ(hint(row), QString());
        for (int r = 0; ligne(f->vstListe, r); ++r)
            EXPECT_EQ(hint(r), QString()) << r;
    }
}

TEST_F(RaquettePouleInputTest, InDebugModeTheNamesFillOrEmptyTheMatch)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    const int row = montrer(1);
    const QStringList avant = matchsStockes();
    // the players' names are shown as typed, never as markup
    for (QLabel *label : {frame().lblG1, frame().lblG2})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    QTest::mouseClick(frame().lblG1, Qt::LeftButton);
    EXPECT_EQ(matchsStockes(), avant); // outside debug mode, nothing
    igSession.mode_debug = true;
    QTest::mouseClick(frame().lblG1, Qt::LeftButton);
    const QStringList textes = textesMatch(1);
    ASSERT_EQ(textes.size(), 2);
    EXPECT_TRUE(textes.at(0).endsWith(QStringLiteral(":2")));
    // every set is decided: one side has 21
    EXPECT_TRUE(textes.at(0).startsWith(QStringLiteral("1001:21!")) ||
                textes.at(1).startsWith(QStringLiteral("2001:21!")));
    // the window moved to the next match
    EXPECT_NE(f->vstListe->FocusedNode(), ligne(f->vstListe, row));
    montrer(1);
    QTest::mouseClick(frame().lblG2, Qt::LeftButton);
    // badminton's three set rows
    const QString vide = QStringLiteral("-9999!-9999;").repeated(3) + QStringLiteral(":0");
    EXPECT_EQ(textesMatch(1), (QStringList{QStringLiteral("1001:") + vide, QStringLiteral("2001:") + vide}));
}

// A pool score is refused once the day's draw holds what the pools made: the refusal names the stage that holds
// values and the window whose clearing opens the way again, and that clearing does. A day of pools alone ranks
// its pools again from every score: its final places lock nothing.
TEST_F(RaquettePouleInputTest, ARefusedScoreNamesTheStageAndTheCommandThatClearsIt)
{
    const QString refus = QStringLiteral("Les scores des poules de cette journée ne peuvent plus être modifiés");
    const struct {
        const char *nom;
        int mode;
        QVector<int> codes; // stored on P2
        QString pourquoi, fenetre;
    } cas[] = {
        {"positions",
         EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE},
         QStringLiteral("les entrées du tableau sont calculées"),
         QStringLiteral("Tableaux : Répartitions")},
        {"positions et matchs",
         EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION,
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11},
         QStringLiteral("les entrées du tableau sont calculées et des matchs du tableau sont saisis"),
         QStringLiteral("Tableaux : Répartitions")},
        {"classement final",
         EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE},
         QStringLiteral("le classement final du tableau est modifié à la main"),
         QStringLiteral("Tableaux : Classement")},
        {"poules seules",
         EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT,
         {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL},
         QString(),
         QString()},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        pouleDeJoueurs(cs_Raquette_Badminton);
        parametre(QStringLiteral("RAQUETTE_MODE"), c.mode);
        for (int code : c.codes)
            resultat(QStringLiteral("P2"), COMPETITION, EPREUVE, code, 1);
        ouvrir();
        montrer(1);
        dialogs.messages.clear();
        if (c.fenetre.isEmpty()) {
            EXPECT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(textesMatch(1).value(0).section(QLatin1Char(':'), 1, 1).section(QLatin1Char('!'), 0, 0),
                      QStringLiteral("21"));
            continue;
        }
        EXPECT_FALSE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
        EXPECT_EQ(dialogs.messages, QStringList{refusRaquettes(refus, c.pourquoi, c.fenetre)});
    }

    // the window named clears the way, for that day
    TearDown();
    SetUp();
    pouleDeJoueurs(cs_Raquette_Badminton);
    resultat(QStringLiteral("P2"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, 1);
    auto tableaux = TFormBase::createForm<TFormRaquetteTableauxDispatch>();
    services.competitions << paire();
    tableaux->btnCompetitionsClick();
    dialogs.answers << mrYes;
    tableaux->btnCleanResultatsClick();
    ouvrir();
    montrer(1);
    dialogs.messages.clear();
    EXPECT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(RaquettePouleInputTest, PoolsWithoutMatchesOfferTheirGeneration)
{
    for (int reponse : {mrNo, mrYes}) {
        SCOPED_TRACE(reponse);
        TearDown();
        SetUp();
        raquette(cs_Raquette_Badminton, 4);
        for (int i = 1; i <= 4; ++i)
            joueur(QStringLiteral("P%1").arg(i), QString(), 10 - i);
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        dialogs.messages.clear();
        dialogs.answers = {reponse};
        ouvrir();
        EXPECT_EQ(dialogs.messages.value(0),
                  QStringLiteral("Générer les rencontres pour la compétition/épreuve/journée ?"));
        EXPECT_EQ(f->vstListe->RootNodeCount(), reponse == mrYes ? 6 : 0);
        EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(RaquettePouleInputTest, ASideWithoutEntryStopsTheFill)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    // the second side of match 3 lost its slot
    iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS WHERE VALEUR_RESULTAT STARTING WITH ?"),
                       {SqlStr(QStringLiteral("2003"))});
    ouvrir();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Message d'erreur : , 1/3"))
        << dialogs.messages.join(QLatin1Char('|')).toStdString();
    // the rows before it stay, match 3 is not among them
    EXPECT_LT(f->vstListe->RootNodeCount(), 6);
    for (int row = 0; row < f->vstListe->RootNodeCount(); ++row)
        EXPECT_NE(cell(f->vstListe, row, COL_POULE_MATCH_ORDRE), QStringLiteral("3"));
}

TEST_F(RaquettePouleInputTest, GeneratingForAllSkipsADayWithResults)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    montrer(1);
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
    const QStringList avant = matchsStockes();
    dialogs.answers << mrYes;
    {
        ModalScript script({perimetre(false)});
        f->btnDispatcheClick();
    }
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Attention, si des résultats sont déjà saisis, cette action supprimera les données !"));
    EXPECT_EQ(matchsStockes(), avant);
    EXPECT_TRUE(f->iInscriptionsRaquettes->feedbacks.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Rencontres non régénérées")));

    // the current competition alone is generated again: the score goes
    dialogs.answers << mrYes;
    {
        ModalScript script({perimetre(true)});
        f->btnDispatcheClick();
    }
    EXPECT_NE(matchsStockes(), avant);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 6);
}

TEST_F(RaquettePouleInputTest, ThePrintsReachTheirReports)
{
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    const struct {
        std::function<void()> imprimer;
        QList<ModalScript::Step> etapes;
        QString fichier;
    } cases[] = {
        {[this] { f->MnuPrintPoulesClick(); }, {perimetre(true)}, RAQUETTES_POULES_FILENAME},
        {[this] { f->mnuPrintPoulesMatchsClick(); }, {perimetre(true)}, RAQUETTES_POULES_MATCHS_FILENAME},
        {[this] { f->MnuPrintEcheancierClick(); },
         {perimetre(true), perimetre(false)},
         RAQUETTES_POULES_ECHEANCIER_FILENAME},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fichier.toStdString());
        f->dmPrint.reset();
        ModalScript script(c.etapes);
        c.imprimer();
        ASSERT_TRUE(f->dmPrint);
        EXPECT_TRUE(f->dmPrint->sReportFile.endsWith(c.fichier));
        EXPECT_TRUE(pdfText(*f->dmPrint, QStringLiteral("poules")).contains(QStringLiteral("NOMP1")));
    }
    // a cancelled scope prints nothing
    f->dmPrint.reset();
    {
        ModalScript script({annuler()});
        f->MnuPrintPoulesClick();
    }
    EXPECT_FALSE(f->dmPrint);
}

// A refused side of a set, typed and Return: the box says why, the editor stays on that cell with the text selected
// (Escape then stores nothing); the correction typed over it is that side's, the other side and every other match
// as they were.
TEST_F(RaquettePouleInputTest, AfterARefusedSideTheEditorStaysOnItForTheCorrection)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    montrer(3);
    TVirtualStringTree *sets = frame().vstListe;
    const QStringList avant = matchsStockes();
    const auto refuser = [&] {
        dialogs.messages.clear();
        sets->OnNodeClick(sets, ligne(sets, 0), COL_RAQUETTE_PERF_P1);
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(sets->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->selectAll();
        QTest::keyClicks(link->edit(), QStringLiteral("2x"));
        QTest::keyClick(link->edit(), Qt::Key_Return);
        EXPECT_TRUE(dialogs.messages.value(0).startsWith(QStringLiteral("Valeur refusée")))
            << dialogs.messages.join(u'|').toStdString();
        ASSERT_TRUE(sets->IsEditing());
        EXPECT_EQ(sets->EditingNode(), ligne(sets, 0));
        EXPECT_EQ(sets->EditingColumn(), COL_RAQUETTE_PERF_P1);
        EXPECT_EQ(sets->EditLink(), link);
        EXPECT_EQ(link->edit()->selectedText(), QStringLiteral("2x"));
        EXPECT_EQ(matchsStockes(), avant);
    };
    refuser();
    QTest::keyClick(std::dynamic_pointer_cast<TPropertyEditLink>(sets->EditLink())->edit(), Qt::Key_Escape);
    EXPECT_FALSE(sets->IsEditing());
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
    EXPECT_EQ(matchsStockes(), avant);

    refuser();
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(sets->EditLink());
    QTest::keyClicks(link->edit(), QStringLiteral("21"));
    QTest::keyClick(link->edit(), Qt::Key_Return);
    sets->CancelEditNode(); // the other side's cell, opened for its score
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P1), QStringLiteral("21"));
    EXPECT_EQ(perf(0, COL_RAQUETTE_PERF_P2), QStringLiteral("-"));
    EXPECT_EQ(perf(1, COL_RAQUETTE_PERF_P1), QStringLiteral("-"));
    const QStringList ceMatch = textesMatch(3);
    ASSERT_EQ(ceMatch.size(), 2);
    EXPECT_TRUE(ceMatch.at(0).startsWith(QStringLiteral("1003:21!-9999;"))) << ceMatch.at(0).toStdString();
    // every other match stored as it was
    const auto autres = [](QStringList l) {
        l.removeIf([](const QString &v) {
            const QString texte = v.section(QLatin1Char('='), 1);
            return texte.section(QLatin1Char(':'), 0, 0).toInt() % 1000 == 3;
        });
        return l;
    };
    EXPECT_EQ(autres(matchsStockes()), autres(avant));
}

TEST_F(RaquettePouleInputTest, TheMatchAndSetGridsReadWhole)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    montrer(3);
    ASSERT_TRUE(saisir(0, COL_RAQUETTE_PERF_P1, QStringLiteral("21")));
    f->resize(1366, 740);
    f->show();
    EXPECT_EQ(gridReadingFaults(f->vstListe), QStringList());
    EXPECT_EQ(gridReadingFaults(frame().vstListe), QStringList());
}

} // namespace
