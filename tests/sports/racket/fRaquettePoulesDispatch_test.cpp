// The pool dispatch window on the real store: what each edit writes (for
// every member of a team), what is refused, when the distribution asks
// partial or complete, the seed texts and the pool details.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class RaquettePoulesDispatchTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettePoulesDispatch> f;

    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquettePoulesDispatch>();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    // The row of that student.
    int rang(const QString &numec)
    {
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row)
            if (TVirtualStringTree::GetNodeData<recRaquettePouleDispatch>(n)->participants.numec == numec)
                return row;
        return -1;
    }
};

TEST_F(RaquettePoulesDispatchTest, EachEditWritesItsCodeAndBadNumbersAreRefused)
{
    raquette(cs_Raquette_Badminton);
    joueur(QStringLiteral("P1"), QStringLiteral("D9"), 5);
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 1);
    EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("Aucune\r\npoule"));
    EXPECT_EQ(f->lblNbParticipants->text(), QStringLiteral("Nb participants par poule : 4"));
    const struct {
        int column;
        const char *saisie;
        int code;
        const char *stocke; // nullptr: refused, nothing written
        const char *affiche;
    } cases[] = {
        {COL_POULE_NUMERO, "2", TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, "2", "2"},
        {COL_POULE_ORDRE, "3", TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, "3", "3"},
        {COL_POULE_PERFORMANCE, "12", TYPE_RESULTAT_RAQUETTES_PERF_REF, "12", "12"},
        {COL_POULE_NIVEAU, "R4", TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, "R4", "R4"},
        {COL_POULE_NUMERO, "-1", TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, nullptr, "2"},
        {COL_POULE_ORDRE, "-7", TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, nullptr, "3"},
        {COL_POULE_NUMERO, "abc", TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, nullptr, "2"},
        {COL_POULE_ORDRE, "3b", TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, nullptr, "3"},
        {COL_POULE_ORDRE, "100", TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, nullptr, "3"},
        {COL_POULE_PERFORMANCE, "12 pts", TYPE_RESULTAT_RAQUETTES_PERF_REF, nullptr, "12"},
        {COL_POULE_NUMERO, "", TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, "0", "Aucune\r\npoule"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saisie);
        dialogs.messages.clear();
        const QString avant = stored(c.code).value(QStringLiteral("P1"));
        ASSERT_TRUE(taper(f->vstListe, 0, c.column, QLatin1String(c.saisie)));
        EXPECT_EQ(stored(c.code).value(QStringLiteral("P1")), c.stocke ? QLatin1String(c.stocke) : avant);
        EXPECT_EQ(dialogs.messages.isEmpty(), c.stocke != nullptr);
        // a refusal names the text and says what to type
        if (!c.stocke) {
            EXPECT_TRUE(
                dialogs.messages.value(0).startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(c.saisie)) &&
                dialogs.messages.value(0).contains(QStringLiteral(". Tapez un nombre entier de 0 à ")))
                << dialogs.messages.value(0).toStdString();
        }
        EXPECT_EQ(cell(f->vstListe, 0, c.column), QString::fromUtf8(c.affiche));
    }
    // the tree was changed with the store: a fresh reading agrees
    auto tree = arbre();
    EXPECT_EQ(journee(*tree).inscriptions.first()->data.common.niveau, QStringLiteral("R4"));
    EXPECT_EQ(raquettesOf(journee(*tree).inscriptions.first()->data).performance, 12);
}

TEST_F(RaquettePoulesDispatchTest, AnEditOnTheSecondDayIsThatDaysValue)
{
    raquette(cs_Raquette_Badminton);
    joueur(QStringLiteral("P1"), QStringLiteral("D9"), 5);
    const TDateTime jour2 = TDateTime::fromDate(QDate(2025, 5, 15));
    ASSERT_TRUE(insertOrUpdateJournee(2, jour2, jour2, S, EPREUVE, COMPETITION, 1));
    inscrire(QStringLiteral("P1"), COMPETITION, EPREUVE, 2);
    f = TFormBase::createForm<TFormRaquettePoulesDispatch>();
    services.competitions << paire();
    services.journees << recJourneeData{2, jour2, TDateTime()};
    f->btnCompetitionsClick();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 1);
    ASSERT_TRUE(taper(f->vstListe, 0, COL_POULE_NUMERO, QStringLiteral("3")));
    EXPECT_EQ(stored(codeJournee(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 2)).value(QStringLiteral("P1")),
              QStringLiteral("3"));
    EXPECT_FALSE(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).contains(QStringLiteral("P1"))) << "day 1 untouched";
    auto tree = arbre();
    EXPECT_EQ(
        raquettesOf(tree->getJournee(COMPETITION, EPREUVE, 2)->getInscription(QStringLiteral("P1"))->data).poule.numero,
        3);
}

TEST_F(RaquettePoulesDispatchTest, ATeamsPoolIsWrittenForEachMemberOnTheDay)
{
    pouleDEquipes(cs_Raquette_Badminton_Equipe);
    for (const char *numec : {"T1M1", "T1M2"}) {
        resultat(QLatin1String(numec), COMPETITION, EPREUVE, TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, QStringLiteral("N1"));
        resultat(QLatin1String(numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_PERF_REF, 2);
    }
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 3);
    EXPECT_EQ(f->vstListe->ColumnText(COL_POULE_PARTICIPANTS), QStringLiteral("Équipes"));
    EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NIVEAU), QStringLiteral("Information non disponible en équipe"));
    int t1 = 0;
    while (TVirtualStringTree::GetNodeData<recRaquettePouleDispatch>(ligne(f->vstListe, t1))->equipe.nom !=
           QLatin1String("T1"))
        ++t1;
    EXPECT_EQ(cell(f->vstListe, t1, COL_POULE_COEFFICIENT), QStringLiteral("Moyenne\r\nTS: 11\r\n (total:22/ nb:2)"));
    // pools are refused once a pool match holds a result: start again without them
    iAccessDB->execSQL(
        QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT BETWEEN ? AND ?"),
        {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)});
    ouvrir();
    ASSERT_TRUE(taper(f->vstListe, 0, COL_POULE_NUMERO, QStringLiteral("5")));
    QStringList cinq = stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).keys(QStringLiteral("5"));
    cinq.sort();
    ASSERT_EQ(cinq.size(), 2);
    EXPECT_EQ(cinq.at(0).left(2), cinq.at(1).left(2));

    // a member's write refused: neither member moves, in the store or on screen
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = '") +
                       cinq.at(1) + QStringLiteral("') THEN EXCEPTION E_REFUS; END"));
    ASSERT_TRUE(taper(f->vstListe, 0, COL_POULE_NUMERO, QStringLiteral("6")));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).keys(QStringLiteral("5")).size(), 2);
    EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("5"));
    f->refreshData();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).keys(QStringLiteral("6")).size(), 0);
}

TEST_F(RaquettePoulesDispatchTest, EditsAndDistributionAreRefusedAfterPoolResults)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    ouvrir();
    EXPECT_FALSE(taper(f->vstListe, 0, COL_POULE_NUMERO, QStringLiteral("3")));
    f->btnDispatcheClick();
    f->btnParticipantsClick();
    EXPECT_EQ(
        dialogs.messages,
        QStringList(3, refusRaquettes(QStringLiteral("Les poules de cette journée ne peuvent plus être modifiées"),
                                      QStringLiteral("les rencontres des poules sont générées"),
                                      QStringLiteral("Poules : Rencontres"))));
    EXPECT_EQ(services.nbParticipants, 0);

    // without pool results the participants window opens, and the list is read again after it
    iAccessDB->execSQL(
        QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT BETWEEN ? AND ?"),
        {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)});
    joueur(QStringLiteral("P9"), QString(), 1);
    f->can_edit_data = -9999;
    f->btnParticipantsClick();
    EXPECT_EQ(services.nbParticipants, 1);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 5);
}

TEST_F(RaquettePoulesDispatchTest, ThePartialQuestionComesOnlyWhenPlacedAndUnplacedRowsMix)
{
    const struct {
        int places; // of four, placed before the distribution
        bool question;
    } cases[] = {{0, false}, {4, false}, {2, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.places);
        TearDown();
        SetUp();
        raquette(cs_Raquette_Badminton);
        for (int i = 1; i <= 4; ++i) {
            joueur(QStringLiteral("P%1").arg(i), QString(), 10 - i);
            if (i <= c.places) {
                resultat(QStringLiteral("P%1").arg(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 1);
                resultat(QStringLiteral("P%1").arg(i), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, i);
            }
        }
        ouvrir();
        bool demande = false;
        {
            ModalScript script({perimetre(true), [&demande](QWidget *w) {
                                    auto *q = qobject_cast<TFormCurrentOrAll *>(w);
                                    ASSERT_TRUE(q);
                                    demande = true;
                                    EXPECT_EQ(q->LabelTitle->text(),
                                              QStringLiteral("Souhaitez-vous effectuer la répartition ?"));
                                    q->rbtnCurrent->setChecked(true);
                                    q->setModalResult(mrOk);
                                }});
            f->btnDispatcheClick();
        }
        EXPECT_EQ(demande, c.question);
        EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).size(), 4);
        EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("1"));
    }
}

TEST_F(RaquettePoulesDispatchTest, SeedTextsAndPoolDetails)
{
    raquette(cs_Raquette_Badminton);
    joueur(QStringLiteral("P1"), QStringLiteral("N1"), 2);
    joueur(QStringLiteral("P2"), QString(), 0, EMPTY_INT_ID, GENRE_G, QStringLiteral("AS2"));
    joueur(QStringLiteral("P3"), QString(), 0);
    ouvrir();
    EXPECT_EQ(cell(f->vstListe, rang(QStringLiteral("P1")), COL_POULE_COEFFICIENT),
              QStringLiteral("TS: 11\r\n (coef:0/ val:11)"));
    EXPECT_EQ(cell(f->vstListe, rang(QStringLiteral("P2")), COL_POULE_COEFFICIENT), QString());
    EXPECT_EQ(cell(f->vstListe, rang(QStringLiteral("P2")), COL_POULE_ASSOCIATION),
              QStringLiteral("Association ASB\r\nASB"));
    for (const char *numec : {"P1", "P2", "P3"})
        ASSERT_TRUE(taper(f->vstListe, rang(QLatin1String(numec)), COL_POULE_NUMERO, QStringLiteral("1")));
    const QStringList lignes = f->detailPoulesLignes();
    ASSERT_GE(lignes.size(), 5);
    EXPECT_EQ(lignes.mid(0, 3), (QStringList{"  ", "  Poule n°1", "    Associations"}));
    EXPECT_TRUE(lignes.contains(QStringLiteral("       2 x ASA - Association ASA")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("       1 x ASB - Association ASB")));
}

} // namespace
