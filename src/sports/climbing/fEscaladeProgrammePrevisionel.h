#pragma once
// The planned programme of a climbing championship: the overview of every
// competition, event, day and discipline with its start time, shift and
// number of special moments, and the window that edits one of them.

#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeProgrammePrevisionnel.h"
#include "sports/climbing/rules/uEscaladeJournees.h"
#include "ui/fListBaseTools.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormEscaladeProgrammePrevisionel : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEscaladeProgrammePrevisionel(QWidget *parent = nullptr);

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {45, 15, 40}; }

    TJourneesParametres journees_parametres;
    TEpreuvesParametres parametres_epreuves;
    TVirtualStringTree *vstListe;
    QPushButton *btnClose;

    void FormCreate() override;
    void fillData();
    QString cellText(const rEscaladeProgPrev &row, int column);
    // Opens the editing window on the row's day and discipline.
    void editRow(PVirtualNode node);

    static void display();
};

struct recMoment {
    QString cle; // 250
    int position = 0;
    QString description; // 250
    int perimetre = 0;
};

class TFormEscaladeProgrammePrevisionelParametres : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEscaladeProgrammePrevisionelParametres(QWidget *parent = nullptr);

    TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() override { return vstListe; }
    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {15, 15, 70}; }

    struct {
        int compet = 0;
        int epreuve = 0;
        int journee = 0;
        int mode = 0;
        int nb_perimetres = 5; // the event's boulders, routes or speed lanes
    } request;
    TJourneeParametres *journee = nullptr; // the overview's, not owned

    QSpinBox *UpDownHeure;
    QSpinBox *UpDownMinute;
    QSpinBox *UpDownDecalage;
    QSpinBox *UpDownPosition;
    QComboBox *cbxPerimetre;
    QLineEdit *edtTexte;
    QPushButton *btnAjouter;
    QPushButton *btnSave;
    QPushButton *btnClose;
    QAction *MnuEditer;
    QAction *MnuSupprimer;
    TVirtualStringTree *vstListe;

    // Shows the day's values and moments.
    void load();
    // False, with a message and the inputs kept, when the moment cannot be added.
    bool btnAjouterClick();
    void editerMoment();
    void supprimerMoment();
    // False when the store refused (the error is shown, the window stays open).
    bool btnSaveClick();
    static QString cellText(const recMoment &m, int column);

    // True when saved. nNbPerimetres: the boulders, routes or lanes a moment may name.
    static bool display(int nCompet, int nEpreuve, TJourneesParametres *journees, int nMode, int nJournee,
                        int nNbPerimetres);
};
