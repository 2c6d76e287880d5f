/*
 * Reads and writes settings of igCurrentChampionnat, taking its structure and identifier at each
 * call, so a change of selection redirects the next call.
 */
#include "model/uChampionnatsParametres.h"

#include "core/aCompetitionsParametres.h"
#include "model/uChampionnats.h"

QString getCurrentChampionnatParametre(const QString &sKey, const QString &sDefault)
{
    return getChampionnatParametre(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                                   sKey, sDefault);
}

int getCurrentChampionnatParametreInt(const QString &sKey, int nDefault)
{
    // The empty default makes a missing value fail the conversion and give nDefault; a stored "0"
    // stays 0.
    bool ok = false;
    const int n = getCurrentChampionnatParametre(sKey, QString()).trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

void setCurrentChampionnatParametre(const QString &sKey, const QString &sValue)
{
    setChampionnatParametre(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, sKey,
                            sValue);
}

// Declared with the championship; defined here, beside the other parameter readers.
int TChampionnat::getParamModeTour(int nCompetition, int nEpreuve) const
{
    // Looked up by this championship's structure with the competition and event; the
    // championship's identifier plays no part.
    return getIntCompetitionParametre(data.structure.numec, nCompetition, nEpreuve, COMP_PARAM_NOMBRE_TOURS);
}
