#pragma once

#include <vector>

class SpreadsheetSink;
struct PlumbingRow;

// The water calculation's installation grid as a sheet: grid row r (from 0) in sheet row r + 1,
// grid column c from 1 in the column of letter number c (1 is "A"); the grid's first column is
// not written.
void WriteInstallationsSheet(SpreadsheetSink& Sheet, const std::vector<PlumbingRow>& Rows);
