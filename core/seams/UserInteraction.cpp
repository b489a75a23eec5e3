/*
 * Routes messages, prompts, choosers and progress windows either to the installed implementation
 * or to a built-in one that logs and answers at once. The message helpers fill a MessageRequest
 * and go through ShowMessage(); that and the other asking functions pick their target through
 * effective() on every call. The shared state is one plain pointer, set by SetUserInteraction()
 * and read without a lock.
 */
#include "core/seams/UserInteraction.h"

#include "core/CoreGlobals.h"
#include "core/Logging.h"

namespace {

// Leaves appendLog() and cancelRequested() at their base versions, so log lines vanish and the
// work is never asked to stop.
class SilentProgress final : public ProgressWindow {
public:
    void setCaption(const QString&) override {}
    void setMessage(const QString&) override {}
    void setRange(int, int) override {}
    void setPosition(int) override {}
    void refresh() override {}
};

const char* kindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return "information";
    case MessageKind::Warning:
        return "warning";
    case MessageKind::Error:
        return "error";
    case MessageKind::Confirmation:
        return "confirmation";
    case MessageKind::Plain:
        return "message";
    }
    return "message";
}

// Used when no person can be asked: logs and returns the default answer.
class HeadlessInteraction final : public UserInteraction {
public:
    MessageResult showMessage(const MessageRequest& request) override {
        qCInfo(lcMessages).noquote() << kindName(request.kind) << ":" << request.text;
        return request.defaultResult;
    }
    // Returning true with value untouched means the caller goes on with the default it passed in,
    // as if the person had accepted it.
    bool promptText(const QString& caption, const QString& prompt, QString& value) override {
        qCInfo(lcMessages).noquote() << "prompt:" << caption << prompt << "->" << value;
        return true;
    }
    std::unique_ptr<ProgressWindow> openProgress(const QString&) override {
        return std::make_unique<SilentProgress>();
    }
    bool chooseFile(const FileChoiceRequest& request, QString&) override {
        qCInfo(lcMessages).noquote() << "file chooser:" << request.title << "-> none";
        return false;
    }
    bool chooseFolder(const QString& title, const QString&, QString&) override {
        qCInfo(lcMessages).noquote() << "folder chooser:" << title << "-> none";
        return false;
    }
};

// Built on first use and kept until the program ends, so references handed out stay valid.
HeadlessInteraction& headless() {
    static HeadlessInteraction instance;
    return instance;
}

UserInteraction* installed = nullptr;

// Automation mode wins over an installed implementation. It is asked anew on each call, so a
// change of mode counts from the next message on.
UserInteraction& effective() {
    if (IsAutomationMode() || installed == nullptr)
        return headless();
    return *installed;
}

} // namespace

void SetUserInteraction(UserInteraction* implementation) {
    installed = implementation;
}

// Unlike effective(), this ignores automation mode: an installed implementation is returned even
// while the free functions bypass it.
UserInteraction& CurrentUserInteraction() {
    return installed ? *installed : headless();
}

MessageResult ShowMessage(const MessageRequest& request) {
    return effective().showMessage(request);
}

void ShowInformation(const QString& text, const QString& caption) {
    // The request takes caption before text, the reverse of the parameters here. Both are QString,
    // so a swap would compile unnoticed.
    ShowMessage({MessageKind::Information, caption, text, MessageButtons::Ok, MessageResult::Ok});
}

void ShowWarning(const QString& text, const QString& caption) {
    ShowMessage({MessageKind::Warning, caption, text, MessageButtons::Ok, MessageResult::Ok});
}

void ShowError(const QString& text, const QString& caption) {
    ShowMessage({MessageKind::Error, caption, text, MessageButtons::Ok, MessageResult::Ok});
}

// Unless told otherwise the default is Yes, which is also the answer when nobody can be asked. A
// question that must not be agreed to unattended needs another defaultResult.
MessageResult AskConfirmation(const QString& text, unsigned buttons, MessageResult defaultResult,
                              const QString& caption) {
    return ShowMessage({MessageKind::Confirmation, caption, text, buttons, defaultResult});
}

bool PromptText(const QString& caption, const QString& prompt, QString& value) {
    return effective().promptText(caption, prompt, value);
}

bool ChooseFile(const FileChoiceRequest& request, QString& fileName) {
    return effective().chooseFile(request, fileName);
}

bool ChooseFolder(const QString& title, const QString& startFolder, QString& folder) {
    return effective().chooseFolder(title, startFolder, folder);
}

std::unique_ptr<ProgressWindow> OpenProgress(const QString& caption) {
    auto window = effective().openProgress(caption);
    // An implementation may return null; the silent window takes its place so that callers can use
    // the result without a check.
    if (!window)
        window = std::make_unique<SilentProgress>();
    return window;
}
