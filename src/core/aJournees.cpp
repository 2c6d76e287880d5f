/*
 * Reads and writes the days of an event, a day being keyed by its number, event, competition and
 * structure. The single-day lookups share one query text and go through singleDay, which gives a
 * day only when exactly one row matches; dates read from rows pass through toDateTime. Errors
 * follow two paths: singleDay and getPremiereJourneeChampionnat catch them and answer an empty
 * value, while the list readers and updateJourneeHoraire have no catch of their own.
 * journeesListSelect runs nothing and only hands back a statement with its parameters.
 */
#include "core/aJournees.h"

#include "core/aCommon.h"
#include "platform/MemDataset.h"

namespace {

// Accepts a date with or without a time, as a column may come back as either type; a variant of
// another type, an invalid one included, gives a default TDateTime.
TDateTime toDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return TDateTime::fromDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::QDate)
        return TDateTime::fromDate(v.toDate());
    return TDateTime();
}

// The day of the only row the query gives; -9999 with none or several.
recJourneeData singleDay(const QString &sql, const SqlParams &params)
{
    // The record starts with numero -9999, so each early return below already means that no day
    // was decided.
    recJourneeData r;
    if (!iAccessDB)
        return r;
    try {
        auto ds = iAccessDB->getQueryDataset(sql, params);
        // Several rows are refused just as none is: an event with days 1 and 2 counts 2 here and
        // answers -9999, rather than an arbitrary one of them.
        if (ds->recordCount() != 1)
            return r;
        ds->first();
        r.numero = ds->value(QStringLiteral("NUMERO")).toInt();
        r.date_debut = toDateTime(ds->value(QStringLiteral("DATE_DEBUT")));
        r.date_fin = toDateTime(ds->value(QStringLiteral("DATE_FIN")));
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("singleDay"), e);
        // The error may come after numero was read; without this reset a half-filled record would
        // pass the caller's test against -9999.
        r = recJourneeData();
    }
    return r;
}

// The text ends inside its WHERE clause so that a further AND can be appended; the parameters go
// in the order competition, event, structure.
const QString kDaysOfEvent = QStringLiteral("SELECT NUMERO, DATE_DEBUT, DATE_FIN FROM JOURNEES"
                                            " WHERE FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"
                                            "   AND FK_STRUCTURES_NUMEC = ?");

} // namespace

bool insertOrUpdateJournee(int nNumero, TDateTime dtDebut, TDateTime dtFin, const QString &sStructureNumec,
                           int nEpreuveId, int nCompetitionId, int nLocalisationId)
{
    // Writing the same number again for the same event, competition and structure replaces its
    // dates and place. HORAIRE is not among the columns, so an update leaves the stored start time
    // alone; updateJourneeHoraire is what sets it.
    return execWriterSQL(
        QStringLiteral("insertOrUpdateJournee"),
        QStringLiteral("UPDATE OR INSERT INTO JOURNEES (NUMERO, DATE_DEBUT, DATE_FIN, FK_STRUCTURES_NUMEC,"
                       " FK_EPREUVES_ID, FK_COMPETITIONS_ID, FK_LOCALISATIONS_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"
                       " MATCHING (NUMERO, FK_EPREUVES_ID, FK_COMPETITIONS_ID, FK_STRUCTURES_NUMEC)"),
        {SqlInt(nNumero), SqlDate(dtDebut), SqlDate(dtFin), SqlStr(sStructureNumec), SqlInt(nEpreuveId),
         SqlInt(nCompetitionId), SqlIntOrNull(nLocalisationId)});
}

TDateTime getPremiereJourneeChampionnat(const QString &sStructureNumec, int nChampionnat)
{
    if (!iAccessDB)
        return TDateTime();
    try {
        // MIN over no rows still gives one row, holding NULL, so a championship without days gets
        // past the isEmpty test and its answer comes from toDateTime.
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral(
                "SELECT MIN(DATE_DEBUT) AS MIN_DATE FROM JOURNEES WHERE FK_STRUCTURES_NUMEC = ?"
                "   AND FK_COMPETITIONS_ID IN (SELECT C.ID FROM COMPETITIONS C WHERE FK_CHAMPIONNATS_ID = ?)"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnat)});
        if (ds->isEmpty())
            return TDateTime();
        ds->first();
        return toDateTime(ds->value(0));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("getPremiereJourneeChampionnat"), e);
        return TDateTime();
    }
}

int getJourneeNumero(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    if (!iAccessDB)
        return 0;
    // The query neither checks that the event has a single day nor sets an order among several;
    // getJourneeSiUnique is the lookup that decides only when there is one.
    return iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT NUMERO AS NUM_JNR FROM JOURNEES WHERE FK_COMPETITIONS_ID = ?"
                       "   AND FK_EPREUVES_ID = ? AND FK_STRUCTURES_NUMEC = ?"),
        0, {SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlStr(sStructureNumec)});
}

recJourneeData getJourneeSiUnique(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return singleDay(kDaysOfEvent, {SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlStr(sStructureNumec)});
}

recJourneeData getJourneeSameDate(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TDateTime dtRef)
{
    // The added condition comes last in the text, so its date must stay last in the parameters.
    return singleDay(kDaysOfEvent + QStringLiteral(" AND DATE_DEBUT = ?"),
                     {SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlStr(sStructureNumec), SqlDate(dtRef)});
}

recJourneeData getJourneeSiUniqueOrSameDate(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                            TDateTime dtRef)
{
    // The date counts only when the event alone does not decide. With day 1 on 3 March and day 2
    // on 10 March, the first lookup finds two rows and gives -9999, then a dtRef of 10 March gives
    // day 2. An event with one day answers that day whatever dtRef is.
    recJourneeData r = getJourneeSiUnique(sStructureNumec, nCompetitionId, nEpreuveId);
    if (r.numero == -9999)
        r = getJourneeSameDate(sStructureNumec, nCompetitionId, nEpreuveId, dtRef);
    return r;
}

recJourneeData getJourneeSiUnique_deprecated(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return getJourneeSiUnique(sStructureNumec, nCompetitionId, nEpreuveId);
}

void getJournees(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TMemDataset *iCds)
{
    // Without a connection or a dataset to fill, nothing is touched: iCds keeps the rows it had.
    if (!iAccessDB || !iCds)
        return;
    auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT * FROM JOURNEES WHERE FK_COMPETITIONS_ID = ?"
                                                        "   AND FK_EPREUVES_ID = ? AND FK_STRUCTURES_NUMEC = ?"),
                                         {SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlStr(sStructureNumec)});
    // The query's dataset stays owned here and is released on return, so iCds has to hold its own
    // rows by then.
    createCDSfromDS(ds.get(), iCds);
    iCds->first();
}

QVector<recJourneeEpreuve> getJourneesEpreuvesChampionnat(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<recJourneeEpreuve> days;
    // Both joined tables have ID and NOM, hence the aliases read back below. The joins are inner
    // ones: a day whose competition or event row is missing is left out.
    auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT JOURNEES.NUMERO AS JOURNEE_NUMERO, JOURNEES.DATE_DEBUT AS JOURNEE_DATE_DEBUT,"
                       " EPREUVES.ID AS EPREUVE_ID, EPREUVES.NOM AS EPREUVE_NOM,"
                       " COMPETITIONS.ID AS COMPETITION_ID, COMPETITIONS.NOM AS COMPETITION_NOM"
                       " FROM JOURNEES"
                       " JOIN COMPETITIONS ON JOURNEES.FK_COMPETITIONS_ID = COMPETITIONS.ID"
                       " JOIN EPREUVES ON JOURNEES.FK_EPREUVES_ID = EPREUVES.ID"
                       " WHERE JOURNEES.FK_STRUCTURES_NUMEC = ? AND COMPETITIONS.FK_CHAMPIONNATS_ID = ?"
                       " ORDER BY COMPETITION_NOM"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    // Rows are ordered by competition name alone, so the days within a competition come in no set
    // order.
    for (ds->first(); !ds->eof(); ds->next()) {
        recJourneeEpreuve d;
        d.numero = ds->value(QStringLiteral("JOURNEE_NUMERO")).toInt();
        d.date_debut = toDateTime(ds->value(QStringLiteral("JOURNEE_DATE_DEBUT")));
        d.epreuve_id = ds->value(QStringLiteral("EPREUVE_ID")).toInt();
        d.epreuve_nom = ds->value(QStringLiteral("EPREUVE_NOM")).toString();
        d.competition_id = ds->value(QStringLiteral("COMPETITION_ID")).toInt();
        d.competition_nom = ds->value(QStringLiteral("COMPETITION_NOM")).toString();
        days.append(d);
    }
    return days;
}

// With bStructureDays the competition and event are ignored and the rows have four columns only.
// Day 1 held by three events on the same dates, at 9:00, 8:30 and 10:00, is one row at 8:30; the
// same number with other dates is a row of its own. Otherwise NB_INSCRITS is counted per day by a
// subquery on the full day key, which gives 0 for a day without active entries.
TSqlSelect journeesListSelect(bool bStructureDays, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    // A day is one row per event: the structure's days are grouped so that
    // each is listed once, with its earliest start time.
    if (bStructureDays)
        return {QStringLiteral("SELECT NUMERO, DATE_DEBUT, DATE_FIN, MIN(HORAIRE) AS HORAIRE FROM JOURNEES"
                               " WHERE FK_STRUCTURES_NUMEC = ? GROUP BY NUMERO, DATE_DEBUT, DATE_FIN"
                               " ORDER BY DATE_DEBUT ASC, NUMERO ASC"),
                {SqlStr(sStructureNumec)}};
    // A day without a place is still a day of the event.
    return {QStringLiteral(
                "SELECT J.NUMERO, J.DATE_DEBUT, J.DATE_FIN, J.FK_STRUCTURES_NUMEC, J.FK_EPREUVES_ID,"
                " J.FK_COMPETITIONS_ID, J.FK_LOCALISATIONS_ID, J.HORAIRE, L.ID, L.ADRESSE, L.CODE_POSTAL, L.VILLE,"
                " (SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ WHERE IJ.FK_COMPETITIONS_ID = J.FK_COMPETITIONS_ID"
                "    AND IJ.FLAG_ACTIF = 1 AND IJ.FK_EPREUVES_ID = J.FK_EPREUVES_ID"
                "    AND IJ.FK_JOURNEES_NUMERO = J.NUMERO AND IJ.FK_STRUCTURES_NUMEC = J.FK_STRUCTURES_NUMEC)"
                "   AS NB_INSCRITS"
                " FROM JOURNEES J"
                " LEFT OUTER JOIN LOCALISATIONS L ON L.ID = J.FK_LOCALISATIONS_ID"
                " WHERE J.FK_EPREUVES_ID = ? AND J.FK_COMPETITIONS_ID = ? AND J.FK_STRUCTURES_NUMEC = ?"
                " ORDER BY J.NUMERO ASC"),
            {SqlInt(nEpreuveId), SqlInt(nCompetitionId), SqlStr(sStructureNumec)}};
}

void updateJourneeHoraire(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                          TDateTime dtHoraire)
{
    if (!iAccessDB)
        return;
    // A plain UPDATE: a day not yet stored is not created, so insertOrUpdateJournee has to come
    // first.
    iAccessDB->execSQL(QStringLiteral("UPDATE JOURNEES SET HORAIRE = ? WHERE NUMERO = ? AND FK_STRUCTURES_NUMEC = ?"
                                      "   AND FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"),
                       {SqlDatetime(dtHoraire), SqlInt(nJourneeNumero), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
                        SqlInt(nEpreuveId)});
}
