/*
 * Lays markup runs out in lines. wrapRuns joins the runs into one string with a width and an owner
 * for every character, lets breakLines choose the breaks over the whole, and cuts each line back
 * into pieces by owner. The pieces point at the caller's runs, so the runs must outlive the lines.
 */
#include "app/views/common_view/markup_lines.h"

#include "engine/text/font_library.h"
#include "engine/text/line_breaker.h"

namespace reef {
namespace {

/// All runs as one text, with the width and the run of every character.
struct JoinedText {
    // The three hold one entry a character and must stay equally long, since one index reads them
    // all.
    std::u32string characters;
    std::vector<float> advances;
    std::vector<const MarkupRun*> owners;

    void append(const MarkupRun& run, std::u32string_view text, const std::vector<float>& widths) {
        characters += text;
        advances.insert(advances.end(), widths.begin(), widths.end());
        owners.insert(owners.end(), text.size(), &run);
    }

    void append(const MarkupRun& run) {
        const TextStyle& style = run.style;
        switch (run.kind) {
            case MarkupRun::Kind::text:
                return append(run, run.text, fonts().font(style.font).advances(run.text, style.size, style.bold));
            // One placeholder character, as wide as the scaled picture, gives it a place in the
            // joined text.
            case MarkupRun::Kind::picture: return append(run, {&INLINE_OBJECT, 1}, {roomOf(*run.picture).width});
            case MarkupRun::Kind::lineBreak: return append(run, U"\n", {0});
        }
    }
};

MarkupLine piecesOf(const JoinedText& joined, const TextLine& line) {
    MarkupLine pieces;
    for (size_t at = line.begin; at < line.end; ++at) {
        // A new piece starts where the owner changes: "ab" of one run and "c" of the next give two
        // pieces.
        if (pieces.empty() || pieces.back().run != joined.owners[at]) pieces.push_back({joined.owners[at]});
        pieces.back().text += joined.characters[at];
    }
    // An empty line of the text itself is as high as its letters; one between two "br" tags has no height.
    const MarkupRun* ender = line.end < joined.owners.size() ? joined.owners[line.end] : nullptr;
    if (pieces.empty() && ender && ender->kind == MarkupRun::Kind::text) pieces.push_back({ender});
    return pieces;
}

}  // namespace

MarkupLine singleRow(std::span<const MarkupRun> runs) {
    MarkupLine row;
    for (const MarkupRun& run : runs) {
        if (run.kind != MarkupRun::Kind::lineBreak) row.push_back({&run, run.text});
    }
    return row;
}

std::vector<MarkupLine> wrapRuns(std::span<const MarkupRun> runs, float width, std::vector<size_t>* wrapPoints) {
    JoinedText joined;
    for (const MarkupRun& run : runs) joined.append(run);
    std::vector<MarkupLine> lines;
    size_t pictures = 0, counted = 0;
    for (const TextLine& line : breakLines(joined.characters, joined.advances, width, fonts().joinedWords())) {
        lines.push_back(piecesOf(joined, line));
        // Passes over the first line and lines after a line break, which the width did not begin.
        // The test for 0 also keeps begin - 1 within the text.
        if (!wrapPoints || line.begin == 0 || joined.characters[line.begin - 1] == U'\n') continue;
        // A picture has no characters of its own.
        for (; counted < line.begin; ++counted) pictures += joined.owners[counted]->kind == MarkupRun::Kind::picture;
        // With one picture before it, a line that begins at joined index 6 is stored as 5.
        wrapPoints->push_back(line.begin - pictures);
    }
    return lines;
}

}  // namespace reef
