// Inputs no real dwelling has, which would give figures that look like a rating.

#include "sap2005/worksheet/ImpossibleInputs.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sapmodel/fabric/TElement.h"

#include <array>
#include <cmath>

namespace {

// Screens the inputs of two dwelling classes for negative, zero or non-finite values that the
// arithmetic would otherwise carry through. Each ImpossibleInputsOf overload makes its own Finder,
// feeds it plain values field by field and returns the Found list, so the rules are written once
// for both classes. A failed check does not stop the later ones, and findings keep the order of
// the calls. An empty list means that no check objected.
constexpr int kDimensionsSection = 2;
constexpr int kVentilationSection = 3;
constexpr int kFabricSection = 4;
constexpr int kNoSectionOfItsOwn = 0;

// A real is a length, area or count only when it is a finite number.
bool IsPositive(double Value) {
    return std::isfinite(Value) && Value > 0;
}
bool IsNonNegative(double Value) {
    return std::isfinite(Value) && Value >= 0;
}

// The inputs of one dwelling as the checks read them, whatever its class.
class Finder {
public:
    void Totals(double FloorArea, double Volume) {
        if (!IsPositive(FloorArea))
            add(kNoSectionOfItsOwn, QStringLiteral("Total floor area must be > zero"));
        if (!IsPositive(Volume))
            add(kNoSectionOfItsOwn, QStringLiteral("Dwelling volume must be > zero"));
    }
    // An area of 0 marks a storey as unused, so its height is ignored: area 0 with height 0
    // passes, while area 40 with height 0 is reported. The else allows one finding per storey at
    // most.
    void Storey(int Storey, double Area, double Height) {
        if (!IsNonNegative(Area))
            add(kDimensionsSection,
                QStringLiteral("Storey %1 floor area must not be negative").arg(Storey));
        else if (Area > 0 && !IsPositive(Height))
            add(kDimensionsSection,
                QStringLiteral("Storey %1 room height must be > zero").arg(Storey));
    }
    // A null collection counts as having no elements and adds no finding.
    void Elements(const ElementList* Elements) {
        if (!Elements)
            return;
        for (int i = 0; i < Elements->count(); ++i) {
            const TElement& element = *Elements->object(i);
            if (!IsNonNegative(element.getUserEnteredArea()))
                add(kFabricSection, QStringLiteral("Element \"%1\" area must not be negative")
                                        .arg(element.Description));
        }
    }
    void Opening(double Area, const TElement& Element) {
        if (!IsNonNegative(Area))
            add(kFabricSection, QStringLiteral("An opening of element \"%1\" has a negative area")
                                    .arg(Element.Description));
    }
    void ShelteredSides(double Sides) {
        // Written as a negated range so that NaN, which fails every comparison, is reported too; 0
        // and the upper limit themselves pass.
        if (!(Sides >= 0 && Sides <= kMostShelteredSides))
            add(kVentilationSection,
                QStringLiteral("Number of sheltered sides must be between 0 and 4"));
    }
    void Count(double Count, const char* Name) {
        if (!IsNonNegative(Count))
            add(kVentilationSection,
                QStringLiteral("Number of %1 must not be negative").arg(QLatin1String(Name)));
    }
    void Storeys(double Storeys) {
        // The negation catches NaN as well. The limit is 1, so 0.5 is also reported.
        if (!(Storeys >= 1))
            add(kVentilationSection, QStringLiteral("Number of storeys must be > zero"));
    }

    std::vector<ImpossibleInput> Found;

private:
    void add(int Section, const QString& What) { Found.push_back({Section, What}); }
};

} // namespace

std::vector<ImpossibleInput> ImpossibleInputsOf(const TSAP_V98_Dwelling& d) {
    Finder find;
    find.Totals(d.TotalFloorArea, d.DwellingVolume);
    for (int storey = 1; storey <= 7; ++storey)
        find.Storey(storey, d.zFloorAreaV98[storey], d.zRoomHeightV98[storey]);
    find.Elements(d.ElementCollection.get());
    // Openings are checked by glass area, and a finding names the parent element, not the opening.
    ForEachOpening(d, [&find](const TGlassElementV98& opening, const TElement& element) {
        find.Opening(opening.getGlassArea(), element);
    });
    find.ShelteredSides(d.NumberOfShelteredSides);
    find.Count(d.NumberOfChimneys, "chimneys");
    find.Count(d.NumberOfFlues, "open flues");
    find.Count(d.NumberOfFans, "extract fans");
    find.Count(d.NumberOfFluelessGasFires, "flueless gas fires");
    find.Storeys(d.NumberOfStoreys);
    return find.Found;
}

std::vector<ImpossibleInput> ImpossibleInputsOf(const TDwelling& d) {
    Finder find;
    find.Totals(d.TotalFloorArea, d.DwellingVolume);
    // This class is read for storeys 1 to 4, against 7 in the other overload; index 0 is skipped
    // in both.
    for (int storey = 1; storey <= 4; ++storey)
        find.Storey(storey, d.FloorArea[storey], d.RoomHeight[storey]);
    find.Elements(d.ElementCollection.get());
    // The ventilation inputs come from one array by position, so these indexes must stay matched
    // to the names beside them.
    find.Count(d.VentValues[1], "chimneys");
    find.Count(d.VentValues[2], "open flues");
    find.Count(d.VentValues[3], "extract fans");
    find.ShelteredSides(d.VentValues[4]);
    find.Storeys(d.VentValues[5]);
    return find.Found;
}

QString NoMainHeatingGroupText() {
    return QStringLiteral("Primary heating group undefined");
}

QString NonFiniteResults::problemText() const {
    return QStringLiteral("The calculation gave no number for ") + m_first;
}
