// The buttons, labels and panels of the SAP result panels that open the compliance-check preview
// at their tab, and its redrawing after each refresh of those panels.
#include "app/TCalvixMainForm.h"
#include "app/commands/print/CheckPreviewLayout.h"
#include "app/mainwindow/SapResultPanels.h"
#include "printing/widgets/TzCheckPreviewForm.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <utility>

namespace {

// Opens the preview at the sender of a label or panel that was clicked. The labels come before
// the panel they lie on, so a click on one of them is its own and goes no further.
class PreviewClickFilter final : public QObject {
public:
    PreviewClickFilter(TCalvixMainForm& Window,
                       std::vector<std::pair<QWidget*, PreviewSender>> Senders)
        : QObject(&Window), m_window(Window), m_senders(std::move(Senders)) {
        for (const auto& [widget, sender] : m_senders)
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::MouseButtonRelease)
            return false;
        for (const auto& [widget, sender] : m_senders)
            if (widget == Watched) {
                m_window.ShowPreviewForm(sender);
                return true;
            }
        return false;
    }

private:
    TCalvixMainForm& m_window;
    std::vector<std::pair<QWidget*, PreviewSender>> m_senders;
};

} // namespace

void TCalvixMainForm::ConnectPreviewSenders(SapV98ResultPanel& Controls) {
    using enum PreviewSender;
    for (const auto& [button, sender] :
         {std::pair{Controls.ActualSAPV98SB, DERButton},
          std::pair{Controls.NotionalCERV98SB, TERButton}, std::pair{Controls.FEEV98SB, FEEButton},
          std::pair{Controls.TFEEV98SB, TFEEButton}})
        connect(button, &QPushButton::clicked, this, [this, s = sender] { ShowPreviewForm(s); });
    new PreviewClickFilter(*this, {{Controls.ComplianceV98LB, CompliancePanel},
                                   {Controls.ComplianceV98PN, CompliancePanel},
                                   {Controls.OverheatingST2, Overheating},
                                   {Panel1, ResultsPanel}});
}

void TCalvixMainForm::ConnectPreviewSenders(Sap970ResultPanel& Controls) {
    using enum PreviewSender;
    connect(Controls.ActualSAPSB, &QPushButton::clicked, this,
            [this] { ShowPreviewForm(CarbonIndex); });
    new PreviewClickFilter(*this, {{Controls.ComplianceLB, CompliancePanel},
                                   {Controls.CompliancePN, CompliancePanel},
                                   {Controls.ActualUvalueLB, AverageUvalue}});
}

void TCalvixMainForm::RedrawCheckPreview() {
    if (TzCheckPreviewForm* preview = CheckPreviewForm(); preview && preview->isVisible())
        preview->redraw();
}
