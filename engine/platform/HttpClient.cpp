/*
 * Fetches one URL with libcurl and reports the outcome in an HttpResponse, without throwing for a
 * failed transfer. HttpGet checks the scheme, sets up a handle of its own and blocks in
 * curl_easy_perform. Meanwhile curl calls OnData to collect the body and OnProgress to ask about
 * cancelling, both sharing the Transfer on HttpGet's stack. Afterwards the curl code, the size
 * flag and the HTTP status are reduced to either a body or an error text.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so body never exceeds maxBytes: with a limit of 262144 and 262000
    // held, a block of 200 is refused whole.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    // A nonzero result makes curl abort with CURLE_ABORTED_BY_CALLBACK, which HttpGet reports as
    // cancelled.
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

void GlobalInit() {
    // curl_global_init is not thread-safe; the first fetch of the process does it once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request, const std::atomic<bool>* cancel) {
    HttpResponse response;
    if (!StartsWith(request.url, "http://") && !StartsWith(request.url, "https://")) {
        response.error = "not an http:// or https:// address";
        return response;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBytes;
    transfer.cancel = cancel;
    // Must live as long as the handle uses it. Zeroed so that an empty text means curl wrote no
    // details.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Keeps curl from using signals for its time-outs, which would not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    // With timeoutMs 2000 and connectTimeoutMs 3000, connecting gets 2000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     std::min(request.connectTimeoutMs, request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, request.maxRedirects);
    // A redirect may not leave HTTP(S) for file:// or other schemes.
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops early when the server announces its size; OnData catches a body whose size was not
    // known beforehand.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default, and without them cancel would not be polled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "sweetduo");

    const CURLcode code = curl_easy_perform(curl);
    // Must come before the cleanup that frees the handle. Read after failures too, so a status can
    // accompany an error.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // Tested first because curl reports the stop made by OnData as a plain write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no complete answer within " + std::to_string(request.timeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        // A 404, for example, is a completed transfer to curl; its status is kept but its body is
        // dropped.
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace engine
