/*
 * Drives the tapered areas form through one import and draws two windows on the way: the subset
 * dialog while it is open, from inside the scripted answer, and the form once the import has
 * returned. ExpectDrawn is the shared step, turning the problems a screenshot check reports into a
 * test failure under the window's name.
 */
#include "core/TSingleton.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalueui/taper/TEditTaperLayerForm.h"
#include "uvalueui/taper/TSelectSubsetDlg.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
    Window.hide();
}

} // namespace

// The tapered areas form after a board schedule was imported, and the subset choice.
TEST(TaperAreasScreenshot, ImportedScheduleAndSubsetChoice) {
    SingletonRef<TUvalueSingle> single;
    TestUser().clear();
    TEditTaperLayerForm form;
    TaperedAreaValues values;
    values.Description = QStringLiteral("Tapered PIR falls");
    values.Lambda = QStringLiteral("0.022");
    values.MinThickness = QStringLiteral("25.0");
    // The grids get their rows before loadFrom but no cell text, so the areas drawn later come
    // from the import.
    for (auto& grid : values.Grids)
        grid.resize(TaperedGridRows);
    form.loadFrom(values);
    ScriptedModalRunner runner;
    // Both answers are queued first, because the import asks for them before it returns.
    runner.queue([](QDialog& Dialog) {
        auto& chooser = static_cast<TSelectSubsetDlg&>(Dialog);
        chooser.SubsetLB->setCurrentRow(0);
        ExpectDrawn(chooser, QStringLiteral("TSelectSubsetDlg"), {"SubsetLB"});
        return int(QDialog::Accepted);
    });
    TestUser().queuePromptAnswer(QStringLiteral("0.022"));
    form.ImportTaperFile(QStringLiteral(CALVIX_TEST_FIXTURES "/../../uvalue/fixtures/taper/"
                                                             "two-roofs.csv"));
    ExpectDrawn(form, QStringLiteral("TEditTaperLayerForm"),
                {"DescriptionEC", "MinimumThicknessEC", "LambdaEC", "C1SG", "C2SG", "C3SG", "C4SG",
                 "C1TitleST", "C4TitleST", "TotalAreaST", "ImportBT", "AdjustThicknesses_d0BT",
                 "ClearAllBT"});
}
