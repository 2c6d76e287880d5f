#include "sports/swimming/cNatationEditors.h"

#include "core/uDialogService.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"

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
    if constexpr (std::is_base_of_v<TMarqueEditLink, Link>)
        link->saisie = natationSaisieMarque(QStringLiteral("50m NL"), QString());
    EXPECT_TRUE(link->PrepareEdit(&tree, node, 0));
    if (shown)
        *shown = link->edit()->text();
    link->edit()->setText(typed);
    // a refused text ends nothing: the box stays on it, selected, to be corrected
    if (!link->EndEdit()) {
        EXPECT_FALSE(link->edit()->isHidden()) << typed.toStdString();
        EXPECT_EQ(link->edit()->selectedText(), typed);
    }
    return *TVirtualStringTree::GetNodeData<rFeuilleNage>(node);
}

// Heat and lane read in every written form, each part in its range; any other text is refused, both kept (7/8, and
// 6/2 for the second attempt).
TEST(NatationEditors, HeatAndLaneOfBothAttempts)
{
    const struct {
        QString typed;
        int serie; // -1: refused
        int ligne;
    } cases[] = {
        {QStringLiteral("3-5"), 3, 5},    {QStringLiteral("3 5"), 3, 5},     {QStringLiteral("3.5"), 3, 5},
        {QStringLiteral("3:5"), 3, 5},    {QStringLiteral("3;5"), 3, 5},     {QStringLiteral("3,5"), 3, 5},
        {QStringLiteral("3 - 5"), 3, 5},  {QStringLiteral("3"), 3, 0},       {QStringLiteral("/5"), 0, 5},
        {QStringLiteral(""), 0, 0},       {QStringLiteral("x/5"), -1, -1},   {QStringLiteral("3-y"), -1, -1},
        {QStringLiteral("abc"), -1, -1},  {QStringLiteral("2/4/9"), -1, -1}, {QStringLiteral("101/1"), -1, -1},
        {QStringLiteral("1/21"), -1, -1},
    };
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const bool refuse = c.serie < 0;
        dialogs.messages.clear();
        const rFeuilleNage r = typeInto<TSerieEtCouloirEditLink>(c.typed);
        EXPECT_EQ(r.tour.serie, refuse ? 7 : c.serie);
        EXPECT_EQ(r.tour.ligne, refuse ? 8 : c.ligne);
        EXPECT_EQ(r.tour.second_essai.serie, 6); // the other attempt is left alone
        const rFeuilleNage r2 = typeInto<TSerieEtCouloir2EditLink>(c.typed);
        EXPECT_EQ(r2.tour.second_essai.serie, refuse ? 6 : c.serie);
        EXPECT_EQ(r2.tour.second_essai.ligne, refuse ? 2 : c.ligne);
        EXPECT_EQ(r2.tour.serie, 7);
        EXPECT_EQ(dialogs.messages.size(), refuse ? 2 : 0);
    }
    setDialogService(nullptr);
    QString shown;
    typeInto<TSerieEtCouloirEditLink>(QStringLiteral("7/8"), &shown);
    EXPECT_EQ(shown, QStringLiteral("7/8"));
    typeInto<TSerieEtCouloir2EditLink>(QStringLiteral("6/2"), &shown);
    EXPECT_EQ(shown, QStringLiteral("6/2"));
}

// A time is read in every form the cell writes it, in the swim's range; a refused text keeps the
// time, nothing typed clears it.
TEST(NatationEditors, TimesAreReadAsTheCellWritesThemOrKept)
{
    const struct {
        QString typed;
        int stored; // -1: refused, the time kept
    } cases[] = {
        {QStringLiteral("12345"), 12345},   {QStringLiteral(" 2050 "), 2050}, {QStringLiteral("1'02\"50"), 10250},
        {QStringLiteral("1:02.50"), 10250}, {QStringLiteral("20,5"), 2050},   {QStringLiteral("abc"), -1},
        {QStringLiteral("10'00\"01"), -1},  {QStringLiteral("-2050"), -1},    {QStringLiteral(""), 0},
    };
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        const rFeuilleNage t = typeInto<TPerformanceEditLink>(c.typed);
        EXPECT_EQ(t.tour.performance, c.stored < 0 ? 13456 : c.stored);
        EXPECT_EQ(t.reference.performance, 14000);
        const rFeuilleNage ref = typeInto<TPerformanceReferenceEditLink>(c.typed);
        EXPECT_EQ(ref.reference.performance, c.stored < 0 ? 14000 : c.stored);
        EXPECT_EQ(ref.tour.performance, 13456);
        const rFeuilleNage second = typeInto<TPerformance2EditLink>(c.typed);
        EXPECT_EQ(second.tour.second_essai.performance, c.stored < 0 ? 15000 : c.stored);
        EXPECT_EQ(second.tour.performance, 13456);
        // each refusal says why, once per box
        EXPECT_EQ(dialogs.messages.size(), c.stored < 0 ? 3 : 0);
    }
    setDialogService(nullptr);
    // each box opens on its time as the cell writes it
    QString shown;
    typeInto<TPerformanceEditLink>(QStringLiteral("1'34\"56"), &shown);
    EXPECT_EQ(shown, QStringLiteral("1'34\"56"));
    typeInto<TPerformanceReferenceEditLink>(QStringLiteral("1"), &shown);
    EXPECT_EQ(shown, QStringLiteral("1'40\"00"));
    typeInto<TPerformance2EditLink>(QStringLiteral("1"), &shown);
    EXPECT_EQ(shown, QStringLiteral("1'50\"00"));
}

} // namespace
