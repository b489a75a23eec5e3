/*
 * Works out the U-value of one construction chosen by four numbers and writes its report.
 * DontUseFennickUvalue loads a template into the global project, finds the construction by a key,
 * swaps in the layer of the wanted thickness, fills in the project details, calculates and then
 * writes. A template or construction that is not found is told in ErrorStr and not thrown. The
 * process-wide settings made on the way are not put back, so later calls in the same process start
 * with them.
 */
#include "app/automation/object/FirmTexts.h"
#include "app/automation/object/FirmUvalueCommon.h"
#include "app/automation/object/TCalvixObject.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/LayerList.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueResultTexts.h"

namespace {

const QString kErrorStr = QStringLiteral("ErrorStr");

// The report settings of the Fennick reports, which stay for the rest of the process.
void FennickReportSettings(const FirmTexts& Texts) {
    gPrint.PrintHeader = true;
    CompanyDetailsForPrintRecord& company = gCore.GlobalCompanyDetails[0];
    company.LogoFileName = QStringLiteral("Fennick.bmp");
    company.mmLogoTop = 10;
    company.mmLogoLeft = 137;
    company.mmLogoWidth = 40;
    company.CompanyName = Texts.FennickName;
    company.CompanyAddress = Texts.FennickAddress;
    company.CompanyAddress2 = Texts.FennickAddress2;
    company.CompanyTown = Texts.FennickPostcode;
    company.CompanyNumbers = Texts.FennickTelephone;
    company.zCompanyemail = Texts.FennickEmail;
    company.CompanyOtherDetails.clear();
    company.DisclaimerUvalueText = Texts.FennickDisclaimer;
    gCore.GlobalCompanyDetailsIndex = 1;
    gCore.mmAddressTop = 10;
    gCore.mmAddressCL = 52;
    gCore.GlobalMarginBmm = 45;
    gShell.PrintUvalueConstructionTotalThickness = false;
    // Never cleared: the client fax field is the project size from now on.
    gShell.GlobalFaxFieldIsProjectSize = true;
}

// Puts the alternative of the thickness (mm, rounded) in the place of the construction's
// variable layer; false when no alternative has it.
bool UseVariableLayerOfThickness(TConstruction& Construction, int Thickness) {
    TLayerList& alternatives = Construction.VarLayerCollection;
    for (int i = 0; i < alternatives.count(); ++i) {
        // Thicknesses are compared in whole millimetres, so a layer of 99.6 mm answers to 100; the
        // first match is taken.
        if (qRound(alternatives.object(i)->GetmmThickness()) != Thickness)
            continue;
        std::unique_ptr<TLayer> chosen = alternatives.takeAt(i);
        RenumberLayerKeys(alternatives);
        const int at = Construction.getVarLayerIndex();
        if (at >= 0) {
            // VarLayer refers to the layer about to leave the list, so it is cleared first and set
            // again below only if the new layer is itself a variable one.
            if (Construction.VarLayer == Construction.Layer(at))
                Construction.VarLayer = nullptr;
            RemoveLayerAtPosition(Construction.ConstructionLayers, at);
            chosen->OwnerConstruction = &Construction;
            TLayer* placed =
                InsertLayerAtPosition(Construction.ConstructionLayers, at, std::move(chosen));
            if (placed->GetLayerType() == LayerTypes::id_VariableLayer)
                Construction.VarLayer = placed;
        }
        return true;
    }
    return false;
}

} // namespace

void TCalvixObject::DontUseFennickUvalue(AutomationArguments& Args) {
    // ErrorStr goes back to the caller although it is declared as an input, so it is emptied
    // first; a text the caller sent would otherwise read as an error.
    Args.set(kErrorStr, QString());
    KeepMessagesSuppressed();
    gUvalue.GlobalRoundDownThermalResistance = true;
    gCore.IsDunmere = false;
    const int p = Args.integer(QStringLiteral("FennickProductCB"));
    const int s = Args.integer(QStringLiteral("SubstrateCB"));
    const int i = Args.integer(QStringLiteral("InsulationCB"));
    const int t = Args.integer(QStringLiteral("InsulationThicknessCB"));
    // With p 3, i 1 and s 2 the key is "22B", since 64 + 2 is the letter B. A product left out
    // reads as 0 and gives a key starting with "-1", which cannot match, as the names are cut at
    // their first hyphen.
    const QString key = QStringLiteral("%1%2%3").arg(p - 1).arg(i + 1).arg(QChar(64 + s));

    const QString file = FindFirmTemplate(QStringLiteral("FennickUvalues.CXP"));
    if (file.isEmpty()) {
        Args.set(kErrorStr, QStringLiteral("File not found"));
        return;
    }
    TUvalueAndSAPProject& project = GlobalProject();
    if (const int error = project.loadProjectFile(file, false, QString(), false)) {
        Args.set(kErrorStr,
                 QStringLiteral("Error %1 loading the template (FennickUvalue)").arg(error));
        return;
    }
    // Comes after the load so that the rows match the loaded project before a construction is
    // selected through m_tree below.
    m_tree.Rebuild();
    TConstruction* construction = nullptr;
    QString examined;
    for (int n = 0; n < project.UvalueObjectsList.count() && !construction; ++n) {
        // A name such as "22B - x" gives "22B". The variable lives outside the loop because the
        // error text shows the last name compared.
        examined =
            project.UvalueObjectsList.object(n)->ConstructionName.section(u'-', 0, 0).trimmed();
        if (examined == key)
            construction = project.UvalueObjectsList.object(n);
    }
    if (!construction) {
        Args.set(kErrorStr, QStringLiteral("Element not found (%1) ").arg(key) + examined);
        return;
    }

    // A missing thickness does not end the run: ErrorStr is set, and the calculation and the
    // report follow with the template's layers unchanged.
    if (!UseVariableLayerOfThickness(*construction, t))
        Args.set(
            kErrorStr,
            QStringLiteral("Variable layer not found %1 %2 %3 %4").arg(p).arg(s).arg(i).arg(t));

    // The 16 fields are 6 client lines, telephone, e-mail, fax, 6 project lines and the reference.
    // Index 15 is read below, so the list must have 16 entries even for a short or empty text.
    const QStringList info = FirmFields(Args.text(QStringLiteral("ProjectInfoStr")), 16);
    for (int n = 0; n < 6; ++n)
        construction->ConstructionClient[static_cast<std::size_t>(n)] = info.at(n);
    construction->ClientTel = info.at(6);
    construction->ClientEmail = info.at(7);
    construction->ClientFax = info.at(8);
    for (int n = 0; n < 6; ++n)
        construction->ConstructionProjectStrs[static_cast<std::size_t>(n)] = info.at(9 + n);
    construction->ConstructionProjectRef = info.at(15);
    construction->ConstructionProjectDate = FirmProjectDate();

    CalculateUvalue(*construction, false);
    Args.set(QStringLiteral("UvalueResult"),
             getCombinedUvalueStr(*construction, false, false, false,
                                  AustralianHeatflowInOutTypes::id_ReturnUK, false));
    NameAndSelectFirmConstruction(*construction, m_tree);
    FennickReportSettings(ReadFirmTexts());
    WriteFirmReport(Args.text(QStringLiteral("OutputFileName")), *construction, true);
}
