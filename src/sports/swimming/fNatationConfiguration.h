#pragma once
// The configuration of a plain or Criterium swimming championship: the pool
// and heat settings, the competitions with their rounds (plain swimming) and
// records, and the sponsor logos.

#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"
#include "ui/fListBaseTools.h"
#include "ui/uCompetitionsConfiguration.h"

#include <functional>
#include <memory>

class QBoxLayout;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFrameSponsors;

class TFormNatationConfiguration : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormNatationConfiguration(QWidget *parent = nullptr);

    static void display();

    using rLigne = rLigneCompetitionConfiguration;

    QTabWidget *PageControl;
    QSpinBox *UpDownLongueurBassin;
    QSpinBox *UpDownNbCouloirs;
    QSpinBox *UpDownNbQualifies;
    QLabel *LabelNbQualifies;
    QComboBox *CbxTriCouloirs;
    TVirtualStringTree *vstListe;
    QMenu *PopupMnuTours;
    TFrameSponsors *FrameSponsors;
    QPushButton *btnSave;
    QPushButton *btnClose;
    std::unique_ptr<TEpreuvesParametres> parametres;

    void FormCreate() override;
    virtual QString designedCaption() const
    {
        return QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat de natation");
    }
    // Plain swimming sets the rounds and the qualifiers; Criterium neither.
    virtual bool withTours() const { return true; }
    QString cellText(const rLigne &ligne, int column) const;
    // False when not stored (with its message): the window stays open.
    bool btnSaveClick();
    // The focused row's rounds: a value, or the next one (-1).
    void setNombreTours(int nNombreTours);
    void editRecord(PVirtualNode node);

    // The sponsors page and the save and close buttons every swimming
    // configuration window ends with; "Fermer" closes storing nothing.
    static TFrameSponsors *addSponsorsEtBoutons(TFormBase *form, QTabWidget *pages, QBoxLayout *layout,
                                                QPushButton *&save, QPushButton *&close,
                                                const std::function<void()> &onSave, QPushButton *gauche = nullptr);
};

class TFormNatationCriteriumConfiguration : public TFormNatationConfiguration {
    Q_OBJECT
public:
    using TFormNatationConfiguration::TFormNatationConfiguration;
    static void display();
    QString designedCaption() const override
    {
        return QStringLiteral("<APP_NAME> - Criterium Natation - Configuration");
    }
    bool withTours() const override { return false; }
};
