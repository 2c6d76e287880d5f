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
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

class TSaisie : public TRgAthlePleinAirListHeaderInput {
public:
    void initIdentifiantsResultats() override { rIdentifiantsResultats = athlePleinAirIdentifiantsResultats(); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int runs = 10;

    TBenchDatabase bench;
    TDB &db = bench.db();
    buildBenchChampionnat(5000);
    igEpreuvesParametres.initialiseCurrentChampionnat();

    TSaisie saisie;
    saisie.createPleinAir();
    saisie.initInscriptions();
    TInscriptions &l = *saisie.iInscriptions;
    const rInscription *modele = nullptr;
    for (int i = 0; i < l.count() && !modele; ++i)
        if (l.item(i)->data.groupes == QLatin1String("VITESSE") && !l.item(i)->data.competition.is_relais)
            modele = &l.item(i)->data;
    if (!modele || l.count() < n) {
        std::printf("Pas d'épreuve de vitesse ou pas assez d'inscriptions dans la démonstration\n");
        return 1;
    }
    const rInscription m = *modele;
    // the first n entries run that event, times 10.00 s, 10.10 s...
    for (int i = 0; i < n; ++i) {
        rInscription &d = l.item(i)->data;
        d.competition = m.competition;
        d.epreuve = m.epreuve;
        d.groupes = m.groupes;
        d.journee = m.journee;
        d.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        d.tours.serie = {};
        d.tours.serie.performance = 1000 + 10 * i;
    }
    // no later round in the way: the edit asks nothing
    for (int i = 0; i < l.count(); ++i) {
        rInscription &d = l.item(i)->data;
        if (d.competition.id == m.competition.id && d.epreuve.id == m.epreuve.id) {
            d.tours.demi = {};
            d.tours.finale = {};
        }
    }
    // the index of the entries is rebuilt from the list changed above
    auto liste = std::move(saisie.iInscriptions);
    saisie.resetInscriptions();
    saisie.iInscriptions = std::move(liste);
    auto &sel = saisie.selectHeaderIdentifiants;
    saisie.selectInscription(m, TOUR_SERIE);
    saisie.CompetitionHaveChanged();
    sel.tour.mode_tour = 0;
    std::vector<rInscriptionInput> rows = saisie.fillRows();
    TRgListHeaderInput::TRows ptrs;
    for (auto &r : rows)
        ptrs.append(&r);
    saisie.recalculatePlaces(ptrs);
    // the entry of place 501 goes to place 401 and back: 100 places move each time
    rInscriptionInput *moved = nullptr;
    for (auto &r : rows)
        if (r.tour.place == 501)
            moved = &r;
    if (int(rows.size()) != n || !moved) {
        std::printf("Tour mal préparé : %zu lignes\n", rows.size());
        return 1;
    }
    QElapsedTimer t;
    double bestEdit = 1e30, bestRaw = 1e30;
    int aller = 0;
    fb::TStatementCounter counter;
    qint64 statements = 0;
    const auto editOnce = [&] {
        const int perf = aller++ % 2 == 0 ? 4995 : 6000;
        const int avant = counter.count();
        t.restart();
        if (!saisie.editPerformance(ptrs, *moved, perf, false))
            return false;
        bestEdit = std::min(bestEdit, msSince(t));
        statements = counter.count() - avant;
        return true;
    };
    // the same rows: the performance and the 101 places, written raw
    const int champEpreuve = getCurrentChampionnatResultatEpreuveField(m.epreuve.id);
    const auto rawOnce = [&] {
        t.restart();
        auto tr = db.startTransaction();
        fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
        const auto write = [&](const rInscriptionInput &r, int code, int value) {
            upsert.execute({SqlStr(r.eleve.numec), SqlStr(r.inscription.structure.numec),
                            SqlInt(r.inscription.competition.id), SqlInt(champEpreuve), SqlInt(code),
                            SqlStr(QString::number(value))});
        };
        write(*moved, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, moved->tour.performance);
        for (const rInscriptionInput &r : rows)
            if (r.tour.place >= 401 && r.tour.place <= 501)
                write(r, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PLACE, r.tour.place);
        tr->commit();
        bestRaw = std::min(bestRaw, msSince(t));
    };
    if (!benchTakeTurns(runs, editOnce, rawOnce))
        return 1;
    std::printf("Upserts bruts préparés : 102 lignes en %.1f ms\n", bestRaw);
    std::printf("Saisie d'une performance (100 places déplacées sur %d) : %.1f ms, %lld instructions, rapport %.2f au "
                "brut (objectifs <= 20 ms et <= 2)\n",
                n, bestEdit, static_cast<long long>(statements), bestEdit / bestRaw);
    iAccessDB = nullptr;
    return 0;
}
