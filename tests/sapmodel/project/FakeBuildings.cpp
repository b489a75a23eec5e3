/*
 * Registers the fake dwellings with the building kind registry, so that project code can create
 * them, save and load them and list their summary as it does with real ones. Each kind gets the
 * same small section, whose reader and writer must handle the fields in the same order.
 */
#include "tests/sapmodel/project/FakeBuildings.h"

#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

namespace {

// Kinds other than the two named fall to Sap2005, which here means id_SAP_V98_Dwellingz.
FakeDwelling::Kind FakeKindOf(BuildingTypes Type) {
    switch (Type) {
    case BuildingTypes::id_Dwelling:
        return FakeDwelling::Kind::Sap970;
    case BuildingTypes::id_SAP_V99_Dwelling:
        return FakeDwelling::Kind::Sap2012;
    default:
        return FakeDwelling::Kind::Sap2005;
    }
}

} // namespace

void RegisterFakeDwellingKinds() {
    // Comes first so that the fakes registered below have the last word on their kinds.
    RegisterSapModelBuildingKinds();
    for (BuildingTypes type : {BuildingTypes::id_Dwelling, BuildingTypes::id_SAP_V98_Dwellingz,
                               BuildingTypes::id_SAP_V99_Dwelling}) {
        BuildingKindHandlers handlers{
            .create = [type] { return std::make_unique<FakeDwelling>(FakeKindOf(type)); },
            .readSection =
                [](ProjectFileReader& File, TBuilding& Building) {
                    // The cast is unchecked and relies on the create handler above having made the
                    // building.
                    auto& fake = static_cast<FakeDwelling&>(Building);
                    fake.BuildingDescription = File.readString();
                    fake.area = File.readReal();
                    fake.Country = File.readEnum<Countries>();
                    fake.note = File.readTextBlock();
                },
            .writeSection =
                [](ProjectFileWriter& File, const TBuilding& Building) {
                    const auto& fake = static_cast<const FakeDwelling&>(Building);
                    File.writeString(fake.BuildingDescription);
                    File.writeReal(fake.area);
                    File.writeEnum(fake.Country);
                    File.writeTextBlock(fake.note);
                },
            .summary = {},
            .importFile = {},
        };
        // The other two kinds keep an empty summary handler.
        if (type == BuildingTypes::id_SAP_V99_Dwelling)
            handlers.summary = [](TBuilding& Building) {
                return std::optional(static_cast<FakeDwelling&>(Building).summary);
            };
        RegisterBuildingKind(type, std::move(handlers));
    }
}
