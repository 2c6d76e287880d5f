#pragma once
// The young officials of the current climbing championship: students picked
// from the structure's list, their practical and theoretical evaluations and
// their validation, each change stored at once; the planning settings and
// the validator's names; the prints, the juries' planning and the workbook.

#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"
#include "ui/cEditors.h"
#include "ui/fListBaseTools.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The theoretical mark, a whole number out of 20; 0 or nothing is no evaluation.
class TInputJeuneOffcicielEditLink : public TMarqueEditLink {
public:
    TInputJeuneOffcicielEditLink();

protected:
    int marque() override;
    void setMarque(int nNote) override;
};

class TFormEscaladeJeunesOfficiels : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEscaladeJeunesOfficiels(QWidget *parent = nullptr);

    enum { col_Nom, col_Prenom, col_Association, col_Pratique, col_Theorique, col_Validation };

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {15, 15, 25, 15, 15, 15}; }

    TVirtualStringTree *vstListe;
    QLineEdit *EditValidePar;
    QLineEdit *EditFonction;
    QSpinBox *UpDownJORotation;
    QSpinBox *UpDownJONombre;
    QPushButton *btnAdd;
    QPushButton *btnPrints2;
    QPushButton *btnClose;
    QAction *MnuDelete;
    QAction *MnuPrintAlpha;
    QAction *MnuPrintAssociation;
    QAction *MnuExporter;
    QAction *Planningdesjeunesoffciels1;

    // The students' list; tests replace it. Answers the numecs chosen.
    std::function<QStringList()> choisirEleves;

    void FormCreate() override;
    // Stores the parameters whichever way the window closes.
    void done(int r) override;
    void loadParametres();
    // False when the store refused (the error is shown).
    bool saveParametres();
    void FillData();

    void btnAddClick();
    // Adds the students not listed yet, with evaluations 0, in one write.
    void ajouterEleves(const QStringList &numecs);
    void MnuDeleteClick();
    // Column 3 or 5 of the row switched between 1 and 0 and stored.
    void toggle(PVirtualNode node, int column);
    // Stores the row; on a refusal shows the error and puts back `avant`.
    bool store(PVirtualNode node, const rEscaladeJeuneOfficiel &avant);
    void vstListeEdited(PVirtualNode node, int column);
    // 0 prints in list order, 1 by association.
    void imprimer(int nGroupement);
    void exporter();
    void planning();

    // The young officials in the order shown.
    std::vector<rEscaladeJeuneOfficiel> listeAffichee() const;
    static QString cellText(const rEscaladeJeuneOfficiel &j, int column);
    static int compare(const rEscaladeJeuneOfficiel &a, const rEscaladeJeuneOfficiel &b, int column);

    // The report module of a print (a recording one in tests).
    std::function<std::unique_ptr<TDataModuleEscalade>()> dataModuleFactory;
    // The last module that printed, kept while its preview shows.
    std::unique_ptr<TDataModuleEscalade> dataModule;
    TDataModuleEscalade &module();

    static void display();

private:
    rEscaladeJeuneOfficiel FAvantEdition; // the row as it was when its mark editor opened
};
