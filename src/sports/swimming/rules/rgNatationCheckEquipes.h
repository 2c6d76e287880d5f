#pragma once
// Promotionnel and Elite swimming teams: a team's entries sorted into its two
// relays and its individual strokes, and the check of its size, its relays
// and the number of scoring swims per stroke. The same team object is the
// working container of the automatic teams. Also the points verification
// of each team's members, stroke by stroke. Nothing is written.

#include "rules/rgBaseCheckCotations.h"
#include "rules/rgBaseCheckEquipe.h"
#include "sports/swimming/rules/rgNatationPoints.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// What the team check reads of the current championship: its kind and the team sizes.
struct rNatationEquipeRegles {
    bool elite = false;
    bool promotionnel = false;
    int membresMin = 0; // the size a team needs to be ranked
    int membresMax = 0;

    static rNatationEquipeRegles courantes();
};

enum enumNatationCheckEquipeError {
    nce_MembresPeu = 0,
    nce_MembresTrop,
    nce_MembresRelais,
    nce_Papillon,
    nce_Papillon_trop,
    nce_Dos,
    nce_Dos_trop,
    nce_Brasse,
    nce_Brasse_trop,
    nce_NageLibre,
    nce_NageLibre_trop,
    nce_4Nages,
    nce_4Nages_trop,
    nce_Open,
    nce_Open_trop,
};

// The set of error kinds raised by a check.
class TNatationCheckEquipeErrors {
public:
    void clear() { FBits = 0; }
    void include(enumNatationCheckEquipeError e) { FBits |= 1u << e; }
    bool contains(enumNatationCheckEquipeError e) const { return (FBits & (1u << e)) != 0; }
    bool isEmpty() const { return FBits == 0; }

private:
    quint32 FBits = 0;
};

// The missing-stroke error of a stroke (nn_Papillon ... nn_Open); the "_trop" kind follows it.
enumNatationCheckEquipeError natationCheckEquipeErrorOf(eNatationNage nage);

class TNatationCheckEquipe : public TBaseCheckEquipe {
public:
    struct {
        QVector<TInscription *> rNageLibre; // not owned
        QVector<TInscription *> r4Nages;    // not owned
        QStringList membres;                // numecs
    } relais;
    struct {
        QVector<TInscription *> vPapillon, vDos, vBrasse, vNage_Libre, v4_Nages, v200_Open; // not owned
        QStringList membres;                                                                // numecs
    } individuel;
    TNatationCheckEquipeErrors erreurs;
    // The team's sub-championship id, set by the automatic teams (the base's
    // text of the same name is the last entry's sub-championship name).
    int sous_championnat = 0;

    TNatationCheckEquipe();
    // A team of a computation that read the championship once for all its teams.
    explicit TNatationCheckEquipe(const rNatationEquipeRegles &regles);

    // Appends the lines to the feedback's success or error list.
    void check(TCheckEquipeFeedback &feedback) override;
    bool dispatchInscription(const TInscription &inscription, QStringList *feedback) override;

    void addMembreRelais(const TInscription &inscription);
    void addMembreIndividuel(const TInscription &inscription);
    bool isMembreRelais(const QString &sNumec) const { return relais.membres.contains(sNumec); }
    bool isMembreIndividuel(const QString &sNumec) const { return individuel.membres.contains(sNumec); }
    // A relay entry goes to its relay list (answer false); an individual one
    // to its stroke list unless the same participant is there already (answer
    // true, nothing added) or the list holds nMaximum (false). An event that
    // is no stroke of the kind gives false.
    bool dispatchInscriptionEx(const TInscription &inscription, int nMaximum, QStringList *feedback);
    bool dispatchFirstInscription(const TInscription &inscription, QStringList *feedback);
    int countIndividuel(const QString &sNumec) const;
    int countRelais(const QString &sNumec) const;
    // Takes the same participant's entry out of the stroke lists.
    bool removeIndividuel(const TInscription &inscription, QStringList *feedback);
    // Takes out individual entries of students who swim in no relay.
    bool removeHorsRelais(QStringList *feedback);
    // Drops the student from the member lists he no longer belongs to.
    void removeNumec(const TInscription &inscription, QStringList *feedback);
    // Every individual entry under "points|competition|event|numec" (4 digits
    // each): ascending, the weakest swim first.
    void fillAllIndividuel(TSortedStringList<TInscription *> &list) const;
    void feedbackEquipes(QStringList *feedback) const;

    // The stroke list of a stroke (nn_Papillon ... nn_Open).
    QVector<TInscription *> &nage(eNatationNage n);
    const QVector<TInscription *> &nage(eNatationNage n) const;

private:
    // Read again at each use when not given.
    std::optional<rNatationEquipeRegles> FRegles;

    rNatationEquipeRegles regles() const;
    bool removeFromNages(const QString &sTrace, QStringList *feedback,
                         const std::function<bool(const TInscription &)> &match);
};

class TNatationCheckEquipes : public TBaseCheckEquipes {
public:
    // The participants hub offers these checks only when this is true.
    static constexpr bool activateDansLaVersion = false;

    using TBaseCheckEquipes::checkWith;
    // Every team's own verdict and lines, in the order of the team names
    // (one shared feedback would keep the last team's only).
    void checkWith(const TInscriptions &inscriptions, QStringList *feedbacks);

protected:
    void checkWithInscriptionRelais(TBaseCheckEquipe &equipe, const TInscription &inscription) override;
    void checkWithInscriptionIndividuel(TBaseCheckEquipe &equipe, const TInscription &inscription) override;
    std::unique_ptr<TBaseCheckEquipe> createNewEquipe() override;
};

// ---- Points verification

class TNatationCheckCotationsMembre : public TRgBaseCheckCotationsMembre {
public:
    recCheckCotationsPerformance pPapillon, pDos, pBrasse, pNageLibre, p4_Nages, pOpen;

    TNatationCheckCotationsMembre();
    void setPerformance(TRgBaseCheckCotationsEquipe &equipe, const TInscription &inscription) override;
};

class TNatationCheckCotationsEquipe : public TRgBaseCheckCotationsEquipe {
public:
    recCheckCotationsRelais pRelaiNL;
    recCheckCotationsRelais pRelai4N;

    TNatationCheckCotationsEquipe();

protected:
    std::unique_ptr<TRgBaseCheckCotationsMembre> createNewMembre() override;
};

class TNatationCheckCotations : public TRgBaseCheckCotations {
protected:
    std::unique_ptr<TRgBaseCheckCotationsEquipe> createNewEquipe() override;
};
