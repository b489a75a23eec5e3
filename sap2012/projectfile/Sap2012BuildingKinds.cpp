/*
 * Ties the SAP 2012 dwelling to the project file through a table of callbacks registered under its
 * building type. The callbacks hold no state: each passes the building it is given to the section
 * reader, section writer or model import, or draws the summary from its stored values.
 */
#include "sap2012/projectfile/Sap2012BuildingKinds.h"

#include "sap2012/BuildingModelImport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/projectfile/Sap2012DwellingSection.h"
#include "sapmodel/project/BuildingKindRegistry.h"

void RegisterSap2012BuildingKinds() {
    RegisterBuildingKind(
        BuildingTypes::id_SAP_V99_Dwelling,
        {
            .create =
                [] {
                    return std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
                },
            .readSection =
                [](ProjectFileReader& File, TBuilding& Building) {
                    // The cast is unchecked, so this entry must only be given buildings of the
                    // type that its create callback makes; the writer and the import rely on the
                    // same rule.
                    ReadSap2012DwellingSection(File, static_cast<TSAP_V99_Dwelling&>(Building));
                },
            .writeSection =
                [](ProjectFileWriter& File, const TBuilding& Building) {
                    WriteSap2012DwellingSection(File,
                                                static_cast<const TSAP_V99_Dwelling&>(Building));
                },
            .summary = [](TBuilding& Building) -> std::optional<SustainableHomesSummary> {
                const TSAP_V99_Dwelling* d = Building.asSap2012Dwelling();
                // Here the type is tested instead, and a building that is not such a dwelling
                // yields no summary.
                if (!d)
                    return std::nullopt;
                return SustainableHomesSummary{
                    .CSHReduction = d->getAS(StringValue::CSHReductionText),
                    .CSHLevelString = d->getAS(StringValue::CSHLevelText),
                    .CSHLevel = d->getAI(IntValue::CSHLevel),
                };
            },
            .importFile =
                [](TBuilding& Building, const QString& FileToLoad, const QString& RoomGroup) {
                    return ImportBuildingModelFile(static_cast<TSAP_V99_Dwelling&>(Building),
                                                   FileToLoad, RoomGroup);
                },
        });
}
