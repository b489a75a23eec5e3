#include "epc/lodgement/database/EpcRecordColumns.h"

#include "sapmodel/IntegerConversions.h"

#include <QMetaType>
#include <QSqlQuery>

#include <cmath>

namespace {

// The summary columns, in table order, for any of the field operations below: text, real,
// boolean, integer, the heating-system group (an ordinal) and the number of wind turbines (a
// real read back as a whole number). One description for writing, reading and naming.
template <class Io, class Record> void TransferEpcRecordColumns(Io& io, Record& r) {
    static const char* const address[] = {"Add1", "Add2", "Add3", "Add4"};
    for (std::size_t i = 0; i < 4; ++i)
        io.text(address[i], r.BuildingProjectStrs[i]);
    io.text("PostCode", r.BuildingProjectStrs[5]);
    for (std::size_t row = 0; row < 10; ++row)
        io.text(QByteArray("Page3TableCol2Strs") + QByteArray::number(row),
                r.Page3TableCol2Strs[row]);
    for (std::size_t row = 0; row < 10; ++row)
        io.text(QByteArray("Page3TableCol3Strs") + QByteArray::number(row),
                r.Page3TableCol3Strs[row]);
    for (std::size_t row = 0; row < 10; ++row)
        io.text(QByteArray("Page3TableCol4Strs") + QByteArray::number(row),
                r.Page3TableCol4Strs[row]);
    io.real("TotalFloorArea", r.TotalFloorArea);
    io.text("HouseType", r.HouseType);
    io.text("BuildingProjectDate", r.BuildingProjectDate);
    io.text("EPCReferenceNumber", r.EPCReferenceNumber);
    io.real("AnnualCostSaving_101", r.AnnualCostSaving_101);
    io.real("AnnualCostSaving_102", r.AnnualCostSaving_102);
    io.real("AnnualCostSaving_103", r.AnnualCostSaving_103);
    io.real("AnnualCostSaving_104", r.AnnualCostSaving_104);
    io.real("ImprovedEIValue_101", r.ImprovedEIValue_101);
    io.real("ImprovedEIValue_102", r.ImprovedEIValue_102);
    io.real("ImprovedEIValue_103", r.ImprovedEIValue_103);
    io.real("ImprovedEIValue_104", r.ImprovedEIValue_104);
    io.real("ImprovedSAPValue_101", r.ImprovedSAPValue_101);
    io.real("ImprovedSAPValue_102", r.ImprovedSAPValue_102);
    io.real("ImprovedSAPValue_103", r.ImprovedSAPValue_103);
    io.real("ImprovedSAPValue_104", r.ImprovedSAPValue_104);
    io.real("BaseSAPValue", r.BaseSAPValue);
    io.real("BaseEIValue", r.BaseEIValue);
    io.real("PotentailCO2AnnualEmmisions_101", r.PotentailCO2AnnualEmmisions_101);
    io.real("TonnesOfCO2PerYear", r.TonnesOfCO2PerYear);
    io.real("PotentailAnnualEnergyUse_101", r.PotentailAnnualEnergyUse_101);
    io.real("TotalPrimaryEnergyPerm2", r.TotalPrimaryEnergyPerm2);
    io.real("AnnualHeatingCostPotential_101", r.AnnualHeatingCostPotential_101);
    io.real("AnnualHeatingCostCurrent", r.AnnualHeatingCostCurrent);
    io.real("AnnualLightingCostCurrent", r.AnnualLightingCostCurrent);
    io.real("AnnualLightingCostPotential_101", r.AnnualLightingCostPotential_101);
    io.real("AnnualHotWaterCostCurrent", r.AnnualHotWaterCostCurrent);
    io.real("AnnualHotWaterCostPotential_101", r.AnnualHotWaterCostPotential_101);
    io.boolean("LEL_UsefullImprovement_101", r.LEL_UsefullImprovement_101);
    io.boolean("SolarWaterHeatingUsefullImprovement_102",
               r.SolarWaterHeatingUsefullImprovement_102);
    io.boolean("PhotovoltaicsUsefullImprovement_103", r.PhotovoltaicsUsefullImprovement_103);
    io.boolean("WindTurbineUsefullImprovement_104", r.WindTurbineUsefullImprovement_104);
    io.heatingGroup("PrimeHeatingGroup", r.PrimeHeatingGroup);
    io.text("CHPFuelName", r.CHPFuelName);
    io.text("PrimeFuelName", r.PrimeFuelName);
    io.text("SecondFuelName", r.SecondFuelName);
    io.integer("GlobalPrimeHeatingSystemGroupCode", r.GlobalPrimeHeatingSystemGroupCode);
    io.integer("GlobalPrimeHeatingSystemSubGroupCode", r.GlobalPrimeHeatingSystemSubGroupCode);
    io.integer("GlobalPrimeHeatingSystemSystemCode", r.GlobalPrimeHeatingSystemSystemCode);
    io.real("SolarPannelArea", r.SolarPannelArea);
    io.real("PhotovoltaicsPeakkW", r.PhotovoltaicsPeakkW);
    io.turbines("WindTurbines_NumberOfTurbines", r.WindTurbines_NumberOfTurbines);
    io.boolean("SeparatedConservatoryWithFixedHeater", r.SeparatedConservatoryWithFixedHeater);
    io.boolean("DwellingHasFixedAirConditioning", r.DwellingHasFixedAirConditioning);
    io.boolean("EPCHasHotWaterTank", r.EPCHasHotWaterTank);
    io.text("LowOrZeroCarbonEnergySources", r.zLowOrZeroCarbonEnergySources);
}

struct ColumnWriter {
    EpcRowValues& Row;
    void put(const QByteArray& Name, const QVariant& Value) {
        const bool known = Row.set(QString::fromLatin1(Name), Value);
        Q_ASSERT(known);
        (void)known;
    }
    void text(const QByteArray& Name, const QString& Value) { put(Name, Value); }
    void real(const QByteArray& Name, double Value) { put(Name, Value); }
    void boolean(const QByteArray& Name, bool Value) { put(Name, Value ? -1 : 0); }
    void integer(const QByteArray& Name, int Value) { put(Name, Value); }
    void heatingGroup(const QByteArray& Name, HeatingSystemGroups Value) {
        put(Name, static_cast<int>(Value));
    }
    void turbines(const QByteArray& Name, double Value) { put(Name, Value); }
};

// Reads the fields in the description's order, the order the row's columns were selected in.
struct ColumnReader {
    const QSqlQuery& Row;
    int Next = 0;
    QVariant field(const QByteArray& Name) {
        (void)Name;
        return Row.value(Next++);
    }
    void text(const QByteArray& Name, QString& Value) { Value = FieldAsString(field(Name)); }
    void real(const QByteArray& Name, double& Value) { Value = FieldAsFloat(field(Name)); }
    void boolean(const QByteArray& Name, bool& Value) { Value = FieldAsBool(field(Name)); }
    void integer(const QByteArray& Name, int& Value) { Value = FieldAsInt(field(Name)); }
    void heatingGroup(const QByteArray& Name, HeatingSystemGroups& Value) {
        // An ordinal outside the enumeration reads as its undefined member.
        const int ordinal = FieldAsInt(field(Name));
        Value = ordinal >= 0 && ordinal <= static_cast<int>(
                                               HeatingSystemGroups::id_ElectricUnderfloorHeating)
                    ? static_cast<HeatingSystemGroups>(ordinal)
                    : HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    }
    void turbines(const QByteArray& Name, double& Value) {
        Value = static_cast<double>(FieldAsInt(field(Name)));
    }
};

struct ColumnNames {
    QStringList Names;
    template <class V> void add(const QByteArray& Name, V&) { Names << QString::fromLatin1(Name); }
    void text(const QByteArray& Name, const QString& V) { add(Name, V); }
    void real(const QByteArray& Name, const double& V) { add(Name, V); }
    void boolean(const QByteArray& Name, const bool& V) { add(Name, V); }
    void integer(const QByteArray& Name, const int& V) { add(Name, V); }
    void heatingGroup(const QByteArray& Name, const HeatingSystemGroups& V) { add(Name, V); }
    void turbines(const QByteArray& Name, const double& V) { add(Name, V); }
};

bool IsNumberType(const QVariant& Field) {
    switch (Field.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

bool EpcRowValues::set(QStringView Column, const QVariant& Value) {
    const EpcColumn* column = FindEpcColumn(Column);
    if (column == nullptr || column->Type == EpcColumnType::Key)
        return false;
    for (auto& [known, value] : m_values)
        if (known == column) {
            value = Value;
            return true;
        }
    m_values.emplace_back(column, Value);
    return true;
}

int FieldAsInt(const QVariant& Field) {
    if (Field.isNull())
        return 0;
    if (IsNumberType(Field))
        return static_cast<int>(Field.toLongLong());
    if (Field.typeId() == QMetaType::Double) {
        const double value = std::trunc(Field.toDouble());
        return std::isfinite(value) && std::fabs(value) < 2147483648.0 ? static_cast<int>(value)
                                                                       : 0;
    }
    return ValInt(Field.toString());
}

bool FieldAsBool(const QVariant& Field) {
    if (Field.isNull())
        return false;
    const QString text = Field.toString();
    return text == u"-1" || text == u"True";
}

double FieldAsFloat(const QVariant& Field) {
    if (Field.isNull())
        return 0;
    bool ok = false;
    const double value = Field.toDouble(&ok);
    return ok ? value : 0;
}

QString FieldAsString(const QVariant& Field) {
    if (Field.isNull())
        return {};
    return Field.toString();
}

void SaveEPCRecord(const EPCRecord& Record, EpcRowValues& Row) {
    Row.set(u"Status", 1);
    ColumnWriter writer{Row};
    TransferEpcRecordColumns(writer, Record);
}

void ReadEPCRecordColumns(const QSqlQuery& Row, EPCRecord& Record) {
    ColumnReader reader{Row};
    TransferEpcRecordColumns(reader, Record);
}

QStringList EPCRecordColumnNames() {
    static const QStringList names = [] {
        ColumnNames columns;
        const EPCRecord record;
        TransferEpcRecordColumns(columns, record);
        return columns.Names;
    }();
    return names;
}
