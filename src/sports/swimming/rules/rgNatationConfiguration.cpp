/*
 * Loads, saves and describes the swimming settings of the current championship and its events.
 * Championship settings are stored as text under parameter keys: the load methods turn them into
 * numbers or list positions with a default for what cannot be read, and the save methods write the
 * values back in one call, along with extra pairs from the caller. Changing the number of rounds
 * is refused once finals have results. saveEpreuve changes an event's settings in memory, stores
 * them, and undoes the change if storing fails.
 */
#include "sports/swimming/rules/rgNatationConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationGet.h"

namespace {

// Read from the current championship at each call, so the parameters follow a change of
// championship.
const QString &structure()
{
    return igCurrentChampionnat.data.structure.numec;
}

// A missing, blank or non-numeric value gives the default: " 25 " is read as 25, "25 m" falls
// back. A stored 0 is a valid number and is returned as 0.
int getParam(const QString &sKey, int nDefault)
{
    bool ok = false;
    const int n = getChampionnatParametre(structure(), igCurrentChampionnat.data.identifiant, sKey, QString())
                      .trimmed()
                      .toInt(&ok);
    return ok ? n : nDefault;
}

// The position in this table is the number held in tri_couloirs, and both conversions below use
// it, so reordering the entries changes what an index means.
const QString TRIS[] = {CHP_PARAM_TRI_COULOIRS_ALEATOIRE, CHP_PARAM_TRI_COULOIRS_EQUILIBRE,
                        CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE};

} // namespace

// No stored value means the first order, index 0, while a text absent from the table gives -1. The
// two cases stay apart so that save does not replace an unknown text with a default.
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
    // An index outside the table, such as the -1 of an unrecognised order, gives an empty text,
    // and the key is then left out of the values written.
    if (const QString tri = triCouloirsValue(c.tri_couloirs); !tri.isEmpty())
        values.append({CHP_PARAM_TRI_COULOIRS, tri});
    values << extra;
    return setChampionnatParametres(structure(), igCurrentChampionnat.data.identifiant, values);
}

bool TRgNatationConfiguration::setNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                              int nNombreTours)
{
    // The test covers the whole competition, not the one event: results in any of its finals block
    // the change for each of its events. False thus means either this refusal, which shows a
    // message, or a failed write.
    if (TRgNatationGet::existResultatsForFinale(sStructureNumec, nCompetitionId)) {
        ShowMessage(QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour la/les "
                                   "finale(s) !"));
        return false;
    }
    return setCompetitionNombreTours(sStructureNumec, nCompetitionId, nEpreuveId, nNombreTours);
}

bool TRgNatationConfiguration::existeResultatsFinalePourChampionnat()
{
    const auto competitions = TCompetitions::CreateForChampionnat();
    // A null list ends the loop at once and counts as no results. The search stops at the first
    // competition of this championship whose finals have results.
    for (int i = 0; competitions && i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        if (c.championnatIdentifiant == igCurrentChampionnat.data.identifiant &&
            TRgNatationGet::existResultatsForFinale(structure(), c.identifiant))
            return true;
    }
    return false;
}

rNatationPromotionnelConfiguration TRgNatationConfiguration::loadPromotionnel()
{
    rNatationPromotionnelConfiguration c;
    // Accepts two lengths: 25 stays 25 and anything else, 33 for instance, becomes 50. load is
    // less strict and keeps whatever number is stored.
    c.longueur_bassin = getParam(CHP_PARAM_LONGUEUR_BASSIN, 50) == 25 ? 25 : 50;
    c.nb_min_equipe = getParam(CHP_PARAM_NOMBRE_MIN_EQUIPE, 4);
    c.nb_max_equipe = getParam(CHP_PARAM_NOMBRE_MAX_EQUIPE, 8);
    const QString mode = igCurrentChampionnat.getParamTypeEquipe();
    // A mode outside the three named here, an empty one included, is read as automatic teams, so
    // type_equipe holds one of four known values and savePromotionnel writes it back as it is.
    c.type_equipe =
        mode == CHP_PARAM_EQUIPE_NONE || mode == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO || mode == CHP_PARAM_EQUIPE_FORMEE
            ? mode
            : CHP_PARAM_EQUIPE_AUTO;
    c.bonus_jury = igCurrentChampionnat.getParamValeurBonusJuryEquipe();
    return c;
}

bool TRgNatationConfiguration::savePromotionnel(const rNatationPromotionnelConfiguration &c,
                                                const QList<QPair<QString, QString>> &extra)
{
    QList<QPair<QString, QString>> values{{CHP_PARAM_LONGUEUR_BASSIN, QString::number(c.longueur_bassin)},
                                          {CHP_PARAM_NOMBRE_MIN_EQUIPE, QString::number(c.nb_min_equipe)},
                                          {CHP_PARAM_NOMBRE_MAX_EQUIPE, QString::number(c.nb_max_equipe)},
                                          {CHP_PARAM_RESULTATS_EQUIPE, c.type_equipe},
                                          {CHP_PARAM_EQUIPE_JURY_BONUS, QString::number(c.bonus_jury)}};
    values << extra;
    return setChampionnatParametres(structure(), igCurrentChampionnat.data.identifiant, values);
}

// Builds the summary shown for an event. A record or minimum time of 0 or less counts as not set
// and is left out.
QString TRgNatationConfiguration::parametresTexte(int nNombreTours, const recEpreuvesParametresCompetitionValues &v)
{
    QString s = competitionNombreTourToStr(nNombreTours, 0, 0, QString(), QString());
    if (v.records.value > 0)
        s += QStringLiteral("\r\nRecord : ") + convertIntegerToDisplayChrono(v.records.value);
    const std::pair<const char *, int> minimas[] = {{" territoire : ", v.minima.territoire},
                                                    {" susceptible national : ", v.minima.susceptible_national},
                                                    {" national : ", v.minima.national}};
    // Gathered apart so that the "Minimas" heading appears only when at least one of the three
    // times is set.
    QString m;
    for (const auto &[libelle, temps] : minimas)
        if (temps > 0)
            m += QString::fromUtf8(libelle) + convertIntegerToDisplayChrono(temps);
    if (!m.isEmpty())
        s += QStringLiteral(", Minimas : ") + m;
    static const char *modes[] = {"ALÉATOIRE", "ALPHABÉTIQUE", "PERFORMANCE"};
    // The mode indexes the table above; a value outside 0 to 2 is shown as the first one instead
    // of reading past the end.
    const int mode = v.affectations.mode >= 0 && v.affectations.mode < 3 ? v.affectations.mode : 0;
    s += QStringLiteral("\r\nAffectation : ") + QString::fromUtf8(modes[mode]) +
         (v.affectations.decroissant ? QStringLiteral(" du dernier au 1er") : QStringLiteral(" du 1er au dernier"));
    // The count for final B is held in the field named demi.
    s += QStringLiteral("\r\nNbre qualifiés, en finale A : %1, en finale B : %2")
             .arg(v.qualifies.finale)
             .arg(v.qualifies.demi);
    s += QStringLiteral("\r\nLignes, nb : %1, premiere : %2, utilisables : %3")
             .arg(v.couloir.nombre)
             .arg(v.couloir.numero_premier)
             .arg(v.couloir.utilisables);
    return s;
}

// Applies the caller's change to the event's settings and stores them. On failure the user sees
// the error and the answer is false.
bool TRgNatationConfiguration::saveEpreuve(
    TEpreuvesParametres &parametres, int nCompetitionId, int nEpreuveId,
    const std::function<void(recEpreuvesParametresCompetitionValues &)> &modifier)
{
    TEpreuvesParametresCompetition *item = parametres.getCompetition(nCompetitionId, nEpreuveId);
    // A full copy taken before modifier runs, since the modifier may touch any field and the copy
    // is what the failure path puts back.
    const recEpreuvesParametresCompetitionValues avant = item->parametres;
    modifier(item->parametres);
    try {
        // Receives just the two ids, so the new values must already be in the item when it is
        // called.
        parametres.insertOrUpdate(nCompetitionId, nEpreuveId);
    } catch (const std::exception &e) {
        // the lists keep showing what is stored
        item->parametres = avant;
        ShowError(QStringLiteral("Erreur d'enregistrement des paramètres de l'épreuve : ") +
                  QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
