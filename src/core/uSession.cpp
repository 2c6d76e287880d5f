#include "uSession.h"

rSession igSession;

void resetSession()
{
    igSession = rSession();
}
