#pragma once

#include <QStringView>

#include <array>

// Compliance wording of the SAP 9.70 report by country: one text per Countries member from
// id_England to id_Wales (Wales reads as England); the report and the main window's SAP summary
// put them together into sentences. id_UndefinedCountry has no row: read through TableEntry,
// which gives the empty text for it. Trailing and double blanks belong to the texts.

// The regulations of the country.
extern const std::array<QStringView, 6> RegulationsNames;

// Name of the elemental method.
extern const std::array<QStringView, 6> ElementalMethodNames;

// Name of the target U-value method.
extern const std::array<QStringView, 6> TargetUvalueMethodNames;

// Name of the carbon index method.
extern const std::array<QStringView, 6> CarbonIndexMethodNames;

// Heading of the list of failed requirements.
extern const std::array<QStringView, 6> FailHeadings;

// First line of the assessment statement.
extern const std::array<QStringView, 6> AssessedForLines;

// Second line of the assessment statement.
extern const std::array<QStringView, 6> AssessedUnderLines;

// Start of the purposes sentence; each ends in a blank.
extern const std::array<QStringView, 6> PurposesLines;

// The requirement.
extern const std::array<QStringView, 6> RequirementLines;

// Heading of the elemental method; the same texts as ElementalMethodNames.
extern const std::array<QStringView, 6> ElementalMethodHeadings;

// First line of the elemental rule; the Northern Ireland text has two blanks
// after "ADF 1.15".
extern const std::array<QStringView, 6> ElementalRuleLines1;

// Second line of the elemental rule.
extern const std::array<QStringView, 6> ElementalRuleLines2;

// First line of the target U-value rule.
extern const std::array<QStringView, 6> TargetRuleLines1;

// Second line of the target U-value rule.
extern const std::array<QStringView, 6> TargetRuleLines2;

// First line of the carbon index rule; empty for Northern Ireland.
extern const std::array<QStringView, 6> CarbonRuleLines1;

// Second line of the carbon index rule; empty for Northern Ireland.
extern const std::array<QStringView, 6> CarbonRuleLines2;

// First line of the compliance statement.
extern const std::array<QStringView, 6> SatisfiedLines1;

// Second line of the compliance statement.
extern const std::array<QStringView, 6> SatisfiedLines2;
