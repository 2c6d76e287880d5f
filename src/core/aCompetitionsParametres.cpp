/*
 * Stores and reads the text parameters of competitions and their events, and works out which value
 * applies. A single read tries the event's row, then the competition's row with no event, then the
 * default computed by an installed provider; the integer and date readers only convert that text.
 * TCompetitionParametresIndex gives the same answer for stored rows loaded in bulk by
 * getCompetitionParametresRows, but stops before the defaults. Both paths choose through pick, so
 * the precedence is set in one place. The provider is shared by the whole process and has to be
 * installed before defaults are asked for; until then they are empty.
 */
#include "core/aCompetitionsParametres.h"

#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"

namespace {

// Shared by the three writers, which must bind in this order: structure, competition, key, value,
// then the event last. VALEUR is the one column left out of MATCHING, so it is the only thing an
// update changes.
const QString kUpsertCompetitionParametre = QStringLiteral(
    "UPDATE OR INSERT INTO COMPETITIONS_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE, VALEUR,"
    " EPREUVES_ID) VALUES (?, ?, ?, ?, ?) MATCHING (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE, EPREUVES_ID)");

// The provider lives in a local static, built on the first call, so it can be installed during
// start-up whatever the order in which units are initialised. It is returned by reference for the
// setter to replace.
TCompetitionParametreDefaultProvider &defaultProvider()
{
    static TCompetitionParametreDefaultProvider provider;
    return provider;
}

// The event's value when it holds one, else the competition's value.
QString pick(const QString &sEpreuve, const QString &sCompetition)
{
    return sEpreuve.isEmpty() ? sCompetition : sEpreuve;
}

// The stored value for the pair without any default.
QString storedCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                   const QString &sKey)
{
    if (!iAccessDB)
        return {};
    try {
        // Can return both the event's row and the row with no event, in no fixed order, so the
        // loop sorts them by whether EPREUVES_ID is null and the choice is made only after the
        // last row.
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT EPREUVES_ID, VALEUR FROM COMPETITIONS_PARAMETRES"
                           " WHERE STRUCTURES_NUMEC = ? AND COMPETITIONS_ID = ? AND CLE = ?"
                           "   AND ((EPREUVES_ID = ?) OR (EPREUVES_ID IS NULL))"),
            {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlStr(sKey), SqlInt(nEpreuveId)});
        QString sEpreuve;
        QString sCompetition;
        for (ds->first(); !ds->eof(); ds->next()) {
            const QString v = ds->value(1).toString();
            // An empty value counts as missing: an event row holding "" beside a competition row
            // holding "2" answers "2".
            if (v.isEmpty())
                continue;
            if (ds->value(0).isNull())
                sCompetition = v;
            else
                sEpreuve = v;
        }
        return pick(sEpreuve, sCompetition);
    } catch (const std::exception &e) {
        // A failed query reads as nothing stored, so getCompetitionParametre goes on to the
        // default instead of raising.
        logSwallowedError(QStringLiteral("getCompetitionParametre"), e);
        return {};
    }
}

} // namespace

bool existCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey)
{
    if (!iAccessDB)
        return false;
    // The key is put in its stored form before the comparison; a key passed with surrounding
    // blanks would otherwise differ from the CLE read back and be reported as absent.
    const QString key = SqlStr(sKey).toString();
    // Tests the row and not its value: a row that holds an empty VALEUR exists here, while
    // getCompetitionParametre treats it as missing.
    return iAccessDB->getQueryStrValue(
               QStringLiteral("SELECT CLE FROM COMPETITIONS_PARAMETRES WHERE STRUCTURES_NUMEC = ?"
                              "   AND COMPETITIONS_ID = ? AND EPREUVES_ID = ? AND CLE = ?"),
               {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), key}) == key;
}

QString getCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey)
{
    QString v = storedCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, sKey);
    if (!v.isEmpty())
        return v;
    try {
        return getCompetitionParametreDefault(nCompetitionId, nEpreuveId, sKey);
    } catch (const std::exception &e) {
        // a label the rules do not classify has no default: the empty text, which the readers take as none
        logIgnoredError(QStringLiteral("getCompetitionParametre ") + sKey, QStringLiteral("pas de valeur par défaut"),
                        e);
        return {};
    }
}

int getIntCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey)
{
    bool ok = false;
    // " 3 " gives 3, while "2.5", a number too large for an int and an empty text all give 0. Zero
    // is also COMP_PARAM_NOMBRE_TOURS_SERIE, so a rounds mode that is missing reads as that mode.
    const int n = getCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, sKey).trimmed().toInt(&ok);
    return ok ? n : 0;
}

TDateTime getDateTimeCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          const QString &sKey)
{
    const QString v = getCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, sKey);
    // Tested before the conversion so that a parameter with no value is not logged as an
    // unreadable date.
    if (v.isEmpty())
        return TDateTime();
    try {
        return YYYYMMDDHHmmssToDatetime(v);
    } catch (const std::exception &e) {
        // a stored text that is no date and time reads as none
        logIgnoredError(QStringLiteral("getDateTimeCompetitionParametre ") + sKey,
                        QStringLiteral("date illisible, lue comme vide"), e);
        return TDateTime();
    }
}

void setCompetitionParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, const QString &sKey,
                             const QString &sValue)
{
    if (!iAccessDB)
        return;
    // Writing an empty value does not delete the row, but the readers then fall back to the
    // competition's row or to the default.
    iAccessDB->execSQL(kUpsertCompetitionParametre, {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlStr(sKey),
                                                     SqlStr(sValue), SqlInt(nEpreuveId)});
}

void setCompetitionParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                              const QVector<QPair<QString, QString>> &values)
{
    if (!iAccessDB)
        return;
    auto tr = iAccessDB->startTransaction();
    // Prepared once and executed for each key. It is declared after the transaction so that it is
    // destroyed before it.
    fb::TFbStatement st(*tr, kUpsertCompetitionParametre);
    const QVariant numec = SqlStr(sStructureNumec);
    for (const auto &[key, value] : values)
        st.execute({numec, SqlInt(nCompetitionId), SqlStr(key), SqlStr(value), SqlInt(nEpreuveId)});
    // Reached only when every row was written; an exception in the loop leaves before the commit,
    // so none of the values is kept. If a key appears twice, the later value wins, since its write
    // matches the row just written.
    tr->commit();
}

void setCompetitionsParametres(const QString &sStructureNumec, const QVector<recCompetitionParametreValeur> &values)
{
    // An empty list returns before a transaction is opened for nothing.
    if (!iAccessDB || values.isEmpty())
        return;
    auto tr = iAccessDB->startTransaction();
    fb::TFbStatement st(*tr, kUpsertCompetitionParametre);
    const QVariant numec = SqlStr(sStructureNumec);
    for (const recCompetitionParametreValeur &v : values)
        st.execute({numec, SqlInt(v.competition_id), SqlStr(v.cle), SqlStr(v.valeur), SqlInt(v.epreuve_id)});
    tr->commit();
}

// ---------------------------------------------------------------- defaults

void setCompetitionParametreDefaultProvider(TCompetitionParametreDefaultProvider provider)
{
    // Replaces the provider installed before; passing an empty function takes the defaults away.
    defaultProvider() = std::move(provider);
}

QString getCompetitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sKey)
{
    // Both names are left empty, so the provider has to look them up. A caller that already holds
    // them saves that by calling the variant with names.
    return getCompetitionParametreDefaultWithNames(nCompetitionId, nEpreuveId, QString(), QString(), sKey);
}

QString getCompetitionParametreDefaultWithNames(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                                const QString &sEpreuveLib, const QString &sKey)
{
    const TCompetitionParametreDefaultProvider &provider = defaultProvider();
    if (!provider)
        return {};
    return provider(nCompetitionId, nEpreuveId, sCompetitionLib, sEpreuveLib, sKey);
}

// ---------------------------------------------------------------- many rows

QVector<recCompetitionParametreRow> getCompetitionParametresRows(const QString &sStructureNumec, int nChampionnatId,
                                                                 const QStringList &keys)
{
    QVector<recCompetitionParametreRow> rows;
    if (!iAccessDB)
        return rows;
    QString sql =
        QStringLiteral("SELECT CP.COMPETITIONS_ID, CP.EPREUVES_ID, CP.CLE, CP.VALEUR FROM COMPETITIONS_PARAMETRES CP"
                       " WHERE CP.STRUCTURES_NUMEC = ?");
    SqlParams params{SqlStr(sStructureNumec)};
    // Goes through the structure's links to the championship without testing FLAG_ACTIF, so the
    // parameters of competitions that are switched off are returned too.
    if (nChampionnatId != EMPTY_INT_ID) {
        sql +=
            QStringLiteral("   AND CP.COMPETITIONS_ID IN (SELECT SC.FK_COMPETITIONS_ID FROM STRUCTURES_COMPETITIONS SC"
                           "   WHERE SC.FK_STRUCTURES_NUMEC = ? AND SC.FK_CHAMPIONNATS_ID = ?)");
        params << SqlStr(sStructureNumec) << SqlInt(nChampionnatId);
    }
    // An empty key list means every key, so the clause is left out. Otherwise there is one
    // placeholder per key, and the keys must be added after the values of the clauses above.
    if (!keys.isEmpty()) {
        sql += QStringLiteral("   AND CP.CLE IN (%1)").arg(SqlInPlaceholders(int(keys.size())));
        for (const QString &k : keys)
            params << SqlStr(k);
    }
    auto ds = iAccessDB->getQueryDataset(sql, params);
    rows.reserve(ds->recordCount());
    for (ds->first(); !ds->eof(); ds->next()) {
        recCompetitionParametreRow r;
        r.competition_id = ds->value(0).toInt();
        // Kept apart from the identifier because 0 alone would not tell a row with no event from a
        // row whose event is 0.
        r.sans_epreuve = ds->value(1).isNull();
        r.epreuve_id = r.sans_epreuve ? 0 : ds->value(1).toInt();
        r.cle = ds->value(2).toString();
        r.valeur = ds->value(3).toString();
        rows.append(r);
    }
    return rows;
}

QString TCompetitionParametresIndex::keyOf(int nCompetitionId, int nEpreuveId, bool bSansEpreuve, const QString &sKey)
{
    // Event 5 of competition 12 gives "12|5|NOMBRE_TOURS", and the row with no event
    // "12|-|NOMBRE_TOURS". A lone "-" is never the text of a number, so the two cannot collide,
    // and a "|" inside the key does no harm because the key comes last.
    return QString::number(nCompetitionId) + QLatin1Char('|') +
           (bSansEpreuve ? QStringLiteral("-") : QString::number(nEpreuveId)) + QLatin1Char('|') + sKey;
}

void TCompetitionParametresIndex::add(const recCompetitionParametreRow &row)
{
    // Skipping empty values keeps them from replacing a value already indexed. Between two filled
    // rows of the same key, the last one added wins.
    if (row.valeur.isEmpty())
        return;
    FValues.insert(keyOf(row.competition_id, row.epreuve_id, row.sans_epreuve, row.cle), row.valeur);
}

void TCompetitionParametresIndex::add(const QVector<recCompetitionParametreRow> &rows)
{
    for (const recCompetitionParametreRow &r : rows)
        add(r);
}

QString TCompetitionParametresIndex::value(int nCompetitionId, int nEpreuveId, const QString &sKey) const
{
    return pick(FValues.value(keyOf(nCompetitionId, nEpreuveId, false, sKey)),
                FValues.value(keyOf(nCompetitionId, 0, true, sKey)));
}

// ---------------------------------------------------------------- rounds

int competitionNextTour(int nModeTour, int nTour)
{
    // Mode 1 goes 1, 2, then -9999; mode 2 goes 1, 3, 2, then -9999. The semi-final has a higher
    // number than the final, so rounds must be followed through this function and not by comparing
    // or incrementing them. Heats only, like an unknown mode or round, gives -9999.
    switch (nModeTour) {
    case COMP_PARAM_NOMBRE_TOURS_FINALE:
        return nTour == COMMON_TOUR_SERIE ? COMMON_TOUR_FINALE : EMPTY_INT_ID;
    case COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE:
        if (nTour == COMMON_TOUR_SERIE)
            return COMMON_TOUR_DEMI;
        return nTour == COMMON_TOUR_DEMI ? COMMON_TOUR_FINALE : EMPTY_INT_ID;
    default:
        return EMPTY_INT_ID;
    }
}
