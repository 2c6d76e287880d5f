#pragma once
// The settings of one Promotionnel or Elite swimming event: record and
// qualifying times (typed as the grids read the swim's times), heat
// assignment, finalists and lanes, kept in the window's parameters object
// and written together.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TEpreuvesParametres;
class TSaisieMarqueEdit;
struct recEpreuvesParametresCompetitionValues;

class TFormNatationPromotionnelConfigurationEpreuve : public TFormBaseNoResize {
    Q_OBJECT
public:
    TFormNatationPromotionnelConfigurationEpreuve(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                                  const QString &sCompetition, QWidget *parent = nullptr);

    QLabel *LabelCompetEpreuve;
    TSaisieMarqueEdit *EditRecord;
    TSaisieMarqueEdit *EditTerritoire;
    TSaisieMarqueEdit *EditSusceptible;
    TSaisieMarqueEdit *EditNational;
    QComboBox *CbxTri;
    QRadioButton *rbtnCroissant;
    QRadioButton *rbtnDecroissant;
    QSpinBox *UpDownFinaleA;
    QSpinBox *UpDownFinaleB;
    QComboBox *CbxCouloirs;
    QSpinBox *UpDownPremier;
    QSpinBox *UpDownUtilisables;
    QPushButton *btnClose;
    QPushButton *btnSave;
    QPushButton *btnDefaut;

    void FormCreate() override;
    void initGui(const recEpreuvesParametresCompetitionValues &v);
    // False when refused (a time or the lanes check says why) or not stored.
    bool btnSaveClick();

    static bool display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                        const QString &sCompetition);

private:
    int FCompetitionId;
    int FEpreuveId;
    TEpreuvesParametres *FParametres;
    bool FInit = false;
};
