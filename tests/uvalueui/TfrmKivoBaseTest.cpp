/*
 * Checks that the shared U-value globals are created with the first form and released with the
 * last one, whatever Qt class the forms are built on, and that the progress dialog starts with its
 * default texts and closes by its button.
 */
#include "uvalueui/TfrmKivoBase.h"
#include "core/TSingleton.h"
#include "core/print/PrintFont.h"
#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalueui/TProgressDlg.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

TEST(TfrmKivoBase, SharedUvalueStateLivesFromTheFirstFormToTheLast) {
    // The test needs a start with no form alive; a reference still held elsewhere would stop it
    // here.
    ASSERT_EQ(GlobalPrintFont, nullptr);
    auto window = std::make_unique<TfrmKivoBase<QMainWindow>>();
    ASSERT_NE(GlobalPrintFont, nullptr);
    ASSERT_NE(gUvalueShared.UvalueProductList, nullptr);
    ASSERT_NE(gUvalueShared.GlobalUserStandardBridgeList, nullptr);
    EXPECT_TRUE(gUvalueShared.GlobalUserStandardBridgeList->sorted());
    // A second form on another base class must join the existing object, so the count becomes 2
    // and not two separate objects.
    auto dialog = std::make_unique<TfrmKivoBase<CalvixDialog>>();
    EXPECT_EQ(dialog->UvalueSingle(), window->UvalueSingle());
    EXPECT_EQ(window->UvalueSingle()->RefCount(), 2);

    window.reset();
    EXPECT_EQ(dialog->UvalueSingle()->RefCount(), 1);
    EXPECT_NE(GlobalPrintFont, nullptr);
    dialog.reset();
    EXPECT_EQ(TSingleton::RegisteredCount(), 0);
    EXPECT_EQ(GlobalPrintFont, nullptr);
    EXPECT_EQ(gUvalueShared.MechFastCorrList, nullptr);
    EXPECT_EQ(gUvalueShared.GlobalUserStandardBridgeList, nullptr);
}

TEST(TProgressDlg, ControlsAndClose) {
    TProgressDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(dialog.ProgressST()->text(), QStringLiteral("..."));
    EXPECT_TRUE(dialog.Memo1()->toPlainText().isEmpty());
    EXPECT_EQ(dialog.Button1()->text(), QStringLiteral("&Close"));

    // A dialog never shown is not visible either, so without this the last check would prove
    // nothing about the button.
    dialog.show();
    dialog.ProgressST()->setText(QStringLiteral("Reading dwellings"));
    dialog.Memo1()->appendPlainText(QStringLiteral("Dwelling 1 read"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.Button1()->click();
    EXPECT_FALSE(dialog.isVisible());
}
