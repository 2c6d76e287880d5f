/*
 * Runs the climbing entry form: the user picks an event and a day, and the list shows that group's
 * rope teams with rank, running orders, completeness of results and qualification.
 * initInscriptions loads the entries, builds the rope teams from them and ranks them; fillData
 * then copies one group into the rows. An edit is written to the database first and, once the
 * transaction succeeds, to three copies in memory: the row, the rope team in iCordees and the
 * entries of both climbers. The imprimer methods ask for a scope, then print through a data module
 * that module() makes anew.
 */
#include "sports/climbing/fEscaladeInput.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"

#include "core/aCommon.h"
#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/uDernierChoixSaisie.h"
#include "setup/fMembresEquipe.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/fEscaladeCompteRebour.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "sports/climbing/uExportResultatsEscalade.h"
#include "ui/cEditors.h"
#include "ui/cOBRIXEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"
#include "ui/fModeImpression.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uPresseTools.h"
#include "ui/uSessionControls.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Not an owner: display() points it at the form it holds, and the destructor sets it back to null.
TFormEscaladeInput *igFormEscaladeInput = nullptr;

namespace {

// Stands for "nothing chosen" in the identifiers and for "everything" in the scope handed to the
// printing and assignment code. Tests here compare ids with 0, so a value of 0 counts as no choice
// too.
constexpr int NONE = -9999;

// The pointer leads into the data held by the tree node, so it must not be kept across a Clear()
// of the list. Callers that start from FocusedNode() test the result, as there may be no focused
// row.
recCordeeInput *rowOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recCordeeInput>(node);
}

// Expects one of the three COL_PASSAGE columns: whatever is neither D nor V comes out as bloc, so
// the caller has to check the column first.
enumModeCordee modeOfPassage(int column)
{
    return column == COL_PASSAGE_D ? mcp_Voie : column == COL_PASSAGE_V ? mcp_Vitesse : mcp_Bloc;
}

// Returns a reference so that setPassage can assign through it. As in modeOfPassage, a column
// other than D or V falls through to the bloc order.
int &passageOf(recCordeeInput &row, int column)
{
    return column == COL_PASSAGE_D   ? row.passages.difficulte
           : column == COL_PASSAGE_V ? row.passages.vitesse
                                     : row.passages.bloc;
}

// Read access for const rows. The const_cast only serves to reuse the choice of field above; the
// value is returned by copy, so the row is not changed through it.
int passageOf(const recCordeeInput &row, int column)
{
    return passageOf(const_cast<recCordeeInput &>(row), column);
}

const QString PASSAGE_REFUSE =
    QStringLiteral("Impossible de modifier l'ordre de passage car un état pour non participation est renseigné !");

} // namespace

// Builds the widgets and wires the callbacks; no entries are read here. Loading waits until a
// group is chosen or an action needs the data, through initInscriptions.
TFormEscaladeInput::TFormEscaladeInput(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Escalade saisie des performances"));
    auto *layout = new QVBoxLayout(this);
    const TListHeaderInputHeader entete = addListHeaderInputHeader(this, layout, false);
    editFilter = entete.editFilter;
    btnCompetitions = entete.btnCompetitions;
    btnJournees = entete.btnJournees;
    auto *header = new QHBoxLayout;
    lblAffectation = new QLabel(this);
    LblType = new QLabel(this);
    // With plain text the label shows the assignment mode literally; QLabel would otherwise guess
    // whether the string is rich text.
    lblAffectation->setTextFormat(Qt::PlainText);
    for (QLabel *l : {lblAffectation, LblType}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        header->addWidget(l, 1);
    }
    layout->addLayout(header);

    auto *split = new QSplitter(this);
    vstListe = new TVirtualStringTree(split);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The rest of the class addresses these columns by index through the COL_ constants, so the
    // captions and the constants must keep the same order. The three empty captions belong to the
    // completeness cells, which are painted as G1 over G2 rather than filled with text.
    for (const char *c : {"Place", "Cordée", "Association", "Dif.", "", "Vit.", "", "Bloc", "", "Qualifié"})
        vstListe->AddColumn(QString::fromUtf8(c), 60, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_CORDEE, Qt::AlignLeft);
    // room for "Absent" and a priority
    vstListe->SetColumnWidth(COL_PLACE, 90);
    // an order column shows "Aucun" until an order is given: never cut
    const int aucun =
        vstListe->fontMetrics().horizontalAdvance(QStringLiteral("Aucun")) + 2 * TVirtualStringTree::TextMargin + 2;
    for (int c : {COL_PASSAGE_D, COL_PASSAGE_V, COL_PASSAGE_B})
        vstListe->SetColumnMinWidth(c, aucun);
    // Room for three lines, which is what cellText can return: team name, G1 and G2, or rank and
    // two priorities. With a font height of 16 a row is 3 * 16 + 6 = 54 pixels high.
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    vstListe->SetHeaderClickSorts(true);
    framePerformances = new TFrameEscaladePerformances(split);
    split->addWidget(vstListe);
    split->addWidget(framePerformances);
    layout->addWidget(split, 1);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnCompteRebours = new QPushButton(QStringLiteral("Compte à rebours..."), this);
    btnPrint = new QPushButton(QStringLiteral("Impressions..."), this);
    PopupMenuPrint = new QMenu(this);
    btnPrint->setMenu(PopupMenuPrint);
    btnJSON = new QPushButton(QStringLiteral("Export JSON..."), this);
    configButtonModeDebug(btnJSON);
    connect(btnJSON, &QPushButton::clicked, this, [this] { exportJSON(); });
    btnAffectations = new QPushButton(QStringLiteral("Ordre de passage..."), this);
    PopupMenuAffectation = new QMenu(this);
    btnAffectations->setMenu(PopupMenuAffectation);
    connect(PopupMenuAffectation->addAction(QStringLiteral("Affecter les ordres de passage...")), &QAction::triggered,
            this, [this] { affecterOrdres(false); });
    connect(PopupMenuAffectation->addAction(QStringLiteral("Supprimer les affectations...")), &QAction::triggered, this,
            [this] { affecterOrdres(true); });
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    connect(btnParticipants, &QPushButton::clicked, this, [this] {
        QString text;
        setupServices().openParticipants(selectIdentifiants, false, text);
        // the entries may have changed there: read again
        iInscriptions.reset();
        iCordees.reset();
        // The panel was filled from the objects just released, including pointers to the two
        // climbers' entries, so it is emptied before fillData loads new ones.
        framePerformances->clear();
        fillData();
    });
    addButtonBar(layout, {btnAffectations, btnPrint, btnJSON, btnParticipants, btnCompteRebours}, {btnClose});
    connect(PopupMenuPrint->addAction(QStringLiteral("Imprimer les résultats...")), &QAction::triggered, this,
            [this] { imprimerResultats(); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Imprimer les performances...")), &QAction::triggered, this,
            [this] { framePerformances->printPerformances(); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Feuilles de juge...")), &QAction::triggered, this,
            [this] { imprimerFeuillesJuge(); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Ordre de passage...")), &QAction::triggered, this,
            [this] { imprimerOrdreDePassage(); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Programme prévisionnel...")), &QAction::triggered, this,
            [this] { imprimerProgrammePrevisionnel(); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Recalcul des rangs...")), &QAction::triggered, this,
            [this] { recalculateCurrentRangsAndPlaces(true); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Impression pour la Presse...")), &QAction::triggered, this,
            [this] { presse(true); });
    connect(PopupMenuPrint->addAction(QStringLiteral("Export pour la Presse...")), &QAction::triggered, this,
            [this] { presse(false); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { choisirCompetition(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { choisirJournee(); });

    PopupMenuListe = new QMenu(this);
    QMenu *etats = PopupMenuListe->addMenu(QStringLiteral("Définir l'état"));
    // The numbers are the state codes stored with the results; painting treats 1 and 2 as orange
    // and the other states as red. The init-capture copies the code into the lambda, since C++17
    // does not let a lambda capture a structured binding by its plain name.
    for (auto [caption, etat] : {std::pair{"Absent", 5}, {"Abandon", 1}, {"Disqualifié", 2}, {"Non partant", 3}})
        connect(etats->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, etat = etat] { setEtat(etat); });
    // Code 0 means no state: the rank is shown again in the place column and the running orders
    // can be edited.
    connect(PopupMenuListe->addAction(QStringLiteral("Aucun état")), &QAction::triggered, this, [this] { setEtat(0); });
    QMenu *priorites = PopupMenuListe->addMenu(QStringLiteral("Ex-aequo - définir priorité..."));
    connect(priorites->addAction(QStringLiteral("Pour la compétition")), &QAction::triggered, this,
            [this] { definirPriorite(false); });
    connect(priorites->addAction(QStringLiteral("Pour l'épreuve de difficulté")), &QAction::triggered, this,
            [this] { definirPriorite(true); });
    QMenu *performances = PopupMenuListe->addMenu(QStringLiteral("Performances"));
    // insertWidget moves a widget that is already in the splitter, so these two actions swap the
    // sides of the panel and the list without creating anything.
    connect(performances->addAction(QStringLiteral("Aligner à gauche")), &QAction::triggered, this,
            [split, this] { split->insertWidget(0, framePerformances); });
    connect(performances->addAction(QStringLiteral("Aligner à droite")), &QAction::triggered, this,
            [split, this] { split->insertWidget(1, framePerformances); });
    connect(PopupMenuListe->addAction(QStringLiteral("Vérifier les saisies manquantes...")), &QAction::triggered, this,
            [this] {
                if (selectIdentifiants.competition.id <= 0 || selectIdentifiants.epreuve.id <= 0)
                    return;
                // The entries are loaded on demand, so they can still be missing here, for
                // instance when an event is chosen but no day, in which case fillData has not
                // loaded them.
                if (!iInscriptions)
                    initInscriptions();
                iInscriptions->isCompletelyPerformanceFilled(selectIdentifiants.competition.id,
                                                             selectIdentifiants.epreuve.id, true);
            });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, hence the mapping through viewport(). The state
    // and priority actions work on the focused row, whatever the position of the click.
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuListe->popup(vstListe->viewport()->mapToGlobal(pos)); });

    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnCompteRebours, &QPushButton::clicked, this, [this] { compteARebours(); });
    // A row is matched on the team name and on the surnames and first names of both climbers.
    // fillData emits this same signal after rebuilding the list, so the handler must cope with
    // being called when the text has not changed.
    connect(editFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString s = text.trimmed();
        filterListe(vstListe, s, [](PVirtualNode n) {
            const recCordeeInput *r = rowOf(n);
            return QStringList{r->cordee.nom, r->grimpeurs.g1.eleve.nom, r->grimpeurs.g1.eleve.prenom,
                               r->grimpeurs.g2.eleve.nom, r->grimpeurs.g2.eleve.prenom};
        });
    });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recCordeeInput *row = rowOf(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOf(a), *rowOf(b), column);
    };
    // Paints the background in two layers: first the whole cell in the colour of the state, if
    // there is one, then, in the completeness columns, two halves that cover it. A team with a
    // state therefore still shows how far its results are entered.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recCordeeInput *row = rowOf(node);
        if (!row)
            return;
        const bool odd = isVstListOddLine(tree, node);
        if (row->etat > 0)
            painter.fillRect(rect, row->etat == 1 || row->etat == 2 ? (odd ? orangeOddColor() : orangeColor())
                                                                    : (odd ? redOddColor() : redColor()));
        if (column != COL_PERFS_D && column != COL_PERFS_V && column != COL_PERFS_B)
            return;
        const enumModeCordee mode = column == COL_PERFS_D ? mcp_Voie : column == COL_PERFS_V ? mcp_Vitesse : mcp_Bloc;
        const auto c = completion(*row, mode);
        const auto colour = [odd](enumPerformanceComplete e) {
            return e == epc_Complete  ? (odd ? greenOddColor() : greenColor())
                   : e == epc_Partial ? (odd ? orangeOddColor() : orangeColor())
                                      : (odd ? redOddColor() : redColor());
        };
        // The lower half takes what the integer division leaves, so no line stays unpainted. For a
        // height of 55 the upper half has 27 lines and the lower one starts right below it with
        // 28.
        const QRect upper(rect.left(), rect.top(), rect.width(), rect.height() / 2);
        const QRect lower(rect.left(), upper.bottom() + 1, rect.width(), rect.height() - upper.height());
        painter.fillRect(upper, colour(c.first));
        painter.fillRect(lower, colour(c.second));
        painter.setPen(blackColor());
        painter.drawText(upper, Qt::AlignCenter, QStringLiteral("G1"));
        painter.drawText(lower, Qt::AlignCenter, QStringLiteral("G2"));
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recCordeeInput *row = rowOf(node);
        if (!row)
            return;
        // The state comes first in the chain, as cellText puts its name in place of the rank. An
        // order of 0 is written in grey because its text "Aucun" stands for a missing value.
        if (column == COL_PLACE && row->etat > 0)
            fontCellWithColorAndStyle(painter, row->etat == 1 || row->etat == 2 ? orangeDarkColor() : redDarkColor(),
                                      fsBold);
        else if ((column == COL_PASSAGE_D || column == COL_PASSAGE_V || column == COL_PASSAGE_B) &&
                 passageOf(*row, column) <= 0)
            fontCellWithColorAndStyle(painter, QColor(0xC0, 0xC0, 0xC0), 0);
        else if (column == COL_QUALIFIES)
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
    };
    // Refusing an edit may open a message box, because canEditPassage tells the user when a state
    // blocks the change.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const recCordeeInput *row = rowOf(node);
        allowed = row && canEditPassage(*row, column);
    };
    // An empty link means no editor for the column. The link reads the order straight from the row
    // but writes through setPassage, so that the database and the other copies in memory follow.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_PASSAGE_D && column != COL_PASSAGE_V && column != COL_PASSAGE_B)
            return {};
        auto link = std::make_shared<TValeurEditLink>();
        link->saisie = saisieOrdreDePassage();
        link->lire = [](PVirtualNode n, int c) {
            const recCordeeInput *row = rowOf(n);
            return row ? passageOf(*row, c) : 0;
        };
        link->ecrire = [this](PVirtualNode n, int c, int nOrdre) { setPassage(n, c, nOrdre); };
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (editNodeValidated)
            editNextNode(node, column);
    };
    vstListe->OnFocusChanged = [this](TVirtualStringTree *, PVirtualNode node, int) { showFrame(node); };
    // The action depends on the column: the team's members, the qualification mark or the editor
    // of a running order.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_CORDEE) {
            if (const recCordeeInput *row = rowOf(node))
                TFormMembresEquipe::display(row->cordee.id, row->cordee.nom, selectIdentifiants.competition.id,
                                            selectIdentifiants.epreuve.id, 0);
        } else if (column == COL_QUALIFIES) {
            // toggleQualifie works on the focused row, so the focus has to be on the clicked one
            // before the call.
            vstListe->SetFocusedNode(node);
            toggleQualifie();
        } else if (column == COL_PASSAGE_D || column == COL_PASSAGE_V || column == COL_PASSAGE_B) {
            const recCordeeInput *row = rowOf(node);
            // Checked before the editor is asked for, so that a refusal shows its message and
            // stops there.
            if (row && canEditPassage(*row, column))
                editNode(node, column);
        }
    };
    // The panel reports back through these two callbacks: a changed result leads to new ranks in
    // the list, and a print request is completed with the event chosen here.
    framePerformances->onRecalculatePlaces = [this] { recalculateCurrentRangsAndPlaces(false); };
    framePerformances->onPrintPerformances = [this](enumModeCordee mode, int nIndex) {
        printPerformancesDirecte(mode, nIndex);
    };
    // Called by module() at each request, so the form holds one data module at a time. It has to
    // be set before the first print.
    dataModuleFactory = [] { return std::make_unique<TDataModuleEscalade>(); };
}

TFormEscaladeInput::~TFormEscaladeInput()
{
    // The global may already point to a newer form; clearing it without the test would lose that
    // one.
    if (igFormEscaladeInput == this)
        igFormEscaladeInput = nullptr;
}

// The form lives in the local variable, and the global is a plain view of it for the time of the
// modal loop. When the function returns, the destructor resets the global.
void TFormEscaladeInput::display()
{
    auto form = createForm<TFormEscaladeInput>();
    igFormEscaladeInput = form.get();
    form->ShowModal();
}

void TFormEscaladeInput::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // Until a group is chosen the identifiers must fail the "greater than 0" tests. For
    // inscriptionId the negative value also matters in fillData: a team whose first climber has
    // entry id 0 would otherwise match and take the focus.
    selectIdentifiants.competition.id = NONE;
    selectIdentifiants.epreuve.id = NONE;
    selectIdentifiants.inscriptionId = NONE;
    parametres_epreuves = std::make_unique<TEpreuvesParametres>();
    parametres_epreuves->initialiseCurrentChampionnat();
    // With no event chosen yet this writes the "AUCUNE AFFECTATION" and "AUCUN TYPE" labels and
    // resets the route and bloc counts.
    adaptInterfaceAndButtonCaption();
    framePerformances->initialize();
    // the organiser comes back to the group he was typing in, with its rope teams
    if (const rInscriptionIdentifiants *dernier = dernierChoixSaisie()) {
        selectIdentifiants = *dernier;
        // Has to precede selectGroupe, which takes the date from this member for the button
        // caption and for the choice it memorises. The whole record was copied above, so
        // inscriptionId comes along and fillData can put the focus on the same team.
        FJourneeDate = dernier->journee.date_debut;
        selectGroupe(dernier->competition.id, dernier->competition.nom, dernier->epreuve.id, dernier->epreuve.nom,
                     dernier->journee.numero);
    }
}

// Loads the entries of the championship and derives the rest in a fixed order: rope teams from the
// entries, then ranks on the rope teams. fillData copies the ranks as they stand, so they must be
// there before it runs. iInscriptions and iCordees are created together here and released together
// after the participants dialog; code that finds iInscriptions set relies on iCordees being set as
// well.
void TFormEscaladeInput::initInscriptions()
{
    displayWaitingBox(QStringLiteral("Chargement des données"),
                      QStringLiteral("Récupération des informations des compétitions..."));
    iInscriptions = TInscriptions::createForCurrentChampionnat();
    iCordees = std::make_unique<TEscaladeCordeesCompetitions>();
    iCordees->initWith(*iInscriptions);
    TEscaladeRangs(isEscaladeNonMixte(igCurrentChampionnat), false, escaladeComptesDe(*parametres_epreuves))
        .calculateForAllCompetitions(*iCordees, *iInscriptions);
    hideWaitingBox();
}

// The pointer leads into parametres_epreuves and must not be deleted or kept beyond it. It is null
// when there are no parameters for the chosen event, which the callers handle by showing every
// discipline or by refusing the edit.
recEpreuvesParametresCompetitionValues *TFormEscaladeInput::eventParametres() const
{
    TEpreuvesParametresCompetition *c =
        parametres_epreuves->getCompetition(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id);
    return c ? &c->parametres : nullptr;
}

// The one way to change the group on display: it stores the choice, memorises it for the next
// opening, adapts captions and columns and refills the list. FJourneeDate is not a parameter and
// must be set by the caller beforehand. A day number of 0 or less is accepted and leaves the list
// empty.
void TFormEscaladeInput::selectGroupe(int nCompetitionId, const QString &sCompetition, int nEpreuveId,
                                      const QString &sEpreuve, int nJourneeNumero)
{
    selectIdentifiants.competition.id = nCompetitionId;
    selectIdentifiants.competition.nom = sCompetition;
    selectIdentifiants.epreuve.id = nEpreuveId;
    selectIdentifiants.epreuve.nom = sEpreuve;
    journeeNumero = nJourneeNumero;
    // The day goes into a copy: this form keeps the day number and date in members of their own,
    // whereas the memorised choice needs them in its journee part, where FormCreate looks for
    // them.
    rInscriptionIdentifiants choix = selectIdentifiants;
    choix.journee.numero = nJourneeNumero;
    choix.journee.date_debut = FJourneeDate;
    memoriserDernierChoixSaisie(choix);
    btnCompetitions->setText(nCompetitionId > 0 ? sCompetition + QStringLiteral(" - ") + sEpreuve
                                                : QStringLiteral("Sélectionner une compétition"));
    btnJournees->setText(nJourneeNumero > 0 ? QStringLiteral("J%1 : ").arg(nJourneeNumero) + dateDisplay(FJourneeDate)
                                            : QStringLiteral("Journée"));
    framePerformances->clear();
    const recEpreuvesParametresCompetitionValues *p = eventParametres();
    // The order column and its completeness column appear and disappear together. Without
    // parameters the three disciplines stay visible.
    const auto show = [&](bool b, int passage, int perfs) {
        vstListe->SetColumnVisible(passage, b);
        vstListe->SetColumnVisible(perfs, b);
    };
    show(!p || escaladeParametresOf(*p).type_epreuve.difficulte, COL_PASSAGE_D, COL_PERFS_D);
    show(!p || escaladeParametresOf(*p).type_epreuve.vitesse, COL_PASSAGE_V, COL_PERFS_V);
    show(!p || escaladeParametresOf(*p).type_epreuve.bloc, COL_PASSAGE_B, COL_PERFS_B);
    // Must come before fillData: the completeness cells compare with the route and bloc counts
    // that this call stores in parametres.
    adaptInterfaceAndButtonCaption();
    fillData();
}

void TFormEscaladeInput::adaptInterfaceAndButtonCaption()
{
    const recEpreuvesParametresCompetitionValues *p =
        selectIdentifiants.competition.id > 0 ? eventParametres() : nullptr;
    if (!p) {
        lblAffectation->setText(QStringLiteral("AUCUNE AFFECTATION"));
        LblType->setText(QStringLiteral("AUCUN TYPE"));
        // With counts of 0, completion cannot report routes or blocs as complete; a climber with
        // results shows as partial until an event supplies the real counts.
        parametres = {};
        return;
    }
    lblAffectation->setText(TEpreuvesParametres::getAffectationModeStr(p->affectations.mode).toUpper() +
                            (p->affectations.decroissant ? QStringLiteral(" / DECROISSANT.") : QString()));
    const auto &e = escaladeParametresOf(*p);
    QStringList type;
    if (e.type_epreuve.difficulte)
        type << QStringLiteral("Difficulté : %1 voies").arg(e.nb_voies);
    if (e.type_epreuve.vitesse)
        type << QStringLiteral("Vitesse : ") + TRgEscaladePerformances::getLabelVoie(1, e.vitesse_voies) +
                    QStringLiteral(" / ") + TRgEscaladePerformances::getLabelVoie(2, e.vitesse_voies);
    if (e.type_epreuve.bloc)
        type << QStringLiteral("Bloc : %1 blocs").arg(e.nb_blocs);
    // the disciplines apart: "Voie 1 / Voie 2 Bloc" read as one
    LblType->setText(type.join(QStringLiteral(", ")));
    // Kept for completion, which runs while cells are painted and so need not look the event up
    // again.
    parametres = {e.nb_voies, e.nb_blocs};
}

// Rebuilds the list from the rope teams in memory, loading them if needed. The rows are copies, so
// a later change to a rope team does not show until the row is updated too or this method runs
// again. With no event or day, or when the group does not exist, the list ends up empty.
void TFormEscaladeInput::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    PVirtualNode focus = nullptr;
    if (selectIdentifiants.competition.id > 0 && journeeNumero > 0) {
        if (!iInscriptions)
            initInscriptions();
        if (const TEscaladeCordees *groupe = iCordees->getCompetitionEx(selectIdentifiants.competition.id,
                                                                        selectIdentifiants.epreuve.id, journeeNumero)) {
            for (const auto &[key, c] : groupe->cordees) {
                recCordeeInput r;
                r.rang.valeur = c->rangs.rang;
                r.rang.idenitifiant = c->rangs.identifiant;
                r.priorite = {c->rangs.exaequo_priorite.globale, c->rangs.exaequo_priorite.difficulte};
                r.qualifie = c->qualifie;
                r.cordee.id = c->id;
                r.cordee.nom = c->nom;
                // Here the order is difficulty, bloc, speed, while the columns run difficulty,
                // speed, bloc. The fields are filled by position and are all integers, so a swap
                // would compile without a word; setPassage depends on the same order.
                r.passages = {c->passages.difficulte, c->passages.bloc, c->passages.vitesse};
                const recEscaladeCordeeAssociation a = c->getAssociation();
                r.cordee.association.sigle = a.sigle;
                r.cordee.association.nom = a.nom;
                r.cordee.association.ville = a.ville;
                r.etat = c->etat;
                const auto grimpeur = [](const recEscaladeCordeeGrimpeur &g) {
                    recCordeeInscription out;
                    out.eleve = {g.numec, g.nom, g.prenom};
                    out.inscription = {g.inscription.id, g.inscription.dossard};
                    return out;
                };
                r.grimpeurs = {grimpeur(c->grimpeurs.g1), grimpeur(c->grimpeurs.g2)};
                PVirtualNode n = vstListe->AddChild(nullptr, r);
                // The row texts contain line breaks, which need a multi-line node.
                vstListe->SetMultiLine(n, true);
                // The first climber's entry id identifies the row, because nodes do not survive
                // the Clear() above. showFrame records this id whenever a row is focused.
                if (r.grimpeurs.g1.inscription.identifiant == selectIdentifiants.inscriptionId)
                    focus = n;
            }
        }
    }
    vstListe->EndUpdate();
    if (focus) {
        vstListe->SetFocusedNode(focus);
        vstListe->SetSelected(focus, true);
    }
    // The new rows have not been through the filter yet. Sending the signal again with the current
    // text applies it without the user having to type.
    emit editFilter->textChanged(editFilter->text());
}

// Looks the rope team up in the displayed group. The result belongs to iCordees and may be null,
// so callers test it before writing to it.
TEscaladeCordee *TFormEscaladeInput::cordeeOf(const recCordeeInput &row) const
{
    return iCordees ? iCordees->getCordeeEx(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                                            journeeNumero, row.cordee.id)
                    : nullptr;
}

// Finds the entry of one climber by a linear search. The id alone is not enough for a match: event
// and day must agree as well, so an edit reaches the entry of the displayed day. An id of 0 or
// less means no entry and gives null. Painting calls this twice for each completeness cell, so its
// cost counts.
TInscription *TFormEscaladeInput::inscriptionOf(const recCordeeInscription &g) const
{
    if (!iInscriptions || g.inscription.identifiant <= 0)
        return nullptr;
    for (int i = 0; i < iInscriptions->count(); ++i) {
        TInscription *it = iInscriptions->item(i);
        if (it->data.identifiant == g.inscription.identifiant &&
            it->data.competition.id == selectIdentifiants.competition.id &&
            it->data.epreuve.id == selectIdentifiants.epreuve.id && it->data.journee.numero == journeeNumero)
            return it;
    }
    return nullptr;
}

// Fills the panel for the focused row. With no row or no loaded data it empties the panel and
// leaves inscriptionId alone, so the last focused team can still be found again after a refill.
void TFormEscaladeInput::showFrame(PVirtualNode node)
{
    const recCordeeInput *row = rowOf(node);
    if (!row || !iCordees) {
        framePerformances->clear();
        return;
    }
    selectIdentifiants.inscriptionId = row->grimpeurs.g1.inscription.identifiant;
    framePerformances->fill(row->cordee.id, row->grimpeurs.g1, row->grimpeurs.g2, *parametres_epreuves, *iCordees,
                            inscriptionOf(row->grimpeurs.g2), inscriptionOf(row->grimpeurs.g1), journeeNumero,
                            selectIdentifiants.epreuve.id, selectIdentifiants.competition.id);
}

// Ranks the event again and copies the new ranks into the existing rows, without rebuilding the
// list, so focus and node pointers stay valid. With bShowTrace the details of the calculation are
// collected and displayed at the end.
void TFormEscaladeInput::recalculateCurrentRangsAndPlaces(bool bShowTrace)
{
    // initInscriptions has just ranked every competition, so nothing is left to calculate. There
    // are no rows to refresh either, since fillData loads the entries before it adds one.
    if (!iInscriptions) {
        initInscriptions();
        return;
    }
    TEscaladeRangs rangs(isEscaladeNonMixte(igCurrentChampionnat), bShowTrace, escaladeComptesDe(*parametres_epreuves));
    // No day is passed, so the calculation covers the event, while the loop below refreshes only
    // the rows of the displayed day.
    rangs.calculateForCompetition(*iCordees, *iInscriptions, selectIdentifiants.competition.id,
                                  selectIdentifiants.epreuve.id);
    // the group's rope teams by id, once: a lookup per row would go through the whole group
    QHash<int, const TEscaladeCordee *> parId;
    if (const TEscaladeCordees *groupe =
            iCordees->getCompetitionEx(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, journeeNumero))
        for (const auto &[key, c] : groupe->cordees)
            parId.insert(c->id, c.get());
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        recCordeeInput *row = rowOf(n);
        // value() gives a null pointer for an id that is not in the hash; such a row keeps the
        // rank it had.
        if (const TEscaladeCordee *c = parId.value(row->cordee.id)) {
            row->rang.valeur = c->rangs.rang;
            row->rang.idenitifiant = c->rangs.identifiant;
        }
    }
    vstListe->Invalidate();
    if (const recCordeeInput *row = rowOf(vstListe->FocusedNode()))
        framePerformances->updateWith(cordeeOf(*row));
    if (bShowTrace)
        TFormDisplayMemo::display(QStringLiteral("escalade_rangs"), rangs.iFeedbacks, true);
}

// Gives the state of entry for the first and the second climber, in that order. It counts the
// filled results and compares with the number expected: with 3 routes, 0 filled is none, 2 is
// partial and 3 is complete. A climber without an entry counts as none.
std::pair<enumPerformanceComplete, enumPerformanceComplete> TFormEscaladeInput::completion(const recCordeeInput &row,
                                                                                           enumModeCordee mode) const
{
    const auto of = [&](const recCordeeInscription &g) {
        const TInscription *i = inscriptionOf(g);
        if (!i)
            return epc_None;
        const recEscaladePerformances &e = escaladeOf(i->data);
        int n = 0, total = 0;
        switch (mode) {
        case mcp_Bloc:
            total = parametres.nb_blocs;
            // Five blocs are stored whatever the event uses. One counts as filled as soon as its
            // first section or its value is above 0.
            for (const recEscaladeBloc *b : {&e.bloc_1, &e.bloc_2, &e.bloc_3, &e.bloc_4, &e.bloc_5})
                n += b->section1 > 0 || b->value > 0;
            break;
        case mcp_Voie:
            total = parametres.nb_voies;
            for (const recEscaladeVoie *v : {&e.voie_1, &e.voie_2, &e.voie_3, &e.voie_4, &e.voie_5})
                n += v->valeur > 0;
            break;
        case mcp_Vitesse:
            // Speed has two runs, independent of the event's parameters. Each comparison adds 0 or
            // 1, so a single timed run gives 1 of 2, hence partial.
            total = 2;
            n = (e.vitesse_1.performance > 0) + (e.vitesse_2.performance > 0);
            break;
        }
        return n > 0 && n == total ? epc_Complete : n > 0 ? epc_Partial : epc_None;
    };
    return {of(row.grimpeurs.g1), of(row.grimpeurs.g2)};
}

// Produces the text of a cell from the row alone. The completeness columns fall into the default
// case and stay empty, as their content is drawn in OnBeforeCellPaint.
QString TFormEscaladeInput::cellText(const recCordeeInput &row, int column) const
{
    const auto grimpeur = [](const recCordeeInscription &g) {
        return (g.inscription.dossard > 0 ? QStringLiteral("N° %1 - ").arg(g.inscription.dossard) : QString()) +
               g.eleve.nom + QLatin1Char(' ') + g.eleve.prenom;
    };
    switch (column) {
    case COL_PLACE: {
        // A state hides both the rank and the priorities. Without one, rank 3 with a general
        // priority of 1 reads "3" and, on the next line, "(priorité 1)".
        if (row.etat > 0)
            return getParticipantEtat(row.etat, false, cs_Escalade);
        QString s = row.rang.valeur > 0 ? QString::number(row.rang.valeur) : QString();
        if (row.priorite.global > 0)
            s += QStringLiteral("\r\n(priorité %1)").arg(row.priorite.global);
        if (row.priorite.difficulte > 0)
            s += QStringLiteral("\r\n(priorité dif %1)").arg(row.priorite.difficulte);
        return s;
    }
    case COL_CORDEE:
        return row.cordee.nom + QStringLiteral("\r\n        G1 : ") + grimpeur(row.grimpeurs.g1) +
               QStringLiteral("\r\n        G2 : ") + grimpeur(row.grimpeurs.g2);
    case COL_ASSOS:
        return getAssociationText(row.cordee.association);
    case COL_PASSAGE_D:
    case COL_PASSAGE_V:
    case COL_PASSAGE_B: {
        const int p = passageOf(row, column);
        // Matches the column's minimum width, which is measured on this word.
        return p > 0 ? QString::number(p) : QStringLiteral("Aucun");
    }
    case COL_QUALIFIES:
        return qualifiedToStr(row.qualifie, cs_Escalade);
    default:
        return {};
    }
}

// Comparison for the header sort, always written in ascending sense; only the place column looks
// at the sort direction.
int TFormEscaladeInput::compare(const recCordeeInput &a, const recCordeeInput &b, int column) const
{
    switch (column) {
    case COL_PLACE: {
        // rope teams with a state come last in both directions
        const int facteur = vstListe->SortDirection() == sdAscending ? 9 : 0;
        const auto key = [facteur](const recCordeeInput &r) {
            return 1000 * (r.etat > 0 ? facteur : 0) + r.rang.valeur;
        };
        return CompareInt(key(a), key(b));
    }
    case COL_CORDEE:
        return compareTextOrder(a.cordee.nom, b.cordee.nom);
    case COL_ASSOS:
        return compareTextOrder(getAssociationCompareText(a.cordee.association, QString()),
                                getAssociationCompareText(b.cordee.association, QString()));
    case COL_PASSAGE_D:
    case COL_PASSAGE_V:
    case COL_PASSAGE_B:
        return CompareInt(passageOf(a, column), passageOf(b, column));
    case COL_QUALIFIES:
        return CompareInt(a.qualifie, b.qualifie);
    default:
        return 0;
    }
}

// Decides whether a running order can be edited, and shows a message when a state is the reason
// for refusal. The column is tested first so that the message does not appear for cells that are
// not editable anyway.
bool TFormEscaladeInput::canEditPassage(const recCordeeInput &row, int column) const
{
    if (column != COL_PASSAGE_D && column != COL_PASSAGE_V && column != COL_PASSAGE_B)
        return false;
    if (row.etat > 0) {
        ShowError(PASSAGE_REFUSE);
        return false;
    }
    const recEpreuvesParametresCompetitionValues *p = eventParametres();
    if (!p)
        return false;
    const recEscaladeTypeEpreuve &t = escaladeParametresOf(*p).type_epreuve;
    // With several disciplines no column is refused here; the column of a discipline the event
    // lacks is hidden by selectGroupe.
    if (int(t.bloc) + int(t.difficulte) + int(t.vitesse) > 1)
        return true;
    // With a single discipline only its own column is accepted. If none is set, the difficulty
    // column is the fallback.
    const enumModeCordee seule = t.vitesse ? mcp_Vitesse : t.bloc ? mcp_Bloc : mcp_Voie;
    return modeOfPassage(column) == seule;
}

// Writes the same value for both climbers, because the database keeps results per entry and not
// per rope team. A climber without an entry is skipped. The callers run it inside
// runWritesInTransaction so that both writes count as one change.
void TFormEscaladeInput::writeEach(const recCordeeInput &row, int nTypeResultat, int nValue)
{
    for (const recCordeeInscription *g : {&row.grimpeurs.g1, &row.grimpeurs.g2})
        if (const TInscription *i = inscriptionOf(*g))
            mustWrite(TResultats::setIntInscriptionResultat(i->data, nTypeResultat, nValue));
}

void TFormEscaladeInput::setPassage(PVirtualNode node, int column, int nOrdre)
{
    recCordeeInput *row = rowOf(node);
    if (!row)
        return;
    // The change is prepared on a copy, so a failed transaction leaves the row on screen as it
    // was.
    recCordeeInput next = *row;
    // Negative input becomes 0, which is shown as "Aucun": -2 is stored as 0, 7 stays 7.
    passageOf(next, column) = std::max(0, nOrdre);
    if (!runWritesInTransaction(QStringLiteral("TFormEscaladeInput"), [&] {
            // The three orders are written together although one has changed, which brings both
            // entries in line with the row.
            writeEach(next, TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE, next.passages.difficulte);
            writeEach(next, TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC, next.passages.bloc);
            writeEach(next, TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE, next.passages.vitesse);
        }))
        return;
    *row = next;
    // The rope team and the entries are brought up to date as well. Otherwise the next fillData,
    // which reads iCordees, would put the old order back in the list.
    if (TEscaladeCordee *c = cordeeOf(*row))
        c->passages = {row->passages.difficulte, row->passages.bloc, row->passages.vitesse};
    for (const recCordeeInscription *g : {&row->grimpeurs.g1, &row->grimpeurs.g2})
        if (TInscription *i = inscriptionOf(*g))
            escaladeOf(i->data).passages = {row->passages.difficulte, row->passages.bloc, row->passages.vitesse};
}

// Gives the focused team a state, or removes it with 0. As in the other setters, memory changes
// only after the transaction has succeeded, so screen and database do not drift apart.
void TFormEscaladeInput::setEtat(int nEtat)
{
    recCordeeInput *row = rowOf(vstListe->FocusedNode());
    if (!row)
        return;
    if (!runWritesInTransaction(QStringLiteral("TFormEscaladeInput"),
                                [&] { writeEach(*row, TYPE_RESULTAT_COMMON_ETAT, nEtat); }))
        return;
    row->etat = nEtat;
    if (TEscaladeCordee *c = cordeeOf(*row))
        c->etat = nEtat;
    for (const recCordeeInscription *g : {&row->grimpeurs.g1, &row->grimpeurs.g2})
        if (TInscription *i = inscriptionOf(*g))
            escaladeOf(i->data).etat = nEtat;
    // The state affects the background of the whole row and the text of the place cell, so the
    // list is repainted.
    vstListe->Invalidate();
}

void TFormEscaladeInput::toggleQualifie()
{
    recCordeeInput *row = rowOf(vstListe->FocusedNode());
    if (!row)
        return;
    // toggleQualified works out the next mark from the current one; the row itself changes only
    // after the write.
    const int mark = toggleQualified(row->qualifie, cs_Escalade);
    // the mark is stored as it is, so that a 2 comes back after a reload
    if (!runWritesInTransaction(QStringLiteral("TFormEscaladeInput"),
                                [&] { writeEach(*row, TYPE_RESULTAT_COMMON_QUALIFIE, mark); }))
        return;
    row->qualifie = mark;
    if (TEscaladeCordee *c = cordeeOf(*row))
        c->qualifie = mark;
    for (const recCordeeInscription *g : {&row->grimpeurs.g1, &row->grimpeurs.g2})
        if (TInscription *i = inscriptionOf(*g))
            escaladeOf(i->data).qualifie = mark;
    vstListe->Invalidate();
}

// Sets the priority that separates tied teams, either for the whole event or for difficulty alone.
// The flag picks the row field, the result type in the database and the fields of the rope team
// and entries, and these must stay in step.
void TFormEscaladeInput::definirPriorite(bool bDifficulte)
{
    recCordeeInput *row = rowOf(vstListe->FocusedNode());
    if (!row)
        return;
    // A reference into the row: the dialog starts from the current value, and the assignment after
    // the transaction updates the row directly.
    int &courante = bDifficulte ? row->priorite.difficulte : row->priorite.global;
    const recInputIntegerResult r = TFormInputInteger::input(
        courante, 0, 100,
        bDifficulte ? QStringLiteral("Définir la priorité en cas d'ex-aequo pour l'épreuve de difficulté")
                    : QStringLiteral("Définir la priorité en cas d'ex-aequo"),
        QString());
    // A cancelled dialog or an unchanged value ends here, which saves a write and a new ranking. A
    // value of 0 is allowed and makes cellText leave the priority out.
    if (r.modal != mrOk || r.value == courante)
        return;
    const int type = bDifficulte ? TYPE_RESULTAT_ESCALADE_EXAEQUO_DIFFICULTE : TYPE_RESULTAT_COMMON_EXAEQUO;
    if (!runWritesInTransaction(QStringLiteral("TFormEscaladeInput"), [&] { writeEach(*row, type, r.value); }))
        return;
    courante = r.value;
    if (TEscaladeCordee *c = cordeeOf(*row))
        (bDifficulte ? c->rangs.exaequo_priorite.difficulte : c->rangs.exaequo_priorite.globale) = r.value;
    for (const recCordeeInscription *g : {&row->grimpeurs.g1, &row->grimpeurs.g2})
        if (TInscription *i = inscriptionOf(*g))
            (bDifficulte ? escaladeOf(i->data).exaequo_priorite.difficulte
                         : escaladeOf(i->data).exaequo_priorite.globale) = r.value;
    // The priority takes part in the ranking, so the ranks are computed again. This comes last
    // because the calculation reads the rope teams and entries updated just above.
    recalculateCurrentRangsAndPlaces(false);
}

// Opens the countdown with the times of the discipline concerned. Without an event or its
// parameters it starts from 9 and 1.
void TFormEscaladeInput::compteARebours()
{
    int rotation = 9, intervalle = 1;
    if (const recEpreuvesParametresCompetitionValues *p =
            selectIdentifiants.competition.id > 0 ? eventParametres() : nullptr) {
        const auto &e = escaladeParametresOf(*p);
        // Starting point for an event with one discipline: the route times if it is difficulty,
        // the bloc times in the other cases. With several disciplines the user's answer replaces
        // both flags.
        bool bloc = !e.type_epreuve.difficulte, difficulte = e.type_epreuve.difficulte;
        const int disciplines = int(e.type_epreuve.bloc) + int(e.type_epreuve.difficulte) + int(e.type_epreuve.vitesse);
        if (disciplines > 1) {
            const recEscaladeDisciplines d = TFormEscaladeBlocOrDifficulte::choose({true, true, true});
            bloc = d.bloc;
            difficulte = d.difficulte;
            // Neither discipline chosen means there are no times to take, so the countdown is not
            // opened.
            if (!bloc && !difficulte)
                return;
        }
        if (bloc) {
            rotation = e.temps.bloc_realisation;
            intervalle = e.temps.bloc_rotation;
        } else if (difficulte) {
            rotation = e.temps.voie_realisation;
            intervalle = e.temps.voie_rotation;
        }
    }
    TFormEscaladeCompteRebour::display(rotation, intervalle);
}

// Lets the user choose an event and looks for a matching day at once, so that the list can often
// be filled without a second question.
void TFormEscaladeInput::choisirCompetition()
{
    if (!iInscriptions)
        initInscriptions();
    rInscriptionIdentifiants original = selectIdentifiants;
    const rInscriptionIdentifiants r = setupServices().selectCompetition(getCurrentStructure(), getCurrentChampionat(),
                                                                         false, false, original, iInscriptions.get());
    // The same event with the same categories changes nothing, so the list, the focus and the
    // panel are left alone.
    if (r.competition.id == original.competition.id && r.epreuve.id == original.epreuve.id &&
        r.genre_categorie_id_list == original.genre_categorie_id_list)
        return;
    selectIdentifiants = r;
    // The date still in use is passed along so that a day of the new event on that date can be
    // picked up. If none is found, numero is not above 0: the former date is kept, and the list
    // stays empty until a day is chosen.
    const recJourneeData j =
        getJourneeSiUniqueOrSameDate(getCurrentStructure(), r.competition.id, r.epreuve.id, FJourneeDate);
    FJourneeDate = j.numero > 0 ? j.date_debut : FJourneeDate;
    selectGroupe(r.competition.id, r.competition.nom, r.epreuve.id, r.epreuve.nom, j.numero);
}

void TFormEscaladeInput::choisirJournee()
{
    if (selectIdentifiants.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        // Ends after choosing the event, since choisirCompetition already goes through
        // selectGroupe with the day it finds.
        choisirCompetition();
        return;
    }
    const recJourneeData j = setupServices().selectJournee(getCurrentStructure(), selectIdentifiants.competition.id,
                                                           selectIdentifiants.epreuve.id);
    // No day chosen: date and list stay as they were. Otherwise the date is set first, because
    // selectGroupe reads it.
    if (j.numero <= 0)
        return;
    FJourneeDate = j.date_debut;
    selectGroupe(selectIdentifiants.competition.id, selectIdentifiants.competition.nom, selectIdentifiants.epreuve.id,
                 selectIdentifiants.epreuve.nom, j.numero);
}

// Asks whether an action covers the current group or everything. False means the user gave up and
// the caller must stop. True with NONE in the three outputs means everything; this is also the
// answer, without a question, when no event is chosen. Callers recognise it by c being 0 or less.
bool TFormEscaladeInput::perimetre(int &nCompetitionId, int &nEpreuveId, int &nJournee) const
{
    nCompetitionId = nEpreuveId = nJournee = NONE;
    if (selectIdentifiants.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    if (p == pi_courante) {
        nCompetitionId = selectIdentifiants.competition.id;
        nEpreuveId = selectIdentifiants.epreuve.id;
        nJournee = journeeNumero;
    }
    return true;
}

// Without an event or its parameters the three disciplines count as present, so nothing is left
// out when the scope is wide.
recEscaladeDisciplines TFormEscaladeInput::disciplinesEpreuve() const
{
    const recEpreuvesParametresCompetitionValues *p =
        selectIdentifiants.competition.id > 0 ? eventParametres() : nullptr;
    if (!p)
        return {true, true, true};
    const recEscaladeTypeEpreuve &t = escaladeParametresOf(*p).type_epreuve;
    return {t.bloc, t.difficulte, t.vitesse};
}

// Loads the entries if needed and replaces the previous data module, so a reference obtained
// earlier ends with the next call. The print methods dereference iCordees in the arguments of a
// call on module(); that works because C++17 evaluates the object expression before the arguments,
// so the loading is done by then.
TDataModuleEscalade &TFormEscaladeInput::module()
{
    if (!iInscriptions)
        initInscriptions();
    dataModule = dataModuleFactory();
    return *dataModule;
}

void TFormEscaladeInput::imprimerResultats()
{
    int c = NONE, e = NONE, j = NONE;
    if (!perimetre(c, e, j))
        return;
    recEscaladeDisciplines d{true, true, true};
    // The disciplines are asked for only when one event is printed; for everything the three are
    // kept. Nothing ticked ends the action.
    if (c > 0)
        d = TFormEscaladeBoxCheck::choose();
    if (!d.bloc && !d.difficulte && !d.vitesse)
        return;
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    // The flags go in as speed, difficulty, bloc, the reverse of the other print calls. They are
    // plain bools, so the compiler would not notice a swap.
    module().print_Resultats(c, e, mode == mi_Association, d.vitesse, d.difficulte, d.bloc, *iCordees, *iInscriptions,
                             *parametres_epreuves);
}

// Shared questions for the judge sheets and the forecast programme: first the scope, then the
// discipline. False means that the user gave up or that neither bloc nor difficulty is selected.
bool TFormEscaladeInput::perimetreBlocsOuDifficultes(int &c, int &e, int &j, recEscaladeDisciplines &d)
{
    if (!perimetre(c, e, j))
        return false;
    d = {true, true, true};
    const recEscaladeDisciplines ev = disciplinesEpreuve();
    // The choice is offered for the wide scope or when the event has several disciplines. For a
    // single discipline there is nothing to choose, and d keeps its three flags set.
    if (c <= 0 || int(ev.bloc) + int(ev.difficulte) + int(ev.vitesse) > 1)
        d = TFormEscaladeBlocOrDifficulte::select(d);
    return d.bloc || d.difficulte;
}

void TFormEscaladeInput::imprimerFeuillesJuge()
{
    int c = NONE, e = NONE, j = NONE;
    recEscaladeDisciplines d;
    if (!perimetreBlocsOuDifficultes(c, e, j, d))
        return;
    module().print_FeuilleJuge(c, e, j, d.bloc, d.difficulte, d.vitesse, *iCordees, *parametres_epreuves);
}

void TFormEscaladeInput::imprimerProgrammePrevisionnel()
{
    int c = NONE, e = NONE, j = NONE;
    recEscaladeDisciplines d;
    if (!perimetreBlocsOuDifficultes(c, e, j, d))
        return;
    btnPrint->setEnabled(false);
    // Must come before initWith, which reads iCordees: module() is what loads it when it is
    // missing. The button stays disabled meanwhile so that a second print cannot be started from
    // it.
    TDataModuleEscalade &m = module();
    TRgEscaladePassagesPrevisionnels passages;
    passages.initWith(*iCordees, c, e, j, false, *parametres_epreuves, d.bloc, d.difficulte, d.vitesse);
    m.print_PassagePrevisionnel(passages, *parametres_epreuves);
    btnPrint->setEnabled(true);
}

void TFormEscaladeInput::imprimerOrdreDePassage()
{
    int c = NONE, e = NONE, j = NONE;
    if (!perimetre(c, e, j))
        return;
    // The dialog starts from the disciplines of the event, or from all three when no event is
    // chosen. An answer without any discipline cancels the print.
    const recEscaladeDisciplines d = TFormEscaladeBlocOrDifficulte::select(disciplinesEpreuve());
    if (!d.bloc && !d.difficulte && !d.vitesse)
        return;
    module().print_OrdreDePassage(c, e, j, d.bloc, d.difficulte, d.vitesse, *iCordees, *parametres_epreuves);
}

// Called by the panel, which knows the discipline and the index; the event is added here. No scope
// is asked for, as the request concerns what is on screen.
void TFormEscaladeInput::printPerformancesDirecte(enumModeCordee mode, int nIndex)
{
    module().print_Performances(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, *iCordees,
                                *iInscriptions, *parametres_epreuves, nIndex, mode);
}

void TFormEscaladeInput::presse(bool bPrint)
{
    if (!iInscriptions)
        initInscriptions();
    presse_PrintOrExport(iInscriptions.get(), bPrint);
}

// Writes two files for the chosen event, one with the individual results and one with the team
// results, told apart by the endings _IND and _EQP. It does nothing without an event.
void TFormEscaladeInput::exportJSON()
{
    if (selectIdentifiants.competition.id <= 0)
        return;
    if (!iInscriptions)
        initInscriptions();
    QString individuel, equipe;
    prepareResultatsEscalade(*iCordees, *iInscriptions, selectIdentifiants.competition.id,
                             selectIdentifiants.epreuve.id, individuel, equipe);
    const QString nom = selectIdentifiants.competition.nom + QLatin1Char('_') + selectIdentifiants.epreuve.nom;
    exportResultatsSaveToFile(nom + QStringLiteral("_IND"), individuel);
    exportResultatsSaveToFile(nom + QStringLiteral("_EQP"), equipe);
}

// Q and F2 toggle the qualification of the focused row. The keys are left to the base class while
// a cell is being edited or the filter has the focus, as the letter q must then reach the text
// field.
bool TFormEscaladeInput::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if ((key == Qt::Key_Q || key == Qt::Key_F2) && !vstListe->IsEditing() && !editFilter->hasFocus() &&
        vstListe->FocusedNode()) {
        toggleQualifie();
        return true;
    }
    return TFormListBaseTools::FormKeyDown(key, shift);
}

// Assigns the running orders, or removes them, for the scope chosen by the user. The work is done
// on the entries and rope teams in memory passed to TRgEscaladeAffectations, and the list is then
// rebuilt from them.
void TFormEscaladeInput::affecterOrdres(bool bRemove)
{
    int c = NONE, e = NONE, j = NONE;
    if (!perimetre(c, e, j))
        return;
    // A removal starts from the three disciplines, an assignment from those of the event. The
    // dialog then narrows the choice for the wide scope or an event with several disciplines.
    recEscaladeDisciplines d = bRemove ? recEscaladeDisciplines{true, true, true} : disciplinesEpreuve();
    const recEscaladeDisciplines ev = disciplinesEpreuve();
    if (c <= 0 || int(ev.bloc) + int(ev.difficulte) + int(ev.vitesse) > 1)
        d = TFormEscaladeBlocOrDifficulte::select(d);
    if (!d.bloc && !d.difficulte)
        return;
    if (!iInscriptions)
        initInscriptions();
    btnAffectations->setEnabled(false);
    // fillData clears the list, so the focused team is recorded by its first climber's entry and
    // gets the focus back afterwards.
    if (const recCordeeInput *row = rowOf(vstListe->FocusedNode()))
        selectIdentifiants.inscriptionId = row->grimpeurs.g1.inscription.identifiant;
    TRgEscaladeAffectations a;
    if (bRemove)
        a.remove(*iInscriptions, *iCordees, c, e, j, d, *parametres_epreuves);
    else
        a.initialise(*iInscriptions, *iCordees, c, e, j, d, *parametres_epreuves);
    // The rows hold copies of the orders and would still show the old ones without this refill.
    fillData();
    btnAffectations->setEnabled(true);
}
