#pragma once
// Typing in a grid's cell as the user does: its editor opened, the text set, the edit ended.

#include "core/uDialogService.h"
#include "platform/widgets/VirtualTrees.h"
#include "ui/cEditors.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

// False when the cell has no text editor, or when the edit did not end (a text its editor refuses): the editor,
// checked to be still open on the cell with the text selected, is then cancelled, as Escape does.
inline bool typeInCell(TVirtualStringTree *tree, PVirtualNode node, int column, const QString &text)
{
    EXPECT_TRUE(node);
    if (!node || !tree->EditNode(node, column)) {
        ADD_FAILURE() << "no editor in column " << column;
        return false;
    }
    auto link = std::dynamic_pointer_cast<TPropertyEditLink>(tree->EditLink());
    if (!link || !link->edit()) {
        ADD_FAILURE() << "not a text editor in column " << column;
        return false;
    }
    link->edit()->setText(text);
    if (tree->EndEditNode())
        return true;
    EXPECT_TRUE(tree->IsEditing() && tree->EditingNode() == node && tree->EditingColumn() == column)
        << "a refused text keeps its cell's editor open";
    EXPECT_EQ(link->edit()->selectedText(), text) << "a refused text stays, selected";
    tree->CancelEditNode();
    return false;
}

// A text a cell refuses, and what its message says of it after "Valeur refusée : « text » ".
struct TSaisieRefusee {
    QString tape;
    QString pourquoi;
};

// What a grid and its store hold, by row: each row's cell text and stored value, as the test reads them.
using TEtatLignes = std::map<QString, QString>;

// Each refused text typed in the cell is refused in one error box that names it and says what to type, the editor
// left on the cell (typeInCell), and `etat` is as it was; the correction then typed ends the edit without a word and
// changes `etat` at `ligne` alone, to `attendu`.
inline void refuseesPuisCorrigee(TScriptedDialogService &dialogs, TVirtualStringTree *tree, PVirtualNode node,
                                 int column, const std::vector<TSaisieRefusee> &refusees, const QString &correction,
                                 const std::function<TEtatLignes()> &etat, const QString &ligne, const QString &attendu)
{
    const TEtatLignes avant = etat();
    ASSERT_TRUE(avant.count(ligne)) << "no row " << ligne.toStdString();
    ASSERT_NE(avant.at(ligne), attendu) << "the correction changes its row";
    ASSERT_GT(avant.size(), 1u) << "other rows, which the correction must leave";
    for (const TSaisieRefusee &r : refusees) {
        SCOPED_TRACE("typed « " + r.tape.toStdString() + " »");
        dialogs.messages.clear();
        EXPECT_FALSE(typeInCell(tree, node, column, r.tape));
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(u'|').toStdString();
        const QString message = dialogs.messages.first();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(r.tape.trimmed())) &&
                    message.contains(r.pourquoi) && message.contains(QStringLiteral(". Tapez ")))
            << message.toStdString() << "\n"
            << r.pourquoi.toStdString();
        EXPECT_EQ(dialogs.types.last(), mtError);
        EXPECT_EQ(etat(), avant);
    }
    SCOPED_TRACE("corrected « " + correction.toStdString() + " »");
    dialogs.messages.clear();
    EXPECT_TRUE(typeInCell(tree, node, column, correction));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    tree->CancelEditNode(); // a window that goes on to the next row's cell
    TEtatLignes apres = etat();
    EXPECT_EQ(apres[ligne], attendu);
    apres[ligne] = avant.at(ligne);
    EXPECT_EQ(apres, avant) << "no other row changed";
}
