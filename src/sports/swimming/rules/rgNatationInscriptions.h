#pragma once
// How many individual events and relays each swimmer of a swimming
// championship entered, against the federation's limits: the swimmers who
// break one, each with his first broken rule and his entries, as French lines.

#include "core/uSortedStringList.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TInscription;
class TInscriptions;

class TRgNatationInscriptionItems {
public:
    struct {
        QString nom;
        QString prenom;
        QString numec;
    } eleve;
    struct {
        QString sigle;
        QString nom;
    } association;
    QVector<const TInscription *> individuel; // not owned
    QVector<const TInscription *> relais;     // not owned
    struct {
        QVector<const TInscription *> r_nage_libre;
        QVector<const TInscription *> r_4_nages;
    } categorie_relais;
};

// The active entries of each student, and the members of each relay, read
// once: the checks of many candidates then never walk the whole list again.
class TRgNatationInscriptionsIndex {
public:
    explicit TRgNatationInscriptionsIndex(const TInscriptions &inscriptions);

    // The student's active entries, in list order.
    const QVector<const TInscription *> &of(const QString &sNumec) const;
    // The numecs of the relay's members (whatever their day or active flag), in list order.
    QStringList relaisNumecMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    // Whether the student's entries pass the count check; worked out once per student.
    bool isCorrect(const QString &sNumec) const;

private:
    QHash<QString, QVector<const TInscription *>> FParEleve;
    QHash<QString, QStringList> FRelaisMembres;
    mutable QHash<QString, bool> FVerdicts;
};

class TRgNatationInscriptions {
public:
    // One swimmer per key: surname, first name and numec.
    TSortedStringList<std::shared_ptr<TRgNatationInscriptionItems>> items{TDuplicates::Ignore};
    QStringList feedbacks;

    // With a numec, only that student's entries (numec compared exactly);
    // with an empty one, all. True when nobody examined breaks a limit. No
    // list counts as no entry.
    bool validate(const TInscriptions *inscriptions, const QString &sNumec);
    bool validate(const QVector<TInscription *> *inscriptions, const QString &sNumec);
    bool validate(const QVector<const TInscription *> &inscriptions, const QString &sNumec);
    // The first limit the swimmer breaks ("INCORRECT : ..."), empty when none.
    static QString erreur(const TRgNatationInscriptionItems &item);

private:
    void add(const TInscription &inscription, bool bCategories, bool bElite);
    bool report();
};
