/*
 * Runs the finish-line window, with one tab per race, where arrivals are typed, scanned or picked
 * and then recorded. Typed text goes through AddParticipantWithInputText and scans through a queue
 * and recordScan; both end in addParticipantInTabSheetCompetition, which finds the tab that takes
 * the runner. TBusy counts the operations in progress: scans received meanwhile wait and are
 * recorded when the last one ends. Tabs, finishers and entries point to one another, so
 * refreshData must take them down and rebuild them in a fixed order. The second class is the list
 * used to choose among several students whose surnames begin alike.
 */
#include "sports/cross/fCross.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uInscriptions.h"
#include "model/uSaisieMarque.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/rgSortCompetitions.h"
#include "sports/cross/cCrossDossardsPuces.h"
#include "sports/cross/cCrossExcel.h"
#include "sports/cross/dmPrintCrossResultats.h"
#include "sports/cross/fCrossNonArrivees.h"
#include "sports/cross/frCross.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uBannerHintTools.h"
#include "ui/uPresseTools.h"
#include "ui/uSetupServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString quotedName(const rInscription &r)
{
    return QLatin1Char('"') + r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom + QLatin1Char('"');
}

// The surname's first characters, as many as the text has, both without accents and case.
bool surnameStartsWith(const QString &nom, const QString &text)
{
    // For the text "le" and the surname "Léger", "Lé" is compared with "le" and matches. A surname
    // shorter than the text is compared whole.
    return SupprimeAccents(nom.left(text.size())).compare(SupprimeAccents(text), Qt::CaseInsensitive) == 0;
}

// A bib typed at the finish: a whole number from 1 to 999999, nothing else.
TSaisieMarque crossSaisieDossard()
{
    TSaisieMarque s = saisieNombre(1, 999999, QStringLiteral("un dossard"));
    s.effacable = false;
    return s;
}

// A text that starts as a number is a bib (a name never does).
bool isSaisieDossard(const QString &text)
{
    // A sign followed by a digit also counts, so "-5" goes to the bib check instead of the surname
    // search; "-" alone or "- 5" does not.
    const QString t = text.trimmed();
    return !t.isEmpty() &&
           (t.at(0).isDigit() || ((t.at(0) == u'-' || t.at(0) == u'+') && t.size() > 1 && t.at(1).isDigit()));
}

// An integer when the whole (trimmed) text is one; 0 otherwise.
int integerOf(const QString &text)
{
    // "12" and " 12 " give 12, while "12a" and an empty text give 0, which recordScan treats as a
    // bad scan.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// A counter rather than a flag, because busy scopes nest: adding a typed runner opens one in
// AddParticipantWithInputText and another in addParticipantInTabSheetCompetition. Waiting scans
// are handled when the outermost scope closes, not when the inner one does.
TFormCross::TBusy::~TBusy()
{
    if (--FForm.FBusy == 0)
        FForm.drainScans();
}

// Builds the widgets and their connections and loads no data; the lists and the race tabs are made
// in FormCreate.
TFormCross::TFormCross(QWidget *parent) : TFormBaseDatamatrix(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie du cross"));
    auto *layout = new QVBoxLayout(this);

    pnlSaisie = new QWidget(this);
    pnlSaisie->setObjectName(QStringLiteral("pnlSaisie"));
    auto *saisie = new QHBoxLayout(pnlSaisie);
    saisie->setContentsMargins(0, 0, 0, 0);
    saisie->addWidget(new QLabel(QStringLiteral("Saisie manuelle d'une arrivée :"), this));
    saisie->addWidget(new QLabel(QStringLiteral("Dossard / Elève : "), this));
    EditDossard = new QLineEdit(this);
    EditDossard->setObjectName(QStringLiteral("EditDossard"));
    EditDossard->setToolTip(QStringLiteral("Numéro de dossard (1 à 999999) ou début du nom de l'élève"));
    EditDossard->setPlaceholderText(QStringLiteral("Dossard ou nom"));
    saisie->addWidget(EditDossard);
    btnAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    saisie->addWidget(btnAjouter);
    btnNonArrivees = new QPushButton(QStringLiteral("Visualiser les participants non-arrivés"), this);
    saisie->addWidget(btnNonArrivees);
    cbPrevenir =
        new QCheckBox(QStringLiteral("Me prévenir lorsque le dossard n'est pas dans la compétition active"), this);
    cbPrevenir->setChecked(true);
    saisie->addWidget(cbPrevenir);
    saisie->addStretch();
    layout->addWidget(pnlSaisie);

    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl, 1);

    pnlMessage = new QWidget(this);
    pnlMessage->setObjectName(QStringLiteral("pnlMessage"));
    auto *banner = new QHBoxLayout(pnlMessage);
    lblMessage = new QLabel(pnlMessage);
    lblMessage->setAlignment(Qt::AlignCenter);
    banner->addWidget(lblMessage);
    pnlMessage->hide();
    layout->addWidget(pnlMessage);
    // Hides the banner two seconds after a recorded arrival. Warnings and errors are shown without
    // this timer and stop it if it is running.
    TimerMessage = new QTimer(this);
    TimerMessage->setInterval(2000);
    TimerMessage->setSingleShot(true);
    connect(TimerMessage, &QTimer::timeout, pnlMessage, &QWidget::hide);

    auto *bas = new QHBoxLayout;
    layoutBoutons = bas;
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    bas->addWidget(lblTotal);
    bas->addStretch();
    btnImpressions = new QPushButton(QStringLiteral("Impressions..."), this);
    auto *impressions = new QMenu(btnImpressions);
    impressions->addAction(QStringLiteral("Imprimer les résultats..."), this, [this] { imprimerResultats(); });
    impressions->addAction(QStringLiteral("Impression pour la Presse..."), this, [this] { presse(true); });
    impressions->addAction(QStringLiteral("Exporter pour la Presse..."), this, [this] { presse(false); });
    impressions->addAction(QStringLiteral("Export Excel..."), this, [this] { exportExcel(); });
    btnImpressions->setMenu(impressions);
    btnDossardsPuces = new QPushButton(QStringLiteral("Dossards pucés..."), this);
    auto *puces = new QMenu(btnDossardsPuces);
    puces->addAction(QStringLiteral("Exporter..."), this, [this] { dossardsPucesExport(); });
    puces->addAction(QStringLiteral("Importer..."), this, [this] { dossardsPucesImport(); });
    btnDossardsPuces->setMenu(puces);
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    for (QPushButton *b : {btnImpressions, btnDossardsPuces, btnParticipants, btnFermer})
        bas->addWidget(b);
    layout->addLayout(bas);

    connect(btnAjouter, &QPushButton::clicked, this, [this] { ajouterSaisie(); });
    connect(EditDossard, &QLineEdit::returnPressed, this, [this] { ajouterSaisie(); });
    connect(btnNonArrivees, &QPushButton::clicked, this, [this] { visualiserNonArrivees(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { participants(); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    resize(1200, 800);
}

// The tabs belong to PageControl, and Qt would delete them only in the base class destructor,
// after the FFinishers member is gone. Deleting them here keeps them from outliving the list they
// refer to.
TFormCross::~TFormCross()
{
    // the frames point to the finishers
    for (TFrameCross *f : frames)
        delete f;
    frames.clear();
}

int TFormCross::popupMenuFrameListe() const
{
    return POPUP_MENU_CROSS;
}

// The order matters: the finishers are built on the entries just loaded, the tabs need both the
// finishers and the races, and FillData needs the tabs. The busy scope holds back scans until all
// this is in place.
void TFormCross::FormCreate()
{
    TFormBaseDatamatrix::FormCreate();
    TBusy busy(*this);
    TWaitBoxOpen wait(FormCreateWaitingBoxTitle(), QStringLiteral("Chargement des données..."));
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int championnat = igCurrentChampionnat.data.identifiant;
    FInscriptions = TInscriptions::createWithParams(structure, championnat, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                    INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    FCompetitions = TCompetitions::CreateWithParams(structure, championnat, EMPTY_INT_ID);
    FFinishers = TFinishers::createWithParams(structure, FInscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    // A bib scan goes to the queue through FOnScanDossard and a failed reading straight to the
    // banner; the general data handler is left empty.
    FOnScanData = nullptr;
    FOnScanDossard = [this](const TDataMatrix &dm) { onScanDossard(dm.DMInfo().dossardData.dossard); };
    FOnScanError = [this](const QString &) { bandeauErreur(QStringLiteral("Scan du dossard incorrect !")); };
    CreateCompetitionTabs();
    FillData(false);
}

// Creates one tab per race, in the order of the sort keys: the QMap is used for its ordering, not
// for lookups.
void TFormCross::CreateCompetitionTabs()
{
    QMap<QString, TCompetition *> sorted;
    for (int i = 0; i < FCompetitions->list.count(); ++i) {
        TCompetition *c = FCompetitions->item(i);
        // the position keeps equal names apart, in list order
        sorted.insert(getSortCompetitionString(c->data.libelle) + QString::number(i).rightJustified(8, u'0'), c);
    }
    // A race identifier that appears several times in the list gets one tab, made from its first
    // occurrence in sort order.
    QSet<int> seen;
    for (TCompetition *c : std::as_const(sorted)) {
        const rCompetition &d = c->data;
        if (seen.contains(d.identifiant))
            continue;
        seen.insert(d.identifiant);
        auto *frame = new TFrameCross(*FFinishers, canFrameAllowDragAndDrop(), PageControl);
        frame->setObjectName(QStringLiteral("FR_%1").arg(d.identifiant));
        frame->initWith(d.structure_numec, d.championnatIdentifiant, d.date_heure_debut, d.epreuve.id, d.libelle,
                        d.identifiant);
        frame->setPopupMenu(popupMenuFrameListe());
        PageControl->addTab(frame, d.libelle);
        frames << frame;
    }
}

// Rebuilds the rows of all tabs from FFinishers. The tabs are given the list again because
// refreshData may have replaced the object, and all are cleared before any is filled. Renumbering
// waits until every finisher has been offered to every tab, and the labels and the total come last
// so that they count the final rows.
void TFormCross::FillData(bool bRenumber)
{
    for (TFrameCross *f : frames) {
        f->arrivees.setFinishers(*FFinishers);
        f->clear();
    }
    for (const auto &finisher : FFinishers->list)
        for (TFrameCross *f : frames)
            f->fillFinisher(*finisher);
    if (bRenumber)
        for (TFrameCross *f : frames)
            f->arrivees.fillRankCorrectly();
    for (TFrameCross *f : frames)
        f->updateLabel();
    updateTotal();
}

// Reloads everything from the database, for use after entries may have changed. Any pointer to an
// entry or a finisher taken before this call is stale afterwards.
void TFormCross::refreshData(bool bRenumber)
{
    TBusy busy(*this);
    // the frames hold rows of the old lists until they are cleared
    for (TFrameCross *f : frames)
        f->clear();
    // The finishers go before the entries are replaced, since they were built on the old list.
    FFinishers.reset();
    FInscriptions = TInscriptions::createForCurrentChampionnat();
    FFinishers = TFinishers::createWithParams(igCurrentChampionnat.data.structure.numec, FInscriptions.get(),
                                              EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    FillData(bRenumber);
}

int TFormCross::getNombreTotalParticipants() const
{
    int n = 0;
    for (const TFrameCross *f : frames)
        n += f->getNbParticipants();
    return n;
}

void TFormCross::updateTotal()
{
    lblTotal->setText(QStringLiteral(" Total d'arrivées : ") + QString::number(getNombreTotalParticipants()));
}

// Null when there is no tab, as in a championship without races; callers test it, and
// getActiveCompetitionId then answers EMPTY_INT_ID.
TFrameCross *TFormCross::activeFrame() const
{
    return qobject_cast<TFrameCross *>(PageControl->currentWidget());
}

int TFormCross::getActiveCompetitionId() const
{
    const TFrameCross *f = activeFrame();
    return f ? f->arrivees.competitionId() : EMPTY_INT_ID;
}

QString TFormCross::activeTabCaption() const
{
    return PageControl->tabText(PageControl->currentIndex());
}

// Scans the whole list: an active entry of the shown race is returned at once, otherwise the first
// one found in another race, or null. If bib 12 exists in two races, the shown tab decides which
// runner is meant. The pointer leads into FInscriptions and is good until refreshData replaces
// that list.
const rInscription *TFormCross::inscriptionByDossard(int nDossard) const
{
    // bibs are given per race: the active race's runner is the one meant
    const rInscription *first = nullptr;
    const int active = getActiveCompetitionId();
    for (int i = 0; i < FInscriptions->count(); ++i) {
        const rInscription &r = FInscriptions->item(i)->data;
        if (r.common.dossard != nDossard || r.flag_actif != INSCRIPTION_ETAT_ACTIVE)
            continue;
        if (r.competition.id == active)
            return &r;
        if (!first)
            first = &r;
    }
    return first;
}

void TFormCross::bandeauAvertissement(const QString &sTexte)
{
    // what asks the user to look again stays until the next entry's banner
    TimerMessage->stop();
    setBannerHintWarning(sTexte, pnlMessage, nullptr);
}

void TFormCross::bandeauErreur(const QString &sTexte)
{
    // Without this, the timer of an arrival recorded just before would hide the error before it is
    // read.
    TimerMessage->stop();
    setBannerHintError(sTexte, pnlMessage, nullptr);
}

void TFormCross::ajouterSaisie()
{
    AddParticipantWithInputText(EditDossard->text(), eit_Input, EMPTY_INT_ID);
    // a text refused or not found stays, selected: what is typed next replaces it
    EditDossard->setFocus();
    EditDossard->selectAll();
}

// Finds the entry in one of three ways: by NUMEC within nCompetitionId for eit_Numec, by bib when
// the text starts as a number, and otherwise by the beginning of the surname. nCompetitionId has
// no effect on the last two. The busy scope covers the picker and any question, so scans made
// meanwhile wait their turn.
void TFormCross::AddParticipantWithInputText(const QString &sText, eInputType inputType, int nCompetitionId)
{
    TBusy busy(*this);
    const QString text = sText.trimmed();
    if (text.isEmpty()) {
        bandeauAvertissement(QStringLiteral("Saisissez un numéro de dossard ou le début d'un nom !"));
        return;
    }
    int n = 0;
    // eit_Numec is excluded so that a NUMEC beginning with a digit is not read as a bib.
    if (inputType != eit_Numec && isSaisieDossard(text)) {
        const TMarqueLue lu = lireSaisieMarque(crossSaisieDossard(), text);
        // The last character of the refusal is dropped so that the sentence can go on with the
        // other choice, a name.
        if (lu.refusee) {
            // the message says what to type: a bib, or the start of a name
            bandeauErreur(lu.message.chopped(1) + QStringLiteral(", ou le début du nom d'un élève."));
            updateTotal();
            return;
        }
        n = lu.valeur;
    }
    if (n > 0 || inputType == eit_Numec) {
        const rInscription *r = inputType == eit_Numec ? FInscriptions->getInscriptionDataByNumec(text, nCompetitionId)
                                                       : inscriptionByDossard(n);
        if (!r) {
            bandeauAvertissement(inputType == eit_Numec ? QStringLiteral("L'élève (NUMEC :  ") + text +
                                                              QStringLiteral(" n'a pas été reconnu, vérifier votre "
                                                                             "saisie !")
                                                        : QStringLiteral("Le dossard ") + QString::number(n) +
                                                              QStringLiteral(" n'a pas été reconnu, vérifier votre "
                                                                             "saisie !"));
            updateTotal();
            return;
        }
        // Emptied only once the entry is known; a text that was not recognised stays in the field
        // for ajouterSaisie to select.
        EditDossard->clear();
        addParticipantInTabSheetCompetition(r);
        updateTotal();
        return;
    }

    QList<TInscription *> matches;
    for (int i = 0; i < FInscriptions->count(); ++i)
        if (surnameStartsWith(FInscriptions->item(i)->data.eleve.nom, text))
            matches << FInscriptions->item(i);
    const rInscription *found = nullptr;
    if (matches.isEmpty()) {
        bandeauErreur(QStringLiteral("Aucun élève ne correspond à votre critère !"));
    } else if (matches.size() == 1) {
        found = &matches.first()->data;
    } else {
        // The picker answers with an identifier, which is looked up again in FInscriptions.
        // EMPTY_VALUE means it was closed without a choice: found stays null, and neither an
        // arrival nor a banner follows.
        const QString id = TFormSelectEleveInList::selectByInscriptions(matches);
        if (TInscription *chosen = id == EMPTY_VALUE ? nullptr : FInscriptions->getInscriptionByIdentifiant(id))
            found = &chosen->data;
    }
    if (found) {
        // an entry of the list already has its licence and entry rows: its
        // day, team and relay stay as they are
        EditDossard->clear();
        addParticipantInTabSheetCompetition(found);
    }
    updateTotal();
}

// Asks the tabs in order whether they can take the runner. A tab answering afs_None is passed
// over, and the first other answer ends the search. afs_Added from canAddFinisher is only a
// go-ahead: the arrival is recorded by addFinisher, whose own answer decides which banner is
// shown.
void TFormCross::addParticipantInTabSheetCompetition(const rInscription *inscription)
{
    TBusy busy(*this);
    if (!inscription) {
        bandeauErreur(QStringLiteral("La saisie n'a pas été reconnu !"));
        return;
    }
    const rInscription &r = *inscription;
    eAddFinisherStatus status = afs_None;
    TFrameCross *added = nullptr;
    bool refused = false;
    for (TFrameCross *f : frames) {
        status = f->canAddFinisher(r);
        if (status == afs_None)
            continue;
        if (status != afs_Added)
            break;
        // A runner of another race is recorded after a confirmation, unless the box is unticked; a
        // bib misread at the line would otherwise land unnoticed in a hidden tab.
        if (f != activeFrame() && cbPrevenir->isChecked()) {
            const QString question =
                QStringLiteral("Le participant n'est pas dans la compétition active (") + activeTabCaption() +
                QStringLiteral(") !") + QStringLiteral("\r\n") +
                QStringLiteral("Souhaitez-vous quand même effectuer l'enregistrement dans la compétition (") +
                PageControl->tabText(PageControl->indexOf(f)) + QStringLiteral(") ?");
            if (MessageDlg(question, mtWarning, {mbYes, mbNo}) != mrYes) {
                // refused is still false here, so declining the question ends without a banner.
                status = afs_None;
                break;
            }
        }
        status = f->addFinisher(r);
        if (status == afs_Added) {
            added = f;
            PageControl->setCurrentWidget(f);
        }
        // it could be added, yet was not: the database refused the write
        refused = status == afs_None;
        break;
    }
    // the runner as the banner names him: by his bib, or by his name when he has none
    const auto coureur = [&r](const QString &parDossard, const QString &parNom) {
        // With bib 12 the success banner reads "Ajout du dossard 12 ..."; without a bib the quoted
        // surname and first name take its place.
        return r.common.dossard > 0 ? parDossard + QString::number(r.common.dossard) : parNom + quotedName(r);
    };
    if (added) {
        added->ScrollToBottom();
        updateTotal();
        setBannerHintSuccess(coureur(QStringLiteral("Ajout du dossard "), QStringLiteral("Ajout de l'élève ")) +
                                 QStringLiteral(" correctement éffectué"),
                             pnlMessage, TimerMessage);
    } else if (status == afs_EleveExist) {
        bandeauAvertissement(coureur(QStringLiteral("Le dossard "), QStringLiteral("L'élève ")) +
                             QStringLiteral(" a déjà été enregistré, vérifier votre saisie !"));
    } else if (refused) {
        bandeauErreur(coureur(QStringLiteral("L'arrivée du dossard "), QStringLiteral("L'arrivée de l'élève ")) +
                      QStringLiteral(" n'a pas pu être enregistrée, rien n'a été modifié !"));
    } else if (status == afs_RelaisExist && r.relais.id > 0) {
        bandeauAvertissement(QStringLiteral("Le relais ") + r.relais.nom +
                             QStringLiteral(" a déjà été enregistré, vérifier votre saisie !"));
    }
}

// Each scan joins the queue first, even when nothing is busy, so that bibs are recorded in the
// order they were read.
void TFormCross::onScanDossard(const QString &sDossard)
{
    FPendingScans << sDossard;
    if (FBusy == 0)
        drainScans();
}

// recordScan can open a busy scope whose end calls this method again, and FDraining makes that
// inner call return at once so that a single loop empties the queue. With 12 and 15 waiting, 15 is
// taken once 12 is finished, question included. If the window is busy when the loop tests it, the
// rest waits for the next scope to end.
void TFormCross::drainScans()
{
    if (FDraining)
        return;
    FDraining = true;
    while (!FPendingScans.isEmpty() && FBusy == 0)
        recordScan(FPendingScans.takeFirst());
    FDraining = false;
}

// A scan is looked up as a bib and not as a surname, then takes the same path as a typed arrival,
// with the same question when the runner belongs to another race.
void TFormCross::recordScan(const QString &sDossard)
{
    const int n = integerOf(sDossard);
    // a code that does not read as a bib is a bad scan, not bib 0
    if (n <= 0) {
        bandeauErreur(QStringLiteral("Scan du dossard incorrect !"));
        return;
    }
    const rInscription *r = inscriptionByDossard(n);
    if (!r) {
        bandeauAvertissement(QStringLiteral("Le dossard ") + QString::number(n) +
                             QStringLiteral(" n'a pas été reconnu, vérifier votre saisie !"));
        return;
    }
    addParticipantInTabSheetCompetition(r);
}

bool TFormCross::eventFilter(QObject *watched, QEvent *event)
{
    // while a question or a picker is up, a scan's keys are still the window's
    if (FBusy > 0 && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // An unhandled key press travels from a widget to its parents and could pass through this
        // filter at each step. Taking it only at the focused widget, or at the window when none
        // has the focus, counts each key once.
        QWidget *first = w->window()->focusWidget() ? w->window()->focusWidget() : w->window();
        // Keys of this window itself are left to the base class. When FormShortCut takes the key,
        // answering true keeps it from also reaching the dialog, where it could type text or press
        // a button.
        if (w->window() != this && w == first && FormShortCut(*static_cast<QKeyEvent *>(event)))
            return true;
    }
    return TFormBaseDatamatrix::eventFilter(watched, event);
}

// Opens the list of runners not yet arrived for the shown race, then records the one picked there.
// The race identifier is read before the list opens and serves again for the lookup by NUMEC.
void TFormCross::visualiserNonArrivees()
{
    TFrameCross *f = activeFrame();
    if (!f)
        return;
    rFormCrossNonArriveesSelect pick;
    const int competition = f->arrivees.competitionId();
    {
        // This scope ends before the picked runner is recorded, so the scans received while the
        // list was open are recorded first.
        TBusy busy(*this);
        const int generation = FFinishers->generation();
        // cross-country keeps its values under every day
        pick = TFormCrossNonArrivees::select(*FInscriptions, *FFinishers, competition, f->arrivees.epreuveId(),
                                             EMPTY_INT_ID);
        // entries deleted there reloaded the finishers: the rows are made again
        if (FFinishers->generation() != generation)
            FillData(false);
    }
    // The bib is preferred; a runner without one is found by NUMEC, which needs the race as well.
    if (pick.dossard > 0)
        AddParticipantWithInputText(QString::number(pick.dossard), eit_Dossard, EMPTY_INT_ID);
    else if (pick.numec != EMPTY_VALUE && !pick.numec.isEmpty())
        AddParticipantWithInputText(pick.numec, eit_Numec, competition);
}

void TFormCross::participants()
{
    // Held until the reload is finished, so scans made while the window was open are matched
    // against the new entries.
    TBusy busy(*this);
    rInscriptionIdentifiants ids;
    ids.structure_numec = igCurrentChampionnat.data.structure.numec;
    if (const TFrameCross *f = activeFrame()) {
        ids.competition.id = f->arrivees.competitionId();
        ids.competition.nom = f->arrivees.competitionLib();
        ids.epreuve.id = f->arrivees.epreuveId();
    }
    ids.journee.numero = EMPTY_INT_ID;
    QString text;
    setupServices().openParticipants(ids, false, text);
    // The window may have changed entries, so everything is reloaded and the arrivals are
    // renumbered in each tab.
    refreshData(true);
}

void TFormCross::imprimerResultats()
{
    TBusy busy(*this);
    // the check is told, it does not stop the print
    checkIncoherences(frames, false);
    igPerimetreAction = TFormCurrentOrAll::display();
    // Any answer other than these two scopes ends the command without printing.
    if (igPerimetreAction != pi_courante && igPerimetreAction != pi_toutes)
        return;
    // EMPTY_INT_ID tells the print to include all races.
    const int competition = igPerimetreAction == pi_courante ? getActiveCompetitionId() : EMPTY_INT_ID;
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    TdatamodPrintCrossResultats print;
    print.printResultats(igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant,
                         mode == mi_Association, competition);
}

void TFormCross::presse(bool bPrint)
{
    TBusy busy(*this);
    presse_PrintOrExport(FInscriptions.get(), bPrint);
}

// The button stays disabled while the command's dialogs are open, so the command cannot be started
// again from it, and scans wait until the command is over.
void TFormCross::runDisabled(QPushButton *button, const std::function<void()> &command)
{
    TBusy busy(*this);
    button->setEnabled(false);
    command();
    button->setEnabled(true);
}

void TFormCross::exportExcel()
{
    runDisabled(btnImpressions, [this] { exportCrossExcel(*FInscriptions, *FCompetitions); });
}

void TFormCross::dossardsPucesExport()
{
    runDisabled(btnDossardsPuces, [this] { dossardsPuces_Export(*FInscriptions, *FCompetitions); });
}

void TFormCross::dossardsPucesImport()
{
    runDisabled(btnDossardsPuces, [this] {
        // The import works on the loaded entries; the lists are then reloaded and renumbered
        // whatever it answered, even after a cancelled file choice.
        dossardsPuces_Import(*FInscriptions, *FCompetitions);
        refreshData(true);
    });
}

void TFormCross::display()
{
    auto form = createForm<TFormCross>();
    form->ShowModal();
}

// ---- The student picker

TFormSelectEleveInList::TFormSelectEleveInList(const QList<TInscription *> &inscriptions, QWidget *parent)
    : TFormListBaseTools(parent), FRows(inscriptions)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélection d'un élève"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    for (const char *caption : {"Dossard", "Elève", "Genre", "Date naissance", "Compétition", "Licence"})
        vstListe->AddColumn(QString::fromUtf8(caption), 100);
    vstListe->SetColumnWidth(COL_ELEVE, 300);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        // The node's data is a position in FRows, stored by AddChild below, so FRows must keep its
        // order while the list is shown. FRows holds pointers whose entries belong to the caller.
        const rInscription &r = FRows.at(int(*TVirtualStringTree::GetNodeData<size_t>(node)))->data;
        switch (column) {
        case COL_DOSSARD:
            return dossardText(r);
        case COL_ELEVE:
            return eleveText(r);
        case COL_GENRE:
            return r.eleve.genre.libelle_court;
        case COL_NAISSANCE:
            return dateDisplay(r.eleve.date_naissance);
        case COL_COMPETITION:
            return competitionText(r);
        case COL_LICENCE:
            return licenceText(r);
        default:
            return QString();
        }
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { choisir(); };
    layout->addWidget(vstListe, 1);
    // Nodes are made multi-line because several cells, such as the student's and the relay's, hold
    // two lines of text.
    for (int i = 0; i < FRows.size(); ++i)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, size_t(i)), true);

    auto *buttons = new QHBoxLayout;
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    layout->addLayout(buttons);
    resize(900, 400);
}

QString TFormSelectEleveInList::dossardText(const rInscription &r)
{
    return r.common.dossard > 0 ? QString::number(r.common.dossard) : QStringLiteral("Aucun dossard");
}

// Surname and first name on the first line, numec_eleve on the second, followed by " *" when
// tessor_eleve_numec is empty.
QString TFormSelectEleveInList::eleveText(const rInscription &r)
{
    return r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom + QStringLiteral("\r\n") + r.eleve.numec_eleve +
           (r.eleve.tessor_eleve_numec.isEmpty() ? QStringLiteral(" *") : QString());
}

QString TFormSelectEleveInList::competitionText(const rInscription &r)
{
    return r.competition.is_relais ? r.competition.libelle + QStringLiteral("\r\nrelais : ") + r.relais.nom
                                   : r.competition.libelle;
}

// Three cases: no licence row gives "Aucune licence" on two lines, a licence whose
// tessor_licence_id is 0 or less gives its number with " *", and any other gives the number alone.
QString TFormSelectEleveInList::licenceText(const rInscription &r)
{
    if (r.eleve.licence.id <= 0)
        return QStringLiteral("Aucune\r\nlicence");
    return r.eleve.licence.numero + (r.eleve.licence.tessor_licence_id <= 0 ? QStringLiteral(" *") : QString());
}

// Runs on a double click and does nothing without a focused row. The identifier is stored before
// the window is closed with mrOk, since selectByInscriptions reads it afterwards.
void TFormSelectEleveInList::choisir()
{
    PVirtualNode node = vstListe->FocusedNode();
    if (!node)
        return;
    resultat = FRows.at(int(*TVirtualStringTree::GetNodeData<size_t>(node)))->getSortIdentifiant();
    setModalResult(mrOk);
}

// Answers the chosen entry's getSortIdentifiant, which AddParticipantWithInputText passes to
// getInscriptionByIdentifiant, or EMPTY_VALUE when the window is left in any other way. The
// entries must stay loaded while it is open.
QString TFormSelectEleveInList::selectByInscriptions(const QList<TInscription *> &inscriptions)
{
    auto form = createForm<TFormSelectEleveInList>(inscriptions);
    if (form->ShowModal() != mrOk)
        return EMPTY_VALUE;
    return form->resultat;
}
