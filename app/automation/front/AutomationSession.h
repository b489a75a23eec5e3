#pragma once

#include "core/TSingleton.h"
#include "uvalue/TUvalueSingle.h"

#include <QStringList>

// The automation run mode without a window, for as long as the session lives: the run mode is
// id_ComObject (messages are logged and get their default answers), the libraries' hooks and the
// building kinds of project files are registered, and the data steps of the main window's
// creation run in their reduced form (the settings, tables, product lists and user lists; no
// window). An application object must exist before.
class AutomationSession {
public:
    explicit AutomationSession(const QStringList& Arguments);
    ~AutomationSession();
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

private:
    SingletonRef<TUvalueSingle> m_uvalue;
};
