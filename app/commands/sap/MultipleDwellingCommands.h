#pragma once

#include "app/commands/ProjectInfoRequest.h"
#include "app/mainwindow/PanelContents.h"

#include <QString>

class TBuilding;
class TMultipleDwelling;
class TUvalueAndSAPProject;

// The multiple-dwelling and water installation commands' parts without widgets.

// What asked the group's add-and-remove command: the panel's refresh, "Add >>" or "<< Remove".
enum class DwellingListSender { Refresh, Add, Remove };
// "Add installation..." or "Edit installation..." of the water panel.
enum class InstallationSender { Add, Edit };

// The group's result labels: the total floor area, average TER and DER ("%0.2f") and the DER
// pass or fail in its colour; the six TFEE/DFEE labels are shown only for a group with a SAP 9.92
// dwelling in England (getShowTFEEandDFEE), and their figures are filled for every group with a
// SAP 9.92 dwelling.
struct MultipleDwellingResults {
    QString TotalFloorArea;
    QString AverageTER;
    QString AverageDER;
    PanelText DerPassFail;
    bool ShowsFeeLabels = false;
    bool FillsFeeLabels = false;
    QString AverageTFEE;
    QString AverageDFEE;
    PanelText DfeePassFail;
};
MultipleDwellingResults MultipleDwellingResultsFor(TMultipleDwelling& Group);

// The building of the project's list first described exactly so (in list order); none when none.
TBuilding* FirstBuildingOfDescription(const TUvalueAndSAPProject& Project,
                                      const QString& Description);
// Takes the last member of the group described exactly so out of it; false when none is.
bool RemoveLastMemberOfDescription(TMultipleDwelling& Group, const QString& Description);

// "Project Information & Options" of a multiple-dwelling building: the building's own fields
// with the project's representative, adviser and local representative fields, without the UPRN,
// the country check relaxation, the building type, the U-value region, the SAP 9.81 and April 2005
// boxes, the gross areas, soft low-E and boiler exemption boxes; the building details and
// "Inherit" shown, the new-building box only for Southern Ireland. Stored with StoreBuildingInfo.
ProjectInfoRequest MultipleDwellingInfoRequest(TBuilding& Building,
                                               const TUvalueAndSAPProject& Project);
