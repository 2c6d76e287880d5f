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
    static inline QStringList candidats;
    static inline QStringList sousChampionnats;
    void dispatche(const QVector<TInscription *> &inscriptions, const std::vector<recNatationSousChampionnat> &sc,
                   QStringList *) override
    {
        for (const TInscription *i : inscriptions)
            candidats << i->data.eleve.numec_eleve + QLatin1Char('/') + QString::number(i->data.epreuve.id);
        for (const recNatationSousChampionnat &s : sc)
            sousChampionnats << QString::number(s.id) + QLatin1Char(' ') + s.nom;
    }
    void feedbackEquipes(QStringList *feedbacks) const override { feedbacks->append(QStringLiteral("résumé")); }
};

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
        registerManagerNatationEquipeAuto(cs_NatationPromotionnel, {});
        registerManagerNatationEquipeAuto(cs_NatationElite, {});
        NatationEquipesTest::TearDown();
    }
};

TEST_F(NatationParticipants, TheCountCheckCoversEverySwimmingKindOnly)
{
    kind(cs_NatationPromotionnel);
    for (int i = 0; i < 4; ++i)
        swim(QStringLiteral("N1"), 0, eNatationNage(i));
    const QStringList controle{"Contrôler les inscriptions individuelles et relais..."};
    for (eChampionnatSports k : {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite})
        EXPECT_TRUE(participantsCommande(hooks.participants.commandes.find(k), controle)) << int(k);
    EXPECT_FALSE(hooks.participants.commandes.contains(cs_AthlePleinAir_CJ));
    const TParticipantsCommande *commande =
        participantsCommande(hooks.participants.commandes.find(cs_NatationPromotionnel), controle);
    ASSERT_TRUE(commande);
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
    registerManagerNatationEquipeAuto(cs_NatationPromotionnel, [] { return std::make_unique<TManagerEspion>(); });
    rInscription &a = swim(QStringLiteral("A"), 0, nn_Dos);
    a.sous_championnat.id = 7;
    a.sous_championnat.nom = QStringLiteral("Promo BG");
    rInscription &b = swim(QStringLiteral("B"), 0, nn_Brasse);
    b.sous_championnat.id = 7;
    b.sous_championnat.nom = QStringLiteral("Promo BG");
    for (int i = 0; i < 4; ++i) // too many swims: left out
        swim(QStringLiteral("C"), 0, eNatationNage(i));
    QVector<TInscription *> association;
    for (int i = 0; i < m.l->count(); ++i)
        association << m.l->item(i);

    EXPECT_FALSE(hooks.participants.equipesAuto.contains(cs_NatationCriterium));
    QStringList feedback;
    (*hooks.participants.equipesAuto.find(cs_NatationPromotionnel))(*m.l, association, feedback);
    EXPECT_EQ(TManagerEspion::candidats, (QStringList{"A/2", "B/3"}));
    EXPECT_EQ(TManagerEspion::sousChampionnats, QStringList{"7 Promo BG"});
    EXPECT_EQ(feedback, QStringList{"résumé"});
}

TEST_F(NatationParticipants, TheRealEliteManagerWritesItsSummary)
{
    kind(cs_NatationElite);
    registerNatationEquipeAuto();
    team(QStringLiteral("E"), 0);
    for (int i = 0; i < m.l->count(); ++i) {
        m.l->item(i)->data.sous_championnat.id = 3;
        m.l->item(i)->data.sous_championnat.nom = QStringLiteral("Elite BF");
    }
    QVector<TInscription *> association;
    for (int i = 0; i < m.l->count(); ++i)
        association << m.l->item(i);
    QStringList feedback;
    (*hooks.participants.equipesAuto.find(cs_NatationElite))(*m.l, association, feedback);
    ASSERT_GE(feedback.size(), 3);
    EXPECT_EQ(feedback[1], QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES"));
}

} // namespace
