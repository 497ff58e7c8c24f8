#pragma once

#include <memory>

#include <curl/curl.h>

#include "engine/net/http_messages.h"

/// One request as a curl handle, and what has come back of its answer. Private to `engine/net`.
class HttpTransfer final {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Curl() const { return curl.get(); }

    /// Nobody wants the answer any more: the transfer ends when it begins to arrive.
    void Abandon() { maxBodySize = 0; }
    void Finish(CURLcode result);

    bool IsFinished() const { return finished; }
    float Progress() const;
    const HttpResponse& Response() const { return response; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Curl(), option, value);
    }
    void SetPlainForm(const HttpForm& form);
    void SetMultipartForm(const HttpForm& form, const std::vector<HttpFile>& files);

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> multipart{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
    std::size_t maxBodySize;
    HttpResponse response;
    bool finished = false;
};
