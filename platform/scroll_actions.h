#pragma once
// The scroll codes a dialog procedure hears and the Qt slider actions that make them, one table
// for the dialog and its test driver.

#include <QAbstractSlider>
#include <optional>

#include "platform/dialog.h"

namespace placardo {

struct ScrollAction {
    QAbstractSlider::SliderAction action;
    ScrollCode code;
};

inline constexpr ScrollAction kScrollActions[] = {
    {QAbstractSlider::SliderSingleStepSub, ScrollCode::LineUp},
    {QAbstractSlider::SliderSingleStepAdd, ScrollCode::LineDown},
    {QAbstractSlider::SliderPageStepSub, ScrollCode::PageUp},
    {QAbstractSlider::SliderPageStepAdd, ScrollCode::PageDown},
    {QAbstractSlider::SliderToMinimum, ScrollCode::Top},
    {QAbstractSlider::SliderToMaximum, ScrollCode::Bottom},
    {QAbstractSlider::SliderMove, ScrollCode::ThumbTrack},
};

inline ScrollCode ScrollCodeOf(int action) {
    for (const ScrollAction& a : kScrollActions)
        if (a.action == action) return a.code;
    return ScrollCode::EndScroll;
}

// The action of a step code; none for thumb tracking and the end of scrolling.
inline std::optional<QAbstractSlider::SliderAction> StepActionOf(ScrollCode code) {
    if (code == ScrollCode::ThumbTrack) return std::nullopt;
    for (const ScrollAction& a : kScrollActions)
        if (a.code == code) return a.action;
    return std::nullopt;
}

}  // namespace placardo
