/*
 * Files the marks of a team's members by event and totals them, with the points of runs, jumps and
 * throws in separate sorted lists. isCorrect decides whether an inscription is usable,
 * setPerformance stores it in its member or, for a relay, in the team's pRelai, and setTotaux
 * rebuilds the counts and lists from the members. The getBest methods only read those lists, so
 * they need setTotaux to have run after the last setPerformance.
 */
#include "sports/athletics/rules/rgAthlePleinAirCheckCotations.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"

#include <QSet>

namespace {

enum eFamille { ef_Vitesse, ef_Haies, ef_Distance, ef_Saut, ef_Lancer };

// Tests ranges of the enumeration, so the events of a family must keep neighbouring values.
// Whatever falls outside the four ranges is ef_Vitesse.
eFamille familleOf(enumAthlePleinAirEpreuve e)
{
    if (e >= apae_longueur && e <= apae_perche)
        return ef_Saut;
    if (e >= apae_poids && e <= apae_marteau)
        return ef_Lancer;
    if (e >= apae_50mh && e <= apae_400mh)
        return ef_Haies;
    if (e >= apae_800m && e <= apae_3000m)
        return ef_Distance;
    return ef_Vitesse;
}

bool isRelais(enumAthlePleinAirEpreuve e)
{
    return e == apae_relai || e == apae_relai_mixte;
}

// The lists are sorted by this text, and best relies on its order matching the numeric order of
// the points.
QString cle(int nPoints)
{
    return leadPrefixeIntChar(nPoints, 10);
}

// The highest points sit last: 12, 25, 30 gives 30 as first and 25 as second. With fewer entries,
// the missing places keep the record's defaults.
recRgAthlePleinAirCheckCotationsBestPerformances best(const TSortedStringList<int> &list)
{
    recRgAthlePleinAirCheckCotationsBestPerformances b;
    const int n = list.count();
    if (n > 0)
        b.first.points = list.object(n - 1);
    if (n > 1)
        b.second.points = list.object(n - 2);
    return b;
}

// Replaces the result and the attempt's name together, so tentative tells which attempt the stored
// time comes from.
void takeIfBetter(recCheckCotationsRelais &relai, int nPerformance, int nPoints, int nEtat, const char *tentative)
{
    if (!isBestPerformanceChrono(nPerformance, relai.data.value))
        return;
    relai.data = {nPerformance, nPoints, nEtat};
    relai.tentative = QString::fromUtf8(tentative);
}

} // namespace

// ---------------------------------------------------------------- a member

TRgAthlePleinAirCheckCotationsMembre::TRgAthlePleinAirCheckCotationsMembre()
{
    // EMPTY_INT_ID stands in each event slot until setPerformance fills it.
    for (recCheckCotationsPerformance &p : performances)
        p = {EMPTY_INT_ID, 0, 0};
}

// A relay result goes to the team and leaves the member's own performances and counters untouched.
// The inscription must have passed isCorrect, since getEpreuve can throw and nothing here catches
// it.
void TRgAthlePleinAirCheckCotationsMembre::setPerformance(TRgBaseCheckCotationsEquipe &equipe,
                                                          const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    const recInscriptionTourValues &serie = r.tours.serie;
    // the labels classify: isCorrect tried them
    const enumAthlePleinAirEpreuve e = TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle);
    if (isRelais(e)) {
        recCheckCotationsRelais &relai = static_cast<TRgAthlePleinAirCheckCotationsEquipe &>(equipe).pRelai;
        // Starts again from this inscription's first attempt, replacing what an earlier relay
        // member stored; the other attempts then compete with it.
        relai.data = {serie.performance, serie.points, serie.etat};
        relai.tentative = QStringLiteral("P1");
        takeIfBetter(relai, serie.performance_2, serie.points_2, serie.etat_2, "P2");
        // kept as the rules have it: with a semi-final the final is not looked at
        if (r.tours.demi.performance > 0)
            takeIfBetter(relai, r.tours.demi.performance, r.tours.demi.points, r.tours.demi.etat, "½F");
        else
            takeIfBetter(relai, r.tours.finale.performance, r.tours.finale.points, r.tours.finale.etat, "F");
        // Keeps the address alone, so the inscription must still exist when countRelais reads it.
        relai.membres.append(&inscription);
        return;
    }
    // A state without a mark goes on, so an abandon is still counted as a performance.
    if (serie.performance <= 0 && serie.etat == 0)
        return;
    performances[e] = {serie.performance, serie.points, serie.etat};
    ++nombre_de_performance;
    switch (familleOf(e)) {
    case ef_Saut:
        ++nombre.sauts;
        break;
    case ef_Lancer:
        ++nombre.lancers;
        break;
    // Sprints, hurdles and distance events count together as runs here; setTotaux separates them.
    default:
        ++nombre.courses;
        break;
    }
}

// ---------------------------------------------------------------- a team

std::unique_ptr<TRgBaseCheckCotationsMembre> TRgAthlePleinAirCheckCotationsEquipe::createNewMembre()
{
    // setTotaux casts the members to this type without a check.
    return std::make_unique<TRgAthlePleinAirCheckCotationsMembre>();
}

void TRgAthlePleinAirCheckCotationsEquipe::setTotaux()
{
    // Counts and lists start empty, so a repeated call does not add the same members twice.
    nombre = {};
    auto &mp = meilleures_performances;
    mp.course.clear();
    mp.saut.clear();
    mp.lancer.clear();
    for (const auto &base : membres) {
        const auto &m = static_cast<const TRgAthlePleinAirCheckCotationsMembre &>(*base);
        // Events numbered above apae_marteau would be left out of the totals.
        for (int i = 0; i <= apae_marteau; ++i) {
            const recCheckCotationsPerformance &p = m.performances[i];
            // A state counts even without a mark, so a disqualification shows in the event totals.
            const int n = (p.value > 0 ? 1 : 0) + (p.etat != 0 ? 1 : 0);
            const auto e = enumAthlePleinAirEpreuve(i);
            switch (e) {
            case apae_hauteur:
                nombre.sauts.hauteur += n;
                break;
            case apae_perche:
                nombre.sauts.perche += n;
                break;
            case apae_longueur:
                nombre.sauts.longeur += n;
                break;
            case apae_triplesaut:
                nombre.sauts.triple_saut += n;
                break;
            case apae_javelot:
                nombre.lancers.javelot += n;
                break;
            case apae_disque:
                nombre.lancers.disque += n;
                break;
            case apae_poids:
                nombre.lancers.poids += n;
                break;
            case apae_marteau:
                nombre.lancers.marteau += n;
                break;
            default:
                (familleOf(e) == ef_Haies      ? nombre.haies
                 : familleOf(e) == ef_Distance ? nombre.distance
                                               : nombre.courses) += n;
                break;
            }
            // An event without points is counted above but stays out of the lists that best reads.
            if (p.points <= 0)
                continue;
            const eFamille f = familleOf(e);
            (f == ef_Saut ? mp.saut : f == ef_Lancer ? mp.lancer : mp.course).add(cle(p.points), p.points);
        }
    }
    // Comes last because it reads the three finished lists.
    fillSetCotationsSupplementaires();
}

// Gathers what remains after the two best of each list: runs of 10, 20, 30 and 40 points leave 10
// and 20, and a list of two or fewer leaves nothing.
void TRgAthlePleinAirCheckCotationsEquipe::fillSetCotationsSupplementaires()
{
    auto &mp = meilleures_performances;
    mp.cotations_supplementaires.clear();
    for (const TSortedStringList<int> *list : {&mp.course, &mp.saut, &mp.lancer})
        for (int i = 0; i < list->count() - 2; ++i)
            mp.cotations_supplementaires.add(list->at(i), list->object(i));
    // Pads with zeros up to nine entries; a longer list is not cut. The loop ends only if the list
    // keeps equal keys as separate entries.
    while (mp.cotations_supplementaires.count() < 9)
        mp.cotations_supplementaires.add(cle(0), 0);
}

recRgAthlePleinAirCheckCotationsBestPerformances TRgAthlePleinAirCheckCotationsEquipe::getBestCourse() const
{
    return best(meilleures_performances.course);
}

recRgAthlePleinAirCheckCotationsBestPerformances TRgAthlePleinAirCheckCotationsEquipe::getBestSaut() const
{
    return best(meilleures_performances.saut);
}

recRgAthlePleinAirCheckCotationsBestPerformances TRgAthlePleinAirCheckCotationsEquipe::getBestLancer() const
{
    return best(meilleures_performances.lancer);
}

// Members of one relay share its id, so four runners with relay id 7 count as one relay.
int TRgAthlePleinAirCheckCotationsEquipe::countRelais() const
{
    QSet<int> ids;
    for (const TInscription *i : pRelai.membres)
        ids.insert(i->data.relais.id);
    return int(ids.size());
}

// ---------------------------------------------------------------- the teams

bool TRgAthlePleinAirCheckCotations::isCorrect(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    const int etat = r.tours.serie.etat;
    // These four states admit an inscription that has no mark.
    const bool etatCompte = etat == PARTICIPANT_ETAT_ABANDON || etat == PARTICIPANT_ETAT_DISQUALIFIE ||
                            etat == PARTICIPANT_ETAT_NON_PARTANT || etat == PARTICIPANT_ETAT_NON_CLASSE;
    if (r.tours.serie.performance <= 0 && !etatCompte)
        return false;
    if (!TAthlePleinAirCheckEquipes::isChallengePourEquipe(r.sous_championnat.id, r.sous_championnat.nom) ||
        TAthlePleinAirCheckEquipes::isInscriptionRelaisMedley(inscription))
        return false;
    // Called only to see whether the labels are known: a failure is recorded once in erreurs,
    // however many inscriptions repeat it, and the inscription is refused.
    try {
        TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle);
    } catch (const std::exception &e) {
        const QString line = QString::fromUtf8(e.what());
        if (!erreurs.contains(line))
            erreurs << line;
        return false;
    }
    return true;
}

std::unique_ptr<TRgBaseCheckCotationsEquipe> TRgAthlePleinAirCheckCotations::createNewEquipe()
{
    // setPerformance casts the team to this type without a check when it stores a relay.
    return std::make_unique<TRgAthlePleinAirCheckCotationsEquipe>();
}
