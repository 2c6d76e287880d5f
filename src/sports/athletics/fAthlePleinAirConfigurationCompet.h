#pragma once
// The parameters of one athletics competition and event (relays,
// qualifiers, group size, assignment, record, standards, lanes, timetable),
// read from and written to the competition-and-event parameters. The record
// and standards are typed as the event's grid reads its marks.

#include "ui/fBaseNoResize.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TEpreuvesParametres;
class TSaisieMarqueEdit;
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
    // False when a mark or the lane configuration is refused (nothing written).
    bool enregistrer();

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
    TSaisieMarqueEdit *edtRecord;
    TSaisieMarqueEdit *edtMinimaTerritoire;
    TSaisieMarqueEdit *edtMinimaSusceptible;
    TSaisieMarqueEdit *edtMinimaNational;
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
