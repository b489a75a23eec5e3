// "SAP-Energy-Source", "SAP-Ventilation", "SAP-Special-Features" and "SAP-Cooling" of the
// SAP-Report on the shared house and small variants of it: the photovoltaic arrays, turbines,
// tariffs, ventilation types and pressure tests with their messages, mechanical ventilation,
// special features and cooling.

#include "epc/xml/SapEnergySourceXml.h"

#include "epc/xml/XmlElementTree.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "tests/epc/support/SapReportLodgement.h"
#include "tests/epc/support/XmlDocumentChecks.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <functional>

namespace {

using R = LodgementRegister;
using Vent = BuildingVentilationsV98;

// The group Root written by Write for the house after Change.
std::unique_ptr<const XmlElementTree>
GroupOfHouse(QStringView Root, const std::function<void(TSAP_V99_Dwelling&)>& Change,
             const std::function<void(XmlWritingIo&, const TSAP_V99_Dwelling&)>& Write) {
    // A fresh house for each call keeps one case's changes out of the next. Change works on it
    // before anything is written, and an empty function, which a case gives as {}, leaves it as
    // built.
    auto house = MakeSemiDetachedHouse2012();
    if (Change)
        Change(*house);
    // The house lives only until this return, so Write has to be finished with it by then. Callers
    // get the parsed document and check what was written, not the model.
    return ReadDocument(Schema17Document(Root, [&](XmlWritingIo& Io) { Write(Io, *house); }));
}

// Change may be {}, which writes the unchanged house. Register is captured by reference, which
// holds because GroupOfHouse calls Write before it returns.
std::unique_ptr<const XmlElementTree>
EnergySourceOf(const std::function<void(TSAP_V99_Dwelling&)>& Change,
               R Register = R::EnglandWales) {
    return GroupOfHouse(u"SAP-Energy-Source", Change,
                        [&](XmlWritingIo& Io, const TSAP_V99_Dwelling& d) {
                            WriteSapEnergySource(Io, d, Register);
                        });
}

std::unique_ptr<const XmlElementTree>
VentilationOf(const std::function<void(TSAP_V99_Dwelling&)>& Change, R Register = R::EnglandWales) {
    return GroupOfHouse(u"SAP-Ventilation", Change,
                        [&](XmlWritingIo& Io, const TSAP_V99_Dwelling& d) {
                            WriteSapVentilation(Io, d, Register);
                        });
}

// The arrays as "Orientation/Pitch/Overshading/PV-Connection" of each.
QStringList ArraysOf(const XmlElement& Source) {
    // The peak power leads each entry, before the four names: "2.50/5/2/1/2" is power 2.50,
    // orientation 5, pitch 2, overshading 1 and connection 2.
    QStringList arrays;
    const XmlElement* group = Source.firstChild(u"PV-Arrays");
    // A document without the group gives an empty list, so a case that expects {} demands that no
    // array was written.
    if (!group)
        return arrays;
    for (const XmlElement* a : ChildrenNamed(*group, u"PV-Array")) {
        QStringList parts{a->childText(u"Peak-Power")};
        // An element left out reads "-", while one written without text reads as nothing between
        // its slashes. "1.50//2/2/1" therefore has an empty orientation, and "2.50/5/-/1/-" has
        // neither pitch nor connection.
        for (QStringView name : {u"Orientation", u"Pitch", u"Overshading", u"PV-Connection"})
            parts << (a->firstChild(name) ? a->childText(name) : QStringLiteral("-"));
        arrays << parts.join(u'/');
    }
    return arrays;
}

} // namespace

TEST(SapEnergySourceXml, ArraysTurbinesTariffsAndHydro) {
    // The arrays and the tariff are compared in each case, so {} for arrays means none. An empty
    // names list means the children are not compared at all, not that there are none.
    struct Case {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        R reg;
        QStringList arrays;
        QStringList names; // the children, when given
        const char* tariff;
    };
    // The order counts, because the list is compared with the children as they stand in the
    // document. Neither a rotor, a hub nor a PV-Arrays group may appear for a house without them.
    const QStringList plain{"Wind-Turbines-Count",
                            "Wind-Turbine-Terrain-Type",
                            "Fixed-Lighting-Outlets-Count",
                            "Low-Energy-Fixed-Lighting-Outlets-Count",
                            "Low-Energy-Fixed-Lighting-Outlets-Percentage",
                            "Electricity-Tariff"};
    // The dwelling holds its main fuel by name, so the ID is turned into the table's name first.
    // Fuel is captured by value because the returned function runs after this helper has ended.
    const auto mainFuel = [](V98FuelIDs Fuel) {
        return [Fuel](TSAP_V99_Dwelling& d) { d.PrimeFuelName = FuelNameByFuelID(Fuel); };
    };
    const Case cases[] = {
        {"the house: no arrays, no turbine, the standard tariff",
         {},
         R::EnglandWales,
         {},
         plain,
         "1"},
        {"three arrays, each with its own values (the third's overshading integer 72)",
         AddThreePvArrays,
         R::EnglandWales,
         QStringList({"2.50/5/2/1/2", "1.25/3/3/3/1", "0.75/2/5/4/2"}),
         {},
         "1"},
        {"only a third array: none written",
         [](TSAP_V99_Dwelling& d) { d.SetAR(RealValue::PV3PeakPower, 1.0); },
         R::EnglandWales,
         {},
         plain,
         "1"},
        {"a horizontal array is ND whatever its direction, a direction not known is empty",
         [](TSAP_V99_Dwelling& d) {
             // The north direction is set on purpose: the horizontal pitch must win over it and
             // give ND. The expected "1.00/ND/1/2/1" still carries pitch 1, and connection 1 as
             // set below.
             d.PhotovoltaicsPeakkW = 1;
             d.PVDirection = SolarTankDirections::id_NorthSolarTankDirection;
             d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
             d.SetAI(IntValue::PV1MeterConnection, 1);
             d.SetAR(RealValue::PV2PeakPower, 1.5);
             // Direction 0 stands for one not known. The Orientation element is still written, but
             // empty, which is why the entry reads "1.50//2/2/1" and not "1.50/-/2/2/1".
             d.SetAI(IntValue::PV2Direction, 0);
             d.SetAI(IntValue::PV2Pitch, 2);
             d.SetAI(IntValue::PV2Overshading, 2);
             d.SetAI(IntValue::PV2MeterConnection, 1);
         },
         R::EnglandWales,
         QStringList({"1.00/ND/1/2/1", "1.50//2/2/1"}),
         {},
         "1"},
        {"Northern Ireland's SAP 2009 documents leave the pitch and the connection out",
         [](TSAP_V99_Dwelling& d) {
             // The arrays are the same three as in the case above, so the only differences are the
             // version and the register. "2.50/5/2/1/2" becomes "2.50/5/-/1/-", with orientation
             // and overshading kept.
             AddThreePvArrays(d);
             d.SetSAPVersion(990);
         },
         R::NorthernIreland,
         QStringList({"2.50/5/-/1/-", "1.25/3/-/3/-", "0.75/2/-/4/-"}),
         {},
         "1"},
        {"its SAP 2012 documents write them",
         AddThreePvArrays,
         R::NorthernIreland,
         QStringList({"2.50/5/2/1/2", "1.25/3/3/3/1", "0.75/2/5/4/2"}),
         {},
         "1"},
        {"a turbine: its rotor and hub; hydro-electric generation",
         [](TSAP_V99_Dwelling& d) {
             // With turbines present the rotor and hub elements come between the count and the
             // terrain type, and the hydro element follows the tariff. This case checks names and
             // order, not the values set here.
             d.WindTurbines_NumberOfTurbines = 2;
             d.WindTurbines_m_TurbineRotorDiameter = 1.75;
             d.WindTurbines_m_TurbineAboveRidge = 2.5;
             d.WindTurbineTerrainType = 2;
             d.SetAR(RealValue::HydroElectricGeneration, 850);
         },
         R::EnglandWales,
         {},
         QStringList({"Wind-Turbines-Count", "Wind-Turbine-Rotor-Diameter",
                      "Wind-Turbine-Hub-Height", "Wind-Turbine-Terrain-Type",
                      "Fixed-Lighting-Outlets-Count", "Low-Energy-Fixed-Lighting-Outlets-Count",
                      "Low-Energy-Fixed-Lighting-Outlets-Percentage", "Electricity-Tariff",
                      "Hydro-Electric-Generation"}),
         "1"},
        {"a 7-hour main fuel, on-peak as it is",
         mainFuel(V98FuelIDs::id_7HourTarriffOnPeak_V98FuelID),
         R::EnglandWales,
         {},
         {},
         "2"},
        {"a 10-hour main fuel",
         mainFuel(V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID),
         R::EnglandWales,
         {},
         {},
         "3"},
        {"the 24-hour heating tariff",
         mainFuel(V98FuelIDs::id_24HourHeatingTarriff_V98FuelID),
         R::EnglandWales,
         {},
         {},
         "4"},
        {"an 18-hour main fuel is no tariff of the heating; the named tariff decides",
         [](TSAP_V99_Dwelling& d) {
             // The two fuels point to different codes, so the result shows which one decided: the
             // 18-hour main fuel would give "5", the named 10-hour tariff gives "3".
             d.PrimeFuelName = FuelNameByFuelID(V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID);
             d.SetAS(StringValue::ElectricityTariff,
                     FuelNameByFuelID(V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID));
         },
         R::EnglandWales,
         {},
         {},
         "3"},
        {"the named 18-hour tariff, on-peak read as off-peak",
         [](TSAP_V99_Dwelling& d) {
             // The main fuel stays that of the house, so "5" can only come from the named tariff.
             // The on-peak name must lead to the same code as the off-peak one.
             d.SetAS(StringValue::ElectricityTariff,
                     FuelNameByFuelID(V98FuelIDs::id_18HourTarriffOnPeak_V98FuelID));
         },
         R::EnglandWales,
         {},
         {},
         "5"},
        {"\"Default\" is the standard tariff",
         [](TSAP_V99_Dwelling& d) {
             // "Default" is a plain word here and not a name taken from the fuel table, as the
             // other named tariffs are, and it must still give code 1.
             d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Default"));
         },
         R::EnglandWales,
         {},
         {},
         "1"},
    };
    for (const Case& c : cases) {
        // The case's text is added to a failure message, since the checks below are shared by the
        // whole table.
        SCOPED_TRACE(c.what);
        const auto tree = EnergySourceOf(c.change, c.reg);
        // Stops the test when no document could be read, because the lines below dereference the
        // tree.
        ASSERT_TRUE(tree);
        const XmlElement& r = tree->documentElement();
        EXPECT_EQ(ArraysOf(r), c.arrays);
        if (!c.names.isEmpty()) {
            EXPECT_EQ(ChildNames(r), c.names);
        }
        EXPECT_EQ(r.childText(u"Electricity-Tariff"), QString::fromUtf8(c.tariff));
    }
    // The percentage is checked once, on the unchanged house; the table above only compares its
    // element's name. It is written as a whole number, without decimals.
    const auto tree = EnergySourceOf({});
    EXPECT_EQ(tree->documentElement().childText(u"Low-Energy-Fixed-Lighting-Outlets-Percentage"),
              QStringLiteral("75"));
}

TEST(SapEnergySourceXml, AnArrayWithoutPowerIsItsPowerAlone) {
    // One argument is 0 and the others are not. The result must still equal a default record, so
    // an array without power keeps none of the other values it was given.
    SapPvArrayFields array = SapPvArrayOf(1, 2, 2, 3, 0, {});
    EXPECT_EQ(array, SapPvArrayFields{});
    const auto tree = ReadDocument(
        Schema17Document(u"PV-Arrays", [&](XmlWritingIo& Io) { TransferSapPvArray(Io, array); }));
    ASSERT_TRUE(tree);
    const XmlElement& a = *tree->documentElement().firstChild(u"PV-Array");
    // Orientation, pitch, overshading and connection are left out rather than written empty.
    // ArraysOf would show such an array as "0.00/-/-/-/-".
    EXPECT_EQ(ChildNames(a), QStringList{"Peak-Power"});
    EXPECT_EQ(a.childText(u"Peak-Power"), QStringLiteral("0.00"));
}

TEST(SapEnergySourceXml, VentilationTypesAndPressureTests) {
    // The flag permeability says whether Air-Permeability is written, and message whether the user
    // is told of an as-built document with an as-designed test.
    struct Case {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        R reg;
        const char* type;
        const char* test;
        bool permeability;
        bool message;
    };
    // AsDesigned is switched off so that these cases give pressure test 1 and no message, leaving
    // the ventilation type as the thing that varies. The capture is by value because the
    // parameters are gone when the function runs.
    const auto vent = [](Vent Type, int Fans, int Vents) {
        return [=](TSAP_V99_Dwelling& d) {
            d.VentType = Type;
            d.NumberOfFans = Fans;
            d.SetAI(IntValue::PassiveStackVentilators, Vents);
            d.AsDesigned = false;
        };
    };
    // For the natural types the counts of fans and vents outweigh the type that is set: passive
    // stack with 3 fans and 2 vents gives 10, with 2 fans alone 1, and with neither 2. The
    // mechanical types are given zero counts and map directly to their codes.
    const Case cases[] = {
        {"passive stack with 3 fans and 2 vents: 10",
         vent(Vent::id_V98NaturalWithPassiveStack, 3, 2), R::EnglandWales, "10", "1", true, false},
        {"extract fans with only passive vents: 2",
         vent(Vent::id_V98NaturalWithIntermittentExtractFans, 0, 2), R::EnglandWales, "2", "1",
         true, false},
        {"passive stack with only fans: 1", vent(Vent::id_V98NaturalWithPassiveStack, 2, 0),
         R::EnglandWales, "1", "1", true, false},
        {"passive stack with neither stays 2", vent(Vent::id_V98NaturalWithPassiveStack, 0, 0),
         R::EnglandWales, "2", "1", true, false},
        {"balanced without recovery 7", vent(Vent::id_V98BalancedMechNoRecover, 0, 0),
         R::EnglandWales, "7", "1", true, false},
        {"balanced with recovery 8", vent(Vent::id_V98BalancedMechWithRecover, 0, 0),
         R::EnglandWales, "8", "1", true, false},
        {"positive input from outside 4", vent(Vent::id_PositiveInputFromOutside, 0, 0),
         R::EnglandWales, "4", "1", true, false},
        {"positive input from the loft 3", vent(Vent::id_PositiveInputFromLoft, 0, 0),
         R::EnglandWales, "3", "1", true, false},
        {"whole-house extract 5", vent(Vent::id_zV98WholeHouseExtracrVentilation, 0, 0),
         R::EnglandWales, "5", "1", true, false},
        {"decentralised 6", vent(Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 0, 0),
         R::EnglandWales, "6", "1", true, false},
        {"an as-built document of an as-designed test shows the message",
         [](TSAP_V99_Dwelling& d) {
             // Two things must meet for the message: an as-designed test, written as 2, and data
             // type 2. The next two cases each change one condition, the register or the data
             // type, and expect silence with the same codes.
             d.AsDesigned = true;
             d.XMLSAPDataTypeInt = 2;
         },
         R::EnglandWales, "1", "2", true, true},
        {"not in Scotland",
         [](TSAP_V99_Dwelling& d) {
             d.AsDesigned = true;
             d.XMLSAPDataTypeInt = 2;
         },
         R::Scotland, "1", "2", true, false},
        {"never for data type 1",
         [](TSAP_V99_Dwelling& d) {
             d.AsDesigned = true;
             d.XMLSAPDataTypeInt = 1;
         },
         R::EnglandWales, "1", "2", true, false},
        {"the dwelling itself not tested: 5",
         [](TSAP_V99_Dwelling& d) {
             // With AsDesigned off the result would be 1, as in the cases above, so the 5 comes
             // from the NotPressureTested flag alone. The permeability is still written.
             d.AsDesigned = false;
             d.SetAB(BoolValue::NotPressureTested, true);
         },
         R::EnglandWales, "1", "5", true, false},
        {"an assumed permeability: 3",
         [](TSAP_V99_Dwelling& d) { d.PressTest = PressTestsV98::id_AssumedSourceOfQ50; },
         R::EnglandWales, "1", "3", true, false},
        {"a small development without testing: 4 and no permeability",
         [](TSAP_V99_Dwelling& d) { d.SmallDevelopmentNoPressureTesting = true; }, R::EnglandWales,
         "1", "4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scripted user is shared by the cases and keeps its messages, so it is emptied before
        // writing. Otherwise a message from an earlier case would be counted again here.
        TestUser().clear();
        const auto tree = VentilationOf(c.change, c.reg);
        ASSERT_TRUE(tree);
        const XmlElement& r = tree->documentElement();
        EXPECT_EQ(r.childText(u"Ventilation-Type"), QString::fromUtf8(c.type));
        EXPECT_EQ(r.childText(u"Pressure-Test"), QString::fromUtf8(c.test));
        EXPECT_EQ(r.firstChild(u"Air-Permeability") != nullptr, c.permeability);
        // The floor type belongs to a calculated permeability, which none of these cases has, so
        // it must be absent throughout.
        EXPECT_FALSE(r.firstChild(u"Ground-Floor-Type"));
        // The whole list is compared, so a second message or a different one fails as well as a
        // missing one.
        EXPECT_EQ(TestUser().messageTexts(),
                  c.message ? QStringList{"Error in ventilation - Project is \"as-built\" but "
                                          "pressure test is \"as designed\"."}
                            : QStringList{});
    }
}

TEST(SapEnergySourceXml, ACalculatedPermeabilityWritesTheBuildingItIsCalculatedFrom) {
    // These are the building details from which the permeability is calculated. They are written
    // in place of Air-Permeability, which is missing from the expected children below.
    const auto tree = VentilationOf([](TSAP_V99_Dwelling& d) {
        d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
        d.FloorType = FloorTypes::id_UnsealedTimber;
        d.ConstructionType = ConstructionTypes::id_TimberFrame;
        d.DraughtLobby = DraughtLobbys::id_DraughtLobby;
        d.PercentDraughtStripped = 80;
        // Chimneys are added up from two places: 1 here and 1 of the secondary heating give an
        // Open-Fireplaces-Count of 2. The 2 other open flues go to Open-Flues-Count.
        d.NumberOfChimneys = 1;
        d.SetAI(IntValue::SecondaryHeatingChimneys, 1);
        d.SetAI(IntValue::OtherOpenFlues, 2);
    });
    ASSERT_TRUE(tree);
    const XmlElement& r = tree->documentElement();
    // Order matters here too: the floor, wall, lobby and draught stripping elements stand between
    // Pressure-Test and Sheltered-Sides-Count, and the ventilation type closes the list.
    EXPECT_EQ(ChildNames(r),
              QStringList({"Open-Fireplaces-Count", "Open-Flues-Count", "Extract-Fans-Count",
                           "PSV-Count", "Flueless-Gas-Fires-Count", "Pressure-Test",
                           "Ground-Floor-Type", "Wall-Type", "Has-Draught-Lobby",
                           "DraughtStripping", "Sheltered-Sides-Count", "Ventilation-Type"}));
    EXPECT_EQ(r.childText(u"Open-Fireplaces-Count"), QStringLiteral("2"));
    EXPECT_EQ(r.childText(u"Open-Flues-Count"), QStringLiteral("2"));
    EXPECT_EQ(r.childText(u"Pressure-Test"), QStringLiteral("4"));
    EXPECT_EQ(r.childText(u"Ground-Floor-Type"), QStringLiteral("3"));
    EXPECT_EQ(r.childText(u"Wall-Type"), QStringLiteral("1"));
    EXPECT_EQ(r.childText(u"Has-Draught-Lobby"), QStringLiteral("true"));
    // The whole percentage 80 is written with two decimals.
    EXPECT_EQ(r.childText(u"DraughtStripping"), QStringLiteral("80.00"));
}

TEST(SapEnergySourceXml, MechanicalVentilationBySource) {
    // Only the children after Ventilation-Type are listed, since the mechanical details follow it.
    // An empty tail means that Ventilation-Type is the last child.
    struct Case {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> change;
        QStringList tail; // the children after "Ventilation-Type"
        QStringList messages;
    };
    // Source 2 leads to the index number of the database and source 1 to the user's make and
    // model, fan power and efficiency. Both sets are filled in for either source, so the children
    // written show which set was chosen.
    const auto mvhr = [](int Source) {
        return [=](TSAP_V99_Dwelling& d) {
            d.AsDesigned = false;
            d.VentType = Vent::id_V98BalancedMechWithRecover;
            d.SourceOfMechVentParams = Source;
            d.UserDefinedMechVentBrandModel = QStringLiteral("Airflow Duplexvent");
            d.MechVentUserDefinedSPF = 0.95;
            d.MechVentUserDefinedEfficiency = 88;
            d.MechVentNumberOfWetRooms = 2;
            d.zMechVentDuctType = 1;
            d.MechVentInsulatedDuct = true;
            d.zCentralMEV_MVHR_2009->Index = 500123;
        };
    };
    const Case cases[] = {
        {"balanced with recovery from the database",
         mvhr(2),
         {"Mechanical-Ventilation-Data-Source", "Is-Mechanical-Vent-Approved-Installer-Scheme",
          "Mechanical-Vent-System-Index-Number", "Wet-Rooms-Count", "Mechanical-Vent-Duct-Type",
          "Mechanical-Vent-Duct-Insulation"},
         {}},
        {"its index number missing: the message after the element",
         [&](TSAP_V99_Dwelling& d) {
             // The shared set-up has to run first, because it sets the index to 500123 and would
             // undo the 0 that follows.
             mvhr(2)(d);
             // An index of 0 counts as missing. The element keeps its place among the children,
             // and the user gets one message naming it.
             d.zCentralMEV_MVHR_2009->Index = 0;
         },
         {"Mechanical-Ventilation-Data-Source", "Is-Mechanical-Vent-Approved-Installer-Scheme",
          "Mechanical-Vent-System-Index-Number", "Wet-Rooms-Count", "Mechanical-Vent-Duct-Type",
          "Mechanical-Vent-Duct-Insulation"},
         {"Error - Mechanical-Vent-System-Index-Number"}},
        {"user-defined: make and model, fan power, recovery efficiency; ducts of the database",
         [&](TSAP_V99_Dwelling& d) {
             mvhr(1)(d);
             // The ducts have their own source, apart from that of the system: a user-defined
             // system can still name ducts of the database. Their index number then comes between
             // the duct type and the insulation.
             d.SetAB(BoolValue::MVHRDuctFromDatabase, true);
             d.MVHRDuct->Index = 80004;
         },
         {"Mechanical-Ventilation-Data-Source", "Is-Mechanical-Vent-Approved-Installer-Scheme",
          "Mechanical-Vent-System-Make-Model", "Mechanical-Vent-Specific-Fan-Power",
          "Wet-Rooms-Count", "Mechanical-Vent-Heat-Recovery-Efficiency",
          "Mechanical-Vent-Duct-Type", "Mechanical-Vent-Ducts-Index-Number",
          "Mechanical-Vent-Duct-Insulation"},
         {}},
        {"decentralised, user-defined: no fan power of its own, the twelve fan elements",
         [&](TSAP_V99_Dwelling& d) {
             // The type is replaced after the shared set-up, which had made it balanced with
             // recovery. The recovery efficiency and duct insulation set there are then not
             // written, nor is the overall fan power.
             mvhr(1)(d);
             d.VentType = Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
             // Only the kitchen room fans are filled in, yet the count and power of all six fan
             // positions are expected, so the elements do not depend on a fan being present.
             d.Kit_Room_Num = 1;
             d.Kit_Room_SPF = 0.3;
         },
         {"Mechanical-Ventilation-Data-Source", "Is-Mechanical-Vent-Approved-Installer-Scheme",
          "Mechanical-Vent-System-Make-Model", "Wet-Rooms-Count", "Mechanical-Vent-Duct-Type",
          "Kitchen-Room-Fans-Count", "Kitchen-Room-Fans-Specific-Power",
          "Non-Kitchen-Room-Fans-Count", "Non-Kitchen-Room-Fans-Specific-Power",
          "Kitchen-Duct-Fans-Count", "Kitchen-Duct-Fans-Specific-Power",
          "Non-Kitchen-Duct-Fans-Count", "Non-Kitchen-Duct-Fans-Specific-Power",
          "Kitchen-Wall-Fans-Count", "Kitchen-Wall-Fans-Specific-Power",
          "Non-Kitchen-Wall-Fans-Count", "Non-Kitchen-Wall-Fans-Specific-Power"},
         {}},
        {"positive input from the loft has no mechanical details",
         [&](TSAP_V99_Dwelling& d) {
             // The details of a database system stay set on the dwelling, so the empty tail shows
             // that the ventilation type alone keeps them out.
             mvhr(2)(d);
             d.VentType = Vent::id_PositiveInputFromLoft;
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUser().clear();
        const auto tree = VentilationOf(c.change);
        ASSERT_TRUE(tree);
        const QStringList names = ChildNames(tree->documentElement());
        // If Ventilation-Type were missing, indexOf would give -1 and mid(0) the full list, which
        // would not match the tail. Its absence therefore cannot pass unnoticed.
        EXPECT_EQ(names.mid(names.indexOf(QStringLiteral("Ventilation-Type")) + 1), c.tail);
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
    }
    // The table compares names only, so the values are read here from the plain user-defined
    // system.
    const auto tree = VentilationOf(mvhr(1));
    const XmlElement& r = tree->documentElement();
    // The document's code is not the stored number: source 1, user-defined, is written as 2. The
    // duct type below shifts in the same way, from 1 to 2.
    EXPECT_EQ(r.childText(u"Mechanical-Ventilation-Data-Source"), QStringLiteral("2"));
    EXPECT_EQ(r.childText(u"Mechanical-Vent-Specific-Fan-Power"), QStringLiteral("0.950"));
    // The dwelling holds 2 wet rooms and the document says 3, so the count is written one higher
    // than it is stored.
    EXPECT_EQ(r.childText(u"Wet-Rooms-Count"), QStringLiteral("3"));
    EXPECT_EQ(r.childText(u"Mechanical-Vent-Duct-Type"), QStringLiteral("2"));
    EXPECT_EQ(r.childText(u"Mechanical-Vent-Duct-Insulation"), QStringLiteral("2"));
}

TEST(SapEnergySourceXml, SpecialFeaturesAndCooling) {
    auto house = MakeSemiDetachedHouse2012();
    // The check comes before anything is added, to show that the shared house has no feature of
    // its own.
    EXPECT_FALSE(HasSapSpecialFeatures(*house));
    // The AltTech fields describe a single technology held on the dwelling itself. It is written
    // as the first feature, ahead of those in the collection.
    house->AltTechDescription = QStringLiteral("Grey water recovery");
    house->AltTechEnergySaved = 350;
    house->AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    // Without energy used there is no fuel for it: Energy-Used is still written, but
    // Energy-Used-Fuel is missing from the names checked below.
    house->AltTechEnergyUsed = 0;
    // Saved energy with emissions saved: an emissions feature all the same; monthly values.
    house->AppendixQCollection.add(QStringLiteral("B store|120|30|15|30|0.5|0|0|0"));
    // The fields are parted by bars: the name, energy saved 120 and its fuel 30, energy used 15
    // and its fuel 30, then emissions saved and created, both 0 here. After two more fields come
    // twelve monthly values, from 1 to 12.125.
    house->AppendixQCollection.add(
        QStringLiteral("C heat pump|120|30|15|30|0|0|1|-1|1|2|3|4|5|6|7|8|9|10|11|12.125"));
    EXPECT_TRUE(HasSapSpecialFeatures(*house));
    const auto tree = ReadDocument(Schema17Document(
        u"SAP-Special-Features", [&](XmlWritingIo& Io) { WriteSapSpecialFeatures(Io, *house); }));
    ASSERT_TRUE(tree);
    const auto features = ChildrenNamed(tree->documentElement(), u"SAP-Special-Feature");
    // One feature from the dwelling and two from the collection, in the order they were added,
    // which the indexes below rely on.
    ASSERT_EQ(features.size(), 3U);
    EXPECT_EQ(features[0]->childText(u"Description"), QStringLiteral("Grey water recovery"));
    EXPECT_EQ(ChildNames(*features[0]->firstChild(u"Energy-Feature")),
              QStringList({"Energy-Saved-Or-Generated", "Saved-Or-Generated-Fuel", "Energy-Used"}));
    EXPECT_EQ(features[1]->childText(u"Description"), QStringLiteral("B store"));
    const XmlElement* emissions = features[1]->firstChild(u"Emissions-Feature");
    ASSERT_TRUE(emissions);
    // The 0.5 is the sixth field of "B store" and the 0 after it the emissions created. Zero is
    // written out as "0.00" and not left out.
    EXPECT_EQ(emissions->childText(u"Emissions-Saved"), QStringLiteral("0.50"));
    EXPECT_EQ(emissions->childText(u"Emissions-Created"), QStringLiteral("0.00"));
    // A feature is of one kind or the other: the 120 of energy saved by "B store" gives no
    // Energy-Feature once emissions are saved.
    EXPECT_FALSE(features[1]->firstChild(u"Energy-Feature"));
    const XmlElement& energy = *features[2]->firstChild(u"Energy-Feature");
    EXPECT_EQ(energy.childText(u"Energy-Used"), QStringLiteral("15.00"));
    EXPECT_TRUE(energy.firstChild(u"Energy-Used-Fuel"));
    const auto rates = ChildrenNamed(*energy.firstChild(u"Air-Change-Rates"), u"Air-Change-Rate");
    // The size must be settled before rates[11] is read.
    ASSERT_EQ(rates.size(), 12U);
    EXPECT_EQ(rates[0]->childText(u"Air-Change-Rate-Month"), QStringLiteral("Jan"));
    EXPECT_EQ(rates[11]->childText(u"Air-Change-Rate-Month"), QStringLiteral("Dec"));
    // December's value has three decimals in the text and four in the document, so nothing is lost
    // by rounding.
    EXPECT_EQ(rates[11]->childText(u"Air-Change-Rate-Value"), QStringLiteral("12.1250"));

    // A technology names its fuels by their position in the fuel table, as the worksheet prices
    // them; past the first 25 rows the position is not the fuel's identity.
    int position = 26;
    // Looks for a row whose heating fuel code differs between the two lookups. With equal codes
    // the check below would pass whichever lookup the writer used.
    while (position < 60 &&
           FuelRecordAtPosition(static_cast<V98FuelIDs>(position)).XMLHeatingFuelTypeCodeV99 ==
               FuelRecordByFuelID(static_cast<V98FuelIDs>(position)).XMLHeatingFuelTypeCodeV99)
        ++position;
    // Reaching 60 means that no such row was found. The test then fails instead of passing without
    // having told the two lookups apart.
    ASSERT_LT(position, 60);
    // A second house holds this technology alone, so the first feature in its document is the one
    // to check.
    auto positioned = MakeSemiDetachedHouse2012();
    // The position goes into the third field, the fuel of the energy saved. Energy used and
    // emissions are 0, so an Energy-Feature is expected.
    positioned->AppendixQCollection.add(QStringLiteral("D pump|100|%1|0|1|0|0|0|0").arg(position));
    const auto byPosition =
        ReadDocument(Schema17Document(u"SAP-Special-Features", [&](XmlWritingIo& Io) {
            WriteSapSpecialFeatures(Io, *positioned);
        }));
    ASSERT_TRUE(byPosition);
    EXPECT_EQ(
        byPosition->documentElement()
            .firstChild(u"SAP-Special-Feature")
            ->firstChild(u"Energy-Feature")
            ->childText(u"Saved-Or-Generated-Fuel"),
        QString::number(
            FuelRecordAtPosition(static_cast<V98FuelIDs>(position)).XMLHeatingFuelTypeCodeV99));

    // The value is the text of the EER element when userEer is set, and of the class element
    // otherwise.
    struct Case {
        bool userEer;
        int label;
        QStringList names;
        const char* value;
    };
    // Label class 3 is written as "C". Class 0 has no letter, so its text must be empty; that case
    // leaves names empty and skips the comparison of children.
    const Case cases[] = {
        {false, 3,
         QStringList({"Cooled-Area", "Cooling-System-Data-Source", "Cooling-System-Type",
                      "Cooling-System-Class", "Cooling-System-Control"}),
         "C"},
        {true, 3,
         QStringList({"Cooled-Area", "Cooling-System-Data-Source", "Cooling-System-Type",
                      "Cooling-System-EER", "Cooling-System-Control"}),
         "3.25"},
        {false, 0, {}, ""},
    };
    for (const Case& c : cases) {
        // The same house serves all three cases, so each pass sets the values again. A floor area
        // of 96 with a cooled fraction of 0.25 gives the 24.00 expected below.
        house->TotalFloorArea = 96;
        house->SetAR(RealValue::CooledFraction, 0.25);
        house->SetAB(BoolValue::UserDefinedEER, c.userEer);
        // The EER is set even when the class is to be written, so it is the flag above, and not
        // the presence of a value, that chooses between them.
        house->SetAR(RealValue::CoolingEER, 3.25);
        house->SetAI(IntValue::CoolingEnergyLabelClass, c.label);
        house->SetAI(IntValue::CoolingSystemType, 2);
        house->SetAI(IntValue::CoolingCompressorControl, 1);
        const auto cooling = ReadDocument(Schema17Document(
            u"SAP-Cooling", [&](XmlWritingIo& Io) { WriteSapCooling(Io, *house); }));
        ASSERT_TRUE(cooling);
        const XmlElement& r = cooling->documentElement();
        if (!c.names.isEmpty()) {
            EXPECT_EQ(ChildNames(r), c.names);
        }
        EXPECT_EQ(r.childText(u"Cooled-Area"), QStringLiteral("24.00"));
        // A user's own EER is written as data source 2 and an energy label class as 3.
        EXPECT_EQ(r.childText(u"Cooling-System-Data-Source"), c.userEer ? u"2" : u"3");
        EXPECT_EQ(r.childText(c.userEer ? u"Cooling-System-EER" : u"Cooling-System-Class"),
                  QString::fromUtf8(c.value));
    }
}
