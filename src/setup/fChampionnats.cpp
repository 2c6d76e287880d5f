/*
 * Lists championships in a tree and runs the window's actions on the focused row.
 * displayForStructure creates the form, gives it a structure code, has fillData load and sort the
 * rows, then shows it modally. Painting, sorting and actions read the rChampionnat held by a node.
 * Actions that change the local data end with another fillData, which discards the nodes, so they
 * copy the codes they need beforehand. Selecting a row writes the shared igCurrentChampionnat,
 * which the painting reads back to show the current row in bold.
 */
#include "setup/fChampionnats.h"

#include "core/DataModSGBD.h"
#include "core/aInscriptions.h"
#include "core/aLogs.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDeleteChampionnats.h"
#include "core/uDialogService.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "model/uTypeSports.h"
#include "platform/TextOrder.h"
#include "ui/fInputText.h"
#include "ui/fMain.h"
#include "ui/uShellPictures.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives null for a null node, so selected() can pass on its result directly. The tree callbacks
// dereference the result without a test because they are called for an existing row.
const rChampionnat *championnatOf(PVirtualNode node)
{
    return node ? TVirtualStringTree::GetNodeData<rChampionnat>(node) : nullptr;
}

// Sport, type and mode are judged together: a row can have a valid type and still be unknown
// because of its sport or mode.
bool isKnownKind(const rChampionnat &c)
{
    return isCorrectChampionnat(c.sport.identifiant, c.type_sport.value, c.mode_sport.value);
}

// Both the identifier and the structure code must match; the same identifier under another
// structure is not the current championship.
bool isCurrent(const rChampionnat &c)
{
    return igCurrentChampionnat.data.identifiant == c.identifiant &&
           igCurrentChampionnat.data.structure.numec == c.structure.numec;
}

} // namespace

TFormChampionnats::TFormChampionnats(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des championnats"));
    auto *layout = new QVBoxLayout(this);
    LblNumec = new QLabel(this);
    layout->addWidget(LblNumec);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"", "Championnat", "Niveau", "Type", "Sport", "Inscrits", "Contenu"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(COL_NB_INSCRITS, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_DHDI_CONTENT, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    // The debug flag is read at each call, so a change of mode shows at the next repaint without
    // refilling the tree.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*championnatOf(node), column, igSession.mode_debug);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*championnatOf(a), *championnatOf(b), column);
    };
    vstListe->OnGetImage = [](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column != COL_SPORT_ICON)
            return QIcon();
        const rChampionnat *c = championnatOf(node);
        return QIcon(ImageListSportsFond().image(
            TChampionnat::getSportImageIndex(c->sport.identifiant, c->type_sport.value, c->mode_sport.value)));
    };
    // An unknown kind colours the whole row red and returns first, so its content column doesn't
    // get the import-state background. For known kinds only that column is coloured.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &cellRect) {
        const rChampionnat *c = championnatOf(node);
        if (!isKnownKind(*c)) {
            fillCellWithColor(tree, node, painter, redColor(), redOddColor(), cellRect);
            return;
        }
        if (column != COL_DHDI_CONTENT)
            return;
        fillCellWithImportState(tree, node, painter,
                                getImportStateByDate(c->nb_competitions, c->date_heure_dernier_import), cellRect);
    };
    // The content column is always bold, in green, orange or red by import state, so the current
    // championship stands out only in the other columns. The state comes from the same two fields
    // as the background above, which keeps text and background in step.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const rChampionnat *c = championnatOf(node);
        if (column == COL_DHDI_CONTENT) {
            const enumImportState state = getImportStateByDate(c->nb_competitions, c->date_heure_dernier_import);
            fontCellWithColorAndStyle(painter,
                                      state == eis_Recent   ? greenDarkColor()
                                      : state == eis_Normal ? orangeDarkColor()
                                                            : redDarkColor(),
                                      fsBold);
        } else if (isCurrent(*c)) {
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        }
    };
    // Shift is read here and passed on as a plain flag, so nodeDoubleClick itself doesn't depend
    // on the keyboard state.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        nodeDoubleClick(node, column, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenuChampionnat = new QMenu(this);
    // Ties an entry to a member function without arguments. The two update entries are built by
    // hand because updateContent needs its flag.
    const auto item = [this](const char *name, const char *caption, void (TFormChampionnats::*handler)()) {
        QAction *a = PopupMenuChampionnat->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    MnuMettreAJour = PopupMenuChampionnat->addAction(QStringLiteral("Mettre à jour le contenu du championnat..."));
    MnuMettreAJour->setObjectName(QStringLiteral("MnuMettreAJour"));
    connect(MnuMettreAJour, &QAction::triggered, this, [this] { updateContent(true); });
    Mettrejourlecontenuduchampionnatsansleslves1 = PopupMenuChampionnat->addAction(
        QStringLiteral("Mettre à jour le contenu du championnat sans les inscriptions..."));
    Mettrejourlecontenuduchampionnatsansleslves1->setObjectName(
        QStringLiteral("Mettrejourlecontenuduchampionnatsansleslves1"));
    connect(Mettrejourlecontenuduchampionnatsansleslves1, &QAction::triggered, this, [this] { updateContent(false); });
    MnuVoirContenu = item("MnuVoirContenu", "Voir le contenu du championnat", &TFormChampionnats::voirContenu);
    PopupMenuChampionnat->addSeparator();
    MnuSelectionner = item("MnuSelectionner", "Sélectionner le championnat", &TFormChampionnats::selectionner);
    PopupMenuChampionnat->addSeparator();
    MnuDeleteChampionnat =
        item("MnuDeleteChampionnat", "Suppression des données du championnat...", &TFormChampionnats::supprimer);
    PopupMenuChampionnat->addSeparator();
    Listedeschampionats1 =
        item("Listedeschampionats1", "Liste des championnats...", &TFormChampionnats::listeChampionnats);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuChampionnat->popup(vstListe->viewport()->mapToGlobal(pos)); });

    btnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    btnActions = new QPushButton(QStringLiteral("Actions disponibles"), this);
    btnActions->setMenu(PopupMenuChampionnat);
    addButtonBar(layout, {btnCancel}, {btnActions});
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // Until displayForStructure sets a code, fillData applies no structure filter and keeps every
    // championship it loaded.
    sStructureNumec = EMPTY_VALUE;
}

// Builds the text from its arguments alone, so it can be called without a form. The line breaks it
// inserts need the multi-line setting that fillData gives the nodes. In debug mode a title "Cross"
// with identifier 12 and type "X" becomes "Cross", then " [12, X]" on the second line.
QString TFormChampionnats::cellText(const rChampionnat &c, int column, bool bDebug)
{
    switch (column) {
    case COL_CHAMPIONNAT:
        return bDebug ? c.titre + QStringLiteral("\r\n [") + QString::number(c.identifiant) + QStringLiteral(", ") +
                            c.type_sport.value + QStringLiteral("]")
                      : c.titre;
    case COL_NIVEAU:
        return c.niveau.value;
    case COL_TYPE_SPORT:
        return c.type_sport.value;
    // The mode goes on the second line; the sport's identifier is added after its name only in
    // debug mode.
    case COL_SPORT:
        return c.sport.nom +
               (bDebug ? QStringLiteral(" [") + QString::number(c.sport.identifiant) + QStringLiteral("]")
                       : QString()) +
               QStringLiteral("\r\n") + c.mode_sport.value;
    // A count of 3 gives "3" above " inscrits", 1 gives "1" above " inscrit", and zero or less
    // gives "Aucun".
    case COL_NB_INSCRITS:
        return c.nb_inscrits > 0
                   ? QString::number(c.nb_inscrits) + QStringLiteral("\r\n") + QStringLiteral(" inscrit") +
                         (c.nb_inscrits > 1 ? QStringLiteral("s") : QString())
                   : QStringLiteral("Aucun");
    // The import date decides first: without one the cell is "Aucun" whatever the count. With a
    // date and no competitions, "Aucun" stands above the date, which tells an empty import from
    // one that never took place.
    case COL_DHDI_CONTENT:
        if (c.date_heure_dernier_import.isNull())
            return QStringLiteral("Aucun");
        return (c.nb_competitions > 0 ? getTextTools_Nombre(c.nb_competitions, QStringLiteral("compétition"))
                                      : QStringLiteral("Aucun")) +
               QStringLiteral("\r\n") + dateTimeDisplay(c.date_heure_dernier_import);
    default:
        return {};
    }
}

// The icon column has no text of its own and sorts by sport name. The content column sorts by
// number of competitions, not by the import date it also shows. Entry counts are compared as
// integers, since as text 10 would come before 9.
int TFormChampionnats::compare(const rChampionnat &a, const rChampionnat &b, int column)
{
    switch (column) {
    case COL_SPORT_ICON:
    case COL_SPORT:
        return compareTextOrder(a.sport.nom, b.sport.nom);
    case COL_CHAMPIONNAT:
        return compareTextOrder(a.titre, b.titre);
    case COL_NIVEAU:
        return QString::compare(a.niveau.value, b.niveau.value);
    case COL_TYPE_SPORT:
        return QString::compare(a.type_sport.value, b.type_sport.value);
    case COL_NB_INSCRITS:
        return CompareInt(a.nb_inscrits, b.nb_inscrits);
    case COL_DHDI_CONTENT:
        return CompareInt(a.nb_competitions, b.nb_competitions);
    default:
        return 0;
    }
}

// Rebuilds the tree from a fresh load. Clearing it ends the life of the nodes, so a pointer
// obtained from selected() must not be used after this call.
void TFormChampionnats::fillData()
{
    vstListe->Clear();
    TVirtualTreeSink<rChampionnat> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    auto championnats = TChampionnats::createWithParam(sStructureNumec);
    sink.beginUpdate();
    for (int i = 0; i < championnats->list.count(); ++i) {
        const rChampionnat &c = championnats->item(i)->data;
        // EMPTY_VALUE stands for all structures; otherwise the row's own structure code must equal
        // the form's.
        if (sStructureNumec == EMPTY_VALUE || c.structure.numec == sStructureNumec)
            sink.addNode(c);
    }
    sink.endUpdate();
    // Each refill goes back to title order, whatever column the user had sorted by.
    vstListe->SortTree(COL_CHAMPIONNAT, sdAscending);
}

// The pointer leads into the focused node's data and lasts no longer than that node. Callers that
// refill the tree or open a dialog copy the fields out first.
const rChampionnat *TFormChampionnats::selected() const
{
    return haveFocusedNode(vstListe) ? championnatOf(vstListe->FocusedNode()) : nullptr;
}

// Does nothing unless a user is connected and a row is focused. The flag only decides whether the
// entries are fetched with the content; the purge and the refill follow in both cases.
void TFormChampionnats::updateContent(bool bWithInscriptions)
{
    if (!igUtilisateur.userIsConnected(true))
        return;
    const rChampionnat *c = selected();
    if (!c)
        return;
    // Copied before the import because the node these come from is gone once fillData has run.
    const QString structure = c->structure.numec;
    const int id = c->identifiant;
    waitBox().displayWaitingBox(QStringLiteral("Mise à jour du championnat"), QStringLiteral("Traitement en cours"));
    dataModuleApiRest().sw_GetChampionnat_Content(structure, id, bWithInscriptions);
    // A failed purge is reported but doesn't stop the method: the imported content still has to
    // appear and the waiting box has to be closed.
    try {
        purgeDuplicateInscriptions();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("purgeDuplicateInscriptions"), e);
    }
    fillData();
    waitBox().hideWaitingBox();
}

// Opens the window registered in shellWindows().competitions. When none is registered, an empty
// function goes to run instead of a call through an empty target. Structure and identifier are
// captured by value, so the call doesn't depend on the node.
void TFormChampionnats::voirContenu()
{
    const rChampionnat *c = selected();
    if (!c)
        return;
    const QString structure = c->structure.numec;
    const int id = c->identifiant;
    const auto &open = shellWindows().competitions;
    TShellWindows::run(open ? std::function<void()>([&open, structure, id] { open(structure, id); })
                            : std::function<void()>());
}

// Only a known kind can become the current championship. For other rows the message appears when
// the type text itself can't be converted; a readable type with an unknown sport or mode leaves
// the current choice as it was.
void TFormChampionnats::selectionner()
{
    const rChampionnat *c = selected();
    if (c) {
        if (isKnownKind(*c)) {
            // With no structure filter the rows may belong to different structures, so the row's
            // own code is used; otherwise the form's code is the one the row was filtered on.
            igCurrentChampionnat.setSelectedChampionnat(
                c->identifiant, sStructureNumec == EMPTY_VALUE ? c->structure.numec : sStructureNumec);
            refreshFormMain();
        } else if (geTypeSportStrToEnum(c->type_sport.value) == ts_Erreur) {
            ShowMessage(QStringLiteral("Le type du championnat \"") + c->type_sport.value +
                        QStringLiteral("\"n'est pas correct !"));
        }
    }
    // The bold of the current row is worked out while painting, so a repaint is enough to move it
    // and the tree needs no refill.
    vstListe->viewport()->update();
}

// Removes the local data of the focused championship after a confirmation whose default answer is
// No. It needs a connected user, whose name and code go into the log.
void TFormChampionnats::supprimer()
{
    if (!igUtilisateur.userIsConnected(true))
        return;
    const rChampionnat *c = selected();
    if (!c)
        return;
    const QString titre = c->titre;
    const QString structure = c->structure.numec;
    const int id = c->identifiant;
    if (MessageDlg(QStringLiteral("Confirmez-vous la suppression des données locales du championnat \"") + titre +
                       QStringLiteral("\" ?"),
                   mtWarning, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    const rUtilisateur &u = igUtilisateur.data;
    try {
        // Logged before the deletion and inside the same try, so an exception here also skips the
        // deletion: nothing is removed without its log entry.
        addLogs(QStringLiteral("Suppression des données locales du championnat \"") + titre +
                QStringLiteral("\" par ") + u.nom + QLatin1Char(' ') + u.prenom + QStringLiteral(" (") + u.numec +
                QStringLiteral(")"));
        TDeleteChampionnat().deleteChampionnat(structure, id);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("deleteChampionnat"), e);
    }
    // Runs after a failure too, so the list shows what the database holds now.
    fillData();
}

// Walks the nodes in their current order, so the text follows the sort on screen. Rows without
// entries are left out, and two championships with the same sport and type give the same item
// twice, as in "Judo(A), Judo(A)".
QString TFormChampionnats::summaryText() const
{
    QStringList items;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rChampionnat *c = championnatOf(node);
        if (c->nb_inscrits > 0)
            items << c->sport.nom + QStringLiteral("(") + c->type_sport.value + QStringLiteral(")");
    }
    return items.join(QStringLiteral(", "));
}

// With no entries anywhere the summary is empty and no window opens.
void TFormChampionnats::listeChampionnats()
{
    const QString text = summaryText();
    if (!text.isEmpty())
        TFormInputText::input(text, 0);
}

void TFormChampionnats::nodeDoubleClick(PVirtualNode node, int column, bool bShift)
{
    if (!node)
        return;
    // The actions below work on the focused row through selected(), not on the node received, so
    // the focus must be moved first.
    vstListe->SetFocusedNode(node);
    if (column == COL_DHDI_CONTENT) {
        if (bShift)
            updateContent(true);
        else
            voirContenu();
        return;
    }
    selectionner();
    // Set only on this path, and it is what displayForStructure returns. Choosing from the menu
    // leaves it false and keeps the window open.
    closeOnDoubleClick = true;
    setModalResult(mrOk);
}

bool TFormChampionnats::displayForStructure(const QString &sStructureNumec, const QString &sStructureNom,
                                            const QString &sStructureVille)
{
    QString nom = sStructureNom;
    QString ville = sStructureVille;
    // If just one of the two is missing, both are replaced by the database values, so name and
    // town come from the same source.
    if (nom.isEmpty() || ville.isEmpty()) {
        const rStructure s = getStructure(sStructureNumec);
        // getStructure reports an unknown code through a record whose numec is EMPTY_VALUE; the
        // form is then never created.
        if (s.numec == EMPTY_VALUE) {
            ShowMessage(QStringLiteral("Aucune structure trouvée avec le numec \"") + sStructureNumec +
                        QStringLiteral("\" !"));
            return false;
        }
        nom = s.nom;
        ville = s.ville;
    }
    auto form = createForm<TFormChampionnats>();
    // Must come before fillData, which would otherwise find the constructor's EMPTY_VALUE and list
    // every structure's championships.
    form->sStructureNumec = sStructureNumec;
    form->fillData();
    form->LblNumec->setText(QStringLiteral("Championnats de la structure ") + nom + QStringLiteral(" - ") + ville);
    form->ShowModal();
    return form->closeOnDoubleClick;
}
