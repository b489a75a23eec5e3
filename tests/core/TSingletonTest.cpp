/*
 * Checks that classes derived from TSingleton get one shared instance each, whose life follows a
 * reference count. Create returns that instance and adds a holder, Free drops one, and the
 * instance ends at the last Free or at FinalizeAll. CountedSingleton logs its start and end
 * through a global pointer into the fixture's vector, so a test compares the whole order of events
 * with a list of signed numbers.
 */
#include "core/TSingleton.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int>* gEvents = nullptr; // init as +serial, done as -serial
int gSerial = 0;

class CountedSingleton : public TSingleton {
public:
    int serial = 0;

protected:
    friend class TSingleton;
    CountedSingleton() = default;
    void InitSingleton() override {
        TSingleton::InitSingleton();
        serial = ++gSerial;
        gEvents->push_back(serial);
    }
    void DoneSingleton() override {
        gEvents->push_back(-serial);
        TSingleton::DoneSingleton();
    }
};

class OtherSingleton final : public CountedSingleton {
    friend class TSingleton;
    OtherSingleton() = default;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEvents = &events;
        gSerial = 0;
    }
    void TearDown() override {
        // Instances a test left behind end while gEvents still points at the vector, because
        // DoneSingleton writes through it.
        TSingleton::FinalizeAll();
        gEvents = nullptr;
    }
    std::vector<int> events;
};

} // namespace

TEST_F(SingletonTest, TwoCreationsShareOneInstanceInitialisedOnce) {
    auto* first = TSingleton::Create<CountedSingleton>();
    auto* second = TSingleton::Create<CountedSingleton>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(events, std::vector<int>({1}));

    second->Free();
    EXPECT_EQ(events, std::vector<int>({1})); // one holder left
    EXPECT_EQ(TSingleton::RegisteredCount(), 1);
    first->Free();
    EXPECT_EQ(events, std::vector<int>({1, -1}));
    EXPECT_EQ(TSingleton::RegisteredCount(), 0);

    // A third creation starts a new instance.
    auto* third = TSingleton::Create<CountedSingleton>();
    EXPECT_EQ(third->serial, 2);
    EXPECT_EQ(third->RefCount(), 1);
    EXPECT_EQ(events, std::vector<int>({1, -1, 2}));
    third->Free();
}

TEST_F(SingletonTest, EachClassHasItsOwnInstance) {
    SingletonRef<CountedSingleton> base;
    SingletonRef<OtherSingleton> derived;
    EXPECT_NE(static_cast<CountedSingleton*>(derived.get()), base.get());
    EXPECT_EQ(TSingleton::RegisteredCount(), 2);
    {
        SingletonRef<OtherSingleton> again;
        EXPECT_EQ(again.get(), derived.get());
        EXPECT_EQ(derived->RefCount(), 2);
    }
    EXPECT_EQ(derived->RefCount(), 1);
}

TEST_F(SingletonTest, FinalizeAllFreesLastRegisteredFirstWhateverTheCount) {
    auto* first = TSingleton::Create<CountedSingleton>();
    TSingleton::Create<CountedSingleton>();
    TSingleton::Create<OtherSingleton>();
    ASSERT_EQ(first->RefCount(), 2);
    TSingleton::FinalizeAll();
    // Serials 1 and 2 go to the two classes, and the second Create of the same class logs nothing.
    // The end runs backwards, -2 before -1, and a count of 2 does not hold it up.
    EXPECT_EQ(events, std::vector<int>({1, 2, -2, -1}));
    EXPECT_EQ(TSingleton::RegisteredCount(), 0);
}
