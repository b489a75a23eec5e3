/*
 * Gives the boiler pickers their shared set-up, closing check and opening position. A derived
 * picker calls BuildBoilerControls while it is built; each later show that is not spontaneous runs
 * the base class, then FormShow, then Place. Set-up only stores the placement, because centring
 * needs the frame as it is when shown.
 */
#include "sapui/pickers/boilers/BoilerPicker.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

void BoilerPicker::BuildBoilerControls(const Parts& Names, const QString& ListCaption,
                                       Placement Where) {
    // Must run before ManufacturersList is used; the cast below relies on that box being a
    // CodedComboBox.
    BuildCommonControls(Names);
    m_placement = Where;
    ManufacturersLabel->setText(ListCaption);
    NoMatchText =
        QStringLiteral("This manufacturer does not make a boiler which matches your criteria.");
    // An item is drawn up to its first "{" (whole when it has none or begins with one), in the
    // list and in the box.
    static_cast<CodedComboBox*>(ManufacturersList)->setDrawnText([](const QString& Item) {
        // "Brand{12}" has its brace at 5 and is drawn as "Brand".
        const qsizetype brace = Item.indexOf(u'{');
        return brace > 0 ? Item.left(brace) : Item;
    });
}

bool BoilerPicker::FuelListed(std::span<const int> Codes, int Fuel) {
    return Fuel != -1 && std::find(Codes.begin(), Codes.end(), Fuel) != Codes.end();
}

bool BoilerPicker::ReferenceChosen() const {
    int reference = 0;
    if (CurrentReference(reference))
        return true;
    ShowInformation(QStringLiteral("Please select a boiler from the list."));
    return false;
}

int BoilerPicker::ChosenMakerIndex() const {
    return BracedId(ChosenManufacturer());
}

void BoilerPicker::showEvent(QShowEvent* event) {
    ProductPicker::showEvent(event);
    if (event->spontaneous())
        return;
    // FormShow goes first so that a size it sets is the one Place centres.
    FormShow();
    Place();
}

void BoilerPicker::Place() {
    if (m_placement == Placement::Default)
        return;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect();
    // Without a parent, OwnerCentre falls back to the screen area.
    if (m_placement == Placement::OwnerCentre && owner)
        area = owner->frameGeometry();
    if (!area.isValid())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}
