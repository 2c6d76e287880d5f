/*
 * Loads a list of days through the business class: the request fields choose the query, and each
 * row becomes one TJournee owned by the list. The start time is written separately, straight to
 * the database, so lists already loaded keep their old value.
 */
#include "model/uJournees.h"

#include "core/aCommon.h"
#include "core/aJournees.h"

#include <memory>

std::unique_ptr<TJournees> TJournees::createWithParams(const QString &sStructureNumec, int nCompetitionId,
                                                       int nEpreuveId)
{
    // The request fields are set in the callback because loadSql and loadSqlParams read them to
    // choose and fill the query.
    return TBusinessClass::create<TJournees>([&](TJournees &l) {
        l.requestStructureNumec = sStructureNumec;
        l.requestCompetitionId = nCompetitionId;
        l.requestEpreuveid = nEpreuveId;
    });
}

void TJournees::setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                TDateTime dtDebut)
{
    updateJourneeHoraire(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, dtDebut);
}

QString TJournees::loadSql()
{
    return journeesListSelect(isStructureDays(), requestStructureNumec, requestCompetitionId, requestEpreuveid).sql;
}

SqlParams TJournees::loadSqlParams()
{
    // Same arguments as in loadSql, so that the parameters match the statement's placeholders.
    return journeesListSelect(isStructureDays(), requestStructureNumec, requestCompetitionId, requestEpreuveid).params;
}

void TJournees::loading(const TBusinessDataset &row)
{
    // The columns depend on the query, so optional ones are tested first; a missing competition or
    // event becomes -9999, a missing count 0.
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
    // A day without a place has a null ID and keeps the record's defaults: id -9999 and empty
    // address fields.
    if (has("ID") && !row.value(QStringLiteral("ID")).isNull()) {
        d.localisation.id = fieldInt(row, QStringLiteral("ID"));
        d.localisation.adresse = fieldStr(row, QStringLiteral("ADRESSE"), 200);
        d.localisation.code_postal = fieldStr(row, QStringLiteral("CODE_POSTAL"), 200);
        d.localisation.ville = fieldStr(row, QStringLiteral("VILLE"), 200);
    }
    list.add(std::move(j));
}
