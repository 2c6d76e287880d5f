#pragma once
// The record of one swimming event, kept in the window's parameters object
// and written with every parameter of that event. Its times are typed as the
// grids read the swim's times, and refused with their message.

#include "ui/fBaseNoResize.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TEpreuvesParametres;
class TSaisieMarqueEdit;
struct TSaisieMarque;

class TFormNatationConfigurationCompet : public TFormBaseNoResize {
    Q_OBJECT
public:
    TFormNatationConfigurationCompet(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                     const QString &sGroupe, const QString &sEpreuve, const QString &sCompetition,
                                     QWidget *parent = nullptr);

    QLabel *LabelCompetEpreuve;
    TSaisieMarqueEdit *EditRecord;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormCreate() override;
    // False, with its message, when not stored.
    bool btnSaveClick();
    // The title, the competition and the record every swimming event dialog starts with.
    static void enTete(TFormBase *form, QVBoxLayout *layout, const QString &sCompetition, QLabel *&label,
                       TSaisieMarqueEdit *&record, const TSaisieMarque &saisie);
    // A time box of the event dialogs, read as the swim's grid reads its times.
    static TSaisieMarqueEdit *tempsBox(QWidget *parent, QFormLayout *form, const QString &sLibelle, const char *name,
                                       const TSaisieMarque &saisie);

    // True when the record was stored.
    static bool display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sGroupe,
                        const QString &sEpreuve, const QString &sCompetition);

private:
    int FCompetitionId;
    int FEpreuveId;
    TEpreuvesParametres *FParametres;
};
