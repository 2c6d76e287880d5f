/*
 * Lets the user set how many results the press output takes for teams, relays and individuals, and
 * keeps the three counts as parameters. The constructor builds one panel per count and hides those
 * the current kind of championship does not use. FormShow then loads the stored counts into the
 * spin boxes, and btnCloseClick writes them back before it closes the dialog. Hidden counts are
 * loaded and stored like the others.
 */
#include "ui/fPresseConfiguration.h"

#include "core/aParametres.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "rules/uKindImpressions.h"
#include "rules/uPresse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// Builds one row and hands its spin box back through upDown, which is how the constructor fills
// the three UpDown members. Label and spin box are children of the returned widget, so hiding that
// widget hides the whole row.
QWidget *panel(QWidget *parent, const QString &objectName, const QString &caption, QSpinBox *&upDown,
               const QString &upDownName)
{
    auto *p = new QWidget(parent);
    p->setObjectName(objectName);
    auto *layout = new QHBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption, p);
    label->setMinimumWidth(90);
    upDown = new QSpinBox(p);
    upDown->setObjectName(upDownName);
    upDown->setRange(0, 25);
    // Only a starting value: FormShow replaces it with the stored count.
    upDown->setValue(5);
    layout->addWidget(label);
    layout->addWidget(upDown);
    layout->addStretch();
    return p;
}

// A stored count outside 0 to 25 shows at the nearest bound.
int limite(const QString &key)
{
    // An unreadable parameter is logged and replaced by 5, so one bad value does not keep the
    // dialog from opening or the other two counts from loading.
    try {
        return getIntParametre(key, 5);
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("TFormPresseConfiguration limite ") + key,
                        QStringLiteral("paramètre illisible, 5 par défaut"), e);
        return 5;
    }
}

} // namespace

TFormPresseConfiguration::TFormPresseConfiguration(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Presse : Configuration"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Nombre de résultats par compétition / épreuve :"), this);
    layout->addWidget(Label1);
    PanelEquipe = panel(this, QStringLiteral("PanelEquipe"), QStringLiteral("Equipes :"), UpDownEquipe,
                        QStringLiteral("UpDownEquipe"));
    PanelRelais = panel(this, QStringLiteral("PanelRelais"), QStringLiteral("Relais :"), UpDownRelais,
                        QStringLiteral("UpDownRelais"));
    PanelIndividuel = panel(this, QStringLiteral("PanelIndividuel"), QStringLiteral("Individuel :"), UpDownIndividuel,
                            QStringLiteral("UpDownIndividuel"));
    layout->addWidget(PanelEquipe);
    layout->addWidget(PanelRelais);
    layout->addWidget(PanelIndividuel);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    // The kind is read once, at construction, so a form already built does not follow a later
    // change of championship. In Qt a child hidden explicitly stays hidden when its window is
    // shown, so this can be done before ShowModal.
    const TPresseParties &parties = currentKindImpressions().presse;
    // the parts the kind has not are hidden
    for (const auto &[panel, bPartie] :
         {std::pair{PanelIndividuel, parties.individuel}, std::pair{PanelEquipe, parties.equipe},
          std::pair{PanelRelais, parties.relais}})
        if (!bPartie)
            panel->setVisible(false);
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TFormPresseConfiguration::FormShow()
{
    TFormBaseNoResize::FormShow();
    UpDownEquipe->setValue(limite(PRESSE_EQUIPE));
    UpDownIndividuel->setValue(limite(PRESSE_INDIVIDUEL));
    UpDownRelais->setValue(limite(PRESSE_RELAIS));
}

void TFormPresseConfiguration::btnCloseClick()
{
    // a value typed but not confirmed counts as well
    for (QSpinBox *u : {UpDownIndividuel, UpDownRelais, UpDownEquipe})
        u->interpretText();
    // All three counts are written, even those of hidden panels, which therefore need the values
    // loaded by FormShow. What is written is what the spin box holds: a stored 40 was cut to 25 on
    // loading and is stored as 25 here.
    try {
        setIntParametre(PRESSE_INDIVIDUEL, UpDownIndividuel->value());
        setIntParametre(PRESSE_RELAIS, UpDownRelais->value());
        setIntParametre(PRESSE_EQUIPE, UpDownEquipe->value());
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Impossible d'enregistrer la configuration de la presse : ") +
                  QString::fromUtf8(e.what()));
        // Without a modal result the dialog stays open with the counts as typed, and the user can
        // try again.
        return;
    }
    setModalResult(mrOk);
}

void TFormPresseConfiguration::display()
{
    auto form = createForm<TFormPresseConfiguration>();
    form->ShowModal();
}
