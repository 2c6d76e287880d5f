// The teams list without its window, on the real database: details taken
// from the entries, creation and its refusals, deletion of a team with or
// without members, the filter, the cell texts and the jury values.

#include "core/aEquipes.h"
#include "setup/uEquipesListe.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Fixture for TEquipesListe, which keeps the rows, the filter and the commands apart from the
// window. The tests call equipes() to write the teams, then fillData() to load them, and compare
// the rows with the database.
class EquipesListeTest : public TInscriptionsTest {
protected:
    // Identifiers of the three teams, set by equipes() and 0 before it.
    int e1 = 0, e2 = 0, e3 = 0;

    // Outdoor athletics: team ASA 1 with a girl and a boy on two competitions (three entries),
    // ASA 2 with one boy, ASB 1 empty; an inactive entry of ASB 1 does not count.
    void equipes()
    {
        championnat(cs_AthlePleinAir_BM);
        epreuve(1, QStringLiteral("Course BG"), 11, QStringLiteral("60m"));
        epreuve(2, QStringLiteral("Saut BG"), 12, QStringLiteral("Hauteur"));
        e1 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 1"), S, CHAMPIONNAT, EMPTY_INT_ID, 0);
        e2 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASA 2"), S, CHAMPIONNAT, EMPTY_INT_ID, 0);
        e3 = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("ASB 1"), S, CHAMPIONNAT, EMPTY_INT_ID, 0);
        eleve(QStringLiteral("A"), QStringLiteral("NA"), QStringLiteral("P"), GENRE_F);
        eleve(QStringLiteral("B"), QStringLiteral("NB"), QStringLiteral("P"), GENRE_G);
        eleve(QStringLiteral("C"), QStringLiteral("NC"), QStringLiteral("P"), GENRE_G);
        eleve(QStringLiteral("D"), QStringLiteral("ND"), QStringLiteral("P"), GENRE_G, {CAT_B}, QStringLiteral("AS2"));
        inscrire(QStringLiteral("A"), 1, 11, 1, e1);
        inscrire(QStringLiteral("A"), 2, 12, 1, e1);
        inscrire(QStringLiteral("B"), 1, 11, 1, e1);
        inscrire(QStringLiteral("C"), 1, 11, 1, e2);
        inscrire(QStringLiteral("D"), 1, 11, 1, e3, EMPTY_INT_ID, EMPTY_INT_ID, 0);
    }

    // Finds a team by name, or gives nullptr. The pointer leads into the rows of the list, so it
    // must not be used after a refill or a command that changes the rows.
    const rEquipe *row(const TEquipesListe &l, const QString &nom)
    {
        for (const auto &r : l.rows)
            if (r.equipe.nom == nom)
                return &r.equipe;
        return nullptr;
    }
};

} // namespace

// Checks the figures computed from the entries, then the texts built from them. The text functions
// are static and take a team, so altered copies can be tried without touching the list.
TEST_F(EquipesListeTest, DetailsAndCellTexts)
{
    equipes();
    TEquipesListe l;
    l.fillData();
    ASSERT_EQ(l.rows.size(), 3);
    const rEquipe *a1 = row(l, QStringLiteral("ASA 1"));
    const rEquipe *a2 = row(l, QStringLiteral("ASA 2"));
    const rEquipe *b1 = row(l, QStringLiteral("ASB 1"));
    ASSERT_TRUE(a1 && a2 && b1);
    // Student A is entered twice but is one member: A and B give 2 members, while the entries are
    // 3.
    EXPECT_EQ(a1->membres.nombre, 2);
    EXPECT_EQ(a1->inscriptions.nombre, 3);
    EXPECT_EQ(TEquipesListe::texteCompetitions(*a1), QStringLiteral("2 compétitions / 3 inscriptions"));
    EXPECT_EQ(a1->competitions.libelles, QStringLiteral("Course BG, Saut BG")); // the column's sort key
    // A team on a single competition shows its name instead of a number. The word for the entries
    // stays plural even for one.
    EXPECT_EQ(TEquipesListe::texteCompetitions(*a2), QStringLiteral("Course BG / 1 inscriptions"));
    EXPECT_EQ(TEquipesListe::texteCompetitions(*b1), QStringLiteral("Aucune compétition"));
    EXPECT_EQ(TEquipesListe::texteMembres(*b1), QStringLiteral("0 membres"));
    EXPECT_EQ(TEquipesListe::texteGenres(*a1), QStringLiteral("Mixte"));
    EXPECT_EQ(TEquipesListe::texteGenres(*a2), QStringLiteral("Masculine"));
    EXPECT_EQ(TEquipesListe::texteGenres(*b1), QString());
    // The sort key is "11" when both genders are present, which keeps mixed teams together.
    EXPECT_EQ(TEquipesListe::cleGenres(*a1), QStringLiteral("11"));
    // A copy of the empty team with just the girls' flag set, since no team of the fixture is made
    // of girls alone.
    rEquipe filles = *b1;
    filles.membres.filles = true;
    EXPECT_EQ(TEquipesListe::texteGenres(filles), QStringLiteral("Féminine"));

    // Jury texts: athletics uses specific values.
    rEquipe j = *a1;
    // Three states follow: jury not validated, validated without a value of its own, which refers
    // to the configuration, and validated with a value of 12, which is shown in points.
    j.flag_bonus = 0;
    EXPECT_EQ(TEquipesListe::texteJury(j), QStringLiteral("Jury(s) équipe(s) non validé(s)"));
    j.flag_bonus = 1;
    EXPECT_EQ(TEquipesListe::texteJury(j),
              QStringLiteral("Jury(s) équipe(s) validé(s)\nValeur du bonus : cf configuration"));
    j.valeur_bonus = 12;
    EXPECT_EQ(TEquipesListe::texteJury(j), QStringLiteral("Jury(s) équipe(s) validé(s)\nValeur du bonus : 12 points"));
}

// Goes through the refusals in creation, then two creations and two deletions. Commands answer
// with a message when they refuse and with an empty string when they succeed.
TEST_F(EquipesListeTest, CreationRefusalsAndDeletion)
{
    equipes();
    TEquipesListe l;
    l.fillData();
    // The number 3 is valid here, so it is the missing association that is refused. The call with
    // 0 further down has an association and fails on the number.
    EXPECT_EQ(l.ajouter(3), QStringLiteral("Vous devez sélectionner une association !"));
    l.initAssociationEquipe(EMPTY_VALUE, QStringLiteral("XX")); // an empty numec chooses nothing
    EXPECT_FALSE(l.associationChoisie());
    l.initAssociationEquipe(QStringLiteral("AS3"), QStringLiteral("ASC"));
    EXPECT_EQ(l.ajouter(0), QStringLiteral("Vous devez indiquer un numéro pour l'équipe !"));
    EXPECT_EQ(l.rows.size(), 3);
    EXPECT_EQ(l.ajouter(3), QString());
    // With the relay kind chosen, the same association and number give "R - ASC 3" beside "ASC 3".
    // Two rows are added to the three, which explains the 5 expected later.
    l.eEquipe = eet_Relais;
    EXPECT_EQ(l.ajouter(3), QString());
    ASSERT_TRUE(row(l, QStringLiteral("ASC 3")));
    ASSERT_TRUE(row(l, QStringLiteral("R - ASC 3")));
    EXPECT_EQ(row(l, QStringLiteral("ASC 3"))->flag_bonus, 0);

    // A team with a member stays; an empty one goes, and so does its row after the refill.
    const int withMembers = int(std::find_if(l.rows.cbegin(), l.rows.cend(),
                                             [](const auto &r) { return r.equipe.nom == QStringLiteral("ASA 2"); }) -
                                l.rows.cbegin());
    EXPECT_EQ(l.supprimer(withMembers),
              QStringLiteral("Vous devez enlever les élèves de l'équipe avant de la supprimer !"));
    EXPECT_EQ(l.rows.size(), 5);
    // supprimer takes an index in rows, so the index is looked up by name just before the call.
    // After a deletion the rows are refilled and an earlier index may point to another team.
    const int empty = int(std::find_if(l.rows.cbegin(), l.rows.cend(),
                                       [](const auto &r) { return r.equipe.nom == QStringLiteral("ASB 1"); }) -
                          l.rows.cbegin());
    EXPECT_EQ(l.supprimer(empty), QString());
    EXPECT_EQ(l.rows.size(), 4);
    EXPECT_FALSE(row(l, QStringLiteral("ASB 1")));
}

// Filters the list, sets the jury on the visible teams alone, then checks that a refill keeps the
// filter and that a failed write leaves the rows as they were.
TEST_F(EquipesListeTest, FilterAndJuryOnVisibleTeams)
{
    equipes();
    TEquipesListe l;
    l.fillData();
    // One letter is too short to filter again, two letters are enough, and a single space also
    // counts.
    EXPECT_FALSE(TEquipesListe::shouldRefilter(QStringLiteral("a")));
    EXPECT_TRUE(TEquipesListe::shouldRefilter(QStringLiteral("as")));
    EXPECT_TRUE(TEquipesListe::shouldRefilter(QStringLiteral(" ")));
    // Outer spaces, case and accents are ignored: "  àsa " finds ASA 1 and ASA 2 but not ASB 1.
    l.setFilter(QStringLiteral("  àsa "));
    const QVector<int> visible = l.visibleRows();
    EXPECT_EQ(visible.size(), 2);

    ASSERT_TRUE(l.setJuryValues(1, EMPTY_INT_ID, visible));
    // EMPTY_INT_ID leaves a value as it is. This second call sets 7 without undoing the flag set
    // by the first one, so both are found afterwards.
    ASSERT_TRUE(l.setJuryValues(EMPTY_INT_ID, 7, visible));
    for (const auto &r : l.rows) {
        const bool asa = r.equipe.nom.startsWith(QStringLiteral("ASA"));
        EXPECT_EQ(r.equipe.flag_bonus, asa ? 1 : 0) << qPrintable(r.equipe.nom);
        // Read from the database as well, to show that rows and stored values agree. ASB 1 was
        // hidden by the filter and keeps 0 in both.
        const recEquipeBonus stored = getBonusEquipe(S, CHAMPIONNAT, r.equipe.identifiant);
        EXPECT_EQ(stored.flag_bonus, asa ? 1 : 0);
        EXPECT_EQ(stored.valeur, asa ? 7 : 0);
    }
    // The refill keeps the filter; clearing it shows every team.
    l.fillData();
    EXPECT_EQ(l.visibleRows().size(), 2);
    l.setFilter(QString());
    EXPECT_EQ(l.visibleRows().size(), 3);

    // A failed write changes no row.
    dropTable(QStringLiteral("EQUIPES"));
    // Without its table the write fails. The rows must then keep their flags, or the list would
    // show values that were never stored.
    EXPECT_FALSE(l.setJuryValues(0, 0, {0, 1, 2}));
    for (const auto &r : l.rows)
        EXPECT_EQ(r.equipe.flag_bonus, r.equipe.nom.startsWith(QStringLiteral("ASA")) ? 1 : 0);
}
