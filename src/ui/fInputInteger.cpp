/*
 * Asks for a whole number in a modal dialog and returns it along with the way the dialog was
 * closed. input is the entry point: it creates the form, fills it through setup, shows it and
 * reads the spin box.
 */
#include "ui/fInputInteger.h"

#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormInputInteger::TFormInputInteger(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie valeur entière"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Texte :"), this);
    Label2 = new QLabel(QStringLiteral("<indications>"), this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    UpDown2 = new QSpinBox(this);
    UpDown2->setValue(0);
    UpDown2->setToolTip(QStringLiteral("Saisissez votre texte..."));
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Valider"), this);
    btnEnregistrer->setDefault(true);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(UpDown2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(btnEnregistrer);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormInputInteger::setup(int nValue, int nMin, int nMax, const QString &sCaption, const QString &sSubCaption)
{
    // Bounds given in reverse are accepted: 10 and 1 give the range 1 to 10. The range must be set
    // before the value, because the spin box clamps to its current range: with the default 0 to
    // 99, a value of 250 would become 99.
    UpDown2->setRange(std::min(nMin, nMax), std::max(nMin, nMax));
    UpDown2->setValue(nValue);
    Label1->setText(sCaption);
    Label2->setText(sSubCaption);
}

void TFormInputInteger::FormShow()
{
    // Selecting the whole number lets the first key typed replace it.
    TFormBaseNoResize::FormShow();
    UpDown2->setFocus();
    UpDown2->selectAll();
}

recInputIntegerResult TFormInputInteger::input(int nValue, int nMin, int nMax, const QString &sCaption,
                                               const QString &sSubCaption)
{
    auto form = createForm<TFormInputInteger>();
    form->setup(nValue, nMin, nMax, sCaption, sSubCaption);
    recInputIntegerResult r;
    r.modal = form->ShowModal();
    // On cancel nValue comes back as it was given, even if it lies outside the bounds.
    r.value = r.modal == mrOk ? form->UpDown2->value() : nValue;
    return r;
}
