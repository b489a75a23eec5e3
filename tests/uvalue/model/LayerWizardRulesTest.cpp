#include "uvalue/model/LayerWizardRules.h"

#include "tests/uvalue/model/LayerWizardFixtures.h"
#include "uvalue/model/TLayer.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString PIR = QStringLiteral("PIR board (100.0mm)");
const QString Wool = QStringLiteral("Mineral wool (50.0mm, 75.0mm)");
const QString Board = QStringLiteral("Plasterboard (12.5mm)");
const QString Plaster = QStringLiteral("Plaster (13.0mm)");
const QString Paint = QStringLiteral("Paint (0.0mm)");
const QString Wallpaper = QStringLiteral("Wallpaper (0.0mm)");

// What a person does on a page: the layer text stored (empty: none chosen) and the button.
struct PageAction {
    QString chosen;
    LayerWizardButton button;
};
// What a page offered: its list number and its rows' layer texts.
struct PageShown {
    int layer;
    QStringList rows;
    bool operator==(const PageShown&) const = default;
};

void PrintTo(const PageShown& Page, std::ostream* Out) {
    *Out << Page.layer << ": " << Page.rows.join(QStringLiteral(", ")).toStdString();
}

} // namespace

// The walk over the three lists, page by page: the rows each page offers follow the layers
// chosen on the lists before it, whichever way the walk came.
TEST(LayerWizardWalk, RowsFollowTheEarlierChoices) {
    using B = LayerWizardButton;
    const struct {
        const char* name;
        std::vector<PageAction> actions; // none left: Cancel
        std::vector<PageShown> shown;
        bool finished;
    } cases[] = {
        {"nothing chosen yet excludes nothing", {}, {{1, {Wool, PIR}}}, false},
        {"the PIR board leaves out plaster; plasterboard then leaves out paint",
         {{PIR, B::Next}, {Board, B::Next}, {Wallpaper, B::Next}},
         {{1, {Wool, PIR}}, {2, {Board}}, {3, {Wallpaper}}},
         true},
        {"a choice two lists back still excludes",
         {{Wool, B::Next}, {Plaster, B::Next}},
         {{1, {Wool, PIR}}, {2, {Plaster, Board}}, {3, {Paint}}},
         false},
        {"going back and choosing another layer brings the excluded one back",
         {{PIR, B::Next}, {QString(), B::Previous}, {Wool, B::Next}},
         {{1, {Wool, PIR}}, {2, {Board}}, {1, {Wool, PIR}}, {2, {Plaster, Board}}},
         false},
        {"Previous on the first list shows the first list again",
         {{QString(), B::Previous}, {PIR, B::Next}},
         {{1, {Wool, PIR}}, {1, {Wool, PIR}}, {2, {Board}}},
         false},
        {"a choice not found in its list excludes nothing",
         {{QStringLiteral("PIR board"), B::Next}},
         {{1, {Wool, PIR}}, {2, {Plaster, Board}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayerWizardLists fixture;
        QStringList products;
        QStringList thicknesses;
        std::vector<PageShown> shown;
        std::size_t next = 0;
        const bool finished = WalkLayerWizard(
            fixture.lists, fixture.names, products, thicknesses, [&](LayerWizardStep& Step) {
                EXPECT_EQ(Step.Total, 3);
                EXPECT_EQ(Step.EarlierListNames, fixture.names.mid(0, Step.Layer - 1));
                const TListOfLayers* list = FindLayerList(*Step.LayerLists, Step.ListName);
                EXPECT_NE(list, nullptr);
                QStringList rows;
                for (const QString& row : LayerWizardRows(*list, Step))
                    rows << LayerWizardRowLayerText(row);
                shown.push_back({Step.Layer, rows});
                if (next == c.actions.size())
                    return B::Cancel;
                const PageAction& action = c.actions[next++];
                Step.Product = action.chosen;
                return action.button;
            });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(finished, c.finished);
        ASSERT_EQ(products.size(), 3);
        ASSERT_EQ(thicknesses.size(), 3);
    }
}

// A row is the alternative's index in its list and its wizard text; it is drawn as a product
// name, and a thickness with its unit.
TEST(LayerWizardRows, IndexTextAndDrawing) {
    LayerWizardLists fixture;
    LayerWizardStep first;
    EXPECT_EQ(LayerWizardRows(*FindLayerList(fixture.lists, QStringLiteral("Insulation")), first),
              (QStringList{QStringLiteral("0|") + Wool, QStringLiteral("1|") + PIR}));
    EXPECT_EQ(LayerWizardRowDrawnText(QStringLiteral("4|$Board A{12}")), QStringLiteral("Board A"));
    EXPECT_EQ(LayerWizardRowLayerText(QStringLiteral("4|A|B")), QStringLiteral("A|B"));
    EXPECT_EQ(LayerWizardThicknessDrawnText(QStringLiteral("  75 ")), QStringLiteral(" 75mm"));
    EXPECT_EQ(
        LayerExclusionKey(
            QStringLiteral("Lining"),
            *FindLayerList(fixture.lists, QStringLiteral("Lining"))->LayersInThisList.object(0)),
        QStringLiteral("Lining|Plaster|13.0"));
}

// The texts of a page: the instruction names "Next layer" below the last list and "Finish" on
// it; the notes are the list's help, trimmed.
TEST(LayerWizardTexts, InstructionDescriptionAndNotes) {
    const struct {
        int layer;
        int total;
        const char* button;
    } cases[] = {{1, 3, "Next layer"}, {2, 3, "Next layer"}, {3, 3, "Finish"}, {1, 1, "Finish"}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerWizardInstruction(QStringLiteral("Insulation"), c.layer, c.total),
                  QStringLiteral("Select a specification for the Insulation from the list above "
                                 "and click on the \"%1...\" button.")
                      .arg(QLatin1String(c.button)))
            << c.layer << " of " << c.total;
    EXPECT_EQ(LayerWizardDescription(QStringLiteral("Lining")), QStringLiteral("Layer \"Lining\""));
    LayerWizardLists fixture;
    EXPECT_EQ(LayerWizardNotes(*FindLayerList(fixture.lists, QStringLiteral("Insulation"))),
              QStringLiteral("Fit tight."));
    EXPECT_EQ(LayerWizardNotes(*FindLayerList(fixture.lists, QStringLiteral("Lining"))), QString());
}

// The thicknesses of an alternative: its list, shown for a choice; a single one (its own, or a
// list of one) chosen and hidden.
TEST(LayerWizardThicknesses, ListedOrItsOwn) {
    const struct {
        const char* name;
        double mm;
        QStringList listed;
        QStringList rows;
        bool shown;
        int chosen;
    } cases[] = {
        {"its own thickness", 100, {}, {QStringLiteral("100.0")}, false, 0},
        {"a list of two", 50, {"50", "75"}, {QStringLiteral("50"), QStringLiteral("75")}, true, -1},
        {"a list of one", 50, {"60"}, {QStringLiteral("60")}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLayer layer(TLayerCreationArgs{.NewName = QStringLiteral("Board"),
                                        .NewThickness = c.mm,
                                        .NewLayerType = LayerTypes::id_Normal});
        for (const QString& mm : c.listed)
            layer.ListOfThicknesses.add(mm);
        const LayerWizardThicknesses thicknesses = LayerWizardThicknessesOf(layer);
        EXPECT_EQ(thicknesses.Rows, c.rows);
        EXPECT_EQ(thicknesses.Shown, c.shown);
        EXPECT_EQ(thicknesses.Chosen, c.chosen);
    }
}

// Next needs a layer, then a thickness; the automation run mode checks nothing.
TEST(LayerWizardCloseChecks, LayerThenThickness) {
    const struct {
        LayerWizardCloseValues values;
        const char* message; // none: it closes
        const char* focus;
    } cases[] = {
        {{false, false, false}, "Please select a layer from the list.", "LayerLB"},
        {{false, true, false}, "Please select a layer from the list.", "LayerLB"},
        {{true, false, false}, "Please select a thickness from the list.", "ThicknessLB"},
        {{true, true, false}, nullptr, nullptr},
        {{false, false, true}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const CloseCheckMessages messages = LayerWizardCloseChecks(c.values);
        if (!c.message) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QLatin1String(c.message));
        EXPECT_EQ(messages[0].focusControl, QLatin1String(c.focus));
        EXPECT_EQ(messages[0].box, CloseCheckMessage::Box::Information);
        EXPECT_TRUE(messages[0].keepsOpen);
    }
}

// The list editors' rows: a typed thickness right-aligned in 10 with one decimal, or the
// message for a text that is not a number; a thickness row drawn with one decimal; an exclusion
// key drawn with its list, the layer's display name and a thickness other than "0.0".
TEST(LayerListEditorRows, ThicknessesAndExclusionKeys) {
    const struct {
        const char* typed;
        const char* row;
        const char* message;
    } typed[] = {
        {"12.5", "      12.5", ""},        {" 75 ", "      75.0", ""},
        {"100.04", "     100.0", ""},      {"12,5", "", "\"12,5\" is not a number."},
        {"", "", "\"\" is not a number."}, {"inf", "", "\"inf\" is not a number."},
    };
    for (const auto& c : typed) {
        const LayerThicknessEntry entry = LayerThicknessEntryOf(QString::fromUtf8(c.typed));
        EXPECT_EQ(entry.Row, QLatin1String(c.row)) << c.typed;
        EXPECT_EQ(entry.Message, QString::fromUtf8(c.message)) << c.typed;
    }
    EXPECT_EQ(LayerThicknessRowDrawnText(QStringLiteral("      12.5")), QStringLiteral("12.5"));
    const struct {
        const char* key;
        const char* drawn;
    } keys[] = {
        {"Lining|Plaster|13.0", "Lining - Plaster (13.0mm)"},
        {"Decoration|Paint|0.0", "Decoration - Paint"},
        {"Insulation||PIR|PIR board{4711}|100.0", "Insulation - PIR board (100.0mm)"},
        {"no bars", "no bars"},
    };
    for (const auto& c : keys)
        EXPECT_EQ(ExclusionKeyDrawnText(QString::fromUtf8(c.key)), QString::fromUtf8(c.drawn));
}
