/*
 * Turns a swimmer count, a pool and a seeding direction into a fixed-width text table of heats and
 * lanes. display() creates the window, setup() copies the caller's values into the widgets, and
 * calculer() reads them back from there, so the button and the opening call share one path.
 * calculer() checks the pool, lets TNatationAffectations place the ranks, then hands the result to
 * lignesCalcul() for the layout. The pool list must be filled by FormCreate() before setup()
 * selects an entry in it.
 */
#include "sports/swimming/fNatationCalculCouloirs.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "setup/fDefinirCouloirs.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormNatationCalculCouloirs::TFormNatationCalculCouloirs(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Calcul des affectations de lignes"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtNbNageurs = new QSpinBox(this);
    edtNbNageurs->setRange(0, 100);
    cbxNbCouloirs = new QComboBox(this);
    edtPremierCouloir = new QSpinBox(this);
    edtUtilisables = new QSpinBox(this);
    for (QSpinBox *s : {edtPremierCouloir, edtUtilisables})
        s->setRange(0, 100);
    rbtnFirtsToLast = new QRadioButton(QStringLiteral("Du 1er au dernier"), this);
    rbtnLastToFirst = new QRadioButton(QStringLiteral("Du dernier au 1er"), this);
    // Both radio buttons have the window as parent, so Qt makes them exclusive: checking one
    // unchecks the other. This one is the default that setup() relies on when the order given is
    // not the ascending one.
    rbtnLastToFirst->setChecked(true);
    form->addRow(QStringLiteral("Nombre de nageurs :"), edtNbNageurs);
    form->addRow(QStringLiteral("Nombre de lignes du bassin :"), cbxNbCouloirs);
    form->addRow(QStringLiteral("Première ligne utilisée :"), edtPremierCouloir);
    form->addRow(QStringLiteral("Nombre de lignes utilisées :"), edtUtilisables);
    form->addRow(QStringLiteral("Sens :"), rbtnFirtsToLast);
    form->addRow(
        QString(),
        new QLabel(QStringLiteral("(1 =  meilleur perf de référence ou 1er alphabétique ou aléatoire)"), this));
    form->addRow(QString(), rbtnLastToFirst);
    form->addRow(
        QString(),
        new QLabel(QStringLiteral("(1 = moins bonne perf de référence ou Dernier alphabétique ou aléatoire)"), this));
    layout->addLayout(form);
    btnCalculer = new QPushButton(QStringLiteral("Afficher le calcul des affectations de lignes"), this);
    layout->addWidget(btnCalculer);
    MemoCouloirs = new QPlainTextEdit(this);
    MemoCouloirs->setReadOnly(true);
    // The table is lined up with spaces and bars, so it needs a fixed-width font; without
    // wrapping, a heat stays on one line however many lanes the pool has.
    MemoCouloirs->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoCouloirs->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(MemoCouloirs, 1);
    resize(900, 600);
    connect(btnCalculer, &QPushButton::clicked, this, [this] { calculer(); });
}

void TFormNatationCalculCouloirs::FormCreate()
{
    // The list has to be filled before an index is chosen: an empty combo box ignores
    // setCurrentIndex and would stay without a selection.
    TFormDefinirCouloirs::fillCbxListeCouloirs(cbxNbCouloirs);
    cbxNbCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(10));
    edtPremierCouloir->setValue(0);
    edtUtilisables->setValue(10);
    edtNbNageurs->setValue(10);
    TFormBaseNoResize::FormCreate();
}

void TFormNatationCalculCouloirs::setup(int nNbNageurs, int nNbCouloirs, int nPremierCouloir, int nUtilisables,
                                        const QString &sOrdre)
{
    if (nNbNageurs == 0)
        return;
    cbxNbCouloirs->setCurrentIndex(TFormDefinirCouloirs::getIndexNombreCouloirs(nNbCouloirs));
    edtNbNageurs->setValue(nNbNageurs);
    edtPremierCouloir->setValue(nPremierCouloir);
    edtUtilisables->setValue(nUtilisables);
    // There is no else branch: an order other than ascending keeps the button already checked,
    // which in a fresh window is last to first.
    if (sOrdre == TRI_ORDRE_CROISSANT)
        rbtnFirtsToLast->setChecked(true);
    calculer();
}

void TFormNatationCalculCouloirs::display(int nNbNageurs, int nNbCouloirs, int nPremierCouloir, int nUtilisables,
                                          const QString &sOrdre)
{
    auto form = createForm<TFormNatationCalculCouloirs>();
    form->setup(nNbNageurs, nNbCouloirs, nPremierCouloir, nUtilisables, sOrdre);
    form->ShowModal();
}

void TFormNatationCalculCouloirs::calculer()
{
    // A refused pool returns before the text area is cleared, so the previous table stays on
    // screen.
    if (!TFormDefinirCouloirs::isCorrectConfigCouloirs(cbxNbCouloirs, edtPremierCouloir->value(),
                                                       edtUtilisables->value()))
        return;
    const int nbCouloirs = TFormDefinirCouloirs::calculateNombreCouloirs(cbxNbCouloirs->currentIndex());
    TNatationAffectations affectations;
    const rNatationAffectationsRequest request{
        nbCouloirs, edtPremierCouloir->value(), edtUtilisables->value(), edtNbNageurs->value(),
        rbtnFirtsToLast->isChecked() ? TRI_ORDRE_CROISSANT : TRI_ORDRE_DECROISSANT};
    affectations.calculerAffectationsSeries(request);
    // Cleared before the feasibility test, so an impossible configuration leaves an empty area
    // behind its message and not the table of earlier values. With 0 swimmers that test is skipped
    // and no message appears.
    MemoCouloirs->clear();
    // a pool that cannot hold the swimmers is said, not drawn empty
    if (request.nb_nageurs > 0 && !TNatationAffectations::isPossible(request)) {
        MessageDlg(MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE, mtError, {mbOK});
        return;
    }
    MemoCouloirs->setPlainText(lignesCalcul(affectations, nbCouloirs).join(QLatin1Char('\n')));
}

QStringList TFormNatationCalculCouloirs::lignesCalcul(const TNatationAffectations &affectations, int nNbCouloirs)
{
    // Bounded by both sizes so that at() stays inside the lane list: a pool of 8 with a list of 10
    // lanes gives 8 columns, and a list of 6 gives 6.
    const int colonnes = std::min(nNbCouloirs, int(affectations.iCouloirs.size()));
    QStringList lignes;
    QString entete(10, QLatin1Char(' '));
    for (int c = 0; c < colonnes; ++c)
        entete += QLatin1Char('|') + leadSpaceCenter(QStringLiteral("LIGNE ") + affectations.iCouloirs.at(c), 10);
    lignes << entete + QLatin1Char('|');
    for (int s = 1; s <= affectations.getNbSeries(); ++s) {
        QString ligne = QStringLiteral(" SERIE ") + leadSpaceCenter(QString::number(s), 10);
        for (int c = 0; c < colonnes; ++c) {
            // The lane names are kept as text for the header and turned into numbers for the
            // lookup. Rank 0 means that nobody swims there, and is drawn as ten spaces to keep the
            // column width.
            const int rang = affectations.getClassement(s, affectations.iCouloirs.at(c).toInt());
            ligne += QLatin1Char('|') +
                     (rang == 0 ? QString(10, QLatin1Char(' ')) : leadSpaceCenter(QString::number(rang), 10));
        }
        lignes << ligne + QLatin1Char('|');
    }
    return lignes;
}
