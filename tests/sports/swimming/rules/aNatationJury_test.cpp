// The jury store: one row per key and date, the outdoor rows at the date
// origin beside the swimming ones, the trial numbering and its stored fields,
// the labels of the keys.

#include "core/DataModSGBD.h"
#include "sports/athletics/rules/aAthlePleinAirJury.h"
#include "sports/swimming/rules/aNatationJury.h"
#include "support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Exercises the jury values kept in CHAMPIONNATS_NATATION_JURY: plain keys, numbered timekeeping
// trials and the outdoor athletics roles that share the table. The tests write through the store's
// functions, or straight into the table with rawRow() when they need a state those functions would
// not produce, then read back and count rows. Structure, championship, date and key together
// select a value, which is why two dates are used throughout. A trial's number lives both in its
// key and in the first field of its value.
const QString S = QStringLiteral("S0001");
constexpr int CHP = 7;
const TDateTime J1 = TDateTime::fromDate(QDate(2026, 5, 12));
const TDateTime J2 = TDateTime::fromDate(QDate(2026, 5, 13));

class ChampionnatsJuryTest : public TDialogDatabaseTest {
protected:
    // Counts the championship's rows across all dates, for one key or, when called without one,
    // for every key. The outdoor rows are therefore counted too.
    int rows(const QString &key = {})
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM CHAMPIONNATS_NATATION_JURY"
                                                          " WHERE CHAMPIONNATS_ID = ? AND (CLE = ? OR ? = '')"),
                                           -1, {CHP, key, key});
    }
    // Inserts without the store's numbering and field checks, so a test can plant a gap in the
    // numbers or a key that has no number.
    void rawRow(TDateTime date, const QString &key, const QString &value)
    {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO CHAMPIONNATS_NATATION_JURY (STRUCTURES_NUMEC, CHAMPIONNATS_ID,"
                                          " DATE_REFERENCE, CLE, VALEUR) VALUES (?, ?, ?, ?, ?)"),
                           {S, CHP, SqlDate(date), key, value});
    }
    // Stores a trial with fixed function, time and card. The number is either JURY_ESSAI_NOUVEAU,
    // which lets the store choose the next one, or that of an existing trial to edit.
    bool essai(int n, const QString &officiel, const QString &club = QStringLiteral("ASC"), TDateTime date = J1)
    {
        return setChampionnatJuryChronoParametre(S, CHP, date, n, club, QStringLiteral("Ligne 3"),
                                                 QStringLiteral("1'02\"30"), QStringLiteral("CARTE B"), officiel);
    }
};

TEST_F(ChampionnatsJuryTest, AKeyIsOneRowPerDateAndTheOutdoorRowsLeaveSwimmingAlone)
{
    const QString K = QStringLiteral("STARTERS");
    EXPECT_FALSE(existChampionnatJuryParametre(S, CHP, J1, K));
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, J1, K, QStringLiteral("M. Dupont")));
    // The second write on the same date replaces the first. Outer spaces are dropped, while the
    // apostrophe and the double quotes must come back unchanged.
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, J1, K, QStringLiteral(" Mme O'Hara \"Jo\" ")));
    ASSERT_TRUE(setChampionnatJuryParametre(S, CHP, J2, K, QStringLiteral("M. Martin")));
    EXPECT_TRUE(existChampionnatJuryParametre(S, CHP, J1, K));
    EXPECT_EQ(rows(K), 2);
    EXPECT_EQ(getChampionnatJuryParametre(S, CHP, J1, K), QStringLiteral("Mme O'Hara \"Jo\""));
    EXPECT_EQ(getChampionnatJuryParametre(S, CHP, J2, K), QStringLiteral("M. Martin"));
    // Another structure with the same championship, date and key sees nothing.
    EXPECT_EQ(getChampionnatJuryParametre(QStringLiteral("S0002"), CHP, J1, K), QString());

    // the outdoor role of the same name lives at the date origin
    const TDateTime zero = athlePleinAirJuryDateReference();
    EXPECT_EQ(zero.toDate(), QDate(1899, 12, 30));
    ASSERT_TRUE(setAthlePleinAirJuryParametre(S, CHP, K, QStringLiteral("Starter plein air"), zero));
    ASSERT_TRUE(setAthlePleinAirJuryParametre(S, CHP, K, QString(), zero));
    EXPECT_TRUE(existAthlePleinAirJuryParametre(S, CHP, K, zero)); // an empty value is a row
    EXPECT_EQ(getAthlePleinAirJuryParametre(S, CHP, K, zero), QString());
    // Three rows now share the key: J1, J2 and the date origin. The emptied outdoor row still
    // counts.
    EXPECT_EQ(rows(K), 3);
    EXPECT_EQ(getChampionnatJuryParametre(S, CHP, J1, K), QStringLiteral("Mme O'Hara \"Jo\""));

    // many keys of a date: one write, one read
    ASSERT_TRUE(setChampionnatJuryParametres(
        S, CHP, J2,
        {{QStringLiteral("HEURE_DEBUT"), QStringLiteral("9h")}, {QStringLiteral("HEURE_FIN"), QStringLiteral("17h")}}));
    const QHash<QString, QString> j2 = getChampionnatJuryParametres(S, CHP, J2);
    // The two hours join the STARTERS row already stored for J2, so writing several keys must
    // leave the date's other keys in place.
    EXPECT_EQ(j2.size(), 3);
    EXPECT_EQ(j2.value(QStringLiteral("HEURE_FIN")), QStringLiteral("17h"));
    EXPECT_EQ(j2.value(K), QStringLiteral("M. Martin"));
}

TEST_F(ChampionnatsJuryTest, TrialsAreNumberedAfterTheDatesLargest)
{
    // With no trial stored the largest number is given as 1, so the first new trial becomes 02.
    EXPECT_EQ(getChampionnatJuryChronoMaxEssaiId(S, CHP, J1), 1);
    ASSERT_TRUE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Dupont")));
    EXPECT_TRUE(existChampionnatJuryParametre(S, CHP, J1, QStringLiteral("ESSAI_CHRONO_02")));

    // Numbers 03 and 04 stay unused: the next trial takes the largest number plus one, here 6, and
    // does not fill gaps.
    rawRow(J1, QStringLiteral("ESSAI_CHRONO_05"), QStringLiteral("5|Durand||||||"));
    ASSERT_TRUE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Martin")));
    EXPECT_TRUE(existChampionnatJuryParametre(S, CHP, J1, QStringLiteral("ESSAI_CHRONO_06")));

    // Numbering is separate for each date: J2 goes from 9 to 10 whatever J1 holds. The stored
    // order is number, official, card, time, function, club, so an empty club leaves the two
    // closing separators side by side.
    rawRow(J2, QStringLiteral("ESSAI_CHRONO_09"), QStringLiteral("9|Petit|||||"));
    ASSERT_TRUE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Leroy"), QString(), J2));
    EXPECT_EQ(getChampionnatJuryChronoParametre(S, CHP, J2),
              QStringList({QStringLiteral("9|Petit|||||"), QStringLiteral("10|Leroy|CARTE B|1'02\"30|Ligne 3||")}));

    // editing keeps the number and the key
    ASSERT_TRUE(essai(6, QStringLiteral("Martine")));
    const QStringList j1 = getChampionnatJuryChronoParametre(S, CHP, J1);
    ASSERT_EQ(j1.size(), 3);
    // J1 holds trials 2, 5 and 6 in that order, so index 2 is the edited one.
    const rJuryChrono r = championnatJuryChronoFromValue(j1.at(2));
    EXPECT_EQ(r.index_, 6);
    EXPECT_EQ(r.officiel, QStringLiteral("Martine"));
    EXPECT_EQ(r.carte, QStringLiteral("CARTE B"));
    EXPECT_EQ(r.chrono, QStringLiteral("1'02\"30"));
    EXPECT_EQ(r.fonction, QStringLiteral("Ligne 3"));
    EXPECT_EQ(r.club, QStringLiteral("ASC"));
    // Three trials on J1 and two on J2: the edit added no row.
    EXPECT_EQ(rows(), 5);
}

TEST_F(ChampionnatsJuryTest, ATrialThatCannotBeStoredWritesNothing)
{
    // a separator in a field would shift the stored fields
    EXPECT_FALSE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Du|pont")));
    EXPECT_FALSE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Dupont"), QStringLiteral("A|B")));
    EXPECT_EQ(rows(), 0);
    // a key whose number cannot be read: the next trial has no number
    rawRow(J1, QStringLiteral("ESSAI_CHRONO_X1"), QStringLiteral("?|||||"));
    // One unreadable key is enough to make the largest number unknown. Refusing the new trial
    // avoids giving it a number that might already be taken, and only the planted row remains.
    EXPECT_EQ(getChampionnatJuryChronoMaxEssaiId(S, CHP, J1), JURY_ESSAI_ILLISIBLE);
    EXPECT_FALSE(essai(JURY_ESSAI_NOUVEAU, QStringLiteral("Dupont")));
    EXPECT_EQ(rows(), 1);
    // The refusals are reported by the return value alone, without a dialog.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ChampionnatsJuryTest, StoredTrialFieldsAndKeyLabels)
{
    // A value is readable from five separators on, even when the club's closing one is absent.
    // With four, the whole value counts as incomplete, and even its leading number is not
    // returned.
    struct {
        QString value;
        ejcdIndexes field;
        QString expected;
    } const fields[] = {
        {QStringLiteral("3|Dupont|CARTE A|30\"1|Ligne 2|ASC|"), ejcdOfficiel, QStringLiteral("Dupont")},
        {QStringLiteral("3|Dupont|CARTE A|30\"1|Ligne 2|ASC|"), ejcdClub, QStringLiteral("ASC")},
        {QStringLiteral("3|Dupont|CARTE A|30\"1|Ligne 2|"), ejcdChrono, QStringLiteral("30\"1")},
        {QStringLiteral("3|Dupont|CARTE A|30\"1|"), ejcdIndex, JURY_CHRONO_LISTE_INCOMPLETE},
        {QString(), ejcdOfficiel, JURY_CHRONO_LISTE_INCOMPLETE},
    };
    for (const auto &c : fields)
        EXPECT_EQ(extractChampionnatJuryChronoData(c.value, c.field), c.expected) << c.value.toStdString();

    // Both labels turn underscores into spaces, but the rest differs. The swimming label restores
    // the apostrophe of CHAMBRE D'APPEL and leaves a 4 or a star as it stands. The outdoor label
    // reads the 4 as an apostrophe and the star as a degree sign, and puts the text in lower case
    // after a capital, though a leading É becomes é.
    struct {
        QString key, swimming, outdoor;
    } const labels[] = {
        {QStringLiteral("CHAMBRE_D_APPEL"), QStringLiteral("CHAMBRE D'APPEL"), QStringLiteral("Chambre d appel")},
        {QStringLiteral("CHAMBRE_D4APPEL_COURSES"), QStringLiteral("CHAMBRE D4APPEL COURSES"),
         QStringLiteral("Chambre d'appel courses")},
        {QStringLiteral("HAUTEUR_N*1_EXTRA"), QStringLiteral("HAUTEUR N*1 EXTRA"), QStringLiteral("Hauteur n°1 extra")},
        {QStringLiteral("ÉQUIPE_À_L4ARRIVÉE"), QStringLiteral("ÉQUIPE À L4ARRIVÉE"),
         QStringLiteral("équipe à l'arrivée")},
    };
    for (const auto &c : labels) {
        EXPECT_EQ(championnatJuryToStr(c.key), c.swimming);
        EXPECT_EQ(athlePleinAirJuryKeyToStr(c.key), c.outdoor);
    }
    EXPECT_EQ(championnatJuryKeys().size(), 19);
    // The number is padded to two digits, so up to 99 the keys sort as text in the order of their
    // numbers.
    EXPECT_EQ(championnatJuryChronoKey(2), QStringLiteral("ESSAI_CHRONO_02"));
    EXPECT_EQ(championnatJuryChronoKey(10), QStringLiteral("ESSAI_CHRONO_10"));
}

} // namespace
