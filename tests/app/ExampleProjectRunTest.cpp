// The built program on the example project of examples/, as on a new user's machine: its data
// folder is the build's installed data (the data component installed into a temporary prefix),
// its home and XDG folders are empty temporary ones, and the example file is a copy in a
// temporary folder with nothing beside it. Each reference dwelling of the example gives the SAP
// rating, DER and TER of its official results summary, and no anomaly.

#include "app/Application.h"
#include "core/text/NumberFormat.h"
#include "tests/tools/ExampleProjectContents.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(CALVIX_BUILD_DIR "/app/calvix");
const QString kExample =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../examples/examples.CXP"));

// Runs Program with Arguments in Environment; its exit code, standard output and error.
struct ProgramRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};
ProgramRun RunProgram(const QString& Program, const QStringList& Arguments,
                      const QProcessEnvironment& Environment) {
    QProcess process;
    process.setProcessEnvironment(Environment);
    process.start(Program, Arguments);
    ProgramRun run;
    if (!process.waitForFinished(300000)) {
        run.Err = QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(ExampleProjectRun, ReferenceDwellingsGiveTheirOfficialResults) {
    ASSERT_TRUE(QFile::exists(kProgram)) << kProgram.toStdString();
    const QTemporaryDir machine;
    ASSERT_TRUE(machine.isValid());
    const QDir root(machine.path());
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString projects = root.filePath(QStringLiteral("projects"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(projects));

    const QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    const ProgramRun install = RunProgram(
        QStringLiteral(CALVIX_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(CALVIX_BUILD_DIR), QStringLiteral("--prefix"),
         prefix, QStringLiteral("--component"), QStringLiteral("data")},
        inherited);
    ASSERT_EQ(install.ExitCode, 0) << install.Out.toStdString() << install.Err.toStdString();
    const QString example = QDir(projects).filePath(QStringLiteral("examples.CXP"));
    ASSERT_TRUE(QFile::copy(kExample, example));

    QProcessEnvironment environment = inherited;
    for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "CALVIX_SAP2009_REFERENCE_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("CALVIX_DATA_DIR"), prefix + QStringLiteral("/share/calvix"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    for (const ExampleReferenceDwelling& dwelling : ExampleContents::ReferenceDwellings) {
        SCOPED_TRACE(dwelling.Description);
        const ProgramRun run = RunProgram(
            kProgram,
            {QStringLiteral("--sap-worksheet"), example, QString::fromUtf8(dwelling.Description)},
            environment);
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        // The heating tables and the product database were read whole (the SAP 9.70 database,
        // which is not shipped, is reported missing in the log).
        EXPECT_FALSE(run.Err.contains(QLatin1String("Warning:"))) << run.Err.toStdString();
        QHash<QString, double> results;
        QStringList anomalies;
        for (const QString& line : run.Out.split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(u'\t');
            const QString label = line.left(tab);
            if (label == QLatin1String("Anomaly"))
                anomalies << line.mid(tab + 1);
            else
                results.insert(label, line.mid(tab + 1).toDouble());
        }
        EXPECT_EQ(results.value(QStringLiteral("SAP rating"), -1), dwelling.SapRating);
        EXPECT_EQ(FormatFixed(results.value(QStringLiteral("DER"), -1), 2),
                  FormatFixed(dwelling.Der, 2));
        EXPECT_EQ(FormatFixed(results.value(QStringLiteral("TER"), -1), 2),
                  FormatFixed(dwelling.Ter, 2));
        EXPECT_TRUE(anomalies.isEmpty()) << anomalies.join(u'\n').toStdString();
    }
}

// Any start but the worksheet check is handed to the desktop program in the program's folder,
// with its arguments; without that program the start fails with a message.
TEST(ExampleProjectRun, OtherStartsGoToTheDesktopProgramBeside) {
    ASSERT_TRUE(QFile::exists(kProgram)) << kProgram.toStdString();
    const QTemporaryDir alone;
    ASSERT_TRUE(alone.isValid());
    const QString copy = QDir(alone.path()).filePath(QStringLiteral("calvix"));
    ASSERT_TRUE(QFile::copy(kProgram, copy));
    const struct {
        QString program;
        int exitCode;
        QString out;
        QString err;
    } rows[] = {
        {kProgram, 0, VersionText() + u'\n', QString()},
        {copy, 127, QString(),
         QStringLiteral("Cannot start %1/calvix-desktop: No such file or directory\n")
             .arg(alone.path())},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program.toStdString());
        const ProgramRun run = RunProgram(row.program, {QStringLiteral("--version")},
                                          QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(run.ExitCode, row.exitCode);
        EXPECT_EQ(run.Out, row.out);
        EXPECT_EQ(run.Err, row.err);
    }
}
