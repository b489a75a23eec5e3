/*
 * Builds a SAP 2009/2012 dwelling and manages the sub-dwellings that its other calculation kinds
 * work in. The constructor makes none of them; SubDwelling, CreateSubDwellings and
 * SecondMainHeatingSlot make them on first need and link them back to their owner.
 * SubDwellingField is the single map from a kind to the field that owns it, used both to create
 * and to find. Report and checklist rows are left to hooks in gSap2012, so they depend on what has
 * been registered there.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "sap2012/Sap2012Globals.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapChecklistSections.h"

namespace {

using Kind = V98SAPTypes;

// The sub-dwellings of an actual dwelling, in the order it creates them.
constexpr Kind kActualDwellingSubKinds[] = {
    Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType,
    Kind::HeatDemand_V98_SAPTypes,
    Kind::zTER_FEE_V98_SAPTypes,
    Kind::TargetTER_V98_SAPTypes,
    Kind::Ratings_V98SAPTypes,
    Kind::zFabricEnergyEfficiency_V98SAPTypes,
    Kind::StandardCase_V98SAPTypes,
    Kind::ImprovedDwelling_V98SAPType,
    Kind::EPCCostEmmAndPrimEnergy_V98_SAPType,
};

// The highest calculation kind.
constexpr int kLastKind = static_cast<int>(Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType);

} // namespace

TSAP_V99_Dwelling::TSAP_V99_Dwelling(V98SAPTypes NewV98SAPType)
    : TSAP_V98_Dwelling(NewV98SAPType, WithoutSubDwellings{}) {
    SAP_981 = true;
    CreateCSHObjects = true;
    BuildingType = BuildingTypes::id_SAP_V99_Dwelling;
    // Only the actual dwelling is its own parent. A sub-dwelling gets its parent links after
    // construction, from CreateSubDwelling or the slot, so code in this constructor must not
    // follow them for other kinds.
    if (V98SAPType == Kind::ActualDER_V98SAPTypes)
        ParentSAP_V99_Dwelling = this;

    // The sub-dwellings are created when a run or a caller first needs them (CreateSubDwellings,
    // SecondMainHeatingSlot): a dwelling read from a project file and never calculated does
    // without them.

    WWHRSystem1 = std::make_unique<TWWHR>();
    // These product records start as default-made objects, not null, and a look-up later replaces
    // them. Boiler and HeatPump2009 are not among those made here.
    WWHRSystem2 = std::make_unique<TWWHR>();
    FGHRSystem = std::make_unique<TFGHR>();
    DHWOnlyHeatNetwork = std::make_unique<TComHeatingNetwork>();
    HeatNetwork = std::make_unique<TComHeatingNetwork>();
    TTZCHeatingControl = std::make_unique<THeatingControl>();
    CompensatingHeatingControl = std::make_unique<THeatingControl>();
    zCentralMEV_MVHR_2009 = std::make_unique<TCentralMEV_MVHR_2009>();
    DeCentralMEV_2009 = std::make_unique<TDeCentralMEV_2009>();
    MVHRDuct = std::make_unique<TMVHRDuct_2012>();

    // The defaults are copied at construction, so a later change in gSap2012 reaches only
    // dwellings made after it. That includes sub-dwellings, which may be made long after their
    // owner.
    SetAR(RealValue::PaybackFeedInTariff, gSap2012.Default_r_FeedinTarrif);
    SetAR(RealValue::PaybackElectricityPrice, gSap2012.Default_r_UnitElectrictyCost);
    SetAR(RealValue::PaybackExportTariff, gSap2012.Default_r_UnitSoldBackElectrictyCost);
    SetAR(RealValue::PaybackPercentUsedInDwelling, gSap2012.Default_r_BeteForHome);
    SetAR(RealValue::PaybackAssessmentYears, gSap2012.Default_r_AssesmentPeriodYears);
    SetAR(RealValue::PaybackRPI, gSap2012.Default_r_RPI);
    SetAR(RealValue::PaybackEnergyInflation, gSap2012.Default_r_AnnualEnergyInflation);
    SetAR(RealValue::PaybackPanelDegradation30Years,
          gSap2012.Default_r_Year30PanelDegredationPercent);
    SetAR(RealValue::PVSystemLossPercent, gSap2012.Default_r_SystemLossPercent);
    SetAR(RealValue::PaybackPercentExported, gSap2012.Default_r_PercentGenerationExported);
    SetAB(BoolValue::JunctionsInListForm, true);
}

TSAP_V99_Dwelling::~TSAP_V99_Dwelling() = default;

// Only keeps the reference; the owner's kind is read when the slot is used, not here.
SecondMainHeatingSlot::SecondMainHeatingSlot(TSAP_V99_Dwelling& Owner) : m_owner(Owner) {}

// Defaulted here because the slot's header only declares TSAP_V99_Dwelling, and unique_ptr needs
// the complete type to delete it.
SecondMainHeatingSlot::~SecondMainHeatingSlot() = default;

SecondMainHeatingSlot::operator bool() const {
    return m_owner.V98SAPType == Kind::ActualDER_V98SAPTypes ||
           m_owner.V98SAPType == Kind::StandardCase_V98SAPTypes;
}

TSAP_V99_Dwelling* SecondMainHeatingSlot::get() const {
    // The kind test ends the chain: the sub-dwelling is itself of the second main heating kind, so
    // its own slot stays empty. For such owners get() gives null, so -> and * may be used only
    // where the slot tests true.
    if (!m_dwelling && *this) {
        m_dwelling = std::make_unique<TSAP_V99_Dwelling>(Kind::SecondMainHeating_V98SAPTypes);
        m_dwelling->ParentSAP_V99_Dwelling = &m_owner;
        m_dwelling->ParentSAP_V98_Dwelling = &m_owner;
        // The version a new dwelling reads, kept in its store as the project file keeps it.
        m_dwelling->SetSAPVersion(m_dwelling->getSAPVersion());
    }
    return m_dwelling.get();
}

// SubKind must be a kind SubDwellingField has a field for, since the result is dereferenced at
// once. A sub-dwelling already in the field is freed, which ends any pointers to it.
void TSAP_V99_Dwelling::CreateSubDwelling(V98SAPTypes SubKind) {
    auto& field = *SubDwellingField(static_cast<int>(SubKind));
    field = std::make_unique<TSAP_V99_Dwelling>(SubKind);
    field->ParentSAP_V99_Dwelling = this;
    // The SAP 2005 code reads the owner through its own parent link.
    field->ParentSAP_V98_Dwelling = this;
}

// Gives the address of the owning pointer, not of the sub-dwelling, so a caller can tell "no such
// field" (null) from "not made yet" (an empty pointer) and can fill it.
std::unique_ptr<TSAP_V99_Dwelling>* TSAP_V99_Dwelling::SubDwellingField(int SubKind) {
    // Callers pass plain numbers, so the range is checked before the cast. A new kind above the
    // present highest also needs kLastKind raised, or it is turned away here.
    if (SubKind < 0 || SubKind > kLastKind)
        return nullptr;
    switch (static_cast<Kind>(SubKind)) {
    case Kind::TargetTER_V98_SAPTypes:
        return &TargetSAP_V99_Dwelling2;
    case Kind::Ratings_V98SAPTypes:
        return &RattingsSAP_V99_Dwelling;
    case Kind::zFabricEnergyEfficiency_V98SAPTypes:
        return &FabricSAP_V99_Dwelling;
    case Kind::StandardCase_V98SAPTypes:
        return &CSHStandardCaseActual_V99_Dwelling;
    case Kind::zTER_FEE_V98_SAPTypes:
        return &TargetFEESAP_V99_Dwelling;
    case Kind::HeatDemand_V98_SAPTypes:
        return &zHeatDemandSAP_V99_Dwelling;
    case Kind::EPCCostEmmAndPrimEnergy_V98_SAPType:
        return &zEPCCostEmmAndPrimEnergySAP_V99_Dwelling;
    case Kind::ImprovedDwelling_V98SAPType:
        return &ImprovedDwellingSAP_V99_Dwelling;
    case Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType:
        return &ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling;
    // Kinds without a field end here, such as the second main heating, which has its own slot.
    default:
        return nullptr;
    }
}

void TSAP_V99_Dwelling::CreateSubDwellings() {
    if (V98SAPType != Kind::ActualDER_V98SAPTypes || m_subDwellingsCreated)
        return;
    // Set before the loop, so a call that arrives while the sub-dwellings are being made returns
    // instead of starting again. The flag decides, not the fields: while it stands, a field
    // emptied later is not filled again.
    m_subDwellingsCreated = true;
    for (Kind sub : kActualDwellingSubKinds)
        CreateSubDwelling(sub);
    // Called for its effect: the first get() makes the sub-dwelling.
    SecondMainHeatingSAP_V99_Dwelling.get();
}

TSAP_V99_Dwelling* TSAP_V99_Dwelling::SubDwelling(int SubKind) const {
    // Handled first because SubDwellingField has no field for this kind.
    if (SubKind == static_cast<int>(Kind::SecondMainHeating_V98SAPTypes))
        return SecondMainHeatingSAP_V99_Dwelling.get();
    // The sub-dwellings are the dwelling's working objects: asking for one creates them.
    auto* self = const_cast<TSAP_V99_Dwelling*>(this);
    auto* field = self->SubDwellingField(SubKind);
    if (!field)
        return nullptr;
    // Asking for one makes the whole set: a first request for the ratings kind also creates the
    // other eight and the second main heating. On a dwelling that is not the actual one,
    // CreateSubDwellings does nothing and the result stays null.
    if (!*field)
        self->CreateSubDwellings();
    return field->get();
}

TBuilding* TSAP_V99_Dwelling::subDwellingOfKind(int kind) {
    // Kind 0 means the dwelling asked, so on a sub-dwelling it gives that sub-dwelling and not its
    // owner.
    if (kind == 0)
        return this;
    return SubDwelling(kind);
}

bool TSAP_V99_Dwelling::getInputDataLines(InputDataLines& SectionLines) const {
    // False therefore covers both no hook and a hook that made no rows.
    if (!gSap2012.InputDataLinesHook)
        return false;
    return gSap2012.InputDataLinesHook(*this, SectionLines);
}

QString TSAP_V99_Dwelling::getCheckListSectionNumber(int SectionToReturn) const {
    int column = CheckListColumnEnglandWales;
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        break;
    case Countries::id_Scotland:
        column = CheckListColumnScotland;
        break;
    case Countries::id_NortherIreland:
        column = CheckListColumnNorthernIreland;
        break;
    // A country outside the four gives an error text, not an empty string, so a caller testing for
    // empty does not catch it.
    default:
        return QStringLiteral("Error (getCheckListSectionNumber > country).");
    }
    const int position = ChecklistGroupPosition(SectionToReturn);
    // Positions count from 1 and the table from 0, so position 1 reads element 0. Anything below 1
    // has no number and gives an empty string.
    if (position < 1)
        return QString();
    return CheckListSectionNumbersV99[static_cast<std::size_t>(column)]
                                     [static_cast<std::size_t>(position - 1)]
                                         .toString();
}

bool TSAP_V99_Dwelling::getCheckListSectionLines(int SectionToReturn,
                                                 CheckListLines& SectionLines) {
    // A caller cannot tell a missing hook from an unknown section key: both give false.
    if (!gSap2012.CheckListLinesHook)
        return false;
    return gSap2012.CheckListLinesHook(*this, SectionToReturn, SectionLines);
}

int TSAP_V99_Dwelling::getSAPVersion() const {
    // A stored 0 or other low value reads as SAP2009, while a stored 992 comes back unchanged.
    return std::max(getAI(IntValue::SAPVersion), SAPVersions::SAP2009);
}

void TSAP_V99_Dwelling::SetSAPVersion(int NewVersion) {
    // Stored as given: a version below SAP2009 stays in the store and is raised only on reading.
    SetAI(IntValue::SAPVersion, NewVersion);
}
