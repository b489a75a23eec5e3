#pragma once

#include <QString>

// Product record lines of the SAP 2009 and SAP 2012 databases for the dwelling tests, written by
// hand in the formats of their tables (without the table header).
namespace Sap2012ProductLines {

// A gas condensing combination boiler of the 2012 file ($105,210): winter efficiency 89.4,
// summer 80.1, keep-hot present.
inline QString Boiler2012() {
    return QStringLiteral("691234,300912,1,2013/Mar/01 10:00,Hartwell Thermal Ltd,Hartwell,"
                          "HT 24,Combi condensing,,2012,current,1,2,1,2,1,313,060002,1,2,2,11.82,"
                          "24.0,,88.5,89.4,80.1,,62.2,90.2,2,,,104,1,2,80,1.07,0,,,,,,,,,0,,,,,"
                          ",,,,,1,1,25.5,001F");
}

// A flue gas heat recovery device of the 2009 file ($312,412, no status field) with a
// close-coupled heat store (code 3).
inline QString FGHRS2009() {
    return QStringLiteral("060011,020009,2010/May/10 09:30,Hollin Flue Ltd,Hollin,HeatBack,HB-2,"
                          "2010,current,1,1,RCSK,0,3,40,25,1.1,0.07,0.065,4,0,0,1,"
                          "0,4.1,0.04,-12.5,1,0.06,2.1");
}

// A waste water heat recovery system of the 2012 file ($353,453), storage type "1", with its own
// store (instantaneous-or-storage code 2).
inline QString WWHRS2012() {
    return QStringLiteral("070021,020011,1,2014/Jan/20 10:00,Drainheat Ltd,Drainheat,Recoup,"
                          "DH-1,2013,current,2,A,1,58.6,0.98,0.6,150,100,200,0.5");
}

// Heat-recovery ducting of the 2012 file ($341,441).
inline QString MVHRDuct2012() {
    return QStringLiteral("080004,020012,1,2014/Feb/11 08:00,Ductline Ltd,Ductline,Rigid 125,"
                          "Insulated,2013,current,1");
}

} // namespace Sap2012ProductLines
