/*
 * Gathers the choices for printing a set of bib stickers in a modal dialog, then passes them to
 * the print data module. configure drives the whole path: it creates the form, shows it and, when
 * validated, reads the widgets through choix before printing. The constructor sets the defaults,
 * then adapts them to the print settings of the current championship kind, which may remove sheet
 * models and select the bar code option. The widgets are the only store of the choices, so choix
 * can be read whenever the form exists.
 */
#include "ui/fImpressionDossardCfg.h"

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uKindImpressions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormImpressionDossardCfg::TFormImpressionDossardCfg(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Impression des dossards"));
    auto *layout = new QVBoxLayout(this);

    auto *modeles = new QGroupBox(QStringLiteral(" Modèle d'étiquettes : "), this);
    auto *modelesLayout = new QVBoxLayout(modeles);
    // The button comes in as a reference to the member pointer, so the member itself is assigned.
    // The radio buttons share the group box as parent, which is what makes Qt keep them mutually
    // exclusive.
    const auto radio = [&](QRadioButton *&button, const char *name, const QString &text) {
        button = new QRadioButton(text, modeles);
        button->setObjectName(QLatin1String(name));
        modelesLayout->addWidget(button);
    };
    radio(rbtn_x2, "rbtn_x2", QStringLiteral("2 étiquettes par planche"));
    radio(rbtn_x4, "rbtn_x4", QStringLiteral("4 étiquettes par planche"));
    radio(rbtn_x6, "rbtn_x6", QStringLiteral("6 étiquettes par planche"));
    radio(rbtn_x8, "rbtn_x8", QStringLiteral("8 étiquettes par planche"));
    radio(rbtn_x14, "rbtn_x14", QStringLiteral("14 étiquettes par planche"));
    // Four per sheet is never hidden further down and is also the fallback of choix, so the
    // default choice holds for each championship kind.
    rbtn_x4->setChecked(true);
    layout->addWidget(modeles);

    auto *codes = new QGroupBox(QStringLiteral(" Code à barre : "), this);
    auto *codesLayout = new QVBoxLayout(codes);
    // A parent of its own keeps this pair apart from the sheet models: checking one here does not
    // uncheck a model.
    rbtnAvecCb = new QRadioButton(QStringLiteral("Avec code barre"), codes);
    rbtnAvecCb->setObjectName(QStringLiteral("rbtnAvecCb"));
    rbtnSansCb = new QRadioButton(QStringLiteral("Sans code barre"), codes);
    rbtnSansCb->setObjectName(QStringLiteral("rbtnSansCb"));
    codesLayout->addWidget(rbtnAvecCb);
    codesLayout->addWidget(rbtnSansCb);
    layout->addWidget(codes);

    auto *ordre = new QGroupBox(QStringLiteral("Ordre d'impression :"), this);
    auto *ordreLayout = new QVBoxLayout(ordre);
    ComboBoxSortStickers = new QComboBox(ordre);
    ComboBoxSortStickers->setObjectName(QStringLiteral("ComboBoxSortStickers"));
    ComboBoxSortStickers->addItems(printDossardSortTexts());
    ComboBoxSortStickers->setCurrentIndex(0);
    ordreLayout->addWidget(ComboBoxSortStickers);
    layout->addWidget(ordre);

    auto *depart = new QGroupBox(QStringLiteral(" Étiquette de démarrage : "), this);
    auto *departLayout = new QHBoxLayout(depart);
    auto *label = new QLabel(QStringLiteral("Numéro de la première étiquette"), depart);
    label->setToolTip(QStringLiteral("De gauche à droite puis de haut en bas"));
    UpDownFirstSticker = new QSpinBox(depart);
    UpDownFirstSticker->setObjectName(QStringLiteral("UpDownFirstSticker"));
    UpDownFirstSticker->setRange(1, 20);
    UpDownFirstSticker->setValue(1);
    UpDownFirstSticker->setToolTip(label->toolTip());
    departLayout->addWidget(label);
    departLayout->addWidget(UpDownFirstSticker);
    layout->addWidget(depart);

    btnSelectionner = new QPushButton(QStringLiteral("Lancer l'impression"), this);
    btnSelectionner->setObjectName(QStringLiteral("btnSelectionner"));
    btnSelectionner->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnSelectionner);
    layout->addLayout(buttons);
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });

    // Must come after the radio buttons are built, since it hides two of them and checks one of
    // the bar code pair.
    const TKindDossards &dossards = currentKindImpressions().dossards;
    if (dossards.grandsModelesSeuls) {
        rbtn_x8->hide();
        rbtn_x14->hide();
    }
    (dossards.sansCodeBarre ? rbtnSansCb : rbtnAvecCb)->setChecked(true);
}

recImpressionDossardChoix TFormImpressionDossardCfg::choix() const
{
    recImpressionDossardChoix c;
    // The tests use isHidden, not isVisible: it reports only an explicit hide, so the answer stays
    // right once the dialog has closed, which is when configure calls this. A hidden 8 or 14 model
    // falls through to the 4 model.
    if (rbtn_x2->isChecked())
        c.sTemplate = DOSSARDS_PRINT_FILENAME_MODELE_X2;
    else if (rbtn_x6->isChecked())
        c.sTemplate = DOSSARDS_PRINT_FILENAME_MODELE_X6;
    else if (rbtn_x8->isChecked() && !rbtn_x8->isHidden())
        c.sTemplate = DOSSARDS_PRINT_FILENAME_MODELE_X8;
    else if (rbtn_x14->isChecked() && !rbtn_x14->isHidden())
        c.sTemplate = DOSSARDS_PRINT_FILENAME_MODELE_X14;
    else
        c.sTemplate = DOSSARDS_PRINT_FILENAME_MODELE_X4;
    // The list position is cast straight to the enum, so the texts must come in the enum's order.
    // The bound turns -1, no selection, into 0 and stops at pds_comite.
    c.eSort = enumPrintDossardSort(qBound(0, ComboBoxSortStickers->currentIndex(), int(pds_comite)));
    // The user counts stickers from 1 while the print wants the number to skip: 1 gives 0, and 5
    // leaves four empty.
    c.nIndex = UpDownFirstSticker->value() - 1;
    c.bDossardWithoutCab = rbtnSansCb->isChecked();
    return c;
}

void TFormImpressionDossardCfg::configure(const TInscriptions &inscriptions)
{
    auto form = createForm<TFormImpressionDossardCfg>();
    // The form outlives ShowModal, so its widgets can still be read below. A result other than
    // mrOk prints nothing.
    if (form->ShowModal() != mrOk)
        return;
    const recImpressionDossardChoix c = form->choix();
    datamodPrintDossard().printParticipantsDossards(inscriptions, c.sTemplate, c.nIndex, c.eSort, c.bDossardWithoutCab);
}
