/*
 * Runs the modal window that edits the racket parameters of one competition and event. display()
 * puts the ids and the caller's parameter object in the request, and item() finds the record from
 * them whenever it is needed. initGui copies a set of values, stored or default, to the controls,
 * and valuesFromGui reads them back at saving. The draw sizes on offer depend on the mode, so
 * reloadComboBoxParticipants rebuilds that list after the mode is set or changed. The combo boxes
 * must have been filled by FormCreate before initGui can select anything in them.
 */
#include "sports/racket/fRaquetteConfigurationCompetition.h"

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The round-robin tables are built for 2 to 7 players.
constexpr int POULE_MIN = 2;
// The pool size control accepts 0 to 500, so these bounds are held by checkPoules at saving and
// not by the control.
constexpr int POULE_MAX = 7;

// The parent widget owns the spin box. Qt brings a later setValue back into the range: a stored 30
// points in the 0 to 21 box shows as 21, and 21 is what a save then writes.
QSpinBox *upDown(QWidget *parent, int min, int max)
{
    auto *s = new QSpinBox(parent);
    s->setRange(min, max);
    return s;
}

// Puts the label of code i at position i, so that for the lists built here the combo index is the
// stored value. initGui and valuesFromGui both rely on this; a count of 4 covers codes 0 to 3.
QStringList labels(QString (*label)(int), int count)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << label(i);
    return l;
}

} // namespace

// Creates the controls and connects the buttons. The combo boxes stay empty until FormCreate, and
// the values arrive with FormShow.
TFormRaquetteConfigurationCompetition::TFormRaquetteConfigurationCompetition(QWidget *parent)
    : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration d'une épreuve de raquettes"));
    auto *layout = new QVBoxLayout(this);

    auto *groupMode = new QGroupBox(QStringLiteral(" Mode de compétition : "), this);
    cbxMode = new QComboBox(groupMode);
    (new QVBoxLayout(groupMode))->addWidget(cbxMode);
    layout->addWidget(groupMode);

    auto *groupPoules = new QGroupBox(QStringLiteral(" Poules :   "), this);
    auto *poules = new QFormLayout(groupPoules);
    // Wider than what can be played, so a stored size such as 12 is shown as it is and refused
    // when the user saves.
    UpDownNbParticipantsParPoule = upDown(groupPoules, 0, 500);
    // The upper bound of 10 exceeds the largest pool, so the limit that counts is the pool size,
    // tested in checkPoules.
    UpDownNbSortantsParPoule = upDown(groupPoules, 1, 10);
    cbxAccepte = new QComboBox(groupPoules);
    poules->addRow(QStringLiteral("Nombre de participants par poule :"), UpDownNbParticipantsParPoule);
    poules->addRow(QStringLiteral("Nombre de sortants par poule :"), UpDownNbSortantsParPoule);
    poules->addRow(cbxAccepte);
    layout->addWidget(groupPoules);

    GroupBoxIndividuel = new QGroupBox(QStringLiteral(" Individuel : "), this);
    auto *individuel = new QFormLayout(GroupBoxIndividuel);
    cbxNbSetsGagnants = new QComboBox(GroupBoxIndividuel);
    UpDownPointsParSet = upDown(GroupBoxIndividuel, 0, 21);
    individuel->addRow(QStringLiteral("Nombre de sets gagnants :"), cbxNbSetsGagnants);
    individuel->addRow(QStringLiteral("Nombre de points par sets :"), UpDownPointsParSet);
    layout->addWidget(GroupBoxIndividuel);

    GroupBoxEquipe = new QGroupBox(QStringLiteral(" Equipe : "), this);
    auto *equipe = new QFormLayout(GroupBoxEquipe);
    UpDownPointsParRencontre = upDown(GroupBoxEquipe, 0, 75);
    cbxNbRencontres = new QComboBox(GroupBoxEquipe);
    equipe->addRow(QStringLiteral("Nombre total de points par rencontre :"), UpDownPointsParRencontre);
    equipe->addRow(QStringLiteral("Nombre de rencontres : "), cbxNbRencontres);
    layout->addWidget(GroupBoxEquipe);

    auto *groupTableaux = new QGroupBox(QStringLiteral(" Tableaux :   "), this);
    auto *tableaux = new QFormLayout(groupTableaux);
    cbxTableaux = new QComboBox(groupTableaux);
    rbtRepechageOui = new QRadioButton(QStringLiteral("Oui"), groupTableaux);
    rbtRepechageNon = new QRadioButton(QStringLiteral("Non"), groupTableaux);
    auto *repechage = new QHBoxLayout;
    repechage->addWidget(rbtRepechageOui);
    repechage->addWidget(rbtRepechageNon);
    repechage->addStretch();
    tableaux->addRow(cbxTableaux);
    tableaux->addRow(QStringLiteral("Avec repéchage :"), repechage);
    layout->addWidget(groupTableaux);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnDefaut = new QPushButton(QStringLiteral("Valeurs par défaut"), this);
    addButtonBar(layout, {btnDefaut}, {btnClose, btnSave});
    // Leaves with mrCancel, which makes display() return false; the controls are not read, so the
    // parameter object keeps its values.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // The returned bool is not needed here: the window stays open after a refusal because
    // btnSaveClick sets the modal result on success alone.
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDefaut, &QPushButton::clicked, this, [this] { btnDefautClick(); });
}

void TFormRaquetteConfigurationCompetition::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    cbxNbSetsGagnants->addItems(labels(getRaquettesNbSetsToStr, 4));
    // pools only first: the other modes follow in their order
    cbxMode->addItem(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT));
    // Counts on the mode codes being consecutive between these two constants. Since pools only was
    // put first, a position in this list is not taken for a mode code: the mode is set and read by
    // its label.
    for (int m = EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT;
         m <= EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION; ++m)
        cbxMode->addItem(getRaquettesModeToStr(m));
    cbxAccepte->addItems(labels(getRaquettesPouleAccepteToStr, 2));
    cbxNbRencontres->addItems(labels(getRaquettesNbRencontresToStr, 5));
    // Hides the group that does not apply to the current championship. Its controls are still
    // filled by initGui and read by valuesFromGui, so the hidden values go through a save with the
    // others.
    const bool bEquipe = isChampionnatRaquetteEquipe(igCurrentChampionnat);
    GroupBoxEquipe->setVisible(bEquipe);
    GroupBoxIndividuel->setVisible(!bEquipe);
    // Connected after the modes are added, because adding the first item to an empty combo box
    // already changes its index. The current draw is passed along so that it stays selected if the
    // new mode offers it too.
    connect(cbxMode, &QComboBox::currentIndexChanged, this,
            [this] { reloadComboBoxParticipants(cbxTableaux->currentText()); });
    adjustSize();
}

// Null without a parameter object. The lookup is made afresh at each call, and the callers test
// the result before using it.
TEpreuvesParametresCompetition *TFormRaquetteConfigurationCompetition::item() const
{
    if (!request.parametres)
        return nullptr;
    return request.parametres->getCompetition(request.competition.id, request.epreuve.id);
}

// Without a record the controls simply keep the state they were created in.
void TFormRaquetteConfigurationCompetition::FormShow()
{
    TFormBaseNoResize::FormShow();
    if (TEpreuvesParametresCompetition *p = item())
        initGui(p->parametres);
}

// The order of this list is the order of the combo box, and its first entry is the fallback when
// the wanted size is missing.
QStringList TFormRaquetteConfigurationCompetition::tableauxForMode(int nMode)
{
    QStringList l;
    if (nMode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT ||
        nMode == EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT)
        l << getRaquettesTableauToStr(EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    // Relies on the draw codes running consecutively from 32 places to 4, which lists the larger
    // draws first.
    for (int t = EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS; t <= EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS;
         ++t)
        l << getRaquettesTableauToStr(t);
    return l;
}

// Returns the first refusal found, as text for the user. With 4 per pool, 4 qualifiers pass and 5
// are refused with a message that quotes 4.
QString TFormRaquetteConfigurationCompetition::checkPoules(int nParPoule, int nSortants)
{
    // Tested first, so that the qualifiers are compared with a pool size already known to be
    // playable.
    if (nParPoule < POULE_MIN || nParPoule > POULE_MAX)
        return QStringLiteral("Le nombre de participants par poule doit être compris entre %1 et %2.")
            .arg(POULE_MIN)
            .arg(POULE_MAX);
    if (nSortants < 1 || nSortants > nParPoule)
        return QStringLiteral("Le nombre de sortants par poule doit être compris entre 1 et le nombre de "
                              "participants par poule (%1).")
            .arg(nParPoule);
    return {};
}

// Fills the controls and leaves the record alone, which is why it serves both the stored values
// and the defaults: nothing changes in the record until btnSaveClick.
void TFormRaquetteConfigurationCompetition::initGui(const recEpreuvesParametresCompetitionValues &values)
{
    const auto &r = raquettesParametresOf(values);
    UpDownPointsParSet->setValue(r.nb_points_par_set);
    UpDownPointsParRencontre->setValue(r.nb_points_par_rencontre);
    UpDownNbParticipantsParPoule->setValue(r.nb_participants_par_poule);
    UpDownNbSortantsParPoule->setValue(r.nb_sortants_par_poule);
    cbxNbSetsGagnants->setCurrentIndex(r.nb_sets_gagnants);
    cbxAccepte->setCurrentIndex(r.poule_accepte_participants);
    cbxNbRencontres->setCurrentIndex(r.nb_rencontres);
    {
        // the draw list is rebuilt once below, on the stored draw size
        const QSignalBlocker blocker(cbxMode);
        // Looked up by label, as the list order is not the code order. With signals on, this line
        // would rebuild the draw list a first time around the previous draw.
        cbxMode->setCurrentIndex(cbxMode->findText(getRaquettesModeToStr(r.mode)));
    }
    // Has to follow the mode selection, since the list is built from the mode shown in cbxMode.
    reloadComboBoxParticipants(getRaquettesTableauToStr(r.tableau));
    // Any stored value other than OUI shows as "Non" and is saved as NON.
    rbtRepechageOui->setChecked(r.repechage == EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI);
    rbtRepechageNon->setChecked(r.repechage != EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI);
}

// Rebuilds the draw sizes for the mode shown and selects sTableau again where possible. The text
// is handed in because clear() empties the selection.
void TFormRaquetteConfigurationCompetition::reloadComboBoxParticipants(const QString &sTableau)
{
    cbxTableaux->clear();
    cbxTableaux->addItems(tableauxForMode(getRaquettesModeStrToIndex(cbxMode->currentText())));
    // findText gives -1 when the mode does not offer that draw, and qMax turns it into 0. Going
    // from direct elimination with 64 places to double elimination thus selects 32 places, the
    // first of the shorter list.
    cbxTableaux->setCurrentIndex(qMax(0, cbxTableaux->findText(sTableau)));
}

recEpreuvesParametresCompetitionValues
TFormRaquetteConfigurationCompetition::valuesFromGui(recEpreuvesParametresCompetitionValues values) const
{
    // Refers into the by-value parameter, so the caller's record is untouched until the returned
    // copy is assigned to it.
    auto &r = raquettesParametresOf(values);
    r.mode = getRaquettesModeStrToIndex(cbxMode->currentText());
    r.nb_participants_par_poule = UpDownNbParticipantsParPoule->value();
    r.nb_sortants_par_poule = UpDownNbSortantsParPoule->value();
    r.poule_accepte_participants = cbxAccepte->currentIndex();
    r.nb_sets_gagnants = cbxNbSetsGagnants->currentIndex();
    r.nb_points_par_set = UpDownPointsParSet->value();
    r.nb_points_par_rencontre = UpDownPointsParRencontre->value();
    r.nb_rencontres = cbxNbRencontres->currentIndex();
    // Translated back from the label, because the same position means another draw size depending
    // on whether the 64-place entry is present.
    r.tableau = getRaquettesTableauStrToIndex(cbxTableaux->currentText());
    r.repechage =
        rbtRepechageOui->isChecked() ? EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI : EPREUVE_PARAM_RAQUETTE_REPECHAGE_NON;
    return values;
}

// Shows the defaults after confirmation. They are stored only if the user then saves; closing the
// window keeps the previous parameters.
void TFormRaquetteConfigurationCompetition::btnDefautClick()
{
    if (MessageDlg(QStringLiteral("Confirmez-vous le retour aux paramètres par défaut ?"), mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    if (TEpreuvesParametresCompetition *p = item())
        initGui(p->param_defaut);
}

// Checks the pools, changes the record in memory, then writes it to the database; if an exception
// interrupts this, the record gets its earlier values back.
bool TFormRaquetteConfigurationCompetition::btnSaveClick()
{
    const QString sRefus = checkPoules(UpDownNbParticipantsParPoule->value(), UpDownNbSortantsParPoule->value());
    if (!sRefus.isEmpty()) {
        MessageDlg(sRefus, mtWarning, {mbOK});
        return false;
    }
    // Declared outside the try block so that the handler can restore the record. It is still null
    // if the lookup itself threw, and then there is nothing to restore.
    TEpreuvesParametresCompetition *p = nullptr;
    recEpreuvesParametresCompetitionValues avant;
    try {
        p = item();
        if (p) {
            avant = p->parametres;
            // insertOrUpdate receives just the two ids, so the new values must be in the object
            // before it is called. The current values are passed in to keep the fields that have
            // no control.
            p->parametres = valuesFromGui(p->parametres);
            request.parametres->insertOrUpdate(request.competition.id, request.epreuve.id);
        }
    } catch (const std::exception &e) {
        // nothing was written: the object keeps what the database holds
        if (p)
            p->parametres = avant;
        MessageDlg(QStringLiteral("Erreur pendant l'enregistrement des paramètres : ") + QString::fromUtf8(e.what()),
                   mtError, {mbOK});
        // No modal result is set, so the window stays open with what the user typed and the save
        // can be tried again.
        return false;
    }
    setModalResult(mrOk);
    return true;
}

// The request must be complete before ShowModal, because FormShow reads it to fill the controls.
// pParametres is not owned and has to stay alive until the window closes.
bool TFormRaquetteConfigurationCompetition::display(int nCompetId, const QString &sCompet,
                                                    TEpreuvesParametres *pParametres, const QString &sEpreuve,
                                                    int nEpreuveId)
{
    auto form = createForm<TFormRaquetteConfigurationCompetition>();
    form->request.competition.id = nCompetId;
    form->request.competition.libelle = sCompet;
    form->request.epreuve.id = nEpreuveId;
    form->request.epreuve.libelle = sEpreuve;
    form->request.parametres = pParametres;
    return form->ShowModal() == mrOk;
}
