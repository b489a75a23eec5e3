#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects, while it lives, the texts logged to one logging category (by its name, such as
// "calvix.messages"); other messages go on to the handler installed before it. One capture at a
// time.
class LogCapture {
public:
    explicit LogCapture(const char* category);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& texts() const { return m_texts; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    QString m_category;
    QStringList m_texts;
    QtMessageHandler m_previous = nullptr;
};
