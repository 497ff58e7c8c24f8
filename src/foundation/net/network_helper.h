#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record_json.h"
#include "engine/net/http_messages.h"
#include "foundation/net/request_fields.h"

class Behaviour;

/// The answer to a request, for a routine to await. It is never done if the request's callback would never be called.
template <class T>
class Reply final {
public:
    bool IsDone() const { return value->has_value(); }
    T Result() const { return **value; }

private:
    friend class NetworkHelper;
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

/// How features talk to the game server. Each request may be given a callback or be awaited:
///
///     NetworkHelper(*this).GetJson<Close>(Define::CLOSING_GET(), [this](const Close& close) { ... });
///     const Close close = co_await NetworkHelper(*this).GetJson<Close>(Define::CLOSING_GET());
///
/// The answer is dropped once the helper's owner is disabled or gone, though the server still gets the request. In a
/// routine, name the fields before the `co_await`: GCC 12 mishandles braced lists inside one.
class NetworkHelper final {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;

    explicit NetworkHelper(Behaviour& owner) : owner(owner) {}
    /// Owned by the current scene.
    static NetworkHelper Instance();
    /// For a request whose answer must arrive even after a change of scene.
    static NetworkHelper AcrossScenes();

    static bool IsCanConnectNetwork();
    /// Whether it is enclosed in braces or square brackets.
    static bool IsJson(std::string_view text);
    /// Any status but 200 means maintenance: this then shows the dialog that leads back to the start scene.
    static bool CheckIsMaintenance(const HttpResponse& response);

    /// The body, or the empty text on a failure.
    Reply<std::string> GetText(std::string url, Callback<std::string> callback = nullptr) const;
    void ExecUrl(std::string url) const { GetText(std::move(url)); }

    /// A default record when the body does not decode. During maintenance there is no answer at all.
    template <class T>
    Reply<T> GetJson(std::string url, Callback<T> callback = nullptr) const {
        return Send<T>(HttpRequest::Get(std::move(url)), Maintenance::Shown, DecodeOrDefault<T>, std::move(callback));
    }
    /// The same, but a body that does not decode gives nothing, and so differs from an empty list.
    template <class T>
    Reply<std::optional<T>> GetJsonArray(std::string url, Callback<std::optional<T>> callback = nullptr) const {
        return Send<std::optional<T>>(HttpRequest::Get(std::move(url)), Maintenance::Shown, Decode<T>,
                                      std::move(callback));
    }

    /// Whether the server accepted the form. Without a network it answers false at once and sends nothing.
    Reply<bool> Post(std::string url, const RequestFields& postData, Callback<bool> callback = nullptr) const;
    /// The answer as a record; a default one on any failure.
    template <class T>
    Reply<T> Post(std::string url, const RequestFields& postData,
                  std::type_identity_t<Callback<T>> callback = nullptr) const {
        return Send<T>(FormRequest(std::move(url), postData), Maintenance::Ignored, DecodeOrDefault<T>,
                       std::move(callback));
    }

private:
    enum class Maintenance { Ignored, Shown };

    template <class T>
    static std::optional<T> Decode(const HttpResponse& response) {
        return response.Succeeded() && IsJson(response.body) ? ParseJson<T>(response.body) : std::nullopt;
    }
    template <class T>
    static T DecodeOrDefault(const HttpResponse& response) {
        return Decode<T>(response).value_or(T());
    }

    template <class T>
    Reply<T> Send(const HttpRequest& request, Maintenance rule, T (*read)(const HttpResponse&),
                  Callback<T> callback) const {
        Reply<T> reply;
        Start(request, rule, [value = reply.value, read, callback = std::move(callback)](const HttpResponse& response) {
            value->emplace(read(response));
            if (callback) callback(**value);
        });
        return reply;
    }

    static HttpRequest FormRequest(std::string url, const RequestFields& fields);
    void Start(const HttpRequest& request, Maintenance rule, Callback<HttpResponse> callback) const;

    Behaviour& owner;
};
