// The outdoor team step on small teams of entries: a CJ formed team and the
// ways it breaks (relays, too few or too many cotations, two
// sub-championships), the BM totals, the automatic BM teams of two
// associations, and the trace file.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uClock.h"
#include "core/uSession.h"
#include "model/uAssociations.h"
#include "model/uChampionnatsParametres.h"
#include "model/uParticipantsHooks.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipesAuto.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One individual entry of a team table. Competition, team and association are left out because the
// same table is reused with others: kEquipeBM serves both associations, with "A" or "B" put before
// numec.
struct TE {
    const char *numec, *groupe, *epreuve;
    int points;
};

// The CJ team of the tests: 5 students, 4 jumps, 4 throws, 4 runs of 3 groups.
const TE kEquipeCJ[] = {
    {"C1", "SAUTS", "Hauteur", 30},  {"C2", "SAUTS", "Hauteur", 28},   {"C3", "SAUTS", "Longueur", 26},
    {"C4", "SAUTS", "Longueur", 24}, {"C1", "LANCERS", "Poids", 22},   {"C2", "LANCERS", "Poids", 20},
    {"C3", "LANCERS", "Disque", 18}, {"C5", "LANCERS", "Disque", 16},  {"C4", "VITESSE", "100M", 14},
    {"C5", "VITESSE", "100M", 12},   {"C2", "HAIES", "80M Haies", 10}, {"C3", "DISTANCE", "1000M", 8},
};

// A BM team of one association: 5 students with a jump, a throw and a run each.
const TE kEquipeBM[] = {
    {"1", "SAUTS", "Longueur", 30},  {"2", "SAUTS", "Longueur", 29}, {"3", "SAUTS", "Longueur", 28},
    {"4", "SAUTS", "Hauteur", 27},   {"5", "SAUTS", "Hauteur", 26},  {"1", "LANCERS", "Poids", 25},
    {"2", "LANCERS", "Poids", 24},   {"3", "LANCERS", "Poids", 23},  {"4", "LANCERS", "Javelot", 22},
    {"5", "LANCERS", "Javelot", 21}, {"1", "VITESSE", "50M", 20},    {"2", "VITESSE", "50M", 19},
    {"3", "VITESSE", "50M", 18},     {"4", "DISTANCE", "1000M", 17}, {"5", "DISTANCE", "1000M", 16},
};

// Entries are built in memory in l, while their competitions, events and parameters go to the
// database; calculate then runs the real calculation over both. The members are public because the
// prepare functions of the broken teams reach them through a reference to this class, which
// protected access would refuse.
class AthlePleinAirEquipesTest : public TInscriptionsTest {
public:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    // Outlives a replaced l, so the later cases of a loop find their events already declared and
    // do not declare them twice.
    QHash<QString, int> ids; // competition and event labels to their id
    // calculate hands over this same object at every run, so tests with several cases reset it
    // together with l; otherwise lines of one case could satisfy the next.
    TRgAthlePleinAirResultatsFeedback feedback;
    // This id and the name below are copied into each entry at the moment it is made: a test must
    // change them before it adds entries, not after.
    int ssChp = 1;
    QString ssNom = QStringLiteral("Critérium CJ");

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // A test that stops on a failed ASSERT can leave the clock pointing to its own destroyed
        // TFakeClock. Setting nullptr here keeps the next test from using it.
        setClock(nullptr);
    }

    // The competition and event in the database, one round.
    void declare(int id, const QString &competition, const QString &epreuveNom, const QString &groupe)
    {
        // One id serves as both competition id and event id, which matches what entree writes into
        // each row and lets a test look up a result with a single value of ids.
        epreuve(id, competition, id, epreuveNom, groupe);
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    }
    // Adds one entry and returns it for further changes. The first use of a competition and event
    // pair also declares it in the database; later uses only take its id. With equipe at 0 the row
    // carries no team, as the automatic teams need.
    rInscription &entree(const QString &numec, const QString &groupe, const QString &competition,
                         const QString &epreuve, int points, int equipe, const QString &association = "AS1")
    {
        const QString cle = competition + QLatin1Char('/') + epreuve;
        if (!ids.contains(cle)) {
            // The size is read before the insertion, so the ids run 1, 2, 3 and none is ever 0.
            ids.insert(cle, int(ids.size()) + 1);
            declare(ids.value(cle), competition, epreuve, groupe);
        }
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = numec;
        r.eleve.nom = QStringLiteral("NOM") + numec;
        r.eleve.prenom = QStringLiteral("P") + numec;
        r.eleve.association.numec = association;
        r.eleve.association.sigle = association == QLatin1String("AS1") ? QStringLiteral("ASA") : QStringLiteral("ASB");
        r.eleve.association.nom = QStringLiteral("Association ") + r.eleve.association.sigle;
        r.competition.id = r.epreuve.id = ids.value(cle);
        r.competition.libelle = competition;
        r.competition.is_relais = groupe == QLatin1String("RELAIS");
        r.epreuve.libelle = epreuve;
        r.groupes = groupe;
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        // Kept above 0 because an entry without a performance no longer counts as a cotation; the
        // case with 11 cotations relies on this by setting it back to 0.
        r.tours.serie.performance = 1000 + points;
        r.tours.serie.points = points;
        r.tours.serie.tour = COMMON_TOUR_SERIE;
        if (equipe > 0) {
            r.equipe.id = equipe;
            r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        }
        r.sous_championnat.id = ssChp;
        r.sous_championnat.nom = ssNom;
        // The list takes ownership of the entry. The returned reference holds only as long as l
        // keeps it, so it must not be used once a test has replaced l.
        return l->list.add(std::move(i))->data;
    }
    // The members of relay `relais` of the team, 20 points each.
    void relais(int relaisId, std::initializer_list<const char *> membres, const QString &competition,
                const QString &epreuve, int equipe, const QString &association = "AS1")
    {
        for (const char *m : membres) {
            // Each member has a row with the relay's full 20 points, yet the relay counts once in
            // a team: four rows add 20 to the total, not 80.
            rInscription &r =
                entree(QLatin1String(m), QStringLiteral("RELAIS"), competition, epreuve, 20, equipe, association);
            r.relais.id = relaisId;
            r.relais.nom = QStringLiteral("Relais %1").arg(relaisId);
            r.relais.is_correct_relais = RELAIS_CORRECT;
        }
    }
    // FORMEE makes the calculation use the teams written in the entries. The individual entries
    // are added before the relay, so items 0 to 11 of a fresh l follow the order of kEquipeCJ,
    // which one of the broken cases depends on.
    void equipeCJ(int equipe = 1, bool bRelais = true)
    {
        championnat(cs_AthlePleinAir_CJ);
        setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE"));
        for (const TE &e : kEquipeCJ)
            entree(QLatin1String(e.numec), QLatin1String(e.groupe), QStringLiteral("CJG"), QString::fromUtf8(e.epreuve),
                   e.points, equipe);
        if (bRelais)
            relais(1, {"C1", "C2", "C3", "C4"}, QStringLiteral("CJG"), QStringLiteral("4x100M"), equipe);
    }
    std::unique_ptr<TRgAthlePleinAirResultats> calculate()
    {
        // Handed back to the caller because the tests read the ranking, the individual results and
        // the search counters from this object after the run.
        auto r = std::make_unique<TRgAthlePleinAirResultats>();
        r->calculateResultats(*l, &feedback);
        return r;
    }
    // "place total name" of each ranked team, then "-1 total name" of the unranked, per sub-championship id.
    static QStringList equipes(const TRgAthlePleinAirResultats &r)
    {
        QStringList out;
        for (const auto &s : r.equipes.sous_championnats) {
            for (int i = 0; i < s->equipes.list.count(); ++i) {
                const auto &e = *s->equipes.list.object(i);
                // The name is inserted last, so a percent sign in it could not be taken for a
                // placeholder. "1: 1 230 Equipe 1" reads as sub-championship 1, place 1, total
                // 230, then the name.
                out << QStringLiteral("%1: %2 %3 %4").arg(s->request.id).arg(e.place).arg(e.total).arg(e.equipe.nom);
            }
            // Teams that could not be ranked are kept in a separate list and carry place -1, so a
            // refused team shows up as "1: -1 0 Equipe 1" instead of vanishing from the
            // comparison.
            for (int i = 0; i < s->non_classees.count(); ++i) {
                const auto &e = *s->non_classees.object(i);
                out << QStringLiteral("%1: %2 %3 %4").arg(s->request.id).arg(e.place).arg(e.total).arg(e.equipe.nom);
            }
        }
        return out;
    }
    static int count(const QStringList &lines, const QString &start)
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString &s) { return s.startsWith(start); }));
    }
};

// The ten best are 30, 28, 26, 24, 22, 20, 18, 16, 14 and 12, which make 210; the hurdles at 10
// and the 1000M at 8 are dropped, and the relay brings 230. All 12 cotations must still be there
// for the team to be correct.
TEST_F(AthlePleinAirEquipesTest, FormedCJTeamKeepsItsTenBestAndTheRelay)
{
    equipeCJ();
    auto r = calculate();
    // 30+28+...+12: the 10 best of 12, and the relay's 20
    EXPECT_EQ(equipes(*r), QStringList({"1: 1 230 Equipe 1"})) << feedback.slError.join('\n').toStdString();
    EXPECT_TRUE(feedback.slError.isEmpty());
    EXPECT_TRUE(feedback.slSuccess.contains(" SUCCES : Equipe correcte - Equipe 1"));
    EXPECT_TRUE(feedback.slSuccess.contains("  Sous-Championnat(s) : Critérium CJ"));
    // the members are no longer sent as individual results
    const auto *hauteur =
        r->individuels.getCompetitionEx(ids.value("CJG/Hauteur"), ids.value("CJG/Hauteur"), COMMON_TOUR_SERIE);
    // Stops the test here, since the pointer is dereferenced on the next line.
    ASSERT_NE(hauteur, nullptr);
    EXPECT_FALSE(hauteur->participants.object(0)->resultat_individuel);
}

// More cotations than a team holds: the search keeps the best valid ones,
// whether the whole set is correct or has too many in a group.
TEST_F(AthlePleinAirEquipesTest, FormedCJTeamWithTooManyInAGroupIsSearched)
{
    // Each extra entry is worth 5, less than any cotation of the base team, so the best valid team
    // remains the one without it and the total must stay at 230.
    const struct {
        const char *nom;
        TE extra;
    } cases[] = {
        {"a fifth jump", {"C5", "SAUTS", "Longueur", 5}},
        {"a fifth throw", {"C4", "LANCERS", "Javelot", 5}},
        {"a fifth run", {"C1", "DISTANCE", "1000M", 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        // A new list and new feedback for each case. Without them the teams of earlier cases would
        // add up under the same team id 1.
        l = TBusinessClass::createEmpty<TInscriptions>();
        feedback = {};
        equipeCJ();
        entree(QLatin1String(c.extra.numec), QLatin1String(c.extra.groupe), QStringLiteral("CJG"),
               QString::fromUtf8(c.extra.epreuve), c.extra.points, 1);
        auto r = calculate();
        EXPECT_EQ(equipes(*r), QStringList({"1: 1 230 Equipe 1"})) << feedback.slError.join('\n').toStdString();
        EXPECT_TRUE(feedback.slError.isEmpty()) << feedback.slError.join('\n').toStdString();
        EXPECT_TRUE(feedback.slSuccess.contains(" SUCCES : Equipe correcte - Equipe 1"));
    }
}

TEST_F(AthlePleinAirEquipesTest, BrokenFormedTeamsSayWhyAndStayUnranked)
{
    // prepare builds the team and damages it, ligne is one error that must appear, and equipe is
    // the single line expected from the ranking: the team stays listed, with place -1 and total 0.
    const struct {
        const char *nom;
        std::function<void(AthlePleinAirEquipesTest &)> prepare;
        const char *ligne; // in the errors
        const char *equipe;
    } cases[] = {
        {"no relay", [](AthlePleinAirEquipesTest &t) { t.equipeCJ(1, false); },
         "Aucun relais 4x100m n'est rattaché à cette équipe !", "1: -1 0 Equipe 1"},
        {"two relays",
         [](AthlePleinAirEquipesTest &t) {
             t.equipeCJ();
             t.relais(2, {"C5", "C1", "C2", "C3"}, QStringLiteral("CJG"), QStringLiteral("4x100M"), 1);
         },
         "Trop de relais (2) sont rattachés à cette équipe", "1: -1 0 Equipe 1"},
        {"11 cotations",
         [](AthlePleinAirEquipesTest &t) {
             t.equipeCJ();
             // Index 11 is the last row of kEquipeCJ, the 1000M of C3. Without its performance 11
             // cotations remain, one short of the 12 required.
             t.l->item(11)->data.tours.serie.performance = 0; // no longer counts
         },
         " Impossible de calculer car il n'y a pas assez de cotations (= 11 <> 12) !", "1: -1 0 Equipe 1"},
        {"a member of another sub-championship",
         [](AthlePleinAirEquipesTest &t) {
             t.equipeCJ();
             // Moves both entries of C5, the Disque and the 100M, to sub-championship 2. C5 does
             // not run in the relay, so the relay itself stays whole.
             for (int i = 0; i < t.l->count(); ++i)
                 if (t.l->item(i)->data.eleve.numec_eleve == QLatin1String("C5"))
                     t.l->item(i)->data.sous_championnat = {2, QStringLiteral("Critérium CJ 2"), {}};
         },
         "   !!! ATTENTION les membres de l'équipe se trouve dans plusieurs sous-championnats !!!", "1: -1 0 Equipe 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        l = TBusinessClass::createEmpty<TInscriptions>();
        feedback = {};
        c.prepare(*this);
        auto r = calculate();
        EXPECT_EQ(equipes(*r), QStringList({QLatin1String(c.equipe)}));
        const QStringList &lignes = feedback.slError;
        EXPECT_TRUE(lignes.contains(QString::fromUtf8(c.ligne))) << lignes.join('\n').toStdString();
        // searched, then refused; a team without its one relay is not searched
        const bool cherchee = lignes.contains(QStringLiteral(" ERREUR : Equipe incorrecte"));
        // The expectation is read from the text of the case: a line that contains "relais" stands
        // for a team refused before the search. A new case whose line has that word for another
        // reason would need a different test here.
        EXPECT_EQ(cherchee, !QString::fromUtf8(c.ligne).contains(QStringLiteral("relais")));
    }
}

TEST_F(AthlePleinAirEquipesTest, ThirtyCotationsAreReducedBeforeTheSearch)
{
    equipeCJ();
    // 18 more cotations of the same students and team, of low points
    const char *epreuves[][2] = {{"SAUTS", "Perche"}, {"LANCERS", "Javelot"}, {"VITESSE", "200M"}};
    // Spreads the 18 rows over the five students and three events: i = 7 gives C3, Javelot and 4
    // points. With values from 1 to 4 they all stay under the lowest base cotation, which is 8,
    // and 12 + 18 makes the 30 of the test's name.
    for (int i = 0; i < 18; ++i)
        entree(QStringLiteral("C%1").arg(1 + i % 5), QLatin1String(epreuves[i % 3][0]), QStringLiteral("CJG"),
               QLatin1String(epreuves[i % 3][1]), 1 + i % 4, 1);
    auto r = calculate();
    // The lines are looked for in both lists together, because this test does not settle whether
    // the interrupted search ends in a correct team.
    const QStringList lignes = feedback.slSuccess + feedback.slError;
    const int ignorees = count(lignes, QStringLiteral(" Cotation ignorée AUTOMATIQUEMENT : "));
    EXPECT_GE(ignorees, 1);
    // At most 5 may go, since 30 - 5 = 25 cotations are still to reach the search.
    EXPECT_LE(ignorees, 5);
    EXPECT_TRUE(lignes.contains(QStringLiteral(" Optimisation du calcul par NON SELECTION de certaines cotations : ")));
    // 25 cotations of 5 students: the search reaches its limit and says so after its result line
    EXPECT_EQ(r->recherche_equipes->compteurs.coupees, 1);
    const QString attention = QStringLiteral(" ATTENTION : recherche interrompue par la limite d'itérations, "
                                             "l'équipe retenue n'est peut-être pas la meilleure");
    // The warning goes to the same list as the result line it follows, so the list that holds it
    // is chosen first and the line just before it is then checked.
    const QStringList &liste = feedback.slError.contains(attention) ? feedback.slError : feedback.slSuccess;
    const qsizetype i = liste.indexOf(attention);
    // indexOf gives -1 when the text is missing, and 0 would leave no line before it; both would
    // make liste[i - 1] an invalid read.
    ASSERT_GT(i, 0) << lignes.join('\n').toStdString();
    EXPECT_TRUE(liste[i - 1].startsWith(QStringLiteral(" ERREUR")) ||
                liste[i - 1].startsWith(QStringLiteral(" SUCCES")))
        << liste[i - 1].toStdString();
}

TEST_F(AthlePleinAirEquipesTest, BMTotalTakesTwoCompulsoryPerformancesPerFamily)
{
    setCurrentKind(cs_AthlePleinAir_BM);
    // Sets only the three fields this calculation is tested on: group, event id and points.
    const auto p = [](const char *groupe, int epreuve, int points) {
        auto x = std::make_unique<TAthlePleinAirParticipant>();
        x->performance.groupe = QLatin1String(groupe);
        x->performance.epreuve.id = epreuve;
        x->performance.points = points;
        return x;
    };
    // The team is given raw pointers, so the participants are kept alive here. As owned is
    // declared before e, it is also destroyed after it.
    std::vector<std::unique_ptr<TAthlePleinAirParticipant>> owned;
    TRgAthlePleinAirResultatEquipe e;
    const struct {
        const char *groupe;
        int epreuve, points;
    } membres[] = {{"SAUTS", 1, 40},  {"SAUTS", 1, 38},  {"SAUTS", 2, 30},  {"LANCERS", 3, 5},
                   {"LANCERS", 4, 4}, {"VITESSE", 5, 6}, {"DISTANCE", 6, 3}};
    for (const auto &m : membres) {
        owned.push_back(p(m.groupe, m.epreuve, m.points));
        e.add(owned.back().get(), TRgAthlePleinAir::getGroupe(QLatin1String(m.groupe)));
    }
    e.calculateTotalEquipe(true);
    EXPECT_TRUE(owned[0]->cotation_obligatoire);
    // The second best jump, 38, is from the same event as the 40, so the second compulsory place
    // goes to the 30 of event 2. The 38 is not lost: it counts among the free cotations.
    EXPECT_FALSE(owned[1]->cotation_obligatoire);
    EXPECT_TRUE(owned[1]->used_to_calcul_equipe); // among the 9 others
    EXPECT_TRUE(owned[2]->cotation_obligatoire);
    // All seven are taken, 126 in total, because the team has fewer cotations than the maximum.
    EXPECT_EQ(e.total, 40 + 38 + 30 + 5 + 4 + 6 + 3);
}

TEST_F(AthlePleinAirEquipesTest, AutomaticBMTeamsPerCategoryAcrossAssociations)
{
    championnat(cs_AthlePleinAir_BM);
    // AUTO has the calculation form the teams itself, which is why every entry below is added with
    // team 0.
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    setChampionnatAssociation(QStringLiteral("AS1"), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
    setChampionnatAssociation(QStringLiteral("AS2"), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
    ssNom = QStringLiteral("Championnat BM");
    // AS1 a team of "PF" (poussines: the "BF" series), AS2 one of "MG"
    for (const TE &e : kEquipeBM)
        entree(QStringLiteral("A") + QLatin1String(e.numec), QLatin1String(e.groupe), QStringLiteral("PF"),
               QString::fromUtf8(e.epreuve), e.points, 0, QStringLiteral("AS1"));
    // The individual entries are in "PF" but the relay is in "BF"; the team must bring both
    // together to reach 365. For the second association both are in "MG".
    relais(7, {"A1", "A2", "A3", "A4"}, QStringLiteral("BF"), QStringLiteral("4X60M"), 0, QStringLiteral("AS1"));
    for (const TE &e : kEquipeBM)
        entree(QStringLiteral("B") + QLatin1String(e.numec), QLatin1String(e.groupe), QStringLiteral("MG"),
               QString::fromUtf8(e.epreuve), e.points, 0, QStringLiteral("AS2"));
    relais(8, {"B1", "B2", "B3", "B4"}, QStringLiteral("MG"), QStringLiteral("4X60M"), 0, QStringLiteral("AS2"));
    auto r = calculate();
    // 15 best (all) + relay: 345 + 20; AS1: BF made (1) then not (2), BG 3, MF 4, MG 5; AS2: BF 6, BG 7, MF 8, MG 9
    EXPECT_EQ(equipes(*r), QStringList({"1: 1 365 ASA_A1", "1: 1 365 ASB_A9"}))
        << feedback.slError.join('\n').toStdString();
    EXPECT_TRUE(feedback.slSuccess.contains(" SUCCES : Equipe correcte - ASA_A1"));
}

TEST_F(AthlePleinAirEquipesTest, AutomaticTeamAdmissionRules)
{
    const struct {
        eChampionnatSports kind;
        // These go in through add, and only the candidate is put to canAdd. The six members A to F
        // of two cases fill a CJ team: G is refused as a seventh, while F, already a member, is
        // accepted for another throw.
        std::vector<TE> equipe; // already admitted
        TE candidat;
        bool accepte;
        // Compared in full, leading space included; an accepted candidate must leave the text
        // empty.
        const char *erreur;
    } cases[] = {
        {cs_AthlePleinAir_CJ,
         {{"X", "SAUTS", "Hauteur", 1}, {"X", "LANCERS", "Poids", 1}, {"X", "VITESSE", "100M", 1}},
         {"X", "SAUTS", "Longueur", 1},
         false,
         " Le participant est déjà dans le maximum d'épreuve"},
        {cs_AthlePleinAir_CJ,
         {{"A", "SAUTS", "Hauteur", 1},
          {"B", "SAUTS", "Hauteur", 1},
          {"C", "SAUTS", "Longueur", 1},
          {"D", "SAUTS", "Longueur", 1}},
         {"E", "SAUTS", "Perche", 1},
         false,
         " Le groupe contient déjà le nombre de participant"},
        {cs_AthlePleinAir_CJ,
         {{"A", "SAUTS", "Hauteur", 1}, {"B", "SAUTS", "Hauteur", 1}, {"C", "SAUTS", "Hauteur", 1}},
         {"E", "SAUTS", "Hauteur", 1},
         false,
         " L'épreuve du groupe contient déjà le nombre de participant"},
        {cs_AthlePleinAir_CJ,
         {{"A", "SAUTS", "Hauteur", 1},
          {"B", "SAUTS", "Hauteur", 1},
          {"C", "LANCERS", "Poids", 1},
          {"D", "LANCERS", "Poids", 1},
          {"E", "VITESSE", "100M", 1},
          {"F", "VITESSE", "100M", 1}},
         {"G", "LANCERS", "Disque", 1},
         false,
         " Le nombre de participant est atteint pour l'équipe"},
        {cs_AthlePleinAir_CJ,
         {{"A", "SAUTS", "Hauteur", 1},
          {"B", "SAUTS", "Hauteur", 1},
          {"C", "LANCERS", "Poids", 1},
          {"D", "LANCERS", "Poids", 1},
          {"E", "VITESSE", "100M", 1},
          {"F", "VITESSE", "100M", 1}},
         {"F", "LANCERS", "Disque", 1},
         true,
         ""},
        {cs_AthlePleinAir_BM,
         {{"A", "SAUTS", "Longueur", 1}},
         {"A", "SAUTS", "Hauteur", 1},
         false,
         " Le participant est déjà présent pour ce groupe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.candidat.numec);
        setCurrentKind(c.kind);
        TRgAthlePleinAirEquipe recherche(nullptr, false);
        TRgAthlePleinAirResultatEquipes equipes;
        TRgAthlePleinAirResultatEquipe equipe;
        // The BM builder is held through a pointer to the CJ one, from which it derives, so the
        // same calls below exercise the rules of either kind.
        std::unique_ptr<TAthlePleinAirEquipeAuto_CJ> b =
            c.kind == cs_AthlePleinAir_BM
                ? std::make_unique<TAthlePleinAirEquipeAuto_BM>(recherche, equipes, equipe, nullptr)
                : std::make_unique<TAthlePleinAirEquipeAuto_CJ>(recherche, equipes, equipe, nullptr);
        // Keeps the participants that make returns as raw pointers. When the vector grows it moves
        // the unique_ptr, not the participants, so the earlier pointers stay valid.
        std::vector<std::unique_ptr<TAthlePleinAirParticipant>> owned;
        const auto make = [&](const TE &e) {
            auto p = std::make_unique<TAthlePleinAirParticipant>();
            p->eleve.numec = QLatin1String(e.numec);
            p->performance.groupe = QLatin1String(e.groupe);
            p->performance.epreuve.nom = QString::fromUtf8(e.epreuve);
            owned.push_back(std::move(p));
            return owned.back().get();
        };
        for (const TE &e : c.equipe)
            b->add(make(e));
        QString erreur;
        // The candidate is only asked about, never added, so erreur comes from the team exactly as
        // the table describes it.
        EXPECT_EQ(b->canAdd(*make(c.candidat), erreur), c.accepte);
        EXPECT_EQ(erreur, QString::fromUtf8(c.erreur));
    }
}

TEST(AthlePleinAirEquipesAutoTest, TotalOfTheBestCotationsAndTheRelay)
{
    for (eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}) {
        setCurrentKind(kind);
        TRgAthlePleinAirEquipe recherche(nullptr, false);
        TRgAthlePleinAirResultatEquipes equipes;
        TRgAthlePleinAirResultatEquipe equipe;
        std::unique_ptr<TAthlePleinAirEquipeAuto_CJ> b =
            kind == cs_AthlePleinAir_BM
                ? std::make_unique<TAthlePleinAirEquipeAuto_BM>(recherche, equipes, equipe, nullptr)
                : std::make_unique<TAthlePleinAirEquipeAuto_CJ>(recherche, equipes, equipe, nullptr);
        std::vector<std::unique_ptr<TAthlePleinAirParticipant>> owned;
        const char *epreuves[][2] = {{"SAUTS", "Hauteur"}, {"LANCERS", "Poids"}, {"VITESSE", "100M"}};
        // Added from the weakest to the strongest, so a total that merely took the first cotations
        // would be wrong. Eighteen students far exceed a CJ team: add does not apply the limits
        // that canAdd checks.
        for (int i = 1; i <= 18; ++i) {
            auto p = std::make_unique<TAthlePleinAirParticipant>();
            p->eleve.numec = QStringLiteral("E%1").arg(i);
            p->performance.groupe = QLatin1String(epreuves[i % 3][0]);
            p->performance.epreuve.nom = QLatin1String(epreuves[i % 3][1]);
            p->performance.points = i;
            b->add(p.get());
            owned.push_back(std::move(p));
        }
        TAthlePleinAirRelais relais;
        relais.performance.points = 20;
        // CJ: 18 + ... + 9; BM: 18 + ... + 4
        const int attendu = kind == cs_AthlePleinAir_CJ ? 135 + 20 : 165 + 20;
        // The maximum of the kind decides how many cotations are summed, 10 for CJ and 15 for BM;
        // the relay's 20 points are added outside that maximum.
        EXPECT_EQ(b->getTotal(relais, b->maxCotationsTotal()), attendu) << int(kind);
    }
}

TEST(AthlePleinAirEquipesAutoTest, An800mFiledAsDistanceIsFoundInTheTeam)
{
    // filed by its group (distance), placed by its event (speed): it must not join twice
    setCurrentKind(cs_AthlePleinAir_CJ);
    TRgAthlePleinAirEquipe recherche(nullptr, false);
    TRgAthlePleinAirResultatEquipes equipes;
    TRgAthlePleinAirResultatEquipe equipe;
    TAthlePleinAirEquipeAuto_CJ b(recherche, equipes, equipe, nullptr);
    TAthlePleinAirParticipant p;
    p.eleve.numec = QStringLiteral("E1");
    p.performance.groupe = QStringLiteral("DISTANCE");
    p.performance.epreuve = {8, QStringLiteral("800M")};
    EXPECT_FALSE(b.existInTeam(p));
    b.add(&p);
    // The group text decides where the entry is stored, so an 800M given as DISTANCE lands in this
    // list.
    EXPECT_EQ(b.courses.distance.size(), 1u);
    EXPECT_TRUE(b.existInTeam(p));
    // Reports success for an entry the team already has. The count on the next line is what proves
    // that no second copy was stored.
    EXPECT_TRUE(b.dispatchInscription(&p, 4));
    EXPECT_EQ(b.countIndividuel(QStringLiteral("E1")), 1);
}

TEST(AthlePleinAirEquipesAutoTest, TheAttemptKept)
{
    const struct {
        // In these rows the last field is the total and the third tells whether a member is in
        // another relay. The highest total wins: 320 beats 300 and 310, hence index 1.
        QStringList lignes;
        // Index into lignes of the attempt kept, or -1 when none qualifies: an empty list, a total
        // of 0 or a malformed line.
        int choisie;
    } cases[] = {
        {{"|0|0||300", "|1|0||320", "|2|0||310"}, 1},
        {{"|0|0||300", "N1|0|0||300"}, 1}, // equal, no member in another relay: the later one
        {{"|0|0||300", "N1|0|1||300"}, 0}, // equal, a member in another relay: the first stays
        {{"|0|1||300", "|1|1||300"}, 0},
        {{"|0|0||0", "mal|formee"}, -1}, // nothing above 0, a line of another shape
        {{}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAthlePleinAirEquipeAuto_CJ::choixTentative(c.lignes), c.choisie) << c.lignes.join(' ').toStdString();
}

TEST_F(AthlePleinAirEquipesTest, TraceFileOnePerCalculationAndAnUnwritableFolderIsSaid)
{
    equipeCJ();
    // Quotes and an apostrophe in the team name must disturb neither the trace nor the ranking,
    // where the name is expected back unchanged.
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->data.equipe.nom = QStringLiteral("L'équipe \"1\"");
    // The fake clock holds the time still, so both runs below fall in one second and their files
    // must still not overwrite each other.
    TFakeClock clock;
    setClock(&clock);
    const QDir logs(GetCommonAppDataDirectoryLogs());
    const QStringList filtre{QStringLiteral("*_athle_plein_air_calcul_equipes.txt")};
    // Counted beforehand because the folder may already hold traces of other tests; only the
    // difference of two matters.
    const qsizetype avant = logs.entryList(filtre, QDir::Files).size();
    calculate();
    calculate(); // the same second
    EXPECT_EQ(logs.entryList(filtre, QDir::Files).size(), avant + 2);
    EXPECT_TRUE(feedback.slWarning.isEmpty());

    // the log folder is a file: nothing can be written there (the tests run as any user)
    const QString chemin = logs.absolutePath();
    ASSERT_TRUE(QDir().rename(chemin, chemin + QStringLiteral(".bak")));
    // An ordinary file under the folder's own path makes it impossible to create anything below
    // it.
    QFile bouchon(chemin);
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    feedback = {};
    auto r = calculate();
    // Put back before any ASSERT of the result: a failure there leaves the test at once, and the
    // log folder would stay under its .bak name. The file goes first because it occupies the path
    // the rename needs.
    QFile::remove(chemin);
    QDir().rename(chemin + QStringLiteral(".bak"), chemin);
    setClock(nullptr);
    ASSERT_EQ(feedback.slWarning.size(), 1);
    EXPECT_TRUE(feedback.slWarning.first().startsWith(" ATTENTION : impossible d'écrire le fichier de trace "));
    EXPECT_EQ(equipes(*r), QStringList({"1: 1 230 L'équipe \"1\""})); // the calculation goes on
}

TEST_F(AthlePleinAirEquipesTest, EntriesGetTheirSubChampionshipBackAndTheHubSeesTheLines)
{
    championnat(cs_AthlePleinAir_BM);
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    // a "Critérium" association: its entries play for the competition's criterium, none linked here
    setChampionnatAssociation(QStringLiteral("AS1"), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
    for (const TE &e : kEquipeBM)
        entree(QStringLiteral("A") + QLatin1String(e.numec), QLatin1String(e.groupe), QStringLiteral("BF"),
               QString::fromUtf8(e.epreuve), e.points, 0);
    relais(7, {"A1", "A2", "A3", "A4"}, QStringLiteral("BF"), QStringLiteral("4X60M"), 0);
    // Nothing in the fixture registers these rules, so without this call the lookup below would
    // find no hook and return nullptr.
    registerAthlePleinAirResultatsRules(sportHooks());
    const auto *hook = sportHooks().participants.resultatsAssociation.find(cs_AthlePleinAir_BM);
    ASSERT_NE(hook, nullptr);
    recParticipantsResultatsFeedback f;
    (*hook)(*l, QStringLiteral("AS1"), true, f);
    // The registry is shared, so it is emptied once the hook has run to leave no rules behind for
    // other tests.
    sportHooks().clear();
    EXPECT_TRUE(f.success.contains(" SUCCES : Equipe correcte - ASA_A1")) << f.errors.join('\n').toStdString();
    // The run may work with another sub-championship meanwhile, but the caller's entries must come
    // out with the id 1 they went in with.
    for (int i = 0; i < l->count(); ++i)
        EXPECT_EQ(l->item(i)->data.sous_championnat.id, 1);
}

// Two CJ teams of one total: the same place whatever their members' points, unless their relays' points differ,
// the better relay first.
TEST_F(AthlePleinAirEquipesTest, EqualTotalsShareThePlaceUnlessTheRelaySplitsThem)
{
    const struct {
        const char *cas;
        int relais2; // the second team's relay points
        // The total must not change. With 4, the 30 becomes 26; either the 12 becomes 16 (210 +
        // 20) or the relay rises to 24 (206 + 24), so both cases give 230.
        int ecart;   // taken from its best member, given to its weakest (or to its relay)
        const char *attendu1, *attendu2;
    } cas[] = {
        {"members apart, relays alike", 20, 4, "1: 1 230 Equipe 1", "1: 1 230 Equipe 2"},
        {"the second relay better", 24, 4, "1: 2 230 Equipe 1", "1: 1 230 Equipe 2"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        l = TBusinessClass::createEmpty<TInscriptions>();
        equipeCJ(1);
        for (const TE &e : kEquipeCJ) {
            int points = e.points;
            // Both conditions are needed, since C1 also has the Poids at 22, which must keep its
            // points.
            if (QLatin1String(e.numec) == QLatin1String("C1") && points == 30)
                points -= c.ecart;
            else if (c.relais2 == 20 && points == 12)
                points += c.ecart;
            // Replacing the first letter gives D1 to D5, other students of another association, so
            // the two teams share no member.
            entree(QStringLiteral("D") + QLatin1String(e.numec).mid(1), QLatin1String(e.groupe), QStringLiteral("CJG"),
                   QString::fromUtf8(e.epreuve), points, 2, QStringLiteral("AS2"));
        }
        relais(2, {"D1", "D2", "D3", "D4"}, QStringLiteral("CJG"), QStringLiteral("4x100M"), 2, QStringLiteral("AS2"));
        // relais always writes 20 points, so the case's value is set afterwards, on the row of
        // every member of relay 2.
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data.relais.id == 2)
                l->item(i)->data.tours.serie.points = c.relais2;
        auto r = calculate();
        const QStringList lignes = equipes(*r);
        // Looks for each team's line on its own, so the order in which teams of one place are
        // listed does not matter.
        EXPECT_TRUE(lignes.contains(QLatin1String(c.attendu1))) << lignes.join(u'\n').toStdString();
        EXPECT_TRUE(lignes.contains(QLatin1String(c.attendu2))) << lignes.join(u'\n').toStdString();
    }
}

} // namespace
