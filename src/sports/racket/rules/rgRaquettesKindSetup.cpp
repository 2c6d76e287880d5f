/*
 * Gives the set-up windows two callbacks for the racket kinds: a text with the player's level and
 * performance, and a performance row for the rounds' values.
 */
#include "sports/racket/rules/rgRaquettesKindSetup.h"

#include "core/uConstantes.h"
#include "model/uInscriptionRecord.h"
#include "model/uKindSetup.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"

namespace {

// "N.: level", then "P.:performance" when there is one; nothing without a level.
QString raquettesPerformances(const rInscription &r)
{
    // The level decides alone: without it a stored performance is not shown either.
    if (r.common.niveau.isEmpty())
        return {};
    QString s = QStringLiteral("N.: ") + r.common.niveau + QStringLiteral("\r\n");
    // A negative performance means none; 0 is a value and is printed.
    if (raquettesOf(r).performance >= 0)
        s += QStringLiteral("P.:") + QString::number(raquettesOf(r).performance);
    return s;
}

void raquettesValeursTours(const rInscription &r, QVector<TValeursTourLigne> &rows)
{
    // The row has a single number, so its two other places get EMPTY_INT_ID.
    valeursTourNombres(rows, QStringLiteral("Performance"), raquettesOf(r).performance, EMPTY_INT_ID, EMPTY_INT_ID);
}

} // namespace

void registerRaquettesKindSetup()
{
    TKindSetup setup;
    setup.participants.performances = raquettesPerformances;
    setup.participants.valeursTours = raquettesValeursTours;
    for (const eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe})
        registerKindSetup(kind, setup);
}
