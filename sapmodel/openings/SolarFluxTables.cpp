#include "sapmodel/openings/SolarFluxTables.h"

#include "sapmodel/tables/SapTableLookup.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

// One row a line, kept out of clang-format so that rows stay whole.
// clang-format off
//                                                  -  N   NE  E   SE  S   SW  W   NW  EW  horizontal
constexpr std::array<double, 11> Sap2005HeatingFlux = {0, 29, 34, 48, 64, 72, 64, 48, 34, 48, 75};
constexpr std::array<double, 11> Sap2005SummerFlux = {0, 75, 89, 109, 112, 107, 112, 109, 89, 109, 187};

constexpr Double12Array SolarDeclination = {-20.7, -12.8, -1.8, 9.8, 18.8, 23.1, 21.2, 13.7, 2.9, -8.7, -18.4, -23.0};

constexpr Double12Array UkHorizontalRadiation990 = {26, 54, 94, 150, 190, 201, 194, 164, 116, 68, 33, 21};
constexpr Double12Array UkHorizontalRadiation992 = {26, 54, 96, 150, 192, 200, 189, 157, 115, 66, 33, 21};

constexpr std::array<double, 22> RegionalLatitude = {
    0, 51.5, 51.0, 50.8, 50.6, 51.5, 52.7, 53.4, 54.8, 55.5, 54.5,
    53.4, 52.3, 52.5, 55.8, 56.4, 57.2, 57.5, 58.0, 59.0, 60.2, 54.7};

//  region:                                                   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18   19   20   21
constexpr std::array<std::array<double, 22>, 12> RegionalHorizontalRadiation = {{
    {0,  29,  31,  33,  33,  31,  26,  23,  20,  21,  22,  26,  29,  26,  17,  17,  17,  15,  17,  16,  11,  23},  // January
    {0,  55,  57,  59,  60,  57,  53,  51,  48,  47,  50,  54,  56,  53,  45,  45,  43,  41,  38,  42,  32,  49},
    {0,  99, 103, 105, 104, 100,  95,  93,  87,  85,  88,  94, 100,  98,  84,  81,  84,  82,  83,  81,  72,  89},
    {0, 153, 163, 162, 166, 157, 147, 144, 138, 135, 139, 150, 157, 152, 139, 133, 131, 134, 140, 144, 129, 139},
    {0, 192, 204, 207, 200, 198, 188, 189, 188, 182, 181, 190, 196, 195, 193, 185, 183, 184, 200, 202, 186, 190},
    {0, 214, 225, 225, 218, 218, 204, 196, 192, 186, 188, 201, 212, 209, 186, 187, 187, 181, 189, 199, 183, 188},
    {0, 204, 213, 213, 208, 208, 194, 186, 187, 178, 183, 194, 203, 198, 183, 177, 170, 163, 175, 178, 163, 175},
    {0, 177, 186, 190, 186, 184, 168, 159, 156, 149, 154, 164, 173, 172, 154, 146, 142, 140, 147, 141, 138, 152},
    {0, 124, 129, 132, 133, 128, 117, 110, 110, 103, 106, 116, 123, 117, 102,  99,  98,  97, 106, 102,  87, 107},
    {0,  73,  78,  77,  75,  72,  68,  63,  59,  57,  61,  68,  75,  67,  54,  52,  51,  48,  49,  49,  43,  61},
    {0,  39,  42,  43,  42,  40,  34,  30,  28,  28,  30,  33,  38,  33,  24,  24,  23,  21,  21,  19,  15,  29},
    {0,  23,  24,  26,  27,  24,  21,  19,  17,  16,  18,  21,  23,  21,  13,  12,  12,  11,  10,   9,   6,  17},  // December
}};

//  k1 .. k9
constexpr std::array<std::array<double, 9>, 5> InclinedSurfaceCoefficients = {{
    {26.3, -38.5, 14.8, -16.5, 27.3, -11.9, -1.06, 0.0872, -0.191},  // N
    {0.165, -3.68, 3.0, 6.38, -4.53, -0.405, -4.38, 4.89, -1.99},  // NE/NW
    {1.44, -2.36, 1.07, -0.514, 1.89, -1.64, -0.542, -0.757, 0.604},  // E/W
    {-2.95, 2.89, 1.17, 5.67, -3.54, -4.28, -2.72, -0.25, 3.07},  // SE/SW
    {-0.66, -0.106, 2.93, 3.63, -0.374, -7.4, -2.71, -0.991, 4.59},  // S
}};

//  N     NE/NW  E/W   SE/SW  S           depth/height
constexpr std::array<std::array<double, 5>, 7> WideOverhangFactors = {{
    {1.00, 1.00, 1.00, 1.00, 1.00},  // 0.0
    {0.92, 0.89, 0.88, 0.83, 0.77},  // 0.2
    {0.85, 0.80, 0.76, 0.67, 0.55},  // 0.4
    {0.79, 0.72, 0.66, 0.54, 0.38},  // 0.6
    {0.73, 0.65, 0.58, 0.43, 0.32},  // 0.8
    {0.69, 0.59, 0.51, 0.36, 0.30},  // 1.0
    {0.66, 0.55, 0.46, 0.31, 0.29},  // 1.2
}};
constexpr std::array<std::array<double, 5>, 7> NormalOverhangFactors = {{
    {1.00, 1.00, 1.00, 1.00, 1.00},  // 0.0
    {0.94, 0.91, 0.89, 0.84, 0.79},  // 0.2
    {0.90, 0.85, 0.79, 0.72, 0.64},  // 0.4
    {0.88, 0.81, 0.72, 0.62, 0.53},  // 0.6
    {0.86, 0.79, 0.66, 0.55, 0.50},  // 0.8
    {0.85, 0.77, 0.61, 0.52, 0.49},  // 1.0
    {0.84, 0.76, 0.57, 0.50, 0.48},  // 1.2
}};

//  N   NE/NW E/W SE/SW S  horizontal
constexpr std::array<std::array<double, 6>, 7> Sap970MainFlux = {{
    {13, 15, 22, 29, 32, 34},  // single
    {11, 13, 19, 26, 28, 30},  // double, air or argon
    {11, 13, 18, 25, 27, 28},  // double, low-E hard coat
    {9, 10, 15, 19, 22, 22},  // double, low-E soft coat
    {10, 12, 17, 23, 25, 26},  // triple, air or argon
    {9, 11, 16, 21, 23, 24},  // triple, low-E hard coat
    {8, 10, 14, 18, 20, 21},  // triple, low-E soft coat
}};
constexpr std::array<std::array<double, 6>, 4> Sap970IrelandFlux = {{
    {10, 12, 20, 29, 34, 34},  // single
    {8, 9, 16, 24, 28, 28},  // double, air or argon
    {7, 9, 14, 22, 25, 25},  // double low-E
    {7, 8, 13, 20, 24, 24},  // triple
}};
constexpr std::array<std::array<double, 6>, 4> Sap970JerseyFlux = {{
    {13, 19, 24, 32, 40, 41},  // single
    {11, 16, 20, 28, 35, 35},  // double, air or argon
    {11, 15, 19, 25, 32, 32},  // double low-E
    {9, 13, 17, 23, 29, 29},  // triple
}};

//                                                    -  N  NE E  SE S  SW W  NW EW horizontal
constexpr std::array<int, 11> Sap970FluxColumns = {-1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 5};
constexpr std::array<OrientationColumn, 11> FiveColumns = {
    OrientationColumn::North, OrientationColumn::North, OrientationColumn::NorthEastWest,
    OrientationColumn::EastWest, OrientationColumn::SouthEastWest, OrientationColumn::South,
    OrientationColumn::SouthEastWest, OrientationColumn::EastWest, OrientationColumn::NorthEastWest,
    OrientationColumn::EastWest, OrientationColumn::North};

//                                                 -   1  2  3  4  5  6  7  8  9 10 11 12 13
constexpr std::array<int, 14> Sap970MainGroups = {-1, 0, 1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6};
constexpr std::array<int, 14> Sap970ShortGroups = {-1, 0, 1, 2, 2, 1, 2, 2, 3, 3, 3, 3, 3, 3};
// clang-format on

OrientationColumn ColumnOfOrientation(Orientations Compass, OrientationColumn HorizontalColumn) {
    if (Compass == Orientations::id_UndefinedOrientation ||
        Compass == Orientations::id_Horizontal) {
        return HorizontalColumn;
    }
    const auto index = static_cast<std::size_t>(Compass);
    return index < FiveColumns.size() ? FiveColumns[index] : HorizontalColumn;
}

int Sap970FluxColumn(Orientations Compass) {
    const auto index = static_cast<std::size_t>(Compass);
    return index < Sap970FluxColumns.size() ? Sap970FluxColumns[index] : -1;
}

int Sap970MainFluxGroup(GlassElementTypesNew Type) {
    const auto index = static_cast<std::size_t>(Type);
    return index < Sap970MainGroups.size() ? Sap970MainGroups[index] : -1;
}

int Sap970ShortFluxGroup(GlassElementTypesNew Type) {
    const auto index = static_cast<std::size_t>(Type);
    return index < Sap970ShortGroups.size() ? Sap970ShortGroups[index] : -1;
}

namespace {

// The results of a function of one angle for the arguments it was last called with, by the
// argument's bits: a dwelling's openings ask for the same few angles (the months' distances of
// the sun from the latitude, the pitches) in every worksheet run, so each is worked out once.
template <double (*Function)(double)> class RememberedResults {
public:
    double operator()(double Argument) {
        const auto bits = std::bit_cast<std::uint64_t>(Argument);
        Entry& entry = m_entries[(bits ^ (bits >> 31) ^ (bits >> 47)) % m_entries.size()];
        if (!entry.Made || entry.Bits != bits) {
            entry = {bits, Function(Argument), true};
        }
        return entry.Result;
    }

private:
    struct Entry {
        std::uint64_t Bits = 0;
        double Result = 0;
        bool Made = false;
    };
    std::array<Entry, 61> m_entries{};
};

double Cosine(double Radians) {
    return std::cos(Radians);
}
double Sine(double Radians) {
    return std::sin(Radians);
}

} // namespace

double InclinedSurfaceFactor(double Latitude, int Month, double Pitch, OrientationColumn Column) {
    thread_local RememberedResults<Cosine> cosine;
    thread_local RememberedResults<Sine> sine;
    const auto& k = InclinedSurfaceCoefficients[static_cast<std::size_t>(Column)];
    // A month outside 1-12 reads the declination 0.
    const double X =
        cosine((Latitude - TableEntry(SolarDeclination, Month - 1)) * std::numbers::pi / 180);
    const double s = sine(Pitch / 2 * std::numbers::pi / 180);
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double A = k[0] * s3 + k[1] * s2 + k[2] * s;
    const double B = k[3] * s3 + k[4] * s2 + k[5] * s;
    const double C = k[6] * s3 + k[7] * s2 + k[8] * s + 1;
    return A * X * X + B * X + C;
}
