// The plain and Criterium swimming configuration windows on a real database:
// what they read and store, the rounds of a competition (cycled, refused once
// a final has results), the record dialog, and the main window's command.

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "sports/swimming/fNatationConfiguration.h"
#include "sports/swimming/fNatationConfigurationCompet.h"
#include "sports/swimming/fNatationJury.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uSportNatation.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Opens the swimming configuration windows on a test database and compares what they show with
// what they store. Each test first calls meet, since a window reads its settings and competitions
// when it is created, then acts on the window and reads the database back through parametre and
// tours. Both helpers return "<absent>" for a value never stored, which keeps it apart from a
// stored 0 or blank. The modal dialogs are answered by scripts installed before the call that
// opens them.
class NatationConfigurationTest : public TInscriptionsTest {
protected:
    // Gives the championship a single pairing, competition 1 with event 11 for the girls of
    // category B, so the windows list exactly one row.
    void meet(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("Benjamines"), 11, QStringLiteral("50 NL"));
        paire(1, 11, CAT_B, GENRE_F);
    }
    QString parametre(const QString &cle)
    {
        return getChampionnatParametre(S, CHAMPIONNAT, cle, QStringLiteral("<absent>"));
    }
    // Asks whether the parameter exists before reading it, so that "never stored" and "0 extra
    // rounds" remain two different answers.
    QString tours()
    {
        return existCompetitionParametre(S, 1, 11, COMP_PARAM_NOMBRE_TOURS)
                   ? getCompetitionParametre(S, 1, 11, COMP_PARAM_NOMBRE_TOURS)
                   : QStringLiteral("<absent>");
    }
    // Returns the data of the first row by reference. The tree must hold at least one row, which
    // the tests assert beforehand through TotalCount.
    static rLigneCompetitionConfiguration &ligne(TFormNatationConfiguration &f)
    {
        return *TVirtualStringTree::GetNodeData<rLigneCompetitionConfiguration>(f.vstListe->GetFirst());
    }
};

// Stores one unreadable number, one good number and one unknown sort, then follows each through
// opening, closing and saving.
TEST_F(NatationConfigurationTest, SettingsReadAndStoredAnUnknownSortIsNeitherChosenNorWritten)
{
    meet(cs_Natation);
    setCurrentChampionnatParametre(CHP_PARAM_LONGUEUR_BASSIN, QStringLiteral("vingt-cinq"));
    setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_COULOIRS, QStringLiteral("8"));
    setCurrentChampionnatParametre(CHP_PARAM_TRI_COULOIRS, QStringLiteral("TRI_COULOIRS_INCONNU"));
    {
        auto f = TFormBase::createForm<TFormNatationConfiguration>();
        EXPECT_EQ(f->UpDownLongueurBassin->value(), 50) << "not a number: the default";
        EXPECT_EQ(f->UpDownNbCouloirs->value(), 8);
        // Nothing was stored for this setting, so 5 is the default, and the save below writes it
        // out.
        EXPECT_EQ(f->UpDownNbQualifies->value(), 5);
        // No choice is selected for the unknown sort, rather than a default that a save would then
        // write over it.
        EXPECT_EQ(f->CbxTriCouloirs->currentIndex(), -1);
        EXPECT_TRUE(f->UpDownNbCouloirs->isEnabled());
        f->UpDownLongueurBassin->setValue(25);
        f->btnClose->click();
        EXPECT_EQ(parametre(CHP_PARAM_LONGUEUR_BASSIN), QStringLiteral("vingt-cinq")) << "Fermer stores nothing";
        // The same window is still usable after its close button, so the 25 typed earlier is what
        // gets stored now.
        EXPECT_TRUE(f->btnSaveClick());
    }
    EXPECT_EQ(parametre(CHP_PARAM_LONGUEUR_BASSIN), QStringLiteral("25"));
    EXPECT_EQ(parametre(CHP_PARAM_NOMBRE_QUALIFIES), QStringLiteral("5"));
    // With no choice selected, saving leaves the stored text as it was.
    EXPECT_EQ(parametre(CHP_PARAM_TRI_COULOIRS), QStringLiteral("TRI_COULOIRS_INCONNU"));

    const struct {
        const char *stored;
        int index;
    } tris[] = {
        {"", 0}, {"TRI_COULOIRS_ALEATOIRE", 0}, {"TRI_COULOIRS_EQUILIBRE", 1}, {"TRI_COULOIRS_ALPHABETIQUE", 2}};
    for (const auto &t : tris)
        EXPECT_EQ(TRgNatationConfiguration::triCouloirsIndex(QLatin1String(t.stored)), t.index) << t.stored;
    auto f = TFormBase::createForm<TFormNatationConfiguration>();
    f->CbxTriCouloirs->setCurrentIndex(1);
    EXPECT_TRUE(f->btnSaveClick());
    // Index 1 is written back as the name that triCouloirsIndex reads as 1, so reading and writing
    // agree.
    EXPECT_EQ(parametre(CHP_PARAM_TRI_COULOIRS), CHP_PARAM_TRI_COULOIRS_EQUILIBRE);
}

// The number of rounds counts the finals added to the heats: 0 for heats alone, 2 for heats with
// finals B and A. It may change freely until a final has a result.
TEST_F(NatationConfigurationTest, RoundsCycleAndFinalsResultsFreezeThem)
{
    meet(cs_Natation);
    auto f = TFormBase::createForm<TFormNatationConfiguration>();
    ASSERT_EQ(f->vstListe->TotalCount(), 1);
    // setNombreTours receives only a count and no row, so the row must be focused before it is
    // called.
    f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
    EXPECT_EQ(f->cellText(ligne(*f), 0), QStringLiteral("Benjamines\r\nSéries"));
    // Nothing is stored at first, which counts as 0. Each double click on column 0 adds one, and
    // after 2 the count returns to 0.
    for (const char *attendu : {"1", "2", "0"}) {
        f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetFirst(), 0);
        EXPECT_EQ(tours(), QLatin1String(attendu));
    }
    f->setNombreTours(2);
    EXPECT_EQ(f->cellText(ligne(*f), 0), QStringLiteral("Benjamines\r\nSéries + Finale B  + Finale A "));

    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("Léa"), GENRE_F);
    // One result in final A is enough to block the change attempted below.
    resultat(QStringLiteral("A"), 1, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, 3000);
    dialogs.messages.clear();
    f->setNombreTours(0);
    EXPECT_EQ(dialogs.messages, QStringList{"Changement du nombre de tour impossible, car il existe des résultats "
                                            "pour la/les finale(s) !"});
    // The refusal leaves the stored count at 2, besides showing the message.
    EXPECT_EQ(tours(), QStringLiteral("2"));

    // A second window is needed because the first was opened before the result existed; the
    // settings are locked as the window opens.
    auto g = TFormBase::createForm<TFormNatationConfiguration>();
    for (QWidget *w : std::initializer_list<QWidget *>{g->UpDownLongueurBassin, g->UpDownNbCouloirs,
                                                       g->UpDownNbQualifies, g->CbxTriCouloirs})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// In the Criterium window a double click on column 0 changes nothing and one on column 1 opens the
// record dialog. The dialog is run twice, closed without saving and then saved.
TEST_F(NatationConfigurationTest, CriteriumHasNoRoundsAndTheRecordDialogStoresTheRecord)
{
    meet(cs_NatationCriterium);
    auto f = TFormBase::createForm<TFormNatationCriteriumConfiguration>();
    ASSERT_EQ(f->vstListe->TotalCount(), 1);
    EXPECT_EQ(f->windowTitle().contains(QStringLiteral("Criterium Natation - Configuration")), true);
    // isHidden tells whether the control itself was hidden. isVisible would be false for every
    // control here, as the window is not shown.
    EXPECT_TRUE(f->UpDownNbQualifies->isHidden());
    EXPECT_EQ(f->cellText(ligne(*f), 0), QStringLiteral("Benjamines\r\n50 NL"));
    // never an empty cell: it says there is no record yet
    EXPECT_EQ(f->cellText(ligne(*f), 1), QStringLiteral("Aucun record"));
    f->vstListe->SetFocusedNode(f->vstListe->GetFirst());
    f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetFirst(), 0);
    EXPECT_EQ(tours(), QStringLiteral("<absent>"));

    // Types a time but leaves by the close button, so the cell must still say there is no record.
    ModalScript fermer({[](QWidget *w) {
        auto *d = modalWindow<TFormNatationConfigurationCompet>(w);
        d->EditRecord->setText(QStringLiteral("29\"50"));
        d->btnClose->click();
    }});
    f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetFirst(), 1);
    EXPECT_EQ(f->cellText(ligne(*f), 1), QStringLiteral("Aucun record"));
    ModalScript enregistrer({[this](QWidget *w) {
        auto *d = modalWindow<TFormNatationConfigurationCompet>(w);
        EXPECT_EQ(d->EditRecord->text(), QString()) << "no record yet";
        // read as the swim's grid reads its times: a time it refuses is refused with its message
        for (const char *refuse : {"37599", "1:60", "abc"}) {
            SCOPED_TRACE(refuse);
            dialogs.messages.clear();
            d->EditRecord->setText(QLatin1String(refuse));
            // A refused save returns false and leaves the dialog open, so the loop can try the
            // next text in the same dialog.
            EXPECT_FALSE(d->btnSaveClick());
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(
                dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(QLatin1String(refuse))))
                << dialogs.messages[0].toStdString();
            // The refused text stays in the field and is selected, so typing replaces it.
            EXPECT_EQ(d->EditRecord->selectedText(), QLatin1String(refuse));
        }
        // 29.50 is 29 × 100 + 50 = 2950 hundredths, the value read back at the end.
        d->EditRecord->setText(QStringLiteral("29.50"));
        d->btnSave->click();
    }});
    f->vstListe->OnNodeDblClick(f->vstListe, f->vstListe->GetFirst(), 1);
    EXPECT_TRUE(f->cellText(ligne(*f), 1).startsWith(QStringLiteral("Record : ")))
        << f->cellText(ligne(*f), 1).toStdString();
    // A fresh object loads the parameters again, so the check does not rest on what the window
    // holds in memory.
    TEpreuvesParametres relus;
    relus.initialiseCurrentChampionnat();
    EXPECT_EQ(relus.getParametres(1, 11).records.value, 2950);
}

// Registers swimming in local tables and runs the configuration command for each of the two kinds,
// telling the windows apart by their titles.
TEST_F(NatationConfigurationTest, TheMainWindowOpensThePlainAndCriteriumWindows)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TExportResultatsBuilders builders;
    TSportRegistration r{dispatch, shell, hooks, builders};
    registerSportNatation(r);
    const struct {
        eChampionnatSports kind;
        const char *titre;
    } cases[] = {{cs_Natation, "Saisie de la configuration du championnat de natation"},
                 {cs_NatationCriterium, "Criterium Natation - Configuration"}};
    for (const auto &c : cases) {
        meet(c.kind);
        QString titre;
        bool jury = false;
        // the jury button opens the swimming jury window over the configuration
        ModalScript script({[&titre](QWidget *w) {
                                titre = w->windowTitle();
                                QPushButton *jury = w->findChild<QPushButton *>(QStringLiteral("btnJury"));
                                // The click opens a second modal window and would not return until
                                // that closed. Queuing it lets this step end first, so the script
                                // can go on to the jury window.
                                QTimer::singleShot(0, jury, &QPushButton::click);
                            },
                            [&jury](QWidget *w) {
                                jury = modalWindow<TFormNatationJury>(w) != nullptr;
                                // Closing the jury window hands control back to the configuration
                                // window, which the third step closes.
                                qobject_cast<TFormBase *>(w)->setModalResult(mrCancel);
                            },
                            [](QWidget *w) { qobject_cast<TFormBase *>(w)->setModalResult(mrCancel); }});
        // Returns only once the configuration window has closed, so titre and jury are already set
        // when they are checked below.
        EXPECT_TRUE(dispatch.run(c.kind, cc_Configuration));
        EXPECT_TRUE(titre.contains(QLatin1String(c.titre))) << titre.toStdString();
        EXPECT_TRUE(jury);
    }
}

} // namespace
