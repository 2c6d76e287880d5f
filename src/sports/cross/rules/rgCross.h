#pragma once
// The results of a cross-country championship grouped per race: the
// finishers by place, correct relays apart from those whose composition
// breaks the race's rules, the team rankings, and the press rows drawn from
// them. Nothing is written to the database.

#include "core/uSortedStringList.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/cross/rules/uFinishersEquipes.h"

#include <QHash>

#include <memory>
#include <vector>

class TEpreuvesParametres;
class TPresse;
struct TSportHooks;

class TRgCrossResultatsCompetition {
public:
    struct {
        int id = -9999;
        QString libelle;
        bool is_relais = false;
    } competition;
    struct {
        int id = 0;
        QString libelle;
    } epreuve;
    struct {
        int numero = 0;
    } journee;
    // keyed by a place on 8 digits; one object per place, not owned
    TSortedStringList<TFinisher *> participants;
    TSortedStringList<TFinisher *> participants_non_classes;
    TSortedStringList<TFinisher *> finishers;
    TSortedStringList<TFinisherEquipe *> equipes;
};

class TRgCrossResultats {
public:
    TRgCrossResultats();
    ~TRgCrossResultats();

    std::unique_ptr<TFinishers> iFinishers;
    std::unique_ptr<TFinishersEquipes> iEquipes; // none in team mode "NONE"
    std::vector<std::unique_ptr<TRgCrossResultatsCompetition>> competitions;

    // The finishers of the current championship on these entries (kept
    // borrowed), grouped per race, and the team rankings.
    void calculateResultats(TInscriptions &inscriptions);
    void preparePrintPresse(TPresse &presse) const;
    bool isCorrectRelais(const TInscriptions &inscriptions, const TFinisher &finisher);
    TRgCrossResultatsCompetition &getCompetition(const TFinisher &finisher);
    TRgCrossResultatsCompetition &getCompetitionWithEquipe(const TFinisherEquipe &equipe);

private:
    TRgCrossResultatsCompetition *find(int nCompetitionId, int nEpreuveId) const;
    std::unique_ptr<TEpreuvesParametres> FParametres;
    QHash<QString, bool> FRelaisCorrects; // competition|event|relay
};

// The press rows of cross-country, in the model's per-kind press table.
void registerCrossPresse(TSportHooks &hooks);
