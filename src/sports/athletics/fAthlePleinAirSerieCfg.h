#pragma once
// The parameters of each heat of one round of an outdoor event on one day:
// the wind reading ("VENT") the results grid shows for the heat's rows that
// have no reading of their own.

#include "ui/fListBaseTools.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TTourSerieParametres;

struct recTourSerieParametres {
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    int tour = 0;
    int serie = 0;
    QString key;
    QString value;
};

class TFormAthlePleinAirSerieCfg : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirSerieCfg(QWidget *parent = nullptr);

    static void input(TTourSerieParametres &parametres, int nCompetitionId, const QString &sJourneeDate,
                      const QString &sEpreuve, const QString &sCompetition, int nTour, int nJourneeNumero,
                      int nEpreuveId);
    void setup(TTourSerieParametres &parametres, int nCompetitionId, const QString &sJourneeDate,
               const QString &sEpreuve, const QString &sCompetition, int nTour, int nJourneeNumero, int nEpreuveId);

    void fill();
    // The heat, key and typed value stored; the list refilled.
    void memoriser();
    // The focused row's values into the editors; nothing written.
    void modifier();
    // The focused row's key removed once the user confirms.
    void supprimer();

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {20, 40, 40}; }

    QLabel *lblCompetEpreuveTour;
    QSpinBox *editNbMin;
    QComboBox *cbxKey;
    QLineEdit *edtValue;
    QPushButton *btnMemoriser;
    TVirtualStringTree *vstListe;
    QMenu *PopupMenu;
    QAction *MnuSupprimer;
    QAction *MnuModifier;
    QPushButton *Button1;

private:
    TTourSerieParametres *FParametres = nullptr;
    int FCompetitionId = 0;
    int FEpreuveId = 0;
    int FJourneeNumero = 0;
    int FTour = 0;
    const recTourSerieParametres *focusedRow() const;
};
