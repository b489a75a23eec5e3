#pragma once

#include "sapui/pickers/ProductPicker.h"

#include <span>

// What the boiler pickers of the three SAP generations share beyond the picker pattern: the
// brands drawn up to their first "{", the boiler wording of the no-match message (an information
// box), the fuel codes a listed boiler must have, the closing check that wants a row with a
// reference, and where the picker opens. Each is created by its caller for one use.
class BoilerPicker : public ProductPicker {
public:
    enum class Placement { Default, ScreenCentre, OwnerCentre };

    // Runs each time the picker is shown, before it is placed.
    virtual void FormShow() {}

protected:
    explicit BoilerPicker(QWidget* parent = nullptr) : ProductPicker(parent) {}

    // The common controls (ProductPicker::BuildCommonControls), the manufacturer list captioned
    // ListCaption, and the picker placed as Where when it is shown.
    void BuildBoilerControls(const Parts& Names, const QString& ListCaption, Placement Where);
    // Whether Fuel is one of Codes (-1 is never a product's code).
    static bool FuelListed(std::span<const int> Codes, int Fuel);
    // The closing check of every result but Cancel: the current row has a reference, else "Please
    // select a boiler from the list." and the picker stays open.
    bool ReferenceChosen() const;
    // The manufacturer list's text: the index between "{" and "}", -1 without one.
    int ChosenMakerIndex() const;

    void showEvent(QShowEvent* event) override;

private:
    void Place();

    Placement m_placement = Placement::Default;
};
