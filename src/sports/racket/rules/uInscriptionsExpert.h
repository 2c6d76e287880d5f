#pragma once
// The championship's entries filed by competition, event and day, with one
// manager per day that a sport gives. Built afresh for each use from the
// stored entries; lookups never fail (a node not met yet is made empty).

#include "core/uDateTime.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

// The base of the per-day managers a sport fills.
class TInscriptionsExpertJourneeManager {
public:
    virtual ~TInscriptionsExpertJourneeManager() = default;
};

class TInscriptionsExpertJournee {
public:
    struct {
        int competition = 0;
        int epreuve = 0;
        int numero = 0;
        TDateTime date_debut;
    } data;
    QVector<TInscription *> inscriptions; // in the order of the championship's entry list, not owned
    QVector<TInscription *> equipes;      // the first entry of each team, see initIdentifiantsEquipes
    QVector<TInscription *> membres_equipe;
    std::unique_ptr<TInscriptionsExpertJourneeManager> manager;

    // The first entry of that student, through an index made once for the day's entries.
    TInscription *getInscription(const QString &sNumecEleve) const;
    // The pool ranking priority of the student's entry; -9999 outside the day.
    int getInscriptionPoulePriorite(const QString &sNumecEleve) const;
    // "NOM P" (short) or "NOM Prénom"; "Élève non trouvé <numec>" outside the day.
    QString getDescriptionEleve(const QString &sNumec, bool bShort) const;
    QString getDescriptionEquipe(const QString &sNumec) const;
    QString getMembresEquipeByNumec(const QString &sNumec, bool bShort) const;
    // The members "NOM Prénom, ..." in day order, after "(2F-1G) " when asked.
    QString getMembresEquipe(int nEquipeId, bool bShort, bool bNbMembres) const;
    void getMembresInscriptionsEquipe(int nEquipeId, QVector<TInscription *> &list) const;
    void initIdentifiantsEquipes();
    void initMembresEquipe(int nEquipe);

private:
    mutable QHash<QString, TInscription *> FIndex;
    mutable qsizetype FIndexTaille = -1; // the entries the index was made from
};

class TInscriptionsExpertEpreuve {
public:
    struct {
        int competition = 0;
        int identifiant = 0;
        QString libelle;
    } data;
    std::vector<std::unique_ptr<TInscriptionsExpertJournee>> journees;

    TInscriptionsExpertJournee *getJourneeWith(int nNumero, TDateTime dDebut);
};

class TInscriptionsExpertCompetition {
public:
    struct {
        int identifiant = 0;
        QString libelle;
    } data;
    std::vector<std::unique_ptr<TInscriptionsExpertEpreuve>> epreuves;

    TInscriptionsExpertEpreuve *getEpreuveWith(int nEpreuve, const QString &sEpreuve);
};

class TInscriptionsExpert {
public:
    QStringList feedbacks;
    std::unique_ptr<TInscriptions> inscriptions;
    std::vector<std::unique_ptr<TInscriptionsExpertCompetition>> competitions;
    std::unique_ptr<TEpreuvesParametres> parametres;
    TInscriptionsExpertJournee *current_journee = nullptr;

    // The entries given (the championship's, read by the caller) and the
    // current championship's parameters.
    explicit TInscriptionsExpert(std::unique_ptr<TInscriptions> lInscriptions);
    virtual ~TInscriptionsExpert();
    TInscriptionsExpert(const TInscriptionsExpert &) = delete;
    TInscriptionsExpert &operator=(const TInscriptionsExpert &) = delete;

    // Files every entry the tree accepts, then gives every day its manager.
    void initForCurrentChampionnat();
    TInscriptionsExpertCompetition *getCompetitionWith(int nCompetition, const QString &sCompetition);
    TInscriptionsExpertJournee *getJournee(int nCompetition, int nEpreuve, int nJournee);
    void setCurrentJournee(int nCompetition, int nEpreuve, int nJournee);
    recEpreuvesParametresCompetitionValues getParametres(int nCompetition, int nEpreuve);
    // The entry of that student, competition, event and day: each day keeps its own values.
    TInscription *getInscription(const QString &sNumec, int nCompetition, int nEpreuve, int nJournee) const;
    QString getCompetitionEpreuveJourneeStr(int nCompetition, int nEpreuve, int nJournee);

    // Every day of the tree, in tree order.
    QVector<TInscriptionsExpertJournee *> journees() const;

    virtual bool isChampionnatEquipe() const = 0;

protected:
    virtual bool initForCurrentChampionnatCorrect(const TInscription &inscription) const;
    virtual void initJourneeManager(TInscriptionsExpertJournee &journee);
    void initAllManagers();
};
