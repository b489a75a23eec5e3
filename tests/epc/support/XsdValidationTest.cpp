// The schema validation helper on the register's own sample documents: every staged sample
// validates against the entry XSD of its schema name with its report root, and a sample with a
// required element removed does not.

#include "tests/epc/support/XsdValidation.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadSample(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(XsdValidation, EveryStagedSampleValidatesWithItsReportRoot) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const QDir samples(EpcSchemasFolder() + QStringLiteral("/spec/fixtures/samples"));
    int checked = 0;
    for (const QString& schema : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(samples.filePath(schema));
        for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            const QByteArray document = ReadSample(folder.filePath(name));
            ASSERT_FALSE(document.isEmpty()) << name.toStdString();
            const QString entry = EntryXsdOf(schema);
            ASSERT_FALSE(entry.isEmpty()) << schema.toStdString();
            // The message generations wrap the report: their root is the request.
            const XsdRoot expected = ExpectedRootOf(entry);
            const XsdValidation check = ValidateAgainstXsd(document, entry);
            EXPECT_TRUE(check.Valid) << (schema + u'/' + name).toStdString() << "\n"
                                     << check.Output.left(2000).toStdString();
            EXPECT_EQ(check.RootNamespace, expected.Namespace) << schema.toStdString();
            EXPECT_EQ(check.RootLocalName, expected.LocalName) << schema.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 42);
}

TEST(XsdValidation, RefusesWhatTheSchemaDoesNotAllow) {
    if (const QString reason = XsdSkipReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const QByteArray sample = ReadSample(
        EpcSchemasFolder() + QStringLiteral("/spec/fixtures/samples/SAP-Schema-17.1/epc.xml"));
    ASSERT_TRUE(LodgesAs(sample, QStringLiteral("SAP-Schema-17.1")));

    // A required element removed.
    QByteArray withoutName = sample;
    const qsizetype begin = withoutName.indexOf("<Calculation-Software-Name>");
    const qsizetype end = withoutName.indexOf("</Calculation-Software-Name>");
    ASSERT_TRUE(begin >= 0 && end > begin);
    withoutName.remove(begin, end + qsizetype(sizeof("</Calculation-Software-Name>")) - 1 - begin);
    EXPECT_FALSE(LodgesAs(withoutName, QStringLiteral("SAP-Schema-17.1")));

    // Another register's schema; and a global element that the schema accepts as a root but is
    // no report.
    EXPECT_FALSE(LodgesAs(sample, QStringLiteral("SAP-Schema-NI-17.4")));
    const QByteArray addendum = R"(<Addendum xmlns="http://www.epcregister.com/xsd/sap"/>)";
    EXPECT_TRUE(ValidateAgainstXsd(addendum, EntryXsdOf(QStringLiteral("SAP-Schema-17.1"))).Valid);
    EXPECT_FALSE(LodgesAs(addendum, QStringLiteral("SAP-Schema-17.1")));
}
