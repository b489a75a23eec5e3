// The rows of the SAP 2005 dwelling's regulation compliance checklist, section by section, and
// the numbers printed before the section headings. The rows report the flags and values of the
// last calculation; the TER/DER and SAP rating rows go through the rating getters, which
// calculate when the dwelling needs it.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "sap2005/CheckListRowHelpers.h"
#include "sap2005/CheckListSectionKeys.h"
#include "sap2005/Sap2005ReportRules.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2005/worksheet/Sap2005UvalueLimits.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// The printed numbers: [0] England, Wales and Scotland, [1] Northern Ireland, by key position.
// clang-format off
constexpr std::array<std::array<QStringView, 20>, 2> kCheckListNumbersV98 = {{
    {u"", u"1", u"2.1", u"2.2", u"2.3", u"2.4", u"2.5", u"2.6", u"2.7", u"3.1",
     u"4.1", u"4.2", u"4.3", u"4.4", u"4.5", u"4.6", u"4.7", u"5.0", u"5.1", u""},
    {u"", u"1-5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"14",
     u"15", u"16", u"17", u"18", u"19", u"20", u"21", u"", u"22 - 23", u""},
}};
// clang-format on

int CheckListKeyPosition(int Key) {
    const auto* found =
        std::find(CheckListSectionKeysV98.begin(), CheckListSectionKeysV98.end(), Key);
    return found == CheckListSectionKeysV98.end()
               ? -1
               : static_cast<int>(found - CheckListSectionKeysV98.begin());
}

// The sections that the builder answers outside the program: only their heading is printed.
struct BuilderSection {
    int Key;
    const char* Title;
};
// Each key here needs a matching case label in getCheckListSectionLines, and the other way round.
// The lookup there dereferences its result without testing for the end of the array.
constexpr std::array<BuilderSection, 8> kBuilderSections = {{
    {22, "Common areas"},
    {26, "Other provisions for heating"},
    {27, "Fixed and external lighting"},
    {42, "Accredited details"},
    {43, "Non-accredited details"},
    {44, "Site inspection checks"},
    {46, "Sample pressure tests"},
    {47, "Commissioning"},
}};

// One element group of the fabric U-values table: the area-weighted and the highest U-value with
// the limits printed beside them, and the two failure flags of the group. The average limit of
// walls and roofs is the dwelling's country's (CountryLimit), the others are fixed texts.
struct FabricRow {
    // Printed as the row's first text; nothing looks a row up by it, so the rows appear in array
    // order.
    const char* Group;
    // Pointers to members let one loop read every group from the dwelling's state. A new element
    // group needs a row in kFabricRows and no new printing code.
    double TSAP_V98_DwellingState::*Average;
    // Exactly one of AverageLimit and CountryLimit is set in each row and the other is null. The
    // printing loop tests CountryLimit first and falls back to this text.
    const char* AverageLimit;
    double Sap2005UvalueLimits::*CountryLimit;
    double TSAP_V98_DwellingState::*Highest;
    // Text for display. Pass or fail comes from the two flags below, so editing a limit here
    // changes what is printed but not the verdict beside it.
    const char* HighestLimit;
    bool TSAP_V98_DwellingState::*HighestFailed;
    bool TSAP_V98_DwellingState::*AverageFailed;
};
using CheckState = TSAP_V98_DwellingState;
using CountryLimits = Sap2005UvalueLimits;
// clang-format off
constexpr std::array<FabricRow, 6> kFabricRows = {{
    {"Wall", &CheckState::WallsAreaWeightedUvalue, nullptr, &CountryLimits::Wall,
     &CheckState::WallsWorstUvalue, "0.70",
     &CheckState::ChecklistWallToHighV98, &CheckState::ChecklistAverageWallToHighV98},
    {"Party Wall", &CheckState::PartyWallsAreaWeightedUvalue, "0.20", nullptr,
     &CheckState::zPartyWallsWorstUvalue, "0.20",
     &CheckState::ChecklistPartyWallToHighV98, &CheckState::ChecklistAveragePartyWallToHighV98},
    {"Curtain Wall", &CheckState::CurtainWallsAreaWeightedUvalue, "2.2", nullptr,
     &CheckState::CurtainWallsWorstUvalue, "2.2",
     &CheckState::ChecklistCurtainWallToHighV98, &CheckState::ChecklistAverageCurtainWallToHighV98},
    {"Floor", &CheckState::FloorsAreaWeightedUvalue, "0.25", nullptr,
     &CheckState::FloorsWorstUvalue, "0.70",
     &CheckState::ChecklistFloorToHighV98, &CheckState::ChecklistAverageFloorToHighV98},
    {"Roof", &CheckState::RoofsAreaWeightedUvalue, nullptr, &CountryLimits::Roof,
     &CheckState::RoofsWorstUvalue, "0.35",
     &CheckState::ChecklistRoofToHighV98, &CheckState::ChecklistAverageRoofToHighV98},
    {"Openings", &CheckState::WindowsAreaWeightedUvalue, "2.20", nullptr,
     &CheckState::HighestWindowUvalue, "3.30",
     &CheckState::ChecklistGlassToHighV98, &CheckState::ChecklistAverageGlassToHighV98},
}};
// clang-format on

// Fuel identities whose main heating is a key feature: the wood fuels and dual fuel, heat from
// biomass and from biogas boilers.
bool IsBioFuel(V98FuelIDs Fuel) {
    // The numeric range takes in both ends, so ids 16 and 20 count as bio-fuel while 15 and 21 do
    // not. It relies on the enum's numbering; renumbering V98FuelIDs would silently change which
    // fuels are listed.
    const int id = static_cast<int>(Fuel);
    return (id >= 16 && id <= 20) || Fuel == V98FuelIDs::id_HeatFromBoilersBiomass_V98FuelID ||
           Fuel == V98FuelIDs::id_HeatFromBoilersBiogas_V98FuelID;
}

} // namespace

// Picks a column by country and a row by key position. For example, position 4 gives "2.3" in the
// first column and "8" for Northern Ireland. An empty entry means the section has no printed
// number.
QString TSAP_V98_Dwelling::getCheckListSectionNumber(int SectionToReturn) const {
    int column = 0;
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
    case Countries::id_Scotland:
        column = 0;
        break;
    case Countries::id_NortherIreland:
        column = 1;
        break;
    default:
        // The error text is returned as if it were the number, so with an unsupported country it
        // appears at the front of the printed headings instead of stopping the report.
        return QStringLiteral("Error (getCheckListSectionNumber > country).");
    }
    // Position -1, for an unknown key, is passed on to TableEntry here. getCheckListSectionLines
    // rejects such keys before it asks for a number.
    return TableEntry(kCheckListNumbersV98[static_cast<std::size_t>(column)],
                      CheckListKeyPosition(SectionToReturn))
        .toString();
}

// Writes the rows of one section into SectionLines and returns whether the key is known. True does
// not promise any rows: key 99 outside Northern Ireland returns true and writes nothing. The
// method is not const because the key features store a recalculated value in Box[34] and the
// rating getters may start a calculation.
bool TSAP_V98_Dwelling::getCheckListSectionLines(int SectionToReturn,
                                                 CheckListLines& SectionLines) {
    using S = HotWaterSources;
    // Checked before the row writer is created, so an unknown key adds no rows.
    if (CheckListKeyPosition(SectionToReturn) < 0)
        return false;
    CheckListRows rows(SectionLines, SectionToReturn);
    const QString number = getCheckListSectionNumber(SectionToReturn);
    // Joins number and title with one space, giving for example "2.3 Heating efficiency". Sections
    // that print no number build their label without this helper.
    const auto heading = [&](const char* Title) {
        return number + QLatin1Char(' ') + QLatin1String(Title);
    };
    const bool northernIreland = Country == Countries::id_NortherIreland;
    const bool scotland = Country == Countries::id_Scotland;

    // The hot water store as the water heating stage decides it, and the combination boilers
    // that the cylinder sections report as having no cylinder.
    const bool instantaneous = HotWaterSource == S::id_HotWaterInstantAtPointOfUse;
    // Asks the shared storage rule with the tank volume of the calculation, so the cylinder
    // sections agree with the water heating stage. Sections 24 and 25 both branch on this result
    // and must keep treating it alike.
    const bool noStore =
        HasNoHotWaterStorage(HotWaterSource, CombiBoilerType, TankVolumeRealToUseInCalculation, 0);
    const bool combi = HotWaterSource == S::id_HotWaterCombiBoiler;
    const bool storageCombi =
        combi && (CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim ||
                  CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond);
    // A combi whose efficiency comes from the boiler database counts as having no cylinder
    // whatever its type. With another efficiency source, just the two storage combi types do.
    // Other combis fall through to the noStore test in sections 24 and 25.
    const bool combiWithoutCylinder =
        (combi && SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) ||
        storageCombi;
    const bool communityHeating =
        PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;

    // Method is used directly as an index into SolidFuelApplianceStandards, so the stored test
    // method numbers depend on the order of that table.
    const auto testMethodName = [](int Method) {
        return TableEntry(SolidFuelApplianceStandards, Method).toString();
    };
    const auto asDesignedText = [](bool Designed) {
        return QStringLiteral("DWELLING AS ") +
               (Designed ? QStringLiteral("DESIGNED") : QStringLiteral("BUILT"));
    };

    // The key features of the design, in C1; "None" when there are none.
    const auto keyFeatures = [&]() {
        QStringList features;
        SortedTexts fabric;
        const auto uvalueText = [](const QString& Name, double Uvalue) {
            return Name + QStringLiteral(" U-value ") + CheckFixed2(Uvalue) +
                   QStringLiteral(" W/m²K");
        };
        // The texts are sorted, so elements and openings may be visited one after the other.
        const int elementCount = ElementCollection ? ElementCollection->count() : 0;
        for (int i = 0; i < elementCount; ++i) {
            const TElement& element = *ElementCollection->object(i);
            if (element.IsChecklistKeyFeature())
                fabric.add(
                    uvalueText(ElementTypeName(element.ElementType), element.getFactoredUvalue()));
        }
        ForEachOpening(*this, [&](const TGlassElementV98& opening, const TElement&) {
            if (!opening.IsChecklistKeyFeature())
                return;
            // Openings with a new-style type are named by getzGlassElementName, which is given the
            // direction the building faces. Those whose new type is undefined use the plain type
            // name.
            const QString name = opening.NewGlassElementType !=
                                         GlassElementTypesNew::id_NewzUndefinedGlassElementType
                                     ? opening.getzGlassElementName(false, false, BuildingFaces)
                                     : opening.getGlassElementTypeName();
            fabric.add(uvalueText(name, opening.getGlassFactoredUvalue(false)));
        });
        features << fabric.texts();

        // The thermal bridging effect is worked out again from the exposed area in Box[32] and
        // stored in the worksheet, so printing this list updates Box[34]. It has to happen before
        // the comparison and the text below, which both read the box.
        Box[34] = getEffectOfNonReopeatingThermalBridges(Box[32]);
        // The margin of 0.005 is half of the last printed decimal and keeps rounding noise from
        // being listed. With an exposed area of 200 the reference is 16.00: an effect of 15.90
        // leaves 0.10 and is listed, while 15.997 leaves 0.003 and is not.
        if (0.08 * Box[32] - Box[34] > 0.005)
            features << QStringLiteral("Thermal bridging (") + CheckFixed2(Box[34]) +
                            QStringLiteral(") less than 0.08 * exposed area (") +
                            CheckFixed2(Box[32]) + QLatin1Char(')');
        // The comparison is strict, so a permeability of exactly 7 is not a key feature. It uses
        // the value of the calculation, not the L50Value printed in the report heading.
        if (L50ToUseInCalculation < 7)
            features << QStringLiteral("Design air permeability less than 7 m³/h.m²");
        if (CheckListBoilerMoreThanFourPercentBetter)
            features << QStringLiteral(
                "Main heating efficiency more than 4% greater than compliance minimum");
        // The stored fuel is resolved together with its name before the test, because the bio-fuel
        // rule works on the V98 fuel id of the resolved fuel row.
        if (IsBioFuel(ResolvedFuel(MainFuel, PrimeFuelName).row().V98FuelID))
            features << QStringLiteral("Bio-fuel for main heating ");
        if (HotWaterSource == S::id_HotWaterFromMicroCHPOrDBHeatPump || communityHeating)
            features << QStringLiteral("CHP or community heating");
        if (isHeatPump())
            features << QStringLiteral("Heat pump");
        if (SolarPannelArea > 0)
            features << QStringLiteral("Solar panel");
        if (PhotovoltaicsPeakkW > 0)
            features << QStringLiteral("Photovoltaic array");
        if (AltTechEnergySaved > 0)
            features << QStringLiteral("New energy-saving technology : ") + AltTechDescription;
        // Listed when the default fan power is not in use and the ventilation type is one that
        // reports a fan power. The number printed is the one the calculation used.
        if (!UseDefaultSFP && HasReportedFanPower(VentType))
            features << QStringLiteral("Ventilation specific fan power : ") +
                            CheckFixed2(SpecificFanPowerToUseInCalculation);
        // These two lines print the user-defined figures, not calculated ones, and are added
        // independently of the fan power line above, so both kinds can appear together.
        if (SourceOfMechVentParams == 1) {
            features << QStringLiteral("Balanced mechanical ventilation: Specific fan power ") +
                            CheckFixed2(MechVentUserDefinedSPF) + QStringLiteral(" W/(l/s)");
            features << QStringLiteral(
                            "Balanced mechanical ventilation: Heat recovery efficiency ") +
                            CheckFixed2(MechVentUserDefinedEfficiency) + QLatin1Char('%');
        }
        // This test must stay after every feature has been added, since it looks at the whole
        // list.
        if (features.isEmpty())
            features << QStringLiteral("None");
        for (const QString& feature : features)
            rows.item(feature);
    };

    switch (SectionToReturn) {
    case 0: {
        QString title;
        switch (Country) {
        case Countries::id_England:
        case Countries::id_Wales:
            title = QStringLiteral(
                "REGULATION COMPLIANCE CHECKLIST - Approved Document L1A, 2006 Edition");
            break;
        case Countries::id_Scotland:
            title = QStringLiteral(
                "REGULATION COMPLIANCE CHECKLIST - Domestic Handbook 2007, Section 6");
            break;
        case Countries::id_NortherIreland:
            title = QStringLiteral(
                "REGULATION COMPLIANCE CHECKLIST - Technical Booklet F1, August 2006");
            break;
        // An unsupported country still gets a title row, holding an error text, and the remaining
        // heading rows follow as usual.
        default:
            title = QStringLiteral("Error (getCheckListSectionLines > country).");
            break;
        }
        rows.label(title, kCheckBold);
        // The clock is read once, so the printed date and time belong to the same moment even if
        // midnight passes while the row is being built.
        const QDateTime now = Now();
        const QLocale locale;
        rows.label(QStringLiteral("assessed by program %1 version %2, printed on %3 at %4")
                       .arg(ProductTitle(), QCoreApplication::applicationVersion(),
                            locale.toString(now.date(), QLocale::ShortFormat),
                            locale.toString(now.time(), QLocale::ShortFormat)));
        rows.blank();
        // This is the entered L50Value. Sections 41 and 45 use L50ToUseInCalculation instead, so
        // the figures need not be equal.
        rows.label(QStringLiteral("Design q50 = ") + CheckFixed2(L50Value), kCheckBold);
        rows.blank();
        // Scotland takes the designed or built state from XMLSAPDataTypeInt, where 1 means
        // designed; the other countries take it from the AsDesigned flag.
        rows.label(asDesignedText(scotland ? XMLSAPDataTypeInt == 1 : AsDesigned), kCheckBold);
        break;
    }
    case 1: {
        rows.label(heading("TER and DER"), kCheckBold);
        rows.label(QStringLiteral("Fuel for main heating system: ") +
                   RemoveTariffPeakSuffix(PrimeFuelName) + QStringLiteral(" (fuel factor = ") +
                   CheckFixed2(getFuelFactor()) + QLatin1Char(')'));
        // The target rate is asked of this dwelling in all countries; the choice of another
        // dwelling below concerns the DER alone.
        rows.add({.C0 = QStringLiteral("Target Carbon Dioxide Emission Rate"),
                  .C3 = QStringLiteral("TER = ") + getTCERAsStr()});
        // The DER of the regulations: outside Scotland that of the ratings dwelling.
        TSAP_V98_Dwelling* derDwelling =
            scotland || !RattingsSAP_V98_Dwelling ? this : RattingsSAP_V98_Dwelling.get();
        // Members of a braced initialiser are evaluated in order, so getDCER() runs before
        // ChecklistCIFail is read. The flag is this dwelling's own, also when the DER figure comes
        // from the ratings dwelling.
        rows.add({.C0 = QStringLiteral("Dwelling Carbon Dioxide Emission Rate"),
                  .C3 = QStringLiteral("DER = ") + CheckFixed2(derDwelling->getDCER()),
                  .C5 = CheckResult(ChecklistCIFail)});
        break;
    }
    case 21: {
        rows.label(heading("Fabric U-values"), kCheckBold);
        rows.add({.C1 = QStringLiteral("Element"),
                  .C2 = QStringLiteral("Average"),
                  .C3 = QStringLiteral("Highest"),
                  .S1 = kCheckUnderline,
                  .S2 = kCheckUnderline,
                  .S3 = kCheckUnderline});
        // The wall and roof limits are this dwelling's own, by its country.
        const Sap2005UvalueLimits limits = AverageUvalueLimitsV98(Country);
        // The table's member pointers belong to the state class, so the loop reads this dwelling
        // through a reference to that class.
        const TSAP_V98_DwellingState& state = *this;
        for (const FabricRow& row : kFabricRows) {
            // Walls and roofs take the country limit, formatted to two decimals; the other groups
            // print their fixed text unchanged, which is why curtain walls show "2.2" and openings
            // "2.20".
            const QString averageLimit = row.CountryLimit ? CheckFixed2(limits.*row.CountryLimit)
                                                          : QString::fromLatin1(row.AverageLimit);
            // One result covers both columns: a group fails when either its highest or its average
            // U-value failed. A wall average within the limit therefore still shows a failure if
            // one wall exceeds the highest value allowed.
            rows.add({.C1 = QString::fromLatin1(row.Group),
                      .C2 = WithLimit(state.*row.Average, averageLimit),
                      .C3 = WithLimit(state.*row.Highest, QString::fromLatin1(row.HighestLimit)),
                      .C5 = CheckResult(state.*row.HighestFailed || state.*row.AverageFailed)});
        }
        break;
    }
    case 22:
    case 26:
    case 27:
    case 42:
    case 43:
    case 44:
    case 46:
    case 47: {
        // The case labels above hold the same eight keys as kBuilderSections, so the search finds
        // an entry and the pointer can be dereferenced.
        const auto* section =
            std::find_if(kBuilderSections.begin(), kBuilderSections.end(),
                         [&](const BuilderSection& s) { return s.Key == SectionToReturn; });
        rows.add({.C0 = heading(section->Title),
                  .C3 = QStringLiteral("(builder's submission)"),
                  .S0 = kCheckBold});
        break;
    }
    case 23: {
        rows.label(heading("Heating efficiency"), kCheckBold);
        rows.label(QStringLiteral("Main heating system:"));
        rows.item(TableEntry(HeatingGroupNames, PrimeHeatingGroup).toString());
        // A room heater with manufacturer's data is declared separately from the boiler efficiency
        // source. The flag changes the result just when that source is undefined or default; a
        // boiler source that is set takes precedence.
        const bool declaredRoomHeater =
            PrimaryRoomHeatingUseManuSEDBUK && PrimeHeatingGroup == HeatingSystemGroups::id_Room;
        QString source;
        switch (SourceOfBoilerEff) {
        case SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs:
        case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
            source = declaredRoomHeater ? QStringLiteral("from manufacturer")
                                        : QStringLiteral("default from Table 4 of SAP document");
            break;
        case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
            source = QStringLiteral("from manufacturer");
            break;
        case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
            source = QStringLiteral("from boiler database");
            break;
        default:
            source = QStringLiteral("n/a");
            break;
        }
        rows.add({.C0 = QStringLiteral("Source of efficiency:"), .C1 = source});
        // The description follows the source chosen above: the database summary, the entered make
        // and model, or the room heater's make, model and test method. With Table 4 defaults or a
        // source of "n/a" no description row is written.
        if (SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
            rows.item(getBoilerSummaryStr(true));
        else if (SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK)
            rows.item(BoilerMake + QLatin1Char(' ') + BoilerModel);
        else if (declaredRoomHeater &&
                 (SourceOfBoilerEff == SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs ||
                  SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault))
            rows.item(PrimaryRoomHeatingBoilerMake + QLatin1Char(' ') +
                      PrimaryRoomHeatingBoilerModel + QStringLiteral(" BS Test Method ") +
                      testMethodName(PrimaryRoomHeaterTestMethod));
        // Community heating, and community supply of hot water alone, have no efficiency of their
        // own to show here, so the row points to section 2.6. The pass or fail flag is printed in
        // both branches.
        if (communityHeating || HotWaterSource == S::id_HotWaterCommunityDHWOnly) {
            rows.add({.C1 = QStringLiteral("See submission under 2.6"),
                      .C5 = CheckResult(ChecklistPrimeBoilerFail)});
        } else {
            rows.add({.C2 = QStringLiteral("Efficiency: ") + CheckFixed2(ChecklistPrimeBoilerEff) +
                            QLatin1Char('%')});
            rows.add({.C2 = QStringLiteral("Minimum: ") + CheckFixed2(ChecklistPrimeMinBoilerEff) +
                            QLatin1Char('%'),
                      .C5 = CheckResult(ChecklistPrimeBoilerFail)});
        }
        // This row exists just on failure; a cooker that passes leaves no trace in the section.
        if (ChecklistSingleBurinerRangeCookerFail)
            rows.add({.C2 = QStringLiteral("Range cookers must be twin burner"),
                      .C5 = QStringLiteral("Fail")});

        rows.label(QStringLiteral("Secondary heating system:"));
        // The make and model row depends on the manufacturer flag alone and comes before the
        // system's names, whether or not the group turns out to be defined.
        if (SecondHeatingUseManuSEDBUK)
            rows.item(SecondHeatingBoilerMake + QLatin1Char(' ') + SecondHeatingBoilerModel +
                      QStringLiteral(" BS Test Method ") + testMethodName(SecondHeaterTestMethod));
        const SecondaryHeatingNames secondary = SecondaryHeatingToUseInCalculation();
        const bool secondDefined =
            secondary.Group != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        // With CHP, a database heat pump or community heating, the group name is printed even if
        // no secondary system is defined. In the remaining cases an undefined secondary system is
        // reported as assumed electric room heaters, which pass without a flag being read.
        if (secondDefined || HotWaterSource == S::id_HotWaterFromMicroCHPOrDBHeatPump ||
            communityHeating)
            rows.item(TableEntry(HeatingGroupNames, secondary.Group).toString() +
                      QStringLiteral(" - ") + secondary.SubGroupName);
        else
            rows.add({.C1 = QStringLiteral("Room heaters - electric (assumed)"),
                      .C5 = QStringLiteral("OK")});
        // Type, efficiency and minimum need a real secondary system, so they are left out for the
        // assumed heaters and for a community scheme without one.
        if (secondDefined) {
            rows.item(secondary.TypeName);
            rows.add({.C2 = QStringLiteral("Efficiency: ") + CheckFixed2(ChecklistSecondBoilerEff) +
                            QLatin1Char('%')});
            rows.add({.C2 = QStringLiteral("Minimum: ") + CheckFixed2(ChecklistSecondMinBoilerEff) +
                            QLatin1Char('%'),
                      .C5 = CheckResult(ChecklistSecondBoilerFail)});
        }
        if (ChecklistSmokeyFail)
            rows.add({.C0 = getSmokeyStatement(), .C5 = QStringLiteral("Fail")});
        break;
    }
    case 24: {
        rows.label(heading("Cylinder insulation"), kCheckBold);
        // Prevents a second "No cylinder" row. A combi without cylinder writes its own row and may
        // also satisfy noStore, which would otherwise print the text again at the end of the
        // storage part.
        bool wroteStorage = false;
        // Deliberately empty: point-of-use heating must not reach the cylinder rows, and its "No
        // cylinder" row is written by the shared test further down.
        if (instantaneous) {
        } else if (combiWithoutCylinder) {
            rows.add(
                {.C0 = QStringLiteral("Hot water storage"), .C1 = QStringLiteral("No cylinder")});
            wroteStorage = true;
        } else if (!noStore) {
            rows.label(QStringLiteral("Hot water storage"));
            QString loss;
            // The order decides the label: a declared loss factor above zero wins over the kind of
            // heat source, so a CPSU with a declared loss is shown with the manufacturer's
            // wording. The figure beside it is ChecklistCylinderLoss in all four cases.
            if (ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0)
                loss = QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day)");
            else if (HotWaterSource == S::id_HotWaterCPSU)
                loss = QStringLiteral("Nominal CPSU loss");
            else if (combi)
                loss = QStringLiteral("Nominal store loss");
            else
                loss = QStringLiteral("Calculated cylinder loss factor (kWh/day)");
            rows.add({.C1 = loss, .C4 = CheckFixed2(ChecklistCylinderLoss)});
            rows.add({.C1 = QStringLiteral("Permitted by DBSCG"),
                      .C4 = CheckFixed2(PermittedByDHCGCylinderLoss),
                      .C5 = CheckResult(ChecklistCylinderLossFail)});
            if (HotWaterSource == S::id_HotWaterCPSU ||
                (combi &&
                 CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond))
                rows.label(QStringLiteral("No primary pipework"));
            else
                rows.add({.C0 = QStringLiteral("Primary pipework insulated"),
                          .C2 = YesWhenPassed(CheckListInsulatedPrimaryFail),
                          .C5 = CheckResult(CheckListInsulatedPrimaryFail)});
            wroteStorage = true;
        }
        // Covers instantaneous heating and the systems without a store that no branch above has
        // reported. When a store exists both conditions are false, and its rows stand alone.
        if ((instantaneous || noStore) && !wroteStorage)
            rows.add(
                {.C0 = QStringLiteral("Hot water storage"), .C1 = QStringLiteral("No cylinder")});
        // Independent of the storage rows above: a dwelling reported as having no cylinder still
        // gets the solar storage check when it has a panel area.
        if (SolarPannelArea > 0) {
            rows.blank();
            rows.add(
                {.C0 = QStringLiteral("Solar hot water storage"), .C2 = CheckFixed2(HBoxes[13])});
            rows.add({.C1 = QStringLiteral("Minimum"),
                      .C2 = CheckFixed2(CheckListMinSolarHotWaterCylinderSize),
                      .C5 = CheckResult(CheckListSolarHotWaterCylinderTooSmallFail)});
        }
        break;
    }
    case 25: {
        rows.label(heading("Controls"), kCheckBold);
        rows.label(QStringLiteral(
            "(Also refer to \"Domestic Building Services Compliance Guide\" by the DCLG)"));
        rows.add({.C0 = QStringLiteral("Space heating controls"),
                  .C2 = PrimeControlsName,
                  .C5 = CheckResult(ChecklistPrimeControlsFail)});
        // Plays the same part as wroteStorage in section 24. It may stay false after the
        // cylinderstat and timer rows, because these are written just when neither condition of
        // the later test holds.
        bool wroteHotWaterControls = false;
        if (combiWithoutCylinder) {
            rows.add(
                {.C0 = QStringLiteral("Hot water controls"), .C2 = QStringLiteral("No cylinder")});
            wroteHotWaterControls = true;
        } else if (!instantaneous && !noStore) {
            // The yes/no wording and the result both come from the same failure flag, so the two
            // columns cannot contradict each other.
            rows.add(
                {.C2 = QStringLiteral("Cylinderstat - ") + YesWhenPassed(CheckListCylinderStatFail),
                 .C5 = CheckResult(CheckListCylinderStatFail)});
            rows.add({.C2 = QStringLiteral("Independent timer for DHW - ") +
                            YesWhenPassed(CheckListNoIndTimeerForDHWFail),
                      .C5 = CheckResult(CheckListNoIndTimeerForDHWFail)});
        }
        if ((instantaneous || noStore) && !wroteHotWaterControls)
            rows.add(
                {.C0 = QStringLiteral("Hot water controls"), .C2 = QStringLiteral("No cylinder")});
        break;
    }
    case 31: {
        rows.label(heading("Summertime temperature"), kCheckBold);
        // Read once and shown on two rows, beside the region and beside the likelihood, so both
        // carry the same verdict.
        const QString overheating = CheckResult(CheckListSummerOverheatingFail);
        rows.add({.C0 = QStringLiteral("Overheating risk (") +
                        TableEntry(SAPRegionNames, LocationInCountry).toString() +
                        QStringLiteral("):"),
                  .C5 = overheating});
        rows.add({.C3 = getOverheatingLikelihoodStr(false, Tthreshold), .C5 = overheating});
        rows.label(QStringLiteral("Based on:"));
        rows.add({.C0 = QStringLiteral("   Thermal mass parameter :"),
                  .C2 = CheckFixed2(OverheatingTMP)});
        // Both lists are filled in one pass over the openings but printed differently: overshading
        // is joined into a single row, while each blinds text gets a row of its own below the
        // ventilation rate.
        SortedTexts overshading;
        SortedTexts blinds;
        ForEachOpening(*this, [&](const TGlassElementV98& opening, const TElement&) {
            // Openings that do not count for the summer calculation are skipped, so their shading
            // and blinds are not shown as a basis for the result.
            if (!IsSummerOpening(opening))
                return;
            overshading.add(TableEntry(WindowOvershadingNames, opening.Overshading).toString());
            blinds.add(QStringLiteral("   ") +
                       TableEntry(BlindKindNames, opening.OverheatingBlindsCurtainsAndShutters)
                           .toString() +
                       QStringLiteral(" with blinds/shutters closed ") +
                       CheckFixed2(opening.OverheatingFractionOfDaylightHoursClosed) +
                       QStringLiteral("% of daylight hours"));
        });
        rows.add({.C0 = QStringLiteral("   Overshading :"),
                  .C2 = overshading.texts().join(QStringLiteral(", "))});
        rows.label(QStringLiteral("Orientation : ") +
                   TableEntry(CompassNames, BuildingFaces).toString());
        rows.add({.C0 = QStringLiteral("   Ventilation rate :"),
                  .C2 = CheckFixed2(OverheatingEnterAirChangeValue)});
        rows.label(QStringLiteral("   Blinds/curtains :"));
        for (const QString& text : blinds.texts())
            rows.label(text);
        break;
    }
    case 41:
        rows.label(heading("Key features"), kCheckBold);
        keyFeatures();
        break;
    case 45:
        rows.label(heading("Design air permeability"), kCheckBold);
        rows.add({.C0 = QStringLiteral("Air permeability at 50 pascals:"),
                  .C3 = CheckFixed2(L50ToUseInCalculation),
                  .C5 = CheckResult(CheckListPressureTestFail),
                  .S0 = kCheckBold});
        if (SmallDevelopmentNoPressureTesting)
            rows.label(QStringLiteral("(Small development - no pressure testing carried out)"),
                       kCheckBold);
        break;
    case 50:
        // An empty answer from getOverallCompliance() means that nothing failed; any text in it
        // turns the overall result into "Fail". The text itself is not printed here, and neither
        // is a section number.
        rows.add(
            {.C0 = QStringLiteral("Overall result:"),
             .C5 = getOverallCompliance().isEmpty() ? QStringLiteral("OK") : QStringLiteral("Fail"),
             .S0 = kCheckBold});
        break;
    case 51:
        // Northern Ireland places the SAP rating under a wider heading together with the builder's
        // instructions. Elsewhere the rating row is itself the numbered heading.
        if (northernIreland) {
            rows.label(heading("Provision of information"), kCheckBold);
            rows.add({.C0 = QStringLiteral("O&M instructions"),
                      .C3 = QStringLiteral("(builder's submission)")});
            rows.add({.C0 = QStringLiteral("SAP rating"),
                      .C3 = QStringLiteral("SAP = ") + getV98SAPratingAsStr(false)});
        } else {
            rows.add({.C0 = heading("SAP rating"),
                      .C3 = QStringLiteral("SAP = ") + getV98SAPratingAsStr(false),
                      .S0 = kCheckBold});
        }
        break;
    case 99:
        // Leaving the switch here still returns true, so the caller sees a known section that
        // happens to be empty.
        if (!northernIreland)
            break;
        rows.label(QStringLiteral("IMPORTANT DESIGN FEATURES"), kCheckBold);
        rows.blank();
        rows.label(BuildingDescription, kCheckBold);
        // Empty project lines are skipped, so unused entries leave no gaps between the description
        // and the design state.
        for (const QString& text : BuildingProjectStrs)
            if (!text.isEmpty())
                rows.label(text);
        rows.blank();
        // AsDesigned can be used directly because this point is reached for Northern Ireland
        // alone; Scotland's separate rule in section 0 does not apply.
        rows.label(asDesignedText(AsDesigned), kCheckBold);
        rows.blank();
        keyFeatures();
        break;
    // Reached when a key is in CheckListSectionKeysV98 but has no case here. It writes no rows and
    // still returns true, so a newly added key needs its own case to show anything.
    default:
        break;
    }
    return true;
}
