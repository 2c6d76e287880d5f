#pragma once
// What the prints, the bibs and the shell windows ask of a kind of
// championship, as its sport registers it with its kinds
// (rg<Sport>KindTables): the shared layers read these facts instead of
// naming a sport. A kind no sport registered gets the neutral answers below.

#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct rInscription;

// What the category line of a bib sticker reads.
enum eDossardCategorie {
    dc_Titre,              // the championship's title, when the championship uses bibs
    dc_Competition,        // the competition's name
    dc_TitreEtCompetition, // "title - competition"
};

struct TKindDossards {
    eDossardCategorie categorie = dc_Titre;
    bool equipeCommeLicence = false;    // the team's name stands where the licence would
    bool grandsModelesSeuls = false;    // only the two and six per page models are offered
    bool sansCodeBarre = false;         // printed without bar code unless the user asks
    bool logosSponsors = false;         // the sponsors' bib logos are printed
    bool premierDossardDemande = false; // the organiser gives the first number of an assignment
    bool equipeRequise = false;         // a participant outside any team gets no bib
};

// One round of an entry as the participation print shows it.
struct TParticipationTour {
    int etat = 0, perf = 0, serie = 0, couloir = 0;
    std::optional<int> passage; // the order of passage, where the kind has one
};

// Which parts of the press settings apply.
struct TPresseParties {
    bool individuel = true, equipe = true, relais = true;
};

struct TKindImpressions {
    // Whether an event's marks are times, distances or heights, from its
    // competition's groups. None: the kind's marks have no such type.
    enumTypePerformance (*typePerformance)(const QString &sGroupes) = nullptr;
    // What the championship header adds after its title (the timing). None: nothing.
    QString (*suffixeEnTete)() = nullptr;
    bool finaleBAvantFinaleA = false; // round 3 (final B) sorts before round 2 (final A)
    // The round (1 heats, 2 final, 3 semi-final or final B) of an entry on
    // the participation print; nothing: the round is not shown. None: the common rounds.
    std::optional<TParticipationTour> (*participationTour)(const rInscription &, int nTour) = nullptr;
    bool equipesParEpreuve = false;        // ungrouped team lists go by competition and event
    bool equipeEpreuveCompetition = false; // a team's event is its competition's name
    bool libelleCompetitionSeul = false;   // a competition's name alone names it, without its event
    // The scope question's "every competition" choice; empty: the plain question.
    QString perimetreToutesCompetitions;
    bool participantsParEquipes = false; // the participants' label opens the team list
    bool importRecordsSeuls = false;     // the events' import holds records without qualifying marks
    bool premierTourTableaux = false;    // the first round is drawn in tables ("T" rather than "S")
    // The sub-championship types of its sporting associations, values in the
    // order a double-click steps through them, with their captions.
    std::vector<std::pair<int, QString>> sousChampionnats;
    TPresseParties presse;
    TKindDossards dossards;
};

void registerKindImpressions(eChampionnatSports kind, const TKindImpressions &impressions);
// What the kind's sport registered; the neutral answers for a kind no sport registered.
const TKindImpressions &kindImpressions(eChampionnatSports kind);
// Those of the current championship's kind.
const TKindImpressions &currentKindImpressions();
