#pragma once

#include <QStringView>

#include <array>

// Labels and texts of the energy performance certificates. A bilingual text holds the English
// wording, "|" and the Welsh wording of one label; the EPC language rules pick one. The texts
// are compared with texts of stored records, so every character counts (typographic and
// straight apostrophes, no-break spaces).

// Assessor block of the SAP 2009/2012 and SAP 2005 certificates, bilingual; row 4 is empty.
extern const std::array<QStringView, 9> AssessorDetailsLabels;

// Assessor block, English only.
extern const std::array<QStringView, 9> AssessorBlockLabels;

// Header of the first certificate page, bilingual.
extern const std::array<QStringView, 5> EPCHeaderLabels;

// Short certificate header.
extern const std::array<QStringView, 4> EPCShortHeaderLabels;

// Certificate header of an assessment under a protocol.
extern const std::array<QStringView, 6> EPCProtocolHeaderLabels;

// Further-information lines of the certificate, bilingual.
extern const std::array<QStringView, 4> EPCAdviceLinkTexts;

// The same lines with the register line continued on a second row (rows 2 and 3).
extern const std::array<QStringView, 5> EPCAdviceLinkTextsLong;

// The accreditation scheme that the assessor details are known by.
inline constexpr QStringView AccreditationSchemeName = u"Ostrel";

// Energy efficiency ratings of the certificate features; row 0 stands for no rating.
extern const std::array<QStringView, 6> EfficiencyRatingWords;

// Star ratings 0 to 5: row 0 is a figure dash (U+2012); row n is five stars, the first n
// black (U+2605) and the rest white (U+2606), so the number of black stars is the rating.
extern const std::array<QStringView, 6> StarTexts;

// English hot-water description of the certificate by hot-water system kind, for SAP 2005 and
// for SAP 2009/2012 before version 992.
extern const std::array<QStringView, 17> HotWaterSystemEPCNames;

// The English description from version 992: kinds 14, 15 and 16 all read "Community scheme".
extern const std::array<QStringView, 17> HotWaterSystemEPCNames992;

// The Welsh description for every version, which tells kinds 14 to 16 apart. Row 1 has a
// straight apostrophe and row 2 a typographic one; in rows 9 and 10 the blank after
// "Bwyler/cylchredydd" is a no-break space.
extern const std::array<QStringView, 17> HotWaterSystemEPCNamesWelsh;
