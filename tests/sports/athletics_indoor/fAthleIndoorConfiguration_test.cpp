// The indoor configuration window offscreen on a real database: its
// defaults, the save with its checks and message, the rounds from the menu
// and the double click with their refusals, the "+" filter and the parameters
// column, a family's dialog and the summary of the assignments.

#include "sports/athletics_indoor/fAthleIndoorConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "model/uResultats.h"
#include "rules/rgCompetitionsParametres.h"
#include "setup/fDefinirFinalistes.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/fDisplayMemo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Opens the configuration window on five competitions of one event each, four races and a long
// jump, and acts on it through its controls, menu actions and dialogs. Results are mostly read
// back from the stored parameters, so a check proves the write and not just the display. Rounds
// and the family dialog's values are stored at once, while the championship's own settings wait
// for the save button. Each test opens the window itself, which lets it store parameters
// beforehand.
class AthleIndoorConfigurationTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthleIndoorConfiguration> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoor);
        epreuve(1, QStringLiteral("Cadets"), 1, QStringLiteral("60M"), QStringLiteral("GROUPE I"));
        epreuve(2, QStringLiteral("Cadets"), 2, QStringLiteral("1000M"), QStringLiteral("GROUPE III"));
        epreuve(3, QStringLiteral("Cadettes"), 3, QStringLiteral("60M"), QStringLiteral("GROUPE I"));
        epreuve(4, QStringLiteral("Cadettes"), 4, QStringLiteral("1000M"), QStringLiteral("GROUPE III"));
        epreuve(5, QStringLiteral("Cadets"), 5, QStringLiteral("Longueur"), QStringLiteral("GROUPE IV"));
        // Competition and event share the same number, which is why the helpers below pass one id
        // twice. Numbers 3 and 4 are the girls' events.
        for (int c = 1; c <= 5; ++c)
            paire(c, c, CAT_C, c == 3 || c == 4 ? GENRE_F : GENRE_G);
        eleve(QStringLiteral("E1"), QStringLiteral("NOM1"), QStringLiteral("Léo"), GENRE_G);
        inscrire(QStringLiteral("E1"), 1, 1);
    }
    void TearDown() override
    {
        // The window goes first, while the fixture it works on still stands.
        form.reset();
        TInscriptionsTest::TearDown();
    }
    void open() { form = TFormBase::createForm<TFormAthleIndoorConfiguration>(); }
    // The "-" default tells a parameter that was never stored from one stored with a value.
    QString param(const QString &key) { return getChampionnatParametre(S, CHAMPIONNAT, key, QStringLiteral("-")); }
    QString tours(int competition)
    {
        return getCompetitionParametre(S, competition, competition, COMP_PARAM_NOMBRE_TOURS);
    }
    // Walks the rows hidden by the filter as well, and returns null when the competition is not
    // listed.
    PVirtualNode node(int competition)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rCompetition>(n)->identifiant == competition)
                return n;
        return nullptr;
    }
};

TEST_F(AthleIndoorConfigurationTest, DefaultsSavedWithTheirChecksAndMessage)
{
    // A stored bonus of 0 does not survive: the window opens with 30 instead, and the save further
    // down writes 30 over the 0.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_EQUIPE_JURY_BONUS, QStringLiteral("0"));
    open();
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Saisie de la configuration du championnat d'athlétisme "
                                                            "indoor")));
    EXPECT_EQ(form->cbxMesure->currentText(), QStringLiteral("Mesures manuelles"));
    EXPECT_EQ(form->cbxCotations->currentText(), QStringLiteral("50m/50m haies"));
    EXPECT_TRUE(form->rbtnEquipeNone->isChecked());
    // In order: team size, members counted, jury bonus, then the call-room minutes for runs and
    // for field events.
    const QList<int> values{form->UpDownNbParEquipe->value(), form->UpDownNbParEquipePourCalcul->value(),
                            form->UpDownBonusJury->value(), form->UpDownCAppelCourses->value(),
                            form->UpDownCAppelConcours->value()};
    EXPECT_EQ(values, (QList<int>{6, 5, 30, 20, 35}));

    // team sizes that cannot work are refused, nothing stored
    struct Case {
        int taille, calcul;
    };
    // No team at all, a team of which nobody counts, and 5 members counted in a team of 4.
    for (const Case c : {Case{0, 0}, Case{4, 0}, Case{4, 5}}) {
        form->UpDownNbParEquipe->setValue(c.taille);
        form->UpDownNbParEquipePourCalcul->setValue(c.calcul);
        dialogs.messages.clear();
        EXPECT_FALSE(form->btnSaveClick()) << c.taille << "/" << c.calcul;
        EXPECT_EQ(dialogs.messages.size(), 1);
        // Still "-" after each refusal: the checks run before the team size is written.
        EXPECT_EQ(param(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE), QStringLiteral("-"));
    }
    // The last refused case left 4 and 5 in the boxes, so a valid pair has to be put back before
    // the save can pass.
    form->UpDownNbParEquipe->setValue(6);
    form->UpDownNbParEquipePourCalcul->setValue(5);
    // The window opened on the 50 m tables; the second choice is the 60 m pair, as the stored
    // value confirms.
    form->cbxCotations->setCurrentIndex(1);
    dialogs.messages.clear();
    ASSERT_TRUE(form->btnSaveClick());
    EXPECT_EQ(param(CHP_PARAM_EQUIPE_JURY_BONUS), QStringLiteral("30"));
    EXPECT_EQ(param(CHP_PARAM_COTATIONS_EPREUVE), CHP_PARAM_COTATIONS_EPREUVE_60M);
    EXPECT_EQ(param(CHP_PARAM_METHODE_MESURE), CHP_PARAM_METHODE_MESURE_MANUELLE);
    EXPECT_EQ(param(CHP_PARAM_RESULTATS_EQUIPE), CHP_PARAM_EQUIPE_NONE);
    // A successful save shows one message too, so only the return value tells it from a refusal.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Attention, une fois la saisies des performances\r\n")));
}

TEST_F(AthleIndoorConfigurationTest, RoundsStoredAtOnceThenRefusedOnceLaterRoundsHoldValues)
{
    open();
    PVirtualNode n = node(2); // a 1000 m: a single round unless set
    ASSERT_TRUE(n);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        // Starting from nothing stored, the cycle runs 1, 2, then back to 0, and each step can be
        // read from the database without pressing save.
        form->cycleNombreTours(n);
        seen << tours(2);
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}));
    // The menu acts on the focused row, whereas cycleNombreTours is handed its row.
    form->vstListe->SetFocusedNode(n);
    ASSERT_TRUE(form->MnuToursClick(2));
    EXPECT_EQ(tours(2), QStringLiteral("2"));

    // A semi-final mark in competition 2, now set to 2 rounds, makes any reduction lose a result.
    // The menu asks for 1 and the cycle would go to 0; both must leave the 2 in place.
    resultat(QStringLiteral("E1"), 2, getCurrentChampionnatResultatEpreuveField(2),
             TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, 812);
    EXPECT_FALSE(form->MnuToursClick(1));
    form->cycleNombreTours(n);
    EXPECT_EQ(tours(2), QStringLiteral("2"));
    // One refusal for each attempt, in call order and with its own wording. The list was never
    // cleared, so the accepted changes before them showed no message.
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour "
                                          "la finale ou la demi-finale !"),
                           QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour "
                                          "la/les finale(s) !")}));
}

TEST_F(AthleIndoorConfigurationTest, FilterAndParametersColumn)
{
    open();
    // Both terms must match, whatever the case: "60m" keeps rows 1 and 3, and "cadet" drops
    // neither.
    form->EditFilter->setText(QStringLiteral("60m+cadet"));
    QList<int> visibles;
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        if (form->vstListe->IsVisible(n))
            visibles << TVirtualStringTree::GetNodeData<rCompetition>(n)->identifiant;
    EXPECT_EQ(visibles, (QList<int>{1, 3})) << "Cadets and Cadettes both hold \"cadet\"";

    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, node(5), 2).count(QStringLiteral("Participants par série")), 1);
}

TEST_F(AthleIndoorConfigurationTest, AFamilyDialogWritesTheHiddenRowsOfItsGroupsAndNoOther)
{
    open();
    // the filter hides the Cadets' 60 m, a sprint of the family like the Cadettes' one
    form->EditFilter->setText(QStringLiteral("cadettes"));
    ASSERT_FALSE(form->vstListe->IsVisible(node(1)));
    // One "semi-final/final" text for each competition, with competition c at index c - 1.
    const auto qualifies = [this] {
        QStringList out;
        for (int c = 1; c <= 5; ++c)
            out << getCompetitionParametre(S, c, c, QStringLiteral("QUALIFIES_DEMI")) + QLatin1Char('/') +
                       getCompetitionParametre(S, c, c, QStringLiteral("QUALIFIES_FINALE"));
        return out;
    };
    // Taken before the dialog so that the untouched rows are compared with their own values,
    // whatever the defaults are.
    const QStringList before = qualifies();
    // Prepared before the action is triggered, because trigger() returns only once the modal
    // dialog has closed.
    ModalScript script({[](QWidget *d) {
        auto *f = modalWindow<TFormDefinirFinalistes>(d);
        f->edtHaut->setValue(7);
        f->edtBas->setValue(3);
        f->btnValider->click();
    }});
    QAction *sprints = form->findChild<QAction *>(QStringLiteral("G1Finalistes"));
    ASSERT_TRUE(sprints);
    sprints->trigger();
    EXPECT_EQ(script.remaining(), 0);
    QStringList expected = before;
    // Indexes 0 and 2 are competitions 1 and 3, the two 60 m of GROUPE I. The first is hidden by
    // the filter and must be written all the same; the other three keep their values.
    expected[0] = expected[2] = QStringLiteral("7/3");
    EXPECT_EQ(qualifies(), expected);
}

TEST_F(AthleIndoorConfigurationTest, TheAssignmentsSummaryCoversEveryRowUnderItsPrefix)
{
    open();
    QStringList lines;
    QString name;
    // The name and lines are copied out while the window is open, then it is cancelled so that
    // trigger() can return.
    ModalScript script({[&](QWidget *d) {
        auto *memo = modalWindow<TFormDisplayMemo>(d);
        name = memo->proposedSaveFileName();
        lines = memo->currentLines();
        memo->setModalResult(mrCancel);
    }});
    form->findChild<QAction *>(QStringLiteral("MnuCalculsAffectations"))->trigger();
    ASSERT_EQ(script.remaining(), 0);
    EXPECT_TRUE(name.contains(QStringLiteral("affectations"))) << name.toStdString();
    // one block per row; a field event counts its groups, a race its lanes
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^affectations : "))).size(), 5)
        << lines.join(QLatin1Char('\n')).toStdString();
    // The long jump gives the one group count and the four races give the four lane counts, which
    // adds up to the five blocks.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Participants par groupe : "))).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^couloirs : \\(nb\\) : "))).size(), 4);
}

} // namespace
