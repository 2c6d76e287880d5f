// The team rankings of the demonstration's two outdoor championships, as the results print gives them: each
// team list (sub-championship) holds one category, whose points tables alone score it, and ranks its teams as this
// test ranks them from the totals it reads: a better total, a better place; equal totals share the place unless
// the line under the team says what split them.

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/AthlePleinAirProgramDemo.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "support/PdfText.h"
#include "support/SportsLectures.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The parameter: the CJ championship, else the BM one (the demo's current championship).
class AthlePleinAirDemoEquipesTest : public TAthlePleinAirProgramDemoTest,
                                     public ::testing::WithParamInterface<bool> {};

// One team as the print lists it.
struct TEquipeImprimee {
    int place = 0, total = 0;
    QString nom;
    bool departagee = false;
    QSet<QString> categories; // of its rows, "BG (LANCERS)" read as "BG"
};

TEST_P(AthlePleinAirDemoEquipesTest, EachTeamListHoldsOneCategoryRankedByItsTotals)
{
    const int championnat = GetParam() ? DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ : demoDatabase().championnatCourant;
    selectionner(championnat);
    auto l = TInscriptions::createForCurrentChampionnat();
    TRgAthlePleinAirResultatsFeedback feedback;
    TRgAthlePleinAirResultats calcul;
    calcul.trace_equipes = false;
    calcul.calculateResultatsForAssociation(*l, QString(), &feedback, true);

    // the calculation: every member of a list's ranked teams of one competition, that is one category
    QStringList listes;
    for (const auto &ss : calcul.equipes.sous_championnats) {
        QSet<QString> competitions;
        int classees = 0;
        for (int i = 0; i < ss->equipes.list.count(); ++i) {
            const TRgAthlePleinAirResultatEquipe &e = *ss->equipes.list.object(i);
            ++classees;
            for (const auto *liste : {&e.membres.sauts, &e.membres.lancers, &e.membres.courses})
                for (const auto *p : *liste)
                    competitions.insert(p->performance.competition.nom);
            for (const auto *r : e.membres.relais)
                competitions.insert(r->performance.competition.nom);
        }
        if (classees == 0)
            continue;
        listes << ss->request.nom;
        EXPECT_EQ(competitions.size(), 1)
            << ss->request.nom.toStdString() << ": "
            << QStringList(competitions.begin(), competitions.end()).join(u' ').toStdString();
    }
    // one list per category of the championship
    EXPECT_EQ(listes.size(), championnat == demoDatabase().championnatCourant ? 4 : 2)
        << listes.join(u'|').toStdString();

    // the print: each list under its title, its teams' rows of one category, their places from their totals
    TTourSerieParametres serie;
    serie.initialiseCurrentChampionnat();
    TDataModulePrintAthlePleinAir m;
    m.prepareResultats(calcul, *l, serie, igEpreuvesParametres, false, {false, true, false, false});
    const QStringList lignes = pdfTextOf(m.report.preparedPages(), QStringLiteral("equipes")).split(u'\n');
    static const QRegularExpression entete(QStringLiteral("^\\s*(\\d+)\\s+(\\S.*\\S)\\s+(\\d+) pts\\.$"));
    static const QRegularExpression ligneEquipe(QStringLiteral("^\\s*(\\S+) \\((RELAIS|VITESSE|HAIES|DISTANCE|"
                                                               "SAUTS|LANCERS)\\)"));
    std::map<QString, std::vector<TEquipeImprimee>> imprimees;
    QString liste;
    for (const QString &ligne : lignes) {
        if (listes.contains(ligne.trimmed())) {
            liste = ligne.trimmed();
            continue;
        }
        if (liste.isEmpty())
            continue;
        if (const auto e = entete.match(ligne); e.hasMatch()) {
            // a team's heading printed again at the top of the sheet its rows run onto is the same team
            if (imprimees[liste].empty() || imprimees[liste].back().nom != e.captured(2))
                imprimees[liste].push_back({e.captured(1).toInt(), e.captured(3).toInt(), e.captured(2), false, {}});
        } else if (!imprimees[liste].empty()) {
            if (ligne.contains(QStringLiteral("départagée")))
                imprimees[liste].back().departagee = true;
            if (const auto c = ligneEquipe.match(ligne); c.hasMatch())
                imprimees[liste].back().categories.insert(c.captured(1));
        }
    }
    ASSERT_EQ(int(imprimees.size()), int(listes.size()));
    for (const auto &[titre, equipes] : imprimees) {
        SCOPED_TRACE(titre.toStdString());
        ASSERT_FALSE(equipes.empty());
        QSet<QString> categories;
        for (const TEquipeImprimee &e : equipes) {
            categories.unite(e.categories);
            int attendue = 1;
            bool egale = false;
            for (const TEquipeImprimee &autre : equipes) {
                attendue += autre.total > e.total;
                egale = egale || (&autre != &e && autre.total == e.total && autre.place != e.place);
            }
            if (egale) {
                EXPECT_TRUE(e.departagee) << e.nom.toStdString();
            } else {
                EXPECT_EQ(e.place, attendue) << e.nom.toStdString();
            }
        }
        // the list's title names the category its rows are of
        EXPECT_EQ(categories.size(), 1) << QStringList(categories.begin(), categories.end()).join(u' ').toStdString();
        EXPECT_TRUE(titre.endsWith(QLatin1Char(' ') + *categories.begin())) << categories.begin()->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DemoChampionships, AthlePleinAirDemoEquipesTest, ::testing::Values(false, true));

} // namespace
