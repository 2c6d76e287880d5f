#pragma once
// The parameters of one athletics competition and event (relays,
// qualifiers, group size, assignment, record, standards, lanes, timetable),
// read from and written to the competition-and-event parameters.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TEpreuvesParametres;
struct recEpreuvesParametresCompetitionValues;

class TFormAthlePleinAirConfigurationCompet : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormAthlePleinAirConfigurationCompet(QWidget *parent = nullptr);
    void FormCreate() override;
    void FormShow() override;

    struct {
        struct {
            int id = 0;
            QString groupe;
        } competition;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        TEpreuvesParametres *parametres = nullptr; // the caller's
        bool lock_parametres = false;
    } request;

    static int display(int nCompetitionId, int nEpreuveId, const QString &sCompetitionEpreuve, const QString &sEpreuve,
                       const QString &sGroupe, TEpreuvesParametres *parametres, bool bLock);
    static int onlyShow(int nCompetitionId, int nEpreuveId, const QString &sCompetitionEpreuve, const QString &sEpreuve,
                        const QString &sGroupe, TEpreuvesParametres *parametres);
    void setup(int nCompetitionId, int nEpreuveId, const QString &sCompetitionEpreuve, const QString &sEpreuve,
               const QString &sGroupe, TEpreuvesParametres *parametres, bool bLock);

    void loadValues(const recEpreuvesParametresCompetitionValues &values);
    // False when the lane configuration is refused (nothing written).
    bool enregistrer();
    // "Aucun valeur  " for 0 or less; else the value in the event's unit and two spaces.
    virtual QString valueDisplay(int nValue) const;

    QLabel *lblCompetition;
    QGroupBox *gbxRelais;
    QSpinBox *edtRelaisMin;
    QSpinBox *edtRelaisMax;
    QGroupBox *gbxQualifies;
    QSpinBox *edtQualifiesFinale;
    QSpinBox *edtQualifiesDemi;
    QSpinBox *edtParGroupe;
    QComboBox *cbxTri;
    QRadioButton *rbtnFirstToLast;
    QRadioButton *rbtnLastToFirst;
    QComboBox *cbxRepartition;
    QSpinBox *edtRecord;
    QLabel *lblRecord;
    QSpinBox *edtMinimaTerritoire;
    QLabel *lblMinimaTerritoire;
    QSpinBox *edtMinimaSusceptible;
    QLabel *lblMinimaSusceptible;
    QSpinBox *edtMinimaNational;
    QLabel *lblMinimaNational;
    QComboBox *cbxNbCouloirs;
    QSpinBox *edtPremierCouloir;
    QSpinBox *edtUtilisables;
    QSpinBox *edtTempsSerie;
    QSpinBox *edtChambreAppel;
    QPushButton *btnFermer;
    QPushButton *btnEnregistrer;
    QPushButton *btnDefaut;

private:
    // The stored number of lanes, kept unless the lane item is chosen again
    // (the item of 10 lanes and of one heat per line is the same).
    int FNombreCouloirs = 0;
    bool FCouloirsChoisis = false;
};
