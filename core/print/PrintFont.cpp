#include "core/PrintFont.h"

std::unique_ptr<QFont> GlobalPrintFont;
