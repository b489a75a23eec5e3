/*
 * Reads the parameters of an automation call as text or numbers, whatever variant type the caller
 * passed. A missing or null value gives the empty text or 0, and a text that is no number throws
 * AutomationError, which CallAutomationMethod turns into a failed result. TextToIntDef gives a
 * default in place of throwing.
 */
#include "app/automation/object/AutomationArguments.h"

QString AutomationArguments::text(const QString& Name) const {
    const QVariant v = value(Name);
    if (!v.isValid() || v.isNull())
        return {};
    return v.toString();
}

int AutomationArguments::integer(const QString& Name) const {
    const QVariant v = value(Name);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::Bool)
        return v.toInt();
    // A real 2.6 gives 3 here, but the text "2.6" goes on to toInt and throws.
    if (v.typeId() == QMetaType::Double) {
        // As an automation conversion does: a real rounds to the nearest whole number.
        return qRound(v.toDouble());
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int result = t.toInt(&ok);
    if (!ok)
        throw AutomationError(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return result;
}

double AutomationArguments::real(const QString& Name) const {
    const QVariant v = value(Name);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() != QMetaType::QString)
        return v.toDouble();
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double result = t.toDouble(&ok);
    if (!ok)
        throw AutomationError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return result;
}

int TextToIntDef(const QString& Text, int Default) {
    bool ok = false;
    const int result = Text.trimmed().toInt(&ok);
    return ok ? result : Default;
}
