#pragma once
// A plain or Criterium swimming championship's pool and heat settings
// without their window, and the rounds of one competition.

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

struct rNatationConfiguration {
    int longueur_bassin = 50;
    int nb_couloirs = 5;
    int nb_qualifies = 5;
    int tri_couloirs = 0; // position in the list: random, balanced, alphabetical; -1 none
};

// Promotionnel and Elite: the pool, the teams and the jury bonus.
struct rNatationPromotionnelConfiguration {
    int longueur_bassin = 50; // 25 or 50
    int nb_min_equipe = 4;
    int nb_max_equipe = 8;
    QString type_equipe; // "NONE", "FORMEE_ET_AUTO", "FORMEE" or "AUTO"
    int bonus_jury = 50;
};

struct recEpreuvesParametresCompetitionValues;
class TEpreuvesParametres;

class TRgNatationConfiguration {
public:
    TRgNatationConfiguration() = delete;

    // The current championship's settings; a stored text that is not a
    // number reads as the default, an unknown lane sort as no choice.
    static rNatationConfiguration load();
    // Everything at once with the extra keys (the sponsors), all or none; the
    // qualifiers only when asked, the lane sort only when one is chosen.
    static bool save(const rNatationConfiguration &c, bool bQualifies, const QList<QPair<QString, QString>> &extra);
    // The stored value of a lane sort's list position and back (-1: unknown).
    static int triCouloirsIndex(const QString &sValue);
    static QString triCouloirsValue(int nIndex);
    // 0 -> 1 -> 2 -> 0.
    static int nombreToursSuivant(int nNombreTours) { return (nNombreTours + 1) % 3; }
    // Written at once; refused with its message once a final holds results.
    static bool setNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nNombreTours);
    // Some competition of the current championship has finals results.
    static bool existeResultatsFinalePourChampionnat();

    // A pool other than 25 reads 50; an unknown team mode reads "AUTO".
    static rNatationPromotionnelConfiguration loadPromotionnel();
    static bool savePromotionnel(const rNatationPromotionnelConfiguration &c,
                                 const QList<QPair<QString, QString>> &extra);
    // The event's parameters changed by the modifier and all written; put
    // back, with the reason shown, when they are not stored.
    static bool saveEpreuve(TEpreuvesParametres &parametres, int nCompetitionId, int nEpreuveId,
                            const std::function<void(recEpreuvesParametresCompetitionValues &)> &modifier);
    // The settings of an event as its list shows them, one line each.
    static QString parametresTexte(int nNombreTours, const recEpreuvesParametresCompetitionValues &v);
};
