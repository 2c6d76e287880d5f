// The outdoor team results of a BM championship: the demo's outdoor
// championship (1,500 entries) reshaped in memory into 60 associations of the
// "championship" type, each of one category with a relay of four, in mode
// "AUTO". Prints the calculation with its teams beside the same calculation
// without them (the rankings only), the status checks, the sets met again, the
// searches cut by a limit (target: under 1 s, none cut), then one team built
// to reach the limit, alone (target: under 100 ms). Then the same entries as
// a CJ championship in mode "FORMEE_ET_AUTO", every third student in a formed
// team of its association: the calculation with its challenges and trophy
// beside the rankings alone, and the challenges and trophy alone on entries
// that kept their sub-championships (target: under 1 s in all). Last, the
// automatic challenges alone on entries of 8 associations at two sizes, 1 and
// 4 times, with the growth exponent (target: at most 1.1), beside the same
// entries' challenge keys made and sorted.
#include "core/aAssociations.h"
#include "core/aChampionnatsParametres.h"
#include "model/uAssociations.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAlthePleinAirTrophe.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int NB_ASSOCIATIONS = 60;
const char *const kCategories[] = {"BF", "BG", "MF", "MG"};

QString associationNumec(int a)
{
    return QStringLiteral("BA%1").arg(a, 3, 10, QLatin1Char('0'));
}

// Students spread over the associations, each association of one category;
// every other 50 m, shot put and long jump becomes a 1000 m, javelin and high
// jump (two events in each family); the demo's relays give way to one relay of
// four per association.
void reshape(TInscriptions &l)
{
    QHash<QString, int> eleves;
    QHash<int, QVector<int>> parAssociation; // entry indexes
    const int n = l.count();
    for (int i = 0; i < n; ++i) {
        rInscription &r = l.item(i)->data;
        if (!eleves.contains(r.eleve.numec_eleve))
            eleves.insert(r.eleve.numec_eleve, int(eleves.size()));
        const int e = eleves.value(r.eleve.numec_eleve);
        const int a = e % NB_ASSOCIATIONS;
        r.eleve.association.numec = associationNumec(a);
        r.eleve.association.sigle = QStringLiteral("B%1").arg(a);
        r.competition.libelle = QLatin1String(kCategories[a % 4]);
        r.sous_championnat.id = 1;
        r.sous_championnat.nom = QStringLiteral("Championnat");
        r.equipe.id = 0;
        if (r.competition.is_relais) {
            r.tours.serie.performance = 0; // the demo's relays count no more
            continue;
        }
        // two events in each family
        const int rang = e / NB_ASSOCIATIONS;
        if (r.epreuve.libelle == QLatin1String("50m") && rang % 2 == 1) {
            r.epreuve.libelle = QStringLiteral("1000m");
            r.groupes = QStringLiteral("DISTANCE");
        } else if (r.epreuve.libelle == QLatin1String("Poids") && rang % 2 == 1) {
            r.epreuve.libelle = QStringLiteral("Javelot");
        } else if (r.epreuve.libelle == QLatin1String("Longueur") && rang % 2 == 1) {
            r.epreuve.libelle = QStringLiteral("Hauteur");
        }
        parAssociation[a] << i;
    }
    for (auto it = parAssociation.cbegin(); it != parAssociation.cend(); ++it) {
        QStringList membres;
        for (int i : it.value()) {
            const rInscription &source = l.item(i)->data;
            if (membres.contains(source.eleve.numec_eleve))
                continue;
            membres << source.eleve.numec_eleve;
            auto relais = std::make_unique<TInscription>();
            rInscription &r = relais->data;
            r = source;
            r.identifiant = 900000 + l.count();
            r.competition.is_relais = true;
            r.epreuve.id = 4;
            r.epreuve.libelle = QStringLiteral("4x60m");
            r.groupes = QStringLiteral("RELAIS");
            r.relais.id = 5000 + it.key();
            r.relais.nom = QStringLiteral("Relais %1").arg(it.key());
            r.relais.rang = int(membres.size());
            r.relais.is_correct_relais = RELAIS_CORRECT;
            r.tours.serie = {};
            r.tours.serie.tour = COMMON_TOUR_SERIE;
            r.tours.serie.performance = 4000 + it.key();
            r.tours.serie.points = 20;
            l.list.add(std::move(relais));
            if (membres.size() == 4)
                break;
        }
    }
}

struct TMesure {
    double ms = 1e30;
    int equipes = 0;
    int64_t statuts = 0, memo = 0;
    int recherches = 0, coupees = 0;
};

TMesure mesure(TInscriptions &l, bool bEquipes, int runs)
{
    TMesure m;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        TRgAthlePleinAirResultats resultats;
        TRgAthlePleinAirResultatsFeedback feedback;
        resultats.calculateResultatsForAssociation(l, QString(), &feedback, bEquipes);
        m.ms = std::min(m.ms, msSince(t));
        if (resultats.recherche_equipes) {
            const auto &c = resultats.recherche_equipes->compteurs;
            m.statuts = c.statuts;
            m.memo = c.memo;
            m.recherches = c.recherches;
            m.coupees = c.coupees;
        }
        m.equipes = 0;
        for (const auto &s : resultats.equipes.sous_championnats)
            m.equipes += s->equipes.list.count();
    }
    return m;
}

// Five students with six cotations each, of every family: every large set
// is incorrect and the search walks until its limit.
void equipeAuPlafond(int runs)
{
    static const std::pair<const char *, const char *> epreuves[] = {{"SAUTS", "Longueur"}, {"SAUTS", "Hauteur"},
                                                                     {"LANCERS", "Poids"},  {"LANCERS", "Javelot"},
                                                                     {"VITESSE", "50m"},    {"DISTANCE", "1000m"}};
    std::vector<std::unique_ptr<TAthlePleinAirParticipant>> owned;
    TRgAthlePleinAirEquipeListe listes[3];
    TAthlePleinAirRelais relais;
    for (int e = 0; e < 5; ++e)
        for (int k = 0; k < 6; ++k) {
            auto p = std::make_unique<TAthlePleinAirParticipant>();
            p->eleve.numec = QStringLiteral("P%1").arg(e);
            p->performance.groupe = QLatin1String(epreuves[k].first);
            p->performance.competition.nom = QStringLiteral("BF");
            p->performance.epreuve.nom = QLatin1String(epreuves[k].second);
            p->performance.points = 10 + (e * 7 + k * 3) % 30;
            p->sous_championnat_p.calcul_equipe = {1, QStringLiteral("Championnat"), false};
            listes[k / 2].add(p.get());
            owned.push_back(std::move(p));
        }
    for (int m = 0; m < 4; ++m) {
        auto p = std::make_unique<TAthlePleinAirParticipant>();
        p->eleve.numec = QStringLiteral("P%1").arg(m);
        p->sous_championnat_p.calcul_equipe = {1, QStringLiteral("Championnat"), false};
        relais.membres.emplace_back(p->eleve.numec, std::move(p));
    }
    double best = 1e30;
    TRgAthlePleinAirEquipe recherche(nullptr, false);
    recherche.nb_eleves_min_par_equipe = 5;
    recherche.nb_eleves_max_par_equipe = 9;
    for (int run = 0; run < runs; ++run) {
        TRgAthlePleinAirResultatEquipe equipe;
        equipe.equipe.nom = QStringLiteral("Plafond");
        QElapsedTimer t;
        t.start();
        recherche.calculateCompleteAndBestTeam_Pointage(listes[0], listes[1], listes[2], &relais, equipe, nullptr, 1,
                                                        1);
        best = std::min(best, msSince(t));
    }
    std::printf("Équipe construite pour atteindre la limite : %.1f ms (objectif < 100 ms), %lld statuts par "
                "recherche, %d recherche(s) coupée(s) sur %d\n",
                best, static_cast<long long>(recherche.compteurs.statuts / runs), recherche.compteurs.coupees,
                recherche.compteurs.recherches);
}

struct TMesureChallenges {
    double ms = 1e30;
    size_t challenges = 0, associations = 0;
};

// The four kinds of challenges and the trophy, on a calculation made or alone.
TMesureChallenges mesureChallenges(TInscriptions &l, bool bCalcul, int runs)
{
    TMesureChallenges m;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        TRgAthlePleinAirResultats resultats;
        TRgAthlePleinAirResultatsFeedback feedback;
        resultats.trace_equipes = false;
        if (bCalcul)
            resultats.calculateResultats(l, &feedback);
        else
            resultats.calculateResultats_Challenges(l, &feedback);
        TRgAlthePleinAirTrophe trophe;
        const auto &c = resultats.challenges;
        trophe.calculate(c.sauts, c.lancers, c.courses, c.relais);
        m.ms = std::min(m.ms, msSince(t));
        m.challenges = c.sauts.size() + c.lancers.size() + c.courses.size() + c.relais.size();
        m.associations = trophe.associations.size();
    }
    return m;
}

// The BM entries as CJ: CJ categories, medley relays, a formed team for every third student.
void reshapeCJ(TInscriptions &l)
{
    for (int i = 0; i < l.count(); ++i) {
        rInscription &r = l.item(i)->data;
        r.competition.libelle =
            r.competition.libelle.endsWith(QLatin1Char('F')) ? QStringLiteral("CJF") : QStringLiteral("CJG");
        if (r.competition.is_relais) {
            r.epreuve.libelle = QStringLiteral("Medley");
            continue;
        }
        const int e = r.eleve.numec_eleve.mid(r.eleve.numec_eleve.size() - 3).toInt();
        if (e % 3 == 0) {
            const int a = r.eleve.association.numec.mid(2).toInt();
            r.equipe.id = 1 + a;
            r.equipe.nom = QStringLiteral("Equipe %1").arg(a);
        }
    }
}

// The automatic challenges of every kind on n entries of 8 associations: each
// student in one to three events of running, jumps or throws, a few
// disqualified. The same generator at every size: 4 n entries make pools four
// times as large.
std::unique_ptr<TInscriptions> entreesChallenges(int n)
{
    static const std::pair<const char *, const char *> epreuves[] = {
        {"100M", "Vitesse"},   {"80M Haies", "Haies"},   {"1000M", "Distance"}, {"Hauteur", "Sauts"},
        {"Longueur", "Sauts"}, {"Triple saut", "Sauts"}, {"Perche", "Sauts"},   {"Poids", "Lancers"},
        {"Disque", "Lancers"}, {"Javelot", "Lancers"}};
    int eleve = 0, reste = 0;
    return benchInscriptions(n, [&](rInscription &r, QRandomGenerator &random) {
        if (reste == 0) {
            ++eleve;
            reste = 1 + int(random.bounded(3));
        }
        --reste;
        const int a = eleve % 8;
        const int e = int(random.bounded(10));
        r.eleve.numec_eleve = QStringLiteral("C%1").arg(eleve, 6, 10, QLatin1Char('0'));
        r.eleve.association.numec = QStringLiteral("AS%1").arg(a);
        r.eleve.association.sigle = QStringLiteral("S%1").arg(a);
        r.competition.id = 100 + e;
        r.competition.libelle = QStringLiteral("CJG");
        r.epreuve.id = e + 1;
        r.epreuve.libelle = QLatin1String(epreuves[e].first);
        r.groupes = QLatin1String(epreuves[e].second);
        r.sous_championnat = {1, QStringLiteral("Equipes"), {}};
        r.tours.serie.points = 1 + int(random.bounded(40));
        r.tours.serie.performance = 1000 + int(random.bounded(9000));
        r.tours.serie.etat = random.bounded(50) == 0 ? 2 : 0;
    });
}

struct TMesureArbre {
    std::unique_ptr<TInscriptions> l;
    double ms = 1e30, sansTrace = 1e30, tri = 1e30;
    size_t challenges = 0;
};

// One run of the three kinds of automatic challenges, with their trace as the
// calculation window asks them and without; raw: the entries' challenge keys
// made and sorted once. Each keeps its best time.
void mesureArbre(TMesureArbre &m)
{
    const auto calcul = [&](TRgAthlePleinAirResultatsFeedback *feedback) {
        TAthlePleinAirChallenges challenges;
        QSet<QString> used;
        int nAuto = 1;
        for (const auto kind : {apac_Sauts, apac_Lancers, apac_Courses})
            calculateAthlePleinAirResultatsChallenge(*m.l, used, challenges, kind, QStringLiteral("AUTO"), QString(),
                                                     true, nAuto, 6, 4, feedback);
        return challenges.size();
    };
    QElapsedTimer t;
    t.start();
    TRgAthlePleinAirResultatsFeedback feedback;
    m.challenges = calcul(&feedback);
    m.ms = std::min(m.ms, msSince(t));
    t.restart();
    calcul(nullptr);
    m.sansTrace = std::min(m.sansTrace, msSince(t));
    t.restart();
    QStringList keys;
    keys.reserve(m.l->count());
    for (int i = 0; i < m.l->count(); ++i)
        keys << athlePleinAirChallengeIdentifiantParticipant(*m.l->item(i));
    keys.sort();
    m.tri = std::min(m.tri, msSince(t));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1500;
    const int runs = 3;

    TBenchDatabase bench;
    buildBenchChampionnat(nbInscriptions);
    registerAthlePleinAirCotationsRules(sportHooks());
    for (int a = 0; a < NB_ASSOCIATIONS; ++a) {
        insertOrUpdateAssociation(associationNumec(a), QStringLiteral("Association %1").arg(a),
                                  QStringLiteral("Rennes"), QStringLiteral("B%1").arg(a));
        setChampionnatAssociation(associationNumec(a), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
    }
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    auto l = TInscriptions::createForCurrentChampionnat();
    reshape(*l);

    const TMesure sans = mesure(*l, false, runs);
    const TMesure avec = mesure(*l, true, runs);
    std::printf("Calcul sans équipes (classements seuls) : %d inscriptions en %.0f ms\n", l->count(), sans.ms);
    std::printf("Calcul avec équipes automatiques : %.0f ms (objectif < 1 s), rapport %.2f au calcul sans équipes ; "
                "%d équipes classées, %d recherches, %lld statuts, %lld ensembles déjà vus, %d recherche(s) coupée(s) "
                "(objectif 0)\n",
                avec.ms, avec.ms / sans.ms, avec.equipes, avec.recherches, static_cast<long long>(avec.statuts),
                static_cast<long long>(avec.memo), avec.coupees);
    equipeAuPlafond(5);

    igCurrentChampionnat.data.type_sport.value = QStringLiteral("CJ");
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));
    reshapeCJ(*l);
    const TMesure rangs = mesure(*l, false, runs);
    const TMesureChallenges complet = mesureChallenges(*l, true, runs);
    const TMesureChallenges seuls = mesureChallenges(*l, false, runs);
    std::printf("CJ \"FORMEE_ET_AUTO\" : classements seuls %.0f ms ; calcul complet avec challenges et trophée %.0f ms "
                "(objectif < 1 s), rapport %.2f ; challenges et trophée seuls %.0f ms pour %zu challenges et %zu "
                "associations au trophée\n",
                rangs.ms, complet.ms, complet.ms / rangs.ms, seuls.ms, seuls.challenges, seuls.associations);

    const int nArbre = 2000;
    // the two sizes in turn, so that both meet the same load
    TMesureArbre un, quatre;
    un.l = entreesChallenges(nArbre);
    quatre.l = entreesChallenges(4 * nArbre);
    for (int run = 0; run < 9; ++run) {
        mesureArbre(un);
        mesureArbre(quatre);
    }
    const auto exposant = [](double a, double b) { return std::log(b / a) / std::log(4.0); };
    std::printf("Challenges automatiques de 8 associations avec leur trace : %d inscriptions %.1f ms (%zu challenges), "
                "%d inscriptions %.1f ms (%zu challenges) : exposant %.2f (objectif <= 1,1) ; sans trace %.1f et %.1f "
                "ms, exposant %.2f ; clés triées brutes %.1f et %.1f ms, exposant %.2f\n",
                nArbre, un.ms, un.challenges, 4 * nArbre, quatre.ms, quatre.challenges, exposant(un.ms, quatre.ms),
                un.sansTrace, quatre.sansTrace, exposant(un.sansTrace, quatre.sansTrace), un.tri, quatre.tri,
                exposant(un.tri, quatre.tri));

    iAccessDB = nullptr;
    return 0;
}
