// The rows of the SAP 2005 dwelling's input-data report: what the assessor entered, as text, in
// report order. The rows read the inputs and a few values of the last calculation; nothing here
// recalculates.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2005/InputDataRowHelpers.h"
#include "sap2005/Sap2005ReportRules.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapmodel/texts/SapSolarWindLists.h"

#include <cmath>

namespace {

// The combination boiler types by their value.
constexpr std::array<QStringView, 4> kInputCombiTypeNames = {
    u"", u"Instantaneous", u"Storage with a primary store", u"Storage with secondary store"};

// The opening kinds of the doors, windows and rooflights lists, in report order.
constexpr std::array<WindowRooflightDoorElements, 3> kDoorKinds = {
    WindowRooflightDoorElements::id_SolidDoor, WindowRooflightDoorElements::id_HalfGlazedDoor,
    WindowRooflightDoorElements::id_FullGlazedDoor};
constexpr std::array<WindowRooflightDoorElements, 2> kRooflightKinds = {
    WindowRooflightDoorElements::id_RLightDblUnder70,
    WindowRooflightDoorElements::id_RLightDblOver70};

} // namespace

// Builds the whole report in one pass, emptying SectionLines first, so earlier rows do not
// survive. Entered inputs are mixed with values the last run left, such as L50ToUseInCalculation
// and Box[41]; after an input changes, those stay as they were until the next run. The result is
// true on every path.
bool TSAP_V98_Dwelling::getInputDataLines(InputDataLines& SectionLines) const {
    using S = HotWaterSources;
    SectionLines.clear();
    InputDataRows rows(SectionLines);

    // Project texts, all six lines (the address and its post code).
    for (const QString& text : BuildingProjectStrs)
        if (!text.isEmpty())
            rows.row(text);
    rows.blank();

    // Storeys with an area or a room height.
    for (int storey = 1; storey <= 7; ++storey)
        if (zFloorAreaV98[storey] > 0 || zRoomHeightV98[storey] > 0)
            rows.row(TableText(TableEntry(StoreyNames, storey - 1)),
                     QStringLiteral("area = ") + InputFixed2(zFloorAreaV98[storey]),
                     QStringLiteral("room height = ") + InputFixed2(zRoomHeightV98[storey]));

    rows.blank();
    // A fraction, not a percentage: a living area of 20 in a total of 80 shows as 0.25.
    rows.row(QStringLiteral("Living area fraction:"),
             InputFixed2(Over(LivingArea, TotalFloorArea)));
    rows.blank();
    // The same BuildingFaces value is handed to getzGlassElementName below, so the opening names
    // are made with the facing shown here.
    rows.row(QStringLiteral("Front of dwelling faces:"),
             TableText(TableEntry(CompassNames, BuildingFaces)));

    // Doors, windows and rooflights: the openings that lose heat, kind by kind.
    const auto openingRows = [&](WindowRooflightDoorElements Kind, bool WithOvershading) {
        // Each call walks all the openings and keeps one kind, so calling it kind by kind is what
        // groups the rows; within a kind the openings stay in list order.
        ForEachOpening(*this, [&](const TGlassElementV98& opening, const TElement&) {
            // An opening whose UA is exactly 0 adds nothing to the heat loss and gets no row.
            if (opening.WindowRooflightDoorElement != Kind || opening.getGlassUA(true) == 0)
                return;
            rows.row(QStringLiteral("  ") + opening.getGlassElementTypeName(),
                     QStringLiteral("area = ") + InputFixed2(opening.getGlassArea()),
                     QStringLiteral("U = ") + InputFixed2(opening.GetGlassUvalue(false)),
                     opening.getzGlassElementName(true, true, BuildingFaces));
            // Doors end here with a single row. Windows and rooflights go on with an overshading
            // row and a blank one.
            if (!WithOvershading)
                return;
            rows.row(QStringLiteral("    Overshading:"),
                     TableText(TableEntry(WindowOvershadingNames, opening.Overshading)));
            rows.blank();
        });
    };
    rows.blank();
    rows.row(QStringLiteral("Doors"));
    // Doors come out solid first, then half glazed, then fully glazed, however they are mixed in
    // the elements.
    for (WindowRooflightDoorElements kind : kDoorKinds)
        openingRows(kind, false);
    rows.blank();
    rows.row(QStringLiteral("Windows"));
    openingRows(WindowRooflightDoorElements::id_Window, true);
    // No blank row is added before this heading because the last window has already left one;
    // without windows the two headings stand directly under each other.
    rows.row(QStringLiteral("Rooflights"));
    for (WindowRooflightDoorElements kind : kRooflightKinds)
        openingRows(kind, true);

    // Opaque elements that lose heat, type by type.
    rows.blank();
    rows.row(QStringLiteral("Opaque Elements"));
    // A missing list counts as 0 elements, so the loops below do not touch the null pointer.
    const int elementCount = ElementCollection ? ElementCollection->count() : 0;
    // The outer loop over the type numbers does the sorting, and elements of one type keep their
    // list order. An element whose type lies outside 1 to 19 gets no row.
    for (int type = 1; type <= 19; ++type) {
        for (int i = 0; i < elementCount; ++i) {
            const TElement& element = *ElementCollection->object(i);
            // As with the openings, an element with a UA of exactly 0 is left out.
            if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                continue;
            const double ru = element.getThermalResOfUnheatedSpace();
            // The factored U value is shown in both cases. A non-zero resistance of the unheated
            // space is added in brackets, so the row reads for example "U = 0.21 (Ru=0.75)".
            const QString u = ru != 0
                                  ? InputFixed2(element.getFactoredUvalue()) +
                                        QStringLiteral(" (Ru=") + InputFixed2(ru) + QLatin1Char(')')
                                  : InputFixed2(element.getFactoredUvalue());
            // The net area is reported here, not the area the user entered.
            rows.row(ElementKindToCategory(type),
                     QStringLiteral("area = ") + InputFixed2(element.getNetArea()),
                     QStringLiteral("U = ") + u, element.Description);
        }
    }

    // Thermal bridges.
    rows.blank();
    QString bridges;
    // An Htb entered directly replaces the y value in the row; the details setting and the
    // user-entered note are then not shown.
    if (UserSpecifiedHtb) {
        bridges = QStringLiteral("Htb = ") + InputFixed2(UserSpecifiedHtbValue);
    } else {
        // The opening bracket is part of both texts and is closed after the number, so the two
        // branches must keep it. The y value has four decimals, as 0.0800.
        bridges = (AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust
                       ? QStringLiteral("Accredited Construction Details (y = ")
                       : QStringLiteral("NOT Accredited Construction Details (y = ")) +
                  FormatFixed(ThermalBridgingYvalue, 4) + QLatin1Char(')');
        // This note follows the closed bracket, so it can be added without disturbing the text
        // before it.
        if (EnterThermalBridgingYvalue)
            bridges += QStringLiteral(" (user entered y value)");
    }
    rows.row(QStringLiteral("Thermal bridges:"), bridges);

    // Air tightness and ventilation.
    rows.blank();
    // Stays empty for a PressTest value not named below; the row then shows only the q50 part.
    QString tested;
    if (PressTest == PressTestsV98::id_PressTestSourceOfQ50)
        tested = QStringLiteral("Yes");
    else if (PressTest == PressTestsV98::id_CalculatedSourceOfQ50 ||
             PressTest == PressTestsV98::id_AssumedSourceOfQ50)
        tested = QStringLiteral("No");
    // This q50 is the one used in the calculation. The entered figure, L50Value, has its own row
    // at the end of this section, and the two can differ.
    rows.row(QStringLiteral("Pressure test:"), tested + QStringLiteral(" (q50 - ") +
                                                   InputFixed2(L50ToUseInCalculation) +
                                                   QLatin1Char(')'));
    rows.row(QStringLiteral("Ventilation:"),
             TableText(TableEntry(VentilationSystemNames, VentType)));
    // Whether a fan power is reported depends on the ventilation type alone, so a figure left over
    // from another type does not appear.
    if (HasReportedFanPower(VentType))
        rows.row(QStringLiteral("Specific Fan Power (W/(l/s)):"), InputFixed2(SpecificFanPower));
    rows.row(QStringLiteral("Number of chimneys:"), QString::number(NumberOfChimneys));
    rows.row(QStringLiteral("Number of flues:"), QString::number(NumberOfFlues));
    rows.row(QStringLiteral("Number of fans:"), QString::number(NumberOfFans));
    // The number is cut, not rounded: 2.5 sheltered sides show as 2.
    rows.row(QStringLiteral("Number of sides sheltered:"),
             QString::number(static_cast<int>(std::trunc(NumberOfShelteredSides))));
    rows.row(QStringLiteral("Measured/design q50:"), InputFixed2(L50Value));

    // Main heating system.
    rows.blank();
    rows.row(QStringLiteral("Main heating system:"),
             TableText(TableEntry(HeatingGroupNames, PrimeHeatingGroup)));
    // Kept in a flag because the CHP fuel row, further down after the main fuel, depends on it as
    // well.
    const bool community = PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    // A community scheme is described by its distribution system and its boiler and CHP figures,
    // in place of the sub-group and type names other systems show.
    if (community) {
        rows.row(QStringLiteral("CHP Heat distribution system"),
                 TableText(TableEntry(CommunityDistributionNames, ComunityHeatDistSystem)));
        rows.row(QStringLiteral("Community heating boiler efficiency (%)"),
                 InputFixed2(CommunityHeatingsBoilerEfficiency));
        rows.row(QStringLiteral("Fraction of heat from CHP unit"),
                 InputFixed2(FractionHeatFromCHP));
        rows.row(QStringLiteral("Electrical efficiency of CHP unit"), InputFixed2(ElecEffOfCHP));
        rows.row(QStringLiteral("Heat efficiency of CHP unit"), InputFixed2(HeatEffOfCHP));
    } else {
        rows.value(PrimeSubGroupName);
        rows.value(PrimeTypeName);
    }

    // Where the main system's efficiency comes from.
    switch (SourceOfBoilerEff) {
    // Make, model and efficiency are here the assessor's own entries; no product record is read.
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        rows.value(QStringLiteral("Manufacturer's data"));
        rows.value(QStringLiteral("Boiler Make : ") + BoilerMake);
        rows.value(QStringLiteral("Boiler Model : ") + BoilerModel);
        rows.value(QStringLiteral("Declared SEDBUK : ") + InputFixed2(DeclaredSEDBUK));
        rows.value(QStringLiteral("Keep-hot facility : ") +
                   TableText(TableEntry(kInputKeepHotNames, SEDBUKKeepHot)));
        rows.value(QStringLiteral("Keep-hot fuel : ") +
                   TableText(TableEntry(kInputKeepHotFuelNames, SEDBUKKeepHotFuel)));
        break;
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        // Both records are needed, and without either one the section stays silent. CopyFrom
        // builds a record even where its source had none, so after a copy a record that is present
        // may still be an empty one.
        if (Boiler && BoilerMaker) {
            rows.value(QStringLiteral("Index : ") + QString::number(Boiler->Index));
            rows.value(QStringLiteral("Manufacturer : ") + BoilerMaker->Name +
                       QStringLiteral(" / ") + Boiler->Manu.toString());
            rows.value(QStringLiteral("Model : ") + Boiler->Model.toString() +
                       QStringLiteral(" / ") + Boiler->Quaifier.toString());
        }
        break;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
        rows.value(QStringLiteral("Boiler efficiency taken from values in Table 4."));
        break;
    case SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs:
        // A declared room heater efficiency is reported only while the main system is in the room
        // group, so entries left from an earlier choice stay hidden. SourceOfBoilerEffsToXML tests
        // the flag alone.
        if (PrimaryRoomHeatingUseManuSEDBUK && PrimeHeatingGroup == HeatingSystemGroups::id_Room)
            DeclaredEfficiencyRows(
                rows, QStringLiteral("Primary heating system : manufacturer's declared efficiency"),
                PrimaryRoomHeatingBoilerMake, PrimaryRoomHeatingBoilerModel,
                PrimaryRoomHeatingDeclaredSEDBUK, PrimaryRoomHeaterTestMethod);
        break;
    case SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs:
        break;
    }
    // Kept outside the switch because two of its cases share these rows, which must follow each
    // case's own. A boiler from the database does not get them.
    if (SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
        SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK) {
        FlueAndRangeCookerRows(rows, *this);
    }

    // Wet systems and solid fuels: the main fuel as the last run resolved it.
    const NamedFuel mainFuel = ResolvedFuel(MainFuel, PrimeFuelName);
    if (PrimeHeatingGroup == HeatingSystemGroups::id_Wet) {
        const QString emitter = TableText(TableEntry(HeatEmitterNames, WetHeatingEmitter));
        // An emitter without a name adds no row, which avoids an empty line in the list.
        if (!emitter.isEmpty())
            rows.value(emitter);
        rows.value(QStringLiteral("Pump in heated space: ") + InputYesNo(PumpInHeatedSpace));
        // This goes by the resolved fuel, not by the text of the entered name, and holds for
        // heating oil only.
        if (mainFuel.AsNamed == V98FuelIDs::id_HeatingOil_V98FuelID)
            rows.value(QStringLiteral("Oil Pump in heated space: ") +
                       InputYesNo(OilPumpInHeatedSpace));
        // Either kind of compensator gives the same single Yes. The row appears only for
        // condensing types and heat pumps.
        if (IsCondensingName(PrimeTypeName) || isHeatPump())
            rows.value(QStringLiteral("Boiler has load or weather compensator: ") +
                       InputYesNo(CombiWithLoadCompensator || CombiWithWeatherCompensator));
        rows.value(QStringLiteral("Boiler Interlock: ") + InputYesNo(BoilerInterlock));
    }
    // Outside the wet block, since a solid fuel can serve any heating group.
    if (FuelGroupOf(mainFuel) == FuelGroups::id_Solid)
        rows.value(QStringLiteral("Solid fuel room heater is HETAS approved: ") +
                   InputYesNo(isHETASPrimSolidFuelRoomHeater));
    // This is the name as entered. It can differ from PrimeFuelNameToUseInCalculation when a run
    // has set another.
    rows.value(PrimeFuelName);
    // An empty statement means there is nothing to say about this fuel and area, and no row is
    // added.
    if (const QString smoke = SmokeStatement(mainFuel, IntSmokelessArea); !smoke.isEmpty())
        rows.value(smoke);
    // The CHP fuel matters only when some of the heat comes from the CHP unit; at a fraction of 0
    // the row is dropped.
    if (community && FractionHeatFromCHP != 0)
        rows.value(QStringLiteral("CHP Fuel : ") + CHPFuelName);
    rows.value(PrimeControlsName);

    // Secondary heating system (an electric CPSU's run calculates with none).
    const SecondaryHeatingNames secondary = SecondaryHeatingToUseInCalculation();
    // The fuel is resolved with the name from the same set as the group and type shown below. If
    // the run replaced the secondary system, all of these rows describe the replacement together.
    const NamedFuel secondaryFuel = ResolvedFuel(SecondaryFuel, secondary.FuelName);
    rows.blank();
    rows.row(QStringLiteral("Secondary heating system:"),
             TableText(TableEntry(HeatingGroupNames, secondary.Group)));
    rows.value(secondary.SubGroupName);
    rows.value(secondary.TypeName);
    rows.value(secondary.FuelName);
    if (const QString smoke = SmokeStatement(secondaryFuel, IntSmokelessArea); !smoke.isEmpty())
        rows.value(smoke);
    rows.value(secondary.ControlsName);
    if (FuelGroupOf(secondaryFuel) == FuelGroups::id_Solid)
        rows.value(QStringLiteral("Solid fuel room heater is HETAS approved: ") +
                   InputYesNo(isHETASSecondSolidFuelRoomHeater));
    // Only the flag decides here; the heating group is not tested, as it is for the main system.
    // Make, model and efficiency come from the entered fields, not from the set used by the run.
    if (SecondHeatingUseManuSEDBUK)
        DeclaredEfficiencyRows(
            rows, QStringLiteral("Secondary heating system : manufacturer's declared efficiency"),
            SecondHeatingBoilerMake, SecondHeatingBoilerModel, SecondHeatingDeclaredSEDBUK,
            SecondHeaterTestMethod);

    // Water heating. The store test is the water heating stage's own.
    rows.blank();
    rows.row(QStringLiteral("Water heating:"),
             TableText(TableEntry(HotWaterSourceNames, HotWaterSource)));
    // The three cases exclude each other and the order counts: heaters at the point of use are
    // taken out first, then systems without a store, and what remains has a store to describe.
    if (HotWaterSource == S::id_HotWaterInstantAtPointOfUse) {
        rows.value(QStringLiteral("Fuel : ") +
                   TableText(TableEntry(kInputInstantFuelNames, InstWaterHeaterFuel)));
    } else if (HasNoHotWaterStorage(HotWaterSource, CombiBoilerType,
                                    TankVolumeRealToUseInCalculation, 0)) {
        // Among the systems without a store only a combi adds a row. The type's value is the index
        // into kInputCombiTypeNames, so 1 reads "Instantaneous".
        if (HotWaterSource == S::id_HotWaterCombiBoiler)
            rows.value(QStringLiteral("Combination boiler type : ") +
                       TableText(TableEntry(kInputCombiTypeNames, CombiBoilerType)));
    } else {
        // The factor only decides whether the row appears; the figure printed is Box[41] of the
        // last run. CopyFrom leaves this factor, like the tank volume tested above, as the
        // destination had it, so a copied dwelling shows its own until it is calculated.
        if (ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0)
            rows.value(QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day) ") +
                       InputFixed2(Box[41]));
        // The store rows follow with or without a declared loss factor.
        HotWaterStoreRows(rows, *this, HotWaterOnlyBoilerFuelID(HotWaterOnlyBoilerFuel_id));
    }

    // Solar water heating.
    if (SolarPannelArea > 0) {
        // The area above 0 is the only condition for the whole block. Other solar inputs entered
        // without an area are not reported, and a single "no" row takes their place.
        rows.value(QStringLiteral("Solar panel aperture area of collector (net) (m²): ") +
                   InputFixed2(SolarPannelArea));
        rows.value(QStringLiteral("Zero-loss collector efficiency: ") +
                   InputFixed2(SolarZeroLossEff));
        rows.value(QStringLiteral("Collector heat loss coeffficient: ") +
                   InputFixed2(SolarCollectorHeatLossCoef));
        rows.value(QStringLiteral("Dedicated solar storage (litres): ") +
                   InputFixed2(SolarTankVolume));
        rows.value(QStringLiteral("Separate solar cylinder: ") + InputYesNo(SeparateSolarCylinder));
        rows.value(QStringLiteral("Solar powered pump: ") + InputYesNo(SolarPoweredPump));
        rows.value(QStringLiteral("Solar collector type: ") +
                   TableText(TableEntry(CollectorTypeNames, SolarCollectorType)));
        rows.value(QStringLiteral("Pitch: ") +
                   TableText(TableEntry(CollectorTiltNames, SolarPannelPitch)));
        rows.value(QStringLiteral("Direction: ") +
                   TableText(TableEntry(CollectorOrientationNames, SolarTankDirection)));
        rows.value(QStringLiteral("Overshading: ") +
                   CollectorOvershadingName(SolarPannelsOvershading));
    } else {
        rows.value(QStringLiteral("Solar panel: no"));
    }

    // Lighting, photovoltaics and the other features.
    rows.blank();
    // A share between outlets, not a percentage: 0.3 shows as 0.300.
    rows.row(QStringLiteral("Low energy lights:"),
             FormatFixed(LowEnergyLightingFraction, 3) +
                 QStringLiteral(" of fixed lighting outlets"));
    // This row appears even at 0 kW; pitch, direction and overshading follow only when there is
    // some peak power.
    rows.row(QStringLiteral("Photovoltaics:"),
             QStringLiteral("Peak kW: ") + InputFixed2(PhotovoltaicsPeakkW));
    if (PhotovoltaicsPeakkW > 0) {
        rows.value(TableText(TableEntry(CollectorTiltNames, PVPitch)));
        rows.value(TableText(TableEntry(CollectorOrientationNames, PVDirection)));
        rows.value(CollectorOvershadingName(PVOvershading));
    }
    rows.row(QStringLiteral("Conservatory:"), InputYesNo(SeparatedConservatoryWithFixedHeater));
    rows.row(QStringLiteral("Fixed air conditioning:"),
             InputYesNo(DwellingHasFixedAirConditioning));
    // The setting has three states: 1 is No, 2 is Yes, and any other value reads as not specified.
    // SmokeStatement receives the same number for the main and secondary fuels above.
    rows.row(QStringLiteral("Smoke Control Area:"), IntSmokelessArea == 1 ? QStringLiteral("No")
                                                    : IntSmokelessArea == 2
                                                        ? QStringLiteral("Yes")
                                                        : QStringLiteral("Not specified"));

    // The description is the switch for the whole block, so energy figures entered without one are
    // not shown.
    if (!AltTechDescription.isEmpty()) {
        rows.row(QStringLiteral("Special features / new energy-saving technologies"));
        rows.value(AltTechDescription);
        rows.value(QStringLiteral("Energy saved (kWh/year) : ") + InputFixed2(AltTechEnergySaved));
        rows.value(QStringLiteral("Fuel saved : ") + FuelNameByFuelID(AltTechFuelTypeSaved));
        rows.value(QStringLiteral("Energy used (kWh/year) : ") + InputFixed2(AltTechEnergyUsed));
        rows.value(QStringLiteral("Fuel used : ") + FuelNameByFuelID(AltTechFuelTypeUsed));
    }

    // The flag covers two separate things: the turbine rows, which also need at least one turbine,
    // and the additional generation row, which appears whenever the flag is set.
    if (SAP_981) {
        if (WindTurbines_NumberOfTurbines > 0) {
            rows.row(QStringLiteral("Micro wind turbines on the building or within its curtilage"));
            rows.value(QStringLiteral("Terrain type : ") +
                       TableText(TableEntry(TerrainTypeNames, WindTurbineTerrainType)));
            rows.value(QStringLiteral("Number of turbines : ") +
                       QString::number(WindTurbines_NumberOfTurbines));
            rows.value(QStringLiteral("Rotor diameter : ") +
                       InputFixed2(WindTurbines_m_TurbineRotorDiameter) + QLatin1Char('m'));
            rows.value(QStringLiteral("Height of turbine hub above ridge of roof : ") +
                       InputFixed2(WindTurbines_m_TurbineAboveRidge) + QLatin1Char('m'));
        }
        // Shown even when it is 0. A copy made without the elements takes SAP_981 from its source
        // but keeps its own ZCBox6, so the flag and this figure may come from different dwellings.
        rows.value(QStringLiteral("Additional allowable electricity generation : ") +
                   InputFixed2(ZCBox6) + QStringLiteral("kg/m²/year"));
    }
    return true;
}
