#pragma once

#include <QString>

// The names the payback report prints for the codes of a photovoltaic array and of the wind
// turbines' terrain; "" (or "n/a" for the terrain) for a code outside the table.

// Pitch 1 "Horizontal" to 5 "Vertical".
QString PaybackPitchName(int Pitch);
// Direction 1 "South" to 5 "North".
QString PaybackDirectionName(int Direction);
// The overshading as stored, 0 "Heavy (>80 % sky blocked)" to 3 "None or very little  (<20 %
// sky blocked)".
QString PaybackOvershadingName(int StoredOvershading);
// Terrain 0 "Dense urban", 1 "Low rise urban / suburan", 2 "Rural"; "n/a" for none.
QString PaybackTerrainName(int Terrain);

// The three notes under the inputs.
QString PaybackPVNote();
QString PaybackWindNote();
QString PaybackWindMonitoringNote();
