/*
 * Edits one plumbing item through a plain copy in and copy out: loadFrom fills the controls,
 * saveTo writes them back, and the item itself is not kept between the two. Choosing a type runs
 * TypeRule, which proposes a room and shows the unit; loading sets the unit on its own so that the
 * stored room survives. The type travels as its number, the code part of the list items.
 */
#include "sapui/tools/TPlumbingInstalationForm.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/water/PlumbingTypeRooms.h"
#include "sapmodel/water/TPlumbingItem.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TPlumbingInstalationForm::TPlumbingInstalationForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TPlumbingInstalationForm"));
    setWindowTitle(QStringLiteral("New/Edit Plumbing Instalation"));
    // The controls are made without a parent; they become children of this dialog when the form
    // layout joins its main layout below.
    PlumbingTypeCB = new CodedComboBox;
    PlumbingTypeCB->setObjectName(QStringLiteral("PlumbingTypeCB"));
    // The codes 1 to 12 are the numeric values of PlumbingTypes. saveTo accepts the same range, so
    // a new type needs both places changed.
    for (int type = 1; type <= 12; ++type)
        PlumbingTypeCB->addItem(QStringLiteral("%1|%2").arg(type).arg(
            PlumbingTypeName(static_cast<PlumbingTypes>(type))));
    PlumbingTypeCB->setCurrentIndex(-1);
    PlumbingWaterUsageEC = NamedEdit(QStringLiteral("PlumbingWaterUsageEC"));
    UoM_ST = NamedLabel(QString(), QStringLiteral("UoM_ST"));
    UoM_ST->setMinimumWidth(220);
    PlumbingDescriptionEC = NamedEdit(QStringLiteral("PlumbingDescriptionEC"));
    PlumbingWaterQuatityEC = NamedEdit(QStringLiteral("PlumbingWaterQuatityEC"));
    PlumbingMakeEC = NamedEdit(QStringLiteral("PlumbingMakeEC"));
    PlumbingModelEC = NamedEdit(QStringLiteral("PlumbingModelEC"));
    PlumbingRefEC = NamedEdit(QStringLiteral("PlumbingRefEC"));
    PlumbingRoomEC = NamedEdit(QStringLiteral("PlumbingRoomEC"));

    auto* usage = new QHBoxLayout;
    usage->addWidget(PlumbingWaterUsageEC);
    usage->addWidget(UoM_ST, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Installation type"), PlumbingTypeCB);
    form->addRow(QStringLiteral("Water usage"), usage);
    form->addRow(QStringLiteral("Description"), PlumbingDescriptionEC);
    form->addRow(QStringLiteral("Number off"), PlumbingWaterQuatityEC);
    form->addRow(QStringLiteral("Make"), PlumbingMakeEC);
    form->addRow(QStringLiteral("Model"), PlumbingModelEC);
    form->addRow(QStringLiteral("Ref."), PlumbingRefEC);
    form->addRow(QStringLiteral("Room"), PlumbingRoomEC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(480);
    ConnectChoiceRule(PlumbingTypeCB, this, [this] { TypeRule(); });
}

// A type with a room of its own overwrites the room edit; one without leaves the typed room
// standing. The unit is replaced either way. Without a choice the empty code converts to 0, and
// the lookups are asked for type 0.
void TPlumbingInstalationForm::TypeRule() {
    const auto type = static_cast<PlumbingTypes>(PlumbingTypeCB->currentCode().toInt());
    const QString room = PlumbingTypeRoom(type);
    if (!room.isEmpty())
        PlumbingRoomEC->setText(room);
    UoM_ST->setText(PlumbingTypeUnit(type));
}

void TPlumbingInstalationForm::loadFrom(const TPlumbingItem& Item) {
    // A type number that is not in the list, such as an undefined type, must not leave the choice
    // of an earlier item standing.
    if (!PlumbingTypeCB->selectCode(QString::number(static_cast<int>(Item.PlumbingType))))
        PlumbingTypeCB->setCurrentIndex(-1);
    // Set directly and not through TypeRule, which could put its proposed room in place of the
    // stored one.
    UoM_ST->setText(PlumbingTypeUnit(Item.PlumbingType));
    // The edit holds two decimals, and saveTo reads the edit, so finer digits of the stored figure
    // do not survive loading and saving.
    PlumbingWaterUsageEC->setText(FormatFixed(Item.PlumbingWaterUsage, 2));
    PlumbingDescriptionEC->setText(Item.PlumbingDescription);
    PlumbingWaterQuatityEC->setText(QString::number(Item.PlumbingWaterQuatity));
    PlumbingMakeEC->setText(Item.PlumbingMake);
    PlumbingModelEC->setText(Item.PlumbingModel);
    PlumbingRefEC->setText(Item.PlumbingRef);
    PlumbingRoomEC->setText(Item.PlumbingRoom);
}

void TPlumbingInstalationForm::saveTo(TPlumbingItem& Item) const {
    const int type = PlumbingTypeCB->currentCode().toInt();
    // No choice gives an empty code, which converts to 0, falls outside 1 to 12 and is stored as
    // the undefined type; loadFrom shows that as no choice again.
    Item.PlumbingType = type >= 1 && type <= 12 ? static_cast<PlumbingTypes>(type)
                                                : PlumbingTypes::id_Undefined_PlumbingType;
    Item.PlumbingWaterUsage = StrToReal(PlumbingWaterUsageEC->text());
    Item.PlumbingDescription = PlumbingDescriptionEC->text();
    Item.PlumbingWaterQuatity = StrToIntDefault(PlumbingWaterQuatityEC->text(), false);
    Item.PlumbingMake = PlumbingMakeEC->text();
    Item.PlumbingModel = PlumbingModelEC->text();
    Item.PlumbingRef = PlumbingRefEC->text();
    Item.PlumbingRoom = PlumbingRoomEC->text();
}
