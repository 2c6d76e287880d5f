/*
 * Reads students into records, either as items of a list or streamed one by one to tree nodes, and
 * manages their categories. Both routes go through readRecord, which needs the reference tables in
 * place before the first row and finds its columns on that row. Categories are usually left
 * unloaded and fetched when a reading function first asks for them; the loaded flag in the record
 * decides this. They sit in two groups of slots, default and sport, and the sport is that of the
 * current championship at the moment of reading.
 */
#include "model/uEleves.h"

#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"

#include <QHash>

#include <algorithm>

namespace {

// Id 0 is the mark of a free slot, so a category needs a non-zero id to be seen by the functions
// that test it.
bool isFilled(const rCategorie &c)
{
    return c.id != 0;
}

QString joinLabels(const std::array<rCategorie, ELEVE_CATEGORIES_SLOTS> &slotArray)
{
    QStringList labels;
    for (const rCategorie &c : slotArray)
        if (isFilled(c))
            labels << c.libelle;
    return labels.join(QLatin1Char(','));
}

bool anyFilled(const std::array<rCategorie, ELEVE_CATEGORIES_SLOTS> &slotArray)
{
    return std::any_of(slotArray.begin(), slotArray.end(), isFilled);
}

// Once the flag is set the slots are not read again, even if the database or the current
// championship has changed since. Clear loaded to force a new read.
void ensureLoaded(const QString &sEleveNumec, rEleveCategories &categories)
{
    if (!categories.loaded)
        loadEleveCategories(sEleveNumec, categories);
}

// Leaves the loaded flag alone; each caller sets it to match what it does next.
void emptyCategorieSlots(rEleveCategories &categories)
{
    categories.sports.fill(rCategorie());
    categories.defaults.fill(rCategorie());
}

int currentSportId()
{
    return igCurrentChampionnat.data.sport.identifiant;
}

// Puts the rows, in their order, into the slots; a sixth of one kind raises,
// or is left out with eco_KeepFirst (the answer then tells so).
bool fillCategorieSlots(rEleveCategories &categories, const QVector<const recEleveCategorieSport *> &rows,
                        eElevesCategoriesOverflow overflow)
{
    // Each kind has its own counter, so a student may fill all the default places and all the
    // sport places without overflow.
    int nbDefaults = 0;
    int nbSports = 0;
    bool truncated = false;
    for (const recEleveCategorieSport *row : rows) {
        // Skipped before any counting: such a row, whatever the case of its label, takes no slot
        // and cannot cause an overflow.
        if (row->libelle.toUpper().contains(QLatin1String("JUDO")))
            continue;
        // Sport id 0 marks a default category; any other id goes to the sport slots.
        const bool isDefault = row->sport_id == 0;
        int &n = isDefault ? nbDefaults : nbSports;
        // With five default rows stored, a sixth default row is dropped or raises, while a sport
        // row that follows a dropped one still goes into sports[0]. That is why dropping continues
        // the loop instead of ending it.
        if (n >= ELEVE_CATEGORIES_MAX) {
            if (overflow == eco_KeepFirst) {
                truncated = true;
                continue;
            }
            // The slots filled so far stay filled when this leaves the function; a caller that
            // goes on afterwards has to empty them.
            throw EEleveCategories(
                isDefault ? QStringLiteral("L'élève possède trop de catégories pour le Default. Est-ce normal !!! ")
                          : QStringLiteral("L'élève possède trop de catégories le sport. Est-ce normal !!! "));
        }
        // The counter is also the next free index, so each group fills from 0 without gaps.
        rCategorie &slot = isDefault ? categories.defaults[size_t(n)] : categories.sports[size_t(n)];
        slot.id = row->categorie_id;
        slot.libelle = row->libelle.left(50);
        slot.libelle_long = row->libelle_long.left(250);
        ++n;
    }
    return truncated;
}

QString debugPrefixed(const QString &prefix, const QString &text, int capacity)
{
    // The cut comes after the prefix so the marked text still fits: a 50-character name marked
    // "[an]" with capacity 50 loses its last four characters.
    return (prefix + text).left(capacity);
}

} // namespace

// ---------------------------------------------------------------- TEleve

TEleve TEleve::createWithNumec(const QString &sEleveNumec, const QString &sStructureNumec,
                               eElevesCategoriesOverflow overflow, bool *pTruncated)
{
    TEleve eleve;
    // Reset before the early return, so the caller's flag is meaningful even when no student is
    // read.
    if (pTruncated)
        *pTruncated = false;
    // without a student the filter would be off and every student of the structure read
    if (isEmptyValue(sEleveNumec))
        return eleve;
    auto eleves = TBusinessClass::create<TEleves>([&](TEleves &l) {
        l.requestEleveNumec = sEleveNumec;
        l.requestStructureNumec = sStructureNumec;
        l.requestAssociationNumec = EMPTY_VALUE;
        l.requestEtablissementNumec = EMPTY_VALUE;
        l.requestStartName = QString();
        l.requestLicenceAvailable = false;
        // Has to be set before the rows are read: with a student number requested, readRecord
        // loads the categories at once and passes this mode on.
        l.requestCategoriesOverflow = overflow;
    });
    // The list and its items disappear on return, hence the copy. If no item has exactly this
    // number, the returned student stays empty.
    if (TEleve *found = eleves->getItem(sEleveNumec))
        copyRecord(found->data, eleve.data);
    if (pTruncated)
        *pTruncated = eleves->categoriesTruncated.contains(sEleveNumec);
    return eleve;
}

// ---------------------------------------------------------------- TEleves

// Column positions of the current query, resolved on its first row.
struct TEleves::TColumns {
    // The reading helpers below treat a negative position as an absent column and give the empty
    // value for it.
    int flagEdit, numec, tessorNumec, nom, prenom, dateNaissance;
    int genre, etablissement, association, territoire;
    int structure;
    int licenceId, licenceNumero, tessorLicenceId;

    explicit TColumns(const TBusinessDataset &row)
    {
        // Names are looked up once per query here, so that each row is then read by position only.
        const auto at = [&](const char *name) { return row.columnIndex(QLatin1String(name)); };
        flagEdit = at("FLAG_EDIT");
        numec = at("NUMEC_ELEVE");
        tessorNumec = at("TESSOR_ELEVE_NUMEC");
        nom = at("NOM");
        prenom = at("PRENOM");
        dateNaissance = at("DATE_NAISSANCE");
        genre = at("FK_GENRES_ID");
        etablissement = at("FK_ETABLISSEMENTS_NUMEC");
        association = at("FK_ASSOCIATIONS_NUMEC");
        territoire = at("FK_TERRITOIRES_NUMEC");
        structure = at("FK_STRUCTURES_NUMEC");
        licenceId = at("LICENCE_ID");
        licenceNumero = at("LICENCE_NUMERO");
        tessorLicenceId = at("TESSOR_LICENCE_ID");
    }
};

// The genres, schools, associations and territories of the load, each already
// as a student's record holds it (cut, marked in debug mode); a student whose
// link finds no row gets the empty record, marked the same way.
struct TEleves::TReferences {
    QHash<int, rGenre> genres;
    QHash<QString, rEtablissement> etablissements;
    QHash<QString, rAssociation> associations;
    QHash<QString, rTerritoire> territoires;
    // Needed because a plain empty record would lack the debug marks: with them on, a student
    // without a school shows "[en]" as its name.
    rEtablissement noEtablissement;
    rAssociation noAssociation;

    static rEtablissement etablissement(const recElevesReferences::recEtablissement &r, bool debug)
    {
        rEtablissement e;
        e.nom = r.nom.left(250);
        e.ville = r.ville.left(250);
        e.numec = r.numec.left(50);
        e.code_rne = r.code_rne.left(50);
        // Only the display texts are marked. The identifiers stay as read, since insertItemBdd
        // writes the school's numec back to the database.
        if (debug) {
            e.nom = debugPrefixed(QStringLiteral("[en]"), e.nom, 250);
            e.ville = debugPrefixed(QStringLiteral("[ev]"), e.ville, 250);
        }
        return e;
    }
    static rAssociation association(const recElevesReferences::recAssociation &r, bool debug)
    {
        rAssociation a;
        a.nom = r.nom.left(50);
        a.sigle = r.sigle.left(30);
        a.ville = r.ville.left(100);
        a.numec = r.numec.left(30);
        if (debug) {
            a.nom = debugPrefixed(QStringLiteral("[an]"), a.nom, 50);
            a.ville = debugPrefixed(QStringLiteral("[av]"), a.ville, 100);
            a.sigle = debugPrefixed(QStringLiteral("[as]"), a.sigle, 30);
        }
        return a;
    }

    explicit TReferences(const recElevesReferences &refs)
    {
        // Read once, so all the references of a load are marked, or none are, even if the mode
        // changes meanwhile.
        const bool debug = igSession.mode_debug;
        genres.reserve(refs.genres.size());
        for (const auto &g : refs.genres)
            genres.insert(g.id, {g.id, g.libelle.left(250), g.libelle_court.left(50)});
        etablissements.reserve(refs.etablissements.size());
        for (auto it = refs.etablissements.cbegin(); it != refs.etablissements.cend(); ++it)
            etablissements.insert(it.key(), etablissement(it.value(), debug));
        associations.reserve(refs.associations.size());
        for (auto it = refs.associations.cbegin(); it != refs.associations.cend(); ++it)
            associations.insert(it.key(), association(it.value(), debug));
        territoires.reserve(refs.territoires.size());
        for (auto it = refs.territoires.cbegin(); it != refs.territoires.cend(); ++it) {
            rTerritoire t;
            t.numec = it->numec.left(30);
            t.nom = it->nom.left(50);
            // The short form is worked out from the name, not read: "BRETAGNE" gives "BZH", an
            // unlisted name gives "Inconnu !", which fits in the 10 characters, and an empty name
            // gives an empty text.
            t.sigle = getTerritoire(t.nom).left(10);
            territoires.insert(it.key(), t);
        }
        noEtablissement = etablissement({}, debug);
        noAssociation = association({}, debug);
    }
};

namespace {

QString str(const TBusinessDataset &row, int column, int capacity)
{
    return column < 0 ? QString() : row.value(column).toString().left(capacity); // NULL reads as empty
}

int integer(const TBusinessDataset &row, int column)
{
    return column < 0 ? 0 : row.value(column).toInt(); // NULL reads as 0
}

TDateTime date(const TBusinessDataset &row, int column)
{
    if (column < 0)
        return {};
    const QVariant v = row.value(column);
    // Only real date types are converted; a date delivered as text ends in the default value
    // below.
    if (v.typeId() == QMetaType::QDate)
        return TDateTime::fromDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return TDateTime::fromDateTime(v.toDateTime());
    return {};
}

// The row a link names; `none` for a NULL link or one that names no row.
template <class R>
const R &linked(const QHash<QString, R> &rows, const TBusinessDataset &row, int column, const R &none)
{
    // The result refers either to an entry of the map or to the caller's own `none`, so it must be
    // copied while both still exist.
    if (column < 0)
        return none;
    const QVariant v = row.value(column);
    if (v.isNull())
        return none;
    // The maps keep the keys they had in recElevesReferences, so the column text has to be turned
    // into the same form before the lookup.
    const auto it = rows.constFind(elevesReferenceKey(v.toString()));
    return it == rows.constEnd() ? none : *it;
}

} // namespace

std::unique_ptr<TEleves> TEleves::createWithParam(const QString &sEleveNumec, const QString &sStructureNumec,
                                                  const QString &sAssociationNumec, const QString &sEtablissementNumec,
                                                  const QString &sStartName, bool bLicenceAvailable,
                                                  TBusinessNodeSink *tree)
{
    std::unique_ptr<TEleves> l(new TEleves());
    const QString proc = QStringLiteral("createWithParam");
    l->addDebugLog(proc, QStringLiteral("requestEleveNumec         = ") + sEleveNumec, eio_None);
    l->addDebugLog(proc, QStringLiteral("requestStructureNumec     = ") + sStructureNumec, eio_None);
    l->addDebugLog(proc, QStringLiteral("requestAssociationNumec   = ") + sAssociationNumec, eio_None);
    l->addDebugLog(proc, QStringLiteral("requestEtablissementNumec = ") + sEtablissementNumec, eio_None);
    l->addDebugLog(proc, QStringLiteral("requestStartName          = ") + sStartName, eio_None);
    l->addDebugLog(proc,
                   QStringLiteral("requestLicenceAvailable   = ") +
                       (bLicenceAvailable ? QStringLiteral("OUI") : QStringLiteral("NONE")),
                   eio_None);
    // The filters are set between this call and createLoad, because the load builds its query from
    // them.
    l->createInitialize();
    l->requestEleveNumec = sEleveNumec;
    l->requestStructureNumec = sStructureNumec;
    l->requestAssociationNumec = sAssociationNumec;
    l->requestEtablissementNumec = sEtablissementNumec;
    l->requestStartName = sStartName;
    l->requestLicenceAvailable = bLicenceAvailable;
    // With a tree the records go to its nodes and the returned list holds no items; without one
    // they become items of the list.
    if (tree)
        l->createLoad(tree);
    else
        l->createLoad();
    return l;
}

// Exact comparison over the whole list, first match wins. The item still belongs to the list, so
// the pointer is good only while the list keeps it.
TEleve *TEleves::getItem(const QString &sEleveNumec) const
{
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.numec_eleve == sEleveNumec)
            return item(i);
    return nullptr;
}

bool TEleves::insertItem(const rEleve &record)
{
    auto eleve = std::make_unique<TEleve>();
    TEleve::copyRecord(record, eleve->data);
    // the list shows what the database holds: nothing is added when the write fails
    if (!insertItemBdd(*eleve))
        return false;
    list.add(std::move(eleve));
    return true;
}

bool TEleves::insertItemBdd(const TEleve &item)
{
    // The record's structure and categories are not among the values passed; saveEleveCategories
    // stores the categories separately.
    const rEleve &e = item.data;
    return insertOrUpdateEleve(e.numec_eleve, EMPTY_VALUE, e.nom, e.nom_patro, e.prenom, e.date_naissance, e.licence.id,
                               e.etablissement.numec, e.association.numec, e.territoire.numec, e.genre.id, e.flag_edit);
}

void TEleves::loadCategories()
{
    // The pointers lead into the list's own items, so one grouped read fills them in place. It
    // spares the query per student that reading on demand would cost.
    QVector<rEleve *> eleves;
    eleves.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        eleves.append(&item(i)->data);
    loadElevesCategories(eleves);
}

QString TEleves::loadSql()
{
    // Text and parameters come from two separate calls, so loadSqlParams must pass the same
    // arguments or the values would no longer fit the query.
    return elevesListSelect(requestEleveNumec, requestStructureNumec, requestAssociationNumec,
                            requestEtablissementNumec, requestStartName, requestLicenceAvailable)
        .sql;
}

SqlParams TEleves::loadSqlParams()
{
    return elevesListSelect(requestEleveNumec, requestStructureNumec, requestAssociationNumec,
                            requestEtablissementNumec, requestStartName, requestLicenceAvailable)
        .params;
}

void TEleves::load_start()
{
    // Positions belong to one query; kept for the next, they could point at other columns.
    FColumns.reset();
}

void TEleves::loadExternalDataForLoading()
{
    // readRecord uses these tables without testing for them, so they must exist before the first
    // row. Reading them once also avoids a lookup query per student.
    FReferences = std::make_shared<TReferences>(getElevesReferences());
}

void TEleves::destroyExternalDataForLoading()
{
    // The records hold copies, so nothing refers to the tables once the rows are read.
    FReferences.reset();
}

void TEleves::readRecord(const TBusinessDataset &row, rEleve &e, bool withTerritoire)
{
    // Positions can only be resolved with a row in hand, so this waits for the first one; an empty
    // result never builds them.
    if (!FColumns)
        FColumns = std::make_shared<TColumns>(row);
    const TColumns &c = *FColumns;
    const TReferences &refs = *FReferences;
    e.flag_edit = integer(row, c.flagEdit);
    e.numec_eleve = str(row, c.numec, 250);
    e.tessor_eleve_numec = str(row, c.tessorNumec, 250);
    e.nom = str(row, c.nom, 250);
    e.prenom = str(row, c.prenom, 250);
    e.date_naissance = date(row, c.dateNaissance);

    e.etablissement = linked(refs.etablissements, row, c.etablissement, refs.noEtablissement);
    e.association = linked(refs.associations, row, c.association, refs.noAssociation);
    // The temporary empty record lives until the end of this statement, long enough for the copy.
    // When the flag is false the field keeps what it held.
    if (withTerritoire)
        e.territoire = linked(refs.territoires, row, c.territoire, rTerritoire());
    // NULL is kept apart because toInt would turn it into 0, which would then be looked up as a
    // genre id. An id not in the table gives an empty genre.
    const QVariant genre = c.genre < 0 ? QVariant() : row.value(c.genre);
    e.genre = genre.isNull() ? rGenre() : refs.genres.value(genre.toInt());

    // the requested structure, even the no-text marker, when one was asked
    e.structure_numec = requestStructureNumec.isEmpty() ? str(row, c.structure, 250) : requestStructureNumec.left(250);
    e.licence.id = integer(row, c.licenceId);
    e.licence.numero = str(row, c.licenceNumero, 250);
    e.licence.tessor_licence_id = integer(row, c.tessorLicenceId);

    // The record may still hold the previous student's categories, since the tree load reuses one
    // record for all rows.
    emptyCategorieSlots(e.categories);
    e.categories.loaded = false;
    // Only a request for one student loads categories here; for a whole list this would run one
    // query per row, so they wait for loadCategories or a first reader.
    if (!isEmptyValue(requestEleveNumec)) {
        bool truncated = false;
        loadEleveCategories(e.numec_eleve, e.categories, requestCategoriesOverflow, &truncated);
        if (truncated)
            categoriesTruncated << e.numec_eleve;
    }
}

void TEleves::loading(const TBusinessDataset &row)
{
    auto eleve = std::make_unique<TEleve>();
    readRecord(row, eleve->data, true);
    list.add(std::move(eleve));
}

void TEleves::load(TBusinessNodeSink *tree)
{
    // The cast also gives null for a null tree, so that case raises too, before the list is
    // touched.
    auto *sink = dynamic_cast<TBusinessRecordSink<rEleve> *>(tree);
    if (!sink)
        throw std::invalid_argument("TEleves : la liste attend des noeuds d'élèves");
    // Tested before the clearing, so a refused load leaves the present items in place.
    if (!canLoad())
        return;
    list.clear();
    FColumns.reset();
    // Columns and references are prepared by hand because this pass runs with protocolHooks off.
    // Doing it before the block below means a failure here leaves no tree update open.
    FReferences = std::make_shared<TReferences>(getElevesReferences());
    // Its destructor closes the tree update and frees the references even when the streaming
    // raises.
    struct UpdateBlock {
        TEleves *self;
        TBusinessNodeSink *tree;
        UpdateBlock(TEleves *s, TBusinessNodeSink *t) : self(s), tree(t) { tree->beginUpdate(); }
        ~UpdateBlock()
        {
            tree->endUpdate();
            self->FReferences.reset();
        }
    } block(this, tree);
    // the structure's count only once a progress text shows it
    int nbEleves = -1;
    // One record serves every row, so a sink has to copy whatever it keeps from addNode before the
    // next row arrives.
    rEleve e;
    TStreamPass pass;
    pass.protocolHooks = false;
    pass.row = [&](const TBusinessDataset &row) {
        readRecord(row, e, false);
        sink->addNode(e);
    };
    pass.serve = [&](int count) {
        // -1 means not counted yet, so the count runs once at most. It depends on the structure
        // alone: with a name filter, the text may stop at "200 / 1350" although all matching rows
        // were read.
        if (nbEleves < 0)
            nbEleves = countStructureEleves(requestStructureNumec);
        waitBox().updateWaitingBox(waitBox().originalMessage() + QStringLiteral("\r\n") + QString::number(count) +
                                   QStringLiteral(" / ") + QString::number(nbEleves));
        waitBox().processMessages();
    };
    streamRows(pass);
}

// ---------------------------------------------------------------- TElevesInscrits

std::unique_ptr<TElevesInscrits> TElevesInscrits::createWithParam(const QString &sStructureNumec, int nChampionnatId)
{
    return create<TElevesInscrits>([&](TElevesInscrits &l) {
        // The empty marker keeps readRecord from loading categories student by student. This
        // list's query uses only the structure and the championship.
        l.requestEleveNumec = EMPTY_VALUE;
        l.requestStructureNumec = sStructureNumec;
        l.requestAssociationNumec = EMPTY_VALUE;
        l.requestEtablissementNumec = EMPTY_VALUE;
        l.requestStartName = EMPTY_VALUE;
        l.requestLicenceAvailable = false;
        l.requestChampionnatId = nChampionnatId;
    });
}

QString TElevesInscrits::loadSql()
{
    // Only the query differs from the parent list; rows still pass through readRecord, so the
    // columns must keep the names it looks for.
    return elevesInscritsListSelect(requestStructureNumec, requestChampionnatId).sql;
}

SqlParams TElevesInscrits::loadSqlParams()
{
    return elevesInscritsListSelect(requestStructureNumec, requestChampionnatId).params;
}

// ---------------------------------------------------------------- categories

void loadEleveCategories(const QString &sEleveNumec, rEleveCategories &categories, eElevesCategoriesOverflow overflow,
                         bool *pTruncated)
{
    // Slots beyond the new rows would otherwise keep categories from an earlier load.
    emptyCategorieSlots(categories);
    categories.loaded = true;
    const QVector<recEleveCategorieSport> rows = getEleveCategoriesSport(sEleveNumec, currentSportId());
    // Pointers into rows, the form fillCategorieSlots shares with the grouped load; rows must
    // outlive them.
    QVector<const recEleveCategorieSport *> mine;
    mine.reserve(rows.size());
    for (const recEleveCategorieSport &r : rows)
        mine.append(&r);
    const bool truncated = fillCategorieSlots(categories, mine, overflow);
    if (pTruncated)
        *pTruncated = truncated;
}

void loadElevesCategories(const QVector<rEleve *> &eleves, eElevesCategoriesOverflow overflow, QStringList *truncated)
{
    QStringList numecs;
    numecs.reserve(eleves.size());
    for (const rEleve *e : eleves)
        numecs << e->numec_eleve;
    // One read covers all the students; the rows are then shared out by student number.
    const QVector<recEleveCategorieSport> rows = getElevesCategoriesSport(numecs, currentSportId());
    // each student's rows, in the order read
    QHash<QString, QVector<const recEleveCategorieSport *>> byEleve;
    byEleve.reserve(eleves.size());
    for (const recEleveCategorieSport &r : rows)
        byEleve[r.eleve_numec].append(&r);
    // A student without rows gets this empty list and ends up loaded with no category, so later
    // readers do not query for him again.
    static const QVector<const recEleveCategorieSport *> none;
    for (rEleve *e : eleves) {
        emptyCategorieSlots(e->categories);
        e->categories.loaded = true;
        try {
            // The filling must stay on the left of the test: placed after it, a null truncated
            // would skip the filling altogether. The number is trimmed for the lookup but reported
            // as the record holds it.
            if (fillCategorieSlots(e->categories, byEleve.value(DelphiTrim(e->numec_eleve), none), overflow) &&
                truncated)
                *truncated << e->numec_eleve;
        } catch (const EEleveCategories &ex) {
            // his own reader will load him alone and raise
            logIgnoredError(QStringLiteral("loadElevesCategories"),
                            QStringLiteral("catégories de l'élève ") + e->numec_eleve +
                                QStringLiteral(" laissées à son propre chargement"),
                            ex);
            // With seven default rows, five are already stored when the sixth raises. They are
            // removed so that no partial set passes for a complete one, and the loop goes on with
            // the next student.
            emptyCategorieSlots(e->categories);
            e->categories.loaded = false;
        }
    }
}

bool saveEleveCategories(const QString &sEleveNumec, const rEleveCategories &categories)
{
    QVector<int> defaults;
    QVector<int> sports;
    // Free slots are skipped and slot order is kept. Nothing is loaded here: pass categories
    // already loaded for the current sport, since unloaded ones would hand two empty lists to the
    // replacement.
    for (int i = 0; i < ELEVE_CATEGORIES_SLOTS; ++i) {
        if (isFilled(categories.defaults[size_t(i)]))
            defaults << categories.defaults[size_t(i)].id;
        if (isFilled(categories.sports[size_t(i)]))
            sports << categories.sports[size_t(i)].id;
    }
    return replaceEleveCategories(sEleveNumec, currentSportId(), defaults, sports);
}

recCategorie getEleveCategoriePrincipale(const QString &sEleveNumec, rEleveCategories &categories)
{
    ensureLoaded(sEleveNumec, categories);
    // The order of this pair sets the priority: the first filled sport slot wins, and a default
    // category is used only when no sport one exists.
    for (const auto *slotArray : {&categories.sports, &categories.defaults})
        for (const rCategorie &c : *slotArray)
            if (isFilled(c))
                return {c.id, c.libelle, c.libelle_long};
    return {EMPTY_INT_ID, QString(), QString()};
}

QString getEleveCategoriePrincipaleLibelle(const QString &sEleveNumec, rEleveCategories &categories)
{
    return getEleveCategoriePrincipale(sEleveNumec, categories).libelle;
}

QString getEleveTypeCategoriePrincipale(const QString &sEleveNumec, rEleveCategories &categories)
{
    const recCategorie c = getEleveCategoriePrincipale(sEleveNumec, categories);
    // Tests both, since the fallback has an empty id and a stored category may have no label.
    // Otherwise "M1" gives "M".
    if (isEmptyIntValue(c.id) || c.libelle.isEmpty())
        return {};
    return c.libelle.left(1);
}

QString getEleveCategories(const QString &sEleveNumec, rEleveCategories &categories)
{
    ensureLoaded(sEleveNumec, categories);
    // Sport categories replace the default ones in the answer; the two are never mixed.
    if (anyFilled(categories.sports))
        return joinLabels(categories.sports);
    return joinLabels(categories.defaults);
}

QString getEleveCategorieLibelle(const QString &sEleveNumec, rEleveCategories &categories, bool bSport)
{
    ensureLoaded(sEleveNumec, categories);
    // Asking for the sport falls back on the default labels, so a filled answer does not prove
    // that a sport category exists; haveEleveCategories tells that.
    if (bSport && anyFilled(categories.sports))
        return joinLabels(categories.sports);
    return joinLabels(categories.defaults);
}

bool haveEleveCategories(const QString &sEleveNumec, rEleveCategories &categories, bool bSport)
{
    ensureLoaded(sEleveNumec, categories);
    return anyFilled(bSport ? categories.sports : categories.defaults);
}

QString getEleveCategoriesDeuxLignes(const QString &sEleveNumec, rEleveCategories &categories)
{
    const QString defaut = getEleveCategorieLibelle(sEleveNumec, categories, false);
    // Checked first because the sport label asked for below would silently return the default one.
    if (!haveEleveCategories(sEleveNumec, categories, true))
        return defaut;
    const QString sport = getEleveCategorieLibelle(sEleveNumec, categories, true);
    // Sport "C1" and default "M1" give two lines, sport first; when both are "M1" it appears once.
    return sport == defaut || defaut.isEmpty() ? sport : sport + QStringLiteral("\r\n") + defaut;
}

bool haveEleveSpecificCategorieById(const QString &sEleveNumec, rEleveCategories &categories, int nCategorieId,
                                    bool bSport)
{
    ensureLoaded(sEleveNumec, categories);
    const auto &slotArray = bSport ? categories.sports : categories.defaults;
    // The filled test keeps a search for id 0 from matching free slots.
    return std::any_of(slotArray.begin(), slotArray.end(),
                       [&](const rCategorie &c) { return isFilled(c) && c.id == nCategorieId; });
}

bool haveEleveSpecificCategorie(const QString &sEleveNumec, rEleveCategories &categories, const QString &sLibelle)
{
    ensureLoaded(sEleveNumec, categories);
    // Searches both groups for the exact label, case included.
    for (const auto *slotArray : {&categories.sports, &categories.defaults})
        for (const rCategorie &c : *slotArray)
            if (isFilled(c) && c.libelle == sLibelle)
                return true;
    return false;
}

QString getHighterCategorieEleve(const QString &sEleveNumec, const rEleveCategories &categories, bool bSport)
{
    static const QString order = QStringLiteral("PBMCJ");
    // The caller's record is constant, so loading happens in a copy and is lost afterwards: each
    // call with unloaded categories reads the database again.
    rEleveCategories copy = categories;
    ensureLoaded(sEleveNumec, copy);
    int highest = 0;
    for (const rCategorie &c : bSport ? copy.sports : copy.defaults) {
        if (!isFilled(c) || c.libelle.isEmpty())
            continue;
        // Rank is the place in the order plus one: "M" is found at 2 and ranks 3, "J" ranks 5. The
        // whole label is searched, so "M1" is absent and ranks 0.
        highest = std::max(highest, int(order.indexOf(c.libelle)) + 1); // 0 when absent
    }
    // Turns the rank back into its letter: 3 takes the character at 2, "M". Rank 0 is raised to 1,
    // so a student with no ranked category gets "P".
    return order.mid(std::max(highest, 1) - 1, 1);
}

int getCategorieForLocalEleve(const QString &sEleveNumec)
{
    rEleveCategories categories;
    loadEleveCategories(sEleveNumec, categories);
    // Reads the database on each call and ignores sport categories; the answer is 0 when the
    // student has no default one.
    return categories.defaults[0].id;
}

// ---------------------------------------------------------------- territories

QString getTerritoire(const QString &sNom, bool bShort)
{
    Q_UNUSED(bShort);
    if (sNom.isEmpty())
        return {};
    static const std::pair<const char *, const char *> regions[] = {
        {"AUVERGNE RHONE ALPES", "AURA"},
        {"BOURGOGNE FRANCHE COMTE", "BFC"},
        {"BRETAGNE", "BZH"},
        {"CENTRE VAL DE LOIRE", "CVL"},
        {"GRAND EST", "GDE"},
        {"HAUTS DE FRANCE", "HDF"},
        {"ILE DE FRANCE", "IDF"},
        {"NORMANDIE", "NORM"},
        {"NOUVELLE AQUITAINE", "NA"},
        {"OCCITANIE", "OCC"},
        {"PAYS DE LA LOIRE", "PDL"},
        {"PROVENCE ALPES COTE D'AZUR", "PACA"},
    };
    // The table is in capitals, so the name is raised to match in any case. Accents and hyphens
    // are not changed: a name with hyphens does not match an entry written with spaces.
    const QString name = sNom.toUpper();
    // A region's name may stand anywhere in the text, so "Région Bretagne" gives "BZH"; the first
    // entry found wins.
    for (const auto &[contains, sigle] : regions)
        if (name.contains(QLatin1String(contains)))
            return QLatin1String(sigle);
    return QStringLiteral("Inconnu !");
}
