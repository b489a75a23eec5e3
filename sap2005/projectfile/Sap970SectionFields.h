#pragma once

#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/projectfile/ElementRecordReader.h"
#include "sapmodel/projectfile/ElementRecordWriter.h"
#include "uvalue/projectfile/ProjectFileLines.h"
#include "uvalue/projectfile/ProjectRecordIo.h"

#include <QString>

#include <cmath>
#include <limits>

// The fields of the section of a SAP 9.70 dwelling in the project file (kind 0; the section has
// no version gates), described once in file order for both directions
// (uvalue/projectfile/ProjectRecordIo.h). What the reader corrects in the values read, and the
// refresh of the boiler records from the product database, follow the description in
// Sap970DwellingSection.cpp.

// The boiler and manufacturer records of the section as their lines; the reader makes the
// records from them.
struct Sap970SectionRecordLines {
    QString Boiler;
    QString BoilerMaker;
};

// The location, stored as an integer and read as any number, truncated toward zero (within the
// int range; 0 for not a number).
int TruncatedLocation(double Value);

template <class Io, class Dwelling>
void TransferSap970Section(Io& io, Dwelling& d, Sap970SectionRecordLines& records) {
    const QString empty;
    for (std::size_t i = 0; i < d.BuildingClient.size(); ++i)
        io.texts(d.BuildingClient[i], d.BuildingProjectStrs[i]);
    io.texts(d.BuildingProjectDate, d.BuildingProjectRef, d.HouseType, d.PlotNumber);
    io.booleans(d.ElementAreasAreGross, d.SoftLowE);
    io.text(d.BuildingDescription);
    for (int i = 1; i <= 4; ++i)
        io.reals(d.FloorArea[i], d.RoomHeight[i], d.Volume[i]);
    io.reals(d.TotalFloorArea, d.DwellingVolume, d.LivingArea);
    io.integers(d.RoomsInZone1, d.TotalRooms);
    for (int i = 1; i <= 7; ++i)
        io.real(d.VentValues[i]);
    io.enumeration(d.PressTest);
    io.enumeration(d.DraughtLobby);
    io.enumeration(d.VentType);
    io.enumeration(d.ConstructionType);
    io.enumeration(d.FloorType);

    // Hot water and heating.
    io.reals(d.TankVolumeReal, d.InsulationThickness);
    io.enumeration(d.InsulationType);
    io.enumeration(d.TankHeater);
    io.booleans(d.InsulatedPrimary, d.zCylinderStat);
    io.real(d.SolarPannelArea);
    io.boolean(d.OffPeakElecImmers);
    io.enumeration(d.InstWaterHeaterFuel);
    io.boolean(d.ThermalStoreOrCPSUInAiringCupboard);
    io.enumeration(d.CombiBoilerType);
    io.enumeration(d.ThermalStoreType);
    io.enumeration(d.HotWaterSource);
    io.enumeration(d.PrimeHeatingGroup);
    io.texts(d.PrimeSubGroupName, d.PrimeTypeName, d.PrimeFuelName, d.PrimeControlsName);
    io.real(d.SecondFraction);
    io.enumeration(d.SecondHeatingGroup);
    io.texts(d.SecondSubGroupName, d.SecondTypeName, d.SecondFuelName, d.SecondControlsName);
    if constexpr (Io::Reading)
        ReadElementRecords(io.file(), d, OpeningRecords::Sap970);
    else
        WriteElementRecords(io.file(), d);
    io.boolean(d.OpenPlanFlat);
    // A country of 6 or more (none the dwelling knows) is not taken.
    int country = static_cast<int>(d.Country);
    io.integer(country);
    if constexpr (Io::Reading)
        if (country >= 0 && country < static_cast<int>(Countries::id_UndefinedCountry))
            d.Country = static_cast<Countries>(country);

    // Costs and the boiler.
    io.reals(d.HeatingSystemCosts[1], d.HeatingSystemCosts[2], d.OneOffCost);
    io.texts(d.TitleForCostPrintout, d.OneOffCostDescription);
    io.real(d.lmOfTrenchBlocks);
    io.enumeration(d.SourceOfBoilerEff);
    io.texts(d.BoilerMake, d.BoilerModel);
    io.real(d.DeclaredSEDBUK);
    io.enumeration(d.WetHeatingEmitter);
    io.booleans(d.SEDBUKFannedFlue, d.PumpInHeatedSpace);
    io.integer(d.ComunityHeatDistSystem);
    io.reals(d.FractionHeatFromCHP, d.ElecEffOfCHP, d.HeatEffOfCHP);
    io.text(d.CHPFuelName);
    io.enumeration(d.ThermalStoreCoupling);
    io.reserved(1, empty);
    io.texts(records.Boiler, records.BoilerMaker);
    io.reserved(8, empty);

    // Client, controls, print-outs, the CPSU, keep-hot and Irish inputs.
    io.texts(d.ClientTel, d.ClientFax, d.ClientEmail);
    io.booleans(d.CombiWithCompensatro, d.BoilerInterlock, d.OilPumpInHeatedSpace,
                d.PrimaryNoMoreThan1500mmlong);
    io.reserved(3, QStringLiteral("TRUE"));
    io.booleans(d.IsNewBuilding, d.PostPrinout, d.emailPrinout, d.FaxPrinout);
    io.integers(d.CPSUOpTemp, d.CPSUCylSize);
    io.enumeration(d.SEDBUKKeepHot);
    io.enumeration(d.SEDBUKKeepHotFuel);
    io.integers(d.SI_NumberOfLargePermanentVents, d.SI_NumberOfSmallPermanentVents,
                d.SI_NumberOfFans, d.SI_NumberOfExtDoorsWithoutDraughtLobbies, d.SI_HeatingSystem,
                d.SI_HeatingControls);
    io.booleans(d.CondensingBoilerExempt, d.PreApril1st2005z);
    io.reserved(1, QStringLiteral("0"));
    if constexpr (Io::Reading) {
        double location = 0;
        io.real(location);
        d.LocationInCountry = TruncatedLocation(location);
    } else {
        io.integer(d.LocationInCountry);
    }
    io.reserved(8, FormatProjectReal(0));
}
