#pragma once

#include "app/downloads/TDataDownloadForm.h"

// "Product Characteristics Data File Download": "/data1/pcdf2009.dat", "/data1/bedf2005.dat" and
// "/data1/pcdf2012.dat" of the product database site, in this order, into files of the same
// names in the user data folder, each checked with the database's own reader before it replaces
// the file there; with "Go to boiler database website". Loading what arrived reloads the product
// characteristics database and reports the dates still out of date.
class TDownloadBoilerDatabaseForm final : public TDataDownloadForm {
public:
    explicit TDownloadBoilerDatabaseForm(QWidget* Parent = nullptr);

    // "Go to boiler database website": the product database site in the browser.
    void GoToWebsiteClick();
    QPushButton* WebsiteBtn = nullptr;

protected:
    std::vector<DataFileItem> UpdateItems() const override;
    void Reload() override;
};
