/*
 * Writes the swimming part of the demonstration database. The championships come first; if entries
 * are wanted, swimmers and relays are then entered, and a shared TNatationInscriptions keeps the
 * level of each entrant in each event. From those levels come the reference times, written before
 * the commit, and the heat times, typed once the lanes have been drawn by the championship's own
 * assignment. The order matters: the marks are calculated after the last entrant is added, and the
 * heats are swum after the commit. The seeds come from student, event and relay numbers, not from
 * chance.
 */
#include "sports/swimming/rules/uNatationDemo.h"

#include "core/aChampionnatsParametres.h"
#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/uDemoRegles.h"
#include "sports/swimming/rules/rgNatationAffectations.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationHooks.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QMap>

#include <stdexcept>
#include <tuple>

namespace {

enum { GRP_NAT_RELAIS = 4 };
// The swimming events: the strokes and relays of the Critérium (a complete team needs them all), the 100 m the
// Elite tables score.
enum {
    NAT_50M_NL = 20,
    NAT_50M_BRASSE = 21,
    NAT_RELAIS_NL = 22,
    NAT_25M_PAP = 23,
    NAT_50M_DOS = 24,
    NAT_200M_NL = 25,
    NAT_100M_4_NAGES = 26,
    NAT_RELAIS_4_NAGES = 27,
    NAT_100M_NL = 28,
    NAT_100M_BRASSE = 29
};
enum { COMP_CRITERIUM_PROMO = 1031, COMP_CRITERIUM_ELITE = 1032, COMP_PROMO_RELAIS = 1051 };
enum { COMP_NATATION_ELITE_BF = 1161, COMP_NATATION_ELITE_CJG = 1162, COMP_NATATION_SIMPLE = 1163 };

const QVector<int> kCriteriumEpreuves = {NAT_50M_NL,  NAT_50M_BRASSE, NAT_RELAIS_NL,    NAT_25M_PAP,
                                         NAT_50M_DOS, NAT_200M_NL,    NAT_100M_4_NAGES, NAT_RELAIS_4_NAGES};

const QVector<TDemoEpreuve> &natationEpreuves()
{
    // by distance and stroke, as the rules read them; a relay is known by its group
    static const QVector<TDemoEpreuve> epreuves = {
        {NAT_50M_NL, "50m NL", 0},
        {NAT_50M_BRASSE, "50m brasse", 0},
        {NAT_RELAIS_NL, "4x25m NL", GRP_NAT_RELAIS},
        {NAT_25M_PAP, "25m pap", 0},
        {NAT_50M_DOS, "50m dos", 0},
        {NAT_200M_NL, "200m NL", 0},
        {NAT_100M_4_NAGES, "100m 4 nages", 0},
        {NAT_RELAIS_4_NAGES, "4x25m 4 nages", GRP_NAT_RELAIS},
        {NAT_100M_NL, "100m NL", 0},
        {NAT_100M_BRASSE, "100m brasse", 0},
    };
    return epreuves;
}

// The range of the times of an event of a competition (hundredths of a second), best first: within the rows of
// the tables its swimmers are scored on, so that they score apart.
QPair<int, int> natationEtendue(int competition, int epreuve)
{
    const bool cj = competition == COMP_NATATION_ELITE_CJG;
    switch (epreuve) {
    case NAT_25M_PAP:
        return {1500, 2400};
    case NAT_50M_DOS:
        return {3600, 6200};
    case NAT_50M_BRASSE:
        return {3900, 6200};
    case NAT_50M_NL:
        return {3000, 4800};
    case NAT_100M_4_NAGES:
        return {7400, 11800};
    case NAT_200M_NL:
        // Plain hundredths, not minutes and seconds: 15500 is 155 s, or 2:35.00, and 29000 is
        // 4:50.00.
        return {15500, 29000};
    case NAT_100M_NL:
        // The 100 m are swum by benjamines or by cadets and juniors, whose ranges differ: 68.00 to
        // 102.00 s for the first, 57.00 to 84.00 s for the second.
        return cj ? QPair<int, int>{5700, 8400} : QPair<int, int>{6800, 10200};
    case NAT_100M_BRASSE:
        return cj ? QPair<int, int>{7000, 10400} : QPair<int, int>{8000, 12000};
    case NAT_RELAIS_4_NAGES:
        return {6000, 9600};
    default: // the freestyle relays
        return competition == COMP_PROMO_RELAIS ? QPair<int, int>{6200, 9200} : QPair<int, int>{5200, 8800};
    }
}

void writeNatationChampionnats(const QString &structure, bool bTousLesTypes)
{
    demoNeed(insertOrUpdateSport(SPORTS_NATATION_ID_DEFAULT, QStringLiteral("Natation")), QStringLiteral("sports"));
    demoNeed(insertOrUpdateGroupe(GRP_NAT_RELAIS, QStringLiteral("RELAIS")), QStringLiteral("groupes"));
    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G);
    const int mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    const int cg = demoPaire(DEMO_CAT_C, DEMO_GENRE_G), jg = demoPaire(DEMO_CAT_J, DEMO_GENRE_G);
    QVector<TDemoChampionnat> championnats = {
        {DEMO_NATATION_CHAMPIONNAT,
         "Natation - Critérium départemental",
         SPORTS_NATATION_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         DEMO_TYPE_CRITERIUM,
         // the Criterium names its competitions by level
         {{COMP_CRITERIUM_PROMO, "Collège Promotionnel", kCriteriumEpreuves, {bg, bf}, DEMO_LIEU_PISCINE},
          {COMP_CRITERIUM_ELITE, "Collège Elite", kCriteriumEpreuves, {mg, mf}, DEMO_LIEU_PISCINE}},
         QDate(2025, 1, 22)},
        {DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL,
         "Natation promotionnelle",
         SPORTS_NATATION_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         DEMO_TYPE_PROMOTIONNEL,
         {{COMP_PROMO_RELAIS, "Relais promotionnel", {NAT_RELAIS_NL}, {bf, mf}, DEMO_LIEU_PISCINE}},
         QDate(2025, 3, 12)},
    };
    // The category pairs here must agree with the students writeNatationAutres enters: benjamines
    // in one Elite competition, cadet and junior boys in the other, benjamins and minimes of both
    // genres in the district meeting.
    if (bTousLesTypes)
        championnats += QVector<TDemoChampionnat>{
            // the Elite tables score the 100 m of their categories: the benjamines and the cadets and juniors
            {DEMO_NATATION_CHAMPIONNAT_ELITE,
             "Natation Elite",
             SPORTS_NATATION_ID_DEFAULT,
             DEMO_MODE_EQUIPE,
             DEMO_NIVEAU_DEPARTEMENTAL,
             DEMO_TYPE_ELITE,
             {{COMP_NATATION_ELITE_BF, "BF Elite", {NAT_100M_NL, NAT_100M_BRASSE}, {bf}, DEMO_LIEU_PISCINE},
              {COMP_NATATION_ELITE_CJG, "CJG Elite", {NAT_100M_NL, NAT_100M_BRASSE}, {cg, jg}, DEMO_LIEU_PISCINE}},
             QDate(2025, 3, 26)},
            {DEMO_NATATION_CHAMPIONNAT_SIMPLE,
             "Natation - Rencontre de district",
             SPORTS_NATATION_ID_DEFAULT,
             DEMO_MODE_INDIVIDUEL,
             DEMO_NIVEAU_DEPARTEMENTAL,
             0,
             {{COMP_NATATION_SIMPLE,
               "Benjamins-Minimes",
               {NAT_50M_NL, NAT_50M_BRASSE},
               {bf, bg, mf, mg},
               DEMO_LIEU_PISCINE}},
             QDate(2025, 4, 2)}};
    for (const TDemoChampionnat &c : championnats) {
        writeDemoChampionnat(structure, c, natationEpreuves());
        // the pool's six lanes, as its organiser configures them (the heats cannot be drawn in the default five)
        setChampionnatParametre(structure, c.id, CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("6"));
        setChampionnatParametre(structure, c.id, CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, QStringLiteral("6"));
    }
}

// ---------------------------------------------------------------- entries

// The entries of the swimming championships and the level of each swimmer or relay in each event, from which
// its reference time and the times it swims come.
class TNatationInscriptions {
public:
    explicit TNatationInscriptions(TDemoWriter &w) : FW(w) {}

    void nage(const TDemoEleve &e, int competition, int epreuve, int equipe)
    {
        // A team number of 0 or less means no team and is stored as the empty id. The relay and
        // the position in it stay empty for a single swim.
        FW.journee(FW.inscription(e), competition, epreuve, equipe > 0 ? equipe : EMPTY_INT_ID, EMPTY_INT_ID,
                   EMPTY_INT_ID, EMPTY_INT_ID);
        // The seed differs for each student and event, because the event numbers span ten values,
        // fewer than the factor 13. Student 3 gets 59 in event 20 and 62 in event 23; student 4
        // gets 72 in event 20.
        entrant(competition, epreuve, e.numec, e.index * 13 + epreuve, {e.numec});
    }
    void relais(int championnat, int competition, int epreuve, int equipe, const QString &nom,
                const QVector<TDemoEleve> &membres)
    {
        const int id = FW.relais(championnat, competition, epreuve, nom);
        QStringList numecs;
        for (int position = 0; position < membres.size(); ++position) {
            // A relay is stored as one entry per swimmer, tied together by the relay id, with
            // positions counted from 1.
            FW.journee(FW.inscription(membres[position]), competition, epreuve, equipe, id, position + 1, EMPTY_INT_ID);
            numecs << membres[position].numec;
        }
        // The relay is one entrant with one level, whatever its swimmers do alone: relay 12
        // becomes "R12" with seed 348. nagerNatation rebuilds the same name from its rows, so the
        // two must agree.
        entrant(competition, epreuve, QStringLiteral("R%1").arg(id), id * 29, numecs);
    }
    // Each swimmer's reference time, which the heats of the performance modes are seeded by.
    void references()
    {
        // writeNatationDemo comes here after the last entrant has been added; one added later
        // would get no reference time.
        FMarques.calculer();
        for (auto it = FEleves.cbegin(); it != FEleves.cend(); ++it) {
            // The key "1031/22/R12" splits into competition, event and entrant; the first two,
            // joined again, name the event in FMarques. A slash inside an entrant's name would
            // break this.
            const QStringList parts = it.key().split(QLatin1Char('/'));
            // The 40 hundredths make the reference 0.40 s slower than the mark. They are added
            // before demoChrono, while the time is a plain count: added to minutes and seconds
            // written as digits, they could carry the seconds past 59.
            const int reference = demoChrono(FMarques.reference(parts[0] + QLatin1Char('/') + parts[1], parts[2]) + 40);
            for (const QString &numec : it.value())
                FW.resultat(numec, parts[0].toInt(), parts[1].toInt(), TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS,
                            reference);
        }
    }
    QHash<QString, int> tour(int competition, int epreuve, const QStringList &entrants, int tour) const
    {
        // The event must be named exactly as in entrant(), or its marks are not found. The times
        // come back as plain hundredths and are converted in place.
        QHash<QString, int> out = FMarques.tour(QStringLiteral("%1/%2").arg(competition).arg(epreuve), entrants, tour);
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = demoChrono(it.value());
        return out;
    }

private:
    void entrant(int competition, int epreuve, const QString &entrant, int graine, const QStringList &numecs)
    {
        const QString e = QStringLiteral("%1/%2").arg(competition).arg(epreuve);
        const QPair<int, int> etendue = natationEtendue(competition, epreuve);
        // Declared again for each entrant of the event, with the same range, since that depends
        // only on the competition and the event.
        FMarques.epreuve(e, etendue.first, etendue.second);
        FMarques.entrant(e, entrant, graine);
        FEleves.insert(e + QLatin1Char('/') + entrant, numecs);
    }

    TDemoWriter &FW;
    TDemoMarques FMarques;
    // Sorted by key, so that the reference times are written in a fixed order.
    QMap<QString, QStringList> FEleves; // competition/event/entrant -> its swimmers
};

// The Critérium: the benjamins (college promotional level) and the minimes (college elite level) of each
// association form a team; each member swims two strokes of six in turn, so that the team has the butterfly,
// backstroke, breaststroke and freestyle its score needs and four swims more; its first four swim the medley
// relay, its last four the freestyle one.
void writeNatationCriterium(TDemoContexte &c, TNatationInscriptions &ins)
{
    const int championnat = DEMO_NATATION_CHAMPIONNAT;
    // Strokes k and k + 3 are taken below, so this order matters: the first three members swim
    // butterfly and 50 m freestyle, backstroke and medley, breaststroke and 200 m freestyle. Three
    // members thus cover the six, and the fourth takes 50 m freestyle and butterfly again.
    const int nages[] = {NAT_25M_PAP, NAT_50M_DOS, NAT_50M_BRASSE, NAT_50M_NL, NAT_100M_4_NAGES, NAT_200M_NL};
    const QVector<TDemoEleve> &eleves = c.eleves();
    // The sorted key puts the promotional teams before the elite ones and fixes the order in which
    // teams and relays are created.
    QMap<QPair<int, int>, QVector<int>> parEquipe; // (competition, association) -> members
    for (int i = 0; i < c.nbDemo(); ++i)
        parEquipe[{eleves[i].minime ? COMP_CRITERIUM_ELITE : COMP_CRITERIUM_PROMO, eleves[i].association}].append(i);
    int n = 0;
    for (auto it = parEquipe.cbegin(); it != parEquipe.cend(); ++it) {
        const int competition = it.key().first;
        const QVector<int> &membres = it.value();
        const QString categorie =
            competition == COMP_CRITERIUM_ELITE ? QStringLiteral("Minimes") : QStringLiteral("Benjamins");
        // With fewer than four members no team is made: their swims are still entered, without a
        // team, and the relays are skipped.
        const int equipe =
            membres.size() >= 4 ? c.writer().equipe(championnat, competition, categorie, it.key().second) : 0;
        for (int k = 0; k < membres.size(); ++k)
            for (int ep : {nages[k % 6], nages[(k + 3) % 6]})
                ins.nage(eleves[membres[k]], competition, ep, equipe);
        if (equipe <= 0)
            continue;
        // The two relays overlap when the association has fewer than eight members: with six,
        // members 0 to 3 swim the medley and 2 to 5 the freestyle. The check above guarantees at
        // least four, so the start of the last four is never negative.
        for (const auto &[ep, relais] : {std::pair{int(NAT_RELAIS_4_NAGES), membres.mid(0, 4)},
                                         {int(NAT_RELAIS_NL), membres.mid(membres.size() - 4)}}) {
            QVector<TDemoEleve> relayeurs;
            for (int i : relais)
                relayeurs << eleves[i];
            // The number runs on across teams and competitions, so a relay's name is not repeated.
            ins.relais(championnat, competition, ep, equipe,
                       QStringLiteral("%1 relais %2").arg(demoSigle(relayeurs.first().association)).arg(++n),
                       relayeurs);
        }
    }
}

// The promotional championship: girls' relays of four of one association.
void writeNatationPromotionnel(TDemoContexte &c, TNatationInscriptions &ins)
{
    const int championnat = DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL;
    QVector<int> filles;
    for (int i = 0; i < c.nbDemo(); ++i)
        if (c.eleves()[i].fille)
            filles << i;
    int n = 0;
    for (const QVector<int> &relais : demoGroupes(c.eleves(), filles, 4)) {
        QVector<TDemoEleve> relayeurs;
        for (int i : relais)
            relayeurs << c.eleves()[i];
        // The first girl's association stands for the whole relay, which holds only if the groups
        // are not mixed between associations.
        const TDemoEleve &first = relayeurs.first();
        ins.relais(championnat, COMP_PROMO_RELAIS, NAT_RELAIS_NL,
                   c.writer().equipe(championnat, COMP_PROMO_RELAIS, QStringLiteral("Relais"), first.association),
                   QStringLiteral("%1 filles %2").arg(demoSigle(first.association)).arg(++n), relayeurs);
    }
}

// Elite swimming: the benjamines and the cadets and juniors in teams of their association, each in the 100 m
// freestyle and breaststroke; plain swimming: every student in one 50 m, no team.
void writeNatationAutres(TDemoContexte &c, TNatationInscriptions &ins)
{
    const int championnat = DEMO_NATATION_CHAMPIONNAT_ELITE;
    const QVector<TDemoEleve> &eleves = c.eleves();
    // Indexes into the student list, from two sources: girls who are not minimes among the first
    // students, and boys among the cadets and juniors.
    QVector<int> elite;
    for (int i = 0; i < c.nbDemo(); ++i)
        if (eleves[i].fille && !eleves[i].minime)
            elite << i;
    for (int i : c.cadetsJuniors())
        if (!eleves[i].fille)
            elite << i;
    for (int i : elite) {
        const TDemoEleve &e = eleves[i];
        // The genre alone tells the competition only because the list above holds benjamines and
        // cadet or junior boys; a cadet girl added to it would land with the benjamines.
        const int competition = e.fille ? COMP_NATATION_ELITE_BF : COMP_NATATION_ELITE_CJG;
        const int equipe = c.writer().equipe(championnat, competition, QStringLiteral("Elite"), e.association);
        for (int ep : {NAT_100M_NL, NAT_100M_BRASSE})
            ins.nage(e, competition, ep, equipe);
    }
    // Even indexes swim freestyle, odd ones breaststroke; the team 0 becomes the empty id in nage.
    for (int i = 0; i < c.nbDemo(); ++i)
        ins.nage(eleves[i], COMP_NATATION_SIMPLE, i % 2 ? NAT_50M_BRASSE : NAT_50M_NL, 0);
}

// ---------------------------------------------------------------- the heats

// The heats and lanes of a championship by its own assignment, then each competition's times typed in its entry
// window, which places them.
void nagerNatation(TDemoRegles &regles, const QString &structure, int championnat, const TNatationInscriptions &ins)
{
    // The lists below are created for the current championship, so it must be selected first.
    regles.selectionner(structure, championnat);
    auto l = TInscriptions::createForCurrentChampionnat();
    // the draws of the random modes, the same at every run
    int tirage = championnat;
    // The generator refers to the local counter, so it is taken away again as soon as the draw is
    // done. A bound of 0 or less is raised to 1 before demoSpread gets it.
    setNatationRandom([&tirage](int nBound) { return demoSpread(++tirage, std::max(nBound, 1)); });
    const bool affecte = TMultiAffectation::setAffectations(*l, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                            NATATION_TOUR_SERIE, nullptr, false);
    setNatationRandom(nullptr);
    regles.verifier(QStringLiteral("les séries et lignes du championnat %1").arg(championnat));
    if (!affecte)
        throw std::runtime_error("Base de démonstration : les séries de natation ne sont pas affectées.");
    // Read again after the assignment, and before pointers to its entries are kept: replacing the
    // list frees the old entries.
    l = TInscriptions::createForCurrentChampionnat();
    // (competition, day, relay) -> one entry: the window types a competition's relays apart from its swims
    QMap<std::tuple<int, int, bool>, const TInscription *> competitions;
    for (int i = 0; i < l->count(); ++i) {
        const rInscription &d = l->item(i)->data;
        // A later entry replaces an earlier one with the same key; either will do, since only the
        // competition and day they share are read.
        competitions.insert({d.competition.id, d.journee.numero, d.competition.is_relais}, l->item(i));
    }
    for (const TInscription *e : std::as_const(competitions)) {
        const rInscription &d = e->data;
        TRgNatationSaisie saisie;
        saisie.inscriptions = l.get();
        saisie.select.structure_numec = structure;
        saisie.select.competition.id = d.competition.id;
        saisie.select.competition.nom = d.competition.libelle;
        saisie.select.competition.is_relais = d.competition.is_relais;
        saisie.select.journee.numero = d.journee.numero;
        saisie.select.journee.date_debut = d.journee.debut;
        saisie.select.tour.current = NATATION_TOUR_SERIE;
        saisie.select.nbQualifieParTour.finale = igCurrentChampionnat.getParamNbQualifies();
        saisie.select.nbQualifieParTour.demi = saisie.select.nbQualifieParTour.finale;
        saisie.secondEssaiChampionnat = igCurrentChampionnat.isChampionnatWithRelaisSecondEssai();
        std::vector<rFeuilleNage> rows = saisie.fillRows();
        TRgNatationSaisie::TRows ptrs;
        QMap<int, QStringList> parEpreuve;
        const auto entrant = [](const rFeuilleNage &r) {
            return r.inscription.relais.id > 0 ? QStringLiteral("R%1").arg(r.inscription.relais.id) : r.eleve.numec;
        };
        // Rows of the other kind go before pointers are taken below, because erasing moves the
        // elements of the vector.
        std::erase_if(rows,
                      [&d](const rFeuilleNage &r) { return (r.inscription.relais.id > 0) != d.competition.is_relais; });
        for (rFeuilleNage &r : rows) {
            ptrs.push_back(&r);
            parEpreuve[r.inscription.epreuve.id] << entrant(r);
        }
        for (auto it = parEpreuve.cbegin(); it != parEpreuve.cend(); ++it) {
            const QHash<QString, int> temps = ins.tour(d.competition.id, it.key(), it.value(), NATATION_TOUR_SERIE);
            for (rFeuilleNage &r : rows) {
                if (r.inscription.epreuve.id != it.key())
                    continue;
                saisie.epreuveField = getCurrentChampionnatResultatEpreuveField(it.key());
                // ptrs holds the rows of the whole competition, not only this event's. A refused
                // time stops the writing with the window's own message; an entrant missing from
                // temps would pass 0.
                if (!saisie.updateValues(ptrs, r, nc_Performance, temps.value(entrant(r))))
                    throw std::runtime_error(QStringLiteral("Base de démonstration : temps de natation refusé (%1).")
                                                 .arg(saisie.lastError)
                                                 .toStdString());
            }
        }
        regles.verifier(QStringLiteral("les temps du championnat %1").arg(championnat));
    }
}

void writeNatationDemo(TDemoContexte &c)
{
    const rDemoOptions &o = c.options();
    // Asking for the extra types has no effect without entries: the two extra championships are
    // then not written either.
    const bool bTousLesTypes = o.inscriptions && o.tousLesTypes;
    writeNatationChampionnats(c.structure(), bTousLesTypes);
    if (!c.inscriptions())
        return;
    TNatationInscriptions ins(c.writer());
    writeNatationCriterium(c, ins);
    writeNatationPromotionnel(c, ins);
    if (bTousLesTypes)
        writeNatationAutres(c, ins);
    ins.references();
    c.writer().commit();
    TDemoRegles regles(registerNatationHooks);
    QVector<int> championnats = {DEMO_NATATION_CHAMPIONNAT, DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL};
    if (bTousLesTypes)
        championnats += {DEMO_NATATION_CHAMPIONNAT_ELITE, DEMO_NATATION_CHAMPIONNAT_SIMPLE};
    for (int championnat : championnats)
        nagerNatation(regles, c.structure(), championnat, ins);
}

} // namespace

void registerNatationDemo(TDemoSports &sports)
{
    // Only the function is registered here; it does its work when it is later called with a
    // context.
    sports.add(QStringLiteral("Natation"), writeNatationDemo);
}
