#pragma once
// What loading an entry list asks of the rules of each championship kind:
// points from the sports' tables, places of riders and teams, detailed
// performances from their text, relay categories, and the relay checks. The common rules and then each sport put an
// object per kind in sportHooks().inscriptions (usually a subclass of the rules layer's TRgInscriptionsHooks); a kind
// with nothing there gets the neutral answers below (no points, no places, every relay correct), so that its lists load
// all the same.

#include "core/uChampionnatSports.h"
#include "model/uInscriptionRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class TInscription;
class TInscriptions;

// The answer of a relay composition check.
struct recRelaisCorrect {
    bool status = false;
    QString message; // the last failure's short message, empty when none
    struct {
        int filles = 0;
        int garcons = 0;
    } membres;
};

// Checks the composition of one relay of the list it was made for.
using TRelaisChecker = std::function<recRelaisCorrect(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                                      const QString &sEpreuve, int nRelaisId)>;
// A team's time with its team's bonus applied, its team counted among the
// entries of that competition and event.
using TEquipeBonification = std::function<int(int nTemps, int nEquipeId, int nCompetitionId, int nEpreuveId)>;
// The places and points of one competition and event, given its entries (all
// days, in list order, not owned).
using TPlacesCalculation =
    std::function<void(int nCompetitionId, int nEpreuveId, const QVector<TInscription *> &inscriptions)>;

class TInscriptionsSportHooks {
public:
    virtual ~TInscriptionsSportHooks() = default;

    // ---- While each row is read

    // The points of one round from the kind's points table (the competition
    // label and the state count only where the kind's table says so).
    virtual int tourCotation(eChampionnatSports kind, const QString &sCategorie, const QString &sCompetition,
                             const QString &sEpreuve, const QString &sTypeMesure, int nPerformance, int nEtat) const;
    // The points of a performance whose table is chosen by the competition,
    // event and group labels, for that sex and category.
    virtual recInscriptionCotation cotationSelonGroupes(const QString &sCompetition, const QString &sEpreuve,
                                                        const QString &sGroupes, const QString &sGenre,
                                                        const QString &sCategorie, int nPerformance) const;
    // The points of a performance in the kind's table of the event. For a
    // relay the category is empty and the genre is the relay's "nFmG" text.
    virtual recInscriptionCotation cotationEpreuve(eChampionnatSports kind, const QString &sCompetition,
                                                   const QString &sEpreuve, bool bRelais, const QString &sCategorie,
                                                   const QString &sGenre, int nPerformance) const;
    // The detailed performances of the entry from its performance text
    // (e.g. every attempt of a combined event).
    virtual void performancesFromText(const QString &sPerformance, rInscription &r) const;

    // ---- After every row is read

    // The places and points of an event of an individual kind, then of a team
    // kind, after its bonus. Each made once per load: it may
    // read the event parameters of the list's championship.
    virtual TPlacesCalculation placesCalculation(const TInscriptions &inscriptions) const;
    virtual TEquipeBonification equipeBonification(const TInscriptions &inscriptions) const;
    virtual void calculateEquipePlacesAndPoints(int nCompetitionId, int nEpreuveId,
                                                const QVector<TInscription *> &inscriptions) const;
    // The two-letter category of a relay ("BG", "MF"...); empty when unknown.
    virtual QString relaisCategorie(const TInscriptions &inscriptions, int nCompetitionId, int nRelaisId, int nEquipeId,
                                    int nJourneeNumero, int nEpreuveId) const;
    // Made once per use: it may read the event parameters of the list's championship.
    virtual TRelaisChecker relaisChecker(const TInscriptions &inscriptions) const;
    // The consistency of every relay of the list (one team, one
    // sub-championship, one reference each), without changing anything:
    // one French line per conflict.
    virtual QStringList relaisConflits(const TInscriptions &inscriptions) const;
};

// The object of that kind in sportHooks(), or the neutral one.
const TInscriptionsSportHooks &inscriptionsSportHooks(eChampionnatSports kind);
