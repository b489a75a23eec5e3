/*
 * Defines the shared report font, null until something assigns it.
 */
#include "core/print/PrintFont.h"

std::unique_ptr<QFont> GlobalPrintFont;
