#pragma once
// Championships as seen by one structure, the program-wide current
// championship, and the kind every sport-dependent decision asks for.

#include "core/uChampionnatSports.h"
#include "core/uSession.h"
#include "model/uBusinessClass.h"
#include "model/uSports.h"
#include "model/uStructures.h"
#include "model/uTypeSports.h"

#include <QStringList>

struct rSportIds;

struct rChampionnat {
    int identifiant = 0;  // -9999 when no championship is selected
    QString titre;        // 250
    rSport sport;         // identifiant and nom
    rIdValue mode_sport;  // id and label
    rIdValue type_sport;  // id and label (empty when none)
    rStructure structure; // numec and nom
    rIdValue niveau;
    int nb_competitions = 0;
    int nb_inscrits = 0;
    TDateTime date_heure_dernier_import;
};

struct recBonusInTeam {
    bool state = false;
    QString title;
};

// ---- Classification

// The bit of a type in a kind's selection (TKindSelection::types).
constexpr unsigned kindTypeBit(eTypeSport t)
{
    return 1u << unsigned(t);
}

// The kind of a championship from its platform sport identifier, its type
// and mode labels and (for a kind its title selects) its title, against the
// connected user's sport identifiers: the first kind registered for that sport
// that they select.
eChampionnatSports convertChampionnatSportToEnum(int nSportId, const QString &sTypeSport, const QString &sModeSport,
                                                 const QString &sTitre);
// The same against the given sport identifiers.
eChampionnatSports convertChampionnatSportToEnumWith(const rSportIds &ids, int nSportId, const QString &sTypeSport,
                                                     const QString &sModeSport, const QString &sTitre);
// The kind of igCurrentChampionnat, its title included.
eChampionnatSports convertCurrentChampionnatSportToEnum();
// The three give a known kind (without title).
bool isCorrectChampionnat(int nSportId, const QString &sTypeSport, const QString &sModeSport);

// ---- The championship

class TChampionnat : public TBusinessItem {
public:
    rChampionnat data;

    // The championship of that structure among the active pairs; an empty
    // record (identifier 0) when there is none.
    static TChampionnat createWithParam(const QString &sStructureNumec, int nChampionnatId);
    static void copyRecord(const rChampionnat &source, rChampionnat &destination) { destination = source; }
    void assignedToRecord(rChampionnat &destination) const { copyRecord(data, destination); }
    void assignedToNode(rChampionnat &node) const { copyRecord(data, node); }
    bool isCorrectlyFilled() const;

    // Makes that championship of that structure the current one (run on
    // igCurrentChampionnat), remembers it in the workstation settings and
    // logs it. A pair that is not active changes nothing. On an empty
    // database the object has no championship (-9999). False when the
    // database could not be read (the error is shown).
    bool setSelectedChampionnat(int nChampionnatId, const QString &sStructureNumec);

    // ---- Kind
    eChampionnatSports getChampionnatSport() const; // without title
    static int getSportImageIndex(int nSportId, const QString &sTypeSport, const QString &sModeSport);
    eTypeSport typeSport() const;
    eModeSport modeSport() const;

    bool isCross() const;
    bool isAthleIndoor() const;
    bool isAthleIndoorTriathlon_BM() const;
    bool isAthleIndoorTriathlon() const;
    bool isAthlePleinAir_CJ() const;
    bool isAthlePleinAir() const;
    bool isChampionnatAthle() const;
    bool isNatation() const;
    bool isNatationCriterium() const;
    bool isNatationPromotionnel() const;
    bool isNatationElite() const;
    bool isChampionnatNatation() const; // the swimming sport, whatever the type
    bool isEscalade() const;
    bool isChampionnatEscalades() const;
    bool isVttIndividuel() const;
    bool isVttEquipe() const;
    bool isBadmintonEquipe() const;
    bool isTennisDeTableEquipe() const;
    bool isChampionnatRaquette() const;
    bool isChampionnatRaquetteEquipe() const;
    // The gymnastics predicates answer for igCurrentChampionnat (title included).
    bool isGymnastiqueEliteFemme() const;
    bool isGymnastiqueEliteHomme() const;
    bool isGymnastiquePromotionnelHomme() const;
    bool isGymnastiquePromotionnelFemme() const;
    bool isGymnastiquePromotionnelMixte() const;
    bool isGymnastiquePromotionnelLycee() const;

    // ---- Feature switches
    bool isChampionnatWithEpreuves() const;
    bool useDossard() const;
    bool useDossard_Championnat() const;
    bool useDossard_ChampionnatEquipe() const;
    bool haveRelaisAccess() const;
    bool isChampionnatWithRelaisSecondEssai() const;
    bool havePoints() const;
    bool haveCotations() const;
    bool haveSousChampionnatAccess() const;
    bool haveProgrammePrevisionnel() const;
    bool isChampionnatWithSerieProgrammePrevisionnel() const;
    bool isChampionnatWithTerritoire() const;

    // ---- Team jury bonus
    bool availablesBonusInTeamEnabled() const;
    bool availablesSpecificBonusValuesInTeamEnabled() const;
    // Empties the list, then adds the texts of flag 0 and flag 1 when bonuses apply.
    void availablesBonusInTeam(QStringList &list) const;
    QString availablesBonusInTeamStr(int nFlag) const;

    // ---- Parameters of the championship (its structure and identifier)
    int getParamPremierCouloir() const;
    int getParamNbCouloirs() const;
    int getParamNbCouloirsUtilisables() const;
    int getParamNbQualifies() const;
    int getParamNbQualifiesEx(const QString &sKey, int nDefault) const;
    QString getParamTypeMesure() const;
    QString getParamCotationsEpreuve() const;
    QString getParamTriAffectation() const;
    QString getParamTriAffectationOrdre() const;
    int getParamNbEleveParEquipeMax() const;
    int getParamNbEleveParEquipeAuto() const;
    int getParamNbEleveParEquipeAutoPourCalcul() const;
    int getParamNbEleveParEquipe() const;
    int getParamNbEleveParEquipePourCalcul() const;
    int getParamValeurPPChambreAppel(int nType) const;
    int getParamValeurBonusJuryEquipe() const;
    QString getParamTypeEquipe() const;
    int getParamNoteMinimalePourFinale() const;
    int getParamLongueurBassin() const;
    // The rounds mode ("NOMBRE_TOURS") of the competition and event (defined in uChampionnatsParametres).
    int getParamModeTour(int nCompetition, int nEpreuve) const;
    // False when the current championship is promotional or elite swimming.
    bool haveParamNbQualifies() const;
    void setParams(const QString &sKey, const QString &sValue) const;
    // The group names of the event within the championship's sport.
    QString getCompetitionEpreuveGroupe(int nCompetition, int nEpreuve) const;

private:
    eKindFamily family() const { return kindFamily(getChampionnatSport()); }
    bool isNatationOfType(eTypeSport type) const;
    QString paramStr(const QString &sKey, const QString &sDefault) const;
    int paramInt(const QString &sKey, int nDefault) const;
};

// Every active (structure, championship) pair of the database.
class TChampionnats : public TBusinessClass {
public:
    QString requestStructureNumec; // kept for the caller; does not narrow the list
    int selectedChampionnat = -9999;

    // The list with the structure remembered.
    static std::unique_ptr<TChampionnats> createWithParam(const QString &sStructureNumec);

    TChampionnat *item(int i) const { return list.at<TChampionnat>(i); }
    // The last item with that identifier, or none.
    TChampionnat *getItem(int nChampionnatId) const;
    bool exist(int nChampionnatId) const { return getItem(nChampionnatId) != nullptr; }
    // The item of selectedChampionnat exists and uses bibs.
    bool needDossard() const;

    // With a structure, only that championship of it is read.
    QString filtreStructureNumec;
    int filtreChampionnatId = -9999;

protected:
    void initializeOnCreate() override { selectedChampionnat = -9999; }
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loading(const TBusinessDataset &row) override;
};

// The current championship: one object for the whole run, overwritten by
// setSelectedChampionnat. User-interface thread only.
extern TChampionnat igCurrentChampionnat;
// Back to "no championship selected" (tests).
void resetCurrentChampionnat();

// At start-up: the championship of "bdd.ini" when it gives one (identifier
// above 0), otherwise the last one selected on this workstation, if any.
void selectChampionnatAtStartup(const recInitialisation &initialisation);
