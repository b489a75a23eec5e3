#pragma once

class ProjectFileReader;
class ProjectFileWriter;
class TSAP_V99_Dwelling;

// The section of a SAP 2009/2012 dwelling in the project file (kind 4): the SAP 2005 dwelling's
// section, then the worksheet value store (from version 27), and, when the dwelling has a second
// main heating system (Boolean value 3), the same two parts for its second-main-heating
// sub-dwelling directly after.

// Reads the section, of the file's version, into a dwelling just created, then re-creates its
// product records from the stored record lines and brings older stored lists up to date
// (ConvertJunctionIdsToCodes, CompleteSap2012HeatSources). The dwelling is marked SAP_981 and its
// Boolean value 13 cleared. False when the section could not be read whole (File failed); the
// dwelling is then incomplete and must be thrown away.
bool ReadSap2012DwellingSection(ProjectFileReader& File, TSAP_V99_Dwelling& Dwelling);

// Writes the section in the current version.
void WriteSap2012DwellingSection(ProjectFileWriter& File, const TSAP_V99_Dwelling& Dwelling);
