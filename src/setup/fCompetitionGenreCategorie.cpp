/*
 * Shows the genre and category pairs of one competition and event in a two-column modal list.
 * display creates the form, has fill run the query and build one node per pair, and opens the
 * window only if that succeeded.
 */
#include "setup/fCompetitionGenreCategorie.h"

#include "core/aCompetitions.h"
#include "core/uDialogService.h"
#include "ui/uShellPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormCompetitionGenreCategorie::TFormCompetitionGenreCategorie(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des genres/catégories de la compétition"));
    auto *layout = new QVBoxLayout(this);
    lblCaption = new QLabel(this);
    layout->addWidget(lblCaption);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Genre"), 60);
    vstListe->AddColumn(QStringLiteral("Catégorie"), 300);
    // The genre column returns no text because its icon is painted by the handler below.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return column == 1 ? TVirtualStringTree::GetNodeData<rGenreCategorieLigne>(node)->categorie : QString();
    };
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                    const QRect &rect) {
        if (column != 0)
            return;
        // Only "G" gets icon 10; any other genre value, an empty one included, gets icon 9.
        const bool garcon = TVirtualStringTree::GetNodeData<rGenreCategorieLigne>(node)->genre == QStringLiteral("G");
        DrawCenterIcon(ImageList_Icon_16x16(), 16, garcon ? 10 : 9, rect, painter);
    };
    layout->addWidget(vstListe, 1);
    addCloseButton(layout, mrCancel);
    resize(450, 400);
}

// The query runs before the tree is touched, so a failure leaves the previous rows in place. The
// event comes first here but second in the query call; both are plain int, so the compiler won't
// notice a swap.
bool TFormCompetitionGenreCategorie::fill(int nEpreuveId, int nCompetitionId)
{
    QVector<QPair<QString, QString>> pairs;
    try {
        pairs = getGenresCategoriesCompetition(nCompetitionId, nEpreuveId);
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const auto &p : pairs)
        vstListe->AddChild(nullptr, rGenreCategorieLigne{p.first, p.second});
    vstListe->EndUpdate();
    return true;
}

void TFormCompetitionGenreCategorie::display(const QString &sCaption, const QString &, int nEpreuveId,
                                             int nCompetitionId, int)
{
    auto form = createForm<TFormCompetitionGenreCategorie>();
    form->lblCaption->setText(sCaption);
    if (form->fill(nEpreuveId, nCompetitionId))
        form->ShowModal();
}
