#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class CodedComboBox;
class QLabel;
class QLineEdit;
struct TPlumbingItem;

// "New/Edit Plumbing Instalation": one water-using fitting of a water efficiency calculation.
// Choosing a type proposes its room and shows the unit of its water figure.
class TPlumbingInstalationForm final : public CalvixDialog {
public:
    explicit TPlumbingInstalationForm(QWidget* parent = nullptr);

    void loadFrom(const TPlumbingItem& Item);
    void saveTo(TPlumbingItem& Item) const;

    // The room and unit of the type chosen.
    void TypeRule();

    CodedComboBox* PlumbingTypeCB;
    QLineEdit* PlumbingWaterUsageEC;
    QLabel* UoM_ST;
    QLineEdit* PlumbingDescriptionEC;
    QLineEdit* PlumbingWaterQuatityEC;
    QLineEdit* PlumbingMakeEC;
    QLineEdit* PlumbingModelEC;
    QLineEdit* PlumbingRefEC;
    QLineEdit* PlumbingRoomEC;
};
