// The indoor athletics texts for the platform: what each entry sends from its
// rounds, the layout of both texts, entries alone or inside their team,
// unranked and automatic teams; and an upload through the stand-in.

#include "core/aResultats.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/ExportJsonHelpers.h"
#include "sports/athletics_indoor/cExportResultatsAthleIndoor.h"
#include "sports/athletics_indoor/rules/IndoorResultatsFixture.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Goes down to the first event of the first competition. A missing key or an empty array gives an
// empty object, so a wrong layout shows up as empty strings in the comparisons.
QJsonObject epreuveJson(const QJsonObject &o)
{
    return competition(o)[QStringLiteral("epreuves")].toArray()[0].toObject();
}

// Returns an empty string for a missing key and also for a value that is not a JSON string, so a
// number written without quotes would not match its expected text.
QString s(const QJsonObject &o, const char *key)
{
    return o[QLatin1String(key)].toString();
}

TEST(AthleIndoorExportPerformance, AsThePlatformReadsIt)
{
    // A run's digits read as minutes, seconds and hundredths: 30520 is 3'05"20, not a count of
    // hundredths. A jump is in centimetres. The hand-timed 785 gains 20 hundredths and comes out
    // as 8"05, while a zero stays "0" and gets no correction.
    const struct {
        int performance;
        bool course;
        const char *mesure, *attendu;
    } cas[] = {
        {805, true, "METHODE_MESURE_ELECTRIQUE", "8\"05"},
        {30520, true, "METHODE_MESURE_ELECTRIQUE", "3'05\"20"},
        {180, false, "METHODE_MESURE_ELECTRIQUE", "1m80"},
        // hand-timed runs are sent corrected, jumps never
        {785, true, "METHODE_MESURE_MANUELLE", "8\"05"},
        {180, false, "METHODE_MESURE_MANUELLE", "1m80"},
        {0, true, "METHODE_MESURE_MANUELLE", "0"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(athleIndoorExportPerformance(c.performance,
                                               c.course ? QStringLiteral("60M") : QStringLiteral("Hauteur"), c.course,
                                               QLatin1String(c.mesure)),
                  QString::fromUtf8(c.attendu))
            << c.performance << ' ' << c.mesure;
}

// performance, points, place, state
struct Tour {
    // All zeros stand for a round that was not run, which lets the cases below write {} for it; a
    // state left out is 0 too, meaning no state.
    int performance = 0, points = 0, place = 0, etat = 0;
    recAthleIndoorResultatParticipantTourValues values() const
    {
        // Sets just the fields the cases vary; whatever else the struct holds keeps its default.
        recAthleIndoorResultatParticipantTourValues v;
        v.performance = performance;
        v.points = points;
        v.place = place;
        v.etat = etat;
        return v;
    }
};

// Three answers come from different places: the mark from the best round, the rank from the latest
// round run, the points from the qualification even when a later round was better. The state is
// the entry's own only when no correct mark came before it.
TEST(AthleIndoorExportTessor, TheBestRoundTheQualificationPointsAndTheRank)
{
    const int DSQ = PARTICIPANT_ETAT_DISQUALIFIE;
    const struct {
        const char *epreuve;
        Tour serie, demi, finale;
        int performance, rang, points, etat;
        // Names the round each answer was taken from. In the second case 790 beats 800, so mark
        // and rank (4) come from the semi-final, while the 40 points stay those of the
        // qualification.
        const char *niveau;
    } cas[] = {
        // 8.00 in qualification, 8.10 in the final: the better time, the final place, the qualification points
        {"60M", {800, 40, 3}, {}, {810, 0, 2}, 800, 2, 40, 0, "PERF : SERIE, PTS : SERIE, RANG : FINALE"},
        {"60M", {800, 40, 3}, {790, 0, 4}, {}, 790, 4, 40, 0, "PERF : DEMI, PTS : SERIE, RANG : DEMI"},
        // a jump: the greater mark; equal marks keep the later round
        {"Hauteur", {175, 30, 5}, {}, {180, 0, 1}, 180, 1, 30, 0, "PERF : FINALE, PTS : SERIE, RANG : FINALE"},
        {"Hauteur", {180, 30, 5}, {}, {180, 0, 1}, 180, 1, 30, 0, "PERF : FINALE, PTS : SERIE, RANG : FINALE"},
        // disqualified in the final: the qualification's mark, the final's place and state told
        {"60M",
         {800, 40, 3},
         {},
         {0, 0, 8, DSQ},
         800,
         8,
         40,
         0,
         "PERF : SERIE, PTS : SERIE, RANG : FINALE - ETAT(FINALE) : DSQ"},
        // disqualified in qualification, no later round
        {"60M", {0, 1, 9, DSQ}, {}, {}, 0, 9, 1, DSQ, "PERF : SERIE, PTS : SERIE, RANG : SERIE - ETAT(SERIE) : DSQ"},
        {"60M", {0, 0, 0}, {}, {}, 0, 0, 0, 0, "AUCUNE SERIE CORRECTE"},
        {"60M", {0, 0, 0, PARTICIPANT_ETAT_ABSENT}, {}, {}, 0, 0, 0, PARTICIPANT_ETAT_ABSENT, "AUCUNE SERIE CORRECTE"},
    };
    for (const auto &c : cas) {
        // A fresh participant for each case, so no round is left over from the one before. The
        // event's label is all that is set about the event, hence all that can tell whether the
        // smaller or the greater mark wins.
        TRgAthleIndoorResultatParticipant p;
        p.competition.epreuve.libelle = QLatin1String(c.epreuve);
        p.tours.serie = c.serie.values();
        p.tours.demi = c.demi.values();
        p.tours.finale = c.finale.values();
        const recExportTessor e = generateParticipant_ExportTessorWithInscription(p);
        SCOPED_TRACE(c.niveau);
        EXPECT_EQ(e.performance, c.performance);
        EXPECT_EQ(e.rang, c.rang);
        EXPECT_EQ(e.points, c.points);
        EXPECT_EQ(e.etat, c.etat);
        EXPECT_EQ(e.niveau, QLatin1String(c.niveau));
    }
}

// Tests fill the base fixture's list l with entries, then call textes, which writes both texts
// into the two members the assertions read. The team mode has to be chosen before that call, since
// it decides which of the two texts an entry goes into.
class AthleIndoorTextesTest : public TIndoorResultatsTest {
protected:
    QString individuel, equipe;

    void SetUp() override
    {
        TIndoorResultatsTest::SetUp();
        // Comes out as numec_coord in the text, so the layout test can expect a fixed value.
        igUtilisateur.data.numec = QStringLiteral("U1");
    }
    // The electric default leaves times as entered: 805 is written 8"05. With the manual method
    // the same entry would read 8"25.
    void textes(eAthleIndoorChallenge famille, const char *mesure = "METHODE_MESURE_ELECTRIQUE")
    {
        prepareResultatsAthleIndoor(l.get(), QLatin1String(mesure), nullptr, famille, individuel, equipe);
    }
};

// Compares the text character by character, padding inside the objects included, so a change of
// spacing fails as surely as a change of value. Rank, mark and points appear twice, for the
// competition (tot_pts) and for its event (pts).
TEST_F(AthleIndoorTextesTest, TheLayoutOfAnEntryAlone)
{
    // Without teams the entry goes to the individual text, and the team text is an empty array
    // rather than an empty string.
    mode("NONE");
    rInscription &r = entry(QStringLiteral("E1"), M60, 805);
    r.tours.serie.points = 42;
    r.tours.serie.place = 1;
    r.eleve.etablissement.numec = QStringLiteral("0350001A");
    textes(aic_Courses);
    const QString attendu = QStringLiteral(
        "[{\"eleve\" : {   \"nom\"           : \"NomE1\",   \"prenom\"        : \"PE1\",   \"genre\"         : "
        "\"G\",   \"date_naissance\": \"\",   \"numec_etab\"    : \"0350001A\",   \"numec_assos\"   : \"AS1\"},   "
        "\"numec_structure\": \"S1\",   \"numec_etab\"     : \"0350001A\",   \"numec_coord\"    : \"U1\",   "
        "\"competitions\"   : [{\"id\":\"100\",\"journee\":\"1\",\"rang\":\"1\",\"tot_pts\":\"42\","
        "\"type_resultat\":\"T\",\"valeur\":\"8\\\"05\",\"debug\":\"PERF : SERIE, PTS : SERIE, RANG : SERIE\","
        "\"indiv\":\"1\",\"equip\":\"0\",\"epreuves\":[{\"id\":\"1\",\"rang\":\"1\",\"type_resultat\":\"T\","
        "\"valeur\":\"8\\\"05\",\"pts\":\"42\",\"cat\":\"\",\"debug\":\"PERF : SERIE, PTS : SERIE, RANG : "
        "SERIE\",\"indiv\":\"1\",\"equip\":\"0\"}]}]}]");
    EXPECT_EQ(individuel, attendu);
    EXPECT_EQ(equipe, QStringLiteral("[]"));
    // The comparison above would also pass if the expected text were itself malformed; parsing it
    // proves that the escaped quote in 8\"05 gives valid JSON.
    parsed(individuel);
}

// Tells two kinds of nothing apart: a list without entries of the family (a 60M when throws are
// asked for) gives "[]" twice, while no list at all gives empty strings.
TEST_F(AthleIndoorTextesTest, EmptyFamiliesAndNoEntries)
{
    mode("AUTO");
    entry(QStringLiteral("E1"), M60, 805);
    textes(aic_Lancers);
    EXPECT_EQ(individuel, QStringLiteral("[]"));
    EXPECT_EQ(equipe, QStringLiteral("[]"));
    // Both members still hold "[]" from the call before, so this also shows that a null list
    // clears the texts it is given.
    prepareResultatsAthleIndoor(nullptr, QString(), nullptr, aic_Courses, individuel, equipe);
    EXPECT_TRUE(individuel.isEmpty() && equipe.isEmpty());
}

// Both files are expected although NONE forms no team: the team text is kept even when it has
// nothing to tell.
TEST_F(AthleIndoorTextesTest, DebugModeKeepsBothTextsOfTheFamily)
{
    mode("NONE");
    entry(QStringLiteral("E1"), HAUTEUR, 180);
    const QDir dossier(GetCommonAppDataDirectoryLogs() + QStringLiteral("debug/"));
    igSession.mode_debug = true;
    textes(aic_Sauts);
    // The flag belongs to the global session, so it is put back before the assertions and does not
    // reach the tests that follow.
    igSession.mode_debug = false;
    for (const char *suffixe : {"_SAUTS_IND_getJSonExportResultats.txt", "_SAUTS_EQP_getJSonExportResultats.txt"})
        EXPECT_EQ(dossier.entryList({QLatin1Char('*') + QLatin1String(suffixe)}, QDir::Files).size(), 1) << suffixe;
}

// Entries of a formed team travel inside that team's object, under "ind", and an entry without
// team goes to the individual text. A team that cannot be ranked is still sent, with an empty rank
// and the reason in its debug field.
TEST_F(AthleIndoorTextesTest, EntriesAloneOrInsideTheirTeam)
{
    mode("FORMEE", 3, 2);
    // team 7: two counted members; team 8: one member, a formed team that cannot be ranked
    entry(QStringLiteral("A1"), HAUTEUR, 180, QStringLiteral("AS1"), 7);
    entry(QStringLiteral("A2"), LONGUEUR, 450, QStringLiteral("AS1"), 7);
    entry(QStringLiteral("B1"), HAUTEUR, 150, QStringLiteral("AS2"), 8);
    rInscription &seul = entry(QStringLiteral("S1"), HAUTEUR, 160, QStringLiteral("AS3"));
    // Quote, backslash and line break all need escaping in JSON; reading the same name back below
    // shows that none was lost or doubled.
    seul.eleve.nom = QStringLiteral("O'Brien \"le\" \\\nbis");
    seul.tessor_identifiant = 4321;
    // Each entry carries its own copy of the team's data, so the platform's identifier is set on
    // both members. It differs from the local number, 7, so that the check on "77" shows which of
    // the two is sent.
    for (int n = 0; n < l->count(); ++n)
        if (l->item(n)->data.equipe.id == 7)
            l->item(n)->data.equipe.tessor_id = 77;
    textes(aic_Sauts);

    // a local student is sent with its identity
    const QJsonArray seuls = parsed(individuel);
    // One object means that A1, A2 and B1 were left out here. The ASSERT protects the index that
    // follows.
    ASSERT_EQ(seuls.size(), 1);
    const QJsonObject s1 = seuls[0].toObject();
    EXPECT_EQ(s(s1[QStringLiteral("eleve")].toObject(), "nom"), QStringLiteral("O'Brien \"le\" \\\nbis"));
    EXPECT_EQ(s(s1, "inscription_id"), QStringLiteral("4321"));
    EXPECT_EQ(s(competition(s1), "equip"), QStringLiteral("0"));
    EXPECT_EQ(s(epreuveJson(s1), "type_resultat"), QStringLiteral("D"));
    EXPECT_EQ(s(epreuveJson(s1), "valeur"), QStringLiteral("1m60"));

    const QJsonArray equipes = parsed(equipe);
    ASSERT_GE(equipes.size(), 1);
    // The ranked team is expected at the head of the array; the unranked one is looked up by name
    // further down.
    const QJsonObject e7 = equipes[0].toObject();
    const QJsonArray membres = e7[QStringLiteral("ind")].toArray();
    ASSERT_EQ(membres.size(), 2);
    for (const QJsonValue m : membres)
        EXPECT_EQ(s(competition(m.toObject()), "equip"), QStringLiteral("1"));
    // The team's result has no competition identifier: "id" is empty, and the championship's
    // number sits one level up, on the "equ" object.
    const QJsonObject equ7 = competition(e7[QStringLiteral("equ")].toObject());
    EXPECT_EQ(s(equ7, "rang"), QStringLiteral("1"));
    EXPECT_EQ(s(equ7, "type_resultat"), QStringLiteral("R"));
    EXPECT_EQ(s(equ7, "type_equipe"), QStringLiteral("Ch"));
    EXPECT_EQ(s(equ7, "id"), QString());
    EXPECT_EQ(s(equ7[QStringLiteral("equipe")].toObject(), "id"), QStringLiteral("77"));
    EXPECT_EQ(s(e7[QStringLiteral("equ")].toObject(), "championnat"), QString::number(CHAMPIONNAT));
    // Without this flag the loop would pass when team 8 is absent from the text, since its checks
    // would then not run.
    bool nonClassee = false;
    for (const QJsonValue v : equipes) {
        const QJsonObject equ = competition(v.toObject()[QStringLiteral("equ")].toObject());
        if (s(equ[QStringLiteral("equipe")].toObject(), "nom") != QLatin1String("Equipe 8"))
            continue;
        EXPECT_EQ(s(equ, "rang"), QString());
        EXPECT_EQ(s(equ, "tot_pts"), QStringLiteral("0"));
        EXPECT_TRUE(s(equ, "debug").startsWith(QStringLiteral("Equipe NON CLASSEE - ")));
        nonClassee = true;
    }
    EXPECT_TRUE(nonClassee) << equipe.toStdString();
}

// The entries are given no team number and are grouped by the export, so neither of them shows in
// the individual text.
TEST_F(AthleIndoorTextesTest, AnAutomaticTeamCarriesNoIdentifier)
{
    mode("AUTO", 3, 2);
    entry(QStringLiteral("C1"), M60, 805);
    entry(QStringLiteral("C2"), M60, 810);
    textes(aic_Courses);
    EXPECT_EQ(individuel, QStringLiteral("[]"));
    const QJsonArray a = parsed(equipe);
    ASSERT_EQ(a.size(), 1);
    const QJsonObject e =
        competition(a[0].toObject()[QStringLiteral("equ")].toObject())[QStringLiteral("equipe")].toObject();
    EXPECT_FALSE(s(e, "nom").isEmpty());
    // Asks for the key itself, since s() gives the same empty string for a missing identifier and
    // for an empty one.
    EXPECT_FALSE(e.contains(QStringLiteral("id")));
}

class AthleIndoorEnvoiTest : public UploadTest {
protected:
    void SetUp() override
    {
        UploadTest::SetUp();
        championnat(cs_AthleIndoor);
        epreuve(1, QStringLiteral("CJG"), 1, QStringLiteral("60M"), QStringLiteral("GROUPE I"));
        epreuve(1, QStringLiteral("CJG"), 2, QStringLiteral("Hauteur"), QStringLiteral("GROUPE IV"));
        paire(1, 1, CAT_C, GENRE_G);
        paire(1, 2, CAT_C, GENRE_G);
        eleve(QStringLiteral("E1"), QStringLiteral("Martin"), QStringLiteral("Léo"), GENRE_G);
        eleve(QStringLiteral("E2"), QStringLiteral("Durand"), QStringLiteral("Noé"), GENRE_G);
        inscrire(QStringLiteral("E1"), 1, 1);
        inscrire(QStringLiteral("E2"), 1, 2);
        ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E1"), S, 1, 1, QStringLiteral("805"),
                                           TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS));
        ASSERT_TRUE(insertOrUpdateResultat(QStringLiteral("E2"), S, 1, 2, QStringLiteral("180"),
                                           TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS));
        registerAthleIndoorCotationsTables(sportHooks());
        // envoyerResultats receives nothing but the kind; this line ties to it both the function
        // that builds the texts and the rules for sending them.
        exportResultatsBuilders().set(cs_AthleIndoor, buildResultatsAthleIndoor, envoiResultatsAthleIndoor());
    }
};

// Collects the marks in the order of the requests. Hand timing adds 20 hundredths to the run's
// 805, giving 825, read as 8"25; the jump's 180 stays 1m80.
TEST_F(AthleIndoorEnvoiTest, JumpsThenRunsReachThePlatform)
{
    ASSERT_TRUE(client->envoyerResultats(cs_AthleIndoor)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    QStringList valeurs;
    for (const auto &r : requests) {
        EXPECT_EQ(r.first, QStringLiteral("set_resultats_athletisme_indoor"));
        for (const auto &[k, v] : r.second)
            if (k == QLatin1String("resultats_individuel"))
                for (const QJsonValue o : parsed(v))
                    valeurs << s(epreuveJson(o.toObject()), "valeur");
    }
    // the jump first, the run last (hand-timed by default: sent corrected); the throws had nothing to send
    EXPECT_EQ(valeurs, (QStringList{QStringLiteral("1m80"), QStringLiteral("8\"25")}));
}

// The challenges' shape with texts of the test's own, sent as they are.
const QString kIndoorTexteTel = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

// A failed individual request holds back the teams of its own challenge only. Of six possible
// requests three remain: the jumps' individual one, refused, then both for the throws; the runs
// have two empty arrays and send nothing.
TEST_F(UploadTest, IndoorChallengeWhoseIndividualRequestFailsSendsNoTeams)
{
    championnat(cs_AthleIndoor);
    // Replaces the real builder, so the test controls the texts without any entry in the database,
    // while the sending rules stay the real ones.
    exportResultatsBuilders().set(
        cs_AthleIndoor,
        [](const recEnvoiDemande &) {
            const QString eqp = QStringLiteral("[{\"equipe\": \"1\"}]");
            return QVector<recEnvoiResultats>{
                {QString(), kIndoorTexteTel, eqp, QString(), QStringLiteral("CHALLENGES SAUTS")},
                {QString(), kIndoorTexteTel, eqp, QString(), QStringLiteral("CHALLENGES LANCERS")},
                {QString(), QStringLiteral("[]"), QStringLiteral("[]"), QString(),
                 QStringLiteral("CHALLENGES COURSES")}};
        },
        envoiResultatsAthleIndoor());
    // jumps: the individual request fails; throws: both go
    gStandIn->answers(QStringLiteral("set_resultats_athletisme_indoor"), {echec(QStringLiteral("Refusé"))});
    // One refusal makes the whole upload answer false, even though the later challenge went
    // through.
    EXPECT_FALSE(client->envoyerResultats(cs_AthleIndoor));
    const auto s = sent();
    ASSERT_EQ(s.size(), 3);
    // The expected field is the very text the builder gave, uneven spaces and escaped quote
    // included: sending must not parse and rewrite it. The other field goes along as "[]".
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), kIndoorTexteTel},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[]")}}));
    // Jumps and throws share the same text here, so their individual requests are equal and the
    // log lines below are what tells the challenges apart.
    EXPECT_EQ(s[1].second, s[0].second);
    EXPECT_EQ(s[2].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")},
                                    {QStringLiteral("resultats_equipe"), QStringLiteral("[{\"equipe\": \"1\"}]")}}));
    EXPECT_EQ(logs().size(), 3);
    // The text stops before the reason of the refusal, whereas the two successes are compared as
    // whole lines.
    EXPECT_TRUE(logged(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES SAUTS / Individuel\" - erreur : ")));
    EXPECT_TRUE(logs().contains(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES LANCERS / Individuel\" - succès")));
    EXPECT_TRUE(logs().contains(QStringLiteral(
        "Resultats d'Athlétisme Indoor envoyés pour le challenge \"CHALLENGES LANCERS / Equipe\" - succès")));
}

} // namespace
