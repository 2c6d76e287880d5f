// Swimming automatic teams as the participants list generates them, on a real database: the reason
// given when no team forms reads the swims' times and states where swimming keeps them, and a kind
// whose teams are made by hand says so rather than ask for performances.

#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "setup/uParticipants.h"
#include "sports/swimming/rules/rgNatationParticipants.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class NatationEquipesAutoHubTest : public TInscriptionsTest {
protected:
    struct TNageur {
        const char *numec;
        int code, valeur; // 0: nothing typed
    };
    // Seven swimmers of one association, five with a time or a state typed in one of their swims.
    static constexpr TNageur nageurs[] = {{"A", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3050},
                                          {"B", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 2990},
                                          {"C", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, 2900},
                                          {"D", TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_DISQUALIFIE},
                                          {"E", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, 3100},
                                          {"F", 0, 0},
                                          {"G", 0, 0}};
    static constexpr int saisis = 5;

    void TearDown() override
    {
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }
    void nageursSaisis(eChampionnatSports kind, int nChampionnat = CHAMPIONNAT)
    {
        championnat(kind, nChampionnat);
        const int competition = nChampionnat / 10;
        epreuve(competition, QStringLiteral("Collège Elite"), 11, QStringLiteral("50m NL"), QString(), 1,
                QDate(2025, 5, 14), nChampionnat);
        paire(competition, 11, CAT_B, GENRE_F);
        registerNatationParticipantsRules(sportHooks());
        for (const TNageur &n : nageurs) {
            const QString numec = QString::number(nChampionnat) + QLatin1String(n.numec);
            eleve(numec, QStringLiteral("NOM") + QLatin1String(n.numec), QStringLiteral("Léa"), GENRE_F);
            inscrire(numec, competition, 11);
            if (n.code)
                resultat(numec, competition, 11, n.code, n.valeur);
        }
    }
    // An association's four benjamines in a medley and a freestyle relay of their own, each with one stroke, the fourth
    // the individual medley too, and in Elite an outsider for the open; each swim timed in its heat. Answers the
    // focused row's association numec.
    void equipeSaisie(eChampionnatSports kind, int nChampionnat, const QString &association, int nNageurs)
    {
        const bool elite = kind == cs_NatationElite;
        const int individuel = nChampionnat + 1, relais = nChampionnat + 2;
        const char *const nages[] = {"25m pap", "50m dos", "50m brasse", "50m NL", "100m 4 nages"};
        const char *const nagesElite[] = {"100m pap", "100m dos", "100m brasse", "100m NL", "200m 4 nages"};
        const int base = nChampionnat * 10;
        for (int n = 0; n < 5; ++n)
            epreuve(individuel, QStringLiteral("Collège BF"), base + n,
                    QString::fromUtf8((elite ? nagesElite : nages)[n]), QString(), 1, QDate(2025, 5, 14), nChampionnat);
        if (elite)
            epreuve(individuel, QStringLiteral("Collège BF"), base + 5, QStringLiteral("200m open"), QString(), 1,
                    QDate(2025, 5, 14), nChampionnat);
        // a relay by its event group
        epreuve(relais, QStringLiteral("Relais BF collège"), base + 6,
                elite ? QStringLiteral("4x50m NL") : QStringLiteral("4x25m NL"), QStringLiteral("Relais"), 1,
                QDate(2025, 5, 14), nChampionnat);
        epreuve(relais, QStringLiteral("Relais BF collège"), base + 7,
                elite ? QStringLiteral("4x50m 4 nages") : QStringLiteral("4x25m 4 nages"), QStringLiteral("Relais"), 1,
                QDate(2025, 5, 14), nChampionnat);
        const int nl = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("NL ") + association, EMPTY_INT_ID, S,
                                            nChampionnat, relais, base + 6);
        const int quatre = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("4N ") + association, EMPTY_INT_ID, S,
                                                nChampionnat, relais, base + 7);
        const auto nage = [&](const QString &numec, int competition, int epreuve, int nRelais) {
            inscrire(numec, competition, epreuve, 1, EMPTY_INT_ID, nRelais);
            resultat(numec, competition, epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3000 + epreuve % 10);
        };
        for (int i = 0; i < nNageurs; ++i) {
            const QString numec = QString::number(nChampionnat) + association + QString::number(i + 1);
            eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Léa"), GENRE_F, {CAT_B}, association);
            nage(numec, relais, base + 6, nl);
            nage(numec, relais, base + 7, quatre);
            nage(numec, individuel, base + i, EMPTY_INT_ID);
            if (i == 3)
                nage(numec, individuel, base + 4, EMPTY_INT_ID);
        }
        if (elite) {
            const QString numec = QString::number(nChampionnat) + association + QStringLiteral("X");
            eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Léa"), GENRE_F, {CAT_B}, association);
            nage(numec, individuel, base + 5, EMPTY_INT_ID);
        }
    }
};

// The plain and Critérium championships form no automatic team: generating some says so, not that nothing is typed,
// and where their teams are made by hand.
TEST_F(NatationEquipesAutoHubTest, AKindWithoutAutomaticTeamsSaysSo)
{
    const QString aucune = QStringLiteral("Ce type de championnat ne forme pas d'équipes automatiques.");
    const struct {
        eChampionnatSports kind;
        int championnat;
        QString message;
    } cases[] = {
        {cs_NatationCriterium, 10,
         aucune + QStringLiteral("\r\nSes équipes se créent dans « Equipes, relais... » › « Gestion des équipes... », "
                                 "puis un double-clic dans la colonne « Equipes, relais » d'une inscription la lui "
                                 "donne.")},
        {cs_Natation, 20,
         aucune + QStringLiteral("\r\nSes équipes se créent dans « Equipes, relais... » › « Gestion "
                                 "des équipes... », puis un double-clic dans la colonne « Equipes, "
                                 "relais » d'une inscription la lui donne.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        nageursSaisis(c.kind, c.championnat);
        TParticipantsHub hub;
        const recParticipantsEquipesAuto r = hub.equipesAuto(nullptr);
        EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Message);
        EXPECT_EQ(r.message, c.message);
    }
}

// Why no team formed, over the swimming entries as loaded: what is typed in any swim counts, heats,
// finals, a second attempt or a state; the sub-championship missing is told first.
TEST_F(NatationEquipesAutoHubTest, NoTeamFormedCountsTheSwimsTyped)
{
    nageursSaisis(cs_NatationPromotionnel);
    insertOrUpdateSousChampionnats(7, QStringLiteral("Équipes BM"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 7);
    const auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), int(std::size(nageurs)));
    QVector<const TInscription *> entries;
    for (int i = 0; i < l->count(); ++i)
        entries << l->item(i);
    const QString qui = QStringLiteral("1 association");
    const QString ensuite = QStringLiteral("générez les équipes à nouveau");
    const QString debut = QStringLiteral("Aucune équipe n'a pu être formée pour 1 association : ");
    EXPECT_EQ(aucuneEquipeFormeeMessage(entries, qui, ensuite),
              debut + QStringLiteral("aucune des inscriptions qui ont une performance (%1 inscriptions) n'a de "
                                     "sous-championnat.\r\nUne équipe se classe dans le sous-championnat de ses "
                                     "membres : donnez-en un à leurs inscriptions (gestion des participants, « Gestion "
                                     "des sous-championnats... »), puis générez les équipes à nouveau.")
                          .arg(saisis));
    for (int i = 0; i < l->count(); ++i) {
        l->item(i)->data.sous_championnat.id = 7;
        l->item(i)->data.sous_championnat.nom = QStringLiteral("Équipes BM");
    }
    EXPECT_EQ(aucuneEquipeFormeeMessage(entries, qui, ensuite),
              debut + QStringLiteral("des performances sont saisies pour %1 inscriptions sur %2, ce qui ne complète "
                                     "aucune équipe.\r\nVérifiez le nombre d'élèves par équipe dans la configuration "
                                     "du championnat et les performances manquantes, puis générez les équipes à "
                                     "nouveau.")
                          .arg(saisis)
                          .arg(std::size(nageurs)));

    // the participants list's command, with the sport's own automatic teams, tells theirs: the heats' times are read
    TParticipantsHub hub;
    const recParticipantsEquipesAuto r = hub.equipesAuto(nullptr);
    EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Message);
    EXPECT_EQ(r.message, debut.trimmed() +
                             QStringLiteral("\r\n- ASA : 3 nages avec un temps ou un état en série, il en faut au "
                                            "moins 4\r\nComplétez les performances ou les inscriptions qui manquent, "
                                            "puis générez les équipes à nouveau."));
}

// "Générer équipes automatiques..." in the Elite and Promotionnel championships, over the store: an association whose
// relays and heats complete a team lists it under one banner, with the association that formed none and why; that
// one alone says why in a message, no banner over nothing.
TEST_F(NatationEquipesAutoHubTest, EliteAndPromotionnelListTheTeamsFormedOrSayWhyNone)
{
    const struct {
        eChampionnatSports kind;
        int championnatId;
        QString raison; // the second association's
    } cases[] = {
        // its outsider of the open makes four students: the team is tried, its strokes fall short
        {cs_NatationElite, 10,
         QStringLiteral("ASB : BM (benjamins, minimes) : les relais « 4N AS2 » et « NL AS2 » ne complètent pas une "
                        "équipe (Nage Libre : pas assez de cotations (0 < min = 1) ; 4 Nages Individuel : pas assez "
                        "de cotations (0 < min = 1))")},
        {cs_NatationPromotionnel, 20,
         QStringLiteral("ASB : BM (benjamins, minimes) : 3 élèves de ces catégories avec un temps ou un état en série, "
                        "il en faut au moins 4")},
    };
    for (const auto &[kind, championnatId, raison] : cases) {
        SCOPED_TRACE(int(kind));
        championnat(kind, championnatId);
        registerNatationParticipantsRules(sportHooks());
        equipeSaisie(kind, championnatId, QStringLiteral("AS1"), 4);
        equipeSaisie(kind, championnatId, QStringLiteral("AS2"), 3);
        TParticipantsHub hub;
        const recParticipantsEquipesAuto toutes = hub.equipesAuto(nullptr);
        ASSERT_EQ(toutes.vue, recParticipantsEquipesAuto::pea_Feedbacks) << toutes.message.toStdString();
        const QStringList &l = toutes.lignes;
        EXPECT_EQ(l.count(QStringLiteral("RECAPITULATIFS DES EQUIPES AUTOMATIQUES")), 1);
        EXPECT_EQ(l.count(QStringLiteral("ASSOCIATION : ASA")), 1) << l.join(u'\n').toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("ASSOCIATION : ASB")));
        EXPECT_EQ(l.count(QStringLiteral("  Relais : 4 Nages")), 1);
        EXPECT_EQ(l.mid(l.size() - 2),
                  (QStringList{QStringLiteral("SANS EQUIPE AUTOMATIQUE"), QStringLiteral("  ") + raison}));

        // the focused row's association alone
        hub.initInscriptions();
        const TInscriptions &liste = *hub.inscriptions();
        const rInscription *asb = nullptr;
        for (int i = 0; i < liste.count() && !asb; ++i)
            if (liste.item(i)->data.eleve.association.numec == QLatin1String("AS2"))
                asb = &liste.item(i)->data;
        ASSERT_TRUE(asb);
        const recParticipantsEquipesAuto seule = hub.equipesAuto(asb);
        EXPECT_EQ(seule.vue, recParticipantsEquipesAuto::pea_Message);
        EXPECT_EQ(seule.message, QStringLiteral("Aucune équipe n'a pu être formée pour l'association Association ASB :"
                                                "\r\n- ") +
                                     raison +
                                     QStringLiteral("\r\nComplétez les performances ou les inscriptions qui "
                                                    "manquent, puis générez les équipes à nouveau."));
    }
}

} // namespace
