#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QPrinter;
class TzCheckPreviewForm;

// What the main window's print commands keep between commands: the printer with the choices of
// the last print dialog and printer set-up (made on first use), and the compliance-check preview
// made by the first preview command. A child of the window, freed with it.
class PrintCommandsState final : public QObject {
public:
    explicit PrintCommandsState(QObject* Window);
    ~PrintCommandsState() override;

    QPrinter& printer();
    QPointer<TzCheckPreviewForm> CheckPreview;

private:
    std::unique_ptr<QPrinter> m_printer;
};
