/*
 * Tests the functions behind the project details: splitting a pasted address, reading user lists,
 * finding a location from a post code, passing texts down to buildings and constructions, writing
 * the journal, and the checks made on closing. These functions get their input as arguments, so
 * each test builds its own data and needs no tree selection or global project. SampleTexts
 * supplies the filled set of texts that the pass-down and journal tests share. Two fixed layouts
 * run through the tests: an address has six lines with the post code last, and a journal record
 * has fifteen lines.
 */
#include "sapmodel/project/ProjectInformation.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

ProjectInfoTexts SampleTexts() {
    ProjectInfoTexts t;
    t.client = {QStringLiteral("Baker Homes Ltd"),
                QStringLiteral("2 Mill Lane"),
                QStringLiteral("Harrogate"),
                QString(),
                QString(),
                QStringLiteral("HG1 2AB")};
    t.project = {QStringLiteral("Plot 4"),
                 QStringLiteral("Meadow View"),
                 QStringLiteral("Ripon"),
                 QString(),
                 QString(),
                 QStringLiteral("HG4 1AA")};
    t.date = QStringLiteral("18/12/2026");
    t.reference = QStringLiteral("REF-42");
    t.phone = QStringLiteral("01423 496000");
    t.fax = QStringLiteral("01423 496001");
    t.email = QStringLiteral("office@example.org");
    return t;
}

} // namespace

TEST(ProjectInformationPaste, FourCommaSeparatedPartsFillTheNameTwoLinesAndThePostCode) {
    struct Case {
        const char* text;
        std::array<const char*, 6> lines; // nullptr: not filled
    };
    // The last part goes to index 5 and the others fill up from index 0. Four parts therefore fill
    // 0, 1, 2 and 5, and a single part is taken as a post code, not as a name. In the eight-part
    // text f and g are the ones dropped. The \r\n in the second text must not leave an extra,
    // empty part between its two sides.
    const Case cases[] = {
        {"J. Evans, 10 Park Row, Leeds, LS1 5JL",
         {"J. Evans", "10 Park Row", "Leeds", nullptr, nullptr, "LS1 5JL"}},
        // Line breaks count as commas.
        {"J. Evans\n10 Park Row\r\nLS1 5JL",
         {"J. Evans", "10 Park Row", nullptr, nullptr, nullptr, "LS1 5JL"}},
        {"  LS1 5JL ", {nullptr, nullptr, nullptr, nullptr, nullptr, "LS1 5JL"}},
        // More than six parts: the last is the post code, the parts past the fifth are dropped.
        {"a,b,c,d,e,f,g,LS1", {"a", "b", "c", "d", "e", "LS1"}},
    };
    for (const Case& c : cases) {
        const PastedClientAddress pasted = ClientAddressFromClipboard(QString::fromUtf8(c.text));
        for (std::size_t i = 0; i < 6; ++i) {
            // The flag is checked for all six lines, the text only for filled ones, so the text of
            // an unfilled line is left open here.
            EXPECT_EQ(pasted.filled[i], c.lines[i] != nullptr) << c.text << " line " << i;
            if (c.lines[i]) {
                EXPECT_EQ(pasted.lines[i], QString::fromUtf8(c.lines[i])) << c.text;
            }
        }
    }
}

TEST(ProjectInformationLists, FieldsAreReadByPositionAndShortEntriesPadded) {
    EXPECT_EQ(UserListField(QStringLiteral("a|b"), 1), QStringLiteral("b"));
    // A position past the last field gives an empty text, not an error.
    EXPECT_EQ(UserListField(QStringLiteral("a|b"), 4), QString());
    // Three columns are asked for, so the fourth field, d, is cut off; the one-field entry further
    // down is padded to three instead.
    const auto rows = UserListRows({QStringLiteral("a|b|c|d")}, 3);
    // Stops the test here if the row is absent, since rows[0] would then read past the end.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (QStringList{"a", "b", "c"}));
    EXPECT_EQ(UserListRows({QStringLiteral("a")}, 3)[0], (QStringList{"a", "", ""}));
    StringList<> reps{true};
    reps.add(QStringLiteral("Ann Lee,ann@example.org"));
    reps.add(QStringLiteral("Bob Ray,bob@example.org"));
    EXPECT_EQ(ProjectRepEmail(reps, QStringLiteral("Bob Ray")), QStringLiteral("bob@example.org"));
    // The whole name before the comma has to match; the beginning of one is not enough.
    EXPECT_EQ(ProjectRepEmail(reps, QStringLiteral("Bob")), QString());
    EXPECT_EQ(ProjectRepName(QStringLiteral("Ann Lee,ann@example.org")), QStringLiteral("Ann Lee"));
}

TEST(ProjectInformationLocation, TheLastMatchingRowsRegionGivesTheLocation) {
    StringList<TTable171PostcodeRegion> rows{false};
    // Area, district, climate region, country.
    rows.add({}, std::make_unique<TTable171PostcodeRegion>(QStringLiteral("EH,1,9,2,50,5")));
    // Same area and district as the row above but region 12 in place of 9, so the result depends
    // on which of the two rows wins.
    rows.add({}, std::make_unique<TTable171PostcodeRegion>(QStringLiteral("EH,1,12,2,50,5")));
    rows.add({}, std::make_unique<TTable171PostcodeRegion>(QStringLiteral("LS,1,99,4,50,5")));
    const int location = ClimateRegionToLocation(12);
    // Were region 12 to give no location, the comparison below could succeed on two failure values
    // and prove nothing.
    ASSERT_GE(location, 1);
    // The post code is padded with spaces to check that they are ignored. EH1 splits into area EH
    // and district 1, which is what the rows are matched on.
    EXPECT_EQ(LocationFromPostcode(QStringLiteral("  EH1 2AB "), rows), location);
    // Area EH has rows, but none for district 2, and the area alone does not count as a match.
    EXPECT_EQ(LocationFromPostcode(QStringLiteral("EH2 2AB"), rows), -1);
    EXPECT_EQ(LocationFromPostcode(QStringLiteral("LS1 2AB"), rows), -1); // no such region
    EXPECT_EQ(LocationFromPostcode(QString(), rows), -1);
}

TEST(ProjectInformationPassDown, ChangesTheTextsOfEveryDwellingAndConstructionButNothingElse) {
    TUvalueAndSAPProject project;
    auto building = std::make_unique<TBuilding>();
    building->BuildingClient[0] = QStringLiteral("Old client");
    // The UPRN is not among the project texts, so it has to come through the pass-down unchanged,
    // as does the construction's region set below.
    building->UPRN = QStringLiteral("100023336956");
    // The project takes over the object two lines down, so the address is kept here for the
    // checks.
    TBuilding* kept = building.get();
    project.Buildings->add(QStringLiteral("House 1"), std::move(building));
    auto construction = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    construction->ConstructionProjectRegion = UValueRegions::id_Europe_UvalueRegion;
    TConstruction* wall = construction.get();
    project.UvalueObjectsList.add(QStringLiteral("Wall"), std::move(construction));
    const QString uprnBefore = kept->UPRN;

    const ProjectInfoTexts texts = SampleTexts();
    // The result counts the changed objects: one building and one construction make 2.
    EXPECT_EQ(PassDownProjectTexts(project, texts), 2);
    EXPECT_EQ(kept->BuildingClient, texts.client);
    EXPECT_EQ(kept->BuildingProjectStrs, texts.project);
    EXPECT_EQ(kept->BuildingProjectRef, texts.reference);
    EXPECT_EQ(kept->ClientEmail, texts.email);
    EXPECT_EQ(kept->UPRN, uprnBefore);
    EXPECT_EQ(wall->ConstructionClient, texts.client);
    EXPECT_EQ(wall->ConstructionProjectDate, texts.date);
    EXPECT_EQ(wall->ClientFax, texts.fax);
    EXPECT_EQ(wall->ConstructionProjectRegion, UValueRegions::id_Europe_UvalueRegion);
}

// The argument counts as a whole word at any position after the program name, so njx does not
// match, and an empty command line leaves the journal on.
TEST(ProjectInformationJournal, ArgumentNjInAnyCaseTurnsItOff) {
    EXPECT_TRUE(JournalTurnedOff(QStringLiteral("calvix nj")));
    EXPECT_TRUE(JournalTurnedOff(QStringLiteral("calvix /x NJ")));
    EXPECT_TRUE(JournalTurnedOff(QStringLiteral("calvix Nj project.MIT")));
    EXPECT_FALSE(JournalTurnedOff(QStringLiteral("calvix njx")));
    EXPECT_FALSE(JournalTurnedOff(QString()));
}

TEST(ProjectInformationJournal, NameJoinsTheFolderWithASlashAndFallsBackToTheUserFolder) {
    EXPECT_EQ(JournalFileName(QStringLiteral("/srv/journals"), QStringLiteral("/home/a")),
              QStringLiteral("/srv/journals/JOURNAL.TXT"));
    // A folder that already ends in a slash must not get a second one.
    EXPECT_EQ(JournalFileName(QStringLiteral("/srv/journals/"), QStringLiteral("/home/a")),
              QStringLiteral("/srv/journals/JOURNAL.TXT"));
    EXPECT_EQ(JournalFileName(QString(), QStringLiteral("/home/a")),
              QStringLiteral("/home/a/JOURNAL.TXT"));
}

TEST(ProjectInformationJournal, RecordsAreAppendedLineByLine) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = JournalFileName(folder.path(), QString());
    const QStringList record = JournalRecord(SampleTexts());
    // One heading, six client lines, six project lines, the date and the reference make 15. Phone,
    // fax and e-mail are not recorded.
    ASSERT_EQ(record.size(), 15);
    // An empty text means success. The second call must add to the file, not replace it.
    EXPECT_EQ(AppendJournalRecord(name, record), QString());
    EXPECT_EQ(AppendJournalRecord(name, record), QString());
    QFile file(name);
    // Opened without QIODevice::Text, because text mode would turn \r\n into \n on reading and the
    // split below would find no line ends.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const QStringList expected = {
        "[PROJECT]", "Baker Homes Ltd", "2 Mill Lane", "Harrogate", "", "",
        "HG1 2AB",   "Plot 4",          "Meadow View", "Ripon",     "", "",
        "HG4 1AA",   "18/12/2026",      "REF-42"};
    ASSERT_EQ(lines.size(), 31); // two records and the empty text after the last line end
    EXPECT_EQ(lines.mid(0, 15), expected);
    // The second record starts at index 15, directly after the first, with no separating line.
    EXPECT_EQ(lines.mid(15, 15), expected);
}

TEST(ProjectInformationJournal, AFolderThatCannotBeWrittenGivesAnErrorAndNoFile) {
    QTemporaryDir folder;
    // The parent folder does not exist and opening a file does not create it, so the write has to
    // fail and return an error text.
    const QString name = folder.path() + QStringLiteral("/missing/JOURNAL.TXT");
    EXPECT_FALSE(AppendJournalRecord(name, {QStringLiteral("[PROJECT]")}).isEmpty());
    EXPECT_FALSE(QFile::exists(name));
}

// The seven close checks, each failing alone on facts where every other check passes.
TEST(ProjectInformationCloseChecks, EachCheckInOrder) {
    // A set of facts that passes all checks. Each case below changes its own copy, so a message
    // can come only from what that case changed.
    ProjectInfoCloseFacts passing;
    passing.buildingDetailsShown = true;
    passing.countryChosen = passing.locationChosen = true;
    passing.projectTypeShown = passing.projectTypeChosen = true;
    passing.buildingTypeShown = passing.buildingTypeChecked = true;
    passing.houseTypeShown = passing.houseTypeInList = passing.sap981Checked = true;
    passing.transactionTypeShown = passing.transactionTypeChosen = true;
    passing.sap992OrLaterDwelling = true;
    passing.chosenCountry = passing.postcodeCountry = Countries::id_England;
    // Proves the baseline first; if it gave a message itself, the counts of one below would mean
    // nothing.
    EXPECT_TRUE(ProjectInfoCloseChecks(passing).empty());

    struct Case {
        void (*change)(ProjectInfoCloseFacts&);
        const char* text; // nullptr: closes
        const char* focus;
        bool dropsDown;
    };
    const Case cases[] = {
        {[](auto& f) { f.countryChosen = false; }, "Select a building location.", "LocationCB",
         true},
        {[](auto& f) { f.locationChosen = false; }, "Select a location within the country.",
         "LocationInCountryCB", false},
        {[](auto& f) { f.projectTypeChosen = false; }, "Select a project type.", "ProjectTypeCB",
         true},
        {[](auto& f) { f.buildingTypeChecked = false; }, "Select a building type",
         "ResidentialBuildingRB", false},
        {[](auto& f) { f.houseTypeInList = false; }, "Select a \"Building type\" from the list",
         "HouseTypeCB", false},
        {[](auto& f) { f.transactionTypeChosen = false; },
         "Select a \"Transaction type\" from the list", "rsSAPTranasctionTypeCB", true},
        {[](auto& f) { f.postcodeCountry = Countries::id_Scotland; },
         "The selected \"Country\" and \"Location\" don't match.", "LocationCB", false},
        // Hidden groups are not checked.
        {[](auto& f) {
             // Six checks would fail on these facts, but the one flag set at the end hides the
             // whole group. The building type is left passing, as it has a shown flag of its own
             // that the next case tries.
             f.countryChosen = f.locationChosen = f.projectTypeChosen = false;
             f.houseTypeInList = f.transactionTypeChosen = false;
             f.postcodeCountry = Countries::id_Scotland;
             f.buildingDetailsShown = false;
         },
         nullptr, nullptr, false},
        {[](auto& f) { f.buildingTypeChecked = false, f.buildingTypeShown = false; }, nullptr,
         nullptr, false},
        {[](auto& f) { f.houseTypeInList = false, f.sap981Checked = false; }, nullptr, nullptr,
         false},
        // The country check: relaxed, an older dwelling, or a post code of no known country.
        {[](auto& f) {
             // England against Scotland is the mismatch that gave a message above; here the
             // relaxed check lets it through.
             f.postcodeCountry = Countries::id_Scotland;
             f.relaxCountryCheck = true;
         },
         nullptr, nullptr, false},
        {[](auto& f) {
             f.postcodeCountry = Countries::id_Scotland;
             // The same mismatch again, this time let through because the country check applies
             // only from SAP 9.92 on.
             f.sap992OrLaterDwelling = false;
         },
         nullptr, nullptr, false},
        {[](auto& f) { f.postcodeCountry = Countries::id_UndefinedCountry; }, nullptr, nullptr,
         false},
    };
    for (const Case& c : cases) {
        ProjectInfoCloseFacts facts = passing;
        c.change(facts);
        const CloseCheckMessages messages = ProjectInfoCloseChecks(facts);
        if (!c.text) {
            // The streamed text is evaluated only when the expectation fails, which means the list
            // has an entry, so front() is not called on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
            // A closing case has no text or focus control to compare, and both pointers are null.
            continue;
        }
        // Exactly one message is expected, and the test stops otherwise, because the lines below
        // index the first entry.
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Information);
        EXPECT_EQ(messages[0].focusControl, QString::fromUtf8(c.focus));
        EXPECT_EQ(messages[0].dropDown, c.dropsDown) << c.text;
    }
}
