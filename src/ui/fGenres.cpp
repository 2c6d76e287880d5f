/*
 * Lists the sexes, each with a painted icon, either to look at or to choose one. Both entries
 * build the same window and fill it; select also shows the choice button, and a click on it, or a
 * double click on a row, copies the focused row into selection and closes with OK. The caller gets
 * that copy, or EMPTY_INT_ID when nothing was chosen.
 */
#include "ui/fGenres.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "ui/uShellPictures.h"
#include "ui/uVirtualTreeSink.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormGenres::TFormGenres(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des genres"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Image"), 60, Qt::AlignCenter);
    vstListe->AddColumn(QStringLiteral("Genre"), 300);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rGenre>(node), column);
    };
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &cellRect) {
        if (column != 0)
            return;
        const rGenre *g = TVirtualStringTree::GetNodeData<rGenre>(node);
        // The short label "G" takes picture 10 of the 16-pixel list, any other label picture 9.
        DrawCenterIcon(ImageList_Icon_16x16(), 16, g->libelle_court == QLatin1String("G") ? 10 : 9, cellRect, painter);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) {
        // isVisibleTo reads the button's state relative to this form, so the test follows
        // setSelectMode: in the plain list a double click does nothing.
        if (btnSelectionner->isVisibleTo(this))
            btnSelectionnerClick();
    };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner le genre"), this);
    addButtonBar(layout, {btnFermer}, {btnSelectionner});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    selection.id = EMPTY_INT_ID;
    setSelectMode(false);
    resize(450, 400);
}

QString TFormGenres::cellText(const rGenre &genre, int column)
{
    // Only column 1 has text: a label Garçon with the short label G gives "Garçon (G)". Column 0
    // stays empty because OnAfterCellPaint draws its picture there.
    if (column == 1)
        return genre.libelle + QStringLiteral(" (") + genre.libelle_court + QStringLiteral(")");
    return {};
}

void TFormGenres::setSelectMode(bool b)
{
    bSelectMode = b;
    btnSelectionner->setVisible(b);
}

void TFormGenres::fill()
{
    vstListe->Clear();
    TVirtualTreeSink<rGenre> sink(*vstListe);
    auto genres = TBusinessClass::create<TGenres>();
    sink.beginUpdate();
    for (int i = 0; i < genres->list.count(); ++i)
        sink.addNode(genres->item(i)->data);
    sink.endUpdate();
}

void TFormGenres::btnSelectionnerClick()
{
    if (!haveFocusedNode(vstListe))
        return;
    const rGenre *g = TVirtualStringTree::GetNodeData<rGenre>(vstListe->FocusedNode());
    selection.id = g->id;
    selection.value = g->libelle;
    setModalResult(mrOk);
}

void TFormGenres::display()
{
    auto form = createForm<TFormGenres>();
    form->fill();
    form->ShowModal();
}

rIdValue TFormGenres::select()
{
    auto form = createForm<TFormGenres>();
    form->setSelectMode(true);
    form->fill();
    // Any result but OK gives a new value holding EMPTY_INT_ID, so a caller can tell a cancelled
    // choice by the id alone.
    if (form->ShowModal() != mrOk) {
        rIdValue none;
        none.id = EMPTY_INT_ID;
        return none;
    }
    return form->selection;
}
