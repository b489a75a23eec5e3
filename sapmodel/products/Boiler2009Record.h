#pragma once

#include "sapmodel/products/LineText.h"

#include "core/CommonTypes.h"
#include "core/text/StringList.h"
#include "sapmodel/products/Boiler2005Record.h"

#include <QString>
#include <memory>
#include <vector>

class TFGHR;

// A heat generator of the SAP 2009 and 2012 databases: gas and oil boilers
// ($104,208, $105,210), solid fuel boilers ($121,227, and $121,223 with the
// same fields as the public SAP 2009 file carries them, $122,224), range cooker
// boilers ($131,232, $131,233), micro-cogeneration ($142,242, $143,243), warm
// air units ($381,481) and electric storage heaters ($391,491). Built from
// the table key and the line, both kept, so that a project file can re-create
// it. The 2009 and 2012 records share one list and are told apart by
// TableStr.
class TBoiler2009 : public TBoiler2005 {
public:
    TBoiler2009() = default;
    TBoiler2009(const QString& Table, const QString& Line)
        : TBoiler2009(Table, ProductLine(Line)) {}
    TBoiler2009(const QString& Table, ProductLine Line);

    // Space-heating efficiency for the season: solid fuel boilers by the
    // solid fuel rule, warm air units their winter efficiency in any season,
    // others the winter or summer efficiency (0 for any other season).
    double getSpaceEfficiency(Seasons Season) const;
    // ControlCapabilities as a bit set; 0 when the field is empty or not
    // hexadecimal.
    int getControlCompatibilitiesAsInt() const;
    // The boiler has an integral flue gas heat recovery device listed in the
    // database.
    bool getHasIntegralFGHRInDatabase() const;
    // That, with the table and index of the device given.
    bool zgetHasIntegralFGHRInDatabaseWithSubsiduary() const;
    // A new record (owned by the caller) of the integral flue gas heat
    // recovery device, built from the line of the first record of FGHRList
    // with its table (2012 devices for a 2012 gas or oil boiler, 2009 devices
    // otherwise) and index; none when the boiler names no such device or the
    // list holds none.
    std::unique_ptr<TFGHR> getIntegralFGHRInDatabase(const StringList<TFGHR>& FGHRList) const;
    // The same in the loaded database (GlobalFGHRList).
    std::unique_ptr<TFGHR> getIntegralFGHRInDatabase() const;

    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);

    int Boiler2009Status = 0;
    // Hexadecimal bit set.
    LineText ControlCapabilities;
    double HotWaterEfficiency2 = 0;
    double StorageHeaters_StorageCapacity = 0;
    double StorageHeaters_OutputPower = 0;
    double StorageHeaters_BoostOutput = 0;
    double StorageHeaters_HeatRetention = 0;
    int StorageHeaters_HighHeatRetention = 0;
    LineText SubsiduaryType;
    LineText SubsiduaryTypeTable;
    LineText SubsiduaryTypeIndex;
    LineText khPowerAsStr;
    double AnnualSeasonalEfficiency = 0;
    double SAPWinterSeasonalEfficiency = 0;
    double SAPSummerSeasonalEfficiency = 0;
    double HotWaterEfficiency = 0;
    double SAP2005SeasonalEfficiency = 0;
    double StoreSolarVol = 0;
    double FuelEnergyForHWTest1 = 0;
    double ElectricalEnergyForHWTest1 = 0;
    double RejectedEnergy_R1_inHWTest1 = 0;
    double StorageLossFactor_F1 = 0;
    double FuelEnergyForHWTest2 = 0;
    double ElectricalEnergyForHWTest2 = 0;
    double RejectedEnergy_R2_inHWTest2 = 0;
    double StorageLossFactorF2 = 0;
    double StorageLossFactorF3 = 0;
    double WaterHeatingEfficiency = 0;
    int FuelFeed = 0;
    int TestCorrectionForLPG = 0;
    int SeparateDHWTests = 0;
    LineText EnergyEffClass;
    LineText HeatingDuration;
    LineText AMPVersionNumber;
    int ServiceProvision = 0;
    int HWVessel = 0;
    int NumberOfPlantSizes = 0;
    double WaterHeatingEffSch2 = 0;
    double WaterHeatingEffSch3 = 0;
    double NetSpecificEllecConsumedSch2 = 0;
    double NetSpecificEllecConsumedSch3 = 0;
    // Micro-cogeneration plant sizes 1 .. NumberOfPlantSizes; entry 0 is not
    // used. Empty when the record lists no plant size.
    std::vector<double> CogenPlantSizeRations;
    std::vector<double> CogenSpaceHeatingEffs;
    std::vector<double> CogenNetSpecificEllecConsumedSpaceHeating;

    bool operator==(const TBoiler2009&) const = default;

    // Plant sizes kept at most, whatever a malformed line claims.
    static constexpr int MaxPlantSizes = 256;

private:
    // The table key and product index of the integral flue gas heat recovery
    // device the boiler names in the database; false when it names none.
    bool integralFGHRReference(QLatin1String& Table, int& Index) const;
    void readBoilerFields(ProductLineReader& r, bool Is2012);
    void readWarmAirFields(ProductLineReader& r);
    void readSolidFuelFields(ProductLineReader& r);
    void readCookerFields(ProductLineReader& r);
    void readCogenFields(ProductLineReader& r);
    void readHotWaterTests(ProductLineReader& r);
};
