#include "sports/swimming/rules/uNatationDemo.h"

#include "core/aGroupes.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/uConstantes.h"
#include "demo/uDemoSports.h"

#include <QMap>

#include <functional>

namespace {

enum { GRP_NAT_RELAIS = 4 };
enum { COMP_NATATION_ELITE_MF = 1161, COMP_NATATION_ELITE_MG = 1162, COMP_NATATION_SIMPLE = 1163 };

// The Critérium's strokes and relays (see NAT_50M_NL below).
const QVector<int> kCriteriumEpreuves = {20, 21, 22, 23, 24, 25, 26, 27};

const QVector<TDemoEpreuve> &natationEpreuves()
{
    // by distance and stroke, as the rules read them; a relay is known by its group
    static const QVector<TDemoEpreuve> epreuves = {
        {20, "50m NL", 0},
        {21, "50m brasse", 0},
        {22, "4x25m NL", GRP_NAT_RELAIS},
        {23, "25m pap", 0},
        {24, "50m dos", 0},
        {25, "200m NL", 0},
        {26, "100m 4 nages", 0},
        {27, "4x25m 4 nages", GRP_NAT_RELAIS},
    };
    return epreuves;
}

void writeNatationChampionnats(const QString &structure, bool bTousLesTypes)
{
    demoNeed(insertOrUpdateSport(SPORTS_NATATION_ID_DEFAULT, QStringLiteral("Natation")), QStringLiteral("sports"));
    demoNeed(insertOrUpdateGroupe(GRP_NAT_RELAIS, QStringLiteral("RELAIS")), QStringLiteral("groupes"));
    const rDemoDatabase &d = demoDatabase();
    const int bf = demoPaire(DEMO_CAT_B, DEMO_GENRE_F), bg = demoPaire(DEMO_CAT_B, DEMO_GENRE_G);
    const int mf = demoPaire(DEMO_CAT_M, DEMO_GENRE_F), mg = demoPaire(DEMO_CAT_M, DEMO_GENRE_G);
    QVector<TDemoChampionnat> championnats = {
        {d.championnatNatation,
         "Natation - Critérium départemental",
         SPORTS_NATATION_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         DEMO_TYPE_CRITERIUM,
         // the Criterium names its competitions by level
         {{1031, "Collège Promotionnel", kCriteriumEpreuves, {bg, bf}, DEMO_LIEU_PISCINE},
          {1032, "Collège Elite", kCriteriumEpreuves, {mg, mf}, DEMO_LIEU_PISCINE}},
         QDate(2025, 1, 22)},
        {d.championnatNatationPromotionnel,
         "Natation promotionnelle",
         SPORTS_NATATION_ID_DEFAULT,
         DEMO_MODE_EQUIPE,
         DEMO_NIVEAU_DEPARTEMENTAL,
         DEMO_TYPE_PROMOTIONNEL,
         {{1051, "Relais promotionnel", {22}, {bf, mf}, DEMO_LIEU_PISCINE}},
         QDate(2025, 3, 12)},
    };
    if (bTousLesTypes)
        championnats += QVector<TDemoChampionnat>{
            {d.championnatNatationElite,
             "Natation Elite",
             SPORTS_NATATION_ID_DEFAULT,
             DEMO_MODE_EQUIPE,
             DEMO_NIVEAU_DEPARTEMENTAL,
             DEMO_TYPE_ELITE,
             {{COMP_NATATION_ELITE_MF, "MF Elite", {20, 21}, {mf}, DEMO_LIEU_PISCINE},
              {COMP_NATATION_ELITE_MG, "MG Elite", {20, 21}, {mg}, DEMO_LIEU_PISCINE}},
             QDate(2025, 3, 26)},
            {d.championnatNatationSimple,
             "Natation - Rencontre de district",
             SPORTS_NATATION_ID_DEFAULT,
             DEMO_MODE_INDIVIDUEL,
             DEMO_NIVEAU_DEPARTEMENTAL,
             0,
             {{COMP_NATATION_SIMPLE, "Benjamins-Minimes", {20, 21}, {bf, bg, mf, mg}, DEMO_LIEU_PISCINE}},
             QDate(2025, 4, 2)}};
    for (const TDemoChampionnat &c : championnats)
        writeDemoChampionnat(structure, c, natationEpreuves());
}

// The lanes of the swimming championships: the count they configure by default.
constexpr int kNatationCouloirs = 5;

// The swimming events: the strokes and relays of the Critérium (a complete team needs them all), of
// which the other kinds swim the 50 m freestyle and breaststroke and the freestyle relay.
enum {
    NAT_50M_NL = 20,
    NAT_50M_BRASSE = 21,
    NAT_RELAIS_NL = 22,
    NAT_25M_PAP = 23,
    NAT_50M_DOS = 24,
    NAT_200M_NL = 25,
    NAT_100M_4_NAGES = 26,
    NAT_RELAIS_4_NAGES = 27
};

// Individual swims, each with its heat filled lane after lane, its time, state and place by time.
class TDemoNages {
public:
    void nage(TDemoWriter &w, const TDemoEleve &e, int competition, int ep, int equipe, int perf)
    {
        w.journee(w.inscription(e), competition, ep, equipe > 0 ? equipe : EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                  EMPTY_INT_ID);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, perf);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, perf + 50);
        const auto [serie, ligne] = FCouloirs.next(competition, ep);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, serie);
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, ligne);
        // swum: the team results count it
        w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, 0);
        FParEpreuve[{competition, ep}].append({{e.numec}, perf});
    }
    void places(TDemoWriter &w) const
    {
        for (auto it = FParEpreuve.cbegin(); it != FParEpreuve.cend(); ++it)
            w.places(it.value(), true, it.key().first, it.key().second, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
    }

private:
    TDemoCouloirs FCouloirs{kNatationCouloirs};
    QHash<QPair<int, int>, QVector<TDemoPerf>> FParEpreuve;
};

// One swim of each student given (50 m freestyle or breaststroke), in the competition and team the
// functions answer (a team of 0 or less: none).
void writeNatationNages(TDemoWriter &w, const QVector<TDemoEleve> &eleves, const QVector<int> &indexes,
                        const std::function<int(const TDemoEleve &)> &competitionOf,
                        const std::function<int(const TDemoEleve &, int)> &equipeOf)
{
    TDemoNages nages;
    for (int i : indexes) {
        const TDemoEleve &e = eleves[i];
        const int competition = competitionOf(e);
        const int ep = i % 2 ? NAT_50M_BRASSE : NAT_50M_NL;
        nages.nage(w, e, competition, ep, equipeOf(e, competition),
                   demoChrono(3000 + demoSpread(i, 2000) + (ep == NAT_50M_BRASSE ? 800 : 0)));
    }
    nages.places(w);
}

// Elite swimming: the minimes in teams of their association; plain swimming: every student, no team.
void writeNatationAutres(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo)
{
    const rDemoDatabase &d = demoDatabase();
    QVector<int> tous, minimes;
    for (int i = 0; i < nbDemo; ++i) {
        tous << i;
        if (eleves[i].minime)
            minimes << i;
    }
    writeNatationNages(
        w, eleves, minimes,
        [](const TDemoEleve &e) { return e.fille ? int(COMP_NATATION_ELITE_MF) : int(COMP_NATATION_ELITE_MG); },
        [&](const TDemoEleve &e, int competition) {
            return w.equipe(d.championnatNatationElite, competition, QStringLiteral("Elite"), e.association);
        });
    writeNatationNages(
        w, eleves, tous, [](const TDemoEleve &) { return int(COMP_NATATION_SIMPLE); },
        [](const TDemoEleve &, int) { return 0; });
}

// The Critérium: the benjamins (college promotional level) and the minimes (college elite level) of
// each association form a team; each member swims two strokes of six in turn, so that the team has the
// butterfly, backstroke, breaststroke and freestyle its score needs and four swims more; its first four
// swim the medley relay, its last four the freestyle one. Times straddle the tables' marks, so that the
// teams score apart.
void writeNatationCriterium(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo)
{
    const int championnat = demoDatabase().championnatNatation;
    // each stroke in turn, its times in hundredths from `base`, spread over `ecart`
    const struct {
        int epreuve, base, ecart;
    } nages[] = {{NAT_25M_PAP, 1400, 1200}, {NAT_50M_DOS, 3300, 3000},      {NAT_50M_BRASSE, 3600, 2600},
                 {NAT_50M_NL, 2800, 2000},  {NAT_100M_4_NAGES, 7000, 5000}, {NAT_200M_NL, 15000, 16000}};
    QMap<QPair<int, int>, QVector<int>> parEquipe; // (competition, association) -> members
    for (int i = 0; i < nbDemo; ++i)
        parEquipe[{eleves[i].minime ? 1032 : 1031, eleves[i].association}].append(i);
    TDemoNages individuels;
    QHash<QPair<int, int>, QVector<TDemoPerf>> relaisPerfs;
    int n = 0;
    for (auto it = parEquipe.cbegin(); it != parEquipe.cend(); ++it) {
        const int competition = it.key().first;
        const QVector<int> &membres = it.value();
        const QString categorie = competition == 1032 ? QStringLiteral("Minimes") : QStringLiteral("Benjamins");
        const int equipe = membres.size() >= 4 ? w.equipe(championnat, competition, categorie, it.key().second) : 0;
        for (int k = 0; k < membres.size(); ++k) {
            const int i = membres[k];
            for (const auto &n : {nages[k % 6], nages[(k + 3) % 6]})
                individuels.nage(w, eleves[i], competition, n.epreuve, equipe,
                                 demoChrono(n.base + demoSpread(i * 7 + n.epreuve, n.ecart)));
        }
        if (equipe <= 0)
            continue;
        for (const auto &[ep, relais] : {std::pair{int(NAT_RELAIS_4_NAGES), membres.mid(0, 4)},
                                         {int(NAT_RELAIS_NL), membres.mid(membres.size() - 4)}}) {
            const TDemoEleve &first = eleves[relais.first()];
            const int id = w.relais(championnat, competition, ep,
                                    QStringLiteral("%1 relais %2").arg(demoSigle(first.association)).arg(++n));
            const int t = demoChrono((ep == NAT_RELAIS_NL ? 5000 : 5800) + demoSpread(n * 5 + competition, 4000));
            TDemoPerf perf{{}, t};
            for (int position = 0; position < relais.size(); ++position) {
                const TDemoEleve &e = eleves[relais[position]];
                w.journee(w.inscription(e), competition, ep, equipe, id, position + 1, EMPTY_INT_ID);
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, t);
                w.resultat(e.numec, competition, ep, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, 0);
                perf.numecs << e.numec;
            }
            relaisPerfs[{competition, ep}] << perf;
        }
    }
    individuels.places(w);
    for (auto it = relaisPerfs.cbegin(); it != relaisPerfs.cend(); ++it)
        w.places(it.value(), true, it.key().first, it.key().second, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
}

void writeNatation(TDemoWriter &w, const QVector<TDemoEleve> &eleves, int nbDemo)
{
    const rDemoDatabase &d = demoDatabase();
    writeNatationCriterium(w, eleves, nbDemo);

    // the promotional championship: girls' relays
    QVector<int> filles;
    for (int i = 0; i < nbDemo; ++i)
        if (eleves[i].fille)
            filles << i;
    int n = 0;
    QVector<TDemoPerf> relaisPerfs;
    for (const QVector<int> &relais : demoGroupesDeQuatre(eleves, filles)) {
        const TDemoEleve &first = eleves[relais.first()];
        const int id = w.relais(d.championnatNatationPromotionnel, 1051, 22,
                                QStringLiteral("%1 filles %2").arg(demoSigle(first.association)).arg(++n));
        const int temps = demoChrono(13000 + demoSpread(n, 2500));
        TDemoPerf perf{{}, temps};
        for (int position = 0; position < relais.size(); ++position) {
            const TDemoEleve &e = eleves[relais[position]];
            w.journee(w.inscription(e), 1051, 22,
                      w.equipe(d.championnatNatationPromotionnel, 1051, QStringLiteral("Relais"), e.association), id,
                      position + 1, EMPTY_INT_ID);
            w.resultat(e.numec, 1051, 22, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
            perf.numecs << e.numec;
        }
        relaisPerfs << perf;
    }
    w.places(relaisPerfs, true, 1051, 22, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE);
}

void writeNatationDemo(TDemoContexte &c)
{
    writeNatationChampionnats(c.structure(), c.options().inscriptions && c.options().tousLesTypes);
    if (!c.inscriptions())
        return;
    writeNatation(c.writer(), c.eleves(), c.nbDemo());
    if (c.options().tousLesTypes)
        writeNatationAutres(c.writer(), c.eleves(), c.nbDemo());
}

} // namespace

void registerNatationDemo(TDemoSports &sports)
{
    sports.add(QStringLiteral("Natation"), writeNatationDemo);
}
