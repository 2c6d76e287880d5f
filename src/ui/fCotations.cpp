/*
 * Shows one scoring table at a time as lines of points and performances, and lets the performances
 * be edited once a code has been accepted. A table is stored as one text of performances separated
 * by ";", where position alone gives the points: cbxCotationsChange splits it into lines and
 * valeursText joins them again. An edit goes from the edit link into the line's rCotation, then
 * vstListeEdited sends the whole table to the manager. Import and download change the store
 * through the same manager, after which the combo box is rebuilt.
 */
#include "ui/fCotations.h"

#include "core/aParametres.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uTools.h"
#include "ui/uSessionControls.h"
#include "ui/uShellWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- TFormAutorisation

TFormAutorisation::TFormAutorisation(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Demande d'autorisation..."));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Code d'autorisation :"), this);
    edtPassword = new QLineEdit(this);
    edtPassword->setPlaceholderText(QStringLiteral("Code d'autorisation"));
    edtPassword->setEchoMode(QLineEdit::Password);
    row->addWidget(Label1);
    row->addWidget(edtPassword, 1);
    layout->addLayout(row);
    chbxDisplay = new QCheckBox(QStringLiteral("Afficher les caractères"), this);
    layout->addWidget(chbxDisplay);
    btnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    btnValider = new QPushButton(QStringLiteral("Valider"), this);
    addButtonBar(layout, {}, {btnCancel, btnValider});
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValiderClick(); });
    // Enter in the field goes through the same check as the button.
    connect(edtPassword, &QLineEdit::returnPressed, this, [this] { btnValiderClick(); });
    connect(chbxDisplay, &QCheckBox::toggled, this, [this] { chbxDisplayClick(); });
    resize(420, 140);
}

void TFormAutorisation::FormShow()
{
    TFormBaseNoResize::FormShow();
    edtPassword->setFocus();
}

void TFormAutorisation::chbxDisplayClick()
{
    edtPassword->setEchoMode(chbxDisplay->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormAutorisation::btnValiderClick()
{
    // An empty expected code matches nothing, not even an empty entry, so the dialog can then only
    // be cancelled. A wrong entry leaves the dialog open for another try.
    if (!request.autorisation_code.isEmpty() && edtPassword->text() == request.autorisation_code) {
        setModalResult(mrOk);
        return;
    }
    MessageDlg(QStringLiteral("Le code d'autorisation n'est pas correct !"), mtWarning, {mbOK});
}

bool TFormAutorisation::Autorized(const QString &sCode)
{
    auto form = createForm<TFormAutorisation>();
    // The expected code has to be in place before ShowModal, since btnValiderClick compares
    // against it while the dialog runs. Cancelling gives false.
    form->request.autorisation_code = sCode;
    return form->ShowModal() == mrOk;
}

// ---------------------------------------------------------------- TInputCotationEditLink

TSaisieMarque TInputCotationEditLink::saisieDe(enumCotationFormatage formatage)
{
    // Any format other than ecf_distance is typed as a time.
    return saisieLaPlusLarge(formatage == ecf_distance ? ns_Distance : ns_Temps);
}

QString TInputCotationEditLink::getValue()
{
    // Clears the mark before the base class takes over, so that a true left by an earlier edit of
    // this line is not mistaken for a new change.
    if (auto *c = TVirtualStringTree::GetNodeData<rCotation>(FNode))
        c->edited = false;
    return TMarqueEditLink::getValue();
}

int TInputCotationEditLink::marque()
{
    const auto *c = TVirtualStringTree::GetNodeData<rCotation>(FNode);
    return c ? c->performance : 0;
}

void TInputCotationEditLink::setMarque(int nValeur)
{
    auto *c = TVirtualStringTree::GetNodeData<rCotation>(FNode);
    if (!c)
        return;
    // The comparison must come before the assignment, or the two values would always be equal.
    // With 1250 in the line, setting 1250 leaves edited false and setting 1260 makes it true;
    // vstListeEdited relies on this to decide whether to write.
    c->edited = nValeur != c->performance;
    c->performance = nValeur;
}

// ---------------------------------------------------------------- TFormCotations

TFormCotations::TFormCotations(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Edition des cotations (multi-sports)"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Cotation :"), this);
    cbxCotations = new QComboBox(this);
    btnEdition = new QPushButton(QStringLiteral("Activer le mode édition"), this);
    top->addWidget(Label1);
    top->addWidget(cbxCotations, 1);
    top->addWidget(btnEdition);
    layout->addLayout(top);

    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Points"), 100);
    vstListe->AddColumn(QStringLiteral("Performance"), 200);
    // The node data is dereferenced without a test, so a node added to this list must carry an
    // rCotation, as those of cbxCotationsChange do.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rCotation>(node), column);
    };
    // The mode is read at each attempt, so editing opens up as soon as askAutorisation sets it,
    // with nothing to reconnect. The points column stays closed because points follow from the
    // line's position.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = mode_edition_enabled && column == col_perf;
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) -> IVTEditLinkPtr {
        const rCotation *c = TVirtualStringTree::GetNodeData<rCotation>(node);
        if (column != col_perf || !c)
            return {};
        // The kind of entry is taken from the line itself, so a distance table and a time table
        // get different input from the same link class.
        auto link = std::make_shared<TInputCotationEditLink>();
        link->saisie = TInputCotationEditLink::saisieDe(c->formatage);
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { vstListeEdited(node, column); };
    // A double click on either column opens the performance, the only editable cell of the line.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        if (mode_edition_enabled && node)
            editNode(node, col_perf);
    };
    layout->addWidget(vstListe, 1);
    cancelEditOnLeave(this, vstListe);

    btnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    Button1 = new QPushButton(QStringLiteral("Envoyer TOUTES les cotations sur le serveur..."), this);
    btnImporter = new QPushButton(QStringLiteral("Importer un fichier..."), this);
    btnServeur = new QPushButton(QStringLiteral("Téléchargement serveur..."), this);
    addButtonBar(layout, {btnCancel}, {btnImporter, btnServeur, Button1});
    configButtonModeDebug(btnImporter);
    configButtonModeDebug(btnServeur);
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnImporter, &QPushButton::clicked, this, [this] { btnImporterClick(); });
    connect(btnServeur, &QPushButton::clicked, this, [this] { btnServeurClick(); });
    connect(btnEdition, &QPushButton::clicked, this, [this] { btnEditionClick(); });
    connect(cbxCotations, &QComboBox::currentIndexChanged, this, [this] { cbxCotationsChange(); });

    // fillCombo reads the tables from the manager, so the manager has to exist first.
    manager = std::make_unique<TCotationsManager>();
    fillCombo();
    resize(520, 600);
}

QString TFormCotations::comboText(const TCotationsEpreuve &table)
{
    const QString text = table.sport.libelle + QStringLiteral(" - ") + table.categorie.libelle + QStringLiteral(" - ") +
                         table.epreuve.libelle;
    // A table without values is still listed, its name between asterisks: "A - B - C" becomes
    // "****A - B - C****".
    return table.valeurs.isEmpty() ? QStringLiteral("****") + text + QStringLiteral("****") : text;
}

void TFormCotations::fillCombo()
{
    // Clearing the combo box and adding its first item both change the current index. Without the
    // block, cbxCotationsChange would run while combos is only partly filled.
    const QSignalBlocker block(cbxCotations);
    cbxCotations->clear();
    combos.clear();
    for (const TCotationsEpreuve *t : manager->tables()) {
        // Pushed in step with addItem, so that a combo index is also an index into combos;
        // currentIdentifiant depends on this.
        combos.push_back({t->getIdentifiant(), t->sport, t->categorie, t->epreuve});
        cbxCotations->addItem(comboText(*t));
    }
    // Nothing is selected after a refill. As signals are still blocked, the list is emptied by the
    // direct call that follows.
    cbxCotations->setCurrentIndex(-1);
    cbxCotationsChange();
}

QString TFormCotations::currentIdentifiant() const
{
    const int i = cbxCotations->currentIndex();
    // No selection is index -1 and gives an empty identifier.
    return i >= 0 && i < int(combos.size()) ? combos[size_t(i)].identifiant : QString();
}

void TFormCotations::cbxCotationsChange()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    const TCotationsEpreuve *table = manager->getItem(currentIdentifiant());
    // Splitting an empty text gives one empty entry, not zero, so without this test an empty table
    // would show a false line worth 1 point.
    if (table && !table->valeurs.isEmpty()) {
        const QStringList values = table->valeurs.split(QLatin1Char(';'));
        const int n = int(values.size());
        for (int i = 0; i < n; ++i) {
            rCotation c;
            // The first value is worth the most and the last is worth 1: "1050;1080;1120" gives 3,
            // 2 and 1 points.
            c.points = n - i;
            c.performance = TCommonEditIntLink::convertStrToInt(values.at(i));
            c.formatage = table->formatage;
            vstListe->AddChild(nullptr, c);
        }
    }
    vstListe->EndUpdate();
}

QString TFormCotations::cellText(const rCotation &c, int column)
{
    if (column == col_point)
        return QString::number(c.points) + QStringLiteral(" pts");
    return c.formatage == ecf_distance ? convertIntegerToDisplayDistance(c.performance)
                                       : convertIntegerToDisplayChrono(c.performance);
}

// Rebuilds the stored form from the lines on screen. The points are not written, so the lines must
// keep the order they were loaded in: changing 1080 to 1085 in the example of cbxCotationsChange
// gives "1050;1085;1120".
QString TFormCotations::valeursText() const
{
    QStringList values;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        values << QString::number(TVirtualStringTree::GetNodeData<rCotation>(node)->performance);
    return values.join(QLatin1Char(';'));
}

// Once accepted, the code holds for the life of this window, as nothing here sets the mode back to
// false. Cancelling the dialog leaves the mode and the button as they were.
bool TFormCotations::askAutorisation()
{
    if (mode_edition_enabled)
        return true;
    if (!TFormAutorisation::Autorized(getCotationsCodeAutorisation()))
        return false;
    mode_edition_enabled = true;
    btnEdition->setEnabled(false);
    return true;
}

void TFormCotations::btnEditionClick()
{
    askAutorisation();
}

void TFormCotations::vstListeEdited(PVirtualNode node, int column)
{
    const rCotation *c = TVirtualStringTree::GetNodeData<rCotation>(node);
    if (!c)
        return;
    // an unchanged line writes nothing
    if (c->edited)
        manager->updateSql(currentIdentifiant(), valeursText());
    // Reached for an unchanged line too, so the user can step down the table without altering each
    // value.
    editNextNode(node, column);
}

void TFormCotations::Button1Click()
{
    // Sending needs the same code as editing, so accepting it here also turns the edit mode on.
    if (!askAutorisation())
        return;
    manager->createAndExportJson();
}

void TFormCotations::btnImporterClick()
{
    const QString file = shellGetOpenFileName(this, QStringLiteral("Importer un fichier de cotations"),
                                              GetCommonAppDataDirectoryTempFiles(), QString());
    if (file.isEmpty())
        return;
    manager->updateFromJsonFile(file);
    // The import may have changed the tables, so the identifiers and texts held by the window are
    // read again. The user's selection is lost in the process.
    fillCombo();
}

void TFormCotations::btnServeurClick()
{
    manager->download(false);
    // Refilled whatever the outcome of the download, which is not tested here.
    fillCombo();
}

void TFormCotations::display()
{
    auto form = createForm<TFormCotations>();
    form->ShowModal();
}
