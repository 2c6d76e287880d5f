#include "ui/fListHeaderInputBase.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "ui/cOBRIXEditors.h"
#include "ui/uSetupServices.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormListHeaderInputBase::TFormListHeaderInputBase(std::unique_ptr<TRgListHeaderInput> saisie, QWidget *parent)
    : TFormListBaseTools(parent), FSaisie(std::move(saisie))
{
    setWindowTitle(QStringLiteral("FormListHeaderInputBase"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    editFilter = new QLineEdit(this);
    editFilter->setObjectName(QStringLiteral("editFilter"));
    editFilter->setToolTip(QStringLiteral("Filtrer les données"));
    editFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    btnCompetitions = new QPushButton(QStringLiteral("Sélectionner une compétition"), this);
    btnCompetitions->setObjectName(QStringLiteral("btnCompetitions"));
    btnJournees = new QPushButton(QStringLiteral("Journée"), this);
    btnJournees->setObjectName(QStringLiteral("btnJournees"));
    btnCategories = new QPushButton(QStringLiteral("Tour"), this);
    btnCategories->setObjectName(QStringLiteral("btnCategories"));
    top->addWidget(editFilter, 1);
    top->addWidget(btnCompetitions, 2);
    top->addWidget(btnJournees, 1);
    top->addWidget(btnCategories, 1);
    layout->addLayout(top);

    popupMenuCategorie = new QMenu(this);
    MnuSerie = popupMenuCategorie->addAction(QStringLiteral("Série"));
    MnuDemiFinale = popupMenuCategorie->addAction(QStringLiteral("Finale B"));
    MnuFinale = popupMenuCategorie->addAction(QStringLiteral("Finale A"));
    btnCategories->setProperty("DropDownMenu", QVariant::fromValue<QObject *>(popupMenuCategorie));

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    for (const char *title : {"Place", "Dossard", "Elève / Equipe", "Equipe", "Genre", "Association",
                              "Perfs. référence", "Série / Ligne", "Qualifiés", "Performance"})
        vstListe->AddColumn(QString::fromUtf8(title));
    vstListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(34); // rows of two lines
    layout->addWidget(vstListe, 1);

    PopupMenuEtat = new QMenu(this);
    QMenu *etats = PopupMenuEtat->addMenu(QStringLiteral("Définir l'état"));
    MnuAbandon = etats->addAction(QStringLiteral("Abandon"));
    MnuDisqualifie = etats->addAction(QStringLiteral("Disqualifié"));
    MnuNonPartant = etats->addAction(QStringLiteral("Non partant..."));
    MnuAnnulerEtat = PopupMenuEtat->addAction(QStringLiteral("Annuler l'état"));
    PopupMenuEtat->addSeparator();
    MnuViderSerieCouloirOrdrePassage = PopupMenuEtat->addAction(QStringLiteral("Vider les couloirs et séries"));
    PopupMenuEtat->addSeparator();
    Voirlesdonnesdellve1 = PopupMenuEtat->addAction(QStringLiteral("Performances du participants..."));
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (PVirtualNode n = vstListe->GetNodeAt(pos)) {
            vstListe->SetFocusedNode(n);
            vstListe->SetSelected(n, true);
        }
        PopupMenuEtat->popup(vstListe->viewport()->mapToGlobal(pos));
    });

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSerieCouloir = new QPushButton(QStringLiteral("Affectation Série et Couloir..."), this);
    btnSerieCouloir->setObjectName(QStringLiteral("btnSerieCouloir"));
    addButtonBar(layout, {btnSerieCouloir}, {btnClose});

    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnCategories, &QPushButton::clicked, this, [this] { showPopupMenuActionOnButton(btnCategories); });
    connect(popupMenuCategorie, &QMenu::triggered, this, [this](QAction *a) { MnuSerieClick(a); });
    connect(editFilter, &QLineEdit::textChanged, this, [this] { editFilterChange(); });
    connect(MnuAbandon, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_ABANDON); });
    connect(MnuDisqualifie, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_DISQUALIFIE); });
    connect(MnuNonPartant, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_NON_PARTANT); });
    connect(MnuAnnulerEtat, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_AUCUN); });
    connect(MnuViderSerieCouloirOrdrePassage, &QAction::triggered, this,
            [this] { MnuViderSerieCouloirOrdrePassageClick(); });
    connect(Voirlesdonnesdellve1, &QAction::triggered, this, [this] { VoirlesdonnesdellveClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rInscriptionInput *r = row(node);
        if (!r)
            return {};
        if (column == lhc_Association)
            return getAssociationText(r->association);
        if (column == lhc_Eleve && mode_debug_enabled())
            return FSaisie->getText(*r, column) + QStringLiteral(" [") + QString::number(r->inscription.identifiant) +
                   QLatin1Char(']');
        return FSaisie->getText(*r, column);
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TRgListHeaderInput::compareRows(*row(a), *row(b), column, vstListe->SortDirection() == sdDescending);
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        vstListeEditing(node, column, allowed);
    };
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        return vstListeCreateEditor(node, column);
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { vstListeEdited(node, column); };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        vstListeNodeDblClick(node, column);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column,
                                         const QRect &rect) { paintCell(p, node, column, rect); };
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column) {
        paintText(p, node, column);
    };
    vstListe->OnAfterCellPaint = [](TVirtualStringTree *, QPainter &p, PVirtualNode node, int column,
                                    const QRect &rect) {
        if (column == lhc_Genre)
            if (const rInscriptionInput *r = row(node))
                DrawCenterGenreIcon(ImageList_Icon_16x16(), r->eleve.genre.libelle_court, p, rect);
    };
    // leaving the list drops an edit in progress
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (vstListe->IsEditing() && (!now || !vstListe->isAncestorOf(now)))
            vstListe->CancelEditNode();
    });
}

TFormListHeaderInputBase::~TFormListHeaderInputBase() = default;

void TFormListHeaderInputBase::FormCreate()
{
    TFormListBaseTools::FormCreate();
    FSaisie->create();
    initMenuCaptions();
    adaptButtonCaption();
}

TIntegerArray TFormListHeaderInputBase::AutoResizeVstListeColumnsRatios()
{
    const bool dossard = igCurrentChampionnat.useDossard();
    const bool equipe = FSaisie->AutoResizeVstListeColumnsRatios_UseEquipe();
    vstListe->SetColumnVisible(lhc_Dossard, dossard);
    vstListe->SetColumnVisible(lhc_Equipe, equipe);
    return TRgListHeaderInput::columnRatios(dossard, equipe);
}

IVTEditLinkPtr TFormListHeaderInputBase::vstListeCreateEditor_Serie()
{
    return std::make_shared<TInputOrdreDePassageEditLink>();
}

void TFormListHeaderInputBase::initMenuCaptions()
{
    MnuSerie->setText(QStringLiteral("Série"));
    MnuSerie->setData(TOUR_SERIE);
    MnuFinale->setText(QStringLiteral("Finale A"));
    MnuFinale->setData(TOUR_FINALE);
    MnuDemiFinale->setText(QStringLiteral("Finale B"));
    MnuDemiFinale->setData(TOUR_DEMI);
}

void TFormListHeaderInputBase::adaptButtonCaption()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    if (sel.tour.current == EMPTY_INT_ID || sel.tour.current <= 0) {
        btnCategories->setText(QStringLiteral("Tour"));
    } else {
        QAction *found = nullptr;
        for (QAction *a : popupMenuCategorie->actions())
            if (a->data().toInt() == sel.tour.current)
                found = a;
        if (!found) {
            found = MnuSerie;
            sel.tour.current = MnuSerie->data().toInt();
        }
        btnCategories->setText(found->text());
    }
    if (sel.competition.id <= 0) {
        sel.epreuve.id = EMPTY_INT_ID;
        sel.epreuve.nom.clear();
        btnCompetitions->setText(QStringLiteral("Sélectionner une compétition"));
    } else if (igCurrentChampionnat.getChampionnatSport() == cs_Cross) {
        btnCompetitions->setText(sel.competition.nom);
    } else {
        btnCompetitions->setText(sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom);
    }
    if (sel.journee.numero == EMPTY_INT_ID)
        btnJournees->setText(QStringLiteral("Journée"));
    else
        btnJournees->setText(QStringLiteral("J") + QString::number(sel.journee.numero) + QStringLiteral(" : ") +
                             dateDisplay(sel.journee.date_debut));
}

void TFormListHeaderInputBase::fillData(bool bFilterData)
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    std::vector<rInscriptionInput> data = FSaisie->fillData(bFilterData);
    for (rInscriptionInput &r : data) {
        PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
        vstListe->SetMultiLine(n, true);
    }
    vstListe->EndUpdate();
    if (bFilterData)
        filterData();
}

TRgListHeaderInput::TRows TFormListHeaderInputBase::rows() const
{
    TRgListHeaderInput::TRows out;
    out.reserve(vstListe->TotalCount());
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        out.append(row(n));
    return out;
}

void TFormListHeaderInputBase::filterData()
{
    const QString text = editFilter->text();
    vstListe->BeginUpdate();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        vstListe->SetVisible(n, TRgListHeaderInput::filterMatches(*row(n), text));
    vstListe->EndUpdate();
}

void TFormListHeaderInputBase::editFilterChange()
{
    if (TRgListHeaderInput::isFilterText(editFilter->text()))
        filterData();
}

void TFormListHeaderInputBase::btnCloseClick()
{
    setModalResult(mrCancel);
    close();
}

void TFormListHeaderInputBase::btnCompetitionsClick()
{
    TRgListHeaderInput &s = *FSaisie;
    const rInscriptionIdentifiants copy = s.selectHeaderIdentifiants;
    s.initInscriptions();
    const rInscriptionIdentifiants answer = setupServices().selectCompetition(igCurrentChampionnat.data.structure.numec,
                                                                              igCurrentChampionnat.data.identifiant,
                                                                              true, false, copy, s.iInscriptions.get());
    if (answer.competition.id == copy.competition.id && answer.epreuve.id == copy.epreuve.id &&
        answer.structure_numec == copy.structure_numec)
        return; // cancelled, or the same choice: nothing changes
    rInscriptionIdentifiants &sel = s.selectHeaderIdentifiants;
    sel = answer;
    sel.tour.mode_tour = isKindNatation(igCurrentChampionnat.getChampionnatSport())
                             ? igCurrentChampionnat.getParamModeTour(sel.competition.id, EMPTY_INT_ID)
                             : igCurrentChampionnat.getParamModeTour(sel.competition.id, sel.epreuve.id);
    sel.journee = {};
    sel.journee.numero = EMPTY_INT_ID;
    sel.tour.current = copy.tour.current;
    sel.nbParticipants = copy.nbParticipants;
    sel.nbQualifieParTour = copy.nbQualifieParTour;
    const recJourneeData j = getJourneeSiUniqueOrSameDate(igCurrentChampionnat.data.structure.numec, sel.competition.id,
                                                          sel.epreuve.id, copy.journee.date_debut);
    if (j.numero != EMPTY_INT_ID) {
        sel.journee.numero = j.numero;
        sel.journee.date_debut = j.date_debut;
        sel.journee.date_fin = j.date_fin;
    }
    s.CompetitionHaveChanged();
    adaptButtonCaption();
    fillData(true);
}

void TFormListHeaderInputBase::btnJourneesClick()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    if (sel.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    const recJourneeData j =
        setupServices().selectJournee(igCurrentChampionnat.data.structure.numec, sel.competition.id, sel.epreuve.id);
    sel.journee.numero = j.numero;
    sel.journee.date_debut = j.date_debut;
    sel.journee.date_fin = j.date_fin;
    if (j.numero == EMPTY_INT_ID)
        sel.journee = {EMPTY_INT_ID, {}, {}};
    adaptButtonCaption();
    fillData(true);
}

void TFormListHeaderInputBase::MnuSerieClick(QAction *item)
{
    if (!item)
        return;
    btnCategories->setText(item->text());
    FSaisie->selectHeaderIdentifiants.tour.current = item->data().toInt();
    FSaisie->CompetitionHaveChanged();
    fillData(true);
}

void TFormListHeaderInputBase::vstListeEditing(PVirtualNode node, int column, bool &allowed)
{
    const rInscriptionInput *r = row(node);
    allowed = r && FSaisie->canEdit(*r, column);
    if (allowed)
        FEditStartValue = editedValue(*r, column);
}

int TFormListHeaderInputBase::editedValue(const rInscriptionInput &r, int column) const
{
    switch (column) {
    case lhc_Reference:
        return r.tour.reference;
    case lhc_Performance:
        return r.tour.performance;
    case lhc_Serie:
        return r.tour.serie * 1000000 + r.tour.couloir * 1000 + r.tour.ordre_de_passage;
    default:
        return 0;
    }
}

IVTEditLinkPtr TFormListHeaderInputBase::vstListeCreateEditor(PVirtualNode, int column)
{
    std::shared_ptr<TPropertyEditLink> link;
    if (column == lhc_Reference)
        link = std::make_shared<TInputPerfReferenceEditLink>();
    else if (column == lhc_Performance)
        link = std::make_shared<TInputPerformanceEditLink>();
    else if (column == lhc_Serie)
        link = std::dynamic_pointer_cast<TPropertyEditLink>(vstListeCreateEditor_Serie());
    if (link)
        initEditLink(link.get());
    return link;
}

void TFormListHeaderInputBase::vstListeEdited(PVirtualNode node, int column)
{
    rInscriptionInput *r = row(node);
    if (!r || (column != lhc_Reference && column != lhc_Performance && column != lhc_Serie))
        return;
    // a refused text left the cell as it was: nothing to store
    if (editedValue(*r, column) != FEditStartValue) {
        vstListe->BeginUpdate();
        if (column == lhc_Reference)
            FSaisie->vstListeEdited_UpdatePerfReference(*r);
        else if (column == lhc_Performance)
            FSaisie->vstListeEdited_UpdatePerformance(*r, rows());
        else
            vstListeEdited_UpdatedSerieOrOrdrePassage(node);
        vstListe->EndUpdate();
        if (column == lhc_Performance)
            FSaisie->vstListeEditing_RemoveResultatsOthersTours();
    }
    editNextNode(node, column);
}

void TFormListHeaderInputBase::vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node)
{
    if (const rInscriptionInput *r = row(node))
        FSaisie->vstListeEdited_UpdateOrdreDePassage(*r);
}

void TFormListHeaderInputBase::vstListeEditNodeSerieDefault()
{
    if (PVirtualNode n = vstListe->FocusedNode())
        editNode(n, lhc_Serie);
}

void TFormListHeaderInputBase::vstListeNodeDblClick(PVirtualNode node, int column)
{
    if (!node || !vstListe->FocusedNode())
        return;
    switch (column) {
    case lhc_Reference:
        editNode(node, lhc_Reference);
        return;
    case lhc_Qualifie:
        vstListeToogleQualifies();
        return;
    case lhc_Serie:
        if (FSaisie->vstListeEditing_AuthorizedColumn(lhc_Serie)) {
            vstListeEditNodeSerie();
            return;
        }
        break;
    case lhc_Place:
        if (vstListeEditNodePlace())
            return;
        break;
    default:
        break;
    }
    editNode(node, lhc_Performance);
}

void TFormListHeaderInputBase::MenuEtatAction(int nEtat)
{
    PVirtualNode n = vstListe->FocusedNode();
    if (!n)
        return;
    vstListe->BeginUpdate();
    FSaisie->MenuEtatAction(*row(n), nEtat, rows());
    vstListe->EndUpdate();
}

void TFormListHeaderInputBase::vstListeToogleQualifies()
{
    if (PVirtualNode n = vstListe->FocusedNode()) {
        FSaisie->vstListeToogleQualifies(*row(n));
        vstListe->InvalidateNode(n);
    }
}

void TFormListHeaderInputBase::MnuViderSerieCouloirOrdrePassageClick()
{
    vstListe->BeginUpdate();
    FSaisie->viderSerieCouloirOrdrePassage(rows());
    vstListe->EndUpdate();
}

void TFormListHeaderInputBase::VoirlesdonnesdellveClick()
{
    if (PVirtualNode n = vstListe->FocusedNode())
        if (TInscription *e = FSaisie->getInscription(*row(n)))
            setupServices().displayTourValues(*e);
}

void TFormListHeaderInputBase::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(FSaisie->selectHeaderIdentifiants, false, text);
    if (FSaisie->iInscriptions) {
        FSaisie->resetInscriptions();
        fillData(true);
    }
}

void TFormListHeaderInputBase::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    if (r->tour.etat != ETAT_AUCUN) {
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
    } else if (column == lhc_Place && FSaisie->getInscription(*r) &&
               FSaisie->vstListeBeforeCellPaint_QualifieProchainTour(
                   *r, FSaisie->selectHeaderIdentifiants.tour.current,
                   FSaisie->selectHeaderIdentifiants.tour.mode_tour)) {
        fillCellWithColor(vstListe, node, painter, greenDarkColor(), greenDarkOddColor(), rect);
    }
}

void TFormListHeaderInputBase::paintText(QPainter &painter, PVirtualNode node, int column)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    if (column == lhc_Qualifie) {
        fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        return;
    }
    if (r->tour.etat != ETAT_AUCUN) {
        fontCellWithColorAndStyle(painter, redDarkColor(), column == lhc_Place ? fsBold : 0);
        return;
    }
    const auto &t = r->tour;
    const bool grey = (column == lhc_Place && t.place <= 0) || (column == lhc_Reference && t.reference <= 0) ||
                      (column == lhc_Serie && t.serie + t.couloir + t.ordre_de_passage == 0) ||
                      (column == lhc_Performance && t.performance <= 0) ||
                      (column == lhc_Equipe && r->inscription.equipe.id <= 0) ||
                      (column == lhc_Dossard && r->inscription.common.dossard == 0);
    if (grey)
        fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
}
