#include "sports/swimming/fNatationConfigurationCompet.h"

#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "rules/uEpreuvesParametres.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormNatationConfigurationCompet::TFormNatationConfigurationCompet(int nCompetitionId, int nEpreuveId,
                                                                   TEpreuvesParametres *parametres, const QString &,
                                                                   const QString &, const QString &sCompetition,
                                                                   QWidget *parent)
    : TFormBaseNoResize(parent), FCompetitionId(nCompetitionId), FEpreuveId(nEpreuveId), FParametres(parametres)
{
    setObjectName(QStringLiteral("FormNatationConfigurationCompet"));
    setWindowTitle(
        replaceCaptionMarker(QStringLiteral("<APP_NAME> - Configuration d'une épreuve de natation"), false, QString()));
    auto *layout = new QVBoxLayout(this);
    LabelCompetEpreuve = new QLabel(sCompetition, this);
    LabelCompetEpreuve->setObjectName(QStringLiteral("LabelCompetEpreuve"));
    layout->addWidget(LabelCompetEpreuve);
    auto *groupe = new QGroupBox(QStringLiteral(" Records "), this);
    auto *form = new QFormLayout(groupe);
    UpDownRecord = new QSpinBox(groupe);
    UpDownRecord->setObjectName(QStringLiteral("UpDownRecord"));
    UpDownRecord->setRange(0, 100000);
    LabelRecord = new QLabel(groupe);
    LabelRecord->setObjectName(QStringLiteral("LabelRecord"));
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(UpDownRecord);
    ligne->addWidget(LabelRecord);
    form->addRow(QStringLiteral("Valeur du record :"), ligne);
    layout->addWidget(groupe);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(UpDownRecord, &QSpinBox::valueChanged, this, [this](int v) { LabelRecord->setText(recordText(v)); });
}

void TFormNatationConfigurationCompet::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    const int record = FParametres->getParametres(FCompetitionId, FEpreuveId).records.value;
    UpDownRecord->setValue(record);
    LabelRecord->setText(recordText(record));
}

QString TFormNatationConfigurationCompet::recordText(int nValue)
{
    if (nValue <= 0)
        return QStringLiteral("Aucun record  ");
    return convertIntegerToDisplayChrono(nValue) + QStringLiteral("  ");
}

bool TFormNatationConfigurationCompet::btnSaveClick()
{
    TEpreuvesParametresCompetition *item = FParametres->getCompetition(FCompetitionId, FEpreuveId);
    const int avant = item->parametres.records.value;
    item->parametres.records.value = UpDownRecord->value();
    try {
        FParametres->insertOrUpdate(FCompetitionId, FEpreuveId);
    } catch (const std::exception &e) {
        // the window keeps what was stored
        item->parametres.records.value = avant;
        ShowError(QStringLiteral("Erreur d'enregistrement du record : ") + QString::fromUtf8(e.what()));
        return false;
    }
    setModalResult(mrOk);
    return true;
}

bool TFormNatationConfigurationCompet::display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                               const QString &sGroupe, const QString &sEpreuve,
                                               const QString &sCompetition)
{
    auto form = createForm<TFormNatationConfigurationCompet>(nCompetitionId, nEpreuveId, parametres, sGroupe, sEpreuve,
                                                             sCompetition);
    return form->ShowModal() == mrOk;
}
