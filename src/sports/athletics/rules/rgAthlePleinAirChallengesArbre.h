#pragma once
// The automatic challenge teams of one association and one event family:
// pass after pass, the best available performances form a team under the
// per-group or per-event limits, and a student taken by one team is not
// available to the next. Every choice is traced in French.

#include "sports/athletics/rules/rgAthleIndoorResultatParticipant.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class TInscription;

class TRgAthlePleinAirResultatParticipant : public TRgAthleIndoorResultatParticipant {};

class TRgAthlePleinAirResultatsChallengesArbreBranche {
public:
    std::vector<TRgAthlePleinAirResultatParticipant *> membres_equipe;  // in admission order
    std::vector<TRgAthlePleinAirResultatParticipant *> membres_calculs; // its first five
};

class TRgAthlePleinAirResultatsChallengesModeArbre {
public:
    static constexpr int nb_participants_minimum = 5;
    static constexpr int nb_participants_pour_effectuer_calcul_complexe = 10;
    static constexpr int nb_participants_max_par_groupe = 4;

    bool bModeEquipeAuto = true;
    // Vitesse, Haies, Distance, jumps, throws
    std::vector<std::unique_ptr<TRgAthlePleinAirResultatParticipant>> groupe_I, groupe_II, groupe_III, groupe_IV,
        groupe_V;
    struct {
        std::vector<std::unique_ptr<TRgAthlePleinAirResultatsChallengesArbreBranche>> classees, non_classees;
    } branches;

    void calculate_ChallengeCourse(const std::vector<TInscription *> &iParticipantsChallenge,
                                   int nNbParticipantsMaxParEquipe, int nNbParticipantsParEquipePourCalcul,
                                   QStringList *feedbacks);
    void calculate_ChallengeSaut(const std::vector<TInscription *> &iParticipantsChallenge,
                                 int nNbParticipantsMaxParEquipe, int nNbParticipantsParEquipePourCalcul,
                                 QStringList *feedbacks);
    void calculate_ChallengeLancer(const std::vector<TInscription *> &iParticipantsChallenge,
                                   int nNbParticipantsMaxParEquipe, int nNbParticipantsParEquipePourCalcul,
                                   QStringList *feedbacks);

    static bool canAddParticipant(const QSet<QString> &numecs, const QString &sNumec)
    {
        return !numecs.contains(sNumec);
    }
    void copyInscriptionToGroupeParticipants(const std::vector<TInscription *> &iParticipantsChallenge);

private:
    enum eFamille { f_Courses, f_Sauts, f_Lancers };
    class TCandidats;
    void calculate(eFamille famille, const std::vector<TInscription *> &pool, int nMax, QStringList *feedbacks);
    // Whether a team was tried: false once too few candidates remain or a pass admits nobody.
    bool passe(TCandidats &etat, int nMax, QSet<QString> &used, QStringList *feedbacks);
    void retireEleve(TCandidats &etat, const QString &sNumec, QStringList *feedbacks);
};
