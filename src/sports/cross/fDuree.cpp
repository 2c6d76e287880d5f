#include "sports/cross/fDuree.h"

#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormDuree::TFormDuree(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définir une durée"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Durée : "), this));
    // each box says what it counts, as the duration reads: 1 h 05 min 20 s
    const auto spin = [&](const char *name, int max, const QString &unite, const QString &nom) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, max);
        s->setSuffix(QLatin1Char(' ') + unite);
        s->setAccessibleName(nom);
        s->setToolTip(nom);
        row->addWidget(s);
        return s;
    };
    EditHeures = spin("EditHeures", 23, QStringLiteral("h"), QStringLiteral("Heures"));
    EditMinutes = spin("EditMinutes", 59, QStringLiteral("min"), QStringLiteral("Minutes"));
    EditSecondes = spin("EditSecondes", 59, QStringLiteral("s"), QStringLiteral("Secondes"));
    layout->addLayout(row);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnEnregistrer->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    buttons->addWidget(btnEnregistrer);
    layout->addLayout(buttons);
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormDuree::setDuree(int nSecondes)
{
    const int s = std::max(0, nSecondes);
    EditHeures->setValue(s / 3600);
    EditMinutes->setValue((s % 3600) / 60);
    EditSecondes->setValue(s % 60);
}

int TFormDuree::duree() const
{
    return EditHeures->value() * 3600 + EditMinutes->value() * 60 + EditSecondes->value();
}

resultFormDuree TFormDuree::edit(int nDureeEnSecondes)
{
    auto form = createForm<TFormDuree>();
    form->setDuree(nDureeEnSecondes);
    resultFormDuree r;
    r.modalResult = form->ShowModal() == mrOk ? mrOk : mrCancel;
    r.duree_en_seconde = r.modalResult == mrOk ? form->duree() : nDureeEnSecondes;
    return r;
}
