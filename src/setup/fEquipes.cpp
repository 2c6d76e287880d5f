/*
 * Runs the team window, used both to manage teams and to pick one. The data and its rules live in
 * liste; each tree node holds just an index into liste.rows, so the tree has to be rebuilt by
 * FillData whenever rows are added, removed or reordered. init must run before the window is
 * shown, since it sets the competition, the type, the entries and the columns, then loads the
 * list. display and select are the two ways in, and registerEquipesWindows makes them reachable
 * from other modules through the picker and the shell.
 */
#include "setup/fEquipes.h"

#include "core/aAssociations.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "platform/TextOrder.h"
#include "setup/fMembresEquipe.h"
#include "setup/uBarreSelectionNouveau.h"
#include "setup/uParticipants.h"
#include "ui/fAssociations.h"
#include "ui/uShellWindows.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

class TEquipesPickerWindow : public IEquipesPicker {
public:
    void display(int nCompetitionId, eEquipeType type) override { TFormEquipes::display(nCompetitionId, type); }
    // The short name is looked up here because TFormEquipes::select needs it twice: as the initial
    // filter text and as the caption of the association button. An empty number skips the lookup.
    rEquipeResult select(const QString &sAssociationNumec) override
    {
        const QString sigle = sAssociationNumec.isEmpty() ? QString() : getAssociationSigle(sAssociationNumec);
        return TFormEquipes::select(sAssociationNumec, sigle);
    }
};

TEquipesPickerWindow gPicker;

} // namespace

TFormEquipes::TFormEquipes(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des équipes"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setToolTip(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Nom", "Jury", "Compétition(s)", "Membres", "Genres"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    // Cells go through the index to the live row, so a changed value shows on the next repaint.
    // The index must be valid: at() doesn't accept one outside the list.
    auto row = [this](PVirtualNode node) -> const rEquipe & {
        return liste.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row).equipe;
    };
    vstListe->OnGetText = [row](TVirtualStringTree *, PVirtualNode node, int column) {
        const rEquipe &e = row(node);
        switch (column) {
        case COL_EQUIPE:
            return TEquipesListe::texteNom(e, igSession.mode_debug);
        case COL_JURY:
            return TEquipesListe::texteJury(e);
        case COL_COMPETITION:
            return TEquipesListe::texteCompetitions(e);
        case COL_MEMBRES:
            return TEquipesListe::texteMembres(e);
        case COL_SEXES:
            return TEquipesListe::texteGenres(e);
        default:
            return QString();
        }
    };
    vstListe->OnCompareNodes = [row](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const rEquipe &x = row(a);
        const rEquipe &y = row(b);
        switch (column) {
        case COL_COMPETITION:
            return compareTextOrder(x.competitions.libelles, y.competitions.libelles);
        case COL_MEMBRES:
            return compareNumberOrder(x.membres.nombre, y.membres.nombre);
        // Genders are sorted by a key of their own, not by the text shown in the cell.
        case COL_SEXES:
            return QString::compare(TEquipesListe::cleGenres(x), TEquipesListe::cleGenres(y));
        // The jury column has no case here, so sorting on it orders the teams by name.
        default:
            return compareTextOrder(x.nom, y.nom);
        }
    };
    // A flag_bonus of 0, the value set by the "Invalider" action, greys the jury text.
    vstListe->OnPaintText = [row](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column == COL_JURY && row(node).flag_bonus == 0)
            painter.setPen(QColor(128, 128, 128));
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int column) {
        // In selection mode a double click chooses the team, except on the members column, which
        // opens the members. In management mode the select button is hidden, so a double click
        // opens the members in any column.
        if (column != COL_MEMBRES && !btnSelectionner->isHidden())
            btnSelectionnerClick();
        else
            membresClick();
    };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuMembres = PopupMenu->addAction(QStringLiteral("Voir les membres de l'équipe..."));
    MnuCopier = PopupMenu->addAction(QStringLiteral("Copier le nom de l'équipe dans le presse papier"));
    MnuSupprimer = PopupMenu->addAction(QStringLiteral("Supprimer l'équipe"));
    MnuJury = PopupMenu->addMenu(QStringLiteral("Jury et Bonus"));
    MnuValider = MnuJury->addAction(QStringLiteral("Valider Jury(s) équipe(s)"));
    MnuInvalider = MnuJury->addAction(QStringLiteral("Invalider Jury(s) équipe(s)"));
    MnuValeurDefaut = MnuJury->addAction(
        QStringLiteral("Supprimer la valeur du bonus jury par la valeur par défaut du championnat..."));
    MnuValeurConfiguration = MnuJury->addAction(
        QStringLiteral("Affecter la valeur du bonus jury enregistrée dans la configuration du championnat..."));
    MnuAppliquerATous = MnuJury->addAction(
        QStringLiteral("Affecter les informations du jury de l'équipe sélectionnée à toutes les équipes visibles"));
    connect(MnuMembres, &QAction::triggered, this, [this] { membresClick(); });
    connect(MnuSupprimer, &QAction::triggered, this, [this] { supprimerClick(); });
    connect(MnuCopier, &QAction::triggered, this, [this] {
        const int r = focusedRow();
        if (r >= 0)
            QApplication::clipboard()->setText(liste.rows.at(r).equipe.nom);
    });
    // The first argument is the jury flag and the second the bonus value. Each of these four
    // actions changes one of them and passes EMPTY_INT_ID for the other; the last argument asks
    // for the scope.
    connect(MnuValider, &QAction::triggered, this, [this] { setJuryValues(1, EMPTY_INT_ID, true); });
    connect(MnuInvalider, &QAction::triggered, this, [this] { setJuryValues(0, EMPTY_INT_ID, true); });
    connect(MnuValeurDefaut, &QAction::triggered, this, [this] { setJuryValues(EMPTY_INT_ID, 0, true); });
    connect(MnuValeurConfiguration, &QAction::triggered, this,
            [this] { setJuryValues(EMPTY_INT_ID, igCurrentChampionnat.getParamValeurBonusJuryEquipe(), true); });
    connect(MnuAppliquerATous, &QAction::triggered, this, [this] {
        const int r = focusedRow();
        if (r < 0)
            return;
        // The copy keeps the source values apart from liste.rows, which the call below works on.
        // Both flag and value are applied to the visible teams without asking for the scope.
        const rEquipe e = liste.rows.at(r).equipe;
        setJuryValues(e.flag_bonus, e.valeur_bonus, false);
    });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    addBarreSelectionNouveau(this, layout, QStringLiteral("Nom de la nouvelle équipe :"), QStringLiteral("Aucune"),
                             QStringLiteral("Sélectionner l'équipe"));
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (TEquipesListe::shouldRefilter(text))
            FilterRecords();
    });
}

TFormEquipes::~TFormEquipes() = default;

TIntegerArray TFormEquipes::AutoResizeVstListeColumnsRatios()
{
    // Both sets add up to 100. When the jury column is hidden its share of 20 goes to the
    // competitions, 30 becoming 50.
    if (igCurrentChampionnat.availablesBonusInTeamEnabled())
        return {30, 20, 30, 10, 10};
    return {30, 0, 50, 10, 10};
}

void TFormEquipes::init(int nCompetitionId, eEquipeType type, bool bSelect)
{
    liste.nCompetitionId = nCompetitionId;
    liste.eEquipe = type;
    // The entries come from the open participants hub and are null when there is none. They must
    // be set before FillData at the end of this method.
    liste.inscriptions = openParticipantsHub() ? openParticipantsHub()->inscriptions() : nullptr;
    btnSelectionner->setVisible(bSelect);
    btnAucun->setVisible(bSelect);
    const TChampionnat &c = igCurrentChampionnat;
    const bool jury = c.availablesBonusInTeamEnabled();
    // The jury column and its submenu follow the same setting, so the actions aren't offered when
    // their result couldn't be seen.
    vstListe->SetColumnVisible(COL_JURY, jury);
    MnuJury->menuAction()->setVisible(jury);
    MnuValeurDefaut->setVisible(c.availablesSpecificBonusValuesInTeamEnabled());
    MnuValeurConfiguration->setVisible(c.availablesSpecificBonusValuesInTeamEnabled());
    vstListe->SetSortColumn(COL_EQUIPE);
    FillData();
}

void TFormEquipes::InitAssociationEquipe(const QString &sNumec, const QString &sSigle)
{
    // Leaving on an empty number keeps the association chosen earlier, both in liste and on the
    // button.
    if (isEmptyValue(sNumec))
        return;
    liste.initAssociationEquipe(sNumec, sSigle);
    btnAssociation->setText(sSigle);
    btnAssociation->setProperty("tag", 1);
}

void TFormEquipes::FillData()
{
    liste.fillData();
    vstListe->Clear();
    TVirtualTreeSink<rNode> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    // Nodes are numbered in the order of liste.rows, whatever order the tree later sorts them
    // into. The filter is applied again at the end because the new nodes know nothing of the text
    // already typed.
    for (int i = 0; i < liste.rows.size(); ++i)
        sink.addNode(rNode{i});
    sink.endUpdate();
    FilterRecords();
}

void TFormEquipes::FilterRecords()
{
    // setFilter comes first: the loop merely copies each row's visible flag to its node, and
    // setJuryValues later uses the same flags through visibleRows.
    liste.setFilter(EditFilter->text());
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        vstListe->SetVisible(node, liste.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row).visible);
    vstListe->EndUpdate();
}

int TFormEquipes::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    // Returns an index into liste.rows, not a position on screen, or -1 when no node has the
    // focus. Callers test for a negative value before using it.
    return node ? TVirtualStringTree::GetNodeData<rNode>(node)->row : -1;
}

void TFormEquipes::btnAjouterClick()
{
    // An empty message means success. On failure the list isn't reloaded and the typed number
    // stays in place for another try.
    const QString message = liste.ajouter(edtNumero->value());
    if (!message.isEmpty()) {
        ShowMessage(message);
        return;
    }
    FillData();
}

void TFormEquipes::btnAssociationClick()
{
    const rNumecValue a = TFormAssociations::select();
    InitAssociationEquipe(a.numec, a.value2);
}

void TFormEquipes::supprimerClick()
{
    const int r = focusedRow();
    if (r < 0)
        return;
    const int before = liste.rows.size();
    const QString message = liste.supprimer(r);
    if (!message.isEmpty()) {
        ShowMessage(message);
        return;
    }
    // An empty message doesn't prove that a team was removed, so the sizes are compared: going
    // from 12 rows to 11 rebuilds the tree, while 12 and 12 leaves it and its focus alone.
    if (liste.rows.size() != before)
        FillData();
}

void TFormEquipes::membresClick()
{
    const int r = focusedRow();
    if (r < 0)
        return;
    // The team is copied because FillData below reloads liste. That reload is unconditional, so
    // the members and genders columns reflect what was done in the other window.
    const rEquipe e = liste.rows.at(r).equipe;
    TFormMembresEquipe::fillMembers(e.identifiant, e.nom, e.sous_championnat.id, e.sous_championnat.nom,
                                    liste.nCompetitionId, EMPTY_INT_ID, e.flag_bonus, e.valeur_bonus);
    FillData();
}

void TFormEquipes::btnSelectionnerClick()
{
    if (!vstListe->FocusedNode()) {
        // With no focused team, the choice is accepted if a single one is visible, for instance
        // after the filter has narrowed the list; with 0 or 2 visible the click does nothing. The
        // loop then focuses that node, because answer reads the focused row.
        if (vstListe->VisibleCount() != 1)
            return;
        for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
            if (vstListe->IsVisible(node)) {
                vstListe->SetFocusedNode(node);
                vstListe->SetSelected(node, true);
            }
    }
    if (vstListe->FocusedNode())
        setModalResult(mrOk);
}

void TFormEquipes::setJuryValues(int nFlag, int nValeur, bool bAsk)
{
    QVector<int> concerned;
    // When asked, the user picks the focused team or the visible ones; any other answer leaves
    // concerned empty and nothing is changed. Without asking, the visible teams are taken, so
    // teams hidden by the filter are left out.
    if (bAsk) {
        igPerimetreAction = ChoosePerimetre(QStringLiteral("Uniquement l'équipe sélectionnée"),
                                            QStringLiteral("Toutes les équipes visibles"), true);
        if (igPerimetreAction == pi_courante) {
            const int r = focusedRow();
            if (r >= 0)
                concerned << r;
        } else if (igPerimetreAction == pi_toutes) {
            concerned = liste.visibleRows();
        }
    } else {
        concerned = liste.visibleRows();
    }
    if (concerned.isEmpty())
        return;
    if (!liste.setJuryValues(nFlag, nValeur, concerned))
        ShowMessage(QStringLiteral("Les informations du jury n'ont pas pu être enregistrées, aucune équipe n'a été "
                                   "modifiée."));
    // The set of rows is the same and the cells read liste.rows directly, so a repaint does the
    // job and keeps the focus, unlike FillData.
    vstListe->viewport()->update();
}

rEquipeResult TFormEquipes::answer(int nModal) const
{
    rEquipeResult r;
    // Three outcomes are told apart by the id: the focused team's after mrOk, CLEAR_INT_ID after
    // mrIgnore, and EMPTY_INT_ID for any other closing. Callers must not treat the last two alike.
    if (nModal == mrOk) {
        const int row = focusedRow();
        if (row >= 0) {
            r.id = liste.rows.at(row).equipe.identifiant;
            r.nom = liste.rows.at(row).equipe.nom;
        }
        return r;
    }
    r.id = nModal == mrIgnore ? CLEAR_INT_ID : EMPTY_INT_ID;
    return r;
}

void TFormEquipes::display(int nCompetitionId, eEquipeType type)
{
    auto form = createForm<TFormEquipes>();
    form->init(nCompetitionId, type, false);
    form->ShowModal();
}

rEquipeResult TFormEquipes::select(const QString &sAssosNumec, const QString &sAssosSigle)
{
    auto form = createForm<TFormEquipes>();
    // init loads the teams first, then the short name is put in the filter to narrow that loaded
    // list; it remains ordinary text that the user can clear.
    form->init(EMPTY_INT_ID, eet_Standard, true);
    form->EditFilter->setText(sAssosSigle);
    form->InitAssociationEquipe(sAssosNumec, sAssosSigle);
    // The answer is read while the form still exists, since it depends on the tree's focused node.
    return form->answer(form->ShowModal());
}

void registerEquipesWindows()
{
    // The picker is registered by address, which stays valid because gPicker has static storage.
    // The shell entry opens the window in management mode with no particular competition.
    setEquipesPicker(&gPicker);
    shellWindows().equipes = [] { TFormEquipes::display(EMPTY_INT_ID, eet_Standard); };
}
