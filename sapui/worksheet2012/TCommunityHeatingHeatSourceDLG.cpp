/*
 * Collects one heat source from the user, checks it and hands it over as a HeatSourceValues. The
 * constructor builds the form, puts back the special fuel texts and runs HeatSourceCBChange, which
 * also answers later changes of the kind by refilling the fuel list. Both buttons end in done();
 * canClose judges the result, and closing keeps the special fuel texts in a static that all
 * instances share. Values() reads the controls without checking them, so what it returns has
 * passed the checks just after an accepted run.
 */
#include "sapui/worksheet2012/TCommunityHeatingHeatSourceDLG.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The special fuel edits as they were last left, for the program's run.
struct SpecialFuelTexts {
    // Kept as the typed text and not as numbers, so an empty or half-typed factor comes back
    // exactly as it was left.
    QString name;
    QString emissionFactor;
    QString primaryFactor;
};
// The static is made on the first call and starts with three empty texts. It returns a reference,
// so closing can assign through it and the next constructor reads the same object.
SpecialFuelTexts& LastSpecialFuel() {
    static SpecialFuelTexts texts;
    return texts;
}

constexpr int kSpecialFuel = static_cast<int>(V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID);

} // namespace

TCommunityHeatingHeatSourceDLG::TCommunityHeatingHeatSourceDLG(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TCommunityHeatingHeatSourceDLG"));
    setWindowTitle(QStringLiteral("Community Heating Heat-source"));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(rows);
    HeatSourceCB = Named<CodedComboBox>(QStringLiteral("HeatSourceCB"), this);
    HeatSourceCB->addItems(HeatSourceKindItems());
    // A combo box selects its first item when items are added to an empty one. Going back to -1
    // makes the user choose, and canClose relies on -1 to see that nothing was chosen.
    HeatSourceCB->setCurrentIndex(-1);
    FuelCB = Named<CodedComboBox>(QStringLiteral("FuelCB"), this);
    // The list is still empty here and changes with the kind, so a minimum of 40 characters gives
    // it a width that does not depend on its items.
    FuelCB->setMinimumContentsLength(40);
    auto edit = [this](const char* Name, int Width = 90) {
        auto* e = Named<QLineEdit>(QLatin1String(Name), this);
        e->setFixedWidth(Width);
        return e;
    };
    EfficiencyEC = edit("EfficiencyEC");
    zHeatFractionEC = edit("zHeatFractionEC");
    CHPHeatToPowerRatioEC = edit("CHPHeatToPowerRatioEC");
    SetHint(CHPHeatToPowerRatioEC, QStringLiteral("From operational records or system design "
                                                  "specification. Enter 0 if no CHP involved."));
    // The label is a member, unlike the other row captions, because HeatSourceCBChange has to hide
    // and show it together with its edit.
    CHPHeatToPowerRatioST = Named<QLabel>(QStringLiteral("CHPHeatToPowerRatioST"), this,
                                          QStringLiteral("CHP heat to power ratio"));
    SpecialFuelNameEC = edit("SpecialFuelNameEC", 260);
    SpecialFuelEmissionFactorEC = edit("SpecialFuelEmissionFactorEC");
    SpecialFuelPrimaryFactorEC = edit("SpecialFuelPrimaryFactorEC");
    rows->addRow(QStringLiteral("Heat-source"), HeatSourceCB);
    rows->addRow(QStringLiteral("Fuel"), FuelCB);
    rows->addRow(QStringLiteral("Efficiency (%)"), EfficiencyEC);
    rows->addRow(QStringLiteral("Heat fraction"), zHeatFractionEC);
    rows->addRow(CHPHeatToPowerRatioST, CHPHeatToPowerRatioEC);
    rows->addRow(QStringLiteral("Special fuel name"), SpecialFuelNameEC);
    rows->addRow(QStringLiteral("Special fuel emission factor "), SpecialFuelEmissionFactorEC);
    rows->addRow(QStringLiteral("Special fuel primary factor "), SpecialFuelPrimaryFactorEC);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = Named<QPushButton>(QStringLiteral("OKBtn"), this, QStringLiteral("OK"));
    CancelBtn = Named<QPushButton>(QStringLiteral("CancelBtn"), this, QStringLiteral("Cancel"));
    OKBtn->setDefault(true);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    ConnectChoiceRule(HeatSourceCB, this, [this] { HeatSourceCBChange(); });

    const SpecialFuelTexts& last = LastSpecialFuel();
    SpecialFuelNameEC->setText(last.name);
    SpecialFuelEmissionFactorEC->setText(last.emissionFactor);
    SpecialFuelPrimaryFactorEC->setText(last.primaryFactor);
    // Called by hand because no choice has been made yet: with the kind at -1 it sets up the fuel
    // list and hides the ratio row before the dialog is first shown.
    HeatSourceCBChange();
}

TCommunityHeatingHeatSourceDLG::~TCommunityHeatingHeatSourceDLG() = default;

// Rebuilds whatever depends on the kind. The fuel list is cleared on each call, so a caller that
// fills the dialog must set the kind first and the fuel after it, or the fuel is lost.
void TCommunityHeatingHeatSourceDLG::HeatSourceCBChange() {
    const int kind =
        HeatSourceCB->currentIndex() < 0 ? -1 : FuelCodeOfItem(HeatSourceCB->currentText());
    FuelCB->clear();
    FuelCB->addItems(HeatSourceFuelItems(kind));
    // One fuel on offer gives index 0, since there is nothing to choose. With none, or with three,
    // the index is -1 and canClose asks for a fuel.
    FuelCB->setCurrentIndex(FuelCB->count() == 1 ? 0 : -1);
    const bool chp = kind == static_cast<int>(HeatSourceKinds::CHP);
    CHPHeatToPowerRatioEC->setVisible(chp);
    CHPHeatToPowerRatioST->setVisible(chp);
}

// Reads the edits whether or not they are visible: a ratio typed for CHP is still returned after
// the kind is changed, because hiding the edit does not empty it.
HeatSourceValues TCommunityHeatingHeatSourceDLG::Values() const {
    HeatSourceValues values;
    values.heatToPowerRatio = EditReal(CHPHeatToPowerRatioEC);
    values.efficiency = EditReal(EfficiencyEC);
    values.heatFraction = EditReal(zHeatFractionEC);
    values.kindItem = HeatSourceCB->currentText();
    values.fuelItem = FuelCB->currentText();
    values.specialFuelEmissionFactor = EditReal(SpecialFuelEmissionFactorEC);
    values.specialFuelPrimaryFactor = EditReal(SpecialFuelPrimaryFactorEC);
    values.specialFuelName = SpecialFuelNameEC->text();
    return values;
}

bool TCommunityHeatingHeatSourceDLG::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    // With no fuel chosen this is false, so the user is asked for the fuel and not also for the
    // special fuel's details.
    const bool specialFuel =
        FuelCB->currentIndex() >= 0 && FuelCodeOfItem(FuelCB->currentText()) == kSpecialFuel;
    // The conditions are all worked out here, before the first message appears. Writing a test as
    // !(x > 0) turns down zero and negative numbers, and NaN too, which x <= 0 would let through.
    const struct {
        bool fails;
        const char* message;
    } checks[] = {
        {HeatSourceCB->currentIndex() < 0, "Select a \"Heat-source\""},
        {FuelCB->currentIndex() < 0, "Select a \"Fuel\""},
        {!(EditReal(zHeatFractionEC) > 0), "Enter a \"Heat fraction\""},
        {!(EditReal(EfficiencyEC) > 0), "Enter a \"Efficiency (%)\""},
        {ShownOnPage(CHPHeatToPowerRatioEC) && !(EditReal(CHPHeatToPowerRatioEC) > 0),
         "Enter a \"CHP heat to power ratio\""},
        {specialFuel && SpecialFuelNameEC->text().trimmed().isEmpty(),
         "Enter a \"Special fuel name\""},
        {specialFuel && !(EditReal(SpecialFuelEmissionFactorEC) > 0),
         "Enter a \"Special fuel emission factor \""},
    };
    bool passed = true;
    for (const auto& check : checks)
        if (check.fails) {
            ShowInformation(QString::fromLatin1(check.message));
            passed = false;
        }
    return passed;
}

// The result is not looked at, so the special fuel texts are kept after Cancel as well as after
// OK.
void TCommunityHeatingHeatSourceDLG::closing(int) {
    LastSpecialFuel() = {SpecialFuelNameEC->text(), SpecialFuelEmissionFactorEC->text(),
                         SpecialFuelPrimaryFactorEC->text()};
}
