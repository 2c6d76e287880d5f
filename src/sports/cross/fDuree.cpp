#include "sports/cross/fDuree.h"

#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QKeyEvent>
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
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] {
        if (const QString r = refus(); !r.isEmpty())
            ShowMessage(r);
        else
            setModalResult(mrOk);
    });
    // a race's duration is minutes and seconds: the typing starts there
    EditHeures->installEventFilter(this);
    EditMinutes->installEventFilter(this);
    EditMinutes->setFocus(Qt::OtherFocusReason);
}

bool TFormDuree::eventFilter(QObject *watched, QEvent *event)
{
    // "12:40": the colon goes on to the seconds, as "1:" from the hours goes on to the minutes
    if (event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        if (t == QLatin1String(":") || t == QLatin1String("'")) {
            QSpinBox *suivante = watched == EditHeures ? EditMinutes : watched == EditMinutes ? EditSecondes : nullptr;
            if (suivante) {
                suivante->setFocus(Qt::OtherFocusReason);
                suivante->selectAll();
                return true;
            }
        }
    }
    return TFormBaseNoResize::eventFilter(watched, event);
}

namespace {

QString dureeTexte(qint64 nSecondes)
{
    return QStringLiteral("%1 h %2 min %3 s").arg(nSecondes / 3600).arg((nSecondes % 3600) / 60).arg(nSecondes % 60);
}

} // namespace

QString TFormDuree::refus() const
{
    const int d = duree();
    QString pourquoi;
    if (d < 1)
        pourquoi = QStringLiteral("%1 : un coureur arrive après le départ").arg(dureeTexte(d));
    else if (d > FMaximum)
        pourquoi = QStringLiteral("%1 dépasse %2, le temps écoulé depuis le départ de la course")
                       .arg(dureeTexte(d), dureeTexte(FMaximum));
    else
        return {};
    return QStringLiteral("Durée refusée : %1. Tapez une durée de %2 à %3, les minutes d'abord (12:40 pour 12 min "
                          "40 s).")
        .arg(pourquoi, dureeTexte(1), dureeTexte(FMaximum));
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

resultFormDuree TFormDuree::edit(int nDureeEnSecondes, int nMaximum)
{
    auto form = createForm<TFormDuree>();
    form->setDuree(nDureeEnSecondes);
    form->setMaximum(nMaximum);
    form->EditMinutes->selectAll();
    resultFormDuree r;
    r.modalResult = form->ShowModal() == mrOk ? mrOk : mrCancel;
    r.duree_en_seconde = r.modalResult == mrOk ? form->duree() : nDureeEnSecondes;
    return r;
}
