#pragma once

#include "core/seams/CloseCheckMessage.h"

#include <QString>

// The close checks of the shell's small dialogs, over the values they read; the dialogs show the
// messages through the close-check walker (corewidgets/dialogs/CloseCheckWalker.h).

// The "New" dialog: unless Cancel was pressed or the template panel is hidden, a category chosen
// without a template is refused (the "Templates" list then drops down). No category is accepted.
struct NewWhatCloseFacts {
    bool Cancelled = false;
    bool TemplatePanelShown = false;
    bool CategoryChosen = false;
    bool TemplateChosen = false;
};
CloseCheckMessages NewWhatCloseChecks(const NewWhatCloseFacts& Facts);

// The engineer code: the first character must be a capital letter A to Z, however the dialog is
// closed (an error box; the focus goes back to the edit).
CloseCheckMessages EngineerCodeCloseChecks(const QString& Code);

// The contact details: unless Cancel was pressed, the address and the subject, each trimmed,
// must both be filled in; the body may be empty.
CloseCheckMessages ContactDetailsCloseChecks(bool Cancelled, const QString& Address,
                                             const QString& Subject);

// The import of an object from a project: unless Cancel was pressed, an entry must be selected.
CloseCheckMessages SelectObjectCloseChecks(bool Cancelled, bool EntrySelected);
