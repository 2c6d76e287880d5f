// The outdoor rankings of every competition, event and round: which round's
// values rank an entry, the keys and places, relays, and the entries that
// rank nowhere, on a CJ and a BM fixture.

#include "core/aCompetitionsParametres.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

struct TEvent {
    QString competition, epreuve, groupe;
};

class AthlePleinAirResultatsTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    QHash<int, TEvent> events; // by event id, one competition each

    // An event with its rounds mode and qualifier numbers.
    void event(int id, const char *competition, const char *epreuveLib, const char *groupe, int mode, int demi = 8,
               int finale = 8)
    {
        const TEvent e{QString::fromUtf8(competition), QString::fromUtf8(epreuveLib), QString::fromUtf8(groupe)};
        epreuve(id, e.competition, id, e.epreuve, e.groupe);
        events.insert(id, e);
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_DEMI"), QString::number(demi));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
    }
    // An active entry of event (and competition) id, identifier its rank in the list from 1.
    rInscription &entry(int id, int performance, int etat = 0, int heat = 1)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant, 3, 10, QLatin1Char('0'));
        const TEvent e = events.value(id);
        r.competition.id = r.epreuve.id = id;
        r.competition.libelle = e.competition;
        r.competition.is_relais = e.groupe == QLatin1String("RELAIS");
        r.epreuve.libelle = e.epreuve;
        r.groupes = e.groupe;
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        r.tours.serie.performance = performance;
        r.tours.serie.etat = etat;
        r.tours.serie.serie = heat;
        r.tours.serie.tour = COMMON_TOUR_SERIE;
        return l->list.add(std::move(i))->data;
    }
    TRgAthlePleinAirResultatsFeedback feedback;
    std::unique_ptr<TRgAthlePleinAirResultats> calculate()
    {
        auto r = std::make_unique<TRgAthlePleinAirResultats>();
        r->calculateResultatsForAssociation(*l, QString(), &feedback, false);
        return r;
    }
    // The participants of a ranking in key order: numec, place.
    static QStringList places(const TRgAthlePleinAirResultatIndividuelCompetition *c)
    {
        QStringList out;
        if (!c)
            return {QStringLiteral("aucun classement")};
        for (int i = 0; i < c->participants.count(); ++i)
            out << c->participants.object(i)->eleve.numec + QLatin1Char('=') +
                       QString::number(c->participants.object(i)->place);
        return out;
    }
};

TEST_F(AthlePleinAirResultatsTest, RoundsKeysAndPlacesCJ)
{
    championnat(cs_AthlePleinAir_CJ);
    event(1, "CJG", "110M Haies", "HAIES", 2, 4, 3);
    event(2, "CJG", "Longueur", "SAUTS", 1);
    event(3, "CJG", "100M", "VITESSE", 0);
    event(4, "CJG", "Poids", "LANCERS", 1);
    event(5, "CJG", "200M", "VITESSE", 0);

    // hurdles: 1 to 4 go to the semi-final; 2, 3 and 1 to the final, where only 2 has run yet
    for (int perf : {1500, 1510, 1520, 1530, 1540, 1550})
        entry(1, perf);
    const struct {
        int index, perf, heat;
    } demi[] = {{0, 1490, 1}, {1, 1480, 1}, {2, 1550, 2}, {3, 1560, 2}};
    for (const auto &d : demi) {
        l->item(d.index)->data.tours.demi.performance = d.perf;
        l->item(d.index)->data.tours.demi.serie = d.heat;
    }
    l->item(1)->data.tours.finale.performance = 1470;

    // long jump: a better final ranks once, in round 1; a worse one does not count
    entry(2, 600).tours.finale.performance = 620; // N007
    entry(2, 650).tours.finale.performance = 640; // N008
    // 100 m: equal times share a place; a state alone ranks after every time; "Absent" nowhere
    entry(3, 1200);                        // N009
    entry(3, 1250);                        // N010
    entry(3, 1200);                        // N011
    entry(3, 0, PARTICIPANT_ETAT_ABANDON); // N012
    entry(3, 0, PARTICIPANT_ETAT_ABSENT);  // N013
    entry(4, 0);                           // a throw without performance yet
    entry(5, 0);                           // a run without performance yet
    auto r = calculate();
    const TRgAthlePleinAirResultatIndividuel &ind = r->individuels;

    EXPECT_EQ(places(ind.getCompetitionEx(1, 1, COMMON_TOUR_SERIE)).size(), 6);
    EXPECT_EQ(places(ind.getCompetitionEx(1, 1, COMMON_TOUR_DEMI)),
              QStringList({"N002=1", "N001=2", "N003=3", "N004=4"}));
    const auto *finale = ind.getCompetitionEx(1, 1, COMMON_TOUR_FINALE);
    ASSERT_EQ(places(finale), QStringList({"N002=1"})); // N001 qualified, without a final time yet
    const QString cle = finale->participants.at(0);
    EXPECT_TRUE(cle.startsWith("000")) << cle.toStdString(); // the final first, then no state
    EXPECT_EQ(cle.at(12), '3');                              // a run, in CJ

    const auto *longueur = ind.getCompetitionEx(2, 2, COMMON_TOUR_SERIE);
    EXPECT_EQ(places(longueur), QStringList({"N007=2", "N008=1"}));
    EXPECT_TRUE(longueur->participants.object(0)->performance.finale);
    EXPECT_EQ(longueur->participants.object(0)->performance.value, 620);
    EXPECT_FALSE(longueur->participants.object(1)->performance.finale);
    EXPECT_EQ(longueur->participants.object(1)->performance.value, 650);
    EXPECT_EQ(ind.getCompetitionEx(2, 2, COMMON_TOUR_FINALE), nullptr);

    EXPECT_EQ(places(ind.getCompetitionEx(3, 3, COMMON_TOUR_SERIE)),
              QStringList({"N009=1", "N011=1", "N010=3", "N012=0"})); // an abandon has no rank
    // field events rank from the first entry; runs from the first value
    EXPECT_TRUE(ind.getCompetitionEx(4, 4, COMMON_TOUR_SERIE)->participants.isEmpty());
    EXPECT_EQ(ind.getCompetitionEx(5, 5, COMMON_TOUR_SERIE), nullptr);
    EXPECT_TRUE(feedback.slError.isEmpty()) << feedback.slError.join('\n').toStdString();
}

// A round the event does not run ranks nothing, whatever it holds: a better final of a long jump run in
// groups only, the semi-final of a race run in heats and a final.
TEST_F(AthlePleinAirResultatsTest, RoundsTheEventDoesNotRunRankNothing)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "Longueur", "SAUTS", 0);
    event(2, "BF", "50M", "VITESSE", 1, 8, 2);
    entry(1, 429).tours.finale.performance = 439; // N001
    entry(1, 437);                                // N002
    rInscription &a = entry(2, 780);              // N003: in the final
    a.tours.demi.performance = 770;
    a.tours.finale.performance = 760;
    entry(2, 790).tours.demi.performance = 775; // N004: in the final, no final time yet
    auto r = calculate();
    const TRgAthlePleinAirResultatIndividuel &ind = r->individuels;
    const auto *longueur = ind.getCompetitionEx(1, 1, COMMON_TOUR_SERIE);
    EXPECT_EQ(places(longueur), QStringList({"N002=1", "N001=2"}));
    for (int i = 0; i < longueur->participants.count(); ++i)
        EXPECT_FALSE(longueur->participants.object(i)->performance.finale);
    EXPECT_EQ(longueur->participants.object(1)->performance.value, 429);
    EXPECT_EQ(ind.getCompetitionEx(2, 2, COMMON_TOUR_DEMI), nullptr);
    EXPECT_EQ(places(ind.getCompetitionEx(2, 2, COMMON_TOUR_FINALE)), QStringList({"N003=1"}));
}

TEST_F(AthlePleinAirResultatsTest, RelaysExportsAndLabelsBM)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "50M", "VITESSE", 0);
    event(2, "BF", "4X60M", "RELAIS", 1);
    event(3, "BF", "50M", "NATATION", 0);
    event(4, "BF", "4X60M", "RELAIS", 0);
    event(5, "BF", "50M Haies", "HAIES", 3); // a rounds mode outside 0 to 2: the series only
    entry(1, 800);
    entry(5, 900).tours.finale.performance = 850;
    // a relay found incorrect: its members at 0 and 1 point, "N.C"
    for (int k = 0; k < 4; ++k) {
        rInscription &m = entry(2, 3500);
        m.equipe.id = 7;
        m.relais.id = 3;
        m.relais.is_correct_relais = RELAIS_INCORRECT;
        m.tours.serie.points = 30;
        m.tours.serie.performance_2 = 3400;
        m.tours.serie.points_2 = 35;
        // a final that counts, worth less than the second attempt
        m.tours.finale.performance = 3300;
        m.tours.finale.points = 20;
    }
    entry(3, 700); // a group that does not classify
    // a relay never checked is checked now, not refused
    rInscription &seul = entry(4, 3600);
    seul.equipe.id = 8;
    seul.relais.id = 4;
    auto r = calculate();
    const TRgAthlePleinAirResultatIndividuel &ind = r->individuels;

    const auto *c50 = ind.getCompetitionEx(1, 1, COMMON_TOUR_SERIE);
    ASSERT_EQ(c50->participants.count(), 1);
    EXPECT_EQ(c50->participants.at(0).at(12), '1'); // a run, in BM

    const auto *relais = ind.getCompetitionEx(2, 2, COMMON_TOUR_SERIE);
    ASSERT_EQ(relais->relais.count(), 1);
    const auto &relai = *relais->relais.object(0);
    EXPECT_EQ(relai.place, 1);
    EXPECT_FALSE(relai.is_correct);
    ASSERT_EQ(relai.membres.size(), 4u);
    const auto &membre = *relai.membres.front().second;
    EXPECT_EQ(membre.performance.value, 0);
    EXPECT_EQ(membre.performance.points, 1);
    EXPECT_EQ(membre.performance.tentative, "N.C");
    EXPECT_EQ(membre.export_tessor.points, 35);
    EXPECT_TRUE(membre.export_tessor.niveau.contains(", PTS : SERIE E2, RANG : FINALE"))
        << membre.export_tessor.niveau.toStdString();
    EXPECT_EQ(ind.getCompetitionEx(4, 4, COMMON_TOUR_SERIE)->relais.count(), 1);

    EXPECT_EQ(ind.getCompetitionEx(5, 5, COMMON_TOUR_SERIE)->participants.count(), 1);
    EXPECT_EQ(ind.getCompetitionEx(5, 5, COMMON_TOUR_FINALE), nullptr);
    EXPECT_EQ(ind.getCompetitionEx(3, 3, COMMON_TOUR_SERIE), nullptr);
    ASSERT_EQ(feedback.slError.size(), 1);
    EXPECT_TRUE(feedback.slError[0].startsWith("Le groupe d'épreuves « NATATION » n'est pas un groupe"));
}

TEST_F(AthlePleinAirResultatsTest, WhatIsSentOfAnEntry)
{
    championnat(cs_AthlePleinAir_BM);
    event(1, "BF", "50M", "VITESSE", 1);
    const struct {
        const char *name;
        int etat, perf, finalePerf, finaleEtat;
        bool correct;
        int performance;
        const char *niveau;
    } cases[] = {
        {"absent", PARTICIPANT_ETAT_ABSENT, 0, 0, 0, false, 0, "AUCUNE SERIE CORRECTE"},
        {"non partant", PARTICIPANT_ETAT_NON_PARTANT, 0, 0, 0, true, 0,
         "PERF : QUALIF, PTS : SERIE, RANG : QUALIF - ETAT(QUALIF) : NP"},
        {"finale", 0, 900, 850, 0, true, 850, "PERF : FINALE, PTS : SERIE, RANG : FINALE"},
        {"finale abandonnée", 0, 900, 0, PARTICIPANT_ETAT_ABANDON, true, 900,
         "PERF : QUALIF, PTS : SERIE, RANG : FINALE - ETAT(FINALE) : ABD"},
    };
    for (const auto &c : cases) {
        rInscription &e = entry(1, c.perf, c.etat);
        e.tours.serie.niveau = QStringLiteral("QUALIF");
        e.tours.finale.niveau = QStringLiteral("FINALE");
        e.tours.finale.performance = c.finalePerf;
        e.tours.finale.etat = c.finaleEtat;
        bool correct = true;
        recExportTessor x;
        TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais::getExportTessorWithInscription(
            *l->item(l->count() - 1), correct, x, nullptr, 1);
        EXPECT_EQ(correct, c.correct) << c.name;
        EXPECT_EQ(x.performance, c.performance) << c.name;
        EXPECT_EQ(x.niveau, QString::fromUtf8(c.niveau)) << c.name;
    }
    // the absent one ranks nowhere; the others do
    auto r = calculate();
    EXPECT_EQ(r->individuels.getCompetitionEx(1, 1, COMMON_TOUR_SERIE)->participants.count(), 3);
}

TEST_F(AthlePleinAirResultatsTest, PressRows)
{
    championnat(cs_AthlePleinAir_CJ);
    event(1, "CJG", "100M", "VITESSE", 1);
    event(2, "CJG", "Longueur", "SAUTS", 0);
    event(3, "CJG", "4X100M", "RELAIS", 0);
    // 100 m with a final: only the final's ranking gives rows (the places are the stored ones)
    for (int perf : {1200, 1210, 1220})
        entry(1, perf).tours.serie.place = l->count();
    for (auto [i, place, perf] : {std::tuple{0, 2, 1190}, {1, 1, 1180}}) {
        l->item(i)->data.tours.finale.place = place;
        l->item(i)->data.tours.finale.performance = perf;
    }
    // seven long jumpers: export places 6 and 7 give no row
    for (int perf : {600, 590, 580, 570, 560, 550, 540})
        entry(2, perf).tours.serie.place = l->count() - 3;
    // two relays, the second abandoned: without a rank, no press row
    for (int k = 0; k < 8; ++k) {
        rInscription &m = entry(3, k < 4 ? 4800 : 0, k < 4 ? 0 : PARTICIPANT_ETAT_ABANDON);
        m.equipe.id = 1;
        m.relais.id = 1 + k / 4;
        m.relais.nom = QStringLiteral("Relais %1").arg(1 + k / 4);
        m.relais.is_correct_relais = RELAIS_CORRECT;
        m.eleve.nom = QStringLiteral("NOM%1").arg(k);
        m.eleve.prenom = QStringLiteral("P");
    }
    auto r = calculate();
    // hand-made run challenges: two share place 2; one without points
    const auto challenge = [&](const char *sigle, int place, int points) {
        auto c = std::make_unique<TRgAthlePleinAirChallenge>();
        c->data.association.sigle = QString::fromUtf8(sigle);
        c->place = place;
        c->points = points;
        c->identifiant = c->data.association.sigle;
        r->challenges.courses.emplace_back(QString::fromUtf8(sigle), std::move(c));
    };
    challenge("D", 4, 10);
    challenge("B", 2, 30);
    challenge("A", 1, 40);
    challenge("C", 2, 30);
    challenge("E", 5, -9999);
    TPresse presse;
    presse.config.max_equipe = 3;
    r->preparePrintPresse(presse);

    const auto rows = [](const std::vector<std::unique_ptr<TPresseItem>> &list) {
        QStringList out;
        for (const auto &i : list)
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(i->inscription.competition.prefixe + i->inscription.epreuve.libelle_to_sort +
                                i->inscription.competition.libelle,
                            i->nom, QString::number(i->place), i->performance_formatee, i->membres);
        return out;
    };
    const QStringList individuels = rows(presse.list.individuel);
    ASSERT_EQ(individuels.size(), 7) << individuels.join(u'\n').toStdString();
    // the final's places and times, hand timing corrected
    EXPECT_EQ(individuels[0], QStringLiteral("100MCJG||1|12\" 00|"));
    EXPECT_EQ(individuels[1], QStringLiteral("100MCJG||2|12\" 10|"));
    for (int i = 2; i < 7; ++i)
        EXPECT_TRUE(individuels[i].startsWith(QStringLiteral("LongueurCJG|"))) << individuels[i].toStdString();
    const QStringList relais = rows(presse.list.relais);
    ASSERT_EQ(relais.size(), 1) << relais.join(u'\n').toStdString();
    EXPECT_TRUE(relais[0].endsWith(QStringLiteral("|NOM0 P - NOM1 P - NOM2 P - NOM3 P"))) << relais[0].toStdString();
    EXPECT_EQ(rows(presse.list.equipe),
              QStringList({"2CHALLENGES - COURSES|A|1|40 pts.|", "2CHALLENGES - COURSES|B|2|30 pts.|",
                           "2CHALLENGES - COURSES|C|2|30 pts.|",
                           // one association (no numec), named by its first challenge, its best one counted
                           "6Trophée des challenges|D|1|40 pts.|"}));
    presse.list.equipe.clear();
    presse.config.max_equipe = 5;
    r->preparePrintPresse(presse);
    const TPresseItem &sansPoints = *presse.list.equipe[4];
    EXPECT_TRUE(sansPoints.non_classee);
    EXPECT_TRUE(sansPoints.performance_formatee.isEmpty());
}

TEST_F(AthlePleinAirResultatsTest, PressTeamRowsPerSubChampionship)
{
    championnat(cs_AthlePleinAir_BM);
    TRgAthlePleinAirResultats r;
    TAthlePleinAirParticipant sauteur;
    sauteur.eleve.nom = QStringLiteral("SAUT");
    sauteur.eleve.prenom = QStringLiteral("Paul");
    for (int ss : {1, 2}) {
        auto s = std::make_unique<TRgAthlePleinAirResultatSousChampionnat>();
        s->request.id = ss;
        s->request.nom = QStringLiteral("Sous %1").arg(ss);
        for (int e = 0; e < 4; ++e) {
            auto equipe = std::make_unique<TRgAthlePleinAirResultatEquipe>();
            equipe->equipe.nom = QStringLiteral("E%1%2").arg(ss).arg(e);
            equipe->place = e == 0 ? -1 : e; // the first is unranked
            equipe->total = 100 - e;
            equipe->membres.sauts.push_back(&sauteur);
            const QString cle = equipe->equipe.nom;
            s->equipes.list.add(cle, std::move(equipe));
        }
        r.equipes.sous_championnats.push_back(std::move(s));
    }
    TPresse presse;
    presse.config.max_equipe = 2;
    r.preparePrintPresse(presse);
    QStringList rows;
    for (const auto &i : presse.list.equipe)
        rows << QStringLiteral("%1%2 %3 %4 %5 %6")
                    .arg(i->inscription.competition.prefixe, i->inscription.competition.libelle, i->nom,
                         QString::number(i->place), i->performance_formatee, i->membres);
    EXPECT_EQ(rows, QStringList({"1Sous 1 E11 1 99 pts. SAUT Paul", "1Sous 1 E12 2 98 pts. SAUT Paul",
                                 "1Sous 2 E21 1 99 pts. SAUT Paul", "1Sous 2 E22 2 98 pts. SAUT Paul"}));
}

} // namespace
