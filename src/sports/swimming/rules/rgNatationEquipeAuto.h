#pragma once
// Automatic Elite and Promotionnel swimming teams: the candidate entries are
// gathered per sports association; for each association and age group
// ("BM": benjamins and minimes, "CJ": cadets and juniors) a team is composed
// from each pair of a medley and a freestyle relay, then submitted to the
// team check. Every step is explained in French lines. Nothing is written.

#include "core/uSortedStringList.h"
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TInscription;

class TNatationEquipeAuto_Association_Relais {
public:
    qint32 id = 0;
    QString nom;
    qint32 points = 0; // of the first member entry met
    // key: the member's sort identifier; in the order met (entries not owned)
    std::vector<std::pair<QString, TInscription *>> membres;

    // "surname first name" of each member, joined by ", ".
    QString getMembresStr() const;
};

using TNatationEquipeAutoRelaisList =
    std::vector<std::pair<QString, std::unique_ptr<TNatationEquipeAuto_Association_Relais>>>;
using TNatationEquipeAutoPool = TSortedStringList<TInscription *>;

class TNatationEquipeAuto_Association {
public:
    QString sigle;
    TNatationEquipeAutoPool eleves{TDuplicates::Ignore};            // every candidate, entry key
    TNatationEquipeAutoPool eleves_for_calcul{TDuplicates::Ignore}; // the pool of the age group
    QStringList eleves_m2_dans_equipes;                             // numecs of second-year minimes placed
    QHash<QString, int> individuel_par_numecs;                      // individual entries per eligible student
    std::vector<std::unique_ptr<TNatationCheckEquipe>> equipes;     // the teams built
    struct {
        TNatationEquipeAutoRelaisList relais_4N;
        TNatationEquipeAutoRelaisList relais_NL;
    } relais;
    // What the manager read of the championship for every association; else read at each pass.
    std::optional<rNatationEquipeRegles> regles;
    // Why an age group formed no team, one line each, in French ("BM : aucun relais 4 nages").
    QStringList raisons;
    // Why the last createEquipe formed none: the team check's findings.
    QString refusEquipe;

    // 9999 - points (4), competition (5), event (5), numec.
    static QString getKey(const TInscription &inscription);
    static QString getKey(const TInscription &inscription, bool bElite);

    int countEleves(const QString &sAge, QStringList *feedbacks);
    bool haveRelais(const QString &sAge);
    void addInRelais(TInscription &inscription, TNatationEquipeAutoRelaisList &list);
    bool creerEquipesAutomatiques(const QString &sAge, int nSousChampionnat, QStringList *feedbacks);
    bool createEquipe(TNatationEquipeAutoPool &pool, int nSousChampionnat, TNatationEquipeAuto_Association_Relais &r4N,
                      TNatationEquipeAuto_Association_Relais &rNL, const rNatationEquipeRegles &regles,
                      QStringList *feedbacks);
    void feedbackEquipes(QStringList *feedbacks) const;

private:
    void feedbackEleves(bool bElite, QStringList *feedbacks) const;
    void feedbackRelais(const QString &sPrefixe, const TNatationEquipeAuto_Association_Relais &r4N,
                        const TNatationEquipeAuto_Association_Relais &rNL, QStringList *feedbacks) const;
};

class TManagerNatationEquipeAuto : public TManagerNatationEquipeAutoBase {
public:
    std::vector<std::unique_ptr<TNatationEquipeAuto_Association>> associations; // in order of first appearance

    void dispatche(const QVector<TInscription *> &inscriptions,
                   const std::vector<recNatationSousChampionnat> &sousChampionnats, QStringList *feedbacks) override;
    void feedbackEquipes(QStringList *feedbacks) const override;
    void feedbackEquipesAssociations(QStringList *feedbacks) const override;
    QStringList raisonsSansEquipe() const override;
    int countAssociations() const override { return int(associations.size()); }
    QString associationSigle(int nAssociation) const override;
    int countEquipes(int nAssociation) const override;
    TNatationCheckEquipe &equipe(int nAssociation, int nEquipe) const override;

    // The id of the last sub-championship whose name holds the age group; 0 when none.
    static int getSousChampionnatId(const std::vector<recNatationSousChampionnat> &sousChampionnats,
                                    const QString &sAge);

private:
    TNatationEquipeAuto_Association &getAssociation(const QString &sSigle);
};

class TManagerNatationEliteEquipeAuto : public TManagerNatationEquipeAuto {};
class TManagerNatationPromotionnelEquipeAuto : public TManagerNatationEquipeAuto {};

// The summary of the teams formed (each association's, feedbackEquipesAssociations) under its banner, then the
// associations that formed none and why; nothing when no team was formed.
QStringList natationEquipesAutoRecapitulatif(const QStringList &equipes, const QStringList &sansEquipe);

// Makes these the managers of the Elite and Promotionnel kinds.
void registerNatationEquipeAuto();
