#pragma once
// What the athletics demonstration championships share, outdoor and indoor: their entries with the level of each
// entrant, and their rounds played in order through the sport's rules, each round's heats drawn by the
// championship's assignment and its marks typed in the entry window.

#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "demo/uDemoSports.h"

class TDemoRegles;
class TInscription;
class TInscriptions;
struct rInscriptionInput;

// The range of an event's marks, best first (a time when the best is the smallest): hundredths of a second or
// centimetres.
using TAthleDemoEtendue = std::function<QPair<int, int>(int competition, int epreuve)>;

// The entries of one athletics championship as its participants window holds them, and the level of each entrant
// (a student, or a relay) in each event, from which the marks of its rounds come.
class TAthleDemoInscriptions {
public:
    TAthleDemoInscriptions(TDemoWriter &w, int championnat, int codeReference, TAthleDemoEtendue etendue);

    void dossard(const TDemoEleve &e, int dossard);
    void individuel(const TDemoEleve &e, int competition, int epreuve, int equipe, int sousChampionnat);
    // The relay of the members given, in their running order.
    void relais(const QVector<TDemoEleve> &membres, int competition, int epreuve, const QString &nom, int equipe,
                int sousChampionnat);
    // Every entrant's reference mark, written for the heats' seeding.
    void references();
    // The marks of a round of the event's entrants given by key, as stored (a time as a time code).
    QHash<QString, int> tour(int competition, int epreuve, const QStringList &entrants, int tour) const;
    // The entrant a row stands for: its student, or "R" and its relay.
    static QString entrant(const rInscriptionInput &row);
    bool temps(int competition, int epreuve) const;

private:
    void ajouter(int competition, int epreuve, const QString &entrant, int graine, const QStringList &numecs);

    TDemoWriter &FW;
    int FChampionnat, FCodeReference;
    TAthleDemoEtendue FEtendue;
    TDemoMarques FMarques;
    QMap<QString, QStringList> FEleves; // competition/event/entrant -> its students
};

// One (competition, event, day) of the championship's entries, with one of its entries and its entrants.
struct TAthleDemoEpreuve {
    const TInscription *inscription = nullptr;
    QSet<QString> entrants;
};
QMap<QString, TAthleDemoEpreuve> athleDemoEpreuves(const TInscriptions &l);

// The rounds of the current championship, in their order: each event runs those its entries call for, within
// those of its settings (the heats alone up to the final's count, a final above it, a semi-final only above the
// semi-final's count); each round's heats drawn by `affecter` (the entries of competition and event, or of every
// one), then its marks typed by `saisir`.
void jouerAthleDemo(TDemoRegles &regles, const QString &structure, int championnat,
                    const std::function<void(TInscriptions &, int competition, int epreuve, int tour)> &affecter,
                    const std::function<void(int tour)> &saisir);
