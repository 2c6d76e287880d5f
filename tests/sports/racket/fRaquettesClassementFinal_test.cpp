// The final ranking of a racket day on the demo's championships, as an organiser reaches it: a day not played yet,
// a day cleared beside a day played, a pre-round corrected after the draw was played, a team pool left with a match
// without a winner. A day still playing ranks nobody: the ranking windows and their prints say which matches remain,
// by number and sides, and the upload sends nothing of it; a day played keeps its ranking.

#include "RaquettesWindowsFixture.h"
#include "demo/uDemoDatabase.h"
#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "support/ChampionnatTest.h"
#include "support/ResultatsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kTableau = 1173, kDeuxJournees = 1174, kSimple = 40;
constexpr int kBadmintonEquipe = 1074, kEquipes = 41;

class RaquettesClassementFinalTest : public TChampionnatTest {
protected:
    TScriptedSetupServices services;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        setSetupServices(&services);
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        fermerApercus();
        igFormRaquettesPoulesMatchs = nullptr;
        igFormRaquettesPreTourInput = nullptr;
        setSetupServices(nullptr);
        TChampionnatTest::TearDown();
    }
    // The demo with its racket days played or not, that championship selected.
    void demo(bool bJouees, int championnat)
    {
        rDemoOptions options;
        options.tousLesTypes = true;
        demoOptions<rRaquettesDemoOptions>(options).tableau = true;
        demoOptions<rRaquettesDemoOptions>(options).jouees = bJouees;
        buildDemoDatabase(options);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, demoDatabase().structureNumec));
    }
    // A window of that kind opened on the competition, event and day, as the choosers answer them.
    template <class F> std::unique_ptr<F> ouvrir(int competition, int epreuve, int journee = 1)
    {
        auto f = TFormBase::createForm<F>();
        const auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        services.competitions << paireRaquettes(competition, epreuve);
        services.journees << recJourneeData{journee, tree->getJournee(competition, epreuve, journee)->data.date_debut,
                                            TDateTime()};
        f->btnCompetitionsClick();
        return f;
    }
    static QString attente(TFormRaquettesBase &f)
    {
        // the box gives its lines back with "\n" alone
        return f.memoAttente && !f.memoAttente->isHidden()
                   ? f.memoAttente->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                   : QString();
    }
    // The upload's texts and lines left out for the competition and event.
    static QJsonArray envoi(int competition, int epreuve, bool bEquipe, QStringList &nonEnvoyes)
    {
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        QString equipe, individuel;
        nonEnvoyes.clear();
        prepareResultatsRaquettes(*tree, competition, epreuve, equipe, individuel, &nonEnvoyes);
        const QString &texte = bEquipe ? equipe : individuel;
        return texte.isEmpty() ? QJsonArray() : resultatsJsonArray(texte);
    }
    // The numbers of the draw matches of a day that no two of its entries hold with a set entered.
    static QSet<int> matchsTableauNonJoues(int competition, int epreuve, int journee, int total)
    {
        QHash<int, int> cotes;
        for (const QString &v : iAccessDB->getQueryList(
                 QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? AND EPREUVE_ID = ? AND "
                                "(TYPE_RESULTAT BETWEEN ? AND ? OR TYPE_RESULTAT BETWEEN ? AND ?)"),
                 {SqlInt(competition), SqlInt(epreuve),
                  SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, journee)),
                  SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX, journee)),
                  SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, journee)),
                  SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, journee))})) {
            recInscriptionRaquetteMatch m;
            raquette_initRaquettesNumeroEtPointsParSets(m, 0, v, false);
            if (m.numero > 0 && isMatchSaisi(m))
                ++cotes[m.numero % 1000];
        }
        QSet<int> nonJoues;
        for (int n = 1; n <= total; ++n)
            if (cotes.value(n) < 2)
                nonJoues.insert(n);
        return nonJoues;
    }
    static QSet<int> numerosDe(const QString &texte)
    {
        QSet<int> numeros;
        static const QRegularExpression match(QStringLiteral("^  M(\\d+) "), QRegularExpression::MultilineOption);
        for (auto it = match.globalMatch(texte); it.hasNext();)
            numeros.insert(it.next().captured(1).toInt());
        return numeros;
    }
};

// The finals not played yet: no pool distributed, so no final ranking; the window, its print and the upload say so.
// The demo's badminton pools, not played either, give no final places.
TEST_F(RaquettesClassementFinalTest, ADayNotPlayedYetRanksNobody)
{
    demo(false, DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU);
    const QString raison = QStringLiteral("Pas encore de classement final pour cette journée : des participants n'ont "
                                          "pas de poule (fenêtre « Poules : Répartitions »).");
    auto f = ouvrir<TFormRaquettesTableauClassement>(kTableau, kSimple);
    ASSERT_EQ(f->selectIdentifiants.competition.id, kTableau);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);
    EXPECT_EQ(attente(*f), raison);
    dialogs.messages.clear();
    f->btnPrintClassementFinalClick();
    EXPECT_FALSE(f->dmPrint);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\n") + raison});
    QStringList nonEnvoyes;
    EXPECT_TRUE(envoi(kTableau, kSimple, false, nonEnvoyes).isEmpty());
    EXPECT_EQ(nonEnvoyes, QStringList{QStringLiteral("« Simple - tableau final - Simple », journée 1 du 14/05/2025 : "
                                                     "pas de classement final, des participants n'ont pas de poule "
                                                     "(fenêtre « Poules : Répartitions »).")});

    // a day of pools alone: its final column stays empty
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON,
                                                            demoDatabase().structureNumec));
    auto p = ouvrir<TFormRaquettesPoulesClassement>(1061, kSimple);
    // a pool window wants every entry in a pool: refused, nothing shown
    EXPECT_EQ(p->vstListe->RootNodeCount(), 0);
    EXPECT_TRUE(envoi(1061, kSimple, false, nonEnvoyes).isEmpty());
    EXPECT_EQ(nonEnvoyes.size(), 1);
}

// The two-day tournament, both days played; day 1's pool matches cleared from their window (which takes the day's
// pre-round and draw with them): day 1 ranks nobody and sends nothing, day 2 keeps its 24 places, each draw match's
// winner above its loser, in the window, the print and the upload alike.
TEST_F(RaquettesClassementFinalTest, ADayClearedRanksNobodyAndTheOtherDayKeepsItsRanking)
{
    demo(true, DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES);
    {
        auto avant = ouvrir<TFormRaquettesTableauClassement>(kDeuxJournees, kSimple, 1);
        EXPECT_EQ(avant->vstListe->RootNodeCount(), 24u);
        EXPECT_EQ(attente(*avant), QString());
    }
    {
        auto poules = ouvrir<TFormRaquettePouleInput>(kDeuxJournees, kSimple, 1);
        igFormRaquettesPoulesMatchs = poules.get();
        // yes to the clearing, no to the round robin the emptied window then offers
        dialogs.answers << mrYes << mrNo;
        dialogs.messages.clear();
        poules->btnCleanResultatsClick();
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("les matchs du tableau et leurs scores")))
            << dialogs.messages.first().toStdString();
        igFormRaquettesPoulesMatchs = nullptr;
    }
    const QString raison =
        QStringLiteral("Pas encore de classement final pour cette journée : les rencontres des poules ne sont pas "
                       "générées (fenêtre « Poules : Rencontres »).");
    auto jour1 = ouvrir<TFormRaquettesTableauClassement>(kDeuxJournees, kSimple, 1);
    EXPECT_EQ(jour1->vstListe->RootNodeCount(), 0);
    EXPECT_EQ(attente(*jour1), raison);
    dialogs.messages.clear();
    jour1->btnPrintClassementFinalClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\n") + raison});

    auto jour2 = ouvrir<TFormRaquettesTableauClassement>(kDeuxJournees, kSimple, 2);
    EXPECT_EQ(attente(*jour2), QString());
    ASSERT_EQ(jour2->vstListe->RootNodeCount(), 24u);
    QStringList fenetre; // by place
    for (int row = 0; row < 24; ++row) {
        EXPECT_EQ(cell(jour2->vstListe, row, COL_TABLEAU_CLASSEMENT_PLACE).section(QLatin1Char('\r'), 0, 0),
                  QString::number(row + 1));
        fenetre << TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(ligne(jour2->vstListe, row))
                       ->participant.numec;
    }
    // each draw match day 2 stored for both sides: its winner placed above its loser
    QHash<int, QList<std::pair<QString, recInscriptionRaquetteMatch>>> matchs;
    for (const QString &row : iAccessDB->getQueryList(
             QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? AND "
                            "(TYPE_RESULTAT BETWEEN ? AND ? OR TYPE_RESULTAT BETWEEN ? AND ?)"),
             {SqlInt(kDeuxJournees), SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, 2)),
              SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX, 2)),
              SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, 2)),
              SqlInt(codeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, 2))})) {
        recInscriptionRaquetteMatch m;
        raquette_initRaquettesNumeroEtPointsParSets(m, 0, row.section(QLatin1Char('='), 1), false);
        matchs[m.numero % 1000] << std::pair{row.section(QLatin1Char('='), 0, 0), m};
    }
    ASSERT_EQ(matchs.size(), 32);
    for (const auto &cotes : std::as_const(matchs)) {
        ASSERT_EQ(cotes.size(), 2);
        int sets[2] = {0, 0};
        for (int s = 1; s <= 3; ++s) {
            const int a = cotes[0].second.sets.at(s).points, b = cotes[1].second.sets.at(s).points;
            if (a >= 0 && b >= 0 && a != b)
                ++sets[a > b ? 0 : 1];
        }
        const QString &gagnant = cotes[sets[0] > sets[1] ? 0 : 1].first;
        const QString &perdant = cotes[sets[0] > sets[1] ? 1 : 0].first;
        EXPECT_LT(fenetre.indexOf(gagnant), fenetre.indexOf(perdant))
            << gagnant.toStdString() << " " << perdant.toStdString();
    }
    // the print gives the window's order
    jour2->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
    jour2->btnPrintClassementFinalClick();
    ASSERT_TRUE(jour2->dmPrint);
    const QString imprime = pdfText(*jour2->dmPrint, QStringLiteral("classement_jour2"));
    qsizetype pos = 0;
    for (int row = 0; row < 24; ++row) {
        const QString nom = cell(jour2->vstListe, row, COL_TABLEAU_CLASSEMENT_PARTICIPANTS).section(u'\r', 0, 0);
        const qsizetype at = imprime.indexOf(nom, pos);
        EXPECT_GT(at, -1) << nom.toStdString();
        pos = std::max(pos, at);
    }
    // the upload: day 2's 24 places, nothing of day 1 but its line in the summary
    QStringList nonEnvoyes;
    const QJsonArray lignes = envoi(kDeuxJournees, kSimple, false, nonEnvoyes);
    ASSERT_EQ(lignes.size(), 24);
    for (const QJsonValue l : lignes) {
        const QJsonObject c = resultatPremiereCompetition(l.toObject());
        EXPECT_EQ(c.value(QStringLiteral("journee")).toString(), QStringLiteral("2"));
        EXPECT_EQ(c.value(QStringLiteral("rang")).toString().toInt(),
                  fenetre.indexOf(l.toObject().value(QStringLiteral("numec")).toString()) + 1);
    }
    ASSERT_EQ(nonEnvoyes.size(), 1);
    EXPECT_TRUE(nonEnvoyes.first().startsWith(QStringLiteral("« Simple - deux journées - Simple », journée 1 du ")))
        << nonEnvoyes.first().toStdString();
}

// The finals played; the first pre-round match then given to its other side, set by set as a scorer types it, and
// the draw matches it changes cleared when asked. The places the correction did not touch are not given as final
// either: the window says which draw matches remain, the ones the store no longer holds for two sides, each with its
// sides; halfway, a set each, it counts the pre-round match with them.
TEST_F(RaquettesClassementFinalTest, ACorrectedPreRoundLeavesTheRankingWaitingForTheMatchesItCleared)
{
    demo(true, DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_TABLEAU);
    {
        auto avant = ouvrir<TFormRaquettesTableauClassement>(kTableau, kSimple);
        ASSERT_EQ(avant->vstListe->RootNodeCount(), 24u);
    }
    auto preTour = ouvrir<TFormRaquettesPreTourInput>(kTableau, kSimple);
    igFormRaquettesPreTourInput = preTour.get();
    ASSERT_EQ(preTour->vstListe->RootNodeCount(), 2u);
    PVirtualNode n = ligne(preTour->vstListe, 0);
    preTour->vstListe->SetFocusedNode(n);
    preTour->AdaptFrameData(n);
    TVirtualStringTree *sets = preTour->framePerformancesSets->vstListe;
    const bool premierGagnait = cell(preTour->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P1) == QStringLiteral("1");
    const int perdant = premierGagnait ? COL_RAQUETTE_PERF_P2 : COL_RAQUETTE_PERF_P1;
    dialogs.messages.clear();
    dialogs.answers = {mrYes, mrYes};
    ASSERT_TRUE(taper(sets, 0, perdant, QStringLiteral("23")));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
    {
        // a set each: every match left counts, the pre-round's and the draw's it cleared
        igFormRaquettesPreTourInput = nullptr;
        const QSet<int> nonJoues = matchsTableauNonJoues(kTableau, kSimple, 1, 32);
        auto pendant = ouvrir<TFormRaquettesTableauClassement>(kTableau, kSimple);
        const QString texte = attente(*pendant);
        EXPECT_TRUE(
            texte.startsWith(QStringLiteral("Pas encore de classement final pour cette journée : 1 match du "
                                            "pré-tour et %1 matchs du tableau restent à jouer :\r\n  Pré-tour - "
                                            "M1 : ")
                                 .arg(nonJoues.size())))
            << texte.toStdString();
        EXPECT_EQ(numerosDe(texte), nonJoues) << texte.toStdString();
        igFormRaquettesPreTourInput = preTour.get();
    }
    ASSERT_TRUE(taper(sets, 1, perdant, QStringLiteral("23")));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(cell(preTour->vstListe, 0, premierGagnait ? COL_POULE_MATCH_VICTOIRE_P2 : COL_POULE_MATCH_VICTOIRE_P1),
              QStringLiteral("1"));
    igFormRaquettesPreTourInput = nullptr;

    const QSet<int> nonJoues = matchsTableauNonJoues(kTableau, kSimple, 1, 32);
    ASSERT_FALSE(nonJoues.isEmpty());
    auto apres = ouvrir<TFormRaquettesTableauClassement>(kTableau, kSimple);
    EXPECT_EQ(apres->vstListe->RootNodeCount(), 0);
    const QString texte = attente(*apres);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Pas encore de classement final pour cette journée : %1 matchs du "
                                                "tableau restent à jouer :")
                                     .arg(nonJoues.size())))
        << texte.toStdString();
    EXPECT_EQ(numerosDe(texte), nonJoues) << texte.toStdString();
    // each named with its level and its two sides, known or to come
    static const QRegularExpression ligneMatch(QStringLiteral("^M\\d+ \\([^)]+\\) : (\\S.*\\S) - (\\S.*\\S)$"));
    for (const QString &l : texte.split(QLatin1Char('\n')).mid(1)) {
        const QRegularExpressionMatch m = ligneMatch.match(l.trimmed());
        ASSERT_TRUE(m.hasMatch()) << l.toStdString();
        for (int cote : {1, 2})
            EXPECT_FALSE(m.captured(cote).startsWith(QStringLiteral("position"))) << l.toStdString();
    }
    QStringList nonEnvoyes;
    EXPECT_TRUE(envoi(kTableau, kSimple, false, nonEnvoyes).isEmpty());
    ASSERT_EQ(nonEnvoyes.size(), 1);
    EXPECT_TRUE(nonEnvoyes.first().contains(QStringLiteral("matchs du tableau restent à jouer (M")))
        << nonEnvoyes.first().toStdString();
}

// The team badminton pools, played: one side of a match's meeting cleared keeps the other team's score (both teams'
// members hold it so); the match has no winner any more and is in progress; the day of pools alone then gives no
// final place, names that match, and sends nothing.
TEST_F(RaquettesClassementFinalTest, ATeamPoolWithAMatchWithoutWinnerGivesNoFinalPlace)
{
    demo(true, DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON_EQUIPE);
    QStringList nonEnvoyes;
    const int equipesAvant = int(envoi(kBadmintonEquipe, kEquipes, true, nonEnvoyes).size());
    EXPECT_GT(equipesAvant, 0);
    EXPECT_TRUE(nonEnvoyes.isEmpty());

    auto poules = ouvrir<TFormRaquettePouleInput>(kBadmintonEquipe, kEquipes);
    igFormRaquettesPoulesMatchs = poules.get();
    ASSERT_GT(poules->vstListe->RootNodeCount(), 0u);
    PVirtualNode n = ligne(poules->vstListe, 0);
    const recRaquettePouleMatch *row = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n);
    const QString attendu = QStringLiteral("Poule %1 - M%2 : %3 - %4")
                                .arg(row->poule)
                                .arg(row->match)
                                .arg(row->participants.p1.description, row->participants.p2.description);
    poules->vstListe->SetFocusedNode(n);
    poules->AdaptFrameData(n);
    TVirtualStringTree *rencontres = poules->framePerformancesSets->vstListe;
    const QString garde = cell(rencontres, 0, COL_RAQUETTE_PERF_P1);
    ASSERT_NE(garde, QStringLiteral("-"));
    ASSERT_TRUE(taper(rencontres, 0, COL_RAQUETTE_PERF_P2, QString()));
    EXPECT_EQ(cell(rencontres, 0, COL_RAQUETTE_PERF_P1), garde);
    EXPECT_EQ(cell(rencontres, 0, COL_RAQUETTE_PERF_P2), QStringLiteral("-"));
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(poules->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    // in the store, every member of the first team holds its score, every member of the second none
    QHash<QString, int> membres; // the side of each member
    for (const auto &[id, cote] :
         {std::pair{row->participants.p1.identifiant, 1}, {row->participants.p2.identifiant, 2}}) {
        const TInscription *i = poules->currentJournee()->getInscription(id);
        ASSERT_TRUE(i);
        QVector<TInscription *> equipe;
        poules->currentJournee()->getMembresInscriptionsEquipe(i->data.equipe.id, equipe);
        for (const TInscription *m : std::as_const(equipe))
            membres.insert(m->data.eleve.numec_eleve, cote);
    }
    int copies = 0;
    for (const QString &ligneStockee : iAccessDB->getQueryList(
             QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE COMPETITION_ID = ? AND "
                            "TYPE_RESULTAT BETWEEN ? AND ?"),
             {SqlInt(kBadmintonEquipe), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1),
              SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)})) {
        recInscriptionRaquetteMatch m;
        raquette_initRaquettesNumeroEtPointsParSets(m, 0, ligneStockee.section(u'=', 1), true);
        if (!membres.contains(ligneStockee.section(u'=', 0, 0)) || m.numero % 1000 != row->match)
            continue;
        ++copies;
        const bool premier = membres.value(ligneStockee.section(u'=', 0, 0)) == 1;
        EXPECT_EQ(isMatchSaisi(m), premier) << ligneStockee.toStdString();
        if (premier) {
            EXPECT_EQ(QString::number(m.sets.at(1).points), garde) << ligneStockee.toStdString();
        }
    }
    EXPECT_EQ(copies, int(membres.size()));
    igFormRaquettesPoulesMatchs = nullptr;

    const QString raison = QStringLiteral("Pas encore de classement final pour cette journée : 1 match des poules "
                                          "reste à jouer :\r\n  ") +
                           attendu;
    auto classement = ouvrir<TFormRaquettesPoulesClassement>(kBadmintonEquipe, kEquipes);
    ASSERT_GT(classement->vstListe->RootNodeCount(), 0u);
    EXPECT_EQ(attente(*classement), raison);
    for (int r = 0; ligne(classement->vstListe, r); ++r)
        EXPECT_EQ(cell(classement->vstListe, r, COL_POULE_CLASSEMENT_FINAL), QString()) << r;
    dialogs.messages.clear();
    classement->btnPrintClassementFinalClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\n") + raison});
    EXPECT_TRUE(envoi(kBadmintonEquipe, kEquipes, true, nonEnvoyes).isEmpty());
    ASSERT_EQ(nonEnvoyes.size(), 1);
    EXPECT_TRUE(nonEnvoyes.first().endsWith(QStringLiteral("pas de classement final, 1 match des poules reste à jouer "
                                                           "(Poule %1 - M%2).")
                                                .arg(row->poule)
                                                .arg(row->match)))
        << nonEnvoyes.first().toStdString();
}

// The pools' ranking print of the two-day tournament, day 1 (the demo played, and its pool matches cleared as when
// few are played): every sheet is headed by its day, a pool and the column names, and no pool leaves a row alone on a
// sheet: a pool runs whole on one sheet, or each part of it under its heading again.
TEST_F(RaquettesClassementFinalTest, EverySheetOfThePoolsRankingPrintIsHeaded)
{
    demo(true, DEMO_RAQUETTES_CHAMPIONNAT_DEUX_JOURNEES);
    for (const bool joue : {true, false}) {
        SCOPED_TRACE(joue ? "poules jouées" : "poules à jouer");
        if (!joue)
            deleteResultatsJourneeDansIntervalle(demoDatabase().structureNumec, kDeuxJournees, kSimple, 1,
                                                 TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                                                 TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15);
        if (!joue) {
            for (const QString &ligneStockee : iAccessDB->getQueryList(
                     QStringLiteral("SELECT NUMEC_ELEVE || '=' || TYPE_RESULTAT || '=' || VALEUR_RESULTAT FROM "
                                    "RESULTATS WHERE COMPETITION_ID = ? AND TYPE_RESULTAT BETWEEN ? AND ?"),
                     {SqlInt(kDeuxJournees), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1),
                      SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)}))
                // each match back to its number alone: generated, not played
                ASSERT_TRUE(insertOrUpdateResultat(
                    ligneStockee.section(u'=', 0, 0), demoDatabase().structureNumec, kDeuxJournees, kSimple,
                    ligneStockee.section(u'=', 2).section(u':', 0, 0), ligneStockee.section(u'=', 1, 1).toInt()));
        }
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        TDataModulePrintRaquettes dm;
        ASSERT_TRUE(dm.preparePoulesClassement(*tree, false));
        ASSERT_TRUE(dm.report.prepareReport(true));
        const QString texte = pdfText(dm, joue ? QStringLiteral("poules_172") : QStringLiteral("poules_172_a_jouer"));
        const QStringList pages = texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // a row names its player; a ranked pool's ends with its pool and order, "P2R3", an unranked one's with none
        QStringList noms;
        for (int jour : {1, 2})
            for (const TInscription *i : std::as_const(tree->getJournee(kDeuxJournees, kSimple, jour)->inscriptions))
                noms << i->data.eleve.nom + u' ' + i->data.eleve.prenom;
        const auto estLigne = [&](const QString &simple) {
            return std::any_of(noms.cbegin(), noms.cend(), [&](const QString &n) { return simple.contains(n); });
        };
        int feuilles = 0;
        QHash<QString, QList<int>> lignesParPoule; // "day/pool": rows on each sheet
        for (const QString &page : pages) {
            static const QRegularExpression rang(QStringLiteral(" P\\d+R\\d+$"));
            const QStringList lignesPage = page.split(u'\n');
            if (std::none_of(lignesPage.cbegin(), lignesPage.cend(),
                             [&](const QString &l) { return estLigne(l.simplified()); }))
                continue;
            ++feuilles;
            EXPECT_TRUE(page.contains(QStringLiteral("Simple - deux journées - Simple - J"))) << page.toStdString();
            for (const QString &colonne : {QStringLiteral("Place"), QStringLiteral("Vict."),
                                           QStringLiteral("Écart sets"), QStringLiteral("Écart points")})
                EXPECT_TRUE(page.contains(colonne)) << colonne.toStdString() << "\n" << page.toStdString();
            QString jour, poule;
            QHash<QString, int> lignes;
            for (const QString &l : lignesPage) {
                const QString simple = l.simplified();
                if (simple.startsWith(QStringLiteral("Simple - deux journées - Simple - J")))
                    jour = simple.mid(35, 1);
                else if (simple.startsWith(QStringLiteral("Poule ")))
                    poule = simple.section(u' ', 1, 1);
                else if (estLigne(simple)) {
                    // day 2 stays played
                    EXPECT_EQ(rang.match(simple).hasMatch(), joue || jour == QLatin1String("2"))
                        << simple.toStdString();
                    // a row under no heading of its sheet
                    EXPECT_FALSE(jour.isEmpty() || poule.isEmpty()) << simple.toStdString() << "\n"
                                                                    << page.toStdString();
                    ++lignes[jour + u'/' + poule];
                }
            }
            for (auto it = lignes.cbegin(); it != lignes.cend(); ++it)
                lignesParPoule[it.key()] << it.value();
        }
        EXPECT_GE(feuilles, 2);
        // twelve pools of four, each whole on its sheet
        EXPECT_EQ(lignesParPoule.size(), 12);
        for (auto it = lignesParPoule.cbegin(); it != lignesParPoule.cend(); ++it)
            EXPECT_EQ(it.value(), QList<int>{4}) << it.key().toStdString();
        if (!joue) {
            EXPECT_TRUE(
                texte.contains(QStringLiteral("pas de classement : 6 matchs restent à jouer (M1, M2, M3, M4, M5, "
                                              "M6)")))
                << texte.toStdString();
        }
    }
}

} // namespace
