// The cross-country configuration window offscreen: the team modes and sizes
// stored with the logos at once, or nothing with a message.

#include "core/aChampionnatsParametres.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "sports/cross/fCrossConfiguration.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The window is driven through its controls, then checked against the championship's stored
// parameters rather than against its own state.
class CrossConfigurationTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormCrossConfiguration> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Cross);
    }
    // The window is destroyed before the base fixture takes down what it was opened on.
    void TearDown() override
    {
        form.reset();
        TInscriptionsTest::TearDown();
    }
    // Also used to open the window again: the former one is replaced, and the new one shows only
    // what was stored.
    void ouvrir() { form = TFormBase::createForm<TFormCrossConfiguration>(); }
    // Tells a key never stored from one stored empty, which a default value alone would not do.
    QString stocke(const QString &key) const
    {
        return existChampionnatParametre(S, CHAMPIONNAT, key) ? getChampionnatParametre(S, CHAMPIONNAT, key, QString())
                                                              : QStringLiteral("<absent>");
    }
    // The order is mode, team size, size for the calculation, first sponsor logo, first bib logo;
    // the expected lists follow it.
    QStringList tout() const
    {
        return {stocke(CHP_PARAM_CROSS_RESULTATS_EQUIPE), stocke(CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE),
                stocke(CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL), stocke(QStringLiteral("LOGO_1")),
                stocke(QStringLiteral("LOGO_DOSSARDS1"))};
    }
};

TEST_F(CrossConfigurationTest, EachModeIsStoredWithTheSizesAndLogos)
{
    ouvrir();
    // nothing stored yet: individual only, 5 and 4
    EXPECT_TRUE(form->rbtnEquipeNone->isChecked());
    EXPECT_EQ(form->UpDownNbParEquipe->value(), 5);
    EXPECT_EQ(form->UpDownNbParEquipePourCalcul->value(), 4);
    EXPECT_EQ(form->PageControl->currentWidget(), form->FrameSponsors);
    const struct {
        // A pointer to member names the button without any window. It is applied to the current
        // one, which matters because each pass replaces the window.
        QRadioButton *TFormCrossConfiguration::*bouton;
        const char *mode;
    } cases[] = {{&TFormCrossConfiguration::rbtnAuto, "AUTO"},
                 {&TFormCrossConfiguration::rbtnEquipe, "FORMEE"},
                 {&TFormCrossConfiguration::rbtnEquipeAuto, "FORMEE_ET_AUTO"},
                 {&TFormCrossConfiguration::rbtnEquipeNone, "NONE"}};
    // The sizes go from 6 to 9, so they differ from the defaults 5 and 4 and from the previous
    // pass: a value that was not saved shows at once.
    int nb = 6;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        (form.get()->*c.bouton)->setChecked(true);
        form->UpDownNbParEquipe->setValue(nb);
        form->UpDownNbParEquipePourCalcul->setValue(nb); // equal is accepted
        // From the second pass on, the lists may already show the logos stored before. Cleared,
        // they make the new logo the first, which is the one compared.
        form->FrameSponsors->ListBoxLogos->clear();
        form->FrameSponsors->ListBoxLogos->addItem(QStringLiteral("logo%1.png").arg(nb));
        form->FrameSponsorsDossards->ListBoxLogos->clear();
        form->FrameSponsorsDossards->ListBoxLogos->addItem(QStringLiteral("puce.png"));
        ASSERT_TRUE(form->btnSaveClick());
        EXPECT_EQ(tout(), (QStringList{QLatin1String(c.mode), QString::number(nb), QString::number(nb),
                                       QStringLiteral("logo%1.png").arg(nb), QStringLiteral("puce.png")}));
        // opened again on what was stored
        ouvrir();
        EXPECT_TRUE((form.get()->*c.bouton)->isChecked());
        EXPECT_EQ(form->UpDownNbParEquipe->value(), nb);
        ++nb;
    }
}

TEST_F(CrossConfigurationTest, WrongSizesStoreNothing)
{
    // The first pair is within the limits but counts more runners than the team has. The others
    // break the range: 0 and 0 are equal yet too small, and 5 and 0 fail on the second number
    // alone.
    const struct {
        int nb, calcul;
        const char *message;
    } cases[] = {
        {4, 5, "Le nombre d'élèves par équipe doit être supérieur à celui pour le calul !"},
        {0, 0, "Le nombre d'élèves par équipe et celui pour le calcul doivent être compris entre 1 et 100 !"},
        {5, 0, "Le nombre d'élèves par équipe et celui pour le calcul doivent être compris entre 1 et 100 !"},
    };
    ouvrir();
    for (const auto &c : cases) {
        // The two sizes as one number in the trace: 45, 0 and 50.
        SCOPED_TRACE(c.nb * 10 + c.calcul);
        form->rbtnAuto->setChecked(true);
        form->UpDownNbParEquipe->setValue(c.nb);
        form->UpDownNbParEquipePourCalcul->setValue(c.calcul);
        // A logo is added so that there is something to store; its absence afterwards shows that
        // the sizes are checked before anything is written.
        form->FrameSponsors->ListBoxLogos->addItem(QStringLiteral("logo.png"));
        EXPECT_FALSE(form->btnSaveClick());
        EXPECT_EQ(dialogs.messages.last(), QString::fromUtf8(c.message));
        const QString absent = QStringLiteral("<absent>");
        EXPECT_EQ(tout(), QStringList(5, absent));
    }
}

// "EQUIPES" is none of the four modes. Opening the window selects the automatic one, and saving
// then replaces the unknown word with "AUTO".
TEST_F(CrossConfigurationTest, AnUnknownStoredModeReadsAsAutomatic)
{
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_CROSS_RESULTATS_EQUIPE, QStringLiteral("EQUIPES"));
    ouvrir();
    EXPECT_TRUE(form->rbtnAuto->isChecked());
    ASSERT_TRUE(form->btnSaveClick());
    EXPECT_EQ(stocke(CHP_PARAM_CROSS_RESULTATS_EQUIPE), QStringLiteral("AUTO"));
}

} // namespace
