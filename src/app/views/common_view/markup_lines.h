#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/views/common_view/markup_run.h"

namespace reef {

/// The part of a run that stands on one line: a picture, or some of its text.
struct RunPiece {
    const MarkupRun* run = nullptr;
    std::u32string text;
};

using MarkupLine = std::vector<RunPiece>;

/// Everything on one row; line breaks are passed over.
MarkupLine singleRow(std::span<const MarkupRun> runs);

/// The runs in lines no wider than `width`. They are broken as one text, so that a word stays whole, and a comma stays
/// with its word, where the colour changes. The widths come from the font; no label is made to measure.
/// `wrapPoints`, where given, gets the index of the first character of each line that the width began, among the
/// characters of the runs' texts with one for each line break.
std::vector<MarkupLine> wrapRuns(std::span<const MarkupRun> runs, float width,
                                 std::vector<size_t>* wrapPoints = nullptr);

}  // namespace reef
