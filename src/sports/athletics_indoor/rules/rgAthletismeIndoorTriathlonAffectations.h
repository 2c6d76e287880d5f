#pragma once
// Heats and lanes or orders of passage of the indoor triathlon: the indoor
// calculator with the triathlon's round manager, its single-round codes, its
// seeding value, hurdles heats per speciality and its own lane orders.

#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"

class TRgAthletismeIndoorTriathlonAffectations : public TRgAthletismeIndoorAffectations {
public:
    explicit TRgAthletismeIndoorTriathlonAffectations(bool bChargeParams);

    void createTourManager() override;
    bool getIdentifiant_Specialite(const TInscription &iInscription) override;
    int getIdentifiantSerieValeurReference(const TInscription &iInscription) override;
    enumTypePerformance getTypePerformance(const QString &sGroupe) override;
    void setSerie(TInscription &iInscription, int nTour, int nValue) override;
    void setCouloir(TInscription &iInscription, int nTour, int nValue) override;
    void setOrdrePassage(TInscription &iInscription, int nTour, int nValue) override;
    bool isEpreuveSerpentin(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour) override;
    void initialise_series_et_couloirs(TRgAthletismePleinAirAffectationsCompetition &iCompet, int nTour) override;
    void initialise_series_et_couloirs_serpentin_fill_couloirs(const QString &sEpreuve,
                                                               TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                               int nTour, int nb_couloirs, int premier_couloir,
                                                               int nb_couloirs_utilisables,
                                                               QVector<int> &slCouloirs) override;
    void initialise_series_et_couloirs_lineaire_fill_couloirs(const QString &sEpreuve,
                                                              TRgAthletismePleinAirAffectationsCompetition &iCompet,
                                                              int nTour, int nb_couloirs, int premier_couloir,
                                                              int nb_couloirs_utilisables,
                                                              QVector<int> &slCouloirs) override;
    enumModePlacement getModePlacement(TRgAthletismePleinAirAffectationsCompetition &iCompet) override;

    // The triathlon's order for 4, 6, 8 or 10 lanes; empty for any other count.
    static QString ordreCouloirs(int nb_couloirs);
};
