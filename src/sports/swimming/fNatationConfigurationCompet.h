#pragma once
// The record of one swimming event, kept in the window's parameters object
// and written with every parameter of that event.

#include "ui/fBaseNoResize.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class TEpreuvesParametres;

class TFormNatationConfigurationCompet : public TFormBaseNoResize {
    Q_OBJECT
public:
    TFormNatationConfigurationCompet(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                     const QString &sGroupe, const QString &sEpreuve, const QString &sCompetition,
                                     QWidget *parent = nullptr);

    QLabel *LabelCompetEpreuve;
    QSpinBox *UpDownRecord;
    QLabel *LabelRecord;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormCreate() override;
    // False, with its message, when not stored.
    bool btnSaveClick();
    // "Aucun record  " for 0 or less, else the time and two blanks.
    static QString recordText(int nValue);
    // The title, the competition and the record every swimming event dialog starts with.
    static void enTete(TFormBase *form, QVBoxLayout *layout, const QString &sCompetition, QLabel *&label,
                       QSpinBox *&record, QLabel *&recordLabel, QString (*texte)(int));
    // A time box of the event dialogs, with the text of its value beside it.
    static QSpinBox *tempsBox(QWidget *parent, QFormLayout *form, const QString &sLibelle, const char *name,
                              QLabel *&label, QString (*texte)(int));

    // True when the record was stored.
    static bool display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sGroupe,
                        const QString &sEpreuve, const QString &sCompetition);

private:
    int FCompetitionId;
    int FEpreuveId;
    TEpreuvesParametres *FParametres;
};
