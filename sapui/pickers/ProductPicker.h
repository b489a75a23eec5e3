#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QGridLayout;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;
struct TBoilerMakerFields;

// The status check of a product about to be taken: status 0 accepted; status 1 refused with the
// "illustrative (non-existent)" text in a plain box; any other status asked with Yes and No,
// accepted on Yes.
bool ProductStatusAccepted(int Status, const QString& TableKey);

// "Database revision %s" of the SAP 2012 product file (Sap2012) or of the SAP 2009 one.
QString ProductDatabaseRevisionText(bool Sap2012);

// The shared shape of the product pickers over the product characteristics database: a list of
// manufacturers, a grid of the chosen manufacturer's products of one database table (a heading
// row, one row a product, one empty row below the last), the manufacturer's address, the table
// key, the database date and revision, and the OK and Cancel buttons. A picker never changes a
// dwelling: its caller sets it up before every use (the picker keeps its controls' contents
// between uses), runs it through RunModal and reads the choice back from its controls.
class ProductPicker : public CalvixDialog {
public:
    explicit ProductPicker(QWidget* parent = nullptr);

    // The table key in use (the caption of zTableFormatST).
    QString TableKey() const;
    // The reference in column 0 of the grid's current row; false when that cell is not a whole
    // number (the empty row below the products, or no row at all).
    bool CurrentReference(int& Reference) const;
    // Shows a product the caller holds: its maker chosen in the list (ManufacturerChange then
    // fills the grid), and every grid row of its reference made current in turn, GridClick run
    // for each.
    void ShowHeldProduct(const QString& Brand, int Reference,
                         const std::function<void()>& ManufacturerChange,
                         const std::function<void()>& GridClick);

    // Built by every member; the manufacturer list and the address list only where it has them.
    QComboBox* ManufacturersList = nullptr;
    QListWidget* AddressList = nullptr;
    QTableWidget* Grid = nullptr;
    QLabel* zTableFormatST = nullptr;
    QLabel* DataBaseVersion = nullptr;
    QLabel* DataBaseVersionNumberST = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    // The grid's click rule: runs when another row becomes current (from code or by the person)
    // and when the person clicks a row, the current one too.
    void ConnectGridClick(std::function<void()> Rule);
    // The manufacturer list's text.
    QString ChosenManufacturer() const;
    // A member's names and captions.
    struct Parts {
        const char* Name;        // the dialog's object name
        const char* Caption;     // its window title
        const char* List;        // the manufacturer list (empty: none)
        const char* Address;     // the address list (empty: none)
        const char* GridName;    // the product grid
        const char* GridCaption; // the grid's label
        const char* Revision;    // the "Database revision %s" label
        const char* OKCaption;   // the OK button's caption
    };
    // Names and titles the dialog and builds the common controls; Body is the layout a member
    // adds its own controls to, between the grid and the buttons.
    void BuildCommonControls(const Parts& Names);
    QVBoxLayout* Body() const { return m_body; }

    // FillListAndClearTable of the members with a manufacturer list: the heading row, and the
    // brands of Products under the table key.
    template <class List>
    void FillMakersOfTable(const List& Products, const QStringList& Headings) {
        ResetGrid(Headings);
        const QString key = TableKey();
        SetManufacturers(BrandsOf(Products, [&key](const auto& P) { return P.TableStr == key; }));
    }
    // The manufacturer change: the product rows cleared (Columns columns); with a manufacturer
    // chosen, a row made by Make for every record of Products that Accept(manufacturer, record)
    // takes, then the columns widened, row 1 current and, with none taken, the no-match message.
    template <class List, class Keep, class MakeRow>
    void FillMakerProducts(const List& Products, int Columns, Keep&& Accept, MakeRow&& Make,
                           bool InformationBox = false) {
        ClearProducts(Columns);
        const QString brand = ChosenManufacturer();
        if (brand.isEmpty())
            return;
        const int added = AppendProducts(
            Products, [&](const auto& P) { return Accept(brand, P); }, Make);
        FinishFill(added, true, InformationBox);
    }
    // The record of Products whose index is the current row's reference (and, ByTable, whose
    // TableStr is the table key); none when there is none.
    template <class List> auto CurrentProductOf(const List& Products, bool ByTable) const {
        int reference = 0;
        const bool found = CurrentReference(reference);
        if constexpr (requires { Products.findByIndex(reference, TableKey()); })
            if (ByTable)
                return found ? Products.findByIndex(reference, TableKey()) : nullptr;
        return found ? Products.findByIndex(reference) : nullptr;
    }

    // One fixed row, two rows in all, the headings as columns, widened.
    void ResetGrid(const QStringList& Headings);
    // Clears the address list and the product rows; two rows with one fixed, Columns columns
    // (the heading row is kept; columns past Columns are dropped).
    void ClearProducts(int Columns);
    // Appends a product row (into the empty row, then a new empty row below it); the grid grows
    // to as many columns as the cells.
    void AppendProduct(const QStringList& Cells);
    // Appends a row made by MakeRow for every record of Products that Keep accepts, in list
    // order; returns how many.
    template <class List, class Keep, class MakeRow>
    int AppendProducts(const List& Products, Keep&& Accept, MakeRow&& Make) {
        int added = 0;
        for (int i = 0; i < Products.count(); ++i)
            if (const auto* product = Products.object(i); product && Accept(*product)) {
                AppendProduct(Make(*product));
                ++added;
            }
        return added;
    }
    // The no-match message of a member whose text differs from the shared one (empty: shared).
    QString NoMatchText;
    // Widens the columns and makes row 1 current; with no product added and MessageWhenNone,
    // tells that the manufacturer makes nothing that matches (a plain box, or an information box).
    void FinishFill(int Added, bool MessageWhenNone, bool InformationBox = false);
    // Replaces the manufacturer list's items by the brands, each once, sorted.
    void SetManufacturers(QStringList Brands);
    // Lists the name, address lines, telephone and web address (non-empty ones) of every maker of
    // Makers whose index is the reference in column Column of the current row (rounded), when it
    // is above 0. The address list is cleared first.
    template <class MakerList> void ShowMakerAddress(const MakerList& Makers, int Column) {
        ClearAddress();
        const long long maker = CurrentMakerReference(Column);
        if (maker <= 0)
            return;
        for (int i = 0; i < Makers.count(); ++i)
            if (const auto* record = Makers.object(i); record && record->Index == maker)
                AddMakerLines(*record);
    }
    void ClearAddress();
    // The number in column Column of the current row, rounded; 0 when it is not a number.
    long long CurrentMakerReference(int Column) const;
    // Adds a maker's name, address lines, telephone and web address (non-empty ones) to the
    // address list.
    void AddMakerLines(const TBoilerMakerFields& Maker);
    // The caption beside the manufacturer list.
    QLabel* ManufacturersLabel = nullptr;
    // The manufacturer to preselect: the item equal to Maker, else the item equal to its part
    // before the first "{", else the only item when there is exactly one; none otherwise.
    void PreselectManufacturer(const QString& Maker);
    // Makes the row whose reference (column 0) is Reference current; none found (or an empty
    // Reference): unchanged.
    void MakeReferenceCurrent(const QString& Reference);
    // The hidden label of the chosen product's record line that the caller reads.
    QLabel* MakeSavedRecordLabel(const QString& Name);
    // Closing with OK: the status check of Product (none: nothing checked, the dialog closes);
    // accepted, Saved gets its record line. False keeps the dialog open.
    template <class Record>
    bool AcceptIntoSavedLabel(const Record* Product, int Status, QLabel* Saved) {
        if (!Product)
            return true;
        if (!ProductStatusAccepted(Status, TableKey()))
            return false;
        Saved->setText(Product->OriginalStr.toString());
        return true;
    }
    // "Database date %s" with the date of the loaded database.
    void ShowDatabaseDate();

private:
    QVBoxLayout* m_body = nullptr;
};

// The Brand of every record of Products that Keep accepts, in list order.
template <class List, class Keep> QStringList BrandsOf(const List& Products, Keep&& Accept) {
    QStringList brands;
    for (int i = 0; i < Products.count(); ++i)
        if (const auto* product = Products.object(i); product && Accept(*product))
            brands << product->Brand.toString();
    return brands;
}

// The columns most product grids begin with: "Ref.", ("DB Entry Date" when EntryDateSecond),
// "Manufacturer id", "Manufacturer", "Brand", "Model", "Qualifier", "1st Year Made", "Final Year
// Made"; and their cells for a record whose maker's name is Maker.
QStringList ProductHeadings(bool EntryDateSecond);
template <class Record>
QStringList ProductCells(const Record& R, const QString& Maker, bool EntryDateSecond) {
    QStringList cells = {QString::number(R.Index),
                         QString::number(R.ManuRef),
                         Maker,
                         R.Brand,
                         R.Model,
                         R.Quaifier,
                         R.Firstyear,
                         R.Lastyear};
    if constexpr (requires { R.Updated; })
        if (EntryDateSecond)
            cells.insert(1, R.Updated);
    return cells;
}

// The texts of a grid row: "%d" of integers, "%0.2f" (or Decimals) of reals.
QString GridInt(int Value);
QString GridReal(double Value, int Decimals = 2);
// The name of a code from a table of names by code (1-based: Names[0] is code 1); Other for a
// code outside it.
QString CodeName(int Code, const QStringList& Names, const QString& Other);

// A new control of the pickers, named.
template <class W> W* NamedChild(const QString& Name, QWidget* Parent) {
    auto* control = new W(Parent);
    control->setObjectName(Name);
    return control;
}

// A spin edit of the pickers: no bounds, a value set below 0 becomes 0.
QSpinBox* PickerSpin(const QString& Name, QWidget* Parent);
