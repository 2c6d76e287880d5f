#pragma once
// A gymnastics championship's configuration: team mode and sizes, each
// competition's rounds (written at once from the list's menu), the sponsor
// logos and, for elite boys, the minimum score for the final.

#include "model/uCompetitions.h"
#include "sports/gymnastics/rules/rgGymnastiqueConfiguration.h"
#include "ui/fListBaseTools.h"
#include "ui/uCompetitionsConfiguration.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TFrameSponsors;

class TFormGymnastiqueConfiguration : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormGymnastiqueConfiguration(QWidget *parent = nullptr);

    static void display();

    using rLigne = rLigneCompetitionConfiguration;

    QTabWidget *PageControl;
    QRadioButton *rbtnAuto;
    QRadioButton *rbtnEquipe;
    QRadioButton *rbtnEquipeAuto;
    QRadioButton *rbtnEquipeNone;
    QSpinBox *UpDownNbParEquipeMin;
    QSpinBox *UpDownNbParEquipeMax;
    TVirtualStringTree *vstListe;
    QMenu *PopupMnuTours;
    QAction *MnuSerie;
    QAction *MnuFinale;
    TFrameSponsors *FrameSponsors;
    QPushButton *btnSave;
    QPushButton *btnClose;

    void FormCreate() override;
    virtual QString designedCaption() const { return QStringLiteral("<APP_NAME> - Gymnastique - Configuration"); }
    virtual void loadParams();
    // The settings shown; the minimum score is the elite boys' only.
    virtual rGymnastiqueConfiguration screenConfiguration() const;
    virtual bool withNoteMinimale() const { return false; }
    virtual void setDefinePropertiesControls() {}
    void setStateControls();
    virtual void setStateControl(bool /*bFinaleResults*/) {}
    void fillCompetitions();
    // False when refused or not stored (with its message): the window stays open.
    bool btnSaveClick();
    void MnuTourClick(int nNombreTours);
    QString cellText(const rLigne &ligne, int column) const;
};

class TFormGymnastiquePromoHFConfiguration : public TFormGymnastiqueConfiguration {
    Q_OBJECT
public:
    using TFormGymnastiqueConfiguration::TFormGymnastiqueConfiguration;
    static void display();
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Gymnastique Promotionnelle Homme et Femme Configuration");
    }
};

class TFormGymnastiquePromoMixteConfiguration : public TFormGymnastiqueConfiguration {
    Q_OBJECT
public:
    using TFormGymnastiqueConfiguration::TFormGymnastiqueConfiguration;
    static void display();
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat de Gymnastique Promotionnelle "
                              "Mixte");
    }
    // Teams of at least three, at most four or more.
    void setDefinePropertiesControls() override;
};

class TFormGymnastiqueEliteHommeConfiguration : public TFormGymnastiqueConfiguration {
    Q_OBJECT
public:
    explicit TFormGymnastiqueEliteHommeConfiguration(QWidget *parent = nullptr);
    static void display();
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Gymnastique Elite Homme - Configuration");
    }

    QWidget *PanelNoteMinimale;
    QLineEdit *EditNoteMinimale;
    QLabel *LabelNoteFormatee;

    void loadParams() override;
    rGymnastiqueConfiguration screenConfiguration() const override;
    bool withNoteMinimale() const override { return true; }
    void setStateControl(bool bFinaleResults) override;
    void EditNoteMinimaleChange();
};
