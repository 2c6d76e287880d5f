/*
 * Holds the process-wide tables of championship kinds, platform sports and claimed result codes,
 * and answers lookups on them. A registration checks for conflicts before it writes, so a refusal
 * throws and leaves the tables as they were. A change to the kinds also rebuilds an index by
 * value, which kindDescription() reads and on which sportOf(), kindNom() and kindFamily() rest.
 * Several lookups return pointers or references into the tables: do not keep them across a later
 * registration or removal.
 */
#include "core/uKindRegistry.h"

#include "core/uConstantes.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The result codes one sport claimed.
struct TCodesClaim {
    // Owner of the block, compared by name. One sport may own several blocks, but no two blocks
    // overlap, so a code belongs to one claim at most.
    QString sport;
    int premier = 0;
    int dernier = 0;
    std::vector<std::pair<int, QString>> noms;
    // Spans stored here have their bounds in ascending order and lie inside premier to dernier.
    std::vector<TResultatForme> formes;
};

const QString &codesCommuns()
{
    static const QString nom = QStringLiteral("codes communs");
    return nom;
}

struct TKindRegistry {
    std::vector<TKindDescription> kinds;
    std::vector<TSportPlateforme> sports;
    // the bib and the codes every sport shares belong to none
    // the bib is a number, and so is every common code from the performance brought to the entry
    // marker; the wind readings and the event's level are texts
    std::vector<TCodesClaim> codes{{codesCommuns(), 1, 1, {}, {{1, 1, rf_Entier}}},
                                   {codesCommuns(), 9801, 9999, {}, {{9990, 9999, rf_Entier}}}};
    // kinds' place by value, for the values small enough (kindFamily() is asked per row)
    std::vector<int> place;
    // Moves on each kind or sport registration or removal, so that a holder of derived data can
    // compare it with the value it last saw.
    int generation = 0;

    // Must follow every change to kinds, since a removal shifts the positions that place stores.
    // It is rebuilt whole, with -1 for values nobody registered: kinds 3 and 5, registered in that
    // order, give {-1, -1, -1, 0, -1, 1}.
    void changed()
    {
        ++generation;
        place.clear();
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int k = int(kinds[i].kind);
            // A large value would stretch the index to its own size; it is left out, and
            // kindDescription() searches for it instead.
            if (k >= kMaxPlaced)
                continue;
            if (size_t(k) >= place.size())
                place.resize(size_t(k) + 1, -1);
            place[size_t(k)] = int(i);
        }
    }
    static constexpr int kMaxPlaced = 4096;
};

// Built on the first call, so a registrar running during static initialisation finds it ready.
TKindRegistry &kindRegistry()
{
    static TKindRegistry r;
    return r;
}

// One shared object that lives until the program ends, so sportOf() can return it by reference.
// Apart from the badge it keeps the defaults of the description.
const TKindDescription &neutralKind()
{
    static const TKindDescription none = [] {
        TKindDescription d;
        d.badge = {SPORTS_ERREUR_IMAGE_INDEX, QStringLiteral("?"), 0x9e9e9e};
        return d;
    }();
    return none;
}

[[noreturn]] void refuse(const QString &message)
{
    throw std::logic_error(message.toStdString());
}

QString quoted(const QString &nom)
{
    return QStringLiteral("« ") + nom + QStringLiteral(" »");
}

// The place is left out on purpose: kinds that look alike may share one.
bool sameLook(const TKindBadge &a, const TKindBadge &b)
{
    return a.text == b.text && a.rgb == b.rgb;
}

// The badge's place: its own, checked against the other kinds' looks, or the one the registry gives.
int badgePlace(const TKindRegistry &r, const TKindDescription &d)
{
    // Skips the kind being registered, so that registering it again never conflicts with its own
    // earlier entry.
    const auto others = [&](auto &&fn) {
        for (const TKindDescription &k : r.kinds)
            if (k.kind != d.kind && fn(k))
                return &k;
        return static_cast<const TKindDescription *>(nullptr);
    };
    if (d.badge.index >= 0) {
        if (d.badge.index == SPORTS_ERREUR_IMAGE_INDEX)
            refuse(QStringLiteral("La place %1 des pastilles, voulue par %2, est celle des types de championnat "
                                  "inconnus.")
                       .arg(d.badge.index)
                       .arg(quoted(d.nom)));
        if (const TKindDescription *k = others([&](const TKindDescription &o) {
                return o.badge.index == d.badge.index && !sameLook(o.badge, d.badge);
            }))
            refuse(QStringLiteral("La place %1 des pastilles, voulue par %2, est déjà prise par %3.")
                       .arg(d.badge.index)
                       .arg(quoted(d.nom), quoted(k->nom)));
        return d.badge.index;
    }
    // This loop includes the kind's own earlier entry, so a second registration with an unchanged
    // look keeps its place.
    for (const TKindDescription &k : r.kinds)
        if (k.badge.index >= 0 && sameLook(k.badge, d.badge))
            return k.badge.index;
    // The places after the error badge are tried in turn: if the first two are held by other
    // kinds, the third is given. The kind's own former place counts as free.
    int place = SPORTS_ERREUR_IMAGE_INDEX + 1;
    while (others([place](const TKindDescription &o) { return o.badge.index == place; }))
        ++place;
    return place;
}

} // namespace

void registerKind(const TKindDescription &description)
{
    if (description.kind <= cs_None)
        return;
    TKindRegistry &r = kindRegistry();
    auto it = std::find_if(r.kinds.begin(), r.kinds.end(),
                           [&](const TKindDescription &d) { return d.kind == description.kind; });
    // The same family is taken as the same owner, even when the name differs.
    if (it != r.kinds.end() && it->family != description.family)
        refuse(QStringLiteral("Le type de championnat %1, voulu par %2, est déjà pris par %3.")
                   .arg(int(description.kind))
                   .arg(quoted(description.nom), quoted(it->nom)));
    TKindDescription d = description;
    // Resolved before the table is touched, because badgePlace() may throw. The stored copy thus
    // holds a real place, never -1, which later calls compare against.
    d.badge.index = badgePlace(r, description);
    if (it != r.kinds.end())
        *it = std::move(d);
    else
        r.kinds.push_back(std::move(d));
    r.changed();
}

void registerSportPlateforme(const TSportPlateforme &sport)
{
    if (sport.family <= kf_None)
        return;
    TKindRegistry &r = kindRegistry();
    // The whole table is checked before anything is written. A rank of 0 means "not sent", so any
    // number of sports may have it.
    for (const TSportPlateforme &s : r.sports) {
        if (s.family == sport.family && s.nom != sport.nom)
            refuse(QStringLiteral("Le sport de la plateforme %1, voulu par %2, est déjà pris par %3.")
                       .arg(int(sport.family))
                       .arg(quoted(sport.nom), quoted(s.nom)));
        if (s.family != sport.family && sport.rangRequetes > 0 && s.rangRequetes == sport.rangRequetes)
            refuse(QStringLiteral("Le rang %1 du champ « sports » des requêtes, voulu par %2, est déjà pris par %3.")
                       .arg(sport.rangRequetes)
                       .arg(quoted(sport.nom), quoted(s.nom)));
    }
    // Finds the first family that is not smaller: either the entry to replace or the insertion
    // point that keeps the table sorted. With families 1 and 4 present, family 3 goes before 4.
    auto it = std::find_if(r.sports.begin(), r.sports.end(),
                           [&](const TSportPlateforme &s) { return s.family >= sport.family; });
    if (it != r.sports.end() && it->family == sport.family)
        *it = sport;
    else
        r.sports.insert(it, sport);
    ++r.generation;
}

void registerResultatCodes(const QString &sport, int nPremier, int nDernier,
                           const std::vector<std::pair<int, QString>> &noms)
{
    if (nPremier > nDernier)
        std::swap(nPremier, nDernier);
    // Names are checked against the block after its bounds are put in order, so a block given
    // backwards is accepted.
    for (const auto &[code, nom] : noms)
        if (code < nPremier || code > nDernier)
            refuse(QStringLiteral("Le code de résultat %1, nommé %2 par %3, n'est pas dans ses codes (%4 à %5).")
                       .arg(code)
                       .arg(quoted(nom), quoted(sport))
                       .arg(nPremier)
                       .arg(nDernier));
    TKindRegistry &r = kindRegistry();
    for (TCodesClaim &c : r.codes) {
        // Two blocks are apart only when one ends before the other begins: 150 to 250 meets 100 to
        // 199, whereas 200 to 250 does not.
        if (c.premier > nDernier || c.dernier < nPremier)
            continue;
        // The exact same block from the same sport only has its names replaced; the forms given
        // earlier stay. The same sport with other bounds that overlap is refused like any other
        // owner.
        if (c.sport == sport && c.premier == nPremier && c.dernier == nDernier) {
            c.noms = noms;
            return;
        }
        refuse(QStringLiteral("Les codes de résultat %1 à %2, voulus par %3, recouvrent ceux de %4 (%5 à %6).")
                   .arg(nPremier)
                   .arg(nDernier)
                   .arg(quoted(sport), quoted(c.sport))
                   .arg(c.premier)
                   .arg(c.dernier));
    }
    r.codes.push_back({sport, nPremier, nDernier, noms, {}});
}

void registerResultatFormes(const QString &sport, const std::vector<TResultatForme> &formes)
{
    std::vector<TCodesClaim> &codes = kindRegistry().codes;
    // A span must fit in a single block of the sport. With blocks 100 to 149 and 150 to 199, the
    // span 140 to 160 is refused although each of its codes is claimed.
    const auto claimOf = [&](const TResultatForme &f) {
        return std::find_if(codes.begin(), codes.end(), [&](const TCodesClaim &c) {
            return c.sport == sport && std::min(f.premier, f.dernier) >= c.premier &&
                   std::max(f.premier, f.dernier) <= c.dernier;
        });
    };
    // All spans are checked before the old forms are cleared, so a refusal keeps the old set. It
    // also ensures that claimOf() finds a block in the last loop.
    for (const TResultatForme &f : formes)
        if (claimOf(f) == codes.end())
            refuse(QStringLiteral("Les codes de résultat %1 à %2, dont %3 donne la forme, ne sont pas dans ses codes.")
                       .arg(f.premier)
                       .arg(f.dernier)
                       .arg(quoted(sport)));
    // Clears every block of the sport, including those that the new list does not mention: a call
    // must give the complete set.
    for (TCodesClaim &c : codes)
        if (c.sport == sport)
            c.formes.clear();
    for (const TResultatForme &f : formes)
        claimOf(f)->formes.push_back({std::min(f.premier, f.dernier), std::max(f.premier, f.dernier), f.forme});
}

void unregisterResultatCodes(const QString &sport)
{
    // The common blocks stay whatever is asked, because they are set only when the registry is
    // built.
    if (sport != codesCommuns())
        std::erase_if(kindRegistry().codes, [&sport](const TCodesClaim &c) { return c.sport == sport; });
}

QString resultatCodeSport(int nCode)
{
    for (const TCodesClaim &c : kindRegistry().codes)
        if (nCode >= c.premier && nCode <= c.dernier)
            return c.sport;
    return QString();
}

// The first span holding the code wins. Among the common codes, 9995 is rf_Entier, while 9900 is
// claimed but has no span and so falls to rf_Texte.
eResultatForme resultatCodeForme(int nCode)
{
    for (const TCodesClaim &c : kindRegistry().codes)
        if (nCode >= c.premier && nCode <= c.dernier)
            for (const TResultatForme &f : c.formes)
                if (nCode >= f.premier && nCode <= f.dernier)
                    return f.forme;
    return rf_Texte;
}

QString resultatCodeNom(int nCode)
{
    for (const TCodesClaim &c : kindRegistry().codes)
        if (nCode >= c.premier && nCode <= c.dernier)
            for (const auto &[code, nom] : c.noms)
                if (code == nCode)
                    return nom;
    return QString();
}

std::vector<eKindFamily> familiesRequetes()
{
    std::vector<const TSportPlateforme *> sent;
    for (const TSportPlateforme &s : kindRegistry().sports)
        if (s.rangRequetes > 0)
            sent.push_back(&s);
    // Ranks are unique, as registerSportPlateforme() refuses duplicates, so the order is fully
    // determined. Ranks 2, 0 and 1 give the third sport's family, then the first's.
    std::sort(sent.begin(), sent.end(), [](const auto *a, const auto *b) { return a->rangRequetes < b->rangRequetes; });
    std::vector<eKindFamily> families;
    families.reserve(sent.size());
    for (const TSportPlateforme *s : sent)
        families.push_back(s->family);
    return families;
}

void unregisterKind(eChampionnatSports kind)
{
    TKindRegistry &r = kindRegistry();
    std::erase_if(r.kinds, [kind](const TKindDescription &d) { return d.kind == kind; });
    r.changed();
}

void unregisterSportPlateforme(eKindFamily family)
{
    TKindRegistry &r = kindRegistry();
    std::erase_if(r.sports, [family](const TSportPlateforme &s) { return s.family == family; });
    ++r.generation;
}

const std::vector<TKindDescription> &registeredKinds()
{
    return kindRegistry().kinds;
}

std::vector<eChampionnatSports> kindsOfFamily(eKindFamily family)
{
    std::vector<eChampionnatSports> kinds;
    for (const TKindDescription &d : kindRegistry().kinds)
        if (d.family == family)
            kinds.push_back(d.kind);
    return kinds;
}

const std::vector<TSportPlateforme> &registeredSportsPlateforme()
{
    return kindRegistry().sports;
}

const TKindDescription *kindDescription(eChampionnatSports kind)
{
    const TKindRegistry &r = kindRegistry();
    // The index answers alone in this range: a value past its end or marked -1 is unregistered,
    // with no search. Other values go through the linear search below.
    if (int(kind) >= 0 && int(kind) < TKindRegistry::kMaxPlaced) {
        const int i = size_t(kind) < r.place.size() ? r.place[size_t(kind)] : -1;
        return i >= 0 ? &r.kinds[size_t(i)] : nullptr;
    }
    const auto &kinds = r.kinds;
    auto it = std::find_if(kinds.begin(), kinds.end(), [kind](const TKindDescription &d) { return d.kind == kind; });
    return it != kinds.end() ? &*it : nullptr;
}

const TSportPlateforme *sportPlateforme(eKindFamily family)
{
    const auto &sports = kindRegistry().sports;
    auto it =
        std::find_if(sports.begin(), sports.end(), [family](const TSportPlateforme &s) { return s.family == family; });
    return it != sports.end() ? &*it : nullptr;
}

// Nothing makes the key unique at registration; if two sports share it, the one with the lower
// family value is returned.
const TSportPlateforme *sportPlateformeByParametre(const QString &parametre)
{
    const auto &sports = kindRegistry().sports;
    auto it =
        std::find_if(sports.begin(), sports.end(), [&](const TSportPlateforme &s) { return s.parametre == parametre; });
    return it != sports.end() ? &*it : nullptr;
}

const TKindDescription &sportOf(eChampionnatSports kind)
{
    const TKindDescription *d = kindDescription(kind);
    return d ? *d : neutralKind();
}

bool isKindRegistered(eChampionnatSports kind)
{
    return kindDescription(kind) != nullptr;
}

QString kindInconnuMessage()
{
    return QStringLiteral("Ce type de championnat n'est pas pris en charge par cette version du logiciel.");
}

QString kindNom(eChampionnatSports kind)
{
    const TKindDescription *d = kindDescription(kind);
    return d ? d->nom : QStringLiteral("Type de championnat inconnu");
}

int kindRegistryGeneration()
{
    return kindRegistry().generation;
}

eKindFamily kindFamily(eChampionnatSports kind)
{
    return sportOf(kind).family;
}
