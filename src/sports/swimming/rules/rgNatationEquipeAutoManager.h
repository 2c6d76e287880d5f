#pragma once
// The automatic teams as the Elite and Promotionnel results see them: a
// manager that gathers the candidate entries per sports association, composes
// teams from them, then lets the results walk each association's teams. Each
// kind registers its own manager; until one is registered, the kind's
// manager composes no team.

#include "core/uChampionnatSports.h"
#include "sports/swimming/rules/rgNatationCheckEquipes.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class TInscription;

// A sub-championship of the results: only its id and name are read.
struct recNatationSousChampionnat {
    int id = 0;
    QString nom;
};

class TManagerNatationEquipeAutoBase {
public:
    TManagerNatationEquipeAutoBase() = default;
    virtual ~TManagerNatationEquipeAutoBase() = default;
    TManagerNatationEquipeAutoBase(const TManagerNatationEquipeAutoBase &) = delete;
    TManagerNatationEquipeAutoBase &operator=(const TManagerNatationEquipeAutoBase &) = delete;

    // Builds every team from the candidates (the entries stay the caller's);
    // feedbacks may be none.
    virtual void dispatche(const QVector<TInscription *> &inscriptions,
                           const std::vector<recNatationSousChampionnat> &sousChampionnats, QStringList *feedbacks) = 0;
    // The summary of the teams built under its banner; nothing when none was.
    virtual void feedbackEquipes(QStringList *feedbacks) const = 0;
    // The same without the banner: each association that formed a team, with its teams.
    virtual void feedbackEquipesAssociations(QStringList *feedbacks) const = 0;
    // Why each association without a team formed none, one line per age group ("CLUB : BM : ..."); empty when the
    // manager met no candidate.
    virtual QStringList raisonsSansEquipe() const = 0;

    // The associations in their order, each with its teams in the order built;
    // a team's sous_championnat is the id it was built for.
    virtual int countAssociations() const = 0;
    virtual QString associationSigle(int nAssociation) const = 0;
    virtual int countEquipes(int nAssociation) const = 0;
    virtual TNatationCheckEquipe &equipe(int nAssociation, int nEquipe) const = 0;
};

// Composes no team and writes no line.
class TManagerNatationEquipeAutoNeutre : public TManagerNatationEquipeAutoBase {
public:
    void dispatche(const QVector<TInscription *> &, const std::vector<recNatationSousChampionnat> &,
                   QStringList *) override
    {
    }
    void feedbackEquipes(QStringList *) const override {}
    void feedbackEquipesAssociations(QStringList *) const override {}
    QStringList raisonsSansEquipe() const override { return {}; }
    int countAssociations() const override { return 0; }
    QString associationSigle(int) const override { return {}; }
    int countEquipes(int) const override { return 0; }
    TNatationCheckEquipe &equipe(int, int) const override;
};

using TManagerNatationEquipeAutoFactory = std::function<std::unique_ptr<TManagerNatationEquipeAutoBase>()>;

// The manager of a kind (cs_NatationElite, cs_NatationPromotionnel); an empty
// factory puts the neutral one back.
void registerManagerNatationEquipeAuto(eChampionnatSports kind, TManagerNatationEquipeAutoFactory factory);
// A new manager of the kind: the registered one, else the neutral one.
std::unique_ptr<TManagerNatationEquipeAutoBase> createManagerNatationEquipeAuto(eChampionnatSports kind);
