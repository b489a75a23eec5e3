#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// One of the ten sections of the input checks of a SAP 2009/2012 dwelling while its checks run:
// the number of checks made and passed and the messages of the failed ones. The first check made
// restarts the section (and in section 1 empties the program-wide anomaly list); every failure
// also goes to that list as "%d|%s" (sapmodel/lookups/SapValidation.h).
class ValidationSection {
public:
    explicit ValidationSection(int Section) : m_section(Section) {}

    // A check that always counts.
    void check(bool Passed, const QString& Message);
    // A check that counts only when it fails.
    void checkFailureOnly(bool Passed, const QString& Message);
    // Stores the section's text and status (SetValidationSectionResult); once, at the end.
    void finish() const;

private:
    bool restart();

    int m_section;
    bool m_started = false;
    int m_checks = 0;
    int m_passes = 0;
    QString m_text;
};

// How a check counts: always (Counted) or only when it fails (FailureOnly).
enum class CheckKind { Counted, FailureOnly };
// The kind column of the tables: C always counts, M only when it fails.
inline constexpr CheckKind kC = CheckKind::Counted;
inline constexpr CheckKind kM = CheckKind::FailureOnly;

// One row of a section's table of checks over the section's facts: when the check is made
// (always without MadeWhen), when it passes (never without Passes) and its message, or, with
// FormattedMessage, a message made from the facts.
template <class Facts> struct ValidationCheck {
    using Condition = bool (*)(const Facts&);
    using Formatter = QString (*)(const Facts&);

    constexpr ValidationCheck(CheckKind K, Condition When, Condition Pass, QStringView Text)
        : Kind(K), MadeWhen(When), Passes(Pass), Message(Text) {}
    constexpr ValidationCheck(CheckKind K, Condition When, Condition Pass, Formatter Text)
        : Kind(K), MadeWhen(When), Passes(Pass), FormattedMessage(Text) {}

    CheckKind Kind;
    Condition MadeWhen;
    Condition Passes;
    QStringView Message;
    Formatter FormattedMessage = nullptr;
};

// Makes the checks of Table in order.
template <class Facts, std::size_t N>
void RunChecks(ValidationSection& Section, const Facts& With,
               const std::array<ValidationCheck<Facts>, N>& Table) {
    for (const ValidationCheck<Facts>& row : Table) {
        if (row.MadeWhen && !row.MadeWhen(With))
            continue;
        const bool passed = row.Passes && row.Passes(With);
        const QString message =
            row.FormattedMessage ? row.FormattedMessage(With) : row.Message.toString();
        if (row.Kind == CheckKind::Counted)
            Section.check(passed, message);
        else
            Section.checkFailureOnly(passed, message);
    }
}
