#pragma once
// The skeleton of a points check of teams: the teams in order of first
// appearance with their associations, towns, bonus and members, each
// member's performances counted by the sport (setPerformance). Nothing is written.

#include "core/uSortedStringList.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class TInscription;
class TInscriptions;

struct recCheckCotationsPerformance {
    int value = 0;
    int points = 0;
    int etat = 0;
};

struct recCheckCotationsRelais {
    recCheckCotationsPerformance data;
    QString tentative;
    QVector<const TInscription *> membres;
};

class TRgBaseCheckCotationsEquipe;

class TRgBaseCheckCotationsMembre {
public:
    struct {
        QString numec;
        QString nom;
        QString prenom;
        QString categorie; // the letter of the main category
        QString sexe;      // the genre's short label
        QString etablissement;
    } eleve;
    int nombre_de_performance = 0;

    TRgBaseCheckCotationsMembre() = default;
    virtual ~TRgBaseCheckCotationsMembre() = default;
    virtual void setPerformance(TRgBaseCheckCotationsEquipe &equipe, const TInscription &inscription);
};

class TRgBaseCheckCotationsEquipe {
public:
    struct {
        int id = -9999;
        QString nom;
        int index = 0; // order of first appearance, from 1
    } equipe;
    TStringSortedAndIgnoreDuplicatesList associations_sportives;
    TStringSortedAndIgnoreDuplicatesList associations_sportives_ville;
    QString sous_championnat;
    int bonus = 0;
    std::vector<std::unique_ptr<TRgBaseCheckCotationsMembre>> membres;

    TRgBaseCheckCotationsEquipe() = default;
    virtual ~TRgBaseCheckCotationsEquipe() = default;
    TRgBaseCheckCotationsEquipe(const TRgBaseCheckCotationsEquipe &) = delete;
    TRgBaseCheckCotationsEquipe &operator=(const TRgBaseCheckCotationsEquipe &) = delete;

    virtual void setTotaux();
    virtual int countRelais() const { return 0; }
    // The member of that student, made by createNewMembre (numec the
    // no-text marker until filled) and appended when missing.
    TRgBaseCheckCotationsMembre *getMembre(const QString &sEleveNumec);
    static bool isMembreRelais(const QString &sEleveNumec, const recCheckCotationsRelais &relais);

protected:
    virtual std::unique_ptr<TRgBaseCheckCotationsMembre> createNewMembre();
};

class TRgBaseCheckCotations {
public:
    std::vector<std::unique_ptr<TRgBaseCheckCotationsEquipe>> equipes; // in order of first appearance

    TRgBaseCheckCotations() = default;
    virtual ~TRgBaseCheckCotations() = default;
    TRgBaseCheckCotations(const TRgBaseCheckCotations &) = delete;
    TRgBaseCheckCotations &operator=(const TRgBaseCheckCotations &) = delete;

    // The active entries with a team (of that team unless -9999) that
    // isCorrect accepts, in list order; then every team's totals.
    void dispatch(const TInscriptions &inscriptions, int nEquipeId);
    // The team of that identifier, made by createNewEquipe (identifier
    // -9999 until first seen) and appended when missing.
    TRgBaseCheckCotationsEquipe *getEquipe(int nEquipeId);
    virtual bool isCorrect(const TInscription &inscription);

protected:
    virtual std::unique_ptr<TRgBaseCheckCotationsEquipe> createNewEquipe();
};

// ---- What the verification prints show of a team

// The first name of a sorted list, then ", ", how many others and sAutres
// (" autres associations"); empty for an empty list.
QString checkCotationsPremierEtAutres(const QStringList &list, const QString &sAutres);
// A member's cell: the short state label, nothing without a performance, else its points.
QString checkCotationsResultat(const recCheckCotationsPerformance &p);
