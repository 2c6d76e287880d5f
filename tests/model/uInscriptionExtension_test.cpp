// A sport's own values on an entry travel with the entry: copies are deep, an empty
// slot reads as defaults, and a sport may keep several records on one entry.
#include "model/uInscriptionExtension.h"
#include "model/uInscriptionRecord.h"

#include <QString>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A sport's record as a sport would write it: comparable.
struct recTestManches {
    int manche_1 = 0;
    int manche_2 = 0;
    QString jury;
    bool operator==(const recTestManches &) const = default;
};

// A record without == (nested anonymous parts, as several sports' records have).
struct recTestSansEgalite {
    struct {
        int etat = 0;
    } finale;
};

recTestManches &manchesOf(rInscription &r)
{
    return r.extension.get<recTestManches>();
}

const recTestManches &manchesOf(const rInscription &r)
{
    return r.extension.get<recTestManches>();
}

} // namespace

TEST(InscriptionExtension, CopiesOfAnEntryCarryTheirOwnRecord)
{
    rInscription r;
    manchesOf(r) = {12, 15, QStringLiteral("A")};

    rInscription copie = r;
    manchesOf(copie).manche_1 = 99;
    EXPECT_EQ(manchesOf(r).manche_1, 12);
    EXPECT_EQ(manchesOf(copie).manche_2, 15);
    EXPECT_EQ(manchesOf(copie).jury, QStringLiteral("A"));

    rInscription assignee;
    manchesOf(assignee).manche_2 = 3;
    assignee = r;
    EXPECT_EQ(manchesOf(assignee), manchesOf(r));
    manchesOf(r).jury = QStringLiteral("B");
    EXPECT_EQ(manchesOf(assignee).jury, QStringLiteral("A"));

    rInscription deplacee = std::move(copie);
    EXPECT_EQ(manchesOf(deplacee).manche_1, 99);
}

TEST(InscriptionExtension, AnEmptySlotReadsAsDefaultsWithoutBeingFilled)
{
    const rInscription vide;
    EXPECT_EQ(manchesOf(vide), recTestManches());
    EXPECT_TRUE(vide.extension.empty());

    rInscription r;
    manchesOf(r).manche_1 = 4;
    EXPECT_TRUE(r.extension.holds<recTestManches>());
    // a second record (an individual and a team record of one sport) leaves the first where it is
    const recTestManches &premier = manchesOf(r);
    r.extension.get<recTestSansEgalite>().finale.etat = 2;
    EXPECT_TRUE(r.extension.holds<recTestManches>());
    EXPECT_EQ(&premier, &manchesOf(r));
    EXPECT_EQ(std::as_const(r).extension.get<recTestManches>().manche_1, 4);
    EXPECT_EQ(std::as_const(r).extension.get<recTestSansEgalite>().finale.etat, 2);

    rInscription copie = r;
    EXPECT_EQ(manchesOf(copie).manche_1, 4);
    EXPECT_EQ(copie.extension.get<recTestSansEgalite>().finale.etat, 2);
}

TEST(InscriptionExtension, Comparison)
{
    const auto with = [](int manche) {
        TInscriptionExtension e;
        e.get<recTestManches>().manche_1 = manche;
        return e;
    };
    TInscriptionExtension sansEgalite;
    sansEgalite.get<recTestSansEgalite>();
    struct {
        const char *name;
        TInscriptionExtension a, b;
        bool equal;
    } cases[] = {
        {"both empty", {}, {}, true},
        {"same values", with(5), with(5), true},
        {"other values", with(5), with(6), false},
        {"empty and defaults", {}, with(0), true},
        {"empty and values", {}, with(1), false},
        {"other types", with(0), sansEgalite, false},
        {"a type without ==", sansEgalite, sansEgalite, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
}
