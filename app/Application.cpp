#include "app/Application.h"

#include "app/QtUserInteraction.h"
#include "app/TCalvixMainForm.h"
#include "core/UserInteraction.h"

#include <QApplication>
#include <cstdio>

QString VersionText() {
    return QStringLiteral("Calvix ") + QStringLiteral(CALVIX_VERSION);
}

bool WantsVersionOnly(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1) == QStringLiteral("--version");
}

int RunCalvix(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (WantsVersionOnly(arguments)) {
        std::printf("%s\n", VersionText().toLocal8Bit().constData());
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvix"));
    QApplication::setApplicationVersion(QStringLiteral(CALVIX_VERSION));

    TCalvixMainForm mainForm;
    QtUserInteraction interaction(&mainForm);
    SetUserInteraction(&interaction);
    mainForm.show();
    const int exitCode = QApplication::exec();
    SetUserInteraction(nullptr);
    return exitCode;
}
