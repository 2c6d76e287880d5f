// One performance typed in an outdoor round of 1,000 entries of the demo's
// 5,000-entry championship, moving its entry up 100 places: the edit, its
// places and the later-round check in one transaction (target: at most
// 20 ms and 2 times the raw time), beside raw prepared upserts of the same
// rows in one transaction.
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/FbClient.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"

#include "BenchDemo.h"
#include "BenchRoundEdit.h"
#include "BenchSupport.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Times one edited performance against raw upserts of the same rows. The demo championship is
// written first, then this class loads its entries, and the first individual VITESSE entry becomes
// the model from which a round of n entries is prepared. The shared helper then runs two
// callbacks, the edit through the input rules and the parameters of one raw row, and leaves its
// best times in f. The rows, their pointers and the moved entry all come from round, which must
// outlive the measurement.
class TSaisie : public TRgAthlePleinAirListHeaderInput {
public:
    void initIdentifiantsResultats() override { rIdentifiantsResultats = athlePleinAirIdentifiantsResultats(); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 here, not the default 1000, because toInt returns 0 on
    // failure.
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    // the championship's entries (the suite's small run takes fewer)
    const int taille = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    const int runs = 10;

    TBenchDatabase bench;
    TDB &db = bench.db();
    buildBenchChampionnat(taille);
    igEpreuvesParametres.initialiseCurrentChampionnat();

    TSaisie saisie;
    saisie.createPleinAir();
    saisie.initInscriptions();
    TInscriptions &l = *saisie.iInscriptions;
    const rInscription *modele = nullptr;
    // The loop condition stops at the first match, so list order decides which event is measured.
    for (int i = 0; i < l.count() && !modele; ++i)
        if (l.item(i)->data.groupes == QLatin1String("VITESSE") && !l.item(i)->data.competition.is_relais)
            modele = &l.item(i)->data;
    if (!modele || l.count() < n) {
        std::printf("Pas d'épreuve de vitesse ou pas assez d'inscriptions dans la démonstration\n");
        return 1;
    }
    // Copied by value because modele points into the list held by saisie, which the next call
    // receives to prepare its entries.
    const rInscription m = *modele;
    benchRoundEntries(saisie, m, n);
    auto &sel = saisie.selectHeaderIdentifiants;
    saisie.selectInscription(m, TOUR_SERIE);
    saisie.CompetitionHaveChanged();
    // sel is a reference, so this changes saisie itself; it comes after the event is chosen and
    // before fillRows.
    sel.tour.mode_tour = 0;
    TBenchRound round;
    if (!benchRoundPlaces(
            saisie.fillRows(), n, [&](const TRgListHeaderInput::TRows &rows) { saisie.recalculatePlaces(rows); },
            round)) {
        std::printf("Tour mal préparé : %zu lignes\n", round.rows.size());
        return 1;
    }
    std::vector<rInscriptionInput> &rows = round.rows;
    TRgListHeaderInput::TRows &ptrs = round.ptrs;
    rInscriptionInput *moved = round.moved;
    const int champEpreuve = getCurrentChampionnatResultatEpreuveField(m.epreuve.id);
    TBenchPlacesEdit f;
    // The two performances differ, 4995 on the way out and 6000 on the way back, so the same entry
    // can be moved again on each run.
    if (!benchPlacesEdit<rInscriptionInput>(
            runs, db, rows, *moved,
            [&](bool bAller) { return saisie.editPerformance(ptrs, *moved, bAller ? 4995 : 6000, false); },
            [&](const rInscriptionInput &r, int code, int value) -> SqlParams {
                return {SqlStr(r.eleve.numec),
                        SqlStr(r.inscription.structure.numec),
                        SqlInt(r.inscription.competition.id),
                        SqlInt(champEpreuve),
                        SqlInt(code),
                        SqlStr(QString::number(value))};
            },
            TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, f))
        return benchEchec("saisie de la performance refusée");
    const double bestRaw = f.bestRaw, bestEdit = f.bestEdit;
    const qint64 statements = f.statements;
    // 102 is fixed text, not a count: one performance plus 101 places, those of the moved entry
    // and the 100 it passes.
    std::printf("Upserts bruts préparés : 102 lignes en %.1f ms\n", bestRaw);
    std::printf("Saisie d'une performance (100 places déplacées sur %d) : %.1f ms, %lld instructions, rapport %.2f au "
                "brut (objectifs <= 20 ms et <= 2)\n",
                n, bestEdit, static_cast<long long>(statements), bestEdit / bestRaw);
    iAccessDB = nullptr;
    // Missed targets are only printed; the exit code stays 0.
    return 0;
}
