/*
 * Reads the data files on disk back into memory and then tells the user. Neither function takes a
 * path or returns a result: the folders come from the program's settings and the outcome shows
 * only as messages.
 */
#include "app/downloads/DataReloads.h"

#include "core/seams/UserInteraction.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/texts/UvalueVocabulary.h"

void ReloadProductCharacteristicsData() {
    QString file2005, file2009, file2012;
    // A flag the loader leaves untouched stays false and is reported as out of date.
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    // The names go in oldest first but the flags newest first. All three flags are bool, so a
    // swapped pair would still compile and name the wrong year.
    LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    ShowInformation(QStringLiteral("Product Characteristics Data File re-loaded"));
    // The 2005 database has no date of its own: the 2009 file's date stands for both.
    const QString date2009 = gSapModel.PCDBDate2009.toString(QStringLiteral("dd/MM/yyyy"));
    const QString date2012 = gSapModel.PCDBDate2012.toString(QStringLiteral("dd/MM/yyyy"));
    if (!upToDate2005)
        ShowInformation(QStringLiteral("2005 Database out of date : %1").arg(date2009));
    if (!upToDate2009)
        ShowInformation(QStringLiteral("2009 Database out of date : %1").arg(date2009));
    if (!upToDate2012)
        ShowInformation(QStringLiteral("2012 Database out of date : %1").arg(date2012));
}

void ReloadUvalueProductsData() {
    const QString folder = DatabaseFolder();
    LoadCategoriesFile(folder + UvalueFiles::Categories, false, true);
    LoadProductsFile(folder + UvalueFiles::Products, false, true);
    ShowInformation(QStringLiteral("U-value Products Database re-loaded"));
}
