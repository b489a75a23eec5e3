#pragma once

#include "sapmodel/tables/SapJunctionTable.h"

#include <QString>

// Look-ups in the thermal-bridge junction table. Junctions are numbered 1 to 46; a junction's
// fields are counted from 1 (id, code, description, psi, default psi, XML type, third psi).
// Codes are compared with surrounding blanks removed, on both sides.

// False for the junctions the user is not offered ("E-1", "E-2", "P-1", "P-2"), true otherwise.
bool IsSelectableJunctionCode(const QString& Code);
// The code of junction N; empty outside 1 to 46.
QString JunctionCodeByIndex(int N);
// The id of junction N as an integer; -1 outside 1 to 46.
int JunctionIdByIndex(int N);
// The first junction with the code; nullptr when none.
const JunctionRow* FindJunctionRowByCode(const QString& Code);
// The code of that junction as the table writes it; empty when none.
QString JunctionCodeIfKnown(const QString& Code);
// Its description (trimmed); empty when none.
QString JunctionDescriptionByCode(const QString& Code);
// Its lodgement XML junction type; empty when none or when it has none.
QString JunctionXMLTypeByCode(const QString& Code);
// Field K + 3 of the junction read as a real: K 1 the psi value, 2 the default psi value, 4 the
// third psi value (3 reads the XML type); 0 when there is no such junction, for any other K,
// and for a field that is not a number.
double JunctionPsiByCode(const QString& Code, int K);
// The code of the first junction whose id is Id read as a whole number (0 when it does not
// read); empty when none.
QString JunctionCodeById(const QString& Id);
