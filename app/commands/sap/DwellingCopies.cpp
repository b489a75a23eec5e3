/*
 * Copies a dwelling into another SAP generation, or its details into its peers. For the first,
 * CopyToGeneration picks a table row by the enum value, lets the row's test refuse the source, and
 * only then runs its maker, finds a free name and hands the new building to the project's list.
 * For the second, CopyDetailsToOtherDwellings overwrites the matching buildings in place with a
 * partial Clone. The makers lean on the tests: they dereference the cast source without checking
 * it.
 */
#include "app/commands/sap/DwellingCopies.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <array>
#include <functional>
#include <memory>

namespace {

// The refusal of a source (none: another object than a building), empty when the copy takes it.
using SourceTest = QString (*)(TBuilding* Source);
// Makes the copy of an accepted source.
using CopyMaker = std::unique_ptr<TBuilding> (*)(TBuilding& Source);

struct GenerationCopyRow {
    GenerationCopy Copy;
    SourceTest Refusal;
    const char* Suffix;
    // The name is made free of the project's U-value constructions too.
    bool FreeOfConstructions;
    CopyMaker Make;
};

QString NotV99(TBuilding* Source) {
    return Source && Source->asSap2012Dwelling()
               ? QString()
               : QStringLiteral("The select item is not a SAP Version 9.90 dwelling.");
}

// Serves both directions between 990 and 992, which share one class. The version is set after the
// full Clone, so that it stands whatever the source's own version was.
std::unique_ptr<TSAP_V99_Dwelling> V99CopyOf(const TSAP_V99_Dwelling& Source, int Version) {
    auto made = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    made->Clone(Source, true);
    made->SetSAPVersion(Version);
    return made;
}

// Looked up by position: a row must stand at the index of its GenerationCopy value, so V990ToV992,
// the third enumerator, is row 2. A new enumerator needs its row at the same place and a larger
// array size.
const std::array<GenerationCopyRow, 5> kGenerationCopies = {{
    {GenerationCopy::V970ToV980,
     [](TBuilding* Source) {
         return Source && Source->asSap970Dwelling()
                    ? QString()
                    : QStringLiteral("The select item is not a SAP Version 97 dwelling.");
     },
     " - SAP Version 98", true,
     [](TBuilding& Source) -> std::unique_ptr<TBuilding> {
         auto made = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
         made->UpgradeFrom(*Source.asSap970Dwelling());
         return made;
     }},
    {GenerationCopy::V98xToV990,
     [](TBuilding* Source) {
         return Source && Source->asSap2005Dwelling()
                    ? QString()
                    : QStringLiteral("The select item is not a SAP Version 98x dwelling.");
     },
     " - SAP 2009 Version 990", false,
     [](TBuilding& Source) -> std::unique_ptr<TBuilding> {
         // The SAP 2005 copy, also of a later dwelling; the version stays at its start, 990.
         auto made = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
         made->Clone(static_cast<const TSAP_V98_Dwelling&>(*Source.asSap2005Dwelling()), true);
         made->SAP_981 = true;
         return made;
     }},
    {GenerationCopy::V990ToV992, NotV99, " - SAP 2012 Version 9.92", false,
     [](TBuilding& Source) -> std::unique_ptr<TBuilding> {
         return V99CopyOf(*Source.asSap2012Dwelling(), 992);
     }},
    {GenerationCopy::V990ToV98x, NotV99, " - SAP 2005 Version 9.81", false,
     [](TBuilding& Source) -> std::unique_ptr<TBuilding> {
         auto made = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
         // The SAP 2012 source is passed as its SAP 2005 base, since the target is of that class.
         // SAP_981 is set afterwards so that it holds whatever Clone copied.
         made->Clone(static_cast<const TSAP_V98_Dwelling&>(*Source.asSap2012Dwelling()), true);
         made->SAP_981 = true;
         return made;
     }},
    {GenerationCopy::V992ToV990,
     [](TBuilding* Source) {
         TSAP_V99_Dwelling* dwelling = Source ? Source->asSap2012Dwelling() : nullptr;
         // A source of another class gets this first refusal, a SAP 2012 class dwelling at 990 the
         // second, so only version 992 passes.
         if (!dwelling)
             return QStringLiteral("The select item is not a SAP Version 9.9x dwelling.");
         return dwelling->getSAPVersion() == 992
                    ? QString()
                    : QStringLiteral("The select item is not a SAP Version 9.92 dwelling.");
     },
     " - SAP 2009 Version 9.90", false,
     [](TBuilding& Source) -> std::unique_ptr<TBuilding> {
         return V99CopyOf(*Source.asSap2012Dwelling(), 990);
     }},
}};

// Base, or Base followed by the first of 1, 2, 3 ... that no building (nor, when asked, no U-value
// construction) of the project is named.
QString FreeCopyName(const TUvalueAndSAPProject& Project, const QString& Base,
                     bool FreeOfConstructions) {
    const auto taken = [&](const QString& Name) {
        return Project.Buildings->indexOf(Name) >= 0 ||
               (FreeOfConstructions && Project.UvalueObjectsList.indexOf(Name) >= 0);
    };
    QString name = Base;
    // With "House - SAP Version 98" taken, the next tries are "House - SAP Version 981" and "House
    // - SAP Version 982": the number follows Base directly, without a separator, and replaces the
    // previous one.
    for (int n = 1; taken(name); ++n)
        name = Base + QString::number(n);
    return name;
}

} // namespace

GenerationCopyResult CopyToGeneration(TUvalueAndSAPProject& Project, TBuilding* Source,
                                      GenerationCopy Copy, bool NodeSelected) {
    GenerationCopyResult result;
    if (!NodeSelected) {
        result.Refusal = QStringLiteral("Select a dwelling to copy.");
        return result;
    }
    const GenerationCopyRow& row = kGenerationCopies.at(static_cast<std::size_t>(Copy));
    result.Refusal = row.Refusal(Source);
    if (!result.made())
        return result;
    std::unique_ptr<TBuilding> made = row.Make(*Source);
    // The name is sought before the copy joins the list, so that the copy cannot count as a holder
    // of its own name.
    result.Name = FreeCopyName(Project, Source->BuildingDescription + QLatin1String(row.Suffix),
                               row.FreeOfConstructions);
    made->BuildingDescription = result.Name;
    Project.Buildings->add(result.Name, std::move(made));
    Project.SetDirtyBit(true);
    return result;
}

QString CopyDetailsQuestion(const TBuilding& Source) {
    const QString version = Source.BuildingType == BuildingTypes::id_SAP_V99_Dwelling
                                ? QStringLiteral("9.90")
                                : QStringLiteral("9.81");
    // The two-argument arg() fills both places in one pass, so a "%2" within the description stays
    // as typed.
    return QStringLiteral("Are you sure you want to copy the space && water heating water details "
                          "from \"%1\" to all the other %2 dwellings in this project?")
        .arg(Source.BuildingDescription, version);
}

int CopyDetailsToOtherDwellings(TUvalueAndSAPProject& Project, TBuilding& Source) {
    TSAP_V98_Dwelling* from = Source.asSap2005Dwelling();
    if (!from)
        return 0;
    // A SAP 2012 dwelling also passes the SAP 2005 cast above, so this second cast decides which
    // class's Clone runs below.
    TSAP_V99_Dwelling* fromV99 = Source.asSap2012Dwelling();
    int changed = 0;
    for (int i = 0; i < Project.Buildings->count(); ++i) {
        TBuilding* building = Project.Buildings->object(i);
        // Comparing the exact type keeps a SAP 2005 source from reaching SAP 2012 dwellings, which
        // the SAP 2005 cast below would let through.
        if (building == &Source || building->BuildingType != Source.BuildingType ||
            building->BuildingDescription == Source.BuildingDescription)
            continue;
        if (fromV99) {
            TSAP_V99_Dwelling* to = building->asSap2012Dwelling();
            if (!to)
                continue;
            to->Clone(*fromV99, false);
        } else {
            TSAP_V98_Dwelling* to = building->asSap2005Dwelling();
            if (!to)
                continue;
            to->Clone(*from, false);
        }
        building->NeedsRecalc = true;
        ++changed;
    }
    return changed;
}
