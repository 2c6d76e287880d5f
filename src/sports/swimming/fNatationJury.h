#pragma once
// The swimming jury of a chosen date (who holds each role, times, place) and
// the stopwatch trials of its timekeepers, each stored as it is entered, and
// the dialog of one trial.

#include "sports/swimming/rules/aNatationJury.h"
#include "ui/fBase.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFormNatationJury : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNatationJury(QWidget *parent = nullptr);

    QDateEdit *DateTimePicker;
    QTabWidget *PageControl;
    QWidget *TabSheetInfos;
    QWidget *TabSheetChrono;
    TVirtualStringTree *vstListe;
    TVirtualStringTree *vstListeEssai;
    QPushButton *btnAddEssai;
    QPushButton *btnPrint;
    QPushButton *Button1;

    // Where the mouse points in the trial list (Enter opens that trial, or a new one).
    std::function<QPoint()> mousePositionInEssais;

    void FormCreate() override;
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift) override;
    void AddClic() override;

    TDateTime dateReference() const;
    void fillData();
    // The jury value in the text input; the text returned (unchanged on cancel) is stored.
    void editJuryValue(PVirtualNode node);
    // The trial of the node, or a new one without node; both lists refilled when it is saved.
    void editEssai(PVirtualNode node);
    void btnPrintClick();

    static void display();
};

class TFormNatationJuryChronometre : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNatationJuryChronometre(QWidget *parent = nullptr);

    QLineEdit *EditOfficiel;
    QComboBox *ComboBoxCarte;
    QLineEdit *EditChrono;
    QLineEdit *EditLigneOuFonction;
    QLineEdit *edtClub;
    QPushButton *btnEnregistrer;
    QPushButton *btnCancel;

    QString sStructureNumec;
    int nChampionnatId = 0;
    int nEssai = JURY_ESSAI_NOUVEAU;
    TDateTime dtReference;

    // False, the dialog kept open with a message, when the trial cannot be stored.
    bool btnEnregistrerClick();

    // A new trial; true when it was saved.
    static bool display(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference, int nEssai);
    // An existing trial, prefilled; true when it was saved.
    static bool edit(const QString &sStructureNumec, int nChampionnatId, const QString &sClub, const QString &sFonction,
                     const QString &sChrono, const QString &sCarte, const QString &sOfficiel, TDateTime dtReference,
                     int nEssai);
};
