// The swim sheets window on a real database: plain swimming lists every event
// of the competition, a reference time and its places, heats and lanes by
// hand in the heats and in final A, slots held twice, a final that hides
// rather than deletes, the state question, and Criterium without rounds.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/aResultats.h"
#include "core/uDialogService.h"
#include "model/uChampionnatsParametres.h"
#include "setup/fInputSerieCouloir.h"
#include "sports/swimming/fNatationFeuilleNage.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/GridCheck.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The fixture builds one small competition in the database and drives the real window against it.
// Each test first calls meet(), opens the window with ouvrir() or by hand, acts on rows found by
// row(), and then reads the database back through stored(), so that what is checked is the saved
// value and not only the display.
class NatationFeuilleNageWindowTest : public TInscriptionsTest {
protected:
    // Events 11 and 12 belong to COMP and relay event 13 to RELAIS_COMP; the counts expected in
    // the tests rest on this split.
    static constexpr int COMP = 1, RELAIS_COMP = 2;

    // Goes first in a test: ev(), and so stored(), depends on the sport of the current
    // championship.
    void meet(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(COMP, QStringLiteral("Benjamines"), 11, QStringLiteral("50 NL"));
        epreuve(COMP, QStringLiteral("Benjamines"), 12, QStringLiteral("50 Dos"));
        epreuve(RELAIS_COMP, QStringLiteral("Relais BF"), 13, QStringLiteral("4x50 NL"), QStringLiteral("RELAIS"));
        // The surname is NOM plus the number, so swimmer A reads "NOMA Léa" in the list and can be
        // found by the prefix "NOMA".
        for (const char *n : {"A", "B", "C", "R1", "R2"})
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("Léa"), GENRE_F);
        // Two swimmers in event 11 and one in event 12: the whole competition gives three rows,
        // event 12 alone gives one.
        inscrire(QStringLiteral("A"), COMP, 11);
        inscrire(QStringLiteral("B"), COMP, 11);
        inscrire(QStringLiteral("C"), COMP, 12);
        // The id returned here is handed to both members below, which ties R1 and R2 to the same
        // relay.
        const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais 1"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                                RELAIS_COMP, 13);
        inscrire(QStringLiteral("R1"), RELAIS_COMP, 13, 1, EMPTY_INT_ID, relais);
        inscrire(QStringLiteral("R2"), RELAIS_COMP, 13, 1, EMPTY_INT_ID, relais);
    }
    // Results are not filed by event in every kind of championship. Where they are not, the event
    // column holds -9999, so a lookup for event 11 has to be made under -9999.
    int ev(int epreuve) const
    {
        return isChampionnatResultatWithEpreuve(igCurrentChampionnat.getChampionnatSport()) ? epreuve : -9999;
    }
    // Takes the real event number and lets ev() translate it, while the tests that write with
    // resultat() pass -9999 themselves. Under cs_Natation both meet on the same record.
    QString stored(const QString &numec, int competition, int epreuve, int code)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec), SqlInt(competition), SqlInt(ev(epreuve)), SqlInt(code)});
    }
    // The competition is set before the round, and the window is never shown. The caller owns the
    // window and must keep it alive while it uses rows taken from its list.
    std::unique_ptr<TFormNatationFeuilleNage> ouvrir(int competition, int epreuve, const QString &nom, bool relais,
                                                     int tour)
    {
        auto f = TFormBase::createForm<TFormNatationFeuilleNage>();
        rInscriptionIdentifiants r;
        r.competition.id = competition;
        r.competition.nom = nom;
        r.competition.is_relais = relais;
        r.epreuve.id = epreuve;
        f->setCompetition(r);
        f->setTour(tour);
        return f;
    }
    // Returns the first row whose description starts with the given text, or null when none does.
    // Visibility is not tested, so a row hidden by a final can be returned too. The pointer leads
    // into the node's own data, so changes made through it reach the list.
    static rFeuilleNage *row(TFormNatationFeuilleNage &f, const QString &description)
    {
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n))
            if (auto *r = TVirtualStringTree::GetNodeData<rFeuilleNage>(n); r->description.startsWith(description))
                return r;
        return nullptr;
    }
    // Prepares the answer to the next heat and lane dialog. The script has to exist before
    // inputSerieCouloir() opens that dialog, and the two numbers are captured by value because the
    // lambda runs after this function has returned.
    static ModalScript serieCouloir(int serie, int couloir)
    {
        return ModalScript({[serie, couloir](QWidget *w) {
            auto *d = modalWindow<TFormInputSerieCouloir>(w);
            d->edtSerie->setValue(serie);
            d->edtCouloir->setValue(couloir);
            d->btnValider->click();
        }});
    }
};

TEST_F(NatationFeuilleNageWindowTest, ReferenceTimesHeatsAndLanesAndSlotsHeldTwice)
{
    meet(cs_Natation);
    auto f = ouvrir(COMP, 11, QStringLiteral("Benjamines"), false, 1);
    // The window was opened on event 11, yet C, entered in event 12 only, is listed as well.
    ASSERT_EQ(f->vstListe->TotalCount(), 3) << "every event of the competition";
    EXPECT_EQ(f->lblNbNageurs->text(), QStringLiteral("Nb nageurs : 3"));
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    // the championship's draw, named as configured, without a placeholder for an order
    EXPECT_EQ(f->lblAffectation->text(), QStringLiteral("MODE D'AFFECTATION : Aléatoire"));

    // A is entered first and B second with a lower time. A's place can only be 2 if B's entry also
    // recomputes the places already stored: 3400 comes before 3500.
    ASSERT_TRUE(f->setReference(*row(*f, QStringLiteral("NOMA")), 3500));
    ASSERT_TRUE(f->setReference(*row(*f, QStringLiteral("NOMB")), 3400));
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS),
              QStringLiteral("3500"));
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("B"), COMP, 11, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE), QStringLiteral("1"));
    // C has no reference time, and the cell says so rather than staying empty.
    EXPECT_EQ(f->cellText(*row(*f, QStringLiteral("NOMC")), TFormNatationFeuilleNage::COL_PERF_REFERENCE),
              QStringLiteral("Aucune\r\nréférence"));

    // Both swimmers receive heat 2, lane 5. The second entry must succeed although the slot is
    // already held: a clash is counted, not refused.
    for (const char *n : {"NOMA", "NOMB"}) {
        ModalScript s = serieCouloir(2, 5);
        ASSERT_TRUE(f->inputSerieCouloir(*row(*f, QLatin1String(n)), false));
    }
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE), QStringLiteral("5"));
    // The count leaves out the row itself: A finds only B in its slot, hence 1 and not 2. C has no
    // slot, so it clashes with nobody.
    EXPECT_EQ(TRgNatationFeuilleNage::countSerieCouloir(f->rows(), *row(*f, QStringLiteral("NOMA")), false), 1);
    EXPECT_EQ(TRgNatationFeuilleNage::countSerieCouloir(f->rows(), *row(*f, QStringLiteral("NOMC")), false), 0);

    // final A: both reached it with their heat times; its own codes are written
    setCompetitionParametre(S, COMP, 11, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));
    // These heat times go straight to the database, past the window.
    resultat(QStringLiteral("A"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3300);
    resultat(QStringLiteral("B"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3200);
    // Drops the entries the window has loaded, so that changing the round reads the times just
    // written.
    f->iInscriptions.reset();
    f->setTour(2);
    // Checked before the row is dereferenced below, since row() answers null for an absent
    // swimmer.
    ASSERT_NE(row(*f, QStringLiteral("NOMA")), nullptr);
    ModalScript s = serieCouloir(1, 4);
    // The call is the same as in the heats; the current round alone decides which codes are
    // written.
    ASSERT_TRUE(f->inputSerieCouloir(*row(*f, QStringLiteral("NOMA")), false));
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE), QStringLiteral("4"));
    // The slot from the heats is still 2 after heat 1 was entered for the final, so the rounds do
    // not overwrite one another.
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), QStringLiteral("2"));
}

TEST_F(NatationFeuilleNageWindowTest, ARelayIsOneRowItsMembersShareTheReferenceAndTheSlot)
{
    meet(cs_Natation);
    auto f = ouvrir(RELAIS_COMP, 13, QStringLiteral("Relais BF"), true, 1);
    // Two members are entered, but the list holds a single row for their relay.
    ASSERT_EQ(f->vstListe->TotalCount(), 1);
    EXPECT_EQ(f->lblNbNageurs->text(), QStringLiteral("Nb relais : 1"));
    rFeuilleNage *r = row(*f, QStringLiteral("Relais 1"));
    // One entry on the relay's row has to reach the results of each member, which the loop below
    // reads one by one.
    ASSERT_TRUE(f->setReference(*r, 12000));
    {
        ModalScript s = serieCouloir(1, 3);
        ASSERT_TRUE(f->inputSerieCouloir(*r, false));
    }
    for (const char *m : {"R1", "R2"}) {
        EXPECT_EQ(stored(QLatin1String(m), RELAIS_COMP, 13, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS),
                  QStringLiteral("12000"));
        // Place 1 for both members: they are ranked as one relay, not against each other.
        EXPECT_EQ(stored(QLatin1String(m), RELAIS_COMP, 13, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE),
                  QStringLiteral("1"));
        EXPECT_EQ(stored(QLatin1String(m), RELAIS_COMP, 13, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE),
                  QStringLiteral("1"));
    }
    // R1 and R2 hold the same heat and lane in the database, which would look like a clash if
    // swimmers were compared instead of rows.
    EXPECT_EQ(TRgNatationFeuilleNage::countSerieCouloir(f->rows(), *r, false), 0) << "members never clash";
}

// A relay of two attempts on a laptop's screen: its row names its genre and
// association as a swimmer's does, and every column, the attempts' included, reads whole.
TEST_F(NatationFeuilleNageWindowTest, ARelayRowShowsItsGenreAndAssociationAndEveryColumnReadsWhole)
{
    // This kind has a second attempt, whose columns are checked below.
    meet(cs_NatationPromotionnel);
    // shown first, under the captions of no competition, as the user opens it
    auto f = TFormBase::createForm<TFormNatationFeuilleNage>();
    // The size is set before the window is shown, so the columns are laid out for the narrow
    // screen from the start.
    f->resize(1316, 668); // a screen of 1366 x 768, as the window takes it
    f->show();
    // The steps of ouvrir() are repeated by hand because here the window must already be visible
    // when the competition arrives.
    rInscriptionIdentifiants r;
    r.competition.id = RELAIS_COMP;
    r.competition.nom = QStringLiteral("Relais BF");
    r.competition.is_relais = true;
    r.epreuve.id = 13;
    f->setCompetition(r);
    f->setTour(1);
    PVirtualNode n = f->vstListe->GetFirst();
    ASSERT_TRUE(n);
    // Asks the list's own text handler, so the test sees what is drawn in the cell rather than the
    // row's data.
    const auto cell = [&](int column) { return f->vstListe->OnGetText(f->vstListe, n, column); };
    const auto header = [&](int column) { return f->vstListe->ColumnText(column); };
    EXPECT_EQ(header(TFormNatationFeuilleNage::COL_ASSOC), QStringLiteral("Association"));
    EXPECT_EQ(cell(TFormNatationFeuilleNage::COL_ASSOC), QStringLiteral("Association ASA\r\nASA"));
    EXPECT_EQ(row(*f, QStringLiteral("Relais 1"))->genre.libelle_court, QStringLiteral("F"));
    EXPECT_EQ(header(TFormNatationFeuilleNage::COL_SERIE_LIGNE_2), QStringLiteral("Série/Couloir P2"));
    EXPECT_EQ(cell(TFormNatationFeuilleNage::COL_SERIE_LIGNE_2), QStringLiteral("Aucune\r\naffectation"));
    // Both helpers return a list of problems. Comparing with an empty list makes a failure print
    // the offending columns.
    EXPECT_EQ(gridReadingFaults(f->vstListe), QStringList());
    EXPECT_EQ(gridCutWords(f->vstListe), QStringList());
    f->hide();
}

TEST_F(NatationFeuilleNageWindowTest, AFinalHidesWhoDidNotReachItAndDeletesNothing)
{
    meet(cs_Natation);
    // With one qualifier, B's 3200 beats A's 3300, so only B reaches the final.
    setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("1"));
    setCompetitionParametre(S, COMP, 11, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    resultat(QStringLiteral("A"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3300);
    resultat(QStringLiteral("B"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3200);
    // A holds a final place although it does not qualify: this is the record that must survive the
    // opening of the final.
    resultat(QStringLiteral("A"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE, 1);
    auto f = ouvrir(COMP, 11, QStringLiteral("Benjamines"), false, 2);
    QStringList visibles;
    // The walk meets hidden rows too, hence the visibility test before a name is kept.
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        if (f->vstListe->IsVisible(n))
            visibles << TVirtualStringTree::GetNodeData<rFeuilleNage>(n)->description;
    EXPECT_EQ(visibles, QStringList{"NOMB Léa"});
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE), QStringLiteral("1"));

    // in the heats a state is refused while a final holds results
    f->setTour(1);
    // setEtat() is given no row; the focused one is the one it works on.
    f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
    // Emptied so that the comparison below sees only what setEtat() says.
    dialogs.messages.clear();
    EXPECT_FALSE(f->setEtat(NATATION_ETAT_ABANDON));
    EXPECT_EQ(dialogs.messages, QStringList{"Changement d'état impossible, car il existe des résultats pour la/les "
                                            "finale(s) !"});

    // otherwise it is stored, then asks before drawing the heats again (default No: the slots stay)
    deleteResultat(QStringLiteral("A"), S, COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE);
    // B gets heat 3 so that a redraw could be noticed: the value must still be 3 at the end.
    resultat(QStringLiteral("B"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, 3);
    // The results were changed behind the window, so its loaded entries are dropped before the
    // list is filled again.
    f->iInscriptions.reset();
    f->fillData();
    // The focus is set again after the refill, this time on A by name, since A is the swimmer
    // whose state is checked.
    for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
        if (TVirtualStringTree::GetNodeData<rFeuilleNage>(n)->description.startsWith(QStringLiteral("NOMA")))
            f->vstListe->SetFocusedNode(n);
    dialogs.messages.clear();
    dialogs.defaultButtons.clear();
    // True means the state was stored; answering No to the question about the draw does not turn
    // it into a failure.
    EXPECT_TRUE(f->setEtat(NATATION_ETAT_NON_PARTANT));
    EXPECT_EQ(dialogs.messages, QStringList{"Relancer l'affectation automatique des séries/lignes ?"});
    EXPECT_EQ(dialogs.defaultButtons, QList<int>{mbNo});
    EXPECT_EQ(stored(QStringLiteral("A"), COMP, 11, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("B"), COMP, 11, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE), QStringLiteral("3"));
    // A, now a non-starter, is no longer counted: three entries leave two swimmers.
    EXPECT_EQ(f->lblNbNageurs->text(), QStringLiteral("Nb nageurs : 2"));
}

TEST_F(NatationFeuilleNageWindowTest, CriteriumWorksOnTheHeatsWithoutARoundButton)
{
    meet(cs_NatationCriterium);
    auto f = TFormBase::createForm<TFormNatationFeuilleNage>();
    // isHidden() is used because the window is never shown here: it tells a button hidden on
    // purpose from one whose parent is merely not visible.
    EXPECT_TRUE(f->btnCategories->isHidden());
    // Round 1 is already current before a competition is chosen, and no setTour() follows.
    EXPECT_EQ(f->selectIdentifiants.tour.current, 1);
    rInscriptionIdentifiants r;
    r.competition.id = COMP;
    r.competition.nom = QStringLiteral("Benjamines");
    // Event 12 has C alone. A list of the whole competition, as in plain swimming, would give 3.
    r.epreuve.id = 12;
    f->setCompetition(r);
    EXPECT_EQ(f->vstListe->TotalCount(), 1) << "the chosen event only";
}

} // namespace
