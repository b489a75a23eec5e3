/*
 * Turns a dwelling's fabric elements and their openings into project file records. Data passes
 * through two steps: an object is copied into a plain record struct, then a Transfer function of
 * the same name as the one the reader calls sends the fields to the file through a
 * ProjectRecordWriter. Order matters, because the reader takes an element count, then an element
 * record, then as many opening records as that record announced. The opening count and the opening
 * loop must therefore agree on which list entries are openings.
 */
#include "sapmodel/projectfile/ElementRecordWriter.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/projectfile/ElementRecordFields.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

namespace {

// The head fields that both opening classes hold alike.
template <class Head, class Opening> void FillCommonHead(Head& r, const Opening& o) {
    r.Area = o.getGlassArea();
    r.Frame = o.Frame;
    // Read back from the record just below, so this assignment has to come before the test on the
    // gap. For other gaps the description keeps the record's default.
    r.AirGapCode = o.getAirGapCode();
    // The gap's own text, which the record holds only for an "other" gap.
    if (r.AirGapCode == GlassSpaces::id_OtherGlassSpace)
        r.AirGapDescription = o.getAirGapDescription();
    r.Description = o.Description;
    r.UvalueFactor = o.getGlassUvalueFactor();
    r.CostPer = o.CostPer;
    r.WindowSize = o.getStdWindowSize();
    r.NumberOff = o.NumberOff;
}

GlassElementV98Record RecordOf(const TGlassElementV98& o) {
    GlassElementV98Record r;
    FillCommonHead(r, o);
    // This record holds the type as a plain int, which lets the reader check its range before
    // casting it back to the enumeration.
    r.GlassType = static_cast<int>(o.NewGlassElementType);
    r.Uvalue = o.GetGlassUvalue(false);
    r.Orientation = o.FaceOfBuilding;
    r.mmHeight = o.getmmWindowHeight(false);
    r.mmWidth = o.getmmWindowWidth(false);
    r.Overshading = o.Overshading;
    r.SourceOfGlassUvalue = o.getSourceOfGlassUvalue();
    r.UseUserdefinedFrameFactor = o.UseUserdefinedFrameFactor;
    r.BFRC_GWindow = o.BFRC_GWindow;
    r.UserdefinedFrameFactor = o.UserdefinedFrameFactor;
    r.RooflightPitch = o.RooflightPitch;
    r.WindowRooflightDoorElement = o.getWindowRooflightDoorElement();
    r.mmOverhangDepth = o.mmOverhangDepth;
    r.OverheatingBlindsCurtainsAndShutters = o.OverheatingBlindsCurtainsAndShutters;
    r.OverheatingFractionOfDaylightHoursClosed = o.OverheatingFractionOfDaylightHoursClosed;
    r.mmOverhangWidth = o.mmOverhangWidth;
    r.SortFall_id = o.SortFall_id;
    return r;
}

// Overload for the older opening class, whose record keeps the glazing type as the enumeration
// itself and takes its orientation from Orientation, not FaceOfBuilding.
GlassElementOldRecord RecordOf(const TGlassElementOld& o) {
    GlassElementOldRecord r;
    FillCommonHead(r, o);
    r.GlassType = o.NewGlassElementType;
    r.Uvalue = o.getGlassUvalue();
    r.Orientation = o.Orientation;
    r.mmHeight = o.getWindowHeight();
    r.mmWidth = o.getWindowWidth();
    r.GlassSolarAccessFactor = o.getGlassSolarAccessFactor();
    r.ManuDeclaredGlassUvalue = o.getManuDeclaredGlassUvalue();
    r.WindowRooflightDoorElement = o.getWindowRooflightDoorElement();
    return r;
}

// The openings that the element's glazing list refers to.
int OpeningCount(const TElement& Element) {
    // Null references and references to neither opening class are not counted, since nothing is
    // written for them. A list of three entries with one null gives 2, and the reader then reads
    // two opening records. Without a glazing list the count is 0.
    int count = 0;
    if (Element.GlassCollection)
        for (int i = 0; i < Element.GlassCollection->count(); ++i) {
            const GlassElementRef* ref = Element.GlassCollection->object(i);
            count += ref && (ref->v98() || ref->old()) ? 1 : 0;
        }
    return count;
}

} // namespace

void WriteGlassElementV98Record(ProjectFileWriter& File, const TGlassElementV98& Opening) {
    ProjectRecordWriter io(File);
    const GlassElementV98Record record = RecordOf(Opening);
    TransferGlassElementV98Record(io, record);
}

void WriteGlassElementOldRecord(ProjectFileWriter& File, const TGlassElementOld& Opening) {
    ProjectRecordWriter io(File);
    const GlassElementOldRecord record = RecordOf(Opening);
    TransferGlassElementOldRecord(io, record);
}

void WriteElementRecord(ProjectFileWriter& File, const TElement& Element) {
    // Designated initialisers must follow the order in which ElementRecord declares its fields, so
    // a field moved there has to move here too. The area is the one the user entered, which the
    // reader hands back to the element's constructor.
    const ElementRecord record{
        .ElementType = Element.ElementType,
        .Uvalue = Element.getUvalue(),
        .Area = Element.getUserEnteredArea(),
        .Description = Element.Description,
        .ThermalResOfUnheatedSpace = Element.getThermalResOfUnheatedSpace(),
        .Perimeter = Element.getPerimeter(),
        .CostPer = Element.CostPer,
        .UvalueFileName = Element.UvalueFileName,
        .DateStamp = Element.zDateStamp,
        .OpeningCount = OpeningCount(Element),
        .SortFall_id = Element.SortFall_id,
        .CurtainWall = Element.CurtainWall,
        .ElementHeatCapConstruction = Element.ElementHeatCapConstruction,
        .HeatCap = Element.HeatCap,
        .PartyWallTypeID = Element.PartyWallTypeID,
        .RelativeStory = Element.RelativeStory,
        .GUID = Element.GUID,
        .LinkedGUID = Element.LinkedGUID,
    };
    ProjectRecordWriter io(File);
    TransferElementRecord(io, record);
    // A count of 0 also covers an element without a glazing list, so the loop below can use
    // GlassCollection without a null check.
    if (record.OpeningCount == 0)
        return;
    // Openings are written in list order. The reader hands them over last first to keep that order
    // among equal keys.
    for (int i = 0; i < Element.GlassCollection->count(); ++i) {
        const GlassElementRef* ref = Element.GlassCollection->object(i);
        if (!ref)
            continue;
        // These two tests must accept the same references as OpeningCount. A record more or less
        // than announced would make the reader take the following data from the wrong place.
        if (const TGlassElementV98* opening = ref->v98())
            WriteGlassElementV98Record(File, *opening);
        else if (const TGlassElementOld* opening = ref->old())
            WriteGlassElementOldRecord(File, *opening);
    }
}

void WriteElementRecords(ProjectFileWriter& File, const TBuilding& Dwelling) {
    const ElementList* elements = Dwelling.ElementCollection.get();
    // A dwelling without an element list still writes a 0, because the reader expects a count
    // before any element record.
    File.writeInteger(elements ? elements->count() : 0);
    for (int i = 0; elements && i < elements->count(); ++i)
        WriteElementRecord(File, *elements->object(i));
}
