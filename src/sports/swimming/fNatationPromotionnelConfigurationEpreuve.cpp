#include "sports/swimming/fNatationPromotionnelConfigurationEpreuve.h"

#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fDefinirCouloirs.h"
#include "sports/swimming/fNatationConfigurationCompet.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"
#include "sports/swimming/uNatationOutils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using natation::upDown;

} // namespace

TFormNatationPromotionnelConfigurationEpreuve::TFormNatationPromotionnelConfigurationEpreuve(
    int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sCompetition, QWidget *parent)
    : TFormBaseNoResize(parent), FCompetitionId(nCompetitionId), FEpreuveId(nEpreuveId), FParametres(parametres)
{
    setObjectName(QStringLiteral("FormNatationPromotionnelConfigurationEpreuve"));
    auto *layout = new QVBoxLayout(this);
    TFormNatationConfigurationCompet::enTete(this, layout, sCompetition, LabelCompetEpreuve, UpDownRecord, LabelRecord,
                                             tempsTexte);
    auto *minima = new QGroupBox(QStringLiteral(" Minima de qualification"), this);
    auto *fm = new QFormLayout(minima);
    UpDownTerritoire = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Minima territoire :"),
                                                                  "UpDownTerritoire", LabelTerritoire, tempsTexte);
    UpDownSusceptible = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Susceptible national :"),
                                                                   "UpDownSusceptible", LabelSusceptible, tempsTexte);
    UpDownNational = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Minima national :"),
                                                                "UpDownNational", LabelNational, tempsTexte);
    layout->addWidget(minima);

    auto *affectations = new QGroupBox(QStringLiteral("Affectations :   "), this);
    auto *fa = new QFormLayout(affectations);
    CbxTri = new QComboBox(affectations);
    CbxTri->setObjectName(QStringLiteral("CbxTri"));
    rbtnCroissant = new QRadioButton(QStringLiteral("Du 1er au dernier"), affectations);
    rbtnDecroissant = new QRadioButton(QStringLiteral("Du dernier au 1er"), affectations);
    auto *sens = new QHBoxLayout;
    sens->addWidget(rbtnCroissant);
    sens->addWidget(rbtnDecroissant);
    fa->addRow(QStringLiteral("Tri : "), CbxTri);
    fa->addRow(QStringLiteral("Sens :"), sens);
    layout->addWidget(affectations);

    auto *qualifies = new QGroupBox(QStringLiteral(" Nombre de qualifiés : "), this);
    auto *fq = new QFormLayout(qualifies);
    UpDownFinaleA = upDown(qualifies, "UpDownFinaleA", 25);
    UpDownFinaleB = upDown(qualifies, "UpDownFinaleB", 25);
    fq->addRow(QStringLiteral("Finale A :"), UpDownFinaleA);
    fq->addRow(QStringLiteral("Finale B :"), UpDownFinaleB);
    layout->addWidget(qualifies);

    auto *lignes = new QGroupBox(QStringLiteral("Lignes : "), this);
    auto *fl = new QFormLayout(lignes);
    CbxCouloirs = new QComboBox(lignes);
    CbxCouloirs->setObjectName(QStringLiteral("CbxCouloirs"));
    UpDownPremier = upDown(lignes, "UpDownPremier", 100);
    UpDownUtilisables = upDown(lignes, "UpDownUtilisables", 100);
    fl->addRow(QStringLiteral("Nombre de lignes :"), CbxCouloirs);
    fl->addRow(QStringLiteral("1ère ligne utilisée :"), UpDownPremier);
    fl->addRow(QStringLiteral("Nb lignes utilisées :"), UpDownUtilisables);
    layout->addWidget(lignes);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnDefaut = new QPushButton(QStringLiteral("Valeurs par défaut"), this);
    btnDefaut->setObjectName(QStringLiteral("btnDefaut"));
    addButtonBar(layout, {btnDefaut}, {btnClose, btnSave});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDefaut, &QPushButton::clicked, this,
            [this] { initGui(FParametres->getCompetition(FCompetitionId, FEpreuveId)->param_defaut); });
    connect(CbxCouloirs, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FInit || index < 0)
            return;
        UpDownPremier->setValue(TFormDefinirCouloirs::calculatePremierCouloir(index));
        UpDownUtilisables->setValue(TFormDefinirCouloirs::calculateNbLignesUtilisables(index));
    });
}

void TFormNatationPromotionnelConfigurationEpreuve::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    CbxTri->addItems({QStringLiteral("Aléatoire"), QStringLiteral("Alphabétique"), QStringLiteral("Performance")});
    FInit = true;
    TFormDefinirCouloirs::fillCbxListeCouloirs(CbxCouloirs);
    FInit = false;
    initGui(FParametres->getParametres(FCompetitionId, FEpreuveId));
}

QString TFormNatationPromotionnelConfigurationEpreuve::tempsTexte(int nValue)
{
    return nValue <= 0 ? QStringLiteral("Aucune valeur  ")
                       : convertIntegerToDisplayChrono(nValue) + QStringLiteral("  ");
}

void TFormNatationPromotionnelConfigurationEpreuve::initGui(const recEpreuvesParametresCompetitionValues &v)
{
    FInit = true;
    CbxTri->setCurrentIndex(v.affectations.mode);
    (v.affectations.decroissant ? rbtnDecroissant : rbtnCroissant)->setChecked(true);
    UpDownRecord->setValue(v.records.value);
    UpDownTerritoire->setValue(v.minima.territoire);
    UpDownSusceptible->setValue(v.minima.susceptible_national);
    UpDownNational->setValue(v.minima.national);
    for (auto [s, l] : {std::pair{UpDownRecord, LabelRecord}, std::pair{UpDownTerritoire, LabelTerritoire},
                        std::pair{UpDownSusceptible, LabelSusceptible}, std::pair{UpDownNational, LabelNational}})
        l->setText(tempsTexte(s->value()));
    UpDownFinaleA->setValue(v.qualifies.finale);
    UpDownFinaleB->setValue(v.qualifies.demi);
    CbxCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(v.couloir.nombre));
    UpDownPremier->setValue(v.couloir.numero_premier);
    UpDownUtilisables->setValue(v.couloir.utilisables);
    FInit = false;
}

bool TFormNatationPromotionnelConfigurationEpreuve::btnSaveClick()
{
    if (!TFormDefinirCouloirs::isCorrectConfigCouloirs(CbxCouloirs, UpDownPremier->value(), UpDownUtilisables->value()))
        return false;
    if (!TRgNatationConfiguration::saveEpreuve(
            *FParametres, FCompetitionId, FEpreuveId, [this](recEpreuvesParametresCompetitionValues &v) {
                v.records.value = UpDownRecord->value();
                v.minima.territoire = UpDownTerritoire->value();
                v.minima.susceptible_national = UpDownSusceptible->value();
                v.minima.national = UpDownNational->value();
                v.affectations.mode = std::max(0, CbxTri->currentIndex());
                v.affectations.decroissant = rbtnDecroissant->isChecked();
                v.qualifies.finale = UpDownFinaleA->value();
                v.qualifies.demi = UpDownFinaleB->value();
                v.couloir.nombre = TFormDefinirCouloirs::calculateNombreCouloirs(CbxCouloirs->currentIndex());
                v.couloir.numero_premier = UpDownPremier->value();
                v.couloir.utilisables = UpDownUtilisables->value();
            }))
        return false;
    setModalResult(mrOk);
    return true;
}

bool TFormNatationPromotionnelConfigurationEpreuve::display(int nCompetitionId, int nEpreuveId,
                                                            TEpreuvesParametres *parametres,
                                                            const QString &sCompetition)
{
    auto form =
        createForm<TFormNatationPromotionnelConfigurationEpreuve>(nCompetitionId, nEpreuveId, parametres, sCompetition);
    return form->ShowModal() == mrOk;
}
