#pragma once

#include <QFont>
#include <memory>

// The base font of every report ("Arial", 10 points). The U-value singleton
// creates it with the shared U-value state and frees it with that state; it is
// null while that state does not exist.
extern std::unique_ptr<QFont> GlobalPrintFont;
