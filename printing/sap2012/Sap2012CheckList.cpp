// The rows of the SAP 2009/2012 dwelling's compliance checklist, section by section. Values,
// limits and verdicts are those of the last calculation; nothing here changes the dwelling.

#include "printing/sap2012/Sap2012CheckList.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "epc/content/EpcHeatingRows.h"
#include "printing/sap2012/Sap2012CheckListTexts.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "sap2005/CheckListRowHelpers.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/ComplianceChecks.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"

#include <QLocale>

namespace {

namespace T = CheckListText;
using S = HotWaterSources;
using Group = HeatingSystemGroups;
using Source = SourceOfBoilerEffs;

QString Text(QStringView Fixed) {
    return Fixed.toString();
}

QString Fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

// A name of a name table; the empty text for a value outside it.
template <std::size_t N> QString Name(const std::array<QStringView, N>& Names, int Index) {
    return TableEntry(Names, Index).toString();
}

// The title of the report by country and version.
QString TitleText(Countries Country, int SAPVersion) {
    // Picks the title by country first. Northern Ireland has one title for all versions, and a
    // country outside the four gives an error text in place of a title.
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        // England and Wales share one title for SAP 2009; any other version gets the common prefix
        // followed by the country's own edition.
        if (SAPVersion == SAPVersions::SAP2009)
            return Text(T::kTitleEnglandWales2010);
        return Text(T::kTitleEnglandWalesPrefix) + Text(Country == Countries::id_Wales
                                                            ? T::kTitleWalesEdition
                                                            : T::kTitleEnglandEdition);
    case Countries::id_Scotland:
        return Text(SAPVersion == SAPVersions::SAP2009 ? T::kTitleScotland2010
                                                       : T::kTitleScotland2015);
    case Countries::id_NortherIreland:
        return Text(T::kTitleNorthernIreland);
    default:
        return Text(T::kTitleCountryError);
    }
}

// The source of a system's efficiency as the heating section names it.
QString EfficiencySourceText(const TSAP_V99_Dwelling& D) {
    // An undefined source is treated as the default one. The default means Table 4, except for a
    // room heater with its maker's declared figure; both conditions are tested so that a
    // declaration left set under another heating group does not count.
    switch (D.SourceOfBoilerEff) {
    case Source::id_UndefinedSourceOfBoilerEffs:
    case Source::id_SourceOfBoilerEffsDefault:
        return Text(D.PrimaryRoomHeatingUseManuSEDBUK && D.PrimeHeatingGroup == Group::id_Room
                        ? T::kFromManufacturer
                        : T::kFromTable4);
    case Source::id_SourceOfBoilerEffsSEDBUK:
        return Text(T::kFromManufacturer);
    case Source::id_FromDatabaseSourceOfBoilerEffs:
        return Text(T::kFromDatabase);
    default:
        return Text(T::kNotApplicableSource);
    }
}

// A declared heater: make, model and the name of its test method.
QString DeclaredHeaterText(const QString& Make, const QString& Model, int TestMethod) {
    // Make "A" and model "B" give "A B", the fixed wording and the standard's name. A test method
    // outside the table leaves the name empty and the rest unchanged.
    return Make + QLatin1Char(' ') + Model + Text(T::kBsTestMethod) +
           Name(SolidFuelApplianceStandards, TestMethod);
}

// The fuel table's product database fuel code of a fuel (on-peak read as off-peak) is that of a
// low-carbon or renewable fuel.
bool IsRenewableFuel(const NamedFuel& Fuel) {
    return IsRenewableFuelCode(Fuel.row().Table191Fuel);
}

// The section's rows of one element group of the fabric table.
struct FabricLine {
    QStringView Element;
    // When false the row is left out altogether, which is how party and curtain walls disappear
    // from the table.
    bool Shown;
    QString Average;
    QString Highest;
    // Joins the check on the highest U-value with that on the average, so the row fails if either
    // does.
    bool Failed;
};

} // namespace

// Adds the lines of one section, numbered 0 to 12. Any other number returns false before a row is
// added. True means only that the number was valid: section 11 can return true without a line.
bool Sap2012CheckListLines(TSAP_V99_Dwelling& D, int SectionToReturn,
                           CheckListLines& SectionLines) {
    if (SectionToReturn < 0 || SectionToReturn > 12)
        return false;
    CheckListRows rows(SectionLines, SectionToReturn);
    const int version = D.getSAPVersion();
    const bool scotland = D.Country == Countries::id_Scotland;
    const bool englandOrWales =
        D.Country == Countries::id_England || D.Country == Countries::id_Wales;
    // The number put into the heading comes from the dwelling and not from SectionToReturn, so the
    // printed numbering can differ from the one used to ask for a section.
    const auto heading = [&](QStringView Format) {
        rows.label(Format.toString().arg(D.getCheckListSectionNumber(SectionToReturn)), kCheckBold);
    };

    const auto AddBlankCheckListLine = [&] { rows.blank(); };

    // The hot water store tests of the cylinder and controls sections.
    const S H = D.HotWaterSource;
    // Worked out ahead of the switch because the cylinder and controls sections must give the same
    // answer on whether there is a store.
    const bool noStore =
        HasNoHotWaterStorageV99(H, D.CombiBoilerType, D.TankVolumeRealToUseInCalculation, 0,
                                static_cast<int>(D.SourceOfBoilerEff), true, false);
    const bool storageCombi =
        D.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim ||
        D.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    // A combi boiler counts as having no separate cylinder when its data come from the database or
    // when it is a storage combi; any other combi is left to the noStore test.
    const bool combiWithoutCylinder =
        H == S::id_HotWaterCombiBoiler &&
        (D.SourceOfBoilerEff == Source::id_FromDatabaseSourceOfBoilerEffs || storageCombi);

    // Writes the lines of one main heating system. A second system is a dwelling object of its
    // own, so everything in here must be read from M; reading D would repeat the first system's
    // figures under the second heading.
    const auto AddMainHeatingCheckLines = [&](const TSAP_V99_Dwelling& M) {
        bool heatPumpWithRadiators = false;
        // The description is asked for in English, whatever language the other documents use.
        rows.item(EPCTextInLanguage(MainHeatingDescription(M, heatPumpWithRadiators),
                                    EnglishEPCLanguage));
        const bool fromDatabase = M.SourceOfBoilerEff == Source::id_FromDatabaseSourceOfBoilerEffs;
        const bool heatPump = M.isHeatPump();
        if (fromDatabase) {
            // The product of the database; none for storage heaters.
            QString product;
            // A heat pump takes its name from HeatPump2009 and any other system from Boiler. Each
            // pointer is tested before use, and a missing product leaves the text empty.
            if (M.PrimeHeatingGroup != Group::id_Storage && heatPump && M.HeatPump2009)
                product = QString(M.HeatPump2009->Brand) + QLatin1Char(' ') +
                          QString(M.HeatPump2009->Model);
            else if (M.PrimeHeatingGroup != Group::id_Storage && !heatPump && M.Boiler)
                product = QString(M.Boiler->Brand) + QLatin1Char(' ') + QString(M.Boiler->Model);
            rows.item(product);
        }
        const QString source = EfficiencySourceText(M);
        rows.add({.C0 = Text(T::kSourceOfEfficiency), .C1 = source});
        // This failure is not read from a stored verdict: a gas or oil boiler resting on the
        // default efficiency is enough to cause it.
        if (M.isGasOrOilerBoiler() && M.SourceOfBoilerEff == Source::id_SourceOfBoilerEffsDefault)
            rows.add({.C0 = Text(T::kSapDefaultData), .C1 = source, .C5 = Text(T::kFail)});
        // Heat pumps are left out, as this is the summary of a boiler.
        if (fromDatabase && !heatPump)
            rows.item(M.getBoilerSummaryStr(false));
        if (M.SourceOfBoilerEff == Source::id_SourceOfBoilerEffsSEDBUK)
            rows.item(M.BoilerMake + QLatin1Char(' ') + M.BoilerModel);
        // The same two conditions let EfficiencySourceText name the manufacturer for a default
        // source, so that text is followed by the appliance it speaks of.
        if (M.PrimaryRoomHeatingUseManuSEDBUK && M.PrimeHeatingGroup == Group::id_Room)
            rows.item(DeclaredHeaterText(M.PrimaryRoomHeatingBoilerMake,
                                         M.PrimaryRoomHeatingBoilerModel,
                                         M.PrimaryRoomHeaterTestMethod));
        const bool microChp = M.isMicroCHP();
        // These systems are not held to a minimum boiler efficiency, so the lambda ends here for
        // them. Micro-CHP first gets its heat plant emission rate against the target, with
        // ChecklistPrimeBoilerFail as the verdict.
        if (heatPump || M.HotWaterSource == S::id_HotWaterCommunityDHWOnly ||
            M.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme || microChp) {
            if (microChp) {
                rows.add({.C2 = Text(T::kHper).arg(Fixed(M.ChecklistHPER, 2))});
                rows.add({.C2 = Text(T::kHperMaximum).arg(Fixed(M.ChecklistTargetHPER, 2)),
                          .C5 = CheckResult(M.ChecklistPrimeBoilerFail)});
            }
            // Leaves only the lambda; the heating section goes on with the second system and the
            // secondary heating.
            return;
        }
        // Stays empty for sources other than the database and a declared SEDBUK value, so nothing
        // is added after the percentage. For a declared value a stored edition of 0 or 1 reads as
        // SEDBUK 2005 and anything above as 2009.
        QStringView edition;
        if (fromDatabase)
            edition = T::kSedbuk2009;
        else if (M.SourceOfBoilerEff == Source::id_SourceOfBoilerEffsSEDBUK)
            edition =
                M.getAI(IntValue::MainBoilerSEDBUKEdition) > 1 ? T::kSedbuk2009 : T::kSedbuk2005;
        // Both rows depend on these tests: a system with one of the excluded biofuels, or one the
        // calculation did not assess, shows neither an efficiency nor a verdict.
        if (FuelIsNotBiodieselOrBioethanol(M.MainFuelOfRun().OffPeak) &&
            M.ChecklistPrimaryHeatingSystemAssessed) {
            rows.add({.C2 = Text(T::kMainEfficiency).arg(Fixed(M.ChecklistPrimeBoilerEff, 1)) +
                            edition.toString()});
            rows.add({.C2 = Text(T::kMinimumPercent).arg(Fixed(M.ChecklistPrimeMinBoilerEff, 1)),
                      .C5 = CheckResult(M.ChecklistPrimeBoilerFail)});
        }
    };

    // Lists the features in a fixed order: fabric, thermal bridging, air permeability, cooling,
    // fuels, then the generating technologies. If none of them applies, a single line says so.
    const auto AddKeyFeatureLines = [&](bool WithHeading) {
        if (WithHeading)
            heading(T::kHeadingKeyFeatures);
        bool anyFeature = false;
        // Prints a line and notes that there was one. Features have to go through here, or the
        // closing line would claim that there are none.
        const auto feature = [&](const QString& Text) {
            rows.item(Text);
            anyFeature = true;
        };
        const auto uvalueText = [](const QString& Name, double Uvalue) {
            return Text(T::kKeyFeatureUvalue).arg(Name, Fixed(Uvalue, 2));
        };
        // The fabric texts are collected first and printed after the loops, so they appear in the
        // order SortedTexts gives and not in that of the elements.
        SortedTexts fabric;
        // A dwelling without an element collection counts as having no elements, so the loop below
        // never touches the null pointer.
        const int elementCount = D.ElementCollection ? D.ElementCollection->count() : 0;
        for (int e = 0; e < elementCount; ++e) {
            const TElement& element = *D.ElementCollection->object(e);
            if (element.IsChecklistKeyFeature99(version, D.Country)) {
                fabric.add(
                    uvalueText(ElementTypeName(element.ElementType), element.getFactoredUvalue()));
                anyFeature = true;
            }
            // The openings are looked at for every element, including one that is no key feature
            // itself. The collection is tested first in the condition, so an element without
            // openings ends the loop at once.
            for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i) {
                const TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
                if (!opening || !opening->IsChecklistKeyFeature99(version, D.Country))
                    continue;
                // An opening with a defined new type gets its fuller name, which takes the
                // dwelling's orientation into account; otherwise the name of its general type has
                // to do.
                const QString name =
                    opening->NewGlassElementType !=
                            GlassElementTypesNew::id_NewzUndefinedGlassElementType
                        ? opening->getzGlassElementName(false, false, D.BuildingFaces)
                        : opening->getGlassElementTypeName();
                fabric.add(uvalueText(name, opening->getGlassFactoredUvalue(false)));
                anyFeature = true;
            }
        }
        for (const QString& text : fabric.texts())
            feature(text);
        // The comparison is strict, so a value equal to the threshold is no feature. The text
        // rounds to two decimals and can therefore look closer to the threshold than the value is.
        if (D.Box[36] < T::kThermalBridgingKeyFeature)
            feature(Text(T::kThermalBridgingBelow).arg(Fixed(D.Box[36], 2)));
        // The threshold is 4 for SAP 2012 outside Wales and 5 otherwise. A permeability of 4.5 is
        // thus a feature in Wales but not in England under SAP 2012, and exactly 4 is none in
        // England either.
        const double airPermeabilityBelow =
            version == SAPVersions::SAP2012 && D.Country != Countries::id_Wales ? 4 : 5;
        if (D.L50ToUseInCalculation < airPermeabilityBelow)
            feature(Text(T::kDesignAirPermeability).arg(Fixed(D.L50ToUseInCalculation, 1)));
        if (D.DwellingHasFixedAirConditioning)
            feature(Text(T::kFixedCooling));
        const bool community = D.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
        // A community scheme qualifies through any renewable source in its list, even if the main
        // fuel itself is not one. The list is read only while community heating is the main
        // system.
        if ((community && ListHasRenewableFuel(D.CommunityHeatingHeatSourceCollection)) ||
            IsRenewableFuel(D.MainFuelOfRun()))
            feature(Text(T::kRenewableMainFuel));
        // Gives two lines, the statement and the fuel's name, while the main fuel above gets the
        // statement alone.
        if (IsRenewableFuel(D.SecondaryFuelOfRun())) {
            feature(Text(T::kRenewableSecondFuel));
            feature(D.SecondFuelName);
        }
        // Heat and power may serve the hot water scheme or the space heating scheme. Each list
        // counts only while its scheme is in use, so sources still entered for an unused one do
        // not produce the feature.
        if ((H == S::id_HotWaterCommunityHeating &&
             HasCHPHeatSource(D.DHWOnlyCommunityHeatingHeatSourceCollection)) ||
            (community && HasCHPHeatSource(D.CommunityHeatingHeatSourceCollection)))
            feature(Text(T::kChpCommunityHeating));
        if (D.isMicroCHP())
            feature(Text(T::kMicroChp));
        if (D.SolarPannelArea > 0)
            feature(Text(T::kSolarPanel));
        if (D.PhotovoltaicsPeakkW > 0)
            feature(Text(T::kPhotovoltaicArray));
        if (D.WindTurbines_NumberOfTurbines > 0)
            feature(Text(T::kWindTurbine));
        // Either a saving entered directly or an Appendix Q item is enough; the text takes
        // AltTechDescription in both cases.
        if (D.AltTechEnergySaved > 0 || !D.AppendixQCollection.isEmpty())
            feature(Text(T::kNewTechnology).arg(D.AltTechDescription));
        if (!anyFeature)
            rows.item(Text(T::kNoKeyFeature));
    };

    switch (SectionToReturn) {
    case 0: {
        rows.label(TitleText(D.Country, version), kCheckBold);
        // The clock is read once, so the date and the time belong to the same moment even around
        // midnight.
        const QDateTime now = Now();
        const QLocale locale;
        rows.label(Text(T::kAssessedBy)
                       .arg(ProductTitle(),
                            Text(version == SAPVersions::SAP2009 ? T::kCalculationVersion2009
                                                                 : T::kCalculationVersion),
                            locale.toString(now.date(), QLocale::ShortFormat),
                            locale.toString(now.time(), QLocale::ShortFormat)));
        AddBlankCheckListLine();
        // The data type of this dwelling's own ratings sub-dwelling, whichever is selected.
        const TSAP_V99_Dwelling& actual = ActualDwellingOf(D);
        // Without a ratings sub-dwelling the dwelling's own data type is shown.
        const TSAP_V99_Dwelling& ratings =
            actual.RattingsSAP_V99_Dwelling ? *actual.RattingsSAP_V99_Dwelling : actual;
        rows.label(SapDataTypeText(ratings.XMLSAPDataTypeInt), kCheckBold);
        break;
    }
    case 1:
        heading(T::kHeadingTerDer);
        // The tariff ending is taken off, so an electricity fuel is named without its on-peak or
        // off-peak part.
        rows.label(Text(T::kMainFuel)
                       .arg(RemoveTariffPeakSuffix(D.PrimeFuelNameToUseInCalculation()),
                            Fixed(D.getFuelFactor(), 2)));
        rows.add({.C0 = Text(T::kTerLabel), .C3 = Text(T::kTer).arg(D.getTCERAsStr())});
        rows.add({.C0 = Text(T::kDerLabel),
                  .C3 = Text(T::kDer).arg(Fixed(D.getDCER(), 2)),
                  .C5 = CheckResult(D.ChecklistCIFail)});
        // Printed only on failure, when the first figure is an excess: 18.50 against 17.25 gives
        // 1.25. The second figure is worked out by the dwelling and not from this difference.
        if (D.ChecklistCIFail)
            rows.label(
                Text(T::kExcessEmissions)
                    .arg(Fixed(D.getDCER() - D.getTCER(), 2), Fixed(D.getExcessEmmisions(), 1)));
        break;
    case 2: {
        heading(T::kHeadingFabric);
        rows.add({.C1 = Text(T::kElement),
                  .C2 = Text(T::kAverage),
                  .C3 = Text(T::kHighest),
                  .S1 = kCheckUnderline,
                  .S2 = kCheckUnderline,
                  .S3 = kCheckUnderline});
        // This dwelling's limits, by its country and version, whichever dwelling was
        // calculated last.
        const LimitingUvalues limits = LimitingUvaluesV99(D.Country, version);
        // SAP 2012 has an openings average of its own for this checklist; the other versions use
        // the one worked out for the EPC.
        const double openingsAverage = version == SAPVersions::SAP2012
                                           ? D.WindowsAreaWeightedUvalueFor992CheckList
                                           : D.WindowsAreaWeightedUvalueForEPC;
        // Each line pairs an average with its limit and a highest value with its limit. The
        // average limits follow country and version, except that of party walls, which is a fixed
        // text like most of the highest limits. Party walls show no highest value, and they and
        // curtain walls appear only with an average above zero.
        const FabricLine lines[] = {
            {T::kWall, true, WithLimit(D.WallsAreaWeightedUvalue, CheckFixed2(limits.Wall)),
             WithLimit(D.WallsWorstUvalue, Text(T::kWallHighestLimit)),
             D.ChecklistWallToHighV98 || D.ChecklistAverageWallToHighV98},
            {T::kPartyWall, D.PartyWallsAreaWeightedUvalue > 0,
             WithLimit(D.PartyWallsAreaWeightedUvalue, Text(T::kPartyWallAverageLimit)),
             Text(T::kNoValue),
             D.ChecklistPartyWallToHighV98 || D.ChecklistAveragePartyWallToHighV98},
            {T::kCurtainWall, D.CurtainWallsAreaWeightedUvalue > 0,
             WithLimit(D.CurtainWallsAreaWeightedUvalue, CheckFixed2(limits.CurtainWall)),
             WithLimit(D.CurtainWallsWorstUvalue, CheckFixed2(limits.SingleCurtainWall)),
             D.ChecklistCurtainWallToHighV98 || D.ChecklistAverageCurtainWallToHighV98},
            {T::kFloor, true, WithLimit(D.FloorsAreaWeightedUvalue, CheckFixed2(limits.Floor)),
             WithLimit(D.FloorsWorstUvalue, Text(T::kFloorHighestLimit)),
             D.ChecklistFloorToHighV98 || D.ChecklistAverageFloorToHighV98},
            {T::kRoof, true, WithLimit(D.RoofsAreaWeightedUvalue, CheckFixed2(limits.Roof)),
             WithLimit(D.RoofsWorstUvalue, Text(T::kRoofHighestLimit)),
             D.ChecklistRoofToHighV98 || D.ChecklistAverageRoofToHighV98},
            {T::kOpenings, true, WithLimit(openingsAverage, CheckFixed2(limits.Window)),
             WithLimit(D.HighestWindowUvalue, Text(T::kOpeningHighestLimit)),
             D.ChecklistGlassToHighV98 || D.ChecklistAverageGlassToHighV98},
        };
        for (const FabricLine& line : lines)
            if (line.Shown)
                rows.add({.C1 = line.Element.toString(),
                          .C2 = line.Average,
                          .C3 = line.Highest,
                          .C5 = CheckResult(line.Failed)});
        break;
    }
    case 3:
        heading(T::kHeadingAirPermeability);
        rows.add({.C1 = Text(T::kAirPermeability),
                  .C3 = Fixed(D.L50ToUseInCalculation, 2),
                  .C5 = CheckResult(D.CheckListPressureTestFail),
                  .S0 = kCheckBold});
        // Only England and Wales show the maximum. The verdict stands on the row above, so it is
        // given for the other countries as well.
        if (englandOrWales)
            rows.add({.C1 = Text(T::kAirPermeabilityMaximum),
                      .C3 = Fixed(T::kAirPermeabilityLimit, 2),
                      .S0 = kCheckBold});
        if (D.SmallDevelopmentNoPressureTesting)
            rows.add({.C1 = Text(T::kSmallDevelopment), .S0 = kCheckBold});
        break;
    case 4:
        heading(T::kHeadingHeatingEfficiency);
        rows.label(Text(T::kMainHeating));
        AddMainHeatingCheckLines(D);
        // Both tests are needed: the flag says that a second system is in use, and the pointer,
        // dereferenced below, may still be null. A second system left over after the flag is
        // cleared is not printed.
        if (D.getAB(BoolValue::TwoMainHeatingSystems) && D.SecondMainHeatingSAP_V99_Dwelling) {
            AddBlankCheckListLine();
            rows.label(Text(T::kMainHeating2));
            AddMainHeatingCheckLines(*D.SecondMainHeatingSAP_V99_Dwelling);
            AddBlankCheckListLine();
        }
        if (D.ChecklistSingleBurinerRangeCookerFail)
            rows.add({.C2 = Text(T::kTwinBurner), .C5 = Text(T::kFail)});
        rows.label(Text(T::kSecondaryHeating));
        // A declared heater is named first; the group line below is printed with or without it,
        // and also when there is no secondary heating.
        if (D.SecondHeatingUseManuSEDBUK)
            rows.item(DeclaredHeaterText(D.SecondHeatingBoilerMake, D.SecondHeatingBoilerModel,
                                         D.SecondHeaterTestMethod));
        rows.item(Text(T::kGroupAndSubGroup)
                      .arg(Name(HeatingGroupNames, static_cast<int>(D.SecondHeatingGroup)),
                           D.SecondSubGroupName));
        // Scotland stops at the group line. Elsewhere the type follows, and the efficiency with
        // its minimum only if the calculation assessed the system.
        if (D.SecondHeatingGroup != Group::id_UndefinedHeatingSystemGroup && !scotland) {
            rows.item(D.SecondTypeName);
            if (D.ChecklistSecondaryHeatingSystemAssessed) {
                rows.add(
                    {.C2 = Text(T::kEfficiencyPercent).arg(Fixed(D.ChecklistSecondBoilerEff, 2))});
                rows.add(
                    {.C2 = Text(T::kMinimumPercent).arg(Fixed(D.ChecklistSecondMinBoilerEff, 2)),
                     .C5 = CheckResult(D.ChecklistSecondBoilerFail)});
            }
        }
        // The statement appears only as a failure; nothing is printed when the smoke check passes.
        if (D.ChecklistSmokeyFail)
            rows.add({.C0 = D.getSmokeyStatement(), .C5 = Text(T::kFail)});
        break;
    case 5: {
        heading(T::kHeadingCylinder);
        // True for hot water heated at the point of use, for the two cases shared with the
        // controls section, and for community hot water without a cylinder in the dwelling. A
        // community scheme with a cylinder in the dwelling goes on to the loss test.
        const bool noCylinder =
            H == S::id_HotWaterInstantAtPointOfUse || noStore || combiWithoutCylinder ||
            ((H == S::id_HotWaterCommunityHeating || H == S::id_HotWaterCommunityDHWOnly) &&
             !D.ComunityHeatHotWaterCylInHousez);
        if (noCylinder) {
            rows.add({.C0 = Text(T::kHotWaterStorage), .C1 = Text(T::kNoCylinder)});
        } else {
            rows.label(Text(T::kHotWaterStorage));
            // Chooses the label only; the figure is ChecklistCylinderLoss in each case. A declared
            // loss takes precedence, so a CPSU with one is labelled as declared.
            QStringView loss = T::kCalculatedLoss;
            if (D.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0)
                loss = T::kDeclaredLoss;
            else if (H == S::id_HotWaterCPSU)
                loss = T::kCpsuLoss;
            rows.add({.C1 = loss.toString(), .C4 = CheckFixed2(D.ChecklistCylinderLoss)});
            rows.add({.C1 = Text(T::kPermittedLoss),
                      .C4 = CheckFixed2(D.PermittedByDHCGCylinderLoss),
                      .C5 = CheckResult(D.ChecklistCylinderLossFail)});
            // A CPSU gets a statement in place of the pipework check. For the others YesWhenPassed
            // is given the failure flag, so a flag of false reads as yes.
            if (H == S::id_HotWaterCPSU)
                rows.label(Text(T::kNoPrimaryPipework));
            else
                rows.add({.C0 = Text(T::kPrimaryPipework),
                          .C2 = YesWhenPassed(D.CheckListInsulatedPrimaryFail),
                          .C5 = CheckResult(D.CheckListInsulatedPrimaryFail)});
        }
        // Stands outside the cylinder branch, so the solar volume is checked even when the section
        // has reported no cylinder.
        if (D.SolarPannelArea > 0) {
            AddBlankCheckListLine();
            rows.label(Text(T::kSolarWaterHeating));
            // Label and box must change together: Scotland shows the effective solar volume from
            // box 13, the other countries the dedicated volume from box 11.
            rows.add({.C0 = Text(scotland ? T::kEffectiveSolarVolume : T::kDedicatedSolarVolume),
                      .C2 = Text(T::kLitres).arg(Fixed(D.HBoxes[scotland ? 13 : 11], 0))});
            rows.add({.C1 = Text(T::kMinimum),
                      .C2 = Text(T::kLitres).arg(Fixed(D.CheckListMinSolarHotWaterCylinderSize, 0)),
                      .C5 = CheckResult(D.CheckListSolarHotWaterCylinderTooSmallFail)});
        }
        break;
    }
    case 6:
        heading(T::kHeadingControls);
        rows.label(Text(T::kControlsGuide));
        rows.add({.C0 = Text(T::kSpaceHeatingControls),
                  .C2 = D.PrimeControlsName,
                  .C5 = CheckResult(D.ChecklistPrimeControlsFail)});
        // Without a store there is nothing for a cylinder thermostat or timer to control, so one
        // line replaces both checks.
        if (noStore || combiWithoutCylinder) {
            rows.add({.C0 = Text(T::kHotWaterControls), .C2 = Text(T::kNoCylinder)});
        } else {
            rows.add({.C2 = Text(T::kCylinderstat) + YesWhenPassed(D.CheckListCylinderStatFail),
                      .C5 = CheckResult(D.CheckListCylinderStatFail)});
            // Water heated by an electric immersion heater is not asked for an independent timer;
            // its thermostat is still checked above.
            if (!D.getHotWtareIsByElectricImmersionHeater())
                rows.add({.C2 = Text(T::kIndependentTimer) +
                                YesWhenPassed(D.CheckListNoIndTimeerForDHWFail),
                          .C5 = CheckResult(D.CheckListNoIndTimeerForDHWFail)});
        }
        // Boiler interlock has a meaning for wet systems only, so other heating groups get no row.
        if (D.PrimeHeatingGroup == Group::id_Wet)
            rows.add({.C0 = Text(T::kBoilerInterlock),
                      .C2 = YesNoStr(D.BoilerInterlock ? 1 : 0),
                      .C5 = Text(T::kOK)});
        break;
    case 7:
        heading(T::kHeadingLowEnergyLights);
        // The fraction is held as 0 to 1 and shown as a percentage, so 0.75 reads 75.0, in the
        // same unit as the minimum below.
        rows.add(
            {.C2 = Text(T::kLowEnergyLights).arg(Fixed(D.LowEnergyLightingFraction * 100, 1))});
        rows.add({.C2 = Text(T::kMinimumPercent).arg(Fixed(T::kLowEnergyLightsMinimum, 1)),
                  .C5 = CheckResult(D.ChecklistLELFail)});
        break;
    case 8:
        heading(T::kHeadingMechanicalVentilation);
        // An empty text for the achieved figure is the sign that there is no mechanical
        // ventilation to assess; the minimum and its verdict are then left out too.
        if (!D.AchivedMechVentilationStr.isEmpty()) {
            rows.add({.C2 = D.AchivedMechVentilationStr});
            rows.add({.C2 = D.MinMechVentilationStr, .C5 = CheckResult(D.ChecklistMechVentFail)});
        } else {
            rows.add({.C2 = Text(T::kNotApplicable)});
        }
        break;
    case 9: {
        heading(T::kHeadingSummertime);
        // Made once and put on both the risk row and the likelihood row, so the two cannot
        // disagree.
        const QString verdict = CheckResult(D.CheckListSummerOverheatingFail);
        rows.add({.C0 = Text(T::kOverheatingRisk).arg(Name(SAPRegionNames, D.LocationInCountry)),
                  .C5 = verdict});
        // The threshold temperature is that of the ratings sub-dwelling, if there is one, while
        // the inputs listed below are read from D itself.
        const TSAP_V99_Dwelling& ratings =
            D.RattingsSAP_V99_Dwelling ? *D.RattingsSAP_V99_Dwelling : D;
        rows.add({.C3 = getOverheatingLikelihoodStr(false, ratings.Tthreshold), .C5 = verdict});
        rows.label(Text(T::kBasedOn));
        rows.add({.C0 = Text(T::kThermalMass), .C2 = CheckFixed2(D.OverheatingTMP)});
        // Overshading and blinds are collected from the openings in one pass, but printed apart:
        // the first joined by commas in one row, the second with a line for each text.
        SortedTexts overshading;
        SortedTexts blinds;
        ForEachOpening(D, [&](const TGlassElementV98& opening, const TElement&) {
            // Returning here skips just this opening; the walk goes on with the next.
            if (!IsSummerOpening(opening))
                return;
            overshading.add(Name(WindowOvershadingNames, opening.Overshading));
            // The closed fraction becomes a percentage: 0.6 of the daylight hours is shown as 60.
            blinds.add(
                Text(T::kBlindsClosed)
                    .arg(Name(BlindKindNames, opening.OverheatingBlindsCurtainsAndShutters),
                         CheckFixed2(opening.OverheatingFractionOfDaylightHoursClosed * 100)));
        });
        rows.add(
            {.C0 = Text(T::kOvershading), .C2 = overshading.texts().join(QStringLiteral(", "))});
        rows.label(
            Text(T::kOrientation).arg(Name(CompassNames, static_cast<int>(D.BuildingFaces))));
        rows.add(
            {.C0 = Text(T::kVentilationRate), .C2 = CheckFixed2(D.OverheatingEnterAirChangeValue)});
        rows.label(Text(T::kBlindsCurtains));
        for (const QString& text : blinds.texts())
            rows.label(text);
        break;
    }
    case 10:
        AddKeyFeatureLines(true);
        break;
    case 11:
        // The fabric energy efficiency rates are reported for England from SAP 2012 on. For the
        // rest the section stays empty, without even a heading, and the function still returns
        // true.
        if (D.Country != Countries::id_England || version < SAPVersions::SAP2012)
            break;
        rows.label(Text(T::kHeadingFabricEnergyEfficiency), kCheckBold);
        // The target is formatted here to one decimal, while the dwelling's own rate comes as text
        // it has already formatted.
        rows.add(
            {.C0 = Text(T::kTfeeLabel), .C3 = Text(T::kTfee).arg(Fixed(D.get2012TargetFEE(), 1))});
        rows.add({.C0 = Text(T::kDfeeLabel),
                  .C3 = Text(T::kDfee).arg(D.getFEEAsStr()),
                  .C5 = CheckResult(D.ChecklistFEEFail)});
        break;
    case 12:
        rows.label(Text(T::kHeadingThermalBridging), kCheckBold);
        // Reports only where the bridging figure comes from, junctions entered by the user or the
        // default; there is no verdict in this section.
        rows.item(Text(D.UserSpecifiedHtb ? T::kJunctionBridging : T::kDefaultBridging));
        break;
    default:
        break;
    }
    return true;
}
