#pragma once
// The lanes of a pool or a track for the bulk command of the configuration
// windows, and the lane rules every lane window shares: the lane-count list,
// its conversions and the validation of a lane configuration.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The lane count of the races run in line: the usable lanes are then the heat size.
constexpr int NB_COULOIRS_PARTICIPANTS_PAR_SERIE = 999;

class TFormDefinirCouloirs : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDefinirCouloirs(QWidget *parent = nullptr);

    // ---- The lane rules (the sport is the current championship's)
    static void fillCbxListeCouloirs(QComboBox *list);
    static int getIndexNombreCouloirs(int nNbCouloirs);
    static int calculateNombreCouloirs(int nIndex);
    static int calculatePremierCouloir(int nIndex);
    static int calculateNbLignesUtilisables(int nIndex);
    // Empty when correct; otherwise the last failing check's message.
    static QString getMessageCorrectConfigCouloirs(int nIndex, int nPremier, int nUtilisables);
    static QString getMessageCorrectConfigCouloirs(const QComboBox *list, int nPremier, int nUtilisables);
    // Shows "Erreur : " and the message when there is one.
    static bool isCorrectConfigCouloirs(const QComboBox *list, int nPremier, int nUtilisables);

    // ---- What was chosen
    int getNbCouloirs() const;
    int getPremierCouloir() const;
    int getUtilisablesCouloirs() const;

    void FormCreate() override;
    void FormShow() override;

    QComboBox *cbxNbCouloirs;
    QSpinBox *edtPremierCouloir;
    QSpinBox *edtUtilisables;
    QLabel *lblNbCouloirs;
    QLabel *lblPremierCouloir;
    QLabel *lblUtilisables;
    QLabel *lblHintNbCouloirs;
    QLabel *lblHintPremierCouloir;
    QLabel *lblHintUtilisables;
    QLabel *lblErreur;
    QPushButton *btnVoirCalcul;
    QPushButton *btnValider;
    QPushButton *btnAnnuler;

private:
    void cbxNbCouloirsChange();
    void showMessage();
};
