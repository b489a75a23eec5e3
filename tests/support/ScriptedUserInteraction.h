#pragma once

#include "core/seams/UserInteraction.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// A fake person: records every message, prompt and progress window and plays
// back the answers queued by the test. With no answer queued a message box
// returns its default answer and a prompt accepts its default value.
class ScriptedUserInteraction final : public UserInteraction {
public:
    struct ProgressRecord {
        QString caption;
        QStringList messages;
        QStringList log; // the lines of the window's log
        int minimum = 0;
        int maximum = 0;
        int lastPosition = 0;
        bool closed = false;
        // The times the work asked whether Cancel was pressed.
        int cancelChecks = 0;
    };

    MessageResult showMessage(const MessageRequest& request) override;
    bool promptText(const QString& caption, const QString& prompt, QString& value) override;
    std::unique_ptr<ProgressWindow> openProgress(const QString& caption) override;
    bool chooseFile(const FileChoiceRequest& request, QString& fileName) override;
    bool chooseFolder(const QString& title, const QString& startFolder, QString& folder) override;

    void queueAnswer(MessageResult answer) { m_answers.push_back(answer); }
    // An empty optional-like pair: accepted false means the person cancels.
    void queuePromptAnswer(const QString& text, bool accepted = true) {
        m_promptAnswers.push_back({text, accepted});
    }

    // The answer to the next file or folder chooser; accepted false cancels.
    // With none queued a chooser is cancelled.
    void queueChoice(const QString& path, bool accepted = true) {
        m_choices.push_back({path, accepted});
    }
    // The file choosers asked, and the titles of the folder choosers.
    const std::vector<FileChoiceRequest>& fileChoosers() const { return m_fileChoosers; }
    const QStringList& folderChoosers() const { return m_folderChoosers; }

    const std::vector<MessageRequest>& messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QStringList& prompts() const { return m_prompts; }
    const std::deque<ProgressRecord>& progressWindows() const { return m_progress; }
    // The progress windows opened from now on have their Cancel pressed once the work has asked
    // AfterChecks times (0: at the first question); -1 (the start) never.
    void pressCancelInProgress(int AfterChecks = 0) { m_cancelAfterChecks = AfterChecks; }
    void clear();

private:
    struct PromptAnswer {
        QString text;
        bool accepted;
    };
    int m_cancelAfterChecks = -1;
    std::vector<MessageRequest> m_messages;
    std::deque<MessageResult> m_answers;
    QStringList m_prompts;
    std::deque<PromptAnswer> m_promptAnswers;
    std::deque<ProgressRecord> m_progress;
    std::deque<PromptAnswer> m_choices;
    std::vector<FileChoiceRequest> m_fileChoosers;
    QStringList m_folderChoosers;

    // The next queued answer into text; with none queued, acceptedWhenNone.
    static bool takeAnswer(std::deque<PromptAnswer>& answers, QString& text, bool acceptedWhenNone);
};

// The interaction installed for the current test (reset before each test).
ScriptedUserInteraction& TestUser();
