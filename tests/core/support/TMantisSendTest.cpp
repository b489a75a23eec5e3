/*
 * Checks the support report from its attachment lines to the finished file. The fixture points
 * XDG_CONFIG_HOME at a temporary folder and installs fixed system facts, so the text can be
 * compared and nothing reaches the real user folder. A test fills in the sender, calls
 * MantisUpload() and then reads the file that ReportFileName() names. The environment variable and
 * the project source belong to the whole process, so they are put back after each test.
 */
#include "core/support/TMantisSend.h"

#include "core/support/CrashReports.h"
#include "tests/core/support/FakeFactSources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reports go below a fresh user data folder.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        // Without this, a project set by one test would show up in the reports of the next.
        SetReportProjectSource({});
    }
    static QString Read(const QString& file) {
        QFile f(file);
        // A file that cannot be opened gives empty text, so the failure surfaces in the caller's
        // comparison.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_home;
    QByteArray m_oldConfig;
    // As a member it is in place before SetUp() runs and is removed only after TearDown().
    FakeFactSources m_sources;
};

TEST_F(ReportTest, AttachmentLinesWithAndWithoutAProject) {
    const QString underscores(31, QLatin1Char('_'));
    // The third line holds a folder that depends on the machine, so it is taken from the result
    // itself and checked separately by its beginning and end.
    const QStringList head = {QStringLiteral("Kivo DATA"), underscores, ReportAttachmentLines()[2],
                              QStringLiteral("User Program data directory - ")};
    EXPECT_TRUE(head[2].startsWith(QStringLiteral("Program data directory - ")));
    EXPECT_TRUE(head[2].endsWith(QStringLiteral("/Kivo/Calvix")));
    const QStringList tail = {QString(), QStringLiteral("System Information"), underscores,
                              QStringLiteral("Regional Setting - United Kingdom")};
    EXPECT_EQ(ReportAttachmentLines(), head + tail);

    SetReportProjectSource([] {
        return std::optional<ReportProjectFacts>(
            {QStringLiteral("/p/house.cxp"), QStringLiteral("Mill House")});
    });
    const QStringList project = {QString(), QStringLiteral("Current Project"), underscores,
                                 QStringLiteral("Filename - /p/house.cxp"),
                                 QStringLiteral("Description - Mill House")};
    // The project section goes between the folders and the system information; with no project it
    // is left out altogether, together with its heading and blank line.
    EXPECT_EQ(ReportAttachmentLines(), head + project + tail);
}

TEST_F(ReportTest, ReportHoldsDetailsAndAttachmentCopies) {
    const QString attached = m_home.filePath(QStringLiteral("pcdb.dat"));
    {
        // The scope closes the file, so its content is on disk before the upload copies it.
        QFile f(attached);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("$105\r\nline one\r\n");
    }
    TMantisSend send;
    send.SetExceptMsg(QStringLiteral("Duplicate entry"));
    send.SetDetails({QStringLiteral("Filename - pcdb.dat"), QString(), QStringLiteral("1,2,3")});
    send.AdditionalFiles() << attached;
    ASSERT_TRUE(send.MantisUpload());

    const QFileInfo report(send.ReportFileName());
    EXPECT_EQ(report.absolutePath(), m_home.filePath(QStringLiteral("calvix/reports")));
    // Qt keeps one hexadecimal digit of permission bits for each class of user, so 0x0077 picks
    // out group and others.
    EXPECT_EQ(QFileInfo(report.absolutePath()).permissions() & 0x0077, 0); // nobody else
    const QString text = Read(report.filePath());
    // The empty detail line must survive as a blank line, hence the two line ends in a row before
    // "1,2,3".
    for (const char* part :
         {"Summary - Duplicate entry\r\n", "Product version - 6.05.074\r\n",
          "Operating System - Test Linux 1, 64 bit\r\n", "Filename - pcdb.dat\r\n\r\n1,2,3\r\n",
          "Kivo DATA\r\n", "Regional Setting - United Kingdom\r\n", "Attached file - ",
          "$105\r\nline one\r\n"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

TEST_F(ReportTest, FolderThatIsALinkIsRefused) {
    // Only the last folder is a link; its parent is real. The upload must throw before it writes
    // anything through the link, so the target stays empty.
    QDir(m_home.path()).mkpath(QStringLiteral("calvix"));
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), m_home.filePath(QStringLiteral("calvix/reports"))));
    TMantisSend send;
    send.SetExceptMsg(QStringLiteral("x"));
    EXPECT_THROW(send.MantisUpload(), EMantisSend);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

} // namespace
