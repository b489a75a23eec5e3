/*
 * Drives the wizard's page loop and works out what a page offers, says and accepts.
 * WalkLayerWizard builds a step from the choices so far and passes it to ShowPage, which writes
 * the user's answer back into that step. LayerWizardRows reads such a step to leave out
 * alternatives the earlier choices exclude, matching on the texts of LayerExclusionKey. Rows and
 * keys are texts with "|" between their parts, so the drawing functions split them at the bars and
 * need no layer.
 */
#include "uvalue/model/LayerWizardRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalue/products/UvalueProductLists.h"

#include <algorithm>
#include <cmath>

bool WalkLayerWizard(const StringList<TListOfLayers>& LayerLists, const QStringList& ListNames,
                     QStringList& Products, QStringList& Thicknesses,
                     const std::function<LayerWizardButton(LayerWizardStep&)>& ShowPage) {
    const int total = static_cast<int>(ListNames.size());
    // Entries already present are kept and become the starting choices of their pages; the padding
    // makes the indexing below valid.
    while (Products.size() < total)
        Products << QString();
    while (Thicknesses.size() < total)
        Thicknesses << QStringLiteral("0.0");
    int layer = 0;
    while (layer < total) {
        LayerWizardStep step{
            layer + 1,          total,       ListNames[layer],        Products[layer],
            Thicknesses[layer], &LayerLists, ListNames.mid(0, layer), Products.mid(0, layer)};
        const LayerWizardButton button = ShowPage(step);
        // Cancel drops this page's answer, but answers stored from earlier pages stay in the
        // caller's lists.
        if (button == LayerWizardButton::Cancel)
            return false;
        // Stored before the direction is looked at, so a page left with Previous shows its choice
        // again later.
        Products[layer] = step.Product;
        Thicknesses[layer] = step.Thickness;
        if (button == LayerWizardButton::Previous)
            layer = std::max(layer - 1, 0);
        else
            ++layer;
    }
    // With no lists the loop never runs, and the walk counts as not completed.
    return total > 0;
}

// Exclusions match on this whole text, so after a list or layer is renamed, or its thickness
// changes by a tenth of a millimetre, a key stored earlier no longer matches.
QString LayerExclusionKey(const QString& ListDescription, const TLayer& Layer) {
    return ListDescription + u'|' + Layer.LayerName + u'|' + FormatFixed(Layer.GetmmThickness(), 1);
}

namespace {

// The layer chosen on an earlier list, found by its text in that list; none when the list or
// the text is not found.
const TLayer* ChosenLayer(const StringList<TListOfLayers>& Lists, const QString& ListName,
                          const QString& Chosen) {
    const TListOfLayers* list = FindLayerList(Lists, ListName);
    if (!list)
        return nullptr;
    const int index = list->LayersInThisList.indexOf(Chosen);
    return index < 0 ? nullptr : list->LayersInThisList.object(index);
}

} // namespace

QStringList LayerWizardRows(const TListOfLayers& List, const LayerWizardStep& Step) {
    // The earlier choices are found once; each alternative is then checked against their
    // exclusion lists.
    std::vector<const TLayer*> chosen;
    if (Step.LayerLists) {
        // The two lists are paired by index; the shorter one sets the limit, so a step filled
        // unevenly is not read past its end.
        const qsizetype earlier =
            std::min(Step.EarlierListNames.size(), Step.EarlierProducts.size());
        for (qsizetype i = 0; i < earlier; ++i)
            if (const TLayer* layer = ChosenLayer(*Step.LayerLists, Step.EarlierListNames[i],
                                                  Step.EarlierProducts[i]))
                chosen.push_back(layer);
    }
    QStringList rows;
    for (int i = 0; i < List.LayersInThisList.count(); ++i) {
        const TLayer& alternative = *List.LayersInThisList.object(i);
        const QString key = LayerExclusionKey(List.ListDescription, alternative);
        const bool excluded = std::any_of(chosen.begin(), chosen.end(), [&key](const TLayer* c) {
            // The rule works one way: the earlier layer's list is consulted, not the alternative's
            // own, so an exclusion must be recorded on the layer that is chosen first.
            return c->ListOfLayersNotToUseWithThisOne.keys().contains(key);
        });
        // The row carries the index in the full list, not its place among the rows: with
        // alternative 1 excluded, the rows start "0|" and "2|".
        if (!excluded)
            rows << QString::number(i) + u'|' + LayerNameWithThickness(alternative);
    }
    return rows;
}

QString LayerWizardRowLayerText(const QString& Row) {
    // The index holds no bar, so the first one ends it even when the layer name has its own:
    // "3|A|B" gives "A|B".
    const qsizetype bar = Row.indexOf(u'|');
    return bar < 0 ? QString() : Row.mid(bar + 1);
}

QString LayerWizardRowDrawnText(const QString& Row) {
    return ProductDisplayName(LayerWizardRowLayerText(Row), false);
}

QString LayerWizardThicknessDrawnText(const QString& Thickness) {
    return u' ' + Thickness.trimmed() + QStringLiteral("mm");
}

QString LayerWizardInstruction(const QString& ListDescription, int Layer, int Total) {
    // Layer counts from 1, so the last page is the one where it equals Total.
    const QString button = Layer < Total ? QStringLiteral("Next layer") : QStringLiteral("Finish");
    return QStringLiteral("Select a specification for the %1 from the list above and click on "
                          "the \"%2...\" button.")
        .arg(ListDescription, button);
}

QString LayerWizardDescription(const QString& ListDescription) {
    return QStringLiteral("Layer \"%1\"").arg(ListDescription);
}

QString LayerWizardNotes(const TListOfLayers& List) {
    return List.AdditionalHelp.trimmed();
}

LayerWizardThicknesses LayerWizardThicknessesOf(const TLayer& Layer) {
    LayerWizardThicknesses thicknesses;
    thicknesses.Rows = Layer.ListOfThicknesses.isEmpty() ? QStringList{Layer.GetmmThicknessStr()}
                                                         : Layer.ListOfThicknesses.keys();
    thicknesses.Shown = thicknesses.Rows.size() != 1;
    // -1 means nothing is chosen yet, which makes the user pick; 0 selects the single row.
    thicknesses.Chosen = thicknesses.Shown ? -1 : 0;
    return thicknesses;
}

CloseCheckMessages LayerWizardCloseChecks(const LayerWizardCloseValues& Values) {
    if (Values.Automation)
        return {};
    // One message at a time, the layer first, because the thicknesses on offer depend on it.
    if (!Values.LayerChosen)
        return {
            CloseCheckMessage::Information(QStringLiteral("Please select a layer from the list."))
                .focus(QStringLiteral("LayerLB"))};
    if (!Values.ThicknessChosen)
        return {CloseCheckMessage::Information(
                    QStringLiteral("Please select a thickness from the list."))
                    .focus(QStringLiteral("ThicknessLB"))};
    return {};
}

LayerThicknessEntry LayerThicknessEntryOf(const QString& Typed) {
    bool ok = false;
    const double mm = Typed.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mm))
        return {QString(), QStringLiteral("\"%1\" is not a number.").arg(Typed)};
    // Right-aligned with a point as decimal sign: 12.5 becomes six blanks and "12.5".
    return {QString::asprintf("%*.1f", 10, mm), QString()};
}

QString LayerThicknessRowDrawnText(const QString& Row) {
    return FormatFixed(StrToReal(Row.trimmed()), 1);
}

QString ExclusionKeyDrawnText(const QString& Key) {
    // The layer name may hold "|" itself (a short code): the description ends at the first bar,
    // the thickness follows the last.
    const qsizetype first = Key.indexOf(u'|');
    const qsizetype last = Key.lastIndexOf(u'|');
    // With no bar or just one the text is not a full key and is drawn as it stands.
    if (first < 0 || last == first)
        return Key;
    const QString thickness = Key.mid(last + 1);
    // For "Wall|A|B|50.0" the description is "Wall", the name "A|B" and the thickness "50.0".
    QString drawn = Key.left(first) + QStringLiteral(" - ") +
                    ProductDisplayName(Key.mid(first + 1, last - first - 1), false);
    if (thickness != u"0.0")
        drawn += QStringLiteral(" (") + thickness + QStringLiteral("mm)");
    return drawn;
}
