/*
 * Answers the version query, builds the HTML option list of U-value products and holds the message
 * suppression that project methods switch on. Inputs and outputs both travel through the arguments
 * by name. The option list goes through the asked categories in turn and, for each, through the
 * whole shared product list, so the options come out in category order. The suppression lives in
 * one guard, filled on first need and emptied by the program-wide reset.
 */
#include "app/automation/object/TCalvixObject.h"

#include "CalvixVersion.h"
#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"

#include <optional>

namespace {

// The suppression the project methods leave behind them, given back by the program-wide reset.
std::optional<SuppressMessagesGuard>& KeptSuppression() {
    // A function-local static is built at first use, so it does not depend on the order in which
    // the program's other statics are initialised.
    static std::optional<SuppressMessagesGuard> guard;
    return guard;
}

const ProgramState::ResetRegistrar kResetSuppression([] { KeptSuppression().reset(); });

} // namespace

QString AutomationTestText(int RunModeOrdinal) {
    return QStringLiteral("Calvix Version %1 Build %2, (%3)")
        .arg(QStringLiteral(CALVIX_VERSION_TEXT), QStringLiteral(CALVIX_VERSION_BUILD_TEXT))
        .arg(RunModeOrdinal);
}

void KeepMessagesSuppressed() {
    // Only an empty holder is filled; emplacing again would first destroy the guard already held.
    if (!KeptSuppression())
        KeptSuppression().emplace(true);
}

void TCalvixObject::Test(AutomationArguments& Args) {
    Args.set(QStringLiteral("s"), AutomationTestText(static_cast<int>(gCore.GlobalRunningAsMode)));
}

void TCalvixObject::DontUseCorvaneUvalue(AutomationArguments&) {}

void TCalvixObject::DontUseGetDunmereProducts(AutomationArguments& Args) {
    QString categories = Args.text(QStringLiteral("CategorysStr"));
    // The parameter is both input and output: its categories are read above before it is cleared
    // here.
    Args.set(QStringLiteral("CategorysStr"), QString());
    const QStringList fields = Args.text(QStringLiteral("AddThichness")).split(u'|');
    // The fields are mode, minimum thickness and name filter; a missing number reads as 0, and a
    // missing filter matches every name.
    const int mode = TextToIntDef(fields.value(0), 0);
    const int minimum = TextToIntDef(fields.value(1), 0);
    const QString filter = fields.value(2);

    QString options;
    const UvalueProductStringList* products = gUvalueShared.UvalueProductList.get();
    while (!categories.isEmpty()) {
        const qsizetype bar = categories.indexOf(u'|');
        const QString field = bar < 0 ? categories : categories.left(bar);
        categories = bar < 0 ? QString() : categories.mid(bar + 1);
        const int category = TextToIntDef(field, 0);
        // Without a product list the body does not run and the result stays empty.
        for (int i = 0; products && i < products->count(); ++i) {
            const TUvalueProduct& product = *products->object(i);
            if (product.ProductCategory_ID != category || product.Thickness < minimum ||
                !product.Name.contains(filter))
                continue;
            const QString displayName = ProductDisplayName(product.Name, false);
            QString value, label;
            if (mode == 1) {
                // Mode 1 adds the thickness, so a 50 mm product "Board" has the value
                // "Board|50.000".
                value =
                    QString::asprintf("%s|%0.3f", qUtf8Printable(product.Name), product.Thickness);
                label = QString::asprintf("%s (%0.1fmm)", qUtf8Printable(displayName),
                                          product.Thickness);
            } else {
                value = product.Name;
                label = displayName;
            }
            // Names come from the products database: "&", "<", ">" and the double quote are
            // escaped, so none of them can break the caller's page.
            options += QStringLiteral("<option value=\"") + value.toHtmlEscaped() +
                       QStringLiteral("\">") + label.toHtmlEscaped() + QStringLiteral("</option>");
        }
    }
    Args.set(QStringLiteral("CategorysStr"), options);
}
