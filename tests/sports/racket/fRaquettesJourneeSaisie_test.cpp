// A racket day played through the windows as an organiser types it, in badminton and in table tennis, on a
// championship downloaded from the platform, which stores no racket parameter: the matches play the sport's own rule
// (badminton 2-0 and 2-1 in sets of 21, table tennis 3-0, 3-1 and 3-2 in sets of 11), shown above them. The pools
// typed set by set (a match typed on one side only, a set typed after a decided match, the pools half played), the
// draw set in the configuration window, the pre-round seeds, a pool reopened and its result changed after them, the
// pre-round played and one side of it cleared once the draw is under way, the draw played to its end. The test works
// out the pool places, the seeds, the draw positions and the final ranking from the scores it types, and finds them in
// the store, the windows' rows, the prints' text (pdftotext) and the upload's JSON. A team pools day likewise: one side
// of an encounter cleared, the other's score kept, the day refused while a match remains, then ranked.

#include "RaquettesWindowsFixture.h"
#include "sports/racket/cExportResultatsRaquettes.h"
#include "sports/racket/fRaquettePoulesClassement.h"
#include "sports/racket/fRaquettePoulesInput.h"
#include "sports/racket/fRaquettePreTourDispatch.h"
#include "sports/racket/fRaquettePreTourInput.h"
#include "sports/racket/fRaquetteTableauxClassement.h"
#include "sports/racket/fRaquetteTableauxDispatch.h"
#include "sports/racket/fRaquetteTableauxInput.h"
#include "sports/racket/frRaquettePerformances.h"
#include "support/ResultatsJson.h"
#include "support/SportKinds.h"
#include "support/UploadFixture.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace {

// How a sport plays a match: the points that win a set, the sets of a match and how many win it; the platform's
// name and identifier of the sport.
struct recSportJoue {
    eChampionnatSports kind;
    int setsGagnantsParametre; // RAQUETTE_NB_SETS_GAGNANTS
    int points;
    int sets;
    int gagnants;
    const char *nom;
    int sportId;
};
const recSportJoue kBadminton{cs_Raquette_Badminton, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2, 21, 3, 2,
                              "Badminton",           SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT};
const recSportJoue kTennisDeTable{cs_Raquette_TennisTable, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3, 11, 5, 3,
                                  "Tennis de table",       SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT};

// A match as the test types it: each set, side 1's points then side 2's.
using TScore = QVector<std::pair<int, int>>;

// What one side counts of its matches, as the pool ranks on it.
struct recBilan {
    int victoires = 0, setsGagnes = 0, setsPerdus = 0, pointsGagnes = 0, pointsPerdus = 0;
    int ecartSets() const { return setsGagnes - setsPerdus; }
    int ecartPoints() const { return pointsGagnes - pointsPerdus; }
};

// One pool match: its pool, number, sides and the score the test gives it.
struct recMatchPoule {
    int poule = 0;
    int numero = 0;
    QString p1, p2;
    TScore score;
};

QString nom(const QString &numec)
{
    return QStringLiteral("NOM") + numec + QStringLiteral(" Prénom");
}

// The sets won by each side of a score.
std::pair<int, int> setsDe(const TScore &score)
{
    int a = 0, b = 0;
    for (const auto &[x, y] : score)
        ++(x > y ? a : b);
    return {a, b};
}

class RaquettesJourneeSaisieTest : public TRaquettesTestOn<UploadTest> {
protected:
    TScriptedSetupServices services;
    recSportJoue sport = kBadminton;
    // the pool matches as the pool window lists them, with the scores planned
    QVector<recMatchPoule> matchs;

    void SetUp() override
    {
        TRaquettesTestOn<UploadTest>::SetUp();
        setSetupServices(&services);
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
    }
    void TearDown() override
    {
        fermerApercus();
        igFormRaquettesPoulesMatchs = nullptr;
        igFormRaquettesPreTourInput = nullptr;
        igFormRaquettesTableauInput = nullptr;
        setSetupServices(nullptr);
        TRaquettesTestOn<UploadTest>::TearDown();
    }

    // A window opened on the competition and event (one day: no day chooser).
    template <class F> std::unique_ptr<F> ouvrir()
    {
        auto f = TFormBase::createForm<F>();
        services.competitions << paireRaquettes(COMPETITION, EPREUVE);
        f->btnCompetitionsClick();
        return f;
    }
    static QString attente(TFormRaquettesBase &f)
    {
        return f.memoAttente && !f.memoAttente->isHidden()
                   ? f.memoAttente->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                   : QString();
    }
    static QStringList magasin()
    {
        return iAccessDB->getQueryList(
            QStringLiteral("SELECT NUMEC_ELEVE || ':' || TYPE_RESULTAT || '=' || VALEUR_RESULTAT FROM RESULTATS "
                           "ORDER BY 1"));
    }
    QHash<QString, int> storedInt(int code) const
    {
        QHash<QString, int> values;
        const auto s = stored(code);
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            values.insert(it.key(), it.value().toInt());
        return values;
    }

    // ---- The championship as the platform gives it.

    static QJsonObject reference(int id, const QString &libelle, const char *membre = "libelle")
    {
        return {{QStringLiteral("id"), id}, {QString::fromLatin1(membre), libelle}};
    }
    // The structure's championship of the sport, individual, downloaded with its content (one competition "Simple
    // BG" of one event "Simple" on 14/05/2025) and the entries of the players given (numec, level), as the
    // championships window brings them; then made current. The platform sends no racket parameter.
    void telecharger(const recSportJoue &s, const QVector<std::pair<QString, QString>> &joueurs)
    {
        igUtilisateur.data.sport_identifiants.set(kindFamily(s.kind), s.sportId);
        gStandIn->answer(
            QStringLiteral("sw_get_championnat_list"),
            wsStatus(0, QStringLiteral("OK"),
                     {{QStringLiteral("championnats"),
                       QJsonArray{
                           QJsonObject{{QStringLiteral("id"), CHAMPIONNAT},
                                       {QStringLiteral("titre"), QStringLiteral("Championnat départemental")},
                                       {QStringLiteral("mode_sport"), reference(1, QStringLiteral("Individuel"))},
                                       {QStringLiteral("sport"), reference(s.sportId, QString::fromUtf8(s.nom), "nom")},
                                       {QStringLiteral("niveau"), reference(1, QStringLiteral("Départemental"))}}}}}));
        ASSERT_TRUE(client->sw_GetChampionnat_List(S)) << FGlobalErrorText.toStdString();
        const auto genre = [](int id, const char *libelle, const char *court) {
            return QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("libelle"), QString::fromUtf8(libelle)},
                               {QStringLiteral("libelle_court"), QString::fromUtf8(court)}};
        };
        const QJsonObject categorie{{QStringLiteral("id"), CAT_B},
                                    {QStringLiteral("libelle"), QStringLiteral("B")},
                                    {QStringLiteral("libelle_long"), QStringLiteral("Benjamins")}};
        const QJsonObject epreuve{
            {QStringLiteral("id"), EPREUVE},
            {QStringLiteral("nom"), QStringLiteral("Simple")},
            {QStringLiteral("groupe"), reference(1, QStringLiteral("SIMPLE"), "nom")},
            {QStringLiteral("genre_categories"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 11},
                                    {QStringLiteral("libelle_court"), QStringLiteral("BG")},
                                    {QStringLiteral("genre"), genre(1, "Garçon", "G")},
                                    {QStringLiteral("categorie"), categorie}}}},
            {QStringLiteral("journees"),
             QJsonArray{QJsonObject{
                 {QStringLiteral("numero"), 1},
                 {QStringLiteral("date_debut"), QStringLiteral("20250514")},
                 {QStringLiteral("date_fin"), QStringLiteral("20250514")},
                 {QStringLiteral("localisation"), QJsonObject{{QStringLiteral("id"), 71},
                                                              {QStringLiteral("adresse"), QStringLiteral("Gymnase")},
                                                              {QStringLiteral("code_postal"), QStringLiteral("35000")},
                                                              {QStringLiteral("ville"), QStringLiteral("Rennes")}}}}}}};
        gStandIn->answer(
            QStringLiteral("sw_get_championnat_content"),
            wsStatus(0, QStringLiteral("OK"),
                     {{QStringLiteral("competitions"),
                       QJsonArray{QJsonObject{{QStringLiteral("competition_id"), COMPETITION},
                                              {QStringLiteral("competition_nom"), QStringLiteral("Simple BG")},
                                              {QStringLiteral("epreuves"), QJsonArray{epreuve}}}}},
                      {QStringLiteral("ss_championnats"), QJsonArray{}}}));
        QJsonArray inscrits;
        for (const auto &[numec, niveau] : joueurs) {
            const int n = int(inscrits.size()) + 1;
            inscrits.append(
                QJsonObject{{QStringLiteral("inscription_id"), 5000 + n},
                            {QStringLiteral("licence_id"), 4000 + n},
                            {QStringLiteral("niveau"), niveau},
                            {QStringLiteral("eleve"),
                             QJsonObject{{QStringLiteral("numec"), numec},
                                         {QStringLiteral("nom"), QStringLiteral("NOM") + numec},
                                         {QStringLiteral("prenom_usuel"), QStringLiteral("Prénom")},
                                         {QStringLiteral("date_naissance"), QStringLiteral("20130304")},
                                         {QStringLiteral("genre"), genre(1, "Garçon", "G")},
                                         {QStringLiteral("association"),
                                          QJsonObject{{QStringLiteral("numec"), QStringLiteral("AS1")},
                                                      {QStringLiteral("nom"), QStringLiteral("Association ASA")},
                                                      {QStringLiteral("ville"), QStringLiteral("Rennes")},
                                                      {QStringLiteral("sigle"), QStringLiteral("ASA")}}},
                                         {QStringLiteral("licence"),
                                          QJsonObject{{QStringLiteral("id"), 4000 + n},
                                                      {QStringLiteral("numero"), QStringLiteral("L") + numec}}}}}});
        }
        const QJsonObject page = wsStatus(
            0, QStringLiteral("OK"),
            {{QStringLiteral("total"), int(inscrits.size())},
             {QStringLiteral("journees"),
              QJsonArray{QJsonObject{
                  {QStringLiteral("numero"), 1},
                  {QStringLiteral("competitions"),
                   QJsonArray{QJsonObject{{QStringLiteral("id"), COMPETITION},
                                          {QStringLiteral("epreuves"),
                                           QJsonArray{QJsonObject{{QStringLiteral("id"), EPREUVE},
                                                                  {QStringLiteral("inscrits"), inscrits}}}}}}}}}}});
        // the count, then the page
        gStandIn->answers(QStringLiteral("sw_get_inscrit_list"), {page, page});
        ASSERT_TRUE(client->sw_GetChampionnat_Content(S, CHAMPIONNAT, true)) << FGlobalErrorText.toStdString();
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(CHAMPIONNAT, S));
        ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), s.kind);
        ASSERT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM INSCRIPTIONS_JOURNEES"), -1),
                  int(joueurs.size()));
        // nothing of the racket parameters comes with it
        ASSERT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES"), -1), 0);
        gStandIn->reset();
    }
    // The draw as the organiser sets it in the event's configuration window: `sortants` out of each pool into an
    // 8-place direct draw, without repechage; the rule of the matches it shows, the sport's, is kept.
    void configurerTableau(int sortants)
    {
        TEpreuvesParametres parametres;
        const auto f = fenetreConfiguration(parametres, COMPETITION, EPREUVE);
        EXPECT_EQ(f->cbxNbSetsGagnants->currentIndex(), sport.setsGagnantsParametre);
        EXPECT_EQ(f->UpDownPointsParSet->value(), sport.points);
        f->cbxMode->setCurrentText(getRaquettesModeToStr(EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT));
        f->cbxTableaux->setCurrentText(getRaquettesTableauToStr(EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS));
        f->UpDownNbSortantsParPoule->setValue(sortants);
        f->rbtRepechageNon->setChecked(true);
        ASSERT_TRUE(f->btnSaveClick());
        const recRaquettesParametres r = raquettesParametresOf(
            TInscriptionsExpertRaquettes::createForCurrentChampionnat()->getParametres(COMPETITION, EPREUVE));
        ASSERT_EQ(r.tableau, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
        ASSERT_EQ(r.nb_sets_gagnants, sport.setsGagnantsParametre);
    }

    // ---- Typing, as a scorer does: one side of a set, then the other, each stored at once.

    // The row of that match focused: the frame shows it.
    template <class F> static int montrer(F &f, const std::function<bool(PVirtualNode)> &estLeMatch)
    {
        for (int row = 0; PVirtualNode n = ligne(f.vstListe, row); ++row)
            if (estLeMatch(n)) {
                f.vstListe->SetFocusedNode(n);
                f.AdaptFrameData(n);
                return row;
            }
        ADD_FAILURE() << "match absent de la liste";
        return -1;
    }
    static int montrerPoule(TFormRaquettePouleInput &f, int poule, int numero)
    {
        return montrer(f, [&](PVirtualNode n) {
            const auto *r = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n);
            return r->poule == poule && r->match == numero;
        });
    }
    static void taperScore(TFrameRaquettePerformances &frame, const TScore &score)
    {
        for (int s = 0; s < score.size(); ++s) {
            ASSERT_TRUE(taper(frame.vstListe, s, COL_RAQUETTE_PERF_P1, QString::number(score[s].first)));
            ASSERT_TRUE(taper(frame.vstListe, s, COL_RAQUETTE_PERF_P2, QString::number(score[s].second)));
        }
    }
    void taperMatchPoule(TFormRaquettePouleInput &f, const recMatchPoule &m)
    {
        montrerPoule(f, m.poule, m.numero);
        taperScore(*f.framePerformancesSets, m.score);
    }

    // ---- The scores the test gives: a match of `gagnants` sets won, `perdus` lost first, loser's points varying.

    TScore scorePlanifie(bool bPremierGagne, int perdus, int graine) const
    {
        TScore score;
        const int w = sport.points;
        for (int s = 0; s < perdus + sport.gagnants; ++s) {
            const bool gagnantPrend = s >= perdus;
            const int autre = 3 + (graine * 5 + s * 7) % (w - 4); // 3 to w - 2
            const int gagnant = gagnantPrend ? w : autre;
            const int perdant = gagnantPrend ? autre : w;
            score << (bPremierGagne ? std::pair{gagnant, perdant} : std::pair{perdant, gagnant});
        }
        return score;
    }
    static TScore retourne(const TScore &score)
    {
        TScore r;
        for (const auto &[a, b] : score)
            r << std::pair{b, a};
        return r;
    }

    // ---- What the test works out from its scores.

    // Each side's count of the matches of its pool.
    static QHash<QString, recBilan> bilans(const QVector<recMatchPoule> &liste)
    {
        QHash<QString, recBilan> b;
        for (const recMatchPoule &m : liste) {
            const auto [s1, s2] = setsDe(m.score);
            recBilan &a = b[m.p1];
            recBilan &c = b[m.p2];
            (s1 > s2 ? a : c).victoires += 1;
            a.setsGagnes += s1;
            a.setsPerdus += s2;
            c.setsGagnes += s2;
            c.setsPerdus += s1;
            for (const auto &[x, y] : m.score) {
                a.pointsGagnes += x;
                a.pointsPerdus += y;
                c.pointsGagnes += y;
                c.pointsPerdus += x;
            }
        }
        return b;
    }
    // Each pool's sides in ranking order: wins, then set difference, then point difference; none of them tie.
    static std::map<int, QStringList> classementsPoules(const QVector<recMatchPoule> &liste)
    {
        const QHash<QString, recBilan> b = bilans(liste);
        std::map<int, QStringList> poules;
        for (const recMatchPoule &m : liste)
            for (const QString &id : {m.p1, m.p2})
                if (!poules[m.poule].contains(id))
                    poules[m.poule] << id;
        for (auto &[poule, ids] : poules) {
            const auto cle = [&](const QString &id) {
                const recBilan &x = b.value(id);
                return std::tuple(-x.victoires, -x.ecartSets(), -x.ecartPoints());
            };
            std::sort(ids.begin(), ids.end(), [&](const QString &x, const QString &y) { return cle(x) < cle(y); });
            for (qsizetype k = 1; k < ids.size(); ++k)
                EXPECT_NE(cle(ids[k - 1]), cle(ids[k])) << "égalité dans la poule " << poule;
        }
        return poules;
    }
    // The pre-round seeds: the pool winners in pool order, then the seconds, then the thirds; the others none.
    static QHash<QString, int> tetesDeSerie(const std::map<int, QStringList> &poules, int sortants)
    {
        QHash<QString, int> seeds;
        int k = 0;
        for (int rang = 0; rang < sortants; ++rang)
            for (const auto &[poule, ids] : poules)
                seeds.insert(ids.at(rang), ++k);
        for (const auto &[poule, ids] : poules)
            for (qsizetype r = sortants; r < ids.size(); ++r)
                seeds.insert(ids.at(r), EMPTY_INT_ID);
        return seeds;
    }
};

// The eight-place direct draw as the test wires it: each match's two sources, a position J, the winner G or the
// loser P of an earlier match; then the places its matches give.
const char *const kTableau8[] = {"J1/J8", "J4/J5", "J3/J6", "J2/J7", "G1/G2", "G3/G4",
                                 "P1/P2", "P3/P4", "P7/P8", "G7/G8", "G5/G6", "P5/P6"};
const int kPlaces8[] = {11, 12, 10, 9}; // the winner of each, then its loser
const std::pair<int, QVector<int>> kNiveaux8[] = {
    {4, {1, 2, 3, 4}}, {3, {5, 6}}, {2, {7, 8}}, {1, {9, 10}}, {0, {11, 12}}};
const char *const kTitres8[] = {"",         "¼ de finale", "¼ de finale", "¼ de finale", "¼ de finale",
                                "½ finale", "½ finale",    "Classements"};

// The draw played by the test: each match's sides (by position) and winner; match 2 goes to the weaker position.
struct recTableauJoue {
    std::map<int, std::pair<int, int>> cotes; // by match: positions
    std::map<int, int> gagnant, perdant;      // by match: positions
    QVector<int> places;                      // positions in final order
};

recTableauJoue jouerTableau8()
{
    recTableauJoue t;
    for (int n = 1; n <= 12; ++n) {
        const QStringList sources = QString::fromLatin1(kTableau8[n - 1]).split(QLatin1Char('/'));
        int cote[2];
        for (int c = 0; c < 2; ++c) {
            const int k = sources[c].mid(1).toInt();
            cote[c] = sources[c].at(0) == QLatin1Char('J')   ? k
                      : sources[c].at(0) == QLatin1Char('G') ? t.gagnant[k]
                                                             : t.perdant[k];
        }
        t.cotes[n] = {cote[0], cote[1]};
        const bool surprise = n == 2;
        const int fort = std::min(cote[0], cote[1]), faible = std::max(cote[0], cote[1]);
        t.gagnant[n] = surprise ? faible : fort;
        t.perdant[n] = surprise ? fort : faible;
    }
    for (int n : kPlaces8)
        t.places << t.gagnant[n] << t.perdant[n];
    return t;
}

} // namespace

// ---------------------------------------------------------------- the individual day

namespace {

class RaquettesJourneeIndividuelleTest : public RaquettesJourneeSaisieTest {
protected:
    static constexpr int JOUEURS = 12, TAILLE = 4, SORTANTS = 3;

    void jouer(const recSportJoue &s);
};

void RaquettesJourneeIndividuelleTest::jouer(const recSportJoue &s)
{
    sport = s;
    // twelve players downloaded, in the default pools of four; the three first of each go on once the organiser sets
    // the draw: nine for an eight-place direct draw, so a pre-round between the eighth and ninth seeds, seven placed
    // straight in
    QVector<std::pair<QString, QString>> joueurs;
    for (int k = 1; k <= JOUEURS; ++k)
        joueurs.append({QStringLiteral("P%1").arg(k, 2, 10, QLatin1Char('0')), QString::number(2000 - 10 * k)});
    telecharger(sport, joueurs);
    ASSERT_EQ(raquettesParametresOf(arbre()->getParametres(COMPETITION, EPREUVE)).nb_participants_par_poule, TAILLE);
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));

    // ---- the pool window offers the round robins, under the sport's rule; the scores planned for its matches
    dialogs.answers << mrYes;
    auto poules = ouvrir<TFormRaquettePouleInput>();
    igFormRaquettesPoulesMatchs = poules.get();
    ASSERT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Générer les rencontres pour la compétition/épreuve/journée ?")});
    dialogs.messages.clear();
    EXPECT_EQ(poules->lblRegle->text(), QStringLiteral("Règle des matchs : %1, sets de %2 points")
                                            .arg(getRaquettesNbSetsToStr(sport.setsGagnantsParametre))
                                            .arg(sport.points));
    EXPECT_FALSE(poules->lblRegle->isHidden());
    ASSERT_EQ(poules->vstListe->RootNodeCount(), 18u);
    for (int row = 0; PVirtualNode n = ligne(poules->vstListe, row); ++row) {
        const auto *r = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n);
        matchs.append({r->poule, r->match, r->participants.p1.identifiant, r->participants.p2.identifiant, {}});
    }
    std::sort(matchs.begin(), matchs.end(), [](const recMatchPoule &a, const recMatchPoule &b) {
        return std::pair(a.poule, a.numero) < std::pair(b.poule, b.numero);
    });
    for (int k = 0; k < matchs.size(); ++k) {
        recMatchPoule &m = matchs[k];
        // the better seed wins but in every fifth match; pool 1 in straight sets, the others losing a set in turn
        const bool premier = (m.p1 < m.p2) != (k % 5 == 3);
        m.score = scorePlanifie(premier, m.poule == 1 ? 0 : k % sport.gagnants, k);
    }
    // the match of pool 2 typed on one side only, then later whole: the first side in straight sets
    const int unCote = int(std::find_if(matchs.cbegin(), matchs.cend(),
                                        [](const recMatchPoule &m) { return m.poule == 2 && m.numero == 4; }) -
                           matchs.cbegin());
    matchs[unCote].score = scorePlanifie(true, 0, unCote);

    // ---- pools half played: pool 1 whole, pool 2's matches 1 to 3, its match 4 on one side only, pool 3 not at all
    for (const recMatchPoule &m : std::as_const(matchs))
        if (m.poule == 1 || (m.poule == 2 && m.numero <= 3))
            taperMatchPoule(*poules, m);
    const recMatchPoule &m4 = matchs[unCote];
    const int rowM4 = montrerPoule(*poules, 2, 4);
    for (int set = 0; set < sport.gagnants; ++set)
        ASSERT_TRUE(
            taper(poules->framePerformancesSets->vstListe, set, COL_RAQUETTE_PERF_P1, QString::number(sport.points)));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    // the row: nobody's win, in progress; the store: side 1's sets alone
    EXPECT_EQ(cell(poules->vstListe, rowM4, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(poules->vstListe, rowM4, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    EXPECT_EQ(cell(poules->vstListe, rowM4, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    {
        QString cote1 = QStringLiteral("1004:");
        for (int set = 1; set <= sport.sets; ++set)
            cote1 +=
                set <= sport.gagnants ? QStringLiteral("%1!-9999;").arg(sport.points) : QStringLiteral("-9999!-9999;");
        bool trouve = false;
        for (int code = TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1; code <= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6; ++code)
            trouve = trouve || stored(code).value(m4.p1) == cote1 + QStringLiteral(":1");
        EXPECT_TRUE(trouve) << cote1.toStdString();
    }

    // what remains: pool 2's matches 4 (typed on one side), 5 and 6, every match of pool 3
    QVector<recMatchPoule> joues, restants;
    for (const recMatchPoule &m : std::as_const(matchs))
        (m.poule == 1 || (m.poule == 2 && m.numero <= 3) ? joues : restants) << m;
    QStringList restantsLignes, restantsNumeros;
    for (const recMatchPoule &m : std::as_const(restants)) {
        restantsNumeros << QStringLiteral("Poule %1 - M%2").arg(m.poule).arg(m.numero);
        restantsLignes << restantsNumeros.last() + QStringLiteral(" : ") + nom(m.p1) + QStringLiteral(" - ") +
                              nom(m.p2);
    }
    const QString restantsTexte = QStringLiteral("%1 matchs des poules restent à jouer :\r\n  ").arg(restants.size()) +
                                  restantsLignes.join(QStringLiteral("\r\n  "));
    const std::map<int, QStringList> pool1 = classementsPoules(joues);
    {
        // the pools' ranking: pool 1 has its places, pools 2 and 3 none; the window says which matches remain
        auto classement = ouvrir<TFormRaquettesPoulesClassement>();
        EXPECT_EQ(attente(*classement), QStringLiteral("Pas encore de classement des poules : ") + restantsTexte);
        const QHash<QString, recBilan> b = bilans(joues);
        for (int row = 0; PVirtualNode n = ligne(classement->vstListe, row); ++row) {
            const QString id = TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n)->participant.numec;
            const int poule = TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n)->poule.numero;
            const QString place = cell(classement->vstListe, row, COL_POULE_CLASSEMENT_PRIORITE);
            if (poule == 1) {
                EXPECT_EQ(place, QString::number(pool1.at(1).indexOf(id) + 1)) << id.toStdString();
                const recBilan &x = b.value(id);
                EXPECT_EQ(cell(classement->vstListe, row, COL_POULE_CLASSEMENT_POINTS),
                          QStringLiteral("%1\r\n%2\r\n%3").arg(x.victoires).arg(x.ecartSets()).arg(x.ecartPoints()));
            } else {
                EXPECT_EQ(place, QStringLiteral("Poule non\r\nterminée")) << id.toStdString();
            }
        }
        // its print: pool 1 ranked, the others headed by the matches they wait for
        classement->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
        classement->mnuPrintPoulesClassementClick();
        ASSERT_TRUE(classement->dmPrint);
        const QString texte = pdfText(*classement->dmPrint, QStringLiteral("poules_moitie"));
        EXPECT_TRUE(texte.contains(QStringLiteral("pas de classement : 3 matchs restent à jouer (M4, M5, M6)")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("pas de classement : 6 matchs restent à jouer (M1, M2, M3, M4, M5, "
                                                  "M6)")))
            << texte.toStdString();
        for (const QString &l : texte.split(QLatin1Char('\n')))
            for (const QString &id : pool1.at(1)) {
                if (l.contains(nom(id))) {
                    EXPECT_TRUE(
                        l.simplified().startsWith(QString::number(pool1.at(1).indexOf(id) + 1) + u' ' + nom(id)))
                        << l.toStdString();
                }
            }
        fermerApercus();
    }
    {
        // the pre-round is refused, naming the matches that remain; nothing is written
        auto dispatch = ouvrir<TFormRaquettesPreTourDispatch>();
        dispatch->btnCalculClick();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Le pré-tour ne peut pas être calculé : ") +
                                                restantsTexte + QStringLiteral("\r\nRien n'a été enregistré.")});
        EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE).isEmpty());
        dialogs.messages.clear();
    }
    {
        // no final ranking; the upload sends nothing and says why
        auto final = ouvrir<TFormRaquettesTableauClassement>();
        EXPECT_EQ(final->vstListe->RootNodeCount(), 0u);
        EXPECT_EQ(attente(*final),
                  QStringLiteral("Pas encore de classement final pour cette journée : ") + restantsTexte);
        exportResultatsBuilders().set(sport.kind, &exportResultatsRaquettes, envoiResultatsRaquettes());
        EXPECT_FALSE(client->envoyerResultats(sport.kind, COMPETITION));
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(
            dialogs.messages,
            QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.\r\nCes résultats n'ont pas été "
                                       "envoyés :\r\n- « Simple BG - Simple », journée 1 du 14/05/2025 : pas de "
                                       "classement final, %1 matchs des poules restent à jouer (")
                            .arg(restants.size()) +
                        restantsNumeros.join(QStringLiteral(", ")) + QStringLiteral(").")});
        dialogs.messages.clear();
    }

    // ---- a set after a decided match is refused, naming the winner and the score; the store keeps what it had
    {
        const recMatchPoule &m = matchs.first();
        ASSERT_LT(m.score.size(), sport.sets);
        montrerPoule(*poules, m.poule, m.numero);
        const QStringList avant = magasin();
        ASSERT_TRUE(taper(poules->framePerformancesSets->vstListe, int(m.score.size()), COL_RAQUETTE_PERF_P2,
                          QString::number(sport.points)));
        const auto [s1, s2] = setsDe(m.score);
        EXPECT_EQ(
            dialogs.messages,
            QStringList{QStringLiteral("Ce match est déjà gagné par %1 (%2 sets à %3) : le set %4 ne se saisit plus. "
                                       "Pour corriger le score, modifiez ou effacez d'abord un set déjà saisi.")
                            .arg(nom(s1 > s2 ? m.p1 : m.p2))
                            .arg(std::max(s1, s2))
                            .arg(std::min(s1, s2))
                            .arg(m.score.size() + 1)});
        EXPECT_EQ(magasin(), avant);
        EXPECT_EQ(cell(poules->framePerformancesSets->vstListe, int(m.score.size()), COL_RAQUETTE_PERF_P2),
                  QStringLiteral("-"));
        dialogs.messages.clear();
    }

    // ---- the pools played to the end: the one-sided match gets its other side
    montrerPoule(*poules, 2, 4);
    for (int set = 0; set < m4.score.size(); ++set)
        ASSERT_TRUE(taper(poules->framePerformancesSets->vstListe, set, COL_RAQUETTE_PERF_P2,
                          QString::number(m4.score[set].second)));
    for (const recMatchPoule &m : std::as_const(restants))
        if (m.numero != 4 || m.poule != 2)
            taperMatchPoule(*poules, m);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    for (int row = 0; ligne(poules->vstListe, row); ++row)
        EXPECT_EQ(cell(poules->vstListe, row, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé")) << row;

    // ---- the draw set by the organiser, the match rule left as it is
    configurerTableau(SORTANTS);
    std::map<int, QStringList> places = classementsPoules(matchs);
    QHash<QString, int> seeds = tetesDeSerie(places, SORTANTS);
    {
        auto classement = ouvrir<TFormRaquettesPoulesClassement>();
        EXPECT_EQ(attente(*classement), QString());
        for (int row = 0; PVirtualNode n = ligne(classement->vstListe, row); ++row) {
            const auto *r = TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n);
            EXPECT_EQ(cell(classement->vstListe, row, COL_POULE_CLASSEMENT_PRIORITE),
                      QString::number(places.at(r->poule.numero).indexOf(r->participant.numec) + 1))
                << r->participant.numec.toStdString();
        }
    }

    // ---- the pre-round seeds, from the finished pools
    {
        auto dispatch = ouvrir<TFormRaquettesPreTourDispatch>();
        dispatch->btnCalculClick();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
        ASSERT_EQ(dispatch->vstListe->RootNodeCount(), 9u);
        for (int row = 0; PVirtualNode n = ligne(dispatch->vstListe, row); ++row) {
            const QString id = TVirtualStringTree::GetNodeData<recRaquetteTableauDispatch>(n)->participant.numec;
            EXPECT_EQ(cell(dispatch->vstListe, row, COL_TABLEAU_CLASSEMENT), QString::number(seeds.value(id)));
        }
    }

    // ---- a pool result changed after them: a match of pool 1 given to its loser, set by set,
    // in the pool window opened again (the racket windows are modal: one at a time)
    igFormRaquettesPoulesMatchs = nullptr;
    poules = ouvrir<TFormRaquettePouleInput>();
    igFormRaquettesPoulesMatchs = poules.get();
    {
        // the first match of pool 1 whose other winner changes the seeds
        qsizetype change = 0;
        for (; change < matchs.size(); ++change) {
            if (matchs[change].poule != 1)
                continue;
            QVector<recMatchPoule> autre = matchs;
            autre[change].score = retourne(autre[change].score);
            if (tetesDeSerie(classementsPoules(autre), SORTANTS) != seeds)
                break;
        }
        ASSERT_LT(change, matchs.size());
        recMatchPoule *it = &matchs[change];
        const TScore avant = it->score;
        it->score = retourne(avant);
        const std::map<int, QStringList> nouvellesPlaces = classementsPoules(matchs);
        const QHash<QString, int> nouveaux = tetesDeSerie(nouvellesPlaces, SORTANTS);
        QStringList changes;
        std::map<int, QString> parSeed;
        for (auto s = nouveaux.cbegin(); s != nouveaux.cend(); ++s)
            if (s.value() != seeds.value(s.key())) {
                const auto texte = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("aucune"); };
                parSeed[s.value() > 0 ? s.value() : 999 + int(parSeed.size())] =
                    QStringLiteral("  ") + nom(s.key()) + QStringLiteral(" : ") + texte(seeds.value(s.key())) +
                    QStringLiteral(" → ") + texte(s.value());
            }
        for (const auto &[k, ligneSeed] : parSeed)
            changes << ligneSeed;
        ASSERT_FALSE(changes.isEmpty());
        const QString question =
            QStringLiteral("Ce résultat change les têtes de série du pré-tour, déjà calculées :\r\n") +
            changes.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nOui : enregistrer ce résultat et calculer de nouveau les têtes de "
                           "série.\r\nNon : enregistrer ce résultat, les têtes de série restent "
                           "celles déjà calculées.\r\nAnnuler : ne rien modifier.");
        QStringList anciennes;
        for (int k = 1; k <= seeds.size(); ++k)
            if (const QString id = seeds.key(k); !id.isEmpty())
                anciennes << QStringLiteral("  ") + nom(id) + QStringLiteral(" : %1").arg(k);
        const QString reouverture =
            QStringLiteral("Ce résultat rend les poules non terminées : 1 match des poules reste à jouer (Poule %1 - "
                           "M%2). Les têtes de série du pré-tour ont été calculées sur les poules terminées :\r\n")
                .arg(it->poule)
                .arg(it->numero) +
            anciennes.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nOui : enregistrer ce résultat et effacer ces têtes de série, à calculer de nouveau "
                           "une fois les poules terminées (fenêtre « Pré-tour : Répartitions »).\r\nNon : "
                           "enregistrer ce résultat, les têtes de série restent celles déjà calculées ; le pré-tour "
                           "attend la fin des poules.\r\nAnnuler : ne rien modifier.");
        montrerPoule(*poules, it->poule, it->numero);
        TVirtualStringTree *sets = poules->framePerformancesSets->vstListe;
        const bool p1Gagnait = setsDe(avant).first > setsDe(avant).second;
        const int colGagnant = p1Gagnait ? COL_RAQUETTE_PERF_P1 : COL_RAQUETTE_PERF_P2;
        const int colPerdant = p1Gagnait ? COL_RAQUETTE_PERF_P2 : COL_RAQUETTE_PERF_P1;
        const auto points = [&](int set, int col) {
            return QString::number(col == COL_RAQUETTE_PERF_P1 ? it->score[set].first : it->score[set].second);
        };
        for (int set = 0; set < it->score.size(); ++set) {
            // the winner's side cleared, the loser's side given the set, the winner's side typed again; the first
            // clearing reopens the pool: asked whether the seeds still hold, "Non" keeps them
            if (set == 0)
                dialogs.answers = {mrNo};
            ASSERT_TRUE(taper(sets, set, colGagnant, QString()));
            if (set == 0) {
                EXPECT_EQ(dialogs.messages, QStringList{reouverture});
                EXPECT_EQ(storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
                dialogs.messages.clear();
            }
            ASSERT_TRUE(taper(sets, set, colPerdant, points(set, colPerdant)));
            if (set + 1 < it->score.size()) {
                ASSERT_TRUE(taper(sets, set, colGagnant, points(set, colGagnant)));
                EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
                continue;
            }
            // the last set decides it: the question, "Annuler" changes nothing
            const QStringList magasinAvant = magasin();
            dialogs.answers = {mrCancel};
            ASSERT_TRUE(taper(sets, set, colGagnant, points(set, colGagnant)));
            EXPECT_EQ(dialogs.messages, QStringList{question});
            EXPECT_EQ(magasin(), magasinAvant);
            EXPECT_EQ(cell(sets, set, colGagnant), QStringLiteral("-"));
            // "Oui": the result and the seeds computed again
            dialogs.messages.clear();
            dialogs.answers = {mrYes};
            ASSERT_TRUE(taper(sets, set, colGagnant, points(set, colGagnant)));
            EXPECT_EQ(dialogs.messages, QStringList{question});
        }
        dialogs.messages.clear();
        places = nouvellesPlaces;
        seeds = nouveaux;
        EXPECT_EQ(storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
    }
    igFormRaquettesPoulesMatchs = nullptr;
    poules.reset();

    // ---- the pre-round: seed 8 against seed 9, who wins it
    QString seed8, seed9;
    for (auto s = seeds.cbegin(); s != seeds.cend(); ++s) {
        if (s.value() == 8)
            seed8 = s.key();
        if (s.value() == 9)
            seed9 = s.key();
    }
    ASSERT_FALSE(seed8.isEmpty());
    ASSERT_FALSE(seed9.isEmpty());
    const TScore scorePreTour = scorePlanifie(false, 0, 31); // side 2, seed 9, wins
    dialogs.answers << mrYes;
    auto preTour = ouvrir<TFormRaquettesPreTourInput>();
    igFormRaquettesPreTourInput = preTour.get();
    ASSERT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?")});
    dialogs.messages.clear();
    ASSERT_EQ(preTour->vstListe->RootNodeCount(), 1u);
    {
        const auto *r = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(ligne(preTour->vstListe, 0));
        EXPECT_EQ(r->participants.p1.identifiant, seed8);
        EXPECT_EQ(r->participants.p2.identifiant, seed9);
    }
    montrer(*preTour, [](PVirtualNode) { return true; });
    taperScore(*preTour->framePerformancesSets, scorePreTour);
    EXPECT_EQ(cell(preTour->vstListe, 0, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("1"));

    // ---- the draw positions: the seven first seeds, the pre-round's winner, its loser, the others by name
    QStringList positions; // position - 1
    for (int k = 1; k <= 7; ++k)
        positions << seeds.key(k);
    positions << seed9 << seed8;
    QStringList dehors;
    for (auto s = seeds.cbegin(); s != seeds.cend(); ++s)
        if (s.value() <= 0)
            dehors << s.key();
    dehors.sort();
    positions << dehors;
    {
        auto dispatch = ouvrir<TFormRaquetteTableauxDispatch>();
        dispatch->btnDispatcheClick();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        QHash<QString, int> attendu;
        for (int k = 0; k < positions.size(); ++k)
            attendu.insert(positions[k], k + 1);
        EXPECT_EQ(storedInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), attendu);
    }

    // ---- the draw, level by level: each match between the positions the test wired, typed in the draw window
    const recTableauJoue tableau = jouerTableau8();
    auto draw = ouvrir<TFormRaquettesTableauInput>();
    igFormRaquettesTableauInput = draw.get();
    const auto jouerNiveau = [&](int niveau, const QVector<int> &numeros) {
        QAction *action = nullptr;
        for (QAction *a : std::as_const(draw->mnuNiveaux))
            if (a->data().toInt() == niveau)
                action = a;
        ASSERT_TRUE(action) << niveau;
        draw->tourClick(action);
        for (int n : numeros) {
            montrer(*draw, [n](PVirtualNode node) {
                return TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(node)->match == n;
            });
            const auto [a, b] = tableau.cotes.at(n);
            const auto *r = TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(draw->vstListe->FocusedNode());
            ASSERT_EQ(r->participants.p1.identifiant, positions[a - 1]) << "M" << n;
            ASSERT_EQ(r->participants.p2.identifiant, positions[b - 1]) << "M" << n;
            taperScore(*draw->framePerformancesSets, scorePlanifie(tableau.gagnant.at(n) == a, n % sport.gagnants, n));
        }
    };
    for (int k = 0; k < 3; ++k)
        jouerNiveau(kNiveaux8[k].first, kNiveaux8[k].second);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();

    // ---- one side of the finished pre-round cleared (its window opened again): its winner's position is nobody's,
    // the draw matches played from it are named, and "Non" changes nothing
    igFormRaquettesPreTourInput = nullptr;
    preTour = ouvrir<TFormRaquettesPreTourInput>();
    igFormRaquettesPreTourInput = preTour.get();
    {
        const auto nomPosition = [&](int p) { return nom(positions[p - 1]); };
        QStringList lignes;
        for (int n : {1, 5, 7})
            lignes << QStringLiteral("  M%1 (%2) : ").arg(n).arg(QString::fromUtf8(kTitres8[n])) +
                          nomPosition(tableau.cotes.at(n).first) + QStringLiteral(" - ") +
                          nomPosition(tableau.cotes.at(n).second);
        const QString question =
            QStringLiteral("Ce résultat change les participants des matchs suivants du tableau, dont "
                           "le résultat est déjà saisi :\r\n") +
            lignes.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nOui : enregistrer ce résultat et effacer ceux de ces matchs, à "
                           "saisir de nouveau.\r\nNon : ne rien modifier.");
        const QStringList avant = magasin();
        montrer(*preTour, [](PVirtualNode) { return true; });
        const int dernier = int(scorePreTour.size()) - 1;
        dialogs.answers = {mrNo};
        ASSERT_TRUE(taper(preTour->framePerformancesSets->vstListe, dernier, COL_RAQUETTE_PERF_P1, QString()));
        EXPECT_EQ(dialogs.messages, QStringList{question});
        EXPECT_EQ(magasin(), avant);
        EXPECT_EQ(cell(preTour->framePerformancesSets->vstListe, dernier, COL_RAQUETTE_PERF_P1),
                  QString::number(scorePreTour[dernier].first));
        EXPECT_EQ(cell(preTour->vstListe, 0, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
        dialogs.messages.clear();
    }
    igFormRaquettesPreTourInput = nullptr;
    preTour.reset();
    for (int k = 3; k < 5; ++k)
        jouerNiveau(kNiveaux8[k].first, kNiveaux8[k].second);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    igFormRaquettesTableauInput = nullptr;
    draw.reset();

    // ---- the final ranking: the draw's eight places, the pre-round's loser, then the others by position
    QStringList finale;
    for (int p : tableau.places)
        finale << positions[p - 1];
    finale << seed8 << dehors;
    {
        auto final = ouvrir<TFormRaquettesTableauClassement>();
        EXPECT_EQ(attente(*final), QString());
        ASSERT_EQ(final->vstListe->RootNodeCount(), 12u);
        QStringList fenetre;
        for (int row = 0; PVirtualNode n = ligne(final->vstListe, row); ++row) {
            EXPECT_EQ(cell(final->vstListe, row, COL_TABLEAU_CLASSEMENT_PLACE), QString::number(row + 1));
            fenetre << TVirtualStringTree::GetNodeData<recRaquetteTableauClassement>(n)->participant.numec;
        }
        EXPECT_EQ(fenetre, finale);
        final->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
        final->btnPrintClassementFinalClick();
        ASSERT_TRUE(final->dmPrint);
        const QString texte = pdfText(*final->dmPrint, QStringLiteral("classement_final"));
        QStringList imprime;
        for (const QString &l : texte.split(QLatin1Char('\n'))) {
            const QString simple = l.simplified();
            for (int k = 0; k < finale.size(); ++k)
                if (simple.startsWith(QString::number(k + 1) + u' ' + nom(finale[k])))
                    imprime << finale[k];
        }
        EXPECT_EQ(imprime, finale) << texte.toStdString();
        fermerApercus();
    }
    // the pools print at the end: every pool ranked
    {
        auto classement = ouvrir<TFormRaquettesPoulesClassement>();
        classement->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
        classement->mnuPrintPoulesClassementClick();
        ASSERT_TRUE(classement->dmPrint);
        const QString texte = pdfText(*classement->dmPrint, QStringLiteral("poules_fin"));
        EXPECT_FALSE(texte.contains(QStringLiteral("pas de classement")));
        int lignes = 0;
        for (const QString &l : texte.split(QLatin1Char('\n')))
            for (const auto &[poule, ids] : places)
                for (const QString &id : ids)
                    if (l.contains(nom(id))) {
                        ++lignes;
                        EXPECT_TRUE(l.simplified().startsWith(QString::number(ids.indexOf(id) + 1) + u' ' + nom(id)))
                            << l.toStdString();
                    }
        EXPECT_EQ(lignes, JOUEURS);
        fermerApercus();
    }
    // the upload: every player with its place; the closing message names the day sent, and nothing left out
    gStandIn->reset();
    dialogs.messages.clear();
    ASSERT_TRUE(client->envoyerResultats(sport.kind, COMPETITION));
    const auto envois = sent();
    ASSERT_EQ(envois.size(), 1);
    QString individuel;
    for (const auto &[name, value] : envois[0].second)
        if (name == QLatin1String("resultats_individuel"))
            individuel = value;
    const QJsonArray lignes = resultatsJsonArray(individuel);
    ASSERT_EQ(lignes.size(), JOUEURS);
    for (const QJsonValue l : lignes) {
        const QString id = l.toObject().value(QStringLiteral("numec")).toString();
        EXPECT_EQ(resultatPremiereCompetition(l.toObject()).value(QStringLiteral("rang")).toString(),
                  QString::number(finale.indexOf(id) + 1))
            << id.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(prendreBilanEnvoi(),
              QStringLiteral("Ces résultats ont été envoyés :\r\n- « Simple BG - Simple », journée 1 "
                             "du 14/05/2025 : classement final de 12 participants."));
}

TEST_F(RaquettesJourneeIndividuelleTest, ABadmintonDayTypedAsPlayed)
{
    jouer(kBadminton);
}

TEST_F(RaquettesJourneeIndividuelleTest, ATableTennisDayTypedAsPlayed)
{
    jouer(kTennisDeTable);
}

// ---------------------------------------------------------------- a team day of pools alone

class RaquettesPoulesEquipesTest : public RaquettesJourneeSaisieTest {
protected:
    // How many members of those holding that pool match hold it without a score, in the store.
    int copiesVides(const QStringList &membres, int numero)
    {
        int copies = 0;
        for (const QString &ligneStockee : iAccessDB->getQueryList(
                 QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE TYPE_RESULTAT "
                                "BETWEEN ? AND ?"),
                 {SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1), SqlInt(TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)})) {
            recInscriptionRaquetteMatch m;
            raquette_initRaquettesNumeroEtPointsParSets(m, 0, ligneStockee.section(u'=', 1), true);
            if (!membres.contains(ligneStockee.section(u'=', 0, 0)) || m.numero % 1000 != numero || isMatchSaisi(m))
                continue;
            ++copies;
        }
        return copies;
    }
};

// Six table-tennis teams of two in two pools of three, one encounter a match, a day of pools alone. One side of an
// encounter cleared keeps the other team's score; while a match remains the pools give no final place: the window
// and the final ranking print say which matches remain, the upload sends nothing and says why. Played to the end, the
// places the test works out (sets won, sets lost, pool) are the window's, every member's stored place, the print's and
// the upload's.
TEST_F(RaquettesPoulesEquipesTest, ATeamPoolsDayRanksOnceEveryEncounterIsDecided)
{
    raquette(cs_Raquette_TennisTable_Equipe, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT);
    QHash<QString, QStringList> membres; // by team name
    for (int e = 1; e <= 6; ++e) {
        const QString equipeNom = QStringLiteral("T%1").arg(e);
        const int id = equipe(equipeNom);
        for (int m = 1; m <= 2; ++m) {
            const QString numec = QStringLiteral("T%1M%2").arg(e).arg(m);
            joueur(numec, QString::number(2000 - 10 * e), 0, id);
            membres[equipeNom] << numec;
        }
    }
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    dialogs.answers << mrYes;
    auto poules = ouvrir<TFormRaquettePouleInput>();
    igFormRaquettesPoulesMatchs = poules.get();
    dialogs.messages.clear();
    // a team kind's encounter by default, shown above the matches
    EXPECT_EQ(poules->lblRegle->text(), QStringLiteral("Règle des matchs : 1 rencontre de 75 points"));
    ASSERT_EQ(poules->vstListe->RootNodeCount(), 6u);
    struct recRencontre {
        int poule, numero;
        QString equipe1, equipe2, representant1, representant2;
        int points1, points2;
    };
    QVector<recRencontre> rencontres;
    for (int row = 0; PVirtualNode n = ligne(poules->vstListe, row); ++row) {
        const auto *r = TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(n);
        rencontres.append({r->poule, r->match, r->participants.p1.description, r->participants.p2.description,
                           r->participants.p1.identifiant, r->participants.p2.identifiant, 0, 0});
    }
    std::sort(rencontres.begin(), rencontres.end(), [](const recRencontre &a, const recRencontre &b) {
        return std::pair(a.poule, a.numero) < std::pair(b.poule, b.numero);
    });
    // the team of the smaller number wins, 75 to 40 and more
    for (int k = 0; k < rencontres.size(); ++k) {
        recRencontre &r = rencontres[k];
        const bool premier = r.equipe1.mid(1).toInt() < r.equipe2.mid(1).toInt();
        r.points1 = premier ? 75 : 40 + 4 * k;
        r.points2 = premier ? 40 + 4 * k : 75;
    }
    const auto taperRencontre = [&](const recRencontre &r) {
        montrerPoule(*poules, r.poule, r.numero);
        ASSERT_TRUE(
            taper(poules->framePerformancesSets->vstListe, 0, COL_RAQUETTE_PERF_P1, QString::number(r.points1)));
        ASSERT_TRUE(
            taper(poules->framePerformancesSets->vstListe, 0, COL_RAQUETTE_PERF_P2, QString::number(r.points2)));
    };
    // every encounter but the last typed; the first then cleared on its second team's side
    for (int k = 0; k + 1 < rencontres.size(); ++k)
        taperRencontre(rencontres[k]);
    const recRencontre &efface = rencontres.first();
    const int rowEfface = montrerPoule(*poules, efface.poule, efface.numero);
    EXPECT_EQ(cell(poules->vstListe, rowEfface, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("Terminé"));
    ASSERT_TRUE(taper(poules->framePerformancesSets->vstListe, 0, COL_RAQUETTE_PERF_P2, QString()));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(cell(poules->framePerformancesSets->vstListe, 0, COL_RAQUETTE_PERF_P1), QString::number(efface.points1));
    EXPECT_EQ(cell(poules->framePerformancesSets->vstListe, 0, COL_RAQUETTE_PERF_P2), QStringLiteral("-"));
    EXPECT_EQ(cell(poules->vstListe, rowEfface, COL_POULE_MATCH_VICTOIRE_P1), QStringLiteral("0"));
    EXPECT_EQ(cell(poules->vstListe, rowEfface, COL_POULE_MATCH_VICTOIRE_P2), QStringLiteral("0"));
    EXPECT_EQ(cell(poules->vstListe, rowEfface, COL_POULE_MATCH_AVANCEMENT), QStringLiteral("En cours"));
    // in the store, the first team's members keep its score, the second's hold none
    EXPECT_EQ(copiesVides(membres.value(efface.equipe2), efface.numero), 2);
    EXPECT_EQ(copiesVides(membres.value(efface.equipe1), efface.numero), 0);

    // while two matches remain: no final place, said by the window, the print and the upload
    const recRencontre &dernier = rencontres.last();
    const QString reste = QStringLiteral("2 matchs des poules restent à jouer");
    const QString attendue = QStringLiteral("Pas encore de classement final pour cette journée : ") + reste +
                             QStringLiteral(" :\r\n  Poule %1 - M%2 : %3 - %4\r\n  Poule %5 - M%6 : %7 - %8")
                                 .arg(efface.poule)
                                 .arg(efface.numero)
                                 .arg(efface.equipe1, efface.equipe2)
                                 .arg(dernier.poule)
                                 .arg(dernier.numero)
                                 .arg(dernier.equipe1, dernier.equipe2);
    {
        auto classement = ouvrir<TFormRaquettesPoulesClassement>();
        EXPECT_EQ(attente(*classement), attendue);
        ASSERT_EQ(classement->vstListe->RootNodeCount(), 6u);
        for (int row = 0; ligne(classement->vstListe, row); ++row)
            EXPECT_EQ(cell(classement->vstListe, row, COL_POULE_CLASSEMENT_FINAL), QString()) << row;
        dialogs.messages.clear();
        classement->btnPrintClassementFinalClick();
        EXPECT_FALSE(classement->dmPrint);
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Le classement final ne peut pas encore être imprimé.\r\n") + attendue});
        dialogs.messages.clear();
    }
    exportResultatsBuilders().set(cs_Raquette_TennisTable_Equipe, &exportResultatsRaquettes, envoiResultatsRaquettes());
    EXPECT_FALSE(client->envoyerResultats(cs_Raquette_TennisTable_Equipe, COMPETITION));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Aucun résultat à envoyer pour ce championnat.\r\nCes résultats n'ont pas été "
                                         "envoyés :\r\n- « Simple BG - Simple », journée 1 du 14/05/2025 : pas de "
                                         "classement final, ") +
                          reste +
                          QStringLiteral(" (Poule %1 - M%2, Poule %3 - M%4).")
                              .arg(efface.poule)
                              .arg(efface.numero)
                              .arg(dernier.poule)
                              .arg(dernier.numero)});
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).isEmpty());
    dialogs.messages.clear();

    // played to the end
    taperRencontre(efface);
    taperRencontre(dernier);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    igFormRaquettesPoulesMatchs = nullptr;
    poules.reset();

    // the places: most encounters won, fewest lost, then the pool
    struct recEquipeBilan {
        int gagnes = 0, perdus = 0, poule = 0;
        QString representant;
    };
    QHash<QString, recEquipeBilan> bilan;
    for (const recRencontre &r : std::as_const(rencontres)) {
        for (const auto &[equipeNom, representant] :
             {std::pair{r.equipe1, r.representant1}, std::pair{r.equipe2, r.representant2}}) {
            bilan[equipeNom].poule = r.poule;
            bilan[equipeNom].representant = representant;
        }
        ++bilan[r.points1 > r.points2 ? r.equipe1 : r.equipe2].gagnes;
        ++bilan[r.points1 > r.points2 ? r.equipe2 : r.equipe1].perdus;
    }
    QStringList ordre = bilan.keys();
    std::sort(ordre.begin(), ordre.end(), [&](const QString &a, const QString &b) {
        const recEquipeBilan &x = bilan.value(a), &y = bilan.value(b);
        return std::tuple(-x.gagnes, x.perdus, x.poule, x.representant) <
               std::tuple(-y.gagnes, y.perdus, y.poule, y.representant);
    });
    {
        auto classement = ouvrir<TFormRaquettesPoulesClassement>();
        EXPECT_EQ(attente(*classement), QString());
        for (int row = 0; PVirtualNode n = ligne(classement->vstListe, row); ++row) {
            const QString equipeNom =
                TVirtualStringTree::GetNodeData<recRaquettePouleClassement>(n)->participant.description;
            EXPECT_EQ(cell(classement->vstListe, row, COL_POULE_CLASSEMENT_FINAL),
                      QString::number(ordre.indexOf(equipeNom) + 1))
                << equipeNom.toStdString();
        }
        // every member of each team stores its team's place
        const auto stockees = storedInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
        for (int k = 0; k < ordre.size(); ++k)
            for (const QString &m : membres.value(ordre[k]))
                EXPECT_EQ(stockees.value(m), k + 1) << m.toStdString();
        // the final ranking print, in that order
        classement->dataModuleFactory = [] { return std::make_unique<TDataModulePrintRaquettes>(); };
        classement->btnPrintClassementFinalClick();
        ASSERT_TRUE(classement->dmPrint);
        const QString texte = pdfText(*classement->dmPrint, QStringLiteral("equipes_final"));
        QStringList imprime;
        for (const QString &l : texte.split(QLatin1Char('\n')))
            for (int k = 0; k < ordre.size(); ++k)
                if (l.simplified().startsWith(QString::number(k + 1) + u' ' + ordre[k] + u' '))
                    imprime << ordre[k];
        EXPECT_EQ(imprime, ordre) << texte.toStdString();
        fermerApercus();
    }
    // the upload: each team once, every member with its team's place
    dialogs.messages.clear();
    ASSERT_TRUE(client->envoyerResultats(cs_Raquette_TennisTable_Equipe, COMPETITION));
    const auto envoi = sent();
    ASSERT_EQ(envoi.size(), 1);
    QString equipeTexte;
    for (const auto &[name, value] : envoi[0].second)
        if (name == QLatin1String("resultats_equipe"))
            equipeTexte = value;
    const QJsonArray items =
        resultatsJsonArray(equipeTexte).at(0).toObject().value(QStringLiteral("equipes")).toArray();
    ASSERT_EQ(items.size(), 6);
    QSet<QString> vus;
    for (const QJsonValue item : items)
        for (const QJsonValue m : item.toObject().value(QStringLiteral("ind")).toArray()) {
            const QString numec = m.toObject().value(QStringLiteral("numec")).toString();
            const QString equipeNom = numec.left(2);
            vus.insert(numec);
            EXPECT_EQ(resultatPremiereCompetition(m.toObject()).value(QStringLiteral("rang")).toString(),
                      QString::number(ordre.indexOf(equipeNom) + 1))
                << numec.toStdString();
        }
    EXPECT_EQ(vus.size(), 12);
    EXPECT_EQ(prendreBilanEnvoi(),
              QStringLiteral("Ces résultats ont été envoyés :\r\n- « Simple BG - Simple », journée "
                             "1 du 14/05/2025 : classement final de 6 équipes."));
}

} // namespace
