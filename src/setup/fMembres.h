/*
 * Declares a modal picker window whose state is held by a TMembresPicker, while the form itself
 * only shows rows and passes on clicks.
 */
#pragma once
// The hub's entries that can join a team or a relay, ticked and added.

#include "setup/uMembres.h"
#include "ui/fListBaseTools.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFormMembres : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormMembres(QWidget *parent = nullptr);

    // True when closed by "Sélectionner les membres".
    static bool display(int nEquipeId, int nEquipeTessorId, const QString &sEquipeNom, int nRelaisId,
                        int nRelaisTessorId, const QString &sRelaisNom, int nSousChampionnatId,
                        const QString &sSousChampionnatNom, int nFilterCompetitionId, int nFilterEpreuveId,
                        const QString &sAssociationNumec, enumModeMembre mode);

    // Holds the request, the filters, the rows and the ticks; display fills in the request before
    // the rows are built.
    TMembresPicker picker;

    void fillData();
    void FilterRecords();
    void toggleFocused();
    void btnSelectionnerClick();

    bool AutoResizeVstListeColumns() override { return true; }
    // One share per column, in the order the columns are added, 100 in total; a new column needs
    // its own share here.
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {15, 8, 27, 20, 20, 10}; }

    TVirtualStringTree *vstListe;
    QLineEdit *EditFilter;
    // Visible in team mode only, and read only while visible.
    QCheckBox *chkCocherTout, *chkDecocherTout;
    QPushButton *btnFermer, *btnSelectionner;
};
