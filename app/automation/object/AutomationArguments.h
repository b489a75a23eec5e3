#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <stdexcept>

// The failure of an automation call: the message the caller gets in place of the results (the
// D-Bus error's text, the command line's standard error).
class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const QString& Message)
        : std::runtime_error(Message.toStdString()), m_message(Message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The parameters of one automation call by name, each a variant as an automation client passes
// it: a method reads its inputs and writes its outputs here. A parameter the caller did not give
// is empty; read as text it is the empty text, as a number 0.
class AutomationArguments {
public:
    AutomationArguments() = default;
    explicit AutomationArguments(QHash<QString, QVariant> Values) : m_values(std::move(Values)) {}

    QVariant value(const QString& Name) const { return m_values.value(Name); }
    void set(const QString& Name, const QVariant& Value) { m_values.insert(Name, Value); }

    // The parameter as text (a number in its plain decimal form).
    QString text(const QString& Name) const;
    // The parameter as a whole number: empty gives 0; a text that is not one throws
    // AutomationError ("'%s' is not a valid integer value").
    int integer(const QString& Name) const;
    // The parameter as a real number, the decimal point a full stop: empty gives 0; a text that
    // is not one throws AutomationError ("'%s' is not a valid floating point value").
    double real(const QString& Name) const;

private:
    QHash<QString, QVariant> m_values;
};

// A text read as a whole number, Default when it is not one.
int TextToIntDef(const QString& Text, int Default);
