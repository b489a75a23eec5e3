// Section 8 of the input checks: the secondary heating system, its tariff against the main
// system's and its declared efficiency.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/lookups/SapFuelSearches.h"

namespace {

using Fuel = V98FuelIDs;

// The lodgement code of a flueless gas fire.
constexpr int kFluelessGasFireCode = 613;

// The rows' conditions are plain function pointers that capture nothing, so whatever a check needs
// must be reached through this struct. It is filled by position, and both fuels have the same
// type, so swapping them would compile and reverse the tariff checks.
struct SecondaryFacts {
    const TSAP_V99_Dwelling& d;
    // The fuels of the main and secondary systems, on-peak tariffs read as off-peak.
    Fuel MainFuel;
    Fuel SecondaryFuel;

    // Gates the rows on the system, its fuel and the flueless fire, so a dwelling without
    // secondary heating gets none of their messages.
    bool Defined() const {
        return d.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    }
    // The secondary row's group, sub-group and system codes, "%d|%d|%d".
    QString RowCodes() const {
        const HeatingSystemRecord& row = d.SecondaryHeatingSystemRow;
        return QStringLiteral("%1|%2|%3")
            .arg(row.GroupCode)
            .arg(row.SubGroupCode)
            .arg(row.SystemCode);
    }
    // Wider than the code string below, since any system code will do: a row 4|3|2 is true here
    // but does not equal "4|3|1".
    bool PanelHeaters() const {
        return d.SecondaryHeatingSystemRow.GroupCode == 4 &&
               d.SecondaryHeatingSystemRow.SubGroupCode == 3;
    }
};

// Panel, convector or radiant heaters (group 4, sub-group 3, system code 1).
const QString kPanelConvectorOrRadiantHeaters = QStringLiteral("4|3|1");

using Sec = SecondaryFacts;

// Messages appear in row order. The first row has no condition and a constant pass, so at least
// one check is made and the section is restarted even without a secondary system. The last four
// rows depend on the declared-efficiency flag alone, not on Defined().
const std::array<ValidationCheck<Sec>, 11> kSecondaryHeatingChecks{{
    {kC, nullptr, [](const Sec&) { return true; }, u"Secondary heating group undefined"},
    {kC, [](const Sec& f) { return f.Defined(); },
     [](const Sec& f) { return !f.d.SecondSubGroupName.isEmpty(); },
     u"Secondary heating sub-group undefined"},
    {kC, [](const Sec& f) { return f.Defined(); },
     [](const Sec& f) { return !f.d.SecondTypeName.isEmpty(); },
     u"Secondary heating system undefined"},
    {kC, [](const Sec& f) { return f.Defined(); },
     [](const Sec& f) { return !f.d.SecondFuelName.isEmpty(); },
     u"Secondary heating fuel undefined"},
    {kC,
     [](const Sec& f) {
         // Counted whenever the main fuel is the 24 hour tariff, so a suitable secondary system
         // earns a pass here rather than being skipped.
         return f.Defined() && f.MainFuel == Fuel::id_24HourHeatingTarriff_V98FuelID;
     },
     [](const Sec& f) {
         // Both parts are needed: row 4|3|1 on another tariff fails, and so does row 4|3|2 on the
         // 24 hour tariff.
         return f.SecondaryFuel == Fuel::id_24HourHeatingTarriff_V98FuelID &&
                f.RowCodes() == kPanelConvectorOrRadiantHeaters;
     },
     u"The secondary heating needs to be \"Panel, convector or radiant heaters\" on a 24 hour "
     u"tariff when the primary heating is on a 24 hour tariff"},
    {kC,
     [](const Sec& f) {
         // With no pass test the condition itself describes the fault, so the row counts only when
         // it fails. Since on-peak fuels were already read as off-peak, a secondary system on the
         // 7 hour on-peak rate is not reported.
         return f.Defined() && f.MainFuel == Fuel::id_7HourTarriffOffPeak_V98FuelID &&
                f.SecondaryFuel != Fuel::id_7HourTarriffOffPeak_V98FuelID && f.PanelHeaters();
     },
     nullptr,
     u"The secondary heating fuel needs to be 7 hour tariff when the primary heating is 7 hour "
     u"tariff or off peak electricity immersion heaters are selected"},
    {kC,
     [](const Sec& f) {
         // With code 613 and a count of 0 the row is made and fails; with a count of 1 it is not
         // made at all.
         return f.Defined() &&
                f.d.SecondaryHeatingSystemRow.XMLSystemCode == kFluelessGasFireCode &&
                f.d.NumberOfFluelessGasFires < 1;
     },
     nullptr,
     u"The secondary heating is from a flueless gas fire but there are no flueless gas fires on "
     u"the ventilation tab"},
    {kC, [](const Sec& f) { return f.d.SecondHeatingUseManuSEDBUK; },
     [](const Sec& f) { return f.d.SecondHeaterTestMethod >= 0; }, u"BS test method undefined"},
    {kC, [](const Sec& f) { return f.d.SecondHeatingUseManuSEDBUK; },
     [](const Sec& f) { return !f.d.SecondHeatingBoilerMake.isEmpty(); }, u"Make undefined"},
    {kC, [](const Sec& f) { return f.d.SecondHeatingUseManuSEDBUK; },
     [](const Sec& f) { return !f.d.SecondHeatingBoilerModel.isEmpty(); }, u"Model undefined"},
    {kC, [](const Sec& f) { return f.d.SecondHeatingUseManuSEDBUK; },
     [](const Sec& f) { return f.d.SecondHeatingDeclaredSEDBUK > 0; },
     u"Declared efficiency must be > 0"},
}};

} // namespace

void CheckSecondaryHeating(const InputValidationSubject& Subject) {
    const TSAP_V99_Dwelling& d = Subject.Dwelling;
    // The entered fuels, as the last run resolved them when their names are still those.
    const SecondaryFacts facts{d, ResolvedFuel(d.MainFuel, d.PrimeFuelName).OffPeak,
                               ResolvedFuel(d.SecondaryFuel, d.SecondFuelName).OffPeak};
    // The counts live in this local object, so each call starts from zero.
    ValidationSection section(8);
    RunChecks(section, facts, kSecondaryHeatingChecks);
    // Must follow RunChecks, because it stores the text and counts as they stand at that moment.
    section.finish();
}
