/*
 * Ranks the rope teams of a competition and event, and turns the ranking into press rows. Each
 * climber's performances become points and times, the two climbers are added up per team, and
 * every result gets a key that goes into a list; ranks are then read back from the lists. The
 * order of the passes matters: a list must hold the keys of all teams before a rank is asked of
 * it, and the overall points need the speed ranks. The press rows read the ranks stored on the
 * teams, so the calculation must run first.
 */
#include "sports/climbing/rules/rgEscaladeRangs.h"

#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "core/uZeroPadded.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QHash>

#include <algorithm>
#include <memory>

// ---- Points

namespace {

int pointsEssais(int nEssais, int nBase, int nMax)
{
    // Each attempt costs 5 points, and a count outside 1 to nMax, zero and negative included,
    // gives 0. The three limits used below are the last counts that still score: 35 - 5 * 6, 65 -
    // 5 * 12 and 105 - 5 * 20 all give 5.
    return nEssais >= 1 && nEssais <= nMax ? nBase - 5 * nEssais : 0;
}

} // namespace

int getEscaladeBlocSection1Points(int nEssais)
{
    return pointsEssais(nEssais, 35, 6);
}

int getEscaladeBlocSection2Points(int nEssais)
{
    return pointsEssais(nEssais, 65, 12);
}

int getEscaladeBlocTopPoints(int nEssais)
{
    return pointsEssais(nEssais, 105, 20);
}

recEscaladeBlocPoints getEscaladeBlocPoints(int nSection1, int nSection2, int nTop)
{
    recEscaladeBlocPoints p;
    p.section1 = getEscaladeBlocSection1Points(nSection1);
    p.section2 = getEscaladeBlocSection2Points(nSection2);
    p.top = getEscaladeBlocTopPoints(nTop);
    // The best of the three counts, not their sum: section 1 in 2 attempts (25), section 2 in 3
    // (50) and the top in 12 (45) give 50.
    p.best = std::max({p.section1, p.section2, p.top});
    return p;
}

int getEscaladeVitessePoints(int nRang)
{
    // The steps shrink as the rank grows: rank 1 gives 200, 5 gives 160, 6 gives 155, 10 gives
    // 135, 11 gives 133, 15 gives 125 and 16 gives 124. From rank 140 on the result is 0.
    if (nRang <= 0)
        return 0;
    if (nRang <= 5)
        return 210 - 10 * nRang;
    if (nRang <= 10)
        return 185 - 5 * nRang;
    if (nRang <= 15)
        return 155 - 2 * nRang;
    return std::max(0, 140 - nRang);
}

int escaladePointsBornes(qint64 nPoints)
{
    // The 64-bit parameter lets callers add ints before the bounds apply. A negative value, such
    // as a negative mark for an empty route, counts 0.
    return int(std::clamp<qint64>(nPoints, 0, ESCALADE_POINTS_MAX));
}

// ---- Keys

namespace {

} // namespace

namespace {

// The keys as numbers: the text is these 11 digits.
qint64 clePointsPriorite(int nPoints, int nPriorite)
{
    // Subtracting makes more points a smaller key, which ranks first. 250 points with priority 2
    // give 99999749002; without a priority the key ends in 999 and comes after the team that has
    // one. Eleven digits do not fit 32 bits, hence the cast before the product.
    return qint64(99999999 - nPoints) * 1000 + (nPriorite > 0 ? nPriorite : 999);
}

qint64 clePoints(int nPoints)
{
    return clePointsPriorite(nPoints, 0);
}

qint64 cleTemps(int nTemps)
{
    // A shorter time is better, so it is not subtracted: 1234 gives 1234999. The fixed ending
    // keeps the same layout as the points keys.
    return qint64(nTemps) * 1000 + 999;
}

} // namespace

QString escaladeKeyPoints(int nPoints)
{
    // The text twin of clePoints: 250 points give "99999749999". The padding makes text order
    // agree with number order.
    return zeroPadded(99999999 - nPoints, 8) + QStringLiteral("999");
}

QString escaladeKeyPointsPriorite(int nPoints, int nPriorite)
{
    // Must follow the same rule as clePointsPriorite, since the text is stored on the team while
    // the number decides the rank.
    return zeroPadded(99999999 - nPoints, 8) + (nPriorite > 0 ? zeroPadded(nPriorite, 3) : QStringLiteral("999"));
}

QString escaladeKeyTemps(int nTemps)
{
    return zeroPadded(nTemps, 8) + QStringLiteral("999");
}

TEscalageRangsIdentifiants::Liste &TEscalageRangsIdentifiants::blocN(int n)
{
    // n runs from 1 to 5 and is not checked. The result refers to the member itself, so adding a
    // key through it fills the list.
    Liste *all[] = {&cordee.bloc1, &cordee.bloc2, &cordee.bloc3, &cordee.bloc4, &cordee.bloc5};
    return *all[n - 1];
}

TEscalageRangsIdentifiants::Liste &TEscalageRangsIdentifiants::difficulteN(int n)
{
    Liste *all[] = {&cordee.difficulte1, &cordee.difficulte2, &cordee.difficulte3, &cordee.difficulte4,
                    &cordee.difficulte5};
    return *all[n - 1];
}

TEscalageRangsIdentifiants::Liste &TEscalageRangsIdentifiants::vitesseN(int n)
{
    // Any n other than 1 gives the second run.
    return n == 1 ? cordee.vitesse1 : cordee.vitesse2;
}

// ---- One climber's values

namespace {

// Times are weighted and summed in hundredths, then shown back as times.
int versTemps(int nCentiemes)
{
    // A value at or above the no-time mark is no duration, so it passes unconverted. This also
    // covers sums in which one or both parts are the mark.
    return nCentiemes >= ESCALADE_VITESSE_SANS_TEMPS ? nCentiemes : convertResultatMsToMsChrono(nCentiemes);
}

// nCentiemes * 0.9 to the nearest integer, halves to the even neighbour.
int coefficiente(int nCentiemes)
{
    // The coefficient counts in ten-thousandths, so integers are enough. At 0.9, 1235 leaves 1111
    // and a remainder of exactly 5000; 1111 is odd and becomes 1112, while 1225 leaves 1102, which
    // is even and stays.
    const qint64 scaled = qint64(nCentiemes) * ESCALADE_VITESSE_FILLE_COEFFICIENT;
    qint64 q = scaled / 10000;
    const qint64 r = scaled % 10000;
    if (r > 5000 || (r == 5000 && (q % 2) != 0))
        ++q;
    return int(q);
}

// The run's time in hundredths, the no-time mark when there is none.
int tempsCentiemes(int nPerformance, bool bCoefficient)
{
    if (nPerformance < 0)
        return ESCALADE_VITESSE_SANS_TEMPS;
    // The conversion comes before the coefficient, because the weighting works on a plain count of
    // hundredths.
    const int c = convertResultatMsChronoToMs(nPerformance);
    return bCoefficient ? coefficiente(c) : c;
}

} // namespace

int getEscaladeVitesseCoefficiente(int nPerformance)
{
    // A missing run gives 0 here, not the no-time mark that the ranking uses.
    if (nPerformance <= 0)
        return 0;
    return versTemps(coefficiente(convertResultatMsChronoToMs(nPerformance)));
}

int getEscaladeVitesseSomme(int nPerformance1, int nPerformance2)
{
    // A missing run adds 0, so the sum shows the other run alone. The ranking differs: there it
    // adds the no-time mark.
    const auto centiemes = [](int p) { return p > 0 ? convertResultatMsChronoToMs(p) : 0; };
    return convertResultatMsToMsChrono(centiemes(nPerformance1) + centiemes(nPerformance2));
}

namespace {

// What the team pass needs from one climber beyond the stored record. Times start at the no-time
// mark, so an empty slot weighs on the team's sums like a climber without a time. rangs points
// into the team's own record and owns nothing.
struct TValeursGrimpeur {
    recEscaladeIdentifiantRangs *rangs = nullptr;
    int temps[2] = {ESCALADE_VITESSE_SANS_TEMPS, ESCALADE_VITESSE_SANS_TEMPS}; // hundredths
    int best = ESCALADE_VITESSE_SANS_TEMPS;
};

void computeGrimpeur(const rInscription &r, bool bCoefficient, const recEscaladeComptes &comptes, TValeursGrimpeur &v)
{
    // A copy, because the lookups by index take a non-const record.
    recEscaladePerformances perf = escaladeOf(r);
    recEscaladeIdentifiantRangs &g = *v.rangs;
    qint64 blocs = 0, voies = 0;
    // only what the event runs: a boulder or route beyond its count stays stored, out of the points
    for (int i = 1; i <= comptes.blocs; ++i) {
        const recEscaladeBloc &b = *TRgEscaladePerformances::bloc(perf, i);
        g.blocs.p(i).points = escaladePointsBornes(getEscaladeBlocPoints(b.section1, b.section2, b.top).best);
        blocs += g.blocs.p(i).points;
    }
    for (int i = 1; i <= comptes.voies; ++i) {
        g.difficultes.p(i).points = escaladePointsBornes(TRgEscaladePerformances::voie(perf, i)->valeur);
        voies += g.difficultes.p(i).points;
    }
    // The total is added in 64 bits and bounded again, since several bounded values can pass the
    // ceiling together.
    g.blocs.points = escaladePointsBornes(blocs);
    g.difficultes.points = escaladePointsBornes(voies);
    v.temps[0] = tempsCentiemes(perf.vitesse_1.performance, bCoefficient);
    v.temps[1] = tempsCentiemes(perf.vitesse_2.performance, bCoefficient);
    // A real time below the mark wins over it, so one timed run is enough for a best time.
    v.best = std::min(v.temps[0], v.temps[1]);
    g.vitesse.p1.value = versTemps(v.temps[0]);
    g.vitesse.p2.value = versTemps(v.temps[1]);
    // vitesse.points holds the best time for now; the rank pass replaces it with the points for
    // the rank.
    g.vitesse.p3.value = g.vitesse.points = versTemps(v.best);
}

QString joinPoints(const recEscaladeIdentifiantRang &ligne)
{
    QStringList l;
    for (int i = 1; i <= 5; ++i)
        l << QString::number(ligne.p(i).points);
    return l.join(QStringLiteral(" - "));
}

} // namespace

// ---- The ranking

recEscaladeComptes escaladeComptes(const recEscaladeParametres &parametres)
{
    // A discipline the event does not hold counts 0 whatever its stored number. The clamp to 5
    // matches the number of slots in the record, which lets computeGrimpeur dereference the
    // lookups.
    return {parametres.type_epreuve.bloc ? std::clamp(parametres.nb_blocs, 0, 5) : 0,
            parametres.type_epreuve.difficulte ? std::clamp(parametres.nb_voies, 0, 5) : 0};
}

TEscaladeComptes escaladeComptesDe(TEpreuvesParametres &parametres)
{
    // The function returned holds a reference, so the parameters must outlive it.
    return [&parametres](int nCompetitionId, int nEpreuveId) {
        return escaladeComptes(escaladeParametresOf(parametres.getParametres(nCompetitionId, nEpreuveId)));
    };
}

recEscaladeComptes TEscaladeRangs::comptes(int nCompetitionId, int nEpreuveId)
{
    // Without a source of counts, the current championship's parameters are loaded at the first
    // call and kept. The shared pointer is captured by value, so they live as long as the function
    // that reads them.
    if (!FComptes) {
        auto parametres = std::make_shared<TEpreuvesParametres>();
        parametres->initialiseCurrentChampionnat();
        FComptes = [parametres](int c, int e) {
            return escaladeComptes(escaladeParametresOf(parametres->getParametres(c, e)));
        };
    }
    return FComptes(nCompetitionId, nEpreuveId);
}

void TEscaladeRangs::calculateForAllCompetitions(TEscaladeCordeesCompetitions &cordees,
                                                 const TInscriptions &inscriptions)
{
    iFeedbacks.clear();
    // The same pair can stand under several keys, and one calculation already gathers the teams of
    // all of them. The feedback is cleared once, above, because calculateForCompetitionEx just
    // appends.
    QList<QPair<int, int>> faites;
    for (const auto &[key, g] : cordees.competitions) {
        const QPair<int, int> paire(g->competition.id, g->epreuve.id);
        if (faites.contains(paire))
            continue;
        faites.append(paire);
        calculateForCompetitionEx(cordees, inscriptions, paire.first, paire.second);
    }
}

void TEscaladeRangs::calculateForCompetition(TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                                             int nCompetitionId, int nEpreuveId)
{
    iFeedbacks.clear();
    calculateForCompetitionEx(cordees, inscriptions, nCompetitionId, nEpreuveId);
}

void TEscaladeRangs::calculateForCompetitionEx(TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                                               int nCompetitionId, int nEpreuveId)
{
    TEscalageRangsIdentifiants ids;
    // cles and global below use the same index k as this vector, so its order must not change
    // between the passes. The pointers refer to teams that cordees owns.
    std::vector<TEscaladeCordee *> classees;
    QString sLibelle;
    // 1. the rope teams without state, once each over the days
    for (const auto &[key, g] : cordees.competitions) {
        if (g->competition.id != nCompetitionId || g->epreuve.id != nEpreuveId)
            continue;
        if (FTrace) {
            sLibelle = g->competition.libelle + QStringLiteral(" / ") + g->epreuve.libelle;
            iFeedbacks << QStringLiteral("Trie des cordées de la compétition : ") + sLibelle;
        }
        // A team with another state is neither reset nor ranked here, and its keys do not push the
        // others back.
        for (const auto &[nom, c] : g->cordees)
            if (c->etat == 0) {
                classees.push_back(c.get());
                if (FTrace)
                    iFeedbacks << QStringLiteral("  - ") + c->nom;
            }
    }
    // the climbers' entries of that pair, read once
    QHash<int, const rInscription *> entrees;
    // The first entry wins when an identifier comes twice. The hash holds pointers into
    // inscriptions and saves a scan of that list for each climber.
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId && !entrees.contains(r.identifiant))
            entrees.insert(r.identifiant, &r);
    }

    // 2. points and keys
    if (FTrace)
        iFeedbacks << QStringLiteral("Calcul des points des cordées de la compétition : ") + sLibelle;
    // each text key has its number, which the lists sort and search
    struct TCles {
        qint64 grimpeur[2][3] = {}; // boulder, speed, lead
        qint64 bloc[5] = {}, voie[5] = {}, vitesse[2] = {};
        qint64 blocs = 0, temps = 0, voies = 0;
    };
    std::vector<TCles> cles(classees.size());
    const recEscaladeComptes compte = comptes(nCompetitionId, nEpreuveId);
    for (std::size_t k = 0; k < classees.size(); ++k) {
        TEscaladeCordee *c = classees[k];
        TCles &cle = cles[k];
        // The coefficient needs both conditions, and it then applies to both climbers of the team.
        const bool bCoefficient = FNonMixte && c->isFeminine();
        TValeursGrimpeur v[2];
        v[0].rangs = &c->rangs.g1;
        v[1].rangs = &c->rangs.g2;
        const recEscaladeCordeeGrimpeur *g[2] = {&c->grimpeurs.g1, &c->grimpeurs.g2};
        for (int n = 0; n < 2; ++n) {
            *v[n].rangs = {};
            // The climber's record has just been reset, so when no entry is found its identifiant
            // stays empty. The rank pass uses that as the sign of an empty slot.
            const rInscription *r =
                TEscaladeCordee::isCorrectGrimpeur(*g[n]) ? entrees.value(g[n]->inscription.id) : nullptr;
            if (!r)
                continue; // an empty slot adds no key
            computeGrimpeur(*r, bCoefficient, compte, v[n]);
            recEscaladeIdentifiantRangs &l = *v[n].rangs;
            l.blocs.identifiant = escaladeKeyPoints(l.blocs.points);
            // The key takes the best time in hundredths, not the converted time just stored in
            // vitesse.points.
            l.vitesse.identifiant = escaladeKeyTemps(v[n].best);
            l.difficultes.identifiant = escaladeKeyPoints(l.difficultes.points);
            cle.grimpeur[n][0] = clePoints(l.blocs.points);
            cle.grimpeur[n][1] = cleTemps(v[n].best);
            cle.grimpeur[n][2] = clePoints(l.difficultes.points);
            ids.grimpeur.bloc.add(cle.grimpeur[n][0]);
            ids.grimpeur.vitesse.add(cle.grimpeur[n][1]);
            ids.grimpeur.difficulte.add(cle.grimpeur[n][2]);
        }
        recEscaladeIdentifiantRangs &g1 = c->rangs.g1;
        recEscaladeIdentifiantRangs &g2 = c->rangs.g2;
        // All five lines get keys even when the event runs fewer. Beyond the count both climbers
        // still hold the reset value, so the teams share one key there.
        for (int i = 1; i <= 5; ++i) {
            recEscaladeIdentifiantRang &b = *c->rangLigne(mcp_Bloc, i);
            b.points = escaladePointsBornes(qint64(g1.blocs.p(i).points) + g2.blocs.p(i).points);
            b.identifiant = escaladeKeyPoints(b.points);
            cle.bloc[i - 1] = clePoints(b.points);
            ids.blocN(i).add(cle.bloc[i - 1]);
            recEscaladeIdentifiantRang &d = *c->rangLigne(mcp_Voie, i);
            d.points = escaladePointsBornes(qint64(g1.difficultes.p(i).points) + g2.difficultes.p(i).points);
            d.identifiant = escaladeKeyPoints(d.points);
            cle.voie[i - 1] = clePoints(d.points);
            ids.difficulteN(i).add(cle.voie[i - 1]);
        }
        for (int t = 1; t <= 2; ++t) {
            recEscaladeIdentifiantRang &l = *c->rangLigne(mcp_Vitesse, t);
            // Both climbers on the same run. If either has no time the sum reaches the no-time
            // mark, and versTemps leaves it as it is.
            const int somme = v[0].temps[t - 1] + v[1].temps[t - 1];
            l.points = versTemps(somme);
            l.identifiant = escaladeKeyTemps(somme);
            cle.vitesse[t - 1] = cleTemps(somme);
            ids.vitesseN(t).add(cle.vitesse[t - 1]);
        }
        auto &cc = c->rangs.cordee;
        const int blocs = escaladePointsBornes(qint64(g1.blocs.points) + g2.blocs.points);
        const int voies = escaladePointsBornes(qint64(g1.difficultes.points) + g2.difficultes.points);
        cc.blocs.identifiant = escaladeKeyPoints(blocs);
        cle.blocs = clePoints(blocs);
        ids.cordee.bloc.add(cle.blocs);
        // The team's time adds each climber's own best, which may come from different runs: 800 on
        // run 1 and 950 on run 2 give 1750.
        cc.vitesse.identifiant = escaladeKeyTemps(v[0].best + v[1].best);
        cle.temps = cleTemps(v[0].best + v[1].best);
        ids.cordee.vitesse.add(cle.temps);
        // The tie-break priority applies to lead alone. It is read from the team, where a lower
        // positive number ranks ahead at equal points.
        const int nPriorite = c->rangs.exaequo_priorite.difficulte;
        cc.voies.identifiant = escaladeKeyPointsPriorite(voies, nPriorite);
        cle.voies = clePointsPriorite(voies, nPriorite);
        ids.cordee.difficulte.add(cle.voies);
    }

    // 3. ranks and speed points
    if (FTrace)
        iFeedbacks << QStringLiteral("  Recherche des rangs et point de la vitesse");
    std::vector<qint64> global(classees.size());
    // A separate loop, because a rank depends on the keys of the whole field. Equal keys get the
    // same rank, as the key is all that the list is asked about.
    for (std::size_t k = 0; k < classees.size(); ++k) {
        TEscaladeCordee *c = classees[k];
        const TCles &cle = cles[k];
        recEscaladeIdentifiantRangs *grimpeurs[2] = {&c->rangs.g1, &c->rangs.g2};
        for (int n = 0; n < 2; ++n) {
            recEscaladeIdentifiantRangs *l = grimpeurs[n];
            if (l->blocs.identifiant.isEmpty())
                continue; // no climber in that slot
            l->blocs.rang = ids.grimpeur.bloc.rang(cle.grimpeur[n][0]);
            l->vitesse.rang = ids.grimpeur.vitesse.rang(cle.grimpeur[n][1]);
            l->difficultes.rang = ids.grimpeur.difficulte.rang(cle.grimpeur[n][2]);
            // Replaces the best time that computeGrimpeur left in points; the times stay readable
            // in p1, p2 and p3.
            l->vitesse.points = getEscaladeVitessePoints(l->vitesse.rang);
        }
        const recEscaladeIdentifiantRangs &g1 = c->rangs.g1;
        const recEscaladeIdentifiantRangs &g2 = c->rangs.g2;
        auto &cc = c->rangs.cordee;
        cc.blocs.rang = ids.cordee.bloc.rang(cle.blocs);
        cc.blocs.points = escaladePointsBornes(qint64(g1.blocs.points) + g2.blocs.points);
        cc.vitesse.rang = ids.cordee.vitesse.rang(cle.temps);
        // The team's speed points come from the climbers' individual ranks, while its speed rank
        // comes from the summed times: climbers ranked 2 and 7 bring 190 + 150 = 340.
        cc.vitesse.points = escaladePointsBornes(qint64(g1.vitesse.points) + g2.vitesse.points);
        cc.voies.rang = ids.cordee.difficulte.rang(cle.voies);
        cc.voies.points = escaladePointsBornes(qint64(g1.difficultes.points) + g2.difficultes.points);
        for (int i = 1; i <= 5; ++i) {
            c->rangLigne(mcp_Bloc, i)->rang = ids.blocN(i).rang(cle.bloc[i - 1]);
            c->rangLigne(mcp_Voie, i)->rang = ids.difficulteN(i).rang(cle.voie[i - 1]);
        }
        for (int t = 1; t <= 2; ++t)
            c->rangLigne(mcp_Vitesse, t)->rang = ids.vitesseN(t).rang(cle.vitesse[t - 1]);
        // The first operand is 64-bit, which carries the whole sum to 64 bits before it is
        // bounded.
        c->rangs.points = escaladePointsBornes(qint64(cc.blocs.points) + cc.vitesse.points + cc.voies.points);
        c->rangs.identifiant = escaladeKeyPoints(c->rangs.points);
        global[k] = clePoints(c->rangs.points);
        // The overall key can be added no earlier, since it contains the speed points. Its rank
        // waits for one more loop, when the list is complete.
        ids.global.add(global[k]);
    }

    // 4. overall ranks
    if (FTrace)
        iFeedbacks << QStringLiteral("  ");
    for (std::size_t k = 0; k < classees.size(); ++k)
        classees[k]->rangs.rang = ids.global.rang(global[k]);
    if (FTrace)
        trace(classees);
}

void TEscaladeRangs::trace(const std::vector<TEscaladeCordee *> &classees)
{
    // Sorts a copy of the pointers and leaves the caller's order alone. The stable sort keeps tied
    // teams in the order they were gathered.
    std::vector<TEscaladeCordee *> ordre = classees;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const TEscaladeCordee *a, const TEscaladeCordee *b) { return a->rangs.rang < b->rangs.rang; });
    const auto grimpeur = [this](const QString &sG, const recEscaladeIdentifiantRangs &l) {
        iFeedbacks << QStringLiteral("        * %1 - Difficulte : %2, %3 pts => %4")
                          .arg(sG)
                          .arg(l.difficultes.rang)
                          .arg(l.difficultes.points)
                          .arg(joinPoints(l.difficultes));
        // The last three numbers are run 1, run 2 and the better of the two, as converted times.
        iFeedbacks << QStringLiteral("        * %1 - Vitesse    : %2, %3 pts => %4 / %5 : %6")
                          .arg(sG)
                          .arg(l.vitesse.rang)
                          .arg(l.vitesse.points)
                          .arg(l.vitesse.p1.value)
                          .arg(l.vitesse.p2.value)
                          .arg(l.vitesse.p3.value);
        iFeedbacks << QStringLiteral("        * %1 - Bloc       : %2, %3 pts => %4")
                          .arg(sG)
                          .arg(l.blocs.rang)
                          .arg(l.blocs.points)
                          .arg(joinPoints(l.blocs));
    };
    for (const TEscaladeCordee *c : ordre) {
        const auto &cc = c->rangs.cordee;
        const auto nomGrimpeur = [](const recEscaladeCordeeGrimpeur &g) { return g.nom + QLatin1Char(' ') + g.prenom; };
        // Index 0 gathers the lead points and index 1 the boulder points, over all five lines
        // whatever the event runs.
        QStringList points5[2];
        for (int i = 1; i <= 5; ++i) {
            points5[0] << QString::number(c->getRang(mcp_Voie, i).points);
            points5[1] << QString::number(c->getRang(mcp_Bloc, i).points);
        }
        iFeedbacks << QStringLiteral("  ") << QStringLiteral("  - Cordée : ") + c->nom
                   << QStringLiteral("  - G1 : ") + nomGrimpeur(c->grimpeurs.g1)
                   << QStringLiteral("  - G2 : ") + nomGrimpeur(c->grimpeurs.g2);
        iFeedbacks
            << QStringLiteral("      * Rang global     : %1, points : %2").arg(c->rangs.rang).arg(c->rangs.points);
        iFeedbacks << QStringLiteral("      * Rang Difficulte : %1, points : %2 => %3")
                          .arg(cc.voies.rang)
                          .arg(cc.voies.points)
                          .arg(points5[0].join(QStringLiteral(" - ")));
        iFeedbacks << QStringLiteral("      * Rang Vitesse    : %1, points : %2 => G1:%3 + G2:%4")
                          .arg(cc.vitesse.rang)
                          .arg(cc.vitesse.points)
                          .arg(c->rangs.g1.vitesse.points)
                          .arg(c->rangs.g2.vitesse.points);
        iFeedbacks << QStringLiteral("      * identifiant Vitesse    : ") + cc.vitesse.identifiant;
        iFeedbacks << QStringLiteral("      * Rang Bloc       : %1, points : %2 => %3")
                          .arg(cc.blocs.rang)
                          .arg(cc.blocs.points)
                          .arg(points5[1].join(QStringLiteral(" - ")));
        iFeedbacks << QStringLiteral("      - grimpeur 1 : ");
        grimpeur(QStringLiteral("G1"), c->rangs.g1);
        iFeedbacks << QStringLiteral("      - grimpeur 2 : ");
        grimpeur(QStringLiteral("G2"), c->rangs.g2);
    }
}

// ---- Press rows

void TEscaladeRangs::preparePrintPresse(const TEscaladeCordeesCompetitions &cordees, TEpreuvesParametres &parametres,
                                        TPresse &presse) const
{
    for (const auto &[key, g] : cordees.competitions) {
        const recEscaladeTypeEpreuve types =
            escaladeParametresOf(parametres.getParametres(g->competition.id, g->epreuve.id)).type_epreuve;
        for (const auto &[nom, c] : g->cordees) {
            // The cut uses the overall rank, even where place below shows a discipline's rank. A
            // rank under 1 means the team was not ranked.
            if (c->rangs.rang < 1 || c->rangs.rang > presse.config.max_equipe)
                continue;
            const auto &cc = c->rangs.cordee;
            auto item = std::make_unique<TPresseItem>();
            item->nom = c->nom;
            // what decides the order: the combined total and the ranks it adds up, a discipline's points
            if (escalade_IsCombine(types)) {
                // The combined case is tested first, because the branches after it look at one
                // flag each and would stop at the first one set.
                item->place = c->rangs.rang;
                item->performance_formatee = QStringLiteral("%1 pts (diff. %2, bloc %3, vitesse %4)")
                                                 .arg(c->rangs.points)
                                                 .arg(cc.voies.rang)
                                                 .arg(cc.blocs.rang)
                                                 .arg(cc.vitesse.rang);
            } else if (types.vitesse)
                item->place = cc.vitesse.rang;
            else if (types.bloc) {
                item->place = cc.blocs.rang;
                item->performance_formatee = QStringLiteral("%1 pts").arg(cc.blocs.points);
            } else {
                item->place = cc.voies.rang;
                item->performance_formatee = QStringLiteral("%1 pts").arg(cc.voies.points);
            }
            // School and town come from the first climber alone, whereas membres names both.
            item->nom_as = c->grimpeurs.g1.etablissement.nom;
            item->ville = c->grimpeurs.g1.etablissement.ville;
            item->inscription.competition.id = g->competition.id;
            item->inscription.competition.libelle = g->competition.libelle;
            item->inscription.epreuve.id = g->epreuve.id;
            item->inscription.epreuve.libelle =
                g->epreuve.libelle + QStringLiteral(" - ") + getEscaladeTypeToStr(types);
            QStringList membres;
            // An empty slot is left out, so a lone climber gives one name without a dash.
            for (const recEscaladeCordeeGrimpeur *gr : {&c->grimpeurs.g1, &c->grimpeurs.g2})
                if (TEscaladeCordee::isCorrectGrimpeur(*gr))
                    membres << gr->nom + QLatin1Char(' ') + gr->prenom;
            item->membres = membres.join(QStringLiteral(" - "));
            presse.list.equipe.push_back(std::move(item));
        }
    }
}
