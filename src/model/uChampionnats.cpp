#include "model/uChampionnats.h"

#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aGroupes.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"

#include <array>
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

eChampionnatSports convertChampionnatSportToEnumWith(const rSportIds &ids, int S, const QString &sTypeSport,
                                                     const QString &sModeSport, const QString &sTitre)
{
    // an unknown sport (no identifier) is never taken for a sport whose identifier is not loaded
    if (S <= 0)
        return cs_None;
    const eTypeSport T = geTypeSportStrToEnum(sTypeSport);
    const eModeSport M = geModeSportStrToEnum(sModeSport);
    if (S == ids.cross)
        return cs_Cross;
    if (S == ids.natation) {
        switch (T) {
        case ts_None:
            return cs_Natation;
        case ts_Criterium:
            return cs_NatationCriterium;
        case ts_Promotionnel:
            return cs_NatationPromotionnel;
        case ts_Elite:
            return cs_NatationElite;
        default:
            break;
        }
    }
    if (S == ids.athletisme_salle)
        return cs_AthleIndoor;
    if (S == ids.athletisme_salle_triathlon) {
        if (T == ts_CJ)
            return cs_AthleIndoorTriathlon_CJ;
        if (T == ts_BM)
            return cs_AthleIndoorTriathlon_BM;
    }
    if (S == ids.athletisme_plein_air) {
        if (T == ts_CJ)
            return cs_AthlePleinAir_CJ;
        if (T == ts_BM)
            return cs_AthlePleinAir_BM;
    }
    if (S == ids.gymnastique) {
        if (sTitre.toUpper().contains(QLatin1String("CJ GYM PROMO")))
            return cs_GymnastiquePromotionelLycee;
        switch (T) {
        case ts_EliteFemme:
            return cs_GymnastiqueElite;
        case ts_EliteHomme:
            return cs_GymnastiqueEliteHomme;
        case ts_PromotionnelHomme:
            return cs_GymnastiquePromotionelHomme;
        case ts_PromotionnelFemme:
            return cs_GymnastiquePromotionelFemme;
        case ts_PromotionnelMixte:
        case ts_Promotionnel:
            return cs_GymnastiquePromotionelMixte;
        default:
            break;
        }
    }
    if (S == ids.escalade)
        return cs_Escalade;
    if (S == ids.vtt) {
        if (M == ms_Equipe)
            return cs_Vtt_Equipe;
        if (M == ms_Individuel)
            return cs_Vtt_Individuel;
    }
    if (S == ids.badminton)
        return M == ms_Equipe ? cs_Raquette_Badminton_Equipe : cs_Raquette_Badminton;
    if (S == ids.tennis_table)
        return M == ms_Equipe ? cs_Raquette_TennisTable_Equipe : cs_Raquette_TennisTable;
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

// ---------------------------------------------------------------- what each kind has

namespace {

// One row per kind: its image in the championship lists and the features it has.
struct TKindFacts {
    int image;
    bool epreuves;          // events of its own (not the competition alone)
    bool dossard;           // bibs
    bool relais;            // relays
    bool relaisSecondEssai; // a relay's second attempt
    bool points;            // points tables
    bool sousChampionnat;   // sub-championships
    bool programme;         // the provisional programme
};

const TKindFacts &kindFacts(eChampionnatSports kind)
{
    static const std::array<TKindFacts, CHAMPIONNAT_KIND_COUNT> table = [] {
        std::array<TKindFacts, CHAMPIONNAT_KIND_COUNT> t{};
        const auto row = [&t](eChampionnatSports k, const TKindFacts &f) { t[size_t(k)] = f; };
        //                                                            epr dos rel 2nd pts sous prog
        row(cs_None, {SPORTS_ERREUR_IMAGE_INDEX, true, false, false, false, false, false, false});
        row(cs_Cross, {SPORTS_CROSS_IMAGE_INDEX, false, true, true, false, false, false, false});
        row(cs_AthleIndoor, {SPORTS_ATHLE_INDOOR_IMAGE_INDEX, true, true, false, false, true, true, true});
        row(cs_AthleIndoorTriathlon_CJ, {SPORTS_ATHLE_INDOOR_IMAGE_INDEX, true, true, false, false, true, false, true});
        row(cs_AthleIndoorTriathlon_BM, {SPORTS_ATHLE_INDOOR_IMAGE_INDEX, true, true, false, false, true, false, true});
        row(cs_AthlePleinAir_CJ, {SPORTS_ATHLE_PLAIN_AIR_IMAGE_INDEX, true, true, true, true, true, true, true});
        row(cs_AthlePleinAir_BM, {SPORTS_ATHLE_PLAIN_AIR_IMAGE_INDEX, true, true, true, true, true, true, true});
        row(cs_Natation, {SPORTS_NATATION_IMAGE_INDEX, false, false, true, false, false, false, true});
        row(cs_NatationCriterium, {SPORTS_NATATION_IMAGE_INDEX, true, false, true, false, true, false, true});
        row(cs_NatationPromotionnel, {SPORTS_NATATION_IMAGE_INDEX, true, false, true, true, true, true, true});
        row(cs_NatationElite, {SPORTS_NATATION_IMAGE_INDEX, true, false, true, false, true, true, true});
        for (eChampionnatSports k :
             {cs_GymnastiqueElite, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
              cs_GymnastiquePromotionelMixte, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelLycee})
            row(k, {SPORTS_GYMNASTIQUE_IMAGE_INDEX, true, false, false, false, false, false, false});
        row(cs_Escalade, {SPORTS_ESCALADE_IMAGE_INDEX, true, true, false, false, false, true, true});
        row(cs_Vtt_Individuel, {SPORTS_VTT_INDIVIDUEL_IMAGE_INDEX, true, true, false, false, false, false, true});
        row(cs_Vtt_Equipe, {SPORTS_VTT_EQUIPE_IMAGE_INDEX, true, true, false, false, false, true, true});
        row(cs_Raquette_Badminton,
            {SPORTS_RAQUETTE_BADMINTON_IMAGE_INDEX, true, false, false, false, false, false, false});
        row(cs_Raquette_Badminton_Equipe,
            {SPORTS_RAQUETTE_BADMINTON_IMAGE_INDEX, true, false, false, false, false, true, false});
        row(cs_Raquette_TennisTable,
            {SPORTS_RAQUETTE_TENNISTABLE_IMAGE_INDEX, true, false, false, false, false, false, false});
        row(cs_Raquette_TennisTable_Equipe,
            {SPORTS_RAQUETTE_TENNISTABLE_IMAGE_INDEX, true, false, false, false, false, true, false});
        return t;
    }();
    return table[int(kind) >= 0 && int(kind) < CHAMPIONNAT_KIND_COUNT ? size_t(kind) : size_t(cs_None)];
}

} // namespace

// ---------------------------------------------------------------- TChampionnat

TChampionnat TChampionnat::createWithParam(const QString &sStructureNumec, int nChampionnatId)
{
    TChampionnat c;
    auto championnats = TBusinessClass::create<TChampionnats>();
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
    return kindFacts(convertChampionnatSportToEnum(nSportId, sTypeSport, sModeSport, QString())).image;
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

bool TChampionnat::isCross() const
{
    return isKind(cs_Cross);
}
bool TChampionnat::isCrossEquipe() const
{
    return isCross() && modeSport() == ms_Equipe;
}
bool TChampionnat::isAthleIndoor() const
{
    return isKind(cs_AthleIndoor);
}
bool TChampionnat::isAthleIndoorTriathlon_CJ() const
{
    return isKind(cs_AthleIndoorTriathlon_CJ);
}
bool TChampionnat::isAthleIndoorTriathlon_BM() const
{
    return isKind(cs_AthleIndoorTriathlon_BM);
}
bool TChampionnat::isAthleIndoorTriathlon() const
{
    const eChampionnatSports k = getChampionnatSport();
    return k == cs_AthleIndoorTriathlon_CJ || k == cs_AthleIndoorTriathlon_BM;
}
bool TChampionnat::isAthlePleinAir_CJ() const
{
    return isKind(cs_AthlePleinAir_CJ);
}
bool TChampionnat::isAthlePleinAir_BM() const
{
    return isKind(cs_AthlePleinAir_BM);
}
bool TChampionnat::isAthlePleinAir() const
{
    const eChampionnatSports k = getChampionnatSport();
    return k == cs_AthlePleinAir_CJ || k == cs_AthlePleinAir_BM;
}
bool TChampionnat::isChampionnatAthle() const
{
    return isKindAthle(getChampionnatSport());
}
bool TChampionnat::isNatation() const
{
    return isKind(cs_Natation);
}
bool TChampionnat::isNatationCriterium() const
{
    return isKind(cs_NatationCriterium);
}
bool TChampionnat::isNatationPromotionnel() const
{
    return isKind(cs_NatationPromotionnel);
}
bool TChampionnat::isNatationElite() const
{
    return isKind(cs_NatationElite);
}
bool TChampionnat::isChampionnatNatation() const
{
    return data.sport.identifiant > 0 && data.sport.identifiant == igUtilisateur.data.sport_identifiants.natation;
}
bool TChampionnat::isEscalade() const
{
    return isKind(cs_Escalade);
}
bool TChampionnat::isEscaladeNonMixte() const
{
    return isEscalade() && typeSport() == ts_NonMixte;
}
bool TChampionnat::isChampionnatEscalades() const
{
    return isEscalade() || isEscaladeNonMixte();
}
bool TChampionnat::isVttIndividuel() const
{
    return isKind(cs_Vtt_Individuel);
}
bool TChampionnat::isVttEquipe() const
{
    return isKind(cs_Vtt_Equipe);
}
bool TChampionnat::isBadminton() const
{
    return isKind(cs_Raquette_Badminton);
}
bool TChampionnat::isBadmintonEquipe() const
{
    return isKind(cs_Raquette_Badminton_Equipe);
}
bool TChampionnat::isTennisDeTable() const
{
    return isKind(cs_Raquette_TennisTable);
}
bool TChampionnat::isTennisDeTableEquipe() const
{
    return isKind(cs_Raquette_TennisTable_Equipe);
}
bool TChampionnat::isChampionnatRaquetteBadminton() const
{
    const eChampionnatSports k = getChampionnatSport();
    return k == cs_Raquette_Badminton || k == cs_Raquette_Badminton_Equipe;
}
bool TChampionnat::isChampionnatRaquetteTennisDeTable() const
{
    const eChampionnatSports k = getChampionnatSport();
    return k == cs_Raquette_TennisTable || k == cs_Raquette_TennisTable_Equipe;
}
bool TChampionnat::isChampionnatRaquette() const
{
    return isChampionnatRaquetteBadminton() || isChampionnatRaquetteTennisDeTable();
}
bool TChampionnat::isChampionnatRaquetteEquipe() const
{
    const eChampionnatSports k = getChampionnatSport();
    return k == cs_Raquette_Badminton_Equipe || k == cs_Raquette_TennisTable_Equipe;
}
bool TChampionnat::isBadmintonElite() const
{
    return isChampionnatRaquetteBadminton() && typeSport() == ts_Elite;
}
bool TChampionnat::isTennisDeTableElite() const
{
    return isChampionnatRaquetteTennisDeTable() && typeSport() == ts_Elite;
}

bool TChampionnat::isGymnastiqueEliteFemme() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiqueElite;
}
bool TChampionnat::isGymnastiqueEliteHomme() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiqueEliteHomme;
}
bool TChampionnat::isGymnastiquePromotionnelHomme() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelHomme;
}
bool TChampionnat::isGymnastiquePromotionnelFemme() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelFemme;
}
bool TChampionnat::isGymnastiquePromotionnelMixte() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelMixte;
}
bool TChampionnat::isGymnastiquePromotionnelLycee() const
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelLycee;
}
bool TChampionnat::isGymnastiquePromotionnelHommeEtFemme() const
{
    const eChampionnatSports k = convertCurrentChampionnatSportToEnum();
    return k == cs_GymnastiquePromotionelHomme || k == cs_GymnastiquePromotionelFemme ||
           k == cs_GymnastiquePromotionelLycee;
}
bool TChampionnat::isGymnastiqueXXX() const
{
    switch (convertCurrentChampionnatSportToEnum()) {
    case cs_GymnastiqueElite:
    case cs_GymnastiquePromotionelHomme:
    case cs_GymnastiquePromotionelFemme:
    case cs_GymnastiquePromotionelMixte:
    case cs_GymnastiqueEliteHomme:
    case cs_GymnastiquePromotionelLycee:
        return true;
    default:
        return false;
    }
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
    return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, isAthlePleinAir_BM() ? 9 : 5);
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
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, isAthlePleinAir_BM() ? 9 : 6);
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
        return paramInt(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, isAthlePleinAir_BM() ? 5 : 4);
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
    return championnatsListSelect().sql;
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
