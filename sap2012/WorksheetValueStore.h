#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The numbered store of a SAP 2009/2012 dwelling: every input and intermediate value that SAP
// 2009 and SAP 2012 added to the SAP 2005 dwelling lives in one of five growable arrays, addressed
// by its number (sap2012/WorksheetValueNumbers.h names every number). An array is as long as its
// highest number written plus one; a number at or past its end reads the default (0, empty,
// false), and writing it grows the array, the new elements taking the default. Nothing shrinks an
// array. A plain aggregate: a copy is one assignment and stores compare with ==.
struct WorksheetValueStore {
    // One record of A_13.
    using Row13 = std::array<double, 13>;

    // Reals, integers, texts and Booleans by number.
    std::vector<double> A_R;
    std::vector<std::int32_t> A_I;
    std::vector<QString> A_S;
    std::vector<bool> A_B;
    // Records of 13 reals, copied and kept in the project file; no calculation reads them.
    std::vector<Row13> A_13;

    // The value of that number; the default past the end (and for a negative number).
    double getAR(int VarToGet) const;
    int getAI(int VarToGet) const;
    QString getAS(int VarToGet) const;
    bool getAB(int VarToGet) const;

    // Sets the value of that number, growing the array to VarToSet + 1 elements first when it is
    // shorter. A negative number is a caller's error: it stops a debug build and changes nothing.
    void SetAR(int VarToSet, double NewValue);
    void SetAI(int VarToSet, int NewValue);
    void SetAS(int VarToSet, const QString& NewValue);
    void SetAB(int VarToSet, bool NewValue);

    bool operator==(const WorksheetValueStore&) const = default;
};
