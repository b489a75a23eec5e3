#pragma once

#include "sapmodel/project/MultipleDwellingMember.h"

class TSAP_V98_Dwelling;

// What a multiple-dwelling group and the project look-ups read of a SAP 2005 dwelling: its SAP
// version (through the dwelling's virtual getSAPVersion, so a SAP 2009/2012 dwelling gives its
// own until it hands out a member of its own), its total floor area and its emission rates. A
// dwelling that needs calculating is calculated first, as its rating getters do. SAP 2005 has no
// fabric energy efficiency: those figures are 0.
class Sap2005GroupMember final : public MultipleDwellingMember {
public:
    explicit Sap2005GroupMember(TSAP_V98_Dwelling& Dwelling) : m_dwelling(Dwelling) {}

    int getSAPVersion() override;
    double getMemberTotalFloorArea() override;
    double getTCER() override;
    double getDCER() override;
    double getTargetFEE() override { return 0; }
    double get2012TargetFEE() override { return 0; }
    double getFEE() override { return 0; }

private:
    // Runs the worksheet when the dwelling's inputs changed since its last run.
    void CalculateWhenNeeded();

    TSAP_V98_Dwelling& m_dwelling;
};
