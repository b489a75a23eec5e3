/*
 * Holds the compliance wording of the SAP 9.70 report as constant tables, one row a country in the
 * order England, Scotland, Northern Ireland, Southern Ireland, Jersey, Wales. The country is the
 * row index, so the tables must keep the same order. Several sentences are split over two tables
 * and need the same row of both. This include must stay ahead of the tables: constexpr alone gives
 * internal linkage, and the extern declarations of the header make them visible to other sources.
 */
#include "sapmodel/texts/Sap970ComplianceTexts.h"

#include "sapmodel/SapEnumerations.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 6> RegulationsNames = {
    u"The Building Regulations",  // England
    u"The Building (Scotland) Regulations",  // Scotland
    u"The Building Regulations (Northern Ireland)",  // Northern Ireland
    u"The Building Regulations (Southern Ireland)",  // Southern Ireland
    u"The Building Bye-Laws (Jersey)",  // Jersey
    u"The Building Regulations",  // Wales
};

// Northern Ireland and Southern Ireland have their own names; the rest share one.
// ElementalMethodHeadings is initialised from this table, so a change here changes the heading as
// well.
constexpr std::array<QStringView, 6> ElementalMethodNames = {
    u"Elemental method",  // England
    u"Elemental method",  // Scotland
    u"Elemental method for dwellings",  // Northern Ireland
    u"Elemental Heat Loss method",  // Southern Ireland
    u"Elemental method",  // Jersey
    u"Elemental method",  // Wales
};

// The Southern Ireland row names the Overall Heat Loss method, and its row in TargetRuleLines2
// accordingly refers to a value in Table 3 and not to a calculated target U-value.
constexpr std::array<QStringView, 6> TargetUvalueMethodNames = {
    u"Target U-value method",  // England
    u"Target U-value method",  // Scotland
    u"Target U-value method for dwellings",  // Northern Ireland
    u"Overall Heat Loss method",  // Southern Ireland
    u"Target U-value method",  // Jersey
    u"Target U-value method",  // Wales
};

// The Northern Ireland row says itself that the method does not apply, and its rows in
// CarbonRuleLines1 and CarbonRuleLines2 are empty to match. Southern Ireland reads Heat Energy
// Rating, as in its first rule line.
constexpr std::array<QStringView, 6> CarbonIndexMethodNames = {
    u"Carbon Index method",  // England
    u"Carbon Index method",  // Scotland
    u"Carbon Index method - not applicable to NI",  // Northern Ireland
    u"Heat Energy Rating method",  // Southern Ireland
    u"Carbon Index method",  // Jersey
    u"Carbon Index method",  // Wales
};

// Each row ends in ":-" because the failed grounds are listed after it. The part cited differs by
// country: Part L, Section 6, Part F or Part 11.
constexpr std::array<QStringView, 6> FailHeadings = {
    u"This building will fail Part L of the Building Regulations on the following grounds:-",  // England
    u"This building will fail Section 6 of the Building Handbooks on the following grounds:-",  // Scotland
    u"This building will fail Part F of the Building Regulations on the following grounds:-",  // Northern Ireland
    u"This building will fail Part L of the Building Regulations on the following grounds:-",  // Southern Ireland
    u"This building will fail Part 11 of the The Building Bye-Laws (Jersey) on the following grounds:-",  // Jersey
    u"This building will fail Part L of the Building Regulations on the following grounds:-",  // Wales
};

// Ends without a full stop or blank because the sentence runs on in AssessedUnderLines, so code
// that puts both on one line has to add a blank between them. For Northern Ireland the pair gives
// "Requirement F2 of The Building Regulations (Northern Ireland) as follows:-".
constexpr std::array<QStringView, 6> AssessedForLines = {
    u"The dwelling specified below has been assessed for compliance with Requirement L1",  // England
    u"The dwelling specified below has been assessed for compliance with Section 6 of the Building Handbooks",  // Scotland
    u"The dwelling specified below has been assessed for compliance with Requirement F2",  // Northern Ireland
    u"The dwelling specified below has been assessed for compliance with Requirement L1",  // Southern Ireland
    u"The dwelling specified below has been assessed for compliance with Part 11",  // Jersey
    u"The dwelling specified below has been assessed for compliance with Requirement L1",  // Wales
};

constexpr std::array<QStringView, 6> AssessedUnderLines = {
    u"of The Building Regulations (Amendment) Regulations as follows:-",  // England
    u"of The Building (Scotland) 2004 Regulations as follows:-",  // Scotland
    u"of The Building Regulations (Northern Ireland) as follows:-",  // Northern Ireland
    u"of The Building Regulations (Southern Ireland) as follows:-",  // Southern Ireland
    u"of The Building Bye-Laws (Jersey) as follows:-",  // Jersey
    u"of The Building Regulations (Amendment) Regulations as follows:-",  // Wales
};

// The comma and blank at the end belong to the row, so the rest of the sentence can be appended
// directly. The requirement cited has to agree with AssessedForLines: L1, Section 6, F2 or Part
// 11.
constexpr std::array<QStringView, 6> PurposesLines = {
    u"For the purposes of assessing compliance with Requirement L1, ",  // England
    u"For the purposes of assessing compliance with Building Handbooks Section 6, ",  // Scotland
    u"For the purposes of assessing compliance with Requirement F2, ",  // Northern Ireland
    u"For the purposes of assessing compliance with Requirement L1, ",  // Southern Ireland
    u"For the purposes of assessing compliance with Part 11, ",  // Jersey
    u"For the purposes of assessing compliance with Requirement L1, ",  // Wales
};

// The text is the same for the six countries; a row for each lets the table be read by the same
// country index as the others.
constexpr std::array<QStringView, 6> RequirementLines = {
    u"The Requirement: Conservation of fuel and power",  // England
    u"The Requirement: Conservation of fuel and power",  // Scotland
    u"The Requirement: Conservation of fuel and power",  // Northern Ireland
    u"The Requirement: Conservation of fuel and power",  // Southern Ireland
    u"The Requirement: Conservation of fuel and power",  // Jersey
    u"The Requirement: Conservation of fuel and power",  // Wales
};

// The same texts as the method names.
constexpr std::array<QStringView, 6> ElementalMethodHeadings = ElementalMethodNames;

// The sentence breaks before "conform" except for Northern Ireland, where the line ends at "of
// the" and "construction elements" opens the row in ElementalRuleLines2. Change both tables
// together, or words are lost or doubled at the break. Scotland has no clause reference in front.
constexpr std::array<QStringView, 6> ElementalRuleLines1 = {
    u"ADL 1.2 to ADL 1.9 The requirement will be met if the thermal performances of the construction elements",  // England
    u"The requirement will be met if the thermal performances of the construction elements",  // Scotland
    u"ADF 1.12 to ADF 1.15  The requirement will be met if the thermal performances of the",  // Northern Ireland
    u"ADL 1.2 The requirement will be met if the thermal performances of the construction elements",  // Southern Ireland
    u"ADL 1.2 to ADL 1.9 The requirement will be met if the thermal performances of the construction elements",  // Jersey
    u"ADL 1.2 to ADL 1.9 The requirement will be met if the thermal performances of the construction elements",  // Wales
};

// Four countries carry the 25% limit on floor area, Southern Ireland refers to Table 2 for glazing
// and doors, and Northern Ireland names its three tables with no separate glazing limit.
constexpr std::array<QStringView, 6> ElementalRuleLines2 = {
    u"conform with Table 1 and the area of glazing and doors does not exceeding 25% of the total floor area.",  // England
    u"conform with Table 1 and the area of glazing and doors does not exceeding 25% of the total floor area.",  // Scotland
    u"construction elements conform with Tables 1.1, 1.2 & 1.3.",  // Northern Ireland
    u"conform with Table 1 and the area of glazing and doors conform to Table 2.",  // Southern Ireland
    u"conform with Table 1 and the area of glazing and doors does not exceeding 25% of the total floor area.",  // Jersey
    u"conform with Table 1 and the area of glazing and doors does not exceeding 25% of the total floor area.",  // Wales
};

// Each row ends at "average U-value", the subject of the verb that opens TargetRuleLines2. Only
// the clause reference in front varies, and Scotland has none.
constexpr std::array<QStringView, 6> TargetRuleLines1 = {
    u"ADL 1.16 to ADL 1.26 The requirement will be met if the calculated average U-value",  // England
    u"The requirement will be met if the calculated average U-value",  // Scotland
    u"ADF 1.16 to ADF 1.23 The requirement will be met if the calculated average U-value",  // Northern Ireland
    u"ADL 1.3 The requirement will be met if the calculated average U-value",  // Southern Ireland
    u"ADL 1.16 to ADL 1.26 The requirement will be met if the calculated average U-value",  // Jersey
    u"ADL 1.16 to ADL 1.26 The requirement will be met if the calculated average U-value",  // Wales
};

constexpr std::array<QStringView, 6> TargetRuleLines2 = {
    u"does not exceed the appropriate calculated target U-value.",  // England
    u"does not exceed the appropriate calculated target U-value.",  // Scotland
    u"does not exceed the appropriate calculated target U-value.",  // Northern Ireland
    u"does not exceed the value in Table 3.",  // Southern Ireland
    u"does not exceed the appropriate calculated target U-value.",  // Jersey
    u"does not exceed the appropriate calculated target U-value.",  // Wales
};

// The empty Northern Ireland row keeps Southern Ireland at index 3; leaving it out would move the
// later countries up by one. TableEntry also gives an empty text for an undefined country, so an
// empty result does not tell the two cases apart.
constexpr std::array<QStringView, 6> CarbonRuleLines1 = {
    u"ADL 1.27 The requirement will be met if the Carbon Index for the dwelling",  // England
    u"Under this method the SAP energy rating of a dwelling must not be less",  // Scotland
    u"",  // Northern Ireland
    u"ADL 1.4 The requirement will be met if the Heat Energy Rating for the dwelling",  // Southern Ireland
    u"ADL 1.27 The requirement will be met if the Carbon Index for the dwelling",  // Jersey
    u"ADL 1.27 The requirement will be met if the Carbon Index for the dwelling",  // Wales
};

// Southern Ireland sets an upper limit, taken from Table 4; the other filled rows set a minimum of
// 8.
constexpr std::array<QStringView, 6> CarbonRuleLines2 = {
    u"is not less than 8.",  // England
    u"is not less than 8.",  // Scotland
    u"",  // Northern Ireland
    u"does not exceed the value in Table 4.",  // Southern Ireland
    u"is not less than 8.",  // Jersey
    u"is not less than 8.",  // Wales
};

// The name of the regulations is cut at the line end and finished in SatisfiedLines2. The Scottish
// pair reads "Compliance with Section 6 of the Building (Scotland) Regulations 2004 is therefore
// satisfied."
constexpr std::array<QStringView, 6> SatisfiedLines1 = {
    u"Compliance with Requirement L1 of the Building Regulations",  // England
    u"Compliance with Section 6 of the Building (Scotland)",  // Scotland
    u"Compliance with Requirement F2 of the Building Regulations",  // Northern Ireland
    u"Compliance with Requirement L1 of the Building Regulations",  // Southern Ireland
    u"Compliance with Part 11 of the The Building Bye-Laws",  // Jersey
    u"Compliance with Requirement L1 of the Building Regulations",  // Wales
};

constexpr std::array<QStringView, 6> SatisfiedLines2 = {
    u"(Amendment) Regulations is therefore satisfied.",  // England
    u"Regulations 2004 is therefore satisfied.",  // Scotland
    u"(Northern Ireland) is therefore satisfied.",  // Northern Ireland
    u"(Southern Ireland) is therefore satisfied.",  // Southern Ireland
    u"(Jersey) is therefore satisfied.",  // Jersey
    u"(Amendment) Regulations is therefore satisfied.",  // Wales
};
// clang-format on

// Every country but id_UndefinedCountry has its text.
static_assert(RegulationsNames.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
// size() is the declared length 6, not the number of texts written. These checks stop the build
// when a country is added before id_UndefinedCountry and the tables are not widened. They do not
// see a reordered enumeration, nor a row left out, for which std::array puts an empty text at the
// end.
static_assert(ElementalMethodNames.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(TargetUvalueMethodNames.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(CarbonIndexMethodNames.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(FailHeadings.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(AssessedForLines.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(AssessedUnderLines.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(PurposesLines.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(RequirementLines.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(ElementalMethodHeadings.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(ElementalRuleLines1.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(ElementalRuleLines2.size() ==
              static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(TargetRuleLines1.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(TargetRuleLines2.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
// Empty rows count too, so the Northern Ireland rows of both carbon tables have to stay.
static_assert(CarbonRuleLines1.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(CarbonRuleLines2.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(SatisfiedLines1.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(SatisfiedLines2.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
