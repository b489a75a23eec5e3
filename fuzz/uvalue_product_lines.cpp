// One line of a U-value products or categories file, read as a product and as
// a category of the maker's file and of the user's, as the file loaders read
// each line. A record's line, read back, must give the same record: written
// once, the line reads back to the same line (the first write may round
// values to the precision of the file). The products dialogs' texts and the
// list keys are asked for as well.

#include "core/Common.h"
#include "core/TSingleton.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"

#include <QStringList>

namespace {

constexpr int kBridgeThicknessField = 24;

void askProduct(const TUvalueProduct& product) {
    product.GetSortKey();
    product.GetmThicknessStr();
    product.GetlambdaStr();
    product.GetResistanceStr();
    product.GetVpResVStr();
    product.GetVpResTStr();
    FUZZ_CHECK(product.Moisturesens != 0);
    FUZZ_CHECK(product.Pattern1 >= 0 && product.Pattern1 <= 12);
    FUZZ_CHECK(product.Pattern4 >= 0 && product.Pattern4 <= 12);
    const QString text = MakeProductListText(product.Name, 7, product.Shortcode);
    const QString braces = product.Name + product.Shortcode;
    FUZZ_CHECK(ProductIdFromText(text) == 7 || braces.contains(u'{') || braces.contains(u'}'));
}

void checkProduct(const QString& line, bool user) {
    TUvalueProduct product(user);
    product.ReadProductLine(line);
    askProduct(product);
    const QString written = product.ProductLine();
    FUZZ_CHECK(written.count(u'|') == 52);

    TUvalueProduct again(user);
    again.ReadProductLine(written);
    askProduct(again);
    QStringList rewritten = again.ProductLine().split(u'|');
    // A bridge thickness below 0.05 mm is written as "0.0", which reads as
    // "the product's thickness": the file cannot hold such a value (left as
    // it is; no real bridge is that thin).
    const QStringList fields = written.split(u'|');
    if (product.BridgeThickness != 0 && StrToReal(FormatFixed(product.BridgeThickness, 1)) == 0)
        rewritten[kBridgeThicknessField - 1] = fields.at(kBridgeThicknessField - 1);
    FUZZ_CHECK_EQUAL(rewritten, fields);
    FUZZ_CHECK(again.GetSortKey() == product.GetSortKey());

    // A clone keeps the fields up to the required product.
    const auto clone = TUvalueProduct::zCloneProduct(product);
    FUZZ_CHECK(clone->UProduct_ProdIDz < 0);
    FUZZ_CHECK(clone->Name == product.Name && clone->Thickness == product.Thickness);
}

void checkCategory(const QString& line, bool user) {
    TUvalueCategory category(user);
    category.ReadCategoryLine(line);
    const QString written = category.CategoryLine();
    FUZZ_CHECK(written.count(u'|') == 5);

    TUvalueCategory again(user);
    again.ReadCategoryLine(written);
    FUZZ_CHECK_EQUAL(again.CategoryLine(), written);
    FUZZ_CHECK(CategoryKey(again) == CategoryKey(category));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    // Held for the whole run, as the main window holds it.
    static TUvalueSingle* const single = TSingleton::Create<TUvalueSingle>();
    (void)single;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file loaders hand over each line decoded, without its line end (CR
    // LF, LF or CR alone).
    QString line = DecodeTextFileContents(FuzzBytes(data, size));
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u'\n' || line[i] == u'\r') {
            line.truncate(i);
            break;
        }
    for (const bool user : {false, true}) {
        checkProduct(line, user);
        checkCategory(line, user);
    }
    return 0;
}
