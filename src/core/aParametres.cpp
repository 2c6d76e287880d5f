/*
 * Reads and writes the key and value texts of PARAMETRES. Numbers and flags are stored as text
 * too: the integer reader parses what the text reader returns, and the named readers add their key
 * and default on top. Without a connection reads give an empty text, hence the default, and writes
 * do nothing.
 */
#include "core/aParametres.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uTools.h"

#include <QDir>

bool existParametre(const QString &key)
{
    if (!iAccessDB)
        return false;
    // The key is compared in the form SqlStr gives it, the same one that is bound to the query.
    const QString k = SqlStr(key).toString();
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT CLE FROM PARAMETRES WHERE CLE = ?"), {k}) == k;
}

QString getParametre(const QString &key)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM PARAMETRES WHERE CLE = ?"), {SqlStr(key)});
}

int getIntParametre(const QString &key, int def)
{
    bool ok = false;
    // A missing, empty or non-numeric value fails the conversion and yields def: " 12 " gives 12,
    // "12a" gives def.
    const int n = getParametre(key).trimmed().toInt(&ok);
    return ok ? n : def;
}

void setParametre(const QString &key, const QString &value)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE OR INSERT INTO PARAMETRES (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"),
                       {SqlStr(key), SqlStr(value)});
}

void setIntParametre(const QString &key, int value)
{
    setParametre(key, QString::number(value));
}

void setParametres(const QList<QPair<QString, QString>> &values)
{
    if (!iAccessDB || values.isEmpty())
        return;
    auto tr = iAccessDB->startTransaction();
    // One prepared statement serves all the pairs. If one execution throws, the commit below is
    // not reached.
    fb::TFbStatement st(*tr,
                        QStringLiteral("UPDATE OR INSERT INTO PARAMETRES (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"));
    for (const auto &[key, value] : values)
        st.execute({SqlStr(key), SqlStr(value)});
    tr->commit();
}

int getLastChampionnatSelected()
{
    return getIntParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, EMPTY_INT_ID);
}

QString getLastStructureNumecSelected()
{
    return getParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED);
}

bool getPosteSatellite()
{
    return getParametre(PARAM_POSTE_SATELLITE).trimmed() == QLatin1String("1");
}

int getLastYearDatabaseCleaned()
{
    return getIntParametre(PARAM_LAST_YEAR_DATABASE_CLEANED, 0);
}

int sportIdDefault(const QString &key)
{
    const TSportPlateforme *sport = sportPlateformeByParametre(key);
    return sport ? sport->defaut : EMPTY_INT_ID;
}

int getSportIdParametre(const QString &key)
{
    const int def = sportIdDefault(key);
    const int n = getIntParametre(key, def);
    // A stored 0 counts as not set. For a key without a registered sport the default is itself
    // EMPTY_INT_ID.
    return n == 0 ? def : n;
}

int getPresseIndividuel()
{
    return getIntParametre(PARAM_PRESSE_INDIVIDUEL, 5);
}

int getPresseRelais()
{
    return getIntParametre(PARAM_PRESSE_RELAIS, 5);
}

int getPresseEquipe()
{
    return getIntParametre(PARAM_PRESSE_EQUIPE, 5);
}

bool getCompetitionsEtatAutomatique()
{
    // Unset or unreadable means on; a stored number other than 1 means off.
    return getIntParametre(PARAM_COMPETITIONS_ETAT_AUTOMATIQUE, 1) == 1;
}

int getCompetSortList()
{
    return getIntParametre(PARAM_COMPET_SORT_LIST, 0);
}

int getCompetSortDirectionList()
{
    return getIntParametre(PARAM_COMPET_SORT_DIRECTION_LIST, 0);
}

QString getCotationsCodeAutorisation()
{
    const QString code = getParametre(PARAM_COTATIONS_CODE_AUTORISATION);
    return code.isEmpty() ? QStringLiteral("7QWTKe") : code;
}

TSqlSelect parametresListSelect()
{
    return {QStringLiteral("SELECT PARAMETRES.* FROM PARAMETRES"), {}};
}
