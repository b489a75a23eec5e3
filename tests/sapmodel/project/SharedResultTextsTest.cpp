/*
 * Pins the helpers that turn results into short texts and colours, the text for a layer's thermal
 * resistance, and the field values of newly made blank elements and openings. Table-driven cases
 * hold inputs with their expected output, so a new boundary is added as a row. The resistance test
 * builds its expected text from the layer's own formatting, so it fixes which directions are shown
 * and in what order, not how a number is printed.
 */
#include "sapmodel/project/SharedResultTexts.h"

#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(RatingToBandLetter, RoundsHalvesToEvenThenTakesTheBand) {
    const struct {
        double rating;
        const char* letter;
    } rows[] = {
        {20.4, "G"}, {20.5, "G"}, // 20.5 rounds to 20
        {21, "F"},   {38, "F"},   {38.5, "F"}, {39, "E"}, {54, "E"},   {55, "D"},   {68, "D"},
        {69, "C"},   {80, "C"},   {81, "B"},   {91, "B"}, {91.5, "A"}, {91.6, "A"}, {-3, "G"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RatingToBandLetter(row.rating), row.letter) << row.rating;
}

TEST(SharedResultTexts, FlagsComparedWithOne) {
    // Only 1 counts as true. The values 2 and -1 give the negative text just as 0 does, so a plain
    // nonzero test in the helpers would fail here.
    for (int flag : {1, 0, 2, -1}) {
        const bool one = flag == 1;
        EXPECT_EQ(PassFailStr(flag), one ? "Pass" : "Fail");
        EXPECT_EQ(PassFailText(flag), one ? "Pass" : "Fail");
        EXPECT_EQ(YesNoStr(flag), one ? "Yes" : "No");
        EXPECT_EQ(OKFailStr(flag), one ? "OK" : "Fail");
        EXPECT_EQ(PassFailColour(flag), one ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
    EXPECT_EQ(FootnoteOneMark(true), "¹");
    EXPECT_EQ(FootnoteOneMark(false), "");
}

TEST(SharedResultTexts, RemoveTariffPeakSuffix) {
    EXPECT_EQ(RemoveTariffPeakSuffix("Electricity (on-peak)"), "Electricity");
    // What follows the suffix is cut off as well, along with the space before the bracket.
    EXPECT_EQ(RemoveTariffPeakSuffix("7-hour tariff (off-peak) low rate"), "7-hour tariff");
    EXPECT_EQ(RemoveTariffPeakSuffix("Mains gas"), "Mains gas");
}

TEST(SharedResultTexts, BracedIdAndStrToRealDefault) {
    // Either brace may be absent: "12}" gives 12 and "{5" gives 5. Text outside a full pair is
    // ignored, while empty or partly non-numeric content gives -1.
    const struct {
        const char* text;
        int id;
    } rows[] = {{"{12}", 12}, {"{1a}", -1}, {"12}", 12}, {"Boiler {7} main", 7},
                {"", -1},     {"{}", -1},   {"{5", 5}};
    for (const auto& row : rows)
        EXPECT_EQ(BracedId(row.text), row.id) << row.text;

    // The second argument picks the result for text that is no number: -1 for true, 0 for false. A
    // decimal comma is not accepted, so "2,5" falls back to -1.
    EXPECT_EQ(StrToRealDefault("2.5", true), 2.5);
    EXPECT_EQ(StrToRealDefault("2,5", true), -1);
    EXPECT_EQ(StrToRealDefault("x", false), 0);
}

TEST(BlankElements, DefaultsOfTheEditorsNewEntries) {
    const auto element = NewBlankElement(true);
    EXPECT_EQ(element->ElementType, ElementTypes::id_UndefinedElementType);
    EXPECT_EQ(element->getUvalue(), 0);
    EXPECT_EQ(element->getUserEnteredArea(), 0);
    EXPECT_EQ(element->CostPer, 9.0);
    EXPECT_EQ(element->SortFall_id, -1);
    EXPECT_TRUE(element->ElementAreasAreGross);
    EXPECT_FALSE(NewBlankElement(false)->ElementAreasAreGross);

    const auto old = NewBlankGlassElementOld();
    EXPECT_EQ(old->getGlassUvalueFactor(), 1.0);
    EXPECT_EQ(old->getGlassSolarAccessFactor(), 1.0);
    EXPECT_EQ(old->getGlassArea(), 0);

    const auto v98 = NewBlankGlassElementV98();
    EXPECT_EQ(v98->getGlassUvalueFactor(), 1.0);
    EXPECT_EQ(v98->getGlassArea(), 0);
    EXPECT_EQ(v98->Overshading, 2);
    EXPECT_EQ(v98->OverheatingFractionOfDaylightHoursClosed, 1.0);
}

} // namespace

namespace {

TEST(SharedResultTexts, LayerResistanceStrShowsBothDirectionsWhereTheRegionUsesThem) {
    TLayer loft(TLayerCreationArgs{
        .NewName = "Loft", .NewResistance = 0.2, .NewLayerType = LayerTypes::id_LoftSpace});
    loft.TLayer_InwardThermalResistance = 0.3;
    loft.TLayer_OutwardThermalResistance = 0.4;
    using Direction = AustralianHeatflowInOutTypes;
    TConstruction roof("Roof", "");
    roof.ConstructionProjectRegion = UValueRegions::id_Australia_UvalueRegion;
    // Australia shows the outward value first, then a slash and the inward one.
    EXPECT_EQ(LayerResistanceStr(&roof, loft), loft.GetResistanceStr(Direction::id_Outwardz) + "/" +
                                                   loft.GetResistanceStr(Direction::id_Inwardz));
    roof.ConstructionProjectRegion = UValueRegions::id_UK_UvalueRegion;
    EXPECT_EQ(LayerResistanceStr(&roof, loft), loft.GetResistanceStr(Direction::id_ReturnUK));
    // Without a construction there is no region to ask, and the UK form is used.
    EXPECT_EQ(LayerResistanceStr(nullptr, loft), loft.GetResistanceStr(Direction::id_ReturnUK));
}

} // namespace
