#pragma once

#include "app/downloads/TDataDownloadForm.h"

#include <QDateTime>

// "U-value Products Data File Download": "/downloads/category.txt?t=%s" and then
// "/downloads/products.txt?t=%s" of the maker's site (%s the current date and time, which keeps
// caches from answering) into "category.txt" and "products.txt" of the U-value database folder,
// each checked with the products database's own reader before it replaces the file there.
// Loading what arrived replaces the maker's entries; the user's own stay.
class TDownloadUvalueDatabaseForm final : public TDataDownloadForm {
public:
    explicit TDownloadUvalueDatabaseForm(QWidget* Parent = nullptr);

protected:
    std::vector<DataFileItem> UpdateItems() const override;
    void Reload() override;
};
