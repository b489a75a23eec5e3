#include "sapmodel/texts/SapChecklistSections.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<int, 14> CheckListSectionKeysV99 = {0, 1, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99};

constexpr std::array<std::array<QStringView, 14>, 3> CheckListSectionNumbersV99 = {{
    {u"", u"1", u"1b", u"2", u"2b", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u""},
    {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"", u"1b", u"2b"},
    {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"", u"1b", u"2b"},
}};
// clang-format on

int ChecklistGroupPosition(int Key) {
    for (std::size_t i = 0; i < CheckListSectionKeysV99.size(); ++i)
        if (CheckListSectionKeysV99[i] == Key)
            return static_cast<int>(i) + 1;
    return -1;
}
