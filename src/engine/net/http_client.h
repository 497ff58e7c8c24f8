#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/http_messages.h"
#include "engine/routines/task.h"

class Behaviour;
class HttpTransfer;

/// A request under way. Awaiting it gives its `HttpResponse`.
class HttpCall final : public TaskHandle {
public:
    HttpCall() = default;

    /// How much of the answer has come, from 0 to 1.
    float Progress() const;
    /// The answer; `http::noConnection` until it is whole.
    const HttpResponse& Result() const;

private:
    friend class HttpClient;
    HttpCall(TaskHandle task, std::shared_ptr<const HttpTransfer> transfer)
        : TaskHandle(std::move(task)), transfer(std::move(transfer)) {}

    std::shared_ptr<const HttpTransfer> transfer;
};

/// Runs HTTP requests without blocking the frame.
///
///     const HttpResponse response = co_await HttpClient::Instance().Send(*this, HttpRequest::Get(url));
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    static HttpClient& Instance();

    /// The answer comes in a later frame, and never once the owner is disabled or destroyed. The server still gets a
    /// request whose owner went away, so a report sent just before a scene change is not lost.
    HttpCall Send(Behaviour& owner, const HttpRequest& request, Callback callback = nullptr);

    /// Blocks until the answer is there. Any thread may call it.
    static HttpResponse Fetch(const HttpRequest& request);

    /// Moves every request on as far as it can without waiting. The main loop calls it before it steps the world.
    void Poll();

    /// Completes the requests one by one, in the order they were sent. Called between frames, it makes a run
    /// repeatable: the server always sees the same order, and every answer takes exactly one frame.
    void WaitUntilIdle();

private:
    void Begin(std::shared_ptr<HttpTransfer> transfer);
    void Advance();

    void* multi; // a CURLM
    std::vector<std::shared_ptr<HttpTransfer>> queued;
    std::vector<std::shared_ptr<HttpTransfer>> running;
};
