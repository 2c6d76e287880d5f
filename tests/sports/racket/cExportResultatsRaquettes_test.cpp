// The racket result texts: golden objects, pools-only and draw days,
// individual and team, two days of teams, and one upload through the
// registration to the stand-in platform beside another kind's builder.

#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/rules/RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "sports/racket/uSportRaquettes.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the racket result export over events built in the store, from the entries up to the text
// that is sent. A test sets the event and its parameters, then enters and plays the participants,
// and only then asks for the texts, because the export works from what the earlier steps have
// stored. Some tests take the two texts straight from prepareResultatsRaquettes through textes().
// The others put a builder in exportResultatsBuilders() and go through client->envoyerResultats,
// then read back the request, the dialog messages and the summary. The texts are mostly parsed as
// JSON, with exact comparison kept for the parts whose spacing matters.
class RaquettesEnvoiTest : public TRaquettesTestOn<UploadTest> {
protected:
    // Pads to two digits, so 3 gives "J03", the form the golden text below spells out.
    static QString numec(int s) { return QStringLiteral("J%1").arg(s, 2, 10, QLatin1Char('0')); }

    // n players (or team members), distributed in pools and scheduled for that day, every match played: the day has
    // its final places.
    void pools(int n, const QVector<int> &equipes = {}, int jour = 1)
    {
        // Day 1 creates the players; a later day only enters the same ones again, so pools() has
        // to run for day 1 first. A position missing from equipes falls back to EMPTY_INT_ID,
        // which makes the default empty list an individual event.
        for (int s = 1; s <= n; ++s) {
            if (jour == 1)
                joueur(numec(s), QString::number(2000 - s), 0, equipes.value(s - 1, EMPTY_INT_ID));
            else
                inscrire(numec(s), COMPETITION, EPREUVE, jour, equipes.value(s - 1, EMPTY_INT_ID));
        }
        // A new tree is created for each step, so none of them leans on what an earlier step left
        // in memory. The order is fixed: the matches need the distribution, and playing needs the
        // matches.
        auto t = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        // A failed ASSERT leaves only this helper, not the test that called it; it also obliges
        // the helper to return void.
        ASSERT_TRUE(t->calculatePoulesRepartition(COMPETITION, EPREUVE, false, jour));
        t = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        ASSERT_TRUE(t->calculatePoulesRencontres(COMPETITION, EPREUVE, jour));
        t = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        jouerPoules(*t, *t->getJournee(COMPETITION, EPREUVE, jour));
    }
    // The individual text of a request sent.
    static QString individuelEnvoye(const TFields &champs)
    {
        // The fields are name and value pairs, searched in order; the first one with this name
        // wins.
        for (const auto &[name, value] : champs)
            if (name == QLatin1String("resultats_individuel"))
                return value;
        // A request without the field gives an empty string, not a failure here.
        return {};
    }
    void textes(QString &equipe, QString &individuel)
    {
        // The tree is built afresh on each call, so a second call sees what the first one stored
        // and nothing it merely kept in memory.
        auto t = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        prepareResultatsRaquettes(*t, EMPTY_INT_ID, EMPTY_INT_ID, equipe, individuel);
    }
};

// A local entry (no "inscription_id"), nobody connected ("EMPTY"), the manual place kept.
const QString kJ03 = QStringLiteral(
    R"({   "numec": "J03",   "numec_structure": "S1",   "numec_etab"     : "",   "numec_coord"    : "EMPTY",)"
    R"(   "competitions"   : [{           "id": "1",      "journee": "1",         "rang": "1",        )"
    R"("indiv": "1",        "equip": "0","type_resultat": "R",       "valeur": "1",    "epreuves" : [{)"
    R"(                     "id": "11",          "type_resultat": "R",                 "valeur": "1",)"
    R"(                   "rang": "1",                    "cat":"","debug": "Poule Classement final : )"
    R"(calc.3, manuel.1",                  "indiv": "1",                  "equip": "0"                  }]}]})");

// One pool of three gives computed places 1, 2 and 3. J03 also has a manual place, 1, which is
// sent in place of the computed 3.
TEST_F(RaquettesEnvoiTest, PoolsOnlyIndividualGolden)
{
    raquette(cs_Raquette_TennisTable, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    pools(3);
    // In pools-only mode the manual place is taken from this draw code: the golden text shows it
    // as "manuel.1" beside "calc.3".
    resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, 1);
    // With no connected user the text carries "EMPTY" as "numec_coord", which the golden object
    // expects.
    igUtilisateur.data.numec.clear();
    QString equipe, individuel;
    textes(equipe, individuel);
    EXPECT_TRUE(equipe.isEmpty());
    // The comparison is exact, spacing included, but only for the last object: the comma before it
    // and the bracket after it show that it closes the list.
    ASSERT_TRUE(individuel.endsWith(QStringLiteral(",") + kJ03 + QStringLiteral("]"))) << individuel.toStdString();
    const QJsonArray a = resultatsJsonArray(individuel);
    ASSERT_EQ(a.size(), 3);
    QStringList rangs;
    for (const QJsonValue v : a)
        rangs << resultatPremiereEpreuve(v.toObject()).value(QStringLiteral("rang")).toString();
    // J01 keeps its 1 although J03 now has the same place: a manual place does not push the others
    // down.
    EXPECT_EQ(rangs, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_FALSE(a.at(0).toObject().contains(QStringLiteral("inscription_id")));

    // the computed places are stored: a second upload sends the same
    QString encore, individuel2;
    textes(encore, individuel2);
    EXPECT_EQ(individuel2, individuel);
}

// Two teams of two meet in a 4-place draw. The text must hold one item for each team, with its
// members under "ind" and the team itself under "equ".
TEST_F(RaquettesEnvoiTest, DrawOfTeamsListsEachTeamOnceWithItsMembers)
{
    raquette(cs_Raquette_TennisTable_Equipe);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    // three meetings a match: two of them win it
    parametre(QStringLiteral("RAQUETTE_NB_RENCONTRES"), EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
    // The quotes in the name test the escaping: the text must still parse and give the name back
    // unchanged.
    const int a = equipe(QStringLiteral("Les \"As\""));
    const int b = equipe(QStringLiteral("Les Bleus"));
    // J01 and J02 form the first team, J03 and J04 the second. Both members get their team's draw
    // index, 1 or 2, while the match itself is stored further down on one member of each side
    // only.
    for (const auto &[s, e] : {std::pair{1, a}, {2, a}, {3, b}, {4, b}}) {
        joueur(numec(s), QString::number(2000 - s), 0, e);
        resultat(numec(s), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, s <= 2 ? 1 : 2);
    }
    QString equipeTexte, individuel;
    textes(equipeTexte, individuel);
    EXPECT_TRUE(equipeTexte.isEmpty()) << "no final decided, nothing to send";
    // the representatives play the final; one member has a manual final place
    resultat(numec(1), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, QStringLiteral("4:3;11;11:2"));
    // The middle parts mirror the other side's: 3;11;11 against 11;4;5 reads 3-11, 11-4, 11-5. J01
    // wins two of the three meetings, so the first team wins the final.
    resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, QStringLiteral("4:11;4;5:2"));
    // This place belongs to J02 alone. It replaces that member's rank but leaves J01 and the team
    // at 1.
    resultat(numec(2), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, 5);
    textes(equipeTexte, individuel);
    // A team kind fills only the team text, just as the individual kind above fills only the other
    // one.
    EXPECT_TRUE(individuel.isEmpty());
    ASSERT_TRUE(equipeTexte.startsWith(QStringLiteral("[{ \"equipes\" : [{\"ind\":[")));
    const QJsonArray items =
        resultatsJsonArray(equipeTexte).at(0).toObject().value(QStringLiteral("equipes")).toArray();
    ASSERT_EQ(items.size(), 2);
    // The debug text compared is that of the last member, J02 then J04. Members share the computed
    // place of their team, while the manual one is their own, 0 when there is none.
    const struct {
        QStringList rangs;
        QString equipe, debug;
    } attendus[] = {
        {{QStringLiteral("1"), QStringLiteral("5")},
         QStringLiteral("Les \"As\""),
         QStringLiteral("Tableau Classement final : calc.1, manuel.5")},
        {{QStringLiteral("2"), QStringLiteral("2")},
         QStringLiteral("Les Bleus"),
         QStringLiteral("Tableau Classement final : calc.2, manuel.0")},
    };
    for (int k = 0; k < 2; ++k) {
        const QJsonObject item = items.at(k).toObject();
        QStringList rangs;
        for (const QJsonValue m : item.value(QStringLiteral("ind")).toArray()) {
            rangs << resultatPremiereEpreuve(m.toObject()).value(QStringLiteral("rang")).toString();
            EXPECT_EQ(resultatPremiereEpreuve(m.toObject()).value(QStringLiteral("equip")).toString(),
                      QStringLiteral("1"));
        }
        EXPECT_EQ(rangs, attendus[k].rangs);
        EXPECT_EQ(resultatPremiereEpreuve(item.value(QStringLiteral("ind")).toArray().last().toObject())
                      .value(QStringLiteral("debug"))
                      .toString(),
                  attendus[k].debug);
        const QJsonObject equ = item.value(QStringLiteral("equ")).toObject();
        EXPECT_EQ(equ.value(QStringLiteral("competitions"))
                      .toArray()
                      .at(0)
                      .toObject()
                      .value(QStringLiteral("equipe"))
                      .toObject()
                      .value(QStringLiteral("nom"))
                      .toString(),
                  attendus[k].equipe);
        // The team's rank is compared with its first member's, which has no manual place, so J02's
        // 5 must not show here.
        EXPECT_EQ(resultatPremiereEpreuve(equ).value(QStringLiteral("rang")).toString(), attendus[k].rangs.first());
    }
}

// The same two teams play a pool on each of two days, and the text of day 2 must contain that of
// day 1.
TEST_F(RaquettesEnvoiTest, TwoDaysOfTeamsNestTheFirstDayInTheSecond)
{
    raquette(cs_Raquette_TennisTable_Equipe, 2);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    // Adds day 2 to the same competition and event; pools() for that day needs it to exist.
    epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"), QString(), 2,
            QDate(2025, 5, 15));
    const QVector<int> equipes{equipe(QStringLiteral("A")), equipe(QStringLiteral("B"))};
    pools(2, equipes);
    pools(2, equipes, 2);
    QString equipeTexte, individuel;
    textes(equipeTexte, individuel);
    // each day's wrapping takes in the earlier days' text, as the platform receives it today
    ASSERT_TRUE(equipeTexte.startsWith(QStringLiteral("[{ \"equipes\" : [{ \"equipes\" : [{\"ind\":[")))
        << equipeTexte.toStdString();
    const QJsonArray dehors =
        resultatsJsonArray(equipeTexte).at(0).toObject().value(QStringLiteral("equipes")).toArray();
    // Three items: the nested object of day 1, then the two teams of day 2. The first therefore
    // has an "equipes" list of its own, and the second is already a team with its "equ".
    ASSERT_EQ(dehors.size(), 3);
    EXPECT_EQ(dehors.at(0).toObject().value(QStringLiteral("equipes")).toArray().size(), 2);
    EXPECT_TRUE(dehors.at(1).toObject().contains(QStringLiteral("equ")));
}

// Registering the racket sport must add a builder for its four kinds and leave alone a builder
// already there for another kind.
TEST_F(RaquettesEnvoiTest, TheRegisteredBuilderUploadsBesideAnotherKindsBuilder)
{
    TSportDispatch dispatch;
    TShellWindows shell;
    TSportHooks hooks;
    TSportRegistration r{dispatch, shell, hooks, exportResultatsBuilders()};
    // Set before the registration, so that the check afterwards would notice it being replaced.
    // The "[{}]" is a marker to recognise this builder's answer by.
    exportResultatsBuilders().set(cs_Escalade, [](const recEnvoiDemande &) {
        return QVector<recEnvoiResultats>{{QString(), QStringLiteral("[{}]"), QStringLiteral("[]"), QString(), {}}};
    });
    registerSportRaquettes(r);
    for (eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe})
        EXPECT_TRUE(exportResultatsBuilders().contains(kind)) << int(kind);
    ASSERT_TRUE(exportResultatsBuilders().contains(cs_Escalade));
    EXPECT_EQ((*exportResultatsBuilders().find(cs_Escalade))({}).first().individuel, QStringLiteral("[{}]"));

    raquette(cs_Raquette_Badminton, 2);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    pools(2);
    // The kind comes from the current championship, set by raquette() above, so the upload has to
    // find the builder that the registration installed.
    EXPECT_TRUE(client->envoyerResultats(convertCurrentChampionnatSportToEnum(), COMPETITION));
    const auto s = sent();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_generique"));
    EXPECT_EQ(resultatsJsonArray(individuelEnvoye(s[0].second)).size(), 2);
}

// A day without its final ranking sends nothing of its own: the upload sends the other days and its summary names
// the day and what it waits for; with no day ranked, nothing is sent and the summary says why for each day.
TEST_F(RaquettesEnvoiTest, ADayStillPlayingSendsNothingAndTheSummarySaysWhy)
{
    raquette(cs_Raquette_Badminton, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    epreuve(COMPETITION, QStringLiteral("Simple BG"), EPREUVE, QStringLiteral("Simple"), QString(), 2,
            QDate(2025, 5, 15));
    pools(3);
    // day 2: its players entered, not distributed yet
    for (int s = 1; s <= 3; ++s)
        inscrire(numec(s), COMPETITION, EPREUVE, 2);
    // The builder is set directly, together with envoiResultatsRaquettes(), without running the
    // whole registration.
    exportResultatsBuilders().set(cs_Raquette_Badminton, &exportResultatsRaquettes, envoiResultatsRaquettes());
    // Kept in one string because nothing changes for day 2 between the two uploads: the summary
    // and then the refusal must give the same reason.
    const QString jour2 = QStringLiteral("« Simple BG - Simple », journée 2 du 15/05/2025 : pas de classement final, "
                                         "des participants n'ont pas de poule (fenêtre « Poules : Répartitions »).");
    // Emptied so that messages from the preparation cannot be taken for the upload's.
    dialogs.messages.clear();
    EXPECT_TRUE(client->envoyerResultats(convertCurrentChampionnatSportToEnum(), COMPETITION));
    const auto s = sent();
    ASSERT_EQ(s.size(), 1);
    const QJsonArray lignes = resultatsJsonArray(individuelEnvoye(s[0].second));
    ASSERT_EQ(lignes.size(), 3);
    for (const QJsonValue l : lignes)
        EXPECT_EQ(resultatPremiereCompetition(l.toObject()).value(QStringLiteral("journee")).toString(),
                  QStringLiteral("1"));
    // the closing message, once: what was sent and what was not
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    // After a successful upload the outcome is in this summary and not in a dialog, hence the
    // check for no messages just before.
    EXPECT_EQ(prendreBilanEnvoi(),
              QStringLiteral("Ces résultats ont été envoyés :\r\n- « Simple BG - Simple », journée 1 du 14/05/2025 : "
                             "classement final de 3 participants.\r\nCes résultats n'ont pas été envoyés :\r\n- ") +
                  jour2);
    // Reading the summary also empties it, so a second call returns nothing.
    EXPECT_EQ(prendreBilanEnvoi(), QString());

    // day 1's matches cleared too: nothing to send, each day named
    deleteResultatsJourneeDansIntervalle(S, COMPETITION, EPREUVE, 1, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1,
                                         TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15);
    // The requests of the first upload are dropped, otherwise sent() would still report them.
    gStandIn->reset();
    dialogs.messages.clear();
    EXPECT_FALSE(client->envoyerResultats(convertCurrentChampionnatSportToEnum(), COMPETITION));
    EXPECT_TRUE(sent().isEmpty());
    // With nothing to send, the reasons come as a dialog message. Day 1 is now reported as having
    // no generated matches, because the cleared codes held its schedule as well as its scores.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.\r\nCes résultats n'ont pas été "
                                         "envoyés :\r\n- « Simple BG - Simple », journée 1 du 14/05/2025 : pas de "
                                         "classement final, les rencontres des poules ne sont pas générées (fenêtre « "
                                         "Poules : Rencontres »).\r\n- ") +
                          jour2});
}

// Four players fill a 4-place draw, but the first has no slot left in which a draw match could be
// stored. The preparation must fail with a message, and no request may leave.
TEST_F(RaquettesEnvoiTest, ADrawMatchWithoutFreeSlotIsToldAndNothingIsSent)
{
    raquette(cs_Raquette_TennisTable);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    for (int s = 1; s <= 4; ++s) {
        joueur(numec(s), QString::number(2000 - s), 0);
        resultat(numec(s), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, s);
    }
    // Fills the ten slots from MATCH_1, and the loop below the five from MATCH_11. Starting again
    // from MATCH_11 avoids assuming that the two groups of codes follow on. All fifteen slots then
    // hold other match numbers, 50 to 59 and 70 to 74.
    for (int slot = 0; slot < 10; ++slot)
        resultat(numec(1), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot,
                 QString::number(50 + slot));
    for (int slot = 0; slot < 5; ++slot)
        resultat(numec(1), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + slot,
                 QString::number(70 + slot));
    exportResultatsBuilders().set(cs_Raquette_TennisTable, &exportResultatsRaquettes, envoiResultatsRaquettes());
    EXPECT_FALSE(client->envoyerResultats(convertCurrentChampionnatSportToEnum(), COMPETITION));
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // Only the start of the message is compared, and other messages may come with it.
    EXPECT_TRUE(std::any_of(dialogs.messages.cbegin(), dialogs.messages.cend(), [](const QString &m) {
        return m.startsWith(QStringLiteral("Les résultats des raquettes n'ont pas pu être préparés"));
    }));
}

} // namespace
