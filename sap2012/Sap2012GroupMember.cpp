/*
 * Answers a group's questions about one dwelling by passing them on to it; the floor area, TCER
 * and 2012 target FEE first run the worksheet when NeedsRecalc is set.
 */
#include "sap2012/Sap2012GroupMember.h"

#include "sap2012/TSAP_V99_Dwelling.h"

void Sap2012GroupMember::CalculateWhenNeeded() {
    if (m_dwelling.NeedsRecalc)
        m_dwelling.RecalcV99(false, false, false, false, false, false, 0);
}

int Sap2012GroupMember::getSAPVersion() {
    return m_dwelling.getSAPVersion();
}

double Sap2012GroupMember::getMemberTotalFloorArea() {
    CalculateWhenNeeded();
    // A plain field that only a run refreshes, hence the call before it.
    return m_dwelling.TotalFloorArea;
}

double Sap2012GroupMember::getTCER() {
    CalculateWhenNeeded();
    return m_dwelling.getTCER();
}

double Sap2012GroupMember::getDCER() {
    return m_dwelling.getDCER();
}

double Sap2012GroupMember::getTargetFEE() {
    return m_dwelling.getTargetFEE();
}

double Sap2012GroupMember::get2012TargetFEE() {
    CalculateWhenNeeded();
    return m_dwelling.get2012TargetFEE();
}

double Sap2012GroupMember::getFEE() {
    return m_dwelling.getFEE();
}
