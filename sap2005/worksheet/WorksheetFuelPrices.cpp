// The unit prices and standing charges that the cost stages of the SAP 2005
// worksheet read, with the problem a price the tables do not hold makes.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"

#include <algorithm>

double Sap2005Worksheet::price(V98FuelIDs Fuel, double Quantity, const QString& GivenName) {
    const Sap2005Prices prices{isSap981(), m_flags.PriceForEPC};
    return checkedPrice(prices.Unit(Fuel), Quantity, Fuel, GivenName, "price");
}

double Sap2005Worksheet::standingCharge(V98FuelIDs Fuel, const QString& GivenName) {
    const Sap2005Prices prices{isSap981(), m_flags.PriceForEPC};
    const double charge = prices.StandingCharge(Fuel);
    // A charge is always paid once it is added: its quantity is the year.
    return checkedPrice(charge, 1, Fuel, GivenName, "standing charge");
}

double Sap2005Worksheet::checkedPrice(double Price, double Quantity, V98FuelIDs Fuel,
                                      const QString& GivenName, const char* What) {
    if (Price >= 0 || Quantity == 0)
        return Price;
    QString name = FuelNameByFuelID(Fuel);
    if (name.isEmpty())
        name = GivenName;
    const QString fuel = name.isEmpty() ? QStringLiteral("of code %1").arg(static_cast<int>(Fuel))
                                        : QStringLiteral("\"%1\"").arg(name);
    const QString what = QStringLiteral("no %1 for the fuel %2").arg(QLatin1String(What), fuel);
    // Once a run: the fuel may be priced at several steps. Recorded as every problem is, so a
    // sub-dwelling's own list (its box 100) knows it during its run.
    const RunProblem problem{d.V98SAPType, what};
    if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end())
        addProblem(what);
    return Price;
}
