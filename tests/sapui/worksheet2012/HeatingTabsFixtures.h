#pragma once

// The heating tabs of the SAP 2009/2012 worksheet dialog, shown on a dwelling, and the person's
// actions on their lists.

#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace heating_fixtures {

using worksheet_fixtures::OpenDialog;

// The dialog shown on a dwelling (so loaded from it), on the system last shown being 1.
struct ShownDialog {
    OpenDialog dialog;
    explicit ShownDialog(std::unique_ptr<TSAP_V99_Dwelling> Dwelling)
        : dialog((gSapModel.ShownMainHeatingNumber = 1, std::move(Dwelling))) {
        dialog->show();
    }
    ~ShownDialog() {
        dialog->hide();
        gSapModel.ShownMainHeatingNumber = 1;
    }
    TSAP_V99_EditWorksheetValuesDlg& operator*() const { return *dialog; }
    TSAP_V99_EditWorksheetValuesDlg* operator->() const { return dialog.operator->(); }
    TSAP_V99_Dwelling& dwelling() const { return *dialog.dwelling; }
    // Stores the controls, as OK does.
    TSAP_V99_Dwelling& Stored() const {
        dialog->TransferValues(2);
        return *dialog.dwelling;
    }
};

// The person chooses the item of that text (its choice rule runs).
inline void Choose(QComboBox* List, const QString& Text) {
    const int at = List->findText(Text, Qt::MatchExactly);
    ASSERT_GE(at, 0) << List->objectName().toStdString() << ": " << Text.toStdString();
    List->setCurrentIndex(at);
    emit List->activated(at);
}
// The person chooses the system of that name (the item shows it with its SAP codes).
inline void ChooseSystem(QComboBox* List, const QString& Name) {
    const int at = List->findData(Name);
    ASSERT_GE(at, 0) << List->objectName().toStdString() << ": " << Name.toStdString();
    List->setCurrentIndex(at);
    emit List->activated(at);
}

using picker_fixtures::Items;

inline bool HasDuplicates(const QStringList& Items) {
    return QStringList(Items).removeDuplicates() > 0;
}

} // namespace heating_fixtures
