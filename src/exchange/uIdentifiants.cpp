/*
 * Answers an import's questions about known students, licences and links from memory: three tables
 * are read at creation, a structure's links at first use. Each addition changes the cache at once
 * and records how to take it back; the SQL itself goes separately through batch(), so a caller
 * must do both. commitPage drops the undo records and rollbackPage applies them. Students, text
 * sets and categories have undo lists of their own, apart from the general list of functions.
 */
#include "exchange/uIdentifiants.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uConstantes.h"

#include <QElapsedTimer>
#include <algorithm>
#include <type_traits>
#include <utility>

bool TIdentifiantsEleveLocalData::isSame(const QString &sNumec, const QString &sNom, const QString &sNomPatro,
                                         const QString &sPrenom, TDateTime dtNaissance, const QString &sEtb,
                                         const QString &sAsso, const QString &sTerritoire, int nGenre, int nLicence,
                                         const QString &sTessorNumec, int nFlagEdit) const
{
    // A stored 0 and an incoming -9999 both count as no licence; without this an unchanged student
    // would look changed.
    const bool sameLicence = licence == nLicence || (licence <= 0 && nLicence <= 0);
    // Texts are compared exactly, so the caller must pass them trimmed and cut as they are stored.
    return numec == sNumec && nom == sNom && nom_patro == sNomPatro && prenom == sPrenom &&
           date_naissance.value == dtNaissance.value && etb_numec == sEtb && asso_numec == sAsso &&
           territoire_numec == sTerritoire && genre == nGenre && sameLicence && tessor_numec == sTessorNumec &&
           flag_edit == nFlagEdit;
}

TIdentifiants::TIdentifiants(TDB &db) : FDb(db)
{
    QElapsedTimer whole, step;
    whole.start();
    step.start();
    readElevesLocalData(db, [this](const recEleveLocalData &r) {
        // Kept before the filter below: a student made on this workstation has no entry in
        // FEleves, yet isEleveStored must find him.
        FNumecs.insert(r.numec);
        if (r.tessor_numec == EMPTY_VALUE || FEleves.count(r.tessor_numec))
            return; // a student made on this workstation is never met in an answer
        TIdentifiantsEleveLocalData e;
        // Copies just the base part, so flag_edit stays 0 for a row read here.
        static_cast<recEleveLocalData &>(e) = r;
        FEleves.emplace(r.tessor_numec, std::move(e));
    });
    ticks[1] = step.restart();
    readLicencesLocalData(db, [this](const recLicenceLocalData &r) {
        // The two indexes are filled independently: a licence without a holder can still be found
        // by its platform identifier.
        if (!r.numec_eleve.isEmpty() && !FLicences.contains(r.numec_eleve))
            FLicences.insert(r.numec_eleve, r);
        if (r.tessor_licence_id > 0 && !FLicencesTessor.contains(r.tessor_licence_id))
            FLicencesTessor.insert(r.tessor_licence_id, r);
    });
    ticks[2] = step.restart();
    readElevesCategoriesSports(db, [this](const recEleveCategorieSportLocalData &r) {
        FCategoriesSports.insert({r.numec_eleve, r.id_categorie, r.id_sport});
    });
    ticks[3] = step.elapsed();
    FBatch = std::make_unique<TSqlBatch>(db);
    ticks[0] = whole.elapsed();
}

// Defined here because the header only declares TSqlBatch, and unique_ptr needs the full type to
// delete it.
TIdentifiants::~TIdentifiants() = default;

template <class Set, class Value> void TIdentifiants::addTo(Set &set, const Value &v)
{
    // A value already present records no undo: otherwise rolling back this page would remove what
    // an earlier, committed page added.
    if (set.contains(v))
        return;
    set.insert(v);
    // the entries of every student keep no function object of their own
    if constexpr (std::is_same_v<Value, QString>)
        FUndoTexts.emplace_back(&set, v);
    else if constexpr (std::is_same_v<Value, TCategorieSport>)
        FUndoCategories.push_back(v);
    else
        undo([&set, v] { set.remove(v); });
}

void TIdentifiants::addGenre(int nId)
{
    addTo(FGenre, nId);
}

void TIdentifiants::addCategorie(int nId)
{
    addTo(FCategorie, nId);
}

void TIdentifiants::addAsso(const QString &sNumec)
{
    addTo(FAsso, sNumec);
}

void TIdentifiants::addEtab(const QString &sNumec)
{
    addTo(FEtab, sNumec);
}

void TIdentifiants::addTerritoire(const QString &sNumec)
{
    addTo(FTerritoires, sNumec);
}

int TIdentifiants::haveEquipeId(int nTessorId) const
{
    return FEquipe.value(nTessorId, EMPTY_INT_ID);
}

int TIdentifiants::haveRelaisId(int nTessorId) const
{
    return FRelais.value(nTessorId, EMPTY_INT_ID);
}

QString TIdentifiants::haveEleveNumec(int nTessorLicence) const
{
    return FNumecEleve.value(nTessorLicence, EMPTY_VALUE);
}

void TIdentifiants::addIdAndTessorId(eIdentifiantsListe liste, int nId, int nTessorId)
{
    QHash<int, int> &map = liste == il_Equipe ? FEquipe : FRelais;
    if (map.contains(nTessorId))
        return;
    map.insert(nTessorId, nId);
    undo([&map, nTessorId] { map.remove(nTessorId); });
}

void TIdentifiants::addNumecAndTessorLicence(const QString &sNumecEleve, int nTessorLicence)
{
    if (FNumecEleve.contains(nTessorLicence))
        return;
    FNumecEleve.insert(nTessorLicence, sNumecEleve);
    undo([this, nTessorLicence] { FNumecEleve.remove(nTessorLicence); });
}

// The pointer follows later changes, since setEleve overwrites the row in place. It dies if a
// rollback erases a row the page added.
const TIdentifiantsEleveLocalData *TIdentifiants::getEleve(const QString &sTessorNumec) const
{
    const auto it = FEleves.find(sTessorNumec);
    return it == FEleves.cend() ? nullptr : &it->second;
}

const TIdentifiantsLicenceEleveLocalData *TIdentifiants::getLicence(const QString &sNumecEleve) const
{
    // Do not hold this pointer across addLicence: a QHash may move its entries when it grows.
    const auto it = FLicences.constFind(sNumecEleve);
    return it == FLicences.cend() ? nullptr : &*it;
}

bool TIdentifiants::haveEleveCategorieSport(const QString &sNumecEleve, int nCategorie, int nSport) const
{
    return FCategoriesSports.contains({sNumecEleve, nCategorie, nSport});
}

void TIdentifiants::setEleve(const TIdentifiantsEleveLocalData &eleve)
{
    TEleveUndo u{eleve.tessor_numec, std::nullopt, QString()};
    // try_emplace leaves an existing row alone; its old value then moves into the undo record as
    // the new one takes its place. A new row keeps no previous value, which tells rollbackPage to
    // erase it.
    const auto [it, added] = FEleves.try_emplace(u.key, eleve);
    if (!added) {
        u.previous = std::exchange(it->second, eleve);
    }
    // Recorded only when new, so a rollback does not forget a numec known before.
    if (!FNumecs.contains(eleve.numec)) {
        FNumecs.insert(eleve.numec);
        u.numecAdded = eleve.numec;
    }
    FUndoEleves.push_back(std::move(u));
}
const TIdentifiantsLicenceEleveLocalData *TIdentifiants::getLicenceByTessor(int nTessorLicence) const
{
    const auto it = FLicencesTessor.constFind(nTessorLicence);
    return it == FLicencesTessor.cend() ? nullptr : &*it;
}

void TIdentifiants::setLicenceTessor(const TIdentifiantsLicenceEleveLocalData &licence)
{
    const int key = licence.tessor_licence_id;
    if (key <= 0)
        return;
    // The latest licence replaces the stored one, so the undo takes a copy of the old entry before
    // the insertion below.
    const auto it = FLicencesTessor.constFind(key);
    if (it == FLicencesTessor.cend())
        undo([this, key] { FLicencesTessor.remove(key); });
    else
        undo([this, key, previous = *it] { FLicencesTessor.insert(key, previous); });
    FLicencesTessor.insert(key, licence);
}

void TIdentifiants::addLicence(const TIdentifiantsLicenceEleveLocalData &licence)
{
    // The platform index takes the newest licence, while the index by holder keeps the first: a
    // second licence for the same student leaves getLicence unchanged.
    setLicenceTessor(licence);
    const QString key = licence.numec_eleve;
    if (key.isEmpty() || FLicences.contains(key))
        return;
    FLicences.insert(key, licence);
    undo([this, key] { FLicences.remove(key); });
}

void TIdentifiants::addEleveCategorieSport(const QString &sNumecEleve, int nCategorie, int nSport)
{
    addTo(FCategoriesSports, TCategorieSport{sNumecEleve, nCategorie, nSport});
}

void TIdentifiants::reserve(qsizetype nEleves)
{
    // the count comes from outside: it never sizes more than a large structure holds
    nEleves = std::clamp<qsizetype>(nEleves, 0, 100000);
    // a student of the lists holds one licence and up to three categories
    FEleves.reserve(FEleves.size() + nEleves);
    FNumecs.reserve(FNumecs.size() + nEleves);
    FLicences.reserve(FLicences.size() + nEleves);
    FLicencesTessor.reserve(FLicencesTessor.size() + nEleves);
    FCategoriesSports.reserve(FCategoriesSports.size() + 2 * nEleves);
}

TIdentifiants::TLinks &TIdentifiants::links(const QString &sStructureNumec)
{
    for (const auto &l : FLinks)
        if (l->structure == sStructureNumec)
            return *l;
    auto l = std::make_unique<TLinks>();
    l->structure = sStructureNumec;
    // Read before the entry joins FLinks: if the query throws, nothing is kept and the next call
    // reads again.
    l->stored = getStructureElevesLinks(FDb, sStructureNumec);
    FLinks.push_back(std::move(l));
    return *FLinks.back();
}

bool TIdentifiants::isEleveLinked(const QString &sStructureNumec, const QString &sNumecEleve)
{
    TLinks &l = links(sStructureNumec);
    // A stored row with flag 0 is not linked here, yet hasEleveLink finds it; after addEleveLink
    // both answer true.
    return l.linked.contains(sNumecEleve) || l.stored.value(sNumecEleve, 0) == 1;
}

bool TIdentifiants::hasEleveLink(const QString &sStructureNumec, const QString &sNumecEleve)
{
    TLinks &l = links(sStructureNumec);
    return l.linked.contains(sNumecEleve) || l.stored.contains(sNumecEleve);
}

void TIdentifiants::addEleveLink(const QString &sStructureNumec, const QString &sNumecEleve)
{
    addTo(links(sStructureNumec).linked, sNumecEleve);
}

const QSet<QString> &TIdentifiants::elevesLinked(const QString &sStructureNumec)
{
    // A live reference: later additions and rollbacks show in it. Students known only from the
    // stored rows are absent until addEleveLink is called for them.
    return links(sStructureNumec).linked;
}

void TIdentifiants::commitPage()
{
    try {
        FBatch->commit();
    } catch (...) {
        rollbackPage();
        throw;
    }
    // Cleared only after a successful commit; from here on no rollback can reach these additions.
    FUndo.clear();
    FUndoEleves.clear();
    FUndoTexts.clear();
    FUndoCategories.clear();
}

void TIdentifiants::rollbackPage()
{
    try {
        FBatch->rollback();
    } catch (const std::exception &e) {
        // the engine drops a transaction it could not end; the cache forgets the page all the same
        logSwallowedError(QStringLiteral("TIdentifiants.rollbackPage"), e);
    }
    // Newest first: if licence 7 went from A to B to C in one page, undoing gives B, then A.
    // Oldest first would end on B.
    std::for_each(FUndo.rbegin(), FUndo.rend(), [](const auto &undo) { undo(); });
    FUndo.clear();
    for (auto u = FUndoEleves.rbegin(); u != FUndoEleves.rend(); ++u) {
        if (u->previous)
            FEleves.insert_or_assign(u->key, std::move(*u->previous));
        else
            FEleves.erase(u->key);
        if (!u->numecAdded.isEmpty())
            FNumecs.remove(u->numecAdded);
    }
    FUndoEleves.clear();
    // The four undo lists touch different containers, so the order between them does not matter.
    // Each pair here names the set it changed.
    for (auto u = FUndoTexts.rbegin(); u != FUndoTexts.rend(); ++u)
        u->first->remove(u->second);
    FUndoTexts.clear();
    for (auto u = FUndoCategories.rbegin(); u != FUndoCategories.rend(); ++u)
        FCategoriesSports.remove(*u);
    FUndoCategories.clear();
}
