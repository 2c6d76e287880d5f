#pragma once
// Indoor triathlon results: each pupil's entries of one competition turned
// into one participant result (points per result, best points per
// discipline, the triathlon type and the results it counts, the total),
// pupils ranked per family of types, teams built under the triathlon's
// composition rules, and the press rows. Writes nothing to the database.

#include "model/uInscriptions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TEpreuvesParametres;
class TPresse;

enum enumAthleIndoorTypeTriathlon {
    aitt_Aucun = 0,
    aitt_Classique = 1,
    aitt_Specialite_Courses_Saut = 2,
    aitt_Specialite_Courses_Lancer = 3,
    aitt_Specialite_Sauts_Course = 4,
    aitt_Specialite_Sauts_Lancer = 5,
    aitt_Specialite_Sauts_Global = 6,
    aitt_Specialite_Sauts_Global_Course = 7,
    aitt_Specialite_Sauts_Global_Lancer = 8,
};

enum enumAthleIndoorTypeTriathlonSaut { aitts_aucun = 0, aitts_vertical = 1, aitts_horizontal = 2 };

// "Inconnu", "Classique", "Spécialité Courses" or "Spécialité Sauts".
QString athleIndoorTriathlon_typeTriathlonToStr(enumAthleIndoorTypeTriathlon type);
// "00" classic, "01" running, "02" jumping specialities, "99" otherwise.
QString athleIndoorTriathlon_typeTriathlonToSortStr(enumAthleIndoorTypeTriathlon type);
// The platform's word: "classique", "courses", "sauts" or "Inconnu".
QString athleIndoorTriathlon_typeTriathlonToTessor(enumAthleIndoorTypeTriathlon type);
// 1 for "50M HAIES" and "50M 4 HAIES", 2 for "50M 5 HAIES", 0 otherwise.
int athleIndoorTriathlonEpreuveHaiesIndex(const QString &sEpreuve);

// The composition code (100 × classic + 10 × running + jumping) is a complete
// team: "400", "310", "301", "220", "202", "211", and with a maximum of 5
// also "500", "410", "401", "320", "302", "311", "221", "212".
bool athleIndoorTriathlon_isCorrectEquipeTriathlon(int nClassique, int nCourse, int nSaut, int nMax);
// Complete, or one of the compositions a team grows through.
bool athleIndoorTriathlon_canAddParticipantInEquipeTriathlon(int nClassique, int nCourse, int nSaut, int nMax);

struct TRgAthleIndoorTriathlonTableResultatParticipantPoint {
    int place = 0;
    int performance = 0;
    int points = 0;
    bool isTriathlonPerf = true;
    bool isRecord = false;
    struct {
        int id = 0;
        QString libelle;
    } epreuve;
    QString groupe;
    int etat = 0;
    int qualifie = 0;
};

// Best-points identifiants (9999 − points on 4 digits, then the event's name)
// per discipline, each list in ascending order without repeats: the highest
// points first.
class TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline {
public:
    class TListe {
    public:
        void add(const QString &s);
        int count() const { return int(FItems.size()); }
        bool isEmpty() const { return FItems.isEmpty(); }
        // 1-based; empty past the end.
        QString at(int nPosition) const;
        const QStringList &items() const { return FItems; }

    private:
        QStringList FItems;
    };

    struct {
        TListe global, vertical, horizontal;
    } slSautBestPoints;
    TListe slLancerBestPoints;
    struct {
        TListe global, haies;
    } slCourseBestPoints;

    static QString calculateIdentifiant(const QString &sEpreuve, int nPoints);
    void setBestPoints(const QString &sEpreuve, int nPoints);
    // The best hurdles result counted as a run.
    void bestHaiesEnCourses();
    // The first 4 characters of the item at that 1-based position, "0000" when missing.
    static QString getBestPointValue(const TListe &liste, int nPosition);
    QString getBestPointIndex(eAthleIndoorTriathlonDiscipline discipline, int nPosition,
                              enumAthleIndoorTypeTriathlonSaut saut) const;
    // The type, configured "classique", "courses", "sauts" or empty (automatic).
    enumAthleIndoorTypeTriathlon calculateTypeTriathlon(const QString &sConfType) const;
    bool isQualifiable(const QString &sConfType) const { return calculateTypeTriathlon(sConfType) != aitt_Aucun; }
    // Whether a result of that event and those points counts in the total.
    bool isBestPerformance(const QString &sEpreuve, const QString &sConfType, int nPoints) const;

private:
    enumAthleIndoorTypeTriathlon decide(const QString &sConfType) const;
    const TListe &liste(eAthleIndoorTriathlonDiscipline discipline, enumAthleIndoorTypeTriathlonSaut saut) const;
};

class TRgAthleIndoorTriathlonTableResultatParticipant {
public:
    using TBestPoints = TRgAthleIndoorTriathlonTableResultatParticipantBestPointDiscipline;

    struct {
        QString numec, nom, prenom, licence_numero;
        int flag_edit_eleve = 0;
        QString genre_libelle_court;
        TDateTime date_naissance;
        QString tessor_eleve_numec;
        int dossard = 0;
        struct {
            QString numec;
        } etablissement;
        struct {
            QString numec, sigle, ville, nom;
        } association;
        struct {
            int id = 0;
            QString nom;
            int tessor_id = 0;
            bool bAuto = false;
            int bonus = 0;
        } equipe;
        struct {
            int tessor_identifiant = 0;
            int flag_local = 0;
        } inscription;
    } participant;
    eTypeResultat type_resultat = etr_Individuel;
    struct {
        int id = 0;
        QString lib;
        int journee_numero = 0;
        QString categories;
    } competition;
    std::vector<TRgAthleIndoorTriathlonTableResultatParticipantPoint> points;
    TBestPoints slBestPoints;
    TBestPoints slBestPointsPodium;
    int place = 0;
    int total = 0;
    int etat = 0;
    bool calcul_equipe = false;
    enumAthleIndoorTypeTriathlon type_triathlon = aitt_Aucun;
    QString conf_type_triathlon;

    int getTotal() const { return total; }
    bool havePerformance() const;
    bool isTypeTriathlonSpecialiteCourse() const;
    bool isTypeTriathlonSpecialiteSaut() const;
    bool isTypeTriathlonSpecialiteClassique() const;
    // The ranking key; with bPodium read from the podium's set.
    QString getIdentifiantEx(bool bPodium) const;
    QString getIdentifiant() const { return getIdentifiantEx(false); }
    QString getIdentifiantPodium() const { return getIdentifiantEx(true); }
    QString getIdentifiantEquipe() const;
    // What splits pupils of equal totals: the points of the three results the ranking compares,
    // the weakest first.
    QList<int> pointsDepartage() const;

private:
    // Those three as the key holds them, in the type's order.
    QStringList valeursDepartage(bool bPodium) const;
};

using TTriathlonParticipant = TRgAthleIndoorTriathlonTableResultatParticipant;

struct recNbParticipantsEquipe {
    struct {
        int max = 5;
        int calcul = 4;
    } formee, automatique;
};

class TRgAthleIndoorTriathlonTableResultatEquipe {
public:
    int points = 0;
    int id = 0;
    QString nom;
    int tessor_identifiant = -9999;
    int bonus = 0;
    int place = 0;
    bool non_classee = false;
    bool bAuto = false;
    struct {
        int id = 0;
        QString libelle;
    } competition;
    struct {
        QString numec, nom, ville, sigle;
    } association;
    std::vector<TTriathlonParticipant *> membres_equipe; // not owned
    struct {
        int classique = 0, specialite_saut = 0, specialite_course = 0;
    } triathlon;

    void addMembre(TTriathlonParticipant *p);
    int getTotal() const { return points; }
    int countMembresCalculEquipe() const;
    bool isEquipeClassable(const recNbParticipantsEquipe &nb) const;
    // Ranked first, then the points, then the counted members' totals, weakest first: what ranks.
    QString getIdentifiantRang(const recNbParticipantsEquipe &nb) const;
    // The same, then the name: the order of the list.
    QString getIdentifiantSort(const recNbParticipantsEquipe &nb) const;
    // The counted members' totals, weakest first: what splits equal points.
    QVector<int> pointsDepartage() const;
};

using TTriathlonEquipe = TRgAthleIndoorTriathlonTableResultatEquipe;

// The performance beats or equals the event's record, a hand-timed run corrected as it is shown.
bool athleIndoorTriathlonIsRecord(int nPerformance, const QString &sEpreuve, int nRecord);

// The jury bonus of a formed team (its flag at 1), the points its total starts from.
int athleIndoorTriathlonBonusEquipe(const TTriathlonEquipe &equipe, eChampionnatSports kind);

class TRgAthleIndoorTriathlonTableResultat {
public:
    std::vector<std::unique_ptr<TTriathlonParticipant>> participants;
    std::vector<std::unique_ptr<TTriathlonEquipe>> equipes;
    int autoEquipeId = 0;

    // Every entry of the competition (-9999: all); the event parameters serve
    // only the record flags. Starts from empty lists.
    void calculateResultats(const TInscriptions &inscriptions, int nCompetitionId,
                            TEpreuvesParametres *parametres = nullptr);
    // With the championship's team mode and sizes, read by calculateResultats.
    void calculateEquipeResultats(const QString &sMode, const recNbParticipantsEquipe &nb, eChampionnatSports kind);
    void preparePrintPresse(TPresse &presse) const;

    // One entry as a result of the participant and/or the extra set.
    static void addBestPoint(const TInscription &inscription, TTriathlonParticipant *participant,
                             TEpreuvesParametres *parametres, TTriathlonParticipant::TBestPoints *extra);
    TTriathlonParticipant *getParticipant(const QString &sNumec) const;
    static enumAthleIndoorTypeTriathlon calculateTypeTriathlon(const TInscriptions &inscriptions,
                                                               const QString &sEleveNumec);
    static QString calculateTypeTriathlonStr(const TInscriptions &inscriptions, const QString &sEleveNumec);

private:
    void classerIndividuels();
    std::vector<TTriathlonParticipant *> sortParticipants(int nFiltreEquipe) const;
    TTriathlonEquipe *createEquipe(const TTriathlonParticipant &p, bool bFormee, eChampionnatSports kind,
                                   std::vector<std::unique_ptr<TTriathlonEquipe>> &crees);
    bool canAddToEquipeAuto(const TTriathlonParticipant &p, const TTriathlonEquipe &e,
                            const recNbParticipantsEquipe &nb) const;
    void sortAndFillEquipes(std::vector<std::unique_ptr<TTriathlonEquipe>> &crees, const recNbParticipantsEquipe &nb);
};

struct TSportHooks;
// The hub's triathlon type and the press rows of the two triathlon kinds.
void registerAthleIndoorTriathlonRules(TSportHooks &hooks);
