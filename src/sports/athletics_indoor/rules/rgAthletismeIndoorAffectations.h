#pragma once
// Heats and lanes (runs) or groups and orders of passage (jumps, throws) of
// an indoor athletics round: the outdoor calculator with the indoor round
// manager, result codes, lane counts and lane orders of the 50 m, 60 m and 200 m.

#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"

class TRgAthletismeIndoorAffectations : public TRgAthletismePleinAirAffectations {
public:
    explicit TRgAthletismeIndoorAffectations(bool bChargeParams);

    static bool is_1000M_Ex(const QString &sEpreuve);
    static bool is_200M_Ex(const QString &sEpreuve);
    static bool is_50M_or_60M_Ex(const QString &sEpreuve);
    static bool is_1000M(const TRgAthletismePleinAirAffectationsCompetition &iCompet);
    static bool is_200M(const TRgAthletismePleinAirAffectationsCompetition &iCompet);
    static bool is_50M_or_60M(const TRgAthletismePleinAirAffectationsCompetition &iCompet);
    // The 50 m, 60 m (hurdles included) and 200 m, whatever the round.
    static bool isEpreuveSerpentinEx(const QString &sEpreuve, int nTour);

    void createTourManager() override;
    enumTypePerformance getTypePerformance(const QString &sGroupe) override;
    void setSerie(TInscription &iInscription, int nTour, int nValue) override;
    void setCouloir(TInscription &iInscription, int nTour, int nValue) override;
    // An order of passage is kept as the lane.
    void setOrdrePassage(TInscription &iInscription, int nTour, int nValue) override;
    bool isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour) override;
    recCouloirs initialise_series_et_couloirs_nb_couloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                          int nTour, int nb_series, int nb_couloirs,
                                                          int premier_couloir, int nb_couloirs_utilisables,
                                                          int nb_participants) override;
    // Callable without a competition (the configuration window's preview).
    void initialise_series_et_couloirs_serpentin_fill_couloirs(const QString &sEpreuve,
                                                               TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                               int nTour, int nb_couloirs, int premier_couloir,
                                                               int nb_couloirs_utilisables,
                                                               QVector<int> &slCouloirs) override;
    enumModePlacement getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet) override;
    int initialiseWithAction_Mode(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour, int nMode) override;

protected:
    // Filters sOrdre to the usable lanes into slCouloirs and traces both orders.
    void fillCouloirsOrdre(const QString &sOrdre, int nb_couloirs, int premier_couloir, int nb_couloirs_utilisables,
                           QVector<int> &slCouloirs, bool bTrace = true);
};

// The indoor result codes of a round's heat and lane (the order of passage shares the lane's).
int athleIndoorAffectationsCodeSerie(int nTour);
int athleIndoorAffectationsCodeCouloir(int nTour);
