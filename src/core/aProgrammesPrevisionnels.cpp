/*
 * Reads and writes the provisional timetable: the rows of the rounds and heats, and the free
 * moments placed between them. Both tables are keyed first by structure and championship, which
 * each function takes or finds in its record. Access goes through db(), which throws when there is
 * no connection, so callers must be ready for exceptions. The single-value reader is the
 * exception: it turns a missing connection or a failed query into an empty text.
 */
#include "core/aProgrammesPrevisionnels.h"

#include "core/DataModSGBD.h"

#include <stdexcept>

namespace {

// Gives the open connection or throws, so that a write without a database cannot pass for a
// success.
TDB &db()
{
    if (!iAccessDB)
        throw std::runtime_error("Message d'erreur : base de données non connectée");
    return *iAccessDB;
}

} // namespace

QVector<recProgrammePrevisionnelRow> getProgrammesPrevisionnelsRows(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<recProgrammePrevisionnelRow> rows;
    auto ds = db().getQueryDataset(
        QStringLiteral("SELECT COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR, SERIE, DATE_HEURE_DEBUT, RANG,"
                       " COMMENTAIRE, JURY FROM PROGRAMMES_PREVISIONNELS"
                       " WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (ds->first(); !ds->eof(); ds->next()) {
        recProgrammePrevisionnelRow r;
        r.competition_id = ds->value(0).toInt();
        r.epreuve_id = ds->value(1).toInt();
        r.journee_numero = ds->value(2).toInt();
        r.tour = ds->value(3).toInt();
        // A NULL heat becomes -9999, which keeps it apart from a heat stored as 0.
        r.serie = ds->value(4).isNull() ? -9999 : ds->value(4).toInt();
        r.date_heure_debut = ds->value(5).toString();
        r.rang = ds->value(6).toInt();
        r.commentaire = ds->value(7).toString();
        r.jury = ds->value(8).toString();
        rows.append(r);
    }
    return rows;
}

void insertOrUpdateProgrammePrevisionnel(const QString &sStructureNumec, int nChampionnatId,
                                         const recProgrammePrevisionnelRow &row, bool bWithSerie)
{
    // Only the MATCHING list depends on bWithSerie. With it, heats 1 and 2 of a round are separate
    // rows; without it, SERIE is not part of the key and is simply overwritten with the value of
    // the row. The day is in the key both ways.
    const QString sql =
        QStringLiteral("UPDATE OR INSERT INTO PROGRAMMES_PREVISIONNELS (STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                       " COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR, DATE_HEURE_DEBUT, RANG, COMMENTAIRE,"
                       " SERIE, JURY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (STRUCTURE_NUMEC,"
                       " CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR") +
        (bWithSerie ? QStringLiteral(", SERIE)") : QStringLiteral(")"));
    // The values follow the column list of the statement, where SERIE and JURY come last, not the
    // order of the record's fields.
    db().insertOrUpdateSQL(sql, {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(row.competition_id),
                                 SqlInt(row.epreuve_id), SqlInt(row.journee_numero), SqlInt(row.tour),
                                 SqlStr(row.date_heure_debut), SqlInt(row.rang), row.commentaire, SqlInt(row.serie),
                                 row.jury});
}

QString getProgrammePrevisionnelValue(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                      int nEpreuveId, int nTour, int nSerie, eProgrammePrevisionnelColonne colonne)
{
    if (!iAccessDB)
        return {};
    // A column name cannot be bound as a parameter, so it is joined to the text from these two
    // constants.
    const QString sColonne = colonne == ppc_Jury ? QStringLiteral("JURY")
                                                 : QStringLiteral("DATE_HEURE_DEBUT"); // one of two, never given text
    try {
        // JOURNEE_NUMERO is not in the condition, so rows of several days can match; FIRST 1 keeps
        // a single one.
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT FIRST 1 ") + sColonne +
                QStringLiteral(" FROM PROGRAMMES_PREVISIONNELS WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"
                               " AND COMPETITION_ID = ? AND EPREUVE_ID = ? AND TOUR = ? AND SERIE = ?"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nTour),
             SqlInt(nSerie)});
    } catch (const std::exception &e) {
        // The error is only logged, so the caller cannot tell a failure from an absent row.
        logSwallowedError(QStringLiteral("getProgrammePrevisionnelValue"), e);
        return {};
    }
}

QVector<recProgrammePrevisionnelHoraireMin> getProgrammesPrevisionnelsHorairesMin(const QString &sStructureNumec,
                                                                                  int nChampionnatId)
{
    QVector<recProgrammePrevisionnelHoraireMin> rows;
    // The starts are texts of fixed width with the year first, so text order is time order:
    // "20240315090000" sorts before "20240315143000". That is what lets MIN and the > comparison
    // work. The comparison drops the no-time marker itself, and NULL starts as well, so a
    // competition and event without any real start gives no row.
    auto ds = db().getQueryDataset(
        QStringLiteral("SELECT COMPETITION_ID, EPREUVE_ID, MIN(DATE_HEURE_DEBUT) FROM PROGRAMMES_PREVISIONNELS"
                       " WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ? AND DATE_HEURE_DEBUT > ?"
                       " GROUP BY COMPETITION_ID, EPREUVE_ID"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId), PP_DATE_HEURE_VIDE});
    for (ds->first(); !ds->eof(); ds->next())
        rows.append({ds->value(0).toInt(), ds->value(1).toInt(), ds->value(2).toString()});
    return rows;
}

QVector<recProgramePrevisionnelMoment> getPPrevisionnelsMoments(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<recProgramePrevisionnelMoment> moments;
    auto ds = db().getQueryDataset(
        QStringLiteral("SELECT ID, RANG, ORDRE, DATE_HEURE_DEBUT, DESCRIPTION, DETAIL FROM PPREVISIONNELS_MOMENTS"
                       " WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (ds->first(); !ds->eof(); ds->next()) {
        recProgramePrevisionnelMoment m;
        m.id = ds->value(0).toString();
        m.rang = ds->value(1).toInt();
        m.ordre = ds->value(2).toInt();
        m.date_heure_debut = ds->value(3).toString();
        m.description = ds->value(4).toString();
        m.detail = ds->value(5).toString();
        // These two are not selected, as the query fixes them. Filling them in makes the record
        // complete for insertOrUpdatePPrevisionnelMoment, which takes its key from the record.
        m.structureNumec = sStructureNumec;
        m.championnatId = nChampionnatId;
        moments.append(m);
    }
    return moments;
}

bool existPPrevisionnelMoment(const QString &sStructureNumec, int nChampionnatId, const QString &sId)
{
    return db().getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM PPREVISIONNELS_MOMENTS"
                                                " WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ? AND ID = ?"),
                                 0, {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sId)}) > 0;
}

void insertOrUpdatePPrevisionnelMoment(const recProgramePrevisionnelMoment &m)
{
    // The key is structure, championship and ID together, as in the existence test and the
    // deletion, so the same ID may be used in two championships.
    db().insertOrUpdateSQL(
        QStringLiteral("UPDATE OR INSERT INTO PPREVISIONNELS_MOMENTS (STRUCTURE_NUMEC, CHAMPIONNAT_ID, ID, RANG,"
                       " ORDRE, DATE_HEURE_DEBUT, DESCRIPTION, DETAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                       " MATCHING (STRUCTURE_NUMEC, CHAMPIONNAT_ID, ID)"),
        {SqlStr(m.structureNumec), SqlInt(m.championnatId), SqlStr(m.id), SqlInt(m.rang), SqlInt(m.ordre),
         SqlStr(m.date_heure_debut), m.description, m.detail});
}

void deletePPrevisionnelMoment(const QString &sStructureNumec, int nChampionnatId, const QString &sId)
{
    // Deleting an ID that is not there changes nothing and is no error in SQL.
    db().execSQL(QStringLiteral("DELETE FROM PPREVISIONNELS_MOMENTS WHERE STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID = ?"
                                " AND ID = ?"),
                 {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sId)});
}
