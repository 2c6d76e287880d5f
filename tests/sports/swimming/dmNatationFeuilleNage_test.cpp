// The swim sheets on a real database: which sheets a round gives (states,
// relays of more than six, rounds mode, second attempt), two per printed row
// in timetable order, the refusals, a missing template, and the PDF as
// pdftotext reads it.

#include "NatationPrintsFixture.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/aRelais.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnatsParametres.h"
#include "model/uResultats.h"
#include "platform/FbClient.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/dmNatationFeuilleNage.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>

#include <gtest/gtest.h>

namespace {

// The tests seed swimmers and relays in the database, reload them, then build swim sheets with
// feuilles or print them. The helpers noms and rangees flatten the results into short strings, so
// that a whole set of sheets can be compared with one list. Data must be written before the
// reload, because the sheets are built from the loaded registrations and parameters.
class NatationFeuilleNageTest : public NatationPrintsTest {
protected:
    // Refilled by each call of feuilles. A test that calls feuillesNage directly uses the values
    // of the last fill.
    TEpreuvesParametres parametres;
    void SetUp() override
    {
        NatationPrintsTest::SetUp();
        // With two qualifiers, a final A takes two swimmers: in the first test 31" 00 and 32" 00
        // go in and 33" 00 stays out.
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("2"));
    }

    // A swimmer of the individual event, seeded in the heats.
    void nageur(const QString &numec, int serie, int ligne, int etat = 0, int temps = 0)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Léa"), GENRE_F);
        inscrire(numec, COMP, EPREUVE);
        // plain swimming keeps its values under the competition, the other kinds under the event
        const int ep = getCurrentChampionnatResultatEpreuveField(EPREUVE);
        resultat(numec, COMP, ep, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, serie);
        resultat(numec, COMP, ep, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, ligne);
        // No row is written for a state of 0, so the default swimmer is one without any recorded
        // state, not one with a stored zero.
        if (etat)
            resultat(numec, COMP, ep, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, etat);
        // One time serves as both reference and heat time, in hundredths of a second: 3100 prints
        // as 31" 00. With 0 the swimmer has neither.
        if (temps) {
            resultat(numec, COMP, ep, TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, temps);
            resultat(numec, COMP, ep, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
        }
    }
    recFeuillesNage feuilles(int tour, bool second = false, int comp = -9999, int ep = -9999)
    {
        // Registrations and parameters are both read again here, so rows added since the last call
        // count, and changes made only in memory to the former list are lost.
        l = TInscriptions::createForCurrentChampionnat();
        parametres.initialiseCurrentChampionnat();
        // The argument order changes here: feuilles takes the competition before the event,
        // feuillesNage the event before the competition.
        return TDataModuleFeuilleNage::feuillesNage(*l, tour, second, ep, comp, parametres);
    }
    static QStringList noms(const TFeuillesNage &f)
    {
        // One string per sheet, made of the first word of each filled place: a relay gives
        // "REL1+REL2", an individual sheet just "NOMA". Empty places are skipped, so the strings
        // show who is on the sheet but not any gap between them.
        QStringList out;
        for (const TPrintFeuilleNageData &d : f) {
            QStringList membres;
            for (const QString &e : d.eleve)
                if (!e.isEmpty())
                    membres << e.section(QLatin1Char(' '), 0, 0);
            out << membres.join(QLatin1Char('+'));
        }
        return out;
    }
    // The printed rows, "left | right" by their first swimmer and heat and lane.
    QStringList rangees() const
    {
        // These are the rows left by the last part printed, so call this after a print.
        const TMemDataset &ds = DataModuleFeuilleNage().ClientDataSetData;
        QStringList out;
        for (const auto &row : ds.rows()) {
            const auto v = [&](const char *f) { return row.at(ds.fieldIndex(QLatin1String(f))).toString(); };
            // Each half is RANG_X followed by ELEVE_1. An empty right half would leave spaces
            // after the bar; trimming them gives "00003 REL1 Zoé |".
            out << (v("RANG_X_L") + QLatin1Char(' ') + v("ELEVE_1_L") + QStringLiteral(" | ") + v("RANG_X_R") +
                    QLatin1Char(' ') + v("ELEVE_1_R"))
                       .trimmed();
        }
        return out;
    }
};

TEST_F(NatationFeuilleNageTest, StatesRelaysAndRoundsChooseTheSheets)
{
    nageur(QStringLiteral("A"), 1, 4, 0, 3100);
    // B has the best time of all, so its absence from final A can only come from its state and not
    // from its speed.
    nageur(QStringLiteral("B"), 1, 5, NATATION_ETAT_DISQUALIFIE, 3000);
    nageur(QStringLiteral("C"), 1, 3, NATATION_ETAT_NON_PARTANT);
    nageur(QStringLiteral("D"), 2, 5, 0, 3200);
    nageur(QStringLiteral("E"), 2, 4, 0, 3300);
    // The returned id links the eight members below to one relay, which must therefore give one
    // sheet and not eight.
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("AS1 relais 1"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                            RELAIS_COMP, RELAIS_EPREUVE);
    for (int i = 1; i <= 8; ++i) {
        const QString n = QStringLiteral("R%1").arg(i);
        eleve(n, QStringLiteral("REL") + QString::number(i), QStringLiteral("Zoé"), GENRE_F);
        inscrire(n, RELAIS_COMP, RELAIS_EPREUVE, 1, EMPTY_INT_ID, relais);
    }
    // Set for the individual event only. With this value round 2 gives sheets and round 3 gives
    // none, even though D and E are still there to swim.
    setCompetitionParametre(S, COMP, EPREUVE, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));

    const struct {
        const char *name;
        int tour;
        bool second;
        int comp;
        QStringList individuels, relais;
    } cases[] = {
        {"heats: states have no sheet, a relay of eight prints six",
         1,
         false,
         -9999,
         {"NOMA", "NOMD", "NOME"},
         {"REL1+REL2+REL3+REL4+REL5+REL6"}},
        {"final A of rounds mode 1: the two fastest", 2, false, COMP, {"NOMA", "NOMD"}, {}},
        {"final B of rounds mode 1: nothing", 3, false, COMP, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the heats case the competition stays at -9999 while the event is the relay's, and
        // individual sheets are still expected: the event alone does not narrow the choice. The
        // finals cases name both.
        const recFeuillesNage f = feuilles(c.tour, c.second, c.comp, c.comp == COMP ? EPREUVE : RELAIS_EPREUVE);
        EXPECT_EQ(noms(f.individuels), c.individuels);
        EXPECT_EQ(noms(f.relais), c.relais);
    }
    // the second attempt leaves out a member out of it
    l = TInscriptions::createForCurrentChampionnat();
    // The state is changed in the loaded objects only, not in the database. That is why
    // feuillesNage is called directly below: feuilles would reload the list and lose the change.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data.eleve.numec_eleve == QLatin1String("R2"))
            natationOf(l->item(i)->data).serie.second_essai.etat = NATATION_ETAT_NON_PARTANT;
    // R7 moves up into the sixth place, which shows that members who are out are removed before
    // the relay is cut to six.
    EXPECT_EQ(noms(TDataModuleFeuilleNage::feuillesNage(*l, 1, true, RELAIS_EPREUVE, RELAIS_COMP, parametres).relais),
              QStringList{"REL1+REL3+REL4+REL5+REL6+REL7"});

    // The reload brings R2 back, and without filters the individual and relay sheets come
    // together.
    const recFeuillesNage f = feuilles(1);
    ASSERT_EQ(f.relais.size(), 1u);
    EXPECT_EQ(f.relais[0].equipe, QStringLiteral("AS1 relais 1"));
    // Index 5 is the sixth member, the last one kept out of eight.
    EXPECT_EQ(f.relais[0].eleved[5], QStringLiteral("04/03/2012"));
    EXPECT_EQ(f.individuels[0].epreuve, QStringLiteral("Benjamines (Séries)"));
}

TEST_F(NatationFeuilleNageTest, FiveSheetsMakeThreeRowsInTimetableOrderAndThePdfReadsThem)
{
    nageur(QStringLiteral("A"), 1, 4, 0, 3100);
    nageur(QStringLiteral("B"), 1, 5);
    nageur(QStringLiteral("C"), 2, 5);
    // D has no heat and no lane yet, but still gets a sheet, with blanks where the numbers would
    // be.
    nageur(QStringLiteral("D"), 0, 0);
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("AS1 relais 1"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                            RELAIS_COMP, RELAIS_EPREUVE);
    eleve(QStringLiteral("R1"), QStringLiteral("REL1"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("R1"), RELAIS_COMP, RELAIS_EPREUVE, 1, EMPTY_INT_ID, relais);
    // the relay's heats have a timetable rank, the individual event none
    TProgrammePrevisionnel::insertOrUpdate(S, CHAMPIONNAT, RELAIS_COMP, RELAIS_EPREUVE, 1, 1, 1, 0, QString(), 3,
                                           QString(), QString(), QStringLiteral("test"));

    l = TInscriptions::createForCurrentChampionnat();
    dialogs.messages.clear();
    // Individual and relay sheets are printed in one call, yet the dataset holds the rows of one
    // part at a time.
    ASSERT_TRUE(DataModuleFeuilleNage().printFeuilleNage(*l, 1, false, -9999, -9999));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    // the relay part is prepared last: one row, its right half empty
    EXPECT_EQ(rangees(), QStringList{"00003 REL1 Zoé |"});

    // five sheets (one swimmer twice) make three rows, the last right half empty
    recFeuillesNage cinq = feuilles(1);
    // Doubling the last sheet makes the number odd, 4 + 1 = 5, so that the last row has only a
    // left half.
    cinq.individuels.push_back(cinq.individuels.back());
    ASSERT_EQ(cinq.individuels.size(), 5u);
    // Without this the relay part would be prepared after the individual one, and its rows would
    // replace those checked below.
    cinq.relais.clear();
    ASSERT_TRUE(DataModuleFeuilleNage().printFeuillesNageIndividuelEtRelais(*l, cinq));
    // The sheets go in as A, B, C, D, D and come out by heat and lane: D twice with heat 0, A and
    // B from heat 1, C from heat 2. All share 00999 because their event has no timetable rank,
    // whereas the relay printed its rank 3 as 00003.
    EXPECT_EQ(rangees(),
              (QStringList{"00999 NOMD Léa | 00999 NOMD Léa", "00999 NOMA Léa | 00999 NOMB Léa", "00999 NOMC Léa |"}));
    const TMemDataset &ds = DataModuleFeuilleNage().ClientDataSetData;
    const auto champ = [&](int row, const char *f) {
        return ds.rows().at(row).at(ds.fieldIndex(QLatin1String(f))).toString();
    };
    EXPECT_EQ(champ(2, "SERIE_COULOIR_L"), QStringLiteral("Série : 2 - Ligne : 5"));
    // Row 0 is D: a heat and lane of 0 print as runs of spaces, never as the digit 0.
    EXPECT_EQ(champ(0, "SERIE_COULOIR_L"), QStringLiteral("Série : ") + QString(11, u' ') +
                                               QStringLiteral(" - Ligne : ") + QString(10, u' ') + QLatin1Char('.'));
    EXPECT_EQ(champ(1, "PERF_REF_L"), QStringLiteral("Performance de référence : 31\" 00"));
    // B was seeded without a time, so the whole field is empty, label included.
    EXPECT_EQ(champ(1, "PERF_REF_R"), QString());

    const QString texte = pdfTexte(DataModuleFeuilleNage().report.preparedPages());
    ASSERT_FALSE(texte.isEmpty());
    for (const char *attendu : {"NOMA Léa", "NOMC Léa", "Série : 2 - Ligne : 5", "Benjamines (Séries)", "04/03/2012"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    // The label appears once per sheet, so a count of 6 would mean that the empty half of the
    // third row had been printed too.
    EXPECT_EQ(texte.count(QStringLiteral("Temps réalisé")), 5) << "no empty right sheet";
}

// Elite and Promotionnel competitions name the category only: two swims of one
// competition, swum in the same heat and lane, are told apart by their swim.
class NatationFeuilleNageNageTest : public NatationFeuilleNageTest,
                                    public ::testing::WithParamInterface<eChampionnatSports> {};

TEST_P(NatationFeuilleNageNageTest, EliteAndPromotionnelSheetsNameTheSwim)
{
    // The kind must be set before any swimmer is seeded, because nageur asks the current
    // championship under which event to store the values.
    championnat(GetParam());
    epreuve(COMP, QStringLiteral("MF Elite"), EPREUVE + 10, QStringLiteral("50m brasse"));
    nageur(QStringLiteral("A"), 1, 1);
    eleve(QStringLiteral("B"), QStringLiteral("NOMB"), QStringLiteral("Léa"), GENRE_F);
    // B is seeded by hand since nageur only knows EPREUVE. Its values go under its own event, in
    // the same heat and lane as A.
    inscrire(QStringLiteral("B"), COMP, EPREUVE + 10);
    resultat(QStringLiteral("B"), COMP, EPREUVE + 10, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, 1);
    resultat(QStringLiteral("B"), COMP, EPREUVE + 10, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, 1);

    const recFeuillesNage f = feuilles(1);
    QStringList nages;
    for (const TPrintFeuilleNageData &d : f.individuels)
        nages << d.eleve[0].section(u' ', 0, 0) + QLatin1Char(':') + d.subepreuve;
    // Sorted because the order of the two sheets is not what is tested here.
    nages.sort();
    EXPECT_EQ(nages, (QStringList{"NOMA:50 NL", "NOMB:50m brasse"}));

    l = TInscriptions::createForCurrentChampionnat();
    ASSERT_TRUE(DataModuleFeuilleNage().printFeuilleNage(*l, 1, false, -9999, -9999));
    const QString texte = pdfTexte(DataModuleFeuilleNage().report.preparedPages());
    EXPECT_EQ(texte.count(QStringLiteral("Série : 1 - Ligne : 1")), 2) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("50m brasse"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("50 NL"))) << texte.toStdString();

    // a relay's second attempt says so under its swim
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("AS1 relais 1"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                            RELAIS_COMP, RELAIS_EPREUVE);
    eleve(QStringLiteral("R1"), QStringLiteral("REL1"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("R1"), RELAIS_COMP, RELAIS_EPREUVE, 1, EMPTY_INT_ID, relais);
    // The relay is added after the print above, so the counts there concern the two individual
    // sheets only.
    const recFeuillesNage r = feuilles(1, true, RELAIS_COMP, RELAIS_EPREUVE);
    ASSERT_EQ(r.relais.size(), 1u);
    EXPECT_EQ(r.relais[0].subepreuve, QStringLiteral("4x50 NL\nSecond essai"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NatationFeuilleNageNageTest,
                         ::testing::Values(cs_NatationElite, cs_NatationPromotionnel));

TEST_F(NatationFeuilleNageTest, TheSheetsReadTheDatabaseAsOftenForTenSwimmersAsForOne)
{
    const auto statements = [this](int nageurs) {
        for (int i = 0; i < nageurs; ++i)
            nageur(QStringLiteral("S%1_%2").arg(nageurs).arg(i), 1, i % 8 + 1, 0, 3000 + i);
        l = TInscriptions::createForCurrentChampionnat();
        parametres.initialiseCurrentChampionnat();
        // The counter starts after seeding and loading, so that only the building of the sheets is
        // measured.
        fb::TStatementCounter counter;
        const recFeuillesNage f = TDataModuleFeuilleNage::feuillesNage(*l, 1, false, -9999, -9999, parametres);
        // Equal counts would prove nothing if no sheet were built, so every registration must give
        // one: 1 in the first run, 10 in the second.
        EXPECT_EQ(f.individuels.size(), size_t(l->count()));
        return counter.count();
    };
    const int un = statements(1);
    // The batch size is part of each id, so S9_0 does not clash with S1_0. The first swimmer
    // remains, and this run therefore has ten.
    EXPECT_EQ(statements(9), un) << "no query per swimmer";
}

TEST_F(NatationFeuilleNageTest, RefusalsAndAMissingTemplatePrintNothing)
{
    nageur(QStringLiteral("A"), 1, 4);
    setCompetitionParametre(S, COMP, EPREUVE, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    l = TInscriptions::createForCurrentChampionnat();
    // Round 0 is refused as a wrong request. Round 3 is a valid request that finds no one, since
    // the event has one round after the heats.
    const struct {
        int tour;
        const char *message;
    } cases[] = {
        {0, "Veuillez renseigner correctement les informations pour l'impression !"},
        {3, "Aucune inscription ne peut être imprimée !"},
    };
    for (const auto &c : cases) {
        dialogs.messages.clear();
        EXPECT_FALSE(DataModuleFeuilleNage().printFeuilleNage(*l, c.tour, false, -9999, -9999));
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
    }

    // Round 1 has a sheet to print for A, so the missing template is the only reason left for the
    // failure below.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + QStringLiteral("feuille_nage.fr3")));
    dialogs.messages.clear();
    EXPECT_FALSE(DataModuleFeuilleNage().printFeuilleNage(*l, 1, false, -9999, -9999));
    EXPECT_EQ(dialogs.messages, QStringList{missingTemplateMessage()});
    EXPECT_EQ(DataModuleFeuilleNage().report.preparedPages().pageCount(), 0) << "no stale pages";
}

} // namespace
