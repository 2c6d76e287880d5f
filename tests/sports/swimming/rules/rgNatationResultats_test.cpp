// Plain swimming results for the press: which round of an event is listed
// (finals where they were swum, the heats otherwise), in which order, how
// finals A and B alternate under the limit, relays as one row with their
// members, and swimmers tied on every key.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/rgNatationResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class NatationPresseSeriesFinales : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;
    int numec = 0;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
    }
    void modeTours(int competition, int epreuve, int mode)
    {
        setCompetitionParametre(S, competition, epreuve, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
    }
    // A swimmer with heat time and place (final values set by the caller).
    rInscription &nageur(int competition, int temps, int place, int relais = 0)
    {
        rInscription &r =
            m.add(QStringLiteral("N%1").arg(++numec, 2, 10, QLatin1Char('0')), "G", competition, 1, relais);
        natationOf(r).serie.perf = temps;
        natationOf(r).serie.place = place;
        r.eleve.association.nom = QStringLiteral("AS Rennes");
        r.eleve.association.ville = QStringLiteral("Rennes");
        return r;
    }
    // Each row as suffix + place + surname.
    static rInscriptionSerie finale(int place, int temps)
    {
        rInscriptionSerie f;
        f.place = place;
        f.perf = temps;
        return f;
    }
    static QStringList rows(const std::vector<std::unique_ptr<TPresseItem>> &list)
    {
        QStringList out;
        for (const auto &i : list)
            out << i->inscription.competition.suffixe + QString::number(i->place) + QLatin1Char(' ') + i->nom;
        return out;
    }
    std::unique_ptr<TPresse> presse(int individuel, int relais = 5)
    {
        auto p = std::make_unique<TPresse>();
        p->config.max_individuel = individuel;
        p->config.max_relais = relais;
        TRgNatationResultats r;
        r.calculateResultats(*m.l);
        r.preparePrintPresse(*p);
        return p;
    }
};

TEST_F(NatationPresseSeriesFinales, HeatsOnlyWhenTheEventHasNoFinals)
{
    // mode 0 (no parameter): final values are ignored, heats ranked by state, place, priority
    nageur(1, 3100, 2);
    natationOf(nageur(1, 3000, 1)).finale_A = finale(1, 2900);
    nageur(1, 0, 0);                                                       // no heat time: not listed
    natationOf(nageur(1, 3300, 3)).serie.etat = NATATION_ETAT_DISQUALIFIE; // a state comes last
    nageur(1, 3200, 3);
    const auto pp = presse(10);
    const TPresse &p = *pp;
    EXPECT_EQ(rows(p.list.individuel), (QStringList{"S1 NOMN02", "S2 NOMN01", "S3 NOMN05", "S3 NOMN04"}));
    const TPresseItem &first = *p.list.individuel.front();
    EXPECT_EQ(first.inscription.competition.libelle, QStringLiteral("C1 - SÉRIES"));
    EXPECT_EQ(first.inscription.competition.prefixe, QString());
    EXPECT_EQ(first.inscription.competition.id, 1);
    EXPECT_EQ(first.inscription.epreuve.libelle, QStringLiteral("E1"));
    EXPECT_EQ(first.prenom, QStringLiteral("PN02"));
    EXPECT_EQ(first.nom_as, QStringLiteral("AS Rennes"));
    EXPECT_EQ(first.ville, QStringLiteral("Rennes"));
    EXPECT_EQ(first.performance_formatee, convertIntegerToDisplayChrono(3000));
    EXPECT_EQ(first.priorite, 0);
    EXPECT_TRUE(p.list.relais.empty());
    // the limit keeps the first places; 0 keeps none
    EXPECT_EQ(presse(2)->list.individuel.size(), 2u);
    EXPECT_TRUE(presse(0)->list.individuel.empty());
}

TEST_F(NatationPresseSeriesFinales, FinalsAlternateAAndBUnderTheLimit)
{
    modeTours(1, 1, 2);
    // twelve swimmers: five in final A, five in final B (NOMBRE_QUALIFIES 5), two in no final
    for (int i = 0; i < 12; ++i) {
        rInscription &r = nageur(1, 3000 + i * 10, i + 1);
        rInscriptionSerie &f = i < 5 ? natationOf(r).finale_A : natationOf(r).finale_B;
        if (i < 10)
            f = finale((i % 5) + 1, 2900 + i);
    }
    // a finalist without a final time is listed nowhere
    natationOf(m.l->item(4)->data).finale_A.perf = 0;
    EXPECT_EQ(rows(presse(3)->list.individuel),
              (QStringList{"A1 NOMN01", "B1 NOMN06", "A2 NOMN02", "B2 NOMN07", "A3 NOMN03", "B3 NOMN08"}));
    const QStringList all = rows(presse(25)->list.individuel);
    EXPECT_EQ(all.size(), 9);
    EXPECT_FALSE(all.join(QLatin1Char(',')).contains(QStringLiteral("NOMN05")));
    EXPECT_FALSE(all.join(QLatin1Char(',')).contains(QStringLiteral("NOMN11")));
    EXPECT_EQ(presse(1)->list.individuel.front()->inscription.competition.libelle, QStringLiteral("C1 - FINALE A"));
}

TEST_F(NatationPresseSeriesFinales, OnlyFinalAHasTimes)
{
    modeTours(1, 1, 1);
    for (int i = 0; i < 7; ++i) {
        rInscription &r = nageur(1, 3000 + i * 10, i + 1);
        if (i < 5)
            natationOf(r).finale_A = finale(i + 1, 2900 + i);
    }
    EXPECT_EQ(rows(presse(10)->list.individuel),
              (QStringList{"A1 NOMN01", "A2 NOMN02", "A3 NOMN03", "A4 NOMN04", "A5 NOMN05"}));
}

TEST_F(NatationPresseSeriesFinales, SwimmersTiedOnEveryKeyAreAllListed)
{
    nageur(1, 3000, 1);
    nageur(1, 3000, 1);
    nageur(1, 3100, 3);
    EXPECT_EQ(rows(presse(5)->list.individuel), (QStringList{"S1 NOMN01", "S1 NOMN02", "S3 NOMN03"}));
}

TEST_F(NatationPresseSeriesFinales, ARelayIsOneRowWithItsMembers)
{
    // heats only, in a competition met first through its relay
    for (int i = 0; i < 4; ++i) {
        rInscription &r = nageur(2, 20000, 2, 7);
        r.relais.nom = QStringLiteral("Rennes 1");
        natationOf(r).serie.priorite = 1;
    }
    for (int i = 0; i < 4; ++i)
        nageur(2, 19000, 1, 8).relais.nom = QStringLiteral("Brest 1");
    nageur(1, 3000, 1);
    const auto pp = presse(5, 5);
    const TPresse &p = *pp;
    EXPECT_EQ(rows(p.list.relais), (QStringList{"S1 Brest 1", "S2 Rennes 1"}));
    const TPresseItem &r = *p.list.relais.back();
    EXPECT_EQ(r.prenom, QString());
    EXPECT_EQ(r.priorite, 1);
    EXPECT_EQ(r.membres, QStringLiteral("NOMN01 PN01 - NOMN02 PN02 - NOMN03 PN03 - NOMN04 PN04"));
    EXPECT_EQ(r.inscription.competition.libelle, QStringLiteral("C2 - SÉRIES"));
    EXPECT_EQ(rows(p.list.individuel), QStringList{"S1 NOMN09"});
    EXPECT_EQ(presse(5, 1)->list.relais.size(), 1u);
}

} // namespace
