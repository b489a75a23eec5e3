/*
 * Creates, resets and empties a project. The constructor runs SetProjectDefaults, which blanks the
 * texts through ClearProjectInfo and then takes the region from the settings in gUvalue, so those
 * should be set beforehand. Neither reset touches the constructions, which ClearUvalues empties.
 */
#include "uvalue/TUvalueProject.h"

#include "core/Clock.h"
#include "uvalue/ProjectDateText.h"
#include "uvalue/UvalueGlobals.h"

#include <initializer_list>

namespace {

// The region setting as a region; an unknown number counts as the UK.
UValueRegions DefaultProjectRegion() {
    const int id = gUvalue.DefaultUvalueRegionID;
    return id >= 0 && id <= static_cast<int>(UValueRegions::id_Europe_UvalueRegion)
               ? static_cast<UValueRegions>(id)
               : UValueRegions::id_UK_UvalueRegion;
}

} // namespace

TUvalueProject::TUvalueProject() {
    SetProjectDefaults();
    // Set last, because the defaults blank the description.
    ProjectDescription = QStringLiteral("A blank project");
}

TUvalueProject::~TUvalueProject() {
    // The constructions go first, then the layer lists.
    ClearUvalues();
    LayerLists.clear();
}

void TUvalueProject::ClearUvalues() {
    UvalueObjectsList.clear();
}

void TUvalueProject::ClearProjectInfo() {
    // The containers keep their length; just the texts in them are emptied.
    for (auto* texts : {&Client, &ProjectStrs, &ProjectRepAndProductData})
        for (QString& text : *texts)
            text.clear();
    ProjectRef.clear();
    ClientPhone.clear();
    ClientFax.clear();
    ClientEmail.clear();
    // The date and the advisor prefix are the two fields that get a value here instead of being
    // blanked.
    ProjectDate = ProjectDateText(Today());
    TechAdvisorPrefix = gUvalue.AdvisorPrefix;
    for (QString* text :
         {&TechAdvisorName, &TechAdvisorPhone, &TechAdvisorFax, &TechAdvisorEmail, &LocalRepName,
          &LocalRepTitle, &LocalRepAdd1, &LocalRepAdd2, &LocalRepAdd3, &LocalRepAdd4,
          &LocalRepPostCode, &LocalRepPhone, &LocalRepFax, &LocalRepMobile, &LocalRepEmail,
          &LocalRepProduct, &LocalRepQuantity})
        text->clear();
}

void TUvalueProject::SetProjectDefaults() {
    ClearProjectInfo();
    ProjectFileName.clear();
    ProjectDescription.clear();
    ProjectRegion = DefaultProjectRegion();
}
