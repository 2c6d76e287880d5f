// A correction in the heats of the demonstration's CJ championship that takes an athlete out of the
// final, made in the entry grid's rules as the user makes it: the finalists left rank again in the
// same transaction. The places this test works out from the final's stored marks are read back from
// the store, the grid on the final (in the same window and after reopening), the workbook, the
// results print's PDF and the platform's text.

#include "core/uDialogService.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/AthlePleinAirProgramDemo.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirInput.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirDemo.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "sports/athletics/uExportResultatsAthlePleinAir.h"
#include "support/GridRows.h"
#include "support/PrintedText.h"
#include "support/ResultatsJson.h"
#include "support/SportsLectures.h"
#include "support/SpreadsheetRows.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>

namespace {

// One finalist as the store holds it.
struct TFinaliste {
    QString numec, nom, tessor;
    int competition = 0, epreuve = 0;
    int performance = 0, etat = 0, place = 0;
};

class AthlePleinAirToursSuivantsTest : public TAthlePleinAirProgramDemoTest {
protected:
    void SetUp() override
    {
        TAthlePleinAirProgramDemoTest::SetUp();
        selectionner(DEMO_ATHLE_PLEIN_AIR_CHAMPIONNAT_CJ);
    }

    // The grid of the window, on CJF - 100m in that round.
    struct TGrille : TGridRows {
        TRgAthlePleinAirInput saisie;

        explicit TGrille(int nTour)
        {
            saisie.createPleinAir();
            saisie.initInscriptions();
            for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
                const rInscription &d = saisie.iInscriptions->item(i)->data;
                if (d.competition.libelle == QLatin1String("CJF") && d.epreuve.libelle == QLatin1String("100m")) {
                    saisie.selectInscription(d, nTour);
                    break;
                }
            }
            saisie.CompetitionHaveChanged();
            fill();
        }
        void fill() { set(saisie.fillRows()); }
        std::map<QString, QString> places()
        {
            return TGridRows::places([this](const rInscriptionInput &r) { return saisie.getText(r, apc_Place); });
        }
    };

    // The final of CJF - 100m as stored: its entries, then their values read by plain SQL.
    static std::vector<TFinaliste> finale()
    {
        const auto l = TInscriptions::createForCurrentChampionnat();
        std::vector<TFinaliste> out;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.competition.libelle != QLatin1String("CJF") || d.epreuve.libelle != QLatin1String("100m"))
                continue;
            const auto valeur = [&d](int code) { return valeurStockee(d, code); };
            TFinaliste f;
            f.numec = d.eleve.numec_eleve;
            f.nom = d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
            f.tessor = d.eleve.tessor_eleve_numec;
            f.competition = d.competition.id;
            f.epreuve = d.epreuve.id;
            f.performance = valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS);
            f.etat = valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_ETAT);
            f.place = valeur(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PLACE);
            if (f.performance > 0 || f.etat != 0)
                out.push_back(f);
        }
        return out;
    }
};

// The final's winner abandons in her heat: she leaves the final, whose others move up one place each.
TEST_F(AthlePleinAirToursSuivantsTest, AnAbandonInTheHeatsRanksTheFinalAgain)
{
    const std::vector<TFinaliste> avant = finale();
    ASSERT_GE(avant.size(), 3u);
    const auto gagnante = std::find_if(avant.begin(), avant.end(), [](const TFinaliste &f) { return f.place == 1; });
    ASSERT_NE(gagnante, avant.end());

    // the places the final's times give once she is out: a better time, a better place; equal times share
    std::map<QString, int> attendues;
    for (const TFinaliste &f : avant) {
        if (f.numec == gagnante->numec || f.etat != 0 || f.performance <= 0)
            continue;
        int place = 1;
        for (const TFinaliste &g : avant)
            if (g.numec != gagnante->numec && g.etat == 0 && g.performance > 0 && g.performance < f.performance)
                ++place;
        attendues[f.nom] = place;
    }
    ASSERT_EQ(std::count_if(attendues.begin(), attendues.end(), [](const auto &a) { return a.second == 1; }), 1);

    // in the heats, her state "Abandon": asked, agreed
    {
        TGrille series(TOUR_SERIE);
        dialogs.answers = {mrYes};
        ASSERT_TRUE(series.saisie.setEtat(series.ptrs, series.row(gagnante->numec), ETAT_ABANDON, false));
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("Suppression des résultats de ") +
                                                      gagnante->nom.section(QLatin1Char(' '), 0, 0)))
            << dialogs.messages.first().toStdString();
        // the same window turned to the final
        series.saisie.selectHeaderIdentifiants.tour.current = TOUR_FINALE;
        series.saisie.CompetitionHaveChanged();
        series.fill();
        for (const auto &[nom, place] : series.places())
            EXPECT_EQ(place, QString::number(attendues.at(nom))) << nom.toStdString() << " (same window)";
    }

    // the store
    const std::vector<TFinaliste> apres = finale();
    EXPECT_EQ(apres.size(), avant.size() - 1);
    for (const TFinaliste &f : apres) {
        if (attendues.count(f.nom)) {
            EXPECT_EQ(f.place, attendues.at(f.nom)) << f.nom.toStdString() << " (store)";
        }
    }

    // the grid reopened on the final
    TGrille finaleRouverte(TOUR_FINALE);
    const auto grille = finaleRouverte.places();
    EXPECT_EQ(grille.size(), attendues.size());
    for (const auto &[nom, place] : grille)
        EXPECT_EQ(place, QString::number(attendues.at(nom))) << nom.toStdString() << " (reopened)";

    // the workbook: round "3" rows of the event
    auto l = TInscriptions::createForCurrentChampionnat();
    TTourSerieParametres serie;
    serie.initialiseCurrentChampionnat();
    int lignesFinale = 0;
    for (const QStringList &cells :
         spreadsheetRows(exportAthleExcelWorkbook(*l, &serie, ea_PleinAir, QDateTime(QDate(2025, 5, 21), QTime(9, 0)))))
        if (cells.size() == 16 && cells[9] == QLatin1String("3") && cells[10] == QLatin1String("100m")) {
            const QString nom = cells[1] + QLatin1Char(' ') + cells[2];
            if (!attendues.count(nom))
                continue;
            ++lignesFinale;
            EXPECT_EQ(cells[12], QString::number(attendues.at(nom))) << nom.toStdString() << " (workbook)";
        }
    EXPECT_GE(lignesFinale, int(attendues.size())); // the CJG final has other names

    // the results print: the final's block of CJF - 100m
    TRgAthlePleinAirResultats calcul;
    TRgAthlePleinAirResultatsFeedback feedback;
    calcul.trace_equipes = false;
    calcul.calculateResultatsForAssociation(*l, QString(), &feedback, true);
    TDataModulePrintAthlePleinAir m;
    m.prepareResultats(calcul, *l, serie, igEpreuvesParametres, false, {});
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("resultats"));
    const qsizetype bloc = texte.indexOf(QStringLiteral("CJF - 100m"));
    ASSERT_GE(bloc, 0);
    const QString finalePrint = texte.mid(texte.indexOf(QStringLiteral("Finale"), bloc));
    for (const auto &[nom, place] : attendues) {
        const QString entree = printedEntry(finalePrint, QStringLiteral("Finale"), nom);
        EXPECT_TRUE(printedAtPlace(entree, QString::number(place))) << nom.toStdString() << "\n"
                                                                    << entree.toStdString();
    }

    // the platform's texts: each finalist's rank in CJF - 100m, alone or inside her team, is her final place
    TRgAthlePleinAirResultats resultats;
    resultats.calculateResultats(*l, &feedback);
    std::map<QString, QString> rangs; // by the student's platform numec
    for (const recEnvoiResultats &e : athlePleinAirEnvois(resultats))
        for (const QString *texte : {&e.individuel, &e.equipe})
            if (!isJsonResultatVide(*texte))
                resultatsRangsParNumec(resultatsJsonArray(*texte), apres.front().competition, apres.front().epreuve,
                                       rangs);
    for (const TFinaliste &f : apres) {
        if (attendues.count(f.nom)) {
            EXPECT_EQ(rangs[f.tessor], QString::number(attendues.at(f.nom))) << f.nom.toStdString() << " (upload)";
        }
    }
}

// The heats' "Qualif." cell says who goes on to the final, "→ Finale", as the indoor grid does: the runners whose
// heat time is among the event's qualifiers' number of best times, ties in.
TEST_F(AthlePleinAirToursSuivantsTest, TheHeatsSayWhoGoesOnToTheFinal)
{
    TGrille series(TOUR_SERIE);
    const int qualifies = series.saisie.selectHeaderIdentifiants.nbQualifieParTour.finale;
    ASSERT_GT(qualifies, 0);
    ASSERT_GT(int(series.rows.size()), qualifies);
    int partants = 0;
    for (const rInscriptionInput &r : series.rows) {
        int meilleurs = 0;
        for (const rInscriptionInput &o : series.rows)
            meilleurs += o.tour.etat == ETAT_AUCUN && o.tour.performance > 0 && o.tour.performance < r.tour.performance;
        const bool part = r.tour.etat == ETAT_AUCUN && r.tour.performance > 0 && meilleurs < qualifies;
        partants += part;
        const QString cellule = series.saisie.getText(r, apc_Qualifie);
        EXPECT_EQ(cellule.contains(QStringLiteral("→ Finale")), part)
            << r.eleve.nom.toStdString() << " " << r.tour.performance << ": " << cellule.toStdString();
    }
    EXPECT_EQ(partants, qualifies);
    // the final's rows in the same window say nothing of a round after it
    series.saisie.selectHeaderIdentifiants.tour.current = TOUR_FINALE;
    series.fill();
    for (const rInscriptionInput &r : series.rows)
        EXPECT_FALSE(series.saisie.getText(r, apc_Qualifie).contains(QStringLiteral("→")));
}

} // namespace
