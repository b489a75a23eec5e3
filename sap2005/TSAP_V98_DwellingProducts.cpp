// The SAP 2005 dwelling's one-line summaries of its database boiler and ventilation unit, and the
// specific fan power of user-entered ventilation data.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2005/MechVentInUseFactors.h"

namespace {

using Vent = BuildingVentilationsV98;

// Flow weights (l/s) of a kitchen fan and of a fan of another wet room.
constexpr double kKitchenFanWeight = 13;
// A wet room other than the kitchen counts for less because the weights stand for the flow each
// fan moves: one kitchen fan weighs as much as 13/8, or about 1.6, other fans.
constexpr double kOtherRoomFanWeight = 8;

// Through-wall fans have no duct.
constexpr int kNoDuct = 2;

// "Name Manu Model Qualifier Index" of a ventilation unit record and its maker.
template <class Unit> QString VentilationUnitSummary(const QString& MakerName, const Unit& Record) {
    // All five values go in through one call, which fills the placeholders in a single pass, so a
    // percent sign followed by a digit inside a product name stays as text. Chained calls would
    // take it for a placeholder.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(MakerName, QString(Record.ManuName), QString(Record.Model), QString(Record.Quaifier),
             QString::number(Record.Index));
}

} // namespace

QString TSAP_V98_Dwelling::getBoilerSummaryStr(bool IncEff) const {
    (void)IncEff; // both efficiencies are shown by the SAP 2009/2012 dwelling only
    // Both the boiler record and its maker are needed. A dwelling with only one of them gets an
    // empty summary.
    if (!Boiler || !BoilerMaker)
        return QString();
    QString summary =
        QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(BoilerMaker->Name, QString(Boiler->Manu), QString(Boiler->Model),
                 QString(Boiler->Quaifier), QString(Boiler->ID), QString::number(Boiler->Index));
    const double efficiency = Boiler->getEfficiencyz();
    // An efficiency of zero or less is left out of the text rather than printed as a figure.
    if (efficiency > 0)
        summary.prepend(QStringLiteral("Eff %1%").arg(FormatFixed(efficiency, 2)));
    return summary;
}

// The parameter hides the dwelling's own VentType, so the summary follows the type the caller asks
// for.
QString TSAP_V98_Dwelling::getMechVentSummaryStr(BuildingVentilationsV98 VentType) const {
    return MechVentSummary(VentType, CentralMEV_MVHR.get(), DeCentralMEV.get());
}

// The unit records come from the caller, but the maker's name is still the dwelling's
// MechVentMaker. A caller passing other records must make sure that they belong to that maker.
QString TSAP_V98_Dwelling::MechVentSummary(BuildingVentilationsV98 VentType,
                                           const TCentralMEV_MVHR* Central,
                                           const TDeCentralMEV* Decentral) const {
    if (!MechVentMaker)
        return QString();
    // The type decides which record is read: three central types share one record, and the
    // decentralised type has its own. A record of the other kind is ignored even when it is
    // present.
    switch (VentType) {
    case Vent::id_V98BalancedMechNoRecover:
    case Vent::id_V98BalancedMechWithRecover:
    case Vent::id_zV98WholeHouseExtracrVentilation:
        return Central ? VentilationUnitSummary(MechVentMaker->Name, *Central) : QString();
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        return Decentral ? VentilationUnitSummary(MechVentMaker->Name, *Decentral) : QString();
    default:
        return QString();
    }
}

double TSAP_V98_Dwelling::getSPFFromUserDefinedData() const {
    // Here VentType is the dwelling's own. Every type but the decentralised one has a single
    // entered fan power, which is scaled by the factor for the entered duct type.
    if (VentType != Vent::id_V98DecentralizedWholeHouseExtracrVentilation)
        return DuctSFPFactor(VentType, zMechVentDuctType) * MechVentUserDefinedSPF;

    // Two factors are needed because one dwelling can mix ducted and through-wall fans. The
    // entered duct type applies to the first kind only.
    return DecentralisedFanPower(DuctSFPFactor(VentType, zMechVentDuctType),
                                 DuctSFPFactor(VentType, kNoDuct));
}

double TSAP_V98_Dwelling::DecentralisedFanPower(double DuctedFactor,
                                                double ThroughWallFactor) const {
    const struct {
        double factor;
        double spf;
        double weight;
        int number;
    } groups[] = {
        {DuctedFactor, Kit_Room_SPF, kKitchenFanWeight, Kit_Room_Num},
        {DuctedFactor, Kit_Duct_SPF, kKitchenFanWeight, Kit_Duct_Num},
        {ThroughWallFactor, Kit_Wall_SPF, kKitchenFanWeight, Kit_Wall_Num},
        {DuctedFactor, Other_Room_SPF, kOtherRoomFanWeight, Other_Room_Num},
        {DuctedFactor, Other_Duct_SPF, kOtherRoomFanWeight, Other_Duct_Num},
        {ThroughWallFactor, Other_Wall_SPF, kOtherRoomFanWeight, Other_Wall_Num},
    };
    double weightedPower = 0;
    double flow = 0;
    for (const auto& g : groups) {
        // A group with no fans adds nothing to either sum, so a fan power left in its field has no
        // influence.
        weightedPower += g.factor * g.spf * g.weight * g.number;
        flow += g.weight * g.number;
    }
    // The result is an average weighted by flow. With factors of 1, one kitchen fan at 0.3 and two
    // other fans at 0.2 give (3.9 + 3.2) / (13 + 16), about 0.245.
    return Over(weightedPower, flow);
}
