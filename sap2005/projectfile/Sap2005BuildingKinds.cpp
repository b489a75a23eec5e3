/*
 * Enters two kinds of dwelling in the building registry, each as a set of small functions that
 * create, read and write it. Code that knows a building only as a TBuilding can then handle it by
 * its kind, while each function casts back to the real class and passes the work to that class's
 * section routines. The casts are unchecked, so create and the other functions of an entry must
 * agree on one class.
 */
#include "sap2005/projectfile/Sap2005BuildingKinds.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/projectfile/Sap2005DwellingSection.h"
#include "sap2005/projectfile/Sap970DwellingSection.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/project/BuildingKindRegistry.h"

void RegisterSap2005BuildingKinds() {
    RegisterBuildingKind(
        BuildingTypes::id_Dwelling,
        {
            .create = [] { return std::make_unique<TDwelling>(); },
            .readSection =
                [](ProjectFileReader& File, TBuilding& Building) {
                    ReadSap970DwellingSection(File, static_cast<TDwelling&>(Building));
                },
            .writeSection =
                [](ProjectFileWriter& File, const TBuilding& Building) {
                    WriteSap970DwellingSection(File, static_cast<const TDwelling&>(Building));
                },
            .summary = {},
            .importFile =
                [](TBuilding& Building, const QString& FileToLoad, const QString&) {
                    // The import's third argument is left unnamed because loadSAPFile needs only
                    // the file name; its result goes straight back to the caller.
                    return static_cast<TDwelling&>(Building).loadSAPFile(FileToLoad);
                },
        });
    RegisterBuildingKind(
        BuildingTypes::id_SAP_V98_Dwellingz,
        {
            .create =
                [] {
                    return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
                },
            .readSection =
                [](ProjectFileReader& File, TBuilding& Building) {
                    // The bool result is not passed on here; a failed read still shows in
                    // File.failed(), the very state that result reports.
                    ReadSap2005DwellingSection(File, static_cast<TSAP_V98_Dwelling&>(Building));
                },
            .writeSection =
                [](ProjectFileWriter& File, const TBuilding& Building) {
                    WriteSap2005DwellingSection(File,
                                                static_cast<const TSAP_V98_Dwelling&>(Building));
                },
            .summary = {},
            .importFile = {},
        });
}
