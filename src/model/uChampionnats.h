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

// ---- What a kind's championship reads of its settings by default

// A setting and its default; an empty key is the common setting.
struct TKindParametre {
    QString cle;
    int defaut = 0;
};

// What each sport registers for its kinds (registerKindChampionnat, at start-up with its kinds); a kind
// without one reads the common settings with their common defaults.
struct TKindChampionnat {
    bool dossardParChampionnat = true;     // bibs given by the championship (not race by race)
    bool dossardEquipe = false;            // a team shares one bib and its values
    bool dossardEffaceSiDesactive = false; // a disabled entry gives its bib back
    bool territoire = false;               // entries carry their territory
    bool bonusJuryEquipe = false;          // the team jury bonus applies
    int bonusJuryDefaut = 0;
    int chambreAppel = 0; // call-room penalty points, first and second
    int chambreAppel2 = 0;
    int couloirs = 5; // lanes, lanes usable and qualified, by default
    int qualifies = 5;
    bool parametreQualifies = true;        // the number of qualified is a setting
    bool sousChampionnatChallenge = false; // associations default to the challenge sub-championship
    TKindParametre equipeMax;              // no key: the team size
    TKindParametre equipeAuto{QString(), 4};
    TKindParametre equipeAutoCalcul{QString(), 4};
    TKindParametre equipe{QString(), 5};
    TKindParametre equipeCalcul{QString(), 4};
    QString typeEquipeCle; // no key: the common one
    QString typeEquipeDefaut = QStringLiteral("NONE");
};

void registerKindChampionnat(eChampionnatSports kind, const TKindChampionnat &values);
void unregisterKindChampionnat(eChampionnatSports kind);
// What a championship of the sport reads when its type selects none of the sport's kinds.
void registerFamilyChampionnat(eKindFamily family, const TKindChampionnat &values);
const TKindChampionnat &kindChampionnat(eChampionnatSports kind);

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
    const TKindChampionnat &settings() const;
    int param(const TKindParametre &p, const QString &sCommonKey) const;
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
// Changes each time a championship is made current (or none): what a window keeps for the current
// championship during the run (an entry window's last choice) is kept with it.
int currentChampionnatSelection();

// At start-up: the championship of "bdd.ini" when it gives one (identifier
// above 0), otherwise the last one selected on this workstation, if any.
void selectChampionnatAtStartup(const recInitialisation &initialisation);
