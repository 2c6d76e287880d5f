/*
 * Builds the frame shared by the racket screens and carries their common work: choosing a
 * competition, event and day, clearing a day's entries, running calculations, printing and
 * exporting. A choice goes through canSelectCompetition(), then storeSelection(), then
 * btnCompetitionsChanged(), and what follows reads it back from selectIdentifiants. The
 * inscriptions tree, iInscriptionsRaquettes, is loaded on first need by
 * initInscriptionsRaquettes() and dropped after a clearing, so a method must load it before
 * dereferencing it. The right to edit is cached in can_edit_data, where EMPTY_INT_ID means "not
 * worked out yet". The derived forms fill the centre layout and answer the hooks that say what a
 * day must have and which result codes they clear.
 */
#include "sports/racket/fSportsRaquettesBase.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aJournees.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uChampionnats.h"
#include "model/uResultats.h"
#include "platform/TextOrder.h"
#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesChampionnatParametres.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fDisplayMemo.h"
#include "ui/uSessionControls.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace {

// RRGGBB, even rows and odd rows; pools past the seventh share the last one.
constexpr std::array<unsigned, 7> TRaquetteHtmlColors = {0xF1948A, 0x82E0AA, 0xBB8FCE, 0x85C1E9,
                                                         0x73C6B6, 0xF8C471, 0xE59866};
// Same order as the even palette: index n here is the odd-row shade of pool n + 1 there, so the
// two arrays must be changed together.
constexpr std::array<unsigned, 7> TRaquetteHtmlOddColors = {0xD98880, 0x7DCEA0, 0xC39BD3, 0x7FB3D5,
                                                            0x76D7C4, 0xF7DC6F, 0xF0B27A};

QColor paletteColor(const std::array<unsigned, 7> &palette, int nPoule)
{
    // Pools count from 1 and the array from 0: pool 3 reads index 2, and pool 9 is clamped to 7
    // and reads index 6. Zero or a negative number, as for a row without a pool, takes the first
    // colour instead of making at() throw. fromRgb() ignores the alpha byte, so the RRGGBB values
    // come out opaque.
    return QColor::fromRgb(palette.at(std::size_t(std::clamp(nPoule, 1, 7) - 1)));
}

const QString SELECTION_REFUSEE = QStringLiteral("Cette compétition / épreuve ne peut pas être sélectionnée !");
const QString SELECTION_MANQUANTE = QStringLiteral("Vous devez sélectionner une compétition/épreuve ?");

} // namespace

TFormRaquettesBase::TFormRaquettesBase(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes"));
    auto *layout = new QVBoxLayout(this);

    PanelTop = new QWidget(this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    auto *top = new QHBoxLayout(PanelTop);
    top->setContentsMargins(0, 0, 0, 0);
    btnCompetitions = new QPushButton(QStringLiteral("Sélectionner une compétition"), PanelTop);
    btnCompetitions->setObjectName(QStringLiteral("btnCompetitions"));
    btnJournees = new QPushButton(QStringLiteral("Journée"), PanelTop);
    btnJournees->setObjectName(QStringLiteral("btnJournees"));
    top->addWidget(btnCompetitions, 3);
    top->addWidget(btnJournees, 1);
    layout->addWidget(PanelTop);

    Panel2 = new QWidget(this);
    auto *bandeau = new QHBoxLayout(Panel2);
    bandeau->setContentsMargins(0, 0, 0, 0);
    LabelChampionnat = new QLabel(Panel2);
    // Plain text keeps a championship title that contains markup characters from being rendered as
    // rich text.
    LabelChampionnat->setTextFormat(Qt::PlainText);
    QFont f = LabelChampionnat->font();
    f.setBold(true);
    LabelChampionnat->setFont(f);
    bandeau->addWidget(LabelChampionnat);
    layout->addWidget(Panel2);

    // Left empty here and given the spare height of the window. creerListeMatchs() adds the list
    // and score frame to it, and afficherAttente() inserts its memo at the top.
    layoutCentre = new QVBoxLayout;
    layout->addLayout(layoutCentre, 1);

    PanelBottom = new QWidget(this);
    auto *bottom = new QHBoxLayout(PanelBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    // Empty slot at the left of the bottom bar: buttons added to this layout later appear before
    // the clear button without touching the order below.
    layoutBoutons = new QHBoxLayout;
    bottom->addLayout(layoutBoutons);
    btnCleanResultats = new QPushButton(QStringLiteral("Effacer les données..."), PanelBottom);
    btnCleanResultats->setObjectName(QStringLiteral("btnCleanResultats"));
    btnDeveloppeur = new QPushButton(QStringLiteral("Developpeur..."), PanelBottom);
    btnDeveloppeur->setObjectName(QStringLiteral("btnDeveloppeur"));
    PopupMenuDebug = new QMenu(this);
    MnuExportJSON = PopupMenuDebug->addAction(QStringLiteral("Export JSON..."));
    MnuAffichageExpert = PopupMenuDebug->addAction(QStringLiteral("Affichage Expert..."));
    btnDeveloppeur->setMenu(PopupMenuDebug);
    btnClose = new QPushButton(QStringLiteral("Fermer"), PanelBottom);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bottom->addWidget(btnCleanResultats);
    bottom->addWidget(btnDeveloppeur);
    bottom->addStretch();
    bottom->addWidget(btnClose);
    layout->addWidget(PanelBottom);

    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnCleanResultats, &QPushButton::clicked, this, [this] { btnCleanResultatsClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(MnuExportJSON, &QAction::triggered, this, [this] { export_json(); });
    connect(MnuAffichageExpert, &QAction::triggered, this, [this] { levelResultats(); });
}

TFormRaquettesBase::~TFormRaquettesBase() = default;

void TFormRaquettesBase::FormCreate()
{
    TFormListBaseTools::FormCreate();
    // An absent parameter reads as "0", and a value other than exactly "1" leaves the feedback
    // memo to debug mode alone; see displayMemoDebug().
    display_memo_parametre =
        getChampionnatParametre(getCurrentStructure(), getCurrentChampionat(), CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS,
                                QStringLiteral("0")) == QLatin1String("1");
    // The form starts with nothing chosen: the empty ids make isCorrectSelectIdentifiants() false,
    // and the empty edit flag makes the first canEditData() work out the right.
    can_edit_data = EMPTY_INT_ID;
    selectIdentifiants.competition.id = EMPTY_INT_ID;
    selectIdentifiants.epreuve.id = EMPTY_INT_ID;
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
    configButtonModeDebug(btnDeveloppeur);
    LabelChampionnat->setText(QStringLiteral("   ") + igCurrentChampionnat.data.titre);
    updateButtonsCaption();
}

// ---------------------------------------------------------------- selection

void TFormRaquettesBase::btnCompetitionsClick()
{
    // Read before the day is cleared below: it lets the new competition open directly on its day
    // of the same date, without asking the user again.
    const TDateTime dReference = selectIdentifiants.journee.date_debut;
    const rInscriptionIdentifiants r = setupServices().selectCompetition(getCurrentStructure(), getCurrentChampionat(),
                                                                         true, false, selectIdentifiants, nullptr);
    if (r.competition.id == selectIdentifiants.competition.id)
        return;
    // A day number has meaning within one competition and event, so the old one goes before the
    // new choice is examined. If that choice is then refused, no day is left and
    // isCorrectSelectIdentifiants() stays false until one is picked.
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
    const recJourneeData j =
        getJourneeSiUniqueOrSameDate(getCurrentStructure(), r.competition.id, r.epreuve.id, dReference);
    // No day could be deduced, so the user is asked for one. selectJournee() does its own check,
    // storing and refresh, hence the return before the code below would do them a second time.
    if (j.numero <= 0) {
        selectJournee(r);
        return;
    }
    // canSelectCompetition() writes a reason when it refuses but does not erase an old one, so it
    // is emptied before each test.
    can_select_competition_error.clear();
    if (canSelectCompetition(r, j.numero))
        storeSelection(r, j);
    else
        refusSelection();
    // Runs after a refusal too, because the day has been cleared above and the captions, the rule
    // label and the edit flag must follow.
    btnCompetitionsChanged();
}

void TFormRaquettesBase::btnJourneesClick()
{
    selectJournee(selectIdentifiants);
}

void TFormRaquettesBase::selectJournee(const rInscriptionIdentifiants &identifiants)
{
    // A day cannot be listed without its competition, so the request turns into a competition
    // choice, which goes on to the day by itself.
    if (identifiants.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    const recJourneeData j =
        setupServices().selectJournee(getCurrentStructure(), identifiants.competition.id, identifiants.epreuve.id);
    // Leaving the day list without a choice drops the current day, even if one was selected
    // before; the refresh at the end then shows the form without a day.
    if (j.numero <= 0) {
        selectIdentifiants.journee.numero = EMPTY_INT_ID;
    } else {
        can_select_competition_error.clear();
        if (canSelectCompetition(identifiants, j.numero))
            storeSelection(identifiants, j);
        else
            refusSelection();
    }
    btnCompetitionsChanged();
}

void TFormRaquettesBase::refusSelection()
{
    // The reason goes on a second line when the check left one; otherwise the general sentence
    // stands alone.
    ShowMessage(SELECTION_REFUSEE + (can_select_competition_error.isEmpty()
                                         ? QString()
                                         : QStringLiteral("\r\n") + can_select_competition_error));
}

void TFormRaquettesBase::storeSelection(const rInscriptionIdentifiants &identifiants, const recJourneeData &journee)
{
    // Call this after canSelectCompetition() has accepted the same ids: nothing is checked again
    // here. The copy is made field by field, so the other members of selectIdentifiants keep their
    // values.
    selectIdentifiants.competition.id = identifiants.competition.id;
    selectIdentifiants.competition.nom = identifiants.competition.nom;
    selectIdentifiants.epreuve.id = identifiants.epreuve.id;
    selectIdentifiants.epreuve.nom = identifiants.epreuve.nom;
    selectIdentifiants.journee.numero = journee.numero;
    selectIdentifiants.journee.date_debut = journee.date_debut;
    selectIdentifiants.journee.date_fin = journee.date_fin;
    // Assumed true until the tree can answer, so the field has a defined value even when no tree
    // is loaded.
    selectIdentifiants.competition.raquette.have_tableau = true;
    if (iInscriptionsRaquettes) {
        // The tree must be pointed at the chosen day first, because current_journee is
        // dereferenced in the next statement.
        iInscriptionsRaquettes->setCurrentJournee(identifiants.competition.id, identifiants.epreuve.id, journee.numero);
        selectIdentifiants.competition.raquette.have_tableau =
            iInscriptionsRaquettes->hasTableau(*iInscriptionsRaquettes->current_journee);
    }
}

bool TFormRaquettesBase::canSelectCompetition(const rInscriptionIdentifiants &identifiants, int nJournee)
{
    // The checks below need the tree, so the first selection of a form may show the loading box.
    initInscriptionsRaquettes();
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    const int c = identifiants.competition.id;
    const int e = identifiants.epreuve.id;
    const TInscriptionsExpertJournee &journee = *tree.getJournee(c, e, nJournee);
    // Each entry pairs a form's demand with its test and the sentence shown when it fails. The
    // tests are lambdas so that one a form did not ask for is never run. The references they
    // capture are good for this call and must not be stored.
    const struct {
        bool asked;
        std::function<bool()> test;
        const char *raison;
    } checks[] = {
        {canSelectCompetition_needPoules(), [&] { return tree.isJourneeWithPoules(journee); },
         "Pas de poule pour cette compétition / épreuve : son mode de compétition n'en a pas (à changer dans "
         "« Configuration championnat... »)."},
        {canSelectCompetition_needPoulesCompleted(), [&] { return tree.completePoules(c, e, nJournee); },
         "Poules incomplètes pour cette compétition / épreuve : des participants de la journée n'ont pas de poule ; "
         "répartissez-les dans la fenêtre « Poules : Répartitions »."},
        {canSelectCompetition_needTableau(), [&] { return tree.hasTableau(journee); },
         "Pas de tableau pour cette compétition / épreuve : son mode de compétition est « Poules uniquement » (à "
         "changer dans « Configuration championnat... »)."},
        {canSelectCompetition_needRepechage(), [&] { return tree.isTableauWithRepechage(journee); },
         "Pas de repéchage pour cette compétition / épreuve : à demander dans « Configuration championnat... »."},
    };
    // The first demand that fails decides, so the order of the table is the order of the
    // explanations: a form that wants completed pools and a draw hears about the pools first. The
    // reasons are UTF-8 literals, hence fromUtf8().
    for (const auto &check : checks)
        if (check.asked && !check.test()) {
            can_select_competition_error = QString::fromUtf8(check.raison);
            return false;
        }
    return true;
}

void TFormRaquettesBase::btnCompetitionsChanged()
{
    // The cached right belonged to the previous day; without this reset canEditData() would answer
    // for the wrong one.
    can_edit_data = EMPTY_INT_ID;
    updateButtonsCaption();
    afficherRegle();
}

void TFormRaquettesBase::afficherRegle()
{
    // The label is built by creerListeMatchs(), so a form that has no match list passes here with
    // nothing to show.
    if (!lblRegle)
        return;
    if (!isCorrectSelectIdentifiants()) {
        lblRegle->hide();
        return;
    }
    // Needed before the arrow below: a valid selection does not by itself guarantee that the tree
    // is loaded at this point.
    initInscriptionsRaquettes();
    lblRegle->setText(QStringLiteral("Règle des matchs : ") +
                      raquetteRegleTexte(raquettesParametresOf(iInscriptionsRaquettes->getParametres(
                          selectIdentifiants.competition.id, selectIdentifiants.epreuve.id))));
    lblRegle->show();
}

QString TFormRaquettesBase::hintSansVainqueur(const recInscriptionRaquetteMatch &m1,
                                              const recInscriptionRaquetteMatch &m2)
{
    // A hint does not load the tree: asked before it exists, or without a chosen day, it is simply
    // empty and no loading box appears while the mouse moves over a list.
    if (!iInscriptionsRaquettes || !isCorrectSelectIdentifiants())
        return {};
    const int c = selectIdentifiants.competition.id, e = selectIdentifiants.epreuve.id;
    return raquetteMatchSansVainqueur(
        m1.sets, m2.sets, iInscriptionsRaquettes->regleMatch(c, e),
        raquetteRegleTexte(raquettesParametresOf(iInscriptionsRaquettes->getParametres(c, e))));
}

void TFormRaquettesBase::updateButtonsCaption()
{
    // Zero and negative ids count as "nothing chosen" and bring back the invitation text. With a
    // day, the second button reads for example "J3 : " followed by the start date.
    btnCompetitions->setText(selectIdentifiants.competition.id > 0
                                 ? selectIdentifiants.competition.nom + QStringLiteral(" - ") +
                                       selectIdentifiants.epreuve.nom
                                 : QStringLiteral("Sélectionner une compétition et son épreuve"));
    btnJournees->setText(selectIdentifiants.journee.numero > 0
                             ? QStringLiteral("J%1 : ").arg(selectIdentifiants.journee.numero) +
                                   dateDisplay(selectIdentifiants.journee.date_debut)
                             : QStringLiteral("Journée"));
}

bool TFormRaquettesBase::isCorrectSelectIdentifiants() const
{
    // The gate tested before clearing, calculating, ranking or writing a result: with it false,
    // currentJournee() has no usable ids to look up.
    return selectIdentifiants.competition.id > 0 && selectIdentifiants.journee.numero > 0;
}

TInscriptionsExpertJournee *TFormRaquettesBase::currentJournee()
{
    // Loads the tree if needed, so the returned day belongs to the tree in place now. It must not
    // be kept across cleanResultatsAndReload(), which drops that tree.
    initInscriptionsRaquettes();
    return iInscriptionsRaquettes->getJournee(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                                              selectIdentifiants.journee.numero);
}

bool TFormRaquettesBase::canEditData(bool bShowDialog)
{
    // Three states: EMPTY_INT_ID asks canEditDataFromResultats() once, then 1 or 0 is remembered.
    // Results stored later do not change the answer until btnCompetitionsChanged() or
    // reloadScreen() resets the flag.
    if (can_edit_data == EMPTY_INT_ID)
        can_edit_data = canEditDataFromResultats() ? 1 : 0;
    // With bShowDialog false the refusal is silent, which suits a test made while painting or
    // enabling controls.
    if (can_edit_data == 0 && bShowDialog)
        ShowMessage(refusEdition());
    return can_edit_data == 1;
}

QString TFormRaquettesBase::refusEditionJournee(const QString &sRefus, int nCodeMin)
{
    // The tree must be there before the call below: its pointer is read before the argument that
    // calls currentJournee(), so the loading done in there would come too late.
    initInscriptionsRaquettes();
    return raquettesRefusEdition(sRefus, selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                                 selectIdentifiants.journee.numero, nCodeMin,
                                 iInscriptionsRaquettes->hasTableau(*currentJournee()));
}

void TFormRaquettesBase::initInscriptionsRaquettes()
{
    // Returning at once makes the call cheap enough to stand at the head of each method that needs
    // the tree. To force a fresh load, reset the pointer first, as cleanResultatsAndReload() does.
    if (iInscriptionsRaquettes)
        return;
    // The box is tied to this scope: it stays for the loading and goes when the function ends,
    // also if the loading throws.
    TWaitBoxOpen wait(QStringLiteral("Raquette"), QStringLiteral("Chargement des inscriptions"));
    iInscriptionsRaquettes = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
}

void TFormRaquettesBase::reloadScreen()
{
    // The right to edit is forgotten and the tree loaded before the list is filled, because
    // filling may rely on both. This does not reread a tree that is already loaded.
    can_edit_data = EMPTY_INT_ID;
    initInscriptionsRaquettes();
    fillParticipants();
}

// ---------------------------------------------------------------- clearing

bool TFormRaquettesBase::cleanResultats()
{
    // The derived form gives the range of result codes it owns. An empty bound means it has
    // nothing to clear, which counts as success and writes nothing.
    const recIntervalleResultats intervalle = cleanResultatsIntervalle();
    if (intervalle.min == EMPTY_INT_ID || intervalle.max == EMPTY_INT_ID)
        return true;
    // the other days of the competition and event keep what they hold
    return runWritesInTransaction(QStringLiteral("cleanResultats"), [&] {
        deleteResultatsJourneeDansIntervalle(getCurrentStructure(), selectIdentifiants.competition.id,
                                             selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero,
                                             intervalle.min, intervalle.max);
    });
}

QVector<recRaquettesEffacement> TFormRaquettesBase::effacementJournee()
{
    // Uses the same range as cleanResultats(), so what the user is asked to confirm and what is
    // then deleted stay in step. An empty list means there is nothing to erase or no day chosen.
    const recIntervalleResultats intervalle = cleanResultatsIntervalle();
    if (intervalle.min == EMPTY_INT_ID || intervalle.max == EMPTY_INT_ID || !isCorrectSelectIdentifiants())
        return {};
    initInscriptionsRaquettes();
    return raquettesEffacement(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                               selectIdentifiants.journee.numero, intervalle,
                               iInscriptionsRaquettes->hasTableau(*currentJournee()));
}

namespace {

QString valeursTexte(int n)
{
    // Zero takes the plural form here: "0 valeurs".
    return n == 1 ? QStringLiteral("1 valeur") : QStringLiteral("%1 valeurs").arg(n);
}

} // namespace

QString TFormRaquettesBase::questionEffacement(const QVector<recRaquettesEffacement> &effacement) const
{
    QString question =
        QStringLiteral("Confirmez-vous l'effacement des saisies de la compétition « %1 », épreuve « %2 », "
                       "journée %3 du %4 ?\r\nSeront effacés, pour cette journée seulement :")
            .arg(selectIdentifiants.competition.nom, selectIdentifiants.epreuve.nom)
            .arg(selectIdentifiants.journee.numero)
            .arg(dateDisplay(selectIdentifiants.journee.date_debut));
    // The total is summed from the same lines that are listed: two steps with 12 values and 1
    // value give "12 valeurs", "1 valeur" and then "soit 13 valeurs en tout".
    int total = 0;
    for (const recRaquettesEffacement &e : effacement) {
        question += QStringLiteral("\r\n  - ") + e.etape + QStringLiteral(" : ") + valeursTexte(e.valeurs);
        total += e.valeurs;
    }
    return question +
           QStringLiteral("\r\nsoit %1 en tout. Les autres journées gardent leurs saisies.").arg(valeursTexte(total));
}

QString TFormRaquettesBase::rienAEffacer() const
{
    // The number and the date take the first two markers. Both names are put in last and by one
    // call, so a percent sign followed by a digit in a name is not taken for a marker.
    return QStringLiteral("Rien à effacer : la journée %1 du %2 de la compétition « %3 », épreuve « %4 » n'a aucune "
                          "saisie que cette fenêtre efface.")
        .arg(selectIdentifiants.journee.numero)
        .arg(dateDisplay(selectIdentifiants.journee.date_debut))
        .arg(selectIdentifiants.competition.nom, selectIdentifiants.epreuve.nom);
}

void TFormRaquettesBase::cleanResultatsAndReload()
{
    // The outcome is not tested: the reload that follows shows what the results really hold,
    // whether or not the deletion went through.
    cleanResultats();
    // The tree still carries the deleted results, and initInscriptionsRaquettes() would keep it as
    // it is. Resetting makes reloadScreen() build a new one; pointers to days or inscriptions
    // taken earlier must not be used after this.
    iInscriptionsRaquettes.reset();
    reloadScreen();
}

void TFormRaquettesBase::btnCleanResultatsClick()
{
    if (!isCorrectSelectIdentifiants()) {
        ShowMessage(SELECTION_MANQUANTE);
        return;
    }
    // Counted before asking, so the user is not made to confirm an erasure that would remove
    // nothing, and the question can list each step with its number of values.
    const QVector<recRaquettesEffacement> effacement = effacementJournee();
    if (effacement.isEmpty()) {
        ShowMessage(rienAEffacer());
        return;
    }
    // "No" is the default button, so a hasty Enter key does not erase the day.
    if (MessageDlg(questionEffacement(effacement), mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    cleanResultatsAndReload();
}

// ---------------------------------------------------------------- colours and memos

QColor TFormRaquettesBase::getRaquetteColor(int nPoule)
{
    return paletteColor(TRaquetteHtmlColors, nPoule);
}

QColor TFormRaquettesBase::getRaquetteOddColor(int nPoule)
{
    return paletteColor(TRaquetteHtmlOddColors, nPoule);
}

QColor TFormRaquettesBase::raquetteColor(TVirtualStringTree *tree, PVirtualNode node, int nPoule) const
{
    // The row's parity picks the palette and the pool picks the shade, so a pool keeps its hue
    // while neighbouring rows remain distinguishable.
    return isVstListOddLine(tree, node) ? getRaquetteOddColor(nPoule) : getRaquetteColor(nPoule);
}

bool TFormRaquettesBase::isChampionnatEquipe()
{
    return isChampionnatRaquetteEquipe(igCurrentChampionnat);
}

void TFormRaquettesBase::displayMemo(const QStringList &lines)
{
    TFormDisplayMemo::display(QStringLiteral("Raquette"), lines, true);
}

void TFormRaquettesBase::displayMemoDebug(const QStringList &lines)
{
    // Lines are dropped unless the session is in debug mode or the championship parameter read in
    // FormCreate() asks for them.
    if (igSession.mode_debug || display_memo_parametre)
        displayMemo(lines);
}

bool TFormRaquettesBase::perimetreCompetition(int &nCompetition) const
{
    // The empty id stands for the whole championship. The return value says whether to go on:
    // false means the user gave up in the dialog, and the caller must then do nothing.
    nCompetition = EMPTY_INT_ID;
    // Without a chosen competition there is no "current one" to offer, so no question is asked and
    // the scope is everything.
    if (selectIdentifiants.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    if (p == pi_courante)
        nCompetition = selectIdentifiants.competition.id;
    return true;
}

bool TFormRaquettesBase::runCalcul(const std::function<bool()> &calcul)
{
    // Turns a standard exception into a message and a false result, so a failed calculation does
    // not leave the event handler. A false returned by the calculation itself passes through
    // without a message.
    try {
        return calcul();
    } catch (const std::exception &e) {
        ShowMessage(QString::fromStdString(e.what()));
        return false;
    }
}

// ---------------------------------------------------------------- prints

TDataModulePrintRaquettes &TFormRaquettesBase::nouveauModule()
{
    // Each print gets a new module, and storing it in dmPrint releases the previous one; the
    // returned reference is therefore good until the next call. A factory, when set, supplies the
    // module in place of the standard one.
    dmPrint = dataModuleFactory ? dataModuleFactory() : std::make_unique<TDataModulePrintRaquettes>();
    initInscriptionsRaquettes();
    return *dmPrint;
}

void TFormRaquettesBase::printPoules()
{
    int nCompetition = EMPTY_INT_ID;
    if (!perimetreCompetition(nCompetition))
        return;
    // nouveauModule() runs before the arguments are evaluated, so the tree it loads is in place
    // when it is dereferenced here.
    nouveauModule().printPoules(*iInscriptionsRaquettes, nCompetition, selectIdentifiants.epreuve.id,
                                selectIdentifiants.journee.numero);
}

// ---------------------------------------------------------------- developer commands

QStringList TFormRaquettesBase::exportJsonFichiers()
{
    if (selectIdentifiants.competition.id <= 0) {
        ShowMessage(SELECTION_MANQUANTE);
        return {};
    }
    // One preparation fills both texts, individual and team, from the same tree; they are then
    // saved as two files that differ by suffix.
    initInscriptionsRaquettes();
    QString jsonEquipe, jsonIndividuel;
    prepareResultatsRaquettes(*iInscriptionsRaquettes, selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                              jsonEquipe, jsonIndividuel);
    const QString nom = selectIdentifiants.competition.nom + QStringLiteral("_") + selectIdentifiants.epreuve.nom;
    QStringList fichiers;
    for (const auto &[suffixe, json] :
         {std::pair{QStringLiteral("_IND"), jsonIndividuel}, {QStringLiteral("_EQP"), jsonEquipe}}) {
        const QString f = exportResultatsSaveToFile(nom + suffixe, json);
        // An empty name signals a failed write. The loop stops there and returns what was written
        // before it: if the second file fails, the list holds the individual one.
        if (f.isEmpty()) {
            ShowMessage(QStringLiteral("Le fichier d'export JSON n'a pas pu être écrit."));
            return fichiers;
        }
        fichiers << f;
    }
    return fichiers;
}

void TFormRaquettesBase::export_json()
{
    exportJsonFichiers();
}

QStringList TFormRaquettesBase::levelResultatsLignes()
{
    initInscriptionsRaquettes();
    // The lines are gathered in the tree's own feedback list, so whatever an earlier calculation
    // left there must go first.
    iInscriptionsRaquettes->feedbacks.clear();
    const struct {
        const char *libelle;
        recIntervalleResultats codes;
    } groupes[] = {
        {"Poules - Répartitions", {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE}},
        {"Poules - Rencontres", {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6}},
        {"Pré-tour - Rencontre", {TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH}},
        {"Tableaux - Répartitions", {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE}},
    };
    // A reference, not a copy: the lines remain in the tree after the call, and the caller
    // receives a copy of them.
    QStringList &sl = iInscriptionsRaquettes->feedbacks;
    for (const TInscriptionsExpertJournee *j : iInscriptionsRaquettes->journees()) {
        // Tests the stored results of the day for at least one code between two bounds, both
        // included in the group definitions above: a group made of one code gives it twice, as the
        // pre-round does.
        const auto present = [&](int nMin, int nMax) {
            return TResultats::existResultatsJourneeIntervalle(getCurrentStructure(), j->data.competition,
                                                               j->data.epreuve, j->data.numero, nMin, nMax);
        };
        const auto ligne = [&](const QString &libelle, bool bPresent) {
            sl << QStringLiteral("  ") + libelle +
                      (bPresent ? QStringLiteral("    Résultats présent") : QStringLiteral("    AUCUN résultats"));
        };
        sl << QStringLiteral("Compétition : %1, Epreuve : %2, Journée : %3")
                  .arg(j->data.competition)
                  .arg(j->data.epreuve)
                  .arg(j->data.numero);
        for (const auto &g : groupes)
            ligne(QString::fromUtf8(g.libelle), present(g.codes.min, g.codes.max));
        // the draw matches 11 to 15 sit past the ranking codes
        ligne(QStringLiteral("Tableaux - Rencontres"),
              present(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX) ||
                  present(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15));
    }
    return sl;
}

void TFormRaquettesBase::levelResultats()
{
    // The lines are built in any case; displayMemoDebug() then decides whether they are shown.
    displayMemoDebug(levelResultatsLignes());
}

void recRaquetteListeParticipant::fill(const rInscription &d, const TInscriptionsExpertJournee &journee, bool bEquipe,
                                       bool bNbMembres)
{
    // A team row is keyed by identifiant and a pupil row by numec; the other key is not touched.
    // So a reused record keeps its old value there, and readers must choose the key by the kind of
    // championship.
    if (bEquipe) {
        identifiant = d.equipe.id;
        description = d.equipe.nom;
        resume = journee.getMembresEquipe(d.equipe.id, true, bNbMembres);
    } else {
        numec = d.eleve.numec_eleve;
        description = d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
        resume = d.eleve.numec_eleve;
    }
    // Taken from the inscription's pupil in both cases, so a team shows the association of the
    // inscription passed in.
    association.sigle = d.eleve.association.sigle;
    association.nom = d.eleve.association.nom;
    association.ville = d.eleve.association.ville;
}

int recRaquetteListeParticipant::compareDescription(const recRaquetteListeParticipant &a,
                                                    const recRaquetteListeParticipant &b)
{
    return compareTextOrder(a.description, b.description);
}

int recRaquetteListeParticipant::compareAssociation(const recRaquetteListeParticipant &a,
                                                    const recRaquetteListeParticipant &b)
{
    // The short name comes first and the full name settles ties, so associations that share a
    // short name still sort in a steady order.
    return compareTextOrder(a.association.sigle + QLatin1Char(' ') + a.association.nom,
                            b.association.sigle + QLatin1Char(' ') + b.association.nom);
}

bool TFormRaquettesBase::accepterCalculAvantTableau(bool bDonnees, bool &bConfirme)
{
    // bConfirme becomes true solely when the question was asked and answered yes, which lets the
    // calculation tell an agreed overwrite from a day that had nothing to lose.
    bConfirme = false;
    // The lock on the draw comes before the question: there is no point in asking to delete data
    // for a calculation that will be refused.
    if (!TInscriptionsExpertRaquettes::canEditTableauDispatche(
            selectIdentifiants.competition.id, selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero)) {
        ShowMessage(refusEditionJournee(QStringLiteral("Le pré-tour de cette journée ne peut plus être calculé"),
                                        TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN));
        return false;
    }
    // Nothing entered yet, so the calculation may go on without a question and bConfirme remains
    // false.
    if (!bDonnees)
        return true;
    bConfirme = MessageDlg(QStringLiteral(
                               "Attention, si des résultats sont déjà saisis, cette action supprimera les données !"),
                           mtConfirmation, {mbYes, mbNo}, mbNo) == mrYes;
    return bConfirme;
}

bool TFormRaquettesBase::calculerJournee(
    bool bDonnees, const std::function<bool(TRaquettesJourneeManager &, TInscriptionsExpertRaquettes &,
                                            TInscriptionsExpertJournee &, bool bConfirme)> &calcul)
{
    bool bConfirme = false;
    // The order matters: without a day there are no ids to test, and the user's agreement is
    // obtained before the manager is looked up.
    if (!isCorrectSelectIdentifiants() || !accepterCalculAvantTableau(bDonnees, bConfirme))
        return false;
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return false;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    // Emptied just before the run so that the memo below shows the lines of this calculation
    // alone.
    tree.feedbacks.clear();
    // The result is not passed on: true from calculerJournee() means the calculation was started,
    // not that it succeeded. The feedback lines are offered even after an exception, as they show
    // how far it went.
    runCalcul([&] { return calcul(*manager, tree, *journee, bConfirme); });
    displayMemoDebug(tree.feedbacks);
    return true;
}

TRaquettesJourneeManager *TFormRaquettesBase::currentJourneeManager(TInscriptionsExpertJournee *&journee)
{
    // Set to null first, so a caller without a valid selection never sees a stale day. When the
    // selection is valid the day is set even if the returned manager is null.
    journee = nullptr;
    if (!isCorrectSelectIdentifiants())
        return nullptr;
    journee = currentJournee();
    // The tree keeps its own current day, so it is aligned with the form's selection before the
    // manager is handed out.
    iInscriptionsRaquettes->setCurrentJournee(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id,
                                              selectIdentifiants.journee.numero);
    return iInscriptionsRaquettes->journeeManager(*journee);
}

recTeteDeSerie TFormRaquettesBase::teteDeSerie(int nEquipeId, const QString &sNiveau, int nPerformance,
                                               QStringList *slFeedbacks)
{
    recTeteDeSerie r;
    // A team is ranked from its id through the tree, which must be loaded; a pupil is ranked from
    // the level and performance given, with no tree needed. The arguments of the other case are
    // ignored.
    if (isChampionnatEquipe()) {
        initInscriptionsRaquettes();
        iInscriptionsRaquettes->getClassementEquipeTeteDeSerie(nEquipeId, slFeedbacks, r);
    } else {
        TInscriptionsExpertRaquettes::getClassementTeteDeSerie(sNiveau, nPerformance, r, slFeedbacks);
    }
    return r;
}

QString TFormRaquettesBase::teteDeSerieTexte(const recTeteDeSerie &t)
{
    // A zero or negative total means no seeding to show, and the cell stays empty.
    if (t.total <= 0)
        return {};
    // The same fields carry different labels for teams: coefficient is shown as the total and
    // valeur as the count. With total 12, coefficient 36 and valeur 3 the cell reads "TS: 12",
    // then "(total:36/ nb:3)".
    if (isChampionnatEquipe())
        return QStringLiteral("Moyenne\r\nTS: %1\r\n (total:%2/ nb:%3)").arg(t.total).arg(t.coefficient).arg(t.valeur);
    return QStringLiteral("TS: %1\r\n (coef:%2/ val:%3)").arg(t.total).arg(t.coefficient).arg(t.valeur);
}

QColor TFormRaquettesBase::couleurVictoire(TVirtualStringTree *tree, PVirtualNode node, bool bDevant)
{
    const bool odd = isVstListOddLine(tree, node);
    // The caller decides what being ahead means; a tie passed as false is painted red like a
    // defeat.
    if (bDevant)
        return odd ? greenOddColor() : greenColor();
    return odd ? redOddColor() : redColor();
}

QString TFormRaquettesBase::etatOuVictoire(int nEtat, int nVictoire)
{
    // A state above zero hides the number of wins: state 0 with 3 wins gives "3", while a positive
    // state gives its own text whatever the wins.
    if (nEtat > 0)
        return getParticipantEtatWithDefault(nEtat, QString(), true, convertCurrentChampionnatSportToEnum());
    return QString::number(nVictoire);
}

QString TFormRaquettesBase::associationLignes(const QString &sSigle, const QString &sNom, const QString &sVille)
{
    // Begins with a line break so that it can be appended to a one-line name. The cell then has
    // three lines, the row height that creerListeMatchs() sets.
    return QStringLiteral("\r\n") + sSigle + QStringLiteral(" - ") + sNom + QStringLiteral("\r\n") + sVille;
}

void TFormRaquettesBase::creerListeMatchs(QWidget *&panelListe, TVirtualStringTree *&liste, QWidget *&panelPerformances,
                                          TFrameRaquettePerformances *&frame, const QStringList &colonnes)
{
    // The widgets are returned through the reference parameters, because each form keeps its own
    // members for them; Qt parents own them, so the form does not delete them.
    auto *split = new QSplitter(this);
    panelListe = new QWidget(split);
    auto *l = new QVBoxLayout(panelListe);
    l->setContentsMargins(0, 0, 0, 0);
    lblRegle = new QLabel(panelListe);
    lblRegle->setObjectName(QStringLiteral("lblRegle"));
    lblRegle->setTextFormat(Qt::PlainText);
    QFont gras = lblRegle->font();
    gras.setBold(true);
    lblRegle->setFont(gras);
    // Hidden until afficherRegle() finds a valid selection and gives it a text.
    lblRegle->hide();
    l->addWidget(lblRegle);
    liste = new TVirtualStringTree(panelListe);
    liste->setObjectName(QStringLiteral("vstListe"));
    // A column's index is its place in colonnes, so a form's column constants must follow the same
    // order.
    for (const QString &c : colonnes)
        liste->AddColumn(c, 60, Qt::AlignCenter);
    // Three text lines and a small margin, for a name followed by the two lines of
    // associationLignes().
    liste->SetDefaultNodeHeight(3 * fontMetrics().height() + 6);
    l->addWidget(liste);
    panelPerformances = new QWidget(split);
    auto *p = new QVBoxLayout(panelPerformances);
    p->setContentsMargins(0, 0, 0, 0);
    frame = new TFrameRaquettePerformances(panelPerformances);
    p->addWidget(frame);
    // Added explicitly, list first, so that the indexes 0 and 1 used below name the list and the
    // score panel.
    split->addWidget(panelListe);
    split->addWidget(panelPerformances);
    // Extra width is shared three parts to the list and one to the score frame.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layoutCentre->addWidget(split, 1);
}

void TFormRaquettesBase::focusNextNodeOf(TVirtualStringTree *liste)
{
    PVirtualNode node = liste->FocusedNode();
    // Without a focused row the first visible one is taken. On the last row there is no next one,
    // and focus and selection stay where they are.
    PVirtualNode next = node ? liste->GetNextVisible(node) : liste->GetFirstVisible();
    if (next) {
        // The old selection is cleared first so that exactly one row ends up selected along with
        // the focus.
        liste->ClearSelection();
        liste->SetFocusedNode(next);
        liste->SetSelected(next, true);
    }
}

bool TFormRaquettesBase::ecrireResultatLigne(int nEquipeId, const QString &sNumec, int nType, const QString &sValeur,
                                             const std::function<void(rInscription &)> &appliquer)
{
    if (!isCorrectSelectIdentifiants())
        return false;
    // The inscriptions that receive the value: each member found for a team, or the single pupil.
    // The pupil's case reads the tree directly, so it must already be loaded.
    QVector<TInscription *> cibles;
    if (isChampionnatEquipe()) {
        currentJournee()->getMembresInscriptionsEquipe(nEquipeId, cibles);
    } else if (TInscription *i = iInscriptionsRaquettes->getInscription(sNumec, selectIdentifiants.competition.id,
                                                                        selectIdentifiants.epreuve.id,
                                                                        selectIdentifiants.journee.numero)) {
        cibles << i;
    }
    // An unknown team or pupil writes nothing and reports failure.
    if (cibles.isEmpty())
        return false;
    // One value per target, sent in a single call: a team of four members produces four results
    // holding the same type and value.
    QVector<recResultatValeur> valeurs;
    for (const TInscription *i : cibles)
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(i->data, nType, sValeur);
    // Storage goes first and memory after. If the write fails, appliquer is not called, so the
    // tree does not show a value that was not stored.
    if (!insertOrUpdateResultats(valeurs))
        return false;
    for (TInscription *i : cibles)
        appliquer(i->data);
    return true;
}

QString TFormRaquettesBase::placeFinaleTexte(int nCalcule, int nManuel)
{
    // A manual place of zero or less means none was entered. Otherwise it comes first with the
    // calculated one beneath it: calculated 5 and manual 3 give "3", then "(calc. 5)".
    if (nManuel <= 0)
        return QString::number(nCalcule);
    return QString::number(nManuel) + QStringLiteral("\r\n(calc. ") + QString::number(nCalcule) + QLatin1Char(')');
}

QColor TFormRaquettesBase::couleurPlaceFinale(TVirtualStringTree *tree, PVirtualNode node, bool bManuel)
{
    const bool odd = isVstListOddLine(tree, node);
    // Orange marks a place typed by hand and green a calculated one; the row's parity chooses the
    // shade.
    if (bManuel)
        return odd ? orangeOddColor() : orangeColor();
    return odd ? greenOddColor() : greenColor();
}

TRgRaquetteTableau_Base *TFormRaquettesBase::calculerClassementFinal(TInscriptionsExpertJournee *&journee)
{
    // A null return covers both a missing manager, including when no day is chosen, and a day for
    // which no draw was built, so callers need a single test.
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return nullptr;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    // The draw is filled before the ranking is calculated from it, and its pointer can be tested
    // just after this call.
    manager->fillTableaux(tree, *journee, false);
    if (!manager->tableaux)
        return nullptr;
    // Cleared after the filling, so the memo holds the lines of the ranking and not those of the
    // steps before.
    tree.feedbacks.clear();
    manager->tableaux->calculateClassement(tree, *journee, tree.feedbacks);
    displayMemoDebug(tree.feedbacks);
    // The manager keeps ownership: the caller must not delete the draw, nor hold it once the tree
    // has been dropped.
    return manager->tableaux.get();
}

recRaquettesClassementAttente TFormRaquettesBase::attenteClassement()
{
    // Without a day there is nothing to examine, so the answer is made here with its own reason.
    if (!isCorrectSelectIdentifiants()) {
        recRaquettesClassementAttente a;
        a.raison = QStringLiteral("aucune journée n'est choisie");
        return a;
    }
    TInscriptionsExpertJournee *journee = nullptr;
    // Called for its effects: it loads the tree, sets the current day and fills journee. The
    // manager is not needed, and journee is set because the selection was checked above.
    currentJourneeManager(journee);
    return raquettesClassementAttente(*iInscriptionsRaquettes, *journee);
}

void TFormRaquettesBase::afficherAttente(const recRaquettesClassementAttente &attente, const QString &sTitre)
{
    // Built at the first call and reused afterwards. Inserting it at index 0 puts it above the
    // match list, whichever of the two was created first.
    if (!memoAttente) {
        memoAttente = new QPlainTextEdit(this);
        memoAttente->setObjectName(QStringLiteral("memoAttente"));
        memoAttente->setReadOnly(true);
        // Limited to about eight lines so that a long list of missing results scrolls instead of
        // pushing the list below out of view.
        memoAttente->setMaximumHeight(8 * fontMetrics().lineSpacing());
        QPalette p = memoAttente->palette();
        p.setColor(QPalette::Text, redDarkColor());
        memoAttente->setPalette(p);
        layoutCentre->insertWidget(0, memoAttente);
    }
    // Once nothing is awaited the text is emptied and the memo hidden. It does not update itself,
    // so call this again whenever results change.
    memoAttente->setPlainText(attente.possible() ? QString() : attente.texte(sTitre));
    memoAttente->setVisible(!attente.possible());
}

bool TFormRaquettesBase::poulesTerminees(const QString &sAction)
{
    TInscriptionsExpertJournee *journee = nullptr;
    // With no usable day, or a day played without pools, there is no pool to wait for and the
    // action is let through; the caller makes its own check of the selection.
    if (!currentJourneeManager(journee) || !iInscriptionsRaquettes->isJourneeWithPoules(*journee))
        return true;
    const recRaquettesClassementAttente attente = raquettesPoulesAttente(*iInscriptionsRaquettes, *journee);
    if (attente.possible())
        return true;
    // The refusal names the action the caller was about to run, so sAction must read well inside
    // that sentence.
    ShowMessage(attente.refus(sAction));
    return false;
}

bool TFormRaquettesBase::classementImprimable()
{
    // Worked out afresh at each request, so results entered since the last display are taken into
    // account before a print is allowed.
    const recRaquettesClassementAttente attente = attenteClassement();
    if (attente.possible())
        return true;
    ShowMessage(QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\n") + attente.texte());
    return false;
}
