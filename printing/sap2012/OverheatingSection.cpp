/*
 * Draws the summer overheating section as heading, facts, heat loss rows and three opening tables,
 * then a June to August table that may be carried to a later page. DrawOverheatingSection collects
 * and sorts the openings once per call, and printTable walks that one list for each table with its
 * own headings, row printer and row keys. The measuring pass records in gSapReport which rows a
 * page holds, and the drawing pass consults those keys, so a page has to be measured before it is
 * drawn. Column positions are global print state, so they are saved before the tables change them
 * and restored afterwards.
 */
#include "printing/sap2012/OverheatingSection.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/lookups/SapXmlCodeMaps.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// One millimetre in inches. Column positions are held in inches, so a 25 mm step is 25 *
// kMillimetre, about 0.98.
constexpr double kMillimetre = 1.0 / 25.4;
// The month of the opening tables.
constexpr int kJuly = 7;
// Calendar months counted from 1; the monthly boxes are read at month less one, so June is element
// 5.
constexpr std::array<int, 3> kSummerMonths{6, 7, 8};
// Free lines the June to August table needs below "Total".
constexpr double kSummerTableLines = 12;

using K = WindowRooflightDoorElements;
// The kinds of opening the tables list, in their order; the overhang table lists windows only.
constexpr std::array<K, 3> kListedKinds{K::id_Window, K::id_RLightDblUnder70,
                                        K::id_RLightDblOver70};

// Gives a reference into the shared print state: an assignment moves that column for the rows
// printed after it. The index is used as it comes; the callers here stay within 0 to 7.
double& column(int Index) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(Index)];
}

QString F(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

// One opening of the tables, with what its row keys name.
struct ListedOpening {
    // Opening and Element are borrowed from the dwelling, so a list of these is valid only while
    // the dwelling's collections stay unchanged.
    const TGlassElementV98* Opening;
    const TElement* Element;
    // Position in kListedKinds, 0 for a window. It is the first sort key and also what the
    // overhang table filters on, so the window has to stay first in that array.
    int KindOrder;
    int GlassType;
    // Places in the collections before sorting. They keep the row keys of two openings of the same
    // kind and glass type apart.
    int ElementIndex;
    int OpeningIndex;
};

// The openings with heat loss of the listed kinds: by kind, glass type, element, then place.
std::vector<ListedOpening> ListedOpenings(const TSAP_V99_Dwelling& D) {
    std::vector<ListedOpening> openings;
    if (!D.ElementCollection)
        return openings;
    const ElementList& elements = *D.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i) {
            const TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            // An opening whose heat loss is exactly zero appears in none of the three tables,
            // though the dwelling's totals are not worked out from this list.
            if (opening == nullptr || opening->getGlassUA(true) == 0)
                continue;
            // A kind outside kListedKinds, such as a door, is passed over; the position of a kind
            // that is found becomes its sort key.
            const auto kind = std::ranges::find(kListedKinds, opening->WindowRooflightDoorElement);
            if (kind == kListedKinds.end())
                continue;
            openings.push_back({opening, &element, static_cast<int>(kind - kListedKinds.begin()),
                                static_cast<int>(opening->NewGlassElementType), e, i});
        }
    }
    // The sort must be stable: the comparison knows only kind and glass type, and the loops above
    // supply element and place order. Windows of type 3 in element 0 and of type 1 in elements 1
    // and 2 come out as element 1, element 2, element 0.
    std::ranges::stable_sort(openings, [](const ListedOpening& a, const ListedOpening& b) {
        return std::tie(a.KindOrder, a.GlassType) < std::tie(b.KindOrder, b.GlassType);
    });
    return openings;
}

// The identity of an opening's row in one of the tables ("Part0" to "Part2").
QString OpeningIdentity(const ListedOpening& O, QStringView Part) {
    // Part is needed because the overhang and shading tables keep their keys in one list: without
    // it a window's shading row would have the same key as its overhang row. The worksheet kind
    // separates the rows of one assessment from those of another.
    return RowIdentity(u"a", static_cast<int>(O.Opening->WindowRooflightDoorElement), O.GlassType,
                       O.ElementIndex, O.OpeningIndex, gSapReport.SAPWorksheetKind, Part);
}

void factRow(const QString& Label, const QString& Text) {
    PrintWorksheetRow(Label, Text, {}, {}, {}, {}, false);
}

// The orientation the summer figures were worked out for: the worst case of a dwelling facing
// east/west.
Orientations SummerFaces(const TSAP_V99_Dwelling& D) {
    // The three opening tables all take their orientation from here, so that the compass point,
    // overhang factor, flux and gain of an opening belong to the same case.
    return D.BuildingFaces == Orientations::id_EW
               ? D.WorstCaseBuildingOrientationForSummerOverheating
               : D.BuildingFaces;
}

// Prints the heading and a two-column list of label and value. It sets columns 0 and 1 for itself,
// so the table columns can only be set after it.
void printHeadingAndFacts(TSAP_V99_Dwelling& D) {
    PrintWorksheetHeading(QStringLiteral("SAP %1 Overheating Assessment for %2")
                              .arg(SAPVersionToYear(D.getSAPVersion()))
                              .arg(SapDataTypeText(D.XMLSAPDataTypeInt)));
    AdvanceLines(1);
    gPrint.GlobalPrintX = LeftMarginInches(false);
    column(0) = gPrint.GlobalPrintX;
    // The value column begins after the longest label, that of the ventilation rate, with the
    // width of three letters as a gap. A longer label added below would need to be measured here
    // instead.
    column(1) = column(0) + TextWidthInches(QStringLiteral("Ventilation rate during hot weather "
                                                           "(ach)XXX"));
    factRow(QStringLiteral("Dwelling type"), D.HouseType);
    factRow(QStringLiteral("Number of storeys"), QString::number(D.NumberOfStoreys));
    factRow(QStringLiteral("Cross ventilation possible"),
            YesNoStr(D.getCrossVentilationPossible() ? 1 : 0));
    factRow(QStringLiteral("Region"), OverheatingLocationText(D.LocationInCountry));
    QString faces = OverheatingOrientationText(static_cast<int>(D.BuildingFaces));
    // An east/west dwelling shows both the orientation entered and the one SummerFaces puts in its
    // place, since the tables below name compass points for the latter.
    if (D.BuildingFaces == Orientations::id_EW)
        faces += QStringLiteral(" - calculation done for %1 (worst case)")
                     .arg(OverheatingOrientationText(
                         static_cast<int>(D.WorstCaseBuildingOrientationForSummerOverheating)));
    factRow(QStringLiteral("Front of dwelling faces"), faces);
    // The average overshading is held as an XML code and has to be converted before it can index
    // the name table.
    factRow(QStringLiteral("Overshading"),
            OverheatingOvershadingText(OvershadingFromXML(D.getAverageGlassOvershadingXML())));
    factRow(QStringLiteral("Overhangs"), QStringLiteral("(as detailed below)"));
    factRow(QStringLiteral("Thermal mass parameter"),
            F(D.OverheatingTMP, 2) + (D.getAB(BoolValue::UserDefinedThermalMass)
                                          ? QStringLiteral(" (user defined)")
                                          : QStringLiteral(" (calculated from construction "
                                                           "elements)")));
    factRow(QStringLiteral("Night ventilation"),
            YesNoStr(D.getAB(BoolValue::NightVentilation) ? 1 : 0));
    // A rate entered by the user has one decimal, the others two: 4 reads "4.0 (user defined)", or
    // "4.00" followed by the window opening's name. The test for a negative choice has to come
    // before the cast to size_t, which would turn -1 into a huge index.
    QString rate;
    if (D.OverheatingEnterAirChangeUserDefined)
        rate = QStringLiteral("%1 (user defined)").arg(F(D.OverheatingEnterAirChangeValue, 1));
    else if (D.OverheatingWindowOpening >= 0 &&
             D.OverheatingWindowOpening < static_cast<int>(WindowOpeningNames.size()))
        rate = QStringLiteral("%1 (%2)").arg(
            F(D.OverheatingEnterAirChangeValue, 2),
            WindowOpeningNames[static_cast<std::size_t>(D.OverheatingWindowOpening)].toString());
    else
        rate = QStringLiteral("%1 - Window opening undefined")
                   .arg(F(D.OverheatingEnterAirChangeValue, 2));
    factRow(QStringLiteral("Ventilation rate during hot weather (ach)"), rate);
}

// Lays out the opening tables: column 1 begins 40 mm from the margin and the next six follow at 25
// mm, which puts column 7 at 40 + 6 * 25 = 190 mm.
void setTableColumns() {
    column(0) = LeftMarginInches(false);
    column(1) = column(0) + 40 * kMillimetre;
    for (int c = 2; c <= 7; ++c)
        column(c) = column(c - 1) + 25 * kMillimetre;
}

// Prints the ventilation, transmission and total summer coefficients in one value column with
// their worksheet references. Box is indexed by the worksheet number itself, unlike the monthly
// boxes.
void printHeatLossRows(const TSAP_V99_Dwelling& D) {
    const auto row = [](const char* Label, double Value, const char* Reference) {
        PrintWorksheetRow6(QLatin1String(Label), {}, {}, {}, F(Value, 2), {},
                           QLatin1String(Reference), false, false);
    };
    row("Summer ventilation heat loss coefficient", D.HvSummer, "P1");
    row("Transmission heat loss coefficient", D.Box[37], "37");
    row("Summer heat loss coefficient", D.HeatLossEoefficientUnderSummerConditions, "P2");
    AdvanceLines(0.5);
}

void printOverhangRow(const TSAP_V99_Dwelling& D, const ListedOpening& L) {
    const TGlassElementV98& o = *L.Opening;
    const Orientations faces = SummerFaces(D);
    const double ratio = o.getOverhangDepthOverH();
    // A ratio of zero or below prints as a dash. NaN compares false with zero, so it is tested for
    // separately and reaches the formatter instead of passing for a missing overhang.
    PrintWorksheetRow6(o.getGlassElementCompasPointFaces(faces), {},
                       ratio > 0 || std::isnan(ratio) ? F(ratio, 2) : QStringLiteral("-"),
                       F(o.getZoverhangs(faces), 2), o.getOverhangTypeStr(), {}, {}, false, false);
}

void printShadingRow(const TSAP_V99_Dwelling& D, const ListedOpening& L) {
    const TGlassElementV98& o = *L.Opening;
    const Orientations faces = SummerFaces(D);
    const int version = D.getSAPVersion();
    // The factors follow the order of the table's headings: blinds, solar access, overhangs, Z
    // summer. The overhang factor has three decimals here and two in the overhang table, so 0.874
    // there reads 0.87.
    PrintWorksheetRow6(
        o.getGlassElementCompasPointFaces(faces), F(o.getZblinds(), 2),
        F(o.getGlassSolarAccessFactorV98(
              GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType, D.SAP_981, false,
              D.V98SAPType, D.Country, version),
          2),
        F(o.getZoverhangs(faces), 3),
        F(o.getZsummer(D.SAP_981, false, D.V98SAPType, faces, D.Country, version), 3), {},
        QStringLiteral("P8"), true, true);
}

void printGainsRow(const TSAP_V99_Dwelling& D, const ListedOpening& L) {
    const TGlassElementV98& o = *L.Opening;
    const Orientations faces = SummerFaces(D);
    const int version = D.getSAPVersion();
    // The U-value source changes how the working is written. Area 2.5, g 0.63 and frame factor 0.7
    // read "0.9 x 2.50" and "0.63 x 0.70"; with a BFRC value they read "2.50" and "0.63   --". The
    // gain itself comes from getGSummerSolar and is not multiplied out from these texts.
    const bool bfrc =
        o.getSourceOfGlassUvalue() == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
    const TransmittanceTypes solar = TransmittanceTypes::id_SolarTransmittanceType;
    const QString g = F(o.getTransmittanceFactors(solar), 2);
    PrintWorksheetRow6(
        o.getGlassElementCompasPointFaces(faces),
        bfrc ? F(o.getGlassArea(), 2) : QStringLiteral("0.9 x %1").arg(F(o.getGlassArea(), 2)),
        F(o.getFluxV99(FluxSeasons::id_CoolingFluxSeason, kJuly, D.LocationInCountry, faces,
                       version, D.V98SAPType, D.ATable171PostcodeRegion2012, false),
          2),
        bfrc ? QStringLiteral("%1   --").arg(g)
             : QStringLiteral("%1 x %2").arg(
                   g, F(o.getFrameFactor(solar, L.Element->CurtainWall, D.V98SAPType, true), 2)),
        F(o.getZsummer(D.SAP_981, false, D.V98SAPType, faces, D.Country, version), 2),
        F(o.getGSummerSolar(D.SAP_981, true, L.Element->CurtainWall, D.V98SAPType, kJuly,
                            D.LocationInCountry, faces, version, D.ATable171PostcodeRegion2012,
                            D.Country),
          0),
        {}, true, true);
}

// One opening table: the rows of the openings this call draws, the two heading rows before the
// first of them.
template <class Headings, class Row>
void printTable(ContinuedList& List, const std::vector<ListedOpening>& Openings, QStringView Part,
                bool WindowsOnly, const Headings& PrintHeadings, const Row& PrintRow) {
    // Marks the first row drawn by this call, not the first opening. A table continued on another
    // page therefore repeats its headings there, and a table without rows on this page prints
    // none.
    bool first = true;
    for (const ListedOpening& opening : Openings) {
        if (WindowsOnly && opening.KindOrder != 0)
            continue;
        const QString identity = OpeningIdentity(opening, Part);
        // The list decides by identity whether the row belongs to this page. rowDrawn below has to
        // be given the same identity, and only after the row has been printed.
        if (!List.drawsRow(identity))
            continue;
        if (first)
            PrintHeadings();
        first = false;
        PrintRow(opening);
        List.rowDrawn(identity);
    }
}

// Prints the monthly figures and the overall verdict. It changes the columns again and leaves them
// so; the caller puts them back.
void printSummerTable(const TSAP_V99_Dwelling& D) {
    AdvanceLines(0.5);
    // The long labels need a wider first column: the columns begin at 90, 105, 120, 135, 145, 155
    // and 165 mm from column 0.
    column(1) = column(0) + 90 * kMillimetre;
    for (int c = 2; c <= 4; ++c)
        column(c) = column(c - 1) + 15 * kMillimetre;
    for (int c = 5; c <= 7; ++c)
        column(c) = column(c - 1) + 10 * kMillimetre;
    PrintWorksheetRow6({}, {}, QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                       {}, {}, false, false);
    // Value is called with the calendar month and returns finished text, so each row chooses its
    // own source and number of decimals.
    const auto monthly = [](const QString& Label, auto Value, const QString& Reference) {
        std::array<QString, 3> texts;
        for (std::size_t i = 0; i < kSummerMonths.size(); ++i)
            texts[i] = Value(kSummerMonths[i]);
        PrintWorksheetRow6(Label, {}, texts[0], texts[1], texts[2], {}, Reference, false, false);
    };
    // The returned function keeps a reference to the box, so it may only be given one that
    // outlives the row, as those of D.Monthly do; a temporary would dangle.
    const auto box = [](const MonthlyBox& Box, int Decimals) {
        return [&Box, Decimals](int Month) {
            return F(Box[static_cast<std::size_t>(Month - 1)], Decimals);
        };
    };
    const Sap2012MonthlyBoxes& m = D.Monthly;
    monthly(QStringLiteral("Solar gains"), box(m.BoxP3, 0), QStringLiteral("P3"));
    monthly(QStringLiteral("Internal gains"),
            [&m](int Month) {
                const auto i = static_cast<std::size_t>(Month - 1);
                // Worked out here from two boxes, so the row has no reference of its own: 400 less
                // 30 prints as 370.
                return F(m.Box73[i] - m.Box70[i], 0);
            },
            {});
    monthly(QStringLiteral("Total summer gains"), box(m.BoxP5, 0), QStringLiteral("P5"));
    monthly(QStringLiteral("Summer gain/loss ratio"), box(m.BoxP6, 2), QStringLiteral("P6"));
    const int region = LocationToClimateRegion(D.LocationInCountry);
    monthly(QStringLiteral("External temperature (%1)")
                .arg(OverheatingLocationText(D.LocationInCountry)),
            [region](int Month) { return F(RegionalExternalTemperature(Month, region), 1); }, {});
    // The increment is one figure for the dwelling, so the month is ignored and the three columns
    // are equal.
    monthly(
        QStringLiteral("Thermal mass temperature increment (TMP=%1)").arg(F(D.OverheatingTMP, 1)),
        [&D](int) { return F(D.DeltaTMass, 2); }, {});
    monthly(QStringLiteral("Threshold temperature"), box(m.BoxP7, 2), QStringLiteral("P7"));
    monthly(QStringLiteral("Likelihood of high internal temperature"),
            [&m](int Month) {
                return getOverheatingLikelihoodStr(true,
                                                   m.BoxP7[static_cast<std::size_t>(Month - 1)]);
            },
            {});
    // The verdict is taken from D.Tthreshold, not from the monthly P7 values that gave the words
    // in the row above.
    AdvanceLines(0.5);
    const FontStyles bold = FontStyle::Bold;
    PrintWorksheetStyledRow(QStringLiteral("Assessment of likelihood of high internal temperature"),
                            {}, {}, getOverheatingLikelihoodStr(false, D.Tthreshold), {}, {}, bold,
                            bold, bold, bold, bold, bold);
    // Whatever is drawn next starts from the base font, not from the bold of the verdict row.
    SetBasePrintFont();
}

} // namespace

QString OverheatingLocationText(int LocationInCountry) {
    return TableEntry(SAPRegionNames, LocationInCountry).toString();
}

QString OverheatingOrientationText(int Orientation) {
    return TableEntry(CompassNames, Orientation).toString();
}

QString OverheatingOvershadingText(int Overshading) {
    return TableEntry(WindowOvershadingNames, Overshading).toString();
}

// Works in one of three modes. A preview needs no page mark and always prints the June to August
// table; measuring records the mark and the rows the page takes; drawing repeats only what was
// recorded.
SectionResult DrawOverheatingSection(SAPPageContext& Context) {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    TSAP_V99_Dwelling* found = CurrentWorksheetDwelling();
    // Without a dwelling no key is recorded, and the answer depends on the print line alone.
    if (found == nullptr)
        return SectionFitResult(false);
    TSAP_V99_Dwelling& d = *found;
    const bool preview = gSapReport.SAPSectionPreview;
    const bool measuring = gPrint.GlobalMeasureOnly;
    const bool firstOnPage = gSapReport.SAPFirstSectionOnPage;
    QStringList& shadingKeys = gSapReport.SAPOverheatingPart1RowKeys;
    QStringList& gainKeys = gSapReport.SAPOverheatingPart2RowKeys;
    // The sizes must be read before the page mark is appended below, as the roll-back at the end
    // cuts the lists back to them.
    const qsizetype shadingKeysBefore = shadingKeys.size();
    const qsizetype gainKeysBefore = gainKeys.size();
    ContinuedList shading(shadingKeys, Context);
    ContinuedList gains(gainKeys, Context);

    // The pages the section is drawn on carry its mark; a page without it draws nothing of it.
    const QString onPage = RowIdentity(u"section", gSapReport.SAPWorksheetKind);
    if (!preview) {
        if (measuring)
            shadingKeys.append(shading.key(onPage));
        else if (!shading.drawsRow(onPage))
            return SectionResult::PageFull;
    }

    printHeadingAndFacts(d);
    // Saved only after both early returns, so that each save meets its restore further down.
    SaveWorksheetColumns();
    setTableColumns();
    PrintWorksheetRule(0.5);
    printHeatLossRows(d);

    const std::vector<ListedOpening> openings = ListedOpenings(d);
    printTable(
        shading, openings, u"Part0", true,
        [] {
            PrintWorksheetRow(QStringLiteral("Overhangs"), {}, {}, {}, {}, {}, false);
            PrintWorksheetRow(QStringLiteral("Orientation"), {}, QStringLiteral("Ratio"),
                              QStringLiteral("Z_overhangs"), QStringLiteral("Overhang type"), {},
                              false);
        },
        [&d](const ListedOpening& o) { printOverhangRow(d, o); });
    AdvanceLines(0.5);
    // A row past the page's limit stops the recording of all three tables.
    const auto carryStop = [](const ContinuedList& From, ContinuedList& To) {
        if (From.leftRowsToNextPage())
            To.stopRecording();
    };
    printTable(
        shading, openings, u"Part1", false,
        [] {
            PrintWorksheetRow(QStringLiteral("Solar shading"), {}, {}, {}, {}, {}, false);
            PrintWorksheetRow(QStringLiteral("Orientation"), QStringLiteral("Z blinds"),
                              QStringLiteral("Solar access"), QStringLiteral("Overhangs"),
                              QStringLiteral("Z summer"), {}, false);
        },
        [&d](const ListedOpening& o) { printShadingRow(d, o); });
    AdvanceLines(0.5);
    // Must come before the gains table, or gains rows could be recorded for this page while
    // shading rows still wait for the next.
    carryStop(shading, gains);
    printTable(
        gains, openings, u"Part2", false,
        [] {
            PrintWorksheetRow(QStringLiteral("Solar gains (calculation for July)"), {}, {}, {}, {},
                              {}, false);
            PrintWorksheetRow6(QStringLiteral("Orientation"), QStringLiteral("Area"),
                               QStringLiteral("Flux"), QStringLiteral("g & FF"),
                               QStringLiteral("Shading"), QStringLiteral("Gains"), {}, false,
                               false);
        },
        [&d](const ListedOpening& o) { printGainsRow(d, o); });
    // The dwelling's July figure, read from element 6, not a sum of the rows on this page; it is
    // therefore the same on each page of the section.
    PrintWorksheetRow6(QStringLiteral("Total"), {}, {}, {}, {},
                       F(d.Monthly.BoxP3[static_cast<std::size_t>(kJuly - 1)], 0), {}, false, true);

    // The June to August table and the verdict: on the page with room for them after "Total".
    const QString summer = RowIdentity(u"summer", gSapReport.SAPWorksheetKind);
    bool summerPrinted = false;
    if (preview) {
        printSummerTable(d);
        summerPrinted = true;
    } else if (measuring) {
        const bool rowsLeft = shading.leftRowsToNextPage() || gains.leftRowsToNextPage();
        const double room = gPrint.GlobalPageBottomLimit - gPrint.GlobalPrintY;
        // The table goes here only when no opening row is left over and twelve lines remain: at a
        // line height of 0.15 inches that is 1.8 inches, and exactly 1.8 is enough.
        if (!rowsLeft && !(room < kSummerTableLines * gPrint.GlobalLineHeight)) {
            printSummerTable(d);
            // This key is what makes the drawing pass print the table on the same page.
            gainKeys.append(gains.key(summer));
            summerPrinted = true;
        }
    } else if (gains.drawsRow(summer)) {
        printSummerTable(d);
        summerPrinted = true;
    }
    RestoreWorksheetColumns();

    const SectionResult answer = summerPrinted ? SectionFitResult(false) : SectionResult::PageFull;
    // A section that goes on to the next page begins that page instead, unless it is already the
    // first on this one: what it placed here is given back.
    if (answer == SectionResult::PageFull && measuring && !preview && !firstOnPage) {
        // The page mark goes with the rows, and the summer key too if it was added, so the drawing
        // pass finds no mark and leaves this page at once. A section that is first on its page
        // keeps its rows; moving it on again would never place it.
        shadingKeys.resize(shadingKeysBefore);
        gainKeys.resize(gainKeysBefore);
    }
    return answer;
}
