#pragma once
// What the configuration windows of the lane sports share: a list of
// competition-and-event pairs (one rCompetition per node), the bulk commands
// that write one dialog's values to every pair the window accepts (in one
// transaction), the writers the sport windows also call with their own
// values, and the "affectations" report. Abstract: the sports' windows
// extend it.

#include "model/uCompetitions.h"
#include "ui/fListBaseTools.h"

#include <memory>

class TEpreuvesParametres;
class TInscriptions;
struct recEpreuvesParametresCompetitionValues;

class TFormBaseCompetitionConfigTools : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormBaseCompetitionConfigTools(QWidget *parent = nullptr);
    ~TFormBaseCompetitionConfigTools() override;

    int TagAffecteCompetition = 0;                // the event group of the last bulk command
    std::unique_ptr<TInscriptions> iInscriptions; // when needInscriptions answers true
    TVirtualStringTree *vstListe = nullptr;

    void FormCreate() override;

    // ---- Virtual operations
    virtual bool canAffecteCompetitions(const rCompetition &row);
    virtual bool isGroupe(const rCompetition &row, const recEpreuvesParametresCompetitionValues &parametres);
    virtual void Affections_initialise_couloirs(const rCompetition &row, int nTour, QStringList &report,
                                                int nUtilisables, int nPremier, int nNbCouloirs);
    virtual bool needInscriptions();

    // ---- Bulk commands: a dialog, then its values to every accepted pair
    void DefinirLesInformationsDeCouloirs(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nGroupe);
    void DefinirLeModeAffectations(TVirtualStringTree *list, TEpreuvesParametres *parametres, bool bRepartition,
                                   int nGroupe);
    void DefinirLeNombreDeQualifisEnFinales(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nGroupe);
    void DefinirLesMembresDesRelais(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nGroupe);
    void DefinirLesMembresParGroupe(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nGroupe);

    // ---- Writers: the values to every accepted pair, then the parameters reloaded
    void AffecteCompetitionsCouloirsWith(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nNbCouloirs,
                                         int nPremier, int nUtilisables);
    void AffecteCompetitionsAffectationsWith(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nMode,
                                             int nDecroissant, int nRepartition, bool bRepartition);
    void AffecteCompetitionsFinalistesWith(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nDemi,
                                           int nFinale);
    void AffecteCompetitionsMembresRelaisWith(TVirtualStringTree *list, TEpreuvesParametres *parametres, int nMin,
                                              int nMax);
    void AffecteCompetitionsMembresParGroupeWith(TVirtualStringTree *list, TEpreuvesParametres *parametres,
                                                 int nParGroupe);

    // ---- The report, shown in the text viewer when it has lines
    void AffectionsCompetition(TVirtualStringTree *list, TEpreuvesParametres *parametres);
    void Affections(TVirtualStringTree *list, TEpreuvesParametres *parametres);
    // The lines of one pair.
    void addAffectationsReport(const rCompetition &row, TEpreuvesParametres *parametres, QStringList &report);

private:
    using TValeurs = QList<QPair<QString, int>>;
    void affecte(TVirtualStringTree *list, TEpreuvesParametres *parametres, const TValeurs &valeurs);
};
