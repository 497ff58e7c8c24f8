#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

/// One message. Another player wrote it, so its texts are drawn `Plain`.
struct BbsData {
    int id = 0;
    std::string bbs_type;
    int type_id = 0;
    /// 0 or less for a text.
    int stamp_id = 0;
    std::string body;
    int like_count = 0;
    int report_count = 0;
    int user_id = 0;
    std::string user_name;
    int title = 0;
    RECORD_FIELDS(id, bbs_type, type_id, stamp_id, body, like_count, report_count, user_id, user_name, title)
};

/// The client of the server's message boards. A request that has a callback covers the screen until it is answered. It
/// ends with the scene, not with the caller, so `Guard` the callback.
class BbsManager final {
public:
    BbsManager() = delete;

    /// Newest first, from page 1. An unusable answer is an empty page.
    static void Get(std::string_view bbsType, int typeId, int page,
                    std::function<void(const std::vector<BbsData>&)> callback);
    static void Post(std::string_view bbsType, int typeId, std::string_view body, int stampId,
                     std::function<void(bool isPosted)> callback = {});
};
