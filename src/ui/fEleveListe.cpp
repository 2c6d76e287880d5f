/*
 * Shows students in a virtual grid used for browsing, picking and importing. The static entry
 * points create the form, set its scope, mode and title, call FillData and then run it modally;
 * the scope must come first because the query reads it. FillData loads the rows, reads their
 * categories together, sorts by association and applies the filter, which hides rows without
 * removing them. Picks go straight into the caller's list through selectedNumecs, and the painting
 * code reads that same list. Editing, adding and importing end in a new FillData, whereas creating
 * a licence patches the row in place.
 */
#include "ui/fEleveListe.h"

#include "core/aEleves.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uElevesImport.h"
#include "model/uStructures.h"
#include "platform/TextOrder.h"
#include "ui/fDisplayMemo.h"
#include "ui/fEleve.h"
#include "ui/fEleveInput.h"
#include "ui/uShellPictures.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These numbers must follow the order in which the constructor adds the headers and the order of
// the widths in AutoResizeVstListeColumnsRatios. Moving a column means changing all three.
enum eColonne {
    col_Eleve = 0,
    col_Genre = 1,
    col_DateNaissance = 2,
    col_Categorie = 3,
    col_Etablissement = 4,
    col_Association = 5,
    col_Licence = 6,
    col_Selection = 7
};

// Number of rows applyFilter handles between two rounds of message processing: with 25000 rows,
// messages are processed after rows 10000 and 20000.
constexpr int kFilterProcessMessages = 10000;
const QString kTitre = QStringLiteral("Eleves");

// Display, search and sorting share this text, so a search may run across the space from the
// surname into the first name.
QString nomPrenom(const rEleve &e)
{
    return e.nom + QLatin1Char(' ') + e.prenom;
}

} // namespace

TFormEleveListe::TFormEleveListe(QWidget *parent) : TFormBaseDatamatrix(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Elèves"));
    // All three scopes start at the marker, so an entry point sets only the one it narrows by.
    sStructureNumec = EMPTY_VALUE;
    sAssociationNumec = EMPTY_VALUE;
    sEtablissementNumec = EMPTY_VALUE;

    auto *layout = new QVBoxLayout(this);
    LblNumec = new QLabel(this);
    // The title contains names read from the database; without this Qt would guess the format and
    // could render some of them as rich text.
    LblNumec->setTextFormat(Qt::PlainText);
    QFont header = LblNumec->font();
    header.setBold(true);
    header.setPointSizeF(header.pointSizeF() * 1.3);
    LblNumec->setFont(header);
    layout->addWidget(LblNumec);
    auto *filterRow = new QHBoxLayout;
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données avec critères complexes"));
    EditFilter->setClearButtonEnabled(true);
    chbxLicencies = new QCheckBox(QStringLiteral("Uniquement les licenciés"), this);
    filterRow->addWidget(EditFilter, 1);
    filterRow->addWidget(chbxLicencies);
    layout->addLayout(filterRow);

    vstListe = new TVirtualStringTree(this);
    for (const char *h :
         {"Elève", "Genre", "Date naissance", "Catégorie", "Etablissement", "Association", "Licence", "Sélection"})
        vstListe->AddColumn(QString::fromUtf8(h), 100);
    vstListe->SetDefaultNodeHeight(44);
    vstListe->SetHeaderClickSorts(true);
    // This font object also measures the minimum width of the licence column below, so its size
    // must be settled before that call.
    QFont listFont = vstListe->font();
    listFont.setPointSize(12);
    vstListe->setFont(listFont);
    // a licence number of the platform has up to 17 digits, and a local one its star: never cut
    vstListe->SetColumnMinWidth(col_Licence,
                                QFontMetrics(listFont).horizontalAdvance(QStringLiteral("00000000000000000 *")) +
                                    3 * TVirtualStringTree::TextMargin);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rEleve>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rEleve>(a), *TVirtualStringTree::GetNodeData<rEleve>(b),
                       column);
    };
    // The order of the tests sets the priority: a picked row is green in every column, and the
    // orange of a missing licence shows only on rows that are not picked. The list pointer is
    // tested first because some entry points set no list.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &cellRect) {
        const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(node);
        if (selectedNumecs && selectedNumecs->contains(e->numec_eleve))
            fillCellWithColor(tree, node, painter, greenColor(), greenOddColor(), cellRect);
        else if (column == col_Licence && e->licence.id < 1)
            fillCellWithColor(tree, node, painter, orangeColor(), orangeOddColor(), cellRect);
    };
    // The text colour looks at the licence number, while the background above looks at the licence
    // id.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(node);
        if (column == col_Eleve && e->flag_edit == 1)
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        else if (column == col_Licence && e->licence.numero.isEmpty())
            fontCellWithColorAndStyle(painter, orangeDarkColor(), fsBold);
    };
    // Three columns are drawn here as two lines of different colours. The other columns leave
    // through the default case before defaultDraw is cleared, so the tree draws their text itself.
    vstListe->OnDrawText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column, const QString &,
                              const QRect &cellRect, bool &defaultDraw) {
        auto *e = TVirtualStringTree::GetNodeData<rEleve>(node);
        switch (column) {
        case col_Categorie: {
            QString sport, defaut;
            // An exception must not escape from painting into Qt's event loop, so unreadable
            // categories cost one cell and not the whole list. If the sport label was read before
            // the failure, it is still drawn above the question mark.
            try {
                if (haveEleveCategories(e->numec_eleve, e->categories, true))
                    sport = getEleveCategorieLibelle(e->numec_eleve, e->categories, true);
                if (haveEleveCategories(e->numec_eleve, e->categories, false))
                    defaut = getEleveCategorieLibelle(e->numec_eleve, e->categories, false);
            } catch (const EEleveCategories &) {
                defaut = QStringLiteral("?"); // the cell shows that his categories are unreadable
            }
            drawTwoLines(painter, cellRect, sport, blackColor(), defaut, ligthGrayColor());
            break;
        }
        case col_Etablissement:
            drawTwoLines(painter, cellRect, e->etablissement.nom, blackColor(), e->etablissement.ville,
                         ligthGrayColor());
            break;
        case col_Association:
            drawTwoLines(painter, cellRect, e->association.nom, blackColor(), e->association.sigle, ligthGrayColor());
            break;
        default:
            return;
        }
        defaultDraw = false;
    };
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &cellRect) {
        // The two columns use different image lists, so index 10 is not the same picture in both.
        // For the genre, any short label other than "G" gets icon 9.
        const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(node);
        if (column == col_Genre)
            DrawCenterIcon(ImageList_Icon_16x16(), 16, e->genre.libelle_court == QLatin1String("G") ? 10 : 9, cellRect,
                           painter);
        else if (column == col_Selection)
            DrawCenterIcon(ImageList_Icon_32x32(), 32,
                           selectedNumecs && selectedNumecs->contains(e->numec_eleve) ? 10 : 11, cellRect, painter);
    };
    // A click picks a student only in the last column and only when the validation button is
    // offered. Double-clicks have their own rules in vstListeNodeDblClick.
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == col_Selection && node && btnSelectionner->isVisibleTo(this))
            toggleSelection(node);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { vstListeNodeDblClick(node); };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuVoirFiche = PopupMenu->addAction(QStringLiteral("Voir la fiche..."));
    MnuEditerFiche = PopupMenu->addAction(QStringLiteral("Editer la fiche..."));
    PopupMenu->addSeparator();
    MnuLicence = PopupMenu->addAction(QStringLiteral("Enregistrer une licence pour l'élève..."));
    PopupMenu->addSeparator();
    MnuCopierNumec = PopupMenu->addAction(QStringLiteral("Copier le NUMEC dans le presse-papier"));
    MnuCopierLicence = PopupMenu->addAction(QStringLiteral("Copier le NUMERO DE LICENCE dans le presse-papier"));
    PopupMenu->addSeparator();
    MnuCompter = PopupMenu->addAction(QStringLiteral("Compter le nombre d'élèves"));
    connect(MnuVoirFiche, &QAction::triggered, this, [this] { MnuVoirFicheClick(); });
    connect(MnuEditerFiche, &QAction::triggered, this, [this] { MnuEditerFicheClick(); });
    connect(MnuLicence, &QAction::triggered, this, [this] { MnuLicenceClick(); });
    connect(MnuCopierNumec, &QAction::triggered, this, [this] { MnuCopierNumecClick(); });
    connect(MnuCopierLicence, &QAction::triggered, this, [this] { MnuCopierLicenceClick(); });
    connect(MnuCompter, &QAction::triggered, this, [this] { MnuCompterClick(); });
    // Qt gives the position of a scroll area's context menu in viewport coordinates, so it is the
    // viewport that maps it to the screen; mapping from the tree itself could shift the menu.
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    btnAdd = new QPushButton(QStringLiteral("Nouvelle fiche élève..."), this);
    btnSelectionner = new QPushButton(QStringLiteral("Valider la sélection des élèves"), this);
    btnImportEleve = new QPushButton(QStringLiteral("Importer des élèves..."), this);
    // the columns are told before a file is chosen
    btnImportEleve->setToolTip(QStringLiteral("Un fichier « ; » dont la première ligne nomme les colonnes :\n") +
                               TElevesImport::enteteAttendue() + QStringLiteral("\n") + TElevesImport::aideColonnes());
    addButtonBar(layout, {Button1, btnAdd, btnImportEleve}, {btnSelectionner});
    // Hidden by default: entry points that work on a known structure show it again, and AddClic
    // obeys the same state.
    btnAdd->setVisible(false);
    // Closing this way gives mrOk, so displayListe keeps the picks already made; any other result
    // empties the caller's list.
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(btnImportEleve, &QPushButton::clicked, this, [this] { btnImportEleveClick(); });

    TimerSearch = new QTimer(this);
    // Each change restarts the single-shot timer, so letters typed 200 ms apart cause one
    // filtering, 500 ms after the last of them.
    TimerSearch->setInterval(500);
    TimerSearch->setSingleShot(true);
    connect(TimerSearch, &QTimer::timeout, this, [this] { TimerSearchTimer(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
    connect(chbxLicencies, &QCheckBox::clicked, this, [this] { EditFilterChange(); });
}

// ---------------------------------------------------------------- cells

QString TFormEleveListe::cellText(const rEleve &e, int column)
{
    switch (column) {
    case col_Eleve:
        // The star marks a student without a platform key. The line break separates the two lines
        // of the cell, which is why FillData makes each row multi-line.
        return nomPrenom(e) + QStringLiteral("\r\n") + e.numec_eleve +
               (e.tessor_eleve_numec.isEmpty() ? QStringLiteral(" *") : QString());
    case col_DateNaissance:
        return dateDisplay(e.date_naissance) + QStringLiteral("\r\n") + QString::number(ageFromDate(e.date_naissance)) +
               QStringLiteral(" ans");
    case col_Categorie: {
        // The labels are asked from a copy, so producing the text of a cell leaves the student's
        // record unchanged.
        rEleveCategories categories = e.categories;
        try {
            return getEleveCategorieLibelle(e.numec_eleve, categories, true) + QStringLiteral("\r\n") +
                   getEleveCategorieLibelle(e.numec_eleve, categories, false);
        } catch (const EEleveCategories &ex) {
            return ex.message();
        }
    }
    case col_Etablissement:
        return e.etablissement.nom + QStringLiteral("\r\n") + e.etablissement.ville;
    case col_Association:
        return getAssociationText(e.association);
    case col_Licence:
        // An id below 1 means no licence. Otherwise a star follows the number when
        // tessor_licence_id is 0, as it is for licences created by MnuLicenceClick.
        if (e.licence.id < 1)
            return QStringLiteral("Aucune\r\nlicence");
        return e.licence.numero + (e.licence.tessor_licence_id == 0 ? QStringLiteral(" *") : QString());
    // The genre and selection columns have no text: OnAfterCellPaint draws them as icons.
    default:
        return {};
    }
}

int TFormEleveListe::compare(const rEleve &a, const rEleve &b, int column)
{
    switch (column) {
    case col_Eleve:
        return compareTextOrder(nomPrenom(a), nomPrenom(b));
    case col_Genre:
        return CompareInt(a.genre.id, b.genre.id);
    case col_DateNaissance:
    // Categories are ordered by birth date and not by label, so this column sorts students by age.
    case col_Categorie:
        return CompareDate(a.date_naissance, b.date_naissance);
    case col_Etablissement:
        return compareTextOrder(a.etablissement.nom, b.etablissement.nom);
    case col_Association:
        // The student's name goes into the comparison text along with the association. FillData
        // sorts on this column after each load.
        return compareTextOrder(getAssociationCompareText(a.association, nomPrenom(a)),
                                getAssociationCompareText(b.association, nomPrenom(b)));
    case col_Licence:
        // Numbers are compared as text, character by character, so "10" comes before "9".
        return QString::compare(a.licence.numero, b.licence.numero);
    default:
        return 0;
    }
}

// One share per column in the order of eColonne, adding up to 100 in both cases. The 5 given to
// the selection column is taken from the student column, which goes from 25 to 20.
TIntegerArray TFormEleveListe::AutoResizeVstListeColumnsRatios()
{
    if (selectionColumnShown())
        return {20, 5, 10, 10, 20, 20, 10, 5};
    return {25, 5, 10, 10, 20, 20, 10, 0};
}

bool TFormEleveListe::selectionColumnShown() const
{
    // isHidden is used because isVisible stays false for every child until the form itself is on
    // screen. The column is tested as well, since selectSearchListe can hide it while the button
    // remains.
    return !btnSelectionner->isHidden() && vstListe->ColumnVisible(col_Selection);
}

// ---------------------------------------------------------------- filling and filtering

void TFormEleveListe::FormShow()
{
    TFormBaseDatamatrix::FormShow();
    // Without the validation button there is nothing to pick, so the column goes too. The resize
    // comes after it, so that the widths are shared among the columns that remain.
    if (btnSelectionner->isHidden())
        hideColumns(vstListe, col_Selection);
    FormResize();
}

void TFormEleveListe::FillData()
{
    TWaitBoxOpen wait(kTitre, QStringLiteral("Chargement de la liste des élèves..."));
    // Clearing destroys the nodes, and with them every rEleve pointer taken from the tree earlier.
    // Picks survive a reload because they are kept as numecs in the caller's list.
    vstListe->BeginUpdate();
    vstListe->Clear();
    vstListe->EndUpdate();
    TVirtualTreeSink<rEleve> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    // The rows go into the tree through the sink, whose callback marks each one as multi-line. The
    // search text of selectSearchListe is passed here and is checked again on each row by
    // nodePasses.
    TEleves::createWithParam(EMPTY_VALUE, sStructureNumec, sAssociationNumec, sEtablissementNumec, sGlobalFilterEleve,
                             false, &sink);
    // every student's categories in one read, before the cells ask for them
    QVector<rEleve *> eleves;
    // The pointers lead into the nodes' own data, so they hold only as long as the tree is not
    // cleared. They are used at once and then dropped.
    eleves.reserve(vstListe->TotalCount());
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        eleves << TVirtualStringTree::GetNodeData<rEleve>(n);
    // A failure is reported but does not stop the load: the students are still listed, sorted and
    // filtered.
    try {
        loadElevesCategories(eleves);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("loadElevesCategories"), e);
    }
    // Each reload returns to this order, whatever column the user had sorted on.
    vstListe->SortTree(col_Association, sdAscending);
    // The new nodes know nothing of the current filter, so it must be applied again after every
    // load.
    applyFilter();
}

QStringList TFormEleveListe::filterTerms(const QString &sFilter)
{
    QStringList terms;
    // Accents are removed before the split, so "nord + lycée" gives the words "nord" and "lycee",
    // with blanks left for termPasses to trim.
    Split(QLatin1Char('+'), SupprimeAccents(sFilter), terms);
    return terms;
}

QStringList TFormEleveListe::searchTexts(const rEleve &e)
{
    // The fields stay separate, so a search cannot match the end of one joined to the start of the
    // next.
    return {e.numec_eleve,
            SupprimeAccents(nomPrenom(e)),
            SupprimeAccents(e.etablissement.nom),
            SupprimeAccents(e.etablissement.ville),
            e.licence.numero,
            e.association.sigle,
            SupprimeAccents(e.association.nom)};
}

bool TFormEleveListe::searchTextPasses(const rEleve &e, const QString &sSearch)
{
    // An empty search lets every student pass. Otherwise one field containing the text is enough,
    // whatever the case: "lycée" becomes "lycee" and is found in "Lycee Nord".
    const QString search = SupprimeAccents(DelphiTrim(sSearch));
    if (search.isEmpty())
        return true;
    const QStringList texts = searchTexts(e);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString &t) { return t.contains(search, Qt::CaseInsensitive); });
}

bool TFormEleveListe::termPasses(const rEleve &e, const QString &sTerm)
{
    // blanks around a "+" belong to no word
    const QString term = DelphiTrim(sTerm);
    const QString upper = term.toUpper();
    if (isMasculin(upper)) {
        if (e.genre.libelle_court != QLatin1String("G"))
            return false;
    } else if (isFeminin(upper)) {
        if (e.genre.libelle_court != QLatin1String("F"))
            return false;
    }
    return searchTextPasses(e, term);
}

bool TFormEleveListe::nodePasses(const rEleve &e, const QStringList &terms, bool bLicenciesOnly,
                                 const QString &sGlobalFilter)
{
    // All conditions must hold together. With the words "nord" and "lycee", a student stays only
    // if both are found, though each may be in a different field; an empty list of words rejects
    // nobody.
    if (bLicenciesOnly && e.licence.id <= 0)
        return false;
    for (const QString &term : terms)
        if (!termPasses(e, term))
            return false;
    // The global filter is searched as one text: a "+" in it does not separate words as it does in
    // the filter field.
    return sGlobalFilter.isEmpty() || searchTextPasses(e, sGlobalFilter);
}

void TFormEleveListe::EditFilterChange()
{
    // A single character starts no filtering and the rows keep their state. An emptied field has
    // size 0, so it passes this test and the text filter is lifted.
    if (DelphiTrim(EditFilter->text()).size() == 1)
        return;
    TimerSearch->start();
}

void TFormEleveListe::TimerSearchTimer()
{
    TimerSearch->stop();
    TWaitBoxOpen wait(kTitre, QStringLiteral("Filtrage des élèves..."));
    applyFilter();
}

void TFormEleveListe::applyFilter()
{
    // The words are prepared once, outside the loop, because every row is tested against the same
    // list.
    const QStringList terms = filterTerms(EditFilter->text());
    const bool licencies = chbxLicencies->isChecked();
    vstListe->BeginUpdate();
    int n = 0;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        // Rows are hidden and not deleted, so loosening the filter brings them back without a new
        // query. MnuCompterClick relies on this visibility for its count.
        vstListe->SetVisible(
            node, nodePasses(*TVirtualStringTree::GetNodeData<rEleve>(node), terms, licencies, sGlobalFilterEleve));
        if (++n % kFilterProcessMessages == 0)
            waitBox().processMessages();
    }
    vstListe->EndUpdate();
}

// ---------------------------------------------------------------- selection

rEleve *TFormEleveListe::focusedEleve() const
{
    // Callers must test the result for null. The pointer belongs to the tree and must not be used
    // after FillData, which clears the nodes.
    return TVirtualStringTree::GetNodeData<rEleve>(vstListe->FocusedNode());
}

void TFormEleveListe::toggleSelection(PVirtualNode node)
{
    const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(node);
    // Entry points used for browsing set no list, and a toggle then does nothing.
    if (!e || !selectedNumecs)
        return;
    // removeAll also drops repeated entries the caller may have put in the list. New picks go to
    // the end, so the list keeps the order of the clicks.
    if (selectedNumecs->contains(e->numec_eleve))
        selectedNumecs->removeAll(e->numec_eleve);
    else
        selectedNumecs->append(e->numec_eleve);
    vstListe->Invalidate();
}

void TFormEleveListe::vstListeNodeDblClick(PVirtualNode node)
{
    // A double-click has three meanings: it opens the sheet when browsing, validates at once when
    // a single participant is wanted, and otherwise toggles the pick.
    if (btnSelectionner->isHidden())
        MnuVoirFicheClick();
    else if (eMode == mdl_ParticipantAlone)
        btnSelectionnerClick();
    else if (node)
        toggleSelection(node);
}

void TFormEleveListe::btnSelectionnerClick()
{
    // In this mode the focused row is the choice, so it is added here, unless already present. In
    // the other modes the list was filled by toggleSelection and validating only closes the form.
    if (eMode == mdl_ParticipantAlone) {
        const rEleve *e = focusedEleve();
        if (!e) {
            MessageDlg(QStringLiteral("Aucun élève n'est sélectionné !"), mtWarning, {mbOK});
            return;
        }
        if (selectedNumecs && !selectedNumecs->contains(e->numec_eleve))
            selectedNumecs->append(e->numec_eleve);
    }
    setModalResult(mrOk);
}

void TFormEleveListe::AddClic()
{
    // Ignored while the user is in the filter field, and where the button for a new student is not
    // offered.
    if (!EditFilter->hasFocus() && !btnAdd->isHidden())
        btnAddClick();
}

// ---------------------------------------------------------------- row commands

void TFormEleveListe::MnuVoirFicheClick()
{
    const rEleve *e = focusedEleve();
    // The list is reloaded only when the sheet returns true. The reload destroys the node behind
    // e, which is not used afterwards.
    if (e && TFormEleve::displayFormEleve(sStructureNumec, e->numec_eleve, true))
        FillData();
}

void TFormEleveListe::MnuEditerFicheClick()
{
    const rEleve *e = focusedEleve();
    if (e && TFormEleveInput::displayInput(sStructureNumec, e->numec_eleve))
        FillData();
}

void TFormEleveListe::MnuLicenceClick()
{
    rEleve *e = focusedEleve();
    if (!e)
        return;
    if (e->licence.id != 0) {
        MessageDlg(QStringLiteral("L'élève ") + nomPrenom(*e) + QStringLiteral(" possède déjà une licence !"),
                   mtWarning, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Confirme-vous la création d'une licence temporaire pour l'élève ") + nomPrenom(*e) +
                       QStringLiteral(" ?"),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The licence comes first because the student's row needs its id. If either write fails, the
    // method leaves before the row on screen is changed.
    const int id = insertOrUpdateLicence(EMPTY_INT_ID, EMPTY_INT_ID, e->numec_eleve);
    if (!isCorrectIdInt(id))
        return;
    if (!updateEleveLicence(e->numec_eleve, id))
        return;
    // The record in memory is given the new licence, so the cell is right without a reload and the
    // list keeps its place. The student's numec serves as the number, and the 0 makes cellText add
    // the star.
    e->licence.id = id;
    e->licence.numero = e->numec_eleve;
    e->licence.tessor_licence_id = 0;
    vstListe->InvalidateNode(vstListe->FocusedNode());
}

void TFormEleveListe::MnuCopierNumecClick()
{
    if (const rEleve *e = focusedEleve())
        copyToClipboard(e->numec_eleve);
}

void TFormEleveListe::MnuCopierLicenceClick()
{
    if (const rEleve *e = focusedEleve())
        copyToClipboard(e->licence.numero);
}

void TFormEleveListe::MnuCompterClick()
{
    // Only rows that pass the filter are counted: 300 students loaded and 40 shown gives 40.
    MessageDlg(QStringLiteral("Il y a ") + QString::number(vstListe->VisibleCount()) +
                   QStringLiteral(" élèves dans la liste"),
               mtInformation, {mbOK});
}

void TFormEleveListe::btnAddClick()
{
    // The marker in place of a student key asks for a new sheet. The structure is passed along so
    // that save links the new student to it.
    if (TFormEleveInput::displayInput(sStructureNumec, EMPTY_VALUE))
        FillData();
}

// ---------------------------------------------------------------- students file

void TFormEleveListe::btnImportEleveClick()
{
    // The import needs the structure of the current championship, which is its target when the
    // list covers every structure.
    if (isEmptyValue(igCurrentChampionnat.data.structure.numec))
        return;
    // a title the dialog shows whole; the columns are told by the button's hint and by a refusal
    const QString file = shellGetOpenFileName(this, QStringLiteral("Importer des élèves"), QString(),
                                              QStringLiteral("Fichiers d'élèves (*.csv *.txt);;Tous les fichiers (*)"));
    if (file.isEmpty())
        return;
    // The question is handed over as a function, so that importElevesFile can ask it after the
    // file has been read and only if there are students in it.
    importElevesFile(file, [] {
        return MessageDlg(
                   QStringLiteral("Souhaitez-vous créer automatiquement les licences pour les élèves importés ?"),
                   mtConfirmation, {mbYes, mbNo}) == mrYes;
    });
}

bool TFormEleveListe::importElevesFile(const QString &fileName, const std::function<bool()> &creerLicences)
{
    TElevesImport eleves;
    // the students of every structure are listed: they join the current championship's structure
    eleves.sStructureNumec =
        isEmptyValue(sStructureNumec) ? igCurrentChampionnat.data.structure.numec : sStructureNumec;
    // Only debug mode turns this option on for the import.
    eleves.bCreerReferences = igSession.mode_debug;
    eleves.onProgress = [](int done, int total) { waitBox().setProgress(done, total); };
    // the file is read and checked whole before anything is asked about it
    bool read = false;
    {
        // The inner block closes the wait box before any message or question appears.
        TWaitBoxOpen wait(kTitre, QStringLiteral("Lecture du fichier..."));
        read = eleves.readFile(fileName);
    }
    // An empty refusal means no reason was given, so a general message names the file; otherwise
    // the refusal itself is shown. Nothing has been imported at this point.
    if (!read) {
        MessageDlg(eleves.refus().isEmpty()
                       ? QStringLiteral("Le fichier \"") + fileName + QStringLiteral("\" ne peut pas être lu !")
                       : eleves.refus(),
                   mtError, {mbOK});
        return false;
    }
    // The tests run from left to right: no question is asked for a file without students, and an
    // empty function counts as a no.
    eleves.bCreerLicences = eleves.aDesEleves() && creerLicences && creerLicences();
    QStringList log;
    {
        TWaitBoxOpen wait(kTitre, QStringLiteral("Import des élèves..."));
        log = eleves.importRead();
    }
    // The log is shown before the list is refilled. From here the result is true: it says the
    // import ran, and the details are in the log.
    TFormDisplayMemo::display(QStringLiteral("import_eleve"), log, false);
    FillData();
    return true;
}

// ---------------------------------------------------------------- entries

void TFormEleveListe::displayListe(const QString &sStructureNumec, bool bSelectForm, QStringList *iNumecSelectedList,
                                   eModeEleveListe eMode)
{
    auto form = createForm<TFormEleveListe>();
    form->sStructureNumec = sStructureNumec;
    form->eMode = eMode;
    // The form works directly on the caller's list, which may be null, so picks appear in it while
    // the form is still open.
    form->selectedNumecs = iNumecSelectedList;
    form->btnSelectionner->setVisible(bSelectForm);
    if (isEmptyValue(sStructureNumec)) {
        form->LblNumec->setText(QStringLiteral("Tous les élèves"));
    } else {
        const rStructure s = getStructure(sStructureNumec);
        form->LblNumec->setText(QStringLiteral("Elèves de la structure ") + s.nom + QStringLiteral(" - ") + s.ville);
        form->btnAdd->setVisible(true);
    }
    form->FillData();
    // Leaving without mrOk empties the list, including any numecs it held when the form was
    // opened.
    if (form->ShowModal() != mrOk && iNumecSelectedList)
        iNumecSelectedList->clear();
}

void TFormEleveListe::selectSearchListe(const QString &sStructureNumec, bool bSelectForm,
                                        QStringList *iNumecSelectedList, const QString &sSearchtext,
                                        eModeEleveListe eMode)
{
    auto form = createForm<TFormEleveListe>();
    form->sStructureNumec = sStructureNumec;
    form->eMode = eMode;
    form->selectedNumecs = iNumecSelectedList;
    // Set before FillData, which passes it to the query. It stays in force whatever the user types
    // in the filter field, since nodePasses applies both.
    form->sGlobalFilterEleve = sSearchtext;
    form->btnSelectionner->setVisible(bSelectForm);
    form->btnImportEleve->setVisible(false);
    // The tick column is hidden here even when picking is allowed, so students are chosen by
    // double-click or with the validation button.
    form->hideColumns(form->vstListe, col_Selection);
    if (isEmptyValue(sStructureNumec)) {
        form->LblNumec->setText(QStringLiteral("Tous les élèves"));
    } else {
        const rStructure s = getStructure(sStructureNumec);
        form->LblNumec->setText(QStringLiteral("Elèves de la structure ") + s.nom + QStringLiteral(" - ") + s.ville);
    }
    form->FillData();
    if (form->ShowModal() != mrOk && iNumecSelectedList)
        iNumecSelectedList->clear();
}

void TFormEleveListe::displayForStructure(const QString &sStructureNumec)
{
    const rStructure s = getStructure(sStructureNumec);
    // The marker in the returned record means that the structure was not found; the form is then
    // not created at all.
    if (s.numec == EMPTY_VALUE) {
        MessageDlg(QStringLiteral("Aucune structure trouvée avec le numec \"") + sStructureNumec +
                       QStringLiteral("\" !"),
                   mtWarning, {mbOK});
        return;
    }
    auto form = createForm<TFormEleveListe>();
    form->sStructureNumec = sStructureNumec;
    form->btnSelectionner->setVisible(false);
    form->btnAdd->setVisible(true);
    form->LblNumec->setText(QStringLiteral("Elèves de la structure ") + s.nom + QStringLiteral(" - ") + s.ville);
    form->FillData();
    form->ShowModal();
}

void TFormEleveListe::displayForAssociation(const QString &sAssociationNumec)
{
    const rAssociation a = getAssociation(sAssociationNumec);
    if (a.numec == EMPTY_VALUE) {
        MessageDlg(QStringLiteral("Aucune association trouvée avec le numec \"") + sAssociationNumec +
                       QStringLiteral("\" !"),
                   mtWarning, {mbOK});
        return;
    }
    auto form = createForm<TFormEleveListe>();
    // The structure stays at the marker, so a student edited from this list keeps his structure
    // links: save adds one only for a real structure.
    form->sAssociationNumec = sAssociationNumec;
    form->btnSelectionner->setVisible(false);
    form->LblNumec->setText(QStringLiteral("Elèves de l'association ") + a.sigle + QStringLiteral(" - ") + a.nom);
    form->FillData();
    form->ShowModal();
}

void TFormEleveListe::displayForEtablissement(const QString &sEtbNumec, const QString &sEtbLibelle)
{
    auto form = createForm<TFormEleveListe>();
    // The title comes from the caller's label, so unlike the two entries above no record is looked
    // up and an unknown key is not reported.
    form->sEtablissementNumec = sEtbNumec;
    form->btnSelectionner->setVisible(false);
    form->LblNumec->setText(QStringLiteral("Elèves de l'établissement ") + sEtbLibelle);
    form->FillData();
    form->ShowModal();
}
