#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QStringList>

class QComboBox;

// "Dwelling Type": the dwelling type a short-fall quick start begins from. The list
// BuildingTypeCB holds the types' captions (the first chosen at first); the caller reads its
// position after OK.
class TKelvaneSelectBuildingTemplate final : public CalvixDialog {
public:
    explicit TKelvaneSelectBuildingTemplate(const QStringList& DwellingTypes,
                                            QWidget* parent = nullptr);

    QComboBox* BuildingTypeCB;
};
