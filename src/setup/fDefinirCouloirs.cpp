/*
 * Asks how many lanes a track or lines a pool has, which one is used first and how many are used,
 * and refuses combinations that don't fit. The index in the count list is the shared key: it gives
 * the count, the default first lane and the default number used. Choosing a count refills both
 * spin boxes, and a change to any of the three inputs reruns the check into the red label. The
 * confirm button runs the same check and closes the dialog only when it yields no message.
 */
#include "setup/fDefinirCouloirs.h"

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uKindSetup.h"
#include "rules/uEpreuvesParametres.h"
#include "ui/uShellWindows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A pool's lines rather than a track's lanes.
bool couloirsDuBassin()
{
    return currentKindSetup().couloirs.bassin;
}

// Round 1 may be run in groups: the fourth choice is a number of participants per heat.
bool couloirsParGroupes()
{
    return kindParametres(igCurrentChampionnat.getChampionnatSport()).serieEnGroupes != nullptr;
}

QString mot()
{
    return couloirsDuBassin() ? QStringLiteral("ligne") : QStringLiteral("couloir");
}

} // namespace

TFormDefinirCouloirs::TFormDefinirCouloirs(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration du stade"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cbxNbCouloirs = new QComboBox(this);
    cbxNbCouloirs->setObjectName(QStringLiteral("cbxNbCouloirs"));
    edtPremierCouloir = new QSpinBox(this);
    edtUtilisables = new QSpinBox(this);
    for (QSpinBox *s : {edtPremierCouloir, edtUtilisables})
        s->setRange(0, 100);
    lblNbCouloirs = new QLabel(QStringLiteral("Nombre de couloirs :"), this);
    lblPremierCouloir = new QLabel(QStringLiteral("1er couloir utilisé :"), this);
    lblUtilisables = new QLabel(QStringLiteral("Nombre de couloirs utilisés :"), this);
    lblHintNbCouloirs =
        new QLabel(QStringLiteral("ou nombre de participants par série pour les courses en ligne"), this);
    lblHintPremierCouloir = new QLabel(QStringLiteral("Sélectionner 1 pour les courses en ligne"), this);
    lblHintUtilisables = new QLabel(QStringLiteral("ou nb de participants par série pour les courses en ligne"), this);
    form->addRow(lblNbCouloirs, cbxNbCouloirs);
    form->addRow(QString(), lblHintNbCouloirs);
    form->addRow(lblPremierCouloir, edtPremierCouloir);
    form->addRow(QString(), lblHintPremierCouloir);
    form->addRow(lblUtilisables, edtUtilisables);
    form->addRow(QString(), lblHintUtilisables);
    layout->addLayout(form);
    lblErreur = new QLabel(this);
    lblErreur->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(lblErreur);
    btnVoirCalcul = new QPushButton(QStringLiteral("Voir le calcul..."), this);
    btnValider = new QPushButton(QStringLiteral("Valider"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    addButtonBar(layout, {btnVoirCalcul}, {btnAnnuler, btnValider});
    btnValider->setDefault(true);

    connect(cbxNbCouloirs, &QComboBox::currentIndexChanged, this, [this] { cbxNbCouloirsChange(); });
    connect(edtPremierCouloir, &QSpinBox::valueChanged, this, [this] { showMessage(); });
    connect(edtUtilisables, &QSpinBox::valueChanged, this, [this] { showMessage(); });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnValider, &QPushButton::clicked, this, [this] {
        if (isCorrectConfigCouloirs(cbxNbCouloirs, getPremierCouloir(), getUtilisablesCouloirs()))
            setModalResult(mrOk);
    });
    connect(btnVoirCalcul, &QPushButton::clicked, this, [this] {
        if (cbxNbCouloirs->currentIndex() < 0)
            return;
        // the simulator belongs to the sport that provides it
        const auto simulateur = shellWindows().simulateurCouloirs;
        if (!simulateur)
            return TShellWindows::run({});
        simulateur(getUtilisablesCouloirs(), getNbCouloirs(), getPremierCouloir(), getUtilisablesCouloirs(),
                   QStringLiteral("TRI_ORDRE_CROISSANT"));
    });
}

void TFormDefinirCouloirs::FormCreate()
{
    {
        // Filling an empty list makes Qt select its first entry and emit currentIndexChanged.
        // Blocking that and resetting to -1 leaves nothing chosen until FormShow, whose move to 0
        // is then a real change that fills the spin boxes.
        const QSignalBlocker block(cbxNbCouloirs);
        fillCbxListeCouloirs(cbxNbCouloirs);
        cbxNbCouloirs->setCurrentIndex(-1);
    }
    if (couloirsDuBassin()) {
        setWindowTitle(QStringLiteral("<APP_NAME> - Configuration du bassin"));
        lblNbCouloirs->setText(QStringLiteral("Nombre de lignes du bassin :"));
        lblPremierCouloir->setText(QStringLiteral("1ère ligne utilisée :"));
        lblUtilisables->setText(QStringLiteral("Nombre de lignes utilisées :"));
        for (QLabel *hint : {lblHintNbCouloirs, lblHintPremierCouloir, lblHintUtilisables})
            hint->clear();
    } else {
        btnVoirCalcul->hide();
    }
    TFormBaseNoResize::FormCreate();
}

void TFormDefinirCouloirs::FormShow()
{
    TFormBaseNoResize::FormShow();
    // Showing the form starts again from the first entry, overwriting an earlier choice. Qt emits
    // currentIndexChanged only when the index really changes, so when it is already 0 the handler
    // has to be called by hand.
    if (cbxNbCouloirs->currentIndex() == 0)
        cbxNbCouloirsChange();
    else
        cbxNbCouloirs->setCurrentIndex(0);
}

void TFormDefinirCouloirs::cbxNbCouloirsChange()
{
    const int index = cbxNbCouloirs->currentIndex();
    {
        // Without the blockers the check would also run on a half-updated pair: going from 8 lanes
        // to 4, the old 8 used could be tested against 4. showMessage below checks the final pair
        // once.
        const QSignalBlocker b1(edtPremierCouloir);
        const QSignalBlocker b2(edtUtilisables);
        edtPremierCouloir->setValue(calculatePremierCouloir(index));
        edtUtilisables->setValue(calculateNbLignesUtilisables(index));
    }
    showMessage();
}

void TFormDefinirCouloirs::showMessage()
{
    lblErreur->setText(getMessageCorrectConfigCouloirs(cbxNbCouloirs, getPremierCouloir(), getUtilisablesCouloirs()));
}

// The entry order is a contract with the index switches below: 0 is 4, 1 is 6, 2 is 8, and 3
// exists only for a pool or a sport run in groups.
void TFormDefinirCouloirs::fillCbxListeCouloirs(QComboBox *list)
{
    list->clear();
    const QString unite = couloirsDuBassin() ? QStringLiteral(" lignes") : QStringLiteral(" couloirs");
    for (int n : {4, 6, 8})
        list->addItem(QString::number(n) + unite);
    if (couloirsDuBassin())
        list->addItem(QStringLiteral("10") + unite);
    else if (couloirsParGroupes())
        list->addItem(QStringLiteral("Nb de participants par série"));
}

// Inverse of calculateNombreCouloirs: 8 gives 2, and both meanings of the fourth entry give 3. An
// unknown count falls back to 0, the entry for 4.
int TFormDefinirCouloirs::getIndexNombreCouloirs(int nNbCouloirs)
{
    switch (nNbCouloirs) {
    case 6:
        return 1;
    case 8:
        return 2;
    case 10:
    case NB_COULOIRS_PARTICIPANTS_PAR_SERIE:
        return 3;
    default:
        return 0;
    }
}

// Also answers for indexes outside the list: -1 gives 4, and 3 gives 0 when the sport has no
// fourth entry.
int TFormDefinirCouloirs::calculateNombreCouloirs(int nIndex)
{
    switch (nIndex) {
    case 1:
        return 6;
    case 2:
        return 8;
    case 3:
        return couloirsDuBassin() ? 10 : couloirsParGroupes() ? NB_COULOIRS_PARTICIPANTS_PAR_SERIE : 0;
    default:
        return 4;
    }
}

// Only the ten-line pool is numbered from 0, so its lines are 0 to 9; the other choices start at
// 1.
int TFormDefinirCouloirs::calculatePremierCouloir(int nIndex)
{
    return nIndex == 3 && couloirsDuBassin() ? 0 : 1;
}

int TFormDefinirCouloirs::calculateNbLignesUtilisables(int nIndex)
{
    switch (nIndex) {
    case 1:
        return 6;
    case 2:
        return 8;
    case 3:
        return 10;
    default:
        return 4;
    }
}

QString TFormDefinirCouloirs::getMessageCorrectConfigCouloirs(int nIndex, int nPremier, int nUtilisables)
{
    const QString w = mot();
    QString message;
    // With no selection the checks below still run, against 4 lanes, so a later failure can
    // replace the request to select a count.
    int nb = 4;
    if (nIndex < 0)
        message = QStringLiteral("Vous devez sélectionner un nombre de ") + w + QStringLiteral("s !");
    else
        nb = calculateNombreCouloirs(nIndex);
    // each failing check replaces the message: the last one is reported
    if (nb == NB_COULOIRS_PARTICIPANTS_PAR_SERIE) {
        // Participants per heat have no lane total to fit into, so the range check further down is
        // skipped for them.
        if (nPremier != 1)
            message = QStringLiteral("Le premier couloir doit être à 1 !");
        if (nUtilisables == 0)
            message = QStringLiteral("Le nombre de couloirs utilisées doit être supérieur à 1 !");
        return message;
    }
    if (nUtilisables <= 0)
        message = QStringLiteral("Il faut au moins utiliser 1 ") + w + QStringLiteral(" !");
    if (nb != 10 && nPremier <= 0)
        message = couloirsDuBassin() ? QStringLiteral("La première ligne ne peut pas être 0 !")
                                     : QStringLiteral("Le premier couloir ne peut pas être 0 !");
    // The last lane used must exist. With 8 lanes numbered from 1, starting at 3 with 6 used ends
    // at 3 + 6 - 1 = 8 and passes, while 7 used gives 9 and fails. Ten lines run from 0 to 9, so
    // nothing is subtracted: 0 + 10 passes, 1 + 10 gives 11 and fails.
    if (nPremier + nUtilisables - (nb == 10 ? 0 : 1) > nb)
        message = QStringLiteral("La configuration des ") + w + QStringLiteral("s n'est pas possible !");
    return message;
}

QString TFormDefinirCouloirs::getMessageCorrectConfigCouloirs(const QComboBox *list, int nPremier, int nUtilisables)
{
    // A null list counts as no selection.
    return getMessageCorrectConfigCouloirs(list ? list->currentIndex() : -1, nPremier, nUtilisables);
}

// Gives the same verdict as the red label, but a failure also opens an error box, so it suits a
// confirm click rather than each change.
bool TFormDefinirCouloirs::isCorrectConfigCouloirs(const QComboBox *list, int nPremier, int nUtilisables)
{
    const QString message = getMessageCorrectConfigCouloirs(list, nPremier, nUtilisables);
    if (message.isEmpty())
        return true;
    MessageDlg(QStringLiteral("Erreur : ") + message, mtError, {mbOK});
    return false;
}

int TFormDefinirCouloirs::getNbCouloirs() const
{
    if (cbxNbCouloirs->currentIndex() == 3)
        return couloirsParGroupes() ? NB_COULOIRS_PARTICIPANTS_PAR_SERIE : 10;
    return calculateNombreCouloirs(cbxNbCouloirs->currentIndex());
}

int TFormDefinirCouloirs::getPremierCouloir() const
{
    return edtPremierCouloir->value();
}

int TFormDefinirCouloirs::getUtilisablesCouloirs() const
{
    return edtUtilisables->value();
}
