// The in-memory table reports fill: rows kept in the order of their keys
// compared as texts, equal keys in the order they came, and texts cut to
// their column's width whatever the value's type.

#include "platform/MemDataset.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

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

TEST(TMemDataset, TextsSortInReadingOrderAccentsAndCaseAsideFirst)
{
    TMemDataset ds(QStringList{QStringLiteral("NOM")});
    ds.setIndexFieldNames(QStringLiteral("NOM"));
    for (const char *nom : {"ZOLA", "BOËDEC", "ÇELIK", "de la Tour", "BÉNARD", "CARON", "DUPONT", "Benard", "BENARD"}) {
        ds.append();
        ds.setValue(0, QString::fromUtf8(nom));
        ds.post();
    }
    // a text differing in accents or case only sits beside its kin, in a fixed order
    EXPECT_EQ(column(ds, "NOM"),
              (QStringList{"BENARD", "Benard", "BÉNARD", "BOËDEC", "CARON", "ÇELIK", "de la Tour", "DUPONT", "ZOLA"}));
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

// Rows written in runs of keys, the runs out of order: each lands in its place,
// equal keys in the order they came, and the cursor follows the row posted.
TEST(TMemDataset, RunsOfKeysOutOfOrderLandInTheirPlace)
{
    TMemDataset ds;
    ds.setFieldDefs({{QStringLiteral("CLE"), fkString, 10}, {QStringLiteral("NOM"), fkString, 10}});
    ds.setIndexFieldNames(QStringLiteral("CLE"));
    const QString groupe = QStringLiteral("G"); // a key shared by several rows
    const std::pair<QString, const char *> rows[] = {
        {QStringLiteral("B1"), "b1"},
        {QStringLiteral("B2"), "b2"},
        {QStringLiteral("A1"), "a1"},
        {QStringLiteral("A2"), "a2"},
        {groupe, "g1"},
        {QStringLiteral("A3"), "a3"},
        {groupe, "g2"},
        {QStringLiteral("B1"), "b1bis"},
        {QStringLiteral("A0"), "a0"},
    };
    for (const auto &[cle, nom] : rows) {
        ds.append();
        ds.setText(0, cle);
        ds.setText(1, QString::fromLatin1(nom));
        ds.post();
        EXPECT_EQ(ds.asString(1), QString::fromLatin1(nom));
    }
    EXPECT_EQ(column(ds, "NOM"), (QStringList{"a0", "a1", "a2", "a3", "b1", "b1bis", "b2", "g1", "g2"}));
}

// What a table holds reads back as it was written: texts as texts, another value in a
// text column without width as itself, nothing as nothing; whole rows and copies alike.
TEST(TMemDataset, ValuesReadBackAsWritten)
{
    TMemDataset ds;
    ds.setFieldDefs({{QStringLiteral("TEXTE"), fkString, 0}, {QStringLiteral("IMAGE"), fkGraphic, 0}});
    const QVariant cases[] = {QStringLiteral("abc"), 12, 2.5, QVariant(), QByteArray("\x01\x02"), QString()};
    for (const QVariant &v : cases) {
        ds.append();
        ds.setValue(0, v);
        ds.setValue(1, v);
        ds.post();
    }
    ds.append(); // a row left empty
    ds.setValue(0, 7);
    ds.setText(0, QStringLiteral("remplacé")); // a text over another value
    const TMemDataset copie = ds;
    ASSERT_EQ(copie.rows().size(), qsizetype(std::size(cases)) + 1);
    for (size_t r = 0; r < std::size(cases); ++r) {
        const QVariantList row = copie.rows().at(qsizetype(r));
        EXPECT_EQ(row, (QVariantList{cases[r], cases[r]})) << r;
        EXPECT_EQ(row.at(0).typeId(), cases[r].typeId()) << r;
    }
    EXPECT_EQ(copie.rows().at(copie.recordCount() - 1).toList(),
              (QVariantList{QStringLiteral("remplacé"), QVariant()}));
    ds.clear();
    EXPECT_TRUE(ds.rows().isEmpty());
    EXPECT_EQ(copie.recordCount(), int(std::size(cases)) + 1);
}

} // namespace
