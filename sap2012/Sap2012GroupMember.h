#pragma once

#include "sapmodel/project/MultipleDwellingMember.h"

class TSAP_V99_Dwelling;

// What a multiple-dwelling group and the project look-ups read of a SAP 2009/2012 dwelling: its
// version, total floor area, emission rates and fabric energy efficiencies, each from the SAP
// 2009/2012 worksheet, which runs first when the dwelling needs calculating.
class Sap2012GroupMember final : public MultipleDwellingMember {
public:
    explicit Sap2012GroupMember(TSAP_V99_Dwelling& Dwelling) : m_dwelling(Dwelling) {}

    int getSAPVersion() override;
    double getMemberTotalFloorArea() override;
    double getTCER() override;
    double getDCER() override;
    double getTargetFEE() override;
    double get2012TargetFEE() override;
    double getFEE() override;

private:
    // Runs the worksheet when the dwelling's inputs changed since its last run.
    void CalculateWhenNeeded();

    TSAP_V99_Dwelling& m_dwelling;
};
