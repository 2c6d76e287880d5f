// The pool details: what is counted under which key, in which order, and
// how the lines read.

#include "sports/racket/rules/rgRaquettesPoulesDetail.h"

#include <gtest/gtest.h>

namespace {

struct Participant {
    int poule;
    const char *association;
    const char *associationNom;
    const char *territoire;
    const char *territoireNom;
};

// Feeds the participants in order to one accumulator and returns only what fillFeedbacks adds to
// an empty list, so the tests compare whole reports, separators included.
QStringList lignes(std::initializer_list<Participant> participants)
{
    TRaquettesPoulesDetails details;
    for (const Participant &p : participants)
        details.add(p.poule, QString::fromUtf8(p.association), QString::fromUtf8(p.associationNom),
                    QString::fromUtf8(p.territoire), QString::fromUtf8(p.territoireNom));
    QStringList sl;
    details.fillFeedbacks(sl);
    return sl;
}

// In the second case a code of just "[as]" still counts as an association but leaves no
// department, and the entry without an association still counts for its territory, hence 2 x T2.
TEST(RaquettesPoulesDetails, CountsEachPoolByAssociationDepartmentAndTerritory)
{
    // The second entry repeats ABC under another name: the count goes to 2 and the first name
    // stays. The empty territory leaves out its whole heading.
    EXPECT_EQ(lignes({{1, "ABC", "Club", "", ""}, {1, "ABC", "Club renommé", "", ""}}),
              (QStringList{"  ", "  Poule n°1", "    Associations", "       2 x ABC - Club", "    Départements",
                           "       2 x AB - Département n°AB"}));
    // pools and items come in the order first given; "[as]" goes before the department is cut
    EXPECT_EQ(
        lignes({{3, "[as]75X", "Paris", "T2", "Nord"},
                {1, "[as]", "Vide", "T1", "Sud"},
                {3, "69Y", "Lyon", "T1", "Sud"},
                {3, "", "", "T2", "Nord"}}),
        (QStringList{"  ", "  Poule n°3", "    Associations", "       1 x [as]75X - Paris", "       1 x 69Y - Lyon",
                     "    Départements", "       1 x 75 - Département n°75", "       1 x 69 - Département n°69",
                     "    Territoires", "       2 x T2 - Nord", "       1 x T1 - Sud", "  ", "  Poule n°1",
                     "    Associations", "       1 x [as] - Vide", "    Territoires", "       1 x T1 - Sud"}));
}

TEST(RaquettesPoulesDetails, ALargeCountIsWrittenWhole)
{
    TRaquettesPoulesDetails details;
    // One-digit counts end three characters after a five-space indent; 1000 needs four, so the
    // line must grow rather than cut the number.
    for (int i = 0; i < 1000; ++i)
        details.add(2, QStringLiteral("ABC"), QStringLiteral("Club"), QString(), QString());
    QStringList sl;
    details.fillFeedbacks(sl);
    EXPECT_TRUE(sl.contains(QStringLiteral("     1000 x ABC - Club")));
}

} // namespace
