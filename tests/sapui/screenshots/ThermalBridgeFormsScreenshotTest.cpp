/*
 * Draws the four thermal bridge forms with sample data: the junction list, the single junction
 * form, the lintel choice and the SAP 2005 grid. The list and the grid read from a dwelling that
 * is filled first, while the other two are set through their own controls. The tests end by
 * closing the form with Rejected, so no sample data is accepted.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapui/thermalbridges/JunctionEntries.h"
#include "sapui/thermalbridges/TCalculateHtb99Form.h"
#include "sapui/thermalbridges/TCalculateHtbForm.h"
#include "sapui/thermalbridges/TNewJunctionForm.h"
#include "sapui/thermalbridges/TSelectThermalBridgeHeadDetailDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

// The junction list of the shared house: its own schedule and the lintels, sills and jambs of
// its openings.
TEST(ThermalBridgeFormsScreenshot, JunctionList) {
    auto house = MakeSemiDetachedHouse2012();
    // The fields are code, description, length, psi value, source and origin. The four entries use
    // four different sources, so that the list shows each kind; origin 0 marks an entry made by
    // hand.
    QStringList entries{
        JunctionEntryText({"E5", "Ground floor slab edge", 22, 0.16, TableK1Source, 0}),
        JunctionEntryText({"E16", "External corners", 10.4, 0.09, AccreditedSource, 0}),
        JunctionEntryText({"E18", "Party wall to external walls", 10.4, 0.06, DefaultSource, 0}),
        JunctionEntryText({"P4", "Party wall at the roof", 6, 0.24, NotAccreditedSource, 0})};
    // With false the openings are listed singly rather than combined. At most six of their entries
    // are kept, which keeps the list short; mid copes with fewer.
    entries << OpeningJunctionEntries(*house, QStringLiteral("E2"), false).mid(0, 6);
    // Stored before the form is made, because the form takes its entries from the dwelling.
    StoreJunctionEntries(*house, entries);
    TCalculateHtb99Form form(*house);
    // Its OK and Cancel are named as those of the junction and lintel forms it holds.
    ExpectScreenshotDrawn(
        form, QStringLiteral("TCalculateHtb99Form"),
        {"JunctionsSG", "TotalST", "AddBT", "EditBT", "DeleteBT", "FlushBT", "ImportBT"});
    form.done(QDialog::Rejected);
}

TEST(ThermalBridgeFormsScreenshot, JunctionForm) {
    TNewJunctionForm form;
    // Set before FillTypeList, since the types offered depend on this version text.
    form.zSAPVersionStr->setText(QStringLiteral("9.92"));
    form.FillTypeList();
    form.JunctionTypeCB->selectCode(QStringLiteral("E16"));
    // The list has one item ahead of the sources, so the item number is the source plus one.
    form.SourceOfValueCB->setCurrentIndex(AccreditedSource + 1);
    // Called by hand because the selections above were made from code; it brings the psi value in
    // line with type and source.
    form.TypeOrSourceChanged();
    form.LengthEC->setText(QStringLiteral("10.400"));
    form.DescriptionEC->setText(QStringLiteral("External corners"));
    ExpectScreenshotDrawn(form, QStringLiteral("TNewJunctionForm"),
                          {"JunctionTypeCB", "SourceOfValueCB", "AchievedEC", "LengthEC",
                           "DescriptionEC", "zSAPVersionStr", "OKBtn", "CancelBtn"});
    form.done(QDialog::Rejected);
}

TEST(ThermalBridgeFormsScreenshot, LintelForm) {
    TSelectThermalBridgeHeadDetailDlg form;
    form.LintelTypeLB->setCurrentRow(1);
    ExpectScreenshotDrawn(form, QStringLiteral("TSelectThermalBridgeHeadDetailDlg"),
                          {"LintelTypeLB", "OKBtn", "CancelBtn"});
    form.done(QDialog::Rejected);
}

TEST(ThermalBridgeFormsScreenshot, Sap2005Grid) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    TSAP_V98_Dwelling& sap2005 = *dwelling;
    const double psi[] = {0.5, 0.3, 0.04, 0.05, 0.16};
    const double length[] = {4.8, 6.6, 11.4, 24.0, 22.0};
    // Junction numbers start at 1 and the sample arrays at 0. Junction 5, for example, takes psi
    // 0.16 and length 22, a product of 3.52; the five products add up to 9.556.
    for (int n = 1; n <= 5; ++n) {
        sap2005.LinearThermalTransmittance[n] = psi[n - 1];
        sap2005.TheralBridegLength[n] = length[n - 1];
    }
    TCalculateHtbForm form;
    form.loadFrom(sap2005);
    ExpectScreenshotDrawn(form, QStringLiteral("TCalculateHtbForm"),
                          {"JunctionsSG", "TotalsSG", "TotalST", "OKBtn", "CancelBtn"});
    form.done(QDialog::Rejected);
}
