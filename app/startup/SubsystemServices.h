#pragma once

// The windows and services of the libraries above the shell that the main window calls, each
// behind a small interface that its library registers when it is in the program. Until then the
// call logs and does nothing, as a Cancel would.

// The local EPC database (the EPC library).
class LocalEpcDatabaseService {
public:
    virtual ~LocalEpcDatabaseService() = default;
    // Closes the database when it is connected.
    virtual void CloseIfConnected() = 0;
};
// Registers the service (not owned); nullptr removes it. The program-wide reset removes it.
void SetLocalEpcDatabaseService(LocalEpcDatabaseService* Service);
// Closes the local EPC database through the registered service; logs when there is none.
void CloseLocalEpcDatabase();
