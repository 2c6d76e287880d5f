#pragma once
// The base window that keeps its designed size (dialogs).

#include "ui/fBase.h"

class TFormBaseNoResize : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaseNoResize(QWidget *parent = nullptr);
    bool FormCreateScreenSizeDefault() override { return false; }
};
