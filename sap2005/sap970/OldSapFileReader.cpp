// TDwelling::loadSAPFile: the old single-dwelling SAP file, one value a line, whose version
// (characters 3-4 of the first line) decides which lines are present.

#include "sap2005/sap970/TDwelling.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QStringList>

namespace {

constexpr QLatin1StringView kOldSapSignatureA("KIVSAPA.01");
constexpr QLatin1StringView kOldSapSignatureB("KIVSAPB.01");
constexpr QLatin1StringView kEndOfDescription("{End of description}");
// Characters of the first two lines that are looked at.
constexpr int kVersionLineLength = 4;
constexpr int kSignatureLineLength = 12;
// A description block is cut to this length.
constexpr int kDescriptionLength = 255;

// The value of an enumeration stored by its ordinal; an ordinal outside First..Last (a damaged or
// foreign file) gives Undefined, so no table is ever indexed with it.
template <class Enum> Enum OrdinalOrUndefined(int Ordinal, Enum Last, Enum Undefined) {
    if (Ordinal < 0 || Ordinal > static_cast<int>(Last))
        return Undefined;
    return static_cast<Enum>(Ordinal);
}

// Frame codes 1 wood, 2 metal without thermal break, 3 metal with a 4 mm break, 4 PVC-U; any
// other code is an undefined frame.
NewSAPWindowFrames OldFrame(int Code) {
    switch (Code) {
    case 1:
        return NewSAPWindowFrames::id_Wood;
    case 2:
        return NewSAPWindowFrames::id_MetalNoBreak;
    case 3:
        return NewSAPWindowFrames::id_Metal4mmBreak;
    case 4:
        return NewSAPWindowFrames::id_PVCU;
    default:
        return NewSAPWindowFrames::id_UndefinedWindowFrame;
    }
}

// Tank codes 2 and 3 name 160 and 210 litres; -1 means the volume follows on its own line; any
// other code is the standard 110 litres.
constexpr int kTankCodeOwnVolume = -1;
double TankVolumeOfCode(int Code) {
    switch (Code) {
    case 2:
        return 160;
    case 3:
        return 210;
    default:
        return 110;
    }
}

// U-values of the wall and skilling made for openings of files before version 12 that have no
// element of their kind to sit in.
constexpr double kNewWallUvalue = 0.45;
constexpr double kNewSkillingUvalue = 0.2;

bool IsRooflight(WindowRooflightDoorElements Kind) {
    return Kind == WindowRooflightDoorElements::id_RLightDblUnder70 ||
           Kind == WindowRooflightDoorElements::id_RLightDblOver70;
}

// Reads rows 3 onwards of the file into the dwelling. After the reader's first failure every read
// gives 0, an empty text or false, and each loop ends at its next check, so a record cut short or
// a count the file cannot hold stops the reading without allocating for it.
class OldSapFileReading {
public:
    OldSapFileReading(TDwelling& Dwelling, ProjectFileReader& In) : d(Dwelling), in(In) {}

    void Read();
    // True when an old semi-exposed wall or floor was read (as its exposed equivalent).
    bool MetSemiExposed() const { return m_metSemiExposed; }

private:
    void ReadProjectTexts();
    void ReadStoreysAndVentilation();
    void ReadHotWater();
    void ReadHeatingSystemTail();
    void ReadElements();
    void ReadOpeningsWithoutElements();
    void ReadCosts();
    void ReadBoiler();

    TElement* ReadElement();
    std::unique_ptr<TGlassElementOld> ReadOpening();
    QString ReadDescription();
    TElement* NewElement(ElementTypes Type, double Uvalue, double Area, double Perimeter,
                         const QString& Description, double CostPer, const QString& UvalueFile,
                         int DateStamp);
    static void AddOpening(TElement& Element, std::unique_ptr<TGlassElementOld> Opening);

    TDwelling& d;
    ProjectFileReader& in;
    // The last exposed wall and skilling read, which take the openings of older files.
    TElement* m_lastWall = nullptr;
    TElement* m_lastSkilling = nullptr;
    bool m_metSemiExposed = false;
};

void OldSapFileReading::Read() {
    ReadProjectTexts();
    ReadStoreysAndVentilation();
    ReadHotWater();

    d.PrimeHeatingGroup =
        OrdinalOrUndefined(in.readInteger(), HeatingSystemGroups::id_ElectricUnderfloorHeating,
                           HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    d.PrimeSubGroupName = in.readString();
    d.PrimeTypeName = in.readString();
    d.PrimeFuelName = in.readString();
    d.PrimeControlsName = in.readString();
    ReadHeatingSystemTail();
    d.SecondFraction = in.readReal();
    d.SecondHeatingGroup =
        OrdinalOrUndefined(in.readInteger(), HeatingSystemGroups::id_ElectricUnderfloorHeating,
                           HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    d.SecondSubGroupName = in.readString();
    d.SecondTypeName = in.readString();
    d.SecondFuelName = in.readString();
    d.SecondControlsName = in.readString();
    ReadHeatingSystemTail();

    ReadElements();
    const double solarAccessFactor = in.readReal();
    if (!in.from(12))
        ReadOpeningsWithoutElements();
    // Every opening takes the one factor of the file, those read inside elements included.
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const TElement* element = d.ElementCollection->object(e);
        if (!element->GlassCollection)
            continue;
        for (int g = 0; g < element->GlassCollection->count(); ++g)
            if (TGlassElementOld* opening = element->GlassCollection->object(g)->old())
                opening->SetGlassSolarAccessFactor(solarAccessFactor);
    }

    d.OpenPlanFlat = in.from(7) ? in.readBoolean() : false;
    const int country = in.readInteger();
    if (country >= 0 && country < static_cast<int>(Countries::id_UndefinedCountry))
        d.Country = static_cast<Countries>(country);
    if (in.from(9))
        ReadCosts();
    d.PumpInHeatedSpace = true;
    d.OilPumpInHeatedSpace = true;
    d.lmOfTrenchBlocks = 0;
    if (in.from(12))
        ReadBoiler();
}

// Rows 3 to 7: client and project lines, date, reference, house type, plot number, the two
// switches of version 12 and the description.
void OldSapFileReading::ReadProjectTexts() {
    for (int i = 0; i < 6; ++i) {
        d.BuildingClient[static_cast<std::size_t>(i)] = in.readString();
        d.BuildingProjectStrs[static_cast<std::size_t>(i)] = in.readString();
    }
    d.BuildingProjectDate = in.readString();
    d.BuildingProjectRef = in.readString();
    d.HouseType = in.readString();
    if (in.from(2))
        d.PlotNumber = in.readString();
    d.ElementAreasAreGross = false;
    d.SoftLowE = false;
    d.BuildingDescription.clear();
    if (in.from(12)) {
        d.ElementAreasAreGross = in.readBoolean();
        d.SoftLowE = in.readBoolean();
        in.readInteger();
        d.BuildingDescription = in.readString();
    }
}

// Rows 8 to 14: storeys, totals, rooms, the ventilation values and choices.
void OldSapFileReading::ReadStoreysAndVentilation() {
    for (int storey = 1; storey <= 4; ++storey) {
        d.FloorArea[storey] = in.readReal();
        d.RoomHeight[storey] = in.readReal();
        d.Volume[storey] = in.readReal();
    }
    d.TotalFloorArea = in.readReal();
    d.DwellingVolume = in.readReal();
    d.LivingArea = in.readReal();
    d.RoomsInZone1 = in.readInteger();
    d.TotalRooms = in.readInteger();
    for (int i = 1; i <= 7; ++i)
        d.VentValues[i] = in.readReal();
    if (in.from(12)) {
        d.PressTest = OrdinalOrUndefined(in.readInteger(), PressTests::id_PressTest,
                                         PressTests::id_UndefinedPressTest);
        d.DraughtLobby = OrdinalOrUndefined(in.readInteger(), DraughtLobbys::id_DraughtLobby,
                                            DraughtLobbys::id_UndefinedDraughtLobby);
    } else {
        d.PressTest = in.readBoolean() ? PressTests::id_PressTest : PressTests::id_NoPressTest;
        d.DraughtLobby =
            in.readBoolean() ? DraughtLobbys::id_DraughtLobby : DraughtLobbys::id_NoDraughtLobby;
    }
    d.VentType = OrdinalOrUndefined(in.readInteger(), BuildingVentilations::id_MechWithRecover,
                                    BuildingVentilations::id_UndefinedBuildingVentilation);
    d.ConstructionType = OrdinalOrUndefined(in.readInteger(), ConstructionTypes::id_TimberFrame,
                                            ConstructionTypes::id_UndefinedConstructionType);
    d.FloorType = OrdinalOrUndefined(in.readInteger(), FloorTypes::id_SealedTimber,
                                     FloorTypes::id_UndefinedFloorType);
    in.readBoolean();
}

// Rows 15 to 18: the store, its heating and the hot water source.
void OldSapFileReading::ReadHotWater() {
    const int tankCode = in.readInteger();
    d.TankVolumeReal = tankCode == kTankCodeOwnVolume ? in.readReal() : TankVolumeOfCode(tankCode);
    d.InsulationThickness = in.readReal();
    d.InsulationType =
        OrdinalOrUndefined(in.readInteger(), Jackets::id_Jacket, Jackets::id_UndefinedJacket);
    d.TankHeater = OrdinalOrUndefined(in.readInteger(), HotWaterHeatings::id_HotWaterOnlyBoiler,
                                      HotWaterHeatings::id_UndefinedHotWaterHeating);
    d.InsulatedPrimary = in.readBoolean();
    d.zCylinderStat = in.readBoolean();
    d.SolarPannelArea = in.readReal();
    in.readBoolean();
    in.readBoolean();
    d.OffPeakElecImmers = in.readBoolean();
    // The fuels after propane were merged into standard-tariff electricity.
    const int fuel = in.readInteger();
    d.InstWaterHeaterFuel =
        fuel > static_cast<int>(InstHotWaterFuels::id_PropaneInstHotWaterFuel)
            ? InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel
            : OrdinalOrUndefined(fuel, InstHotWaterFuels::id_PropaneInstHotWaterFuel,
                                 InstHotWaterFuels::id_UndefinedInstHotWaterFuel);
    if (in.from(4))
        in.readBoolean();
    if (in.from(12)) {
        in.readInteger();
        in.readInteger();
        d.ThermalStoreOrCPSUInAiringCupboard = in.readBoolean();
        d.CombiBoilerType = OrdinalOrUndefined(
            in.readInteger(), CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond,
            CombiBoilerTypes::id_UndefinedCombiBoilerType);
        d.ThermalStoreType =
            OrdinalOrUndefined(in.readInteger(), ThermalStoreTypes::id_IntegratedThermalStoreType,
                               ThermalStoreTypes::id_UndefinedThermalStoreType);
        d.HotWaterSource =
            OrdinalOrUndefined(in.readInteger(), HotWaterSources::id_HotWaterCommunityDHWOnly,
                               HotWaterSources::id_UndefinedHotWaterSource);
        if (d.HotWaterSource == HotWaterSources::id_HotWaterCPSU)
            d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    }
}

// The lines after a heating system's names, which the dwelling no longer keeps.
void OldSapFileReading::ReadHeatingSystemTail() {
    in.skipLines(in.from(3) ? 6 : 5);
    for (int i = 0; i < 4; ++i)
        in.readInteger();
    in.skipLines(1);
    in.readInteger();
    in.readInteger();
}

// Row 22: the element count and the element records.
void OldSapFileReading::ReadElements() {
    const int count = in.readInteger();
    for (int i = 0; i < count && !in.failed(); ++i) {
        TElement* element = ReadElement();
        if (element->ElementType == ElementTypes::id_ExposedWall)
            m_lastWall = element;
        else if (element->ElementType == ElementTypes::id_Skillingzz)
            m_lastSkilling = element;
    }
}

// One element record (with its openings from version 12), added to the dwelling.
TElement* OldSapFileReading::ReadElement() {
    int type = in.readInteger();
    if (type == static_cast<int>(ElementTypes::id_OldSemiExposedWall) ||
        type == static_cast<int>(ElementTypes::id_OldSemiExposedFloor)) {
        m_metSemiExposed = true;
        type = type == static_cast<int>(ElementTypes::id_OldSemiExposedWall)
                   ? static_cast<int>(ElementTypes::id_ExposedWall)
                   : static_cast<int>(ElementTypes::id_ExposedFloor);
    }
    const double uvalue = in.readReal();
    const double area = in.readReal();
    const QString description = in.from(5) ? ReadDescription() : QString();
    if (in.from(6))
        in.readReal();
    const double perimeter = in.from(8) ? in.readReal() : 0;
    double costPer = 0;
    QString uvalueFile;
    int dateStamp = 0;
    if (in.from(9)) {
        costPer = in.readReal();
        uvalueFile = in.readString();
        dateStamp = in.readInteger();
    }
    // The element goes into the list before its openings are read, so a record cut short among
    // them leaves nothing unowned.
    TElement* element =
        NewElement(OrdinalOrUndefined(type, ElementTypes::id_InternalCeiling,
                                      ElementTypes::id_UndefinedElementType),
                   uvalue, area, perimeter, description, costPer, uvalueFile, dateStamp);
    if (in.from(12)) {
        const int openings = in.readInteger();
        for (int i = 0; i < openings && !in.failed(); ++i)
            AddOpening(*element, ReadOpening());
    }
    return element;
}

// One opening record; its solar access factor comes later, from the dwelling's one line.
std::unique_ptr<TGlassElementOld> OldSapFileReading::ReadOpening() {
    GlassElementTypesNew glazing = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    WindowRooflightDoorElements kind =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
    ConvertOldGlazingType(in.readInteger(), d.SoftLowE, glazing, kind);
    const double uvalue = in.readReal();
    const double area = in.readReal();
    const Orientations orientation = OrdinalOrUndefined(
        in.readInteger(), Orientations::id_Horizontal, Orientations::id_UndefinedOrientation);
    const NewSAPWindowFrames frame = OldFrame(in.readInteger());
    const GlassSpaces airGap = OrdinalOrUndefined(in.readInteger(), GlassSpaces::id_16mm,
                                                  GlassSpaces::id_UndefinedGlasSpace);
    const QString airGapText =
        airGap == GlassSpaces::id_OtherGlassSpace ? in.readString() : QString();
    const QString description = in.from(5) ? ReadDescription() : QString();
    const double uvalueFactor = in.from(6) ? in.readReal() : 1;
    double costPer = 0;
    int windowSize = 0;
    if (in.from(9)) {
        costPer = in.readReal();
        windowSize = in.readInteger();
    }
    int height = 0;
    int width = 0;
    if (in.from(12)) {
        in.skipLines(1);
        height = in.readInteger();
        width = in.readInteger();
    }
    return std::make_unique<TGlassElementOld>(glazing, uvalue, area, uvalueFactor, orientation,
                                              frame, airGap, description, airGapText, costPer,
                                              windowSize, width, height, 0, true, kind);
}

// Text lines up to the end line, joined with CR LF and cut to 255 characters.
QString OldSapFileReading::ReadDescription() {
    QStringList lines;
    for (;;) {
        const QString line = in.readString();
        if (in.failed() || line == kEndOfDescription)
            break;
        lines.append(line);
    }
    return lines.join(QStringLiteral("\r\n")).left(kDescriptionLength);
}

// Row 24 of files before version 12: openings with no element of their own. Windows and doors
// go into the last exposed wall read and rooflights into the last skilling, each made when the
// file has none.
void OldSapFileReading::ReadOpeningsWithoutElements() {
    const int count = in.readInteger();
    for (int i = 0; i < count && !in.failed(); ++i) {
        std::unique_ptr<TGlassElementOld> opening = ReadOpening();
        const bool rooflight = IsRooflight(opening->getWindowRooflightDoorElement());
        TElement*& host = rooflight ? m_lastSkilling : m_lastWall;
        if (!host)
            host = rooflight ? NewElement(ElementTypes::id_Skillingzz, kNewSkillingUvalue, 0, 0,
                                          QString(), 0, QString(), 0)
                             : NewElement(ElementTypes::id_ExposedWall, kNewWallUvalue, 0, 0,
                                          QString(), 0, QString(), 0);
        AddOpening(*host, std::move(opening));
    }
}

// Row 27: the lines of the cost printout.
void OldSapFileReading::ReadCosts() {
    d.HeatingSystemCosts[1] = in.readReal();
    d.HeatingSystemCosts[2] = in.readReal();
    d.OneOffCost = in.readReal();
    d.TitleForCostPrintout = in.readString();
    d.OneOffCostDescription = in.readString();
}

// Row 28: trench blocks, the boiler and community heating.
void OldSapFileReading::ReadBoiler() {
    d.lmOfTrenchBlocks = in.readReal();
    d.SourceOfBoilerEff = in.readBoolean() ? SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault
                                           : SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.BoilerMake = in.readString();
    d.BoilerModel = in.readString();
    d.DeclaredSEDBUK = in.readReal();
    d.WetHeatingEmitter =
        OrdinalOrUndefined(in.readInteger(), WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters,
                           WetHeatingEmitters::id_WetEmmitterUndefined);
    d.SEDBUKFannedFlue = in.readBoolean();
    d.PumpInHeatedSpace = in.readBoolean();
    // Distribution systems 0 to 3; anything else is unset (-1).
    const int distribution = in.readInteger();
    d.ComunityHeatDistSystem = distribution >= -1 && distribution <= 3 ? distribution : -1;
    d.FractionHeatFromCHP = in.readReal();
    d.ElecEffOfCHP = in.readReal();
    d.HeatEffOfCHP = in.readReal();
    d.CHPFuelName = in.readString();
    d.ThermalStoreCoupling =
        OrdinalOrUndefined(in.readInteger(), ThermalStoreCouplings::id_LooseCoupledThermalStore,
                           ThermalStoreCouplings::id_UndefinedThermalStoreCouplings);
}

// A new element of the file filed under its sort key: no unheated space, shortfall row -1, the
// dwelling's area mode, no curtain wall or heat capacity, party wall type and storey 0, a new
// GUID and no link.
TElement* OldSapFileReading::NewElement(ElementTypes Type, double Uvalue, double Area,
                                        double Perimeter, const QString& Description,
                                        double CostPer, const QString& UvalueFile, int DateStamp) {
    auto element = std::make_unique<TElement>(
        Type, Uvalue, Area, 0, Perimeter, Description, CostPer, UvalueFile, DateStamp, 0, -1,
        d.ElementAreasAreGross, false, QString(), 0, 0, 0, QString(), QString());
    TElement* added = element.get();
    const QString key = ElementSortKey(Type, element->GUID);
    d.ElementCollection->add(key, std::move(element));
    return added;
}

// Files the opening in the element's glazing list, which the dwelling's element list frees.
void OldSapFileReading::AddOpening(TElement& Element, std::unique_ptr<TGlassElementOld> Opening) {
    const QString key =
        GlassElementSortKey(Opening->NewGlassElementType, Opening->WindowRooflightDoorElement);
    Element.AddGlassElement(key, Opening.release());
}

// Shows a message of the reader unless messages are suppressed.
void ShowOldSapFileMessage(const QString& Text, bool Error) {
    if (gCore.GlobalSuppressMessages)
        return;
    if (Error)
        ShowError(Text);
    else
        ShowInformation(Text);
}

int ShowLoadError(int Code) {
    ShowOldSapFileMessage(QStringLiteral("Error %1 loading SAP file from disk.").arg(Code), true);
    return Code;
}

// The line's text, or empty past the end of the file (an empty file reads as two empty lines).
QString HeaderLine(ProjectFileReader& In, int Length) {
    return In.atEnd() ? QString() : In.readString().left(Length);
}

} // namespace

int TDwelling::loadSAPFile(const QString& FileToLoad) {
    ProjectFileReader in(FileToLoad, 0);
    if (in.failed())
        return ShowLoadError(in.error());
    const QString versionLine = HeaderLine(in, kVersionLineLength);
    const QString signature = HeaderLine(in, kSignatureLineLength);
    if (signature != kOldSapSignatureA && signature != kOldSapSignatureB) {
        ShowOldSapFileMessage(QStringLiteral("This file is not an Kivo SAP file or was produced by "
                                             "an incompatible version."),
                              false);
        return OldSapFileResults::WrongSignature;
    }
    int version = 0;
    if (!ParseProjectInteger(QStringView(versionLine).mid(2), version))
        return ShowLoadError(OldSapFileResults::InvalidNumber);
    in.setVersion(version);

    OldSapFileReading reading(*this, in);
    reading.Read();
    NeedsRecalc = true;
    if (in.failed())
        return ShowLoadError(in.error());
    if (reading.MetSemiExposed())
        ShowOldSapFileMessage(
            QStringLiteral("The file contained semi-exposed elements. Semi-exposed elements and "
                           "U-value Factors have been replaced by a new U-value calculation "
                           "method. Your semi-exposed elements have been replaced by their "
                           "exposed equivalents and you should re-calculate their U-values to "
                           "the new method."),
            false);
    return 0;
}
