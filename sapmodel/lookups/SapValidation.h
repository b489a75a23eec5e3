#pragma once

#include <QString>

// The collector of the input checks' messages. Each of the ten validation sections (1 to 10)
// counts its checks and joins the messages of the failed ones; every failed check also adds
// "%d|%s" of the section and the message to GlobalAnomalyList (sapmodel/lookups/
// SapLookupGlobals.h), which the first check of section 1 empties.

// Records a check that counts only when it fails. With Reset, Count, Other and Joined are cleared
// first, and for section 1 the anomaly list is emptied. When Passed, nothing more; otherwise Count
// + 1 and the message is added to Joined (after a carriage return when Joined is not empty) and to
// the anomaly list.
void AddValidationMessage(int Section, bool Passed, const QString& Text, bool Reset, int& Count,
                          int& Other, QString& Joined);

// Records a check that always counts: the same reset; Checks + 1; when Passed, Passes + 1 and
// nothing more; otherwise the message as above.
void CheckAndCountValidation(int Section, bool Passed, const QString& Text, bool Reset, int& Checks,
                             int& Passes, QString& Joined);

// Stores Joined as the text of Section (1 to 10; any other is ignored) and its status: 2 when
// Passes is not below Checks, else 1 when Passes is above 0, else 0.
void SetValidationSectionResult(const QString& Joined, int Section, int Passes, int Checks);
