// The cells of the performance-entry lists: each reads what is typed into its part of the row, a text it cannot hold
// refused with its message and the row left as it was.

#include "ui/cOBRIXEditors.h"

#include "core/uDialogService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The record after typing `typed` into an editor of that kind over a row
// holding `start`, as the list would run the edit.
template <class Link>
rInscriptionInput typeInto(const rInscriptionInput &start, const QString &typed, QString *shown = nullptr)
{
    // The tree owns the row and lives only for this call, so each call starts from a fresh copy of
    // the start record.
    TVirtualStringTree tree;
    PVirtualNode node = tree.AddChild(nullptr, start);
    auto link = std::make_shared<Link>();
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(link->PrepareEdit(&tree, node, 0));
    // Read before setText replaces it, so the caller gets the text the editor built from the start
    // row.
    if (shown)
        *shown = link->edit()->text();
    link->edit()->setText(typed);
    // a refused text ends nothing: the box stays on it, selected, to be corrected
    if (!link->EndEdit()) {
        // The tree is never shown here, so isVisible() could be false even for an open box;
        // isHidden() tells whether the box itself was hidden.
        EXPECT_FALSE(link->edit()->isHidden()) << typed.toStdString();
        EXPECT_EQ(link->edit()->selectedText(), typed);
    }
    // Returned by value: the record is copied out before the tree and its node are destroyed.
    return *TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
}

// The heat and lane go into both pairs of fields, so one start row serves the editors of either
// pair and a refusal must leave the same values in both.
rInscriptionInput withTour(int serie, int couloir, int ordre)
{
    rInscriptionInput r;
    r.tour.serie = serie;
    r.tour.couloir = couloir;
    r.tour.ordre_de_passage = ordre;
    r.tour.serie_2 = serie;
    r.tour.couloir_2 = couloir;
    r.tour.performance = 4321;
    return r;
}

// What first and second stand for depends on the test: heat and lane, heat and order, or group and
// order. For a refused text they repeat the start row's values, and an empty refus means the text
// is accepted.
struct TwoPartCase {
    QString typed;
    int first;
    int second;
    QString refus = {}; // what the refusal's message says, after the typed text; the row keeps its values
};

// The refusals of a table are told, each once, naming the text typed.
class FederationEditors : public ::testing::Test {
protected:
    // Records the messages of the whole test, so a loop over cases has to empty the list before
    // each one.
    TScriptedDialogService dialogs;
    void SetUp() override { setDialogService(&dialogs); }
    void TearDown() override { setDialogService(nullptr); }
    // nEditeurs is how many editors were given the text since the messages were last cleared; each
    // refusal must add exactly one message. Only the beginning of the first is compared, so a case
    // may give just the start of the reason.
    void expectRefus(const TwoPartCase &c, int nEditeurs = 1)
    {
        if (c.refus.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
            return;
        }
        // Stops here on a wrong count, so first() is not called on an empty list.
        ASSERT_EQ(dialogs.messages.size(), nEditeurs);
        EXPECT_TRUE(dialogs.messages.first().startsWith(
            QStringLiteral("Valeur refusée : « %1 » %2").arg(c.typed.trimmed(), c.refus)))
            << dialogs.messages.first().toStdString();
    }
};

TEST_F(FederationEditors, HeatAndLane)
{
    // starting from heat 7, lane 8
    const QString tapez = QStringLiteral(". Tapez la série et le couloir, par exemple 3/5 (la série de 0 à 100, le "
                                         "couloir de 0 à 20), ou rien pour effacer.");
    // A part left out is set to 0 rather than kept: "12" turns 7/8 into 12/0 and "/6" into 0/6.
    // "100/20" sits on both upper bounds, while "101/2" and "3/21" pass one of them by 1.
    const TwoPartCase cases[] = {
        {QStringLiteral("3-5"), 3, 5},
        {QStringLiteral("3 5"), 3, 5},
        {QStringLiteral("3.5"), 3, 5},
        {QStringLiteral("3/5"), 3, 5},
        {QStringLiteral("3:5"), 3, 5},
        {QStringLiteral("3;5"), 3, 5},
        {QStringLiteral("3,5"), 3, 5},
        {QStringLiteral(" 3 / 5 "), 3, 5},
        {QStringLiteral("12"), 12, 0},
        {QStringLiteral(""), 0, 0},
        {QStringLiteral("/6"), 0, 6},
        {QStringLiteral("100/20"), 100, 20},
        // refused: the row keeps its values
        {QStringLiteral("abc"), 7, 8, QStringLiteral(": la série « abc » n'est pas un nombre entier") + tapez},
        {QStringLiteral("3/x"), 7, 8, QStringLiteral(": le couloir « x » n'est pas un nombre entier")},
        {QStringLiteral("x-5"), 7, 8, QStringLiteral(": la série « x » n'est pas un nombre entier")},
        {QStringLiteral("2/4/9"), 7, 8, QStringLiteral("a 3 parties, 2 attendues") + tapez},
        {QStringLiteral("101/2"), 7, 8, QStringLiteral(": la série « 101 » dépasse 100, le maximum admis")},
        {QStringLiteral("3/21"), 7, 8, QStringLiteral(": le couloir « 21 » dépasse 20, le maximum admis")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        const rInscriptionInput r = typeInto<TInputSerieCouloirEditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r.tour.serie, c.first) << c.typed.toStdString();
        EXPECT_EQ(r.tour.couloir, c.second) << c.typed.toStdString();
        // The second pair's editor gets the same text over a new start row, and must read it in
        // the same way.
        const rInscriptionInput r2 = typeInto<TInputSerieCouloir2EditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r2.tour.serie_2, c.first) << c.typed.toStdString();
        EXPECT_EQ(r2.tour.couloir_2, c.second) << c.typed.toStdString();
        // This editor must write only its own pair: after "3-5", serie_2 is 3 while serie is still
        // 7.
        EXPECT_EQ(r2.tour.serie, 7);
        // Both editors ran since the messages were cleared, so a refused text has left two
        // messages and an accepted one none.
        expectRefus(c, 2);
    }
    QString shown;
    typeInto<TInputSerieCouloirEditLink>(withTour(7, 8, 0), QString(), &shown);
    EXPECT_EQ(shown, QStringLiteral("7/8"));
}

TEST_F(FederationEditors, HeatAloneKeepsTheLaneUnlessANumberFollows)
{
    // Here a missing lane is kept: "12" and "12/" over 7/8 give 12/8, where the two-part editor
    // gives 12/0. In "3-x" the heat is valid, yet the row stays 7/8: one bad part refuses the
    // whole text.
    const TwoPartCase cases[] = {
        {QStringLiteral("12"), 12, 8},
        {QStringLiteral("12/"), 12, 8},
        {QStringLiteral("3-5"), 3, 5},
        {QStringLiteral("3-x"), 7, 8, QStringLiteral(": le couloir « x » n'est pas un nombre entier")},
        {QStringLiteral("abc"), 7, 8, QStringLiteral(": la série « abc » n'est pas un nombre entier")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        const rInscriptionInput r = typeInto<TInputSerieEditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r.tour.serie, c.first);
        EXPECT_EQ(r.tour.couloir, c.second);
        expectRefus(c);
    }
}

TEST_F(FederationEditors, HeatAndOrderOfPassage)
{
    const rInscriptionInput r = typeInto<TInputSeriePassageEditLink>(withTour(1, 8, 2), QStringLiteral("4-7"));
    EXPECT_EQ(r.tour.serie, 4);
    EXPECT_EQ(r.tour.ordre_de_passage, 7);
    // The lane is not part of this cell, so it must come through the edit unchanged.
    EXPECT_EQ(r.tour.couloir, 8);
    // Heat 4 is valid but must not be stored when the order is refused, so the row stays at 1 and
    // 2.
    const TwoPartCase refusee{QStringLiteral("4-1000"), 1, 2,
                              QStringLiteral(": l'ordre de passage « 1000 » dépasse 999, le maximum admis")};
    const rInscriptionInput gardee = typeInto<TInputSeriePassageEditLink>(withTour(1, 8, 2), refusee.typed);
    EXPECT_EQ(gardee.tour.serie, refusee.first);
    EXPECT_EQ(gardee.tour.ordre_de_passage, refusee.second);
    // The messages were not cleared since "4-7", so the count of one also shows that the accepted
    // text raised none.
    expectRefus(refusee);
}

TEST_F(FederationEditors, GroupAndOrder)
{
    // starting from group E (5), order 9
    const TwoPartCase cases[] = {
        {QStringLiteral("B12"), 2, 12},
        {QStringLiteral("B/12"), 2, 12},
        {QStringLiteral("b 12"), 2, 12},
        {QStringLiteral("C"), 3, 0},
        {QStringLiteral("c7"), 3, 7},
        {QStringLiteral("/5"), 0, 5},
        {QStringLiteral("12/3"), 12, 3},
        {QStringLiteral("Z1"), 26, 1},
        // refused
        {QStringLiteral("abc"), 5, 9, QStringLiteral(": l'ordre de passage « bc » n'est pas un nombre entier")},
        {QStringLiteral("AB/3"), 5, 9, QStringLiteral(": le groupe « AB » n'est pas une lettre de A à Z")},
        {QStringLiteral("B/x"), 5, 9, QStringLiteral(": l'ordre de passage « x » n'est pas un nombre entier")},
        {QStringLiteral("27/1"), 5, 9, QStringLiteral(": le groupe « 27 » dépasse 26, le maximum admis")},
        {QStringLiteral("B/1/2"), 5, 9,
         QStringLiteral("a 3 parties, 2 attendues. Tapez le groupe et l'ordre de passage, par exemple B/12 ou B12 "
                        "(le groupe de A à Z, l'ordre de passage de 0 à 999), ou rien pour effacer.")},
    };
    // The group is stored in tour.serie as the letter's rank, so "B12" gives 2 and 12, and "Z1"
    // gives 26 and 1. Without a separator only the first letter is the group, which is why "abc"
    // is refused for the order "bc"; with one, "AB/3" is refused for the group "AB".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        const rInscriptionInput r = typeInto<TInputGroupeEtOrdreEditLink>(withTour(5, 0, 9), c.typed);
        EXPECT_EQ(r.tour.serie, c.first);
        EXPECT_EQ(r.tour.ordre_de_passage, c.second);
        expectRefus(c);
    }
    QString shown;
    typeInto<TInputGroupeEtOrdreEditLink>(withTour(2, 0, 12), QStringLiteral("B/12"), &shown);
    EXPECT_EQ(shown, QStringLiteral("B/12"));
    // Group 0 has no letter, so nothing is shown before the slash, and typing that same text back
    // is accepted.
    typeInto<TInputGroupeEtOrdreEditLink>(withTour(0, 0, 12), QStringLiteral("/12"), &shown);
    EXPECT_EQ(shown, QStringLiteral("/12"));
}

TEST_F(FederationEditors, NumberCellsRefuseText)
{
    struct Case {
        QString typed;
        int expected;
    };
    // 432 is the value each row starts with, so expecting it means the text was refused and the
    // row kept. Empty text is accepted and gives 0.
    const Case cases[] = {{QStringLiteral("123"), 123}, {QStringLiteral(" 56 "), 56}, {QStringLiteral(""), 0},
                          {QStringLiteral("abc"), 432}, {QStringLiteral("12a"), 432}, {QStringLiteral("-5"), 432}};
    // Each editor is a different template argument and fills a different field, so a lambda gives
    // them all one signature for the loop below.
    const std::function<int(const QString &)> editors[] = {
        [](const QString &t) {
            rInscriptionInput s = withTour(0, 0, 0);
            // Replaces the 4321 set by withTour, so that this editor starts from 432 like the
            // others.
            s.tour.performance = 432;
            return typeInto<TInputPerformanceEditLink>(s, t).tour.performance;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.performance_2 = 432;
            return typeInto<TInputPerformance2EditLink>(s, t).tour.performance_2;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.reference = 432;
            return typeInto<TInputPerfReferenceEditLink>(s, t).tour.reference;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.ordre_de_passage = 432;
            return typeInto<TInputOrdreDePassageEditLink>(s, t).tour.ordre_de_passage;
        },
    };
    for (const auto &edit : editors)
        for (const auto &c : cases)
            EXPECT_EQ(edit(c.typed), c.expected) << c.typed.toStdString();
    // an order past the prints' sort keys
    rInscriptionInput s;
    s.tour.ordre_de_passage = 432;
    // The refusals of the loop above are still recorded, and the count below must cover this edit
    // alone.
    dialogs.messages.clear();
    EXPECT_EQ(typeInto<TInputOrdreDePassageEditLink>(s, QStringLiteral("1000")).tour.ordre_de_passage, 432);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(
        QStringLiteral("Valeur refusée : « 1000 » dépasse 999, le maximum pour l'ordre de passage.")));
}

TEST_F(FederationEditors, WindKeptAsTyped)
{
    rInscriptionInput s;
    s.tour.anemometrie = QStringLiteral("-0.4");
    QString shown;
    // The wind is held as text, so the sign and the unit must come back exactly as typed, with no
    // conversion to a number.
    const rInscriptionInput r = typeInto<TInputAnemomentrieEditLink>(s, QStringLiteral("+1.2 m/s"), &shown);
    EXPECT_EQ(shown, QStringLiteral("-0.4"));
    EXPECT_EQ(r.tour.anemometrie, QStringLiteral("+1.2 m/s"));
}

} // namespace
