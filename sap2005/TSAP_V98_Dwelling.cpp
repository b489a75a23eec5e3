/*
 * Builds, empties and tears down a dwelling with its product records, element list and
 * sub-dwellings. The protected constructor prepares any kind of dwelling, and the public one
 * delegates to it and then adds the target and ratings dwellings to an actual one. Both
 * sub-dwellings hold a plain pointer back to their owner, so they must not outlive it. Creating a
 * dwelling or clearing its elements sets NeedsRecalc, which makes the rating getters run the
 * worksheet before they answer.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "sap2005/NewDwellingSettings.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "uvalue/texts/ProjectDateText.h"

namespace {

// The project date text of the day, formatted once a day: a project read from a file creates
// many dwellings, all on the same day.
QString ProjectDateTextOf(const QDate& Day) {
    thread_local QDate formattedDay;
    thread_local QString formatted;
    // The null test forces the first formatting on a thread even when Day is an invalid date,
    // which would equal the default formattedDay.
    if (Day != formattedDay || formatted.isNull()) {
        formatted = ProjectDateText(Day);
        formattedDay = Day;
    }
    return formatted;
}

} // namespace

TSAP_V98_Dwelling::TSAP_V98_Dwelling(V98SAPTypes NewV98SAPType)
    : TSAP_V98_Dwelling(NewV98SAPType, WithoutSubDwellings{}) {
    // This also ends the recursion: the two dwellings made below are of other kinds, so they
    // return here and create none of their own.
    if (V98SAPType != V98SAPTypes::ActualDER_V98SAPTypes)
        return;
    TargetSAP_V98_Dwelling2 =
        std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    RattingsSAP_V98_Dwelling =
        std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::Ratings_V98SAPTypes);
    // Until this assignment a sub-dwelling has no parent, and its getFuelFactor would give -1.
    TargetSAP_V98_Dwelling2->ParentSAP_V98_Dwelling = this;
    RattingsSAP_V98_Dwelling->ParentSAP_V98_Dwelling = this;
}

TSAP_V98_Dwelling::TSAP_V98_Dwelling(V98SAPTypes NewV98SAPType, WithoutSubDwellings)
    : V98SAPType(NewV98SAPType) {
    ElementAreasAreGross = NewElementAreasAreGrossSetting();
    BuildingType = BuildingTypes::id_SAP_V98_Dwellingz;
    SAP_981 = false;
    if (V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes)
        ParentSAP_V98_Dwelling = this;

    // The clock is read once: the project date is the day of the application date.
    ApplicationDate = Now();
    BuildingProjectDate = ProjectDateTextOf(ApplicationDate.date());
    BuildingProjectRef.clear();
    BuildingFaces = Orientations::id_UndefinedOrientation;

    // The input defaults are the aggregate's; these four follow the settings.
    ProjectAssessorCompanyRelatedPartDisclosure = gSapModel.AssessorCompanyRelatedPartDisclosure;
    OverheatingWindowOpening = gSapModel.DefaultOverheatingWindowOpening;
    WindTurbineTerrainType = gSapModel.DefaultWindTurbineTerrainType;
    SolarPannelsOvershading = gSapModel.DefaultSolarPannelsOvershading;

    Boiler = std::make_unique<TBoiler2005>(QString(), QString());
    BoilerMaker = std::make_unique<TBoilerMaker2005>(QString());
    MechVentMaker = std::make_unique<TBoilerMaker2005>(QString());
    CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(QString(), QString());
    DeCentralMEV = std::make_unique<TDeCentralMEV>(QString());

    ElementCollection = std::make_unique<ElementList>(true, StringListDuplicates::Accept);

    // A new dwelling has never been calculated: its getters run the worksheet first.
    NeedsRecalc = true;
}

TSAP_V98_Dwelling::~TSAP_V98_Dwelling() {
    // The sub-dwellings go first, while the parent they point to still has its elements and
    // product records.
    TargetSAP_V98_Dwelling2.reset();
    RattingsSAP_V98_Dwelling.reset();
    FreeElements();
    Boiler.reset();
    BoilerMaker.reset();
    MechVentMaker.reset();
    CentralMEV_MVHR.reset();
    DeCentralMEV.reset();
}

int TSAP_V98_Dwelling::getSAPVersion() const {
    return SAP_981 ? SAPVersions::SAP2005Revised : SAPVersions::SAP2005;
}

QString TSAP_V98_Dwelling::getSAPVersionStr() const {
    // The call is virtual, so a derived version is formatted too; dividing by 100.0 keeps the
    // decimals, 981 giving "9.81".
    return FormatFixed(getSAPVersion() / 100.0, 2);
}

void TSAP_V98_Dwelling::ClearElements() {
    NeedsRecalc = true;
    ClearElementCollection();
}

void TSAP_V98_Dwelling::FreeElements() {
    // A second call ends here and leaves NeedsRecalc as it was.
    if (!ElementCollection)
        return;
    ClearElements();
    ElementCollection.reset();
}

TBuilding* TSAP_V98_Dwelling::subDwellingOfKind(int kind) {
    switch (kind) {
    case 0:
        return this;
    case 1:
        return TargetSAP_V98_Dwelling2.get();
    case 2:
        return RattingsSAP_V98_Dwelling.get();
    default:
        return nullptr;
    }
}
