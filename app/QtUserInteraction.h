/*
 * Puts Qt dialogs behind the UserInteraction interface; the parent widget is the object's only
 * state.
 */
#pragma once

#include "core/seams/UserInteraction.h"

class QWidget;

// Message boxes, prompts, file and folder choosers and progress windows over Qt dialogs.
class QtUserInteraction final : public UserInteraction {
public:
    explicit QtUserInteraction(QWidget* parent = nullptr) : m_parent(parent) {}
    MessageResult showMessage(const MessageRequest& request) override;
    bool promptText(const QString& caption, const QString& prompt, QString& value) override;
    std::unique_ptr<ProgressWindow> openProgress(const QString& caption) override;
    bool chooseFile(const FileChoiceRequest& request, QString& fileName) override;
    bool chooseFolder(const QString& title, const QString& startFolder, QString& folder) override;

private:
    // Not owned, so it must outlive this object. Null gives dialogs with no window to belong to,
    // as RunCalvix needs before the main window exists.
    QWidget* m_parent;
};
