/*
 * Turns a text file of 106 fixed lines, one value to a line, into the inputs of a SAP dwelling.
 * The lines are first parsed into LarkwayValues, and Apply touches the dwelling only when they
 * have passed, so a rejected file leaves it unchanged. Apply sets defaults, then the file's
 * values, building the floor, wall and roof elements on the way, and the heating near the end. Its
 * steps depend on one another: the front must be known before the openings, the openings must
 * exist before their frames, and the country fixes the SAP version that the heating texts follow.
 */
#include "sap2012/imports/LarkwayDwellingImport.h"

#include "core/Common.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/imports/TextImportLines.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kLarkwayLines = 106;

// What each line holds: T a text or a line not read, I an integer, R a real.
constexpr std::array<char, kLarkwayLines + 1> kLarkwayLineKinds = {
    ' ',                                              // (no line 0)
    'T', 'I', 'I', 'I', 'R', 'R', 'R', 'R', 'R', 'R', // 1-10
    'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', // 11-20
    'R', 'T', 'I', 'T', 'T', 'T', 'T', 'R', 'R', 'R', // 21-30
    'R', 'R', 'R', 'R', 'T', 'T', 'R', 'R', 'R', 'R', // 31-40
    'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', // 41-50
    'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', // 51-60
    'R', 'R', 'R', 'R', 'R', 'I', 'I', 'I', 'I', 'I', // 61-70
    'I', 'R', 'R', 'I', 'I', 'I', 'I', 'I', 'T', 'R', // 71-80
    'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', // 81-90
    'I', 'R', 'R', 'I', 'I', 'I', 'I', 'I', 'R', 'R', // 91-100
    'I', 'R', 'I', 'R', 'R', 'R',                     // 101-106
};

// The file's lines read and checked; numbers by line number.
class LarkwayValues {
public:
    // 0 when every line the format needs is there and reads as its kind.
    int Read(const QStringList& Lines) {
        if (Lines.size() < kLarkwayLines)
            return kTextImportReadPastEnd;
        for (int n = 1; n <= kLarkwayLines; ++n) {
            // Line numbers count from 1 and list positions from 0; the kind table has a filler at
            // 0 so that it is indexed by the line number itself.
            const QString& line = Lines[n - 1];
            const char kind = kLarkwayLineKinds[static_cast<std::size_t>(n)];
            bool ok = true;
            // A line of kind T passes whatever it holds, and its slots in both arrays stay 0.
            if (kind == 'I')
                ok = ReadLeadingInt(line, ints[static_cast<std::size_t>(n)]);
            else if (kind == 'R')
                ok = ReadLeadingReal(line, reals[static_cast<std::size_t>(n)]);
            if (!ok)
                return kTextImportBadNumber;
        }
        for (qsizetype n = kLarkwayLines; n < Lines.size(); ++n)
            if (!Lines[n].trimmed().isEmpty())
                return kTextImportContentAfterEnd;
        return 0;
    }
    int I(int Line) const { return ints[static_cast<std::size_t>(Line)]; }
    double R(int Line) const { return reals[static_cast<std::size_t>(Line)]; }

private:
    std::array<int, kLarkwayLines + 1> ints{};
    std::array<double, kLarkwayLines + 1> reals{};
};

// Storey slots of zFloorAreaV98 and zRoomHeightV98.
constexpr int kBasementSlot = 1;
// The slots are not consecutive: 3 and 4 lie between the ground and first floors, and this import
// does not write them.
constexpr int kGroundFloorSlot = 2;
constexpr int kFirstFloorSlot = 5;
constexpr int kSecondFloorSlot = 6;
constexpr int kThirdFloorSlot = 7;

// Compass points N to NW of the tool's codes 1 to 8.
constexpr std::array<Orientations, 8> kCompass = {
    Orientations::id_N, Orientations::id_NE, Orientations::id_E, Orientations::id_SE,
    Orientations::id_S, Orientations::id_SW, Orientations::id_W, Orientations::id_NW,
};

// Collector and PV orientation of a code 1 (N) to 8 (NW); undefined for others.
SolarTankDirections SolarDirectionOfCode(int Code) {
    using D = SolarTankDirections;
    // East and west mirror each other: code 6 (SW) reads element 5 and gives the same direction as
    // code 4 (SE).
    static constexpr std::array<D, 8> kDirections = {
        D::id_NorthSolarTankDirection,   D::id_NENWSolarTankDirection,
        D::idEastWestSolarTankDirection, D::id_SESWSolarTankDirection,
        D::id_SouthSolarTankDirection,   D::id_SESWSolarTankDirection,
        D::idEastWestSolarTankDirection, D::id_NENWSolarTankDirection,
    };
    return Code >= 1 && Code <= 8 ? kDirections[static_cast<std::size_t>(Code - 1)]
                                  : D::id_UndefinedSolarTankDirection;
}

// Collector pitch of its degrees: 0, 30, 45, 60 and 90; undefined for others.
SolarPannelPitchs SolarPitchOfDegrees(int Degrees) {
    using P = SolarPannelPitchs;
    // Only exact degrees match: 35 is not rounded to 30 but gives the undefined pitch.
    switch (Degrees) {
    case 0:
        return P::id_HorizontalSolarPannelPitch;
    case 30:
        return P::id_30SolarPannelPitch;
    case 45:
        return P::id_45SolarPannelPitch;
    case 60:
        return P::id_60SolarPannelPitch;
    case 90:
        return P::id_90SolarPannelPitch;
    default:
        return P::id_UndefinedSolarPannelPitch;
    }
}

// LocationInCountry of the location codes 1 to 22.
constexpr std::array<int, 23> kLarkwayLocations = {0, 17, 14, 15, 16, 12, 6, 19, 9,  9,  1, 7,
                                                   3, 2,  18, 5,  4,  8,  5, 21, 11, 13, 10};

// The built form counts for types 1 and 2 only, and a form outside 1 to 4 falls back to detached.
// So type 1 with form 2 gives "Semi-detached house", type 2 with form 9 "Detached bungalow", and
// type 5 "Detached house" whatever its form.
QString HouseTypeOf(int PropertyType, int BuiltForm) {
    static const std::array<const char*, 4> kForms = {"Detached", "Semi-detached", "Mid-terrace",
                                                      "End-terrace"};
    const QString form = BuiltForm >= 1 && BuiltForm <= 4
                             ? QString::fromLatin1(kForms[static_cast<std::size_t>(BuiltForm - 1)])
                             : QString();
    switch (PropertyType) {
    case 1:
        return form.isEmpty() ? QStringLiteral("Detached house") : form + QStringLiteral(" house");
    case 2:
        return form.isEmpty() ? QStringLiteral("Detached bungalow")
                              : form + QStringLiteral(" bungalow");
    case 3:
        return QStringLiteral("Ground-floor flat");
    case 4:
        return QStringLiteral("Ground-floor maisonette");
    default:
        return QStringLiteral("Detached house");
    }
}

// The main heating texts shared by the heating codes and the product types.
struct MainHeatingTexts {
    // Converted with fromLatin1 in SetTexts, so these texts must stay within Latin-1.
    const char* SubGroup;
    const char* Type;
    const char* Fuel;
};
constexpr MainHeatingTexts kGasCombi = {"Gas boilers (including LPG) 1998 or later",
                                        "Condensing combi with automatic ignition", "Gas (mains)"};
constexpr MainHeatingTexts kWoodChipBoiler = {
    "Solid fuel boilers", "Wood chip/pellet boiler",
    "Wood pellets (bulk supply in bags, for main heating)"};
constexpr MainHeatingTexts kGasRegular = {"Gas boilers (including LPG) 1998 or later",
                                          "Condensing with automatic ignition", "Gas (mains)"};
constexpr MainHeatingTexts kOilBoiler = {"Oil boilers", "Condensing boiler", "Heating oil"};
constexpr MainHeatingTexts kPelletStove = {"Solid fuel boilers",
                                           "Stove (pellet-fired) with boiler to radiators",
                                           "Wood pellets (bulk supply in bags, for main heating)"};

void SetTexts(TSAP_V99_Dwelling& d, const MainHeatingTexts& t) {
    d.PrimeSubGroupName = QString::fromLatin1(t.SubGroup);
    d.PrimeTypeName = QString::fromLatin1(t.Type);
    d.PrimeFuelName = QString::fromLatin1(t.Fuel);
}

// Step 1: what every imported dwelling starts with.
void SetDefaults(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2012);
    d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    d.OverheatingEnterAirChangeValue = 1;
    d.OverheatingBuildingForm = 0;
    d.OverheatingWindowOpening = -1;
    d.WindTurbineTerrainType = 0;
    d.PercentDraughtStripped = 100;
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.AsDesigned = true;
    d.XMLSAPDataTypeInt = 1;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.PrimaryNoMoreThan1500mmlong = true;
    d.InsulatedPrimary = true;
    d.zCylinderStat = true;
    d.BoilerInterlock = true;
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.CHPFuelName.clear();
    d.SecondControlsName.clear();
    d.PumpInHeatedSpace = true;
    d.SEDBUKFannedFlue = true;
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    d.UserDefinedYCalcRef = QStringLiteral("Larkway");
    d.SetAB(BoolValue::FGHRSPresent, false);
    // Must be set before the first AddElement, which hands this flag to the element it builds.
    d.ElementAreasAreGross = true;
    d.OpenPlanFlat = false;
    d.NumberOfFlues = 1;
    d.NumberOfFluelessGasFires = 0;
    d.SeperateTimerForDHW = true;
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.SolarTankVolume = 75;
    d.SeparateSolarCylinder = false;
    d.SolarPoweredPump = true;
    d.SolarZeroLossEff = 0.6;
    d.SolarCollectorHeatLossCoef = 3.0;
    d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
}

// The element is built with the U-value before the area, the reverse of the parameters here. The
// pointer returned does not own the element, which belongs to the dwelling's collection; Apply
// uses it to hang openings on the wall and roof.
TElement* AddElement(TSAP_V99_Dwelling& d, ElementTypes Type, double Area, double Uvalue) {
    auto element = std::make_unique<TElement>(Type, Uvalue, Area, 0, 0, QString(), 0, QString(), 0,
                                              0, 0, d.ElementAreasAreGross, false, QString(), 0, 0,
                                              0, QString(), QString());
    // Taken before the move, after which the unique_ptr is null.
    TElement* e = element.get();
    d.ElementCollection->add(ElementSortKey(Type, e->GUID), std::move(element));
    return e;
}

// The 24 openings of lines 37 to 60 on the wall and roof elements.
void AddOpenings(TSAP_V99_Dwelling& d, const LarkwayValues& v, TElement* Wall, TElement* Roof) {
    // Eight consecutive lines from FirstLine hold the areas for N to NW, and the whole group
    // shares the U-value of one line.
    struct OpeningGroup {
        int FirstLine;
        int UvalueLine;
        WindowRooflightDoorElements Kind;
    };
    static constexpr std::array<OpeningGroup, 3> kGroups = {{
        {37, 61, WindowRooflightDoorElements::id_Window},
        {45, 62, WindowRooflightDoorElements::id_SolidDoor},
        {53, 63, WindowRooflightDoorElements::id_RLightDblUnder70},
    }};
    for (const OpeningGroup& group : kGroups) {
        const double u = v.R(group.UvalueLine);
        for (int i = 0; i < 8; ++i) {
            const double area = v.R(group.FirstLine + i);
            if (!(area > 0 && u > 0))
                continue;
            const bool rooflight = group.Kind == WindowRooflightDoorElements::id_RLightDblUnder70;
            // The compass point is passed relative to the building's front, so BuildingFaces must
            // already be set. Doors and rooflights are glass elements too, told apart by their
            // kind.
            auto opening = std::make_unique<TGlassElementV98>(
                GlassElementTypesNew::id_DblAirLowEHard, u, area, 1,
                RelativeOrientation(kCompass[static_cast<std::size_t>(i)], d.BuildingFaces),
                NewSAPWindowFrames::id_PVCU, GlassSpaces::id_12mm,
                QStringLiteral("Reference Glazing"), QStringLiteral("12mm"), 0, 0, 0, 0, 2,
                SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, group.Kind, 0, 0,
                0, 0, 1, 1, false, 0, rooflight ? 30 : 0);
            TElement* host = rooflight ? Roof : Wall;
            // Worked out in a statement of its own because it reads the opening, which is null
            // after release(). From then on the unique_ptr no longer frees the object, and the
            // host element has to.
            const QString key = GlassElementSortKey(opening->NewGlassElementType, group.Kind);
            host->AddGlassElement(key, opening.release());
        }
    }
}

// Step 4: the frames by kind and the frame codes of lines 85 to 87.
void SetFrames(TSAP_V99_Dwelling& d, const LarkwayValues& v) {
    // A code other than 0, 1 or 2 keeps the frame the opening already has, which is PVCU for those
    // made by AddOpenings.
    const auto frameOf = [](int Code, NewSAPWindowFrames Frame) {
        switch (Code) {
        case 0:
            return NewSAPWindowFrames::id_PVCU;
        case 1:
            return NewSAPWindowFrames::id_Metal12mmBreak;
        case 2:
            return NewSAPWindowFrames::id_Wood;
        default:
            return Frame;
        }
    };
    // Walks the whole collection and not just the wall and roof, so AddOpenings must have run
    // before.
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const GlassElementList& glazing = *d.ElementCollection->object(e)->GlassCollection;
        for (int g = 0; g < glazing.count(); ++g) {
            TGlassElementV98* o = glazing.object(g)->v98();
            // An entry that yields no TGlassElementV98 has none of the fields below and is passed
            // over.
            if (!o)
                continue;
            // Set whatever the kind, so doors and rooflights get it as well as windows.
            o->BFRC_GWindow = 0.76;
            switch (o->WindowRooflightDoorElement) {
            case WindowRooflightDoorElements::id_Window:
                o->Frame = frameOf(v.I(85), o->Frame);
                break;
            case WindowRooflightDoorElements::id_SolidDoor:
                o->Frame = frameOf(v.I(86), o->Frame);
                break;
            case WindowRooflightDoorElements::id_RLightDblUnder70:
                o->Frame = frameOf(v.I(87), o->Frame);
                break;
            default:
                break;
            }
        }
    }
}

// The controls texts of the heat pumps from version 9.92, by controls code 0 to 5.
constexpr std::array<const char*, 6> kHeatPumpControls992 = {
    "2201 No thermostatic control of room temperature",
    "2205 Programmer + at least 2 room thermostats",
    "2206 Programmer + TRVs + bypass",
    "2204 Delayed start thermostat + programmer",
    "2206 Delayed start thermostat + programmer + TRVs",
    "2207 Time and temperature zone control",
};

// Step 6: the main heating of the heating code, or the product of that index.
void SetHeating(TSAP_V99_Dwelling& d, const LarkwayValues& v) {
    const int code = v.I(75);
    const auto cylinder = [&d] { d.HotWaterSource = HotWaterSources::id_HotWaterTank; };
    const auto gasCombi = [&] {
        SetTexts(d, kGasCombi);
        d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    };
    switch (code) {
    // Codes 1 to 5 declare an efficiency and return before the database part, so the SEDBUK source
    // and edition set in Apply stay in force.
    case 1:
        SetTexts(d, kGasCombi);
        d.DeclaredSEDBUK = 90;
        d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
        d.SEDBUKFannedFlue = true;
        d.CombiWithWeatherCompensator = true;
        d.isHETASPrimSolidFuelRoomHeater = false;
        d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
        d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
        return;
    case 2:
        // The weather compensator is not mentioned here because Apply has already switched it off.
        SetTexts(d, kWoodChipBoiler);
        d.DeclaredSEDBUK = 90;
        d.SEDBUKFannedFlue = false;
        d.isHETASPrimSolidFuelRoomHeater = true;
        cylinder();
        return;
    case 3:
        SetTexts(d, kGasRegular);
        d.DeclaredSEDBUK = 90;
        d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
        d.SEDBUKFannedFlue = true;
        d.CombiWithWeatherCompensator = true;
        d.isHETASPrimSolidFuelRoomHeater = false;
        cylinder();
        return;
    case 4:
        SetTexts(d, kOilBoiler);
        d.DeclaredSEDBUK = 90;
        d.SetAB(BoolValue::ModulatingBoiler, false);
        d.CombiWithWeatherCompensator = true;
        d.isHETASPrimSolidFuelRoomHeater = false;
        cylinder();
        return;
    case 5:
        SetTexts(d, kPelletStove);
        d.DeclaredSEDBUK = 80;
        d.SEDBUKFannedFlue = false;
        d.isHETASPrimSolidFuelRoomHeater = true;
        d.CombiWithWeatherCompensator = false;
        cylinder();
        return;
    default:
        break;
    }

    // A product index of the product characteristics database.
    const int productType = v.I(103);
    // Replaces the SEDBUK source set in Apply, as the efficiency now comes from the product. Types
    // 7 and 8 are looked up among the heat pumps, other types among the boilers.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    if (productType == 7 || productType == 8)
        getHeatPumpFromIndex(code, d);
    else
        getBoilerFromIndex(code, d);
    // The lookup is by index, while the texts follow the product type; a type outside 1 to 8 sets
    // no texts here.
    switch (productType) {
    case 1:
    case 3:
        gasCombi();
        break;
    case 2:
    case 4:
        SetTexts(d, kOilBoiler);
        cylinder();
        break;
    case 5:
        SetTexts(d, kWoodChipBoiler);
        cylinder();
        break;
    case 6:
        d.PrimeSubGroupName = QStringLiteral("Combined primary storage units (CPSU)");
        d.PrimeTypeName = QStringLiteral("With automatic ignition (condensing)");
        d.PrimeFuelName = QStringLiteral("Gas (mains)");
        d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
        if (d.Boiler) {
            d.TankVolumeRealUserEntered = d.Boiler->StoreVol;
            d.HotWaterTankInsulationThickness = d.Boiler->InsThick;
        }
        break;
    case 7:
    case 8: {
        const bool ground = productType == 7;
        d.PrimeSubGroupName = QStringLiteral("Heat pumps");
        d.PrimeFuelName = QStringLiteral("Standard tariff");
        d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        d.SEDBUKFannedFlue = false;
        // The type text is named differently from SAP 2012 on, so the version must be final by
        // now; the country step in Apply sees to that.
        if (!IsSap2012OrLater(d.getSAPVersion())) {
            d.PrimeTypeName = ground ? QStringLiteral("Ground-to-water heat pump")
                                     : QStringLiteral("Air-to-water heat pump");
        } else {
            d.PrimeTypeName =
                ground ? QStringLiteral("Electric Ground source heat pump in other cases")
                       : QStringLiteral("Electric Air source heat pump in other cases");
            const int controls = v.I(76);
            // Replaces the text Apply chose from kControls for the same code: 2 turns from
            // "Programmer + roomstat + TRVs" into "2206 Programmer + TRVs + bypass". A code
            // outside 0 to 5 leaves the earlier text alone.
            if (controls >= 0 && controls <= 5)
                d.PrimeControlsName =
                    QString::fromLatin1(kHeatPumpControls992[static_cast<std::size_t>(controls)]);
            d.SetAB(BoolValue::MCSInstalledHeatPump, true);
        }
        break;
    }
    default:
        break;
    }
}

constexpr std::array<const char*, 6> kControls = {
    "No thermostatic control of room temperature",
    "Programmer + at least 2 room thermostats",
    "Programmer + roomstat + TRVs",
    "Delayed start thermostat + programmer",
    "Delayed start thermostat + programmer + TRVs",
    "Time and temperature zone control",
};

// Every effect of the checked values, in the order of the lines.
void Apply(TSAP_V99_Dwelling& d, const LarkwayValues& v) {
    // Comes first so that the file's values win wherever both write the same field.
    SetDefaults(d);
    d.HouseType = HouseTypeOf(v.I(2), v.I(3));

    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    switch (v.I(4)) {
    case 1:
        d.OverheatingTMP = 100, d.OverheatingTMP_Type = 0;
        break;
    case 2:
        d.OverheatingTMP = 250, d.OverheatingTMP_Type = 1;
        break;
    case 3:
        d.OverheatingTMP = 450, d.OverheatingTMP_Type = 2;
        break;
    default:
        // Only the value is set for an unknown code; OverheatingTMP_Type keeps what the dwelling
        // had.
        d.OverheatingTMP = 250;
    }

    const std::array<std::pair<int, int>, 5> storeys = {{{kBasementSlot, 5},
                                                         {kGroundFloorSlot, 7},
                                                         {kFirstFloorSlot, 9},
                                                         {kSecondFloorSlot, 11},
                                                         {kThirdFloorSlot, 13}}};
    for (const auto& [slot, line] : storeys) {
        d.zFloorAreaV98[slot] = v.R(line);
        d.zRoomHeightV98[slot] = v.R(line + 1);
    }
    double higherArea = 0, higherVolume = 0;
    for (int line = 15; line <= 19; line += 2) {
        higherArea += v.R(line);
        higherVolume += v.R(line) * v.R(line + 1);
    }
    d.SetAR(RealValue::FourthStoreyFloorArea, higherArea);
    d.SetAR(RealValue::FourthStoreyHeight, Over(higherVolume, higherArea));
    d.LivingArea = v.R(21);
    // Code 1 is north, so code 5 reads element 4 and gives south; a code outside 1 to 8 gives
    // id_EW. AddOpenings below relies on the result.
    const int front = v.I(23);
    d.BuildingFaces = front >= 1 && front <= 8 ? kCompass[static_cast<std::size_t>(front - 1)]
                                               : Orientations::id_EW;

    // The floor area comes from the storey loop above, so that loop has to run first.
    AddElement(d, ElementTypes::id_GroundFloor, d.zFloorAreaV98[kGroundFloorSlot], v.R(28));
    TElement* wall = AddElement(d, ElementTypes::id_ExposedWall, v.R(29), v.R(30));
    TElement* roof = AddElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, v.R(31), v.R(32));
    // Optional, unlike the other three elements, which are added even with an area of 0.
    // Rooflights go on the pitched roof and not on this one.
    if (v.R(33) > 0)
        AddElement(d, ElementTypes::id_FlatRoofz, v.R(33), v.R(34));
    AddOpenings(d, v, wall, roof);

    d.L50Value = v.R(64);
    d.ThermalBridgingYvalue = v.R(65);
    d.NumberOfChimneys = v.I(66);
    switch (v.I(67)) {
    case 2:
        d.VentType = BuildingVentilationsV98::id_V98NaturalWithPassiveStack;
        break;
    case 3:
        d.VentType = BuildingVentilationsV98::id_PositiveInputFromOutside;
        break;
    case 4:
        d.VentType = BuildingVentilationsV98::id_PositiveInputFromLoft;
        break;
    case 5:
        d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
        break;
    default:
        // Takes code 1 as well as any number the switch does not know.
        d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    }
    d.NumberOfFans = v.I(68);
    d.SetAI(IntValue::PassiveStackVentilators, v.I(69));
    // The sum kept within the int range: the counts come from the file.
    const int outlets = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(v.I(70)) + v.I(71),
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    d.SetAI(IntValue::FixedLightingOutlets, outlets);
    d.SetAI(IntValue::LowEnergyLightingOutlets, v.I(71));
    d.LowEnergyLightingFraction = RoundTo2(Over(v.I(71), outlets));
    d.TankVolumeRealUserEntered = v.R(72);
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = v.R(73);
    if (v.I(74) == 2)
        d.SetAB(BoolValue::LowWaterUse, true);

    // After line 74.
    d.CHPFuelName.clear();
    d.SecondControlsName.clear();
    // This group is reset ahead of SetHeating, whose branches change only the settings that
    // differ.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    // The 2 is SEDBUKEditions::SEDBUK2009.
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, 2);
    d.DeclaredSEDBUKBoilerIsCondensing = false;
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    d.SetAB(BoolValue::ModulatingBoiler, false);
    d.BoilerInterlock = true;

    // SetHeating may replace this text for a heat pump, so it has to be set before that call.
    if (const int controls = v.I(76); controls >= 0 && controls <= 5)
        d.PrimeControlsName = QString::fromLatin1(kControls[static_cast<std::size_t>(controls)]);
    if (v.I(77) == 1) {
        d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
        d.SecondSubGroupName = QStringLiteral("Solid fuel");
        d.SecondTypeName = QStringLiteral("Closed room heater");
        d.SecondFuelName = QStringLiteral("Wood logs");
        d.isHETASSecondSolidFuelRoomHeater = false;
    } else {
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
        d.SecondFuelName.clear();
    }
    d.SolarPannelPitch = SolarPitchOfDegrees(v.I(78));
    d.SolarPannelArea = v.R(80);
    d.SolarTankDirection = SolarDirectionOfCode(v.I(81));
    const int collector = v.I(82);
    // The cast relies on SolarCollectorTypes numbering its values 1 to 3 in the order of the
    // file's codes; the range test keeps other numbers from becoming invalid enum values.
    d.SolarCollectorType = collector >= 1 && collector <= 3
                               ? static_cast<SolarCollectorTypes>(collector)
                               : SolarCollectorTypes::id_UndefinedSolarCollectorType;
    switch (v.I(83)) {
    case 2:
        d.Country = Countries::id_Scotland;
        // Overrides the SAP2012 of SetDefaults, and must come before SetHeating, which picks the
        // heat pump texts by version.
        d.SetSAPVersion(SAPVersions::SAP2009);
        break;
    case 3:
        d.Country = Countries::id_NortherIreland;
        d.SetSAPVersion(SAPVersions::SAP2009);
        break;
    default:
        d.Country = Countries::id_England;
    }
    const int location = v.I(84);
    // The table has a filler at 0, so the code is the index. Different codes can share a location:
    // 8 and 9 both give 9, and 15 and 18 both give 5.
    d.LocationInCountry =
        location >= 1 && location <= 22 ? kLarkwayLocations[static_cast<std::size_t>(location)] : 0;
    SetFrames(d, v);
    d.DraughtLobby =
        v.I(88) != 0 ? DraughtLobbys::id_DraughtLobby : DraughtLobbys::id_NoDraughtLobby;
    d.NumberOfFlues = v.I(90);
    d.NumberOfFluelessGasFires = v.I(91);
    d.SpecificFanPower = v.R(92);
    d.MechVentUserDefinedEfficiency = v.R(93);
    d.MechVentNumberOfWetRooms = v.I(94);
    if (d.VentType == BuildingVentilationsV98::id_V98BalancedMechWithRecover ||
        d.VentType == BuildingVentilationsV98::id_PositiveInputFromOutside)
        d.SourceOfMechVentParams = 1;
    const bool photovoltaics = v.I(95) != 0;
    const int pvPitchCode = v.I(96);
    // Shifted by one, because 0 is a valid code in the file: codes 0 to 4 become the enum values 1
    // to 5. Renumbering SolarPannelPitchs would silently change the imported pitch.
    d.PVPitch = pvPitchCode >= 0 && pvPitchCode <= 4
                    ? static_cast<SolarPannelPitchs>(pvPitchCode + 1)
                    : SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    d.PVDirection = SolarDirectionOfCode(v.I(97));
    d.WindTurbines_NumberOfTurbines = v.I(98);
    d.WindTurbines_m_TurbineRotorDiameter = v.R(99);
    d.WindTurbines_m_TurbineAboveRidge = v.R(100);
    d.UserSpecifiedHtbValue = v.R(105);
    d.UserSpecifiedHtb = true;
    d.EnterThermalBridgingYvalue = false;
    d.PhotovoltaicsPeakkW = photovoltaics ? v.R(106) : 0;
    d.PVOvershading = 2;
    d.SetAI(IntValue::PV1MeterConnection, 2);

    // After line 106.
    d.WindTurbineTerrainType = 0;
    if (v.I(101) != 0) {
        d.AltTechDescription = QStringLiteral("An alt tech");
        d.AltTechEnergySaved = v.R(102);
        d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    } else {
        d.AltTechDescription.clear();
        d.AltTechEnergySaved = 0;
        d.AltTechFuelTypeSaved = V98FuelIDs::id_UnidentifiedV98FuelID;
    }
    d.AltTechEnergyUsed = 0;
    d.AltTechFuelTypeUsed = V98FuelIDs::id_UnidentifiedV98FuelID;
    // Left until now because it reads the final SAP version and may overwrite the controls text,
    // the efficiency source and the tank values set above.
    SetHeating(d, v);
    d.NeedsRecalc = true;
}

} // namespace

int ImportLarkwayDwellingFile(const QString& FileName, TSAP_V99_Dwelling& Dwelling) {
    const TextImportFile file = ReadTextImportFile(FileName);
    if (file.Result != 0)
        return file.Result;
    LarkwayValues values;
    if (const int result = values.Read(file.Lines); result != 0)
        return result;
    // Created only after the file has passed its checks. A collection that is already there is
    // kept, and the imported elements are added to it.
    if (!Dwelling.ElementCollection)
        Dwelling.ElementCollection =
            std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    Apply(Dwelling, values);
    return 0;
}
