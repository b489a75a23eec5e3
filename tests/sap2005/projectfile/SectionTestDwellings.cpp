/*
 * Builds filled dwellings in memory for tests to compare against, one of each dwelling class, and
 * the text of two database lines. Each builder starts from a ready or new dwelling, overwrites its
 * fields with values that mostly differ from slot to slot, and passes ownership to the caller. The
 * line functions feed the second builder with their default arguments, and a test can call them
 * alone to get another date or telephone number. Elements and openings are filed under sort keys
 * made from their own type and identity, so key and object have to agree.
 */
#include "tests/sap2005/projectfile/SectionTestDwellings.h"

#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

using Kind = WindowRooflightDoorElements;

// The house with every part of the section in use, its values already as reading leaves them:
// seven storeys, an opening with a gap of its own, the secondary heater's declared efficiency,
// sixteen junctions, database boiler and ventilation records and a y-value.
std::unique_ptr<TSAP_V98_Dwelling> RichHouse() {
    auto d = MakeTwoStoreyHouse();
    // Storeys count from 1, so slot 0 stays as the shared house left it.
    for (int i = 1; i <= 7; ++i) {
        d->zFloorAreaV98[i] = 10.0 * i;
        // The divisor must be a floating-point number: 3 / 10.0 makes storey 3 2.3 high, while
        // integer division would give every storey 2.0.
        d->zRoomHeightV98[i] = 2.0 + i / 10.0;
        // Storey 3 gets 30 * 2.3, about 69, so the three arrays agree with each other.
        d->zVolumeV98[i] = d->zFloorAreaV98[i] * d->zRoomHeightV98[i];
    }
    // The shared house must already hold this wall, as the result is dereferenced at once. The
    // reference changes the wall inside the dwelling, not a copy.
    TElement& side = *d->ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, TwoStoreyHouse::SideWallGuid));
    // The gap code only says "other", so the text "20mm argon" is what describes the gap.
    auto* stairWindow = new TGlassElementV98(
        GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 1.2, 1.0, NewBuildingOrientations::id_Left,
        NewSAPWindowFrames::id_Wood, GlassSpaces::id_OtherGlassSpace, QStringLiteral("Stairs"),
        QStringLiteral("20mm argon"), 250, 4, 1200, 1000, 1,
        SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue, Kind::id_Window, 0.63, 500, 2400, 3, 0.4,
        8, true, 0.7, 0);
    // The kind here has to match the one given to the constructor above, or the opening would be
    // filed under a key that does not describe it.
    side.AddGlassElement(GlassElementSortKey(stairWindow->NewGlassElementType, Kind::id_Window),
                         stairWindow);
    d->SecondHeatingUseManuSEDBUK = true;
    // Every junction gets its own pair of numbers, such as 0.04 and 6 for junction 4, so a shifted
    // or swapped entry shows up in a comparison.
    for (int i = 1; i <= 16; ++i) {
        d->LinearThermalTransmittance[i] = 0.01 * i;
        d->TheralBridegLength[i] = 1.5 * i;
    }
    d->Boiler =
        std::make_unique<TBoiler2005>(QStringLiteral("$103,206"), Sap2005ProductLines::Boiler());
    d->BoilerMaker = std::make_unique<TBoilerMaker2005>(Sap2005ProductLines::BoilerMaker());
    d->MechVentMaker = std::make_unique<TBoilerMaker2005>(Sap2005ProductLines::VentMaker());
    d->CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(QStringLiteral("$321,421"),
                                                            Sap2005ProductLines::CentralUnit());
    d->DeCentralMEV = std::make_unique<TDeCentralMEV>(Sap2005ProductLines::DecentralisedFan());
    d->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d->SourceOfMechVentParams = 2;
    // Kitchen and other-wall values differ in both pairs, so exchanging them cannot go unnoticed.
    d->Kit_Room_SPF = 0.35;
    d->Other_Wall_SPF = 1.25;
    d->Kit_Room_Num = 1;
    d->Other_Wall_Num = 2;
    d->EnterThermalBridgingYvalue = true;
    d->ThermalBridgingYvalue = 0.05;
    d->XMLSAPDataTypeInt = 2;
    d->ApplicationDate = QDateTime(QDate(2009, 3, 31), QTime(0, 0));
    d->ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("4");
    d->PrimeTypeName = QStringLiteral("Regular condensing boiler");
    d->PrimeFuelName = QStringLiteral("Mains gas");
    d->SecondFuelName = QStringLiteral("Electricity (standard tariff)");
    d->Solar_Panel_Collector_Data_Source = 2;
    d->MembershipNumber = QStringLiteral("ABC12345");
    d->EPCLanguage_id = 1;
    d->BuildingFaces = Orientations::id_SW;
    d->OverheatingTMP = 250;
    d->SortFall_NumberOfStories = 2;
    d->SortFall_PrimaryHeating = QStringLiteral("Gas boiler");
    return d;
}

// The date fills only the last field, so two lines with different dates still describe the same
// boiler. The 7 in the second field is the number that opens the maker line below.
QString Sap970BoilerLine(const char* updated) {
    return QStringLiteral("101,7,Acme,Combi 30,,G123,1998,2004,1,1,1,1,1,2,1,9.5,30.0,A,H,88.5,2,"
                          "1,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,%1")
        .arg(QLatin1String(updated));
}
// The run of empty fields keeps the telephone number in its column, since a field is known only by
// its position.
QString Sap970MakerLine(const char* phone) {
    return QStringLiteral("7,Acme Heating,1 High St,,,,,,,,%1,www.acme.example")
        .arg(QLatin1String(phone));
}

namespace {

// The two openings built with this differ only in kind, glass and description. The caller receives
// a raw pointer and must hand it to an element.
TGlassElementOld* Opening(Kind kind, GlassElementTypesNew glass, const char* description) {
    return new TGlassElementOld(glass, 2.8, 1.5, 0.9, Orientations::id_SW,
                                NewSAPWindowFrames::id_Wood, GlassSpaces::id_OtherGlassSpace,
                                QString::fromLatin1(description), QStringLiteral("9mm"), 80, 3,
                                1200, 1100, 0.77, true, kind);
}

} // namespace

// A dwelling with a wall holding a window and a solid door, a roof, the boiler records and
// values away from a new dwelling's, already as reading leaves them.
std::unique_ptr<TDwelling> FilledSap970Dwelling() {
    auto d = std::make_unique<TDwelling>();
    for (std::size_t i = 0; i < 6; ++i) {
        d->BuildingClient[i] = QStringLiteral("Client %1").arg(i);
        d->BuildingProjectStrs[i] = QStringLiteral("Project %1").arg(i);
    }
    d->BuildingDescription = QStringLiteral("Cottage");
    d->ElementAreasAreGross = true;
    d->Country = Countries::id_Wales;
    for (int i = 1; i <= 4; ++i) {
        d->FloorArea[i] = 10 * i;
        d->RoomHeight[i] = 2.4;
        // Storey 3 gets 72, which is 30 * 2.4, but worked out in whole numbers so that no rounding
        // enters.
        d->Volume[i] = 24 * i;
    }
    d->VentValues[7] = 7.9;
    d->PrimeTypeName = QStringLiteral("Combi");
    d->SecondFuelName = QStringLiteral("Electricity");
    d->HeatingSystemCosts[1] = 2500;
    d->HeatingSystemCosts[2] = 300;
    d->CPSUCylSize = 330;
    d->CPSUOpTemp = 90;
    d->SI_HeatingControls = 2;
    d->lmOfTrenchBlocks = 3;
    d->LocationInCountry = 5;
    d->PreApril1st2005z = true;
    d->CombiWithCompensatro = true;
    d->ClientEmail = QStringLiteral("client@example.org");
    d->Boiler = std::make_unique<TBoiler>(Sap970BoilerLine());
    d->BoilerMaker = std::make_unique<TBoilerMaker>(Sap970MakerLine());

    auto wall = std::make_unique<TElement>(
        ElementTypes::id_ExposedWall, 0.35, 20, 0.3, 12, QStringLiteral("Front wall"), 15,
        QStringLiteral("wall.cxp"), 99, 0, 4, true, true, QStringLiteral("Heavy"), 190, 2, 1,
        QStringLiteral("{WALL}"), QString());
    // Both openings are created before the first pass of the loop. The door has no glass type, so
    // its key is built from the undefined one and its kind.
    for (TGlassElementOld* opening :
         {Opening(Kind::id_Window, GlassElementTypesNew::id_DblAirLowEHard, "Lounge"),
          Opening(Kind::id_SolidDoor, GlassElementTypesNew::id_NewzUndefinedGlassElementType,
                  "Front door")})
        wall->AddGlassElement(
            GlassElementSortKey(opening->NewGlassElementType, opening->WindowRooflightDoorElement),
            opening);
    // The key is taken in a statement of its own: within one call the order of arguments is not
    // fixed, and the GUID could be read after the pointer had been moved from.
    const QString wallKey = ElementSortKey(ElementTypes::id_ExposedWall, wall->GUID);
    d->ElementCollection->add(wallKey, std::move(wall));
    auto roof = std::make_unique<TElement>(
        ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.25, 40, 0, 0, QStringLiteral("Roof"), 0,
        QString(), 0, 0, -1, true, false, QString(), 0, 0, 0, QStringLiteral("{ROOF}"), QString());
    // Taken before the move for the same reason as the wall's key.
    const QString roofKey = ElementSortKey(roof->ElementType, roof->GUID);
    d->ElementCollection->add(roofKey, std::move(roof));
    return d;
}
