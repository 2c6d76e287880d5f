/*
 * Runs the modal window where the ranks, starts, juries and comments of a championship's programme
 * are edited, computed and printed. The list nodes hold no record, only an index into the
 * planner's rows or into the programme's moments, so the callbacks look the data up whenever they
 * paint or compare. Commands change the planner's data, then either repaint, when the nodes still
 * fit, or rebuild the nodes. fill() must succeed before the window is shown, since several
 * commands use the planner without testing it. The moment panel works on a copy that reaches the
 * planner only on saving.
 */
#include "setup/fProgrammePrevisionnel.h"

#include "core/uClock.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "printing/dmPrintProgrammePrevisionnel.h"
#include "setup/fDebutDateHeure.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"
#include "ui/fInputText.h"
#include "ui/uThemes.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The range also limits values set by code: setValue(1200) on a box made for 0 to 999 leaves 999.
QSpinBox *spin(QWidget *parent, int nMin, int nMax)
{
    auto *s = new QSpinBox(parent);
    s->setRange(nMin, nMax);
    return s;
}

} // namespace

// Builds and wires the widgets but loads no timetable: planner stays null and both lists stay
// empty until fill(). Only the settings of the championship are read here, at the end.
TFormProgrammePrevisionnel::TFormProgrammePrevisionnel(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Programme prévisionnel"));
    auto *layout = new QVBoxLayout(this);
    pcPages = new QTabWidget(this);
    layout->addWidget(pcPages, 1);

    // ---- the rounds and heats
    auto *tab1 = new QWidget(pcPages);
    auto *l1 = new QVBoxLayout(tab1);
    auto *params = new QHBoxLayout;
    edtTempsSerie = spin(tab1, 0, 999);
    edtTempsCompet = spin(tab1, 0, 999);
    params->addWidget(new QLabel(QStringLiteral("Temps entre deux séries :"), tab1));
    params->addWidget(edtTempsSerie);
    params->addWidget(new QLabel(QStringLiteral("minutes"), tab1));
    params->addWidget(new QLabel(QStringLiteral("Temps entre deux compétitions :"), tab1));
    params->addWidget(edtTempsCompet);
    params->addWidget(new QLabel(QStringLiteral("minutes"), tab1));
    btnCalculer = new QToolButton(tab1);
    btnCalculer->setText(QStringLiteral("Calculer les horaires"));
    // In this mode the button and its arrow act apart: a click emits clicked, connected below to
    // calc_Bouton, while the arrow opens the menu of explicit modes.
    btnCalculer->setPopupMode(QToolButton::MenuButtonPopup);
    auto *calcMenu = new QMenu(btnCalculer);
    actPrecis =
        calcMenu->addAction(QStringLiteral("Calculer les horaires précis"), this, [this] { calculer(calc_Precis); });
    actPrecisDetail = calcMenu->addAction(QStringLiteral("Calculer les horaires précis avec détail..."), this,
                                          [this] { calculer(calc_PrecisDetail); });
    actGlobal =
        calcMenu->addAction(QStringLiteral("Calculer les horaires globaux"), this, [this] { calculer(calc_Global); });
    actGlobalDetail = calcMenu->addAction(QStringLiteral("Calculer les horaires globaux avec détail..."), this,
                                          [this] { calculer(calc_GlobalDetail); });
    btnCalculer->setMenu(calcMenu);
    params->addWidget(btnCalculer);
    params->addStretch();
    editFilter = new QLineEdit(tab1);
    editFilter->setPlaceholderText(QStringLiteral("Filtrer (termes séparés par +)"));
    params->addWidget(editFilter);
    l1->addLayout(params);
    vstListe = new TVirtualStringTree(tab1);
    // The columns are added in the order of the col_ enum, because the callbacks receive a
    // column's position and compare it with those constants. A column inserted here must be
    // inserted in the enum too, and it also shifts the width ratios in the class and the keypad
    // digits in FormKeyDown().
    for (const char *h :
         {"Compétition", "Journée", "Rang", "Date et Heure", "Commentaire", "Tour", "Séries", "Participants", "Jury"})
        vstListe->AddColumn(QString::fromUtf8(h), 100);
    vstListe->SetDefaultNodeHeight(40);
    l1->addWidget(vstListe, 1);
    pcPages->addTab(tab1, QStringLiteral("Compétitions / Epreuves / Tour / Séries"));

    // ---- the other moments
    auto *tab2 = new QWidget(pcPages);
    auto *l2 = new QVBoxLayout(tab2);
    btnNouveauMoment = new QPushButton(QStringLiteral("Nouveau moment"), tab2);
    l2->addWidget(btnNouveauMoment, 0, Qt::AlignLeft);
    vstMoments = new TVirtualStringTree(tab2);
    // The moments' callbacks handle these columns by plain position, 0 to 3, and the last one
    // falls into their default branch. A new column in the middle means renumbering both switches.
    for (const char *h : {"Rang", "Ordre", "Date et Heure", "Description"})
        vstMoments->AddColumn(QString::fromUtf8(h), 120);
    vstMoments->SetDefaultNodeHeight(40);
    l2->addWidget(vstMoments, 1);
    pnlMoment = new QWidget(tab2);
    auto *g = new QGridLayout(pnlMoment);
    edtMomentRang = spin(pnlMoment, 0, 999);
    lblMomentRang = new QLabel(pnlMoment);
    edtMomentOrdre = spin(pnlMoment, 0, 999);
    memoDescription = new QPlainTextEdit(pnlMoment);
    memoDetail = new QPlainTextEdit(pnlMoment);
    dtpMomentDate = new QDateEdit(pnlMoment);
    dtpMomentDate->setCalendarPopup(true);
    dtpMomentDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // These limits match what QTime accepts, so the three boxes always form a valid time when the
    // moment is saved.
    edtMomentHeure = spin(pnlMoment, 0, 23);
    edtMomentMinute = spin(pnlMoment, 0, 59);
    edtMomentSeconde = spin(pnlMoment, 0, 59);
    btnMomentEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), pnlMoment);
    btnMomentAnnuler = new QPushButton(QStringLiteral("Annuler"), pnlMoment);
    g->addWidget(new QLabel(QStringLiteral("Rang de référence :"), pnlMoment), 0, 0);
    g->addWidget(edtMomentRang, 0, 1);
    g->addWidget(lblMomentRang, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ordre :"), pnlMoment), 1, 0);
    g->addWidget(edtMomentOrdre, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Description :"), pnlMoment), 2, 0);
    g->addWidget(memoDescription, 2, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Détail :"), pnlMoment), 3, 0);
    g->addWidget(memoDetail, 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Date de début :"), pnlMoment), 4, 0);
    g->addWidget(dtpMomentDate, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Heure de début :"), pnlMoment), 5, 0);
    g->addWidget(edtMomentHeure, 5, 1);
    g->addWidget(edtMomentMinute, 5, 2);
    g->addWidget(edtMomentSeconde, 5, 3);
    g->addWidget(btnMomentAnnuler, 6, 3);
    g->addWidget(btnMomentEnregistrer, 6, 4);
    l2->addWidget(pnlMoment);
    // Adding and editing share this panel. It stays hidden until nouveauMoment() or editerMoment()
    // has filled its fields.
    pnlMoment->setVisible(false);
    pcPages->addTab(tab2, QStringLiteral("Autres moments"));

    // ---- the bottom bar
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnImprimer = new QPushButton(QStringLiteral("Impression du programme..."), this);
    cbMomentsAvant = new QCheckBox(QStringLiteral("Autres moments placés avant les épreuves"), this);
    cbExplications = new QCheckBox(QStringLiteral("Afficher les explications de calculs"), this);
    addButtonBar(layout, {btnFermer, btnImprimer}, {cbMomentsAvant, cbExplications});

    // ---- menus
    pmListe = new QMenu(this);
    pmListe->addAction(QStringLiteral("Annuler l'horaire"), this, [this] { annulerHoraire(); });
    pmListe->addAction(QStringLiteral("Annuler les horaires..."), this, [this] { annulerHoraires(); });
    pmListe->addAction(QStringLiteral("Verrouiller l'horaire"), this, [this] { verrouillerHoraire(); });
    pmListe->addAction(QStringLiteral("Supprimer les horaires non verrouillés"), this,
                       [this] { supprimerHorairesNonVerrouilles(); });
    pmListe->addSeparator();
    pmListe->addAction(QStringLiteral("Editer le rang..."), this, [this] { editerRang(); });
    pmListe->addAction(QStringLiteral("Remplir les rangs vides..."), this, [this] { remplirRangsVides(); });
    pmListe->addAction(QStringLiteral("Annuler les rangs..."), this, [this] { annulerRangs(); });
    pmListe->addAction(QStringLiteral("Recalculer les rangs"), this, [this] { recalculerRangs(); });
    pmListe->addSeparator();
    pmListe->addAction(QStringLiteral("Rédéfinir des couleurs"), this, [this] { redefinirCouleurs(); });
    // This policy makes Qt emit the request signal used below. The position arrives in widget
    // coordinates, while popup() expects screen coordinates, hence the mapping.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmListe->popup(vstListe->viewport()->mapToGlobal(p)); });
    pmMoments = new QMenu(this);
    pmMoments->addAction(QStringLiteral("Ajouter un moment..."), this, [this] { nouveauMoment(); });
    // The index is read from the node only when a row has the focus; otherwise the command does
    // nothing.
    pmMoments->addAction(QStringLiteral("Editer le moment"), this, [this] {
        if (haveFocusedNode(vstMoments))
            editerMoment(*TVirtualStringTree::GetNodeData<int>(vstMoments->FocusedNode()));
    });
    pmMoments->addAction(QStringLiteral("Supprimer le moment"), this, [this] { supprimerMoment(); });
    vstMoments->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstMoments, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmMoments->popup(vstMoments->viewport()->mapToGlobal(p)); });

    // ---- the list's callbacks
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return planner ? planner->texte(rowOf(node), column, mode_debug_enabled()) : QString();
    };
    // Sorting goes by the planner's keys and not by the displayed text. The keys are compared as
    // strings, so a number or date among them sorts properly only if its text order is also its
    // real order.
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return QString::compare(planner->cleTri(rowOf(a), column), planner->cleTri(rowOf(b), column));
    };
    // The backgrounds show the state of a row: red for a missing rank (0), orange for a locked
    // start. Colours per rank appear only in heat mode, and a jury is coloured only when one is
    // entered.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recProgramePrevisionnel &r = planner->rows[size_t(rowOf(node))];
        switch (column) {
        case col_Rang:
            if (r.rang == 0)
                fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
            else if (planner->serie())
                painter.fillRect(rect, QColor::fromRgb(planner->couleurRang(r.rang)));
            break;
        case col_DateHeure:
            if (r.locked)
                fillCellWithColor(tree, node, painter, orangeColor(), orangeOddColor(), rect);
            break;
        case col_Tour:
            // Round 1 is split by niveau, where 2 selects the second-try colour; round 3 takes the
            // semi-final colour and any other round the final colour. So tour 1 with niveau 1
            // gives serieColor(), and tour 2 gives finaleColor().
            painter.fillRect(rect, r.tour == 1   ? (r.niveau == 2 ? serieSecondEssaiColor() : serieColor())
                                   : r.tour == 3 ? demiColor()
                                                 : finaleColor());
            break;
        case col_Jury:
            if (!r.jury.isEmpty())
                painter.fillRect(rect, QColor::fromRgb(planner->couleurJury(r.jury)));
            break;
        default:
            break;
        }
    };
    // Zero means "not set" or "nothing to count" in these three columns, so it is written in grey
    // to stand back from real values.
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recProgramePrevisionnel &r = planner->rows[size_t(rowOf(node))];
        if ((column == col_Rang && r.rang == 0) || (column == col_Series && r.nb_series == 0) ||
            (column == col_Participants && r.nb_participants == 0))
            painter.setPen(QColor(128, 128, 128));
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) { editCell(node, column); };
    vstMoments->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recProgramePrevisionnelMoment &m =
            planner->programme().moments[size_t(*TVirtualStringTree::GetNodeData<int>(node))]->data;
        switch (column) {
        case 0:
            return QString::number(m.rang);
        case 1:
            return QString::number(m.ordre);
        case 2:
            return dateTimeDisplay(YYYYMMDDHHmmssToDatetime(m.date_heure_debut));
        default:
            return m.detail.isEmpty() ? m.description : m.description + QStringLiteral("\r\nDétail : ") + m.detail;
        }
    };
    vstMoments->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const auto &ma = planner->programme().moments[size_t(*TVirtualStringTree::GetNodeData<int>(a))]->data;
        const auto &mb = planner->programme().moments[size_t(*TVirtualStringTree::GetNodeData<int>(b))]->data;
        switch (column) {
        case 0:
            return CompareInt(ma.rang * 100 + ma.ordre, mb.rang * 100 + mb.ordre);
        case 1:
            return CompareInt(ma.ordre, mb.ordre);
        case 2:
            // Starts are kept as year-first text of fixed width, so text order is also time order:
            // on the same day 090500 comes before 143000.
            return QString::compare(ma.date_heure_debut, mb.date_heure_debut);
        default:
            return QString::compare(ma.description, mb.description);
        }
    };
    vstMoments->SetHeaderClickSorts(true);
    vstListe->SetHeaderClickSorts(true);
    // The column is ignored, as a double click anywhere on the row opens the whole moment. The
    // node is tested before its data is read.
    vstMoments->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        if (node)
            editerMoment(*TVirtualStringTree::GetNodeData<int>(node));
    };

    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { imprimer(); });
    connect(btnCalculer, &QToolButton::clicked, this, [this] { calculer(calc_Bouton); });
    connect(editFilter, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(btnNouveauMoment, &QPushButton::clicked, this, [this] { nouveauMoment(); });
    connect(btnMomentEnregistrer, &QPushButton::clicked, this, [this] { enregistrerMoment(); });
    // Cancelling only hides the panel. The planner has not been touched, and the next opening
    // overwrites both the fields and momentEdite.
    connect(btnMomentAnnuler, &QPushButton::clicked, this, [this] { pnlMoment->setVisible(false); });
    connect(edtMomentRang, &QSpinBox::valueChanged, this, [this] { refreshRangLibelle(); });

    // the configuration of the championship
    recPPConfiguration c;
    TProgrammePrevisionnel::initConfiguration(c);
    // The settings are stored in seconds and shown in whole minutes by integer division: 330
    // seconds shows as 5, which configurationFenetre() turns back into 300.
    edtTempsSerie->setValue(c.temps_entre_series_secondes / 60);
    edtTempsCompet->setValue(c.temps_entre_competitions_secondes / 60);
    cbMomentsAvant->setChecked(c.moments_avant_epreuve == 1);
    const bool serie = TProgrammePrevisionnel::isProgrammePrevisionnelSerie();
    // The precise modes are offered only when the programme works by heats. calculer() relies on
    // this for calc_PrecisDetail, which it runs as non-global without checking the heat mode
    // itself.
    actPrecis->setVisible(serie);
    actPrecisDetail->setVisible(serie);
    resize(1200, 700);
}

TFormProgrammePrevisionnel::~TFormProgrammePrevisionnel() = default;

// Creates the planner on the first call and keeps it afterwards, so a later call only refreshes
// the rows and the moments. It returns false only when the creation throws.
bool TFormProgrammePrevisionnel::fill()
{
    if (!planner) {
        displayWaitingBox(QStringLiteral("Programme prévisionnel"), QStringLiteral("Génération..."));
        // A failure is shown to the user and leaves planner null, so another call would try the
        // creation again. The waiting box is closed on both paths, before the message appears.
        try {
            planner = std::make_unique<TProgrammePrevisionnelPlanner>(TProgrammePrevisionnel::create());
        } catch (const std::exception &e) {
            hideWaitingBox();
            ShowError(QString::fromUtf8(e.what()));
            return false;
        }
        hideWaitingBox();
    }
    // The order matters: nodes store positions in rows, so the rows are made before fillListe(),
    // and the moments are loaded before fillMoments() for the same reason.
    planner->fillRows();
    fillListe();
    displayWaitingBox(QStringLiteral("Programme prévisionnel"), QStringLiteral("Moments..."));
    planner->programme().loadProgrammePrevisionnelMoments();
    fillMoments();
    hideWaitingBox();
    return true;
}

// Rebuilds one node per planner row, each holding the row's index. It is needed whenever rows may
// have been added, removed or moved; for a mere change of values a repaint is enough.
void TFormProgrammePrevisionnel::fillListe()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (int i = 0; i < int(planner->rows.size()); ++i)
        vstListe->AddChild(nullptr, i);
    vstListe->EndUpdate();
    // New nodes come in row order, so the sort chosen by the user is applied again. A negative
    // column means that none is set.
    if (vstListe->SortColumn() >= 0)
        vstListe->SortTree(vstListe->SortColumn(), vstListe->SortDirection());
    // The new nodes know nothing of the text already typed in the filter, so it is applied to them
    // here.
    applyFilter();
}

// Each node holds an index into programme().moments. The list must be rebuilt after a moment is
// saved or deleted, as the old indexes may then point to another moment or past the end.
void TFormProgrammePrevisionnel::fillMoments()
{
    vstMoments->BeginUpdate();
    vstMoments->Clear();
    for (int i = 0; i < int(planner->programme().moments.size()); ++i)
        vstMoments->AddChild(nullptr, i);
    vstMoments->EndUpdate();
}

// Shows the rows that contain all the terms separated by +, each term being searched in the
// competition's name and in the event's name. With "100 + dames", a row stays if one name contains
// "100" and the same or the other name contains "dames".
void TFormProgrammePrevisionnel::applyFilter()
{
    if (!planner)
        return;
    const QString t = editFilter->text().trimmed();
    // A single character is not searched: the rows keep the visibility they had. An empty text
    // goes on and shows every row again, because its only term is empty.
    if (t.size() == 1)
        return;
    const QStringList termes = SupprimeAccents(t).split(QLatin1Char('+'));
    vstListe->BeginUpdate();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const recPPCompetition &c = planner->rows[size_t(rowOf(n))].competition;
        bool visible = true;
        for (const QString &terme : termes) {
            const QString s = terme.trimmed();
            // Empty terms are skipped, so a trailing + while typing hides nothing.
            if (!s.isEmpty() && !filterRecordsContainsText(c.competition.libelle, s) &&
                !filterRecordsContainsText(c.epreuve.libelle, s))
                visible = false;
        }
        vstListe->SetVisible(n, visible);
    }
    vstListe->EndUpdate();
}

// The base class is shown first, then the list is put in competition order. This replaces any
// earlier sort each time the window is shown.
void TFormProgrammePrevisionnel::FormShow()
{
    TFormListBaseTools::FormShow();
    vstListe->SetSortColumn(col_Competition);
    vstListe->SortTree(col_Competition, sdAscending);
}

// The result is -1 for a node without data. Callers use it directly as an index, so they must pass
// a node that fillListe() made.
int TFormProgrammePrevisionnel::rowOf(PVirtualNode node) const
{
    const int *row = TVirtualStringTree::GetNodeData<int>(node);
    return row ? *row : -1;
}

// Searches the list from the top, as the position of a node depends on the sort and says nothing
// of its row. The result is null when no node holds this row.
PVirtualNode TFormProgrammePrevisionnel::nodeOfRow(int nRow) const
{
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        if (rowOf(n) == nRow)
            return n;
    return nullptr;
}

// Gives row indexes in the order of the current sort. It uses the same walk with which
// applyFilter() brings hidden nodes back, so rows hidden by the filter are included.
std::vector<int> TFormProgrammePrevisionnel::ordreListe() const
{
    std::vector<int> ordre;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        ordre.push_back(rowOf(n));
    return ordre;
}

// Reads the settings as they stand in the window, saved or not, with minutes turned into seconds:
// 5 becomes 300.
recPPConfiguration TFormProgrammePrevisionnel::configurationFenetre() const
{
    recPPConfiguration c;
    c.temps_entre_series_secondes = edtTempsSerie->value() * 60;
    c.temps_entre_competitions_secondes = edtTempsCompet->value() * 60;
    c.moments_avant_epreuve = cbMomentsAvant->isChecked() ? 1 : 0;
    return c;
}

// The keypad digits open the editor of a column of the focused row. The digit is the column's
// position counted from 1: col_Rang is 2, so key 3; col_Jury is 8, so key 9. Digits from the main
// row of keys lack the keypad modifier and go to the base class, like every other key.
bool TFormProgrammePrevisionnel::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if ((shift & Qt::KeypadModifier) && haveFocusedNode(vstListe)) {
        int column = -1;
        switch (key) {
        case Qt::Key_3:
            column = col_Rang;
            break;
        case Qt::Key_4:
            column = col_DateHeure;
            break;
        case Qt::Key_5:
            column = col_Commentaire;
            break;
        case Qt::Key_9:
            column = col_Jury;
            break;
        default:
            break;
        }
        if (column >= 0) {
            editCell(vstListe->FocusedNode(), column);
            return true;
        }
    }
    return TFormListBaseTools::FormKeyDown(key, shift);
}

// Shared by the double click and the keypad. Rank, comment and jury have their own edit; a double
// click on any other column opens the dialog for the start.
void TFormProgrammePrevisionnel::editCell(PVirtualNode node, int column)
{
    if (!node || !planner)
        return;
    const int row = rowOf(node);
    recProgramePrevisionnel &r = planner->rows[size_t(row)];
    switch (column) {
    // A rank is toggled without a dialog. The whole list is repainted here, where the other edits
    // redraw only their own node.
    case col_Rang:
        planner->toggleRang(row);
        vstListe->Invalidate();
        return;
    case col_Commentaire: {
        const QString s =
            TFormInputText::inputEx(QStringLiteral("Commentaire :"), QString(), r.commentaire, r.commentaire, 250);
        planner->setComment(row, s);
        break;
    }
    case col_Jury: {
        const QString s = TFormInputText::inputEx(QStringLiteral("Jury :"), QString(), r.jury, r.jury, 15);
        planner->setJury(row, s);
        break;
    }
    default: {
        // The dialog starts from the row's present start and is given the ids of its competition
        // and event. The row changes only on mrOk.
        const resultFormDebutDateHeure res = TFormDebutDateHeure::inputCompetition(
            EMPTY_VALUE, r.competition.competition.identifiant, r.competition.epreuve.identifiant, r.date_heure_debut);
        if (res.modalResult == mrOk)
            planner->setDateHeureDebut(row, res.dtDateHeure);
        break;
    }
    }
    vstListe->InvalidateNode(node);
}

// Turns the chosen mode into two choices, global or precise starts and with or without
// explanations, and leaves the computation to the planner. The button stays disabled while it
// runs.
void TFormProgrammePrevisionnel::calculer(eCalcul mode)
{
    if (!planner)
        return;
    btnCalculer->setEnabled(false);
    const bool serie = planner->serie();
    bool bGlobal = true;
    bool bExplications = true;
    switch (mode) {
    // The plain button and the precise mode follow the programme: precise starts when it works by
    // heats, global ones otherwise. Here the check box decides on the explanations.
    case calc_Bouton:
    case calc_Precis:
        bGlobal = !serie;
        bExplications = cbExplications->isChecked();
        break;
    case calc_PrecisDetail:
        bGlobal = false;
        break;
    case calc_Global:
    case calc_GlobalDetail:
        break;
    }
    QStringList lines;
    // The settings are passed as they are in the window, without being saved. A null pointer tells
    // the planner that no explanation lines are wanted.
    planner->calculer(bGlobal, configurationFenetre(), bExplications ? &lines : nullptr);
    // Only values in the rows have changed, so the nodes stay and are just redrawn.
    vstListe->Invalidate();
    btnCalculer->setEnabled(true);
    if (bExplications)
        TFormDisplayMemo::display(QStringLiteral("PP"), lines, true);
}

// Saves the settings, computes the global starts again and then prints, in that order, so the
// printout does not depend on a computation started earlier from the button.
void TFormProgrammePrevisionnel::imprimer()
{
    if (!planner)
        return;
    btnImprimer->setEnabled(false);
    // This is the only place in the window that stores the settings. It comes before the
    // computation below, which is not handed the window's values.
    TProgrammePrevisionnel::saveConfiguration(configurationFenetre());
    const bool participants = MessageDlg(QStringLiteral("Souhaitez-vous imprimer les participants ?"), mtConfirmation,
                                         {mbYes, mbNo}) == mrYes;
    planner->programme().calculateProgrammePrevisionnelGlobal(nullptr);
    TDataModulePrintProgrammePrevisionnel dm;
    dm.print(planner->programme(), participants);
    btnImprimer->setEnabled(true);
}

void TFormProgrammePrevisionnel::annulerHoraire()
{
    if (!haveFocusedNode(vstListe))
        return;
    // An empty TDateTime clears the start, through the same planner method that sets one.
    planner->setDateHeureDebut(rowOf(vstListe->FocusedNode()), TDateTime());
    vstListe->Invalidate();
}

// The nodes are rebuilt and not just repainted, which also sorts the list again on the cleared
// values and reapplies the filter.
void TFormProgrammePrevisionnel::annulerHoraires()
{
    planner->clearHoraires();
    fillListe();
}

void TFormProgrammePrevisionnel::verrouillerHoraire()
{
    if (!haveFocusedNode(vstListe))
        return;
    // This sets the lock and never toggles it, so repeating the command changes nothing. The lock
    // shows as an orange start cell and is what separates the rows in
    // supprimerHorairesNonVerrouilles().
    planner->rows[size_t(rowOf(vstListe->FocusedNode()))].locked = true;
    vstListe->Invalidate();
}

void TFormProgrammePrevisionnel::supprimerHorairesNonVerrouilles()
{
    planner->clearHorairesNonVerrouilles();
    vstListe->Invalidate();
}

// Asks for an exact rank, where a double click only toggles it. 0 is allowed and puts the row back
// among those without a rank, painted red.
void TFormProgrammePrevisionnel::editerRang()
{
    if (!haveFocusedNode(vstListe))
        return;
    const int row = rowOf(vstListe->FocusedNode());
    const recInputIntegerResult r =
        TFormInputInteger::input(planner->rows[size_t(row)].rang, 0, 99999, QStringLiteral("Saisir le rang :"), {});
    if (r.modal == mrOk) {
        planner->applyRang(row, r.value);
        vstListe->Invalidate();
    }
}

void TFormProgrammePrevisionnel::remplirRangsVides()
{
    // The planner receives the rows in list order, so the current sort has a say in the numbering:
    // sort the list as wanted before running this command.
    planner->remplirRangsVides(ordreListe());
    vstListe->Invalidate();
}

void TFormProgrammePrevisionnel::annulerRangs()
{
    planner->clearRangs();
    // The rebuild sorts again, which matters when the list is sorted by rank, since a repaint
    // alone would leave the old order.
    fillListe();
}

void TFormProgrammePrevisionnel::recalculerRangs()
{
    planner->reorderRangs();
    fillListe();
}

void TFormProgrammePrevisionnel::redefinirCouleurs()
{
    // Nothing is recoloured here: the repaint asks the planner for the rank and jury colours
    // again, now that the earlier ones are cleared.
    planner->clearCouleurs();
    vstListe->Invalidate();
}

// Opens the panel on a blank moment starting now, at rank 1 and order 1. Nothing is added to the
// list before enregistrerMoment().
void TFormProgrammePrevisionnel::nouveauMoment()
{
    momentEdite = recProgramePrevisionnelMoment{};
    // The empty id marks a moment that is not stored yet. enregistrerMoment() passes it on
    // unchanged, whereas an edited moment keeps its own id.
    momentEdite.id = EMPTY_VALUE;
    momentEdite.rang = 1;
    momentEdite.ordre = 1;
    const QDateTime now = appClock().currentDateTime();
    memoDescription->clear();
    memoDetail->clear();
    edtMomentRang->setValue(1);
    edtMomentOrdre->setValue(1);
    dtpMomentDate->setDate(now.date());
    edtMomentHeure->setValue(now.time().hour());
    edtMomentMinute->setValue(now.time().minute());
    edtMomentSeconde->setValue(now.time().second());
    // The explicit call is needed because QSpinBox emits valueChanged only on a real change: if
    // the box already held 1, the label would not be refreshed.
    refreshRangLibelle();
    pnlMoment->setVisible(true);
}

void TFormProgrammePrevisionnel::editerMoment(int nIndex)
{
    const auto &moments = planner->programme().moments;
    // An index outside the list is ignored, and a panel that is already open keeps its content.
    if (nIndex < 0 || nIndex >= int(moments.size()))
        return;
    // This is a copy, so the list keeps its values if the user cancels, and the fields that the
    // panel does not show, such as the id, are still there on saving.
    momentEdite = moments[size_t(nIndex)]->data;
    const QDateTime dt = YYYYMMDDHHmmssToDatetime(momentEdite.date_heure_debut).toDateTime();
    memoDescription->setPlainText(momentEdite.description);
    memoDetail->setPlainText(momentEdite.detail);
    edtMomentRang->setValue(momentEdite.rang);
    edtMomentOrdre->setValue(momentEdite.ordre);
    dtpMomentDate->setDate(dt.date());
    edtMomentHeure->setValue(dt.time().hour());
    edtMomentMinute->setValue(dt.time().minute());
    edtMomentSeconde->setValue(dt.time().second());
    refreshRangLibelle();
    pnlMoment->setVisible(true);
}

void TFormProgrammePrevisionnel::enregistrerMoment()
{
    // Starts from the copy taken on opening, then overwrites only what the panel edits. One path
    // thus serves new and existing moments, told apart by their id.
    recProgramePrevisionnelMoment m = momentEdite;
    m.description = memoDescription->toPlainText();
    m.detail = memoDetail->toPlainText();
    m.rang = edtMomentRang->value();
    m.ordre = edtMomentOrdre->value();
    // Date and time come from separate widgets and are joined into the stored text form: 9 h, 5
    // min and 0 s end it with 090500.
    m.date_heure_debut = DatetimeToYYYYMMDDHHmmss(TDateTime::fromDateTime(QDateTime(
        dtpMomentDate->date(), QTime(edtMomentHeure->value(), edtMomentMinute->value(), edtMomentSeconde->value()))));
    planner->enregistrerMoment(m);
    // The list is rebuilt from the planner before the panel closes, so a new moment gets its node
    // and all indexes match again.
    fillMoments();
    pnlMoment->setVisible(false);
}

void TFormProgrammePrevisionnel::supprimerMoment()
{
    if (!haveFocusedNode(vstMoments))
        return;
    const int i = *TVirtualStringTree::GetNodeData<int>(vstMoments->FocusedNode());
    // No is the default button, so pressing Enter by reflex deletes nothing.
    if (MessageDlg(QStringLiteral("Confirmez vous la suppression du moment ?"), mtConfirmation, {mbYes, mbNo}, mbNo) !=
        mrYes)
        return;
    // The node gives a position in the list while the planner deletes by id, hence the lookup. The
    // nodes are rebuilt at once because the positions after the deleted moment shift.
    planner->supprimerMoment(planner->programme().moments[size_t(i)]->data.id);
    fillMoments();
}

// Shows which part of the programme the typed rank refers to. The label is empty as long as fill()
// has not created the planner.
void TFormProgrammePrevisionnel::refreshRangLibelle()
{
    lblMomentRang->setText(planner ? planner->programme().getLibelle(edtMomentRang->value()) : QString());
}

void TFormProgrammePrevisionnel::display()
{
    auto form = createForm<TFormProgrammePrevisionnel>();
    // When the timetable cannot be built, fill() has already shown the reason and the window never
    // opens.
    if (!form->fill())
        return;
    form->ShowModal();
}
