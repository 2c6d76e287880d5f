/*
 * Edits the record of one swimming event in a small modal dialog. The parameters object belongs to
 * the caller: FormCreate() shows the record found in it, and btnSaveClick() reads the typed time,
 * stores it through the same object and closes with mrOk. display() turns that result into a
 * boolean for the caller. enTete() and tempsBox() are static so that other event dialogs can build
 * the same heading and time boxes.
 */
#include "sports/swimming/fNatationConfigurationCompet.h"

#include "core/uDialogService.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"
#include "ui/cEditors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The parameters pointer is kept, not owned, and must stay valid as long as the dialog. The group
// argument has no name because it is not used here. The event and competition names choose how a
// time may be typed, so they must be those of the ids given.
TFormNatationConfigurationCompet::TFormNatationConfigurationCompet(int nCompetitionId, int nEpreuveId,
                                                                   TEpreuvesParametres *parametres, const QString &,
                                                                   const QString &sEpreuve, const QString &sCompetition,
                                                                   QWidget *parent)
    : TFormBaseNoResize(parent), FCompetitionId(nCompetitionId), FEpreuveId(nEpreuveId), FParametres(parametres)
{
    setObjectName(QStringLiteral("FormNatationConfigurationCompet"));
    auto *layout = new QVBoxLayout(this);
    enTete(this, layout, sCompetition, LabelCompetEpreuve, EditRecord, natationSaisieMarque(sEpreuve, sCompetition));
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
    EditRecord->setMarque(FParametres->getParametres(FCompetitionId, FEpreuveId).records.value);
    // With the text selected, typing a time replaces the old record at once.
    EditRecord->selectAll();
}

bool TFormNatationConfigurationCompet::btnSaveClick()
{
    int record = 0;
    // The reader takes a list of box and target pairs, so one call can check several times. When
    // it refuses the text, nothing is stored and the dialog stays open for a correction.
    if (!lireSaisiesMarques({{EditRecord, &record}}))
        return false;
    // The function passed in changes the record alone; the other parameters of the event keep the
    // values they have in the object. A failed store also leaves the dialog open.
    if (!TRgNatationConfiguration::saveEpreuve(
            *FParametres, FCompetitionId, FEpreuveId,
            [record](recEpreuvesParametresCompetitionValues &v) { v.records.value = record; }))
        return false;
    setModalResult(mrOk);
    return true;
}

// label and record are the caller's members, set by this call, so they must not be used before it.
// The widgets get Qt parents under form and are deleted with it.
void TFormNatationConfigurationCompet::enTete(TFormBase *form, QVBoxLayout *layout, const QString &sCompetition,
                                              QLabel *&label, TSaisieMarqueEdit *&record, const TSaisieMarque &saisie)
{
    form->setWindowTitle(
        replaceCaptionMarker(QStringLiteral("<APP_NAME> - Configuration d'une épreuve de natation"), false, QString()));
    label = new QLabel(sCompetition, form);
    label->setObjectName(QStringLiteral("LabelCompetEpreuve"));
    layout->addWidget(label);
    auto *groupe = new QGroupBox(QStringLiteral(" Records "), form);
    auto *lignes = new QFormLayout(groupe);
    record = tempsBox(groupe, lignes, QStringLiteral("Valeur du record :"), "EditRecord", saisie);
    layout->addWidget(groupe);
}

TSaisieMarqueEdit *TFormNatationConfigurationCompet::tempsBox(QWidget *parent, QFormLayout *form,
                                                              const QString &sLibelle, const char *name,
                                                              const TSaisieMarque &saisie)
{
    auto *s = new TSaisieMarqueEdit(parent);
    s->setObjectName(QLatin1String(name));
    // The typing rules are given to the box before it is returned, so a caller can fill it or read
    // it straight away.
    s->setSaisie(saisie);
    form->addRow(sLibelle, s);
    return s;
}

bool TFormNatationConfigurationCompet::display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                               const QString &sGroupe, const QString &sEpreuve,
                                               const QString &sCompetition)
{
    auto form = createForm<TFormNatationConfigurationCompet>(nCompetitionId, nEpreuveId, parametres, sGroupe, sEpreuve,
                                                             sCompetition);
    // mrOk is set by btnSaveClick() after a successful store, so closing the window or a refused
    // save does not count as a change.
    return form->ShowModal() == mrOk;
}
