#pragma once
// The base of every window built around one list: finds the list, shades
// every other row, sizes the columns in percent of the list width, and
// offers cell painting and in-place edit navigation.

#include "model/uAssociations.h"
#include "platform/widgets/ImgList.h"
#include "ui/fBase.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>

class QPainter;

using TIntegerArray = QList<int>;

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

class TFormListBaseTools : public TFormBase {
    Q_OBJECT
public:
    explicit TFormListBaseTools(QWidget *parent = nullptr);

    // the list of the window, found at creation
    TVirtualStringTree *currentVstListe = nullptr;

    // ---- Virtual operations
    // The list to use when the window holds several.
    virtual TVirtualStringTree *getCurrentVstListeWhenMultipleOnScreen() { return nullptr; }
    virtual bool AutoResizeVstListeColumns() { return false; }
    // One percentage per column, in column order; 0 gives the width 0.
    virtual TIntegerArray AutoResizeVstListeColumnsRatios() { return {}; }

    // Raises when the window holds several lists and names none.
    void FormCreate() override;
    void FormResize();

    static void hideColumns(TVirtualStringTree *tree, int nColumn);
    static void showColumns(TVirtualStringTree *tree, int nColumn);
    static void fillCellWithColor(TVirtualStringTree *tree, PVirtualNode node, QPainter &canvas, const QColor &cColor,
                                  const QColor &cOddColor, const QRect &cellRect);
    // Green, orange or red by the freshness of an import (enumImportState).
    static void fillCellWithImportState(TVirtualStringTree *tree, PVirtualNode node, QPainter &canvas, int nState,
                                        const QRect &cellRect);
    static void fontCellWithColorAndStyle(QPainter &canvas, const QColor &cColor, TFontStyles aStyle);

    // Two lines in a cell, each in its colour, the second half a cell height
    // below the first; an empty line is not drawn.
    static void drawTwoLines(QPainter &canvas, const QRect &cellRect, const QString &sFirst, const QColor &cFirst,
                             const QString &sSecond, const QColor &cSecond);

    // Leaving the list (the focus going outside it) drops an edit in progress; a box shown over the list (a refused
    // text's message, a question) is no leaving: the edit is still there once it is closed.
    static void cancelEditOnLeave(QObject *owner, TVirtualStringTree *tree);
    void editNode(PVirtualNode node, int column);
    void editNextNode(PVirtualNode node, int column);
    void cancelEditNode();

    // Widths filling the list exactly: ratio x (width / 100) each, the rest
    // to the widest column (column 0 when none got a width). Empty when the
    // ratios do not match the column count.
    static TIntegerArray columnWidthsFromRatios(const TIntegerArray &ratios, int columnCount, int listWidth);
    // Each shown column raised to its minimum (its caption's width), what it gains
    // taken from the columns wider than their own minimum, in proportion to their spare.
    static TIntegerArray columnWidthsWithMinima(const TIntegerArray &widths, const TIntegerArray &minima);
    // The tree's columns from the ratios, none narrower than its caption.
    static void resizeColumnsFromRatios(TVirtualStringTree *tree, const TIntegerArray &ratios);

    // The filter of the reference lists: a row stays visible when the search
    // text, trimmed and without accents, is empty or found (any case) in one
    // of its fields without accents. One character alone does nothing
    // (false); otherwise the rows are shown or hidden in one update.
    static bool filterListe(TVirtualStringTree *tree, const QString &sText,
                            const std::function<QStringList(PVirtualNode)> &fieldsOf);

    // An association as the lists show it: its name and acronym on two lines.
    static QString getAssociationText(const rAssociation &rAssos);
    // Its sort text: acronym and name (80 characters at most), then sEleve.
    static QString getAssociationCompareText(const rAssociation &rAssos, const QString &sEleve);
    static QString extern_getAssociationText(const rAssociation &rAssos);
    static QString extern_getAssociationCompareText(const rAssociation &rAssos, const QString &sEleve);

    // The scope of a ranking print, asked in up to two questions (the round,
    // then the competition); false when the user cancels. The outputs are
    // -9999 for "all"; igPerimetreAction keeps the competition answer.
    static bool printClassementPerimetre(int rCompet, int rEpreuve, int rTour, int &nCompet, int &nEpreuve, int &nTour);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// Icons drawn in a cell: centred, or at its right edge and centred vertically.
void DrawCenterIcon(const TImageList &images, int nSize, int nImageIndex, const QRect &cellRect, QPainter &canvas);
void DrawRigthIcon(const TImageList &images, int nSize, int nImageIndex, const QRect &cellRect, QPainter &canvas);
// The genre icon of a genre short label, 16 pixels, from the program's
// 16x16 image list: 10 for "G", 9 for "F", 38 for "GF" or "FG"; none otherwise.
void DrawCenterGenreIcon(const TImageList &images, const QString &sGenresLib, QPainter &canvas, const QRect &cellRect);
