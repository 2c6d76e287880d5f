// The draw dispatch window on the real store: the places computed from the
// pools or typed by hand, the seeding columns of a day without pools, the
// other days kept, and the refusals once a draw match is entered.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class RaquetteTableauxDispatchTest : public TRaquettesWindowsTest {
protected:
    std::unique_ptr<TFormRaquetteTableauxDispatch> f;

    void TearDown() override
    {
        f.reset();
        TRaquettesWindowsTest::TearDown();
    }
    void ouvrir()
    {
        f = TFormBase::createForm<TFormRaquetteTableauxDispatch>();
        services.competitions << paire();
        f->btnCompetitionsClick();
    }
    QStringList colonne(int column)
    {
        QStringList l;
        for (int row = 0; ligne(f->vstListe, row); ++row)
            l << cell(f->vstListe, row, column);
        return l;
    }
    int rang(const QString &description)
    {
        for (int row = 0; PVirtualNode n = ligne(f->vstListe, row); ++row)
            if (TVirtualStringTree::GetNodeData<recRaquetteTableauDispatch>(n)->participant.description == description)
                return row;
        ADD_FAILURE() << "no row " << description.toStdString();
        return -1;
    }
    QStringList captions()
    {
        return {f->vstListe->ColumnText(COL_TABLEAU_POULE_PERFORMANCE),
                f->vstListe->ColumnText(COL_TABLEAU_CLASSEMENT_NIVEAU),
                f->vstListe->ColumnText(COL_TABLEAU_ORDRE_COEFFICIENT)};
    }
};

TEST_F(RaquetteTableauxDispatchTest, PlacesFromThePoolsOfTheDayAlone)
{
    // 2 pools of 4, all out into 8
    raquette(cs_Raquette_TennisTable, 4);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 4);
    parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), 0);
    for (int s = 1; s <= 8; ++s)
        joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
    repartir();
    {
        // the pools played, the better seed winning
        auto tree = arbre();
        jouerPoules(*tree, journee(*tree));
    }
    // a player of day 2 keeps his place
    epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"), QString(), 2);
    eleve(QStringLiteral("AUTRE"), QStringLiteral("NOMAUTRE"), QStringLiteral("Prénom"), GENRE_G);
    inscrire(QStringLiteral("AUTRE"), COMPETITION, EPREUVE, 2);
    resultat(QStringLiteral("AUTRE"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, 5);

    const TDateTime jour = TDateTime::fromDate(QDate(2025, 5, 14));
    services.journees << recJourneeData{1, jour, jour} << recJourneeData{1, jour, jour};
    ouvrir();
    EXPECT_EQ(captions(), (QStringList{"Poule", "Classement", "Ordre"}));
    ASSERT_EQ(f->vstListe->RootNodeCount(), 8);
    EXPECT_EQ(cell(f->vstListe, 0, COL_TABLEAU_CLASSEMENT), QStringLiteral("Aucun\r\nclassement"));
    f->btnDispatcheClick();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(colonne(COL_TABLEAU_CLASSEMENT), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).size(), 9);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(QStringLiteral("AUTRE")), QStringLiteral("5"));

    // places exist: asked first, a no keeps them
    const auto places = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
    dialogs.answers << mrNo;
    f->btnDispatcheClick();
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Confirmez-vous l'effacement des saisies de la compétition « Simple BG », épreuve "
                             "« Simple », journée 1 du 14/05/2025 ?\r\nSeront effacés, pour cette journée seulement :"
                             "\r\n  - les positions du tableau : %1 valeurs\r\nsoit %1 valeurs en tout. Les autres "
                             "journées gardent leurs saisies.")
                  .arg(places.size() - 1)); // AUTRE's is day 2's
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), places);

    // typed by hand; letters refused, the place kept
    const QString premier =
        TVirtualStringTree::GetNodeData<recRaquetteTableauDispatch>(ligne(f->vstListe, 0))->participant.numec;
    ASSERT_TRUE(taper(f->vstListe, 0, COL_TABLEAU_CLASSEMENT, QStringLiteral("12")));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(premier), QStringLiteral("12"));
    dialogs.messages.clear();
    const int row = rang(QStringLiteral("NOM") + premier + QStringLiteral(" Prénom"));
    taper(f->vstListe, row, COL_TABLEAU_CLASSEMENT, QStringLiteral("douze"));
    EXPECT_EQ(
        dialogs.messages.value(0),
        QStringLiteral("Valeur refusée : « douze » n'est pas un nombre entier. Tapez un nombre entier de 0 à 999, "
                       "ou rien pour effacer."));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(premier), QStringLiteral("12"));

    // the participants come from the pools
    dialogs.messages.clear();
    f->btnParticipantsClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{
                  QStringLiteral("Les participants sont issues des poules. Impossible d'en rajouter à cette étape !")});
    EXPECT_EQ(services.nbParticipants, 0);

    // a draw match entered: computing, participants and editing are refused
    resultat(QStringLiteral("J1"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
             QStringLiteral("1:11;11:2"));
    ouvrir();
    const QString refus = refusRaquettes(
        QStringLiteral("Les entrées du tableau de cette journée ne peuvent plus être calculées ni modifiées"),
        QStringLiteral("des matchs du tableau sont saisis"), QStringLiteral("Tableaux : Rencontres"));
    for (const auto &action : std::initializer_list<std::function<void()>>{
             [this] { f->btnDispatcheClick(); }, [this] { f->btnParticipantsClick(); },
             [this] { taper(f->vstListe, 0, COL_TABLEAU_CLASSEMENT, QStringLiteral("3")); }}) {
        dialogs.messages.clear();
        action();
        EXPECT_EQ(dialogs.messages, QStringList{refus});
    }
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(premier), QStringLiteral("12"));
}

// "Calculer les entrées du tableau..." never does nothing silently: without a day
// chosen, or before the pools are made, it says what to do first.
TEST_F(RaquetteTableauxDispatchTest, ComputingWithNothingToPlaceSaysWhy)
{
    raquette(cs_Raquette_Badminton, 4);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    for (int s = 1; s <= 4; ++s)
        joueur(QStringLiteral("J%1").arg(s), QString::number(2000 - 10 * s), 0);
    f = TFormBase::createForm<TFormRaquetteTableauxDispatch>();
    f->btnDispatcheClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{
                  QStringLiteral("Sélectionnez une compétition et sa journée pour calculer les entrées du tableau !")});

    dialogs.messages.clear();
    ouvrir();
    ASSERT_EQ(f->vstListe->RootNodeCount(), 4);
    f->btnDispatcheClick();
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Les positions du tableau ne peuvent pas être calculées : des participants "
                                         "n'ont pas de poule (fenêtre « Poules : Répartitions »).\r\nRien n'a été "
                                         "enregistré.")});
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).isEmpty());

    // distributed and scheduled, not played: the matches that remain are named
    repartir();
    dialogs.messages.clear();
    ouvrir();
    f->btnDispatcheClick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Les positions du tableau ne peuvent pas être calculées "
                                                              ": 6 matchs des poules restent à jouer :\r\n  Poule 1 "
                                                              "- M1 : NOMJ")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).isEmpty());
}

TEST_F(RaquetteTableauxDispatchTest, ATeamDayWithoutPoolsShowsItsSeedingAndTakesAPlaceForEveryMember)
{
    raquette(cs_Raquette_Badminton_Equipe);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    for (int e = 1; e <= 2; ++e) {
        const int id = equipe(QStringLiteral("T%1").arg(e));
        for (int m = 1; m <= 2; ++m)
            joueur(QStringLiteral("T%1M%2").arg(e).arg(m), e == 1 ? QStringLiteral("N1") : QString(), e == 1 ? 2 : 0,
                   id);
    }
    ouvrir();
    EXPECT_EQ(captions(), (QStringList{"Perf. de ref.", "Niveau", "Coefficient"}));
    ASSERT_EQ(f->vstListe->RootNodeCount(), 2);
    const int t1 = rang(QStringLiteral("T1")), t2 = rang(QStringLiteral("T2"));
    EXPECT_EQ(cell(f->vstListe, t1, COL_TABLEAU_CLASSEMENT_NIVEAU),
              QStringLiteral("Information non disponible en équipe"));
    EXPECT_EQ(cell(f->vstListe, t1, COL_TABLEAU_ORDRE_COEFFICIENT),
              QStringLiteral("Moyenne\r\nTS: 11\r\n (total:22/ nb:2)"));
    EXPECT_TRUE(cell(f->vstListe, t1, COL_TABLEAU_PARTICIPANTS).startsWith(QStringLiteral("T1\r\n(0F-2G) ")));
    // a seed worth nothing: nothing in the seeding columns
    for (int c : {COL_TABLEAU_POULE_PERFORMANCE, COL_TABLEAU_CLASSEMENT_NIVEAU, COL_TABLEAU_ORDRE_COEFFICIENT})
        EXPECT_EQ(cell(f->vstListe, t2, c), QString()) << c;

    // a place typed for T2 lands on both its members; placed rows sort first, the others last
    ASSERT_TRUE(taper(f->vstListe, t2, COL_TABLEAU_CLASSEMENT, QStringLiteral("3")));
    const auto places = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
    EXPECT_EQ(places.value(QStringLiteral("T2M1")), QStringLiteral("3"));
    EXPECT_EQ(places.value(QStringLiteral("T2M2")), QStringLiteral("3"));
    EXPECT_FALSE(places.contains(QStringLiteral("T1M1")));
    f->vstListe->SortTree(COL_TABLEAU_CLASSEMENT, sdAscending);
    EXPECT_EQ(colonne(COL_TABLEAU_CLASSEMENT), (QStringList{"3", "Aucun\r\nclassement"}));
}

} // namespace
