// The program's demo keeps the rules of its own sports: every kind has its championship with marks,
// no lane is taken twice, every runner has his bib, places are complete where the finish line checks
// them, relays are composed as their rules want, and the rest of what each sport's windows show in red.

#include "core/DataModSGBD.h"
#include "core/aCompetitions.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/rgRelaisCheck.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/cross/rules/rgCrossArrivees.h"
#include "sports/cross/rules/uFinishers.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"
#include "support/ProgramDemo.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

namespace {

class DemoValidityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openProgramDemoDatabase(); }
    static void TearDownTestSuite() { closeProgramDemoDatabase(); }
    void SetUp() override
    {
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        resetCurrentChampionnat();
    }

    static QString structure() { return demoDatabase().structureNumec; }
    static QList<int> championnats()
    {
        QList<int> ids;
        for (const QString &id : iAccessDB->getQueryList(
                 QStringLiteral("SELECT FK_CHAMPIONNATS_ID FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = 1"
                                " AND FK_STRUCTURES_NUMEC = ? ORDER BY 1"),
                 {structure()}))
            ids << id.toInt();
        return ids;
    }
    static std::unique_ptr<TInscriptions> select(int championnat)
    {
        EXPECT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, structure()));
        return TInscriptions::createWithParams(structure(), championnat, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                               INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    }
    static int count(const QString &sql, const SqlParams &params = {})
    {
        return iAccessDB->getQueryIntValue(sql, -1, params);
    }
};

// One championship of every kind the program runs, each with entries and marks.
TEST_F(DemoValidityTest, EveryKindHasAChampionshipWithMarks)
{
    std::set<eChampionnatSports> kinds;
    const QList<int> ids = championnats();
    EXPECT_GE(ids.size(), 20);
    for (int id : ids) {
        SCOPED_TRACE(id);
        const auto inscriptions = select(id);
        kinds.insert(convertCurrentChampionnatSportToEnum());
        EXPECT_GT(inscriptions->count(), 0);
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM RESULTATS R JOIN COMPETITIONS C ON C.ID = R.COMPETITION_ID"
                                       " WHERE C.FK_CHAMPIONNATS_ID = ?"),
                        {id}),
                  0);
    }
    for (eChampionnatSports k : programKinds())
        EXPECT_TRUE(kinds.count(k)) << "kind " << int(k);
}

// What each sport's window shows in red or refuses, counted in the store: each query counts the faults.
TEST_F(DemoValidityTest, NoRowBreaksItsSportsRules)
{
    // the result codes of a heat and a lane, per sport, with the lanes its championships configure
    const QString lanes = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT S.COMPETITION_ID, S.EPREUVE_ID, S.VALEUR_RESULTAT AS SERIE, L.VALEUR_RESULTAT AS "
        "COULOIR"
        " FROM RESULTATS S JOIN RESULTATS L ON L.NUMEC_ELEVE = S.NUMEC_ELEVE AND L.COMPETITION_ID ="
        " S.COMPETITION_ID AND L.EPREUVE_ID = S.EPREUVE_ID AND L.TYPE_RESULTAT = ?"
        " WHERE S.TYPE_RESULTAT = ? AND S.COMPETITION_ID IN (SELECT C.ID FROM COMPETITIONS C JOIN CHAMPIONNATS H"
        " ON H.ID = C.FK_CHAMPIONNATS_ID WHERE H.FK_SPORTS_ID = ?)"
        " GROUP BY 1, 2, 3, 4 HAVING COUNT(*) > 1 OR MAX(CAST(L.VALEUR_RESULTAT AS INTEGER)) > ?)");
    const struct {
        const char *what;
        int sport, serie, couloir, couloirs;
    } heats[] = {
        {"outdoor heats", SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR, 8},
        {"outdoor finals", SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_SERIE,
         TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_COULOIR, 8},
        {"swimming heats", SPORTS_NATATION_ID_DEFAULT, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE,
         TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, 5},
        {"indoor heats", SPORTS_ATHLE_INDOOR_ID_DEFAULT, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE,
         TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR, 6},
        {"triathlon heats", SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE,
         TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR, 6},
    };
    for (const auto &h : heats)
        EXPECT_EQ(count(lanes, {h.couloir, h.serie, h.sport, h.couloirs}), 0) << h.what;
    // swimming configures its lanes by championship
    for (int id : {demoDatabase().championnatNatation, demoDatabase().championnatNatationElite,
                   demoDatabase().championnatNatationSimple}) {
        select(id);
        EXPECT_EQ(igCurrentChampionnat.getParamNbCouloirs(), 5) << id;
    }

    // athletics keeps a bib per championship, cross-country one per race
    const QString sansDossard = QStringLiteral(
        "SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ JOIN COMPETITIONS C ON C.ID = IJ.FK_COMPETITIONS_ID"
        " JOIN CHAMPIONNATS H ON H.ID = C.FK_CHAMPIONNATS_ID JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
        " JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID WHERE H.FK_SPORTS_ID = ? AND NOT EXISTS (SELECT 1"
        " FROM RESULTATS R WHERE R.NUMEC_ELEVE = E.NUMEC_ELEVE AND R.TYPE_RESULTAT = ? AND ((R.STRUCTURE_NUMEC ="
        " IJ.FK_STRUCTURES_NUMEC AND R.COMPETITION_ID = IJ.FK_COMPETITIONS_ID) OR R.STRUCTURE_NUMEC ="
        " IJ.FK_STRUCTURES_NUMEC || '|' || H.ID))");
    for (int sport : {SPORTS_CROSS_ID_DEFAULT, SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, SPORTS_ATHLE_INDOOR_ID_DEFAULT,
                      SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, SPORTS_ESCALADE_ID_DEFAULT})
        EXPECT_EQ(count(sansDossard, {sport, TYPE_RESULTAT_CROSS_STR_DOSSARD}), 0)
            << "entries without a bib, sport " << sport;

    // the gymnastics score and state, the climbing competition
    static_assert(TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS == 80 && TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT == 83 &&
                  PARTICIPANT_ETAT_DISQUALIFIE == 2);
    static_assert(SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT == 8 && SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT == 2 &&
                  SPORTS_ESCALADE_ID_DEFAULT == 25);
    const struct {
        const char *what;
        const char *sql;
    } faults[] = {
        {"team racket and climbing entries outside a sub-championship",
         "SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES IJ JOIN COMPETITIONS C ON C.ID = IJ.FK_COMPETITIONS_ID"
         " JOIN CHAMPIONNATS H ON H.ID = C.FK_CHAMPIONNATS_ID WHERE H.FK_SPORTS_ID IN (8, 2, 25) AND IJ.FK_EQUIPES_ID"
         " IS NOT NULL AND IJ.FK_SOUS_CHAMPIONNATS_ID IS NULL"},
        {"disqualified gymnasts with a score",
         "SELECT COUNT(*) FROM RESULTATS D JOIN RESULTATS N ON N.NUMEC_ELEVE = D.NUMEC_ELEVE AND N.COMPETITION_ID ="
         " D.COMPETITION_ID AND N.EPREUVE_ID = D.EPREUVE_ID AND N.TYPE_RESULTAT = 80"
         " WHERE D.TYPE_RESULTAT = 83 AND D.VALEUR_RESULTAT = '2'"},
        {"teams of several associations",
         "SELECT COUNT(*) FROM (SELECT IJ.FK_EQUIPES_ID FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID ="
         " IJ.FK_INSCRIPTIONS_ID JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID WHERE IJ.FK_EQUIPES_ID IS NOT"
         " NULL GROUP BY 1 HAVING COUNT(DISTINCT E.FK_ASSOCIATIONS_NUMEC) > 1)"},
        {"rope teams of several categories",
         "SELECT COUNT(*) FROM (SELECT IJ.FK_EQUIPES_ID FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID ="
         " IJ.FK_INSCRIPTIONS_ID JOIN ELEVES E ON E.FK_LICENCES_ID = I.FK_LICENCES_ID JOIN ELEVES_CATEGORIES_SPORTS"
         " K ON K.FK_ELEVES_NUMEC = E.NUMEC_ELEVE WHERE IJ.FK_COMPETITIONS_ID = 1081 GROUP BY 1"
         " HAVING COUNT(DISTINCT K.FK_CATEGORIES_ID) > 1 OR COUNT(*) <> 2)"},
    };
    for (const auto &f : faults)
        EXPECT_EQ(count(QString::fromUtf8(f.sql)), 0) << f.what;
}

// Every entry is in a competition that runs the student's sex and category, as the entry window offers them.
TEST_F(DemoValidityTest, EntriesFollowTheirCompetitionsCategories)
{
    QHash<QPair<int, int>, QVector<QPair<QString, QString>>> paires;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const auto inscriptions = select(id);
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            const QPair<int, int> cle{r.competition.id, r.epreuve.id};
            if (!paires.contains(cle))
                paires.insert(cle, getGenresCategoriesCompetition(cle.first, cle.second));
            const QString categorie = iAccessDB->getQueryStrValue(
                QStringLiteral("SELECT C.LIBELLE_LONG FROM ELEVES_CATEGORIES_SPORTS K JOIN CATEGORIES C ON C.ID ="
                               " K.FK_CATEGORIES_ID WHERE K.FK_ELEVES_NUMEC = ?"),
                {r.eleve.numec_eleve});
            EXPECT_TRUE(paires.value(cle).contains({r.eleve.genre.libelle_court, categorie.trimmed()}))
                << r.competition.libelle.toStdString() << " / " << r.epreuve.libelle.toStdString() << " : "
                << r.eleve.nom.toStdString() << " " << r.eleve.genre.libelle_court.toStdString() << " "
                << categorie.toStdString();
        }
    }
}

// The Critérium's results rank complete teams at both of its levels: each with the four strokes, four
// swims more and both relays, as its results print and press workbook list them.
TEST_F(DemoValidityTest, CriteriumRanksCompleteTeams)
{
    // the entries read their points from the swimming tables, as the program's start installs them
    registerNatationCotationsRules(sportHooks());
    const auto inscriptions = select(demoDatabase().championnatNatation);
    TRgNatationCriteriumResultats resultats;
    resultats.calculateResultats(*inscriptions);
    for (const auto *niveau : {&resultats.niveaux.college_promotionnel, &resultats.niveaux.college_elite}) {
        EXPECT_TRUE(niveau->incompletes.empty());
        ASSERT_GE(niveau->equipes.size(), 2U);
        QSet<int> points;
        for (const auto &equipe : niveau->equipes) {
            SCOPED_TRACE(equipe->nom.toStdString());
            EXPECT_GE(equipe->place, 1);
            EXPECT_EQ(equipe->groupe_3.gBest_relais_4x25m_4_nages.list.size(), 4U);
            EXPECT_EQ(equipe->groupe_3.gBest_relais_4x25m_nage_libre.list.size(), 4U);
            points.insert(equipe->points);
        }
        // the times earn different points: the ranking is not a tie of every team
        EXPECT_GT(points.size(), 1);
    }
}

// Every racket day is played: each pool's matches finished with a winner and the pool ranked, a day of pools
// alone with its final places, and the finals' draw decided from its first round to its final, the ranking
// led by the final's winner.
TEST_F(DemoValidityTest, RacketDaysArePlayed)
{
    const rDemoDatabase &d = demoDatabase();
    for (int id : {d.championnatBadminton, d.championnatTennisDeTableEquipe, d.championnatBadmintonEquipe,
                   d.championnatTennisDeTable, d.championnatBadmintonTableau}) {
        SCOPED_TRACE(id);
        select(id);
        auto tree = TInscriptionsExpertRaquettes::createForCurrentChampionnat();
        ASSERT_EQ(tree->journees().size(), 1);
        TInscriptionsExpertJournee &j = *tree->journees().first();
        EXPECT_TRUE(tree->completePoules(j.data.competition, j.data.epreuve, j.data.numero));
        TRaquettesJourneeManager *manager = tree->journeeManager(j);
        ASSERT_TRUE(manager);
        manager->lirePoules(*tree, j);
        manager->calculatePoulesMatchsPoints();
        int poules = 0;
        for (const auto &p : manager->poules) {
            if (p->numero <= 0)
                continue;
            SCOPED_TRACE(p->numero);
            ++poules;
            const int n = int(p->participants.size());
            EXPECT_EQ(int(p->matchs.size()), n * (n - 1) / 2);
            for (const auto &m : p->matchs) {
                EXPECT_EQ(m->avancement, TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE) << m->numero;
                EXPECT_EQ(m->p1.victoire + m->p2.victoire, 1) << m->numero;
            }
            EXPECT_EQ(int(p->classement.size()), n);
        }
        EXPECT_GE(poules, 2);
        if (!tree->hasTableau(j)) {
            // a day of pools alone: every player or team with its final place, as its final ranking prints them
            QMap<QString, int> places;
            for (const TInscription *i : j.inscriptions)
                places.insert(i->data.equipe.id > 0 ? QString::number(i->data.equipe.id) : i->data.eleve.numec_eleve,
                              raquettesOf(i->data).tableau.indice.calcule);
            QList<int> rangs = places.values();
            std::sort(rangs.begin(), rangs.end());
            for (int k = 0; k < rangs.size(); ++k)
                EXPECT_EQ(rangs[k], k + 1);
            continue;
        }
        manager->fillTableaux(*tree, j, false);
        ASSERT_TRUE(manager->tableaux);
        TRgRaquetteTableau_Base &tableau = *manager->tableaux;
        tableau.calculateClassement(*tree, j, tree->feedbacks);
        const QString champion = tableau.getVainqueur(tableau.match(tableau.definition().finale), &j);
        EXPECT_TRUE(isCorrectIdentifiant(champion));
        ASSERT_EQ(tableau.classement_final.classement.size(), j.inscriptions.size());
        const TRgRaquetteTableauClassement &premier = *tableau.classement_final.classement.begin()->second;
        EXPECT_EQ(premier.valeurs.origine, RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU);
        ASSERT_TRUE(premier.inscription);
        EXPECT_EQ(premier.inscription->data.eleve.numec_eleve, champion);
        // a seed loses in the demo's draw: the places follow the matches, the final's loser second, and
        // some place is not the draw position its player started from
        const recRaquetteTableauMatch &finale = tableau.match(tableau.definition().finale);
        const QString second = finale.p1.identifiant == champion ? finale.p2.identifiant : finale.p1.identifiant;
        const TRgRaquetteTableauClassement &deuxieme = *std::next(tableau.classement_final.classement.begin())->second;
        EXPECT_EQ(deuxieme.inscription->data.eleve.numec_eleve, second);
        int surprises = 0;
        for (const auto &[key, c] : tableau.classement_final.classement)
            surprises += c->valeurs.origine == RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU &&
                         c->classement != raquettesOf(c->inscription->data).tableau.indice.calcule;
        EXPECT_GT(surprises, 0);
    }
}

// Every round a competition runs is complete, as the entry windows check it before their results: no
// "pas tous renseignés"; each gymnastics programme runs finals, and its finalists have their marks.
TEST_F(DemoValidityTest, EveryRoundIsFilled)
{
    // the riders' trial points are computed by their sport's rules, as the program's start installs them
    registerVttRules(sportHooks());
    const rDemoDatabase &d = demoDatabase();
    const QSet<int> gymnastique = {d.championnatGymnastiqueEliteFemme,        d.championnatGymnastiqueEliteHomme,
                                   d.championnatGymnastiquePromotionnelFemme, d.championnatGymnastiquePromotionnelMixte,
                                   d.championnatGymnastiquePromotionnelHomme, d.championnatGymnastiqueLycee};
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const auto inscriptions = select(id);
        // racket matches are checked by their days
        if (isChampionnatRaquette(igCurrentChampionnat))
            continue;
        TPerfsFilledSession session;
        QSet<QPair<int, int>> paires;
        int finales = 0;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            paires.insert({r.competition.id, r.epreuve.id});
        }
        for (const auto &[competition, epreuve] : std::as_const(paires)) {
            QStringList feedback;
            const recCompletelyPerformanceFilled f =
                inscriptions->isCompletelyPerformanceFilled(competition, epreuve, false, &feedback);
            for (const recPerformancesFilledTour *tour : {&f.serie, &f.demi, &f.finale})
                EXPECT_TRUE(!tour->enable || tour->complete) << competition << "/" << epreuve << "\n"
                                                             << feedback.join(QLatin1Char('\n')).toStdString();
            finales += f.finale.enable ? 1 : 0;
        }
        if (gymnastique.contains(id)) {
            EXPECT_GT(finales, 0);
        }
    }
}

// "Edition des résultats" of each race finds every place filled and in sequence.
TEST_F(DemoValidityTest, EveryCrossRaceIsPlaced)
{
    const auto inscriptions = select(demoDatabase().championnatCross);
    const auto finishers =
        TFinishers::createWithParams(structure(), inscriptions.get(), EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID);
    const QStringList races = iAccessDB->getQueryList(
        QStringLiteral("SELECT ID FROM COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?"), {demoDatabase().championnatCross});
    ASSERT_GE(races.size(), 7);
    for (const QString &race : races) {
        const QString nom =
            iAccessDB->getQueryStrValue(QStringLiteral("SELECT NOM FROM COMPETITIONS WHERE ID = ?"), {race.toInt()});
        SCOPED_TRACE(nom.toStdString());
        TRgCrossArrivees ligne(*finishers, true);
        ligne.initWith(structure(), demoDatabase().championnatCross, TDateTime(), EMPTY_INT_ID, nom, race.toInt());
        for (const auto &f : finishers->list)
            ligne.fillFinisher(*f);
        EXPECT_GT(ligne.rows().size(), 0U);
        const QStringList incoherences = ligne.incoherences();
        EXPECT_TRUE(incoherences.isEmpty()) << incoherences.join(QLatin1Char('\n')).toStdString();
    }
    // and the championship ranks its teams
    EXPECT_NE(igCurrentChampionnat.getParamTypeEquipe(), QStringLiteral("NONE"));
}

// Every relay of every championship is composed as its rules want, and its members agree.
TEST_F(DemoValidityTest, EveryRelayIsCorrect)
{
    int relais = 0;
    for (int id : championnats()) {
        SCOPED_TRACE(id);
        const auto inscriptions = select(id);
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            if (!r.competition.is_relais)
                continue;
            ++relais;
            EXPECT_EQ(r.relais.is_correct_relais, RELAIS_CORRECT)
                << r.competition.libelle.toStdString() << " " << r.relais.nom.toStdString();
        }
        const QStringList conflits = relaisConflits(*inscriptions);
        EXPECT_TRUE(conflits.isEmpty()) << conflits.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(relais, 0);
}

// Outdoor athletics ranks its formed teams of every category, each composed as the team scoring wants
// (members, one relay, the spread of events), and keeps some students alone for its rankings.
TEST_F(DemoValidityTest, OutdoorEntriesAreInTeamsTheRulesRank)
{
    // the entries read their points from the demonstration tables, as the program's start installs them
    registerAthlePleinAirCotationsTables(sportHooks());
    const auto inscriptions = select(demoDatabase().championnatCourant);
    EXPECT_NE(igCurrentChampionnat.getParamTypeEquipe(), QStringLiteral("NONE"));
    int enEquipe = 0, seuls = 0;
    QSet<QString> categories;
    for (int i = 0; i < inscriptions->count(); ++i) {
        const rInscription &r = inscriptions->item(i)->data;
        (r.equipe.id > 0 ? enEquipe : seuls) += 1;
        categories.insert(r.competition.libelle);
        // each individual mark is in a column of its category's table: a run the table does not score
        // would get the default point alone and weigh nothing in the team totals
        if (!r.competition.is_relais) {
            EXPECT_GT(r.tours.serie.points, 1) << r.competition.libelle.toStdString() << " / "
                                               << r.epreuve.libelle.toStdString() << " : " << r.tours.serie.performance;
        }
    }
    EXPECT_GT(enEquipe, 0);
    EXPECT_GT(seuls, 0);
    // the prints and the points tables read the category from the competition's label
    EXPECT_EQ(categories, QSet<QString>({"BF", "BG", "MF", "MG"}));

    TAthlePleinAirCheckEquipes check;
    TCheckEquipeFeedback feedback;
    check.checkWith(*inscriptions, EMPTY_INT_ID, feedback);
    EXPECT_TRUE(feedback.error.isEmpty()) << feedback.error.join(QLatin1Char('\n')).toStdString();
    // every category forms teams, the minimes with their own relay
    for (const char *categorie : {"BF", "BG", "MF", "MG"})
        EXPECT_FALSE(feedback.succes
                         .filter(QRegularExpression(QStringLiteral("^Equipe : .* - %1$").arg(QLatin1String(categorie))))
                         .isEmpty())
            << categorie;

    // and the team scoring of the results print ranks them without an error to report
    TRgAthlePleinAirResultatsFeedback scoring;
    TRgAthlePleinAirResultats calcul;
    calcul.trace_equipes = false;
    calcul.calculateResultatsForAssociation(*inscriptions, QString(), &scoring, true);
    EXPECT_TRUE(scoring.slError.isEmpty()) << scoring.slError.join(QLatin1Char('\n')).toStdString();
    int classees = 0;
    QSet<int> totaux;
    for (const auto &ss : calcul.equipes.sous_championnats)
        for (int i = 0; i < ss->equipes.list.count(); ++i)
            if (!ss->equipes.list.object(i)->isNonClassee()) {
                ++classees;
                totaux.insert(ss->equipes.list.object(i)->getTotal());
            }
    EXPECT_GE(classees, 4);
    // the teams' totals tell them apart: not a sum of the same few points
    EXPECT_GE(totaux.size(), classees / 2);
    registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
}

// The outdoor demo's marks score as an official scores them: in each event, the better mark never earns
// fewer points, and the marks spread over many values, not the three rows the shipped tables know.
TEST_F(DemoValidityTest, OutdoorMarksScoreByTheirRank)
{
    registerAthlePleinAirCotationsTables(sportHooks());
    for (int championnat : {demoDatabase().championnatCourant, demoDatabase().championnatAthlePleinAirCJ}) {
        SCOPED_TRACE(championnat);
        const auto inscriptions = select(championnat);
        const TAthleCotationsTables *tables = getAthleCotationsTables(acf_PleinAir);
        ASSERT_NE(tables, nullptr);
        // (mark, points) of every event of every category
        QMap<QString, QList<std::pair<int, int>>> parEpreuve;
        QMap<QString, bool> plusGrandeMeilleure;
        QSet<int> points;
        for (int i = 0; i < inscriptions->count(); ++i) {
            const rInscription &r = inscriptions->item(i)->data;
            if (r.competition.is_relais || r.tours.serie.performance <= 0)
                continue;
            const QString cle = r.competition.libelle + QStringLiteral(" / ") + r.epreuve.libelle;
            parEpreuve[cle].append({r.tours.serie.performance, r.tours.serie.points});
            plusGrandeMeilleure[cle] = tables->getSortCotation(r.epreuve.libelle) == esc_Desc;
            points.insert(r.tours.serie.points);
        }
        ASSERT_FALSE(parEpreuve.isEmpty());
        EXPECT_GE(points.size(), 15);
        for (auto it = parEpreuve.begin(); it != parEpreuve.end(); ++it) {
            auto marques = it.value();
            std::sort(marques.begin(), marques.end());
            if (plusGrandeMeilleure[it.key()])
                std::reverse(marques.begin(), marques.end());
            for (qsizetype m = 1; m < marques.size(); ++m)
                EXPECT_GE(marques[m - 1].second, marques[m].second)
                    << it.key().toStdString() << " : " << marques[m - 1].first << " puis " << marques[m].first;
            // two marks far apart do not tie
            if (marques.size() >= 4 && marques.front().first != marques.back().first) {
                EXPECT_GT(marques.front().second, marques.back().second) << it.key().toStdString();
            }
        }
    }
    registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
}

} // namespace
