/*
 * Supplies the neutral answers of the rules interface and the lookup that picks the rules of a
 * kind. Callers go through sportRules, which falls back on one shared neutral object, so a kind's
 * own object overrides just the answers that differ.
 */
#include "model/uSportRules.h"

#include "model/uInscriptionRecord.h"
#include "model/uSportHooks.h"

bool ISportRules::perfsFilled(TInscriptions &, int, int, recCompletelyPerformanceFilled &, QStringList &) const
{
    return false;
}

int ISportRules::pointsApresEtat(int, int nPoints) const
{
    return nPoints;
}

std::optional<bool> ISportRules::programmeIsCorrectInscription(const rInscription &, int, int) const
{
    return std::nullopt;
}

std::optional<QString> ISportRules::programmeRecordToDisplay(int) const
{
    return std::nullopt;
}

TClassementProfil ISportRules::classementProfil() const
{
    return {};
}

TTourValues ISportRules::tourValues(const rInscription &r, int nTour) const
{
    // Any nTour other than 1 or 2 reads the semi-final values, so 3 and an unexpected 0 both give
    // r.tours.demi.
    const recInscriptionTourValues &t = nTour == 1 ? r.tours.serie : (nTour == 2 ? r.tours.finale : r.tours.demi);
    TTourValues v;
    v.place = t.place;
    v.priorite = t.exaequo_priorite;
    v.perf = t.performance;
    v.perf2 = t.performance_2;
    v.points = t.points;
    v.points2 = t.points_2;
    v.etat = t.etat;
    v.etat2 = t.etat_2;
    v.serie = t.serie;
    v.qualifie = t.qualifie;
    v.vent = t.anemometrie;
    return v;
}

TMarque ISportRules::marque(const rInscription &) const
{
    return {};
}

QString ISportRules::performanceText(const rInscription &, int nPerf, const QString &) const
{
    // A visible placeholder: a performance of 1234 gives "***1234***".
    return QStringLiteral("***") + QString::number(nPerf) + QStringLiteral("***");
}

QString ISportRules::etatMotif(int, int) const
{
    return {};
}

TChampionnatKindMenus ISportRules::menus(eChampionnatSports kind) const
{
    return kindMenus(kind);
}

QString ISportRules::libellesIncompris(const QVector<TContenuLibelle> &) const
{
    return {};
}

const ISportRules &sportRules(eChampionnatSports kind)
{
    static const ISportRules neutral;
    const auto *rules = sportHooks().rules.find(kind);
    // A kind without an entry and an entry holding an empty pointer both lead to the neutral
    // object, which is static and so outlives the returned reference.
    return rules && *rules ? **rules : neutral;
}
