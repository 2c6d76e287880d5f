#pragma once
// What the Elite and Promotionnel entry windows show and keep of a swim:
// the points of each attempt from the kind's tables, the time cell with its
// points (an incorrect relay's time wrapped, worth one point), and the
// swimmer's or relay's description with its team.

#include "rules/rgBaseCotations.h"

#include <QString>
#include <QStringList>

struct rFeuilleNage;
class TInscription;
class TInscriptions;

class TRgNatationElitePromoSaisie {
public:
    explicit TRgNatationElitePromoSaisie(bool bElite) : FElite(bElite) {}

    bool isElite() const { return FElite; }
    // The points a state leaves: the table's without state, 1 after an abandon or a disqualification, else 0.
    int getPointsWithEtat(int nEtat, int nPoints) const;
    // The table's points of a time of the row's competition and event ("Promo." for "Promotionnel" in the
    // category); a label the kind does not hold gives no points.
    recCotationPoint getPointsCotation(const rFeuilleNage &row, const QString &sGenre, const QString &sCategory,
                                       int nPerf) const;
    // The points of both attempts of the row from its times.
    void calculateCotations(rFeuilleNage &row, const QString &sRelaisComposition) const;
    // When a row is filled: a relay's points from its composition, a swimmer's from the entry's round.
    void fillCotations(rFeuilleNage &row, const TInscription &e, const TInscriptions &inscriptions) const;

    // The time cell of an attempt; with bSecondEssai the state's text and reason under its points.
    QString performanceText(int nPerf, int nPoints, const QString &sCategorie, int nEtat, int nMotif, bool bSecondEssai,
                            bool bRelaisIncorrect, bool bDebug) const;
    // The first column: the description, then the relay's team and composition, or the swimmer's NUMEC,
    // team and categories.
    static QString descriptionText(const rFeuilleNage &row);
    // The headers of the heat/lane and time columns of both attempts.
    static QStringList enTetesEssais(bool bSecondEssai);

private:
    bool FElite;
};
