// The rules of the competitions list that need no window: the completeness
// colour of a row, and which rows a filter keeps.

#include "rules/rgCompetitionsListe.h"

#include <gtest/gtest.h>

namespace {

// In each pair the first flag says whether the round exists and the second whether it is complete.
// The series has no such parameter because it exists in each of the cases.
recCompletelyPerformanceFilled etat(bool serie, bool demiOn, bool demi, bool finaleOn, bool finale)
{
    recCompletelyPerformanceFilled r;
    r.calculated = true;
    r.serie = {true, serie};
    r.demi = {demiOn, demi};
    r.finale = {finaleOn, finale};
    return r;
}

TEST(CompetitionsListe, CompletenessColours)
{
    // Incomplete series decide first and give the normal colour whatever follows. Without a final
    // the row is then green, even with an incomplete semi-final. With a final, green needs that
    // final complete and the semi-final too if there is one; otherwise the row is orange.
    const struct {
        const char *cas;
        recCompletelyPerformanceFilled r;
        enumCompletudeCouleur attendu;
    } cases[] = {
        {"incomplete series, all else complete", etat(false, true, true, true, true), cc_Normale},
        {"incomplete series, no final", etat(false, false, false, false, false), cc_Normale},
        {"series only", etat(true, false, false, false, false), cc_Verte},
        {"no final, incomplete semi-final", etat(true, true, false, false, false), cc_Verte},
        {"final incomplete", etat(true, false, false, true, false), cc_Orange},
        {"final complete, no semi-final", etat(true, false, false, true, true), cc_Verte},
        {"final complete, semi-final incomplete", etat(true, true, false, true, true), cc_Orange},
        {"everything complete", etat(true, true, true, true, true), cc_Verte},
    };
    for (const auto &c : cases)
        EXPECT_EQ(completudeCouleur(c.r), c.attendu) << c.cas;
}

TEST(CompetitionsListe, FilterTermsAndTheFourTexts)
{
    rCompetition c;
    c.libelle = QStringLiteral("Benjamins Élite");
    c.epreuve.value = QStringLiteral("Saut à la perche");
    c.groupes = QStringLiteral("SAUTS");
    c.sous_championnat.id = 4;
    c.sous_championnat.libelle = QStringLiteral("Équipes mixtes");
    // Differs from c by the id alone. The label "Équipes mixtes" is still there, so the failed
    // match on "mixtes" shows that the id decides whether this text is searched.
    rCompetition sansSous = c;
    sansSous.sous_championnat.id = 0;
    const struct {
        const char *filtre;
        bool garde, gardeSansSous;
    } cases[] = {
        {"elite", true, true},       // accents and case ignored
        {"perche+BENJ", true, true}, // both terms, in two texts
        {"perche+cadets", false, false},
        {"sauts", true, true},   // the groups
        {"mixtes", true, false}, // the sub-championship only when the pair has one
        {"++", true, true},      // blank terms match every row
        {" + perche ", true, true},
        {"", true, true},
    };
    for (const auto &k : cases) {
        const auto termes = competitionsFiltreTermes(QString::fromUtf8(k.filtre));
        // Stops the test before the optional is dereferenced; an empty one means that the text is
        // too short to be a filter.
        ASSERT_TRUE(termes.has_value()) << k.filtre;
        EXPECT_EQ(competitionCorrespondAuFiltre(c, *termes), k.garde) << k.filtre;
        EXPECT_EQ(competitionCorrespondAuFiltre(sansSous, *termes), k.gardeSansSous) << k.filtre;
    }
    // one character alone is not a filter, "+" alone included
    EXPECT_FALSE(competitionsFiltreTermes(QStringLiteral(" e ")).has_value());
    // Contrast with "++" above: two characters count as a filter even though they hold no term, a
    // single one does not.
    EXPECT_FALSE(competitionsFiltreTermes(QStringLiteral("+")).has_value());
    // texts over 250 characters are matched as any other
    rCompetition longue = c;
    // "afin" exists only where the run of 300 letters ends, so a search that stopped at 250
    // characters would not find it.
    longue.libelle = QString(300, QLatin1Char('a')) + QStringLiteral("fin");
    EXPECT_TRUE(competitionCorrespondAuFiltre(longue, *competitionsFiltreTermes(QStringLiteral("afin"))));
}

TEST(CompetitionsListe, CounterLabels)
{
    // The plural follows the visible count and starts at 2, and "sur" with the total appears only
    // when some rows are hidden: 3 of 12 gives "3 compétitions sur 12". With nothing visible the
    // total is not mentioned.
    const struct {
        int visibles, total;
        const char *attendu;
    } cases[] = {
        {0, 0, "  Aucune compétition "}, {0, 12, "  Aucune compétition "},   {1, 1, "  1 compétition"},
        {12, 12, "  12 compétitions"},   {3, 12, "  3 compétitions sur 12"}, {1, 12, "  1 compétition sur 12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(competitionsCompteurLibelle(c.visibles, c.total), QString::fromUtf8(c.attendu));
}

} // namespace
