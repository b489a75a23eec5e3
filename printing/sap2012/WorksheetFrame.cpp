/*
 * Brackets a worksheet section and prints the rows inside it. BeginWorksheetSection yields the
 * dwelling whose values the rows show, and one of the two End functions turns the final print
 * position into the section's result. In between, the box helpers turn a label into a number or
 * text, and plain, box and label rows all go through PrintPlainRow. The page position and
 * worksheet kind come from the shared gPrint and gSapReport state, so calls must follow the
 * drawing order.
 */
#include "printing/sap2012/WorksheetFrame.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/lookups/SapTextLookups.h"

TSAP_V99_Dwelling* BeginWorksheetSection() {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    TSAP_V99_Dwelling* dwelling = CurrentWorksheetDwelling();
    if (dwelling != nullptr && gSapReport.SAPFirstSectionOnPage)
        PrintWorksheetTitle();
    return dwelling;
}

bool WorksheetSectionMayBegin() {
    return SectionBeginsPage();
}

void PrintWorksheetTitle() {
    PrintWorksheetHeading(WorksheetTitle(gSapReport.SAPWorksheetKind));
    AdvanceLines(1);
}

SectionResult EndWorksheetSection() {
    // The blank line is spent before the fit test, so it counts against the page: rows that end
    // just above the limit can still give a full page.
    AdvanceLines(1);
    return SectionFitResult(true);
}

SectionResult EndContinuedWorksheetSection() {
    // False drops the first-on-page exception: a running list that opened the page must still
    // report it full, or its remaining rows would get no further page.
    AdvanceLines(1);
    return SectionFitResult(false);
}

bool UsesCommunityHeatingForm(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

QString FormSectionNumber(int Number, bool CommunityForm) {
    return QString::number(Number) + (CommunityForm ? QStringLiteral("b.") : QStringLiteral("a."));
}

QString FormBox(const QString& Pair, bool CommunityForm) {
    return WorksheetBoxNumber(Pair, CommunityForm ? 1 : 0);
}

QString FormBoxNumber(int Number, bool CommunityForm) {
    return WorksheetBoxNumberText(Number, CommunityForm);
}

double WorksheetBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel) {
    // Slot 0 means the label has no box, so it must not be used as an index into Box.
    const int slot = BoxSlotOf(BoxLabel);
    return slot == 0 ? 0.0 : Dwelling.Box[slot];
}

QString WorksheetBoxText(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel, int Decimals) {
    return FormatFixed(WorksheetBoxValue(Dwelling, BoxLabel), Decimals);
}

double PrintedBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel,
                       const QString& Section, bool SeparateWaterScheme) {
    // A box without a value becomes 0.0, which the caller cannot tell from a stored zero.
    return DwellingBoxValue(Dwelling, BoxLabel, 0, Section, SeparateWaterScheme).value_or(0.0);
}

void PrintPlainRow(const WorksheetRowText& Row) {
    PrintWorksheetRow(Row.Label, Row.Text, Row.C1, Row.C2, Row.C3, Row.Box, false);
}

void PrintPlainRows(std::span<const WorksheetRowText> Rows) {
    for (const WorksheetRowText& row : Rows)
        PrintPlainRow(row);
}

void PrintBoxRow(const TSAP_V99_Dwelling& Dwelling, const QString& Label, const QString& BoxLabel,
                 int Decimals) {
    // The value is formatted text even when it is zero ("0.00"), so the row is not dropped as
    // empty.
    PrintPlainRow({Label, {}, {}, {}, WorksheetBoxText(Dwelling, BoxLabel, Decimals), BoxLabel});
}

void PrintColumnHeadRow(const QString& C1, const QString& C2, const QString& C3) {
    PrintWorksheetRow(QString(), QString(), C1, C2, C3, QString(), true);
}

void PrintLabelLine(const QString& Label) {
    PrintPlainRow({Label, {}, {}, {}, {}, {}});
}

void PrintBoldResultRow(const WorksheetRowText& Row) {
    // The bold routine takes its flag before the box, the reverse of PrintWorksheetRow.
    PrintWorksheetBoldRow(Row.Label, Row.Text, Row.C1, Row.C2, Row.C3, false, Row.Box);
}

void PrintSubHeading(const QString& Label, FontStyles Style) {
    const FontStyles plain;
    PrintWorksheetStyledRow(Label, QString(), QString(), QString(), QString(), QString(), Style,
                            plain, plain, plain, plain, plain);
}

void PrintMonthlyRow(const QString& Label, const std::array<double, 12>& Values, const QString& Box,
                     MonthRange Range) {
    if (!Label.isEmpty())
        PrintLabelLine(Label);
    switch (Range) {
    case MonthRange::All:
        PrintMonthlyValuesRow(Values, Box, 1, 12);
        break;
    case MonthRange::OctoberToMay:
        // Months count from 1 and the range wraps over the year end: 10 to 5 covers October to
        // December and January to May.
        PrintMonthlyValuesRow(Values, Box, 10, 5);
        break;
    case MonthRange::JuneToAugust:
        PrintMonthlyValuesRow(Values, Box, 6, 8);
        break;
    }
}
