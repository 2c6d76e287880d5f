#include "ui/cOBRIXEditors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The record after typing `typed` into an editor of that kind over a row
// holding `start`, as the list would run the edit.
template <class Link>
rInscriptionInput typeInto(const rInscriptionInput &start, const QString &typed, QString *shown = nullptr)
{
    TVirtualStringTree tree;
    PVirtualNode node = tree.AddChild(nullptr, start);
    auto link = std::make_shared<Link>();
    EXPECT_TRUE(link->PrepareEdit(&tree, node, 0));
    if (shown)
        *shown = link->edit()->text();
    link->edit()->setText(typed);
    // a refused text ends nothing: the box stays on it, selected, to be corrected
    if (!link->EndEdit()) {
        EXPECT_FALSE(link->edit()->isHidden()) << typed.toStdString();
        EXPECT_EQ(link->edit()->selectedText(), typed);
    }
    return *TVirtualStringTree::GetNodeData<rInscriptionInput>(node);
}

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

struct TwoPartCase {
    QString typed;
    int first;
    int second;
};

TEST(FederationEditors, HeatAndLane)
{
    // starting from heat 7, lane 8
    const TwoPartCase cases[] = {
        {QStringLiteral("3-5"), 3, 5},
        {QStringLiteral("3 5"), 3, 5},
        {QStringLiteral("3.5"), 3, 5},
        {QStringLiteral("3/5"), 3, 5},
        {QStringLiteral("3:5"), 3, 5},
        {QStringLiteral("3;5"), 3, 5},
        {QStringLiteral("3,5"), 3, 5},
        {QStringLiteral("12"), 12, 0},
        {QStringLiteral("2/4/9"), 2, 4},
        {QStringLiteral(""), 0, 0},
        {QStringLiteral("/6"), 0, 6},
        // refused: the row keeps its values
        {QStringLiteral("abc"), 7, 8},
        {QStringLiteral("3/x"), 7, 8},
        {QStringLiteral("x-5"), 7, 8},
    };
    for (const auto &c : cases) {
        const rInscriptionInput r = typeInto<TInputSerieCouloirEditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r.tour.serie, c.first) << c.typed.toStdString();
        EXPECT_EQ(r.tour.couloir, c.second) << c.typed.toStdString();
        const rInscriptionInput r2 = typeInto<TInputSerieCouloir2EditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r2.tour.serie_2, c.first) << c.typed.toStdString();
        EXPECT_EQ(r2.tour.couloir_2, c.second) << c.typed.toStdString();
        EXPECT_EQ(r2.tour.serie, 7);
    }
    QString shown;
    typeInto<TInputSerieCouloirEditLink>(withTour(7, 8, 0), QString(), &shown);
    EXPECT_EQ(shown, QStringLiteral("7/8"));
}

TEST(FederationEditors, HeatAloneKeepsTheLaneUnlessANumberFollows)
{
    const TwoPartCase cases[] = {
        {QStringLiteral("12"), 12, 8},
        {QStringLiteral("3-5"), 3, 5},
        {QStringLiteral("3-x"), 3, 8},
        {QStringLiteral("abc"), 7, 8},
    };
    for (const auto &c : cases) {
        const rInscriptionInput r = typeInto<TInputSerieEditLink>(withTour(7, 8, 0), c.typed);
        EXPECT_EQ(r.tour.serie, c.first) << c.typed.toStdString();
        EXPECT_EQ(r.tour.couloir, c.second) << c.typed.toStdString();
    }
}

TEST(FederationEditors, HeatAndOrderOfPassage)
{
    const rInscriptionInput r = typeInto<TInputSeriePassageEditLink>(withTour(1, 8, 2), QStringLiteral("4-7"));
    EXPECT_EQ(r.tour.serie, 4);
    EXPECT_EQ(r.tour.ordre_de_passage, 7);
    EXPECT_EQ(r.tour.couloir, 8);
}

TEST(FederationEditors, GroupAndOrder)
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
        {QStringLiteral("abc"), 5, 9},
        {QStringLiteral("AB/3"), 5, 9},
        {QStringLiteral("B/x"), 5, 9},
    };
    for (const auto &c : cases) {
        const rInscriptionInput r = typeInto<TInputGroupeEtOrdreEditLink>(withTour(5, 0, 9), c.typed);
        EXPECT_EQ(r.tour.serie, c.first) << c.typed.toStdString();
        EXPECT_EQ(r.tour.ordre_de_passage, c.second) << c.typed.toStdString();
    }
    QString shown;
    typeInto<TInputGroupeEtOrdreEditLink>(withTour(2, 0, 12), QStringLiteral("B/12"), &shown);
    EXPECT_EQ(shown, QStringLiteral("B/12"));
    typeInto<TInputGroupeEtOrdreEditLink>(withTour(0, 0, 12), QStringLiteral("/12"), &shown);
    EXPECT_EQ(shown, QStringLiteral("/12"));
}

TEST(FederationEditors, NumberCellsRefuseText)
{
    struct Case {
        QString typed;
        int expected;
    };
    const Case cases[] = {{QStringLiteral("1234"), 1234},
                          {QStringLiteral(" 56 "), 56},
                          {QStringLiteral(""), 0},
                          {QStringLiteral("abc"), 4321},
                          {QStringLiteral("12a"), 4321}};
    const std::function<int(const QString &)> editors[] = {
        [](const QString &t) {
            rInscriptionInput s = withTour(0, 0, 0);
            return typeInto<TInputPerformanceEditLink>(s, t).tour.performance;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.performance_2 = 4321;
            return typeInto<TInputPerformance2EditLink>(s, t).tour.performance_2;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.reference = 4321;
            return typeInto<TInputPerfReferenceEditLink>(s, t).tour.reference;
        },
        [](const QString &t) {
            rInscriptionInput s;
            s.tour.ordre_de_passage = 4321;
            return typeInto<TInputOrdreDePassageEditLink>(s, t).tour.ordre_de_passage;
        },
    };
    for (const auto &edit : editors)
        for (const auto &c : cases)
            EXPECT_EQ(edit(c.typed), c.expected) << c.typed.toStdString();
}

TEST(FederationEditors, WindKeptAsTyped)
{
    rInscriptionInput s;
    s.tour.anemometrie = QStringLiteral("-0.4");
    QString shown;
    const rInscriptionInput r = typeInto<TInputAnemomentrieEditLink>(s, QStringLiteral("+1.2 m/s"), &shown);
    EXPECT_EQ(shown, QStringLiteral("-0.4"));
    EXPECT_EQ(r.tour.anemometrie, QStringLiteral("+1.2 m/s"));
}

} // namespace
