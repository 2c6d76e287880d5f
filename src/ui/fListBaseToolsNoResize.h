#pragma once
// The list window base that keeps its designed size.

#include "ui/fListBaseTools.h"

class TFormListBaseToolsNoResize : public TFormListBaseTools {
    Q_OBJECT
public:
    explicit TFormListBaseToolsNoResize(QWidget *parent = nullptr);
    bool FormCreateScreenSizeDefault() override { return false; }
};
