#pragma once
// The lane simulator: for a number of swimmers and a pool, which seeding
// rank swims in which heat and lane, one text line per heat.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TNatationAffectations;

class TFormNatationCalculCouloirs : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormNatationCalculCouloirs(QWidget *parent = nullptr);

    // With 0 swimmers the window opens on its own values, without a calculation.
    static void display(int nNbNageurs, int nNbCouloirs, int nPremierCouloir, int nUtilisables, const QString &sOrdre);
    void setup(int nNbNageurs, int nNbCouloirs, int nPremierCouloir, int nUtilisables, const QString &sOrdre);
    // The calculation of the counters into the text area; nothing new when refused.
    void calculer();
    // The text of a calculation: a header of lanes, then one line per heat.
    static QStringList lignesCalcul(const TNatationAffectations &affectations, int nNbCouloirs);

    void FormCreate() override;

    QSpinBox *edtNbNageurs;
    QComboBox *cbxNbCouloirs;
    QSpinBox *edtPremierCouloir;
    QSpinBox *edtUtilisables;
    QRadioButton *rbtnFirtsToLast;
    QRadioButton *rbtnLastToFirst;
    QPushButton *btnCalculer;
    QPlainTextEdit *MemoCouloirs;
};
