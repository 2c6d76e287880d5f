// One performance typed in an indoor round of 1,000 entries, moving its entry
// up 100 places: the value, its points, the places and the later-round check
// in one transaction (target: best at most 20 ms and 2 times the raw time),
// beside raw prepared upserts of the same rows in one transaction.
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/FbClient.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorListHeaderInput.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include "BenchDemo.h"
#include "BenchRoundEdit.h"
#include "BenchSupport.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    // the championship's entries (the suite's small run takes fewer)
    const int taille = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    const int runs = 10;

    TBenchDatabase bench;
    TDB &db = bench.db();
    // the outdoor entries give the results table its usual size
    registerAthleIndoorDemo(demoSports());
    const rDemoDatabase &demo = buildBenchChampionnat(taille);
    if (!igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT, demo.structureNumec)) {
        std::printf("Championnat indoor absent de la démonstration\n");
        return 1;
    }
    registerAthleIndoorCotationsTables(sportHooks());
    igEpreuvesParametres.initialiseCurrentChampionnat();

    TRgAthleIndoorListHeaderInput saisie;
    saisie.create();
    saisie.initInscriptions();
    // a run (groups I to III) gives the model entry
    const TInscriptions &demoListe = *saisie.iInscriptions;
    const rInscription *modele = nullptr;
    for (int i = 0; i < demoListe.count() && !modele; ++i) {
        const rInscription &d = demoListe.item(i)->data;
        if (d.groupes.startsWith(QLatin1String("GROUPE I")) && d.groupes != QLatin1String("GROUPE IV") &&
            d.flag_actif == INSCRIPTION_ETAT_ACTIVE)
            modele = &d;
    }
    if (!modele) {
        std::printf("Pas de course dans le championnat indoor de la démonstration\n");
        return 1;
    }
    const rInscription m = *modele;
    // the round holds the n entries alone, each of its own student
    saisie.iInscriptions = TBusinessClass::createEmpty<TInscriptions>();
    benchRoundEntries(saisie, m, n);

    auto &sel = saisie.selectHeaderIdentifiants;
    sel.structure_numec = demo.structureNumec;
    selectionneInscription(sel, m);
    sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(m.competition.id, m.epreuve.id);
    sel.tour.current = TOUR_SERIE;
    saisie.CompetitionHaveChanged();
    std::vector<rInscriptionInput> filled = saisie.fillData(false);
    // the points the tables give, as a typed value gets them
    for (auto &r : filled)
        r.tour.points = saisie.vstListeEdited_CalculatePerformancePoints(r, saisie.sTypeMesure);
    TBenchRound round;
    if (!benchRoundPlaces(
            std::move(filled), n,
            [&](const TRgListHeaderInput::TRows &rows) { saisie.recalculatePlaceByPointsAndPerformances(rows); },
            round)) {
        std::printf("Tour mal préparé : %zu lignes\n", round.rows.size());
        return 1;
    }
    rInscriptionInput &moved = *round.moved;
    const int champEpreuve = getCurrentChampionnatResultatEpreuveField(m.epreuve.id);
    TBenchPlacesEdit f;
    if (!benchPlacesEdit<rInscriptionInput>(
            runs, db, round.rows, moved,
            [&](bool bAller) {
                const int value = bAller ? 4995 : 6000;
                moved.tour.performance = value;
                saisie.vstListeEdited_UpdatePerformance(moved, round.ptrs);
                // a refused write puts the stored value back
                return moved.tour.performance == value && moved.tour.place == (bAller ? 401 : 501);
            },
            [&](const rInscriptionInput &r, int code, int value) -> SqlParams {
                return {SqlStr(r.eleve.numec),
                        SqlStr(r.inscription.structure.numec),
                        SqlInt(r.inscription.competition.id),
                        SqlInt(champEpreuve),
                        SqlInt(code),
                        SqlStr(QString::number(value))};
            },
            TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE, f)) {
        std::printf("Saisie refusée\n");
        return 1;
    }
    std::printf("Upserts bruts préparés : 102 lignes en %.1f ms\n", f.bestRaw);
    std::printf("Saisie indoor d'une performance (100 places déplacées sur %d) : meilleure %.1f ms, moyenne %.1f ms "
                "sur %d, %lld instructions, rapport %.2f au brut (moyenne %.2f) (objectifs <= 20 ms et <= 2)\n",
                n, f.bestEdit, f.totalEdit / f.edits, f.edits, static_cast<long long>(f.statements),
                f.bestEdit / f.bestRaw, f.totalEdit / f.edits / f.bestRaw);
    iAccessDB = nullptr;
    return 0;
}
