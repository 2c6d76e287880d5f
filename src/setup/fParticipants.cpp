/*
 * Shows the entries of the current championship in a filterable list and turns clicks and menu
 * items into calls on a TParticipantsHub, which holds the data and the rules. FormCreate() creates
 * the hub, then the menus, then the first list, and the callbacks rely on that order. Tree nodes
 * hold copies of the hub's entries: RefreshData() rebuilds them from the hub's list, while
 * FillData() has the hub reload first. FilterRecords() then only hides nodes, so commands choose
 * between all rows and visible rows. Sport-specific commands and checks come from sportHooks(),
 * looked up by the championship's sport.
 */
#include "setup/fParticipants.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/rgInscriptions.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uKindSetup.h"
#include "model/uSportHooks.h"
#include "rules/rgAffectationDossards.h"
#include "setup/fDisplayTourValues.h"
#include "setup/fParticipantCompetition.h"
#include "setup/fParticipantsEquipes.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/fEleve.h"
#include "ui/fEleveListe.h"
#include "ui/fImpressionDossardCfg.h"
#include "ui/uSessionControls.h"
#include "ui/uSetupServices.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pointer leads into the node's own data, so it is valid only until the tree is cleared.
// RefreshData() and FillData() both do that, and a row needed afterwards has to be copied first.
rInscription *participantOf(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<rInscription>(node);
}

// Colours other than the two named cases fall back to black.
QColor couleurDe(eParticipantsLigneCouleur c)
{
    switch (c) {
    case plc_Gris:
        return ligthGrayColor();
    case plc_RougeFonce:
        return redDarkColor();
    default:
        return Qt::black;
    }
}

QPushButton *menuButton(const QString &caption, QMenu *menu, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setMenu(menu);
    return b;
}

} // namespace

// Only creates and connects widgets. The hub does not exist yet and the three button menus are
// still empty; FormCreate() supplies both.
TFormParticipants::TFormParticipants(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Gestion des participants"));
    setObjectName(QStringLiteral("FormParticipants"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    btnCompetitions = new QPushButton(QStringLiteral("Toutes les compétitions"), this);
    btnJournees = new QPushButton(QStringLiteral("Journée"), this);
    btnRevert = new QPushButton(this);
    btnRevert->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    EditFilter = new QLineEdit(this);
    EditFilter->setToolTip(QStringLiteral("Filtrer les données avec critères complexes"));
    EditFilter->setClearButtonEnabled(true);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    top->addWidget(btnCompetitions, 2);
    top->addWidget(btnJournees, 1);
    top->addWidget(btnRevert);
    top->addWidget(EditFilter, 2);
    top->addWidget(Label2);
    layout->addLayout(top);

    PanelDebugConfig = new QWidget(this);
    auto *debug = new QHBoxLayout(PanelDebugConfig);
    lblMultiCompet = new QLabel(PanelDebugConfig);
    lblDossard = new QLabel(PanelDebugConfig);
    debug->addWidget(lblMultiCompet);
    debug->addWidget(lblDossard);
    layout->addWidget(PanelDebugConfig);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    layout->addWidget(vstListe, 1);

    MenuDossards = new QMenu(this);
    MenuEquipes = new QMenu(this);
    MenuPrints = new QMenu(this);
    // The menu is attached while empty. configureMenus() fills the same object later, so the
    // button needs no further change.
    btnDossards2 = menuButton(QStringLiteral("Dossards"), MenuDossards, this);
    btnComposerEquipe = menuButton(QString(), MenuEquipes, this);
    btnPrints2 = menuButton(QStringLiteral("Impressions"), MenuPrints, this);
    edtNumec = new QLineEdit(this);
    edtNumec->setToolTip(QStringLiteral("Ajouter un élève par son nom"));
    btnAddNumec = new QPushButton(QStringLiteral("Ajouter"), this);
    btnAdd = new QPushButton(QStringLiteral("Ajouter des participants..."), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner le participant"), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnDossards2, btnComposerEquipe, btnPrints2},
                 {edtNumec, btnAddNumec, btnAdd, btnSelectionner, btnClose});

    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnAddNumec, &QPushButton::clicked, this, [this] { btnAddNumecClick(); });
    // Enter in the name field runs the same code as the "Ajouter" button.
    connect(edtNumec, &QLineEdit::returnPressed, this, [this] { btnAddNumecClick(); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnRevert, &QPushButton::clicked, this, [this] { btnRevertClick(); });
    // Not every change of text refilters: TParticipantsFilter::refilters() decides. When it says
    // no, the list keeps the result of the previous filter.
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (TParticipantsFilter::refilters(text))
            FilterRecords();
    });
    setupTree();
}

TFormParticipants::~TFormParticipants() = default;

// Nine shares, in the order of the columns added by setupTree(), and each set adds up to 100.
// Without teams the last column gets 0 and its room goes to the association, birth date,
// competition and performance columns. A new column needs a value in both sets.
TIntegerArray TFormParticipants::AutoResizeVstListeColumnsRatios()
{
    // "Performances" holds a round's label and its mark on one line
    if (!currentKindSetup().participants.equipes)
        return {5, 5, 18, 5, 20, 15, 20, 12, 0};
    return {5, 5, 18, 5, 14, 10, 14, 11, 18};
}

void TFormParticipants::setupTree()
{
    // The position of a header is the column number that the callbacks compare with the COL_
    // constants, so a header can't be moved or inserted here without changing those. The names
    // hold accents, hence fromUtf8().
    for (const char *header :
         {"Locale", "Dossard", "Elève", "Genre", "Association sportive", "Date naissance/Catégorie", "Compétition",
          "Performances", "Equipe / Relais / Sous-Championnat"})
        vstListe->AddColumn(QString::fromUtf8(header), 80);
    vstListe->SetDefaultNodeHeight(60);
    vstListe->SetHeaderClickSorts(true);
    vstListe->header()->setSectionsMovable(true);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const rInscription *r = participantOf(node);
        return r ? hub->cellText(*r, column) : QString();
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TParticipantsHub::compare(*participantOf(a), *participantOf(b), column);
    };
    // A deactivated entry is red in all its cells, and this test comes first, so its bib cell is
    // red even when it has a number. For other entries only the bib cell is coloured: a bib of 12
    // gives green, 0 gives red.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &rect) {
        const rInscription *r = participantOf(node);
        if (r->flag_actif == INSCRIPTION_ETAT_DESACTIVE)
            fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
        else if (column == COL_DOSSARD) {
            if (r->common.dossard > 0)
                fillCellWithColor(tree, node, painter, greenColor(), greenOddColor(), rect);
            else
                fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
        }
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column == COL_DOSSARD)
            fontCellWithColorAndStyle(
                painter, participantOf(node)->common.dossard > 0 ? greenDarkColor() : redDarkColor(), fsBold);
    };
    // The team cell is drawn by hand because its lines can differ in colour and weight, which one
    // text with one font can't show. Other columns return early and keep the default drawing.
    vstListe->OnDrawText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                  const QString &, const QRect &rect, bool &defaultDraw) {
        if (column != COL_EQUIPE)
            return;
        defaultDraw = false;
        const QVector<recParticipantsLigne> lines = hub->equipeLignes(*participantOf(node));
        // The cell is shared equally between the lines: 60 pixels and 3 lines give bands of 20,
        // starting at 0, 20 and 40. The test for an empty list avoids a division by zero; the loop
        // then draws nothing.
        const int h = lines.isEmpty() ? rect.height() : rect.height() / int(lines.size());
        painter.save();
        for (int i = 0; i < lines.size(); ++i) {
            // Five pixels are taken off the width so that the right-aligned text does not touch
            // the cell's edge.
            const QRect band(rect.left(), rect.top() + i * h, rect.width() - 5, h);
            QFont f = painter.font();
            // Set for each line, since the painter keeps its font from one turn to the next and a
            // bold line would otherwise make the following ones bold.
            f.setBold(lines[i].couleur == plc_RougeFonce);
            painter.setFont(f);
            painter.setPen(couleurDe(lines[i].couleur));
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, lines[i].texte);
        }
        // Undoes the font and pen changes, so they do not reach the cells painted next.
        painter.restore();
    };
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &rect) {
        const rInscription *r = participantOf(node);
        if (column == COL_LOCALE) {
            // A negative icon means there is nothing to show for this entry.
            const int icon = hub->localIcon(*r);
            if (icon >= 0)
                DrawCenterIcon(ImageList_Icon_16x16(), 16, icon, rect, painter);
        } else if (column == COL_GENRE) {
            DrawCenterGenreIcon(ImageList_Icon_16x16(), r->eleve.genre.libelle_court, painter, rect);
        }
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int column) { dblClick(column); };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // PopupMenu is read when the click comes, not when the connection is made, as configureMenus()
    // creates it later. The position arrives in widget coordinates and is mapped to the screen for
    // popup().
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });
}

// Builds all the menus, then hides what the kind of championship does not use. It is meant to run
// once: the button menus are added to and not cleared, so a second call would double their items.
void TFormParticipants::configureMenus()
{
    const TChampionnat &c = igCurrentChampionnat;
    const TKindParticipants &kind = currentKindSetup().participants;
    const bool debug = igSession.mode_debug;
    PopupMenu = new QMenu(this);
    // Adds an item and connects it when a function is given. Items created without one, such as
    // the management windows, have no effect until something else connects to the returned action.
    auto act = [this](QMenu *menu, const char *caption, const std::function<void()> &f = {}) {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        if (f)
            connect(a, &QAction::triggered, this, f);
        return a;
    };

    // bibs
    act(MenuDossards, "Affecter AUTOMATIQUEMENT les dossards", [this] { affecterDossardsClick(false); });
    act(MenuDossards, "Affecter AUTOMATIQUEMENT les dossards avec exceptions...",
        [this] { affecterDossardsClick(true); });
    act(MenuDossards, "Annulation des affectations...", [this] { annulerDossardsClick(); });
    MenuDossards->addSeparator();
    MnuAffecterDossard = act(MenuDossards, "Affectation d'un dossard...", [this] { affecterDossardClick(); });
    MnuSupprimerDossard = act(MenuDossards, "Supprimer le dossard...", [this] { supprimerDossardClick(); });
    MenuDossards->addSeparator();
    MnuImprimerDossard = act(MenuDossards, "Impression du dossard...", [this] { imprimerDossardClick(); });
    act(MenuDossards, "Imprimer les dossards...", [this] { imprimerDossardsClick(); });
    // The same menu object serves the button and the list's pop-up, so an item hidden or disabled
    // in one is so in the other. The text set here belongs to the entry in the pop-up.
    PopupMenu->addMenu(MenuDossards)->setText(QStringLiteral("Dossards"));
    MnuMultiInscriptions = act(PopupMenu, "Multi-inscriptions...", [this] { displayParticipantCompetition(); });

    QMenu *inscriptions = PopupMenu->addMenu(QStringLiteral("Inscriptions"));
    MnuSupprimerInscription = act(inscriptions, "Supprimer l'inscription...", [this] { supprimeInscriptionClick(); });
    MnuSupprimerVisibles = act(inscriptions, "Supprimer toutes les inscriptions visibles...",
                               [this] { supprimeInscriptionsVisiblesClick(); });
    MnuReactiver = act(inscriptions, "Réactiver l'inscription", [this] { reactiveInscriptionClick(); });
    MnuReactiverVisibles = act(inscriptions, "Réactiver toutes les inscriptions visibles",
                               [this] { reactiveInscriptionsVisiblesClick(); });

    MnuIncompletes = act(PopupMenu, "Vérifier les inscriptions incomplètes...", [this] { verifierIncompletesClick(); });
    // the kind's own commands, each an item or a submenu
    if (const auto *commandes = sportHooks().participants.commandes.find(c.getChampionnatSport())) {
        // A std::function is used because the lambda calls itself for submenus. It captures itself
        // by reference, which holds as long as it is called only within this block, as it is; the
        // click handlers must not capture it.
        const std::function<QAction *(QMenu *, const TParticipantsCommande &)> ajoute =
            [this, &ajoute](QMenu *menu, const TParticipantsCommande &commande) {
                if (commande.items.isEmpty()) {
                    QAction *a = menu->addAction(commande.caption);
                    // The action is copied into the handler, so a later click does not depend on
                    // the command object that was read here.
                    connect(a, &QAction::triggered, this, [this, action = commande.action] { commandeClick(action); });
                    return a;
                }
                QMenu *sousMenu = menu->addMenu(commande.caption);
                // Nested items are added at any depth. Their actions are not collected: only the
                // top-level item or submenu ends up in MnuCommandesSport.
                for (const TParticipantsCommande &item : commande.items)
                    ajoute(sousMenu, item);
                return sousMenu->menuAction();
            };
        for (const TParticipantsCommande &commande : *commandes)
            MnuCommandesSport << ajoute(PopupMenu, commande);
    }
    MnuCompterParEleve = act(PopupMenu, "Compter les inscriptions par élève...", [this] { compterParEleveClick(); });
    MnuCopierNumec = act(PopupMenu, "Copier le NUMEC dans le presse-papier", [this] { copierNumecClick(); });

    MenuOutils = PopupMenu->addMenu(QStringLiteral("Outils"));
    MnuRegenerer = act(MenuOutils, "Regénération des inscriptions...", [this] { regenereClick(); });
    MnuDoublons = act(MenuOutils, "Suppression des inscriptions en doublons...", [this] { doublonsClick(); });
    MnuValeursTours = act(MenuOutils, "Voir les valeurs par tours...", [this] { valeursParTourClick(); });
    MnuImprimerCompetitions = act(MenuOutils, "Imprimer les compétitions/epreuves...", [this] {
        // The focus is read at the moment of the click. The pointer may be captured because
        // imprimerClick() runs the function before it returns, with no rebuild of the tree in
        // between.
        const rInscription *focused = focusedRow();
        imprimerClick([focused](TParticipantsImpressions &p, const auto &) { p.printParticipations(focused); });
    });
    MnuCheckRelais = act(MenuOutils, "Check les relais...", [this] { checkRelaisClick(); });
    MnuAssociations = act(MenuOutils, "Compter le nombre d'associations...", [this] { compterAssociationsClick(); });

    // teams, relays and sub-championships: the button's menu and its twin in the list's menu
    MnuGestionEquipes = act(MenuEquipes, "Gestion des équipes...");
    MnuGestionRelais = act(MenuEquipes, "Gestion des relais...");
    MnuGestionSousChampionnats = act(MenuEquipes, "Gestion des sous-championnats...");
    MenuEquipes->addSeparator();
    MnuVerifierEquipes = act(MenuEquipes, "Vérifier équipes (hors challenges)...", [this] { verifierEquipesClick(); });
    MnuVerifierCotations =
        act(MenuEquipes, "Vérifier cotations équipes (hors challenges)...", [this] { verifierCotationsClick(); });
    MnuVerifierIndividuelRelais =
        act(MenuEquipes, "Vérifier Individuel et Relais...", [this] { verifierIndividuelRelaisClick(); });
    MnuEquipesAuto = act(MenuEquipes, "Générer équipes automatiques...", [this] { equipesAutoClick(); });
    MnuSupprimerEquipe = act(MenuEquipes, "Supprimer de l'équipe...");
    MenuListeEquipes = PopupMenu->addMenu(QStringLiteral("Equipe, relais et sous-championnat"));
    // These items repeat those of MenuEquipes as separate actions, so hiding one does not hide its
    // twin. The visibility code below has to treat both.
    MnuListeGestionEquipes = act(MenuListeEquipes, "Gestion des équipes...");
    MnuListeGestionRelais = act(MenuListeEquipes, "Gestion des relais...");
    MnuListeGestionSousChampionnats = act(MenuListeEquipes, "Gestion des sous-championnats...");
    MnuListeSupprimerEquipe = act(MenuListeEquipes, "Supprimer de l'équipe...");
    MnuVerifierRelais = act(MenuListeEquipes, "Vérifier le relais...", [this] { verifierRelaisClick(); });

    // prints: the commands of the print module
    using TRows = QVector<const rInscription *>;
    QMenu *participants = MenuPrints->addMenu(QStringLiteral("Imprimer les participants..."));
    // The lambdas given to imprimerClick() only choose the print command; collecting the visible
    // rows and creating the print object is done there for all of them.
    act(participants, "Par épreuves...", [this] {
        imprimerClick(
            [](TParticipantsImpressions &p, const TRows &rows) { p.printParticipantsClick(rows, true, false, true); });
    });
    act(participants, "Par établissements...", [this] {
        imprimerClick([](TParticipantsImpressions &p, const TRows &rows) { p.printParEtablissements(rows); });
    });
    act(participants, "Par associations sportives...", [this] {
        imprimerClick([](TParticipantsImpressions &p, const TRows &rows) { p.printParAssociations(rows); });
    });
    act(MenuPrints, "Imprimer les équipes...", [this] {
        imprimerClick(
            [](TParticipantsImpressions &p, const TRows &rows) { p.printParticipantsClick(rows, false, true, true); });
    });
    MnuImprimerRelais = act(MenuPrints, "Imprimer les relais...", [this] {
        imprimerClick(
            [](TParticipantsImpressions &p, const TRows &rows) { p.printParticipantsClick(rows, false, false, true); });
    });
    MenuPrints->addSeparator();
    act(MenuPrints, "Imprimer les associations sportives...",
        [this] { imprimerClick([](TParticipantsImpressions &p, const TRows &rows) { p.printAssociations(rows); }); });

    // ---- visibility by kind
    btnDossards2->setVisible(c.useDossard());
    MnuImprimerCompetitions->setVisible(debug);
    MnuVerifierIndividuelRelais->setVisible(kind.verifierIndividuelRelais);
    // Where the kind asks for it, regenerating and removing duplicates are limited to debug mode;
    // for other kinds both items stay as they were created.
    if (kind.outilsEnDebugSeulement) {
        configMenuModeDebugOrHide(MnuRegenerer, true);
        configMenuModeDebugOrHide(MnuDoublons, true);
    }
    // The caption grows with the rights of the championship. With both accesses it ends as
    // "Equipes, sous-championnat, relais...", with relays alone as "Equipes, relais...", and with
    // neither as "Equipes...".
    QString caption = QStringLiteral("Equipes");
    if (!kind.equipes) {
        btnComposerEquipe->setVisible(false);
        MenuListeEquipes->menuAction()->setVisible(false);
    } else {
        if (c.haveSousChampionnatAccess()) {
            caption += QStringLiteral(", sous-championnat");
        } else {
            MnuGestionSousChampionnats->setVisible(false);
            // The button's text is shorter without the sub-championship, so its minimum width
            // shrinks by 100, but not below 0: a minimum of 160 becomes 60, one of 80 becomes 0.
            btnComposerEquipe->setMinimumWidth(std::max(0, btnComposerEquipe->minimumWidth() - 100));
        }
        if (c.haveRelaisAccess())
            caption += QStringLiteral(", relais");
        else
            MnuGestionRelais->setVisible(false);
        // The twins in the list's menu copy the state just decided for the button's items. An
        // action's isVisible() gives its own setting, so it can be read although no menu is open.
        MnuListeGestionRelais->setVisible(MnuGestionRelais->isVisible());
        MnuListeGestionSousChampionnats->setVisible(MnuGestionSousChampionnats->isVisible());
    }
    // The column takes the caption before the dots are added; only the button and the menu, which
    // open something, get them.
    vstListe->SetColumnText(COL_EQUIPE, caption);
    caption += QStringLiteral("...");
    btnComposerEquipe->setText(caption);
    MenuListeEquipes->setTitle(caption);
    MnuImprimerRelais->setVisible(kind.imprimerRelais);
    MnuVerifierEquipes->setVisible(kind.equipesVerifiees);
    // the kinds whose sport prints a points verification of its teams
    MnuVerifierCotations->setVisible(
        sportHooks().participants.printVerificationCotations.contains(c.getChampionnatSport()));
    MnuSupprimerEquipe->setVisible(kind.equipesVerifiees);
    MnuListeSupprimerEquipe->setVisible(kind.equipesVerifiees);
    MnuEquipesAuto->setVisible(kind.equipesAuto != eqa_Aucune);
}

// The order matters. The hub must exist before RefreshData() reads it, and the menus must be built
// before connectParticipantsEquipes() receives the form, since the actions are null or unset until
// then.
void TFormParticipants::FormCreate()
{
    TFormListBaseTools::FormCreate();
    TWaitBoxOpen wait(QStringLiteral("Liste des participants"), QStringLiteral("Chargement en cours..."));
    hub = std::make_unique<TParticipantsHub>();
    hub->ui = this;
    configureMenus();
    connectParticipantsEquipes(this);
    RefreshData();
}

// What depends on bSelectMode is set here and not in FormCreate(), because display() and open()
// assign it after the form is created and before it is shown.
void TFormParticipants::FormShow()
{
    TFormListBaseTools::FormShow();
    const TChampionnat &c = igCurrentChampionnat;
    PanelDebugConfig->setVisible(igSession.mode_debug);
    lblMultiCompet->setText(QStringLiteral("Ajout multi-compet : ") + (TParticipantsHub::canAddMultiCompetition()
                                                                           ? QStringLiteral("OUI")
                                                                           : QStringLiteral("NON")));
    // The tests go from the absence of bibs to the special modes, and the first match wins; "OUI"
    // is left for bibs that are neither by team nor unique in the championship.
    if (!c.useDossard())
        lblDossard->setText(QStringLiteral("Dossard : NON"));
    else if (c.useDossard_ChampionnatEquipe())
        lblDossard->setText(QStringLiteral(" EQUIPE"));
    else if (c.useDossard_Championnat())
        lblDossard->setText(QStringLiteral("Dossard : UNIQUE"));
    else
        lblDossard->setText(QStringLiteral("Dossard : OUI"));
    vstListe->SetColumnVisible(COL_DOSSARD, c.useDossard());
    // Choosing a participant is a read-mostly use, so the buttons for bibs and prints go away and
    // the select button replaces the add button.
    if (bSelectMode) {
        btnPrints2->setVisible(false);
        btnDossards2->setVisible(false);
    }
    btnSelectionner->setVisible(bSelectMode);
    // Hiding this button also turns off adding by name: btnAddNumecClick() tests btnAdd, not its
    // own button.
    btnAdd->setVisible(!bSelectMode);
}

// Shows the window without a preset context. The result is the chosen student's number, or an
// empty string when the window was left in another way.
QString TFormParticipants::display(bool bSelect)
{
    auto form = createForm<TFormParticipants>();
    // Declared after form, so it is destroyed first, while the hub it was given still exists.
    // Swapping the two lines is not possible either, as the hub comes from the form.
    const TOpenParticipantsHub open(form->hub.get());
    form->bSelectMode = bSelect;
    const int result = form->ShowModal();
    return result == mrOk ? form->selectNumec : QString();
}

// Same as display(), but starts in a given context of competition, event and day.
QString TFormParticipants::open(const rInscriptionIdentifiants &context, bool bSelect)
{
    auto form = createForm<TFormParticipants>();
    const TOpenParticipantsHub open(form->hub.get());
    form->bSelectMode = bSelect;
    form->hub->selectIdentifiants = context;
    // A context without a structure gets the one of the current championship; a structure given by
    // the caller is kept.
    if (form->hub->selectIdentifiants.structure_numec.isEmpty())
        form->hub->selectIdentifiants.structure_numec = igCurrentChampionnat.data.structure.numec;
    form->adaptButtonCaption();
    // FormCreate() filled the list before this context was known, so the rows have to be chosen
    // again with isInContext().
    form->RefreshData();
    const int result = form->ShowModal();
    return result == mrOk ? form->selectNumec : QString();
}

recTryToAdd_Inscription TFormParticipants::tryToAdd_Inscription(const QString &sNumec, QStringList *feedback)
{
    return hub->tryToAdd_Inscription(sNumec, feedback);
}

void TFormParticipants::setAutoAffectationWithParams(const QString &sNumec, int nCompetitionId,
                                                     const QString &sCompetition, bool bRelais, int nEpreuveId,
                                                     const QString &sEpreuve, TDateTime dtJournee,
                                                     QStringList *feedback)
{
    hub->setAutoAffectationWithParams(sNumec, nCompetitionId, sCompetition, bRelais, nEpreuveId, sEpreuve, dtJournee,
                                      feedback);
}

// ---- The list

void TFormParticipants::FillData()
{
    // Has the hub reload its entries before the tree is rebuilt. Use it after writes that the
    // hub's list does not reflect yet; RefreshData() alone is enough when the list is already
    // current.
    hub->fillData();
    RefreshData();
}

// Rebuilds the tree from the hub's present list. Clear() destroys the node data, so every pointer
// from focusedRow(), allRows() or treeRows() is invalid after this call.
void TFormParticipants::RefreshData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // A hub without a list leaves the tree empty; the filter still runs, so the count drops to
    // zero.
    if (TInscriptions *l = hub->inscriptions())
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &r = l->item(i)->data;
            if (!hub->isInContext(r))
                continue;
            // The node receives its own copy, moved into the tree. A change made to a node's row
            // therefore does not change the hub's item by itself, nor the other way round.
            rInscription copy;
            l->item(i)->assignedToNode(copy);
            vstListe->SetMultiLine(vstListe->AddChild(nullptr, std::move(copy)), true);
        }
    vstListe->EndUpdate();
    // Fresh nodes know nothing of the filter text, so it is applied again and the count is
    // updated.
    FilterRecords();
}

// Tests the nodes one by one and hides those that don't match. No node is removed, so shortening
// the text brings rows back without a rebuild.
void TFormParticipants::FilterRecords()
{
    const TParticipantsFilter filter(EditFilter->text());
    int count = 0;
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const bool visible = filter.matches(*participantOf(node));
        vstListe->SetVisible(node, visible);
        count += visible ? 1 : 0;
    }
    vstListe->EndUpdate();
    Label2->setText(TParticipantsFilter::countLabel(count));
}

// The captions come from the hub's context. Call it after a change of context, or the buttons keep
// naming the old choice.
void TFormParticipants::adaptButtonCaption()
{
    btnCompetitions->setText(hub->competitionCaption());
    btnJournees->setText(hub->journeeCaption());
}

// Null when no node is focused, so handlers must test it or pass it to code that accepts null. The
// row may be written through the pointer, but only until the next rebuild.
rInscription *TFormParticipants::focusedRow() const
{
    return participantOf(vstListe->FocusedNode());
}

// Includes rows hidden by the filter and follows the tree's current order. The pointers lead into
// the nodes.
QVector<const rInscription *> TFormParticipants::allRows() const
{
    QVector<const rInscription *> rows;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        rows << participantOf(node);
    return rows;
}

// Unlike allRows(), it leaves out hidden rows and returns copies, which stay usable if the tree is
// rebuilt while they are being handled.
QVector<rInscription> TFormParticipants::visibleRows() const
{
    QVector<rInscription> rows;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        if (vstListe->IsVisible(node))
            rows << *participantOf(node);
    return rows;
}

void TFormParticipants::showFeedbacks(const QString &sPrefix, const QStringList &lines, bool bMaximized)
{
    // An empty result opens no window, so a check that finds nothing ends silently unless its
    // caller says so.
    if (!lines.isEmpty())
        TFormDisplayMemo::display(sPrefix, lines, bMaximized);
}

// ---- Context

void TFormParticipants::btnCompetitionsClick()
{
    hub->initInscriptions();
    // The start of the day is kept from before the choice, because applyCompetitionChoice()
    // receives it next to the new context. When that call returns false, captions and rows stay as
    // they are.
    const TDateTime avant = hub->selectIdentifiants.journee.date_debut;
    const rChampionnat &c = igCurrentChampionnat.data;
    const rInscriptionIdentifiants returned = setupServices().selectCompetition(
        c.structure.numec, c.identifiant, true, true, hub->selectIdentifiants, hub->inscriptions());
    if (!hub->applyCompetitionChoice(returned, avant))
        return;
    adaptButtonCaption();
    RefreshData();
}

void TFormParticipants::btnJourneesClick()
{
    const rInscriptionIdentifiants &s = hub->selectIdentifiants;
    const recJourneeData j =
        setupServices().selectJournee(igCurrentChampionnat.data.structure.numec, s.competition.id, s.epreuve.id);
    // The day is taken over as number, start and end together, then the captions and the rows
    // follow the new context.
    hub->applyJourneeChoice(j.numero, j.date_debut, j.date_fin);
    adaptButtonCaption();
    RefreshData();
}

void TFormParticipants::btnRevertClick()
{
    // The context is reset before the captions are read and the rows chosen, since both depend on
    // it. The text filter is left alone and applies to the new rows.
    hub->resetContext();
    adaptButtonCaption();
    RefreshData();
}

// ---- Adding

void TFormParticipants::btnAddClick()
{
    // Enter typed in the filter can press a dialog's default button; testing the focus keeps that
    // from opening the student list. The hidden button covers select mode.
    if (EditFilter->hasFocus() || btnAdd->isHidden() || !hub->isAjoutPossible())
        return;
    QStringList numecs;
    TFormEleveListe::displayListe(igCurrentChampionnat.data.structure.numec, true, &numecs, mdl_Participant);
    QStringList feedback;
    // All students share one feedback list, so the user gets one report instead of a window for
    // each. The entries are reloaded once, after the loop.
    for (const QString &numec : std::as_const(numecs))
        hub->tryToAdd_Inscription(numec, &feedback);
    if (!feedback.isEmpty())
        TFormDisplayMemo::display(QStringLiteral("ajout_participants"), feedback, false);
    FillData();
}

void TFormParticipants::btnAddNumecClick()
{
    if (btnAdd->isHidden())
        return;
    const QString text = edtNumec->text().trimmed();
    // The check comes before isAjoutPossible() and the search, so an empty field is reported
    // without opening anything.
    if (text.isEmpty()) {
        MessageDlg(QStringLiteral("Veuillez saisir les premières lettres du NOM de l'élève !"), mtError, {mbOK});
        return;
    }
    if (!hub->isAjoutPossible())
        return;
    QStringList numecs;
    TFormEleveListe::selectSearchListe(igCurrentChampionnat.data.structure.numec, true, &numecs, text,
                                       mdl_ParticipantAlone);
    // Goes on only with exactly one student: none means that nothing was chosen, and several would
    // be ambiguous here, so both end without a message.
    if (numecs.size() != 1)
        return;
    QStringList feedback;
    const recTryToAdd_Inscription r = hub->tryToAdd_Inscription(numecs.first(), &feedback);
    // The list is reloaded only when the entry was made, but the feedback is shown in both cases,
    // as it can also explain a refusal.
    if (r.status)
        FillData();
    if (!feedback.isEmpty())
        TFormDisplayMemo::display(QStringLiteral("ajout_participant"), feedback, false);
}

void TFormParticipants::btnSelectionnerClick()
{
    const rInscription *r = focusedRow();
    if (!r) {
        ShowMessage(QStringLiteral("Sélectionner un participant !"));
        return;
    }
    // The number is stored before the window closes; display() and open() read it after
    // ShowModal() and only when the result is mrOk.
    selectNumec = r->eleve.numec_eleve;
    setModalResult(mrOk);
}

// ---- Removing and re-enabling

void TFormParticipants::supprimeInscriptionClick()
{
    const rInscription *r = focusedRow();
    // The row passed lies in the tree, so the rebuild has to wait until the hub is done with it.
    // When the hub returns false the tree stays as it is.
    if (r && hub->supprimeInscription(*r))
        RefreshData();
}

void TFormParticipants::supprimeInscriptionsVisiblesClick()
{
    // The filter decides what is removed: with 200 rows listed and 15 visible, 15 copies go to the
    // hub.
    if (hub->supprimeInscriptionsVisibles(visibleRows()))
        RefreshData();
}

// The hub gets the node's own row, not a copy, so repainting this one node is enough and the focus
// and scroll position are kept.
void TFormParticipants::reactiveInscriptionClick()
{
    PVirtualNode node = vstListe->FocusedNode();
    if (node && hub->reactiveInscription(*participantOf(node)))
        vstListe->InvalidateNode(node);
}

void TFormParticipants::reactiveInscriptionsVisiblesClick()
{
    // Does nothing without a focused row, although the loop handles all visible ones.
    if (!vstListe->FocusedNode())
        return;
    // Visible rows that are already active are skipped before the hub is called, and each node is
    // repainted only if its own call succeeded.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        if (vstListe->IsVisible(node) && participantOf(node)->flag_actif == INSCRIPTION_ETAT_DESACTIVE &&
            hub->reactiveInscription(*participantOf(node)))
            vstListe->InvalidateNode(node);
}

// ---- Checks and tools

void TFormParticipants::verifierIncompletesClick()
{
    showFeedbacks(QStringLiteral("inscriptions_incomplètes"), hub->inscriptionsIncompletes(), true);
}

// Runs a sport's command through a small adapter, so that the command sees IParticipantsCommande
// and not the form. The adapter lives on the stack until the action returns; an action must not
// keep a reference to it.
void TFormParticipants::commandeClick(const std::function<void(IParticipantsCommande &)> &action)
{
    // what the sport's command reaches of the window
    class TCommande : public IParticipantsCommande {
    public:
        explicit TCommande(TFormParticipants &form) : f(form) {}
        const rInscription *entree() const override { return f.focusedRow(); }
        TInscriptions &inscriptions() override
        {
            // Has the hub prepare its list first, because the next line dereferences the pointer.
            f.hub->initInscriptions();
            return *f.hub->inscriptions();
        }
        void lignes(const QString &sPrefixe, const QStringList &lines) override
        {
            f.showFeedbacks(sPrefixe, lines, true);
        }
        void message(const QString &sMessage) override { ShowMessage(sMessage); }
        void changerType(const rInscription &row, const QString &sType) override
        {
            // A successful change rebuilds the tree, so a row obtained from entree() must not be
            // used after this call.
            if (f.hub->setTypeInscription(row, sType))
                f.RefreshData();
        }

    private:
        TFormParticipants &f;
    } commande(*this);
    // A command may have been declared without an action; calling an empty std::function would
    // throw.
    if (action)
        action(commande);
}

void TFormParticipants::verifierIndividuelRelaisClick()
{
    if (!hub->inscriptions())
        return;
    const QStringList lines = hub->individuelsEtRelais();
    // Says so when nothing is found, since showFeedbacks() stays silent on an empty list and the
    // check would seem not to have run.
    if (lines.isEmpty())
        ShowMessage(QStringLiteral("Aucun participant n'est inscrit en individuel ET en relais !"));
    else
        showFeedbacks(QStringLiteral("check_individuel_relais"), lines);
}

void TFormParticipants::verifierRelaisClick()
{
    if (const rInscription *r = focusedRow())
        showFeedbacks(QStringLiteral("CheckRelais"), hub->verifierRelais(*r));
}

void TFormParticipants::checkRelaisClick()
{
    showFeedbacks(QString(), hub->checkRelaisTous());
    // The rebuild takes place even when there was no feedback, so the rows match the hub's list
    // after the check.
    RefreshData();
}

void TFormParticipants::compterParEleveClick()
{
    showFeedbacks(QStringLiteral("Nombre incriptions par élève"), hub->compterInscriptionsParEleve(), true);
}

void TFormParticipants::compterAssociationsClick()
{
    // Counts over all rows of the present context, including those hidden by the text filter.
    ShowMessage(TParticipantsHub::compterAssociations(allRows()));
}

void TFormParticipants::regenereClick()
{
    // Works on the rows of the whole tree, hidden ones included; the nodes remain and are simply
    // repainted.
    hub->regenereMarqueurs(allRows());
    vstListe->Invalidate();
}

void TFormParticipants::doublonsClick()
{
    hub->purgeDoublons();
    // The purge works on the hub's side, so the tree is rebuilt for the removed entries to
    // disappear from it.
    RefreshData();
}

void TFormParticipants::equipesAutoClick()
{
    // The hub does the work and says in r.vue which kind of window fits the result; this method
    // only displays it. The focused row may be null.
    const recParticipantsEquipesAuto r = hub->equipesAuto(focusedRow());
    const QString prefix = QStringLiteral("Participants - Equipe Auto");
    switch (r.vue) {
    case recParticipantsEquipesAuto::pea_Message:
        ShowMessage(r.message);
        break;
    case recParticipantsEquipesAuto::pea_Feedbacks:
        displayFeedbacks(prefix, &r.lignes);
        break;
    case recParticipantsEquipesAuto::pea_Triple:
        // onglet counts from one lower than what displayTriple() is given: a value of 0 is passed
        // as 1.
        TFormDisplayMemo::displayTriple(
            prefix, r.succes, r.erreurs, r.current, QStringLiteral("Pointages succès Critérium"),
            QStringLiteral("Pointages erreurs Critérium"), QStringLiteral("Pointages challenges"), r.onglet + 1, true);
        break;
    case recParticipantsEquipesAuto::pea_Double:
        TFormDisplayMemo::displayDouble(r.prefixe, r.succes, r.erreurs, QStringLiteral("Pointages succès"),
                                        QStringLiteral("Pointages erreurs"));
        break;
    // Other values of vue show nothing.
    default:
        break;
    }
}

// Asks whether to take the focused row's team or all of them. Without a focused row the dialog is
// told so and gets an empty identifier and name. False means that the command should stop;
// otherwise nEquipeId holds the choice.
bool TFormParticipants::selectEquipe(int &nEquipeId)
{
    const rInscription *r = focusedRow();
    return TFormCurrentOrAll::selectEquipe(r != nullptr, r ? r->equipe.id : EMPTY_INT_ID, r ? r->equipe.nom : QString(),
                                           nEquipeId);
}

void TFormParticipants::verifierEquipesClick()
{
    if (!hub->inscriptions())
        return;
    int equipe = EMPTY_INT_ID;
    if (!selectEquipe(equipe))
        return;
    QStringList success, errors;
    // A sport without a registered check leaves both lists empty, and then no window opens. The
    // hook fills success before errors, while the display below takes the errors first; keep the
    // two orders apart.
    if (const auto *hook = sportHooks().participants.checkEquipes.find(igCurrentChampionnat.getChampionnatSport()))
        (*hook)(*hub->inscriptions(), equipe, success, errors);
    if (!success.isEmpty() || !errors.isEmpty())
        TFormDisplayMemo::displayDouble(QStringLiteral("check_equipes"), errors, success,
                                        QStringLiteral("Equipes incorrectes"),
                                        QStringLiteral("Equipes POTENTIELLEMENTS correctes"));
}

void TFormParticipants::verifierCotationsClick()
{
    int equipe = EMPTY_INT_ID;
    // The team is asked for before the data are loaded, so giving up costs no waiting.
    if (!selectEquipe(equipe))
        return;
    // the box names the sport checked: swimming has its points tables too
    const QString sport = igCurrentChampionnat.data.sport.nom.isEmpty() ? QStringLiteral("Vérification des cotations")
                                                                        : igCurrentChampionnat.data.sport.nom;
    TWaitBoxOpen wait(sport, QStringLiteral("Chargement des données"));
    // The list is prepared here because the hook receives it as a reference and needs it to exist.
    hub->initInscriptions();
    TWaitBoxOpen waitInner(sport, QStringLiteral("Calcul des performances"));
    if (const auto *hook =
            sportHooks().participants.printVerificationCotations.find(igCurrentChampionnat.getChampionnatSport()))
        (*hook)(*hub->inscriptions(), equipe);
}

void TFormParticipants::valeursParTourClick()
{
    const rInscription *r = focusedRow();
    if (!r || !hub->inscriptions())
        return;
    // The tree holds copies, so the hub's own item is looked up by student, competition, event and
    // day number. All four are needed, as one student can have several entries. Nothing opens when
    // no item matches.
    TInscription *item = getInscriptionInList(*hub->inscriptions(), r->eleve.numec_eleve, r->competition.id,
                                              r->epreuve.id, r->journee.numero);
    if (item)
        TFormDisplayTourValues::display(*item);
}

void TFormParticipants::displayParticipantCompetition()
{
    const rInscription *r = focusedRow();
    if (!r)
        return;
    // a copy: the reload below replaces the row
    const rEleve eleve = r->eleve;
    if (!TFormParticipantCompetition::selectInscription(eleve.numec_eleve, eleve.nom + QLatin1Char(' ') + eleve.prenom,
                                                        eleve.licence.id, *hub))
        return;
    TWaitBoxOpen wait(QStringLiteral("Participants"), QStringLiteral("Rechargement des données..."));
    // Reached only after a validation; the marks were written from another window, so the hub has
    // to reload and not just redraw.
    FillData();
}

void TFormParticipants::copierNumecClick()
{
    if (const rInscription *r = focusedRow())
        QApplication::clipboard()->setText(r->eleve.numec_eleve);
}

// The order of the branches sets the priority. Team, bib, student, category and performance
// columns keep their action even in select mode; a double click on the others then selects the
// row. Only outside select mode does the competition column open the multiple entries, and the
// debug shortcuts come last.
void TFormParticipants::dblClick(int column)
{
    rInscription *r = focusedRow();
    if (!r)
        return;
    if (column == COL_EQUIPE) {
        choixEquipeParticipants(this);
    } else if (column == COL_DOSSARD) {
        // Triggering the menu action keeps the double click and the menu on one path, and a
        // disabled action does nothing in both.
        MnuAffecterDossard->trigger();
    } else if (column == COL_ELEVE) {
        TFormEleve::displayFormEleve(hub->selectIdentifiants.structure_numec, r->eleve.numec_eleve, false);
    } else if (column == COL_CATEGORIE) {
        // The cell text is asked from the hub at paint time, so flipping the flag and repainting
        // is enough to switch the column for all rows.
        hub->display_date_naissance = !hub->display_date_naissance;
        vstListe->Invalidate();
    } else if (column == COL_PERFORMANCES) {
        valeursParTourClick();
    } else if (bSelectMode) {
        btnSelectionnerClick();
    } else if (column == COL_COMPETITION) {
        MnuMultiInscriptions->trigger();
    } else if (igSession.mode_debug) {
        // In debug mode a double click fills the filter: the gender column with the student's
        // number, the association column with the association's, and the first column empties it.
        // Setting the text can refilter at once, which only hides nodes, so r stays valid up to
        // the rebuild.
        if (column == COL_GENRE)
            EditFilter->setText(r->eleve.numec_eleve);
        else if (column == COL_ASSOCIATION)
            EditFilter->setText(r->eleve.association.numec);
        else if (column == COL_LOCALE)
            EditFilter->clear();
        RefreshData();
    }
}

// ---- Bibs

QVector<rInscription *> TFormParticipants::treeRows(bool bVisibleOnly) const
{
    // Gives writable pointers to the nodes' rows in tree order, with or without the hidden ones.
    // They hold until the tree is cleared, so callers collect them anew for each command.
    QVector<rInscription *> rows;
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        if (!bVisibleOnly || vstListe->IsVisible(node))
            rows << participantOf(node);
    return rows;
}

void TFormParticipants::affecterDossardsClick(bool bExceptions)
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    QString exceptions;
    // The exceptions are asked for only in that variant, and giving up there stops before any
    // number is assigned.
    if (bExceptions && !TDossardsQuestions::exceptions(exceptions))
        return;
    // numbering keeps the address of questions, so questions is declared first and is destroyed
    // last.
    TDossardsQuestions questions;
    TRgAffectationDossards numbering(*l, &questions);
    vstListe->BeginUpdate();
    // All rows are handed over, hidden ones too, together with the filter text, so the numbering
    // code knows that a filter is set and can take it into account.
    numbering.affectationDossards(treeRows(false), EditFilter->text(), exceptions);
    vstListe->EndUpdate();
    RefreshData(); // the tree is rebuilt from the list, whatever happened
}

void TFormParticipants::annulerDossardsClick()
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    TRgAffectationDossards numbering(*l);
    // The nodes' own rows are passed, so a repaint follows and not a rebuild. Nothing is redrawn
    // when the call returns false.
    if (numbering.annulationDossards(treeRows(false), EditFilter->text()))
        vstListe->viewport()->update();
}

void TFormParticipants::affecterDossardClick()
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    TRgAffectationDossards numbering(*l);
    // The focused row is passed on even when null. A full reload follows a success, not a mere
    // redraw, so the list shows what was stored.
    if (numbering.affectationDossard(focusedRow()))
        FillData();
}

void TFormParticipants::supprimerDossardClick()
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    TRgAffectationDossards numbering(*l);
    if (numbering.supprimerDossard(focusedRow()))
        FillData();
}

void TFormParticipants::imprimerDossardClick()
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    // The numbering object is a temporary that ends with this statement; the returned list
    // outlives it and is held here until the print settings are done.
    auto list = TRgAffectationDossards(*l).dossardAImprimer(focusedRow());
    // An empty list opens no settings window, for example when there is no bib to print.
    if (list->count() > 0)
        TFormImpressionDossardCfg::configure(*list);
}

void TFormParticipants::imprimerDossardsClick()
{
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    // Prints follow the filter, so only visible rows are passed, unlike the assignment of bibs,
    // which receives them all.
    auto list = TRgAffectationDossards(*l).dossardsAImprimer(treeRows(true));
    if (list->count() > 0)
        TFormImpressionDossardCfg::configure(*list);
}

// ---- Prints

void TFormParticipants::imprimerClick(
    const std::function<void(TParticipantsImpressions &, const QVector<const rInscription *> &)> &print)
{
    // Without a list there is nothing to print from, and the function passed in is not called.
    TInscriptions *l = hub->inscriptions();
    if (!l)
        return;
    // Rebuilt pointer by pointer, because a vector of pointers does not convert to a vector of
    // pointers to const. The order on screen is kept for the print.
    QVector<const rInscription *> rows;
    for (rInscription *r : treeRows(true))
        rows << r;
    TParticipantsImpressions impressions(*l);
    // Called at once, while impressions and the rows are alive; a print function must not store
    // either for later.
    print(impressions, rows);
}
