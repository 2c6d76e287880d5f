/*
 * Edits the general settings of a championship and, in a list, the rounds and parameters of its
 * competitions. The two follow different paths: pool, jury bonus, teams and sponsors are loaded by
 * FormCreate and written together by btnSaveClick, while a number of rounds is stored as soon as
 * it is double-clicked. One set of event parameters, parametres, is shared by the tools menu, the
 * event dialog and the text of the list, so it must be loaded again when an import changes the
 * store. The promotional and elite windows are opened through the same helper.
 */
#include "sports/swimming/fNatationPromotionnelConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "exchange/cCompetitionImport.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/frSponsors.h"
#include "printing/uSponsors.h"
#include "rules/rgCompetitionsListe.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/rgSortCompetitions.h"
#include "sports/swimming/fNatationConfiguration.h"
#include "sports/swimming/fNatationJury.h"
#include "sports/swimming/fNatationPromotionnelConfigurationEpreuve.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationConfiguration.h"
#include "sports/swimming/uNatationOutils.h"
#include "ui/uCompetitionsConfiguration.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using natation::upDown;

// The values are the positions of the columns, so they must follow the order of the AddColumn
// calls in the constructor.
enum { COL_PROMO_COMPETITION = 0, COL_PROMO_INSCRITS = 1, COL_PROMO_PARAMETRES = 2 };

// Joins the sort forms of the competition and then of its event, so events of the same competition
// stay together and are ordered among themselves.
QString sortKey(const rCompetition &c)
{
    return getSortCompetitionString(c.libelle) + getSortEpreuveString(c.epreuve.value);
}

} // namespace

TFormNatationPromotionnelConfiguration::TFormNatationPromotionnelConfiguration(QWidget *parent)
    : TFormBaseCompetitionConfigTools(parent)
{
    setObjectName(QStringLiteral("FormNatationPromotionnelConfiguration"));
    // The base class has already set the layout and created the list. The layout must be a
    // QVBoxLayout, as the result of the cast is used directly. The list is taken out here and put
    // into the first page further down.
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    layout->removeWidget(vstListe);
    PageControl = new QTabWidget(this);
    auto *page = new QWidget(PageControl);
    auto *pageLayout = new QVBoxLayout(page);

    auto *haut = new QHBoxLayout;
    auto *bassin = new QGroupBox(QStringLiteral(" Bassin :"), page);
    auto *fb = new QVBoxLayout(bassin);
    CbxBassin = new QComboBox(bassin);
    CbxBassin->setObjectName(QStringLiteral("CbxBassin"));
    CbxBassin->addItems({QStringLiteral("25m"), QStringLiteral("50m")});
    fb->addWidget(CbxBassin);
    auto *jury = new QGroupBox(QStringLiteral("Jury :"), page);
    auto *fj = new QFormLayout(jury);
    UpDownBonusJury = upDown(jury, "UpDownBonusJury", 100);
    fj->addRow(QStringLiteral("Valeur du bonus :"), UpDownBonusJury);
    auto *equipes = new QGroupBox(QStringLiteral(" Gestion des équipes : "), page);
    auto *fe = new QVBoxLayout(equipes);
    // The four choices share the group box as parent, so they exclude each other without a button
    // group.
    rbtnEquipeNone = new QRadioButton(QStringLiteral("Championnat INDIVIDUEL UNIQUEMENT"), equipes);
    rbtnEquipeAuto = new QRadioButton(QStringLiteral("Equipes formées et Automatiques"), equipes);
    rbtnEquipe = new QRadioButton(QStringLiteral("Equipes formées"), equipes);
    rbtnAuto = new QRadioButton(QStringLiteral("Equipes Automatiques en fonction des résultats"), equipes);
    for (QRadioButton *b : {rbtnEquipeNone, rbtnEquipeAuto, rbtnEquipe, rbtnAuto})
        fe->addWidget(b);
    auto *tailles = new QHBoxLayout;
    UpDownNbMin = upDown(equipes, "UpDownNbMin", 25);
    UpDownNbMax = upDown(equipes, "UpDownNbMax", 25);
    tailles->addWidget(new QLabel(QStringLiteral("Nombre de membres par équipe - min :"), equipes));
    tailles->addWidget(UpDownNbMin);
    tailles->addWidget(new QLabel(QStringLiteral("max :"), equipes));
    tailles->addWidget(UpDownNbMax);
    fe->addLayout(tailles);
    auto *gauche = new QVBoxLayout;
    gauche->addWidget(bassin);
    gauche->addWidget(jury);
    haut->addLayout(gauche);
    haut->addWidget(equipes, 1);
    pageLayout->addLayout(haut);

    auto *outils = new QHBoxLayout;
    EditFilter = new QLineEdit(page);
    EditFilter->setObjectName(QStringLiteral("EditFilter"));
    EditFilter->setToolTip(QStringLiteral("Filtrer les données avec critères complexes"));
    btnOutils = new QPushButton(QStringLiteral("Configuration globale..."), page);
    btnOutils->setObjectName(QStringLiteral("btnOutils"));
    PopupMenuOutils = new QMenu(this);
    // The menu actions capture the form and call parametres.get() when they run. The pointer is
    // still null while the constructor runs and is set only in FormCreate, so it must not be
    // captured by value here.
    connect(PopupMenuOutils->addAction(QStringLiteral("Configuration du bassin...")), &QAction::triggered, this,
            [this] { DefinirLesInformationsDeCouloirs(vstListe, parametres.get(), 0); });
    connect(PopupMenuOutils->addAction(QStringLiteral("Définir le nombre de qualifiés au(x) tour(s) suivant(s)...")),
            &QAction::triggered, this, [this] { DefinirLeNombreDeQualifisEnFinales(vstListe, parametres.get(), 0); });
    connect(PopupMenuOutils->addAction(QStringLiteral("Définir les affectations...")), &QAction::triggered, this,
            [this] { DefinirLeModeAffectations(vstListe, parametres.get(), false, 0); });
    QMenu *records = PopupMenuOutils->addMenu(QStringLiteral("Records et Minimas"));
    connect(records->addAction(QStringLiteral("Importer les records et minimas...")), &QAction::triggered, this,
            [this] { importRecords(); });
    connect(records->addAction(QStringLiteral("Exporter les records et minimas...")), &QAction::triggered, this,
            [this] { exportRecords(); });
    connect(PopupMenuOutils->addAction(QStringLiteral("Récapitulatif configuration...")), &QAction::triggered, this,
            [this] { Affections(vstListe, parametres.get()); });
    // Needs nothing from this form: the jury window reads and stores its own data.
    connect(PopupMenuOutils->addAction(QStringLiteral("Définir les informations du jury...")), &QAction::triggered,
            this, [] { TFormNatationJury::display(); });
    btnOutils->setMenu(PopupMenuOutils);
    outils->addWidget(EditFilter, 1);
    outils->addWidget(btnOutils);
    pageLayout->addLayout(outils);
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &t) { applyFilter(t); });

    vstListe->setParent(page);
    vstListe->AddColumn(QStringLiteral("Compétition / Nombre de tours"), 250);
    vstListe->AddColumn(QStringLiteral("Nb inscrits"), 100);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 350);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    // Rows are tall because cellText returns more than one line, such as the competition above its
    // event.
    vstListe->SetDefaultNodeHeight(80);
    pageLayout->addWidget(vstListe, 1);
    PageControl->addTab(page, QStringLiteral("Configuration"));
    // The frame returned here is the one btnSaveClick reads the sponsors from, and the callback is
    // run only on a later click, once FrameSponsors is set.
    FrameSponsors = TFormNatationConfiguration::addSponsorsEtBoutons(this, PageControl, layout, btnSave, btnClose,
                                                                     [this] { btnSaveClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const auto *c = TVirtualStringTree::GetNodeData<rCompetition>(node);
        return c ? cellText(*c, column) : QString();
    };
    // Only the sign of the result counts: 3 entrants against 12 gives -9, so the row with 3 comes
    // first. The parameters column compares just the text for the number of rounds, not the whole
    // text shown in the cell.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const auto *x = TVirtualStringTree::GetNodeData<rCompetition>(a);
        const auto *y = TVirtualStringTree::GetNodeData<rCompetition>(b);
        switch (column) {
        case COL_PROMO_INSCRITS:
            return x->nb_inscrits - y->nb_inscrits;
        case COL_PROMO_PARAMETRES:
            return QString::compare(competitionNombreTourToStr(x->nombre_tour, 0, 0, QString(), QString()),
                                    competitionNombreTourToStr(y->nombre_tour, 0, 0, QString(), QString()));
        default:
            return QString::compare(sortKey(*x), sortKey(*y));
        }
    };
    // A double click changes the rounds in the first column and opens the event in the last; on
    // the number of entrants it does nothing.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_PROMO_COMPETITION)
            cycleNombreTours(node);
        else if (column == COL_PROMO_PARAMETRES)
            editEpreuve(node);
    };
    resize(900, 700);
}

void TFormNatationPromotionnelConfiguration::FormCreate()
{
    TFormBaseCompetitionConfigTools::FormCreate();
    setWindowTitle(replaceCaptionMarker(designedCaption(), false, QString()));
    PageControl->setCurrentIndex(0);
    FrameSponsors->init();
    // Loaded before the list is filled, since the parameters column takes its text from it;
    // without it that column would be empty.
    parametres = std::make_unique<TEpreuvesParametres>();
    parametres->initialiseCurrentChampionnat();
    const rNatationPromotionnelConfiguration c = TRgNatationConfiguration::loadPromotionnel();
    // Any length other than 25 shows as 50m, and saving then writes 50.
    CbxBassin->setCurrentIndex(c.longueur_bassin == 25 ? 0 : 1);
    UpDownNbMin->setValue(c.nb_min_equipe);
    UpDownNbMax->setValue(c.nb_max_equipe);
    UpDownBonusJury->setValue(c.bonus_jury);
    // A type that matches none of the three tests selects the automatic teams, so one button is
    // checked in any case. btnSaveClick maps the buttons back in the same way.
    QRadioButton *b = c.type_equipe == CHP_PARAM_EQUIPE_NONE             ? rbtnEquipeNone
                      : c.type_equipe == CHP_PARAM_EQUIPE_FORMEE_ET_AUTO ? rbtnEquipeAuto
                      : c.type_equipe == CHP_PARAM_EQUIPE_FORMEE         ? rbtnEquipe
                                                                         : rbtnAuto;
    b->setChecked(true);
    fillCompetitions();
    // Sorting is set last, when the rows are there.
    vstListe->SetSortColumn(COL_PROMO_COMPETITION);
}

void TFormNatationPromotionnelConfiguration::fillCompetitions()
{
    fillCompetitionsRows(vstListe);
}

QString TFormNatationPromotionnelConfiguration::cellText(const rCompetition &c, int column) const
{
    switch (column) {
    case COL_PROMO_COMPETITION:
        return c.libelle + QStringLiteral("\r\n") + c.epreuve.value;
    case COL_PROMO_INSCRITS:
        // The relays get a second line only when there are some: 12 entrants and 3 relays give "12
        // inscrits" above "3 relais", while with 0 relays the first line stands alone.
        return QString::number(c.nb_inscrits) + QStringLiteral(" inscrits") +
               (c.nb_relais > 0 ? QStringLiteral("\r\n") + QString::number(c.nb_relais) + QStringLiteral(" relais")
                                : QString());
    default:
        // Looked up by competition and event at each call and not kept in the row, so repainting
        // is enough to show changed parameters.
        return parametres ? TRgNatationConfiguration::parametresTexte(
                                c.nombre_tour, parametres->getParametres(c.identifiant, c.epreuve.id))
                          : QString();
    }
}

// Hides rows without removing them, so a wider filter can bring them back with no reload.
void TFormNatationPromotionnelConfiguration::applyFilter(const QString &sText)
{
    // No value is not the same as an empty list of terms: here the filter is left as it was and
    // the rows keep their present visibility.
    const std::optional<QStringList> termes = competitionsFiltreTermes(sText);
    if (!termes)
        return;
    vstListe->BeginUpdate();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        vstListe->SetVisible(n,
                             competitionCorrespondAuFiltre(*TVirtualStringTree::GetNodeData<rCompetition>(n), *termes));
    vstListe->EndUpdate();
}

// Collects the widgets into a new record and saves it with the sponsors in one call. Numbers of
// rounds are not part of it, as they are stored already.
bool TFormNatationPromotionnelConfiguration::btnSaveClick()
{
    rNatationPromotionnelConfiguration c;
    c.longueur_bassin = CbxBassin->currentIndex() == 0 ? 25 : 50;
    c.nb_min_equipe = UpDownNbMin->value();
    c.nb_max_equipe = UpDownNbMax->value();
    c.type_equipe = rbtnEquipeNone->isChecked()   ? CHP_PARAM_EQUIPE_NONE
                    : rbtnEquipeAuto->isChecked() ? CHP_PARAM_EQUIPE_FORMEE_ET_AUTO
                    : rbtnEquipe->isChecked()     ? CHP_PARAM_EQUIPE_FORMEE
                                                  : CHP_PARAM_EQUIPE_AUTO;
    c.bonus_jury = UpDownBonusJury->value();
    // On failure the window stays open with its input kept, and the sponsors are not marked as
    // saved.
    if (!TRgNatationConfiguration::savePromotionnel(c, FrameSponsors->parametres()))
        return false;
    setSponsorsConfigurationHaveBeenSaved();
    setModalResult(mrOk);
    return true;
}

void TFormNatationPromotionnelConfiguration::cycleNombreTours(PVirtualNode node)
{
    auto *c = node ? TVirtualStringTree::GetNodeData<rCompetition>(node) : nullptr;
    if (!c)
        return;
    // The next number is worked out from the one in the row, so the row must match the store; that
    // is why it is changed only after the write below succeeds. A refused write leaves both as
    // they were.
    const int tours = TRgNatationConfiguration::nombreToursSuivant(c->nombre_tour);
    // A competition may name its own structure; the current one stands in only when that is empty.
    const QString structure = c->structure_numec.isEmpty() ? getCurrentStructure() : c->structure_numec;
    if (TRgNatationConfiguration::setNombreTours(structure, c->identifiant, c->epreuve.id, tours)) {
        c->nombre_tour = tours;
        vstListe->InvalidateNode(node);
    }
}

void TFormNatationPromotionnelConfiguration::editEpreuve(PVirtualNode node)
{
    const auto *c = node ? TVirtualStringTree::GetNodeData<rCompetition>(node) : nullptr;
    // The dialog gets the same parameter set that cellText reads, so when it answers true,
    // redrawing the row is enough. A missing node or record opens nothing.
    if (c && TFormNatationPromotionnelConfigurationEpreuve::display(c->identifiant, c->epreuve.id, parametres.get(),
                                                                    c->libelle))
        vstListe->InvalidateNode(node);
}

void TFormNatationPromotionnelConfiguration::importRecords()
{
    if (!TCompetitionImport::loadAndImport())
        return;
    // The set in memory dates from before the import and would go on showing the old values. The
    // rows themselves are kept and only redrawn, with their texts read from the fresh set.
    parametres->initialiseCurrentChampionnat();
    vstListe->Invalidate();
}

void TFormNatationPromotionnelConfiguration::exportRecords()
{
    // only a written file is reported done
    if (TCompetitionImport::exportEmptyFile())
        ShowMessage(QStringLiteral("Export terminé"));
}

void TFormNatationPromotionnelConfiguration::Affections_initialise_couloirs(const rCompetition &, int nTour,
                                                                            QStringList &report, int nUtilisables,
                                                                            int nPremier, int nNbCouloirs)
{
    QStringList couloirs;
    // A round outside 1 to 3 gets no lanes, but its line is still added to the report, with
    // nothing after the colon.
    if (nTour >= 1 && nTour <= 3)
        TNatationAffectations::initialise_couloirs(nNbCouloirs, nPremier, nUtilisables, couloirs);
    // Pads the label to 30 characters so that the colons line up: a round named "X" gives 19
    // characters and 11 spaces. A longer label is not cut. The lanes follow, separated by
    // semicolons.
    report << (QStringLiteral("configuration : (") + getCurrentChampionnatTour(nTour) + QLatin1Char(')'))
                      .leftJustified(30, QLatin1Char(' ')) +
                  QStringLiteral(" : ") + couloirs.join(QLatin1Char(';'));
}

// The modal result is not used, because btnSaveClick has stored everything before it closes the
// window.
template <class TForm> static void displayPromotionnelConfiguration()
{
    auto form = TFormBase::createForm<TForm>();
    form->ShowModal();
}

void TFormNatationPromotionnelConfiguration::display()
{
    displayPromotionnelConfiguration<TFormNatationPromotionnelConfiguration>();
}

void TFormNatationEliteConfiguration::display()
{
    // Passes the elite type, so that createForm builds that window and not the promotional one.
    displayPromotionnelConfiguration<TFormNatationEliteConfiguration>();
}
