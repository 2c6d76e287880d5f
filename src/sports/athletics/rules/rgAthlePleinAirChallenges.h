#pragma once
// The challenges of a CJ outdoor championship: per association or formed
// team, the best runs, jumps, throws and the medley relays, scored, keyed and
// placed against every challenge of their kind.

#include "sports/athletics/rules/rgAthlePleinAir.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

class TInscription;
class TInscriptions;
class TRgAthlePleinAirResultatsFeedback;

enum enumAthlePleinAirChallenge { apac_Sauts = 0, apac_Lancers = 1, apac_Courses = 2, apac_Relai_medley = 3 };

QString athlePleinAirChallengeTypeToStr(int eTypeChallenge);
// Only a CJ outdoor championship has challenges.
bool AthlePleinAirHaveChallenges();
// The group of a label compared as a token ("vitesse", "Haies " count); false when none.
bool athlePleinAirChallengeGroupe(const QString &sGroupe, enumAthlePleinAirGroupe &groupe);
// The team mode of the current championship; an unknown one is "NONE", with its error line.
QString athlePleinAirTypeEquipe(TRgAthlePleinAirResultatsFeedback *feedback);

class TRgAthlePleinAirChallenge {
public:
    using TEntrees = std::vector<std::pair<QString, TInscription *>>; // sorted by key

    struct {
        struct {
            int id = 0;
            int tessor_id = 0;
            int bonus = 0;
            QString nom;
            bool auto_ = false;
            int auto_index = 0;
        } equipe;
        struct {
            QString numec, sigle, nom, ville;
        } association;
        struct {
            QString numec;
        } etablissement;
        enumAthlePleinAirChallenge type_challenge = apac_Courses;
    } data;
    QString identifiant;      // what orders the list: the rank's key, then the name
    QString identifiant_rang; // what ranks: the points, then the counted members' points, weakest first
    int points = 0;
    int place = 0;
    bool relais_correct = true; // a medley relay's verdict, taken when the challenge is made
    TEntrees participants;      // by TInscription::getSortIdentifiant
    TEntrees membres;           // by member key, best first; empty when unranked

    bool isMembre(const TInscription &itm) const;
    bool isNonClasse() const { return membres.empty(); }
    // The counted members' points, weakest first: what splits equal points.
    QVector<int> pointsDepartage() const;
};

// The challenges of one kind, in the order appended, each under its key.
using TAthlePleinAirChallenges = std::vector<std::pair<QString, std::unique_ptr<TRgAthlePleinAirChallenge>>>;

// The member key: points first (best first), association, event, surname, numec.
QString athlePleinAirChallengeIdentifiantParticipant(const TInscription &inscription);

void calculateAthlePleinAirResultatsChallenge(TInscriptions &iInscriptions, QSet<QString> &slNumecsUsed,
                                              TAthlePleinAirChallenges &pChallenges,
                                              enumAthlePleinAirChallenge eAthlePleinAirChallenge,
                                              const QString &sTypeEquipe, const QString &sFilterAssociation,
                                              bool bEquipeAuto, int &nEquipeAutoIndex, int nNbParticipantsMaxParEquipe,
                                              int nNbParticipantsParEquipePourCalcul,
                                              TRgAthlePleinAirResultatsFeedback *feedbacks);

// The jury bonus of the challenge's team (0 for an automatic team or without a validated jury).
int athlePleinAirChallengeBonus(const TRgAthlePleinAirChallenge &challenge);

// The places of every challenge of the list: equal points and members' points share a place (a name decides
// nothing), the next is skipped.
void athlePleinAirChallengesPlaces(TAthlePleinAirChallenges &pChallenges);
