/*
 * Creates a demonstration race and then times its runners through the real entry grid, so that
 * places come from the same rules as in normal use. The steps depend on each other: the sport, the
 * championship and the event parameter come first, then the entries, and last the times, which
 * need those entries. Registration only stores the function that runs these steps.
 */
#include "sports/orientation/rules/uOrientationDemo.h"

#include "core/aCompetitionsParametres.h"
#include "core/aSports.h"
#include "demo/uDemoSports.h"
#include "rules/uDemoRegles.h"
#include "sports/orientation/rules/rgOrientationLecture.h"
#include "sports/orientation/rules/rgOrientationRules.h"
#include "sports/orientation/rules/rgOrientationSaisie.h"
#include "sports/orientation/rules/uOrientationKinds.h"

namespace {

void writeOrientationChampionnat(const QString &structure)
{
    // The two category and gender pairs share one competition and one event, so all their runners
    // are in the same race.
    writeDemoChampionnat(structure,
                         {DEMO_ORIENTATION_CHAMPIONNAT,
                          "Course d'orientation - Championnat départemental",
                          SPORTS_ORIENTATION_ID_DEFAULT,
                          DEMO_MODE_INDIVIDUEL,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          0,
                          {{DEMO_ORIENTATION_COMPETITION,
                            "Benjamins",
                            {DEMO_ORIENTATION_EPREUVE},
                            {demoPaire(DEMO_CAT_B, DEMO_GENRE_G), demoPaire(DEMO_CAT_B, DEMO_GENRE_F)},
                            DEMO_LIEU_PARC}},
                          QDate(2025, 3, 26)},
                         {{DEMO_ORIENTATION_EPREUVE, "Circuit jaune", 0}});
}

// The benjamins of the first students run the race.
void writeOrientationInscriptions(TDemoContexte &c)
{
    TDemoWriter &w = c.writer();
    for (int i = 0; i < c.nbDemo(); ++i) {
        const TDemoEleve &e = c.eleves()[i];
        // The loop bounds the students looked at, not the runners: with ten students of whom four
        // are in this category, four entries are written.
        if (e.categorie == DEMO_CAT_B)
            w.journee(w.inscription(e), DEMO_ORIENTATION_COMPETITION, DEMO_ORIENTATION_EPREUVE, EMPTY_INT_ID,
                      EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    }
    // One commit covers all the entries, before the timing step loads them into the grid.
    w.commit();
}

// Each runner's time typed in the entry grid, as an organiser does; two runners share a time.
void typeOrientationTemps(const QString &structure)
{
    // Both hooks are supplied before a championship is selected: the reader fills the race records
    // and the rules say how a time is treated.
    TDemoRegles regles([](TSportHooks &hooks) {
        registerOrientationLecture(hooks);
        registerOrientationRules(hooks);
    });
    regles.selectionner(structure, DEMO_ORIENTATION_CHAMPIONNAT);
    TRgOrientationSaisie saisie;
    saisie.create();
    // A reference to the grid's own selection, so it must be filled in before fillData is called.
    rInscriptionIdentifiants &sel = saisie.selectHeaderIdentifiants;
    sel.structure_numec = structure;
    sel.competition.id = DEMO_ORIENTATION_COMPETITION;
    sel.epreuve.id = DEMO_ORIENTATION_EPREUVE;
    sel.journee.numero = 1;
    std::vector<rInscriptionInput> data = saisie.fillData(false);
    TRgListHeaderInput::TRows rows;
    // The rows point into data, so data must not grow, shrink or go away while they are in use.
    for (rInscriptionInput &r : data)
        rows.append(&r);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // from 18 to 30 minutes; the third runner ties with the first
        const int n = i == 2 ? 0 : int(i);
        // Counted in hundredths of a second: 18 x 60 x 100 is 108000, and 72000 more makes 180000,
        // which is 30 minutes. The third runner reuses index 0 and so gets the first one's
        // argument.
        rows[i]->tour.performance = demoChrono(108000 + demoSpread(n, 72000));
        // The whole list goes along with the edited row, because one new time can shift the places
        // of the others.
        saisie.vstListeEdited_UpdatePerformance(*rows[i], rows);
        regles.verifier(QStringLiteral("les temps de la course d'orientation"));
    }
}

void writeOrientationDemo(TDemoContexte &c)
{
    demoNeed(insertOrUpdateSport(SPORTS_ORIENTATION_ID_DEFAULT, QStringLiteral("Course d'orientation")),
             QStringLiteral("sports"));
    writeOrientationChampionnat(c.structure());
    // a day and an event parameter of its own, which no other sport's demo has
    setCompetitionParametre(c.structure(), DEMO_ORIENTATION_COMPETITION, DEMO_ORIENTATION_EPREUVE,
                            COMP_PARAM_NOMBRE_TOURS, QString::number(COMP_PARAM_NOMBRE_TOURS_SERIE));
    // Without entries there is nobody to time; the championship, its event and its parameter are
    // still left in place.
    if (!c.inscriptions())
        return;
    writeOrientationInscriptions(c);
    typeOrientationTemps(c.structure());
}

} // namespace

void registerOrientationDemo(TDemoSports &sports)
{
    sports.add(QStringLiteral("Course d'orientation"), writeOrientationDemo);
}
