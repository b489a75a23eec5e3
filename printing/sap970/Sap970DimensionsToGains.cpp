// Sections 1 to 6 of the SAP 9.70 worksheet: dimensions, ventilation, heat losses, water heating,
// internal gains and solar gains, each in its United Kingdom and Republic of Ireland variant.
// The sections print the stored results of the dwelling's run and compute nothing but the few
// products a row names.

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sap970/Sap970WorksheetRows.h"
#include "printing/sap970/Sap970WorksheetSections.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

using namespace Sap970Rows;

// A row of a count, its multiplier and the air flow it gives.
void countRow(const QString& Text, const QString& Count, const QString& Multiplier,
              const QString& Flow) {
    // The row has six cells; the second and the last stay empty so that count, multiplier and flow
    // fall under the column titles. The multiplier is text, and the flow comes in already worked
    // out, so changing one does not change the other.
    PrintV98Row({Text, {}, Count, Multiplier, Flow, {}});
}

// Prints down the worksheet in box order, from openings to air changes to the ventilation system.
// The pressure test decides how many rows stand in the middle, and both branches meet again at box
// 19.
void printUkVentilation(const TDwelling& d) {
    PrintWorksheetHeading(QStringLiteral("2. Ventilation rate"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("m³ per hour"));
    countRow(Label(107), Number(d.VentValues[1], 0), QStringLiteral("x  40"), BoxOf(d, 7));
    countRow(Label(108), Number(d.VentValues[2], 0), QStringLiteral("x  20"), BoxOf(d, 8));
    countRow(Label(109), Number(d.VentValues[3], 0), QStringLiteral("x  10"), BoxOf(d, 9));
    // This row has no stored count to show, so the count cell is left empty beside its multiplier,
    // and the flow is read from box 143, outside the run of boxes 7 to 9.
    countRow(QStringLiteral("Other"), {}, QStringLiteral("x  10"), BoxOf(d, 143));
    AdvanceLines(1);
    PrintV98ColumnTitles({}, {}, QStringLiteral("Air changes per hour"));
    C4Row(Label(110), BoxOf(d, 10));
    // A tested dwelling shows the one stored test figure in VentValues[7]. Otherwise the rate is
    // built up over boxes 11 to 17 from height, construction, floor, lobby and the rest, so none
    // of those rows appear beside a test result.
    if (d.PressTest == PressTests::id_PressTest) {
        C4Row(Label(111), Number(d.VentValues[7]));
    } else {
        C2Row(Label(113), BoxOf(d, 11, 0));
        C4Row(Label(114), BoxOf(d, 12));
        // Masonry takes label 116 and every other construction type, an undefined one included,
        // falls to label 115.
        C4Row(Label(d.ConstructionType == ConstructionTypes::id_Masonry ? 116 : 115), BoxOf(d, 13));
        // A non-timber floor drops the row altogether, and box 14 is then not shown. Any other
        // floor type prints it, with the label picked from the type.
        if (d.FloorType != FloorTypes::id_NonTimber)
            C4Row(Label(WorksheetFloorTypeLabel(d.FloorType)), BoxOf(d, 14));
        C4Row(Label(d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 189 : 119), BoxOf(d, 15));
        C3Row(Label(120), BoxOf(d, 16));
        C4Row(Label(121), BoxOf(d, 17));
    }
    C4Row(Label(112), BoxOf(d, 19));
    C2Row(Label(122), BoxOf(d, 20));
    C2Row(Label(123), BoxOf(d, 21));
    // Each system names itself in a text row, but just the natural case adds a figure, box 23. An
    // undefined system prints nothing here, and box 25 closes the section in all cases.
    switch (d.VentType) {
    case BuildingVentilations::id_Natural:
        TextRow(Label(126));
        C4Row(Label(188), BoxOf(d, 23));
        break;
    case BuildingVentilations::id_MechNoRecover:
        TextRow(Label(125));
        break;
    case BuildingVentilations::id_MechWithRecover:
        TextRow(Label(124));
        break;
    case BuildingVentilations::id_UndefinedBuildingVentilation:
        break;
    }
    C4Row(Label(127), BoxOf(d, 25));
}

// Mixes two sources: the SI_ fields hold the figures particular to this variant, while the storey
// effect and the shelter rows reuse the numbered boxes 12, 20 and 21. No total is summed here, so
// a changed row does not carry into the totals below it.
void printIrishVentilation(const TDwelling& d) {
    PrintWorksheetHeading(QStringLiteral("3. Rate of heat losses due to ventilation"));
    AdvanceLines(0.5);
    // Stays empty for a construction type other than the two tested, and the row is then printed
    // with its lead-in text and figure alone.
    QString construction;
    if (d.ConstructionType == ConstructionTypes::id_Masonry)
        construction = QStringLiteral("Standard");
    else if (d.ConstructionType == ConstructionTypes::id_TimberFrame)
        construction = QStringLiteral("\"Sealed\"");
    TextRow(QStringLiteral("a) Basic air change rate"));
    C4Row(QStringLiteral("i) effect of type of construction ") + construction, Number(d.SI_Box32));
    C4Row(QStringLiteral("ii) effect of height ((no. of storeys - 1) x 0.1) ach"), BoxOf(d, 12));
    C4Row(QStringLiteral("iii) suspended timber floor:- (0.1/no. of storeys) ach"),
          Number(d.SI_Box34));
    C4Row(QStringLiteral("Total basic air change rate"), Number(d.SI_Box35));
    AdvanceLines(0.5);
    C4Row(QStringLiteral("b) Effect of flues, vents, fans etGlobalC."),
          QStringLiteral("m³ per hour"));
    // The counts in VentValues[1] to [3] are the ones the United Kingdom variant prints, here
    // under other descriptions. The counts of permanent vents, fans and doors come from SI_ fields
    // of their own.
    countRow(QStringLiteral("Number of large flues/chimneys"), Number(d.VentValues[1], 0),
             QStringLiteral("x 40"), Number(d.SI_Box36));
    countRow(QStringLiteral("Number of small flues"), Number(d.VentValues[2], 0),
             QStringLiteral("x 20"), Number(d.SI_Box37));
    TextRow(QStringLiteral("Number of permanent vents"));
    countRow(QStringLiteral("Large (opening > 5000mm²)"),
             QString::number(d.SI_NumberOfLargePermanentVents), QStringLiteral("x 15"),
             Number(d.SI_Box38));
    countRow(QStringLiteral("Small (opening < 5000mm²)"),
             QString::number(d.SI_NumberOfSmallPermanentVents), QStringLiteral("x 8"),
             Number(d.SI_Box39));
    countRow(QStringLiteral("Number of passive vents"), Number(d.VentValues[3], 0),
             QStringLiteral("x 10"), Number(d.SI_Box40));
    countRow(QStringLiteral("Number of fans"), QString::number(d.SI_NumberOfFans),
             QStringLiteral("x 10"), Number(d.SI_Box41));
    countRow(QStringLiteral("No. of ext. doors without draught lobby"),
             QString::number(d.SI_NumberOfExtDoorsWithoutDraughtLobbies), QStringLiteral("x 10"),
             Number(d.SI_Box42));
    C4Row(QStringLiteral(
              "Total air change rate due to chimneys, flues, vents, fans, etGlobalC. (ach)"),
          Number(d.SI_Box43));
    AdvanceLines(0.5);
    C4Row(QStringLiteral("Gross air change rate"), Number(d.SI_Box44));
    TextRow(QStringLiteral("Adjustment for degree of shelter"));
    C4Row(QStringLiteral("No. of sides sheltered"), BoxOf(d, 20));
    C4Row(QStringLiteral("Shelter factor"), BoxOf(d, 21));
    C4Row(QStringLiteral("Adjusted air change rate"), Number(d.SI_Box47));
    C4Row(QStringLiteral("Effective air change rate (allowing for occupant controlled "
                         "ventilation)"),
          Number(d.SI_Box48));
    C4Row(QStringLiteral("Rate of heat loss due to ventilation"), Number(d.SI_Box49));
    C4Row(QStringLiteral("Specific heat loss - fabric and infiltration"), Number(d.SI_Box50));
}

// Windows and rooflights lose heat through 0.9 of their U-value outside the Republic of Ireland.
bool uvalueFactored(const TDwelling& d, const TGlassElementOld& o) {
    using K = WindowRooflightDoorElements;
    // Three opening kinds take the factor: windows and the two double-glazed rooflight kinds. Any
    // other kind, such as a door, keeps its full U-value, and in the Republic of Ireland no kind
    // is factored.
    const K kind = o.WindowRooflightDoorElement;
    return !V97InSouthernIreland(d) && (kind == K::id_Window || kind == K::id_RLightDblUnder70 ||
                                        kind == K::id_RLightDblOver70);
}

QString openingName(const TGlassElementOld& o) {
    return o.getGlassElementTypeName() + o.getzGlassElementName(true);
}

// The key is made from the opening's kind, glass type and indices, not its description, so two
// openings with the same text stay apart. The leading "a" separates openings from the elements
// ("b") and the totals ("t") recorded in the same list.
QString openingIdentity(const V97WorksheetOpening& o) {
    return RowIdentity(u"a", o.Kind, o.GlassType, o.ElementIndex, o.OpeningIndex);
}

// The rows of a list that runs on over pages: the first row of a call is placed on its page
// however tall it is (a row taller than an empty page would else be sent on for ever).
class PlacedRows {
public:
    // Make one of these for each call of a section, after its list, because the first-row flag
    // belongs to the object and starts afresh with it.
    explicit PlacedRows(ContinuedList& List) : m_list(List) {}
    void drawn(const QString& Identity) {
        // The first row goes through rowPlaced and later ones through rowDrawn. The caller has
        // printed the row by this time, so the call records it and does not decide whether it is
        // drawn.
        if (m_first)
            m_list.rowPlaced(Identity);
        else
            m_list.rowDrawn(Identity);
        m_first = false;
    }

private:
    // Held by reference and not owned: the list has to outlive this object, as it does in the
    // sections, which declare it first.
    ContinuedList& m_list;
    bool m_first = true;
};

// The totals of a list, placed once on the page that has room for them after its last row.
// False when this page has no room for them.
template <class Print>
bool printTotalsOnce(ContinuedList& List, PlacedRows& Rows, int LinesNeeded, Print print) {
    // The preview skips the test for room. Otherwise the print position may be no lower than the
    // page limit less the lines needed: with a limit of 1000, a line height of 12 and 4 lines, the
    // totals still go in at 952 but not at 953.
    if (!gSapReport.SAPSectionPreview &&
        !(gPrint.GlobalPrintY <=
          gPrint.GlobalPageBottomLimit - LinesNeeded * gPrint.GlobalLineHeight))
        return false;
    // A fixed key is enough, since a list has a single block of totals.
    const QString totals = QStringLiteral("t");
    // When the list turns the totals down nothing is printed, yet the result is still true: false
    // is kept for lack of room, which the callers answer with PageFull.
    if (List.drawsRow(totals)) {
        AdvanceLines(1);
        print();
        AdvanceLines(1);
        // Recorded through the same PlacedRows as the rows above. If a page carries no other row,
        // the totals are its first row and are placed as such.
        Rows.drawn(totals);
    }
    return true;
}

} // namespace

// Common start of the sections: resets font and alignment, so that a section does not inherit them
// from whatever was drawn before, then hands back the selected dwelling. The result can be null,
// and each section then returns Complete with nothing printed.
const TDwelling* StartV97Section() {
    SetBasePrintFont();
    // Without a canvas the alignment is skipped, but the dwelling is still returned.
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    return SelectedDwelling();
}

// The one test by which the sections choose between their two variants; any country other than
// this value gets the United Kingdom one.
bool V97InSouthernIreland(const TDwelling& Dwelling) {
    return Dwelling.Country == Countries::id_SoutherIreland;
}

SectionResult DrawV97WorksheetTitleAndDimensions(SAPPageContext& Context) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    const bool preview = gSapReport.SAPSectionPreview;
    // The page header needs all four conditions: headers switched on, real drawing and not
    // measuring, no preview, and the first page. The project header below tests just the preview,
    // so it is also drawn while measuring.
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && !preview && Context.PageNumber == 1)
        PrintPageHeader();
    if (!preview)
        DrawProjectHeader(true, KivoProducts::id_SAP);
    // Set again because the headers were drawn after StartV97Section set it; the rows below should
    // not depend on the font they leave behind.
    SetBasePrintFont();
    PrintWorksheetHeading(QStringLiteral("1. Overall dwelling dimensions"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("Av. Storey"),
                         QStringLiteral("Volume"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("height (m)"),
                         QStringLiteral("(m³)"));
    // The storey arrays are read from index 1, and the label follows the index: storey 3 takes
    // label 103. All four rows are printed, including those of storeys the dwelling does not have.
    for (int storey = 1; storey <= 4; ++storey)
        PrintV98Row({Label(100 + storey),
                     {},
                     Number(d.FloorArea[storey]),
                     Number(d.RoomHeight[storey]),
                     Number(d.Volume[storey]),
                     {}});
    C2Row(Label(105), Number(d.TotalFloorArea));
    C4Row(Label(106), Number(d.DwellingVolume));
    return EndV98Section();
}

SectionResult DrawV97Ventilation(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    if (V97InSouthernIreland(*found))
        printIrishVentilation(*found);
    else
        printUkVentilation(*found);
    return EndV98Section();
}

// Is called once for each page the list needs. Each call prints the headings again, passes over
// the rows recorded on earlier pages, draws the others and then tries the totals; until those are
// placed it returns PageFull.
SectionResult DrawV97HeatLosses(SAPPageContext& Context) {
    SetBasePrintFont();
    // Comes before any heading is printed, so a section sent on to the next page leaves nothing on
    // this one.
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    const bool irish = V97InSouthernIreland(d);
    PrintWorksheetHeading(irish
                              ? QStringLiteral("2. Rate of heat losses through the building fabric")
                              : QStringLiteral("3. Heat losses and heat loss parameter"));
    PrintV98ColumnTitles(QStringLiteral("Area"), QStringLiteral("U-value"),
                         QStringLiteral("A x U"));
    PrintV98ColumnTitles(QStringLiteral("(m²)"), QStringLiteral("(W/m²K)"),
                         QStringLiteral("(W/K)"));
    // The row keys live in the report state and not in this function, which is how a later call
    // knows what earlier pages already carry.
    ContinuedList list(gSapReport.SAPHeatLossRowKeys, Context);
    PlacedRows rows(list);
    for (const V97WorksheetOpening& listed : V97WorksheetOpenings(d)) {
        const QString identity = openingIdentity(listed);
        if (!list.drawsRow(identity))
            continue;
        const TGlassElementOld& o = *listed.Opening;
        // The factor goes into both the U-value text and the product, and the two must agree. With
        // a stored U x A of 20, a factored window prints "0.9 x" before its U-value and 18 in the
        // last column; a door prints 20.
        const bool factored = uvalueFactored(d, o);
        QString uValue = Number(o.getGlassFactoredUvalue());
        if (factored)
            uValue = QStringLiteral("0.9 x ") + uValue;
        PrintV98WrappedRow({openingName(o),
                            {},
                            Number(o.getGlassArea()),
                            uValue,
                            Number((factored ? 0.9 : 1) * o.getGlassFactoredUA()),
                            {}});
        // A blank description, or one of spaces, would otherwise take up a line under the opening.
        if (!o.Description.trimmed().isEmpty())
            PrintV98Description(o.Description);
        rows.drawn(identity);
    }
    // A dwelling can have no element collection; the openings and the totals are then printed
    // without it.
    if (d.ElementCollection) {
        const ElementList& elements = *d.ElementCollection;
        // The outer loop groups the elements by type, and the inner one keeps the collection's
        // order within a type. An element matches one pass at most, so it gets a single row, and a
        // type outside 1 to 19 gets none.
        for (int type = 1; type <= 19; ++type)
            for (int e = 0; e < elements.count(); ++e) {
                const TElement& element = *elements.object(e);
                // An element that loses no heat is left out of the list, so the areas shown need
                // not include every element of the dwelling.
                if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                    continue;
                // The index is the element's place in the whole collection, not within its type.
                // The collection must therefore keep its order between the pages of one run, or
                // rows would be skipped or repeated.
                const QString identity = RowIdentity(u"b", type, e);
                if (!list.drawsRow(identity))
                    continue;
                QString uValue = Number(element.getFactoredUvalue());
                // The resistance is added to the text for information; the U-value and the product
                // printed beside it are the stored ones. Texts of 0.35 and 0.5 give "0.35
                // (Ru=0.5)".
                if (element.getThermalResOfUnheatedSpace() != 0)
                    uValue = QStringLiteral("%1 (Ru=%2)")
                                 .arg(uValue, Number(element.getThermalResOfUnheatedSpace()));
                PrintV98Row({ElementTypeName(element.ElementType),
                             {},
                             Number(element.getNetArea()),
                             uValue,
                             Number(element.getFactoredUA()),
                             {}});
                PrintV98Description(element.Description);
                // Recorded after the description, so that the row and its description count as one
                // entry and stay together in the list.
                rows.drawn(identity);
            }
    }
    // Four lines are one blank line and the three rows that either variant prints. The blank line
    // after the totals is not reserved.
    const bool placed = printTotalsOnce(list, rows, 4, [&d, irish] {
        if (irish) {
            C4Row(QStringLiteral("Area of Exposed and Semi-exposed Elements (At)"),
                  Number(d.SI_Box29));
            C4Row(QStringLiteral("Rate of heat loss through the fabric"), Number(d.SI_Box30));
            C4Row(QStringLiteral("Rate of heat loss due to Thermal Bridging"), Number(d.SI_Box31));
        } else {
            C4Row(Label(128), BoxOf(d, 36));
            C4Row(Label(129), BoxOf(d, 37));
            C4Row(Label(130), BoxOf(d, 38));
        }
    });
    // The rows drawn on this page stay recorded, so the next call prints the headings and goes on
    // to the totals without repeating them.
    if (!placed)
        return SectionResult::PageFull;
    // printTotalsOnce has already left a blank line after the totals, so the section closes
    // without EndV98Section.
    return SectionFitResult(false);
}

// Three flags worked out first steer both variants: heating at the point of use drops distribution
// and storage losses together, a missing store drops the storage rows, and community heating
// brings one of them back.
SectionResult DrawV97WaterHeating(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    const bool irish = V97InSouthernIreland(d);
    const bool instant = d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse;
    const bool noStore =
        HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, d.TankVolumeReal, 0);
    const bool community = d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    if (irish) {
        PrintWorksheetHeading(QStringLiteral("4. Water heating"));
        C4Row(Label(131), BoxOf(d, 39));
        // Water heated at the point of use has one text row in place of all distribution and
        // storage rows. The primary circuit and total rows below are printed all the same.
        if (instant) {
            TextRow(Label(132));
        } else {
            TextRow(QStringLiteral("Allowance for losses"));
            C4Row(QStringLiteral("Distribution losses"), BoxOf(d, 40));
            if (noStore) {
                // Box 43 is normally the last of the storage rows. A community scheme without a
                // store still shows it, ahead of the text row.
                if (community)
                    C4Row(Label(137), BoxOf(d, 43));
                TextRow(Label(134));
            } else {
                TextRow(QStringLiteral("Storage losses"));
                C4Row(QStringLiteral("Tank volume"), BoxOf(d, 41));
                C4Row(QStringLiteral("Tank loss factor"), BoxOf(d, 42));
                C4Row(QStringLiteral("Tank losses"), BoxOf(d, 43));
            }
        }
        C4Row(QStringLiteral("Primary circuit losses"), BoxOf(d, 48));
        C4Row(QStringLiteral("Total losses"), BoxOf(d, 49));
        C4Row(QStringLiteral("Energy for water heating"), BoxOf(d, 51));
        // The Irish section closes without a blank line.
        return SectionFitResult(true);
    }
    PrintWorksheetHeading(QStringLiteral("4. Water heating energy requirements"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("GJ/year"));
    C4Row(Label(131), BoxOf(d, 39));
    if (instant) {
        TextRow(Label(132));
    } else {
        C4Row(Label(133), BoxOf(d, 40));
        if (noStore) {
            if (community)
                C4Row(Label(137), BoxOf(d, 43));
            TextRow(Label(134));
        } else {
            C2Row(Label(135), BoxOf(d, 41));
            // Box 144 is printed out of number order, between boxes 41 and 42, to stand with the
            // other factors of the storage loss.
            C2Row(QStringLiteral("Volume factor"), BoxOf(d, 144));
            C2Row(Label(136), BoxOf(d, 42, 4));
            C4Row(Label(137), BoxOf(d, 43));
            // A box 44 of exactly zero gives one text row; any other value prints it and the three
            // boxes that follow.
            if (d.Box[44] != 0) {
                C2Row(Label(139), BoxOf(d, 44));
                // Labels 140 to 142 go with boxes 45 to 47: for n = 2, label 142 with box 47. The
                // label stands in the second cell and the value in the third, unlike the rows
                // around them.
                for (int n = 0; n < 3; ++n)
                    PrintV98Row({{}, Label(140 + n), BoxOf(d, 45 + n), {}, {}, {}});
            } else {
                TextRow(Label(138));
            }
        }
    }
    C4Row(Label(143), BoxOf(d, 48));
    C4Row(Label(144), BoxOf(d, 49));
    // The value -1 marks the row as not applying. A zero is a real figure and is still printed.
    if (d.Box[50] != -1)
        C2Row(Label(145), BoxOf(d, 50));
    C4Row(Label(146), BoxOf(d, 51));
    C4Row(Label(147), BoxOf(d, 52));
    return EndV98Section();
}

SectionResult DrawV97InternalGains(SAPPageContext&) {
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    // The Irish worksheet has no such section; its solar gains section prints boxes 53, 140 and 55
    // among the other gains. Complete lets the report go on to the next section.
    if (V97InSouthernIreland(d))
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("5. Internal gains"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("GJ/year"));
    PrintV98ColumnTitles({}, {}, QStringLiteral("Watts"));
    C4Row(Label(148), BoxOf(d, 53));
    C4Row(Label(217), BoxOf(d, 140));
    C4Row(Label(149), BoxOf(d, 54));
    C4Row(Label(150), BoxOf(d, 55));
    return EndV98Section();
}

// Works through the pages as the heat losses do, but lists the openings alone, and its closing
// rows go from the gains to their useful part.
SectionResult DrawV97SolarGains(SAPPageContext& Context) {
    SetBasePrintFont();
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    const TDwelling* found = StartV97Section();
    if (found == nullptr)
        return SectionResult::Complete;
    const TDwelling& d = *found;
    const bool irish = V97InSouthernIreland(d);
    PrintWorksheetHeading(irish ? QStringLiteral("5. Solar and other energy gains")
                                : QStringLiteral("6. Solar gains"));
    if (irish)
        TextRow(QStringLiteral("a) Solar gains"));
    PrintV98ColumnTitles(QStringLiteral("Access factor"), QStringLiteral("Flux"),
                         QStringLiteral("Gains"));
    PrintV98ColumnTitles(QStringLiteral("& Area (m²)"), QStringLiteral("(W/m²)"),
                         QStringLiteral("(W)"));
    // Has its own set of keys: the openings carry the same identities here as in the heat losses,
    // and shared keys would make them look already drawn.
    ContinuedList list(gSapReport.SAPSolarGainRowKeys, Context);
    PlacedRows rows(list);
    for (const V97WorksheetOpening& listed : V97WorksheetOpenings(d)) {
        const QString identity = openingIdentity(listed);
        if (!list.drawsRow(identity))
            continue;
        const TGlassElementOld& o = *listed.Opening;
        // Appears twice in the row: in the text beside the area, and as the multiplier of the
        // gains, which getGains returns without it. Gains of 200 W with an access factor of 0.8
        // print as 160.
        const double access = o.getGlassSolarAccessFactor();
        PrintV98WrappedRow(
            {openingName(o),
             {},
             QStringLiteral("%1 x %2 ").arg(Number(access), Number(o.getGlassArea())),
             Number(o.getFlux(d.Country), 1),
             Number(o.getGains(d.Country) * access),
             {}});
        if (!o.Description.trimmed().isEmpty())
            PrintV98Description(o.Description);
        rows.drawn(identity);
    }
    // Fourteen lines cover the Irish block, which has twelve rows after its blank line. The United
    // Kingdom block has five rows but asks for the same room, so it can move to a new page
    // although it would have fitted.
    const bool placed = printTotalsOnce(list, rows, 14, [&d, irish] {
        if (irish) {
            TextRow(QStringLiteral("a) Other gains"));
            PrintV98ColumnTitles({}, {}, QStringLiteral("Gains"));
            PrintV98ColumnTitles({}, {}, QStringLiteral("(W)"));
            C4Row(QStringLiteral("i) Water heating"), BoxOf(d, 52));
            C4Row(QStringLiteral("ii) Lights, appliances, cooking, occupants, etGlobalC."),
                  BoxOf(d, 53));
            C4Row(QStringLiteral("Table 36 Note2 additional gains"), BoxOf(d, 140));
            C4Row(QStringLiteral("Total other gains"), BoxOf(d, 55));
            C4Row(QStringLiteral("Total gains"), BoxOf(d, 66));
            C4Row(QStringLiteral("Gain/Loss ratio"), BoxOf(d, 67));
            C4Row(QStringLiteral("Utilisation factor"), BoxOf(d, 68));
            C4Row(QStringLiteral("Useful gains"), BoxOf(d, 69));
            C4Row(QStringLiteral("Temperature rise from gains"), Number(d.SI_Box76));
        } else {
            // Labels and boxes run in step, from label 152 with box 65 to label 156 with box 69,
            // so a change to either range must keep the pairs together.
            for (int n = 0; n < 5; ++n)
                C4Row(Label(152 + n), BoxOf(d, 65 + n));
        }
    });
    if (!placed)
        return SectionResult::PageFull;
    return SectionFitResult(false);
}
