#pragma once
// The automatic outdoor teams of one association: a team is built around one
// of its relays, from the relay members' best performances completed with
// the association's best others under the limits of the age class; several
// variants are tried and the best total is validated and written by the
// best-team search. Also the listing of an association's entries.

#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"

#include <QStringList>

#include <vector>

class TRgAthlePleinAirEquipe;
class TRgAthlePleinAirResultatsFeedback;
class TInscriptions;

struct recAthlePleinAirEquipeAutoCalculate {
    bool status = false;
    QString numec_single_perf;
    bool membres_autres_relais = false;
    int total_equipe = 0;
};

class TAthlePleinAirEquipeAuto_CJ {
public:
    using P = TAthlePleinAirParticipant;
    struct {
        std::vector<P *> vitesse, distance, haies;
        QStringList numecs;
    } courses;
    struct {
        struct {
            std::vector<P *> longueur, triple;
        } horizontaux;
        struct {
            std::vector<P *> hauteur, perche;
        } verticaux;
        QStringList numecs;
    } sauts;
    struct {
        std::vector<P *> disque, javelot, marteau, poids;
        QStringList numecs;
    } lancers;
    QStringList numecs_unique;

    TAthlePleinAirEquipeAuto_CJ(TRgAthlePleinAirEquipe &athleResultat, TRgAthlePleinAirResultatEquipes &equipes,
                                TRgAthlePleinAirResultatEquipe &equipe, TRgAthlePleinAirResultatsFeedback *feedback);
    virtual ~TAthlePleinAirEquipeAuto_CJ() = default;

    virtual int maxNumec() const { return 6; }
    virtual int maxNumecByGroup() const { return 2; }
    virtual bool canAdd(const P &participant, QString &error_msg) const;
    bool canAddFirstPerf(const P &participant, QString &sErreur) const;
    bool canAddCompletePerf(const P &participant, QString &sErreur) const;
    bool canAddGroupeLessThan2Cotation(const P &participant, QString &sErreur) const;
    virtual int maxCotationsTotal() const { return 10; }
    bool calculate();
    virtual bool isCorrect(const P &item) const;
    virtual bool isCorrectRelais(const TAthlePleinAirRelais &item) const;

    recAthlePleinAirEquipeAutoCalculate calculateEx(TAthlePleinAirRelais &relais, const QString &zNumecSinglePerf,
                                                    QStringList *zNumecsSinglePerfEcartes,
                                                    const QString &zInscriptionEcartee);
    void clear();
    void add(P *participant);
    bool canAddMembreInTeam(const QString &numec) const;
    int countIndividuel(const QString &numec) const;
    bool existInTeam(const P &participant) const;
    bool dispatchInscription(P *participant, int nbMax);
    bool removeIndividuel(const P &participant);
    void removeAllByNumec(const QString &numec);
    QString removeAllByLastNumec();
    static bool isMembreRelais(const TAthlePleinAirRelais &relais, const QString &numec);
    QString existMembreAvecUneSeulePerformanceHorsRelais(const TAthlePleinAirRelais &relais,
                                                         const QStringList &ecartes) const;
    bool existMembreAutreRelais(const TAthlePleinAirRelais &relais) const;
    int getTotal(const TAthlePleinAirRelais &relais, int maxPerf) const;
    // Of the attempts ("left-out student|relay|other relay|left-out entry|total"), the one kept:
    // the best total, a later equal one when it has no member in another relay; -1 when none is above 0.
    static int choixTentative(const QStringList &lignes);

protected:
    enum eFamille { af_Aucune, af_Courses, af_Sauts, af_Lancers };
    static eFamille famille(const P &participant);
    static QString texteMeilleurePerformance(const P &participant);
    int familleCount(eFamille f) const;
    const QStringList *familleNumecs(eFamille f) const;
    // The list of its event (of its group for a run: bParEpreuve files runs by event instead).
    std::vector<P *> *liste(const P &participant, bool bParEpreuve);
    const std::vector<P *> *liste(const P &participant, bool bParEpreuve) const;
    std::vector<std::vector<P *> *> listes();
    std::vector<const std::vector<P *> *> listes() const;
    virtual int familleMax() const { return 4; }

    TRgAthlePleinAirEquipe &FAthleResultat;
    TRgAthlePleinAirResultatEquipes &FEquipes;
    TRgAthlePleinAirResultatEquipe &FEquipe;
    TRgAthlePleinAirResultatsFeedback *FFeedback;

private:
    QStringList FLignes; // one attempt a line: left-out student|relay|other relay|left-out entry|total
    std::vector<TAthlePleinAirRelais *> FRelais;
    void trace(const QString &text);
    QString texteCandidat(const P &p) const;
    void calc(const QString &sInscriptionEcartee);
    bool finalize();
    void checkCotationMembresRelaisIndividuelle(const TAthlePleinAirRelais &relais, std::vector<P *> &candidats);
    void logs();
};

class TAthlePleinAirEquipeAuto_BM : public TAthlePleinAirEquipeAuto_CJ {
public:
    using TAthlePleinAirEquipeAuto_CJ::TAthlePleinAirEquipeAuto_CJ;
    int maxNumec() const override { return 9; }
    int maxNumecByGroup() const override { return 1; }
    bool canAdd(const P &participant, QString &error_msg) const override;
    int maxCotationsTotal() const override { return 15; }
    bool isCorrect(const P &item) const override;
    bool isCorrectRelais(const TAthlePleinAirRelais &item) const override;

protected:
    int familleMax() const override { return 6; }
};

bool calculateEquipeAuto_CJ(TRgAthlePleinAirEquipe &iAthleResultat, TRgAthlePleinAirResultatEquipes &iEquipes,
                            TRgAthlePleinAirResultatEquipe &pEquipe, TRgAthlePleinAirResultatsFeedback *slFeedback);
bool calculateEquipeAuto_BM(TRgAthlePleinAirEquipe &iAthleResultat, TRgAthlePleinAirResultatEquipes &iEquipes,
                            TRgAthlePleinAirResultatEquipe &pEquipe, TRgAthlePleinAirResultatsFeedback *slFeedback);

class TRgAthlePleinAirEquipesAuto {
public:
    // The entries of the association (all when empty), best points first; it builds no team.
    static void calculateEquipesAuto(const TInscriptions &iInscriptions, const QString &sAssoNumec,
                                     QStringList &slFeedbacks);
};
