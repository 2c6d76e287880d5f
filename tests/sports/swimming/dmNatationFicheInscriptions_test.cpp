// The swimming entries prints on a real database: the rows of the heats and
// of a final (qualifiers, states, seeding times, heat order), individual
// pages before relay pages, and the participants list's groups.

#include "NatationPrintsFixture.h"
#include "core/aChampionnatsParametres.h"
#include "core/aRelais.h"
#include "model/uChampionnatsParametres.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/swimming/dmNatationFicheInscriptions.h"
#include "sports/swimming/dmNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QApplication>
#include <QPrintPreviewDialog>

#include <gtest/gtest.h>

namespace {

// Rows are checked at two levels: lignes fills the dataset without printing and turns it into
// short strings, while the print tests read the PDF text or the dataset left by the print.
// Swimmers are seeded first, since both ways work on registrations loaded afterwards.
class NatationFicheInscriptionsTest : public NatationPrintsTest {
protected:
    void SetUp() override
    {
        NatationPrintsTest::SetUp();
        // One qualifier per final: by heat time A (3000) goes to final A, B (3100) to final B, and
        // D (3200) to neither.
        setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("1"));
    }
    // Unlike the reference time, the heat time and the state are written only when they are not 0.
    // The two times are separate here so that a test can tell which one a row prints.
    void nageur(const QString &numec, int serie, int ligne, int reference, int temps, int etat = 0)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Léa"), GENRE_F);
        inscrire(numec, COMP, EPREUVE);
        // The values go under the competition with -9999 as event, which is where plain swimming
        // keeps them.
        const auto r = [&](int code, int v) { resultat(numec, COMP, -9999, code, v); };
        r(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, serie);
        r(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, ligne);
        r(TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, reference);
        if (temps)
            r(TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
        if (etat)
            r(TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, etat);
    }
    // "SERIE_X/COULOIR NAME PERF_REF" of each row, in print order.
    QStringList lignes(int tour, bool relais = false)
    {
        l = TInscriptions::createForCurrentChampionnat();
        TDataModuleNatationFicheInscriptions &m = DataModuleNatationFicheInscriptions();
        // The last argument selects relay rows or individual rows; one call never gives both.
        m.fillFicheInscriptions(*l, -9999, -9999, -9999, tour, relais);
        QStringList out;
        const TMemDataset &ds = m.ClientDataSetData;
        for (const auto &row : ds.rows()) {
            const auto v = [&](const char *f) { return row.at(ds.fieldIndex(QLatin1String(f))).toString(); };
            // A missing time leaves the space at the end of the string, since nothing is trimmed:
            // "1/3 REL1 ".
            out << v("SERIE_X") + QLatin1Char('/') + v("COULOIR") + QLatin1Char(' ') +
                       v("ELEVE").section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + v("PERF_REF");
        }
        return out;
    }
};

TEST_F(NatationFicheInscriptionsTest, HeatsListEveryEntryFinalsTheirQualifiers)
{
    nageur(QStringLiteral("A"), 2, 4, 3500, 3000);
    nageur(QStringLiteral("B"), 10, 3, 3600, 3100);
    nageur(QStringLiteral("C"), 2, 5, 3700, 0, NATATION_ETAT_DISQUALIFIE);
    nageur(QStringLiteral("D"), 1, 4, 3800, 3200);
    setCompetitionParametre(S, COMP, EPREUVE, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("2"));
    // The finals have their own heat and lane. B swims heat 10, lane 3 in the first round but must
    // show as 1/4 in final B.
    resultat(QStringLiteral("A"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE, 1);
    resultat(QStringLiteral("A"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE, 4);
    resultat(QStringLiteral("B"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE, 1);
    resultat(QStringLiteral("B"), COMP, -9999, TYPE_RESULTAT_NATATION_INT_FINALE_B_LIGNE, 4);

    // The time changes with the round: A shows its reference 35" 00 in the heats and its heat time
    // 30" 00 in final A. C has no lane in its row because its state takes that place.
    const struct {
        const char *name;
        int tour;
        QStringList expected;
    } cases[] = {
        // heat "10" sorts before "2"; a state in place of the lane; the reference time
        {"heats", 1, {"1/4 NOMD 38\" 00", "10/3 NOMB 36\" 00", "2/4 NOMA 35\" 00", "2/Disqualifié NOMC 37\" 00"}},
        {"final A: its qualifier, with its heat time", 2, {"1/4 NOMA 30\" 00"}},
        {"final B", 3, {"1/4 NOMB 31\" 00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lignes(c.tour), c.expected);
    }
}

TEST_F(NatationFicheInscriptionsTest, IndividualPagesComeBeforeRelayPages)
{
    nageur(QStringLiteral("A"), 1, 4, 3500, 0);
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("AS1 relais 1"), EMPTY_INT_ID, S, CHAMPIONNAT,
                                            RELAIS_COMP, RELAIS_EPREUVE);
    eleve(QStringLiteral("R1"), QStringLiteral("REL1"), QStringLiteral("Zoé"), GENRE_F);
    inscrire(QStringLiteral("R1"), RELAIS_COMP, RELAIS_EPREUVE, 1, EMPTY_INT_ID, relais);
    resultat(QStringLiteral("R1"), RELAIS_COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, 1);
    resultat(QStringLiteral("R1"), RELAIS_COMP, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, 3);
    // NOMA is in the same heat but must not appear, as only relay rows were asked for.
    EXPECT_EQ(lignes(1, true), QStringList{"1/3 REL1 "});

    ASSERT_TRUE(
        DataModuleNatationFicheInscriptions().printFicheInscriptions(S, CHAMPIONNAT, -9999, -9999, -9999, 1, *l));
    const QString texte = pdfTexte(DataModuleNatationFicheInscriptions().report.preparedPages());
    ASSERT_FALSE(texte.isEmpty());
    const qsizetype individuel = texte.indexOf(QStringLiteral("NOMA Léa"));
    const qsizetype relai = texte.indexOf(QStringLiteral("AS1 relais 1"));
    // indexOf gives -1 for a text that is not found. Without this check a missing individual page
    // would let the next comparison pass.
    EXPECT_GE(individuel, 0) << texte.toStdString();
    EXPECT_GT(relai, individuel) << texte.toStdString();
    // The title keeps its dashes around a part that is empty here.
    EXPECT_TRUE(texte.contains(QStringLiteral("Benjamines - 50 NL - - Séries"))) << texte.toStdString();
}

TEST_F(NatationFicheInscriptionsTest, ParticipantsOfCompetitionOneEventTwelveAndElevenTwoStayApart)
{
    // If the two ids were joined without a separator, competition 1 with event 12 and competition
    // 11 with event 2 would both read "112", and the two groups would merge into one.
    epreuve(11, QStringLiteral("Minimes"), 2, QStringLiteral("100 NL"));
    epreuve(COMP, QStringLiteral("Benjamines"), 12, QStringLiteral("100 NL"));
    for (const char *n : {"A", "B"})
        eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("Léa"), GENRE_F);
    inscrire(QStringLiteral("A"), COMP, 12);
    inscrire(QStringLiteral("B"), 11, 2);
    l = TInscriptions::createForCurrentChampionnat();
    TDataModuleNatationInscription &m = DataModuleNatationInscription();
    // The list is printed by the other module, and its dataset is read back afterwards to see the
    // groups.
    ASSERT_TRUE(m.printInscriptions(S, CHAMPIONNAT, *l, true));
    QStringList groupes;
    const TMemDataset &ds = m.ClientDataSetData;
    for (const auto &row : ds.rows())
        groupes << row.at(ds.fieldIndex(QStringLiteral("COMPETITION_ID"))).toString();
    // One value per group is left, whatever the number of rows in each; a size of 1 would mean the
    // groups were merged.
    groupes.removeDuplicates();
    EXPECT_EQ(groupes.size(), 2) << groupes.join(u',').toStdString();
    EXPECT_EQ(ds.rows().at(0).at(ds.fieldIndex(QStringLiteral("ETABLISSEMENT_GRP_TITLE"))).toString(),
              QStringLiteral("Association ASA - ASA"));
}

} // namespace
