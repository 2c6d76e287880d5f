// One boulder typed in the climbing entry window for a competition-event of
// 1,000 rope teams: both climbers' texts written, every rank of the event
// recomputed in memory and the rows refreshed, against writing the same two
// texts alone, in the same run. Usage: EscaladeSaisie_bench [climbers].
#include "BenchDemo.h"
#include "BenchSupport.h"

#include "core/aCommon.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    // its windows need no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The floor of 2 leaves enough climbers for one rope team, even when atoi returns 0 for a text
    // that is not a number.
    const int nbGrimpeurs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    TBenchDatabase bench;
    registerEscaladeDemo(demoSports());
    const rDemoDatabase &demo = buildBenchChampionnat(0, {}, nbGrimpeurs);
    registerEscaladeRules(sportHooks());
    igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, demo.structureNumec);

    auto form = TFormBase::createForm<TFormEscaladeInput>();
    form->recalculateCurrentRangsAndPlaces(false); // loads the entries
    // the largest group of rope teams
    const TEscaladeCordees *groupe = nullptr;
    // The comparison is strict, so among groups of equal size the first one met is kept; groupe
    // stays null only when there is no group at all.
    for (const auto &[key, g] : form->iCordees->competitions)
        if (!groupe || g->cordees.size() > groupe->cordees.size())
            groupe = g.get();
    if (!groupe)
        return benchEchec("aucun groupe de cordées");
    // The parameters are changed in memory before selectGroupe, so that the window opens the group
    // with its three parts, five boulders and five routes already set.
    auto &e = escaladeParametresOf(
        form->parametres_epreuves->getCompetition(groupe->competition.id, groupe->epreuve.id)->parametres);
    e.type_epreuve = {true, true, true};
    e.nb_blocs = 5;
    e.nb_voies = 5;
    form->selectGroupe(groupe->competition.id, groupe->competition.libelle, groupe->epreuve.id, groupe->epreuve.libelle,
                       groupe->journee.numero);
    // A team must be focused before the frame is read below: the row and both climbers are taken
    // from what the frame then shows.
    form->vstListe->SetFocusedNode(form->vstListe->GetFirst());
    TFrameEscaladePerformances &frame = *form->framePerformances;
    // The row edited throughout is the last one of the performances list.
    PVirtualNode bloc = frame.vstListe->GetLast();
    auto *ligne = TVirtualStringTree::GetNodeData<recCordeePerformance>(bloc);
    TInscription *g1 = frame.grimpeurs.g1.inscription;
    TInscription *g2 = frame.grimpeurs.g2.inscription;
    // Both lambdas below dereference these pointers without testing them, so a team lacking a
    // climber has to stop the bench here.
    if (!ligne || !g1 || !g2)
        return benchEchec("pas de cordée de deux grimpeurs dans la fenêtre");

    int essai = 0;
    // The first value cycles through 1, 2, 3, so each call saves something different from the call
    // before. The warm-up takes 1 and the five timed edits take 2, 3, 1, 2, 3.
    const auto edit = [&] {
        ligne->ligne.g1 = {1 + essai % 3, 2, 3};
        ++essai;
        frame.savePerformances();
    };
    // Both texts are converted once, before any edit, so the raw figure holds the writes alone and
    // not the conversion.
    const QString t1 = TRgEscaladePerformances::convertRecToStr(escaladeOf(g1->data));
    const QString t2 = TRgEscaladePerformances::convertRecToStr(escaladeOf(g2->data));
    // Writes the two climbers' texts in one transaction, so a single commit is paid for the pair.
    const auto raw = [&] {
        runWritesInTransaction(QStringLiteral("bench"), [&] {
            mustWrite(TRgEscaladePerformances::updateResultats(g1->data.eleve.numec_eleve, g1->data.competition.id,
                                                               g1->data.epreuve.id, t1));
            mustWrite(TRgEscaladePerformances::updateResultats(g2->data.eleve.numec_eleve, g2->data.competition.id,
                                                               g2->data.epreuve.id, t2));
        });
    };
    // One untimed call of each keeps first-use costs out of the best times.
    edit();
    raw();
    double best = 1e18, bestRaw = 1e18, bestRangs = 1e18;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer r;
        r.start();
        // Measured apart and on unchanged scores, to show how much of an edit goes to ranks and
        // rows rather than to writing.
        form->recalculateCurrentRangsAndPlaces(false);
        bestRangs = std::min(bestRangs, msSince(r));
        QElapsedTimer t;
        t.start();
        edit();
        best = std::min(best, msSince(t));
        // Calling start again resets the timer, so the raw figure does not include the edit before
        // it.
        t.start();
        raw();
        bestRaw = std::min(bestRaw, msSince(t));
    }
    std::printf("EscaladeSaisie_bench: %lld cordées dans l'épreuve\n", static_cast<long long>(groupe->cordees.size()));
    std::printf("  saisie d'un bloc (écritures, rangs, lignes) : %8.2f ms (objectif : au plus 20)\n", best);
    std::printf("  dont rangs et lignes seuls                 : %8.2f ms\n", bestRangs);
    std::printf("  écriture brute des deux textes             : %8.2f ms\n", bestRaw);
    // An edit of 12 ms against raw writes of 4 ms would print 3.00; the stated aim bears on the
    // edit's own milliseconds, not on this ratio.
    std::printf("  rapport                                    : %8.2f\n", best / bestRaw);
    return 0;
}
