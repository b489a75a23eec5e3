// The rows of the SAP 2009/2012 dwelling's input-data report. The rows read the inputs and
// values of the last calculation; nothing here recalculates.

#include "printing/sap2012/Sap2012InputData.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/Sap2012ReportTexts.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "sap2005/InputDataRowHelpers.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapmodel/texts/SapSolarWindLists.h"

#include <algorithm>

namespace {

// The order here is the order in which the door rows are printed: solid, half glazed, full glazed.
// A door kind missing from this list would not appear in the report.
constexpr std::array<WindowRooflightDoorElements, 3> kDoorKinds = {
    WindowRooflightDoorElements::id_SolidDoor, WindowRooflightDoorElements::id_HalfGlazedDoor,
    WindowRooflightDoorElements::id_FullGlazedDoor};
// Both kinds are printed under the one heading "Rooflights", those under 70 first.
constexpr std::array<WindowRooflightDoorElements, 2> kRooflightKinds = {
    WindowRooflightDoorElements::id_RLightDblUnder70,
    WindowRooflightDoorElements::id_RLightDblOver70};

QString Fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

QString Number(int Value) {
    return QString::number(Value);
}

// The country name: version 9.92 names England alone, the others England with Wales.
QString CountryName(Countries Country, int SAPVersion) {
    // England under a SAP 2009 version fails this test on purpose and takes its name from the
    // table, as every other country does.
    if (IsSap2012(SAPVersion) && Country == Countries::id_England)
        return QStringLiteral("England");
    return TableText(TableEntry(CountryNames, Country));
}

// The name of a fuel of the fuel table by its ordinal.
QString FuelTableName(int Fuel) {
    // The number is cast straight to the fuel id, so the ordinals stored in heat sources and
    // technology entries must follow the order of that enumeration. Reordering it would print
    // wrong fuel names for stored data.
    return FuelRecordByFuelID(static_cast<V98FuelIDs>(Fuel)).FuelName;
}

// The tag of a junction's psi source: -1 table, 0 approved, 1 not approved, 2 default.
QString PsiSourceTag(int Source) {
    // The check must come before the table is read, because the index is the source plus one: -1
    // reads entry 0 and 2 reads entry 3, while 3 would lie outside and gives "[?]".
    if (Source < -1 || Source > 2)
        return QStringLiteral("[?]");
    return TableText(kPsiSourceTags[static_cast<std::size_t>(Source + 1)]);
}

// The name of a mechanical ventilation duct type; "error" for a value without one.
QString DuctTypeName(int DuctType) {
    // The upper bound is taken from the table itself, so a name added there is accepted here
    // without another change. Negative values are caught first, before the cast to an unsigned
    // index could turn them into huge ones.
    if (DuctType < 0 || DuctType >= static_cast<int>(kDuctTypeNames.size()))
        return QStringLiteral("error");
    return TableText(kDuctTypeNames[static_cast<std::size_t>(DuctType)]);
}

// The design flow temperature of the emitters (string value 19 read as a whole number).
QString DesignFlowTemperatureName(const QString& Stored) {
    // Codes 1 to 4 index the names without a shift, so entry 0 of the table is never read here. A
    // code of 0 or 5 prints "Unknown".
    const auto code = StrToIntTrunc(Stored, false);
    if (code < 1 || code > 4)
        return QStringLiteral("Unknown");
    return TableText(kDesignFlowTemperatureNames[static_cast<std::size_t>(code)]);
}

// The entries of a list stored as one text, "¬" between entries.
QStringList StoredEntries(const QString& Stored) {
    // Empty parts are dropped, so "a¬¬b¬" gives two entries and an empty text gives none. The
    // technology section relies on this when it asks whether the list is empty.
    return Stored.split(QStringLiteral("¬"), Qt::SkipEmptyParts);
}

} // namespace

// Writes the whole report in one pass, section after section in print order, through small row
// helpers that all append to the same list. Besides the dwelling it reads the clock and the
// database revisions of the global model, so two runs on the same dwelling can differ. The
// dwelling is const, and a second main heating system is read from a dwelling object of its own.
bool Sap2012InputDataLines(const TSAP_V99_Dwelling& D, InputDataLines& SectionLines) {
    using S = HotWaterSources;
    // Clears before the first row is added, so calling again with the same list replaces the
    // report and does not double it. The caller loses whatever the list held.
    SectionLines.clear();
    // Every row goes through this one object. The shared helpers for declared efficiencies, flues
    // and hot water stores receive it too, so their rows land between those written here in the
    // order of the calls.
    InputDataRows rows(SectionLines);
    const int version = D.getSAPVersion();

    // A row has four columns. The local helpers below fill the leading ones and leave the rest
    // empty; only openings, storeys, opaque elements and junctions use more than two.
    const auto AddInputLine = [&](const QString& C0, const QString& C1, const QString& C2,
                                  const QString& C3) { rows.row(C0, C1, C2, C3); };
    const auto AddBlankInputLine = [&] { rows.blank(); };
    const auto label = [&](const QString& C0, const QString& C1) {
        AddInputLine(C0, C1, QString(), QString());
    };
    // Leaves the first column empty, so the text stands in the value column beneath the label that
    // came before. The meaning of such a row depends on its position, so it must not be moved away
    // from its label.
    const auto cont = [&](const QString& C1) { AddInputLine(QString(), C1, QString(), QString()); };
    const auto heading = [&](const QString& C0) { label(C0, QString()); };

    // Serves both the community scheme of a main heating system and a community scheme for hot
    // water only, so a change here shows in both places.
    const auto AddHeatSourceLines = [&](const StringList<>& Sources) {
        for (int i = 0; i < Sources.count(); ++i) {
            // Each source is one packed text, stored as the key of its list entry. The HeatSource
            // functions each take one field out of it, so the text is never split here.
            const QString& source = Sources.key(i);
            const int kind = HeatSourceKind(source);
            label(QStringLiteral("Source:"), TableText(TableEntry(HeatSourceKindNames, kind)));
            label(QStringLiteral("Fuel:"), FuelTableName(HeatSourceFuel(source)));
            label(QStringLiteral("Heat fraction:"), Fixed(HeatSourceHeatFraction(source), 4));
            label(QStringLiteral("Efficiency:"),
                  Fixed(HeatSourceEfficiency(source), 4) + QLatin1Char('%'));
            // The heat to power ratio has a meaning only for combined heat and power; other kinds
            // end with their efficiency row.
            if (kind == static_cast<int>(HeatSourceKinds::CHP))
                label(QStringLiteral("CHP heat to power ratio:"),
                      Fixed(HeatSourceHeatToPowerRatio(source), 4));
        }
    };

    // Describes one heating system, the main or the second main one, read from the dwelling passed
    // as H. Everything inside must use H and not D: with D, the rows of the second system would
    // repeat the data of the first.
    const auto AddHeatingSystemLines = [&](const TSAP_V99_Dwelling& H, int /*SystemNumber*/) {
        const bool community =
            H.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
        // Storage systems take the boiler summary in the database case below, but print no product
        // index and no word on integral flue gas heat recovery.
        const bool storage = H.PrimeHeatingGroup == HeatingSystemGroups::id_Storage;
        // A community scheme is described by its distribution system, cylinder and heat sources,
        // in place of the sub-group and type names that an individual system prints.
        if (community) {
            label(QStringLiteral("CHP Heat distribution system"),
                  TableText(TableEntry(CommunityDistributionNames, H.ComunityHeatDistSystem)));
            label(QStringLiteral("Cylinder In Dwelling"),
                  InputYesNo(H.ComunityHeatHotWaterCylInHousez));
            AddHeatSourceLines(H.CommunityHeatingHeatSourceCollection);
        } else {
            cont(H.PrimeSubGroupName);
            cont(H.PrimeTypeName);
        }
        // Where the efficiency comes from decides which details exist to be printed. Each value
        // has a case of its own, and the one meaning that no source is needed adds nothing.
        switch (H.SourceOfBoilerEff) {
        case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK: {
            cont(QStringLiteral("Manufacturer's data"));
            cont(QStringLiteral("Boiler Make : ") + H.BoilerMake);
            cont(QStringLiteral("Boiler Model : ") + H.BoilerModel);
            if (H.isGasOrOilerBoiler()) {
                // The edition is stored as a code: 1 prints "(SEDBUK 2005)" and 2 prints "(SEDBUK
                // 2009)". Another code leaves the year out but keeps the row with its declared
                // value.
                const int sedbuk = H.getAI(5);
                const QString year = sedbuk == 1   ? QStringLiteral("2005")
                                     : sedbuk == 2 ? QStringLiteral("2009")
                                                   : QString();
                cont(QStringLiteral("Declared SEDBUK : ") + InputFixed2(H.DeclaredSEDBUK) +
                     QStringLiteral(" (SEDBUK ") + year + QLatin1Char(')'));
            }
            cont(QStringLiteral("Keep-hot facility : ") +
                 TableText(TableEntry(kInputKeepHotNames, H.SEDBUKKeepHot)));
            cont(QStringLiteral("Keep-hot fuel : ") +
                 TableText(TableEntry(kInputKeepHotFuelNames, H.SEDBUKKeepHotFuel)));
            break;
        }
        case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs: {
            QString text;
            // The heat pump test comes first because a heat pump has its own product record and
            // summary. For it, and for a boiler, the index row depends on a record being held,
            // while the summary row is printed either way.
            if (H.isHeatPump()) {
                if (H.HeatPump2009)
                    cont(QStringLiteral("Index : ") + Number(H.HeatPump2009->Index));
                text = H.getHeatPumpSummaryStr();
            } else if (storage) {
                text = H.getBoilerSummaryStr(true);
            } else {
                if (H.Boiler)
                    cont(QStringLiteral("Index : ") + Number(H.Boiler->Index));
                text = H.getBoilerSummaryStr(true);
            }
            cont(text);
            if (!H.isHeatPump() && !storage && H.Boiler && H.Boiler->getHasIntegralFGHRInDatabase())
                if (const auto fghr = H.Boiler->getIntegralFGHRInDatabase())
                    cont(QStringLiteral("(has integral PFGHRD, index ") + Number(fghr->Index) +
                         QLatin1Char(')'));
            break;
        }
        case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
            cont(QStringLiteral("Boiler efficiency taken from values in Table 4."));
            break;
        case SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs:
            // Reached when no boiler source was chosen. A room heater keeps its declared
            // efficiency in fields of its own, so it can still have figures to show; both the flag
            // and the room heater group are required, so values left from an earlier choice of
            // system are not printed.
            if (H.PrimaryRoomHeatingUseManuSEDBUK &&
                H.PrimeHeatingGroup == HeatingSystemGroups::id_Room)
                DeclaredEfficiencyRows(
                    rows,
                    QStringLiteral("Primary heating system : manufacturer's declared efficiency"),
                    H.PrimaryRoomHeatingBoilerMake, H.PrimaryRoomHeatingBoilerModel,
                    H.PrimaryRoomHeatingDeclaredSEDBUK, H.PrimaryRoomHeaterTestMethod);
            break;
        case SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs:
            break;
        }
        // Flue and range cooker rows follow a declared or a Table 4 efficiency. They come after
        // the switch so that one call serves both sources.
        if (H.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
            H.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK) {
            FlueAndRangeCookerRows(rows, H);
        }
        if (H.PrimeHeatingGroup == HeatingSystemGroups::id_Wet) {
            const QString emitter = TableText(TableEntry(HeatEmitterNames, H.WetHeatingEmitter));
            // An emitter without a name adds no row, which avoids an empty line among the pump
            // details.
            if (!emitter.isEmpty())
                cont(emitter);
            cont(QStringLiteral("Pump in heated space: ") + InputYesNo(H.PumpInHeatedSpace));
            // The oil pump question is asked on the main fuel that the calculation used, not on
            // the type name of the boiler.
            if (H.MainFuelOfRun().AsNamed == V98FuelIDs::id_HeatingOil_V98FuelID)
                cont(QStringLiteral("Oil Pump in heated space: ") +
                     InputYesNo(H.OilPumpInHeatedSpace));
            // One answer covers both compensators and is "yes" if either is present. For the
            // dwelling's own wet system the two are listed separately later on.
            if (IsCondensingName(H.PrimeTypeName) || H.isHeatPump())
                cont(QStringLiteral("Boiler has load or weather compensator: ") +
                     InputYesNo(H.CombiWithLoadCompensator || H.CombiWithWeatherCompensator));
            cont(QStringLiteral("Boiler Interlock: ") + InputYesNo(H.BoilerInterlock));
            cont(QStringLiteral("Design flow temperature : ") +
                 DesignFlowTemperatureName(H.getAS(19)));
            // Flag 27 chooses between two complete sentences, so one of them is printed for each
            // wet system, also where the flag was never set.
            cont(H.getAB(27) ? QStringLiteral("Central heating pump 2013 or later")
                             : QStringLiteral("Central heating pump pre-2013"));
        }
        if (H.isHeatPump())
            cont(H.getAB(30) ? QStringLiteral("MCS Approved Installer")
                             : QStringLiteral("Not MCS Approved Installer"));
        if (FuelGroupOf(H.MainFuelOfRun()) == FuelGroups::id_Solid)
            cont(QStringLiteral("Solid fuel room heater is HETAS approved: ") +
                 InputYesNo(H.isHETASPrimSolidFuelRoomHeater));
        cont(H.PrimeFuelNameToUseInCalculation());
        // The statement depends on the main fuel and on the smoke control setting. An empty one
        // means there is nothing to say, and no row is added.
        if (const QString smoke = SmokeStatement(H.MainFuelOfRun(), H.IntSmokelessArea);
            !smoke.isEmpty())
            cont(smoke);
        label(QStringLiteral("Main heating controls:"), H.PrimeControlsName);
    };

    // 1. The address.
    for (const QString& text : D.BuildingProjectStrs)
        if (!text.isEmpty())
            heading(text);
    AddBlankInputLine();

    // 2. Where and what the assessment is.
    label(QStringLiteral("Located in:"), CountryName(D.Country, version));
    label(QStringLiteral("Region:"), TableText(TableEntry(SAPRegionNames, D.LocationInCountry)));
    // The same entry has already appeared in the address block if it was filled. This row is
    // printed even when it is empty, so the label stays in place.
    label(QStringLiteral("Postcode:"), D.BuildingProjectStrs[5]);
    label(QStringLiteral("UPRN:"), D.UPRN);
    label(QStringLiteral("Date of assessment:"),
          D.ApplicationDate.date().toString(QStringLiteral("yyyy-MM-dd")));
    // The certificate carries the day of printing, taken through the clock module, while the
    // assessment date above is stored with the dwelling. A report printed again on a later day
    // therefore differs in this row.
    label(QStringLiteral("Date of certificate:"), Today().toString(QStringLiteral("yyyy-MM-dd")));
    label(QStringLiteral("Assessment type:"), SapDataTypeText(D.XMLSAPDataTypeInt));
    // Tenure and the transaction type below are fixed texts and do not come from the dwelling.
    label(QStringLiteral("Tenure:"), QStringLiteral("Unknown"));
    label(QStringLiteral("Transaction type:"), QStringLiteral("New dwelling"));
    // Takes the second of the fields separated by bars, as section() counts from 0: "3|No related
    // party" prints "No related party". A text without a bar prints an empty value.
    label(QStringLiteral("Related party disclosure:"),
          D.ProjectAssessorCompanyRelatedPartDisclosure.section(QLatin1Char('|'), 1, 1));
    // The row is left out completely for a SAP 2009 dwelling, not printed with an empty value.
    if (IsSap2012(version))
        label(QStringLiteral("PCDF revision number:"), gSapModel.PCDBRevision2012);
    AddBlankInputLine();

    // 3. The property.
    heading(QStringLiteral("Property description"));
    label(QStringLiteral("Dwelling type:"), D.HouseType);
    // Storeys are numbered from 1 in the area and height arrays but their names from 0, hence the
    // minus one: storey 1 takes name 0. Either figure alone is enough for a row, so a half-entered
    // storey shows up.
    for (int storey = 1; storey <= 7; ++storey)
        if (D.zFloorAreaV98[storey] > 0 || D.zRoomHeightV98[storey] > 0)
            AddInputLine(TableText(TableEntry(StoreyNames, storey - 1)),
                         QStringLiteral("area = ") + InputFixed2(D.zFloorAreaV98[storey]) +
                             QStringLiteral("m²"),
                         QStringLiteral("storey height = ") +
                             InputFixed2(D.zRoomHeightV98[storey]) + QLatin1Char('m'),
                         QString());
    AddBlankInputLine();
    // The fraction is the living area over the total floor area: 30 m² out of 80 m² prints
    // "(fraction 0.375)".
    label(QStringLiteral("Living area:"),
          InputFixed2(D.LivingArea) + QStringLiteral(" (fraction ") +
              Fixed(Over(D.LivingArea, D.TotalFloorArea), 3) + QLatin1Char(')'));
    AddBlankInputLine();
    label(QStringLiteral("Front of dwelling faces:"),
          TableText(TableEntry(CompassNames, D.BuildingFaces)));
    AddBlankInputLine();

    // 4. Doors, windows and rooflights that lose heat, kind by kind.
    const auto openingRows = [&](WindowRooflightDoorElements Kind, bool WithOvershading) {
        // Each call walks all openings of the dwelling and keeps one kind. That is what groups the
        // rows by kind; within a kind they keep the order of the walk.
        ForEachOpening(D, [&](const TGlassElementV98& opening, const TElement&) {
            // The effective U-value of an opening entered with U 0 reads 25 (a curtain
            // allowance over a zero value); such an opening loses no heat and is left out.
            if (opening.WindowRooflightDoorElement != Kind || opening.getGlassUA(true) == 0 ||
                opening.GetGlassUvalue(false) == 0)
                return;
            // The U-value printed comes from the same call that was tested for zero, without the
            // curtain allowance. The last column names the opening relative to the direction the
            // dwelling faces.
            AddInputLine(QStringLiteral("  ") + opening.getGlassElementTypeName(),
                         QStringLiteral("area = ") + InputFixed2(opening.getGlassArea()),
                         QStringLiteral("U = ") + InputFixed2(opening.GetGlassUvalue(false)),
                         opening.getzGlassElementName(true, true, D.BuildingFaces));
            // Doors end here with a single row. Windows and rooflights go on with their
            // overshading and a blank row after each opening.
            if (!WithOvershading)
                return;
            label(QStringLiteral("    Overshading:"),
                  TableText(TableEntry(WindowOvershadingNames, opening.Overshading)));
            AddBlankInputLine();
        });
    };
    heading(QStringLiteral("Doors"));
    for (WindowRooflightDoorElements kind : kDoorKinds)
        openingRows(kind, false);
    AddBlankInputLine();
    heading(QStringLiteral("Windows"));
    openingRows(WindowRooflightDoorElements::id_Window, true);
    heading(QStringLiteral("Rooflights"));
    for (WindowRooflightDoorElements kind : kRooflightKinds)
        openingRows(kind, true);
    AddBlankInputLine();

    // 5. Opaque elements that lose heat, type by type.
    heading(QStringLiteral("Opaque Elements"));
    // A dwelling may have no element collection at all. Counting it as empty keeps the loops from
    // touching the null pointer, and the heading is still printed.
    const int elementCount = D.ElementCollection ? D.ElementCollection->count() : 0;
    // The outer loop does the sorting: each pass goes through all elements and prints those of one
    // type, so the rows come out by type and, within it, in stored order. An element with a type
    // outside 1 to 19 is never listed.
    for (int type = 1; type <= 19; ++type) {
        for (int i = 0; i < elementCount; ++i) {
            const TElement& element = *D.ElementCollection->object(i);
            // An element whose U-value times area is zero loses no heat and is skipped, in the
            // same way as the openings above.
            if (static_cast<int>(element.ElementType) != type || element.getUA() == 0)
                continue;
            // The resistance of an adjoining unheated space is shown in brackets after the
            // U-value, and only when there is one. The U-value beside it is the factored one.
            const double ru = element.getThermalResOfUnheatedSpace();
            QString u = InputFixed2(element.getFactoredUvalue());
            if (ru != 0)
                u += QStringLiteral(" (Ru=") + InputFixed2(ru) + QLatin1Char(')');
            AddInputLine(ElementKindToCategory(type),
                         QStringLiteral("area = ") + InputFixed2(element.getNetArea()),
                         QStringLiteral("U = ") + u + QStringLiteral(",  k = ") +
                             Fixed(element.HeatCap, 1),
                         element.Description);
        }
    }
    AddBlankInputLine();

    // 6. and 7. Thermal bridges, with the junctions of a calculated Htb.
    QString bridges;
    // The first matching case wins: a heat loss entered by the user comes before the missing
    // accreditation, and that before an entered y-value. If none applies, the label is printed
    // with an empty value.
    if (D.UserSpecifiedHtb)
        bridges = QStringLiteral("Htb = ") + InputFixed2(D.UserSpecifiedHtbValue);
    else if (D.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreNOTRobust)
        bridges = QStringLiteral("NOT Accredited Construction Details (y = ") +
                  Fixed(D.ThermalBridgingYvalue, 4) + QLatin1Char(')');
    else if (D.EnterThermalBridgingYvalue)
        bridges = QStringLiteral("User entered y value (y = ") + Fixed(D.ThermalBridgingYvalue, 4) +
                  QStringLiteral(") Reference: ") + D.UserDefinedYCalcRef;
    label(QStringLiteral("Thermal bridges:"), bridges);
    // The list of junctions belongs to the entered heat loss, so it is not printed when a y-value
    // was used, even if junctions are still stored.
    if (D.UserSpecifiedHtb) {
        // The split makes a new list, so the sorting below changes the print order only and not
        // the stored text.
        QStringList junctions = StoredEntries(D.getAS(2));
        std::stable_sort(junctions.begin(), junctions.end(),
                         [](const QString& a, const QString& b) {
                             // Compares whole entries as text without regard to case. Codes
                             // therefore sort by character and not by number: "E10" comes before
                             // "E2". The sort is stable, so entries that compare as equal keep
                             // their stored order.
                             return a.compare(b, Qt::CaseInsensitive) < 0;
                         });
        for (const QString& junction : junctions) {
            // An entry such as "E2|Lintel|12.5|0.3|1" puts the code, its description, the tag for
            // source 1 and "Lintel" in the first column. The second column is looked up from the
            // code, the third is derived from 0.3, and the last reads 12.500.
            const QStringList f = junction.split(QLatin1Char('|'));
            // An entry with fewer fields than expected reads as empty text for the missing ones,
            // so a short or older entry cannot index past the end of the list.
            const auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
            const QString code = field(0);
            const int source = static_cast<int>(StrToIntTrunc(field(4), true));
            AddInputLine(code + QLatin1Char(' ') + JunctionDescriptionByCode(code) +
                             QLatin1Char(' ') + PsiSourceTag(source) + QLatin1Char(' ') + field(1),
                         Fixed(JunctionPsiByCode(code, 1), 3),
                         Fixed(PsiValueForSource(StrToReal(field(3))), 3),
                         Fixed(StrToReal(field(2)), 3));
        }
    }
    AddBlankInputLine();

    // 8. to 12. Thermal mass, air tightness and ventilation.
    label(QStringLiteral("Thermal mass:"),
          D.getAB(2)
              ? QStringLiteral("User defined - ") + InputFixed2(D.OverheatingTMP) + QLatin1Char(' ')
              : QStringLiteral("Calculated from k values"));
    const int pressTest = static_cast<int>(D.PressTest);
    // Two codes, 1 and 3, both count as no test and only 2 as a test. Any other code leaves the
    // answer empty, but the row continues with its q50 value.
    const QString tested = pressTest == 1 || pressTest == 3 ? QStringLiteral("No")
                           : pressTest == 2                 ? QStringLiteral("Yes")
                                                            : QString();
    // This q50 is the one the calculation used; the value as entered is printed further down as
    // "Measured/design q50", and the two can differ. Flag 12 is stored the other way round: set,
    // it means the value was not measured in this dwelling.
    label(QStringLiteral("Pressure test:"),
          tested + QStringLiteral(" (q50 - ") + InputFixed2(D.L50ToUseInCalculation) +
              QStringLiteral(") : measured in this dwelling : ") + InputYesNo(!D.getAB(12)));
    label(QStringLiteral("Ventilation:"),
          TableText(TableEntry(VentilationSystemNames, D.VentType)));
    using V = BuildingVentilationsV98;
    // A decentralised system has no single fan power. This flag removes the one SFP row and adds a
    // count and a power for each kind of fan instead.
    const bool decentralised = D.VentType == V::id_V98DecentralizedWholeHouseExtracrVentilation;
    // Source 1 is user data and 2 the product database. With any other value none of the
    // ventilation details below are printed, and the section goes straight on to the chimneys.
    if (D.SourceOfMechVentParams == 1 || D.SourceOfMechVentParams == 2) {
        if (D.SourceOfMechVentParams == 1) {
            heading(QStringLiteral("User defined:"));
            label(QStringLiteral("Brand / Model:"), D.UserDefinedMechVentBrandModel);
            if (!decentralised)
                label(QStringLiteral("SFP:"), Fixed(D.MechVentUserDefinedSPF, 3));
        }
        label(QStringLiteral("Approved Installer:"), InputYesNo(D.getAB(8)));
        if (D.SourceOfMechVentParams == 2) {
            heading(QStringLiteral("From database:"));
            // The two calculation versions use different database revisions, so the version of the
            // dwelling decides which one is named.
            label(QStringLiteral("Database revision:"),
                  IsSap2012(version) ? gSapModel.PCDBRevision2012 : gSapModel.PCDBRevision2009);
        }
        // Insulation of the duct is reported only for a balanced system with heat recovery; the
        // duct type below is reported for every system with a known source.
        if (D.VentType == V::id_V98BalancedMechWithRecover)
            label(QStringLiteral("Duct:"), D.MechVentInsulatedDuct ? QStringLiteral("Insulated")
                                                                   : QStringLiteral("Uninsulated"));
        label(QStringLiteral("Duct type:"), DuctTypeName(D.zMechVentDuctType));
        label(QStringLiteral("Wet room count:"),
              Number(D.MechVentNumberOfWetRooms) + QStringLiteral(" (ex. kitchens)"));
        // Needs both conditions: the efficiency is a user entry, and only a system with heat
        // recovery has one. For a database product no efficiency is printed here.
        if (D.SourceOfMechVentParams == 1 && D.VentType == V::id_V98BalancedMechWithRecover)
            label(QStringLiteral("Heat recovery eff.:"),
                  Fixed(D.MechVentUserDefinedEfficiency, 3) + QLatin1Char('%'));
        if (decentralised) {
            const std::array<std::pair<const char*, int>, 6> counts = {{
                {"Kitchen Room Fans", D.Kit_Room_Num},
                {"Non Kitchen Room Fans", D.Other_Room_Num},
                {"Kitchen Duct Fans", D.Kit_Duct_Num},
                {"Non Kitchen Duct Fans", D.Other_Duct_Num},
                {"Kitchen Wall Fans", D.Kit_Wall_Num},
                {"Non Kitchen Wall Fans", D.Other_Wall_Num},
            }};
            // Must keep the order of the names and counts above, since the loop pairs them by
            // position. Swapping two entries in one array alone would print a power under the
            // wrong fan.
            const std::array<double, 6> powers = {D.Kit_Room_SPF, D.Other_Room_SPF,
                                                  D.Kit_Duct_SPF, D.Other_Duct_SPF,
                                                  D.Kit_Wall_SPF, D.Other_Wall_SPF};
            for (std::size_t i = 0; i < counts.size(); ++i) {
                // The names are plain ASCII, so reading them as Latin-1 gives the same characters.
                const QString name = QString::fromLatin1(counts[i].first);
                label(name + QStringLiteral(" Count:"), Number(counts[i].second));
                label(name + QStringLiteral(" Specific Power:"), Fixed(powers[i], 3));
            }
        }
    }
    // The total adds up three stored counts, the named field and slots 1 and 3: with 1 in the
    // field and 1 in slot 3 the row shows 2. Open flues are added in the same way from slots 2 and
    // 4.
    label(QStringLiteral("Number of chimneys:"),
          Number(D.getAI(1) + D.NumberOfChimneys + D.getAI(3)));
    label(QStringLiteral("Number of open flues:"),
          Number(D.getAI(2) + D.NumberOfFlues + D.getAI(4)));
    label(QStringLiteral("Number of intermittent fans:"), Number(D.NumberOfFans));
    label(QStringLiteral("Number of passive stacks:"), Number(D.getAI(0)));
    label(QStringLiteral("Number of sides sheltered:"), InputFixed2(D.NumberOfShelteredSides));
    label(QStringLiteral("Measured/design q50:"), InputFixed2(D.L50Value));
    AddBlankInputLine();

    // 13. to 15. Main, second main and secondary heating.
    label(QStringLiteral("Main heating system:"),
          TableText(TableEntry(HeatingGroupNames, D.PrimeHeatingGroup)));
    // The dwelling itself holds the main system, so it is passed as it is. The heading row before
    // it is printed here because the helper does not name the system it describes.
    AddHeatingSystemLines(D, 1);
    // Only the dwelling's own wet system gets these rows. They separate the two compensators that
    // the helper has just reported as a single answer.
    if (D.PrimeHeatingGroup == HeatingSystemGroups::id_Wet) {
        label(QStringLiteral("Boiler has load compensator:"),
              InputYesNo(D.CombiWithLoadCompensator));
        label(QStringLiteral("Boiler has weather compensator:"),
              InputYesNo(D.CombiWithWeatherCompensator));
        label(QStringLiteral("Boiler has emhanced load compensator:"), InputYesNo(D.getAB(4)));
        label(QStringLiteral("Boiler interlock:"), InputYesNo(D.BoilerInterlock));
    }
    // Both tests are needed. The flag says whether the second system counts, so one that is stored
    // but switched off stays out of the report, and the pointer must be set before it is followed.
    if (D.getAB(3) && D.SecondMainHeatingSAP_V99_Dwelling) {
        const TSAP_V99_Dwelling& second = *D.SecondMainHeatingSAP_V99_Dwelling;
        label(QStringLiteral("Second main heating system:"),
              TableText(TableEntry(HeatingGroupNames, second.PrimeHeatingGroup)));
        AddHeatingSystemLines(second, 2);
    }
    AddBlankInputLine();
    label(QStringLiteral("Secondary heating system:"),
          TableText(TableEntry(HeatingGroupNames, D.SecondHeatingGroup)));
    cont(D.SecondSubGroupName);
    cont(D.SecondTypeName);
    cont(D.SecondFuelName);
    // The secondary fuel is judged by the same smoke control setting as the main one, since that
    // setting belongs to the dwelling and not to a heating system.
    if (const QString smoke = SmokeStatement(D.SecondaryFuelOfRun(), D.IntSmokelessArea);
        !smoke.isEmpty())
        cont(smoke);
    cont(D.SecondControlsName);
    if (FuelGroupOf(D.SecondaryFuelOfRun()) == FuelGroups::id_Solid)
        cont(QStringLiteral("Solid fuel room heater is HETAS approved: ") +
             InputYesNo(D.isHETASSecondSolidFuelRoomHeater));
    if (D.SecondHeatingUseManuSEDBUK)
        DeclaredEfficiencyRows(
            rows, QStringLiteral("Secondary heating system : manufacturer's declared efficiency"),
            D.SecondHeatingBoilerMake, D.SecondHeatingBoilerModel, D.SecondHeatingDeclaredSEDBUK,
            D.SecondHeaterTestMethod);
    AddBlankInputLine();

    // 16. Water heating.
    label(QStringLiteral("Water heating:"),
          TableText(TableEntry(HotWaterSourceNames, D.HotWaterSource)));
    // This flag and the next are tested independently of each other and of the hot water source,
    // so their lines come in addition to the branch chosen below.
    if (D.getAB(15))
        heading(QStringLiteral("From 2nd main heating system"));
    if (D.getAB(20))
        heading(QStringLiteral("From secondary heating system"));
    // The order of these branches matters. Point-of-use heaters and community hot water have their
    // own details and are taken out first; then come the sources without storage; whatever is left
    // has a store and prints its rows.
    if (D.HotWaterSource == S::id_HotWaterInstantAtPointOfUse) {
        cont(QStringLiteral("Fuel : ") +
             TableText(TableEntry(kInputInstantFuelNames, D.InstWaterHeaterFuel)));
    } else if (D.HotWaterSource == S::id_HotWaterCommunityDHWOnly) {
        label(QStringLiteral("Cylinder In Dwelling"),
              InputYesNo(D.ComunityHeatHotWaterCylInHousez));
        label(QStringLiteral("CHP Heat distribution system"),
              TableText(TableEntry(CommunityDistributionNames, D.DHWOnlyComunityHeatDistSystem)));
        // The slot holds a code and not a flag: 2 means charging is linked to use, and every other
        // value prints as "no".
        label(QStringLiteral("Charging Linked To Heat Use"), InputYesNo(D.getAI(19) == 2));
        AddHeatSourceLines(D.DHWOnlyCommunityHeatingHeatSourceCollection);
    } else if (HasNoHotWaterStorage(D.HotWaterSource, D.CombiBoilerType,
                                    D.TankVolumeRealToUseInCalculation, 0)) {
        // Only a combination boiler gets a row here, and only the instantaneous type is given a
        // name; for another type the caption stands alone. Other sources without storage add
        // nothing.
        if (D.HotWaterSource == S::id_HotWaterCombiBoiler)
            cont(QStringLiteral("Combination boiler type : ") +
                 (D.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeInstantCombi
                      ? QStringLiteral("Instantaneous")
                      : QString()));
    } else {
        // A declared loss factor of zero counts as not declared, so the row is left out and the
        // store rows follow directly.
        if (D.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0)
            cont(QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day) ") +
                 InputFixed2(D.ManuDeclaredHotWaterTankLossFactorToUseInCalculation));
        HotWaterStoreRows(rows, D, HotWaterOnlyBoilerFuelID992(D.HotWaterOnlyBoilerFuel_id));
    }

    // 17. and 18. Heat recovery from waste water and flue gases.
    if (D.getAB(6)) {
        cont(QStringLiteral("Waste Water Heat Recovery System:"));
        cont(QStringLiteral("  Total rooms with shower and/or bath: ") + Number(D.getAI(14)));
        cont(QStringLiteral("  Product index ") + Number(D.WWHRSystem1->Index) +
             QStringLiteral(", ") + D.WWHRSystem1->getSummaryStr());
        cont(QStringLiteral("    Showers in rooms with a bath: ") + Number(D.getAI(15)));
        cont(QStringLiteral("    Showers in rooms without a bath: ") + Number(D.getAI(16)));
        cont(QStringLiteral("  Product index ") + Number(D.WWHRSystem2->Index) +
             QStringLiteral(", ") + D.WWHRSystem2->getSummaryStr());
        cont(QStringLiteral("    Showers in rooms with a bath:") + Number(D.getAI(18)));
        cont(QStringLiteral("    Showers in rooms without a bath:") + Number(D.getAI(17)));
    }
    if (D.getAB(7)) {
        cont(QStringLiteral("Flue Gas Heat Recovery System:"));
        cont(QStringLiteral("  Database revision: ") +
             (IsSap2012(version) ? gSapModel.PCDBRevision2012 : gSapModel.PCDBRevision2009));
        cont(QStringLiteral("  ") + Number(D.FGHRSystem->Index) + QLatin1Char(' ') +
             D.FGHRSystem->getSummaryStr());
    }

    // 19. and 20. Solar water heating and water use.
    if (D.SolarPannelArea > 0) {
        cont(QStringLiteral("Solar panel aperture area of collector (net) (m²): ") +
             InputFixed2(D.SolarPannelArea));
        cont(QStringLiteral("Zero-loss collector efficiency: ") + InputFixed2(D.SolarZeroLossEff));
        cont(QStringLiteral("Collector heat loss coefficient: ") +
             InputFixed2(D.SolarCollectorHeatLossCoef));
        // The second order coefficient is printed for SAP 2012 only. It gets five decimals because
        // it is small: 0.0052 rounded to two decimals would read 0.01.
        if (IsSap2012(version))
            cont(QStringLiteral("Second order heat loss coefficient: ") + Fixed(D.getAR(24), 5));
        cont(QStringLiteral("Dedicated solar storage (litres): ") + InputFixed2(D.SolarTankVolume));
        cont(QStringLiteral("Separate solar cylinder: ") + InputYesNo(D.SeparateSolarCylinder));
        cont(QStringLiteral("Solar powered pump: ") + InputYesNo(D.SolarPoweredPump));
        cont(QStringLiteral("Solar collector type: ") +
             TableText(TableEntry(CollectorTypeNames, D.SolarCollectorType)));
        cont(QStringLiteral("Pitch: ") +
             TableText(TableEntry(CollectorTiltNames, D.SolarPannelPitch)));
        cont(QStringLiteral("Direction: ") +
             TableText(TableEntry(CollectorOrientationNames, D.SolarTankDirection)));
        cont(QStringLiteral("Overshading: ") + CollectorOvershadingName(D.SolarPannelsOvershading));
    } else {
        // Without a collector area the whole block shrinks to this one line, so the report still
        // says that there is no panel.
        cont(QStringLiteral("Solar panel: no"));
    }
    label(QStringLiteral("Water use <= 125 litres/person/day:"), InputYesNo(D.getAB(0)));
    AddBlankInputLine();

    // 21. Lighting and tariff.
    label(QStringLiteral("Low energy lights:"), Fixed(D.LowEnergyLightingFraction * 100, 1) +
                                                    QStringLiteral("% of fixed lighting outlets"));
    label(QStringLiteral("Total fixed lighting outlets:"), Number(D.getAI(23)));
    // The stored word "Default" is shown as "Standard tariff"; any other tariff is printed exactly
    // as stored, an empty one included.
    const QString tariff = D.getAS(1);
    label(QStringLiteral("Electricity tariff:"),
          tariff == QStringLiteral("Default") ? QStringLiteral("Standard tariff") : tariff);

    // 22. Photovoltaic arrays.
    const auto pvRows = [&](const QString& Caption, double PeakKW, int Pitch, int Direction,
                            int Overshading) {
        // The peak power row comes before the test for zero, so an array that does not exist still
        // shows its caption. Its pitch, direction and overshading are printed only for a positive
        // power.
        label(Caption, QStringLiteral("Peak kW: ") + InputFixed2(PeakKW));
        if (PeakKW <= 0)
            return;
        cont(TableText(TableEntry(CollectorTiltNames, Pitch)));
        cont(TableText(TableEntry(CollectorOrientationNames, Direction)));
        cont(CollectorOvershadingName(Overshading));
    };
    pvRows(QStringLiteral("Photovoltaics 1:"), D.PhotovoltaicsPeakkW, static_cast<int>(D.PVPitch),
           static_cast<int>(D.PVDirection), D.PVOvershading);
    // The first array has named fields, while the second and third are kept in numbered slots:
    // here real slot 1 with whole-number slots 11 to 13, below real slot 33 with slots 70 to 72.
    // The order passed on is pitch, direction, overshading.
    pvRows(QStringLiteral("Photovoltaics 2:"), D.getAR(1), D.getAI(11), D.getAI(12), D.getAI(13));
    pvRows(QStringLiteral("Photovoltaics 3:"), D.getAR(33), D.getAI(70), D.getAI(71), D.getAI(72));
    // Unlike the three numbered arrays, this module is left out entirely when it has no power.
    if (D.getAR(8) > 0)
        pvRows(QStringLiteral("FGHRS PV Module:"), D.getAR(8), D.getAI(20), D.getAI(21),
               D.getAI(22));

    // 23. and 24. Conservatory, air conditioning and smoke control.
    label(QStringLiteral("Conservatory:"), InputYesNo(D.SeparatedConservatoryWithFixedHeater));
    label(QStringLiteral("Fixed air conditioning:"), InputYesNo(D.DwellingHasFixedAirConditioning));
    if (D.DwellingHasFixedAirConditioning) {
        label(QStringLiteral("Cooled fraction:"), Fixed(D.getAR(0), 4));
        // The class is stored as a number and turned into a letter by its character code: 64 + 1
        // is "A" and 64 + 7 is "G". The classes must therefore count from 1, as 0 would print "@".
        label(QStringLiteral("Energy label class:"), QString(QChar(64 + D.getAI(8))));
        label(QStringLiteral("System type:"),
              TableText(TableEntry(kAirConditioningSystemNames, D.getAI(9))));
        label(QStringLiteral("Compressor control:"),
              TableText(TableEntry(kCompressorControlNames, D.getAI(10))));
        // The efficiency ratio is shown only when flag 10 marks it as entered by the user.
        if (D.getAB(10))
            label(QStringLiteral("User defined Energy Efficiency Ratio:"), InputFixed2(D.getAR(6)));
    }
    // The code has three outcomes, so an unanswered question can be told from a "No": 1 is no, 2
    // is yes, and anything else counts as not specified.
    label(QStringLiteral("Smoke Control Area:"), D.IntSmokelessArea == 1 ? QStringLiteral("No")
                                                 : D.IntSmokelessArea == 2
                                                     ? QStringLiteral("Yes")
                                                     : QStringLiteral("Not specified"));

    // 25. and 26. Special features and the technology list.
    const QStringList technologies = StoredEntries(D.getAS(10));
    // The heading is needed if either the single description or the list has content. The rows in
    // this block come from the single description's own fields, and the list entries follow after
    // it.
    if (!D.AltTechDescription.isEmpty() || !technologies.isEmpty()) {
        heading(QStringLiteral("Special features / new energy-saving technologies"));
        cont(D.AltTechDescription);
        cont(QStringLiteral("Energy saved (kWh/year) : ") + Fixed(D.AltTechEnergySaved, 4));
        cont(QStringLiteral("Fuel saved : ") + FuelNameByFuelID(D.AltTechFuelTypeSaved));
        cont(QStringLiteral("Energy used (kWh/year) : ") + Fixed(D.AltTechEnergyUsed, 4));
        cont(QStringLiteral("Fuel used : ") + FuelNameByFuelID(D.AltTechFuelTypeUsed));
    }
    // Each entry is one packed text with its name before the first bar. The AltTech functions read
    // the other fields, and its fuels are plain ordinals, so they are named through the fuel
    // table.
    for (const QString& entry : technologies) {
        cont(entry.section(QLatin1Char('|'), 0, 0));
        cont(QStringLiteral("Energy saved (kWh/year) : ") + Fixed(AltTechEnergySaved(entry), 4));
        cont(QStringLiteral("Fuel saved : ") + FuelTableName(AltTechFuelTypeSaved(entry)));
        cont(QStringLiteral("Energy used (kWh/year) : ") + Fixed(AltTechEnergyUsed(entry), 4));
        cont(QStringLiteral("Fuel used : ") + FuelTableName(AltTechFuelTypeUsed(entry)));
        // A negative value means that the entry has no monthly figures, while 0 is already a valid
        // kind. Testing for more than 0 would lose that kind.
        if (AltTechMonthlyValuesFor(entry) >= 0) {
            cont(QStringLiteral("Monthly values : 0|Air change rates"));
            QString values;
            // Months count from 1 to 12. The twelve values are joined into a single row with a
            // blank after each, the last one included.
            for (int month = 1; month <= 12; ++month)
                values += Fixed(AltTechMonthlyValue(entry, month), 4) + QLatin1Char(' ');
            cont(QStringLiteral("Values : ") + values);
        }
    }

    // 27. and 28. Wind turbines and other generation.
    if (D.WindTurbines_NumberOfTurbines > 0) {
        // Without turbines neither this heading nor its details appear, unlike the generation line
        // below, which is printed for every dwelling.
        heading(QStringLiteral("Micro wind turbines on the building or within its curtilage"));
        cont(QStringLiteral("Terrain type : ") +
             TableText(TableEntry(TerrainTypeNames, D.WindTurbineTerrainType)));
        cont(QStringLiteral("Number of turbines : ") + Number(D.WindTurbines_NumberOfTurbines));
        cont(QStringLiteral("Rotor diameter : ") +
             InputFixed2(D.WindTurbines_m_TurbineRotorDiameter) + QLatin1Char('m'));
        cont(QStringLiteral("Height of turbine hub above ridge of roof : ") +
             InputFixed2(D.WindTurbines_m_TurbineAboveRidge) + QLatin1Char('m'));
    }
    heading(QStringLiteral("Additional allowable electricity generation : ") +
            InputFixed2(D.ZCBox6) + QStringLiteral("kg/m²/year"));
    if (D.getAR(5) > 0)
        heading(QStringLiteral("Hydro-electric generation (kWh/year) : ") +
                InputFixed2(D.getAR(5)) + QStringLiteral("kg/m²/year"));
    // No path through the function fails, so the result is true for every dwelling, and missing
    // inputs show as empty or absent rows.
    return true;
}
