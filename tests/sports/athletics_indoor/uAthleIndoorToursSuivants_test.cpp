// Corrections in the heats of the demonstration's indoor championship that take runners out of its
// semi-final and final, made in the entry grid's rules as the user makes them: the rounds they leave
// rank again in the same transaction. The places this test works out from the stored marks are read
// back from the store, the grid on each round, the workbook, the results print's PDF and the
// platform's text.

#include "core/uDialogService.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/IndoorChoix.h"
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/GridRows.h"
#include "support/PrintedText.h"
#include "support/ProgramDemoRules.h"
#include "support/ResultatsJson.h"
#include "support/SportsLectures.h"
#include "support/SpreadsheetRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A runner's values of one round as stored.
struct TTour {
    // Zero in a field means nothing stored: no time, no state, no place. A smaller performance is
    // a better one.
    int performance = 0, etat = 0, place = 0;
    // A state without a time still counts as being in the round, so only a runner with neither is
    // taken to have left it.
    bool tenu() const { return performance > 0 || etat != 0; }
};
// Three identifiers because the outputs differ: numec finds the grid row, tessor the entry in the
// platform's text, and nom ("surname first name") the lines of the workbook and the print.
struct TCoureur {
    QString numec, nom, tessor;
    TTour serie, demi, finale;
};
using TCoureurs = std::map<QString, TCoureur>; // by name

// Fixture that picks one event of the demo and offers three tools on it: TGrille to act on or read
// a round's grid, stockes() for a snapshot of the store, and placesAttendues() to work out places
// from two snapshots without using the program's own ranking.
class AthleIndoorToursSuivantsTest : public TProgramDemoRulesTest {
protected:
    // the event of the demo run in heats, semi-final and final
    int competition = 0, epreuve = 0;
    QString titre;

    void SetUp() override
    {
        TProgramDemoRulesTest::SetUp();
        registerAthleIndoorCotationsTables(sportHooks());
        selectionner(DEMO_ATHLE_INDOOR_CHAMPIONNAT);
        const auto l = TInscriptions::createForCurrentChampionnat();
        for (int i = 0; i < l->count() && competition == 0; ++i) {
            const rInscription &d = l->item(i)->data;
            // One entry with a time in both later rounds is enough to identify the event. A
            // competition of 0 means none found yet, and it also ends the loop at the first match.
            if (d.tours.demi.performance > 0 && d.tours.finale.performance > 0) {
                competition = d.competition.id;
                epreuve = d.epreuve.id;
                titre = d.competition.libelle + QStringLiteral(" - ") + d.epreuve.libelle;
            }
        }
        ASSERT_GT(competition, 0) << "no event with a semi-final in the demo";
    }

    // The window's grid on the event, in that round.
    struct TGrille : TGridRows {
        // Each instance loads its own entries when constructed, so a grid built after a correction
        // shows what was stored rather than rows left in memory.
        TRgAthleIndoorListHeaderInput saisie;

        TGrille(int nCompetition, int nEpreuve, int nTour)
        {
            saisie.create();
            saisie.initInscriptions();
            for (int i = 0; i < saisie.iInscriptions->count(); ++i) {
                const rInscription &d = saisie.iInscriptions->item(i)->data;
                if (d.competition.id != nCompetition || d.epreuve.id != nEpreuve)
                    continue;
                // EXPECT rather than ASSERT, since a fatal assertion returns from the function and
                // cannot be used in a constructor. The event's first entry is enough to choose it,
                // hence the break.
                EXPECT_TRUE(choisirEpreuveIndoor(saisie, d));
                break;
            }
            // The round is set before CompetitionHaveChanged() and fillData(), so that the rows
            // loaded are those of nTour.
            saisie.selectHeaderIdentifiants.tour.current = nTour;
            saisie.CompetitionHaveChanged();
            set(saisie.fillData(false));
        }
        std::map<QString, QString> places()
        {
            // Reads the text the grid displays in its place column, not the number held in the
            // row.
            return TGridRows::places([this](const rInscriptionInput &r) { return saisie.getText(r, lhc_Place); });
        }
    };

    // The event's runners and their three rounds as stored, read by plain SQL.
    TCoureurs stockes() const
    {
        // The list is created anew on each call and the values are copied out, so a snapshot taken
        // before a correction is unaffected by it.
        const auto l = TInscriptions::createForCurrentChampionnat();
        TCoureurs out;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.competition.id != competition || d.epreuve.id != epreuve)
                continue;
            const auto valeur = [&d](int code) { return valeurStockee(d, code); };
            const auto tour = [&](int perf, int etat, int place) {
                return TTour{valeur(perf), valeur(etat), valeur(place)};
            };
            TCoureur c;
            c.numec = d.eleve.numec_eleve;
            c.nom = d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
            c.tessor = d.eleve.tessor_eleve_numec;
            c.serie = tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT,
                           TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE);
            c.demi = tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_ETAT,
                          TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PLACE);
            c.finale = tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_ETAT,
                            TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PLACE);
            // The name is the key, so names have to be unique within the event: a second runner of
            // the same name would replace the first.
            out[c.nom] = c;
        }
        return out;
    }

    // The places a round's times give to those who keep them: a better time, a better place; equal times share.
    static std::map<QString, int> placesAttendues(const TCoureurs &avant, const TCoureurs &apres, TTour TCoureur::*tour)
    {
        std::vector<const TCoureur *> restent;
        // The time comes from the earlier snapshot and the right to stay from the later one.
        // Runners with a state get no place. A runner absent from apres makes at() throw instead
        // of being passed over.
        for (const auto &[nom, c] : avant)
            if ((c.*tour).performance > 0 && (c.*tour).etat == 0 && (apres.at(nom).*tour).tenu())
                restent.push_back(&c);
        std::map<QString, int> out;
        for (const TCoureur *c : restent) {
            int place = 1;
            // A place is one more than the number of strictly faster runners. Times 805, 812, 812
            // and 820 give 1, 2, 2 and 4: equal times do not count against each other, and the
            // place after a tie is skipped.
            for (const TCoureur *o : restent)
                if ((o->*tour).performance < (c->*tour).performance)
                    ++place;
            out[c->nom] = place;
        }
        return out;
    }
};

// Two corrections of the heats: the final's winner abandons (she leaves the semi-final and the final), and a
// heat time better than every other pushes a semi-finalist out.
TEST_F(AthleIndoorToursSuivantsTest, ACorrectionInTheHeatsRanksTheLaterRoundsAgain)
{
    const struct {
        const char *quoi;
        // Each correction receives the heats' grid and the snapshot taken before it. An ASSERT
        // failing inside one only leaves the lambda; the test itself then stops at the check on
        // the number of messages.
        std::function<void(TGrille &, const TCoureurs &)> correction;
    } cas[] = {
        {"the final's winner abandons in her heat",
         [](TGrille &g, const TCoureurs &avant) {
             const auto gagnant =
                 std::find_if(avant.begin(), avant.end(), [](const auto &c) { return c.second.finale.place == 1; });
             ASSERT_NE(gagnant, avant.end());
             // The state is set on her row of the heats, though she was found by her place in the
             // final: the later rounds have to follow from the heat alone.
             ASSERT_TRUE(g.saisie.MenuEtatAction(g.row(gagnant->second.numec), ETAT_ABANDON, g.ptrs));
         }},
        {"the slowest of the heats runs faster than all",
         [](TGrille &g, const TCoureurs &avant) {
             const TCoureur *lent = nullptr;
             // Zero stands for no best time yet, which is why it is tested before the comparison
             // below.
             int meilleur = 0;
             for (const auto &[nom, c] : avant) {
                 if (c.serie.performance <= 0 || c.serie.etat != 0)
                     continue;
                 // The strict comparison keeps the first in name order when several share the
                 // slowest time.
                 if (!lent || c.serie.performance > lent->serie.performance)
                     lent = &c;
                 if (meilleur == 0 || c.serie.performance < meilleur)
                     meilleur = c.serie.performance;
             }
             ASSERT_TRUE(lent);
             // She must start outside the semi-final: only a newcomer can take a place there and
             // push someone else out.
             ASSERT_FALSE(lent->demi.tenu());
             rInscriptionInput &r = g.row(lent->numec);
             // Ten below the best time makes her strictly first, with no tie: a best of 805
             // becomes 795. The row is changed first, then handed to the rule that handles an
             // edited performance.
             r.tour.performance = meilleur - 10;
             g.saisie.vstListeEdited_UpdatePerformance(r, g.ptrs);
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        // The first case uses the database opened by SetUp. The next one reopens it so as not to
        // start from the previous correction, then reads the event parameters again, which the
        // print uses further down.
        if (&c != &cas[0]) {
            closeProgramDemoDatabase();
            openProgramDemoDatabase();
            igEpreuvesParametres.initialiseCurrentChampionnat();
        }
        const TCoureurs avant = stockes();
        // The answer is queued before the correction, which asks for confirmation, and old
        // messages are dropped so that the count below covers this correction only.
        dialogs.answers = {mrYes};
        dialogs.messages.clear();
        {
            TGrille series(competition, epreuve, TOUR_SERIE);
            c.correction(series, avant);
        }
        // A single question is expected, even when the runner leaves both the semi-final and the
        // final.
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'\n').toStdString();
        EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Les résultats suivants vont être supprimés")));
        const TCoureurs apres = stockes();
        // Expected places rest on the marks stored before the correction; the later snapshot only
        // tells who is still in the round. The ranks being tested are therefore never used to
        // predict themselves.
        const std::map<QString, int> demi = placesAttendues(avant, apres, &TCoureur::demi);
        const std::map<QString, int> finale = placesAttendues(avant, apres, &TCoureur::finale);
        // someone left the semi-final, and every round still has its winner
        int sortis = 0;
        // Each runner in the semi-final before and no longer there after adds one.
        for (const auto &[nom, x] : avant)
            sortis += x.demi.tenu() && !apres.at(nom).demi.tenu();
        EXPECT_GE(sortis, 1);
        // Exactly one first place also rules out an empty map, with which the comparisons below
        // would pass without checking anything.
        for (const auto *places : {&demi, &finale})
            EXPECT_EQ(std::count_if(places->begin(), places->end(), [](const auto &p) { return p.second == 1; }), 1);

        // the store
        for (const auto &[nom, place] : demi)
            EXPECT_EQ(apres.at(nom).demi.place, place) << nom.toStdString() << " (store, semi-final)";
        for (const auto &[nom, place] : finale)
            EXPECT_EQ(apres.at(nom).finale.place, place) << nom.toStdString() << " (store, final)";

        // the grid on each round
        for (const auto &[tour, places] : {std::pair{TOUR_DEMI, &demi}, std::pair{TOUR_FINALE, &finale}}) {
            TGrille g(competition, epreuve, tour);
            const auto vus = g.places();
            // The loop below goes through the rows seen, so a missing runner would go unnoticed
            // without this count. An unexpected one makes at() throw.
            EXPECT_EQ(vus.size(), places->size());
            for (const auto &[nom, place] : vus)
                EXPECT_EQ(place, QString::number(places->at(nom)))
                    << nom.toStdString() << " (grid, round " << tour << ")";
        }

        // the workbook: rounds "2" and "3"
        const auto l = TInscriptions::createForCurrentChampionnat();
        for (const QStringList &cells : spreadsheetRows(
                 exportAthleExcelWorkbook(*l, nullptr, ea_Indoor, QDateTime(QDate(2025, 2, 5), QTime(9, 0))))) {
            // Rows of another width are not result lines. The cells used here are 1 and 2 for the
            // name, 9 for the round and 12 for the place.
            if (cells.size() != 16)
                continue;
            const QString nom = cells[1] + QLatin1Char(' ') + cells[2];
            // Rows of other rounds, the heats among them, get a null pointer and are skipped.
            const std::map<QString, int> *places = cells[9] == QLatin1String("2")   ? &demi
                                                   : cells[9] == QLatin1String("3") ? &finale
                                                                                    : nullptr;
            if (places && places->count(nom) && avant.count(nom)) {
                EXPECT_EQ(cells[12], QString::number(places->at(nom))) << nom.toStdString() << " (workbook)";
            }
        }

        // the results print: the event's semi-final and final blocks
        TRgAthleIndoorResultat resultats;
        // The results are calculated once, from entries loaded after the correction, and serve
        // both the print and the platform's text.
        resultats.calculateResultats(*l);
        TDataModulePrintAthleIndoorResultats m;
        ASSERT_TRUE(m.prepareResultatsAndChallenges(resultats, igEpreuvesParametres, EMPTY_INT_ID, false));
        const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("resultats"));
        // Cutting the text at the event's title keeps the search from stopping at a block of the
        // same name in an earlier event.
        const QString evenement = texte.mid(texte.indexOf(titre));
        // The line breaks around "Finale" matter: without them the search would also match the end
        // of "Demi-Finale".
        for (const auto &[bloc, places] :
             {std::pair{QStringLiteral("Demi-Finale"), &demi}, std::pair{QStringLiteral("\nFinale\n"), &finale}}) {
            for (const auto &[nom, place] : *places) {
                const QString entree = printedEntry(evenement, bloc, nom);
                EXPECT_TRUE(printedAtPlace(entree, QString::number(place)))
                    << nom.toStdString() << " in " << bloc.toStdString() << "\n"
                    << entree.toStdString();
            }
        }

        // the platform's text of the runs: a finalist's rank is her final place, a semi-finalist's her semi-final's
        QString individuel, equipe;
        prepareResultatsAthleIndoor(l.get(), igCurrentChampionnat.getParamTypeMesure(), &resultats, aic_Courses,
                                    individuel, equipe);
        std::map<QString, QString> rangs;
        // Ranks from both texts are gathered into one map, as a runner is looked up without regard
        // to which one holds her. A text without results is skipped before parsing.
        for (const QString *t : {&individuel, &equipe})
            if (!isJsonResultatVide(*t))
                resultatsRangsParNumec(resultatsJsonArray(*t), competition, epreuve, rangs);
        for (const auto &[nom, place] : demi) {
            // A runner third in the semi-final and first in the final is expected with rank 1; one
            // who stopped at the semi-final keeps 3. A runner missing from the texts reads as an
            // empty string and fails the comparison.
            const int attendu = finale.count(nom) ? finale.at(nom) : place;
            EXPECT_EQ(rangs[avant.at(nom).tessor], QString::number(attendu)) << nom.toStdString() << " (upload)";
        }
    }
}

} // namespace
