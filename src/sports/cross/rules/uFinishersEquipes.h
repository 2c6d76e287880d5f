#pragma once
// Cross-country team rankings: the places of a team's best runners added,
// the fewer points the better. Teams are formed in advance (the entries'
// team), made per sports association, or both; relay races have none.
// Nothing is written to the database.

#include "model/uAssociations.h"
#include "model/uInscriptionRecord.h"

#include <QString>

#include <memory>
#include <vector>

class TFinisher;
class TFinishers;

// The championship's team modes.
inline const QString CROSS_EQUIPE_NONE = QStringLiteral("NONE");
inline const QString CROSS_EQUIPE_FORMEE = QStringLiteral("FORMEE");
inline const QString CROSS_EQUIPE_AUTO = QStringLiteral("AUTO");
inline const QString CROSS_EQUIPE_FORMEE_ET_AUTO = QStringLiteral("FORMEE_ET_AUTO");

// A member: its finisher, kept by the finishers the teams were built from.
class TFinisherEquipeParticipant {
public:
    const TFinisher *finisher = nullptr;
    int etat = 0;   // the member's state
    int points = 0; // the place when counted, 0 beyond the counted number
    int rang = 0;   // the place
    const rInscription &inscription() const;
};

class TFinisherEquipe {
public:
    int identifiant = 0;
    int tessor_identifiant = -9999; // -9999: an automatic team
    QString nom;
    int rang = 0; // within the competition; 0: not ranked
    int points = 0;
    int points_dernier_membre = 0; // place of the last member counted
    struct {
        QString numec;
        QString nom;
    } etablissement;          // of the runner who made the team
    rAssociation association; // of the runner who made the team
    struct {
        int id = 0;
        QString libelle;
    } competition;
    struct {
        std::vector<std::unique_ptr<TFinisherEquipeParticipant>> calcul;
        std::vector<std::unique_ptr<TFinisherEquipeParticipant>> hors_calcul;
    } participants;

    bool automatique() const { return tessor_identifiant == -9999; }
    int membres() const { return int(participants.calcul.size() + participants.hors_calcul.size()); }
};

class TFinishersEquipes {
public:
    std::vector<std::unique_ptr<TFinisherEquipe>> equipes;       // ranked, by competition, best first
    std::vector<std::unique_ptr<TFinisherEquipe>> non_partantes; // formed teams not ranked

    // Builds the teams of the finishers' individual races; the teams point
    // into the finishers, which outlive them. A team size or a
    // counted number below 1 reads as its default (5, 4). Marks the members
    // (is_membre_equipe_finale) and gives the automatic team to their entry copy.
    void initWith(TFinishers &finishers, const QString &sTypeEquipe, int nNbParEquipe, int nNbPourCalcul);
};
