#pragma once

class ProjectFileReader;
class ProjectFileWriter;
class TSAP_V98_Dwelling;

// The section of a SAP 2005 dwelling in the project file: the lines that follow its kind line
// (2), with its element and opening records and the lines of its product records. A SAP
// 2009/2012 dwelling's section begins with the same lines.

// Reads the section, of the file's version, into a dwelling just created, and makes its product
// records from their lines. While reading it corrects what older files and older program
// versions left: the main type's "(including combis)", the spelling of "tariff" in the two fuel
// names, an application date that is empty or no date (the current date), an empty assessor
// disclosure code (the setting), a collector data source below 1 (2), a first community boiler
// fraction of 0 (1), from version 24 a lodgement data type below 1 (1) and an unset y-value
// (0.08 with accredited details, else 0.15), and a cylinder volume for a hot-water-only
// community scheme without a cylinder in the dwelling (0). False when the section could not be
// read whole (File failed); the dwelling is then incomplete and must be thrown away.
bool ReadSap2005DwellingSection(ProjectFileReader& File, TSAP_V98_Dwelling& Dwelling);

// Writes the section in the current version.
void WriteSap2005DwellingSection(ProjectFileWriter& File, const TSAP_V98_Dwelling& Dwelling);
