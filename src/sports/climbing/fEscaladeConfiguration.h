#pragma once
// The climbing championship's configuration: the rope-team size, the sponsor
// logos and every competition and event with its climbing settings; the
// window of one event's disciplines and timings; and the jury window, whose
// values are stored as each edit ends and printed.

#include "model/uCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/dmEscalade.h"
#include "ui/cEditors.h"
#include "ui/fBaseNoResize.h"
#include "ui/fJuryBase.h"
#include "ui/fListBaseTools.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFrameSponsors;
class TFrameSponsorsDossards;

class TFormEscaladeConfiguration : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormEscaladeConfiguration(QWidget *parent = nullptr);

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {30, 70}; }

    TEpreuvesParametres parametre_epreuves;
    QTabWidget *PageControl;
    QSpinBox *UpDownNbMembres;
    TVirtualStringTree *vstListe;
    TFrameSponsors *FrameSponsors;
    TFrameSponsorsDossards *FrameSponsorsDossards;
    QPushButton *btnJury;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormCreate() override;
    void fillCompetitions();
    void editParametres(PVirtualNode node);
    // False when nothing was stored (the error is shown, the window stays open).
    bool btnSaveClick();
    QString cellText(const rCompetition &c, int column);

    // The "Paramètres" column: the assignment, then a line per discipline present.
    static QString getParametresText(const recEpreuvesParametresCompetitionValues &values);
    static void display();
};

class TFormEscaladeConfigurationEpreuve : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormEscaladeConfigurationEpreuve(QWidget *parent = nullptr);

    struct {
        struct {
            int id = 0;
            QString groupe;
        } competition;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        TEpreuvesParametres *parametres = nullptr; // the championship window's, not owned
    } request;

    QLabel *lblTitre;
    QGroupBox *GroupBoxBloc;
    QCheckBox *chkBloc;
    QSpinBox *UpDownNbBlocs;
    QSpinBox *UpDownBlocRealisation;
    QSpinBox *UpDownBlocRotation;
    QGroupBox *GroupBoxDifficulte;
    QCheckBox *chkDifficulte;
    QSpinBox *UpDownNbVoies;
    QSpinBox *UpDownVoieRealisation;
    QSpinBox *UpDownVoieRotation;
    QGroupBox *GroupBoxVitesse;
    QCheckBox *chkVitesse;
    QSpinBox *UpDownVitesseTentative;
    QComboBox *cbxTri;
    QCheckBox *chkDecroissant;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormShow() override;
    // False when the store refused (the error is shown, the values are kept as they were).
    bool btnSaveClick();

    // True when saved.
    static bool display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sGroupe,
                        const QString &sEpreuve, const QString &sCompetition);

private:
    TEpreuvesParametresCompetition *item() const;
};

using rEscaladeJury = rJury;
using TEscaladeJuryEditLink = TJuryEditLink;

class TFormEscaladeConfigurationJury : public TFormJuryBase {
    Q_OBJECT
public:
    explicit TFormEscaladeConfigurationJury(QWidget *parent = nullptr);

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {60, 40}; }

    void btnPrintClick() override;

    // The 13 rows, labels and keys, values empty.
    static std::vector<rEscaladeJury> juryRows();
    // The report module of a print (a recording one in tests).
    std::function<std::unique_ptr<TDataModuleEscalade>()> dataModuleFactory;
    // The last module that printed, kept while its preview shows.
    std::unique_ptr<TDataModuleEscalade> dataModule;
    TDataModuleEscalade &module();

    static void display();
};
