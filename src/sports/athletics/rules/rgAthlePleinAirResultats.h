#pragma once
// The outdoor results of a championship computed from its entries: the
// individual and relay rankings of every competition, event and round (and,
// with the teams, the team results and challenges). Nothing is written: the
// callers read the rankings and the feedback lines.

#include "rules/rgTourManager.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"

#include <QStringList>

#include <memory>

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

    // Every association, teams included.
    void calculateResultats(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);
    // The rankings, then the teams when asked. An entry whose labels do not
    // classify is left out: its reason is one error line of the feedback.
    void calculateResultatsForAssociation(TInscriptions &inscriptions, const QString &sAssociationNumec,
                                          TRgAthlePleinAirResultatsFeedback *feedback, bool bCalculEquipe);
    void calculateResultats_Individuels(TInscriptions &inscriptions, TRgAthlePleinAirResultatsFeedback *feedback);

private:
    void addInscription(const TAthlePleinAirCalculContexte &contexte, const TInscription &inscription);
};
