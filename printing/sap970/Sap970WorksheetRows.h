#pragma once

#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/sap970/TDwelling.h"

// The rows of the SAP 9.70 worksheet sections: a label and values in columns 2 to 4 ("%0.2f"
// unless told), no box reference.
namespace Sap970Rows {

inline QString Number(double Value, int Decimals = 2) {
    return V98Number(Value, Decimals);
}
// Worksheet box n of the dwelling.
inline QString BoxOf(const TDwelling& d, int Box, int Decimals = 2) {
    return Number(d.Box[Box], Decimals);
}
inline QString Label(int Entry) {
    return WorksheetLabel(Entry);
}
inline void Row(const QString& Text, const QString& C2, const QString& C3, const QString& C4) {
    PrintV98Row({Text, {}, C2, C3, C4, {}});
}
inline void C2Row(const QString& Text, const QString& Value) {
    Row(Text, Value, {}, {});
}
inline void C3Row(const QString& Text, const QString& Value) {
    Row(Text, {}, Value, {});
}
inline void C4Row(const QString& Text, const QString& Value) {
    Row(Text, {}, {}, Value);
}
inline void TextRow(const QString& Text) {
    Row(Text, {}, {}, {});
}

} // namespace Sap970Rows
