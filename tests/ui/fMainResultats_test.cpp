// The main window's status line follows the results store wherever the results are typed: here in an
// entry grid opened beside it, which knows nothing of the main window.

#include "ui/fListHeaderInputBase.h"
#include "ui/fMain.h"

#include "exchange/uPlatformClient.h"
#include "model/uResultats.h"
#include "platform/widgets/StatusBar.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "support/GridTyping.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestSaisieSport.h"
#include "ui/uSetupServices.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// No platform behind the main window's version check.
class TStatutClient : public IPlatformClient {
public:
    bool sw_GetProfil(const QString &, const QString &) override { return false; }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool) override
    {
        sUrl.clear();
        return vc_AJour;
    }
};

class TStatutChooser : public ISetupServices {
public:
    rInscriptionIdentifiants answer;
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        return answer;
    }
};

class MainStatusResultsTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        setPlatformClient(&client);
        setSetupServices(&chooser);
        chooser.answer.structure_numec = S;
        chooser.answer.competition.id = 1;
        chooser.answer.competition.nom = QStringLiteral("Benjamins");
        chooser.answer.epreuve.id = 11;
        chooser.answer.epreuve.nom = QStringLiteral("50m");
    }
    void TearDown() override
    {
        grid.reset();
        main.reset();
        setSetupServices(nullptr);
        setPlatformClient(nullptr);
        TInscriptionsTest::TearDown();
    }
    QString status() const { return main->findChild<TStatusBar *>(QStringLiteral("StatusBar1"))->PanelText(2); }
    PVirtualNode node(const QString &nom) const
    {
        TVirtualStringTree *t = grid->vstListe;
        for (PVirtualNode n = t->GetFirst(); n; n = t->GetNext(n))
            if (TFormListHeaderInputBase::row(n)->eleve.nom == nom)
                return n;
        return nullptr;
    }

    TStatutClient client;
    TStatutChooser chooser;
    std::unique_ptr<TFormMain> main;
    std::unique_ptr<TFormListHeaderInputBase> grid;
};

const QString kAucun = QStringLiteral("Aucun résultat en local");
const QString kPresents = QStringLiteral("Résultats présents en LOCAL");

// Entries without a result, the main window open: a mark typed in the grid turns the status line to
// "Résultats présents en LOCAL" as soon as it is stored, with nothing called between the two windows, and back to
// "Aucun résultat en local" once it is cleared.
TEST_F(MainStatusResultsTest, AMarkTypedInAGridShowsInTheStatusLine)
{
    championnat(cs_AthleIndoor);
    epreuve(1, QStringLiteral("Benjamins"), 11, QStringLiteral("50m"));
    for (const char *numec : {"E1", "E2"}) {
        eleve(QLatin1String(numec), QStringLiteral("Nom") + QLatin1String(numec), QStringLiteral("Élève"), GENRE_F);
        inscrire(QLatin1String(numec), 1, 11);
    }
    main = TFormBase::createForm<TFormMain>();
    main->show();
    ASSERT_EQ(status(), kAucun);
    ASSERT_FALSE(existResultatsSaisis());

    grid = TFormBase::createForm<TFormListHeaderInputBase>(std::make_unique<TTestSaisieSport>());
    grid->show();
    grid->MnuSerieClick(grid->MnuSerie);
    grid->btnCompetitionsClick();
    ASSERT_NE(node(QStringLiteral("NomE1")), nullptr);
    ASSERT_TRUE(typeInCell(grid->vstListe, node(QStringLiteral("NomE1")), lhc_Performance, QStringLiteral("900")));
    EXPECT_TRUE(existResultatsSaisis());
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == kPresents; }, 60000)) << status().toStdString();
    EXPECT_TRUE(main->statusBarHint().contains(kPresents));

    // the mark cleared (the store keeps its row, at 0): no result holds a value any more
    ASSERT_TRUE(typeInCell(grid->vstListe, node(QStringLiteral("NomE1")), lhc_Performance, QString()));
    EXPECT_FALSE(existResultatsSaisis());
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == kAucun; }, 10000)) << status().toStdString();
}

} // namespace
