// A sport added by its own files and one registration line, with a kind of
// championship of its own: championships of its platform sport classify as
// its kind, its entry window and its upload come from the main window's
// commands, and the entry list judges completeness by its rules.

#include "support/MainWindowShell.h"
#include "support/SportsLectures.h"
#include "support/TestSport.h"
#include "support/UploadFixture.h"

#include "core/aParametres.h"
#include "core/uUtilisateurs.h"
#include "exchange/uPlatformClient.h"
#include "ui/fMain.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellPictures.h"

#include <QAction>
#include <QApplication>

#include <algorithm>

namespace {

QWidget *testSportSaisie()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TestSportSaisie") && w->isVisible())
            return w;
    return nullptr;
}

// The main window asks no platform for its version.
class TTestSportPlatform : public IPlatformClient {
public:
    bool sw_GetProfil(const QString &, const QString &) override { return false; }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &, bool) override { return vc_AJour; }
};

class TestSportTest : public UploadTest {
protected:
    void SetUp() override
    {
        // before the user's sport identifiers are read
        test_sport::registerKinds();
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
        test_sport::unregisterKinds();
    }
    // A championship of the test sport with one entered student.
    void championnatAvecUnInscrit()
    {
        championnat(test_sport::kKind);
        epreuve(1, QStringLiteral("Bloc"), 9, QStringLiteral("Essai"));
        paire(1, 9, CAT_B, GENRE_F);
        eleve(QStringLiteral("E1"), QStringLiteral("MARTIN"), QStringLiteral("Léa"), GENRE_F);
        inscrire(QStringLiteral("E1"), 1, 9);
    }
    TSportDispatch dispatch;
    TShellWindows shell;
};

TEST_F(TestSportTest, ItsPlatformSportClassifiesAsItsKindUntilItGoes)
{
    using namespace test_sport;
    igUtilisateur.loadSportIds();
    EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(kFamily), kSportId);
    const std::vector<int> ids = sportIdList(igUtilisateur.data.sport_identifiants);
    EXPECT_EQ(ids.back(), kSportId) << "its identifier goes with the other sports' to the platform";
    setParametre(kParametre, QStringLiteral("9100"));
    igUtilisateur.loadSportIds();
    EXPECT_EQ(igUtilisateur.data.sport_identifiants.of(kFamily), 9100) << "its setting is read like any sport's";
    igUtilisateur.data.sport_identifiants.set(kFamily, kSportId);

    EXPECT_EQ(convertChampionnatSportToEnum(kSportId, QStringLiteral("Elite"), QStringLiteral("Individuel"), {}),
              kKind);
    EXPECT_EQ(kindFamily(kKind), kFamily);
    EXPECT_EQ(kindNom(kKind), QStringLiteral("Sport d'essai"));
    // a badge of its own, at a place the registry gave it beside the program's sports' and the error badge
    const int place = TChampionnat::getSportImageIndex(kSportId, {}, {});
    EXPECT_EQ(place, sportOf(kKind).badge.index);
    EXPECT_GT(place, SPORTS_ERREUR_IMAGE_INDEX);
    for (eChampionnatSports k : programKinds())
        EXPECT_NE(sportOf(k).badge.index, place) << int(k);
    const auto badgeColour = [](int index) {
        return ImageListSportsFond().Count() > index ? ImageListSportsFond().image(index).toImage().pixelColor(24, 4)
                                                     : QColor();
    };
    EXPECT_EQ(badgeColour(place), QColor::fromRgb(0x6a1b9a)) << "its own colour";

    unregisterKinds();
    EXPECT_EQ(convertChampionnatSportToEnum(kSportId, {}, {}, {}), cs_None);
    EXPECT_EQ(kindFamily(kKind), kf_None);
    EXPECT_EQ(kindNom(kKind), QStringLiteral("Type de championnat inconnu"));
    EXPECT_EQ(TChampionnat::getSportImageIndex(kSportId, {}, {}), SPORTS_ERREUR_IMAGE_INDEX);
    EXPECT_NE(badgeColour(place), QColor::fromRgb(0x6a1b9a)) << "its badge goes with it";
}

TEST_F(TestSportTest, WindowUploadAndCompletenessOfTheNewSport)
{
    using test_sport::kKind;
    championnatAvecUnInscrit();

    // its window, from the main window's table
    EXPECT_TRUE(dispatch.run(kKind, cc_Saisie));
    QWidget *saisie = testSportSaisie();
    ASSERT_TRUE(saisie);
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

TEST_F(TestSportTest, TheMainWindowsCommandsReachTheNewSport)
{
    TTestSportPlatform platform;
    setPlatformClient(&platform);
    {
        TMainWindowShell mainShell; // the program's tables, emptied for the window and restored after
        TSportRegistration r{sportDispatch(), shellWindows(), sportHooks(), exportResultatsBuilders()};
        // the common upload, as the program registers it before the sports
        registerResultatsUploads(r.dispatch);
        registerSports(r, {test_sport::registerSport});
        championnatAvecUnInscrit();
        auto form = TFormBase::createForm<TFormMain>();
        const auto item = [&](const char *name) { return form->findChild<QAction *>(QString::fromLatin1(name)); };
        EXPECT_TRUE(igCurrentChampionnat.useDossard()) << "its facts, as it registered them";

        ASSERT_TRUE(item("MnuSaisieDesResultats"));
        item("MnuSaisieDesResultats")->trigger();
        QWidget *saisie = testSportSaisie();
        ASSERT_TRUE(saisie) << "its entry window";
        saisie->close();

        dialogs.messages.clear();
        dialogs.answers = {mrYes};
        item("MnuEnvoyerLesResultats")->trigger();
        const auto s = sent();
        ASSERT_EQ(s.size(), 1) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
        ASSERT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.messages[1].startsWith(QStringLiteral("Les résultats ont été envoyés.")));
        form.reset();
    }
    setPlatformClient(nullptr);
}

} // namespace
