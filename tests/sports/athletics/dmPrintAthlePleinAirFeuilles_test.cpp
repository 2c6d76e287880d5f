// The outdoor entry sheets through the shipped templates: who is listed,
// each row's texts, the template of each event, a relay once per round, an
// event without template, and one sheet read back from its PDF.

#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uSession.h"
#include "platform/FbClient.h"
#include "printing/dmTools.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirFeuilles.h"
#include "support/InscriptionsFixture.h"
#include "support/PdfText.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The module, keeping every row it lays out, with its template.
class TFeuillesEnregistrees : public TDataModulePrintAthlePleinAir {
public:
    // A copy of one laid-out row, taken while the row is current. The operator gives an empty
    // string for a field the row doesn't have, as QHash::value does, so an expectation of an empty
    // text also holds when the field name is unknown.
    struct TLigne {
        QString modele;
        QHash<QString, QString> champs;
        QString operator[](const char *f) const { return champs.value(QString::fromLatin1(f)); }
    };
    // Rows in the order they are laid out. Nothing clears the vector between two prints of one
    // test, so counts add up unless a test empties it itself.
    std::vector<TLigne> lignes;

protected:
    // Runs for every component about to be printed. The base handler goes first so that the print
    // behaves as in production; then only the band named MasterData1 is recorded, which gives one
    // entry per data row and none for titles or single memos.
    void reportBeforePrint(TReportComponent &component) override
    {
        TDataModulePrintAthlePleinAir::reportBeforePrint(component);
        if (component.name != QLatin1String("MasterData1"))
            return;
        // The template name is copied with the row because the module moves to other templates
        // during the same print; de() later sorts the rows apart by it.
        TLigne l{sCurrentFileName, {}};
        for (const QString &f : ClientDataSetData.fields())
            l.champs.insert(f, ClientDataSetData.asString(f));
        lignes.push_back(l);
    }
};

// Entries live in memory (mem) while events and parameters live in the test database, so a test
// fills both through add() and then prints with the recording module. The championship is of the
// CJ kind; the printed rows are then read from m.lignes.
class AthlePleinAirFeuillesTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory mem;
    TFeuillesEnregistrees m;
    TEpreuvesParametres parametres;
    // Ids of the events already written to the database, so that add() writes each one only once
    // however many entries it gets.
    QSet<int> epreuves;

    // The base fixture comes first, then the championship kind, which the in-memory entries are
    // given as well, and the templates last. A test starts with an empty list and no event.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
        mem.kind(cs_AthlePleinAir_CJ, CHAMPIONNAT, S);
        installShippedReports();
    }
    // A print may leave its preview open as a top-level window. Each one is closed and the pending
    // events are processed before the base fixture is taken down, so no dialog outlives the data
    // of its test.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        TInscriptionsTest::TearDown();
    }
    // Adds one entry and, at the first use of an event id, its event in the database. Only the
    // event id is checked, so a second call with the same id and other labels changes the entry
    // but not the stored event. The returned reference lets the caller set lane, state or
    // performance; a relais of 0 stands for an individual entry.
    rInscription &add(const char *numec, int competition, int epreuve, const char *compet, const char *libelle,
                      const char *groupe, const char *categorie, int relais = 0)
    {
        if (!epreuves.contains(epreuve)) {
            epreuves.insert(epreuve);
            this->epreuve(competition, QLatin1String(compet), epreuve, QLatin1String(libelle), QLatin1String(groupe));
        }
        rInscription &r = mem.add(QLatin1String(numec), QStringLiteral("G"), competition, epreuve, relais);
        r.competition.libelle = QLatin1String(compet);
        r.competition.categorie = QLatin1String(categorie);
        r.epreuve.libelle = QLatin1String(libelle);
        r.groupes = QLatin1String(groupe);
        // Heat 1 is the default of the first round; a test about an entry without a heat has to
        // set it back to 0.
        r.tours.serie.serie = 1;
        return r;
    }
    // Keeps the rows of one template in their print order, so indexes in the result follow the
    // sheet.
    std::vector<TFeuillesEnregistrees::TLigne> de(const QString &modele) const
    {
        std::vector<TFeuillesEnregistrees::TLigne> out;
        for (const auto &l : m.lignes)
            if (l.modele == modele)
                out.push_back(l);
        return out;
    }
};

// Eight entries give three rows: E2 and E3 drop out by their state, E5 has no template, and the
// three relay members share one row. That leaves E1 and the relay on the runs' sheet and E4 on the
// sheet for jumps and throws.
TEST_F(AthlePleinAirFeuillesTest, EachEventOnItsTemplateWithoutNonStartersAndAbsentees)
{
    rInscription &a = add("E1", 1, 2, "CG", "100M", "VITESSE", "CG,JG");
    a.tours.serie.couloir = 4;
    a.tours.serie.reference = 1250;
    a.common.dossard = 12;
    // States 3 and 5 on the same event and heat as E1: if either were let through, the runs' sheet
    // would have more than its two rows.
    add("E2", 1, 2, "CG", "100M", "VITESSE", "CG,JG").tours.serie.etat = 3;
    add("E3", 1, 2, "CG", "100M", "VITESSE", "CG,JG").tours.serie.etat = 5;
    add("E4", 3, 4, "CF", "Disque", "LANCERS", "CF").tours.serie.ordre_de_passage = 2;
    add("E5", 5, 6, "XX", "Longueur", "SAUTS", "XX"); // no template: its message, the others printed
    for (const char *n : {"R1", "R2", "R3"})
        add(n, 7, 8, "CG", "4X100M", "RELAIS", "CG,JG", 9).tours.serie.couloir = 3;

    // With -9999 as competition the print covers all the events of the list, where the next test
    // gives 1 and 2 to get a single one. The print still returns true although one event fails for
    // want of a template.
    ASSERT_TRUE(m.printFeuillesSaisies(*mem.l, -9999, 0, TDateTime(0), 1, parametres, false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Impossible de charger le rapport d'impression.")));

    const auto courses = de(ATHLE_PLEIN_AIR_FEUILLE_COURSES);
    ASSERT_EQ(courses.size(), 2u); // E1 and the relay once
    // The order of the two rows isn't part of the rule, so the relay is recognised by its empty
    // ELEVE instead of by its index.
    const auto &e1 = courses[0]["ELEVE"].isEmpty() ? courses[1] : courses[0];
    const auto &relais = courses[0]["ELEVE"].isEmpty() ? courses[0] : courses[1];
    // The grouping key is made of fixed widths: ten digits for competition 1, ten for event 2 and
    // three for heat 1. The zero padding makes a sort of the texts agree with a sort of the
    // numbers.
    EXPECT_EQ(e1["COMPETITION_SERIE_X"], QStringLiteral("00000000010000000002001"));
    EXPECT_EQ(e1["ELEVE"], QStringLiteral("NOME1 PE1"));
    EXPECT_EQ(e1["COULOIR"], QStringLiteral("4"));
    EXPECT_EQ(e1["DOSSARD"], QStringLiteral("12"));
    // The expected text comes from the rules' own conversion, so this checks that the raw 1250 is
    // passed with the right competition and event, not how a time is written.
    EXPECT_EQ(e1["PERF_REF"],
              TRgAthlePleinAir::convertIntegerToDisplay(1250, QStringLiteral("CG"), QStringLiteral("100M")));
    EXPECT_TRUE(e1["SERIE"].endsWith(QStringLiteral(" - Série : 1"))) << e1["SERIE"].toStdString();
    EXPECT_EQ(e1["PP_DATE"], QString()); // no planned start
    EXPECT_EQ(e1["CHAMBRE_APPEL"], QString());
    EXPECT_EQ(relais["RELAIS"], QStringLiteral("Relais 9"));
    EXPECT_EQ(relais["RELAIS_COULOIR"], QStringLiteral("3"));
    // Names are joined by semicolons, so two of them mean three members on the single relay row.
    EXPECT_EQ(relais["ELEVES_RELAIS"].count(QLatin1Char(';')), 2);

    const auto disque = de(ATHLE_PLEIN_AIR_FEUILLE_SAUT_LANCER_CJ);
    ASSERT_EQ(disque.size(), 1u);
    EXPECT_EQ(disque[0]["COULOIR"], QString()); // groups have no lane
    EXPECT_TRUE(disque[0]["SERIE"].contains(QStringLiteral("Groupe : 1")));
}

// Asking for the second attempt must switch heat, lane and title together: heat 2 and lane 6 are
// printed although the entry also has heat 1 from add().
TEST_F(AthlePleinAirFeuillesTest, ASecondAttemptAndTheSheetInItsPdf)
{
    rInscription &a = add("E1", 1, 2, "CG", "100M", "VITESSE", "CG,JG");
    a.tours.serie.serie_2 = 2;
    a.tours.serie.couloir_2 = 6;
    a.tours.serie.performance = 1180;
    // An apostrophe and an accented capital, to see that the name gets through the row and the
    // PDF's text unchanged.
    a.eleve.nom = QStringLiteral("D'HÉROUVILLE");
    // Competition 1 and event 2 narrow the print to one event, and the last argument asks for the
    // second attempt.
    ASSERT_TRUE(m.printFeuillesSaisies(*mem.l, 1, 2, TDateTime(0), 1, parametres, true));
    ASSERT_EQ(m.lignes.size(), 1u);
    EXPECT_EQ(m.lignes[0]["EPREUVE"], QStringLiteral("100M - 2ème ESSAI"));
    EXPECT_EQ(m.lignes[0]["COULOIR"], QStringLiteral("6"));
    EXPECT_TRUE(m.lignes[0]["COMPETITION_SERIE_X"].endsWith(QStringLiteral("002")));

    // The prepared pages still belong to the print just made; they are read before the next call,
    // which asks for another round.
    const QString out = pdfTextOf(m.report.preparedPages(), QStringLiteral("feuille"));
    for (const char *expected : {"D'HÉROUVILLE PE1", "2ème ESSAI", "Couloir", "Temps"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    // a round that does not exist prints nothing
    EXPECT_FALSE(m.printFeuillesSaisies(*mem.l, 1, 2, TDateTime(0), 4, parametres, false));
}

// Four entries of one heat share one planned start, so the date, time, call room and jury must be
// on each row while each query runs once for the heat.
TEST_F(AthlePleinAirFeuillesTest, APlannedStartGivesTheCallRoomTimeAndIsReadOncePerHeat)
{
    for (const char *n : {"E1", "E2", "E3", "E4"})
        add(n, 1, 2, "CG", "100M", "VITESSE", "CG,JG");
    // The planned row is matched to the entries by competition, event, day, round and heat, here
    // 1, 2, 1, 1, 1; with another heat number the rows would show no start.
    recProgrammePrevisionnelRow pp;
    pp.competition_id = 1;
    pp.epreuve_id = 2;
    pp.journee_numero = 1;
    pp.tour = 1;
    pp.serie = 1;
    // Year, month, day, hour, minute and second without separators: the sheet shows 14/05/2025 and
    // 14:00, and the call room twenty minutes before, 13:40.
    pp.date_heure_debut = QStringLiteral("20250514140000");
    pp.jury = QStringLiteral("M. O'Brien \"Bob\"");
    insertOrUpdateProgrammePrevisionnel(S, CHAMPIONNAT, pp, true);
    // Declared after the insert and just before the print, so that the statements of the print are
    // the ones compared below.
    fb::TStatementCounter lectures;
    ASSERT_TRUE(m.printFeuillesSaisies(*mem.l, 1, 2, TDateTime(0), 1, parametres, false));
    ASSERT_EQ(m.lignes.size(), 4u);
    for (const auto &l : m.lignes) {
        EXPECT_EQ(l["PP_DATE"], QStringLiteral("14/05/2025"));
        EXPECT_EQ(l["HORAIRE"], QStringLiteral("14:00"));
        EXPECT_EQ(l["CHAMBRE_APPEL"], QStringLiteral("13:40")); // the runs' default of 20 minutes
        EXPECT_EQ(l["JURY"], QStringLiteral("M. O'Brien \"Bob\""));
    }
    // Statements are counted by their opening words. Four rows and a count of 1 show that the
    // value is kept for the heat and not fetched again for each entry.
    EXPECT_EQ(lectures.count(QStringLiteral("SELECT FIRST 1 DATE_HEURE_DEBUT")), 1);
    EXPECT_EQ(lectures.count(QStringLiteral("SELECT FIRST 1 JURY")), 1);
}

// Three rows come from seven entries: the two namesakes side by side, the relay alone and the
// thrower alone. The relay's right half stays empty although the thrower's card could fill it,
// since a row holds cards of one family only.
TEST_F(AthlePleinAirFeuillesTest, CardsTwoPerRowOneForARelayAndOneForEachNamesake)
{
    for (const char *n : {"E1", "E2"}) { // namesakes
        // Both students have the same surname and first name but different numbers, so a card
        // dropped by comparing names would show up as an empty right half.
        rInscription &r = add(n, 1, 2, "CG", "100M", "VITESSE", "CG,JG");
        r.eleve.nom = QStringLiteral("MARTIN");
        r.eleve.prenom = QStringLiteral("Léo");
    }
    add("E3", 1, 2, "CG", "100M", "VITESSE", "CG,JG").tours.serie.etat = 3; // not a starter: no card
    for (const char *n : {"R1", "R2", "R3"})
        add(n, 7, 8, "CG", "4X100M", "RELAIS", "CG,JG", 9);
    add("E4", 3, 4, "CF", "Disque", "LANCERS", "CF");
    ASSERT_TRUE(m.printFeuillesPerformances(*mem.l, -9999, 0, 1, TDateTime(0), false));
    ASSERT_EQ(m.lignes.size(), 3u);
    // Keyed by the family heading because the order of the families isn't checked here; the size
    // of 3 checked above ensures that no family took two rows.
    std::map<QString, std::pair<QString, QString>> rangees; // CHP_L: NOM_L, NOM_R
    for (const auto &l : m.lignes)
        rangees[l["CHP_L"]] = {l["NOM_L"], l["NOM_R"]};
    EXPECT_EQ(rangees[QStringLiteral("COURSE")],
              std::pair(QStringLiteral("NOM : MARTIN"), QStringLiteral("NOM : MARTIN")));
    EXPECT_EQ(rangees[QStringLiteral("RELAIS")], std::pair(QStringLiteral("NOM : Relais 9"), QString()));
    EXPECT_EQ(rangees[QStringLiteral("LANCER")], std::pair(QStringLiteral("NOM : NOME4"), QString()));
    for (const auto &l : m.lignes)
        if (l["CHP_L"] == QStringLiteral("LANCER")) {
            EXPECT_EQ(l["PRENOM_L"], QStringLiteral("PRENOM : PE4"));
            EXPECT_EQ(l["COMPET_L"], QStringLiteral("COMPETITION : CF"));
            EXPECT_EQ(l["TOUR_L"], QString());
        }
    // read back from the PDF, each family on its pages: a run's and a relay's card ask for a time, a place and
    // remarks, a throw's for its three attempts and the one retained
    const QStringList pages = pdfTextOf(m.report.preparedPages(), QStringLiteral("cartes")).split(u'\f');
    // The flag says whether the family is timed. Both lists of labels are compared with it, so a
    // card must have the labels of its own kind and none of the other's.
    for (const auto &cas : {std::pair{"COURSE", true}, std::pair{"RELAIS", true}, std::pair{"LANCER", false}}) {
        const char *const famille = cas.first;
        const bool course = cas.second;
        SCOPED_TRACE(famille);
        const auto page = std::find_if(pages.begin(), pages.end(),
                                       [&](const QString &p) { return p.contains(QLatin1String(famille)); });
        // Stops here if no page names the family, because the iterator is dereferenced in the
        // loops below.
        ASSERT_NE(page, pages.end());
        for (const char *texte : {"Temps :", "Place :", "Observations :"})
            EXPECT_EQ(page->contains(QLatin1String(texte)), course) << texte << "\n" << page->toStdString();
        for (const char *texte : {"Essai 1 :", "Essai 3 :", "Performance retenue :"})
            EXPECT_EQ(page->contains(QLatin1String(texte)), !course) << texte << "\n" << page->toStdString();
    }
}

// The cards come in reading order, accents and case aside, as every list of names does.
TEST_F(AthlePleinAirFeuillesTest, CardsComeInReadingOrder)
{
    // Given out of order on purpose. A plain comparison of character codes would give BONNET,
    // BOËDEC, BÉNARD, CADOU, bertin, ÇELIK, with accents and small letters pushed back.
    const std::pair<const char *, const char *> eleves[] = {{"E1", "BOËDEC"}, {"E2", "ÇELIK"}, {"E3", "BONNET"},
                                                            {"E4", "bertin"}, {"E5", "CADOU"}, {"E6", "BÉNARD"}};
    for (const auto &[numec, nom] : eleves)
        add(numec, 1, 2, "CG", "100M", "VITESSE", "CG,JG").eleve.nom = QString::fromUtf8(nom);
    ASSERT_TRUE(m.printFeuillesPerformances(*mem.l, -9999, 0, 1, TDateTime(0), false));
    QStringList ordre;
    // Left card then right card, row after row, is how the page is read. The six characters
    // dropped are the label "NOM : ", so only the names are compared.
    for (const auto &l : m.lignes)
        ordre << l["NOM_L"].mid(6) << l["NOM_R"].mid(6);
    EXPECT_EQ(ordre, QStringList({"BÉNARD", "bertin", "BOËDEC", "BONNET", "CADOU", "ÇELIK"}));
}

// An individual with only a second attempt isn't listed, but a relay is. An entry with a state is
// listed even without a performance, so E1, E3 and one relay row make three.
TEST_F(AthlePleinAirFeuillesTest, ThePerformancesListPrintsARelayOncePerRound)
{
    rInscription &a = add("E1", 1, 2, "CG", "100M", "VITESSE", "CG,JG");
    a.tours.serie.performance = 1180;
    a.tours.serie.points = 30;
    add("E2", 1, 2, "CG", "100M", "VITESSE", "CG,JG").tours.serie.performance_2 = 1170; // second attempt only
    add("E3", 1, 2, "CG", "100M", "VITESSE", "CG,JG").tours.serie.etat = 3;
    for (const char *n : {"R1", "R2", "R3"}) {
        rInscription &r = add(n, 7, 8, "CG", "4X100M", "RELAIS", "CG,JG", 9);
        r.tours.serie.performance_2 = 4800; // a relay's second attempt alone counts
        r.tours.serie.etat_2 = 0;
    }
    TTourSerieParametres serie;
    // Loads the event parameters of the current championship; it comes after the events have been
    // written so that they are found.
    parametres.initialiseCurrentChampionnat();
    ASSERT_TRUE(m.printPerformances(*mem.l, serie, -9999, 0, -9999, parametres, false));
    ASSERT_EQ(m.lignes.size(), 3u); // E1, E3 (its state), the relay once
    int relais = 0;
    for (const auto &l : m.lignes) {
        // Individual rows leave RELAIS empty, which is how the two kinds of row are told apart in
        // one dataset.
        if (l["RELAIS"].isEmpty())
            continue;
        ++relais;
        EXPECT_FALSE(l["RELAIS_PERFORMANCE_2"].isEmpty());
        EXPECT_TRUE(l["RELAIS_POINTS_2"].startsWith(QStringLiteral("P2:"))) << l["RELAIS_POINTS_2"].toStdString();
        EXPECT_EQ(l["RELAIS_ELEVES"].count(QLatin1Char(';')), 2);
    }
    EXPECT_EQ(relais, 1);
    for (const auto &l : m.lignes)
        if (l["ELEVE"].startsWith(QStringLiteral("NOME3"))) {
            EXPECT_EQ(l["POINTS"], QStringLiteral("0 pts"));
        }
}

// A round run without heats or lanes, a relay without a wind: nothing printed for them, neither a heat
// nor a lane called "none" nor a wind heading without its wind.
TEST_F(AthlePleinAirFeuillesTest, ThePerformancesListPrintsNoPlaceholderForAHeatALaneOrAWindNotGiven)
{
    // Gives the event a semi-final and a final, so that the performance set on the semi-final
    // below belongs to a round that is printed.
    setCompetitionParametre(S, 1, 2, COMP_PARAM_NOMBRE_TOURS, QString::number(COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE));
    rInscription &a = add("E1", 1, 2, "CG", "100M", "VITESSE", "CG,JG");
    a.tours.serie.performance = 1180;
    a.tours.serie.couloir = 4;
    a.tours.demi.performance = 1170; // a semi-final run in no heat and no lane
    for (const char *n : {"R1", "R2", "R3"}) {
        rInscription &r = add(n, 7, 8, "CG", "4X100M", "RELAIS", "CG,JG", 9);
        // Takes back the heat 1 that add() gave, so the relay has a time but no heat.
        r.tours.serie.serie = 0;
        r.tours.serie.performance = 4800;
    }
    TTourSerieParametres serie;
    parametres.initialiseCurrentChampionnat();
    ASSERT_TRUE(m.printPerformances(*mem.l, serie, -9999, 0, -9999, parametres, false));
    QStringList series, couloirs;
    for (const auto &l : m.lignes) {
        series << l["SERIE"];
        couloirs << l["COULOIR"];
    }
    // The real heat and lane must be there first; otherwise the loop below would also pass on rows
    // that are blank throughout.
    EXPECT_TRUE(series.contains(QStringLiteral("Série : 1"))) << series.join('|').toStdString();
    EXPECT_TRUE(couloirs.contains(QStringLiteral("4")));
    for (const QString &t : series + couloirs)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Aucun")) || t.endsWith(QStringLiteral(": Aucune")))
            << t.toStdString();
    // The rows can't show the fixed labels of the template, so the missing "Vent :" can only be
    // checked in the text of the PDF.
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("performances"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Demi-Finale"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Série : 1"))) << texte.toStdString();
    for (const char *absent : {"Aucun", "Vent :", "Série : Aucune"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(absent))) << absent << "\n" << texte.toStdString();
}

// Each round's student rows under their column headings, read back from the PDF: the lane's heading over
// the lane's number (which a reader would otherwise take for a place), none where the event runs in groups;
// a relay's rows, which say what they hold, without them.
TEST_F(AthlePleinAirFeuillesTest, ThePerformancesListHeadsItsColumns)
{
    // A lane of 0 marks the jump, which has no lane to look for; the loop over the lanes skips it.
    const struct {
        const char *numec, *epreuve, *groupe;
        int id, performance, couloir;
    } lignes[] = {{"E1", "100M", "VITESSE", 2, 1180, 4},
                  {"E2", "100M", "VITESSE", 2, 1150, 7},
                  {"E3", "Longueur", "SAUTS", 3, 540, 0}};
    for (const auto &l : lignes) {
        rInscription &r = add(l.numec, 1, l.id, "CG", l.epreuve, l.groupe, "CG,JG");
        r.tours.serie.performance = l.performance;
        r.tours.serie.couloir = l.couloir;
    }
    for (const char *n : {"R1", "R2", "R3"})
        add(n, 7, 8, "CG", "4X100M", "RELAIS", "CG,JG", 9).tours.serie.performance = 4800;
    TTourSerieParametres serie;
    parametres.initialiseCurrentChampionnat();
    ASSERT_TRUE(m.printPerformances(*mem.l, serie, -9999, 0, -9999, parametres, false));
    const QStringList texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("performances")).split(u'\n');
    // the block of an event: its lines from its title to the next title
    const auto bloc = [&](const QString &titre) {
        // A line containing "CG - " is a title and switches collecting on or off; the title itself
        // isn't kept. Lines before the first title are dropped, so page headings don't get into a
        // block.
        QStringList out;
        bool dedans = false;
        for (const QString &l : texte) {
            if (l.contains(QStringLiteral("CG - ")))
                dedans = l.contains(titre);
            else if (dedans)
                out << l;
        }
        return out;
    };
    const QStringList course = bloc(QStringLiteral("CG - 100M"));
    // The column headings are found by the bib's, which the block of a run must contain; the same
    // word is then looked for in the jump's block and must be missing from the relay's.
    const auto entete = std::find_if(course.begin(), course.end(),
                                     [](const QString &l) { return l.contains(QStringLiteral("Dossard")); });
    ASSERT_NE(entete, course.end()) << course.join(u'\n').toStdString();
    for (const char *colonne :
         {"Couloir", "Dossard", "Élève", "Identifiant", "Association", "Perf.", "Vent", "Points", "État"})
        EXPECT_TRUE(entete->contains(QString::fromUtf8(colonne))) << colonne << ": " << entete->toStdString();
    // each lane's number stands under "Couloir", before the bib's heading
    const qsizetype couloir = entete->indexOf(QStringLiteral("Couloir"));
    const qsizetype dossard = entete->indexOf(QStringLiteral("Dossard"));
    for (const auto &l : lignes) {
        if (l.couloir <= 0)
            continue;
        const auto ligne = std::find_if(course.begin(), course.end(), [&](const QString &x) {
            return x.contains(QStringLiteral("NOM") + QLatin1String(l.numec));
        });
        ASSERT_NE(ligne, course.end());
        // The first character that isn't a space starts the lane number. Its column is compared
        // with the heading's, with one column of tolerance on the left because the text layout
        // rounds positions.
        const qsizetype numero = ligne->indexOf(QRegularExpression(QStringLiteral("\\S")));
        EXPECT_EQ(ligne->mid(numero).section(u' ', 0, 0), QString::number(l.couloir)) << ligne->toStdString();
        EXPECT_GE(numero + 1, couloir) << ligne->toStdString() << "\n" << entete->toStdString();
        EXPECT_LT(numero, dossard) << ligne->toStdString() << "\n" << entete->toStdString();
    }
    // a jump is run in groups: no lane's heading
    const QStringList saut = bloc(QStringLiteral("CG - Longueur"));
    EXPECT_TRUE(saut.join(u'\n').contains(QStringLiteral("Dossard"))) << saut.join(u'\n').toStdString();
    EXPECT_FALSE(saut.join(u'\n').contains(QStringLiteral("Couloir"))) << saut.join(u'\n').toStdString();
    const QStringList relais = bloc(QStringLiteral("CG - 4X100M"));
    EXPECT_FALSE(relais.join(u'\n').contains(QStringLiteral("Dossard"))) << relais.join(u'\n').toStdString();
}

} // namespace
