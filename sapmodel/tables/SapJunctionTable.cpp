#include "sapmodel/tables/SapJunctionTable.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
// Fields: id, code, description, psi, default psi, XML type, third psi.
constexpr std::array<JunctionRow, 46> JunctionTable = {{
    {u"1", u"E1", u"Steel lintel with perforated steel base plate", u"0.50", u"1.00", u"1", u"0.05"},  // 1
    {u"2", u"E2", u"Other lintels (including other steel lintels)", u"0.30", u"1.00", u"2", u"0.05"},  // 2
    {u"3", u"E3", u"Sill", u"0.04", u"0.08", u"3", u"0.05"},  // 3
    {u"4", u"E4", u"Jamb", u"0.05", u"0.10", u"4", u"0.05"},  // 4
    {u"5", u"E5", u"Ground floor (normal)", u"0.16", u"0.32", u"5", u"0.16"},  // 5
    {u"-1", u"E19", u"Ground floor (inverted)", u"0.00", u"0.07", u"", u"0.07"},  // 6
    {u"-1", u"E20", u"Exposed floor (normal)", u"0.00", u"0.32", u"", u"0.32"},  // 7
    {u"-1", u"E21", u"Exposed floor (inverted)", u"0.00", u"0.32", u"", u"0.32"},  // 8
    {u"-1", u"E22", u"Basement floor", u"0.00", u"0.07", u"", u"0.07"},  // 9
    {u"6", u"E6", u"Intermediate floor within a dwelling", u"0.07", u"0.14", u"6", u"0"},  // 10
    {u"7", u"E7", u"Intermediate floor between dwellings (in blocks of flats) (a)", u"0.07", u"0.14", u"7", u"0.07"},  // 11
    {u"8", u"E8", u"Balcony within a dwelling, wall insulation continuous (b)", u"0.00", u"0.00", u"8", u"0"},  // 12
    {u"9", u"E9", u"Balcony between dwellings, wall insulation continuous (b) (c)", u"0.02", u"0.04", u"9", u"0.02"},  // 13
    {u"-1", u"E23", u"Balcony within or between dwellings, balcony support penetrates wall insulation", u"0.00", u"1.00", u"", u"0.02"},  // 14
    {u"10", u"E10", u"Eaves (insulation at ceiling level)", u"0.06", u"0.12", u"10", u"0.06"},  // 15
    {u"-1", u"E24", u"Eaves (insulation at ceiling level - inverted)", u"0.00", u"0.24", u"", u"0.24"},  // 16
    {u"11", u"E11", u"Eaves (insulation at rafter level)", u"0.04", u"0.08", u"11", u"0.04"},  // 17
    {u"12", u"E12", u"Gable (insulation at ceiling level)", u"0.24", u"0.48", u"12", u"0.06"},  // 18
    {u"13", u"E13", u"Gable (insulation at rafter level)", u"0.04", u"0.08", u"13", u"0.08"},  // 19
    {u"19", u"E14", u"Flat roof", u"0.00", u"0.08", u"19", u"0.08"},  // 20
    {u"20", u"E15", u"Flat roof with parapet", u"0.00", u"0.56", u"20", u"0.56"},  // 21
    {u"14", u"E16", u"Corner (normal)", u"0.09", u"0.18", u"14", u"0.09"},  // 22
    {u"15", u"E17", u"Corner (inverted \u2013 internal area greater than external area)", u"-0.09", u"0.00", u"15", u"-0.09"},  // 23
    {u"16", u"E-1", u"other type 1", u"0.00", u"0.00", u"17", u"0"},  // 24
    {u"17", u"E-2", u"other type 1", u"0.00", u"0.00", u"18", u"0"},  // 25
    {u"18", u"E18", u"Party wall between dwellings (c)", u"0.06", u"0.12", u"16", u"0.06"},  // 26
    {u"-1", u"E25", u"Staggered party wall between dwellings (c)", u"0.00", u"0.12", u"", u"0.06"},  // 27
    {u"21", u"P1", u"Ground floor (c)", u"0.00", u"0.16", u"21", u"0.08"},  // 28
    {u"-1", u"P6", u"Ground floor (inverted) (c)", u"0.00", u"0.07", u"", u"0.07"},  // 29
    {u"22", u"P2", u"Intermediate floor within a dwelling (c)", u"0.00", u"0.00", u"22", u"0"},  // 30
    {u"23", u"P3", u"Intermediate floor between dwellings (in blocks of flats) (c)", u"0.00", u"0.00", u"23", u"0"},  // 31
    {u"-1", u"P7", u"Exposed floor (normal) (c)", u"0.00", u"0.16", u"", u"0.16"},  // 32
    {u"-1", u"P8", u"Exposed floor (inverted) (c)", u"0.00", u"0.24", u"", u"0.24"},  // 33
    {u"26", u"P4", u"Roof (insulation at ceiling level) (c)", u"0.00", u"0.24", u"24", u"0.12"},  // 34
    {u"27", u"P5", u"Roof (insulation at rafter level) (c)", u"0.00", u"0.08", u"25", u"0.08"},  // 35
    {u"24", u"P-1", u"Gable (insulation at ceiling level)", u"0.12", u"0.24", u"12", u""},  // 36
    {u"25", u"P-2", u"Gable (insulation at rafter level)", u"0.02", u"0.04", u"13", u""},  // 37
    {u"-1", u"R1", u"Head of roof window", u"0.00", u"0.08", u"", u"0.08"},  // 38
    {u"-1", u"R2", u"Sill of roof window", u"0.00", u"0.06", u"", u"0.06"},  // 39
    {u"-1", u"R3", u"Jamb of roof window", u"0.00", u"0.08", u"", u"0.08"},  // 40
    {u"-1", u"R4", u"Ridge (vaulted ceiling)", u"0.00", u"0.08", u"", u"0.08"},  // 41
    {u"-1", u"R5", u"Ridge (inverted)", u"0.00", u"0.04", u"", u"0.04"},  // 42
    {u"-1", u"R6", u"Flat ceiling", u"0.00", u"0.06", u"", u"0.06"},  // 43
    {u"-1", u"R7", u"Flat ceiling(inverted)", u"0.00", u"0.04", u"", u"0.04"},  // 44
    {u"-1", u"R8", u"Roof to wall (rafter)", u"0.00", u"0.06", u"", u"0.06"},  // 45
    {u"-1", u"R9", u"Roof to wall (flat ceiling)", u"0.00", u"0.04", u"", u"0.04"},  // 46
}};
// clang-format on
