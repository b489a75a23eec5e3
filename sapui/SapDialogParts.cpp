/*
 * Builds the controls that the SAP dialogs share and gives each its object name. The buttons,
 * checks, radios, lists and spin edits are created without a parent, so they belong to the caller
 * until it places them in a widget's layout or sets a parent. The fixed-width edit, the guidance
 * and the worksheet buttons get their parent at once. No signals are connected here; that is left
 * to the caller.
 */
#include "sapui/SapDialogParts.h"

#include "corewidgets/dialogs/CodedLists.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

namespace {

// Returns the pointer in its own type, so a new control can be named and returned or passed on in
// one expression.
template <class Widget> Widget* Named(Widget* W, const QString& Name) {
    W->setObjectName(Name);
    return W;
}

template <class List> List* Filled(List* Box, const QStringList& Items) {
    Box->addItems(Items);
    // A combo box makes its first item current when it is filled from empty, so this has to come
    // after the items are added.
    Box->setCurrentIndex(-1);
    return Box;
}

// The guidance on cross ventilation and window opening, line by line.
constexpr std::array<const char*, 12> kGuidance = {
    "Cross ventilation can be assumed only if the at least half of the storeys in the dwelling "
    "have windows on opposite sides and there is a route for the ",
    "ventilation air. Normally bungalows and two storey houses can be cross ventilated because "
    "internal doors can be left open. Three storey houses or ",
    "other ",
    "situations with two connected storeys of which one is more than 4.5 m above ground level "
    "often have floors which have fire doors on to stairs that ",
    "prevent cross ventilation.",
    "",
    "Slightly open refers to windows that can be securely locked with a gap of about 50 mm. Often "
    "this option will not give sufficient ventilation.",
    "",
    "Windows on ground floors cannot be left open all night because of security issues. Windows "
    "on other floors can. Fully open would refer to dwellings ",
    "where security is not an issue (e.g. an upper floor flat) or where there is secure night "
    "time ventilation (e.g. by means of grilles, shutters with vents or ",
    "purposemade ventilators). In most cases where there are ground and upper floor windows "
    "\u2018windows open half the time\u2019 would be applicable, which ",
    "refers principally to night-time ventilation (ground floor evening only, upper floors open "
    "all night.",
};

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
    // As no item is current after filling, an editable list starts with an empty edit text.
    box->setEditable(Editable);
    return Filled(box, Items);
}

CodedComboBox* NamedCodedList(const QString& Name, const QStringList& Items) {
    return Filled(Named(new CodedComboBox, Name), Items);
}

QSpinBox* NamedSpin(const QString& Name, int Maximum) {
    auto* spin = Named(new QSpinBox, Name);
    // Values set later are clamped to this range, so a stored number above Maximum would be shown
    // as Maximum.
    spin->setRange(0, Maximum);
    return spin;
}

QLineEdit* FixedWidthEdit(const QString& Name, QWidget* Parent, int Width) {
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setFixedWidth(Width);
    return edit;
}

QPlainTextEdit* OverheatingGuidanceMemo(QWidget* Parent) {
    auto* memo = Named(new QPlainTextEdit(Parent), QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList guidance;
    // The guidance contains curly quotes, which Latin-1 cannot represent, so it is decoded as
    // UTF-8.
    for (const char* line : kGuidance)
        guidance << QString::fromUtf8(line);
    // Each entry of the array becomes a line of its own and the empty entries become blank lines;
    // the memo wraps further where it is narrower than a line.
    memo->setPlainText(guidance.join(QLatin1Char('\n')));
    // Text beyond this height is reached with the scroll bar, which is always shown.
    memo->setMaximumHeight(110);
    return memo;
}

WorksheetButtonRow AddWorksheetButtons(QWidget* Dialog, QBoxLayout* Layout,
                                       const QString& OkCaption) {
    const auto button = [Dialog](const char* Name, const QString& Caption) {
        auto* pushButton = new QPushButton(Caption, Dialog);
        pushButton->setObjectName(QLatin1String(Name));
        return pushButton;
    };
    // The values follow the order of the members of WorksheetButtonRow; as all are of one type,
    // the compiler would not notice two swapped. The buttons are also created in this order, which
    // gives Qt's default tab order.
    const WorksheetButtonRow row = {
        button("LastBT", QStringLiteral("<< Last")),   button("NextBT", QStringLiteral("Next >>")),
        button("Button1", QStringLiteral("Apply")),    button("OKBtn", OkCaption),
        button("CancelBtn", QStringLiteral("Cancel")), button("HelpBT", QStringLiteral("&Help"))};
    // In a QDialog, Enter presses this button unless another push button has the focus.
    row.Ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(row.Last);
    buttons->addWidget(row.Next);
    // The stretch takes up the spare width and so pushes the four buttons after it to the right.
    buttons->addStretch(1);
    for (QPushButton* each : {row.Apply, row.Ok, row.Cancel, row.Help})
        buttons->addWidget(each);
    // The row goes in at the end of Layout, so the pages above it have to be added before this
    // call.
    Layout->addLayout(buttons);
    return row;
}
