// Commands a user can click say what they do or are not shown: the items with no command behind
// them are hidden in their windows, and the athletics configuration's list menu shows the
// assignment summary of the focused event.

#include "app/ProgramDemoTest.h"
#include "support/ModalScript.h"
#include "support/OfflineClient.h"

#include "exchange/uPlatformClient.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fRelais.h"
#include "sports/athletics/fAthlePleinAirConfiguration.h"
#include "sports/athletics_indoor/fAthleIndoorConfiguration.h"
#include "sports/athletics_indoor/fAthleIndoorTriathlonConfiguration.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/racket/fRaquetteConfiguration.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/rules/uRaquettesDemo.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "ui/fDisplayMemo.h"
#include "ui/fMain.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HiddenCommandsTest : public TProgramDemoTest {
protected:
    void SetUp() override
    {
        TProgramDemoTest::SetUp();
        setPlatformClient(&client); // the main window's update check stays off line
    }
    void TearDown() override
    {
        setPlatformClient(nullptr);
        TProgramDemoTest::TearDown();
    }
    TOfflineClient client;
};

// The window's actions of that caption, wherever they stand (its menus, buttons' menus, list menus).
QList<QAction *> actionsOf(QWidget *w, const QString &caption)
{
    QList<QAction *> out;
    for (QAction *a : w->findChildren<QAction *>())
        if (a->text() == caption)
            out << a;
    return out;
}

template <class F> std::function<std::unique_ptr<QWidget>()> fenetre()
{
    return [] { return std::unique_ptr<QWidget>(TFormBase::createForm<F>().release()); };
}

TEST_F(HiddenCommandsTest, CommandsWithNothingBehindThemAreNotShown)
{
    const struct {
        const char *fenetre;
        int championnat;
        std::function<std::unique_ptr<QWidget>()> ouvrir;
        const char *commande;
    } cases[] = {
        {"swimming performances", DEMO_NATATION_CHAMPIONNAT_SIMPLE, fenetre<TFormNatationResultats>(),
         "Affectation auto..."},
        {"relays", demoDatabase().championnatCourant, fenetre<TFormRelais>(),
         "Copier le nom du relais dans le presse papier"},
        {"racket configuration", DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON, fenetre<TFormRaquetteConfiguration>(),
         "Affichage de la configuration des affectations..."},
        {"racket configuration", DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON, fenetre<TFormRaquetteConfiguration>(),
         "Définir le nombre de sets et de points..."},
        {"racket pools ranking", DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON, fenetre<TFormRaquettesPoulesClassement>(),
         "Modifier le rang final..."},
        {"main window", demoDatabase().championnatCourant, fenetre<TFormMain>(), "Tester un écran..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fenetre);
        selectChampionnat(c.championnat);
        const std::unique_ptr<QWidget> w = c.ouvrir();
        const QList<QAction *> actions = actionsOf(w.get(), QString::fromUtf8(c.commande));
        ASSERT_FALSE(actions.isEmpty()) << c.commande;
        for (QAction *a : actions)
            EXPECT_FALSE(a->isVisible()) << c.commande;
        resetCurrentChampionnat();
    }

    // the racket configuration's "Configuration globale..." held that one command alone
    selectChampionnat(DEMO_RAQUETTES_CHAMPIONNAT_BADMINTON);
    auto raquettes = TFormBase::createForm<TFormRaquetteConfiguration>();
    raquettes->show();
    EXPECT_FALSE(raquettes->btnComposerEquipe->isVisible());
}

// The list's right-click menu of each athletics configuration window: the summary of the focused event
// alone, in the viewer, saved under "affectations".
TEST_F(HiddenCommandsTest, AthleticsConfigurationListMenuShowsTheFocusedEventsAssignments)
{
    const struct {
        const char *fenetre;
        int championnat;
        std::function<std::unique_ptr<TFormAthlePleinAirConfiguration>()> ouvrir;
    } cases[] = {
        {"outdoor", demoDatabase().championnatCourant,
         [] { return TFormBase::createForm<TFormAthlePleinAirConfiguration>(); }},
        {"indoor", DEMO_ATHLE_INDOOR_CHAMPIONNAT,
         [] { return TFormBase::createForm<TFormAthleIndoorConfiguration>(); }},
        {"indoor triathlon", DEMO_ATHLE_INDOOR_CHAMPIONNAT_TRIATHLON,
         [] { return TFormBase::createForm<TFormAthleIndoorTriathlonConfiguration>(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fenetre);
        selectChampionnat(c.championnat);
        const auto w = c.ouvrir();
        ASSERT_TRUE(w->menuListe()->actions().contains(w->MnuConfigurationAffectations));
        EXPECT_TRUE(w->MnuConfigurationAffectations->isVisible());
        EXPECT_EQ(w->vstListe->contextMenuPolicy(), Qt::CustomContextMenu);

        // the second event focused: one event's lines, headed by its competition and event
        PVirtualNode premier = w->vstListe->GetFirst();
        ASSERT_TRUE(premier);
        PVirtualNode second = w->vstListe->GetNext(premier);
        ASSERT_TRUE(second);
        w->vstListe->SetFocusedNode(second);
        const rCompetition &r = *TVirtualStringTree::GetNodeData<rCompetition>(second);
        QStringList lignes;
        QString fichier;
        {
            ModalScript script({[&](QWidget *d) {
                auto *memo = modalWindow<TFormDisplayMemo>(d);
                ASSERT_TRUE(memo);
                lignes = memo->currentLines();
                fichier = memo->proposedSaveFileName();
                memo->setModalResult(mrCancel);
            }});
            w->MnuConfigurationAffectations->trigger();
            EXPECT_EQ(script.remaining(), 0) << "the summary viewer";
        }
        QStringList entetes; // an event's lines start with its name underlined by stars
        for (const QString &l : lignes)
            if (l.endsWith(QStringLiteral("**")))
                entetes << l;
        ASSERT_EQ(entetes.size(), 1) << lignes.join(u'\n').toStdString();
        EXPECT_TRUE(entetes.first().startsWith(r.libelle + QStringLiteral(" / ") + r.epreuve.value + u'*'))
            << entetes.first().toStdString();
        EXPECT_TRUE(fichier.contains(QStringLiteral("affectations"))) << fichier.toStdString();
        resetCurrentChampionnat();
    }
}

} // namespace
