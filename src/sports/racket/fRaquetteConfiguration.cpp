/*
 * Shows one row per competition and event of the championship, with a text built on demand from
 * params_epreuves, which the event window opened by a double-click also receives. The parameters
 * must be initialised before the rows are drawn, hence the order: FormCreate loads them and the
 * two tabs, then display() fills the list and shows the window. The explanation switch and the
 * sponsors follow another path: they are read in load() and written back by the save button alone.
 */
#include "sports/racket/fRaquetteConfiguration.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "printing/frSponsors.h"
#include "rules/rgSortCompetitions.h"
#include "sports/racket/fRaquetteConfigurationCompetition.h"
#include "sports/racket/rules/uRaquettesChampionnatParametres.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These indexes follow the order of the AddColumn calls in the constructor; moving a column there
// means changing them too, as both the cell texts and the double-click test rely on them.
constexpr int COL_COMPETITION = 0;
constexpr int COL_INSCRITS = 1;
constexpr int COL_PARAMETRES = 2;

} // namespace

// Sets up the two tabs and the list's callbacks, without reading data: the rows arrive later
// through fillCompetitions().
TFormRaquetteConfiguration::TFormRaquetteConfiguration(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie de la configuration du championnat de raquettes"));
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);

    auto *pageConfiguration = new QWidget(PageControl);
    auto *config = new QVBoxLayout(pageConfiguration);
    CheckBoxDisplayMemo =
        new QCheckBox(QStringLiteral("Afficher les explications lors des dispatches"), pageConfiguration);
    config->addWidget(CheckBoxDisplayMemo);
    vstListe = new TVirtualStringTree(pageConfiguration);
    vstListe->AddColumn(QStringLiteral("Compétition"), 400);
    vstListe->AddColumn(QStringLiteral("Nombre inscrits"), 100, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Paramètres"), 353);
    // The row is tall enough for several lines of text, as the parameters summary takes three and
    // the competition cell two.
    vstListe->SetDefaultNodeHeight(54);
    vstListe->SetAutoSort(true);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rLigne>(node), column);
    };
    // The column is ignored: rows compare on their prepared sort key, so sorting on the entrants
    // column would still give the competition order and not a numeric one.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        return QString::compare(TVirtualStringTree::GetNodeData<rLigne>(a)->sort,
                                TVirtualStringTree::GetNodeData<rLigne>(b)->sort);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_PARAMETRES)
            editParametres(node);
    };
    // the list's menu and the global configuration hold no command: neither is offered
    auto *popup = new QMenu(vstListe);
    popup->addAction(QStringLiteral("Affichage de la configuration des affectations..."))->setVisible(false);
    config->addWidget(vstListe, 1);
    PageControl->addTab(pageConfiguration, QStringLiteral("Configuration"));

    FrameSponsors = new TFrameSponsors(PageControl);
    PageControl->addTab(FrameSponsors, QStringLiteral("Sponsors"));
    layout->addWidget(PageControl, 1);

    btnComposerEquipe = new QPushButton(QStringLiteral("Configuration globale..."), this);
    auto *menu = new QMenu(btnComposerEquipe);
    QAction *sets = menu->addAction(QStringLiteral("Définir le nombre de sets et de points..."));
    sets->setObjectName(QStringLiteral("MnuNbSetsEtPoins"));
    sets->setVisible(false);
    btnComposerEquipe->setMenu(menu);
    btnComposerEquipe->setVisible(false);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer la configuration"), this);
    addButtonBar(layout, {btnComposerEquipe}, {btnFermer, btnEnregistrer});
    // Leaves without writing the explanation switch or the sponsors.
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrerClick(); });
    resize(900, 600);
}

void TFormRaquetteConfiguration::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // Must run before a row is drawn, because cellText() looks up each event's parameters in this
    // object.
    params_epreuves.initialiseCurrentChampionnat();
    load();
    vstListe->SetSortColumn(COL_COMPETITION);
}

void TFormRaquetteConfiguration::load()
{
    // The switch is stored as text: "1" ticks the box, while "0", a missing value (read as the
    // default "0") or text that is not a number leaves it clear.
    CheckBoxDisplayMemo->setChecked(getChampionnatParametre(getCurrentStructure(), getCurrentChampionat(),
                                                            CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS, QStringLiteral("0"))
                                        .toInt() == 1);
    FrameSponsors->init();
}

void TFormRaquetteConfiguration::fillCompetitions()
{
    fillCompetitionsConfiguration(vstListe);
}

// The text depends on its arguments alone. For a pools-only event of 4 per pool with 2 qualifiers,
// the first line is the mode by itself and the second reads "Nb participants par poule : 4, ...,
// Nb sortants par poule : 2".
QString TFormRaquetteConfiguration::getParametresText(const recEpreuvesParametresCompetitionValues &values,
                                                      bool bEquipe)
{
    const auto &r = raquettesParametresOf(values);
    QString s = getRaquettesModeToStr(r.mode);
    // Draw type and repechage mean something only when a draw follows the pools, so they are
    // appended for the other modes.
    if (r.mode != EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT)
        s += QStringLiteral(", ") + getRaquettesTableauToStr(r.tableau) + QStringLiteral(", ") +
             getRaquettesRepechageToStr(r.repechage);
    s += QStringLiteral("\nNb participants par poule : ") + QString::number(r.nb_participants_par_poule) +
         QStringLiteral(", ") + getRaquettesPouleAccepteToStr(r.poule_accepte_participants) +
         QStringLiteral(", Nb sortants par poule : ") + QString::number(r.nb_sortants_par_poule) + QLatin1Char('\n');
    // Teams are described by the number of ties and the total points of each, individuals by the
    // sets to win and the points per set; the two never appear together.
    if (bEquipe)
        s += QStringLiteral("Nb de rencontre(s) : ") + getRaquettesNbRencontresToStr(r.nb_rencontres) +
             QStringLiteral(", Nb total de points par rencontre : ") + QString::number(r.nb_points_par_rencontre);
    else
        s += QStringLiteral("Nb sets gagnant(s) : ") + getRaquettesNbSetsToStr(r.nb_sets_gagnants) +
             QStringLiteral(", Nb points par set : ") + QString::number(r.nb_points_par_set);
    return s;
}

// Called by the list when it needs a cell's text, so nothing is cached and a change in
// params_epreuves shows at the next repaint.
QString TFormRaquetteConfiguration::cellText(const rLigne &ligne, int column)
{
    const rCompetition &c = ligne.competition;
    switch (column) {
    case COL_COMPETITION: {
        if (!mode_debug_enabled())
            return c.libelle + QLatin1Char('\n') + c.epreuve.value;
        // In debug mode each name is followed by its computed sort text between "[!" and "!]",
        // which helps to explain the order of the rows.
        return c.libelle + QStringLiteral("[!") + getSortCompetitionString(c.libelle) + QStringLiteral("!]\n") +
               c.epreuve.value + QStringLiteral("[!") + getSortEpreuveString(c.epreuve.value) + QStringLiteral("!]");
    }
    case COL_INSCRITS:
        return QString::number(c.nb_inscrits);
    case COL_PARAMETRES:
        // A failed parameter lookup puts its message in the cell concerned, so the other rows are
        // still drawn and no exception escapes into the painting code.
        try {
            return getParametresText(params_epreuves.getParametres(c.identifiant, c.epreuve.id),
                                     isChampionnatRaquetteEquipe(igCurrentChampionnat));
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    default:
        return {};
    }
}

void TFormRaquetteConfiguration::editParametres(PVirtualNode node)
{
    const rLigne *ligne = TVirtualStringTree::GetNodeData<rLigne>(node);
    // A node without data is ignored.
    if (!ligne)
        return;
    const rCompetition &c = ligne->competition;
    // The event window gets the address of params_epreuves and not a copy, so repainting this one
    // row is enough to refresh its summary; it is skipped when display() returns false.
    if (TFormRaquetteConfigurationCompetition::display(c.identifiant, c.libelle, &params_epreuves, c.epreuve.value,
                                                       c.epreuve.id))
        vstListe->InvalidateNode(node);
}

// Writes the switch, then the sponsors, and closes with mrOk only after both succeed. A failure of
// either returns false and keeps the window open, with what was entered still on screen.
bool TFormRaquetteConfiguration::btnEnregistrerClick()
{
    if (!setChampionnatParametres(getCurrentStructure(), getCurrentChampionat(),
                                  {{CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS,
                                    CheckBoxDisplayMemo->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}}))
        return false;
    if (!FrameSponsors->save())
        return false;
    setModalResult(mrOk);
    return true;
}

void TFormRaquetteConfiguration::display()
{
    auto form = createForm<TFormRaquetteConfiguration>();
    // The rows are added here rather than in FormCreate, once createForm has returned the form and
    // before it is shown.
    form->fillCompetitions();
    form->ShowModal();
}
