#pragma once
// The settings of a climbing or mountain-bike day for one competition,
// event, day and kind of round: start and end times, the shift of the next
// passage group and the special moments of a climbing day, one text value
// per key in JOURNEES_PARAMETRES.

#include "core/uChampionnatSports.h"
#include "core/uSortedStringList.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// The climbing disciplines and mountain-bike events the day settings are kept for.
enum enumModeCordee { mcp_Bloc, mcp_Voie, mcp_Vitesse };
enum enumVttIndividuelTypeEpreuve { te_trial, te_speciale, te_cross, te_None, te_All };

constexpr int JOURNEE_PARAM_ESCALADE_MODE_BLOC = 1;
constexpr int JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE = 2;
constexpr int JOURNEE_PARAM_ESCALADE_MODE_VITESSE = 3;
constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_TRIAL = 1;
constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_SPECIAL = 2;
constexpr int JOURNEE_PARAM_VTT_INDIVIDUEL_CROSS = 3;

inline const QString PARAM_ESCALADE_HORAIRE_DEBUT_H = QStringLiteral("PARAM_ESCALADE_HORAIRE_DEBUT_H");
inline const QString PARAM_ESCALADE_HORAIRE_DEBUT_M = QStringLiteral("PARAM_ESCALADE_HORAIRE_DEBUT_M");
inline const QString PARAM_ESCALADE_NB_DECALAGE = QStringLiteral("PARAM_ESCALADE_NB_DECALAGE");
inline const QString PARAM_ESCALADE_PERIODES_ = QStringLiteral("PARAM_ESCALADE_PERIODES_");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_M");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_H");
inline const QString PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M = QStringLiteral("PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M");

struct recEscaladeMoment {
    int position = 0;
    QString description; // 250
    int perimetre = 0;
};

class TJourneeMomentsParametres {
public:
    QString cle;    // "PARAM_ESCALADE_PERIODES_" and the moment's creation time
    QString valeur; // "position|perimeter|description"
};

class TJourneeParametres {
public:
    QString structure;
    int competition = 0;
    int epreuve = 0;
    int journee = 0;
    int mode = 0;
    struct {
        struct {
            struct {
                int heure = 9;
                int minute = 0;
            } debut;
            struct {
                int heure = 10;
                int minute = 0;
            } fin;
        } horaire;
        int nb_decalage_passage_suivante = 2;
        // By value, so in position order; equal values are all kept.
        TSortedStringList<std::shared_ptr<TJourneeMomentsParametres>> moments{TDuplicates::Accept};
    } parametres;

    bool isSame(int nCompetition, int nEpreuve, int nJournee, int nMode) const
    {
        return competition == nCompetition && epreuve == nEpreuve && journee == nJournee && mode == nMode;
    }
    // Applies one stored row; other keys are ignored.
    void initialise(const QString &sKey, const QString &sValue);
    void addMoment(const QString &sKey, const QString &sValue);
    // The rows the kind keeps (climbing: the start, the shift and every
    // moment; individual mountain bike: start and end), as its sport
    // registered them; other kinds nothing. Database errors reach the caller.
    void insertOrUpdate() const;
    // The climbing start, shift and moments replaced and stored: every stored
    // moment of the day and mode deleted and the rows written in one
    // transaction; the object changes only once it is committed. Database
    // errors reach the caller.
    void replaceEscalade(int nHeure, int nMinute, int nDecalage, const QVector<QPair<QString, QString>> &moments);
    // The rows of the listed moments (the list is left to the caller). Database errors reach the caller.
    void deleteMoments() const;
    void deleteJeunesOfficiels() const {}

private:
    // The keys and values insertOrUpdate writes.
    QVector<QPair<QString, QString>> rows() const;
};

// The keys and values a kind keeps of a day's settings, as its sport
// registers them with its kinds; a kind without keeps nothing.
using TJourneeParametresRows = QVector<QPair<QString, QString>> (*)(const TJourneeParametres &);
void registerKindJourneeParametres(eChampionnatSports kind, TJourneeParametresRows rows);

class TJourneesParametres {
public:
    struct {
        QString structure_numec;
        int championnat_id = -9999;
        struct {
            int id = 0;
            eChampionnatSports type_championnat = cs_None;
        } sport;
    } request;
    std::vector<std::unique_ptr<TJourneeParametres>> journees;

    void initialiseCurrentChampionnat();
    // The stored rows of that championship. Database errors reach the caller.
    void initialise(const QString &sStructureNumec, int nChampionnatId);
    // Created with the start values when absent.
    TJourneeParametres *getJourneeParametres(int nCompetition, int nEpreuve, int nJournee, int nMode);
    void insertOrUpdate(int nCompetition, int nEpreuve, int nJournee, int nMode);

    // False when the database refused the row.
    static bool UpdateDatabase(const QString &sStructureNumec, int nCompetition, int nEpreuve, int nJournee, int nMode,
                               const QString &sKey, const QString &sValue);
    static QString EscaladeMomentToStr(const QString &sDescription, int nPosition, int nPerimetre);
    // Missing or non-numeric parts read as 0, a missing description as empty.
    static recEscaladeMoment EscaladeStrMomentToRec(const QString &sText);
    static int EscaladeTypeToMode(enumModeCordee mode);
    static int VttIndividuelTypeEpreuveToMode(enumVttIndividuelTypeEpreuve type);
    static QString EscaladeTypeToStr(enumModeCordee mode);
};
