// The mountain-bike result texts: the fields of riders and teams built in
// memory, each text parsed back as JSON, and both uploads sent to the
// stand-in platform from a real database, one post per competition-event.

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "sports/mountainbike/rules/VttFixture.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "sports/mountainbike/uExportVtt.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Checks the JSON texts that carry mountain bike results to the platform, first as strings built
// from entries in memory, then as the posts of a whole upload. The text tests fill a list with
// riders or team members, call the prepare function of the kind and read the result through
// parsed(), which reports a syntax error with the text and then returns an empty array, so the
// size checks that follow fail too. competitionOf() and epreuveOf() then step down to the first
// competition and its first event. The upload tests go through the database and the registered
// builder instead.
QJsonArray parsed(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text.toStdString();
    return doc.array();
}

// A missing level yields an empty object rather than a crash, because Qt returns an undefined
// value for an index outside the array; the comparisons then see empty strings.
QJsonObject competitionOf(const QJsonValue &participant)
{
    return participant.toObject().value(QStringLiteral("competitions")).toArray().at(0).toObject();
}

QJsonObject epreuveOf(const QJsonObject &competition)
{
    return competition.value(QStringLiteral("epreuves")).toArray().at(0).toObject();
}

class VttTextesTest : public UploadTest, public TVttMemory {};

TEST_F(VttTextesTest, RidersSendTheirGlobalResultAsTheDebugTextDetailsIt)
{
    kind(cs_Vtt_Individuel);
    struct Case {
        int place, etat, temps, maillot;
        const char *rang, *valeur;
    };
    // Times are digits read in pairs from the right, hundredths last: 123456 is 12'34"56 and
    // 600000 is 60'00"00, with no change to hours. A state wins over a time, so the disqualified
    // rider sends DSQ although he has one. No time at all sends "0", and an empty place sends an
    // empty rank.
    const Case cases[] = {
        {1, 0, 123456, 0, "1", "12'34\"56"},
        {EMPTY_INT_ID, PARTICIPANT_ETAT_DISQUALIFIE, 123456, 0, "", "DSQ"},
        {EMPTY_INT_ID, 0, EMPTY_INT_ID, 0, "", "0"},
        {2, 0, 600000, 1, "2", "60'00\"00"},
    };
    int n = 0;
    for (const Case &c : cases) {
        recVttIndividuel &v = vttIndividuelOf(coureur(QStringLiteral("R%1").arg(n++)));
        v.places.global = {QString(), c.etat, c.place, c.temps};
        v.penalites.maillot = c.maillot;
        v.trial.points = 40;
        v.speciale.performance_en_ct = 21523;
        // Unlike the two other times, this one has no hundredths: 1315 shows as 13' 15", while
        // 21523 above shows as 2' 15" 23.
        v.cross.performance = 1315;
    }
    coureur(QStringLiteral("AUTRE"), 2); // another competition: not in the text
    const QString texte = prepareResultatsVttIndividuels(*l, 1);
    // the time's quote is escaped once, as JSON wants it
    EXPECT_TRUE(texte.contains(QStringLiteral("\"12'34\\\"56\""))) << texte.toStdString();
    const QJsonArray a = parsed(texte);
    ASSERT_EQ(a.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Participants come out in the order they were entered, which is what lets row i be
        // compared with case i.
        const QJsonObject c = competitionOf(a[i]);
        EXPECT_EQ(c.value(QStringLiteral("rang")).toString(), QString::fromUtf8(cases[i].rang));
        EXPECT_EQ(c.value(QStringLiteral("valeur")).toString(), QString::fromUtf8(cases[i].valeur));
        EXPECT_EQ(c.value(QStringLiteral("type_resultat")).toString(), QStringLiteral("T"));
        EXPECT_EQ(epreuveOf(c).value(QStringLiteral("valeur")).toString(), QString::fromUtf8(cases[i].valeur));
        EXPECT_EQ(epreuveOf(c).value(QStringLiteral("rang")).toString(), QString::fromUtf8(cases[i].rang));
    }
    EXPECT_EQ(competitionOf(a[0]).value(QStringLiteral("debug")).toString(),
              QStringLiteral("Trial : 40 pts; Spéciale : 2' 15\" 23; Cross : 13' 15\"; Penalité - Maillot : NON"));
    // Only the last case has its jersey penalty set, and the debug text then adds the 50 points it
    // costs.
    EXPECT_TRUE(competitionOf(a[3])
                    .value(QStringLiteral("debug"))
                    .toString()
                    .endsWith(QStringLiteral("Maillot : OUI (-50 pts)")));
    // nothing to build for no competition
    EXPECT_EQ(prepareResultatsVttIndividuels(*l, 0), QString());
    // A competition without riders still gives a valid, empty array, whereas the id 0 above gives
    // no text at all.
    EXPECT_EQ(prepareResultatsVttIndividuels(*l, 99), QStringLiteral("[]"));
}

TEST_F(VttTextesTest, NamesWithQuotesAndBackslashesKeepTheTextValid)
{
    kind(cs_Vtt_Individuel);
    rInscription &r = coureur(QStringLiteral("Q1"));
    r.eleve.nom = QStringLiteral("D\"ARTAGNAN \\ L'AÎNÉ");
    // A raw tab is not allowed inside a JSON string, so the parse succeeds only if it was escaped.
    r.eleve.prenom = QStringLiteral("Jean\tLuc");
    // The state takes the place of the points in the debug text, hence "Trial : ABD" below.
    vttIndividuelOf(r).trial.etat = PARTICIPANT_ETAT_ABANDON;
    const QJsonArray a = parsed(prepareResultatsVttIndividuels(*l, 1));
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(
        competitionOf(a[0]).value(QStringLiteral("debug")).toString().startsWith(QStringLiteral("Trial : ABD")));
    const QJsonObject eleve = a[0].toObject().value(QStringLiteral("eleve")).toObject();
    EXPECT_EQ(eleve.value(QStringLiteral("nom")).toString(), r.eleve.nom);
}

TEST_F(VttTextesTest, TeamsOfEveryCompetitionWithTheirBonusAndPlatformId)
{
    kind(cs_Vtt_Equipe);
    struct Team {
        int competition, equipe, tessor, place, temps, bonifie;
    };
    // The two teams differ on each point checked: team 7 has no platform id and a bonus that
    // brings 10'00"00 down to 9'50"00, while team 8 has the id 555 and a second time equal to its
    // first, so no bonus.
    const Team teams[] = {{1, 7, 0, 1, 100000, 95000}, {2, 8, 555, 2, 120000, 120000}};
    for (const Team &t : teams)
        for (const char *suffixe : {"a", "b"}) {
            rInscription &r = membre(QStringLiteral("M%1").arg(t.equipe) + QLatin1String(suffixe), t.equipe, t.temps,
                                     QStringLiteral("G"), t.competition, t.competition);
            r.equipe.tessor_id = t.tessor;
            r.equipe.nom = QStringLiteral("Equipe \"%1\"").arg(t.equipe);
            // Place and bonus time are set on both members, so the outcome does not depend on
            // which of them is read for the team.
            vttEquipeOf(r).place = t.place;
            vttEquipeOf(r).performance_2 = t.bonifie;
        }
    coureur(QStringLiteral("SEUL")); // no team: not sent
    const QString texte = prepareResultatsVttEquipes(*l, 1);
    const QJsonArray racine = parsed(texte);
    // The root holds a single object, and all the teams sit in its "equipes" array.
    ASSERT_EQ(racine.size(), 1);
    const QJsonArray equipes = racine[0].toObject().value(QStringLiteral("equipes")).toArray();
    ASSERT_EQ(equipes.size(), 2); // both competitions, whatever the id given
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject equ = equipes[i].toObject().value(QStringLiteral("equ")).toObject();
        const QJsonObject c = equ.value(QStringLiteral("competitions")).toArray().at(0).toObject();
        EXPECT_EQ(c.value(QStringLiteral("id")).toString(), QString::number(teams[i].competition));
        EXPECT_EQ(c.value(QStringLiteral("rang")).toString(), QString::number(teams[i].place));
        const QJsonObject nom = c.value(QStringLiteral("equipe")).toObject();
        EXPECT_EQ(nom.value(QStringLiteral("nom")).toString(), QStringLiteral("Equipe \"%1\"").arg(teams[i].equipe));
        // The id key is left out altogether for a team whose platform id is 0, not sent as 0.
        EXPECT_EQ(nom.contains(QStringLiteral("id")), teams[i].tessor > 0);
        EXPECT_EQ(equipes[i].toObject().value(QStringLiteral("ind")).toArray().size(), 2);
    }
    const QJsonObject bonifiee = epreuveOf(equipes[0]
                                               .toObject()
                                               .value(QStringLiteral("equ"))
                                               .toObject()
                                               .value(QStringLiteral("competitions"))
                                               .toArray()
                                               .at(0)
                                               .toObject());
    // The value sent is the time after the bonus; the raw time appears only in the debug text.
    EXPECT_EQ(bonifiee.value(QStringLiteral("valeur")).toString(), QStringLiteral("9'50\"00"));
    EXPECT_EQ(bonifiee.value(QStringLiteral("debug")).toString(),
              QStringLiteral("perf : 10'00\"00, bonifiée : 9'50\"00"));
    // With both times equal, the debug text drops its "bonifiée" part.
    EXPECT_EQ(resultatPremiereEpreuve(equipes[1].toObject().value(QStringLiteral("equ")).toObject())
                  .value(QStringLiteral("debug"))
                  .toString(),
              QStringLiteral("perf : 12'00\"00"));
}

TEST_F(VttTextesTest, DebugModeLeavesACopyOfEachText)
{
    kind(cs_Vtt_Equipe);
    membre(QStringLiteral("M1"), 7, 100000);
    coureur(QStringLiteral("R1"));
    const QDir debug(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug"));
    // Counts the copies by the end of their name, since what comes before the suffix varies.
    const auto copies = [&debug](const QString &suffixe) {
        return debug
            .entryList({QStringLiteral("*_") + suffixe + QStringLiteral("_getJSonExportResultats.txt")}, QDir::Files)
            .size();
    };
    prepareResultatsVttIndividuels(*l, 1);
    EXPECT_EQ(copies(QStringLiteral("1_VTT_INDIVIDUEL")), 0);
    // The flag belongs to the global session, so it is put back to false before the checks, or
    // later tests would write copies too.
    igSession.mode_debug = true;
    prepareResultatsVttIndividuels(*l, 1);
    prepareResultatsVttEquipes(*l, 1);
    igSession.mode_debug = false;
    EXPECT_EQ(copies(QStringLiteral("1_VTT_INDIVIDUEL")), 1);
    EXPECT_EQ(copies(QStringLiteral("1_VTT_EQUIPES")), 1);
}

TEST_F(VttTextesTest, NoTeamGivesNothingToSend)
{
    kind(cs_Vtt_Equipe);
    coureur(QStringLiteral("SEUL"));
    // The text is empty here, not "[]" as for a competition without riders in the individual text.
    EXPECT_EQ(prepareResultatsVttEquipes(*l, 1), QString());
}

class VttEnvoiTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        // The hooks and the builders are global registries, and the upload finds the mountain bike
        // builder only once it is set under this kind.
        registerVttRules(sportHooks());
        exportResultatsBuilders().set(cs_Vtt_Individuel, buildResultatsVttIndividuel, envoiResultatsVtt());
        championnat(cs_Vtt_Individuel);
        epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("VTT"));
        epreuve(1, QStringLiteral("Benjamins"), 2, QStringLiteral("VTT descente"));
        paire(1, 1, CAT_B, GENRE_G);
        // A and B ride the first event and C the second, so the two events hold different numbers
        // of riders.
        for (auto [numec, ep, temps] : {std::tuple{"A", 1, 20000}, {"B", 1, 30000}, {"C", 2, 25000}}) {
            eleve(QLatin1String(numec), QStringLiteral("NOM") + QLatin1String(numec), QStringLiteral("P"), GENRE_G);
            inscrire(QLatin1String(numec), 1, ep, 1);
            resultat(QLatin1String(numec), 1, ep, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, temps);
        }
    }
    void TearDown() override
    {
        // Emptied before the base class tears down, so that the mountain bike rules do not reach
        // the next test.
        sportHooks().clear();
        UploadTest::TearDown();
    }
};

TEST_F(VttEnvoiTest, EachCompetitionEventIsOnePostOfItsCompetitionsRiders)
{
    ASSERT_TRUE(client->envoyerResultats(cs_Vtt_Individuel));
    const auto requests = sent();
    // One competition with two events makes two posts.
    ASSERT_EQ(requests.size(), 2);
    for (const auto &[service, fields] : requests) {
        EXPECT_EQ(service, QStringLiteral("set_resultats_generique"));
        QHash<QString, QString> f;
        for (const auto &[k, v] : fields)
            f.insert(k, v);
        // every event of the competition, each object with its own ids
        const QJsonArray a = parsed(f.value(QStringLiteral("resultats_individuel")));
        // Both posts carry A, B and C: the riders are chosen by competition, not by the event the
        // post stands for.
        EXPECT_EQ(a.size(), 3);
        // The team field is still sent for an individual kind, as an empty array.
        EXPECT_EQ(f.value(QStringLiteral("resultats_equipe")), QStringLiteral("[]"));
    }
    EXPECT_TRUE(logged(QStringLiteral("Resultats du VTT envoyés - succès")));
}

} // namespace
