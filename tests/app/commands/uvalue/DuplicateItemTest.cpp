/*
 * Exercises duplicating a project item against a real project object and a scripted user. Each
 * test puts constructions or buildings into the project, queues the answers the name prompt will
 * receive, calls DuplicateProjectItem and then checks the lists together with the recorded prompts
 * and messages. The returned flag says whether the tree is to be rebuilt, not whether a copy was
 * made. Answers must be queued before the call, and the recorder is shared, so it is cleared
 * wherever counts have to start from zero.
 */
#include "app/commands/uvalue/DuplicateItem.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/commands/uvalue/UvalueCommandFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

class DuplicateItemTest : public ::testing::Test {
protected:
    void SetUp() override { TestUser().clear(); }
    // Adds walls named "Wall 1" to "Wall N" and returns the first as the source to copy, or null
    // when Count is 0. The list takes ownership, so the pointer must not be used after the list is
    // cleared.
    TConstruction* addConstructions(int Count) {
        TConstruction* first = nullptr;
        for (int i = 0; i < Count; ++i) {
            auto wall = CommandWall();
            wall->ChangeName(QStringLiteral("Wall %1").arg(i + 1));
            // Copied before the call because the order in which arguments are evaluated is
            // unspecified, and wall may already be moved from.
            const QString name = wall->ConstructionName;
            if (!first)
                first = wall.get();
            project.UvalueObjectsList.add(name, std::move(wall));
        }
        return first;
    }
    TUvalueAndSAPProject& project = GlobalProject();
};

} // namespace

// 199 constructions: the copy is the 200th; 200: refused with the message, nothing asked.
TEST_F(DuplicateItemTest, ConstructionLimit) {
    for (const int count : {199, 200}) {
        SCOPED_TRACE(count);
        project.UvalueObjectsList.clear();
        // Drops the prompt recorded in the 199 pass; otherwise the check for no prompts in the 200
        // pass would fail.
        TestUser().clear();
        TConstruction* source = addConstructions(count);
        const bool rebuilt = DuplicateProjectItem(project, source);
        EXPECT_EQ(rebuilt, count < 200);
        // Both passes end at 200: 199 plus the copy, or 200 with nothing added.
        EXPECT_EQ(project.UvalueObjectsList.count(), 200);
        if (count == 200) {
            ASSERT_EQ(TestUser().messages().size(), 1u);
            EXPECT_EQ(
                TestUser().messages()[0].text,
                QStringLiteral("There is a maximum of 200 U-value calculations per project."));
            EXPECT_TRUE(TestUser().prompts().isEmpty());
        }
    }
}

// The proposed name, a taken name asked again, the clone's layers; Cancel adds nothing but
// still rebuilds the tree.
TEST_F(DuplicateItemTest, ConstructionNamesAndClone) {
    TConstruction* source = addConstructions(2);
    // Differs from the existing "Wall 2" only in case, so this also pins that names are compared
    // without regard to case.
    TestUser().queuePromptAnswer(QStringLiteral("wall 2"));
    TestUser().queuePromptAnswer(QString());
    TestUser().queuePromptAnswer(QStringLiteral("Wall copy"));
    EXPECT_TRUE(DuplicateProjectItem(project, source));
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("This project already contains an element named \"wall 2\". Please "
                             "enter a unique name."));
    // Three prompts but one message: the empty answer is asked again without a message.
    EXPECT_EQ(TestUser().prompts().size(), 3);
    int index = -1;
    ASSERT_TRUE(project.UvalueObjectsList.find(QStringLiteral("Wall copy"), index));
    const TConstruction& copy = *project.UvalueObjectsList.object(index);
    EXPECT_EQ(copy.ConstructionName, QStringLiteral("Wall copy"));
    ASSERT_EQ(copy.LayerCount(), source->LayerCount());
    EXPECT_TRUE(copy.Layer(2)->SameInputs(*source->Layer(2)));

    TestUser().queuePromptAnswer(QString(), false);
    EXPECT_TRUE(DuplicateProjectItem(project, source));
    EXPECT_EQ(project.UvalueObjectsList.count(), 3);
}

// The proposal "%s (copy %d)" counts the constructions.
TEST_F(DuplicateItemTest, ProposedNameCountsConstructions) {
    TConstruction* source = addConstructions(3);
    // No answer is queued, so the name found below is the proposal itself: three constructions
    // plus one gives "copy 4", although the source is Wall 1.
    EXPECT_TRUE(DuplicateProjectItem(project, source));
    int index = -1;
    EXPECT_TRUE(project.UvalueObjectsList.find(QStringLiteral("Wall 1 (copy 4)"), index));
}

// A dwelling is asked for until the answer is not empty; a multiple dwelling is not copied;
// the refusals of the selection rebuild nothing.
TEST_F(DuplicateItemTest, Buildings) {
    auto house = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    house->BuildingDescription = QStringLiteral("House");
    TBuilding* source = house.get();
    project.Buildings->add(QStringLiteral("House"), std::move(house));
    TestUser().queuePromptAnswer(QString());
    TestUser().queuePromptAnswer(QStringLiteral("House B"));
    EXPECT_TRUE(DuplicateProjectItem(project, source));
    EXPECT_EQ(TestUser().prompts().size(), 2);
    int index = -1;
    ASSERT_TRUE(project.Buildings->find(QStringLiteral("House B"), index));
    // The copy must still be a SAP 2012 dwelling, not just some building with the new name.
    EXPECT_NE(project.Buildings->object(index)->asSap2012Dwelling(), nullptr);

    auto block = std::make_unique<TMultipleDwelling>();
    block->BuildingDescription = QStringLiteral("Block");
    TBuilding* blockSource = block.get();
    project.Buildings->add(QStringLiteral("Block"), std::move(block));
    const int before = project.Buildings->count();
    EXPECT_TRUE(DuplicateProjectItem(project, blockSource));
    EXPECT_EQ(project.Buildings->count(), before);

    // Clears the earlier record so that the two messages counted below come from the two refusals:
    // an empty selection and the project itself.
    TestUser().clear();
    EXPECT_FALSE(DuplicateProjectItem(project, ProjectObject{}));
    EXPECT_FALSE(DuplicateProjectItem(project, &project));
    ASSERT_EQ(TestUser().messages().size(), 2u);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("Please select an item in the list to duplicate"));
}
