/*
 * Shows the members of one team, tells whether its composition is valid, and in edit mode adds or
 * removes members and saves the bonus. Nearly all the work is done by the membres object: init
 * gives it the team, the filters and its callbacks, fillData has it reload its rows and verdict,
 * and the grid, the banner and the red cells are drawn from these. Each add or remove ends in
 * another fillData. The static calls run init, then the modal loop, then fermer, which does its
 * work once however the window was closed.
 */
#include "setup/fMembresEquipe.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/TextOrder.h"
#include "setup/fMembres.h"
#include "setup/fSousChampionnat.h"
#include "setup/uParticipants.h"
#include "ui/uBannerHintTools.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The sub-championship chooser is held as a replaceable function, with the selection window as its
// default.
TFormMembresEquipe::TFormMembresEquipe(QWidget *parent)
    : TFormListBaseTools(parent), choisirSousChampionnat(&TFormSousChampionnat::select)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Membres de l'équipe"));
    auto *layout = new QVBoxLayout(this);
    lblEquipe = new QLabel(this);
    layout->addWidget(lblEquipe);
    pnlBanner = new QWidget(this);
    auto *bannerLayout = new QVBoxLayout(pnlBanner);
    lblBanner = new QLabel(pnlBanner);
    lblBanner->setWordWrap(true);
    bannerLayout->addWidget(lblBanner);
    layout->addWidget(pnlBanner);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Genre", "Elève", "Association", "Compétition"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    // A node stores just an index into membres.rows, so the nodes must be rebuilt whenever the
    // rows change. Text, sorting and painting all go through this lookup.
    auto row = [this](PVirtualNode node) -> const rMembreEquipe & {
        return membres.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row);
    };
    vstListe->OnGetText = [row](TVirtualStringTree *, PVirtualNode node, int column) {
        const rMembreEquipe &m = row(node);
        switch (column) {
        case COL_GENRE:
            return QString(); // the icon
        case COL_ELEVE: {
            QString s = m.nom_prenom + QStringLiteral("\n") + m.numec + QStringLiteral(" - ") + m.categories_libelle;
            // In debug mode the entry's identifier is added after the categories.
            if (igSession.mode_debug)
                s += QStringLiteral(" - ") + QString::number(m.inscription.identifiant);
            return s;
        }
        case COL_ASSOS:
            return igCurrentChampionnat.haveSousChampionnatAccess()
                       ? m.association.sigle + QStringLiteral("\n") + m.inscription.sous_championnat.nom
                       : m.association.sigle;
        case COL_COMPET: {
            QString s = m.inscription.competition.libelle + QStringLiteral("\n") + m.inscription.epreuve.libelle;
            // The day is shown only when multi-day entries are not authorised.
            if (!isMultiJourneeAutorised())
                s += QStringLiteral(" - ") + m.inscription.journee.date.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            return s;
        }
        default:
            return QString();
        }
    };
    // Names, associations and competitions are sorted with compareTextOrder, the short gender
    // label with a plain comparison. The pupil column falls in the default case and sorts by name.
    vstListe->OnCompareNodes = [row](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const rMembreEquipe &x = row(a);
        const rMembreEquipe &y = row(b);
        switch (column) {
        case COL_ASSOS:
            return compareTextOrder(x.association.sigle, y.association.sigle);
        case COL_COMPET:
            return compareTextOrder(x.inscription.competition.libelle, y.inscription.competition.libelle);
        case COL_GENRE:
            return QString::compare(x.genre_libelle_court, y.genre_libelle_court);
        default:
            return compareTextOrder(x.nom_prenom, y.nom_prenom);
        }
    };
    // The verdict concerns the team as a whole, so a fault colours its column on every row. With
    // multiGenres set, the gender cells of rows 0, 1 and 2 get redColor, redOddColor and redColor.
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recCompositionVerdict &v = membres.verdict;
        const bool red = (column == COL_ASSOS && v.multiAssociations) || (column == COL_COMPET && v.multiCategories) ||
                         (column == COL_GENRE && v.multiGenres);
        if (red)
            painter.fillRect(rect, (node->index() % 2) ? redOddColor() : redColor());
    };
    vstListe->OnAfterCellPaint = [row](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                       const QRect &rect) {
        if (column == COL_GENRE)
            DrawCenterGenreIcon(ImageList_Icon_16x16(), row(node).genre_libelle_court, painter, rect);
    };
    // a member outside the team's sub-championship
    vstListe->OnPaintText = [this, row](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        // For a team of sub-championship 4, a member entered under 7 has its association text in
        // red. Without access to sub-championships the test is skipped.
        if (column == COL_ASSOS && igCurrentChampionnat.haveSousChampionnatAccess() &&
            row(node).inscription.sous_championnat.id != membres.request.sous_championnat.id)
            painter.setPen(Qt::red);
    };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuRetirerEpreuve = PopupMenu->addAction(QStringLiteral("Retirer l'épreuve sélectionnée de l'équipe"));
    MnuRetirerToutes = PopupMenu->addAction(QStringLiteral("Retirer toutes les épreuves pour l'élève de l'équipe..."));
    connect(MnuRetirerEpreuve, &QAction::triggered, this, [this] { retirerEpreuveClick(); });
    connect(MnuRetirerToutes, &QAction::triggered, this, [this] { retirerToutesEpreuvesClick(); });
    // The menu holds nothing but removals, so it does not open when the window is there to
    // consult.
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (bEditing)
            PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos));
    });

    lblSousChampionnat = new QLabel(this);
    lblBonus = new QLabel(QStringLiteral("Bonus :"), this);
    cbxBonus = new QComboBox(this);
    edtValeurBonus = new QSpinBox(this);
    edtValeurBonus->setRange(0, 1000);
    edtValeurBonus->setValue(5);
    btnAffecter = new QPushButton(QStringLiteral("Affecter à tous les membres"), this);
    btnAjouter = new QPushButton(QStringLiteral("Ajouter des membres..."), this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {lblSousChampionnat, btnAffecter, lblBonus, cbxBonus, edtValeurBonus},
                 {btnAjouter, btnFermer});
    // fermer runs before the modal result is set, so the composition warning appears while the
    // window is still open.
    connect(btnFermer, &QPushButton::clicked, this, [this] {
        fermer();
        setModalResult(mrCancel);
    });
    connect(btnAjouter, &QPushButton::clicked, this, [this] { btnAjouterClick(); });
    connect(btnAffecter, &QPushButton::clicked, this, [this] { btnAffecterClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        // One typed character is not enough to filter; two or more are, and so is an empty field,
        // which brings all the rows back.
        if (text.trimmed().length() > 1 || text.trimmed().isEmpty())
            FilterRecords();
    });
}

// Meant to run once per window: it adds the bonus entries and connects the combo box, so a second
// call would double both.
void TFormMembresEquipe::init(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId,
                              const QString &sSousChampionnatNom, int nCompetitionId, int nEpreuveId, int nFlagBonus,
                              int nValeurBonus, bool bEdit)
{
    bEditing = bEdit;
    membres.request.equipe.id = nEquipeId;
    membres.request.equipe.nom = sEquipeNom;
    // With no positive identifier the request is left without a sub-championship from here.
    if (nSousChampionnatId > 0)
        membres.setSousChampionnat(nSousChampionnatId, sSousChampionnatNom);
    membres.nFilterMembreCompetitionId = nCompetitionId;
    membres.nFilterMembreEpreuveId = nEpreuveId;
    membres.inscriptions = openParticipantsHub() ? openParticipantsHub()->inscriptions() : nullptr;
    // The callback looks the hub up again at each call instead of keeping the pointer, so it does
    // nothing if the hub has gone by then.
    if (openParticipantsHub())
        membres.relaisChanged = [] {
            if (TParticipantsHub *hub = openParticipantsHub())
                hub->relaisChanged();
        };
    // Goes through the form's member at the time of the call, so a chooser replaced after init is
    // still the one used.
    membres.choisirSousChampionnat = [this](int nOriginalId, int nCompetitionId, bool bObligatoire,
                                            const QString &sMessage) {
        return choisirSousChampionnat(nOriginalId, nCompetitionId, bObligatoire, sMessage);
    };
    // Comes after the team, the filters, the entries and the callbacks, so that they are all in
    // place when the parameters are set up.
    membres.initParams();
    const TChampionnat &c = igCurrentChampionnat;
    lblEquipe->setText(QStringLiteral("Membres de l'équipe : ") + sEquipeNom);
    if (c.haveSousChampionnatAccess())
        vstListe->SetColumnText(COL_ASSOS, QStringLiteral("Association / Sous-Championnat"));
    QStringList bonus;
    c.availablesBonusInTeam(bonus);
    cbxBonus->addItems(bonus);
    cbxBonus->setVisible(!bonus.isEmpty());
    lblBonus->setVisible(!bonus.isEmpty());
    // A flag outside the list is ignored and the first bonus stays selected: with three bonuses, 0
    // to 2 are accepted and 3 is not.
    if (nFlagBonus >= 0 && nFlagBonus < bonus.size())
        cbxBonus->setCurrentIndex(nFlagBonus);
    // Keeps the last accepted bonus, to detect a real change and to go back to it after a failed
    // save. It is -1 when there is no bonus.
    FFlagBonus = cbxBonus->currentIndex();
    edtValeurBonus->setVisible(c.availablesSpecificBonusValuesInTeamEnabled());
    // When consulting, the caller's value is not used and the field keeps its initial 5.
    if (bEdit)
        edtValeurBonus->setValue(nValeurBonus);
    btnAjouter->setVisible(bEdit);
    // Connected after the initial choice is made, so that opening the window does not save the
    // bonus again.
    connect(cbxBonus, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index == FFlagBonus)
            return;
        if (membres.setBonusFlag(index)) {
            FFlagBonus = index;
            return;
        }
        // The save failed, so the former bonus is put back. Signals are blocked so that going back
        // is not taken for a new choice.
        const QSignalBlocker blocker(cbxBonus);
        cbxBonus->setCurrentIndex(FFlagBonus);
        ShowMessage(QStringLiteral("Le bonus de l'équipe n'a pas pu être enregistré."));
    });
    fillData();
}

void TFormMembresEquipe::fillData()
{
    // Reloads the rows and the verdict first, since the nodes, the banner and the buttons below
    // are all derived from them.
    membres.fillData();
    vstListe->Clear();
    TVirtualTreeSink<rNode> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    sink.beginUpdate();
    for (int i = 0; i < membres.rows.size(); ++i)
        sink.addNode(rNode{i});
    sink.endUpdate();
    const recCompositionVerdict &v = membres.verdict;
    switch (v.banner) {
    case cb_Erreur:
        setBannerHintError(v.bannerText, pnlBanner, nullptr);
        break;
    case cb_Succes:
        setBannerHintSuccess(v.bannerText, pnlBanner, nullptr);
        break;
    case cb_Aucun:
        setBannerHintWarning(v.bannerText, pnlBanner, nullptr);
        break;
    }
    lblSousChampionnat->setText(membres.request.sous_championnat.nom);
    // Needs edit mode and a real sub-championship, as there is otherwise nothing to assign to the
    // members.
    btnAffecter->setVisible(bEditing && membres.request.sous_championnat.id > 0);
    // New nodes know nothing of the text already typed, so the filter is applied again at the end.
    FilterRecords();
}

void TFormMembresEquipe::FilterRecords()
{
    // The accents are stripped from the search text once, before the loop. A row stays visible if
    // its name, number, association or competition contains that text; an empty text keeps all the
    // rows.
    const QString text = SupprimeAccents(EditFilter->text().trimmed());
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rMembreEquipe &m = membres.rows.at(TVirtualStringTree::GetNodeData<rNode>(node)->row);
        vstListe->SetVisible(node, text.isEmpty() || filterRecordsContainsText(m.nom_prenom, text) ||
                                       filterRecordsContainsText(m.numec, text) ||
                                       filterRecordsContainsText(m.association.sigle, text) ||
                                       filterRecordsContainsText(m.inscription.competition.libelle, text));
    }
    vstListe->EndUpdate();
}

void TFormMembresEquipe::btnAjouterClick()
{
    // The current verdict and the sport decide whether members may still be added. A text that is
    // not empty is the reason for refusing, and the picker is then not opened.
    const QString refus = refusAjoutMembres(membres.verdict, igCurrentChampionnat.getChampionnatSport());
    if (!refus.isEmpty()) {
        ShowMessage(refus);
        return;
    }
    // The first member stands for the team's association; an empty team gives an empty number.
    const QString numec = membres.rows.isEmpty() ? QString() : membres.rows.first().association.numec;
    TFormMembres::display(membres.request.equipe.id, EMPTY_INT_ID, membres.request.equipe.nom, EMPTY_INT_ID,
                          EMPTY_INT_ID, QString(), membres.request.sous_championnat.id,
                          membres.request.sous_championnat.nom, membres.nFilterMembreCompetitionId, EMPTY_INT_ID, numec,
                          mm_Equipe);
    // Done whether the picker was validated or cancelled, as its answer is not looked at.
    fillData();
}

void TFormMembresEquipe::btnAffecterClick()
{
    if (!membres.affecterSousChampionnatATous())
        ShowMessage(QStringLiteral("Le sous-championnat n'a pas pu être affecté aux membres."));
    // The rows are kept and just painted again, which is enough for the association column to show
    // the new values and colour.
    vstListe->viewport()->update();
}

int TFormMembresEquipe::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    // -1 means that no row has the focus; both removal commands test for it before indexing the
    // rows.
    return node ? TVirtualStringTree::GetNodeData<rNode>(node)->row : -1;
}

void TFormMembresEquipe::afterRetrait(TMembresEquipe::eRetrait result)
{
    // A removal given up by the user changes nothing, so the grid is left alone with its focus.
    if (result == TMembresEquipe::rt_Annule)
        return;
    if (result == TMembresEquipe::rt_Echec)
        ShowMessage(QStringLiteral("Le membre n'a pas pu être retiré de l'équipe, rien n'a été modifié."));
    // Runs after a failure as well as after a success, so that the grid shows what is really
    // stored.
    fillData();
}

void TFormMembresEquipe::retirerEpreuveClick()
{
    const int row = focusedRow();
    // The index is valid only until the rows are reloaded, which afterRetrait does, so it is read
    // again at each click.
    if (bEditing && row >= 0)
        afterRetrait(membres.retirerEpreuve(row));
}

void TFormMembresEquipe::retirerToutesEpreuvesClick()
{
    const int row = focusedRow();
    if (bEditing && row >= 0)
        afterRetrait(membres.retirerToutesEpreuves(row));
}

void TFormMembresEquipe::fermer()
{
    if (FClosed)
        return;
    // Set before the message and the save, so a second call made in the meantime returns at once.
    // The button, the close event and the static calls can all reach this method for one closing.
    FClosed = true;
    // A warning only: an incorrect team does not stop the window from closing.
    if (!membres.isCorrectTeam())
        ShowMessage(QStringLiteral("La composition de l'équipe n'est pas correcte !"));
    // The bonus value is handed over here, not while it is being typed; bEditing goes with it to
    // tell editing from consulting.
    membres.fermer(bEditing, edtValeurBonus->value());
}

void TFormMembresEquipe::closeEvent(QCloseEvent *event)
{
    // Covers closing by the title bar, which does not go through the button.
    fermer();
    TFormListBaseTools::closeEvent(event);
}

void TFormMembresEquipe::fillMembers(int nEquipeId, const QString &sEquipeNom, int nSousChampionnatId,
                                     const QString &sSousChampionnatNom, int nCompetitionId, int nEpreuveId,
                                     int nFlagBonus, int nValeurBonus)
{
    auto form = createForm<TFormMembresEquipe>();
    form->init(nEquipeId, sEquipeNom, nSousChampionnatId, sSousChampionnatNom, nCompetitionId, nEpreuveId, nFlagBonus,
               nValeurBonus, true);
    form->ShowModal();
    // Catches a closing that passed through neither the button nor the close event; after either
    // of them it does nothing.
    form->fermer();
}

void TFormMembresEquipe::display(int nEquipeId, const QString &sEquipeNom, int nCompetitionId, int nEpreuveId,
                                 int nFlagBonus)
{
    auto form = createForm<TFormMembresEquipe>();
    // Consult mode: no sub-championship is given, and the 0 passed as bonus value is not shown
    // because bEdit is false.
    form->init(nEquipeId, sEquipeNom, EMPTY_INT_ID, QString(), nCompetitionId, nEpreuveId, nFlagBonus, 0, false);
    form->ShowModal();
    form->fermer();
}
