#include "fListBaseTools.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>

#include <stdexcept>

TFormListBaseTools::TFormListBaseTools(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("FormListBaseTools"));
}

void TFormListBaseTools::FormCreate()
{
    TFormBase::FormCreate();
    currentVstListe = getCurrentVstListeWhenMultipleOnScreen();
    if (!currentVstListe) {
        const QList<TVirtualStringTree *> trees = findChildren<TVirtualStringTree *>();
        if (trees.size() > 1)
            throw std::runtime_error(
                QStringLiteral("Héritage impossible car l'écran possède plusieurs VirtualStringTree !!!").toStdString());
        if (!trees.isEmpty())
            currentVstListe = trees.first();
    }
    if (currentVstListe) {
        if (!currentVstListe->OnAfterItemErase)
            currentVstListe->OnAfterItemErase = &TFormBase::vstListeAfterItemErase;
        // the list's own width changes too when its scroll bar comes and goes
        auto previous = currentVstListe->OnResize;
        currentVstListe->OnResize = [this, previous](TVirtualStringTree *tree) {
            if (previous)
                previous(tree);
            FormResize();
        };
    }
    FormResize();
}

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
        if (width > largest) {
            largest = width;
            widest = i;
        }
    }
    if (sum < listWidth)
        widths[widest] += listWidth - sum;
    return widths;
}

void TFormListBaseTools::FormResize()
{
    if (!AutoResizeVstListeColumns() || !currentVstListe)
        return;
    const TIntegerArray widths = columnWidthsFromRatios(AutoResizeVstListeColumnsRatios(),
                                                        currentVstListe->ColumnCount(), currentVstListe->ClientWidth());
    for (int i = 0; i < widths.size(); ++i)
        currentVstListe->SetColumnWidth(i, widths[i]);
}

void TFormListBaseTools::resizeEvent(QResizeEvent *event)
{
    TFormBase::resizeEvent(event);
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

void TFormListBaseTools::fontCellWithColorAndStyle(QPainter &canvas, const QColor &cColor, TFontStyles aStyle)
{
    QFont f = canvas.font();
    f.setBold(aStyle & fsBold);
    f.setItalic(aStyle & fsItalic);
    f.setUnderline(aStyle & fsUnderline);
    f.setStrikeOut(aStyle & fsStrikeOut);
    canvas.setFont(f);
    canvas.setPen(cColor);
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
    images.Draw(canvas, cellRect.left() + (cellRect.width() - nSize) / 2, cellRect.top() + (cellRect.height() - nSize) / 2,
                nImageIndex);
}

void DrawRigthIcon(const TImageList &images, int nSize, int nImageIndex, const QRect &cellRect, QPainter &canvas)
{
    images.Draw(canvas, cellRect.left() + cellRect.width() - nSize - 2, cellRect.top() + (cellRect.height() - nSize) / 2,
                nImageIndex);
}

void DrawCenterGenreIcon(const TImageList &images, const QString &sGenresLib, QPainter &canvas, const QRect &cellRect)
{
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
