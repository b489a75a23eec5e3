#pragma once

// A folder of template projects for the catalogue's tests and screenshots, written by the
// program's own project writer (header only: the screenshot test includes it too).

#include "core/CoreGlobals.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace template_fixtures {

inline void RegisterBuildingKinds() {
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
}

inline void AddConstruction(TUvalueAndSAPProject& Project, const QString& Name,
                            UElementTypes Type) {
    auto construction = std::make_unique<TConstruction>(Name, QString());
    construction->ConstructionElement = Type;
    Project.UvalueObjectsList.add(Name, std::move(construction));
}

inline void AddSap2012Dwelling(TUvalueAndSAPProject& Project, const QString& Name) {
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->SetSAPVersion(992);
    dwelling->BuildingDescription = Name;
    Project.Buildings->add(Name, std::move(dwelling));
}

inline void AddSap970Dwelling(TUvalueAndSAPProject& Project, const QString& Name) {
    auto dwelling = std::make_unique<TDwelling>();
    dwelling->BuildingDescription = Name;
    Project.Buildings->add(Name, std::move(dwelling));
}

inline void AddGroup(TUvalueAndSAPProject& Project, const QString& Name) {
    auto group = std::make_unique<TMultipleDwelling>();
    group->BuildingDescription = Name;
    Project.Buildings->add(Name, std::move(group));
}

// The project written to Folder/File; false when it could not be written.
inline bool Save(TUvalueAndSAPProject& Project, const QString& Folder, const QString& File) {
    return Project.saveProjectFile(Folder + u'/' + File) == 0;
}

// The catalogue folder of the tests:
// - "Walls.CXT" ("Masonry"): the wall "Cavity wall", the 9.92 dwelling "Semi-detached house",
//   the SAP 9.70 dwelling "Old house" and the group "Terrace";
// - "more walls.cxt" (also "Masonry", the extension in small letters): the floor "Beam floor";
// - "Dollar.CXT" ("$Starter"): the roof "$Flat roof deck";
// - "Broken.CXT": not a project file; "Notes.txt": not a template.
inline bool WriteCatalogueFolder(const QString& Folder) {
    RegisterBuildingKinds();
    gCore.GlobalUserDataFolder = Folder;
    TUvalueAndSAPProject walls;
    walls.ProjectDescription = QStringLiteral("Masonry");
    AddConstruction(walls, QStringLiteral("Cavity wall"), UElementTypes::id_UWall);
    AddSap2012Dwelling(walls, QStringLiteral("Semi-detached house"));
    AddSap970Dwelling(walls, QStringLiteral("Old house"));
    AddGroup(walls, QStringLiteral("Terrace"));
    TUvalueAndSAPProject more;
    more.ProjectDescription = QStringLiteral("Masonry");
    AddConstruction(more, QStringLiteral("Beam floor"), UElementTypes::id_USuspendedGroundFloor);
    TUvalueAndSAPProject dollar;
    dollar.ProjectDescription = QStringLiteral("$Starter");
    AddConstruction(dollar, QStringLiteral("$Flat roof deck"), UElementTypes::id_UFlatRoof);
    QFile broken(Folder + QStringLiteral("/Broken.CXT"));
    QFile notes(Folder + QStringLiteral("/Notes.txt"));
    return Save(walls, Folder, QStringLiteral("Walls.CXT")) &&
           Save(more, Folder, QStringLiteral("more walls.cxt")) &&
           Save(dollar, Folder, QStringLiteral("Dollar.CXT")) &&
           broken.open(QIODevice::WriteOnly) && broken.write("A.35\r\nNOTAPROJECT\r\n") > 0 &&
           notes.open(QIODevice::WriteOnly) && notes.write("notes\r\n") > 0;
}

} // namespace template_fixtures
