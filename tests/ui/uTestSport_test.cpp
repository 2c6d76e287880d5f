// A sport added by its own files and one registration line: its entry window
// opens from the main window's table, its upload sends its results, and the
// entry list judges completeness by its rules.

#include "support/TestSport.h"
#include "support/UploadFixture.h"
#include "ui/uEnvoiResultats.h"

#include <QApplication>

namespace {

class TestSportTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        registerResultatsUploads(dispatch);
        sportHooks().clear();
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSports(r, {test_sport::registerSport});
    }
    void TearDown() override
    {
        sportHooks().clear();
        UploadTest::TearDown();
    }
    TSportDispatch dispatch;
    TShellWindows shell;
};

TEST_F(TestSportTest, WindowUploadAndCompletenessOfTheNewSport)
{
    using test_sport::kKind;
    championnat(kKind);
    epreuve(1, QStringLiteral("Bloc"), 9, QStringLiteral("Essai"));
    paire(1, 9, CAT_B, GENRE_F);
    eleve(QStringLiteral("E1"), QStringLiteral("MARTIN"), QStringLiteral("Léa"), GENRE_F);
    inscrire(QStringLiteral("E1"), 1, 9);

    // its window, from the main window's table
    EXPECT_TRUE(dispatch.run(kKind, cc_Saisie));
    QWidget *saisie = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TestSportSaisie"))
            saisie = w;
    ASSERT_TRUE(saisie);
    EXPECT_TRUE(saisie->isVisible());
    saisie->close();

    // its upload, over the generic transport
    EXPECT_TRUE(dispatch.upload(kKind));
    const auto s = sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
    EXPECT_EQ(s[0].second.value(1), (QPair<QString, QString>{QStringLiteral("resultats_individuel"),
                                                             QStringLiteral("[{\"numec\": \"E1\"}]")}));

    // its completeness check, asked by the entry list
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), 1);
    QStringList lines;
    EXPECT_FALSE(l->isCompletelyPerformanceFilled(1, 9, false, &lines).serie.complete);
    EXPECT_TRUE(lines.contains(QStringLiteral("ESSAI : MARTIN Léa")));
    l->item(0)->data.tours.serie.performance = 1200;
    EXPECT_TRUE(l->isCompletelyPerformanceFilled(1, 9, false).serie.complete);
}

} // namespace
