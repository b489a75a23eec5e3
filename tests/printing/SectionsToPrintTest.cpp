/*
 * Covers the rules behind the tick boxes that choose the report sections, working on the
 * SectionsToPrint model without any dialog. Single ticks, Check All and Uncheck All change the
 * boxes, adjustToBuilding limits the two compliance boxes to what the selected building allows,
 * and validateForOk refuses a choice that has no real section. A disabled box stays out of Check
 * All, so the order of adjusting and ticking matters. Most checks start from a fresh model, since
 * ticks and enabled states persist in it.
 */
#include "printing/sapreport/SectionsToPrint.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"

#include <gtest/gtest.h>

namespace {

using enum SectionBox;

TEST(SectionsToPrintTest, TheTwoCertificateKindsAreNeverBothTicked) {
    SectionsToPrint sections;
    sections.setChecked(EnergyRatingNoticeCB, true);
    // The box ticked last wins: setting one kind clears the other, whichever comes first.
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
    // One box is disabled and another hidden, so the two reasons for Check All to pass over a box
    // are tested apart.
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

    // Check All leaves this box out, so it is ticked by hand to show that Uncheck All does clear
    // it.
    sections.setChecked(PEA_EPC_CB, true);
    // Writes the field directly, which goes round the rules of setChecked.
    sections.box(HtbValuesCB).Checked = true; // hidden: stays
    sections.uncheckAll();
    for (int b = 0; b < SectionBoxCount; ++b) {
        const auto box = static_cast<SectionBox>(b);
        // The comparison is the expected state: true for the hidden box alone, false for the rest.
        EXPECT_EQ(sections.checked(box), box == HtbValuesCB) << SectionBoxTexts(box).Name;
    }
}

TEST(SectionsToPrintTest, OkNeedsASectionNotJustAnOption) {
    const QString refusal = QStringLiteral("Please select the sections you want to print.");
    for (const SectionBox option : {KeyFeaturersOnlyCB, zForCB, OmitCostRatingCB,
                                    FullEnergyReportCB, ApprovedOrganisationCB}) {
        // A fresh model for every option, so that no earlier tick can satisfy the check.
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
    // The casts give both entries one pointer type. A null pointer stands for no selection; the
    // group is a building but not a single dwelling.
    for (const TBuilding* building :
         {static_cast<const TBuilding*>(nullptr), static_cast<const TBuilding*>(&group)}) {
        SectionsToPrint sections;
        // Ticks the boxes beforehand, so that finding them clear proves adjustToBuilding cleared
        // them.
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

// The compliance rules by dwelling: a SAP 2005 (or later) dwelling that fails keeps "Part L
// compliance" and loses the summary only; a SAP 9.70 dwelling that fails loses both; compliant
// dwellings keep both. Check All then skips what is disabled.
TEST(SectionsToPrintTest, ComplianceBoxesFollowTheDwelling) {
    TSAP_V98_Dwelling compliant(V98SAPTypes::ActualDER_V98SAPTypes);
    TSAP_V98_Dwelling failing(V98SAPTypes::ActualDER_V98SAPTypes);
    failing.OtherFail = true;
    TDwelling compliant970;
    TDwelling failing970;
    failing970.OtherFail = true;
    // The two families answer in opposite senses: the SAP 2005 result is empty when the dwelling
    // complies, the SAP 9.70 result is true. The asserts make sure the flag above really produced
    // a failing dwelling before the rules are judged.
    ASSERT_TRUE(compliant.getOverallCompliance().isEmpty());
    ASSERT_FALSE(failing.getOverallCompliance().isEmpty());
    ASSERT_TRUE(compliant970.getOverallCompliance());
    ASSERT_FALSE(failing970.getOverallCompliance());
    struct Row {
        const char* name;
        const TBuilding* building;
        bool partL;       // Part L compliance: enabled, ticked after Check All, no hint
        bool certificate; // the summary: the same
    };
    const Row rows[] = {
        {"SAP 2005, compliant", &compliant, true, true},
        {"SAP 2005, failing", &failing, true, false},
        {"SAP 9.70, compliant", &compliant970, true, true},
        {"SAP 9.70, failing", &failing970, false, false},
    };
    for (const Row& row : rows) {
        SectionsToPrint sections;
        // Both start ticked, so a box that ends up clear was cleared by the adjustment.
        sections.setChecked(PartLComplianceCB, true);
        sections.setChecked(CertificateCB, true);
        sections.adjustToBuilding(row.building);
        EXPECT_EQ(sections.checked(PartLComplianceCB), row.partL) << row.name;
        EXPECT_EQ(sections.checked(CertificateCB), row.certificate) << row.name;
        EXPECT_EQ(sections.box(PartLComplianceCB).Enabled, row.partL) << row.name;
        EXPECT_EQ(sections.box(CertificateCB).Enabled, row.certificate) << row.name;
        EXPECT_EQ(sections.PartLComplianceHint, !row.partL) << row.name;
        EXPECT_EQ(sections.CertificateHint, !row.certificate) << row.name;
        // Repeats the choice from scratch. For the failing SAP 2005 dwelling, Check All ticks Part
        // L again but passes over the summary, which is still disabled.
        sections.uncheckAll();
        sections.checkAll();
        EXPECT_EQ(sections.checked(PartLComplianceCB), row.partL) << row.name;
        EXPECT_EQ(sections.checked(CertificateCB), row.certificate) << row.name;
    }
}

} // namespace
