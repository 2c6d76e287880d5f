// The late-entry slot as the participants hub asks it, on a real database:
// heats drawn for twelve swimmers in a six-lane pool, the thirteenth entered
// from the hub gets the first free heat and lane.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "setup/uParticipants.h"
#include "sports/swimming/rules/rgNatationAffectationAuto.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Draws the heats of one event from twelve entries, then enters a thirteenth swimmer through the
// participants hub and reads back the heat and lane stored for her. Students, lane parameters and
// entries must be in the database before the draw, and the hook is registered only after it, so it
// acts on the hub's entry alone. slot() joins the two RESULTATS values as heat/lane. TearDown()
// empties the participants hooks first, since they would otherwise stay registered for later
// tests.
class NatationAffectationAutoHubTest : public TInscriptionsTest {
protected:
    void TearDown() override
    {
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }
    // Pads the number to two digits: 1 gives N01, 13 gives N13.
    static QString numec(int i) { return QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')); }
    QString slot(const QString &n)
    {
        const auto valeur = [&](int code) {
            return iAccessDB->getQueryStrValue(
                QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = 1"
                               " AND EPREUVE_ID = 11 AND TYPE_RESULTAT = ?"),
                {SqlStr(n), SqlInt(code)});
        };
        return valeur(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE) + u'/' + valeur(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE);
    }
};

TEST_F(NatationAffectationAutoHubTest, TheThirteenthSwimmerEnteredFromTheHubTakesTheFirstFreeSlot)
{
    championnat(cs_NatationCriterium);
    const QDate jour(2025, 5, 14);
    epreuve(1, QStringLiteral("Benjamines"), 11, QStringLiteral("50 NL"), QString(), 1, jour);
    paire(1, 11, CAT_B, GENRE_F);
    for (int i = 1; i <= 13; ++i)
        eleve(numec(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("Léa"), GENRE_F);
    setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("6"));
    setCurrentChampionnatParametre(CHP_PARAM_PREMIER_COULOIR, QStringLiteral("1"));
    setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, QStringLiteral("6"));
    // Thirteen students exist but twelve are entered, which leaves N13 for the hub to add.
    for (int i = 1; i <= 12; ++i)
        inscrire(numec(i), 1, 11);
    auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
    registerNatationAffectationAuto(sportHooks());

    TParticipantsHub hub;
    // The ids and the day must match the event drawn above, or the new entry would land beside
    // those heats.
    hub.selectIdentifiants.competition.id = 1;
    hub.selectIdentifiants.competition.nom = QStringLiteral("Benjamines");
    hub.selectIdentifiants.epreuve.id = 11;
    hub.selectIdentifiants.epreuve.nom = QStringLiteral("50 NL");
    hub.selectIdentifiants.journee.numero = 1;
    hub.selectIdentifiants.journee.date_debut = TDateTime::fromDate(jour);
    QStringList feedback;
    ASSERT_TRUE(hub.tryToAdd_Inscription(numec(13), &feedback).status) << feedback.join(u'\n').toStdString();
    // Twelve swimmers fill heats 1 and 2 of six lanes, so the first free place is heat 3, lane 1.
    EXPECT_EQ(slot(numec(13)), QStringLiteral("3/1"));
}

} // namespace
