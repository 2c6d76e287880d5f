#include "model/uChampionnats.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aGroupes.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

TChampionnat igCurrentChampionnat = [] {
    TChampionnat c;
    c.data.identifiant = EMPTY_INT_ID;
    return c;
}();

void resetCurrentChampionnat()
{
    igCurrentChampionnat.data = rChampionnat();
    igCurrentChampionnat.data.identifiant = EMPTY_INT_ID;
}

// ---------------------------------------------------------------- classification
// The kinds and how a championship selects them are what the sports registered
// (core/uKindRegistry), in their order.

namespace {

bool kindSelectedByTitre(const TKindDescription &d)
{
    return !d.selection.titre.isEmpty();
}

bool titreSelects(const TKindDescription &d, const QString &sTitre)
{
    return sTitre.toUpper().contains(d.selection.titre);
}

const TKindFacts &kindFacts(eChampionnatSports kind)
{
    return sportOf(kind).facts;
}

} // namespace

eChampionnatSports convertChampionnatSportToEnumWith(const rSportIds &ids, int S, const QString &sTypeSport,
                                                     const QString &sModeSport, const QString &sTitre)
{
    // an unknown sport (no identifier) is never taken for a sport whose identifier is not loaded
    if (S <= 0)
        return cs_None;
    const eTypeSport T = geTypeSportStrToEnum(sTypeSport);
    const eModeSport M = geModeSportStrToEnum(sModeSport);
    // a sport's kinds come one after the other: its identifier is looked up once
    eKindFamily family = kf_None;
    int familyId = 0;
    for (const TKindDescription &d : registeredKinds()) {
        const TKindSelection &row = d.selection;
        if (d.family != family) {
            family = d.family;
            familyId = ids.of(family);
        }
        if (familyId != S)
            continue;
        if (kindSelectedByTitre(d) && !titreSelects(d, sTitre))
            continue;
        if (row.types != 0 && (row.types & kindTypeBit(T)) == 0)
            continue;
        if (row.mode != ms_None && row.mode != M)
            continue;
        return d.kind;
    }
    return cs_None;
}

eChampionnatSports convertChampionnatSportToEnum(int nSportId, const QString &sTypeSport, const QString &sModeSport,
                                                 const QString &sTitre)
{
    return convertChampionnatSportToEnumWith(igUtilisateur.data.sport_identifiants, nSportId, sTypeSport, sModeSport,
                                             sTitre);
}

eChampionnatSports convertCurrentChampionnatSportToEnum()
{
    const rChampionnat &d = igCurrentChampionnat.data;
    return convertChampionnatSportToEnum(d.sport.identifiant, d.type_sport.value, d.mode_sport.value, d.titre);
}

bool isCorrectChampionnat(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString()) != cs_None;
}

// ---------------------------------------------------------------- TChampionnat

TChampionnat TChampionnat::createWithParam(const QString &sStructureNumec, int nChampionnatId)
{
    TChampionnat c;
    // that championship alone: the list counts the entries of every championship
    auto championnats = TBusinessClass::createEmpty<TChampionnats>();
    championnats->filtreStructureNumec = sStructureNumec;
    championnats->filtreChampionnatId = nChampionnatId;
    championnats->load();
    for (int i = 0; i < championnats->list.count(); ++i) {
        const rChampionnat &d = championnats->item(i)->data;
        if (d.identifiant == nChampionnatId && d.structure.numec == sStructureNumec)
            c.data = d;
    }
    return c;
}

bool TChampionnat::isCorrectlyFilled() const
{
    return !isEmptyIntValue(data.identifiant);
}

bool TChampionnat::setSelectedChampionnat(int nChampionnatId, const QString &sStructureNumec)
{
    try {
        auto championnats = TBusinessClass::create<TChampionnats>();
        if (championnats->list.isEmpty()) {
            data.identifiant = EMPTY_INT_ID;
            setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(EMPTY_INT_ID));
            setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, EMPTY_VALUE);
            addLogs(QStringLiteral("Aucun championnat sélectionné [base vide] !"));
            return true;
        }
        for (int i = 0; i < championnats->list.count(); ++i) {
            const rChampionnat &d = championnats->item(i)->data;
            if (d.identifiant != nChampionnatId || d.structure.numec != sStructureNumec)
                continue;
            copyRecord(d, data);
            setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QString::number(nChampionnatId));
            setParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED, sStructureNumec);
            addLogs(QStringLiteral("Sélection d'un championnat : structure -> ") + sStructureNumec +
                    QStringLiteral(", championnat -> ") + QString::number(nChampionnatId));
        }
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setSelectedChampionnat"), e);
        return false;
    }
}

eChampionnatSports TChampionnat::getChampionnatSport() const
{
    return convertChampionnatSportToEnum(data.sport.identifiant, data.type_sport.value, data.mode_sport.value,
                                         QString());
}

int TChampionnat::getSportImageIndex(int nSportId, const QString &sTypeSport, const QString &sModeSport)
{
    return sportOf(convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString())).badge.index;
}

eTypeSport TChampionnat::typeSport() const
{
    return geTypeSportStrToEnum(data.type_sport.value);
}

eModeSport TChampionnat::modeSport() const
{
    return geModeSportStrToEnum(data.mode_sport.value);
}

// ---- kind predicates
// A kind is its family and the type or mode that selects it within the family
// (the classification table above), so the predicates name no kind.

namespace {

// The gymnastics predicates read the current championship, title included: the
// kind its title selects is told by its title, whatever its type.
bool isCurrentGymnastique(std::initializer_list<eTypeSport> types)
{
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    if (kindFamily(kind) != kf_Gymnastique || kindSelectedByTitre(sportOf(kind)))
        return false;
    const eTypeSport t = geTypeSportStrToEnum(igCurrentChampionnat.data.type_sport.value);
    return std::find(types.begin(), types.end(), t) != types.end();
}

bool isCurrentGymnastiqueLycee()
{
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    return kindFamily(kind) == kf_Gymnastique && kindSelectedByTitre(sportOf(kind));
}

} // namespace

bool TChampionnat::isCross() const
{
    return family() == kf_Cross;
}
bool TChampionnat::isAthleIndoor() const
{
    return family() == kf_AthleIndoor;
}
bool TChampionnat::isAthleIndoorTriathlon_BM() const
{
    return isAthleIndoorTriathlon() && typeSport() == ts_BM;
}
bool TChampionnat::isAthleIndoorTriathlon() const
{
    return family() == kf_AthleIndoorTriathlon;
}
bool TChampionnat::isAthlePleinAir_CJ() const
{
    return isAthlePleinAir() && typeSport() == ts_CJ;
}
bool TChampionnat::isAthlePleinAir() const
{
    return family() == kf_AthlePleinAir;
}
bool TChampionnat::isChampionnatAthle() const
{
    return isKindAthle(getChampionnatSport());
}
bool TChampionnat::isNatationOfType(eTypeSport type) const
{
    return family() == kf_Natation && typeSport() == type;
}
bool TChampionnat::isNatation() const
{
    return isNatationOfType(ts_None);
}
bool TChampionnat::isNatationCriterium() const
{
    return isNatationOfType(ts_Criterium);
}
bool TChampionnat::isNatationPromotionnel() const
{
    return isNatationOfType(ts_Promotionnel);
}
bool TChampionnat::isNatationElite() const
{
    return isNatationOfType(ts_Elite);
}
bool TChampionnat::isChampionnatNatation() const
{
    return data.sport.identifiant > 0 &&
           data.sport.identifiant == igUtilisateur.data.sport_identifiants.of(kf_Natation);
}
bool TChampionnat::isEscalade() const
{
    return family() == kf_Escalade;
}
bool TChampionnat::isChampionnatEscalades() const
{
    return isEscalade(); // non-mixed climbing included
}
bool TChampionnat::isVttIndividuel() const
{
    return family() == kf_Vtt && modeSport() == ms_Individuel;
}
bool TChampionnat::isVttEquipe() const
{
    return family() == kf_Vtt && modeSport() == ms_Equipe;
}
bool TChampionnat::isBadmintonEquipe() const
{
    return family() == kf_Badminton && modeSport() == ms_Equipe;
}
bool TChampionnat::isTennisDeTableEquipe() const
{
    return family() == kf_TennisTable && modeSport() == ms_Equipe;
}
bool TChampionnat::isChampionnatRaquette() const
{
    return isKindRaquette(getChampionnatSport());
}
bool TChampionnat::isChampionnatRaquetteEquipe() const
{
    return isChampionnatRaquette() && modeSport() == ms_Equipe;
}

bool TChampionnat::isGymnastiqueEliteFemme() const
{
    return isCurrentGymnastique({ts_EliteFemme});
}
bool TChampionnat::isGymnastiqueEliteHomme() const
{
    return isCurrentGymnastique({ts_EliteHomme});
}
bool TChampionnat::isGymnastiquePromotionnelHomme() const
{
    return isCurrentGymnastique({ts_PromotionnelHomme});
}
bool TChampionnat::isGymnastiquePromotionnelFemme() const
{
    return isCurrentGymnastique({ts_PromotionnelFemme});
}
bool TChampionnat::isGymnastiquePromotionnelMixte() const
{
    return isCurrentGymnastique({ts_PromotionnelMixte, ts_Promotionnel});
}
bool TChampionnat::isGymnastiquePromotionnelLycee() const
{
    return isCurrentGymnastiqueLycee();
}

// ---- feature switches

bool TChampionnat::isChampionnatWithEpreuves() const
{
    return kindFacts(getChampionnatSport()).epreuves;
}

bool TChampionnat::useDossard() const
{
    return kindFacts(getChampionnatSport()).dossard;
}

bool TChampionnat::useDossard_Championnat() const
{
    return useDossard() && !isCross();
}

bool TChampionnat::useDossard_ChampionnatEquipe() const
{
    return isVttEquipe();
}

bool TChampionnat::haveRelaisAccess() const
{
    return kindFacts(getChampionnatSport()).relais;
}

bool TChampionnat::isChampionnatWithRelaisSecondEssai() const
{
    return kindFacts(getChampionnatSport()).relaisSecondEssai;
}

bool TChampionnat::havePoints() const
{
    return kindFacts(getChampionnatSport()).points;
}

bool TChampionnat::haveCotations() const
{
    return havePoints();
}

bool TChampionnat::haveSousChampionnatAccess() const
{
    return kindFacts(getChampionnatSport()).sousChampionnat;
}

bool TChampionnat::haveProgrammePrevisionnel() const
{
    return kindFacts(getChampionnatSport()).programme;
}

bool TChampionnat::isChampionnatWithSerieProgrammePrevisionnel() const
{
    return isChampionnatAthle();
}

bool TChampionnat::isChampionnatWithTerritoire() const
{
    return isChampionnatRaquette();
}

// ---- team jury bonus

bool TChampionnat::availablesSpecificBonusValuesInTeamEnabled() const
{
    return isChampionnatNatation() || isChampionnatAthle();
}

bool TChampionnat::availablesBonusInTeamEnabled() const
{
    return isChampionnatAthle() || availablesSpecificBonusValuesInTeamEnabled();
}

QString TChampionnat::availablesBonusInTeamStr(int nFlag) const
{
    if (!availablesBonusInTeamEnabled())
        return {};
    if (nFlag == 1)
        return QStringLiteral("Jury(s) équipe(s) validé(s)");
    if (nFlag == 0)
        return QStringLiteral("Jury(s) équipe(s) non validé(s)");
    return {};
}

void TChampionnat::availablesBonusInTeam(QStringList &list) const
{
    list.clear();
    if (!availablesBonusInTeamEnabled())
        return;
    list << availablesBonusInTeamStr(0) << availablesBonusInTeamStr(1);
}

// ---- parameters

QString TChampionnat::paramStr(const QString &sKey, const QString &sDefault) const
{
    return getChampionnatParametre(data.structure.numec, data.identifiant, sKey, sDefault);
}

int TChampionnat::paramInt(const QString &sKey, int nDefault) const
{
    bool ok = false;
    const int n = paramStr(sKey, QString()).trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

int TChampionnat::getParamPremierCouloir() const
{
    return paramInt(CHP_PARAM_PREMIER_COULOIR, 1);
}

int TChampionnat::getParamNbCouloirs() const
{
    return paramInt(CHP_PARAM_NOMBRE_COULOIRS, isAthleIndoor() ? 6 : 5);
}

int TChampionnat::getParamNbCouloirsUtilisables() const
{
    return paramInt(CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES, isAthleIndoor() ? 6 : 5);
}

int TChampionnat::getParamNbQualifies() const
{
    return paramInt(CHP_PARAM_NOMBRE_QUALIFIES, isAthleIndoor() ? 6 : 5);
}

int TChampionnat::getParamNbQualifiesEx(const QString &sKey, int nDefault) const
{
    return paramInt(sKey, nDefault);
}

QString TChampionnat::getParamTypeMesure() const
{
    return paramStr(CHP_PARAM_METHODE_MESURE, QStringLiteral("METHODE_MESURE_MANUELLE"));
}

QString TChampionnat::getParamCotationsEpreuve() const
{
    return paramStr(CHP_PARAM_COTATIONS_EPREUVE, QStringLiteral("COTATIONS_EPREUVE_50M"));
}

QString TChampionnat::getParamTriAffectation() const
{
    return paramStr(CHP_PARAM_TRI_COULOIRS, QStringLiteral("TRI_COULOIRS_ALEATOIRE"));
}

QString TChampionnat::getParamTriAffectationOrdre() const
{
    return paramStr(CHP_PARAM_TRI_COULOIRS_ORDRE, QStringLiteral("TRI_ORDRE_CROISSANT"));
}

int TChampionnat::getParamNbEleveParEquipeMax() const
{
    if (isNatationPromotionnel() || isNatationElite())
        return paramInt(CHP_PARAM_NOMBRE_MAX_EQUIPE, 8);
    // the composition check and the team calculations read one maximum, from the same setting
    return getParamNbEleveParEquipe();
}

int TChampionnat::getParamNbEleveParEquipeAuto() const
{
    if (isAthleIndoorTriathlon())
        return paramInt(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO, 5);
    return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, 4);
}

int TChampionnat::getParamNbEleveParEquipeAutoPourCalcul() const
{
    if (isAthleIndoorTriathlon())
        return paramInt(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO, 4);
    return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4);
}

int TChampionnat::getParamNbEleveParEquipe() const
{
    if (isAthleIndoor())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, 6);
    if (isCross())
        return paramInt(CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, 5);
    if (isAthleIndoorTriathlon())
        return paramInt(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE, 5);
    if (isAthlePleinAir())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, typeSport() == ts_BM ? 9 : 6);
    if (isEscalade())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, 2);
    if (isVttEquipe())
        return paramInt(CHP_PARAM_VTT_EQUIPE_RESULTATS_EQUIPE, 3);
    if (isNatationPromotionnel() || isNatationElite())
        return paramInt(CHP_PARAM_NOMBRE_MIN_EQUIPE, 4);
    return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, 5);
}

int TChampionnat::getParamNbEleveParEquipePourCalcul() const
{
    if (isAthleIndoor())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 5);
    if (isCross())
        return paramInt(CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4);
    if (isAthleIndoorTriathlon())
        return paramInt(CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4);
    if (isAthlePleinAir())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, typeSport() == ts_BM ? 5 : 4);
    if (isEscalade())
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 2);
    return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4);
}

int TChampionnat::getParamValeurPPChambreAppel(int nType) const
{
    const bool athle = isChampionnatAthle();
    const int def = athle ? (nType == 1 ? 20 : 35) : 0;
    const int n = paramInt(nType == 1 ? CHP_PARAM_PP_CHAMBRE_APPEL : CHP_PARAM_PP_CHAMBRE_APPEL_2, def);
    return n == 0 ? def : n;
}

int TChampionnat::getParamValeurBonusJuryEquipe() const
{
    const int def = isChampionnatNatation() ? 50 : (isChampionnatAthle() ? 30 : 0);
    const int n = paramInt(CHP_PARAM_EQUIPE_JURY_BONUS, def);
    return n == 0 ? def : n;
}

QString TChampionnat::getParamTypeEquipe() const
{
    const QString key =
        isCross() ? CHP_PARAM_CROSS_RESULTATS_EQUIPE
                  : (isAthleIndoorTriathlon() ? CHP_PARAM_ATINTR_RESULTATS_EQUIPE : CHP_PARAM_RESULTATS_EQUIPE);
    return paramStr(key, isChampionnatNatation() ? QStringLiteral("FORMEE") : QStringLiteral("NONE"));
}

int TChampionnat::getParamNoteMinimalePourFinale() const
{
    return paramInt(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE, 500);
}

int TChampionnat::getParamLongueurBassin() const
{
    return paramInt(CHP_PARAM_LONGUEUR_BASSIN, 50);
}

bool TChampionnat::haveParamNbQualifies() const
{
    return !(igCurrentChampionnat.isNatationPromotionnel() || igCurrentChampionnat.isNatationElite());
}

void TChampionnat::setParams(const QString &sKey, const QString &sValue) const
{
    setChampionnatParametre(data.structure.numec, data.identifiant, sKey, sValue);
}

QString TChampionnat::getCompetitionEpreuveGroupe(int nCompetition, int nEpreuve) const
{
    Q_UNUSED(nCompetition);
    return getGroupeEpreuveSport(data.sport.identifiant, nEpreuve);
}

// ---------------------------------------------------------------- TChampionnats

std::unique_ptr<TChampionnats> TChampionnats::createWithParam(const QString &sStructureNumec)
{
    return TBusinessClass::create<TChampionnats>([&](TChampionnats &l) { l.requestStructureNumec = sStructureNumec; });
}

TChampionnat *TChampionnats::getItem(int nChampionnatId) const
{
    TChampionnat *found = nullptr;
    for (int i = 0; i < list.count(); ++i)
        if (item(i)->data.identifiant == nChampionnatId)
            found = item(i);
    return found;
}

bool TChampionnats::needDossard() const
{
    const TChampionnat *c = getItem(selectedChampionnat);
    return c && c->useDossard();
}

QString TChampionnats::loadSql()
{
    return filtreStructureNumec.isEmpty() ? championnatsListSelect().sql
                                          : championnatSelect(filtreStructureNumec, filtreChampionnatId).sql;
}

SqlParams TChampionnats::loadSqlParams()
{
    return filtreStructureNumec.isEmpty() ? SqlParams()
                                          : championnatSelect(filtreStructureNumec, filtreChampionnatId).params;
}

void TChampionnats::loading(const TBusinessDataset &row)
{
    auto item = std::make_unique<TChampionnat>();
    rChampionnat &d = item->data;
    d.identifiant = fieldInt(row, QStringLiteral("ID"));
    d.titre = fieldStr(row, QStringLiteral("LIBELLE"), 250);
    d.sport.identifiant = fieldInt(row, QStringLiteral("FK_SPORTS_ID"));
    d.sport.nom = fieldStr(row, QStringLiteral("SPORTS_LIBELLE"), 50);
    d.mode_sport.id = fieldInt(row, QStringLiteral("FK_MODE_SPORTS_ID"));
    d.mode_sport.value = fieldStr(row, QStringLiteral("MODE_SPORTS_LIBELLE"), 255);
    d.type_sport.id = fieldInt(row, QStringLiteral("FK_TYPE_SPORTS_ID"));
    d.type_sport.value = fieldStr(row, QStringLiteral("TYPE_SPORTS_LIBELLE"), 255);
    d.structure.numec = fieldStr(row, QStringLiteral("FK_STRUCTURES_NUMEC"), 50);
    d.structure.nom = fieldStr(row, QStringLiteral("STRUCTURE_NOM"), 250);
    d.niveau.id = fieldInt(row, QStringLiteral("FK_NIVEAUX_ID"));
    d.niveau.value = fieldStr(row, QStringLiteral("NIVEAUX_LIBELLE"), 255);
    d.nb_competitions = fieldInt(row, QStringLiteral("NB_COMPETITIONS"));
    d.nb_inscrits = fieldInt(row, QStringLiteral("NB_INSCRITS"));
    d.date_heure_dernier_import = fieldDateTime(row, QStringLiteral("DATE_HEURE_DERNIER_IMPORT"));
    list.add(std::move(item));
}

// ---------------------------------------------------------------- start-up

void selectChampionnatAtStartup(const recInitialisation &initialisation)
{
    if (initialisation.championnat_id > 0) {
        igCurrentChampionnat.setSelectedChampionnat(initialisation.championnat_id, initialisation.structure_numec);
        return;
    }
    // single-value reads: a failure answers the defaults (and is logged)
    const int last = getLastChampionnatSelected();
    const QString numec = getLastStructureNumecSelected();
    if (last != EMPTY_INT_ID)
        igCurrentChampionnat.setSelectedChampionnat(last, numec);
}
