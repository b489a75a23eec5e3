// The command-line front: its parsing, and the built program's calls, batches and exit codes.

#include "app/automation/front/CommandLineFront.h"

#include "app/automation/front/BatchFileLines.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both values come from macros that have to expand to string literals: QStringLiteral needs one,
// and the fixture's path is made by joining two literals at compile time.
const QString kProgram = QStringLiteral(CALVIX_PROGRAM);
const QString kFixture = QStringLiteral(CALVIX_LARKWAY_FIXTURES "/gas-combi.txt");

// ExitCode stays -1 unless the program ended normally, so a run that timed out or crashed cannot
// match the codes 0, 1 and 2 that the tests expect.
struct ProgramRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

ProgramRun RunProgram(const QStringList& Arguments) {
    QProcess process;
    process.start(kProgram, Arguments);
    ProgramRun run;
    // The limit is two minutes in milliseconds. The wait also fails when the program could not be
    // started, so a wrong path is reported here too. After kill() the second wait lets the process
    // end before QProcess is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
        return run;
    }
    // exitCode() means something only after a normal exit, so a crash is turned into -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CommandLineFront, ParsesMethodAndInputsAndRefusesTheRest) {
    struct Row {
        QStringList Words;
        const char* Error; // empty: parsed
    };
    const Row rows[] = {
        {{"Test"}, ""},
        {{"Test", "s=a=b"}, ""},
        {{"LarkwayGetSAP", "InputFileName=C:\\calcs\\in\\a.txt"}, ""},
        {{}, "No method named."},
        {{"Nothing"}, "Unknown method \"Nothing\"."},
        {{"Test", "s"}, "\"s\" is not NAME=VALUE."},
        {{"Test", "=x"}, "\"=x\" is not NAME=VALUE."},
        {{"Test", "t=1"}, "Test takes no input \"t\"."},
        // An out parameter is no input.
        {{"LarkwayGetSAP", "DER=1"}, "LarkwayGetSAP takes no input \"DER\"."},
    };
    for (const Row& row : rows) {
        QString error;
        // The error text is new for each row, so a parsed row also shows that the parser leaves it
        // empty on success.
        const std::optional<CommandLineCall> call = ParseCommandLineCall(row.Words, error);
        // The first character decides: an empty Error expects a call, any other text expects none.
        EXPECT_EQ(call.has_value(), *row.Error == 0) << row.Words.join(u' ').toStdString();
        EXPECT_EQ(error, QString::fromLatin1(row.Error));
    }
    QString error;
    // Only the first "=" parts name and value: "s=a=b" gives the name "s" and the value "a=b".
    const auto call = ParseCommandLineCall({"Test", "s=a=b"}, error);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->Arguments.text(QStringLiteral("s")), QStringLiteral("a=b"));
}

TEST(CommandLineFront, ProgramPrintsOutputsAndAnswersWithItsExitCode) {
    // The value given for "s" does not come back: the method writes its own text under that name,
    // printed as name, tab, value.
    const ProgramRun test = RunProgram({"--call", "Test", "s=ignored"});
    EXPECT_EQ(test.ExitCode, 0) << test.Err.toStdString();
    EXPECT_EQ(test.Out, QStringLiteral("s\tCalvix Version 6.05.074 Build 074, (6)\n"));

    // The call is well formed, but its value is no integer. A method that fails ends the program
    // with 1, and standard output stays empty.
    const ProgramRun failed = RunProgram({"--call", "DontUseFennickUvalue", "FennickProductCB=x"});
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_EQ(failed.Out, QString());
    EXPECT_TRUE(failed.Err.contains(
        QStringLiteral("DontUseFennickUvalue: 'x' is not a valid integer value\n")))
        << failed.Err.toStdString();

    // A missing method, a word without "=", a missing batch file name and an unknown method are
    // all faults of the command line, which end with 2 instead of the 1 of a failed method.
    for (const QStringList& malformed :
         {QStringList{"--call"}, QStringList{"--call", "Test", "s"}, QStringList{"--batch"},
          QStringList{"--call", "NoSuchMethod"}}) {
        const ProgramRun run = RunProgram(malformed);
        EXPECT_EQ(run.ExitCode, 2) << malformed.join(u' ').toStdString();
        EXPECT_EQ(run.Out, QString());
    }
    // The worksheet check keeps its own usage and exit code.
    const ProgramRun worksheet = RunProgram({"--sap-worksheet"});
    EXPECT_EQ(worksheet.ExitCode, 2);
    EXPECT_TRUE(
        worksheet.Err.contains(QStringLiteral("Usage: calvix --sap-worksheet FILE [DESCRIPTION]")));
}

TEST(CommandLineFront, BatchSharesTheProjectBetweenItsCalls) {
    QTemporaryDir folder;
    // Two copies under different names give each call a project file of its own, a.CXP and b.CXP.
    for (const char* name : {"a.txt", "b.txt"})
        ASSERT_TRUE(QFile::copy(kFixture, folder.filePath(QString::fromLatin1(name))));
    const QString batch = folder.filePath(QStringLiteral("calls.txt"));
    QFile file(batch);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One input stands in quotes and one does not, so both forms are run. The two paths go into
    // one arg() call, which fills both places at once and does not look for "%2" inside the first
    // path.
    file.write(
        QStringLiteral("# two dwellings\nLarkwayGetSAP \"InputFileName=%1\"\n\n"
                       "LarkwayGetSAP InputFileName=%2\nTest\n")
            .arg(folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("b.txt")))
            .toUtf8());
    file.close();
    const ProgramRun run = RunProgram({"--batch", batch});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // Blocks are parted by an empty line. The three calls give three blocks; the comment and the
    // blank line of the batch give none.
    const QStringList blocks = run.Out.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(blocks.size(), 3) << run.Out.toStdString();
    EXPECT_TRUE(blocks.at(0).contains(QStringLiteral("OtherOutputData\tOK")));
    EXPECT_TRUE(blocks.at(1).contains(QStringLiteral("OtherOutputData\tOK")));
    EXPECT_TRUE(blocks.at(2).startsWith(QStringLiteral("s\tCalvix Version")));
    // The second project file holds the first call's dwelling too.
    QFile second(folder.filePath(QStringLiteral("b.CXP")));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The names are looked for in the raw bytes, without loading the project, so the file format
    // has to keep them as plain text.
    const QByteArray saved = second.readAll();
    EXPECT_TRUE(saved.contains("Building 1 - SAP 9.90 Dwelling"));
    EXPECT_TRUE(saved.contains("Building 2 - SAP 9.90 Dwelling"));

    // A malformed line: nothing runs.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("LarkwayGetSAP InputFileName=%1\nTest s\n")
                   .arg(folder.filePath(QStringLiteral("a.txt")))
                   .toUtf8());
    file.close();
    // The first batch left this file behind. It has to go, or the last check could not tell
    // whether the valid first line was run.
    QFile::remove(folder.filePath(QStringLiteral("a.CXP")));
    const ProgramRun malformed = RunProgram({"--batch", batch});
    EXPECT_EQ(malformed.ExitCode, 2);
    EXPECT_TRUE(malformed.Err.contains(QStringLiteral("calls.txt:2: \"s\" is not NAME=VALUE.")))
        << malformed.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("a.CXP"))));
}

// The call lines keep their numbers in the file; blanks and comments are left out; a word in
// double quotes keeps its blanks, and "\r\n" line ends are taken as "\n".
TEST(CommandLineFront, BatchFileLinesNumberedAndSplit) {
    // Counted by hand: comment 1, empty 2, Test 3, blanks 4, indented comment 5, LarkwayGetSAP 6.
    // Quotes may open in the middle of a word and are taken out of it.
    const std::vector<BatchFileLine> lines =
        BatchFileLines("# a comment\r\n\nTest s=one\r\n  \t\n  # indented comment\n"
                       "LarkwayGetSAP FileName=\"/tmp/a b.lark\" \"Dwelling Name=Flat 1\"\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Number, 3);
    EXPECT_EQ(lines[0].Words, (QStringList{QStringLiteral("Test"), QStringLiteral("s=one")}));
    EXPECT_EQ(lines[1].Number, 6);
    EXPECT_EQ(lines[1].Words, (QStringList{QStringLiteral("LarkwayGetSAP"),
                                           QStringLiteral("FileName=/tmp/a b.lark"),
                                           QStringLiteral("Dwelling Name=Flat 1")}));
    EXPECT_TRUE(BatchFileLines(QByteArray()).empty());
}

TEST(CommandLineFront, BatchOfBrokenLinesRunsNothing) {
    QTemporaryDir folder;
    const QString batch = folder.filePath(QStringLiteral("broken.txt"));
    struct Row {
        QByteArray Text;
        int Result;
    };
    const Row rows[] = {
        {QByteArray("Test\n\xff\xfe\x00\x01 s=1\n", 14), 2},
        {"Test \"s=never closed\n# comment\n", 0},
        {"Test s=" + QByteArray(100000, 'x') + "\nTest q\n", 2},
        {"", 0},
    };
    for (const Row& row : rows) {
        QFile file(batch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.Text);
        file.close();
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        TCalvixObject object;
        EXPECT_EQ(RunCommandLineBatch(object, batch, outStream, errStream), row.Result)
            << row.Text.left(40).toStdString();
        // Only refused batches must print nothing; the others may print what their calls give.
        if (row.Result == 2) {
            EXPECT_EQ(out, QString());
        }
    }
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    TCalvixObject object;
    // A batch file that cannot be opened gives 1, apart from the 2 of a malformed line.
    EXPECT_EQ(RunCommandLineBatch(object, folder.filePath(QStringLiteral("none.txt")), outStream,
                                  errStream),
              1);
}

} // namespace
