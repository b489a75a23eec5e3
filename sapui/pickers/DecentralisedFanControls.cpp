/*
 * Ties six fan positions to their controls and dwelling figures in one constant table, and works
 * through that table for every operation. Build creates the controls and must run first, since
 * Load, Save and SpfEdit follow the control pointers without a null check. Load then copies the
 * dwelling's figures into the controls, and Save copies the controls back into a dwelling. The
 * order of the table matters: both the grid places and the positions SpfEdit accepts are computed
 * from it.
 */
#include "sapui/pickers/DecentralisedFanControls.h"

#include "sap2005/TSAP_V98_DwellingInputs.h"
#include "sapui/pickers/ProductPicker.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <array>

namespace {

// One control pair of the grid and the dwelling's two figures it shows.
struct FanPosition {
    // Pointers to members, not to controls: the one table serves every object, and this->*p.spf
    // picks the edit of the object being built, loaded or saved.
    QLineEdit* DecentralisedFanControls::*spf;
    QSpinBox* DecentralisedFanControls::*count;
    double TSAP_V98_DwellingInputs::*spfValue;
    int TSAP_V98_DwellingInputs::*countValue;
    const char* spfName;
    const char* countName;
};

using C = DecentralisedFanControls;
using D = TSAP_V98_DwellingInputs;
// In the order of SpfEdit: kitchen, other rooms; in room, in duct, through wall.
constexpr std::array<FanPosition, 6> kPositions = {{
    {&C::Kit_Room_SPF_EC, &C::Kit_Room_Num_EC, &D::Kit_Room_SPF, &D::Kit_Room_Num,
     "Kit_Room_SPF_EC", "Kit_Room_Num_EC"},
    {&C::Other_Room_SPF_EC, &C::Other_Room_Num_EC, &D::Other_Room_SPF, &D::Other_Room_Num,
     "Other_Room_SPF_EC", "Other_Room_Num_EC"},
    {&C::Kit_Duct_SPF_EC, &C::Kit_Duct_Num_EC, &D::Kit_Duct_SPF, &D::Kit_Duct_Num,
     "Kit_Duct_SPF_EC", "Kit_Duct_Num_EC"},
    {&C::Other_Duct_SPF_EC, &C::Other_Duct_Num_EC, &D::Other_Duct_SPF, &D::Other_Duct_Num,
     "Other_Duct_SPF_EC", "Other_Duct_Num_EC"},
    {&C::Kit_Wall_SPF_EC, &C::Kit_Wall_Num_EC, &D::Kit_Wall_SPF, &D::Kit_Wall_Num,
     "Kit_Wall_SPF_EC", "Kit_Wall_Num_EC"},
    {&C::Other_Wall_SPF_EC, &C::Other_Wall_Num_EC, &D::Other_Wall_SPF, &D::Other_Wall_Num,
     "Other_Wall_SPF_EC", "Other_Wall_Num_EC"},
}};

} // namespace

void DecentralisedFanControls::Build(QGroupBox* Group, const QString& SpfCaption,
                                     bool SpfEditable) {
    auto* grid = new QGridLayout(Group);
    grid->addWidget(new QLabel(QStringLiteral("Kitchen"), Group), 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Other wet rooms"), Group), 0, 3, 1, 2,
                    Qt::AlignCenter);
    for (int column : {1, 3}) {
        grid->addWidget(new QLabel(SpfCaption, Group), 1, column);
        grid->addWidget(new QLabel(QStringLiteral("Number off"), Group), 1, column + 1);
    }
    const char* const rows[] = {"in room", "in duct", "through wall"};
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const FanPosition& p = kPositions[i];
        auto* spf = new QLineEdit(Group);
        spf->setObjectName(QLatin1String(p.spfName));
        spf->setFixedWidth(70);
        spf->setEnabled(SpfEditable);
        this->*p.spf = spf;
        this->*p.count = PickerSpin(QLatin1String(p.countName), Group);
        // Rows 0 and 1 hold the captions, so the pairs start at row 2. Position 3 gives row 3 and
        // column 3 (other rooms, in duct), with its number in column 4.
        const int row = 2 + static_cast<int>(i / 2);
        const int column = 1 + 2 * static_cast<int>(i % 2);
        if (i % 2 == 0)
            grid->addWidget(new QLabel(QString::fromUtf8(rows[i / 2]), Group), row, 0);
        grid->addWidget(spf, row, column);
        grid->addWidget(this->*p.count, row, column + 1);
    }
}

QLineEdit* DecentralisedFanControls::SpfEdit(int Position) const {
    // Position runs from 0 to 5. Anything else makes at() throw std::out_of_range, a negative
    // value too, since the cast turns it into a huge index.
    return this->*kPositions.at(static_cast<std::size_t>(Position)).spf;
}

void DecentralisedFanControls::Load(const TSAP_V98_DwellingInputs& Dwelling) const {
    for (const FanPosition& p : kPositions) {
        // A figure of 0.12345 shows as 0.123, and Save reads the edit, not the earlier figure. A
        // negative count ends as 0 through the rule PickerSpin attaches.
        SetEditReal(this->*p.spf, Dwelling.*p.spfValue, 3);
        (this->*p.count)->setValue(Dwelling.*p.countValue);
    }
}

void DecentralisedFanControls::Save(TSAP_V98_DwellingInputs& Dwelling) const {
    for (const FanPosition& p : kPositions) {
        Dwelling.*p.spfValue = EditReal(this->*p.spf);
        Dwelling.*p.countValue = (this->*p.count)->value();
    }
}
