/*
 * Builds a small window of its own, even with a parent, holding one bold, centred label with the
 * product's title. It has no timer and doesn't close itself: whoever shows it must also close it.
 */
#include "app/startup/TNewSplashForm.h"

#include "core/Common.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

TNewSplashForm::TNewSplashForm(QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("TNewSplashForm"));
    // The main window keeps the focus and the keyboard while the splash is up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* title = new QLabel(ProductTitle(), this);
    title->setObjectName(QStringLiteral("SplashTitle"));
    QFont font = title->font();
    font.setPointSize(22);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    resize(420, 180);
}
