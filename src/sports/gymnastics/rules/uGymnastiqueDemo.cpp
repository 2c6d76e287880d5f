/*
 * Fills the demonstration database with gymnastics. It runs in a fixed order: sport, types and
 * championships first, then entries with qualification scores and places, a commit, and at last
 * the finals, which are drawn from the qualification just stored. Two options steer it, one for
 * the four main programmes and one for the boys' promotional and high-school ones, and the same
 * flags choose what is created, scored and taken to the finals. Scores are computed from student,
 * competition and event numbers, not typed in. The registration at the end offers the whole to the
 * list of demo sports.
 */
#include "sports/gymnastics/rules/uGymnastiqueDemo.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uDemoRegles.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueConfiguration.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

#include <QMap>

#include <algorithm>
#include <stdexcept>

namespace {

// The mini-trampoline runs its qualification alone in every programme: a final's results lock the qualification
// scores, so that one apparatus a championship keeps open to typing.
constexpr int kGymMiniTrampoline = 49;

// The girls' apparatus, the boys' ones.
const QVector<int> kAgresFilles = {43, 44, 45, 46, 49};
// Events 43, 44 and 49 are also in the girls' list; the mixed and high-school competitions are
// made of these three.
const QVector<int> kAgresGarcons = {43, 44, 47, 48, 49};

// These numbers follow 1091 to 1097, written out below. They must stay distinct, since entries,
// results and places are filed by competition and event. They are named because both the
// championship table and the scoring use them.
enum { COMP_GYM_PROMO_BG = 1098, COMP_GYM_PROMO_MG = 1099, COMP_GYM_LYCEE = 1100 };

void writeGymnastiqueChampionnats(const QString &structure, bool bGymnastique, bool bTousLesTypes)
{
    // The sport is written even when both flags are false; the programme list is then empty and
    // the loop at the end does nothing.
    demoNeed(insertOrUpdateSport(SPORTS_GYMNASTIQUE_ID_DEFAULT, QStringLiteral("Gymnastique")),
             QStringLiteral("sports"));
    // The events each championship is written with. An event number used in a competition's list
    // below has to appear here too.
    const QVector<TDemoEpreuve> epreuves = {{43, "Saut", 0},           {44, "Sol", 0},
                                            {45, "Poutre", 0},         {46, "Barres asymétriques", 0},
                                            {47, "Barre fixe", 0},     {48, "Barres parallèles", 0},
                                            {49, "Mini-trampoline", 0}};
    // Each value stands for one category and sex together. A competition lists the pairs it is
    // open to: one for the single-sex competitions, four for the mixed ones.
    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F);
    const int bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    const int cf = demoPaire(DEMO_CAT_C, DEMO_GENRE_F), cg = demoPaire(DEMO_CAT_C, DEMO_GENRE_G);
    const int jf = demoPaire(DEMO_CAT_J, DEMO_GENRE_F), jg = demoPaire(DEMO_CAT_J, DEMO_GENRE_G);
    // each programme's type, written with it
    struct TProgramme {
        // The label is kept beside the championship because the type is written separately, from
        // championnat.type, in the loop below.
        TDemoChampionnat championnat;
        const char *type;
    };
    QVector<TProgramme> programmes;
    const QDate date(2025, 3, 26);
    // These four programmes hold competitions 1091 to 1097. The scoring repeats the same numbers
    // and event lists, so a change here has to be made there as well.
    if (bGymnastique)
        programmes +=
            QVector<TProgramme>{{{DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME,
                                  "Gymnastique Elite filles",
                                  SPORTS_GYMNASTIQUE_ID_DEFAULT,
                                  DEMO_MODE_EQUIPE,
                                  DEMO_NIVEAU_DEPARTEMENTAL,
                                  DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME,
                                  {{1091, "Elite benjamines", kAgresFilles, {bf}, DEMO_LIEU_SALLE},
                                   {1092, "Elite minimes filles", kAgresFilles, {mf}, DEMO_LIEU_SALLE}},
                                  date},
                                 "Elite femme"},
                                {{DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME,
                                  "Gymnastique Elite garçons",
                                  SPORTS_GYMNASTIQUE_ID_DEFAULT,
                                  DEMO_MODE_EQUIPE,
                                  DEMO_NIVEAU_DEPARTEMENTAL,
                                  DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME,
                                  {{1093, "Elite benjamins", kAgresGarcons, {bg}, DEMO_LIEU_SALLE},
                                   {1094, "Elite minimes garçons", kAgresGarcons, {mg}, DEMO_LIEU_SALLE}},
                                  date},
                                 "Elite homme"},
                                {{DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME,
                                  "Gymnastique promotionnelle filles",
                                  SPORTS_GYMNASTIQUE_ID_DEFAULT,
                                  DEMO_MODE_EQUIPE,
                                  DEMO_NIVEAU_DEPARTEMENTAL,
                                  DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME,
                                  {{1095, "Promotionnel benjamines", kAgresFilles, {bf}, DEMO_LIEU_SALLE},
                                   {1096, "Promotionnel minimes filles", kAgresFilles, {mf}, DEMO_LIEU_SALLE}},
                                  date},
                                 "Promotionnel F"},
                                {{DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE,
                                  "Gymnastique promotionnelle mixte",
                                  SPORTS_GYMNASTIQUE_ID_DEFAULT,
                                  DEMO_MODE_EQUIPE,
                                  DEMO_NIVEAU_DEPARTEMENTAL,
                                  DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE,
                                  {{1097, "Promotionnel mixte", {43, 44, 49}, {bf, bg, mf, mg}, DEMO_LIEU_SALLE}},
                                  date},
                                 "Promotionnel mixte"}};
    // The boys' promotional and high-school programmes are added to the four above, or stand alone
    // when the other flag is off.
    if (bTousLesTypes)
        programmes += QVector<TProgramme>{
            {{DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_HOMME,
              "Gymnastique promotionnelle garçons",
              SPORTS_GYMNASTIQUE_ID_DEFAULT,
              DEMO_MODE_EQUIPE,
              DEMO_NIVEAU_DEPARTEMENTAL,
              DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_HOMME,
              {{COMP_GYM_PROMO_BG, "Promotionnel benjamins", kAgresGarcons, {bg}, DEMO_LIEU_SALLE},
               {COMP_GYM_PROMO_MG, "Promotionnel minimes garçons", kAgresGarcons, {mg}, DEMO_LIEU_SALLE}},
              QDate(2025, 3, 26)},
             "Promotionnel G"},
            // the high-school programme is known by its title, and reads as the mixed one where the title is
            // not asked
            {{DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE,
              "CJ Gym Promo - Lycées",
              SPORTS_GYMNASTIQUE_ID_DEFAULT,
              DEMO_MODE_EQUIPE,
              DEMO_NIVEAU_DEPARTEMENTAL,
              DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE,
              {{COMP_GYM_LYCEE, "Lycées mixte", {43, 44, 49}, {cf, cg, jf, jg}, DEMO_LIEU_SALLE}},
              QDate(2025, 4, 2)},
             "Promotionnel mixte"}};
    for (const TProgramme &p : programmes) {
        // The type goes in before the championship that carries its number. The labels hold
        // accented letters elsewhere in this table's texts, hence the conversion from UTF-8.
        demoNeed(insertOrUpdateTypeSport(p.championnat.type, QString::fromUtf8(p.type)), QStringLiteral("types"));
        writeDemoChampionnat(structure, p.championnat, epreuves);
        // automatic teams; the finals are set once the qualification is scored
        setChampionnatParametre(structure, p.championnat.id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    }
}

// Every student in the competitions of his sex and category, scored on each
// apparatus and placed; some scores carry a state.
void writeGymnastique(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo, bool bGymnastique,
                      bool bTousLesTypes, const QVector<int> &lyceens)
{
    // The single-sex competitions of the main option: which sex and category each one takes, and
    // its events. A younger girl matches 1091 and 1095, a younger boy 1093 alone. The mixed and
    // the optional competitions are handled apart in the loop.
    const struct {
        int competition;
        bool fille, minime;
        QVector<int> agres;
    } competitions[] = {{1091, true, false, kAgresFilles},   {1092, true, true, kAgresFilles},
                        {1093, false, false, kAgresGarcons}, {1094, false, true, kAgresGarcons},
                        {1095, true, false, kAgresFilles},   {1096, true, true, kAgresFilles}};
    // Scores are gathered per competition and event, because a place can be given only once the
    // whole field is known.
    QHash<QPair<int, int>, QVector<TDemoPerf>> parEpreuve;
    // Enters one student on one apparatus, then stores either a state or a score. It is shared by
    // the programmes below, so they all follow the same rule for states.
    const auto noter = [&](int i, const TDemoEleve &e, int competition, int ep) {
        w.journee(w.inscription(e), competition, ep, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
        // a disqualified gymnast keeps no score
        if ((i + ep) % 13 == 0) {
            // Student 9 is disqualified on event 43, since 9 + 43 = 52 is a multiple of 13, and
            // student 3 on event 49. The event numbers span fewer than 13 values, so a student
            // loses at most one apparatus in a competition.
            w.resultat(e.numec, competition, ep, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT,
                       PARTICIPANT_ETAT_DISQUALIFIE);
            // Leaving here also keeps the gymnast out of the list used for the places, so no place
            // is stored beside the state.
            return;
        }
        // The event numbers 43 to 49 are seven values, so multiplying by 7 gives each student and
        // event a seed of their own: student 0 on 49 gives 49, student 1 on 43 gives 50. The
        // competition is not in the seed.
        const int note = 900 + demoSpread(i * 7 + ep, 1000);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, note);
        parEpreuve[{competition, ep}].append({{e.numec}, note});
    };
    // The students are read by index, so the list must hold at least nbDemo of them.
    for (int i = 0; i < nbDemo; ++i) {
        const TDemoEleve &e = eleves[i];
        for (const auto &c : competitions)
            if (bGymnastique && c.fille == e.fille && c.minime == e.minime)
                for (int ep : c.agres)
                    noter(i, e, c.competition, ep);
        // The mixed competition takes each student of the loop, whatever the sex or category, on
        // top of the competitions matched above.
        if (bGymnastique)
            for (int ep : {43, 44, 49})
                noter(i, e, 1097, ep);
        // the promotional boys' programme
        if (bTousLesTypes && !e.fille)
            for (int ep : kAgresGarcons)
                noter(i, e, e.minime ? COMP_GYM_PROMO_MG : COMP_GYM_PROMO_BG, ep);
    }
    // These are indexes into the same student list, not student numbers, and they are not bounded
    // by nbDemo. The list is empty when the optional programmes are off.
    for (int i : lyceens)
        for (int ep : {43, 44, 49})
            noter(i, eleves[i], COMP_GYM_LYCEE, ep);
    // This runs after the last score is in. Each entry of the table is one competition and event,
    // ranked on its own.
    for (auto it = parEpreuve.cbegin(); it != parEpreuve.cend(); ++it)
        w.places(it.value(), false, it.key().first, it.key().second, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE);
}

// The finals, as the organiser runs them: every apparatus of every competition but the mini-trampoline set to "Séries
// + Finale" through the configuration's rule, and each final run by the gymnasts the rules qualify (the championship's
// count of finalists, by their qualification place, without a state), scored again and placed by their final scores.
// The program's entry window types the qualification alone: the final scores are written here as the results store
// keeps them.
void jouerFinalesGymnastique(TDemoWriter &w, const QString &structure, const QVector<int> &championnats)
{
    // The rules are registered once and serve each championship of the loop, which is selected in
    // turn.
    TDemoRegles regles([](TSportHooks &hooks) {
        registerGymnastiqueLecture(hooks);
        registerGymnastiqueSportRules(hooks);
    });
    for (int championnat : championnats) {
        // The selection comes first: the parameters and entries read further down are those of the
        // current championship.
        regles.selectionner(structure, championnat);
        // The number of rounds is set for each event before any finalist is looked for. A refusal
        // stops the demo with an exception instead of leaving a championship without its finals.
        for (const auto &[competition, epreuve] : getCompetitionsEpreuves(championnat))
            if (epreuve != kGymMiniTrampoline && !TRgGymnastiqueConfiguration::setNombreTours(
                                                     structure, competition, epreuve, COMP_PARAM_NOMBRE_TOURS_FINALE))
                throw std::runtime_error("Base de démonstration : une finale de gymnastique est refusée.");
        // The rounds were just changed in the store, so the parameters are read again; the round
        // mode asked for below must be the new one.
        regles.relireParametres();
        regles.verifier(QStringLiteral("les finales de la gymnastique"));
        const int qualifies = igCurrentChampionnat.getParamNbQualifies();
        // The entries are loaded from the store, which is why the qualification has to be
        // committed before this function is called.
        const auto l = TInscriptions::createForCurrentChampionnat();
        QMap<QPair<int, int>, QVector<TDemoPerf>> finales;
        for (int i = 0; i < l->count(); ++i) {
            const TInscription &e = *l->item(i);
            const rInscription &d = e.data;
            // Nothing here filters the mini-trampoline by number: its round mode was left alone
            // above, and that mode is what the rule receives.
            if (!TRgGymnastique::estQualifiePourTour(
                    e, qualifies, COMMON_TOUR_FINALE,
                    igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id)))
                continue;
            QVector<TDemoPerf> &f = finales[{d.competition.id, d.epreuve.id}];
            // The list size is read before the gymnast is appended, so it counts the finalists
            // already found and gives each one a different seed. In competition 1091 on event 43
            // the first gets 0 + 1091 + 301 = 1392, the next 1393.
            const int note = 1000 + demoSpread(int(f.size()) + d.competition.id + d.epreuve.id * 7, 900);
            // The finalist mark is stored with the final score; the grid's deletion of the finals
            // removes both kinds of result.
            w.resultat(d.eleve.numec_eleve, d.competition.id, d.epreuve.id, TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, 1);
            w.resultat(d.eleve.numec_eleve, d.competition.id, d.epreuve.id, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS,
                       note);
            f.append({{d.eleve.numec_eleve}, note});
        }
        // As for the qualification, places wait until the last finalist of the championship has a
        // score.
        for (auto it = finales.cbegin(); it != finales.cend(); ++it)
            w.places(it.value(), false, it.key().first, it.key().second, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE);
        // Each championship is committed on its own, before the next one is selected.
        w.commit();
    }
}

void writeGymnastiqueDemo(TDemoContexte &c)
{
    const rDemoOptions &o = c.options();
    // The championships are created here, before the test below, so they can be written even when
    // no entries follow.
    writeGymnastiqueChampionnats(c.structure(), o.inscriptions && demoOptions<rGymnastiqueDemoOptions>(o).inscriptions,
                                 o.inscriptions && o.tousLesTypes);
    // Scoring needs the context to allow entries and at least one of the two options to be on.
    if (!c.inscriptions() || !(demoOptions<rGymnastiqueDemoOptions>(o).inscriptions || o.tousLesTypes))
        return;
    // The high-school students are asked for with the optional programmes alone; otherwise an
    // empty list makes their loop do nothing.
    writeGymnastique(c.writer(), c.eleves(), c.nbDemo(), demoOptions<rGymnastiqueDemoOptions>(o).inscriptions,
                     o.tousLesTypes, o.tousLesTypes ? c.cadetsJuniors() : QVector<int>());
    // The finals read the qualification back from the store, so it must be there first.
    c.writer().commit();
    // This list has to match the championships created above under the same options, since a final
    // is played in each one named here.
    QVector<int> championnats;
    if (demoOptions<rGymnastiqueDemoOptions>(o).inscriptions)
        championnats << DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_FEMME << DEMO_GYMNASTIQUE_CHAMPIONNAT_ELITE_HOMME
                     << DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_FEMME
                     << DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_MIXTE;
    if (o.tousLesTypes)
        championnats << DEMO_GYMNASTIQUE_CHAMPIONNAT_PROMOTIONNEL_HOMME << DEMO_GYMNASTIQUE_CHAMPIONNAT_LYCEE;
    jouerFinalesGymnastique(c.writer(), c.structure(), championnats);
}

} // namespace

void registerGymnastiqueDemo(TDemoSports &sports)
{
    // The last callback switches on the option that writeGymnastiqueDemo tests, so choosing this
    // sport brings the four main programmes.
    sports.add({QStringLiteral("Gymnastique"), writeGymnastiqueDemo, {}, [](rDemoOptions &o) {
                    demoOptions<rGymnastiqueDemoOptions>(o).inscriptions = true;
                }});
}
