#include "sports/swimming/cNatationEditors.h"

#include <gtest/gtest.h>

namespace {

// The row after typing `typed` into an editor of that kind, as the list runs
// the edit; `shown` receives the text the box opened with.
template <class Link> rFeuilleNage typeInto(const QString &typed, QString *shown = nullptr)
{
    rFeuilleNage start;
    start.tour.performance = 13456;
    start.reference.performance = 14000;
    start.tour.serie = 7;
    start.tour.ligne = 8;
    start.tour.second_essai.performance = 15000;
    start.tour.second_essai.serie = 6;
    start.tour.second_essai.ligne = 2;
    TVirtualStringTree tree;
    PVirtualNode node = tree.AddChild(nullptr, start);
    auto link = std::make_shared<Link>();
    EXPECT_TRUE(link->PrepareEdit(&tree, node, 0));
    if (shown)
        *shown = link->edit()->text();
    link->edit()->setText(typed);
    EXPECT_TRUE(link->EndEdit());
    return *TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
}

TEST(NatationEditors, HeatAndLaneOfBothAttempts)
{
    const struct {
        QString typed;
        int serie;
        int ligne;
    } cases[] = {
        {QStringLiteral("3-5"), 3, 5}, {QStringLiteral("3 5"), 3, 5}, {QStringLiteral("3.5"), 3, 5},
        {QStringLiteral("3:5"), 3, 5}, {QStringLiteral("3;5"), 3, 5}, {QStringLiteral("3,5"), 3, 5},
        {QStringLiteral("3"), 3, 0},   {QStringLiteral("x/5"), 0, 5}, {QStringLiteral("3-y"), 3, 0},
        {QStringLiteral("abc"), 0, 0}, {QStringLiteral(""), 0, 0},    {QStringLiteral("2/4/9"), 2, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const rFeuilleNage r = typeInto<TSerieEtCouloirEditLink>(c.typed);
        EXPECT_EQ(r.tour.serie, c.serie);
        EXPECT_EQ(r.tour.ligne, c.ligne);
        EXPECT_EQ(r.tour.second_essai.serie, 6); // the other attempt is left alone
        const rFeuilleNage r2 = typeInto<TSerieEtCouloir2EditLink>(c.typed);
        EXPECT_EQ(r2.tour.second_essai.serie, c.serie);
        EXPECT_EQ(r2.tour.second_essai.ligne, c.ligne);
        EXPECT_EQ(r2.tour.serie, 7);
    }
    QString shown;
    typeInto<TSerieEtCouloirEditLink>(QStringLiteral("7/8"), &shown);
    EXPECT_EQ(shown, QStringLiteral("7/8"));
    typeInto<TSerieEtCouloir2EditLink>(QStringLiteral("6/2"), &shown);
    EXPECT_EQ(shown, QStringLiteral("6/2"));
}

TEST(NatationEditors, TimesStoreTheTypedNumberOrNone)
{
    const struct {
        QString typed;
        int stored;
    } cases[] = {
        {QStringLiteral("12345"), 12345}, {QStringLiteral(" 2050 "), 2050}, {QStringLiteral("1'02\"50"), 0},
        {QStringLiteral("abc"), 0},       {QStringLiteral(""), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const rFeuilleNage t = typeInto<TPerformanceEditLink>(c.typed);
        EXPECT_EQ(t.tour.performance, c.stored);
        EXPECT_EQ(t.reference.performance, 14000);
        const rFeuilleNage ref = typeInto<TPerformanceReferenceEditLink>(c.typed);
        EXPECT_EQ(ref.reference.performance, c.stored);
        EXPECT_EQ(ref.tour.performance, 13456);
        const rFeuilleNage second = typeInto<TPerformance2EditLink>(c.typed);
        EXPECT_EQ(second.tour.second_essai.performance, c.stored);
        EXPECT_EQ(second.tour.performance, 13456);
    }
    QString shown;
    typeInto<TPerformanceEditLink>(QStringLiteral("13456"), &shown);
    EXPECT_EQ(shown, QStringLiteral("13456"));
    typeInto<TPerformanceReferenceEditLink>(QStringLiteral("1"), &shown);
    EXPECT_EQ(shown, QStringLiteral("14000"));
    typeInto<TPerformance2EditLink>(QStringLiteral("1"), &shown);
    EXPECT_EQ(shown, QStringLiteral("15000"));
}

} // namespace
