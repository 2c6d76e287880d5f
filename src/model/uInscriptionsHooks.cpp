/*
 * Answers the questions an entry list load asks for a kind that has no rules of its own, and finds
 * the object that answers for a given kind. The lookup comes first, and one shared neutral object
 * serves when it gives nothing. The methods that make a calculation return a callable that does
 * nothing or passes its input through, so the caller can invoke it without testing for an empty
 * function.
 */
#include "model/uInscriptionsHooks.h"

#include "model/uSportHooks.h"

int TInscriptionsSportHooks::tourCotation(eChampionnatSports, const QString &, const QString &, const QString &,
                                          const QString &, int, int) const
{
    return 0;
}

recInscriptionCotation TInscriptionsSportHooks::cotationSelonGroupes(const QString &, const QString &, const QString &,
                                                                     const QString &, const QString &, int) const
{
    return {};
}

recInscriptionCotation TInscriptionsSportHooks::cotationEpreuve(eChampionnatSports, const QString &, const QString &,
                                                                bool, const QString &, const QString &, int) const
{
    return {};
}

void TInscriptionsSportHooks::performancesFromText(const QString &, rInscription &) const {}

TPlacesCalculation TInscriptionsSportHooks::placesCalculation(const TInscriptions &) const
{
    return [](int, int, const QVector<TInscription *> &) {};
}

TEquipeBonification TInscriptionsSportHooks::equipeBonification(const TInscriptions &) const
{
    // The time comes back unchanged: 754 stays 754 whatever the team, competition or event.
    return [](int nTemps, int, int, int) { return nTemps; };
}

void TInscriptionsSportHooks::calculateEquipePlacesAndPoints(int, int, const QVector<TInscription *> &) const {}

QString TInscriptionsSportHooks::relaisCategorie(const TInscriptions &, int, int, int, int, int) const
{
    return {};
}

TRelaisChecker TInscriptionsSportHooks::relaisChecker(const TInscriptions &) const
{
    return [](int, int, const QString &, const QString &, int) {
        recRelaisCorrect r;
        // The status starts as false in recRelaisCorrect, so without this line the relays would be
        // marked incorrect.
        r.status = true;
        return r;
    };
}

QStringList TInscriptionsSportHooks::relaisConflits(const TInscriptions &) const
{
    return {};
}

const TInscriptionsSportHooks &inscriptionsSportHooks(eChampionnatSports kind)
{
    static const TInscriptionsSportHooks neutral;
    const auto *hooks = sportHooks().inscriptions.find(kind);
    // Both tests are needed: the kind may have no entry, or an entry that holds a null pointer.
    return hooks && *hooks ? **hooks : neutral;
}
