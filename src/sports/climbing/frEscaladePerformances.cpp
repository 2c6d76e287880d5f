/*
 * Grid for typing the performances of one rope team, with a column for each climber on either side
 * of a middle column describing the row. fill builds the rows from the event's parameters and the
 * two entries, and updateWith puts the team's ranks on them. An accepted edit runs from the edit
 * link's setValue through savePerformance to saved, which asks the owner for new ranks or, after a
 * refused write, reads the values again from the entries. editNodeValidated tells afterEdit
 * whether to open the next cell. The entries and the team are borrowed pointers, replaced by fill
 * and dropped by clear.
 */
#include "sports/climbing/frEscaladePerformances.h"

#include "core/uDialogService.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "ui/fBase.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString AUCUN_GRIMPEUR = QStringLiteral("AUCUN\r\nGRIMPEUR");

// Boulders count from 1, so n = 2 takes couleurs[1]. The range test comes before the access, and a
// number outside 1 to 5 gives an invalid QColor. The values carry no alpha, which QColor(QRgb)
// ignores, making them opaque.
QColor couleurBloc(int n)
{
    static const QRgb couleurs[] = {0xC4D9F0, 0xF2DCDA, 0xEAF0DD, 0xE1DACA, 0xFCEDB6};
    return n >= 1 && n <= 5 ? QColor(couleurs[n - 1]) : QColor();
}

// Points at the data inside the node, not at a copy: setValue, updateWith and refill change the
// grid by writing through it.
recCordeePerformance *performanceRowOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recCordeePerformance>(node);
}

} // namespace

QString TEscaladePerformanceEditLink::getValue()
{
    const recCordeePerformance *row = performanceRowOf(node());
    if (!row)
        return {};
    // A grimpeur other than 1 counts as climber 2, here as in setValue and savePerformance.
    return escaladeSaisieEditText(row->ligne.mode, grimpeur == 1 ? row->ligne.g1 : row->ligne.g2);
}

bool TEscaladePerformanceEditLink::isValidValue(const QString &s)
{
    const recCordeePerformance *row = performanceRowOf(node());
    QString error;
    // Uses the same parser as setValue, which therefore can store what passes here. Without a row
    // the answer is false and no message appears.
    if (row && !parseEscaladeSaisie(row->ligne.mode, s, &error)) {
        ShowSaisieRefusee(error);
        return false;
    }
    return row != nullptr;
}

bool TEscaladePerformanceEditLink::PrepareEdit(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    // The base class prepares the editor first; edit() is touched only after that succeeded.
    if (!TCommonEditIntLink::PrepareEdit(tree, node, column))
        return false;
    if (const recCordeePerformance *row = performanceRowOf(node))
        edit()->setToolTip(escaladeSaisieIndication(row->ligne.mode));
    return true;
}

// Parses the text again because it receives the string, not the parsed value. The row is changed
// before the store is: if the write is refused, saved calls refill, which puts the entry's value
// back in the cell.
void TEscaladePerformanceEditLink::setValue(const QString &s)
{
    recCordeePerformance *row = performanceRowOf(node());
    if (!row || !frame)
        return;
    const auto v = parseEscaladeSaisie(row->ligne.mode, s);
    if (!v)
        return;
    (grimpeur == 1 ? row->ligne.g1 : row->ligne.g2) = *v;
    frame->savePerformance(row->ligne, grimpeur);
}

TFrameEscaladePerformances::TFrameEscaladePerformances(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameEscaladePerformances"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *PanelTop = new QHBoxLayout;
    lblG1 = new QLabel(this);
    lblG2 = new QLabel(this);
    // students' names shown as typed, never as markup
    for (QLabel *l : {lblG1, lblG2})
        l->setTextFormat(Qt::PlainText);
    for (QLabel *l : {lblG1, lblG2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        // Only the background is fixed here; the text colour depends on the climber and is set by
        // clear and setLabel.
        p.setColor(QPalette::Window, blueDarkColor());
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    PanelTop->addWidget(lblG1);
    PanelTop->addWidget(lblG2);
    layout->addLayout(PanelTop);
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The order of these three calls must match eColEscaladePerformances, whose values the
    // callbacks below compare with the column.
    vstListe->AddColumn(QStringLiteral("G1"), 120, Qt::AlignCenter);
    vstListe->AddColumn(QString(), 140, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("G2"), 120, Qt::AlignCenter);
    // Room for three lines of text, the most cellText composes for the middle column, plus 6
    // pixels: a font height of 16 gives 3 * 16 + 6 = 54.
    vstListe->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    layout->addWidget(vstListe);
    lblIndication = new QLabel(this);
    lblIndication->setObjectName(QStringLiteral("lblIndication"));
    lblIndication->setWordWrap(true);
    lblIndication->setTextFormat(Qt::PlainText);
    layout->addWidget(lblIndication);

    PopupMenu1 = new QMenu(this);
    MnuPrintPerformances = PopupMenu1->addAction(QStringLiteral("Imprimer les performances de l'épreuve..."));
    Voirlespoints1 = PopupMenu1->addAction(QStringLiteral("Voir les points  (bloc uniquement)..."));
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(vstListe->viewport()->mapToGlobal(pos)); });
    connect(MnuPrintPerformances, &QAction::triggered, this, [this] { printPerformances(); });
    connect(Voirlespoints1, &QAction::triggered, this, [this] {
        // The text is empty without a focused row or on a row that is not a boulder, and then no
        // box opens.
        const QString texte = pointsText();
        if (!texte.isEmpty())
            ShowMessage(texte);
    });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recCordeePerformance *row = performanceRowOf(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &rect) {
        const recCordeePerformance *row = performanceRowOf(node);
        // Only the middle column is coloured: boulders by their number, speed rows in one fixed
        // colour, routes left with the default background.
        if (!row || column != COL_DESC || row->ligne.mode == mcp_Voie)
            return;
        painter.fillRect(rect, row->ligne.mode == mcp_Bloc ? couleurBloc(row->ligne.index) : QColor(0xEABFFF));
    };
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recCordeePerformance *row = performanceRowOf(node);
        if (!row || column == COL_DESC)
            return;
        // Presence is decided by the climber's id before the value is looked at, so the cell of an
        // absent climber stays grey and not bold.
        const bool present = column == COL_G1 ? grimpeur_1_is_enabled() : grimpeur_2_is_enabled();
        const bool value =
            present && escaladeSaisieHasValue(row->ligne.mode, column == COL_G1 ? row->ligne.g1 : row->ligne.g2);
        QFont f = painter.font();
        f.setBold(value);
        painter.setFont(f);
        painter.setPen(value ? blackColor() : ligthGrayColor());
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        // An empty link is returned for cells that cannot be typed in: the description, and the
        // column of an absent climber.
        if (column == COL_DESC || (column == COL_G1 && !grimpeur_1_is_enabled()) ||
            (column == COL_G2 && !grimpeur_2_is_enabled()))
            return {};
        auto link = std::make_shared<TEscaladePerformanceEditLink>();
        link->grimpeur = column == COL_G1 ? 1 : 2;
        link->frame = this;
        // Raised on validation and read by afterEdit, which without it treats the edit as
        // abandoned.
        link->onValidateEditLink = [this](TPropertyEditLink *) { editNodeValidated = true; };
        return link;
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // The running edit is closed before the flag is cleared, so nothing set during that
        // closing carries over to the new edit. A click on the description therefore just closes
        // the editor.
        vstListe->CancelEditNode();
        if (column == COL_DESC)
            return;
        editNodeValidated = false;
        vstListe->EditNode(node, column);
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { afterEdit(node, column); };
    // Has to come last, since clear uses the labels and the tree created above.
    initialize();
}

void TFrameEscaladePerformances::initialize()
{
    clear();
    editNodeValidated = false;
}

void TFrameEscaladePerformances::clear()
{
    for (QLabel *l : {lblG1, lblG2}) {
        l->setText(AUCUN_GRIMPEUR);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
        l->setPalette(p);
    }
    // The default ids are -9999, so both grimpeur_1_is_enabled and grimpeur_2_is_enabled answer
    // false from here until the next fill.
    grimpeurs = {};
    request = {};
    lblIndication->clear();
    FCordee = nullptr;
    vstListe->Clear();
}

// The colour tells the state: dark red without a climber, dark orange for a climber without a bib
// number, white with one. A dossard of 12 reads "Dossard n°12"; 0 or the default -9999 reads
// "Aucun dossard".
void TFrameEscaladePerformances::setLabel(QLabel *label, const recCordeeInscription &g)
{
    QPalette p = label->palette();
    if (g.inscription.identifiant <= 0) {
        label->setText(AUCUN_GRIMPEUR);
        p.setColor(QPalette::WindowText, redDarkColor());
    } else {
        const bool dossard = g.inscription.dossard > 0;
        label->setText(g.eleve.nom + QStringLiteral("\r\n") + g.eleve.prenom + QStringLiteral("\r\n") +
                       (dossard ? QStringLiteral("Dossard n°") + QString::number(g.inscription.dossard)
                                : QStringLiteral("Aucun dossard")));
        p.setColor(QPalette::WindowText, dossard ? whiteColor() : orangeDarkColor());
    }
    label->setPalette(p);
}

// inscription2 stands before inscription1 in the parameters. Both have the same type, so a swapped
// call would compile and exchange the two climbers' entries.
void TFrameEscaladePerformances::fill(int nCordeeId, const recCordeeInscription &g1, const recCordeeInscription &g2,
                                      TEpreuvesParametres &parametres, const TEscaladeCordeesCompetitions &cordees,
                                      TInscription *inscription2, TInscription *inscription1, int nJourneeNumero,
                                      int nEpreuveId, int nCompetitionId)
{
    // An open editor belongs to a row that is about to be removed, so it is closed before the team
    // and the rows change.
    vstListe->CancelEditNode();
    request = {nCompetitionId, nEpreuveId, nJourneeNumero, nCordeeId};
    // A pointer passed for an absent climber, id 0 or below, is dropped, so no values are read
    // from it for a column shown as empty.
    grimpeurs.g1 = {g1, g1.inscription.identifiant > 0 ? inscription1 : nullptr};
    grimpeurs.g2 = {g2, g2.inscription.identifiant > 0 ? inscription2 : nullptr};
    setLabel(lblG1, g1);
    setLabel(lblG2, g2);
    FCordee = cordees.getCordeeEx(nCompetitionId, nEpreuveId, nJourneeNumero, nCordeeId);
    vstListe->BeginUpdate();
    vstListe->Clear();
    if (const TEpreuvesParametresCompetition *c = parametres.getCompetition(nCompetitionId, nEpreuveId)) {
        const auto &e = escaladeParametresOf(c->parametres);
        // The number of boulders counts only if the event has that discipline: nb_blocs at 4 with
        // type_epreuve.bloc false passes 0.
        const auto lignes = escaladeSaisieLignes(
            e.type_epreuve.difficulte, e.nb_voies, e.type_epreuve.vitesse, e.type_epreuve.bloc ? e.nb_blocs : 0,
            grimpeurs.g1.inscription ? &escaladeOf(grimpeurs.g1.inscription->data) : nullptr,
            grimpeurs.g2.inscription ? &escaladeOf(grimpeurs.g2.inscription->data) : nullptr);
        QList<enumModeCordee> modes;
        for (const recEscaladeSaisieLigne &l : lignes) {
            PVirtualNode node = vstListe->AddChild(nullptr, recCordeePerformance{l, {}});
            vstListe->SetMultiLine(node, true);
            // Each mode is kept once, in order of first appearance, so the label shows one hint
            // per discipline: rows Voie, Voie, Bloc give two hints, not three.
            if (!modes.contains(l.mode))
                modes << l.mode;
        }
        QStringList indications;
        for (enumModeCordee mode : std::as_const(modes))
            indications << escaladeSaisieIndication(mode);
        lblIndication->setText(indications.join(QLatin1Char('\n')));
    }
    vstListe->EndUpdate();
    // For a null team this does nothing: the new rows keep the rank 0 they were built with and
    // show no rank line.
    updateWith(FCordee);
}

// Changes only the rank part of the rows, so typed values survive and new ranks can be shown
// without another fill. A null team leaves the former ranks in place.
void TFrameEscaladePerformances::updateWith(const TEscaladeCordee *cordee)
{
    if (!cordee)
        return;
    FCordee = cordee;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        recCordeePerformance *row = performanceRowOf(n);
        const recEscaladeIdentifiantRang r = cordee->getRang(row->ligne.mode, row->ligne.index);
        row->rang.valeur = r.rang;
        row->rang.identifiant = r.identifiant;
    }
    vstListe->Invalidate();
}

QString TFrameEscaladePerformances::cellText(const recCordeePerformance &row, int column) const
{
    const recEscaladeSaisieLigne &l = row.ligne;
    if (column == COL_DESC) {
        QString s;
        switch (l.mode) {
        case mcp_Bloc:
            s = QStringLiteral("Bloc %1\r\nSection 1 / Sec. 2 / Top").arg(l.index);
            break;
        case mcp_Voie:
            s = QStringLiteral("Difficulté\r\nVoie %1").arg(l.index);
            break;
        case mcp_Vitesse:
            s = QStringLiteral("Vitesse\r\nVoie %1").arg(l.index);
            break;
        }
        // Rank 0 means no rank to show. Boulder 3 with rank 2 reads "Bloc 3", "Section 1 / Sec. 2
        // / Top" and "Rang : 2" on three lines.
        if (row.rang.valeur > 0) {
            s += QStringLiteral("\r\nRang : ") + QString::number(row.rang.valeur);
            if (TFormBase::mode_debug_enabled())
                s += QStringLiteral(" [") + row.rang.identifiant + QStringLiteral("]");
        }
        return s;
    }
    const bool present = column == COL_G1 ? grimpeur_1_is_enabled() : grimpeur_2_is_enabled();
    if (!present)
        return QStringLiteral("Aucun\r\ngrimpeur");
    return escaladeSaisieCellText(l.mode, column == COL_G1 ? l.g1 : l.g2);
}

// Copies the values in grid order, without the ranks, for savePerformances.
std::vector<recEscaladeSaisieLigne> TFrameEscaladePerformances::lignes() const
{
    std::vector<recEscaladeSaisieLigne> out;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        out.push_back(performanceRowOf(n)->ligne);
    return out;
}

// Overwrites the values in the existing rows and keeps the rows and their ranks. This is what
// undoes a value setValue had already placed in a row.
void TFrameEscaladePerformances::refill()
{
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        escaladeSaisieLire(performanceRowOf(n)->ligne,
                           grimpeurs.g1.inscription ? &escaladeOf(grimpeurs.g1.inscription->data) : nullptr,
                           grimpeurs.g2.inscription ? &escaladeOf(grimpeurs.g2.inscription->data) : nullptr);
    vstListe->Invalidate();
}

bool TFrameEscaladePerformances::savePerformance(const recEscaladeSaisieLigne &ligne, int nGrimpeur)
{
    // the cell typed, alone: the partner's text and the values the grid does not show are left as stored
    return saved(
        saveEscaladeValeur(ligne, nGrimpeur, nGrimpeur == 1 ? grimpeurs.g1.inscription : grimpeurs.g2.inscription));
}

// Sends all rows for both climbers in one call, where savePerformance sends a single cell.
bool TFrameEscaladePerformances::savePerformances()
{
    return saved(saveEscaladeSaisie(lignes(), grimpeurs.g1.inscription, grimpeurs.g2.inscription));
}

bool TFrameEscaladePerformances::saved(bool bWritten)
{
    if (!bWritten) {
        // the store kept the previous texts: so does the grid
        refill();
        return false;
    }
    recalculatePlaces();
    return true;
}

// The frame computes no rank itself: the owner does so in this callback and can hand the result
// back through updateWith. Without a callback nothing happens.
void TFrameEscaladePerformances::recalculatePlaces()
{
    if (onRecalculatePlaces)
        onRecalculatePlaces();
}

void TFrameEscaladePerformances::afterEdit(PVirtualNode node, int column)
{
    // An edit left without validation asks for the ranks again and opens no other cell.
    if (!editNodeValidated) {
        recalculatePlaces();
        return;
    }
    // Lowered before the next editor opens, or leaving that one without validation would pass for
    // an accepted edit.
    editNodeValidated = false;
    PVirtualNode next = node;
    int nextColumn = column;
    // With both climbers the order is G1, G2, then G1 of the next row. With one climber the editor
    // goes down that climber's column.
    if (column == COL_G1 && grimpeur_2_is_enabled()) {
        nextColumn = COL_G2;
    } else {
        next = vstListe->GetNext(node);
        nextColumn = grimpeur_1_is_enabled() ? COL_G1 : COL_G2;
    }
    // After the last row there is no next node, and typing ends there.
    if (!next)
        return;
    vstListe->SetFocusedNode(next);
    vstListe->EditNode(next, nextColumn);
}

QString TFrameEscaladePerformances::pointsText() const
{
    const recCordeePerformance *row = performanceRowOf(vstListe->FocusedNode());
    if (!row || row->ligne.mode != mcp_Bloc)
        return {};
    return escaladeSaisiePointsText(row->ligne);
}

void TFrameEscaladePerformances::printPerformances()
{
    if (!onPrintPerformances)
        return;
    // The focused row chooses the sheet. Without one the callback receives mcp_Bloc and -9999, so
    // the receiver must be ready for that pair.
    if (const recCordeePerformance *row = performanceRowOf(vstListe->FocusedNode()))
        onPrintPerformances(row->ligne.mode, row->ligne.index);
    else
        onPrintPerformances(mcp_Bloc, -9999);
}
