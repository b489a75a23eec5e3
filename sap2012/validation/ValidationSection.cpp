/*
 * Carries one section's counts and failure text from check to check, handing them to the shared
 * validation functions and finally storing the result.
 */
#include "sap2012/validation/ValidationSection.h"

#include "sapmodel/lookups/SapValidation.h"

// True on the first call only, so whichever kind of check comes first restarts the section.
bool ValidationSection::restart() {
    const bool first = !m_started;
    m_started = true;
    return first;
}

void ValidationSection::check(bool Passed, const QString& Message) {
    CheckAndCountValidation(m_section, Passed, Message, restart(), m_checks, m_passes, m_text);
}

void ValidationSection::checkFailureOnly(bool Passed, const QString& Message) {
    AddValidationMessage(m_section, Passed, Message, restart(), m_checks, m_passes, m_text);
}

void ValidationSection::finish() const {
    SetValidationSectionResult(m_text, m_section, m_passes, m_checks);
}
