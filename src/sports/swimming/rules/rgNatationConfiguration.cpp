#include "sports/swimming/rules/rgNatationConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "sports/swimming/rules/rgNatationGet.h"

namespace {

const QString &structure()
{
    return igCurrentChampionnat.data.structure.numec;
}

int getParam(const QString &sKey, int nDefault)
{
    bool ok = false;
    const int n = getChampionnatParametre(structure(), igCurrentChampionnat.data.identifiant, sKey, QString())
                      .trimmed()
                      .toInt(&ok);
    return ok ? n : nDefault;
}

const QString TRIS[] = {CHP_PARAM_TRI_COULOIRS_ALEATOIRE, CHP_PARAM_TRI_COULOIRS_EQUILIBRE,
                        CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE};

} // namespace

int TRgNatationConfiguration::triCouloirsIndex(const QString &sValue)
{
    if (sValue.isEmpty())
        return 0;
    for (int i = 0; i < 3; ++i)
        if (TRIS[i] == sValue)
            return i;
    return -1;
}

QString TRgNatationConfiguration::triCouloirsValue(int nIndex)
{
    return nIndex >= 0 && nIndex < 3 ? TRIS[nIndex] : QString();
}

rNatationConfiguration TRgNatationConfiguration::load()
{
    rNatationConfiguration c;
    c.longueur_bassin = getParam(CHP_PARAM_LONGUEUR_BASSIN, 50);
    c.nb_couloirs = getParam(CHP_PARAM_NOMBRE_COULOIRS, 5);
    c.nb_qualifies = getParam(CHP_PARAM_NOMBRE_QUALIFIES, 5);
    c.tri_couloirs = triCouloirsIndex(
        getChampionnatParametre(structure(), igCurrentChampionnat.data.identifiant, CHP_PARAM_TRI_COULOIRS, QString()));
    return c;
}

bool TRgNatationConfiguration::save(const rNatationConfiguration &c, bool bQualifies,
                                    const QList<QPair<QString, QString>> &extra)
{
    QList<QPair<QString, QString>> values{{CHP_PARAM_LONGUEUR_BASSIN, QString::number(c.longueur_bassin)},
                                          {CHP_PARAM_NOMBRE_COULOIRS, QString::number(c.nb_couloirs)}};
    if (bQualifies)
        values.append({CHP_PARAM_NOMBRE_QUALIFIES, QString::number(c.nb_qualifies)});
    if (const QString tri = triCouloirsValue(c.tri_couloirs); !tri.isEmpty())
        values.append({CHP_PARAM_TRI_COULOIRS, tri});
    values << extra;
    return setChampionnatParametres(structure(), igCurrentChampionnat.data.identifiant, values);
}

bool TRgNatationConfiguration::setNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                              int nNombreTours)
{
    if (TRgNatationGet::existResultatsForFinale(sStructureNumec, nCompetitionId)) {
        ShowMessage(QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour la/les "
                                   "finale(s) !"));
        return false;
    }
    try {
        setCompetitionParametre(sStructureNumec, nCompetitionId, nEpreuveId, COMP_PARAM_NOMBRE_TOURS,
                                QString::number(nNombreTours));
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Erreur setCompetitionParametre : ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TRgNatationConfiguration::existeResultatsFinalePourChampionnat()
{
    const auto competitions = TCompetitions::CreateForChampionnat();
    for (int i = 0; competitions && i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        if (c.championnatIdentifiant == igCurrentChampionnat.data.identifiant &&
            TRgNatationGet::existResultatsForFinale(structure(), c.identifiant))
            return true;
    }
    return false;
}
