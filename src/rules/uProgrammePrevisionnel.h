#pragma once
// The provisional timetable of the current championship: one item per
// competition, event and day that has entries, four rounds per item
// (heats, second-attempt heats, semi-final, final), the heats of each round
// with their participants, and the rank, start, comment and jury the user
// gave to each round (planned round by round) or heat (planned heat by heat,
// in the kinds that plan so), read from and written through to
// PROGRAMMES_PREVISIONNELS. Also the other moments of the days, the timing
// settings, the calculation of the start times, and the earliest planned
// start of each competition and event.

#include "core/aProgrammesPrevisionnels.h"
#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"
#include "core/uDateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;

struct recPPConfiguration {
    int temps_entre_series_secondes = 180;
    int temps_entre_competitions_secondes = 180;
    int moments_avant_epreuve = 1;
};

struct recPPCompetition {
    struct {
        int identifiant = 0;
        QString groupes; // 250
        QString libelle; // 250
        bool is_relais = false;
        enumTypePerformance type_performance = tp_Chrono;
    } competition;
    struct {
        int identifiant = 0;
        QString libelle; // 250
        QString records; // 20
    } epreuve;
    struct {
        int numero = 0;
        TDateTime date_debut;
    } journee;
};

struct rInscription;

// Where an entry stands in one round of the timetable.
struct TPPPlacement {
    int serie = 0;
    int couloir = 0;
    int reference = 0; // the performance its place was dealt by
};

// What the timetable asks of a kind, as its sport registers it with its
// kinds; a kind no sport registered plans round by round with the common rounds.
struct TKindProgramme {
    // The entry's place in the round of that index (0 heats, 1 their second
    // attempt, 2 semi-final or final B, 3 final or final A). None: the common rounds.
    TPPPlacement (*placement)(const rInscription &, int nIndex) = nullptr;
    // Whether the entry takes part in a round (1 heats, 2 final, 3
    // semi-final) and level (2: second attempt). None: the kind's rules answer.
    bool (*isCorrectInscription)(const rInscription &, int nTour, int nNiveau) = nullptr;
    // Whether the event's heats have a second attempt. None: never.
    bool (*secondEssai)(const recPPCompetition &) = nullptr;
    // Whether the event's heats are "Groupe" rather than "Série" (field events). None: "Série".
    bool (*groupes)(const recPPCompetition &) = nullptr;
    // Planned heat by heat: a heat's length is the sport's, not its marks';
    // the print places the heats, names a round with its event, without its
    // groups, and gives each heat's call room.
    bool parSerie = false;
    // The print: a round's name without its day, a round placed by its own
    // rank even unset, every participant's lane even none.
    bool tourSansJournee = false;
    bool rangTourSeul = false;
    bool couloirToujours = false;
};
void registerKindProgramme(eChampionnatSports kind, const TKindProgramme &programme);
const TKindProgramme &kindProgramme(eChampionnatSports kind);

class TProgrammePrevisionnelCompetitionSerieParticipant {
public:
    QString nom;
    QString prenom;
    QString equipe_nom;
    QString relais_nom;
    int relais_position = 0;
    int couloir = 0;
    int performance_reference = 0;
    QString categorie_deprecated;
    QString sexe;
    struct {
        QString sigle;
        QString nom;
        QString ville;
    } association;
};

class TProgrammePrevisionnelCompetitionSeries;

// A heat.
class TProgrammePrevisionnelCompetitionSerie {
public:
    TProgrammePrevisionnelCompetitionSeries *tour = nullptr; // the round that owns it
    int numero = 0;
    std::vector<std::unique_ptr<TProgrammePrevisionnelCompetitionSerieParticipant>> participants;
    // Heat by heat the start stored for the heat, fixed or computed; round by round the computed start.
    TDateTime date_heure_debut_calculee;
    int rang = 0;
    QString commentaire;
    QString jury;

    // Each sets the field and writes the heat's row.
    void setRang(int nRang);
    void setJury(const QString &sJury);
    void setComment(const QString &sComment);
    void setDateHeureDebut(TDateTime dt);
    // The lowest positive reference performance; 0 when none.
    int getLowerPerformanceReferenceParticipants() const;

    // The stored start or jury of a heat of the current championship (any day); empty when absent.
    static QString loadStrHoraire(int nCompetitionId, int nEpreuveId, int nTour, int nSerie, bool bSecondEssai);
    static QString loadJury(int nCompetitionId, int nEpreuveId, int nTour, int nSerie, bool bSecondEssai);

    void write(const QString &sWhere) const;
};

// A round.
class TProgrammePrevisionnelCompetitionSeries {
public:
    recPPCompetition data;
    TDateTime date_heure_debut; // fixed by the user (0: none)
    int rang = 0;               // 0 or less: not placed
    QString commentaire;
    QString jury;
    TDateTime date_heure_debut_calculee;
    std::vector<std::unique_ptr<TProgrammePrevisionnelCompetitionSerie>> series;
    bool actif = false;
    struct {
        int current = 0; // 1, 1, 3, 2
        int niveau = 1;  // 2 for the second attempt
    } tour;

    TProgrammePrevisionnelCompetitionSerie *getSerie(int nNumero) const;
    TProgrammePrevisionnelCompetitionSerie *getOrAddSerie(int nNumero);
    int getTotalParticipants() const;
    int getRangMaxSeries() const;

    // Each sets the field and writes the round's row.
    void setRang(int nRang);
    void setComment(const QString &sComment);
    void setJury(const QString &sJury);
    // Heat by heat the time is also copied to every heat (in memory only).
    void setDateHeureDebut(TDateTime dt);

    // Round by round: spreads the heats from the computed start; the time that follows the round.
    TDateTime calculateDebutSeries(const recPPConfiguration &configuration, QStringList *feedback);

    void write(const QString &sWhere) const;
};

class TProgrammePrevisionnelCompetitionTours {
public:
    TProgrammePrevisionnelCompetitionSeries qualification;
    TProgrammePrevisionnelCompetitionSeries qualification_second_essai;
    TProgrammePrevisionnelCompetitionSeries demi;
    TProgrammePrevisionnelCompetitionSeries finale;

    TProgrammePrevisionnelCompetitionTours();
    // In the order heats, second attempt, semi-final, final.
    std::array<TProgrammePrevisionnelCompetitionSeries *, 4> all();
    std::array<const TProgrammePrevisionnelCompetitionSeries *, 4> all() const;
    // Round 1 level 1 the heats, round 1 level 2 the second attempt, 3 the semi-final, 2 the final; else none.
    TProgrammePrevisionnelCompetitionSeries *get(int nTour, int nNiveau);
};

class TProgrammePrevisionnelCompetition {
public:
    recPPCompetition data;
    TProgrammePrevisionnelCompetitionTours tours;

    bool isSame(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const
    {
        return data.competition.identifiant == nCompetitionId && data.epreuve.identifiant == nEpreuveId &&
               data.journee.numero == nJourneeNumero;
    }
};

class TProgrammePrevisionnelMoment {
public:
    recProgramePrevisionnelMoment data;
};

class TProgrammePrevisionnel {
public:
    std::vector<std::unique_ptr<TProgrammePrevisionnelCompetition>> competitions;
    std::vector<std::unique_ptr<TProgrammePrevisionnelMoment>> moments;
    recPPConfiguration configuration;
    std::unique_ptr<TEpreuvesParametres> parametre_epreuve;

    TProgrammePrevisionnel(const TProgrammePrevisionnel &) = delete;
    TProgrammePrevisionnel &operator=(const TProgrammePrevisionnel &) = delete;
    ~TProgrammePrevisionnel();

    // Of the current championship, from its active entries.
    static std::unique_ptr<TProgrammePrevisionnel> create();
    // From the entries given (the championship's active entries when none).
    // A kind without a timetable raises its French message.
    static std::unique_ptr<TProgrammePrevisionnel> createWithInscription(const TInscriptions *inscriptions);

    void loadProgrammePrevisionnel(const TInscriptions *inscriptions);
    void loadProgrammePrevisionnelMoments();
    void addCompetition(const TInscription &inscription);

    // ---- Editing: written through at once
    void setRang(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau, int nSerie, int nRang);
    void setDateHeureDebut(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau, int nSerie,
                           TDateTime dt);
    void setJury(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau, int nSerie,
                 const QString &sJury);
    void setComment(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau, int nSerie,
                    const QString &sComment);
    void clearHoraires();
    void clearRangs();
    // Renumbers the round ranks from 1; equal ranks stay equal and count for the next.
    void ReorderRang();

    // ---- Queries
    int getMaxRang() const;
    int getRang(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nNiveau) const;
    QString getLibelle(int nRang) const;
    TProgrammePrevisionnelCompetition *getCompetition(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const;

    // ---- The calculation of the start times
    void calculateProgrammePrevisionnel(bool bGlobal, QStringList *feedback);
    void calculateProgrammePrevisionnelGlobal(QStringList *feedback);
    // The key of a round or heat: the rank then its identifiers, each part on
    // fixed digits and separated, so that no two rounds share a key.
    static QString getKey(int nRang, const TProgrammePrevisionnelCompetitionSeries &tour);

    // ---- Class operations
    static bool isProgrammePrevisionnelSerie();
    static bool isProgrammePrevisionnelWithSecondEssai(const recPPCompetition &data);
    static void initConfiguration(recPPConfiguration &configuration);
    static void saveConfiguration(const recPPConfiguration &configuration);
    // One row; a database error is shown, "Erreur " and sWhere, and the caller goes on.
    static void insertOrUpdate(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId,
                               int nJourneeNumero, int nTour, int nNiveau, int nSerie, const QString &sDateHeureDebut,
                               int nRang, const QString &sComment, const QString &sJury, const QString &sWhere);
    // A new moment (the no-text marker as id) gets the time of its creation,
    // moved on by a second while another moment holds it; then the timetable given reloads its moments.
    static void insertOrUpdateMoment(recProgramePrevisionnelMoment moment, TProgrammePrevisionnel *programme);
    // The identifier of a new moment: its creation time "YYYYMMDDHHmmss", a
    // second later while that structure and championship already hold it.
    // Database errors reach the caller.
    static QString newMomentId(const QString &sStructureNumec, int nChampionnatId);
    // The moment of the current championship with that id.
    void removeMoment(const QString &sId);

private:
    TProgrammePrevisionnel();
    struct TStored;
    struct TCalcul;
    std::unique_ptr<TStored> FStored; // the stored rows, during the load
    bool FSerie = false;              // planned heat by heat

    void placeInSeries(TProgrammePrevisionnelCompetition &item, const TInscription &inscription);
    void refreshSeriesFromStored(TProgrammePrevisionnelCompetition &item);
    void numeroteRelais();
    bool claimTour(TProgrammePrevisionnelCompetitionSeries &tour, const QString &sKey, bool bGlobal, TCalcul &calcul,
                   QStringList *feedback);
    bool claimSerie(TProgrammePrevisionnelCompetitionSeries &tour, const QString &sKey, bool bGlobal, TCalcul &calcul,
                    QStringList *feedback);
};

// The earliest planned start of each competition and event of the current championship.
class TProgrammePrevisionnelHoraireCompetitionEpreuve {
public:
    QString date_heure_debut; // "DD/MM/YYYY hh:mm:ss"
    TDateTime date;
};

class TProgrammePrevisionnelHorairesCompetitionEpreuve {
public:
    // Database errors reach the caller.
    TProgrammePrevisionnelHorairesCompetitionEpreuve();
    QString getCompetitionHoraire(int nCompetitionId, int nEpreuveId) const;
    QString getCompetitionHoraireDateTimeToSort(int nCompetitionId, int nEpreuveId) const;
    bool existCompetitionHoraire(int nCompetitionId, int nEpreuveId) const;
    static QString getIdentifiantCompetitionHoraire(int nCompetitionId, int nEpreuveId);

    QHash<QString, TProgrammePrevisionnelHoraireCompetitionEpreuve> horaires_competitions;
};
