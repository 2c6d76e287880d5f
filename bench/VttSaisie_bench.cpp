// One speciality time typed in the individual mountain-bike entry window for
// an event of 1,000 riders: the time written, the places of the event
// computed again in memory and the rows refreshed, against writing the same
// result alone, in the same run. Then one team time typed in the team window
// for an event of 1,000 teams: the members' rows written in one transaction,
// the reduced time and team places in memory, the rows refreshed, against
// writing those rows alone. The demo's riders and teams of the event are
// completed in memory up to the count asked. Usage: VttSaisie_bench [riders].
#include "BenchDemo.h"
#include "BenchSupport.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/fVttEquipeInput.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "sports/mountainbike/rules/rgVttEquipeSaisie.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttIndividuelSaisie.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttDemo.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// The best of 7 runs of each, in milliseconds.
std::pair<double, double> mesurer(const std::function<void()> &edit, const std::function<void()> &raw)
{
    // One untimed call of each comes first, so that costs met only on first use stay out of the
    // figures. The timed calls then alternate, so a change in the machine's load weighs on both
    // sides.
    edit();
    raw();
    // Starts above any real duration, so the first measure always replaces it.
    double best = 1e18, bestRaw = 1e18;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        edit();
        best = std::min(best, msSince(t));
        t.start();
        raw();
        bestRaw = std::min(bestRaw, msSince(t));
    }
    return {best, bestRaw};
}

// Returns 0, or the value of benchEchec() when the demo gives no rider with a team or the window
// shows no row for that rider. main() returns it as the exit code.
int benchEquipes(const rDemoDatabase &demo, int nbEquipes)
{
    igCurrentChampionnat.setSelectedChampionnat(DEMO_VTT_CHAMPIONNAT_EQUIPE, demo.structureNumec);
    auto form = TFormBase::createForm<TFormVttEquipeInput>();
    TInscriptions &inscriptions = form->getInscriptions();
    TInscription *premier = nullptr;
    for (int i = 0; i < inscriptions.count() && !premier; ++i)
        if (inscriptions.item(i)->data.equipe.id > 0)
            premier = inscriptions.item(i);
    if (!premier)
        return benchEchec("aucun coureur dans la démonstration");
    // A copy, taken before the list grows. The generated riders start from it and so share its
    // competition, event and day, which puts them in the event opened below.
    const rInscription modele = premier->data;
    // three members a team, only in memory
    for (int e = 0; e < nbEquipes; ++e)
        for (int m = 0; m < 3; ++m) {
            auto it = std::make_unique<TInscription>();
            it->data = modele;
            // Three consecutive numbers for each team, so none repeats: member 1 of team 2 gets
            // 2000000 + 2 * 3 + 1 = 2000007. The three members share the team number set on the
            // next line.
            it->data.identifiant = 2000000 + e * 3 + m;
            it->data.equipe.id = 1000000 + e;
            it->data.equipe.nom = QStringLiteral("EQUIPE%1").arg(e);
            // Spreads the times between 10000 and 14999: team 1 gets 10037, and team 136 wraps
            // round to 10032 (5032 % 5000 = 32). As 37 and 5000 have no common factor, the first
            // 5,000 teams all have different times.
            vttEquipeOf(it->data).performance = vttEquipeOf(it->data).performance_2 = 10000 + (e * 37) % 5000;
            inscriptions.list.add(std::move(it));
        }
    // The window's selection is set before fillData(), and the riders are added before both, so
    // the rows are built on the completed list.
    form->selectIdentifiants.competition.id = modele.competition.id;
    form->selectIdentifiants.epreuve.id = modele.epreuve.id;
    form->selectIdentifiants.journee.numero = modele.journee.numero;
    form->fillData();
    // The row is found by the address of its entry, not by a number, so it is the demo's own rider
    // that gets edited and not one of the copies.
    PVirtualNode node = nullptr;
    for (PVirtualNode n = form->vstListe->GetFirst(); n && !node; n = form->vstListe->GetNext(n))
        if (TVirtualStringTree::GetNodeData<recNodeVttEquipe>(n)->inscription == premier)
            node = n;
    if (!node)
        return benchEchec("ligne du coureur absente de la fenêtre");
    // Looked up once, outside the timing, so the raw side measures the writes alone.
    const QVector<TInscription *> membres = TRgVttEquipeSaisie(inscriptions, *form->parametres_epreuves)
                                                .membres(modele.equipe.id, modele.competition.id, modele.epreuve.id);
    int essai = 0;
    // Both sides draw from the same counter, so two successive calls never give the same time: the
    // edit gets 10000, the raw write 10100, the next edit 10200. The values start again at 10000
    // after 50 calls, more than the 16 made here.
    const auto valeur = [&] { return 10000 + (essai++ % 50) * 100; };
    const auto [best, bestRaw] = mesurer(
        [&] { form->setCellValue(node, TFormVttEquipeInput::COL_VTT_PERFORMANCE, QString::number(valeur())); },
        [&] {
            // Drawn once per run, outside the loop, so that every member of the team gets the same
            // time.
            const int v = valeur();
            runWritesInTransaction(QStringLiteral("bench"), [&] {
                for (const TInscription *i : membres)
                    mustWrite(TResultats::setIntInscriptionResultat(i->data, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, v));
            });
        });
    std::printf("VttSaisie_bench: %d équipes dans l'épreuve, %d membres écrits\n", form->vstListe->TotalCount(),
                int(membres.size()));
    std::printf("  saisie d'un temps d'équipe (écritures, bonus, places, lignes) : %8.2f ms (objectif : au plus 20)\n",
                best);
    std::printf("  écriture brute des lignes des membres                         : %8.2f ms\n", bestRaw);
    std::printf("  rapport                                                       : %8.2f\n", best / bestRaw);
    // The aim is only printed: a slow run still returns 0.
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // its windows need no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0 with atoi, which is raised to 2, as is a negative number.
    const int nbCoureurs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    TBenchDatabase bench;
    registerVttDemo(demoSports());
    const rDemoDatabase &demo = buildBenchChampionnat(0, {}, 0, 30);
    registerVttRules(sportHooks());
    igCurrentChampionnat.setSelectedChampionnat(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL, demo.structureNumec);

    auto form = TFormBase::createForm<TFormVttIndividuelInput>();
    TInscriptions &inscriptions = form->getInscriptions();
    if (inscriptions.count() == 0)
        return benchEchec("aucune inscription dans la fenêtre");
    TInscription *premier = inscriptions.item(0);
    const rInscription modele = premier->data;
    // Starts from the riders already in the event, so only the shortfall is added: with 30 present
    // and 1,000 asked, i runs from 30 to 999. Nothing is added when there are enough.
    for (int i = inscriptions.countInscriptions(modele.competition.id, modele.epreuve.id); i < nbCoureurs; ++i) {
        auto it = std::make_unique<TInscription>();
        it->data = modele;
        it->data.identifiant = 1000000 + i;
        it->data.eleve.nom = QStringLiteral("COUREUR%1").arg(i);
        vttIndividuelOf(it->data).speciale.performance_en_ct = 10000 + (i * 37) % 5000;
        inscriptions.list.add(std::move(it));
    }
    // The event is given to the window as a scanned code, once the list is complete. Competition
    // 12, event 3 and day 1 give "001200031", followed by the slalom round. The padding is a
    // minimum width, so a number above 9999 would lengthen the code.
    form->OnScanData(QStringLiteral("%1%2%3%4")
                         .arg(modele.competition.id, 4, 10, QLatin1Char('0'))
                         .arg(modele.epreuve.id, 4, 10, QLatin1Char('0'))
                         .arg(modele.journee.numero)
                         .arg(VTT_INDIVIDUEL_TOUR_SLALOM));
    PVirtualNode node = nullptr;
    for (PVirtualNode n = form->vstListe->GetFirst(); n && !node; n = form->vstListe->GetNext(n))
        if (TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(n)->inscription == premier)
            node = n;
    if (!node)
        return benchEchec("ligne du coureur absente de la fenêtre");

    int essai = 0;
    const auto valeur = [&] { return 10000 + (essai++ % 50) * 100; };
    const auto edit = [&] { form->setCellValue(node, COL_PERF_SPECIALE, QString::number(valeur())); };
    const auto raw = [&] {
        const int v = valeur();
        runWritesInTransaction(QStringLiteral("bench"), [&] {
            mustWrite(
                TResultats::setIntInscriptionResultat(premier->data, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, v));
        });
    };
    edit();
    raw();
    // Works on the window's own list and event settings, so the places timed alone cover the same
    // riders as those of an edit.
    TRgVttIndividuelSaisie saisie(inscriptions, *form->parametres_epreuves);
    double best = 1e18, bestRaw = 1e18, bestPlaces = 1e18;
    // Not done with mesurer(), which times two actions, where this loop times three. Each keeps
    // its own best, so the three figures may come from different turns.
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        saisie.calculatePlaces(modele.competition.id, modele.epreuve.id);
        bestPlaces = std::min(bestPlaces, msSince(t));
        t.start();
        edit();
        best = std::min(best, msSince(t));
        t.start();
        raw();
        bestRaw = std::min(bestRaw, msSince(t));
    }
    std::printf("VttSaisie_bench: %d coureurs dans l'épreuve\n", form->vstListe->TotalCount());
    std::printf("  saisie d'un temps de spéciale (écriture, places, lignes) : %8.2f ms (objectif : au plus 20)\n",
                best);
    std::printf("  dont places seules                                        : %8.2f ms\n", bestPlaces);
    std::printf("  écriture brute du résultat                                : %8.2f ms\n", bestRaw);
    std::printf("  rapport                                                   : %8.2f\n", best / bestRaw);
    // The number of riders serves as the number of teams: 1,000 adds 3,000 members in memory.
    return benchEquipes(demo, nbCoureurs);
}
