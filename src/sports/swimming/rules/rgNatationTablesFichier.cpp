/*
 * Keeps one program-wide set of paths to the swimming points tables: it starts on the built-in
 * resources, can be changed through the returned reference and is put back by the reset.
 */
#include "sports/swimming/rules/rgNatationTablesFichier.h"

namespace {

TNatationTablesFichiers fichiersInternes()
{
    return {QStringLiteral(":/Natation/cotations_natation_criterium.txt"),
            QStringLiteral(":/Natation/cotations_natation_elite.txt"),
            QStringLiteral(":/Natation/cotations_natation_promotionnel.txt")};
}

} // namespace

TTablesTexte lireNatationTablesFichier(const QString &sFichier, const QStringList &champsConnus)
{
    return lireTablesFichier(sFichier, champsConnus, QStringLiteral("Tables de cotation de natation"));
}

TNatationTablesFichiers &natationTablesFichiers()
{
    static TNatationTablesFichiers fichiers = fichiersInternes();
    return fichiers;
}

void resetNatationTablesFichiers()
{
    natationTablesFichiers() = fichiersInternes();
}

int lireNatationTemps(const QStringList &pieces, int i)
{
    bool ok = false;
    // toInt wants the whole text to be an integer: "3150" gives 3150, "31.50" gives 0. Only the
    // upper end is tested, so i must not be negative.
    const int n = i < pieces.size() ? pieces.at(i).toInt(&ok) : 0;
    return ok ? n : 0;
}
