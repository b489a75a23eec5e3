/*
 * Gives the shared download dialog its three product characteristics files, each with address,
 * target and check, and adds a button for the site itself. The base asks for the list at each
 * start, so the site address and folder in force at that moment count.
 */
#include "app/downloads/TDownloadBoilerDatabaseForm.h"

#include "app/downloads/DataReloads.h"
#include "core/CoreGlobals.h"
#include "platformnet/HttpsFetch.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The files of the product characteristics site, in fetch order.
constexpr const char* kPcdbFiles[] = {"pcdf2009.dat", "bedf2005.dat", "pcdf2012.dat"};
} // namespace

// The count is taken from the table, so a file added there also lengthens the files bar.
TDownloadBoilerDatabaseForm::TDownloadBoilerDatabaseForm(QWidget* Parent)
    : TDataDownloadForm(QStringLiteral("TDownloadBoilerDatabaseForm"),
                        QStringLiteral("Product Characteristics Data File Download"),
                        static_cast<int>(std::size(kPcdbFiles)), Parent) {
    WebsiteBtn = new QPushButton(QStringLiteral("Go to boiler database website"), this);
    WebsiteBtn->setObjectName(QStringLiteral("WebsiteBtn"));
    // The base constructor has already built this column, so the button lands below "Open
    // destination folder".
    ButtonColumn->addWidget(WebsiteBtn);
    connect(WebsiteBtn, &QPushButton::clicked, this,
            &TDownloadBoilerDatabaseForm::GoToWebsiteClick);
}

void TDownloadBoilerDatabaseForm::GoToWebsiteClick() {
    OpenProductDatabaseSite();
}

// The list keeps its full length even without a folder, so the files bar still adds up and each
// refused file is reported with its reason.
std::vector<DataFileItem> TDownloadBoilerDatabaseForm::UpdateItems() const {
    std::vector<DataFileItem> items;
    const QString& folder = gCore.GlobalUserDataFolder;
    for (const char* name : kPcdbFiles) {
        const QString file = QLatin1String(name);
        // Without a user data folder the target is empty, which the download refuses.
        items.push_back(
            {JoinWebAddress(gSapModel.ProductDatabaseSiteAddress, QStringLiteral("/data1/") + file),
             folder.isEmpty() ? QString() : QDir(folder).filePath(file), &PcdbFileRefusal});
    }
    return items;
}

void TDownloadBoilerDatabaseForm::Reload() {
    ReloadProductCharacteristicsData();
}
