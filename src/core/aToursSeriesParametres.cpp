/*
 * Reads, writes and deletes the key/value rows of a heat through the shared connection iAccessDB.
 * Numbers pass through SqlIntOrNull on the way in and intOrZero on the way out, so the fields of a
 * row just read can be handed back to the write or the delete and still reach the same record.
 * Nothing is caught here: a missing connection or a failed query leaves as an exception.
 */
#include "core/aToursSeriesParametres.h"

#include "core/DataModSGBD.h"

#include <stdexcept>

namespace {

TDB &db()
{
    // Tested at each call, since the pointer may still be null; the exception replaces the
    // dereference of a null pointer.
    if (!iAccessDB)
        throw std::runtime_error("Message d'erreur : base de données non connectée");
    return *iAccessDB;
}

int intOrZero(const QVariant &v)
{
    // QVariant::toInt also gives 0 for text that is no number, so 0 means "no usable number" in
    // each of these fields.
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

QVector<recTourSerieParametreRow> getToursSeriesParametresRows(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<recTourSerieParametreRow> rows;
    // The columns are read by position below, so value(0) to value(6) must follow the order of
    // this SELECT list.
    auto ds = db().getQueryDataset(
        QStringLiteral("SELECT COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE, VALEUR"
                       " FROM TOURS_SERIES_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND CHAMPIONNAT_ID = ?"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (ds->first(); !ds->eof(); ds->next()) {
        recTourSerieParametreRow r;
        r.competition_id = intOrZero(ds->value(0));
        r.epreuve_id = intOrZero(ds->value(1));
        r.journee_numero = intOrZero(ds->value(2));
        r.tour = intOrZero(ds->value(3));
        r.serie = intOrZero(ds->value(4));
        r.cle = ds->value(5).toString();
        r.valeur = ds->value(6).toString();
        rows.append(r);
    }
    return rows;
}

void insertOrUpdateTourSerieParametre(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                      int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sCle,
                                      const QString &sValeur)
{
    // Firebird treats two NULLs as equal in MATCHING, so a second write for a heat stored with a
    // NULL number updates its row instead of adding another. The nine values must keep the order
    // of the column list.
    db().insertOrUpdateSQL(
        QStringLiteral("UPDATE OR INSERT INTO TOURS_SERIES_PARAMETRES (STRUCTURES_NUMEC, CHAMPIONNAT_ID,"
                       " COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE, VALEUR)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (STRUCTURES_NUMEC, CHAMPIONNAT_ID,"
                       " COMPETITIONS_ID, EPREUVES_ID, JOURNEE_NUMERO, TOUR, SERIE_NUMERO, CLE)"),
        {SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId), SqlIntOrNull(nCompetitionId), SqlIntOrNull(nEpreuveId),
         SqlIntOrNull(nJourneeNumero), SqlIntOrNull(nTour), SqlIntOrNull(nSerie), SqlStr(sCle), sValeur});
}

// With a plain "= ?" a NULL parameter would match no row at all. When nSerie is 0, the NULL sent
// for it matches the row whose SERIE_NUMERO is NULL. Deleting an absent row changes nothing.
void deleteTourSerieParametre(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId,
                              int nJourneeNumero, int nTour, int nSerie, const QString &sCle)
{
    // a heat 0 is stored NULL: compared so that such a row can be removed too
    db().execSQL(QStringLiteral("DELETE FROM TOURS_SERIES_PARAMETRES WHERE STRUCTURES_NUMEC = ?"
                                " AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?"
                                " AND COMPETITIONS_ID IS NOT DISTINCT FROM ?"
                                " AND EPREUVES_ID IS NOT DISTINCT FROM ?"
                                " AND JOURNEE_NUMERO IS NOT DISTINCT FROM ?"
                                " AND TOUR IS NOT DISTINCT FROM ?"
                                " AND SERIE_NUMERO IS NOT DISTINCT FROM ? AND CLE = ?"),
                 {SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId), SqlIntOrNull(nCompetitionId),
                  SqlIntOrNull(nEpreuveId), SqlIntOrNull(nJourneeNumero), SqlIntOrNull(nTour), SqlIntOrNull(nSerie),
                  SqlStr(sCle)});
}
