#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "printing/sapreport/SectionsToPrint.h"
#include "uvalueui/TfrmKivoBase.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QToolButton;

// The main window's commands behind the dialog's three printer buttons: printer set-up, the
// options where the margins are set, and the report font. An empty command does nothing.
struct SectionsToPrintCommands {
    std::function<void()> PrinterSetup;
    std::function<void()> PrinterMargins;
    std::function<void()> PrinterFont;
};

// "Sections To Print": the sections and options of a SAP report as 24 boxes. The dialog edits a
// SectionsToPrint value and hands it back (loadFrom, saveTo); its rules are those of the value.
// On showing, the compliance boxes follow the building selected in the project tree; OK with no
// section ticked is refused with a message.
class TSectionsToPrintDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TSectionsToPrintDlg(QWidget* parent = nullptr);

    // The boxes' states (ticked, enabled, shown) and the compliance hints from the value.
    void loadFrom(const SectionsToPrint& Value);
    void saveTo(SectionsToPrint& Value) const;
    SectionsToPrint value() const;

    void setCommands(SectionsToPrintCommands Commands) { m_commands = std::move(Commands); }

    QCheckBox* box(SectionBox Box) const { return m_boxes[static_cast<std::size_t>(Box)]; }

    QGroupBox* SectionsGB;
    QGroupBox* PrinterOptionsGB;
    QToolButton* CheckAllBtn;
    QToolButton* UncheckAllBtn;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose(int result) override;

private:
    // Applies a rule of the value to the boxes.
    void change(const std::function<void(SectionsToPrint&)>& Rule);

    std::array<QCheckBox*, SectionBoxCount> m_boxes{};
    SectionsToPrintCommands m_commands;
};
