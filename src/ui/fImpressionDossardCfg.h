#pragma once
// The bib print dialog: sheet model, bar code, order and first free sticker,
// then the stickers of the entries given.

#include "printing/dmPrintDossard.h"
#include "ui/fBaseNoResize.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TInscriptions;

struct recImpressionDossardChoix {
    QString sTemplate;
    enumPrintDossardSort eSort = pds_numero;
    int nIndex = 0; // stickers left empty
    bool bDossardWithoutCab = false;
};

class TFormImpressionDossardCfg : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormImpressionDossardCfg(QWidget *parent = nullptr);

    // Runs the dialog and, on "Lancer l'impression", prints the stickers of the entries.
    static void configure(const TInscriptions &inscriptions);

    // The choices as the dialog shows them.
    recImpressionDossardChoix choix() const;

    QRadioButton *rbtn_x2;
    QRadioButton *rbtn_x4;
    QRadioButton *rbtn_x6;
    QRadioButton *rbtn_x8;
    QRadioButton *rbtn_x14;
    QRadioButton *rbtnAvecCb;
    QRadioButton *rbtnSansCb;
    QComboBox *ComboBoxSortStickers;
    QSpinBox *UpDownFirstSticker;
    QPushButton *btnSelectionner;
    QPushButton *btnClose;
};
