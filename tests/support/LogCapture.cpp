/*
 * Qt's message handler is a plain function with no object, so handle finds the live capture
 * through one static pointer, which the constructor sets and the destructor clears.
 */
#include "tests/support/LogCapture.h"

namespace {

LogCapture*& current() {
    static LogCapture* instance = nullptr;
    return instance;
}

} // namespace

LogCapture::LogCapture(const char* category) : m_category(QString::fromLatin1(category)) {
    current() = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture() {
    // The old handler goes back before the pointer is cleared, so Qt stops calling handle first.
    qInstallMessageHandler(m_previous);
    current() = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    LogCapture* capture = current();
    if (capture == nullptr)
        return;
    if (context.category != nullptr && capture->m_category == QLatin1String(context.category)) {
        capture->m_texts << text;
        return;
    }
    if (capture->m_previous != nullptr)
        capture->m_previous(type, context, text);
}
