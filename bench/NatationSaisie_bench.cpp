// One heats time typed in a plain swimming round of 1,000 entries, moving the
// swimmer up 100 places: the time, the places and the finals check written in
// one transaction (target: at most 20 ms and 2 times the raw time), beside
// raw prepared upserts of the same rows in one transaction.
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "sports/swimming/rules/rgNatationSaisie.h"

#include "BenchSupport.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

// Builds the round in memory, computes its places, then lets benchPlacesEdit time the same edit
// there and back beside the raw upserts.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int runs = 10;
    // The scenario needs places 401 to 501 to exist. An argument that is not a number reads as 0
    // and is refused here too.
    if (n < 600) {
        std::printf("Il faut au moins 600 inscriptions\n");
        return 1;
    }

    TBenchDatabase bench;
    TDB &db = bench.db();
    auto l = TBusinessClass::createEmpty<TInscriptions>();
    // the entries of one event, times 10" 00, 10" 10...
    for (int i = 0; i < n; ++i) {
        // The entry lives on the heap and only its pointer moves into the list, which owns it from
        // then on.
        auto e = std::make_unique<TInscription>();
        rInscription &d = e->data;
        d.identifiant = i + 1;
        d.structure.numec = QStringLiteral("S1");
        d.eleve.numec_eleve = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
        d.eleve.nom = d.eleve.numec_eleve;
        d.eleve.categories.loaded = true;
        d.competition.id = 1;
        d.epreuve.id = 10;
        d.journee.numero = 1;
        d.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        // Ten units apart and no ties, so place p has the time 1000 + 10 * (p - 1): 5000 for place
        // 401, 6000 for place 501.
        natationOf(d).serie.perf = 1000 + 10 * i;
        l->list.add(std::move(e));
    }
    benchEcrireEleves(*l);
    TRgNatationSaisie saisie;
    // A plain pointer: l keeps the ownership and has to outlive saisie.
    saisie.inscriptions = l.get();
    // The selection repeats the structure, competition, event and day given to each entry above;
    // with other values the rows would not be those of this round.
    saisie.select.structure_numec = QStringLiteral("S1");
    saisie.select.competition.id = 1;
    saisie.select.epreuve.id = 10;
    saisie.select.journee.numero = 1;
    saisie.select.tour.current = NATATION_TOUR_SERIE;
    saisie.epreuveField = 10;
    std::vector<rFeuilleNage> rows = saisie.fillRows();
    // Addresses of elements of rows, which must therefore not grow or be reassigned while ptrs and
    // moved are in use.
    TRgNatationSaisie::TRows ptrs;
    for (auto &r : rows)
        ptrs.push_back(&r);
    // Places have to be computed before the search below, which finds the swimmer by place.
    if (!saisie.recalculatePlaces(ptrs))
        return benchEchec("calcul des places du tour refusé");
    // the swimmer of place 501 goes to place 401 and back: 100 places move each time
    rFeuilleNage *moved = nullptr;
    for (auto &r : rows)
        if (r.tour.place == 501)
            moved = &r;
    // Checked before moved is dereferenced: every entry must have given a row and place 501 must
    // be held.
    if (int(rows.size()) != n || !moved) {
        std::printf("Tour mal préparé : %zu lignes\n", rows.size());
        return 1;
    }
    TBenchPlacesEdit f;
    // 4995 falls between place 400 (4990) and place 401 (5000), so the swimmer takes place 401 and
    // the 100 from 401 to 500 move down one. Typing 6000 restores the start, so each edit moves as
    // many. One time, the swimmer's place and 100 others make the 102 raw rows.
    if (!benchPlacesEdit<rFeuilleNage>(
            runs, db, rows, *moved,
            [&](bool bAller) { return saisie.updateValues(ptrs, *moved, nc_Performance, bAller ? 4995 : 6000); },
            [](const rFeuilleNage &r, int code, int value) -> SqlParams {
                return {SqlStr(r.eleve.numec), SqlStr(QStringLiteral("S1")),  SqlInt(1), SqlInt(10),
                        SqlInt(code),          SqlStr(QString::number(value))};
            },
            TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE, f))
        return benchEchec("saisie du temps refusée");
    const double bestRaw = f.bestRaw, bestEdit = f.bestEdit;
    const qint64 statements = f.statements;
    std::printf("Upserts bruts préparés : 102 lignes en %.1f ms\n", bestRaw);
    std::printf(
        "Saisie d'un temps de série (100 places déplacées sur %d) : %.1f ms, %lld instructions, rapport %.2f au "
        "brut (objectifs <= 20 ms et <= 2)\n",
        n, bestEdit, static_cast<long long>(statements), bestEdit / bestRaw);
    iAccessDB = nullptr;
    return 0;
}
