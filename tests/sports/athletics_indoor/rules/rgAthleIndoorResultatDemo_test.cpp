// The indoor results on the demonstration's second indoor championship,
// loaded from the database: the cases its entries were written for, its
// challenges and trophy, and the press rows through the collector.

#include "core/uSession.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "support/ChampionnatTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Generates the demonstration database, selects its indoor championship with challenges and checks
// the results calculated from the entries read back. SetUp does this afresh for each test and
// leaves the entries in inscriptions, from which the tests calculate results directly or go
// through the press collector. The settings test needs only the selected championship. find() and
// numec() link a student's index in the demonstration to a calculated participant. The current
// championship, the session and the sport hooks are global state, so the order of the steps
// matters.
class AthleIndoorResultatDemoTest : public TChampionnatTest {
protected:
    std::unique_ptr<TInscriptions> inscriptions;

    void SetUp() override
    {
        TChampionnatTest::SetUp();
        registerAthleIndoorCotationsTables(sportHooks());
        rDemoOptions options;
        // The option has to be set before the build, which takes the options as its input.
        demoOptions<rAthleIndoorDemoOptions>(options).challenges = true;
        buildDemoDatabase(options);
        const rDemoDatabase &d = demoDatabase();
        // The entries are created for the current championship, so the selection must succeed
        // first. A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(
            igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT_CHALLENGES, d.structureNumec));
        inscriptions = TInscriptions::createForCurrentChampionnat();
    }
    // Indexes start at 0 and numbers at 1: index 6 gives E000007.
    static QString numec(int index) { return QStringLiteral("E%1").arg(index + 1, 6, 10, QLatin1Char('0')); }
    // A student can have entries in several events, so both number and event label must match. The
    // pointer is borrowed from r and must not outlive it; null means that no family holds the
    // entry.
    static const TRgAthleIndoorResultatParticipant *find(const TRgAthleIndoorResultat &r, int index,
                                                         const char *epreuve)
    {
        for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers})
            for (const auto &p : r.participants.of(f))
                if (p->participant.numec == numec(index) && p->competition.epreuve.libelle == QLatin1String(epreuve))
                    return p.get();
        return nullptr;
    }
};

TEST_F(AthleIndoorResultatDemoTest, TheRoundsOfTheDemonstration)
{
    TRgAthleIndoorResultat resultat;
    QStringList feedback;
    resultat.calculateResultats(*inscriptions, &feedback);

    // Each case gives the student's index, the event, then the mark, place and origin expected in
    // the final. Indexes ending in 6 and in 7 are ranked apart in the long jump, which is why
    // place 1 appears twice.
    const struct {
        int eleve;
        const char *epreuve;
        int finale, place;
        const char *niveau;
    } cases[] = {
        // the better qualification mark ranks the long-jump final
        {6, "Longueur", 510, 1, "SERIE (510) car meilleure perf. qu'en FINALE (495)"},
        // equal marks: the jury's priority 1 before 2
        {26, "Longueur", 480, 2, "FINALE"},
        {16, "Longueur", 480, 3, "FINALE"},
        // an abandon without a mark, placed by the entry window after every mark of the final of four
        {36, "Longueur", 0, 4, "FINALE"},
        // equal marks without priority share the place
        {7, "Longueur", 430, 1, "FINALE"},
        {27, "Longueur", 420, 2, "FINALE"},
        {17, "Longueur", 420, 2, "FINALE"},
        // a runner keeps the final time, even slower than the qualification
        {10, "60M", 805, 2, "FINALE"},
        {20, "60M", 798, 1, "FINALE"},
        {30, "60M", 812, 3, "FINALE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.eleve);
        const auto *p = find(resultat, c.eleve, c.epreuve);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tours.finale.performance, c.finale);
        EXPECT_EQ(p->tours.finale.place, c.place);
        EXPECT_EQ(p->tours.finale.niveau_performance, QString::fromUtf8(c.niveau));
    }
    // the abandon without a time is taken with one point
    const auto *abandon = find(resultat, 0, "60M");
    // The single point has to show in the round and in the challenge score, which is the one the
    // teams add up.
    ASSERT_NE(abandon, nullptr);
    EXPECT_EQ(abandon->tours.serie.points, 1);
    EXPECT_EQ(abandon->tours.challenge.points, 1);
    EXPECT_EQ(abandon->tours.serie.niveau_performance, QStringLiteral("Abandon"));
    EXPECT_TRUE(feedback.contains(QStringLiteral("RECALCUL DES PLACES DE LA FINALES AVEC LES NOUVELLES VALEURS")));
    // The feedback holds one line framed by three stars per participant, so the count of such
    // lines must equal the size of the three families together.
    EXPECT_EQ(feedback.filter(QRegularExpression(QStringLiteral("^\\*\\*\\* .+ \\*\\*\\*$"))).size(),
              qsizetype(resultat.participants.courses.size() + resultat.participants.sauts.size() +
                        resultat.participants.lancers.size()));

    // every family has teams, ranked from 1 (teams equal all through at one place), each student in one valid team
    // at most
    EXPECT_EQ(resultat.sTypeEquipe, QStringLiteral("FORMEE_ET_AUTO"));
    for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers}) {
        SCOPED_TRACE(int(f));
        const auto &equipes = resultat.challenges.of(f);
        ASSERT_FALSE(equipes.empty());
        // The set is renewed for each family: a student may count in a runs team and again in a
        // jumps team, but not in two valid teams of one family.
        QSet<QString> eleves;
        for (size_t i = 0; i < equipes.size(); ++i) {
            // Teams tie only if both the total and the tie-break points agree. A tied team repeats
            // the place before it and the next one takes its position in the list, so totals of
            // 90, 80, 80, 70 with the 80s equal all through give 1, 2, 2, 4.
            const bool egale = i > 0 && equipes[i]->getTotal() == equipes[i - 1]->getTotal() &&
                               equipes[i]->pointsDepartage() == equipes[i - 1]->pointsDepartage();
            EXPECT_EQ(equipes[i]->place, egale ? equipes[i - 1]->place : int(i) + 1);
            for (const auto *m : equipes[i]->membres_equipe) {
                EXPECT_EQ(m->type_resultat, etr_Equipe);
                // Members of an invalid team are skipped before they enter the set, so they may
                // also belong to a valid team.
                if (equipes[i]->getTotal() == TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE)
                    continue;
                EXPECT_FALSE(eleves.contains(m->participant.numec)) << m->participant.numec.toStdString();
                eleves.insert(m->participant.numec);
            }
        }
    }
    // the formed team with its jury bonus of 3
    bool bonus = false;
    // A bonus field of 1 is worth 3 points here. The total is rebuilt from the counted members,
    // not from the whole team: three members with 20 points each would give 3 + 60 = 63.
    for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers})
        for (const auto &e : resultat.challenges.of(f))
            if (e->equipe.bonus == 1 && e->getTotal() != TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE) {
                int total = 3;
                for (const auto *m : e->membres_calcul)
                    total += m->tours.challenge.points;
                EXPECT_EQ(e->getTotal(), total);
                bonus = true;
            }
    // Without this flag the loop would pass even if no valid team had the bonus.
    EXPECT_TRUE(bonus);

    TRgAltheIndoorTrophe trophe;
    trophe.calculate(resultat.challenges.sauts, resultat.challenges.lancers, resultat.challenges.courses);
    EXPECT_EQ(trophe.associations.size(), 3u);
}

TEST_F(AthleIndoorResultatDemoTest, TeamsFromTheEntriesAsReadOrFromTheirList)
{
    // the calculation reads each entry as it makes it; a family's list read afresh gives the same teams
    TRgAthleIndoorResultat resultat;
    resultat.calculateResultats(*inscriptions);
    // Writes each team as place, name, total and counted members with their events. Comparing two
    // such lists therefore also checks the order of the teams and of their members.
    const auto equipes = [](const TRgAthleIndoorChallengesList &l) {
        QStringList out;
        for (const auto &e : l) {
            QString t = QStringLiteral("%1:%2:%3:").arg(e->place).arg(e->equipe.nom).arg(e->getTotal());
            for (const auto *m : e->membres_calcul)
                t += m->participant.numec + QLatin1Char('/') + m->competition.epreuve.libelle + QLatin1Char(' ');
            out << t;
        }
        return out;
    };
    int numero = 1;
    for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers}) {
        SCOPED_TRACE(int(f));
        // This is the list owned by resultat, not a copy. Reversing it moves the owning pointers
        // but not the participants, so the member pointers held by the first teams stay valid for
        // the comparison below.
        auto &participants = resultat.participants.of(f);
        // the list in another order: the key decides
        std::reverse(participants.begin(), participants.end());
        for (auto &p : participants) {
            // Puts the participants back to a state where they can be picked: the first
            // calculation marks team members as etr_Equipe, and the second run must not start from
            // its traces.
            p->challenge.saut = p->challenge.lancer = p->challenge.course = true;
            p->type_resultat = etr_Individuel;
        }
        TRgAthleIndoorChallengesList relues;
        // The associations, formed teams and limits come from the first result, so the order and
        // freshness of the list are what differs between the two runs.
        calculateAthleIndoorResultatsChallenge(participants, relues, resultat.associations, resultat.equipes, f,
                                               resultat.sTypeEquipe, resultat.nNbParticipantsMaxParEquipe,
                                               resultat.nNbParticipantsParEquipePourCalcul, false, numero);
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(relues.empty());
        EXPECT_EQ(equipes(relues), equipes(resultat.challenges.of(f)));
    }
}

TEST_F(AthleIndoorResultatDemoTest, CompetitionSettingsOfThePrints)
{
    TEpreuvesParametres parametres;
    // The parameters are loaded for the selected championship before they are handed to
    // getCompetition.
    parametres.initialiseCurrentChampionnat();
    TRgAthleIndoorClassementCompetitions competitions;
    const struct {
        int epreuve;
        const char *groupe, *nom;
        eAthleIndoorChallenge challenge;
        eSortCotations sort;
    } cases[] = {
        {63, "GROUPE I", "60M", aic_Courses, esc_Asc},
        {64, "GROUPE III", "1000M", aic_Courses, esc_Asc},
        {65, "GROUPE IV", "Longueur", aic_Sauts, esc_Desc},
        {3, "GROUPE V", "Poids", aic_Lancers, esc_Desc},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nom);
        const auto &r =
            competitions.getCompetition(1119, c.epreuve, parametres, QLatin1String(c.groupe), QLatin1String(c.nom));
        EXPECT_EQ(r.challenge, c.challenge);
        EXPECT_EQ(r.sort_performance, c.sort);
        EXPECT_EQ(r.mode_tour, igCurrentChampionnat.getParamModeTour(1119, c.epreuve));
        // asked again, the same settings
        EXPECT_EQ(&competitions.getCompetition(1119, c.epreuve, parametres, QString(), QString()), &r);
    }
    // An unknown group is refused when an entry is first made. The number 1120 has not been asked
    // for yet; with 1119 and 63 the stored entry would be returned and the group not looked at.
    EXPECT_THROW(competitions.getCompetition(1120, 63, parametres, QStringLiteral("Groupe 6"), QStringLiteral("60M")),
                 std::runtime_error);
}

TEST_F(AthleIndoorResultatDemoTest, PressRowsThroughTheCollectorAndTheJumpsTrace)
{
    registerAthleIndoorRules(sportHooks());
    TPresse presse;
    presse.config.max_individuel = 3;
    presse.config.max_equipe = 3;
    // Debug mode is on only while the rows are prepared, which is when the jumps trace read below
    // gets written. It is turned off again because the session is global.
    igSession.mode_debug = true;
    presse_Preparer(presse, inscriptions.get());
    igSession.mode_debug = false;
    sportHooks().presse.clear();
    EXPECT_FALSE(presse.list.individuel.empty());
    QStringList trophee;
    for (const auto &i : presse.list.equipe)
        if (i->inscription.competition.prefixe == QLatin1String("6"))
            trophee << i->nom + QLatin1Char('|') + i->performance_formatee;
    // The demonstration has three associations in its trophy, and the limit of 3 lets them all
    // through.
    EXPECT_EQ(trophee.size(), 3);
    for (const QString &t : trophee)
        EXPECT_TRUE(t.endsWith(QStringLiteral(" pts."))) << t.toStdString();

    // the jumps trace lists each association's group IV candidates after its line
    QFile f(QDir(GetCommonAppDataDirectoryLogs()).filePath(QStringLiteral("challenges_saut.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const qsizetype as = lignes.indexOf(QRegularExpression(QStringLiteral("^ASSOCIATIONS : .*\\(AS EZ\\) \\*+$")));
    // indexOf gives -1 when no line matches, and the checks below would then read from the start
    // of the file instead of after the association's line.
    ASSERT_GE(as, 0);
    EXPECT_EQ(lignes[as + 1], QStringLiteral("GROUPE IV - Saut"));
    EXPECT_TRUE(lignes[as + 2].contains(QStringLiteral("] Groupe :GROUPE IV"))) << lignes[as + 2].toStdString();
}

} // namespace
