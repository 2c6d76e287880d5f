#pragma once
// What the result-entry windows of every sport share: their header (filter,
// competition, day and round buttons), the list's common behaviour (the sex
// icon, the state menu on a right click, an edit dropped when the list loses
// the focus) and the rows in tree order.

#include "model/uInscriptionInput.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/rgListHeaderInput.h"

#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct TListHeaderInputHeader {
    QLineEdit *editFilter = nullptr;
    QPushButton *btnCompetitions = nullptr;
    QPushButton *btnJournees = nullptr;
    QPushButton *btnCategories = nullptr;
};

// Without bTour, no round button (btnCategories stays null).
TListHeaderInputHeader addListHeaderInputHeader(QWidget *owner, QVBoxLayout *layout, bool bTour = true);
void installListHeaderInputBehaviour(QWidget *owner, TVirtualStringTree *tree, QMenu *popup, int nGenreColumn);
TRgListHeaderInput::TRows listHeaderInputRows(const TVirtualStringTree *tree);
// Shows the rows that match, hides the others, in one update.
void filterListHeaderInputRows(TVirtualStringTree *tree, const std::function<bool(const rInscriptionInput &)> &matches);

// The line under the grid that says how its marks are typed (the shared
// reading's hint, indicationSaisieMarque), named lblIndication; hidden while empty.
QLabel *addSaisieIndication(QWidget *owner, QBoxLayout *layout);
void setSaisieIndication(QLabel *label, const QString &sIndication);
// The hint of the grid's selected event; none before an event is chosen.
void setSaisieIndication(QLabel *label, TRgListHeaderInput &saisie);

// The list's editing and painting events sent to the window's handlers of those names.
template <class TWindow> void connectListHeaderInputEvents(TWindow *w, TVirtualStringTree *tree)
{
    tree->OnCreateEditor = [w](TVirtualStringTree *, PVirtualNode node, int column) {
        return w->vstListeCreateEditor(node, column);
    };
    tree->OnEdited = [w](TVirtualStringTree *, PVirtualNode node, int column) { w->vstListeEdited(node, column); };
    tree->OnNodeDblClick = [w](TVirtualStringTree *, PVirtualNode node, int column) {
        w->vstListeNodeDblClick(node, column);
    };
    tree->OnBeforeCellPaint = [w](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column, const QRect &rect) {
        w->paintCell(p, node, column, rect);
    };
    tree->OnPaintText = [w](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column) {
        w->paintText(p, node, column);
    };
}
