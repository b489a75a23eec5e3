#pragma once

#include <QStringView>

#include <array>

// The thermal-bridge junctions of SAP 2005 and later.

// One junction. Every field is text as stored (numbers with the digits shown, "0.50", "0",
// "-0.09"). Id is the junction's number in the SAP 2005 and SAP 2009 lists, "-1" for a
// junction of the later list only; those junctions have no lodgement XML type. ThirdPsi is
// empty for the gables P-1 and P-2.
struct JunctionRow {
    QStringView Id;
    QStringView Code;
    QStringView Description;
    QStringView Psi;
    QStringView DefaultPsi;
    QStringView XMLType;
    QStringView ThirdPsi;
};

// The junctions numbered 1 to 46: junction n is JunctionTable[n - 1]. Junctions 24 and 25
// (E-1, E-2) share the description "other type 1"; junction 23 has an en dash in its
// description and junction 44 no blank before "(inverted)". E-1, E-2, P-1 and P-2 are not
// offered to the user.
extern const std::array<JunctionRow, 46> JunctionTable;
