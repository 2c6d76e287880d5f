/*
 * Runs the modal dialog that edits the parameters of one event in one competition. The constructor
 * builds the widgets and wires the buttons, FormCreate fills the two combo boxes, and initGui
 * copies a parameter record into the widgets. btnSaveClick goes the other way: it checks the
 * lanes, reads the four times, then hands everything to one save call. FInit is raised while the
 * dialog fills itself, so that the lane handler reacts to the user's choices alone.
 */
#include "sports/swimming/fNatationPromotionnelConfigurationEpreuve.h"

#include "core/uDialogService.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fDefinirCouloirs.h"
#include "sports/swimming/fNatationConfigurationCompet.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"
#include "sports/swimming/uNatationOutils.h"
#include "ui/cEditors.h"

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

// The parameters object is kept as a plain pointer and used by the later handlers, so it must
// outlive the dialog. The combo boxes stay empty until FormCreate runs.
TFormNatationPromotionnelConfigurationEpreuve::TFormNatationPromotionnelConfigurationEpreuve(
    int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres, const QString &sCompetition, QWidget *parent)
    : TFormBaseNoResize(parent), FCompetitionId(nCompetitionId), FEpreuveId(nEpreuveId), FParametres(parametres)
{
    setObjectName(QStringLiteral("FormNatationPromotionnelConfigurationEpreuve"));
    auto *layout = new QVBoxLayout(this);
    // the event's swim is named by its competition ("Relais promotionnel - 4x25m NL")
    const TSaisieMarque saisie = natationSaisieMarque(QString(), sCompetition);
    // LabelCompetEpreuve and EditRecord are assigned nowhere else in this class, so this call has
    // to set them before initGui uses EditRecord. The same saisie goes to the three minima below,
    // which keeps the four times in one entry format.
    TFormNatationConfigurationCompet::enTete(this, layout, sCompetition, LabelCompetEpreuve, EditRecord, saisie);
    auto *minima = new QGroupBox(QStringLiteral(" Minima de qualification"), this);
    auto *fm = new QFormLayout(minima);
    EditTerritoire = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Minima territoire :"),
                                                                "EditTerritoire", saisie);
    EditSusceptible = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Susceptible national :"),
                                                                 "EditSusceptible", saisie);
    EditNational = TFormNatationConfigurationCompet::tempsBox(minima, fm, QStringLiteral("Minima national :"),
                                                              "EditNational", saisie);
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
    // Puts the defaults into the widgets without storing them: closing afterwards keeps the saved
    // values, and Enregistrer is needed to make the defaults permanent.
    connect(btnDefaut, &QPushButton::clicked, this,
            [this] { initGui(FParametres->getCompetition(FCompetitionId, FEpreuveId)->param_defaut); });
    // A new lane count proposes a matching first lane and number of usable lanes, which the user
    // may then change. An index of -1 means no selection and proposes nothing. Qt emits this
    // signal when the index changes, so picking the same entry again keeps values typed by hand.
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
    // The position in this list is the value stored in affectations.mode: 0 for Aléatoire, 1 for
    // Alphabétique, 2 for Performance. Inserting or reordering entries would change the meaning of
    // modes already saved.
    CbxTri->addItems({QStringLiteral("Aléatoire"), QStringLiteral("Alphabétique"), QStringLiteral("Performance")});
    // Adding the first item to an empty combo box moves its index from -1 to 0 and emits the
    // change signal, which the flag makes the lane handler ignore.
    FInit = true;
    TFormDefinirCouloirs::fillCbxListeCouloirs(CbxCouloirs);
    FInit = false;
    initGui(FParametres->getParametres(FCompetitionId, FEpreuveId));
}

// Serves both the stored parameters, at opening, and the default ones, from btnDefaut. A field
// added here needs its counterpart in btnSaveClick, or the user's change to it would be lost.
void TFormNatationPromotionnelConfigurationEpreuve::initGui(const recEpreuvesParametresCompetitionValues &v)
{
    FInit = true;
    CbxTri->setCurrentIndex(v.affectations.mode);
    (v.affectations.decroissant ? rbtnDecroissant : rbtnCroissant)->setChecked(true);
    EditRecord->setMarque(v.records.value);
    EditTerritoire->setMarque(v.minima.territoire);
    EditSusceptible->setMarque(v.minima.susceptible_national);
    EditNational->setMarque(v.minima.national);
    // The field named demi holds the number of qualifiers for Finale B; btnSaveClick uses the same
    // pairing.
    UpDownFinaleA->setValue(v.qualifies.finale);
    UpDownFinaleB->setValue(v.qualifies.demi);
    // The record holds a number of lanes while the combo box works by index, so the value is
    // converted here and converted back with calculateNombreCouloirs when saving.
    CbxCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(v.couloir.nombre));
    UpDownPremier->setValue(v.couloir.numero_premier);
    UpDownUtilisables->setValue(v.couloir.utilisables);
    FInit = false;
}

// Refusals come before any storage, and the modal result is set last, so a failure at any step
// leaves the dialog open with what was typed.
bool TFormNatationPromotionnelConfigurationEpreuve::btnSaveClick()
{
    if (!TFormDefinirCouloirs::isCorrectConfigCouloirs(CbxCouloirs, UpDownPremier->value(), UpDownUtilisables->value()))
        return false;
    int record = 0, territoire = 0, susceptible = 0, national = 0;
    // The times are read into locals first, so a refused one ends the save before the parameters
    // are touched.
    if (!lireSaisiesMarques({{EditRecord, &record},
                             {EditTerritoire, &territoire},
                             {EditSusceptible, &susceptible},
                             {EditNational, &national}}))
        return false;
    // The lambda captures the locals by reference, so it is valid only during this call and must
    // not be kept for later.
    if (!TRgNatationConfiguration::saveEpreuve(
            *FParametres, FCompetitionId, FEpreuveId, [&](recEpreuvesParametresCompetitionValues &v) {
                v.records.value = record;
                v.minima.territoire = territoire;
                v.minima.susceptible_national = susceptible;
                v.minima.national = national;
                // With nothing selected, currentIndex is -1 and is stored as 0, the Aléatoire
                // mode.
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

// True means the settings were stored, since mrOk is set only after a successful save; closing the
// dialog gives false.
bool TFormNatationPromotionnelConfigurationEpreuve::display(int nCompetitionId, int nEpreuveId,
                                                            TEpreuvesParametres *parametres,
                                                            const QString &sCompetition)
{
    auto form =
        createForm<TFormNatationPromotionnelConfigurationEpreuve>(nCompetitionId, nEpreuveId, parametres, sCompetition);
    return form->ShowModal() == mrOk;
}
