#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/projectfile/ElementRecordReader.h"
#include "sapmodel/projectfile/ElementRecordWriter.h"
#include "uvalue/projectfile/ProjectFileLines.h"
#include "uvalue/projectfile/ProjectRecordIo.h"

#include <QDateTime>
#include <QString>

// The fields of the section of a SAP 2005 dwelling in the project file (kind 2, and the first
// part of a SAP 2009/2012 dwelling's section), described once in file order for both directions
// (uvalue/projectfile/ProjectRecordIo.h). "From version V" lines sit behind io.from(V); io.absent
// gives older files' values. Values stored in another form than the field's (the application date,
// the fan data line, the negated declared-efficiency flag, the product records' lines) go
// through the small conversions below. What the reader corrects in the values read follows the
// description in Sap2005DwellingSection.cpp.

// The header of the boiler records of files before version 17, which do not store it.
inline constexpr QStringView Sap2005BoilerHeaderBefore17 = u"$103,206";
// The header of the central ventilation units of the section.
inline constexpr QStringView Sap2005CentralVentilationHeader = u"$321,421";

// The application date as written: dd/mm/yyyy; an invalid date gives the empty line.
QString ApplicationDateLine(const QDateTime& Date);
// The application date of a line: dd/mm/yyyy, d/m/yyyy or yyyy-mm-dd; the current date and
// time for an empty line and for one that is no date (which is logged).
QDateTime ApplicationDateOfLine(const QString& Line);

// The twelve decentralised fan values as one line: the six specific fan powers with three
// decimals and the six numbers of fans, each followed by "|".
QString FanDataLine(const TSAP_V98_DwellingInputs& Inputs);
// Takes the twelve values from a fan data line; "," reads as a decimal point, a field that is
// no number gives 0.
void ApplyFanDataLine(QString Line, TSAP_V98_DwellingInputs& Inputs);

// The product records of the section as their lines; the reader makes the records from them.
struct Sap2005SectionRecordLines {
    QString Boiler;
    QString BoilerHeader;
    QString BoilerMaker;
    QString MechVentMaker;
    QString CentralMEV_MVHR;
    QString DeCentralMEV;
};

// The record lines of the dwelling's product records.
Sap2005SectionRecordLines RecordLinesOf(const TSAP_V98_Dwelling& Dwelling);

template <class Io, class Dwelling>
void TransferSap2005Section(Io& io, Dwelling& d, Sap2005SectionRecordLines& records) {
    const QString empty;
    const QString zero = QStringLiteral("0");
    const QString realZero = FormatProjectReal(0);
    const QString yes = QStringLiteral("TRUE");
    const QString no = QStringLiteral("FALSE");

    // Project texts, name and storeys.
    for (std::size_t i = 0; i < d.BuildingClient.size(); ++i)
        io.texts(d.BuildingClient[i], d.BuildingProjectStrs[i]);
    io.texts(d.BuildingProjectDate, d.BuildingProjectRef, d.HouseType, d.PlotNumber);
    io.booleans(d.ElementAreasAreGross, d.SoftLowE);
    io.text(d.BuildingDescription);
    if (io.from(11)) {
        for (int i = 1; i <= 7; ++i)
            io.reals(d.zFloorAreaV98[i], d.zRoomHeightV98[i], d.zVolumeV98[i]);
    } else {
        // Four storeys: the ground floor (1), the first, second and third floors.
        for (int i = 1; i <= 7; ++i) {
            io.absent(d.zFloorAreaV98[i], 0.0);
            io.absent(d.zRoomHeightV98[i], 0.0);
            io.absent(d.zVolumeV98[i], 0.0);
        }
        for (int i : {2, 5, 6, 7})
            io.reals(d.zFloorAreaV98[i], d.zRoomHeightV98[i], d.zVolumeV98[i]);
    }
    io.enumeration(d.Country);
    io.boolean(d.IsNewBuilding);
    if constexpr (Io::Reading)
        ReadElementRecords(io.file(), d, OpeningRecords::Sap2005);
    else
        WriteElementRecords(io.file(), d);
    io.texts(d.ClientTel, d.ClientFax, d.ClientEmail);
    io.booleans(d.PostPrinout, d.emailPrinout, d.FaxPrinout, d.CondensingBoilerExempt);
    if (!io.from(11))
        io.reserved(12, empty);

    // Totals, ventilation and thermal bridging.
    io.reals(d.TotalFloorArea, d.DwellingVolume, d.LivingArea, d.TotalRoofArea,
             d.TotalGroundFloorArea);
    io.boolean(d.OpenPlanFlat);
    io.integers(d.NumberOfChimneys, d.NumberOfFlues, d.NumberOfFans, d.NumberOfFluelessGasFires,
                d.NumberOfStoreys);
    io.reals(d.PercentDraughtStripped, d.NumberOfShelteredSides, d.L50Value);
    io.enumeration(d.FloorType);
    io.enumeration(d.DraughtLobby);
    io.enumeration(d.PressTest);
    io.enumeration(d.VentType);
    io.enumeration(d.ConstructionType);
    io.boolean(d.UserSpecifiedHtb);
    io.real(d.UserSpecifiedHtbValue);
    io.enumeration(d.AllDetailsAreRobust);

    // Water heating, solar water heating and lighting.
    io.enumeration(d.HotWaterSource);
    io.real(d.SolarPannelArea);
    io.integers(d.CPSUCylSize, d.CPSUOpTemp);
    io.reals(d.TankVolumeRealUserEntered, d.HotWaterTankInsulationThickness);
    io.enumeration(d.HotWaterTankInsulationType);
    io.enumeration(d.InstWaterHeaterFuel);
    io.enumeration(d.TankHeater);
    io.booleans(d.InsulatedPrimary, d.PrimaryNoMoreThan1500mmlong, d.OffPeakElecImmers,
                d.zCylinderStat, d.BoilerInterlock, d.ThermalStoreOrCPSUInAiringCupboard);
    io.enumeration(d.CombiBoilerType);
    io.enumeration(d.ThermalStoreType);
    io.enumeration(d.ThermalStoreCoupling);
    io.reals(d.ManuDeclaredHotWaterTankLossFactorUserEntered, d.SolarTankVolume,
             d.SolarTankInsulationThickness);
    io.enumeration(d.SolarTankDirection);
    io.enumeration(d.SolarPannelPitch);
    io.enumeration(d.SolarCollectorType);
    io.real(d.LowEnergyLightingFraction);

    // Heating systems and the boiler.
    io.enumeration(d.PrimeHeatingGroup);
    io.enumeration(d.SecondHeatingGroup);
    io.texts(d.PrimeSubGroupName, d.PrimeTypeName, d.PrimeControlsName, d.PrimeFuelName,
             d.CHPFuelName, d.SecondSubGroupName, d.SecondTypeName, d.SecondControlsName,
             d.SecondFuelName);
    io.enumeration(d.SourceOfBoilerEff);
    io.texts(d.BoilerMake, d.BoilerModel);
    io.real(d.DeclaredSEDBUK);
    io.enumeration(d.WetHeatingEmitter);
    io.integer(d.ComunityHeatDistSystem);
    io.reals(d.FractionHeatFromCHP, d.ElecEffOfCHP, d.HeatEffOfCHP);
    io.booleans(d.PumpInHeatedSpace, d.OilPumpInHeatedSpace, d.SEDBUKFannedFlue,
                d.CombiWithLoadCompensator);
    io.enumeration(d.SEDBUKKeepHot);
    io.enumeration(d.SEDBUKKeepHotFuel);
    io.text(records.Boiler);
    if (io.from(17))
        io.text(records.BoilerHeader);
    else
        io.absent(records.BoilerHeader, Sap2005BoilerHeaderBefore17.toString());
    io.text(records.BoilerMaker);
    io.reals(d.TotalExposedSurfaceArea, d.SecondFraction);
    io.booleans(d.SeperateTimerForDHW, d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore);
    if (io.from(13)) {
        for (int i = 1; i <= 16; ++i)
            io.reals(d.LinearThermalTransmittance[i], d.TheralBridegLength[i]);
        io.reserved(20, empty);
    }

    // Pressure tests, dates, identifiers and texts.
    io.texts(d.FirstPressureTestDate, d.SecondPressureTestDate, d.AltTechDescription);
    QString applicationDate = Io::Reading ? QString() : ApplicationDateLine(d.ApplicationDate);
    io.text(applicationDate);
    if constexpr (Io::Reading)
        d.ApplicationDate = ApplicationDateOfLine(applicationDate);
    io.texts(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel, d.PrimaryRoomHeatingBoilerMake,
             d.PrimaryRoomHeatingBoilerModel);
    io.writtenOnly([] { return QStringLiteral("Ostrel"); });
    io.texts(d.MembershipNumber, d.EPCReferenceNumber, d.UPRN, d.PrimSpaceHeating2FuelName,
             d.DHWOnlyComunityHeatFuelz, d.UserDefinedMechVentBrandModel);
    QString fanData = Io::Reading ? QString() : FanDataLine(d);
    io.text(fanData);
    if constexpr (Io::Reading)
        ApplyFanDataLine(fanData, d);
    io.texts(d.UserDefinedYCalcRef, d.ProjectAssessorCompanyRelatedPartDisclosure);
    io.reserved(12, empty);

    // Numbers of the flue, solar, photovoltaic, alternative technology, room heater, wind
    // turbine, location, community, ventilation, smoke control, hot-water-only boiler and
    // language choices.
    io.enumeration(d.zFlueTypeV98);
    io.enumeration(d.DraughtTypeV98);
    io.enumeration(d.SortFall_SEDBUKClassification);
    io.integer(d.SolarPannelsOvershading);
    io.enumeration(d.PVDirection);
    io.enumeration(d.PVPitch);
    io.integer(d.PVOvershading);
    io.enumeration(d.AltTechFuelTypeSaved);
    io.enumeration(d.AltTechFuelTypeUsed);
    io.integers(d.SecondGasRoomheaterBSTestStd, d.ScotishSimplifiedMainFuel,
                d.SecondHeaterTestMethod, d.PrimaryRoomHeaterTestMethod,
                d.WindTurbines_NumberOfTurbines, d.WindTurbineTerrainType, d.LocationInCountry,
                d.DHWOnlyComunityHeatDistSystem, d.SourceOfMechVentParams,
                d.MechVentNumberOfWetRooms, d.zMechVentDuctType, d.IntSmokelessArea,
                d.HotWaterOnlyBoiler_id, d.HotWaterOnlyBoilerFuel_id,
                d.Solar_Panel_Collector_Data_Source, d.EPCLanguage_id);
    io.reserved(5, zero);
    io.reals(d.FirstPressureTestQ50Value, d.SpecificFanPower, d.SortFall_GrossWallArea2,
             d.SortFall_GrossPitchedRoofArea2, d.SolarZeroLossEff, d.SolarCollectorHeatLossCoef,
             d.SolarTotalTankVolume, d.RangeCookerEmissionFactor, d.RangeCookerHeatTransferToWater,
             d.CommunityHeatingsBoilerEfficiency, d.PhotovoltaicsPeakkW, d.AltTechEnergySaved,
             d.AltTechEnergyUsed, d.SecondPressureTestQ50Value, d.SortFall_GroundFloorArea2,
             d.SortFall_LivingArea, d.SortFall_OtherFloorAreas,
             d.SortFall_OpeningsAreasPercentOfFloorArea, d.SortFall_SEDBUKEfficiency,
             d.SecondHeatingDeclaredSEDBUK, d.ScotishSimplifiedExposedWallArea,
             d.ScotishSimplifiedExposedRoofArea, d.PrimaryRoomHeatingDeclaredSEDBUK,
             d.WindTurbines_m_TurbineAboveRidge, d.WindTurbines_m_TurbineRotorDiameter,
             d.CommunityHeatingsBoiler2Efficiency, d.Boiler1HeatFraction,
             d.DHWOnlyComunityHeatEfficiencyz, d.DHWOnlyComunityHeatCHPHeatToPowerRationz);
    io.reserved(1, realZero);

    // Flags. The secondary heater's declared-efficiency flag is stored negated.
    io.booleans(d.UseDefaultSFP, d.SeparateSolarCylinder, d.SolarPoweredPump,
                d.CylinderInHeatedSpace, d.AsDesigned);
    bool tableEfficiency = !d.SecondHeatingUseManuSEDBUK;
    io.boolean(tableEfficiency);
    if constexpr (Io::Reading)
        d.SecondHeatingUseManuSEDBUK = !tableEfficiency;
    io.booleans(d.UseScotishSimplified, d.GroundFloorArea1IsHeatlossFloor,
                d.BasementFloorAreaIsHeatlossFloor, d.GroundFloorArea2IsHeatlossFloor,
                d.ExposedFloorAreaIsHeatlossFloor);
    io.reserved(19, yes);
    io.booleans(d.isHETASSecondSolidFuelRoomHeater, d.DwellingFailedPressureTest,
                d.SummerImmersionHeater, d.isHETASPrimSolidFuelRoomHeater, d.DelayedStartThermostat,
                d.HeatPumpSupplementedByImmersion, d.SortFall_OpenChimnyButNoHeater,
                d.SortFall_GasPointByHarth, d.SortFall_SmokelessArea, d.OpenChimnyButNoHeater,
                d.GasPointByHarth);
    io.reserved(1, empty);
    io.booleans(d.SmallDevelopmentNoPressureTesting, d.SortFall_SmallDevelopmentNoPressureTesting,
                d.SortFall_isHETASPrimSolidFuelRoomHeater, d.FirstFloorAreaIsHeatlossFloor,
                d.SecondFloorAreaIsHeatlossFloor, d.ThirdFloorAreaIsHeatlossFloor,
                d.PrimaryRoomHeatingUseManuSEDBUK, d.SAP_981, d.zFixedAirCon,
                d.SeparatedConservatoryWithFixedHeater, d.MicroCHPHasSummerImmersion,
                d.DwellingHasFixedAirConditioning, d.FileHasBeenSubmittedForEPC,
                d.DHWOnlyComunityHeatHotWaterCylInHousez, d.DHWOnlyComunityHeatIsCHPz,
                d.MechVentInsulatedDuct, d.Geothermal);
    io.reserved(1, no);

    // The short-fall wizard.
    if (io.from(14)) {
        io.integer(d.SortFall_NumberOfStories);
        io.reals(d.SortFall_GroundFloorArea1, d.SortFall_GrossWallArea1,
                 d.SortFall_AverageRoomHeight, d.SortFall_RoofLightAreaEC,
                 d.SortFall_NumberOfExternalDoors, d.SortFall_WindowArea,
                 d.SortFall_GrossPitchedRoofArea1, d.SortFall_GrossFlatRoofArea);
        io.texts(d.SortFall_SecondaryHeating, d.SortFall_PrimaryHeating,
                 d.SortFall_HotWaterSourceCB, d.SortFall_PrimaryFuelCB, d.SortFall_SecondaryFuelCB);
        io.enumeration(d.SortFall_WetHeatingEmitter);
        io.enumeration(d.SortFall_ConstructionType);
        io.enumeration(d.SortFall_FloorType);
        io.enumeration(d.SortFall_DraughtLobbz);
        io.real(d.SortFall_L50Value);
        io.enumeration(d.SortFall_PressTest);
        io.boolean(d.SortFall_OpenPlanFlat);
    }

    // Orientation and the summer overheating check.
    if (io.from(16)) {
        io.enumeration(d.BuildingFaces);
        io.integers(d.OverheatingTMP_Type, d.OverheatingBuildingForm, d.OverheatingWindowOpening,
                    d.OverheatingBuildingRegionz);
        io.real(d.OverheatingTMP);
        io.boolean(d.OverheatingEnterAirChangeUserDefined);
        io.real(d.OverheatingEnterAirChangeValue);
    }

    // Mechanical ventilation, the lodgement data type and the y-value.
    if (io.from(24)) {
        io.reals(d.MechVentUserDefinedEfficiency, d.MechVentUserDefinedSPF);
        io.texts(records.MechVentMaker, records.CentralMEV_MVHR, records.DeCentralMEV);
        io.reserved(30, empty);
        io.integer(d.XMLSAPDataTypeInt);
        io.reserved(29, zero);
        io.reals(d.ThermalBridgingYvalue, d.ZCBox6, d.MechVentUnmodifiedSPFFromDB);
        io.reserved(27, realZero);
        io.reserved(30, yes);
        io.booleans(d.EnterThermalBridgingYvalue, d.CombiWithWeatherCompensator,
                    d.DeclaredSEDBUKBoilerIsCondensing, d.ComunityHeatHotWaterCylInHousez);
        io.reserved(26, no);
    }
}
