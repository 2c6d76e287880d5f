// The qualification entry of gymnastics on the real database: places and
// texts, score texts, group and order across apparatus, orders of passage,
// finalists, refusals once a final exists, the all-apparatus changes and the
// championship's configuration.

#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "sports/gymnastics/rules/rgGymnastiqueConfiguration.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Each test builds a championship, enrols gymnasts with scores written straight to the database,
// then has select load one competition and apparatus into rows. The rules object changes those
// rows, and the checks compare what the rows hold in memory with what the results table holds
// afterwards. Results and round parameters have to be in place before select, which is what reads
// them. Scores are whole hundredths throughout, so 1500 is 15.00. Refused actions are checked
// twice: by the message collected in dialogs and by values that have not moved.
constexpr int COMPET = 1;
constexpr int SOL = 1;
constexpr int SAUT = 2;
constexpr int POUTRE = 3;
constexpr int COMPET2 = 2;

// The rules object and its rows live as long as one test. Whatever a test inserts after select
// stays unknown to the rows until select runs again.
class GymnastiqueSaisieTest : public TInscriptionsTest {
protected:
    TRgGymnastiqueSaisie s;
    // Owns the rows. The pointers in rows and the references handed out by row point into this
    // vector, so they die when select refills it.
    std::vector<rInscriptionInput> data;
    TRgListHeaderInput::TRows rows;

    // Has to run first, since enrolments and parameters need the championship and its events. The
    // floor has the same event id in both competitions, so only the pair of competition and event
    // tells the two apart.
    void setUpKind(eChampionnatSports kind = cs_GymnastiqueElite)
    {
        championnat(kind);
        epreuve(COMPET, QStringLiteral("Benjamines"), SOL, QStringLiteral("SOL"));
        epreuve(COMPET, QStringLiteral("Benjamines"), SAUT, QStringLiteral("SAUT"));
        epreuve(COMPET, QStringLiteral("Benjamines"), POUTRE, QStringLiteral("POUTRE"));
        epreuve(COMPET2, QStringLiteral("Minimes"), SOL, QStringLiteral("SOL"));
    }
    // Gymnasts G1.. on the floor with their qualification scores (0: none).
    void gymnastes(const QList<int> &notes, int epreuveId = SOL)
    {
        for (int i = 0; i < notes.size(); ++i) {
            const QString numec = QStringLiteral("G%1").arg(i + 1);
            // A gymnast is created on her first call only; later calls just add an enrolment.
            if (!licences.contains(numec))
                eleve(numec, QStringLiteral("Nom%1").arg(i + 1), QStringLiteral("Prénom"), GENRE_F);
            inscrire(numec, COMPET, epreuveId);
            // A zero leaves the gymnast enrolled with no result record at all, which stored later
            // reports as "-".
            if (notes[i] > 0)
                resultat(numec, COMPET, epreuveId, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, notes[i]);
        }
    }
    // Loads the list afresh, dropping what was read before, so it also serves to pick up
    // parameters or results changed since the last call. References taken from row before the call
    // must not be used after it.
    void select(int competition = COMPET, int epreuveId = SOL)
    {
        s.resetInscriptions();
        s.create();
        auto &sel = s.selectHeaderIdentifiants;
        sel.structure_numec = S;
        sel.competition.id = competition;
        sel.epreuve.id = epreuveId;
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        // The number of rounds is copied into the selection here, so a test that wants a final
        // must set it before selecting.
        sel.tour.mode_tour = igCurrentChampionnat.getParamModeTour(competition, epreuveId);
        data = s.fillData(false);
        // The pointers are taken only once the vector is complete; growing it afterwards could
        // move the rows and leave them dangling.
        rows.clear();
        for (auto &r : data)
            rows.append(&r);
    }
    rInscriptionInput &row(const QString &numec)
    {
        for (auto *r : rows)
            if (r->eleve.numec == numec)
                return *r;
        // A missing row throws because a function returning a reference has nothing to return; the
        // test then fails here instead of on a bad pointer.
        throw std::runtime_error("no row");
    }
    // Reads the database, not the rows, so it proves a value was really written. The four bound
    // values follow the order of the placeholders.
    QString stored(const QString &numec, int code, int competition = COMPET, int epreuveId = SOL)
    {
        const QString where = QStringLiteral(" FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ? AND "
                                             "COMPETITION_ID = ? AND EPREUVE_ID = ?");
        const SqlParams p{SqlStr(numec), SqlInt(code), SqlInt(competition), SqlInt(epreuveId)};
        // The count separates a result that was never written, given as "-", from one stored as
        // "0". Several checks depend on that difference.
        if (iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*)") + where, 0, p) == 0)
            return QStringLiteral("-");
        return iAccessDB->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT") + where, p);
    }
    // Places as held in memory, in list order, whether or not they were written.
    QList<int> places() const
    {
        QList<int> out;
        for (const auto *r : rows)
            out << r->tour.place;
        return out;
    }
    // Makes the database itself reject inserts and updates for one gymnast while the others still
    // go through, to provoke a failure midway. The exception and trigger have fixed names, so call
    // it once per test, after the writes that must succeed.
    void refuseWritesOf(const QString &numec)
    {
        iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
        iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                          "IF (NEW.NUMEC_ELEVE = '%1') THEN EXCEPTION E_REFUS; END")
                               .arg(numec));
    }
};

TEST_F(GymnastiqueSaisieTest, PlacesComeFromTheScoreAloneAndAStateTakesNone)
{
    setUpKind();
    gymnastes({1500, 1500, 1400, 0, 1600});
    resultat(QStringLiteral("G5"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE, 7);
    resultat(QStringLiteral("G5"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT, ETAT_ABANDON);
    select();
    s.recalculatePlaceByPointsAndPerformances(rows);

    // G1 and G2 tie at 15.00 and share place 1, so G3 with 14.00 is third, not second. G4 has no
    // score. G5 has the best score, 16.00, but her withdrawal gives her 0 and leaves first place
    // to the others.
    EXPECT_EQ(places(), (QList<int>{1, 1, 3, 0, 0}));
    // The place 7 stored for G5 beforehand must be overwritten with 0, not merely ignored.
    for (auto [numec, place] : {std::pair{"G1", "1"}, {"G3", "3"}, {"G5", "0"}})
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE), QLatin1String(place));
    EXPECT_EQ(stored(QStringLiteral("G4"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE), QStringLiteral("-"))
        << "an unchanged place is not written";
    // texts: the score, "-" for none; group and order
    EXPECT_EQ(s.getText(row(QStringLiteral("G1")), lhc_Performance), QStringLiteral("15.00"));
    EXPECT_EQ(s.getText(row(QStringLiteral("G4")), lhc_Performance), QStringLiteral("-"));
    rInscriptionInput &g1 = row(QStringLiteral("G1"));
    // The long text appears only when both group and order are 0; with just one missing, a dash
    // takes its place, as the cases below show.
    EXPECT_EQ(s.getText(g1, lhc_Serie), QStringLiteral("Aucune\r\naffectation"));
    // Groups are lettered from 1, so 2 is B. Group 27 lies past Z and shows a dash, like group 0.
    // Only the row in memory is changed here.
    for (auto [serie, ordre, text] : {std::tuple{2, 12, "B/12"}, {1, 0, "A/-"}, {27, 3, "-/3"}, {0, 4, "-/4"}}) {
        g1.tour.serie = serie;
        g1.tour.ordre_de_passage = ordre;
        EXPECT_EQ(s.getText(g1, lhc_Serie), QLatin1String(text));
    }
}

TEST_F(GymnastiqueSaisieTest, AGroupAndOrderFollowTheGymnastOnHerOtherApparatusOfTheCompetition)
{
    setUpKind();
    gymnastes({1500, 1400});
    // Same two gymnasts on the vault, without scores, so that G1 has a second entry to receive the
    // group and order.
    gymnastes({0, 0}, SAUT);
    inscrire(QStringLiteral("G1"), COMPET2, SOL); // another competition keeps its own
    select();
    rInscriptionInput &g1 = row(QStringLiteral("G1"));
    g1.tour.serie = 2;
    g1.tour.ordre_de_passage = 12;
    // The new values are taken from the row, so they are set on it before the call.
    ASSERT_TRUE(s.updateGroupeEtOrdre(g1));

    for (int epreuveId : {SOL, SAUT}) {
        EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, COMPET, epreuveId),
                  QStringLiteral("2"));
        EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, COMPET, epreuveId),
                  QStringLiteral("12"));
    }
    EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, COMPET2, SOL),
              QStringLiteral("-"));
    // The other gymnast on the same vault list must stay untouched.
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, COMPET, SAUT),
              QStringLiteral("-"));

    // two rows of one apparatus at A/3: both marked
    rInscriptionInput &g2 = row(QStringLiteral("G2"));
    // The duplicate check compares the rows in memory, so nothing has to be saved for it to see
    // A/3 twice. Both group and order must match: moving G2 to 4 is enough to clear the mark.
    g1.tour.serie = g2.tour.serie = 1;
    g1.tour.ordre_de_passage = g2.tour.ordre_de_passage = 3;
    EXPECT_TRUE(TRgGymnastiqueSaisie::isGroupeOrdreDouble(g1, rows));
    EXPECT_TRUE(TRgGymnastiqueSaisie::isGroupeOrdreDouble(g2, rows));
    g2.tour.ordre_de_passage = 4;
    EXPECT_FALSE(TRgGymnastiqueSaisie::isGroupeOrdreDouble(g1, rows));

    // a refused write keeps nothing: the vault entry and the row stay as stored
    refuseWritesOf(QStringLiteral("G1"));
    g1.tour.serie = 5;
    g1.tour.ordre_de_passage = 9;
    EXPECT_FALSE(s.updateGroupeEtOrdre(g1));
    // The row returns to B/12, the last values stored, and not to the unsaved A/3 it held just
    // before 5 and 9 were set.
    EXPECT_EQ(g1.tour.serie, 2);
    EXPECT_EQ(g1.tour.ordre_de_passage, 12);
    EXPECT_EQ(stored(QStringLiteral("G1"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE, COMPET, SAUT),
              QStringLiteral("12"));
    // One message for the whole refusal, although two apparatus were to be written.
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(GymnastiqueSaisieTest, OrdersOfPassageSkipARowWithAStateAndKeepTheGroups)
{
    setUpKind();
    gymnastes({1500, 1400, 1300, 1200});
    resultat(QStringLiteral("G2"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT, ETAT_NON_PARTANT);
    resultat(QStringLiteral("G3"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE, 2);
    select();
    // Numbers run on through the list without restarting by group: G1 gets 1, G2 is passed over
    // without using up a number, and G3 gets 2 although she is in group 2.
    ASSERT_TRUE(s.affecterOrdresDePassage(rows));
    QStringList orders;
    for (const auto *r : rows)
        orders << stored(r->eleve.numec, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE);
    EXPECT_EQ(orders, (QStringList{"1", "-", "2", "3"})) << "the state row's 0 is already what the store reads";
    EXPECT_EQ(row(QStringLiteral("G3")).tour.serie, 2);
}

// The place cells painted dark green with five finalists and a minimum final score of 9.00.
class GymnastiqueFinalistesTest : public GymnastiqueSaisieTest {
protected:
    // Returns one flag per row in list order. The parameters and the round come before select, and
    // the places are worked out before the cells are asked, since the rows are handed over as they
    // stand.
    QList<bool> finalistes(eChampionnatSports kind, const QList<int> &notes)
    {
        setUpKind(kind);
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("5"));
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_NOTE_MINIMALE_POUR_FINALE, QStringLiteral("900"));
        // A non-fatal check, because the fatal ones can only be used in functions returning void.
        EXPECT_TRUE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SOL, 1));
        gymnastes(notes);
        select();
        EXPECT_EQ(s.selectHeaderIdentifiants.tour.mode_tour, 1);
        s.recalculatePlaceByPointsAndPerformances(rows);
        QList<bool> green;
        for (const auto *r : rows)
            green << s.vstListeBeforeCellPaint_QualifieProchainTour(*r, TOUR_SERIE, 1);
        return green;
    }
};

TEST_F(GymnastiqueFinalistesTest, FiveFinalistsOutOfSix)
{
    // The sixth score, 10.00, is above the 9.00 minimum, so only the limit of five leaves her out.
    EXPECT_EQ(finalistes(cs_GymnastiqueElite, {1500, 1400, 1300, 1200, 1100, 1000}),
              (QList<bool>{true, true, true, true, true, false}));
    // without a final nobody is
    ASSERT_TRUE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SOL, 0));
    // Needed for the rows and the selection to take in the round count just changed.
    select();
    for (const auto *r : rows)
        EXPECT_FALSE(s.vstListeBeforeCellPaint_QualifieProchainTour(*r, TOUR_SERIE, 0));
}

TEST_F(GymnastiqueFinalistesTest, AnEliteBoyUnderTheMinimumScoreIsNoFinalist)
{
    // Five places are open, but 8.50 and below miss the 9.00 minimum, so only the first qualifies
    // and the free places are not filled.
    EXPECT_EQ(finalistes(cs_GymnastiqueEliteHomme, {1500, 850, 840, 830, 820, 810}),
              (QList<bool>{true, false, false, false, false, false}));
    // The minimum decides who reaches the final and not the ranking: G2 is still second.
    EXPECT_EQ(row(QStringLiteral("G2")).tour.place, 2);
}

TEST_F(GymnastiqueSaisieTest, AFinalResultFreezesTheQualificationScoresAndStates)
{
    setUpKind();
    ASSERT_TRUE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SOL, 1));
    gymnastes({1500, 1400});
    // The final result belongs to G1, yet the edits below are tried on G2: a single final result
    // locks the scores and states of the whole list.
    resultat(QStringLiteral("G1"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, 1450);
    select();
    rInscriptionInput &g2 = row(QStringLiteral("G2"));
    EXPECT_FALSE(s.canEdit(g2, lhc_Performance));
    EXPECT_TRUE(s.canEdit(g2, lhc_Serie));
    EXPECT_TRUE(s.canEdit(g2, lhc_Reference));
    EXPECT_FALSE(s.canEdit(g2, lhc_Qualifie));
    EXPECT_FALSE(s.MenuEtatAction(g2, ETAT_ABANDON, rows));
    // both say how to clear the finals, which no window types
    const QString conseil = QStringLiteral("\r\n") + gymnastiqueConseilFinales();
    // The whole list is compared, so it also proves that the refusal on the qualified column
    // stayed silent.
    EXPECT_EQ(dialogs.messages,
              (QStringList{QStringLiteral("Impossible de modifier les résultats, car il existe des résultats pour les "
                                          "finales !") +
                               conseil,
                           QStringLiteral("Changement d'état impossible, car il existe des résultats pour le tour "
                                          "suivant !") +
                               conseil}));
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT), QStringLiteral("-"));
    // a row with a state cannot take a score
    dialogs.messages.clear();
    g2.tour.etat = ETAT_ABANDON;
    // The final result still exists, but the message about the state is the one shown, and alone:
    // it takes precedence over the one about the finals.
    EXPECT_FALSE(s.canEdit(g2, lhc_Performance));
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Impossible de saisir une performance car un état pour non "
                                                            "participation est renseigné !")}));
}

TEST_F(GymnastiqueSaisieTest, TheAllApparatusChangesAreWrittenWithThePlacesOfEachList)
{
    setUpKind();
    gymnastes({1500, 1400});
    gymnastes({1300, 0}, SAUT);
    gymnastes({0, 1000}, POUTRE);
    resultat(QStringLiteral("G2"), COMPET, POUTRE, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS, 1100);
    inscrire(QStringLiteral("G2"), COMPET2, SOL);
    select();
    TRgInputAllEpreuves dialog;
    // Gathers every enrolment of G2 across apparatus and competitions. The checks rely on the
    // order floor, vault, beam, then the floor of the second competition.
    dialog.fill(*s.iInscriptions, QStringLiteral("G2"));
    ASSERT_EQ(dialog.rows.size(), 4u);
    EXPECT_EQ(TRgInputAllEpreuves::text(dialog.rows[0], 0),
              QStringLiteral("Benjamines - SOL\r\nJournée : 1 - 14/05/2025"));
    EXPECT_EQ(TRgInputAllEpreuves::text(dialog.rows[0], 1), QStringLiteral("14.00"));
    EXPECT_EQ(TRgInputAllEpreuves::text(dialog.rows[1], 1), QStringLiteral("-"));
    // the beam holds a final score: not editable
    EXPECT_FALSE(dialog.canEdit(dialog.rows[2]));
    EXPECT_TRUE(dialog.canEdit(dialog.rows[1]));

    dialog.rows[0].performances.updated = 1600; // first on the floor
    dialog.rows[1].performances.updated = 1480; // second on the vault
    dialog.rows[3].performances.updated = 777;
    dialog.rows[3].performances.updated = 0; // changed back: not handed back
    // Only rows whose new score differs from the original are returned, here the floor and the
    // vault.
    const auto changes = dialog.changed();
    ASSERT_EQ(changes.size(), 2u);
    // Kept as a copy, because applying the scores touches lists other than the selected one and
    // the selection must come back unchanged.
    const rInscriptionIdentifiants before = s.selectHeaderIdentifiants;
    ASSERT_TRUE(s.applyPerformances(changes, QStringLiteral("G2")));
    EXPECT_EQ(s.selectHeaderIdentifiants.epreuve.id, before.epreuve.id);
    // G1 typed nothing, yet her place becomes 2 on both lists, since 16.00 beats her 15.00 and
    // 14.80 beats her 13.00. Each list is ranked on its own.
    for (auto [numec, epreuveId, perf, place] : {std::tuple{"G2", SOL, "1600", "1"},
                                                 {"G1", SOL, "1500", "2"},
                                                 {"G2", SAUT, "1480", "1"},
                                                 {"G1", SAUT, "1300", "2"}}) {
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, COMPET, epreuveId),
                  QLatin1String(perf));
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE, COMPET, epreuveId),
                  QLatin1String(place));
    }

    // one transaction: a refusal on the second list keeps the first one out too
    refuseWritesOf(QStringLiteral("G1"));
    std::vector<rInputAllEpreuves> again = changes;
    // Both scores drop G2 below G1, 12.00 against 15.00 and 12.50 against 13.00. G1 would move
    // from 2 to 1, and that write is what the trigger refuses.
    again[0].performances.updated = 1200;
    again[1].performances.updated = 1250;
    EXPECT_FALSE(s.applyPerformances(again, QStringLiteral("G2")));
    EXPECT_EQ(stored(QStringLiteral("G2"), TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, COMPET, SOL),
              QStringLiteral("1600"));
    // The entries in memory are checked besides the database, as they must not keep the refused
    // 12.00. The competition is part of the test because G2 also has a floor entry in the second
    // one.
    for (int i = 0; i < s.iInscriptions->count(); ++i) {
        const rInscription &d = s.iInscriptions->item(i)->data;
        if (d.eleve.numec_eleve == QLatin1String("G2") && d.competition.id == COMPET && d.epreuve.id == SOL) {
            EXPECT_EQ(d.tours.serie.performance, 1600) << "the entry was put back";
        }
    }
}

TEST_F(GymnastiqueSaisieTest, TheConfigurationSavesAllOrNothing)
{
    setUpKind();
    // The "-" default makes an unset parameter visible, where the loaded configuration would show
    // a default value.
    const auto param = [&](const QString &key) { return getChampionnatParametre(S, CHAMPIONNAT, key, "-"); };
    rGymnastiqueConfiguration c = TRgGymnastiqueConfiguration::load();
    EXPECT_EQ(std::tuple(c.nMinParEquipe, c.nMaxParEquipe, c.sTypeEquipe, c.nNoteMinimale),
              std::tuple(3, 4, QStringLiteral("NONE"), 500));
    // With false the minimum score is not written, so its parameter stays unset although the other
    // three are saved.
    ASSERT_TRUE(TRgGymnastiqueConfiguration::save(c, false));
    EXPECT_EQ((QStringList{param(CHP_PARAM_NOMBRE_MIN_EQUIPE), param(CHP_PARAM_NOMBRE_MAX_EQUIPE),
                           param(CHP_PARAM_RESULTATS_EQUIPE), param(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE)}),
              (QStringList{"3", "4", "NONE", "-"}));

    // 5 exceeds the maximum of 4. Below, 4 is accepted: the two may be equal.
    c.nMinParEquipe = 5;
    EXPECT_FALSE(TRgGymnastiqueConfiguration::save(c, true));
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Le nombre d'élèves MINIMUM par équipe ne peut pas être supérieur au nombre MAXIMUM !"));
    EXPECT_EQ(param(CHP_PARAM_NOMBRE_MIN_EQUIPE), QStringLiteral("3"));
    EXPECT_EQ(param(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE), QStringLiteral("-")) << "a refused save writes nothing";
    c.nMinParEquipe = 4;
    // A negative text is turned into a value that save refuses, so the error surfaces on saving
    // and not on reading the text.
    c.nNoteMinimale = TRgGymnastiqueConfiguration::noteMinimaleFromText(QStringLiteral("-3"));
    EXPECT_FALSE(TRgGymnastiqueConfiguration::save(c, true));
    c.nNoteMinimale = TRgGymnastiqueConfiguration::noteMinimaleFromText(QStringLiteral("500"));
    ASSERT_TRUE(TRgGymnastiqueConfiguration::save(c, true));
    EXPECT_EQ(param(CHP_PARAM_NOMBRE_MIN_EQUIPE), QStringLiteral("4"));
    EXPECT_EQ(param(CHP_PARAM_NOTE_MINIMALE_POUR_FINALE), QStringLiteral("500"));

    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("XYZ"));
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_NOMBRE_MAX_EQUIPE, QStringLiteral("beaucoup"));
    // Unusable stored values do not fail the load: an unknown team type becomes AUTO, whereas an
    // unset one gave NONE, and a maximum that is not a number falls back to 4.
    c = TRgGymnastiqueConfiguration::load();
    EXPECT_EQ(c.sTypeEquipe, QStringLiteral("AUTO"));
    EXPECT_EQ(c.nMaxParEquipe, 4);

    // rounds: written at once, refused once the final holds a result there only
    ASSERT_TRUE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SOL, 1));
    EXPECT_EQ(getCompetitionParametre(S, COMPET, SOL, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));
    gymnastes({1500});
    // A place in the final is enough to block the change, even with no final score.
    resultat(QStringLiteral("G1"), COMPET, SOL, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE, 1);
    dialogs.messages.clear();
    EXPECT_FALSE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SOL, 0));
    EXPECT_EQ(dialogs.messages.value(0),
              QStringLiteral("Changement du nombre de tour impossible, car il existe des résultats pour la finale !"));
    EXPECT_EQ(getCompetitionParametre(S, COMPET, SOL, COMP_PARAM_NOMBRE_TOURS), QStringLiteral("1"));
    // The vault has no final result, so its own round count can still change: the lock is per
    // event.
    EXPECT_TRUE(TRgGymnastiqueConfiguration::setNombreTours(S, COMPET, SAUT, 1));
}

} // namespace
