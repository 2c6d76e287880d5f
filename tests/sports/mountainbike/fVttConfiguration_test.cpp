// The mountain-bike configuration windows on a real database: the parameter
// texts of the rows, the gate check of the competition dialog, the team
// bonus switched and stored at once, and the jury's rows, edits and print.

#include "core/uDialogService.h"
#include "model/uChampionnatsParametres.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/VttDatabase.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/fVttConfiguration.h"
#include "sports/mountainbike/rules/VttEquipeDatabase.h"
#include "sports/mountainbike/rules/VttFixture.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "support/JuryEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Each case pairs a parameter set with the exact text parametresText must build. A kind that is
// switched off gives no line of its own, and the remaining lines are joined by a line feed in the
// order speciality, trial, cross. Zero values are still written out: a cross gap of 0 reads "0
// min." and two gates without points read {0,0}.
TEST(VttConfigurationTextTest, RowTextsFollowTheEnabledKinds)
{
    recEpreuvesParametresCompetitionValues tout = vttParametres();
    vttParametresOf(tout).individuel.trial.points.total = 60;
    // Six values are set while the expected text counts five gates, so the 99 in the sixth slot
    // must stay out of the text. The five shown add up to the total: 10+15+15+10+10 = 60.
    vttParametresOf(tout).individuel.trial.points.portes = {10, 15, 15, 10, 10, 99};
    const struct {
        recEpreuvesParametresCompetitionValues p;
        const char *texte;
    } cas[] = {
        {tout, "Spéciale\nTrial :60 points, portes :5 {10,15,15,10,10}\nCross : 2 min. d'écart"},
        {vttParametres(false, true, false), "Spéciale"},
        {vttParametres(false, false, true, 5, 0), "Cross : 0 min. d'écart"},
        {vttParametres(true, false, false, 2), "Trial :0 points, portes :2 {0,0}"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TFormVttIndividuelConfiguration::parametresText(c.p), QString::fromUtf8(c.texte)) << c.texte;
}

class VttConfigurationEpreuveTest : public VttDatabaseTest {
protected:
    // Declared before the dialog because the dialog's request keeps a pointer to it: members are
    // destroyed in reverse order, so the window goes first.
    TEpreuvesParametres parametres;
    std::unique_ptr<TFormVttIndividuelConfigurationEpreuve> f;

    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        parametres.initialiseCurrentChampionnat();
        f = TFormBase::createForm<TFormVttIndividuelConfigurationEpreuve>();
        // The request has to be filled before initGUI. It names the competition and event to save,
        // and the parameter object the dialog works on.
        f->request = {C, E, &parametres};
        f->initGUI(parametres.getCompetition(C, E)->parametres);
        // Messages raised during the set-up are dropped, so a test can count just those of its own
        // clicks.
        dialogs.messages.clear();
    }
    // Loads the parameters into a new object, so the checks see what reached the database and not
    // the object the dialog shares with the fixture.
    recEpreuvesParametresCompetitionValues relu()
    {
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        return p.getParametres(C, E);
    }
};

// Walks one dialog through a refused save and then an accepted one. The combo index is the number
// of gates minus one: index 4 is five gates, index 2 is three.
TEST_F(VttConfigurationEpreuveTest, GatesMustAddUpToTheTotalAndHiddenGatesCountNothing)
{
    EXPECT_EQ(f->cbxNbPortes->currentText(), QStringLiteral("6 portes"));
    f->btnDefaut->click();
    EXPECT_EQ(f->cbxNbPortes->currentIndex(), 4);
    EXPECT_EQ(f->UpDownTrialNbPoints->value(), 60);
    // The defaults set a total of 60 that the gate values do not add up to, so the save is refused
    // with a single message. The stored count is still 6 although the dialog now shows 5.
    EXPECT_FALSE(f->btnSaveClick());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Impossible d'enregistrer les paramètres. Il existe des erreurs dans votre saisie "
                             "!\r\n\r\nLe total des portes ne correspond pas au nombre de points !"));
    EXPECT_EQ(vttParametresOf(relu()).individuel.trial.nombre_de_portes, 6) << "nothing stored";

    // Five gates at 20 make 100, too much for the total of 60. Cutting the count to three hides
    // gates 4 and 5 and sets them to 0, which leaves 3 x 20 = 60, and the save passes.
    for (int k = 0; k < 5; ++k)
        f->portes[k]->setValue(20);
    f->cbxNbPortes->setCurrentIndex(2); // "3 portes"
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(f->portes[k]->isVisibleTo(f.get()), k < 3) << k;
        EXPECT_EQ(f->portes[k]->value(), k < 3 ? 20 : 0) << k;
    }
    // The cross is switched off in the same save, to show that one kind can be disabled while the
    // speciality stays active.
    f->chbxCross->setChecked(false);
    ASSERT_TRUE(f->btnSaveClick());
    const auto v = vttParametresOf(relu()).individuel;
    EXPECT_EQ(v.trial.nombre_de_portes, 3);
    EXPECT_EQ(v.trial.points.portes.p3, 20);
    EXPECT_EQ(v.trial.points.portes.p4, 0);
    EXPECT_FALSE(v.cross.actif);
    EXPECT_TRUE(v.speciale.actif);
}

class VttEquipeConfigurationTest : public VttEquipeDatabaseTest {};

// The bonus flag goes 1, 0, 1 over two double clicks. After each, the row text and the stored
// value are compared, since the click has to change both without a separate save.
TEST_F(VttEquipeConfigurationTest, ADoubleClickSwitchesTheBonusAndStoresIt)
{
    auProgramme();
    auto form = TFormBase::createForm<TFormVttEquipeConfiguration>();
    ASSERT_EQ(form->vstListe->TotalCount(), 2);
    PVirtualNode n = form->vstListe->GetFirst();
    // A reference into the node's own data, so the two lambdas below see the row as it is at each
    // call. It is good only while this node stays in the list.
    const auto &ligne = *TVirtualStringTree::GetNodeData<TFormVttConfigurationBase::rLigne>(n);
    const auto texte = [&] { return form->cellText(ligne, TFormVttConfigurationBase::COL_PARAMETRES); };
    // Reads through a new parameter object each time, so a change made just in the window's memory
    // would not pass.
    const auto stocke = [&] {
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        return vttParametresOf(p.getParametres(ligne.competition.identifiant, ligne.competition.epreuve.id))
            .equipe.bonifiable;
    };
    EXPECT_EQ(texte(), QStringLiteral("Équipe AVEC BONUS en fonction du nombre de filles"));
    form->vstListe->OnNodeDblClick(form->vstListe, n, 0);
    EXPECT_EQ(texte(), QStringLiteral("Équipe SANS BONUS quel que soit le nombre de fille"));
    EXPECT_EQ(stocke(), 0);
    // The second double click uses column 1 where the first used column 0: the switch does not
    // depend on which of the two is hit.
    form->vstListe->OnNodeDblClick(form->vstListe, n, 1);
    EXPECT_EQ(texte(), QStringLiteral("Équipe AVEC BONUS en fonction du nombre de filles"));
    EXPECT_EQ(stocke(), 1);
}

class VttJuryTest : public VttDatabaseTest {
protected:
    std::unique_ptr<TFormVttJury> f;
    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        f = TFormBase::createForm<TFormVttJury>();
    }
    void saisir(int index, const QString &valeur) { saisirJury(*f, index, valeur); }
};

// Follows a jury value from the typed row to its parameter key, then to the print list and into a
// second window. A row's index in juryRows is also the index typed into.
TEST_F(VttJuryTest, EightRowsStoredAsTheirEditEndsAndEmptyOnesLeftOutOfThePrint)
{
    ASSERT_EQ(f->vstListe->TotalCount(), 8);
    const auto rows = TFormVttJury::juryRows();
    EXPECT_EQ(rows[3].key, QStringLiteral("VTT_JURY_REPRESANTANT_CTN"));
    EXPECT_EQ(rows[6].description, QStringLiteral("RESPONSABLE PRINCIPAL SECURITE"));
    EXPECT_EQ(rows[6].key, QStringLiteral("ESCALADE_JURY_RESPONSABLE_PRINCIPAL_SECURITE"));

    saisir(6, QStringLiteral("M. Martin"));
    EXPECT_EQ(getCurrentChampionnatParametre(QStringLiteral("ESCALADE_JURY_RESPONSABLE_PRINCIPAL_SECURITE"), {}),
              QStringLiteral("M. Martin"));
    // 300 characters are typed and the first 250 are kept. The print list shows the same shortened
    // text, so the window does not go on holding more than was stored.
    saisir(1, QString(300, QLatin1Char('o')));
    EXPECT_EQ(getCurrentChampionnatParametre(QStringLiteral("VTT_JURY_LIEU"), {}), QString(250, QLatin1Char('o')));
    // Items read "description=value" and follow the order of the rows, not of typing: row 1 was
    // filled after row 6 and still comes first.
    EXPECT_EQ(f->juryItems(), QStringList({QStringLiteral("LIEU DE LA COMPETITION=") + QString(250, QLatin1Char('o')),
                                           QStringLiteral("RESPONSABLE PRINCIPAL SECURITE=M. Martin")}));
    // Emptying a row takes it out of the print list and leaves an empty stored value.
    saisir(1, QString());
    EXPECT_EQ(f->juryItems(), QStringList({QStringLiteral("RESPONSABLE PRINCIPAL SECURITE=M. Martin")}));
    EXPECT_EQ(getCurrentChampionnatParametre(QStringLiteral("VTT_JURY_LIEU"), QString()), QString());
    EXPECT_EQ(TFormBase::createForm<TFormVttJury>()->juryItems(), f->juryItems()) << "what a new window reads";
}

} // namespace
