/*
 * Supplies the pieces that result-entry windows assemble: the header row, the tree's menu and icon
 * painting, row access and filtering, and the hint label. The tree's nodes must hold
 * rInscriptionInput records, which is how painting, listing and filtering read them. No state is
 * kept here: the window holds the returned header and label and passes its tree or label back in.
 */
#include "ui/uListHeaderInputTools.h"

#include "ui/fListBaseTools.h"
#include "ui/uShellPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

rInscriptionInput *rowOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
}

} // namespace

TListHeaderInputHeader addListHeaderInputHeader(QWidget *owner, QVBoxLayout *layout, bool bTour)
{
    TListHeaderInputHeader h;
    auto *top = new QHBoxLayout;
    h.editFilter = new QLineEdit(owner);
    h.editFilter->setObjectName(QStringLiteral("editFilter"));
    h.editFilter->setToolTip(QStringLiteral("Filtrer les données"));
    h.editFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    h.btnCompetitions = new QPushButton(QStringLiteral("Sélectionner une compétition"), owner);
    h.btnCompetitions->setObjectName(QStringLiteral("btnCompetitions"));
    h.btnJournees = new QPushButton(QStringLiteral("Journée"), owner);
    h.btnJournees->setObjectName(QStringLiteral("btnJournees"));
    // The stretch factors weigh the widths 1:2:1, so the competition button gets about half the
    // row, or two fifths once the round button adds its share.
    top->addWidget(h.editFilter, 1);
    top->addWidget(h.btnCompetitions, 2);
    top->addWidget(h.btnJournees, 1);
    if (bTour) {
        h.btnCategories = new QPushButton(QStringLiteral("Tour"), owner);
        h.btnCategories->setObjectName(QStringLiteral("btnCategories"));
        top->addWidget(h.btnCategories, 1);
    }
    layout->addLayout(top);
    return h;
}

void installListHeaderInputBehaviour(QWidget *owner, TVirtualStringTree *tree, QMenu *popup, int nGenreColumn)
{
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QWidget::customContextMenuRequested, owner, [tree, popup](const QPoint &pos) {
        // The row under the pointer is focused and selected first, so the menu's commands apply to
        // it. A click on empty space leaves the selection alone and still opens the menu.
        if (PVirtualNode n = tree->GetNodeAt(pos)) {
            tree->SetFocusedNode(n);
            tree->SetSelected(n, true);
        }
        popup->popup(tree->viewport()->mapToGlobal(pos));
    });
    // Assigning replaces any handler set earlier on this event, so a window that needs more
    // painting after the cell has to keep the icon in its own handler.
    tree->OnAfterCellPaint = [nGenreColumn](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column,
                                            const QRect &rect) {
        if (column == nGenreColumn)
            if (const rInscriptionInput *r = rowOf(node))
                DrawCenterGenreIcon(ImageList_Icon_16x16(), r->eleve.genre.libelle_court, p, rect);
    };
    TFormListBaseTools::cancelEditOnLeave(owner, tree);
}

TRgListHeaderInput::TRows listHeaderInputRows(const TVirtualStringTree *tree)
{
    // The list holds pointers to the nodes' own records: a change through them changes the tree,
    // and they are valid only while those nodes exist.
    TRgListHeaderInput::TRows out;
    out.reserve(tree->TotalCount());
    for (PVirtualNode n = tree->GetFirst(); n; n = tree->GetNext(n))
        out.append(rowOf(n));
    return out;
}

void filterListHeaderInputRows(TVirtualStringTree *tree, const std::function<bool(const rInscriptionInput &)> &matches)
{
    tree->BeginUpdate();
    // Each record is dereferenced without a test, so every node reached here must carry one.
    for (PVirtualNode n = tree->GetFirst(); n; n = tree->GetNext(n))
        tree->SetVisible(n, matches(*rowOf(n)));
    tree->EndUpdate();
}

QLabel *addSaisieIndication(QWidget *owner, QBoxLayout *layout)
{
    auto *label = new QLabel(owner);
    label->setObjectName(QStringLiteral("lblIndication"));
    // Plain text keeps characters such as < in a hint from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    layout->addWidget(label);
    return label;
}

void setSaisieIndication(QLabel *label, const QString &sIndication)
{
    // A null label is accepted, so a window without the hint line can make the same call.
    if (!label)
        return;
    label->setText(sIndication);
    label->setToolTip(sIndication);
    label->setVisible(!sIndication.isEmpty());
}

void setSaisieIndication(QLabel *label, TRgListHeaderInput &saisie)
{
    // Both a competition and an event must be chosen. With competition 12 and event 0 the text is
    // empty, which hides the label, and marqueSaisie is not called.
    const rInscriptionIdentifiants &sel = saisie.selectHeaderIdentifiants;
    setSaisieIndication(label, sel.competition.id > 0 && sel.epreuve.id > 0
                                   ? indicationSaisieMarque(saisie.marqueSaisie())
                                   : QString());
}
