/*
 * Dialogs that edit the settings of a mountain-bike championship. The list dialogs show one row
 * per competition and event, and the identifiers held in a row are the key to its values in
 * parametre_epreuves. Cell texts are computed from those values when asked for, so after an edit a
 * row needs just a repaint. An edit changes the values in memory first, then storePair writes them
 * or puts back the copy taken beforehand. Individual events are edited in a second dialog, team
 * events by flipping one flag, and the jury has its own dialog that can also print.
 */
#include "sports/mountainbike/fVttConfiguration.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "platform/widgets/VirtualTrees.h"
#include "printing/frSponsors.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/uVttChampionnatParametres.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/uVttOutils.h"
#include "ui/uThemes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using vtt::spin;

// Gives typed access to the data held by a tree node. The result may be null, so callers test it
// before reading the identifiers.
const TFormVttConfigurationBase::rLigne *ligneOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<TFormVttConfigurationBase::rLigne>(node);
}

// Every value of the pair stored; the values before are put back when the store fails.
bool storePair(TEpreuvesParametres &parametres, int nCompetitionId, int nEpreuveId,
               const recEpreuvesParametresCompetitionValues &avant)
{
    // insertOrUpdate receives just the two identifiers, so the new values must already be in
    // parametres when this runs, and avant must have been copied before they were changed.
    try {
        parametres.insertOrUpdate(nCompetitionId, nEpreuveId);
        return true;
    } catch (const std::exception &e) {
        // Restored before the message appears, so whatever reads the pair while the box is open
        // gets the former values again.
        parametres.getCompetition(nCompetitionId, nEpreuveId)->parametres = avant;
        showSqlError(QStringLiteral("Paramètres"), e);
        return false;
    }
}

} // namespace

// ---- The base

TFormVttConfigurationBase::TFormVttConfigurationBase(QWidget *parent) : TFormListBaseToolsNoResize(parent)
{
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    auto *page = new QWidget(PageControl);
    auto *config = new QVBoxLayout(page);
    vstListe = new TVirtualStringTree(page);
    vstListe->AddColumn(QStringLiteral("Compétition / Epreuve"), 300);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 450);
    // Tall enough for cells of several lines: an individual event can give three, one each for
    // Spéciale, Trial and Cross.
    vstListe->SetDefaultNodeHeight(54);
    // The text is fetched on demand through cellText and is not kept in the node, which is why
    // InvalidateNode is enough to show an edit.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const rLigne *l = ligneOf(node);
        return l ? cellText(*l, column) : QString();
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { configureEpreuve(node); };
    config->addWidget(vstListe, 1);
    PageControl->addTab(page, QStringLiteral("Configuration"));
    FrameSponsors = new TFrameSponsors(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Sponsors"));
    layout->addWidget(PageControl, 1);
    btnJury = new QPushButton(QStringLiteral("Définir le jury..."), this);
    Button1 = new QPushButton(QStringLiteral("Enregistrer la configuration et fermer"), this);
    addButtonBar(layout, {btnJury}, {Button1});
    connect(btnJury, &QPushButton::clicked, this, [] { TFormVttJury::display(); });
    connect(Button1, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    resize(900, 600);
}

// initialiseCurrentChampionnat comes before the list is filled, because the cell texts of the rows
// are read from parametre_epreuves.
void TFormVttConfigurationBase::FormCreate()
{
    TFormListBaseToolsNoResize::FormCreate();
    PageControl->setCurrentIndex(0);
    FrameSponsors->init();
    parametre_epreuves.initialiseCurrentChampionnat();
    fillCompetitionsConfiguration(vstListe);
}

// The first column puts the competition above its event on two lines; any other column is left to
// the subclass through vstListeGetTextForNode.
QString TFormVttConfigurationBase::cellText(const rLigne &ligne, int column)
{
    if (column == COL_COMPETITION)
        return ligne.competition.libelle + QLatin1Char('\n') + ligne.competition.epreuve.value;
    return vstListeGetTextForNode(ligne);
}

// Saves the sponsors alone, since the settings of each row were already stored when they were
// edited. If the sponsors cannot be saved, no modal result is set and the dialog stays open.
bool TFormVttConfigurationBase::btnSaveClick()
{
    if (!FrameSponsors->save())
        return false;
    setModalResult(mrOk);
    return true;
}

// ---- Individual

TFormVttIndividuelConfiguration::TFormVttIndividuelConfiguration(QWidget *parent) : TFormVttConfigurationBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat de VTT individuel"));
}

void TFormVttIndividuelConfiguration::display()
{
    auto form = createForm<TFormVttIndividuelConfiguration>();
    form->ShowModal();
}

// Writes one line per active part and skips the others, so an event with nothing active gives an
// empty text. With the speciality off, a trial of 50 points over 3 gates and a cross gap of 2, the
// cell has two lines: "Trial :50 points, portes :3 {...}" and "Cross : 2 min. d'écart".
QString TFormVttIndividuelConfiguration::parametresText(const recEpreuvesParametresCompetitionValues &p)
{
    const auto &v = vttParametresOf(p).individuel;
    QStringList lignes;
    if (v.speciale.actif)
        lignes << QStringLiteral("Spéciale");
    if (v.trial.actif)
        lignes << QStringLiteral("Trial :%1 points, portes :%2 {%3}")
                      .arg(v.trial.points.total)
                      .arg(v.trial.nombre_de_portes)
                      .arg(vttIndividuel_GetPortesValuesStr(v.trial.points.portes, v.trial.nombre_de_portes));
    if (v.cross.actif)
        lignes << QStringLiteral("Cross : %1 min. d'écart").arg(v.cross.minutes_ecarts);
    return lignes.join(QLatin1Char('\n'));
}

QString TFormVttIndividuelConfiguration::vstListeGetTextForNode(const rLigne &ligne)
{
    return parametresText(
        parametre_epreuves.getParametres(ligne.competition.identifiant, ligne.competition.epreuve.id));
}

// A null row stops the test before the dialog is opened. The row is repainted just when input
// returns true, that is once new values have been stored; after a cancel nothing has changed.
void TFormVttIndividuelConfiguration::configureEpreuve(PVirtualNode node)
{
    const rLigne *l = ligneOf(node);
    if (l && TFormVttIndividuelConfigurationEpreuve::input(l->competition.identifiant, l->competition.epreuve.id,
                                                           parametre_epreuves))
        vstListe->InvalidateNode(node);
}

// ---- Team

TFormVttEquipeConfiguration::TFormVttEquipeConfiguration(QWidget *parent) : TFormVttConfigurationBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat de VTT par équipes"));
    // Makes the events without bonus stand out in bold, in white on the focused row and dark red
    // elsewhere. The test is the same as in parametresText, so colour and wording agree.
    vstListe->OnPaintText = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column) {
        const rLigne *l = ligneOf(node);
        if (column == COL_PARAMETRES && l &&
            vttParametresOf(parametre_epreuves.getParametres(l->competition.identifiant, l->competition.epreuve.id))
                    .equipe.bonifiable != 1)
            fontCellWithColorAndStyle(painter, tree->FocusedNode() == node ? Qt::white : redDarkColor(), fsBold);
    };
}

void TFormVttEquipeConfiguration::display()
{
    auto form = createForm<TFormVttEquipeConfiguration>();
    form->ShowModal();
}

// bonifiable is a number, not a boolean: 1 means with bonus, and any other value reads as without.
QString TFormVttEquipeConfiguration::parametresText(const recEpreuvesParametresCompetitionValues &p)
{
    return vttParametresOf(p).equipe.bonifiable == 1
               ? QStringLiteral("Équipe AVEC BONUS en fonction du nombre de filles")
               : QStringLiteral("Équipe SANS BONUS quel que soit le nombre de fille");
}

QString TFormVttEquipeConfiguration::vstListeGetTextForNode(const rLigne &ligne)
{
    return parametresText(
        parametre_epreuves.getParametres(ligne.competition.identifiant, ligne.competition.epreuve.id));
}

// There is no dialog for a team event: a double click flips the bonus flag and stores it at once.
// A flag of 1 becomes 0, and any other value becomes 1.
void TFormVttEquipeConfiguration::configureEpreuve(PVirtualNode node)
{
    const rLigne *l = ligneOf(node);
    if (!l)
        return;
    const int c = l->competition.identifiant, e = l->competition.epreuve.id;
    auto &valeurs = parametre_epreuves.getCompetition(c, e)->parametres;
    // Must be a copy and not a reference: valeurs refers to the values in memory, which the next
    // statement changes, and storePair needs the former ones to undo it.
    const recEpreuvesParametresCompetitionValues avant = valeurs;
    vttParametresOf(valeurs).equipe.bonifiable = vttParametresOf(valeurs).equipe.bonifiable == 1 ? 0 : 1;
    storePair(parametre_epreuves, c, e, avant);
    // Repainted whatever storePair returned, as the cell reads memory, which holds either the new
    // flag or the restored one.
    vstListe->InvalidateNode(node);
}

// ---- One competition of an individual championship

TFormVttIndividuelConfigurationEpreuve::TFormVttIndividuelConfigurationEpreuve(QWidget *parent)
    : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration d'une compétition de VTT individuel"));
    auto *layout = new QVBoxLayout(this);
    auto *grille = new QGridLayout;
    chbxTrial = new QCheckBox(QStringLiteral("Trial"), this);
    grille->addWidget(chbxTrial, 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("Nombre de points :"), this), 1, 0);
    UpDownTrialNbPoints = spin(this, 100000);
    grille->addWidget(UpDownTrialNbPoints, 1, 1);
    grille->addWidget(new QLabel(QStringLiteral("Nombre de portes :"), this), 2, 0);
    cbxNbPortes = new QComboBox(this);
    // Item 0 stands for one gate, so the gate count is the current index plus one wherever this
    // box is read.
    cbxNbPortes->addItem(QStringLiteral("1 porte"));
    for (int n = 2; n <= 10; ++n)
        cbxNbPortes->addItem(QStringLiteral("%1 portes").arg(n));
    grille->addWidget(cbxNbPortes, 2, 1);
    grille->addWidget(new QLabel(QStringLiteral("Points par porte :"), this), 3, 0);
    auto *lignePortes = new QGridLayout;
    // Ten boxes in two rows of five, appended in gate order; initGUI and btnSaveClick rely on that
    // order. For k = 7 the name is UpDownZ23 and the cell is row 1, column 2.
    for (int k = 0; k < 10; ++k) {
        QSpinBox *s = spin(this, 100000);
        s->setObjectName(QStringLiteral("UpDownZ%1%2").arg(k < 5 ? 1 : 2).arg(k % 5 + 1));
        portes << s;
        lignePortes->addWidget(s, k / 5, k % 5);
    }
    grille->addLayout(lignePortes, 3, 1);
    chbxDenivele = new QCheckBox(QStringLiteral("Spéciale"), this);
    grille->addWidget(chbxDenivele, 4, 0);
    chbxCross = new QCheckBox(QStringLiteral("Cross"), this);
    grille->addWidget(chbxCross, 5, 0);
    auto *ecart = new QHBoxLayout;
    ecart->addWidget(new QLabel(QStringLiteral("Départ groupé à partir de :"), this));
    UpDownCrossMinEcart = spin(this, 20);
    ecart->addWidget(UpDownCrossMinEcart);
    ecart->addWidget(new QLabel(QStringLiteral("min d'écart"), this));
    ecart->addStretch(1);
    grille->addLayout(ecart, 6, 0, 1, 2);
    layout->addLayout(grille);
    btnDefaut = new QPushButton(QStringLiteral("Valeurs par défaut"), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    addButtonBar(layout, {btnDefaut}, {btnClose, btnSave});
    // Connected after the items and the gate boxes exist: adding the first item to an empty combo
    // box changes its index, and checkPortes would then index a list of gates still empty.
    connect(cbxNbPortes, &QComboBox::currentIndexChanged, this, [this] { checkPortes(); });
    // Loads the defaults into the widgets alone; the values in memory and in the store stay as
    // they are until Enregistrer is clicked.
    connect(btnDefaut, &QPushButton::clicked, this, [this] {
        initGUI(request.parametres->getCompetition(request.competition, request.epreuve)->param_defaut);
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
}

// Returns true only if the values were stored. request must be filled before the dialog is shown,
// since the buttons read it, and it keeps a pointer to parametres, which therefore has to outlive
// the modal loop.
bool TFormVttIndividuelConfigurationEpreuve::input(int nCompetitionId, int nEpreuveId, TEpreuvesParametres &parametres)
{
    auto form = createForm<TFormVttIndividuelConfigurationEpreuve>();
    form->request = {nCompetitionId, nEpreuveId, &parametres};
    form->initGUI(parametres.getCompetition(nCompetitionId, nEpreuveId)->parametres);
    return form->ShowModal() == mrOk;
}

void TFormVttIndividuelConfigurationEpreuve::initGUI(const recEpreuvesParametresCompetitionValues &values)
{
    const auto &v = vttParametresOf(values).individuel;
    chbxTrial->setChecked(v.trial.actif);
    chbxDenivele->setChecked(v.speciale.actif);
    chbxCross->setChecked(v.cross.actif);
    UpDownTrialNbPoints->setValue(v.trial.points.total);
    // Signals are held back so that checkPortes does not run on gate boxes still showing old
    // values. It is called by hand further down, which also covers the case where the index does
    // not change.
    cbxNbPortes->blockSignals(true);
    // Keeps a stored count outside 1 to 10 within the list: 0 selects index 0 (one gate) and 12
    // selects index 9 (ten gates).
    cbxNbPortes->setCurrentIndex(qBound(1, v.trial.nombre_de_portes, 10) - 1);
    cbxNbPortes->blockSignals(false);
    recPortes p = v.trial.points.portes;
    const int valeurs[] = {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.p9, p.p10};
    for (int k = 0; k < 10; ++k)
        portes[k]->setValue(valeurs[k]);
    // Runs after the ten values are set, so that a value stored for a gate beyond the count is
    // cleared: with 3 gates, whatever p4 held is shown as 0.
    checkPortes();
    UpDownCrossMinEcart->setValue(v.cross.minutes_ecarts);
}

// Shows the gates within the chosen count and hides the rest. Hidden gates are also set to 0,
// because btnSaveClick adds up all ten boxes and an invisible value would distort the total. Going
// from 5 gates to 3 clears the fourth and fifth, and going back to 5 shows them at 0, not at their
// former values.
void TFormVttIndividuelConfigurationEpreuve::checkPortes()
{
    const int nb = cbxNbPortes->currentIndex() + 1;
    for (int k = 0; k < 10; ++k) {
        if (k + 1 > nb)
            portes[k]->setValue(0);
        portes[k]->setVisible(k + 1 <= nb);
    }
}

bool TFormVttIndividuelConfigurationEpreuve::btnSaveClick()
{
    // The gates must add up exactly to the number of points, whether or not Trial is ticked. Gates
    // of 40, 30 and 20 against a total of 100 give 90 and are refused. This comes before any
    // write, so a refused entry leaves the values in memory untouched.
    int somme = 0;
    for (const QSpinBox *s : portes)
        somme += s->value();
    if (somme != UpDownTrialNbPoints->value()) {
        ShowError(QStringLiteral("Impossible d'enregistrer les paramètres. Il existe des erreurs dans votre saisie "
                                 "!\r\n\r\nLe total des portes ne correspond pas au nombre de points !"));
        return false;
    }
    auto &valeurs = request.parametres->getCompetition(request.competition, request.epreuve)->parametres;
    // Copied before the first assignment below, which writes straight into memory through v.
    const recEpreuvesParametresCompetitionValues avant = valeurs;
    auto &v = vttParametresOf(valeurs).individuel;
    v.trial.actif = chbxTrial->isChecked();
    v.trial.points.total = UpDownTrialNbPoints->value();
    v.trial.nombre_de_portes = cbxNbPortes->currentIndex() + 1;
    // Pairs the separate fields p1 to p10 with the boxes in portes, position by position; both
    // must keep the same order, as must the array in initGUI.
    int *gates[] = {&v.trial.points.portes.p1, &v.trial.points.portes.p2, &v.trial.points.portes.p3,
                    &v.trial.points.portes.p4, &v.trial.points.portes.p5, &v.trial.points.portes.p6,
                    &v.trial.points.portes.p7, &v.trial.points.portes.p8, &v.trial.points.portes.p9,
                    &v.trial.points.portes.p10};
    for (int k = 0; k < 10; ++k)
        *gates[k] = portes[k]->value();
    v.speciale.actif = chbxDenivele->isChecked();
    v.cross.actif = chbxCross->isChecked();
    v.cross.minutes_ecarts = UpDownCrossMinEcart->value();
    // When the store fails, memory is back to the former values but the widgets keep the entry and
    // the dialog stays open, so the user can try again or close it.
    if (!storePair(*request.parametres, request.competition, request.epreuve, avant))
        return false;
    setModalResult(mrOk);
    return true;
}

// ---- Jury

TFormVttJury::TFormVttJury(QWidget *parent) : TFormJuryBase(juryRows(), parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définition du Jury pour le VTT"));
    // btnPrintClick calls this at each print to get the module that prints the jury.
    dataModuleFactory = [] { return std::make_unique<TDataModuleVttIndividuel>(); };
}

// Defined here, where dmVttIndividuel.h is included, so that the module's type is complete when
// the members are destroyed.
TFormVttJury::~TFormVttJury() = default;

// Called to build the argument of the base constructor, before the object itself exists, so it
// must not depend on any member. Each row pairs a label with the key of its parameter, and its
// last field starts empty.
std::vector<rJury> TFormVttJury::juryRows()
{
    return {
        {QStringLiteral("DATE DE LA COMPETITION"), CHP_PARAM_VTT_JURY_DATE, {}},
        {QStringLiteral("LIEU DE LA COMPETITION"), CHP_PARAM_VTT_JURY_LIEU, {}},
        {QStringLiteral("RESPONSABLE SPORTIF"), CHP_PARAM_VTT_JURY_RESPONSABLE_SPORTIF, {}},
        {QStringLiteral("REPRESENTANT CTN"), CHP_PARAM_VTT_JURY_REPRESANTANT_CTN, {}},
        {QStringLiteral("REPRESENTANT CSN"), CHP_PARAM_VTT_JURY_REPRESENTANT_CSN, {}},
        {QStringLiteral("REPRESENTANT BUREAU"), CHP_PARAM_VTT_JURY_REPRESENTANT_BUREAU, {}},
        // shared with the climbing jury
        {QStringLiteral("RESPONSABLE PRINCIPAL SECURITE"), CHP_PARAM_VTT_JURY_RESPONSABLE_PRINCIPAL_SECURITE, {}},
        {QStringLiteral("RESPONSABLES SECURITE"), CHP_PARAM_VTT_JURY_RESPONSABLES_SECURITE, {}},
    };
}

// Each print gets a new module, held in dataModule so that it outlives this call and is replaced
// at the next one. juryItems must supply the "label=value" lines in the order they are to be
// printed.
void TFormVttJury::btnPrintClick()
{
    dataModule = dataModuleFactory();
    dataModule->printVttIndividuelJury(juryItems());
}

void TFormVttJury::display()
{
    auto form = createForm<TFormVttJury>();
    form->ShowModal();
}
