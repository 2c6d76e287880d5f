#include "sports/climbing/rules/uEscaladeDemo.h"

#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uInscriptions.h"
#include "rules/uDemoRegles.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uJourneesParametres.h"
#include "sports/climbing/rules/rgEscaladeAffectations.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeLecture.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/rgEscaladeRules.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"

#include <stdexcept>

namespace {

// The sub-championship that ranks the rope teams.
enum { SOUS_CHAMPIONNAT_BENJAMINS_MINIMES = 4 };

void writeEscaladeChampionnat(const QString &structure)
{
    const int championnat = DEMO_ESCALADE_CHAMPIONNAT;
    writeDemoChampionnat(structure,
                         {championnat,
                          "Escalade - Championnat départemental",
                          SPORTS_ESCALADE_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          0,
                          {{1081,
                            "BFG",
                            {42},
                            {demoPaire(DEMO_CAT_B, DEMO_GENRE_G), demoPaire(DEMO_CAT_B, DEMO_GENRE_F),
                             demoPaire(DEMO_CAT_M, DEMO_GENRE_G), demoPaire(DEMO_CAT_M, DEMO_GENRE_F)},
                            DEMO_LIEU_SALLE}},
                          QDate(2025, 4, 9)},
                         {{42, "Combiné", 0}});
    insertOrUpdateSousChampionnats(SOUS_CHAMPIONNAT_BENJAMINS_MINIMES, QStringLiteral("Benjamins-Minimes"));
    insertOrUpdateStructureSousChampionnat(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
    insertOrUpdateSousChampionnatCompetition(structure, championnat, SOUS_CHAMPIONNAT_BENJAMINS_MINIMES, 1081);
}

// Rope teams of two students in turn, each climber with a performance text
// of boulders, lead routes and speed runs that differ from one to the next.
void writeEscalade(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbGrimpeurs)
{
    const int championnat = DEMO_ESCALADE_CHAMPIONNAT;
    const int competition = 1081, epreuve = 42;
    const QString bibKey = resultatStructureChampionnat(w.structure(), championnat);
    // its event keeps the configuration of every event
    const recEscaladeComptes comptes = escaladeComptes(recEscaladeParametres{});
    // a rope team is of one association and category (the rules refuse others): each climber with the
    // next of his kind, the odd ones left together at the end
    QVector<int> ordre;
    QVector<bool> pris(nbGrimpeurs, false);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < nbGrimpeurs; ++i) {
            if (pris[i])
                continue;
            for (int j = i + 1; j < nbGrimpeurs; ++j) {
                const bool memeSorte =
                    eleves[j].association == eleves[i].association && eleves[j].categorie == eleves[i].categorie;
                if (!pris[j] && (memeSorte || pass == 1)) {
                    ordre << i << j;
                    pris[i] = pris[j] = true;
                    break;
                }
            }
        }
    for (int i = 0; i < nbGrimpeurs; ++i)
        if (!pris[i])
            ordre << i;
    int equipe = 0;
    for (int k = 0; k < ordre.size(); ++k) {
        const int i = ordre[k];
        const TDemoEleve &e = eleves[i];
        if (k % 2 == 0)
            equipe = w.equipeNommee(championnat, competition,
                                    QStringLiteral("Cordée %1").arg(k / 2 + 1, 4, 10, QLatin1Char('0')));
        w.journee(w.inscription(e), competition, epreuve, equipe, EMPTY_INT_ID, EMPTY_INT_ID,
                  SOUS_CHAMPIONNAT_BENJAMINS_MINIMES);
        w.resultat(e.numec, bibKey, EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD,
                   QString::number(6001 + i));
        // the boulders and routes its event runs, as the grid writes them: none beyond
        recEscaladePerformances perf;
        TRgEscaladePerformances::clear(perf);
        for (int b = 1; b <= comptes.blocs; ++b) {
            const int essais = 1 + demoSpread(i + b, 8);
            TRgEscaladePerformances::setPerformances(mcp_Bloc, b, essais, essais + 1,
                                                     essais > 5 ? EMPTY_INT_ID : essais + 2, perf);
        }
        for (int v = 1; v <= comptes.voies; ++v)
            TRgEscaladePerformances::setPerformances(mcp_Voie, v, demoSpread(i * 3 + v, 40), 0, 0, perf);
        perf.vitesse_1.performance = demoChrono(900 + demoSpread(i, 600));
        perf.vitesse_2.performance = i % 4 ? demoChrono(950 + demoSpread(i + 1, 600)) : EMPTY_INT_ID;
        w.resultat(e.numec, w.structure(), competition, epreuve, TYPE_RESULTAT_ESCALADE_PERFORMANCES,
                   TRgEscaladePerformances::convertRecToStr(perf));
    }
}

// The day's disciplines one after the other, as an organiser sets their starts in the programme window: lead from
// 9:00, the boulders once the last route is climbed, speed after the boulders; no rope team in two places at once.
void planifierEscalade(const TEscaladeCordeesCompetitions &cordees)
{
    TJourneesParametres journees;
    journees.initialiseCurrentChampionnat();
    for (const auto &[cle, g] : cordees.competitions) {
        int debut = 9 * 60;
        for (enumModeCordee mode : {mcp_Voie, mcp_Bloc, mcp_Vitesse}) {
            const int m = escaladeTypeToMode(mode);
            TJourneeParametres &j =
                *journees.getJourneeParametres(g->competition.id, g->epreuve.id, g->journee.numero, m);
            j.parametres.horaire.debut.heure = debut / 60;
            j.parametres.horaire.debut.minute = debut % 60;
            journees.insertOrUpdate(g->competition.id, g->epreuve.id, g->journee.numero, m);
            TRgEscaladePassagesPrevisionnels seule;
            seule.initWith(cordees, g->competition.id, g->epreuve.id, g->journee.numero, false, igEpreuvesParametres,
                           mode == mcp_Bloc, mode == mcp_Voie, mode == mcp_Vitesse, &journees);
            for (const auto &p : seule.competitions)
                if (p->mode == mode)
                    debut = TRgEscaladePassagesPrevisionnels::fin(*p, debut);
        }
    }
    TRgEscaladePassagesPrevisionnels programme;
    programme.initWith(cordees, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, false, igEpreuvesParametres, true, true, true,
                       &journees);
    if (const QString conflits = escaladeConflitsMessage(programme.conflits()); !conflits.isEmpty())
        throw std::runtime_error(QStringLiteral("Base de démonstration : %1").arg(conflits).toStdString());
}

// Each rope team's orders of passage in every discipline, as the entry window draws them by the event's
// assignment, then the day's programme from those orders.
void organiserEscalade(const QString &structure)
{
    TDemoRegles regles([](TSportHooks &hooks) {
        registerEscaladeLecture(hooks);
        registerEscaladeRules(hooks);
        registerEscaladeSportRules(hooks);
    });
    regles.selectionner(structure, DEMO_ESCALADE_CHAMPIONNAT);
    auto l = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    cordees.initWith(*l);
    // the draws of the random mode, the same at every run
    int tirage = 0;
    TRgEscaladeAffectations affectations([&tirage] { return demoSpread(++tirage, 9999); });
    const bool ordonne = affectations.initialise(*l, cordees, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 {true, true, true}, igEpreuvesParametres);
    regles.verifier(QStringLiteral("les ordres de passage de l'escalade"));
    if (!ordonne)
        throw std::runtime_error("Base de démonstration : les ordres de passage de l'escalade sont refusés.");
    // the orders as stored
    l = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions ordonnees;
    ordonnees.initWith(*l);
    planifierEscalade(ordonnees);
    regles.verifier(QStringLiteral("le programme prévisionnel de l'escalade"));
}

void writeEscaladeDemo(TDemoContexte &c)
{
    demoNeed(insertOrUpdateSport(SPORTS_ESCALADE_ID_DEFAULT, QStringLiteral("Escalade")), QStringLiteral("sports"));
    // the championship only when asked, so that the demo's usual content stays as it was
    if (!c.inscriptions() || demoOptions<rEscaladeDemoOptions>(c.options()).inscriptions <= 0)
        return;
    writeEscaladeChampionnat(c.structure());
    writeEscalade(c.writer(), c.eleves(),
                  std::min<int>(demoOptions<rEscaladeDemoOptions>(c.options()).inscriptions, int(c.eleves().size())));
    c.writer().commit();
    organiserEscalade(c.structure());
}

} // namespace

void registerEscaladeDemo(TDemoSports &sports)
{
    sports.add({QStringLiteral("Escalade"), writeEscaladeDemo,
                [](const rDemoOptions &o) { return demoOptions<rEscaladeDemoOptions>(o).inscriptions; },
                [](rDemoOptions &o) { demoOptions<rEscaladeDemoOptions>(o).inscriptions = 24; }});
}
