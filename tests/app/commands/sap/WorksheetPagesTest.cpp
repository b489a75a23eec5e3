#include "app/commands/sap/WorksheetPages.h"

#include <gtest/gtest.h>

// Every tag in every generation, and the tags outside 1 to 9: the SAP 2005 dialog keeps its
// ventilation page after the heating pages, the SAP 9.70 notebook stops after seven pages.
TEST(WorksheetPages, PageShownForEachTagAndGeneration) {
    using G = WorksheetGeneration;
    struct Case {
        int tag;
        int sap2012;
        int sap2005;
        int sap970;
    };
    const Case cases[] = {
        {1, 0, 0, 0},
        {2, 1, 6, 6},
        {3, 2, 1, 1},
        {4, 3, 2, 2},
        {5, 4, 3, 3},
        {6, 5, 4, 4},
        {7, 6, 5, 5},
        {8, 7, 7, 0},
        {9, 8, 8, 0},
        // A sender without a page tag: no active page, so the first.
        {0, 0, 0, 0},
        {10, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorksheetPageToShow(G::Sap2012, c.tag), c.sap2012) << c.tag;
        EXPECT_EQ(WorksheetPageToShow(G::Sap2005, c.tag), c.sap2005) << c.tag;
        EXPECT_EQ(WorksheetPageToShow(G::Sap970, c.tag), c.sap970) << c.tag;
    }
    EXPECT_FALSE(WorksheetPageOfTag(G::Sap970, 8).has_value());
    EXPECT_EQ(ElementPageToShow(G::Sap2012), 2);
    EXPECT_EQ(ElementPageToShow(G::Sap2005), 1);
    EXPECT_EQ(ElementPageToShow(G::Sap970), 1);
}
