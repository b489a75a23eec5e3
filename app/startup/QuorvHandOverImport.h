#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TSelectBuildingToRefreshForm;
class TQuorvImportOptionsDlg;

// The building-model services the import of a handed-over file uses; the program's are the
// Quorv readers of the open project (DefaultQuorvImportServices), tests give fakes.
class QuorvImportServices {
public:
    virtual ~QuorvImportServices() = default;
    // The dwelling groups of the model at FileName, sorted.
    virtual QStringList DwellingGroups(const QString& FileName) = 0;
    // The descriptions of the open project's buildings, in project order.
    virtual QStringList BuildingDescriptions() = 0;
    // Adds a new SAP 2009/2012 dwelling to the project from the file's group; 0, or the import's
    // result code when it failed.
    virtual int AddDwelling(const QString& FileName, const QString& Group) = 0;
    // Re-imports the file into the building of that description; false when it is not a SAP
    // 2009/2012 dwelling. A description that matches no building imports nothing (true).
    virtual bool Reimport(const QString& FileName, const QString& Description) = 0;
    // Marks the open project changed.
    virtual void SetProjectChanged() = 0;
    // Whether the building of that description keeps gross element areas (false for none).
    virtual bool KeepsGrossAreas(const QString& Description) {
        (void)Description;
        return false;
    }
};
QuorvImportServices& DefaultQuorvImportServices();

// Shown for a re-import into a building that is not a SAP 2009/2012 dwelling.
inline const QString NotSap2009DwellingText = QStringLiteral("This is not a SAP 9.90 dwelling.");
// Shown when the import would meet gross element areas.
inline const QString QuorvNeedsNetAreasText =
    QStringLiteral("Quorv import can only be used with Net areas, un-check \"Only Enter gross "
                   "opaque element areas\" in Project Information.");

// Imports the building-model file handed over by another instance into the open project. Two or
// more dwelling groups: new dwellings, without asking which; otherwise the chooser lists every
// building of the project. New dwellings: the options dialog's choices set the import's SAP
// version (992 for the second item, else 990) and consolidation (0 to 2; any other index 1), the
// project is marked changed, and each group gives a dwelling, the tree rebuilt (RebuildTree)
// after each. Re-import: into the selected building, the project marked changed (nothing is
// rebuilt or recalculated). Cancel in either dialog imports nothing. With CheckNetAreas (the File
// menu's import) new dwellings are refused while the setting "NewElementAreasAreGross" (read
// now) is on, and a re-import into a building that keeps gross areas, both with
// QuorvNeedsNetAreasText.
void ImportHandedOverFile(const QString& FileName, QuorvImportServices& Services,
                          TSelectBuildingToRefreshForm& Chooser, TQuorvImportOptionsDlg& Options,
                          const std::function<void()>& RebuildTree, bool CheckNetAreas = false);

// The building-model export named on the command line: "File not found - %s" when it is not
// there; with the setting "NewElementAreasAreGross" on only QuorvNeedsNetAreasText; else, after
// OK in the options dialog (its choices set as above), a new dwelling for each dwelling group in
// turn under a progress window whose bar counts the groups, "Error %d importing "%s" from "%s""
// for a group the import refused, and the tree rebuilt.
void ImportCommandLineQuorvExport(const QString& FileName, QuorvImportServices& Services,
                                  TQuorvImportOptionsDlg& Options,
                                  const std::function<void()>& RebuildTree);
