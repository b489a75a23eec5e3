#pragma once

#include <QString>

#include <memory>

class TCentralMEV_MVHR_2009;
class TDeCentralMEV_2009;
class TMVHRDuct_2012;

// A product taken from a picker is kept in the dwelling as a record of its own, rebuilt from its
// table key and its record line. A line that no longer holds the fields of its table's format (a
// line of a database of another revision, or one cut short), or whose reference is not the one
// chosen, gives no record: the caller keeps the product it stored and says so, and never stores
// a half-filled record.

// A centralised unit of "$321,425" or "$323,426": the fixed fields and those of every tested
// configuration it claims.
std::unique_ptr<TCentralMEV_MVHR_2009> RebuildCentralUnit(const QString& Key, const QString& Line,
                                                          int Reference);
// A decentralised system of "$322,424" or "$322,427": the fixed fields and its configurations.
std::unique_ptr<TDeCentralMEV_2009> RebuildDecentralUnit(const QString& Key, const QString& Line,
                                                         int Reference);
// A duct of "$341,441".
std::unique_ptr<TMVHRDuct_2012> RebuildDuct(const QString& Key, const QString& Line, int Reference);

// What the summary label says when the chosen product's line could not be read.
QString UnreadableProductText();
