// Participants prints: the composite report by association, team and relay
// details, association stickers, one student's rounds, students by group,
// and the message of every missing template.

#include "printing/dmParticipants.h"

#include "core/uSession.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>

#include <algorithm>
#include <functional>

namespace {

// Picks the print previews out of the top-level windows by their type. topLevelWidgets() returns a
// copy of the list, so closing windows during the loop is harmless. Pending events are then run so
// that the next print does not start with the close still queued.
void closeParticipantsPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// The module is held by reference and a print leaves its datasets and prepared pages readable,
// which is how the tests check a print after the call has returned. A new print replaces that
// content, so read a result before printing again.
class ParticipantsPrintTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    TDataModuleParticipants &m = dataModuleParticipants();

    // Sets an outdoor athletics kind as the starting point. A test that needs another sport
    // changes it at its top, before adding entries, as the swimming test does.
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        TInscriptionsMemory::kind(cs_AthlePleinAir_CJ);
    }
    // Previews go first, while the fixture's data still exists, and no window stays open for the
    // next test.
    void TearDown() override
    {
        closeParticipantsPreviews();
        TInscriptionsTest::TearDown();
    }
    // Derives the association from its sigle: "ASA" gives the numec "AS-ASA" and the name
    // "Association ASA". Two calls with the same sigle therefore describe the same association.
    // The entry is returned for further changes, and the tests finish with that reference before
    // they add the next entry.
    rInscription &entry(const QString &numec, const QString &sigle, const QString &ville, int competition = 1,
                        int epreuve = 1, int relais = 0)
    {
        rInscription &r = add(numec, QStringLiteral("G"), competition, epreuve, relais);
        r.eleve.association.sigle = sigle;
        r.eleve.association.numec = QStringLiteral("AS-") + sigle;
        r.eleve.association.nom = QStringLiteral("Association ") + sigle;
        r.eleve.association.ville = ville;
        return r;
    }
    // Reads one field down the dataset in its current row order, so a comparison checks the sort
    // as well as the values. A null value comes out as an empty string.
    static QStringList column(const TMemDataset &ds, const QString &field)
    {
        QStringList out;
        for (const auto &row : ds.rows())
            out << row.at(ds.fieldIndex(field)).toString();
        return out;
    }
    // The titles of the prepared pages, in order (the header's fourth line names the part).
    QStringList partTitles() const
    {
        // Builds one mark per titled page, such as "équipes:ASA": the third word of the title, a
        // colon, then the sigle of the first association named after it.
        QStringList titles;
        const TPreparedReport &p = m.report.preparedPages();
        for (int i = 0; i < p.pageCount(); ++i) {
            const QStringList t = p.pageTexts(i);
            for (const char *title :
                 {"Liste des participants par association sportive", "Liste des équipes", "Liste des relais"})
                if (t.contains(QString::fromUtf8(title)))
                    titles << QString::fromUtf8(title).section(QLatin1Char(' '), 2, 2);
            // The colon shows that the last title already has its association, so further
            // association texts are skipped. last() needs a title in the list, so an association
            // line must not come before the first titled page.
            for (const QString &s : t)
                if ((s == QStringLiteral("ASA - Association ASA") || s == QStringLiteral("ASB - Association ASB")) &&
                    !titles.last().contains(QLatin1Char(':')))
                    titles.last() += QLatin1Char(':') + s.left(3);
        }
        return titles;
    }
};

TEST_F(ParticipantsPrintTest, GroupedByAssociationEachPartOnlyWithEntries)
{
    entry(QStringLiteral("B1"), QStringLiteral("ASB"), QStringLiteral("Brest"));
    rInscription &a1 = entry(QStringLiteral("A1"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    // A team id other than 0 puts the entry in a team, which is what gives ASA a team part below.
    a1.equipe.id = 3;
    a1.equipe.nom = QStringLiteral("ASA 1");
    // Competition 2, event 2, relay 8: competition 2 is the fixture's relay competition, so this
    // entry feeds the relay part.
    entry(QStringLiteral("A2"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 2, 2, 8);
    // The last three flags ask for the individual, team and relay parts; the flag before them
    // groups by association. EMPTY_INT_ID leaves the competition and the event unfiltered.
    m.printParticipants(*l, EMPTY_INT_ID, EMPTY_INT_ID, TDateTime(), false, true, true, true, true);
    // ASB was added first but prints last, so the order comes from the sort and not from the list.
    // It has neither team nor relay, hence its single part, while ASA gets three.
    EXPECT_EQ(partTitles(), (QStringList{QStringLiteral("participants:ASA"), QStringLiteral("équipes:ASA"),
                                         QStringLiteral("relais:ASA"), QStringLiteral("participants:ASB")}));

    // no entry matches the filters: nothing to preview, and the user is told
    closeParticipantsPreviews();
    // The messages pile up from one print to the next, and the checks compare the whole list, so
    // it is emptied before each print.
    dialogs.messages.clear();
    // No entry has competition 99. The page count of 0 also shows that the pages of the previous
    // print are gone.
    m.printParticipants(*l, 99, EMPTY_INT_ID, TDateTime(), false, true, true, true, true);
    EXPECT_EQ(m.report.preparedPages().pageCount(), 0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun participant à imprimer.")});
    // the first competition's entries, without relays, relays asked
    dialogs.messages.clear();
    // Competition 1 keeps B1 and A1; the one relay, A2, is in competition 2. The message names the
    // part that was asked for and not participants in general.
    m.printParticipants(*l, 1, EMPTY_INT_ID, TDateTime(), false, false, false, false, true);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Aucun relais à imprimer.")});
}

TEST_F(ParticipantsPrintTest, TeamAndRelayDetails)
{
    // a team from two associations of one city; a relay without team
    for (auto [numec, sigle] : {std::pair{"T1", "ASA"}, {"T2", "ASB"}}) {
        rInscription &r = entry(QLatin1String(numec), QLatin1String(sigle), QStringLiteral("Rennes"));
        // The shared id 4 makes one team of T1 and T2 although their associations differ.
        r.equipe.id = 4;
        r.equipe.nom = QStringLiteral("Mixte");
    }
    rInscription &single = entry(QStringLiteral("T3"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    single.equipe.id = 5;
    single.equipe.nom = QStringLiteral("ASA 2");
    // These pointers are borrowed from the entries of l, so the vector is valid only as long as
    // that list is left alone.
    std::vector<const TInscription *> all;
    all.reserve(l->count());
    for (int i = 0; i < l->count(); ++i)
        all.push_back(l->item(i));
    // Takes the chosen entries directly, without the filters of printParticipants.
    ASSERT_TRUE(m.printParticipantsEquipe(all, true, false));
    const TMemDataset &ds = m.ClientDataSetEquipes;
    // sorted on ASSOS_X;EQUIPE_X;ELEVE_X: "ASA 2" before "Mixte"
    EXPECT_EQ(column(ds, QStringLiteral("EQUIPE_ASS")),
              (QStringList{QStringLiteral("Association ASA\r\n"), QStringLiteral("2 associations sportives"),
                           QStringLiteral("2 associations sportives")}));
    EXPECT_EQ(column(ds, QStringLiteral("EQUIPE_VILLE")).first(), QStringLiteral("VILLE : Rennes\r\n"));
    // The team key is the name followed by the id on eight digits: "ASA 2" and 5 give "ASA 2" +
    // "00000005". The id keeps two teams of the same name apart.
    EXPECT_EQ(column(ds, QStringLiteral("EQUIPE_X")).first(), QStringLiteral("ASA 200000005"));
    // The member key starts with a number on eight digits, zero here, then the name and first name
    // that the fixture makes from T3.
    EXPECT_EQ(column(ds, QStringLiteral("ELEVE_X")).first(), QStringLiteral("00000000NOMT3 PT3"));

    // From here the pointers in all are stale; they must be replaced before the next call.
    l->list.clear();
    entry(QStringLiteral("R1"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 2, 2, 8);
    entry(QStringLiteral("I1"), QStringLiteral("ASA"), QStringLiteral("Rennes")); // not a relay competition
    // Both entries are handed over, but one row is expected: I1 has no relay and has to be dropped
    // by the print itself.
    all = {l->item(0), l->item(1)};
    ASSERT_TRUE(m.printParticipantsRelais(all, false, false));
    EXPECT_EQ(column(m.ClientDataSetEquipes, QStringLiteral("EQUIPE")), QStringList{QStringLiteral("Aucune")});
    EXPECT_EQ(column(m.ClientDataSetEquipes, QStringLiteral("RELAIS")), QStringList{QStringLiteral("Relais 8")});
}

TEST_F(ParticipantsPrintTest, TeamsAndRelaysAsPrintedWithoutGroupingByAssociation)
{
    // Covers the combinations that matter: T1 and T2 have a team and no relay, R1 a relay and no
    // team, R2 both.
    const struct {
        const char *numec;
        int equipe, relais;
        const char *equipeNom;
    } rows[] = {{"T1", 4, 0, "ASA 1"}, {"T2", 5, 0, "ASA 2"}, {"R1", 0, 8, ""}, {"R2", 6, 9, "ASA 3"}};
    for (const auto &row : rows) {
        // A row with a relay number goes to the relay competition and event, 2 and 2; the others
        // go to 1 and 1.
        rInscription &r = entry(QLatin1String(row.numec), QStringLiteral("ASA"), QStringLiteral("Rennes"),
                                row.relais ? 2 : 1, row.relais ? 2 : 1, row.relais);
        r.equipe.id = row.equipe;
        r.equipe.nom = QLatin1String(row.equipeNom);
    }
    // Grouping and the individual part are off, so the pages can only be teams or relays. The loop
    // below relies on this when it takes a page without the team title for a relay page.
    m.printParticipants(*l, EMPTY_INT_ID, EMPTY_INT_ID, TDateTime(), false, false, false, true, true);
    const TPreparedReport &p = m.report.preparedPages();
    int equipes = 0;
    QStringList relais;
    for (int i = 0; i < p.pageCount(); ++i) {
        const QStringList texts = p.pageTexts(i);
        if (texts.contains(QStringLiteral("Liste des équipes"))) {
            // each team on a page of its own, the first one on the first page, under no empty bar
            ++equipes;
            // The third team page is that of R2, whose team "ASA 3" sorts after the other two. For
            // pages 1 and 2, arg() fills both %1 at once: page 1 expects "NOMT1 PT1".
            const QString membre =
                equipes == 3 ? QStringLiteral("NOMR2 PR2") : QStringLiteral("NOMT%1 PT%1").arg(equipes);
            EXPECT_TRUE(texts.contains(QStringLiteral("ASA %1").arg(equipes))) << i;
            EXPECT_TRUE(texts.contains(membre)) << i;
            // A bar would be a rectangle item on the page, so finding none proves that no empty
            // association bar was drawn.
            EXPECT_TRUE(std::none_of(p.pages[size_t(i)].items.begin(), p.pages[size_t(i)].items.end(),
                                     [](const TPreparedItem &item) { return item.type == TPreparedItem::piRect; }))
                << i;
        } else {
            relais << texts;
        }
    }
    EXPECT_EQ(equipes, 3); // the relay with a team is in the team part too
    // Three team pages and one page shared by the two relays.
    EXPECT_EQ(p.pageCount(), 4);
    // a relay names its team, a relay without team none
    EXPECT_TRUE(relais.contains(QStringLiteral("Équipe : ASA 3")));
    // The dataset holds "Aucune" for a relay without team, as the test above shows, but the
    // printed page must leave that line out.
    EXPECT_FALSE(relais.contains(QStringLiteral("Équipe : Aucune")));
    EXPECT_TRUE(p.overflows.isEmpty()) << p.overflows.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParticipantsPrintTest, AssociationStickersFromTheFirstFreeLabel)
{
    entry(QStringLiteral("B1"), QStringLiteral("ASB"), QStringLiteral("Brest"));
    entry(QStringLiteral("A1"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    entry(QStringLiteral("A2"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    // The first label used has the index vides, counted from 0 with two labels a row. Its row is
    // vides / 2, and it is on the right when vides is odd: 27 gives row 13, right.
    const struct {
        int vides, rows, firstRow;
        const char *side;
    } cases[] = {{0, 1, 0, "_L"}, {1, 2, 0, "_R"}, {27, 15, 13, "_R"}};
    for (const auto &c : cases) {
        m.printAssociations(*l, c.vides);
        const TMemDataset &ds = m.ClientDataSetIndividuel;
        // ASA has two entries but takes one label, so two labels are placed. With 27 skipped they
        // get the indexes 27 and 28, which needs 15 rows.
        ASSERT_EQ(ds.recordCount(), c.rows) << c.vides;
        EXPECT_EQ(ds.rows().at(c.firstRow).at(ds.fieldIndex(QStringLiteral("SIGLE") + QLatin1String(c.side))),
                  QStringLiteral("ASA"))
            << c.vides;
        closeParticipantsPreviews();
    }
    EXPECT_EQ(m.report.preparedPages().pageCount(), 2); // 28 labels a sheet: the last one on the second
}

TEST_F(ParticipantsPrintTest, ParticipationsThreeRowsPerEntry)
{
    TInscriptionsMemory::kind(cs_Natation);
    rInscription &a = entry(QStringLiteral("N1"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 12, 3);
    // Row 1 of this entry comes from serie and row 2 from finale_A. Each gets a different value so
    // that the checks can tell the rounds apart.
    natationOf(a).serie.perf = 3456;
    natationOf(a).serie.serie = 2;
    natationOf(a).finale_A.etat = 2;
    entry(QStringLiteral("N1"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 12, 1);
    entry(QStringLiteral("N2"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 12, 1);
    m.printParticipations(*l, QStringLiteral("N1"));
    const TMemDataset &ds = m.ClientDataSetEquipes;
    // The key begins with competition and event: 12 and 3 give "1231", 12 and 1 give "1211". Event
    // 3 was added first but comes second, so its rounds are at indexes 3 to 5. N2 is absent
    // because the print is for N1.
    EXPECT_EQ(column(ds, QStringLiteral("CEJ_X")), (QStringList{"1211", "1211", "1211", "1231", "1231", "1231"}));
    EXPECT_EQ(column(ds, QStringLiteral("TOUR_X")), (QStringList{"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(column(ds, QStringLiteral("PERF"))[3], QStringLiteral("3456"));
    EXPECT_EQ(column(ds, QStringLiteral("SERIE"))[3], QStringLiteral("2"));
    EXPECT_EQ(column(ds, QStringLiteral("SERIE"))[4], QString()); // 0 prints empty
    // Index 4 is the second round of event 3, the row that takes its state from finale_A.
    EXPECT_FALSE(column(ds, QStringLiteral("ETAT"))[4].isEmpty());
}

TEST_F(ParticipantsPrintTest, StudentsByAssociationAndByEstablishment)
{
    rInscription &a = entry(QStringLiteral("A1"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    a.common.dossard = 12;
    a.eleve.etablissement.nom = QStringLiteral("Collège Anne");
    a.eleve.etablissement.ville = QStringLiteral("Vitré");
    // The same student with the same bib in a second event: this must extend the first row and not
    // add another.
    entry(QStringLiteral("A1"), QStringLiteral("ASA"), QStringLiteral("Rennes"), 1, 2).common.dossard = 12;
    m.printParticipantParAssociationSportive(*l, true);
    const TMemDataset &ds = m.ClientDataSetIndividuel;
    ASSERT_EQ(ds.recordCount(), 1);
    // ETAB holds the group heading, so here it carries the association; the print by establishment
    // below fills the same field with town and school.
    EXPECT_EQ(column(ds, QStringLiteral("ETAB")).first(), QStringLiteral("ASA - Association ASA, Rennes"));
    EXPECT_EQ(column(ds, QStringLiteral("DOSSARD")).first(), QStringLiteral("12"));
    // With the flag set the sort key starts with the bib on eight digits, so 12 sorts after 7,
    // which plain text would not do. Without it, below, the key is the name alone.
    EXPECT_EQ(column(ds, QStringLiteral("SORT_X")).first(), QStringLiteral("00000012NOMA1|PA1"));
    EXPECT_EQ(column(ds, QStringLiteral("EPREUVES")).first(), QStringLiteral("C1 - E1;C1 - E2"));
    closeParticipantsPreviews();
    m.printParticipantParEtablissement(*l, false);
    // ds is a reference to the module's dataset, so it already shows the rows of this second
    // print.
    EXPECT_EQ(column(ds, QStringLiteral("ETAB")).first(), QStringLiteral("Vitré - Collège Anne"));
    EXPECT_EQ(column(ds, QStringLiteral("SORT_X")).first(), QStringLiteral("NOMA1|PA1"));
}

TEST_F(ParticipantsPrintTest, EveryMissingTemplateSaysSo)
{
    entry(QStringLiteral("A1"), QStringLiteral("ASA"), QStringLiteral("Rennes"));
    const QString shortMessage = missingTemplateMessage();
    // Pairs each template file with the print that needs it. Two prints give the short message;
    // the other three give one that depends on the file name.
    const struct {
        QString file;
        std::function<void()> print;
        QString message;
    } cases[] = {
        {PARTICIPANTS_INDIVIDUEL_PRINT_FILENAME,
         [&] { m.printParticipants(*l, EMPTY_INT_ID, EMPTY_INT_ID, TDateTime(), false, false, true, true, true); },
         shortMessage},
        {ASSOCIATIONS_SPORTIVES_PRINT_FILENAME, [&] { m.printAssociations(*l, 0); }, shortMessage},
        {PARTICIPATIONS_PRINT_FILENAME, [&] { m.printParticipations(*l, QStringLiteral("A1")); },
         missingTemplateMessage(PARTICIPATIONS_PRINT_FILENAME)},
        {PARTICIPANTS_ASSOCIATION_SPORTIVE_PRINT_FILENAME, [&] { m.printParticipantParAssociationSportive(*l, false); },
         missingTemplateMessage(PARTICIPANTS_ASSOCIATION_SPORTIVE_PRINT_FILENAME)},
        {PARTICIPANTS_ETABLISSEMENT_PRINT_FILENAME, [&] { m.printParticipantParEtablissement(*l, false); },
         missingTemplateMessage(PARTICIPANTS_ETABLISSEMENT_PRINT_FILENAME)},
    };
    for (const auto &c : cases) {
        // The removal is asserted, because a wrong file name would otherwise leave the template in
        // place and the case would test nothing. Files stay removed for the following cases, which
        // works because each case uses a different one.
        ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + c.file)) << c.file.toStdString();
        dialogs.messages.clear();
        c.print();
        // Comparing the whole list also proves that the user is told once and not several times.
        EXPECT_EQ(dialogs.messages, QStringList{c.message}) << c.file.toStdString();
        closeParticipantsPreviews();
    }
    // the composite report without its individual part: an empty preview, the wait box gone
    EXPECT_EQ(m.report.preparedPages().pageCount(), 0);
}

} // namespace
