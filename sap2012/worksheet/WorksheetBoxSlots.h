#pragma once

#include <QString>

#include <array>
#include <string_view>

// Where each worksheet box of the SAP 2009 and SAP 2012 worksheets is kept in a dwelling's Box
// array (indices 7 to 409). Boxes (7) to (99) and the numbered boxes above them sit at their own
// numbers; the lettered boxes sit at the slots of the table below. The worksheet stages, the
// command-line output and the worksheet report all find a box through this one table.

struct LetteredBoxSlot {
    std::string_view Label; // the box's label without brackets, "6a"
    int Slot;               // index into Box
};

namespace BoxSlot {
// Ventilation: chimneys and flues of the secondary heating and other appliances, boxes (6a) to
// (7c); the effective air change rates (23a) to (23c).
inline constexpr int Box6a = 185;
inline constexpr int Box6b = 186;
inline constexpr int Box7a = 187;
inline constexpr int Box7b = 188;
inline constexpr int Box7c = 189;
inline constexpr int Box23a = 190;
inline constexpr int Box23b = 191;
inline constexpr int Box23c = 192;
// Sums of the monthly wind speeds (22)m, of (22a)m and of (22b)m.
inline constexpr int WindSpeedSum = 22;
inline constexpr int Box22aSum = 172;
inline constexpr int Box22bSum = 173;
// Slots 150 to 162 hold no numbered box of either worksheet: Appendix Q and special features
// (230a) to (230h), the community scheme's boxes (305a), (330a), (330b), (330g) and (330h).
inline constexpr int Box230a = 150;
inline constexpr int Box230b = 151;
inline constexpr int Box230c = 152;
inline constexpr int Box230d = 153;
inline constexpr int Box230e = 154;
inline constexpr int Box230f = 155;
inline constexpr int Box230g = 156;
inline constexpr int Box230h = 157;
inline constexpr int Box305a = 158;
inline constexpr int Box330a = 159;
inline constexpr int Box330b = 160;
inline constexpr int Box330g = 161;
inline constexpr int Box330h = 162;

// Primary energies the primary energy section prints under the boxes of the emissions (no
// worksheet box of their own): main system 2's space heating (262), and of a community-heated
// dwelling the secondary heating (374) and the water heated outside the scheme (375).
inline constexpr int SecondMainSystemPrimaryEnergy = 403;
inline constexpr int CommunitySecondaryPrimaryEnergy = 397;
inline constexpr int CommunityWaterHeaterPrimaryEnergy = 398;

inline constexpr int First = 7;
inline constexpr int Last = 409;
} // namespace BoxSlot

// Every lettered box with its slot, in worksheet order.
inline constexpr std::array<LetteredBoxSlot, 21> kLetteredBoxSlots{{
    {"6a", BoxSlot::Box6a},     {"6b", BoxSlot::Box6b},     {"7a", BoxSlot::Box7a},
    {"7b", BoxSlot::Box7b},     {"7c", BoxSlot::Box7c},     {"23a", BoxSlot::Box23a},
    {"23b", BoxSlot::Box23b},   {"23c", BoxSlot::Box23c},   {"230a", BoxSlot::Box230a},
    {"230b", BoxSlot::Box230b}, {"230c", BoxSlot::Box230c}, {"230d", BoxSlot::Box230d},
    {"230e", BoxSlot::Box230e}, {"230f", BoxSlot::Box230f}, {"230g", BoxSlot::Box230g},
    {"230h", BoxSlot::Box230h}, {"305a", BoxSlot::Box305a}, {"330a", BoxSlot::Box330a},
    {"330b", BoxSlot::Box330b}, {"330g", BoxSlot::Box330g}, {"330h", BoxSlot::Box330h},
}};

// The Box index of a worksheet box label ("38", "6a", "(23c)"; brackets and blanks around it
// ignored): a number from 7 to 409 is its own index, a lettered box its slot of the table; 0 for
// a label of no box kept in the array.
int BoxSlotOf(const QString& Label);

// The label of the box kept at a Box index (7 to 409), without brackets: the lettered box's
// label for its slot, else the index as a number ("38", "6a").
QString BoxLabelOfSlot(int Slot);
