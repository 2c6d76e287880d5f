// The outdoor results grid's rules on a real database: the rounds listed and
// refused, places shared and skipped, states, tie priorities, relays, the
// texts of the timing correction, the wind and the marks, the question
// before later-round values go, and a refused write that changes nothing.

#include "core/aCompetitionsParametres.h"
#include "core/aLogs.h"
#include "core/aRelais.h"
#include "model/uResultats.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/AthlePleinAirSaisieFixture.h"
#include "support/TestHelpers.h"
#include "support/TestSaisieAthlePleinAir.h"

#include <gtest/gtest.h>

namespace {

using AthlePleinAirSaisieTest = TAthlePleinAirSaisieFixture<TTestSaisieAthlePleinAir>;

TEST_F(AthlePleinAirSaisieTest, RoundsListedAndRefused)
{
    event(1, "100M", "VITESSE", 0, 3);
    // before an event is chosen its placement is unknown, not "none"
    EXPECT_EQ(saisie.headers().value(apc_Emplacement), QStringLiteral("Placement"));
    // no round chosen: nothing, silently
    open(1, EMPTY_INT_ID);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // a final in an event of heats only
    open(1, TOUR_FINALE);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("La compétition n'est pas configurée pour gérer ce TOUR !")});

    open(1, TOUR_SERIE);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(saisie.headers().value(apc_Emplacement), QStringLiteral("Série / Couloir"));
    dialogs.messages.clear();
    // the two refusals of a performance
    row(1).tour.etat = ETAT_ABANDON;
    EXPECT_FALSE(saisie.canEdit(row(1), apc_Performance));
    saisie.selectHeaderIdentifiants.tour.mode_tour = 1;
    saisie.finaleExiste = true;
    EXPECT_FALSE(saisie.canEdit(row(2), apc_Performance));
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("Impossible de modifier les données car un état pour non participation est "
                                          "renseigné !"),
                           QStringLiteral("Impossible de modifier les résultats, car il existe déjà des résultats pour "
                                          "le tour suivant !")}));
    EXPECT_TRUE(saisie.canEdit(row(2), apc_Anemometrie));
    EXPECT_FALSE(saisie.canEdit(row(2), apc_Performance2)) << "no second attempt outside relays";
}

TEST_F(AthlePleinAirSaisieTest, PlacesSharedSkippedStatesAndPriorities)
{
    event(1, "100M", "VITESSE", 0, 5);
    open(1, TOUR_SERIE);
    const int perfs[] = {1250, 1200, 1250, 1300};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(saisie.editPerformance(ptrs, row(i + 1), perfs[i], false));
    ASSERT_TRUE(saisie.setEtat(ptrs, row(5), ETAT_NON_PARTANT, false));
    // equal keys share a place and skip the next; a state without points comes after
    EXPECT_EQ(places(1, 5), QStringLiteral("2 1 2 4 5"));

    // a tie priority breaks the tie: lower first
    saisie.inputPriorite = [](const QString &caption, int &value) {
        EXPECT_EQ(caption, QStringLiteral("Définir la priorité en cas d'ex-aequo"));
        value = 1;
        return true;
    };
    ASSERT_TRUE(saisie.editPriorite(ptrs, row(1)));
    EXPECT_EQ(places(1, 5), QStringLiteral("3 1 2 4 5"));
    EXPECT_EQ(stored(1, 1, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE), QStringLiteral("1"));
    EXPECT_TRUE(saisie.getText(row(1), apc_Place).contains(QStringLiteral("priorité : 1")));

    // a state clears that attempt's performance and rescores it
    ASSERT_TRUE(saisie.setEtat(ptrs, row(4), ETAT_ABANDON, false));
    EXPECT_EQ(stored(4, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("0"));
    EXPECT_EQ(row(4).tour.points, 1);
    EXPECT_EQ(places(1, 5), QStringLiteral("3 1 2 4 5"));

    // "Non partant..." for all: only the rows without performance nor state
    saisie.editNodePlace(ptrs, row(5)); // back to no state
    EXPECT_EQ(row(5).tour.etat, ETAT_AUCUN);
    dialogs.perimetres = {pi_toutes};
    EXPECT_TRUE(saisie.menuEtat(ptrs, &row(1), ETAT_NON_PARTANT));
    QStringList etats;
    for (int i = 1; i <= 5; ++i)
        etats << QString::number(row(i).tour.etat);
    EXPECT_EQ(etats.join(QLatin1Char(' ')), QStringLiteral("0 0 0 1 3"));
}

TEST_F(AthlePleinAirSaisieTest, LaterRoundsGoOnlyOnceAgreed)
{
    // a long jump with a semi-final of 2 and a final of 1
    event(1, "Longueur", "SAUTS", 2, 3);
    const int perfs[] = {500, 450, 400};
    for (int i = 0; i < 3; ++i) {
        resultat(numec(i + 1), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, perfs[i]);
        resultat(numec(i + 1), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, i + 1);
    }
    resultat(numec(2), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, 460);
    // filling writes nothing, even for values a later change would drop
    const QStringList avant = queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM"
                                                       " RESULTATS ORDER BY 1, 2"));
    open(1, TOUR_SERIE);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(queryRows(QStringLiteral("SELECT NUMEC_ELEVE, TYPE_RESULTAT, VALEUR_RESULTAT FROM RESULTATS ORDER BY 1, "
                                       "2")),
              avant);

    // student 3 jumps past student 2, who loses the semi-final: asked first; No changes nothing
    dialogs.answers = {mrNo};
    EXPECT_FALSE(saisie.editPerformance(ptrs, row(3), 600, false));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.first(), QStringLiteral("Les résultats suivants vont être supprimés :\r\n"
                                                       "Suppression des résultats de NOM2 Prénom pour la DEMI\r\n"
                                                       "Souhaitez-vous continuer ?"));
    // the mark typed is not kept, and the user is told so
    EXPECT_EQ(dialogs.messages.last(), LATER_ROUNDS_KEPT_MESSAGE);
    EXPECT_EQ(row(3).tour.performance, 400);
    EXPECT_EQ(stored(3, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("400"));
    EXPECT_EQ(stored(2, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS), QStringLiteral("460"));

    // Yes: the edit, its places and the removal together, and the removal logged
    dialogs.answers = {mrYes};
    EXPECT_TRUE(saisie.editPerformance(ptrs, row(3), 600, false));
    EXPECT_EQ(stored(3, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("600"));
    EXPECT_EQ(places(1, 3), QStringLiteral("2 3 1"));
    EXPECT_EQ(stored(2, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS), QStringLiteral("-"));
    EXPECT_EQ(getLogs().value(0).description, QStringLiteral("Suppression des résultats de NOM2 Prénom pour la DEMI"));
}

// Values stored for rounds the event does not run (its rounds were changed since): the window neither
// shows them nor asks to remove them; typing a mark stores it, and the store keeps them.
TEST_F(AthlePleinAirSaisieTest, RoundsTheEventDoesNotRunAreNeitherShownNorRemoved)
{
    event(1, "Longueur", "SAUTS", 0, 3); // groups only
    for (int i = 1; i <= 3; ++i) {
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 400 + 10 * i);
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, 500 + 10 * i);
        resultat(numec(i), 1, ev(1), TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, 450 + 10 * i);
    }
    open(1, TOUR_SERIE);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const auto &t = saisie.getInscription(row(i))->data.tours;
        EXPECT_EQ(t.finale.performance, 0) << i;
        EXPECT_EQ(t.demi.performance, 0) << i;
    }
    dialogs.messages.clear();
    EXPECT_TRUE(saisie.editPerformance(ptrs, row(1), 480, false));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(stored(1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("480"));
    EXPECT_EQ(places(1, 3), QStringLiteral("1 3 2"));
    EXPECT_EQ(stored(1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS), QStringLiteral("510"));
    // a final the event runs again shows its values again
    setCompetitionParametre(S, 1, 1, COMP_PARAM_NOMBRE_TOURS, QString::number(COMP_PARAM_NOMBRE_TOURS_FINALE));
    open(1, TOUR_SERIE);
    const auto &t = saisie.getInscription(row(1))->data.tours;
    EXPECT_EQ(t.finale.performance, 510);
    EXPECT_EQ(t.demi.performance, 0);
}

TEST_F(AthlePleinAirSaisieTest, ARefusedWriteChangesNothing)
{
    event(1, "100M", "VITESSE", 0, 2);
    open(1, TOUR_SERIE);
    ASSERT_TRUE(saisie.editPerformance(ptrs, row(1), 1250, false));
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(
        QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION E_REFUS; END"));
    dialogs.messages.clear();
    EXPECT_FALSE(saisie.editPerformance(ptrs, row(2), 1200, false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Erreur insertOrUpdateResultat : ")));
    EXPECT_EQ(row(2).tour.performance, 0);
    EXPECT_EQ(row(1).tour.place, 1);
    EXPECT_EQ(saisie.getInscription(row(2))->data.tours.serie.performance, 0);
    EXPECT_EQ(stored(2, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("-"));
}

TEST_F(AthlePleinAirSaisieTest, RelaysRowsCategoriesAndSecondAttempts)
{
    const int r1 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais A"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 1);
    const int r2 = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais B"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 1);
    event(1, "4X100M", "RELAIS", 0, 6, {r1, r1, r1, r1, r2, r2});
    saisie.resetInscriptions();
    saisie.initInscriptions();
    // the members' verdicts as the participants' check leaves them: B is incorrect
    for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
        rInscription &d = saisie.iInscriptions->item(i)->data;
        d.relais.is_correct_relais = d.relais.id == r1 ? RELAIS_CORRECT : RELAIS_INCORRECT;
    }
    auto keep = std::move(saisie.iInscriptions);
    open(1, TOUR_SERIE, true);
    saisie.iInscriptions = std::move(keep); // the entries with their verdicts
    refill();
    ASSERT_EQ(rows.size(), 2u);
    rInscriptionInput &a = rows[0];
    rInscriptionInput &b = rows[1];
    EXPECT_TRUE(saisie.getText(a, apc_Eleve).endsWith(QStringLiteral("Relais : Relais A")));
    EXPECT_EQ(saisie.headers().value(apc_Performance2), QStringLiteral("Performance P2"));

    ASSERT_TRUE(saisie.editPerformance(ptrs, a, 5200, false));
    saisie.categories.clear();
    dialogs.messages.clear();
    ASSERT_TRUE(saisie.editPerformance(ptrs, b, 5000, false));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "le relais est mal composé, il va apparaitre Non classé dans les résultats.")});
    // under the relay's own category, not the competition's
    ASSERT_FALSE(saisie.categories.isEmpty());
    EXPECT_NE(saisie.categories.first(), QStringLiteral("CJG"));
    // the incorrect relay takes no place, whatever its time; each member holds the values
    EXPECT_EQ(a.tour.place, 1);
    EXPECT_EQ(b.tour.place, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(stored(i, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS), QStringLiteral("5200")) << i;

    // a second attempt, then none in a medley relay
    EXPECT_TRUE(saisie.canEdit(a, apc_Performance2));
    ASSERT_TRUE(saisie.editPerformance(ptrs, a, 5100, true));
    EXPECT_EQ(stored(2, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2), QStringLiteral("5100"));
    saisie.selectHeaderIdentifiants.competition.nom = QStringLiteral("CJG MEDLEY");
    EXPECT_FALSE(saisie.canEdit(a, apc_Performance2));
    EXPECT_EQ(saisie.getText(a, apc_Performance2), QString());
    EXPECT_EQ(saisie.getText(a, apc_Emplacement2), QString());
    EXPECT_EQ(saisie.headers().value(apc_Performance2), QString());
}

TEST_F(AthlePleinAirSaisieTest, TimingCorrectionWindMarksFilterAndSorts)
{
    event(1, "100M", "VITESSE", 0, 2);
    event(2, "Longueur", "SAUTS", 0, 2);
    struct Case {
        int id;
        const char *methode;
        bool elec;
    } cases[] = {{1, "METHODE_MESURE_MANUELLE", true},
                 {1, "METHODE_MESURE_ELECTRIQUE", false},
                 {2, "METHODE_MESURE_MANUELLE", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.methode);
        open(c.id, TOUR_SERIE);
        saisie.sTypeMesure = QLatin1String(c.methode);
        row(1).tour.performance = c.id == 1 ? 1250 : 450;
        EXPECT_EQ(saisie.getText(row(1), apc_Performance).contains(QStringLiteral("(élec.: ")), c.elec);
    }

    // the heat's wind unless the row has a reading of its own; nothing without heat
    open(1, TOUR_SERIE);
    saisie.parametres_tours_series.insertOrUpdate(1, 1, 1, TOUR_SERIE, 2, TSP_KEY_VENT, QStringLiteral("+1,2"));
    row(1).tour.serie = 2;
    EXPECT_EQ(saisie.getText(row(1), apc_Anemometrie), QStringLiteral("vent\r\n+1,2"));
    ASSERT_TRUE(saisie.editAnemometrie(row(1), QStringLiteral("-0,3")));
    EXPECT_EQ(saisie.getText(row(1), apc_Anemometrie), QStringLiteral("vent\r\n-0,3"));
    EXPECT_EQ(stored(1, 1, TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE), QStringLiteral("-0,3"));
    EXPECT_EQ(saisie.getText(row(2), apc_Anemometrie), QString());

    // the marks go round: none, Q, SQ, none
    QStringList marques;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(saisie.toggleQualifie(row(2)));
        marques << saisie.getText(row(2), apc_Qualifie);
    }
    EXPECT_EQ(marques, (QStringList{QStringLiteral("Q"), QStringLiteral("SQ"), QString()}));
    EXPECT_EQ(stored(2, 1, TYPE_RESULTAT_COMMON_QUALIFIE_SERIE), QStringLiteral("0"));

    // filter without accents or case; sorts on values, a missing place last
    EXPECT_TRUE(TRgAthlePleinAirListHeaderInput::filterMatches(row(1), QStringLiteral("prenom")));
    EXPECT_TRUE(TRgAthlePleinAirListHeaderInput::filterMatches(row(1), QStringLiteral("e1")));
    EXPECT_FALSE(TRgAthlePleinAirListHeaderInput::filterMatches(row(1), QStringLiteral("NOM2")));
    row(1).tour.place = 0;
    row(2).tour.place = 3;
    EXPECT_GT(TRgAthlePleinAirListHeaderInput::compareRows(row(1), row(2), apc_Place), 0);
    row(1).tour.serie = 1;
    row(1).tour.couloir = 12;
    row(2).tour.serie = 2;
    row(2).tour.couloir = 3;
    EXPECT_LT(TRgAthlePleinAirListHeaderInput::compareRows(row(1), row(2), apc_Emplacement), 0);
}

} // namespace
