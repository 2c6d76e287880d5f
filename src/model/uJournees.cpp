#include "model/uJournees.h"

#include <memory>

std::unique_ptr<TJournees> TJournees::createWithParams(const QString &sStructureNumec, int nCompetitionId,
                                                       int nEpreuveId)
{
    return TBusinessClass::create<TJournees>([&](TJournees &l) {
        l.requestStructureNumec = sStructureNumec;
        l.requestCompetitionId = nCompetitionId;
        l.requestEpreuveid = nEpreuveId;
    });
}

void TJournees::setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                TDateTime dtDebut)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE JOURNEES SET HORAIRE = ? WHERE NUMERO = ? AND FK_STRUCTURES_NUMEC = ?"
                                      "   AND FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"),
                       {SqlDatetime(dtDebut), SqlInt(nJourneeNumero), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
                        SqlInt(nEpreuveId)});
}

QString TJournees::loadSql()
{
    // A day is one row per event: the structure's days are grouped so that
    // each is listed once, with its earliest start time.
    if (isStructureDays())
        return QStringLiteral("SELECT NUMERO, DATE_DEBUT, DATE_FIN, MIN(HORAIRE) AS HORAIRE FROM JOURNEES"
                              " WHERE FK_STRUCTURES_NUMEC = ? GROUP BY NUMERO, DATE_DEBUT, DATE_FIN"
                              " ORDER BY DATE_DEBUT ASC, NUMERO ASC");
    // A day without a place is still a day of the event.
    return QStringLiteral(
        "SELECT J.NUMERO, J.DATE_DEBUT, J.DATE_FIN, J.FK_STRUCTURES_NUMEC, J.FK_EPREUVES_ID,"
        " J.FK_COMPETITIONS_ID, J.FK_LOCALISATIONS_ID, J.HORAIRE, L.ID, L.ADRESSE, L.CODE_POSTAL, L.VILLE,"
        " (SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ WHERE IJ.FK_COMPETITIONS_ID = J.FK_COMPETITIONS_ID"
        "    AND IJ.FLAG_ACTIF = 1 AND IJ.FK_EPREUVES_ID = J.FK_EPREUVES_ID"
        "    AND IJ.FK_JOURNEES_NUMERO = J.NUMERO AND IJ.FK_STRUCTURES_NUMEC = J.FK_STRUCTURES_NUMEC)"
        "   AS NB_INSCRITS"
        " FROM JOURNEES J"
        " LEFT OUTER JOIN LOCALISATIONS L ON L.ID = J.FK_LOCALISATIONS_ID"
        " WHERE J.FK_EPREUVES_ID = ? AND J.FK_COMPETITIONS_ID = ? AND J.FK_STRUCTURES_NUMEC = ?"
        " ORDER BY J.NUMERO ASC");
}

SqlParams TJournees::loadSqlParams()
{
    if (isStructureDays())
        return {SqlStr(requestStructureNumec)};
    return {SqlInt(requestEpreuveid), SqlInt(requestCompetitionId), SqlStr(requestStructureNumec)};
}

void TJournees::loading(const TBusinessDataset &row)
{
    const auto has = [&row](const char *name) { return row.columnIndex(QLatin1String(name)) >= 0; };
    auto j = std::make_unique<TJournee>();
    rJournee &d = j->data;
    d.numero = fieldInt(row, QStringLiteral("NUMERO"));
    d.date_debut = fieldDateTime(row, QStringLiteral("DATE_DEBUT"));
    d.date_fin = fieldDateTime(row, QStringLiteral("DATE_FIN"));
    d.horaire = fieldDateTime(row, QStringLiteral("HORAIRE"));
    d.competition.id = has("FK_COMPETITIONS_ID") ? fieldInt(row, QStringLiteral("FK_COMPETITIONS_ID")) : -9999;
    d.epreuve.id = has("FK_EPREUVES_ID") ? fieldInt(row, QStringLiteral("FK_EPREUVES_ID")) : -9999;
    d.nb_inscrits = has("NB_INSCRITS") ? fieldInt(row, QStringLiteral("NB_INSCRITS")) : 0;
    if (has("ID") && !row.value(QStringLiteral("ID")).isNull()) {
        d.localisation.id = fieldInt(row, QStringLiteral("ID"));
        d.localisation.adresse = fieldStr(row, QStringLiteral("ADRESSE"), 200);
        d.localisation.code_postal = fieldStr(row, QStringLiteral("CODE_POSTAL"), 200);
        d.localisation.ville = fieldStr(row, QStringLiteral("VILLE"), 200);
    }
    list.add(std::move(j));
}
