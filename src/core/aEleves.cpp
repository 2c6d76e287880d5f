/*
 * Reads and writes students, their licences, their categories and their links to structures in a
 * Firebird database. Several writes exist in two forms, one that runs on its own and one that goes
 * through the caller's TSqlBatch, and shared SQL constants keep a number of these pairs in step.
 * Licence functions return the local id that the student writers store in FK_LICENCES_ID, so the
 * licence is written first. Functions taking a TDB read on that connection, and those with a
 * callback hand over one row at a time. The list selects only build SQL text with its parameters;
 * running them is left to the caller.
 */
#include "core/aEleves.h"

#include "core/aInscriptionsCompetition.h"

#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "core/uTools.h"

#include <QSet>

namespace {

// Above this many students one read of the whole table, filtered here, is
// cheaper than lists of identifiers.
constexpr int kCategoriesInListMax = 500;

// The sport is the first placeholder, so it must come first in the parameters, before whatever a
// caller appends. The OR sits in parentheses because callers add " AND ..." behind it. For sport
// 12 the rows of sport 12 come back together with the default ones, whose sport is NULL.
const QString kCategoriesSelect = QStringLiteral(
    "SELECT ECS.FK_ELEVES_NUMEC, ECS.FK_CATEGORIES_ID, ECS.FK_SPORTS_ID, CATEGORIES.LIBELLE, CATEGORIES.LIBELLE_LONG"
    "  FROM ELEVES_CATEGORIES_SPORTS ECS"
    "  JOIN CATEGORIES ON CATEGORIES.ID = ECS.FK_CATEGORIES_ID"
    " WHERE ((ECS.FK_SPORTS_ID IS NULL) OR (ECS.FK_SPORTS_ID = ?))");
// The rows in the order the table keeps them, whatever plan the engine picks:
// one student read alone or among many sees his categories in the same order.
const QString kCategoriesOrder = QStringLiteral(" ORDER BY ECS.RDB$DB_KEY");

QVector<recEleveCategorieSport> readCategories(const QString &sql, const SqlParams &params)
{
    QVector<recEleveCategorieSport> rows;
    if (!iAccessDB)
        return rows;
    // through the shared transaction: the rows written by it so far are seen
    const auto ds = iAccessDB->getQueryDataset(sql, params);
    rows.reserve(ds->recordCount());
    for (const QVariantList row : ds->rows()) {
        // The positions follow the column order of kCategoriesSelect; a column added in the middle
        // there shifts them. A default category ends up with sport_id 0.
        recEleveCategorieSport r;
        r.eleve_numec = row.at(0).toString();
        r.categorie_id = row.at(1).toInt();
        r.sport_id = row.at(2).toInt(); // NULL reads as 0
        r.libelle = row.at(3).toString();
        r.libelle_long = row.at(4).toString();
        rows.append(r);
    }
    return rows;
}

// Every student's rows, those of `keep` kept. The labels are read apart: the
// sort on the row order then holds three short columns, not the labels, and
// stays in memory for a table of every student.
QVector<recEleveCategorieSport> readAllCategories(int nSportId, const QSet<QString> &keep)
{
    QVector<recEleveCategorieSport> rows;
    if (!iAccessDB)
        return rows;
    // Labels by category id, loaded whole before the links are read, so that each link finds its
    // label in memory.
    QHash<int, std::pair<QString, QString>> libelles;
    const auto categories =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE, LIBELLE_LONG FROM CATEGORIES"), {});
    for (const QVariantList row : categories->rows())
        libelles.insert(row.at(0).toInt(), {row.at(1).toString(), row.at(2).toString()});
    const auto ds =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT ECS.FK_ELEVES_NUMEC, ECS.FK_CATEGORIES_ID, ECS.FK_SPORTS_ID"
                                                  "  FROM ELEVES_CATEGORIES_SPORTS ECS"
                                                  " WHERE ((ECS.FK_SPORTS_ID IS NULL) OR (ECS.FK_SPORTS_ID = ?))") +
                                       kCategoriesOrder,
                                   {SqlInt(nSportId)});
    for (const QVariantList row : ds->rows()) {
        // The query is not limited to the wanted students, so the filter is applied here, before
        // the label lookup.
        const QString numec = row.at(0).toString();
        if (!keep.contains(numec))
            continue;
        // a row without its category is left out, as the join of one student's read does
        const auto libelle = libelles.constFind(row.at(1).toInt());
        if (libelle == libelles.constEnd())
            continue;
        recEleveCategorieSport r;
        r.eleve_numec = numec;
        r.categorie_id = row.at(1).toInt();
        r.sport_id = row.at(2).toInt(); // NULL reads as 0
        r.libelle = libelle->first;
        r.libelle_long = libelle->second;
        rows.append(r);
    }
    return rows;
}

} // namespace

// ---------------------------------------------------------------- licences

int insertLicenceAndGetId(int nTessorLicenceId, const QString &sLicenceNumero)
{
    if (!iAccessDB)
        return EMPTY_INT_ID;
    // The id is drawn from the generator before the insert, so it can be returned without reading
    // the row back. Errors are not caught here, unlike in insertOrUpdateLicence.
    const int id = iAccessDB->getId(QStringLiteral("GEN_LICENCES"));
    iAccessDB->execSQL(QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (?, ?, ?)"),
                       {SqlInt(id), SqlInt(nTessorLicenceId), SqlStr(sLicenceNumero)});
    return id;
}

// Picks the matching key by what is known, the strongest first: the local id, then the TESSOR id,
// then the licence number. With nLicenceId 12 the row 12 is written and 12 is returned; with no
// local id but TESSOR id 345, the row holding 345 is updated or created and its local id is read
// back. A database error is shown and answered by EMPTY_INT_ID, which callers must not take for a
// licence.
int insertOrUpdateLicence(int nLicenceId, int nTessorLicenceId, const QString &sLicenceNumero)
{
    if (!iAccessDB)
        return EMPTY_INT_ID;
    try {
        // A usable local id wins even when the TESSOR id is usable too, and the row's number and
        // TESSOR id are then both rewritten.
        if (isCorrectIdInt(nLicenceId)) {
            iAccessDB->insertOrUpdateSQL(
                QStringLiteral("UPDATE OR INSERT INTO LICENCES (ID, NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?, ?)"
                               " MATCHING (ID)"),
                {SqlInt(nLicenceId), SqlStr(sLicenceNumero), SqlIntOrNull(nTessorLicenceId)});
            return nLicenceId;
        }
        if (isCorrectIdInt(nTessorLicenceId)) {
            iAccessDB->insertOrUpdateSQL(
                QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?)"
                               " MATCHING (TESSOR_LICENCE_ID)"),
                {SqlStr(sLicenceNumero), SqlInt(nTessorLicenceId)});
            // The upsert matched on the TESSOR id and did not carry the local one, so a second
            // read by the same key finds it, for a row just created as for one updated.
            return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID FROM LICENCES WHERE TESSOR_LICENCE_ID = ?"),
                                               EMPTY_INT_ID, {SqlInt(nTessorLicenceId)});
        }
        // Neither id is usable here, so the number is the only identity left, for the write and
        // for the read back.
        iAccessDB->insertOrUpdateSQL(
            QStringLiteral(
                "UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?) MATCHING (NUMERO)"),
            {SqlStr(sLicenceNumero), SqlIntOrNull(nTessorLicenceId)});
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID FROM LICENCES WHERE NUMERO = ?"), EMPTY_INT_ID,
                                           {SqlStr(sLicenceNumero)});
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateLicence"), e);
        return EMPTY_INT_ID;
    }
}

// Unlike the form without a batch, the generator is advanced inside the INSERT and RETURNING
// brings the new id back, so one statement does the work of two.
int insertLicenceAndGetId(TSqlBatch &batch, int nTessorLicenceId, const QString &sLicenceNumero)
{
    return batch
        .value(QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO)"
                              " VALUES (NEXT VALUE FOR GEN_LICENCES, ?, ?) RETURNING ID"),
               {SqlInt(nTessorLicenceId), SqlStr(sLicenceNumero)})
        .toInt();
}

int insertOrUpdateLicence(TSqlBatch &batch, int nTessorLicenceId, const QString &sLicenceNumero)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?)"
                              " MATCHING (TESSOR_LICENCE_ID)"),
               {SqlStr(sLicenceNumero), SqlInt(nTessorLicenceId)});
    // MAX answers exactly one row whatever the table holds: the highest id when several licences
    // share the TESSOR id, NULL when none has it. That is why the test below is on NULL and not on
    // an empty result.
    const QVariant id = batch.value(QStringLiteral("SELECT MAX(ID) FROM LICENCES WHERE TESSOR_LICENCE_ID = ?"),
                                    {SqlInt(nTessorLicenceId)});
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// Has three kinds of answer: 0 when the read worked and found no licence, EMPTY_INT_ID when there
// is no database or the read failed, otherwise a local id. A caller that creates missing licences
// must tell the first two apart, or a failed read would look like an unknown licence.
int getLocalLicenceId(int nTessorLicenceId)
{
    if (!iAccessDB)
        return EMPTY_INT_ID;
    try {
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID FROM LICENCES WHERE TESSOR_LICENCE_ID = ?"),
                                             {SqlInt(nTessorLicenceId)});
        if (ds->isEmpty())
            return 0;
        // Several licences may carry the same TESSOR id; the last row fetched is the one kept.
        ds->last();
        return ds->value(0).toInt();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("getLocalLicenceId"), e);
        return EMPTY_INT_ID;
    }
}

bool existeEleveLicence(const QString &sEleveNumec)
{
    if (!iAccessDB)
        return false;
    // Only an id above 0 counts as a licence, so the fallback 0 passed here answers false.
    return iAccessDB->getQueryIntValue(
               QStringLiteral("SELECT FK_LICENCES_ID AS LICENCE_ID FROM ELEVES WHERE NUMEC_ELEVE = ?"), 0,
               {SqlStr(sEleveNumec)}) > 0;
}

namespace {
// Shared by both forms of updateEleveLicence. The licence is the first placeholder and the student
// the second, the reverse of the functions' argument order.
const QString kUpdateEleveLicence = QStringLiteral("UPDATE ELEVES SET FK_LICENCES_ID = ? WHERE NUMEC_ELEVE = ?");
// All three columns form the key, so writing a triple that exists changes nothing and repeated
// calls add no duplicates. Firebird's MATCHING treats two NULLs as equal, so a default category,
// whose sport is NULL, is found again as well.
const QString kUpsertEleveCategorieSport =
    QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                   " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, ?)"
                   " MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)");
} // namespace

bool updateEleveLicence(const QString &sEleveNumec, int nLicenceId)
{
    // a failed licence creation (-9999) must not pass for a licence
    return execWriterSQL(QStringLiteral("updateEleveLicence"), kUpdateEleveLicence,
                         {SqlIntOrNull(nLicenceId), SqlStr(sEleveNumec)});
}

// ---------------------------------------------------------------- students

namespace {

// The placeholders are filled by eleveParams, which must list its values in this column order.
// Every column is rewritten when the student exists, so a caller has to pass the values to keep as
// well as those that change.
const QString kUpsertEleve =
    QStringLiteral("UPDATE OR INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE,"
                   " FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID,"
                   " TESSOR_ELEVE_NUMEC, FLAG_EDIT, FK_TERRITOIRES_NUMEC)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) MATCHING (NUMEC_ELEVE)");

// Gives the values in the order of the SQL columns, which is not that of the arguments:
// tessor_eleve_numec comes second in the call but tenth in the list, and sTerritoireNumec goes
// last, after nFlagEdit. A new column has to be added here, in kUpsertEleve and in the INSERT of
// insertEleve together, or the values slide onto the wrong columns.
SqlParams eleveParams(const QString &numec_eleve, const QString &tessor_eleve_numec, const QString &nom,
                      const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance, int nLicenceId,
                      const QString &sEtbNumec, const QString &sAssosNumec, const QString &sTerritoireNumec,
                      int nGenreId, int nFlagEdit)
{
    // The licence, the school, the association, the territory and the TESSOR number may be
    // missing, hence the "OrNull" forms; the genre is written as a plain integer.
    return {SqlStr(numec_eleve),       SqlStr(nom),
            SqlStr(nom_patro),         SqlStr(prenom),
            SqlDate(dtDateNaissance),  SqlStrOrNull(sEtbNumec),
            SqlStrOrNull(sAssosNumec), SqlInt(nGenreId),
            SqlIntOrNull(nLicenceId),  SqlStrOrNull(tessor_eleve_numec),
            SqlInt(nFlagEdit),         SqlStrOrNull(sTerritoireNumec)};
}

} // namespace

bool insertOrUpdateEleve(const QString &numec_eleve, const QString &tessor_eleve_numec, const QString &nom,
                         const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance, int nLicenceId,
                         const QString &sEtbNumec, const QString &sAssosNumec, const QString &sTerritoireNumec,
                         int nGenreId, int nFlagEdit)
{
    // NUMEC_ELEVE is the matching key, so a student without one is refused before any SQL is run.
    if (isEmptyValue(numec_eleve))
        return false;
    return execWriterSQL(QStringLiteral("insertOrUpdateEleve"), kUpsertEleve,
                         eleveParams(numec_eleve, tessor_eleve_numec, nom, nom_patro, prenom, dtDateNaissance,
                                     nLicenceId, sEtbNumec, sAssosNumec, sTerritoireNumec, nGenreId, nFlagEdit));
}

bool insertOrUpdateEleve(TSqlBatch &batch, const QString &numec_eleve, const QString &tessor_eleve_numec,
                         const QString &nom, const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance,
                         int nLicenceId, const QString &sEtbNumec, const QString &sAssosNumec,
                         const QString &sTerritoireNumec, int nGenreId, int nFlagEdit)
{
    if (isEmptyValue(numec_eleve))
        return false;
    batch.exec(kUpsertEleve, eleveParams(numec_eleve, tessor_eleve_numec, nom, nom_patro, prenom, dtDateNaissance,
                                         nLicenceId, sEtbNumec, sAssosNumec, sTerritoireNumec, nGenreId, nFlagEdit));
    // True only says that the student had a key and that his statement was passed to the batch;
    // false means that the batch was not touched.
    return true;
}

// A plain INSERT, with no search for an existing row. The caller must already have ruled out a
// student with the same NUMEC_ELEVE and an empty one, since neither is tested here.
void insertEleve(TSqlBatch &batch, const QString &numec_eleve, const QString &tessor_eleve_numec, const QString &nom,
                 const QString &nom_patro, const QString &prenom, TDateTime dtDateNaissance, int nLicenceId,
                 const QString &sEtbNumec, const QString &sAssosNumec, const QString &sTerritoireNumec, int nGenreId,
                 int nFlagEdit)
{
    batch.exec(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE,"
                              " FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC, FK_GENRES_ID, FK_LICENCES_ID,"
                              " TESSOR_ELEVE_NUMEC, FLAG_EDIT, FK_TERRITOIRES_NUMEC)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               eleveParams(numec_eleve, tessor_eleve_numec, nom, nom_patro, prenom, dtDateNaissance, nLicenceId,
                           sEtbNumec, sAssosNumec, sTerritoireNumec, nGenreId, nFlagEdit));
}

// Name, first name and birth date must all match together. An empty answer means that no student
// was found or that there is no database.
QString getEleveNumec(const QString &sNom, const QString &sPrenom, TDateTime dtNaissance)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT NUMEC_ELEVE AS NUMEC_ELEVE FROM ELEVES"
                                                      " WHERE NOM = ? AND PRENOM = ? AND DATE_NAISSANCE = ?"),
                                       {SqlStr(sNom), SqlStr(sPrenom), SqlDate(dtNaissance)});
}

bool existeEleve(const QString &sNom, const QString &sPrenom, TDateTime dtNaissance)
{
    // Relies on the empty string for "not found", so without a database each student counts as
    // unknown.
    return !getEleveNumec(sNom, sPrenom, dtNaissance).isEmpty();
}

bool existeEleveNumec(const QString &sEleveNumec)
{
    if (!iAccessDB)
        return false;
    // COUNT gives a row even when nobody matches, so 0 is a real answer here and not just the
    // fallback.
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ELEVES WHERE NUMEC_ELEVE = ?"), 0,
                                       {SqlStr(sEleveNumec)}) > 0;
}

QString getEleveNomPatro(const QString &sEleveNumec)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM_PATRO FROM ELEVES WHERE NUMEC_ELEVE = ?"),
                                       {SqlStr(sEleveNumec)});
}

// Returns the base itself when it is free, otherwise the first free name with a counter: with
// "A12" and "A12_1" taken, the answer is "A12_2". The caller supplies the test, so names held in
// memory and not yet written can be counted as used. The loop has no upper limit and ends only
// when isUsed answers false.
QString unusedEleveNumec(const QString &sBase, const std::function<bool(const QString &)> &isUsed)
{
    if (!isUsed(sBase))
        return sBase;
    for (int n = 1;; ++n) {
        QString candidate = sBase + QLatin1Char('_') + QString::number(n);
        if (!isUsed(candidate))
            return candidate;
    }
}

QString getUnusedEleveNumec(const QString &sBase)
{
    // Nothing is reserved in the table: the number stays free until the student is written, so two
    // calls with the same base and no write between them give the same answer.
    return unusedEleveNumec(sBase, existeEleveNumec);
}

QString getEleveNumecByLicenceTessor(int nLicenceTessorId)
{
    if (!iAccessDB)
        return {};
    // The inner join drops a licence that no student points to, so an empty answer covers both an
    // unknown licence and one without a holder.
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT NUMEC_ELEVE AS NUMEC_ELEVE FROM LICENCES"
                                                      " JOIN ELEVES ON ELEVES.FK_LICENCES_ID = LICENCES.ID"
                                                      " WHERE LICENCES.TESSOR_LICENCE_ID = ?"),
                                       {SqlInt(nLicenceTessorId)});
}

// ---------------------------------------------------------------- categories

bool insertOrUpdateEleveCategorieSport(const QString &sNumecEleve, int nCatId, int nSportId)
{
    // An empty sport id is written as NULL, which makes the row a default category, the same row
    // that insertOrUpdateEleveCategorieDefaut writes.
    return execWriterSQL(QStringLiteral("insertOrUpdateEleveCategorieSport"), kUpsertEleveCategorieSport,
                         {SqlStr(sNumecEleve), SqlIntOrNull(nCatId), SqlIntOrNull(nSportId)});
}

bool insertOrUpdateEleveCategorieDefaut(const QString &sNumecEleve, int nCatId)
{
    // The sport is a literal NULL in the values yet still part of MATCHING, so a default category
    // that is already there is matched instead of being added twice.
    return execWriterSQL(QStringLiteral("insertOrUpdateEleveCategorieDefaut"),
                         QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                                        " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, NULL)"
                                        " MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"),
                         {SqlStr(sNumecEleve), SqlIntOrNull(nCatId)});
}

bool insertEleveCategorieSport(const QString &sNumecEleve, int nCatId, int nSportId)
{
    // Does not look for the same triple first, unlike insertOrUpdateEleveCategorieSport; it fits a
    // student whose rows have just been removed or who has none.
    return execWriterSQL(QStringLiteral("insertEleveCategorieSport"),
                         QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC, FK_CATEGORIES_ID,"
                                        " FK_SPORTS_ID) VALUES (?, ?, ?)"),
                         {SqlStr(sNumecEleve), SqlIntOrNull(nCatId), SqlIntOrNull(nSportId)});
}

void insertEleveCategorieSport(TSqlBatch &batch, const QString &sNumecEleve, int nCatId, int nSportId)
{
    batch.exec(QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC, FK_CATEGORIES_ID,"
                              " FK_SPORTS_ID) VALUES (?, ?, ?)"),
               {SqlStr(sNumecEleve), SqlIntOrNull(nCatId), SqlIntOrNull(nSportId)});
}

bool removeEleveAllCategorieDefaut(const QString &sNumecEleve)
{
    // Touches only the rows without a sport; the categories given for a particular sport stay.
    return execWriterSQL(QStringLiteral("removeEleveAllCategorieDefaut"),
                         QStringLiteral("DELETE FROM ELEVES_CATEGORIES_SPORTS WHERE (FK_ELEVES_NUMEC = ?)"
                                        " AND (FK_SPORTS_ID IS NULL)"),
                         {SqlStr(sNumecEleve)});
}

bool removeEleveAllCategorieSport(const QString &sNumecEleve, int nSportId)
{
    // In SQL "= NULL" is never true, so an empty sport id deletes nothing here; the default rows
    // need the IS NULL test of removeEleveAllCategorieDefaut.
    return execWriterSQL(QStringLiteral("removeEleveAllCategorieSport"),
                         QStringLiteral("DELETE FROM ELEVES_CATEGORIES_SPORTS WHERE (FK_ELEVES_NUMEC = ?)"
                                        " AND (FK_SPORTS_ID = ?)"),
                         {SqlStr(sNumecEleve), SqlIntOrNull(nSportId)});
}

// Replaces two sets of rows, the default categories and those of one sport, and leaves the
// student's other sports alone. The deletes and the inserts share one transaction with the commit
// at the very end, so no other transaction sees the student with his categories removed and not
// yet rewritten. An empty list simply clears its set.
bool replaceEleveCategories(const QString &sNumecEleve, int nSportId, const QVector<int> &defaultIds,
                            const QVector<int> &sportIds)
{
    if (!iAccessDB)
        return false;
    try {
        auto tr = iAccessDB->startTransaction();
        tr->execute(QStringLiteral("DELETE FROM ELEVES_CATEGORIES_SPORTS WHERE (FK_ELEVES_NUMEC = ?)"
                                   " AND (FK_SPORTS_ID IS NULL)"),
                    {SqlStr(sNumecEleve)});
        tr->execute(QStringLiteral("DELETE FROM ELEVES_CATEGORIES_SPORTS WHERE (FK_ELEVES_NUMEC = ?)"
                                   " AND (FK_SPORTS_ID = ?)"),
                    {SqlStr(sNumecEleve), SqlIntOrNull(nSportId)});
        // Prepared once, after the deletes, and executed again for each category with new values.
        fb::TFbStatement upsert(*tr, QStringLiteral("UPDATE OR INSERT INTO ELEVES_CATEGORIES_SPORTS (FK_ELEVES_NUMEC,"
                                                    " FK_CATEGORIES_ID, FK_SPORTS_ID) VALUES (?, ?, ?)"
                                                    " MATCHING (FK_ELEVES_NUMEC, FK_CATEGORIES_ID, FK_SPORTS_ID)"));
        // The two lists are written in turn, up to the longer one: defaults {3, 4} and sport {7}
        // are written as 3, 7, 4. An id repeated within one list is absorbed by the upsert.
        for (int i = 0; i < std::max(defaultIds.size(), sportIds.size()); ++i) {
            // EMPTY_INT_ID stands for "no sport" and is stored as NULL, the value the first DELETE
            // looks for; a default row written otherwise would survive the next replacement.
            if (i < defaultIds.size())
                upsert.execute({SqlStr(sNumecEleve), SqlIntOrNull(defaultIds.at(i)), SqlIntOrNull(EMPTY_INT_ID)});
            if (i < sportIds.size())
                upsert.execute({SqlStr(sNumecEleve), SqlIntOrNull(sportIds.at(i)), SqlIntOrNull(nSportId)});
        }
        tr->commit();
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("saveEleveCategories"), e);
        return false;
    }
}

QVector<recEleveCategorieSport> getEleveCategoriesSport(const QString &sNumecEleve, int nSportId)
{
    // The sport goes before the student because its placeholder sits in the shared select, ahead
    // of the condition appended here.
    return readCategories(kCategoriesSelect + QStringLiteral(" AND ECS.FK_ELEVES_NUMEC = ?") + kCategoriesOrder,
                          {SqlInt(nSportId), SqlStr(sNumecEleve)});
}

// Reads the categories of many students at once by one of two routes, which follow the same sport
// rule and the same row order. Rows of different students may be interleaved, so a caller has to
// group them by eleve_numec.
QVector<recEleveCategorieSport> getElevesCategoriesSport(const QStringList &numecs, int nSportId)
{
    // The set removes repeated numbers, so a student listed twice is not counted twice against the
    // limit below, nor bound twice.
    QSet<QString> keep;
    for (const QString &n : numecs)
        keep.insert(DelphiTrim(n));
    // Blank entries have been trimmed to an empty string, which this takes out in one go. If
    // nothing remains the function stops, since "IN ()" is not valid SQL.
    keep.remove(QString());
    if (keep.isEmpty())
        return {};
    // Exactly 500 students still use the IN list; from 501 on the whole table is read.
    if (keep.size() > kCategoriesInListMax)
        return readAllCategories(nSportId, keep);
    // The sport comes first, then one value for each student. The set has no fixed order, which
    // does not matter: an IN list does not depend on it and the rows are sorted by the ORDER BY.
    // The number of placeholders is taken from the same set and so agrees with the values.
    SqlParams params{SqlInt(nSportId)};
    for (const QString &n : keep)
        params << n;
    return readCategories(
        kCategoriesSelect +
            QStringLiteral(" AND ECS.FK_ELEVES_NUMEC IN (%1)").arg(SqlInPlaceholders(int(keep.size()))) +
            kCategoriesOrder,
        params);
}

// ---------------------------------------------------------------- structures

namespace {
// The flag is the only column outside the key, so writing an existing link sets it back to 1: a
// student who had been made inactive in the structure becomes active again.
const QString kUpsertStructureEleve =
    QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC,"
                   " FLAG_ACTIF) VALUES (?, ?, 1) MATCHING (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC)");
} // namespace

bool insertOrUpdateStructureEleve(const QString &sStructureNumec, const QString &sEleveNumec)
{
    // Only the student's number is checked; the structure's is passed on as it is.
    if (isEmptyValue(sEleveNumec))
        return false;
    return execWriterSQL(QStringLiteral("insertOrUpdateStructureEleve"), kUpsertStructureEleve,
                         {SqlStr(sStructureNumec), SqlStr(sEleveNumec)});
}

void insertOrUpdateStructureEleve(TSqlBatch &batch, const QString &sStructureNumec, const QString &sEleveNumec)
{
    batch.exec(kUpsertStructureEleve, {SqlStr(sStructureNumec), SqlStr(sEleveNumec)});
}

void insertStructureEleve(TSqlBatch &batch, const QString &sStructureNumec, const QString &sEleveNumec)
{
    // Expects the pair to be absent: unlike kUpsertStructureEleve, it does not turn an inactive
    // link back on.
    batch.exec(QStringLiteral("INSERT INTO STRUCTURES_ELEVES (FK_STRUCTURES_NUMEC, FK_ELEVES_NUMEC, FLAG_ACTIF)"
                              " VALUES (?, ?, 1)"),
               {SqlStr(sStructureNumec), SqlStr(sEleveNumec)});
}

// Gives each linked student with his FLAG_ACTIF, inactive links included, so a caller can tell a
// student never linked (no entry) from one made inactive (entry 0). A NULL flag also reads as 0.
QHash<QString, int> getStructureElevesLinks(TDB &db, const QString &sStructureNumec)
{
    QHash<QString, int> links;
    auto q = db.getQueryResult(
        QStringLiteral("SELECT FK_ELEVES_NUMEC, FLAG_ACTIF FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = ?"), true,
        {SqlStr(sStructureNumec)});
    for (; !q->eof(); q->next())
        links.insert(q->value(0).toString(), q->value(1).toInt());
    // The query was obtained from db and is handed back to it once the rows have been copied into
    // the hash.
    db.releaseQuery(q);
    return links;
}

void removeStructureEleves(TSqlBatch &batch, const QString &sStructureNumec, const QStringList &numecs)
{
    // One DELETE for each student, within the caller's batch; an empty list runs nothing. This
    // differs from removeStructureEleve, where an empty number means every student.
    for (const QString &numec : numecs)
        batch.exec(
            QStringLiteral("DELETE FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = ? AND FK_ELEVES_NUMEC = ?"),
            {SqlStr(sStructureNumec), numec});
}

// With an empty sEleveNumec the condition on the student is not added and all the links of the
// structure are deleted. A caller who means one student must therefore make sure that the number
// is filled in.
bool removeStructureEleve(const QString &sStructureNumec, const QString &sEleveNumec)
{
    QString sql = QStringLiteral("DELETE FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = ?");
    SqlParams params{SqlStr(sStructureNumec)};
    if (!sEleveNumec.isEmpty()) {
        sql += QStringLiteral(" AND FK_ELEVES_NUMEC = ?");
        params << SqlStr(sEleveNumec);
    }
    return execSilentSQL(sql, params);
}

int countStructureEleves(const QString &sStructureNumec)
{
    if (!iAccessDB)
        return 0;
    // Counts the links whatever their FLAG_ACTIF, so the figure can exceed the number of rows of
    // elevesListSelect, which keeps only active links.
    return iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT COUNT(FK_STRUCTURES_NUMEC) AS NB_ELEVE FROM STRUCTURES_ELEVES"
                       " WHERE FK_STRUCTURES_NUMEC = ?"),
        0, {SqlStr(sStructureNumec)});
}

// ---------------------------------------------------------------- the import's starting point

void readElevesLocalData(TDB &db, const std::function<void(const recEleveLocalData &)> &row)
{
    // A NULL link becomes EMPTY_VALUE, the form in which the rest of the program passes a missing
    // text.
    const auto text = [](const QVariant &v) { return v.isNull() ? EMPTY_VALUE : v.toString(); };
    auto q = db.getQueryResult(
        QStringLiteral("SELECT NUMEC_ELEVE, NOM, NOM_PATRO, PRENOM, DATE_NAISSANCE, FK_ETABLISSEMENTS_NUMEC,"
                       " FK_ASSOCIATIONS_NUMEC, FK_TERRITOIRES_NUMEC, FK_GENRES_ID, FK_LICENCES_ID,"
                       " TESSOR_ELEVE_NUMEC FROM ELEVES"),
        true, {});
    // One record serves for all the rows and each field is overwritten at every turn, so no value
    // is left over from the previous student. The callback gets a reference to it and must copy
    // whatever it wants to keep after it returns.
    recEleveLocalData r;
    for (; !q->eof(); q->next()) {
        r.numec = q->value(0).toString();
        r.nom = q->value(1).toString();
        r.nom_patro = q->value(2).toString();
        r.prenom = q->value(3).toString();
        r.date_naissance = TDateTime::fromDate(q->value(4).toDate());
        r.etb_numec = text(q->value(5));
        r.asso_numec = text(q->value(6));
        r.territoire_numec = text(q->value(7));
        r.genre = q->value(8).toInt(); // NULL reads as 0
        // A student without a licence reads as 0 here, not as EMPTY_INT_ID.
        r.licence = q->value(9).toInt();
        r.tessor_numec = text(q->value(10));
        row(r);
    }
    db.releaseQuery(q);
}

void readLicencesLocalData(TDB &db, const std::function<void(const recLicenceLocalData &)> &row)
{
    // The outer join keeps the licences that no student holds; they arrive with an empty
    // numec_eleve. A licence to which two students point arrives twice, once for each, so the
    // licence id alone does not identify a row.
    auto q = db.getQueryResult(QStringLiteral("SELECT LICENCES.ID, LICENCES.NUMERO, LICENCES.TESSOR_LICENCE_ID,"
                                              " ELEVES.NUMEC_ELEVE FROM LICENCES"
                                              " LEFT OUTER JOIN ELEVES ON ELEVES.FK_LICENCES_ID = LICENCES.ID"),
                               true, {});
    // Reused from row to row, as in readElevesLocalData: the callback copies what it keeps.
    recLicenceLocalData r;
    for (; !q->eof(); q->next()) {
        r.id = q->value(0).toInt();
        r.numero = q->value(1).toString();
        r.tessor_licence_id = q->value(2).toInt();
        r.numec_eleve = q->value(3).toString();
        row(r);
    }
    db.releaseQuery(q);
}

void readElevesCategoriesSports(TDB &db, const std::function<void(const recEleveCategorieSportLocalData &)> &row)
{
    auto q = db.getQueryResult(
        QStringLiteral("SELECT FK_ELEVES_NUMEC, FK_SPORTS_ID, FK_CATEGORIES_ID FROM ELEVES_CATEGORIES_SPORTS"), true,
        {});
    recEleveCategorieSportLocalData r;
    for (; !q->eof(); q->next()) {
        r.numec_eleve = q->value(0).toString();
        // NULL reads as 0, so a default category arrives with id_sport 0.
        r.id_sport = q->value(1).toInt();
        r.id_categorie = q->value(2).toInt();
        row(r);
    }
    db.releaseQuery(q);
}

// ---------------------------------------------------------------- reference rows

QString elevesReferenceKey(const QString &numec)
{
    // Removes the spaces at the end and no others, so that a number padded to a fixed width and
    // the same number without padding give one key: "AB  " becomes "AB", while " AB" stays as it
    // is. A text made only of spaces becomes empty.
    qsizetype n = numec.size();
    while (n > 0 && numec.at(n - 1) == QLatin1Char(' '))
        --n;
    // With nothing to remove the same string is returned, which Qt shares instead of copying; that
    // counts when the function is called for each row of a long list.
    return n == numec.size() ? numec : numec.left(n);
}

// Loads the small reference tables in memory so that a list of students can show their labels
// without joining them. Schools, associations and territories are filed under elevesReferenceKey,
// so a lookup must pass its number through the same function; the record itself keeps the number
// as read. Without a database the maps are empty.
recElevesReferences getElevesReferences()
{
    recElevesReferences refs;
    if (!iAccessDB)
        return refs;
    const auto genres = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE, LIBELLE_COURT FROM GENRES"));
    for (const QVariantList r : genres->rows())
        refs.genres.insert(r.at(0).toInt(), {r.at(0).toInt(), r.at(1).toString(), r.at(2).toString()});
    const auto etablissements = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT NUMEC_ETABLISSEMENT, NOM, VILLE, CODE_RNE FROM ETABLISSEMENTS"));
    for (const QVariantList r : etablissements->rows())
        refs.etablissements.insert(elevesReferenceKey(r.at(0).toString()),
                                   {r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString()});
    const auto associations =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_ASSOCIATION, NOM, SIGLE, VILLE FROM ASSOCIATIONS"));
    for (const QVariantList r : associations->rows())
        refs.associations.insert(elevesReferenceKey(r.at(0).toString()),
                                 {r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString()});
    const auto territoires =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_TERRITOIRE, NOM FROM TERRITOIRES"));
    for (const QVariantList r : territoires->rows())
        refs.territoires.insert(elevesReferenceKey(r.at(0).toString()), {r.at(0).toString(), r.at(1).toString()});
    return refs;
}

namespace {

// The columns of a student's row: his own, the links to the reference rows
// (their rows come from the references read once for the load) and the licence.
QString elevesSelectColumns(bool withStructure)
{
    // The structure is added at the end, so the thirteen columns before it keep positions 0 to 12
    // whether it is asked for or not.
    return QStringLiteral("SELECT ELEVES.FLAG_EDIT, ELEVES.NUMEC_ELEVE, ELEVES.TESSOR_ELEVE_NUMEC, ELEVES.NOM,"
                          " ELEVES.PRENOM, ELEVES.DATE_NAISSANCE, ELEVES.FK_GENRES_ID, ELEVES.FK_ETABLISSEMENTS_NUMEC,"
                          " ELEVES.FK_ASSOCIATIONS_NUMEC, ELEVES.FK_TERRITOIRES_NUMEC,"
                          " LICENCES.ID AS LICENCE_ID, LICENCES.NUMERO AS LICENCE_NUMERO, LICENCES.TESSOR_LICENCE_ID") +
           (withStructure ? QStringLiteral(", STRUCTURES_ELEVES.FK_STRUCTURES_NUMEC") : QString());
}

QString elevesJoins()
{
    // An outer join, so that a student without a licence stays in the list with NULL in the
    // licence columns.
    return QStringLiteral(" LEFT OUTER JOIN LICENCES ON LICENCES.ID = ELEVES.FK_LICENCES_ID");
}

} // namespace

// Builds the list of the students with an active link, narrowed by whichever filters are filled
// in. The rows are links and not students: when no structure is given, a student active in two
// structures comes out twice, once with each structure's number.
TSqlSelect elevesListSelect(const QString &sEleveNumec, const QString &sStructureNumec,
                            const QString &sAssociationNumec, const QString &sEtablissementNumec,
                            const QString &sStartName, bool bLicenceAvailable)
{
    // the structure of each row is read only when no structure is asked for
    TSqlSelect select{elevesSelectColumns(sStructureNumec.isEmpty()) + QStringLiteral(" FROM STRUCTURES_ELEVES") +
                          QStringLiteral(" JOIN ELEVES ON STRUCTURES_ELEVES.FK_ELEVES_NUMEC    = ELEVES.NUMEC_ELEVE") +
                          elevesJoins() + QStringLiteral(" WHERE  STRUCTURES_ELEVES.FLAG_ACTIF = 1"),
                      {}};
    // Pairs each filter with its condition. The members refer to the function's arguments without
    // copying them, which holds because the array does not outlive the call.
    const struct {
        const QString &value;
        const char *condition;
    } filters[] = {{sEleveNumec, " AND ELEVES.NUMEC_ELEVE = ?"},
                   {sStructureNumec, " AND STRUCTURES_ELEVES.FK_STRUCTURES_NUMEC = ?"},
                   {sAssociationNumec, " AND ELEVES.FK_ASSOCIATIONS_NUMEC = ?"},
                   {sEtablissementNumec, " AND ELEVES.FK_ETABLISSEMENTS_NUMEC = ?"}};
    for (const auto &f : filters)
        if (!isEmptyValue(f.value)) {
            // Condition and value are added in the same step, so the placeholders and the
            // parameters stay in the same order whichever filters are used.
            select.sql += QLatin1String(f.condition);
            select.params << SqlStr(f.value);
        }
    if (!isEmptyValue(sStartName)) {
        select.sql += QStringLiteral(" AND (UPPER(ELEVES.NOM) LIKE ? ESCAPE '\\')");
        // the typed text is a beginning, its "%" and "_" included
        QString start = DelphiTrim(sStartName).toUpper();
        // The backslash has to be doubled first; done later, it would also double the ones added
        // in front of "%" and "_". Typed "a_b%" is now "A_B%", then becomes "A_B\%", then
        // "A\_B\%", and the parameter ends as "A\_B\%%", where only the last "%" is a wildcard.
        start.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        start.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        start.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        select.params << start + QLatin1Char('%');
    }
    // Has no value to bind, so it stands apart from the table of filters.
    if (bLicenceAvailable)
        select.sql += QStringLiteral(" AND (NOT ELEVES.FK_LICENCES_ID IS NULL)");
    return select;
}

// Lists the students a structure has entered in the competitions of one championship. An entry
// knows the licence and not the student, who is found through the licence they share, so a student
// without a licence cannot appear. There is one row for each entry: a student entered in two
// competitions of the championship comes out twice. The links in STRUCTURES_ELEVES are not
// consulted.
TSqlSelect elevesInscritsListSelect(const QString &sStructureNumec, int nChampionnatId)
{
    // the competitions joined first: an IN over them would be tried on every entry of the structure
    return {elevesSelectColumns(false) + QStringLiteral(" FROM INSCRIPTIONS_JOURNEES") +
                QStringLiteral(" JOIN COMPETITIONS ON COMPETITIONS.ID = INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID") +
                QStringLiteral(" JOIN INSCRIPTIONS ON INSCRIPTIONS.ID = INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID") +
                QStringLiteral(" JOIN ELEVES ON ELEVES.FK_LICENCES_ID = INSCRIPTIONS.FK_LICENCES_ID") + elevesJoins() +
                QStringLiteral(" WHERE INSCRIPTIONS_JOURNEES.FK_STRUCTURES_NUMEC = ?"
                               "   AND COMPETITIONS.FK_CHAMPIONNATS_ID = ?"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnatId)}};
}

TSqlSelect elevesInscritsCompetitionSelect(const QString &sStructureNumec, int nCompetitionId)
{
    // The competition's id is on the entry itself, so COMPETITIONS is not joined here; the rest
    // follows elevesInscritsListSelect, including one row for each entry.
    return {elevesSelectColumns(false) + QStringLiteral(" FROM INSCRIPTIONS_JOURNEES") +
                QStringLiteral(" JOIN INSCRIPTIONS ON INSCRIPTIONS.ID = INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID") +
                QStringLiteral(" JOIN ELEVES ON ELEVES.FK_LICENCES_ID = INSCRIPTIONS.FK_LICENCES_ID") + elevesJoins() +
                QStringLiteral(" WHERE INSCRIPTIONS_JOURNEES.FK_STRUCTURES_NUMEC = ?"
                               "   AND INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID = ?"),
            {SqlStr(sStructureNumec), SqlInt(nCompetitionId)}};
}

// Prepares the lookups that turn the texts of an imported file into local ids, along with the
// students already present. Everything is read beforehand, so students written later do not show
// in the result.
recElevesImportReferences getElevesImportReferences()
{
    recElevesImportReferences r;
    if (!iAccessDB)
        return r;
    auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_ETABLISSEMENT, CODE_RNE FROM ETABLISSEMENTS"));
    for (const QVariantList row : ds->rows())
        r.etablissementParRne.insert(row.at(1).toString(), row.at(0).toString());
    // Several associations may share a SIGLE, so each one keeps a list of number and name from
    // which the caller chooses. The ORDER BY gives the candidates in the same order at each
    // import.
    ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT NUMEC_ASSOCIATION, SIGLE, NOM FROM ASSOCIATIONS ORDER BY NUMEC_ASSOCIATION"));
    for (const QVariantList row : ds->rows())
        r.associationsParSigle[DelphiTrim(row.at(1).toString())].append({row.at(0).toString(), row.at(2).toString()});
    // This key and the category label below are trimmed when stored, so the text looked up has to
    // be trimmed too, or it will not be found.
    ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE_COURT FROM GENRES"));
    for (const QVariantList row : ds->rows())
        r.genreParLibelleCourt.insert(DelphiTrim(row.at(1).toString()), row.at(0).toInt());
    ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT ID, LIBELLE FROM CATEGORIES"));
    for (const QVariantList row : ds->rows())
        r.categorieParLibelle.insert(DelphiTrim(row.at(1).toString()), row.at(0).toInt());
    ds = iAccessDB->getQueryDataset(
        QStringLiteral("SELECT NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE, FK_LICENCES_ID FROM ELEVES"));
    // The reserve avoids regrowing the vector while the whole table is copied. A student without a
    // licence gets 0 as his licence id.
    r.eleves.reserve(ds->recordCount());
    for (const QVariantList row : ds->rows())
        r.eleves.append(
            {row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toDate(), row.at(4).toInt()});
    return r;
}

// For a licence known by its number alone. RETURNING gives the local id whether the row was
// updated or created, which spares the second read that insertOrUpdateLicence makes. The missing
// TESSOR id is written as NULL.
int insertOrUpdateLicenceNumero(TSqlBatch &batch, const QString &sLicenceNumero)
{
    return batch
        .value(QStringLiteral("UPDATE OR INSERT INTO LICENCES (NUMERO, TESSOR_LICENCE_ID) VALUES (?, ?)"
                              " MATCHING (NUMERO) RETURNING ID"),
               {SqlStr(sLicenceNumero), SqlIntOrNull(EMPTY_INT_ID)})
        .toInt();
}

void updateEleveLicence(TSqlBatch &batch, const QString &sEleveNumec, int nLicenceId)
{
    // An unusable licence id is stored as NULL, so this also serves to take the licence off a
    // student.
    batch.exec(kUpdateEleveLicence, {SqlIntOrNull(nLicenceId), SqlStr(sEleveNumec)});
}

void insertOrUpdateEleveCategorieSport(TSqlBatch &batch, const QString &sNumecEleve, int nCatId, int nSportId)
{
    batch.exec(kUpsertEleveCategorieSport, {SqlStr(sNumecEleve), SqlIntOrNull(nCatId), SqlIntOrNull(nSportId)});
}
