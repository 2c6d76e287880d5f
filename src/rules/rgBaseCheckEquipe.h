#pragma once
// The skeleton of a team check: the active entries grouped by team, each
// entry shown to the sport's team object, then each team checked and its
// findings gathered as correct or incorrect lines. Nothing is written.

#include "core/uSortedStringList.h"

#include <QString>
#include <QStringList>

#include <memory>

class TInscription;
class TInscriptions;

class TCheckEquipeFeedback {
public:
    QStringList succes;
    QStringList error;

    void clear();
    bool isSucces() const { return error.isEmpty(); }
    // The findings under "Vérification de l'équipe : CORRECTE" / "INCORRECTE"
    // (indented by ten spaces), each indented by twelve; nothing without a list.
    void toFeedbacks(QStringList *list) const;
};

class TBaseCheckEquipe {
public:
    int id = 0;
    QString nom;
    QString sous_championnat;                       // of the last entry seen
    TStringSortedAndIgnoreDuplicatesList slMembres; // student numecs

    TBaseCheckEquipe() = default;
    virtual ~TBaseCheckEquipe() = default;
    virtual void check(TCheckEquipeFeedback &feedback);
    virtual bool dispatchInscription(const TInscription &inscription, QStringList *feedback);

    void addMembre(const TInscription &inscription);
    bool isMembre(const QString &sEleveNumec) const { return slMembres.contains(sEleveNumec); }
    int countMembres() const { return slMembres.count(); }
};

class TBaseCheckEquipes {
public:
    TBaseCheckEquipes() = default;
    virtual ~TBaseCheckEquipes() = default;
    TBaseCheckEquipes(const TBaseCheckEquipes &) = delete;
    TBaseCheckEquipes &operator=(const TBaseCheckEquipes &) = delete;

    // Every active entry with a team that isEquipeToCheck accepts, in list
    // order, then every team's check in the order of the team names.
    void checkWith(const TInscriptions &inscriptions, TCheckEquipeFeedback &feedback);
    // The team of that identifier, made by createNewEquipe when missing.
    // Two teams of one name stay apart: the list is sorted by name, then identifier.
    TBaseCheckEquipe *getEquipe(int nEquipeId, const QString &sEquipeNom);
    virtual bool isEquipeToCheck(const TInscription &inscription);

    int count() const { return FEquipes.count(); }
    TBaseCheckEquipe *equipe(int i) const { return FEquipes.object(i).get(); }

protected:
    virtual void checkWithInscriptionRelais(TBaseCheckEquipe &equipe, const TInscription &inscription);
    virtual void checkWithInscriptionIndividuel(TBaseCheckEquipe &equipe, const TInscription &inscription);
    virtual std::unique_ptr<TBaseCheckEquipe> createNewEquipe();

private:
    TSortedStringList<std::shared_ptr<TBaseCheckEquipe>> FEquipes{TDuplicates::Ignore};
};
