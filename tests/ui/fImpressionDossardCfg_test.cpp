// The bib print dialog: the models and the bar-code choice by kind, and what its choices print with.

#include "ui/fImpressionDossardCfg.h"

#include "rules/uKindImpressions.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "support/TestSport.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

TEST(ImpressionDossardCfg, ModelsAndBarCodeByKind)
{
    // Both expectations are written out for each kind, so a new kind needs its own line with both
    // facts.
    const struct {
        eChampionnatSports kind;
        bool grandsModeles; // 8 and 14 offered
        bool sansCodeBarre;
    } cases[] = {
        {cs_Escalade, false, true},  {cs_AthlePleinAir_CJ, true, true}, {cs_Vtt_Individuel, true, true},
        {cs_Vtt_Equipe, true, true}, {cs_Cross, true, false},           {cs_AthleIndoor, true, false},
    };
    for (const auto &c : cases) {
        // The kind is set before the form is created, because the models and the default choice
        // are settled at creation.
        setCurrentKind(c.kind);
        auto f = TFormBase::createForm<TFormImpressionDossardCfg>();
        // isHidden is used because the form is never shown: isVisible would be false for every
        // button, offered or not.
        EXPECT_EQ(!f->rbtn_x8->isHidden(), c.grandsModeles) << int(c.kind);
        EXPECT_EQ(!f->rbtn_x14->isHidden(), c.grandsModeles) << int(c.kind);
        EXPECT_FALSE(f->rbtn_x2->isHidden());
        EXPECT_EQ(f->rbtnSansCb->isChecked(), c.sansCodeBarre) << int(c.kind);
        EXPECT_EQ(f->rbtnAvecCb->isChecked(), !c.sansCodeBarre) << int(c.kind);
        EXPECT_TRUE(f->rbtn_x4->isChecked());
        EXPECT_EQ(f->ComboBoxSortStickers->count(), 4);
        EXPECT_EQ(f->UpDownFirstSticker->minimum(), 1);
        EXPECT_EQ(f->UpDownFirstSticker->maximum(), 20);
    }
    resetCurrentChampionnat();
}

// A sport the dialog does not know: every model and the bar code until its
// sport registers its bibs' facts.
TEST(ImpressionDossardCfg, ASportOfItsOwnGetsWhatItRegistered)
{
    test_sport::registerKinds();
    setCurrentKind(test_sport::kKind);
    {
        auto f = TFormBase::createForm<TFormImpressionDossardCfg>();
        EXPECT_FALSE(f->rbtn_x8->isHidden());
        EXPECT_FALSE(f->rbtn_x14->isHidden());
        EXPECT_TRUE(f->rbtnAvecCb->isChecked());
    }
    // The first form is already destroyed here. The registration takes effect on the next one
    // created.
    TKindImpressions impressions;
    impressions.dossards.grandsModelesSeuls = impressions.dossards.sansCodeBarre = true;
    registerKindImpressions(test_sport::kKind, impressions);
    {
        auto f = TFormBase::createForm<TFormImpressionDossardCfg>();
        EXPECT_TRUE(f->rbtn_x8->isHidden());
        EXPECT_TRUE(f->rbtn_x14->isHidden());
        EXPECT_TRUE(f->rbtnSansCb->isChecked());
    }
    // Registers empty facts again before the kind itself goes, so later tests do not inherit these
    // bibs.
    registerKindImpressions(test_sport::kKind, {});
    test_sport::unregisterKinds();
    resetCurrentChampionnat();
}

TEST(ImpressionDossardCfg, ChoicesGiveTemplateOrderAndFirstSticker)
{
    setCurrentKind(cs_Cross);
    auto f = TFormBase::createForm<TFormImpressionDossardCfg>();
    // Each choice differs from the dialog's defaults for this kind, which are four bibs to a page
    // with the bar code, so values left untouched would fail.
    f->rbtn_x14->setChecked(true);
    f->ComboBoxSortStickers->setCurrentIndex(3);
    f->UpDownFirstSticker->setValue(3);
    f->rbtnSansCb->setChecked(true);
    const recImpressionDossardChoix c = f->choix();
    EXPECT_EQ(c.sTemplate, QStringLiteral("dossard_x14.fr3"));
    EXPECT_EQ(c.eSort, pds_comite);
    // The spin box counts stickers from 1 while the result counts from 0, so 3 becomes 2.
    EXPECT_EQ(c.nIndex, 2);
    EXPECT_TRUE(c.bDossardWithoutCab);
    resetCurrentChampionnat();
}

} // namespace
