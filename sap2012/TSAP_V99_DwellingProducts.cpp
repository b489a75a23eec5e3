// The SAP 2009/2012 dwelling's one-line summaries of its database products, and the specific fan
// power of user-entered ventilation data.

#include "core/text/NumberFormat.h"
#include "sap2005/MechVentInUseFactors.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/ProductDatabaseLists.h"

namespace {

using Vent = BuildingVentilationsV98;

// Through-wall fans have no duct.
constexpr int kNoDuct = 2;

// The database storage heaters of a storage-heater list ("count|product index" entries joined by
// "¬"), each "count x index brand model qualifier", joined by " / "; heaters not in the loaded
// database are left out.
QString StorageHeatersSummary(const QString& HeaterList) {
    QStringList heaters;
    for (const QString& entry : HeaterList.split(QChar(0x00AC), Qt::SkipEmptyParts)) {
        const QString count = entry.section(QLatin1Char('|'), 0, 0);
        const QString index = entry.section(QLatin1Char('|'), 1, 1);
        const TBoiler2009* heater =
            gProductDatabase.GlobalBoiler2009List.findByIndex(index.trimmed().toInt());
        if (!heater)
            continue;
        heaters << QStringLiteral("%1 x %2 %3").arg(count, index, heater->BrandModelQualifier());
    }
    return heaters.join(QStringLiteral(" / "));
}

} // namespace

QString TSAP_V99_Dwelling::getBoilerSummaryStr(bool IncEff) const {
    QString summary;
    if (Boiler && BoilerMaker) {
        summary = Boiler->BrandModelQualifier();
        if (IncEff && Boiler->SAPWinterSeasonalEfficiency > 0)
            summary.prepend(QStringLiteral("Eff %1% / %2% ")
                                .arg(FormatFixed(Boiler->SAPSummerSeasonalEfficiency, 2),
                                     FormatFixed(Boiler->SAPWinterSeasonalEfficiency, 2)));
    }
    if (PrimeHeatingGroup != HeatingSystemGroups::id_Storage)
        return summary;
    if (SourceOfBoilerEff != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
        return QString();
    return StorageHeatersSummary(getAS(StringValue::DatabaseStorageHeaters));
}

QString TSAP_V99_Dwelling::getHeatPumpSummaryStr() const {
    if (!HeatPump2009 || !BoilerMaker)
        return QString();
    return HeatPump2009->BrandModelQualifier();
}

QString TSAP_V99_Dwelling::getMechVentSummaryStr(BuildingVentilationsV98 VentType) const {
    return MechVentSummary(VentType, zCentralMEV_MVHR_2009.get(), DeCentralMEV_2009.get());
}

double TSAP_V99_Dwelling::getSPFFromUserDefinedData() const {
    const auto inUseFactor = [this](int DuctType) {
        return SFPInUseFactor(
            VentType, DuctType,
            ApprovedInstallation{getAB(BoolValue::ApprovedVentilationInstallation)},
            InsulatedDucting{MechVentInsulatedDuct}, getSAPVersion(),
            RigidForBalancedDucts{getDuctFromDatabase()});
    };
    if (VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation)
        return DecentralisedFanPower(inUseFactor(zMechVentDuctType), inUseFactor(kNoDuct));
    return inUseFactor(zMechVentDuctType) * MechVentUserDefinedSPF;
}
