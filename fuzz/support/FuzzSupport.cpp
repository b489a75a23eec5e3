/*
 * Gives the fuzz targets one temporary folder per process, a filtered Qt log and failure reports
 * that end in abort, which the fuzzer records as a crash. FuzzStart proves the folder usable
 * before FuzzInputFile writes below it.
 */
#include "fuzz/support/FuzzSupport.h"

#include "core/ProgramState.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message (a failed Q_ASSERT among them) is a finding: show it;
    // Qt ends the run after this returns.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s:%d: %s\n", context.file ? context.file : "?", context.line,
                     qPrintable(message));
    }
}

QTemporaryDir& inputFolder() {
    // Created at the first call and deleted with its contents at a normal exit; abort runs no
    // static destructors, so after a finding the folder stays on disk.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void FuzzStart() {
    qInstallMessageHandler(quietMessages);
    ProgramState::resetAll();
    if (!inputFolder().isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder for the input files\n");
        std::abort();
    }
}

QString FuzzInputFile(QByteArrayView bytes, const QString& fileName) {
    const QString path = inputFolder().filePath(fileName);
    QFile file(path);
    // Truncating keeps the tail of a longer earlier input out of a shorter one. QFile makes no
    // parent folders, so a name with a subfolder needs that folder made beforehand.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

void FuzzFail(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
    std::abort();
}

void FuzzFailShowing(const char* property, const QString& shown, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s%s\n", file, line, property,
                 shown.toUtf8().constData());
    std::abort();
}
