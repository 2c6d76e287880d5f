#pragma once
// The list window base that keeps its designed size.

#include "fListBaseTools.h"

class TFormListBaseToolsNoResize : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormListBaseToolsNoResize(QWidget *parent = nullptr);
    bool FormCreateScreenSizeDefault() override { return false; }
};
