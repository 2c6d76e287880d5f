/*
 * Reads, writes and deletes result values, each kept as text under a student, a structure, a
 * competition, an event and a numeric code. A loaded list answers lookups by a linear search in
 * memory, while the writers and deleters go straight to the SQL helpers and do not touch lists
 * already loaded. Sports register their own answers in a map by kind, which the deletion of an
 * entry, the check for entered results and the platform import consult. The import first works out
 * the event field and code of a value, and a code of 0 means that it is not stored.
 */
#include "model/uResultats.h"

#include "core/aCommon.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uTools.h"
#include "model/uKindEquipes.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Returns the first match in list order, so later duplicates are ignored. The student and the code
// must match exactly, but EMPTY_INT_ID as competition or event accepts any, and an empty or
// EMPTY_VALUE structure drops that test. With EMPTY_INT_ID as event, for example, rows of events
// 12 and 15 both match and the earlier one is returned. The list keeps owning the result.
const TResultat *findResultat(const TBusinessObjectList &list, const QString &sEleveNumec,
                              const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    const bool withStructure = !sStructureNumec.isEmpty() && sStructureNumec != EMPTY_VALUE;
    for (int i = 0; i < list.count(); ++i) {
        const rResultat &r = list.at<TResultat>(i)->data;
        if (r.type_resultat == nTypeResultat && r.eleve_numec == sEleveNumec &&
            (nCompetitionId == EMPTY_INT_ID || r.competition_id == nCompetitionId) &&
            (nEpreuveId == EMPTY_INT_ID || r.epreuve_id == nEpreuveId) &&
            (!withStructure || r.structure_numec == sStructureNumec))
            return list.at<TResultat>(i);
    }
    return nullptr;
}

int toIntDef(const QString &s, int def)
{
    // Empty text, letters or a number too large for an int all give def: with def 0, " 42 " reads
    // as 42 and "12a" as 0.
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : def;
}

TDateTime toDateTime(const QString &s)
{
    try {
        return YYYYMMDD_HHMMSSMS_To_Datetime(s);
    } catch (const EConvertError &ex) {
        logIgnoredError(QStringLiteral("TResultats toDateTime"),
                        QStringLiteral("valeur de date illisible, lue comme vide"), ex);
        return TDateTime(); // a damaged value reads as no date
    }
}

// The event under which the kind of that sport keeps its values.
int epreuveFieldFor(eChampionnatSports kind, int nEpreuveId)
{
    // Kinds that keep their values per competition store EMPTY_INT_ID as the event. Writing and
    // deleting must both apply this mapping, or the deletion would look for rows under an event
    // they were not stored with.
    return isChampionnatResultatWithEpreuve(kind) ? nEpreuveId : EMPTY_INT_ID;
}

eChampionnatSports kindOf(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString());
}

// The sports' answers by kind, filled at registration.
std::map<eChampionnatSports, TResultatsSport> &resultatsSports()
{
    // Built on first use, so a registration works whatever the order in which globals are
    // initialised. A std::map also keeps its elements in place when others are added, which the
    // pointers returned by resultatsSportOf rely on.
    static std::map<eChampionnatSports, TResultatsSport> sports;
    return sports;
}

// The code of the entry's reference performance for that kind; 0 when its sport keeps none.
int referenceCodeOf(int nSportId, eChampionnatSports kind)
{
    const TResultatsSport *sport = resultatsSportOf(kind, nSportId);
    // Throws only when the sport is unknown both ways: the kind is cs_None and no registered sport
    // claims the id. A known kind without a registration or without the callback gives 0 instead,
    // which the import takes as a value not to store.
    if (!sport && kind == cs_None)
        throw std::runtime_error(
            QStringLiteral("Message d'erreur : insertPerformanceReference SPORT inconnu !").toStdString());
    return sport && sport->referenceCode ? sport->referenceCode(kind) : 0;
}

bool isNumericValue(const QString &s)
{
    // The empty text is ruled out here, so the answer for it does not depend on onlyNumber.
    return !s.isEmpty() && onlyNumber(s);
}

} // namespace

void TResultatsEntree::code(int nType) const
{
    deleteResultat(eleve, structure, competition, epreuve, nType);
}

void TResultatsEntree::codes(std::initializer_list<int> types) const
{
    for (int t : types)
        code(t);
}

void TResultatsEntree::eachCode(int nFirst, int nLast) const
{
    // Both ends are included, with one deletion per code: 3 to 5 deletes 3, 4 and 5, and a first
    // code above the last deletes nothing. The range method covers an interval in a single call
    // instead.
    for (int t = nFirst; t <= nLast; ++t)
        code(t);
}

void TResultatsEntree::range(int nMin, int nMax) const
{
    deleteResultatIntervalle(eleve, structure, competition, epreuve, nMin, nMax);
}

void registerResultatsSport(std::initializer_list<eChampionnatSports> kinds, const TResultatsSport &sport)
{
    // Each kind gets its own copy of the answers, and registering a kind again replaces the
    // earlier copy.
    for (eChampionnatSports kind : kinds)
        resultatsSports()[kind] = sport;
}

bool existResultatsSaisis()
{
    // Codes and texts that do not count as entered results. The sports add their reference codes
    // and their own empty values below, and both lists then go to the query.
    QList<int> codes{TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE,
                     TYPE_RESULTAT_COMMON_INSCRIPTION};
    // a cleared cell writes 0 (or the no-value marker) rather than delete its row
    QStringList vides{QStringLiteral("0"), QString::number(EMPTY_INT_ID)};
    for (const auto &[kind, sport] : resultatsSports()) {
        // A code of 0 means that the kind keeps no reference and must not join the list. The
        // contains tests avoid repeats, since one sport's answers may be registered under several
        // kinds.
        if (sport.referenceCode)
            if (const int code = sport.referenceCode(kind); code != 0 && !codes.contains(code))
                codes << code;
        for (const QString &v : sport.valeursVides)
            if (!vides.contains(v))
                vides << v;
    }
    return existResultatsHorsCodes(codes, vides);
}

const TResultatsSport *resultatsSportOf(eChampionnatSports kind, int nSportId)
{
    const auto &sports = resultatsSports();
    // A known kind is looked up directly and the sport id is not tried as a fallback, so an
    // unregistered kind gives nullptr even if some sport would claim the id.
    if (kind != cs_None) {
        const auto it = sports.find(kind);
        return it == sports.end() ? nullptr : &it->second;
    }
    // Only cs_None gets here. The first registration in kind order that accepts the id wins; one
    // without isSportId is passed over.
    for (const auto &[k, sport] : sports)
        if (sport.isSportId && sport.isSportId(nSportId))
            return &sport;
    return nullptr;
}

QString dateTimeToYYYYMMDDHHmmsszzz(TDateTime dt)
{
    // Seventeen digits, zero-padded and with the year first, so that stored values sort as text in
    // time order. The date getters parse the text back through toDateTime.
    return dt.toDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

// ---------------------------------------------------------------- creation and load

std::unique_ptr<TResultats> TResultats::createWithParams(const QString &sStructureNumec, int nChampionnatId)
{
    // The request must be filled before loadSql and loadSqlParams run, as both read it.
    // Competition, event and code range keep the request's defaults here, whereas
    // createSpecificRange sets them all.
    return create<TResultats>([&](TResultats &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
    });
}

std::unique_ptr<TResultats> TResultats::createSpecificRange(const QString &sStructureNumec, int nChampionnatId,
                                                            int nCompetitionId, int nEpreuveId, int nTypeMin,
                                                            int nTypeMax)
{
    return create<TResultats>([&](TResultats &l) {
        l.request.sStructureNumec = sStructureNumec;
        l.request.nChampionnatId = nChampionnatId;
        l.request.nCompetitionId = nCompetitionId;
        l.request.nEpreuveId = nEpreuveId;
        l.request.nRangeTypeMin = nTypeMin;
        l.request.nRangeTypeMax = nTypeMax;
    });
}

QString TResultats::loadSql()
{
    return resultatsListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId,
                               request.nEpreuveId, request.nRangeTypeMin, request.nRangeTypeMax)
        .sql;
}

SqlParams TResultats::loadSqlParams()
{
    // The SQL text and its parameters come from two separate calls of the same builder. Both must
    // receive identical arguments, or the bound values would no longer fit the statement returned
    // by loadSql.
    return resultatsListSelect(request.sStructureNumec, request.nChampionnatId, request.nCompetitionId,
                               request.nEpreuveId, request.nRangeTypeMin, request.nRangeTypeMax)
        .params;
}

void TResultats::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TResultat>();
    item->data.structure_numec = fieldStr(row, QStringLiteral("STRUCTURE_NUMEC"), 250);
    item->data.eleve_numec = fieldStr(row, QStringLiteral("NUMEC_ELEVE"), 250);
    item->data.competition_id = fieldInt(row, QStringLiteral("COMPETITION_ID"));
    item->data.epreuve_id = fieldInt(row, QStringLiteral("EPREUVE_ID"));
    // Kept as text whatever the code; the typed getters convert it at each lookup.
    item->data.valeur_resultat = fieldStr(row, QStringLiteral("VALEUR_RESULTAT"), 250);
    item->data.type_resultat = fieldInt(row, QStringLiteral("TYPE_RESULTAT"));
    list.add(std::move(item));
}

// ---------------------------------------------------------------- lookups

QString TResultats::getResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                    const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nTypeResultat)
{
    const TResultat *r = findResultat(list, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
    // A missing row and a row holding an empty text both read as empty, so a caller cannot tell
    // them apart from this result.
    return r ? r->data.valeur_resultat : QString();
}

int TResultats::getIntResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                   int nEpreuveId, int nTypeResultat)
{
    // A missing row, an unreadable value and a stored 0 all give 0. Callers that must tell a real
    // 0 from no value use getIntEmptyResultatWith, which returns EMPTY_INT_ID for the first two.
    return toIntDef(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat), 0);
}

int TResultats::getIntEmptyResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec, int nCompetitionId,
                                        int nEpreuveId, int nTypeResultat)
{
    return toIntDef(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat),
                    EMPTY_INT_ID);
}

TDateTime TResultats::getDateTimeResultatWith(const TBusinessObjectList &list, const QString &sEleveNumec,
                                              int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    return toDateTime(getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat));
}

QString TResultats::getResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat) const
{
    // The structure takes no part in the search: EMPTY_VALUE is passed instead, so the student's
    // row is found whatever structure it is stored under.
    Q_UNUSED(sStructureNumec);
    return getResultatWith(list, sEleveNumec, EMPTY_VALUE, nCompetitionId, nEpreuveId, nTypeResultat);
}

int TResultats::getIntResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat) const
{
    return getIntResultatWith(list, sEleveNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

TDateTime TResultats::getDateTimeResultat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                          int nTypeResultat) const
{
    return getDateTimeResultatWith(list, sEleveNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

// ---------------------------------------------------------------- writers

void TResultats::duplicateResultats(const rInscription &source, const QString &sDestinationNumec)
{
    // The copying is left to the callback of the current championship's kind; when it has none,
    // nothing is copied and the caller is not told.
    if (const auto &copie = kindEquipes(igCurrentChampionnat.getChampionnatSport()).copieResultats)
        copie(source, sDestinationNumec);
}

bool TResultats::setStringResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                   int nEpreuveId, int nTypeResultat, const QString &sValue)
{
    return insertOrUpdateResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, nTypeResultat);
}

bool TResultats::setIntResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat, int nValue)
{
    // Stored as decimal text. 0 and EMPTY_INT_ID are written like any other number, so setting
    // them does not remove the row; that takes removeResultat.
    return setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat,
                             QString::number(nValue));
}

bool TResultats::setDateTimeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                     int nEpreuveId, int nTypeResultat, TDateTime dtValue)
{
    return setStringResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat,
                             dateTimeToYYYYMMDDHHmmsszzz(dtValue));
}

// ---------------------------------------------------------------- deleters

bool TResultats::removeResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                int nEpreuveId, int nTypeResultat)
{
    return deleteResultat(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
}

bool TResultats::removeResultatTousEleves(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          int nTypeResultat)
{
    deleteResultatTousEleves(sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat);
    // A constant that says nothing about how many rows were deleted, as in the interval and
    // start-value deleters below; removeResultat passes on its helper's answer instead.
    return true;
}

bool TResultats::removeResultatIntervalle(const QString &sEleveNumec, const QString &sStructureNumec,
                                          int nCompetitionId, int nEpreuveId, int nTypeResultat1, int nTypeResultat2)
{
    deleteResultatIntervalle(sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat1, nTypeResultat2);
    return true;
}

bool TResultats::removeFullResultatIntervalle(int nTypeResultatMin, int nTypeResultatMax)
{
    deleteFullResultatIntervalle(nTypeResultatMin, nTypeResultatMax);
    return true;
}

bool TResultats::removeResultatLikeStartValue(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                              int nTypeResultat, const QString &sStartValue)
{
    deleteResultatLikeStartValue(sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultat, sStartValue);
    return true;
}

bool TResultats::existResultatsJourneeIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                 int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax)
{
    return existResultatsJourneeDansIntervalle(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero,
                                               nTypeResultatMin, nTypeResultatMax);
}

bool TResultats::removeResultats(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                 int nEpreuveId, int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    // one entry's results: the no-text marker would clear other students' ranges
    if (isEmptyValue(sEleveNumec))
        return false;
    const eChampionnatSports kind = kindOf(nSportId, sTypeSport, sModeSport);
    // The kind has to be known first, as it decides whether the rows to delete carry the event or
    // EMPTY_INT_ID.
    const TResultatsEntree d{sEleveNumec, sStructureNumec, nCompetitionId, epreuveFieldFor(kind, nEpreuveId)};
    // The sport deletes its own codes when it registered a removeEntree. The qualification range
    // after it is deleted in either case, so an entry of an unregistered kind still loses those
    // codes and the result is still true.
    if (const TResultatsSport *sport = resultatsSportOf(kind, nSportId); sport && sport->removeEntree)
        sport->removeEntree(d, kind);
    d.range(TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, TYPE_RESULTAT_COMMON_QUALIFIE);
    return true;
}

// ---------------------------------------------------------------- values of the platform import

namespace {

// Where the platform import stores a value: the event field and the code; code 0: not stored.
struct TImportTarget {
    // These defaults mean "not stored", so each empty return in importTarget refuses the value.
    int epreuve = EMPTY_INT_ID;
    int code = 0;
};

enum eImportValue { iv_Niveau, iv_Performance, iv_Reference };

// Decides whether a value is stored and where, without writing anything. An accepted performance
// for event 12 gives event 12 and the performance code when the kind keeps values per event, or
// EMPTY_INT_ID and the same code when it does not.
TImportTarget importTarget(eImportValue what, const QString &sEleveNumec, int nEpreuveId, const QString &sValue,
                           bool bForce, int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    if (sEleveNumec.isEmpty())
        return {};
    const eChampionnatSports kind = kindOf(nSportId, sTypeSport, sModeSport);
    switch (what) {
    case iv_Niveau:
        // An empty level is refused unless forced; with bForce it is stored as an empty text,
        // which replaces a level already there.
        if (sValue.isEmpty() && !bForce)
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE};
    case iv_Performance:
        if (!isNumericValue(sValue))
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), TYPE_RESULTAT_COMMON_PERFORMANCE_EPREUVE};
    case iv_Reference:
        // Tested before the code is looked up, so an unknown sport throws only when there is a
        // numeric reference to store. A sport that keeps no reference gives code 0, and the
        // callers then skip the value.
        if (!isNumericValue(sValue))
            return {};
        return {epreuveFieldFor(kind, nEpreuveId), referenceCodeOf(nSportId, kind)};
    }
    return {};
}

bool insertImportValue(eImportValue what, const QString &sEleveNumec, const QString &sStructureNumec,
                       int nCompetitionId, int nEpreuveId, const QString &sValue, bool bForce, int nSportId,
                       const QString &sTypeSport, const QString &sModeSport)
{
    const TImportTarget t =
        importTarget(what, sEleveNumec, nEpreuveId, sValue, bForce, nSportId, sTypeSport, sModeSport);
    // With code 0 the write is never attempted. A false result therefore means either a refused
    // value or the answer of insertOrUpdateResultat itself.
    return t.code != 0 &&
           insertOrUpdateResultat(sEleveNumec, sStructureNumec, nCompetitionId, t.epreuve, sValue, t.code);
}

} // namespace

bool TResultats::insertNiveauEpreuve(const QString &sEleveNumec, const QString &sStructureNumec, int nChampionnatId,
                                     int nCompetitionId, int nEpreuveId, const QString &sValue, int nSportId,
                                     const QString &sTypeSport, const QString &sModeSport, bool bForce)
{
    Q_UNUSED(nChampionnatId);
    // Of the three single-value inserts, only this one passes on the caller's bForce; the other
    // two always pass false, which has no effect on numeric values.
    return insertImportValue(iv_Niveau, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, bForce,
                             nSportId, sTypeSport, sModeSport);
}

bool TResultats::insertPerformanceEpreuve(const QString &sEleveNumec, const QString &sStructureNumec,
                                          int nChampionnatId, int nCompetitionId, int nEpreuveId, const QString &sValue,
                                          int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    Q_UNUSED(nChampionnatId);
    return insertImportValue(iv_Performance, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, false,
                             nSportId, sTypeSport, sModeSport);
}

bool TResultats::insertPerformanceReference(const QString &sEleveNumec, const QString &sStructureNumec,
                                            int nChampionnatId, int nCompetitionId, int nEpreuveId,
                                            const QString &sValue, int nSportId, const QString &sTypeSport,
                                            const QString &sModeSport)
{
    Q_UNUSED(nChampionnatId);
    return insertImportValue(iv_Reference, sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, sValue, false,
                             nSportId, sTypeSport, sModeSport);
}

int TResultats::insertImportValues(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                                   int nCompetitionId, int nEpreuveId, const QString &sReference,
                                   const QString &sPerformance, const QString &sNiveau, int nSportId,
                                   const QString &sTypeSport, const QString &sModeSport)
{
    // Also turns away the EMPTY_VALUE marker, where importTarget itself tests only for an empty
    // student.
    if (isEmptyValue(sEleveNumec))
        return 0;
    int stored = 0;
    // The reference comes first, so when it makes an unknown sport throw, neither the performance
    // nor the level of this entry has been added to the batch.
    const QPair<eImportValue, QString> values[] = {
        {iv_Reference, sReference}, {iv_Performance, sPerformance}, {iv_Niveau, sNiveau}};
    for (const auto &[what, value] : values) {
        // bForce is false, so an empty level is skipped here and leaves a stored one as it was.
        const TImportTarget t =
            importTarget(what, sEleveNumec, nEpreuveId, value, false, nSportId, sTypeSport, sModeSport);
        if (t.code == 0)
            continue;
        insertOrUpdateResultat(batch, sEleveNumec, sStructureNumec, nCompetitionId, t.epreuve, value, t.code);
        // Counts the values handed to the batch, from 0 to 3, without checking the outcome of the
        // writes. An empty reference, an accepted performance and an empty level give 1.
        ++stored;
    }
    return stored;
}

// ---------------------------------------------------------------- current championship

bool isCurrentChampionnatResultatWithEpreuve()
{
    return isChampionnatResultatWithEpreuve(igCurrentChampionnat.getChampionnatSport());
}

int getCurrentChampionnatResultatEpreuveField(int nEpreuveId)
{
    return isCurrentChampionnatResultatWithEpreuve() ? nEpreuveId : EMPTY_INT_ID;
}

bool insertOrUpdateResultatCurrentChampionnat(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                              const QString &sResultat, int nTypeResultat)
{
    // The structure is the current championship's, but the event is written exactly as given. For
    // a kind that keeps values per competition, the caller has to map it first with
    // getCurrentChampionnatResultatEpreuveField.
    return insertOrUpdateResultat(sEleveNumec, igCurrentChampionnat.data.structure.numec, nCompetitionId, nEpreuveId,
                                  sResultat, nTypeResultat);
}
