#pragma once
// The outdoor results of a championship computed from its entries: the
// individual and relay rankings of every competition, event and round (and,
// with the teams, the team results and challenges). Nothing is written: the
// callers read the rankings and the feedback lines.

#include "model/uInscriptionRecord.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"
#include "sports/athletics/rules/rgAthleTourManager.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TRgAthlePleinAirEquipe;
class TPresse;

// The save prefix of the calculation's feedback viewer.
inline const QString ATHLE_PLEIN_AIR_FEEDBACK_PREFIX = QStringLiteral("athle_plein_air");

class TRgAthlePleinAirResultatsFeedback {
public:
    QStringList slCurrent; // lines of the team being computed
    QStringList slSuccess;
    QStringList slError;
    QStringList slWarning;

    bool haveLogs() const { return !slSuccess.isEmpty() || !slError.isEmpty(); }
};

class TRgAthlePleinAirResultats {
public:
    bool calculate_equipe = false;
    TRgAthlePleinAirResultatIndividuel individuels;
    std::unique_ptr<TTourManager_AthlePleinAir> tour_manager;
    QString filter_association; // the association's numec, empty for all
    TRgAthlePleinAirResultatEquipes equipes;
    std::unique_ptr<TRgAthlePleinAirEquipe> recherche_equipes; // the team search of the calculation
    bool trace_equipes = true;                                 // the team search writes its trace file
    struct {
        TAthlePleinAirChallenges courses, sauts, lancers, relais;
    } challenges; // CJ only

    TRgAthlePleinAirResultats();
    // The entries get back the sub-championships the team step gave them: they must outlive this object.
    ~TRgAthlePleinAirResultats();
    TRgAthlePleinAirResultats(const TRgAthlePleinAirResultats &) = delete;
    TRgAthlePleinAirResultats &operator=(const TRgAthlePleinAirResultats &) = delete;

    // Every association, teams included.
    void calculateResultats(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);
    // The rankings, then the teams when asked. An entry whose labels do not
    // classify is left out: its reason is one error line of the feedback.
    void calculateResultatsForAssociation(TInscriptions &inscriptions, const QString &sAssociationNumec,
                                          TRgAthlePleinAirResultatsFeedback *feedback, bool bCalculEquipe);
    void calculateResultats_Individuels(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);

    // The formed and automatic teams, ranked per sub-championship.
    void calculateResultats_Equipes(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);
    // The team's members are no longer sent as individual results, nor candidates of another team.
    void checkParticipantsIndividuel(TRgAthlePleinAirResultatEquipe &equipe);
    void diseableMembersForOtherTeam(TRgAthlePleinAirResultatEquipe &equipe);
    // The four kinds of challenges, formed then automatic as the team mode says.
    void calculateResultats_Challenges(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);
    // The press rows of a calculation made: leading individuals, relays, teams, challenges and the trophy.
    void preparePrintPresse(TPresse &presse) const;

private:
    std::vector<std::pair<TInscription *, decltype(rInscription::sous_championnat)>> FSousChampionnatsModifies;
    bool completeEquipe(TRgAthlePleinAirEquipe &recherche, std::unique_ptr<TRgAthlePleinAirResultatEquipe> equipe,
                        const TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback, int nEquipe,
                        int nEquipes);
    void forEachMembre(const TRgAthlePleinAirResultatEquipe &equipe,
                       const std::function<void(const TAthlePleinAirParticipant &)> &fn) const;
    void addInscription(const TAthlePleinAirCalculContexte &contexte, const TInscription &inscription);
};
