/*
 * Lets the user tick students and enter them in the relay described by the filter. display stores
 * the filter in the picker, fills the tree from the picker's rows and runs the dialog. From then
 * on the tree nodes hold the working data: ticking and filtering act on them. On confirmation the
 * rows are copied back from the nodes to the picker, whose valider does the entering through the
 * participants hub.
 */
#include "setup/fElevesFiltered.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "setup/uParticipants.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormElevesFiltered::TFormElevesFiltered(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des élèves"));
    auto *layout = new QVBoxLayout(this);
    lblTitre = new QLabel(this);
    layout->addWidget(lblTitre);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Elève", "Genre", "Date naissance/Catégorie", "Association", "Sélection"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    // The picker instance is needed for the text because its bDisplayDate switch decides how the
    // date column reads; comparing and filtering use static functions and don't depend on it.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return picker.cellText(*TVirtualStringTree::GetNodeData<rMembreEleve>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TElevesFilteredPicker::compare(*TVirtualStringTree::GetNodeData<rMembreEleve>(a),
                                              *TVirtualStringTree::GetNodeData<rMembreEleve>(b), column);
    };
    // A positive inscription marks a student who already has an entry; the name alone is
    // emphasised, not the whole row.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column == COL_ELEVEF_ELEVE && TVirtualStringTree::GetNodeData<rMembreEleve>(node)->inscription > 0)
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
    };
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &rect) {
        const rMembreEleve *m = TVirtualStringTree::GetNodeData<rMembreEleve>(node);
        // The gender icon and the tick box are drawn by hand over the cell. The box is a plain
        // character chosen from selected, so a change of that flag shows after the node is
        // repainted.
        if (column == COL_ELEVEF_GENRE)
            DrawCenterGenreIcon(ImageList_Icon_16x16(), m->genre_libelle_court, painter, rect);
        else if (column == COL_ELEVEF_SELECT)
            painter.drawText(rect, Qt::AlignCenter, m->selected ? QStringLiteral("\u2611") : QStringLiteral("\u2610"));
    };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_ELEVEF_SELECT && node) {
            // The tick is flipped in the node's own data, not in picker.rows, which stays out of
            // date until btnSelectionnerClick copies the nodes back.
            auto *m = TVirtualStringTree::GetNodeData<rMembreEleve>(node);
            m->selected = !m->selected;
            vstListe->InvalidateNode(node);
        }
    };
    vstListe->OnHeaderClick = [this](TVirtualStringTree *, int column, Qt::MouseButton) {
        // A click on this header also switches the column between its two displays. The rows don't
        // change, so a repaint is enough.
        if (column == COL_ELEVEF_DATE) {
            picker.bDisplayDate = !picker.bDisplayDate;
            vstListe->Invalidate();
        }
    };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner les élèves"), this);
    addButtonBar(layout, {}, {btnSelectionner, btnFermer});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { FilterRecords(); });
}

void TFormElevesFiltered::fillData()
{
    // Without an open hub the picker is given a null list of entries. The tree is then rebuilt
    // from picker.rows, which drops the ticks made on the previous nodes.
    picker.fillData(openParticipantsHub() ? openParticipantsHub()->inscriptions() : nullptr);
    vstListe->Clear();
    TVirtualTreeSink<rMembreEleve> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (const rMembreEleve &m : picker.rows)
        sink.addNode(m);
    sink.endUpdate();
}

void TFormElevesFiltered::FilterRecords()
{
    vstListe->BeginUpdate();
    // Nodes are hidden, not removed, so a tick survives when the filter text changes and the
    // student disappears from view.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        vstListe->SetVisible(node, TElevesFilteredPicker::matchesFilter(
                                       *TVirtualStringTree::GetNodeData<rMembreEleve>(node), EditFilter->text()));
    vstListe->EndUpdate();
}

void TFormElevesFiltered::btnSelectionnerClick()
{
    TParticipantsHub *hub = openParticipantsHub();
    if (!hub)
        return;
    // the ticks live on the nodes
    picker.rows.clear();
    // The loop doesn't test visibility: a student ticked and then filtered out is still sent to
    // valider.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        picker.rows.append(*TVirtualStringTree::GetNodeData<rMembreEleve>(node));
    QStringList feedback;
    picker.valider(*hub, &feedback);
    // Messages from valider are shown but don't keep the dialog open; it closes with mrOk either
    // way, so a true result from display doesn't mean that each ticked student was entered.
    if (!feedback.isEmpty())
        displayFeedbacks(QStringLiteral("ajout_participants"), &feedback);
    setModalResult(mrOk);
}

bool TFormElevesFiltered::display(const recElevesFiltered &filter)
{
    // The filter has to be in the picker before fillData runs, as the picker holds the request its
    // rows are built for.
    picker.rRequestAndFiltered = filter;
    lblTitre->setText(filter.data.inscription.competition.lib + QStringLiteral(" - ") +
                      filter.data.inscription.epreuve.lib);
    fillData();
    return ShowModal() == mrOk;
}
