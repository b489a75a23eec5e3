/*
 * Reads and writes one line of a categories file, taking the fields in a fixed order that both
 * directions must share, and builds the list key from the id.
 */
#include "uvalue/products/TUvalueCategory.h"

#include "core/Common.h"
#include "uvalue/products/FieldMarks.h"
#include "uvalue/products/TUvalueProduct.h"

namespace {
constexpr QStringView kSeparator = u"|";
} // namespace

void TUvalueCategory::ReadCategoryLine(const QString& Line) {
    QString rest = Line;
    CategoryName = ExtractNextField(rest, kSeparator);
    Category_ID = ExtractNextFieldAsInt(rest, kSeparator, false);
    // UserCategory must be set before reading: id 5 becomes 100005 only for a user category, and
    // 100005 then reads back unchanged.
    if (UserCategory)
        Category_ID = TUvalueProduct::UserCategoryId(Category_ID);
    CategoryRegion_ID = ExtractNextFieldAsInt(rest, kSeparator, false);
    zGroupID = ExtractNextFieldAsInt(rest, kSeparator, false);
    CategoryNotes = FieldMarksToLineBreaks(ExtractNextField(rest, kSeparator));
    CategoryImageName = ExtractNextField(rest, kSeparator);
}

// Notes get their marks before SafeFieldText runs, which would otherwise turn the line breaks into
// blanks.
QString TUvalueCategory::CategoryLine() const {
    return QStringList{SafeFieldText(CategoryName),
                       QString::number(Category_ID),
                       QString::number(CategoryRegion_ID),
                       QString::number(zGroupID),
                       SafeFieldText(LineBreaksToFieldMarks(CategoryNotes)),
                       SafeFieldText(CategoryImageName)}
        .join(u'|');
}

QString CategoryKey(const TUvalueCategory& Category) {
    return ZeroPad(Category.Category_ID, 6);
}
