/*
 * Turns a dwelling group's figures into label texts, finds buildings and group members by their
 * description, and adapts the project information request for a building of a group. Nothing is
 * kept between calls: each function works on the group, project or building it is given.
 */
#include "app/commands/sap/MultipleDwellingCommands.h"

#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

namespace {

// 17.456 becomes "17.46" and 3 becomes "3.00".
QString Fixed2(double Value) {
    return QString::asprintf("%0.2f", Value);
}

PanelText PassFailText(const QString& Text, bool Pass) {
    PanelText text;
    text.Text = Text;
    text.Colour = PanelPassFail(Pass);
    return text;
}

} // namespace

MultipleDwellingResults MultipleDwellingResultsFor(TMultipleDwelling& Group) {
    MultipleDwellingResults results;
    results.AverageTER = Fixed2(Group.getAverageTER());
    results.AverageDER = Fixed2(Group.getAverageDER());
    results.TotalFloorArea = Fixed2(Group.getTotalFloorArea());
    results.DerPassFail = PassFailText(Group.getDERPassFail(), Group.getDERPassFailAsBool());
    // Without a SAP 9.92 dwelling the fee fields keep their defaults, with both flags false. With
    // one, the flags can still differ: the figures are filled even where the labels stay hidden.
    if (Group.getIncludes992Dwellings()) {
        results.ShowsFeeLabels = Group.getShowTFEEandDFEE();
        results.FillsFeeLabels = true;
        results.AverageTFEE = Fixed2(Group.getAverageTFEE());
        results.AverageDFEE = Fixed2(Group.getAverageDFEE());
        results.DfeePassFail = PassFailText(Group.getDFEEPassFail(), Group.getDFEEPassFailAsBool());
    }
    return results;
}

TBuilding* FirstBuildingOfDescription(const TUvalueAndSAPProject& Project,
                                      const QString& Description) {
    // A null building list ends the loop before count() is called, giving nullptr; null entries
    // are passed over.
    for (int i = 0; Project.Buildings && i < Project.Buildings->count(); ++i)
        if (TBuilding* building = Project.Buildings->object(i);
            building && building->BuildingDescription == Description)
            return building;
    return nullptr;
}

bool RemoveLastMemberOfDescription(TMultipleDwelling& Group, const QString& Description) {
    // Walking from the end, a group of A, B, A loses index 2 for "A". The return right after
    // removeAt means that no shifted index is used.
    for (int i = Group.DwellingsCollection.count() - 1; i >= 0; --i) {
        const TBuilding* member = Group.DwellingsCollection.object(i);
        if (member && member->BuildingDescription == Description) {
            Group.DwellingsCollection.removeAt(i);
            return true;
        }
    }
    return false;
}

ProjectInfoRequest MultipleDwellingInfoRequest(TBuilding& Building,
                                               const TUvalueAndSAPProject& Project) {
    ProjectInfoRequest request = BuildingInfoRequest(Building, Project, ProjectInfoSender::Sap);
    // A reference, so the settings below override in place what BuildingInfoRequest chose; the
    // request must be built first.
    ProjectInfoLayout& l = request.Layout;
    l.Caption.clear();
    l.Uprn = false;
    l.RelaxCountryCheck = false;
    l.BuildingType = false;
    l.Region = false;
    l.SetAsDefault = false;
    l.Sap981 = false;
    l.PreApril1st2005 = false;
    l.BuildingDetails = true;
    l.Inherit = true;
    l.IsNewBuilding = Building.Country == Countries::id_SoutherIreland;
    l.EnterGrossAreas = false;
    l.SoftLowE = false;
    l.CondensingBoilerExempt = false;
    l.ChoosesLocation = true;
    l.HouseType = true;
    l.RdSapBoxes = false;
    return request;
}
