#pragma once

#include "app/dialogs/TMultiCalcContactDetailsForm.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QPrinter;
class TzCheckPreviewForm;

// What the main window's print commands keep between commands: the printer with the choices of
// the last print dialog and printer set-up (made on first use), the compliance-check preview
// made by the first preview command, and the last e-mail's details. A child of the window, freed
// with it.
class PrintCommandsState final : public QObject {
public:
    explicit PrintCommandsState(QObject* Window);
    ~PrintCommandsState() override;

    QPrinter& printer();
    QPointer<TzCheckPreviewForm> CheckPreview;
    // The address, subject and body of the last "Email PDF", offered again for the next.
    ContactDetails LastContact;

private:
    std::unique_ptr<QPrinter> m_printer;
};
