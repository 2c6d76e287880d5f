/*
 * Runs two windows on one store, where structure, championship and date together select what is
 * read or written. The main window rebuilds both of its lists from the store when the date changes
 * and after a trial is saved; a jury value is written first and then changed in its own row. A
 * trial goes through the second, modal window, which writes it itself and answers true only when
 * the write succeeded. A refill clears the lists, so a node or record pointer must not be kept
 * across fillData.
 */
#include "sports/swimming/fNatationJury.h"

#include "core/uDialogService.h"
#include "sports/swimming/dmPrintNatationJury.h"
#include "ui/fInputText.h"
#include "ui/fListBaseTools.h"
#include "ui/uShellPictures.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int COL_VALEUR = 1;
// Painted in the value cell when the value is blank, where the text alone would show nothing.
constexpr int ICON_SANS_VALEUR = 27;
// Proposals only: the card box is editable, so a stored card may hold another text. The position
// in this list is also the index selected in the box.
const QStringList CARTES = {QStringLiteral("CARTE A"), QStringLiteral("CARTE B"), QStringLiteral("CARTE C")};

// Adds the club in brackets: official "X" with club "Y" gives "X (Y)", and without a club just
// "X", with no empty brackets.
QString officielEtClub(const rJuryChrono &r)
{
    return r.club.isEmpty() ? r.officiel : r.officiel + QStringLiteral(" (") + r.club + QLatin1Char(')');
}

// The two lists run in parallel: widths needs at least one entry for each column, since both are
// read at the same index. The tree belongs to its Qt parent, so callers do not delete it.
TVirtualStringTree *newListe(QWidget *parent, const QStringList &columns, const QList<int> &widths)
{
    auto *tree = new TVirtualStringTree(parent);
    for (int i = 0; i < columns.size(); ++i)
        tree->AddColumn(columns.at(i), widths.at(i));
    tree->OnAfterItemErase = [](TVirtualStringTree *t, QPainter &p, PVirtualNode node, const QRect &r) {
        TFormBase::vstListeAfterItemErase(t, p, node, r);
    };
    return tree;
}

// A trial field never takes the separator of the stored fields.
void refuseSeparateur(QLineEdit *edit)
{
    // The pattern also matches an empty text, so a field may stay blank. The validator is a child
    // of the edit and is destroyed with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), edit));
}

} // namespace

// ---------------------------------------------------------------- jury window

TFormNatationJury::TFormNatationJury(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie du jury pour la natation"));
    auto *layout = new QVBoxLayout(this);
    auto *dateRow = new QHBoxLayout;
    // Set to today before dateChanged is connected further down, so building the window reads
    // nothing; the first fill comes from FormCreate.
    DateTimePicker = new QDateEdit(QDate::currentDate(), this);
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dateRow->addWidget(new QLabel(QStringLiteral("Sélectionner la date des essais de chronométrage :"), this));
    dateRow->addWidget(DateTimePicker);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);

    PageControl = new QTabWidget(this);
    TabSheetInfos = new QWidget(PageControl);
    vstListe = newListe(TabSheetInfos, {QStringLiteral("Information"), QStringLiteral("Valeur")}, {300, 400});
    (new QVBoxLayout(TabSheetInfos))->addWidget(vstListe);
    PageControl->addTab(TabSheetInfos, QStringLiteral("Informations générales"));
    TabSheetChrono = new QWidget(PageControl);
    vstListeEssai = newListe(TabSheetChrono,
                             {QStringLiteral("Nom des officiels"), QStringLiteral("N° de cartes"),
                              QStringLiteral("Temps du chrono"), QStringLiteral("Ligne ou fonction")},
                             {280, 110, 130, 160});
    auto *chrono = new QVBoxLayout(TabSheetChrono);
    chrono->addWidget(vstListeEssai, 1);
    btnAddEssai = new QPushButton(QStringLiteral("Ajouter un essai de chronomètre"), TabSheetChrono);
    chrono->addWidget(btnAddEssai, 0, Qt::AlignLeft);
    PageControl->addTab(TabSheetChrono, QStringLiteral("Essais des Chronomètres"));
    layout->addWidget(PageControl, 1);

    btnPrint = new QPushButton(QStringLiteral("Imprimer..."), this);
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnPrint}, {Button1});

    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(node);
        return column == COL_VALEUR ? r.value : r.libelle;
    };
    // A blank value shows only an icon in its cell, so the hint says in words that there is none.
    vstListe->OnGetHint = [](TVirtualStringTree *, PVirtualNode node, int) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(node);
        return r.value.trimmed().isEmpty() ? QStringLiteral("Aucune valeur") : r.value;
    };
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column,
                                    const QRect &cell) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(node);
        // The same trimmed test as in the hint, so a value made only of spaces counts as blank
        // too. The icon is centred in height: a cell 20 high puts it 2 below the top.
        if (column == COL_VALEUR && r.value.trimmed().isEmpty())
            ImageList_Icon_16x16().Draw(p, cell.left() + 2, cell.top() + (cell.height() - 16) / 2, ICON_SANS_VALEUR);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { editJuryValue(node); };
    vstListeEssai->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJuryChrono>(node);
        switch (column) {
        case 0:
            return officielEtClub(r);
        case 1:
            return r.carte;
        case 2:
            return r.chrono;
        default:
            return r.fonction;
        }
    };
    vstListeEssai->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) { editEssai(node); };
    // Gives the point in the coordinates of the list's viewport, as FormKeyDown hands it straight
    // to GetNodeAt. Being a function member, it can be replaced without touching the key handling.
    mousePositionInEssais = [this] { return vstListeEssai->viewport()->mapFromGlobal(QCursor::pos()); };

    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this] { fillData(); });
    connect(btnAddEssai, &QPushButton::clicked, this, [this] { editEssai(nullptr); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    // Closing with mrCancel loses nothing, because each edit was stored when it was made.
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    resize(860, 600);
}

void TFormNatationJury::FormCreate()
{
    TFormBase::FormCreate();
    fillData();
    PageControl->setCurrentWidget(TabSheetInfos);
}

// Read again at each use, so loading, storing and printing follow the date shown at that moment.
TDateTime TFormNatationJury::dateReference() const
{
    return TDateTime::fromDate(DateTimePicker->date());
}

void TFormNatationJury::fillData()
{
    const QString numec = getCurrentStructure();
    const int chp = getCurrentChampionat();
    const TDateTime date = dateReference();
    // A hash has no order of its own; it only supplies values. The rows and their order come from
    // championnatJuryKeys below, so a key with nothing stored still gets a row, with an empty
    // value, and can be filled in.
    const QHash<QString, QString> values = getChampionnatJuryParametres(numec, chp, date);
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const QString &key : championnatJuryKeys())
        vstListe->AddChild(nullptr, rJury{key, championnatJuryToStr(key), values.value(key)});
    vstListe->EndUpdate();
    vstListeEssai->BeginUpdate();
    vstListeEssai->Clear();
    // Each stored text is unpacked into one record, which also carries the index_ that editEssai
    // needs to save over the same trial.
    for (const QString &value : getChampionnatJuryChronoParametre(numec, chp, date))
        vstListeEssai->AddChild(nullptr, championnatJuryChronoFromValue(value));
    vstListeEssai->EndUpdate();
}

// The store comes first and the row second, so a refused write leaves the old value on screen. No
// refill is needed, as only this one row changes.
void TFormNatationJury::editJuryValue(PVirtualNode node)
{
    auto *r = TVirtualStringTree::GetNodeData<rJury>(node);
    if (!r)
        return;
    // The limit is given to the input and applied again to its answer, so the stored text keeps to
    // it whatever comes back.
    const QString value = TFormInputText::input(r->value, JURY_VALEUR_MAX).left(JURY_VALEUR_MAX);
    if (!setChampionnatJuryParametre(getCurrentStructure(), getCurrentChampionat(), dateReference(), r->key, value))
        return;
    // The row holds the trimmed text: an input of two spaces becomes empty here and the row gets
    // its icon.
    r->value = value.trimmed();
    vstListe->InvalidateNode(node);
}

void TFormNatationJury::editEssai(PVirtualNode node)
{
    // Without a record the second branch below opens an empty trial. With one, its texts prefill
    // the dialog and index_ tells the store which trial to replace.
    const auto *r = TVirtualStringTree::GetNodeData<rJuryChrono>(node);
    const bool saved =
        r ? TFormNatationJuryChronometre::edit(getCurrentStructure(), getCurrentChampionat(), r->club, r->fonction,
                                               r->chrono, r->carte, r->officiel, dateReference(), r->index_)
          : TFormNatationJuryChronometre::display(getCurrentStructure(), getCurrentChampionat(), dateReference(),
                                                  JURY_ESSAI_NOUVEAU);
    // The dialog writes to the store and not to the row, hence the refill. It clears the list, so
    // neither r nor node may be used after it.
    if (saved)
        fillData();
}

// Handles both the main and the keypad Enter key, and only while one of the lists has the focus.
// The jury list opens its focused row, the trial list goes by the mouse. Other keys, and Enter in
// another widget, go on to the base class.
bool TFormNatationJury::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (focusWidget() == vstListe) {
            editJuryValue(vstListe->FocusedNode());
            return true;
        }
        if (focusWidget() == vstListeEssai) {
            // the row under the mouse, a new trial over an empty area
            editEssai(vstListeEssai->GetNodeAt(mousePositionInEssais()));
            return true;
        }
    }
    return TFormBase::FormKeyDown(key, shift);
}

// Adds only while the trial page is shown; the jury rows come from a fixed set of keys, so there
// is nothing to add there.
void TFormNatationJury::AddClic()
{
    if (PageControl->currentWidget() == TabSheetChrono)
        editEssai(nullptr);
}

// Passes only the structure, championship and date, nothing from the lists; edits are already
// stored, so no saving step has to come before.
void TFormNatationJury::btnPrintClick()
{
    DataModulePrintNatationJury().printJuryEtChronometres(getCurrentStructure(), getCurrentChampionat(),
                                                          dateReference());
}

void TFormNatationJury::display()
{
    auto form = createForm<TFormNatationJury>();
    form->ShowModal();
}

// ---------------------------------------------------------------- one trial

TFormNatationJuryChronometre::TFormNatationJuryChronometre(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie des essais des chronomètres"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    EditOfficiel = new QLineEdit(this);
    ComboBoxCarte = new QComboBox(this);
    ComboBoxCarte->setEditable(true);
    ComboBoxCarte->addItems(CARTES);
    EditChrono = new QLineEdit(this);
    EditLigneOuFonction = new QLineEdit(this);
    edtClub = new QLineEdit(this);
    // The card box has a line edit only once it is editable, so setEditable must stay before this
    // loop; otherwise lineEdit() would be null here. The length limit holds for each field by
    // itself.
    for (QLineEdit *e : {EditOfficiel, ComboBoxCarte->lineEdit(), EditChrono, EditLigneOuFonction, edtClub}) {
        e->setMaxLength(JURY_VALEUR_MAX);
        refuseSeparateur(e);
    }
    form->addRow(QStringLiteral("Nom de l'officiel :"), EditOfficiel);
    form->addRow(QStringLiteral("Numéro de carte :"), ComboBoxCarte);
    form->addRow(QStringLiteral("Temps du chrono :"), EditChrono);
    form->addRow(QStringLiteral("Ligne ou fonction :"), EditLigneOuFonction);
    form->addRow(QStringLiteral("Club de l'officiel :"), edtClub);
    layout->addLayout(form);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer l'essai chrono"), this);
    btnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {btnCancel, btnEnregistrer});
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { btnEnregistrerClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    resize(460, 240);
}

bool TFormNatationJuryChronometre::btnEnregistrerClick()
{
    // The texts go in the order club, function, time, card, official, which is not the order on
    // screen. They are all strings, so a swap would compile and store them in the wrong fields.
    if (!setChampionnatJuryChronoParametre(sStructureNumec, nChampionnatId, dtReference, nEssai, edtClub->text(),
                                           EditLigneOuFonction->text(), EditChrono->text(),
                                           ComboBoxCarte->currentText(), EditOfficiel->text())) {
        ShowError(QStringLiteral("Impossible d'enregistrer l'essai chrono !"));
        return false;
    }
    // Reached only after a successful write, which is what lets edit answer true for mrOk.
    setModalResult(mrOk);
    return true;
}

bool TFormNatationJuryChronometre::display(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                           int nEssai)
{
    // The five empty texts open a blank form; nEssai is handed on as given, so the caller decides
    // which trial is written.
    return edit(sStructureNumec, nChampionnatId, {}, {}, {}, {}, {}, dtReference, nEssai);
}

bool TFormNatationJuryChronometre::edit(const QString &sStructureNumec, int nChampionnatId, const QString &sClub,
                                        const QString &sFonction, const QString &sChrono, const QString &sCarte,
                                        const QString &sOfficiel, TDateTime dtReference, int nEssai)
{
    auto form = createForm<TFormNatationJuryChronometre>();
    // The key and the trial number must be in the form before ShowModal, since btnEnregistrerClick
    // reads them from there and not from the widgets.
    form->sStructureNumec = sStructureNumec;
    form->nChampionnatId = nChampionnatId;
    form->dtReference = dtReference;
    form->nEssai = nEssai;
    form->EditOfficiel->setText(sOfficiel);
    form->EditChrono->setText(sChrono);
    form->EditLigneOuFonction->setText(sFonction);
    form->edtClub->setText(sClub);
    // a card outside the list is selected nowhere, its text kept
    form->ComboBoxCarte->setCurrentIndex(CARTES.indexOf(sCarte));
    // "CARTE B" is found at index 1 and needs nothing more. "CARTE D" gives -1, which clears the
    // box, so its text has to be set after the index. The empty card of a new trial takes this way
    // too and leaves the box blank instead of on the first card.
    if (form->ComboBoxCarte->currentIndex() < 0)
        form->ComboBoxCarte->setEditText(sCarte);
    return form->ShowModal() == mrOk;
}
