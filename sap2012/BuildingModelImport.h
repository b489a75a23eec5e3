#pragma once

#include <QString>

class TSAP_V99_Dwelling;

// Reads a building-model file (a model text file or its XML form) into a new actual SAP
// 2009/2012 dwelling, RoomGroup naming the rooms to take (may be empty): marks it SAP_981, reads
// the file and, for imports at version 992 (gSapModel.GlobalQuorvImportSAPVersion), sets that
// version and Boolean value 27. Returns 0, or the reader's code after its message. The reader of
// these files is not part of the program yet: until it is, the import says so and returns
// AddDwellingResults::ImportNotAvailable.
int ImportBuildingModelFile(TSAP_V99_Dwelling& Dwelling, const QString& FileToLoad,
                            const QString& RoomGroup);
