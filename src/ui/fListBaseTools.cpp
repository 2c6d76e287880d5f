/*
 * Gives list windows their shared behaviour: finding the list, sharing its width among the
 * columns, filtering, cell drawing and in-place editing. FormCreate must run before the sizing and
 * editing helpers are of use, as it sets currentVstListe, on which they act. From then on a resize
 * of the window or of the list leads to FormResize, which turns the ratios into widths, raises
 * them to the column minima and applies them. The drawing helpers work only on what they are
 * passed.
 */
#include "ui/fListBaseTools.h"

#include "core/uConstantes.h"
#include "core/uGetTextTools.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "rules/uKindImpressions.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uThemes.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

TFormListBaseTools::TFormListBaseTools(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("FormListBaseTools"));
}

void TFormListBaseTools::FormCreate()
{
    TFormBase::FormCreate();
    // A descendant with several lists must name the one to use here. Otherwise the form is
    // searched: one list is taken, none is accepted, and more than one throws because the choice
    // would be arbitrary.
    currentVstListe = getCurrentVstListeWhenMultipleOnScreen();
    if (!currentVstListe) {
        const QList<TVirtualStringTree *> trees = findChildren<TVirtualStringTree *>();
        if (trees.size() > 1)
            throw std::runtime_error(
                QStringLiteral("Héritage impossible car l'écran possède plusieurs VirtualStringTree !!!")
                    .toStdString());
        if (!trees.isEmpty())
            currentVstListe = trees.first();
    }
    if (currentVstListe) {
        // A handler already set by the descendant is kept.
        if (!currentVstListe->OnAfterItemErase)
            currentVstListe->OnAfterItemErase = &TFormBase::vstListeAfterItemErase;
        // the list's own width changes too when its scroll bar comes and goes
        auto previous = currentVstListe->OnResize;
        // The earlier handler is captured and called first, so a descendant's own resize code
        // still runs.
        currentVstListe->OnResize = [this, previous](TVirtualStringTree *tree) {
            if (previous)
                previous(tree);
            FormResize();
        };
    }
    FormResize();
}

// Ratios are percentages of the list width, and 0 marks a hidden column. For a width of 850 and
// ratios 50, 30, 20, the unit is 850 / 100 = 8, giving 400, 240 and 160. The 50 pixels lost to
// rounding go to the widest column, which ends at 450. An empty ratio list, or one that does not
// match the column count, gives an empty result and the caller then leaves the columns alone.
TIntegerArray TFormListBaseTools::columnWidthsFromRatios(const TIntegerArray &ratios, int columnCount, int listWidth)
{
    if (ratios.isEmpty() || ratios.size() != columnCount)
        return {};
    const int w = listWidth / 100;
    TIntegerArray widths;
    int sum = 0;
    int widest = 0;
    int largest = 0;
    for (int i = 0; i < ratios.size(); ++i) {
        if (ratios[i] == 0) {
            widths.append(0);
            continue;
        }
        const int width = ratios[i] * w;
        widths.append(width);
        sum += width;
        // The strict comparison makes the first of several equal columns the one that takes the
        // remainder.
        if (width > largest) {
            largest = width;
            widest = i;
        }
    }
    if (sum < listWidth)
        widths[widest] += listWidth - sum;
    return widths;
}

QString TFormListBaseTools::extern_getAssociationText(const rAssociation &rAssos)
{
    return getTextTools_Association(rAssos.sigle, rAssos.nom, rAssos.ville);
}

QString TFormListBaseTools::extern_getAssociationCompareText(const rAssociation &rAssos, const QString &sEleve)
{
    // The association comes first, cut to 80 characters, so sEleve only decides between entries
    // whose association part is the same.
    return (rAssos.sigle + rAssos.nom).left(80) + sEleve;
}

QString TFormListBaseTools::getAssociationText(const rAssociation &rAssos)
{
    return extern_getAssociationText(rAssos);
}

QString TFormListBaseTools::getAssociationCompareText(const rAssociation &rAssos, const QString &sEleve)
{
    return extern_getAssociationCompareText(rAssos, sEleve);
}

// Asks up to two questions, the round and then the competition, and returns false as soon as one
// is cancelled. An id left at EMPTY_INT_ID means no restriction on that level. A question is
// skipped when its id is not positive.
bool TFormListBaseTools::printClassementPerimetre(int rCompet, int rEpreuve, int rTour, int &nCompet, int &nEpreuve,
                                                  int &nTour)
{
    nCompet = EMPTY_INT_ID;
    nEpreuve = EMPTY_INT_ID;
    nTour = EMPTY_INT_ID;
    igPerimetreAction = pi_toutes;
    if (rTour > 0) {
        const QString tour = getChampionnatTour(rTour, convertCurrentChampionnatSportToEnum());
        igPerimetreAction =
            TFormCurrentOrAll::displayWith(QStringLiteral("UNIQUEMENT pour le tour \"") + tour + QStringLiteral("\""),
                                           QStringLiteral("Pour tous les tours"), true);
        if (igPerimetreAction == pi_aucune)
            return false;
        if (igPerimetreAction == pi_courante)
            nTour = rTour;
    }
    // The round's answer must not reach the switch below: with no competition the second question
    // is skipped, and a leftover pi_courante would set nCompet and nEpreuve.
    igPerimetreAction = pi_toutes;
    if (rCompet > 0) {
        // A text set for the championship kind replaces the standard box by one that shows it.
        const QString &sToutes = currentKindImpressions().perimetreToutesCompetitions;
        if (!sToutes.isEmpty())
            igPerimetreAction = TFormCurrentOrAll::displayWithPlusEx(QString(), QString(), sToutes, QString(), true);
        else
            igPerimetreAction = TFormCurrentOrAll::display();
        if (igPerimetreAction == pi_aucune)
            return false;
    }
    switch (igPerimetreAction) {
    case pi_courante:
        nCompet = rCompet;
        nEpreuve = rEpreuve;
        break;
    // Keeps the event but leaves the competition open, so the event is taken across competitions.
    case pi_plus:
        nEpreuve = rEpreuve;
        break;
    default:
        break;
    }
    return true;
}

bool TFormListBaseTools::filterListe(TVirtualStringTree *tree, const QString &sText,
                                     const std::function<QStringList(PVirtualNode)> &fieldsOf)
{
    const QString search = SupprimeAccents(DelphiTrim(sText));
    // A single character is too short to filter on: the list keeps its present state and false
    // tells the caller so. An empty search goes on and makes the rows visible again.
    if (!tree || search.size() == 1)
        return false;
    tree->BeginUpdate();
    for (PVirtualNode node = tree->GetFirst(); node; node = tree->GetNext(node)) {
        bool visible = search.isEmpty();
        if (!visible) {
            const QStringList fields = fieldsOf(node);
            // One matching field is enough to keep the row.
            visible = std::any_of(fields.begin(), fields.end(),
                                  [&](const QString &f) { return filterRecordsContainsText(f, search); });
        }
        tree->SetVisible(node, visible);
    }
    tree->EndUpdate();
    return true;
}

void TFormListBaseTools::FormResize()
{
    if (!AutoResizeVstListeColumns() || !currentVstListe)
        return;
    resizeColumnsFromRatios(currentVstListe, AutoResizeVstListeColumnsRatios());
}

// Raises columns that are too narrow to their minimum and takes the gain from the others in
// proportion to their spare. Widths 50, 300, 150 with minima 80, 100, 100 lack 30 and have 200 +
// 50 to spare; the last two give 24 and 6, so the result is 80, 276, 144 and the total stays 500.
// When the spare is less than the lack, the total grows beyond the original.
TIntegerArray TFormListBaseTools::columnWidthsWithMinima(const TIntegerArray &widths, const TIntegerArray &minima)
{
    TIntegerArray out = widths;
    int manque = 0;
    int reserve = 0;
    for (int i = 0; i < out.size() && i < minima.size(); ++i) {
        if (out[i] == 0)
            continue; // a hidden column stays hidden
        if (out[i] < minima[i]) {
            manque += minima[i] - out[i];
            out[i] = minima[i];
        } else {
            reserve += out[i] - minima[i];
        }
    }
    // Either no column is too narrow, or none has room to give; the raised widths then stand as
    // they are.
    if (manque == 0 || reserve == 0)
        return out;
    // what the narrow columns gained, taken back from the others' spare
    const int pris = std::min(manque, reserve);
    int reste = pris;
    int dernier = -1;
    for (int i = 0; i < out.size() && i < minima.size(); ++i) {
        const int spare = out[i] - minima[i];
        if (out[i] == 0 || spare <= 0)
            continue;
        // The 64-bit product avoids an overflow before the division. Rounding down, with pris at
        // most reserve, means a column never gives more than its spare.
        const int part = int(qint64(pris) * spare / reserve);
        out[i] -= part;
        reste -= part;
        dernier = i;
    }
    // Collects the pixels lost to rounding, from the last giving column backwards. Taking 10 from
    // three spares of 10 gives 3 each, and the remaining 1 comes from the last.
    for (int i = dernier; reste > 0 && i >= 0; --i) {
        const int spare = out[i] > 0 && i < minima.size() ? out[i] - minima[i] : 0;
        const int part = std::min(spare, reste);
        out[i] -= part;
        reste -= part;
    }
    return out;
}

void TFormListBaseTools::resizeColumnsFromRatios(TVirtualStringTree *tree, const TIntegerArray &ratios)
{
    if (!tree)
        return;
    TIntegerArray widths = columnWidthsFromRatios(ratios, tree->ColumnCount(), tree->ClientWidth());
    TIntegerArray minima;
    // An invisible column gets a minimum of 0, so its whole width counts as spare for the visible
    // ones. With no widths from the ratios both loops do nothing.
    for (int i = 0; i < widths.size(); ++i)
        minima.append(tree->ColumnVisible(i) ? tree->ColumnMinWidth(i) : 0);
    widths = columnWidthsWithMinima(widths, minima);
    for (int i = 0; i < widths.size(); ++i)
        tree->SetColumnWidth(i, widths[i]);
}

void TFormListBaseTools::resizeEvent(QResizeEvent *event)
{
    TFormBase::resizeEvent(event);
    // Qt can send a resize before FormCreate has run, when no list is known yet; FormCreate does
    // the first sizing itself.
    if (isCreated())
        FormResize();
}

void TFormListBaseTools::hideColumns(TVirtualStringTree *tree, int nColumn)
{
    if (tree)
        tree->SetColumnVisible(nColumn, false);
}

void TFormListBaseTools::showColumns(TVirtualStringTree *tree, int nColumn)
{
    if (tree)
        tree->SetColumnVisible(nColumn, true);
}

void TFormListBaseTools::fillCellWithColor(TVirtualStringTree *tree, PVirtualNode node, QPainter &canvas,
                                           const QColor &cColor, const QColor &cOddColor, const QRect &cellRect)
{
    canvas.fillRect(cellRect, isVstListOddLine(tree, node) ? cOddColor : cColor);
}

void TFormListBaseTools::fillCellWithImportState(TVirtualStringTree *tree, PVirtualNode node, QPainter &canvas,
                                                 int nState, const QRect &cellRect)
{
    switch (nState) {
    case eis_Recent:
        fillCellWithColor(tree, node, canvas, greenColor(), greenOddColor(), cellRect);
        break;
    case eis_Normal:
        fillCellWithColor(tree, node, canvas, orangeColor(), orangeOddColor(), cellRect);
        break;
    case eis_TooLate:
        fillCellWithColor(tree, node, canvas, redColor(), redOddColor(), cellRect);
        break;
    // Other states paint nothing and leave the background as it is.
    default:
        break;
    }
}

void TFormListBaseTools::fontCellWithColorAndStyle(QPainter &canvas, const QColor &cColor, TFontStyles aStyle)
{
    QFont f = canvas.font();
    // Each style is set on or off explicitly, so one left on the painter by an earlier cell does
    // not carry over.
    f.setBold(aStyle & fsBold);
    f.setItalic(aStyle & fsItalic);
    f.setUnderline(aStyle & fsUnderline);
    f.setStrikeOut(aStyle & fsStrikeOut);
    canvas.setFont(f);
    canvas.setPen(cColor);
}

void TFormListBaseTools::drawTwoLines(QPainter &canvas, const QRect &cellRect, const QString &sFirst,
                                      const QColor &cFirst, const QString &sSecond, const QColor &cSecond)
{
    // The lower half takes the odd pixel: a height of 41 splits into 20 and 21. An empty text
    // leaves its half blank, and the other line does not move.
    const int half = cellRect.height() / 2;
    const QRect top(cellRect.left(), cellRect.top(), cellRect.width(), half);
    const QRect bottom(cellRect.left(), cellRect.top() + half, cellRect.width(), cellRect.height() - half);
    const auto draw = [&](const QRect &r, const QString &text, const QColor &c) {
        if (text.isEmpty())
            return;
        canvas.setPen(c);
        canvas.drawText(r, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                        canvas.fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
    };
    draw(top, sFirst, cFirst);
    draw(bottom, sSecond, cSecond);
}

void TFormListBaseTools::editNode(PVirtualNode node, int column)
{
    editFirstListNode(currentVstListe, node, column);
}

void TFormListBaseTools::editNextNode(PVirtualNode node, int column)
{
    editNextListeNode(currentVstListe, node, column);
}

void TFormListBaseTools::cancelEditNode()
{
    cancelEditListNode(currentVstListe);
}

void DrawCenterIcon(const TImageList &images, int nSize, int nImageIndex, const QRect &cellRect, QPainter &canvas)
{
    // Half the free space goes on each side: a 16 pixel icon in a cell 40 wide starts 12 pixels
    // from the left.
    images.Draw(canvas, cellRect.left() + (cellRect.width() - nSize) / 2,
                cellRect.top() + (cellRect.height() - nSize) / 2, nImageIndex);
}

void DrawRigthIcon(const TImageList &images, int nSize, int nImageIndex, const QRect &cellRect, QPainter &canvas)
{
    // Leaves a margin of 2 pixels at the right edge.
    images.Draw(canvas, cellRect.left() + cellRect.width() - nSize - 2,
                cellRect.top() + (cellRect.height() - nSize) / 2, nImageIndex);
}

void DrawCenterGenreIcon(const TImageList &images, const QString &sGenresLib, QPainter &canvas, const QRect &cellRect)
{
    // Stays at -1 for a text not listed below, and then nothing is drawn. Both orders of the two
    // letters give the same icon.
    int index = -1;
    if (sGenresLib == QLatin1String("G"))
        index = 10;
    else if (sGenresLib == QLatin1String("F"))
        index = 9;
    else if (sGenresLib == QLatin1String("GF") || sGenresLib == QLatin1String("FG"))
        index = 38;
    if (index >= 0)
        DrawCenterIcon(images, 16, index, cellRect, canvas);
}

// Cancels a pending edit when the focus goes to a widget outside the tree. The editor counts as
// inside when it is a child of the tree. The connection ends with owner, and the tree is held as a
// plain pointer, so it must live as long as owner does.
void TFormListBaseTools::cancelEditOnLeave(QObject *owner, TVirtualStringTree *tree)
{
    QObject::connect(qApp, &QApplication::focusChanged, owner, [tree](QWidget *, QWidget *now) {
        // A modal box opened over the list, such as a message shown while a value is being stored,
        // takes the focus without the user leaving the edit. Only the tree's own window, or one
        // that contains it, counts as the place where leaving is judged.
        const QWidget *boite = QApplication::activeModalWidget();
        if (boite && boite != tree->window() && !boite->isAncestorOf(tree))
            return;
        // no widget with the focus is no leaving either: the focus passes through none as a box closes (sooner or
        // later on a busy machine) or while another program is in front
        if (tree->IsEditing() && now && !tree->isAncestorOf(now))
            tree->CancelEditNode();
    });
}
