/*
 * Edits the environmental conditions of one construction for two condensation methods, each with
 * its own face of the dialog. FormShow copies the construction into the controls and two working
 * arrays, the click and choice rules keep these in step, and WriteBack stores them after OK;
 * Cancel leaves the construction alone. The monthly grid is a view of the arrays: ReadGrid takes
 * typed cells in, ShowGrid writes the arrays out, and an array changed from outside must be shown
 * before the grid is read again. FromTheBack marks changes made by code, so that filling the
 * controls does not trigger recalculation.
 */
#include "uvalueui/environment/TzEnvironmentalDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/Condensation.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/environment/EnvironmentalDialogRules.h"
#include "uvalueui/environment/TEditEnvironmentalConditionsDlg.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Also the offset of the humidities in a condition array: March is index 2, its temperature is at
// 2 and its humidity at 12 + 2 = 14.
constexpr int kMonths = 12;
constexpr int kNumberWidth = 70;

QLineEdit* NumberEdit(const QString& Name) {
    QLineEdit* edit = NamedEdit(Name);
    edit->setMaximumWidth(kNumberWidth);
    return edit;
}

// ShowGrid writes cells with this and ReadGrid compares cells with it. Both must use the same
// format, or every untouched cell would look edited.
QString Fixed1(double Value) {
    return FormatFixed(Value, 1);
}

double Number(const QLineEdit* Edit) {
    return EditorReal(Edit->text());
}

const QStringList& MonthNames() {
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

// Any value but 0 or 1 leaves both buttons clear, so that a choice never made shows as such. The
// buttons must share a parent that holds no other choice, because the whole parent is cleared.
void CheckOneOf(QRadioButton* First, QRadioButton* Second, int Value) {
    if (Value == 0)
        First->setChecked(true);
    else if (Value == 1)
        Second->setChecked(true);
    else
        UncheckAllButtons(First->parentWidget());
}

} // namespace

TzEnvironmentalDlg::TzEnvironmentalDlg(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    // Builds both faces at once, without reading the construction, which may be set later;
    // VisibilityRule then decides which face is seen.
    setObjectName(QStringLiteral("TzEnvironmentalDlg"));
    setWindowTitle(QStringLiteral("Environmental Conditions"));
    auto* layout = new QVBoxLayout(this);
    Use2003CondensationMethodCB = NamedCheckBox(QStringLiteral("Use 2003 Condensation Method"),
                                                QStringLiteral("Use2003CondensationMethodCB"));
    layout->addWidget(Use2003CondensationMethodCB);

    // The two-season method.
    InternalConditionsTwoSeasonGB = NamedGroupBox(QStringLiteral(" Internal conditions "),
                                                  QStringLiteral("InternalConditionsTwoSeasonGB"));
    auto* internal = new QGridLayout(InternalConditionsTwoSeasonGB);
    IntSummerTempEC = NumberEdit(QStringLiteral("IntSummerTempEC"));
    IntWinterTempEC = NumberEdit(QStringLiteral("IntWinterTempEC"));
    IntSummerRHEC = NumberEdit(QStringLiteral("IntSummerRHEC"));
    IntWinterRHEC = NumberEdit(QStringLiteral("IntWinterRHEC"));
    // Editable, so that FormShow can put back a stored text that is not in the list; setEditText
    // has no effect on a combo that is not editable.
    BuildingUseCB = NamedComboBox(QStringLiteral("BuildingUseCB"), true);
    BuildingUseCB->setMinimumWidth(260);
    internal->addWidget(new QLabel(QStringLiteral("Building use")), 0, 0);
    internal->addWidget(BuildingUseCB, 0, 1);
    internal->addWidget(new QLabel(QStringLiteral("Summer temperature (\u00b0C)")), 1, 0);
    internal->addWidget(IntSummerTempEC, 1, 1);
    internal->addWidget(new QLabel(QStringLiteral("Winter temperature (\u00b0C)")), 2, 0);
    internal->addWidget(IntWinterTempEC, 2, 1);
    internal->addWidget(new QLabel(QStringLiteral("Summer relative humidity (%)")), 3, 0);
    internal->addWidget(IntSummerRHEC, 3, 1);
    internal->addWidget(new QLabel(QStringLiteral("Winter relative humidity  (%)")), 4, 0);
    internal->addWidget(IntWinterRHEC, 4, 1);
    internal->setRowStretch(5, 1);
    ExternalConditionsTwoSeasonGB = NamedGroupBox(QStringLiteral(" External conditions "),
                                                  QStringLiteral("ExternalConditionsTwoSeasonGB"));
    auto* external = new QGridLayout(ExternalConditionsTwoSeasonGB);
    ExtSummerTempEC = NumberEdit(QStringLiteral("ExtSummerTempEC"));
    ExtWinterTempEC = NumberEdit(QStringLiteral("ExtWinterTempEC"));
    ExtSummerRHEC = NumberEdit(QStringLiteral("ExtSummerRHEC"));
    ExtWinterRHEC = NumberEdit(QStringLiteral("ExtWinterRHEC"));
    BuildUpPeriodEC = NumberEdit(QStringLiteral("BuildUpPeriodEC"));
    DefaultBT = NamedPushButton(QStringLiteral("Default"), QStringLiteral("DefaultBT"));
    external->addWidget(new QLabel(QStringLiteral("Summer temperature (\u00b0C)")), 0, 0);
    external->addWidget(ExtSummerTempEC, 0, 1);
    external->addWidget(new QLabel(QStringLiteral("Winter temperature (\u00b0C)")), 1, 0);
    external->addWidget(ExtWinterTempEC, 1, 1);
    external->addWidget(new QLabel(QStringLiteral("Summer relative humidity (%)")), 2, 0);
    external->addWidget(ExtSummerRHEC, 2, 1);
    external->addWidget(new QLabel(QStringLiteral("Winter relative humidity  (%)")), 3, 0);
    external->addWidget(ExtWinterRHEC, 3, 1);
    external->addWidget(new QLabel(QStringLiteral("Build-up period (days)")), 4, 0);
    external->addWidget(BuildUpPeriodEC, 4, 1);
    external->addWidget(DefaultBT, 5, 1);
    external->setRowStretch(6, 1);
    auto* twoSeason = new QHBoxLayout;
    twoSeason->addWidget(InternalConditionsTwoSeasonGB);
    twoSeason->addWidget(ExternalConditionsTwoSeasonGB);
    layout->addLayout(twoSeason);

    // The monthly method.
    InternalConditionsGB = NamedGroupBox(QStringLiteral("Internal Conditions"),
                                         QStringLiteral("InternalConditionsGB"));
    auto* monthly = new QGridLayout(InternalConditionsGB);
    // The columns are internal temperature, internal humidity, external temperature and external
    // humidity. ShowGrid and ReadGrid address them by number, so a column moved here must move in
    // both.
    ConditionsSG = new QTableWidget(kMonths, 4);
    ConditionsSG->setObjectName(QStringLiteral("ConditionsSG"));
    ConditionsSG->setHorizontalHeaderLabels({QStringLiteral("Int T"), QStringLiteral("Int RH"),
                                             QStringLiteral("Ext T"), QStringLiteral("Ext RH")});
    ConditionsSG->setVerticalHeaderLabels(MonthNames());
    ConditionsSG->horizontalHeader()->setDefaultSectionSize(62);
    ConditionsSG->verticalHeader()->setDefaultSectionSize(22);
    ConditionsSG->setMinimumSize(310, 310);
    NewBuildingUseST =
        NamedLabel(QStringLiteral("Internal humidity class"), QStringLiteral("NewBuildingUseST"));
    NewBuildingUseCB = NamedComboBox(QStringLiteral("NewBuildingUseCB"));
    // Filled here and not in FormShow because the classes do not depend on the construction;
    // FormShow needs the items in place to find the stored one.
    NewBuildingUseCB->addItems(HumidityClassItems());
    NewBuildingUseCB->setMinimumWidth(300);
    NewBuildingUseCB->setMaximumWidth(420);
    ISOInternalTemperatureST = NamedLabel(QStringLiteral("Internal temperature (\u00b0C)"),
                                          QStringLiteral("ISOInternalTemperatureST"));
    ISOInternalTemperatureEC = NumberEdit(QStringLiteral("ISOInternalTemperatureEC"));
    ClimateGB = NamedGroupBox(QStringLiteral("Climate"), QStringLiteral("ClimateGB"));
    auto* climate = new QVBoxLayout(ClimateGB);
    MaritimeRB = NamedRadioButton(QStringLiteral("Maritime"), QStringLiteral("MaritimeRB"));
    ContinentalRB = NamedRadioButton(QStringLiteral("'Continental' or tropical"),
                                     QStringLiteral("ContinentalRB"));
    climate->addWidget(MaritimeRB);
    climate->addWidget(ContinentalRB);
    OccupancyGB = NamedGroupBox(QStringLiteral("Occupancy"), QStringLiteral("OccupancyGB"));
    auto* occupancy = new QVBoxLayout(OccupancyGB);
    OccupancyNormalRB =
        NamedRadioButton(QStringLiteral("Normal"), QStringLiteral("OccupancyNormalRB"));
    OccupancyHighRB = NamedRadioButton(QStringLiteral("High"), QStringLiteral("OccupancyHighRB"));
    occupancy->addWidget(OccupancyNormalRB);
    occupancy->addWidget(OccupancyHighRB);
    SourceGB =
        NamedGroupBox(QStringLiteral("Source of internal conditions"), QStringLiteral("SourceGB"));
    auto* source = new QVBoxLayout(SourceGB);
    UseInternalDesignDataRB = NamedRadioButton(QStringLiteral("Use design data "),
                                               QStringLiteral("UseInternalDesignDataRB"));
    CalcIntBasedOnExtRB = NamedRadioButton(QStringLiteral("Calculate from external conditions "),
                                           QStringLiteral("CalcIntBasedOnExtRB"));
    // The two are set from the construction each on its own; choosing one
    // clears the other (SourceChosen).
    UseInternalDesignDataRB->setAutoExclusive(false);
    CalcIntBasedOnExtRB->setAutoExclusive(false);
    InternalConditionsCB = NamedComboBox(QStringLiteral("InternalConditionsCB"), true);
    ShowAllZonesCB =
        NamedCheckBox(QStringLiteral("Show all zones"), QStringLiteral("ShowAllZonesCB"));
    source->addWidget(UseInternalDesignDataRB);
    source->addWidget(InternalConditionsCB);
    source->addWidget(ShowAllZonesCB);
    source->addWidget(CalcIntBasedOnExtRB);
    auto* side = new QVBoxLayout;
    side->addWidget(SourceGB);
    side->addWidget(NewBuildingUseST);
    side->addWidget(NewBuildingUseCB);
    auto* temperature = new QHBoxLayout;
    temperature->addWidget(ISOInternalTemperatureST);
    temperature->addWidget(ISOInternalTemperatureEC);
    temperature->addStretch();
    side->addLayout(temperature);
    auto* groups = new QHBoxLayout;
    groups->addWidget(ClimateGB);
    groups->addWidget(OccupancyGB);
    side->addLayout(groups);
    side->addStretch();
    monthly->addWidget(ConditionsSG, 0, 0);
    monthly->addLayout(side, 0, 1);
    layout->addWidget(InternalConditionsGB);

    ExternalConditionsGB = NamedGroupBox(QStringLiteral("External Conditions"),
                                         QStringLiteral("ExternalConditionsGB"));
    auto* location = new QGridLayout(ExternalConditionsGB);
    NewBuildingLocationCB = NamedComboBox(QStringLiteral("NewBuildingLocationCB"), true);
    NewBuildingLocationCB->setMinimumWidth(260);
    RiskLevelCB = NamedComboBox(QStringLiteral("RiskLevelCB"));
    // The target "map" is only a marker that makes the text a link. QLabel reports the click
    // through linkActivated, and OpenLocationsMap supplies the real address.
    GoogleMapsLB = NamedLabel(QStringLiteral("<a href=\"map\">View locations on Google Maps</a>"),
                              QStringLiteral("GoogleMapsLB"));
    GoogleMapsLB->setCursor(Qt::PointingHandCursor);
    GoogleMapsCreditST = NamedLabel(QStringLiteral("Locations of the UK and Irish climate data"),
                                    QStringLiteral("GoogleMapsCreditST"));
    location->addWidget(new QLabel(QStringLiteral("Building location")), 0, 0);
    location->addWidget(NewBuildingLocationCB, 0, 1);
    location->addWidget(new QLabel(QStringLiteral("Risk level")), 0, 2);
    location->addWidget(RiskLevelCB, 0, 3);
    location->addWidget(GoogleMapsLB, 1, 1);
    location->addWidget(GoogleMapsCreditST, 1, 2, 1, 2);
    layout->addWidget(ExternalConditionsGB);

    ManagePresetsBT = NamedPushButton(QStringLiteral("Manage environmental pre-sets..."),
                                      QStringLiteral("ManagePresetsBT"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ManagePresetsBT);
    bottom->addStretch();
    bottom->addWidget(OkCancelButtons(this));
    layout->addLayout(bottom);

    // Last, because the rules are connected to controls that must all exist by now.
    ConnectRules();
}

void TzEnvironmentalDlg::setShowAllZones(bool Show) {
    ShowAllZonesCB->setChecked(Show);
}

bool TzEnvironmentalDlg::showAllZones() const {
    return ShowAllZonesCB->isChecked();
}

void TzEnvironmentalDlg::ConnectRules() {
    ConnectClickRule(Use2003CondensationMethodCB, this, [this] { VisibilityRule(); });
    ConnectClickRule(UseInternalDesignDataRB, this,
                     [this] { SourceChosen(UseInternalDesignDataRB, CalcIntBasedOnExtRB); });
    // The same rule with the two buttons swapped: the first argument is the button clicked, the
    // second the one to clear.
    ConnectClickRule(CalcIntBasedOnExtRB, this,
                     [this] { SourceChosen(CalcIntBasedOnExtRB, UseInternalDesignDataRB); });
    ConnectClickRule(MaritimeRB, this, [this] { ClimateChosen(); });
    ConnectClickRule(ContinentalRB, this, [this] { ClimateChosen(); });
    ConnectClickRule(ShowAllZonesCB, this, [this] { FillPresetCombos(); });
    ConnectChoiceRule(NewBuildingLocationCB, this, [this] { LocationChosen(); });
    ConnectChoiceRule(RiskLevelCB, this, [this] { RiskLevelChosen(); });
    ConnectChoiceRule(InternalConditionsCB, this, [this] { DesignDataChosen(); });
    // True tells the calculation that the call comes from the class list itself, so it does not
    // answer with a request to choose a class.
    ConnectChoiceRule(NewBuildingUseCB, this, [this] { RecalculateByHumidityClass(true); });
    ConnectChangeRule(ISOInternalTemperatureEC, this,
                      [this] { RecalculateByHumidityClass(false); });
    // This signal also comes when code changes the text and at each key typed. BuildingUseChosen
    // therefore has to ignore both filling and unfinished text.
    QObject::connect(BuildingUseCB, &QComboBox::currentTextChanged, this,
                     [this] { BuildingUseChosen(); });
    QObject::connect(DefaultBT, &QPushButton::clicked, this, [this] { DefaultClicked(); });
    QObject::connect(GoogleMapsLB, &QLabel::linkActivated, this, [this] { OpenLocationsMap(); });
    QObject::connect(ManagePresetsBT, &QPushButton::clicked, this, [this] { ManagePresets(); });
}

// ---- Showing ----

void TzEnvironmentalDlg::showEvent(QShowEvent* event) {
    // Qt sends a show event again when the window is restored; filling it a second time would
    // throw away what the user has typed.
    if (!m_shown)
        FormShow();
    CalvixDialog::showEvent(event);
}

// Fills the dialog once, with FromTheBack set for the whole run. Without the flag, putting back
// the stored building use would call BuildingUseChosen and replace the stored internal
// temperatures and humidities with the standard ones for that use.
void TzEnvironmentalDlg::FormShow() {
    if (m_shown)
        return;
    m_shown = true;
    FromTheBack = true;
    BuildingUseCB->clear();
    BuildingUseCB->addItems(BuildingUseNames());
    if (Construction == nullptr) {
        // The flag has to be dropped on this early way out too, or the rules would stay switched
        // off while the dialog is open.
        FromTheBack = false;
        return;
    }
    const TConstruction& c = *Construction;
    IntSummerTempEC->setText(Fixed1(c.InternalSumTemp));
    IntWinterTempEC->setText(Fixed1(c.InternalWntTemp));
    IntSummerRHEC->setText(Fixed1(c.InternalSumRH));
    IntWinterRHEC->setText(Fixed1(c.InternalWntRH));
    ExtSummerTempEC->setText(Fixed1(c.ExternalSumTemp));
    ExtWinterTempEC->setText(Fixed1(c.ExternalWntTemp));
    ExtSummerRHEC->setText(Fixed1(c.ExternalSumRH));
    ExtWinterRHEC->setText(Fixed1(c.ExternalWntRH));
    BuildUpPeriodEC->setText(Fixed1(c.BuildUpPeriod));
    BuildingUseCB->setEditText(c.BuildingUseStr);
    // Work goes on in copies, so the grid and the calculations can change freely and the
    // construction sees nothing until OK.
    LocalExtConditions = c.ExtConditions;
    LocalIntConditions = c.IntConditions;
    // Has to come before the stored location, risk level and design data are set: it fills their
    // lists, and choosing a risk level in an empty list would have no effect.
    FillPresetCombos();
    ShowGrid();
    // findText gives -1 for a text that is not among the classes, which leaves the combo without a
    // choice.
    NewBuildingUseCB->setCurrentIndex(NewBuildingUseCB->findText(c.NewBuildingUse));
    ISOInternalTemperatureEC->setText(Fixed1(c.ISOInternalTemperature));
    NewBuildingLocationCB->setEditText(c.NewBuildingLocation);
    // The stored number is tested against the filled list: with five levels 0 to 4 are accepted,
    // while 5 or -1 shows no choice.
    RiskLevelCB->setCurrentIndex(
        c.RiskLevel >= 0 && c.RiskLevel < RiskLevelCB->count() ? c.RiskLevel : -1);
    Use2003CondensationMethodCB->setChecked(c.Use2003CondensationMethod);
    CheckOneOf(MaritimeRB, ContinentalRB, c.EnvironmentalClimat);
    CheckOneOf(OccupancyNormalRB, OccupancyHighRB, c.EnvironmentalOccupancy);
    UseInternalDesignDataRB->setChecked(c.UseInternalDesignData);
    CalcIntBasedOnExtRB->setChecked(c.CalcIntBasedOnExt);
    InternalConditionsCB->setEditText(c.InternalConditionsStr);
    // Runs once all the buttons it looks at are set. The flag is still up, so the resize is left
    // to the adjustSize at the end.
    VisibilityRule();
    FromTheBack = false;
    adjustSize();
}

// ---- Rules ----

void TzEnvironmentalDlg::VisibilityRule() {
    const bool monthly = Use2003CondensationMethodCB->isChecked();
    // True when the monthly box is hidden but should show, or the reverse. isHidden is used
    // because isVisible is false for everything until the dialog itself is on screen, which would
    // give a wrong answer while FormShow runs.
    const bool faceChanged = InternalConditionsGB->isHidden() == monthly;
    InternalConditionsGB->setVisible(monthly);
    ExternalConditionsGB->setVisible(monthly);
    InternalConditionsTwoSeasonGB->setVisible(!monthly);
    ExternalConditionsTwoSeasonGB->setVisible(!monthly);
    // The dialog takes the size of the face shown.
    if (faceChanged && !FromTheBack)
        adjustSize();
    // The class and the temperature feed the same calculation, so they and their labels appear and
    // disappear together.
    const auto showClassAndTemperature = [this](bool Shown) {
        for (QWidget* w :
             {static_cast<QWidget*>(NewBuildingUseST), static_cast<QWidget*>(NewBuildingUseCB),
              static_cast<QWidget*>(ISOInternalTemperatureST),
              static_cast<QWidget*>(ISOInternalTemperatureEC)})
            w->setVisible(Shown);
    };
    // With neither source chosen, no branch runs and these controls keep the visibility they had.
    if (UseInternalDesignDataRB->isChecked()) {
        InternalConditionsCB->setVisible(true);
        ShowAllZonesCB->setVisible(true);
        ClimateGB->setVisible(false);
        OccupancyGB->setVisible(false);
        showClassAndTemperature(false);
    } else if (CalcIntBasedOnExtRB->isChecked()) {
        InternalConditionsCB->setVisible(false);
        ShowAllZonesCB->setVisible(false);
        ClimateGB->setVisible(true);
        // The climate selects the method: continental conditions are worked out from the
        // occupancy, maritime ones from the humidity class and internal temperature. Until a
        // climate is chosen both sets stay hidden.
        OccupancyGB->setVisible(ContinentalRB->isChecked());
        showClassAndTemperature(MaritimeRB->isChecked());
    }
}

void TzEnvironmentalDlg::SourceChosen(QRadioButton* Chosen, QRadioButton* Other) {
    // A radio button without auto-exclusion can be clicked off again. The isChecked test keeps
    // that from clearing the other one, and the flag lets FormShow set the two independently.
    if (!FromTheBack && Chosen->isChecked())
        Other->setChecked(false);
    VisibilityRule();
}

void TzEnvironmentalDlg::FillPresetCombos() {
    // Both texts are saved first because clear empties them, and adding items to an empty combo
    // makes Qt select the first one. Putting them back keeps what the user chose or typed, even
    // when the new list no longer offers it.
    const QString location = NewBuildingLocationCB->currentText();
    const QString design = InternalConditionsCB->currentText();
    // Without a construction the lists are filled for region 0.
    const int region = Construction ? static_cast<int>(Construction->ConstructionProjectRegion) : 0;
    const StringList<>& presets = gUvalueDatabase.EnvironmentalConditionsList;
    const bool all = ShowAllZonesCB->isChecked();
    NewBuildingLocationCB->clear();
    // Kind "1" marks external pre-sets, which serve as locations, and "0" internal ones, which
    // serve as design data.
    NewBuildingLocationCB->addItems(
        PresetNamesForRegion(presets, QStringLiteral("1"), region, all));
    InternalConditionsCB->clear();
    InternalConditionsCB->addItems(PresetNamesForRegion(presets, QStringLiteral("0"), region, all));
    NewBuildingLocationCB->setEditText(location);
    InternalConditionsCB->setEditText(design);
    const bool map = LocationsMapShown(region);
    GoogleMapsLB->setVisible(map);
    GoogleMapsCreditST->setVisible(map);
    // Read before clear, which resets it. When nothing was chosen it is -1 and stays -1, so
    // refilling does not quietly pick the first level.
    const int risk = RiskLevelCB->currentIndex();
    RiskLevelCB->clear();
    RiskLevelCB->addItems(RiskLevelItems());
    RiskLevelCB->setCurrentIndex(risk < RiskLevelCB->count() ? risk : -1);
}

int TzEnvironmentalDlg::RiskLevel() const {
    return RiskLevelCB->currentIndex();
}

void TzEnvironmentalDlg::LocationChosen() {
    // The lookup works on a copy, so a location it does not find leaves the working conditions as
    // they were.
    MonthlyClimateValues values = LocalExtConditions;
    int region = 0;
    int climate = 0;
    if (LocationClimateData(NewBuildingLocationCB->currentText(), QStringLiteral("1"), values,
                            region, climate, RiskLevel())) {
        LocalExtConditions = values;
        // A location brings its own climate, and this sets the button that decides between the
        // humidity class and the occupancy calculation.
        if (climate == 1)
            ContinentalRB->setChecked(true);
        else
            MaritimeRB->setChecked(true);
    }
    // Needed before the recalculation, which starts with ReadGrid. If the cell still showed 4.0
    // from the old location while the array held 6.0 from the new one, ReadGrid would take the 4.0
    // for a typed value and undo the change.
    ShowGrid();
    RecalculateByHumidityClass(false);
    // Runs after the humidity class calculation, so where the occupancy group is shown its result
    // is the one that stays.
    RecalculateByOccupancy();
    ShowGrid();
}

void TzEnvironmentalDlg::RiskLevelChosen() {
    MonthlyClimateValues values = LocalExtConditions;
    int region = 0;
    int climate = 0;
    // Looks up the same location again for the new risk level. Unlike LocationChosen it takes only
    // the monthly values and leaves the climate buttons as the user set them.
    if (LocationClimateData(NewBuildingLocationCB->currentText(), QStringLiteral("1"), values,
                            region, climate, RiskLevel()))
        LocalExtConditions = values;
    // Shown before recalculating for the same reason as in LocationChosen: ReadGrid must not find
    // the old external values in the cells.
    ShowGrid();
    RecalculateByHumidityClass(false);
    RecalculateByOccupancy();
    ShowGrid();
}

void TzEnvironmentalDlg::DesignDataChosen() {
    // Design data matter only while they are the chosen source; otherwise the internal columns
    // belong to the calculation from the external conditions.
    if (!UseInternalDesignDataRB->isChecked())
        return;
    if (InternalConditionsCB->currentIndex() < 0) {
        ShowInformation(QStringLiteral("Select an internal condition."));
        return;
    }
    MonthlyClimateValues values = LocalIntConditions;
    int region = 0;
    int climate = 0;
    // Kind "0" limits the lookup to internal pre-sets, and the result goes into the internal array
    // only, so the external columns keep their values.
    if (LocationClimateData(InternalConditionsCB->currentText(), QStringLiteral("0"), values,
                            region, climate, RiskLevel()))
        LocalIntConditions = values;
    ShowGrid();
}

void TzEnvironmentalDlg::ClimateChosen() {
    // Comes first because the test below asks which controls are on screen, and the climate has
    // just changed that. It also runs during filling, whereas the recalculation does not.
    VisibilityRule();
    if (FromTheBack)
        return;
    if (ShownOnPage(NewBuildingUseCB))
        RecalculateByHumidityClass(false);
    else
        RecalculateByOccupancy();
}

// Does nothing while the dialog is being filled or unless the internal conditions are to be
// calculated, so callers may call it without testing first.
void TzEnvironmentalDlg::RecalculateByHumidityClass(bool FromClassList) {
    if (FromTheBack || !CalcIntBasedOnExtRB->isChecked())
        return;
    // Asks for a class only when the list is on screen, because a hidden list is not something the
    // user can act on.
    if (ShownOnPage(NewBuildingUseCB) && NewBuildingUseCB->currentIndex() < 0 && !FromClassList) {
        ShowInformation(QStringLiteral("Select an \"Internal humidity class\""));
        return;
    }
    // Takes in external values typed into the grid, so that the calculation uses what the user
    // sees.
    ReadGrid();
    // Replaces the whole internal array: all twelve temperatures become the one entered, and
    // internal cells typed by hand are overwritten.
    LocalIntConditions =
        InternalConditionsByHumidityClass(LocalExtConditions, Number(ISOInternalTemperatureEC),
                                          HumidityClassNumber(NewBuildingUseCB->currentText()));
    ShowGrid();
}

void TzEnvironmentalDlg::RecalculateByOccupancy() {
    // ShownOnPage limits this to the continental case, since VisibilityRule shows the group only
    // then. Call it after that rule has run.
    if (FromTheBack || !CalcIntBasedOnExtRB->isChecked() || !ShownOnPage(OccupancyGB))
        return;
    // The calculation counts from one: 0 for no choice, 1 for normal, 2 for high. WriteBack stores
    // the same choice as 0 and 1, so the two codes must not be mixed.
    int occupancy = 0;
    if (OccupancyNormalRB->isChecked())
        occupancy = 1;
    else if (OccupancyHighRB->isChecked())
        occupancy = 2;
    MonthlyInternalConditions(LocalIntConditions, ExternalTemperatures(LocalExtConditions),
                              occupancy);
    ShowGrid();
}

// Overwrites all 48 cells from the two arrays, so typed cells that are to be kept must have gone
// through ReadGrid before.
void TzEnvironmentalDlg::ShowGrid() {
    for (int m = 0; m < kMonths; ++m) {
        const auto at = static_cast<std::size_t>(m);
        SetGridCell(ConditionsSG, 0, m, Fixed1(LocalIntConditions[at]));
        SetGridCell(ConditionsSG, 1, m, Fixed1(LocalIntConditions[kMonths + at]));
        SetGridCell(ConditionsSG, 2, m, Fixed1(LocalExtConditions[at]));
        SetGridCell(ConditionsSG, 3, m, Fixed1(LocalExtConditions[kMonths + at]));
    }
}

void TzEnvironmentalDlg::ReadGrid() {
    // A cell still showing the value it was given keeps that value (the
    // grid shows one decimal).
    const auto read = [this](int Col, int Row, double& Value) {
        const QString text = GridCell(ConditionsSG, Col, Row);
        // A stored 18.26 is shown as "18.3". Left alone, the texts match and 18.26 survives;
        // changed to "18.4", they differ and the value becomes 18.4.
        if (text != Fixed1(Value))
            Value = EditorReal(text);
    };
    for (int m = 0; m < kMonths; ++m) {
        const auto at = static_cast<std::size_t>(m);
        read(0, m, LocalIntConditions[at]);
        read(1, m, LocalIntConditions[kMonths + at]);
        read(2, m, LocalExtConditions[at]);
        read(3, m, LocalExtConditions[kMonths + at]);
    }
}

void TzEnvironmentalDlg::BuildingUseChosen() {
    // A use set from code (while the dialog is filled) keeps the stored values.
    if (FromTheBack)
        return;
    // Only a complete name from the list counts. Text that is still being typed, or is the user's
    // own, gives no index and leaves the fields alone.
    const std::optional<int> use = BuildingUseIndex(BuildingUseCB->currentText());
    if (!use)
        return;
    const QString temperature = Fixed1(BuildingUseTemperature(*use));
    const QString humidity = Fixed1(BuildingUseHumidity(*use));
    // A use has a single temperature and a single humidity, so summer and winter get the same
    // figures; the user can still change each field afterwards.
    IntSummerTempEC->setText(temperature);
    IntWinterTempEC->setText(temperature);
    IntSummerRHEC->setText(humidity);
    IntWinterRHEC->setText(humidity);
}

void TzEnvironmentalDlg::DefaultClicked() {
    // Fills the external fields only, with the values set in the struct. Like typed values, they
    // reach the construction only through OK.
    const TwoSeasonExternalDefaults defaults;
    ExtSummerTempEC->setText(Fixed1(defaults.summerTemperature));
    ExtSummerRHEC->setText(Fixed1(defaults.summerHumidity));
    ExtWinterTempEC->setText(Fixed1(defaults.winterTemperature));
    ExtWinterRHEC->setText(Fixed1(defaults.winterHumidity));
    BuildUpPeriodEC->setText(Fixed1(defaults.buildUpPeriod));
}

void TzEnvironmentalDlg::OpenLocationsMap() {
    // The address comes from the program's global settings, so it can change without touching the
    // label.
    OpenWebAddress(gUvalue.LocationsMapAddress);
}

void TzEnvironmentalDlg::ManagePresets() {
    TEditEnvironmentalConditionsDlg presets(this);
    // Region and list must be set before the manager is run, since its constructor leaves the
    // region at 0 and the list empty.
    presets.ProjectRegion =
        Construction ? static_cast<int>(Construction->ConstructionProjectRegion) : 0;
    presets.FillList();
    RunModal(presets);
    // The manager's result is not looked at: it changes the shared list directly, however it is
    // closed, so the combos are refilled each time.
    FillPresetCombos();
}

// ---- Closing ----

bool TzEnvironmentalDlg::canClose(int result) {
    // Cancel skips the checks, so the user can leave with incomplete entries.
    if (result == QDialog::Rejected)
        return true;
    EnvironmentalCloseFacts facts;
    // Visibility is passed along with the values because only the face in use is checked; a
    // humidity out of range on the hidden two-season face does not block OK.
    facts.twoSeasonExternalShown = ShownOnPage(ExternalConditionsTwoSeasonGB);
    // All four are filled in, internal and external, although one flag guards them: VisibilityRule
    // shows and hides the two-season boxes together.
    facts.humidities[0] = Number(IntSummerRHEC);
    facts.humidities[1] = Number(IntWinterRHEC);
    facts.humidities[2] = Number(ExtSummerRHEC);
    facts.humidities[3] = Number(ExtWinterRHEC);
    facts.internalConditionsShown = ShownOnPage(InternalConditionsGB);
    facts.climateChosen = MaritimeRB->isChecked() || ContinentalRB->isChecked();
    facts.humidityClassShown = ShownOnPage(NewBuildingUseCB);
    facts.humidityClassChosen = NewBuildingUseCB->currentIndex() >= 0;
    facts.occupancyShown = ShownOnPage(OccupancyGB);
    facts.occupancyChosen = OccupancyNormalRB->isChecked() || OccupancyHighRB->isChecked();
    return WalkCloseChecks(*this, nullptr, EnvironmentalCloseChecks(facts));
}

void TzEnvironmentalDlg::closing(int result) {
    // Reached with Accepted after an OK; any other result writes nothing, and without a
    // construction there is nowhere to write.
    if (result == QDialog::Accepted && Construction != nullptr)
        WriteBack(*Construction);
}

// Stores both faces, whichever is on screen, so changing the method does not lose the values
// entered for the other one.
void TzEnvironmentalDlg::WriteBack(TConstruction& c) {
    c.InternalSumTemp = Number(IntSummerTempEC);
    c.InternalWntTemp = Number(IntWinterTempEC);
    c.InternalSumRH = Number(IntSummerRHEC);
    c.InternalWntRH = Number(IntWinterRHEC);
    c.ExternalSumTemp = Number(ExtSummerTempEC);
    c.ExternalWntTemp = Number(ExtWinterTempEC);
    c.ExternalSumRH = Number(ExtSummerRHEC);
    c.ExternalWntRH = Number(ExtWinterRHEC);
    c.BuildUpPeriod = Number(BuildUpPeriodEC);
    c.BuildingUseStr = BuildingUseCB->currentText();
    // The four pressures are derived from the temperatures and humidities stored just above, so
    // they must come after those lines. A humidity of 50 % gives half the saturation pressure at
    // that temperature. The result stays in the unit of SaturationVapourPressure, without the
    // division by 10 that gives kPa in the monthly calculation.
    c.ExternalWntPress = SaturationVapourPressure(c.ExternalWntTemp) * c.ExternalWntRH / 100;
    c.InternalWntPress = SaturationVapourPressure(c.InternalWntTemp) * c.InternalWntRH / 100;
    c.ExternalSumPress = SaturationVapourPressure(c.ExternalSumTemp) * c.ExternalSumRH / 100;
    c.InternalSumPress = SaturationVapourPressure(c.InternalSumTemp) * c.InternalSumRH / 100;
    // Brings the last typed cells into the arrays; without it, edits made since the last
    // recalculation would not be stored.
    ReadGrid();
    c.ExtConditions = LocalExtConditions;
    c.IntConditions = LocalIntConditions;
    c.NewBuildingUse = NewBuildingUseCB->currentText();
    // No choice is stored as -1, which FormShow shows as no choice again.
    c.RiskLevel = RiskLevelCB->currentIndex();
    c.ISOInternalTemperature = Number(ISOInternalTemperatureEC);
    c.NewBuildingLocation = NewBuildingLocationCB->currentText();
    c.Use2003CondensationMethod = Use2003CondensationMethodCB->isChecked();
    // With neither button checked the construction keeps its earlier climate; the occupancy below
    // works the same way. The codes 0 and 1 are the ones CheckOneOf reads back.
    if (MaritimeRB->isChecked())
        c.EnvironmentalClimat = 0;
    else if (ContinentalRB->isChecked())
        c.EnvironmentalClimat = 1;
    if (OccupancyNormalRB->isChecked())
        c.EnvironmentalOccupancy = 0;
    else if (OccupancyHighRB->isChecked())
        c.EnvironmentalOccupancy = 1;
    // The two sources are stored as separate flags, and FormShow sets each button from its own.
    c.CalcIntBasedOnExt = CalcIntBasedOnExtRB->isChecked();
    c.UseInternalDesignData = UseInternalDesignDataRB->isChecked();
    c.InternalConditionsStr = InternalConditionsCB->currentText();
}
