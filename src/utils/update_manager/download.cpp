/*
 * Completes one file on disk, starting from the bytes already there. `startDownload` measures the
 * file, requests the rest and shares one `Transfer` among the request's callbacks, which appends
 * the pieces as they come. The status has to arrive before the body, since it decides whether
 * pieces are written or dropped.
 */
#include "utils/update_manager/download.h"

#include <fmt/format.h>

#include <memory>

#include "engine/system/files.h"
#include "utils/http/http.h"

namespace reef {
namespace {

bool carriesFile(int status) {
    return status == HTTP_OK || status == HTTP_PARTIAL_CONTENT;
}

/// What the three callbacks of one request share.
struct Transfer {
    Download download;
    Lifetime::Watch owner;
    std::uint64_t held = 0;
    bool isErrorPage = false;

    bool take(std::string_view piece) {
        // The text of an error reply is swallowed, so that the bytes already held stay good for a
        // resume.
        if (isErrorPage) return true;
        // More than is missing means that the server ignored the range, so what was appended is misplaced.
        if (piece.size() > download.size - held) {
            files().truncate(download.path, 0);
            return false;
        }
        if (!files().append(download.path, piece)) return false;
        held += piece.size();
        download.onProgress(held, piece.size());
        return true;
    }
};

}  // namespace

void startDownload(Http& http, Download download, Lifetime::Watch owner) {
    std::uint64_t held = files().size(download.path).value_or(0);
    // A file longer than expected cannot be the beginning of this one, so it is emptied like a
    // missing one is created.
    if (held == 0 || held > download.size) {
        held = 0;
        if (!files().write(download.path, "")) return download.onEnd(false);
    }
    if (held == download.size) return download.onEnd(true);

    const auto transfer = std::make_shared<Transfer>(Transfer{std::move(download), std::move(owner), held});
    http.request(
        {.url = transfer->download.url,
         .headers = {{"Range", fmt::format("bytes={}-{}", held, transfer->download.size)}},
         .sink =
             [transfer](std::optional<std::string_view> piece) {
                 // A call without a piece writes nothing and only tells whether the owner still
                 // lives.
                 return !transfer->owner.expired() && (!piece || transfer->take(*piece));
             },
         .onHeaders = [transfer](int status, const HttpHeaders&) { transfer->isErrorPage = !carriesFile(status); },
         .callback =
             [transfer](int status) {
                 if (!transfer->owner.expired()) transfer->download.onEnd(carriesFile(status));
             }});
}

}  // namespace reef
