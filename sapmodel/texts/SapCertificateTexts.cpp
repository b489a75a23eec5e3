/*
 * Holds the label and wording tables of the energy performance certificates as compile-time
 * constants, made visible to other sources by the extern declarations of the header included here.
 * A row is found by its index alone, and tables with similar labels number them differently, so an
 * index belongs to one table. In bilingual rows the English comes before the "|" and the Welsh
 * after it.
 */
#include "sapmodel/texts/SapCertificateTexts.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 9> AssessorDetailsLabels = {
    u"Assessor's accreditation number:|Rhif Achrediad yr Asesydd:",  // 0
    u"Assessor's name:|Enw\u2019r Asesydd:",  // 1
    u"Company name/trading name:|Enw\u2019r cwmni/enw masnachu:",  // 2
    u"Address:|Cyfeiriad:",  // 3
    u"",  // 4
    u"Phone number:|Rhif ffôn:",  // 5
    u"Fax number:|Rhif ffacs:",  // 6
    u"E-mail address:|Cyfeiriad e-bost:",  // 7
    u"Related party disclosure:|Dadleniad partïon perthnasol:",  // 8
};

// The order is not that of AssessorDetailsLabels: the assessor's name is row 4 here and row 1
// there.
constexpr std::array<QStringView, 9> AssessorBlockLabels = {
    u"Date of assessment:",  // 0
    u"Date of certificate:",  // 1
    u"Reference number:",  // 2
    u"Accreditation scheme:",  // 3
    u"Assessor's name:",  // 4
    u"Assessor's accreditation number:",  // 5
    u"Employer/trading name:",  // 6
    u"Employer/trading address:",  // 7
    u"Related party disclosure:",  // 8
};

constexpr std::array<QStringView, 5> EPCHeaderLabels = {
    u"Dwelling type:|Math o annedd:",  // 0
    u"Date of assessment:|Dyddiad yr asesiad:",  // 1
    u"Date of certificate:|Dyddiad y dystysgrif:",  // 2
    u"Reference number:|Cyfeirnod:",  // 3
    u"Total floor area:|Cyfanswm yr arwynebedd llawr:",  // 4
};

// The floor area is row 3 here but row 4 in EPCHeaderLabels, and row 2 is the one label without a
// colon.
constexpr std::array<QStringView, 4> EPCShortHeaderLabels = {
    u"Dwelling type:",
    u"Date of assessment:",
    u"Produced by",
    u"Total floor area:",
};

// The certificate date is row 3 here against row 2 in EPCHeaderLabels.
constexpr std::array<QStringView, 6> EPCProtocolHeaderLabels = {
    u"Dwelling type:",  // 0
    u"Name of protocol:",  // 1
    u"Membership number:",  // 2
    u"Date of certificate:",  // 3
    u"Total floor area:",  // 4
    u"Main type of heating and fuel:",  // 5
};

constexpr std::array<QStringView, 4> EPCAdviceLinkTexts = {
    u"Find how to confirm the authenticity of an energy performance certificate|Darganfod sut i gadarnhau dilysrwydd tystysgrif perfformiad ynni",
    u"Find how to make a complaint about a certificate or the assessor who produced it|Darganfod sut i wneud cwyn am dystysgrif neu\u2019r asesydd a\u2019i cynhyrchodd",
    u"Learn more about the national register where this certificate has been lodged|Dysgu mwy am y gofrestr genedlaethol sy\u2019n cynnwys y dystysgrif hon",
    u"Learn more about energy efficiency and reducing energy consumption|Dysgu mwy am effeithlonrwydd ynni a lleihau\u2019r defnydd o ynni",
};

// Rows 2 and 3 are one sentence in each language, so the same language must be picked for both:
// "the Department is" runs on into "the controller of the data". The split moves the energy
// efficiency line from row 3 of EPCAdviceLinkTexts to row 4.
constexpr std::array<QStringView, 5> EPCAdviceLinkTextsLong = {
    u"Find how to confirm the authenticity of an energy performance certificate|Darganfod sut i gadarnhau dilysrwydd tystysgrif perfformiad ynni",  // 0
    u"Find how to make a complaint about a certificate or the assessor who produced it|Darganfod sut i wneud cwyn am dystysgrif neu\u2019r asesydd a\u2019i cynhyrchodd",  // 1
    u"Learn more about the national register where this certificate has been lodged - the Department is|Dysgu mwy am y gofrestr genedlaethol sy\u2019n cynnwys y dystysgrif hon - yr Adran sy\u2019n",  // 2
    u"the controller of the data on the register for Data Protection Act 1998 purposes|rheoli data\u2019r gofrestr at ddibenion Deddf Gwarchod Data 1998",  // 3
    u"Learn more about energy efficiency and reducing energy consumption|Dysgu mwy am effeithlonrwydd ynni a lleihau\u2019r defnydd o ynni",  // 4
};

// Row 0 is a plain hyphen, while StarTexts has a figure dash there, so the two texts for no rating
// do not compare equal.
constexpr std::array<QStringView, 6> EfficiencyRatingWords = {
    u"-",  // 0
    u"Very Poor",  // 1
    u"Poor",  // 2
    u"Average",  // 3
    u"Good",  // 4
    u"Very Good",  // 5
};

// Takes the same index as EfficiencyRatingWords: rating 4 gives four black stars and a white one
// here and "Good" there.
constexpr std::array<QStringView, 6> StarTexts = {
    u"\u2012",  // 0
    u"★☆☆☆☆",  // 1
    u"★★☆☆☆",  // 2
    u"★★★☆☆",  // 3
    u"★★★★☆",  // 4
    u"★★★★★",  // 5
};

// Row 0 holds the word "Error", so kind 0 gives a visible text and not an empty one.
constexpr std::array<QStringView, 17> HotWaterSystemEPCNames = {
    u"Error",  // 0
    u"From main system",  // 1
    u"From secondary system",  // 2
    u"Electric immersion, off-peak",  // 3
    u"Electric immersion, standard tariff",  // 4
    u"Gas multipoint",  // 5
    u"Gas instantaneous at point of use",  // 6
    u"Electric instantaneous at point of use",  // 7
    u"Gas boiler/circulator",  // 8
    u"Oil boiler/circulator",  // 9
    u"Solid fuel boiler/circulator",  // 10
    u"Gas range cooker",  // 11
    u"Oil range cooker",  // 12
    u"Solid fuel range cooker",  // 13
    u"Community scheme",  // 14
    u"Community scheme with CHP",  // 15
    u"Community heat pump",  // 16
};

// As the earlier description, with kinds 15 and 16 read like kind 14.
constexpr std::array<QStringView, 17> HotWaterSystemEPCNames992 = [] {
    // HotWaterSystemEPCNames is const, so the change is made in a copy; a wording edited there
    // also reaches this table, save for rows 15 and 16.
    std::array<QStringView, 17> names = HotWaterSystemEPCNames;
    // The assignment runs from right to left: row 14 goes into row 16 and from there into row 15.
    names[15] = names[16] = names[14];
    return names;
}();

// Rows 15 and 16 keep their own CHP and heat pump wording, so from version 992 the Welsh text
// tells apart what the English one does not.
constexpr std::array<QStringView, 17> HotWaterSystemEPCNamesWelsh = {
    u"Error",  // 0
    u"O'r brif system",  // 1
    u"O\u2019r brif system, gydag ynni\u2019r haul",  // 2
    u"Twymwr tanddwr, an-frig",  // 3
    u"Twymwr tanddwr, tarriff safonol",  // 4
    u"Nwy wrth fwy nag un pwynt",  // 5
    u"Nwy ar unwaith yn y fan lle mae'n cael ei ddefnyddio",  // 6
    u"Trydan ar unwaith yn y fan lle mae'n cael ei ddefnyddio",  // 7
    u"Bwyler/cylchredydd nwy",  // 8
    u"Bwyler/cylchredydd\u00A0olew",  // 9
    u"Bwyler/cylchredydd\u00A0tanwydd solet",  // 10
    u"Popty estynedig nwy",  // 11
    u"Popty estynedig olew",  // 12
    u"Popty estynedig tanwydd solet",  // 13
    u"Cynllun cymunedol",  // 14
    u"O gynllun CHP cymunedol",  // 15
    u"O bwmp gwres cymunedol",  // 16
};
// clang-format on
