/*
 * Builds the widgets of four result panels inside pages the caller supplies, then copies finished
 * texts, colours and rows into them. Data mostly flows one way, from a contents struct through
 * Apply to the controls; PsiResultPanel::Read and PaybackResultPanel::Year carry the user's input
 * back. The panel classes hold plain pointers, while the page owns the widgets through Qt's
 * parent-child tree, so a panel object must not be used once its page is destroyed. A page must
 * come without a layout, because Qt does not install a second one on the same widget. Small
 * helpers in the unnamed namespace make the named controls, swap charts and select combo entries.
 */
#include "app/mainwindow/OtherResultPanels.h"
#include "app/commands/modes/PlumbingCellDelegate.h"

#include "corewidgets/StringGrid.h"
#include "printing/widgets/PaybackCharts.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The label belongs to Parent from the start, and its object name lets findChild and style sheets
// reach it. Its text stays empty until a constructor or Apply sets it.
QLabel* Value(QWidget& Parent, const char* Name) {
    auto* label = new QLabel(&Parent);
    label->setObjectName(QLatin1String(Name));
    return label;
}

// Made without a parent: the page becomes its owner when the layout holding it is installed there,
// so a caption that is never added to a layout would leak.
QLabel* BoldCaption(const QString& Text) {
    auto* label = new QLabel(Text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The view starts with the empty chart QChartView makes for itself; ShowChart replaces that one
// like any later chart. The minimum height keeps the plot readable when the page is squeezed.
QChartView* ChartView(QWidget& Parent, const char* Name) {
    auto* view = new QChartView(&Parent);
    view->setObjectName(QLatin1String(Name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(200);
    return view;
}

QLineEdit* Edit(QWidget& Parent, const char* Name) {
    auto* edit = new QLineEdit(&Parent);
    edit->setObjectName(QLatin1String(Name));
    return edit;
}

// AdjustToContents makes the box follow its entries each time they change. Qt's default measures
// them only at the first show, which would not suit a list that Apply refills.
QComboBox* ConstructionBox(QWidget& Parent, const char* Name) {
    auto* box = new QComboBox(&Parent);
    box->setObjectName(QLatin1String(Name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// A view takes the new chart but leaves its previous one to the caller.
void ShowChart(QChartView& View, std::unique_ptr<QChart> Chart) {
    // The old chart has to be fetched before setChart, since afterwards the view no longer knows
    // it. It is deleted only once the view has let go of it; without the delete, one chart would
    // leak per refresh.
    QChart* previous = View.chart();
    View.setChart(Chart.release());
    delete previous;
}

// The match is exact and case-sensitive, and the first of several equal entries wins. An unknown
// name gives -1 from findText and selects entry 0, which in the psi panel's lists is the empty
// one.
void SelectText(QComboBox& Box, const QString& Text) {
    const int index = Box.findText(Text);
    Box.setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

// Lays out a four-column grid: caption and value of the system on the left, caption and value of
// the year's income on the right, both charts across the bottom. The running row number places
// everything, so adding or moving a line also shifts the slider and the charts.
PaybackResultPanel::PaybackResultPanel(QWidget& Panel)
    : PaybackYearTB(new QSlider(Qt::Horizontal, &Panel)), PVYearST(Value(Panel, "PVYearST")),
      SystemOutputST(Value(Panel, "SystemOutputST")),
      SystemOutputWindST(Value(Panel, "SystemOutputWindST")),
      SystemOutputPVST(Value(Panel, "SystemOutputPVST")),
      SavedCO2Over25YearsST(Value(Panel, "SavedCO2Over25YearsST")),
      r_InstalledCostST(Value(Panel, "r_InstalledCostST")),
      PaybackPeriodST(Value(Panel, "PaybackPeriodST")),
      Year1FeedinTarrifST(Value(Panel, "Year1FeedinTarrifST")),
      Year1CostOfEnergySavedST(Value(Panel, "Year1CostOfEnergySavedST")),
      Year1ExportIncomeST(Value(Panel, "Year1ExportIncomeST")),
      Year1TotalBenefitST(Value(Panel, "Year1TotalBenefitST")),
      GenerationChart(ChartView(Panel, "GenerationChart")),
      PaybackChart(ChartView(Panel, "PaybackChart")) {
    PaybackYearTB->setObjectName(QStringLiteral("PaybackYearTB"));
    PaybackYearTB->setTickPosition(QSlider::TicksBelow);
    auto* layout = new QGridLayout(&Panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(12);
    int row = 0;
    layout->addWidget(BoldCaption(QStringLiteral("System")), row, 0, 1, 2);
    layout->addWidget(BoldCaption(QStringLiteral("Income and savings")), row, 2);
    layout->addWidget(PVYearST, row++, 3);
    // Adds one grid line and moves on to the next. With a null RightValue the right half stays
    // empty and Right is ignored, which leaves room there for the slider.
    const auto pair = [&](const QString& Left, QLabel* LeftValue, const QString& Right,
                          QLabel* RightValue) {
        layout->addWidget(new QLabel(Left), row, 0);
        layout->addWidget(LeftValue, row, 1);
        if (RightValue) {
            layout->addWidget(new QLabel(Right), row, 2);
            layout->addWidget(RightValue, row, 3);
        }
        ++row;
    };
    pair(QStringLiteral("Total system output:"), SystemOutputST, QStringLiteral("Feed-in tariff:"),
         Year1FeedinTarrifST);
    pair(QStringLiteral("Wind output:"), SystemOutputWindST, QStringLiteral("Energy saved:"),
         Year1CostOfEnergySavedST);
    pair(QStringLiteral("PV output:"), SystemOutputPVST, QStringLiteral("Export income:"),
         Year1ExportIncomeST);
    pair(QStringLiteral("Installed cost:"), r_InstalledCostST, QStringLiteral("Total benefit:"),
         Year1TotalBenefitST);
    pair(QStringLiteral("Payback period:"), PaybackPeriodST, {}, nullptr);
    pair(QStringLiteral("CO2 saved over the period:"), SavedCO2Over25YearsST, {}, nullptr);
    // The six pairs fill rows 1 to 6, so row is 7 here and row - 2 is 5: the slider sits beside
    // the payback period, across columns 2 and 3. The charts then take row 7, the only one that
    // stretches.
    layout->addWidget(PaybackYearTB, row - 2, 2, 1, 2);
    auto* charts = new QHBoxLayout;
    // The twelve months take the wider share.
    charts->setSpacing(4);
    charts->addWidget(GenerationChart, 3);
    charts->addWidget(PaybackChart, 2);
    layout->addLayout(charts, row, 0, 1, 4);
    layout->setRowStretch(row, 1);
}

// Copies the contents into the labels and rebuilds both charts from Dwelling, also when only the
// year has changed. Dwelling should be the one the contents were read from, or figures and charts
// would disagree.
void PaybackResultPanel::Apply(const PaybackPanelContents& C, const TSAP_V99_Dwelling& Dwelling) {
    if (C.ResetSlider) {
        // Without the blocker, setRange and setValue could emit valueChanged and make a connected
        // slot treat the reset as a move by the user. As no slot hears of the reset, the hint and
        // the year label are set here by hand. When ResetSlider is false, slider, hint and label
        // keep their state, so a drag is not interrupted.
        const QSignalBlocker quiet(PaybackYearTB);
        PaybackYearTB->setRange(1, C.SliderMaximum);
        PaybackYearTB->setValue(1);
        PaybackYearTB->setToolTip(PaybackYearText(1));
        PVYearST->setText(PaybackYearText(1));
    }
    SystemOutputST->setText(C.SystemOutput);
    SystemOutputWindST->setText(C.SystemOutputWind);
    SystemOutputPVST->setText(C.SystemOutputPV);
    SavedCO2Over25YearsST->setText(C.SavedCO2);
    r_InstalledCostST->setText(C.InstalledCost);
    PaybackPeriodST->setText(C.PaybackPeriod);
    Year1FeedinTarrifST->setText(C.YearFeedinTarrif);
    Year1CostOfEnergySavedST->setText(C.YearCostOfEnergySaved);
    Year1ExportIncomeST->setText(C.YearExportIncome);
    Year1TotalBenefitST->setText(C.YearTotalBenefit);
    // Small month names, never cut short, without margins: the panel's chart is narrow.
    std::unique_ptr<QChart> generation = MakeGenerationChart(Dwelling, C.Year);
    generation->setMargins(QMargins(0, 0, 0, 0));
    for (QAbstractAxis* axis : generation->axes(Qt::Horizontal)) {
        QFont font = axis->labelsFont();
        font.setPointSize(6);
        axis->setLabelsFont(font);
        axis->setTruncateLabels(false);
    }
    ShowChart(*GenerationChart, std::move(generation));
    // This chart takes no year, so a move of the slider changes the generation chart's input but
    // not this one's.
    ShowChart(*PaybackChart, MakePaybackChart(Dwelling));
}

// Lies between 1 and the last SliderMaximum once Apply has run with ResetSlider set. Before that
// it is QSlider's own starting value, 0, which is no year of the panel.
int PaybackResultPanel::Year() const {
    return PaybackYearTB->value();
}

// The controls are made in the order the header declares them, and Qt's default Tab order follows
// creation: both construction boxes, then descriptions, U-values, lengths and the model's two
// edits. Reordering the members would change how the keyboard moves through the panel.
PsiResultPanel::PsiResultPanel(QWidget& Panel)
    : PsiValueCalcNameST(Value(Panel, "PsiValueCalcNameST")),
      Construction1UvalueCB(ConstructionBox(Panel, "Construction1UvalueCB")),
      Construction2UvalueCB(ConstructionBox(Panel, "Construction2UvalueCB")),
      Element1DescriptionEC(Edit(Panel, "Element1DescriptionEC")),
      Element2DescriptionEC(Edit(Panel, "Element2DescriptionEC")),
      Element1UvalueEC(Edit(Panel, "Element1UvalueEC")),
      Element2UvalueEC(Edit(Panel, "Element2UvalueEC")),
      Element1LengthEC(Edit(Panel, "Element1LengthEC")),
      Element2LengthEC(Edit(Panel, "Element2LengthEC")),
      UvalueFactorEC(Edit(Panel, "UvalueFactorEC")), TotalLengthEC(Edit(Panel, "TotalLengthEC")),
      PsivalueST(Value(Panel, "PsivalueST")) {
    QFont title = PsiValueCalcNameST->font();
    title.setBold(true);
    // Scales the page's own font, for example 9 points to 11.7. This relies on a font sized in
    // points, as pointSizeF returns -1 for one sized in pixels.
    title.setPointSizeF(title.pointSizeF() * 1.3);
    PsiValueCalcNameST->setFont(title);
    QFont result = PsivalueST->font();
    result.setBold(true);
    PsivalueST->setFont(result);
    auto* layout = new QGridLayout(&Panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(PsiValueCalcNameST, 0, 0, 1, 3);
    layout->addWidget(BoldCaption(QStringLiteral("Element 1")), 1, 1);
    layout->addWidget(BoldCaption(QStringLiteral("Element 2")), 1, 2);
    // Puts a caption in column 0 and one control per element in columns 1 and 2. A null Second
    // leaves column 2 empty, as for the values that belong to the whole junction model rather than
    // to one element.
    const auto line = [&](int Row, const QString& Caption, QWidget* First, QWidget* Second) {
        layout->addWidget(new QLabel(Caption), Row, 0);
        layout->addWidget(First, Row, 1);
        if (Second)
            layout->addWidget(Second, Row, 2);
    };
    line(2, QStringLiteral("U-value calculation"), Construction1UvalueCB, Construction2UvalueCB);
    line(3, QStringLiteral("Description"), Element1DescriptionEC, Element2DescriptionEC);
    line(4, QStringLiteral("U-value (W/m²K)"), Element1UvalueEC, Element2UvalueEC);
    line(5, QStringLiteral("Length (mm)"), Element1LengthEC, Element2LengthEC);
    layout->addWidget(BoldCaption(QStringLiteral("Two-dimensional model")), 6, 0, 1, 3);
    line(7, QStringLiteral("U-value factor (W/mK)"), UvalueFactorEC, nullptr);
    line(8, QStringLiteral("Total length (mm)"), TotalLengthEC, nullptr);
    line(9, QStringLiteral("Psi value"), PsivalueST, nullptr);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    // Rows 0 to 9 are in use; the empty row 10 takes the spare height and keeps the lines together
    // at the top.
    layout->setRowStretch(10, 1);
}

// Fills the boxes before selecting, because clear drops both the entries and the selection. A
// construction name missing from the list ends up as the first entry, and Read then returns that
// entry's text instead of the name passed in.
void PsiResultPanel::Apply(const PsiPanelContents& C) {
    for (QComboBox* box : {Construction1UvalueCB, Construction2UvalueCB}) {
        box->clear();
        box->addItems(C.Constructions);
    }
    SelectText(*Construction1UvalueCB, C.Construction1);
    SelectText(*Construction2UvalueCB, C.Construction2);
    PsiValueCalcNameST->setText(C.Name);
    Element1DescriptionEC->setText(C.Description1);
    Element2DescriptionEC->setText(C.Description2);
    Element1UvalueEC->setText(C.Uvalue1);
    Element2UvalueEC->setText(C.Uvalue2);
    Element1LengthEC->setText(C.Length1);
    Element2LengthEC->setText(C.Length2);
    UvalueFactorEC->setText(C.UvalueFactor);
    TotalLengthEC->setText(C.TotalLength);
    PsivalueST->setText(C.Psivalue);
}

// Returns the texts exactly as typed, without parsing or checking numbers. Constructions stays
// empty, so the result describes the user's choices and is not a full copy of what Apply was
// given.
PsiPanelContents PsiResultPanel::Read() const {
    PsiPanelContents C;
    C.Construction1 = Construction1UvalueCB->currentText();
    C.Construction2 = Construction2UvalueCB->currentText();
    C.Name = PsiValueCalcNameST->text();
    C.Description1 = Element1DescriptionEC->text();
    C.Description2 = Element2DescriptionEC->text();
    C.Uvalue1 = Element1UvalueEC->text();
    C.Uvalue2 = Element2UvalueEC->text();
    C.Length1 = Element1LengthEC->text();
    C.Length2 = Element2LengthEC->text();
    C.UvalueFactor = UvalueFactorEC->text();
    C.TotalLength = TotalLengthEC->text();
    C.Psivalue = PsivalueST->text();
    return C;
}

// Stacks the usage heading, a small bar chart, the installations grid and the buttons. The grid
// has no columns yet; FillPlumbingTable creates them, and whatever depends on a column existing is
// set there.
WaterResultPanel::WaterResultPanel(QWidget& Panel)
    : ThisDwelling1ST(Value(Panel, "ThisDwelling1ST")),
      ThisDwelling2ST(Value(Panel, "ThisDwelling2ST")), ThisDwellingBar(new QFrame(&Panel)),
      PlumbingSG(new QTableWidget(&Panel)),
      AddInstallationBT(new QPushButton(QStringLiteral("Add installation..."), &Panel)),
      EditInstallationBT(new QPushButton(QStringLiteral("Edit installation..."), &Panel)),
      DeleteInstallationBT(new QPushButton(QStringLiteral("Delete selected installation"), &Panel)),
      SendAllInstallationsToExcellBT(new QPushButton(QStringLiteral("Send to Excell"), &Panel)) {
    SendAllInstallationsToExcellBT->setObjectName(QStringLiteral("SendAllInstallationsToExcellBT"));
    AddInstallationBT->setObjectName(QStringLiteral("AddInstallationBT"));
    EditInstallationBT->setObjectName(QStringLiteral("EditInstallationBT"));
    ThisDwellingBar->setObjectName(QStringLiteral("ThisDwellingBar"));
    // A plain frame does not paint its own background. With this on, it fills itself with the
    // palette's Window colour, which is the one Apply changes.
    ThisDwellingBar->setAutoFillBackground(true);
    ThisDwellingBar->setFixedHeight(16);
    PlumbingSG->setObjectName(QStringLiteral("PlumbingSG"));
    // The headings arrive as the first data row, so Qt's own headers are hidden. They still manage
    // the section sizes and still send sectionResized.
    PlumbingSG->horizontalHeader()->hide();
    PlumbingSG->verticalHeader()->hide();
    PlumbingSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlumbingSG->setSelectionMode(QAbstractItemView::SingleSelection);
    PlumbingSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PlumbingSG->setWordWrap(true);
    PlumbingSG->setTextElideMode(Qt::ElideNone);
    // The view does not take ownership of a delegate, so the grid is also made its parent and
    // deletes it.
    PlumbingSG->setItemDelegate(new PlumbingCellDelegate(PlumbingSG));
    // Column 1 takes the width the others leave; the rows follow the columns' widths.
    PlumbingSG->horizontalHeader()->setMinimumSectionSize(0);
    // Wrapped text needs a new height whenever a column's width changes, for instance when the
    // window is resized and column 1 stretches. Passing the grid as the context object ends the
    // connection when the grid is destroyed.
    QObject::connect(PlumbingSG->horizontalHeader(), &QHeaderView::sectionResized, PlumbingSG,
                     [Grid = PlumbingSG] { Grid->resizeRowsToContents(); });
    DeleteInstallationBT->setObjectName(QStringLiteral("DeleteInstallationBT"));
    QFont bold = ThisDwelling1ST->font();
    bold.setBold(true);
    ThisDwelling1ST->setFont(bold);

    auto* layout = new QVBoxLayout(&Panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ThisDwelling1ST);
    // The fixed marks: the usage limits a dwelling is compared with, a grey bar each.
    auto* marks = new QGridLayout;
    marks->setHorizontalSpacing(8);
    marks->setVerticalSpacing(3);
    int row = 0;
    for (int litres : {125, 120, 105, 80}) {
        auto* mark = new QFrame(&Panel);
        // Two pixels per litre: 125 litres give 250 pixels and 80 give 160. The dwelling's bar
        // arrives at the same scale in BarWidth, so the lengths can be compared directly; a change
        // of the factor has to be made in both places and in the column's minimum width below.
        mark->setFixedSize(2 * litres, 12);
        mark->setStyleSheet(QStringLiteral("background-color: #a0a0a0;"));
        marks->addWidget(mark, row, 0, Qt::AlignLeft);
        marks->addWidget(new QLabel(QString::number(litres) + QStringLiteral(" litres/person/day")),
                         row++, 1);
    }
    // The loop leaves row at 4, so the dwelling's own bar comes directly under the four marks and
    // starts at the same left edge.
    marks->addWidget(ThisDwellingBar, row, 0, Qt::AlignLeft);
    marks->addWidget(ThisDwelling2ST, row, 1);
    marks->setColumnMinimumWidth(0, 2 * 125);
    marks->setColumnStretch(2, 1);
    layout->addLayout(marks);
    layout->addWidget(PlumbingSG, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddInstallationBT);
    buttons->addWidget(EditInstallationBT);
    buttons->addWidget(DeleteInstallationBT);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* exportRow = new QHBoxLayout;
    exportRow->addStretch(1);
    exportRow->addWidget(SendAllInstallationsToExcellBT);
    layout->addLayout(exportRow);
}

// Shows the same usage text as the heading and beside the bar, then colours the bar and refills
// the grid.
void WaterResultPanel::Apply(const WaterPanelContents& C) {
    ThisDwelling1ST->setText(C.ThisDwelling);
    ThisDwelling2ST->setText(C.ThisDwelling);
    // A width of 0 or less still draws a line one pixel wide, so the bar does not vanish.
    ThisDwellingBar->setFixedWidth(std::max(1, C.BarWidth));
    QPalette palette = ThisDwellingBar->palette();
    palette.setColor(QPalette::Window, C.BarColour);
    ThisDwellingBar->setPalette(palette);
    FillPlumbingTable(C.Rows);
}

// Rebuilds the whole grid from Rows, whose first entry is the heading. Items are made afresh, so a
// selection or an item pointer from before the call does not survive it. The order matters at the
// end: column widths first, row heights last, because the wrapping depends on the widths.
void WaterResultPanel::FillPlumbingTable(const std::vector<PlumbingRow>& Rows) {
    PlumbingSG->clear();
    PlumbingSG->setColumnCount(7);
    PlumbingSG->setRowCount(static_cast<int>(Rows.size()));
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(Rows[r].Cells[c]);
            // A cell without a level gets no data under this role, so the delegate reads an
            // invalid QVariant there and can tell it from level 0.
            if (Rows[r].Level[c] >= 0)
                item->setData(PlumbingLevelRole, Rows[r].Level[c]);
            // The heading row is bold whatever its style codes say; other rows follow their own
            // flags.
            if (Rows[r].Bold[c] || r == 0) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            if (r == 0)
                item->setBackground(PlumbingSG->palette().button());
            // Columns 3 to 6 are aligned right, columns 0 to 2 left.
            item->setTextAlignment(c >= 3 ? (Qt::AlignRight | Qt::AlignVCenter)
                                          : (Qt::AlignLeft | Qt::AlignVCenter));
            PlumbingSG->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // With no rows there is no heading to hold in place, hence 0.
    SetGridFixedRows(PlumbingSG, Rows.empty() ? 0 : 1);
    // Hidden but still filled: column 0 carries the text from which PlumbingRowInstallation gets a
    // row's installation number.
    PlumbingSG->setColumnHidden(0, true);
    // Columns 2 to 6 64 pixels, or the longest word of their heading.
    const QFontMetrics words(PlumbingSG->font());
    // Headings may wrap between words but should not break inside one, so the widest single word
    // decides. A tenth and 10 pixels are added, as the metrics are of the grid's font while the
    // heading is drawn bold. A word of 60 pixels gives 66 + 10 = 76; one of 40 gives 54, and the
    // column stays at 64.
    for (int c = 2; c < 7; ++c) {
        int width = 64;
        if (!Rows.empty())
            for (const QString& word :
                 Rows.front().Cells[static_cast<std::size_t>(c)].split(QLatin1Char(' ')))
                width = std::max(width, words.horizontalAdvance(word) * 11 / 10 + 10);
        PlumbingSG->setColumnWidth(c, width);
    }
    // Set here and not in the constructor, because section 1 must exist before its mode can be
    // set.
    PlumbingSG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Needed besides the sectionResized connection: when new rows leave the widths as they were,
    // no signal comes, yet the texts may need other heights.
    PlumbingSG->resizeRowsToContents();
}

// Places the two lists side by side with the move buttons between them and the group's results
// below. The captions of the TFEE and DFEE lines are members, unlike the other captions, so
// callers can reach them as well as the values.
MultipleDwellingsResultPanel::MultipleDwellingsResultPanel(QWidget& Panel)
    : DwellingsInLB(new QListWidget(&Panel)), AvailableDwellingsLB(new QListWidget(&Panel)),
      AddDwellingBT(new QPushButton(QStringLiteral("Add >>"), &Panel)),
      RemoveDwellingBT(new QPushButton(QStringLiteral("<< Remove"), &Panel)),
      TotalFloorAreaST(Value(Panel, "TotalFloorAreaST")),
      AverageTERST(Value(Panel, "AverageTERST")), AverageDERST(Value(Panel, "AverageDERST")),
      MultipleDwellingsCompliance_TER_DER_ST(
          Value(Panel, "MultipleDwellingsCompliance_TER_DER_ST")),
      AverageTFEELB(Value(Panel, "AverageTFEELB")), AverageDFEELB(Value(Panel, "AverageDFEELB")),
      AverageTFEEST(Value(Panel, "AverageTFEEST")), AverageDFEEST(Value(Panel, "AverageDFEEST")),
      MultipleDwellingsCompliance_TFEE_DFEE_LB(
          Value(Panel, "MultipleDwellingsCompliance_TFEE_DFEE_LB")),
      MultipleDwellingsCompliance_TFEE_DFEE_ST(
          Value(Panel, "MultipleDwellingsCompliance_TFEE_DFEE_ST")) {
    DwellingsInLB->setObjectName(QStringLiteral("DwellingsInLB"));
    AvailableDwellingsLB->setObjectName(QStringLiteral("AvailableDwellingsLB"));
    AddDwellingBT->setObjectName(QStringLiteral("AddDwellingBT"));
    RemoveDwellingBT->setObjectName(QStringLiteral("RemoveDwellingBT"));
    for (QListWidget* list : {DwellingsInLB, AvailableDwellingsLB}) {
        // Entries are sorted as they are inserted, so a list row need not match the index in the
        // QStringList given to Apply. Identify a dwelling by its text, not by its row.
        list->setSortingEnabled(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    AverageTFEELB->setText(QStringLiteral("Average TFEE"));
    AverageDFEELB->setText(QStringLiteral("Average DFEE"));
    MultipleDwellingsCompliance_TFEE_DFEE_LB->setText(QStringLiteral("DFEE compliance"));

    auto* layout = new QGridLayout(&Panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(BoldCaption(QStringLiteral("Available SAP V98/V99 Dwellings")), 0, 0);
    layout->addWidget(BoldCaption(QStringLiteral("Dwellings in this multiple dwelling")), 0, 2);
    layout->addWidget(AvailableDwellingsLB, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(AddDwellingBT);
    buttons->addWidget(RemoveDwellingBT);
    buttons->addStretch(1);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(DwellingsInLB, 1, 2);
    // The lists share the spare width equally, and the button column keeps its natural width.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);

    // The group's results under the lists: caption and value in pairs.
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(12);
    int row = 0;
    // Uses Caption2 as the caption when one is given and ignores Caption then; otherwise it makes
    // a new label. The row advances only with the second addWidget, which keeps caption and value
    // on one line.
    const auto line = [&](const QString& Caption, QLabel* Shown, QLabel* Caption2 = nullptr) {
        results->addWidget(Caption2 ? Caption2 : new QLabel(Caption, &Panel), row, 0);
        results->addWidget(Shown, row++, 1);
    };
    line(QStringLiteral("Total floor area (m²)"), TotalFloorAreaST);
    line(QStringLiteral("Average TER"), AverageTERST);
    line(QStringLiteral("Average DER"), AverageDERST);
    line(QStringLiteral("DER compliance"), MultipleDwellingsCompliance_TER_DER_ST);
    line({}, AverageTFEEST, AverageTFEELB);
    line({}, AverageDFEEST, AverageDFEELB);
    line({}, MultipleDwellingsCompliance_TFEE_DFEE_ST, MultipleDwellingsCompliance_TFEE_DFEE_LB);
    results->setColumnStretch(2, 1);
    layout->addLayout(results, 2, 0, 1, 3);
}

// Refills the two lists only; the result labels keep their texts and have to be set by the caller.
// Clearing drops the selection in both lists, so a selected name must be read before this call.
void MultipleDwellingsResultPanel::Apply(const MultipleDwellingsPanelContents& C) {
    DwellingsInLB->clear();
    DwellingsInLB->addItems(C.DwellingsIn);
    AvailableDwellingsLB->clear();
    AvailableDwellingsLB->addItems(C.AvailableDwellings);
}
