/*
 * Decides whether four small dialogs may close, working only on the values passed in: each
 * function returns an empty list when it has no objection, or a single message for the dialog to
 * show.
 */
#include "app/dialogs/ShellDialogChecks.h"

CloseCheckMessages NewWhatCloseChecks(const NewWhatCloseFacts& Facts) {
    if (Facts.Cancelled || !Facts.TemplatePanelShown || !Facts.CategoryChosen ||
        Facts.TemplateChosen)
        return {};
    return {CloseCheckMessage::Information(
                QStringLiteral("Please select a U-value template from the list."))
                .focus(QStringLiteral("UvalueTemplatesCB"))
                .droppingDown()};
}

CloseCheckMessages EngineerCodeCloseChecks(const QString& Code) {
    // The test for an empty code comes first because front() needs at least one character. Only
    // that first character counts: "B7" passes, "b" is refused.
    if (!Code.isEmpty() && Code.front() >= u'A' && Code.front() <= u'Z')
        return {};
    return {CloseCheckMessage::Error(QStringLiteral("Please enter a character, A to Z."))
                .focus(QStringLiteral("EngCodeEC"))};
}

CloseCheckMessages ContactDetailsCloseChecks(bool Cancelled, const QString& Address,
                                             const QString& Subject) {
    // Trimming makes an entry of spaces count as empty; one message covers both fields.
    if (Cancelled || (!Address.trimmed().isEmpty() && !Subject.trimmed().isEmpty()))
        return {};
    return {CloseCheckMessage::Information(
        QStringLiteral("Please enter an email address and a email subject."))};
}

CloseCheckMessages SelectObjectCloseChecks(bool Cancelled, bool EntrySelected) {
    if (Cancelled || EntrySelected)
        return {};
    return {CloseCheckMessage::Information(QStringLiteral("Select a U-value to import."))
                .focus(QStringLiteral("ObjectsLB"))};
}
