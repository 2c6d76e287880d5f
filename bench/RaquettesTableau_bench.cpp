// The draw match window on a table-tennis day of 128 players whose 64-place
// direct draw is played: one score typed at level 5 (the first round) for
// the player who goes on to win the draw, then the final level shown with
// him carried into it and the list refreshed; beside one parse of the day's
// stored match texts, in the same run (target: at most 20 ms).
#include "core/DataModSGBD.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "ui/uSetupServices.h"

#include "BenchRaquettes.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The choosers answer the bench's competition, event and day.
class TBenchSetupServices : public ISetupServices {
public:
    rInscriptionIdentifiants selectCompetition(const QString &, int, bool, bool, const rInscriptionIdentifiants &,
                                               TInscriptions *) override
    {
        rInscriptionIdentifiants r;
        r.competition.id = kRaquettesCompetition;
        r.competition.nom = QStringLiteral("TT");
        r.epreuve.id = kRaquettesEpreuve;
        r.epreuve.nom = QStringLiteral("Simple");
        return r;
    }
    recJourneeData selectJournee(const QString &, int, int) override
    {
        recJourneeData j;
        j.numero = 1;
        return j;
    }
};

// The codes of the draw slots, as a day read from the store has them.
void codesTableau(TInscriptionsExpertJournee &j)
{
    for (TInscription *i : j.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot)
            raquettesOf(i->data).tableau.matchs.at(slot).type_resultat =
                slot <= 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot - 1
                           : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + slot - 11;
}

QAction *niveau(TFormRaquettesTableauInput &f, int n)
{
    for (QAction *a : std::as_const(f.mnuNiveaux))
        if (a->data().toInt() == n)
            return a;
    return nullptr;
}

// The row of the level shown where that player plays; null when none.
PVirtualNode ligneDe(TFormRaquettesTableauInput &f, const QString &numec)
{
    for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n)) {
        const auto *row = TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(n);
        if (row && (row->participants.p1.identifiant == numec || row->participants.p2.identifiant == numec))
            return n;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 128;
    const int runs = 10;

    TBenchDatabase bench;
    if (!benchRaquettesTennisDeTable64())
        return benchEchec("championnat de tennis de table non écrit");
    auto tree = benchRaquettesArbre(
        n, [](rInscription &r, QRandomGenerator &) { raquettesOf(r).performance = 1 + r.identifiant % 12; });
    TBenchRaquettesPlacement temps;
    if (!benchRaquettesPlacement(*tree, temps))
        return benchEchec("placement dans le tableau en échec");
    TInscriptionsExpertJournee &j = *tree->getJournee(kRaquettesCompetition, kRaquettesEpreuve, 1);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    m.fillTableaux(*tree, j, true);
    benchRaquettesScoresTableau(*m.tableaux, j);
    codesTableau(j);
    const QStringList texts = benchRaquettesTextes(j);
    // the winner of the draw: the best position wins every match
    QString vainqueur;
    int meilleur = 1 << 30;
    for (const TInscription *i : j.inscriptions) {
        const int indice = raquettesOf(i->data).tableau.indice.calcule;
        if (indice > 0 && indice < meilleur) {
            meilleur = indice;
            vainqueur = i->data.eleve.numec_eleve;
        }
    }

    TBenchSetupServices services;
    setSetupServices(&services);
    auto f = TFormBase::createForm<TFormRaquettesTableauInput>();
    igFormRaquettesTableauInput = f.get();
    f->iInscriptionsRaquettes = std::move(tree);
    f->btnCompetitionsClick();
    QAction *premier = niveau(*f, 5);
    QAction *finale = niveau(*f, 0);
    if (f->niveau != 5 || !premier || !finale || f->vstListe->RootNodeCount() != 32) {
        std::fprintf(stderr, "Le tableau ne s'ouvre pas au niveau 5 (niveau %d, %d matchs)\n", f->niveau,
                     int(f->vstListe->RootNodeCount()));
        return 1;
    }

    double bestSaisie = 1e30, bestLecture = 1e30;
    bool porte = true;
    fb::TStatementCounter counter;
    int instructions = 0, lignesFinale = 0;
    for (int run = 0; run < runs; ++run) {
        // back on the first round, the winner's match focused with its score in the frame (not timed)
        f->tourClick(premier);
        PVirtualNode match = ligneDe(*f, vainqueur);
        if (!match)
            return benchEchec("match du vainqueur absent du tableau");
        f->vstListe->SetFocusedNode(match);
        f->AdaptFrameData(match);
        TFrameRaquettePerformances &frame = *f->framePerformancesSets;
        const bool premierCote =
            TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(match)->participants.p1.identifiant ==
            vainqueur;
        const int perdant = 3 + run % 5; // a new score each run

        const int avant = counter.count();
        QElapsedTimer t;
        t.start();
        // the winner takes the majority of the match's sets, the others stay unplayed
        const int gagnants = int(frame.vstListe->RootNodeCount()) / 2 + 1;
        int rang = 0;
        for (PVirtualNode s = frame.vstListe->GetFirst(); s; s = frame.vstListe->GetNext(s)) {
            auto *set = TVirtualStringTree::GetNodeData<recRaquettePerformance>(s);
            const bool joue = rang++ < gagnants;
            const recInscriptionRaquetteMatchSetsData gagne{joue ? 11 : EMPTY_INT_ID, EMPTY_INT_ID};
            const recInscriptionRaquetteMatchSetsData perd{joue ? perdant : EMPTY_INT_ID, EMPTY_INT_ID};
            set->joueur_1 = premierCote ? gagne : perd;
            set->joueur_2 = premierCote ? perd : gagne;
        }
        if (!frame.savePerformances(TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE))
            return benchEchec("enregistrement du score refusé");
        f->tourClick(finale);
        bestSaisie = std::min(bestSaisie, msSince(t));
        instructions = counter.count() - avant;
        lignesFinale = int(f->vstListe->RootNodeCount());
        porte = porte && ligneDe(*f, vainqueur) != nullptr;

        const double lecture = benchRaquettesLecture(texts);
        if (lecture < 0)
            return benchEchec("lecture des matchs de la journée en échec");
        bestLecture = std::min(bestLecture, lecture);
    }
    std::printf("Lecture des textes de match : %d textes en %.3f ms\n", int(texts.size()), bestLecture);
    std::printf("Score tapé au niveau 5, vainqueur porté en finale, liste rafraîchie : %.3f ms, %.2f x la lecture "
                "(objectif <= 20 ms), %d instructions SQL, %d matchs au dernier niveau%s\n",
                bestSaisie, bestSaisie / bestLecture, instructions, lignesFinale,
                porte ? "" : " -- VAINQUEUR ABSENT DE LA FINALE");

    igFormRaquettesTableauInput = nullptr;
    f.reset();
    setSetupServices(nullptr);
    iAccessDB = nullptr;
    return porte ? 0 : 1;
}
