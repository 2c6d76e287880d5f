/*
 * Turns the times and states of a swim row into points and into the text of the entry window,
 * using one of two point tables picked by FElite at construction. fillCotations completes a row
 * from its entry and, for a relay, goes through calculateCotations, which asks getPointsCotation
 * for each of the two attempts and stores the answers in the row. The text methods only read:
 * descriptionText shows the team, number and categories that fillCotations writes, so a row has to
 * be filled before it is described.
 */
#include "sports/swimming/rules/rgNatationElitePromoSaisie.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDisplayValueTools.h"
#include "core/uGetTextTools.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uFeuilleNage.h"

int TRgNatationElitePromoSaisie::getPointsWithEtat(int nEtat, int nPoints) const
{
    return FElite ? natationElite_getPoints(nEtat, nPoints) : natationPromotionnel_getPoints(nEtat, nPoints);
}

recCotationPoint TRgNatationElitePromoSaisie::getPointsCotation(const rFeuilleNage &row, const QString &sGenre,
                                                                const QString &sCategory, int nPerf) const
{
    // References into the row, not copies: they hold as long as the row does, which covers this
    // call.
    const QString &competition = row.inscription.competition.lib;
    const QString &epreuve = row.inscription.epreuve.lib;
    try {
        if (FElite)
            return getNatationEliteCotations(competition, epreuve, row.isRelais(), sCategory, sGenre, nPerf, QString());
        // Held in a local so that its label can be shortened before it is returned; the Elite
        // label above goes out as the table gives it.
        recCotationPoint p =
            getNatationPromotionnelCotations(competition, epreuve, row.isRelais(), sCategory, sGenre, nPerf, QString());
        p.category.replace(QStringLiteral("Promotionnel"), QStringLiteral("Promo."));
        return p;
    } catch (const ENatationCotation &e) {
        // an event outside the kind's tables: shown without points
        logIgnoredError(QStringLiteral("TRgNatationElitePromoSaisie::getPointsCotation"), QStringLiteral("0 pts"), e);
        // Only ENatationCotation ends here; another exception type goes on to the caller.
        // calculateCotations writes this blank result into the row, so points from an earlier time
        // do not linger.
        return {};
    }
}

void TRgNatationElitePromoSaisie::calculateCotations(rFeuilleNage &row, const QString &sRelaisComposition) const
{
    // A relay has no single gender or category: its composition takes the place of the gender and
    // the category is left empty.
    const QString genre = row.isRelais() ? sRelaisComposition : row.genre.libelle_court;
    const QString categorie = row.isRelais() ? QString() : row.categorie.libelle_court;
    const recCotationPoint p1 = getPointsCotation(row, genre, categorie, row.tour.performance);
    row.tour.cotation.points = p1.points;
    row.tour.cotation.categorie = p1.category;
    // The second attempt is looked up with the same labels, whether or not it has a time.
    const recCotationPoint p2 = getPointsCotation(row, genre, categorie, row.tour.second_essai.performance);
    row.tour.second_essai.cotation.points = p2.points;
    row.tour.second_essai.cotation.categorie = p2.category;
}

void TRgNatationElitePromoSaisie::fillCotations(rFeuilleNage &row, const TInscription &e,
                                                const TInscriptions &inscriptions) const
{
    const rInscription &d = e.data;
    // The test is on the entry, while calculateCotations asks row.isRelais(): the row must already
    // carry the relay's competition, event and times.
    if (d.competition.is_relais) {
        calculateCotations(row, inscriptions.getRelaisFormatedCategory(d.relais.id, d.competition.id, d.epreuve.id));
    } else {
        // A local copy, so that whatever the call does with it cannot reach the const entry.
        rEleveCategories categories = d.eleve.categories;
        row.eleve.categories = getEleveCategorieLibelle(d.eleve.numec_eleve, categories, true);
        row.eleve.numec = d.eleve.numec_eleve;
    }
    row.inscription.equipe.id = d.equipe.id;
    row.inscription.equipe.nom = d.equipe.nom;
}

QString TRgNatationElitePromoSaisie::performanceText(int nPerf, int nPoints, const QString &sCategorie, int nEtat,
                                                     int nMotif, bool bSecondEssai, bool bRelaisIncorrect,
                                                     bool bDebug) const
{
    // A state outranks the time: nPerf is not looked at, and the cell shows the points the state
    // leaves.
    if (nEtat != 0) {
        QString s = QString::number(getPointsWithEtat(nEtat, nPoints)) + QStringLiteral(" pts");
        if (bSecondEssai) {
            s += QStringLiteral("\r\n") + getNatationEtat(nEtat, false);
            if (nMotif > 0)
                s += QStringLiteral(" - ") + getNatationEtatMotif(nMotif, true);
        }
        return s;
    }
    if (nPerf <= 0)
        return QStringLiteral("Aucune\r\nperformance");
    QString s = convertIntegerToDisplayChrono(nPerf, emc_Screen);
    // Must come before the points are written. A relay worth 12 points shows its wrapped time and
    // "1 pts"; nPoints is a by-value parameter, so the caller's figure stays at 12.
    if (bRelaisIncorrect) {
        s = getTextTools_formatRelaisIncorrect(s);
        nPoints = 1;
    }
    s += QStringLiteral("\r\n");
    // The category is a debug aid, put on its own line between the time and the points, and left
    // out at zero points.
    if (nPoints > 0 && bDebug && !sCategorie.isEmpty())
        s += QLatin1Char('[') + sCategorie + QStringLiteral("]\r\n");
    return s + QString::number(nPoints) + QStringLiteral(" pts");
}

QString TRgNatationElitePromoSaisie::descriptionText(const rFeuilleNage &row)
{
    QString s = row.description;
    const auto &equipe = row.inscription.equipe;
    if (row.isRelais()) {
        if (equipe.id > 0)
            s += QStringLiteral(", équipe : ") + equipe.nom;
        const auto &m = row.inscription.relais.informations.membres;
        // The arg calls bind to this literal before the +, so a "%1" inside a team name is left
        // alone. With 2 girls and 3 boys the line reads "Nbre de membres : 5, composition : 2F3G".
        return s + QStringLiteral("\r\nNbre de membres : %1, composition : %2F%3G")
                       .arg(m.filles + m.garcons)
                       .arg(m.filles)
                       .arg(m.garcons);
    }
    s += QStringLiteral("\r\n") + row.eleve.numec;
    if (equipe.id > 0)
        s += QStringLiteral(", équipe : ") + equipe.nom;
    return s + QStringLiteral(", catégories : ") + row.eleve.categories;
}

QStringList TRgNatationElitePromoSaisie::enTetesEssais(bool bSecondEssai)
{
    if (bSecondEssai)
        return {QStringLiteral("Série/Couloir P1"), QStringLiteral("Performance P1"),
                QStringLiteral("Série/Couloir P2"), QStringLiteral("Performance P2")};
    // Four items in both cases, so that columns can be addressed by position; the last two are
    // blank without a second attempt.
    return {QStringLiteral("Série/Couloir"), QStringLiteral("Performance"), QString(), QString()};
}
