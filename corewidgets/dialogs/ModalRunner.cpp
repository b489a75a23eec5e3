#include "corewidgets/dialogs/ModalRunner.h"

#include <QDialog>

namespace {

class ExecRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner& execRunner() {
    static ExecRunner runner;
    return runner;
}

ModalRunner* installed = nullptr;

// A result no dialog closes with: done() left it in place when the close was refused.
constexpr int kStillOpen = -0x5eed;

} // namespace

void SetModalRunner(ModalRunner* runner) {
    installed = runner;
}

ModalRunner& CurrentModalRunner() {
    return installed != nullptr ? *installed : execRunner();
}

int RunModal(QDialog& dialog) {
    return CurrentModalRunner().run(dialog);
}

ScriptedModalRunner::ScriptedModalRunner() : m_previous(installed) {
    SetModalRunner(this);
}

ScriptedModalRunner::~ScriptedModalRunner() {
    SetModalRunner(m_previous);
}

int ScriptedModalRunner::run(QDialog& dialog) {
    m_opened << dialog.objectName();
    while (!m_answers.empty()) {
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        dialog.setResult(kStillOpen);
        const int pressed = answer(dialog);
        // An answer that clicked the dialog's own OK or Cancel button closed it already.
        if (dialog.result() != kStillOpen)
            return dialog.result();
        dialog.done(pressed);
        if (dialog.result() != kStillOpen)
            return dialog.result();
        ++m_refused;
    }
    dialog.setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
