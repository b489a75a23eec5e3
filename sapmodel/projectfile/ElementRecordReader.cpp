#include "sapmodel/projectfile/ElementRecordReader.h"

#include "sapmodel/SapModelLogging.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/projectfile/ElementRecordFields.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The glazing types an opening of SAP 2005 and later can have.
constexpr int kLastGlassType = static_cast<int>(GlassElementTypesNew::id_SecondaryGlazing);

// Rounded to the nearest whole number, halves to even, within the int range (0 for not a
// number).
int RoundToInt(double Value) {
    if (std::isnan(Value))
        return 0;
    const double rounded = std::nearbyint(Value);
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// A height and width that do not make the opening's area (by more than 0.005 m2), where either is
// given, are taken for a strip 1 m high of the opening's area.
void RepairSize(GlassElementV98Record& r) {
    if (r.mmHeight == 0 && r.mmWidth == 0)
        return;
    const double sizeArea = (r.mmHeight / 1000.0) * (r.mmWidth / 1000.0);
    // The tolerance keeps a difference of 0.005 on paper from counting as more.
    if (std::abs(sizeArea - r.Area) <= 0.005 + 1e-9)
        return;
    qCInfo(lcProjectFile).noquote()
        << QStringLiteral("An opening of %1 m2 stored as %2 x %3 mm is read as 1000 mm high.")
               .arg(r.Area)
               .arg(r.mmHeight)
               .arg(r.mmWidth);
    r.mmHeight = 1000;
    r.mmWidth = RoundToInt(r.Area * 1000);
}

// A solid door has no glazing.
template <class Record> void ClearSolidDoorGlazing(Record& r, decltype(r.GlassType) Undefined) {
    if (r.WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor)
        r.GlassType = Undefined;
}

// The openings of one element record, read before the element is made; they are freed with
// this list unless the element's glazing list has taken them.
template <class Opening> struct ReadOpenings {
    std::vector<std::unique_ptr<Opening>> openings;

    // Reads Count records with Read; false when one could not be read whole.
    template <class ReadOne> bool read(ProjectFileReader& File, int Count, ReadOne Read) {
        for (int i = 0; i < Count; ++i) {
            std::unique_ptr<Opening> opening = Read(File);
            if (File.failed())
                return false;
            if (opening)
                openings.push_back(std::move(opening));
        }
        return true;
    }

    // Hands every opening to the element's glazing list under its sort key; from then on the
    // dwelling that owns the element owns them. The list files an opening before those of an
    // equal key, so they are handed over last first: openings of one key keep their order in
    // the file, and a file saved again is the same.
    void fileInto(TElement& Element) {
        for (auto opening = openings.rbegin(); opening != openings.rend(); ++opening) {
            const QString key = GlassElementSortKey((*opening)->NewGlassElementType,
                                                    (*opening)->getWindowRooflightDoorElement());
            Element.AddGlassElement(key, opening->release());
        }
        openings.clear();
    }
};

// Frees an element's openings, which its glazing list only refers to.
void FreeOpenings(TElement& Element) {
    for (int i = 0; i < Element.GlassCollection->count(); ++i)
        Element.GlassCollection->object(i)->DeleteOpening();
}

// Elements read whole, with their openings, before they go into the dwelling's list; what is
// not handed over is freed with its openings.
struct ReadElements {
    std::vector<std::unique_ptr<TElement>> elements;
    ~ReadElements() {
        for (std::unique_ptr<TElement>& element : elements)
            if (element)
                FreeOpenings(*element);
    }
};

// Adds the elements to the dwelling's list under their sort keys, last first (as the openings,
// so elements of one key keep their order in the file). An element the list refuses is freed
// with its openings.
void FileElements(TBuilding& Dwelling, ReadElements& Read) {
    if (!Dwelling.ElementCollection)
        Dwelling.ElementCollection = std::make_unique<ElementList>(
            true, StringListDuplicates::Accept, StringListOwnership::Owns);
    for (auto element = Read.elements.rbegin(); element != Read.elements.rend(); ++element) {
        const QString key = ElementSortKey((*element)->ElementType, (*element)->GUID);
        ElementList::AddResult added = Dwelling.ElementCollection->add(key, std::move(*element));
        if (added.added())
            continue;
        qCWarning(lcProjectFile).noquote()
            << "The dwelling's element list refused the element" << key;
        FreeOpenings(*added.rejected);
    }
    Read.elements.clear();
}

// Reads one element record with its openings into Read; false when it could not be read whole.
template <class Opening, class ReadOne>
bool ReadElementWith(ProjectFileReader& File, const TBuilding& Dwelling, ReadOne Read,
                     ReadElements& Into) {
    ElementRecord r;
    ProjectRecordReader io(File);
    TransferElementRecord(io, r);
    ReadOpenings<Opening> openings;
    if (File.failed() || !openings.read(File, r.OpeningCount, Read))
        return false;
    auto element = std::make_unique<TElement>(
        r.ElementType, r.Uvalue, r.Area, r.ThermalResOfUnheatedSpace, r.Perimeter, r.Description,
        r.CostPer, r.UvalueFileName, r.DateStamp, 0, r.SortFall_id, Dwelling.ElementAreasAreGross,
        r.CurtainWall, r.ElementHeatCapConstruction, r.HeatCap, r.PartyWallTypeID, r.RelativeStory,
        r.GUID, r.LinkedGUID);
    openings.fileInto(*element);
    Into.elements.push_back(std::move(element));
    return true;
}

bool ReadOneElement(ProjectFileReader& File, const TBuilding& Dwelling, OpeningRecords Openings,
                    ReadElements& Into) {
    if (Openings == OpeningRecords::Sap970)
        return ReadElementWith<TGlassElementOld>(File, Dwelling, ReadGlassElementOldRecord, Into);
    return ReadElementWith<TGlassElementV98>(File, Dwelling, ReadGlassElementV98Record, Into);
}

} // namespace

int RoundedOvershading(double Value) {
    return RoundToInt(Value);
}

std::unique_ptr<TGlassElementV98> ReadGlassElementV98Record(ProjectFileReader& File) {
    GlassElementV98Record r;
    ProjectRecordReader io(File);
    TransferGlassElementV98Record(io, r);
    if (File.failed())
        return nullptr;
    ClearSolidDoorGlazing(r, 0);
    if (r.GlassType < 0 || r.GlassType > kLastGlassType) {
        qCInfo(lcProjectFile).noquote()
            << QStringLiteral("An opening of glazing type %1 (none such) ends at line %2; it is "
                              "left out.")
                   .arg(r.GlassType)
                   .arg(File.lineNumber());
        return nullptr;
    }
    RepairSize(r);
    return std::make_unique<TGlassElementV98>(
        static_cast<GlassElementTypesNew>(r.GlassType), r.Uvalue, r.Area, r.UvalueFactor,
        r.Orientation, r.Frame, r.AirGapCode, r.Description, r.AirGapDescription, r.CostPer,
        r.WindowSize, r.mmWidth, r.mmHeight, r.Overshading, r.SourceOfGlassUvalue,
        r.WindowRooflightDoorElement, r.BFRC_GWindow, r.mmOverhangDepth, r.mmOverhangWidth,
        r.OverheatingBlindsCurtainsAndShutters, r.OverheatingFractionOfDaylightHoursClosed,
        r.SortFall_id, r.UseUserdefinedFrameFactor, r.UserdefinedFrameFactor, r.RooflightPitch);
}

std::unique_ptr<TGlassElementOld> ReadGlassElementOldRecord(ProjectFileReader& File) {
    GlassElementOldRecord r;
    ProjectRecordReader io(File);
    TransferGlassElementOldRecord(io, r);
    if (File.failed())
        return nullptr;
    ClearSolidDoorGlazing(r, GlassElementTypesNew::id_NewzUndefinedGlassElementType);
    return std::make_unique<TGlassElementOld>(
        r.GlassType, r.Uvalue, r.Area, r.UvalueFactor, r.Orientation, r.Frame, r.AirGapCode,
        r.Description, r.AirGapDescription, r.CostPer, r.WindowSize, r.mmWidth, r.mmHeight,
        r.GlassSolarAccessFactor, r.ManuDeclaredGlassUvalue, r.WindowRooflightDoorElement);
}

bool ReadElementRecord(ProjectFileReader& File, TBuilding& Dwelling, OpeningRecords Openings) {
    ReadElements read;
    if (!ReadOneElement(File, Dwelling, Openings, read))
        return false;
    FileElements(Dwelling, read);
    return true;
}

bool ReadElementRecords(ProjectFileReader& File, TBuilding& Dwelling, OpeningRecords Openings) {
    const int count = File.readCount();
    ReadElements read;
    for (int i = 0; i < count && !File.failed(); ++i)
        if (!ReadOneElement(File, Dwelling, Openings, read))
            break;
    // The elements read whole go into the dwelling also when a later one fails.
    FileElements(Dwelling, read);
    return !File.failed();
}
