/*
 * Writes one set of glazing values into existing openings, of one building or of a project's
 * eligible dwellings as well. GlazingCopyRefusal checks the values, but the copy does not call it,
 * so callers must ask it first. The copy goes from building to element to opening, and the counts
 * passed back up decide whether a building needs recalculation and the project is marked changed.
 */
#include "sapmodel/project/GlazingCopy.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <set>

namespace {

// Copies into the glazed openings of one building; the count of openings changed.
int CopyIntoBuilding(const GlazingCopyValues& Values, TBuilding& Building) {
    if (!Building.ElementCollection)
        return 0;
    int changed = 0;
    const ElementList& elements = *Building.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        TElement* element = elements.object(e);
        if (element == nullptr || !element->GlassCollection)
            continue;
        GlassElementList& glazing = *element->GlassCollection;
        const bool wasSorted = glazing.sorted();
        // Sorting is off during the walk so that a new key cannot move entries under the index g,
        // which could skip one opening and visit another twice.
        glazing.setSorted(false);
        for (int g = 0; g < glazing.count(); ++g) {
            const GlassElementRef* ref = glazing.object(g);
            TGlassElementV98* opening = ref != nullptr ? ref->v98() : nullptr;
            // Passes over entries without a SAP 2005 and later opening, and openings that are not
            // glazed.
            if (opening == nullptr || !IsGlazedOpening(opening->WindowRooflightDoorElement, true))
                continue;
            opening->Frame = Values.Frame;
            opening->SetAirGapCode(Values.AirGapCode);
            opening->SetAirGapDescription(Values.AirGapDescription);
            opening->Overshading = Values.Overshading;
            opening->SetSourceOfGlassUvalue(Values.Source);
            opening->BFRC_GWindow = Values.GValue;
            opening->NewGlassElementType = Values.Glazing;
            opening->Description = Values.Description;
            // The key is made from the glazing type, so this must follow the assignment of
            // NewGlassElementType.
            glazing.setKey(g, GlassElementSortKey(opening->NewGlassElementType,
                                                  opening->WindowRooflightDoorElement));
            // Counts openings written, even when they already held the same values.
            ++changed;
        }
        glazing.setSorted(wasSorted);
    }
    if (changed > 0)
        Building.NeedsRecalc = true;
    return changed;
}

bool TakesGlazingCopies(const TBuilding& Building) {
    return Building.BuildingType == BuildingTypes::id_SAP_V98_Dwellingz ||
           Building.BuildingType == BuildingTypes::id_SAP_V99_Dwelling;
}

} // namespace

QString GlazingCopyRefusal(const GlazingCopyValues& Values, bool AirGapShown) {
    // An undefined air gap is refused only while its box shows. Overshading 0 passes; only
    // negative values count as not chosen.
    if ((Values.AirGapCode == GlassSpaces::id_UndefinedGlasSpace && AirGapShown) ||
        Values.Frame == NewSAPWindowFrames::id_UndefinedWindowFrame || Values.Overshading < 0)
        return QStringLiteral("Select Double-glazing air gap, Frame type and Overshading");
    // A description of blanks alone counts as missing; other sources may go without one.
    if ((Values.Source == SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue ||
         Values.Source == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue) &&
        Values.Description.trimmed().isEmpty())
        return QStringLiteral(
            "For Manufacturer and BFRC U-values, you must enter a description of the glazing.");
    return {};
}

int CopyGlazingToOpenings(const GlazingCopyValues& Values, TBuilding& Selected,
                          TUvalueAndSAPProject& Project, bool WholeProject) {
    // Remembers the buildings already handled so that Selected is not copied and counted twice:
    // three eligible dwellings with 4 openings each, Selected among them, give 12 and not 16.
    std::set<const TBuilding*> done;
    int changed = 0;
    if (WholeProject && Project.Buildings)
        for (int i = 0; i < Project.Buildings->count(); ++i)
            if (TBuilding* building = Project.Buildings->object(i);
                building != nullptr && TakesGlazingCopies(*building)) {
                changed += CopyIntoBuilding(Values, *building);
                done.insert(building);
            }
    // Reached when only Selected is wanted, or when the loop left it out because of its kind or
    // because it is not in the project's list.
    if (done.count(&Selected) == 0)
        changed += CopyIntoBuilding(Values, Selected);
    if (changed > 0)
        Project.SetDirtyBit(true);
    return changed;
}
