// Passage orders on a real database: alphabetical ties, the balanced keys of
// the first and a later event kind, states, every enabled kind at once, the
// bib, a drawn order, the team order on its first member, cancellation, and a
// refused write that changes no order.

#include "core/aInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/rgVttPassages.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class VttPassagesTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerVttRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Riders of competition 1, event 1, day 1 by surname and first name, then the list loaded.
    void riders(eChampionnatSports kind, std::initializer_list<std::pair<const char *, const char *>> noms)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("VTT"));
        int n = 0;
        for (auto [nom, prenom] : noms) {
            const QString numec = QStringLiteral("E%1").arg(++n);
            eleve(numec, QLatin1String(nom), QLatin1String(prenom), GENRE_G);
        }
    }
    void load() { l = TInscriptions::createForCurrentChampionnat(); }
    rInscription &r(int n) const
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data.eleve.numec_eleve == QStringLiteral("E%1").arg(n))
                return l->item(i)->data;
        throw std::runtime_error("E");
    }
    QString stored(int n, int code) const
    {
        const QString v = iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QStringLiteral("E%1").arg(n)), SqlInt(code)});
        return v.isEmpty() ? QStringLiteral("-") : v;
    }
    bool individuel(enumVttIndividuelTypeEpreuve type, int mode, const TVttTirage &tirage = {})
    {
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        return vttIndividuel_CalculatePassageOrder(EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, *l, type, mode, p, nullptr,
                                                   tirage);
    }
    QList<int> ordres(int (*of)(const rInscription &), int n) const
    {
        QList<int> o;
        for (int i = 1; i <= n; ++i)
            o << of(r(i));
        return o;
    }
    static int trial(const rInscription &x) { return vttIndividuelOf(x).trial.ordre_de_passage; }
    static int speciale(const rInscription &x) { return vttIndividuelOf(x).speciale.ordre_de_passage; }
    static int cross(const rInscription &x) { return vttIndividuelOf(x).cross.ordre_de_passage; }
    static int equipe(const rInscription &x) { return vttEquipeOf(x).ordre_de_passage; }
};

TEST_F(VttPassagesTest, AlphabeticalTiesStatesAndBibs)
{
    riders(cs_Vtt_Individuel, {{"MARTIN", "Léa"}, {"Dupont", "Jean"}, {"DUPONT", "jean"}, {"BERNARD", "Noé"}});
    for (int n = 1; n <= 4; ++n)
        inscrire(QStringLiteral("E%1").arg(n), 1, 1);
    resultat(QStringLiteral("E4"), 1, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT, PARTICIPANT_ETAT_NON_PARTANT);
    load();
    ASSERT_TRUE(individuel(te_trial, VTT_PASSAGE_ALPHABETIQUE));
    // one name shared, ignoring case: one order, the next rider the next number; a state: 0, stored
    EXPECT_EQ(ordres(trial, 4), QList<int>({2, 1, 1, 0}));
    EXPECT_EQ(QStringList({stored(1, 157), stored(2, 157), stored(4, 157), stored(1, 163)}),
              QStringList({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-")}));

    // by bib; without one (-9999) a rider ranks as bib 9999, after the real ones
    r(1).common.dossard = 12;
    r(2).common.dossard = 3;
    r(3).common.dossard = EMPTY_INT_ID;
    r(4).common.dossard = EMPTY_INT_ID;
    ASSERT_TRUE(individuel(te_speciale, VTT_PASSAGE_DOSSARD));
    EXPECT_EQ(ordres(speciale, 4), QList<int>({2, 1, 4, 3}));

    // drawn: falling numbers, so the riders start in the reverse of the list's order
    int tirage = 9998;
    ASSERT_TRUE(individuel(te_cross, VTT_PASSAGE_ALEATOIRE, [&] { return tirage--; }));
    for (int i = 0; i < l->count(); ++i)
        EXPECT_EQ(cross(l->item(i)->data), l->count() - i) << i;

    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    ASSERT_TRUE(vttIndividuel_AnnulerPassageOrder(1, EMPTY_INT_ID, EMPTY_INT_ID, *l, te_cross, p, nullptr));
    EXPECT_EQ(ordres(cross, 4), QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(stored(1, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE), QStringLiteral("0"));
    EXPECT_EQ(stored(1, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE), QStringLiteral("2"));
}

TEST_F(VttPassagesTest, BalancedKeysAndEveryEnabledKind)
{
    riders(cs_Vtt_Individuel, {{"A", "a"}, {"B", "b"}, {"C", "c"}});
    for (int n = 1; n <= 3; ++n)
        inscrire(QStringLiteral("E%1").arg(n), 1, 1);
    resultat(QStringLiteral("E1"), 1, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE, 120);
    resultat(QStringLiteral("E2"), 1, 1, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE, 80);
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("VTT_INDIVIDUEL_DENIVELE_ENABLED"), 0);
    load();
    // the trial first: the most reference points first, a rider without any before them
    vttIndividuelOf(r(1)).trial.place = 1;
    vttIndividuelOf(r(2)).trial.place = 5;
    vttIndividuelOf(r(3)).trial.place = 3;
    ASSERT_TRUE(individuel(te_All, VTT_PASSAGE_EQUILIBRE));
    EXPECT_EQ(ordres(trial, 3), QList<int>({2, 3, 1}));
    // the cross follows the trial, the speciality being off: its winner starts last
    EXPECT_EQ(ordres(cross, 3), QList<int>({3, 1, 2}));
    EXPECT_EQ(QStringList({stored(1, 157), stored(1, 173), stored(1, 163)}),
              QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-")}));

    // the speciality asked alone, after the trial
    ASSERT_TRUE(individuel(te_speciale, VTT_PASSAGE_EQUILIBRE));
    EXPECT_EQ(ordres(speciale, 3), QList<int>({3, 1, 2}));
}

TEST_F(VttPassagesTest, ATeamsOrderIsHeldByItsFirstMember)
{
    riders(cs_Vtt_Equipe, {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    const int zebres = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Zèbres"), S, CHAMPIONNAT, 1, 0);
    const int aigles = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Aigles"), S, CHAMPIONNAT, 1, 0);
    for (auto [n, e] : {std::pair{1, zebres}, {2, zebres}, {3, zebres}, {4, aigles}, {5, EMPTY_INT_ID}})
        inscrire(QStringLiteral("E%1").arg(n), 1, 1, 1, e);
    load();
    ASSERT_TRUE(vttEquipe_CalculatePassageOrder(EMPTY_INT_ID, EMPTY_INT_ID, 1, *l, VTT_PASSAGE_ALPHABETIQUE));
    // the Aigles, then the first member met of the Zèbres; the other members and a rider without team 0
    const QList<int> o = ordres(equipe, 5);
    EXPECT_EQ(o.at(3), 1);
    EXPECT_EQ(o.count(2), 1);
    EXPECT_EQ(o.count(0), 3);
    EXPECT_EQ(o.at(4), 0);
    EXPECT_EQ(stored(5, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE), QStringLiteral("0"));

    ASSERT_TRUE(vttEquipe_AnnulationPassageOrder(EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, *l));
    EXPECT_EQ(ordres(equipe, 5), QList<int>({0, 0, 0, 0, 0}));
    EXPECT_EQ(stored(4, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE), QStringLiteral("0"));
}

TEST_F(VttPassagesTest, ARefusedWriteChangesNoOrder)
{
    riders(cs_Vtt_Individuel, {{"A", "a"}, {"B", "b"}});
    inscrire(QStringLiteral("E1"), 1, 1);
    inscrire(QStringLiteral("E2"), 1, 1);
    load();
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT AS BEGIN"
                                      " IF (NEW.NUMEC_ELEVE = 'E2') THEN EXCEPTION E_REFUS; END"));
    EXPECT_FALSE(individuel(te_All, VTT_PASSAGE_ALPHABETIQUE));
    EXPECT_EQ(ordres(trial, 2), QList<int>({EMPTY_INT_ID, EMPTY_INT_ID})); // as loaded: never given
    EXPECT_EQ(stored(1, 157), QStringLiteral("-"));
    EXPECT_FALSE(dialogs.messages.isEmpty());
}

} // namespace
