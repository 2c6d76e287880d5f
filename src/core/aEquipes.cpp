/*
 * Updates, deletes and reads teams, and sets the team of an entry-day. The bonus and
 * sub-championship functions address a team by championship, structure and ID together, through
 * one shared WHERE text and its matching parameter list. Most writers report failure by their
 * result alone, while the entry-day writer throws. Bonus readers turn a failure into an empty or
 * zero result.
 */
#include "core/aEquipes.h"

#include "core/aCommon.h"
#include "core/uTools.h"

#include <stdexcept>

namespace {

// The placeholders are positional: equipeParams must give its values in this same order,
// championship, structure, then team. Changing one without the other would bind values to the
// wrong columns.
const QString kWhereEquipe = QStringLiteral(" WHERE CHAMPIONNAT_ID = ? AND STRUCTURE_NUMEC = ? AND ID = ?");

SqlParams equipeParams(const QString &sStructureNumec, int nChampionnatId, int nEquipeId)
{
    return {SqlInt(nChampionnatId), SqlStr(sStructureNumec), SqlInt(nEquipeId)};
}

// Text that is not a whole number gives 0: " 3 " gives 3, while "2.5", "abc" and a NULL column
// give 0.
int intOrZero(const QVariant &v)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Matches on the ID alone, without the championship and structure that the bonus writers also
// require.
bool supprimerEquipe(int nEquipeId)
{
    return execSilentSQL(QStringLiteral("DELETE FROM EQUIPES WHERE ID = ?"), {SqlInt(nEquipeId)});
}

bool updateCompetitionEquipe(int nEquipeId, int nCompetitionId)
{
    return execSilentSQL(QStringLiteral("UPDATE EQUIPES SET COMPETITION_ID = ? WHERE ID = ?"),
                         {SqlInt(nCompetitionId), SqlInt(nEquipeId)});
}

bool updateBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId, int nFlagBonus)
{
    // The new value goes before the key values because the SET placeholder comes before those of
    // the WHERE. For flag 1, championship 4, structure "S" and team 9 the list is 1, 4, "S", 9.
    return execSilentSQL(QStringLiteral("UPDATE EQUIPES SET FLAG_BONUS = ?") + kWhereEquipe,
                         SqlParams{SqlInt(nFlagBonus)} + equipeParams(sStructureNumec, nChampionnatId, nEquipeId));
}

bool updateValeurBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId, int nValeurBonus)
{
    return execSilentSQL(QStringLiteral("UPDATE EQUIPES SET VALEUR_BONUS = ?") + kWhereEquipe,
                         SqlParams{SqlInt(nValeurBonus)} + equipeParams(sStructureNumec, nChampionnatId, nEquipeId));
}

bool updateSousChampionnatEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId,
                                 int nSousChampionnatId)
{
    // SqlIntOrNull is what lets a team be detached from its sub-championship; the key values still
    // go through equipeParams.
    return execSilentSQL(QStringLiteral("UPDATE EQUIPES SET FK_SOUS_CHAMPIONNATS_ID = ?") + kWhereEquipe,
                         SqlParams{SqlIntOrNull(nSousChampionnatId)} +
                             equipeParams(sStructureNumec, nChampionnatId, nEquipeId));
}

recEquipeBonus getBonusEquipe(const QString &sStructureNumec, int nChampionnatId, int nEquipeId)
{
    recEquipeBonus r;
    if (!iAccessDB)
        return r;
    try {
        auto ds =
            iAccessDB->getQueryDataset(QStringLiteral("SELECT FLAG_BONUS, VALEUR_BONUS FROM EQUIPES") + kWhereEquipe,
                                       equipeParams(sStructureNumec, nChampionnatId, nEquipeId));
        if (ds->isEmpty())
            return r;
        // If several rows match, the last one supplies both values.
        ds->last();
        r.flag_bonus = intOrZero(ds->value(0));
        r.valeur = intOrZero(ds->value(1));
    } catch (const std::exception &e) {
        // no bonus is the safe answer for a team that cannot be read
        logSwallowedError(QStringLiteral("getBonusEquipe"), e);
        // A fresh record is returned rather than r, which may already hold the flag if reading the
        // second value failed.
        return recEquipeBonus();
    }
    return r;
}

QHash<int, recEquipeBonus> getBonusEquipes(const QString &sStructureNumec, int nChampionnatId)
{
    QHash<int, recEquipeBonus> bonus;
    if (!iAccessDB)
        return bonus;
    try {
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral(
                "SELECT ID, FLAG_BONUS, VALEUR_BONUS FROM EQUIPES WHERE CHAMPIONNAT_ID = ? AND STRUCTURE_NUMEC = ?"),
            {SqlInt(nChampionnatId), SqlStr(sStructureNumec)});
        // Keyed by the first column; a repeated ID would keep its last row. Teams without a bonus
        // are present with zeros, so a missing key means the team was not read.
        for (ds->first(); !ds->eof(); ds->next())
            bonus.insert(ds->value(0).toInt(), {intOrZero(ds->value(1)), intOrZero(ds->value(2))});
    } catch (const std::exception &e) {
        // no bonus is the safe answer for teams that cannot be read
        logSwallowedError(QStringLiteral("getBonusEquipes"), e);
        // Rows collected before the error are dropped too, so the caller never gets a partial map.
        return {};
    }
    return bonus;
}

void updateEquipeInscriptionJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nInscriptionId, int nEquipeId)
{
    if (!iAccessDB)
        return;
    try {
        // All five keys must match, so the other days and events of the same entry keep their
        // team. When no row matches, nothing changes and no error is raised.
        iAccessDB->execSQL(QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = ?"
                                          " WHERE FK_STRUCTURES_NUMEC = ? AND FK_INSCRIPTIONS_ID = ?"
                                          "   AND FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"
                                          "   AND FK_JOURNEES_NUMERO = ?"),
                           {SqlIntOrNull(nEquipeId), SqlStr(sStructureNumec), SqlInt(nInscriptionId),
                            SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nJourneeNumero)});
    } catch (const std::exception &e) {
        // Rethrown as a runtime_error so that the caller receives the prefixed text through
        // what().
        throw std::runtime_error((QStringLiteral("Message d'erreur : ") + sqlErrorText(e)).toStdString());
    }
}

TSqlSelect equipesListSelect(const QString &sStructureNumec, int nChampionnatId, bool bCompetition)
{
    // The outer join keeps teams that have no competition, with NULL in the competition columns.
    // Names are qualified because both tables have ID and NOM.
    TSqlSelect select{
        bCompetition
            ? QStringLiteral("SELECT EQUIPES.ID, EQUIPES.NOM, EQUIPES.FLAG_BONUS, COMPETITIONS.ID AS COMPETITION_ID,"
                             " COMPETITIONS.NOM AS COMPETITION_NOM, VALEUR_BONUS FROM EQUIPES"
                             " LEFT OUTER JOIN COMPETITIONS ON COMPETITIONS.ID = EQUIPES.COMPETITION_ID")
            : QStringLiteral("SELECT EQUIPES.ID, EQUIPES.NOM, EQUIPES.FLAG_BONUS, VALEUR_BONUS FROM EQUIPES"),
        {}};
    if (!sStructureNumec.isEmpty())
        addWhereClause(select, QStringLiteral("EQUIPES.STRUCTURE_NUMEC = ?"), SqlStr(sStructureNumec));
    // A championship of 0 or below adds no condition; with an empty structure as well, the select
    // covers all teams.
    if (nChampionnatId > 0)
        addWhereClause(select, QStringLiteral("EQUIPES.CHAMPIONNAT_ID = ?"), SqlInt(nChampionnatId));
    return select;
}
