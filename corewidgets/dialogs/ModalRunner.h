#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <utility>

class QDialog;

// Runs a sub-dialog (an editor, a picker, a small form) modally and returns its
// result. Every dialog opens its sub-dialogs through RunModal, never through
// exec() itself, so that tests answer them by script and nothing blocks.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int run(QDialog& dialog) = 0;
};

// Installs the runner (not owned); nullptr restores the program's runner,
// which calls exec().
void SetModalRunner(ModalRunner* runner);
ModalRunner& CurrentModalRunner();
int RunModal(QDialog& dialog);

// The tests' runner: each dialog run takes the next queued answer, a function
// that sets the dialog's controls and returns the result to close it with
// (QDialog::Accepted for OK, QDialog::Rejected for Cancel). The dialog is then
// closed through done(), so its close checks run (an answer may instead click
// the dialog's own OK or Cancel button, which closes it the same way). A close
// the checks refuse takes the next answer, as a person would try again; with no
// answer left the run ends Rejected, without closing through done(). exec() is
// never called. Installed for the runner's lifetime; the previous runner comes back
// when it is destroyed.
class ScriptedModalRunner final : public ModalRunner {
public:
    using Answer = std::function<int(QDialog&)>;

    ScriptedModalRunner();
    ~ScriptedModalRunner() override;
    ScriptedModalRunner(const ScriptedModalRunner&) = delete;
    ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;

    void queue(Answer answer) { m_answers.push_back(std::move(answer)); }
    int run(QDialog& dialog) override;

    // Object names of the dialogs run, in the order they were opened.
    const QStringList& opened() const { return m_opened; }
    // How many closes the dialogs' checks refused.
    int refusedCloses() const { return m_refused; }
    // Answers not taken.
    std::size_t pendingAnswers() const { return m_answers.size(); }

private:
    std::deque<Answer> m_answers;
    QStringList m_opened;
    int m_refused = 0;
    ModalRunner* m_previous;
};
