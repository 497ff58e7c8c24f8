/*
 * Sets up a curl handle for one request and collects the answer. The constructor turns the request
 * into curl options, with a multipart body, a plain form or none. While the handle runs, curl
 * passes the body to `Receive`; whoever runs it must then call `Finish`, which records the status
 * or the error. Curl keeps a pointer to this object, so it must stay where it is until then.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>

#include "engine/core/text.h"

namespace {

constexpr long maxRedirects = 5;

std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), part, &found, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, void (*)(void*)> owned(found, curl_free);
    return text::ToLower(found);
}

bool IsLoopback(const std::string& host) {
    // The digit test keeps out a host name that merely begins like a loopback address, such as
    // 127.example.
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && text::IsDigits(text::Replace(host, ".", "")));
}

template <class Unit>
long CountOf(Seconds length) {
    // Rounds up, so 1.2 s becomes 2 whole seconds. A short timeout thus never turns into 0, which
    // curl takes as no stall limit or as its own default for connecting.
    return std::chrono::ceil<Unit>(length).count();
}

curl_mimepart* AddPart(curl_mime* form, const std::string& name, const std::string& bytes) {
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, bytes.data(), bytes.size());
    return part;
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request) : maxBodySize(request.maxBodySize) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    // A request that began encrypted must not be redirected to plain http.
    if (UrlPart(request.url, CURLUPART_SCHEME) == "https") Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (IsLoopback(UrlPart(request.url, CURLUPART_HOST))) Set(CURLOPT_PROXY, "");
    if (!request.trustedCertificates.empty()) Set(CURLOPT_CAINFO, request.trustedCertificates.c_str());

    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, CountOf<std::chrono::milliseconds>(request.connectTimeout));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, CountOf<std::chrono::seconds>(request.stallTimeout));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);

    if (!request.files.empty()) {
        SetMultipartForm(request.form.value_or(HttpForm()), request.files);
    } else if (request.form) {
        SetPlainForm(*request.form);
    }
}

void HttpTransfer::Finish(CURLcode result) {
    finished = true;
    if (result != CURLE_OK) {
        // The fresh response drops any partial body and leaves the status at `http::noConnection`.
        response = {.error = curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(Curl(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
}

float HttpTransfer::Progress() const {
    if (finished) return response.status == http::noConnection ? 0 : 1;
    curl_off_t total = 0;
    curl_easy_getinfo(Curl(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl reports -1 for an unknown length, so such an answer stays at 0 until it is finished.
    return total > 0 ? std::min(1.0f, static_cast<float>(response.body.size()) / total) : 0;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // Curl aborts the transfer on this return value. After `Abandon` the limit is 0, so the first
    // byte of a body ends it.
    if (self.response.body.size() + count > self.maxBodySize) return CURL_WRITEFUNC_ERROR;
    self.response.body.append(bytes, count);
    return count;
}

void HttpTransfer::SetPlainForm(const HttpForm& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) pairs.push_back(text::UrlEscape(name) + "=" + text::UrlEscape(value));
    // Curl copies the string here, so the temporary may go at the end of the line.
    Set(CURLOPT_COPYPOSTFIELDS, text::Join(pairs, "&").c_str());
}

void HttpTransfer::SetMultipartForm(const HttpForm& form, const std::vector<HttpFile>& files) {
    multipart.reset(curl_mime_init(Curl()));
    for (const auto& [name, value] : form) AddPart(multipart.get(), name, value);
    for (const HttpFile& file : files) {
        curl_mime_filename(AddPart(multipart.get(), file.field, file.bytes), file.fileName.c_str());
    }
    // Curl does not copy the form. `multipart` is declared before `curl` and so is freed after the
    // handle that uses it.
    Set(CURLOPT_MIMEPOST, multipart.get());
}
