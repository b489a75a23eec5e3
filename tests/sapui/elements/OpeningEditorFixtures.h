#pragma once

#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "tests/sapui/elements/ElementEditorTesting.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

// The dwelling the opening editors' tests and screenshots show: a front wall (0), a flat roof over
// the garage (1) and a back wall (2), in that element order.
inline std::unique_ptr<TBuilding> MakeOpeningEditorDwelling(BuildingTypes Type) {
    auto dwelling = std::make_unique<TBuilding>();
    dwelling->BuildingType = Type;
    dwelling->ElementCollection =
        std::make_unique<ElementList>(false, StringListDuplicates::Accept);
    const struct {
        ElementTypes type;
        const char* description;
    } elements[] = {{ElementTypes::id_ExposedWall, "Front"},
                    {ElementTypes::id_FlatRoofz, "Garage"},
                    {ElementTypes::id_ExposedWall, "Back"}};
    int n = 0;
    for (const auto& e : elements) {
        const QString key = QString::number(n++);
        dwelling->ElementCollection->add(
            key,
            std::make_unique<TElement>(e.type, 0.3, 20, 0, 0, QString::fromLatin1(e.description), 0,
                                       QString(), 0, 0, -1, false, false, QString(), 0, 0, 0,
                                       QStringLiteral("{E%1}").arg(n), QString()));
    }
    return dwelling;
}

// OK with no "Opening within" chosen: the editor stays open, says so, and drops that list open.
template <class Editor> void ExpectOpeningWithinDemanded(Editor& Dialog) {
    ClickOk(Dialog);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Select an \"Opening within\"")});
    EXPECT_EQ(Dialog.focusWidget(), Dialog.BelongsToCB);
    EXPECT_TRUE(Dialog.BelongsToCB->view()->isVisible());
}
