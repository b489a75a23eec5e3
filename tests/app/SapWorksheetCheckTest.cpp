// The command-line worksheet check: a project file saved from the shared SAP 2012 test dwelling
// gives the lines of every box, month and result, the results equal to the getters of the
// dwelling the check calculated; failures go to standard error with a non-zero result.

#include "app/SapWorksheetCheck.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the check inside the test process, with its two output streams caught in strings and its
// messages to the user caught by m_ui. The scripted user, the data folder and the caught text
// belong to one test and go with it.
class SapWorksheetCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The project saved below holds dwellings of both standards, so the building kinds of all
        // three libraries are registered before a file is written or read.
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        SetUserInteraction(&m_ui);
        // User data is looked for in this temporary folder, which also lets a test place its own
        // product database there.
        gCore.GlobalUserDataFolder = m_folder.path();
    }
    // m_ui goes with the test object, so the global pointer to it is cleared first; otherwise it
    // would point at a destroyed object.
    void TearDown() override { SetUserInteraction(nullptr); }

    // A project file holding a SAP 2005 dwelling and then the shared SAP 2012 house.
    QString SaveSharedHouse() {
        // The SAP 2005 dwelling is added first on purpose: a check that simply took the building
        // at index 0 would pick the wrong one, as the SAP 2012 house stands at index 1.
        TUvalueAndSAPProject project;
        auto older = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        older->BuildingDescription = QStringLiteral("Older house");
        project.Buildings->add(QStringLiteral("Older house"), std::move(older));
        auto house = MakeSemiDetachedHouse2012();
        // The name is copied before the house is moved into the list, because the pointer is given
        // up in the very call that needs the name.
        const QString name = house->BuildingDescription;
        project.Buildings->add(name, std::move(house));
        const QString file = m_folder.filePath(QStringLiteral("check.CXP"));
        EXPECT_EQ(project.saveProjectFile(file), 0);
        return file;
    }

    // Puts the program name in front, as on a real command line, so {option, file} reaches the
    // check as three arguments. The output is appended to m_out and m_err, so a test that calls
    // this more than once clears them in between.
    int Check(const QStringList& Arguments) {
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        const int result =
            RunSapWorksheetCheck(QStringList{QStringLiteral("calvix")} + Arguments, out, err);
        out.flush();
        err.flush();
        return result;
    }

    ScriptedUserInteraction m_ui;
    QTemporaryDir m_folder;
    QString m_out;
    QString m_err;
};

const QString kOption = QStringLiteral("--sap-worksheet");

// The expected texts come from the dwelling the check leaves in the global project. Nothing is
// calculated a second time, so the figures can be compared as exact text.
TEST_F(SapWorksheetCheck, LinesOfEveryBoxMonthAndResultAsTheGettersGiveThem) {
    const QString file = SaveSharedHouse();
    ASSERT_EQ(Check({kOption, file}), 0) << m_err.toStdString();

    QHash<QString, QString> values;
    int boxLines = 0;
    for (const QString& line : m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A line is a label, one tab and a value. The assertion stops the test before fields[1] is
        // read from a line without a tab.
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        // A repeated label would replace the earlier value in the hash without notice, which is
        // why the box lines are counted separately.
        values.insert(fields[0], fields[1]);
        // Monthly labels such as Box98[1] do not begin with a parenthesis and stay out of the
        // count, which has to reach 409 - 7 + 1 = 403.
        if (fields[0].startsWith(QLatin1Char('(')))
            ++boxLines;
    }
    // Boxes (7) to (409), one line each.
    EXPECT_EQ(boxLines, 409 - 7 + 1);

    // The first SAP 2009/2012 dwelling of the file, as the check calculated it.
    TSAP_V99_Dwelling* d = nullptr;
    const BuildingList& buildings = *GlobalProject().Buildings;
    // The loop ends at the first building that gives a SAP 2012 dwelling; one of another kind
    // gives null and is passed over. In this file index 0 is passed over and index 1 is taken.
    for (int i = 0; i < buildings.count() && !d; ++i)
        d = buildings.object(i)->asSap2012Dwelling();
    ASSERT_NE(d, nullptr);
    // Four decimals, the precision of the printed values; any other number of decimals would make
    // equal figures differ as text.
    const auto text = [](double v) { return FormatFixed(v, 4); };
    // The SAP and EI figures of the results summary are the ratings worksheet's; the boxes and
    // the other results the dwelling's own.
    TSAP_V99_Dwelling* ratings = d->SubDwelling(static_cast<int>(V98SAPTypes::Ratings_V98SAPTypes));
    ASSERT_NE(ratings, nullptr);
    EXPECT_EQ(values.value(QStringLiteral("SAP value")), text(ratings->getV99SAPvalue()));
    EXPECT_EQ(values.value(QStringLiteral("SAP rating")), text(ratings->getV99SAPrating()));
    EXPECT_EQ(values.value(QStringLiteral("EI value")), text(ratings->getEIValue()));
    EXPECT_EQ(values.value(QStringLiteral("EI rating")), text(ratings->getEIRating()));
    EXPECT_EQ(values.value(QStringLiteral("(258)")), text(d->Box[258]));
    EXPECT_EQ(values.value(QStringLiteral("DER")), text(d->getDCER()));
    EXPECT_EQ(values.value(QStringLiteral("TER")), text(d->getTCER()));
    EXPECT_EQ(values.value(QStringLiteral("DFEE")), text(d->getFEE()));
    EXPECT_EQ(values.value(QStringLiteral("TFEE")), text(d->get2012TargetFEE()));
    EXPECT_EQ(values.value(QStringLiteral("(273)")), text(d->Box[273]));
    // Label and array index are not the same here: the value in Box[185] is printed as (6a).
    EXPECT_EQ(values.value(QStringLiteral("(6a)")), text(d->Box[185]));
    // Months are printed from 1 but stored from 0, so Box98[1] is element 0 and BoxP7[12] is
    // element 11.
    EXPECT_EQ(values.value(QStringLiteral("Box98[1]")), text(d->Monthly.Box98[0]));
    EXPECT_EQ(values.value(QStringLiteral("BoxP7[12]")), text(d->Monthly.BoxP7[11]));
    // Two zeros would also satisfy the comparison of (273) above, so a positive value is asked for
    // as well.
    EXPECT_GT(d->Box[273], 0);

    // Asked for by its description, the same dwelling.
    const QString all = m_out;
    // Without this the second run would be appended to the first and the comparison would fail.
    // The description is copied into the argument list before the check runs, and d is not used
    // after the call.
    m_out.clear();
    ASSERT_EQ(Check({kOption, file, d->BuildingDescription}), 0);
    EXPECT_EQ(m_out, all);
}

// Result 2 stands for a wrong number of arguments, result 1 for a file or dwelling that cannot be
// used. In both cases standard output stays empty.
TEST_F(SapWorksheetCheck, FailuresAreReportedOnStandardErrorWithANonZeroResult) {
    const QString file = SaveSharedHouse();
    struct Case {
        const char* Name;
        QStringList Arguments;
        int Result;
        const char* Message;
    };
    // Messages are searched for as parts of the error text, so a row may give only the start of
    // one. "Older house" is in the file but is a SAP 2005 dwelling, and gets the same answer as
    // "Plot 99", which is not there at all.
    const Case cases[] = {
        {"no file", {kOption}, 2, "Usage: calvix --sap-worksheet FILE [DESCRIPTION]"},
        {"too many", {kOption, file, QStringLiteral("a"), QStringLiteral("b")}, 2, "Usage:"},
        {"unreadable file",
         {kOption, m_folder.filePath(QStringLiteral("none.CXP"))},
         1,
         "Cannot read the project file"},
        {"no such dwelling",
         {kOption, file, QStringLiteral("Plot 99")},
         1,
         "holds no SAP 2009/2012 dwelling \"Plot 99\""},
        {"a SAP 2005 dwelling",
         {kOption, file, QStringLiteral("Older house")},
         1,
         "holds no SAP 2009/2012 dwelling \"Older house\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_out.clear();
        m_err.clear();
        EXPECT_EQ(Check(c.Arguments), c.Result);
        EXPECT_TRUE(m_err.contains(QLatin1String(c.Message))) << m_err.toStdString();
        EXPECT_TRUE(m_out.isEmpty());
    }
    // The switch alone is enough to choose the check, even without a file; the missing file is
    // then answered by the check's own usage message.
    EXPECT_TRUE(WantsSapWorksheetCheck({QStringLiteral("calvix"), kOption}));
    EXPECT_FALSE(WantsSapWorksheetCheck({QStringLiteral("calvix"), QStringLiteral("--version")}));
}

} // namespace

namespace {

// Unlike the failures with result 1 or 2, these runs still print their lines, with the reason in
// place of each rating.
TEST_F(SapWorksheetCheck, ImpossibleDwellingsGetNoRatingAndResultThree) {
    const QString folder = QStringLiteral(CALVIX_SHARED_DATA "/bad-input");
    if (!QFileInfo::exists(folder))
        GTEST_SKIP() << "no " << folder.toStdString();
    const struct {
        const char* file;
        const char* reason;
    } rows[] = {
        {"worksheet-nan-1.cxp", ""},
        {"worksheet-zero-floor-1.cxp", "Total floor area must be > zero"},
        {"worksheet-sheltered-sides-1.cxp", "Number of sheltered sides must be between 0 and 4"},
        {"worksheet-int-overflow-1.cxp", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        m_out.clear();
        m_err.clear();
        EXPECT_EQ(Check({kOption, folder + QLatin1Char('/') + QLatin1String(r.file)}), 3);
        EXPECT_TRUE(m_err.contains(QLatin1String("No SAP rating: ") + QLatin1String(r.reason)))
            << m_err.toStdString();
        const QStringList lines = m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines) {
            // Only the text after the first tab is searched, since the letters of "inf" or "nan"
            // could be part of a word in a label.
            const QString value = line.section(QLatin1Char('\t'), 1);
            EXPECT_FALSE(value.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                         value.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                << line.toStdString();
        }
        // The reason is taken from the error text, trimmed of its line end, and must follow "none:
        // " word for word. For the zero floor area the line is "SAP value", a tab and "none: Total
        // floor area must be > zero". Anything written to standard error after the reason would
        // break this match.
        for (const char* label : {"SAP value", "SAP rating", "EI rating", "DER", "TER"})
            EXPECT_TRUE(
                lines.contains(QLatin1String(label) + QStringLiteral("\tnone: ") +
                               m_err.section(QStringLiteral("No SAP rating: "), 1).trimmed()))
                << label;
    }
}

// The refusal appears in two places: standard error carries the error number, while the message
// shown to the user carries the line.
TEST_F(SapWorksheetCheck, AProjectFileWithACorruptedBooleanLineIsRefusedAtItsLine) {
    const QString file =
        QStringLiteral(CALVIX_SHARED_DATA "/bad-input/project-garbage-boolean.cxp");
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "no " << file.toStdString();
    EXPECT_EQ(Check({kOption, file}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("(error %1)").arg(ProjectFileErrors::InvalidBoolean)))
        << m_err.toStdString();
    // The refusal names the line; the other messages are those of the program's data.
    const QStringList messages = m_ui.messageTexts();
    ASSERT_FALSE(messages.isEmpty());
    const QString& message = messages.back();
    EXPECT_TRUE(message.contains(QLatin1String(", line ")) &&
                message.endsWith(QLatin1String("is neither TRUE nor FALSE.")))
        << message.toStdString();
    EXPECT_TRUE(m_out.isEmpty());
}

TEST_F(SapWorksheetCheck, AnIncompleteProductDatabaseGivesNoFiguresAndResultThree) {
    const QString file = SaveSharedHouse();
    // The file is cut in the user data folder and in the program's data folder alike, so that no
    // whole file can stand in for it.
    const QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    for (const QString& folder : {m_folder.path(), programFolder.path()}) {
        // The file object ends with each turn of the loop, which closes the file and puts its
        // content on disk before the check reads it.
        QFile cut(QDir(folder).filePath(QStringLiteral("pcdf2009.dat")));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write("$001,1,2020,1,1\r\n$102,207\r\n"); // no end line "$999"
    }
    const QByteArray previousDataDir = qgetenv("CALVIX_DATA_DIR");
    qputenv("CALVIX_DATA_DIR", programFolder.path().toLocal8Bit());
    // The result is kept and judged only after the environment variable is put back, so that the
    // changed folder does not reach later tests in this process.
    const int result = Check({kOption, file});
    if (previousDataDir.isEmpty())
        qunsetenv("CALVIX_DATA_DIR");
    else
        qputenv("CALVIX_DATA_DIR", previousDataDir);
    EXPECT_EQ(result, 3);
    EXPECT_TRUE(m_err.contains(QLatin1String("The product characteristics database is incomplete")))
        << m_err.toStdString();
    // No line at all is printed here, whereas an impossible dwelling with the same result 3 still
    // gets its "none" lines.
    EXPECT_TRUE(m_out.isEmpty());
}

} // namespace
