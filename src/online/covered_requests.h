#pragma once

#include <string>
#include <utility>

#include "app/covers/loading_cover_canvas.h"
#include "engine/scene/world.h"
#include "foundation/net/network_helper.h"

/// Requests that cover the screen until they are answered. They end with the scene, not with the caller.
namespace covered {

/// Covers the screen until the returned callback runs.
template <class Answer>
NetworkHelper::Callback<Answer> Until(NetworkHelper::Callback<Answer> callback) {
    return [cover = Handle(Spawn<LoadingCoverCanvas>()), callback = std::move(callback)](const Answer& answer) {
        if (cover) cover->Destroy();
        callback(answer);
    };
}

template <class Answer>
void Fetch(std::string url, NetworkHelper::Callback<Answer> callback) {
    NetworkHelper::Instance().GetJson<Answer>(std::move(url), Until<Answer>(std::move(callback)));
}

/// Without a callback nobody waits, so nothing is covered.
inline void Post(std::string url, const RequestFields& form, NetworkHelper::Callback<bool> callback) {
    NetworkHelper::Instance().Post(std::move(url), form, callback ? Until<bool>(std::move(callback)) : nullptr);
}

} // namespace covered
