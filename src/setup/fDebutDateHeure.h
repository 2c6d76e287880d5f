#pragma once
// The start-time dialog: a date and a time of day, stored as the start of a
// competition and event or of one of its days, or only given back.

#include "ui/fBaseNoResize.h"

class QDateEdit;
class QPushButton;
class QSpinBox;

struct resultFormDebutDateHeure {
    TDateTime dtDateHeure;
    int modalResult = 2; // 1 saved, 2 closed
};

class TFormDebutDateHeure : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormDebutDateHeure(QWidget *parent = nullptr);

    // Asks and stores the start of the competition and event (no structure: stores nothing).
    static resultFormDebutDateHeure inputCompetition(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                     TDateTime dtCurrent);
    // Asks and stores the start of that day.
    static resultFormDebutDateHeure inputJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                 int nJourneeNumero, TDateTime dtCurrent);
    // Asks a date and time; stores nothing.
    static resultFormDebutDateHeure edit(TDateTime dtCurrent);

    // A zero start opens on the clock's present time.
    void setup(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
               TDateTime dtCurrent);
    TDateTime dateHeure() const;
    void btnEnregistrerClick();

    QDateEdit *dtpDate;
    QSpinBox *edtHeure;
    QSpinBox *edtMinute;
    QSpinBox *edtSeconde;
    QPushButton *btnEnregistrer;
    QPushButton *btnFermer;

private:
    static resultFormDebutDateHeure run(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                        int nJourneeNumero, TDateTime dtCurrent);
    QString FStructureNumec;
    int FCompetitionId = -9999;
    int FEpreuveId = -9999;
    int FJourneeNumero = -9999;
};
