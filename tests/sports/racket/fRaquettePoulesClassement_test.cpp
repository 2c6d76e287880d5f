// The pool ranking window on the real store: the final rank of an event that
// ends with its pools set by hand and restored, a participant without match,
// what each edit writes (a value that is none refused on its row), and what an
// event with a draw hides and refuses.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/GridTyping.h"
#include "support/SportKinds.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test writes its players, parameters and scores to the store first, then creates the window
// and chooses the event, which loads the rows. Edits are typed in the cells and checked twice, on
// the text displayed and on the result stored for the player.
class RaquettePoulesClassementTest : public TRaquettesWindowsTest {
protected:
    // Null until a test or poulesJouees creates the window. The tests that bring their own pools
    // or scores skip poulesJouees and fill it themselves, before any call to rang().
    std::unique_ptr<TFormRaquettesPoulesClassement> f;

    // P1, P2, P3 in pool 1 (table tennis, one set), P1 beating both and P2 beating P3; with bSeul, P4 alone in
    // pool 2, without a match.
    void poulesJouees(int mode, bool bSeul = true)
    {
        // The players must exist before their results, and all of it before the window opens at
        // the end, since the rows are loaded when the event is chosen.
        pouleDeJoueurs(cs_Raquette_TennisTable, 3);
        parametre(QStringLiteral("RAQUETTE_MODE"), mode);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1);
        // A match is stored twice, once for each player, in that player's own slot. P1 against P2
        // is 1001 with 11 points on one side and 2001 with 5 on the other; P3 has it both ways as
        // the loser, with 2 and 4.
        const struct {
            const char *numec;
            int slot;
            const char *texte;
        } scores[] = {{"P1", 1, "1001:11!-9999;:2"}, {"P2", 1, "2001:5!-9999;:2"},  {"P1", 2, "1002:11!-9999;:2"},
                      {"P3", 1, "2002:2!-9999;:2"},  {"P2", 2, "1003:11!-9999;:2"}, {"P3", 2, "2003:4!-9999;:2"}};
        // The slots count from 1 and the result codes follow one another, so slot 1 gives the code
        // of match 1 itself and slot 2 the next one.
        for (const auto &s : scores)
            resultat(QLatin1String(s.numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + s.slot - 1,
                     QLatin1String(s.texte));
        if (bSeul) {
            // P4 gets a pool and a place in it but no match result, which makes a row without
            // anything to rank.
            joueur(QStringLiteral("P4"), QString(), 1);
            resultat(QStringLiteral("P4"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 2);
            resultat(QStringLiteral("P4"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, 1);
        }
        f = TFormBase::createForm<TFormRaquettesPoulesClassement>();
        // The event to choose is queued before the click, which takes it from there instead of
        // waiting for a user.
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    int rang(const QString &numec)
    {
        // The node is declared in the condition, so the loop stops by itself at the first row that
        // does not exist. The number returned is a position on screen: ask for it again once the
        // rows may have moved.
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row)
            if (TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n)->participant.numec == numec)
                return row;
        return -1;
    }
};

TEST_F(RaquettePoulesClassementTest, APoolsOnlyEventRanksSetsByHandAndWritesEachEdit)
{
    // Passing false leaves P4 out, so the three rows are the three players of pool 1.
    poulesJouees(EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT, false);
    ASSERT_EQ(f->vstListe->RootNodeCount(), 3);
    EXPECT_TRUE(f->vstListe->ColumnVisible(COL_POULE_CLASSEMENT_FINAL));
    EXPECT_FALSE(f->btnPrintClassementFinal->isHidden());
    // the final rank is typed in its cell: the menu item that did nothing is not offered
    EXPECT_FALSE(f->mnuModifierRangFinal->isVisible());

    // P1 won 11-5 and 11-2 in one set each: two matches, a set difference of 2 and a point
    // difference of 6 + 9 = 15, the three lines expected in its points cell.
    const int p1 = rang(QStringLiteral("P1"));
    EXPECT_TRUE(cell(f->vstListe, p1, COL_POULE_CLASSEMENT_PRIORITE).startsWith(QStringLiteral("1")));
    // two matches won, each in one set, 11-5 and 11-2
    EXPECT_EQ(cell(f->vstListe, p1, COL_POULE_CLASSEMENT_POINTS), QStringLiteral("2\r\n2\r\n15"));
    EXPECT_EQ(cell(f->vstListe, p1, COL_CONSOLANTE), QStringLiteral("Aucune\r\nconsolante"));

    // P3 lost both matches, so typing rank 1 for it clearly departs from the computed rank. That
    // rank is read now, before any edit, because the expected texts are built from it.
    const int p3 = rang(QStringLiteral("P3"));
    const QString calcule = cell(f->vstListe, p3, COL_POULE_CLASSEMENT_FINAL);
    // A rank set by hand adds a second line with the computed one. A single line shows that
    // nothing is set yet, and that the text can be reused inside "(calc. ...)".
    ASSERT_FALSE(calcule.contains(QLatin1Char('\n')));
    // The cases run in this order on the same player. A final rank of 0 gives the computed one
    // back, and an emptied consolation is stored as 0. The priority text is also built here, from
    // the cell as it stands before the edits.
    const struct {
        int column;
        const char *saisie;
        int code;
        const char *stocke;
        QString affiche;
    } cases[] = {
        {COL_POULE_CLASSEMENT_FINAL, "1", TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, "1",
         QStringLiteral("1\r\n(calc. ") + calcule + QLatin1Char(')')},
        {COL_POULE_CLASSEMENT_FINAL, "0", TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, "0", calcule},
        {COL_CONSOLANTE, "5", TYPE_RESULTAT_RAQUETTES_CONSOLANTE, "5", QStringLiteral("5")},
        {COL_CONSOLANTE, "", TYPE_RESULTAT_RAQUETTES_CONSOLANTE, "0", QStringLiteral("Aucune\r\nconsolante")},
        {COL_POULE_CLASSEMENT_PRIORITE, "2", TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, "2",
         cell(f->vstListe, p3, COL_POULE_CLASSEMENT_PRIORITE) + QStringLiteral("\r\nPriorité:2")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saisie);
        // Looked up by player for each case, so an edit that changes the order of the rows cannot
        // send the next one to somebody else.
        const int row = rang(QStringLiteral("P3"));
        ASSERT_TRUE(taper(f->vstListe, row, c.column, QLatin1String(c.saisie)));
        // A player without a stored result gives an empty text here, so "0" can only match a value
        // really written.
        EXPECT_EQ(stored(c.code).value(QStringLiteral("P3")), QLatin1String(c.stocke));
        EXPECT_EQ(cell(f->vstListe, row, c.column), c.affiche);
    }
    // the memory follows the store
    TInscriptionsExpertJournee *j = f->currentJournee();
    const TInscription *i = j->getInscription(QStringLiteral("P3"));
    ASSERT_TRUE(i);
    // The values left by the last edits: priority 2, and consolation 0 because the 5 typed first
    // was then erased.
    EXPECT_EQ(raquettesOf(i->data).poule.classement.priorite, 2);
    EXPECT_EQ(raquettesOf(i->data).consolante, 0);

    // the three prints reach their reports
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    const std::pair<std::function<void()>, QString> prints[] = {
        {[&] { f->btnPrintClassementFinalClick(); }, RAQUETTES_POULES_CLASSEMENT_FINAL_FILENAME},
        {[&] { f->mnuPrintPoulesClassementClick(); }, RAQUETTES_POULES_CLASSEMENT_FILENAME},
        {[&] { f->MnuPrintSortantsClick(); }, RAQUETTES_POULES_SORTANTS_FILENAME},
    };
    for (const auto &[imprimer, fichier] : prints) {
        // Dropped before each print, so the module found afterwards was made by this one. Left in
        // place, the module of the previous print would satisfy the assertion below.
        f->dmPrint.reset();
        imprimer();
        ASSERT_TRUE(f->dmPrint) << fichier.toStdString();
        EXPECT_TRUE(f->dmPrint->sReportFile.endsWith(fichier));
        // Closes the previews opened by this print before the next one starts.
        fermerApercus();
    }
}

// A final rank, priority or consolation value that is none is refused on its row, never stored as 0; the correction
// changes that column of that player alone.
TEST_F(RaquettePoulesClassementTest, AValueThatIsNoneIsRefusedOnItsRow)
{
    poulesJouees(EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT, false);
    // Gives another player a value of its own first. A correction on P2 that spilled over the
    // column would overwrite this 7, whereas a row at its default could hide it.
    ASSERT_TRUE(taper(f->vstListe, rang(QStringLiteral("P1")), COL_CONSOLANTE, QStringLiteral("7")));
    const int colonnes[] = {COL_POULE_CLASSEMENT_FINAL, COL_POULE_CLASSEMENT_PRIORITE, COL_CONSOLANTE};
    // Links each editable column to the result it writes. The last branch takes whatever is left
    // as the consolation, so a column added to the list above needs its own case here.
    const auto code = [](int column) {
        return column == COL_POULE_CLASSEMENT_FINAL      ? TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL
               : column == COL_POULE_CLASSEMENT_PRIORITE ? TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT
                                                         : TYPE_RESULTAT_RAQUETTES_CONSOLANTE;
    };
    // Joins what the cell shows and what is stored for the player of that row, so one comparison
    // notices a display and a store that disagree.
    const auto partie = [&](int row, int column) {
        const QString numec =
            TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(ligne(f->vstListe, row))->participant.numec;
        return cell(f->vstListe, row, column) + u'|' + stored(code(column)).value(numec);
    };
    // A picture of all the rows, keyed by player and not by position, so a change in the order of
    // the rows is not taken for a change of values.
    const auto etat = [&] {
        TEtatLignes l;
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row) {
            QStringList parties;
            for (int column : colonnes)
                parties << partie(row, column);
            l[TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n)->participant.numec] = parties.join(u';');
        }
        return l;
    };
    // Used only to build the expected texts, while P2 still has no value set by hand: the final
    // rank read here is the computed one that "(calc. ...)" repeats later.
    const int p2 = rang(QStringLiteral("P2"));
    const struct {
        int column;
        const char *quoi;
        const char *correction;
        QString affiche;
    } cas[] = {
        {COL_POULE_CLASSEMENT_FINAL, "le classement final", "2",
         QStringLiteral("2\r\n(calc. ") + cell(f->vstListe, p2, COL_POULE_CLASSEMENT_FINAL) + u')'},
        {COL_POULE_CLASSEMENT_PRIORITE, "la priorité d'ex aequo", "3",
         cell(f->vstListe, p2, COL_POULE_CLASSEMENT_PRIORITE) + QStringLiteral("\r\nPriorité:3")},
        {COL_CONSOLANTE, "la consolante", "4", QStringLiteral("4")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        const int row = rang(QStringLiteral("P2"));
        QStringList attendu;
        // Only the column under test gets its new value; the other two are expected as they are at
        // this moment. The corrections of the earlier cases are thus included: in the third case,
        // P2 must still have its final rank 2 and its priority 3.
        for (int column : colonnes)
            attendu << (column == c.column ? c.affiche + u'|' + QLatin1String(c.correction) : partie(row, column));
        // The three entries fail for different reasons: not a number, below zero, and 1000, the
        // first value above the maximum of 999. The state is passed as a function, so it can be
        // taken again after each entry.
        refuseesPuisCorrigee(
            dialogs, f->vstListe, ligne(f->vstListe, row), c.column,
            {{QStringLiteral("abc"), QStringLiteral("n'est pas un nombre entier")},
             {QStringLiteral("-2"), QStringLiteral("est négatif")},
             {QStringLiteral("1000"), QStringLiteral("dépasse 999, le maximum pour ") + QString::fromUtf8(c.quoi)}},
            QLatin1String(c.correction), etat, QStringLiteral("P2"), attendu.join(u';'));
    }
}

// The pool points a row shows are what the pool ranks on and what its print gives: matches won, then the set
// and point differences, each computed here from the scores played.
TEST_F(RaquettePoulesClassementTest, PointsAreWhatThePoolRanksOnAsItsPrintGivesThem)
{
    pouleDeJoueurs(cs_Raquette_Badminton, 4);
    parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
    // who wins each pairing and the loser's points a set (the winner takes two sets 21 to them)
    const QHash<QString, std::pair<QString, int>> resultats = {
        {QStringLiteral("P1-P2"), {QStringLiteral("P1"), 19}}, {QStringLiteral("P1-P3"), {QStringLiteral("P1"), 5}},
        {QStringLiteral("P1-P4"), {QStringLiteral("P1"), 12}}, {QStringLiteral("P2-P3"), {QStringLiteral("P2"), 10}},
        {QStringLiteral("P2-P4"), {QStringLiteral("P4"), 17}}, {QStringLiteral("P3-P4"), {QStringLiteral("P4"), 3}}};
    // The zeros matter: operator[] creates a player's record on first use, and the sums below
    // start from it.
    struct recAttendu {
        int victoires = 0, sets = 0, points = 0;
    };
    QHash<QString, recAttendu> attendus;
    {
        // The tree lives only in this block. It is gone when the window is created, so the window
        // has to load the scores from what was stored.
        auto tree = arbre();
        TInscriptionsExpertJournee &j = journee(*tree);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        m.lirePoules(*tree, j);
        for (const auto &poule : m.poules)
            for (const auto &match : poule->matchs) {
                // The keys of the table name the smaller identifier first, while a match may list
                // its players either way round. Sorting them makes P2 against P1 find "P1-P2".
                const QString a = std::min(match->p1.identifiant, match->p2.identifiant);
                const QString b = std::max(match->p1.identifiant, match->p2.identifiant);
                // A pairing absent from the table would give an empty winner and 0 points instead
                // of an error, so the table must name each pairing of the pool.
                const auto [gagnant, points] = resultats.value(a + QLatin1Char('-') + b);
                const QString perdant = gagnant == a ? b : a;
                ASSERT_TRUE(jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, match->numero,
                                       match->p1.identifiant, match->p2.identifiant, gagnant == match->p1.identifiant,
                                       points));
                attendus[gagnant].victoires += 1;
                attendus[gagnant].sets += 2;
                attendus[perdant].sets -= 2;
                // The winner takes both sets with 21. For P1 the margins are 2, 16 and 9, so 4 +
                // 32 + 18 = 54 points with 3 wins and 6 sets. P2 ends with 1 win, -2 sets and -4 +
                // 22 - 8 = 10 points.
                attendus[gagnant].points += 2 * (21 - points);
                attendus[perdant].points -= 2 * (21 - points);
            }
    }
    f = TFormBase::createForm<TFormRaquettesPoulesClassement>();
    services.competitions << paire();
    f->btnCompetitionsClick();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    f->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
    // Cleared so that the module asserted below is the one created by this print, through the
    // factory set just above.
    f->dmPrint.reset();
    f->mnuPrintPoulesClassementClick();
    ASSERT_TRUE(f->dmPrint);
    const QStringList imprime = pdfText(*f->dmPrint, QStringLiteral("classement_poules")).split(QLatin1Char('\n'));
    for (const QString &numec :
         {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")}) {
        SCOPED_TRACE(numec.toStdString());
        const recAttendu &a = attendus.value(numec);
        EXPECT_EQ(cell(f->vstListe, rang(numec), COL_POULE_CLASSEMENT_POINTS),
                  QStringLiteral("%1\r\n%2\r\n%3").arg(a.victoires).arg(a.sets).arg(a.points));
        // Stays empty when the player is not in the printed text, which makes the check below
        // fail. The first name is part of the search, so the identifier has to match to its end,
        // and simplified() reduces the gaps between columns to single spaces.
        QString ligneImprimee;
        for (const QString &l : imprime)
            if (l.contains(QStringLiteral("NOM") + numec + QStringLiteral(" Prénom")))
                ligneImprimee = l.simplified();
        // The three numbers must follow one another as on screen: " 3 6 54 " for P1, " 1 -2 10 "
        // for P2.
        EXPECT_TRUE(ligneImprimee.contains(QStringLiteral(" %1 %2 %3 P1R").arg(a.victoires).arg(a.sets).arg(a.points)))
            << ligneImprimee.toStdString();
    }
    EXPECT_EQ(f->vstListe->ColumnText(COL_POULE_CLASSEMENT_POINTS),
              QStringLiteral("Vict. / Écart sets / Écart points"));
}

TEST_F(RaquettePoulesClassementTest, AnEventWithADrawHidesTheFinalRankAndLocksPrioritiesOnceItHasResults)
{
    // P4 is included here by default, alone in pool 2.
    poulesJouees(EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    // a participant alone in a pool without match: no place, nothing counted
    const int p4 = rang(QStringLiteral("P4"));
    EXPECT_EQ(cell(f->vstListe, p4, COL_POULE_CLASSEMENT_PRIORITE), QStringLiteral("Aucun\r\nclassement"));
    EXPECT_EQ(cell(f->vstListe, p4, COL_POULE_CLASSEMENT_POINTS), QStringLiteral("0\r\n0\r\n0"));
    EXPECT_EQ(cell(f->vstListe, p4, COL_CONSOLANTE), QStringLiteral("Aucune\r\nconsolante"));
    EXPECT_TRUE(
        cell(f->vstListe, rang(QStringLiteral("P1")), COL_POULE_CLASSEMENT_PRIORITE).startsWith(QStringLiteral("1")));
    EXPECT_FALSE(f->vstListe->ColumnVisible(COL_POULE_CLASSEMENT_FINAL));
    EXPECT_TRUE(f->btnPrintClassementFinal->isHidden());
    EXPECT_FALSE(f->mnuModifierRangFinal->isVisible());
    // Called directly, since a hidden button cannot be clicked by the user. The command itself has
    // to refuse: no print module may be created.
    f->btnPrintClassementFinalClick();
    EXPECT_FALSE(f->dmPrint);

    // a draw position stored: priorities are refused, the consolation still written
    resultat(QStringLiteral("P1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, 1);
    f->can_edit_data = -9999;
    // The whole list of messages is compared below, so it must hold nothing from before the edit.
    dialogs.messages.clear();
    const int row = rang(QStringLiteral("P2"));
    taper(f->vstListe, row, COL_POULE_CLASSEMENT_PRIORITE, QStringLiteral("3"));
    // Nothing at all may be stored for P2, not even a 0. The typing itself is not asserted, as the
    // refusal is judged on the store and the message.
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT).value(QStringLiteral("P2")).isEmpty());
    EXPECT_EQ(
        dialogs.messages,
        QStringList{refusRaquettes(
            QStringLiteral("Les priorités de classement des poules de cette journée ne peuvent plus être modifiées"),
            QStringLiteral("les entrées du tableau sont calculées"), QStringLiteral("Tableaux : Répartitions"))});
    // Same player and same row as the refused priority, so the lock is shown to bear on the column
    // and not on the row.
    ASSERT_TRUE(taper(f->vstListe, row, COL_CONSOLANTE, QStringLiteral("4")));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_CONSOLANTE).value(QStringLiteral("P2")), QStringLiteral("4"));
}

} // namespace

namespace {

TEST_F(RaquettePoulesClassementTest, ATeamRowIsWrittenForEveryMemberOnTheDay)
{
    // The rows are teams here, three of them, while the results are stored for each member.
    pouleDEquipes(cs_Raquette_Badminton_Equipe);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    f = TFormBase::createForm<TFormRaquettesPoulesClassement>();
    services.competitions << paire();
    f->btnCompetitionsClick();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 3);
    int row = 0;
    // A team row is recognised by its description, not by a player's number as rang() does.
    while (
        TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(ligne(f->vstListe, row))->participant.description !=
        QStringLiteral("T2"))
        ++row;
    ASSERT_TRUE(taper(f->vstListe, row, COL_POULE_CLASSEMENT_PRIORITE, QStringLiteral("2")));
    ASSERT_TRUE(taper(f->vstListe, row, COL_POULE_CLASSEMENT_FINAL, QStringLiteral("1")));
    // Read once both edits are done, so the second one is also shown not to have erased what the
    // first one wrote.
    const auto priorites = stored(TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT);
    const auto manuels = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL);
    // One value typed on the row of T2 must be found under each of its two members, for the
    // priority and for the final rank alike.
    for (const char *membre : {"T2M1", "T2M2"}) {
        EXPECT_EQ(priorites.value(QLatin1String(membre)), QStringLiteral("2")) << membre;
        EXPECT_EQ(manuels.value(QLatin1String(membre)), QStringLiteral("1")) << membre;
    }
    // Tests the presence of an entry and not its value: a member of another team must have
    // received nothing, not even an empty result.
    EXPECT_FALSE(priorites.contains(QStringLiteral("T1M1")));
}

} // namespace
