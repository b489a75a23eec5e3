#pragma once

#include <QByteArrayView>
#include <QDebug>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the start state, the input as bytes or as a
// file, and the check that turns a broken property into a crash the fuzzer
// records.

// Puts the program in its start state: program-wide values at their defaults,
// no user interface installed (messages are logged and answered with their
// default), and Qt's log silenced except for fatal messages, which still end
// the run. Call once, from LLVMFuzzerInitialize.
void FuzzStart();

inline QByteArrayView FuzzBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// Writes bytes to the file fileName in this run's temporary folder and returns
// its path, for readers that open a file themselves.
QString FuzzInputFile(QByteArrayView bytes, const QString& fileName);

// Ends the run with a report naming the property that did not hold.
[[noreturn]] void FuzzFail(const char* property, const char* file, int line);

#define FUZZ_CHECK(property)                                                                       \
    do {                                                                                           \
        if (!(property))                                                                           \
            FuzzFail(#property, __FILE__, __LINE__);                                               \
    } while (false)

// The same, with the values concerned shown after the property.
[[noreturn]] void FuzzFailShowing(const char* property, const QString& shown, const char* file,
                                  int line);

// Ends the run with a report naming the two values that should be equal and
// showing both.
template <class A, class B>
void FuzzCheckEqual(const A& a, const B& b, const char* property, const char* file, int line) {
    if (a == b)
        return;
    QString shown;
    QDebug(&shown) << "\n  left: " << a << "\n  right:" << b;
    FuzzFailShowing(property, shown, file, line);
}

#define FUZZ_CHECK_EQUAL(a, b) FuzzCheckEqual((a), (b), #a " == " #b, __FILE__, __LINE__)
