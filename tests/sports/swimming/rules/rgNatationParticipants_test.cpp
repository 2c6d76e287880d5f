// What swimming answers to the participants hub: the entry-count check of
// every swimmer, and the automatic teams of one association, whose manager
// gets only the swimmers that pass the count check and each sub-championship
// of theirs once.

#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationEquipeAuto.h"
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"
#include "sports/swimming/rules/rgNatationParticipants.h"

#include "NatationEquipesFixture.h"
#include "support/ParticipantsCommandes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Records what it is given and writes one summary line.
struct TManagerEspion : TManagerNatationEquipeAutoNeutre {
    // Static because the hook creates the manager itself through the factory, and the test never
    // holds that object. The lists therefore outlive each manager and must be emptied before each
    // test.
    static inline QStringList candidats;
    static inline QStringList sousChampionnats;
    void dispatche(const QVector<TInscription *> &inscriptions, const std::vector<recNatationSousChampionnat> &sc,
                   QStringList *) override
    {
        // Numec and event id: backstroke is stroke value 1 and event 2, so swimmer A is recorded
        // as "A/2".
        for (const TInscription *i : inscriptions)
            candidats << i->data.eleve.numec_eleve + QLatin1Char('/') + QString::number(i->data.epreuve.id);
        // Written without removing duplicates, so a sub-championship passed twice would show up
        // twice.
        for (const recNatationSousChampionnat &s : sc)
            sousChampionnats << QString::number(s.id) + QLatin1Char(' ') + s.nom;
    }
    void feedbackEquipesAssociations(QStringList *feedbacks) const override
    {
        feedbacks->append(QStringLiteral("résumé"));
    }
};

// The hooks are a member, so each test registers the participants rules into a fresh set. The team
// managers are different: they are registered per kind through free functions and stay in place
// until replaced.
class NatationParticipants : public NatationEquipesTest {
protected:
    TSportHooks hooks;
    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        registerNatationParticipantsRules(hooks);
        TManagerEspion::candidats.clear();
        TManagerEspion::sousChampionnats.clear();
    }
    void TearDown() override
    {
        // Empty factories replace whatever a test registered for the two kinds, so neither the spy
        // nor the real managers carry over into the next test.
        registerManagerNatationEquipeAuto(cs_NatationPromotionnel, {});
        registerManagerNatationEquipeAuto(cs_NatationElite, {});
        NatationEquipesTest::TearDown();
    }
};

TEST_F(NatationParticipants, TheCountCheckCoversEverySwimmingKindOnly)
{
    kind(cs_NatationPromotionnel);
    // Four individual swims are enough to break a rule, which gives the command something to
    // report.
    for (int i = 0; i < 4; ++i)
        swim(QStringLiteral("N1"), 0, eNatationNage(i));
    const QStringList controle{"Contrôler les inscriptions individuelles et relais..."};
    for (eChampionnatSports k : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        EXPECT_TRUE(participantsCommande(hooks.participants.commandes.find(k), controle)) << int(k);
    // An athletics kind must stay without any command from this registration.
    EXPECT_FALSE(hooks.participants.commandes.contains(cs_AthlePleinAir_CJ));
    const TParticipantsCommande *commande =
        participantsCommande(hooks.participants.commandes.find(cs_NatationPromotionnel), controle);
    // The pointer is dereferenced below, so the test has to stop here if the command was not
    // found.
    ASSERT_TRUE(commande);
    // Stands in for the participants screen: it supplies the list to the action and keeps the
    // prefix and the lines the action shows.
    TParticipantsCommandeEspion espion;
    espion.liste = &*m.l;
    commande->action(espion);
    EXPECT_EQ(espion.prefixe, QStringLiteral("Natation"));
    const QStringList &lines = espion.lignesMontrees;
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("     INCORRECT : 4 nages individuelles et +"));
}

TEST_F(NatationParticipants, AutomaticTeamsTakeTheSwimmersThatPassTheCountCheck)
{
    kind(cs_NatationPromotionnel);
    // The factory must be in place before the hook is called, and it returns a new spy on each
    // call.
    registerManagerNatationEquipeAuto(cs_NatationPromotionnel, [] { return std::make_unique<TManagerEspion>(); });
    rInscription &a = swim(QStringLiteral("A"), 0, nn_Dos);
    a.sous_championnat.id = 7;
    a.sous_championnat.nom = QStringLiteral("Promo BG");
    // B gets the same sub-championship id and name as A; the two swimmers must yield a single
    // record.
    rInscription &b = swim(QStringLiteral("B"), 0, nn_Brasse);
    b.sous_championnat.id = 7;
    b.sous_championnat.nom = QStringLiteral("Promo BG");
    for (int i = 0; i < 4; ++i) // too many swims: left out
        swim(QStringLiteral("C"), 0, eNatationNage(i));
    // The hook takes the whole list and, separately, one vector per association. Here the only
    // association holds every entry.
    QVector<TInscription *> association;
    for (int i = 0; i < m.l->count(); ++i)
        association << m.l->item(i);

    EXPECT_FALSE(hooks.participants.equipesAuto.contains(cs_NatationCriterium));
    const recEquipesAuto r = (*hooks.participants.equipesAuto.find(cs_NatationPromotionnel))(*m.l, {association});
    // C's four swims fail the count check, so none of them reaches the manager, not even the first
    // three.
    EXPECT_EQ(TManagerEspion::candidats, (QStringList{"A/2", "B/3"}));
    EXPECT_EQ(TManagerEspion::sousChampionnats, QStringList{"7 Promo BG"});
    // The first three lines are the banner: stars, title, stars. After them only the spy's own
    // summary remains.
    EXPECT_EQ(r.lignes.mid(3), QStringList{"résumé"});
}

// The kinds' own managers over two associations: the one whose relays and swims complete a team is listed under one
// banner, the other said without a team and why; alone, the other gives its reason and no line at all.
TEST_F(NatationParticipants, TheRealManagersListTheTeamsOrSayWhyNone)
{
    // Installs the real managers in place of the empty factories that an earlier test's TearDown
    // may have left.
    registerNatationEquipeAuto();
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        SCOPED_TRACE(int(k));
        kind(k);
        m.l->list.clear();
        // The index pairs stroke and swimmer: A1 swims butterfly, A2 backstroke, A3 breaststroke
        // and A4 freestyle, and all four are in both relays.
        const eNatationNage nages[] = {nn_Papillon, nn_Dos, nn_Brasse, nn_NageLibre};
        for (int i = 0; i < 4; ++i) {
            const QString numec = QStringLiteral("A%1").arg(i + 1);
            relay(numec, 0, 11, nn_RelaisNL);
            relay(numec, 0, 12, nn_Relais4N);
            swim(numec, 0, nages[i]);
        }
        swim(QStringLiteral("A4"), 0, nn_4Nages);
        // This extra swim is added only for the elite kind and goes to a swimmer who is in neither
        // relay.
        if (elite)
            swim(QStringLiteral("AX"), 0, nn_Open);
        QVector<TInscription *> formee, sansEquipe;
        // Must run before the B swimmers are added, because it copies everything the list holds at
        // this point into the first association.
        for (int i = 0; i < m.l->count(); ++i)
            formee << m.l->item(i);
        for (int i = 0; i < 3; ++i) {
            rInscription &b = swim(QStringLiteral("B%1").arg(i + 1), 0, nages[i]);
            // The association is changed on the entry itself, so the three B swimmers belong to
            // AS2 and the reason is given under the name ASB.
            b.eleve.association.numec = QStringLiteral("AS2");
            b.eleve.association.sigle = QStringLiteral("ASB");
            // The entry just added is the last in the list.
            sansEquipe << m.l->item(m.l->count() - 1);
        }
        const auto &hook = *hooks.participants.equipesAuto.find(k);

        const recEquipesAuto deux = hook(*m.l, {formee, sansEquipe});
        // With at least one team formed, the other association's reason moves into the lines,
        // under its own heading at the end, and the separate reasons stay empty.
        EXPECT_TRUE(deux.raisons.isEmpty());
        // Two associations were passed, but the banner must not be repeated for the second.
        EXPECT_EQ(deux.lignes.count(QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES")), 1);
        EXPECT_EQ(deux.lignes.mid(0, 5),
                  (QStringList{QString(64, QLatin1Char('*')), QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES"),
                               QString(64, QLatin1Char('*')), QString(64, QLatin1Char('-')),
                               QStringLiteral("ASSOCIATION : ASA")}));
        EXPECT_TRUE(deux.lignes.contains(QStringLiteral("  Relais : 4 Nages")));
        EXPECT_EQ(deux.lignes.mid(deux.lignes.size() - 2),
                  (QStringList{QStringLiteral("SANS EQUIPE AUTOMATIQUE"),
                               QStringLiteral("  ASB : 3 nages avec un temps ou un état en série, il en faut au "
                                              "moins 4")}));

        const recEquipesAuto seule = hook(*m.l, {sansEquipe});
        EXPECT_TRUE(seule.lignes.isEmpty()) << "no banner over nothing";
        // The same sentence as in the two-association case, without the indent, since here it is
        // not part of the listing.
        EXPECT_EQ(seule.raisons, QStringList{QStringLiteral(
                                     "ASB : 3 nages avec un temps ou un état en série, il en faut au moins 4")});
    }
}

} // namespace
