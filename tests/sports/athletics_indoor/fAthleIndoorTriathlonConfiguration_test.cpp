// The indoor triathlon configuration windows offscreen on a real database:
// the championship's values under the triathlon's keys, the parameters
// column, the "+" filter, a bulk setting by group of events and the refusal
// of an unknown race, and the event window's lanes.

#include "sports/athletics_indoor/fAthleIndoorTriathlonConfiguration.h"
#include "ui/cEditors.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "setup/fDefinirAffectations.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Builds two triathlons of seven event rows in the database but opens no window. Each test calls
// open() itself, so parameters it stores beforehand are there when the window reads them.
class AthleIndoorTriathlonConfigurationTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthleIndoorTriathlonConfiguration> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoorTriathlon_BM);
        // Event 2 belongs to both triathlons, so an event id alone does not identify a row; node()
        // and mode() therefore take the competition as well.
        const struct {
            int competition;
            const char *nom;
            int epreuve;
            const char *libelle;
            const char *groupe;
        } events[] = {{1, "Triathlon BF", 1, "50M", "COURSES"},   {1, "Triathlon BF", 2, "50M HAIES", "COURSES"},
                      {1, "Triathlon BF", 3, "1000M", "COURSES"}, {1, "Triathlon BF", 4, "LONGUEUR", "SAUTS"},
                      {2, "Triathlon BG", 5, "200M", "COURSES"},  {2, "Triathlon BG", 2, "50M HAIES", "COURSES"},
                      {2, "Triathlon BG", 6, "POIDS", "LANCERS"}};
        for (const auto &e : events) {
            epreuve(e.competition, QLatin1String(e.nom), e.epreuve, QLatin1String(e.libelle), QLatin1String(e.groupe));
            paire(e.competition, e.epreuve, CAT_B, e.competition == 1 ? GENRE_F : GENRE_G);
        }
    }
    void TearDown() override
    {
        // The window goes first, while the database and championship set up by the base fixture
        // still exist.
        form.reset();
        TInscriptionsTest::TearDown();
    }
    void open() { form = TFormBase::createForm<TFormAthleIndoorTriathlonConfiguration>(); }
    // The "-" default tells a key that was never written from one holding a value, which is how
    // the tests prove that a refused save stored nothing.
    QString param(const QString &key) { return getChampionnatParametre(S, CHAMPIONNAT, key, QStringLiteral("-")); }
    // Walks the whole tree and matches on competition and event together; the result is null when
    // no row has that pair.
    PVirtualNode node(int competition, int epreuve)
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n)) {
            const auto *r = TVirtualStringTree::GetNodeData<rCompetition>(n);
            if (r->identifiant == competition && r->epreuve.id == epreuve)
                return n;
        }
        return nullptr;
    }
    QString parametres(int competition, int epreuve)
    {
        // Column 2 holds the parameters; the text is asked through the grid's own handler, so it
        // is what a user would read.
        return form->vstListe->OnGetText(form->vstListe, node(competition, epreuve), 2);
    }
    // Checks that the parameter exists before reading it, so -1 means "never written" and cannot
    // be confused with a stored 0.
    int mode(int competition, int epreuve)
    {
        const QString key = QStringLiteral("AFFECTATION_MODE");
        return existCompetitionParametre(S, competition, epreuve, key)
                   ? getIntCompetitionParametre(S, competition, epreuve, key)
                   : -1;
    }
};

TEST_F(AthleIndoorTriathlonConfigurationTest, ChampionshipValuesUnderTheTriathlonKeys)
{
    open();
    EXPECT_TRUE(form->rbtnEquipeNone->isChecked());
    const QList<int> sizes{form->UpDownNbParEquipe->value(), form->UpDownNbParEquipePourCalcul->value(),
                           form->UpDownNbParEquipeAuto->value(), form->UpDownNbParEquipeAutoPourCalcul->value()};
    // In order: the size of a formed team and how many of its members count, then the same two
    // numbers for automatic teams.
    EXPECT_EQ(sizes, (QList<int>{5, 4, 5, 4}));
    EXPECT_EQ(form->UpDownBonusJury->value(), 30);
    EXPECT_EQ(form->cbxMesure->currentText(), QStringLiteral("Mesures manuelles"));
    EXPECT_EQ(form->UpDownCAppelCourses->value(), 20);
    EXPECT_EQ(form->UpDownCAppelConcours->value(), 35);

    // formed teams counting no member, or more than their maximum, are refused
    form->rbtnEquipe->setChecked(true);
    for (const auto &[maximum, calcul] : {std::pair{5, 0}, {3, 4}}) {
        form->UpDownNbParEquipe->setValue(maximum);
        form->UpDownNbParEquipePourCalcul->setValue(calcul);
        EXPECT_FALSE(form->btnSaveClick());
        // The key is still absent after each refusal, so param() falls back to "-".
        EXPECT_EQ(param(CHP_PARAM_ATINTR_RESULTATS_EQUIPE), QStringLiteral("-"));
    }
    // One message for each refused pair: 5 with 0 counting, then 3 with 4 counting.
    EXPECT_EQ(dialogs.messages.size(), 2);
    // The maximum is still 3 from the last refused pair, so 2 counting members are now valid.
    form->UpDownNbParEquipePourCalcul->setValue(2);
    form->UpDownNbParEquipeAutoPourCalcul->setValue(0); // automatic teams are not formed
    ASSERT_TRUE(form->btnSaveClick());
    EXPECT_EQ(param(CHP_PARAM_ATINTR_RESULTATS_EQUIPE), QStringLiteral("FORMEE"));
    EXPECT_EQ(param(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL), QStringLiteral("2"));
    // The automatic size is stored too, although formed teams are the chosen mode.
    EXPECT_EQ(param(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO), QStringLiteral("5"));
    // The general team key stays untouched: the window writes the triathlon's own key instead.
    EXPECT_EQ(param(CHP_PARAM_RESULTATS_EQUIPE), QStringLiteral("-"));
    EXPECT_EQ(param(CHP_PARAM_METHODE_MESURE), CHP_PARAM_METHODE_MESURE_MANUELLE);
}

TEST_F(AthleIndoorTriathlonConfigurationTest, ParametersColumnFilterAndGroupsOfEvents)
{
    // 999 is the lane count the event window stores for its "one heat per line" choice. With it
    // the column shows the usable lanes and a star, here "12*", instead of the number 999.
    setCompetitionParametre(S, 2, 5, QStringLiteral("COULOIR_NOMBRE"), QStringLiteral("999"));
    setCompetitionParametre(S, 2, 5, QStringLiteral("UTILISABLE_COULOIR"), QStringLiteral("12"));
    open();
    // The tester stays attached while the rows are filtered and changed below, and checks the
    // model at each signal. In Warning mode it logs an inconsistency instead of stopping the run.
    QAbstractItemModelTester tester(form->vstListe->treeModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(form->vstListe->TotalCount(), 7);
    // Nothing was stored for this race, so the text shows the values the window uses by default.
    EXPECT_EQ(parametres(1, 3), QStringLiteral("Affectation Performance, Du dernier au 1er, répartition : Niveau\r\n"
                                               "Couloirs - nombre : 10 - premier : 1 - utilisés : 10\r\n"
                                               "PP : Tps entre série : 8 min."));
    EXPECT_TRUE(parametres(2, 5).contains(QStringLiteral("Couloirs - nombre : 12* - premier")));
    EXPECT_TRUE(parametres(1, 4).contains(QStringLiteral("Participants par groupe : 10")));

    // Both parts must match, in either case of letters: "BF" keeps the four events of competition
    // 1, "haies" the two hurdles races, and only event 2 of competition 1 has both.
    form->EditFilter->setText(QStringLiteral("BF+haies"));
    for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
        EXPECT_EQ(form->vstListe->IsVisible(n), n == node(1, 2));
    form->EditFilter->setText(QString());

    // the distance races only: the 200 m and the 1000 m
    {
        // The dialog is modal and holds up DefinirAffectations() until it closes, so its answers
        // must be scripted before the call.
        ModalScript script({[](QWidget *d) {
            auto *f = modalWindow<TFormDefinirAffectations>(d);
            f->cbxTri->setCurrentIndex(1);
            f->btnValider->click();
        }});
        form->DefinirAffectations(2);
    }
    // The choice at index 1 is stored as mode 1 on the two distance races. The sprint, hurdles,
    // jump and throw listed here keep -1, meaning no parameter was written for them.
    for (const auto &[competition, epreuve, expected] :
         {std::tuple{1, 3, 1}, {2, 5, 1}, {1, 1, -1}, {1, 2, -1}, {1, 4, -1}, {2, 6, -1}})
        EXPECT_EQ(mode(competition, epreuve), expected) << competition << "/" << epreuve;

    // a race of no triathlon group stops the command before its dialog
    epreuve(2, QStringLiteral("Triathlon BG"), 7, QStringLiteral("60M"), QStringLiteral("COURSES"));
    paire(2, 7, CAT_B, GENRE_G);
    // The window is rebuilt because the 60M was added after it had loaded its list.
    form.reset();
    open();
    // No dialog is scripted here: the command has to stop on the unknown race before opening one.
    form->DefinirAffectations(1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("TRgAthleIndoorTriathlon.getGroupe : impossible de déterminer le groupe !"));
    // The 50M, whose group is known, was not set either: one unknown race stops the whole command.
    EXPECT_EQ(mode(1, 1), -1);
}

TEST_F(AthleIndoorTriathlonConfigurationTest, EventWindowKeepsItsLanesAndRefusesAnImpossibleSetUp)
{
    // Both windows opened below receive the address of this object, so it has to outlive them.
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    const auto ouvre = [&parametres] {
        auto f = TFormBase::createForm<TFormAthleIndoorTriathlonConfigurationCompet>();
        f->setup(1, 3, QStringLiteral("Triathlon BF - 1000M"), QStringLiteral("1000M"), QStringLiteral("COURSES"),
                 &parametres, false);
        // FormShow() is called by hand, after setup(), because the window itself is never shown.
        f->FormShow();
        return f;
    };
    {
        auto f = ouvre();
        EXPECT_EQ(f->edtRecord->text(), QString()) << "no record";
        EXPECT_EQ(f->edtUtilisables->value(), 10);
        ASSERT_TRUE(f->enregistrer()); // untouched: 10 lanes stay 10
    }
    // Read from the database once the window is gone, so the value cannot come from its controls.
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 3, QStringLiteral("COULOIR_NOMBRE")), 10);
    {
        auto f = ouvre();
        // Qt signals a change of index only when the index differs. Passing through 1 makes the
        // move to 3 a real change, whatever the window had selected on opening.
        f->cbxNbCouloirs->setCurrentIndex(1);
        f->cbxNbCouloirs->setCurrentIndex(3); // chosen again: one heat per line
        f->edtPremierCouloir->setValue(2);
        EXPECT_FALSE(f->enregistrer());
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Erreur : ")));
        // Only the first lane changes between the two saves: 2 is refused and 1 is accepted.
        f->edtPremierCouloir->setValue(1);
        ASSERT_TRUE(f->enregistrer());
    }
    EXPECT_EQ(getIntCompetitionParametre(S, 1, 3, QStringLiteral("COULOIR_NOMBRE")), 999);
}

} // namespace
