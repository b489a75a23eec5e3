// The SAP 2005 dwelling's tests of its main heating system, the lodgement codes derived from
// them and the queries over its openings. Text tests look at the upper-case text unless said;
// they are made once for the names (mainHeatingTexts).

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <algorithm>
#include <functional>

namespace {

using Group = HeatingSystemGroups;
using Opening = WindowRooflightDoorElements;

// Calls Visit for every SAP 2005 opening of every element of Dwelling.
void ForEachOpening(const TSAP_V98_Dwelling& Dwelling,
                    const std::function<void(const TGlassElementV98&)>& Visit) {
    // Without an element list Visit is not called at all, so a caller's starting values stand:
    // AllGlazingOrientationIsUnknown then answers true, and getAverageGlassOvershadingXML averages
    // a sum of 0 over 0 windows.
    if (!Dwelling.ElementCollection)
        return;
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e) {
        const TElement* element = Dwelling.ElementCollection->object(e);
        // Null elements and elements without a glass list are passed over; further in, openings
        // whose v98() gives null are skipped too, so Visit can rely on a real opening.
        if (!element || !element->GlassCollection)
            continue;
        for (int i = 0; i < element->GlassCollection->count(); ++i)
            if (const TGlassElementV98* opening = element->GlassCollection->object(i)->v98())
                Visit(*opening);
    }
}

// Lodgement group codes, index by code: the group each code 0 to 11 stands for.
constexpr Group kGroupOfXmlCode[] = {
    Group::id_UndefinedHeatingSystemGroup, // 0
    Group::id_UndefinedHeatingSystemGroup, // 1
    Group::id_Wet,                         // 2
    Group::id_Wet,                         // 3 micro-CHP
    Group::id_Wet,                         // 4 heat pump
    Group::id_WarmAir,                     // 5 heat pump
    Group::id_zCommunityHeatingscheme,     // 6
    Group::id_Storage,                     // 7
    Group::id_ElectricUnderfloorHeating,   // 8
    Group::id_WarmAir,                     // 9
    Group::id_Room,                        // 10
    Group::id_zOtherHeatingSystemGroup,    // 11
};

} // namespace

// Fills m_mainHeatingTexts on demand and returns a reference to it. The next call after a name
// change rewrites that same object, so a caller should read the flags at once and not keep the
// reference.
const TSAP_V98_Dwelling::MainHeatingTexts& TSAP_V98_Dwelling::mainHeatingTexts() const {
    MainHeatingTexts& texts = m_mainHeatingTexts;
    // The cache holds only while both names equal those it was made from, so code that changes a
    // name need not reset anything. Made tells a cache never filled from one whose stored names
    // happen to match.
    if (texts.Made && texts.SubGroupName == PrimeSubGroupName && texts.TypeName == PrimeTypeName)
        return texts;
    const QString subGroup = PrimeSubGroupName.toUpper();
    const QString type = PrimeTypeName.toUpper();
    texts.SubGroupName = PrimeSubGroupName;
    texts.TypeName = PrimeTypeName;
    texts.Made = true;
    // Some tests accept the word anywhere and some want the whole name: "Gas range cooker boilers"
    // sets RangeCooker, but MicroCHP needs the sub-group to be exactly "MICRO-CHP" once in upper
    // case.
    texts.RangeCooker = subGroup.contains(QLatin1String("RANGE"));
    texts.MicroCHP = subGroup == QLatin1String("MICRO-CHP");
    texts.CPSU = subGroup.contains(QLatin1String("CPSU"));
    texts.ElectricBoilers = subGroup == QLatin1String("ELECTRIC BOILERS");
    // A heat pump may be named in the type or in the sub-group, so both are searched.
    texts.HeatPump =
        type.contains(QLatin1String("HEAT PUMP")) || subGroup.contains(QLatin1String("HEAT PUMP"));
    texts.ClosedRoomHeater = type.contains(QLatin1String("CLOSED ROOMHEATER"));
    texts.OpenFire = type.contains(QLatin1String("OPEN FIRE"));
    return texts;
}

// Compares the name as entered, letter case included, and does not go through the cached
// upper-case texts.
bool TSAP_V98_Dwelling::isSolidFuelBoiler() const {
    return PrimeSubGroupName == QLatin1String("Solid fuel boilers");
}

// Depends on the sub-group text alone; unlike the tests below it, it does not ask for a wet
// system.
bool TSAP_V98_Dwelling::isRangeCookerBoiler() const {
    return mainHeatingTexts().RangeCooker;
}

bool TSAP_V98_Dwelling::isMicroCHP() const {
    return PrimeHeatingGroup == Group::id_Wet && mainHeatingTexts().MicroCHP;
}

bool TSAP_V98_Dwelling::isCPSUBoiler() const {
    return PrimeHeatingGroup == Group::id_Wet && mainHeatingTexts().CPSU;
}

bool TSAP_V98_Dwelling::isElectricBoilers() const {
    return PrimeHeatingGroup == Group::id_Wet && mainHeatingTexts().ElectricBoilers;
}

// Both wet and warm air systems can be heat pumps, which is why HeatingSystemGroupToXML asks this
// for either group and gets code 4 or 5.
bool TSAP_V98_Dwelling::isHeatPump() const {
    return (PrimeHeatingGroup == Group::id_Wet || PrimeHeatingGroup == Group::id_WarmAir) &&
           mainHeatingTexts().HeatPump;
}

HotWaterHeatings TSAP_V98_Dwelling::TankHeaterToUseInCalculation() const {
    return StoreHeaterInCalculation(HotWaterSource, CombiBoilerType, TankHeater);
}

// A name set by the run takes precedence while it is present; the entered PrimeFuelName is left as
// it was.
const QString& TSAP_V98_Dwelling::PrimeFuelNameToUseInCalculation() const {
    return PrimeFuelNameSetByRun ? *PrimeFuelNameSetByRun : PrimeFuelName;
}

SecondaryHeatingNames TSAP_V98_Dwelling::SecondaryHeating() const {
    return {SecondHeatingGroup, SecondSubGroupName, SecondTypeName, SecondControlsName,
            SecondFuelName};
}

// Writes the entered names only. While SecondaryHeatingSetByRun holds a value,
// SecondaryHeatingToUseInCalculation goes on returning that one.
void TSAP_V98_Dwelling::SetSecondaryHeating(const SecondaryHeatingNames& Names) {
    SecondHeatingGroup = Names.Group;
    SecondSubGroupName = Names.SubGroupName;
    SecondTypeName = Names.TypeName;
    SecondControlsName = Names.ControlsName;
    SecondFuelName = Names.FuelName;
}

SecondaryHeatingNames TSAP_V98_Dwelling::SecondaryHeatingToUseInCalculation() const {
    return SecondaryHeatingSetByRun ? *SecondaryHeatingSetByRun : SecondaryHeating();
}

const QString& TSAP_V98_Dwelling::DHWOnlyComunityHeatFuelzToUseInCalculation() const {
    return DHWOnlyComunityHeatFuelzSetByRun ? *DHWOnlyComunityHeatFuelzSetByRun
                                            : DHWOnlyComunityHeatFuelz;
}

// The heat pump test comes before the micro-CHP test, so a wet system matching both gets 4. Both
// tests also look at PrimeHeatingGroup, not just at GroupToUse.
int TSAP_V98_Dwelling::HeatingSystemGroupToXML(HeatingSystemGroups GroupToUse) const {
    switch (GroupToUse) {
    case Group::id_UndefinedHeatingSystemGroup:
        return 1;
    case Group::id_Wet:
        return isHeatPump() ? 4 : (isMicroCHP() ? 3 : 2);
    case Group::id_Storage:
        return 7;
    case Group::id_WarmAir:
        return isHeatPump() ? 5 : 9;
    case Group::id_Room:
        return 10;
    case Group::id_zOtherHeatingSystemGroup:
        return 11;
    case Group::id_zCommunityHeatingscheme:
        return 6;
    case Group::id_ElectricUnderfloorHeating:
        return 8;
    }
    return 1;
}

// Goes back from code to group, with less detail: 2, 3 and 4 all give the wet group, and the
// difference between them lives only in the names. Codes below 0 or above 11 give the undefined
// group.
HeatingSystemGroups TSAP_V98_Dwelling::HeatingSystemGroupFromXML(int XMLGroupToUse) {
    if (XMLGroupToUse < 0 || XMLGroupToUse >= static_cast<int>(std::size(kGroupOfXmlCode)))
        return Group::id_UndefinedHeatingSystemGroup;
    return kGroupOfXmlCode[XMLGroupToUse];
}

int TSAP_V98_Dwelling::SourceOfBoilerEffsToXML() const {
    switch (SourceOfBoilerEff) {
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        return 1;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        return 2;
    case SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs:
        // With no boiler source chosen, a room heater's declared efficiency still counts as
        // manufacturer's data.
        return PrimaryRoomHeatingUseManuSEDBUK ? 2 : 3;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
    case SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs:
        return 3;
    }
    return 3;
}

int TSAP_V98_Dwelling::SolidFuelBoilerTypeToXML() const {
    if (mainHeatingTexts().ClosedRoomHeater)
        return 3;
    if (mainHeatingTexts().OpenFire)
        return 2;
    return 1;
}

// The first match wins: a range cooker that is also a combi gives 2, not 4. CPSU is read from the
// text directly, without the wet group test of isCPSUBoiler.
int TSAP_V98_Dwelling::GasOrOilBoilerTypeToXML() const {
    if (mainHeatingTexts().CPSU)
        return 3;
    if (HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler)
        return 2;
    if (isRangeCookerBoiler())
        return 4;
    return 1;
}

// Starts from true and one glazed opening with a definite face turns it false, so a dwelling
// without glazing counts as unknown. Solid doors are ignored, and LeftRight does not count as a
// definite face.
bool TSAP_V98_Dwelling::AllGlazingOrientationIsUnknown() const {
    bool unknown = true;
    ForEachOpening(*this, [&unknown](const TGlassElementV98& opening) {
        const Opening kind = opening.getWindowRooflightDoorElement();
        const bool glazed = kind == Opening::id_Window || kind == Opening::id_HalfGlazedDoor ||
                            kind == Opening::id_FullGlazedDoor ||
                            kind == Opening::id_RLightDblUnder70 ||
                            kind == Opening::id_RLightDblOver70;
        const NewBuildingOrientations face = opening.FaceOfBuilding;
        if (glazed && face != NewBuildingOrientations::id_UndefinedNewBuildingOrientation &&
            face != NewBuildingOrientations::id_LeftRight)
            unknown = false;
    });
    return unknown;
}

// Each window entry weighs the same, whatever its area.
int TSAP_V98_Dwelling::getAverageGlassOvershadingXML() const {
    double sum = 0;
    int windows = 0;
    ForEachOpening(*this, [&](const TGlassElementV98& opening) {
        if (opening.getWindowRooflightDoorElement() != Opening::id_Window)
            return;
        sum += opening.Overshading;
        ++windows;
    });
    const int average = RoundAwayFromZero(Over(sum, windows));
    // The code runs opposite to the overshading value: windows of 1, 2 and 2 average 1.67, round
    // to 2 and give 4 - 2 = 2. An average of 0 gives 4, and averages of 3 or more give 1.
    return std::clamp(4 - average, 1, 4);
}
