// The lane and bulk-parameter dialogs: the validation of a lane
// configuration (a table, including the cases where the last failing check
// is the one reported), the lanes dialog's resets and refusals, the
// qualifiers per sport and the heat-and-lane input.

#include "core/uDialogService.h"
#include "setup/fDefinirCouloirs.h"
#include "setup/fDefinirFinalistes.h"
#include "setup/fInputSerieCouloir.h"
#include "support/CurrentKind.h"
#include "support/DialogsTest.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using DialogsTest = TNatationDialogsTest;

// Each configuration is checked twice: once for the bare message, and once through the combo box,
// where the same message must be shown after "Erreur : " and give false.
TEST_F(DialogsTest, LaneConfigurationMessages)
{
    const QString lignesImpossible = QStringLiteral("La configuration des lignes n'est pas possible !");
    const QString couloirsImpossible = QStringLiteral("La configuration des couloirs n'est pas possible !");
    // The index stands for 4, 6, 8 or 10 lanes, and the last lane used must exist. With 8 lanes, 7
    // from lane 2 end at 2 + 7 - 1 = 8 and fit, while 7 from lane 3 end at 9 and are refused. In
    // athletics index 3 is a number of participants: the first lane must be 1, and 40 is accepted.
    const struct {
        eChampionnatSports kind;
        int index, premier, utilisables;
        QString message;
    } cases[] = {
        {cs_Natation, 3, 0, 10, {}}, // 10 lanes numbered from 0
        {cs_Natation, 3, 1, 10, lignesImpossible},
        {cs_Natation, 2, 0, 8, QStringLiteral("La première ligne ne peut pas être 0 !")},
        {cs_Natation, 2, 2, 7, {}}, // lanes 2 to 8
        {cs_Natation, 2, 3, 7, lignesImpossible},
        {cs_Natation, 0, 1, 0, QStringLiteral("Il faut au moins utiliser 1 ligne !")},
        {cs_Natation, -1, 1, 4, QStringLiteral("Vous devez sélectionner un nombre de lignes !")},
        {cs_AthlePleinAir_CJ, -1, 1, 4, QStringLiteral("Vous devez sélectionner un nombre de couloirs !")},
        {cs_AthlePleinAir_CJ, 3, 2, 5, QStringLiteral("Le premier couloir doit être à 1 !")},
        {cs_AthlePleinAir_CJ, 3, 1, 0, QStringLiteral("Le nombre de couloirs utilisées doit être supérieur à 1 !")},
        // both fail: the later check is reported
        {cs_AthlePleinAir_CJ, 3, 2, 0, QStringLiteral("Le nombre de couloirs utilisées doit être supérieur à 1 !")},
        {cs_AthlePleinAir_CJ, 3, 1, 40, {}},
        {cs_AthlePleinAir_CJ, 2, 0, 0, QStringLiteral("Le premier couloir ne peut pas être 0 !")},
        {cs_AthlePleinAir_CJ, 1, 2, 6, couloirsImpossible},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(int(c.kind))
                         .arg(c.index)
                         .arg(c.premier)
                         .arg(c.utilisables)
                         .toStdString());
        // The kind comes first, because the messages and the items of the combo box both depend on
        // it.
        setCurrentKind(c.kind);
        EXPECT_EQ(TFormDefinirCouloirs::getMessageCorrectConfigCouloirs(c.index, c.premier, c.utilisables), c.message);
        QComboBox list;
        TFormDefinirCouloirs::fillCbxListeCouloirs(&list);
        // Index -1 leaves the combo box without a selection, which is how the "Vous devez
        // sélectionner" rows are reached.
        list.setCurrentIndex(c.index);
        // The recorded messages add up from one case to the next, so they are cleared to compare
        // this case alone.
        dialogs.messages.clear();
        EXPECT_EQ(TFormDefinirCouloirs::isCorrectConfigCouloirs(&list, c.premier, c.utilisables), c.message.isEmpty());
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{"Erreur : " + c.message});
    }
}

TEST_F(DialogsTest, LaneListAndConversionsBySport)
{
    // The last item changes with the sport: 10 lanes numbered from 0 in swimming, 999 for
    // participants per heat in athletics, and no fourth item in climbing, where index 3 gives 0.
    const struct {
        eChampionnatSports kind;
        const char *items;
        int count3, premier3;
    } cases[] = {
        {cs_Natation, "4 lignes|6 lignes|8 lignes|10 lignes", 10, 0},
        {cs_AthleIndoor, "4 couloirs|6 couloirs|8 couloirs|Nb de participants par série", 999, 1},
        {cs_Escalade, "4 couloirs|6 couloirs|8 couloirs", 0, 1},
    };
    for (const auto &c : cases) {
        setCurrentKind(c.kind);
        QComboBox list;
        TFormDefinirCouloirs::fillCbxListeCouloirs(&list);
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        EXPECT_EQ(items.join(QLatin1Char('|')), QString::fromUtf8(c.items));
        EXPECT_EQ(TFormDefinirCouloirs::calculateNombreCouloirs(3), c.count3);
        EXPECT_EQ(TFormDefinirCouloirs::calculatePremierCouloir(3), c.premier3);
        EXPECT_EQ(TFormDefinirCouloirs::calculateNbLignesUtilisables(3), 10);
        // An index outside the list falls back to 4 lanes in the three sports.
        EXPECT_EQ(TFormDefinirCouloirs::calculateNombreCouloirs(9), 4);
    }
    // The way back from a count to an index: 10 and 999 share index 3, and a count that no item
    // offers, such as 5, falls back to index 0.
    for (auto [count, index] : {std::pair{4, 0}, {6, 1}, {8, 2}, {10, 3}, {999, 3}, {5, 0}})
        EXPECT_EQ(TFormDefinirCouloirs::getIndexNombreCouloirs(count), index) << count;
}

TEST_F(DialogsTest, LanesDialogResetsOnListChangeAndRefusesBadValues)
{
    setCurrentKind(cs_AthlePleinAir_CJ);
    auto form = TFormBase::createForm<TFormDefinirCouloirs>();
    EXPECT_EQ(form->Caption().contains(QStringLiteral("Configuration du stade")), true);
    // isHidden tells whether the button itself was hidden. isVisible would be false here in any
    // case, since the window is not shown yet.
    EXPECT_TRUE(form->btnVoirCalcul->isHidden());
    ModalScript script({[&](QWidget *w) {
        auto *f = modalWindow<TFormDefinirCouloirs>(w);
        EXPECT_EQ(f->cbxNbCouloirs->currentIndex(), 0);
        EXPECT_EQ(f->getUtilisablesCouloirs(), 4);
        // With 4 lanes, 2 lanes from lane 4 would end at 4 + 2 - 1 = 5, so the error label fills
        // while typing, before any click.
        f->edtPremierCouloir->setValue(4);
        f->edtUtilisables->setValue(2);
        EXPECT_EQ(f->lblErreur->text(), QStringLiteral("La configuration des couloirs n'est pas possible !"));
        f->cbxNbCouloirs->setCurrentIndex(1); // 6 lanes overwrite what was typed
        EXPECT_EQ(f->getPremierCouloir(), 1);
        EXPECT_EQ(f->getUtilisablesCouloirs(), 6);
        EXPECT_TRUE(f->lblErreur->text().isEmpty());
        // Refused again: 6 usable lanes from lane 2 would end at lane 7 of 6.
        f->edtPremierCouloir->setValue(2);
        f->btnValider->click(); // refused: stays open
        EXPECT_TRUE(f->isVisible());
        // The change of list puts the first lane back to 1 and the usable count to 10, so the next
        // click is accepted without typing anything.
        f->cbxNbCouloirs->setCurrentIndex(3);
        f->btnValider->click();
    }});
    EXPECT_EQ(form->ShowModal(), mrOk);
    // Only the refused click shows a dialog; the errors met while typing stay in the label.
    EXPECT_EQ(dialogs.messages, QStringList{"Erreur : La configuration des couloirs n'est pas possible !"});
    // The values are read after the dialog has closed, which works because the form is owned here
    // and not by the modal loop.
    EXPECT_EQ(form->getNbCouloirs(), 999);
    EXPECT_EQ(form->getPremierCouloir(), 1);
    EXPECT_EQ(form->getUtilisablesCouloirs(), 10);

    setCurrentKind(cs_Natation);
    auto bassin = TFormBase::createForm<TFormDefinirCouloirs>();
    EXPECT_TRUE(bassin->Caption().endsWith(QStringLiteral(" - Configuration du bassin")));
    EXPECT_EQ(bassin->lblPremierCouloir->text(), QStringLiteral("1ère ligne utilisée :"));
    EXPECT_TRUE(bassin->lblHintNbCouloirs->text().isEmpty());
    EXPECT_FALSE(bassin->btnVoirCalcul->isHidden());
}

TEST_F(DialogsTest, QualifiersBySport)
{
    // The two counters swap roles with the sport. In elite swimming the upper one is the first
    // final, while in outdoor athletics the upper one holds the semi-finalists and the lower one
    // the finalists.
    const struct {
        eChampionnatSports kind;
        const char *haut, *bas;
        int finale, demi; // with the upper counter at 5 and the lower at 3
    } cases[] = {
        {cs_NatationElite, "Nombre de nageurs en finale A : ", "Nombre de nageurs en finale B : ", 5, 3},
        {cs_AthlePleinAir_BM, "Nombre de demi-finalistes : ", "Nombre de finalistes : ", 3, 5},
    };
    for (const auto &c : cases) {
        setCurrentKind(c.kind);
        auto f = TFormBase::createForm<TFormDefinirFinalistes>();
        EXPECT_EQ(f->lblHaut->text(), QString::fromUtf8(c.haut));
        EXPECT_EQ(f->lblBas->text(), QString::fromUtf8(c.bas));
        // Both counters start at 8, which would hide a swap; the values 5 and 3 set below tell
        // them apart.
        EXPECT_EQ(f->getNombreFinale(), 8);
        EXPECT_EQ(f->getNombreDemiFinale(), 8);
        f->edtHaut->setValue(5);
        f->edtBas->setValue(3);
        EXPECT_EQ(f->getNombreFinale(), c.finale);
        EXPECT_EQ(f->getNombreDemiFinale(), c.demi);
    }
}

TEST_F(DialogsTest, HeatAndLaneInput)
{
    {
        // The inner block ends this script before the second one is created.
        ModalScript script({[](QWidget *w) {
            auto *f = modalWindow<TFormInputSerieCouloir>(w);
            EXPECT_EQ(f->lblCouloir->text(), QStringLiteral("Ligne :"));
            f->edtSerie->setValue(9);
            f->btnFermer->click();
        }});
        // The 9 typed before closing is dropped: the answer holds the heat 3 and lane 0 given to
        // input, with the result 2 where a validated dialog gives 1.
        const recInputSerieCouloir r = TFormInputSerieCouloir::input(3, 0);
        EXPECT_EQ(r.modalResult, 2);
        EXPECT_EQ(r.serie, 3);
        EXPECT_EQ(r.couloir, 0);
    }
    // The kind is read when the dialog is built, so it is changed before the second input and the
    // label becomes "Couloir".
    setCurrentKind(cs_AthleIndoor);
    ModalScript script({[](QWidget *w) {
        auto *f = modalWindow<TFormInputSerieCouloir>(w);
        EXPECT_EQ(f->lblCouloir->text(), QStringLiteral("Couloir :"));
        f->edtSerie->setValue(4);
        f->edtCouloir->setValue(7);
        f->btnValider->click();
    }});
    const recInputSerieCouloir r = TFormInputSerieCouloir::input(3, 2);
    EXPECT_EQ(r.modalResult, 1);
    EXPECT_EQ(r.serie, 4);
    EXPECT_EQ(r.couloir, 7);
}

} // namespace
