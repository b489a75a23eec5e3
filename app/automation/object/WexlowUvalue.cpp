/*
 * Answers one automation call for a U-value from a template project. The arguments are gathered
 * into one struct, the template is loaded into the global project, and the construction matching
 * the element is filled in, altered by the layer rules and calculated. Control then splits: with a
 * positive target and a layer that may vary, the result is the list of insulations that meet the
 * target; otherwise it is the U-value text, and a report is written as well. A failed load or
 * lookup puts its message in the error argument and returns early. The settings changed on the way
 * are program-wide and are not put back here.
 */
#include "app/automation/object/FirmTexts.h"
#include "app/automation/object/FirmUvalueCommon.h"
#include "app/automation/object/TCalvixObject.h"
#include "app/automation/object/WexlowLayerRules.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueResultTexts.h"

namespace {

const QString kErrorStr = QStringLiteral("ErrorStr");
const QString kUvalueResult = QStringLiteral("UvalueResult");

// A "^"-separated field of a text as a number: an empty field is 0, any other text that is not
// a number fails the call.
double CaretReal(const QString& Text, int Field) {
    // Passing the field through AutomationArguments gives it the same number rules as a directly
    // passed argument. Fields count from 0, so field 1 of "3^50^Board" gives 50.
    AutomationArguments value;
    value.set(QStringLiteral("field"), Text.section(u'^', Field, Field));
    return value.real(QStringLiteral("field"));
}
int CaretInteger(const QString& Text, int Field) {
    AutomationArguments value;
    value.set(QStringLiteral("field"), Text.section(u'^', Field, Field));
    return value.integer(QStringLiteral("field"));
}

WexlowInputs ReadInputs(const AutomationArguments& Args) {
    const QString insulation1 = Args.text(QStringLiteral("InsulationLayer1CB"));
    const QString insulation2 = Args.text(QStringLiteral("InsulationLayer2CB"));
    WexlowInputs in;
    in.Element = Args.integer(QStringLiteral("Element"));
    in.WaterproofMembrane = Args.integer(QStringLiteral("WaterproofMembraneCB"));
    in.Deck = Args.integer(QStringLiteral("DeckCB"));
    in.Ceiling = Args.integer(QStringLiteral("CeilingCB"));
    in.OuterLeaf = Args.integer(QStringLiteral("OuterLeafCB"));
    in.StudDepth = Args.integer(QStringLiteral("StudDepthCB"));
    in.OuterFinish = Args.integer(QStringLiteral("OuterFinishCB"));
    in.Insulation1 = CaretReal(insulation1, 1);
    in.Insulation1Id = CaretInteger(insulation1, 0);
    in.Insulation2 = CaretReal(insulation2, 1);
    in.Insulation2Name = insulation2.section(u'^', 0, 0);
    // Insulation 1 must have a numeric id, but this first field may be a name, so text that is not
    // a number becomes id 0 instead of failing the call.
    in.Insulation2Id = TextToIntDef(in.Insulation2Name, 0);
    in.RafterSpacing = Args.real(QStringLiteral("RafterSpacingCB"));
    in.RafterDepth = Args.real(QStringLiteral("RafterDepthCB"));
    in.RafterWidth = Args.real(QStringLiteral("RafterWidthCB"));
    in.WallCavityDepth = Args.real(QStringLiteral("WallCavityDepthmmEC"));
    in.InnerLeafConductivity = Args.real(QStringLiteral("InnerLeafCB"));
    in.InnerLeafThickness = Args.real(QStringLiteral("InnerLeafThicknessEC"));
    in.InnerFinish = Args.integer(QStringLiteral("InnerFinishCB"));
    in.OuterLeafThickness = Args.real(QStringLiteral("OuterLeafThicknessEC"));
    in.SlabThickness = Args.real(QStringLiteral("mmSlabThicknessEC"));
    return in;
}

// The construction whose name's first "|" field is the number; none when there is none.
TConstruction* FindElement(int Number) {
    StringList<TConstruction>& list = GlobalProject().UvalueObjectsList;
    for (int i = 0; i < list.count(); ++i) {
        bool ok = false;
        // toInt returns 0 for text that is not a number, so without the ok test such a name would
        // match a search for 0. A name "5|Flat roof" matches 5; with duplicates the first in the
        // list wins.
        if (list.object(i)->ConstructionName.section(u'|', 0, 0).trimmed().toInt(&ok) == Number &&
            ok)
            return list.object(i);
    }
    return nullptr;
}

// The report settings of the Wexlow reports, which stay for the rest of the process.
void WexlowReportSettings(const FirmTexts& Texts) {
    gPrint.PrintHeader = true;
    CompanyDetailsForPrintRecord& company = gCore.GlobalCompanyDetails[0];
    // Starts from an empty record so that no detail from an earlier report shows beside the values
    // set below.
    company = CompanyDetailsForPrintRecord{};
    company.LogoFileName = QStringLiteral("Wexlow.bmp");
    company.mmLogoTop = 0;
    company.mmLogoLeft = 0;
    company.mmLogoWidth = 210;
    company.DisclaimerUvalueText = Texts.WexlowDisclaimer;
    gCore.GlobalCompanyDetailsIndex = 1;
    gCore.mmAddressTop = 10;
    gCore.mmAddressCL = 52;
    gShell.PrintUvalueConstructionTotalThickness = false;
}

} // namespace

void TCalvixObject::DontUseWexlowUvalue(AutomationArguments& Args) {
    // Cleared first, so an empty text after the call means that none of the error returns below
    // was taken.
    Args.set(kErrorStr, QString());
    KeepMessagesSuppressed();
    gUvalue.GlobalRoundDownThermalResistance = false;
    gCore.IsDunmere = false;
    // Read before the template is loaded, so a malformed number here fails the call while the
    // global project is still as it was.
    const WexlowInputs inputs = ReadInputs(Args);

    const QString file = FindFirmTemplate(QStringLiteral("WexlowUvalues.CXP"));
    if (file.isEmpty()) {
        Args.set(kErrorStr, QStringLiteral("File not found"));
        return;
    }
    TUvalueAndSAPProject& project = GlobalProject();
    // Zero means loaded; any other code ends the call and is quoted in the error text.
    if (const int error = project.loadProjectFile(file, false, QString(), false)) {
        Args.set(kErrorStr, QStringLiteral("Error %1 (WexlowUvalue)").arg(error));
        return;
    }
    m_tree.Rebuild();
    // Element counts from 0 and the template's names from 1: Element 4 looks for the name starting
    // "5|".
    TConstruction* construction = FindElement(inputs.Element + 1);
    if (!construction) {
        Args.set(kErrorStr, QStringLiteral("Element not found ()"));
        return;
    }

    // Thirteen fields are asked for because the fixed indexes below reach 12: 0 to 5 are the
    // client, 6 the telephone, 7 to 12 the project.
    const QStringList info = FirmFields(Args.text(QStringLiteral("ProjectInfoStr")), 13);
    for (int i = 0; i < 6; ++i)
        construction->ConstructionClient[static_cast<std::size_t>(i)] = info.at(i);
    construction->ClientTel = info.at(6);
    for (int i = 0; i < 6; ++i)
        construction->ConstructionProjectStrs[static_cast<std::size_t>(i)] = info.at(7 + i);
    construction->ConstructionProjectDate = FirmProjectDate();
    // Only elements 19 to 23 take this ratio from the arguments; for the others the argument is
    // not even read and the template's value stays.
    if (inputs.Element >= 19 && inputs.Element <= 23)
        construction->FloorPOverA = Args.real(QStringLiteral("POverAEC"));

    // Must come before the calculation, which has to see the changed layers. The result may point
    // at a layer, so the construction has to outlive it.
    const WexlowRuleResult rules = ApplyWexlowLayerRules(*construction, inputs);
    CalculateUvalue(*construction, false);

    const double target = Args.real(QStringLiteral("TargetUvalueEC"));
    // A target of zero or below, or a group without a varying layer, falls through to the single
    // result and report. The search returns before the naming, the report settings and the report.
    if (target > 0 && rules.Variable) {
        Args.set(kUvalueResult,
                 WexlowTargetSearch(*construction, rules, inputs,
                                    Args.text(QStringLiteral("AllInsulationsEC")), target));
        return;
    }
    QString result = getCombinedUvalueStr(*construction, false, false, false,
                                          AustralianHeatflowInOutTypes::id_ReturnUK, false);
    // The superscript two is swapped for its HTML entity in the returned text only.
    Args.set(kUvalueResult, result.replace(QStringLiteral("²"), QStringLiteral("&sup2;")));
    NameAndSelectFirmConstruction(*construction, m_tree);
    // These settings have to be in place before the report is written on the next line.
    WexlowReportSettings(ReadFirmTexts());
    WriteFirmReport(Args.text(QStringLiteral("OutputFileName")), *construction, false);
}
