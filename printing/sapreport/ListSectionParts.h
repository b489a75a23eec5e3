#pragma once

#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"

#include "printing/sapreport/SapReportTypes.h"

#include <QString>
#include <functional>

class TSAP_V98_Dwelling;

// The parts that the checklist and input-data sections of the SAP 2005 and SAP 2009/2012 reports
// share: their start, their columns, a checklist group, an input-data row, the Scottish summary
// of compliance with standard 6.1 and the input-data headings.

// The report's base font, left alignment.
void StartListSection();

// Columns 0 to 5 of the checklist: the left margin, then 35, 30, 40, 20 and 50 mm apart.
void SetChecklistColumns();
// Columns 0 to 3 of the input data: the left margin, then 45, 30 and 35 mm apart; columns 4 and 5
// on column 3.
void SetInputDataColumns();

// A line across the page between the left margin and the right one, on the print line.
void RuleAcrossPage();

// One checklist group: a rule across the page, a line, each row in its columns' styles, a line.
void PrintChecklistGroup(const CheckListLines& Lines);

// One input-data row: half a line for a blank row; otherwise the label, the text and the second
// value in their columns and the fourth text from column 5, word-wrapped up to the right margin.
void PrintInputDataRow(const TInputDataLine& Row);

// The summary of compliance with standard 6.1 of a dwelling in Scotland, between two rules.
struct ScottishComplianceSummary {
    QString Handbook; // the heading above "Summary of compliance with standard 6.1"
    QString MainFuel;
    QString TER;
    QString DER;
    bool Pass = false;
    QString Software; // the software and SAP version line
    QString Rating;   // the rating line; empty: none
};
void PrintScottishComplianceSummary(const ScottishComplianceSummary& Summary);

// The program version the Scottish summary names.
inline constexpr QStringView kComplianceSoftwareVersion = u"6.05.074";

// "SAP <Year> input data     Printed on <date> at <time>", then the building's description.
void PrintInputDataHeadings(const QString& Year, const QString& BuildingDescription);

// The input-data section of a SAP 2005 or SAP 2009/2012 dwelling, from the top margin of later
// pages: the project information with the rating space (the company page header above the
// report's first page, except for the input-data PDF of a lodgement), for a dwelling in Scotland
// its summary of compliance with standard 6.1, the headings and the input rows placed over the
// pages (SAPInputDataRowKeys). Find gives the dwelling of the worksheet kind (none: nothing is
// drawn); Year names its SAP edition ("2005", "2012"); Summary gives its compliance summary.
SectionResult
DrawInputDataList(SAPPageContext& Context, const std::function<TSAP_V98_Dwelling*()>& Find,
                  const std::function<QString(const TSAP_V98_Dwelling&)>& Year,
                  const std::function<ScottishComplianceSummary(TSAP_V98_Dwelling&)>& Summary);
