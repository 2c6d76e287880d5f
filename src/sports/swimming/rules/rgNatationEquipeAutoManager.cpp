/*
 * Keeps a table of manager factories, one per championship kind, and builds a new manager from it
 * on request, with the neutral one as fallback.
 */
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"

#include <QHash>

#include <stdexcept>

namespace {

QHash<int, TManagerNatationEquipeAutoFactory> &factories()
{
    // Created on first use, so a registration made during static initialisation already finds the
    // table.
    static QHash<int, TManagerNatationEquipeAutoFactory> f;
    return f;
}

} // namespace

TNatationCheckEquipe &TManagerNatationEquipeAutoNeutre::equipe(int, int) const
{
    throw std::out_of_range("TManagerNatationEquipeAutoNeutre : aucune équipe");
}

void registerManagerNatationEquipeAuto(eChampionnatSports kind, TManagerNatationEquipeAutoFactory factory)
{
    if (factory)
        factories().insert(int(kind), std::move(factory));
    else
        factories().remove(int(kind));
}

std::unique_ptr<TManagerNatationEquipeAutoBase> createManagerNatationEquipeAuto(eChampionnatSports kind)
{
    const auto found = factories().constFind(int(kind));
    // A factory that returns null also ends in the neutral manager, so callers always get an
    // object.
    if (found != factories().constEnd() && *found)
        if (auto manager = (*found)())
            return manager;
    return std::make_unique<TManagerNatationEquipeAutoNeutre>();
}
