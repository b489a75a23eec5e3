// example_project: writes the example project file of examples/ with the program's own saving
// routine, from dwellings and constructions built here:
//
//   example_project FILE
//
// The SAP 2009/2012 dwellings are official reference dwellings whose products are in the shipped
// product database; the heating tables and the product database are loaded from the program
// data folder ($CALVIX_DATA_DIR, else as the program finds it) with an empty user data folder.
// Exit code 0 when the file was written, 1 when a dwelling could not be built or the file not
// saved, 2 for wrong arguments.

#include "core/CoreGlobals.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2005/support/Sap2005HouseVariants.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/support/FixedClock.h"
#include "tests/tools/ExampleProjectContents.h"
#include "uvalue/model/TConstruction.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

std::unique_ptr<TLayer> Material(const char* Name, double Millimetres, double Lambda,
                                 int MoistureSensitivity = 4) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = QString::fromUtf8(Name),
        .NewThickness = Millimetres,
        .Newlambda = Lambda,
        .NewLayerType = LayerTypes::id_Normal,
        .NewMoistSens = MoistureSensitivity,
    });
}

// A masonry cavity wall: brick 102.5 mm, full-fill mineral wool 100 mm, dense block 100 mm,
// plaster 13 mm.
std::unique_ptr<TConstruction> CavityWall() {
    auto wall = std::make_unique<TConstruction>(QString::fromUtf8(ExampleContents::CavityWall),
                                                QStringLiteral("Brick, full-fill cavity, block"));
    wall->ConstructionElement = UElementTypes::id_UWall;
    wall->AddLayer(1, false, *Material("Brick outer leaf", 102.5, 0.77));
    wall->AddLayer(2, false, *Material("Mineral wool cavity batts", 100, 0.037, -1));
    wall->AddLayer(3, false, *Material("Dense concrete block", 100, 1.13));
    wall->AddLayer(4, false, *Material("Gypsum plaster", 13, 0.57));
    return wall;
}

// A timber-frame wall: brick, a ventilated cavity, sheathing, mineral wool between 140 mm studs
// (15 % timber), plasterboard.
std::unique_ptr<TConstruction> TimberFrameWall() {
    auto wall =
        std::make_unique<TConstruction>(QString::fromUtf8(ExampleContents::TimberFrameWall),
                                        QStringLiteral("Brick, cavity, 140 mm studs with wool"));
    wall->ConstructionElement = UElementTypes::id_UWall;
    wall->AddLayer(1, false, *Material("Brick outer leaf", 102.5, 0.77));
    wall->AddLayer(2, false, *Material("OSB sheathing", 9, 0.13));
    wall->AddLayer(
        3, false,
        TLayer(TLayerCreationArgs{
            .NewName = QStringLiteral("Mineral wool between studs"),
            .NewBridgeName = QStringLiteral("Timber studs"),
            .NewThickness = 140,
            .Newlambda = 0.038,
            .NewBridgeLambda = 0.13,
            .NewNonBridgeWidth = 85,
            .NewBridgeWidth = 15,
            .NewBridgeType = 1,
            .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
            .NewLayerType = LayerTypes::id_Normal,
            .NewMoistSens = -1,
        }));
    wall->AddLayer(4, false, *Material("Plasterboard", 12.5, 0.21));
    return wall;
}

// A solid ground floor of perimeter to area 0.5 on clay, with 100 mm of floor insulation under
// a 65 mm screed.
std::unique_ptr<TConstruction> GroundFloor() {
    auto floor =
        std::make_unique<TConstruction>(QString::fromUtf8(ExampleContents::GroundFloor),
                                        QStringLiteral("Solid floor, P/A 0.5, 100 mm insulation"));
    floor->ConstructionElement = UElementTypes::id_USolidGroundFloorz;
    floor->SetSurfaceNames();
    floor->SetSurfRes(0.04, 0.17, -1, -1);
    floor->AddLayer(1, false, *Material("Sand and cement screed", 65, 1.15));
    floor->AddLayer(2, false, *Material("PIR floor insulation", 100, 0.022, -1));
    floor->FloorPOverA = 0.5;
    floor->EarthConductivity = 1.5;
    floor->WallThickness = 0.3;
    return floor;
}

// Fills Dwelling with the reference case of that name; false when there is none or a product it
// names is not in the loaded database.
bool FillReferenceCase(const char* Name, TSAP_V99_Dwelling& Dwelling) {
    for (const ReferenceCase& c : ReferenceCases())
        if (qstrcmp(c.Name, Name) == 0)
            return c.Fill(Dwelling);
    return false;
}

// Gives a reference dwelling the inputs that an assessor enters and the official input listings
// do not print, which the input check asks for and the rating, DER and TER do not read: the
// related party disclosure, whether the junctions are robust details (the listings give a y-value
// or junctions of their own), and the summer air change rate of the overheating check (windows
// fully open, 4 ach, as the assessor enters it), the construction type that goes with an entered
// thermal mass parameter (low up to 175 kJ/m2K, medium up to 350, else high), and the ceiling
// below each internal floor, which the listings give as its own element.
void CompleteForTheInputCheck(TSAP_V99_Dwelling& Dwelling) {
    Dwelling.ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("No related party");
    Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    Dwelling.OverheatingEnterAirChangeUserDefined = true;
    Dwelling.OverheatingEnterAirChangeValue = 4;
    if (Dwelling.getAB(BoolValue::UserDefinedThermalMass))
        Dwelling.OverheatingTMP_Type =
            Dwelling.OverheatingTMP <= 175 ? 0 : (Dwelling.OverheatingTMP <= 350 ? 1 : 2);
    const StringList<TElement>& elements = *Dwelling.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        TElement& floor = *elements.object(i);
        if (floor.ElementType != ElementTypes::id_InternalFloor || !floor.LinkedGUID.isEmpty())
            continue;
        for (int j = 0; j < elements.count(); ++j)
            if (elements.object(j)->ElementType == ElementTypes::id_InternalCeiling) {
                floor.LinkedGUID = elements.object(j)->GUID;
                break;
            }
    }
}

// The shipped heating tables and product database, with nothing of a user data folder.
bool LoadShippedData(const QTemporaryDir& UserData, QTextStream& Err) {
    gCore.GlobalUserDataFolder = UserData.path();
    if (!LoadHeatingTables().ok()) {
        Err << "The heating and controls tables were not all read.\n";
        return false;
    }
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    if (LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005)
            .Status != ProductDatabaseLoadStatus::Loaded) {
        Err << "The product characteristics database was not all read.\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "Usage: example_project FILE\n";
        return 2;
    }
    const SuppressMessagesGuard quiet;
    // The project's dates come from the clock: a fixed one keeps the written file the same on
    // every day it is made.
    const FixedClock writtenOn(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    SetClock(&writtenOn);
    const QTemporaryDir userData;
    CreateGlobalLists();
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
    if (!LoadShippedData(userData, err))
        return 1;

    TUvalueAndSAPProject project;
    project.ProjectDescription = QString::fromUtf8(ExampleContents::ProjectDescription);
    QHash<QString, TBuilding*> reference; // by case
    for (const ExampleReferenceDwelling& listed : ExampleContents::ReferenceDwellings) {
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        if (!FillReferenceCase(listed.Case, *dwelling)) {
            err << "A product of " << listed.Description << " is not in the shipped database.\n";
            return 1;
        }
        CompleteForTheInputCheck(*dwelling);
        const QString description = QString::fromUtf8(listed.Description);
        dwelling->BuildingDescription = description;
        reference.insert(QString::fromLatin1(listed.Case), dwelling.get());
        project.Buildings->add(description, std::move(dwelling));
    }

    // The group: the two mid-terrace houses, assessed together.
    auto group = std::make_unique<TMultipleDwelling>();
    const QString groupName = QString::fromUtf8(ExampleContents::Group);
    group->BuildingDescription = groupName;
    group->HouseType = QStringLiteral("Mid terrace");
    for (const char* member : ExampleContents::GroupMembers) {
        TBuilding* dwelling = reference.value(QString::fromLatin1(member));
        if (!dwelling) {
            err << "The group's member " << member << " is not a reference dwelling.\n";
            return 1;
        }
        group->DwellingsCollection.addReference(QString(), dwelling);
    }
    project.Buildings->add(groupName, std::move(group));

    // The SAP 2005 and SAP 9.70 dwellings install fixture rows into the heating tables: after the
    // reference dwellings, which name the shipped rows.
    for (const ExampleSap2005Dwelling& listed : ExampleContents::Sap2005Dwellings) {
        std::unique_ptr<TSAP_V98_Dwelling> dwelling = MakeNamedVariant(listed.Variant);
        const QString description = QString::fromUtf8(listed.Description);
        dwelling->BuildingDescription = description;
        project.Buildings->add(description, std::move(dwelling));
    }
    std::unique_ptr<TDwelling> old = MakeSap970House();
    const QString oldName = QString::fromUtf8(ExampleContents::Sap970Dwelling);
    old->BuildingDescription = oldName;
    project.Buildings->add(oldName, std::move(old));

    std::unique_ptr<TConstruction> constructions[] = {CavityWall(), TimberFrameWall(),
                                                      GroundFloor()};
    for (std::unique_ptr<TConstruction>& construction : constructions) {
        const QString name = construction->ConstructionName;
        project.UvalueObjectsList.add(name, std::move(construction));
    }

    if (const int error = project.saveProjectFile(arguments.at(1))) {
        err << "Cannot save \"" << arguments.at(1) << "\" (error " << error << ").\n";
        return 1;
    }
    return 0;
}
