/*
 * Shows the members of one relay in a sortable list, with their rank typed in place and the
 * relay's composition judged in a banner. The static entry points create the form and call init(),
 * which builds the TRelaisMembres model; this must come before the window is shown, because
 * FormShow() uses the model at once. Handlers change data through the model or through another
 * window, then call fillData() to rebuild both the list and the verdict. The read-only flag set by
 * init() decides which of these changes are offered. Leaving goes through done(), which raises the
 * closing warning a single time.
 */
#include "setup/fRelaisMembres.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uKindEquipes.h"
#include "platform/TextOrder.h"
#include "setup/fDisplayTourValues.h"
#include "setup/fElevesFiltered.h"
#include "setup/fMembres.h"
#include "setup/uParticipants.h"
#include "ui/fEleve.h"
#include "ui/uBannerHintTools.h"
#include "ui/uSessionControls.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These values are positions in the tree and must follow the order in which the constructor adds
// its headers: "Rang" is 0 and "Compétition" is 4. The resize ratios in the header are given in
// the same order.
constexpr int COL_RANG = 0;
constexpr int COL_MEMBRE_GENRE_ICON = 1;
constexpr int COL_MEMBRE_ELEVE_NOM = 2;
constexpr int COL_ASSOS = 3;
constexpr int COL_COMPET = 4;

// The genre column has no case here and yields an empty text, since its icon is painted
// separately. The name cell is two lines joined by a line break, which is why fillData() marks the
// nodes as multi-line.
QString cellText(const rMembreRelai &m, int column)
{
    switch (column) {
    case COL_RANG:
        return QString::number(m.inscription.rang);
    case COL_MEMBRE_ELEVE_NOM:
        return m.nom_prenom + QStringLiteral("\r\n") + m.categorie_libelle;
    case COL_ASSOS:
        return m.association.sigle;
    case COL_COMPET:
        return m.inscription.competition.libelle + QStringLiteral(" - ") + m.inscription.epreuve.libelle;
    default:
        return {};
    }
}

// Ranks are compared as integers, so 2 comes before 10, which a text comparison would reverse. The
// default branch serves the competition column and compares the same joined "competition - event"
// text that the cell shows.
int compare(const rMembreRelai &a, const rMembreRelai &b, int column)
{
    switch (column) {
    case COL_RANG:
        return TFormBase::CompareInt(a.inscription.rang, b.inscription.rang);
    case COL_MEMBRE_GENRE_ICON:
        return QString::compare(a.genre_libelle_court, b.genre_libelle_court);
    case COL_MEMBRE_ELEVE_NOM:
        return compareTextOrder(a.nom_prenom, b.nom_prenom);
    case COL_ASSOS:
        return compareTextOrder(a.association.sigle, b.association.sigle);
    default:
        return compareTextOrder(cellText(a, COL_COMPET), cellText(b, COL_COMPET));
    }
}
} // namespace

TMembreRelaisRangEditLink::TMembreRelaisRangEditLink()
{
    // positions need not follow each other nor start at 1; a relay never has a hundred legs
    saisie = saisieNombre(0, 99, QStringLiteral("le rang dans le relais"));
}

// A node without data gives 0, the same value as a member with no rank.
int TMembreRelaisRangEditLink::marque()
{
    const rMembreRelai *m = TVirtualStringTree::GetNodeData<rMembreRelai>(node());
    return m ? m->inscription.rang : 0;
}

// The new rank goes through the form's model instead of being written straight into the row. Both
// the node's data and the form pointer are needed, and the form pointer is set when the editor is
// created. No refill is started here: fillData() would clear the tree that holds the node being
// edited.
void TMembreRelaisRangEditLink::setMarque(int nRang)
{
    auto *m = TVirtualStringTree::GetNodeData<rMembreRelai>(node());
    if (m && form)
        form->membres->setRang(*m, nRang);
}

// The callbacks read bLectureSeule and the model when they run, not when they are installed, so
// they follow what init() sets later. Nothing in the constructor may use the model, which is still
// null.
TFormRelaisMembres::TFormRelaisMembres(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Membres du relais"));
    auto *layout = new QVBoxLayout(this);
    lblRelais = new QLabel(this);
    lblMinMax = new QLabel(this);
    layout->addWidget(lblRelais);
    layout->addWidget(lblMinMax);
    PanelBanner = new QWidget(this);
    auto *bannerLayout = new QVBoxLayout(PanelBanner);
    lblBanner = new QLabel(PanelBanner);
    bannerLayout->addWidget(lblBanner);
    PanelBanner->setVisible(false);
    layout->addWidget(PanelBanner);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Rang", "Genre", "Elève", "Association", "Compétition"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rMembreRelai>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rMembreRelai>(a),
                       *TVirtualStringTree::GetNodeData<rMembreRelai>(b), column);
    };
    // Drawn over the finished cell, because the text callback leaves this column empty.
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &cellRect) {
        if (column == COL_MEMBRE_GENRE_ICON)
            DrawCenterGenreIcon(ImageList_Icon_16x16(),
                                TVirtualStringTree::GetNodeData<rMembreRelai>(node)->genre_libelle_court, painter,
                                cellRect);
    };
    // Returning an empty link refuses the edit, which happens for columns other than the rank and
    // for the whole read-only variant. The other routes to the editor rely on this test, so they
    // don't repeat it.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_RANG || bLectureSeule)
            return {};
        auto link = std::make_shared<TMembreRelaisRangEditLink>();
        link->form = this;
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { editNextNode(node, column); };
    // A click asks for the editor only on the row that holds the focus; a click in another column
    // does nothing here.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_RANG && node == vstListe->FocusedNode())
            editNode(node, COL_RANG);
    };
    // In the rank column a double click edits. Elsewhere it opens the student's window, identified
    // by the structure of the current championship and the student's own number.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_RANG) {
            editNode(node, COL_RANG);
            return;
        }
        if (const rMembreRelai *m = TVirtualStringTree::GetNodeData<rMembreRelai>(node))
            TFormEleve::displayFormEleve(igCurrentChampionnat.data.structure.numec, m->numec, false);
    };
    // Qt emits customContextMenuRequested only under this policy; without it the popup connected
    // below would never open.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuSupprimer = PopupMenu->addAction(QStringLiteral("Supprimer le membre du relais..."));
    MnuValeursTours = PopupMenu->addAction(QStringLiteral("Voir les valeurs par tours..."));
    MnuCheckValeurs = PopupMenu->addAction(QStringLiteral("Check valeurs des membres..."));
    connect(MnuSupprimer, &QAction::triggered, this, [this] { supprimerClick(); });
    connect(MnuValeursTours, &QAction::triggered, this, [this] { valeursToursClick(); });
    connect(MnuCheckValeurs, &QAction::triggered, this, [this] { checkValeursClick(); });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnAjouterMembres = new QPushButton(QStringLiteral("Ajouter des membres..."), this);
    btnAjouterEleves = new QPushButton(QStringLiteral("Ajouter des élèves de l'association..."), this);
    addButtonBar(layout, {btnAjouterMembres, btnAjouterEleves}, {btnFermer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnAjouterMembres, &QPushButton::clicked, this, [this] { ajouterMembresClick(); });
    connect(btnAjouterEleves, &QPushButton::clicked, this, [this] { ajouterElevesClick(); });
}

TFormRelaisMembres::~TFormRelaisMembres() = default;

// Builds a new model and copies the relay's identity into its request, then adapts the window to
// the variant. It loads no rows: that waits for FormShow(), so the request is complete before the
// model reads it.
void TFormRelaisMembres::init(int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId, int nRelaisTessorId,
                              const QString &sRelaisNom, const QString &sCompetition, const QString &sEpreuve,
                              bool bReadOnly)
{
    membres = std::make_unique<TRelaisMembres>(openParticipantsHub());
    auto &r = membres->request;
    r.competition.id = nCompetitionId;
    r.competition.lib = sCompetition;
    r.epreuve.id = nEpreuveId;
    r.epreuve.lib = sEpreuve;
    r.equipe.id = nEquipeId;
    r.relais.id = nRelaisId;
    r.relais.tessor_id = nRelaisTessorId;
    r.relais.nom = sRelaisNom;
    bLectureSeule = bReadOnly;
    // The two add handlers don't test the flag and depend on their buttons being hidden, whereas
    // supprimerClick() also tests it itself.
    btnAjouterMembres->setVisible(!bReadOnly);
    btnAjouterEleves->setVisible(!bReadOnly);
    MnuSupprimer->setVisible(!bReadOnly);
    // The flag comes from the relay rules of the current championship's sport, and both value
    // entries of the menu share it.
    const bool debug = kindRelais(igCurrentChampionnat.getChampionnatSport()).valeursToursDebug;
    configMenuModeDebugOrHide(MnuValeursTours, debug);
    configMenuModeDebugOrHide(MnuCheckValeurs, debug);
    lblRelais->setText(sRelaisNom);
}

// The order matters: the parameters are initialised first, then the limits label is read from the
// model, and the rows come last.
void TFormRelaisMembres::FormShow()
{
    TFormListBaseTools::FormShow();
    membres->initParams();
    lblMinMax->setText(membres->minMaxLabel());
    fillData();
}

// Reloads the model before touching the tree, so that list and banner describe the same rows.
// Clearing the tree drops its nodes, so a pointer obtained from focusedRow() must not be used
// after this call.
void TFormRelaisMembres::fillData()
{
    membres->fillData();
    vstListe->Clear();
    // The sink runs this callback for the nodes it adds; without multi-line mode the category
    // under the name would not get its own line.
    TVirtualTreeSink<rMembreRelai> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (const rMembreRelai &m : membres->rows)
        sink.addNode(m);
    sink.endUpdate();
    // The panel is created hidden and appears with the first verdict, so no empty banner shows
    // before the data is loaded.
    PanelBanner->setVisible(true);
    lblBanner->setText(membres->bannerText());
    if (membres->currentRecRelaisCorrect.status)
        setBannerHintSuccess(membres->bannerText(), PanelBanner, nullptr);
    else
        setBannerHintError(membres->bannerText(), PanelBanner, nullptr);
}

// Null when no row has the focus. The pointer leads into the tree's own data and lasts only as
// long as the node.
rMembreRelai *TFormRelaisMembres::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    return node ? TVirtualStringTree::GetNodeData<rMembreRelai>(node) : nullptr;
}

// Needs both the hub and its list of entries, otherwise it returns silently. The relay,
// competition and event are passed on, the other criteria as empty values. The list is refilled in
// every case once the call returns, as no result tells whether members were added.
void TFormRelaisMembres::ajouterMembresClick()
{
    if (!openParticipantsHub() || !openParticipantsHub()->inscriptions())
        return;
    const auto &r = membres->request;
    TFormMembres::display(EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_VALUE, r.relais.id, r.relais.tessor_id, r.relais.nom,
                          EMPTY_INT_ID, EMPTY_VALUE, r.competition.id, r.epreuve.id, EMPTY_VALUE, mm_Relais);
    fillData();
}

void TFormRelaisMembres::ajouterElevesClick()
{
    if (!openParticipantsHub() || !openParticipantsHub()->inscriptions())
        return;
    // The association comes from the model, which looks for it in the relay's name. Without it
    // there is no student list to filter, so the user is told and nothing opens.
    const QString numec = membres->associationNumec();
    if (numec.isEmpty()) {
        ShowMessage(QStringLiteral("L'association n'a pas pu être reconnue dans le nom du relais !"));
        return;
    }
    const auto &r = membres->request;
    recElevesFiltered f;
    f.data.relais.id = r.relais.id;
    f.data.relais.tessor_id = r.relais.tessor_id;
    f.data.relais.nom = r.relais.nom;
    f.data.inscription.competition.id = r.competition.id;
    f.data.inscription.competition.lib = r.competition.lib;
    f.data.inscription.epreuve.id = r.epreuve.id;
    f.data.inscription.epreuve.lib = r.epreuve.lib;
    f.request.association.numec = numec;
    auto form = createForm<TFormElevesFiltered>();
    // Refilled only if the dialog was accepted with at least one student chosen. The picker is
    // read after display() returns, so the form must still be alive here.
    if (form->display(f) && !form->picker.slSelectedElevesNumec.isEmpty())
        fillData();
}

void TFormRelaisMembres::supprimerClick()
{
    const rMembreRelai *m = focusedRow();
    if (!m || bLectureSeule)
        return;
    // The row is copied out of the node first, so the model works on a value that doesn't depend
    // on the tree. The refill follows only if the model reports a removal.
    const rMembreRelai row = *m;
    if (membres->supprimerMembre(row))
        fillData();
}

void TFormRelaisMembres::valeursToursClick()
{
    const rMembreRelai *m = focusedRow();
    TInscriptions *list = membres->entries();
    if (!m || !list)
        return;
    // The entry is found by student, competition, event and day together, since one student may
    // have several entries. If none matches, no window opens.
    if (const TInscription *i = getInscriptionInList(*list, m->numec, m->inscription.competition.id,
                                                     m->inscription.epreuve.id, m->inscription.journee))
        TFormDisplayTourValues::display(*i);
}

void TFormRelaisMembres::checkValeursClick()
{
    ShowMessage(membres->checkValeurs());
}

// An empty warning means there is nothing to say. In the read-only variant, or when the model
// rules out a removal, the warning is a plain message. Otherwise it becomes a question whose
// default answer is No, and only an explicit Yes removes the later results.
void TFormRelaisMembres::closing()
{
    const QString warning = membres->closingWarning();
    if (warning.isEmpty())
        return;
    if (bLectureSeule || !membres->closingCanRemove()) {
        ShowMessage(warning);
        return;
    }
    const QString question =
        warning +
        QStringLiteral("\r\n\r\nSouhaitez-vous supprimer maintenant ces performances des membres du relais ?");
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}, mbNo) == mrYes)
        membres->removeLaterRounds();
}

void TFormRelaisMembres::done(int r)
{
    // The flag is raised before closing() runs, so a second done() arriving while its message is
    // open doesn't ask again. The model test covers a form closed without init(). The base call
    // follows whatever the user answered: the warning never keeps the window open.
    if (!FClosing && membres) {
        FClosing = true;
        closing();
    }
    TFormListBaseTools::done(r);
}

// Passes an empty team id and false for read-only, then blocks until the window is closed.
void TFormRelaisMembres::input(int nCompetitionId, int nEpreuveId, int nRelaisId, int nRelaisTessorId,
                               const QString &sRelaisNom, const QString &sCompetition, const QString &sEpreuve)
{
    auto form = createForm<TFormRelaisMembres>();
    form->init(nCompetitionId, nEpreuveId, EMPTY_INT_ID, nRelaisId, nRelaisTessorId, sRelaisNom, sCompetition, sEpreuve,
               false);
    form->ShowModal();
}

// Differs from input() by carrying the team id and by passing true, which hides the add and delete
// commands and refuses the rank editor.
void TFormRelaisMembres::display(int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId, int nRelaisTessorId,
                                 const QString &sRelaisNom, const QString &sCompetition, const QString &sEpreuve)
{
    auto form = createForm<TFormRelaisMembres>();
    form->init(nCompetitionId, nEpreuveId, nEquipeId, nRelaisId, nRelaisTessorId, sRelaisNom, sCompetition, sEpreuve,
               true);
    form->ShowModal();
}
