// The points verification of Elite and Promotionnel teams: a member's stroke
// cells, the team's associations and towns, teams of one name kept apart.

#include "core/aEquipes.h"
#include "core/aResultats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uSportHooks.h"
#include "setup/fParticipants.h"
#include "sports/swimming/dmNatationInscription.h"
#include "sports/swimming/rules/NatationEquipesFixture.h"
#include "sports/swimming/uSportNatation.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>

#include "core/uWaitBox.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own while kind(),
// swim(), relay() and the entry list m.l come from the base.
class NatationVerificationCotations : public NatationEquipesTest {};

// Builds one member with two swims and a relay, a team mate from another association, and a
// namesake team, then reads the filled data set back by member number.
TEST_F(NatationVerificationCotations, MembersOfTeams)
{
    kind(cs_NatationElite);
    // a disqualified butterfly with a time, a backstroke with points
    swim("A1", 1, nn_Papillon, 30, 1, NATATION_ETAT_DISQUALIFIE);
    swim("A1", 1, nn_Dos, 40);
    relay("A1", 1, 11, nn_RelaisNL);
    // Runs before A2 and B1 are entered, so this loop touches A1's entries alone; moved lower it
    // would overwrite Brest and the town count below would fail.
    for (int i = 0; i < m.l->count(); ++i)
        m.l->item(i)->data.eleve.association.ville = QStringLiteral("Angers");
    // Same team as A1 but another association and town, which is what produces the "1 autres"
    // endings expected on A1's row.
    rInscription &a2 = swim("A2", 1, nn_Brasse, 25);
    a2.eleve.association.nom = QStringLiteral("Association B");
    a2.eleve.association.ville = QStringLiteral("Brest");
    // another team of the same name
    swim("B1", 2, nn_Dos, 10).equipe.nom = QStringLiteral("Equipe 1");

    TDataModuleNatationInscription &module = DataModuleNatationInscription();
    // With -9999 as team the rows of both teams come out; the later call with 2 keeps a single
    // team.
    module.fillVerificationCotations(*m.l, -9999);
    TMemDataset &ds = module.ClientDataSetData;
    QMap<QString, QHash<QString, QString>> parNumec;
    // Collects the grouping key EQUIPE_X, since the displayed name is "Equipe 1" for both teams
    // and could not tell them apart.
    QSet<QString> equipes;
    for (ds.first(); !ds.eof(); ds.next()) {
        QHash<QString, QString> row;
        for (const QString &f : ds.fields())
            row.insert(f, ds.asString(f));
        parNumec.insert(row.value("NUMEC"), row);
        equipes.insert(row.value("EQUIPE_X"));
    }
    // Three members give three keys although there are five entries: A1's two swims and relay
    // share one row.
    ASSERT_EQ(parNumec.size(), 3);
    EXPECT_EQ(equipes.size(), 2) << "two teams of one name stay apart";
    const auto &a1 = parNumec.value("A1");
    // NB_E is 2 for A1's two swims; the relay is counted apart in NB_MEMBRE_RELAIS_NL.
    struct Case {
        const char *field;
        QString expected;
    } cases[] = {
        {"PAP", getParticipantEtat(NATATION_ETAT_DISQUALIFIE, true)},
        {"DOS", "40 pts"},
        {"BRASSE", ""},
        {"MEMBRE_RELAIS_NL", "x"},
        {"NB_MEMBRE_RELAIS_NL", "1"},
        {"MEMBRE_RELAIS_4N", ""},
        {"NB_E", "2"},
        {"EQUIPE", "Equipe 1"},
        {"ASSOCIATIONS", "Association A, 1 autres associations"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(a1.value(c.field), c.expected) << c.field;
    EXPECT_TRUE(a1.value("ELEVE").contains("\r\n"));
    EXPECT_EQ(a1.value("ASSOCIATIONS_VILLES"), "Angers, 1 autres villes");
    // one team only
    module.fillVerificationCotations(*m.l, 2);
    // ds refers to the module's own data set, so a count of 1 also shows that the second fill
    // replaced the earlier rows.
    EXPECT_EQ(ds.recordCount(), 1);
}

// From the participants hub of an Elite championship on a real database: the
// command shows, and prints every team when no row is focused.
TEST_F(NatationVerificationCotations, FromTheHub)
{
    installShippedReports();
    championnat(cs_NatationElite);
    epreuve(1, QStringLiteral("Elite BF"), 10, QStringLiteral("100m pap"));
    eleve(QStringLiteral("A1"), QStringLiteral("NOMA"), QStringLiteral("Léa"), GENRE_F);
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Equipe 1"), S, CHAMPIONNAT, EMPTY_INT_ID, 0);
    // The new team's id is needed for the entry below, so the test stops here if the insert
    // failed.
    ASSERT_GT(equipe, 0);
    inscrire(QStringLiteral("A1"), 1, 10, 1, equipe);
    // The time and the state are two stored results of the same entry; the PAP cell must show the
    // state, not the time.
    resultat(QStringLiteral("A1"), 1, 10, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 11000);
    resultat(QStringLiteral("A1"), 1, 10, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_DISQUALIFIE);
    TSportDispatch dispatch;
    TShellWindows shell;
    TExportResultatsBuilders builders;
    // The swimming registration is done before the form is created and shown, and the command is
    // then expected to be visible.
    TSportRegistration r{dispatch, shell, sportHooks(), builders};
    registerSportNatation(r);

    auto form = TFormBase::createForm<TFormParticipants>();
    form->FormShow();
    EXPECT_TRUE(form->MnuVerifierCotations->isVisible());
    TDataModuleNatationInscription &module = DataModuleNatationInscription();
    // Empties the rows a previous fill may have left, so that the single row counted below comes
    // from the click.
    module.ClientDataSetData.clear();
    form->verifierCotationsClick();
    // the wait box names the sport checked, not outdoor athletics
    const auto *box = dynamic_cast<const TNullWaitBox *>(&waitBox());
    // The pointer form of dynamic_cast yields null for another wait box type, and the test then
    // stops before reading its title.
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->title.contains(QStringLiteral("Athlétisme"))) << box->title.toStdString();
    EXPECT_EQ(box->title, igCurrentChampionnat.data.sport.nom.isEmpty() ? QStringLiteral("Vérification des cotations")
                                                                        : igCurrentChampionnat.data.sport.nom);
    TMemDataset &ds = module.ClientDataSetData;
    ASSERT_EQ(ds.recordCount(), 1) << dialogs.messages.join('\n').toStdString();
    ds.first();
    EXPECT_EQ(ds.asString(QStringLiteral("PAP")), getParticipantEtat(NATATION_ETAT_DISQUALIFIE, true));
    EXPECT_EQ(ds.asString(QStringLiteral("EQUIPE")), "Equipe 1");
    // The preview is not returned by the click, so it is looked for among the application's
    // top-level windows and closed there.
    bool preview = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w)) {
            preview = true;
            w->close();
        }
    EXPECT_TRUE(preview);
    // Destroys the form while the dispatch, shell and builders declared before it are still alive.
    form.reset();
}

} // namespace
