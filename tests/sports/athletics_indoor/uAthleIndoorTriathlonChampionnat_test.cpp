// A small indoor triathlon as its organiser runs it: the marks of six
// benjamines typed in the entry window, then what a team manager reads,
// checked against the places, totals and team total this test works out
// itself from the marks it typed and the shipped "BF" lines (50 m: 50 points
// at 6" 48, 49 at 6" 56, 2 at 11" 64; long jump 50 at 5,67 m, 49 at 5,54 m,
// 2 at 1,61 m; shot 50 at 15,50 m, 49 at 14,84 m, 2 at 2,77 m; short of the
// last line 1 point): the window's rows and the results print read back from
// its PDF. Pupils equal all through share their place; equal totals that
// their results split say so.

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "support/InscriptionsFixture.h"
#include "support/PrintedText.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "ui/cEditors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

struct TPupille {
    const char *numec;
    int course, saut, lancer; // 50 m, long jump, shot
    bool equipe;
};

int points50m(int t)
{
    return t <= 648 ? 50 : t <= 656 ? 49 : t <= 1164 ? 2 : 1;
}
int pointsLongueur(int d)
{
    return d >= 567 ? 50 : d >= 554 ? 49 : d >= 161 ? 2 : 1;
}
int pointsPoids(int d)
{
    return d >= 1550 ? 50 : d >= 1484 ? 49 : d >= 277 ? 2 : 1;
}

class AthleIndoorTriathlonChampionnatTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TFormAthleIndoorTriathlonInput> form;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
        // the points the load gives each round, as the program registers them
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerAthleIndoorCotationsTables(sportHooks());
        championnat(cs_AthleIndoorTriathlon_BM);
        setCurrentChampionnatParametre(CHP_PARAM_METHODE_MESURE, CHP_PARAM_METHODE_MESURE_ELECTRIQUE);
        setCurrentChampionnatParametre(CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
        setCurrentChampionnatParametre(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE, QStringLiteral("5"));
        setCurrentChampionnatParametre(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("4"));
        ASSERT_TRUE(insertOrUpdateGenreCategorie(1, QStringLiteral("BF"), GENRE_F, CAT_B));
        for (const auto &[id, nom, groupe] : epreuves) {
            epreuve(1, QStringLiteral("Triathlon BF"), id, QLatin1String(nom), QLatin1String(groupe), id);
            ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, id, 1));
        }
        form = TFormBase::createForm<TFormAthleIndoorTriathlonInput>();
    }
    void TearDown() override
    {
        form.reset();
        resetAthleIndoorTablesFichiers();
        TInscriptionsTest::TearDown();
    }
    static constexpr std::tuple<int, const char *, const char *> epreuves[] = {
        {1, "50M", "COURSES"}, {2, "LONGUEUR", "SAUTS"}, {3, "POIDS", "LANCERS"}};

    void choose(int id)
    {
        auto &sel = form->saisie().selectHeaderIdentifiants;
        sel.competition.id = 1;
        sel.competition.nom = QStringLiteral("Triathlon BF");
        sel.competition.groupes = QLatin1String(std::get<2>(epreuves[id - 1]));
        sel.epreuve.id = id;
        sel.epreuve.nom = QLatin1String(std::get<1>(epreuves[id - 1]));
        sel.journee.numero = id;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        form->saisie().CompetitionHaveChanged();
        form->fillData();
    }
    PVirtualNode node(const char *numec)
    {
        PVirtualNode n = form->vstListe->GetFirst();
        while (n && form->row(n)->eleve.numec != QLatin1String(numec))
            n = form->vstListe->GetNext(n);
        return n;
    }
    // The mark typed in the performance cell, as the user types it.
    void type(const char *numec, int mark)
    {
        ASSERT_TRUE(form->vstListe->EditNode(node(numec), lhc_Performance)) << numec;
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(QString::number(mark));
        form->vstListe->EndEditNode();
        form->vstListe->CancelEditNode();
    }
};

TEST_F(AthleIndoorTriathlonChampionnatTest, TotalsPlacesTiesAndTheTeam)
{
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Triathlon Rennes"), S, CHAMPIONNAT, 1, 0);
    ASSERT_GT(equipe, 0);
    const TPupille pupilles[] = {
        {"P1", 648, 554, 277, true},   // 50 + 49 + 2
        {"P2", 656, 567, 277, true},   // 49 + 50 + 2: equal all through with P1 and P3
        {"P3", 648, 161, 1484, true},  // 50 + 2 + 49
        {"P4", 1164, 567, 1550, true}, // 2 + 50 + 50
        {"P5", 656, 554, 1484, true},  // 49 + 49 + 49
        {"P6", 648, 567, 200, false},  // 50 + 50 + 1: the total of P1, split by the weakest
    };
    for (const TPupille &p : pupilles) {
        eleve(QLatin1String(p.numec), QStringLiteral("NOM") + QLatin1String(p.numec), QStringLiteral("Léa"), GENRE_F,
              {CAT_B});
        for (const auto &[id, nom, groupe] : epreuves)
            inscrire(QLatin1String(p.numec), 1, id, id, p.equipe ? equipe : EMPTY_INT_ID);
    }
    for (const auto &[id, nom, groupe] : epreuves) {
        choose(id);
        for (const TPupille &p : pupilles)
            type(p.numec, id == 1 ? p.course : id == 2 ? p.saut : p.lancer);
    }
    // the window: each mark with its points
    choose(1);
    for (const TPupille &p : pupilles)
        EXPECT_EQ(form->row(node(p.numec))->tour.points, points50m(p.course)) << p.numec;

    // by hand: each total, and the places: the better total first; at an equal total the better weakest
    // result, then the middle one, then the best; equal all through, equal place
    struct TTotal {
        QString nom;
        int total;
        std::vector<int> points; // weakest first
    };
    std::vector<TTotal> totaux;
    for (const TPupille &p : pupilles) {
        std::vector<int> pts{points50m(p.course), pointsLongueur(p.saut), pointsPoids(p.lancer)};
        std::sort(pts.begin(), pts.end());
        totaux.push_back(
            {QStringLiteral("NOM%1 Léa").arg(QLatin1String(p.numec)), std::accumulate(pts.begin(), pts.end(), 0), pts});
    }
    const auto devant = [](const TTotal &a, const TTotal &b) {
        return a.total != b.total ? a.total > b.total : a.points > b.points;
    };
    std::vector<int> places;
    for (const TTotal &t : totaux) {
        int place = 1;
        for (const TTotal &u : totaux)
            place += devant(u, t);
        places.push_back(place);
    }
    ASSERT_EQ(places, (std::vector<int>{3, 3, 3, 2, 1, 6}));
    // the team: its four best totals of its five
    std::vector<int> equipeTotaux;
    for (size_t k = 0; k < 5; ++k)
        equipeTotaux.push_back(totaux[k].total);
    std::sort(equipeTotaux.begin(), equipeTotaux.end(), std::greater<int>());
    const int totalEquipe = std::accumulate(equipeTotaux.begin(), equipeTotaux.begin() + 4, 0);

    auto l = TInscriptions::createForCurrentChampionnat();
    TRgAthleIndoorTriathlonTableResultat calcul;
    calcul.calculateResultats(*l, 1);
    TDataModulePrintAthleIndoorTriaResultats m;
    m.prepareResultats(*l, {&calcul}, false);
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("triathlon"));
    for (size_t k = 0; k < totaux.size(); ++k) {
        SCOPED_TRACE(totaux[k].nom.toStdString());
        const QString bloc = printedEntry(texte, QStringLiteral("Triathlon BF - Classique"), totaux[k].nom);
        EXPECT_TRUE(printedAtPlace(bloc, QString::number(places[k]))) << bloc.toStdString();
        EXPECT_TRUE(bloc.contains(QStringLiteral("%1 pts").arg(totaux[k].total))) << bloc.toStdString();
    }
    // what split the sixth from the three before: its weakest result
    EXPECT_TRUE(texte.contains(QStringLiteral("départagée par les épreuves comptées, de la plus faible à la "
                                              "meilleure : 1 - 50 - 50 pts")))
        << texte.toStdString();
    const qsizetype equipes = texte.indexOf(QStringLiteral("Triathlon Rennes"));
    ASSERT_GE(equipes, 0) << texte.toStdString();
    EXPECT_TRUE(texte.mid(equipes, 300).contains(QStringLiteral("%1 Pts").arg(totalEquipe))) << texte.toStdString();
}

} // namespace
