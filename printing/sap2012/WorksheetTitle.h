#pragma once

#include <QString>

// The data-type text of a dwelling's SAP XML data type (building field XMLSAPDataTypeInt, 1 to
// 6: "New dwelling as designed" to "Other"); empty for any other value.
QString SapDataTypeText(int DataType);

// The title line of the SAP 2009/2012 worksheet of a calculation kind (0 to 10): "SAP %d
// worksheet for " with the year of the selected dwelling's SAP version (2009 for 990 and 991, 2012
// for 992, else -1) and the words of the kind; kinds 0, 2 and 9 name the data type of the selected
// dwelling's ratings sub-dwelling. Kinds 4 and 6, which print no worksheet of their own, and
// kinds above 10 give an empty title. The look-ups show no message: a missing dwelling gives
// the year -1 and an empty data type.
QString WorksheetTitle(int Kind);
