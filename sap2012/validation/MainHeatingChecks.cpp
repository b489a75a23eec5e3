// Section 7 of the input checks: the main heating system (and main system 2), its efficiency
// source and product, emitters and flow temperature, the community scheme, and the gaps in the
// program's own data that the run met.

#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingControlsRecord.h"

#include <QStringList>

namespace {

using Group = HeatingSystemGroups;
using Eff = SourceOfBoilerEffs;

// TBoiler2009::Maintype of a combination boiler.
constexpr int kCombiBoilerMaintype = 2;
// THeatPump2009::ServiceProvision of a heat pump whose second system needs no emitters.
constexpr int kNoEmittersServiceProvision = 4;

// The facts are the two dwellings themselves; the small methods name conditions used by the rows.
// Second may be null even while TwoSystems() is true, so the rows that read main system 2 have to
// allow for that.
struct MainHeatingFacts {
    const TSAP_V99_Dwelling& d;
    const TSAP_V99_Dwelling* Second;

    bool Community() const { return d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme; }
    bool Wet() const { return d.PrimeHeatingGroup == Group::id_Wet; }
    bool EffIs(Eff Source) const { return d.SourceOfBoilerEff == Source; }
    bool FromDatabase() const { return EffIs(Eff::id_FromDatabaseSourceOfBoilerEffs); }
    bool SEDBUK() const { return EffIs(Eff::id_SourceOfBoilerEffsSEDBUK); }
    QString FlowTemperatureCode() const { return d.getAS(StringValue::EmitterFlowTemperature); }
    // Two main systems; the checks of main system 2 read its dwelling.
    bool TwoSystems() const { return d.getAB(BoolValue::TwoMainHeatingSystems); }
    // False without a second dwelling, so the fuel row of main system 2 still applies then and
    // fails on its own pointer test.
    bool SecondSystemCommunity() const {
        return Second && Second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    }
};

// The controls row of a system's group and controls name is found for the dwelling's version.
bool ControlsFound(const TSAP_V99_Dwelling& System, int SapVersion) {
    // The record is only a place for the lookup to write to; the caller needs just whether a row
    // was found.
    HeatingControlsRecord row;
    return FindHeatingControlsRecord(row, static_cast<int>(System.PrimeHeatingGroup),
                                     System.PrimeControlsName, SapVersion, true,
                                     System.PrimeSubGroupName, System.PrimeTypeName);
}

QString PlantSizeRatioMessage(const char* Text, double Ratio) {
    return QString::fromLatin1(Text).arg(FormatFixed(Ratio, 3));
}

using Mh = MainHeatingFacts;

// Each row gives its condition, its requirement and its message. A null condition makes the row
// apply to every dwelling; a null requirement means that the condition describes the fault, so the
// row fails when it holds. The message is either fixed text or, in the plant size rows, a function
// that builds it from the facts. A new row needs the array size raised, since more rows than the
// size do not compile.
const std::array<ValidationCheck<Mh>, 35> kMainHeatingChecks{{
    {kC, nullptr,
     [](const Mh& f) { return f.d.PrimeHeatingGroup != Group::id_UndefinedHeatingSystemGroup; },
     u"Primary heating group undefined"},
    // The record is always there; an empty one is no system chosen.
    {kC,
     [](const Mh& f) {
         // An index of 0 counts as no system here, while the heat pump and boiler rows accept 0 as
         // a selection.
         return f.d.getAB(BoolValue::FGHRSPresent) &&
                (!f.d.FGHRSystem || f.d.FGHRSystem->Index < 1);
     },
     nullptr, u"No FGHRS system selected."},
    {kC, nullptr, [](const Mh& f) { return !f.d.PrimeSubGroupName.isEmpty(); },
     u"Primary heating sub-group undefined"},
    {kC, nullptr, [](const Mh& f) { return !f.d.PrimeTypeName.isEmpty(); },
     u"Primary heating system undefined"},
    {kC, nullptr, [](const Mh& f) { return !f.d.PrimeControlsName.isEmpty(); },
     u"Primary heating controles undefined"},
    {kC, [](const Mh& f) { return !f.Community(); },
     [](const Mh& f) { return !f.d.PrimeFuelName.isEmpty(); }, u"Primary heating fuel undefined"},
    {kC, nullptr, [](const Mh& f) { return ControlsFound(f.d, f.d.getSAPVersion()); },
     u"Error finding heating controls"},
    {kC, nullptr, [](const Mh& f) { return !f.d.HeatPumpPlantSizeRatioTooLarge; },
     [](const Mh& f) {
         // The ratio comes from MicroCHPPlantSizeRatio although the row is about heat pumps. The
         // verdict is already stored in the flag that the requirement reads; the number is only
         // quoted.
         return PlantSizeRatioMessage("Heat pump: Plant size ratio (%1) is too large",
                                      f.d.MicroCHPPlantSizeRatio);
     }},
    {kC, nullptr, [](const Mh& f) { return !f.d.HeatPumpPlantSizeRatioTooSmall; },
     [](const Mh& f) {
         return PlantSizeRatioMessage(
             "Heat pump: Plant size ratio (%1) is too small for a main heating system",
             f.d.MicroCHPPlantSizeRatio);
     }},
    {kC, [](const Mh& f) { return !f.EffIs(Eff::id_NotNeededSourceOfBoilerEffs); },
     [](const Mh& f) { return !f.EffIs(Eff::id_UndefinedSourceOfBoilerEffs); },
     u"Undefined source of boiler efficiency"},
    {kC, [](const Mh& f) { return f.FromDatabase() && f.d.isHeatPump(); },
     [](const Mh& f) { return f.d.HeatPump2009 && f.d.HeatPump2009->Index >= 0; },
     u"No heat pump selected form database"},
    {kC,
     [](const Mh& f) {
         // The three database rows divide the cases so that one kind of product is asked for: a
         // heat pump first, whatever its group, then storage heaters, then a boiler for everything
         // else. Without the heat pump test here, a heat pump in the storage group would be asked
         // for storage heaters too.
         return f.FromDatabase() && !f.d.isHeatPump() && f.d.PrimeHeatingGroup == Group::id_Storage;
     },
     [](const Mh& f) { return !f.d.getAS(StringValue::DatabaseStorageHeaters).isEmpty(); },
     u"No storage heaters selected."},
    {kC,
     [](const Mh& f) {
         // Covers each remaining group, not only the wet one. A negative index means no boiler
         // chosen, as does a missing record.
         return f.FromDatabase() && !f.d.isHeatPump() && f.d.PrimeHeatingGroup != Group::id_Storage;
     },
     [](const Mh& f) { return f.d.Boiler && f.d.Boiler->Index >= 0; },
     u"No boiler selected form database"},
    {kC,
     [](const Mh& f) {
         // The pointer test must stay ahead of Maintype. A missing boiler record does not fail
         // here; that is for the row above.
         return f.FromDatabase() && f.d.Boiler && f.d.Boiler->Maintype != kCombiBoilerMaintype &&
                f.d.HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler;
     },
     nullptr, u"Hot water source is combi but selected boiler is not a combi boiler."},
    {kC, [](const Mh& f) { return f.SEDBUK(); }, [](const Mh& f) { return f.d.DeclaredSEDBUK > 0; },
     u"No boiler SEDBUK value entered"},
    {kC, [](const Mh& f) { return f.SEDBUK(); },
     [](const Mh& f) { return f.d.getAI(IntValue::MainBoilerSEDBUKEdition) >= 1; },
     u"No boiler SEDBUK year selected"},
    {kC,
     [](const Mh& f) {
         // Holds solid fuel boilers to one edition; other boilers pass with any edition the row
         // above accepts.
         return f.SEDBUK() && f.d.isSolidFuelBoiler() &&
                f.d.getAI(IntValue::MainBoilerSEDBUKEdition) != SEDBUKEditions::SEDBUK2009;
     },
     nullptr, u"Enter 2009 SEDBUK value for solid fuel boilers"},
    // Project type 1 is a new dwelling as designed.
    {kC,
     [](const Mh& f) {
         // All four parts must hold for the fault. Each project type other than 1 counts as built,
         // an undefined one such as 0 included, and versions after SAP 2012 are held to the same
         // rule.
         return f.SEDBUK() && f.d.getSAPVersion() >= SAPVersions::SAP2012 &&
                f.d.XMLSAPDataTypeInt != 1 && f.d.isGasOrOilerBoiler();
     },
     nullptr,
     u"Source of boiler efficiency cannot be manufacturer's declared value for a dwelling as "
     u"built."},
    {kC, [](const Mh& f) { return f.Wet(); },
     [](const Mh& f) {
         return f.d.WetHeatingEmitter != WetHeatingEmitters::id_WetEmmitterUndefined;
     },
     u"Undefined heat emmiters"},
    {kC,
     [](const Mh& f) {
         const WetHeatingEmitters e = f.d.WetHeatingEmitter;
         // The underfloor emitters are known by value but the controls by the text "TRVs" in their
         // name, capitals included, so a reworded controls name would no longer be caught.
         return f.Wet() &&
                (e == WetHeatingEmitters::id_WetUnderConcrete ||
                 e == WetHeatingEmitters::id_WetUnderChipBoardz ||
                 e == WetHeatingEmitters::id_WetUnderScreed) &&
                f.d.PrimeControlsName.contains(QLatin1String("TRVs"));
     },
     nullptr, u"Controls including TRVs cannot be used with underfloor heating"},
    // Design flow temperature codes (string value 19): "0" unknown, "1" above 45 C, "2" above
    // 35 C, "3" above 35 C up to 45 C, "4" up to 35 C, "NA".
    {kC,
     [](const Mh& f) {
         // Code "2" spans both "1" and "3", too coarse for these systems, so it is the one code
         // refused; "0" and "NA" pass. The system code is read from the heating row left by the
         // run's preparation, so the check must come after that.
         return f.Wet() &&
                (TSAP_V99_Dwelling::isCondensing(f.d.MainHeatingSystemRow.XMLSystemCode) ||
                 f.d.isHeatPumpFromDatabase());
     },
     [](const Mh& f) { return f.FlowTemperatureCode() != QLatin1String("2"); },
     u"Design flow temperature should be \"> 45°C\" or \"> 35°C & <= 45°C\" or \"<= 35°C\" for "
     u"database heat pumps and condensing boilers"},
    {kC, [](const Mh& f) { return f.Wet() && f.d.isHeatPump() && !f.d.isHeatPumpFromDatabase(); },
     [](const Mh& f) {
         // The reverse of the row above: these heat pumps are split only at 35, so "1" and "3",
         // which divide the range above 35 at 45, are refused, and "2", "4", "0" and "NA" pass.
         const QString code = f.FlowTemperatureCode();
         return code != QLatin1String("1") && code != QLatin1String("3");
     },
     u"Design flow temperature should be \"> 35°C\" or \"<= 35°C\" for heat pumps from Table 4a"},
    {kC,
     [](const Mh& f) {
         // Upper-casing makes this match ignore the capitals of the sub-group name; the TRVs and
         // CELECT matches do not.
         return f.d.PrimeSubGroupName.toUpper().contains(QLatin1String("AUTOMATIC IGNITION"));
     },
     [](const Mh& f) { return f.d.DraughtTypeV98 != DraughtTypesV98::id_NaturalDraughtType; },
     u"A \"Natural Draught\" should not be used with a Auto ignition boiler because of the risk "
     u"of freezing"},
    {kC, [](const Mh& f) { return f.TwoSystems() && (f.Community() || f.SecondSystemCommunity()); },
     nullptr, u"Only one main heating system is possible with community heating."},
    {kC, [](const Mh& f) { return f.Community(); },
     [](const Mh& f) { return !f.d.CommunityHeatingHeatSourceCollection.isEmpty(); },
     u"No community heating heat sources defined"},
    {kC, [](const Mh& f) { return f.Community(); },
     [](const Mh& f) { return f.d.ComunityHeatDistSystem >= 0; },
     u"No community heat distribution system selected"},
    {kC, [](const Mh& f) { return f.Community(); },
     [](const Mh& f) { return HeatFractionsMakeOne(f.d.CommunityHeatingHeatSourceCollection); },
     u"Total summed heat fraction for all community heating heat sources must be equal to 1"},
    {kC, [](const Mh& f) { return f.d.PrimeTypeName.contains(QLatin1String("CELECT")); },
     [](const Mh& f) { return f.d.PrimeControlsName.contains(QLatin1String("CELECT")); },
     u"Heating controls should be CELECT type with selected heating system"},

    // Main system 2.
    {kC, [](const Mh& f) { return f.TwoSystems(); },
     [](const Mh& f) {
         // A flag for two systems without a second dwelling fails this row and the five after it,
         // since each requirement starts with the pointer test. The emitter row is the exception
         // and does not apply then.
         return f.Second && f.Second->PrimeHeatingGroup != Group::id_UndefinedHeatingSystemGroup;
     },
     u"2nd main system - Primary heating group undefined"},
    {kC, [](const Mh& f) { return f.TwoSystems(); },
     [](const Mh& f) { return f.Second && !f.Second->PrimeSubGroupName.isEmpty(); },
     u"2nd main system - Primary heating sub-group undefined"},
    {kC, [](const Mh& f) { return f.TwoSystems(); },
     [](const Mh& f) { return f.Second && !f.Second->PrimeTypeName.isEmpty(); },
     u"2nd main system - Primary heating system undefined"},
    {kC, [](const Mh& f) { return f.TwoSystems(); },
     [](const Mh& f) { return f.Second && !f.Second->PrimeControlsName.isEmpty(); },
     u"2nd main system - Primary heating controles undefined"},
    {kC, [](const Mh& f) { return f.TwoSystems() && !f.SecondSystemCommunity(); },
     [](const Mh& f) { return f.Second && !f.Second->PrimeFuelName.isEmpty(); },
     u"2nd main system - Primary heating fuel undefined"},
    {kC, [](const Mh& f) { return f.TwoSystems(); },
     [](const Mh& f) { return f.Second && ControlsFound(*f.Second, f.d.getSAPVersion()); },
     u"Error finding heating controls"},
    {kC,
     [](const Mh& f) {
         // Testing Second here is what lets the requirement below read it without a test of its
         // own. A missing heat pump record does not excuse the system: only a record with service
         // provision 4 does.
         return f.TwoSystems() && f.Second && f.Second->PrimeHeatingGroup == Group::id_Wet &&
                !(f.Second->HeatPump2009 &&
                  f.Second->HeatPump2009->ServiceProvision == kNoEmittersServiceProvision);
     },
     [](const Mh& f) {
         return f.Second->WetHeatingEmitter != WetHeatingEmitters::id_WetEmmitterUndefined;
     },
     u"2nd main system - Undefined heat emmiters"},
}};

// The line of a gap in the program's data; empty for the other problems.
QString DataProblemLine(const RunProblem& Problem) {
    switch (Problem.Subject) {
    case RunProblemSubject::FuelWithoutPrice:
        // Both marks are filled by one arg() call, so a %2 inside a fuel name is not taken for a
        // mark.
        return QStringLiteral("No unit price for fuel %1 (fuel %2) in the fuel prices")
            .arg(Problem.Name, QString::number(Problem.Number));
    case RunProblemSubject::NotionalProductMissing:
        return QStringLiteral("Product %1 needed by the notional dwelling is not in the product "
                              "characteristics database")
            .arg(Problem.Number);
    case RunProblemSubject::PostcodeWithoutClimate:
        return QStringLiteral("No climate data for the postcode %1").arg(Problem.Name);
    case RunProblemSubject::HeatingRowMissing:
        // This problem brings its finished text; if that is empty, the caller drops it.
        return Problem.What;
    case RunProblemSubject::Other:
        break;
    }
    return {};
}

} // namespace

// Runs the table first, then adds the data gaps to the same section, so finish() has to wait for
// both.
void CheckMainHeating(const InputValidationSubject& Subject) {
    ValidationSection section(7);
    RunChecks(section, MainHeatingFacts{Subject.Dwelling, Subject.SecondMainSystem},
              kMainHeatingChecks);
    // Each gap in the program's data fails once, however many runs met it.
    QStringList lines;
    // The lines are gathered before any is reported, in the order in which they were first met. A
    // postcode without climate data found by three runs gives three equal lines and one failed
    // check.
    for (const RunProblem& problem : Subject.Problems) {
        const QString line = DataProblemLine(problem);
        // Equality is judged on the finished text: the same product number twice is one gap, while
        // two fuels with one name but different numbers are two.
        if (!line.isEmpty() && !lines.contains(line))
            lines.append(line);
    }
    for (const QString& line : lines)
        section.check(false, line);
    section.finish();
}
