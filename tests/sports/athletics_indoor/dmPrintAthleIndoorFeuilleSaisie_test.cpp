// The indoor entry and performance sheets of a round: the planned time and
// call-room time of each heat, who each round lists with which reference
// mark, the two-up performance sheets, the sheets of every event, and the
// missing templates.

#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "printing/uSponsors.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorFeuilleSaisie.h"
#include "support/InscriptionsFixture.h"

#include "IndoorPrintsSupport.h"
#include "support/SportKinds.h"

#include <QFile>

namespace {

// SetUp declares six events, and the tests then fill l with their own entries and prepare sheets
// through m. A competition and its event share one id here, so a constant such as M60 is passed
// for both arguments of the prepare calls, and the competition printed as C1 is the one holding
// event 1.
class AthleIndoorFeuillesTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    TEpreuvesParametres parametres;
    TDataModulePrintAthleIndoorFeuilleSaisie &m = DataModulePrintAthleIndoorFeuilleSaisie();
    static constexpr int M60 = 1, HAUTEUR = 2, POIDS = 3, LONGUEUR = 4, M200 = 5, POIDS_BM = 6;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReports();
        championnat(cs_AthleIndoor);
        // The three numbers after the group are the rounds setting, the semi-final places and the
        // final places. The 60 m has heats and a final of 8; the 200 m, with setting 2, sends 2
        // runners to a semi-final and 1 to the final. The two shot puts and the long jump have
        // setting 0 and are asked for round 1 alone.
        event(M60, "60M", "GROUPE I", 1, 0, 8);
        event(HAUTEUR, "Hauteur", "GROUPE IV", 1, 0, 8);
        event(POIDS, "Poids", "GROUPE V", 0);
        event(LONGUEUR, "Longueur", "GROUPE IV", 0);
        event(M200, "200M", "GROUPE III", 2, 2, 1);
        event(POIDS_BM, "Poids", "GROUPE V", 0);
        // Has to follow the event calls: it takes up the settings of the current championship,
        // which those calls have just stored. The same object is then handed to
        // prepareFeuillesSaisie.
        parametres.initialiseCurrentChampionnat();
    }
    void TearDown() override
    {
        closePreviews();
        igSponsors.reset();
        TInscriptionsTest::TearDown();
    }
    void event(int id, const char *nom, const char *groupe, int mode, int demi = 0, int finale = 8)
    {
        epreuve(id, QStringLiteral("C%1").arg(id), id, QString::fromUtf8(nom), QString::fromUtf8(groupe));
        setCompetitionParametre(S, id, id, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_DEMI"), QString::number(demi));
        setCompetitionParametre(S, id, id, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
    }
    // An active entry of event id, its qualification record given.
    rInscription &entry(int id, int performance, int serie, int couloir, int etat = 0, const char *nom = nullptr)
    {
        // Name and group repeat what SetUp declares for the same id. Change both together, or an
        // entry would contradict its own event.
        static const QHash<int, std::pair<const char *, const char *>> events = {
            {M60, {"60M", "GROUPE I"}},     {HAUTEUR, {"Hauteur", "GROUPE IV"}},
            {POIDS, {"Poids", "GROUPE V"}}, {LONGUEUR, {"Longueur", "GROUPE IV"}},
            {M200, {"200M", "GROUPE III"}}, {POIDS_BM, {"Poids", "GROUPE V"}}};
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        // Numbers follow the list size, so the first entry is N1, NOM1 with bib 101. Clearing the
        // list starts the numbering again at 1, which PerformanceSheetsTwoUp relies on.
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant);
        r.eleve.nom = nom ? QString::fromUtf8(nom) : QStringLiteral("NOM%1").arg(r.identifiant);
        r.eleve.prenom = QStringLiteral("P");
        r.eleve.association.sigle = QStringLiteral("AS");
        r.eleve.association.nom = QStringLiteral("Association");
        r.eleve.association.ville = QStringLiteral("Rennes");
        r.competition.id = r.epreuve.id = id;
        r.competition.libelle = QStringLiteral("C%1").arg(id);
        // The category picks the template of a jump or a throw: MG takes the BM sheet, CG,JG the
        // other one, and XX belongs to neither, so a long jump entry gets no sheet at all.
        r.competition.categorie = id == LONGUEUR   ? QStringLiteral("XX")
                                  : id == POIDS_BM ? QStringLiteral("MG")
                                                   : QStringLiteral("CG,JG");
        r.epreuve.libelle = QLatin1String(events.value(id).first);
        r.groupes = QLatin1String(events.value(id).second);
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        r.common.dossard = 100 + r.identifiant;
        r.tours.serie.performance = performance;
        // The reference is kept 5 above the mark so that a test can tell which of the two was
        // printed: a mark of 2500 has the reference 2505, shown as 25" 05. An entry without a mark
        // has no reference either.
        r.tours.serie.reference = performance > 0 ? performance + 5 : 0;
        r.tours.serie.etat = etat;
        r.tours.serie.serie = serie;
        r.tours.serie.couloir = couloir;
        // The list takes ownership, and the returned reference points into the entry's own heap
        // object. It stays valid while further entries are added, so tests can go on setting later
        // rounds through it, but not after the list is cleared.
        return l->list.add(std::move(i))->data;
    }
    void planned(int id, int tour, int serie, const char *debut, const char *jury = "")
    {
        recProgrammePrevisionnelRow row;
        row.competition_id = row.epreuve_id = id;
        row.journee_numero = 1;
        row.tour = tour;
        row.serie = serie;
        // The start is a 14-digit text, year first and seconds last: 20250514103000 comes out as
        // the date 14/05/2025 and the time 10:30.
        row.date_heure_debut = QLatin1String(debut);
        row.jury = QString::fromUtf8(jury);
        insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, row, true);
    }
    std::vector<TRow> saisie(int id, int tour)
    {
        // EXPECT and not ASSERT, because the fatal macros need a function returning void. After a
        // failure the rows are still read, so the caller's own checks run too.
        EXPECT_TRUE(m.prepareFeuillesSaisie(*l, parametres, id, id, 0, tour));
        return rowsOf(m.ClientDataSetData);
    }
};

TEST_F(AthleIndoorFeuillesTest, PlannedTimeCallRoomAndJury)
{
    // The runners hold lanes 1 to 3 in the heats but 3 to 5 in the final, so the lanes on a sheet
    // tell which round it was read from. The high jumpers are given a place in heat 1 of both
    // rounds.
    for (int k = 0; k < 3; ++k) {
        rInscription &r = entry(M60, 780 + k, 1, k + 1);
        r.tours.finale.serie = 1;
        r.tours.finale.couloir = 3 + k;
        rInscription &h = entry(HAUTEUR, 180 - k, 1, 0);
        h.tours.finale.serie = 1;
    }
    entry(POIDS, 1200, 1, 0);
    entry(POIDS, 1100, 0, 0); // no heat
    planned(M60, 1, 1, "20250514103000", "Jury des courses");
    planned(M60, 2, 1, "20250514110000");
    planned(HAUTEUR, 2, 1, "20250514113000");
    planned(POIDS, 1, 1, "20250514103000");
    // Round 1 is the qualification and round 2 the final. The call-room time is the planned start
    // less the lead time: 10:30 less 20 minutes gives 10:10 for the run, 10:30 less 35 gives 09:55
    // for the shot put, and the 11:00 final gives 10:40.
    const struct {
        int id, tour;
        const char *serie, *horaire, *chambre, *jury;
    } cases[] = {
        // the defaults: 20 minutes before a run, 35 before a field event
        {M60, 1, "Séries - Série : 1", "10:30", "10:10", "Jury des courses"},
        {POIDS, 1, "Séries - Groupe : 1", "10:30", "09:55", ""},
        // a final: the run has its call room, the high jump none
        {M60, 2, "Finale - Série : 1", "11:00", "10:40", ""},
        {HAUTEUR, 2, "Finale - Groupe : 1", "11:30", "", ""},
        // heat 0, or a heat the programme does not plan: no planned fields
        {POIDS, 1, "Séries - Groupe : AUCUNE", "", "", ""},
        {HAUTEUR, 1, "Séries - Groupe : 1", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.serie) + " " + std::to_string(c.id));
        const std::vector<TRow> rows = saisie(c.id, c.tour);
        // Looked up by heat title, since one sheet can hold several heats: the shot put has an
        // entry in heat 1 and another in heat 0, and both are checked from the same round.
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const TRow &r) { return r.value("SERIE") == QString::fromUtf8(c.serie); });
        ASSERT_NE(it, rows.end());
        EXPECT_EQ(it->value("HORAIRE"), QLatin1String(c.horaire));
        EXPECT_EQ(it->value("CHAMBRE_APPEL"), QLatin1String(c.chambre));
        // The date is blank exactly when the time is: an unplanned heat must not show one without
        // the other.
        EXPECT_EQ(it->value("PP_DATE"), *c.horaire ? QStringLiteral("14/05/2025") : QString());
        EXPECT_EQ(it->value("JURY"), QString::fromUtf8(c.jury));
    }
    // the final's lanes order the sheet
    const std::vector<TRow> finale = saisie(M60, 2);
    EXPECT_EQ(columnOf(finale, "COULOIR"), QStringList({"3", "4", "5"}));
    EXPECT_EQ(finale.front().value("JOURNEE"), QStringLiteral("J1 : "));
}

TEST_F(AthleIndoorFeuillesTest, WhoEachRoundListsAndTheirReference)
{
    // Numbers run across events in the order of the calls: the 200 m has NOM1 to NOM3, the 60 m
    // NOM4 to NOM8. The expected lists below depend on that order.
    rInscription &a = entry(M200, 2500, 1, 1);
    rInscription &b = entry(M200, 2600, 1, 2);
    entry(M200, 2700, 1, 3); // third: neither semi-final nor final
    a.tours.demi = {};
    a.tours.demi.performance = 2480;
    a.tours.demi.serie = 1;
    b.tours.demi.serie = 1;
    b.tours.demi.etat = 5; // absent from the semi-final
    entry(M60, 790, 1, 1);
    rInscription &np = entry(M60, 800, 1, 2);
    np.tours.finale.etat = 3;
    entry(M60, 0, 1, 3, 3); // non-starter of the heats
    entry(M60, 0, 1, 4, 5); // absent from the heats
    entry(M60, 0, 1, 5, 2); // disqualified: on the entry sheet, not on the performance sheets

    // The reference changes source with the round. For NOM1 it is the stored reference 2505 in the
    // heats, the heat mark 2500 in the semi-final and the semi-final mark 2480 in the final. Round
    // 3 is the semi-final although it is run before round 2.
    const struct {
        int id, tour;
        QStringList eleves, references;
    } cases[] = {
        {M200, 1, {"NOM1 P", "NOM2 P", "NOM3 P"}, {"25\" 05", "26\" 05", "27\" 05"}},
        // round 3: the semi-finalists, the qualification mark as reference; the absent one left out
        {M200, 3, {"NOM1 P"}, {"25\" 00"}},
        // round 2: the semi-final mark
        {M200, 2, {"NOM1 P"}, {"24\" 80"}},
        {M60, 1, {"NOM4 P", "NOM5 P", "NOM8 P"}, {"7\" 95", "8\" 05", ""}},
        // round 2 without semi-final: the qualification mark; the non-starter of the final left out
        {M60, 2, {"NOM4 P"}, {"7\" 90"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.tour));
        const std::vector<TRow> rows = saisie(c.id, c.tour);
        EXPECT_EQ(columnOf(rows, "ELEVE"), c.eleves);
        EXPECT_EQ(columnOf(rows, "PERF_REF"), c.references);
    }
    // the performance sheets leave out any state of the round
    ASSERT_TRUE(m.prepareFeuillesPerformances(*l, M60, M60, 0, 1));
    // Two runners make a single row, one on the left and one on the right. NOM8, disqualified, was
    // on the entry sheet above but is missing here.
    EXPECT_EQ(columnOf(rowsOf(m.ClientDataSetData), "NOM_L"), QStringList({"NOM : NOM4"}));
    EXPECT_EQ(columnOf(rowsOf(m.ClientDataSetData), "NOM_R"), QStringList({"NOM : NOM5"}));
    ASSERT_TRUE(m.prepareFeuillesPerformances(*l, M200, M200, 0, 3));
    EXPECT_EQ(columnOf(rowsOf(m.ClientDataSetData), "NOM_L"), QStringList({"NOM : NOM1"}));
}

TEST_F(AthleIndoorFeuillesTest, PerformanceSheetsTwoUp)
{
    // Lanes are handed out backwards, 4 down to 1, so lane order is NOM4, NOM3, NOM2, NOM1. Rows
    // in the order of entry would therefore fail the check.
    for (int k = 0; k < 4; ++k)
        entry(M60, 780 + k, 1, 4 - k);
    // namesakes with neither heat nor lane: a sheet each
    entry(M60, 790, 0, 0, 0, "MARTIN");
    entry(M60, 791, 0, 0, 0, "MARTIN");
    ASSERT_TRUE(m.prepareFeuillesPerformances(*l, M60, M60, 0, 1));
    const std::vector<TRow> rows = rowsOf(m.ClientDataSetData);
    // Six sheets at two a row make three rows. Were the namesakes merged by name, five sheets
    // would remain and the pairs after them would shift by one.
    ASSERT_EQ(rows.size(), 3u);
    // by heat then lane: the namesakes without heat first
    EXPECT_EQ(columnOf(rows, "NOM_L"), QStringList({"NOM : MARTIN", "NOM : NOM4", "NOM : NOM2"}));
    EXPECT_EQ(columnOf(rows, "NOM_R"), QStringList({"NOM : MARTIN", "NOM : NOM3", "NOM : NOM1"}));
    const TRow &r = rows[1];
    EXPECT_EQ(r.value("CHP_L"), QStringLiteral("COURSE"));
    EXPECT_EQ(r.value("CAT_L"), QStringLiteral("CATEGORIE : CG,JG"));
    EXPECT_EQ(r.value("PRENOM_R"), QStringLiteral("PRENOM : P"));
    EXPECT_EQ(r.value("SIGLE_AS_L"), QStringLiteral("SIGLE AS. : AS"));
    EXPECT_EQ(r.value("COMPET_L"), QStringLiteral("COMPETITION : C1"));
    EXPECT_EQ(r.value("EPREUVE_L"), QStringLiteral("EPREUVE : 60M"));
    EXPECT_TRUE(r.value("SORT_X").startsWith(QStringLiteral("00")));

    // five runners: three rows, the last one half empty
    l->list.clear();
    for (int k = 0; k < 5; ++k)
        entry(M60, 780 + k, 1, k + 1);
    ASSERT_TRUE(m.prepareFeuillesPerformances(*l, M60, M60, 0, 1));
    const std::vector<TRow> cinq = rowsOf(m.ClientDataSetData);
    // Five sheets still need three rows: NOM1 and NOM2, NOM3 and NOM4, then NOM5 alone with its
    // right half blank.
    ASSERT_EQ(cinq.size(), 3u);
    EXPECT_EQ(cinq[2].value("NOM_L"), QStringLiteral("NOM : NOM5"));
    EXPECT_EQ(cinq[2].value("NOM_R"), QString());
    const QString texte = preparedPdfText(m.report, QStringLiteral("feuilles_performances"));
    for (const char *t : {"NOM : NOM1", "NOM : NOM5", "EPREUVE : 60M"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
}

TEST_F(AthleIndoorFeuillesTest, EveryEventTheirTemplatesAndTheMissingOnes)
{
    entry(M60, 780, 1, 1);
    entry(HAUTEUR, 180, 1, 0);
    entry(POIDS, 1200, 1, 0);
    entry(LONGUEUR, 500, 1, 0); // categories of neither sheet
    entry(POIDS_BM, 900, 1, 0);
    ASSERT_TRUE(m.prepareFeuillesSaisie(*l, parametres, TDataModulePrintAthleIndoorFeuilleSaisie::TOUS, 0, 0, 1));
    // The long jump finds no sheet for its category, and that is not an error: it is skipped
    // without a message, unlike an event whose template file is missing.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QString texte = preparedPdfText(m.report, QStringLiteral("feuilles_saisie"));
    for (const char *t : {"C1 - 60M", "C2 - Hauteur", "C3 - Poids", "C6 - Poids"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texte.contains(QStringLiteral("Longueur")));
    EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty())
        << m.report.preparedPages().overflows.join(u'\n').toStdString();

    // a missing sheet leaves its event out, with its message; the others still print
    for (const QString &fichier : {ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_BM_PRINT_FILENAME,
                                   ATHLE_INDOOR_FEUILLE_SAISIES_COURSES_PRINT_FILENAME})
        ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + fichier));
    ASSERT_TRUE(m.prepareFeuillesSaisie(*l, parametres, TDataModulePrintAthleIndoorFeuilleSaisie::TOUS, 0, 0, 1));
    const QString message = QStringLiteral("Impossible de charger le rapport d'impression.\r\n%1\r\nOpération annulée");
    // Messages come in event order, C1 before C6, whatever the order in which the files were
    // removed. The call still returns true because the high jump and the first shot put keep their
    // template.
    EXPECT_EQ(dialogs.messages, QStringList({message.arg(ATHLE_INDOOR_FEUILLE_SAISIES_COURSES_PRINT_FILENAME),
                                             message.arg(ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_BM_PRINT_FILENAME)}));
    const QString reste = preparedPdfText(m.report, QStringLiteral("feuilles_reste"));
    EXPECT_TRUE(reste.contains(QStringLiteral("C3 - Poids")));
    EXPECT_FALSE(reste.contains(QStringLiteral("C1 - 60M")));

    // Without this the two messages above would still be in the list and the comparison below
    // would fail.
    dialogs.messages.clear();
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + ATHLE_INDOOR_FEUILLE_PERFORMANCES_PRINT_FILENAME));
    // The performance sheets share one template for all events, so its absence stops the whole
    // call, where a missing entry sheet drops just the events that use it.
    EXPECT_FALSE(m.prepareFeuillesPerformances(*l, TDataModulePrintAthleIndoorFeuilleSaisie::TOUS, 0, 0, 1));
    EXPECT_EQ(dialogs.messages, QStringList({message.arg(ATHLE_INDOOR_FEUILLE_PERFORMANCES_PRINT_FILENAME)}));
}

TEST_F(AthleIndoorFeuillesTest, TheHeatBandHidesOnHeatZeroOnly)
{
    // The using declaration makes the handler callable from the test. It works on a module of its
    // own, so the rows set here do not touch the one the fixture refers to.
    struct TBeforePrint : TDataModulePrintAthleIndoorFeuilleSaisie {
        using TDataModulePrintAthleIndoorFeuilleSaisie::reportBeforePrint;
    } module;
    // The test is on the column SERIE_X, not on the printed title: a 0 held in SERIE leaves the
    // band visible.
    const struct {
        const char *fields, *value;
        bool visible;
    } cases[] = {{"SERIE_X", "0", false}, {"SERIE_X", "1", true}, {"SERIE", "0", true}};
    for (const auto &c : cases) {
        // Both datasets get the same row, so the expected result holds for either band whichever
        // dataset it reads.
        for (TMemDataset *ds : {&module.ClientDataSetData, &module.ClientDataSetChallenges}) {
            initClientDatasetFieldDefs(*ds, QLatin1String(c.fields), QString());
            ds->append();
            ds->setValue(QLatin1String(c.fields), QLatin1String(c.value));
        }
        for (const char *name : {"GroupHeaderSerie", "GroupHeaderSerieChallenges"}) {
            // A fresh band for each name, so a band hidden in one pass cannot carry its state into
            // the next.
            TReportBand band;
            band.name = QLatin1String(name);
            module.reportBeforePrint(band);
            EXPECT_EQ(band.visible, c.visible) << c.fields << " " << c.value << " " << name;
        }
    }
}

} // namespace
