/*
 * Answers for one dwelling held by reference, which must outlive this object; floor area and
 * getTCER rerun a stale worksheet before reading, while the version needs no calculation.
 */
#include "sap2005/Sap2005GroupMember.h"

#include "sap2005/TSAP_V98_Dwelling.h"

void Sap2005GroupMember::CalculateWhenNeeded() {
    if (m_dwelling.NeedsRecalc)
        m_dwelling.RecalcV98(false, false, false);
}

int Sap2005GroupMember::getSAPVersion() {
    return m_dwelling.getSAPVersion();
}

double Sap2005GroupMember::getMemberTotalFloorArea() {
    CalculateWhenNeeded();
    return m_dwelling.TotalFloorArea;
}

double Sap2005GroupMember::getTCER() {
    CalculateWhenNeeded();
    return m_dwelling.getTCER();
}

double Sap2005GroupMember::getDCER() {
    return m_dwelling.getDCER();
}
