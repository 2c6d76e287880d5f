// The swimming uploads against the stand-in platform, through the sport's
// registration: the demonstration Criterium and Promotionnel championships,
// and a plain swimming championship's competitions one by one, its times
// typed and cleared in the entry window and its results print beside.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aInscriptions.h"
#include "core/aPurgeDatabase.h"
#include "core/uDisplayValueTools.h"
#include "demo/uDemoDatabase.h"
#include "exchange/uExportResultats.h"
#include "exchange/uExportResultatsBase.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/NatationPrintsFixture.h"
#include "sports/swimming/dmPrintNatationResultats.h"
#include "sports/swimming/fNatationResultats.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "sports/swimming/uExportResultatsNatation.h"
#include "sports/swimming/uNatationEnvois.h"
#include "sports/swimming/uSportNatation.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"
#include "ui/cEditors.h"
#include "ui/uEnvoiResultats.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

#include <map>

namespace {

// Returns the first field with that name. An absent field and an empty one both give an empty
// string, so tests that must tell them apart compare the whole field list.
QString field(const TFields &fields, const QString &name)
{
    for (const auto &[k, v] : fields)
        if (k == name)
            return v;
    return {};
}

// For the tests that upload through the dispatch, as the sport's registration wires it. The tests
// at the end of the file use the base fixture and call the client directly with builders of their
// own.
class NatationEnvoi : public UploadTest {
protected:
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        UploadTest::SetUp();
        registerResultatsUploads(dispatch);
        // Registering fills the fixture's dispatch and shell, but also the global hooks; those
        // outlive the test and are emptied in TearDown.
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportNatation(r);
    }
    void TearDown() override
    {
        sportHooks().clear();
        UploadTest::TearDown();
    }
    void demo()
    {
        // the demo is written in a database without an organiser's data
        cleanDataFromDatabase(false);
        rDemoOptions options;
        options.eleves = 40;
        buildDemoDatabase(options);
        gStandIn->useAsWebService(); // the demo writes the program's server settings
        igUtilisateur.loadSportIds();
    }
};

TEST_F(NatationEnvoi, CriteriumSendsEachLevelInOneRequest)
{
    demo();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, demoDatabase().structureNumec));
    ASSERT_TRUE(dispatch.upload(cs_NatationCriterium)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    // The checks on each request sit in a loop, which would pass without checking anything if
    // nothing had been sent.
    ASSERT_FALSE(requests.isEmpty());
    int individuels = 0;
    for (const auto &[service, fields] : requests) {
        EXPECT_EQ(service, QStringLiteral("set_resultats_generique"));
        const QString description = field(fields, QStringLiteral("description"));
        EXPECT_TRUE(QStringList({QStringLiteral("COLLEGE ELITE"), QStringLiteral("COLLEGE PROMOTIONNEL"),
                                 QStringLiteral("LYCEE ELITE"), QStringLiteral("LYCEE PROMOTIONNEL")})
                        .contains(description))
            << description.toStdString();
        individuels += resultatsJsonArray(field(fields, QStringLiteral("resultats_individuel"))).size();
        resultatsJsonArray(field(fields, QStringLiteral("resultats_equipe")));
    }
    // Counted over all levels: one level may have no individual result, but not all of them.
    EXPECT_GT(individuels, 0);
    EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de Natation Criterium envoyés - succès")));
}

// A Critérium team that swam two of its swims is not ranked: the upload sends the two swims as the swimmers'
// own, names the team it left out with what it lacks, and asks for no second send.
TEST_F(NatationEnvoi, CriteriumNamesAnIncompleteTeamItLeavesOut)
{
    championnat(cs_NatationCriterium);
    epreuve(1, QStringLiteral("Collège Elite"), 11, QStringLiteral("25m pap"));
    paire(1, 11, CAT_B, GENRE_F);
    epreuve(1, QStringLiteral("Collège Elite"), 12, QStringLiteral("50m dos"));
    paire(1, 12, CAT_B, GENRE_F);
    // The function returns the team's id, which the entries below need to belong to the team; the
    // test takes a positive value as success.
    const int equipe =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Rennes 1"), S, CHAMPIONNAT, 1, 0);
    ASSERT_GT(equipe, 0);
    // The first element spells out the tuple type and the second is converted to it. A swims the
    // 25m pap in 18"50 and B the 50m dos in 40"00, one swim each, far from a full team.
    for (auto [numec, epreuve, temps] : {std::tuple{"A", 11, 1850}, {"B", 12, 4000}}) {
        eleve(QLatin1String(numec), QStringLiteral("NOM") + QLatin1String(numec), QStringLiteral("Léa"), GENRE_F);
        inscrire(QLatin1String(numec), 1, epreuve, 1, equipe);
        resultat(QLatin1String(numec), 1, epreuve, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
    }
    ASSERT_TRUE(dispatch.upload(cs_NatationCriterium)) << FGlobalErrorText.toStdString();
    QStringList individuels;
    for (const auto &[service, fields] : sent()) {
        // Checked on every request, so the incomplete team cannot slip into another level's text.
        EXPECT_TRUE(resultatsJsonArray(field(fields, QStringLiteral("resultats_equipe"))).isEmpty());
        for (const QJsonValue v : resultatsJsonArray(field(fields, QStringLiteral("resultats_individuel"))))
            individuels << v[QStringLiteral("numec")].toString();
    }
    individuels.sort();
    // A plain list and not a set: a swimmer sent twice would show up as a duplicate.
    EXPECT_EQ(individuels, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // the closing message, told once by the main window, names the team left out
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    // The upload succeeded, so the missing team is told in the closing summary, not as an error.
    // The expected text lists only what is lacking, so the two events that were swum do not appear
    // in it.
    EXPECT_EQ(prendreBilanEnvoi(),
              QString(QStringLiteral(
                  "Les autres résultats ont été envoyés.\r\nCes résultats n'ont pas été envoyés :\r\n- COLLEGE ELITE : "
                  "le classement de l'équipe « Rennes 1 » (ASA), incomplète : il lui manque le 50m brasse, le 50m ou "
                  "le 200m NL, 4 autres nages, le relais 4x25m 4 nages, le relais 4x25m NL (ses nages sont envoyées "
                  "en résultats individuels).")));
}

TEST_F(NatationEnvoi, PromotionnelSendsItsCompetitionsThenItsSubChampionships)
{
    demo();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL,
                                                            demoDatabase().structureNumec));
    ASSERT_TRUE(dispatch.upload(cs_NatationPromotionnel)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_FALSE(requests.isEmpty());
    // Turns true at the first request that carries teams and stays true. From then on any request
    // with individual results fails the test, which is how the order is checked without knowing
    // how many requests there are.
    bool equipes = false;
    int individuels = 0;
    for (const auto &[service, fields] : requests) {
        const QString description = field(fields, QStringLiteral("description"));
        const QJsonArray ind = resultatsJsonArray(field(fields, QStringLiteral("resultats_individuel")));
        const QJsonArray eqp = resultatsJsonArray(field(fields, QStringLiteral("resultats_equipe")));
        // a competition's text, or a sub-championship's teams: never both, and the teams after
        EXPECT_TRUE(ind.isEmpty() || eqp.isEmpty()) << description.toStdString();
        EXPECT_FALSE(equipes && !ind.isEmpty()) << description.toStdString();
        equipes = equipes || !eqp.isEmpty();
        individuels += int(ind.size());
        EXPECT_TRUE(logs().contains(QStringLiteral("Resultats de \"Natation Promotionnel\" pour \"") + description +
                                    QStringLiteral("\" - envoyés avec succès")));
    }
    EXPECT_GT(individuels, 0);
    // the teams the checks refused are named, each with its sub-championship
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    // The results are calculated a second time from the stored entries, to learn which teams the
    // checks refuse. The test thus follows the demo's data instead of assuming that it has refused
    // teams or has none.
    TRgNatationPromotionnelResultats resultats;
    QStringList feedbacks;
    resultats.calculateResultats(*inscriptions, &feedbacks);
    QStringList refusees;
    for (const auto &s : resultats.sous_championnats)
        for (int i = 0; i < s->equipes.incorrectes.count(); ++i)
            refusees << s->nom + QStringLiteral(" : le classement de l'équipe « ") +
                            s->equipes.incorrectes.object(i)->nom + QStringLiteral(" », refusée : ");
    if (refusees.isEmpty()) {
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    } else {
        // All the refused teams are gathered in one message, one line each. The size is asserted
        // first because the next checks index the list.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(
            QStringLiteral("Les autres résultats ont été envoyés.\r\nCes résultats n'ont pas été envoyés :")));
        for (const QString &r : std::as_const(refusees))
            EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("\r\n- ") + r)) << r.toStdString();
    }
}

// Every competition goes, its entries read from the database; relays in the team field.
TEST_F(NatationEnvoi, PlainSwimmingSendsEveryCompetitionOfTheChampionship)
{
    // Competition 1 gets two entries, of which only N1 has a time; competition 2 gets no entry at
    // all. This shows what is sent for a swimmer without a time and for a competition without
    // swimmers.
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("100m NL"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("4x50 NL"), 8, QStringLiteral("4x50m NL"));
    paire(2, 8, CAT_B, GENRE_F);
    eleve(QStringLiteral("N1"), QStringLiteral("NOM"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("N1"), 1, 9);
    eleve(QStringLiteral("N2"), QStringLiteral("NOM"), QStringLiteral("Léa"), GENRE_F);
    inscrire(QStringLiteral("N2"), 1, 9);
    // The time is stored without an event id, and the upload must still find it for the entry in
    // event 9.
    resultat(QStringLiteral("N1"), 1, EMPTY_INT_ID, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3050);
    ASSERT_TRUE(dispatch.upload(cs_Natation)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2);
    const QJsonArray ind = resultatsJsonArray(field(requests[0].second, QStringLiteral("resultats_individuel")));
    ASSERT_EQ(ind.size(), 1) << "N2 has no time";
    EXPECT_EQ(ind[0][QStringLiteral("numec")].toString(), QStringLiteral("N1"));
    // 3050 reads as 30 seconds and 50 hundredths, hence 30"50.
    EXPECT_EQ(ind[0][QStringLiteral("competitions")][0][QStringLiteral("valeur")].toString(), QStringLiteral("30\"50"));
    // Competition 2 has nobody entered, but it is still posted, with an empty list. Comparing the
    // whole field list also proves that no other field went with it.
    EXPECT_EQ(requests[1].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")}}));
}

// A plain swimming competition of two events and another of one, their times typed in the entry window, one
// cleared again: one post per competition, each swimmer with a time once, with the place his time gives among
// his event's; the swimmer without a time is neither sent nor printed, and the print ranks who the upload ranks.
TEST_F(NatationEnvoi, PlainSwimmingSendsEachCompetitionOnceAndNothingForASwimmerWithoutATime)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("Benjamines"), 9, QStringLiteral("50 NL"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(1, QStringLiteral("Benjamines"), 10, QStringLiteral("50 Dos"));
    paire(1, 10, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("Minimes"), 11, QStringLiteral("50 NL"));
    paire(2, 11, CAT_M, GENRE_F);
    // One row for each swimmer: where she is entered, what is typed and the packed time it must
    // become, so "30.50" has to be stored as 3050.
    struct TNageur {
        const char *numec;
        int competition, epreuve;
        const char *frappe; // as typed in the grid
        int temps;          // HHMMSSCC
    };
    // Covers the cases that matter for places: three different times in event 9, a tie between D
    // and F in event 10 of the same competition, and E alone in competition 2. C is the slowest of
    // her event, so clearing her time leaves the places of A and B as they were.
    const TNageur nageurs[] = {{"A", 1, 9, "30.50", 3050},  {"B", 1, 9, "29.90", 2990},  {"C", 1, 9, "31.00", 3100},
                               {"D", 1, 10, "40.00", 4000}, {"F", 1, 10, "40.00", 4000}, {"E", 2, 11, "35.00", 3500}};
    for (const TNageur &n : nageurs) {
        // The category has to be the one opened by the event's pair: CAT_B for competition 1,
        // CAT_M for competition 2.
        eleve(QLatin1String(n.numec), QStringLiteral("NOM") + QLatin1String(n.numec), QStringLiteral("Léa"), GENRE_F,
              {n.competition == 1 ? CAT_B : CAT_M});
        inscrire(QLatin1String(n.numec), n.competition, n.epreuve);
    }

    // the organiser types every time in the heats of each competition, then clears C's
    auto form = TFormBase::createForm<TFormNatationResultats>();
    // Searches the grid afresh at each call, since choose refreshes it. Null means that the
    // swimmer is not among the rows shown.
    const auto node = [&](const char *numec) -> PVirtualNode {
        for (PVirtualNode x = form->vstListe->GetFirst(); x; x = form->vstListe->GetNext(x))
            if (form->row(x)->eleve.numec == QLatin1String(numec))
                return x;
        return nullptr;
    };
    // Types through the cell's own editor: open it, set the text, end the edit to commit. An
    // ASSERT in here leaves only the lambda, which has to return nothing.
    const auto type = [&](const char *numec, const QString &value) {
        PVirtualNode x = node(numec);
        ASSERT_TRUE(x) << numec;
        ASSERT_TRUE(form->vstListe->EditNode(x, nc_Performance));
        auto link = std::dynamic_pointer_cast<TPropertyEditLink>(form->vstListe->EditLink());
        ASSERT_TRUE(link && link->edit());
        link->edit()->setText(value);
        ASSERT_TRUE(form->vstListe->EndEditNode());
    };
    // The heats are chosen with one event per competition, but the loop below also types D and F
    // of event 10 while event 9 is selected. The grid therefore has to show the whole competition;
    // otherwise node would not find them.
    const auto choose = [&](int competition) {
        rNatationSelection &sel = form->selectIdentifiants();
        sel.competition.id = competition;
        sel.competition.nom = competition == 1 ? QStringLiteral("Benjamines") : QStringLiteral("Minimes");
        sel.epreuve.id = competition == 1 ? 9 : 11;
        sel.epreuve.nom = QStringLiteral("50 NL");
        sel.journee.numero = 1;
        sel.journee.date_debut = TDateTime::fromDate(QDate(2025, 5, 14));
        sel.tour.current = NATATION_TOUR_SERIE;
        sel.tour.mode_tour = 0;
        form->refreshData();
    };
    for (int competition : {1, 2}) {
        choose(competition);
        for (const TNageur &n : nageurs)
            if (n.competition == competition)
                type(n.numec, QString::fromLatin1(n.frappe));
    }
    choose(1);
    // An empty text clears the time. Competition 1 has to be chosen again first, because the loop
    // ended on competition 2, where C has no row.
    type("C", QString());
    EXPECT_EQ(form->vstListe->OnGetText(form->vstListe, node("C"), nc_Performance),
              QStringLiteral("Aucune\r\nperformance"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    // The window is destroyed before the upload, so the results sent can only come from what the
    // edits stored.
    form.reset();

    // the places the times give, ties shared, each event apart; C's time is gone
    std::map<QString, std::pair<const TNageur *, int>> attendus;
    for (const TNageur &n : nageurs) {
        if (QLatin1String(n.numec) == QLatin1String("C"))
            continue;
        // One plus the strictly faster swimmers of the same event, leaving C out. A (3050) has
        // only B (2990) ahead and is 2; D and F, both at 4000, do not count each other and are
        // both 1; E is alone and is 1.
        int place = 1;
        for (const TNageur &o : nageurs)
            if (QLatin1String(o.numec) != QLatin1String("C") && o.epreuve == n.epreuve && o.temps < n.temps)
                ++place;
        attendus[QLatin1String(n.numec)] = {&n, place};
    }

    ASSERT_TRUE(dispatch.upload(cs_Natation)) << FGlobalErrorText.toStdString();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2) << "one post per competition";
    QStringList recus;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(requests[i].first, QStringLiteral("set_resultats_natation"));
        for (const QJsonValue v :
             resultatsJsonArray(field(requests[i].second, QStringLiteral("resultats_individuel")))) {
            const QString numec = v[QStringLiteral("numec")].toString();
            recus << numec;
            const auto found = attendus.find(numec);
            // C was left out of the map, so her presence in a post stops the test here, before the
            // iterator is used.
            ASSERT_NE(found, attendus.end()) << numec.toStdString() << " was sent";
            const auto &[n, place] = found->second;
            const QJsonValue c = v[QStringLiteral("competitions")][0];
            EXPECT_EQ(c[QStringLiteral("id")].toString().toInt(), n->competition) << n->numec;
            // The first post must be competition 1 and the second competition 2, so i + 1 also
            // checks that no swimmer travels in the other competition's post.
            EXPECT_EQ(c[QStringLiteral("id")].toString().toInt(), i + 1) << n->numec << " in its competition's post";
            EXPECT_EQ(c[QStringLiteral("rang")].toString(), QString::number(place)) << n->numec;
            EXPECT_EQ(c[QStringLiteral("valeur")].toString(), formatBestPerf(n->temps)) << n->numec;
            EXPECT_EQ(c[QStringLiteral("epreuves")][0][QStringLiteral("id")].toString().toInt(), n->epreuve);
        }
    }
    recus.sort();
    // Duplicates would stay in the sorted list, so this equality checks both that no one is
    // missing and that no one comes twice.
    EXPECT_EQ(recus, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("E"),
                                  QStringLiteral("F")}))
        << "each swimmer with a time once, C not at all";

    // the results print: the same swimmers, with the same places
    installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    // The entries are loaded again from the store, so the print works from the stored times as the
    // upload did.
    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    TdatamodPrintNatationResultats module;
    ASSERT_TRUE(module.prepareResultats(S, CHAMPIONNAT, *inscriptions, -9999, -9999, parametres, false));
    const QString texte = natationPdfTexte(module.report.preparedPages());
    EXPECT_FALSE(texte.contains(QStringLiteral("NOMC"))) << texte.toStdString();
    for (const auto &[numec, attendu] : attendus) {
        const QStringList lignes = texte.split(QLatin1Char('\n')).filter(QStringLiteral("NOM") + numec);
        // Each name is NOM followed by a different letter, so the filter can only match that
        // swimmer's lines; exactly one is expected.
        ASSERT_EQ(lignes.size(), 1) << numec.toStdString() << "\n" << texte.toStdString();
        // The space after the place matters: without it, a line starting with 10 would also pass
        // for place 1.
        EXPECT_TRUE(lignes[0].trimmed().startsWith(QString::number(attendu.second) + QLatin1Char(' ')))
            << lignes[0].toStdString();
        EXPECT_TRUE(lignes[0].contains(performancesBddToDisplay(attendu.first->temps))) << lignes[0].toStdString();
    }
}

// The plain swimming shape with texts of the test's own, sent as they are.
const QString kNatationTexteTel = QStringLiteral(R"([{   "numec": "T1","eleve" : {   "nom"           : "O\"Neil"}}])");

// Tests the routing alone, with a builder that returns fixed texts. It puts its text in the same
// slot for both competitions; the sender has to move it to the team field when the competition is
// a relay.
TEST_F(UploadTest, PlainSwimmingRelayGoesInTheTeamField)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("4x50 NL"), 8, QStringLiteral("Relais"), QStringLiteral("Relais"));
    paire(2, 8, CAT_B, GENRE_F);
    exportResultatsBuilders().set(
        cs_Natation,
        [](const recEnvoiDemande &d) {
            // The text contains odd spacing and an escaped quote, so the comparison below shows
            // whether it is passed on character for character or rewritten.
            return QVector<recEnvoiResultats>{{QString(),
                                               d.competition->data.is_relais ? kNatationTexteTel : QStringLiteral("[]"),
                                               QString(), QString(), QString()}};
        },
        envoiResultatsNatation());
    EXPECT_TRUE(client->envoyerResultats(cs_Natation));
    const auto s = sent();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].first, QStringLiteral("set_resultats_natation"));
    // An empty list is still posted here because the other competition has something to send; the
    // last test shows the case where none has.
    EXPECT_EQ(s[0].second, (TFields{{QStringLiteral("resultats_individuel"), QStringLiteral("[]")}}));
    EXPECT_EQ(s[1].second, (TFields{{QStringLiteral("resultats_equipe"), kNatationTexteTel}}));
    EXPECT_TRUE(
        logs().contains(QStringLiteral("Resultats NATATION envoyés pour la compétition : \"4x50 NL\" - succès")));

    // a request failing mid-upload: the others are still sent, the upload fails
    gStandIn->reset();
    gStandIn->answers(QStringLiteral("set_resultats_natation"), {echec(QStringLiteral("Refusé"))});
    dialogs.messages.clear();
    // One refused post is enough to make the whole upload report a failure, even though the loop
    // went on to the end.
    EXPECT_FALSE(client->envoyerResultats(cs_Natation));
    EXPECT_EQ(sent().size(), 2);
    EXPECT_TRUE(logged(QStringLiteral("Resultats NATATION envoyés pour la compétition : \"100 NL\" - erreur : ")));
}

// Competitions that all have nothing to send: no "[]" request, and the user told.
TEST_F(UploadTest, PlainSwimmingWithoutAnyResultSendsNothing)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("100 NL"), 9, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(1, 9, CAT_B, GENRE_F);
    epreuve(2, QStringLiteral("50 NL"), 8, QStringLiteral("Nage"), QStringLiteral("Nage libre"));
    paire(2, 8, CAT_B, GENRE_F);
    // The registered builder holds a reference to this counter, so it may only be called while the
    // test body is running.
    int built = 0;
    exportResultatsBuilders().set(
        cs_Natation,
        [&built](const recEnvoiDemande &) {
            ++built;
            return QVector<recEnvoiResultats>{{QString(), QStringLiteral("[]"), QString(), QString(), QString()}};
        },
        envoiResultatsNatation());
    // Nothing to send counts as a failed upload for the caller, although no request was refused.
    EXPECT_FALSE(client->envoyerResultats(cs_Natation));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.")});
    // Both competitions were built before the decision: the sender has to look at all the texts to
    // know that none has a result, and only then gives up without posting.
    EXPECT_EQ(built, 2);
}

} // namespace
