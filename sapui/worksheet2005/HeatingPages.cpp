// The "Water heating", "Primary heating" and "Secondary heating" pages of the SAP 2005 worksheet
// dialog: the heating group lists, which the frame fills at creation, and the parts of the
// transfer steps these pages hold. Their controls, cascades and the boiler efficiency group are
// added with the pages' own rules; until then the steps keep the dwelling's heating and hot
// water as they are.

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"

#include <QComboBox>
#include <QFormLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

void Dlg::BuildHeatingPages(QWidget*, QWidget* Primary, QWidget* Secondary) {
    // The primary heating groups: eight, or six in Jersey (no community heating scheme, no
    // electric underfloor heating); the dwelling is the one the dialog is made for.
    const int groups = m_dwelling.Country == Countries::id_Jersey ? 6 : 8;
    QStringList primary;
    for (int group = 0; group < groups; ++group)
        primary << HeatingGroupNames[static_cast<std::size_t>(group)].toString();
    PrimSpaceHeatingGroupCB = NamedList(QStringLiteral("PrimSpaceHeatingGroupCB"), primary);
    auto* primaryRows = new QFormLayout(Primary);
    primaryRows->addRow(QStringLiteral("Heating group"), PrimSpaceHeatingGroupCB);

    SecondSpaceHeatingGroupCB =
        NamedList(QStringLiteral("SecondSpaceHeatingGroupCB"),
                  {HeatingGroupNames[0].toString(), HeatingGroupNames[4].toString()});
    auto* secondaryRows = new QFormLayout(Secondary);
    secondaryRows->addRow(QStringLiteral("Heating group"), SecondSpaceHeatingGroupCB);
}

// ---- The heating pages' parts of the transfer steps ----

void Dlg::LoadWaterHeatingFirstPass(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(4, D);
}
void Dlg::SaveWaterHeating(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(4, D);
}
void Dlg::LoadHeatingCascades(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(5, D);
}
void Dlg::SaveHeatingSystems(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(5, D);
}
void Dlg::LoadEmittersAndCommunityHeating(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(7, D);
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
}
void Dlg::SaveEmittersAndCommunityHeating(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(7, D);
}

// Nothing yet: the pages' controls keep the dwelling's heating and hot water as they are.
void Dlg::LoadHeatingPart(int, const TSAP_V98_Dwelling&) {}
void Dlg::SaveHeatingPart(int, TSAP_V98_Dwelling&) const {}

// ---- Helpers of these pages ----

void Dlg::UpdateBoilerEfficiencyControls() {}
void Dlg::ShowHeatEmitters() {}
void Dlg::SetupControls() {}
