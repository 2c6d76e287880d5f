// The type-130 text of a climber's performances: written whole, read back
// bit-exact, and what an unreadable item leaves.

#include "sports/climbing/rules/rgEscaladePerformances.h"

#include <gtest/gtest.h>

namespace {

// Checks that a climber's performances survive the trip to text and back, and pins what the
// decoder does with items it cannot read. The cleared text below serves both ways: the encoder
// must produce it from an emptied record, and the decoder must empty a filled one from it. The
// decode helper starts from a fresh record, so a position a text does not name comes out as -9999.
const QString TEXTE_VIDE = QStringLiteral("B1:1|-9999:2|-9999:T|-9999;B2:1|-9999:2|-9999:T|-9999;"
                                          "B3:1|-9999:2|-9999:T|-9999;B4:1|-9999:2|-9999:T|-9999;"
                                          "B5:1|-9999:2|-9999:T|-9999;V1|-9999;V2|-9999;V3|-9999;V4|-9999;"
                                          "V5|-9999;S11|-9999;S21|-9999;");

// The feedback list is optional; when given, it receives one line for each item the decoder
// ignored, which the table test counts.
recEscaladePerformances decode(const QString &s, QStringList *feedback = nullptr)
{
    recEscaladePerformances r;
    TRgEscaladePerformances::convertStrToRec(s, r, feedback);
    return r;
}

TEST(EscaladePerformancesTexteTest, ClearedRecordEncodesToTwelveEmptyItemsAndBack)
{
    recEscaladePerformances r;
    // Set before clear and still expected at the end, so neither clear nor the decoder may touch
    // these two fields.
    r.etat = 3;
    r.passages.bloc = 7;
    TRgEscaladePerformances::clear(r);
    EXPECT_EQ(TRgEscaladePerformances::convertRecToStr(r), TEXTE_VIDE);
    EXPECT_EQ(TEXTE_VIDE.count(u';'), 12);

    recEscaladePerformances back = r;
    // A filled top proves that an item holding -9999 overwrites the old value instead of being
    // skipped.
    back.bloc_3.top = 5;
    TRgEscaladePerformances::convertStrToRec(TEXTE_VIDE, back);
    EXPECT_EQ(TRgEscaladePerformances::convertRecToStr(back), TEXTE_VIDE);
    EXPECT_EQ(back.bloc_3.top, -9999);
    // what does not travel in the text stays
    EXPECT_EQ(back.etat, 3);
    EXPECT_EQ(back.passages.bloc, 7);
}

TEST(EscaladePerformancesTexteTest, FullRecordRoundTrips)
{
    recEscaladePerformances r;
    TRgEscaladePerformances::clear(r);
    // The first three values are section 1, section 2 and top, giving B2:1|1:2|1:T|3; the last two
    // have no place in the text.
    r.bloc_2 = {1, 1, 3, 0, -9999};
    r.bloc_5 = {2, -9999, -9999, 0, -9999};
    r.voie_1.valeur = 27;
    // Zero is a real score, distinct from the empty -9999.
    r.voie_4.valeur = 0;
    r.vitesse_1.performance = 1523;
    r.vitesse_2.performance = 10300;
    const QString s = TRgEscaladePerformances::convertRecToStr(r);
    EXPECT_TRUE(s.contains(QStringLiteral(";B2:1|1:2|1:T|3;")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("S11|1523;S21|10300;")));
    EXPECT_EQ(TRgEscaladePerformances::convertRecToStr(decode(s)), s);
}

TEST(EscaladePerformancesTexteTest, DecodesItemsAndIgnoresWhatItCannotRead)
{
    struct Case {
        const char *texte;
        int bloc2[3];
        int voie1, vitesse1, vitesse2;
        int ignores;
    };
    // An item of the wrong shape or with an unknown letter adds a feedback line, while a
    // well-formed item for a position that does not exist is dropped without one. In B2:1:2|8:T|9
    // the first pair has no value, so section 1 takes the 2 read just before from B1, giving 2, 8,
    // 9.
    const Case cases[] = {
        {"B2:1|1:2|1:T|3;", {1, 1, 3}, -9999, -9999, -9999, 0},
        {"V1|27;", {-9999, -9999, -9999}, 27, -9999, -9999, 0},
        {"S11|1523;", {-9999, -9999, -9999}, -9999, 1523, -9999, 0},
        {"S21|900;S11|1000;", {-9999, -9999, -9999}, -9999, 1000, 900, 0},
        // three parts: the whole item is ignored
        {"B2:1|1:2|1;", {-9999, -9999, -9999}, -9999, -9999, -9999, 1},
        // boulder 6 and speed index 1 are no positions
        {"B6:1|1:2|1:T|3;S1|1523;V9|4;", {-9999, -9999, -9999}, -9999, -9999, -9999, 0},
        // the last item for a position wins
        {"V1|27;V1|12;B2:1|1:2|1:T|3;B2:1|4:2|5:T|6;", {4, 5, 6}, 12, -9999, -9999, 0},
        // a value that is not a number reads 0
        {"V1|abc;", {-9999, -9999, -9999}, 0, -9999, -9999, 0},
        // a pair that cannot be read keeps the value read last for its position
        {"B1:1|2:2|3:T|4;B2:1:2|8:T|9;", {2, 8, 9}, -9999, -9999, -9999, 0},
        {"B2:x:2|8:T|9;", {0, 8, 9}, -9999, -9999, -9999, 0},
        // unknown letters, lower case, pairs of one piece
        {"X1|3;v1|3;V1;;", {-9999, -9999, -9999}, -9999, -9999, -9999, 3},
        {"", {-9999, -9999, -9999}, -9999, -9999, -9999, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.texte);
        QStringList feedback;
        const recEscaladePerformances r = decode(QString::fromUtf8(c.texte), &feedback);
        EXPECT_EQ(r.bloc_2.section1, c.bloc2[0]);
        EXPECT_EQ(r.bloc_2.section2, c.bloc2[1]);
        EXPECT_EQ(r.bloc_2.top, c.bloc2[2]);
        EXPECT_EQ(r.voie_1.valeur, c.voie1);
        EXPECT_EQ(r.vitesse_1.performance, c.vitesse1);
        EXPECT_EQ(r.vitesse_2.performance, c.vitesse2);
        EXPECT_EQ(feedback.size(), c.ignores) << feedback.join(u'\n').toStdString();
    }
}

TEST(EscaladePerformancesTexteTest, PerformancesByDisciplineAndIndex)
{
    recEscaladePerformances r = decode(QStringLiteral("B3:1|1:2|2:T|3;V2|40;S21|1200;"));
    EXPECT_EQ(TRgEscaladePerformances::getPerformances(mcp_Bloc, 3, r).top, 3);
    EXPECT_EQ(TRgEscaladePerformances::getPerformances(mcp_Voie, 2, r).value, 40);
    // Speed is addressed by 11 or 21, as in S11 and S21, so the index 2 used below matches
    // neither.
    EXPECT_EQ(TRgEscaladePerformances::getPerformances(mcp_Vitesse, 21, r).value, 1200);
    // another index leaves the caller's values, top emptied
    const recEscaladeBloc autre = TRgEscaladePerformances::getPerformances(mcp_Vitesse, 2, r, {1, 2, 3, 4, 5});
    EXPECT_EQ(autre.top, -9999);
    EXPECT_EQ(autre.value, 4);
    // The second argument picks digits or letters: 0 gives "Voie 1", 1 turns route 2 into "Voie
    // B".
    EXPECT_EQ(TRgEscaladePerformances::getLabelVoie(1, 0), QStringLiteral("Voie 1"));
    EXPECT_EQ(TRgEscaladePerformances::getLabelVoie(2, 1), QStringLiteral("Voie B"));
}

} // namespace
