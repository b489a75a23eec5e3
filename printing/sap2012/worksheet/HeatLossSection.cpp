/*
 * Draws section 3 of the worksheet: a table of openings and building elements, then the heat loss
 * totals, then extra figures for a database micro-CHP unit or heat pump. DrawHeatLossSection
 * checks that the section may begin, takes the dwelling and passes the rows to one ContinuedList,
 * whose keys live in gSapReport so that they outlast a single call. The table uses its own column
 * positions in the shared gPrint state, and these are put back before the totals are drawn. The
 * totals and the extra figures form one last row, held back until the page has room for both.
 */
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <array>

namespace {

QString f2(double Value) {
    return FormatFixed(Value, 2);
}

// The worksheet kind of the notional dwelling, whose element table has no heat capacity columns.
constexpr int kNotionalKind = 1;

// The notional kind still prints eight-column rows. The callers pass empty texts for the two heat
// capacity columns, so the other columns keep their places.
bool withKappa() {
    return gSapReport.SAPWorksheetKind != kNotionalKind;
}

// Seven value columns 20 mm apart ending at the worksheet's c3, the label at the left margin:
// gross area, openings, net area, U-value, A x U, kappa-value and A x K.
void layOutElementColumns() {
    auto& columns = gPrint.GlobalWorksheetColumns;
    // Must be read before the loop, which overwrites columns[4] itself. With last = 7.0, column 7
    // stays at 7.0, column 4 becomes 7.0 - 3 x 0.787 = 4.638 and column 1 becomes 2.276.
    const double last = columns[4];
    // 20 mm expressed in inches, the unit of the left margin: about 0.787.
    constexpr double step = 20.0 / 25.4;
    columns[0] = LeftMarginInches(false);
    for (int c = 1; c <= 7; ++c)
        columns[static_cast<std::size_t>(c)] = last - (7 - c) * step;
}

// A row of the element table: the texts of the eight columns and the box.
struct ElementRow {
    QString Label;
    QString Gross;
    QString Openings;
    QString Net;
    QString U;
    QString AU;
    QString Kappa;
    QString AK;
    QString Box;
};
// A row of an opening or an element wraps its label within the label column, before the
// openings column, so that a long opening name stays clear of the values.
void printElementTableRow(const ElementRow& Row, bool WrapLabel = false) {
    PrintWorksheetRow8(Row.Label, Row.Gross, Row.Openings, Row.Net, Row.U, Row.AU, Row.Kappa,
                       Row.AK, Row.Box, WrapLabel);
}

void printHeadRows() {
    const bool kappa = withKappa();
    const auto ifKappa = [kappa](const char* Text) {
        return kappa ? QString::fromUtf8(Text) : QString();
    };
    printElementTableRow({QStringLiteral("Element"),
                          QStringLiteral("Gross"),
                          QStringLiteral("Openings"),
                          QStringLiteral("Net area"),
                          QStringLiteral("U-value"),
                          QStringLiteral("A x U"),
                          ifKappa("kappa-value"),
                          ifKappa("A x K"),
                          {}});
    printElementTableRow({{},
                          QStringLiteral("area, m²"),
                          QStringLiteral("m²"),
                          QStringLiteral("A, m²"),
                          QStringLiteral("W/m²K"),
                          QStringLiteral("W/K"),
                          ifKappa("kJ/m²K"),
                          ifKappa("kJ/K"),
                          {}});
}

// Prints the opening's own area to three decimals, where element rows use two, and leaves the
// gross, openings and heat capacity columns empty.
void printOpeningRow(const TSAP_V99_Dwelling& d, const TGlassElementV98& Opening) {
    const double effective = Opening.getGlassFactoredUvalue(true);
    const double plain = Opening.getGlassFactoredUvalue(false);
    QString uValue = f2(effective);
    // The second U-value is added in brackets only when the two differ, so 1.33 against 1.40
    // prints "1.33 (1.40)" and equal values print one number. The comparison uses the full values,
    // not the rounded texts.
    if (plain != effective)
        uValue = QStringLiteral("%1 (%2)").arg(uValue, f2(plain));
    printElementTableRow({V98OpeningText(d, Opening),
                          {},
                          {},
                          FormatFixed(Opening.getGlassArea(), 3),
                          uValue,
                          f2(Opening.getGlassFactoredUA(true)),
                          {},
                          {},
                          Opening.getBoxNumber()},
                         true);
    // The description is printed within the same row callback as the values, so the list handles
    // both as one row. A description of blanks alone prints nothing.
    if (!Opening.Description.trimmed().isEmpty())
        PrintV98Description(Opening.Description);
}

void printElementRow(const TElement& Element, int Type) {
    QString uValue = f2(Element.getFactoredUvalue());
    // A non-zero resistance of an adjoining unheated space is shown beside the U-value, for
    // example "0.25 (Ru=0.50)".
    if (Element.getThermalResOfUnheatedSpace() != 0)
        uValue =
            QStringLiteral("%1 (Ru=%2)").arg(uValue, f2(Element.getThermalResOfUnheatedSpace()));
    const bool kappa = withKappa();
    printElementTableRow({ElementTypeName(static_cast<ElementTypes>(Type)),
                          {},
                          {},
                          f2(Element.getNetArea()),
                          uValue,
                          f2(Element.getFactoredUA()),
                          kappa ? f2(Element.HeatCap) : QString(),
                          kappa ? f2(Element.getHeatCapA()) : QString(),
                          Element.getBoxNumber()},
                         true);
    if (!Element.Description.trimmed().isEmpty())
        PrintV98Description(Element.Description);
}

// Used both to size the reserve and to decide whether the extra rows are drawn. The two uses must
// agree, or the space kept free would not match what is printed.
bool microChpOrHeatPumpRows(const TSAP_V99_Dwelling& d) {
    return d.isMicroCHPOrHeatPumpFromDatabase() &&
           d.V98SAPType != V98SAPTypes::zFabricEnergyEfficiency_V98SAPTypes;
}

// The lines the totals and the micro-CHP or heat pump figures need below the last row.
int reserveLines(const TSAP_V99_Dwelling& d) {
    if (!microChpOrHeatPumpRows(d))
        return 20;
    // Comes to 25 + 7 = 32 lines, or 37 when a heat pump record adds its own block. The heat pump
    // test is the same one that printMicroChpAndHeatPumpRows applies. Adding rows there or in
    // printTotals means raising these counts too.
    int lines = 25;
    if (d.isHeatPumpFromDatabase() && d.HeatPump2009)
        lines += 5;
    return lines + 7;
}

void printTotals(const TSAP_V99_Dwelling& d) {
    AdvanceLines(1);
    PrintBoxRow(d, QStringLiteral("Total area of external elements Sigma A, m²"),
                QStringLiteral("31"));
    PrintBoxRow(d, QStringLiteral("Fabric heat loss, W/K "), QStringLiteral("33"));
    // A thermal mass parameter given by the user replaces the one derived from the elements, so
    // the heat capacity row, box 34, is left out and the label of box 35 says where the value came
    // from.
    const bool userTmp = d.getAB(BoolValue::UserDefinedThermalMass);
    if (!userTmp)
        PrintBoxRow(d, QStringLiteral("Heat capacity "), QStringLiteral("34"));
    PrintBoxRow(d,
                QStringLiteral("Thermal mass parameter, kJ/m²K") +
                    (userTmp ? QStringLiteral(" (user-specified TMP)") : QString()),
                QStringLiteral("35"));
    PrintBoxRow(d, QStringLiteral("Effect of thermal bridges"), QStringLiteral("36"));
    PrintBoxRow(d, QStringLiteral("Total fabric heat loss"), QStringLiteral("37"));
    PrintMonthlyRow(QStringLiteral("Ventilation heat loss calculated monthly"), d.Monthly.Box38,
                    QStringLiteral("38"));
    // No box number is passed here or for the monthly HLP below. Boxes 39 and 40 are named on the
    // single-value row that follows each monthly row.
    PrintMonthlyRow(QStringLiteral("Heat transfer coefficient, W/K"), d.Monthly.Box39);
    PrintBoxRow(d, {}, QStringLiteral("39"));
    PrintMonthlyRow(QStringLiteral("Heat loss parameter (HLP), W/m²K"), d.Monthly.Box40);
    PrintBoxRow(d, QStringLiteral("HLP (average)"), QStringLiteral("40"));
    PrintLabelLine(QStringLiteral("Number of days in month (Table 1a)"));
    PrintMonthsRow(false, false);
    PrintMonthsRow(false, true);
    AdvanceLines(1);
}

// Only codes 1 to 4 have a text; 0 or any other code prints "error" rather than a blank.
QString vesselText(int Vessel) {
    switch (Vessel) {
    case 1:
        return QStringLiteral("integral within package");
    case 2:
        return QStringLiteral("separate cylinder, specified");
    case 3:
        return QStringLiteral("separate cylinder, unspecified");
    case 4:
        return QStringLiteral("none");
    default:
        return QStringLiteral("error");
    }
}

void c1Row(const QString& Label, const QString& Value) {
    PrintPlainRow({Label, {}, Value, {}, {}, {}});
}

// The rows of the product record of a micro-CHP unit or heat pump under its bold label; the
// record's heating-duration text.
template <class Record>
QString printRecordRows(const TSAP_V99_Dwelling& d, const QString& Heading, const Record& Product) {
    PrintSubHeading(Heading, FontStyle::Bold);
    SetBasePrintFont();
    // The heat loss and plant size ratio belong to the dwelling, so they come from d. Only the
    // service provision, vessel and heating duration are read from the product record.
    c1Row(QStringLiteral("Design heat loss"), FormatFixed(d.MicroCHPDesignHeatLoss, 4));
    c1Row(QStringLiteral("Plant size ratio"), FormatFixed(d.MicroCHPPlantSizeRatio, 4));
    // The code indexes HeatPumpServiceNames directly, so it is checked against both ends first. A
    // code outside the list leaves the value blank.
    const int provision = Product.ServiceProvision;
    c1Row(QStringLiteral("Service provision"),
          provision >= 0 && provision < static_cast<int>(HeatPumpServiceNames.size())
              ? HeatPumpServiceNames[static_cast<std::size_t>(provision)].toString()
              : QString());
    c1Row(QStringLiteral("DHW vessel"), vesselText(Product.HWVessel));
    // The code "V" means a variable duration; other texts are taken as a number of hours, so "16"
    // gives "16 hours". The text is returned, not printed, because the caller places it below the
    // record blocks.
    const QString duration = Product.HeatingDuration;
    return duration == u"V" ? QStringLiteral("variable") : QStringLiteral("%1 hours").arg(duration);
}

void printMicroChpAndHeatPumpRows(const TSAP_V99_Dwelling& d) {
    // Stays empty when neither record is present. If both blocks were printed, the heat pump's
    // duration would replace the micro-CHP one, as it is assigned last.
    QString duration;
    if (d.isMicroCHP() && d.Boiler)
        duration = printRecordRows(d, QStringLiteral("mCHP calculations"), *d.Boiler);
    if (d.isHeatPumpFromDatabase() && d.HeatPump2009)
        duration = printRecordRows(d, QStringLiteral("Heat pump calculations"), *d.HeatPump2009);
    c1Row(QStringLiteral("Heating duration"), duration);
    if (d.HeatPumpRunningHoursToUse > 0)
        c1Row(QStringLiteral("Heat pump running hours"),
              QStringLiteral("%1 hours/year").arg(FormatFixed(d.HeatPumpRunningHoursToUse, 1)));
    c1Row(QStringLiteral("Secondary fraction"), FormatFixed(d.MicroCHPSecondFraction, 4));
    c1Row(QStringLiteral("Space heating thermal efficiency"),
          FormatFixed(d.MicroCHPHeatingSeasonThermEff, 4));
    // A negative summer efficiency is shown as 0.0000; the stored value is left unchanged.
    c1Row(
        QStringLiteral("Summer thermal efficiency"),
        FormatFixed(d.MicroCHPSummerSeasonThermEff < 0 ? 0.0 : d.MicroCHPSummerSeasonThermEff, 4));
    c1Row(QStringLiteral("Space heating specific electricity consumed"),
          FormatFixed(d.MicroCHPHeatingSeasonElecConsumed, 4));
    c1Row(QStringLiteral("Water heating specific electricity consumed"),
          FormatFixed(d.MicroCHPSummerSeasonElecConsumed, 4));
    c1Row(QStringLiteral("Annual electricity consumed"), f2(d.MicroCHPFuelSoldBack));
    AdvanceLines(1);
}

// Restores the worksheet columns when the element table is done.
struct SavedColumns {
    SavedColumns() { SaveWorksheetColumns(); }
    ~SavedColumns() { RestoreWorksheetColumns(); }
    // A copy would run the destructor again and restore the columns a second time, so copying is
    // ruled out.
    SavedColumns(const SavedColumns&) = delete;
    SavedColumns& operator=(const SavedColumns&) = delete;
};

} // namespace

SectionResult DrawHeatLossSection(SAPPageContext& Context) {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    // Tested before the section is begun or its heading printed, so a page without room gets no
    // stray heading.
    if (!WorksheetSectionMayBegin())
        return SectionResult::PageFull;
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    const TSAP_V99_Dwelling& d = *dwelling;
    PrintWorksheetHeading(QStringLiteral("3. Heat losses and heat loss parameter"));

    // Goes into the keys of the element and totals rows, so the same element in two worksheet
    // kinds counts as two different rows.
    const int kind = gSapReport.SAPWorksheetKind;
    // Declared outside the table's block because the totals are drawn through the same list after
    // the block has ended.
    ContinuedList list(gSapReport.SAPHeatLossRowKeys, Context);
    {
        // The columns must be saved before layOutElementColumns changes them. The end of this
        // block restores them, so the totals below are set in the normal worksheet columns.
        const SavedColumns saved;
        layOutElementColumns();
        // The head rows do not go through the list, so they are printed on every pass that reaches
        // this point, including one that continues the table.
        printHeadRows();
        for (const V98WorksheetOpening& opening : V98WorksheetOpenings(d))
            list.drawRow(V98OpeningIdentity(opening),
                         [&] { printOpeningRow(d, *opening.Opening); });
        if (d.ElementCollection) {
            const ElementList& elements = *d.ElementCollection;
            // Going through the types in the outer loop groups the elements by type in ascending
            // order, while elements of one type keep their order in the collection. Types outside
            // 1 to ElementTypesOfferedByName are not printed.
            for (int type = 1; type <= ElementTypesOfferedByName; ++type) {
                for (int e = 0; e < elements.count(); ++e) {
                    const TElement& element = *elements.object(e);
                    if (static_cast<int>(element.ElementType) != type)
                        continue;
                    // Elements without heat loss are left out, except internal and party elements,
                    // which are listed even when their UA is zero.
                    if (element.getUA() == 0 && !element.isInternalElement() &&
                        !element.isPartyElement())
                        continue;
                    // The position e is part of the key, so two elements of the same type with
                    // identical values remain separate rows.
                    list.drawRow(RowIdentity(u"b", type, e, kind),
                                 [&] { printElementRow(element, type); });
                }
            }
        }
    }

    // The totals follow the last row on a page that has room for them, and are placed once, as
    // one more row of the list: a page whose last row was tall may have room left in the
    // drawing pass that the dry run, which went on past the bottom, did not see.
    const double reserve = reserveLines(d) * gPrint.GlobalLineHeight;
    // For example, with a line height of 0.15 and 20 lines the reserve is 3.0, so with a bottom
    // limit of 11.0 the totals start only at a position of 8.0 or less. A preview skips the test
    // and draws them wherever the table ended.
    if (gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit - reserve &&
        !gSapReport.SAPSectionPreview) {
        // Moving the position to the bottom limit marks the rest of the page as used before the
        // section asks for another one.
        gPrint.GlobalPrintY = gPrint.GlobalPageBottomLimit;
        return SectionResult::PageFull;
    }
    // The key holds only the kind, which allows one block of totals for each worksheet kind.
    list.drawRow(RowIdentity(u"t", kind), [&] {
        printTotals(d);
        if (microChpOrHeatPumpRows(d))
            printMicroChpAndHeatPumpRows(d);
    });
    return SectionFitResult(false);
}
