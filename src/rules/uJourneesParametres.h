#pragma once
// The settings of a day for one competition, event, day and kind of round
// (a sport's mode): start and end times, the shift of the next passage group
// and the special moments of the day, one text value per key in
// JOURNEES_PARAMETRES. Each sport registers the keys it reads and writes.

#include "core/uChampionnatSports.h"
#include "core/uSortedStringList.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class TJourneeMomentsParametres {
public:
    QString cle;    // the sport's moment key and the moment's creation time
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
    // The rows the kind keeps, as its sport registered them; other kinds
    // nothing. Database errors reach the caller.
    void insertOrUpdate() const;
    // The start, shift and moments replaced and stored: every stored moment
    // of the day and mode (its keys holding sCleMoments) deleted and the rows
    // written in one transaction; the object changes only once it is
    // committed. Database errors reach the caller.
    void replaceMoments(int nHeure, int nMinute, int nDecalage, const QString &sCleMoments,
                        const QVector<QPair<QString, QString>> &moments);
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

// A stored key a sport reads into a day's settings: that key, or (contient) every key holding
// it. Whatever the kind, a row of a registered key is read; registering a key again replaces it.
// The key is given by its address: sports register at start-up, before their key texts may be made.
struct TJourneeParametreCle {
    const QString *cle = nullptr;
    void (*lire)(TJourneeParametres &j, const QString &sKey, const QString &sValue) = nullptr;
    bool contient = false;
};
void registerJourneeParametresCles(const QVector<TJourneeParametreCle> &cles);
// The number the text holds, or nDefault.
int journeeParametreInt(const QString &sValue, int nDefault);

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
};
