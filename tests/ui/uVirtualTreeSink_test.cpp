/*
 * Loads a 25-student demo database twice with the same arguments, once through a sink that fills a
 * tree control and once into a list of items, then checks that both give the same students in the
 * same order.
 */
#include "core/uConstantes.h"
#include "demo/uDemoDatabase.h"
#include "model/uEleves.h"
#include "support/TestDatabase.h"
#include "ui/uVirtualTreeSink.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using VirtualTreeSinkTest = TDatabaseTest;

TEST_F(VirtualTreeSinkTest, AListLoadsStraightIntoTheControl)
{
    buildDemoDatabase(25);
    TVirtualStringTree tree;
    // Attached before the load so that it follows the model's signals while rows are inserted; in
    // Fatal mode an inconsistent model aborts the run instead of only logging.
    QAbstractItemModelTester tester(tree.treeModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    int prepared = 0;
    // The callback counts its calls, so 25 rows must give exactly 25.
    TVirtualTreeSink<rEleve> sink(tree, [&](PVirtualNode) { ++prepared; });
    const QString s = demoDatabase().structureNumec;
    TEleves::createWithParam(EMPTY_VALUE, s, EMPTY_VALUE, EMPTY_VALUE, QString(), false, &sink);
    EXPECT_EQ(tree.TotalCount(), 25);
    EXPECT_EQ(prepared, 25);
    // the same rows, in the same order, as a load into items
    auto eleves = TEleves::createWithParam(EMPTY_VALUE, s, EMPTY_VALUE, EMPTY_VALUE, QString(), false);
    QStringList nodes;
    for (int i = 0; i < eleves->list.count(); ++i)
        nodes << eleves->item(i)->data.numec_eleve;
    QStringList inTree;
    // The type given to GetNodeData must match the sink's row type, as the node's data is read as
    // that record.
    for (PVirtualNode n = tree.GetFirst(); n; n = tree.GetNext(n))
        inTree << TVirtualStringTree::GetNodeData<rEleve>(n)->numec_eleve;
    EXPECT_EQ(inTree, nodes);
}

} // namespace
