/*
 * Checks how the secondary heating controls of the SAP 2012 worksheet dialog narrow one another's
 * lists and what is then stored in the dwelling. Each test hands a dwelling to a shown dialog,
 * works the combo and check boxes, and reads the result through Stored(). The choices run from
 * group to sub-group to system to fuel, so a test has to make them in that order.
 */
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;

namespace {

const QString kRoomHeaters = QStringLiteral("Room heater systems");

} // namespace

TEST(Sap2012SecondaryHeatingTab, GroupNoneLeavesTheListsEmptyAndStoresNoHeater) {
    // The house starts with room heaters on mains gas, so the empty lists below result from
    // choosing None and not from a dialog that began empty.
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_EQ(tab.SecondSpaceHeatingGroupCB->currentText(), kRoomHeaters);
    EXPECT_EQ(tab.SecondSpaceHeatingFuelCB->currentText(), QStringLiteral("Gas (mains)"));
    Choose(tab.SecondSpaceHeatingGroupCB, QStringLiteral("None"));
    for (QComboBox* list : {tab.secondSpaceHeatingSubGroupCB, tab.SecondSpaceHeatingSystemCB,
                            static_cast<QComboBox*>(tab.SecondSpaceHeatingFuelCB)})
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(stored.SecondSubGroupName.isEmpty());
    EXPECT_TRUE(stored.SecondTypeName.isEmpty());
    EXPECT_TRUE(stored.SecondFuelName.isEmpty());
}

TEST(Sap2012SecondaryHeatingTab, EachRoomHeaterSubGroupOffersItsFuelsAndItsHETASBox) {
    struct Case {
        const char* subGroup;
        bool hetas;
        QStringList fuels; // exactly; empty: only that the list is not empty
    };
    const Case cases[] = {
        {"Gas", false, {}},
        {"Solid fuel", true, {}},
        {"Electric (direct acting)",
         false,
         {"Standard tariff", "7-hour tariff (on-peak)", "10-hour tariff (on-peak)",
          "18-hour tariff (on-peak)", "24-hour heating tariff"}},
        {"Oil", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subGroup);
        ShownDialog form(MakeEmptyDwellingAtVersion(992));
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        Choose(tab.SecondSpaceHeatingGroupCB, kRoomHeaters);
        EXPECT_EQ(Items(tab.secondSpaceHeatingSubGroupCB),
                  (QStringList{"Gas", "Solid fuel", "Electric (direct acting)", "Oil"}));
        // Index -1 means no selection: choosing a group fills the sub-group list but picks nothing
        // from it, and the system list behaves the same after a sub-group.
        EXPECT_EQ(tab.secondSpaceHeatingSubGroupCB->currentIndex(), -1);
        Choose(tab.secondSpaceHeatingSubGroupCB, QString::fromLatin1(c.subGroup));
        EXPECT_EQ(tab.SecondSpaceHeatingSystemCB->currentIndex(), -1);
        EXPECT_EQ(ShownOnPage(tab.isHETASSecondSolidFuelRoomHeaterCB), c.hetas);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand before the fuels are read.
        tab.SecondSpaceHeatingSystemCB->setCurrentIndex(0);
        emit tab.SecondSpaceHeatingSystemCB->activated(0);
        const QStringList fuels = Items(tab.SecondSpaceHeatingFuelCB);
        if (c.fuels.isEmpty())
            EXPECT_FALSE(fuels.isEmpty());
        else
            EXPECT_EQ(fuels, c.fuels);
        for (const QString& fuel : fuels)
            EXPECT_FALSE(fuel.contains(QLatin1String("(off-peak)"))) << fuel.toStdString();
        // HETAS approval is kept only for a solid fuel heater.
        tab.isHETASSecondSolidFuelRoomHeaterCB->setChecked(true);
        // The box is ticked in every case, even where it is hidden, so Gas must store false and
        // Solid fuel true.
        EXPECT_EQ(form.Stored().isHETASSecondSolidFuelRoomHeater, c.hetas);
    }
}

TEST(Sap2012SecondaryHeatingTab, HETASAndADeclaredEfficiencyExcludeEachOther) {
    auto house = ClosableHouse();
    house->SecondHeatingUseManuSEDBUK = true;
    house->SecondHeatingBoilerMake = QStringLiteral("Fireside");
    house->SecondHeatingDeclaredSEDBUK = 71.5;
    house->SecondHeaterTestMethod = 4;
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_TRUE(tab.SecondHeatingUseManuSEDBUKCB->isChecked());
    EXPECT_EQ(tab.SecondHeatingDeclaredSEDBUKEC->text(), QStringLiteral("71.50"));
    EXPECT_EQ(tab.SecondHeaterTestMethodCB->currentText(), QStringLiteral("OFS A102"));
    // setChecked emits toggled but not clicked, so the exclusion has to follow the state change.
    // Ending on the declared efficiency lets the stored make, 71.5 and method 4 show that the
    // detour through HETAS lost nothing.
    tab.isHETASSecondSolidFuelRoomHeaterCB->setChecked(true);
    EXPECT_FALSE(tab.SecondHeatingUseManuSEDBUKCB->isChecked());
    tab.SecondHeatingUseManuSEDBUKCB->setChecked(true);
    EXPECT_FALSE(tab.isHETASSecondSolidFuelRoomHeaterCB->isChecked());
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_TRUE(stored.SecondHeatingUseManuSEDBUK);
    EXPECT_EQ(stored.SecondHeatingBoilerMake, QStringLiteral("Fireside"));
    EXPECT_EQ(stored.SecondHeatingDeclaredSEDBUK, 71.5);
    EXPECT_EQ(stored.SecondHeaterTestMethod, 4);
}
