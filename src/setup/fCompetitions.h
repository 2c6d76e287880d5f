#pragma once
// The competition-event pairs of a championship with their gender, groups,
// entries, categories, days, start and participant states; a picker (one
// pair, or all of them) or a list to consult, from which starts are set,
// completeness is checked and the list is printed.

#include "model/uInscriptionRecord.h"
#include "rules/rgCompetitionsListe.h"
#include "ui/fListBaseTools.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TFormCompetitions : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormCompetitions(QWidget *parent = nullptr);

    // The pair chosen; "all" (-9999 everywhere); the identifiers in force when cancelled.
    static rInscriptionIdentifiants select(const QString &sStructureNumec, int nChampionnatId,
                                           const rInscriptionIdentifiants &identifiants, bool bCompletude,
                                           bool bCanSelectAll, TInscriptions *inscriptions);
    static void display(const QString &sStructureNumec, int nChampionnatId, bool bCompletude,
                        TInscriptions *inscriptions);

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override;
    void FormShow() override;

    void initWith(const QString &sStructureNumec, int nChampionnatId);
    void fill();
    void applyFilter();
    void editFilterChange();
    // The answer of a picker closed with that result.
    rInscriptionIdentifiants answer(int nModal, const rInscriptionIdentifiants &identifiants) const;

    void btnSelectionnerClick();
    void btnToutesClick();
    void definirHeureDebut();
    void annulerHeureDebut();
    void verifierSaisies();
    void calculerDonnees();
    void supprimerResultats(bool bFinale);
    void setEtatAutomatique(bool bAutomatique);
    void vstListeDblClick(PVirtualNode node, int column);
    void headerClick(int column);
    int rowOf(PVirtualNode node) const;

    TCompetitionsListe liste;
    TVirtualStringTree *vstListe;
    QLineEdit *editFilter;
    QLabel *lblCompteur;
    QLabel *lblInscriptions;
    QPushButton *btnFermer;
    QPushButton *btnImprimer;
    QPushButton *btnActions;
    QPushButton *btnToutes;
    QPushButton *btnSelectionner;
    QMenu *pmActions;
    QAction *actVerifier;
    QAction *actManuel;
    QAction *actAutomatique;
    QMenu *pmDeveloppement;
    bool bSelectAll = false;

private:
    enum eChoix { ch_Aucun, ch_Paire, ch_Toutes };
    eChoix FChoix = ch_Aucun;
    rCompetition FChoisie;
    bool FPicker = false;
    void restoreSort();
};
