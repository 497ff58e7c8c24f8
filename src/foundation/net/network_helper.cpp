/*
 * Turns a feature's request into an HTTP call and the response into a value. The public calls
 * build an HttpRequest and choose how to read its response. Send, in the header, joins that reader
 * to the callback, and Start passes both to HttpClient along with the owner. The shared value
 * behind the Reply is filled before the callback runs, so a routine and a callback get the same
 * answer.
 */
#include "foundation/net/network_helper.h"

#include "app/dialogs/menu_dialog.h"
#include "app/scenes/scene_manager.h"
#include "engine/core/text.h"
#include "engine/net/http_client.h"
#include "engine/scene/singleton_component.h"
#include "platform/device.h"

namespace {

// These serve only as owners of requests. The two factories differ in nothing but which one they
// pass, and so in how long an answer is still wanted.
class SceneRequests final : public SingletonComponent<SceneRequests> {};
class KeptRequests final : public SingletonComponent<KeptRequests, Lifetime::Run> {};

void ShowMaintenanceDialog() {
    MenuDialog::SimpleShow(Text("UI_ERROR_DEVICE_CHANGE_BODY4"), MenuDialog::SIZE::NORMAL,
                           SceneManager::LoadStartScene);
}

} // namespace

NetworkHelper NetworkHelper::Instance() {
    return NetworkHelper(SceneRequests::Instance());
}

NetworkHelper NetworkHelper::AcrossScenes() {
    return NetworkHelper(KeptRequests::Instance());
}

bool NetworkHelper::IsCanConnectNetwork() {
    return platform::Device::Instance().networkReachable;
}

// Compares just the outermost characters after trimming, so "{oops}" passes. Decode uses it as a
// quick filter before ParseJson.
bool NetworkHelper::IsJson(std::string_view text) {
    const std::string bare = text::Trim(text);
    return (bare.starts_with('{') && bare.ends_with('}')) || (bare.starts_with('[') && bare.ends_with(']'));
}

bool NetworkHelper::CheckIsMaintenance(const HttpResponse& response) {
    if (response.status == http::ok) return false;
    ShowMaintenanceDialog();
    return true;
}

Reply<std::string> NetworkHelper::GetText(std::string url, Callback<std::string> callback) const {
    // Send takes a plain function pointer, so this lambda must not capture anything.
    const auto read = [](const HttpResponse& response) { return response.Succeeded() ? response.body : std::string(); };
    return Send<std::string>(HttpRequest::Get(std::move(url)), Maintenance::Ignored, read, std::move(callback));
}

Reply<bool> NetworkHelper::Post(std::string url, const RequestFields& postData, Callback<bool> callback) const {
    if (!IsCanConnectNetwork()) {
        // No request will fill this Reply, so it is filled here; otherwise a routine awaiting it
        // would never resume.
        Reply<bool> refused;
        *refused.value = false;
        if (callback) callback(false);
        return refused;
    }
    const auto read = [](const HttpResponse& response) { return response.Succeeded(); };
    return Send<bool>(FormRequest(std::move(url), postData), Maintenance::Ignored, read, std::move(callback));
}

HttpRequest NetworkHelper::FormRequest(std::string url, const RequestFields& fields) {
    HttpForm form;
    for (const auto& [name, value] : fields) form.emplace_back(name, value.text);
    return HttpRequest::Post(std::move(url), std::move(form));
}

void NetworkHelper::Start(const HttpRequest& request, Maintenance rule, Callback<HttpResponse> callback) const {
    HttpClient::Instance().Send(owner, request, [rule, callback = std::move(callback)](const HttpResponse& response) {
        // When the dialog is shown the callback is skipped. The Reply then stays empty, and a
        // routine awaiting it goes no further.
        if (rule == Maintenance::Ignored || !CheckIsMaintenance(response)) callback(response);
    });
}
