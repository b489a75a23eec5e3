#include "printing/sapreport/SectionsToPrint.h"

#include "sapmodel/project/TMultipleDwelling.h"

#include <gtest/gtest.h>

namespace {

using enum SectionBox;

TEST(SectionsToPrintTest, TheTwoCertificateKindsAreNeverBothTicked) {
    SectionsToPrint sections;
    sections.setChecked(EnergyRatingNoticeCB, true);
    sections.setChecked(PEA_EPC_CB, true);
    EXPECT_TRUE(sections.checked(PEA_EPC_CB));
    EXPECT_FALSE(sections.checked(EnergyRatingNoticeCB));
    sections.setChecked(EnergyRatingNoticeCB, true);
    EXPECT_FALSE(sections.checked(PEA_EPC_CB));
    // Clearing one leaves the other.
    sections.setChecked(PEA_EPC_CB, false);
    EXPECT_TRUE(sections.checked(EnergyRatingNoticeCB));
}

TEST(SectionsToPrintTest, CheckAllAndUncheckAll) {
    SectionsToPrint sections;
    sections.box(CertificateCB).Enabled = false;
    sections.box(HtbValuesCB).Visible = false;
    sections.checkAll();
    EXPECT_TRUE(sections.checked(zSAPWorksheetCB));
    EXPECT_TRUE(sections.checked(zForCB));
    EXPECT_TRUE(sections.checked(SAPWorksheetImprovedDwellingCB));
    // Never the certificate kinds, never a disabled or hidden box.
    EXPECT_FALSE(sections.checked(EnergyRatingNoticeCB));
    EXPECT_FALSE(sections.checked(PEA_EPC_CB));
    EXPECT_FALSE(sections.checked(CertificateCB));
    EXPECT_FALSE(sections.checked(HtbValuesCB));

    sections.setChecked(PEA_EPC_CB, true);
    sections.box(HtbValuesCB).Checked = true; // hidden: stays
    sections.uncheckAll();
    for (int b = 0; b < SectionBoxCount; ++b) {
        const auto box = static_cast<SectionBox>(b);
        EXPECT_EQ(sections.checked(box), box == HtbValuesCB) << SectionBoxTexts(box).Name;
    }
}

TEST(SectionsToPrintTest, OkNeedsASectionNotJustAnOption) {
    const QString refusal = QStringLiteral("Please select the sections you want to print.");
    for (const SectionBox option : {KeyFeaturersOnlyCB, zForCB, OmitCostRatingCB,
                                    FullEnergyReportCB, ApprovedOrganisationCB}) {
        SectionsToPrint sections;
        sections.setChecked(option, true);
        EXPECT_EQ(sections.validateForOk(), QStringList{refusal}) << SectionBoxTexts(option).Name;
    }
    for (const SectionBox section : {PEA_EPC_CB, EnergyRatingNoticeCB, InputDataCB, HtbValuesCB}) {
        SectionsToPrint sections;
        sections.setChecked(section, true);
        EXPECT_TRUE(sections.validateForOk().isEmpty()) << SectionBoxTexts(section).Name;
    }
}

TEST(SectionsToPrintTest, NoDwellingOrAGroupClearsAndDisablesBothComplianceBoxes) {
    TMultipleDwelling group;
    for (const TBuilding* building :
         {static_cast<const TBuilding*>(nullptr), static_cast<const TBuilding*>(&group)}) {
        SectionsToPrint sections;
        sections.checkAll();
        sections.adjustToBuilding(building);
        for (const SectionBox box : {PartLComplianceCB, CertificateCB}) {
            EXPECT_FALSE(sections.checked(box));
            EXPECT_FALSE(sections.box(box).Enabled);
        }
        EXPECT_TRUE(sections.PartLComplianceHint);
        EXPECT_TRUE(sections.CertificateHint);
        EXPECT_TRUE(sections.checked(zSAPWorksheetCB));
    }
}

} // namespace
