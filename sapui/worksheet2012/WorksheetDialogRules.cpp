#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/fabric/TElement.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <utility>

StoreyFigures WorkOutStoreys(const StoreyRowsTexts& Rows) {
    StoreyFigures figures;
    double totalArea = 0;
    double totalVolume = 0;
    for (int row = 0; row < StoreyRowCount; ++row) {
        const double area = EditorReal(Rows[row].area);
        const double volume = area * EditorReal(Rows[row].height);
        figures.volumes[row] = FormatFixed(volume, 2);
        totalArea += area;
        // The dwelling volume adds the volumes as shown.
        totalVolume += StrToReal(figures.volumes[row]);
        if (volume > 0)
            ++figures.storeys;
    }
    figures.totalFloorArea = FormatFixed(totalArea, 2);
    figures.dwellingVolume = FormatFixed(totalVolume, 2);
    return figures;
}

QString LivingAreaFractionText(double LivingArea, double TotalFloorArea) {
    return FormatFixed(Over(LivingArea, TotalFloorArea), 4);
}

QString LivingAreaOfFractionText(double Fraction, double TotalFloorArea) {
    return FormatFixed(Fraction * TotalFloorArea, 4);
}

QString LowEnergyLightingFractionText(double LowEnergyOutlets, double Outlets) {
    return FormatFixed(RoundTo2(Over(LowEnergyOutlets, Outlets)), 2);
}

ElementTypes ElementTypeOfTag(int TagNumber) {
    using ET = ElementTypes;
    // Index: the tag 0 to 10.
    static constexpr std::array<ET, 11> TagTypes = {
        ET::id_UndefinedElementType,
        ET::id_PitchedRoofsInsuBetweenJoist,     // 1
        ET::id_ExposedWall,                      // 2
        ET::id_ExposedFloor,                     // 3
        ET::id_GroundFloor,                      // 4
        ET::id_PitchedRoofsInsuBetweenRafters,   // 5
        ET::id_PitchedRoofsIntegratedInsulation, // 6
        ET::id_Skillingzz,                       // 7
        ET::id_FlatRoofz,                        // 8
        ET::id_PitchedRoofsIntegratedInsulation, // 9
        ET::id_PitchedRoofsInsuBetweenRafters,   // 10
    };
    if (TagNumber < 0 || TagNumber >= static_cast<int>(TagTypes.size()))
        return ET::id_UndefinedElementType;
    return TagTypes[static_cast<std::size_t>(TagNumber)];
}

namespace {

// The position of the first element of the type whose U-value Matches; -1 for none.
template <class Match>
int FindFirstElement(const ElementList& Elements, ElementTypes Type, Match&& Matches) {
    if (Type == ElementTypes::id_UndefinedElementType)
        return -1;
    for (int i = 0; i < Elements.count(); ++i) {
        const TElement* element = Elements.object(i);
        if (element && element->ElementType == Type && Matches(element->getUvalue()))
            return i;
    }
    return -1;
}

} // namespace

int FindElementToEdit(const ElementList& Elements, ElementTypes Type, double Uvalue) {
    return FindFirstElement(Elements, Type, [Uvalue](double U) { return U == Uvalue; });
}

int FindElementToEditByCaption(const ElementList& Elements, ElementTypes Type,
                               const QString& UvalueCaption) {
    const QString caption = UvalueCaption.trimmed();
    const qsizetype point = caption.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(caption.size() - point - 1);
    return FindFirstElement(Elements, Type,
                            [&](double U) { return FormatFixed(U, decimals) == caption; });
}

int FuelCodeOfItem(const QString& Item) {
    if (Item.isEmpty())
        return 0;
    return StrToIntDefault(GetDelimitedField(Item, u"|", 1).trimmed(), false);
}

int ChoiceCodeOfItem(const QString& Item) {
    if (Item.isEmpty())
        return -1;
    return StrToIntDefault(GetDelimitedField(Item, u"|", 1).trimmed(), true);
}

QString AppendixQItemRecord(const AppendixQItemValues& Values) {
    QString record = QStringList{Values.description.trimmed(),
                                 FormatFixed(Values.energySaved, 4),
                                 QString::number(FuelCodeOfItem(Values.fuelSavedItem)),
                                 FormatFixed(Values.energyUsed, 4),
                                 QString::number(FuelCodeOfItem(Values.fuelUsedItem)),
                                 FormatFixed(Values.localEmissionsSaved, 4),
                                 FormatFixed(Values.localEmissionsCreated, 4),
                                 QString::number(ChoiceCodeOfItem(Values.monthlyValuesForItem)),
                                 QString::number(Values.hasMonthlyValues ? -1 : 0)}
                         .join(u'|');
    for (const QString& month : Values.monthlyValues)
        record += u'|' + month;
    return record;
}

QString HeatSourceRecord(const HeatSourceValues& Values) {
    return QStringList{FormatFixed(Values.heatToPowerRatio, 4),
                       FormatFixed(Values.efficiency, 4),
                       FormatFixed(Values.heatFraction, 4),
                       QString::number(FuelCodeOfItem(Values.kindItem)),
                       QString::number(FuelCodeOfItem(Values.fuelItem)),
                       FormatFixed(Values.specialFuelEmissionFactor, 4),
                       FormatFixed(Values.specialFuelPrimaryFactor, 4),
                       Values.specialFuelName}
        .join(u'|');
}
