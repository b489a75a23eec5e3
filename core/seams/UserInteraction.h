#pragma once

#include <QString>
#include <memory>

// The one seam between engine, model and file code and the person using the
// program. Code below the widget libraries never opens a window: it calls the
// free functions below, which forward to the installed UserInteraction. The GUI
// installs an implementation over Qt dialogs; tests install a scripted fake.
//
// While the program runs as the automation object or the multi-calc client the
// free functions never reach the implementation: they log the text and return
// the default answer, so nothing blocks.

// Plain is a box without an icon.
enum class MessageKind { Information, Warning, Error, Confirmation, Plain };

// Answers of a message box. The values follow the classic dialog result codes.
enum class MessageResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    NoToAll = 9,
    YesToAll = 10,
};

// Buttons offered by a message box (a set of flags).
namespace MessageButtons {
enum : unsigned {
    Ok = 1u << 0,
    Cancel = 1u << 1,
    Abort = 1u << 2,
    Retry = 1u << 3,
    Ignore = 1u << 4,
    Yes = 1u << 5,
    No = 1u << 6,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    OkCancel = Ok | Cancel,
    YesNo = Yes | No,
    YesNoCancel = Yes | No | Cancel,
};
} // namespace MessageButtons

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString caption; // empty: the program's title
    QString text;
    unsigned buttons = MessageButtons::Ok;
    // Answer given when nobody can be asked, and the focused button.
    MessageResult defaultResult = MessageResult::Ok;
};

// A progress window kept open while long work runs.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setMessage(const QString& message) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setPosition(int position) = 0;
    // Lets the window repaint (and the program stay responsive) during work.
    virtual void refresh() = 0;
    // The window's log of lines (a window without one ignores them).
    virtual void appendLog(const QString& line) { (void)line; }
    virtual void clearLog() {}
    // The person asked to stop the work (a window without a Cancel button never does). Work
    // that can stop asks between its steps.
    virtual bool cancelRequested() const { return false; }
};

// A file chooser: open an existing file or name one to save.
enum class FileChoiceMode { Open, Save };

struct FileChoiceRequest {
    FileChoiceMode mode = FileChoiceMode::Open;
    QString title;
    // Filters as "PDF files (*.pdf);;All files (*)"; empty: every file.
    QString filters;
    QString startFolder;
    // The name offered in a save chooser (a bare name or a path).
    QString suggestedName;
};

class UserInteraction {
public:
    virtual ~UserInteraction() = default;
    virtual MessageResult showMessage(const MessageRequest& request) = 0;
    // Asks for one line of text; value holds the default on entry and the
    // answer on return. Returns false when the person cancelled.
    virtual bool promptText(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual std::unique_ptr<ProgressWindow> openProgress(const QString& caption) = 0;
    // Asks for a file; fileName holds the chosen path on return. False when the
    // person cancelled. A save chooser asks nothing about an existing file: the
    // caller decides whether to overwrite it. An interaction without choosers
    // answers as a person who cancels.
    virtual bool chooseFile(const FileChoiceRequest& request, QString& fileName) {
        (void)request;
        (void)fileName;
        return false;
    }
    // Asks for a folder, starting at startFolder; false when cancelled.
    virtual bool chooseFolder(const QString& title, const QString& startFolder, QString& folder) {
        (void)title;
        (void)startFolder;
        (void)folder;
        return false;
    }
};

// Installs the implementation (not owned); nullptr restores the headless
// default, which logs every message and returns its default answer.
void SetUserInteraction(UserInteraction* implementation);
UserInteraction& CurrentUserInteraction();

MessageResult ShowMessage(const MessageRequest& request);
void ShowInformation(const QString& text, const QString& caption = {});
void ShowWarning(const QString& text, const QString& caption = {});
void ShowError(const QString& text, const QString& caption = {});
// A confirmation box with the given buttons; returns the button pressed.
MessageResult AskConfirmation(const QString& text, unsigned buttons = MessageButtons::YesNo,
                              MessageResult defaultResult = MessageResult::Yes,
                              const QString& caption = {});
bool PromptText(const QString& caption, const QString& prompt, QString& value);
// With nobody to ask (automation mode, no implementation installed) both
// answer false: no file is chosen.
bool ChooseFile(const FileChoiceRequest& request, QString& fileName);
bool ChooseFolder(const QString& title, const QString& startFolder, QString& folder);
// Never null: in automation mode a progress window that shows nothing.
std::unique_ptr<ProgressWindow> OpenProgress(const QString& caption);
