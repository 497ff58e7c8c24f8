/*
 * Runs HTTP transfers on one curl multi handle. `Send` only queues a transfer and gives the owner
 * a task that watches it; `Poll` later hands queued transfers to curl, and `Advance` finishes
 * those that curl reports as done. The task finds the transfer finished in a later step and passes
 * on the answer. Client, task and `HttpCall` share the transfer, so it outlives any one of them.
 */
#include "engine/net/http_client.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/net/http_transfer.h"
#include "engine/scene/behaviour.h"

namespace {

class AnswerTask final : public Task {
public:
    AnswerTask(std::shared_ptr<HttpTransfer> transfer, HttpClient::Callback callback)
        : transfer(std::move(transfer)), callback(std::move(callback)) {}

private:
    void Step() override {
        if (!transfer->IsFinished()) return;
        Stop();
        if (callback) callback(transfer->Response());
    }

    void Release() override {
        transfer->Abandon();
        callback = nullptr;
    }

    std::shared_ptr<HttpTransfer> transfer;
    HttpClient::Callback callback;
};

} // namespace

float HttpCall::Progress() const {
    return transfer ? transfer->Progress() : 0;
}

const HttpResponse& HttpCall::Result() const {
    static const HttpResponse none;
    return transfer && transfer->IsFinished() ? transfer->Response() : none;
}

HttpClient::HttpClient() : multi(curl_multi_init()) {}

HttpClient::~HttpClient() {
    // A task or an `HttpCall` may still hold a transfer, so its handle is detached before the
    // multi handle goes.
    for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->Curl());
    curl_multi_cleanup(multi);
}

HttpClient& HttpClient::Instance() {
    return Shared<HttpClient>();
}

HttpCall HttpClient::Send(Behaviour& owner, const HttpRequest& request, Callback callback) {
    const auto transfer = std::make_shared<HttpTransfer>(request);
    queued.push_back(transfer);
    return HttpCall(owner.Own(std::make_shared<AnswerTask>(transfer, std::move(callback))), transfer);
}

HttpResponse HttpClient::Fetch(const HttpRequest& request) {
    HttpTransfer transfer(request);
    transfer.Finish(curl_easy_perform(transfer.Curl()));
    return transfer.Response();
}

void HttpClient::Poll() {
    for (auto& transfer : std::exchange(queued, {})) Begin(std::move(transfer));
    if (!running.empty()) Advance();
}

void HttpClient::WaitUntilIdle() {
    const auto finishRunning = [this] {
        constexpr int longestWaitMilliseconds = 100;
        for (Advance(); !running.empty(); Advance())
            curl_multi_poll(multi, nullptr, 0, longestWaitMilliseconds, nullptr);
    };
    // What `Poll` had already started completes first, side by side; the queued ones then run
    // singly.
    if (!running.empty()) finishRunning();
    for (auto& transfer : std::exchange(queued, {})) {
        Begin(std::move(transfer));
        finishRunning();
    }
}

void HttpClient::Begin(std::shared_ptr<HttpTransfer> transfer) {
    // A refused transfer is finished with an error at once, or its task would wait for ever.
    if (curl_multi_add_handle(multi, transfer->Curl()) != CURLM_OK) return transfer->Finish(CURLE_FAILED_INIT);
    running.push_back(std::move(transfer));
}

void HttpClient::Advance() {
    int unused = 0;
    curl_multi_perform(multi, &unused);
    while (const CURLMsg* done = curl_multi_info_read(multi, &unused)) {
        const auto transfer = std::ranges::find(running, done->easy_handle, &HttpTransfer::Curl);
        (*transfer)->Finish(done->data.result);
        // Removal invalidates curl's message, so the result has to be read before it.
        curl_multi_remove_handle(multi, (*transfer)->Curl());
        running.erase(transfer);
    }
}
