/*
 * Requests the picture on start and adds it as a child once it has arrived and been decoded.
 */
#include "app/news/web_image.h"

#include "engine/net/http_client.h"
#include "engine/ui/image.h"

namespace {

constexpr float tallest = 420;

} // namespace

WebImage::WebImage(std::string address, float shownWidth) : url(std::move(address)), width(shownWidth) {
    AlignX(Align::Center).SetActive(url.starts_with("http://") || url.starts_with("https://"));
}

void WebImage::OnStart() {
    HttpClient::Instance().Send(*this, HttpRequest::Get(url), [this](const HttpResponse& response) {
        // A failed request and data that cannot be decoded both end in an empty sprite, which adds
        // nothing.
        const Sprite picture = response.Succeeded() ? Sprite::Decode(response.body, url) : Sprite();
        if (picture) Add(ui::Image(picture).Width(width).MaxHeight(tallest));
    });
}
