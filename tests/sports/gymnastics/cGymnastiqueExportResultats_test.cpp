// Gymnastics upload texts: golden texts of a gymnast and a team, the lists
// of a category, escaped values read back by a JSON parser, and one upload
// of each programme's championship, from its stored results to the stand-in.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitions.h"
#include "core/aGenreCategories.h"
#include "core/uSession.h"
#include "sports/gymnastics/cGymnastiqueExportResultats.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A syntax error is recorded as a non-fatal failure that prints the text, and the function still
// returns. Text that is not a JSON array gives an empty array, so callers assert the size before
// they index into the result.
QJsonArray parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text.toStdString();
    return doc.array();
}

// Works on result objects built in memory: a test fills a gymnast and calls the text builders
// directly, with nothing read back from stored results and nothing sent.
class GymnastiqueExport : public UploadTest {
protected:
    // A gymnast in memory with her all-around result.
    static std::unique_ptr<TRgGymnastiqueResultatParticipant> gymnaste(const QString &numec, int place, int total)
    {
        auto p = std::make_unique<TRgGymnastiqueResultatParticipant>(grpm_EliteFemme);
        p->participant.numec = numec;
        p->participant.tessor_eleve_numec = u"T"_s + numec;
        p->participant.nom = u"NOM"_s + numec;
        p->participant.prenom = u"P"_s + numec;
        p->participant.etablissement.numec2 = u"ET1"_s;
        p->calculated_data.concour_general.place = place;
        p->calculated_data.concour_general.total = total;
        return p;
    }
    // Returns a reference into the gymnast, so the caller sets serie or finale on it directly and
    // must keep the gymnast alive meanwhile. The competition is fixed at id 1, day 1, which is the
    // pair expected in kConcours.
    static TRgGymnastiqueEliteFemmeResultatParticipantAgres &agre(TRgGymnastiqueResultatParticipant &p,
                                                                  enumGymnastiqueAgres a, int epreuve)
    {
        auto &r = p.agre(a);
        r.competition.id = 1;
        r.competition.journee_numero = 1;
        r.competition.epreuve.id = epreuve;
        return r;
    }
    void SetUp() override
    {
        UploadTest::SetUp();
        // Of the events used by this fixture's tests, 11 is the one set up here and paired with a
        // category. The expected texts match that: event 11 carries "P12" while events 12 to 14
        // have an empty "cat".
        championnat(cs_GymnastiqueElite);
        epreuve(1, u"Saut BF"_s, 11, u"SAUT"_s);
        paire(1, 11, CAT_B, GENRE_F);
    }
};

// Compared character for character, so the runs of spaces are part of the expected text. The
// opening bracket is closed by the test that appends the rest.
const QString kEntete =
    uR"(   "numec_structure": "S1",   "numec_etab"     : "ET1",   "numec_coord"    : "U1",   "competitions"   : [)"_s;
const QString kConcours =
    uR"({"id":"1","journee":"1","rang":"2","tot_pts":"49.00","type_resultat":"R","valeur":"0","debug":"rang : concours général + tot_pts : concours général",)"_s;

TEST_F(GymnastiqueExport, TheTextOfAGymnastReportsTheRoundOfEachApparatus)
{
    // Each case fills a single apparatus. The four values of a round start with the score in
    // hundredths, the rank and a state: {1450, 3, 0, 0} gives "14.50", rank "3" and "OK", while
    // state 1 reads "Abandon" and state 2 "Disqualifié".
    const struct {
        const char *cas;
        std::function<void(TRgGymnastiqueResultatParticipant &)> fill;
        QString epreuve; // the object of the one apparatus
    } cases[] = {
        {"vault qualification",
         [](auto &p) {
             agre(p, ga_Saut, 11).serie = {1450, 3, 0, 0};
         },
         uR"({"id":"11","rang":"3","type_resultat":"R","pts":"14.50","cat":"P12","debug":"SAUT - rang + pts (qualif) - OK","indiv":"1","equip":"0"})"_s},
        {"beam final",
         [](auto &p) {
             // Both rounds are filled and the final must win: 13.80 with rank 1 is reported, not
             // the 13.00 with rank 5 of the qualification.
             auto &a = agre(p, ga_Poutre, 12);
             a.serie = {1300, 5, 0, 1};
             a.finale = {1380, 1, 0, 0};
         },
         uR"({"id":"12","rang":"1","type_resultat":"R","pts":"13.80","cat":"","debug":"POUTRE - rang + pts (finale) - OK","indiv":"1","equip":"0"})"_s},
        {"final state without score",
         [](auto &p) {
             auto &a = agre(p, ga_BarresFixes, 13);
             a.serie = {1300, 5, 0, 1};
             // A state alone is enough to select the final. It has no score or rank, yet the text
             // must not fall back to the 13.00 of the qualification: rank is empty and points are
             // "0".
             a.finale = {0, 0, 2, 0};
         },
         uR"({"id":"13","rang":"","type_resultat":"R","pts":"0","cat":"","debug":"BARRE FIXE - rang + pts (finale) - Disqualifié","indiv":"1","equip":"0"})"_s},
        {"qualification state",
         [](auto &p) {
             // A non-zero state hides the score but keeps the rank: 1300 with state 1 gives points
             // "0" and rank "4".
             agre(p, ga_MinTrampoline, 14).serie = {1300, 4, 1, 0};
         },
         uR"({"id":"14","rang":"4","type_resultat":"R","pts":"0","cat":"","debug":"MINI-TRAMPO - rang + pts (qualif) - Abandon","indiv":"1","equip":"0"})"_s},
    };
    for (const auto &c : cases) {
        // A new gymnast for each case, since an apparatus left from the previous one would add a
        // second entry to the text.
        auto p = gymnaste(u"1"_s, 2, 4900);
        p->participant.inscription.tessor_identifiant = 555;
        c.fill(*p);
        // The generated text has no outer braces; it is a run of members that the caller wraps to
        // make an object. The final "]}]" closes the events, the competition and the competitions
        // list.
        EXPECT_EQ(generateResultatParticipant(*p, true, false),
                  uR"(   "inscription_id": "555",   "numec": "T1",)"_s + kEntete + kConcours +
                      uR"("indiv":"1","equip":"0","epreuves":[)"_s + c.epreuve + u"]}]"_s)
            << c.cas;
    }
    // no apparatus: no text; no all-around place: an empty rank
    auto p = gymnaste(u"2"_s, 0, 0);
    EXPECT_EQ(generateResultatParticipant(*p, true, false), QString());
    agre(*p, ga_Sol, 11).serie = {1000, 1, 0, 0};
    // One apparatus is enough to produce a text. A place of 0 becomes an empty rank, and a total
    // of 0 is written "0", not "0.00".
    EXPECT_TRUE(generateResultatParticipant(*p, true, false)
                    .contains(uR"({"id":"1","journee":"1","rang":"","tot_pts":"0",)"_s));
}

TEST_F(GymnastiqueExport, CategoryTextsKeepTeamMembersOutOfTheIndividualsAndNameTheirTeam)
{
    auto cadet = gymnaste(u"C1"_s, 1, 1500);
    auto junior = gymnaste(u"J1"_s, 1, 1400);
    auto membre = gymnaste(u"C2"_s, 2, 1200);
    for (auto *p : {cadet.get(), junior.get(), membre.get()})
        agre(*p, ga_Saut, 11).serie = {p->calculated_data.concour_general.total, 1, 0, 0};
    // This mark is what keeps the gymnast out of the individual list, although she is passed in
    // the same participant list as the other two.
    membre->type_resultat = etr_Equipe;
    // a name the platform must read back whole
    membre->participant.nom = u"O\"Neil \\ la\nSuite"_s;
    TRgGymnastiqueEliteFemmeResultatEquipe sans, avec;
    sans.equipe.nom = u"ASA_A1"_s;
    sans.place = 1;
    sans.total = 3000;
    sans.membres = {membre.get()};
    // Copied before the name, place and identifier change, so both teams share the total of 3000
    // and the same member. The teams hold a plain pointer to her, and the unique_ptr above must
    // outlive them.
    avec = sans;
    avec.equipe.nom = u"Les \"As\""_s;
    avec.equipe.tessor_identifiant = 808;
    avec.place = 2;
    QString individuel, equipe;
    const TRgGymnastiqueParticipants liste{cadet.get(), junior.get(), membre.get()};
    prepareResultatsGymnastiqueCategorie(&liste, {&sans, &avec}, individuel, equipe);

    // The last argument is true for a team member, which turns "equip" to "1" in her apparatus.
    // Building the expected text with the same generator means this comparison checks where it is
    // placed, not its content.
    const QString membreTexte = u"{"_s + generateResultatParticipant(*membre, true, true) + u"}"_s;
    const QString equipeSans =
        uR"({ "ind": [ )"_s + membreTexte +
        uR"(],"equ": {   "numec_structure": "S1",   "numec_etab"     : "ET1",   "numec_coord"    : "U1",   "championnat"    : "10",   "competitions"   : [{"id":"","journee":"1","type_resultat":"R","rang":"1","tot_pts":"30.00","type_equipe":"Ch","equipe": {"nom":"ASA_A1"}}]}})"_s;
    // The trailing comma is part of the check: it shows that the second team follows in the same
    // array. A team without a platform identifier has no "id" beside its name.
    ASSERT_TRUE(equipe.startsWith(u"["_s + equipeSans + u","_s)) << equipe.toStdString();
    EXPECT_TRUE(equipe.endsWith(uR"("equipe": {"nom":"Les \"As\"","id":"808"}}]}}])"_s)) << equipe.toStdString();

    const QJsonArray ind = parse(individuel);
    ASSERT_EQ(ind.size(), 2);
    EXPECT_EQ(ind[0][u"numec"_s].toString(), u"TC1"_s);
    EXPECT_EQ(ind[1][u"numec"_s].toString(), u"TJ1"_s);
    const QJsonArray eq = parse(equipe);
    ASSERT_EQ(eq.size(), 2);
    EXPECT_EQ(eq[1][u"equ"_s][u"competitions"_s][0][u"equipe"_s][u"nom"_s].toString(), u"Les \"As\""_s);
    // Reading a missing key yields an undefined value whose string is empty, so this holds because
    // the flag is absent at that level.
    EXPECT_EQ(eq[0][u"ind"_s][0][u"equip"_s].toString(), QString()); // the flags are inside each apparatus
    EXPECT_EQ(eq[0][u"ind"_s][0][u"competitions"_s][0][u"equip"_s].toString(), u"1"_s);

    // no participant list
    prepareResultatsGymnastiqueCategorie(nullptr, {}, individuel, equipe);
    // With nothing to report both outputs are still valid JSON, and the texts from the previous
    // call are overwritten.
    EXPECT_EQ(individuel, u"[]"_s);
    EXPECT_EQ(equipe, u"[]"_s);
}

// One championship of each programme with its stored results, sent whole.
class GymnastiqueEnvoi : public UploadTest {
protected:
    // Incremented before use, so the first row gets 501. After a call to competition() it still
    // holds that row's id, which lets a test attach another event to the same category.
    int genreCategorie = 500;

    // A failed ASSERT here leaves this helper only; the calling test carries on.
    void competition(int id, const QString &categorie, int epreuveId, const QString &agre, int genre, int cat)
    {
        epreuve(id, u"Compétition "_s + categorie, epreuveId, agre);
        ++genreCategorie;
        ASSERT_TRUE(insertOrUpdateGenreCategorie(genreCategorie, categorie, genre, cat));
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(id, epreuveId, genreCategorie));
    }
    // Enrols the gymnast, then stores the mark and the rank as two separate qualification results.
    // The mark is in hundredths: 1450 comes out as "14.50".
    void score(const QString &numec, int competition, int epreuve, int note, int place)
    {
        inscrire(numec, competition, epreuve);
        resultat(numec, competition, epreuve, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, note);
        resultat(numec, competition, epreuve, TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE, place);
    }
};

TEST_F(GymnastiqueEnvoi, EachProgrammeSendsItsTextsToThePlatform)
{
    const struct {
        eChampionnatSports kind;
        int genre;
        const char *categorie;
        const char *sent; // the category of the first request
    } cases[] = {
        {cs_GymnastiqueElite, GENRE_F, "BF", "BENJAMINES"},
        {cs_GymnastiqueEliteHomme, GENRE_G, "MG", "MINIMES_GARCONS"},
        {cs_GymnastiquePromotionelFemme, GENRE_F, "CF", "CADETTES_JUNIORS"},
        {cs_GymnastiquePromotionelMixte, GENRE_F, "BF", "EQUIPES_MIXTES"},
    };
    int championnatId = 20;
    for (const auto &c : cases) {
        // Each programme gets its own ids: the first championship is 21, with competition 210 and
        // events 211 and 212, so rows from one pass do not collide with the next.
        ++championnatId;
        championnat(c.kind, championnatId);
        setChampionnatParametre(S, championnatId, CHP_PARAM_RESULTATS_EQUIPE, u"AUTO"_s);
        // Emptied before registering, so each pass starts from the gymnastics builders alone.
        exportResultatsBuilders().clear();
        registerGymnastiqueExportResultats(exportResultatsBuilders());
        const int comp = championnatId * 10;
        competition(comp, QLatin1String(c.categorie), comp + 1, u"SAUT"_s, c.genre, CAT_B);
        epreuve(comp, u"Compétition"_s, comp + 2, u"SOL"_s, QString(), 1, QDate(2025, 5, 14), championnatId);
        // Ties the second event to the category row that competition() has just created.
        ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(comp, comp + 2, genreCategorie));
        // a girl and a boy: the mixed programme makes its team of them
        const QString f = u"F%1"_s.arg(championnatId), g = u"G%1"_s.arg(championnatId);
        eleve(f, u"Durand"_s, u"Léa"_s, c.genre);
        eleve(g, u"Martin"_s, u"Léo"_s, c.kind == cs_GymnastiquePromotionelMixte ? GENRE_G : c.genre);
        score(f, comp, comp + 1, 1450, 1);
        score(f, comp, comp + 2, 1300, 1);
        // The second gymnast has a vault score but no floor score, so the two entries checked
        // below belong to the first gymnast.
        score(g, comp, comp + 1, 1400, 2);
        // Forgets the requests of the previous programme; the count of one below is per pass.
        gStandIn->reset();
        ASSERT_TRUE(client->envoyerResultats(c.kind)) << c.kind << FGlobalErrorText.toStdString();
        const auto s = sent();
        ASSERT_EQ(s.size(), 1) << c.kind;
        EXPECT_EQ(s[0].first, u"set_resultats_gymnastique_elite_femme"_s);
        EXPECT_TRUE(logged(u"Resultats de Gymnastique envoyés pour la catégorie \""_s + QLatin1String(c.sent)))
            << c.kind;
        // value() returns an empty pair when a field is absent, so a short request fails in
        // parse() instead of reading out of range.
        const QJsonArray ind = parse(s[0].second.value(0).second);
        const QJsonArray eq = parse(s[0].second.value(1).second);
        // In the mixed programme both gymnasts move into one team and the individual list is
        // empty. Elsewhere they stay individuals, with one competitions entry per event even
        // though both events share a competition.
        if (c.kind == cs_GymnastiquePromotionelMixte) {
            EXPECT_TRUE(ind.isEmpty());
            ASSERT_EQ(eq.size(), 1);
            EXPECT_EQ(eq[0][u"ind"_s].toArray().size(), 2);
        } else {
            ASSERT_EQ(ind.size(), 2) << c.kind;
            const QJsonArray agres = ind[0][u"competitions"_s].toArray();
            ASSERT_EQ(agres.size(), 2);
            EXPECT_EQ(agres[0][u"epreuves"_s][0][u"pts"_s].toString(), u"14.50"_s);
            // The apparatus carries the stored category label, such as "BF", whereas the log names
            // the wider category, such as "BENJAMINES".
            EXPECT_EQ(agres[0][u"epreuves"_s][0][u"cat"_s].toString(), QLatin1String(c.categorie));
        }
    }
}

TEST_F(GymnastiqueEnvoi, AnUnknownApparatusIsShownAndNothingIsSent)
{
    championnat(cs_GymnastiqueElite);
    registerGymnastiqueExportResultats(exportResultatsBuilders());
    competition(1, u"BF"_s, 11, u"Anneaux"_s, GENRE_F, CAT_B);
    eleve(u"F1"_s, u"Durand"_s, u"Léa"_s, GENRE_F);
    // Gives the category a result to send, so the refusal comes from the apparatus name. The
    // message shows that name in capitals.
    score(u"F1"_s, 1, 11, 1450, 1);
    EXPECT_FALSE(client->envoyerResultats(cs_GymnastiqueElite));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(dialogs.messages.join(u'\n').contains(u"épreuve inconnue \"ANNEAUX\""_s))
        << dialogs.messages.join(u'\n').toStdString();
}

// The gymnastics shape with texts of the test's own: a category with nothing to send counts
// neither way, and each category's request names it.
const QString kGymnastiqueTexteTel =
    QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

TEST_F(GymnastiqueEnvoi, OnlyTheCategoriesWithSomethingToSendGo)
{
    championnat(cs_GymnastiqueElite);
    registerGymnastiqueExportResultats(exportResultatsBuilders());
    // Copied before set() replaces the entry for the same sport, so the test's builder keeps the
    // registered request shape and changes only the texts.
    const TEnvoiForme gymnastique = *exportResultatsBuilders().forme(cs_GymnastiqueElite);
    exportResultatsBuilders().set(
        cs_GymnastiqueElite,
        [](const recEnvoiDemande &) {
            // The second text is the individuals, the third the teams and the last the category
            // name. "MINIMES" has an empty array and an empty string, which both count as nothing
            // to send, so three categories make two requests.
            return QVector<recEnvoiResultats>{
                {QString(), kGymnastiqueTexteTel, QStringLiteral("[]"), QString(), QStringLiteral("BENJAMINES")},
                {QString(), QStringLiteral("[]"), QString(), QString(), QStringLiteral("MINIMES")},
                {QString(), QString(), kGymnastiqueTexteTel, QString(), QStringLiteral("CADETTES ET MINIMES")}};
        },
        gymnastique);
    EXPECT_TRUE(client->envoyerResultats(cs_GymnastiqueElite));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_gymnastique_elite_femme"));
    // The empty individual text of the last category is sent as "[]", and the team text arrives
    // with its escaped quote unchanged.
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")},
                                    {QStringLiteral("resultats_equipe"), kGymnastiqueTexteTel}}));
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de Gymnastique Elite Femme envoyés - succès")));
    EXPECT_TRUE(
        logs().contains(QStringLiteral("Resultats de Gymnastique envoyés pour la catégorie \"BENJAMINES\" - succès")));
    EXPECT_EQ(box.nShowCount, 0);
}

} // namespace
