/*
 * Gives the shared download dialog the two U-value product files, with addresses that differ from
 * one update to the next.
 */
#include "app/downloads/TDownloadUvalueDatabaseForm.h"

#include "app/downloads/DataReloads.h"
#include "core/seams/Clock.h"
#include "platformnet/HttpsFetch.h"
#include "sapmodel/SapModelGlobals.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QUrl>

// The 2 must match the number of items UpdateItems returns.
TDownloadUvalueDatabaseForm::TDownloadUvalueDatabaseForm(QWidget* Parent)
    : TDataDownloadForm(QStringLiteral("TDownloadUvalueDatabaseForm"),
                        QStringLiteral("U-value Products Data File Download"), 2, Parent) {}

std::vector<DataFileItem> TDownloadUvalueDatabaseForm::UpdateItems() const {
    // The time in the program's date format, encoded for a query.
    const QString stamp = QString::fromLatin1(
        QUrl::toPercentEncoding(Now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    // File names are appended without a separator, so the folder has to end in one.
    const QString folder = DatabaseFolder();
    // 25/12/2026 14:30:05 becomes "25%2F12%2F2026%2014%3A30%3A05". The two-argument arg fills both
    // markers in one pass, so the "%2" inside that text is not taken for a marker. Both files
    // carry the same stamp.
    const auto address = [&](const QString& File) {
        return JoinWebAddress(gSapModel.HelpSiteAddress,
                              QStringLiteral("/downloads/%1?t=%2").arg(File, stamp));
    };
    return {
        {address(UvalueFiles::Categories), folder + UvalueFiles::Categories,
         &UvalueCategoriesFileRefusal},
        {address(UvalueFiles::Products), folder + UvalueFiles::Products,
         &UvalueProductsFileRefusal},
    };
}

void TDownloadUvalueDatabaseForm::Reload() {
    ReloadUvalueProductsData();
}
