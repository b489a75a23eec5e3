// The print, preview and PDF items of the menu bars and speed bars, and the payback and psi
// commands, connected to the main window's commands.
#include "app/TCalvixMainForm.h"
#include "app/commands/print/CheckPreviewLayout.h"

#include <QAction>

// Works through tables that pair a bar and an item name with a member function, then connects each
// row in a loop. Several rows share one command, so a change to a command such as
// FilePrinterSetupClick shows on every bar that lists it.
void TCalvixMainForm::ConnectPrintCommands() {
    using F = TCalvixMainForm;
    // The bar is part of the key because item names repeat between bars: Print1 leads to the
    // U-value report on one bar and to the payback print on another.
    struct Item {
        MenuBars Bar;
        const char* Name;
        void (F::*Command)();
    };
    // The compiler checks the member functions, but the names are plain text looked up at run
    // time. A name changed in a menu has to be changed here as well.
    static constexpr Item menuItems[] = {
        {MenuBars::MainMenu, "PrintAllUvalues1", &F::PrintallUvaluecalculationsinthisProject1Click},
        {MenuBars::MainMenu, "PrintSelectedSAP1", &F::PrintselectedSAPcalculationstoPDF1Click},
        {MenuBars::SAPMainMenu, "Print1", &F::FileSAPPrintClick},
        {MenuBars::SAPMainMenu, "CreatePDF1", &F::CreateSAPPDFClick},
        {MenuBars::SAPMainMenu, "PrinterSetup1", &F::FilePrinterSetupClick},
        {MenuBars::SAPMainMenu, "Font1", &F::FileFontClick},
        {MenuBars::rdSAPMenu, "Print1", &F::FileSAPPrintClick},
        {MenuBars::rdSAPMenu, "CreatePDF1", &F::CreateSAPPDFClick},
        {MenuBars::rdSAPMenu, "PrinterSetup1", &F::FilePrinterSetupClick},
        {MenuBars::rdSAPMenu, "Font1", &F::FileFontClick},
        {MenuBars::UvalueMainMenu, "Print1", &F::FileUvaluePrintClick},
        {MenuBars::UvalueMainMenu, "CreatePDF1", &F::FileCreatePDFClick},
        {MenuBars::UvalueMainMenu, "PrinterSetup1", &F::FilePrinterSetupClick},
        {MenuBars::UvalueMainMenu, "Font1", &F::UvalueFontClick},
        {MenuBars::MultipleDwellingsMenu, "Print1", &F::PrintMultipleDwellingsSBClick},
        {MenuBars::MultipleDwellingsMenu, "CreatePDF1", &F::CreatePDF1Click},
        {MenuBars::MultipleDwellingsMenu, "PrinterSetup1", &F::FilePrinterSetupClick},
        {MenuBars::MultipleDwellingsMenu, "Font1", &F::FileFontClick},
        {MenuBars::SolarPaybackMenu, "Print1", &F::PaybackPrintClick},
        {MenuBars::SolarPaybackMenu, "CreatePDF1", &F::PaybackCreatePDFClick},
        {MenuBars::SolarPaybackMenu, "PrinterSetup1", &F::FilePrinterSetupClick},
        {MenuBars::SolarPaybackMenu, "Font1", &F::FileFontClick},
        {MenuBars::SolarPaybackMenu, "PaybackDetails1", &F::PaybackDetailsClick},
        {MenuBars::PsiMainMenu, "PsiPrint1", &F::MenuItem70Click},
        {MenuBars::PsiMainMenu, "ProjectInformation1", &F::PsiProjectInformationClick},
    };
    for (const Item& item : menuItems)
        Connect(MenuBarItems(item.Bar).action(item.Name), item.Command);

    // The same layout as the menu rows, but with a bar type of its own, so a speed bar cannot be
    // put into the menu table by mistake.
    struct Button {
        SpeedBars Bar;
        const char* Name;
        void (F::*Command)();
    };
    // The SAP and rdSAP bars share one print command, which works out the kind of dwelling from
    // the selection when it runs.
    static constexpr Button buttons[] = {
        {SpeedBars::SAPSpeedBar, "PrintBT", &F::FileSAPPrintClick},
        {SpeedBars::rdSAPSpeedBar, "PrintBT", &F::FileSAPPrintClick},
        {SpeedBars::UvalueSpeedBar, "PrintBT", &F::FileUvaluePrintClick},
        {SpeedBars::UvalueSpeedBar, "PrintToPDFBT", &F::FileCreatePDFClick},
        {SpeedBars::MultipleDwellingsSpeedBar, "PrintBT", &F::PrintMultipleDwellingsSBClick},
        {SpeedBars::PaybackSpeedBar, "PrintBT", &F::PaybackPrintClick},
        {SpeedBars::PaybackSpeedBar, "PaybackDetailsBT", &F::PaybackDetailsClick},
        {SpeedBars::PsiSpeedBar, "PrintBT", &F::PrintPsiValueBTClick},
        {SpeedBars::PsiSpeedBar, "ProjectInformationBT", &F::PsiProjectInformationClick},
    };
    for (const Button& button : buttons)
        Connect(SpeedBarItems(button.Bar).action(button.Name), button.Command);

    // The View items of the SAP and rdSAP bars open the compliance-check preview at their tab.
    static constexpr std::pair<const char*, PreviewSender> views[] = {
        {"ComplianceChecklist1", PreviewSender::ComplianceChecklist},
        {"SAPWorksheet1", PreviewSender::SAPWorksheet},
        {"TargetUvalue1", PreviewSender::TargetUvalue},
        {"DERWorksheet1", PreviewSender::DERWorksheet},
    };
    // Two bars with four items each give eight connections. Each name has to exist on both bars,
    // as the item found is used directly.
    for (const MenuBars bar : {MenuBars::SAPMainMenu, MenuBars::rdSAPMenu})
        for (const auto& [name, sender] : views) {
            QAction* item = MenuBarItems(bar).action(name);
            // The lambda holds its own copy of the tab's sender, so each item keeps its own tab
            // after the loop has moved on. The window as context ends the connection when it is
            // destroyed.
            connect(item, &QAction::triggered, this, [this, sender] { ShowPreviewForm(sender); });
            item->setEnabled(true);
        }
}
