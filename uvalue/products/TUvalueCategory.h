#pragma once

#include <QString>

// One category of the U-value products database: a system category from
// "category.txt" or one of the user's from "USERCATS.TXT".
class TUvalueCategory {
public:
    explicit TUvalueCategory(bool NewUserCategory = false) : UserCategory(NewUserCategory) {}
    virtual ~TUvalueCategory() = default;
    TUvalueCategory(const TUvalueCategory&) = default;
    TUvalueCategory& operator=(const TUvalueCategory&) = default;

    // The fields of a line of a categories file, as CategoryLine() writes them.
    static constexpr int CategoryLineFields = 6;

    // Fills the fields from one line of a categories file:
    // name|id|region|group|notes|image, "¬" standing for each line break of
    // the notes. A user file's ids below 100000 are moved up by 100000
    // (TUvalueProduct::UserCategoryId).
    void ReadCategoryLine(const QString& Line);
    // The category's line for a categories file; every line break of the
    // notes is written as "¬".
    QString CategoryLine() const;

    bool UserCategory = false;
    QString CategoryName;
    QString CategoryNotes; // line breaks as "\n"
    QString CategoryImageName;
    int Category_ID = 0; // 100000 and above for user categories
    int CategoryRegion_ID = 0;
    int zGroupID = 0;
};

// The key of the category list: the id zero-padded to six digits (seven
// characters for ids below 1,000,000).
QString CategoryKey(const TUvalueCategory& Category);
