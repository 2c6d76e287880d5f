#include "sports/swimming/fNatationConfigurationCompet.h"

#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"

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
    auto *layout = new QVBoxLayout(this);
    enTete(this, layout, sCompetition, LabelCompetEpreuve, UpDownRecord, LabelRecord, recordText);
    LabelRecord->setObjectName(QStringLiteral("LabelRecord"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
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
    const int record = UpDownRecord->value();
    if (!TRgNatationConfiguration::saveEpreuve(
            *FParametres, FCompetitionId, FEpreuveId,
            [record](recEpreuvesParametresCompetitionValues &v) { v.records.value = record; }))
        return false;
    setModalResult(mrOk);
    return true;
}

void TFormNatationConfigurationCompet::enTete(TFormBase *form, QVBoxLayout *layout, const QString &sCompetition,
                                              QLabel *&label, QSpinBox *&record, QLabel *&recordLabel,
                                              QString (*texte)(int))
{
    form->setWindowTitle(
        replaceCaptionMarker(QStringLiteral("<APP_NAME> - Configuration d'une épreuve de natation"), false, QString()));
    label = new QLabel(sCompetition, form);
    label->setObjectName(QStringLiteral("LabelCompetEpreuve"));
    layout->addWidget(label);
    auto *groupe = new QGroupBox(QStringLiteral(" Records "), form);
    auto *lignes = new QFormLayout(groupe);
    record = tempsBox(groupe, lignes, QStringLiteral("Valeur du record :"), "UpDownRecord", recordLabel, texte);
    layout->addWidget(groupe);
}

QSpinBox *TFormNatationConfigurationCompet::tempsBox(QWidget *parent, QFormLayout *form, const QString &sLibelle,
                                                     const char *name, QLabel *&label, QString (*texte)(int))
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 100000);
    label = new QLabel(parent);
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(s);
    ligne->addWidget(label);
    form->addRow(sLibelle, ligne);
    QObject::connect(s, &QSpinBox::valueChanged, label, [label, texte](int v) { label->setText(texte(v)); });
    return s;
}

bool TFormNatationConfigurationCompet::display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                               const QString &sGroupe, const QString &sEpreuve,
                                               const QString &sCompetition)
{
    auto form = createForm<TFormNatationConfigurationCompet>(nCompetitionId, nEpreuveId, parametres, sGroupe, sEpreuve,
                                                             sCompetition);
    return form->ShowModal() == mrOk;
}
