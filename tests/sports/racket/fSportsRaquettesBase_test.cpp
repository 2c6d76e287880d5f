// The racket windows' common base, through the pool dispatch window: how a
// competition and day are chosen or refused, the pool colours, the clear
// command over every day, and the developer's expert view and JSON export.

#include "RaquettesWindowsFixture.h"
#include "exchange/uExportResultatsBase.h"
#include "sports/racket/fRaquettePoulesDispatch.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class RaquettesBaseTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquettePoulesDispatch> fenetre()
    {
        return TFormBase::createForm<TFormRaquettePoulesDispatch>();
    }
    void secondeJournee(const QDate &date)
    {
        ASSERT_TRUE(
            insertOrUpdateJournee(2, TDateTime::fromDate(date), TDateTime::fromDate(date), S, EPREUVE, COMPETITION, 1));
    }
};

TEST_F(RaquettesBaseTest, ASingleDayEventIsTakenWithoutTheDayPicker)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    auto f = fenetre();
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    services.competitions << paire();
    f->btnCompetitionsClick();
    EXPECT_EQ(services.nbJournees, 0);
    EXPECT_EQ(f->btnCompetitions->text(), QStringLiteral("Simple BG - Simple"));
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("J1 : 14/05/2025"));
    EXPECT_TRUE(f->selectIdentifiants.competition.raquette.have_tableau);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 4);

    // the same competition again changes nothing, the picker cancelled neither
    services.competitions << paire();
    f->btnCompetitionsClick();
    f->btnCompetitionsClick();
    EXPECT_EQ(f->selectIdentifiants.journee.numero, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RaquettesBaseTest, SeveralDaysTakeTheDayOfTheSameDateElseThePicker)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    secondeJournee(QDate(2025, 5, 15));
    epreuve(2, QStringLiteral("Double"), EPREUVE, QStringLiteral("Simple"));
    ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(QDate(2025, 5, 15)),
                                      TDateTime::fromDate(QDate(2025, 5, 15)), S, EPREUVE, 2, 1));
    auto f = fenetre();
    // two days, no day chosen before: the picker, here cancelled
    services.competitions << paire();
    f->btnCompetitionsClick();
    EXPECT_EQ(services.nbJournees, 1);
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    EXPECT_EQ(f->selectIdentifiants.competition.id, -9999);
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);

    // the picker's day
    f->btnJourneesClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
    services.competitions << paire();
    services.journees << recJourneeData{2, TDateTime::fromDate(QDate(2025, 5, 15)), TDateTime()};
    f->btnCompetitionsClick();
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("J2 : 15/05/2025"));

    // another competition whose day 2 starts on the same date: taken without the picker
    const int picker = services.nbJournees;
    services.competitions << paire(2);
    f->btnCompetitionsClick();
    EXPECT_EQ(services.nbJournees, picker);
    EXPECT_EQ(f->selectIdentifiants.competition.id, 2);
    EXPECT_EQ(f->selectIdentifiants.journee.numero, 2);
}

TEST_F(RaquettesBaseTest, AnEventWithoutPoolsIsRefusedWithItsReason)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    auto f = fenetre();
    services.competitions << paire();
    f->btnCompetitionsClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first(),
              QStringLiteral("Cette compétition / épreuve ne peut pas être sélectionnée !\r\n"
                             "Pas de poule pour cette compétition / épreuve : son mode de compétition n'en a pas (à "
                             "changer dans « Configuration championnat... »)."));
    EXPECT_EQ(f->selectIdentifiants.competition.id, -9999);
    EXPECT_EQ(f->btnJournees->text(), QStringLiteral("Journée"));
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);
}

TEST_F(RaquettesBaseTest, TheMatchWindowWantsEveryEntryInAPool)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    joueur(QStringLiteral("P9"), QString(), 1); // entered after the distribution
    auto f = TFormBase::createForm<TFormRaquettePouleInput>();
    services.competitions << paire();
    f->btnCompetitionsClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Cette compétition / épreuve ne peut pas être sélectionnée !\r\n"
                             "Poules incomplètes pour cette compétition / épreuve : des participants de la journée "
                             "n'ont pas de poule ; répartissez-les dans la fenêtre « Poules : Répartitions »."));
    EXPECT_EQ(f->vstListe->RootNodeCount(), 0);
}

TEST_F(RaquettesBaseTest, PoolColoursAreClampedToTheSevenOfThePalette)
{
    const struct {
        int poule;
        unsigned pair, impair;
    } cases[] = {{-3, 0xF1948A, 0xD98880}, {0, 0xF1948A, 0xD98880}, {1, 0xF1948A, 0xD98880},
                 {2, 0x82E0AA, 0x7DCEA0},  {7, 0xE59866, 0xF0B27A}, {8, 0xE59866, 0xF0B27A}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.poule);
        EXPECT_EQ(TFormRaquettesBase::getRaquetteColor(c.poule), QColor::fromRgb(c.pair));
        EXPECT_EQ(TFormRaquettesBase::getRaquetteOddColor(c.poule), QColor::fromRgb(c.impair));
    }
}

TEST_F(RaquettesBaseTest, ClearingTakesTheWindowsCodesOfEveryDay)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    secondeJournee(QDate(2025, 5, 15));
    eleve(QStringLiteral("J2"), QStringLiteral("NOMJ2"), QStringLiteral("Prénom"), GENRE_G, {CAT_B},
          QStringLiteral("AS1"));
    inscrire(QStringLiteral("J2"), COMPETITION, EPREUVE, 2);
    inscrire(QStringLiteral("P1"), COMPETITION, EPREUVE, 2);
    // day 2's values under their day's codes
    resultat(QStringLiteral("J2"), COMPETITION, EPREUVE, raquettesCodeJournee(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 2),
             1);
    resultat(QStringLiteral("P1"), COMPETITION, EPREUVE,
             raquettesCodeJournee(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15, 2), QStringLiteral("1"));
    auto f = fenetre();

    f->btnCleanResultatsClick();
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Vous devez sélectionner une compétition/épreuve ?"));

    services.competitions << paire();
    services.journees << recJourneeData{1, TDateTime::fromDate(QDate(2025, 5, 14)), TDateTime()};
    f->btnCompetitionsClick();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("1"));

    dialogs.answers << mrNo;
    f->btnCleanResultatsClick();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO).size(), 4);
    EXPECT_EQ(stored(raquettesCodeJournee(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 2)).size(), 1);

    dialogs.answers << mrYes;
    f->btnCleanResultatsClick();
    EXPECT_EQ(dialogs.messages.last(),
              QStringLiteral("Confirmez-vous l'effacement des saisies de la compétition/épreuve ? "));
    // both days lose 205 to 244, the draw match 15 included; the reference performances stay
    const int restants = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE MOD(TYPE_RESULTAT, 10000) BETWEEN ? AND ?"), -1,
        {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO), SqlInt(RAQUETTES_INTERVALLE_FIN)});
    EXPECT_EQ(restants, 0);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PERF_REF).size(), 4);
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    EXPECT_EQ(cell(f->vstListe, 0, COL_POULE_NUMERO), QStringLiteral("Aucune\r\npoule"));
}

TEST_F(RaquettesBaseTest, TheExpertViewTellsWhichGroupsEachDayHolds)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    resultat(QStringLiteral("P1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_12, QStringLiteral("1"));
    auto f = fenetre();
    EXPECT_EQ(
        f->levelResultatsLignes(),
        (QStringList{"Compétition : 1, Epreuve : 11, Journée : 1", "  Poules - Répartitions    Résultats présent",
                     "  Poules - Rencontres    Résultats présent", "  Pré-Tour - Rencontre    AUCUN résultats",
                     "  Tableaux - Répartitions    AUCUN résultats", "  Tableaux - Rencontres    Résultats présent"}));
}

TEST_F(RaquettesBaseTest, TheJsonExportWritesBothTextsOrTellsWhyNot)
{
    pouleDeJoueurs(cs_Raquette_Badminton);
    auto f = fenetre();
    EXPECT_TRUE(f->exportJsonFichiers().isEmpty());
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("Vous devez sélectionner une compétition/épreuve ?"));

    services.competitions << paire();
    f->btnCompetitionsClick();
    const QStringList fichiers = f->exportJsonFichiers();
    ASSERT_EQ(fichiers.size(), 2);
    EXPECT_TRUE(fichiers.at(0).endsWith(QStringLiteral("_Simple BG_Simple_IND_getJSonExportResultats.txt")))
        << fichiers.at(0).toStdString();
    EXPECT_TRUE(fichiers.at(1).endsWith(QStringLiteral("_Simple BG_Simple_EQP_getJSonExportResultats.txt")));
    for (const QString &fichier : fichiers) {
        EXPECT_TRUE(QFileInfo::exists(fichier));
        EXPECT_TRUE(fichier.contains(QStringLiteral("/Logs/debug/")));
    }
}

TEST_F(RaquettesBaseTest, TheDeveloperButtonShowsInDebugModeOnly)
{
    for (bool debug : {false, true}) {
        igSession.mode_debug = debug;
        auto f = fenetre();
        EXPECT_EQ(f->btnDeveloppeur->isHidden(), !debug);
    }
}

} // namespace
