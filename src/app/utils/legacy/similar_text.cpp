/*
 * Rates the likeness of two texts by their edit distance. `createMat` lays out the table,
 * `calcDistance` fills it row by row, and `similarity` scales the result by the longer length.
 * Time and memory grow with the product of both lengths.
 */
#include "app/utils/legacy/similar_text.h"

#include <algorithm>

namespace reef::legacy::SimilarText {

std::vector<std::vector<int>> createMat(std::size_t rows, std::size_t columns) {
    std::vector<std::vector<int>> mat(rows + 1, std::vector<int>(columns + 1, 0));
    // The borders are the distances from an empty text: reaching a prefix of n bytes takes n
    // insertions.
    for (std::size_t column = 0; column <= columns; ++column) mat[0][column] = static_cast<int>(column);
    for (std::size_t row = 0; row <= rows; ++row) mat[row][0] = static_cast<int>(row);
    return mat;
}

int calcDistance(std::string_view lhs, std::string_view rhs) {
    if (lhs.empty()) return static_cast<int>(rhs.size());
    if (rhs.empty()) return static_cast<int>(lhs.size());
    auto mat = createMat(lhs.size(), rhs.size());
    for (std::size_t row = 1; row <= lhs.size(); ++row) {
        for (std::size_t column = 1; column <= rhs.size(); ++column) {
            const int cost = lhs[row - 1] == rhs[column - 1] ? 0 : 1;
            // Each cell is the distance between the first `row` bytes and the first `column`
            // bytes, by the cheapest of deletion, insertion and replacement. "kitten" and
            // "sitting" give 3.
            mat[row][column] =
                std::min({mat[row - 1][column] + 1, mat[row][column - 1] + 1, mat[row - 1][column - 1] + cost});
        }
    }
    return mat[lhs.size()][rhs.size()];
}

double similarity(std::string_view lhs, std::string_view rhs) {
    const std::size_t longer = std::max(lhs.size(), rhs.size());
    // Two empty texts are equal.
    if (longer == 0) return 1;
    return 1 - static_cast<double>(calcDistance(lhs, rhs)) / static_cast<double>(longer);
}

}  // namespace reef::legacy::SimilarText
