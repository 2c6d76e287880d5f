/*
 * Drives a modal window whose tree holds the current championship's competitions and turns them
 * into printed results, press output or debug text. The tree rows supply the ids: the focused or
 * double-clicked row for a single print, the walk of the tree for the grouped print and the press.
 * Every output path first calls initInscriptions, which fills the shared iInscriptions once, then
 * computes its results from those entries. The printing paths finish in avecMode, which asks for
 * the mode and hands the grouping choice to the virtual imprimer or imprimerTous.
 */
#include "sports/athletics_indoor/fAthleIndoorTriathlonResultats.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorTriaResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"
#include "sports/athletics_indoor/uExportResultatsAthleIndoorTriathlon.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"

#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// A null node gives null, so focusedCompetition can pass on the focused node unchecked. The sort
// callback and competitions() dereference the result directly, because they only deal with nodes
// that exist.
const rCompetition *rowOf(PVirtualNode node)
{
    return node ? TVirtualStringTree::GetNodeData<rCompetition>(node) : nullptr;
}

// The print chooser, then the print under the wait box; nothing when cancelled.
template <class F> void avecMode(F &&print)
{
    // The choice is made before the wait box is built, so the box covers only the print itself and
    // a cancelled choice never shows it.
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    TWaitBoxOpen wait(QStringLiteral("Impression des résultats"), QStringLiteral("préparation de l'impression..."));
    // mi_None has already returned, so every mode left other than mi_Global asks for results
    // grouped by association.
    print(mode != mi_Global);
}

} // namespace

// Builds the widgets and wires them, but loads nothing: the rows come later, from FormCreate. The
// child widgets are parented to the window, which deletes them with itself.
TFormAthleIndoorTriathlonResultats::TFormAthleIndoorTriathlonResultats(QWidget *parent) : TFormListBaseTools(parent)
{
    setObjectName(QStringLiteral("FormAthleIndoorTriathlonResultats"));
    setWindowTitle(QStringLiteral("<APP_NAME> - Championnat d'athlétisme indoor triathlon - Edition des résultats"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->AddColumn(QStringLiteral("Compétitions"));
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    layout->addWidget(vstListe, 1);

    btnPrint = new QToolButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setText(QStringLiteral("Impression..."));
    // With this mode only the arrow opens the menu. A click on the button's main part emits
    // clicked, which prints the focused competition just as the first menu entry does.
    btnPrint->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenuPrint = new QMenu(btnPrint);
    const auto item = [this](const char *name, const QString &caption) {
        QAction *a = PopupMenuPrint->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    MnuPrintResultats = item("MnuPrintResultats", QStringLiteral("Impression des résultats..."));
    MnuPrintTous = item("MnuPrintTous", QStringLiteral("Imprimer tous les résultats..."));
    PopupMenuPrint->addSeparator();
    MnuPresse = item("MnuPresse", QStringLiteral("Impression pour la Presse..."));
    MnuExportPresse = item("MnuExportPresse", QStringLiteral("Exporter pour la Presse..."));
    btnPrint->setMenu(PopupMenuPrint);
    btnJSONResultats = new QPushButton(QStringLiteral("Export JSON résultats..."), this);
    btnJSONResultats->setObjectName(QStringLiteral("btnJSONResultats"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    addButtonBar(layout, {btnPrint, btnJSONResultats}, {btnClose});

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        const rCompetition *r = rowOf(node);
        return r ? r->libelle : QString();
    };
    // The comparison is case-sensitive, and it reads both rows without a null check, so each node
    // must carry its rCompetition.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        return QString::compare(rowOf(a)->libelle, rowOf(b)->libelle);
    };
    // Prints the row that was double-clicked, taken from the node received and not from the focus.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        if (const rCompetition *r = rowOf(node))
            printResultats(r->identifiant);
    };
    // Shared by the button and the first menu entry. Without a focused row the id is EMPTY_INT_ID
    // and the click does nothing.
    const auto focused = [this] {
        if (const int id = focusedCompetition(); id != EMPTY_INT_ID)
            printResultats(id);
    };
    connect(btnPrint, &QToolButton::clicked, this, focused);
    connect(MnuPrintResultats, &QAction::triggered, this, focused);
    connect(MnuPrintTous, &QAction::triggered, this, [this] { printTousResultats(); });
    connect(MnuPresse, &QAction::triggered, this, [this] { presse(true); });
    connect(MnuExportPresse, &QAction::triggered, this, [this] { presse(false); });
    connect(btnJSONResultats, &QPushButton::clicked, this, [this] { exportJSON(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    resize(600, 500);
}

TFormAthleIndoorTriathlonResultats::~TFormAthleIndoorTriathlonResultats() = default;

void TFormAthleIndoorTriathlonResultats::display()
{
    auto form = createForm<TFormAthleIndoorTriathlonResultats>();
    form->ShowModal();
}

void TFormAthleIndoorTriathlonResultats::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // The JSON export writes to the debug memo, so its button is shown in debug mode only.
    btnJSONResultats->setVisible(mode_debug_enabled());
    fillCompetitions();
}

void TFormAthleIndoorTriathlonResultats::fillCompetitions()
{
    const auto liste = TCompetitions::CreateWithParams(igCurrentChampionnat.data.structure.numec,
                                                       igCurrentChampionnat.data.identifiant, EMPTY_INT_ID);
    // The model's list can name a competition more than once, and only its first appearance makes
    // a row: ids 7, 9, 7 give the rows 7 and 9. The press and the grouped print count on this,
    // since they compute one result per row.
    QSet<int> vues;
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < liste->list.count(); ++i) {
        const rCompetition &c = liste->item(i)->data;
        if (vues.contains(c.identifiant))
            continue;
        vues.insert(c.identifiant);
        // The row is a fresh record with only the id and the label filled in, the label cut to 250
        // characters. Code that reads another field from a row would find no competition data
        // there.
        rCompetition r;
        r.identifiant = c.identifiant;
        r.libelle = c.libelle.left(250);
        vstListe->AddChild(nullptr, r);
    }
    vstListe->EndUpdate();
}

// Reads the ids back from the tree, not from the model, so the outputs follow the rows as the tree
// walks them. An empty tree gives an empty vector.
std::vector<int> TFormAthleIndoorTriathlonResultats::competitions() const
{
    std::vector<int> ids;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        ids.push_back(rowOf(n)->identifiant);
    return ids;
}

// EMPTY_INT_ID stands for no focused row, and callers must test for it before computing anything.
int TFormAthleIndoorTriathlonResultats::focusedCompetition() const
{
    const rCompetition *r = rowOf(vstListe->FocusedNode());
    return r ? r->identifiant : EMPTY_INT_ID;
}

// Must run before anything dereferences iInscriptions. The first call loads the entries and later
// calls return at once, so one load serves all the outputs of this window. If the load throws, the
// pointer stays empty and the next call tries again.
void TFormAthleIndoorTriathlonResultats::initInscriptions()
{
    if (iInscriptions)
        return;
    TWaitBoxOpen wait(QStringLiteral("Chargement des données"),
                      QStringLiteral("Récupération des informations des compétitions..."));
    iInscriptions = TInscriptions::createForCurrentChampionnat();
}

void TFormAthleIndoorTriathlonResultats::printResultats(int nCompetitionId)
{
    btnPrint->setEnabled(false);
    MnuPrintResultats->setEnabled(false);
    // Undoes the two disabling calls above. It is run on both ways out, so the controls come back
    // after a print, a cancelled choice or an exception.
    const auto reactive = [this] {
        btnPrint->setEnabled(true);
        MnuPrintResultats->setEnabled(true);
    };
    try {
        initInscriptions();
        // Declared before calcul, which receives its address, so the parameters are destroyed
        // after the calculator.
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        TRgAthleIndoorTriathlonTableResultat calcul;
        // The results are computed before the print mode is asked for, so cancelling the chooser
        // simply drops them.
        calcul.calculateResultats(*iInscriptions, nCompetitionId, &parametres);
        avecMode([&](bool bGroup) { imprimer(calcul, bGroup); });
    } catch (...) {
        // The controls are restored first, then the same exception goes on to the caller: the
        // error is not swallowed here.
        reactive();
        throw;
    }
    reactive();
}

void TFormAthleIndoorTriathlonResultats::printTousResultats()
{
    initInscriptions();
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    // the report holds four competitions: the ones after the fourth are left out
    std::array<TRgAthleIndoorTriathlonTableResultat, 4> calculs;
    const std::vector<int> ids = competitions();
    // Stops at the shorter of the two lengths. With two competitions listed, calculs[2] and
    // calculs[3] stay as constructed and are still handed over, because the report takes four
    // results whatever the list holds.
    for (size_t i = 0; i < calculs.size() && i < ids.size(); ++i)
        calculs[i].calculateResultats(*iInscriptions, ids[i], &parametres);
    // The pointers refer to the local array. They stay valid because avecMode runs the print
    // before it returns.
    avecMode([&](bool bGroup) { imprimerTous({&calculs[0], &calculs[1], &calculs[2], &calculs[3]}, bGroup); });
}

void TFormAthleIndoorTriathlonResultats::imprimer(const TRgAthleIndoorTriathlonTableResultat &calcul,
                                                  bool bGroupByAssociation)
{
    // The data module is a temporary that lives until the end of this statement. iInscriptions is
    // dereferenced here, so the caller must have loaded it.
    DataModulePrintAthleIndoorTriaResultats().printResultats(*iInscriptions, calcul, bGroupByAssociation);
}

// Reads the entries 0 to 3 without checking the size, so an caller must pass at least four
// non-null pointers, as printTousResultats does.
void TFormAthleIndoorTriathlonResultats::imprimerTous(
    const std::vector<const TRgAthleIndoorTriathlonTableResultat *> &calculs, bool bGroupByAssociation)
{
    DataModulePrintAthleIndoorTriaResultats().printAllResultats(*iInscriptions, *calculs[0], *calculs[1], *calculs[2],
                                                                *calculs[3], bGroupByAssociation);
}

// Each competition gets its own calculator, so no result carries over to the next, while all of
// them write to the same presse. Unlike the prints, the calculation is given no event parameters.
void TFormAthleIndoorTriathlonResultats::preparerPresse(TPresse &presse)
{
    initInscriptions();
    for (const int id : competitions()) {
        TRgAthleIndoorTriathlonTableResultat calcul;
        calcul.calculateResultats(*iInscriptions, id);
        calcul.preparePrintPresse(presse);
    }
}

void TFormAthleIndoorTriathlonResultats::presse(bool bPrint)
{
    btnPrint->setEnabled(false);
    // The rows are built by a callback given to the shared press helper; bPrint tells it to print
    // (true) or to export (false).
    presse_PrintOrExportWith([this](TPresse &p) { preparerPresse(p); }, bPrint);
    btnPrint->setEnabled(true);
}

void TFormAthleIndoorTriathlonResultats::exportJSON()
{
    // The focus is tested before the entries are loaded, so a click without a row costs nothing.
    const int id = focusedCompetition();
    if (id == EMPTY_INT_ID)
        return;
    initInscriptions();
    QString equipes, individuel;
    // One call fills both texts, the teams' and the individuals'. They go to the debug memo, the
    // individual one first.
    prepareResultatsAthleIndoorTriathlon(iInscriptions.get(), igCurrentChampionnat.getParamTypeMesure(), id, equipes,
                                         individuel);
    addDebugMemo(individuel);
    addDebugMemo(equipes);
}
