#pragma once
// The points-table editor: one table of the store as points and the
// performance each needs, editable once an access code is given; and the
// exchange of the tables with the web service and JSON files.

#include "rules/aCotations.h"
#include "ui/cEditors.h"
#include "ui/fBaseNoResize.h"
#include "ui/fListBaseTools.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for an access code.
class TFormAutorisation : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormAutorisation(QWidget *parent = nullptr);

    // True when the code typed matched (case-sensitive) and the dialog closed with OK.
    static bool Autorized(const QString &sCode);

    struct {
        QString autorisation_code;
    } request;

    void FormShow() override;
    void btnValiderClick();
    void chbxDisplayClick();

    QLabel *Label1;
    QLineEdit *edtPassword;
    QCheckBox *chbxDisplay;
    QPushButton *btnCancel;
    QPushButton *btnValider;
};

// The object of each table in the combo box.
struct TCotationCombo {
    QString identifiant;
    rCotationsIdLibelle sport;
    rCotationsIdLibelle categorie;
    rCotationsIdLibelle epreuve;
};

// A line of the table shown.
struct rCotation {
    int points = 0;
    int performance = 0;
    enumCotationFormatage formatage = ecf_chrono;
    bool edited = false;
};

// A line's performance, typed as the grids type a time or a distance, in the widest range of its nature.
class TInputCotationEditLink : public TMarqueEditLink {
public:
    static TSaisieMarque saisieDe(enumCotationFormatage formatage);
    QString getValue() override;

protected:
    int marque() override;
    void setMarque(int nValeur) override;
};

class TFormCotations : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormCotations(QWidget *parent = nullptr);

    static void display();

    static constexpr int col_point = 0;
    static constexpr int col_perf = 1;

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {30, 70}; }

    bool mode_edition_enabled = false;
    std::unique_ptr<TCotationsManager> manager;
    std::vector<TCotationCombo> combos;

    // One item per table of the store, in store order.
    void fillCombo();
    static QString comboText(const TCotationsEpreuve &table);
    void cbxCotationsChange();
    static QString cellText(const rCotation &c, int column);
    // The identifier of the table shown; empty when none.
    QString currentIdentifiant() const;
    // The performances of the list, in list order, ";" between.
    QString valeursText() const;
    // Asks for the code unless already given; true when editing is allowed.
    bool askAutorisation();
    void btnEditionClick();
    void vstListeEdited(PVirtualNode node, int column);
    void Button1Click(); // every table to the web service
    void btnImporterClick();
    void btnServeurClick();

    QLabel *Label1;
    QComboBox *cbxCotations;
    QPushButton *btnEdition;
    TVirtualStringTree *vstListe;
    QPushButton *btnCancel;
    QPushButton *Button1;
    QPushButton *btnImporter;
    QPushButton *btnServeur;
};
