/*
 * Builds the window's buttons in the constructor and ties them to the static display() of the
 * racket windows, so control leaves through one call and the form keeps no link to what it opened.
 * The championship is not passed along: the title shown here comes from the global
 * igCurrentChampionnat, read once in FormCreate. Emptying the inputs is the one action carried out
 * from here, behind a debug check and a confirmation, inside a transaction.
 */
#include "sports/racket/fRaquetteActions.h"

#include "core/aCommon.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "sports/racket/fRaquetteConfiguration.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "ui/uSessionControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

// Creates the widgets from top to bottom (title, three groups, bottom row), then connects them.
// The title text is left empty here and set in FormCreate.
TFormRaquetteActions::TFormRaquetteActions(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes"));
    auto *layout = new QVBoxLayout(this);
    LabelChampionnat = new QLabel(this);
    // Plain text keeps a championship title holding characters such as "<" or "&" from being read
    // as rich text.
    LabelChampionnat->setTextFormat(Qt::PlainText);
    LabelChampionnat->setObjectName(QStringLiteral("LabelChampionnat"));
    layout->addWidget(LabelChampionnat);
    // each button named, as its caption is the same in two groups
    const auto groupe = [&](const QString &titre,
                            QList<std::tuple<QPushButton **, const char *, const char *>> boutons) {
        auto *g = new QGroupBox(titre, this);
        auto *l = new QHBoxLayout(g);
        // Each tuple carries the address of a member pointer, so the new button is stored straight
        // into the form: {&Button1, "Répartitions", "btnTableauRepartitions"} fills Button1 and
        // names the object btnTableauRepartitions. Captions are decoded as UTF-8 because of their
        // accents.
        for (auto [bouton, texte, nom] : boutons) {
            *bouton = new QPushButton(QString::fromUtf8(texte), g);
            (*bouton)->setObjectName(QLatin1String(nom));
            l->addWidget(*bouton);
        }
        layout->addWidget(g);
        return g;
    };
    GroupBox1 = groupe(QStringLiteral(" Poules : "), {{&btnPouleAffectations, "Répartitions", "btnPouleAffectations"},
                                                      {&btnPouleRencontres, "Rencontres", "btnPouleRencontres"},
                                                      {&btnPouleClassement, "Classement", "btnPouleClassement"}});
    GroupBox2 =
        groupe(QStringLiteral(" Pré-tour : "), {{&btnPreTourRepartition, "Répartitions", "btnPreTourRepartition"},
                                                {&btnPreTour, "Rencontres", "btnPreTour"}});
    GroupBox3 = groupe(QStringLiteral(" Tableaux : "), {{&Button1, "Répartitions", "btnTableauRepartitions"},
                                                        {&Button2, "Rencontres", "btnTableauRencontres"},
                                                        {&Button3, "Classement", "btnTableauClassement"}});
    auto *bas = new QHBoxLayout;
    btnConfiguration = new QPushButton(QStringLiteral("Configuration championnat..."), this);
    btnCleanAllResultats = new QPushButton(QStringLiteral("Vider les saisies..."), this);
    btnCleanAllResultats->setObjectName(QStringLiteral("btnCleanAllResultats"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    bas->addWidget(btnConfiguration);
    bas->addWidget(btnCleanAllResultats);
    bas->addStretch();
    bas->addWidget(btnClose);
    layout->addLayout(bas);

    // The table copies the button pointers by value, so it has to come after the groups and the
    // bottom row have created them; built earlier, it would hold uninitialised pointers.
    const std::pair<QPushButton *, std::function<void()>> ouvertures[] = {
        {btnPouleAffectations, [] { TFormRaquettePoulesDispatch::display(); }},
        {btnPouleRencontres, [] { TFormRaquettePouleInput::display(); }},
        {btnPouleClassement, [] { TFormRaquettesPoulesClassement::display(); }},
        {btnPreTourRepartition, [] { TFormRaquettesPreTourDispatch::display(); }},
        {btnPreTour, [] { TFormRaquettesPreTourInput::display(); }},
        {Button1, [] { TFormRaquetteTableauxDispatch::display(); }},
        {Button2, [] { TFormRaquettesTableauInput::display(); }},
        {Button3, [] { TFormRaquettesTableauClassement::display(); }},
        {btnConfiguration, [] { TFormRaquetteConfiguration::display(); }},
    };
    // connect keeps its own copy of the function, so the clicks still work once this local table
    // is gone.
    for (const auto &[bouton, ouvrir] : ouvertures)
        connect(bouton, &QPushButton::clicked, this, ouvrir);
    connect(btnCleanAllResultats, &QPushButton::clicked, this, [this] { btnCleanAllResultatsClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

// Runs the window modally; its result is not used, since closing it confirms nothing.
void TFormRaquetteActions::display()
{
    auto form = createForm<TFormRaquetteActions>();
    form->ShowModal();
}

void TFormRaquetteActions::FormCreate()
{
    TFormBaseNoResize::FormCreate();
    configButtonModeDebug(btnCleanAllResultats);
    // The title is read once, so a change of championship while the window is open would not show.
    LabelChampionnat->setText(QStringLiteral("   ") + igCurrentChampionnat.data.titre);
}

void TFormRaquetteActions::btnCleanAllResultatsClick()
{
    // The mode is tested again at the click, so the emptying does not depend on the state of the
    // button alone.
    if (!igSession.mode_debug)
        return;
    // "No" is the default button, and a result other than mrYes leaves the inputs untouched.
    if (MessageDlg(QStringLiteral("MODE DEBUG : Voulez-vous vider toutes les saisies du championnat !"), mtConfirmation,
                   {mbYes, mbNo}, mbNo) != mrYes)
        return;
    // a refused write is told and leaves every input in place
    runWritesInTransaction(QStringLiteral("clearAllResultats"),
                           [] { TInscriptionsExpertRaquettes::clearAllResultats(); });
}
