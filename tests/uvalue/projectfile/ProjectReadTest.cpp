/*
 * Checks that reading a project file either succeeds as a whole or changes nothing in the project
 * already open. ReadProjectFile goes through the sections in file order, fills a separate project
 * and hands it to the open one through TakeOver only after the last count was read without error.
 * When merging, the separate project knows the open one from the start, so constructions get names
 * that are free in both. The tests compare snapshots of the open project before and after whole,
 * cut and damaged files, and then try single construction records and TakeOver by themselves.
 */
#include "uvalue/model/TUvalueProject.h"

#include "tests/uvalue/model/LayerListKeys.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// CALVIX_TEST_FIXTURES must be defined by the build as a string literal, because it is joined to
// "/" at compile time.
QString Fixture(const QString& name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/") + name;
}

QList<QByteArray> FixtureLines(const QString& name) {
    return LinesOf(FileBytes(Fixture(name)));
}

// Reads a project file that holds no buildings, as the program reads one:
// into a fresh project, which Open takes over only when the whole file was
// read. The header fills the fresh project's information (skipped when
// merging); the tail sections must be empty. True when the file was read
// whole; File keeps the error otherwise.
bool ReadProjectFile(ProjectFileReader& File, TUvalueProject& Open, bool Merging,
                     const QString& SearchName = QString()) {
    // Local to this call: when a read fails, whatever it holds so far is destroyed on return and
    // Open has not been touched.
    TUvalueProject read;
    // Must be set before the constructions are read, because their new names are chosen during
    // that read. Without it, names are checked only within the fresh project.
    if (Merging)
        read.MergingInto = &Open;
    // The version is taken from the third and fourth characters of the first line and set before
    // anything else is read. Text that is not a number gives 0.
    File.setVersion(File.readString().mid(2, 2).toInt());
    // The steps below follow one fixed layout, so other versions are reported here. A file cut
    // before its first line has already failed and is let through, to be refused further down.
    EXPECT_TRUE(File.failed() || File.from(33));
    File.readString(); // the signature
    if (Merging) {
        // Skips exactly the 43 lines that the other branch reads: 21 texts, the description, three
        // lines for each of six indexes, date and reference, and the region. A field added to one
        // branch must be counted in the other, or all later sections shift.
        File.skipLines(21 + 1 + 18 + 2 + 1);
    } else {
        // The order of the pointers is the order of the lines in the file.
        for (QString* text :
             {&read.ClientPhone,       &read.ClientFax,        &read.ClientEmail,
              &read.TechAdvisorPrefix, &read.TechAdvisorName,  &read.TechAdvisorPhone,
              &read.TechAdvisorFax,    &read.TechAdvisorEmail, &read.LocalRepName,
              &read.LocalRepTitle,     &read.LocalRepAdd1,     &read.LocalRepAdd2,
              &read.LocalRepAdd3,      &read.LocalRepAdd4,     &read.LocalRepPostCode,
              &read.LocalRepPhone,     &read.LocalRepFax,      &read.LocalRepMobile,
              &read.LocalRepEmail,     &read.LocalRepProduct,  &read.LocalRepQuantity})
            *text = File.readString();
        read.ProjectDescription = File.readString();
        // The three arrays are interleaved: one line of each for index 0, then one of each for
        // index 1, and so on.
        for (std::size_t i = 0; i < read.Client.size(); ++i) {
            read.Client[i] = File.readString();
            read.ProjectStrs[i] = File.readString();
            read.ProjectRepAndProductData[i] = File.readString();
        }
        read.ProjectDate = File.readString();
        read.ProjectRef = File.readString();
        read.ProjectRegion = File.readEnum<UValueRegions>();
    }
    File.skipLines(155);
    // A count above 0 would be followed by records that this function does not read. After a
    // failure readCount gives 0, so these expectations also hold for cut files.
    EXPECT_EQ(File.readCount(), 0); // buildings
    ReadConstructionsSection(File, read, SearchName);
    EXPECT_EQ(File.readCount(), 0); // multiple dwellings
    EXPECT_EQ(File.readCount(), 0); // variable layer lists
    File.skipLines(1);
    EXPECT_EQ(File.readCount(), 0); // water calculations
    File.skipLines(1);
    EXPECT_EQ(File.readCount(), 0); // psi calculations
    // One check is enough for all the reads above, as the reader keeps its first error. It has to
    // come before TakeOver.
    if (File.failed())
        return false;
    EXPECT_TRUE(File.atEnd());
    Open.TakeOver(read, Merging);
    return true;
}

// An open project with work of its own: a construction named as one of the
// file's, a layer list and its information.
std::unique_ptr<TUvalueProject> OpenProject() {
    auto open = std::make_unique<TUvalueProject>();
    open->ProjectDescription = QStringLiteral("Open project");
    open->ProjectRef = QStringLiteral("OPEN-1");
    // This name is also in the Version35 fixture, so opening must replace this construction and
    // merging must rename the file's.
    open->UvalueObjectsList.add(
        QStringLiteral("Wall"),
        std::make_unique<TConstruction>(QStringLiteral("Wall"), QStringLiteral("Open wall")));
    open->LayerLists.add(QStringLiteral("Insulation"),
                         std::make_unique<TListOfLayers>(QStringLiteral("Insulation"), QString()));
    return open;
}

// What an open project holds: its constructions and layer lists (by key
// and object) and its information.
struct ProjectState {
    // The object pointers are kept beside the keys, so an object replaced by an equal one counts
    // as a change. They are not owned and the contents behind them are not compared, so a change
    // inside a construction needs a separate check.
    QStringList constructions;
    std::vector<const TConstruction*> constructionObjects;
    QStringList layerLists;
    std::vector<const TListOfLayers*> layerListObjects;
    QString description;
    QString reference;
    UValueRegions region;

    explicit ProjectState(const TUvalueProject& p)
        : constructions(p.UvalueObjectsList.keys()), layerLists(p.LayerLists.keys()),
          description(p.ProjectDescription), reference(p.ProjectRef), region(p.ProjectRegion) {
        // Keys and objects share one index, so both lists are in the same order.
        for (int i = 0; i < p.UvalueObjectsList.count(); ++i)
            constructionObjects.push_back(p.UvalueObjectsList.object(i));
        for (int i = 0; i < p.LayerLists.count(); ++i)
            layerListObjects.push_back(p.LayerLists.object(i));
    }
    bool operator==(const ProjectState&) const = default;
};

class ProjectReadTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // The file "cut.cxp" of the bytes, or of the lines ended by CR LF.
    QString writeBytes(const QByteArray& bytes) const {
        // Each call overwrites the same file, which keeps the loop over all cuts from filling the
        // folder.
        const QString name = path(QStringLiteral("cut.cxp"));
        WriteFileBytes(name, bytes);
        return name;
    }
    QString writeLines(const QList<QByteArray>& lines) const {
        // join puts breaks only between the lines, so the last line needs its own.
        return writeBytes(lines.join("\r\n") + "\r\n");
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ProjectReadTest, AWholeFileIsTakenOverAsTheOpenProjectOrMergedIntoIt) {
    {
        SCOPED_TRACE("opening");
        const auto open = OpenProject();
        ProjectFileReader file(Fixture(QStringLiteral("projectfile/Version35.cxp")));
        ASSERT_TRUE(ReadProjectFile(file, *open, false)) << file.errorString().toStdString();
        // The keys come in sorted order: Roof is the second record in the file but the first key
        // here.
        EXPECT_EQ(open->UvalueObjectsList.keys(), (QStringList{"Roof", "Wall"}));
        EXPECT_EQ(open->UvalueObjectsList.objectOf(QStringLiteral("Wall"))->ConstructionDescription,
                  QStringLiteral("Cavity wall"));
        EXPECT_EQ(open->ProjectDescription, QStringLiteral("Harbour Homes, plot 4"));
        EXPECT_EQ(open->ProjectRef, QStringLiteral("HH-17"));
        EXPECT_EQ(open->Client[5], QStringLiteral("Client 5"));
        EXPECT_EQ(open->LocalRepQuantity, QStringLiteral("12"));
        EXPECT_EQ(open->ProjectRegion, UValueRegions::id_Ireland_UvalueRegion);
        // Opening replaces the layer lists as well, so "Insulation" is gone.
        EXPECT_TRUE(open->LayerLists.isEmpty());
    }
    {
        SCOPED_TRACE("merging");
        const auto open = OpenProject();
        // Remembered to show below that merging keeps this very object under its old name rather
        // than a copy.
        const TConstruction* own = open->UvalueObjectsList.object(0);
        ProjectFileReader file(Fixture(QStringLiteral("projectfile/Version35.cxp")));
        ASSERT_TRUE(ReadProjectFile(file, *open, true)) << file.errorString().toStdString();
        EXPECT_EQ(open->UvalueObjectsList.keys(),
                  (QStringList{"Merged in - 1 Wall", "Roof", "Wall"}));
        EXPECT_EQ(open->UvalueObjectsList.objectOf(QStringLiteral("Wall")), own);
        const TConstruction* merged =
            open->UvalueObjectsList.objectOf(QStringLiteral("Merged in - 1 Wall"));
        // The new name has to be in the construction as well as in the list's key, or the two
        // would disagree.
        EXPECT_EQ(merged->ConstructionName, QStringLiteral("Merged in - 1 Wall"));
        EXPECT_EQ(merged->ConstructionDescription, QStringLiteral("Cavity wall"));
        EXPECT_EQ(merged->LayerCount(), 3);
        EXPECT_EQ(open->ProjectDescription, QStringLiteral("Open project"));
        EXPECT_EQ(open->ProjectRef, QStringLiteral("OPEN-1"));
        // The layer lists are the file's in both modes.
        EXPECT_TRUE(open->LayerLists.isEmpty());
    }
    {
        SCOPED_TRACE("one construction asked for");
        const auto open = OpenProject();
        ProjectFileReader file(Fixture(QStringLiteral("projectfile/Version35.cxp")));
        ASSERT_TRUE(ReadProjectFile(file, *open, true, QStringLiteral("Wall")));
        // Roof is left out because only "Wall" was asked for, and the one taken is still renamed
        // around the open project's own.
        EXPECT_EQ(open->UvalueObjectsList.keys(), (QStringList{"Merged in - 1 Wall", "Wall"}));
    }
}

TEST_F(ProjectReadTest, AFileCutAtAnyLineFailsThereAndLeavesTheOpenProjectAsItWas) {
    const QByteArray bytes = FileBytes(Fixture(QStringLiteral("projectfile/Version35.cxp")));
    // Where each line starts, and where the file ends.
    QList<qsizetype> lineStarts{0};
    // Each line feed marks the start of a next line, so the final entry equals the file's size
    // only if the file ends with a line break. That is asserted, and the entry is dropped because
    // no line starts there.
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', end + 1))
        lineStarts << end + 1;
    ASSERT_EQ(lineStarts.last(), bytes.size());
    lineStarts.removeLast();
    // Guards against a fixture so short that the loop would prove little.
    ASSERT_GT(lineStarts.size(), 900);
    // One project serves for all the cuts, so a change made by one of them would still show in the
    // next comparison.
    const auto open = OpenProject();
    const ProjectState before(*open);
    // ProjectState compares pointers only, so the construction's contents are recorded here as the
    // bytes of its written record and compared after the loop.
    const QByteArray bytesBefore = WriteConstructionRecords(path(QStringLiteral("before.cxp")),
                                                            {open->UvalueObjectsList.object(0)});
    // Every cut once, opening and merging in turn.
    for (qsizetype kept = 0; kept < lineStarts.size(); ++kept) {
        // Even cuts are read as opening and odd ones as merging.
        const bool merging = kept % 2 == 1;
        SCOPED_TRACE(testing::Message()
                     << (merging ? "merging" : "opening") << ", " << kept << " lines kept");
        ProjectFileReader file(writeBytes(bytes.left(lineStarts[kept])));
        // ASSERT stops at the first cut that goes wrong instead of repeating the failure for
        // hundreds of others.
        ASSERT_FALSE(ReadProjectFile(file, *open, merging));
        ASSERT_EQ(file.error(), ProjectFileErrors::UnexpectedEnd);
        ASSERT_EQ(file.errorLine(), kept + 1);
        ASSERT_TRUE(file.errorString().contains(QStringLiteral("line %1: ").arg(kept + 1)));
        ASSERT_EQ(ProjectState(*open), before);
    }
    EXPECT_EQ(WriteConstructionRecords(path(QStringLiteral("after.cxp")),
                                       {open->UvalueObjectsList.object(0)}),
              bytesBefore);
}

TEST_F(ProjectReadTest, ANumberLineThatFailsLeavesTheOpenProjectAsItWas) {
    QList<QByteArray> lines = FixtureLines(QStringLiteral("projectfile/Version35.cxp"));
    // The layer count of the second construction, "Roof", which has none.
    const qsizetype roof = lines.lastIndexOf("Roof") - 21; // its record's first line
    ASSERT_EQ(lines[roof], "Roof");
    ASSERT_EQ(lines[roof + 23], "0");
    // The length of 2 keeps the NUL, which would be lost if the text were taken as a C string.
    lines[roof + 23] = QByteArray("0\0", 2);
    const auto open = OpenProject();
    const ProjectState before(*open);
    ProjectFileReader file(writeLines(lines));
    // The record of "Wall" has been read completely by the time this one fails, yet it must not
    // reach the open project either.
    EXPECT_FALSE(ReadProjectFile(file, *open, true));
    EXPECT_EQ(file.error(), ProjectFileErrors::InvalidNumber);
    // roof counts from 0 and error lines from 1, so index roof + 23 is line roof + 24.
    EXPECT_EQ(file.errorLine(), roof + 24);
    EXPECT_EQ(ProjectState(*open), before);
}

TEST(ProjectRecords, ConstructionsOfOneNameGetSuccessiveFreeNames) {
    // Read as when merging, and in place as the records were read before:
    // the same names and layers.
    const auto namesAndLayers = [](const TUvalueProject& p) {
        QStringList out;
        for (int i = 0; i < p.UvalueObjectsList.count(); ++i) {
            const TConstruction& c = *p.UvalueObjectsList.object(i);
            QStringList layers;
            // LayerCount includes the two surface resistances: a newly made construction lists
            // just those two.
            for (int l = 0; l < c.LayerCount(); ++l)
                layers << c.Layer(l)->LayerName;
            out << p.UvalueObjectsList.key(i) + u':' + c.ConstructionName + u':' +
                       c.ConstructionDescription + u':' + layers.join(u',');
            // The layer keys must stay those that LayerKeys gives for this count, however the
            // layers were added.
            EXPECT_EQ(c.ConstructionLayers.keys(), LayerKeys(c.LayerCount()));
        }
        return out;
    };
    const auto openProject = [] {
        auto open = std::make_unique<TUvalueProject>();
        // The second name leaves a gap at 1 and blocks 2, so numbering cannot simply count
        // upwards.
        for (const char* name : {"Wall", "Merged in - 2 Wall"})
            open->UvalueObjectsList.add(
                QString::fromLatin1(name),
                std::make_unique<TConstruction>(QString::fromLatin1(name), QStringLiteral("Own")));
        return open;
    };
    const QString fixture = Fixture(QStringLiteral("projectrecords/one-name.cxp"));

    const auto merged = openProject();
    {
        TUvalueProject read;
        // Lets each record see the names of both projects. The first "Wall" becomes 1, the second
        // skips 2, which the open project holds, and becomes 3, and the third becomes 4.
        read.MergingInto = merged.get();
        ProjectFileReader file(fixture);
        file.readString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(ReadConstructionRecord(file, read, QString()));
        EXPECT_TRUE(file.atEnd());
        EXPECT_EQ(read.UvalueObjectsList.keys(),
                  (QStringList{"Merged in - 1 Wall", "Merged in - 3 Wall", "Merged in - 4 Wall"}));
        // The names are already free, so the take-over moves the constructions without renaming
        // them again, and leaves read empty.
        merged->TakeOver(read, true);
        EXPECT_TRUE(read.UvalueObjectsList.isEmpty());
    }
    // The same records go straight into a project that holds the same names, with no MergingInto.
    // Both ways must agree, though here the taken names are all in one list.
    const auto inPlace = openProject();
    {
        ProjectFileReader file(fixture);
        file.readString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(ReadConstructionRecord(file, *inPlace, QString()));
    }
    // Sorted by key, so the project's own number 2 stands between those read from the file.
    const QStringList expected{
        "Merged in - 1 Wall:Merged in - 1 Wall:Cavity wall:Outside surface resistance,Layer 1,"
        "Layer 2,Layer 3,Inside surface resistance",
        "Merged in - 2 Wall:Merged in - 2 Wall:Own:Outside surface resistance,Inside surface "
        "resistance",
        "Merged in - 3 Wall:Merged in - 3 Wall:Timber frame wall:Outside surface resistance,"
        "Layer 1,Layer 2,Layer 3,Layer 4,Layer 5,Inside surface resistance",
        "Merged in - 4 Wall:Merged in - 4 Wall:Party wall:Outside surface resistance,Layer 1,"
        "Inside surface resistance",
        "Wall:Wall:Own:Outside surface resistance,Inside surface resistance",
    };
    EXPECT_EQ(namesAndLayers(*merged), expected);
    EXPECT_EQ(namesAndLayers(*inPlace), expected);
}

TEST(ProjectRecords, ANulAfterACountFailsTheReadAtItsLine) {
    TUvalueProject project;
    ProjectFileReader file(Fixture(QStringLiteral("projectrecords/nul-in-count.cxp")));
    file.readString();
    EXPECT_FALSE(ReadConstructionRecord(file, project, QString()));
    EXPECT_EQ(file.error(), ProjectFileErrors::InvalidNumber);
    EXPECT_EQ(file.errorLine(), 25);
    EXPECT_TRUE(
        file.errorString().endsWith(QLatin1String("line 25: \"1 xyz\" is not a whole number.")))
        << file.errorString().toStdString();
    // A record that fails part of the way is not added to the project, not even with the fields
    // read so far.
    EXPECT_TRUE(project.UvalueObjectsList.isEmpty());
}

// TakeOver has to settle clashes by itself when the names were not chosen against the open project
// beforehand.
TEST(TUvalueProject, AMergeWhoseNamesClashAnywayRenamesRatherThanDrops) {
    TUvalueProject open;
    open.UvalueObjectsList.add(QStringLiteral("Wall"),
                               std::make_unique<TConstruction>(QStringLiteral("Wall"), QString()));
    // Read without MergingInto: its "Wall" clashes at the take-over.
    TUvalueProject read;
    // The second name is the first free one that a renamed "Wall" would otherwise get, so renaming
    // must also heed the names that arrive in the same merge.
    for (const char* name : {"Wall", "Merged in - 1 Wall"})
        read.UvalueObjectsList.add(
            QString::fromLatin1(name),
            std::make_unique<TConstruction>(QString::fromLatin1(name), QStringLiteral("Read")));
    open.TakeOver(read, true);
    // One construction of its own and two read make three; a dropped or overwritten one would
    // lower the count. The exact new name is left open.
    EXPECT_EQ(open.UvalueObjectsList.count(), 3);
    for (int i = 0; i < open.UvalueObjectsList.count(); ++i)
        EXPECT_EQ(open.UvalueObjectsList.key(i),
                  open.UvalueObjectsList.object(i)->ConstructionName);
    EXPECT_TRUE(read.UvalueObjectsList.isEmpty());
}
