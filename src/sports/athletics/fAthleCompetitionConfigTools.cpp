/*
 * Builds the two menus of the athletics configuration window and the button that opens the tools
 * menu. The menu entries call virtual methods, most of which do nothing at this level, so a
 * derived window supplies a command by overriding its method. A group number from 1 to 3 tells the
 * shared commands which kind of event was chosen. The constructor creates the entries, and
 * FormCreate later hides those the current championship has no use for.
 */
#include "sports/athletics/fAthleCompetitionConfigTools.h"

#include "model/uChampionnats.h"
#include "sports/athletics/fAthlePleinAirJury.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <functional>

TFormAthleCompetitionConfigTools::TFormAthleCompetitionConfigTools(QWidget *parent)
    : TFormBaseCompetitionConfigTools(parent)
{
    PopupMenuOutils = new QMenu(this);
    PopupMenuOutils->setObjectName(QStringLiteral("PopupMenuOutils"));
    // Creates a named entry and ties its action to this window, so the connection ends with it.
    // The callbacks call virtual methods when the entry is chosen, not now; that is why overrides
    // in a derived class are reached although the connection is made in the base constructor.
    const auto item = [this](QMenu *menu, const char *name, const QString &caption, std::function<void()> action) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(action));
        return a;
    };
    // The submenu and the action that represents it in the parent menu are two objects; both get
    // the name, so a search for either type finds it.
    const auto groupe = [this](const char *name, const QString &caption) {
        QMenu *m = PopupMenuOutils->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    const QString stade = QStringLiteral("Configuration du stade...");
    const QString finalistes = QStringLiteral("Définir le nombre de qualifiés au(x) tour(s) suivant(s)...");
    const QString affectations = QStringLiteral("Définir l'affectation...");
    QMenu *g1 = groupe("CouloirsGroupe1", QStringLiteral("Courses de vitesse, de haies et relais"));
    item(g1, "G1Couloirs", stade, [this] { DefinirCouloirs(1); });
    // This action is kept in a member, as in the two other groups, because FormCreate changes its
    // visibility.
    G1Finalistes = item(g1, "G1Finalistes", finalistes, [this] { DefinirFinalistes(1); });
    item(g1, "G1Affectations", affectations, [this] { DefinirAffectations(1); });
    item(g1, "G1MembresRelais", QStringLiteral("Définir nombre de membres des relais..."),
         [this] { DefinirMembresRelais(1); });
    QMenu *g2 = groupe("CouloirsGroupe2", QStringLiteral("Courses de distance"));
    item(g2, "G2Couloirs", stade, [this] { DefinirCouloirs(2); });
    G2Finalistes = item(g2, "G2Finalistes", finalistes, [this] { DefinirFinalistes(2); });
    item(g2, "G2Affectations", affectations, [this] { DefinirAffectations(2); });
    // Jumps and throws have no track entry; they get the number of participants per group instead.
    QMenu *g3 = groupe("CouloirsGroupe3", QStringLiteral("Les concours (sauts et lancers)..."));
    G3Finalistes = item(g3, "G3Finalistes", finalistes, [this] { DefinirFinalistes(3); });
    item(g3, "G3Affectations", affectations, [this] { DefinirAffectations(3); });
    item(g3, "G3MembresParGroupe", QStringLiteral("Définir nombre de participants par groupes..."),
         [this] { DefinirMembresParGroupe(3); });
    PopupMenuOutils->addSeparator()->setObjectName(QStringLiteral("MnuOS1"));
    item(PopupMenuOutils, "MnuTableCotations", QStringLiteral("Impression des tables de cotations..."),
         [this] { PrintCotationClick(); });
    PopupMenuOutils->addSeparator()->setObjectName(QStringLiteral("MnuOS2"));
    item(PopupMenuOutils, "MnuJury", QStringLiteral("Définir le jury..."), [this] { RenseignerJuryClick(); });
    PopupMenuOutils->addSeparator()->setObjectName(QStringLiteral("MnuOS3"));
    item(PopupMenuOutils, "MnuCalculsAffectations", QStringLiteral("Affichage des calculs des affectations..."),
         [this] { AfficherAffectationsClick(); });

    PopupMenuListe = new QMenu(this);
    PopupMenuListe->setObjectName(QStringLiteral("PopupMenuListe"));
    MnuConfigurationAffectations =
        PopupMenuListe->addAction(QStringLiteral("Affichage de la configuration des affectations..."));
    MnuConfigurationAffectations->setObjectName(QStringLiteral("MnuConfigurationAffectations"));

    btnOutils = new QPushButton(QStringLiteral("Outils"), this);
    btnOutils->setMenu(PopupMenuOutils);
    // Puts the button first in the layout set up by the base class. With no layout, or one that is
    // not a box, the cast gives null and the insertion is skipped.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, btnOutils);
}

// Visibility is decided here and not in the constructor, because it depends on the championship
// that is current when the window is initialised.
void TFormAthleCompetitionConfigTools::FormCreate()
{
    TFormBaseCompetitionConfigTools::FormCreate();
    // the indoor triathlon has no next round
    const bool qualifies = !isAthleIndoorTriathlon(igCurrentChampionnat);
    for (QAction *a : {G1Finalistes, G2Finalistes, G3Finalistes})
        a->setVisible(qualifies);
}

// Default behaviour shared by the derived windows; one that needs another jury form overrides it.
void TFormAthleCompetitionConfigTools::RenseignerJuryClick()
{
    TFormAthlePleinAirJury::display();
}
