/*
 * Carries the steps the firm U-value methods share: finding a template, splitting field texts,
 * naming the finished construction and printing it. They work on program-wide state (the open
 * project, the folders and the report options), so their changes outlast the call.
 * NameAndSelectFirmConstruction replaces the "|"-separated name it reads its field from, so a
 * second call on the same construction would find no second field.
 */
#include "app/automation/object/FirmUvalueCommon.h"

#include "app/automation/object/AutomationArguments.h"
#include "app/automation/object/AutomationProjectTree.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "platform/ProgramFolders.h"
#include "printing/uvaluereport/UvalueReportPdf.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <QFileInfo>
#include <QLocale>

QString FindFirmTemplate(const QString& FileName) {
    for (const QString& folder :
         {gCore.GlobalUserDataFolder, ProgramFolders::ProgramDataFolder()}) {
        // An unset folder is skipped, since "/" and the file name alone would look in the root
        // folder.
        if (folder.isEmpty())
            continue;
        const QString path = folder + u'/' + FileName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QStringList FirmFields(const QString& Text, int Count) {
    // A text with more fields than Count keeps them all: "a|b|c" with Count 2 gives three.
    QStringList fields = Text.split(u'|');
    while (fields.size() < Count)
        fields << QString();
    return fields;
}

QString FirmProjectDate() {
    return QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy"));
}

void NameAndSelectFirmConstruction(TConstruction& Construction, AutomationProjectTree& Tree) {
    TUvalueAndSAPProject& project = GlobalProject();
    const QString name = Construction.ConstructionName.section(u'|', 1, 1);
    Construction.ChangeName(name);
    int index = project.UvalueObjectsList.indexOfObject(&Construction);
    if (index >= 0) {
        // The list has its own key for the construction; the index is looked up again in case the
        // new key moves the entry.
        project.UvalueObjectsList.setKey(index, name);
        index = project.UvalueObjectsList.indexOfObject(&Construction);
    }
    Tree.Rebuild();
    // Node 0 is the project, then come the buildings, then the constructions: with two buildings
    // the first construction is node 3.
    Tree.Select(1 + project.Buildings->count() + index);
}

void WriteFirmReport(const QString& FileName, TConstruction& Construction, bool CondensationRisk) {
    UvalueReportOptions& options = gUvalueReport.Options;
    options.UvalueCalculation = {true, true};
    options.SummerCondensation = {false, false};
    options.BridgeDetails = {true, true};
    options.PrintUvalueConstructionTotalThickness = gShell.PrintUvalueConstructionTotalThickness;
    options.AutomationUvaluePrint = gShell.GlobalFaxFieldIsProjectSize;
    const ReportRunResult result = PrintUvalueReportToPDF(FileName, &Construction, &GlobalProject(),
                                                          options, CondensationRisk);
    if (!result.Ok)
        throw AutomationError(
            result.ErrorText.isEmpty()
                ? QStringLiteral("The report could not be written to %1.").arg(FileName)
                : result.ErrorText);
}
