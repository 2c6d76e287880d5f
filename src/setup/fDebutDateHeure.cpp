/*
 * Asks for a date and a time of day in a modal dialog and hands the result back, writing it to the
 * database on the way when a structure was given. The static entry points all go through run,
 * which creates the form, fills it with setup, shows it and reads the widgets back. The
 * identifiers kept by setup decide at the save click whether a competition's start, a day's start
 * or nothing is written.
 */
#include "setup/fDebutDateHeure.h"

#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "model/uCompetitions.h"
#include "model/uJournees.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormDebutDateHeure::TFormDebutDateHeure(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définir un horaire"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    dtpDate = new QDateEdit(this);
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Bounds each field to 0..nMax, so the three values always make a valid QTime, from 00:00:00
    // to 23:59:59.
    const auto spin = [this](int nMax) {
        auto *s = new QSpinBox(this);
        s->setRange(0, nMax);
        return s;
    };
    edtHeure = spin(23);
    edtMinute = spin(59);
    edtSeconde = spin(59);
    grid->addWidget(new QLabel(QStringLiteral("Date de début :"), this), 0, 0);
    grid->addWidget(dtpDate, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Heure de début : "), this), 1, 0);
    grid->addWidget(edtHeure, 1, 1);
    grid->addWidget(edtMinute, 1, 2);
    grid->addWidget(edtSeconde, 1, 3);
    layout->addLayout(grid);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer la date et heure"), this);
    btnEnregistrer->setDefault(true);
    addButtonBar(layout, {btnFermer}, {btnEnregistrer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrerClick(); });
}

// Has to run before the form is shown: the save click reads these identifiers to choose its
// target.
void TFormDebutDateHeure::setup(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                TDateTime dtCurrent)
{
    FStructureNumec = sStructureNumec;
    FCompetitionId = nCompetitionId;
    FEpreuveId = nEpreuveId;
    FJourneeNumero = nJourneeNumero;
    const QDateTime dt = dtCurrent.isNull() ? appClock().currentDateTime() : dtCurrent.toDateTime();
    dtpDate->setDate(dt.date());
    edtHeure->setValue(dt.time().hour());
    edtMinute->setValue(dt.time().minute());
    edtSeconde->setValue(dt.time().second());
}

TDateTime TFormDebutDateHeure::dateHeure() const
{
    return TDateTime::fromDateTime(
        QDateTime(dtpDate->date(), QTime(edtHeure->value(), edtMinute->value(), edtSeconde->value(), 0)));
}

void TFormDebutDateHeure::btnEnregistrerClick()
{
    const TDateTime dt = dateHeure();
    // EMPTY_VALUE is what edit passes: nothing is written, but the dialog still closes with mrOk
    // so that run returns the value.
    if (FStructureNumec != EMPTY_VALUE) {
        try {
            // Without a day number the start belongs to the competition and event as a whole; any
            // other number selects that day's own start.
            if (FJourneeNumero == EMPTY_INT_ID)
                TCompetitions::setDateDebutBdd(FStructureNumec, FCompetitionId, FEpreuveId, dt);
            else
                TJournees::setDateDebutBdd(FStructureNumec, FCompetitionId, FEpreuveId, FJourneeNumero, dt);
        } catch (const std::exception &e) {
            ShowError(QStringLiteral("Erreur TFormDebutDateHeure.btnEnregistrerClick :") + QString::fromUtf8(e.what()));
        }
    }
    setModalResult(mrOk);
}

// A result other than mrOk is folded into mrCancel, and dtDateHeure then keeps its default value.
resultFormDebutDateHeure TFormDebutDateHeure::run(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                  int nJourneeNumero, TDateTime dtCurrent)
{
    auto form = createForm<TFormDebutDateHeure>();
    form->setup(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, dtCurrent);
    resultFormDebutDateHeure r;
    r.modalResult = form->ShowModal() == mrOk ? mrOk : mrCancel;
    if (r.modalResult == mrOk)
        r.dtDateHeure = form->dateHeure();
    return r;
}

resultFormDebutDateHeure TFormDebutDateHeure::inputCompetition(const QString &sStructureNumec, int nCompetitionId,
                                                               int nEpreuveId, TDateTime dtCurrent)
{
    return run(sStructureNumec, nCompetitionId, nEpreuveId, EMPTY_INT_ID, dtCurrent);
}

// nJourneeNumero must be a real day number: EMPTY_INT_ID would write the start of the whole
// competition and event instead.
resultFormDebutDateHeure TFormDebutDateHeure::inputJournee(const QString &sStructureNumec, int nCompetitionId,
                                                           int nEpreuveId, int nJourneeNumero, TDateTime dtCurrent)
{
    return run(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, dtCurrent);
}

resultFormDebutDateHeure TFormDebutDateHeure::edit(TDateTime dtCurrent)
{
    return run(EMPTY_VALUE, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, dtCurrent);
}
