#include "setup/uSetupWindows.h"

#include "setup/fStructures.h"
#include "ui/uShellWindows.h"

void registerSetupWindows()
{
    shellWindows().structures = &TFormStructures::display;
}
