// Section 5 of the input checks: the openings of the exposed-surface elements.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/fabric/GlassElementRef.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"

namespace {

// The openings in the glazing lists of the exposed-surface elements: whether there is one, and
// whether every one loses heat (factored UA above 0).
struct GlazingFacts {
    // The starting values describe a dwelling without openings. AllLoseHeat can only fall from
    // true to false, and says nothing while AnyOpening is false.
    bool AnyOpening = false;
    bool AllLoseHeat = true;
};

// A reference that holds neither kind of opening gives 0, which the caller counts as an opening
// without heat loss.
double FactoredUA(const GlassElementRef& Opening) {
    if (const TGlassElementV98* v98 = Opening.v98())
        return v98->getGlassFactoredUA(true);
    if (const TGlassElementOld* old = Opening.old())
        return old->getGlassFactoredUA();
    return 0;
}

GlazingFacts GlazingFactsOf(const TSAP_V99_Dwelling& d) {
    GlazingFacts facts;
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement& element = *d.ElementCollection->object(i);
        // An exposed element may have no glazing list at all, so the pointer is tested before
        // count() is called on it.
        if (!element.isExposedSurfaceElement() || !element.GlassCollection)
            continue;
        for (int g = 0; g < element.GlassCollection->count(); ++g) {
            facts.AnyOpening = true;
            // The negated comparison makes a UA that is not a number fail along with zero and
            // negative ones.
            if (!(FactoredUA(*element.GlassCollection->object(g)) > 0))
                facts.AllLoseHeat = false;
        }
    }
    return facts;
}

// The second row depends on there being an opening; without that condition a dwelling with no
// glazing would pass it with nothing examined.
const std::array<ValidationCheck<GlazingFacts>, 2> kGlazingChecks{{
    {kC, nullptr, [](const GlazingFacts& f) { return f.AnyOpening; }, u"There is no glazing"},
    {kC, [](const GlazingFacts& f) { return f.AnyOpening; },
     [](const GlazingFacts& f) { return f.AllLoseHeat; }, u"Some glazing elements have zero UA"},
}};

} // namespace

void CheckGlazing(const InputValidationSubject& Subject) {
    ValidationSection section(5);
    RunChecks(section, GlazingFactsOf(Subject.Dwelling), kGlazingChecks);
    section.finish();
}
