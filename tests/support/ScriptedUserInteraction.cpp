/*
 * Answers the program's questions from queues and records what was asked. Message boxes, prompts
 * and choosers note the request first, then take the front answer of their queue. File and folder
 * choosers share one queue, so their answers must be queued in the order the choosers open. A
 * progress window writes straight into its record, so none may still be open when clear empties
 * the records.
 */
#include "tests/support/ScriptedUserInteraction.h"

namespace {

class RecordingProgress final : public ProgressWindow {
public:
    RecordingProgress(ScriptedUserInteraction::ProgressRecord& record, int cancelAfterChecks)
        : m_record(record), m_cancelAfterChecks(cancelAfterChecks) {}
    ~RecordingProgress() override { m_record.closed = true; }
    void setCaption(const QString& caption) override { m_record.caption = caption; }
    void setMessage(const QString& message) override { m_record.messages << message; }
    void setRange(int minimum, int maximum) override {
        m_record.minimum = minimum;
        m_record.maximum = maximum;
    }
    void setPosition(int position) override { m_record.lastPosition = position; }
    void refresh() override {}
    void appendLog(const QString& line) override { m_record.log << line; }
    void clearLog() override { m_record.log.clear(); }
    bool cancelRequested() const override {
        // With a limit of 2, the first two calls see the counts 0 and 1 and give false; the third
        // sees 2 and gives true, as do later ones. A negative limit ends the test before the
        // count, so cancelChecks stays 0.
        return m_cancelAfterChecks >= 0 && m_record.cancelChecks++ >= m_cancelAfterChecks;
    }

private:
    ScriptedUserInteraction::ProgressRecord& m_record;
    int m_cancelAfterChecks;
};

} // namespace

MessageResult ScriptedUserInteraction::showMessage(const MessageRequest& request) {
    m_messages.push_back(request);
    if (m_answers.empty())
        return request.defaultResult;
    const MessageResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool ScriptedUserInteraction::promptText(const QString& caption, const QString& prompt,
                                         QString& value) {
    m_prompts << (caption + QStringLiteral(": ") + prompt);
    return takeAnswer(m_promptAnswers, value, true);
}

std::unique_ptr<ProgressWindow> ScriptedUserInteraction::openProgress(const QString& caption) {
    m_progress.push_back(ProgressRecord{caption, {}, {}, 0, 0, 0, false, 0});
    // The window holds a reference to its record. Adding to the end of a deque leaves such
    // references valid, where a vector could move its elements.
    return std::make_unique<RecordingProgress>(m_progress.back(), m_cancelAfterChecks);
}

// Only an accepted answer changes text. After a cancel or with an empty queue the caller's value
// stays, which is how an unscripted prompt accepts its default.
bool ScriptedUserInteraction::takeAnswer(std::deque<PromptAnswer>& answers, QString& text,
                                         bool acceptedWhenNone) {
    if (answers.empty())
        return acceptedWhenNone;
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    if (answer.accepted)
        text = answer.text;
    return answer.accepted;
}

bool ScriptedUserInteraction::chooseFile(const FileChoiceRequest& request, QString& fileName) {
    m_fileChoosers.push_back(request);
    return takeAnswer(m_choices, fileName, false);
}

bool ScriptedUserInteraction::chooseFolder(const QString& title, const QString&, QString& folder) {
    m_folderChoosers << title;
    return takeAnswer(m_choices, folder, false);
}

QStringList ScriptedUserInteraction::messageTexts() const {
    QStringList texts;
    for (const auto& message : m_messages)
        texts << message.text;
    return texts;
}

void ScriptedUserInteraction::clear() {
    m_messages.clear();
    m_answers.clear();
    m_prompts.clear();
    m_promptAnswers.clear();
    m_progress.clear();
    m_choices.clear();
    m_fileChoosers.clear();
    m_folderChoosers.clear();
    m_cancelAfterChecks = -1;
}
