// The athletics points facades over the tables a sport registers with its
// hooks: points at least 1, the states' points, the tables' order or the
// classification's without tables, and nothing once the tables are removed.

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include <gtest/gtest.h>

namespace {

// Tables of our own: 10 points per metre, a run always 7, nothing for "XX".
class FakePleinAirTables : public TAthleCotationsTables {
public:
    // The category is tested first, so "XX" has no points even for the 100M. A missing value means
    // that the table does not know the case, which differs from a table giving 0.
    std::optional<int> getPoints(const QString &sCategorie, const QString &, const QString &sEpreuve, const QString &,
                                 int nPerformance) const override
    {
        if (sCategorie == QLatin1String("XX"))
            return std::nullopt;
        if (sEpreuve == QLatin1String("100M"))
            return 7;
        // A whole division: 1000 gives 100, and 5 gives 0, the case that the facade has to raise
        // to 1.
        return nPerformance / 10;
    }
};

TEST(AthleCotationsTest, OutdoorPointsFromTheRegisteredTables)
{
    EXPECT_EQ(TRgAthlePleinAirCotations::getCotation(QStringLiteral("MG"), QStringLiteral("MG"),
                                                     QStringLiteral("POIDS"), 1000, QString(), 0),
              0); // no tables yet
    FakePleinAirTables tables;
    // The hooks keep the address of this local object, so it must be taken out again before the
    // test ends.
    registerAthleCotationsTables(sportHooks(), acf_PleinAir, &tables);
    // Only state 0 goes by the performance. States 1, 2 and 99 give 1 point whatever was measured,
    // even with a performance of 0, and states 3 and 7 give none. With state 0, a performance of 0
    // stays at 0 and is not raised to the minimum.
    const struct {
        const char *categorie;
        const char *epreuve;
        int performance, etat, points;
    } rows[] = {
        {"MG", "POIDS", 1000, 0, 100}, {"MG", "POIDS", 5, 0, 1}, // at least 1
        {"MG", "POIDS", 0, 0, 0},      {"MG", "POIDS", 1000, 1, 1}, {"MG", "POIDS", 0, 2, 1},
        {"MG", "POIDS", 1000, 99, 1},  {"MG", "POIDS", 1000, 3, 0}, {"MG", "POIDS", 1000, 7, 0},
        {"XX", "POIDS", 1000, 0, 0},   {"MG", "100M", 1200, 0, 7},
    };
    for (const auto &r : rows)
        EXPECT_EQ(TRgAthlePleinAirCotations::getCotation(QString::fromUtf8(r.categorie), QStringLiteral("MG"),
                                                         QString::fromUtf8(r.epreuve), r.performance, QString(),
                                                         r.etat),
                  r.points)
            << r.categorie << " " << r.performance << " " << r.etat;
    // Registering null removes the tables. Without it the shared hooks would keep a pointer to an
    // object that is gone when the test returns.
    registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
}

// Tables that know one event, in both families.
class FakeTables : public TAthleCotationsTables {
public:
    // The "X" measure gives -5 on purpose, to see a negative result raised by the facade; any
    // other measure gives a hundredth of the performance, so 900 gives 9.
    std::optional<int> getPoints(const QString &, const QString &, const QString &sEpreuve, const QString &sTypeMesure,
                                 int nPerformance) const override
    {
        if (sEpreuve != QLatin1String("Poids"))
            return std::nullopt;
        return sTypeMesure == QLatin1String("X") ? -5 : nPerformance / 100;
    }
    // No value here means that the table has no order for the event, and the facade then falls
    // back on the classification's order.
    std::optional<eSortCotations> getSortCotation(const QString &sEpreuve) const override
    {
        if (sEpreuve == QLatin1String("Poids"))
            return esc_Asc; // the table says otherwise than the label
        return std::nullopt;
    }
};

TEST(AthleCotationsTest, IndoorPointsAndOrdersFromRegisteredTables)
{
    // The same call as after the registration, made before it: without tables it gives 0, and
    // neither the minimum of 1 nor an error.
    EXPECT_EQ(TRgAthleIndoorTableCotations::getCotation(QStringLiteral("BG"), QStringLiteral("Poids"), QString(), 900),
              0);
    FakeTables tables;
    registerAthleCotationsTables(sportHooks(), acf_Indoor, &tables);
    // One object serves both families, but each family has its own registration and needs its own
    // removal at the end.
    registerAthleCotationsTables(sportHooks(), acf_IndoorTriathlon, &tables);
    EXPECT_EQ(TRgAthleIndoorTableCotations::getCotation(QStringLiteral("BG"), QStringLiteral("Poids"), QString(), 900),
              9);
    EXPECT_EQ(TRgAthleIndoorTableCotations::getCotation(QStringLiteral("BG"), QStringLiteral("Poids"),
                                                        QStringLiteral("X"), 900),
              1);
    // The minimum of 1 needs a performance: 0 stays 0, whereas the -5 above became 1.
    EXPECT_EQ(TRgAthleIndoorTableCotations::getCotation(QStringLiteral("BG"), QStringLiteral("Poids"), QString(), 0),
              0);
    // The table does not know this event, so a real performance of 812 still gives 0 and not the
    // minimum.
    EXPECT_EQ(
        TRgAthleIndoorTriathlonTableCotations::getCotation(QStringLiteral("BG"), QStringLiteral("50M"), QString(), 812),
        0);
    // "Poids" takes the order given by the table, while "Longueur", unknown to it, takes the
    // classification's. Once the tables are removed, "Poids" goes back to esc_Desc, which shows
    // that the table's answer was not kept.
    EXPECT_EQ(TRgAthleIndoorTableCotations::getSortCotationEpreuve(QStringLiteral("Poids")), esc_Asc);
    EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(QStringLiteral("Longueur")), esc_Desc);
    registerAthleCotationsTables(sportHooks(), acf_Indoor, nullptr);
    registerAthleCotationsTables(sportHooks(), acf_IndoorTriathlon, nullptr);
    EXPECT_EQ(TRgAthleIndoorTableCotations::getSortCotationEpreuve(QStringLiteral("Poids")), esc_Desc);
}

TEST(AthleCotationsTest, RegisteredUnderTheStoreIdentifierWithItsEvents)
{
    // Hooks of the test's own, so the number of entries can be checked exactly whatever the shared
    // ones hold.
    TSportHooks hooks;
    class : public TAthleCotationsTables {
    public:
        std::optional<int> getPoints(const QString &, const QString &, const QString &, const QString &,
                                     int) const override
        {
            return 1;
        }
    } tables;
    registerAthleCotationsTables(hooks, acf_IndoorTriathlon, &tables);
    ASSERT_EQ(hooks.cotations.size(), 1u);
    // The lookup by the literal identifier pins the text that the family is registered under; at()
    // throws if the entry has another name.
    const TCotationsTablesEntry &entry = hooks.cotations.at(QStringLiteral("ATHLE_TRIATHLON"));
    EXPECT_EQ(entry.tables, &tables);
    EXPECT_TRUE(entry.epreuves.contains(QStringLiteral("50M_H")));
    EXPECT_FALSE(entry.epreuves.contains(QStringLiteral("60M"))); // the indoor size
    EXPECT_EQ(getAthleCotationsTables(hooks, acf_IndoorTriathlon), &tables);
    EXPECT_FALSE(getAthleCotationsTables(hooks, acf_Indoor));
    registerAthleCotationsTables(hooks, acf_IndoorTriathlon, nullptr);
    // Null takes the whole entry out and does not leave one with an empty pointer.
    EXPECT_TRUE(hooks.cotations.empty());
}

TEST(AthleCotationsTest, TheTablesFoundFollowEveryChangeOfTheirHooks)
{
    // the family's tables are looked up once per change of the hooks, whichever hooks are asked
    FakeTables first, second;
    // Two sets of hooks hold different tables for the same family and are asked in turn, a, b, a,
    // so an answer remembered for the family alone would be wrong for one of them.
    TSportHooks a, b;
    registerAthleCotationsTables(a, acf_Indoor, &first);
    registerAthleCotationsTables(b, acf_Indoor, &second);
    EXPECT_EQ(getAthleCotationsTables(a, acf_Indoor), &first);
    EXPECT_EQ(getAthleCotationsTables(b, acf_Indoor), &second);
    EXPECT_EQ(getAthleCotationsTables(a, acf_Indoor), &first);
    // Registering again replaces the tables, and the answer already given for these hooks must not
    // be repeated.
    registerAthleCotationsTables(a, acf_Indoor, &second);
    EXPECT_EQ(getAthleCotationsTables(a, acf_Indoor), &second);
    // The copy carries its own entries, so clearing the original must leave it with the tables it
    // had when copied.
    const TSportHooks copie = a;
    a.clear();
    EXPECT_EQ(getAthleCotationsTables(a, acf_Indoor), nullptr);
    EXPECT_EQ(getAthleCotationsTables(copie, acf_Indoor), &second);
    // Takes the entry out of the map directly, without the registration function, so a lookup that
    // only noticed registrations would still return the old tables.
    b.cotations.erase(COTATIONS_SPORT_ATHLE_INDOOR);
    EXPECT_EQ(getAthleCotationsTables(b, acf_Indoor), nullptr);
    {
        // hooks made where others were find their own tables, not those of the ones before
        TSportHooks c;
        EXPECT_EQ(getAthleCotationsTables(c, acf_Indoor), nullptr);
        registerAthleCotationsTables(c, acf_Indoor, &first);
        EXPECT_EQ(getAthleCotationsTables(c, acf_Indoor), &first);
    }
    // The hooks c are gone by now and d may be given their place in memory, so an address alone
    // does not tell whether an earlier answer still applies.
    TSportHooks d;
    EXPECT_EQ(getAthleCotationsTables(d, acf_Indoor), nullptr);
}

} // namespace
