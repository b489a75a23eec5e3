// The files of the U-value products database. The input is written as each
// of them to the database folder and loaded as the main window loads them:
// the user's products and categories ("USERMATS.TXT", "USERCATS.TXT"), the
// maker's ("products.txt", "category.txt"), the U-value notes and the user's
// environmental conditions. The lists must be filed under their records'
// keys; a reload of the maker's products after dropping them (as after a
// download) must give the list back; what is saved at exit must read back as
// the same lists, and a second save must give the same files. A file whose
// last record is cut short (no line end, too few fields), or that is not
// valid UTF-16 after a UTF-16 mark, must count as not read whole and never be
// saved over; such an input is also run with a line end appended, so that
// its records are read whole as well. Every environmental condition read
// must parse as a pre-set record whose written text parses to the same record.

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/TSingleton.h"
#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

TUvalueSingle* single = nullptr;
QString folder;

QByteArray contents(const QString& name) {
    QFile file(folder + u'/' + name);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The lines of a saved file in sorted order. Ten or more of the user's
// products under one key are filed under that key with "|2" ... "|10" ...
// appended, which sort as texts ("|10" before "|2"); saved in list order and
// read again they are numbered anew in file order, so among themselves they
// may change places in the file at each save. Nothing is lost or changed.
QList<QByteArray> sortedLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The keys of the lists.
QStringList productKeys() {
    return gUvalueShared.UvalueProductList->keys();
}
QStringList categoryKeys() {
    return gUvalueShared.UvalueCategoryList->keys();
}

void checkProductList() {
    const UvalueProductStringList& list = *gUvalueShared.UvalueProductList;
    for (int i = 0; i < list.count(); ++i) {
        const TUvalueProduct& product = *list.object(i);
        const QString key = product.GetSortKey();
        // A user product whose key was taken is filed under the key with
        // "|n" appended, n from 2.
        if (product.UserProduct) {
            FUZZ_CHECK(list.key(i) == key || list.key(i).startsWith(key + u'|'));
            FUZZ_CHECK(product.UProduct_ProdIDz != 0);
        } else {
            FUZZ_CHECK(list.key(i) == key);
        }
    }
}

void checkCategoryList() {
    const UvalueCategoryStringList& list = *gUvalueShared.UvalueCategoryList;
    for (int i = 0; i < list.count(); ++i)
        FUZZ_CHECK(list.key(i) == CategoryKey(*list.object(i)));
}

// The pre-set records of the conditions list: parsed, written and parsed
// again they are the same, with 29 fields.
void checkPresetRecords() {
    const StringList<>& conditions = gUvalueDatabase.EnvironmentalConditionsList;
    for (int i = 0; i < conditions.count(); ++i) {
        const auto record = EnvironmentalPresetRecord::Parse(conditions.key(i));
        const QString text = record.Text();
        FUZZ_CHECK(text.count(u'|') == EnvironmentalPresetRecord::kFields - 1);
        FUZZ_CHECK(EnvironmentalPresetRecord::Parse(text) == record);
    }
}

void loadAll() {
    LoadProductsFile(UvalueFiles::UserProducts, true, false);
    LoadCategoriesFile(UvalueFiles::UserCategories, true, false);
    LoadCategoriesFile(UvalueFiles::Categories, false, false);
    LoadProductsFile(UvalueFiles::Products, false, false);
    LoadUvalueNotesFile(UvalueFiles::UvalueNotes, folder);
    LoadEnvironmentalConditionsFile(UvalueFiles::UserEnvironmentalConditions, folder);
}

void startEmpty() {
    single->Clear();
    gUvalueDatabase.resetToDefaults();
}

void saveAll() {
    gUvalueDatabase.UvalueDatabaseChanged = true;
    FUZZ_CHECK(SaveUserDatabaseFiles());
    FUZZ_CHECK(SaveUvalueNotesFile(folder));
    FUZZ_CHECK(SaveUserEnvironmentalConditionsFile(folder));
}

const QString* const kSavedFiles[] = {
    &UvalueFiles::UserProducts,
    &UvalueFiles::UserCategories,
    &UvalueFiles::Products,
    &UvalueFiles::UvalueNotes,
    &UvalueFiles::UserEnvironmentalConditions,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    single = TSingleton::Create<TUvalueSingle>();
    folder = QFileInfo(FuzzInputFile({}, QStringLiteral("start.txt"))).absolutePath();
    gCore.GlobalUserDataFolder = folder;
    return 0;
}

namespace {

// How the loaders must take the input: a file not valid as UTF-16, or a
// last line cut within a record of the given number of fields, is not read
// whole.
struct InputShape {
    TextFileEncoding encoding = TextFileEncoding::Windows1252;
    bool invalidUtf16 = false;
    bool productsCut = false;
    bool categoriesCut = false;
    bool whole() const { return !invalidUtf16 && !productsCut && !categoriesCut; }
};

InputShape shapeOf(QByteArrayView bytes) {
    TextFileDecoding decoding;
    const QString text = DecodeTextFileContents(bytes, &decoding);
    InputShape shape;
    shape.encoding = decoding.encoding;
    shape.invalidUtf16 = decoding.invalidUtf16;
    const qsizetype end = std::max(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r'));
    const QString last = text.sliced(end + 1);
    if (!last.trimmed().isEmpty()) {
        const qsizetype fields = last.count(u'|') + 1;
        shape.productsCut = fields < TUvalueProduct::ProductLineFields;
        shape.categoriesCut = fields < TUvalueCategory::CategoryLineFields;
    }
    return shape;
}

// The input with a line end of its encoding appended.
QByteArray withLineEnd(QByteArrayView bytes, TextFileEncoding encoding) {
    QByteArray whole = bytes.toByteArray();
    if (encoding == TextFileEncoding::Utf16LittleEndian)
        return whole.append("\r\0\n\0", 4);
    if (encoding == TextFileEncoding::Utf16BigEndian)
        return whole.append("\0\r\0\n", 4);
    return whole.append("\r\n");
}

void writeInputFiles(QByteArrayView bytes) {
    for (const QString* name : kSavedFiles)
        FuzzInputFile(bytes, *name);
    FuzzInputFile(bytes, UvalueFiles::Categories);
}

// A file not read whole: the loaders say so, and the save at exit leaves the
// files that failed as they were.
void checkNotReadWhole(QByteArrayView bytes, const InputShape& shape) {
    writeInputFiles(bytes);
    startEmpty();
    loadAll();
    const bool productsFailed = shape.invalidUtf16 || shape.productsCut;
    const bool categoriesFailed = shape.invalidUtf16 || shape.categoriesCut;
    FUZZ_CHECK(gUvalueDatabase.UserProductsReadFailed == productsFailed);
    FUZZ_CHECK(gUvalueDatabase.SystemProductsReadFailed == productsFailed);
    FUZZ_CHECK(gUvalueDatabase.UserCategoriesReadFailed == categoriesFailed);
    FUZZ_CHECK(gUvalueDatabase.UvalueProductsLoaded == !productsFailed);
    FUZZ_CHECK(gUvalueDatabase.UvalueCategoriesLoaded == !categoriesFailed);
    checkProductList();
    checkCategoryList();

    // Saved as if every load had been taken: still the failed files stay.
    gUvalueDatabase.UvalueProductsLoaded = true;
    gUvalueDatabase.UvalueCategoriesLoaded = true;
    gUvalueDatabase.UvalueDatabaseChanged = true;
    FUZZ_CHECK(SaveUserDatabaseFiles());
    if (productsFailed) {
        FUZZ_CHECK(contents(UvalueFiles::UserProducts) == bytes);
        FUZZ_CHECK(contents(UvalueFiles::Products) == bytes);
    }
    if (categoriesFailed)
        FUZZ_CHECK(contents(UvalueFiles::UserCategories) == bytes);
}

// A file read whole: loaded, reloaded, saved and read again as the same lists.
void checkReadWhole(QByteArrayView bytes) {
    writeInputFiles(bytes);

    startEmpty();
    loadAll();
    FUZZ_CHECK(gUvalueDatabase.UvalueProductsLoaded && gUvalueDatabase.UvalueCategoriesLoaded);
    FUZZ_CHECK(!gUvalueDatabase.UserProductsReadFailed &&
               !gUvalueDatabase.SystemProductsReadFailed);
    checkProductList();
    checkCategoryList();
    checkPresetRecords();
    const int lines = static_cast<int>(bytes.count('\n') + bytes.count('\r')) + 1;
    FUZZ_CHECK(gUvalueShared.UvalueProductList->count() <= 2 * lines);
    FUZZ_CHECK(gUvalueShared.UvalueCategoryList->count() <= 2 * lines);

    // A download reloads the maker's products over the user's.
    const QStringList keys = productKeys();
    LoadProductsFile(UvalueFiles::Products, false, true);
    FUZZ_CHECK_EQUAL(productKeys(), keys);
    checkProductList();

    // Saved at exit and read at the next start: the same products and
    // categories. Saved again, the files must not change any more (the first
    // save may round values to the precision of the files).
    const QStringList categories = categoryKeys();
    saveAll();
    startEmpty();
    loadAll();
    checkProductList();
    checkCategoryList();
    FUZZ_CHECK_EQUAL(productKeys(), keys);
    FUZZ_CHECK_EQUAL(categoryKeys(), categories);
    saveAll();
    QList<QByteArray> saved;
    for (const QString* name : kSavedFiles)
        saved << contents(*name);
    startEmpty();
    loadAll();
    saveAll();
    for (std::size_t i = 0; i < std::size(kSavedFiles); ++i)
        FUZZ_CHECK_EQUAL(sortedLines(contents(*kSavedFiles[i])),
                         sortedLines(saved.at(static_cast<qsizetype>(i))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    const InputShape shape = shapeOf(bytes);
    if (shape.whole()) {
        checkReadWhole(bytes);
        return 0;
    }
    checkNotReadWhole(bytes, shape);
    if (!shape.invalidUtf16)
        checkReadWhole(withLineEnd(bytes, shape.encoding));
    return 0;
}
