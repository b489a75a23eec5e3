#include "corewidgets/DesktopSecretStore.h"

#include <QUuid>
#include <gtest/gtest.h>

// The desktop's secret service may or may not run where the tests do. Either way the store must
// tell the truth: what it reports as kept reads back, and a failure says why.
TEST(DesktopSecretStore, ReportsWhatItKeptOrWhyItCouldNot) {
    DesktopSecretStore store(QStringLiteral("Calvix tests"));
    const QString key =
        QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const SecretResult written = store.write(key, QStringLiteral("s3cret"));
    RecordProperty("store", written.Ok ? std::string("kept") : written.Error.toStdString());
    if (!written.Ok) {
        EXPECT_FALSE(written.Error.isEmpty());
        EXPECT_FALSE(written.Error.contains(QStringLiteral("s3cret")));
        const SecretResult read = store.read(key);
        EXPECT_FALSE(read.Ok && read.Found);
        return;
    }
    const SecretResult read = store.read(key);
    ASSERT_TRUE(read.Ok && read.Found) << read.Error.toStdString();
    EXPECT_EQ(read.Value, QStringLiteral("s3cret"));
    EXPECT_TRUE(store.remove(key).Ok);
    const SecretResult gone = store.read(key);
    EXPECT_TRUE(gone.Ok);
    EXPECT_FALSE(gone.Found);
    EXPECT_TRUE(store.remove(key).Ok); // removing it again succeeds
}
