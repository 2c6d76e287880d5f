/*
 * Keeps the parameters of heats as a tree of nodes owned by their parent's vector, and mirrors
 * each change to the database. The get functions of every level share one pattern: search the
 * siblings with findFirst, otherwise append a node carrying the key asked for, so calls can be
 * chained without null checks. initialise fills the tree from stored rows and records in request
 * the structure and championship that later writes and deletions use; it must therefore run before
 * insertOrUpdate or remove.
 */
#include "rules/uTourSerieParametres.h"

#include "core/aToursSeriesParametres.h"
#include "model/uChampionnats.h"

namespace {

// The first node that isSame(args...); none when absent.
template <class T, class... A> T *findFirst(std::vector<std::unique_ptr<T>> &nodes, A... args)
{
    // Works for any node type whose isSame accepts the arguments given: one number for a round or
    // a heat, a text for a key, three numbers for a competition.
    for (const auto &n : nodes)
        if (n->isSame(args...))
            return n.get();
    return nullptr;
}

} // namespace

TTourSerieParametresCompetitionTourSerieValue *
TTourSerieParametresCompetitionTourSerie::getKeyValue(const QString &sKey)
{
    if (auto *v = findFirst(values, sKey))
        return v;
    auto v = std::make_unique<TTourSerieParametresCompetitionTourSerieValue>();
    v->key = sKey;
    values.push_back(std::move(v));
    // The vector keeps ownership. The pointer survives later insertions, since growing the vector
    // moves the unique_ptrs and not the nodes, but it dies when remove erases this key.
    return values.back().get();
}

void TTourSerieParametresCompetitionTourSerie::remove(const QString &sKey)
{
    // Creates the key when it is absent, so the loop below finds a node to erase in either case.
    getKeyValue(sKey);
    for (auto it = values.begin(); it != values.end(); ++it)
        if ((*it)->isSame(sKey)) {
            // Erasing invalidates the iterator, hence the immediate return. One erasure is enough
            // because getKeyValue never adds a key that is already there.
            values.erase(it);
            return;
        }
}

TTourSerieParametresCompetitionTourSerie *TTourSerieParametresCompetitionTour::getSerie(int nSerie)
{
    if (auto *s = findFirst(series, nSerie))
        return s;
    auto s = std::make_unique<TTourSerieParametresCompetitionTourSerie>();
    s->serie = nSerie;
    series.push_back(std::move(s));
    return series.back().get();
}

QString TTourSerieParametresCompetitionTour::getSerieKeyValue(int nSerie, const QString &sKey)
{
    return getSerie(nSerie)->getKeyValue(sKey)->value;
}

TTourSerieParametresCompetitionTour *TTourSerieParametresCompetition::getTour(int nTour)
{
    if (auto *t = findFirst(tours, nTour))
        return t;
    auto t = std::make_unique<TTourSerieParametresCompetitionTour>();
    t->tour = nTour;
    tours.push_back(std::move(t));
    return tours.back().get();
}

void TTourSerieParametres::initialiseCurrentChampionnat()
{
    initialise(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
}

void TTourSerieParametres::initialise(const QString &sStructureNumec, int nChampionnatId)
{
    // Replaced at each call while the nodes already loaded stay: after a second call with another
    // championship, the tree mixes both and writes go to the second.
    request.structure_numec = sStructureNumec;
    request.championnat_id = nChampionnatId;
    // Rows need no particular order, as each one creates the levels it lacks. If two rows share
    // the whole path and the key, the later value wins.
    for (const recTourSerieParametreRow &r : getToursSeriesParametresRows(sStructureNumec, nChampionnatId))
        getCompetition(r.competition_id, r.epreuve_id, r.journee_numero)
            ->getTour(r.tour)
            ->getSerie(r.serie)
            ->initialise(r.cle, r.valeur);
}

TTourSerieParametresCompetition *TTourSerieParametres::getCompetition(int nCompetitionId, int nEpreuveId,
                                                                      int nJourneeNumero)
{
    if (auto *c = findFirst(competitions, nCompetitionId, nEpreuveId, nJourneeNumero))
        return c;
    auto c = std::make_unique<TTourSerieParametresCompetition>();
    c->competition_id = nCompetitionId;
    c->epreuve_id = nEpreuveId;
    c->journee_numero = nJourneeNumero;
    competitions.push_back(std::move(c));
    return competitions.back().get();
}

const std::vector<std::unique_ptr<TTourSerieParametresCompetitionTourSerie>> &
TTourSerieParametres::getKeysValues(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour)
{
    // This is the live vector of the round, not a copy. Asking for an absent heat of the same
    // round while looping over it appends a node and can invalidate the loop's iterators.
    return getCompetition(nCompetitionId, nEpreuveId, nJourneeNumero)->getTour(nTour)->series;
}

QString TTourSerieParametres::getValue(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                                       const QString &sKey)
{
    return getCompetition(nCompetitionId, nEpreuveId, nJourneeNumero)->getTour(nTour)->getSerieKeyValue(nSerie, sKey);
}

void TTourSerieParametres::insertOrUpdate(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                                          const QString &sKey, const QString &sValue)
{
    // the store first: a refused write leaves the tree as the table is
    insertOrUpdateSql(request.structure_numec, request.championnat_id, nCompetitionId, nEpreuveId, nJourneeNumero,
                      nTour, nSerie, sKey, sValue);
    // Reached only if the write above did not throw. An existing key has its value replaced, a new
    // one gets its missing levels created.
    getCompetition(nCompetitionId, nEpreuveId, nJourneeNumero)
        ->getTour(nTour)
        ->getSerie(nSerie)
        ->initialise(sKey, sValue);
}

void TTourSerieParametres::remove(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                                  const QString &sKey)
{
    // the championship the tree was loaded for, whichever is current; the store first
    deleteTourSerieParametre(request.structure_numec, request.championnat_id, nCompetitionId, nEpreuveId,
                             nJourneeNumero, nTour, nSerie, sKey);
    // Only the key's node goes; its heat, round and competition nodes remain, even when left
    // empty.
    getCompetition(nCompetitionId, nEpreuveId, nJourneeNumero)->getTour(nTour)->getSerie(nSerie)->remove(sKey);
}

void TTourSerieParametres::insertOrUpdateSql(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                             int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                                             const QString &sKey, const QString &sValue)
{
    // Uses its arguments alone and not request, so a caller can store a value without loading a
    // tree, but a tree already loaded does not see it.
    insertOrUpdateTourSerieParametre(sStructureNumec, nChampionnatId, nCompetitionId, nEpreuveId, nJourneeNumero, nTour,
                                     nSerie, sKey, sValue);
}
