#pragma once

#include "app/automation/object/TCalvixObject.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// The interface ICalvixObject as a table: its methods in their order with their dispatch
// numbers and parameters (names and directions are part of the interface: callers pass them by
// name). Both fronts, the command line and the D-Bus service, call through it.

enum class ParameterDirection { In, Out, InOut };

struct AutomationParameter {
    const char* Name;
    ParameterDirection Direction;
};

struct AutomationMethod {
    const char* Name;
    int DispatchId;
    std::vector<AutomationParameter> Parameters;
    void (TCalvixObject::*Run)(AutomationArguments&);
};

// The six methods, in the interface's order.
std::span<const AutomationMethod> AutomationMethods();
// The method of that name (compared exactly); none when there is none.
const AutomationMethod* FindAutomationMethod(const QString& Name);

// What one call gives back: its out and in/out parameters in the method's order (the outputs
// written so far when it failed) and, on a failure, the message.
struct AutomationCallResult {
    bool Ok = true;
    QString Message;
    QList<QPair<QString, QVariant>> Outputs;
};

// Runs the method on the object with the arguments (parameters left out are empty). The
// parameters the method writes although the interface declares them as input only (ErrorStr of
// the U-value methods, InputFileName of LarkwayGetSAP) are outputs here too.
AutomationCallResult CallAutomationMethod(TCalvixObject& Object, const AutomationMethod& Method,
                                          AutomationArguments Args);

// Whether the call gives the parameter back: out and in/out ones, and the two above.
bool ReturnsParameter(const AutomationMethod& Method, const AutomationParameter& Parameter);

// The D-Bus introspection XML of the interface "Calvix.ICalvixObject": every parameter a
// variant ("v") under its name, an in/out one both in and out.
QString AutomationIntrospectionXml();
