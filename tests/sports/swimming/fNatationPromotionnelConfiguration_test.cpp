// The Promotionnel and Elite swimming configuration windows on a real
// database: the championship settings read and stored, the filter, the rounds,
// and the event dialog (defaults, lane lists, a refused lane configuration).

#include "core/DataModSGBD.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "exchange/uFileChoice.h"
#include "model/uChampionnatsParametres.h"
#include "sports/swimming/fNatationPromotionnelConfiguration.h"
#include "sports/swimming/fNatationPromotionnelConfigurationEpreuve.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/ModalScript.h"
#include "support/SportKinds.h"
#include "ui/cEditors.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Competition 1 is paired with event 11 and competition 2 with event 12, and the tests name them
// by these ids. The settings a test wants to see must be stored before it creates the window.
class NatationPromotionnelConfigurationTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationPromotionnel);
        epreuve(1, QStringLiteral("Benjamines"), 11, QStringLiteral("50 NL"));
        epreuve(2, QStringLiteral("Minimes"), 12, QStringLiteral("100 Dos"));
        paire(1, 11, CAT_B, GENRE_F);
        paire(2, 12, CAT_M, GENRE_F);
    }
    QString parametre(const QString &cle)
    {
        // The fallback text tells a setting without a value of its own from one stored with a
        // wrong value, since no test stores "<absent>".
        return getChampionnatParametre(S, CHAMPIONNAT, cle, QStringLiteral("<absent>"));
    }
    int storedPairRows()
    {
        // The fallback of -1 can't be mistaken for a real count, which is zero or more. The count
        // covers the rows of competition 1 whatever their event.
        return iAccessDB->getQueryIntValue(
            QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES WHERE COMPETITIONS_ID = 1"), -1);
    }
    // Searches by competition id because the tests should not depend on the order of the rows.
    // Gives nullptr for an id that is not listed; callers use the node directly, so they must ask
    // for competition 1 or 2.
    static PVirtualNode rowOf(TFormNatationPromotionnelConfiguration &f, int competition)
    {
        for (PVirtualNode n = f.vstListe->GetFirst(); n; n = f.vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rCompetition>(n)->identifiant == competition)
                return n;
        return nullptr;
    }
};

TEST_F(NatationPromotionnelConfigurationTest, PoolAndTeamModeReadAsTheirChoiceAndSaveAsStored)
{
    // Each case holds the two stored values, then the pool index and team button they must show,
    // then the pool length written back. A length outside the list, "33" or empty, shows index 1
    // and is saved as "50"; the unknown mode "INCONNU" falls back to rbtnAuto.
    const struct {
        const char *bassin, *equipe;
        int index;
        const char *bouton, *sauve;
    } cases[] = {
        {"25", "AUTO", 0, "rbtnAuto", "25"},
        {"33", "INCONNU", 1, "rbtnAuto", "50"},
        {"50", "NONE", 1, "rbtnEquipeNone", "50"},
        {"", "FORMEE_ET_AUTO", 1, "rbtnEquipeAuto", "50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bassin);
        // Both settings are written before the window is created, as it is expected to show them
        // without any further call.
        setCurrentChampionnatParametre(CHP_PARAM_LONGUEUR_BASSIN, QLatin1String(c.bassin));
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QLatin1String(c.equipe));
        auto f = TFormBase::createForm<TFormNatationPromotionnelConfiguration>();
        EXPECT_EQ(f->CbxBassin->currentIndex(), c.index);
        auto *b = f->findChild<QRadioButton *>();
        // The last checked button wins, so rbtnEquipe comes before its two finer choices: with
        // rbtnEquipe and rbtnEquipeAuto both checked, b ends on rbtnEquipeAuto.
        for (QRadioButton *r : {f->rbtnAuto, f->rbtnEquipe, f->rbtnEquipeAuto, f->rbtnEquipeNone})
            if (r->isChecked())
                b = r;
        const QString attendu = QLatin1String(c.bouton);
        // Comparing names instead of pointers makes a failed case print which button was checked.
        EXPECT_EQ(b == f->rbtnAuto         ? QStringLiteral("rbtnAuto")
                  : b == f->rbtnEquipeNone ? QStringLiteral("rbtnEquipeNone")
                  : b == f->rbtnEquipeAuto ? QStringLiteral("rbtnEquipeAuto")
                                           : QStringLiteral("rbtnEquipe"),
                  attendu);
        EXPECT_TRUE(f->btnSaveClick());
        EXPECT_EQ(parametre(CHP_PARAM_LONGUEUR_BASSIN), QLatin1String(c.sauve));
    }
    // This test sets neither of these two keys, so a missing value would read "<absent>" here.
    EXPECT_EQ(parametre(CHP_PARAM_EQUIPE_JURY_BONUS), QStringLiteral("50"));
    EXPECT_EQ(parametre(CHP_PARAM_NOMBRE_MIN_EQUIPE), QStringLiteral("4"));
}

TEST_F(NatationPromotionnelConfigurationTest, FilterOfTwoTermsAndRoundsRefusedOnceAFinalHasResults)
{
    auto f = TFormBase::createForm<TFormNatationPromotionnelConfiguration>();
    ASSERT_EQ(f->vstListe->TotalCount(), 2);
    // Reads the tree again at each call and asks IsVisible for each node, because a row the filter
    // rejects may still be in the tree.
    const auto visibles = [&] {
        QStringList out;
        for (PVirtualNode n = f->vstListe->GetFirst(); n; n = f->vstListe->GetNext(n))
            if (f->vstListe->IsVisible(n))
                out << TVirtualStringTree::GetNodeData<rCompetition>(n)->libelle;
        return out;
    };
    // The two terms are found in different columns, "Minimes" and "100 Dos", and in lower case: a
    // row must match both, wherever each one is.
    f->EditFilter->setText(QStringLiteral("minimes + dos"));
    EXPECT_EQ(visibles(), QStringList{"Minimes"});
    // "nl" belongs to the other row, "50 NL" of Benjamines, so no row has both terms and the list
    // empties.
    f->EditFilter->setText(QStringLiteral("minimes + nl"));
    EXPECT_EQ(visibles(), QStringList{});
    // Both names contain an m, so filtering on it would bring rows back. The list stays empty
    // because the previous filter still holds.
    f->EditFilter->setText(QStringLiteral("m"));
    EXPECT_EQ(visibles(), QStringList{}) << "one character does not filter";
    f->EditFilter->setText(QString());
    EXPECT_EQ(visibles().size(), 2);

    // A double click in column 0 changes the number of rounds, while column 2 opens the event
    // dialog. The row is looked up again for each use in case the list was rebuilt in between.
    f->vstListe->OnNodeDblClick(f->vstListe, rowOf(*f, 1), 0);
    EXPECT_EQ(getCompetitionParametre(S, 1, 11, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));
    EXPECT_TRUE(f->cellText(*TVirtualStringTree::GetNodeData<rCompetition>(rowOf(*f, 1)), 2)
                    .startsWith(QStringLiteral("Séries + Finale A ")));
    eleve(QStringLiteral("A"), QStringLiteral("NOMA"), QStringLiteral("Léa"), GENRE_F);
    // The result must be in final A of the same pair, 1 and 11, since that is what blocks the next
    // change of rounds.
    resultat(QStringLiteral("A"), 1, 11, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE, 1);
    dialogs.messages.clear();
    f->vstListe->OnNodeDblClick(f->vstListe, rowOf(*f, 1), 0);
    EXPECT_EQ(dialogs.messages, QStringList{"Changement du nombre de tour impossible, car il existe des résultats "
                                            "pour la/les finale(s) !"});
    // The stored number is read again to show that the refusal came with no write.
    EXPECT_EQ(getCompetitionParametre(S, 1, 11, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));
}

TEST_F(NatationPromotionnelConfigurationTest, EventDialogDefaultsLanesAndARefusedLaneConfiguration)
{
    auto f = TFormBase::createForm<TFormNatationPromotionnelConfiguration>();
    const int avant = storedPairRows();
    // The script is ready before the double click, because the dialog is modal and the double
    // click returns once it is closed.
    ModalScript defautPuisFermer({[](QWidget *w) {
        auto *d = modalWindow<TFormNatationPromotionnelConfigurationEpreuve>(w);
        EXPECT_EQ(d->CbxTri->count(), 3);
        // A typed record gives the defaults button something to wipe, so the empty field below
        // proves the reset.
        d->EditRecord->setText(QStringLiteral("29\"50"));
        d->btnDefaut->click();
        EXPECT_EQ(d->EditRecord->text(), QString());
        d->btnClose->click();
    }});
    f->vstListe->OnNodeDblClick(f->vstListe, rowOf(*f, 1), 2);
    EXPECT_EQ(storedPairRows(), avant) << "defaults then close store nothing";

    ModalScript refusePuisEnregistre({[this](QWidget *w) {
        auto *d = modalWindow<TFormNatationPromotionnelConfigurationEpreuve>(w);
        // Choosing the ten lane entry also fills the two counters: first lane 0 and 10 usable
        // lanes.
        d->CbxCouloirs->setCurrentIndex(3);
        EXPECT_TRUE(d->CbxCouloirs->currentText().startsWith(QStringLiteral("10 lignes")));
        EXPECT_EQ(d->UpDownPremier->value(), 0);
        EXPECT_EQ(d->UpDownUtilisables->value(), 10);
        // 20 usable lanes out of 10 can't be, so the save must fail with one message.
        d->UpDownUtilisables->setValue(20);
        dialogs.messages.clear();
        EXPECT_FALSE(d->btnSaveClick());
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        // 8 of 10 lanes is valid again, which leaves the time as the sole reason for the next
        // refusal.
        d->UpDownUtilisables->setValue(8);
        d->EditRecord->setText(QStringLiteral("29\"50"));
        d->EditNational->setText(QStringLiteral("1:60"));
        dialogs.messages.clear();
        EXPECT_FALSE(d->btnSaveClick()) << "a standard the grids refuse";
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Valeur refusée : « 1:60 » n'est pas un temps")))
            << dialogs.messages[0].toStdString();
        // The refused text is selected, so the next key typed replaces it.
        EXPECT_EQ(d->EditNational->selectedText(), QStringLiteral("1:60"));
        d->EditNational->setText(QStringLiteral("1:10"));
        d->btnSave->click();
    }});
    f->vstListe->OnNodeDblClick(f->vstListe, rowOf(*f, 1), 2);
    // A new object reads the settings from the store, so the values checked are the saved ones and
    // not those held by the window.
    TEpreuvesParametres relus;
    relus.initialiseCurrentChampionnat();
    const recEpreuvesParametresCompetitionValues v = relus.getParametres(1, 11);
    // Times are kept as their digits, not as a count of hundredths: 29"50 gives 2950 and 1:10
    // gives 11000, that is 1 minute, 10 seconds, 00 hundredths.
    EXPECT_EQ(v.records.value, 2950);
    EXPECT_EQ(v.minima.national, 11000);
    EXPECT_EQ(v.couloir.nombre, 10);
    EXPECT_EQ(v.couloir.numero_premier, 0);
    EXPECT_EQ(v.couloir.utilisables, 8);
    EXPECT_TRUE(f->cellText(*TVirtualStringTree::GetNodeData<rCompetition>(rowOf(*f, 1)), 2)
                    .contains(QStringLiteral("Lignes, nb : 10, premiere : 0, utilisables : 8")));
}

TEST_F(NatationPromotionnelConfigurationTest, RecordsExportSaysDoneOnlyForAWrittenFile)
{
    auto f = TFormBase::createForm<TFormNatationPromotionnelConfiguration>();
    QTemporaryDir dir;
    QString choisi;
    // The lambda refers to choisi, so the test changes the chooser's answer by assigning it: empty
    // stands for a cancelled choice, a path for an accepted one.
    fileChoice().save = [&choisi](const QString &, const QString &, const QString &) { return choisi; };
    dialogs.messages.clear();
    f->exportRecords(); // cancelled
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    choisi = dir.filePath(QStringLiteral("minimas_records.csv"));
    f->exportRecords();
    EXPECT_EQ(dialogs.messages, QStringList{"Export terminé"});
    EXPECT_TRUE(QFileInfo::exists(choisi));
    // The chooser outlives the test while the lambda refers to a local variable, so it has to be
    // removed before the test returns.
    fileChoice().save = nullptr;
}

} // namespace
