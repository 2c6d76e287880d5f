/*
 * Declares a modal window that display() creates, fills and runs. Its two lists show data owned by
 * the planner: nodes carry indexes, so rebuilding the rows or the moments must be followed by
 * fillListe() or fillMoments().
 */
#pragma once
// The provisional programme planner of the current championship: ranks,
// starts, comments and juries of every round (or heat), the other moments
// of the days, the computation of the starts and the print.

#include "rules/rgProgrammePrevisionnelPlanner.h"
#include "ui/fListBaseTools.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

class TFormProgrammePrevisionnel : public TFormListBaseTools {
    Q_OBJECT
public:
    // The values are column positions, so their order must match the headers added in the
    // constructor and the ratios below.
    enum {
        col_Competition,
        col_Journee,
        col_Rang,
        col_DateHeure,
        col_Commentaire,
        col_Tour,
        col_Series,
        col_Participants,
        col_Jury
    };
    // calc_Bouton is the plain click on the button, which picks precise or global starts from the
    // kind of programme; the others come from its menu.
    enum eCalcul { calc_Bouton, calc_Precis, calc_PrecisDetail, calc_Global, calc_GlobalDetail };

    explicit TFormProgrammePrevisionnel(QWidget *parent = nullptr);
    ~TFormProgrammePrevisionnel() override;

    static void display();

    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }
    bool AutoResizeVstListeColumns() override { return true; }
    // One share per column in enum order, nine in all, adding up to 100: the competition takes 32
    // and the jury 5.
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {32, 10, 7, 10, 18, 8, 5, 5, 5}; }
    void FormShow() override;
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift) override;

    // Builds the timetable (the first time) and the rows; false when the championship has none.
    bool fill();
    void fillListe();
    void fillMoments();
    void applyFilter();
    recPPConfiguration configurationFenetre() const;
    // Converts a list node to an index in planner->rows, or -1 when the node has no data;
    // nodeOfRow() goes the other way.
    int rowOf(PVirtualNode node) const;
    PVirtualNode nodeOfRow(int nRow) const;
    // The rows in list order.
    std::vector<int> ordreListe() const;

    void editCell(PVirtualNode node, int column);
    void calculer(eCalcul mode);
    void imprimer();
    void annulerHoraire();
    void annulerHoraires();
    void verrouillerHoraire();
    void supprimerHorairesNonVerrouilles();
    void editerRang();
    void remplirRangsVides();
    void annulerRangs();
    void recalculerRangs();
    void redefinirCouleurs();
    void nouveauMoment();
    void editerMoment(int nIndex);
    void enregistrerMoment();
    void supprimerMoment();
    void refreshRangLibelle();

    // Null until fill() succeeds, then kept for the life of the window.
    std::unique_ptr<TProgrammePrevisionnelPlanner> planner;
    QTabWidget *pcPages;
    TVirtualStringTree *vstListe;
    TVirtualStringTree *vstMoments;
    QSpinBox *edtTempsSerie;
    QSpinBox *edtTempsCompet;
    QToolButton *btnCalculer;
    QAction *actPrecis;
    QAction *actPrecisDetail;
    QAction *actGlobal;
    QAction *actGlobalDetail;
    QLineEdit *editFilter;
    QCheckBox *cbMomentsAvant;
    QCheckBox *cbExplications;
    QPushButton *btnFermer;
    QPushButton *btnImprimer;
    QPushButton *btnNouveauMoment;
    QMenu *pmListe;
    QMenu *pmMoments;
    // the moment edit panel
    QWidget *pnlMoment;
    QSpinBox *edtMomentRang;
    QLabel *lblMomentRang;
    QSpinBox *edtMomentOrdre;
    QPlainTextEdit *memoDescription;
    QPlainTextEdit *memoDetail;
    QDateEdit *dtpMomentDate;
    QSpinBox *edtMomentHeure;
    QSpinBox *edtMomentMinute;
    QSpinBox *edtMomentSeconde;
    QPushButton *btnMomentEnregistrer;
    QPushButton *btnMomentAnnuler;
    // Copy of the moment open in the panel, with an empty id for a new one. The planner sees it
    // only through enregistrerMoment().
    recProgramePrevisionnelMoment momentEdite;
};
