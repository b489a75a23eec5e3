#pragma once

#include <QStringView>

#include <array>

// Display texts of dwellings, places and assessments: shown in lists and reports, written into
// files and compared with texts of stored records, so every character counts.

// Dwelling types; "Park home" (row 16) is left out of the searches by name.
extern const std::array<QStringView, 17> DwellingTypeNames;

// The Welsh names of the dwelling types, in the same order.
extern const std::array<QStringView, 17> DwellingTypeNamesWelsh;

// Property types of the project information.
extern const std::array<QStringView, 4> PropertyTypeNames;

// Built forms of the project information.
extern const std::array<QStringView, 6> BuiltFormNames;

// Alphabetical location list of SAP 2009/2012: index = location number 1 to 21, 0 undefined.
extern const std::array<QStringView, 22> SAPRegionNames;

// Region groups of the SAP 2005 worksheet and report.
extern const std::array<QStringView, 9> SAP2005RegionGroupNames;

// Country names by Countries, for the country box and reports. id_UndefinedCountry has no row:
// read through TableEntry, which gives the empty text for it.
extern const std::array<QStringView, 6> CountryNames;

// Short country names by Countries, for the input-data report; no row for id_UndefinedCountry.
extern const std::array<QStringView, 6> CountryNamesShort;

// U-value regions offered by the environmental-conditions and project information dialogs, in
// the order of UValueRegions.
extern const std::array<QStringView, 7> UvalueRegionNames;

// Lodgement transaction types; index = transaction type.
extern const std::array<QStringView, 7> TransactionTypeNames;

// Purposes of an assessment.
extern const std::array<QStringView, 6> AssessmentPurposeNames;

// Sections of the validation messages of the input checks, one per section 1 to 10 in order.
extern const std::array<QStringView, 10> ValidationSectionNames;

// Community heat sources; index = the kind field of a community heat-source row.
extern const std::array<QStringView, 5> HeatSourceKindNames;

// Charging methods of a community scheme; row 2 is empty.
extern const std::array<QStringView, 3> CommunityChargingNames;
