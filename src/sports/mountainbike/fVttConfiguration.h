#pragma once
// The configuration of a mountain-bike championship: per competition and
// event, the kinds run and the trial's gates (individual) or the girls'
// bonus (team), each change stored at once; the sponsor logos; and the jury
// window, whose values are printed.

#include "rules/uEpreuvesParametres.h"
#include "ui/fBaseNoResize.h"
#include "ui/fJuryBase.h"
#include "ui/fListBaseToolsNoResize.h"
#include "ui/uCompetitionsConfiguration.h"

#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDataModuleVttIndividuel;
class TFrameSponsors;

class TFormVttConfigurationBase : public TFormListBaseToolsNoResize {
    Q_OBJECT
public:
    enum { COL_COMPETITION = 0, COL_PARAMETRES };
    using rLigne = rLigneCompetitionConfiguration;

    explicit TFormVttConfigurationBase(QWidget *parent = nullptr);

    bool AutoResizeVstListeColumns() override { return true; }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {40, 60}; }

    TEpreuvesParametres parametre_epreuves;
    QTabWidget *PageControl;
    TVirtualStringTree *vstListe;
    TFrameSponsors *FrameSponsors;
    QPushButton *btnJury;
    QPushButton *Button1;

    void FormCreate() override;
    QString cellText(const rLigne &ligne, int column);
    // Stores the sponsor logos and closes; false when they were not stored (shown).
    bool btnSaveClick();
    virtual void configureEpreuve(PVirtualNode) {}
    virtual QString vstListeGetTextForNode(const rLigne &) { return {}; }
};

class TFormVttIndividuelConfiguration : public TFormVttConfigurationBase {
    Q_OBJECT
public:
    explicit TFormVttIndividuelConfiguration(QWidget *parent = nullptr);
    static void display();
    void configureEpreuve(PVirtualNode node) override;
    QString vstListeGetTextForNode(const rLigne &ligne) override;
    // Up to three lines: the speciality, the trial and its gates, the cross.
    static QString parametresText(const recEpreuvesParametresCompetitionValues &p);
};

class TFormVttEquipeConfiguration : public TFormVttConfigurationBase {
    Q_OBJECT
public:
    explicit TFormVttEquipeConfiguration(QWidget *parent = nullptr);
    static void display();
    // Switches the girls' bonus of the row and stores it at once.
    void configureEpreuve(PVirtualNode node) override;
    QString vstListeGetTextForNode(const rLigne &ligne) override;
    static QString parametresText(const recEpreuvesParametresCompetitionValues &p);
};

class TFormVttIndividuelConfigurationEpreuve : public TFormBaseNoResize {
    Q_OBJECT
public:
    explicit TFormVttIndividuelConfigurationEpreuve(QWidget *parent = nullptr);

    struct {
        int competition = 0;
        int epreuve = 0;
        TEpreuvesParametres *parametres = nullptr;
    } request;

    QCheckBox *chbxTrial;
    QSpinBox *UpDownTrialNbPoints;
    QComboBox *cbxNbPortes;
    QVector<QSpinBox *> portes; // UpDownZ11 to UpDownZ15, then UpDownZ21 to UpDownZ25
    QCheckBox *chbxDenivele;
    QCheckBox *chbxCross;
    QSpinBox *UpDownCrossMinEcart;
    QPushButton *btnSave;
    QPushButton *btnClose;
    QPushButton *btnDefaut;

    // True when the pair's parameters were stored.
    static bool input(int nCompetitionId, int nEpreuveId, TEpreuvesParametres &parametres);
    void initGUI(const recEpreuvesParametresCompetitionValues &values);
    // Gates beyond the count are hidden and set to 0.
    void checkPortes();
    // False, the dialog open, when the gates do not add up to the total or the store failed (shown).
    bool btnSaveClick();
};

class TFormVttJury : public TFormJuryBase {
    Q_OBJECT
public:
    explicit TFormVttJury(QWidget *parent = nullptr);
    ~TFormVttJury() override;

    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {50, 50}; }
    void btnPrintClick() override;

    static std::vector<rJury> juryRows();
    std::function<std::unique_ptr<TDataModuleVttIndividuel>()> dataModuleFactory;
    std::unique_ptr<TDataModuleVttIndividuel> dataModule;

    static void display();
};
