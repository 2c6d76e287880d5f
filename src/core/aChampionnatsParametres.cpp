/*
 * Keeps championship settings as texts, one per structure, championship and key, and turns some
 * stored choices into display texts. Both writers advance a counter held in this process, which
 * code that caches something built from a setting compares with the number it saw last. The single
 * writer lets database errors through, while the list writer shows them and answers false.
 */
#include "core/aChampionnatsParametres.h"

#include "core/DataModSGBD.h"

bool existChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey)
{
    if (!iAccessDB)
        return false;
    // Compared in the form SqlStr gives it, which is also the form bound to the query.
    const QString key = SqlStr(sKey).toString();
    return iAccessDB->getQueryStrValue(
               QStringLiteral("SELECT CLE FROM CHAMPIONNATS_PARAMETRES WHERE CHAMPIONNATS_ID = ?"
                              "   AND STRUCTURES_NUMEC = ? AND CLE = ?"),
               {SqlInt(nChampionnatId), SqlStr(sStructureNumec), key}) == key;
}

QString getChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                const QString &sDefault)
{
    if (!iAccessDB)
        return sDefault;
    const QString v =
        iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM CHAMPIONNATS_PARAMETRES"
                                                   " WHERE CHAMPIONNATS_ID = ? AND STRUCTURES_NUMEC = ? AND CLE = ?"),
                                    {SqlInt(nChampionnatId), SqlStr(sStructureNumec), SqlStr(sKey)});
    // An empty stored value counts as no value, so storing an empty text brings the default back;
    // existChampionnatParametre still answers true for that row.
    return v.isEmpty() ? sDefault : v;
}

namespace {

quint64 &generationParametres()
{
    // A local static reached by reference, so both writers and the public reader share one number.
    // It starts at 0 with each run and is not stored.
    static quint64 generation = 0;
    return generation;
}

} // namespace

quint64 championnatParametresGeneration()
{
    return generationParametres();
}

void setChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                             const QString &sValue)
{
    if (!iAccessDB)
        return;
    ++generationParametres(); // also when the write fails: a rebuild costs little
    iAccessDB->execSQL(
        QStringLiteral("UPDATE OR INSERT INTO CHAMPIONNATS_PARAMETRES (STRUCTURES_NUMEC, CHAMPIONNATS_ID, CLE, VALEUR)"
                       " VALUES (?, ?, ?, ?) MATCHING (STRUCTURES_NUMEC, CHAMPIONNATS_ID, CLE)"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sKey), SqlStr(sValue)});
}

bool setChampionnatParametres(const QString &sStructureNumec, int nChampionnatId,
                              const QList<QPair<QString, QString>> &keysAndValues)
{
    if (!iAccessDB)
        return false;
    try {
        auto tr = iAccessDB->startTransaction();
        // One prepared statement serves all the pairs; a key given twice keeps its last value.
        fb::TFbStatement st(*tr, QStringLiteral("UPDATE OR INSERT INTO CHAMPIONNATS_PARAMETRES"
                                                " (STRUCTURES_NUMEC, CHAMPIONNATS_ID, CLE, VALEUR) VALUES (?, ?, ?, ?)"
                                                " MATCHING (STRUCTURES_NUMEC, CHAMPIONNATS_ID, CLE)"));
        for (const auto &kv : keysAndValues)
            st.execute({SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(kv.first), SqlStr(kv.second)});
        tr->commit();
        // Advanced after the commit, so a reader that sees the new number can already read the new
        // values. A list of three keys adds 1, not 3: compare the number for change, do not use it
        // as a count of keys. A list that fails leaves it unchanged, unlike the single writer.
        ++generationParametres();
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setChampionnatParametres"), e);
        return false;
    }
}

QString getChampionnatModeEquipeStr(const QString &sValue)
{
    // Stored values are matched exactly, case included. The "NONE" choice, an empty value and an
    // unknown one all reach the last text.
    if (sValue == CHP_PARAM_EQUIPE_AUTO)
        return QStringLiteral("EQUIPES AUTO");
    if (sValue == CHP_PARAM_EQUIPE_FORMEE)
        return QStringLiteral("EQUIPES FORMEES");
    if (sValue == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO)
        return QStringLiteral("EQUIPES FORMEES ET AUTO");
    // teams may be formed all the same: what is none is their ranking
    return QStringLiteral("SANS CLASSEMENT PAR EQUIPES");
}

QString getChampionnatTypeMesureStr(const QString &sValue)
{
    if (sValue == CHP_PARAM_METHODE_MESURE_ELECTRIQUE)
        return QStringLiteral("MESURES ELECTRIQUES");
    if (sValue == CHP_PARAM_METHODE_MESURE_MANUELLE)
        return QStringLiteral("MESURES MANUELLES");
    // An unset or unknown method shows nothing rather than passing for one of the two.
    return {};
}
