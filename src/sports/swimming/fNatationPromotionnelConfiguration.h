#pragma once
// The configuration of a Promotionnel or Elite swimming championship: the
// pool, the teams and the jury bonus, every event with its rounds, entries
// and settings (one at a time or all at once), the records file and the
// sponsor logos.

#include "rules/uEpreuvesParametres.h"
#include "setup/fBaseCompetitionConfigTools.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFrameSponsors;

class TFormNatationPromotionnelConfiguration : public TFormBaseCompetitionConfigTools {
    Q_OBJECT
public:
    explicit TFormNatationPromotionnelConfiguration(QWidget *parent = nullptr);

    static void display();

    QTabWidget *PageControl;
    QComboBox *CbxBassin;
    QSpinBox *UpDownNbMin;
    QSpinBox *UpDownNbMax;
    QRadioButton *rbtnEquipeNone;
    QRadioButton *rbtnEquipeAuto;
    QRadioButton *rbtnEquipe;
    QRadioButton *rbtnAuto;
    QSpinBox *UpDownBonusJury;
    QLineEdit *EditFilter;
    QPushButton *btnOutils;
    QMenu *PopupMenuOutils;
    TFrameSponsors *FrameSponsors;
    QPushButton *btnSave;
    QPushButton *btnClose;
    std::unique_ptr<TEpreuvesParametres> parametres;

    void FormCreate() override;
    virtual QString designedCaption() const
    {
        return QStringLiteral("<APP_NAME> - Promotionnel Natation - Configuration");
    }
    TIntegerArray AutoResizeVstListeColumnsRatios() override { return {35, 15, 50}; }
    void Affections_initialise_couloirs(const rCompetition &row, int nTour, QStringList &report, int nUtilisables,
                                        int nPremier, int nNbCouloirs) override;
    bool needInscriptions() override { return false; }

    QString cellText(const rCompetition &c, int column) const;
    void fillCompetitions();
    void applyFilter(const QString &sText);
    // False when not stored (with its message): the window stays open.
    bool btnSaveClick();
    void cycleNombreTours(PVirtualNode node);
    void editEpreuve(PVirtualNode node);
    void importRecords();
    void exportRecords();
};

class TFormNatationEliteConfiguration : public TFormNatationPromotionnelConfiguration {
    Q_OBJECT
public:
    using TFormNatationPromotionnelConfiguration::TFormNatationPromotionnelConfiguration;
    static void display();
    QString designedCaption() const override { return QStringLiteral("<APP_NAME> - Elite Natation - Configuration"); }
};
