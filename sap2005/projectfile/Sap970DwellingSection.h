#pragma once

class ProjectFileReader;
class ProjectFileWriter;
class TDwelling;

// The section of a SAP 9.70 dwelling in the project file: the lines that follow its kind line
// (0; files before version 5 have no kind lines and hold only such dwellings), with its element
// and SAP 9.70 opening records and the lines of its boiler and manufacturer records.

// Reads the section into a dwelling just created and makes its boiler and manufacturer records
// from their lines. While reading it corrects what older program versions left: an
// instantaneous water heater fuel above 3 (standard tariff electricity), the cylinder heater of
// a CPSU (boiler feed), a country the dwelling does not know (not taken), a CPSU below 85
// degrees or 270 litres (raised to them). When both record lines are there and the product
// database holds newer details of the boiler or of its manufacturer (same index, another
// "updated" text, or another line for the manufacturer), those replace them and a message
// naming the dwelling says so. False when the section could not be read whole (File failed);
// the dwelling is then incomplete and must be thrown away.
bool ReadSap970DwellingSection(ProjectFileReader& File, TDwelling& Dwelling);

// Writes the section.
void WriteSap970DwellingSection(ProjectFileWriter& File, const TDwelling& Dwelling);
