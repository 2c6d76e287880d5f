#pragma once
// Loads a business list straight into a list control: one update block, one
// top-level node per row holding a copy of its record.

#include "model/uBusinessClass.h"
#include "platform/widgets/VirtualTrees.h"

#include <functional>

template <class R> class TVirtualTreeSink : public TBusinessRecordSink<R> {
public:
    // `onNode` sets up each new node (multi-line, check state...).
    explicit TVirtualTreeSink(TVirtualStringTree &tree, std::function<void(PVirtualNode)> onNode = {})
        : FTree(tree), FOnNode(std::move(onNode))
    {
    }
    void beginUpdate() override { FTree.BeginUpdate(); }
    void endUpdate() override { FTree.EndUpdate(); }
    void addNode(const R &record) override
    {
        PVirtualNode node = FTree.AddChild(nullptr, record);
        if (FOnNode)
            FOnNode(node);
    }

private:
    TVirtualStringTree &FTree;
    std::function<void(PVirtualNode)> FOnNode;
};
