/*
 * Runs the indoor performance entry window on top of the shared list window, adding an information
 * panel, a print and export menu, and commands on the inscriptions. The rules sit in the object
 * reached through indoor(), while the window asks the questions, shows the answers and repaints.
 * Commands that print or export load the inscriptions again first, so that they work on stored
 * data and not on an older copy. perimetreCompetition settles whether a command covers the current
 * competition or all of them, and withPrintDisabled keeps the print button off while a command
 * runs. Commands that change data finish with fillData(true).
 */
#include "sports/athletics_indoor/fAthleIndoorInput.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/widgets/FlowLayout.h"
#include "printing/dmClassement.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/cAthlePleinAirExcel.h"
#include "sports/athletics/fAthlePleinAirConfigurationCompet.h"
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/dmAthleIndoorCotations.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorFeuilleSaisie.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"
#include "ui/cOBRIXEditors.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fInputInteger.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

const QString TITRE = QStringLiteral("Athlétisme en salle");

// A small gold star beside a record.
QIcon recordIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // Ten points 36 degrees apart alternate between the outer radius 7.5 and the inner radius 3.2.
    // Point 0 is at 90 degrees, which gives (8, 0.5), the top tip; point 5 is opposite on the
    // inner radius, at (8, 11.2). The sine is subtracted because y grows downwards on a pixmap.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.5 : 3.2;
        const double a = M_PI / 2 + i * M_PI / 5;
        star << QPointF(8 + r * std::cos(a), 8 - r * std::sin(a));
    }
    p.setPen(QColor(150, 110, 0));
    p.setBrush(QColor(240, 190, 20));
    p.drawPolygon(star);
    return QIcon(pixmap);
}

// A small blue disc with an "i", before each text of the information panel.
QPixmap informationImage()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 190));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    // The dot and the bar of the "i" are painted after the disc so that they cover it. Both are
    // centred on x = 8: 6.8 + 2.4 / 2 and 6.9 + 2.2 / 2.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6.8, 3, 2.4, 2.4));
    p.drawRect(QRectF(6.9, 6.5, 2.2, 6.5));
    return pixmap;
}

} // namespace

// The base window takes ownership of the indoor rules object. The record icon is drawn once here
// and reused for each cell that needs it.
TFormAthleIndoorInput::TFormAthleIndoorInput(QWidget *parent)
    : TFormListHeaderInputBase(std::make_unique<TRgAthleIndoorListHeaderInput>(), parent), FRecordIcon(recordIcon())
{
    setObjectName(QStringLiteral("FormAthleIndoorInput"));
    vstListe->SetDefaultNodeHeight(50); // a hand time shows three lines
    auto *v = qobject_cast<QVBoxLayout *>(layout());

    // the panel: each image 30 pixels after the label before, each label 10 pixels after its image; a pair
    // that does not fit the window's width goes to the next line, so the window fits a 1366-pixel screen
    auto *panel = new TFlowLayout(30, 2);
    const QPixmap information = informationImage();
    // Nine pairs are made in advance; adaptButtonCaption only sets their texts and hides the
    // unused ones. The image and the label share a parent widget so that they wrap and disappear
    // together.
    for (int i = 0; i < 9; ++i) {
        auto *pair = new QWidget(this);
        auto *pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        pairLayout->setSpacing(10);
        auto *image = new QLabel(pair);
        image->setObjectName(QStringLiteral("imgPanel%1").arg(i));
        image->setPixmap(information);
        // A QLabel has no clicked signal, so the window watches the images' mouse events through
        // eventFilter.
        image->installEventFilter(this);
        auto *l = new QLabel(pair);
        l->setObjectName(QStringLiteral("lblPanel%1").arg(i));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        pairLayout->addWidget(image);
        pairLayout->addWidget(l);
        panel->addWidget(pair);
        imgPanel << image;
        lblPanel << l;
    }
    v->insertLayout(0, panel);

    btnPrint = new QPushButton(QStringLiteral("Impression..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(btnPrint);
    MnuPrintResultats =
        addNamedAction(PopupMenuPrint, "MnuPrintResultats", QStringLiteral("Impression des résultats..."));
    MnuPrintClassement =
        addNamedAction(PopupMenuPrint, "MnuPrintClassement", QStringLiteral("Impression du classement..."));
    MnuPrintPerformances =
        addNamedAction(PopupMenuPrint, "MnuPrintPerformances", QStringLiteral("Impression des performances..."));
    PopupMenuPrint->addSeparator();
    MnuPrintFeuillesSaisie = addNamedAction(PopupMenuPrint, "MnuPrintFeuillesSaisie",
                                            QStringLiteral("Impression des feuilles de saisies..."));
    MnuPrintFeuillesPerformances = addNamedAction(PopupMenuPrint, "MnuPrintFeuillesPerformances",
                                                  QStringLiteral("Impression des feuilles de performances..."));
    MnuPrintCotations =
        addNamedAction(PopupMenuPrint, "MnuPrintCotations", QStringLiteral("Impression des tables de cotations..."));
    PopupMenuPrint->addSeparator();
    MnuPrintPresse = addNamedAction(PopupMenuPrint, "MnuPrintPresse", QStringLiteral("Impression pour la Presse..."));
    MnuExportPresse = addNamedAction(PopupMenuPrint, "MnuExportPresse", QStringLiteral("Exporter pour la Presse..."));
    PopupMenuPrint->addSeparator();
    MnuExportExcel = addNamedAction(PopupMenuPrint, "MnuExportExcel", QStringLiteral("Export Excel..."));
    btnPrint->setMenu(PopupMenuPrint);
    btnJSON = new QPushButton(QStringLiteral("JSON"), this);
    btnJSON->setObjectName(QStringLiteral("btnJSON"));
    // Hidden from the start; FormCreate shows it in debug mode only.
    btnJSON->setVisible(false);
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    btnParticipants->setObjectName(QStringLiteral("btnParticipants"));
    // The last item of the vertical layout is taken as the button bar. The panel was inserted at
    // the top, which leaves the bar last, and the three buttons go in after its first item.
    if (auto *bar = qobject_cast<QHBoxLayout *>(v->itemAt(v->count() - 1)->layout())) {
        bar->insertWidget(1, btnPrint);
        bar->insertWidget(2, btnJSON);
        bar->insertWidget(3, btnParticipants);
    }

    // The first action must still be the state submenu when it is read here. Further down another
    // action is inserted before it, and that one has no submenu, so moving this line below the
    // insertion would give a null menu.
    QMenu *etats = PopupMenuEtat->actions().constFirst()->menu();
    MnuNonClasse = addNamedAction(etats, "MnuNonClasse", QStringLiteral("Non classé"));
    etats->addSeparator();
    MnuSupprimerInscriptionsEtat = addNamedAction(etats, "MnuSupprimerInscriptionsEtat",
                                                  QStringLiteral("Supprimer les inscriptions sans performance..."));
    // A second action for the same command, placed at the top level of the menu; the one above
    // sits in the submenu. Both are connected to MnuSupprimerInscriptionsClick.
    MnuSupprimerInscriptions = new QAction(QStringLiteral("Supprimer les inscriptions sans performance..."), this);
    MnuSupprimerInscriptions->setObjectName(QStringLiteral("MnuSupprimerInscriptions"));
    PopupMenuEtat->insertAction(PopupMenuEtat->actions().constFirst(), MnuSupprimerInscriptions);
    MnuPriorite = addNamedAction(PopupMenuEtat, "MnuPriorite", QStringLiteral("Ex-aequo - définir priorité..."));

    // Removes the connections the base window made on this button. Without this, a click would run
    // the inherited handler as well as the indoor one.
    btnSerieCouloir->disconnect();
    connect(btnSerieCouloir, &QPushButton::clicked, this, [this] { btnSerieCouloirClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });
    connect(btnJSON, &QPushButton::clicked, this, [this] { btnJSONClick(); });
    // Takes a method pointer and copies it into the lambda, because the reference to the parameter
    // would be dead by the time the action fires.
    const auto on = [this](QAction *a, void (TFormAthleIndoorInput::*slot)()) {
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    on(MnuPrintResultats, &TFormAthleIndoorInput::MnuPrintResultatsClick);
    on(MnuPrintClassement, &TFormAthleIndoorInput::MnuPrintClassementClick);
    on(MnuPrintPerformances, &TFormAthleIndoorInput::MnuPrintPerformancesClick);
    on(MnuPrintFeuillesSaisie, &TFormAthleIndoorInput::MnuPrintFeuillesSaisieClick);
    on(MnuPrintFeuillesPerformances, &TFormAthleIndoorInput::MnuPrintFeuillesPerformancesClick);
    connect(MnuPrintCotations, &QAction::triggered, this, [this] {
        withPrintDisabled([] {
            DataModuleAthleIndoorCotations().printCotations(igCurrentChampionnat.data.structure.numec,
                                                            igCurrentChampionnat.data.identifiant);
        });
    });
    connect(MnuPrintPresse, &QAction::triggered, this, [this] { MnuPresseClick(false); });
    connect(MnuExportPresse, &QAction::triggered, this, [this] { MnuPresseClick(true); });
    on(MnuExportExcel, &TFormAthleIndoorInput::MnuExportExcelClick);
    on(MnuSupprimerInscriptions, &TFormAthleIndoorInput::MnuSupprimerInscriptionsClick);
    on(MnuSupprimerInscriptionsEtat, &TFormAthleIndoorInput::MnuSupprimerInscriptionsClick);
    connect(MnuNonClasse, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_NON_CLASSE); });
    on(MnuPriorite, &TFormAthleIndoorInput::MnuPrioriteClick);

    // The handler already set is copied before being replaced, and still answers for the other
    // columns and for rows without a record. An empty handler gives an empty icon.
    const auto image = vstListe->OnGetImage;
    vstListe->OnGetImage = [this, image](TVirtualStringTree *tree, PVirtualNode node, int column) {
        if (column == lhc_Performance)
            if (const rInscriptionInput *r = row(node); r && indoor().isRecord(*r))
                return FRecordIcon;
        return image ? image(tree, node, column) : QIcon();
    };

    printClassement = [](TInscriptions &l, int nCompetitionId, int nEpreuveId, int nTour) {
        dataModuleClassement().printClassement(l, nCompetitionId, nEpreuveId, nTour, &igEpreuvesParametres);
    };
    // Asks for a priority from 0 to 100. On a cancel it returns false and leaves nValue as it was,
    // so the caller can stop without restoring anything.
    inputPriorite = [](int &nValue) {
        const recInputIntegerResult r = TFormInputInteger::input(
            nValue, 0, 100, QStringLiteral("Définir la priorité en cas d'ex-aequo"), QString());
        if (r.modal != mrOk)
            return false;
        nValue = r.value;
        return true;
    };
    resize(1200, 720);
}

TFormAthleIndoorInput::~TFormAthleIndoorInput() = default;

void TFormAthleIndoorInput::display(eDisplayAthleIndoor mode)
{
    auto form = createForm<TFormAthleIndoorInput>();
    // The mode is applied before ShowModal, which blocks until the window closes; set later, it
    // would not affect the buttons the user sees.
    form->initDisplayMode(mode);
    form->ShowModal();
}

void TFormAthleIndoorInput::FormCreate()
{
    TFormListHeaderInputBase::FormCreate();
    setCaption(replaceCaptionMarker(QStringLiteral("<APP_NAME> - Athlétisme Indoor - Saisie des performances"), false,
                                    QString()));
    btnJSON->setVisible(mode_debug_enabled());
    btnJSON->setText(QStringLiteral("[!JSON!]"));
    initDisplayMode(indoor().eDisplayMode);
}

void TFormAthleIndoorInput::initDisplayMode(eDisplayAthleIndoor mode)
{
    indoor().eDisplayMode = mode;
    // Printing and the assignment of heats are offered in the two modes listed here; another mode
    // hides both buttons.
    const bool impression = mode == dai_Input || mode == dai_FeuillesIndividuels;
    btnPrint->setVisible(impression);
    btnSerieCouloir->setVisible(impression);
}

// ---------------------------------------------------------------- the framework's answers

IVTEditLinkPtr TFormAthleIndoorInput::vstListeCreateEditor_Serie()
{
    // Heat and lane share one column, so this column gets an editor of its own instead of the
    // inherited one.
    return std::make_shared<TInputSerieCouloirEditLink>();
}

void TFormAthleIndoorInput::initMenuCaptions()
{
    // The base captions are set first; called last, they could replace the indoor ones.
    TFormListHeaderInputBase::initMenuCaptions();
    MnuSerie->setText(QStringLiteral("Série"));
    MnuFinale->setText(QStringLiteral("Finale"));
    MnuDemiFinale->setText(QStringLiteral("Demi-Finale"));
    vstListe->SetColumnText(lhc_Serie, QStringLiteral("Série / Couloir"));
    btnSerieCouloir->setText(QStringLiteral("Affectation séries, couloirs et groupes..."));
}

void TFormAthleIndoorInput::adaptButtonCaption()
{
    // the rounds the chosen event runs, no other: a round it does not run is left for its heats
    rInscriptionIdentifiants &sel = indoor().selectHeaderIdentifiants;
    if (sel.competition.id > 0) {
        // Each round action carries its round number in its data, and the event's mode of rounds
        // tells whether that round is run.
        for (QAction *a : {MnuSerie, MnuDemiFinale, MnuFinale})
            a->setVisible(TRgListHeaderInput::correctTourForModeTour(a->data().toInt(), sel.tour.mode_tour));
        // sel is a reference, so this changes the window's real selection. It is done before the
        // inherited method and informationPanel are called, so that both work with a round the
        // event really has.
        if (sel.tour.current > 0 && !TRgListHeaderInput::correctTourForModeTour(sel.tour.current, sel.tour.mode_tour))
            sel.tour.current = TOUR_SERIE;
    }
    TFormListHeaderInputBase::adaptButtonCaption();
    const QStringList texts = indoor().informationPanel();
    for (int i = 0; i < lblPanel.size(); ++i) {
        // value(i) gives an empty string past the end of the list, so a short list needs no
        // special case: with 5 texts, pairs 0 to 4 may show and pairs 5 to 8 are hidden.
        lblPanel[i]->setText(texts.value(i));
        // the pair goes, and with it its place on the line
        lblPanel[i]->parentWidget()->setVisible(!texts.value(i).isEmpty());
    }
}

void TFormAthleIndoorInput::imgPanelClick()
{
    const rInscriptionIdentifiants &sel = indoor().selectHeaderIdentifiants;
    // The event's parameters open in debug mode only, and both a competition and an event must be
    // selected, since the window is opened for that exact pair.
    if (!mode_debug_enabled() || sel.competition.id <= 0 || sel.epreuve.id <= 0)
        return;
    TFormAthlePleinAirConfigurationCompet::onlyShow(sel.competition.id, sel.epreuve.id,
                                                    sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom,
                                                    sel.epreuve.nom, sel.competition.groupes, &igEpreuvesParametres);
}

bool TFormAthleIndoorInput::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release on one of the panel's images is handled and stopped here. Everything
    // else goes on to the base class, which may have filters of its own.
    if (auto *image = qobject_cast<QLabel *>(watched);
        image && event->type() == QEvent::MouseButtonRelease && imgPanel.contains(image)) {
        imgPanelClick();
        return true;
    }
    return TFormListHeaderInputBase::eventFilter(watched, event);
}

bool TFormAthleIndoorInput::vstListeEditNodePlace()
{
    rInscriptionInput *r = focusedRow();
    if (!r)
        return false;
    // The edit receives the whole list as well as the focused row, so the tree is held between
    // BeginUpdate and EndUpdate and redrawn once at the end.
    vstListe->BeginUpdate();
    const bool handled = indoor().editNodePlace(rows(), *r);
    vstListe->EndUpdate();
    return handled;
}

void TFormAthleIndoorInput::vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node)
{
    if (const rInscriptionInput *r = row(node))
        indoor().updateSerieCouloir(*r);
}

void TFormAthleIndoorInput::fillData_Done()
{
    indoor().countSerieCouloir(rows());
}

void TFormAthleIndoorInput::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    // A heat and lane reported as double turns the cell red, but only for a row without a special
    // state. The return skips the inherited painting, which could otherwise cover the red.
    if (r && r->tour.etat == ETAT_AUCUN && column == lhc_Serie && indoor().isSerieCouloirDouble(*r)) {
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
        return;
    }
    TFormListHeaderInputBase::paintCell(painter, node, column, rect);
}

void TFormAthleIndoorInput::paintText(QPainter &painter, PVirtualNode node, int column)
{
    // The inherited method sets its font first; the bold black of a record is applied after it so
    // that it wins.
    TFormListHeaderInputBase::paintText(painter, node, column);
    if (column == lhc_Performance)
        if (const rInscriptionInput *r = row(node); r && indoor().isRecord(*r))
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
}

// ---------------------------------------------------------------- commands

rInscriptionInput *TFormAthleIndoorInput::focusedRow() const
{
    PVirtualNode n = vstListe->FocusedNode();
    // Null when no row has the focus, which the callers test before they use the result.
    return n ? row(n) : nullptr;
}

void TFormAthleIndoorInput::loadInscriptions()
{
    // The wait box stays open until the end of the method, when its destructor runs, so it covers
    // the whole load.
    TWaitBoxOpen wait(TITRE, QStringLiteral("Chargement des données"));
    saisie().initInscriptions();
}

// False means the user cancelled and the caller must stop. True with both numbers at EMPTY_INT_ID
// means everything. With competition 12 and event 3 selected, the current choice gives 12 and 3,
// and the choice of all leaves both empty.
bool TFormAthleIndoorInput::perimetreCompetition(int &nCompetitionId, int &nEpreuveId) const
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    nCompetitionId = nEpreuveId = EMPTY_INT_ID;
    // With no competition selected there is no current one to offer, so no question is asked and
    // the scope is everything.
    if (sel.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    if (p == pi_courante) {
        nCompetitionId = sel.competition.id;
        nEpreuveId = sel.epreuve.id;
    }
    return true;
}

void TFormAthleIndoorInput::withPrintDisabled(const std::function<void()> &print)
{
    btnPrint->setEnabled(false);
    // The button is enabled again on both ways out. An exception is passed on after that, and a
    // plain return inside the given function only leaves that function, so cancelled dialogs end
    // up here too.
    try {
        print();
    } catch (...) {
        btnPrint->setEnabled(true);
        throw;
    }
    btnPrint->setEnabled(true);
}

void TFormAthleIndoorInput::btnSerieCouloirClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    // The calculation works on one round, so a round must be chosen first; the check comes before
    // the button is disabled so that it can simply return.
    if (sel.tour.current <= 0) {
        ShowMessage(QStringLiteral("Vous devez préciser le tour concerné pour l'affectation des séries !"));
        return;
    }
    btnSerieCouloir->setEnabled(false);
    try {
        saisie().initInscriptions();
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        if (perimetreCompetition(c, e)) {
            {
                // The inner block closes the wait box before the list is filled again. The refill
                // happens only when the user did not cancel the scope.
                TWaitBoxOpen wait(QStringLiteral("Athlétisme Indoor"), QStringLiteral("Calcul des affectations..."));
                TRgAthletismeIndoorAffectations calcul(true);
                calcul.initialise(*saisie().iInscriptions, c, e, sel.tour.current, &igEpreuvesParametres);
            }
            fillData(true);
        }
    } catch (const std::exception &ex) {
        // The error ends as a message instead of leaving the method, so the line that enables the
        // button is still reached.
        ShowMessage(QString::fromUtf8(ex.what()));
    }
    btnSerieCouloir->setEnabled(true);
}

void TFormAthleIndoorInput::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(saisie().selectHeaderIdentifiants, false, text);
    // The participants window may have changed the inscriptions, so the loaded ones are dropped
    // and the list is filled again. When none were loaded there is nothing to refresh.
    if (saisie().iInscriptions) {
        saisie().resetInscriptions();
        fillData(true);
    }
}

void TFormAthleIndoorInput::MnuSupprimerInscriptionsClick()
{
    if (!saisie().iInscriptions)
        return;
    // Collects the rows the tree currently hides so that the rules object can tell them from the
    // visible ones. The set holds addresses of rows, so it is valid only until fillData replaces
    // the list.
    QSet<const rInscriptionInput *> masquees;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        if (!vstListe->IsVisible(n))
            masquees.insert(row(n));
    const auto hidden = [&masquees](const rInscriptionInput &r) { return masquees.contains(&r); };
    // The refill runs only when the deletion reports a change, which keeps the list and its focus
    // as they are after a refusal.
    if (indoor().supprimerInscriptionsSansPerformance(rows(), focusedRow(), hidden))
        fillData(true);
}

void TFormAthleIndoorInput::MnuPrioriteClick()
{
    rInscriptionInput *r = focusedRow();
    if (!r)
        return;
    // The dialog works on a copy, so a cancel leaves the row's priority untouched. The new value
    // reaches the data only through editPriorite.
    int value = r->tour.exaequo_priorite;
    if (!inputPriorite || !inputPriorite(value))
        return;
    if (indoor().editPriorite(rows(), *r, value))
        fillData(true);
}

void TFormAthleIndoorInput::MnuPrintResultatsClick()
{
    withPrintDisabled([this] {
        loadInscriptions();
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        if (!perimetreCompetition(c, e))
            return;
        const rModeImpression mode = TFormModeImpression::select();
        if (mode == mi_None)
            return;
        TRgAthleIndoorResultat resultats;
        {
            TWaitBoxOpen wait(TITRE, QStringLiteral("Calcul des résultats"));
            // The calculation takes all the inscriptions whatever the scope; the chosen
            // competition is passed only to the printing.
            resultats.calculateResultats(*saisie().iInscriptions);
        }
        DataModulePrintAthleIndoorResultats().printResultatsAndChallenges(resultats, igEpreuvesParametres, c,
                                                                          mode == mi_Association);
    });
}

void TFormAthleIndoorInput::MnuPrintClassementClick()
{
    const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
    int c = EMPTY_INT_ID, e = EMPTY_INT_ID, t = EMPTY_INT_ID;
    // The scope is asked before the load, so a cancel costs no loading time. Unlike
    // perimetreCompetition, this question also covers the round.
    if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, sel.tour.current, c, e, t))
        return;
    loadInscriptions();
    printClassement(*saisie().iInscriptions, c, e, t);
}

void TFormAthleIndoorInput::MnuPrintPerformancesClick()
{
    withPrintDisabled([this] {
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID, tour = EMPTY_INT_ID;
        if (!perimetreCompetition(c, e))
            return;
        // The round is asked only when one competition was kept and a round is selected. Otherwise
        // tour stays at EMPTY_INT_ID, the same value as when the user picks all rounds.
        if (c != EMPTY_INT_ID && sel.tour.current > 0) {
            const enumPerimetreAction p = TFormCurrentOrAll::displayWith(QStringLiteral("UNIQUEMENT pour ce tour"),
                                                                         QStringLiteral("Pour tous les tours"), true);
            if (p == pi_aucune)
                return;
            if (p == pi_courante)
                tour = sel.tour.current;
        }
        const rModeImpression mode = TFormModeImpression::select();
        if (mode == mi_None)
            return;
        // Loading waits until the last question is answered, so a cancel at any of the dialogs
        // returns at once.
        loadInscriptions();
        DataModulePrintAthleIndoorResultats().printPerformances(*saisie().iInscriptions, c, e, tour,
                                                                igEpreuvesParametres, mode == mi_Association);
    });
}

void TFormAthleIndoorInput::MnuPrintFeuillesSaisieClick()
{
    withPrintDisabled([this] {
        loadInscriptions();
        const rInscriptionIdentifiants &sel = saisie().selectHeaderIdentifiants;
        if (sel.tour.current <= 0)
            return;
        // Without a competition the event is left out too, so an event number that stayed in the
        // selection cannot narrow the sheets.
        const bool choisie = sel.competition.id > 0;
        DataModulePrintAthleIndoorFeuilleSaisie().printFeuillesSaisie(
            *saisie().iInscriptions, igEpreuvesParametres, choisie ? sel.competition.id : EMPTY_INT_ID,
            choisie ? sel.epreuve.id : EMPTY_INT_ID,
            sel.journee.numero == EMPTY_INT_ID ? TDateTime() : sel.journee.date_debut, sel.tour.current);
    });
}

void TFormAthleIndoorInput::MnuPrintFeuillesPerformancesClick()
{
    withPrintDisabled([this] {
        int c = EMPTY_INT_ID, e = EMPTY_INT_ID;
        if (!perimetreCompetition(c, e))
            return;
        if (TFormModeImpression::select() == mi_None)
            return;
        loadInscriptions();
        DataModulePrintAthleIndoorFeuilleSaisie().printFeuillesPerformances(
            *saisie().iInscriptions, c, e, TDateTime(), saisie().selectHeaderIdentifiants.tour.current);
    });
}

void TFormAthleIndoorInput::MnuPresseClick(bool bExport)
{
    loadInscriptions();
    // The flag is reversed on the way: the export action calls with true, and the shared function
    // receives false for its print choice.
    presse_PrintOrExport(saisie().iInscriptions.get(), !bExport);
}

void TFormAthleIndoorInput::MnuExportExcelClick()
{
    withPrintDisabled([this] {
        loadInscriptions();
        exportAthleIndoorExcelWithXml(*saisie().iInscriptions);
    });
}

void TFormAthleIndoorInput::btnJSONClick()
{
    // Declared outside the try because the display comes after it. That display is reached only
    // when the trace was built to its end, since the catch returns.
    QStringList lines;
    try {
        loadInscriptions();
        lines = traceResultatsAthleIndoor(*saisie().iInscriptions, saisie().sTypeMesure);
    } catch (const std::exception &e) {
        // a trace cut short would read as complete
        ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    displayFeedbacks(QStringLiteral("athle_indoor_generate_json"), &lines);
}
