/*
 * Checks the text that WorksheetTitle returns for a calculation kind, which depends on the kind
 * number and on the dwelling selected at that moment. One test keeps the dwelling and runs through
 * the kinds; the other keeps kind 2 and varies the dwelling's version and data type. Both select a
 * dwelling first, then write the data type to its sub-dwelling 2 and only then ask for the title,
 * since the call takes no dwelling as an argument.
 */
#include "printing/sap2012/WorksheetTitle.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/ScriptedUserInteraction.h"

namespace {

using WorksheetTitleTest = PrintingTest;

TEST_F(WorksheetTitleTest, TitleOfEveryKind) {
    // The ratings sub-dwelling of a SAP 9.92 dwelling has data type 5, "Existing dwelling".
    TSAP_V99_Dwelling& dwelling = selectSap2012Dwelling(992);
    dwelling.SubDwelling(2)->XMLSAPDataTypeInt = 5;
    const QString start = QStringLiteral("SAP 2012 worksheet for ");
    const QString existing = QStringLiteral("Existing dwelling");
    const QString epcCosts =
        QStringLiteral(" - calculation of EPC Costs, Emissions And Primary Energy");
    struct Row {
        int Kind;
        QString Title;
    };
    // Kinds 0, 2 and 9 carry the data type's name. In kinds 3, 5, 7, 8 and 10 nothing names the
    // dwelling, so the trailing space of start meets the leading space of the rest and the
    // expected text has two spaces before the dash. Kinds 4, 6, 11 and -1 give an empty title.
    const Row rows[] = {
        {0, start + existing + QStringLiteral(" - calculation of dwelling emissions")},
        {1, start + QStringLiteral("notional dwelling - calculation of target emissions")},
        {2, start + existing + QStringLiteral(" - calculation of energy ratings")},
        {3, start + QStringLiteral(" - calculation of fabric energy efficiency")},
        {4, QString()},
        {5, start + QStringLiteral(" - CSH Ene 7 standard case")},
        {6, QString()},
        {7, start + QStringLiteral(" - calculation of Heat Demand")},
        {8, start + epcCosts},
        {9, start + existing +
                QStringLiteral(" - calculation of energy ratings for improved dwelling")},
        {10, start + epcCosts + QStringLiteral(" for improved dwelling")},
        {11, QString()},
        {-1, QString()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WorksheetTitle(row.Kind), row.Title) << "kind " << row.Kind;
    // The Part's example: kind 0 of that dwelling.
    EXPECT_EQ(WorksheetTitle(0),
              QStringLiteral("SAP 2012 worksheet for Existing dwelling - calculation of dwelling "
                             "emissions"));
}

TEST_F(WorksheetTitleTest, YearAndDataTypeOfTheSelectedDwelling) {
    struct Row {
        int Version;
        int DataType;
        QString Title;
    };
    // Versions 990 and 991 give the year 2009, and 992 gives 2012. Types 0 and 7 lie just outside
    // the named types 1 to 6 and leave the name empty, hence the two spaces before the dash.
    const Row rows[] = {
        {990, 1,
         QStringLiteral(
             "SAP 2009 worksheet for New dwelling as designed - calculation of energy ratings")},
        // A SAP 9.91 dwelling is titled as the SAP 2009 dwelling it is.
        {991, 2,
         QStringLiteral(
             "SAP 2009 worksheet for New dwelling as built - calculation of energy ratings")},
        {992, 3,
         QStringLiteral("SAP 2012 worksheet for New extension to existing dwelling - calculation "
                        "of energy ratings")},
        {992, 4,
         QStringLiteral("SAP 2012 worksheet for New dwelling created by change of use - "
                        "calculation of energy ratings")},
        {992, 6, QStringLiteral("SAP 2012 worksheet for Other - calculation of energy ratings")},
        {992, 0, QStringLiteral("SAP 2012 worksheet for  - calculation of energy ratings")},
        {992, 7, QStringLiteral("SAP 2012 worksheet for  - calculation of energy ratings")},
    };
    for (const Row& row : rows) {
        resetForRow();
        TSAP_V99_Dwelling& dwelling = selectSap2012Dwelling(row.Version);
        dwelling.SubDwelling(2)->XMLSAPDataTypeInt = row.DataType;
        EXPECT_EQ(WorksheetTitle(2), row.Title) << row.Version << " type " << row.DataType;
    }
    // Without a SAP 2009/2012 dwelling: no year, no data type, and no message.
    resetForRow();
    EXPECT_EQ(WorksheetTitle(2),
              QStringLiteral("SAP -1 worksheet for  - calculation of energy ratings"));
    EXPECT_TRUE(TestUser().messages().empty());
}

} // namespace
