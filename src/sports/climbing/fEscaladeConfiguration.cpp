/*
 * Runs three modal windows for a climbing championship: its general settings with the list of
 * events, the settings of one event, and the jury. The first owns parametre_epreuves, whose
 * records supply the list's text; a double click lends it to the event window, which changes one
 * record in place and stores it at once. The team size and the logos wait instead for the first
 * window's own save button. Each window is entered through its static display(), which builds the
 * form, hands over what it needs and blocks in ShowModal. The jury window adds only its rows and
 * its print to TFormJuryBase.
 */
#include "sports/climbing/fEscaladeConfiguration.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uChampionnatsParametres.h"
#include "printing/frSponsors.h"
#include "printing/frSponsorsDossards.h"
#include "printing/uSponsors.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/uEscaladeChampionnatParametres.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/uEscaladeOutils.h"
#include "ui/uCompetitionsConfiguration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using escalade::upDown;

// Both indices follow the order of the AddColumn calls in the constructor; cellText chooses its
// text by them, so moving a column means changing them together.
constexpr int COL_COMPETITION = 0;
constexpr int COL_PARAMETRES = 1;

// The label brings its own separator and colon, so calls can be chained on one line: minutes(",
// rotation : ", 5) gives ", rotation : 5 min".
QString minutes(const QString &label, int n)
{
    return label + QString::number(n) + QStringLiteral(" min");
}

} // namespace

// ---------------------------------------------------------------- championship

TFormEscaladeConfiguration::TFormEscaladeConfiguration(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat d'escalade"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);

    auto *pageConfiguration = new QWidget(PageControl);
    auto *config = new QVBoxLayout(pageConfiguration);
    auto *equipes = new QGroupBox(QStringLiteral(" Gestion des équipes : "), pageConfiguration);
    UpDownNbMembres = upDown(equipes, 0, 100);
    (new QFormLayout(equipes))->addRow(QStringLiteral("Nombre de membre dans une équipe :"), UpDownNbMembres);
    config->addWidget(equipes);
    vstListe = new TVirtualStringTree(pageConfiguration);
    vstListe->AddColumn(QStringLiteral("Compétition / Epreuve"), 270);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 630);
    // Room for the longest cell: the assignment line plus one line for each of the three
    // disciplines makes four lines, or 18 of height apiece.
    vstListe->SetDefaultNodeHeight(72);
    // The text is computed each time a cell is asked for and not kept in the node, so a change in
    // parametre_epreuves shows as soon as the row is repainted. The nodes must carry an
    // rCompetition, the type read back here and in editParametres.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rCompetition>(node), column);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { editParametres(node); };
    config->addWidget(vstListe, 1);
    PageControl->addTab(pageConfiguration, QStringLiteral("Configuration"));

    FrameSponsors = new TFrameSponsors(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Sponsors"));
    FrameSponsorsDossards = new TFrameSponsorsDossards(PageControl);
    PageControl->addTab(FrameSponsorsDossards, QStringLiteral("Sponsors dossards"));
    PageControl->setCurrentIndex(0);
    layout->addWidget(PageControl, 1);

    btnJury = new QPushButton(QStringLiteral("Définir le jury..."), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave = new QPushButton(QStringLiteral("Enregistrer la configuration et fermer"), this);
    addButtonBar(layout, {btnJury}, {btnClose, btnSave});
    connect(btnJury, &QPushButton::clicked, this, [] { TFormEscaladeConfigurationJury::display(); });
    // Leaves the team size and the logos as they were stored, but does not take back events saved
    // meanwhile: the event window has already written those itself.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    resize(900, 600);
}

// Fills the widgets from the current championship and loads parametre_epreuves. The loading has to
// come before the rows are drawn, because cellText looks up every event's settings there.
void TFormEscaladeConfiguration::FormCreate()
{
    TFormListBaseTools::FormCreate();
    UpDownNbMembres->setValue(igCurrentChampionnat.getParamNbEleveParEquipe());
    FrameSponsors->init();
    FrameSponsorsDossards->init();
    parametre_epreuves.initialiseCurrentChampionnat();
}

// Kept apart from FormCreate: display() calls it once the form is made, just before showing it.
void TFormEscaladeConfiguration::fillCompetitions()
{
    fillCompetitionsRows(vstListe);
}

// Each discipline present starts its own line with the line break, so an absent one leaves no
// blank line. With descending order and only boulders, 4 of them at 5 and 1 minutes, the result is
// "Affectation ... / Décroissant", then "BLOCS : nb : 4, réalisation : 5 min, rotation : 1 min".
QString TFormEscaladeConfiguration::getParametresText(const recEpreuvesParametresCompetitionValues &values)
{
    const auto &e = escaladeParametresOf(values);
    QString s = QStringLiteral("Affectation ") + TEpreuvesParametres::getAffectationModeStr(values.affectations.mode);
    if (values.affectations.decroissant)
        s += QStringLiteral(" / Décroissant");
    if (e.type_epreuve.difficulte)
        s += QStringLiteral("\nVOIES : nb : ") + QString::number(e.nb_voies) +
             minutes(QStringLiteral(", réalisation : "), e.temps.voie_realisation) +
             minutes(QStringLiteral(", rotation : "), e.temps.voie_rotation);
    if (e.type_epreuve.bloc)
        s += QStringLiteral("\nBLOCS : nb : ") + QString::number(e.nb_blocs) +
             minutes(QStringLiteral(", réalisation : "), e.temps.bloc_realisation) +
             minutes(QStringLiteral(", rotation : "), e.temps.bloc_rotation);
    // No count here, unlike the two others: vitesse_voies is a choice, where 0 reads "Identiques"
    // and any other value "Différentes". The event window writes 0 at each save.
    if (e.type_epreuve.vitesse)
        s += QStringLiteral("\nVITESSE : ") +
             (e.vitesse_voies == 0 ? QStringLiteral("Identiques") : QStringLiteral("Différentes")) +
             minutes(QStringLiteral(", temps entre 2 tentatives : "), e.temps.vitesse_tentative);
    return s;
}

// The first column puts the competition above its event, on two lines; a column outside the two
// known ones gives an empty text.
QString TFormEscaladeConfiguration::cellText(const rCompetition &c, int column)
{
    switch (column) {
    case COL_COMPETITION:
        return c.libelle + QLatin1Char('\n') + c.epreuve.value;
    case COL_PARAMETRES:
        // This runs while the list is being drawn, and Qt does not support exceptions thrown
        // through its event handling. A failed lookup therefore becomes the text of its own cell,
        // and the other rows still show.
        try {
            return getParametresText(parametre_epreuves.getParametres(c.identifiant, c.epreuve.id));
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    default:
        return {};
    }
}

// Lends the address of parametre_epreuves to the event window. That is sound because the call
// blocks until that window closes, while this form, which owns the member, is still alive.
void TFormEscaladeConfiguration::editParametres(PVirtualNode node)
{
    const auto *c = TVirtualStringTree::GetNodeData<rCompetition>(node);
    if (!c)
        return;
    // True only after a save. The record was changed in the shared object, so repainting this one
    // row is enough and nothing is read again from the database.
    if (TFormEscaladeConfigurationEpreuve::display(c->identifiant, c->epreuve.id, &parametre_epreuves, c->groupes,
                                                   c->epreuve.value, c->libelle))
        vstListe->InvalidateNode(node);
}

bool TFormEscaladeConfiguration::btnSaveClick()
{
    // the team size and both logo lists: all stored or none
    const QList<QPair<QString, QString>> parametres =
        QList<QPair<QString, QString>>{{CHP_PARAM_RESULTATS_NB_PAR_EQUIPE, QString::number(UpDownNbMembres->value())}} +
        FrameSponsors->parametres() + FrameSponsorsDossards->parametres();
    if (!setChampionnatParametres(getCurrentStructure(), getCurrentChampionat(), parametres))
        return false;
    // Reached only once the write has succeeded; a failed one returns earlier and leaves the
    // sponsors' state unmarked.
    setSponsorsConfigurationHaveBeenSaved();
    setModalResult(mrOk);
    return true;
}

void TFormEscaladeConfiguration::display()
{
    auto form = createForm<TFormEscaladeConfiguration>();
    form->fillCompetitions();
    form->ShowModal();
}

// ---------------------------------------------------------------- one event

TFormEscaladeConfigurationEpreuve::TFormEscaladeConfigurationEpreuve(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie des paramètres de la compétition"));
    auto *layout = new QVBoxLayout(this);
    lblTitre = new QLabel(this);
    lblTitre->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblTitre);

    // Makes the frame common to the three disciplines and appends it to the layout, so the order
    // of the calls is the order on screen. The tick box goes out through the reference to the
    // member, the group and its form layout through the pair. Ticking only records presence: it is
    // not linked to the spin boxes, whose values are saved even for an absent discipline.
    const auto discipline = [&](const QString &title, QCheckBox *&present) {
        auto *g = new QGroupBox(title, this);
        auto *f = new QFormLayout(g);
        present = new QCheckBox(QStringLiteral("Epreuve présente"), g);
        f->addRow(present);
        layout->addWidget(g);
        return std::pair{g, f};
    };
    auto [bloc, fBloc] = discipline(QStringLiteral(" Epreuve de Bloc : "), chkBloc);
    GroupBoxBloc = bloc;
    UpDownNbBlocs = upDown(bloc, 1, 5);
    UpDownBlocRealisation = upDown(bloc, 1, 100);
    UpDownBlocRotation = upDown(bloc, 1, 100);
    fBloc->addRow(QStringLiteral("Nombre de blocs :"), UpDownNbBlocs);
    fBloc->addRow(QStringLiteral("Réalisation d'un bloc :"), UpDownBlocRealisation);
    fBloc->addRow(QStringLiteral("Rotation entre 2 blocs :"), UpDownBlocRotation);

    auto [difficulte, fDifficulte] = discipline(QStringLiteral(" Epreuve de Difficulté : "), chkDifficulte);
    GroupBoxDifficulte = difficulte;
    UpDownNbVoies = upDown(difficulte, 1, 5);
    UpDownVoieRealisation = upDown(difficulte, 1, 100);
    UpDownVoieRotation = upDown(difficulte, 1, 100);
    fDifficulte->addRow(QStringLiteral("Nombre de voies :"), UpDownNbVoies);
    fDifficulte->addRow(QStringLiteral("Réalisation d'une voie :"), UpDownVoieRealisation);
    fDifficulte->addRow(QStringLiteral("Rotation entre 2 voies :"), UpDownVoieRotation);

    auto [vitesse, fVitesse] = discipline(QStringLiteral(" Epreuve de Vitesse : "), chkVitesse);
    GroupBoxVitesse = vitesse;
    UpDownVitesseTentative = upDown(vitesse, 1, 100);
    fVitesse->addRow(QStringLiteral("Temps entre 2 tentatives :"), UpDownVitesseTentative);
    // The suffix is display only, value() still returns the bare number. The two counts, blocks
    // and routes, are left out since they are not durations.
    for (QSpinBox *s :
         {UpDownBlocRealisation, UpDownBlocRotation, UpDownVoieRealisation, UpDownVoieRotation, UpDownVitesseTentative})
        s->setSuffix(QStringLiteral(" minutes"));

    auto *affectation = new QFormLayout;
    cbxTri = new QComboBox(this);
    chkDecroissant = new QCheckBox(QStringLiteral("Décroissant"), this);
    affectation->addRow(QStringLiteral("Tri : "), cbxTri);
    affectation->addRow(QStringLiteral("Sens :"), chkDecroissant);
    layout->addLayout(affectation);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSave = new QPushButton(QStringLiteral("Enregistrer"), this);
    addButtonBar(layout, {}, {btnClose, btnSave});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
}

// Looks the record up by the two ids in request, which must be filled, parametres included, before
// the form is shown or saved.
TEpreuvesParametresCompetition *TFormEscaladeConfigurationEpreuve::item() const
{
    return request.parametres->getCompetition(request.competition.id, request.epreuve.id);
}

void TFormEscaladeConfigurationEpreuve::FormShow()
{
    TFormBaseNoResize::FormShow();
    // Emptied first because showing the form again would otherwise add both entries a second time.
    // Their order matters: the index is stored as the assignment mode, 0 for random and 1 for
    // alphabetical.
    cbxTri->clear();
    cbxTri->addItems({QStringLiteral("Aléatoire"), QStringLiteral("Alphabétique")});
    const recEpreuvesParametresCompetitionValues &p = item()->parametres;
    const auto &e = escaladeParametresOf(p);
    chkBloc->setChecked(e.type_epreuve.bloc);
    UpDownNbBlocs->setValue(e.nb_blocs);
    UpDownBlocRealisation->setValue(e.temps.bloc_realisation);
    UpDownBlocRotation->setValue(e.temps.bloc_rotation);
    chkDifficulte->setChecked(e.type_epreuve.difficulte);
    UpDownNbVoies->setValue(e.nb_voies);
    UpDownVoieRealisation->setValue(e.temps.voie_realisation);
    UpDownVoieRotation->setValue(e.temps.voie_rotation);
    chkVitesse->setChecked(e.type_epreuve.vitesse);
    UpDownVitesseTentative->setValue(e.temps.vitesse_tentative);
    // a stored mode the list does not offer (balanced) shows as random
    cbxTri->setCurrentIndex(p.affectations.mode == 1 ? 1 : 0);
    chkDecroissant->setChecked(p.affectations.decroissant);
}

// Writes the widgets into the shared record first, then asks for it to be stored, since
// insertOrUpdate receives only the ids and takes the values from the object.
bool TFormEscaladeConfigurationEpreuve::btnSaveClick()
{
    TEpreuvesParametresCompetition *i = item();
    // A full copy, not a reference, and taken before the first change: it is what the catch block
    // puts back.
    const recEpreuvesParametresCompetitionValues avant = i->parametres;
    auto &e = escaladeParametresOf(i->parametres);
    // Filled by position: bloc, difficulte, vitesse, the order the fields must keep.
    e.type_epreuve = {chkBloc->isChecked(), chkDifficulte->isChecked(), chkVitesse->isChecked()};
    e.nb_blocs = UpDownNbBlocs->value();
    e.temps.bloc_realisation = UpDownBlocRealisation->value();
    e.temps.bloc_rotation = UpDownBlocRotation->value();
    e.nb_voies = UpDownNbVoies->value();
    e.temps.voie_realisation = UpDownVoieRealisation->value();
    e.temps.voie_rotation = UpDownVoieRotation->value();
    e.temps.vitesse_tentative = UpDownVitesseTentative->value();
    e.vitesse_voies = 0;
    i->parametres.affectations.mode = cbxTri->currentIndex();
    i->parametres.affectations.decroissant = chkDecroissant->isChecked();
    try {
        request.parametres->insertOrUpdate(request.competition.id, request.epreuve.id);
    } catch (const std::exception &ex) {
        // The championship window draws its list from this same record; without the restore it
        // would show settings that were never stored.
        i->parametres = avant;
        showSqlError(QStringLiteral("Paramètres de l'épreuve"), ex);
        return false;
    }
    setModalResult(mrOk);
    return true;
}

bool TFormEscaladeConfigurationEpreuve::display(int nCompetitionId, int nEpreuveId, TEpreuvesParametres *parametres,
                                                const QString &sGroupe, const QString &sEpreuve,
                                                const QString &sCompetition)
{
    auto form = createForm<TFormEscaladeConfigurationEpreuve>();
    // The request must be complete before ShowModal, because FormShow already reads the record
    // through item().
    form->request.competition = {nCompetitionId, sGroupe};
    form->request.epreuve = {nEpreuveId, sEpreuve};
    form->request.parametres = parametres;
    form->lblTitre->setText(sCompetition + QStringLiteral(" - ") + sEpreuve);
    return form->ShowModal() == mrOk;
}

// ---------------------------------------------------------------- jury

TFormEscaladeConfigurationJury::TFormEscaladeConfigurationJury(QWidget *parent) : TFormJuryBase(juryRows(), parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie du jury du championnat d'escalade"));
    dataModuleFactory = [] { return std::make_unique<TDataModuleEscalade>(); };
}

// Static, as the constructor passes the result to TFormJuryBase before this object itself is
// built.
std::vector<rEscaladeJury> TFormEscaladeConfigurationJury::juryRows()
{
    return {
        {QStringLiteral("DATE DE LA COMPETITION"), CHP_PARAM_ESCALADE_JURY_DATE, {}},
        {QStringLiteral("LIEU DE LA COMPETITION"), CHP_PARAM_ESCALADE_JURY_LIEU, {}},
        {QStringLiteral("RESPONSABLE SPORTIF"), CHP_PARAM_ESCALADE_JURY_RESPONSABLE_SPORTIF, {}},
        {QStringLiteral("REPRESENTANT CTN"), CHP_PARAM_ESCALADE_JURY_REPRESANTANT_CTN, {}},
        {QStringLiteral("REPRESENTANT CSN"), CHP_PARAM_ESCALADE_JURY_REPRESENTANT_CSN, {}},
        {QStringLiteral("REPRESENTANT BUREAU"), CHP_PARAM_ESCALADE_JURY_REPRESENTANT_BUREAU, {}},
        {QStringLiteral("RESPONSABLE PRINCIPAL SECURITE"), CHP_PARAM_ESCALADE_JURY_RESPONSABLE_PRINCIPAL_SECURITE, {}},
        {QStringLiteral("RESPONSABLES SECURITE"), CHP_PARAM_ESCALADE_JURY_RESPONSABLES_SECURITE, {}},
        {QStringLiteral("RESPONSABLES JEUNES OFFICIELS - EPREUVE PRATIQUE"), CHP_PARAM_ESCALADE_JURY_JO_PRATIQUE, {}},
        {QStringLiteral("RESPONSABLES JEUNES OFFICIELS - EPREUVE THEORIQUE"), CHP_PARAM_ESCALADE_JURY_JO_THEORIQUE, {}},
        {QStringLiteral("SECRETARIAT"), CHP_PARAM_ESCALADE_JURY_SECRETARIAT, {}},
        {QStringLiteral("BENEVOLES"), CHP_PARAM_ESCALADE_JURY_BENEVOLES, {}},
        {QStringLiteral("OUVREURS"), CHP_PARAM_ESCALADE_JURY_OUVREURS, {}},
    };
}

// Prints the rows as the window holds them at that moment, through a report module made for this
// print.
void TFormEscaladeConfigurationJury::btnPrintClick()
{
    module().print_Jury(juryItems());
}

void TFormEscaladeConfigurationJury::display()
{
    auto form = createForm<TFormEscaladeConfigurationJury>();
    form->ShowModal();
}

// Makes a new module at each call. The assignment destroys the previous one, so a reference from
// an earlier call must not be kept. The factory has to return an object, as the result is
// dereferenced at once.
TDataModuleEscalade &TFormEscaladeConfigurationJury::module()
{
    dataModule = dataModuleFactory();
    return *dataModule;
}
