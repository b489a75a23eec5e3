/*
 * Tests the SAP 2005 dwelling section of a project file by writing it, reading it back and
 * comparing values and bytes. The fixture writes a dwelling and a closing line into a temporary
 * folder, and its read function loads such a file into a new dwelling and checks that the closing
 * line comes next. One test proves the round trip for the dwelling from RichHouse; the other pins
 * down single lines, their places and a flag that is stored negated.
 */
#include "sap2005/projectfile/Sap2005DwellingSection.h"

#include "sap2005/projectfile/Sap2005SectionFields.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/projectfile/SectionTestDwellings.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

class Sap2005Section : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Writes the section and a line after it; returns the file's bytes.
    QByteArray write(const TSAP_V98_Dwelling& dwelling, const QString& name) const {
        ProjectFileWriter writer(path(name));
        WriteSap2005DwellingSection(writer, dwelling);
        // The marker must be the next thing found after the section, so reading one line too many
        // or too few fails in read().
        writer.writeString(QStringLiteral("End"));
        EXPECT_TRUE(writer.commit());
        return FileBytes(path(name));
    }

    // Reads the section of a file, of its version, into a new actual dwelling.
    std::unique_ptr<TSAP_V98_Dwelling> read(const QString& name,
                                            int version = CurrentProjectFileVersion) const {
        // The new dwelling starts with its constructor's values, so a field that the section fails
        // to restore shows as a difference from the filled original.
        auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        ProjectFileReader reader(path(name), version);
        EXPECT_TRUE(ReadSap2005DwellingSection(reader, *dwelling))
            << reader.errorString().toStdString();
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
        return dwelling;
    }

    QTemporaryDir m_folder;
};

// The line after the first line equal to Marker.
QByteArray LineAfter(const QList<QByteArray>& lines, const QByteArray& marker, int offset = 1) {
    // Takes the first match. An offset of -1 gives the line before it; an absent marker or a place
    // past the end gives an empty array.
    const qsizetype at = lines.indexOf(marker);
    return at < 0 || at + offset >= lines.size() ? QByteArray() : lines[at + offset];
}

} // namespace

TEST_F(Sap2005Section, ReadsBackAndSavesByteForByte) {
    const auto original = RichHouse();
    const QByteArray first = write(*original, QStringLiteral("first.txt"));
    const auto copy = read(QStringLiteral("first.txt"));

    // The casts select the comparison of the inputs base class; the checks below name further
    // values one by one.
    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(*copy) ==
                static_cast<const TSAP_V98_DwellingInputs&>(*original));
    EXPECT_EQ(copy->BuildingDescription, original->BuildingDescription);
    EXPECT_EQ(copy->BuildingProjectStrs, original->BuildingProjectStrs);
    EXPECT_EQ(copy->BuildingFaces, Orientations::id_SW);
    EXPECT_EQ(copy->MembershipNumber, QStringLiteral("ABC12345"));
    EXPECT_EQ(copy->zVolumeV98[7], original->zVolumeV98[7]);
    EXPECT_EQ(copy->XMLSAPDataTypeInt, 2);
    // Compares just the keys; what the elements store is covered by the byte comparison at the
    // end.
    EXPECT_EQ(copy->ElementCollection->keys(), original->ElementCollection->keys());
    EXPECT_EQ(copy->Boiler->OriginalStr, Sap2005ProductLines::Boiler());
    EXPECT_EQ(copy->Boiler->TableStr, QStringLiteral("$103,206"));
    EXPECT_EQ(copy->BoilerMaker->OriginalStr, Sap2005ProductLines::BoilerMaker());
    EXPECT_EQ(copy->MechVentMaker->OriginalStr, Sap2005ProductLines::VentMaker());
    EXPECT_EQ(copy->CentralMEV_MVHR->OriginalStr, Sap2005ProductLines::CentralUnit());
    EXPECT_EQ(copy->CentralMEV_MVHR->TableStr, QStringLiteral("$321,421"));
    EXPECT_EQ(copy->DeCentralMEV->OriginalStr, Sap2005ProductLines::DecentralisedFan());
    EXPECT_EQ(write(*copy, QStringLiteral("second.txt")), first);
}

TEST_F(Sap2005Section, SpotLines) {
    const auto house = RichHouse();
    const QList<QByteArray> lines = LinesOf(write(*house, QStringLiteral("house.txt")));
    // The secondary heater's declared-efficiency flag is stored negated, after AsDesigned and
    // before the Scottish simplified flag; the house is as designed.
    const qsizetype fan = lines.indexOf("0.350|0.000|0.000|0.000|0.000|1.250|1|0|0|0|0|2|");
    ASSERT_GE(fan, 0);
    // Six other lines stand between Ostrel and the fan line, hence the distance of 7.
    EXPECT_EQ(lines.indexOf("Ostrel"), fan - 7);
    EXPECT_TRUE(lines.contains("31/03/2009"));                      // the application date
    EXPECT_EQ(LineAfter(lines, "20mm argon", -1), QByteArray("3")); // the gap's own text
    EXPECT_EQ(LineAfter(lines, "20mm argon"), QByteArray("Stairs"));

    auto manu = RichHouse();
    manu->SecondHeatingUseManuSEDBUK = false;
    const QList<QByteArray> other = LinesOf(write(*manu, QStringLiteral("other.txt")));
    // The files can be compared line by line only if they have the same length.
    ASSERT_EQ(other.size(), lines.size());
    QList<int> differ;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] != other[i])
            differ.append(i);
    // A single differing line shows that the flag feeds one line and that no other stored value
    // follows from it.
    ASSERT_EQ(differ.size(), 1);
    EXPECT_EQ(lines[differ[0]], QByteArray("FALSE"));
    EXPECT_EQ(other[differ[0]], QByteArray("TRUE"));
    // Reading must negate the flag again, or the house would come back with false. The file
    // house.txt is still there because the second dwelling went to other.txt.
    EXPECT_TRUE(read(QStringLiteral("house.txt"))->SecondHeatingUseManuSEDBUK);
}
