/*
 * Offers the given dwelling types in a drop-down list and leaves the choice in BuildingTypeCB for
 * the caller, who must keep the order of DwellingTypes to make sense of the position.
 */
#include "app/dialogs/TKelvaneSelectBuildingTemplate.h"

#include "uvalueui/material/DialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TKelvaneSelectBuildingTemplate::TKelvaneSelectBuildingTemplate(const QStringList& DwellingTypes,
                                                               QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TKelvaneSelectBuildingTemplate"));
    setWindowTitle(QStringLiteral("Dwelling Type"));

    BuildingTypeCB = new QComboBox;
    BuildingTypeCB->setObjectName(QStringLiteral("BuildingTypeCB"));
    BuildingTypeCB->addItems(DwellingTypes);
    // An empty list gives position -1, which OK does not prevent.
    BuildingTypeCB->setCurrentIndex(DwellingTypes.isEmpty() ? -1 : 0);
    // Room for all entries at once, so the opened list needs no scrolling.
    BuildingTypeCB->setMaxVisibleItems(DwellingTypes.size());
    BuildingTypeCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the type of dwelling:")));
    layout->addWidget(BuildingTypeCB);
    layout->addStretch();
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(420);
}
