/*
 * Gives the window benchmarks one QApplication that needs no display and keeps its settings in
 * temporary folders.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// An offscreen application with temporary user and all-users folders, made once.
inline void EnsureApplication() {
    static QTemporaryDir config;
    static QTemporaryDir data;
    // Static because QApplication holds argc by reference and needs argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        new QApplication(argc, argv);
        return true;
    }();
    (void)made;
}
