#pragma once

#include <QStringView>

#include <array>

// Small name tables of the SAP 2009/2012 input-data report and compliance checklist, by the
// value of their field; an index outside a table gives the empty text (TableEntry).
// clang-format off
inline constexpr std::array<QStringView, 4> kDuctTypeNames = {
    u"Flexible", u"Rigid", u"None", u"Semi-rigid"};
inline constexpr std::array<QStringView, 5> kDesignFlowTemperatureNames = {
    u"Unknown", u"> 45°C", u"> 35°C", u"> 35°C & <= 45°C", u"<= 35°C"};
inline constexpr std::array<QStringView, 4> kPsiSourceTags = {u"[T]", u"[A]", u"[N]", u"[D]"};
inline constexpr std::array<QStringView, 3> kAirConditioningSystemNames = {
    u"", u"Split or multi-split", u"Packaged"};
inline constexpr std::array<QStringView, 3> kCompressorControlNames = {
    u"", u"On/off", u"Modulating"};
// clang-format on
