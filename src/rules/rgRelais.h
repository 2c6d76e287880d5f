#pragma once
// The composition rules of one relay as its kind registered them
// (model/uKindEquipes: number of members, girls and boys in mixed relays,
// category limits, a boy where the label asks one, one association) with a
// readable report and a short status message; and the index of the members
// of each relay per round used by the sports' and the ranking prints.

#include "model/uInscriptions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TRgRelais {
public:
    TRgRelais() = delete;

    // The configured maximum, or 5 when it is not set (-9999); for a mixed
    // relay ("MIXTE" in the label), the kind's maximum of a mixed relay where
    // it has one (the current championship's kind).
    static int getMaxMembres(const QString &sCompetition, int nMaxConfigure);
    static int getMaxMembresWithKind(eChampionnatSports kind, const QString &sCompetition, int nMaxConfigure);

    // Fills `result` and appends the report lines (when there is a list).
    // The rules are those of the kind of the entry list's championship;
    // minimum and maximum are the relay sizes of the event, -9999 when not set.
    static void isCorrectWithCheck(const TInscriptions *inscriptions, int nCompetitionId, recRelaisCorrect &result,
                                   QStringList *report, int nRelaisId, int nMaximum, int nMinimum,
                                   const QString &sEpreuve, const QString &sCompetition, int nEpreuveId);
    static recRelaisCorrect isCorrect(const TInscriptions *inscriptions, int nCompetitionId, int nRelaisId,
                                      int nMaximum, int nMinimum, const QString &sEpreuve, const QString &sCompetition,
                                      int nEpreuveId);
    static bool isCorrectStatus(const TInscriptions *inscriptions, int nCompetitionId, int nRelaisId, int nMaximum,
                                int nMinimum, const QString &sEpreuve, const QString &sCompetition, int nEpreuveId);
    // The report lines of the check of the entry's relay, with its event's
    // relay sizes in the current championship; none without a relay.
    static QStringList verifier(const TInscriptions *inscriptions, const rInscription &inscription);
};

// ---- Members of each relay per round

class TRgMembresPourUnRelais {
public:
    struct {
        int competition = 0;
        int epreuve = 0;
        int journee = 0;
        int tour = 0;
        int relais = 0;
    } data;
    QVector<TInscription *> membres; // not owned
    bool already_print = false;      // set by the prints that show a relay once

    // "surname first name" of each member, joined by ";".
    QString getMembresText() const;
    bool isSameRelais(int nCompetitionId, int nEpreuveId, int nRelaisId, int nTour, int nJourneeNumero) const;
};

class TRgRelaisEtMembres {
public:
    std::vector<std::unique_ptr<TRgMembresPourUnRelais>> relais;

    // Empties the index, then adds every entry of a relay competition to its
    // relay's member lists of rounds 1, 2 and 3.
    void dispatchInscriptions(const TInscriptions &inscriptions);
    // The member list of that key, created empty when missing.
    TRgMembresPourUnRelais *getRelaisWithData(int nCompetitionId, int nEpreuveId, int nRelaisId, int nTour,
                                              int nJourneeNumero);
    TRgMembresPourUnRelais *getRelais(const TInscription &inscription, int nTour);
};
