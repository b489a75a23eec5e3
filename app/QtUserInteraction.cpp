/*
 * Answers requests for messages, prompts, file choices and progress made through the
 * UserInteraction interface, each with a Qt dialog over the parent widget given at construction. A
 * message request holds its buttons as a bit set; one table turns it into Qt buttons before the
 * box runs and turns the pressed button back into a result afterwards. The prompt and the choosers
 * write to their output argument only after the user accepts, so a cancelled dialog leaves the
 * caller's value as it was. A progress window is an object of its own, held by the caller.
 */
#include "app/QtUserInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <array>
#include <utility>

namespace {

// Button flags of the seam and the Qt buttons and results they stand for.
struct ButtonMapping {
    unsigned flag;
    QMessageBox::StandardButton button;
    MessageResult result;
};

// showMessage reads the rows both ways, so a flag without a row here would get no button and no
// result of its own.
constexpr std::array<ButtonMapping, 9> kButtons{{
    {MessageButtons::Ok, QMessageBox::Ok, MessageResult::Ok},
    {MessageButtons::Cancel, QMessageBox::Cancel, MessageResult::Cancel},
    {MessageButtons::Abort, QMessageBox::Abort, MessageResult::Abort},
    {MessageButtons::Retry, QMessageBox::Retry, MessageResult::Retry},
    {MessageButtons::Ignore, QMessageBox::Ignore, MessageResult::Ignore},
    {MessageButtons::Yes, QMessageBox::Yes, MessageResult::Yes},
    {MessageButtons::No, QMessageBox::No, MessageResult::No},
    {MessageButtons::NoToAll, QMessageBox::NoToAll, MessageResult::NoToAll},
    {MessageButtons::YesToAll, QMessageBox::YesToAll, MessageResult::YesToAll},
}};

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

class QtProgressWindow final : public ProgressWindow {
public:
    QtProgressWindow(QWidget* parent, const QString& caption)
        : m_dialog(caption, QString(), 0, 100, parent) {
        m_dialog.setWindowTitle(caption);
        m_dialog.setCancelButton(nullptr);
        // Qt otherwise waits some seconds before it shows a progress dialog.
        m_dialog.setMinimumDuration(0);
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.show();
        // Paints the window now, since the caller's work may hold up the event loop from here on.
        refresh();
    }
    void setCaption(const QString& caption) override { m_dialog.setWindowTitle(caption); }
    void setMessage(const QString& message) override { m_dialog.setLabelText(message); }
    void setRange(int minimum, int maximum) override { m_dialog.setRange(minimum, maximum); }
    // Qt processes events inside setValue of a modal dialog, so timers and slots can run in the
    // middle of the caller's work, as they can in refresh.
    void setPosition(int position) override { m_dialog.setValue(position); }
    void refresh() override { QApplication::processEvents(); }
    // The Cancel button appears once the work asks for it the first time: work that cannot stop
    // never shows one.
    bool cancelRequested() const override {
        if (!m_cancelShown) {
            m_cancelShown = true;
            m_dialog.setCancelButtonText(QStringLiteral("Cancel"));
        }
        return m_dialog.wasCanceled();
    }

private:
    // Mutable because cancelRequested, a const call, changes the dialog when it adds the button.
    mutable QProgressDialog m_dialog;
    mutable bool m_cancelShown = false;
};

} // namespace

MessageResult QtUserInteraction::showMessage(const MessageRequest& request) {
    QMessageBox box(iconFor(request.kind),
                    request.caption.isEmpty() ? QStringLiteral("Calvix") : request.caption,
                    request.text, QMessageBox::NoButton, m_parent);
    for (const auto& mapping : kButtons) {
        if (request.buttons & mapping.flag) {
            QPushButton* button = box.addButton(mapping.button);
            if (mapping.result == request.defaultResult)
                box.setDefaultButton(button);
        }
    }
    // With no flags set the box still gets an OK button, but pressing it matches no row below,
    // because the request lacks that flag, and the caller gets defaultResult.
    if (request.buttons == 0)
        box.addButton(QMessageBox::Ok);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& mapping : kButtons)
        if (mapping.button == pressed && (request.buttons & mapping.flag))
            return mapping.result;
    // Closing the box with its title bar button counts as Cancel when offered.
    return (request.buttons & MessageButtons::Cancel) ? MessageResult::Cancel
                                                      : request.defaultResult;
}

bool QtUserInteraction::promptText(const QString& caption, const QString& prompt, QString& value) {
    bool accepted = false;
    // The accepted flag tells an empty answer from a cancelled prompt; the text is empty in both
    // cases.
    const QString answer =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, value, &accepted);
    if (accepted)
        value = answer;
    return accepted;
}

std::unique_ptr<ProgressWindow> QtUserInteraction::openProgress(const QString& caption) {
    return std::make_unique<QtProgressWindow>(m_parent, caption);
}

bool QtUserInteraction::chooseFile(const FileChoiceRequest& request, QString& fileName) {
    // Folder and suggested name join into one start path: "C:/Work" and "House.txt" give
    // "C:/Work/House.txt". Without a folder the name stands alone.
    QString start = request.startFolder;
    if (!request.suggestedName.isEmpty())
        start =
            start.isEmpty() ? request.suggestedName : QDir(start).filePath(request.suggestedName);
    // The caller asks about overwriting an existing file itself.
    const QString answer =
        request.mode == FileChoiceMode::Save
            ? QFileDialog::getSaveFileName(m_parent, request.title, start, request.filters, nullptr,
                                           QFileDialog::DontConfirmOverwrite)
            : QFileDialog::getOpenFileName(m_parent, request.title, start, request.filters);
    // Qt reports a cancelled chooser as an empty name.
    if (answer.isEmpty())
        return false;
    fileName = answer;
    return true;
}

bool QtUserInteraction::chooseFolder(const QString& title, const QString& startFolder,
                                     QString& folder) {
    const QString answer = QFileDialog::getExistingDirectory(m_parent, title, startFolder);
    if (answer.isEmpty())
        return false;
    folder = answer;
    return true;
}
