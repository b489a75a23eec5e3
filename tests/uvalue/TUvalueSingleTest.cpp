/*
 * Tests the shared state that the U-value singleton owns and the mechanical fastener list it reads
 * from and writes to MechFastCorr.txt. The first reference creates the lists, the current project
 * and the print font, and the last one frees them. The fixture keeps one reference for the length
 * of a test, so the tests can use gUvalueShared directly. A load fills MechFastCorrList and sets
 * or clears MechFastCorrReadFailed, and a later save depends on that flag. Messages to the user
 * are collected by TestUser(), where the tests check their number and text.
 */
#include "uvalue/TUvalueSingle.h"

#include "core/CoreGlobals.h"
#include "core/print/PrintFont.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TUvalueProject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT_TRUE leaves this helper only, and the calling test goes on. The file is closed
// when the function returns, so the bytes are on disk before the next load.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so it cannot tell a missing file from an
// empty one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the U-value singleton for a test, with a scratch folder.
class UvalueSingleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Valid only while a reference to the singleton is held, because the last Free() resets the
    // list pointer to null.
    StringList<>& fasteners() { return *gUvalueShared.MechFastCorrList; }

    // Declared before the reference, so it is destroyed after it: the singleton is released while
    // the folder still exists.
    QTemporaryDir folder;
    SingletonRef<TUvalueSingle> single;
};

} // namespace

// Uses TEST and not the fixture, whose own reference would keep the objects alive after the last
// Free() here.
TEST(TUvalueSingle, CreatesItsObjectsOnceAndFreesThemWithTheLastReference) {
    // Filled in before the first Create, so that the check at the end can see the last Free()
    // empty it.
    gCore.GlobalCompanyDetails[0].DisclaimerUvalueText = QStringLiteral("U-value disclaimer");
    auto* first = TSingleton::Create<TUvalueSingle>();
    ASSERT_NE(GlobalPrintFont, nullptr);
    EXPECT_EQ(GlobalPrintFont->family(), QStringLiteral("Arial"));
    EXPECT_EQ(GlobalPrintFont->pointSize(), 10);
    ASSERT_NE(gUvalueShared.CurrentUvalueProject, nullptr);
    ASSERT_NE(gUvalueShared.UvalueProductList, nullptr);
    EXPECT_TRUE(gUvalueShared.UvalueProductList->sorted());
    EXPECT_EQ(gUvalueShared.UvalueProductList->duplicates(), StringListDuplicates::Error);
    EXPECT_TRUE(gUvalueShared.UvalueProductList->ownsObjects());
    EXPECT_TRUE(gUvalueShared.UvalueCategoryList->sorted());
    EXPECT_EQ(gUvalueShared.UvalueCategoryList->duplicates(), StringListDuplicates::Error);
    EXPECT_FALSE(gUvalueShared.CorrectionNoteLines->sorted());
    EXPECT_EQ(gUvalueShared.CorrectionFormulaLines->duplicates(), StringListDuplicates::Accept);
    EXPECT_FALSE(gUvalueShared.MechFastCorrList->sorted());
    // The entries stay in file order, while an entry that repeats an earlier one is dropped
    // without an error.
    EXPECT_EQ(gUvalueShared.MechFastCorrList->duplicates(), StringListDuplicates::Ignore);

    // The raw pointer is kept only to compare addresses: a second Create has to return the same
    // object and leave the project in place.
    const TUvalueProject* project = gUvalueShared.CurrentUvalueProject.get();
    auto* second = TSingleton::Create<TUvalueSingle>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(gUvalueShared.CurrentUvalueProject.get(), project); // not created again

    // Two calls of Create need two of Free: after the first everything is still there, after the
    // second the pointers are null.
    second->Free();
    EXPECT_NE(GlobalPrintFont, nullptr);
    first->Free();
    EXPECT_EQ(GlobalPrintFont, nullptr);
    EXPECT_EQ(gUvalueShared.CurrentUvalueProject, nullptr);
    EXPECT_EQ(gUvalueShared.UvalueProductList, nullptr);
    EXPECT_EQ(gUvalueShared.UvalueCategoryList, nullptr);
    EXPECT_EQ(gUvalueShared.CorrectionNoteLines, nullptr);
    EXPECT_EQ(gUvalueShared.CorrectionFormulaLines, nullptr);
    EXPECT_EQ(gUvalueShared.MechFastCorrList, nullptr);
    EXPECT_TRUE(gCore.GlobalCompanyDetails[0].DisclaimerUvalueText.isEmpty());
}

// Clear empties the lists but keeps the list objects, which the checks below still go through.
TEST_F(UvalueSingleTest, ClearEmptiesTheLists) {
    gUvalueShared.CorrectionNoteLines->add(QStringLiteral("note"));
    gUvalueShared.CorrectionFormulaLines->add(QStringLiteral("formula"));
    fasteners().add(QStringLiteral("Ties|0.8|17|2.5|12.5|"));
    single->Clear();
    EXPECT_TRUE(gUvalueShared.CorrectionNoteLines->isEmpty());
    EXPECT_TRUE(gUvalueShared.CorrectionFormulaLines->isEmpty());
    EXPECT_TRUE(fasteners().isEmpty());
    EXPECT_TRUE(gUvalueShared.UvalueProductList->isEmpty());
    EXPECT_TRUE(gUvalueShared.UvalueCategoryList->isEmpty());
}

TEST_F(UvalueSingleTest, MissingFileGivesTheBuiltInEntries) {
    // An entry from before the load must be gone afterwards, since a load replaces the list and
    // does not add to it.
    fasteners().add(QStringLiteral("left over|||||"));
    single->LoadMechFastCorr(folder.path());
    const QStringList entries = fasteners().keys();
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(entries, TUvalueSingle::BuiltInMechFastCorrEntries());
    EXPECT_EQ(entries.first(), QStringLiteral("Clear cavity walls|||||"));
    EXPECT_EQ(entries.at(1), QStringLiteral("Wall with cavity fill, SS double triangle ties, 900 x "
                                            "450 cntrs - walls upto 15m with >=90mm "
                                            "leaves|0.8|17|2.5|12.5||"));
    EXPECT_EQ(entries.last(), QStringLiteral("Conventional warm flat roof - roof membrane secured "
                                             "with mechanical fasteners|0.8|17|5|18.1||"));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueSingleTest, LoadsTrimmedLinesWithADescription) {
    // Of these seven lines three become entries. The two blank ones and the one with nothing
    // before its first bar are skipped, and the second "Ties A" is a repeat. Both kinds of line
    // end are accepted, the last line needs none, and the single byte E9 is read as é.
    WriteFile(path(QStringLiteral("MechFastCorr.txt")),
              "  Ties A|0.8|17|2.5|12.5||on  \r\n"
              "\r\n"
              "   \r\n"
              "|0.8|17|2.5|12.5|\r\n"
              "TIES a|0.8|17|2.5|12.5||ON\r\n" // same entry ignoring case: ignored
              "Brackets|1|50|4|20|5\n"
              "Caf\xe9 fixings|0.8|17|2.5|12.5|");
    single->LoadMechFastCorr(folder.path());
    EXPECT_EQ(fasteners().keys(),
              QStringList({QStringLiteral("Ties A|0.8|17|2.5|12.5||on"),
                           QStringLiteral("Brackets|1|50|4|20|5"),
                           QStringLiteral("Caf\u00e9 fixings|0.8|17|2.5|12.5|")}));
    EXPECT_TRUE(TestUser().messages().empty());
}

// A file that exists but is empty is a valid empty list. The built-in entries are only for a file
// that is not there.
TEST_F(UvalueSingleTest, EmptyFileGivesAnEmptyList) {
    WriteFile(path(QStringLiteral("MechFastCorr.txt")), "");
    single->LoadMechFastCorr(folder.path());
    EXPECT_TRUE(fasteners().isEmpty());
}

TEST_F(UvalueSingleTest, BlankFolderMeansTheProgramDataFolder) {
    // The variable belongs to the whole process, so its value is kept here and put back before the
    // check.
    const QByteArray previous = qgetenv("CALVIX_DATA_DIR");
    qputenv("CALVIX_DATA_DIR", folder.path().toLocal8Bit());
    WriteFile(path(QStringLiteral("MechFastCorr.txt")), "Data folder ties|0.8|17|2.5|12.5|\r\n");
    single->LoadMechFastCorr(QStringLiteral("   "));
    qputenv("CALVIX_DATA_DIR", previous);
    EXPECT_EQ(fasteners().keys(),
              QStringList({QStringLiteral("Data folder ties|0.8|17|2.5|12.5|")}));
}

TEST_F(UvalueSingleTest, SaveWritesTheListBackAtomically) {
    const QByteArray contents = "Ties|0.8|17|2.5|12.5||on\r\nBrackets|1|50|4|20|5\r\n";
    WriteFile(path(QStringLiteral("MechFastCorr.txt")), contents);
    single->LoadMechFastCorr(folder.path());
    // Saving to a second folder makes sure that the bytes compared come from the save and not from
    // the file written above.
    QDir(folder.path()).mkdir(QStringLiteral("out"));
    EXPECT_EQ(single->SaveMechFastCorr(path(QStringLiteral("out"))), 0);
    EXPECT_EQ(ReadFile(path(QStringLiteral("out/MechFastCorr.txt"))), contents);

    // A folder that cannot be written: reported, nothing left behind.
    EXPECT_NE(single->SaveMechFastCorr(path(QStringLiteral("missing/folder"))), 0);
    // Stops the test unless there is exactly one message, as first() below needs one. The error
    // number in the text is left open.
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_TRUE(TestUser().messageTexts().first().startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(TestUser().messageTexts().first().endsWith(
        QStringLiteral(" saving mechanical fastener corrections file to disk.")));
}

TEST_F(UvalueSingleTest, FailedReadIsReportedAndNotSavedBackOverTheFile) {
    // A folder under the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("MechFastCorr.txt")));
    single->LoadMechFastCorr(folder.path());
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messageTexts().first(),
              QStringLiteral("Error 5 loading mechanical fastener corrections file from disk."));
    EXPECT_TRUE(fasteners().isEmpty()); // no built-ins over a file that exists
    EXPECT_TRUE(gUvalueShared.MechFastCorrReadFailed);

    // The save at exit leaves the user's file alone.
    const QString other = path(QStringLiteral("other"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other")));
    const QByteArray original = "Ties|0.8|17|2.5|12.5||on\r\nBrackets|1|50|4|20|5\r\n";
    WriteFile(other + QStringLiteral("/MechFastCorr.txt"), original);
    // Makes the list differ from the file, so a save that went ahead would show in the bytes.
    fasteners().add(QStringLiteral("Partial|||||"));
    // A save that is held back still returns 0 and adds no message to the one from the load.
    EXPECT_EQ(single->SaveMechFastCorr(other), 0);
    EXPECT_EQ(ReadFile(other + QStringLiteral("/MechFastCorr.txt")), original);
    EXPECT_EQ(TestUser().messages().size(), 1u);

    // A later good read allows saving again.
    single->LoadMechFastCorr(other);
    EXPECT_FALSE(gUvalueShared.MechFastCorrReadFailed);
}

TEST_F(UvalueSingleTest, NoErrorBoxWhenRunningAsTheAutomationObject) {
    // Set before the load, as the mode decides whether a failure shows a message. The failure is
    // still recorded in the flag, so it is not lost.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("MechFastCorr.txt")));
    single->LoadMechFastCorr(folder.path());
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_TRUE(gUvalueShared.MechFastCorrReadFailed);
}
