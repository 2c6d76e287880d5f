// The seeding values of a participant and of a team.
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"

#include <QSet>

#include <map>

namespace {

// By reference performance 1 to 12; any other performance is worth 0.
int valeurParPerformance(const int (&table)[12], int nPerformance)
{
    // The range test comes before the index, so a performance of 0, a negative one or 13 never
    // reads outside the table. Performance 3 reads table[2]: 550 in table tennis, 10 in the
    // badminton promo table.
    return nPerformance >= 1 && nPerformance <= 12 ? table[nPerformance - 1] : 0;
}

constexpr int kTennisDeTableValeurs[12] = {700, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100};
constexpr int kBadmintonPromoValeurs[12] = {13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr int kTennisDeTableCoefficientDefaut = 500;

// A level of digits only that reads as a whole number; otherwise the default.
int tennisDeTableCoefficient(const QString &sNiveau)
{
    // The characters are checked one by one because toInt alone would also take a sign or
    // surrounding spaces: "-5" and "N1" both end at 500 here, while "1250" gives 1250.
    if (sNiveau.isEmpty())
        return kTennisDeTableCoefficientDefaut;
    for (QChar c : sNiveau)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kTennisDeTableCoefficientDefaut;
    bool ok = false;
    // Digits alone can still overflow an int: "99999999999" leaves ok false and falls back to 500.
    const int n = sNiveau.toInt(&ok);
    return ok ? n : kTennisDeTableCoefficientDefaut;
}

// Each step down the list costs 2 points: N1 is 24, R4 (index 3) is 18 and P12 is 2. The
// comparison is exact, so the caller passes the level in upper case; an unknown level is worth 0.
int badmintonEliteCoefficient(const QString &sNiveau)
{
    static const char *const niveaux[] = {"N1", "N2", "N3", "R4", "R5", "R6", "D7", "D8", "D9", "P10", "P11", "P12"};
    for (int i = 0; i < 12; ++i)
        if (sNiveau == QLatin1String(niveaux[i]))
            return 24 - 2 * i;
    return 0;
}

QString n(int value)
{
    return QString::number(value);
}

} // namespace

// The current championship picks one of three scales, and the branch fills only the fields its
// scale uses. The total is then formed in one place for all of them.
void TInscriptionsExpertRaquettes::getClassementTeteDeSerie(const QString &sNiveau, int nPerformance,
                                                            recTeteDeSerie &result, QStringList *slFeedbacks)
{
    addFeedback(slFeedbacks, QStringLiteral("getClassementTeteDeSerie : calcul"));
    const QString niveau = sNiveau.toUpper();
    const TChampionnat &c = igCurrentChampionnat;
    // The reset must come before the branches: the elite scale sets no valeur and the promo scale
    // no coefficient, and the total below reads both.
    result = {};
    // Any championship that is not badminton takes the table tennis scale.
    if (!isChampionnatRaquetteBadminton(c)) {
        result.valeur = valeurParPerformance(kTennisDeTableValeurs, nPerformance);
        result.coefficient = tennisDeTableCoefficient(niveau);
        addFeedback(slFeedbacks, QStringLiteral("TennisDeTable : performance = ") + n(nPerformance) +
                                     QStringLiteral(", niveau      = ") + niveau + QStringLiteral(", value       = ") +
                                     n(result.valeur) + QStringLiteral(", coef        = ") + n(result.coefficient));
    } else if (isBadmintonElite(c)) {
        // Performance plays no part in the elite scale; the level alone decides.
        result.coefficient = badmintonEliteCoefficient(niveau);
        addFeedback(slFeedbacks, QStringLiteral("Badminton_ELITE : niveau      = ") + niveau +
                                     QStringLiteral(", value       = ") + n(result.coefficient) +
                                     QStringLiteral(", coef        = ") + n(result.coefficient));
    } else {
        // In the promo scale the level appears only in the feedback: performance 2 gives 11,
        // whatever the level.
        result.valeur = valeurParPerformance(kBadmintonPromoValeurs, nPerformance);
        addFeedback(slFeedbacks, QStringLiteral("Badminton_PROMO : performance = ") + n(nPerformance) +
                                     QStringLiteral(", niveau      = ") + niveau + QStringLiteral(", value       = ") +
                                     n(result.coefficient) + QStringLiteral(", coef        = ") +
                                     n(result.coefficient));
    }
    // Level "1250" with performance 3 gives 1250 + 550 = 1800 for an individual, but 1250 in a
    // table tennis team, where getClassementEquipeTeteDeSerie brings the performance value in once
    // for the whole team.
    result.total = isTennisDeTableEquipe(c) ? result.coefficient : result.coefficient + result.valeur;
    addFeedback(slFeedbacks, QStringLiteral("getClassementTeteDeSerie : total = ") + n(result.total));
}

// Works in two passes over the whole entry list, not over one day: the first sorts the team's
// distinct students by their own total, the second sums them in that order.
void TInscriptionsExpertRaquettes::getClassementEquipeTeteDeSerie(int nEquipeId, QStringList *slFeedbacks,
                                                                  recTeteDeSerie &result) const
{
    const bool tennisDeTableEquipe = isTennisDeTableEquipe(igCurrentChampionnat);
    addFeedback(slFeedbacks, QStringLiteral("getClassementEquipeTeteDeSerie"));
    addFeedback(slFeedbacks, QStringLiteral(" - Récupération des membres de l'équipe : "));
    const auto detail = [](const rInscription &d, const recTeteDeSerie &ts) {
        return QStringLiteral("niveau : ") + d.common.niveau + QStringLiteral(", performance : ") +
               n(raquettesOf(d).performance) + QStringLiteral(", tête de série (total) : ") + n(ts.total);
    };
    // best total first; a student entered in several events counts once
    std::map<QString, const rInscription *> membres;
    QSet<QString> vus;
    int filles = 0;
    int garcons = 0;
    int performanceEquipe = 0;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &d = inscriptions->item(i)->data;
        if (d.equipe.id != nEquipeId || vus.contains(d.eleve.numec_eleve))
            continue;
        // The first entry met for a student is the one that counts, with its level and
        // performance; later ones are skipped.
        vus.insert(d.eleve.numec_eleve);
        recTeteDeSerie ts;
        getClassementTeteDeSerie(d.common.niveau, raquettesOf(d).performance, ts, nullptr);
        // Subtracting from 999999 turns the map's ascending order into best first: a total of 1250
        // gives 998749, ahead of 999299 for 700. The student number after it keeps two members
        // with equal totals from sharing a key, where emplace would drop the second.
        const QString key = leadPrefixeIntChar(999999 - ts.total, 6) + leadPrefixeChar(d.eleve.numec_eleve, 20, u'0');
        addFeedback(slFeedbacks, QStringLiteral("   ") + key + QStringLiteral(" : ") + d.eleve.nom + QLatin1Char(' ') +
                                     d.eleve.prenom);
        addFeedback(slFeedbacks, QStringLiteral("                          ") + detail(d, ts));
        addFeedback(slFeedbacks, QStringLiteral("              "));
        membres.emplace(key, &d);
        if (isFeminin(d.eleve.genre.libelle_court))
            ++filles;
        else if (isMasculin(d.eleve.genre.libelle_court))
            ++garcons;
        if (tennisDeTableEquipe)
            performanceEquipe = ts.valeur;
    }
    int somme = 0;
    if (tennisDeTableEquipe) {
        addFeedback(slFeedbacks, QStringLiteral(" - Performance equipe : ") + n(performanceEquipe));
        // The performance value enters the sum once, before any member, and is divided with the
        // rest.
        somme = performanceEquipe;
    }
    addFeedback(slFeedbacks, QStringLiteral(" - Contenu de l'équipe : %1F%2G").arg(filles).arg(garcons));
    // A table tennis team counts at most its three best members, other teams all of theirs. With
    // two members the divisor is 2, not 3.
    int nb = int(membres.size());
    if (tennisDeTableEquipe && nb >= 3)
        nb = 3;
    addFeedback(slFeedbacks,
                QStringLiteral(" - On se base pour le calcul sur les ") + n(nb) + QStringLiteral(" meilleurs"));
    addFeedback(slFeedbacks, QStringLiteral(" - Calcul du total depuis la liste triée : "));
    int sommeTous = 0;
    int rang = 0;
    for (const auto &[key, d] : membres) {
        recTeteDeSerie ts;
        // The map holds entries only, so each total is computed again; it depends on the same
        // level and performance and matches the one in the key.
        getClassementTeteDeSerie(d->common.niveau, raquettesOf(*d).performance, ts, nullptr);
        addFeedback(slFeedbacks, QStringLiteral("    membre : ") + d->eleve.nom + QLatin1Char(' ') + d->eleve.prenom);
        addFeedback(slFeedbacks, QStringLiteral("           ") + detail(*d, ts));
        if (rang < nb) {
            addFeedback(slFeedbacks,
                        QStringLiteral("              -> membre pris en compte dans le calcul de la moyenne "));
            somme += ts.total;
        }
        sommeTous += ts.total;
        ++rang;
    }
    // For a team the fields take another meaning: coefficient is the sum over all members, counted
    // or not, and valeur their number. Table tennis example: performance value 550, members 1250,
    // 1000, 800 and 500 give coefficient 3550, valeur 4 and total (550 + 3050) / 3 = 1200. The
    // division is on integers and drops the remainder.
    result.coefficient = sommeTous;
    result.valeur = int(membres.size());
    // a team without member entries has no average
    result.total = nb > 0 ? somme / nb : 0;
    addFeedback(slFeedbacks, QStringLiteral(" - Valeurs obtenues "));
    addFeedback(slFeedbacks, QStringLiteral("      coefficient : ") + n(result.coefficient));
    addFeedback(slFeedbacks, QStringLiteral("      valeur      : ") + n(result.valeur));
    addFeedback(slFeedbacks, QStringLiteral("      total       : ") + n(result.total) + QStringLiteral(" = ") +
                                 n(somme) + QLatin1Char('/') + n(nb));
}
