// The slot of a late entry on a real database: the first free slot of the
// grid with the new number of swimmers, heats not drawn, a full grid, relays
// counted once and a late member joining its relay's slot, other kinds.

#include "core/aChampionnatsParametres.h"
#include "core/aRelais.h"
#include "core/uSession.h"
#include "model/uChampionnatsParametres.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationAffectationAuto.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Fixture for late entries. A test sets up the meet, enters swimmers, draws the heats with
// seedHeats, enters one more, rereads the list with reload and calls propose. What the hook
// answers is then compared with the rows slot reads back from RESULTATS, so the answer and the
// stored slot are both checked.
class NatationAffectationAutoTest : public TInscriptionsTest {
protected:
    static constexpr int COMP = 1, EPREUVE = 11;
    TSportHooks hooks;
    std::unique_ptr<TInscriptions> l;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerNatationAffectationAuto(hooks);
    }
    void TearDown() override
    {
        // The session is global and one test turns its debug flag on, so it is put back here for
        // the tests that follow. The list is released before the base fixture takes its own set-up
        // down.
        igSession.mode_debug = false;
        l.reset();
        TInscriptionsTest::TearDown();
    }

    // A pool of six lanes, and the students N01..Nnn.
    void meet(eChampionnatSports kind, int eleves, const QString &groupe = QString())
    {
        championnat(kind);
        epreuve(COMP, QStringLiteral("Benjamins"), EPREUVE, QStringLiteral("50 NL"), groupe);
        for (int i = 1; i <= eleves; ++i)
            eleve(numec(i), QStringLiteral("NOM%1").arg(i), QStringLiteral("P"), GENRE_G);
        // Lanes 1 to 6, each of them usable, so one heat holds six slots: 12 swimmers fill two
        // heats and a 13th needs a third. The expected slots below rest on these settings.
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("6"));
        setCurrentChampionnatParametre(CHP_PARAM_PREMIER_COULOIR, QStringLiteral("1"));
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, QStringLiteral("6"));
        setCurrentChampionnatParametre(CHP_PARAM_TRI_COULOIRS, CHP_PARAM_TRI_COULOIRS_EQUILIBRE);
    }
    // Pads to two digits, so 7 gives N07 and 10 gives N10.
    static QString numec(int i) { return QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')); }
    // The event id under which the result rows are looked up: the real one for kinds that keep
    // results by event, -9999 for the others. slot needs it to find the rows.
    int ev() const { return isCurrentChampionnatResultatWithEpreuve() ? EPREUVE : -9999; }

    void seedHeats()
    {
        // Reads the list afresh, so entries must be in the database before this call. The messages
        // of the draw are dropped, leaving a later check with its own messages alone.
        l = TInscriptions::createForCurrentChampionnat();
        ASSERT_TRUE(TMultiAffectation::setAffectations(*l, -9999, -9999, -9999, 1, nullptr, false));
        dialogs.messages.clear();
    }
    // The list in l is a snapshot: an entry or a state written after it was read is not counted by
    // propose until this is called.
    void reload() { l = TInscriptions::createForCurrentChampionnat(); }

    recAffectationAuto propose(const QString &n, QStringList *log = nullptr, int relais = 0)
    {
        recAffectationAutoDemande d;
        d.numec = n;
        d.competitionId = COMP;
        d.epreuveId = EPREUVE;
        d.relais = relais;
        d.libelle = QStringLiteral("Benjamins - 50 NL");
        d.inscriptions = l.get();
        // The hook is looked up by the kind of the current championship. With none registered the
        // caller gets a default record and nothing is run.
        const auto *hook = hooks.participants.affectationAuto.find(igCurrentChampionnat.getChampionnatSport());
        return hook ? (*hook)(d, log) : recAffectationAuto{};
    }
    // "heat/lane" held by a student, empty when none.
    QString slot(const QString &n)
    {
        // Code 11 is the heat and code 10 the lane; the descending sort puts the heat first, so
        // rows 3 and 1 read "3/1". With no rows LIST gives a null, which arrives as the text NULL
        // and is turned into an empty string below.
        const QString v =
            queryRows(QStringLiteral("SELECT LIST(VALEUR_RESULTAT, '/') FROM (SELECT VALEUR_RESULTAT FROM RESULTATS"
                                     " WHERE NUMEC_ELEVE = ? AND COMPETITION_ID = ? AND EPREUVE_ID = ?"
                                     " AND TYPE_RESULTAT IN (11, 10) ORDER BY TYPE_RESULTAT DESC)"),
                      {SqlStr(n), SqlInt(COMP), SqlInt(ev())})
                .value(0);
        return v == QLatin1String("NULL") ? QString() : v;
    }
    QStringList slotsHeld(int n)
    {
        QStringList s;
        for (int i = 1; i <= n; ++i)
            s << slot(numec(i));
        return s;
    }
};

TEST_F(NatationAffectationAutoTest, AThirteenthSwimmerTakesTheFirstFreeSlotOfTheThirteenSwimmerGrid)
{
    meet(cs_Natation, 13);
    for (int i = 1; i <= 12; ++i)
        inscrire(numec(i), COMP, EPREUVE);
    seedHeats();
    const QStringList avant = slotsHeld(12);
    // Twelve different values mean that no two swimmers share a slot. Swimmers left without one
    // would both read as empty and make the set smaller.
    ASSERT_EQ(QSet<QString>(avant.cbegin(), avant.cend()).size(), 12) << avant.join(u' ').toStdString();

    inscrire(numec(13), COMP, EPREUVE);
    reload();
    QStringList log;
    const recAffectationAuto r = propose(numec(13), &log);
    // two full heats held; the grid of 13 has a third heat, whose lowest lane comes first
    EXPECT_EQ(slot(numec(13)), QStringLiteral("3/1"));
    EXPECT_EQ(QStringLiteral("%1/%2").arg(r.serie).arg(r.couloir), QStringLiteral("3/1"));
    EXPECT_EQ(slotsHeld(12), avant) << "nobody else moves";
    EXPECT_TRUE(log.contains(QStringLiteral("       Affectation AUTOMATIQUE : série = 3, couloir = 1")))
        << log.join(u'\n').toStdString();
}

// Three refusals in turn: no heats drawn, a full grid with a swimmer missing from the list, and a
// full grid after a withdrawal. In each the record keeps -9999 and no row appears for the swimmer.
TEST_F(NatationAffectationAutoTest, NothingIsWrittenWithoutHeatsOrWithAFullGrid)
{
    meet(cs_Natation, 7);
    for (int i = 1; i <= 6; ++i)
        inscrire(numec(i), COMP, EPREUVE);
    reload();
    QStringList log;
    recAffectationAuto r = propose(numec(6), &log);
    EXPECT_EQ(r.serie, -9999);
    EXPECT_TRUE(
        log.contains(QStringLiteral("Les affectations ne sont pas réalisées pour cette compétition/épreuve !")));
    EXPECT_EQ(slot(numec(6)), QString());

    seedHeats();
    // N07 is not among the six counted: the grid of six is full
    r = propose(numec(7));
    EXPECT_EQ(r.serie, -9999);
    EXPECT_EQ(r.couloir, -9999);
    EXPECT_EQ(slot(numec(7)), QString());

    // a non-starter frees nothing but counts no more either: still six slots for six swimmers
    resultat(numec(1), COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_NON_PARTANT);
    inscrire(numec(7), COMP, EPREUVE);
    reload();
    r = propose(numec(7));
    EXPECT_EQ(r.serie, -9999);
    EXPECT_EQ(slot(numec(7)), QString());
}

TEST_F(NatationAffectationAutoTest, RelaysCountOnceAndALateMemberJoinsItsRelaysSlot)
{
    meet(cs_NatationCriterium, 9, QStringLiteral("RELAIS"));
    QVector<int> relais;
    for (int i = 0; i < 3; ++i)
        relais << insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R%1").arg(i + 1), EMPTY_INT_ID, S, CHAMPIONNAT,
                                       COMP, EPREUVE);
    // two relays of four seeded: two slots
    for (int i = 1; i <= 8; ++i)
        inscrire(numec(i), COMP, EPREUVE, 1, EMPTY_INT_ID, relais[(i - 1) / 4]);
    seedHeats();
    ASSERT_TRUE(l->item(0)->data.competition.is_relais);
    ASSERT_EQ(slot(numec(1)), slot(numec(4)));
    ASSERT_NE(slot(numec(1)), slot(numec(5)));

    // a third relay, entered late with one member: three relays in the grid, one free slot
    inscrire(numec(9), COMP, EPREUVE, 1, EMPTY_INT_ID, relais[2]);
    reload();
    const recAffectationAuto r = propose(numec(9), nullptr, 1);
    EXPECT_GT(r.serie, 0);
    EXPECT_EQ(slot(numec(9)), QStringLiteral("%1/%2").arg(r.serie).arg(r.couloir));
    EXPECT_NE(slot(numec(9)), slot(numec(1)));
    EXPECT_NE(slot(numec(9)), slot(numec(5)));

    // a late member of the first relay swims in its slot
    eleve(QStringLiteral("N10"), QStringLiteral("NOM10"), QStringLiteral("P"), GENRE_G);
    inscrire(QStringLiteral("N10"), COMP, EPREUVE, 1, EMPTY_INT_ID, relais[0]);
    reload();
    // The answer is not looked at here; the stored rows must show the slot N01 already has, since
    // a relay's members share one slot.
    propose(QStringLiteral("N10"), nullptr, 1);
    EXPECT_EQ(slot(QStringLiteral("N10")), slot(numec(1)));
}

TEST_F(NatationAffectationAutoTest, OtherKindsGetNothingProposed)
{
    for (eChampionnatSports kind : {cs_NatationPromotionnel, cs_NatationElite, cs_AthlePleinAir_CJ})
        EXPECT_FALSE(hooks.participants.affectationAuto.contains(kind)) << int(kind);

    meet(cs_AthlePleinAir_CJ, 2);
    inscrire(numec(1), COMP, EPREUVE);
    // N02 is given heat 1, lane 3, so that heats exist for this event. The refusal below therefore
    // comes from the kind of sport and not from an event without a draw.
    resultat(numec(2), COMP, EPREUVE, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, 1);
    resultat(numec(2), COMP, EPREUVE, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, 3);
    // The note expected in the manager's log is a debug one, hence the flag.
    igSession.mode_debug = true;
    TAffectationAutoManager m;
    m.request.eleve_numec = numec(1);
    m.request.competition.id = COMP;
    m.request.competition.is_relais = 0;
    m.request.epreuve.id = EPREUVE;
    const recAffectationAuto r = m.getAutoAffectation(QStringLiteral("x"), true);
    EXPECT_EQ(r.serie, -9999);
    EXPECT_EQ(m.slLogs, QStringList{"* DEBUG * : NOTE DEVELOPPEUR : Manager d'auto-affectation : non géré pour le "
                                    "sport en cours !"});
    EXPECT_EQ(slot(numec(1)), QString());
}

} // namespace
