#include "uConstantes.h"

QString FGlobalErrorText;
