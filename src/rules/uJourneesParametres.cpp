#include "rules/uJourneesParametres.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aJourneesParametres.h"
#include "core/uKindTable.h"
#include "model/uChampionnats.h"

#include <QStringList>

namespace {

int toIntOr(const QString &s, int nDefault)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

TKindTable<TJourneeParametresRows> &registeredRows()
{
    static TKindTable<TJourneeParametresRows> table;
    return table;
}

} // namespace

void TJourneeParametres::addMoment(const QString &sKey, const QString &sValue)
{
    auto m = std::make_shared<TJourneeMomentsParametres>();
    m->cle = sKey;
    m->valeur = sValue;
    parametres.moments.add(sValue, m);
}

void TJourneeParametres::initialise(const QString &sKey, const QString &sValue)
{
    auto &h = parametres.horaire;
    if (sKey == PARAM_ESCALADE_HORAIRE_DEBUT_H)
        h.debut.heure = toIntOr(sValue, 9);
    else if (sKey == PARAM_ESCALADE_HORAIRE_DEBUT_M)
        h.debut.minute = toIntOr(sValue, 0); // NOLINT(bugprone-branch-clone): one branch per key, by sport
    else if (sKey == PARAM_ESCALADE_NB_DECALAGE)
        parametres.nb_decalage_passage_suivante = toIntOr(sValue, 2);
    else if (sKey.contains(PARAM_ESCALADE_PERIODES_))
        addMoment(sKey, sValue);
    else if (sKey == PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H)
        h.debut.heure = toIntOr(sValue, 0);
    else if (sKey == PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M)
        h.debut.minute = toIntOr(sValue, 0);
    else if (sKey == PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H)
        h.fin.heure = toIntOr(sValue, 0);
    else if (sKey == PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M)
        h.fin.minute = toIntOr(sValue, 0);
}

QVector<QPair<QString, QString>> TJourneeParametres::rows() const
{
    const TJourneeParametresRows *own = registeredRows().find(igCurrentChampionnat.getChampionnatSport());
    return own ? (*own)(*this) : QVector<QPair<QString, QString>>();
}

void registerKindJourneeParametres(eChampionnatSports kind, TJourneeParametresRows rows)
{
    registeredRows().set(kind, rows);
}

void TJourneeParametres::insertOrUpdate() const
{
    for (const auto &[k, v] : rows())
        insertOrUpdateJourneeParametre(structure, competition, epreuve, journee, mode, k, v);
}

void TJourneeParametres::replaceEscalade(int nHeure, int nMinute, int nDecalage,
                                         const QVector<QPair<QString, QString>> &moments)
{
    TJourneeParametres nouveau;
    nouveau.parametres.horaire = parametres.horaire;
    nouveau.parametres.horaire.debut = {nHeure, nMinute};
    nouveau.parametres.nb_decalage_passage_suivante = nDecalage;
    for (const auto &[cle, valeur] : moments)
        nouveau.addMoment(cle, valeur);
    replaceJourneeParametres(structure, competition, epreuve, journee, mode, PARAM_ESCALADE_PERIODES_, nouveau.rows());
    parametres.horaire = nouveau.parametres.horaire;
    parametres.nb_decalage_passage_suivante = nDecalage;
    parametres.moments = std::move(nouveau.parametres.moments);
}

void TJourneeParametres::deleteMoments() const
{
    QStringList keys;
    for (int i = 0; i < parametres.moments.count(); ++i)
        keys << parametres.moments.object(i)->cle;
    deleteJourneeParametres(structure, competition, epreuve, journee, mode, keys);
}

void TJourneesParametres::initialiseCurrentChampionnat()
{
    initialise(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant);
}

void TJourneesParametres::initialise(const QString &sStructureNumec, int nChampionnatId)
{
    request.structure_numec = sStructureNumec;
    request.championnat_id = nChampionnatId;
    request.sport.id = getChampionnatSport(nChampionnatId);
    request.sport.type_championnat = convertChampionnatSportToEnum(
        request.sport.id, getTypeSportChampionnat(nChampionnatId), getModeSportChampionnat(nChampionnatId), QString());
    // the rows are those of the current championship, as the planning windows expect
    const rChampionnat &c = igCurrentChampionnat.data;
    for (const recJourneeParametreRow &r : getJourneesParametresRows(c.structure.numec, c.identifiant))
        getJourneeParametres(r.competition_id, r.epreuve_id, r.journee_numero, r.mode)->initialise(r.cle, r.valeur);
}

TJourneeParametres *TJourneesParametres::getJourneeParametres(int nCompetition, int nEpreuve, int nJournee, int nMode)
{
    for (const auto &j : journees)
        if (j->isSame(nCompetition, nEpreuve, nJournee, nMode))
            return j.get();
    auto j = std::make_unique<TJourneeParametres>();
    j->structure = igCurrentChampionnat.data.structure.numec;
    j->competition = nCompetition;
    j->epreuve = nEpreuve;
    j->journee = nJournee;
    j->mode = nMode;
    journees.push_back(std::move(j));
    return journees.back().get();
}

void TJourneesParametres::insertOrUpdate(int nCompetition, int nEpreuve, int nJournee, int nMode)
{
    getJourneeParametres(nCompetition, nEpreuve, nJournee, nMode)->insertOrUpdate();
}

bool TJourneesParametres::UpdateDatabase(const QString &sStructureNumec, int nCompetition, int nEpreuve, int nJournee,
                                         int nMode, const QString &sKey, const QString &sValue)
{
    try {
        insertOrUpdateJourneeParametre(sStructureNumec, nCompetition, nEpreuve, nJournee, nMode, sKey, sValue);
        return true;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("TJourneesParametres.UpdateDatabase"), e);
        return false;
    }
}

QString TJourneesParametres::EscaladeMomentToStr(const QString &sDescription, int nPosition, int nPerimetre)
{
    return QStringLiteral("%1|%2|%3")
        .arg(nPosition, 3, 10, QLatin1Char('0'))
        .arg(nPerimetre, 2, 10, QLatin1Char('0'))
        .arg(sDescription.left(250));
}

recEscaladeMoment TJourneesParametres::EscaladeStrMomentToRec(const QString &sText)
{
    // the description may itself hold "|": everything after the second one is kept
    const QStringList parts = sText.split(QLatin1Char('|'));
    recEscaladeMoment r;
    r.position = parts.size() > 0 ? toIntOr(parts.at(0), 0) : 0;
    r.perimetre = parts.size() > 1 ? toIntOr(parts.at(1), 0) : 0;
    r.description = parts.size() > 2 ? parts.mid(2).join(QLatin1Char('|')).left(250) : QString();
    return r;
}

int TJourneesParametres::EscaladeTypeToMode(enumModeCordee mode)
{
    switch (mode) {
    case mcp_Bloc:
        return JOURNEE_PARAM_ESCALADE_MODE_BLOC;
    case mcp_Voie:
        return JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE;
    case mcp_Vitesse:
        return JOURNEE_PARAM_ESCALADE_MODE_VITESSE;
    }
    return 0;
}

int TJourneesParametres::VttIndividuelTypeEpreuveToMode(enumVttIndividuelTypeEpreuve type)
{
    switch (type) {
    case te_trial:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_TRIAL;
    case te_speciale:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_SPECIAL;
    case te_cross:
        return JOURNEE_PARAM_VTT_INDIVIDUEL_CROSS;
    default:
        return -9999;
    }
}

QString TJourneesParametres::EscaladeTypeToStr(enumModeCordee mode)
{
    return mode == mcp_Bloc ? QStringLiteral("BLOC") : QStringLiteral("DIFFICULTE");
}
