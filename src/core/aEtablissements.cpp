/*
 * Stores schools, counts them and finds them by their code. A school is identified by its numec
 * when written, but looked up by CODE_RNE when searched. Without a connection the readers answer
 * 0, false or an empty text.
 */
#include "core/aEtablissements.h"

#include "core/aCommon.h"

namespace {
// Shared by the single and batch writers so that both match on the numec: a known numec has its
// name, town and code replaced, an unknown one becomes a new row.
const QString kUpsertEtablissement =
    QStringLiteral("UPDATE OR INSERT INTO ETABLISSEMENTS (NUMEC_ETABLISSEMENT, NOM, VILLE, CODE_RNE)"
                   " VALUES (?, ?, ?, ?) MATCHING (NUMEC_ETABLISSEMENT)");
} // namespace

bool insertOrUpdateEtablissement(const QString &numec, const QString &nom, const QString &ville,
                                 const QString &code_rne)
{
    return execWriterSQL(QStringLiteral("insertOrUpdateEtablissement"), kUpsertEtablissement,
                         {SqlStr(numec), SqlStr(nom), SqlStr(ville), SqlStr(code_rne)});
}

void insertOrUpdateEtablissement(TSqlBatch &batch, const QString &numec, const QString &nom, const QString &ville,
                                 const QString &code_rne)
{
    batch.exec(kUpsertEtablissement, {SqlStr(numec), SqlStr(nom), SqlStr(ville), SqlStr(code_rne)});
}

int countEtablissementBdd()
{
    if (!iAccessDB)
        return 0;
    return iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT COUNT(NUMEC_ETABLISSEMENT) AS NB_ETB FROM ETABLISSEMENTS"), 0);
}

bool existEtablissementByCodeRNE(const QString &codeRNE)
{
    if (!iAccessDB)
        return false;
    const QString found = iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT CODE_RNE AS SELECT_ID FROM ETABLISSEMENTS WHERE CODE_RNE = ?"), {SqlStr(codeRNE)});
    // Compared again here because the engine ignores trailing blanks in its own comparison. An
    // empty code gives false.
    return !found.isEmpty() && found == codeRNE;
}

QString getEtablissementNumecByCodeRNE(const QString &codeRNE)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT NUMEC_ETABLISSEMENT AS SELECT_ID FROM ETABLISSEMENTS WHERE CODE_RNE = ?"),
        {SqlStr(codeRNE)});
}

TSqlSelect etablissementsListSelect()
{
    // The count is a subquery per school, so a school without students stays in the list with 0.
    return {QStringLiteral(
                "SELECT ETABLISSEMENTS.*     , (SELECT COUNT(ELEVES.NUMEC_ELEVE)          FROM ELEVES         WHERE "
                "ELEVES.FK_ETABLISSEMENTS_NUMEC = ETABLISSEMENTS.NUMEC_ETABLISSEMENT)AS NB_ELEVES FROM ETABLISSEMENTS"),
            {}};
}
