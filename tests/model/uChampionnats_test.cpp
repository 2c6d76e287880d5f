// Championships of the structures, the current championship, its selection
// and its parameters, on the demo database.

#include "core/aAssociations.h"
#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aParametres.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uAssociations.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/ChampionnatTest.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks how a championship becomes the current one, how the list of structure and championship
// pairs is built, and what the parameter getters answer when nothing usable is stored. Apart from
// the empty-database case, the tests fill the demo database through demo(), act on it and compare
// the global igCurrentChampionnat, the lists or the getters with known demo values. The global
// iAccessDB connection and igCurrentChampionnat are shared state: replacing the first leaves the
// record held by the second as it was. Tests that drop a table do so on a new attachment, after
// the demo is built.
const QString S = QStringLiteral("S0001");
constexpr int PA_CJ = 106; // added to the demo by the tests

class ChampionnatsTest : public TChampionnatTest {
protected:
    // The ASSERT macros return from this helper only. If one fails, the calling test still runs
    // on, with the failure already recorded.
    void demo()
    {
        buildDemoDatabase(10);
        ASSERT_TRUE(insertOrUpdateChampionnat(PA_CJ, QStringLiteral("Athlétisme CJ"), SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
                                              1, 1, 2));
        // Selection works on the pair of championship and structure, so the championship row alone
        // would not make PA_CJ selectable for S.
        ASSERT_TRUE(insertOrUpdateStructureChampionnat(S, PA_CJ));
    }
    // A fresh attachment, as after a restart of the program.
    void reopen()
    {
        // Only the database side restarts here. igCurrentChampionnat stays filled in memory, so a
        // test of a restart must also call resetCurrentChampionnat().
        delete iAccessDB;
        iAccessDB = new TDB(databasePath());
    }
    // Ordering by ID puts the newest entry at the end, which is what lets a test read it with
    // last().
    QStringList logs() { return iAccessDB->getQueryList(QStringLiteral("SELECT DESCRIPTION FROM LOGS ORDER BY ID")); }
};

TEST_F(ChampionnatsTest, SelectingOnAnEmptyDatabase)
{
    igCurrentChampionnat.data.titre = QStringLiteral("ancien");
    // True means that the call met no error, not that a championship was found. The record then
    // carries -9999, the value for no selection.
    EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(5, QStringLiteral("S1")));
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, -9999);
    EXPECT_FALSE(igCurrentChampionnat.isCorrectlyFilled());
    EXPECT_EQ(getParametre(PARAM_LAST_CHAMPIONNAT_SELECTED), QStringLiteral("-9999"));
    // The structure parameter must exist and be empty. Existence is checked apart from content
    // because reading a missing parameter could look the same as reading an empty one.
    EXPECT_TRUE(existParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED));
    EXPECT_TRUE(isEmptyValue(getParametre(PARAM_LAST_STRUCTURE_NUMEC_SELECTED)));
    // The whole list is compared, so this message must be the only entry written.
    EXPECT_EQ(logs(), QStringList{QStringLiteral("Aucun championnat sélectionné [base vide] !")});
}

TEST_F(ChampionnatsTest, SelectingCopiesTheRecordRemembersAndLogs)
{
    demo();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(102, S));
    // A reference to the global record, not a copy: these checks read what the selection left in
    // igCurrentChampionnat itself.
    const rChampionnat &d = igCurrentChampionnat.data;
    EXPECT_EQ(d.identifiant, 102);
    EXPECT_EQ(d.titre, QStringLiteral("Cross départemental"));
    EXPECT_EQ(d.sport.identifiant, SPORTS_CROSS_ID_DEFAULT);
    EXPECT_EQ(d.sport.nom, QStringLiteral("Cross-country"));
    EXPECT_EQ(d.mode_sport.value, QStringLiteral("Ind. et équipe"));
    EXPECT_EQ(d.type_sport.value, QString()); // no type: still listed
    EXPECT_EQ(d.structure.numec, S);
    EXPECT_EQ(d.structure.nom, QStringLiteral("Service départemental d'Ille-et-Vilaine"));
    EXPECT_EQ(d.niveau.value, QStringLiteral("Départemental"));
    EXPECT_EQ(d.nb_competitions, 7); // three races, the two combined ones and two relay races
    EXPECT_FALSE(d.date_heure_dernier_import.isNull());
    EXPECT_EQ(convertCurrentChampionnatSportToEnum(), cs_Cross);
    EXPECT_EQ(getLastChampionnatSelected(), 102);
    EXPECT_EQ(getLastStructureNumecSelected(), S);
    EXPECT_EQ(logs().last(), QStringLiteral("Sélection d'un championnat : structure -> S0001, championnat -> 102"));

    // another structure's pair, an unknown pair, an inactive pair: nothing changes
    const int nbLogs = int(logs().size());
    // Every pair of S is switched off and then 102 is written again. This leaves 101 as a pair
    // that exists but is inactive, the first case of the loop.
    setFlagActif(S, QStringLiteral("STRUCTURES_CHAMPIONNATS"), 0);
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(S, 102));
    for (const auto &[id, numec] : {std::pair{101, S}, std::pair{102, QStringLiteral("S0002")}, std::pair{999, S}}) {
        // A pair that cannot be selected still returns true. Unlike on the empty database, the
        // earlier selection is kept: 102 stays current and stays the remembered one.
        EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id, numec));
        EXPECT_EQ(igCurrentChampionnat.data.identifiant, 102) << id;
    }
    EXPECT_EQ(logs().size(), nbLogs);
    EXPECT_EQ(getLastChampionnatSelected(), 102);
}

TEST_F(ChampionnatsTest, TheSelectionSurvivesARestart)
{
    demo();
    // the demo database makes outdoor athletics current
    selectChampionnatAtStartup(recInitialisation());
    // A recInitialisation left at its defaults names no championship, so the choice comes from
    // what the database remembers.
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, demoDatabase().championnatCourant);
    EXPECT_EQ(convertCurrentChampionnatSportToEnum(), cs_AthlePleinAir_BM);

    igCurrentChampionnat.setSelectedChampionnat(103, S);
    reopen();
    // Both steps are needed. Without the reset, 103 would still be in memory from the selection
    // above and the check would pass even if nothing had been read back.
    resetCurrentChampionnat();
    selectChampionnatAtStartup(recInitialisation());
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 103);
    EXPECT_TRUE(isNatationCriterium(igCurrentChampionnat));

    // "bdd.ini" names a championship: it wins over the last one
    recInitialisation init;
    // The remembered championship is 103 at this point, so ending on 104 shows which source has
    // priority.
    init.championnat_id = 104;
    init.structure_numec = S;
    resetCurrentChampionnat();
    selectChampionnatAtStartup(init);
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 104);
    // The championship named at startup also replaces the remembered one, so it would be used
    // again at a later start without those settings.
    EXPECT_EQ(getLastChampionnatSelected(), 104);

    // nothing remembered: nothing selected, nothing logged
    setParametre(PARAM_LAST_CHAMPIONNAT_SELECTED, QStringLiteral("abc"));
    // Text that is not a number counts as nothing remembered. This case stays silent, whereas
    // selecting on an empty database writes an entry.
    const int nbLogs = int(logs().size());
    resetCurrentChampionnat();
    selectChampionnatAtStartup(recInitialisation());
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, -9999);
    EXPECT_EQ(logs().size(), nbLogs);
}

TEST_F(ChampionnatsTest, AReadErrorDuringSelectionIsShownNotThrown)
{
    demo();
    // Something has to be selected first, so that the failed call has a record it must leave
    // alone.
    igCurrentChampionnat.setSelectedChampionnat(101, S);
    delete iAccessDB;
    iAccessDB = new TDB(databasePath());
    // The table is dropped on the new attachment before that attachment has made any selection, so
    // the next selection is the first to meet the missing table.
    iAccessDB->execSQL(QStringLiteral("DROP TABLE STRUCTURES_CHAMPIONNATS"));
    // False is kept for a read error. A pair that is merely unknown or inactive returns true.
    EXPECT_FALSE(igCurrentChampionnat.setSelectedChampionnat(103, S));
    EXPECT_EQ(igCurrentChampionnat.data.identifiant, 101);
    // Exactly one message is expected. Only its beginning is compared, as the rest depends on the
    // error text.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("Erreur setSelectedChampionnat :")));
}

TEST_F(ChampionnatsTest, TheListHoldsEveryActivePair)
{
    demo();
    ASSERT_TRUE(insertOrUpdateStructure(QStringLiteral("S0002"), QStringLiteral("Autre"), QStringLiteral("SD"),
                                        QString(), QString(), QString()));
    // Championship 102 now belongs to two structures, so it must appear as two items: the list is
    // made of pairs, not of distinct championships.
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(QStringLiteral("S0002"), 102)); // the same championship
    setFlagActif(QStringLiteral("S0002"), QStringLiteral("STRUCTURES_CHAMPIONNATS"), 1);
    iAccessDB->execSQL(
        QStringLiteral(
            "INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
            " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_ACTIF) VALUES (?, 1, ?, 1021, 10, ?)"),
        {1, S, 1});
    iAccessDB->execSQL(
        QStringLiteral(
            "INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
            " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_ACTIF) VALUES (?, 1, ?, 1022, 10, ?)"),
        {2, S, 0}); // disabled entries count too

    // The structure passed here is remembered as the requested one but does not filter the list:
    // the pair of S0002 is expected in it as well.
    auto l = TChampionnats::createWithParam(S);
    EXPECT_EQ(l->requestStructureNumec, S);
    // the structure's active ones, whichever sports wrote them, and the other structure's one
    const int actifs = iAccessDB->getQueryIntValue(
        QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1 AND FK_STRUCTURES_NUMEC = ?"),
        -1, {S});
    // Guards the next check. A failed count would give -1, and -1 + 1 = 0 would then match an
    // empty list.
    EXPECT_GT(actifs, 1);
    EXPECT_EQ(l->list.count(), actifs + 1);
    int nbFor102 = 0;
    for (int i = 0; i < l->list.count(); ++i) {
        const rChampionnat &d = l->item(i)->data;
        if (d.identifiant != 102)
            continue;
        ++nbFor102;
        // The entries in 1021 and 1022, one active and one disabled, both belong to 102 for S,
        // giving 2. The same championship under S0002 has none, so entries are counted per
        // structure and not per championship.
        EXPECT_EQ(d.nb_inscrits, d.structure.numec == S ? 2 : 0);
    }
    EXPECT_EQ(nbFor102, 2);
    EXPECT_TRUE(l->exist(105));
    EXPECT_FALSE(l->exist(1));
    EXPECT_FALSE(l->needDossard()); // nothing selected
    // The answer follows selectedChampionnat of the list, not the global current championship:
    // true for 102, false for 103 and false while nothing is selected.
    l->selectedChampionnat = 102;
    EXPECT_TRUE(l->needDossard());
    l->selectedChampionnat = 103;
    EXPECT_FALSE(l->needDossard());

    EXPECT_TRUE(TChampionnat::createWithParam(S, 101).isCorrectlyFilled());
    // Championship 101 exists, but not for S0002. The result is an unfilled record with identifier
    // 0, not the -9999 that igCurrentChampionnat holds when nothing is selected.
    const TChampionnat unknown = TChampionnat::createWithParam(QStringLiteral("S0002"), 101);
    EXPECT_FALSE(unknown.isCorrectlyFilled());
    EXPECT_EQ(unknown.data.identifiant, 0);
}

TEST_F(ChampionnatsTest, ParameterGettersAndTheirDefaultsByKind)
{
    demo();
    using G = std::function<QString(const TChampionnat &)>;
    // Turns a getter returning int into one returning its decimal text, so that number and text
    // getters fit in the same table. The member pointer is captured by value because the wrapper
    // outlives this call.
    const auto i = [](int (TChampionnat::*f)() const) {
        return G([f](const TChampionnat &c) { return QString::number((c.*f)()); });
    };
    const G couloirs = i(&TChampionnat::getParamNbCouloirs);
    const G bonus = i(&TChampionnat::getParamValeurBonusJuryEquipe);
    const G typeEquipe = [](const TChampionnat &c) { return c.getParamTypeEquipe(); };
    const G equipe = i(&TChampionnat::getParamNbEleveParEquipe);
    const G calcul = i(&TChampionnat::getParamNbEleveParEquipePourCalcul);
    const G maxi = i(&TChampionnat::getParamNbEleveParEquipeMax);
    // The call room getters take a number as argument, so they cannot go through i and are wrapped
    // by hand, one for each number used.
    const G appel1 = [](const TChampionnat &c) { return QString::number(c.getParamValeurPPChambreAppel(1)); };
    const G appel2 = [](const TChampionnat &c) { return QString::number(c.getParamValeurPPChambreAppel(2)); };
    // Each row is one reading: a championship, an optional stored parameter, the getter and its
    // expected text. For example, 101 with EQUIPE_JURY_BONUS at 12 gives 12, while a stored 0
    // gives the default 30. The same getter is repeated across championships because the default
    // depends on the kind: for 103 that bonus is 50, and for 102 it is 0.
    const struct {
        int championnat;
        const char *key; // stored before reading; nullptr: nothing stored
        const char *value;
        G getter;
        const char *expected;
    } cases[] = {
        {104, "NOMBRE_COULOIRS", "x", couloirs, "6"}, // not a number: the default of the kind
        {103, "NOMBRE_COULOIRS", "x", couloirs, "5"},
        {101, "NOMBRE_COULOIRS", "", couloirs, "5"}, // empty counts as missing
        {101, "NOMBRE_COULOIRS", " 8 ", couloirs, "8"},
        {104, nullptr, nullptr, i(&TChampionnat::getParamNbQualifies), "6"},
        {101, nullptr, nullptr, i(&TChampionnat::getParamNbCouloirsUtilisables), "5"},
        {101, nullptr, nullptr, i(&TChampionnat::getParamPremierCouloir), "1"},
        {103, "EQUIPE_JURY_BONUS", "0", bonus, "50"}, // a stored 0 gives the default
        {101, "EQUIPE_JURY_BONUS", "0", bonus, "30"},
        {102, nullptr, nullptr, bonus, "0"},
        {101, "EQUIPE_JURY_BONUS", "12", bonus, "12"},
        {103, nullptr, nullptr, typeEquipe, "FORMEE"},
        {101, nullptr, nullptr, typeEquipe, "NONE"},
        {102, "RESULTATS_EQUIPE", "AUTO", typeEquipe, "NONE"}, // cross-country has its own key
        {102, "CROSS_RESULTATS_EQUIPE", "AUTO", typeEquipe, "AUTO"},
        {101, nullptr, nullptr, equipe, "9"},
        {PA_CJ, nullptr, nullptr, equipe, "6"},
        {104, nullptr, nullptr, equipe, "6"},
        {102, nullptr, nullptr, equipe, "5"},
        {105, nullptr, nullptr, equipe, "4"},
        {105, "NOMBRE_MIN_EQUIPE", "3", equipe, "3"},
        {103, nullptr, nullptr, equipe, "5"},
        {101, nullptr, nullptr, calcul, "5"},
        {PA_CJ, nullptr, nullptr, calcul, "4"},
        {104, nullptr, nullptr, calcul, "5"},
        {102, "CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL", "3", calcul, "3"},
        {105, nullptr, nullptr, maxi, "8"},
        {101, nullptr, nullptr, maxi, "9"},
        {102, nullptr, nullptr, maxi, "5"},
        // the maximum of a team is its size, whatever reads it
        {PA_CJ, nullptr, nullptr, maxi, "6"},
        {PA_CJ, "RESULTATS_NB_PAR_EQUIPE", "7", maxi, "7"},
        {104, nullptr, nullptr, maxi, "6"},
        {101, nullptr, nullptr, i(&TChampionnat::getParamNbEleveParEquipeAuto), "4"},
        {101, nullptr, nullptr, i(&TChampionnat::getParamNbEleveParEquipeAutoPourCalcul), "4"},
        {101, nullptr, nullptr, appel1, "20"},
        {101, "PP_CHAMBRE_APPEL", "0", appel1, "20"},
        {101, "PP_CHAMBRE_APPEL_2", "40", appel2, "40"},
        {104, nullptr, nullptr, appel2, "35"},
        {103, nullptr, nullptr, appel1, "0"},
        {101, nullptr, nullptr, [](const TChampionnat &c) { return c.getParamTypeMesure(); },
         "METHODE_MESURE_MANUELLE"},
        {104, nullptr, nullptr, [](const TChampionnat &c) { return c.getParamCotationsEpreuve(); },
         "COTATIONS_EPREUVE_50M"},
        {101, nullptr, nullptr, [](const TChampionnat &c) { return c.getParamTriAffectation(); },
         "TRI_COULOIRS_ALEATOIRE"},
        {101, nullptr, nullptr, [](const TChampionnat &c) { return c.getParamTriAffectationOrdre(); },
         "TRI_ORDRE_CROISSANT"},
        {101, nullptr, nullptr, i(&TChampionnat::getParamNoteMinimalePourFinale), "500"},
        {103, "LONGUEUR_BASSIN", "25", i(&TChampionnat::getParamLongueurBassin), "25"},
        {101, nullptr, nullptr,
         [](const TChampionnat &c) { return QString::number(c.getParamNbQualifiesEx(QStringLiteral("NB_X"), 7)); },
         "7"},
    };
    for (const auto &c : cases) {
        // Removes the parameters of all championships, so a value stored by one row cannot answer
        // for a later row that expects a default.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM CHAMPIONNATS_PARAMETRES"));
        const TChampionnat champ = TChampionnat::createWithParam(S, c.championnat);
        // Stops the whole test at a championship that was not found; otherwise the getters would
        // be compared on an unfilled record.
        ASSERT_TRUE(champ.isCorrectlyFilled()) << c.championnat;
        // The value is written after champ was created, and the getter must still see it. A null
        // key leaves the table empty for this row.
        if (c.key)
            champ.setParams(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        EXPECT_EQ(c.getter(champ), QString::fromLatin1(c.expected))
            << c.championnat << " " << (c.key ? c.key : "-") << "=" << (c.value ? c.value : "-");
    }
    // parameters of another structure are not this championship's
    setChampionnatParametre(QStringLiteral("S0002"), 101, QStringLiteral("NOMBRE_COULOIRS"), QStringLiteral("9"));
    // The last row of the table stored nothing, so 5 is the default of 101. The 9 saved for the
    // same championship under S0002 must not be read.
    EXPECT_EQ(TChampionnat::createWithParam(S, 101).getParamNbCouloirs(), 5);
}

TEST_F(ChampionnatsTest, GettersFallBackToDefaultsWhenTheDatabaseFails)
{
    demo();
    const TChampionnat c = TChampionnat::createWithParam(S, 103);
    c.setParams(QStringLiteral("LONGUEUR_BASSIN"), QStringLiteral("25"));
    // Proves that the stored 25 is really read while the table exists. Otherwise the 50 expected
    // below could not be told from a value that was never stored.
    ASSERT_EQ(c.getParamLongueurBassin(), 25);
    delete iAccessDB;
    iAccessDB = new TDB(databasePath());
    iAccessDB->execSQL(QStringLiteral("DROP TABLE CHAMPIONNATS_PARAMETRES"));
    // The same object answers 25 before the drop and 50 after it, so the getter reads the database
    // at each call and turns a failure into the default of the kind.
    EXPECT_EQ(c.getParamLongueurBassin(), 50);
    EXPECT_EQ(c.getParamTypeEquipe(), QStringLiteral("FORMEE"));
    // A failing getter stays silent, whereas a read error during selection shows a message.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ChampionnatsTest, CurrentChampionshipAnswers)
{
    demo();
    igCurrentChampionnat.setSelectedChampionnat(105, S);
    // The blank object holds no championship of its own. Its answer changes from false to true
    // only because the current championship goes from 105 to 101.
    EXPECT_FALSE(TChampionnat().haveParamNbQualifies()); // asks the current championship
    igCurrentChampionnat.setSelectedChampionnat(101, S);
    EXPECT_TRUE(TChampionnat().haveParamNbQualifies());
    // The group is looked up by competition and event together. Event 2 of 1011 is in SAUTS; event
    // 10 has no group there and gives an empty string.
    EXPECT_EQ(igCurrentChampionnat.getCompetitionEpreuveGroupe(1011, 2), QStringLiteral("SAUTS"));
    EXPECT_EQ(igCurrentChampionnat.getCompetitionEpreuveGroupe(1011, 10), QString());

    // sub-championship of an association in the current championship
    EXPECT_EQ(getChampionnatAssociation(QStringLiteral("AS001")), 0);
    setChampionnatAssociation(QStringLiteral("AS001"), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM);
    // The setter takes no championship: it writes for the current one, here 101. The literal 3
    // fixes the stored number behind the constant, so renumbering it would be noticed.
    EXPECT_EQ(getChampionnatAssociation(QStringLiteral("AS001")), 3);
    // The same association under 102 still gives 0, the answer when nothing is stored, so the
    // choice belongs to one championship.
    EXPECT_EQ(getChampionnatAssociationFor(S, 102, QStringLiteral("AS001")), 0);
}

TEST_F(ChampionnatsTest, AssociationTypeWhenItsTableCannotBeRead)
{
    demo();
    delete iAccessDB;
    iAccessDB = new TDB(databasePath());
    iAccessDB->execSQL(QStringLiteral("DROP TABLE CHAMPIONNATS_ASSOCIATIONS"));
    // Selecting does not need the dropped table. The current championship matters here because the
    // fallback is derived from it.
    igCurrentChampionnat.setSelectedChampionnat(PA_CJ, S);
    // An unreadable table does not give the 0 of a missing row but a value that depends on the
    // championship: the CJ challenge for PA_CJ, the BM championship for 101.
    EXPECT_EQ(getChampionnatAssociation(QStringLiteral("AS001")),
              CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE);
    igCurrentChampionnat.setSelectedChampionnat(101, S);
    EXPECT_EQ(getChampionnatAssociation(QStringLiteral("AS001")),
              CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
}

} // namespace
