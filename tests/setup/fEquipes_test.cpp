// The teams and team members windows offscreen on the real database: the
// selection answers, creation and deletion through the buttons and menu,
// the jury values on the visible teams, the hooks; the members' banner by
// kind, red cells, refused additions, the mandatory sub-championship choice
// and the closing writes.

#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "core/uDialogService.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fEquipes.h"
#include "setup/fMembresEquipe.h"
#include "setup/uParticipantsServices.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"
#include "ui/uShellWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Tests start from base, which gives two plain events and two teams, then link students to a team
// through inscrire. The helpers below compare the database with the entries held in memory.
class FormEquipesTest : public TInscriptionsTest {
protected:
    // Filled by base, or by the test itself when it builds its own championship; 0 until then.
    int e1 = 0, e2 = 0;

    // Both identifiers are empty, so each call creates a new team and returns its identifier.
    int equipe(const QString &nom)
    {
        return insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, nom, S, CHAMPIONNAT, EMPTY_INT_ID, 0);
    }

    // Events 11 and 12 belong to competitions 1 and 2, and neither is a relay. Tests that need
    // relays add competitions 3 and 4 after this call.
    void base(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("Course BG"), 11, QStringLiteral("60m"));
        epreuve(2, QStringLiteral("Saut BG"), 12, QStringLiteral("Hauteur"));
        e1 = equipe(QStringLiteral("ASA 1"));
        e2 = equipe(QStringLiteral("ASB 1"));
    }

    // The filter hides nodes without removing them, so TotalCount would still count the teams
    // filtered out.
    int visibles(TVirtualStringTree *tree)
    {
        int n = 0;
        for (PVirtualNode node = tree->GetFirst(); node; node = tree->GetNext(node))
            n += tree->IsVisible(node) ? 1 : 0;
        return n;
    }

    // Goes through the node's row number to reach the team, so it does not depend on the order
    // shown. The result is nullptr once the team is gone, which the deletion test relies on.
    PVirtualNode nodeOf(TFormEquipes &form, const QString &nom)
    {
        for (PVirtualNode node = form.vstListe->GetFirst(); node; node = form.vstListe->GetNext(node))
            if (form.liste.rows.at(TVirtualStringTree::GetNodeData<TFormEquipes::rNode>(node)->row).equipe.nom == nom)
                return node;
        return nullptr;
    }

    // One message for each opening of the sub-championship choice, so an empty list proves that
    // nothing was asked.
    QStringList pickerMessages;
    // What the replaced choice returns. It has to be filled before the window is built, because
    // the question comes up during init.
    recSousChampionnatResult pickerAnswer;

    std::unique_ptr<TFormMembresEquipe> membres(int equipeId, bool bEdit = true)
    {
        auto form = TFormBase::createForm<TFormMembresEquipe>();
        // The hook is set before init, which may already ask for the sub-championship; set later,
        // the real chooser would be called. It also checks that each request is a mandatory one.
        form->choisirSousChampionnat = [this](int, int, bool bObligatoire, const QString &sMessage) {
            EXPECT_TRUE(bObligatoire);
            pickerMessages << sMessage;
            return pickerAnswer;
        };
        form->init(equipeId, QStringLiteral("T"), EMPTY_INT_ID, QString(), EMPTY_INT_ID, EMPTY_INT_ID, 0, 4, bEdit);
        return form;
    }

    // The members window on entries held in memory, as the hub holds them.
    std::unique_ptr<TInscriptions> hubList;
    // The entries are attached after init, so fillData runs once more to build the rows on them.
    // The window keeps a bare pointer to hubList, and a second call replaces that list, so only
    // one such window can be used at a time.
    std::unique_ptr<TFormMembresEquipe> membresSurListe(int equipeId)
    {
        hubList = TInscriptions::createForCurrentChampionnat();
        auto form = membres(equipeId);
        form->membres.inscriptions = hubList.get();
        form->fillData();
        return form;
    }
    // An entry identifier is shared by all the events of a student, so the event is needed to find
    // one item. The search is done afresh at each call and gives nullptr when nothing matches.
    const rInscription *enMemoire(int inscription, int epreuve) const
    {
        for (int i = 0; i < hubList->count(); ++i)
            if (hubList->item(i)->data.identifiant == inscription && hubList->item(i)->data.epreuve.id == epreuve)
                return &hubList->item(i)->data;
        return nullptr;
    }
    // Focuses the member's row in that event.
    void focus(TFormMembresEquipe &form, const QString &numec, int epreuve)
    {
        for (PVirtualNode node = form.vstListe->GetFirst(); node; node = form.vstListe->GetNext(node)) {
            const rMembreEquipe &m =
                form.membres.rows.at(TVirtualStringTree::GetNodeData<TFormMembresEquipe::rNode>(node)->row);
            // A student has one row for each event in the team, so the number alone would stop at
            // the first of them.
            if (m.numec == numec && m.inscription.epreuve.id == epreuve) {
                form.vstListe->SetFocusedNode(node);
                return;
            }
        }
        // Without this failure the menu would act on whichever row had the focus before, and the
        // test would go on with the wrong member.
        ADD_FAILURE() << "no row " << qPrintable(numec) << " " << epreuve;
    }
    // Entry, event, team and relay of every entry-day.
    QStringList liens()
    {
        // Sorted by entry and then by event, so the result can be compared with a list written in
        // that order.
        return queryRows(QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_EPREUVES_ID, FK_EQUIPES_ID, FK_RELAIS_ID"
                                        " FROM INSCRIPTIONS_JOURNEES ORDER BY 1, 2"));
    }
    // Writes a line as liens returns it. For entry 5 in event 11, with neither team nor relay,
    // lien(5, 11, 0, 0) gives "5|11|NULL|NULL".
    static QString lien(int inscription, int epreuve, int equipe, int relais)
    {
        const auto v = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("NULL"); };
        return QStringLiteral("%1|%2|").arg(inscription).arg(epreuve) + v(equipe) + QLatin1Char('|') + v(relais);
    }
    // The table refuses that change (when the condition holds).
    void refuser(const QString &table, const QString &quand, const QString &condition = QStringLiteral("1 = 1"))
    {
        // The exception must exist before the trigger that raises it. Both names are fixed, so
        // only one refusal can be in place at a time, and accepter must come before the next one.
        iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
        // The condition is evaluated for each row and may read NEW, as in "NEW.FK_EPREUVES_ID =
        // 12"; the default one is true for every row.
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR ") + table + QLatin1Char(' ') + quand +
                           QStringLiteral(" AS BEGIN IF (") + condition +
                           QStringLiteral(") THEN EXCEPTION E_REFUS; END"));
    }
    void accepter()
    {
        // The trigger goes first, because the database does not let go of an exception that a
        // trigger still uses.
        iAccessDB->execSQL(QStringLiteral("DROP TRIGGER T_REFUS"));
        iAccessDB->execSQL(QStringLiteral("DROP EXCEPTION E_REFUS"));
    }
    const QString echec = QStringLiteral("Le membre n'a pas pu être retiré de l'équipe, rien n'a été modifié.");
    // The two answers in the order of the scopes: pi_courante is the student alone, pi_toutes the
    // whole relay.
    const QString choixRelais =
        QStringLiteral("Retirer l'élève du relais et de l'équipe / Retirer le relais de l'équipe");
};

TEST_F(FormEquipesTest, TeamsWindowCreationDeletionAndAnswers)
{
    base(cs_AthlePleinAir_BM);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_F);
    // This member is what makes the deletion of "ASA 1" refused further down.
    inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    auto form = TFormBase::createForm<TFormEquipes>();
    // The last argument opens the window for a selection, which shows the buttons to select and to
    // choose no team.
    form->init(EMPTY_INT_ID, eet_Standard, true);
    EXPECT_EQ(form->vstListe->TotalCount(), 2);
    EXPECT_FALSE(form->btnAucun->isHidden());
    EXPECT_FALSE(form->btnSelectionner->isHidden());
    EXPECT_TRUE(form->vstListe->ColumnVisible(TFormEquipes::COL_JURY));
    // The two ways out without a team differ: mrIgnore asks to clear the team, while a cancel
    // answers the empty identifier, meaning no choice at all.
    EXPECT_EQ(form->answer(mrIgnore).id, CLEAR_INT_ID);
    EXPECT_EQ(form->answer(mrCancel).id, EMPTY_INT_ID);
    EXPECT_TRUE(form->answer(mrCancel).nom.isEmpty());

    // The new team's bar reads as its name: the association's sigle, then the number, never "0" at first.
    EXPECT_EQ(form->edtNumero->text(), QStringLiteral("N° 1"));
    // The window is never shown, so the layout has to be activated by hand before the positions of
    // the widgets can be compared.
    form->layout()->activate();
    EXPECT_LT(form->btnAssociation->x(), form->edtNumero->x());
    // Creation: refusals, then "ASC 3" and "R - ASC 3".
    form->edtNumero->setValue(3);
    // First refusal: the number is set but no association has been chosen.
    form->btnAjouter->click();
    form->InitAssociationEquipe(QStringLiteral("AS3"), QStringLiteral("ASC"));
    EXPECT_EQ(form->btnAssociation->text(), QStringLiteral("ASC"));
    // Second refusal: the association is now there but the number is 0.
    form->edtNumero->setValue(0);
    form->btnAjouter->click();
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Vous devez sélectionner une association !"),
                                             QStringLiteral("Vous devez indiquer un numéro pour l'équipe !")}));
    form->edtNumero->setValue(3);
    form->btnAjouter->click();
    // Same association and same number, but the relay kind puts "R - " before the name, so the two
    // teams do not collide.
    form->liste.eEquipe = eet_Relais;
    form->btnAjouter->click();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NOM FROM EQUIPES WHERE NOM LIKE '%ASC 3' ORDER BY NOM")),
              (QStringList{QStringLiteral("ASC 3"), QStringLiteral("R - ASC 3")}));
    // The two teams from base and the two just created; the refused clicks added nothing.
    EXPECT_EQ(form->vstListe->TotalCount(), 4);

    // Deletion: refused with a member, done without.
    dialogs.messages.clear();
    form->vstListe->SetFocusedNode(nodeOf(*form, QStringLiteral("ASA 1")));
    form->MnuSupprimer->trigger();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Vous devez enlever les élèves de l'équipe avant de la supprimer !")});
    form->vstListe->SetFocusedNode(nodeOf(*form, QStringLiteral("ASC 3")));
    form->MnuSupprimer->trigger();
    EXPECT_EQ(form->vstListe->TotalCount(), 3);
    EXPECT_FALSE(nodeOf(*form, QStringLiteral("ASC 3")));

    // Selection: with one visible row and no focus, that row is taken.
    form->vstListe->SetFocusedNode(nullptr);
    form->EditFilter->setText(QStringLiteral("AS")); // several visible: nothing happens
    form->btnSelectionnerClick();
    EXPECT_FALSE(form->vstListe->FocusedNode());
    form->EditFilter->setText(QStringLiteral("ASB"));
    EXPECT_EQ(visibles(form->vstListe), 1);
    // The click gives the focus to the only visible row, and answer then reads that row.
    form->btnSelectionnerClick();
    const rEquipeResult r = form->answer(mrOk);
    EXPECT_EQ(r.id, e2);
    EXPECT_EQ(r.nom, QStringLiteral("ASB 1"));
}

TEST_F(FormEquipesTest, JuryOnVisibleTeamsAndHooks)
{
    base(cs_AthlePleinAir_BM);
    // A third team, so that the filter "asa" leaves two teams visible and one hidden.
    equipe(QStringLiteral("ASA 2"));
    auto form = TFormBase::createForm<TFormEquipes>();
    form->init(EMPTY_INT_ID, eet_Standard, false);
    EXPECT_TRUE(form->btnAucun->isHidden());
    form->EditFilter->setText(QStringLiteral("asa"));
    EXPECT_EQ(visibles(form->vstListe), 2);
    // The scope is queued before the menu is triggered, since the question is asked during the
    // action.
    dialogs.perimetres = {pi_toutes};
    form->MnuValider->trigger();
    EXPECT_EQ(dialogs.perimetreQuestions,
              QStringList{QStringLiteral("Uniquement l'équipe sélectionnée / Toutes les équipes visibles")});
    // "ASB 1" is hidden by the filter and keeps its 0: the scope of all teams means the visible
    // ones.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NOM, FLAG_BONUS FROM EQUIPES ORDER BY NOM")),
              (QStringList{QStringLiteral("ASA 1|1"), QStringLiteral("ASA 2|1"), QStringLiteral("ASB 1|0")}));
    PVirtualNode a1 = nodeOf(*form, QStringLiteral("ASA 1"));
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, a1, TFormEquipes::COL_JURY),
              QStringLiteral("Jury(s) équipe(s) validé(s)\nValeur du bonus : cf configuration"));

    // Only the focused team; a cancelled scope changes nothing.
    form->vstListe->SetFocusedNode(a1);
    dialogs.perimetres = {pi_courante};
    // Writes the configured bonus, 30 in this championship, for the focused team only.
    form->MnuValeurConfiguration->trigger();
    dialogs.perimetres = {pi_aucune};
    form->MnuInvalider->trigger();
    // "ASA 2" still has no value, which shows the scope of one team, and the flags at 1 show that
    // the cancelled invalidation wrote nothing.
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT NOM, FLAG_BONUS, VALEUR_BONUS FROM EQUIPES ORDER BY NOM")),
        (QStringList{QStringLiteral("ASA 1|1|30"), QStringLiteral("ASA 2|1|NULL"), QStringLiteral("ASB 1|0|NULL")}));
    // The focused team's values to every visible team, unasked.
    form->MnuAppliquerATous->trigger();
    // The 30 of "ASA 1" reaches "ASA 2", while the hidden "ASB 1" is left alone here too.
    EXPECT_EQ(
        queryRows(QStringLiteral("SELECT NOM, FLAG_BONUS, VALEUR_BONUS FROM EQUIPES ORDER BY NOM")),
        (QStringList{QStringLiteral("ASA 1|1|30"), QStringLiteral("ASA 2|1|30"), QStringLiteral("ASB 1|0|NULL")}));

    // Outside team jury kinds the column and the sub-menu are hidden.
    championnat(cs_Escalade, 11);
    auto climbing = TFormBase::createForm<TFormEquipes>();
    climbing->init(EMPTY_INT_ID, eet_Standard, false);
    EXPECT_FALSE(climbing->vstListe->ColumnVisible(TFormEquipes::COL_JURY));
    EXPECT_FALSE(climbing->MnuJury->menuAction()->isVisible());

    // The hub's picker and the main window's item open this window.
    registerEquipesWindows();
    EXPECT_TRUE(bool(shellWindows().equipes));
    // Ends the window with mrIgnore, so the picker must give back the clearing identifier just as
    // answer does.
    ModalScript script({[](QWidget *w) { static_cast<TFormBase *>(w)->setModalResult(mrIgnore); }});
    EXPECT_EQ(equipesPicker().select(QStringLiteral("AS1")).id, CLEAR_INT_ID);
    // The picker is shared by the whole program, so it is taken back at the end.
    setEquipesPicker(nullptr);
}

TEST_F(FormEquipesTest, MembersBannersByKind)
{
    // Indoor athletics: six students, seven entries, maximum 6.
    base(cs_AthleIndoor);
    // The banner compares the number of entries with this limit of 6.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, QStringLiteral("6"));
    for (int i = 1; i <= 6; ++i) {
        const QString n = QStringLiteral("E%1").arg(i);
        eleve(n, QStringLiteral("N") + n, QStringLiteral("P"), GENRE_G);
        inscrire(n, 1, 11, 1, e1);
    }
    // A second event for E1 brings the team to 7 entries with only 6 students, hence the banner's
    // remark about students entered in several events.
    inscrire(QStringLiteral("E1"), 2, 12, 1, e1);
    auto form = membres(e1);
    // The list has one row for each entry and not for each student.
    EXPECT_EQ(form->vstListe->TotalCount(), 7);
    EXPECT_TRUE(pickerMessages.isEmpty()); // no sub-championship to choose from: the choice does not open
    EXPECT_EQ(form->lblBanner->text(),
              QStringLiteral("PROBLEME POSSIBLE DANS LE CALCUL DES RESULTATS PAR EQUIPE : \r\nPlus d'inscriptions (7) "
                             "que la valeur de la configuration (6)  du championnat, Certains élèves sont inscrit "
                             "dans plusieurs épreuves !"));

    // No member: warning, and the competition stored as 0 on closing, with the bonus value.
    auto empty = membres(e2);
    EXPECT_EQ(empty->lblBanner->text(), QStringLiteral("AUCUN MEMBRE DANS L'EQUIPE"));
    // A competition is put on the empty team first, so that the 0 written on closing can be seen.
    ASSERT_TRUE(execSilentSQL(QStringLiteral("UPDATE EQUIPES SET COMPETITION_ID = 1 WHERE ID = ?"), {SqlInt(e2)}));
    empty->edtValeurBonus->setValue(9);
    // Closing is what writes the bonus value and the team's competition; nothing else in this test
    // saves them.
    empty->btnFermer->click();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COMPETITION_ID, VALEUR_BONUS FROM EQUIPES WHERE ID = %1").arg(e2)),
              QStringList{QStringLiteral("0|9")});
    // The read-only variant stores no bonus value.
    auto lecture = membres(e2, false);
    EXPECT_TRUE(lecture->btnAjouter->isHidden());
    lecture->edtValeurBonus->setValue(15);
    // The 15 typed in the read-only window is not written, so the 9 stored by the editable one
    // remains.
    lecture->fermer();
    EXPECT_EQ(queryRows(QStringLiteral("SELECT VALEUR_BONUS FROM EQUIPES WHERE ID = %1").arg(e2)),
              QStringList{QStringLiteral("9")});
}

TEST_F(FormEquipesTest, MembersMountainBikeBoundsFromTheTeamsOwnCompetition)
{
    // Competition 1 bonified (the default), competition 2 plain; each team has two members.
    base(cs_Vtt_Equipe);
    // Makes the event of competition 2 plain. Event 11 is not touched and keeps its default.
    TEpreuvesParametres::updateParametre(S, 2, 12, QStringLiteral("VTT_EQUIPE_BONNIFIABLE"), 0);
    for (auto [n, comp, ep, eq] : {std::tuple{"A", 1, 11, e1}, {"B", 1, 11, e1}, {"C", 2, 12, e2}, {"D", 2, 12, e2}}) {
        eleve(QLatin1String(n), QStringLiteral("N"), QStringLiteral("P"), GENRE_G);
        inscrire(QLatin1String(n), comp, ep, 1, eq);
    }
    // The limit is 3 for the bonified event and the team has 2 members, so one more can be added:
    // 3 - 2 = 1.
    EXPECT_EQ(membres(e1)->lblBanner->text(),
              QStringLiteral("EQUIPE CORRECTEMENT COMPOSEE\r\nVous pouvez encore ajouter des membres (1) par  rapport "
                             "à la configuration (3) de la compétition"));
    // Two members are enough in the plain event, so the banner stops at the first line. The bounds
    // thus follow each team's own competition and not one value for the championship.
    EXPECT_EQ(membres(e2)->lblBanner->text(), QStringLiteral("EQUIPE CORRECTEMENT COMPOSEE"));
}

TEST_F(FormEquipesTest, MembersFaultsAndRefusedAdd)
{
    // Climbing: two associations.
    base(cs_Escalade);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_G);
    // B comes from the association AS2 and A from the fixture's default one, which is the fault
    // that the banner names.
    eleve(QStringLiteral("B"), QStringLiteral("NB"), QStringLiteral("P"), GENRE_G, {CAT_B}, QStringLiteral("AS2"));
    inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    inscrire(QStringLiteral("B"), 1, 11, 1, e1);
    auto form = membres(e1);
    EXPECT_TRUE(form->lblBanner->text().contains(QStringLiteral("Multi-Associations")));
    EXPECT_FALSE(form->membres.isCorrectTeam());
    form->btnAjouter->click();
    // The refusal comes before any chooser opens; no modal script is needed here.
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Impossible d'ajouter des membres car il y a plusieurs associations sportives dans "
                             "l'équipe !"));
    dialogs.messages.clear();
    form->btnFermer->click();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("La composition de l'équipe n'est pas correcte !")});
    // The wrong composition gives a warning but does not stop the closing write: the members'
    // competition, 1, is stored on the team.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT COMPETITION_ID FROM EQUIPES WHERE ID = %1").arg(e1)),
              QStringList{QStringLiteral("1")});
}

TEST_F(FormEquipesTest, MembersSubChampionshipChoice)
{
    base(cs_AthlePleinAir_BM);
    insertOrUpdateSousChampionnats(501, QStringLiteral("Course"));
    insertOrUpdateSousChampionnats(502, QStringLiteral("Saut"));
    // The two sub-championships are also linked to this structure and championship; in the tests
    // without such links the choice does not open.
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 501);
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 502);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NB"), QStringLiteral("P"), GENRE_G);
    // A and B are in different sub-championships, so none can be deduced and the window has to
    // ask.
    inscrire(QStringLiteral("A"), 1, 11, 1, e1, EMPTY_INT_ID, 501);
    inscrire(QStringLiteral("B"), 2, 12, 1, e1, EMPTY_INT_ID, 502);
    pickerAnswer.modal = mrOk;
    pickerAnswer.id = 502;
    pickerAnswer.nom = QStringLiteral("Saut");
    auto form = membres(e1);
    ASSERT_EQ(pickerMessages.size(), 1);
    EXPECT_TRUE(pickerMessages.first().startsWith(
        QStringLiteral("L'équipe possède des membres dans plusieurs sous-championnats,\r\n")));
    // The answer becomes the sub-championship of the window's request, and its name is shown in
    // the label.
    EXPECT_EQ(form->membres.request.sous_championnat.id, 502);
    EXPECT_EQ(form->lblSousChampionnat->text(), QStringLiteral("Saut"));
    // boys under a sub-championship whose name accepts no genre
    EXPECT_TRUE(form->lblBanner->text().endsWith(QStringLiteral("Genres du sous-championnat")))
        << qPrintable(form->lblBanner->text());
    EXPECT_FALSE(form->btnAffecter->isHidden());
    // Given to every member in one go.
    form->btnAffecter->click();
    // A was in 501 and B in 502. A single distinct value proves that both entries now carry the
    // chosen one.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DISTINCT FK_SOUS_CHAMPIONNATS_ID FROM INSCRIPTIONS_JOURNEES")),
              QStringList{QStringLiteral("502")});

    // A single sub-championship among the members is taken without asking; none asks with the other message.
    pickerMessages.clear();
    // Both members now share 502, so the window opens without a question.
    auto again = membres(e1);
    EXPECT_TRUE(pickerMessages.isEmpty());
    EXPECT_EQ(again->membres.request.sous_championnat.id, 502);
    // This team has no member at all, so there is nothing to deduce from and the message differs.
    // The window itself is dropped at once.
    membres(e2);
    ASSERT_EQ(pickerMessages.size(), 1);
    EXPECT_TRUE(pickerMessages.first().startsWith(QStringLiteral("L'équipe ne possède pas de sous-championnat")));
}

TEST_F(FormEquipesTest, MembersRemoveOneEventWithItsResults)
{
    // Team mountain bike: A and B in a plain event with their results.
    base(cs_Vtt_Equipe);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NB"), QStringLiteral("P"), GENRE_G);
    const int a = inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    const int b = inscrire(QStringLiteral("B"), 1, 11, 1, e1);
    // Both members have a result of the same type, so that a deletion going too far would be seen.
    resultat(QStringLiteral("A"), 1, 11, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, 123);
    resultat(QStringLiteral("B"), 1, 11, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, 456);
    auto form = membresSurListe(e1);
    ASSERT_EQ(form->vstListe->TotalCount(), 2);
    EXPECT_FALSE(form->MnuRetirerEpreuve->text().isEmpty());

    // The results cannot go: the team link stays too, in the store and in memory.
    refuser(QStringLiteral("RESULTATS"), QStringLiteral("BEFORE DELETE"));
    focus(*form, QStringLiteral("A"), 11);
    form->MnuRetirerEpreuve->trigger();
    // Guards the call to last below, which needs at least one message.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), echec);
    // The link to the team and the results go together or not at all: when the deletion of the
    // results is refused, the store, the memory and the list are as before.
    EXPECT_EQ(liens(), (QStringList{lien(a, 11, e1, 0), lien(b, 11, e1, 0)}));
    EXPECT_EQ(enMemoire(a, 11)->equipe.id, e1);
    EXPECT_EQ(form->vstListe->TotalCount(), 2);

    accepter();
    focus(*form, QStringLiteral("A"), 11);
    form->MnuRetirerEpreuve->trigger();
    // Only A's link to the team is emptied. The entry itself stays, so A still takes part in the
    // event.
    EXPECT_EQ(liens(), (QStringList{lien(a, 11, 0, 0), lien(b, 11, e1, 0)}));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE FROM RESULTATS WHERE TYPE_RESULTAT = ?"),
                        {SqlInt(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE)}),
              QStringList{QStringLiteral("B")});
    // An entry without a team holds 0 in memory, where an entry without a relay holds
    // EMPTY_INT_ID.
    EXPECT_EQ(enMemoire(a, 11)->equipe.id, 0);
    EXPECT_TRUE(dialogs.perimetreQuestions.isEmpty()); // not a relay: nothing asked
    EXPECT_EQ(form->vstListe->TotalCount(), 1);
    // One message in all, so the second, accepted removal reported no failure.
    EXPECT_TRUE(dialogs.messages.count(echec) == 1);

    // The read-only variant offers no removal.
    auto lecture = membres(e1, false);
    focus(*lecture, QStringLiteral("B"), 11);
    // The action is triggered directly, so the read-only window has to refuse the work itself and
    // cannot rely on a hidden menu item.
    lecture->MnuRetirerEpreuve->trigger();
    EXPECT_EQ(liens(), (QStringList{lien(a, 11, 0, 0), lien(b, 11, e1, 0)}));
}

TEST_F(FormEquipesTest, MembersRemoveOneRelayEvent)
{
    // A, B and D run relay R of team e1; A's relay results go with him.
    base(cs_AthlePleinAir_BM);
    epreuve(3, QStringLiteral("Relais BG"), 13, QStringLiteral("4x60m"), QStringLiteral("RELAIS"));
    // The relay belongs to competition 3 and event 13 and is created outside the team; inscrire
    // makes both links for each runner.
    const int r = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 3, 13);
    QHash<QString, int> id;
    for (const char *n : {"A", "B", "D"}) {
        eleve(QLatin1String(n), QStringLiteral("N"), QStringLiteral("P"), GENRE_G);
        id[QLatin1String(n)] = inscrire(QLatin1String(n), 3, 13, 1, e1, r);
    }
    resultat(QStringLiteral("A"), 3, 13, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 900);
    auto form = membresSurListe(e1);

    // Cancelled: nothing.
    dialogs.perimetres = {pi_aucune};
    focus(*form, QStringLiteral("A"), 13);
    form->MnuRetirerEpreuve->trigger();
    // Removing one runner touches the others, so the scope is asked first, and a cancel leaves the
    // three rows in place.
    EXPECT_EQ(dialogs.perimetreQuestions, QStringList{choixRelais});
    EXPECT_EQ(form->vstListe->TotalCount(), 3);

    // The student alone leaves the relay and the team.
    dialogs.perimetres = {pi_courante};
    // The focus is still on A's row after the cancelled attempt.
    form->MnuRetirerEpreuve->trigger();
    // A loses both links, while B and D keep the team and the relay.
    EXPECT_EQ(liens(), (QStringList{lien(id["A"], 13, 0, 0), lien(id["B"], 13, e1, r), lien(id["D"], 13, e1, r)}));
    // A's result in the event is deleted together with the links.
    EXPECT_TRUE(queryRows(QStringLiteral("SELECT NUMEC_ELEVE FROM RESULTATS WHERE TYPE_RESULTAT = 100")).isEmpty());
    EXPECT_EQ(enMemoire(id["A"], 13)->relais.id, EMPTY_INT_ID);

    // The whole relay leaves the team and stays a relay.
    dialogs.perimetres = {pi_toutes};
    focus(*form, QStringLiteral("B"), 13);
    form->MnuRetirerEpreuve->trigger();
    // The whole relay leaves through B's row: the team is emptied for B and D, but the relay link
    // r stays. A, who left earlier, is not put back into the relay.
    EXPECT_EQ(liens(), (QStringList{lien(id["A"], 13, 0, 0), lien(id["B"], 13, 0, r), lien(id["D"], 13, 0, r)}));
    // D was never focused, so the change in memory must reach the other runners as well.
    EXPECT_EQ(enMemoire(id["D"], 13)->equipe.id, 0);
    EXPECT_EQ(enMemoire(id["D"], 13)->relais.id, r);
    EXPECT_EQ(form->lblBanner->text(), QStringLiteral("AUCUN MEMBRE DANS L'EQUIPE"));
}

TEST_F(FormEquipesTest, MembersRemoveAllEventsOfAStudent)
{
    // A: two plain events and two relays (with B in the first); C stays in the team.
    base(cs_AthlePleinAir_BM);
    epreuve(3, QStringLiteral("Relais BG"), 13, QStringLiteral("4x60m"), QStringLiteral("RELAIS"));
    epreuve(4, QStringLiteral("Relais MG"), 14, QStringLiteral("4x100m"), QStringLiteral("RELAIS"));
    const int r1 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 3, 13);
    const int r2 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 2"), EMPTY_INT_ID, S, CHAMPIONNAT, 4, 14);
    for (const char *n : {"A", "B", "C"})
        eleve(QLatin1String(n), QStringLiteral("N"), QStringLiteral("P"), GENRE_G);
    const int a = inscrire(QStringLiteral("A"), 1, 11, 1, e1);
    inscrire(QStringLiteral("A"), 2, 12, 1, e1);
    inscrire(QStringLiteral("A"), 3, 13, 1, e1, r1);
    inscrire(QStringLiteral("A"), 4, 14, 1, e1, r2);
    const int b = inscrire(QStringLiteral("B"), 3, 13, 1, e1, r1);
    const int c = inscrire(QStringLiteral("C"), 1, 11, 1, e1);
    // The state before any removal, used to prove that the refused attempt wrote nothing.
    const QStringList avant = liens();
    auto form = membresSurListe(e1);
    // Four rows for A, one for B and one for C.
    ASSERT_EQ(form->vstListe->TotalCount(), 6);

    // One refused write: none of the student's entries leaves, in the store or in memory.
    refuser(QStringLiteral("INSCRIPTIONS_JOURNEES"), QStringLiteral("BEFORE UPDATE"),
            QStringLiteral("NEW.FK_EPREUVES_ID = 12"));
    dialogs.perimetres = {pi_toutes};
    focus(*form, QStringLiteral("A"), 11);
    form->MnuRetirerToutes->trigger();
    EXPECT_EQ(dialogs.messages.last(), echec);
    // Only event 12 is refused, one of the student's four. The other entries must come back too,
    // so the removal works as a single unit.
    EXPECT_EQ(liens(), avant);
    EXPECT_EQ(enMemoire(a, 11)->equipe.id, e1);
    // B would have left with the first relay, so his entry in memory has to stay unchanged as
    // well.
    EXPECT_EQ(enMemoire(b, 13)->equipe.id, e1);
    accepter();

    // The relay choice is asked once, not cancellable, and serves both relays.
    dialogs.perimetreQuestions.clear();
    dialogs.perimetres = {pi_toutes};
    focus(*form, QStringLiteral("A"), 12);
    form->MnuRetirerToutes->trigger();
    // A is in two relays and yet a single question is recorded: the answer is applied to both.
    EXPECT_EQ(dialogs.perimetreQuestions, QStringList{choixRelais});
    // A loses the team everywhere and keeps both relays. B leaves the team with the first relay
    // although his row was not focused, and C, who shares only a plain event with A, stays.
    EXPECT_EQ(liens(), (QStringList{lien(a, 11, 0, 0), lien(a, 12, 0, 0), lien(a, 13, 0, r1), lien(a, 14, 0, r2),
                                    lien(b, 13, 0, r1), lien(c, 11, e1, 0)}));
    EXPECT_EQ(form->vstListe->TotalCount(), 1);
}

TEST_F(FormEquipesTest, MembersRemoveAllEventsInCrossClearsTheRelay)
{
    // base is not used here, because competition 1 has to be the relay itself.
    championnat(cs_Cross);
    epreuve(1, QStringLiteral("Relais BG"), 11, QStringLiteral("Course"));
    epreuve(2, QStringLiteral("Cross BG"), 12, QStringLiteral("Course"));
    e1 = equipe(QStringLiteral("ASA 1"));
    const int r = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - ASA 1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 11);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_G);
    const int a = inscrire(QStringLiteral("A"), 1, 11, 1, e1, r);
    inscrire(QStringLiteral("A"), 2, 12, 1, e1);
    auto form = membresSurListe(e1);
    // The focused event is the plain one, so the relay is found through the student's other entry.
    focus(*form, QStringLiteral("A"), 12);
    form->MnuRetirerToutes->trigger();
    // Unlike the outdoor case, no scope is asked: a message tells of the relay and the removal
    // goes on.
    EXPECT_TRUE(dialogs.perimetreQuestions.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Le membre appartient à un relais !\r\nVérifier la "
                                                           "cohérence des informations de relais/équipe.")});
    // The team and the relay are both emptied, where the scope of all kept the relay link in the
    // previous test.
    EXPECT_EQ(liens(), (QStringList{lien(a, 11, 0, 0), lien(a, 12, 0, 0)}));
    EXPECT_EQ(enMemoire(a, 11)->relais.id, EMPTY_INT_ID);
}

TEST_F(FormEquipesTest, MembersMedleyRelayAndRefusedBonus)
{
    // Outdoor CJ: a medley relay entry in the Critérium sub-championship.
    base(cs_AthlePleinAir_CJ);
    epreuve(3, QStringLiteral("Relais Medley CJG"), 13, QStringLiteral("Medley"), QStringLiteral("RELAIS"));
    insertOrUpdateSousChampionnats(501, QStringLiteral("Critérium"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 501);
    eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_G);
    eleve(QStringLiteral("B"), QStringLiteral("NB"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("A"), 1, 11, 1, e1, EMPTY_INT_ID, 501);
    inscrire(QStringLiteral("B"), 1, 11, 1, e2, EMPTY_INT_ID, 501);
    // The other team shares the event and the sub-championship but has no medley relay, so the
    // warning must not appear for it.
    auto plain = membres(e2);
    EXPECT_FALSE(plain->lblBanner->text().contains(QStringLiteral("Medley")));
    // This entry is what brings the medley warning. It is made before the window is built, because
    // the banner is worked out from the entries at opening.
    inscrire(QStringLiteral("A"), 3, 13, 1, e1, EMPTY_INT_ID, 501);
    auto form = membres(e1);
    EXPECT_TRUE(pickerMessages.isEmpty()); // one sub-championship among the members: taken
    EXPECT_TRUE(form->lblBanner->text().endsWith(QStringLiteral("L'équipe contient un relais Medley !")))
        << qPrintable(form->lblBanner->text());

    // A refused bonus flag: the message, and the combo shows the stored flag again.
    ASSERT_GE(form->cbxBonus->count(), 2);
    ASSERT_EQ(form->cbxBonus->currentIndex(), 0);
    refuser(QStringLiteral("EQUIPES"), QStringLiteral("BEFORE UPDATE"));
    // Changing the choice writes the flag at once, and the trigger refuses it. The combo box must
    // then return to the stored value, or it would show a bonus that the team does not have.
    form->cbxBonus->setCurrentIndex(1);
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Le bonus de l'équipe n'a pas pu être enregistré."));
    EXPECT_EQ(form->cbxBonus->currentIndex(), 0);
    accepter();
    form->cbxBonus->setCurrentIndex(1);
    // The same change goes through once the trigger is gone, and the flag is read back from the
    // database and not from the combo box.
    EXPECT_EQ(getBonusEquipe(S, CHAMPIONNAT, e1).flag_bonus, 1);
}

} // namespace
