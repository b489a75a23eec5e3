#pragma once

#include "printing/sapreport/SectionsToPrint.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <cstdint>
#include <optional>

class TBuilding;

// Where a SAP report goes: the printer or a PDF file.
enum class SapReportOutput : std::uint8_t { Print, Pdf };

// What the set-up of the "Sections To Print" boxes depends on: the kind of the selected dwelling
// (a SAP 9.70 one, or a SAP 2005 or 2009/2012 one), whether it is valid for Building Regulations
// (unknown for a SAP 9.70 dwelling), its country and its SAP_981 flag.
struct SapSectionsCase {
    bool Sap970 = false;
    std::optional<bool> ValidForBuildingRegulations;
    Countries Country = Countries::id_England;
    bool Sap981 = false;
    bool operator==(const SapSectionsCase&) const = default;
};

// The case of the selected building: a SAP 2005 or 2009/2012 dwelling with its validity, a SAP
// 9.70 dwelling, or (none, a multiple-dwelling group) a SAP 9.70 case without validity.
SapSectionsCase SapSectionsCaseOf(TBuilding* Selected);

// The boxes as the SAP print and PDF commands show them, with the captions of the two boxes that
// change with the dwelling's generation.
struct SapSectionsSetup {
    SectionsToPrint Sections;
    QString PartLcheckCaption;
    QString PartLComplianceCaption;
};

// The boxes of the last report (Current, whose ticks persist) set up for the case and output:
// the Part L and TER boxes by the validity, the Scottish, Northern Irish, certificate and zero
// carbon boxes by the country, and a SAP 9.70 dwelling's boxes that its report has not.
SapSectionsSetup SetUpSapSections(SectionsToPrint Current, const SapSectionsCase& Case,
                                  SapReportOutput Output);

// The boxes of the batch PDF of the selected SAP calculations: every SAP option available, the
// Part L check ticked.
SapSectionsSetup SetUpBatchSapSections(SectionsToPrint Current);
