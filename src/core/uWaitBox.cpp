#include "core/uWaitBox.h"

#include "core/uClock.h"

namespace {
TNullWaitBox gNull;
IWaitBox *gBox = nullptr;
} // namespace

IWaitBox &waitBox()
{
    return gBox ? *gBox : gNull;
}

void setWaitBox(IWaitBox *box)
{
    gBox = box;
}

void TNullWaitBox::displayWaitingBox(const QString &sTitle, const QString &sMessage)
{
    original = sMessage;
    title = sTitle;
    message = sMessage;
    cancelVisible = false;
    ++nShowCount;
    processMessages();
}

void TNullWaitBox::updateWaitingBox(const QString &sMessage)
{
    message = sMessage;
    processMessages();
}

void TNullWaitBox::hideWaitingBox()
{
    nShowCount = nShowCount <= 1 ? 0 : nShowCount - 1;
}

void TNullWaitBox::setProgress(int pos, int max)
{
    position = pos;
    if (max != -1)
        maximum = max;
}

void TNullWaitBox::processMessages()
{
    ++processed;
    appClock().processMessages();
}
