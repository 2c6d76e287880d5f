#pragma once
// The outdoor team results: the team-calculation participants of every group
// and their relays, the teams (formed and automatic) with their counted
// members, totals and place keys, ranked per sub-championship.

#include "core/uSortedStringList.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <QSet>
#include <QString>

#include <memory>
#include <set>
#include <vector>

using TAthlePleinAirParticipant = TRgAthlePleinAirResultatIndividuelCompetitionParticipant;
using TAthlePleinAirRelais = TRgAthlePleinAirResultatIndividuelCompetitionRelais;

struct recSsChpCalculated {
    int id = -9999;
    QString nom;
};

class TRgAthlePleinAirResultatEquipe {
public:
    recAthlePleinAirEquipe equipe;
    struct {
        int value = 0;
        QString categorie; // of an automatic BM team: "BF BG", "MF MG", "BF", "BG", "MF", "MG" or empty
    } type_sous_championnat;
    int total = 0;
    int place = 0; // -1: unranked
    int bonus = 0; // what the total starts from
    recCommonResultatParticipantAssociation association;
    struct {
        QString numec;
    } etablissement;
    struct {
        std::vector<TAthlePleinAirParticipant *> sauts, lancers, courses; // not owned, in insertion order
        std::vector<TAthlePleinAirRelais *> relais;
        TSortedStringList<> candidats{TDuplicates::Ignore};   // keys of the candidates
        TSortedStringList<> liste_numec{TDuplicates::Ignore}; // candidates' keys and members' numecs
        // every participant and relay of the team, duplicates kept
        std::vector<TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais *> inscriptions;
        std::set<int> liste_sous_championnats;
    } membres;

    TRgAthlePleinAirResultatEquipe() { equipe.is_correcte.etat = true; }
    // Empties the counted members (what a previous set left too) and resets the total to the bonus.
    void clearMembres();
    bool isNonClassee() const { return place == -1; }
    bool isCorrect();
    void add(TAthlePleinAirParticipant *participant, enumAthlePleinAirGroupe groupe);
    void addRelais(TAthlePleinAirRelais *relais);
    recSsChpCalculated getSousChampionnatCalculated() const;
    // The sub-championship most of the team's entries belong to, the first met winning a tie.
    recSsChpCalculated getSousChampionnatListeCalculated() const;
    QString getAssociationNom(bool bListeComplete) const;
    QString getAssociationVille(bool bListeComplete) const;
    int getTotal() const { return total; }
    QString getIdentifiant() const;
    QString getIdentifiantPlace() const;
    // The relay's points that split equal totals (0 without exactly one relay).
    int pointsRelaisDepartage() const;
    // BM: two compulsory performances per family, then the 9 best others; CJ: the 10 best. Plus the relay.
    void calculateTotalEquipe(bool bBM);
    // Every counted member and relay member, once per appearance.
    std::vector<TAthlePleinAirParticipant *> membresEtRelais() const;

private:
    QString associationTexte(bool bListeComplete, bool bVille) const;
};

class TRgAthlePleinAirResultatSousChampionnat {
public:
    struct {
        int id = -9999;
        QString nom;
    } request;
    struct {
        TSortedStringList<std::unique_ptr<TRgAthlePleinAirResultatEquipe>> list{TDuplicates::Accept};
        TSortedStringList<> places{TDuplicates::Accept};
    } equipes;
    TSortedStringList<std::unique_ptr<TRgAthlePleinAirResultatEquipe>> non_classees{TDuplicates::Accept};

    void calculatePlaces();
};

class TRgAthlePleinAirResultatEquipes {
public:
    struct {
        // participant key (relay key) to team-calculation participant (relay)
        TSortedStringList<std::unique_ptr<TAthlePleinAirParticipant>> sauts{TDuplicates::Accept},
            lancers{TDuplicates::Accept}, courses{TDuplicates::Accept};
        TSortedStringList<std::unique_ptr<TAthlePleinAirRelais>> relais{TDuplicates::Accept};
    } groupes;
    std::vector<std::unique_ptr<TRgAthlePleinAirResultatSousChampionnat>> sous_championnats;
    QSet<QString> numec_eleve_used_in_equipe;

    bool numecIsAlreadyInATeam(const QString &sNumec) const { return numec_eleve_used_in_equipe.contains(sNumec); }
    bool numecRelaisIsAlreadyInATeam(const TAthlePleinAirRelais &relais) const;
    TRgAthlePleinAirResultatSousChampionnat *getSousChampionnat(const recSsChpCalculated &ssChp);
    // The team goes to its sub-championship (ownership taken when accepted).
    bool addEquipe(std::unique_ptr<TRgAthlePleinAirResultatEquipe> &equipe);
    bool addEquipeNonClassee(std::unique_ptr<TRgAthlePleinAirResultatEquipe> &equipe);
    TAthlePleinAirRelais *getRelais(const TAthlePleinAirParticipant &participant);
    void addRelais(std::unique_ptr<TAthlePleinAirParticipant> participant);
    // The group list of a participant's group (nullptr for a relay).
    TSortedStringList<std::unique_ptr<TAthlePleinAirParticipant>> *groupe(enumAthlePleinAirGroupe groupe);
};

struct TSportHooks;
// The participants window's results of one association (its automatic teams) for the outdoor kinds.
void registerAthlePleinAirResultatsRules(TSportHooks &hooks);
