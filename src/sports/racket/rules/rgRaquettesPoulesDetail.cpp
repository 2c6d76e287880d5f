/*
 * Counts, pool by pool, how many participants share an association, a department or a territory,
 * then writes the counts as text lines. Each participant enters through one add call, which finds
 * or creates its pool and raises up to three counters there. Writing only reads the counters, so
 * it belongs after the last add and can be repeated.
 */
#include "sports/racket/rules/rgRaquettesPoulesDetail.h"

namespace {

using TDataListe = std::vector<std::unique_ptr<TRaquettesPoulesDetails_Poule_Data>>;

// A linear search keeps one item per key, in order of first appearance. The first label stays: a
// later one under the same key is ignored.
void compter(TDataListe &liste, const QString &sSigle, const QString &sLibelle)
{
    // An empty key is not counted, so the three totals of a pool can differ.
    if (sSigle.isEmpty())
        return;
    for (const auto &d : liste)
        if (d->sigle == sSigle) {
            d->add();
            return;
        }
    auto d = std::make_unique<TRaquettesPoulesDetails_Poule_Data>();
    d->sigle = sSigle;
    d->libelle = sLibelle;
    d->add();
    liste.push_back(std::move(d));
}

void ecrire(QStringList &sl, const QString &sTitre, const TDataListe &liste)
{
    if (liste.empty())
        return;
    sl << sTitre;
    for (const auto &d : liste)
        d->fillFeedbacks(sl);
}

} // namespace

void TRaquettesPoulesDetails_Poule_Data::fillFeedbacks(QStringList &sl) const
{
    // the width is a minimum: a count of 1000 stays whole
    sl << QStringLiteral("     ") + QStringLiteral("%1").arg(nombre, 3) + QStringLiteral(" x ") + sigle +
              QStringLiteral(" - ") + libelle;
}

void TRaquettesPoulesDetails_Poule::add(const QString &sAssociationSigle, const QString &sAssociationLib,
                                        const QString &sTerritoireSigle, const QString &sTerritoireLib)
{
    compter(associations, sAssociationSigle, sAssociationLib);
    // the department is the start of the association's code, past its "[as]" marker
    QString sDepartement = sAssociationSigle;
    // From "[as]75012" the marker goes, "75012" remains and its first two characters give "75". An
    // empty code yields an empty department, which compter skips.
    const qsizetype marque = sDepartement.indexOf(QStringLiteral("[as]"));
    if (marque >= 0)
        sDepartement.remove(marque, 4);
    sDepartement = sDepartement.left(2);
    compter(departements, sDepartement, QStringLiteral("Département n°") + sDepartement);
    compter(territoires, sTerritoireSigle, sTerritoireLib);
}

void TRaquettesPoulesDetails_Poule::fillFeedbacks(QStringList &sl) const
{
    sl << QStringLiteral("  ") << QStringLiteral("  Poule n°%1").arg(numero);
    ecrire(sl, QStringLiteral("    Associations"), associations);
    ecrire(sl, QStringLiteral("    Départements"), departements);
    ecrire(sl, QStringLiteral("    Territoires"), territoires);
}

void TRaquettesPoulesDetails::add(int nPoule, const QString &sAssociationSigle, const QString &sAssociationLib,
                                  const QString &sTerritoireSigle, const QString &sTerritoireLib)
{
    TRaquettesPoulesDetails_Poule *poule = nullptr;
    for (const auto &p : poules)
        if (p->numero == nPoule) {
            poule = p.get();
            break;
        }
    if (!poule) {
        poules.push_back(std::make_unique<TRaquettesPoulesDetails_Poule>());
        // The list owns the pool; this pointer survives the list growing, since only the
        // unique_ptr moves.
        poule = poules.back().get();
        poule->numero = nPoule;
    }
    poule->add(sAssociationSigle, sAssociationLib, sTerritoireSigle, sTerritoireLib);
}

void TRaquettesPoulesDetails::fillFeedbacks(QStringList &sl) const
{
    for (const auto &p : poules)
        p->fillFeedbacks(sl);
}
