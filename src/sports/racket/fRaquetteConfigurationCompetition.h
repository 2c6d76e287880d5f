#pragma once
// The racket parameters of one competition and event: mode, pools, sets or
// meetings and points, draw size and repechage. Edits the caller's parameter
// object and saves at once.

#include "rules/uEpreuvesParametres.h"
#include "ui/fBaseNoResize.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TFormRaquetteConfigurationCompetition : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormRaquetteConfigurationCompetition(QWidget *parent = nullptr);

    struct {
        struct {
            int id = 0;
            QString libelle;
        } competition, epreuve;
        TEpreuvesParametres *parametres = nullptr; // not owned
    } request;

    QComboBox *cbxMode;
    QSpinBox *UpDownNbParticipantsParPoule;
    QSpinBox *UpDownNbSortantsParPoule;
    QComboBox *cbxAccepte;
    QGroupBox *GroupBoxIndividuel;
    QComboBox *cbxNbSetsGagnants;
    QSpinBox *UpDownPointsParSet;
    QGroupBox *GroupBoxEquipe;
    QSpinBox *UpDownPointsParRencontre;
    QComboBox *cbxNbRencontres;
    QComboBox *cbxTableaux;
    QRadioButton *rbtRepechageOui;
    QRadioButton *rbtRepechageNon;
    QPushButton *btnClose;
    QPushButton *btnSave;
    QPushButton *btnDefaut;

    void FormCreate() override;
    void FormShow() override;

    // True when closed with "Enregistrer" and the values were stored.
    static bool display(int nCompetId, const QString &sCompet, TEpreuvesParametres *pParametres,
                        const QString &sEpreuve, int nEpreuveId);

    // The draw sizes a mode is played with: 64 places only where a 64-place draw exists.
    static QStringList tableauxForMode(int nMode);
    // Empty when the pool size and qualifiers can be played, else why not.
    static QString checkPoules(int nParPoule, int nSortants);

    void initGui(const recEpreuvesParametresCompetitionValues &values);
    void reloadComboBoxParticipants(const QString &sTableau);
    // The values shown, over `values` (fields the window has no control for kept).
    recEpreuvesParametresCompetitionValues valuesFromGui(recEpreuvesParametresCompetitionValues values) const;
    void btnDefautClick();
    bool btnSaveClick();

private:
    TEpreuvesParametresCompetition *item() const;
};
