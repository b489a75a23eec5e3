// Section 2 of the input checks: dimensions, the dwellings above and below a Scottish flat and
// the party floors by storey.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/fabric/TElement.h"

#include <QStringList>

namespace {

// The storeys of the party floor elements (RelativeStory): 1 to 4 each, 5 and above together,
// and those below 1.
struct PartyFloorStoreys {
    // Set by a RelativeStory of 0 or less, which has no slot in Storey.
    bool Below1 = false;
    std::array<bool, 5> Storey{}; // storeys 1 to 4 at 0 to 3, 5 and above at 4
};

// What the rows of the table read, gathered once before the checks run. It holds a reference to
// the dwelling, not a copy, so it must not outlive it.
struct DimensionFacts {
    const TSAP_V99_Dwelling& d;
    bool Scotland;
    PartyFloorStoreys PartyFloors;

    // Outside Scotland this is false for each house type, so the flat rows that use it as their
    // condition do not apply there. The match is exact, capitals included: "Mid-floor flat" is
    // found, "Mid-Floor Flat" is not.
    bool HouseTypeIn(const QStringList& Types) const {
        return Scotland && Types.contains(d.HouseType);
    }
    int DwellingsAbove() const { return d.getAI(IntValue::DwellingsAbove); }
    int DwellingsBelow() const { return d.getAI(IntValue::DwellingsBelow); }
    bool PartyFloorChecks() const { return !d.getAB(BoolValue::UserDefinedThermalMass); }
    // Storey must be 1 to 5, where 5 stands for 5 and above. The subscript is not range-checked,
    // and the cast would turn a Storey of 0 into a huge index.
    bool Has(int Storey) const { return PartyFloors.Storey[static_cast<std::size_t>(Storey - 1)]; }
    bool Flag(int Value) const { return d.getAB(Value); }
};

// Goes once through the elements and only ever sets flags, so several party floors on one storey
// count as one. Elements with RelativeStory 0, 2 and 7 set Below1, Storey[1] and Storey[4].
PartyFloorStoreys PartyFloorStoreysOf(const TSAP_V99_Dwelling& d) {
    PartyFloorStoreys storeys;
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement* element = d.ElementCollection->object(i);
        if (element->ElementType != ElementTypes::id_PartyFloor)
            continue;
        // This test has to come before the subscript below: a storey of 0 would give min(0, 5) - 1
        // = -1 and write outside the array. At the other end std::min puts storey 7 in slot 4
        // together with storey 5.
        if (element->RelativeStory < 1)
            storeys.Below1 = true;
        else
            storeys.Storey[static_cast<std::size_t>(std::min(element->RelativeStory, 5) - 1)] =
                true;
    }
    return storeys;
}

// These names must equal the text of HouseType; a type worded differently gets none of the three
// flat checks. Basement types share the row of the ground-floor ones, which asks for a dwelling
// above and puts no condition on those below.
const QStringList kLowerFlats{
    QStringLiteral("Ground-floor flat"), QStringLiteral("Ground-floor maisonette"),
    QStringLiteral("Basement flat"), QStringLiteral("Basement maisonette")};
const QStringList kMidFloorFlats{QStringLiteral("Mid-floor flat"),
                                 QStringLiteral("Mid-floor maisonette")};
// The one group that must have no dwelling above: 0 above and 2 below passes, 1 above and 2 below
// fails.
const QStringList kTopFloorFlats{QStringLiteral("Top-floor flat"),
                                 QStringLiteral("Top-floor maisonette")};

using DimensionCheck = ValidationCheck<DimensionFacts>;
using Dim = DimensionFacts;

// Condition shared by the party floor rows. They test flag and element both ways, so the two must
// agree for each storey. With elements on storeys 1 and 6 and only the ground floor flag set,
// storey 1 passes both ways, while storey 6 counts as 5 and fails the last row because
// HigherPartyFloor is false.
bool PartyFloorChecksMade(const DimensionFacts& f) {
    return f.PartyFloorChecks();
}

// A party floor element of storey n lies on floor n - 1: storey 1 goes with the ground floor's
// flag (BoolValue::GroundFloorPartyFloor), storey 5 and above with the fourth or higher floor's.

const std::array<DimensionCheck, 20> kDimensionChecks{{
    {kC, nullptr, [](const Dim& f) { return f.d.TotalFloorArea > 0; },
     u"Total floor area must be > zero"},
    {kC, nullptr, [](const Dim& f) { return f.d.DwellingVolume > 0; },
     u"Dwelling volume must be > zero"},
    {kC, nullptr, [](const Dim& f) { return f.d.LivingArea > 0; }, u"Living area must be > zero"},
    {kC, nullptr,
     [](const Dim& f) { return f.d.BuildingFaces != Orientations::id_UndefinedOrientation; },
     u"Undefined building facing direction"},
    {kM, nullptr,
     [](const Dim& f) {
         // Both ends are allowed, and the value is a fraction, not a percentage: 0.75 passes, 75
         // fails.
         return f.d.LowEnergyLightingFraction >= 0 && f.d.LowEnergyLightingFraction <= 1;
     },
     u"Fraction of low energy lighting must be between 0 and 1"},
    {kM, nullptr, [](const Dim& f) { return f.d.getAI(IntValue::FixedLightingOutlets) >= 1; },
     u"Total fixed lighting outlets must be > 0"},
    {kC, [](const Dim& f) { return f.HouseTypeIn(kLowerFlats); },
     [](const Dim& f) { return f.DwellingsAbove() >= 1; },
     u"Number of dwellings above must be > zero"},
    {kC, [](const Dim& f) { return f.HouseTypeIn(kMidFloorFlats); },
     [](const Dim& f) { return f.DwellingsAbove() >= 1 && f.DwellingsBelow() >= 1; },
     u"Number of dwellings above and below must be > zero"},
    {kC, [](const Dim& f) { return f.HouseTypeIn(kTopFloorFlats); },
     [](const Dim& f) { return f.DwellingsAbove() < 1 && f.DwellingsBelow() >= 1; },
     u"Number of dwellings above must be zero and below must be > zero"},

    // Party floors, unless the thermal mass parameter is entered.
    {kM, PartyFloorChecksMade, [](const Dim& f) { return !f.PartyFloors.Below1; },
     u"A party floor has a story other than 1, 2 or 3"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Flag(BoolValue::GroundFloorPartyFloor) || f.Has(1); },
     u"There is no ground floor party floor element defined"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Flag(BoolValue::FirstFloorPartyFloor) || f.Has(2); },
     u"There is no 1st floor party floor element defined"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Flag(BoolValue::SecondFloorPartyFloor) || f.Has(3); },
     u"There is no 2nd floor party floor element defined"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Flag(BoolValue::ThirdFloorPartyFloor) || f.Has(4); },
     u"There is no 3rd floor party floor element defined"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Flag(BoolValue::HigherPartyFloor) || f.Has(5); },
     u"There is no 4th or above floor party floor element defined"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Has(1) || f.Flag(BoolValue::GroundFloorPartyFloor); },
     u"There is a story 1 party floor element defined but the ground floor is not a party floor"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Has(2) || f.Flag(BoolValue::FirstFloorPartyFloor); },
     u"There is a story 2 party floor element defined but the first floor is not a party floor"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Has(3) || f.Flag(BoolValue::SecondFloorPartyFloor); },
     u"There is a story 3 party floor element defined but the second floor is not a party floor"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Has(4) || f.Flag(BoolValue::ThirdFloorPartyFloor); },
     u"There is a story 4 party floor element defined but the third floor is not a party floor"},
    {kM, PartyFloorChecksMade,
     [](const Dim& f) { return !f.Has(5) || f.Flag(BoolValue::HigherPartyFloor); },
     u"There is a story 5 or above party floor element defined but the 4th or above floor is not "
     u"a party floor"},
}};

} // namespace

void CheckDimensionsAndStoreys(const InputValidationSubject& Subject) {
    const TSAP_V99_Dwelling& d = Subject.Dwelling;
    const DimensionFacts facts{d, d.Country == Countries::id_Scotland, PartyFloorStoreysOf(d)};
    ValidationSection section(2);
    RunChecks(section, facts, kDimensionChecks);
    // The number repeats that of the section above, as it picks which impossible inputs are
    // reported here; finish() follows so that they still fall inside the section.
    CheckImpossibleInputs(section, 2, d);
    section.finish();
}
