// The "Water heating" page of the SAP 9.70 worksheet dialog: the source of domestic hot water and
// the groups it needs (storage tank and its heater, combination boiler type, thermal store, CPSU,
// instantaneous heater fuel) and the solar panel area. SetupControls shows exactly the groups the
// chosen source needs.

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet970/Sap970DialogParts.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Dlg = TEditWorksheetValuesDlg;

namespace {

// The sources a SAP 9.70 dwelling offers: the first seven, in the order of their codes.
QStringList SourceNames() {
    // Entry 0 of the table is left out, so a name's item is its code minus 1: code 6 becomes item
    // 5, ThermalStore.
    QStringList names;
    for (std::size_t code = 1; code <= 7; ++code)
        names << HotWaterSourceNames[code].toString();
    return names;
}

// The source items.
enum SourceItem : int {
    // These numbers must keep step with SourceNames and with the HotWaterSource codes, since
    // loading subtracts 1 from the code and saving adds it back.
    StorageTank = 0,
    PointOfUse = 1,
    CombinationBoiler = 2,
    Community = 3,
    MultiPoint = 4,
    ThermalStore = 5,
    Cpsu = 6,
};

// The most a single immersion heater may heat, litres.
constexpr double kSingleImmersionLimit = 160;

// Returns the label so that it can be created, named and assigned in one expression.
QLabel* Named(QLabel* Label, const char* Name) {
    Label->setObjectName(QLatin1String(Name));
    return Label;
}

} // namespace

// Every group is created once here, and SetupControls later only shows, hides and enables them.
// Nothing in this function may run SetupControls, because that also uses BoilerInterlockCB and
// other primary heating controls, which the constructor builds after this page.
void Dlg::BuildWaterHeatingPage(QWidget* Page) {
    auto* columns = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* sourceBox = NamedGroup(QStringLiteral("Source of domestic hot water"),
                                 QStringLiteral("HotWaterSourceGB"), Page);
    auto* source = new QVBoxLayout(sourceBox);
    HotWaterSourceCB = NamedList(QStringLiteral("HotWaterSourceCB"), SourceNames());
    HotWaterSourceCB->setMinimumContentsLength(40);
    source->addWidget(HotWaterSourceCB);
    auto* solar = new QHBoxLayout;
    SolarPanelAreaST = Named(new QLabel(QStringLiteral("Area of solar panel (m\u00b2)"), sourceBox),
                             "SolarPanelAreaST");
    SolarPanelAreaEC = FixedWidthEdit(QStringLiteral("SolarPanelAreaEC"), sourceBox);
    SolarPanelAreaBoxST =
        Named(new QLabel(QStringLiteral("(44)"), sourceBox), "SolarPanelAreaBoxST");
    solar->addWidget(SolarPanelAreaST, 1);
    solar->addWidget(SolarPanelAreaEC);
    solar->addWidget(SolarPanelAreaBoxST);
    source->addLayout(solar);
    left->addWidget(sourceBox);

    FuelGB = NamedGroup(QStringLiteral("Fuel"), QStringLiteral("FuelGB"), Page);
    AddRadios(FuelGB,
              {{&MainsGasRB, "Mains gas", "MainsGasRB"},
               {&LPGRB, "Bulk LPG", "LPGRB"},
               {&PropaneRB, "Propane", "PropaneRB"},
               {&ElectricRB, "Electric", "ElectricRB"}},
              true);
    left->addWidget(FuelGB);

    CombiBoilerTypeGB = NamedGroup(QStringLiteral("Combination boiler type"),
                                   QStringLiteral("CombiBoilerTypeGB"), Page);
    AddRadios(CombiBoilerTypeGB,
              {{&InstantCombiRB, "Instantaneous", "InstantCombiRB"},
               {&StorageCombiPrimRB, "Storage with a primary store", "StorageCombiPrimRB"},
               {&StorageCombiSecondRB, "Storage with secondary store", "StorageCombiSecondRB"}});
    left->addWidget(CombiBoilerTypeGB);

    TankHeaterGB =
        NamedGroup(QStringLiteral("Hot water tank heater"), QStringLiteral("TankHeaterGB"), Page);
    AddRadios(
        TankHeaterGB,
        {{&SingleImmersionHeaterRB, "Single electric immersion heater", "SingleImmersionHeaterRB"},
         {&DualImmersionHeaterRB, "Dual electric immersion heater", "DualImmersionHeaterRB"},
         {&BoilerFeedRB, "Boiler feed", "BoilerFeedRB"}});
    left->addWidget(TankHeaterGB);

    HotWaterTankVolGB = NamedGroup(QStringLiteral("Hot water tank volume"),
                                   QStringLiteral("HotWaterTankVolGB"), Page);
    // This row mixes buttons with an edit and labels, so it is laid out by hand instead of through
    // AddRadios.
    auto* volume = new QHBoxLayout(HotWaterTankVolGB);
    for (auto [button, caption, name] : {std::tuple{&litres110RB, "110 litres", "litres110RB"},
                                         std::tuple{&litres160RB, "160 litres", "litres160RB"},
                                         std::tuple{&litres210RB, "210 litres", "litres210RB"}}) {
        *button = NamedRadio(QLatin1String(caption), QLatin1String(name));
        // Adding to the box's own layout makes the button a child of the box. Qt keeps radio
        // buttons exclusive among those that share a parent, so these three form one choice.
        volume->addWidget(*button);
    }
    volume->addWidget(new QLabel(QStringLiteral("Other volume (l)"), HotWaterTankVolGB));
    TankVolumeEC = FixedWidthEdit(QStringLiteral("TankVolumeEC"), HotWaterTankVolGB);
    volume->addWidget(TankVolumeEC);
    volume->addWidget(new QLabel(QStringLiteral("(41)"), HotWaterTankVolGB));
    SetHint(HotWaterTankVolGB, QStringLiteral("For community heating with no hot water cylinder in "
                                              "the dwelling, enter zero for the tank volume."));
    left->addWidget(HotWaterTankVolGB);

    TankInsulationGB = NamedGroup(QStringLiteral("Storage tank insulation"),
                                  QStringLiteral("TankInsulationGB"), Page);
    auto* insulation = new QHBoxLayout(TankInsulationGB);
    FoamRB = NamedRadio(QStringLiteral("Foam"), QStringLiteral("FoamRB"));
    JacketRB = NamedRadio(QStringLiteral("Jacket"), QStringLiteral("JacketRB"));
    TankInsulationThicknessEC =
        FixedWidthEdit(QStringLiteral("TankInsulationThicknessEC"), TankInsulationGB);
    insulation->addWidget(FoamRB);
    insulation->addWidget(JacketRB);
    insulation->addWidget(new QLabel(QStringLiteral("Thickness (mm)"), TankInsulationGB));
    insulation->addWidget(TankInsulationThicknessEC);
    insulation->addStretch(1);
    left->addWidget(TankInsulationGB);
    left->addStretch(1);

    CPSU_or_ThermalStoreInCupboardGB =
        NamedGroup(QStringLiteral("Is CPSU/Thermal Store\nin an airing cupboard?"),
                   QStringLiteral("CPSU_or_ThermalStoreInCupboardGB"), Page);
    AddRadios(CPSU_or_ThermalStoreInCupboardGB,
              {{&CPSUInCupboardYesRB, "Yes", "CPSUInCupboardYesRB"},
               {&CPSUInCupboardNoRB, "No", "CPSUInCupboardNoRB"}},
              true);
    right->addWidget(CPSU_or_ThermalStoreInCupboardGB);
    ThermalStoreTypeGB = NamedGroup(QStringLiteral("Thermal store type"),
                                    QStringLiteral("ThermalStoreTypeGB"), Page);
    AddRadios(ThermalStoreTypeGB,
              {{&HotWaterOnlyThermalStoreRB, "Hot water only", "HotWaterOnlyThermalStoreRB"},
               {&IntegratedThermalStoreRB, "Integrated", "IntegratedThermalStoreRB"}},
              true);
    right->addWidget(ThermalStoreTypeGB);
    CloseCoupledGB = NamedGroup(QStringLiteral("Is the Thermal Store close coupled?"),
                                QStringLiteral("CloseCoupledGB"), Page);
    AddRadios(CloseCoupledGB,
              {{&ThermalStoreCloseCoupledRB, "Yes", "ThermalStoreCloseCoupledRB"},
               {&NOTThermalStoreCloseCoupledRB, "No", "NOTThermalStoreCloseCoupledRB"}},
              true);
    SetHint(CloseCoupledGB, QStringLiteral("Is the Thermal Store within a single cassing and "
                                           "connected by no more than 1.5m of lagged primary "
                                           "pipework?"));
    right->addWidget(CloseCoupledGB);
    CPSUOpTempGB = NamedGroup(QStringLiteral("CPSU Winter operating temperature"),
                              QStringLiteral("CPSUOpTempGB"), Page);
    AddRadios(CPSUOpTempGB,
              {{&CPSUOpTemp85, "85\u00b0C", "CPSUOpTemp85"},
               {&CPSUOpTemp90, "90\u00b0C", "CPSUOpTemp90"},
               {&CPSUOpTemp95, "95\u00b0C", "CPSUOpTemp95"}},
              true);
    right->addWidget(CPSUOpTempGB);
    CPSUCylSizeGB =
        NamedGroup(QStringLiteral("CPSU Cylinder size"), QStringLiteral("CPSUCylSizeGB"), Page);
    AddRadios(CPSUCylSizeGB,
              {{&CPSUCylSize270, "270 litres", "CPSUCylSize270"},
               {&CPSUCylSize300, "300 litres", "CPSUCylSize300"},
               {&CPSUCylSize330, "330 litres", "CPSUCylSize330"}},
              true);
    right->addWidget(CPSUCylSizeGB);

    CylinderStatCB =
        NamedCheck(QStringLiteral("Cylinder thermostat*"), QStringLiteral("CylinderStatCB"));
    SetHint(CylinderStatCB,
            QStringLiteral("A cylinder thermostat is required by the Building Regulations"));
    InsulatedPrimaryCB =
        NamedCheck(QStringLiteral("Insulated primary*"), QStringLiteral("InsulatedPrimaryCB"));
    PrimaryNoMoreThan1500mmlongCB = NamedCheck(QStringLiteral("Primary no more than 1.5m long"),
                                               QStringLiteral("PrimaryNoMoreThan1500mmlongCB"));
    for (QCheckBox* box : {InsulatedPrimaryCB, PrimaryNoMoreThan1500mmlongCB})
        SetHint(box, QStringLiteral("Insulated primary pipework is required by the Building "
                                    "Regulations"));
    OffPeakElectricCB = NamedCheck(QStringLiteral("Off peak electricity immersion heaters"),
                                   QStringLiteral("OffPeakElectricCB"));
    // Explains the asterisk in the captions above; SetupControls shows it together with the
    // cylinder thermostat.
    RequiredST = Named(new QLabel(QStringLiteral("* Required by the Building Regulations"), Page),
                       "RequiredST");
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* each :
         {static_cast<QWidget*>(CylinderStatCB), static_cast<QWidget*>(InsulatedPrimaryCB),
          static_cast<QWidget*>(PrimaryNoMoreThan1500mmlongCB),
          static_cast<QWidget*>(OffPeakElectricCB), static_cast<QWidget*>(RequiredST)})
        right->addWidget(each);
    right->addStretch(1);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // LoadWaterHeating can set the source without starting the rules. Code that needs them after
    // such a change has to call SetupControls itself.
    connect(HotWaterSourceCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { SetupControls(); });
    // The loops copy the button pointers, so they must come after the groups have been built and
    // the members filled.
    for (QRadioButton* button : {InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB,
                                 SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB})
        ConnectClickRule(button, this, [this, button] {
            // SetupControls checks some of these buttons itself while FromTheBack is set. The test
            // keeps such a change from starting the rules again from inside themselves.
            if (!FromTheBack)
                SetupControls(button);
        });
    // The volume and cylinder size handlers test FromTheBack themselves, so the connections below
    // pass the click straight on.
    for (QRadioButton* button : {litres110RB, litres160RB, litres210RB})
        ConnectClickRule(button, this, [this, button] { TankVolumeButtonClick(button); });
    for (QRadioButton* button : {CPSUCylSize270, CPSUCylSize300, CPSUCylSize330})
        ConnectClickRule(button, this, [this, button] { CPSUCylSizeClick(button); });
    ConnectChangeRule(TankVolumeEC, this, [this] { TankVolumeECChange(); });
    ConnectClickRule(CylinderStatCB, this, [this] { CylinderStatCBClick(); });
}

// ---- Transfer ----

void Dlg::LoadWaterHeating(const TDwelling& D) {
    // Codes start at 1 and items at 0: code 3 selects item 2, CombinationBoiler. A code of 0 gives
    // -1, which leaves the list without a choice.
    HotWaterSourceCB->setCurrentIndex(static_cast<int>(D.HotWaterSource) - 1);
    SetEditReal(SolarPanelAreaEC, D.SolarPannelArea);
    // A stored temperature other than 90 or 95 shows as 85, and the next save then writes 85 to
    // the dwelling.
    CheckIndex({CPSUOpTemp85, CPSUOpTemp90, CPSUOpTemp95}, D.CPSUOpTemp == 90   ? 1
                                                           : D.CPSUOpTemp == 95 ? 2
                                                                                : 0);
    // Works like the temperature above: a size other than 300 or 330 shows, and is later saved, as
    // 270.
    CheckIndex({CPSUCylSize270, CPSUCylSize300, CPSUCylSize330}, D.CPSUCylSize == 300   ? 1
                                                                 : D.CPSUCylSize == 330 ? 2
                                                                                        : 0);
    {
        // The flag stops TankVolumeButtonClick from writing a standard size over the volume and
        // from running the rules on half-loaded controls. The button is the first size that holds
        // the volume: 140 checks 160 litres, and above 160 it is 210 litres. Only the edit's
        // figure is saved, not the button.
        const ScopedFlag back(FromTheBack);
        CheckIndex({litres110RB, litres160RB, litres210RB}, D.TankVolumeReal <= 110   ? 0
                                                            : D.TankVolumeReal <= 160 ? 1
                                                                                      : 2);
    }
    SetEditReal(TankVolumeEC, D.TankVolumeReal, 1);
    SetEditReal(TankInsulationThicknessEC, D.InsulationThickness);
    for (QGroupBox* group : {FuelGB, TankHeaterGB, TankInsulationGB})
        UncheckAllButtons(group);
    // The stored values count from 1, with 0 for no choice. A fuel of 2 checks LPGRB at index 1,
    // and 0 gives -1, which checks nothing. The groups loaded with a cast and -1 below follow the
    // same scheme.
    CheckIndex({MainsGasRB, LPGRB, PropaneRB, ElectricRB},
               static_cast<int>(D.InstWaterHeaterFuel) - 1);
    CheckIndex({SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB},
               static_cast<int>(D.TankHeater) - 1);
    CheckIndex({FoamRB, JacketRB}, static_cast<int>(D.InsulationType) - 1);
    CylinderStatCB->setChecked(D.zCylinderStat);
    InsulatedPrimaryCB->setChecked(D.InsulatedPrimary);
    PrimaryNoMoreThan1500mmlongCB->setChecked(D.PrimaryNoMoreThan1500mmlong);
    OffPeakElectricCB->setChecked(D.OffPeakElecImmers);
    // The dwelling holds a plain flag here, so loading checks either Yes or No and never leaves
    // the question open.
    CheckIndex({CPSUInCupboardYesRB, CPSUInCupboardNoRB},
               D.ThermalStoreOrCPSUInAiringCupboard ? 0 : 1);
    for (QGroupBox* group : {CombiBoilerTypeGB, ThermalStoreTypeGB, CloseCoupledGB})
        UncheckAllButtons(group);
    CheckIndex({InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB},
               static_cast<int>(D.CombiBoilerType) - 1);
    CheckIndex({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB},
               static_cast<int>(D.ThermalStoreType) - 1);
    CheckIndex({ThermalStoreCloseCoupledRB, NOTThermalStoreCloseCoupledRB},
               static_cast<int>(D.ThermalStoreCoupling) - 1);
}

// Hidden groups are read like shown ones, so choices that the current source does not use are
// stored as they stand. The function is const for the dialog but can still write to a control, as
// it does with the tank volume.
void Dlg::SaveWaterHeating(TDwelling& D) const {
    // The reverse of loading: item 5 is stored as code 6, and a list without a choice is stored as
    // 0.
    D.HotWaterSource = static_cast<HotWaterSources>(HotWaterSourceCB->currentIndex() + 1);
    D.SolarPannelArea = EditReal(SolarPanelAreaEC);
    // The test is not isVisible because Qt reports that as false for a control whenever another
    // tab is in front, and OK can be pressed from any tab.
    if (ShownOnPage(CombiBoilerTypeGB) && InstantCombiRB->isChecked()) {
        // An instantaneous combination boiler has no store.
        const QSignalBlocker quiet(TankVolumeEC);
        // With the edit's signals blocked, TankVolumeECChange does not run the rules in the middle
        // of a save. The 0 is then read back into TankVolumeReal just below.
        TankVolumeEC->setText(QStringLiteral("0"));
    }
    D.TankVolumeReal = EditReal(TankVolumeEC);
    D.InsulationThickness = EditReal(TankInsulationThicknessEC);
    // The three buttons are 5 degrees apart, so index 2 gives 85 + 10 = 95. With none checked, the
    // dwelling keeps its earlier temperature.
    if (const int temperature = CheckedIndex({CPSUOpTemp85, CPSUOpTemp90, CPSUOpTemp95});
        temperature >= 0)
        D.CPSUOpTemp = 85 + 5 * temperature;
    // The sizes are 30 litres apart: index 1 gives 300. With none checked, the stored size is
    // kept.
    if (const int size = CheckedIndex({CPSUCylSize270, CPSUCylSize300, CPSUCylSize330}); size >= 0)
        D.CPSUCylSize = 270 + 30 * size;
    // Unlike the temperature and size, a group with nothing checked is stored here: -1 + 1 writes
    // 0, the value that loading turns back into no choice.
    D.InstWaterHeaterFuel = static_cast<InstHotWaterFuels>(
        CheckedIndex({MainsGasRB, LPGRB, PropaneRB, ElectricRB}) + 1);
    D.TankHeater = static_cast<HotWaterHeatings>(
        CheckedIndex({SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB}) + 1);
    D.InsulationType = static_cast<Jackets>(CheckedIndex({FoamRB, JacketRB}) + 1);
    D.zCylinderStat = CylinderStatCB->isChecked();
    D.InsulatedPrimary = InsulatedPrimaryCB->isChecked();
    D.PrimaryNoMoreThan1500mmlong = PrimaryNoMoreThan1500mmlongCB->isChecked();
    D.OffPeakElecImmers = OffPeakElectricCB->isChecked();
    D.ThermalStoreOrCPSUInAiringCupboard = CPSUInCupboardYesRB->isChecked();
    D.CombiBoilerType = static_cast<CombiBoilerTypes>(
        CheckedIndex({InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB}) + 1);
    D.ThermalStoreType = static_cast<ThermalStoreTypes>(
        CheckedIndex({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB}) + 1);
    D.ThermalStoreCoupling = static_cast<ThermalStoreCouplings>(
        CheckedIndex({ThermalStoreCloseCoupledRB, NOTThermalStoreCloseCoupledRB}) + 1);
}

// ---- Rules ----

void Dlg::SetupControls(QWidget* Sender) {
    // The flag is held for the whole run, because the steps below write to buttons and to the
    // volume edit whose handlers would otherwise call back into this function. Those handlers
    // return at once while it is set.
    const ScopedFlag back(FromTheBack);
    const bool irish = m_dwelling.Country == Countries::id_SoutherIreland;
    // This is -1 when no source is chosen.
    const int source = HotWaterSourceCB->currentIndex();
    // 1.
    bool solarShown = true;
    // The page is rebuilt from the source only when the source list or another rule calls. A radio
    // button or the volume edit as Sender skips this block, so the groups on show stay as they are
    // and only the later steps are applied again to the new choice.
    if (!qobject_cast<QRadioButton*>(Sender) && !qobject_cast<QLineEdit*>(Sender)) {
        // 2.
        for (QRadioButton* button : {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB})
            button->setEnabled(true);
        // All the groups are hidden first, so none is left over from the previous source. The
        // later steps ask ShownOnPage what this block has shown, so it has to come before them.
        // BoilerInterlockCB belongs to the primary heating but is reset here too, because its
        // visibility depends on this page's groups.
        for (QWidget* each :
             {static_cast<QWidget*>(OffPeakElectricCB), static_cast<QWidget*>(InsulatedPrimaryCB),
              static_cast<QWidget*>(PrimaryNoMoreThan1500mmlongCB),
              static_cast<QWidget*>(CylinderStatCB), static_cast<QWidget*>(BoilerInterlockCB),
              static_cast<QWidget*>(RequiredST), static_cast<QWidget*>(HotWaterTankVolGB),
              static_cast<QWidget*>(CombiBoilerTypeGB), static_cast<QWidget*>(TankInsulationGB),
              static_cast<QWidget*>(CPSU_or_ThermalStoreInCupboardGB),
              static_cast<QWidget*>(CPSUOpTempGB), static_cast<QWidget*>(CPSUCylSizeGB),
              static_cast<QWidget*>(ThermalStoreTypeGB), static_cast<QWidget*>(CloseCoupledGB),
              static_cast<QWidget*>(FuelGB), static_cast<QWidget*>(TankHeaterGB)})
            each->hide();
        const auto show = [](std::initializer_list<QWidget*> Shown) {
            for (QWidget* each : Shown)
                each->show();
        };
        // Used by the sources that are heated by a boiler. The disabling is undone at the start of
        // the next rebuild, which enables the three buttons again before the new source is looked
        // at.
        const auto boilerFeedOnly = [this] {
            BoilerFeedRB->setChecked(true);
            for (QRadioButton* button :
                 {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB})
                button->setEnabled(false);
        };
        switch (source) {
        // A community supply gets the same groups as a storage tank; the hint on the volume group
        // covers a dwelling without a cylinder.
        case StorageTank:
        case Community:
            show({HotWaterTankVolGB, TankInsulationGB, TankHeaterGB});
            break;
        case PointOfUse:
            show({FuelGB});
            solarShown = false;
            break;
        case CombinationBoiler: {
            show({CombiBoilerTypeGB, TankInsulationGB, HotWaterTankVolGB});
            // While the primary heating uses the default efficiency, only the instantaneous type
            // can be chosen. With any other efficiency choice, or when that choice is not on show,
            // all three types are available.
            const bool byDefault =
                ShownOnPage(UseDefaultSEDBUKRB) && UseDefaultSEDBUKRB->isChecked();
            if (byDefault)
                InstantCombiRB->setChecked(true);
            // The instantaneous button is checked before this loop because Qt does not let the
            // checked button of an exclusive group be cleared directly; checking another one
            // releases it.
            for (QRadioButton* storage : {StorageCombiPrimRB, StorageCombiSecondRB}) {
                if (byDefault)
                    storage->setChecked(false);
                storage->setEnabled(!byDefault);
            }
            solarShown = false;
            break;
        }
        // This source shows no group of its own. The tank heater group stays hidden, so step 6
        // clears its choice.
        case MultiPoint:
            solarShown = false;
            break;
        case ThermalStore:
            // The insulated primary box stays on show after step 8, because that step ties it to
            // the boiler feed button, which is checked just below.
            show({TankHeaterGB, HotWaterTankVolGB, CloseCoupledGB, ThermalStoreTypeGB,
                  CPSU_or_ThermalStoreInCupboardGB, TankInsulationGB, InsulatedPrimaryCB});
            boilerFeedOnly();
            break;
        case Cpsu:
            show({CPSU_or_ThermalStoreInCupboardGB, CPSUOpTempGB, CPSUCylSizeGB, TankInsulationGB,
                  TankHeaterGB});
            // The comparison is with the text shown in the primary heating list, so rewording that
            // entry would hide the volume group for electric CPSUs. For other sub-groups the size
            // comes from the cylinder size buttons alone.
            HotWaterTankVolGB->setVisible(PrimSpaceHeatingSubGroupCB->currentText() ==
                                          QLatin1String("Electric boilers"));
            boilerFeedOnly();
            break;
        // With no source chosen, everything hidden above stays hidden.
        default:
            break;
        }
    }
    // 3.
    const bool storageCombi = ShownOnPage(CombiBoilerTypeGB) && (StorageCombiPrimRB->isChecked() ||
                                                                 StorageCombiSecondRB->isChecked());
    // The cupboard question is shown for both a thermal store and a CPSU, so it is the test that
    // brings the CPSU in here.
    if (storageCombi || ShownOnPage(ThermalStoreTypeGB) ||
        ShownOnPage(CPSU_or_ThermalStoreInCupboardGB)) {
        // Foam is checked before jacket is disabled, so the disabled button cannot remain the
        // choice.
        FoamRB->setChecked(true);
        JacketRB->setEnabled(false);
    } else {
        JacketRB->setEnabled(true);
    }
    // 4.
    if (ShownOnPage(CombiBoilerTypeGB)) {
        // An instantaneous type has no store to insulate or measure. SaveWaterHeating relies on
        // the same condition when it stores a volume of 0.
        TankInsulationGB->setVisible(!InstantCombiRB->isChecked());
        HotWaterTankVolGB->setVisible(!InstantCombiRB->isChecked());
        // The rebuild hid this box, so it has to be brought back here. A heat pump as primary
        // heating keeps it hidden.
        BoilerInterlockCB->setVisible(!PrimaryIsHeatPump());
    }
    // 5.
    if (ShownOnPage(TankHeaterGB)) {
        // Heater and volume limit each other. This half lets the heater limit the volume, and the
        // half below lets the volume limit the heater.
        if (SingleImmersionHeaterRB->isChecked()) {
            litres210RB->setChecked(false);
            litres210RB->setEnabled(false);
            // Written as a negated comparison so that a value that is not a number also counts as
            // too large, which a plain greater-than would let pass. With 200 litres and a single
            // heater, the message appears and the edit is cleared; exactly 160 is accepted.
            if (!(EditReal(TankVolumeEC) <= kSingleImmersionLimit)) {
                ShowInformation(QStringLiteral(
                    "Tank volume must be 160 litres or less with a single immersion heater."));
                TankVolumeEC->clear();
            }
        } else {
            litres210RB->setEnabled(true);
        }
        // The edit is read again, because the step above may have just cleared it. A volume of 210
        // disables the single heater, and going back to 110 enables it again.
        if (EditReal(TankVolumeEC) <= kSingleImmersionLimit) {
            // A CPSU is fed by its boiler, so a small volume must not enable the single heater
            // that boilerFeedOnly has disabled.
            SingleImmersionHeaterRB->setEnabled(source != Cpsu);
        } else {
            SingleImmersionHeaterRB->setChecked(false);
            SingleImmersionHeaterRB->setEnabled(false);
        }
    } else {
        // 6.
        UncheckAllButtons(TankHeaterGB);
    }
    // 7.
    for (QWidget* each :
         {static_cast<QWidget*>(SolarPanelAreaST), static_cast<QWidget*>(SolarPanelAreaEC),
          static_cast<QWidget*>(SolarPanelAreaBoxST)})
        each->setVisible(solarShown && !irish);
    // 8.
    if (ShownOnPage(TankHeaterGB)) {
        // The off-peak question applies to the two electric heaters, while the pipework and
        // thermostat boxes below apply to boiler feed. With no heater checked, none of them is
        // shown.
        OffPeakElectricCB->setVisible(SingleImmersionHeaterRB->isChecked() ||
                                      DualImmersionHeaterRB->isChecked());
        InsulatedPrimaryCB->setVisible(BoilerFeedRB->isChecked());
        CylinderStatCB->setVisible(BoilerFeedRB->isChecked());
        // For sources with a tank heater this sets the box that the rebuild hid, under the same
        // heat pump rule as for combination boilers.
        BoilerInterlockCB->setVisible(!PrimaryIsHeatPump());
        // isHidden reads the box's own state, so the note follows it correctly even while another
        // tab is in front, when isVisible would be false for both.
        RequiredST->setVisible(!CylinderStatCB->isHidden());
    }
}

void Dlg::TankVolumeButtonClick(QRadioButton* Button) {
    if (FromTheBack)
        return;
    {
        // Without the flag, writing the text could run TankVolumeECChange, which would uncheck the
        // button the user has just clicked.
        const ScopedFlag back(FromTheBack);
        TankVolumeEC->setText(Button == litres110RB   ? QStringLiteral("110")
                              : Button == litres160RB ? QStringLiteral("160")
                                                      : QStringLiteral("210"));
    }
    // The edit must hold the new volume by now, since the heater rules read it from there.
    // Clicking 210 litres while dual immersion is checked writes 210, which is above 160, so the
    // single heater is disabled.
    SetupControls(Button);
}

void Dlg::TankVolumeECChange() {
    if (FromTheBack)
        return;
    {
        const ScopedFlag back(FromTheBack);
        // A typed volume replaces the standard sizes, so their buttons are cleared even when the
        // figure equals one of them, such as 110.
        UncheckAllButtons(HotWaterTankVolGB);
    }
    // Passing the edit as Sender keeps the groups on show as they are and only applies the volume
    // limits again.
    SetupControls(TankVolumeEC);
}

void Dlg::CPSUCylSizeClick(QRadioButton* Button) {
    if (FromTheBack)
        return;
    // Held to the end of the function, so neither the new text nor the cleared buttons run the
    // tank volume handlers. SetupControls is not called here.
    const ScopedFlag back(FromTheBack);
    // The cylinder size is also the tank volume: choosing 300 writes 300 to the edit, and a save
    // stores it in TankVolumeReal as well as in CPSUCylSize.
    TankVolumeEC->setText(Button == CPSUCylSize270   ? QStringLiteral("270")
                          : Button == CPSUCylSize300 ? QStringLiteral("300")
                                                     : QStringLiteral("330"));
    // None of the standard volume buttons matches a CPSU size, so none may stay checked.
    UncheckAllButtons(HotWaterTankVolGB);
}

void Dlg::CylinderStatCBClick() {
    // The interlock cannot stay checked without a cylinder thermostat. The rule works one way
    // only: checking the thermostat again does not bring the interlock back. It does not test
    // FromTheBack, so it also holds while other rules are writing to the controls.
    if (!CylinderStatCB->isChecked())
        BoilerInterlockCB->setChecked(false);
}
