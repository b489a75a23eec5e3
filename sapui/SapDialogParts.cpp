#include "sapui/SapDialogParts.h"

#include "corewidgets/dialogs/CodedLists.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

template <class Widget> Widget* Named(Widget* W, const QString& Name) {
    W->setObjectName(Name);
    return W;
}

template <class List> List* Filled(List* Box, const QStringList& Items) {
    Box->addItems(Items);
    Box->setCurrentIndex(-1);
    return Box;
}

} // namespace

QPushButton* NamedButton(const QString& Caption, const QString& Name) {
    return Named(new QPushButton(Caption), Name);
}

QCheckBox* NamedCheck(const QString& Caption, const QString& Name) {
    return Named(new QCheckBox(Caption), Name);
}

QRadioButton* NamedRadio(const QString& Caption, const QString& Name) {
    return Named(new QRadioButton(Caption), Name);
}

QComboBox* NamedList(const QString& Name, const QStringList& Items, bool Editable) {
    auto* box = Named(new QComboBox, Name);
    box->setEditable(Editable);
    return Filled(box, Items);
}

CodedComboBox* NamedCodedList(const QString& Name, const QStringList& Items) {
    return Filled(Named(new CodedComboBox, Name), Items);
}

QSpinBox* NamedSpin(const QString& Name, int Maximum) {
    auto* spin = Named(new QSpinBox, Name);
    spin->setRange(0, Maximum);
    return spin;
}

QLineEdit* FixedWidthEdit(const QString& Name, QWidget* Parent, int Width) {
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setFixedWidth(Width);
    return edit;
}

WorksheetButtonRow AddWorksheetButtons(QWidget* Dialog, QBoxLayout* Layout,
                                       const QString& OkCaption) {
    const auto button = [Dialog](const char* Name, const QString& Caption) {
        auto* pushButton = new QPushButton(Caption, Dialog);
        pushButton->setObjectName(QLatin1String(Name));
        return pushButton;
    };
    const WorksheetButtonRow row = {
        button("LastBT", QStringLiteral("<< Last")),   button("NextBT", QStringLiteral("Next >>")),
        button("Button1", QStringLiteral("Apply")),    button("OKBtn", OkCaption),
        button("CancelBtn", QStringLiteral("Cancel")), button("HelpBT", QStringLiteral("&Help"))};
    row.Ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(row.Last);
    buttons->addWidget(row.Next);
    buttons->addStretch(1);
    for (QPushButton* each : {row.Apply, row.Ok, row.Cancel, row.Help})
        buttons->addWidget(each);
    Layout->addLayout(buttons);
    return row;
}
