// The outdoor upload of the demonstration championship against the stand-in
// platform, through the sport's registration: one request per round-1
// ranking, per team sub-championship, and the challenges when there are.

#include "core/aChampionnatsParametres.h"
#include "core/aPurgeDatabase.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "sports/athletics/uSportAthletisme.h"
#include "support/ResultatsJson.h"
#include "support/UploadFixture.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>

namespace {

class AthlePleinAirEnvoiDemo : public UploadTest {
protected:
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        UploadTest::SetUp();
        // the demo is written in a database without an organiser's data
        cleanDataFromDatabase(false);
        rDemoOptions options;
        options.eleves = 50; // enough of one association and category for the formed teams
        buildDemoDatabase(options);
        gStandIn->useAsWebService(); // the demo writes the program's server settings
        igUtilisateur.loadSportIds();
        registerResultatsUploads(dispatch);
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportAthletisme(r);
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant,
                                                                demoDatabase().structureNumec));
    }
    static void modeEquipes(const QString &mode)
    {
        setChampionnatParametre(demoDatabase().structureNumec, demoDatabase().championnatCourant,
                                CHP_PARAM_RESULTATS_EQUIPE, mode);
    }
    void TearDown() override
    {
        sportHooks().clear();
        UploadTest::TearDown();
    }
    static QString field(const TFields &fields, const QString &name)
    {
        for (const auto &[k, v] : fields)
            if (k == name)
                return v;
        return {};
    }
};

// Without teams every entry goes with its ranking; with the formed teams of
// the demo, their members go with their team and the students who compete
// alone with their ranking.
TEST_F(AthlePleinAirEnvoiDemo, EachRankingTeamAndChallengeTextIsSentOnce)
{
    int individuelsSansEquipes = 0;
    for (const char *mode : {"NONE", "FORMEE"}) {
        SCOPED_TRACE(mode);
        modeEquipes(QLatin1String(mode));
        gStandIn->reset();
        // what the championship has to send, from a computation of the test's own
        QVector<recEnvoiResultats> attendus;
        {
            const auto inscriptions = TInscriptions::createForCurrentChampionnat();
            TRgAthlePleinAirResultats resultats;
            TRgAthlePleinAirResultatsFeedback feedback;
            resultats.calculateResultats(*inscriptions, &feedback);
            for (const recEnvoiResultats &e : athlePleinAirEnvois(resultats))
                if (!isJsonResultatVide(e.individuel) || !isJsonResultatVide(e.equipe))
                    attendus << e;
        }
        ASSERT_FALSE(attendus.isEmpty());
        ASSERT_TRUE(dispatch.upload(convertCurrentChampionnatSportToEnum())) << FGlobalErrorText.toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();

        const auto requests = sent();
        ASSERT_EQ(requests.size(), attendus.size());
        int individuels = 0;
        int equipes = 0;
        for (int i = 0; i < requests.size(); ++i) {
            const auto &[service, fields] = requests[i];
            const recEnvoiResultats &e = attendus[i];
            SCOPED_TRACE(e.description.toStdString());
            EXPECT_EQ(service, QStringLiteral("set_resultats_generique"));
            EXPECT_EQ(field(fields, QStringLiteral("description")), e.description);
            const QString ind = field(fields, QStringLiteral("resultats_individuel"));
            const QString eqp = field(fields, QStringLiteral("resultats_equipe"));
            EXPECT_EQ(ind, isJsonResultatVide(e.individuel) ? QStringLiteral("[]") : e.individuel);
            EXPECT_EQ(eqp, isJsonResultatVide(e.equipe) ? QStringLiteral("[]") : e.equipe);
            individuels += resultatsJsonArray(ind).size();
            equipes += resultatsJsonArray(eqp).size();
            // a ranking is described by its competition and event, teams by their sub-championship
            EXPECT_EQ(!isJsonResultatVide(ind), e.description.contains(QStringLiteral(" - ")));
            EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de \"Athlétisme Plein Air\" pour \"") +
                                        e.description + QStringLiteral("\" - envoyés avec succès")));
        }
        EXPECT_GT(individuels, 0);
        EXPECT_EQ(equipes > 0, QLatin1String(mode) == QLatin1String("FORMEE"));
        if (QLatin1String(mode) == QLatin1String("NONE"))
            individuelsSansEquipes = individuels;
        else
            EXPECT_LT(individuels, individuelsSansEquipes);
    }
}

// A request refused in the middle: the others still go, the upload says it failed.
TEST_F(AthlePleinAirEnvoiDemo, ARefusedRequestFailsTheUploadWithoutStoppingIt)
{
    gStandIn->answers(QStringLiteral("set_resultats_generique"),
                      {wsStatus(0, QString()), echec(QStringLiteral("Refusé"))});
    EXPECT_FALSE(dispatch.upload(convertCurrentChampionnatSportToEnum()));
    EXPECT_GT(sent().size(), 2);
    EXPECT_TRUE(logged(QStringLiteral("Resultats de \"Athlétisme Plein Air\" pour \"")));
}

} // namespace
