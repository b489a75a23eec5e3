/*
 * Checks that the lodgement menu items work out the dwelling from the selection in the project
 * tree and pass it to the checks, which here end in a message. One project holds a wall and a
 * Scottish dwelling, and a table of cases selects one of them, clicks an item and compares the
 * last message.
 */
#include "app/TCalvixMainForm.h"
#include "app/commands/epc/EpcLodgement.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>

namespace {

// Services that must never be reached: the commands below are refused before the database.
class UntouchedServices final : public EpcLodgementServices {
public:
    // ADD_FAILURE marks the test as failed without stopping it, and the false keeps the command
    // from going further.
    bool CheckProjectInformation(TSAP_V98_Dwelling&) override {
        ADD_FAILURE() << "the project information was checked";
        return false;
    }
};

} // namespace

// The lodgement items find the selected dwelling themselves and hand it to the checks.
TEST(EpcCommandsTest, TheLodgementItemsCheckTheSelectedDwelling) {
    // Made as version 990, so it gets past the SAP 9.90 test that stops the wall and is refused by
    // the rules for Scotland instead.
    auto dwelling = MakeEmptyDwellingAtVersion(990);
    dwelling->BuildingDescription = QStringLiteral("Plot 9");
    dwelling->Country = Countries::id_Scotland;
    GlobalProject().Buildings->add(QStringLiteral("Plot 9"), std::move(dwelling));
    GlobalProject().UvalueObjectsList.add(
        QStringLiteral("Cavity wall"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall"), QString()));
    TCalvixMainForm form;
    UntouchedServices services;
    form.SetEpcLodgementServices(&services);
    form.UpdateProjectManagerTreeView();
    const struct {
        const char* Node;
        LodgementItem Item;
        QString Message;
    } cases[] = {
        {"Cavity wall", LodgementItem::Schema17,
         QStringLiteral("This is not a SAP 9.90 dwelling.")},
        {"Plot 9", LodgementItem::Schema17,
         QStringLiteral("Scottish lodgements should be SAP 9.92 from 20 March 2016.")},
        {"Plot 9", LodgementItem::Schema15,
         QStringLiteral("Scottish lodgements should be XML V17 from 20 March 2016.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        // The row is looked up by its text, so the cases do not depend on the order of the tree.
        form.ProjectTreeSelected->SelectAbsolute(
            static_cast<int>(form.ProjectTreeItems->Texts().indexOf(QLatin1String(c.Node))));
        TestUser().clear();
        form.V15RequestEPCforthisDwelling2Click(c.Item);
        // Guards the next line, because last() must not be called on an empty list.
        ASSERT_FALSE(TestUser().messageTexts().isEmpty());
        EXPECT_EQ(TestUser().messageTexts().last(), c.Message);
    }
}
