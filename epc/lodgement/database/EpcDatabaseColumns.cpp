#include "epc/lodgement/database/EpcDatabaseColumns.h"

#include <QByteArray>

#include <array>
#include <vector>

namespace {

using T = EpcColumnType;

// Built once from the bookkeeping columns, the summary columns, the three feature-table
// column groups of ten rows each and the stored documents.
struct EpcColumnTable {
    std::array<QByteArray, 30> FeatureNames;
    std::vector<EpcColumn> Columns;

    EpcColumnTable() {
        const EpcColumn head[] = {
            {"EPC_ID", T::Key},
            {"DateAdded", T::DateAdded},
            {"Status", T::Integer},
            {"UPRN", T::Text},
            {"DwellingNameWithinCXPProject", T::Text},
            {"Kivo_CXPFileName", T::Text},
            {"ApprovalCompanyID", T::Integer},
            {"EPCReferenceNumber", T::Text},
            {"UploadResultID", T::Integer},
            {"UploadResultText", T::Text},
            {"Add1", T::Text},
            {"Add2", T::Text},
            {"Add3", T::Text},
            {"Add4", T::Text},
            {"PostCode", T::Text},
        };
        Columns.assign(std::begin(head), std::end(head));
        const char* groups[] = {"Page3TableCol2Strs", "Page3TableCol3Strs", "Page3TableCol4Strs"};
        for (int g = 0; g < 3; ++g)
            for (int row = 0; row < 10; ++row) {
                QByteArray& name = FeatureNames[static_cast<std::size_t>(g * 10 + row)];
                name = QByteArray(groups[g]) + QByteArray::number(row);
                Columns.push_back({name.constData(), T::Text});
            }
        const EpcColumn tail[] = {
            {"TotalFloorArea", T::Real},
            {"HouseType", T::Text},
            {"BuildingProjectDate", T::Text},
            {"AnnualCostSaving_101", T::Real},
            {"AnnualCostSaving_102", T::Real},
            {"AnnualCostSaving_103", T::Real},
            {"AnnualCostSaving_104", T::Real},
            {"ImprovedEIValue_101", T::Real},
            {"ImprovedEIValue_102", T::Real},
            {"ImprovedEIValue_103", T::Real},
            {"ImprovedEIValue_104", T::Real},
            {"ImprovedSAPValue_101", T::Real},
            {"ImprovedSAPValue_102", T::Real},
            {"ImprovedSAPValue_103", T::Real},
            {"ImprovedSAPValue_104", T::Real},
            {"BaseSAPValue", T::Real},
            {"BaseEIValue", T::Real},
            {"PotentailCO2AnnualEmmisions_101", T::Real},
            {"TonnesOfCO2PerYear", T::Real},
            {"PotentailAnnualEnergyUse_101", T::Real},
            {"TotalPrimaryEnergyPerm2", T::Real},
            {"AnnualHeatingCostPotential_101", T::Real},
            {"AnnualHeatingCostCurrent", T::Real},
            {"AnnualLightingCostCurrent", T::Real},
            {"AnnualLightingCostPotential_101", T::Real},
            {"AnnualHotWaterCostCurrent", T::Real},
            {"AnnualHotWaterCostPotential_101", T::Real},
            {"LEL_UsefullImprovement_101", T::Boolean},
            {"SolarWaterHeatingUsefullImprovement_102", T::Boolean},
            {"PhotovoltaicsUsefullImprovement_103", T::Boolean},
            {"WindTurbineUsefullImprovement_104", T::Boolean},
            {"PrimeHeatingGroup", T::Integer},
            {"CHPFuelName", T::Text},
            {"PrimeFuelName", T::Text},
            {"SecondFuelName", T::Text},
            {"GlobalPrimeHeatingSystemGroupCode", T::Integer},
            {"GlobalPrimeHeatingSystemSubGroupCode", T::Integer},
            {"GlobalPrimeHeatingSystemSystemCode", T::Integer},
            {"SolarPannelArea", T::Real},
            {"PhotovoltaicsPeakkW", T::Real},
            {"WindTurbines_NumberOfTurbines", T::Real},
            {"SeparatedConservatoryWithFixedHeater", T::Boolean},
            {"DwellingHasFixedAirConditioning", T::Boolean},
            {"EPCHasHotWaterTank", T::Boolean},
            {"LowOrZeroCarbonEnergySources", T::Text},
            // The stored documents last: a row's later columns are read without passing
            // through them.
            {"SAP05-ReportXML", T::Text},
            {"DrafteEPC_PDF", T::Blob},
            {"EPC_PDF", T::Blob},
            {"Kivo_CXPFile", T::Blob},
        };
        Columns.insert(Columns.end(), std::begin(tail), std::end(tail));
    }
};

const EpcColumnTable& ColumnTable() {
    static const EpcColumnTable table;
    return table;
}

const char* SqlType(EpcColumnType Type) {
    switch (Type) {
    case T::Key:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case T::DateAdded:
        return "TEXT NOT NULL DEFAULT (datetime('now','localtime'))";
    case T::Integer:
    case T::Boolean:
        return "INTEGER";
    case T::Real:
        return "REAL";
    case T::Text:
        return "TEXT";
    case T::Blob:
        return "BLOB";
    }
    return "TEXT";
}

} // namespace

std::span<const EpcColumn> EpcColumns() {
    return ColumnTable().Columns;
}

const EpcColumn* FindEpcColumn(QStringView Name) {
    for (const EpcColumn& column : EpcColumns())
        if (Name == QLatin1String(column.Name))
            return &column;
    return nullptr;
}

QString QuotedColumn(const EpcColumn& Column) {
    return u'"' + QLatin1String(Column.Name) + u'"';
}

QString EpcTableCreateStatement() {
    QStringList parts;
    for (const EpcColumn& column : EpcColumns())
        parts << QuotedColumn(column) + u' ' + QLatin1String(SqlType(column.Type));
    return QStringLiteral("CREATE TABLE \"EPCs\" (") + parts.join(QStringLiteral(", ")) + u')';
}
