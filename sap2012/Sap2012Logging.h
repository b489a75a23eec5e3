#pragma once

#include <QLoggingCategory>

// Logging category of the SAP 2009/2012 library: data the routines skipped or replaced by a
// default (rdSAP storeys outside the table, a wall construction without a default thickness,
// imported model data that was dropped). Developer aids only; nothing logged is shown.
Q_DECLARE_LOGGING_CATEGORY(lcSap2012)
