/*
 * Shows and edits a championship's young officials in a sortable list, with the planning settings
 * above it. Rows come from the database in FillData, and each tree node holds its own record,
 * which the cell text, sorting, painting and editing callbacks read. Edits change the record in
 * the node first and then go through store, which restores an earlier copy if the write fails;
 * additions and deletions reach the database before the list. The settings fields are loaded when
 * the window is created and written back when it closes, and also before a print or a planning.
 * Reports run on a module that the window keeps after printing.
 */
#include "sports/climbing/fEscaladeJeunesOfficiels.h"

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnatsParametres.h"
#include "model/uEleves.h"
#include "platform/TextOrder.h"
#include "sports/climbing/cEscaladeExcel.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/rgEscaladePlanningJeuneOfficiel.h"
#include "sports/climbing/rules/uEscaladeChampionnatParametres.h"
#include "ui/fEleveListe.h"
#include "ui/uShellPictures.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Upper bound accepted by the mark editor. cellText writes its own " / 20", so the two must change
// together.
constexpr int NOTE_MAX = 20;

// Gives access to the record held by the node itself: writing through the pointer changes the row,
// and the pointer is of no use once the node is deleted.
rEscaladeJeuneOfficiel *jeuneOfficiel(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<rEscaladeJeuneOfficiel>(node);
}

} // namespace

// ---------------------------------------------------------------- mark editor

TInputJeuneOffcicielEditLink::TInputJeuneOffcicielEditLink()
{
    // The range starts at 0, so an evaluation can be taken back by entering 0, which the list then
    // shows as no evaluation.
    saisie = saisieNombre(0, NOTE_MAX, QStringLiteral("l'évaluation théorique"));
}

int TInputJeuneOffcicielEditLink::marque()
{
    const auto *j = jeuneOfficiel(FNode);
    return j ? j->evaluations.theorique : 0;
}

// Changes the row in memory only. The database write follows in vstListeEdited, once the tree
// reports the edit as finished.
void TInputJeuneOffcicielEditLink::setMarque(int nNote)
{
    if (auto *j = jeuneOfficiel(FNode))
        j->evaluations.theorique = nNote;
}

// ---------------------------------------------------------------- window

TFormEscaladeJeunesOfficiels::TFormEscaladeJeunesOfficiels(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Escalade - Jeunes Officiels"));
    auto *layout = new QVBoxLayout(this);

    auto *haut = new QHBoxLayout;
    auto *validation = new QFormLayout;
    EditValidePar = new QLineEdit(this);
    EditValidePar->setPlaceholderText(QStringLiteral("Validé par..."));
    EditFonction = new QLineEdit(this);
    EditFonction->setPlaceholderText(QStringLiteral("Fonction..."));
    validation->addRow(QStringLiteral("Validé par :"), EditValidePar);
    validation->addRow(QStringLiteral("Fonction : "), EditFonction);
    haut->addLayout(validation, 1);
    auto *planif = new QFormLayout;
    // a slot of 0 minutes would divide the day by zero
    UpDownJORotation = new QSpinBox(this);
    UpDownJORotation->setRange(1, 360);
    UpDownJORotation->setSuffix(QStringLiteral(" minutes"));
    // Unlike the rotation time, the number per jury may be 0.
    UpDownJONombre = new QSpinBox(this);
    UpDownJONombre->setRange(0, 360);
    planif->addRow(new QLabel(QStringLiteral("Planification : "), this));
    planif->addRow(QStringLiteral("Temps de rotation :"), UpDownJORotation);
    planif->addRow(QStringLiteral("Nombre par jury:"), UpDownJONombre);
    haut->addLayout(planif);
    layout->addLayout(haut);

    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Nom"), 150);
    vstListe->AddColumn(QStringLiteral("Prénom"), 150);
    vstListe->AddColumn(QStringLiteral("Association Sportive"), 250);
    vstListe->AddColumn(QStringLiteral("Evaluation pratique"), 150, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Evaluation théorique"), 150, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Validation"), 150, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetAutoSort(true);
    // The text callback serves every column, but cellText answers an empty string for the
    // practical and validation columns, whose state is painted as an icon.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*jeuneOfficiel(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*jeuneOfficiel(a), *jeuneOfficiel(b), column);
    };
    // Replaces the default text in three cases: a theoretical mark of 0 becomes two grey lines,
    // while the practical and validation cells are left without text so that nothing lies under
    // their icon.
    vstListe->OnDrawText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column, const QString &,
                              const QRect &cellRect, bool &defaultDraw) {
        if (column == col_Theorique && jeuneOfficiel(node)->evaluations.theorique == 0) {
            drawTwoLines(painter, cellRect, QStringLiteral("Aucune"), QColor(Qt::lightGray),
                         QStringLiteral("évaluation"), QColor(Qt::lightGray));
            defaultDraw = false;
        } else if (column == col_Pratique || column == col_Validation) {
            defaultDraw = false;
        }
    };
    // Paints the icon after the cell itself: image 10 when the value is 1, image 11 for anything
    // else. This is the same test on 1 that toggle uses, so icon and click agree.
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &cellRect) {
        const auto &e = jeuneOfficiel(node)->evaluations;
        if (column == col_Pratique || column == col_Validation)
            DrawCenterIcon(ImageList_Icon_32x32(), 32,
                           (column == col_Pratique ? e.pratique : e.validation) == 1 ? 10 : 11, cellRect, painter);
    };
    // The practical and validation values have no editor; they change by a click, through toggle.
    vstListe->OnEditing = [](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = column == col_Theorique;
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        if (column != col_Theorique || !jeuneOfficiel(node))
            return {};
        // The copy must be taken here, before the editor writes the new mark into the row, because
        // vstListeEdited hands it to store as the state to restore when the write fails.
        FAvantEdition = *jeuneOfficiel(node);
        auto link = std::make_shared<TInputJeuneOffcicielEditLink>();
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { vstListeEdited(node, column); };
    // A single click acts at once: it switches and stores the two yes/no columns, or opens the
    // mark editor on the theoretical column.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == col_Pratique || column == col_Validation)
            toggle(node, column);
        else if (column == col_Theorique)
            editNode(node, col_Theorique);
    };
    // A double click on the name, first name or association opens the mark of that row. The
    // evaluation columns are left out because they already react to the single click.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column <= col_Association)
            editNode(node, col_Theorique);
    };
    auto *popup = new QMenu(vstListe);
    MnuDelete = popup->addAction(QStringLiteral("Supprimer le jeune officiel..."));
    connect(MnuDelete, &QAction::triggered, this, [this] { MnuDeleteClick(); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &pos) { popup->popup(vstListe->viewport()->mapToGlobal(pos)); });
    layout->addWidget(vstListe, 1);

    btnAdd = new QPushButton(QStringLiteral("Ajouter des jeunes officiels..."), this);
    btnPrints2 = new QPushButton(QStringLiteral("Editions"), this);
    auto *prints = new QMenu(btnPrints2);
    auto *imprimerMenu = prints->addMenu(QStringLiteral("Imprimer les Jeunes Officiels"));
    MnuPrintAlpha = imprimerMenu->addAction(QStringLiteral("Par ordre de la liste..."));
    MnuPrintAssociation = imprimerMenu->addAction(QStringLiteral("Par association sportive..."));
    MnuExporter = prints->addAction(QStringLiteral("Exporter..."));
    Planningdesjeunesoffciels1 = prints->addAction(QStringLiteral("Planning des jeunes offciels..."));
    btnPrints2->setMenu(prints);
    connect(MnuPrintAlpha, &QAction::triggered, this, [this] { imprimer(0); });
    connect(MnuPrintAssociation, &QAction::triggered, this, [this] { imprimer(1); });
    connect(MnuExporter, &QAction::triggered, this, [this] { exporter(); });
    connect(Planningdesjeunesoffciels1, &QAction::triggered, this, [this] { planning(); });
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnAdd, btnPrints2}, {btnClose});
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    // The cancel result does not discard the settings: done saves them without looking at the
    // result it receives.
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });

    // Held as a replaceable function so that btnAddClick can run without opening the students'
    // window. An empty list means nobody was chosen.
    choisirEleves = [] {
        QStringList numecs;
        TFormEleveListe::displayListe(getCurrentStructure(), true, &numecs, mdl_Participant);
        return numecs;
    };
    dataModuleFactory = [] { return std::make_unique<TDataModuleEscalade>(); };
    resize(1000, 640);
}

void TFormEscaladeJeunesOfficiels::FormCreate()
{
    TFormListBaseTools::FormCreate();
    loadParametres();
    FillData();
}

// The settings are saved before the base class closes the window. The answer of saveParametres is
// ignored, so a refused write does not keep the window open.
void TFormEscaladeJeunesOfficiels::done(int r)
{
    saveParametres();
    TFormListBaseTools::done(r);
}

// Without a stored value the rotation is 90 minutes and the number per jury 2. The spin boxes
// clamp what they receive: a stored rotation of 0 shows as 1 and one of 500 as 360, and the next
// save writes the clamped value.
void TFormEscaladeJeunesOfficiels::loadParametres()
{
    EditValidePar->setText(getCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_PAR, QString()));
    EditFonction->setText(getCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_FONCTION, QString()));
    UpDownJORotation->setValue(getCurrentChampionnatParametreInt(CHP_PARAM_ESCALADE_JO_JURY_TEMPS_ROTATION, 90));
    UpDownJONombre->setValue(getCurrentChampionnatParametreInt(CHP_PARAM_ESCALADE_JO_NB_PAR_JURY, 2));
}

// The four settings go in one call, and its answer decides whether imprimer and planning go on.
bool TFormEscaladeJeunesOfficiels::saveParametres()
{
    return setChampionnatParametres(
        getCurrentStructure(), getCurrentChampionat(),
        {{CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_PAR, EditValidePar->text()},
         {CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_FONCTION, EditFonction->text()},
         {CHP_PARAM_ESCALADE_JO_JURY_TEMPS_ROTATION, QString::number(UpDownJORotation->value())},
         {CHP_PARAM_ESCALADE_JO_NB_PAR_JURY, QString::number(UpDownJONombre->value())}});
}

void TFormEscaladeJeunesOfficiels::FillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // Each record is moved into its node. The rows are multi-line because the association cell
    // holds the name and the town on two lines.
    for (rEscaladeJeuneOfficiel &j : getEscaladeJeunesOfficiels(getCurrentStructure(), getCurrentChampionat()))
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(j)), true);
    vstListe->EndUpdate();
}

QString TFormEscaladeJeunesOfficiels::cellText(const rEscaladeJeuneOfficiel &j, int column)
{
    switch (column) {
    case col_Nom:
        return j.eleve.nom;
    case col_Prenom:
        return j.eleve.prenom;
    case col_Association:
        return j.association.nom + QLatin1Char('\n') + j.association.ville;
    case col_Theorique:
        // A mark of 0 stands for no evaluation, so a real zero cannot be told apart from a missing
        // one. A mark of 14 reads "14 / 20".
        return j.evaluations.theorique == 0 ? QStringLiteral("Aucune\névaluation")
                                            : QString::number(j.evaluations.theorique) + QStringLiteral(" / 20");
    default:
        return {};
    }
}

// Orders two rows for the sorted column: the text columns in text order, the evaluations as
// numbers, so 9 comes before 14. Associations are compared by name alone, so two of the same name
// in different towns count as equal.
int TFormEscaladeJeunesOfficiels::compare(const rEscaladeJeuneOfficiel &a, const rEscaladeJeuneOfficiel &b, int column)
{
    switch (column) {
    case col_Nom:
        return compareTextOrder(a.eleve.nom, b.eleve.nom);
    case col_Prenom:
        return compareTextOrder(a.eleve.prenom, b.eleve.prenom);
    case col_Association:
        return compareTextOrder(a.association.nom, b.association.nom);
    case col_Pratique:
        return CompareInt(a.evaluations.pratique, b.evaluations.pratique);
    case col_Theorique:
        return CompareInt(a.evaluations.theorique, b.evaluations.theorique);
    case col_Validation:
        return CompareInt(a.evaluations.validation, b.evaluations.validation);
    default:
        return 0;
    }
}

void TFormEscaladeJeunesOfficiels::btnAddClick()
{
    ajouterEleves(choisirEleves());
}

// Works in three steps: sort the chosen students into new and already listed, write all the new
// ones together, then add their rows. The list is touched only after the write succeeds, so it
// shows no student that the database refused.
void TFormEscaladeJeunesOfficiels::ajouterEleves(const QStringList &numecs)
{
    QSet<QString> presents;
    // The students already present are taken from the rows on screen, not from a new database
    // query.
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        presents.insert(jeuneOfficiel(n)->eleve.numec);
    std::vector<rEscaladeJeuneOfficiel> nouveaux;
    QStringList deja;
    for (const QString &numec : numecs) {
        const TEleve eleve = TEleve::createWithNumec(numec, getCurrentStructure());
        const rEleve &e = eleve.data;
        // A chosen numec whose student record comes back without an identifier is skipped, with no
        // message.
        if (e.numec_eleve.isEmpty())
            continue;
        const QString nomComplet = e.nom + QLatin1Char(' ') + e.prenom;
        if (presents.contains(numec)) {
            deja << nomComplet;
            continue;
        }
        // Recording the numec at once also covers a repeat within the same selection: for A, B, A
        // the second A is found here and is not written twice.
        presents.insert(numec);
        rEscaladeJeuneOfficiel j;
        j.eleve = {numec, e.nom, e.prenom};
        j.association = {e.association.sigle, e.association.nom, e.association.ville};
        nouveaux.push_back(j);
    }
    try {
        // On a failure the method stops here: no row is added, and the list of students already
        // present is not reported either.
        updateOrInsertEscaladeJeunesOfficiels(getCurrentStructure(), getCurrentChampionat(), nouveaux);
    } catch (const std::exception &ex) {
        showSqlError(QStringLiteral("Ajout des jeunes officiels"), ex);
        return;
    }
    vstListe->BeginUpdate();
    // The records are moved into the nodes, so nouveaux must not be read after this loop.
    for (rEscaladeJeuneOfficiel &j : nouveaux)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(j)), true);
    vstListe->EndUpdate();
    if (!deja.isEmpty())
        ShowMessage(QStringLiteral("Déjà jeune(s) officiel(s), non ajouté(s) : ") + deja.join(QStringLiteral(", ")) +
                    QLatin1Char('.'));
}

// Deletes the focused row after a confirmation whose default button is No. The database comes
// first: if it fails, the error is shown and the row stays.
void TFormEscaladeJeunesOfficiels::MnuDeleteClick()
{
    const PVirtualNode node = vstListe->FocusedNode();
    const auto *j = jeuneOfficiel(node);
    if (!j)
        return;
    if (MessageDlg(QStringLiteral("Confirmez vous la suppression du jeune officiel \"") + j->eleve.nom +
                       QLatin1Char(' ') + j->eleve.prenom + QStringLiteral("\" ?"),
                   mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    try {
        deleteEscaladeJeuneOfficiel(getCurrentStructure(), getCurrentChampionat(), j->eleve.numec);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("Suppression du jeune officiel"), e);
        return;
    }
    // Must come last, since j points into this node and its numec is needed for the database
    // deletion.
    vstListe->DeleteNode(node);
}

// Expects the row to hold the new values already and avant the values before the change. The
// answer tells the caller whether the new values were kept.
bool TFormEscaladeJeunesOfficiels::store(PVirtualNode node, const rEscaladeJeuneOfficiel &avant)
{
    rEscaladeJeuneOfficiel *j = jeuneOfficiel(node);
    try {
        updateOrInsertEscaladeJeunesOfficiels(getCurrentStructure(), getCurrentChampionat(), {*j});
        return true;
    } catch (const std::exception &e) {
        *j = avant;
        // The row may already have been repainted with the refused value, so it is drawn again
        // with the restored one.
        vstListe->InvalidateNode(node);
        showSqlError(QStringLiteral("Enregistrement du jeune officiel"), e);
        return false;
    }
}

void TFormEscaladeJeunesOfficiels::toggle(PVirtualNode node, int column)
{
    rEscaladeJeuneOfficiel *j = jeuneOfficiel(node);
    if (!j)
        return;
    // A full copy taken before the switch, because store can only undo the change from it.
    const rEscaladeJeuneOfficiel avant = *j;
    // A reference into the row's record, so the assignment below changes the row itself. Columns
    // other than the practical one fall to the validation value, so callers must pass one of these
    // two.
    int &valeur = column == col_Pratique ? j->evaluations.pratique : j->evaluations.validation;
    // Anything other than 1 becomes 1, and 1 becomes 0.
    valeur = valeur == 1 ? 0 : 1;
    vstListe->InvalidateNode(node);
    store(node, avant);
}

void TFormEscaladeJeunesOfficiels::vstListeEdited(PVirtualNode node, int column)
{
    if (!jeuneOfficiel(node))
        return;
    // Storing comes before moving on, because opening the next mark editor overwrites
    // FAvantEdition. After a failed write the editing does not advance.
    if (store(node, FAvantEdition))
        editNextNode(node, column);
}

// Copies the rows by walking the tree from its first node, so prints and the export follow the
// current sort order and later edits do not alter the list handed over.
std::vector<rEscaladeJeuneOfficiel> TFormEscaladeJeunesOfficiels::listeAffichee() const
{
    std::vector<rEscaladeJeuneOfficiel> l;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        l.push_back(*jeuneOfficiel(n));
    return l;
}

// The settings are saved first, since the validator's name and function are not passed to the
// report. If that write fails, nothing is printed.
void TFormEscaladeJeunesOfficiels::imprimer(int nGroupement)
{
    if (saveParametres())
        module().print_JeuneOfficiel(listeAffichee(), nGroupement);
}

// Exports the rows as shown, without saving the settings fields first.
void TFormEscaladeJeunesOfficiels::exporter()
{
    exportEscaladeJeuneOfficielExcelWithXml(listeAffichee());
}

// The calculation receives neither the rotation time nor the number per jury from the fields,
// hence the save beforehand and the stop if it fails. The planning must be calculated before it is
// handed to the report.
void TFormEscaladeJeunesOfficiels::planning()
{
    if (!saveParametres())
        return;
    TEscaladePlanningJeuneOfficiel p;
    p.calculate(false);
    module().print_planning_jeunes_officiels(p);
}

void TFormEscaladeJeunesOfficiels::display()
{
    auto form = createForm<TFormEscaladeJeunesOfficiels>();
    form->ShowModal();
}

// Creates a new module for each print and destroys the previous one, so a reference obtained
// earlier is no longer valid after the next call. The window owns the module, which therefore
// outlives the print method that asked for it.
TDataModuleEscalade &TFormEscaladeJeunesOfficiels::module()
{
    dataModule = dataModuleFactory();
    return *dataModule;
}
