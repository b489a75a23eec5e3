/*
 * Checks, for the four taper cases listed, that the title has its exact text and that the outline
 * and the thick part are drawn with points inside the unit square, both borders included.
 */
#include "uvalue/model/TaperCases.h"

#include <gtest/gtest.h>

TEST(TaperCases, EveryCaseHasItsTitleAndAPictureInsideTheSquare) {
    const std::pair<TaperTypes, const char*> cases[] = {
        {TaperTypes::id_RectArea, "Rectangular area"},
        {TaperTypes::id_TriangThickAtApex, "Triangular area, thickest at apex"},
        {TaperTypes::id_TriangThinAtApexz, "Triangular area, thinnest at apex"},
        {TaperTypes::id_SumpGullyFlatArea, "Flat boards"},
    };
    for (const auto& [type, title] : cases) {
        EXPECT_EQ(TaperCaseTitle(type), QString::fromLatin1(title));
        const TaperCasePicture picture = TaperCasePictureOf(type);
        // Three points are the fewest that can enclose an area.
        EXPECT_GE(picture.Outline.size(), 3U);
        EXPECT_GE(picture.Thick.size(), 3U);
        for (const auto* points : {&picture.Outline, &picture.Thick})
            for (const QPointF& p : *points)
                EXPECT_TRUE(p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1) << title;
    }
}
