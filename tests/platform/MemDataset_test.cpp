// The in-memory table reports fill: rows kept in the order of their keys
// compared as texts, equal keys in the order they came, and texts cut to
// their column's width whatever the value's type.

#include "platform/MemDataset.h"

#include <gtest/gtest.h>

namespace {

QStringList column(TMemDataset &ds, const char *field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.asString(QString::fromLatin1(field));
    return out;
}

TEST(TMemDataset, PostedRowsFollowTheirKeysAsTextsAndEqualKeysStayInOrder)
{
    TMemDataset ds(QStringList{QStringLiteral("CLE"), QStringLiteral("SOUS_CLE"), QStringLiteral("NOM")});
    ds.setIndexFieldNames(QStringLiteral(" CLE ; SOUS_CLE; ABSENTE"));
    // numbers compare as their texts ("10" before "9"), mixed with texts
    const std::tuple<QVariant, QVariant, const char *> rows[] = {
        {QStringLiteral("B"), 2, "b2"},   {QStringLiteral("A"), 9, "a9"},
        {QStringLiteral("A"), 10, "a10"}, {QStringLiteral("B"), 2, "b2bis"},
        {QVariant(), 1, "vide"},          {QStringLiteral("B"), QStringLiteral("1"), "b1"},
    };
    for (const auto &[cle, sousCle, nom] : rows) {
        ds.append();
        ds.setValue(0, cle);
        ds.setValue(1, sousCle);
        ds.setValue(QStringLiteral("nom"), QString::fromLatin1(nom));
        ds.post();
        EXPECT_EQ(ds.asString(2), QString::fromLatin1(nom)); // the cursor follows the row
    }
    EXPECT_EQ(column(ds, "NOM"), (QStringList{QStringLiteral("vide"), QStringLiteral("a10"), QStringLiteral("a9"),
                                              QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b2bis")}));
    // a new index sorts the rows there
    ds.setIndexFieldNames(QStringLiteral("NOM"));
    EXPECT_EQ(column(ds, "NOM").first(), QStringLiteral("a10"));
}

TEST(TMemDataset, SizedTextColumnsCutEveryValue)
{
    TMemDataset ds;
    ds.setFieldDefs({{QStringLiteral("COURT"), fkString, 3}, {QStringLiteral("LIBRE"), fkString, 0}});
    ds.append();
    const std::tuple<QVariant, QString> cases[] = {
        {QStringLiteral("abcdef"), QStringLiteral("abc")},
        {QStringLiteral("ab"), QStringLiteral("ab")},
        {123456, QStringLiteral("123")},
        {QVariant(), QString()},
    };
    for (const auto &[valeur, attendu] : cases) {
        ds.setValue(0, valeur);
        EXPECT_EQ(ds.asString(0), attendu) << valeur.toString().toStdString();
    }
    ds.setValue(1, QStringLiteral("abcdef"));
    EXPECT_EQ(ds.asString(1), QStringLiteral("abcdef"));
    // texts written as texts: cut alike, the caller's text left whole
    const QString texte = QStringLiteral("uvwxyz");
    ds.setText(0, texte);
    ds.setText(1, texte);
    EXPECT_EQ(ds.asString(0), QStringLiteral("uvw"));
    EXPECT_EQ(ds.asString(1), texte);
    EXPECT_EQ(texte, QStringLiteral("uvwxyz"));
    // whole rows too
    ds.appendRow({QStringLiteral("uvwxyz"), QStringLiteral("uvwxyz")});
    EXPECT_EQ(ds.asString(0), QStringLiteral("uvw"));
    EXPECT_EQ(ds.asString(1), QStringLiteral("uvwxyz"));
}

} // namespace
