#pragma once

#include <QString>
#include <QWidget>

#include <utility>

class QFormLayout;
class QGroupBox;

// Small builders the tabs of the SAP 2009/2012 worksheet dialog share.

// A control of class W with the object name given, made with the other arguments (a caption)
// and Parent.
template <class W, class... Args>
W* Named(const QString& Name, QWidget* Parent, Args&&... Arguments) {
    auto* control = new W(std::forward<Args>(Arguments)..., Parent);
    control->setObjectName(Name);
    return control;
}

// A group box of that caption and object name (empty: none) holding a form layout of captioned
// rows, which is returned through Rows.
QGroupBox* FormGroup(const QString& Caption, const QString& Name, QWidget* Parent,
                     QFormLayout*& Rows);
