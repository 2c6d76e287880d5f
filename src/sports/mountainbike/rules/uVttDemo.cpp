/*
 * Fills the demonstration database with two mountain-bike championships, one for individual riders
 * and one for teams of three. writeVttDemo runs the stages in order: the sport, then the
 * championships, entries and raw results, which it commits. Only then does it build a TDemoRegles
 * and use the program's own rules to set the trial's gate points, number the bibs and set the
 * orders of passage. The competition and event ids are fixed numbers that the stages share, so a
 * change to one has to be made in each place that uses it.
 */
#include "sports/mountainbike/rules/uVttDemo.h"

#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uInscriptions.h"
#include "rules/rgAffectationDossards.h"
#include "rules/uDemoRegles.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttHooks.h"
#include "sports/mountainbike/rules/rgVttPassages.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

#include <stdexcept>

namespace {

// The points of the trial's five gates (its default count), adding up to its default total, as the configuration
// window refuses any other sum.
constexpr int VTT_DEMO_PORTES[] = {10, 10, 10, 15, 15};

// The one course each race rides: the Benjamins', the Minimes' and the open race's.
int vttDemoParcours(int competition)
{
    // The championship's definition, the riders' results and the trial's parameters all ask here
    // for the course, so that a race keeps the same event id in the three.
    return competition == 1101 || competition == 1102 ? 50 : competition == 1105 ? 52 : 51;
}

void writeVttChampionnats(const QString &structure)
{
    const QVector<int> paires = {demoPaire(DEMO_CAT_B, DEMO_GENRE_G), demoPaire(DEMO_CAT_B, DEMO_GENRE_F),
                                 demoPaire(DEMO_CAT_M, DEMO_GENRE_G), demoPaire(DEMO_CAT_M, DEMO_GENRE_F)};
    // Both championships receive this same list of events; only the team competition uses 56.
    const QVector<TDemoEpreuve> epreuves = {
        {50, "Parcours 1", 0}, {51, "Parcours 2", 0}, {52, "Parcours 3", 0}, {56, "Relais VTT", 0}};
    writeDemoChampionnat(
        structure,
        {DEMO_VTT_CHAMPIONNAT_INDIVIDUEL,
         "VTT - Championnat départemental",
         SPORTS_VTT_ID_DEFAULT,
         DEMO_MODE_INDIVIDUEL,
         DEMO_NIVEAU_DEPARTEMENTAL,
         0,
         // each race runs its own category and sex, the open one all of them
         {{1101, "VTT Benjamines", {vttDemoParcours(1101)}, {demoPaire(DEMO_CAT_B, DEMO_GENRE_F)}, DEMO_LIEU_PARC},
          {1102, "VTT Benjamins", {vttDemoParcours(1102)}, {demoPaire(DEMO_CAT_B, DEMO_GENRE_G)}, DEMO_LIEU_PARC},
          {1103, "VTT Minimes filles", {vttDemoParcours(1103)}, {demoPaire(DEMO_CAT_M, DEMO_GENRE_F)}, DEMO_LIEU_PARC},
          {1104, "VTT Minimes garçons", {vttDemoParcours(1104)}, {demoPaire(DEMO_CAT_M, DEMO_GENRE_G)}, DEMO_LIEU_PARC},
          {1105, "VTT Open", {vttDemoParcours(1105)}, paires, DEMO_LIEU_PARC}},
         QDate(2025, 6, 4)},
        epreuves);
    writeDemoChampionnat(structure,
                         {DEMO_VTT_CHAMPIONNAT_EQUIPE,
                          "VTT par équipes",
                          SPORTS_VTT_ID_DEFAULT,
                          DEMO_MODE_EQUIPE,
                          DEMO_NIVEAU_DEPARTEMENTAL,
                          0,
                          {{1109, "Équipes VTT", {56}, paires, DEMO_LIEU_PARC}},
                          QDate(2025, 6, 11)},
                         epreuves);
}

// Riders in the race of their category and sex (one in four of each in the open race), on its course, each with
// a speciality time, the trial's gates done (worth their points) or missed, a cross time and reference points, a
// few having given up; full teams of three of one association and sex in the team championship, each member with
// the team's time.
void writeVtt(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbRiders)
{
    QHash<int, int> parCategorie;
    // nbRiders must not exceed the number of students, which the caller ensures with std::min. A
    // student of DEMO_CAT_C or above is passed over and not replaced, so fewer riders than asked
    // may be written.
    for (int i = 0; i < nbRiders; ++i) {
        const TDemoEleve &e = eleves[i];
        if (e.categorie >= DEMO_CAT_C)
            continue;
        const int course = e.minime ? (e.fille ? 1103 : 1104) : (e.fille ? 1101 : 1102);
        // The counter belongs to the rider's own race and goes up for each of its riders,
        // including those sent to the open one: numbers 0, 1 and 2 stay, 3 goes to 1105, 4 to 6
        // stay, 7 goes to 1105.
        const int competition = parCategorie[course]++ % 4 == 3 ? 1105 : course;
        const int epreuve = vttDemoParcours(competition);
        w.journee(w.inscription(e), competition, epreuve, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF,
                   demoChrono(9000 + demoSpread(i, 6000)));
        // The gates' result codes follow one another (140 to 144 in the names registered by
        // uVttKinds.cpp), so g serves both as the offset of the code and as the index of the
        // gate's points. A missed gate is stored as 0, not left out.
        for (int g = 0; g < 5; ++g)
            w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1 + g,
                       demoSpread(i + g, 3) > 0 ? VTT_DEMO_PORTES[g] : 0);
        // The cross time is packed in decimal digits, minutes times 100 plus seconds: 17 minutes
        // 42 seconds is 1742. It is not a count of seconds, so two such values cannot simply be
        // subtracted.
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS,
                   (15 + demoSpread(i, 10)) * 100 + demoSpread(i + 3, 60));
        w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE,
                   50 + demoSpread(i, 100));
        // Only indexes 96, 193, 290 and so on can give up, so a run of fewer than 97 riders has
        // none. The rider keeps the cross time written above beside the state.
        if (i % 97 == 96)
            w.resultat(e.numec, competition, epreuve, TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT,
                       PARTICIPANT_ETAT_ABANDON);
    }
    QVector<int> premiers;
    // Teams come from the first 36 students at most, whatever nbRiders is. The vector holds
    // indexes into eleves, and the groups' members are looked up by them below.
    for (int i = 0; i < std::min<int>(int(eleves.size()), 36); ++i)
        if (eleves[i].categorie < DEMO_CAT_C)
            premiers << i;
    QHash<int, int> parAssociation;
    for (const QVector<int> &membres : demoGroupes(eleves, premiers, 3)) {
        const TDemoEleve &premier = eleves[membres.first()];
        // Teams are numbered from 1 within each association: a key new to the hash starts at 0 and
        // is incremented before it is used.
        const int equipe = w.equipe(DEMO_VTT_CHAMPIONNAT_EQUIPE, 1109, QStringLiteral("VTT"), premier.association,
                                    ++parAssociation[premier.association]);
        for (int i : membres) {
            w.journee(w.inscription(eleves[i]), 1109, 56, equipe, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
            // The spread is taken from the team's id and not from the member's index, which is
            // what gives all the members of a team the same time.
            w.resultat(eleves[i].numec, 1109, 56, TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE,
                       demoChrono(60000 + demoSpread(equipe, 12000)));
        }
    }
}

// Each race's trial gates worth their points, saved as the configuration window saves them.
void configurerTrialVtt(TDemoRegles &regles, const QString &structure)
{
    // The parameters below are read and saved through the global igEpreuvesParametres, so the
    // championship has to be selected before the loop.
    regles.selectionner(structure, DEMO_VTT_CHAMPIONNAT_INDIVIDUEL);
    for (int competition = 1101; competition <= 1105; ++competition) {
        const int epreuve = vttDemoParcours(competition);
        // A reference into the parameters igEpreuvesParametres holds: the gates are changed in
        // place, then insertOrUpdate saves that same competition and event. The pair must already
        // have been written by writeVttChampionnats.
        recPortes &portes = vttParametresOf(igEpreuvesParametres.getCompetition(competition, epreuve)->parametres)
                                .individuel.trial.points.portes;
        // The gates are separate fields, so an array of their addresses lets the loop fill them by
        // index, in the order of VTT_DEMO_PORTES.
        int *const gates[] = {&portes.p1, &portes.p2, &portes.p3, &portes.p4, &portes.p5};
        for (int g = 0; g < 5; ++g)
            *gates[g] = VTT_DEMO_PORTES[g];
        igEpreuvesParametres.insertOrUpdate(competition, epreuve);
    }
    regles.relireParametres();
    regles.verifier(QStringLiteral("les portes du trial du championnat %1").arg(DEMO_VTT_CHAMPIONNAT_INDIVIDUEL));
}

// Bibs numbered as the participants list numbers them, then the orders of passage by bib, as the entry windows
// set them.
void numeroterVtt(TDemoRegles &regles, const QString &structure, int championnat, bool equipes)
{
    regles.selectionner(structure, championnat);
    auto l = TInscriptions::createForCurrentChampionnat();
    std::vector<rInscription> lignes;
    for (int i = 0; i < l->count(); ++i)
        lignes.push_back(l->item(i)->data);
    // Addresses are taken only once all the rows are in the vector: a later push_back could move
    // its storage and leave the nodes pointing at freed memory.
    TRgAffectationDossards::TNodes noeuds;
    for (rInscription &r : lignes)
        noeuds.append(&r);
    TRgAffectationDossards dossards(*l);
    const bool numerote = dossards.affectationDossards(noeuds, QString(), QString());
    regles.verifier(QStringLiteral("les dossards du championnat %1").arg(championnat));
    // The numbering was given copies of the rows, so the list is loaded again for the order by bib
    // to start from the new bibs.
    l = TInscriptions::createForCurrentChampionnat();
    QStringList feedback;
    // Only the individual call fills feedback; a refusal for the teams leaves the brackets of the
    // message below empty.
    const bool ordonne =
        equipes ? vttEquipe_CalculatePassageOrder(EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, *l, VTT_PASSAGE_DOSSARD)
                : vttIndividuel_CalculatePassageOrder(EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, *l, te_All,
                                                      VTT_PASSAGE_DOSSARD, igEpreuvesParametres, &feedback);
    regles.verifier(QStringLiteral("les ordres de passage du championnat %1").arg(championnat));
    if (!numerote || !ordonne)
        throw std::runtime_error(QStringLiteral("Base de démonstration : dossards ou ordres de passage du VTT refusés"
                                                " (%1).")
                                     .arg(feedback.join(QLatin1Char(' ')))
                                     .toStdString());
}

void writeVttDemo(TDemoContexte &c)
{
    // The sport is written in every case; the options tested below decide only about the
    // championships.
    demoNeed(insertOrUpdateSport(SPORTS_VTT_ID_DEFAULT, QStringLiteral("VTT")), QStringLiteral("sports"));
    // the championship only when asked, as climbing
    if (!c.inscriptions() || demoOptions<rVttDemoOptions>(c.options()).inscriptions <= 0)
        return;
    writeVttChampionnats(c.structure());
    writeVtt(c.writer(), c.eleves(),
             std::min<int>(demoOptions<rVttDemoOptions>(c.options()).inscriptions, int(c.eleves().size())));
    // The rules below load their entries and parameters from the database, so the writer's rows
    // must be committed before them.
    c.writer().commit();
    TDemoRegles regles(registerVttHooks);
    configurerTrialVtt(regles, c.structure());
    numeroterVtt(regles, c.structure(), DEMO_VTT_CHAMPIONNAT_INDIVIDUEL, false);
    numeroterVtt(regles, c.structure(), DEMO_VTT_CHAMPIONNAT_EQUIPE, true);
}

} // namespace

// The shared demonstration code gets three functions for this sport: the writer, one that reads
// how many riders the options ask for, and one that sets that number to 50.
void registerVttDemo(TDemoSports &sports)
{
    sports.add({QStringLiteral("VTT"), writeVttDemo,
                [](const rDemoOptions &o) { return demoOptions<rVttDemoOptions>(o).inscriptions; },
                [](rDemoOptions &o) { demoOptions<rVttDemoOptions>(o).inscriptions = 50; }});
}
